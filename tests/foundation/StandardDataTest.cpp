// The standard database files that the build writes into the program folder: each reads back
// with the program's own readers, holds the expected products, grades and counts, and serves
// the lookups a new design makes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "Betoni.h"
#include "BinFixtures.h"
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "PileDat.h"
#include "SheetPileDat.h"
#include "UserLista.h"

namespace korvalinjari {
namespace {

// The slash is added here because the tests append bare file names.
const std::string Folder = std::string(KORV_PROGRAM_DIR) + "/";

// Every read here must succeed without a message.
template <typename TList>
void ReadClean(TList& list) {
  // The recorder is set up before the read so that it catches what the read reports; a list can
  // return 0 and still fail here by posting a message.
  test::TMessageRecorder messages;
  // ASSERT_EQ returns from the function it stands in, which therefore has to return void. It ends
  // this helper only, and the calling test goes on.
  ASSERT_EQ(list.BlockReadFile(), 0) << list.FileName();
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_FALSE(list.IsOldRevisionFile());
}

// The names keep the order of the items, so comparing them with a literal list checks the order in
// the file as well as the content.
std::vector<std::string> Names(const TItemList& items) {
  std::vector<std::string> n;
  for (int i = 0; i < items.Count(); ++i)
    n.push_back(items.Strings(i));
  return n;
}

TTerasRec Steel(const TTerasLista& list, const std::string& name) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.Lista().Strings(i) == name) return list.TerasObj(i)->Lujuus();
  // A function that returns a value cannot use ASSERT, so a missing grade is recorded as a failure
  // and an empty record is returned; the caller's own comparisons then run against that.
  ADD_FAILURE() << "no grade " << name;
  return {};
}

TEST(StandardData, SteelGrades) {
  TTerasLista piles(Folder + "PileStrength.Bin", "", false);
  ReadClean(piles);
  EXPECT_EQ(Names(piles.Lista()),
            (std::vector<std::string>{"S355J2H", "S420MH", "S440J2H", "S460MH", "S550J2H"}));
  const TTerasRec s355 = Steel(piles, "S355J2H");
  EXPECT_EQ(s355.AMRaja, 355);
  EXPECT_EQ(s355.MLujuus, 470);
  EXPECT_EQ(s355.KimmoKer, 210000);
  // The step lies just above 16 mm: a 16 mm wall still has the full 355, a 20 mm wall the reduced
  // 345.
  EXPECT_EQ(YieldStrengthForThickness(s355, false, 16), 355);
  EXPECT_EQ(YieldStrengthForThickness(s355, false, 20), 345);
  EXPECT_EQ(YieldStrengthForThickness(Steel(piles, "S460MH"), false, 25), 440);
  EXPECT_EQ(YieldStrengthForThickness(Steel(piles, "S420MH"), false, 25), 400);
  const TTerasRec s440 = Steel(piles, "S440J2H");
  EXPECT_EQ(s440.AMRaja, 440);
  // The reduced yield is stored in the record itself, in PaksutAMRajaArvot, with its thickness in
  // PaksutAMRajaPaksuudet.
  EXPECT_EQ(s440.PaksutAMRajaArvot[1], 420);
  EXPECT_EQ(Steel(piles, "S550J2H").AMRaja, 550);
  EXPECT_EQ(piles.GetAcceptedCustomValues().Count(), 5);  // every shipped grade has its id

  TTerasLista sheets(Folder + "SheetPileStrength.Bin", "", false);
  ReadClean(sheets);
  EXPECT_EQ(Names(sheets.Lista()), (std::vector<std::string>{"S240GP", "S270GP", "S320GP", "S355GP",
                                                             "S390GP", "S430GP", "S460AP"}));
  EXPECT_EQ(Steel(sheets, "S355GP").MLujuus, 480);
  EXPECT_EQ(Steel(sheets, "S430GP").MLujuus, 510);
  // No thickness step: the yield holds for any wall.
  EXPECT_EQ(YieldStrengthForThickness(Steel(sheets, "S390GP"), false, 30), 390);

  TTerasLista bars(Folder + "TANKOLUJ.BIN", "", false);
  ReadClean(bars);
  EXPECT_EQ(Names(bars.Lista()), (std::vector<std::string>{"A500HW", "B500B", "B500C"}));
  for (const char* name : {"A500HW", "B500B", "B500C"}) {
    EXPECT_EQ(Steel(bars, name).KimmoKer, 200000);
    EXPECT_EQ(Steel(bars, name).AMRaja, 500);
  }
  // The divisor is the yield checked in the loop above, so the ratios 1.08 and 1.15 mean strengths
  // of 540 and 575. The tolerance only absorbs the rounding of the division.
  EXPECT_NEAR(Steel(bars, "B500B").MLujuus / 500, 1.08, 1e-9);
  EXPECT_NEAR(Steel(bars, "B500C").MLujuus / 500, 1.15, 1e-9);
  EXPECT_EQ(Steel(bars, "B500C").Agt[1], 7.5);
}

