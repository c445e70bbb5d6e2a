#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "DesignCodeRules.h"
#include "Exceptions.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

constexpr double E = 210000;
constexpr double W = 1.5;  // system width along the wall, m
const double Sqrt3 = std::sqrt(3.0);

class VivuzCalcTubeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    // A code of the nominal yield strength: every resistance takes the steel's AMRaja.
    SetNormi(161, 161, NormiStatusEN, DesignModel.DesignCode);
    DesignModel.PartialFactorSet.GammaM0 = 1.0;
    DesignModel.PartialFactorSet.GammaM1 = 1.1;
    DesignModel.SystemWidthAlongWall[1] = W;
    DesignModel.FillConcreteValues.Ecm = 34000;
    // A class-4 face is checked for shell buckling.
    DesignModel.BucklingMode = 1;
    for (int level = 1; level <= 2; ++level) {
      SetTube(level, 813, 12.5, 355);
      DesignModel.TubeClass[level][1] = DesignModel.TubeClass[level][2] = 2;
    }
  }
  void TearDown() override { ClearDesignModel(); }

  static void SetTube(int level, double D, double t, double fy) {
    DesignModel.PileRecs[level].Diameter = D;
    DesignModel.PileRecs[level].Wall = t;
    DesignModel.SteelRecs[level].AMRaja = fy;
  }
  static void SetCorrosion(int level, double air, double soil, double inside) {
    DesignModel.CorrosionAllowances.Air[level] = air;
    DesignModel.CorrosionAllowances.Soil[level] = soil;
    DesignModel.CorrosionAllowances.Inside[level][1] = inside;
  }
  // Every routine of a level in the order in which the wall driver calls them.
  static void CalcLevel(int level) {
    CalcMeridionalBucklingFactor(level, 1, E);
    CalcMeridionalBucklingFactor(level, 2, E);
    CalcLevelShearResistances(level, E);
    CalcLevelAxialResistances(level, E);
    CalcLevelMomentResistances(level);
  }
  // Every result of a level, to see that none is infinite or no number.
  static std::vector<double> Results(int level) {
    const TDesignModel& m = DesignModel;
    std::vector<double> v = {m.PlasticShearResistance[level], m.Class4ShearResistance[level],
                             m.FilledShearResistance[level], m.SteelAxialResistance[level],
                             m.AxialBucklingResistance[level]};
    for (int face = 1; face <= 2; ++face) {
      for (double x :
           {m.MeridionalBucklingFactor[level][face], m.ShearBucklingFactor[level][face],
            m.ElasticMomentResistance[level][face], m.PlasticMomentResistance[level][face],
            m.BucklingMomentResistance[level][face]})
        v.push_back(x);
    }
    return v;
  }
};

// The resistances of an uncorroded 813 x 12.5 tube of S355 against the textbook formulas of
// EN 1993-1-1 for a circular hollow section: A = pi t (D - t), Av = 2A/pi, Wpl = (D³ - d³)/6,
// Wel = pi (D⁴ - d⁴) / (32 D).
TEST_F(VivuzCalcTubeTest, UncorrodedTubeMatchesTheHollowSectionFormulas) {
  CalcLevel(1);
  const TDesignModel& m = DesignModel;
  const double D = 813, t = 12.5, d = D - 2 * t, fy = 355;
  const double A = std::numbers::pi * t * (D - t);
  const double Av = 2 * A / std::numbers::pi;
  EXPECT_NEAR(m.PlasticShearResistance[1], Av * fy / Sqrt3 / 1000 / W, 1e-9);
  EXPECT_NEAR(m.PlasticShearResistance[1], 2 * t * (D - t) * fy / Sqrt3 / 1000 / W, 1e-9);
  EXPECT_NEAR(m.SteelAxialResistance[1], A * fy / 1000 / W, 1e-9);
  const double Wpl = (D * D * D - d * d * d) / 6;
  const double Wel = std::numbers::pi * (std::pow(D, 4) - std::pow(d, 4)) / (32 * D);
  EXPECT_NEAR(m.PlasticMomentResistance[1][1], Wpl * fy / 1e6 / W, 1e-9);
  EXPECT_NEAR(m.ElasticMomentResistance[1][1], Wel * fy / 1e6 / W, 1e-9);
  EXPECT_NEAR(m.BucklingMomentResistance[1][1],
              m.MeridionalBucklingFactor[1][1] * Wel * fy / 1.1 / 1e6 / W, 1e-9);
  // The soil face bends the other way, with the same values.
  EXPECT_EQ(m.ElasticMomentResistance[1][2], -m.ElasticMomentResistance[1][1]);
  EXPECT_EQ(m.PlasticMomentResistance[1][2], -m.PlasticMomentResistance[1][1]);
  EXPECT_EQ(m.BucklingMomentResistance[1][2], -m.BucklingMomentResistance[1][1]);
  // Level 2 is left alone.
  EXPECT_EQ(m.PlasticShearResistance[2], 0);
}

