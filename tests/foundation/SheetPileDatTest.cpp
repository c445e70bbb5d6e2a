/*
 * Exercises the binary database file of sheet-pile profiles and the lists and selection boxes that
 * are filled from it. Profiles are put in a list in memory, written with BlockWriteFile to a
 * temporary folder, read back by a second list and compared; damaged files are put together byte
 * by byte. A file is a 41-byte header, a body of two integers and the records with their corners,
 * and the body length at the end. After a failed read a user list holds the single item Custom,
 * while a standard list stays empty.
 */
#include "SheetPileDat.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BinFixtures.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

using namespace test;

// Corner n lies at x = 10.5 n, y = 0 or 20.25, with code n mod 6; four corners give (0, 0), (10.5,
// 20.25), (21, 0), (31.5, 20.25) and codes 0 to 3. CreateParam gets the same count as is added, so
// NodeCount and the corners agree until a test changes one of them.
std::unique_ptr<TSheetPileClass> Profile(const std::string& name, double fileId, int corners) {
  auto p = TSheetPileClass::CreateParam(name, fileId, 0, 0, corners, 2, 12.2, 11.2, 150.3, 118,
                                        37800, 2000, 15.9, 1.2, 1.24, 2.8);
  for (int n = 0; n < corners; ++n)
    p->AddTlNode(TTallennusPiste{{n * 10.5, n % 2 * 20.25}, n % 6});
  return p;
}

TEST(SheetPileDat, RecordLayout) {
  TSheetPileRec r = SheetPileCustomRec();
  r.NodeCount = 3;
  TBinWriter w;
  EXPECT_EQ(WriteSheetPileRec(w, r), 151);
  ASSERT_EQ(w.Size(), 151u);
  TBinReader rd(w.Data());
  // Reading 4 bytes at 47 leaves the reader at 51, and 60 more reach 111. Fixed offsets catch a
  // moved field, which the round trip below cannot notice when writer and reader move together.
  rd.Skip(47);
  EXPECT_EQ(rd.ReadI32(), 3);  // NodeCount at offset 47
  rd.Skip(111 - 51);
  EXPECT_EQ(rd.ReadF64(), 0.5);  // SysWidth at offset 111
  TBinReader back(w.Data());
  TSheetPileRec r2;
  ReadSheetPileRec(back, r2);
  EXPECT_EQ(r2, r);
}

TEST(SheetPileDat, TwoProfilesOfFourAndNoCornersClose390) {
  TempDir dir;
  const std::string name = dir.File("HoeschU.Bin");
  TSheetPileList out(3, name, "Hoesch U", false);
  out.Lista().Add("AU 18", Profile("AU 18", 45000.5, 4));
  auto flat = Profile("Flat", 45001.5, 0);
  flat->AddTlNode(TTallennusPiste{{1, 2}, 3});  // corners beside a NodeCount of 0 are not kept
  out.Lista().Add("Flat", std::move(flat));
  out.BlockWriteFile();
  const std::string bytes = ReadFileBytes(name);
  // The header is a length byte and 40 characters. 390 is 8 bytes for two integers, 2 x 151 for
  // the records and 4 x 20 for the corners; the closing 4 bytes hold this length without counting
  // themselves.
  ASSERT_EQ(bytes.size(), 41u + 390 + 4);
  EXPECT_EQ(bytes.substr(0, 41), HeaderBytes("Ponttiseinäpaalujen tietokanta  Rev 1.00"));
  EXPECT_EQ(static_cast<unsigned char>(bytes[1 + 10]), 0xE4);  // ä as one byte
  EXPECT_EQ(bytes.substr(bytes.size() - 4), I32(390));

  TSheetPileList in(3, name, "Hoesch U", false);
  EXPECT_EQ(in.BlockReadFile(), 0);
  ASSERT_EQ(in.ListCount(), 2);
  const TSheetPileClass* a = in.PileObjAt(0);
  EXPECT_EQ(a->PileRec(), out.PileObjAt(0)->PileRec());
  ASSERT_EQ(a->CornerCount(), 4);
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(a->GetTlNode(n), out.PileObjAt(0)->GetTlNode(n));
  // KlPisteet counts from 0 and GetTlNode from 1, so the fourth corner, added with code 3, is
  // KlPisteet()[3] and GetTlNode(4).
  EXPECT_EQ(a->KlPisteet()[3].NCode[2], 3);
  EXPECT_EQ(a->KlPisteet()[3].NCode[3], 0);
  EXPECT_EQ(in.PileObjAt(1)->CornerCount(), 0);
  EXPECT_THROW(a->GetTlNode(5), ERangeError);
  EXPECT_THROW(a->GetTlNode(0), ERangeError);
}

