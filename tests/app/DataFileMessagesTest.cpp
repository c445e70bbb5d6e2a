// The messages of the files read at start. They speak the user's interface language, not the
// Finnish the files' reader has built in: a missing standard copy and one that is not a data
// file of the program, with the program started in Finnish and in English. Every file read at
// start, damaged in turn, says so; a list that cannot be read is never written by the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "MainFormFixture.h"

namespace korvalinjari {
namespace {

class DataFileMessagesTest : public test::ProgramFixture,
                             public ::testing::WithParamInterface<TLanguageFlag> {
 protected:
  DataFileMessagesTest()
      : FStartLanguage("KORVALINJARI_LANGID", GetParam() == LanqFinnish ? "1035" : "2057") {}
  test::ScopedEnv FStartLanguage;
};

TEST_P(DataFileMessagesTest, TheDatabaseMessagesAtStartSpeakTheLanguage) {
  const bool finnish = GetParam() == LanqFinnish;
  std::filesystem::remove(ProgDir() + "BETONI.BIN");
  test::WriteFileBytes(ProgDir() + "IRTOTANK.BIN", std::string(200, 'x'));
  Start();
  ASSERT_EQ(InterfaceLanq, GetParam());
  std::vector<std::string> texts;
  for (const TAppMessageRequest& r : Messages.Requests())
    texts.push_back(r.Text);
  const std::string notFound = (finnish ? "Tiedostoa BETONI.BIN ei löydy hakemistosta: "
                                        : "File BETONI.BIN was not found in the folder: ") +
                               std::string("\n") + ProgDir();
  const std::string notData = finnish
                                  ? "Tiedosto IRTOTANK.BIN ei ole ohjelman käyttämä datatiedosto!"
                                  : "File IRTOTANK.BIN is not a data file of this program!";
  EXPECT_NE(std::find(texts.begin(), texts.end(), notFound), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), notData), texts.end());
}

INSTANTIATE_TEST_SUITE_P(StartedIn, DataFileMessagesTest,
                         ::testing::Values(LanqFinnish, LanqEnglish),
                         [](const ::testing::TestParamInfo<TLanguageFlag>& info) {
                           return std::string(info.param == LanqFinnish ? "Finnish" : "English");
                         });

// ---- Every file read at start, damaged in turn --------------------------------------------

// One way to damage one file the program reads at start, and the message it must give (in the
// interface language of the English start, with the file's name).
struct TDamage {
  std::string Name;  // the test's name
  const char* File;
  std::function<void(const std::string& path)> Damage;
  std::string Message;  // "%s": the file's name, "%f": the program folder
};

// Names a damage in the test's output.
void PrintTo(const TDamage& damage, std::ostream* out) {
  *out << damage.Name;
}

std::string Cut(const std::string& path, std::size_t size) {
  std::string bytes = test::ReadFileBytes(path);
  EXPECT_GT(bytes.size(), size);
  bytes.resize(size);
  test::WriteFileBytes(path, bytes);
  return bytes;
}

const char* const kNotFound = "File %s was not found in the folder: \n%f";
const char* const kNotData = "File %s is not a data file of this program!";
const char* const kFormat = "The format of file %s is damaged!";
const char* const kLineCount =
    "Error in %k language file %s!\rError in line count!\rDefault language will be used";

std::vector<TDamage> StartUpDamages() {
  std::vector<TDamage> damages = {
      // The profile catalogue emptied, a file of no bytes.
      {"CatalogueEmptied", "Korvalinjari.PLF",
       [](const std::string& path) { test::WriteFileBytes(path, ""); }, kNotData},
      {"CatalogueCutTo60Bytes", "Korvalinjari.PLF",
       [](const std::string& path) { Cut(path, 60); }, kFormat},
      {"CatalogueWithAHugeCountAtByte45", "Korvalinjari.PLF",
       [](const std::string& path) {
         std::string bytes = test::ReadFileBytes(path);
         bytes.replace(45, 4, std::string("\xFF\xFF\xFF\x7F", 4));
         test::WriteFileBytes(path, bytes);
       },
       kFormat},
      {"CatalogueDeleted", "Korvalinjari.PLF",
       [](const std::string& path) { std::filesystem::remove(path); }, kNotFound},
      // The language files of the English interface and report.
      {"InterfaceLanguageFileCut", "Korvalinjari.TEN",
       [](const std::string& path) { Cut(path, 60); }, kLineCount},
      {"ReportLanguageFileCut", "Korvalinjari.PEN",
       [](const std::string& path) { Cut(path, 60); }, kLineCount},
  };
  // Every database, its closing byte count cut short.
  for (const char* file : test::ProgramFiles) {
    const std::string name = file;
    if (name.ends_with(".PLF") || name.ends_with(".TEN") || name.ends_with(".PEN")) continue;
    std::string testName = "DatabaseCut_" + name;
    std::replace(testName.begin(), testName.end(), '.', '_');
    damages.push_back({testName, file,
                       [](const std::string& path) {
                         Cut(path, test::ReadFileBytes(path).size() - 1);
                       },
                       kFormat});
  }
  return damages;
}

