#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "Betoni.h"
#include "Exceptions.h"
#include "VivuzCalc.h"
#include "VivuzCalcReference.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

using test::S355;

class VivuzCalcLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    TDesignModel& m = DesignModel;
    SetNormi(161, 161, NormiStatusEN, m.DesignCode);
    m.PartialFactorSet = {1.0, 1.1, 1.5, 1.15, 1.5};
    // A class-4 face is checked for shell buckling.
    m.BucklingMode = 1;
    m.ExtraCodeFactors[1] = m.ExtraCodeFactors[2] = 1.0;
    m.SystemWidthAlongWall[1] = 1.5;
    for (int level = 1; level <= 2; ++level) {
      m.PileRecs[level].Diameter = 813;
      m.PileRecs[level].Wall = 20;
      m.PileRecs[level].Weight = 391;
      m.SteelRecs[level] = S355();
      m.TubeClass[level][1] = m.TubeClass[level][2] = 2;
    }
  }
  void TearDown() override { ClearDesignModel(); }

  // The curve point where the design strain was found: the first whose stress exceeds the
  // limit, the one before it at most the limit.
  static void ExpectFirstAbove(const TConcretePictureArray& curve, double limit, double strain) {
    std::size_t i = 0;
    while (i < curve.size() && !(curve[i].Yk > limit))
      ++i;
    ASSERT_LT(i, curve.size());
    ASSERT_GT(i, 0u);
    EXPECT_LE(curve[i - 1].Yk, limit);
    EXPECT_DOUBLE_EQ(strain, -0.001 * curve[i].Xk);
  }
};

TEST_F(VivuzCalcLevelTest, CO2OfThePileAndTheInnerTube) {
  TDesignModel& m = DesignModel;
  OneBased<double, 0, 2> co2;
  CalcLevelCO2(1, co2);
  const double large[3] = {2.47, 1.49, 0.98};
  for (int k = 0; k < 3; ++k)
    EXPECT_DOUBLE_EQ(co2[k], 391 * large[k] / 1.5) << k;
  // A pile below 350 mm, with an inner tube of its own size class.
  m.PileRecs[2].Diameter = 349.9;
  m.PileRecs[2].Weight = 80;
  m.FillType = FillConcreteBarsTube;
  m.TubeRec.FileId = 7;
  m.TubeRec.Diameter = 350;
  m.TubeRec.Weight = 50;
  const double small[3] = {2.38, 1.49, 0.89};
  CalcLevelCO2(2, co2);
  for (int k = 0; k < 3; ++k)
    EXPECT_DOUBLE_EQ(co2[k], 80 * small[k] / 1.5 + 50 * large[k] / 1.5) << k;
  // No inner tube chosen (a file id not above 0 names none), or a tube left from an earlier fill
  // with an inner tube in a pile whose fill has none.
  for (const auto& [fill, id] :
       {std::pair{FillConcreteBarsTube, 0.0}, std::pair{FillConcreteBarsTube, -1.0},
        std::pair{FillConcrete, 7.0}}) {
    m.FillType = fill;
    m.TubeRec.FileId = id;
    CalcLevelCO2(2, co2);
    for (int k = 0; k < 3; ++k)
      EXPECT_DOUBLE_EQ(co2[k], 80 * small[k] / 1.5) << k << " fill " << fill << " id " << id;
  }
  m.SystemWidthAlongWall[1] = 0;
  CalcLevelCO2(2, co2);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(co2[k], 0) << k;
  EXPECT_THROW(CalcLevelCO2(3, co2), ERangeError);
}

TEST_F(VivuzCalcLevelTest, DesignStrengthsDivideByTheFactorOfTheClass) {
  TDesignModel& m = DesignModel;
  m.LocalBucklingStrength[1][2][1] = 355;
  m.LocalBucklingStrength[1][2][2] = 300;
  m.TubeClass[2][2] = 4;
  OneBased<double, 1, 2> fyd;
  CalcLevelDesignStrengths(2, fyd);
  EXPECT_DOUBLE_EQ(fyd[1], 355);
  EXPECT_DOUBLE_EQ(fyd[2], 300 / 1.1);
  m.ExtraCodeFactors[1] = 0.9;
  m.PartialFactorSet.GammaM0 = 1.05;
  CalcLevelDesignStrengths(2, fyd);
  EXPECT_DOUBLE_EQ(fyd[1], 355 / 1.05 * 0.9);
  EXPECT_DOUBLE_EQ(fyd[2], 300 / 1.1 * 0.9);
  EXPECT_THROW(CalcLevelDesignStrengths(0, fyd), ERangeError);
}