TEST(StandardData, SteelGradesHoldTheValuesOfTheirStandards) {
  // EN 10219-1 (Tables A.3 and B.3): ReH for walls up to 16 mm and from 16 to 40 mm, the least
  // Rm; EN 10248-1 (Table 4): ReH and Rm of the sheet-pile steels, one value for every wall.
  struct TCase {
    const char* File;
    const char* Name;
    double ReH, ReHThick, Rm;
  } cases[] = {
      {"PileStrength.Bin", "S355J2H", 355, 345, 470},
      {"PileStrength.Bin", "S420MH", 420, 400, 500},
      {"PileStrength.Bin", "S460MH", 460, 440, 530},
      {"PileStrength.Bin", "S440J2H", 440, 420, 500},
      {"PileStrength.Bin", "S550J2H", 550, 550, 605},
      {"SheetPileStrength.Bin", "S240GP", 240, 240, 340},
      {"SheetPileStrength.Bin", "S270GP", 270, 270, 410},
      {"SheetPileStrength.Bin", "S320GP", 320, 320, 440},
      {"SheetPileStrength.Bin", "S355GP", 355, 355, 480},
      {"SheetPileStrength.Bin", "S390GP", 390, 390, 490},
      {"SheetPileStrength.Bin", "S430GP", 430, 430, 510},
  };
  // Every row reads its file afresh, so the rows do not depend on each other. Where ReH and
  // ReHThick are equal, as for S550J2H, the row shows that the grade has no step. S460AP is
  // shipped too but has no row here.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTerasLista list(Folder + c.File, "", false);
    ReadClean(list);
    const TTerasRec r = Steel(list, c.Name);
    EXPECT_EQ(r.AMRaja, c.ReH);
    EXPECT_EQ(r.MLujuus, c.Rm);
    EXPECT_EQ(r.KimmoKer, 210000);
    EXPECT_EQ(YieldStrengthForThickness(r, false, 16), c.ReH);
    // 16.5 is just past the step and 40 is the end of the range. For S355J2H the four calls give
    // 355, 345, 345 and, with the flag true, 355 again, because the flag turns the reduction off.
    EXPECT_EQ(YieldStrengthForThickness(r, false, 16.5), c.ReHThick);
    EXPECT_EQ(YieldStrengthForThickness(r, false, 40), c.ReHThick);
    EXPECT_EQ(YieldStrengthForThickness(r, true, 40), c.ReH);
  }
}

TEST(StandardData, TheDefaultsOfANewDesignAreFound) {
  // A new design looks its steels up by values: the pile steel "S355 (355/510)" finds the
  // nearest tube steel, the bar steel A500HW (500/550, E 200000) itself.
  TTerasLista piles(Folder + "PileStrength.Bin", "", false);
  ReadClean(piles);
  TTerasRec pileDefault = PileDefaultSteelS355J2H();
  // Neither this name nor the strength 510 occurs in the file, where S355J2H has 470, so the
  // finder cannot succeed by equality and has to take the nearest grade.
  pileDefault.TerLujTxt = "S355 (355/510)";
  pileDefault.MLujuus = 510;
  int32_t index = 0;
  TTerasRec found;
  FindMatchingTerasRecIndex(0, pileDefault, index, piles.Lista(), found);
  // The index counts from 1: S355J2H is item 0 of the list.
  EXPECT_EQ(index, 1);
  EXPECT_EQ(found.TerLujTxt, "S355J2H");

  TTerasLista bars(Folder + "TANKOLUJ.BIN", "", false);
  ReadClean(bars);
  TTerasRec bar = Steel(bars, "A500HW");
  // Without the file id the bar has to be found by its values. Yield 500 and modulus 200000 are
  // common to all three bar grades, so those two cannot tell A500HW from the others.
  bar.FileId = -1;
  bar.PaksutAMRajaArvot[1] = bar.PaksutAMRajaPaksuudet[1] = 0;
  FindMatchingTerasRecIndex(0, bar, index, bars.Lista(), found);
  EXPECT_EQ(index, 1);

  TPileConcreteLista concretes(Folder + "BETONI.BIN", "", false);
  ReadClean(concretes);
  TBetoniRec c35;
  c35.BetLujTxt = "C35/45";
  c35.FileId = -1;
  c35.BetIndex = 2;
  c35.BetKuuLuj = 45;
  c35.BetLieLuj = 35;
  int32_t position = 0;
  EXPECT_EQ(EtsiBetoniRec(c35, concretes.Lista(), &position).BetLujTxt, "C35/45");
  // This position also counts from 1: C35/45 is the fourth class, item 3 of the list.
  EXPECT_EQ(position, 4);

  THarTerKokoLista sizes(Folder + "IRTOTANK.BIN", "", false);
  ReadClean(sizes);
  THarTerRec d20;
  d20.FileId = -1;
  d20.TyypInd = 1;
  d20.TerFii = 20;
  // The rounded area differs from the stored one, which is close to 314.16, so the size has to be
  // found without an equal area.
  d20.TerAla = 314;
  EXPECT_EQ(EtsiHarTerRec(d20, sizes.Lista(), &position).TerFii, 20);
}

