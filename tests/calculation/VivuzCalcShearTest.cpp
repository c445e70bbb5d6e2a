#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Exceptions.h"
#include "MathPack.h"
#include "NormCons.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

// A level whose resistances are set by hand: Vpl 200 kN/m, M0 500 kNm/m (face 2: -500),
// Mpl 450, Mel 380, Mb 300 (face 2 negative), N0 4000 kN/m, steel axial 3000 kN/m; its N-M
// curves (which the load check reduces) run from N0 through M0 at N = 0.
class VivuzCalcShearTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    CreateCurveLists();
    TDesignModel& m = DesignModel;
    m.FillType = FillNone;
    m.BucklingMode = 1;
    for (int level = 1; level <= 2; ++level) {
      m.TubeClass[level][1] = m.TubeClass[level][2] = 2;
      m.PlasticShearResistance[level] = 200;
      m.Class4ShearResistance[level] = 100;
      m.FilledShearResistance[level] = 125;
      m.SteelAxialResistance[level] = 3000;
      m.AxialBucklingResistance[level] = 2500;
      m.CurveMaxAxialForce[1][1][level][1] = 4000;
      for (int face = 1; face <= 2; ++face) {
        const double s = face == 1 ? 1 : -1;
        m.MomentAtZeroAxial[1][1][level][face] = s * 500;
        m.PlasticMomentResistance[level][face] = s * 450;
        m.ElasticMomentResistance[level][face] = s * 380;
        m.BucklingMomentResistance[level][face] = s * 300;
        m.MeridionalBucklingFactor[level][face] = 0.8;
        m.ShearBucklingFactor[level][face] = 0.6;
        for (const auto& [N, M] : {std::pair{4000.0, 0.0},
                                   {3000.0, 400.0},
                                   {1000.0, 550.0},
                                   {0.0, 500.0},
                                   {-200.0, 300.0}})
          AddCapacityCurvePoint(1, 1, level, face, 0, N, s * M, 0, 0, 0, -2, 5, 0);
      }
    }
  }
  // A slender tube of fabrication class B at a level: D 1220, t 8, S355, 1 mm off each face, the
  // air face class 4; its shear resistances as the calculation gives them. Returns the class-4
  // shear resistance.
  static double SlenderTube(int level) {
    TDesignModel& m = DesignModel;
    // A code of the nominal yield strength: the resistances take the steel's AMRaja.
    SetNormi(161, 161, NormiStatusEN, m.DesignCode);
    m.SystemWidthAlongWall[1] = 1.5;
    m.PartialFactorSet.GammaM0 = 1.0;
    m.PartialFactorSet.GammaM1 = 1.1;
    m.PileRecs[level].Diameter = 1220;
    m.PileRecs[level].Wall = 8;
    m.SteelRecs[level].AMRaja = 355;
    m.CorrosionAllowances.Air[level] = m.CorrosionAllowances.Soil[level] = 1;
    m.TubeClass[level][1] = 4;
    CalcMeridionalBucklingFactor(level, 1, ElementResistanceModulus);
    CalcMeridionalBucklingFactor(level, 2, ElementResistanceModulus);
    CalcLevelShearResistances(level, ElementResistanceModulus);
    return m.Class4ShearResistance[level];
  }
  // What the load check leaves of a face's curve at V: its moment at N = 0, its largest N.
  static double CheckedMoment(int level, int face, double V) {
    const TInteractionCurve r = LevelShearReducedCurve(level, face, V);
    for (std::size_t i = 0; i + 1 < r.size(); ++i)
      if (r[i].Yk >= 0 && r[i + 1].Yk <= 0)
        return r[i + 1].Yk == r[i].Yk ? r[i + 1].Xk
                                      : r[i].Xk + (r[i + 1].Xk - r[i].Xk) * r[i].Yk /
                                                      (r[i].Yk - r[i + 1].Yk);
    return 0;
  }
  static double CheckedAxialForce(int level, double V) {
    double N = 0;
    for (const Double2Point& p : LevelShearReducedCurve(level, 1, V))
      N = std::max(N, p.Yk);
    return N;
  }
  void TearDown() override {
    FreeCurveLists();
    ClearDesignModel();
  }
  static const TInteractionCurve& Curve(int family, int level, int face) {
    return InteractionCurveLists[family][level][face];
  }
  static double PlasticFactor(double V, double Vpl) {
    return V > Vpl / 2 ? 1 - std::pow(2 * V / Vpl - 1, 2) : 1.0;
  }
  static double ShellFactor(double fraction, double chiX, double chiTau) {
    return std::pow(1 - std::pow(fraction, 1.75 + 0.25 * chiTau), 1 / (1.25 + 0.75 * chiX));
  }
};

