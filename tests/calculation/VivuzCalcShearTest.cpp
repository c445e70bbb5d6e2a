#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "Exceptions.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

// A level whose resistances are set by hand: Vpl 200 kN/m, M0 500 kNm/m (face 2: -500),
// Mpl 450, Mel 380, Mb 300 (face 2 negative), N0 4000 kN/m, steel axial 3000 kN/m.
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
      }
    }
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

// Class 4 under shell buckling: the fixed fractions of the class-4 shear resistance; above 20
// steps the further points repeat the point of fraction 0. Without the buckling check a class-4
// face is drawn by the class-3 rule.
TEST_F(VivuzCalcShearTest, ShellRuleAndTheBucklingSwitch) {
  DesignModel.TubeClass[2][1] = 4;
  BuildWallShearMomentCurve(22, 2, 1);
  const TInteractionCurve& c = Curve(1, 2, 1);
  ASSERT_EQ(c.size(), 23u);
  EXPECT_DOUBLE_EQ(c[10].Xk, 50);
  EXPECT_NEAR(c[10].Yk, 500 * ShellFactor(0.5, 0.8, 0.6), 1e-9);
  EXPECT_DOUBLE_EQ(c[19].Xk, 99);
  EXPECT_NEAR(c[20].Yk, 0, 1e-12);
  EXPECT_EQ(c[21], c[0]);
  EXPECT_EQ(c[22], (Double2Point{0, 500}));

  DesignModel.BucklingMode = 0;
  BuildWallShearMomentCurve(20, 2, 1);
  EXPECT_DOUBLE_EQ(Curve(1, 2, 1)[15].Xk, 150);
  EXPECT_DOUBLE_EQ(Curve(1, 2, 1)[15].Yk, 375);
}

// A filled pile's curves follow the load check's own rule on the level's N-M curves (here set
// by hand: N0 4000, M0 500 at N = 0): the moment at N = 0 and the largest axial force of the
// curves reduced by 1 - rho, rho = (2 V / VRd - 1)² from VRd / 2, up to the level's VRd, the
// larger of the filled section's (125) and its tube's own; they drop to nothing at VRd and
// nothing stands beyond. A pile filled without composite action follows the same rule.
TEST_F(VivuzCalcShearTest, AFilledPilesCurvesFollowTheChecksRule) {
  TDesignModel& m = DesignModel;
  for (int face = 1; face <= 2; ++face) {
    const double s = face == 1 ? 1 : -1;
    for (const auto& [N, M] :
         {std::pair{4000.0, 0.0}, {3000.0, 400.0}, {1000.0, 550.0}, {0.0, 500.0}, {-200.0, 300.0}})
      AddCapacityCurvePoint(1, 1, 1, face, 0, N, s * M, 0, 0, 0, 0, 0, 0);
  }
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
  // The shell rule with the smaller buckling factors of the two faces, class 4 on either face.
  DesignModel.TubeClass[1][2] = 4;
  DesignModel.MeridionalBucklingFactor[1][1] = 0.9;
  DesignModel.ShearBucklingFactor[1][2] = 0.7;
  BuildSectionShearMomentCurve(20, 1);
  EXPECT_DOUBLE_EQ(c[16].Xk, 95);
  EXPECT_NEAR(c[16].Yk, 4000 * ShellFactor(0.95, 0.8, 0.6), 1e-9);
  EXPECT_THROW(BuildSectionShearMomentCurve(20, 0), ERangeError);
  EXPECT_THROW(BuildWallShearMomentCurve(20, 1, 3), ERangeError);
}

}  // namespace
}  // namespace korvalinjari
