/*
 * Exercises the pile product lists against real files in temporary folders: tube formulas, default
 * products, the current and older binary layouts, and the lookups and selection boxes built on a
 * list. Products come from Product and Grade, go into a TPileList or are laid down as raw bytes,
 * and are then checked through BlockReadFile and BlockWriteFile. After a failed read a standard
 * list holds two default products and a user list a single Custom item. Before a standard list
 * falls back, a TInjectedDefaultsClock must exist, or the wait between the two defaults takes real
 * time.
 */
#include "PileDat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "BinFixtures.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

using namespace test;

// While it lives, the default products of a standard list wait on a clock of the test's own:
// a wait returns at once and moves the clock on by the time asked for.
class TInjectedDefaultsClock {
 public:
  // Both functions capture this, so the object has to stay in place until the destructor installs
  // empty hooks; that is why copying is deleted. FNow counts days: a wait of 2000 ms adds 2000 /
  // 86400000, about 0.0000231.
  TInjectedDefaultsClock() {
    SetPileDefaultsTimingForTests({[this](uint32_t ms) {
                                     Waits.push_back(ms);
                                     FNow += ms / 86400000.0;
                                   },
                                   [this] { return FNow; }});
  }
  // Without this reset a later read would call functions that point into a destroyed object.
  ~TInjectedDefaultsClock() { SetPileDefaultsTimingForTests({}); }
  TInjectedDefaultsClock(const TInjectedDefaultsClock&) = delete;
  TInjectedDefaultsClock& operator=(const TInjectedDefaultsClock&) = delete;

  std::vector<uint32_t> Waits;  // every wait asked for, in milliseconds

 private:
  double FNow = 45000.5;
};

// Starts from the default S355J2H grade and replaces three fields, so a grade named S440J2H with
// yield 440 still carries the thickness table of S355J2H. A test that looks at thickness values
// must keep this in mind.
TTerasRec Grade(const std::string& name, double yield, double fileId) {
  TTerasRec r = PileDefaultSteelS355J2H();
  r.TerLujTxt = name;
  r.AMRaja = yield;
  r.FileId = fileId;
  return r;
}

// Area, weight, modulus and stiffness are computed from D and t, so the record is consistent in
// itself. The type is fixed at 4; a test for another list changes it afterwards. The grade set
// here is the record's own and is separate from the allowed grades added with AddStrength.
TPileRec Product(const std::string& name, double fileId, double D, double t) {
  TPileRec r;
  r.PileName = name;
  r.FileId = fileId;
  r.PileType = 4;
  r.Flags = PileFlagStandard | PileFlagInRange;
  r.Diameter = D;
  r.Wall = t;
  const TTubeSectionValues v = CalcTubeSectionValues(D, t);
  r.Area = v.Area;
  r.Weight = v.Weight;
  r.Wel = v.Wel;
  r.EI = v.EI;
  r.Rdl = 1234.5;
  r.Strength = Grade("S355J2H", 355, 45000.25);
  return r;
}

// Scales, rounds halves away from zero and scales back: 10.84 to one decimal becomes 108.4, then
// 108, then 10.8.
double Round(double v, int decimals) {
  const double f = std::pow(10.0, decimals);
  return std::round(v * f) / f;
}

// A pile list that keeps what a failed read left, to see the items read before the damage.
class TKeepingPileList : public TPileList {
 public:
  using TPileList::TPileList;
  // In a plain user list this hook replaces the contents with the Custom item. Doing nothing here
  // leaves the items that were complete before the failure.
  void ReadFailed() override {}
};

// The two Tube functions take the outer and inner diameter, while CalcTubeSectionValues takes the
// outer diameter and the wall. For 100 and 80 the modulus is pi / 32 * (100^4 - 80^4) / 100 =
// 57962.4, and the second moment is that times the outer radius 50.
TEST(PileDat, TubeFormulas) {
  EXPECT_NEAR(TubeSectionModulus(100, 80), 57962.4, 0.05);
  EXPECT_NEAR(TubeSecondMoment(100, 80), 2.898e6, 0.0005e6);
  EXPECT_NEAR(TubeSecondMoment(100, 80), TubeSectionModulus(100, 80) * 50, 1e-6);
  // The 76.1 x 6.3 tube as the pile editor computes it.
  const TTubeSectionValues v = CalcTubeSectionValues(76.1, 6.3);
  // The inner diameter is 76.1 - 2 * 6.3 = 63.5, so the area is pi / 4 * (76.1^2 - 63.5^2) =
  // 1381.5. Area is in square millimetres, whereas Wel has been scaled to cubic centimetres.
  EXPECT_NEAR(v.Area, 1381.5, 0.05);
  EXPECT_NEAR(v.Weight, 10.84, 0.005);
  EXPECT_NEAR(v.Wel, 22.29, 0.005);
  EXPECT_NEAR(v.EI, 178.1, 0.05);
}

