/*
 * Checks the global design model: its setters and small lookups, the unit prices kept in the
 * settings, the limits of the input fields, the values a new design starts with, and the search
 * for chosen products in the product lists. The model and the lists are globals, so the fixture
 * resets this shared state around each test. The later tests fill lists and model records, call
 * one function and read the model afterwards. A reset goes from default values to matching list
 * items, while FindModelProductsAgain goes from the model's records back to the list objects.
 */
#include "VivuzMuut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "Exceptions.h"
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "IniFile.h"
#include "PileDat.h"
#include "ProductLists.h"
#include "ResultLists.h"
#include "SheetPileDat.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

// Product lists filled by one test must be gone before the next: ResetGivesTheDefaultsOfANewDesign
// fills a single list and expects bare defaults for the other products. SetUp clears the model as
// well, so state left by other tests does not count.
class VivuzMuutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    // The code goes to DefaultDesignCode, not DesignCode, because a reset copies the default into
    // the design. Tests that need a code in force without a reset write DesignCode themselves.
    SetNormi(161, 161, NormiStatusEN, DesignModel.DefaultDesignCode);
  }
  void TearDown() override {
    FreeVariables();
    ClearDesignModel();
  }
};

// Builds a hot-rolled steel whose two thickness yields lie 10 below the base yield: 355 gives 345
// at both steps, 16 and 40. Fields not set here keep the record's own initial values, and the test
// that compares whole records relies on that.
TTerasRec Grade(const std::string& name, double yield, double tensile, double modulus,
                double fileId) {
  TTerasRec r;
  r.TerLujTxt = name;
  r.FileId = fileId;
  r.Materiaali = MaterialSteel;
  r.TerIndex = SteelHotRolled;
  r.AMRaja = yield;
  r.MLujuus = tensile;
  r.KimmoKer = modulus;
  r.Agt[1] = 6.5;
  r.PaksutAMRajaArvot[1] = r.PaksutAMRajaArvot[2] = yield - 10;
  r.PaksutAMRajaPaksuudet[1] = 16;
  r.PaksutAMRajaPaksuudet[2] = 40;
  return r;
}

// Keeps the grades in the order given, and the tests later ask for them by that position, counted
// from zero: TerasObj(1) is the second grade.
std::unique_ptr<TTerasLista> SteelList(std::initializer_list<TTerasRec> grades) {
  auto list = std::make_unique<TTerasLista>("", "", false);
  for (const TTerasRec& g : grades)
    list->Lista().Add(g.TerLujTxt, TTerasMaterClass::CreateParam(g));
  return list;
}

TEST_F(VivuzMuutTest, DesignLoadsHoldOneWhenNotGiven) {
  EXPECT_EQ(DesignModel.LevelLoads[1], (TLevelLoad{1.0, 1.0, 1.0, true, true}));
  // A false flag means that the load is not given: the 250 passed with it is dropped and the
  // moment stays at 1.0. With true the number is stored.
  SetLevelMValue(1, false, 250);
  EXPECT_EQ(DesignModel.LevelLoads[1].M, 1.0);
  SetLevelMValue(1, true, 250);
  EXPECT_EQ(DesignModel.LevelLoads[1].M, 250);
  SetLevelNValue(2, true, -40);
  EXPECT_EQ(DesignModel.LevelLoads[2].N, -40);
  SetLevelMValue(3, true, 250);  // no level 3: nothing changes
  // Levels run from 1 to 2, so 0 and 3 are ignored and raise no exception. Levels 1 and 2 are read
  // afterwards to show that nothing spilled into a neighbour.
  SetLevelNValue(0, true, 250);
  EXPECT_EQ(DesignModel.LevelLoads[2].M, 1.0);
  EXPECT_EQ(DesignModel.LevelLoads[1].N, 1.0);
}

TEST_F(VivuzMuutTest, NominalYieldCodes) {
  // The codes that count are single numbers, not a range: 161 and 163 do, 162 between them does
  // not. SetNormi must write DesignCode here, since that is what IsNominalYieldCode goes by.
  for (int32_t code : {161, 163, 170, 171}) {
    SetNormi(code, code, 2, DesignModel.DesignCode);
    EXPECT_TRUE(IsNominalYieldCode()) << code;
  }
  for (int32_t code : {162, 166, 167, 160}) {
    SetNormi(code, code, 2, DesignModel.DesignCode);
    EXPECT_FALSE(IsNominalYieldCode()) << code;
  }
}

TEST_F(VivuzMuutTest, TubeRingsAreCountedByTruncation) {
  TPileRec pile;
  // The inner radius is 442 / 2 - 11 = 210, split into 21 rings of 10. The expected ring is 21
  // less the whole ring widths in the distance from the centre: 108 holds 10 of them, which gives
  // 11, and (60, 80) lies at 100, which gives 11 too. At 215, inside the wall, truncation still
  // gives 0.
  pile.Diameter = 442;
  pile.Wall = 11;  // ring width 10 mm
  struct {
    double x, y;
    int32_t ring;
  } cases[] = {{0, 0, 21}, {108, 0, 11}, {0, -108, 11}, {210, 0, 0}, {60, 80, 11}, {215, 0, 0}};
  for (const auto& c : cases) {
    int32_t i1 = -1, i2 = -1;
    TubeRingIndex(pile, c.x, c.y, i1, i2);
    EXPECT_EQ(i1, c.ring) << c.x << ", " << c.y;
    EXPECT_EQ(i2, c.ring);
  }
  pile.Wall = 221;  // no room inside
  int32_t i1 = 5, i2 = 5;
  // A wall of 221 equals the outer radius, so the ring width is 0. The distance 10 would give 10 /
  // 0 and the centre 0 / 0, two different floating-point results and neither of them a ring
  // number; both must end in the same exception.
  EXPECT_THROW(TubeRingIndex(pile, 10, 0, i1, i2), ERangeError);
  EXPECT_THROW(TubeRingIndex(pile, 0, 0, i1, i2), ERangeError);
}

