// Writes the seeds of the fuzz targets: small valid inputs made by the program's own writers
// and the test fixtures, one folder per target. Not a test of the suite; run it by hand when a
// reader's format changes, and commit what it writes:
//
//   build/test/tools/korv_make_fuzz_seeds            (into tests/fuzz/ of the source tree)
//   KORV_FUZZ_SEED_DIR=/elsewhere build/test/tools/korv_make_fuzz_seeds
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BinFixtures.h"
#include "DesignFileFixture.h"
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "IniFile.h"
#include "PileDat.h"
#include "SheetPileDat.h"
#include "TestSupport.h"
#include "UserLista.h"

namespace korvalinjari::test {
namespace {

std::string SeedFolder(const std::string& target) {
  const char* dir = std::getenv("KORV_FUZZ_SEED_DIR");
  const std::filesystem::path folder =
      std::filesystem::path(dir != nullptr ? dir : KORV_SOURCE_DIR "/tests/fuzz") / target;
  std::filesystem::create_directories(folder);
  return folder.string() + "/";
}

void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
  WriteFileBytes(SeedFolder(target) + name, bytes);
}

std::string StandardFile(const std::string& name) {
  const std::string bytes = ReadFileBytes(std::string(KORV_PROGRAM_DIR) + "/" + name);
  EXPECT_FALSE(bytes.empty()) << name;
  return bytes;
}

// An older revision's header over a body without items: date, count 0 and the closing count.
std::string OldRevisionWithoutItems(const std::string& revision) {
  return HeaderBytes(revision) + I32(150000) + I32(0) + I32(8);
}

template <class TList>
std::string Written(TList& list) {
  list.BlockWriteFile();
  return ReadFileBytes(list.FileName());
}

TEST(MakeFuzzSeeds, SteelGrades) {
  TempDir dir;
  Seed("steel_grades", "standard_pile_steels", StandardFile("PileStrength.Bin"));
  Seed("steel_grades", "standard_bar_steels", StandardFile("TANKOLUJ.BIN"));
  TTerasLista own(dir.File("s.bin"), "", false);
  TTerasRec grade = PileDefaultSteelS355J2H();
  grade.TerLujTxt = "Oma";
  TTerTempRedArray table = SteelTempRedTables[2];
  table[3][6] = 0.5;
  own.Lista().Add("Oma", std::make_unique<TTerasMaterClass>(1, grade, table));
  Seed("steel_grades", "own_table", Written(own));
  int id = 1;
  for (const char* rev : {"Rev 1.00", "Rev 1.01", "Rev 1.02", "Rev 2.00", "Rev 3.00", "Rev 3.10"})
    Seed("steel_grades", "old_revision_" + std::to_string(id++),
         OldRevisionWithoutItems(std::string("Teräsmateriaalitiedosto     ") + rev + "    "));
}

TEST(MakeFuzzSeeds, Piles) {
  TempDir dir;
  TPileList list(PileSeriesVY, dir.File("p.bin"), "VY", true);
  auto pile = TPileClass::CreateParam("VYs500/12.5", 45100.5, PileSeriesVY, 0,
                                      PileFlagStandard | PileFlagInRange, 508, 12.5, 19464,
                                      152.8, 2.3e6, 1.2e14, 0, PileDefaultSteelS355J2H());
  pile->AddStrength(PileDefaultSteelS355J2H());
  pile->AddStrength(PileDefaultSteelS440J2H());
  list.Lista().Add("VYs500/12.5", std::move(pile));
  list.Lista().Add("Ä-paalu", TPileClass::CreateParam("Ä-paalu", 45101.5, PileSeriesVY, 0, 0, 610,
                                                      10, 18850, 148, 2.8e6, 1.7e14, 0,
                                                      PileDefaultSteelS440J2H()));
  Seed("piles", "two_piles", Written(list));
  Seed("piles", "old_revision",
       OldRevisionWithoutItems("Paaluvalikoimatiedosto       Rev 1.00   "));
}

TEST(MakeFuzzSeeds, SheetPiles) {
  TempDir dir;
  Seed("sheet_piles", "standard_empty", StandardFile("ArcelorMittal.Bin"));
  TSheetPileList list(1, dir.File("e.bin"), "ArcelorMittal", false);
  auto profile = TSheetPileClass::CreateParam("AZ 26-700", 46001.5, 0, 0, 4, 2, 12.2, 11.2, 150.3,
                                              118, 37800, 2000, 15.9, 1.2, 1.24, 2.8);
  for (int n = 0; n < 4; ++n)
    profile->AddTlNode(TTallennusPiste{{n * 10.5, n % 2 * 20.25}, n % 6});
  list.Lista().Add("AZ 26-700", std::move(profile));
  list.Lista().Add("Flat", TSheetPileClass::CreateParam("Flat", 46002.5, 0, 0, 0, 2, 10, 9, 120,
                                                        95, 30000, 1500, 14, 1.1, 1.2, 2.5));
  Seed("sheet_piles", "two_profiles", Written(list));
}

TEST(MakeFuzzSeeds, Concretes) {
  Seed("concretes", "standard", StandardFile("BETONI.BIN"));
  Seed("concretes", "old_revision_1",
       OldRevisionWithoutItems("Betonimateriaalitiedosto     Rev 1.00   "));
  Seed("concretes", "old_revision_2",
       OldRevisionWithoutItems("Betonimateriaalitiedosto     Rev 2.00   "));
}

TEST(MakeFuzzSeeds, BarSizes) {
  TempDir dir;
  Seed("bar_sizes", "standard", StandardFile("IRTOTANK.BIN"));
  THarTerKokoLista list(dir.File("t.bin"), "", false);
  list.AddDefaultItems(list.Lista());
  Seed("bar_sizes", "defaults", Written(list));
  Seed("bar_sizes", "old_revision",
       OldRevisionWithoutItems("Teräskokovalintatiedosto    Rev 1.00    "));
}

TEST(MakeFuzzSeeds, ProfileCatalogue) {
  TempDir dir;
  Seed("profile_catalogue", "standard", StandardFile("Korvalinjari.PLF"));
  TUserLista list(dir.File("Korvalinjari.PLF"), "");
  ASSERT_EQ(list.BlockReadFile(), 1);  // no file: the super-user group alone
  list.SetFactoryListEnabled(true);
  list.Tehtaa().Add("Raahe", TValmistusPaikkaClass::CreateParam("Raahe", 1, 2, "RAA"));
  list.Ryhmat().Add("Suunnittelijat", TRyhmaListaClass::CreateParam("Suunnittelijat", 2));
  list.Lista().Add("A", TProfiiliListaRecClass::CreateParam(3, 45000.5, "A", "A.PPF", 0));
  list.Lista().Add("B", TProfiiliListaRecClass::CreateParam(1, 45001.5, "B", "B.PPF", 7));
  Seed("profile_catalogue", "factories_groups_entries", Written(list));
}

TEST(MakeFuzzSeeds, LanguageFiles) {
  // The first byte chooses the language: 2 English, 11 Russian (code page 1251), 5 Polish
  // (code page 1250).
  const std::string report = ReadFileBytes(KORV_SOURCE_DIR "/data/Korvalinjari.PEN");
  ASSERT_FALSE(report.empty());
  Seed("language_files", "english_report", std::string(1, '\x02') + report);
  Seed("language_files", "russian_short",
       std::string(1, '\x0B') + "Kielitiedosto Korvalinjari Rev 1.0\r\n\xCF\xF0\xE8\r\n\a skip \a\r\n");
  Seed("language_files", "polish_utf8_bom",
       std::string(1, '\x05') + "\xEF\xBB\xBFKielitiedosto\nZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\n\x1A");
}

TEST(MakeFuzzSeeds, IniFile) {
  TempDir dir;
  const std::string path = dir.File("korvalinjari.ini");
  WriteFileBytes(path, "; settings\r\n");
  TIniFile ini(path);
  ini.WriteString("Settings", "InterfaceLanq", "4");
  ini.WriteString("Settings", "CheckDate", "45000.5");
  ini.WriteInteger("Settings", "UpdateMode", -2);
  ini.WriteString("Colors", "Color0", "$00FF8000");
  ini.WriteString("UnitPrices", "PileMaterial", "1200.50");
  ini.WriteBool("Hints", "ShowHintBar", true);
  Seed("ini_file", "settings", ReadFileBytes(path));
  Seed("ini_file", "bom_and_blanks",
       "\xEF\xBB\xBF[ Settings ]\n  key = value with = sign \n[settings]\nkey=second\n=x\n;k=v\n");
}

TEST(MakeFuzzSeeds, CommandLine) {
  using namespace std::string_literals;
  Seed("command_line", "log_level_and_file", "-loglevel:Info\0design 1.Vuv"s);
  Seed("command_line", "slash_switch_and_path", "/loglevel:debug:x\0/home/user/a:b.Vuv\0-x\0\0more"s);
}

TEST(MakeFuzzSeeds, UpdatePage) {
  Seed("update_page", "new_version",
       "<!DOCTYPE html>\n<html><body>\n<p hidden>Tenholib x 9.9</p>\n"
       "<p hidden>Korvalinjari 2024 1.0.0</p>\n<p hidden>korvalinjari 2025 1.1.0</p>\n"
       "</body></html>\n");
  Seed("update_page", "same_version", "<p hidden>  KORVALINJARI Ääkköset 1.0.0  </p><p>x</p>");
}

class MakeDesignFileSeeds : public TDesignFileTest {};

TEST_F(MakeDesignFileSeeds, DesignFile) {
  Seed("design_file", "normal", Fill(NormalFixture));
  std::string own = WithAttribute(NormalFixture, "Pile", "product_id2", "46000.25");
  own = WithAttribute(own, "Pile", "strength_id2", "46000.5");
  own = WithAttribute(own, "Sheet", "product_id", "46001.25");
  own = WithAttribute(own, "Wall", "wall_type", "VYPileWall");
  Seed("design_file", "own_products", Fill(own));
}

}  // namespace
}  // namespace korvalinjari::test