TEST(PileDat, DefaultProductsAreTheirTubesValues) {
  for (int type = 1; type <= 4; ++type) {
    const auto products = PileDefaultProducts(type);
    ASSERT_EQ(products.size(), 2u);
    for (const TPileRec& p : products) {
      SCOPED_TRACE(p.PileName);
      EXPECT_EQ(p.PileType, type);
      EXPECT_EQ(p.Flags, 0);
      const TTubeSectionValues v = CalcTubeSectionValues(p.Diameter, p.Wall);
      // The table keeps the decimals the editor's fields show.
      EXPECT_NEAR(p.Area, Round(v.Area, 0), 1.0);
      EXPECT_NEAR(p.Weight, Round(v.Weight, 1), 0.11);  // VXs406/12.5 is listed at 121.4
      EXPECT_NEAR(p.Wel, v.Wel, p.Wel < 1000 ? 0.5 : 0.1);
      EXPECT_NEAR(p.EI, v.EI, 1.0);
      EXPECT_EQ(p.Strength.TerLujTxt, type <= 2 ? "S440J2H" : "S355J2H");
    }
  }
  // A type outside the four known ones gives an empty list and does not throw, so a caller must
  // check the size before indexing.
  EXPECT_TRUE(PileDefaultProducts(5).empty());
  EXPECT_EQ(PileDefaultProducts(4)[0].Rdl, 4900);
  EXPECT_EQ(PileDefaultProducts(4)[1].Rdl, 12530);
  const TTerasRec s440 = PileDefaultSteelS440J2H();
  EXPECT_EQ(s440.AMRaja, 440);
  // AMRaja holds the nominal yield, and the array holds lower values for thicker material. The
  // default grades carry the file id -1, which the lookups treat as having no id.
  EXPECT_EQ(s440.PaksutAMRajaArvot[1], 420);
  EXPECT_EQ(s440.FileId, -1);
  EXPECT_EQ(PileDefaultSteelS355J2H().PaksutAMRajaArvot[2], 345);
}

