#include "SystPack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "KnownFolders.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

using test::ScopedEnv;
using test::TempDir;
using test::WriteFileBytes;
namespace fs = std::filesystem;

// A private home whose documents folder is <home>/Documents, and an executable path of our
// choosing.
class FolderTest : public ::testing::Test {
 protected:
  FolderTest()
      : FHome("HOME", Tmp.Dir() + "home"),
        FConfig("XDG_CONFIG_HOME", Tmp.Dir() + "home/.config"),
        FPublic("KORVALINJARI_PUBLIC_DOCUMENTS", Tmp.Dir() + "public") {}
  ~FolderTest() override { SetExecutablePathForTests(""); }

  std::string Documents() const { return Tmp.Dir() + "home/Documents/"; }

  TempDir Tmp;

 private:
  ScopedEnv FHome, FConfig, FPublic;
};

TEST_F(FolderTest, InstalledProgramKeepsItsDataInTheDocumentsFolder) {
  fs::create_directories(Documents());
  SetExecutablePathForTests("/usr/lib/korvalinjari/korvalinjari");
  EXPECT_TRUE(IsInProgramFiles());
  // The program's own files carry its name in lower case, however the caller spells it.
  EXPECT_EQ(GetDataDir(2, "Tavo", "Korvalinjari"), Documents() + "Tavo/korvalinjari/");
  EXPECT_EQ(GetIniFileName(2, "Tavo", "Korvalinjari"),
            Documents() + "Tavo/korvalinjari/korvalinjari.INI");
  EXPECT_EQ(GetIniFileName(2, "Tavo", "korvalinjari"), GetIniFileName(2, "Tavo", "Korvalinjari"));
  // Without a maker folder that level is left out; without a program name the executable's
  // base name serves.
  EXPECT_EQ(GetDataDir(2, "", "Korvalinjari"), Documents() + "korvalinjari/");
  EXPECT_EQ(GetDataDir(2, "Tavo", ""), Documents() + "Tavo/korvalinjari/");
  EXPECT_EQ(GetExeBaseName(), "korvalinjari");
}

TEST_F(FolderTest, CopiedProgramKeepsItsDataBesideItself) {
  fs::create_directories(Documents());
  fs::create_directories(Tmp.Path() / "copy");
  const std::string exe = Tmp.File("copy/Korvalinjari.bin");
  WriteFileBytes(exe, "x");
  SetExecutablePathForTests(exe);
  EXPECT_FALSE(IsInProgramFiles());
  const std::string folder = GetLongFileName(Tmp.Dir() + "copy") + "/";
  EXPECT_EQ(GetDataDir(2, "Tavo", "Korvalinjari"), folder);
  EXPECT_EQ(GetIniFileName(2, "Tavo", "Korvalinjari"), folder + "korvalinjari.INI");
  EXPECT_EQ(GetExeBaseName(), "Korvalinjari");
  // The per-user folder does not depend on where the program lies.
  EXPECT_EQ(GetUserDataDir(2, "Tavo", "Korvalinjari"), Documents() + "Tavo/korvalinjari/");
}

TEST(SystPack, ProgramFileNameIsTheNameInLowerCase) {
  EXPECT_EQ(ProgramFileName("Korvalinjari"), "korvalinjari");
  EXPECT_EQ(ProgramFileName("Korvalinjari", ".INI"), "korvalinjari.INI");
  EXPECT_EQ(ProgramFileName("korvalinjari", ".LOG"), "korvalinjari.LOG");
  // Only ASCII letters change; other bytes of a UTF-8 name stay as they are.
  EXPECT_EQ(ProgramFileName("Ä-Ohjelma2"), "Ä-ohjelma2");
  EXPECT_EQ(ProgramFileName(""), "");
}

