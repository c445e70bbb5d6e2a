// A damaged design file never damages the design in memory: every truncation of a design file
// and a few thousand seeded byte flips of it are read, and after each the model is either a
// design the file holds (sound in every value) or the new design that a failed read leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Cp1252.h"
#include "DesignFileFixture.h"
#include "DesignModelSoundness.h"
#include "VivuzFile.h"

namespace korvalinjari::test {
namespace {

class VivuzFileRobustnessTest : public TDesignFileTest {
 protected:
  // The design in the window before each reading: another design than the file's, named.
  void SetUp() override {
    TDesignFileTest::SetUp();
    std::string other = WithAttribute(NormalFixture, "Project", "name", "Toinen");
    other = WithAttribute(other, "MNV", "V_Level2", "77.0");
    other = WithAttribute(other, "Wall", "wall_type", "VYPileWall");
    ASSERT_EQ(OpenText(other, "other.Vuv"), DesignFileRead);
    FBefore = CaptureDesignInputs();
    ResetDesignModel();
    FNewDesign = CaptureDesignInputs();
    FPath = Dir.File("damaged.Vuv");
  }

  // Reads the bytes over the design before, and checks what the model holds after.
  void Check(const std::string& bytes, const std::string& what) {
    RestoreDesignInputs(FBefore);
    WriteFileBytes(FPath, bytes);
    const int32_t result = OpenDesignFile(FPath);
    ASSERT_TRUE(result == DesignFileRead || result == DesignFileBadVersion ||
                result == DesignFileBadFormat)
        << what;
    if (result != DesignFileRead) {
      TDesignInputs now = CaptureDesignInputs();
      ASSERT_LT(std::fabs(now.TargetDate - FNewDesign.TargetDate), 1.0 / 24) << what;
      now.TargetDate = FNewDesign.TargetDate;
      ASSERT_TRUE(now == FNewDesign) << what;
      ++FRefused;
      return;
    }
    ++FRead;
    ExpectSound(what);
  }

  // Every value of the model lies where its input field allows, and every product and grade
  // is one of the lists' or none.
  static void ExpectSound(const std::string& what) {
    EXPECT_EQ(UnsoundDesignValue(), "") << what;
  }

  std::string FPath;
  TDesignInputs FBefore, FNewDesign;
  int FRead = 0, FRefused = 0;
};

TEST_F(VivuzFileRobustnessTest, EveryTruncation) {
  // Without log lines of its own the test stays quick; the lines are tested elsewhere.
  ResetLogForTests();
  const std::string bytes = Fill(NormalFixture);
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    Check(bytes.substr(0, length), "length " + std::to_string(length));
    if (HasFatalFailure()) return;
  }
  // Only a cut in the closing layout leaves the design whole.
  EXPECT_GT(FRefused, static_cast<int>(bytes.size()) - 5);
}

TEST_F(VivuzFileRobustnessTest, SeededByteFlips) {
  ResetLogForTests();
  const std::string bytes = Fill(NormalFixture);
  std::mt19937 random(20250602);
  std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
  std::uniform_int_distribution<int> value(1, 255);
  for (int flip = 0; flip < 3000; ++flip) {
    std::string damaged = bytes;
    const std::size_t at = position(random);
    damaged[at] = static_cast<char>(damaged[at] ^ value(random));
    Check(damaged, "flip " + std::to_string(flip) + " at " + std::to_string(at));
    if (HasFatalFailure()) return;
  }
  // Both outcomes occur: the flips hit markup and values alike.
  EXPECT_GT(FRead, 1000);
  EXPECT_GT(FRefused, 500);
}

}  // namespace
}  // namespace korvalinjari::test