// A standard list whose file is missing gets its two default products in memory, and its
// message, at every read; the file is never made by the read, whether its folder may be
// written or not, so that the next start says the same and no file of two products can pass
// for the shipped list. The editor's save writes the list, which then reads back.
TEST(PileDat, AMissingStandardFileGivesItsMessageAndTheDefaultsAtEveryReadAndIsNeverMade) {
  namespace fs = std::filesystem;
  TempDir dir;
  TInjectedDefaultsClock clock;
  // Each pass builds a fresh list, as a new start of the program would, so nothing in memory can
  // carry over. The lambda returns void because a failing ASSERT leaves it with a plain return;
  // the test itself then goes on.
  const auto readTwice = [](const std::string& name) {
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE(start);
      TMessageRecorder messages;
      TPileList list(3, name, "VX", false);
      EXPECT_EQ(list.BlockReadFile(), BinErrNotOpened);
      ASSERT_EQ(messages.Messages.size(), 1u);  // a missing standard copy is reported
      EXPECT_NE(messages.Messages[0].Text.find("VxlWPiles.Bin"), std::string::npos);
      ASSERT_EQ(list.ListCount(), 2);
      EXPECT_EQ(list.Lista().Strings(0), "VXs406/12.5");
      EXPECT_EQ(list.Lista().Strings(1), "VXs813/12.5");
      EXPECT_FALSE(fs::exists(name));
    }
  };
  fs::create_directories(dir.File("writable"));
  readTwice(dir.File("writable/VxlWPiles.Bin"));
  EXPECT_TRUE(fs::is_empty(dir.File("writable")));
  fs::create_directories(dir.File("readonly"));
  // Permission bits do not stop the superuser, so the read has to run as an ordinary user, who in
  // turn needs access to the temporary tree. The write bit is removed after the tree is opened, so
  // the opening cannot give it back.
  OpenTreeToOthers(dir.Path());
  fs::permissions(dir.File("readonly"), fs::perms::owner_write, fs::perm_options::remove);
  RunAsOrdinaryUser([&] { readTwice(dir.File("readonly/VxlWPiles.Bin")); });
  EXPECT_TRUE(fs::is_empty(dir.File("readonly")));

  // Saved, as the editor saves it.
  TMessageRecorder messages;
  TPileList list(3, dir.File("writable/VxlWPiles.Bin"), "VX", false);
  // The four reads above have left their waits in the clock; dropping them lets the comparison
  // below see this read alone.
  clock.Waits.clear();
  list.BlockReadFile();
  const double id1 = list.PileObjAt(0)->FileId();
  const double id2 = list.PileObjAt(1)->FileId();
  EXPECT_EQ(clock.Waits, std::vector<uint32_t>{2000});  // one wait between the two products
  // File ids are times in days, so the factor 86400 turns the difference into seconds. The limit
  // lies just under 2 to allow for rounding in the day values. The wait is what keeps the two ids
  // distinct, and lookups go by id.
  EXPECT_GE((id2 - id1) * 86400.0, 1.999);
  EXPECT_EQ(list.PileObjAt(0)->PileRec().PileType, 3);
  EXPECT_EQ(list.PileObjAt(0)->StrengthCount(), 0);
  list.BlockWriteFile();
  const std::string bytes = ReadFileBytes(dir.File("writable/VxlWPiles.Bin"));
  // The file is a 41-byte header, a body and a 4-byte closing count. The body is 4 bytes of
  // revision date, 4 of product count and two products of 252 + 4, together 520. The product count
  // therefore sits at 45, the first record at 49, and each record is followed by its number of
  // allowed grades, here 0.
  ASSERT_EQ(bytes.size(), 41u + 520 + 4);
  EXPECT_EQ(bytes.substr(0, 41), HeaderBytes("Paaluvalikoimatiedosto       Rev 1.10   "));
  EXPECT_EQ(bytes.substr(45, 4), I32(2));
  EXPECT_EQ(bytes.substr(49 + 252, 4), I32(0));
  EXPECT_EQ(bytes.substr(49 + 256 + 252, 4), I32(0));
  EXPECT_EQ(bytes.substr(bytes.size() - 4), I32(520));

  TPileList again(3, dir.File("writable/VxlWPiles.Bin"), "VX", false);
  EXPECT_EQ(again.BlockReadFile(), 0);
  // GetListaIndex counts from 1 while PileObjAt counts from 0, so the second product answers 2
  // here but is PileObjAt(1).
  EXPECT_EQ(again.GetListaIndex(id2), 2);
  EXPECT_EQ(again.PileObjAt(0)->PileRec(), list.PileObjAt(0)->PileRec());
}

TEST(PileDat, MissingUserFileGivesCustomAndWritesNothing) {
  TempDir dir;
  TMessageRecorder messages;
  TPileList list(4, dir.File("VylWPiles.Bin"), "VY", true);
  EXPECT_EQ(list.BlockReadFile(), BinErrNotOpened);
  // Unlike a missing standard file, a missing user file is reported by the returned flag alone.
  EXPECT_TRUE(messages.Messages.empty());
  ASSERT_EQ(list.ListCount(), 1);
  const TPileRec& custom = list.PileObjAt(0)->PileRec();
  EXPECT_EQ(custom.PileName, "Custom");
  EXPECT_EQ(custom.FileId, -1);
  EXPECT_EQ(custom.PileType, 4);
  EXPECT_EQ(custom.Diameter, 76.1);
  EXPECT_EQ(custom.EI, 178);
  EXPECT_EQ(custom.Strength.TerLujTxt, "S440J2H");
  // The placeholder is in the list but has the id -1, so it does not count as an accepted custom
  // value.
  EXPECT_EQ(list.GetAcceptedCustomValues().Count(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("VylWPiles.Bin")));
}

