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

// Creates the target's folder if need be. The closing slash is part of the result because Seed
// appends the file name directly.
std::string SeedFolder(const std::string& target) {
  const char* dir = std::getenv("KORV_FUZZ_SEED_DIR");
  const std::filesystem::path folder =
      std::filesystem::path(dir != nullptr ? dir : KORV_SOURCE_DIR "/tests/fuzz") / target;
  std::filesystem::create_directories(folder);
  return folder.string() + "/";
}

// The target has to be spelled as in the table of FuzzTargets, since a target's name is also the
// name of its seed folder.
void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
  WriteFileBytes(SeedFolder(target) + name, bytes);
}

// Takes a file that is delivered with the program. The check is an EXPECT because googletest
// allows ASSERT only in functions that return void; the caller therefore goes on, with the test
// marked as failed.
std::string StandardFile(const std::string& name) {
  const std::string bytes = ReadFileBytes(std::string(KORV_PROGRAM_DIR) + "/" + name);
  EXPECT_FALSE(bytes.empty()) << name;
  return bytes;
}

// An older revision's header over a body without items: date, count 0 and the closing count.
std::string OldRevisionWithoutItems(const std::string& revision) {
  return HeaderBytes(revision) + I32(150000) + I32(0) + I32(8);
}

// The bytes make a round trip over the disk, so a seed is exactly what the program's own writer
// produces. The list must have been made with a path in a temporary folder, because BlockWriteFile
// writes to the list's own file.
template <class TList>
std::string Written(TList& list) {
  list.BlockWriteFile();
  return ReadFileBytes(list.FileName());
}

// The seeds of large counts: many items, each name as long as its field, so that the paths of
// many items (counts, the room they need, lists that grow) are fuzzed too, not only those of
// two or three. kManyItems items of a list, kManyEntries of a catalogue or a page.
constexpr int kManyItems = 300;
// The design file's seed uses this count too, for its unknown elements.
constexpr int kManyEntries = 500;

// A name of exactly `length` characters that tells the n-th item.
std::string LongName(const std::string& lead, int n, std::size_t length) {
  // The filling letter follows from the position, so the number alone tells two names of one lead
  // apart and must fit within the length. LongName("S", 7, 20) starts as "S7 ", three bytes, goes
  // on with 'd' and ends with 't' at 20. The length counts bytes: a letter outside ASCII takes two
  // in UTF-8.
  std::string name = lead + std::to_string(n) + " ";
  while (name.size() < length)
    name += static_cast<char>('a' + name.size() % 26);
  return name.substr(0, length);
}

TEST(MakeFuzzSeeds, SteelGrades) {
  TempDir dir;
  Seed("steel_grades", "standard_pile_steels", StandardFile("PileStrength.Bin"));
  Seed("steel_grades", "standard_bar_steels", StandardFile("TANKOLUJ.BIN"));
  TTerasLista own(dir.File("s.bin"), "", false);
  TTerasRec grade = PileDefaultSteelS355J2H();
  grade.TerLujTxt = "Oma";
  // A copy of one of the program's tables with a single cell changed, so that the grade carries
  // values that match no table of the program as it stands.
  TTerTempRedArray table = SteelTempRedTables[2];
  table[3][6] = 0.5;
  own.Lista().Add("Oma", std::make_unique<TTerasMaterClass>(1, grade, table));
  Seed("steel_grades", "own_table", Written(own));
  // Numbers the seeds in the order of the revisions: Rev 1.00 becomes old_revision_1 and Rev 3.10
  // old_revision_6. A revision put in anywhere but last would rename the ones after it.
  int id = 1;
  for (const char* rev : {"Rev 1.00", "Rev 1.01", "Rev 1.02", "Rev 2.00", "Rev 3.00", "Rev 3.10"})
    Seed("steel_grades", "old_revision_" + std::to_string(id++),
         OldRevisionWithoutItems(std::string("Teräsmateriaalitiedosto     ") + rev + "    "));
  TTerasLista many(dir.File("many.bin"), "", false);
  for (int n = 0; n < kManyItems; ++n) {
    TTerasRec g = PileDefaultSteelS355J2H();
    g.TerLujTxt = LongName("S", n, 20);
    // Every grade gets an identifier of its own, from 45000.5 to 45299.5.
    g.FileId = 45000.5 + n;
    g.AMRaja = 235 + n;
    many.Lista().Add(g.TerLujTxt, std::make_unique<TTerasMaterClass>(1, g, table));
  }
  Seed("steel_grades", "many_grades", Written(many));
}

