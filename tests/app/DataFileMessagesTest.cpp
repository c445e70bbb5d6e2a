// The messages of the files read at start. They speak the user's interface language, not the
// Finnish the files' reader has built in: a missing standard copy and one that is not a data
// file of the program, with the program started in Finnish and in English. Every file read at
// start, damaged in turn, says so; a list that cannot be read is never written by the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
  const std::string notData =
      (finnish ? "Tiedosto IRTOTANK.BIN ei ole ohjelman käyttämä datatiedosto! Hakemisto: "
               : "File IRTOTANK.BIN is not a data file of this program! Folder: ") +
      std::string("\n") + ProgDir();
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
// interface language of the English start, with the file's name and its folder), and the one
// log line it must leave at the log's default level.
struct TDamage {
  std::string Name;  // the test's name
  const char* File;
  std::function<void(const std::string& path)> Damage;
  std::string Message;  // "%s": the file's name, "%f": its folder
  std::string LogLine;  // the same, "%p": the file's full path
  bool UserCopy = false;  // the user's copy of the file, not the program folder's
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
const char* const kNotData = "File %s is not a data file of this program! Folder: \n%f";
const char* const kFormat = "The format of file %s is damaged! Folder: \n%f";
const char* const kLineCount =
    "Error in %k language file %s!\rError in line count!\rDefault language will be used";
const char* const kNotFoundLine = "(Warning): Database file not read, error flags 1 (%p): not found";
const char* const kNotDataLine =
    "(Warning): Database file not read, error flags 2 (%p): not a data file of this program";
const char* const kFormatLine =
    "(Warning): Database file not read, error flags 4 (%p): the format is damaged";
const char* const kLineCountLine = "(Warning): Language file %p not read: ";

// Bytes that stand for any: the same every run.
std::string RandomBytes(std::size_t n) {
  std::string bytes(n, '\0');
  uint32_t x = 2463534242u;
  for (char& c : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x & 0xFF);
  }
  return bytes;
}

std::vector<TDamage> StartUpDamages() {
  std::vector<TDamage> damages = {
      // The profile catalogue emptied, a file of no bytes.
      {"CatalogueEmptied", "Korvalinjari.PLF",
       [](const std::string& path) { test::WriteFileBytes(path, ""); }, kNotData, kNotDataLine},
      {"CatalogueCutTo60Bytes", "Korvalinjari.PLF",
       [](const std::string& path) { Cut(path, 60); }, kFormat, kFormatLine},
      {"CatalogueWithAHugeCountAtByte45", "Korvalinjari.PLF",
       [](const std::string& path) {
         std::string bytes = test::ReadFileBytes(path);
         bytes.replace(45, 4, std::string("\xFF\xFF\xFF\x7F", 4));
         test::WriteFileBytes(path, bytes);
       },
       kFormat, kFormatLine},
      {"CatalogueDeleted", "Korvalinjari.PLF",
       [](const std::string& path) { std::filesystem::remove(path); }, kNotFound, kNotFoundLine},
      {"CatalogueOfRandomBytes", "Korvalinjari.PLF",
       [](const std::string& path) { test::WriteFileBytes(path, RandomBytes(3000)); }, kNotData,
       kNotDataLine},
      // The language files of the English interface and report.
      {"InterfaceLanguageFileCut", "Korvalinjari.TEN",
       [](const std::string& path) { Cut(path, 60); }, kLineCount, kLineCountLine},
      {"ReportLanguageFileCut", "Korvalinjari.PEN",
       [](const std::string& path) { Cut(path, 60); }, kLineCount, kLineCountLine},
      // Read twice at start, once in silence and once to say what is wrong with it.
      {"InterfaceLanguageFileAFolder", "Korvalinjari.TEN",
       [](const std::string& path) {
         std::filesystem::remove(path);
         std::filesystem::create_directory(path);
       },
       "Error in %k language file %s!\rThe file cannot be read: it is a folder\rDefault "
       "language will be used",
       "(Warning): Language file %p not read: Is a directory"},
      // A database emptied, cut to one byte, cut in half, or of random bytes; in the program
      // folder and as the user's copy, whose message names the user's folder.
      {"ConcretesEmptied", "BETONI.BIN",
       [](const std::string& path) { test::WriteFileBytes(path, ""); }, kNotData, kNotDataLine},
      {"ConcretesCutToOneByte", "BETONI.BIN", [](const std::string& path) { Cut(path, 1); },
       kNotData, kNotDataLine},
      {"ConcretesCutInHalf", "BETONI.BIN",
       [](const std::string& path) { Cut(path, test::ReadFileBytes(path).size() / 2); }, kFormat,
       kFormatLine},
      {"ConcretesOfRandomBytes", "BETONI.BIN",
       [](const std::string& path) { test::WriteFileBytes(path, RandomBytes(500)); }, kNotData,
       kNotDataLine},
      {"UsersConcretesCutInHalf", "BETONI.BIN",
       [](const std::string& path) { Cut(path, test::ReadFileBytes(path).size() / 2); }, kFormat,
       kFormatLine, true},
      {"UsersConcretesOfRandomBytes", "BETONI.BIN",
       [](const std::string& path) { test::WriteFileBytes(path, RandomBytes(500)); }, kNotData,
       kNotDataLine, true},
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
                       kFormat, kFormatLine});
  }
  return damages;
}

class StartUpFileTest : public test::ProgramFixture,
                        public ::testing::WithParamInterface<TDamage> {};

// The program starts with one of the files it reads at start missing or damaged: the message
// says what is wrong with that file and in which folder, as every database file's does, in the
// language of the interface; the log, at its default level, has one line that names the file
// by its full path; the main window opens. The profile catalogue is read with the product
// lists, once the message dialog and the interface texts exist.
TEST_P(StartUpFileTest, ADamagedOrMissingFileSaysSoInTheInterfaceLanguage) {
  const TDamage& d = GetParam();
  const std::string folder = d.UserCopy ? UserDir() : ProgDir();
  if (d.UserCopy) {
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(ProgDir() + d.File, folder + d.File);
  }
  d.Damage(folder + d.File);
  Start();
  ASSERT_EQ(InterfaceLanq, LanqEnglish);
  const auto filled = [&](std::string text) {
    const auto fill = [&](const std::string& field, const std::string& value) {
      if (const auto at = text.find(field); at != std::string::npos)
        text.replace(at, field.size(), value);
    };
    fill("%s", d.File);
    fill("%f", folder);
    fill("%p", folder + d.File);
    fill("%k", std::string(d.File).ends_with(".TEN") ? "user interface" : "printing");
    return text;
  };
  const std::string expected = filled(d.Message);
  std::vector<std::string> texts;
  for (const TAppMessageRequest& r : Messages.Requests())
    texts.push_back(r.Text);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), expected), 1)
      << ::testing::PrintToString(texts);
  EXPECT_TRUE(Form->isVisible());
  // One line of the log, whatever its level, names the file; it is the line expected.
  const std::string log = LogText();
  const std::string path = " " + folder + d.File;
  const std::string pathInBrackets = "(" + folder + d.File + ")";
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = log.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = log.substr(at, end - at);
    if (line.find(path) != std::string::npos || line.find(pathInBrackets) != std::string::npos)
      lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 1u) << log;
  EXPECT_NE(lines[0].find(filled(d.LogLine)), std::string::npos) << lines[0];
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
