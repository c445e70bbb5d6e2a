#include <gtest/gtest.h>

#include <cmath>

#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzCalcDesignFixture.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

class VivuzCalcUserTest : public test::TDesignFixture {
 protected:
  // The comparison structure made the same as the upper level of the design.
  static void CompareWithTheUpperLevel() {
    TDesignModel& m = DesignModel;
    m.PileRecs[3] = m.PileRecs[1];
    m.SteelRecs[3] = m.SteelRecs[1];
    m.SheetPileRecs[2] = m.SheetPileRecs[1];
    m.SheetAngle[2] = m.SheetAngle[1];
  }
};

// A comparison structure equal to the upper level of the design has its bending resistance,
// with and without corrosion, on every wall type.
TEST_F(VivuzCalcUserTest, SameStructureSameResistance) {
  for (const char* name : {"Type1Empty", "Type1EmptyUncorroded", "Type2Empty", "Type3Empty"}) {
    SCOPED_TRACE(name);
    test::LoadReferenceDesign(Design(name));
    CompareWithTheUpperLevel();
    ASSERT_EQ(Run(false), 0);
    const TDesignModel& m = DesignModel;
    const double shear = m.PlasticShearResistance[1];
    const double steelEI = m.SteelEI[1][1][1];
    ASSERT_EQ(CalcUserStructureCapacity(test::ReferenceInsideCorrosion), 0);
    EXPECT_NEAR(m.MomentCapacity[3], m.MomentCapacity[1], 1e-9 * m.MomentCapacity[1]);
    EXPECT_EQ(m.SystemWidth[2], m.SystemWidth[1]);
    EXPECT_EQ(m.SystemWidthAlongWall[2], m.SystemWidthAlongWall[1]);
    EXPECT_EQ(m.WallDepth[2], m.WallDepth[1]);
    EXPECT_EQ(m.WorkPileRecs[2][1].Wall, m.WorkPileRecs[1][1].Wall);
    EXPECT_NEAR(m.SteelArea[2][1][1], m.SteelArea[1][1][1], 1e-9 * m.SteelArea[1][1][1]);
    EXPECT_EQ(m.LocalBucklingStrength[2][1][2], m.LocalBucklingStrength[1][1][2]);
    // It never runs the element resistances nor touches the design's own results.
    EXPECT_EQ(m.PlasticShearResistance[1], shear);
    EXPECT_EQ(m.SteelEI[1][1][1], steelEI);
    EXPECT_TRUE(Notices.empty());
  }
}

// The comparison structure computes a fill with bars as a plain concrete fill, and a zig-zag
// comparison wall takes its own angle.
TEST_F(VivuzCalcUserTest, FillAndAngleOfTheComparisonStructure) {
  test::LoadReferenceDesign(Design("Type1Bars"));
  CompareWithTheUpperLevel();
  TDesignModel& m = DesignModel;
  ASSERT_EQ(CalcUserStructureCapacity(1), 0);
  const double withBars = m.MomentCapacity[3];
  m.FillType = FillConcrete;
  ASSERT_EQ(Run(false), 0);
  EXPECT_NEAR(withBars, m.MomentCapacity[1], 1e-9 * withBars);

  test::LoadReferenceDesign(Design("Type3Empty"));
  CompareWithTheUpperLevel();
  m.SheetAngle[2] = 40;
  ASSERT_EQ(Run(false), 0);
  ASSERT_EQ(CalcUserStructureCapacity(1), 0);
  EXPECT_NEAR(m.SystemWidthAlongWall[2], m.SystemWidth[2] * std::cos(DegToRad(40)), 1e-12);
  EXPECT_NEAR(m.SystemWidthAlongWall[1], m.SystemWidth[1] * std::cos(DegToRad(20)), 1e-12);
  EXPECT_FALSE(CapacityCurveLists[2][3][1][1].empty());
  EXPECT_DOUBLE_EQ(m.MomentCapacity[3], 0.001 * m.MomentAtZeroAxial[2][3][1][1]);
  // The steeper wall gives more resistance per metre.
  EXPECT_GT(m.MomentCapacity[3], m.MomentCapacity[1]);
  // Its inside corrosion is the upper level's, counted on request.
  m.CorrosionAllowances.Inside[1][2] = 1.5;
  ASSERT_EQ(CalcUserStructureCapacity(0), 0);
  EXPECT_EQ(m.WorkPileRecs[2][1].Wall, m.PileRecs[3].Wall);
  ASSERT_EQ(CalcUserStructureCapacity(1), 0);
  EXPECT_EQ(m.CorrosionAllowances.Inside[1][1], 1.5);
  EXPECT_EQ(m.WorkPileRecs[2][1].Wall, m.PileRecs[3].Wall - 1.5);
}

}  // namespace
}  // namespace korvalinjari