TEST_F(VivuzCalcTubeTest, MeridionalBucklingFactorByHand) {
  // r = 400.25 mm, sigma_cr = 2380 MPa, lambda = 0.386, Q = 25: alpha_x = 0.520, beta = 0.253,
  // eta = 2.65, lambda_p = 0.835, chi_x = 1 - beta ((lambda - 0.2) / (lambda_p - 0.2))^eta.
  CalcMeridionalBucklingFactor(1, 1, E);
  EXPECT_NEAR(DesignModel.MeridionalBucklingFactor[1][1], 0.990137, 1e-6);
  // The same as the shell buckling stress of a long cylinder (Cx = 0.6) divided by fy.
  EXPECT_NEAR(DesignModel.MeridionalBucklingFactor[1][1],
              ShellBucklingStress(3, 2, 1e7, 813, 12.5, E, 355) / 355, 1e-12);
}

TEST_F(VivuzCalcTubeTest, FabricationQualityChangesAt350mm) {
  struct {
    double D;
    int32_t quality;
    double chiX, chiTau;
  } cases[] = {{350, 2, 0.970992, 0.557678}, {349.9, 1, 0.989211, 0.600965}};
  for (const auto& c : cases) {
    SetTube(1, c.D, 4, 355);
    CalcMeridionalBucklingFactor(1, 1, E);
    CalcLevelShearResistances(1, E);
    EXPECT_NEAR(DesignModel.MeridionalBucklingFactor[1][1], c.chiX, 1e-6) << c.D;
    EXPECT_NEAR(DesignModel.MeridionalBucklingFactor[1][1],
                ShellBucklingStress(3, c.quality, 1e7, c.D, 4, E, 355) / 355, 1e-12)
        << c.D;
    EXPECT_NEAR(DesignModel.ShearBucklingFactor[1][1], c.chiTau, 1e-6) << c.D;
  }
}

TEST_F(VivuzCalcTubeTest, StockyTubeBucklesAbovePlasticOverGammaM1) {
  // 200 x 20: lambda = 0.145, chi_x = 1.1 - (0.145 / 0.2) 0.1.
  SetTube(1, 200, 20, 355);
  CalcLevel(1);
  const TDesignModel& m = DesignModel;
  EXPECT_NEAR(m.MeridionalBucklingFactor[1][1], 1.027619, 1e-6);
  EXPECT_GT(m.AxialBucklingResistance[1], m.SteelAxialResistance[1] / 1.1);
  EXPECT_GT(m.BucklingMomentResistance[1][1], m.ElasticMomentResistance[1][1] / 1.1);
  // At no slenderness at all the factor is gamma_M1.
  DesignModel.SteelRecs[1].AMRaja = 0;
  CalcMeridionalBucklingFactor(1, 1, E);
  EXPECT_DOUBLE_EQ(m.MeridionalBucklingFactor[1][1], 1.1);
}

TEST_F(VivuzCalcTubeTest, ShearResistancesByClass) {
  TDesignModel& m = DesignModel;
  m.Class4ShearResistance[1] = -7;  // kept while no face is class 4
  CalcLevelShearResistances(1, E);
  EXPECT_EQ(m.Class4ShearResistance[1], -7);
  // chi_tau = 0.7024: pi r te chi_tau fy / sqrt 3 / gamma_M1.
  m.TubeClass[1][1] = 4;
  CalcLevelShearResistances(1, E);
  EXPECT_NEAR(m.ShearBucklingFactor[1][1], 0.702352, 1e-6);
  EXPECT_NEAR(m.Class4ShearResistance[1], 1371.2911, 1e-4);
  // Both faces class 4: the face with the larger allowance governs.
  SetCorrosion(1, 1, 3, 0);
  m.TubeClass[1][2] = 4;
  CalcLevelShearResistances(1, E);
  const double air = CalcShearBucklingResistance(1, 1, 813, 12.5, 355, E, 1);
  const double soil = CalcShearBucklingResistance(1, 2, 813, 12.5, 355, E, 3);
  EXPECT_LT(soil, air);
  EXPECT_EQ(m.Class4ShearResistance[1], soil);
}

