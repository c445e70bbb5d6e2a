/*
 * Exercises the list of steel grades and the free functions that look grades up. The helpers at
 * the top build records, temperature tables and old-layout bytes; the tests write them to files in
 * a temporary folder, read them back through a list and compare the fields. The later tests work
 * on lists filled in memory and settle how a wanted grade is matched: by file id, by name, by
 * rounded values or by the nearest strength. Where a file can't be read the list must still come
 * out filled with defaults, so the flags returned by the read and the contents are checked
 * together.
 */
#include "FrTeras.h"

#include <gtest/gtest.h>

#include "BinFixtures.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

using namespace test;

// Only the name, the two strengths and the file id vary; material 1, type 1 and the rest are fixed
// so that lookups are decided by what a test passes in. The two thickness values follow the yield:
// 460 gives 450, which lets a test tell them from the 265 that the reader fills in for old files.
TTerasRec Grade(const std::string& name, double yield, double tensile, double fileId) {
  TTerasRec r;
  r.TerLujTxt = name;
  r.FileId = fileId;
  r.Materiaali = 1;
  r.TerIndex = 1;
  r.AMRaja = yield;
  r.MLujuus = tensile;
  r.KimmoKer = 210000;
  r.Agt[1] = 6.5;
  r.Agt[2] = 5;
  r.RmRe = 1.1;
  r.PaksutAMRajaArvot[1] = r.PaksutAMRajaArvot[2] = yield - 10;
  r.PaksutAMRajaPaksuudet[1] = 16;
  r.PaksutAMRajaPaksuudet[2] = 40;
  return r;
}

// Changes one cell in a copy, so the table held in SteelTempRedTables stays as it is for the other
// tests. Rows and columns count from 1.
TTerTempRedArray OwnTable() {
  TTerTempRedArray t = SteelTempRedTables[2];
  t[3][6] = 0.5;
  return t;
}

// One grade of an older revision in its stored layout (old ids 1 to 6).
std::string OldGrade(int32_t oldId, const TTerasRec& r) {
  // Ids 1 to 4 share one layout, written field by field here. It has no place for the file id, the
  // elongations or the thickness values, so the reader has to supply those itself.
  TBinWriter w;
  if (oldId <= 4) {
    w.WriteShortString(r.TerLujTxt, 20);
    w.WriteU16(r.Materiaali);
    w.WriteZeros(4);
    w.WriteU16(r.TerIndex);
    w.WriteF64(r.AMRaja);
    w.WriteF64(r.MLujuus);
    w.WriteF64(r.KimmoKer);
    w.WriteZeros(8);
    return w.Data();
  }
  // Ids 5 and 6 are the beginning of the current record followed by eight zero bytes: 65 + 8 = 73
  // bytes for id 5 and 89 + 8 = 97 for id 6, against 129 today. A change to the field order in
  // WriteTerasRec would therefore also change what this helper produces.
  TBinWriter full;
  WriteTerasRec(full, r);
  const std::size_t kept = oldId == 5 ? 65 : 89;
  return full.Data().substr(0, kept) + std::string(8, '\0');
}

// Row by row from index 1, in the order the file stores them. WriteThenReadBack counts 312 bytes
// for one table, which is 39 doubles or 13 in each of the three rows.
std::string TableBytes(const TTerTempRedArray& t) {
  TBinWriter w;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= TempRedColumns; ++c)
      w.WriteF64(t[r][c]);
  return w.Data();
}