TEST(MakeFuzzSeeds, Piles) {
  TempDir dir;
  TPileList list(PileSeriesVY, dir.File("p.bin"), "VY", true);
  auto pile = TPileClass::CreateParam("VYs500/12.5", 45100.5, PileSeriesVY, 0,
                                      PileFlagStandard | PileFlagInRange, 508, 12.5, 19464,
                                      152.8, 2.3e6, 1.2e14, 0, PileDefaultSteelS355J2H());
  // The allowed grades are added before the pile is moved into the list, since the local pointer
  // must not be used after that.
  pile->AddStrength(PileDefaultSteelS355J2H());
  pile->AddStrength(PileDefaultSteelS440J2H());
  list.Lista().Add("VYs500/12.5", std::move(pile));
  // A name with a letter outside ASCII, and a pile to which no grades are added, next to the one
  // above with two.
  list.Lista().Add("Ä-paalu", TPileClass::CreateParam("Ä-paalu", 45101.5, PileSeriesVY, 0, 0, 610,
                                                      10, 18850, 148, 2.8e6, 1.7e14, 0,
                                                      PileDefaultSteelS440J2H()));
  Seed("piles", "two_piles", Written(list));
  // Many piles, the first ones with many allowed grades.
  TPileList many(PileSeriesVY, dir.File("many.bin"), "VY", true);
  for (int n = 0; n < kManyItems; ++n) {
    const std::string name = LongName("VYs", n, 30);
    auto p = TPileClass::CreateParam(name, 45200.5 + n, PileSeriesVY, 0,
                                     PileFlagStandard | PileFlagInRange, 300 + n, 8 + n % 10,
                                     19464, 152.8, 2.3e6, 1.2e14, 0, PileDefaultSteelS355J2H());
    // Piles 0 to 19 get 20 grades each and the other 280 one each, 680 in all, which exercises
    // long inner lists without making the seed large. The grades of a pile have different names
    // and identifiers, but the same ones come back in the next pile.
    for (int g = 0; g < (n < 20 ? 20 : 1); ++g) {
      TTerasRec grade = g % 2 == 0 ? PileDefaultSteelS355J2H() : PileDefaultSteelS440J2H();
      grade.TerLujTxt = LongName("G", g, 20);
      grade.FileId = 45100.5 + g;
      p->AddStrength(grade);
    }
    many.Lista().Add(name, std::move(p));
  }
  Seed("piles", "many_piles_many_grades", Written(many));
  Seed("piles", "old_revision",
       OldRevisionWithoutItems("Paaluvalikoimatiedosto       Rev 1.00   "));
}