TEST_F(VivuzCalcTubeTest, LevelShearCapacityByFillAndClass) {
  TDesignModel& m = DesignModel;
  m.PlasticShearResistance[2] = 100;
  m.Class4ShearResistance[2] = 80;
  m.FilledShearResistance[2] = 300;
  EXPECT_EQ(GetLevelShearCapacity(2, FillNone), 100);
  m.TubeClass[2][1] = 3;
  m.TubeClass[2][2] = 4;
  EXPECT_EQ(GetLevelShearCapacity(2, FillNone), 80);
  for (int32_t fill = FillFilled; fill <= FillConcreteBarsTube; ++fill)
    EXPECT_EQ(GetLevelShearCapacity(2, fill), 300) << fill;
  EXPECT_THROW(GetLevelShearCapacity(0, 0), ERangeError);
  EXPECT_THROW(GetLevelShearCapacity(3, 0), ERangeError);
}

TEST_F(VivuzCalcTubeTest, FilledShearResistanceByHand) {
  // n = 2 E / Ecm = 12.35; core 487689 mm² / n against Av = 20012.5 mm².
  CalcLevelShearResistances(1, E);
  EXPECT_NEAR(DesignModel.FilledShearResistance[1], 354.970947, 1e-6);
  DesignModel.FillConcreteValues.Ecm = 0;
  CalcLevelShearResistances(1, E);
  EXPECT_EQ(DesignModel.FilledShearResistance[1], 0);
}

TEST_F(VivuzCalcTubeTest, ConcreteFillLimitsTheSteelTo420MPa) {
  const double D = 813, t = 12.5, A = std::numbers::pi * t * (D - t);
  TDesignModel& m = DesignModel;
  SetTube(1, D, t, 500);
  m.FillType = FillConcrete;
  CalcLevel(1);
  EXPECT_NEAR(m.PlasticShearResistance[1], 2 * t * (D - t) * 420 / Sqrt3 / 1000 / W, 1e-9);
  const double chi = std::min(m.MeridionalBucklingFactor[1][1], m.MeridionalBucklingFactor[1][2]);
  EXPECT_NEAR(m.AxialBucklingResistance[1], chi * A * 420 / 1.1 / 1000 / W, 1e-9);
  // The tube alone is not limited.
  EXPECT_NEAR(m.SteelAxialResistance[1], A * 500 / 1000 / W, 1e-9);
  // A class-4 face of a slender tube takes chi fy when that is lower still.
  const double t6 = 6, A6 = std::numbers::pi * t6 * (D - t6);
  m.TubeClass[1][2] = 4;
  SetTube(1, D, t6, 430);
  CalcLevel(1);
  const double chi4 = std::min(m.MeridionalBucklingFactor[1][1], m.MeridionalBucklingFactor[1][2]);
  ASSERT_LT(chi4 * 430, 420);
  EXPECT_NEAR(m.AxialBucklingResistance[1], chi4 * A6 * chi4 * 430 / 1.1 / 1000 / W, 1e-9);
  m.FillType = FillNone;
  CalcLevel(1);
  EXPECT_NEAR(m.AxialBucklingResistance[1], chi4 * A6 * 430 / 1.1 / 1000 / W, 1e-9);
}