class StartUpFileTest : public test::ProgramFixture,
                        public ::testing::WithParamInterface<TDamage> {};

// The program starts with one of the files it reads at start missing or damaged: the message
// says what is wrong with that file, as every database file's does, in the language of the
// interface; the main window opens. The profile catalogue is read with the product lists, once
// the message dialog and the interface texts exist.
TEST_P(StartUpFileTest, ADamagedOrMissingFileSaysSoInTheInterfaceLanguage) {
  const TDamage& d = GetParam();
  d.Damage(ProgDir() + d.File);
  Start();
  ASSERT_EQ(InterfaceLanq, LanqEnglish);
  std::string expected = d.Message;
  const auto fill = [&](const std::string& field, const std::string& value) {
    if (const auto at = expected.find(field); at != std::string::npos)
      expected.replace(at, field.size(), value);
  };
  fill("%s", d.File);
  fill("%f", ProgDir());
  fill("%k", std::string(d.File).ends_with(".TEN") ? "user interface" : "printing");
  std::vector<std::string> texts;
  for (const TAppMessageRequest& r : Messages.Requests())
    texts.push_back(r.Text);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), expected), 1)
      << ::testing::PrintToString(texts);
  EXPECT_TRUE(Form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EachFile, StartUpFileTest, ::testing::ValuesIn(StartUpDamages()),
                         [](const ::testing::TestParamInfo<TDamage>& info) {
                           return info.param.Name;
                         });

// ---- Nothing written into the program folder ----------------------------------------------

// Every file of a folder with its bytes.
using TFolderContents = std::map<std::string, std::string>;
TFolderContents FolderContents(const std::string& folder) {
  TFolderContents files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] =
        entry.is_regular_file() ? test::ReadFileBytes(entry.path().string()) : "(folder)";
  return files;
}
// The names of the files made, removed or changed since `before`, but for the program's INI file
// and the lock file beside it: outside the system's folders the program keeps its settings beside
// itself (its data folder is its own folder).
std::vector<std::string> FolderChanges(const TFolderContents& before, const std::string& folder) {
  const TFolderContents now = FolderContents(folder);
  std::vector<std::string> changes;
  for (const auto& [name, bytes] : now)
    if (!name.starts_with("korvalinjari.INI") &&
        (!before.contains(name) || before.at(name) != bytes))
      changes.push_back((before.contains(name) ? "changed " : "made ") + name);
  for (const auto& [name, bytes] : before)
    if (!now.contains(name)) changes.push_back("removed " + name);
  return changes;
}

class ProgramFolderTest : public test::ProgramFixture,
                          public ::testing::WithParamInterface<bool> {};

// A standard list the program cannot read (VxlWPiles.Bin removed) gives its message at every
// start and the list's two default products in memory; the program writes nothing into its
// folder for it, whether the folder may be written or not, so that no list of two products
// later passes for the shipped one.
TEST_P(ProgramFolderTest, AListThatCannotBeReadIsReportedAtEveryStartAndNothingIsWritten) {
  namespace fs = std::filesystem;
  const bool readOnly = GetParam();
  fs::remove(ProgDir() + "VxlWPiles.Bin");
  if (readOnly)
    fs::permissions(ProgDir(), fs::perms::owner_write | fs::perms::group_write |
                                   fs::perms::others_write,
                    fs::perm_options::remove);
  const auto before = FolderContents(ProgDir());
  const std::string notFound =
      "File VxlWPiles.Bin was not found in the folder: \n" + ProgDir();
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    const std::size_t shown = Messages.Count();
    Start();
    std::vector<std::string> texts;
    for (std::size_t i = shown; i < Messages.Count(); ++i)
      texts.push_back(Messages.Requests()[i].Text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), notFound), 1)
        << ::testing::PrintToString(texts);
    ASSERT_TRUE(VxPileLists[1]);
    EXPECT_EQ(VxPileLists[1]->GetListCount(), 2);
    EXPECT_EQ(FolderChanges(before, ProgDir()), std::vector<std::string>{});
    ASSERT_TRUE(CloseForm());
    EXPECT_EQ(FolderChanges(before, ProgDir()), std::vector<std::string>{});
  }
  fs::permissions(ProgDir(), fs::perms::owner_all, fs::perm_options::add);
}

INSTANTIATE_TEST_SUITE_P(Writable, ProgramFolderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "ReadOnly" : "Writable");
                         });

}  // namespace
}  // namespace korvalinjari