// Stores one grade of each record mode, because only mode 1 is followed by a temperature table in
// the file.
TEST(FrTeras, WriteThenReadBack) {
  TempDir dir;
  TTerasLista out(dir.File("PileStrength.Bin"), "Paalulujuudet", false);
  out.SetRevPvm(151000);
  out.Lista().Add("S355J2H", TTerasMaterClass::CreateParam(Grade("S355J2H", 355, 510, 45000.5)));
  out.Lista().Add("Tulikuuma", std::make_unique<TTerasMaterClass>(
                                   1, Grade("Tulikuuma", 420, 500, 45001.25), OwnTable()));
  out.BlockWriteFile();
  const std::string bytes = ReadFileBytes(dir.File("PileStrength.Bin"));
  // 41 bytes of header, 8 for the date and the count of grades, 4 for each record mode, 129 for
  // each record, 312 for the table of the second grade and 4 for the closing count.
  ASSERT_EQ(bytes.size(), 41u + 8 + (4 + 129) + (4 + 129 + 312) + 4);
  EXPECT_EQ(bytes.substr(0, 41), HeaderBytes("Teräsmateriaalitiedosto     Rev 3.20    "));
  // The closing count covers the body alone, without the header and without its own four bytes: 8
  // + (4 + 129) + (4 + 129 + 312) = 586.
  EXPECT_EQ(bytes.substr(bytes.size() - 4), I32(8 + 133 + 445));

  TTerasLista in(dir.File("PileStrength.Bin"), "Paalulujuudet", false);
  EXPECT_EQ(in.BlockReadFile(), 0);
  EXPECT_EQ(in.RevPvm(), 151000);
  ASSERT_EQ(in.ListCount(), 2);
  EXPECT_EQ(in.Lista().Strings(1), "Tulikuuma");
  EXPECT_EQ(in.TerasObj(0)->Lujuus(), out.TerasObj(0)->Lujuus());
  EXPECT_EQ(in.TerasObj(1)->Lujuus(), out.TerasObj(1)->Lujuus());
  EXPECT_EQ(in.TerasObj(0)->RecMode(), 0);
  ASSERT_EQ(in.TerasObj(1)->RecMode(), 1);
  EXPECT_EQ(in.TerasObj(1)->TempRedKer(), OwnTable());
}

// Builds a two-grade file for each old id by hand, reads it, saves it through the same list and
// reads it again. The checks look at the second grade, which also proves that the first one was
// skipped by its right length.
TEST(FrTeras, EveryOlderRevisionIsRead) {
  TempDir dir;
  const TTerasRec a = Grade("S235", 235, 360, 45000.5);
  const TTerasRec b = Grade("S460", 460, 540, 45002.75);
  for (int32_t oldId = 1; oldId <= 6; ++oldId) {
    SCOPED_TRACE("old id " + std::to_string(oldId));
    // The record mode came with id 5. Before that neither a mode number nor a table stands in the
    // file, and each grade must read as mode 0.
    const bool hasMode = oldId >= 5;
    std::string body = I32(140000) + I32(2);
    body += (hasMode ? I32(0) : "") + OldGrade(oldId, a);
    body += (hasMode ? I32(1) : "") + OldGrade(oldId, b) + (hasMode ? TableBytes(OwnTable()) : "");
    // The size is taken before the four bytes are appended, so the count leaves itself out, as the
    // reader expects.
    body += I32(static_cast<int32_t>(body.size()));
    WriteFileBytes(dir.File("old.bin"), HeaderBytes(TerasOldFileRevisions[oldId - 1]) + body);

    TTerasLista list(dir.File("old.bin"), "", true);
    ASSERT_EQ(list.BlockReadFile(), 0);
    EXPECT_EQ(list.RevisioId(), oldId);
    ASSERT_EQ(list.ListCount(), 2);
    const TTerasRec r = list.TerasObj(1)->Lujuus();
    EXPECT_EQ(r.TerLujTxt, "S460");
    EXPECT_EQ(r.AMRaja, 460);
    EXPECT_EQ(r.KimmoKer, 210000);
    // Layouts 1 to 4 hold no file id, so the reader puts the old id in its place: a grade from
    // layout 3 gets file id 3. From 5 on the stored 45002.75 comes back.
    EXPECT_EQ(r.FileId, oldId <= 4 ? oldId : 45002.75);
    // Not the 450 that Grade made for this steel: none of the old layouts keeps the thickness
    // values, and the reader sets 265 in their place.
    EXPECT_EQ(r.PaksutAMRajaArvot[1], 265);
    EXPECT_EQ(r.PaksutAMRajaPaksuudet[2], 40);
    EXPECT_EQ(r.Agt[1], 6.5);
    EXPECT_EQ(list.TerasObj(1)->RecMode(), hasMode ? 1 : 0);

    // Saving writes the current revision.
    list.BlockWriteFile();
    TTerasLista again(dir.File("old.bin"), "", true);
    EXPECT_EQ(again.BlockReadFile(), 0);
    EXPECT_EQ(again.RevisioId(), 0);
    // The filled-in values are now stored like the others, so the second read must give the
    // identical record under revision id 0.
    EXPECT_EQ(again.TerasObj(1)->Lujuus(), r);
  }
}