TEST_F(FolderTest, TheDocumentsFolderIsMadeWhenMissingAndNoFolderFallsBackToTheRoot) {
  const std::string home = Tmp.Dir() + "home/";
  // Without a home folder nothing is made: the home folder itself is the base of kind 2.
  EXPECT_EQ(GetBaseFolder(2), home);
  EXPECT_FALSE(fs::exists(home));
  // With one, the documents folder is made in it.
  fs::create_directories(home);
  EXPECT_EQ(GetBaseFolder(2), Documents());
  EXPECT_TRUE(fs::is_directory(Documents()));
  EXPECT_EQ(GetUserDataDir(2, "Tavo", "Korvalinjari"), Documents() + "Tavo/korvalinjari/");
  // A documents folder that cannot be made (a file of its name): the home folder serves.
  fs::remove(Documents());
  WriteFileBytes(Tmp.File("home/Documents"), "x");
  EXPECT_EQ(GetBaseFolder(2), home);
  EXPECT_EQ(GetUserDataDir(2, "Tavo", "Korvalinjari"), home + "Tavo/korvalinjari/");

  // No public folder (configured but absent, or not configured): no folder at all, and nothing
  // below it.
  SetExecutablePathForTests("/usr/lib/korvalinjari/korvalinjari");
  for (const char* configured : {"public", ""}) {
    ScopedEnv env("KORVALINJARI_PUBLIC_DOCUMENTS", *configured ? Tmp.File(configured) : "");
    EXPECT_EQ(GetBaseFolder(1), "") << configured;
    EXPECT_EQ(GetUserDataDir(1, "Tavo", "Korvalinjari"), "") << configured;
    EXPECT_EQ(GetDataDir(1, "Tavo", "Korvalinjari"), "") << configured;
    EXPECT_EQ(GetIniFileName(1, "Tavo", "Korvalinjari"), "") << configured;
  }
  fs::create_directories(Tmp.Path() / "public");
  EXPECT_EQ(GetBaseFolder(1), Tmp.Dir() + "public/");
  EXPECT_EQ(GetUserDataDir(1, "Tavo", "Korvalinjari"), Tmp.Dir() + "public/Tavo/korvalinjari/");
  // The root of the programs' file system for kind 0, as for any other kind.
  for (const int kind : {0, 7, -1})
    EXPECT_EQ(GetBaseFolder(kind), "/") << kind;
}

TEST_F(FolderTest, KnownFoldersAndTheirOlderNumbers) {
  EXPECT_EQ(GetKnownFolderPath(FOLDERID_Documents), Tmp.Dir() + "home/Documents");
  EXPECT_EQ(GetKnownFolderPath(FOLDERID_RoamingAppData), Tmp.Dir() + "home/.config");
  EXPECT_EQ(GetKnownFolderPath(FOLDERID_ProgramFiles), "/usr");
  EXPECT_EQ(GetKnownFolderPath(static_cast<TKnownFolderId>(99)), "");
  EXPECT_EQ(GetCsidlFolder(CSIDL_PERSONAL), Tmp.Dir() + "home/Documents/");
  EXPECT_EQ(GetCsidlFolder(CSIDL_COMMON_DOCUMENTS), Tmp.Dir() + "public/");
  EXPECT_EQ(GetCsidlFolder(CSIDL_WINDOWS), "/");
  EXPECT_EQ(GetCsidlFolder(4), "");
}

// The design files' work folder lies in the user's documents wherever the program runs from:
// made when missing, in the home folder where no documents folder can be made, and the home
// folder itself where not even that can be made.
TEST_F(FolderTest, TheDefaultWorkFolderIsMadeInTheUsersDocumentsWhereverTheProgramRuns) {
  const std::string home = Tmp.Dir() + "home/";
  fs::create_directories(home);
  for (const char* exe : {"/usr/lib/korvalinjari/korvalinjari", "/build/release/bin/korvalinjari"}) {
    SCOPED_TRACE(exe);
    SetExecutablePathForTests(exe);
    fs::remove_all(Documents());
    EXPECT_EQ(GetDefaultWorkDir("Tavo", "Korvalinjari"), Documents() + "Tavo/korvalinjari/WorkDir");
    EXPECT_TRUE(fs::is_directory(Documents() + "Tavo/korvalinjari/WorkDir"));
  }
  // A file where the maker's folder should be.
  fs::remove_all(Documents());
  fs::create_directories(Documents());
  WriteFileBytes(Documents() + "Tavo", "x");
  EXPECT_EQ(GetDefaultWorkDir("Tavo", "Korvalinjari"), home);
  // No documents folder can be made: the program's folder in the home folder.
  fs::remove_all(Documents());
  WriteFileBytes(Tmp.File("home/Documents"), "x");
  EXPECT_EQ(GetDefaultWorkDir("Tavo", "Korvalinjari"), home + "Tavo/korvalinjari/WorkDir");
}

