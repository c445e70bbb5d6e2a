// The program's foundation stood up without a window, as the test suites of whole designs need
// it: the standard database files of the build's program folder, a private home folder (so that
// nothing of the user's own is read or made), and a new design. Everything the start-up changed
// is put back when the object goes.
#pragma once

#include <string>

#include "HeadlessStartup.h"
#include "KaytMuut.h"
#include "TestSupport.h"
#include "VivuzMuut.h"

namespace korvalinjari::test {

class THeadlessProgram {
 public:
  THeadlessProgram() {
    THeadlessStartupOptions options;
    options.ProgramFolder = KORV_PROGRAM_DIR;
    options.ProgramName = "Korvalinjari";
    options.SetUpLog = false;
    HeadlessStartup(options);
  }
  ~THeadlessProgram() {
    HeadlessShutdown();
    ClearDesignModel();
    ProgramFolder = FProgram;
    ProgramName = FName;
    MakerFolderName = FMaker;
    DataFolderKind = FKind;
  }
  THeadlessProgram(const THeadlessProgram&) = delete;
  THeadlessProgram& operator=(const THeadlessProgram&) = delete;

 private:
  TempDir FHome;
  ScopedEnv FHomeEnv{"HOME", FHome.Dir()};
  ScopedEnv FConfigEnv{"XDG_CONFIG_HOME", FHome.File(".config")};
  std::string FProgram = ProgramFolder, FName = ProgramName, FMaker = MakerFolderName;
  int32_t FKind = DataFolderKind;
};

}  // namespace korvalinjari::test