// The last constructor argument decides what stands in for a missing file. With true the list
// stays silent and holds one "Custom" placeholder with file id -1; with false it reports one
// message and holds two built-in bar steels with real ids.
TEST(FrTeras, MissingAndDamagedFilesGiveDefaults) {
  TempDir dir;
  TMessageRecorder rec;
  TTerasLista user(dir.File("TANKOLUJ.BIN"), "Harjateräkset", true);
  EXPECT_EQ(user.BlockReadFile(), BinErrNotOpened);
  ASSERT_EQ(user.ListCount(), 1);
  EXPECT_EQ(user.Lista().Strings(0), "Custom");
  EXPECT_EQ(user.TerasObj(0)->GetFileId(), -1);
  EXPECT_EQ(user.TerasObj(0)->Lujuus().PaksutAMRajaArvot[1], 380);
  EXPECT_EQ(user.GetAcceptedCustomValues().Count(), 0);
  EXPECT_TRUE(rec.Messages.empty());

  TTerasLista standard(dir.File("TANKOLUJ.BIN"), "Harjateräkset", false);
  EXPECT_EQ(standard.BlockReadFile(), BinErrNotOpened);
  EXPECT_EQ(rec.Messages.size(), 1u);
  ASSERT_EQ(standard.ListCount(), 2);
  EXPECT_EQ(standard.Lista().Strings(0), "A400HW");
  EXPECT_EQ(standard.Lista().Strings(1), "A500HW");
  EXPECT_EQ(standard.TerasObj(1)->Lujuus().MLujuus, 550);
  EXPECT_GT(standard.TerasObj(1)->GetFileId(), 0);
  EXPECT_EQ(standard.GetAcceptedCustomValues().Count(), 2);

  // A closing count one higher than the body: format error and the defaults.
  standard.BlockWriteFile();
  std::string bytes = ReadFileBytes(dir.File("TANKOLUJ.BIN"));
  // The reader looks into the buffer of bytes, which has to outlive it; the file is then rebuilt
  // from the same buffer with just the last four bytes changed.
  TBinReader tail(std::string_view(bytes).substr(bytes.size() - 4));
  const int32_t closing = tail.ReadI32();
  WriteFileBytes(dir.File("TANKOLUJ.BIN"), bytes.substr(0, bytes.size() - 4) + I32(closing + 1));
  TTerasLista damaged(dir.File("TANKOLUJ.BIN"), "", false);
  EXPECT_EQ(damaged.BlockReadFile(), BinErrFormat);
  EXPECT_EQ(damaged.ListCount(), 2);
  EXPECT_EQ(rec.Messages.back().Text,
            "Tiedoston TANKOLUJ.BIN formatti on virheellinen! Hakemisto: \n" + dir.Dir());

  // A record mode that means nothing is a damaged file, never a shared item.
  const std::string body = I32(1) + I32(1) + I32(2) + std::string(129, '\0');
  WriteFileBytes(dir.File("mode.bin"),
                 HeaderBytes(TerasFileRevision) + body + I32(static_cast<int32_t>(body.size())));
  TTerasLista mode(dir.File("mode.bin"), "", true);
  EXPECT_EQ(mode.BlockReadFile(), BinErrFormat);
}

// The lookups don't count alike. GetLujuusStr starts at 0, so 2 is past the end of two grades,
// whereas GetLujuusNoSuureet starts at 1, so 2 is the last grade and 3 is past it. A failed record
// lookup is recognised by file id -1.
TEST(FrTeras, LookupsOfTheList) {
  TTerasLista list("", "", false);
  list.Lista().Add("S355", TTerasMaterClass::CreateParam(Grade("S355", 355, 510, 45000.5)));
  list.Lista().Add("S460", TTerasMaterClass::CreateParam(Grade("S460", 460, 540, 45001.5)));
  EXPECT_EQ(list.GetLujuusStr(0), "355.0");
  EXPECT_EQ(list.GetLujuusStr(2), "Error in Index");
  EXPECT_EQ(list.GetLujuusNoSuureet(2).TerLujTxt, "S460");
  EXPECT_EQ(list.GetLujuusNoSuureet(3).FileId, -1);
  EXPECT_EQ(list.GetLujuusIdSuureet(45001.5).TerLujTxt, "S460");
  EXPECT_EQ(list.GetLujuusIdSuureet(45009.5).FileId, -1);
  TTerasRec other = Grade("S460", 1, 1, -1);
  // Without a usable file id the name decides, and the stored record is returned, with yield 460
  // and not the 1 that was passed in.
  EXPECT_EQ(list.GetTerasRecFromListByOtherRec(other).AMRaja, 460);
  other.TerLujTxt = "s460";  // not the same bytes
  // An unknown name is not reported: the first grade of the list is returned in its place.
  EXPECT_EQ(list.GetTerasRecFromListByOtherRec(other).TerLujTxt, "S355");
  other.FileId = 45001.5;
  EXPECT_EQ(list.GetTerasRecFromListByOtherRec(other).TerLujTxt, "S460");
}

