// The quantities, masses and costs of the designed wall and of the comparison structure, against
// figures worked out by hand from the products and the HZ-M/AZ catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "VivuzCalc.h"
#include "VivuzHzAzWall.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

constexpr double pi = std::numbers::pi;

class QuantitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    BuildHzAzWallTable();
    TDesignModel& m = DesignModel;
    m.WallType = WallTypeZavezErod;
    m.LockType = LockTypeE21;
    m.UnitPriceSet = StandardUnitPriceSet();  // 1000, 1000, 50, 50, 50
    m.WallMassInputs = DefaultWallMassInputs();
  }
  void TearDown() override {
    FreeHzAzWallTable();
    ClearDesignModel();
  }

  static TPileRec Pile(double D, double weight) {
    TPileRec p;
    p.FileId = 1;
    p.Diameter = D;
    p.Weight = weight;
    return p;
  }
  static TSheetPileRec Sheet(double weight, double coatArea) {
    TSheetPileRec s;
    s.FileId = 1;
    s.Weight = weight;
    s.CoatArea = coatArea;
    return s;
  }
  // A designed wall of 800 mm tubes, 200 kg/m above and 150 kg/m below, sheet piles of
  // 95 kg/m and 1.4 m²/m between them, 2 m apart along the wall.
  static void TubeWall() {
    TDesignModel& m = DesignModel;
    m.PileRecs[1] = Pile(800, 200);
    m.PileRecs[2] = Pile(800, 150);
    m.SheetPileRecs[1] = Sheet(95, 1.4);
    m.SystemWidthAlongWall[1] = 2.0;
  }
  static void HzAzComparison(const std::string& key) {
    DesignModel.UserStructureKind = 1;
    DesignModel.HzAzWallKey = key;
  }
};

// ---- Counting systems along the wall -----------------------------------------------------------

TEST_F(QuantitiesTest, APileCountOfDecimalWidthsIsDecidedWithinARelativeTolerance) {
  struct TCase {
    double WallLength, Diameter, Width;
    int32_t Piles;
  };
  const TCase cases[] = {
      // (n - 1) x width + D / 1000 exactly: n piles. Plain doubles give x 23.000000000000004
      // here, one pile too many.
      {30, 813, 1.269, 24},
      // ... and 6.999999999999999 here, where the whole part alone is one pile short.
      {13, 813, 1.741, 8},
      // A little more wall: one pile more.
      {30.001, 813, 1.269, 25},
      {13.001, 813, 1.741, 9},
      // x = 49.6.
      {100, 800, 2.0, 51},
      // The wall no longer than one pile.
      {0.8, 800, 2.0, 1},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TubeWallPileCount(c.WallLength, c.Diameter, c.Width), c.Piles)
        << c.WallLength << " " << c.Width;
  EXPECT_FALSE(HasFractionalPart((30 - 0.813) / 1.269));
  EXPECT_FALSE(HasFractionalPart((13 - 0.813) / 1.741));
  EXPECT_TRUE(HasFractionalPart(23 + 1e-7));
  EXPECT_TRUE(HasFractionalPart(0.5));
  EXPECT_EQ(SnapToWhole(6.999999999999999), 7.0);
  EXPECT_EQ(SnapToWhole(6.9999), 6.9999);
  EXPECT_THROW(TubeWallPileCount(1e12, 800, 1e-3), ERangeError);
}