TEST(PileDat, AStandardFileThatCannotBeUsedIsNeverOverwritten) {
  TempDir dir;
  const std::string name = dir.File("VylWPiles.Bin");
  // The first case has a good header and announces three products, but its body stops after five
  // bytes. The second has a header of a revision the reader does not take, which is refused as not
  // being a data file. Both must stay byte for byte as they were.
  struct TCase {
    const char* What;
    std::string Bytes;
    uint16_t Flag;
  } cases[] = {
      {"damaged", HeaderBytes(PileFileRevision) + I32(1) + I32(3) + "short", BinErrFormat},
      {"newer", HeaderBytes("Paaluvalikoimatiedosto       Rev 2.00   ") + I32(0),
       BinErrNotDataFile},
  };
  TInjectedDefaultsClock clock;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    WriteFileBytes(name, c.Bytes);
    TMessageRecorder messages;
    TPileList list(4, name, "VY", false);
    EXPECT_EQ(list.BlockReadFile(), c.Flag);
    EXPECT_EQ(messages.Messages.size(), 1u);
    ASSERT_EQ(list.ListCount(), 2);  // the defaults, in memory only
    EXPECT_EQ(list.Lista().Strings(0), "VYs400/10");
    EXPECT_EQ(ReadFileBytes(name), c.Bytes);
  }
}

// The fallback works without a folder to write to, since the defaults are made in memory.
TEST(PileDat, AMissingFolderIsNotCreatedForTheDefaults) {
  TempDir dir;
  TMessageRecorder messages;
  TInjectedDefaultsClock clock;
  TPileList list(2, dir.File("nowhere/VyPiles.Bin"), "VY", false);
  EXPECT_EQ(list.BlockReadFile(), BinErrNotOpened);
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_FALSE(std::filesystem::exists(dir.File("nowhere")));
}

TEST(PileDat, WriteThenReadBackWithGrades) {
  TempDir dir;
  TPileList out(4, dir.File("VylWPiles.Bin"), "VY", true);
  out.SetRevPvm(151234);
  auto a = std::make_unique<TPileClass>(Product("VYs500/12.5", 45100.5, 508, 12.5));
  a->AddStrength(Grade("S355J2H", 355, 45000.25));
  a->AddStrength(Grade("S440J2H", 440, 45000.5));
  // A name with a letter outside ASCII must come back as the same text after the trip through the
  // file.
  a->AddStrength(Grade("Ä-laatu", 550, 45000.75));
  out.Lista().Add("VYs500/12.5", std::move(a));
  // A product without a file id and without allowed grades is still written, as a record and a
  // grade count of 0.
  out.Lista().Add("Oma", std::make_unique<TPileClass>(Product("Oma", -1, 610, 10)));
  out.BlockWriteFile();
  const std::string bytes = ReadFileBytes(dir.File("VylWPiles.Bin"));
  // The parts are 8 for date and count, 252 + 4 + 387 = 643 for the product with three grades of
  // 129 bytes, and 256 for the one without: 907 in all. The closing count covers neither the
  // header nor itself.
  const int32_t body = 8 + (252 + 4 + 3 * 129) + (252 + 4);
  ASSERT_EQ(bytes.size(), 41u + body + 4);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), I32(body));

  TPileList in(4, dir.File("VylWPiles.Bin"), "VY", true);
  EXPECT_EQ(in.BlockReadFile(), 0);
  EXPECT_EQ(in.RevPvm(), 151234);
  ASSERT_EQ(in.ListCount(), 2);
  for (int i = 0; i < 2; ++i) {
    TPileClass* o = out.PileObjAt(i);
    TPileClass* r = in.PileObjAt(i);
    EXPECT_EQ(r->PileRec(), o->PileRec());
    ASSERT_EQ(r->StrengthCount(), o->StrengthCount());
    for (int g = 1; g <= r->StrengthCount(); ++g)
      EXPECT_EQ(r->GetListStrength(g), o->GetListStrength(g));
  }
  EXPECT_EQ(in.PileObjAt(0)->GetListStrength(3).TerLujTxt, "Ä-laatu");
  // The accepted custom values: the product with a file id, never the one without.
  TItemList& accepted = in.GetAcceptedCustomValues();
  ASSERT_EQ(accepted.Count(), 1);
  EXPECT_EQ(accepted.Strings(0), "VYs500/12.5");
  // Both calls return the same list object, which belongs to the pile list; a caller must not
  // delete it or expect a private copy.
  EXPECT_EQ(&accepted, &in.GetAcceptedCustomValues());
}

