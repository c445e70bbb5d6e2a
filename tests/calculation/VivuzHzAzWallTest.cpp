/*
 * Checks the table of combined king pile and sheet pile walls: its keys, its name lists and the
 * values read from its entries. The table and the selected key are global, so the fixture builds
 * the one and clears the other before each of its tests. A test then either looks at an entry of
 * HzAzWallTable directly, or writes a key into the design model and calls the static getters of
 * THzAzWall, which answer for the entry selected at that moment. Expected values are literals or
 * are worked out again from the parts of the key.
 */
#include "VivuzHzAzWall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

// The fixture owns the global state for the length of a test: a table or key left by one test
// would otherwise decide what the getters answer in the next.
class VivuzHzAzWallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DesignModel.HzAzWallKey.clear();
    BuildHzAzWallTable();
  }
  void TearDown() override {
    FreeHzAzWallTable();
    DesignModel.HzAzWallKey.clear();
  }
  // The key is stored without a check, which lets the tests select texts that are no key of the
  // table and see how the getters take them.
  static void Select(const std::string& key) { DesignModel.HzAzWallKey = key; }
};

// The width class of an AZ section from its name: the nominal width in its name, 0.63 m for the
// older sections without one.
double WidthClass(const std::string& az) {
  // The first pair spells out its type so that the bare braces after it can convert to it. The tag
  // may stand anywhere in the name: "AZ 20-800-10/10" and "AZ 20-800" both give 0.80, "AZ 26-700N"
  // gives 0.70, and "AZ 26" matches no tag.
  for (const auto& [tag, w] :
       {std::pair{"-770", 0.77}, {"-700", 0.70}, {"-750", 0.75}, {"-800", 0.80}})
    if (az.find(tag) != std::string::npos) return w;
  return 0.63;
}

// The 792 entries are 12 HZ sections x 4 combined systems x 16 AZ sections = 768, and 12 x 2
// systems of king piles alone = 24.
TEST_F(VivuzHzAzWallTest, TableHoldsEveryCombinationOnceUnderItsExactKey) {
  BuildHzAzWallTable();  // a second build replaces the first
  ASSERT_TRUE(HzAzWallTable);
  EXPECT_EQ(HzAzWallTable->size(), 792u);
  std::set<std::string> keys;
  for (const std::string& hz : GetHzProfileNames())
    for (const std::string& system : GetHzAzSystemNames()) {
      const std::string key = hz + " - " + system;
      if (IsCSystemName(system)) {
        keys.insert(key);
        // A system of king piles alone has a key of two parts, so the same key with an AZ part
        // must be absent.
        EXPECT_FALSE(HzAzWallTable->contains(key + " - AZ 13-770")) << key;
      } else {
        for (const std::string& az : GetAzProfileNames())
          keys.insert(key + " - " + az);
        // A combined system needs its AZ part: the two-part key by itself must not find an entry.
        EXPECT_FALSE(HzAzWallTable->contains(key)) << key;
      }
    }
  // The set drops duplicates, so 792 here proves that the names combine into distinct keys.
  // Together with the equal table size and the lookups below, the table holds these keys and no
  // others.
  ASSERT_EQ(keys.size(), 792u);
  for (const std::string& key : keys) {
    ASSERT_TRUE(HzAzWallTable->contains(key)) << key;
    // The system part of the key is the entry's system.
    const std::string system = key.substr(key.find(" - ") + 3);
    // The separator is a hyphen with a space on both sides, so the hyphen in "13-770" does not
    // split. "12 - AZ 13-770" is cut to "12"; "C1" has no separator left, find returns npos and
    // substr keeps the whole text.
    EXPECT_EQ(HzAzWallTable->at(key).System(), system.substr(0, system.find(" - "))) << key;
  }
  EXPECT_TRUE(HzAzWallTable->contains("HZ 680M - C1"));
  EXPECT_FALSE(HzAzWallTable->contains("hz 680M - 12 - AZ 13-770"));
}