TEST_F(QuantitiesTest, ADesignedWallOfTwoLevelsWorkedByHand) {
  TDesignModel& m = DesignModel;
  TubeWall();
  m.WallMassInputs = {100, 6, 4, 8, 9, CoatModeBothSides, 7, CoatModeOneSide, 10};
  TUnitPriceSet& p = m.UnitPriceSet;
  p[UnitPricePileMaterial][1] = 1000;
  p[UnitPriceSheetMaterial][1] = 900;
  p[UnitPriceLockMaterial][1] = 40;
  p[UnitPricePileCoating][1] = 30;
  p[UnitPriceSheetCoating][1] = 20;
  CalcWallQuantities(1);

  // x = (100 - 0.8) / 2 = 49.6: 51 piles covering 50 x 2 + 0.8 m.
  EXPECT_TRUE(m.QuantitiesComputed[1]);
  EXPECT_EQ(m.PileCount[1], 51);
  EXPECT_DOUBLE_EQ(m.CoveredWallLength[1], 100.8);
  EXPECT_DOUBLE_EQ(m.PileLengthTotal[1][1], 306);
  EXPECT_DOUBLE_EQ(m.PileLengthTotal[1][2], 204);
  EXPECT_DOUBLE_EQ(m.PileMass[1][1], 61200);
  EXPECT_DOUBLE_EQ(m.PileMass[1][2], 30600);
  EXPECT_DOUBLE_EQ(m.PileMassPerMetre[1][1], 200);
  EXPECT_DOUBLE_EQ(m.PileMassPerMetre[1][2], 150);
  // 50 sheet piles of 8 m.
  EXPECT_EQ(m.SheetPileCount[1], 50);
  EXPECT_DOUBLE_EQ(m.SheetLengthTotal[1], 400);
  EXPECT_DOUBLE_EQ(m.SheetPileMass[1], 38000);
  EXPECT_DOUBLE_EQ(m.SheetPileMassPerMetre[1], 95);
  // Two 9 m connectors of 6.34 kg/m per sheet pile.
  EXPECT_DOUBLE_EQ(m.LockLengthTotal[1], 900);
  EXPECT_DOUBLE_EQ(m.LockMassPerMetre[1], 12.68);
  EXPECT_DOUBLE_EQ(m.LockMass[1], 5706);
  EXPECT_DOUBLE_EQ(m.TotalMass[1], 135506);
  EXPECT_DOUBLE_EQ(m.WallMassPerMetre[1], 135506 / 100.8);
  EXPECT_DOUBLE_EQ(m.WallMassPerSquareMetre[1], 135506 / 100.8 / 10);
  // Both faces of the piles over 7 m: the 6 m of the upper level and 1 m of the lower one.
  EXPECT_DOUBLE_EQ(m.PileCoatArea[1][1], 51 * pi * 0.8 * 6);
  EXPECT_DOUBLE_EQ(m.PileCoatArea[1][2], 51 * pi * 0.8 * 1);
  EXPECT_DOUBLE_EQ(m.PileCoatAreaPerMetre[1][1], 51 * pi * 0.8 * 6 / 100.8);
  EXPECT_DOUBLE_EQ(m.PileCoatAreaPerMetre[1][2], 51 * pi * 0.8 / 100.8);
  // One face of the sheet piles, over their 8 m (10 m are asked for).
  EXPECT_DOUBLE_EQ(m.SheetCoatArea[1], 50 * 0.7 * 8);
  EXPECT_DOUBLE_EQ(m.SheetCoatAreaPerMetre[1], 280 / 100.8);
  // The maker's prices.
  EXPECT_DOUBLE_EQ(m.PileCost[1], 91800);
  EXPECT_DOUBLE_EQ(m.SheetPileCost[1], 34200);
  EXPECT_DOUBLE_EQ(m.LockCost[1], 36000);
  EXPECT_DOUBLE_EQ(m.PileCoatCost[1], 51 * pi * 0.8 * 7 * 30);
  EXPECT_DOUBLE_EQ(m.SheetCoatCost[1], 5600);
  EXPECT_DOUBLE_EQ(m.TotalCost[1], 91800 + 34200 + 36000 + 51 * pi * 0.8 * 7 * 30 + 5600);
  // The comparison structure is not touched.
  EXPECT_EQ(m.PileCount[2], 0);
  EXPECT_FALSE(m.QuantitiesComputed[2]);
}