TEST(PileDat, OldRevisionIsReadAndWrittenBackCurrent) {
  TempDir dir;
  const std::string name = dir.File("VxlWPiles.Bin");
  // One product of the older revision: the record with its grade in the 97-byte layout, then
  // one allowed grade of 97 bytes.
  TPileRec p = Product("VXs610/10", 44000.5, 610, 10);
  p.PileType = 3;
  TTerasRec g = Grade("S420MH", 420, 44000.25);
  g.Agt[1] = 7.5;
  g.RmRe = 1.2;
  // Builds the 97-byte grade from the current writer's first 89 bytes and 8 filler bytes. The
  // filler is not zero, so a reader that took it for data would show up in the fields compared
  // below.
  auto old97 = [](const TTerasRec& r) {
    TBinWriter w;
    WriteTerasRec(w, r);
    return w.Data().substr(0, 89) + std::string(8, '\x55');
  };
  TBinWriter rec;
  WritePileRec(rec, p);
  // The current record is 123 bytes of product followed by a 129-byte grade. Exchanging that grade
  // for the old 97-byte one gives the old record, 220 bytes.
  const std::string record = rec.Data().substr(0, 123) + old97(p.Strength);
  ASSERT_EQ(record.size(), 220u);
  std::string body = I32(150000) + I32(1) + record + I32(1) + old97(g);
  // The size is taken before the four bytes are appended, so the closing count is 8 + 220 + 4 + 97
  // = 329 and leaves itself out.
  body += I32(static_cast<int32_t>(body.size()));
  WriteFileBytes(name, HeaderBytes(PileOldFileRevision) + body);

  TPileList list(3, name, "VX", false);
  EXPECT_EQ(list.BlockReadFile(), 0);
  EXPECT_TRUE(list.IsOldRevisionFile());
  ASSERT_EQ(list.ListCount(), 1);
  TPileClass* pile = list.PileObjAt(0);
  EXPECT_EQ(pile->PileRec().Diameter, 610);
  EXPECT_EQ(pile->PileRec().Rdl, 1234.5);
  EXPECT_EQ(pile->PileStrength().AMRaja, 355);
  EXPECT_EQ(pile->PileStrength().PaksutAMRajaArvot[1], 265);
  EXPECT_EQ(pile->PileStrength().PaksutAMRajaPaksuudet[2], 40);
  ASSERT_EQ(pile->StrengthCount(), 1);
  const TTerasRec read = pile->GetListStrength(1);
  EXPECT_EQ(read.TerLujTxt, "S420MH");
  EXPECT_EQ(read.Agt[1], 7.5);
  EXPECT_EQ(read.RmRe, 1.2);
  // The grade was built with 345 at this index, so 265 does not come from the file: the old layout
  // has no thickness table and the reader fills one in.
  EXPECT_EQ(read.PaksutAMRajaArvot[2], 265);
  EXPECT_EQ(read.Dummy1, 0);

  list.BlockWriteFile();
  const std::string bytes = ReadFileBytes(name);
  EXPECT_EQ(bytes.substr(0, 41), HeaderBytes(PileFileRevision));
  // Writing converts to the current widths: 438 bytes in place of the 374 that were read.
  EXPECT_EQ(bytes.size(), 41u + 8 + 252 + 4 + 129 + 4);
}

