// The rules of the pile page's inputs and the first result page's derived values, on their own:
// the custom size warnings and grade limits, the corrosion replacement, the inner tube's gap,
// the custom pile record, and the wall's mass, stiffness and design strengths per metre.
#include "PileInputRules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

class PileInputRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearDesignModel(); }
  void TearDown() override { ClearDesignModel(); }
};

TEST_F(PileInputRulesTest, S550J2HTakesThinWallsAndThickerOnesFromDiameter711) {
  const struct {
    double D, t;
    bool allowed;
  } cases[] = {{400, 16, true}, {400, 16.01, false},  {710.9, 18, false},
               {711, 18, true}, {1220, 18.01, false}, {1220, 8, true}};
  for (const auto& c : cases)
    EXPECT_EQ(S550J2HAllowed(c.D, c.t), c.allowed) << c.D << "/" << c.t;
}

TEST_F(PileInputRulesTest, DiameterToWallAtOrBelow35IsCritical) {
  EXPECT_TRUE(IsCriticalDiameterToWall(700, 20));   // exactly 35
  EXPECT_TRUE(IsCriticalDiameterToWall(400, 12));   // 33.3
  EXPECT_FALSE(IsCriticalDiameterToWall(711, 20));  // 35.55
}

TEST_F(PileInputRulesTest, ARefusedCorrosionBecomesTheWallLessThreeAtLeastNothing) {
  TPileRec pile;
  pile.Wall = 10;
  // Enough wall is left: nothing replaces the allowances.
  EXPECT_FALSE(CorrosionReplacement(FillNone, 0, pile, 7.54, 1.0).has_value());
  // Too little wall: the wall less 3 mm.
  EXPECT_EQ(CorrosionReplacement(FillNone, 0, pile, 7.56, 1.0), 7.0);
  // Bars carry the filled pile, so its wall may wear.
  EXPECT_FALSE(CorrosionReplacement(FillConcreteBars, 8, pile, 8.6, 0).has_value());
  pile.Wall = 2.5;
  EXPECT_EQ(CorrosionReplacement(FillNone, 0, pile, 2.0, 0), 0.0);
  EXPECT_EQ(RefusedCorrosionReplacement(12.5), 9.5);
  EXPECT_EQ(RefusedCorrosionReplacement(2.9), 0.0);
}

TEST_F(PileInputRulesTest, AnInnerTubeNeeds25MillimetresOnEachSide) {
  EXPECT_TRUE(InnerTubeFits(600, 550));     // exactly 25 mm each side
  EXPECT_TRUE(InnerTubeFits(600, 550.04));  // short by 0.04 mm: rounds to 0
  EXPECT_FALSE(InnerTubeFits(600, 550.1));  // short by 0.1 mm
  EXPECT_FALSE(InnerTubeFits(508, 508));
  EXPECT_TRUE(IsConcreteCoverBelowMinimum(24.9));
  EXPECT_FALSE(IsConcreteCoverBelowMinimum(25));
}

TEST_F(PileInputRulesTest, ACustomPileIsNamedBySizeAndTakesTheTubesValues) {
  TPileRec base;
  base.PileName = "RR 711/12.5";
  base.FileId = 42;
  base.Flags = 3;
  base.Rdl = 1234;
  const TPileRec pile = CustomPileRec(base, 711, 17.5);
  const TTubeSectionValues values = CalcTubeSectionValues(711, 17.5);
  EXPECT_EQ(pile.PileName, "711/17.5");
  EXPECT_EQ(pile.Diameter, 711);
  EXPECT_EQ(pile.Wall, 17.5);
  EXPECT_EQ(pile.Area, values.Area);
  EXPECT_EQ(pile.Weight, values.Weight);
  EXPECT_EQ(pile.Wel, values.Wel);
  EXPECT_EQ(pile.EI, values.EI);
  // What is not the size stays the pile's.
  EXPECT_EQ(pile.FileId, 42);
  EXPECT_EQ(pile.Flags, 3);
  EXPECT_EQ(pile.Rdl, 1234);
  EXPECT_EQ(CustomPileRec(base, 1220, 8).PileName, "1220/8");
}