TEST(SheetPileDat, ACornerCountThatDisagreesIsStoredAsTheCornersHeld) {
  TempDir dir;
  const std::string name = dir.File("Zizhu.Bin");
  TSheetPileList out(5, name, "Zizhu", false);
  auto p = Profile("Z", 45000.5, 3);
  TSheetPileRec r = p->PileRec();
  // A stored 5 would make the reader expect 100 bytes of corners where only 60 follow, so the file
  // gets 3.
  r.NodeCount = 5;
  p->SetPileRec(r);
  out.Lista().Add("Z", std::move(p));
  out.BlockWriteFile();
  TSheetPileList in(5, name, "Zizhu", false);
  EXPECT_EQ(in.BlockReadFile(), 0);
  EXPECT_EQ(in.PileObjAt(0)->PileRec().NodeCount, 3);
  EXPECT_EQ(in.PileObjAt(0)->CornerCount(), 3);
}

TEST(SheetPileDat, MissingFiles) {
  TempDir dir;
  TMessageRecorder messages;
  TSheetPileList standard(1, dir.File("ArcelorMittal.Bin"), "AM", false);
  EXPECT_EQ(standard.BlockReadFile(), BinErrNotOpened);
  EXPECT_EQ(standard.ListCount(), 0);
  EXPECT_EQ(standard.GetAcceptedCustomValues().Count(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("ArcelorMittal.Bin")));
  EXPECT_EQ(messages.Messages.size(), 1u);

  // With the last argument true a missing file is an ordinary case: the message count stays at the
  // 1 of the list above, and the custom record is offered. It does not count as an accepted value,
  // and reading creates neither the file nor its folder.
  TSheetPileList user(1, dir.File("u/ArcelorMittal.Bin"), "AM", true);
  EXPECT_EQ(user.BlockReadFile(), BinErrNotOpened);
  EXPECT_EQ(messages.Messages.size(), 1u);
  ASSERT_EQ(user.ListCount(), 1);
  EXPECT_EQ(user.PileObjAt(0)->PileRec(), SheetPileCustomRec());
  EXPECT_EQ(user.PileObjAt(0)->PileRec().Wel, 324);
  EXPECT_EQ(user.GetAcceptedCustomValues().Count(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("u")));
}

TEST(SheetPileDat, DamagedBodies) {
  TempDir dir;
  const std::string name = dir.File("Vitkovice.Bin");
  TMessageRecorder messages;
  TBinWriter rec;
  TSheetPileRec r = SheetPileCustomRec();
  r.NodeCount = 101;
  WriteSheetPileRec(rec, r);
  // All 101 x 20 corner bytes are present, so the bytes do not run out and the count itself has to
  // be refused.
  const std::string tooMany = I32(1) + I32(1) + rec.Data() + std::string(101 * 20, '\0');
  TBinWriter rec2;
  r.NodeCount = 4;
  WriteSheetPileRec(rec2, r);
  const std::string shortCorners = I32(1) + I32(1) + rec2.Data() + std::string(3 * 20, '\0');
  // Two 4-byte integers come first, so offset 8 is the length byte of the record's name, a field
  // of 30 characters.
  std::string longName = I32(1) + I32(1) + rec2.Data();
  longName[8] = 31;  // a length byte beyond its field
  for (std::string body : {tooMany, shortCorners, longName, I32(1) + I32(0) + I32(9)}) {
    // The size is taken before the append, so each body ends in a matching length, 8 + 151 + 60 =
    // 219 for shortCorners, and a wrong length cannot be the cause of the error.
    body += I32(static_cast<int32_t>(body.size()));
    WriteFileBytes(name, HeaderBytes(SheetPileFileRevision) + body);
    TSheetPileList list(4, name, "V", true);
    EXPECT_EQ(list.BlockReadFile(), BinErrFormat);
    ASSERT_EQ(list.ListCount(), 1);
    EXPECT_EQ(list.Lista().Strings(0), "Custom");
  }
  // A header of another revision is not this file kind.
  WriteFileBytes(name, HeaderBytes("Ponttiseinäpaalujen tietokanta  Rev 0.90") + I32(0));
  TSheetPileList list(4, name, "V", true);
  EXPECT_EQ(list.BlockReadFile(), BinErrNotDataFile);
}

TEST(SheetPileDat, MakerNumbersAndFiles) {
  EXPECT_EQ(SheetPileMakerFileName(1), "ArcelorMittal.Bin");
  EXPECT_EQ(SheetPileMakerFileName(6), "EmiratesSteel.Bin");
  EXPECT_EQ(SheetPileMakerFileName(7), "");
  EXPECT_THROW(TSheetPileList(65536, "", "", true), ERangeError);
  TSheetPileList l(65535, "", "", true);
  EXPECT_EQ(l.ListaIndex(), 65535);
  const auto p = TSheetPileClass::CreateParam(std::string(35, 'A'), 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0, 0);
  EXPECT_EQ(p->PileRec().PileName.size(), 30u);
}