TEST_F(VivuzMuutTest, SmallHelpers) {
  EXPECT_EQ(PileIdForWallType(1, 7), 1);
  EXPECT_EQ(PileIdForWallType(2, 7), 1);
  EXPECT_EQ(PileIdForWallType(3, 7), 3);
  EXPECT_EQ(PileIdForWallType(5, 7), 7);

  // Five different factors let the result show which one was picked. Material numbers 3 and 5 get
  // the neutral 1.0, and the fifth factor, 1.55, comes back for none of the numbers 1 to 6.
  DesignModel.PartialFactorSet = TPartialFactorSet{1.05, 1.1, 1.5, 1.15, 1.55};
  EXPECT_EQ(GetMaterialPartialFactor(1), 1.5);
  EXPECT_EQ(GetMaterialPartialFactor(2), 1.15);
  EXPECT_EQ(GetMaterialPartialFactor(4), 1.05);
  EXPECT_EQ(GetMaterialPartialFactor(6), 1.1);
  EXPECT_EQ(GetMaterialPartialFactor(3), 1.0);
  EXPECT_EQ(GetMaterialPartialFactor(5), 1.0);

  // The loop runs one past the highest fill, so 5 must count as no fill. Fill 1 is the case that
  // separates the two questions: the pile is filled, but not with concrete.
  for (int32_t fill = 0; fill <= 5; ++fill) {
    DesignModel.FillType = fill;
    EXPECT_EQ(HasConcreteFill(), fill >= 2 && fill <= 4) << fill;
    EXPECT_EQ(HasFill(), fill >= 1 && fill <= 4) << fill;
  }
  EXPECT_EQ(SteelCurveIndex(0, 1), 1);
  EXPECT_EQ(SteelCurveIndex(1, 2), 4);
  EXPECT_THROW(SteelCurveIndex(2, 1), ERangeError);
  EXPECT_THROW(DesignModel.SteelRecs[7], ERangeError);
  EXPECT_THROW(DesignModel.TubeClass[1][3], ERangeError);
}

TEST_F(VivuzMuutTest, UnitPricesFromTheSettings) {
  test::TempDir dir;
  {
    // The inner scope ends the writing object before a second one opens the same file. Keys
    // beginning with Tavo go to column 1 and those beginning with USER to column 2. A missing key
    // leaves the standard price, 1000 for the pile and sheet material and 50 for the lock and the
    // coatings.
    TIniFile ini(dir.File("k.INI"));
    ini.WriteString("UnitPrices", "TavoPileMaterial", "1234");
    ini.WriteString("UnitPrices", "USERLockMaterial", "75");
    ini.WriteString("UnitPrices", "TavoSheetCoating", "lots");
  }
  ReadDefaultUnitPriceSet(TIniFile(dir.File("k.INI")));
  const TUnitPriceSet& p = DesignModel.DefaultUnitPriceSet;
  EXPECT_EQ(p[UnitPricePileMaterial][1], 1234);
  EXPECT_EQ(p[UnitPricePileMaterial][2], 1000);
  EXPECT_EQ(p[UnitPriceSheetMaterial][1], 1000);
  EXPECT_EQ(p[UnitPriceLockMaterial][1], 50);
  EXPECT_EQ(p[UnitPriceLockMaterial][2], 75);
  EXPECT_EQ(p[UnitPricePileCoating][2], 50);
  EXPECT_EQ(p[UnitPriceSheetCoating][1], 50);  // no number: the standard price
}

TEST_F(VivuzMuutTest, UnitPricesGoToTheSettingsAsWholeNumbersAndComeBack) {
  test::TempDir dir;
  TUnitPriceSet prices;
  for (int kind = 1; kind <= 5; ++kind) {
    // Each cell gets its own number, so a swapped kind or column shows: kind 5, column 2 is 502.
    // Five kinds in two columns make the ten keys counted below.
    prices[kind][1] = 100 * kind + 1;
    prices[kind][2] = 100 * kind + 2;
  }
  prices[UnitPricePileMaterial][1] = 1234.6;
  {
    TIniFile ini(dir.File("k.INI"));
    EXPECT_TRUE(WriteUnitPriceSet(ini, prices));
  }
  const TIniFile ini(dir.File("k.INI"));
  EXPECT_EQ(ini.ReadSection("UnitPrices").size(), 10u);
  EXPECT_EQ(ini.ReadString("UnitPrices", "TavoPileMaterial", ""), "1235");
  EXPECT_EQ(ini.ReadString("UnitPrices", "USERSheetCoating", ""), "502");
  ReadDefaultUnitPriceSet(ini);
  prices[UnitPricePileMaterial][1] = 1235;
  EXPECT_EQ(DesignModel.DefaultUnitPriceSet, prices);
  // A file that cannot be written refuses the prices.
  std::filesystem::create_directories(dir.File("folder.INI"));
  // A folder already stands under the file's name, so writing the file must fail. The failure
  // comes back as false, not as an exception.
  TIniFile folder(dir.File("folder.INI"));
  EXPECT_FALSE(WriteUnitPriceSet(folder, prices));
}

TEST_F(VivuzMuutTest, TheLimitsOfTheQuantitiesInputs) {
  EXPECT_EQ(DefaultWallMassInputs(), (TWallMassInputs{100, 5, 5, 10, 10, 1, 5, 1, 5}));
  EXPECT_TRUE(WallLengthInput.Holds(10));
  // Holds compares the number as given: 9.99 is refused even though this field would show it as
  // 10. Held, tested further down, rounds before it compares.
  EXPECT_FALSE(WallLengthInput.Holds(9.99));
  EXPECT_TRUE(WallLengthInput.Holds(9999));
  EXPECT_FALSE(PileLengthInput.Holds(1000));
  EXPECT_EQ(UnitPriceInput(UnitPricePileMaterial).High, 9999);
  EXPECT_EQ(UnitPriceInput(UnitPriceSheetMaterial).High, 9999);
  EXPECT_EQ(UnitPriceInput(UnitPriceSheetCoating).High, 999);
  EXPECT_EQ(UnitPriceInput(UnitPriceLockMaterial).Default, 50);
  EXPECT_THROW(UnitPriceInput(6), ERangeError);
  // A field shows 12.5 m as "12" (halves to even) and 1234.6 as "1235": reading back what it
  // shows changes nothing; another number does.
  EXPECT_FALSE(IsInputChanged(PileLengthInput, 12, 12.5));
  EXPECT_FALSE(IsInputChanged(UnitPriceInput(1), 1235, 1234.6));
  EXPECT_TRUE(IsInputChanged(UnitPriceInput(1), 1234, 1234.6));
  EXPECT_TRUE(IsInputChanged(PileLengthInput, 13, 12.5));
  EXPECT_FALSE(IsInputChanged(PileLengthInput, 7, 7));
}