// Every key of the table is made from its parts and split into them again; a text that is no key
// of the table is refused.
TEST_F(VivuzHzAzWallTest, AKeyIsMadeOfItsPartsAndSplitIntoThem) {
  BuildHzAzWallTable();
  for (const auto& [key, wall] : *HzAzWallTable) {
    std::string hz, system, az;
    ASSERT_TRUE(SplitHzAzWallKey(key, hz, system, az)) << key;
    EXPECT_EQ(system, wall.System()) << key;
    EXPECT_EQ(az.empty(), IsCSystemName(system)) << key;
    // Joining the split parts must give back the very same text, as the table is looked up by
    // exact key.
    EXPECT_EQ(HzAzWallKeyOf(hz, system, az), key);
  }
  // A system of king piles alone has no AZ part, whatever its box shows.
  EXPECT_EQ(HzAzWallKeyOf("HZ 680M", "C23", "AZ 13-770"), "HZ 680M - C23");
  for (const char* text : {"", "HZ 680M", "HZ 680M - 12", "HZ 680M - C1 - AZ 13-770",
                           "HZ 680M - 13 - AZ 13-770", "HZ 690M - 12 - AZ 13-770",
                           "HZ 680M - 12 - AZ 13-771", "hz 680M - 12 - AZ 13-770",
                           "HZ 680M - 12 - AZ 13-770 - AZ 13-770"}) {
    // The outputs start with a marker text, so the check below shows that a refused key leaves all
    // three as they were, with no part written before the refusal.
    std::string hz = "kept", system = "kept", az = "kept";
    EXPECT_FALSE(SplitHzAzWallKey(text, hz, system, az)) << text;
    EXPECT_EQ(hz + system + az, "keptkeptkept") << text;
  }
}

TEST_F(VivuzHzAzWallTest, NameListsInOrderMadeOnceUntilFreed) {
  const TTextList& hz = GetHzProfileNames();
  const TTextList& az = GetAzProfileNames();
  ASSERT_EQ(hz.size(), 12u);
  EXPECT_EQ(hz.front(), "HZ 680M");
  EXPECT_EQ(hz[3], "HZ 880M C");
  EXPECT_EQ(hz.back(), "HZ 1180M D");
  ASSERT_EQ(az.size(), 16u);
  EXPECT_EQ(az.front(), "AZ 13-770");
  EXPECT_EQ(az[7], "AZ 26-700N");
  EXPECT_EQ(az.back(), "AZ 25-800");
  EXPECT_EQ(GetHzAzSystemNames(), (TTextList{"12", "14", "24", "26", "C1", "C23"}));
  EXPECT_EQ(GetHzAzSteelGradeNames(),
            (TTextList{"S240GP", "S270GP", "S320GP", "S355GP", "S390GP", "S430GP", "S460AP"}));
  // Comparing addresses, not contents, shows that a second call hands out the same list and does
  // not build another.
  EXPECT_EQ(&GetHzProfileNames(), &hz);
  EXPECT_EQ(&GetAzProfileNames(), &az);
  // The references hz and az are not used after this call; the last check asks for the list again.
  FreeHzAzWallTable();
  EXPECT_FALSE(HzAzWallTable);
  EXPECT_EQ(GetHzProfileNames().size(), 12u);  // made anew
}

TEST_F(VivuzHzAzWallTest, MissingKeyAnswersTheDefaults) {
  // The default modulus and moment are a present 0, not an empty optional: empty is kept for an
  // entry that exists but whose modulus is unknown. The remaining defaults are those of a wall
  // with sheet piles and a lock factor of 2, as system 12 has.
  const auto expectDefaults = [](const std::string& why) {
    EXPECT_EQ(THzAzWall::GetSectionModulusValue(), std::optional<double>(0)) << why;
    EXPECT_EQ(THzAzWall::GetMaximumBendingMoment("S355GP"), std::optional<double>(0)) << why;
    for (double v : {THzAzWall::GetMassOfWall(), THzAzWall::GetMassOfHz(), THzAzWall::GetMassOfAz(),
                     THzAzWall::GetWidthOfSingleSystem(), THzAzWall::GetWidthOfPile(),
                     THzAzWall::GetALWPile(), THzAzWall::GetALSPile(), THzAzWall::GetALSheet()})
      EXPECT_EQ(v, 0) << why;
    EXPECT_FALSE(THzAzWall::IsUsingCSystem()) << why;
    EXPECT_TRUE(THzAzWall::ShouldIncreasePileCount()) << why;
    EXPECT_TRUE(THzAzWall::CanHaveSheetPiles()) << why;
    EXPECT_EQ(THzAzWall::GetLockWeightFactor(), 2) << why;
  };
  for (const char* key : {"", "HZ 680M - 12", "hz 680M - 12 - AZ 13-770",
                          "HZ 680M - C1 - AZ 13-770", "HZ 680M - 12 - AZ 13-770 "}) {
    Select(key);
    expectDefaults(key);
  }
  // The key is a valid one here, so the defaults can come only from the missing table.
  Select("HZ 680M - 12 - AZ 13-770");
  FreeHzAzWallTable();
  expectDefaults("table freed");
}