TEST(PileDat, AFileEndingInsideTheThirdOfFiveKeepsTwo) {
  TempDir dir;
  const std::string name = dir.File("VylWPiles.Bin");
  TPileList out(4, name, "VY", true);
  for (int i = 0; i < 5; ++i)
    out.Lista().Add("P" + std::to_string(i),
                    std::make_unique<TPileClass>(
                        Product("P" + std::to_string(i), 45000 + i, 406.4 + i * 100, 10)));
  out.BlockWriteFile();
  const std::string full = ReadFileBytes(name);
  // The third product starts at 41 + 8 + 2 * 256 = 561, and the file is cut 100 bytes later,
  // inside its 252-byte record.
  WriteFileBytes(name, full.substr(0, 41 + 8 + 2 * 256 + 100));
  TMessageRecorder messages;
  TKeepingPileList list(4, name, "VY", true);
  EXPECT_EQ(list.BlockReadFile(), BinErrFormat);
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.Lista().Strings(1), "P1");
  // A count beyond what a list can hold, or below zero, is refused at once.
  for (int32_t count : {-1, 40000}) {
    // The closing count of 8 is right for a body of date and count, which leaves the product count
    // as the one fault. The list held two products from the read above, so a count of 0 afterwards
    // shows that a new read clears it first.
    WriteFileBytes(name, HeaderBytes(PileFileRevision) + I32(1) + I32(count) + I32(8));
    EXPECT_EQ(list.BlockReadFile(), BinErrFormat);
    EXPECT_EQ(list.ListCount(), 0);
  }
}

TEST(PileDat, WrongClosingCountIsAFormatError) {
  TempDir dir;
  const std::string name = dir.File("VylWPiles.Bin");
  // The body before the closing count is 8 bytes long, so 9 is wrong although everything else
  // reads well.
  WriteFileBytes(name, HeaderBytes(PileFileRevision) + I32(1) + I32(0) + I32(9));
  TMessageRecorder messages;
  TPileList list(4, name, "VY", true);
  EXPECT_EQ(list.BlockReadFile(), BinErrFormat);
  EXPECT_EQ(list.Lista().Strings(0), "Custom");
}

TEST(PileDat, AllowedGrades) {
  TPileClass pile(Product("P", 1, 100, 10));
  EXPECT_EQ(pile.StrengthCount(), 0);
  pile.AddStrength(Grade("A460", 460, 1));
  pile.AddStrength(Grade("B355", 355.004, 2));
  pile.AddStrength(Grade("C355", 355, 3));
  // Sorts by rising yield. The first two differ by 0.004, which CompareStrengths takes as equal,
  // so they keep the order in which they were added; a difference of 0.006 would count.
  pile.SortStrengths();
  EXPECT_EQ(pile.GetListStrength(1).TerLujTxt, "B355");
  EXPECT_EQ(pile.GetListStrength(2).TerLujTxt, "C355");
  EXPECT_EQ(pile.GetListStrength(3).TerLujTxt, "A460");
  EXPECT_EQ(pile.AktNode(), 3);
  EXPECT_EQ(TPileClass::CompareStrengths(Grade("x", 355.004, 1), Grade("y", 355, 1)), 0);
  EXPECT_EQ(TPileClass::CompareStrengths(Grade("x", 355.006, 1), Grade("y", 355, 1)), 1);

  // Grades are numbered from 1, so with three of them 0 and 4 lie just outside. The answer is an
  // empty record with the id -1, not an exception.
  for (int32_t outside : {0, 4}) {
    const TTerasRec r = pile.GetListStrength(outside);
    EXPECT_EQ(r.TerLujTxt, "");
    EXPECT_EQ(r.FileId, -1);
    EXPECT_EQ(r.AMRaja, 0);
  }
  pile.SetListStrength(4, Grade("none", 1, 1));  // outside: nothing happens
  pile.SetListStrength(2, Grade("D", 400, 4));
  // The list is now B355, D, A460. This call puts front before the first, the next puts back after
  // the fourth, and the one for position 9 finds no such place and goes to the front.
  pile.PlaceBeforeStrength(1, Grade("front", 1, 5));
  pile.PlaceAfterStrength(4, Grade("back", 1, 6));
  pile.PlaceAfterStrength(9, Grade("front2", 1, 7));  // outside: at the front
  auto names = [&] {
    std::string s;
    for (int i = 1; i <= pile.StrengthCount(); ++i)
      s += pile.GetListStrength(i).TerLujTxt + ",";
    return s;
  };
  EXPECT_EQ(names(), "front2,front,B355,D,A460,back,");
  // Position 0 is outside and removes nothing; position 2 removes front.
  pile.DelStrength(0);
  pile.DelStrength(2);
  EXPECT_EQ(names(), "front2,B355,D,A460,back,");
  // The second argument chooses the side: 1 puts an unnamed grade before the given position, 2
  // after it, and 7 adds nothing. That gives one empty name at each end.
  pile.AddBaseStrength(1, 1);
  pile.AddBaseStrength(6, 2);
  pile.AddBaseStrength(1, 7);
  EXPECT_EQ(names(), ",front2,B355,D,A460,back,,");
  TPileClass empty(Product("E", 1, 100, 10));
  // In an empty list a position that does not exist still lets the grade in.
  empty.AddBaseStrength(3, 1);
  EXPECT_EQ(empty.StrengthCount(), 1);
  // The record's default grade is its own.
  EXPECT_EQ(pile.PileStrength().TerLujTxt, "S355J2H");
}

