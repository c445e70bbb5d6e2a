/*
 * Checks the list of concretes and its file: the stored bytes, two older layouts, default items,
 * filtering and the search for an item. Items live in a TPileConcreteLista, and BlockWriteFile and
 * BlockReadFile move them between the list and the file; a read returns 0 or error flags. The last
 * constructor argument selects the standard list (false) or the user's list (true), which get
 * different default items when the file is missing. The search functions work on a plain record
 * and an item list and need no file.
 */
#include "FrBetoni.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BinFixtures.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

using namespace test;

// The two strengths are set as given and not derived from each other, so a test can pass a pair
// that does not belong together, such as cube 27.5 with cylinder 0.
TBetoniRec Concrete(const std::string& name, uint16_t index, double cube, double cylinder,
                    double fileId) {
  TBetoniRec r;
  r.BetLujTxt = name;
  r.FileId = fileId;
  r.BetIndex = index;
  r.BetKuuLuj = cube;
  r.BetLieLuj = cylinder;
  return r;
}

TEST(FrBetoni, WriteThenReadBack) {
  TempDir dir;
  TPileConcreteLista out(dir.File("BETONI.BIN"), "Betonilujuudet", false);
  out.SetRevPvm(150500);
  TBetoniRec fibre = Concrete("Kuitu C40", 2, 48.88, 40, 45000.75);
  fibre.Flags = 1 | 8;  // other bits are kept as read
  fibre.BetVetLuj = 3.1;
  fibre.Dummy2 = -2;
  fibre.NormiFlags[2] = 6;
  out.Lista().Add("C35/45",
                  std::make_unique<TBetoniMaterClass>(Concrete("C35/45", 1, 45, 35, 45000.5)));
  out.Lista().Add("Kuitu C40", std::make_unique<TBetoniMaterClass>(fibre));
  out.BlockWriteFile();
  const std::string bytes = ReadFileBytes(dir.File("BETONI.BIN"));
  // The header takes 41 bytes, RevPvm and the item count 8, the two records 73 each and the
  // closing number 4, which makes 199. The closing number is the size of what lies between it and
  // the header: 8 + 146 = 154.
  ASSERT_EQ(bytes.size(), 41u + 8 + 2 * 73 + 4);
  EXPECT_EQ(bytes.substr(0, 41), HeaderBytes("Betonimateriaalitiedosto     Rev 3.00   "));
  EXPECT_EQ(bytes.substr(bytes.size() - 4), I32(8 + 2 * 73));
  // The second record field by field: name, file id, code flags, BetIndex, Flags, cube,
  // cylinder and tensile strength, Dummy2.
  TBinWriter expected;
  // A name fills 21 bytes whatever its length: the length byte 9, nine characters and 11 zeros.
  expected.WriteBytes(std::string("\x09Kuitu C40") + std::string(11, '\0'));
  expected.WriteF64(45000.75);
  expected.WriteI32(0);
  // NormiFlags[2] is the second of the two stored code flag numbers.
  expected.WriteI32(6);
  expected.WriteU16(2);
  expected.WriteU16(9);
  for (double v : {48.88, 40.0, 3.1, -2.0})
    expected.WriteF64(v);
  EXPECT_EQ(bytes.substr(41 + 8 + 73, 73), expected.Data());

  TPileConcreteLista in(dir.File("BETONI.BIN"), "Betonilujuudet", false);
  EXPECT_EQ(in.BlockReadFile(), 0);
  EXPECT_EQ(in.RevPvm(), 150500);
  ASSERT_EQ(in.ListCount(), 2);
  EXPECT_EQ(in.BetoniObjAt(1)->BetoniRec, fibre);
  EXPECT_EQ(in.BetoniObjAt(0)->BetoniRec, out.BetoniObjAt(0)->BetoniRec);
}