TEST_F(VivuzHzAzWallTest, CompleteEntry) {
  Select("HZ 680M - 12 - AZ 13-770");
  // The reference points into the table and holds only while the table is neither rebuilt nor
  // freed.
  const THzAzWall& w = HzAzWallTable->at(DesignModel.HzAzWallKey);
  EXPECT_EQ(w.SectionModulus(), std::optional<double>(4135));
  EXPECT_EQ(w.MassOfHz(), 274.5);
  EXPECT_EQ(w.MassOfAz(), 152.1);
  EXPECT_EQ(w.WidthOfSingleSystem(), 2.03);
  EXPECT_EQ(w.WidthOfPile(), 0.474);
  EXPECT_EQ(w.ALWPile(), 0.582);
  EXPECT_EQ(w.ALSPile(), 2.527);
  EXPECT_EQ(w.ALSheet(), 1.85);
  EXPECT_EQ(w.System(), "12");
  // Mass per metre of wall is the king piles and sheet piles of one system over its width: 426.6 /
  // 2.03 = 210.148.
  EXPECT_DOUBLE_EQ(THzAzWall::GetMassOfWall(), (274.5 + 152.1) / 2.03);
  EXPECT_NEAR(THzAzWall::GetMassOfWall(), 210.15, 0.005);
  // Modulus in cm³/m times yield strength in MPa, divided by 1e6, gives MNm/m: 4135 x 355 / 1e6 =
  // 1.4679.
  EXPECT_NEAR(THzAzWall::GetMaximumBendingMoment("S355GP").value(), 1.4679, 0.00005);
  EXPECT_EQ(THzAzWall::GetLockWeightFactor(), 2);
  EXPECT_FALSE(THzAzWall::IsUsingCSystem());
  EXPECT_TRUE(THzAzWall::CanHaveSheetPiles());
  EXPECT_TRUE(THzAzWall::ShouldIncreasePileCount());
}

TEST_F(VivuzHzAzWallTest, KingPilesAlone) {
  Select("HZ 1080M B - C23");
  EXPECT_TRUE(THzAzWall::IsUsingCSystem());
  EXPECT_FALSE(THzAzWall::CanHaveSheetPiles());
  EXPECT_FALSE(THzAzWall::ShouldIncreasePileCount());
  EXPECT_EQ(THzAzWall::GetLockWeightFactor(), 3);
  EXPECT_EQ(THzAzWall::GetMassOfAz(), 0);
  EXPECT_EQ(THzAzWall::GetALSheet(), 0);
  EXPECT_EQ(THzAzWall::GetWidthOfSingleSystem(), 0.95);
  EXPECT_EQ(THzAzWall::GetWidthOfPile(), 0.95);
  EXPECT_EQ(THzAzWall::GetSectionModulusValue(), std::optional<double>(32800));
  // Without sheet piles the king piles alone are spread over the 0.95 m: 694.53 x 0.95 is about
  // 659.8.
  EXPECT_NEAR(THzAzWall::GetMassOfWall(), 694.53, 0.005);
  // Every system of king piles alone: no sheet piles, and its pile is as wide as the system.
  for (const auto& [key, wall] : *HzAzWallTable)
    if (IsCSystemName(wall.System())) {
      EXPECT_EQ(wall.MassOfAz(), 0) << key;
      EXPECT_EQ(wall.ALSheet(), 0) << key;
      EXPECT_EQ(wall.WidthOfPile(), wall.WidthOfSingleSystem()) << key;
    }
}

TEST_F(VivuzHzAzWallTest, SystemWidthsAreTheThreeDecimalSums) {
  Select("HZ 880M A - 26 - AZ 25-800");
  EXPECT_EQ(THzAzWall::GetWidthOfSingleSystem(), 2.598);
  EXPECT_DOUBLE_EQ(THzAzWall::GetWidthOfSingleSystem(), 2.538 + 2 * (0.80 - 0.77));
  EXPECT_EQ(THzAzWall::GetLockWeightFactor(), 6);
  Select("HZ 880M B - 24 - AZ 18-700");
  EXPECT_EQ(THzAzWall::GetWidthOfSingleSystem(), 2.398);

  for (const std::string& hz : GetHzProfileNames())
    for (const char* system : {"12", "14", "24", "26"})
      for (const std::string& az : GetAzProfileNames()) {
        // Systems 12 and 14 share one base width, 24 and 26 the other.
        const bool narrow = system[0] == '1';
        const double base = hz == "HZ 680M" ? (narrow ? 2.03 : 2.464) : (narrow ? 2.067 : 2.538);
        // The base widths hold for 770 mm sheets, and a system has two of them, so a difference in
        // sheet width counts twice. HZ 680M - 12 - AZ 26 gives 2.03 + 2 x (0.63 - 0.77) = 1.75.
        const double sum = base + 2 * (WidthClass(az) - 0.77);
        const std::string key = hz + " - " + system + " - " + az;
        const double width = HzAzWallTable->at(key).WidthOfSingleSystem();
        EXPECT_DOUBLE_EQ(width, sum) << key;
        // The sum carries floating-point error, so the check above allows a few units in the last
        // place. This one is exact: the entry must be the double nearest to the three-decimal
        // number.
        EXPECT_EQ(width, std::round(sum * 1000) / 1000) << key;
      }
}