TEST_F(VivuzCalcTubeTest, CorrodedRingHalfToAirHalfToSoil) {
  // te = 10 mm on an outer diameter of 809 mm and 11 mm on 811 mm.
  SetCorrosion(1, 2, 1, 0.5);
  EXPECT_NEAR(CalcCorrodedRingArea(813, 12.5, 2, 1, 0.5),
              0.5 * std::numbers::pi * (10 * 799 + 11 * 800), 1e-9);
  CalcLevel(1);
  const TDesignModel& m = DesignModel;
  const double Do = 809, di = 813 - 2 * 12;
  const double Wel = std::numbers::pi * (std::pow(Do, 4) - std::pow(di, 4)) / (32 * Do);
  EXPECT_NEAR(m.ElasticMomentResistance[1][1], Wel * 355 / 1e6 / W, 1e-9);
  // The plastic shear area is that of the more corroded face.
  EXPECT_NEAR(m.PlasticShearResistance[1], 2 * 10 * 799 * 355 / Sqrt3 / 1000 / W, 1e-9);
  // The soil face, less corroded, resists more.
  EXPECT_GT(-m.PlasticMomentResistance[1][2], m.PlasticMomentResistance[1][1]);
}

TEST_F(VivuzCalcTubeTest, WornThroughWallsGiveFiniteResults) {
  TDesignModel& m = DesignModel;
  m.TubeClass[1][1] = m.TubeClass[1][2] = 4;
  m.FillType = FillConcrete;
  // The air face worn through: it carries nothing, the soil face carries on.
  SetCorrosion(1, 12.5, 1, 0);
  CalcLevel(1);
  for (double v : Results(1))
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(m.MeridionalBucklingFactor[1][1], 0);
  EXPECT_EQ(m.ShearBucklingFactor[1][1], 0);
  EXPECT_EQ(m.ElasticMomentResistance[1][1], 0);
  EXPECT_EQ(m.PlasticMomentResistance[1][1], 0);
  EXPECT_LT(m.PlasticMomentResistance[1][2], 0);
  EXPECT_EQ(m.PlasticShearResistance[1], 0);
  EXPECT_EQ(m.FilledShearResistance[1], 0);
  EXPECT_EQ(m.Class4ShearResistance[1], 0);
  EXPECT_GT(m.SteelAxialResistance[1], 0);
  // Worn through from outside on both faces, past the wall, and a tube without wall at all.
  for (auto [air, soil, wall] :
       {std::array<double, 3>{12.5, 12.5, 12.5}, std::array<double, 3>{20, 30, 12.5},
        std::array<double, 3>{0, 0, 0}}) {
    SetTube(1, 813, wall, 355);
    SetCorrosion(1, air, soil, 0);
    CalcLevel(1);
    for (double v : Results(1))
      EXPECT_EQ(v, 0) << air << " " << soil << " " << wall;
  }
  // Worn through from outside and inside together: the concrete-filled shear resistance, which
  // counts no inside corrosion, is all that is left.
  SetTube(1, 813, 12.5, 355);
  SetCorrosion(1, 8, 8, 6);
  CalcLevel(1);
  for (double v : Results(1))
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_GT(m.FilledShearResistance[1], 0);
  EXPECT_EQ(m.PlasticShearResistance[1], 0);
  EXPECT_EQ(m.SteelAxialResistance[1], 0);
  EXPECT_EQ(m.AxialBucklingResistance[1], 0);
  EXPECT_EQ(m.BucklingMomentResistance[1][2], 0);
}

TEST_F(VivuzCalcTubeTest, NoSystemWidthOrFactorsGiveZeros) {
  DesignModel.SystemWidthAlongWall[1] = 0;
  DesignModel.TubeClass[1][1] = 4;
  CalcLevel(1);
  for (double v : Results(1))
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(DesignModel.PlasticShearResistance[1], 0);
  EXPECT_EQ(DesignModel.ElasticMomentResistance[1][1], 0);
  ClearDesignModel();  // no pile, no factors, no width
  CalcLevel(2);
  for (double v : Results(2)) {
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(v, 0);
  }
}

TEST_F(VivuzCalcTubeTest, LevelsAndFacesOutsideTheirRange) {
  EXPECT_THROW(CalcMeridionalBucklingFactor(3, 1, E), ERangeError);
  EXPECT_THROW(CalcMeridionalBucklingFactor(1, 0, E), ERangeError);
  EXPECT_THROW(CalcLevelShearResistances(0, E), ERangeError);
  EXPECT_THROW(CalcLevelAxialResistances(3, E), ERangeError);
  EXPECT_THROW(CalcLevelMomentResistances(-1), ERangeError);
  EXPECT_THROW(CalcShearBucklingResistance(1, 3, 813, 12.5, 355, E, 0), ERangeError);
}

}  // namespace
}  // namespace korvalinjari