TEST(FrBetoni, OlderRevisionsAreRead) {
  TempDir dir;
  // Revision 1.00: 53-byte items, the entered strength only, file id = item number.
  TBinWriter r1;
  r1.WriteI32(140000);
  r1.WriteI32(2);
  // BetIndex tells which strength the single stored value is: 1 for cube, 2 for cylinder. The read
  // derives the other one. An item is 21 + 2 + 2 + 4 + 3 * 8 = 53 bytes.
  for (auto [name, index, strength] : {std::tuple{"K45", 1, 45.0}, std::tuple{"C30", 2, 30.0}}) {
    r1.WriteShortString(name, 20);
    r1.WriteU16(static_cast<uint16_t>(index));
    r1.WriteU16(0);
    r1.WriteZeros(4);
    r1.WriteF64(strength);
    r1.WriteF64(0);
    r1.WriteF64(0);
  }
  r1.WriteI32(8 + 2 * 53);
  WriteFileBytes(dir.File("b1.bin"), HeaderBytes(BetoniOldFileRevisions[0]) + r1.Data());
  TPileConcreteLista l1(dir.File("b1.bin"), "", true);
  ASSERT_EQ(l1.BlockReadFile(), 0);
  EXPECT_EQ(l1.RevisioId(), 1);
  const TBetoniRec k45 = l1.BetoniObjAt(0)->BetoniRec;
  EXPECT_EQ(k45.BetKuuLuj, 45);
  // From cube to cylinder: 45 / 1.172 - 2 = 36.396. C30 below goes the other way: (30 + 2) * 1.172
  // = 37.504.
  EXPECT_NEAR(k45.BetLieLuj, 36.396, 5e-4);
  EXPECT_EQ(k45.FileId, 1);
  const TBetoniRec c30 = l1.BetoniObjAt(1)->BetoniRec;
  EXPECT_EQ(c30.BetLieLuj, 30);
  EXPECT_NEAR(c30.BetKuuLuj, 37.504, 5e-4);
  EXPECT_EQ(c30.FileId, 2);

  // Revision 2.00: 65-byte items with file id and code flags.
  TBinWriter r2;
  r2.WriteI32(140000);
  r2.WriteI32(1);
  // An item is 21 bytes of name, 8 of file id, 8 of code flags, 4 for BetIndex and Flags, and 24
  // for three doubles: 65. It still holds one strength, so the cylinder value is derived from the
  // cube value here too.
  r2.WriteShortString("K25", 20);
  r2.WriteF64(44000.5);
  r2.WriteI32(0);
  r2.WriteI32(2);
  r2.WriteU16(1);
  r2.WriteU16(1);
  r2.WriteF64(25);
  r2.WriteF64(2.5);
  r2.WriteF64(7);
  r2.WriteI32(8 + 65);
  WriteFileBytes(dir.File("b2.bin"), HeaderBytes(BetoniOldFileRevisions[1]) + r2.Data());
  TPileConcreteLista l2(dir.File("b2.bin"), "", true);
  ASSERT_EQ(l2.BlockReadFile(), 0);
  EXPECT_EQ(l2.RevisioId(), 2);
  const TBetoniRec k25 = l2.BetoniObjAt(0)->BetoniRec;
  EXPECT_EQ(k25.FileId, 44000.5);
  EXPECT_EQ(k25.NormiFlags[2], 2);
  EXPECT_EQ(k25.Flags, 1);
  EXPECT_EQ(k25.BetVetLuj, 2.5);
  EXPECT_EQ(k25.Dummy2, 7);
  EXPECT_NEAR(k25.BetLieLuj, 25 / 1.172 - 2, 1e-12);

  // Saving writes revision 3.00.
  l1.BlockWriteFile();
  EXPECT_EQ(ReadFileBytes(dir.File("b1.bin")).size(), 41u + 8 + 2 * 73 + 4);
  TPileConcreteLista again(dir.File("b1.bin"), "", true);
  EXPECT_EQ(again.BlockReadFile(), 0);
  // 0 stands for the current layout, while 1 and 2 above name the old ones. The derived strength
  // is now stored in full, so the record equals k45 exactly.
  EXPECT_EQ(again.RevisioId(), 0);
  EXPECT_EQ(again.BetoniObjAt(0)->BetoniRec, k45);
}

TEST(FrBetoni, DefaultsAndAcceptedCustomValues) {
  TempDir dir;
  TMessageRecorder rec;
  TPileConcreteLista standard(dir.File("BETONI.BIN"), "", false);
  // No file exists yet, so the read shows a message and fills in the default items.
  standard.BlockReadFile();
  ASSERT_EQ(standard.ListCount(), 2);
  EXPECT_EQ(standard.Lista().Strings(0), "K25");
  EXPECT_EQ(standard.BetoniObjAt(1)->BetoniRec.BetLieLuj, 25);
  EXPECT_GT(standard.BetoniObjAt(1)->GetFileId(), 0);
  EXPECT_EQ(standard.GetAcceptedCustomValues().Count(), 2);

  TPileConcreteLista user(dir.File("BETONI.BIN"), "", true);
  user.BlockReadFile();
  ASSERT_EQ(user.ListCount(), 1);
  EXPECT_EQ(user.Lista().Strings(0), "Custom");
  EXPECT_EQ(user.BetoniObjAt(0)->GetFileId(), -1);
  EXPECT_EQ(user.GetAcceptedCustomValues().Count(), 0);
  EXPECT_EQ(rec.Messages.size(), 1u);  // the standard copy's only

  // Only a file id above 0 is accepted: none, zero and no number are not.
  for (double id : {std::nan(""), 0.0, 45000.5})
    user.Lista().Add("C", std::make_unique<TBetoniMaterClass>(Concrete("C", 1, 30, 25, id)));
  // "Custom" is at 0 and the three added items at 1 to 3, so the accepted one is object 3. The
  // result refers to the same object and holds no copy. A NaN id drops out because it does not
  // compare as above 0.
  TItemList& accepted = user.GetAcceptedCustomValues();
  ASSERT_EQ(accepted.Count(), 1);
  EXPECT_EQ(accepted.Objects(0), user.Lista().Objects(3));
}