TEST(PileDat, CreateParamAndRangeOfThePileType) {
  const auto p = TPileClass::CreateParam(std::string(40, 'x'), 45000, 3, 0, 3, 406.4, 10, 1, 2, 3,
                                         4, 5, PileDefaultSteelS355J2H());
  // A name longer than the 30-character field is cut, not refused.
  EXPECT_EQ(p->PileRec().PileName.size(), 30u);
  EXPECT_EQ(p->PileRec().Dummy2, 0);
  // The pile type has to fit in 16 bits; the constructor throws for 70000 and accepts 65535.
  EXPECT_THROW(TPileList(70000, "x", "x", true), ERangeError);
  EXPECT_NO_THROW(TPileList(65535, "x", "x", true));
}

TEST(PileDat, LookupsAndSelectionBoxes) {
  TPileList list(4, "", "VY", true);
  list.Lista().Add("A", std::make_unique<TPileClass>(Product("A", 45000.5, 406.4, 10)));
  list.Lista().Add("B", std::make_unique<TPileClass>(Product("B", 45001.5, 508, 10)));
  list.Lista().Add("C", std::make_unique<TPileClass>(Product("C", 45002.5, 406.4, 12.5)));
  list.Lista().Add("Custom", std::make_unique<TPileClass>(Product("Custom", -1, 406.4, 8)));
  EXPECT_EQ(list.GetListaIndex(45001.5), 2);
  EXPECT_EQ(list.GetListaIndex(45001.5 + 0.4 / 86400000.0), 2);  // the same millisecond
  EXPECT_EQ(list.GetListaIndex(45001.5 + 1 / 86400000.0), -1);
  // The Custom item does have the id -1, yet it is not found: -1 means no id, not a value to
  // search for.
  EXPECT_EQ(list.GetListaIndex(-1), -1);
  EXPECT_EQ(list.GetPileObjByProdId(45002.5), list.PileObjAt(2));
  EXPECT_EQ(list.PileObjByProdId(0), nullptr);

  TItemList box;
  FilterPilesByDiameter(list.Lista(), box, 406.4);
  ASSERT_EQ(box.Count(), 3);
  EXPECT_EQ(box.Strings(1), "C");
  // The box refers to piles that the list owns, so it must not be used after the list has gone or
  // dropped them.
  EXPECT_FALSE(box.OwnsObject(0));

  // The selection goes by file id alone, which is why name and size here match nothing. An unknown
  // id or -1 falls back to the first item, and an empty box gives -1.
  TPileRec rec = Product("x", 45002.5, 1, 1);
  EXPECT_EQ(SelectPileInComboByFileId(box, rec), 1);
  rec.FileId = 7;
  EXPECT_EQ(SelectPileInComboByFileId(box, rec), 0);
  rec.FileId = -1;
  EXPECT_EQ(SelectPileInComboByFileId(box, rec), 0);
  EXPECT_EQ(SelectPileInComboByFileId(TItemList{}, rec), -1);

  // The pointer is both input and result: the function returns true if the selected item holds a
  // pile other than the one already there. With no selection, the same pile or an item without an
  // object it returns false and leaves the pointer alone.
  TPileClass* obj = nullptr;
  EXPECT_FALSE(GetComboPileObj(box, -1, obj));
  EXPECT_EQ(obj, nullptr);
  EXPECT_TRUE(GetComboPileObj(box, 1, obj));
  EXPECT_EQ(obj, list.PileObjAt(2));
  EXPECT_FALSE(GetComboPileObj(box, 1, obj));  // the same pile again
  EXPECT_TRUE(GetComboPileObj(box, 0, obj));
  box.AddRef("no object", nullptr);
  EXPECT_FALSE(GetComboPileObj(box, 3, obj));
  EXPECT_EQ(obj, list.PileObjAt(0));

  EXPECT_EQ(IndexOfPileInCombo(box, list.PileObjAt(2)), 1);
  EXPECT_EQ(IndexOfPileInCombo(box, list.PileObjAt(1)), 0);
  EXPECT_EQ(IndexOfPileInCombo(box, nullptr), 0);

  TItemList grades;
  grades.AddRef("S355J2H", nullptr);
  grades.AddRef("S440J2H", nullptr);
  TTerasRec g = Grade("S440J2H", 440, 45000);
  EXPECT_EQ(SelectStrengthInComboByName(grades, g), 1);
  g.FileId = -1;
  // Without a file id the name is not looked up, even though S440J2H is in the box.
  EXPECT_EQ(SelectStrengthInComboByName(grades, g), 0);
  g.FileId = 45000;
  g.TerLujTxt = "S999";
  EXPECT_EQ(SelectStrengthInComboByName(grades, g), 0);
}