// The index that comes back counts from 1, while Objects counts from 0, so index 3 belongs to
// Objects(2).
TEST(FrTeras, FindingAStoredGrade) {
  TItemList list;
  list.Add("S355", TTerasMaterClass::CreateParam(Grade("S355", 355, 510, 45000.5)));
  list.Add("S420", TTerasMaterClass::CreateParam(Grade("S420", 420, 500, 45001.5)));
  TTerasRec stainless = Grade("Rst", 400, 600, 45002.5);
  stainless.Materiaali = 2;
  list.Add("Rst", TTerasMaterClass::CreateParam(stainless));

  int32_t index = 0;
  TTerasRec found;
  // A file id that no grade has falls back to the values.
  TTerasRec wanted = Grade("x", 355.04, 509.96, 45999.5);
  // Each value is off by 0.04, which still counts as equal; the name "x" plays no part.
  wanted.KimmoKer = 210000.04;
  FindMatchingTerasRecIndex(0, wanted, index, list, found);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(found.TerLujTxt, "S355");
  // By file id.
  FindMatchingTerasRecIndex(0, Grade("x", 0, 0, 45002.5), index, list, found);
  // The id wins over everything else: the wanted record has material 1 and zero strengths, yet the
  // grade found has material 2.
  EXPECT_EQ(index, 3);
  // Otherwise the same-type grade nearest in yield strength (mode 0) or tensile (mode 1).
  FindMatchingTerasRecIndex(0, Grade("x", 400, 505, -1), index, list, found);
  // S420 is 20 away from yield 400 and S355 is 45 away. Rst has exactly 400 but is of another
  // material and so is passed over.
  EXPECT_EQ(index, 2);
  EXPECT_EQ(found.TerLujTxt, "S420");
  FindMatchingTerasRecIndex(1, Grade("x", 400, 512, -1), index, list, found);
  // By tensile strength 512, S355 is 2 away and S420 is 12 away.
  EXPECT_EQ(index, 1);
  // No grade of the material: the first grade, index -1.
  TTerasRec alu = Grade("Al", 400, 600, -1);
  alu.Materiaali = 3;
  FindMatchingTerasRecIndex(0, alu, index, list, found);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(found.TerLujTxt, "S355");
  EXPECT_EQ(FindMatchingTerasObj(0, alu, list), list.Objects(0));
  EXPECT_EQ(FindMatchingTerasObj(0, Grade("x", 0, 0, 45002.5), list), list.Objects(2));
  EXPECT_EQ(FindMatchingTerasRec(0, Grade("x", 0, 0, 45001.5), list).AMRaja, 420);

  TItemList empty;
  // An empty list has no first grade to fall back on, so the wanted record itself comes back, and
  // the object variant gives null. Callers of the latter must check for it.
  EXPECT_EQ(FindMatchingTerasRec(0, alu, empty), alu);
  EXPECT_EQ(FindMatchingTerasObj(0, alu, empty), nullptr);
}