TEST_F(VivuzCalcLevelTest, ShearStrengthOfTheTubeSteel) {
  TDesignModel& m = DesignModel;
  const double sqrt3 = std::sqrt(3.0);
  EXPECT_DOUBLE_EQ(CalcLevelShearStrength(1), 355 / sqrt3);
  // Code 162 reduces the yield strength of a 20 mm wall.
  SetNormi(162, 162, NormiStatusEN, m.DesignCode);
  EXPECT_DOUBLE_EQ(CalcLevelShearStrength(1), 345 / sqrt3);
  m.ShearBucklingFactor[1][1] = 0.8;
  m.ShearBucklingFactor[1][2] = 0.6;
  m.TubeClass[1][2] = 4;
  EXPECT_DOUBLE_EQ(CalcLevelShearStrength(1), 0.6 * 345 / sqrt3 / 1.1);
  m.TubeClass[1][1] = 4;
  EXPECT_DOUBLE_EQ(CalcLevelShearStrength(1), 0.8 * 345 / sqrt3 / 1.1);
}

TEST_F(VivuzCalcLevelTest, SteelDesignCurveOfThePile) {
  TDesignModel& m = DesignModel;
  m.PartialFactorSet.GammaM0 = 1.05;
  UpdateSteelDesignCurve(false, 2);
  const int32_t index = SteelCurveIndex(0, 2);
  const TConcretePictureArray& curve = m.SteelDesignCurves[index];
  ASSERT_EQ(curve.size(), 430u);
  EXPECT_EQ(m.SteelCurveLast[index], 429);
  EXPECT_DOUBLE_EQ(curve.front().Xk, 0.25);
  EXPECT_NEAR(curve.back().Xk, -8.5, 1e-12);
  // Elastic up to 355 MPa and flat after it; tension at +0.25 per mille.
  EXPECT_NEAR(m.SteelCurveMax[index], 355, 0.5);
  EXPECT_DOUBLE_EQ(m.SteelCurveMin[index], -52.5);
  EXPECT_DOUBLE_EQ(m.SteelYieldStrain[0][2], 355 / 210000.0);
  // 355 / 1.05 = 338.1 MPa is passed at a strain of 1.61 per mille, on the 93rd point.
  ExpectFirstAbove(curve, 355 / 1.05, m.SteelDesignStrain[0][2]);
  EXPECT_NEAR(m.SteelDesignStrain[0][2], (92 * 8.75 / 429 - 0.25) / 1000, 1e-15);
  // Level 1 is not touched.
  EXPECT_EQ(m.SteelCurveLast[SteelCurveIndex(0, 1)], 0);
}

TEST_F(VivuzCalcLevelTest, SteelCurveThatNeverExceedsItsLimitKeepsTheStrain) {
  TDesignModel& m = DesignModel;
  m.SteelDesignStrain[0][1] = 0.123;
  UpdateSteelDesignCurve(false, 1);
  EXPECT_EQ(m.SteelCurveLast[1], 429);
  EXPECT_EQ(m.SteelDesignStrain[0][1], 0.123);
  // Under code 162 the 20 mm wall yields at 345 MPa, below the curve's plateau.
  SetNormi(162, 162, NormiStatusEN, m.DesignCode);
  UpdateSteelDesignCurve(false, 1);
  EXPECT_DOUBLE_EQ(m.SteelYieldStrain[0][1], 345 / 210000.0);
  ExpectFirstAbove(m.SteelDesignCurves[1], 345, m.SteelDesignStrain[0][1]);
}

