/*
 * Checks the list of reinforcement sizes and its file: stored bytes, the older layout, default
 * items and the comparing and finding of items. THarTerKokoLista holds the items, each under a
 * list text, and BlockWriteFile stores that text as the record's name. BlockReadFile returns 0 or
 * error flags and falls back to default items when the file cannot be opened. Comparison and
 * search take plain records, and what counts as equal depends on the TyypInd of the record.
 */
#include "FrHarTer.h"

#include <gtest/gtest.h>

#include "BinFixtures.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

using namespace test;

THarTerRec Bar(const std::string& name, double fii, double ala, double paino, double fileId) {
  THarTerRec r;
  r.TerKokoTxt = name;
  r.FileId = fileId;
  r.TyypInd = HarTerSingleBar;
  r.TerFii = fii;
  r.TerAla = ala;
  r.TerPaino = paino;
  r.TerJako = 1000;
  return r;
}

TEST(FrHarTer, WriteStoresListTextsAndReadsBack) {
  TempDir dir;
  THarTerKokoLista out(dir.File("IRTOTANK.BIN"), "Tankokoot", false);
  out.SetRevPvm(150700);
  out.Lista().Add("Ø12", std::make_unique<THarTerKokoClass>(Bar("Ø12", 12, 113.1, 0.888, 45000.5)));
  // A copied item keeps its record name until written; the list text is what is stored.
  out.Lista().Add("Ø12(C)",
                  std::make_unique<THarTerKokoClass>(Bar("Ø12", 12, 113.1, 0.888, 45002.5)));
  out.BlockWriteFile();
  // The index counts from 0, so 1 is the second of the two items.
  EXPECT_EQ(out.AktMater(), 1);  // the last item is the active one after writing
  const std::string bytes = ReadFileBytes(dir.File("IRTOTANK.BIN"));
  // A record is 21 bytes of name, 8 of file id, 8 of code flags, 4 for TyypInd and Flags, and 48
  // for six doubles: 89.
  ASSERT_EQ(bytes.size(), 41u + 8 + 2 * 89 + 4);
  EXPECT_EQ(bytes.substr(0, 41), HeaderBytes("Teräskokovalintatiedosto    Rev 2.00    "));
  EXPECT_EQ(bytes.substr(bytes.size() - 4), I32(8 + 2 * 89));
  // The second record field by field, under its list text.
  TBinWriter stored;
  // The literal is split after \xD8 because the digits 1 and 2 would otherwise be taken into the
  // hex escape. Length byte, 6 characters and 14 zeros make the 21 bytes of a name.
  stored.WriteBytes(std::string("\x06\xD8"
                                "12(C)") +
                    std::string(14, '\0'));
  stored.WriteF64(45002.5);
  stored.WriteI32(0);
  stored.WriteI32(0);
  stored.WriteU16(1);
  stored.WriteU16(0);
  for (double v : {12.0, 113.1, 0.888, 1000.0, 0.0, 0.0})
    stored.WriteF64(v);
  EXPECT_EQ(bytes.substr(41 + 8 + 89, 89), stored.Data());

  THarTerKokoLista in(dir.File("IRTOTANK.BIN"), "", false);
  EXPECT_EQ(in.BlockReadFile(), 0);
  EXPECT_EQ(in.RevPvm(), 150700);
  ASSERT_EQ(in.ListCount(), 2);
  EXPECT_EQ(in.Lista().Strings(1), "Ø12(C)");
  // The name read back is the list text, so it differs from the record name of the item that was
  // written.
  THarTerRec expected = Bar("Ø12(C)", 12, 113.1, 0.888, 45002.5);
  EXPECT_EQ(in.HarTerObjAt(1)->HarjaTerRec, expected);
}

TEST(FrHarTer, OldRevisionIsReadAndWrittenBackNew) {
  TempDir dir;
  TBinWriter b;
  b.WriteI32(140000);
  b.WriteI32(2);
  for (double fii : {8.0, 16.0}) {
    // An old item is 21 + 2 + 2 + 4 + 6 * 8 = 77 bytes, with neither file id nor code flags.
    b.WriteShortString("Ø" + std::to_string(static_cast<int>(fii)), 20);
    b.WriteU16(1);
    b.WriteU16(4);
    b.WriteZeros(4);
    b.WriteF64(fii);
    b.WriteF64(fii * fii * 0.785);
    b.WriteF64(0.5);
    b.WriteF64(1000);
    b.WriteF64(1);
    b.WriteF64(2);
  }
  b.WriteI32(8 + 2 * 77);
  WriteFileBytes(dir.File("old.bin"), HeaderBytes(HarTerOldFileRevision) + b.Data());
  THarTerKokoLista list(dir.File("old.bin"), "", true);
  ASSERT_EQ(list.BlockReadFile(), 0);
  EXPECT_EQ(list.RevisioId(), 1);
  ASSERT_EQ(list.ListCount(), 2);
  const THarTerRec r = list.HarTerObjAt(1)->HarjaTerRec;
  EXPECT_EQ(r.TerKokoTxt, "Ø16");
  // The item number, counted from 1, stands in for the file id that the old layout does not store.
  EXPECT_EQ(r.FileId, 2);
  EXPECT_EQ(r.Flags, 4);
  EXPECT_EQ(r.TerFii, 16);
  EXPECT_EQ(r.Dummy2, 2);
  EXPECT_EQ(r.NormiFlags[1], 0);

  list.BlockWriteFile();
  THarTerKokoLista again(dir.File("old.bin"), "", true);
  EXPECT_EQ(again.BlockReadFile(), 0);
  EXPECT_EQ(again.RevisioId(), 0);
  EXPECT_EQ(again.HarTerObjAt(1)->HarjaTerRec, r);
}