TEST_F(QuantitiesTest, ATubeComparisonWallTakesItsTubeOverBothPileLengthsAndTheUsersPrices) {
  TDesignModel& m = DesignModel;
  m.PileRecs[3] = Pile(1000, 300);
  m.SheetPileRecs[2] = Sheet(100, 1.5);
  m.SystemWidthAlongWall[2] = 2.5;
  m.WallMassInputs = {101, 6, 4, 8, 9, CoatModeOneSide, 12, CoatModeBothSides, 5};
  m.UnitPriceSet[UnitPricePileMaterial][2] = 800;
  m.UnitPriceSet[UnitPriceLockMaterial][2] = 10;
  m.CostPerKg = 99;
  CalcWallQuantities(2);
  // x = (101 - 1) / 2.5 = 40 exactly: 41 tubes of 10 m.
  EXPECT_EQ(m.PileCount[2], 41);
  EXPECT_DOUBLE_EQ(m.CoveredWallLength[2], 101);
  EXPECT_DOUBLE_EQ(m.PileLengthTotal[2][1], 410);
  EXPECT_DOUBLE_EQ(m.PileMass[2][1], 123000);
  EXPECT_EQ(m.PileMass[2][2], 0);
  EXPECT_EQ(m.PileMassPerMetre[2][2], 0);
  EXPECT_EQ(m.SheetPileCount[2], 40);
  EXPECT_DOUBLE_EQ(m.SheetPileMass[2], 32000);
  EXPECT_DOUBLE_EQ(m.LockLengthTotal[2], 720);
  EXPECT_DOUBLE_EQ(m.TotalMass[2], 123000 + 32000 + 720 * 6.34);
  // Half the perimeter over min(12, 10) m; both faces of the sheet piles over 5 m.
  EXPECT_DOUBLE_EQ(m.PileCoatArea[2][1], 41 * pi / 2 * 10);
  EXPECT_EQ(m.PileCoatArea[2][2], 0);
  EXPECT_DOUBLE_EQ(m.SheetCoatArea[2], 40 * 1.5 * 5);
  EXPECT_DOUBLE_EQ(m.PileCost[2], 123 * 800);
  EXPECT_DOUBLE_EQ(m.LockCost[2], 7200);
  EXPECT_DOUBLE_EQ(m.TotalCost[2], 123 * 800 + 32 * 1000 + 7200 + 41 * pi / 2 * 10 * 50 + 300 * 50);
  EXPECT_DOUBLE_EQ(m.CostPerKg, m.TotalCost[2] / m.TotalMass[2]);
}

// HZ 680M in system 12 with AZ 13-770 (W1 2.03 m, king piles 0.474 m wide and 274.5 kg/m, AZ
// 152.1 kg/m a system, coating 0.582 and 1.85 m²/m), the inputs and prices of a new design.
TEST_F(QuantitiesTest, AnHzAzComparisonWallWorkedByHandFromTheCatalogue) {
  TDesignModel& m = DesignModel;
  HzAzComparison("HZ 680M - 12 - AZ 13-770");
  CalcWallQuantities(2);
  // round(100 / 2.03 = 49.26) = 49 systems and the closing king pile.
  EXPECT_EQ(m.PileCount[2], 50);
  EXPECT_DOUBLE_EQ(m.CoveredWallLength[2], 99.944);
  EXPECT_DOUBLE_EQ(m.PileLengthTotal[2][1], 250);
  EXPECT_DOUBLE_EQ(m.PileMass[2][1], 68625);
  EXPECT_DOUBLE_EQ(m.PileMass[2][2], 68625);
  EXPECT_DOUBLE_EQ(m.PileMassPerMetre[2][2], 274.5);
  // Two AZ sheet piles a system.
  EXPECT_EQ(m.SheetPileCount[2], 98);
  EXPECT_DOUBLE_EQ(m.SheetPileMassPerMetre[2], 76.05);
  EXPECT_NEAR(m.SheetPileMass[2], 74529, 1e-8);
  EXPECT_NEAR(m.TotalMass[2], 211779, 1e-8);
  // The connectors count in length only.
  EXPECT_DOUBLE_EQ(m.LockLengthTotal[2], 1000);
  EXPECT_EQ(m.LockMass[2], 0);
  EXPECT_EQ(m.LockMassPerMetre[2], 0);
  EXPECT_EQ(m.LockCost[2], 0);
  EXPECT_NEAR(m.WallMassPerMetre[2], 211779 / 99.944, 1e-9);
  EXPECT_NEAR(m.WallMassPerSquareMetre[2], 211779 / 99.944 / 10, 1e-9);
  // One face: 0.582 x 5 m x 50 king piles; 1.85 x 5 m x 98 / 2.
  EXPECT_NEAR(m.PileCoatArea[2][1], 145.5, 1e-9);
  EXPECT_EQ(m.PileCoatArea[2][2], 0);
  EXPECT_NEAR(m.SheetCoatArea[2], 453.25, 1e-9);
  EXPECT_EQ(m.SheetCoatAreaPerMetre[2], 0);
  EXPECT_NEAR(m.PileCost[2], 137250, 1e-8);
  EXPECT_NEAR(m.SheetPileCost[2], 74529, 1e-8);
  EXPECT_NEAR(m.PileCoatCost[2], 7275, 1e-8);
  EXPECT_NEAR(m.SheetCoatCost[2], 22662.5, 1e-8);
  EXPECT_NEAR(m.TotalCost[2], 241716.5, 1e-8);
  EXPECT_NEAR(m.CostPerKg, 1.1414, 5e-5);
  EXPECT_TRUE(WallQuantityApplies(2, TQuantityDivisor::TotalMass));
  // A coated length beyond the 10 m sheet piles coats the sheet piles only (the rule of the
  // tube wall), both faces: 1.85 x 10 m x 98.
  m.WallMassInputs.SheetCoatLength = 12;
  m.WallMassInputs.SheetCoatMode = CoatModeBothSides;
  CalcWallQuantities(2);
  EXPECT_NEAR(m.SheetCoatArea[2], 1813, 1e-9);
}