TEST(MakeFuzzSeeds, SheetPiles) {
  TempDir dir;
  Seed("sheet_piles", "standard_empty", StandardFile("ArcelorMittal.Bin"));
  TSheetPileList list(1, dir.File("e.bin"), "ArcelorMittal", false);
  auto profile = TSheetPileClass::CreateParam("AZ 26-700", 46001.5, 0, 0, 4, 2, 12.2, 11.2, 150.3,
                                              118, 37800, 2000, 15.9, 1.2, 1.24, 2.8);
  // Gives the corners (0, 0), (10.5, 20.25), (21, 0) and (31.5, 20.25), with the last number
  // running from 0 to 3.
  for (int n = 0; n < 4; ++n)
    profile->AddTlNode(TTallennusPiste{{n * 10.5, n % 2 * 20.25}, n % 6});
  list.Lista().Add("AZ 26-700", std::move(profile));
  // No corners are added here, so the seed also holds a profile with an empty corner list.
  list.Lista().Add("Flat", TSheetPileClass::CreateParam("Flat", 46002.5, 0, 0, 0, 2, 10, 9, 120,
                                                        95, 30000, 1500, 14, 1.1, 1.2, 2.5));
  Seed("sheet_piles", "two_profiles", Written(list));
  // Many profiles, the first ones of as many corners as a profile may have.
  TSheetPileList many(1, dir.File("many.bin"), "ArcelorMittal", false);
  for (int n = 0; n < kManyItems; ++n) {
    const std::string name = LongName("AZ ", n, 30);
    auto p = TSheetPileClass::CreateParam(name, 46100.5 + n, 0, 0, 4, 2, 12.2, 11.2, 150.3, 118,
                                          37800, 2000, 15.9, 1.2, 1.24, 2.8);
    const int corners = n < 20 ? 100 : 4;
    // The first coordinate grows with each corner, so no two coincide, while the second repeats
    // every 7 corners and the last number every 6. With 20 profiles of 100 corners and 280 of 4,
    // the file holds 3120.
    for (int c = 0; c < corners; ++c)
      p->AddTlNode(TTallennusPiste{{c * 1.5, (c % 7) * 3.25}, c % 6});
    many.Lista().Add(name, std::move(p));
  }
  Seed("sheet_piles", "many_profiles_many_corners", Written(many));
}

TEST(MakeFuzzSeeds, Concretes) {
  Seed("concretes", "standard", StandardFile("BETONI.BIN"));
  TempDir dir;
  TPileConcreteLista many(dir.File("many.bin"), "", false);
  for (int n = 0; n < kManyItems; ++n) {
    TBetoniRec c;
    c.BetLujTxt = LongName("C", n, 20);
    c.FileId = 46200.5 + n;
    c.BetIndex = 2;
    // The two values wrap at different counts and so do not stay in step: n = 79 gives 29 and 104,
    // n = 80 gives 30 and 25. They serve to vary the bytes, not to describe real concretes.
    c.BetLieLuj = 20 + n % 70;
    c.BetKuuLuj = 25 + n % 80;
    many.Lista().Add(c.BetLujTxt, std::make_unique<TBetoniMaterClass>(c));
  }
  Seed("concretes", "many_concretes", Written(many));
  Seed("concretes", "old_revision_1",
       OldRevisionWithoutItems("Betonimateriaalitiedosto     Rev 1.00   "));
  Seed("concretes", "old_revision_2",
       OldRevisionWithoutItems("Betonimateriaalitiedosto     Rev 2.00   "));
}

TEST(MakeFuzzSeeds, BarSizes) {
  TempDir dir;
  Seed("bar_sizes", "standard", StandardFile("IRTOTANK.BIN"));
  THarTerKokoLista list(dir.File("t.bin"), "", false);
  // Fills the list from the program's built-in sizes, so this seed does not depend on the standard
  // file above.
  list.AddDefaultItems(list.Lista());
  Seed("bar_sizes", "defaults", Written(list));
  THarTerKokoLista many(dir.File("many.bin"), "", false);
  for (int n = 0; n < kManyItems; ++n) {
    THarTerRec r;
    // The lead is one character but two bytes in UTF-8, so a name of 20 bytes has 19 characters.
    r.TerKokoTxt = LongName("Ø", n, 20);
    r.FileId = 46300.5 + n;
    r.TerFii = 6 + n % 40;
    r.TerAla = 28.3 + n;
    r.TerPaino = 0.222 + n * 0.01;
    r.TerJako = 1000;
    many.Lista().Add(r.TerKokoTxt, std::make_unique<THarTerKokoClass>(r));
  }
  Seed("bar_sizes", "many_sizes", Written(many));
  Seed("bar_sizes", "old_revision",
       OldRevisionWithoutItems("Teräskokovalintatiedosto    Rev 1.00    "));
}