TEST(StandardData, ConcretesOfTable31) {
  TPileConcreteLista list(Folder + "BETONI.BIN", "", false);
  ReadClean(list);
  EXPECT_EQ(Names(list.Lista()), (std::vector<std::string>{"C20/25", "C25/30", "C30/37", "C35/45",
                                                           "C40/50", "C45/55", "C50/60"}));
  for (int i = 0; i < list.ListCount(); ++i) {
    const TBetoniRec& r = list.BetoniObjAt(i)->BetoniRec;
    int fck = 0, cube = 0;
    // The name is the source of the expected strengths: "C35/45" gives 35 for BetLieLuj and 45 for
    // BetKuuLuj. A result of 2 means that both numbers were read; otherwise the zeros would be
    // compared.
    ASSERT_EQ(std::sscanf(r.BetLujTxt.c_str(), "C%d/%d", &fck, &cube), 2);
    EXPECT_EQ(r.BetLieLuj, fck);
    EXPECT_EQ(r.BetKuuLuj, cube);
    EXPECT_EQ(r.BetIndex, 2);
    EXPECT_GT(r.FileId, 0);
  }
}

TEST(StandardData, ConcreteDesignValuesOfTable31) {
  // EN 1992-1-1, Table 3.1, as the table rounds them: fcm, fctm and fctk,0.05 in MPa, Ecm in GPa,
  // the strains in per mille. Every class up to C50/60 has εcu1 = εcu2 = 3.5, εc2 = 2.0, n = 2.
  struct TCase {
    const char* Name;
    double Fck, Fcm, Fctm, Fctk, EcmGPa, Ec1;
  } table[] = {
      {"C20/25", 20, 28, 2.2, 1.5, 30, 2.0},  {"C25/30", 25, 33, 2.6, 1.8, 31, 2.1},
      {"C30/37", 30, 38, 2.9, 2.0, 33, 2.2},  {"C35/45", 35, 43, 3.2, 2.2, 34, 2.25},
      {"C40/50", 40, 48, 3.5, 2.5, 35, 2.3},  {"C45/55", 45, 53, 3.8, 2.7, 36, 2.4},
      {"C50/60", 50, 58, 4.1, 2.9, 37, 2.45},
  };
  TPileConcreteLista list(Folder + "BETONI.BIN", "", false);
  ReadClean(list);
  // The loop below uses the item number as the row number of the table, so a longer list would
  // read past its seven rows. The name check inside the loop makes sure that row and item are the
  // same class.
  ASSERT_EQ(list.ListCount(), 7);
  const TNormi en = MakeNormi(161, 161, NormiStatusEN);
  // Dividing a whole number by 10 gives the same double as the decimal literal, so exact
  // comparison works: 2.21 becomes 22 / 10, which equals 2.2.
  auto tenths = [](double v) { return std::round(v * 10) / 10; };
  for (int i = 0; i < list.ListCount(); ++i) {
    const TCase& c = table[i];
    SCOPED_TRACE(c.Name);
    const TBetoniRec& r = list.BetoniObjAt(i)->BetoniRec;
    ASSERT_EQ(r.BetLujTxt, c.Name);
    TBetoniLujuusRec v;
    SetBetoniLujuusRec(en, r, 1, 1.5, 28, 1, v);
    EXPECT_EQ(v.Fck, c.Fck);
    EXPECT_EQ(v.Fcm, c.Fcm);
    EXPECT_EQ(tenths(v.Fctm), c.Fctm);
    EXPECT_EQ(tenths(v.Fctk), c.Fctk);
    // Ecm comes in MPa and the table has whole GPa, hence the division before rounding.
    EXPECT_EQ(std::round(v.Ecm / 1000), c.EcmGPa);
    // The units differ between the strains: KutC1 is a plain ratio and needs the factor 1000,
    // while KutCu1, KutC2 and KutCu2 below are already in per mille.
    EXPECT_NEAR(v.KutC1 * 1000, c.Ec1, 0.05);
    EXPECT_NEAR(v.KutCu1, 3.5, 0.01);
    EXPECT_NEAR(v.KutC2, 2.0, 0.01);
    EXPECT_NEAR(v.KutCu2, 3.5, 0.01);
    EXPECT_NEAR(v.n, 2.0, 0.01);
  }
}