// HZ 1080M B as pairs of king piles alone (C23): 0.95 m a system, 659.8 kg/m, coating
// 1.068 m²/m, three connectors a pile.
TEST_F(QuantitiesTest, AKingPileSystemHasNoSheetPilesNoClosingPileAndThreeConnectors) {
  TDesignModel& m = DesignModel;
  HzAzComparison("HZ 1080M B - C23");
  CalcWallQuantities(2);
  // round(100 / 0.95 = 105.26) = 105 pairs, no more; they cover 105 x 0.95 m.
  EXPECT_EQ(m.PileCount[2], 105);
  EXPECT_DOUBLE_EQ(m.CoveredWallLength[2], 99.75);
  EXPECT_EQ(m.SheetPileCount[2], 0);
  EXPECT_EQ(m.SheetPileMass[2], 0);
  EXPECT_EQ(m.SheetCoatArea[2], 0);
  EXPECT_DOUBLE_EQ(m.LockLengthTotal[2], 3 * 105 * 10);
  EXPECT_NEAR(m.TotalMass[2], 692790, 1e-7);
  EXPECT_NEAR(m.PileCoatArea[2][1], 560.7, 1e-9);
  EXPECT_NEAR(m.TotalCost[2], 692790 + 560.7 * 50, 1e-7);
  EXPECT_NEAR(m.CostPerKg, 720825.0 / 692790, 1e-12);
}

TEST_F(QuantitiesTest, AnHzAzCountOfAnExactHalfRoundsToTheEvenNeighbour) {
  TDesignModel& m = DesignModel;
  // 154 / 2.464 = 62.5 systems: 62, and the closing king pile.
  HzAzComparison("HZ 680M - 24 - AZ 13-770");
  m.WallMassInputs.WallLength = 154;
  CalcWallQuantities(2);
  EXPECT_EQ(m.PileCount[2], 63);
  EXPECT_DOUBLE_EQ(m.CoveredWallLength[2], 62 * 2.464 + 0.908);
  EXPECT_EQ(m.SheetPileCount[2], 124);
}

// ---- The edge cases of the rules ----------------------------------------------------------------

TEST_F(QuantitiesTest, ADrilledPileWallHasNoSheetPilesAndTwoConnectorsAPile) {
  TDesignModel& m = DesignModel;
  TubeWall();
  m.WallType = WallTypeVYPileWall;
  m.LockType = LockTypeRMRF;
  CalcWallQuantities(1);
  EXPECT_EQ(m.PileCount[1], 51);
  EXPECT_EQ(m.SheetPileCount[1], 0);
  EXPECT_EQ(m.SheetLengthTotal[1], 0);
  EXPECT_EQ(m.SheetPileMass[1], 0);
  EXPECT_EQ(m.SheetPileMassPerMetre[1], 0);
  EXPECT_EQ(m.SheetCoatArea[1], 0);
  EXPECT_DOUBLE_EQ(m.LockLengthTotal[1], 2 * 51 * 10);
  EXPECT_DOUBLE_EQ(m.LockMass[1], 7.025 * 1020);
  EXPECT_DOUBLE_EQ(m.LockMassPerMetre[1], 14.05);
}

