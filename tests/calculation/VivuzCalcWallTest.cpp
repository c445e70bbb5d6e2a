#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Exceptions.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

constexpr double Pi = std::numbers::pi;

TPileRec Pile(double D, double t) {
  TPileRec p;
  p.Diameter = D;
  p.Wall = t;
  p.FileId = 1;
  return p;
}

TSheetPileRec Sheet(double width) {
  TSheetPileRec s;
  s.SysWidth = width;
  return s;
}

class VivuzCalcWallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    CreateCurveLists();
    FSaved = SetCalcNoticeHandler([this](const std::string& text) { Notices.push_back(text); });
  }
  void TearDown() override {
    SetCalcNoticeHandler(FSaved);
    FreeCurveLists();
    ClearDesignModel();
  }
  std::vector<std::string> Notices;

 private:
  TCalcNoticeHandler FSaved;
};

TEST_F(VivuzCalcWallTest, SystemWidthsAndWallDepth) {
  const TPileRec pile = Pile(813, 12.5);
  const TSheetPileRec sheet = Sheet(0.6);
  EXPECT_EQ(GetLockWidth(1), 0.05);
  EXPECT_EQ(GetLockWidth(2), 0.065);
  EXPECT_EQ(GetLockWidth(3), 0.064);
  EXPECT_EQ(GetLockWidth(4), 0);
  EXPECT_DOUBLE_EQ(CalcSystemWidth(1, 1, pile, 20, sheet), 0.813 + 0.6 + 0.05);
  EXPECT_DOUBLE_EQ(CalcSystemWidth(3, 2, pile, 20, sheet), 0.813 + 0.6 + 0.065);
  // A drilled-pile wall has no sheet pile; its connector still counts.
  EXPECT_DOUBLE_EQ(CalcSystemWidth(2, 3, pile, 20, sheet), 0.813 + 0.064);
  // Only a zig-zag wall is projected.
  const double b = 0.813 + 0.6 + 0.05;
  EXPECT_DOUBLE_EQ(CalcProjectedSystemWidth(2, 1, 1, 30, pile, sheet), b);
  EXPECT_NEAR(CalcProjectedSystemWidth(1, 3, 1, 30, pile, sheet), b / 2, 1e-15);
  EXPECT_NEAR(CalcProjectedSystemWidth(2, 3, 1, 30, pile, sheet), b * std::sqrt(3.0) / 2, 1e-15);
  EXPECT_DOUBLE_EQ(CalcProjectedSystemWidth(5, 3, 1, 30, pile, sheet), b);
  EXPECT_DOUBLE_EQ(CalcWallDepth(1, 1, pile, 30, sheet), 0.813);
  EXPECT_DOUBLE_EQ(CalcWallDepth(2, 3, pile, 30, sheet), 0.813);
  EXPECT_NEAR(CalcWallDepth(3, 1, pile, 30, sheet), 0.813 + b / 2, 1e-15);
  EXPECT_EQ(CalcWallDepth(4, 1, pile, 30, sheet), 0);
  // A zig-zag wall at angle 0 lies on the wall line.
  EXPECT_EQ(CalcProjectedSystemWidth(1, 3, 1, 0, pile, sheet), 0);
  EXPECT_EQ(CalcProjectedSystemWidth(2, 3, 1, 0, pile, sheet),
            CalcSystemWidth(3, 1, pile, 0, sheet));
  EXPECT_DOUBLE_EQ(CalcWallDepth(3, 1, pile, 0, sheet), 0.813);
}

TEST_F(VivuzCalcWallTest, InsideCorrosionThinsTheWorkingPile) {
  TPileRec src = Pile(610, 14.2);
  src.PileName = "VY 610";
  TPileRec dst;
  ReducePileForInsideCorrosion(src, dst, 0.5);
  EXPECT_EQ(dst.PileName, "VY 610");
  EXPECT_DOUBLE_EQ(dst.Wall, 13.7);
  EXPECT_NEAR(dst.Area, Pi / 4 * (610.0 * 610 - 582.6 * 582.6), 1e-6);
}

// The combined section of a zig-zag unit against the parallel-axis theorem: two piles h = 300
// mm either side of the wall line, I = sum of I_i + A_i (y_i - centroid)².
TEST_F(VivuzCalcWallTest, ZigZagSectionByTheParallelAxisTheorem) {
  TDesignModel& m = DesignModel;
  m.SystemWidthAcrossWall[1] = 0.6;
  m.SystemWidthAlongWall[1] = 1.25;
  m.PileRecs[1].Diameter = 600;
  m.SteelArea[1][1][1] = 100;  // cm²
  m.SteelArea[1][2][1] = 80;
  m.SteelInertia[1][1][1] = 50000;  // cm⁴
  m.SteelInertia[1][2][1] = 40000;
  m.SteelCentroidOffset[1][1][1] = 4;  // mm
  m.SteelCentroidOffset[1][2][1] = -3;
  CalcZigZagSection(1);
  const double y1 = 300 + 4, y2 = -300 - 3;
  const double A1 = 10000, A2 = 8000;
  const double c = (A1 * y1 + A2 * y2) / (A1 + A2);
  const double I = 5e8 + 4e8 + A1 * (y1 - c) * (y1 - c) + A2 * (y2 - c) * (y2 - c);
  EXPECT_NEAR(m.ZigZagCentroidOffset[1], c, 1e-9);
  EXPECT_NEAR(m.ZigZagAreaPerMetre[1], 18000 / 2.5, 1e-9);
  EXPECT_NEAR(m.ZigZagModulusPerMetre[1], 0.001 * I / (300 + std::fabs(c) + 300) / 2.5, 1e-6);
  // A unit worn through gives zeros, never a division by zero.
  m.SteelArea[1][1][1] = m.SteelArea[1][2][1] = 0;
  m.SteelInertia[1][1][1] = m.SteelInertia[1][2][1] = 0;
  m.SystemWidthAlongWall[1] = 0;
  CalcZigZagSection(1);
  EXPECT_EQ(m.ZigZagCentroidOffset[1], 0);
  EXPECT_EQ(m.ZigZagAreaPerMetre[1], 0);
  EXPECT_EQ(m.ZigZagModulusPerMetre[1], 0);
}