TEST(MakeFuzzSeeds, ProfileCatalogue) {
  TempDir dir;
  Seed("profile_catalogue", "standard", StandardFile("Korvalinjari.PLF"));
  TUserLista list(dir.File("Korvalinjari.PLF"), "");
  // Reading comes first even though there is nothing to read, because it puts the super-user group
  // into the list; the groups added below come after it.
  ASSERT_EQ(list.BlockReadFile(), 1);  // no file: the super-user group alone
  list.SetFactoryListEnabled(true);
  list.Tehtaa().Add("Raahe", TValmistusPaikkaClass::CreateParam("Raahe", 1, 2, "RAA"));
  list.Ryhmat().Add("Suunnittelijat", TRyhmaListaClass::CreateParam("Suunnittelijat", 2));
  list.Lista().Add("A", TProfiiliListaRecClass::CreateParam(3, 45000.5, "A", "A.PPF", 0));
  list.Lista().Add("B", TProfiiliListaRecClass::CreateParam(1, 45001.5, "B", "B.PPF", 7));
  Seed("profile_catalogue", "factories_groups_entries", Written(list));

  // Every group and factory the catalogue takes, and many entries with texts of their fields'
  // lengths.
  TUserLista many(dir.File("many/Korvalinjari.PLF"), "");
  ASSERT_EQ(many.BlockReadFile(), 1);
  many.SetFactoryListEnabled(true);
  // Each factory has its own bit, from 1 up to 1 << 23. The short codes repeat after ten, so
  // factories 3, 13 and 23 share "T3".
  for (int n = 0; n < 24; ++n)
    many.Tehtaa().Add(LongName("Tehdas", n, 60),
                      TValmistusPaikkaClass::CreateParam(LongName("Tehdas", n, 60), 1,
                                                         1 << n, "T" + std::to_string(n % 10)));
  // The super-user group is already counted, so the first group added has n = 1 and the bit 2, as
  // the single group of the seed above. The loop ends only because every Add raises the count,
  // which the differing names provide for.
  while (many.Ryhmat().Count() < MaxUserGroups) {
    const int n = many.Ryhmat().Count();
    many.Ryhmat().Add(LongName("Ryhmä", n, 60),
                      TRyhmaListaClass::CreateParam(LongName("Ryhmä", n, 60), 1 << n));
  }
  // The remainder leaves n as it is for 500 entries, so the identifiers differ. The file names
  // come to 35 characters with their ending.
  for (int n = 0; n < kManyEntries; ++n)
    many.Lista().Add(LongName("Profiili ", n, 69),
                     TProfiiliListaRecClass::CreateParam(n % 0x7FFFFFFF, 45000.5 + n,
                                                         LongName("Valikko ", n, 40),
                                                         LongName("P", n, 31) + ".PPF", n % 16));
  Seed("profile_catalogue", "all_groups_factories_many_entries", Written(many));
}

// FuzzLanguageFiles takes the remainder of the first byte by the number of languages and shifts 1
// by it, so byte 2 gives the flag 4. A change in the order of the languages changes what these
// bytes choose.
TEST(MakeFuzzSeeds, LanguageFiles) {
  // The first byte chooses the language: 2 English, 11 Russian (code page 1251), 5 Polish
  // (code page 1250).
  const std::string report = ReadFileBytes(KORV_SOURCE_DIR "/data/Korvalinjari.PEN");
  ASSERT_FALSE(report.empty());
  Seed("language_files", "english_report", std::string(1, '\x02') + report);
  // The letters here are single bytes above 0x7F, as a file in a code page has them, and one line
  // has a part between two \a characters.
  Seed("language_files", "russian_short",
       std::string(1, '\x0B') + "Kielitiedosto Korvalinjari Rev 1.0\r\n\xCF\xF0\xE8\r\n\a skip \a\r\n");
  // The counterpart to the Russian seed: a UTF-8 byte order mark, letters of two bytes each, bare
  // line feeds and a closing 0x1A, the old DOS end of a text.
  Seed("language_files", "polish_utf8_bom",
       std::string(1, '\x05') + "\xEF\xBB\xBFKielitiedosto\nZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\n\x1A");
  // The whole English interface file, and one of as many lines each a long text.
  const std::string interface = ReadFileBytes(KORV_SOURCE_DIR "/data/Korvalinjari.TEN");
  ASSERT_FALSE(interface.empty());
  Seed("language_files", "english_interface", std::string(1, '\x02') + interface);
  std::string longLines = std::string(1, '\x02') + "Kielitiedosto Korvalinjari Rev 1.0\r\n";
  // The header line and n from 1 to 1064 make 1065 lines. The number must follow the interface
  // file, since the result of ReadLanguageFile depends on the line count. Every fiftieth line, 21
  // of them, also has a part between \a characters.
  for (int n = 1; n < 1065; ++n)
    longLines += LongName("Teksti ", n, 100) + (n % 50 == 0 ? "\a12\a" : "") + "\r\n";
  Seed("language_files", "long_lines", longLines);
}