TEST_F(VivuzHzAzWallTest, PileAndSheetValuesWithTheExceptions) {
  // AZ 20-800 is also the beginning of AZ 20-800-10/10, yet the two differ: with HZ 1080M C in
  // system 14 the king pile mass is 372.8 for the first and 401.6 for the second. The exceptions
  // go by the whole name.
  struct {
    const char* key;
    double massOfHz, massOfAz, widthOfPile, alwPile, alsPile, alSheet;
  } cases[] = {
      // Ordinary entries: the king piles of their system and section, the sheet piles of the AZ.
      {"HZ 880M B - 24 - AZ 18-700", 574.8, 153.0, 0.988, 1.15, 3.548, 1.86},
      {"HZ 1180M D - 26 - AZ 25-800", 995.9, 205.1, 0.99, 1.176, 4.271, 2.11},
      {"HZ 1080M C - 14 - AZ 20-800-10/10", 401.6, 184.9, 0.51, 0.619, 3.693, 2.08},
      {"HZ 1180M C - 26 - AZ 32-750", 957.5, 233.5, 0.988, 1.164, 4.259, 2.11},
      {"HZ 880M B - 14 - AZ 26-700N", 319.4, 193.9, 0.514, 0.624, 3.239, 1.92},
      {"HZ 880M C - 24 - AZ 26-700N", 597.6, 193.9, 0.988, 1.15, 3.548, 1.92},
      // AZ 20-800: the one-face area of system 24; in 14 the mass and other face of system 12.
      {"HZ 1080M C - 12 - AZ 20-800", 372.8, 177.1, 0.51, 1.141, 3.456, 2.08},
      {"HZ 1080M C - 14 - AZ 20-800", 372.8, 177.1, 0.51, 1.141, 3.456, 2.08},
      {"HZ 680M - 14 - AZ 20-800", 274.5, 177.1, 0.474, 1.067, 2.527, 2.08},
      // AZ 32-750 in 24: the pile width of system 12.
      {"HZ 1180M C - 24 - AZ 32-750", 917.9, 233.5, 0.513, 1.164, 4.022, 2.11},
      // AZ 25-800 in 24: masses of their own, two pile widths of their own.
      {"HZ 680M - 24 - AZ 25-800", 463.7, 205.1, 0.987, 1.067, 3.031, 2.11},
      {"HZ 1080M B - 24 - AZ 25-800", 677.2, 205.1, 0.976, 1.138, 3.995, 2.11},
      {"HZ 1180M D - 24 - AZ 25-800", 960.0, 205.1, 0.99, 1.176, 4.032, 2.11},
      {"HZ 880M C - 14 - AZ 26-700N", 330.7, 193.9, 0.504, 0.624, 3.239, 1.92},
      {"HZ 680M - C1", 258, 0, 0.434, 0.513, 2.5, 0},
      {"HZ 1180M D - C23", 938.3, 0, 0.95, 1.099, 4.025, 0},
  };
  for (const auto& c : cases) {
    Select(c.key);
    EXPECT_EQ(THzAzWall::GetMassOfHz(), c.massOfHz) << c.key;
    EXPECT_EQ(THzAzWall::GetMassOfAz(), c.massOfAz) << c.key;
    EXPECT_EQ(THzAzWall::GetWidthOfPile(), c.widthOfPile) << c.key;
    EXPECT_EQ(THzAzWall::GetALWPile(), c.alwPile) << c.key;
    EXPECT_EQ(THzAzWall::GetALSPile(), c.alsPile) << c.key;
    EXPECT_EQ(THzAzWall::GetALSheet(), c.alSheet) << c.key;
  }
}