TEST_F(VivuzCalcWallTest, MeanCurveOfTheTwoPiles) {
  for (int face = 1; face <= 2; ++face) {
    AddCapacityCurvePoint(1, 1, 2, face, 1, 1000, 0, 5, 1, 2, 3, 4, 90);
    AddCapacityCurvePoint(1, 1, 2, face, 0, 500, 300, 5, 1, 2, 3, 4, 90);
    AddCapacityCurvePoint(1, 1, 2, face, 2, 0, 400, 5, 1, 2, 3, 4, 90);
    AddCapacityCurvePoint(1, 2, 2, face, 1, 800, 20, 7, -1, -2, -3, -4, 270);
    AddCapacityCurvePoint(1, 2, 2, face, 3, 300, 200, 7, -1, -2, -3, -4, 270);
  }
  AddCapacityCurvePoint(1, 4, 2, 1, 9, 9, 9, 9, 9, 9, 9, 9, 9);
  BuildMeanCapacityCurve(1, 2);
  for (int face = 1; face <= 2; ++face) {
    const TCapacityCurve& c = CapacityCurveLists[1][4][2][face];
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[1].PointMode, 3);
    EXPECT_EQ(c[1].N, 400);
    EXPECT_EQ(c[1].Mx, 250);
    EXPECT_EQ(c[1].My, 0);
    EXPECT_EQ(c[1].EpsLefX, -1);
    EXPECT_EQ(c[1].EpsRigX, -2);
    EXPECT_EQ(c[1].EpsTopY, -3);
    EXPECT_EQ(c[1].EpsBotY, -4);
    EXPECT_EQ(c[1].Angle, 270);
  }
}

// The moment at zero axial force: interpolated where the curve crosses it; the end point of a
// curve traced to the searched point of zero axial force (within 0.5 kN per pile); otherwise 0
// with a notice, never a value of an earlier calculation.
TEST_F(VivuzCalcWallTest, MomentAtZeroAxialForce) {
  TDesignModel& m = DesignModel;
  m.SystemWidthAlongWall[1] = 2.0;
  AddCapacityCurvePoint(1, 1, 1, 1, 0, 1000, 0, 0, 0, 0, 0, 0, 0);
  AddCapacityCurvePoint(1, 1, 1, 1, 0, 100, 400, 0, 0, 0, 0, 0, 0);
  AddCapacityCurvePoint(1, 1, 1, 1, 0, -300, 200, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(CalcMomentAtZeroAxial(1, 1, 1, 1));
  EXPECT_DOUBLE_EQ(m.MomentAtZeroAxial[1][1][1][1], 350);

  struct Case {
    double lastN;
    bool found;
  };
  for (const Case c : {Case{0.24, true}, Case{0.25, true}, Case{0.26, false}}) {
    ClearCapacityCurve(1, 1, 1, 2);
    AddCapacityCurvePoint(1, 1, 1, 2, 0, 1000, 0, 0, 0, 0, 0, 0, 0);
    AddCapacityCurvePoint(1, 1, 1, 2, 5, c.lastN, -420, 0, 0, 0, 0, 0, 0);
    m.MomentAtZeroAxial[1][1][1][2] = 99;
    Notices.clear();
    EXPECT_EQ(CalcMomentAtZeroAxial(1, 1, 1, 2), c.found) << c.lastN;
    EXPECT_EQ(m.MomentAtZeroAxial[1][1][1][2], c.found ? -420 : 0) << c.lastN;
    EXPECT_EQ(Notices.size(), c.found ? 0u : 1u) << c.lastN;
  }
  ASSERT_EQ(Notices.size(), 1u);
  EXPECT_NE(Notices[0].find("level 1, face 2"), std::string::npos) << Notices[0];
  // An empty curve (a run that was aborted) has no moment either.
  m.MomentAtZeroAxial[2][3][2][1] = 99;
  EXPECT_FALSE(CalcMomentAtZeroAxial(2, 3, 2, 1));
  EXPECT_EQ(m.MomentAtZeroAxial[2][3][2][1], 0);
}

}  // namespace
}  // namespace korvalinjari
