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

}  // namespace
}  // namespace korvalinjari