TEST_F(VivuzHzAzWallTest, OnlyTheCataloguedModuliOfCombinedSystemsAreKnown) {
  struct {
    const char* key;
    double modulus;
  } known[] = {
      {"HZ 680M - 12 - AZ 13-770", 4135},     {"HZ 680M - 12 - AZ 13-700", 3665},
      {"HZ 1180M D - 12 - AZ 13-770", 10825}, {"HZ 680M - 12 - AZ 20-800", 4550},
      {"HZ 680M - 14 - AZ 13-770", 5165},     {"HZ 680M - 14 - AZ 20-800", 4550},
      {"HZ 680M - 24 - AZ 13-770", 6665},     {"HZ 1180M A - 24 - AZ 13-770", 15303},
      {"HZ 680M - 26 - AZ 13-770", 7570},     {"HZ 1180M D - 26 - AZ 26", 22000},
  };
  std::set<std::string> knownKeys;
  for (const auto& c : known) {
    Select(c.key);
    EXPECT_EQ(THzAzWall::GetSectionModulusValue(), std::optional<double>(c.modulus)) << c.key;
    EXPECT_DOUBLE_EQ(THzAzWall::GetMaximumBendingMoment("S460AP").value(), c.modulus * 460 / 1e6)
        << c.key;
    knownKeys.insert(c.key);
  }
  // The reverse check: besides the ten combined keys above, the 24 entries of king piles alone
  // have a modulus, and the other 758 must report none, not 0.
  for (const auto& [key, wall] : *HzAzWallTable) {
    const bool known = IsCSystemName(wall.System()) || knownKeys.contains(key);
    EXPECT_EQ(wall.SectionModulus().has_value(), known) << key;
  }

  // An unknown modulus stays unknown through the bending moment; a grade outside the list
  // still gives 0.
  Select("HZ 880M A - 14 - AZ 20-800");
  EXPECT_EQ(THzAzWall::GetSectionModulusValue(), std::nullopt);
  EXPECT_EQ(THzAzWall::GetMaximumBendingMoment("S355GP"), std::nullopt);
  // The grade decides before the modulus: an unlisted grade gives 0 even where the modulus is
  // unknown.
  EXPECT_EQ(THzAzWall::GetMaximumBendingMoment("S235"), std::optional<double>(0));
  EXPECT_GT(THzAzWall::GetMassOfWall(), 0);
}

TEST_F(VivuzHzAzWallTest, BendingMomentByGrade) {
  Select("HZ 1080M B - C23");  // 32800 cm³/m
  struct {
    const char* grade;
    double fy;
  } cases[] = {{"S240GP", 240}, {"S270GP", 270}, {"S320GP", 320}, {"S355GP", 355},
               {"S390GP", 390}, {"S430GP", 430}, {"S460AP", 460}, {"S460GP", 0},
               {"s355gp", 0},   {"S355", 0},     {"", 0}};
  // Grade names must match exactly: S460GP, lower case, a missing suffix and an empty name all
  // count as a strength of 0. For S355GP the moment is 32800 x 355 / 1e6 = 11.644.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(THzAzWall::GetMaximumBendingMoment(c.grade).value(), 32800 * c.fy / 1e6)
        << c.grade;
}

TEST_F(VivuzHzAzWallTest, LockWeightFactorBySystem) {
  struct {
    const char* key;
    // In all six systems the factor equals the last digit of the system's name, such as 6 for 26
    // and 3 for C23.
    int32_t factor;
  } cases[] = {{"HZ 880M A - 12 - AZ 26", 2}, {"HZ 880M A - 14 - AZ 26", 4},
               {"HZ 880M A - 24 - AZ 26", 4}, {"HZ 880M A - 26 - AZ 26", 6},
               {"HZ 880M A - C1", 1},         {"HZ 880M A - C23", 3}};
  for (const auto& c : cases) {
    Select(c.key);
    EXPECT_EQ(THzAzWall::GetLockWeightFactor(), c.factor) << c.key;
  }
}

// This test needs no fixture, since the answer depends on the name alone and not on the table or
// the selected key.
TEST(VivuzHzAzWall, CSystemNames) {
  for (const char* name : {"C1", "C23"})
    EXPECT_TRUE(IsCSystemName(name)) << name;
  // The whole name must match: a C in front is not enough, and lower case or a trailing space is
  // refused.
  for (const char* name : {"12", "26", "c1", "C2", "C1 ", "C", ""})
    EXPECT_FALSE(IsCSystemName(name)) << name;
}

}  // namespace
}  // namespace korvalinjari