TEST(MakeFuzzSeeds, IniFile) {
  TempDir dir;
  const std::string path = dir.File("korvalinjari.ini");
  // The file starts with a comment line, so the writes below add to an existing file instead of
  // making a new one.
  WriteFileBytes(path, "; settings\r\n");
  TIniFile ini(path);
  ini.WriteString("Settings", "InterfaceLanq", "4");
  ini.WriteString("Settings", "CheckDate", "45000.5");
  ini.WriteInteger("Settings", "UpdateMode", -2);
  ini.WriteString("Colors", "Color0", "$00FF8000");
  ini.WriteString("UnitPrices", "PileMaterial", "1200.50");
  ini.WriteBool("Hints", "ShowHintBar", true);
  // Read while ini is still alive, which relies on each write having reached the disk when it
  // returns. FuzzIniFile relies on the same when it opens the file a second time.
  Seed("ini_file", "settings", ReadFileBytes(path));
  // Many sections of many keys, some values long.
  std::string many = "; many\r\n";
  // 100 sections of 20 keys, 2000 values. The first key of a section has a value of 500 bytes, the
  // others a product: section 3, key 4 holds "12".
  for (int section = 0; section < 100; ++section) {
    many += "[" + LongName("Section", section, 40) + "]\r\n";
    for (int key = 0; key < 20; ++key)
      many += LongName("Key", key, 20) + "=" +
              (key == 0 ? LongName("value ", section, 500) : std::to_string(section * key)) +
              "\r\n";
  }
  Seed("ini_file", "many_sections_many_keys", many);
  // Gathers the doubtful lines of the format: blanks around names and values, an equals sign
  // inside a value, a section and key repeated in other letter case, a line without a key and a
  // key that is commented out.
  Seed("ini_file", "bom_and_blanks",
       "\xEF\xBB\xBF[ Settings ]\n  key = value with = sign \n[settings]\nkey=second\n=x\n;k=v\n");
}

TEST(MakeFuzzSeeds, CommandLine) {
  using namespace std::string_literals;
  // The s suffix keeps the whole literal. Without it the text would end at the first zero byte,
  // and only the first word would reach the seed.
  Seed("command_line", "log_level_and_file", "-loglevel:Info\0design 1.Vuv"s);
  // FuzzCommandLine splits this into five words, the fourth of them empty because of the two zero
  // bytes in a row. The path starts with a slash like a switch and has a colon in it.
  Seed("command_line", "slash_switch_and_path", "/loglevel:debug:x\0/home/user/a:b.Vuv\0-x\0\0more"s);
  // Many words, switches among them, and a long path.
  std::string many;
  // Every fifth word is a switch with a value, 100 of the 500. Adding '\0' as a character appends
  // a real zero byte, which ends the word.
  for (int n = 0; n < 500; ++n)
    many += (n % 5 == 0 ? "-" + LongName("key", n, 12) + ":" + LongName("value", n, 20)
                        : LongName("word", n, 16)) +
            '\0';
  // The last word has no zero byte after it, so the split has to end it at the end of the data. It
  // is 4005 bytes long.
  many += "/" + LongName("home/user/", 0, 4000) + ".Vuv";
  Seed("command_line", "many_words_and_a_long_path", many);
}