TEST(StandardData, BarSizes) {
  THarTerKokoLista list(Folder + "IRTOTANK.BIN", "", false);
  ReadClean(list);
  ASSERT_EQ(list.ListCount(), 10);
  // Diameter and area are padded to 13 characters in total, so the areas line up on the right in a
  // list with a fixed-width font. A change of the padding breaks these texts.
  EXPECT_EQ(list.Lista().Strings(0), "Ø8       50.3");
  EXPECT_EQ(list.Lista().Strings(1), "Ø10      78.5");
  EXPECT_EQ(list.Lista().Strings(9), "Ø40    1256.6");
  const double diameters[] = {8, 10, 12, 14, 16, 20, 25, 28, 32, 40};
  for (int i = 0; i < 10; ++i) {
    const THarTerRec& r = list.HarTerObjAt(i)->HarjaTerRec;
    const double d = diameters[i];
    EXPECT_EQ(r.TerFii, d);
    // The tolerances allow for an area stored with one decimal and a mass with three. With 7.85e-3
    // kg per metre for each mm², Ø20 has 314.16 mm² and 2.466 kg/m.
    EXPECT_NEAR(r.TerAla, std::numbers::pi * d * d / 4, 0.05);
    EXPECT_NEAR(r.TerPaino, std::numbers::pi * d * d / 4 * 7.85e-3, 0.0005);
    EXPECT_EQ(r.TyypInd, 1);
    EXPECT_EQ(r.TerJako, 1000);
  }
  // Hand values of the mass per metre: Ø8 0.395 and Ø20 2.466 kg/m.
  EXPECT_EQ(list.HarTerObjAt(0)->HarjaTerRec.TerPaino, 0.395);
  EXPECT_EQ(list.HarTerObjAt(5)->HarjaTerRec.TerPaino, 2.466);
}

// Reads one pile series and checks each product against two sources: the section values calculated
// from its diameter and wall, and the steel grades of PileStrength.Bin. The steels are read first
// because the products are compared with them as whole records.
void CheckPileSeries(int32_t type, const std::string& file, const std::string& first,
                     const std::string& last) {
  SCOPED_TRACE(file);
  TTerasLista steels(Folder + "PileStrength.Bin", "", false);
  ReadClean(steels);
  TPileList list(type, Folder + file, "", false);
  ReadClean(list);
  ASSERT_EQ(list.ListCount(), 40);
  EXPECT_EQ(list.Lista().Strings(0), first);
  EXPECT_EQ(list.Lista().Strings(39), last);
  std::set<std::string> names;
  for (int i = 0; i < list.ListCount(); ++i) {
    TPileClass* pile = list.PileObjAt(i);
    const TPileRec& p = pile->PileRec();
    SCOPED_TRACE(p.PileName);
    // The second member of the insert result is false for a name already in the set, so a repeated
    // product name fails here.
    EXPECT_TRUE(names.insert(p.PileName).second);
    EXPECT_EQ(list.GetListaIndex(p.FileId), i + 1);  // ids are unique
    EXPECT_EQ(p.PileType, type);
    EXPECT_EQ(p.Flags, PileFlagStandard | PileFlagInRange);
    // The number in a name is not always the diameter: VYs400 also has to reach 406 here, and the
    // VYs800 products are found under 813.
    EXPECT_GE(p.Diameter, 406.0);
    EXPECT_LE(p.Diameter, 1220.0);
    EXPECT_GE(p.Wall, 8.0);
    EXPECT_LE(p.Wall, 25.0);
    const TTubeSectionValues v = CalcTubeSectionValues(p.Diameter, p.Wall);
    EXPECT_NEAR(p.Area, v.Area, 0.5);
    EXPECT_NEAR(p.Weight, v.Weight, 0.05);
    EXPECT_NEAR(p.Wel, v.Wel, 0.05);
    EXPECT_NEAR(p.EI, v.EI, 0.5);
    // The default grade and the allowed ones are the shipped pile steels, ids included.
    EXPECT_EQ(p.Strength, Steel(steels, "S355J2H"));
    ASSERT_GE(pile->StrengthCount(), 4);
    // Grades count from 1. Each one is looked up by its file id in the steel file and must equal
    // that record in full, so changing a grade in one file without the other fails here.
    for (int g = 1; g <= pile->StrengthCount(); ++g) {
      const TTerasRec s = pile->GetListStrength(g);
      EXPECT_EQ(s, steels.GetLujuusIdSuureet(s.FileId));
    }
    // The comparison works both ways: a 12.5 mm wall must have five grades, and a 25 mm wall must
    // not, though it still has at least four.
    EXPECT_EQ(pile->StrengthCount() == 5, p.Wall <= 16);
  }
}

