// A damaged design file never damages the design in memory: every truncation of a design file
// and a few thousand seeded byte flips of it are read, and after each the model is either a
// design the file holds (sound in every value) or the new design that a failed read leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Cp1252.h"
#include "DesignFileFixture.h"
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
    SCOPED_TRACE(what);
    const TDesignModel& m = DesignModel;
    auto in = [](double v, double low, double high) { return v >= low && v <= high; };
    EXPECT_TRUE(m.FileNamed);
    EXPECT_TRUE(in(m.WallType, 1, 3) && in(m.LockType, 1, 3) && in(m.FillType, 0, 4));
    EXPECT_TRUE(m.PileSeries == PileSeriesVX || m.PileSeries == PileSeriesVY);
    const TPartialFactorSet& f = m.PartialFactorSet;
    for (double factor : {f.GammaM0, f.GammaM1, f.GammaC, f.GammaS})
      EXPECT_TRUE(factor > 0 && factor <= 10) << factor;
    EXPECT_TRUE(in(m.CreepFactor, 0, 10) && in(m.DeadFactor, 0, 1));
    EXPECT_TRUE(in(m.ConcreteCover, 10, 100));
    const TCorrosionAllowances& c = m.CorrosionAllowances;
    for (int level = 1; level <= 2; ++level)
      EXPECT_TRUE(in(c.Air[level], 0, 15) && in(c.Soil[level], 0, 15) &&
                  in(c.Inside[level][2], 0, 15));
    EXPECT_TRUE(in(m.CustomPileSize[1], 400, 1220) && in(m.CustomPileSize[2], 8, 23) &&
                in(m.CustomPileSize[3], 8, 23));
    EXPECT_TRUE(m.BarCount == 0 || in(m.BarCount, 4, 30));
    EXPECT_TRUE(in(m.BarBundle, 1, 3));
    EXPECT_TRUE(in(m.PileRecs[3].Diameter, 100, 2000) && in(m.PileRecs[3].Wall, 2, 50));
    EXPECT_TRUE(m.WallType != WallTypeZigZagWall || in(m.SheetAngle[1], 5, 50));
    EXPECT_TRUE(in(m.WallMassInputs.WallLength, 10, 9999));
    for (int level = 1; level <= 2; ++level) {
      const TLevelLoad& load = m.LevelLoads[level];
      EXPECT_TRUE(in(load.V, 0, 20000));
      EXPECT_TRUE(load.ShowM ? in(load.M, -20000, 20000) : load.M == 1.0);
      EXPECT_TRUE(load.ShowN ? in(load.N, 1, 20000) : load.N == 1.0);
    }
    EXPECT_TRUE(std::isfinite(m.TargetDate));
    for (int level = 1; level <= 2; ++level) {
      EXPECT_LE(Utf8Length(m.PileRecs[level].PileName), 30u);
      EXPECT_LE(Utf8Length(m.SteelRecs[level].TerLujTxt), 20u);
      const TPileClass* pile = m.SelectedPile[level];
      EXPECT_TRUE(pile != nullptr ? m.PileRecs[level] == pile->PileRec()
                                  : m.PileRecs[level].Diameter == 0);
    }
    EXPECT_TRUE(m.SelectedTube == nullptr || m.TubeRec == m.SelectedTube->PileRec());
    EXPECT_NE(m.BarSteelObj, nullptr);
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
