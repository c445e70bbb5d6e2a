// The program block's start-up pieces that run without a window.
#include "Korvalinjari.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KaytMuut.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "SystPack.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

// The log of the installed program lies in its data folder beside its INI file, and carries
// the program's file name as the INI file does, although the log's folder is asked for under
// the name "Korvalinjari".
TEST(Korvalinjari, LogLiesBesideTheIniFileOfTheInstalledProgram) {
  test::TempDir root;
  test::ScopedEnv home("HOME", root.File("home"));
  test::ScopedEnv config("XDG_CONFIG_HOME", root.File("home/.config"));
  const std::string dataDir = root.Dir() + "home/Documents/Tavo/korvalinjari/";
  std::filesystem::create_directories(dataDir);
  const std::string savedMaker = MakerFolderName;
  MakerFolderName = "Tavo";
  SetExecutablePathForTests("/usr/lib/korvalinjari/korvalinjari");
  SetCommandLine(std::vector<std::string>{});
  ResetLogForTests();

  StartProgramLog();
  EXPECT_EQ(LogFileName(), dataDir + "korvalinjari.LOG");
  EXPECT_EQ(ExtractFilePath(LogFileName()),
            ExtractFilePath(GetIniFileName(2, MakerFolderName, "korvalinjari")));

  ResetLogForTests();
  SetExecutablePathForTests("");
  MakerFolderName = savedMaker;
}

// Installed, the program makes the user's data folder and its work folder at start, also when
// the user has no documents folder yet: its log and INI file then lie there, not in the
// temporary folder. Outside the system's folders it makes nothing.
TEST(Korvalinjari, TheInstalledProgramMakesTheUsersDataAndWorkFolders) {
  test::TempDir root;
  test::ScopedEnv home("HOME", root.File("home"));
  test::ScopedEnv config("XDG_CONFIG_HOME", root.File("home/.config"));
  std::filesystem::create_directories(root.File("home"));
  std::filesystem::create_directories(root.File("prog"));
  const std::string dataDir = root.Dir() + "home/Documents/Tavo/korvalinjari/";
  const std::string savedMaker = MakerFolderName;
  MakerFolderName = "Tavo";
  SetCommandLine(std::vector<std::string>{"-loglevel:Info"});

  SetExecutablePathForTests(root.Dir() + "prog/korvalinjari");
  ResetLogForTests();
  StartProgramLog();
  EXPECT_FALSE(std::filesystem::exists(root.File("home/Documents")));
  EXPECT_EQ(LogFileName(), root.Dir() + "prog/korvalinjari.LOG");

  SetExecutablePathForTests("/usr/lib/korvalinjari/korvalinjari");
  ResetLogForTests();
  StartProgramLog();
  EXPECT_TRUE(std::filesystem::is_directory(dataDir + "WorkDir"));
  EXPECT_EQ(LogFileName(), dataDir + "korvalinjari.LOG");
  EXPECT_TRUE(std::filesystem::exists(dataDir + "korvalinjari.LOG"));
  EXPECT_EQ(GetIniFileName(2, MakerFolderName, "korvalinjari"), dataDir + "korvalinjari.INI");

  ResetLogForTests();
  SetCommandLine(std::vector<std::string>{});
  SetExecutablePathForTests("");
  MakerFolderName = savedMaker;
}

}  // namespace
}  // namespace korvalinjari