TEST(SheetPileDat, LookupsAndSelectionBoxes) {
  TSheetPileList list(2, "", "Z", true);
  list.Lista().Add("A", Profile("A", 45000.5, 0));
  list.Lista().Add("B", Profile("B", 45001.5, 0));
  list.Lista().Add("Custom", std::make_unique<TSheetPileClass>(SheetPileCustomRec()));
  // GetListaIndex counts from 1, unlike PileObjAt, so the second item answers 2.
  EXPECT_EQ(list.GetListaIndex(45001.5), 2);
  EXPECT_EQ(list.GetListaIndex(0), -1);
  EXPECT_EQ(list.GetListaIndex(3), -1);
  EXPECT_EQ(list.GetPileObjByProdId(45000.5), list.PileObjAt(0));
  EXPECT_EQ(list.PileObjByProdId(-1), nullptr);
  TItemList& accepted = list.GetAcceptedCustomValues();
  ASSERT_EQ(accepted.Count(), 2);
  EXPECT_EQ(accepted.Strings(1), "B");

  const TItemList& box = list.Lista();
  EXPECT_EQ(SelectComboItemByObject(box, list.PileObjAt(1)), 1);
  EXPECT_EQ(SelectComboItemByObject(box, nullptr), 0);
  EXPECT_EQ(SelectComboItemByObject(TItemList{}, nullptr), -1);
  TSheetPileRec rec = SheetPileCustomRec();
  // The custom record is item 2 of the box, yet its file id does not select it; the answer falls
  // back to item 0, as for the unknown id 5.
  EXPECT_EQ(SelectSheetPileInComboByFileId(box, rec), 0);
  rec.FileId = 45001.5;
  EXPECT_EQ(SelectSheetPileInComboByFileId(box, rec), 1);
  rec.FileId = 5;
  EXPECT_EQ(SelectSheetPileInComboByFileId(box, rec), 0);

  TSheetPileClass* obj = nullptr;
  int index = 7;  // past the last item: item 0 first
  EXPECT_TRUE(GetComboSheetPileObj(box, index, obj));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(obj, list.PileObjAt(0));
  // The result tells whether obj changed, so asking again for the same item gives false.
  EXPECT_FALSE(GetComboSheetPileObj(box, index, obj));
  index = 1;
  EXPECT_TRUE(GetComboSheetPileObj(box, index, obj));
  EXPECT_EQ(obj, list.PileObjAt(1));
  TItemList makers;
  makers.AddRef("no object", nullptr);
  index = -1;
  // An item without an object: the index still moves from -1 to 0, but obj keeps its profile.
  EXPECT_FALSE(GetComboSheetPileObj(makers, index, obj));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(obj, list.PileObjAt(1));
}

// A design without a sheet-pile profile keeps none when the page is filled from it, whatever the
// maker offers; a record with a name or a file id is looked for as before (item 0 when it is
// not found).
TEST(SheetPileDat, ADesignWithoutAProfileSelectsNone) {
  TSheetPileList list(2, "", "Z", true);
  list.Lista().Add("A", Profile("A", 45000.5, 0));
  list.Lista().Add("B", Profile("B", 45001.5, 0));
  struct TCase {
    const char* Name;
    double FileId;
    int Selected;
  } cases[] = {{"", -1, -1}, {"", 0, -1}, {"", 45001.5, 1}, {"B", -1, 0}, {"Gone", 7, 0}};
  // The search goes by file id, not by name: "B" is item 1, but with id -1 it gives item 0.
  for (const TCase& c : cases) {
    TSheetPileRec rec;
    rec.PileName = c.Name;
    rec.FileId = c.FileId;
    EXPECT_EQ(NamesNoSheetPile(rec), c.Selected == -1) << c.Name << " " << c.FileId;
    EXPECT_EQ(SelectDesignSheetPileInCombo(list.Lista(), rec), c.Selected)
        << c.Name << " " << c.FileId;
  }
}

TEST(SheetPileDat, DamagedCopiesNeverCrash) {
  TempDir dir;
  const std::string name = dir.File("EmiratesSteel.Bin");
  TSheetPileList out(6, name, "E", true);
  out.Lista().Add("A", Profile("A", 45000.5, 5));
  out.Lista().Add("B", Profile("B", 45001.5, 0));
  out.Lista().Add("C", Profile("C", 45002.5, 2));
  out.BlockWriteFile();
  test::DamagedCopiesNeverCrash(ReadFileBytes(name), name, [&] {
    TSheetPileList list(6, name, "E", true);
    // Damage may hit a plain value and leave the file readable, so values are not compared; a
    // successful read must still give three profiles whose positive corner counts match the
    // corners held.
    if (list.BlockReadFile() != 0)
      return list.ListCount() == 1 && list.Lista().Strings(0) == "Custom";
    if (list.ListCount() != 3) return false;
    for (int i = 0; i < 3; ++i) {
      const TSheetPileClass* p = list.PileObjAt(i);
      if (p == nullptr) return false;
      if (p->PileRec().NodeCount > 0 && p->PileRec().NodeCount != p->CornerCount()) return false;
    }
    return true;
  });
}

}  // namespace
}  // namespace korvalinjari