TEST(PileDat, DamagedCopiesNeverCrash) {
  TempDir dir;
  const std::string name = dir.File("VylWPiles.Bin");
  TPileList out(4, name, "VY", true);
  auto a = std::make_unique<TPileClass>(Product("VYs500/12.5", 45100.5, 508, 12.5));
  a->AddStrength(Grade("S355J2H", 355, 45000.25));
  a->AddStrength(Grade("S460MH", 460, 45000.5));
  out.Lista().Add("VYs500/12.5", std::move(a));
  out.Lista().Add("B", std::make_unique<TPileClass>(Product("B", 45101.5, 610, 10)));
  out.BlockWriteFile();
  const std::string valid = ReadFileBytes(name);
  test::DamagedCopiesNeverCrash(valid, name, [&] {
    TPileList list(4, name, "VY", true);
    const int32_t flags = list.BlockReadFile();
    // A changed byte may hit a mere value and still read cleanly, so the check is on structure: a
    // failed read must leave exactly the Custom item, a clean one both piles and both grades.
    if (flags != 0)
      return list.ListCount() == 1 && list.Lista().Strings(0) == "Custom" &&
             list.PileObjAt(0) != nullptr;
    if (list.ListCount() != 2) return false;
    for (int i = 0; i < 2; ++i)
      if (list.PileObjAt(i) == nullptr) return false;
    return list.PileObjAt(0)->StrengthCount() == 2;
  });
}

TEST(PileDat, TheWallMustFitTheTube) {
  EXPECT_TRUE(TubeWallFits(76.1, 6.3));
  EXPECT_TRUE(TubeWallFits(20, 10));  // a solid bar still has section values
  // The wall may be at most half the diameter: 10 in 20 leaves an inner diameter of 0, 10.1 would
  // make it negative. A diameter of 0 is refused as well.
  EXPECT_FALSE(TubeWallFits(20, 10.1));
  EXPECT_FALSE(TubeWallFits(0, 1));
}

TEST(PileDat, ProductionStatusOfTheEditorsBox) {
  struct TCase {
    int32_t Flags;
    int32_t Index;
  };
  // The two lowest bits decide: both set give 0, bit 2 alone gives 1, anything else gives 2. The
  // value 7 gives 0 since its bit 4 is ignored.
  for (const TCase c : {TCase{3, 0}, TCase{2, 1}, TCase{1, 2}, TCase{0, 2}, TCase{7, 0}})
    EXPECT_EQ(ProductionStatusIndex(c.Flags), c.Index) << c.Flags;
  int32_t flags = 4;  // other bits are kept
  ASSERT_TRUE(SetProductionStatus(0, flags));
  EXPECT_EQ(flags, 7);
  ASSERT_TRUE(SetProductionStatus(1, flags));
  EXPECT_EQ(flags, 6);
  ASSERT_TRUE(SetProductionStatus(2, flags));
  EXPECT_EQ(flags, 4);
  // An index outside 0 to 2 returns false and leaves the flags as they were.
  EXPECT_FALSE(SetProductionStatus(-1, flags));
  EXPECT_FALSE(SetProductionStatus(3, flags));
  EXPECT_EQ(flags, 4);
}

}  // namespace
}  // namespace korvalinjari