TEST(SystPack, SameFolderComparesTheFoldersNotTheirSpelling) {
  TempDir tmp;
  fs::create_directories(tmp.Path() / "a/b");
  fs::create_directory_symlink(tmp.Path() / "a", tmp.Path() / "link");
  const struct {
    std::string A, B;
    bool Same;
  } cases[] = {
      {tmp.Dir() + "a/", tmp.Dir() + "a", true},
      {tmp.Dir() + "a", tmp.Dir() + "a/b/..", true},
      {tmp.Dir() + "link/", tmp.Dir() + "a/", true},
      {tmp.Dir() + "a/", tmp.Dir() + "a/b/", false},
      {tmp.Dir() + "missing/", tmp.Dir() + "missing", true},
      {tmp.Dir() + "a/", "", false},
      {"", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsSameFolder(c.A, c.B), c.Same) << c.A << " | " << c.B;
}

TEST(SystPack, TempFolderEndsWithSlash) {
  TempDir tmp;
  ScopedEnv env("TMPDIR", tmp.Path().string());
  EXPECT_EQ(GetTempDir(), tmp.Dir());
}

TEST(SystPack, LongFileNameResolvesLinksAndKeepsWhatItCannotResolve) {
  TempDir tmp;
  WriteFileBytes(tmp.File("real.txt"), "x");
  fs::create_symlink(tmp.File("real.txt"), tmp.File("link.txt"));
  std::filesystem::create_directories(tmp.Path() / "sub");
  const std::string real = GetLongFileName(tmp.File("real.txt"));
  EXPECT_EQ(GetLongFileName(tmp.File("link.txt")), real);
  EXPECT_EQ(GetLongFileName(tmp.Dir() + "./sub/../real.txt"), real);
  EXPECT_EQ(GetLongFileName(tmp.File("missing.txt")), tmp.File("missing.txt"));
  EXPECT_EQ(GetLongFileName(""), "");
}

TEST(SystPack, ListFilesByExtensionMatchesTheLastPartIgnoringCase) {
  TempDir tmp;
  for (const char* name : {"BETONI.BIN", "VxlWPiles.Bin", "old.bin.bak", "bin", "notes.txt"})
    WriteFileBytes(tmp.File(name), "x");
  fs::create_directories(tmp.Path() / "folder.bin");
  std::vector<std::string> list{"kept"};
  ListFilesByExtension(tmp.Dir(), list, "bin");
  EXPECT_EQ(list, (std::vector<std::string>{"kept", "BETONI.BIN", "bin", "VxlWPiles.Bin"}));

  std::vector<std::string> all;
  ListFilesByExtension(tmp.Dir(), all, "");
  EXPECT_EQ(all.size(), 5u);
  std::vector<std::string> none;
  ListFilesByExtension(tmp.Dir() + "missing/", none, "bin");
  EXPECT_TRUE(none.empty());
}

TEST(SystPack, DrivesAAndBAreNotUsable) {
  for (char c : {'A', 'a', 'B', 'b'})
    EXPECT_FALSE(IsUsableDrive(c)) << c;
  for (char c : {'C', 'c', '/', 'Z'})
    EXPECT_TRUE(IsUsableDrive(c)) << c;
}

// ---- Command line ----------------------------------------------------------------------------

class CommandLineTest : public ::testing::Test {
 protected:
  ~CommandLineTest() override { SetCommandLine(std::vector<std::string>{}); }
};

TEST_F(CommandLineTest, SwitchesAndFileNameWords) {
  const char* argv[] = {"korvalinjari", "-loglevel:Info", "-x", "a", "b"};
  SetCommandLine(5, argv);
  const auto dict = ParseCommandLine();
  ASSERT_NE(dict, nullptr);
  EXPECT_EQ(*dict, (TCommandLineDict{{"loglevel", "Info"}, {"-x", ""}, {"FileName", "a b"}}));

  std::string value = "old";
  EXPECT_TRUE(GetParamValue("loglevel", value));
  EXPECT_EQ(value, "Info");
  EXPECT_FALSE(GetParamValue("LogLevel", value));  // keys keep their case
  EXPECT_EQ(value, "");
  EXPECT_TRUE(GetParamValue("-x", value));
  EXPECT_FALSE(GetParamValue("x", value));
}

TEST_F(CommandLineTest, SwitchValuesAndSlashes) {
  struct Case {
    std::vector<std::string> words;
    TCommandLineDict dict;
  };
  const Case cases[] = {
      // A value holding a colon keeps the text before it.
      {{"-file:C:\\Designs\\a.Vuv"}, {{"file", "C"}}},
      {{"-a:b:c"}, {{"a", "b"}}},
      {{"-empty:"}, {{"empty", ""}}},
      // A slash switch needs a colon after its key; an absolute path is a file name.
      {{"/loglevel:Debug"}, {{"loglevel", "Debug"}}},
      {{"/home/user/My", "design.Vuv"}, {{"FileName", "/home/user/My design.Vuv"}}},
      {{"/home/user/a:b.Vuv"}, {{"FileName", "/home/user/a:b.Vuv"}}},
      {{"/x"}, {{"FileName", "/x"}}},
      // The later of two equal switches wins; empty words are passed over.
      {{"-loglevel:Info", "", "-loglevel:Debug"}, {{"loglevel", "Debug"}}},
      {{"-FileName:a", "b"}, {{"FileName", "a b"}}},
  };
  for (const Case& c : cases) {
    SetCommandLine(c.words);
    const auto dict = ParseCommandLine();
    ASSERT_NE(dict, nullptr) << c.words[0];
    EXPECT_EQ(*dict, c.dict) << c.words[0];
  }
}

TEST_F(CommandLineTest, EmptyCommandLineHasNoDictionary) {
  SetCommandLine(std::vector<std::string>{});
  EXPECT_EQ(ParseCommandLine(), nullptr);
  std::string value;
  EXPECT_FALSE(GetParamValue("FileName", value));
  const char* argv[] = {"korvalinjari"};
  SetCommandLine(1, argv);
  EXPECT_EQ(ParseCommandLine(), nullptr);
}

// ---- Waiting and GUIDs -----------------------------------------------------------------------

TEST(SystPack, WaitPumpingPumpsAndWaitsAtLeastTheTime) {
  int pumped = 0;
  auto old = SetMessagePump([&] { ++pumped; });
  WaitPumping(0);
  EXPECT_GE(pumped, 1);
  pumped = 0;
  const auto start = std::chrono::steady_clock::now();
  WaitPumping(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  EXPECT_GE(pumped, 2);
  SetMessagePump(old);
  WaitPumping(1);  // without a pump it just waits
}

// "{XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX}" with upper-case digits and Y one of 8, 9, A, B.
bool IsVersion4RegistryForm(const std::string& text) {
  const std::string shape = "{########-####-4###-?###-############}";
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const char c = text[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    if (shape[i] == '#'   ? !hex
        : shape[i] == '?' ? std::string("89AB").find(c) == std::string::npos
                          : c != shape[i])
      return false;
  }
  return true;
}

TEST(SystPack, GuidsAreRandomVersion4InRegistryForm) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string text = GuidToString(NewGuid());
    EXPECT_TRUE(IsVersion4RegistryForm(text)) << text;
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 50u);

  TGUID g;
  g.D1 = 0x0123ABCD;
  g.D2 = 0x00EF;
  g.D3 = 0x4A5B;
  g.D4 = {0x8C, 0x01, 0x02, 0x03, 0x04, 0x05, 0xFE, 0xFF};
  EXPECT_EQ(GuidToString(g), "{0123ABCD-00EF-4A5B-8C01-02030405FEFF}");
}

TEST(SystPack, MachineFacts) {
  EXPECT_EQ(GetWindowsVersionCode(), 0);
  EXPECT_EQ(IsUserAdmin(), ::geteuid() == 0);
  std::string platform, release;
  ASSERT_TRUE(GetOsFacts(platform, release));
  EXPECT_EQ(platform, "Linux");
  EXPECT_FALSE(release.empty());
}

}  // namespace
}  // namespace korvalinjari