TEST(FrHarTer, DefaultsOfMissingFiles) {
  TempDir dir;
  TMessageRecorder rec;
  THarTerKokoLista standard(dir.File("IRTOTANK.BIN"), "", false);
  EXPECT_EQ(standard.BlockReadFile(), BinErrNotOpened);
  EXPECT_EQ(standard.ListaIndex(), 1);
  ASSERT_EQ(standard.ListCount(), 2);
  EXPECT_EQ(standard.Lista().Strings(0), "Ø8       50.3");
  EXPECT_EQ(standard.Lista().Strings(1), "Ø10      78.5");
  EXPECT_EQ(standard.HarTerObjAt(1)->HarjaTerRec.TerPaino, 0.592);
  EXPECT_EQ(standard.HarTerObjAt(1)->HarjaTerRec.TerJako, 1000);

  THarTerKokoLista user(dir.File("IRTOTANK.BIN"), "", true);
  user.SetListaIndex(2);
  user.BlockReadFile();
  EXPECT_EQ(user.ListaIndex(), 2);
  ASSERT_EQ(user.ListCount(), 1);
  EXPECT_EQ(user.HarTerObjAt(0)->HarjaTerRec.FileId, -1);
  EXPECT_EQ(user.GetAcceptedCustomValues().Count(), 0);
  // The one message comes from the standard list; the user's list takes its single item without a
  // word.
  EXPECT_EQ(rec.Messages.size(), 1u);

  // The stored name byte of "Ø" is 0xD8 of Windows-1252.
  standard.BlockWriteFile();
  // The first record starts at 41 + 8 = 49. Its length byte 0x0D is 13: "Ø8", seven spaces and
  // "50.3".
  EXPECT_EQ(ReadFileBytes(dir.File("IRTOTANK.BIN")).substr(49, 3), std::string("\x0D\xD8"
                                                                               "8",
                                                                               3));
}

TEST(FrHarTer, SameSizeAndLookups) {
  // The areas 113.1 and 113.104 are close enough to count as equal, and neither the names nor the
  // file ids matter.
  THarTerRec a = Bar("a", 12, 113.1, 0.888, -1);
  THarTerRec b = Bar("b", 12, 113.104, 0.9, 5);
  EXPECT_TRUE(SameHarTerRec(a, b));  // single bars: the mass does not count
  a.TyypInd = b.TyypInd = HarTerStrip;
  // For a strip the mass counts as well: 0.888 against 0.9 is too far apart, while the 0.88804 set
  // below is near enough.
  EXPECT_FALSE(SameHarTerRec(a, b));
  b.TerPaino = 0.88804;
  EXPECT_TRUE(SameHarTerRec(a, b));

  TItemList list;
  list.Add("Ø8       50.3",
           std::make_unique<THarTerKokoClass>(Bar("Ø8       50.3", 8, 50.3, 0.379, 45000.5)));
  list.Add("Ø10      78.5",
           std::make_unique<THarTerKokoClass>(Bar("Ø10      78.5", 10, 78.5, 0.592, 45001.5)));
  int32_t pos = 0;
  // No item has size 12, so the nearest one, Ø10, is returned. Positions count from 1 here.
  EXPECT_EQ(EtsiHarTerRec(Bar("x", 12, 113.1, 0.888, -1), list, &pos).TerKokoTxt, "Ø10      78.5");
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(EtsiHarTerRec(Bar("x", 8, 50.3, 0, -1), list, &pos).TerFii, 8);
  EXPECT_EQ(pos, 1);
  // The file id decides first: with size and area 0 the nearest item would be Ø8.
  EXPECT_EQ(EtsiHarTerRec(Bar("x", 0, 0, 0, 45001.5), list, &pos).TerFii, 10);

  // By name and values first, then by values alone.
  list.Add("toinen Ø8",
           std::make_unique<THarTerKokoClass>(Bar("toinen Ø8", 8, 50.3, 0.379, 45003.5)));
  // Index 2 and not 0 shows that the name takes part, compared without regard to case, also for
  // "Ø".
  EXPECT_EQ(SetHarTerComboIndex(list, Bar("TOINEN ø8", 8, 50.3, 0.379, -1)), 2);
  EXPECT_EQ(SetHarTerComboIndex(list, Bar("muu", 8, 50.3, 0.379, -1)), 0);
  EXPECT_EQ(SetHarTerComboIndex(list, Bar("muu", 10, 78.5, 0, -1)), 1);
  // Nothing matches, and the answer is 0, the same as for a match on the first item, so a caller
  // cannot tell the two apart.
  EXPECT_EQ(SetHarTerComboIndex(list, Bar("muu", 99, 1, 0, -1)), 0);
  // The last argument says whether the name must agree too. The mass 0 does no harm, as these are
  // single bars.
  EXPECT_FALSE(SameHarTerItem(1, list, Bar("muu", 10, 78.5, 0, -1), true));
  EXPECT_TRUE(SameHarTerItem(1, list, Bar("muu", 10, 78.5, 0, -1), false));
}

TEST(FrHarTer, DamagedCopiesNeverCrash) {
  TempDir dir;
  THarTerKokoLista out(dir.File("t.bin"), "", false);
  out.AddDefaultItems(out.Lista());
  out.BlockWriteFile();
  test::DamagedCopiesNeverCrash(ReadFileBytes(dir.File("t.bin")), dir.File("t.bin"), [&] {
    THarTerKokoLista in(dir.File("t.bin"), "", false);
    const int32_t flags = in.BlockReadFile();
    // The valid file holds the default items, so a count of 2 is right whether the read succeeded
    // or fell back. The second item is looked up only when no flag was reported.
    return in.ListCount() == 2 && (flags != 0 || in.HarTerObjAt(1) != nullptr);
  });
}

}  // namespace
}  // namespace korvalinjari