TEST_F(VivuzCalcShearTest, ShearFractionsOfTheShellRule) {
  EXPECT_EQ(ShearFraction(0), 0);
  EXPECT_EQ(ShearFraction(10), 0.5);
  EXPECT_EQ(ShearFraction(11), 0.6);
  EXPECT_EQ(ShearFraction(17), 0.97);
  EXPECT_EQ(ShearFraction(20), 1.0);
  EXPECT_EQ(ShearFraction(21), 0);
  EXPECT_EQ(ShearFraction(-1), 0);
}

// Classes 1 and 2: 21 points up to the plastic shear resistance; the full moment up to half of
// it and nothing at the end (EN 1993-1-1 6.2.8).
TEST_F(VivuzCalcShearTest, PlasticWallCurveOfBothFaces) {
  BuildWallShearMomentCurve(20, 1, 1);
  const TInteractionCurve& c = Curve(1, 1, 1);
  ASSERT_EQ(c.size(), 21u);
  for (int i = 0; i <= 20; ++i) {
    EXPECT_DOUBLE_EQ(c[i].Xk, i * 10.0) << i;
    EXPECT_NEAR(c[i].Yk, 500 * PlasticFactor(i * 10.0, 200), 1e-9) << i;
  }
  EXPECT_EQ(c[10].Yk, 500);
  EXPECT_NEAR(c[20].Yk, 0, 1e-12);
  // Face 2 mirrors the shear force; its negative moment is multiplied by -1.
  BuildWallShearMomentCurve(20, 1, 2);
  const TInteractionCurve& d = Curve(1, 1, 2);
  ASSERT_EQ(d.size(), 21u);
  EXPECT_DOUBLE_EQ(d[15].Xk, -150);
  EXPECT_DOUBLE_EQ(d[15].Yk, 500 * 0.75);
  for (const Double2Point& p : d)
    EXPECT_LE(p.Xk, 0);
}

// Class 4 under shell buckling: the fixed fractions of the class-4 shear resistance, each with
// what the load check's interaction of EN 1993-1-6 leaves of the curves there (the edge
// stresses of a point scaled down to the limits; here the N = 0 point's compressed edge of
// -2 per mille); above 20 steps the further points repeat the point of fraction 0. Without the
// buckling check a class-4 face is drawn by the class-3 rule.
TEST_F(VivuzCalcShearTest, ShellRuleAndTheBucklingSwitch) {
  TDesignModel& m = DesignModel;
  const double Vc4 = SlenderTube(2);
  ASSERT_GT(Vc4, 0);
  BuildWallShearMomentCurve(22, 2, 1);
  const TInteractionCurve& c = Curve(1, 2, 1);
  ASSERT_EQ(c.size(), 23u);
  EXPECT_DOUBLE_EQ(c[10].Xk, 0.5 * Vc4);
  EXPECT_DOUBLE_EQ(c[19].Xk, 0.99 * Vc4);
  // The edge stress at N = 0, -2 per mille of E over gamma_M1, against the limit at the shear.
  const double s1 = 210.0 * -2 / 1.1;
  for (const int i : {10, 15, 19}) {
    double air = 0, soil = 0;
    CalcClass4StressLimits(1, 1, 2, c[i].Xk, 1, 1.1, 2, air, soil);
    EXPECT_NEAR(c[i].Yk, RoundToDecimals(1, std::min(1.0, std::max(s1, air) / s1) * 500), 1e-9)
        << i;
    EXPECT_NEAR(c[i].Yk, CheckedMoment(2, 1, c[i].Xk), 1e-9) << i;
  }
  EXPECT_LT(c[19].Yk, c[10].Yk);
  EXPECT_EQ(c[20], (Double2Point{Vc4, 0}));
  EXPECT_EQ(c[21], c[0]);
  EXPECT_EQ(c[22], (Double2Point{0, 500}));

  m.BucklingMode = 0;
  BuildWallShearMomentCurve(20, 2, 1);
  EXPECT_DOUBLE_EQ(Curve(1, 2, 1)[15].Xk, 15 * m.PlasticShearResistance[2] / 20);
  EXPECT_DOUBLE_EQ(Curve(1, 2, 1)[15].Yk, 375);
}

