// A test fixture that stands the program's foundation up once per test suite on the standard
// database files of the build (with a private home folder) and gives every test a new design.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CalcNoticeRecorder.h"
#include "HeadlessStartup.h"
#include "KaytMuut.h"
#include "TestSupport.h"
#include "VivuzCalc.h"
#include "VivuzCalcReference.h"
#include "VivuzMuut.h"

namespace korvalinjari::test {

class TDesignFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FState = std::make_unique<TState>();
    THeadlessStartupOptions options;
    options.ProgramFolder = KORV_PROGRAM_DIR;
    options.ProgramName = "Korvalinjari";
    options.SetUpLog = false;
    HeadlessStartup(options);
  }
  static void TearDownTestSuite() {
    HeadlessShutdown();
    ClearDesignModel();
    FState.reset();
  }
  void SetUp() override { FNoticeRecorder.emplace(Notices); }
  void TearDown() override {
    FNoticeRecorder.reset();
    DesignModel.AccurateRun = false;
  }

  // Loads a reference design by name and runs the whole calculation, quick or accurate.
  static const TReferenceDesign& Design(const std::string& name) {
    for (const TReferenceDesign& d : ReferenceDesigns)
      if (name == d.Name) return d;
    throw std::runtime_error("no reference design " + name);
  }
  static int32_t Run(bool accurate) {
    DesignModel.AccurateRun = accurate;
    const int32_t result = CalcWholeWallCapacity(ReferenceInsideCorrosion);
    DesignModel.AccurateRun = false;
    return result;
  }

  std::vector<std::string> Notices;

 private:
  // The private home and the folder globals that the start-up changes, put back afterwards.
  struct TState {
    TempDir Home;
    ScopedEnv HomeEnv{"HOME", Home.Dir()};
    ScopedEnv ConfigEnv{"XDG_CONFIG_HOME", Home.File(".config")};
    std::string Program = ProgramFolder, Name = ProgramName, Maker = MakerFolderName;
    int32_t Kind = DataFolderKind;
    ~TState() {
      ProgramFolder = Program;
      ProgramName = Name;
      MakerFolderName = Maker;
      DataFolderKind = Kind;
    }
  };
  static inline std::unique_ptr<TState> FState;
  std::optional<TCalcNoticeRecorder> FNoticeRecorder;
};

}  // namespace korvalinjari::test