TEST_F(QuantitiesTest, CoatingTheUpperLevelOnlyAndNoCoating) {
  TDesignModel& m = DesignModel;
  TubeWall();
  TWallMassInputs& in = m.WallMassInputs;
  in.PileCoatLength = 3;  // shorter than the upper level's 5 m
  CalcWallQuantities(1);
  EXPECT_DOUBLE_EQ(m.PileCoatArea[1][1], 51 * pi * 0.8 / 2 * 3);
  EXPECT_EQ(m.PileCoatArea[1][2], 0);
  EXPECT_EQ(m.PileCoatAreaPerMetre[1][2], 0);
  for (const int32_t mode : {CoatModeNone, 3, -1}) {
    in.PileCoatMode = in.SheetCoatMode = mode;
    CalcWallQuantities(1);
    EXPECT_EQ(m.PileCoatArea[1][1], 0) << mode;
    EXPECT_EQ(m.SheetCoatArea[1], 0) << mode;
    EXPECT_EQ(m.PileCoatCost[1] + m.SheetCoatCost[1], 0) << mode;
    HzAzComparison("HZ 680M - 12 - AZ 13-770");
    CalcWallQuantities(2);
    EXPECT_EQ(m.PileCoatArea[2][1], 0) << mode;
    EXPECT_EQ(m.SheetCoatArea[2], 0) << mode;
  }
}

// ---- No system width, zero divisors, nothing stale ----------------------------------------------

TEST_F(QuantitiesTest, ACalculationWithoutSystemWidthKeepsNothingOfAnEarlierOne) {
  TDesignModel& m = DesignModel;
  TubeWall();
  CalcWallQuantities(1);
  ASSERT_GT(m.TotalCost[1], 0);
  m.SystemWidthAlongWall[1] = 0;  // no pile
  CalcWallQuantities(1);
  EXPECT_FALSE(m.QuantitiesComputed[1]);
  EXPECT_EQ(m.PileCount[1], 0);
  EXPECT_EQ(m.CoveredWallLength[1], 0);
  EXPECT_EQ(m.PileMass[1][1] + m.PileMass[1][2] + m.TotalMass[1], 0);
  EXPECT_EQ(m.LockLengthTotal[1], 0);
  EXPECT_EQ(m.WallMassPerMetre[1], 0);
  EXPECT_EQ(m.TotalCost[1], 0);
  for (const auto divisor :
       {TQuantityDivisor::None, TQuantityDivisor::CoveredLength, TQuantityDivisor::PileLengths})
    EXPECT_FALSE(WallQuantityApplies(1, divisor));

  // A tube comparison then an HZ-M/AZ one: nothing of the tube wall is left.
  m.PileRecs[3] = Pile(800, 200);
  m.SheetPileRecs[2] = Sheet(95, 1.4);
  m.SystemWidthAlongWall[2] = 2.0;
  CalcWallQuantities(2);
  ASSERT_GT(m.SheetCoatAreaPerMetre[2], 0);
  ASSERT_GT(m.LockMass[2], 0);
  HzAzComparison("HZ 680M - 12 - AZ 13-770");
  CalcWallQuantities(2);
  EXPECT_EQ(m.SheetCoatAreaPerMetre[2], 0);
  EXPECT_EQ(m.PileCoatAreaPerMetre[2][2], 0);
  EXPECT_EQ(m.LockMass[2], 0);
  ASSERT_GT(m.CostPerKg, 1);
  // No system under the key (nothing chosen yet), a comparison tube wall not computed, a kind
  // of structure that is neither: all 0, cost per kilogram too.
  for (const auto& [kind, key, width] :
       {std::tuple{1, "", 2.0}, {1, "HZ 680M - 12", 2.0}, {0, "", 0.0}, {7, "", 2.0}}) {
    HzAzComparison("HZ 680M - 12 - AZ 13-770");
    CalcWallQuantities(2);
    ASSERT_TRUE(m.QuantitiesComputed[2]);
    m.UserStructureKind = static_cast<uint8_t>(kind);
    m.HzAzWallKey = key;
    m.SystemWidthAlongWall[2] = width;
    CalcWallQuantities(2);
    EXPECT_FALSE(m.QuantitiesComputed[2]) << kind << key;
    EXPECT_EQ(m.PileCount[2], 0) << kind << key;
    EXPECT_EQ(m.TotalMass[2], 0) << kind << key;
    EXPECT_EQ(m.TotalCost[2], 0) << kind << key;
    EXPECT_EQ(m.CostPerKg, 0) << kind << key;
    EXPECT_FALSE(WallQuantityApplies(2, TQuantityDivisor::None));
    EXPECT_FALSE(WallQuantityApplies(2, TQuantityDivisor::TotalMass));
  }
}