TEST_F(PileInputRulesTest, TheWallMassPerMetreAddsTubeLocksAndSheetPile) {
  TDesignModel& m = DesignModel;
  m.LockType = LockTypeE21;
  m.PileRecs[1].Weight = 200;
  m.PileRecs[2].Weight = 150;
  m.SheetPileRecs[1].Weight = 95;
  m.TubeRec.FileId = -1;
  m.TubeRec.Weight = 60;
  m.WallType = WallTypeZavezErod;
  EXPECT_FALSE(LevelWallMassPerMetre(1).has_value());  // no system width yet
  m.SystemWidthAlongWall[1] = 2.0;
  const double locks = 2 * LockMassE21;
  EXPECT_DOUBLE_EQ(*LevelWallMassPerMetre(1), (200 + locks + 95) / 2.0);
  EXPECT_DOUBLE_EQ(*LevelWallMassPerMetre(2), (150 + locks + 95) / 2.0);
  m.TubeRec.FileId = 7;
  // A tube product chosen while the pile had an inner tube, left when its fill became plain
  // concrete: there is no inner tube in the pile.
  m.FillType = FillConcrete;
  EXPECT_DOUBLE_EQ(*LevelWallMassPerMetre(1), (200 + locks + 95) / 2.0);
  m.FillType = FillConcreteBarsTube;  // a chosen inner tube counts
  EXPECT_DOUBLE_EQ(*LevelWallMassPerMetre(1), (200 + 60 + locks + 95) / 2.0);
  m.WallType = WallTypeVYPileWall;  // a wall of tubes alone has no sheet piles
  EXPECT_DOUBLE_EQ(*LevelWallMassPerMetre(2), (150 + 60 + locks) / 2.0);
  EXPECT_THROW(LevelWallMassPerMetre(3), ERangeError);
}

TEST_F(PileInputRulesTest, TheWallStiffnessIsTheSteelsForAnEmptyPileElseTheComposite) {
  TDesignModel& m = DesignModel;
  m.SteelEI[1][1][1] = 1000;
  m.SteelEI[1][1][2] = 800;
  m.SteelEA[1][1][1] = 50;
  m.SteelEA[1][1][2] = 40;
  m.CompositeEI[1][1] = 3000;
  m.CompositeEI[1][2] = 2400;
  m.CompositeEA[1][1] = 150;
  m.CompositeEA[1][2] = 120;
  m.SystemWidthAlongWall[1] = 2.0;
  m.FillType = FillNone;
  EXPECT_EQ(LevelWallStiffnessPerMetre(1).EI, 500);
  EXPECT_EQ(LevelWallStiffnessPerMetre(2).EA, 20);
  m.FillType = FillConcrete;
  EXPECT_EQ(LevelWallStiffnessPerMetre(1).EI, 1500);
  EXPECT_EQ(LevelWallStiffnessPerMetre(2).EA, 60);
  m.SystemWidthAlongWall[1] = 0;
  EXPECT_TRUE(std::isnan(LevelWallStiffnessPerMetre(1).EI));
  EXPECT_THROW(LevelWallStiffnessPerMetre(0), ERangeError);
  EXPECT_EQ(PerMetreOfWall(9, 3), 3);
}

TEST_F(PileInputRulesTest, CorrodedDiameterAndDesignStrengths) {
  EXPECT_EQ(CorrodedDiameter(711, 2.0), 707);
  EXPECT_EQ(CorrodedDiameter(711, 0), 711);
  EXPECT_EQ(DesignStrength(500, 1.25), 400);
  EXPECT_TRUE(std::isnan(DesignStrength(500, 0)));
  TDesignModel& m = DesignModel;
  m.BarSteelRec.AMRaja = 500;
  m.PartialFactorSet.GammaS = 1.15;
  EXPECT_EQ(BarDesignYieldStrength(), 500 / 1.15);
  m.PartialFactorSet.GammaS = 0;
  EXPECT_TRUE(std::isnan(BarDesignYieldStrength()));
}

}  // namespace
}  // namespace korvalinjari