// A filled pile's curves follow the load check's own rule on the level's N-M curves (here set
// by hand: N0 4000, M0 500 at N = 0): the moment at N = 0 and the largest axial force of the
// curves reduced by 1 - rho, rho = (2 V / VRd - 1)² from VRd / 2, up to the level's VRd, the
// filled section's (125, within its tube's own and its core's together) or its tube's own
// where that is larger; they drop to nothing at VRd and nothing stands beyond. A pile filled
// without composite action follows the same rule.
TEST_F(VivuzCalcShearTest, AFilledPilesCurvesFollowTheChecksRule) {
  TDesignModel& m = DesignModel;
  // A concrete fill's section carries by its filled tube (the level's curves here).
  for (int face = 1; face <= 2; ++face)
    CarryingSectionCurves[FilledSection][1][face] = CapacityCurveLists[1][1][1][face];
  m.CoreShearResistance[1] = 200;
  struct {
    int32_t fill;
    double tube;  // the tube's own shear resistance
    double VRd;
  } cases[] = {{FillConcrete, 100, 125}, {FillConcrete, 260, 260}, {FillFilled, 0, 125}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    SCOPED_TRACE(c.tube);
    m.FillType = c.fill;
    m.TubeShearResistance[1] = c.tube;
    m.SteelAloneShearResistance[1] = c.fill == FillConcrete ? c.tube : 0.0;
    ASSERT_EQ(GetLevelShearCapacity(1, c.fill), c.VRd);
    const auto factor = [&](double V) {
      return V > c.VRd / 2 ? 1 - std::pow(2 * V / c.VRd - 1, 2) : 1.0;
    };
    for (int face = 1; face <= 2; ++face) {
      const double s = face == 1 ? 1 : -1;
      BuildWallShearMomentCurve(20, 1, face);
      const TInteractionCurve& mv = Curve(1, 1, face);
      ASSERT_GE(mv.size(), 21u);
      EXPECT_EQ(mv.front(), (Double2Point{0, 500}));
      EXPECT_EQ(mv.back(), (Double2Point{s * c.VRd, 0}));
      for (const Double2Point& p : mv) {
        EXPECT_LE(s * p.Xk, c.VRd);
        if (s * p.Xk < c.VRd) {
          EXPECT_NEAR(p.Yk, 500 * factor(s * p.Xk), 1e-9) << p.Xk;
        }
      }
    }
    BuildSectionShearMomentCurve(20, 1);
    const TInteractionCurve& nv = Curve(2, 1, 1);
    EXPECT_EQ(nv.front(), (Double2Point{0, 4000}));
    EXPECT_EQ(nv.back(), (Double2Point{c.VRd, 0}));
    for (const Double2Point& p : nv)
      if (p.Xk < c.VRd) {
        EXPECT_NEAR(p.Yk, 4000 * factor(p.Xk), 1e-9) << p.Xk;
      }
  }
}

TEST_F(VivuzCalcShearTest, SectionCurveOfTheAxialResistance) {
  BuildSectionShearMomentCurve(20, 1);
  const TInteractionCurve& c = Curve(2, 1, 1);
  ASSERT_EQ(c.size(), 21u);
  EXPECT_EQ(c[5], (Double2Point{50, 4000}));
  EXPECT_NEAR(c[15].Yk, 3000, 1e-9);
  EXPECT_EQ(c[20], (Double2Point{200, 0}));
  // Class 4 on either face: the shell's fractions of the class-4 shear resistance, each with
  // the largest axial force the load check leaves.
  const double Vc4 = SlenderTube(1);
  BuildSectionShearMomentCurve(20, 1);
  EXPECT_DOUBLE_EQ(c[16].Xk, 0.95 * Vc4);
  EXPECT_NEAR(c[16].Yk, CheckedAxialForce(1, c[16].Xk), 1e-9);
  EXPECT_LT(c[16].Yk, c[10].Yk);
  EXPECT_EQ(c[20], (Double2Point{Vc4, 0}));
  EXPECT_THROW(BuildSectionShearMomentCurve(20, 0), ERangeError);
  EXPECT_THROW(BuildWallShearMomentCurve(20, 1, 3), ERangeError);
}

}  // namespace
}  // namespace korvalinjari