// FuzzUpdatePage asks about Korvalinjari at version 1.0.0, and the pages are built around that: a
// higher version of another product, the same version, and a higher one under a name in other
// letter case.
TEST(MakeFuzzSeeds, UpdatePage) {
  Seed("update_page", "new_version",
       "<!DOCTYPE html>\n<html><body>\n<p hidden>Tenholib x 9.9</p>\n"
       "<p hidden>Korvalinjari 2024 1.0.0</p>\n<p hidden>korvalinjari 2025 1.1.0</p>\n"
       "</body></html>\n");
  // The name is in capitals, with blanks around the text and a word outside ASCII between the name
  // and the version.
  Seed("update_page", "same_version", "<p hidden>  KORVALINJARI Ääkköset 1.0.0  </p><p>x</p>");
  std::string many = "<!DOCTYPE html>\n<html><body>\n";
  // The versions vary with n, so n = 13 gives 4.3.0, but all of them belong to other products. The
  // program's own entry comes after the 500, so a reader has to pass them all to find it.
  for (int n = 0; n < kManyEntries; ++n)
    many += "<p hidden>" + LongName("Tuote", n, 40) + " 2025 " + std::to_string(n % 9) + "." +
            std::to_string(n % 10) + ".0</p>\n<p>" + LongName("Teksti", n, 100) + "</p>\n";
  many += "<p hidden>Korvalinjari 2026 1.2.0</p>\n</body></html>\n";
  Seed("update_page", "many_entries", many);
}

// Gives the seeds a suite name of their own while the fixture's helpers, Fill and WithAttribute,
// stay within reach.
class MakeDesignFileSeeds : public TDesignFileTest {};

TEST_F(MakeDesignFileSeeds, DesignFile) {
  Seed("design_file", "normal", Fill(NormalFixture));
  // Each WithAttribute returns a changed text, so the result has to be handed on to the next call
  // or the earlier changes are lost.
  std::string own = WithAttribute(NormalFixture, "Pile", "product_id2", "46000.25");
  own = WithAttribute(own, "Pile", "strength_id2", "46000.5");
  own = WithAttribute(own, "Sheet", "product_id", "46001.25");
  own = WithAttribute(own, "Wall", "wall_type", "VYPileWall");
  Seed("design_file", "own_products", Fill(own));
  // Texts as long as a file holds them, and many elements the program does not know, side by
  // side and nested many levels deep, which a save keeps.
  std::string many = Fill(NormalFixture);
  for (const char* attribute : {"doneby", "location", "name", "description", "number"})
    many = WithAttribute(many, "Project", attribute, LongName("Teksti ", 0, 2000).c_str());
  many = WithAttribute(many, "Header", "notes", LongName("Huomautus ", 0, 5000).c_str());
  std::string unknown;
  for (int n = 0; n < kManyEntries; ++n)
    unknown += "        <Extra n=\"" + std::to_string(n) + "\" text=\"" + LongName("x", n, 40) +
               "\"/>\n";
  for (int level = 0; level < 200; ++level)
    unknown += "<Level" + std::to_string(level) + ">";
  // Closes the levels in the reverse order, 199 down to 0, so that the text stays well-formed XML.
  for (int level = 199; level >= 0; --level)
    unknown += "</Level" + std::to_string(level) + ">";
  // Looked up after the attributes have been lengthened, since those changes move the position.
  // The new elements go just before the end tag and so lie inside that element. If the tag is not
  // found the test stops here, because an insert at npos would throw.
  const std::size_t at = many.find("</ZavezErod_Model>");
  ASSERT_NE(at, std::string::npos);
  many.insert(at, unknown + "\n");
  Seed("design_file", "long_texts_many_elements", many);
}

}  // namespace
}  // namespace korvalinjari::test