TEST(FrTeras, SameGradeAndSelectionBoxes) {
  // Letter case, a trailing blank, a yield difference of 0.04, a zero KimmoKer and different file
  // ids don't make two grades different; the type index does.
  TTerasRec a = Grade("S355", 355, 510, -1);
  TTerasRec b = Grade("s355 ", 355.04, 510, 12);
  b.KimmoKer = 0;
  EXPECT_TRUE(SameTerasRec(a, b));
  b.Materiaali = 0;  // reads as 1
  EXPECT_TRUE(SameTerasRec(a, b));
  b.TerIndex = 2;
  EXPECT_FALSE(SameTerasRec(a, b));

  TItemList box;
  box.Add("S355", TTerasMaterClass::CreateParam(Grade("S355", 355, 510, 45000.5)));
  box.Add("S420", TTerasMaterClass::CreateParam(Grade("S420", 420, 500, 45001.5)));
  // An id of 150000 is no date of ours: compared by name and values.
  TTerasRec big = Grade("S420", 420, 500, 150000);
  EXPECT_TRUE(TerasComboItemMatches(1, box, big));
  big.AMRaja = 421;
  EXPECT_FALSE(TerasComboItemMatches(1, box, big));
  // A file id found in the item settles the match alone, although name and strengths differ.
  EXPECT_TRUE(TerasComboItemMatches(1, box, Grade("other name", 0, 0, 45001.5)));

  EXPECT_EQ(SelectTerasRecInCombo(box, Grade("S420", 420, 500, -1)), 1);
  // A grade that isn't in the box selects item 0; only an empty box gives -1.
  EXPECT_EQ(SelectTerasRecInCombo(box, Grade("S999", 999, 999, -1)), 0);
  EXPECT_EQ(SelectTerasRecInComboWithFallback(box, Grade("S420", 420, 500, -1),
                                              Grade("S999", 999, 999, -1)),
            1);
  EXPECT_EQ(SelectTerasObjInCombo(box, dynamic_cast<TTerasMaterClass*>(box.Objects(1))), 1);
  EXPECT_EQ(SelectTerasRecInCombo(TItemList{}, a), -1);

  box.SetStrings(1, "S420 (näkyvä)");
  // Outside the two items on purpose: the index is passed by reference and corrected to 0. The
  // returned number tells whether the record changed, which it doesn't here because it already is
  // the grade of item 0.
  int itemIndex = 7;
  TTerasRec rec = Grade("S355", 355, 510, 45000.5);
  EXPECT_EQ(GetComboTerasRec(box, itemIndex, rec), 0);  // moved to item 0, unchanged
  EXPECT_EQ(itemIndex, 0);
  itemIndex = 1;
  EXPECT_EQ(GetComboTerasRec(box, itemIndex, rec), 1);
  // The name is taken from the text shown in the box, the strengths from the object behind it.
  EXPECT_EQ(rec.TerLujTxt, "S420 (näkyvä)");
  EXPECT_EQ(rec.AMRaja, 420);

  // A null pointer is treated like item 0: choosing item 0 fills it in but reports no change.
  TTerasMaterClass* steel = nullptr;
  EXPECT_FALSE(GetComboTerasObj(box, -1, steel));
  EXPECT_FALSE(GetComboTerasObj(box, 0, steel));  // item 0 against item 0: no change
  EXPECT_EQ(steel, box.Objects(0));
  EXPECT_TRUE(GetComboTerasObj(box, 1, steel));
  EXPECT_EQ(steel, box.Objects(1));
}

TEST(FrTeras, DamagedCopiesNeverCrash) {
  TempDir dir;
  TTerasLista out(dir.File("s.bin"), "", false);
  out.Lista().Add("S355", TTerasMaterClass::CreateParam(Grade("S355", 355, 510, 45000.5)));
  out.Lista().Add(
      "Oma", std::make_unique<TTerasMaterClass>(1, Grade("Oma", 420, 500, 45001.25), OwnTable()));
  out.BlockWriteFile();
  // For each damaged copy there are two good outcomes. Non-zero flags must leave the complete
  // built-in list, never a half-read one; zero flags must leave two grades with objects. The
  // values aren't compared in the second case, since a changed byte inside a number can still
  // leave a well-formed file.
  test::DamagedCopiesNeverCrash(ReadFileBytes(dir.File("s.bin")), dir.File("s.bin"), [&] {
    TTerasLista in(dir.File("s.bin"), "", false);
    const int32_t flags = in.BlockReadFile();
    if (flags != 0) return in.ListCount() == 2 && in.Lista().Strings(0) == "A400HW";
    return in.ListCount() == 2 && in.TerasObj(0) != nullptr && in.TerasObj(1) != nullptr;
  });
}

}  // namespace
}  // namespace korvalinjari