TEST_F(VivuzMuutTest, TheLimitsOfThePilePageInputs) {
  // The expected limits are listed in the order low, high, decimals, width, default. The flag for
  // an excluded low bound is not compared here; the test of the ribbon inputs covers it.
  const auto same = [](const TInputLimits& a, const TInputLimits& b) {
    return a.Low == b.Low && a.High == b.High && a.Decimals == b.Decimals && a.Width == b.Width &&
           a.Default == b.Default;
  };
  const struct {
    const char* Name;
    const TInputLimits& Input;
    TInputLimits Expected;
  } cases[] = {
      {"custom diameter", CustomDiameterInput, {400, 1220, 1, 6, 400}},
      {"custom wall", CustomWallInput, {8, 23, 2, 6, 8}},
      {"sheet angle", SheetAngleInput, {5, 50, 1, 4, 20}},
      {"creep factor", CreepFactorInput, {0, 10, 1, 4, 1.5}},
      {"dead factor", DeadFactorInput, {0, 1, 2, 4, 0.5}},
      {"concrete cover", ConcreteCoverInput, {10, 100, 0, 4, 40}},
      {"air corrosion", AirCorrosionInput, {0, 15, 1, 4, 2}},
      {"soil corrosion", SoilCorrosionInput, {0, 15, 1, 4, 1}},
      {"inside corrosion", InsideCorrosionInput, {0, 15, 1, 4, 1}},
      {"comparison diameter", ComparisonDiameterInput, {100, 2000, 1, 6, 610}},
      {"comparison wall", ComparisonWallInput, {2, 50, 1, 4, 14.2}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(same(c.Input, c.Expected)) << c.Name;
    EXPECT_TRUE(c.Input.Holds(c.Input.Default)) << c.Name;
  }
}

TEST_F(VivuzMuutTest, TheLimitsOfTheRibbonInputs) {
  const auto same = [](const TInputLimits& a, const TInputLimits& b) {
    return a.Low == b.Low && a.High == b.High && a.Decimals == b.Decimals && a.Width == b.Width &&
           a.Default == b.Default && a.LowOpen == b.LowOpen;
  };
  const struct {
    const char* Name;
    const TInputLimits& Input;
    TInputLimits Expected;
    double FieldLow;
  } cases[] = {
      {"gamma M0", GammaM0Input, {0, 10, 2, 4, 1.0, true}, 0.01},
      {"gamma M1", GammaM1Input, {0, 10, 2, 4, 1.1, true}, 0.01},
      {"gamma c", GammaCInput, {0, 10, 2, 4, 1.5, true}, 0.01},
      {"gamma s", GammaSInput, {0, 10, 2, 4, 1.15, true}, 0.01},
      // The loads reach beyond the largest resistance of the standard lists' piles.
      {"shear", ShearLoadInput, {0, 100000, 0, 14, 1.0}, 0},
      {"axial force", AxialLoadInput, {1, 100000, 0, 14, 1.0}, 1},
      {"moment", MomentLoadInput, {-100000, 100000, 0, 14, 1.0}, -100000},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(same(c.Input, c.Expected)) << c.Name;
    EXPECT_TRUE(c.Input.Holds(c.Input.Default)) << c.Name;
    // An open low bound leaves out the bound itself, so the least value the field takes is one
    // step of its last decimal higher: 0 with two decimals gives 0.01. A closed bound is itself
    // the least value, as the 1 of the axial force.
    EXPECT_EQ(c.Input.FieldLow(), c.FieldLow) << c.Name;
    EXPECT_TRUE(c.Input.Holds(c.Input.FieldLow())) << c.Name;
    EXPECT_EQ(c.Input.Holds(c.Input.Low), !c.Input.LowOpen) << c.Name;
  }
  // A new design's loads are the table's defaults.
  const TLevelLoad load;
  EXPECT_EQ(load.V, ShearLoadInput.Default);
  EXPECT_EQ(load.N, AxialLoadInput.Default);
  EXPECT_EQ(load.M, MomentLoadInput.Default);
}

TEST_F(VivuzMuutTest, TheLimitsOfTheEdgeStrainsAndThePrintMargins) {
  // The section page's strains: ±9999 ‰ with five decimals in nine characters, 0 at first.
  EXPECT_TRUE(EdgeStrainInput.Holds(-9999) && EdgeStrainInput.Holds(9999));
  EXPECT_FALSE(EdgeStrainInput.Holds(-9999.5) || EdgeStrainInput.Holds(9999.5));
  EXPECT_EQ(EdgeStrainInput.Decimals, 5);
  EXPECT_EQ(EdgeStrainInput.Width, 9);
  EXPECT_EQ(EdgeStrainInput.Default, 0);
  // Each print margin whole millimetres from 0 to 50; top 5, bottom 10, left 20, right 10 at
  // first.
  const std::pair<const TInputLimits*, double> margins[] = {{&TopMarginInput, 5},
                                                            {&BottomMarginInput, 10},
                                                            {&LeftMarginInput, 20},
                                                            {&RightMarginInput, 10}};
  for (const auto& [margin, first] : margins) {
    EXPECT_TRUE(margin->Holds(0) && margin->Holds(50)) << first;
    EXPECT_FALSE(margin->Holds(-1) || margin->Holds(51)) << first;
    EXPECT_EQ(margin->Decimals, 0) << first;
    EXPECT_EQ(margin->Default, first);
  }
}

// A field holds a value rounded to its decimals as it shows it, and refuses one that, so
// rounded, lies below the least it takes or above its largest, and one that is no number.
TEST_F(VivuzMuutTest, AFieldHoldsAValueRoundedToItsDecimalsWithinItsLimits) {
  // A NaN compares false with any bound, so a check written as "refuse if below or above" would
  // let it through. The infinities fail by ordinary comparison.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const TInputLimits& Input;
    double Value;
    // Empty means refused. Rounding comes first and the limits second, so 0.009 is taken as 0.01
    // although it lies below the least value, and 10.004 as 10 although it lies above the largest.
    // In the same way 9999.5 rounds to 10000 and is refused.
    std::optional<double> Held;
  } cases[] = {
      // gamma_M0: from 0.01 (0 excluded) to 10, two decimals.
      {GammaM0Input, 0.004, std::nullopt},
      {GammaM0Input, 0.0049, std::nullopt},
      {GammaM0Input, 0.009, 0.01},
      {GammaM0Input, 1.055, 1.05},  // stored a little below 1.055
      {GammaM0Input, 10.004, 10},
      {GammaM0Input, 10.006, std::nullopt},
      // An allowance: 0 to 15, one decimal.
      {AirCorrosionInput, 2.04, 2.0},
      {AirCorrosionInput, 2.06, 2.1},
      {AirCorrosionInput, -0.04, 0},
      {AirCorrosionInput, -0.06, std::nullopt},
      {AirCorrosionInput, 15.04, 15},
      {AirCorrosionInput, 15.06, std::nullopt},
      // The wall length: 10 to 9999, whole metres; a half goes to the even neighbour.
      {WallLengthInput, 119.6, 120},
      {WallLengthInput, 99.6, 100},
      {WallLengthInput, 9999.4, 9999},
      {WallLengthInput, 9999.5, std::nullopt},
      {WallLengthInput, 9.5, 10},
      {WallLengthInput, 9.4, std::nullopt},
      {WallLengthInput, nan, std::nullopt},
      {WallLengthInput, inf, std::nullopt},
      {MomentLoadInput, -inf, std::nullopt},
      {MomentLoadInput, -100000.4, -100000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(c.Input.Held(c.Value), c.Held);
  }
}

TEST_F(VivuzMuutTest, TheFillConcreteTakesTheCodeAndGammaCAt28Days) {
  TBetoniRec c35;
  c35.BetLujTxt = "C35/45";
  c35.BetIndex = BetoniCubeEntered;
  c35.BetKuuLuj = 45;
  c35.BetLieLuj = 35;
  // fcd = fck / γc; fctd = αct fctk / γc, αct 0.85 under code 163 only; Ecm the 28-day modulus
  // (34,077 MPa for C35/45; at 7 days it would be 31,615).
  const struct {
    int32_t Code;
    double GammaC;
    double Fcd;
    double Fctd;
  } cases[] = {{161, 1.5, 23.333, 1.4980}, {161, 1.35, 25.926, 1.6644}, {163, 1.5, 23.333, 1.2733}};
  for (const auto& c : cases) {
    // SetFillConcreteValues works from the code, the concrete factor and the concrete record in
    // the model, so these three must be set before the call. The result is read through a
    // reference into the model and shows the new values on each pass.
    SetNormi(c.Code, c.Code, NormiStatusEN, DesignModel.DesignCode);
    DesignModel.PartialFactorSet.GammaC = c.GammaC;
    DesignModel.ConcreteRec = c35;
    SetFillConcreteValues();
    const TBetoniLujuusRec& v = DesignModel.FillConcreteValues;
    EXPECT_EQ(v.BetLujTxt, "C35/45") << c.Code << " " << c.GammaC;
    EXPECT_EQ(v.RakenneTyyppi, 1) << c.Code << " " << c.GammaC;
    EXPECT_EQ(v.RunkoAines, 1) << c.Code << " " << c.GammaC;
    EXPECT_EQ(v.BetVarmKer, c.GammaC) << c.Code << " " << c.GammaC;
    EXPECT_NEAR(v.Fcd, c.Fcd, 5e-4) << c.Code << " " << c.GammaC;
    // The characteristic tensile strength is 0.7 × 0.3 × 35^(2/3) = 2.247. Divided by 1.5 it gives
    // 1.498, by 1.35 it gives 1.664, and with the factor 0.85 under code 163 it gives 1.273.
    // Compression has no such factor: 35 / 1.5 = 23.333 under both codes.
    EXPECT_NEAR(v.Fctd, c.Fctd, 5e-5) << c.Code << " " << c.GammaC;
    EXPECT_EQ(std::round(v.Ecm), 34077) << c.Code << " " << c.GammaC;
  }
}

TEST_F(VivuzMuutTest, ResetGivesTheDefaultsOfANewDesign) {
  PileSteelLists[1] = SteelList({});  // an empty standard pile-steel list
  TDesignModel& m = DesignModel;
  SetNormi(163, 163, 2, m.DefaultDesignCode);
  m.DefaultUnitPriceSet[UnitPriceLockMaterial][2] = 77;
  m.SteelRecs[5].PaksutAMRajaArvot[1] = 333;  // not a field of the sheet-pile steel's default
  m.FileNamed = m.ModelChanged = m.AccurateRun = m.ResultsCurrent = true;
  // These values make the model look used before the reset. The flags must go back to false and
  // the file ids to -1, while the diameter 813 and the pile type 4 must survive.
  m.UseCustomPileDiameterAndWall = true;
  m.PileRecs[1].FileId = 44000;
  m.PileRecs[1].Diameter = 813;
  m.PileRecs[3].PileType = 4;
  m.WorkPileRecs[2][1].FileId = 44000;
  m.TubeRec.FileId = 44000;
  const TDateTime before = Now();

  ResetDesignModel();

  EXPECT_EQ(m.CurrentFileName, "-");
  EXPECT_EQ(m.CurrentFileTitle, "NoNameVuv");
  EXPECT_FALSE(m.FileNamed || m.ModelChanged || m.AccurateRun || m.ResultsCurrent ||
               m.UseCustomPileDiameterAndWall);
  EXPECT_EQ(m.SectionPageLevel, 1);
  EXPECT_EQ(m.SectionPageFace, 1);
  EXPECT_EQ(m.DesignCode, MakeNormi(163, 163, 2));
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(m.TargetTexts[i], "-");
  EXPECT_GE(m.TargetDate, before);
  EXPECT_LE(m.TargetDate, Now());
  EXPECT_EQ(m.PlasticMode, 1);
  EXPECT_EQ(m.BucklingMode, 1);
  EXPECT_EQ(m.WallType, 1);
  EXPECT_EQ(m.LockType, 1);
  // Hoesch U, named as the box of makers names it.
  EXPECT_EQ(m.SheetPileMakers[1], (TSheetPileFactory{"Hoesch U", 3}));
  EXPECT_EQ(m.SheetPileMakers[2], (TSheetPileFactory{"Hoesch U", 3}));
  EXPECT_EQ(m.PileSeries, 4);
  EXPECT_EQ(m.FillType, 0);
  EXPECT_EQ(m.PileRecs[1].FileId, -1);
  EXPECT_EQ(m.PileRecs[1].Diameter, 813);  // only the id goes
  EXPECT_EQ(m.PileRecs[2].FileId, -1);
  EXPECT_EQ(m.WorkPileRecs[2][1].FileId, -1);
  EXPECT_EQ(m.TubeRec.FileId, -1);
  EXPECT_EQ(m.SteelE, 210000);
  EXPECT_EQ(m.PartialFactorSet.GammaM0, 1.0);
  EXPECT_EQ(m.PartialFactorSet.GammaM1, 1.1);
  EXPECT_EQ(m.PartialFactorSet.GammaC, 1.5);
  EXPECT_EQ(m.PartialFactorSet.GammaS, 1.15);
  for (int level = 1; level <= 2; ++level) {
    EXPECT_EQ(m.CorrosionAllowances.Air[level], 2.0);
    EXPECT_EQ(m.CorrosionAllowances.Soil[level], 1.0);
    EXPECT_EQ(m.CorrosionAllowances.Inside[level][1], 0);
    EXPECT_EQ(m.CorrosionAllowances.Inside[level][2], 1.0);
  }
  EXPECT_EQ(m.CreepFactor, 1.5);
  EXPECT_EQ(m.DeadFactor, 0.5);
  EXPECT_EQ(m.ConcreteCover, 40);
  EXPECT_EQ(m.SheetAngle[1], 20);
  EXPECT_EQ(m.SheetAngle[2], 20);
  EXPECT_EQ(m.CustomPileSize[1], 400);
  EXPECT_EQ(m.CustomPileSize[2], 8);
  EXPECT_EQ(m.CustomPileSize[3], 8);

  // The pile steel default in every pile steel, and the comparison tube of it.
  TTerasRec s355 = Grade("S355 (355/510)", 355, 510, 210000, -1);
  s355.Agt[2] = 0;
  s355.RmRe = 0;
  s355.PaksutAMRajaArvot[1] = s355.PaksutAMRajaArvot[2] = 345;
  // Index 5 holds the sheet-pile steel and is checked by itself further down, because its default
  // leaves some fields alone: the 333 planted above stays. The pile steels are compared as whole
  // records, so a field left over from before would show.
  for (int i : {1, 2, 3, 6})
    EXPECT_EQ(m.SteelRecs[i], s355) << i;
  EXPECT_EQ(m.PileRecs[3].Diameter, 610.0);
  EXPECT_EQ(m.PileRecs[3].Wall, 14.2);
  EXPECT_EQ(m.PileRecs[3].FileId, -1);
  EXPECT_EQ(m.PileRecs[3].PileName, "");
  EXPECT_EQ(m.PileRecs[3].Area, 0);
  EXPECT_EQ(m.PileRecs[3].Strength, s355);
  EXPECT_EQ(m.PileRecs[3].PileType, 4);  // left as it was
  EXPECT_EQ(m.SteelRecs[5].TerLujTxt, "S355GP");
  EXPECT_EQ(m.SteelRecs[5].AMRaja, 355);
  EXPECT_EQ(m.SteelRecs[5].FileId, -1);
  EXPECT_EQ(m.SteelRecs[5].PaksutAMRajaArvot[1], 333);

  EXPECT_EQ(m.ConcreteRec.BetLujTxt, "C35/45");
  EXPECT_EQ(m.ConcreteRec.BetLieLuj, 35);
  EXPECT_EQ(m.ConcreteRec.BetKuuLuj, 45);
  EXPECT_EQ(m.ConcreteRec.BetIndex, 2);
  EXPECT_EQ(m.FillConcreteValues.BetLujTxt, "C35/45");
  EXPECT_EQ(m.FillConcreteValues.RakenneTyyppi, 1);
  EXPECT_EQ(m.FillConcreteValues.BetVarmKer, 1.5);
  EXPECT_EQ(m.FillConcreteValues.Fck, 35);

  EXPECT_EQ(m.BarCount, 0);
  EXPECT_EQ(m.BarBundle, 1);
  EXPECT_EQ(m.LastBarBundle, 0);
  EXPECT_EQ(m.ExtraCodeFactors[1], 1.0);
  EXPECT_EQ(m.ExtraCodeFactors[2], 1.0);
  EXPECT_EQ(m.BarSizeRec.TerKokoTxt, "Ø20     314");
  EXPECT_EQ(m.BarSizeRec.TerFii, 20);
  EXPECT_EQ(m.BarSizeRec.TerAla, 314);
  EXPECT_EQ(m.BarSizeRec.TerPaino, 2.37);
  EXPECT_EQ(m.BarSteelRec.TerLujTxt, "A500HW");
  EXPECT_EQ(m.BarSteelRec.KimmoKer, 200000);
  EXPECT_EQ(m.BarSteelRec.RmRe, 1.1);
  ASSERT_NE(m.BarSteelObj, nullptr);  // the bars always have a steel to compute with
  // This test fills no bar steel list, so the object has to be made from the default record itself
  // and must carry the same values as BarSteelRec.
  EXPECT_EQ(m.BarSteelObj->Lujuus(), m.BarSteelRec);
  EXPECT_EQ(m.TotalBarArea, 0);
  EXPECT_EQ(m.UnitPriceSet, m.DefaultUnitPriceSet);
  EXPECT_EQ(m.UnitPriceSet[UnitPriceLockMaterial][2], 77);
  EXPECT_EQ(m.WallMassInputs, (TWallMassInputs{100, 5, 5, 10, 10, 1, 5, 1, 5}));
}

TEST_F(VivuzMuutTest, ResetKeepsWhatANewDesignDoesNotOwn) {
  TDesignModel& m = DesignModel;
  m.ProjectTexts[3] = "Laituri";
  m.DesignOptions = 3;
  m.PartialFactorSet.Fifth = 1.55;
  m.SheetPileRecs[1].PileName = "AZ 18";
  m.SheetPileRecs[2].FileId = 44123;
  // An arbitrary non-null address is enough, since the test compares the pointers and does not
  // follow them. The reset clears the file ids of the piles but must leave these selections as
  // they were.
  auto* marker = reinterpret_cast<TPileClass*>(&m);  // never dereferenced
  m.SelectedPile[1] = marker;
  m.SelectedTube = marker;
  m.SelectedSheetPile[1] = reinterpret_cast<TSheetPileClass*>(&m);
  m.LevelLoads[2] = TLevelLoad{120, -300, 450, false, true};
  m.MomentCapacity[1] = 1.23;
  m.TubeClass[2][1] = 4;
  m.SystemWidth[1] = 1.8;
  m.UserStructureKind = 1;
  m.HzAzWallKey = "HZ 880M A - 12/1 - AZ 18-700";

  ResetDesignModel();

  EXPECT_EQ(m.ProjectTexts[3], "Laituri");
  EXPECT_EQ(m.DesignOptions, 3);
  // The four gamma factors go back to their defaults in a reset, but the fifth member of the same
  // set keeps its value, so the set cannot simply be replaced as a whole.
  EXPECT_EQ(m.PartialFactorSet.Fifth, 1.55);
  EXPECT_EQ(m.SheetPileRecs[1].PileName, "AZ 18");
  EXPECT_EQ(m.SheetPileRecs[2].FileId, 44123);
  EXPECT_EQ(m.SelectedPile[1], marker);
  EXPECT_EQ(m.SelectedTube, marker);
  EXPECT_NE(m.SelectedSheetPile[1], nullptr);
  EXPECT_EQ(m.LevelLoads[2], (TLevelLoad{120, -300, 450, false, true}));
  EXPECT_EQ(m.MomentCapacity[1], 1.23);
  EXPECT_EQ(m.TubeClass[2][1], 4);
  EXPECT_EQ(m.SystemWidth[1], 1.8);
  EXPECT_EQ(m.UserStructureKind, 1);
  EXPECT_EQ(m.HzAzWallKey, "HZ 880M A - 12/1 - AZ 18-700");
}

// A new design's steels are grades of the standard lists: the one of the default's values,
// else the nearest in yield strength of the same material and type, else the first grade.
TEST_F(VivuzMuutTest, ResetTakesTheMatchingGradesOfTheStandardSteelLists) {
  // A grade of the default's values (under another name) stands for it ...
  PileSteelLists[1] = SteelList(
      {Grade("S420MH", 420, 500, 210000, 44001), Grade("S355J2H", 355, 510, 210000, 44002)});
  // ... else the nearest yield strength of the same material and type.
  TTerasRec stainless = Grade("S355 stainless", 355, 510, 210000, 44007);
  // This steel has exactly the wanted yield of 355 and would win a search by yield alone. Its
  // different material rules it out as long as the list holds a grade that fits.
  stainless.Materiaali = MaterialStainless;
  // The distances from 355 are 35 for S390GP, 35 for S320GP and 5 for S350GP. The winner stands
  // last, so taking the first fitting grade would fail the test.
  SheetPileSteelLists[1] = SteelList({stainless, Grade("S390GP", 390, 490, 210000, 44003),
                                      Grade("S320GP", 320, 440, 210000, 44004),
                                      Grade("S350GP", 350, 510, 210000, 44008)});
  BarSteelLists[1] = SteelList(
      {Grade("A400HW", 400, 500, 210000, 44005), Grade("A500HW", 500, 550, 210000, 44006)});

  ResetDesignModel();
  const TDesignModel& m = DesignModel;
  for (int i : {1, 2, 3, 6}) {
    EXPECT_EQ(m.SteelRecs[i].TerLujTxt, "S355J2H") << i;
    EXPECT_EQ(m.SteelRecs[i].FileId, 44002) << i;
  }
  EXPECT_EQ(m.PileRecs[3].Strength.FileId, 44002);
  EXPECT_EQ(m.SteelRecs[5].TerLujTxt, "S350GP");
  EXPECT_EQ(m.SteelRecs[5].FileId, 44008);
  EXPECT_EQ(m.BarSteelRec.FileId, 44006);
  EXPECT_EQ(m.BarSteelObj, BarSteelLists[1]->TerasObj(1));

  // A list without a grade of the same material and type gives its first grade.
  SheetPileSteelLists[1] = SteelList({stainless});
  ResetDesignModel();
  EXPECT_EQ(m.SteelRecs[5].FileId, 44007);
}

// A list whose file could not be read holds the stand-in grades of the steel files, which are
// bar steels: the pile and sheet-pile steels keep their defaults, the bars take the stand-in.
TEST_F(VivuzMuutTest, ResetTakesNoPileSteelFromTheStandInsOfAnUnreadList) {
  test::TempDir dir;
  for (std::unique_ptr<TTerasLista>* list :
       {&PileSteelLists[1], &SheetPileSteelLists[1], &BarSteelLists[1]}) {
    *list = std::make_unique<TTerasLista>(dir.File("missing.Bin"), "", false);
    (*list)->SetShowFormatErr(false);
    (*list)->BlockReadFile();
    ASSERT_FALSE((*list)->FileOk());
    ASSERT_EQ((*list)->Lista().Strings(0), "A400HW");
  }
  ResetDesignModel();
  const TDesignModel& m = DesignModel;
  for (int i : {1, 2, 3, 5, 6})
    EXPECT_EQ(m.SteelRecs[i].FileId, -1) << i;
  EXPECT_EQ(m.SteelRecs[1].TerLujTxt, "S355 (355/510)");
  EXPECT_EQ(m.SteelRecs[5].TerLujTxt, "S355GP");
  EXPECT_EQ(m.BarSteelRec.TerLujTxt, "A500HW");
  // The name alone would not tell where the steel came from, since the built-in default is also
  // called A500HW. The positive id and the pointer to the list's second grade do.
  EXPECT_GT(m.BarSteelRec.FileId, 0);
  EXPECT_EQ(m.BarSteelObj, BarSteelLists[1]->TerasObj(1));
}

TEST_F(VivuzMuutTest, ResetTakesTheNearestConcreteAndBarSize) {
  ConcreteLists[1] = std::make_unique<TPileConcreteLista>("", "", false);
  TBetoniRec c30;
  c30.BetLujTxt = "C30/37";
  c30.FileId = 44010;
  c30.BetIndex = 2;
  c30.BetKuuLuj = 37;
  c30.BetLieLuj = 30;
  ConcreteLists[1]->Lista().Add("C30/37", std::make_unique<TBetoniMaterClass>(c30));
  BarSizeLists[1] = std::make_unique<THarTerKokoLista>("", "", false);
  THarTerRec d25;
  d25.TerKokoTxt = "Ø25";
  d25.FileId = 44011;
  d25.TyypInd = 1;
  d25.TerFii = 25;
  d25.TerAla = 491;
  BarSizeLists[1]->Lista().Add("Ø25", std::make_unique<THarTerKokoClass>(d25));

  ResetDesignModel();
  EXPECT_EQ(DesignModel.ConcreteRec, c30);
  // The fill strength must follow the concrete just picked, 30 and not the default 35, so the fill
  // values have to be computed after the search in the list.
  EXPECT_EQ(DesignModel.FillConcreteValues.Fck, 30);
  EXPECT_EQ(DesignModel.BarSizeRec, d25);
}

// After an editor changed the lists, the model's choices are found again by file id (a renamed
// product stays chosen), else by name; one no list holds any more is none, and the bars keep a
// steel of the design's values.
TEST_F(VivuzMuutTest, ChosenProductsAreFoundAgainByFileIdThenName) {
  TDesignModel& m = DesignModel;
  TPileRec pile;
  pile.PileName = "VY400/10";
  pile.FileId = 44100;
  VyPileLists[1] = std::make_unique<TPileList>(4, "", "", false);
  VyPileLists[2] = std::make_unique<TPileList>(4, "", "", true);
  TPileRec renamed = pile;
  // The list item keeps file id 44100 under a new name while the model still holds the old name,
  // so a search by name would find nothing.
  renamed.PileName = "VY400/10 new";
  VyPileLists[1]->Lista().Add(renamed.PileName, std::make_unique<TPileClass>(renamed));
  TPileRec custom = pile;
  custom.PileName = "Own tube";
  custom.FileId = 44200;
  VyPileLists[2]->Lista().Add(custom.PileName, std::make_unique<TPileClass>(custom));
  m.PileSeries = PileSeriesVY;
  m.PileRecs[1] = pile;                        // by its file id, under its new name
  m.PileRecs[2] = custom;                      // an accepted custom value of the user copy
  m.PileRecs[2].FileId = 99;                   // ... found by name when the id is unknown
  m.TubeRec.PileName = "gone";                 // in no list
  m.TubeRec.FileId = 12345;
  m.SelectedTube = reinterpret_cast<TPileClass*>(&m);  // a pointer that must not survive
  BarSteelLists[1] = SteelList({Grade("A500HW", 500, 550, 210000, 44006)});
  m.BarSteelRec = Grade("B550", 550, 600, 200000, 44999);
  // This pointer leads to no steel at all, as one would after its list object was destroyed, so it
  // must be replaced without being followed. The bar below holds its own copy of the pointer, and
  // both have to be renewed.
  m.BarSteelObj = reinterpret_cast<TTerasMaterClass*>(&m);
  BarList[1].push_back(TBarRec{0, 0, 16, 201, m.BarSteelObj});

  FindModelProductsAgain();
  EXPECT_EQ(m.SelectedPile[1], VyPileLists[1]->PileObjAt(0));
  EXPECT_EQ(m.SelectedPile[2], VyPileLists[2]->PileObjAt(0));
  EXPECT_EQ(m.SelectedTube, nullptr);
  EXPECT_EQ(m.SelectedSheetPile[1], nullptr);
  ASSERT_NE(m.BarSteelObj, nullptr);
  EXPECT_EQ(m.BarSteelObj, m.BarSteelFallback.get());
  EXPECT_EQ(m.BarSteelObj->Lujuus(), m.BarSteelRec);
  EXPECT_EQ(BarList[1][0].Steel, m.BarSteelObj);
  // The records keep their values: the pile page takes the choices again.
  EXPECT_EQ(m.PileRecs[1].PileName, "VY400/10");

  // A bar steel the list holds is found by its file id.
  m.BarSteelRec = Grade("renamed", 500, 550, 210000, 44006);
  FindModelProductsAgain();
  EXPECT_EQ(m.BarSteelObj, m.BarSteelFallback.get());  // the fallback in use stays
  // While the fallback is in place the search leaves the steel alone, even though the record now
  // matches a grade in the list. Clearing the pointer is what starts a new search, and the bar in
  // BarList then follows to the list object.
  m.BarSteelObj = nullptr;
  FindModelProductsAgain();
  EXPECT_EQ(m.BarSteelObj, BarSteelLists[1]->TerasObj(0));
  EXPECT_EQ(BarList[1][0].Steel, m.BarSteelObj);
  // BarList is a global too. Its bar points to an object owned by the steel list of this test, so
  // the bar is removed before that list goes.
  BarList[1].clear();
}

// The design says it is calculated with values not saved exactly when a product it uses (by its
// wall type, fill and pile size) is an item its list marks as changed and not saved.
TEST_F(VivuzMuutTest, TheDesignUsesValuesNotSavedOnlyThroughTheProductsItUses) {
  TDesignModel& m = DesignModel;
  // One product of each kind in the standard copies, and empty user copies.
  const auto makeLists = [&m] {
    TPileRec pile;
    pile.PileName = "VX406/12.5";
    pile.FileId = 44100;
    pile.Diameter = 406;
    pile.Wall = 12.5;
    VxPileLists[1] = std::make_unique<TPileList>(3, "", "", false);
    VxPileLists[1]->Lista().Add(pile.PileName, std::make_unique<TPileClass>(pile));
    TPileRec other = pile;
    other.PileName = "VX508/12.5";
    other.FileId = 44101;
    VxPileLists[1]->Lista().Add(other.PileName, std::make_unique<TPileClass>(other));
    VxPileLists[2] = std::make_unique<TPileList>(3, "", "", true);
    TPileRec tube = pile;
    tube.PileName = "VY219/10";
    tube.FileId = 44300;
    VyPileLists[1] = std::make_unique<TPileList>(4, "", "", false);
    VyPileLists[1]->Lista().Add(tube.PileName, std::make_unique<TPileClass>(tube));
    VyPileLists[2] = std::make_unique<TPileList>(4, "", "", true);
    const TTerasRec s355 = Grade("S355J2H", 355, 510, 210000, 44002);
    PileSteelLists[1] = SteelList({s355});
    // The user copy does not sit at the same index in every kind of list: it is 4 for the pile
    // steels, 3 for the concretes and 2 for the other lists filled here.
    PileSteelLists[4] = std::make_unique<TTerasLista>("", "", true);
    TSheetPileRec sheet;
    sheet.PileName = "AZ 26-700";
    sheet.FileId = 45001;
    SheetPileLists[1][1] = std::make_unique<TSheetPileList>(1, "", "", false);
    SheetPileLists[1][1]->Lista().Add(sheet.PileName, std::make_unique<TSheetPileClass>(sheet));
    SheetPileLists[1][2] = std::make_unique<TSheetPileList>(1, "", "", true);
    const TTerasRec s355gp = Grade("S355GP", 355, 480, 210000, 44020);
    SheetPileSteelLists[1] = SteelList({s355gp});
    SheetPileSteelLists[2] = std::make_unique<TTerasLista>("", "", true);
    TBetoniRec c30;
    c30.BetLujTxt = "C30/37";
    c30.FileId = 44010;
    ConcreteLists[1] = std::make_unique<TPileConcreteLista>("", "", false);
    ConcreteLists[1]->Lista().Add(c30.BetLujTxt, std::make_unique<TBetoniMaterClass>(c30));
    ConcreteLists[3] = std::make_unique<TPileConcreteLista>("", "", true);
    const TTerasRec b500 = Grade("B500B", 500, 540, 200000, 44006);
    BarSteelLists[1] = SteelList({b500});
    BarSteelLists[2] = std::make_unique<TTerasLista>("", "", true);
    THarTerRec d25;
    d25.TerKokoTxt = "Ø25";
    d25.FileId = 44011;
    BarSizeLists[1] = std::make_unique<THarTerKokoLista>("", "", false);
    BarSizeLists[1]->Lista().Add(d25.TerKokoTxt, std::make_unique<THarTerKokoClass>(d25));
    BarSizeLists[2] = std::make_unique<THarTerKokoLista>("", "", true);
    m.PileSeries = PileSeriesVX;
    m.PileRecs[1] = m.PileRecs[2] = pile;
    m.SteelRecs[1] = m.SteelRecs[2] = m.SteelRecs[6] = s355;
    m.TubeRec = tube;
    m.SheetPileMakers[1].Id = 1;
    m.SheetPileRecs[1] = sheet;
    m.SteelRecs[5] = s355gp;
    m.ConcreteRec = c30;
    m.BarSteelRec = b500;
    m.BarSizeRec = d25;
  };
  // The item a case marks as changed and not saved.
  using TMark = void (*)();
  const TMark none = [] {};
  const TMark pileItem = [] { VxPileLists[1]->MarkUnsaved(VxPileLists[1]->PileObjAt(0)); };
  const TMark otherPile = [] { VxPileLists[1]->MarkUnsaved(VxPileLists[1]->PileObjAt(1)); };
  // Without an argument the list is marked as changed but no product in it, so the values the
  // design is calculated with are not affected.
  const TMark pileOrder = [] { VxPileLists[1]->MarkUnsaved(); };
  const TMark pileSteel = [] { PileSteelLists[1]->MarkUnsaved(PileSteelLists[1]->TerasObj(0)); };
  const TMark tube = [] { VyPileLists[1]->MarkUnsaved(VyPileLists[1]->PileObjAt(0)); };
  const TMark sheet = [] { SheetPileLists[1][1]->MarkUnsaved(SheetPileLists[1][1]->PileObjAt(0)); };
  const TMark sheetSteel = [] {
    SheetPileSteelLists[1]->MarkUnsaved(SheetPileSteelLists[1]->TerasObj(0));
  };
  const TMark concrete = [] {
    ConcreteLists[1]->MarkUnsaved(ConcreteLists[1]->Lista().Objects(0));
  };
  const TMark barSteel = [] { BarSteelLists[1]->MarkUnsaved(BarSteelLists[1]->TerasObj(0)); };
  const TMark barSize = [] { BarSizeLists[1]->MarkUnsaved(BarSizeLists[1]->Lista().Objects(0)); };
  struct TCase {
    const char* What;
    TMark Mark;
    // The wall type selects the products: 1 and 3 bring in the sheet pile, 2 does not. The fill
    // adds more: 2 concrete, 3 the bars, 4 the inner tube, while 1 is a fill without concrete. A
    // custom size takes the listed pile out of use, but its steel still counts.
    int32_t Wall, Fill;
    bool CustomSize, Says;
  } cases[] = {
      {"nothing changed", none, 1, 4, false, false},
      {"the pile", pileItem, 2, 0, false, true},
      {"the pile, the design giving its own size", pileItem, 2, 0, true, false},
      {"another pile of the list", otherPile, 2, 0, false, false},
      {"only the order of the pile list", pileOrder, 2, 0, false, false},
      {"the pile steel", pileSteel, 2, 0, true, true},
      {"the inner tube", tube, 2, 4, false, true},
      {"the inner tube, not in the fill", tube, 2, 3, false, false},
      {"the sheet pile", sheet, 1, 0, false, true},
      {"the sheet pile of a zig-zag wall", sheet, 3, 0, false, true},
      {"the sheet pile, not in the wall", sheet, 2, 0, false, false},
      {"the sheet-pile steel", sheetSteel, 1, 0, false, true},
      {"the concrete", concrete, 2, 2, false, true},
      {"the concrete, the pile only filled", concrete, 2, 1, false, false},
      {"the bar steel", barSteel, 2, 3, false, true},
      {"the bar steel, no bars in the fill", barSteel, 2, 4, false, false},
      {"the bar size", barSize, 2, 3, false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    makeLists();
    m.WallType = c.Wall;
    m.FillType = c.Fill;
    m.UseCustomPileDiameterAndWall = c.CustomSize;
    c.Mark();
    EXPECT_EQ(DesignUsesUnsavedValues(), c.Says);
  }
}

}  // namespace
}  // namespace korvalinjari