TEST_F(VivuzCalcLevelTest, InnerTubeCurveOnlyWithAnInnerTube) {
  TDesignModel& m = DesignModel;
  m.SteelRecs[6] = S355();
  m.SteelRecs[6].AMRaja = 440;
  m.TubeRec.Wall = 10;
  m.SteelCurveLast[3] = -5;
  m.FillType = FillConcreteBarsTube;
  UpdateSteelDesignCurve(true, 1);  // no inner tube chosen
  EXPECT_EQ(m.SteelCurveLast[3], -5);
  m.TubeRec.FileId = 45000;
  m.FillType = FillConcreteBars;
  UpdateSteelDesignCurve(true, 1);  // not a fill with an inner tube
  EXPECT_EQ(m.SteelCurveLast[3], -5);
  m.FillType = FillConcreteBarsTube;
  UpdateSteelDesignCurve(true, 1);
  EXPECT_EQ(m.SteelCurveLast[3], 429);
  EXPECT_NEAR(m.SteelCurveMax[3], 440, 0.5);
  EXPECT_DOUBLE_EQ(m.SteelYieldStrain[1][1], 440 / 210000.0);
  EXPECT_EQ(m.SteelCurveLast[1], 0);
  EXPECT_THROW(UpdateSteelDesignCurve(false, 3), ERangeError);
}

TEST_F(VivuzCalcLevelTest, BarDesignCurve) {
  TDesignModel& m = DesignModel;
  UpdateBarDesignCurve();  // no bar steel chosen: nothing to draw
  EXPECT_TRUE(m.BarDesignCurve.empty());
  TTerasRec a500;
  a500.TerLujTxt = "A500HW";
  a500.TerIndex = SteelHotRolled;
  a500.AMRaja = 500;
  a500.KimmoKer = 200000;
  const std::unique_ptr<TTerasMaterClass> steel = TTerasMaterClass::CreateParam(a500);
  m.BarSteelObj = steel.get();
  UpdateBarDesignCurve();
  EXPECT_EQ(m.BarCurveLast, 429);
  EXPECT_NEAR(m.BarCurveMax, 500, 0.5);
  EXPECT_DOUBLE_EQ(m.BarYieldStrain, 0.0025);
  // fyd = 500 / 1.15 = 434.8 MPa is passed beyond 2.17 per mille.
  ExpectFirstAbove(m.BarDesignCurve, 500 / 1.15, m.BarDesignStrain);
  const double fydStrain = 500 / 1.15 / 200000;
  EXPECT_GT(m.BarDesignStrain, fydStrain);
  EXPECT_LT(m.BarDesignStrain, fydStrain + 8.75 / 429 / 1000);
}

TEST_F(VivuzCalcLevelTest, ConcreteDesignCurve) {
  TDesignModel& m = DesignModel;
  TBetoniRec c35;
  c35.BetLujTxt = "C35/45";
  c35.BetIndex = BetoniCubeEntered;
  c35.BetKuuLuj = 45;
  c35.BetLieLuj = 35;
  SetBetoniLujuusRec(m.DesignCode, c35, 1, 1.5, 28, 1, m.FillConcreteValues);
  m.ConcreteCurveMax = 999;
  UpdateConcreteDesignCurve();
  EXPECT_EQ(m.ConcreteCurveLast, 429);
  EXPECT_DOUBLE_EQ(m.ConcreteDesignCurve.front().Xk, 2.0);
  EXPECT_NEAR(m.ConcreteCurveMax, 35, 0.1);
  EXPECT_LE(m.ConcreteCurveMax, 35);
  // fcd = 35 / 1.5 = 23.3 MPa is reached on the rising branch, before the peak.
  ExpectFirstAbove(m.ConcreteDesignCurve, 35 / 1.5, m.ConcreteDesignStrain);
  EXPECT_GT(m.ConcreteDesignStrain, 0);
  EXPECT_LT(m.ConcreteDesignStrain, m.FillConcreteValues.KutC1);
  // A design strength the curve never exceeds leaves the strain as it was.
  const double before = m.ConcreteDesignStrain;
  m.PartialFactorSet.GammaC = 0.5;
  UpdateConcreteDesignCurve();
  EXPECT_EQ(m.ConcreteDesignStrain, before);
}

}  // namespace
}  // namespace korvalinjari