TEST_F(QuantitiesTest, AZeroDivisorLeavesOnlyTheValuesItDivides) {
  TDesignModel& m = DesignModel;
  TWallMassInputs& in = m.WallMassInputs;
  // No pile length: no mass per square metre.
  TubeWall();
  in.PileLength1 = in.PileLength2 = 0;
  CalcWallQuantities(1);
  EXPECT_GT(m.WallMassPerMetre[1], 0);  // the sheet piles and connectors
  EXPECT_EQ(m.WallMassPerSquareMetre[1], 0);
  EXPECT_TRUE(WallQuantityApplies(1, TQuantityDivisor::CoveredLength));
  EXPECT_FALSE(WallQuantityApplies(1, TQuantityDivisor::PileLengths));
  // No length covered (no wall and a pile without diameter): nothing per metre of wall.
  in = DefaultWallMassInputs();
  in.WallLength = 0;
  m.PileRecs[1].Diameter = 0;
  CalcWallQuantities(1);
  EXPECT_EQ(m.PileCount[1], 1);
  EXPECT_EQ(m.CoveredWallLength[1], 0);
  EXPECT_GT(m.TotalMass[1], 0);
  EXPECT_EQ(m.WallMassPerMetre[1], 0);
  EXPECT_EQ(m.WallMassPerSquareMetre[1], 0);
  EXPECT_EQ(m.PileCoatAreaPerMetre[1][1], 0);
  EXPECT_EQ(m.SheetCoatAreaPerMetre[1], 0);
  EXPECT_TRUE(WallQuantityApplies(1, TQuantityDivisor::None));
  EXPECT_FALSE(WallQuantityApplies(1, TQuantityDivisor::CoveredLength));
  EXPECT_FALSE(WallQuantityApplies(1, TQuantityDivisor::PileLengths));
  // No mass of the comparison structure: no cost per kilogram, the rest stands.
  HzAzComparison("HZ 680M - 12 - AZ 13-770");
  in = DefaultWallMassInputs();
  in.PileLength1 = in.PileLength2 = in.SheetLength = 0;
  CalcWallQuantities(2);
  EXPECT_EQ(m.TotalMass[2], 0);
  EXPECT_EQ(m.CostPerKg, 0);
  EXPECT_EQ(m.PileCount[2], 50);
  EXPECT_FALSE(WallQuantityApplies(2, TQuantityDivisor::TotalMass));
  EXPECT_TRUE(WallQuantityApplies(2, TQuantityDivisor::CoveredLength));
  EXPECT_FALSE(WallQuantityApplies(1, TQuantityDivisor::TotalMass));  // calculation 2's only
}

TEST_F(QuantitiesTest, ACalculationOtherThanOneOrTwoOrACountBeyondTheIntegersIsARangeError) {
  EXPECT_THROW(CalcWallQuantities(0), ERangeError);
  EXPECT_THROW(CalcWallQuantities(3), ERangeError);
  EXPECT_THROW(WallQuantityApplies(3, TQuantityDivisor::None), ERangeError);
  TDesignModel& m = DesignModel;
  TubeWall();
  CalcWallQuantities(1);
  ASSERT_GT(m.TotalMass[1], 0);
  m.SystemWidthAlongWall[1] = 1e-6;  // 99.2 / 10^-6: still a count
  CalcWallQuantities(1);
  EXPECT_EQ(m.PileCount[1], 99200001);
  m.SystemWidthAlongWall[1] = 1e-9;
  EXPECT_THROW(CalcWallQuantities(1), ERangeError);
  EXPECT_FALSE(m.QuantitiesComputed[1]);
  EXPECT_EQ(m.PileCount[1], 0);
  EXPECT_EQ(m.TotalMass[1], 0);
}

}  // namespace
}  // namespace korvalinjari