TEST(FrBetoni, FilteredViewDoesNotOwnTheItems) {
  auto standard = std::make_unique<TPileConcreteLista>("", "", false);
  standard->AddDefaultItems(standard->Lista());
  TPileConcreteLista view("", "", false);
  view.SetDeleteObject(false);
  view.AddDefaultItems(view.Lista());  // a view that read its own file first
  // Filtering replaces what the view held: 2 items remain, not 4. They are the standard list's own
  // objects, so the standard list must live as long as the view uses them.
  standard->SuodataLista(MakeNormi(161, 161, 2), view.Lista(), true);
  ASSERT_EQ(view.ListCount(), 2);
  EXPECT_EQ(view.Lista().Objects(1), standard->Lista().Objects(1));
  EXPECT_FALSE(view.Lista().OwnsObject(0));
  view.ClearList();  // frees nothing of the standard list
  EXPECT_EQ(standard->BetoniObjAt(1)->BetoniRec.BetLujTxt, "K30");
}

TEST(FrBetoni, FindingAConcrete) {
  TItemList list;
  list.Add("K25", std::make_unique<TBetoniMaterClass>(Concrete("K25", 1, 25, 20, 45000.5)));
  list.Add("K30", std::make_unique<TBetoniMaterClass>(Concrete("K30", 1, 30, 25, 45001.5)));
  // The search counts positions from 1 and gives -1 for an empty list; the combo functions further
  // down count from 0.
  int32_t pos = 0;
  // No item has BetIndex 2: the nearest in cylinder strength.
  EXPECT_EQ(EtsiBetoniRec(Concrete("C35/45", 2, 45, 35, -1), list, &pos).BetLujTxt, "K30");
  // Cylinder strength 35 is 10 away from K30 and 15 away from K25.
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(EtsiBetoniRec(Concrete("x", 1, 25.004, 19.996, -1), list, &pos).BetLujTxt, "K25");
  EXPECT_EQ(pos, 1);
  // The file id goes before the strengths: a cube strength of 0 alone would be nearer to K25.
  EXPECT_EQ(EtsiBetoniRec(Concrete("x", 1, 0, 0, 45001.5), list, &pos).BetLujTxt, "K30");
  EXPECT_EQ(pos, 2);
  // Equally near: the first.
  EXPECT_EQ(EtsiBetoniRec(Concrete("x", 1, 27.5, 0, -1), list, &pos).BetLujTxt, "K25");
  TItemList empty;
  // With nothing to choose from, the record asked for comes back.
  EXPECT_EQ(EtsiBetoniRec(Concrete("x", 1, 27.5, 0, -1), empty, &pos).BetLujTxt, "x");
  EXPECT_EQ(pos, -1);

  EXPECT_EQ(SetBetoniComboIndex(list, Concrete(" k30", 1, 30, 25, -1)), 1);
  // Name and cube strength agree, but cylinder 26 against 25 rules the item out, and 0 is the
  // fallback.
  EXPECT_EQ(SetBetoniComboIndex(list, Concrete("K30", 1, 30, 26, -1)), 0);
  TBetoniRec rec = Concrete("K25", 1, 25, 20, 45000.5);
  // The result is 1 when `rec` was replaced, and 0 when it already equals the chosen item or the
  // index is -1, which leaves it untouched.
  EXPECT_EQ(GetBetoniComboRec(list, 0, rec), 0);
  EXPECT_EQ(GetBetoniComboRec(list, 1, rec), 1);
  EXPECT_EQ(rec.BetLujTxt, "K30");
  EXPECT_EQ(GetBetoniComboRec(list, -1, rec), 0);
  EXPECT_EQ(rec.BetLujTxt, "K30");
}

TEST(FrBetoni, DamagedCopiesNeverCrash) {
  TempDir dir;
  TPileConcreteLista out(dir.File("b.bin"), "", false);
  out.AddDefaultItems(out.Lista());
  out.Lista().Add("C35/45",
                  std::make_unique<TBetoniMaterClass>(Concrete("C35/45", 1, 45, 35, 45000.5)));
  out.BlockWriteFile();
  test::DamagedCopiesNeverCrash(ReadFileBytes(dir.File("b.bin")), dir.File("b.bin"), [&] {
    TPileConcreteLista in(dir.File("b.bin"), "", false);
    const int32_t flags = in.BlockReadFile();
    // A failed read must leave exactly the two default items, with nothing left over from the
    // file; a read without flags must give all three stored items. The extra C35/45 makes the two
    // outcomes differ in count.
    if (flags != 0) return in.ListCount() == 2 && in.Lista().Strings(1) == "K30";
    return in.ListCount() == 3;
  });
}

}  // namespace
}  // namespace korvalinjari
