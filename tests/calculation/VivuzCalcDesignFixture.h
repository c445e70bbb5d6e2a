// A test fixture that stands the program's foundation up once per test suite on the standard
// database files of the build (with a private home folder) and gives every test a new design.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CalcNoticeRecorder.h"
#include "HeadlessProgram.h"
#include "VivuzCalc.h"
#include "VivuzCalcReference.h"
#include "VivuzMuut.h"

namespace korvalinjari::test {

class TDesignFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FProgram = std::make_unique<THeadlessProgram>(); }
  static void TearDownTestSuite() { FProgram.reset(); }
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
  static inline std::unique_ptr<THeadlessProgram> FProgram;
  std::optional<TCalcNoticeRecorder> FNoticeRecorder;
};

}  // namespace korvalinjari::test