TEST(StandardData, PileProducts) {
  CheckPileSeries(3, "VxlWPiles.Bin", "VXs406/12.5", "VXs1220/25");
  CheckPileSeries(4, "VylWPiles.Bin", "VYs400/8", "VYs1200/25");

  // The series' long-standing products with the values of the pile table.
  TPileList vx(3, Folder + "VxlWPiles.Bin", "", false);
  ReadClean(vx);
  TPileList vy(4, Folder + "VylWPiles.Bin", "", false);
  ReadClean(vy);
  for (TPileList* list : {&vx, &vy})
    for (const TPileRec& d : PileDefaultProducts(list->ListaIndex())) {
      SCOPED_TRACE(d.PileName);
      const int at = list->Lista().IndexOf(d.PileName);
      // The test has to stop here when the name is missing, because the position is used as an
      // index on the next line.
      ASSERT_GE(at, 0);
      const TPileRec& p = list->PileObjAt(at)->PileRec();
      EXPECT_EQ(p.Diameter, d.Diameter);
      EXPECT_EQ(p.Wall, d.Wall);
      EXPECT_EQ(p.Area, d.Area);
      EXPECT_NEAR(p.Weight, d.Weight, 0.11);
      EXPECT_NEAR(p.Wel, d.Wel, 0.1);
      EXPECT_NEAR(p.EI, d.EI, 1);
      EXPECT_EQ(p.Rdl, d.Rdl);
    }
  TItemList box;
  // The filter goes by the stored diameter, and the products keep their order by wall.
  FilterPilesByDiameter(vy.Lista(), box, 813.0);
  EXPECT_EQ(Names(box), (std::vector<std::string>{"VYs800/10", "VYs800/12.5", "VYs800/14.2",
                                                  "VYs800/16", "VYs800/20"}));
}

TEST(StandardData, SheetPileMakersShipEmpty) {
  // Maker numbers start at 1 and include SheetPileMakerCount. ReadClean makes sure that the file
  // exists and is valid, so the zero below means a file without profiles and not a failed read.
  for (int32_t maker = 1; maker <= SheetPileMakerCount; ++maker) {
    TSheetPileList list(maker, Folder + SheetPileMakerFileName(maker), "", false);
    ReadClean(list);
    EXPECT_EQ(list.ListCount(), 0);
  }
}

TEST(StandardData, UserGroups) {
  TUserLista groups(Folder + UserGroupFileName, "");
  ReadClean(groups);
  EXPECT_EQ(Names(groups.Ryhmat()),
            (std::vector<std::string>{"SuperUser", "Tavo", "Suunnittelijat"}));
  // A group's flag is the bit of its index: index 2 gives 1 << 2 = 4. GetAboutRyhma takes the
  // flag, not the index, and ends its text with both, as in (2/4) and (0/1).
  EXPECT_EQ(groups.GetRyhmaIndFlag(2), 4);
  EXPECT_EQ(groups.GetAboutRyhma(4), "Suunnittelijat  (2/4)");
  EXPECT_EQ(groups.GetAboutRyhma(1), "Tavo Zuzera SuperUser Group  (0/1)");
  EXPECT_TRUE(groups.GroupListEnabled());
  EXPECT_FALSE(groups.FactoryListEnabled());
  EXPECT_EQ(groups.ProfListOptions().FLastVxGroup, 1);
  EXPECT_EQ(groups.ProfileListCount(), 0);
}

}  // namespace
}  // namespace korvalinjari
