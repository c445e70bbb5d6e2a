#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Exceptions.h"
#include "FrBetoni.h"
#include "FrTeras.h"
#include "PileInputRules.h"
#include "ProductLists.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzCalcDesignFixture.h"
#include "VivuzCalcReference.h"
#include "VivuzCalcTrialWall.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

struct TPoint {
  double N, M, EpsTop, EpsBot;
};

// A level with capacity curves filled by hand: the upper half of an N-M diagram traced from
// uniform compression to tension, as the section runs leave it (N descending, face 2 bending
// the other way).
class VivuzCalcLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    CreateCurveLists();
    // A code of the nominal yield strength: the shear resistances take the steel's AMRaja.
    SetNormi(161, 161, NormiStatusEN, DesignModel.DesignCode);
    DesignModel.FillType = FillNone;
    DesignModel.PartialFactorSet.GammaM0 = 1.0;
    DesignModel.PartialFactorSet.GammaM1 = 1.1;
    // A class-4 face is checked for shell buckling.
    DesignModel.BucklingMode = 1;
    for (int level = 1; level <= 2; ++level) {
      DesignModel.TubeClass[level][1] = DesignModel.TubeClass[level][2] = 2;
      DesignModel.PlasticShearResistance[level] = 200;
      SetCurve(level, 1,
               {{1000, 0, -2, -2}, {500, 300.04, -3, 1}, {0, 400, -3, 5}, {-200, 250, 1, 9}});
      SetCurve(level, 2, {{1000, 0, -2, -2}, {500, -300, 1, -3}, {0, -400, 5, -3}});
      // The resistances the calculation would leave for these curves.
      DesignModel.CurveMaxAxialForce[1][1][level][1] = 1000;
      DesignModel.CurveMaxAxialForce[1][1][level][2] = 1000;
      DesignModel.MomentAtZeroAxial[1][1][level][1] = 400;
      DesignModel.MomentAtZeroAxial[1][1][level][2] = -400;
      DesignModel.LevelAxialResistance[level] = 1000;
    }
  }
  void TearDown() override {
    FreeCurveLists();
    ClearDesignModel();
  }

  static void SetCurve(int level, int face, const std::vector<TPoint>& points) {
    ClearCapacityCurve(1, 1, level, face);
    for (const TPoint& p : points)
      AddCapacityCurvePoint(1, 1, level, face, 0, p.N, p.M, 0, 0, 0, p.EpsTop, p.EpsBot, 90);
  }
  static const TInteractionCurve& Reduced(int level, int face) {
    return InteractionCurveLists[3][level][face];
  }
  // The loads of a level that are not carried, as "V:ShearBuckling N:BeyondCurve", "" when all
  // are.
  static std::string Outside(const TLevelLoadVerdict& v) {
    static const char* const names[] = {"Carried", "BeyondResistance", "BeyondCurve",
                                        "OutsideCurve", "ShearBuckling"};
    std::string s;
    const std::pair<const char*, TLoadVerdict> loads[] = {{"V", v.V}, {"N", v.N}, {"M", v.M}};
    for (const auto& [load, verdict] : loads)
      if (verdict != TLoadVerdict::Carried)
        s += std::string(s.empty() ? "" : " ") + load + ":" + names[static_cast<int>(verdict)];
    return s;
  }
  // The text and the load of the failure a call raises ("" when it raises none).
  template <typename F>
  static std::string Failure(F&& call, TDesignLoad* load = nullptr, int* level = nullptr) {
    try {
      call();
    } catch (const ELoadCheckFailed& e) {
      if (load) *load = e.Load();
      if (level) *level = e.Level();
      return e.what();
    }
    return "";
  }
};

// rho = (2 VEd / VRd - 1)² from half the shear resistance on (EN 1993-1-1 6.2.8); the moments
// are rounded to 0.1 kNm/m, and a tension point stands where the curve crosses N = 0.
TEST_F(VivuzCalcLoadsTest, PlasticReductionFollowsTheShearShare) {
  struct Case {
    double VEd, factor;
  };
  TInteractionCurve r;
  for (const Case c : {Case{0, 1}, Case{100, 1}, Case{150, 0.75}, Case{-150, 0.75},
                       Case{199.9, 1 - std::pow(2 * 199.9 / 200 - 1, 2)}}) {
    r = ReduceCurveForShear(CapacityCurveLists[1][1][1][1], c.VEd, 200);
    ASSERT_EQ(r.size(), 4u) << c.VEd;
    EXPECT_DOUBLE_EQ(r[0].Yk, 1000 * c.factor) << c.VEd;
    EXPECT_DOUBLE_EQ(r[1].Xk, 300.0 * c.factor) << c.VEd;
    EXPECT_DOUBLE_EQ(r[2].Xk, 400 * c.factor) << c.VEd;
    EXPECT_EQ(r[3].Yk, 0) << c.VEd;
    EXPECT_DOUBLE_EQ(r[3].Xk, 400 * c.factor) << c.VEd;
  }
  EXPECT_LT(r[2].Xk, 1.0);  // just below VRd almost nothing is left
}

// A shear force at or beyond the shear resistance leaves no bending or axial resistance, and a
// load check on it fails.
TEST_F(VivuzCalcLoadsTest, ShearAtTheResistanceLeavesNothing) {
  for (double VEd : {200.0, 350.0, -200.0}) {
    for (const Double2Point& p : ReduceCurveForShear(CapacityCurveLists[1][1][2][2], VEd, 200)) {
      EXPECT_EQ(p.Xk, 0) << VEd;
      EXPECT_EQ(p.Yk, 0) << VEd;
    }
  }
  // VEd = VRd is within the shear resistance, yet it leaves no curve to carry the axial force
  // or the moment: both are outside.
  DesignModel.LevelLoads[1] = TLevelLoad{50, 100, 100, true, true};
  DesignModel.LevelLoads[2] = TLevelLoad{200, 100, 100, true, true};
  const TDesignLoadVerdicts v = CheckDesignLoads();
  EXPECT_EQ(Outside(v[1]), "");
  EXPECT_EQ(Outside(v[2]), "N:BeyondCurve M:OutsideCurve");
  EXPECT_FALSE(DesignModel.DesignPointsCurrent[2]);
  EXPECT_TRUE(DesignModel.DesignPointsCurrent[1]);
}

// The load check reduces a plainly filled tube on its filled section's shear resistance and an
// empty one on the plastic resistance, or on the class-4 one when the shell-buckling rules hold
// for the level; with the buckling check off a class-4 face is reduced as class 3.
TEST_F(VivuzCalcLoadsTest, ReductionUsesTheLevelShearResistance) {
  TDesignModel& m = DesignModel;
  m.FilledShearResistance[1] = 400;
  m.TubeShearResistance[1] = 200;
  m.CoreShearResistance[1] = 300;
  m.FillType = FillFilled;
  EXPECT_DOUBLE_EQ(LevelShearReducedCurve(1, 1, 300)[0].Yk, 750);  // rho = 0.25 of 400
  m.FillType = FillNone;
  m.TubeClass[1][2] = 4;
  m.BucklingMode = 0;
  EXPECT_DOUBLE_EQ(LevelShearReducedCurve(1, 1, 150)[0].Yk, 750);  // rho = 0.25 of 200
  m.BucklingMode = 1;
  m.Class4ShearResistance[1] = 100;
  EXPECT_TRUE(LevelShearReducedCurve(1, 1, 100).empty());
}

TEST_F(VivuzCalcLoadsTest, DesignPointsOnTheReducedCurves) {
  InteractionCurveLists[3][1][1] = LevelShearReducedCurve(1, 1, 0);
  InteractionCurveLists[3][1][2] = LevelShearReducedCurve(1, 2, 0);
  CalcDesignPointCapacities(1, 250, -350);
  const TDesignModel& m = DesignModel;
  // Face 1 between (300.0, 500) and (400, 0); face 2 between (-300, 500) and (-400, 0).
  EXPECT_DOUBLE_EQ(m.DesignPointsAtAxialForce[1][1].Xk, 350);
  EXPECT_DOUBLE_EQ(m.DesignPointsAtAxialForce[1][1].Yk, 250);
  EXPECT_DOUBLE_EQ(m.DesignPointsAtAxialForce[1][2].Xk, -350);
  // A negative moment lies outside face 1 and is read on face 2.
  EXPECT_DOUBLE_EQ(m.DesignPointAtMoment[1].Xk, -350);
  EXPECT_DOUBLE_EQ(m.DesignPointAtMoment[1].Yk, 250);
  // An axial force met by a point takes that point's moment.
  EXPECT_DOUBLE_EQ(InterpolateNOnCurve(1, 1, 500), 300.0);
  // A positive moment is read on face 1: between b = (300.0, 500), the first point at or above
  // it, and a = (0, 1000), the last point at or below it (the tension point stands at (400, 0)).
  EXPECT_NEAR(InterpolateMOnCurve(1, 275), 1000 - 275.0 / 300 * 500, 1e-9);
}

// The consistency failures name the load and the level directly after the text, and derive
// from the platform's assertion failure.
TEST_F(VivuzCalcLoadsTest, LoadsOutsideTheCurvesNameTheLoadAndLevel) {
  for (int level = 1; level <= 2; ++level)
    for (int face = 1; face <= 2; ++face)
      InteractionCurveLists[3][level][face] = LevelShearReducedCurve(level, face, 0);
  TDesignLoad load{};
  int level = 0;
  EXPECT_EQ(Failure([] { CalcDesignPointCapacities(1, 1000.5, 100); }, &load, &level),
            "N is too large1");
  EXPECT_EQ(load, TDesignLoad::AxialForce);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(Failure([] { CalcDesignPointCapacities(2, 100, 400.5); }, &load, &level),
            "M is too large2");
  EXPECT_EQ(load, TDesignLoad::Moment);
  EXPECT_EQ(Failure([] { CalcDesignPointCapacities(2, 100, -401); }), "M is too large2");
  EXPECT_THROW(CalcDesignPointCapacities(1, -1, 100), EAssertionFailed);
  try {
    CalcDesignPointCapacities(1, 2000, 0);
  } catch (const EAssertionFailed& e) {
    EXPECT_STREQ(e.ClassName(), "EAssertionFailed");
  }
  EXPECT_THROW(CalcDesignPointCapacities(3, 1, 1), ERangeError);
  EXPECT_THROW(LevelShearReducedCurve(1, 3, 0), ERangeError);

}

// A moment is carried when it lies between the two faces' shear-reduced curves at NEd: at most
// M1 of face 1 and at least M2 of face 2, whatever its sign.
TEST_F(VivuzCalcLoadsTest, TheMomentIsJudgedOnTheReducedCurvesAtTheAxialForce) {
  struct Case {
    const char* Name;
    TLevelLoad Load;
    const char* Outside;
    double M1, M2;
  } cases[] = {
      // At N = 250: M1 = 350 between (300.0, 500) and (400, 0), M2 = -350.
      {"within", {0, 250, 300, true, true}, "", 350, -350},
      {"on face 1", {0, 250, 350, true, true}, "", 350, -350},
      {"above face 1 within MRd", {0, 250, 360, true, true}, "M:OutsideCurve", 350, -350},
      {"below face 2 within MRd", {0, 250, -360, true, true}, "M:OutsideCurve", 350, -350},
      // Beyond the moments of both curves: the moment has no design point.
      {"beyond MRd", {0, 250, 401, true, true}, "M:BeyondResistance", NAN, NAN},
      // rho = 0.25 at 0.75 VRd: at N = 250, M1 = 225 + 75 x 125 / 375 = 250.
      {"reduced by shear", {150, 250, 260, true, true}, "M:OutsideCurve", 250, -250},
      {"reduced, within", {150, 250, 240, true, true}, "", 250, -250},
      // A moment not given (held at 1) is not judged; an axial force not given counts as 1.
      {"moment not given", {0, 999, 5000, false, true}, "", 0.6, -0.6},
      {"axial force not given", {0, 999, 399, true, false}, "", 399.8, -399.8},
      // An axial force equal to the resistance is outside it, though the curve reaches it.
      {"N = NRd", {0, 1000, 0, true, true}, "N:BeyondResistance", 0, 0},
      {"N beyond the curve", {0, 1200, 5000, true, true}, "N:BeyondResistance M:BeyondResistance",
       NAN, NAN},
      {"V beyond VRd", {250, 100, 100, true, true},
       "V:BeyondResistance N:BeyondCurve M:OutsideCurve", NAN, NAN},
  };
  for (const Case& c : cases) {
    DesignModel.LevelLoads[2] = c.Load;
    EXPECT_EQ(Outside(CheckLevelDesignLoads(2)), c.Outside) << c.Name;
    const bool placed = !std::isnan(c.M1);
    EXPECT_EQ(DesignModel.DesignPointsCurrent[2], placed) << c.Name;
    if (!placed) continue;
    EXPECT_NEAR(DesignModel.DesignPointsAtAxialForce[2][1].Xk, c.M1, 1e-9) << c.Name;
    EXPECT_NEAR(DesignModel.DesignPointsAtAxialForce[2][2].Xk, c.M2, 1e-9) << c.Name;
  }
}

// Near NRd an unequal corrosion puts both faces' moments at NEd on one side of zero: a moment
// that face 2 alone would carry lies outside the section's curves.
TEST_F(VivuzCalcLoadsTest, BothFacesOnOneSideOfZero) {
  SetCurve(1, 1, {{1000, -300, -2, -2}, {500, 200, -3, 1}, {0, 400, -3, 5}});
  SetCurve(1, 2, {{1000, -300, -2, -2}, {500, -500, 1, -3}, {0, -400, 5, -3}});
  // At N = 900: M1 = -300 + 500 x 100 / 500 = -200, M2 = -300 - 200 x 100 / 500 = -340.
  for (const auto& [M, outside] : std::vector<std::pair<double, std::string>>{
           {-100, "M:OutsideCurve"}, {-200, ""}, {-250, ""}, {-340, ""}, {-350, "M:OutsideCurve"},
           {100, "M:OutsideCurve"}}) {
    DesignModel.LevelLoads[1] = TLevelLoad{0, 900, M, true, true};
    EXPECT_EQ(Outside(CheckLevelDesignLoads(1)), outside) << M;
    EXPECT_DOUBLE_EQ(DesignModel.DesignPointsAtAxialForce[1][1].Xk, -200) << M;
    EXPECT_DOUBLE_EQ(DesignModel.DesignPointsAtAxialForce[1][2].Xk, -340) << M;
  }
}

// Each level is checked on its own: a failure of one level leaves the other level's verdicts
// and design points its own, and a failed level keeps nothing of an earlier check.
TEST_F(VivuzCalcLoadsTest, EachLevelIsCheckedOnItsOwn) {
  TDesignModel& m = DesignModel;
  struct Case {
    const char* Name;
    TLevelLoad Level1;
    const char* Outside1;
  } cases[] = {
      {"axial force beyond the curve", {0, 5000, 100, true, true}, "N:BeyondResistance"},
      {"moment beyond both curves", {0, 100, 500, true, true}, "M:BeyondResistance"},
      {"shear leaves nothing", {200, 100, 100, true, true}, "N:BeyondCurve M:OutsideCurve"},
  };
  for (const Case& c : cases) {
    // An earlier check of other loads left its curves and design points.
    m.LevelLoads[1] = TLevelLoad{0, 600, 50, true, true};
    m.LevelLoads[2] = TLevelLoad{0, 5000, 100, true, true};
    CheckDesignLoads();
    ASSERT_TRUE(m.DesignPointsCurrent[1]);
    ASSERT_FALSE(m.DesignPointsCurrent[2]);
    m.LevelLoads[1] = c.Level1;
    m.LevelLoads[2] = TLevelLoad{0, 250, -300, true, true};
    const TDesignLoadVerdicts v = CheckDesignLoads();
    EXPECT_EQ(Outside(v[1]), c.Outside1) << c.Name;
    EXPECT_FALSE(m.DesignPointsCurrent[1]) << c.Name;
    EXPECT_EQ(Outside(v[2]), "") << c.Name;
    EXPECT_TRUE(m.DesignPointsCurrent[2]) << c.Name;
    EXPECT_DOUBLE_EQ(m.DesignPointsAtAxialForce[2][1].Xk, 350) << c.Name;
    EXPECT_DOUBLE_EQ(m.DesignPointAtMoment[2].Xk, -300) << c.Name;
    EXPECT_DOUBLE_EQ(m.DesignPointAtMoment[2].Yk, 500) << c.Name;
  }
}

// Class-4 tube: the stress limits of EN 1993-1-6 against the buckling factors of the element
// resistances (the same tube of fabrication class B, slender enough to lie off the plateau).
class VivuzCalcClass4Test : public VivuzCalcLoadsTest {
 protected:
  void SetUp() override {
    VivuzCalcLoadsTest::SetUp();
    TDesignModel& m = DesignModel;
    m.SystemWidthAlongWall[1] = 1.5;
    for (int level = 1; level <= 2; ++level) {
      m.PileRecs[level].Diameter = 1220;
      m.PileRecs[level].Wall = 8;
      m.WorkPileRecs[1][level] = m.PileRecs[level];
      m.SteelRecs[level].AMRaja = 355;
      m.CorrosionAllowances.Air[level] = 1;
      m.CorrosionAllowances.Soil[level] = 1;
      m.TubeClass[level][1] = 3;
      m.TubeClass[level][2] = 4;
      CalcMeridionalBucklingFactor(level, 1, ElementResistanceModulus);
      CalcMeridionalBucklingFactor(level, 2, ElementResistanceModulus);
      CalcLevelShearResistances(level, ElementResistanceModulus);
      // The meridional buckling strengths the capacity curves hold the faces to.
      m.LocalBucklingStrength[1][level][1] = 260;
      m.LocalBucklingStrength[1][level][2] = 240;
    }
  }
};

// The interaction of EN 1993-1-6 takes the meridional strength of each face as its capacity
// curves hold it (its local-buckling strength over gamma_M1) and leaves it (u = 1 - (tauEd /
// tauRd)^k_tau)^(1 / k_x) of it under the shear force: without a shear force the curves' own
// limits, so that the least shear force does not cut them at once (with chi_x fy of the element
// resistances in their place a shear force of 1 kN/m cut the curves of a face by chi_x fy /
// sigma_b).
TEST_F(VivuzCalcClass4Test, StressLimitsFollowTheShearUtilisation) {
  const TDesignModel& m = DesignModel;
  const double chiX = m.MeridionalBucklingFactor[1][1];
  const double chiTau = m.ShearBucklingFactor[1][1];
  ASSERT_GT(chiX, 0);
  ASSERT_LT(chiX, 1);
  const double Vc4 = m.Class4ShearResistance[1];
  const double kTau = 1.75 + 0.25 * chiTau, kX = 1.25 + 0.75 * chiX;
  double air = 0, soil = 0;
  CalcClass4StressLimits(1, 1, 1, 0, 1, 1.1, 2, air, soil);
  EXPECT_NEAR(air, -260 / 1.1, 1e-9);
  EXPECT_NEAR(soil, -240 / 1.1, 1e-9);
  // Half the shear buckling resistance: (tauEd / tauRd)^k_tau = 0.5^k_tau.
  CalcClass4StressLimits(1, 1, 1, Vc4 / 2, 1, 1.1, 2, air, soil);
  const double u = 1 - std::pow(0.5, kTau);
  EXPECT_NEAR(air, -std::pow(u, 1 / kX) * 260 / 1.1, 1e-9);
  EXPECT_NEAR(soil, -std::pow(u, 1 / kX) * 240 / 1.1, 1e-9);
  // The least shear force takes next to nothing.
  CalcClass4StressLimits(1, 1, 1, 1e-3, 1, 1.1, 2, air, soil);
  EXPECT_NEAR(air, -260 / 1.1, 1e-6);
  TDesignLoad load{};
  EXPECT_EQ(
      Failure([&] { CalcClass4StressLimits(1, 1, 2, Vc4 * 1.001, 1, 1.1, 2, air, soil); }, &load),
      "V is too large2");
  EXPECT_EQ(load, TDesignLoad::Shear);
  // A face worn through has no shear area: any shear force is too large, none is not; it has no
  // steel to buckle either, and the face left holds its compressed fibres.
  DesignModel.CorrosionAllowances.Air[1] = 8;
  EXPECT_EQ(Failure([&] { CalcClass4StressLimits(1, 1, 1, -0.1, 1, 1.1, 2, air, soil); }),
            "V is too large1");
  EXPECT_EQ(Failure([&] { CalcClass4StressLimits(1, 1, 1, 0, 1, 1.1, 2, air, soil); }), "");
  EXPECT_NEAR(air, -240 / 1.1, 1e-9);
}

// A class-3 air face with a class-4 soil face: the air face's curve is scaled by the soil limit
// on both edge stresses of the first point of the soil face's curve; the soil face's own curve by
// the air limit at its top and the soil limit at its bottom edge. A point in tension stands
// where the curve crosses N = 0, as on the other route.
TEST_F(VivuzCalcClass4Test, CurvesScaleByTheEdgeStressLimits) {
  TDesignModel& m = DesignModel;
  // Slightly more corrosion on the soil side, so that the two limits differ.
  m.CorrosionAllowances.Soil[1] = 1.5;
  const double V = m.Class4ShearResistance[1] / 2;
  double air = 0, soil = 0;
  CalcClass4StressLimits(1, 1, 1, V, 1, 1.1, 2, air, soil);
  ASSERT_NE(air, soil);
  const double sFirst = 210.0 * -2 / 1.1;  // the first point's edges, -2 per mille

  const auto& curves = CapacityCurveLists[1][1][1];
  InteractionCurveLists[3][1][1] = ReduceCurveForShearClass4(3, curves[1], curves[2], V, 1, 1);
  const double kAir = std::min(std::max(sFirst, soil) / sFirst, 1.0);
  const TInteractionCurve& a = Reduced(1, 1);
  ASSERT_EQ(a.size(), 4u);
  EXPECT_DOUBLE_EQ(a[0].Yk, kAir * 1000);
  EXPECT_DOUBLE_EQ(a[2].Xk, RoundToDecimals(1, kAir * 400));
  EXPECT_EQ(a[3], a[2]);  // the tension point at the crossing (400, 0), reduced

  InteractionCurveLists[3][1][2] = ReduceCurveForShearClass4(4, curves[2], curves[1], V, 1, 2);
  const TInteractionCurve& s = Reduced(1, 2);
  ASSERT_EQ(s.size(), 3u);
  // Point 1: top +1 per mille (tension, unlimited), bottom -3 per mille against the soil limit.
  const double s2 = 210.0 * -3 / 1.1;
  EXPECT_DOUBLE_EQ(s[1].Yk, std::max(s2, soil) / s2 * 500);
  // Point 0: both edges -2 per mille, the top against the air limit, the bottom against soil;
  // the smaller share of the two wins.
  EXPECT_DOUBLE_EQ(s[0].Yk,
                   std::max(std::max(sFirst, air), std::max(sFirst, soil)) / sFirst * 1000);

  // No shear force: the curve as it is, unrounded, but for its tension point.
  InteractionCurveLists[3][1][1] = ReduceCurveForShearClass4(3, curves[1], curves[2], 0, 1, 1);
  EXPECT_DOUBLE_EQ(Reduced(1, 1)[1].Xk, 300.04);
  EXPECT_EQ(Reduced(1, 1)[3], (Double2Point{400, 0}));

  // A crossing between two points: the moment and the edge strains interpolated there, and
  // the point reduced by the share of those strains (the face's own, class 4).
  SetCurve(1, 1, {{1000, 0, -2, -2}, {500, 300, -3, 1}, {100, 380, -3, 4}, {-300, 180, 1, 9}});
  InteractionCurveLists[3][1][1] = ReduceCurveForShearClass4(4, curves[1], curves[2], V, 1, 1);
  const TInteractionCurve& c = Reduced(1, 1);
  ASSERT_EQ(c.size(), 4u);
  // At N = 0, a quarter of the way from (100, 380) to (-300, 180): M 330, edges -2 and 5.25.
  const double s0 = 210.0 * -2 / 1.1;
  EXPECT_DOUBLE_EQ(c[3].Xk, RoundToDecimals(1, std::max(s0, air) / s0 * 330));
  EXPECT_EQ(c[3].Yk, 0);
  for (const Double2Point& p : c)
    EXPECT_GE(p.Yk, 0);
}

// A shear force beyond the buckling resistance leaves both curves of its level empty, with no
// curve to carry the axial force or the moment; the other level is checked as before.
TEST_F(VivuzCalcClass4Test, ShearBeyondTheBucklingResistanceLeavesTheCurvesEmpty) {
  TDesignModel& m = DesignModel;
  m.LevelLoads[1] = TLevelLoad{0, 100, 100, true, true};
  m.LevelLoads[2] = TLevelLoad{0, 100, 100, true, true};
  CheckDesignLoads();
  ASSERT_FALSE(Reduced(2, 1).empty());
  ASSERT_FALSE(Reduced(2, 2).empty());
  ASSERT_TRUE(m.DesignPointsCurrent[2]);
  // V at 1.01 VRd is beyond the level's shear resistance and leaves the shell no meridional
  // resistance; with the level's VRd raised (the element resistance and the load check take
  // their buckling factors apart) only the shell's interaction refuses it.
  const double V = m.Class4ShearResistance[2] * 1.01;
  for (const auto& [raised, outside] : std::vector<std::pair<bool, std::string>>{
           {false, "V:BeyondResistance N:BeyondCurve M:OutsideCurve"},
           {true, "V:ShearBuckling N:BeyondCurve M:OutsideCurve"}}) {
    if (raised) m.Class4ShearResistance[2] = 2 * V;
    m.LevelLoads[2] = TLevelLoad{V, 1, 1, true, true};
    const TDesignLoadVerdicts v = CheckDesignLoads();
    EXPECT_EQ(Outside(v[2]), outside) << raised;
    EXPECT_TRUE(Reduced(2, 1).empty()) << raised;
    EXPECT_TRUE(Reduced(2, 2).empty()) << raised;
    EXPECT_FALSE(m.DesignPointsCurrent[2]) << raised;
    // Level 1 was reduced by its class-4 rule and has its design points.
    EXPECT_EQ(Outside(v[1]), "") << raised;
    EXPECT_EQ(Reduced(1, 1).size(), 4u) << raised;
    EXPECT_TRUE(m.DesignPointsCurrent[1]) << raised;
  }
  // A class-2 level beyond its plastic shear resistance has no curve left either.
  m.TubeClass[1][1] = m.TubeClass[1][2] = 2;
  m.LevelLoads[1] = TLevelLoad{1.01 * m.PlasticShearResistance[1], 1, 1, true, true};
  EXPECT_EQ(Outside(CheckLevelDesignLoads(1)), "V:BeyondResistance N:BeyondCurve M:OutsideCurve");
  EXPECT_FALSE(m.DesignPointsCurrent[1]);
}

}  // namespace
}  // namespace korvalinjari

namespace korvalinjari {
namespace {

class VivuzCalcLoadsDesignTest : public test::TDesignFixture {
 protected:
  // The loads of both levels that are not carried, as "N1 M2".
  static std::string Check() {
    const TDesignLoadVerdicts v = CheckDesignLoads();
    std::string s;
    for (int level = 1; level <= 2; ++level) {
      const std::pair<char, TLoadVerdict> loads[] = {
          {'V', v[level].V}, {'N', v[level].N}, {'M', v[level].M}};
      for (const auto& [load, verdict] : loads)
        if (verdict != TLoadVerdict::Carried)
          s += std::string(s.empty() ? "" : " ") + load + std::to_string(level);
    }
    return s;
  }
};

// The loads of a calculated design on its reduced curves: a class-2 upper and a class-3 lower
// level (plastic shear reduction), then class-4 levels (stress limits).
TEST_F(VivuzCalcLoadsDesignTest, LoadsOfACalculatedDesign) {
  test::LoadReferenceDesign(Design("Type1EmptyUncorroded"));
  TDesignModel& m = DesignModel;
  ASSERT_EQ(Run(false), 0);
  ASSERT_EQ(m.TubeClass[1][1], 2);
  ASSERT_EQ(m.TubeClass[2][1], 3);
  const double N1 = m.CurveMaxAxialForce[1][1][1][1];
  const double M1 = m.MomentAtZeroAxial[1][1][1][1];
  const double V1 = GetLevelShearCapacity(1, m.FillType);
  m.LevelLoads[1] = TLevelLoad{0.25 * V1, 0.3 * N1, 0.4 * M1, true, true};
  m.LevelLoads[2] = TLevelLoad{0, 1, 1, false, false};
  EXPECT_EQ(Check(), "");
  // Below half the shear resistance the curve is only rounded: at N = 0.3 NRd the moment
  // resistance is the capacity curve's, less than at N = 0 for a steel tube.
  double Mx = 0, My = 0;
  ASSERT_GE(InterpolateCapacityCurve(1, 1, 1, 1, 0.3 * N1, Mx, My), 0);
  const double MRd = m.DesignPointsAtAxialForce[1][1].Xk;
  EXPECT_NEAR(MRd, Mx, 0.05);
  EXPECT_LT(MRd, M1);
  EXPECT_LT(m.DesignPointsAtAxialForce[1][2].Xk, 0);
  EXPECT_EQ(m.DesignPointAtMoment[1].Xk, 0.4 * M1);
  // At 0.75 VRd, rho = 0.25: the moment resistance at half the axial force falls to 3/4.
  m.LevelLoads[1] = TLevelLoad{0, 0.2 * N1, 0, true, true};
  EXPECT_EQ(Check(), "");
  const double full = m.DesignPointsAtAxialForce[1][1].Xk;
  m.LevelLoads[1] = TLevelLoad{0.75 * V1, 0.75 * 0.2 * N1, 0, true, true};
  EXPECT_EQ(Check(), "");
  EXPECT_NEAR(m.DesignPointsAtAxialForce[1][1].Xk, 0.75 * full, 0.1);

  m.LevelLoads[1] = TLevelLoad{0, 1.01 * N1, 0, true, true};
  EXPECT_EQ(Check(), "N1");
  m.LevelLoads[1] = TLevelLoad{0.5 * V1, 0.5 * N1, 0.4 * M1, true, true};
  m.LevelLoads[2] = TLevelLoad{0, 1, -1.1 * m.CurveMaxMoment[1][1][2][1], true, true};
  EXPECT_EQ(Check(), "M2");
  m.LevelLoads[2] = TLevelLoad{0, 1, 1, false, false};
  m.LevelLoads[1].V = V1;
  EXPECT_EQ(Check(), "N1 M1");

  // Class 4 (VYs800/12.5 corroded): a shear force beyond the buckling resistance.
  test::LoadReferenceDesign(Design("Type1Empty"));
  ASSERT_EQ(Run(false), 0);
  ASSERT_EQ(m.TubeClass[1][1], 4);
  m.LevelLoads[1] = TLevelLoad{0.5 * m.Class4ShearResistance[1], 100, 100, true, true};
  m.LevelLoads[2] = TLevelLoad{0, 1, 1, false, false};
  EXPECT_EQ(Check(), "");
  EXPECT_LT(m.DesignPointsAtAxialForce[1][1].Xk, m.MomentAtZeroAxial[1][1][1][1]);
  // No curve is left to carry the axial force, which counts as 1 while not given; the moment
  // not given is not judged.
  m.LevelLoads[2].V = 1.01 * m.Class4ShearResistance[2];
  EXPECT_EQ(Check(), "V2 N2");
}

// The loads met in use, on calculated walls of type 2 with the 50 mm connector: a moment the
// shear-reduced curve does not reach at the axial force of the load, and one on the wrong side
// of both faces near NRd with an unequal corrosion.
TEST_F(VivuzCalcLoadsDesignTest, MomentsOutsideTheReducedCurvesOfCalculatedWalls) {
  struct Case {
    const char* Name;
    const char* Pile;
    double Air, Soil, Inside;
    double V, NShare, N, M;  // N: NShare x NRd + N
    double M1, M2;
    const char* Outside;
  } cases[] = {
      {"1220 x 12.5, VEd 500", "VYs1200/12.5", 2, 1, 1, 500, 0, 2000, 1500, 1423.3, -1646.1,
       "M1"},
      {"1220 x 12.5, within", "VYs1200/12.5", 2, 1, 1, 500, 0, 2000, 1400, 1423.3, -1646.1, ""},
      {"600 x 20, air 3 mm, at 0.97 NRd", "VYs600/20", 3, 0, 0, 0, 0.97, 0, -100, -189, -402,
       "M1"},
      {"600 x 20, within", "VYs600/20", 3, 0, 0, 0, 0.97, 0, -300, -189, -402, ""},
  };
  TDesignModel& m = DesignModel;
  for (const Case& c : cases) {
    test::LoadReferenceDesign(Design("Type2Empty"));
    m.LockType = 1;
    const TPileClass& pile = test::FindVyPile(c.Pile);
    for (int level = 1; level <= 2; ++level) {
      m.PileRecs[level] = pile.PileRec();
      m.SteelRecs[level] = pile.PileStrength();
      m.CorrosionAllowances.Air[level] = c.Air;
      m.CorrosionAllowances.Soil[level] = c.Soil;
      m.CorrosionAllowances.Inside[level][1] = m.CorrosionAllowances.Inside[level][2] = c.Inside;
    }
    ASSERT_EQ(Run(false), 0);
    m.LevelLoads[1] =
        TLevelLoad{c.V, c.NShare * m.CurveMaxAxialForce[1][1][1][1] + c.N, c.M, true, true};
    m.LevelLoads[2] = TLevelLoad{0, 1, 1, false, false};
    EXPECT_EQ(Check(), c.Outside) << c.Name;
    EXPECT_NEAR(m.DesignPointsAtAxialForce[1][1].Xk, c.M1, 0.5) << c.Name;
    EXPECT_NEAR(m.DesignPointsAtAxialForce[1][2].Xk, c.M2, 0.5) << c.Name;
  }
}

// A concrete-filled VYs700/12.5 (the trial wall's E21 lock without a sheet-pile profile, 761 mm
// a pile; corrosion against air 2, soil 1, inside 1 mm; C35/45). The filled section's own
// formula gives by hand 524.1 kN/m: core 686 mm, n = 2 x 210000 / 34077 = 12.325, A_eq =
// 369,605 / n = 29,988 mm²; A_v = 2 / pi x the ring of 707 and 686 mm = 14,626.5 mm²; S = 2 x
// 686² / sqrt(n) = 268.09 kN; S (A_v + A_eq) / A_eq / 0.761 m. Its steel tube alone carries
// more (EN 1994-1-1 6.7.3.2(3)), as much as the same pile empty: that is the level's VRd. The
// check reduces the curves by rho = (2 V / VRd - 1)² from VRd / 2, and the M-V and N-V graphs
// follow that rule: at 0.4, 0.6 and 0.9 VRd a moment just inside the drawn curve is carried and
// one just beyond it is not; a shear force beyond VRd leaves the axial force and the moment
// nothing, and no curve stands beyond VRd.
TEST_F(VivuzCalcLoadsDesignTest, AFilledPilesShearForceIsCheckedAsItsGraphsDrawIt) {
  test::LoadTrialWall();
  TDesignModel& m = DesignModel;
  const TPileClass& pile = test::FindVyPile("VYs700/12.5");
  for (int level = 1; level <= 2; ++level) {
    m.PileRecs[level] = pile.PileRec();
    m.SteelRecs[level] = pile.PileStrength();
    m.CorrosionAllowances.Air[level] = 2;
    m.CorrosionAllowances.Soil[level] = 1;
    m.CorrosionAllowances.Inside[level][1] = m.CorrosionAllowances.Inside[level][2] = 1;
  }
  m.FillType = FillNone;
  ASSERT_EQ(Run(true), 0);
  const double empty = GetLevelShearCapacity(1, m.FillType);
  m.FillType = FillConcrete;
  ASSERT_EQ(Run(true), 0);
  EXPECT_NEAR(m.FilledShearResistance[1], 524.116, 0.001);
  const double VRd = GetLevelShearCapacity(1, m.FillType);
  EXPECT_EQ(VRd, empty);
  EXPECT_GT(VRd, 6 * m.FilledShearResistance[1]);
  const double M0 = m.MomentAtZeroAxial[1][1][1][1];
  m.LevelLoads[2] = TLevelLoad{0, 1, 1, false, false};

  BuildWallShearMomentCurve(20, 1, 1);
  const TInteractionCurve mv = InteractionCurveLists[1][1][1];
  BuildSectionShearMomentCurve(20, 1);
  const TInteractionCurve nv = InteractionCurveLists[2][1][1];
  // The value a graph draws at V, on its straight lines between points.
  const auto drawn = [](const TInteractionCurve& c, double V) {
    for (std::size_t i = 1; i < c.size(); ++i)
      if (c[i - 1].Xk <= V && V <= c[i].Xk && c[i].Xk > c[i - 1].Xk)
        return c[i - 1].Yk + (V - c[i - 1].Xk) / (c[i].Xk - c[i - 1].Xk) * (c[i].Yk - c[i - 1].Yk);
    return -1.0;
  };
  for (const double share : {0.4, 0.6, 0.9}) {
    SCOPED_TRACE(share);
    const double V = share * VRd;
    const double rho = share > 0.5 ? std::pow(2 * share - 1, 2) : 0.0;
    const double M = drawn(mv, V);
    EXPECT_NEAR(M, (1 - rho) * M0, 0.01 * M0);
    EXPECT_NEAR(drawn(nv, V), (1 - rho) * m.CurveMaxAxialForce[1][1][1][1],
                0.01 * m.CurveMaxAxialForce[1][1][1][1]);
    // The axial force not given (held at 1 kN/m): the moment's resistance is that at N = 0.
    m.LevelLoads[1] = TLevelLoad{V, 1, 0.99 * M, true, false};
    EXPECT_EQ(Check(), "");
    m.LevelLoads[1].M = 1.01 * M;
    EXPECT_EQ(Check(), "M1");
  }
  m.LevelLoads[1] = TLevelLoad{1.001 * VRd, 1, 100, true, false};
  EXPECT_EQ(Check(), "V1 N1 M1");
  // No reduced curve stands for a shear force beyond VRd.
  EXPECT_TRUE(InteractionCurveLists[3][1][1].empty());
  ASSERT_GE(mv.size(), 3u);
  EXPECT_EQ(mv.back(), (Double2Point{VRd, 0}));
  EXPECT_EQ(nv.back(), (Double2Point{VRd, 0}));
  for (const TInteractionCurve* curve : {&mv, &nv})
    for (const Double2Point& p : *curve)
      EXPECT_LE(p.Xk, VRd);
}

// The reference design Type2Concrete (VYs700/12.5 filled with C35/45): the filled section's own
// shear resistance is an eighth of its tube's; an ordinary shear force of 600 kN/m, which the
// tube alone carries (EN 1994-1-1 6.7.3.2(3)), is carried with the moment and axial force of
// the wall.
TEST_F(VivuzCalcLoadsDesignTest, AFilledTubeCarriesTheShearItsTubeCarries) {
  test::LoadReferenceDesign(Design("Type2Concrete"));
  TDesignModel& m = DesignModel;
  ASSERT_EQ(Run(false), 0);
  const double filledOnly = m.FilledShearResistance[1];
  const double VRd = GetLevelShearCapacity(1, m.FillType);
  EXPECT_LT(8 * filledOnly, VRd);
  EXPECT_EQ(VRd, m.TubeShearResistance[1]);
  m.LevelLoads[1] = TLevelLoad{600, 0.3 * m.CurveMaxAxialForce[1][1][1][1],
                               0.3 * m.MomentAtZeroAxial[1][1][1][1], true, true};
  m.LevelLoads[2] = TLevelLoad{0, 1, 1, false, false};
  EXPECT_GT(600, filledOnly);
  EXPECT_EQ(Check(), "");
}

// A zig-zag wall has no face-2 curve of its pile: its loads are not checked, so a load the
// unit would carry is never reported as too large.
// A level has one axial resistance NRd, the largest axial force its check carries with some
// moment, which the pages and the report show: the check carries 0.999 NRd with a moment
// between the two it names, and 1.001 NRd with none (a scan of every moment from the soil
// face's MRd to the air face's in 1 kNm/m steps). Where unequal corrosion shifts the centroid,
// NRd needs its moment: without one the check carries its NRd at MEd = 0 and no more. A
// drilled wall of VYs800/16 S460MH, concrete fill, air 3 (it showed the larger of the faces'
// curves, 28,607.2 kN/m, while face 1 reaches 28,525.6 and NEd 28,590 with a moment of the
// face-2 curve was beyond the resistance); VYs400/10 over VYs400/14.2 S550J2H, bars 7 x 20 mm,
// Dutch annex, elastic, lower level air 0.2, soil 10.8 (16,392.0 shown, face 2 reaches
// 15,978.2); and VYs600/12.5 without corrosion, whose NRd needs no moment.
TEST_F(VivuzCalcLoadsDesignTest, TheLargestAxialForceTheCheckCarriesIsTheNRdShown) {
  TDesignModel& m = DesignModel;
  struct TCase {
    const char* Name;
    int32_t Code, Fill, Plastic, Level;
    test::TPileInput Upper, Lower;
    std::array<double, 2> Air, Soil;
    double NRd;  // by hand, the largest axial force of the face whose curve reaches less
  } cases[] = {
      {"VYs800/16 concrete",
       161,
       FillConcrete,
       1,
       1,
       {"VYs800/16", 0, 0, "S460MH"},
       {"VYs800/16", 0, 0, "S460MH"},
       {3, 3},
       {0, 0},
       28525.6},
      {"VYs400 with bars",
       170,
       FillConcreteBars,
       2,
       2,
       {"VYs400/10", 0, 0, "S550J2H"},
       {"VYs400/14.2", 0, 0, "S550J2H"},
       {0, 0.2},
       {0, 10.8},
       15978.2},
      {"VYs600/12.5 empty",
       161,
       FillNone,
       1,
       1,
       {"VYs600/12.5"},
       {"VYs600/12.5"},
       {0, 0},
       {0, 0},
       0},
  };
  for (const TCase& c : cases)
    for (const bool accurate : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (accurate ? " accurate" : " quick"));
      test::LoadDesignOf(c.Code, 2, 3, c.Fill, c.Upper, c.Lower, c.Air, c.Soil, 0, c.Plastic);
      if (c.Fill == FillConcreteBars) {
        LayoutBars(true, 7, test::FindBarSize(20), m.ConcreteCover, 1);
        SetBarSteel(m.BarSteelObj);
      }
      ASSERT_EQ(Run(accurate), 0);
      const int32_t L = c.Level;
      const double NRd = m.LevelAxialResistance[L];
      const auto& faces = m.CurveMaxAxialForce[1][1][L];
      EXPECT_EQ(PileAxialResistance(1, L), NRd);
      EXPECT_LE(NRd, std::min(faces[1], faces[2]) + 1e-9);
      if (c.NRd > 0) {
        EXPECT_NEAR(NRd, c.NRd, 0.1);
      }
      if (c.NRd == 0) {
        EXPECT_NEAR(NRd, faces[1], 1e-6 * NRd);
      }
      const double air = m.MomentAtZeroAxial[1][1][L][1], soil = m.MomentAtZeroAxial[1][1][L][2];
      m.LevelLoads[3 - L] = TLevelLoad{0, 1, 1, false, false};
      const auto carried = [&](double N, double M) {
        m.LevelLoads[L] = TLevelLoad{0, N, M, true, true};
        return CheckLevelDesignLoads(L).Carried();
      };
      const auto carriedWithSome = [&](double N) {
        for (double M = std::floor(soil); M <= air; M += 1)
          if (carried(N, M)) return true;
        return false;
      };
      const double lo = m.LevelAxialResistanceMinMoment[L], hi = m.LevelAxialResistanceMaxMoment[L];
      EXPECT_LE(lo, hi);
      EXPECT_TRUE(carried(0.999 * NRd, (lo + hi) / 2));
      EXPECT_FALSE(carriedWithSome(1.001 * NRd));
      // Without a moment.
      const double N0 = m.LevelAxialResistanceWithoutMoment[L];
      EXPECT_LE(N0, NRd);
      EXPECT_TRUE(carried(0.999 * N0, 0));
      EXPECT_FALSE(carried(1.001 * N0, 0));
      EXPECT_EQ(N0<NRd, lo> 0 || hi < 0);
      if (c.NRd == 0) {
        EXPECT_EQ(N0, NRd);
      }
      // The pages and the report say so where NRd needs a moment, with the four values.
      const TLevelSectionNotes notes = LevelSectionNotes(L);
      EXPECT_EQ(notes.AxialNeedsMoment, N0 < NRd);
      const std::string note = AxialMomentNoteText(notes, "%s|%s|%s|%s");
      if (N0 < NRd) {
        EXPECT_EQ(note, FloatToFixedText(1, NRd) + "|" + FloatToFixedText(1, lo) + "|" +
                            FloatToFixedText(1, hi) + "|" + FloatToFixedText(1, N0));
      } else {
        EXPECT_EQ(note, "");
      }
    }
}

// A section equal on both faces carries its NRd without a moment (its centroid stays at the
// centre): the pages and the report say nothing of a moment beside it, whatever the fill, the
// wall, the allowance or the run; the rounding of the integration puts the faces' curves' meeting
// point a few units in the last place off zero, which the note once took for a shifted centroid
// on every such wall.
TEST_F(VivuzCalcLoadsDesignTest, ASectionEqualOnBothFacesNeedsNoMomentBesideItsNRd) {
  TDesignModel& m = DesignModel;
  for (const int32_t wall : {1, 2})
    for (const int32_t fill : {FillNone, FillFilled, FillConcrete, FillConcreteBars,
                               FillConcreteBarsTube})
      for (const double c : {0.0, 5.0, 11.0})
        for (const bool accurate : {false, true}) {
          SCOPED_TRACE("wall " + std::to_string(wall) + " fill " + std::to_string(fill) +
                       " allowance " + std::to_string(c) + (accurate ? " accurate" : " quick"));
          test::LoadDesignOf(161, wall, wall == 1 ? 1 : 3, fill, {"VYs800/12.5"}, {"VYs800/12.5"},
                             {c, c}, {c, c});
          if (fill == FillConcreteBars || fill == FillConcreteBarsTube) {
            LayoutBars(true, 12, test::FindBarSize(20), m.ConcreteCover, 1);
            SetBarSteel(m.BarSteelObj);
          }
          if (fill == FillConcreteBarsTube) test::UseInnerTube({"VYs600/12.5"});
          ASSERT_EQ(Run(accurate), 0);
          for (int32_t level = 1; level <= 2; ++level) {
            const double NRd = m.LevelAxialResistance[level];
            ASSERT_GT(NRd, 0);
            EXPECT_NEAR(m.LevelAxialResistanceWithoutMoment[level], NRd, 1e-9 * NRd);
            const TLevelSectionNotes notes = LevelSectionNotes(level);
            EXPECT_FALSE(notes.AxialNeedsMoment) << AxialMomentNoteText(notes, "%s|%s|%s|%s");
          }
        }
}

TEST_F(VivuzCalcLoadsDesignTest, ZigZagWallLoadsAreNotChecked) {
  test::LoadReferenceDesign(Design("Type3Empty"));
  TDesignModel& m = DesignModel;
  ASSERT_EQ(Run(false), 0);
  m.LevelLoads[1] = TLevelLoad{10, 100, 10, true, true};
  m.LevelLoads[2] = TLevelLoad{10, 100, 10, true, true};
  EXPECT_EQ(Check(), "");
}

}  // namespace
}  // namespace korvalinjari

namespace korvalinjari {
namespace {

// The trial wall: its lower level is class 4 on both faces, its upper level class 1, the
// buckling check off.
class VivuzCalcTrialWallTest : public test::TTrialWallFixture {
 protected:
  // The moments of both faces' reduced curves of a level at N = 0 under the shear force VEd,
  // as the load check leaves them.
  static std::pair<double, double> AtZeroAxialForce(int level, double VEd) {
    DesignModel.LevelLoads[level] = TLevelLoad{VEd, 0, 0, true, true};
    CheckLevelDesignLoads(level);
    return {InterpolateNOnCurve(level, 1, 0), InterpolateNOnCurve(level, 2, 0)};
  }
};

// Without the buckling check a class-4 level is checked as class 3: its shear resistance is
// the plastic one, and its design strengths and shear strength take gamma_M0; with the check
// on, the shell-buckling values as before.
TEST_F(VivuzCalcTrialWallTest, WithoutTheBucklingCheckAClass4LevelIsCheckedAsClass3) {
  TDesignModel& m = DesignModel;
  const double fy = 355, gammaM0 = 1.05, gammaM1 = 1.20;
  OneBased<double, 1, 2> fyd;
  for (const int32_t buckling : {0, 1}) {
    SCOPED_TRACE(buckling);
    m.BucklingMode = buckling;
    ASSERT_EQ(Run(false), 0);
    ASSERT_EQ(m.TubeClass[2][1], 4);
    ASSERT_EQ(m.TubeClass[2][2], 4);
    ASSERT_LT(m.Class4ShearResistance[2], m.PlasticShearResistance[2] / 3);
    CalcLevelDesignStrengths(2, fyd);
    if (buckling == 0) {
      EXPECT_EQ(GetLevelShearCapacity(2, FillNone), m.PlasticShearResistance[2]);
      EXPECT_NEAR(GetLevelShearCapacity(2, FillNone), test::TrialLowerVRd, 0.05);
      EXPECT_NEAR(fyd[1], fy / gammaM0, 1e-9);
      EXPECT_NEAR(fyd[2], fy / gammaM0, 1e-9);
      EXPECT_NEAR(CalcLevelShearStrength(2), fy / std::sqrt(3.0) / gammaM0, 1e-9);
    } else {
      EXPECT_EQ(GetLevelShearCapacity(2, FillNone), m.Class4ShearResistance[2]);
      EXPECT_NEAR(fyd[1], m.LocalBucklingStrength[1][2][1] / gammaM1, 1e-9);
      EXPECT_LT(fyd[2], fy / gammaM1);
      EXPECT_NEAR(CalcLevelShearStrength(2),
                  m.ShearBucklingFactor[2][1] * fy / std::sqrt(3.0) / gammaM1, 1e-9);
    }
  }
  // A design file may carry any other number: the check is off.
  m.BucklingMode = 2;
  ASSERT_EQ(Run(false), 0);
  EXPECT_EQ(GetLevelShearCapacity(2, FillNone), m.PlasticShearResistance[2]);
}

// A class-4 face without the buckling check is designed elastically, in both design modes: its
// compressed edge stops at first yield, as a class-3 face's does.
TEST_F(VivuzCalcTrialWallTest, AClass4FaceWithoutTheBucklingCheckStopsAtFirstYield) {
  TDesignModel& m = DesignModel;
  for (const int32_t plastic : {2, 1}) {
    for (const bool accurate : {false, true}) {
      SCOPED_TRACE(std::to_string(plastic) + (accurate ? " accurate" : " quick"));
      m.PlasticMode = plastic;
      ASSERT_EQ(Run(accurate), 0);
      // The accurate curve reaches the point of zero axial force itself, where the quick one
      // interpolates between its steps.
      const double tolerance = accurate ? 0.1 : 0.05;
      EXPECT_NEAR(m.MomentAtZeroAxial[1][1][2][1], test::TrialLowerMRdAir, tolerance);
      EXPECT_NEAR(m.MomentAtZeroAxial[1][1][2][2], test::TrialLowerMRdSoil, tolerance);
    }
  }
}

// Up to half the shear resistance the reduced curves keep the moment resistance at N = 0:
// MEd 300 is carried at every such VEd, MEd 400 at none.
TEST_F(VivuzCalcTrialWallTest, TheReducedCurvesKeepTheMomentResistanceUpToHalfTheShearResistance) {
  TDesignModel& m = DesignModel;
  ASSERT_EQ(Run(false), 0);
  const double VRd = GetLevelShearCapacity(2, FillNone);
  for (const double VEd : {0.0, 20.0, 300.0, VRd / 2}) {
    SCOPED_TRACE(VEd);
    const auto [M1, M2] = AtZeroAxialForce(2, VEd);
    EXPECT_NEAR(M1, test::TrialLowerMRdAir, 0.05);
    EXPECT_NEAR(M2, test::TrialLowerMRdSoil, 0.05);
    for (const auto& [MEd, carried] : {std::pair{300.0, true}, {-300.0, true}, {400.0, false}}) {
      m.LevelLoads[2] = TLevelLoad{VEd, 1, MEd, true, false};  // N not given: 1
      EXPECT_EQ(CheckLevelDesignLoads(2).Carried(), carried) << MEd;
    }
  }
  // Beyond half of it the curves fall.
  EXPECT_LT(AtZeroAxialForce(2, 0.75 * VRd).first, 0.8 * test::TrialLowerMRdAir);
}

// On either route no point of a reduced curve lies in tension, and its moment at N = 0 is never
// above the face's moment resistance: the trial wall (its upper level of classes 1 to 3, its
// lower level of class 4 with the buckling check on and off) and VYs400/8 at the new design's
// allowances on both levels (class 4, whose reduced curve went on into tension, to
// (455, -194) kNm/m, kN/m against an MRd of 435), from no shear force to nearly VRd.
TEST_F(VivuzCalcTrialWallTest, NoReducedCurveReachesIntoTension) {
  TDesignModel& m = DesignModel;
  for (int design = 0; design < 3; ++design) {
    SCOPED_TRACE(design);
    test::LoadTrialWall();
    m.BucklingMode = design == 1 ? 0 : 1;
    if (design == 2) {
      for (int level = 1; level <= 2; ++level) {
        m.PileRecs[level] = test::FindVyPile("VYs400/8").PileRec();
        m.CorrosionAllowances.Air[level] = 2;
        m.CorrosionAllowances.Soil[level] = 1;
        m.CorrosionAllowances.Inside[level][2] = 1;
      }
    }
    ASSERT_EQ(Run(false), 0);
    if (design == 2) {
      ASSERT_TRUE(ShellBucklingAppliesToLevel(1));
    }
    for (int level = 1; level <= 2; ++level) {
      const double VRd = GetLevelShearCapacity(level, FillNone);
      for (const double VEd : {0.0, 20.0, 0.5 * VRd, 0.9 * VRd}) {
        SCOPED_TRACE(std::to_string(level) + " " + std::to_string(VEd));
        m.LevelLoads[level] = TLevelLoad{VEd, 0, 0, true, true};
        CheckLevelDesignLoads(level);
        for (int face = 1; face <= 2; ++face) {
          const TInteractionCurve& curve = InteractionCurveLists[3][level][face];
          ASSERT_FALSE(curve.empty()) << face;
          for (const Double2Point& p : curve)
            EXPECT_GE(p.Yk, 0) << face << ": " << p.Xk;
          EXPECT_LE(std::fabs(InterpolateNOnCurve(level, face, 0)),
                    std::fabs(m.MomentAtZeroAxial[1][1][level][face]) + 0.05)
              << face;
        }
      }
    }
  }
}

// Without shear or axial force the reduced curves give each face's moment resistance, to the
// 0.05 kNm/m to which they are rounded: classes 1 to 3 (the upper level), class 4 without the
// buckling check and class 4 with it (the lower level), in both design modes.
TEST_F(VivuzCalcTrialWallTest, AtNoShearAndNoAxialForceTheReducedCurvesGiveTheMomentResistance) {
  TDesignModel& m = DesignModel;
  for (const int32_t buckling : {0, 1}) {
    for (const int32_t plastic : {2, 1}) {
      SCOPED_TRACE("buckling " + std::to_string(buckling) + " plastic " + std::to_string(plastic));
      m.BucklingMode = buckling;
      m.PlasticMode = plastic;
      ASSERT_EQ(Run(false), 0);
      ASSERT_LE(std::max(m.TubeClass[1][1], m.TubeClass[1][2]), 3);
      for (int level = 1; level <= 2; ++level) {
        const auto [M1, M2] = AtZeroAxialForce(level, 0);
        EXPECT_NEAR(M1, m.MomentAtZeroAxial[1][1][level][1], 0.05) << level;
        EXPECT_NEAR(M2, m.MomentAtZeroAxial[1][1][level][2], 0.05) << level;
      }
    }
  }
}

}  // namespace
}  // namespace korvalinjari

namespace korvalinjari {
namespace {

// The design-load fields take loads beyond the largest resistances that a wall of the standard
// piles gives, so that the check, not the field, tells that a wall does not carry a load: every
// series, the thickest pile of each diameter, every grade of the pile steels, both wall types
// whose loads are checked, and every fill, without corrosion, with the strongest concrete, as
// many 32 mm bars as fit and the largest inner tube that fits. (The largest: NRd about 85,000
// kN/m, MRd about 22,100 kNm/m, VRd about 14,600 kN/m; the fields took 20,000.)
TEST_F(VivuzCalcLoadsDesignTest, TheLoadFieldsTakeLoadsBeyondTheLargestResistanceOfTheLists) {
  TDesignModel& m = DesignModel;
  double largestN = 0, largestM = 0, smallestM = 0, largestV = 0;
  const TItemList& steels = GetPileSteelNameList();
  ASSERT_GT(steels.Count(), 0);
  const TItemList& concretes = GetConcreteNameList();
  ASSERT_GT(concretes.Count(), 0);
  for (const int32_t series : {PileSeriesVX, PileSeriesVY}) {
    const TPileList& list = *(series == PileSeriesVX ? VxPileLists : VyPileLists)[1];
    // The thickest pile of each diameter.
    std::vector<TPileRec> piles;
    for (int i = 0; i < list.ListCount(); ++i) {
      const TPileRec& pile = list.PileObjAt(i)->PileRec();
      const auto same = std::find_if(piles.begin(), piles.end(), [&](const TPileRec& p) {
        return p.Diameter == pile.Diameter;
      });
      if (same == piles.end())
        piles.push_back(pile);
      else if (pile.Wall > same->Wall)
        *same = pile;
    }
    for (const TPileRec& pile : piles) {
      for (int s = 0; s < steels.Count(); ++s) {
        for (const int32_t wall : {WallTypeZavezErod, WallTypeVYPileWall}) {
          for (const int32_t fill :
               {FillNone, FillConcrete, FillConcreteBars, FillConcreteBarsTube}) {
            SCOPED_TRACE(pile.PileName + " " + steels.Strings(s) + " wall " + std::to_string(wall) +
                         " fill " + std::to_string(fill));
            ResetDesignModel();
            m.WallType = wall;
            m.LockType = wall == WallTypeVYPileWall ? LockTypeRMRF : LockTypeE21;
            m.PileSeries = series;
            m.FillType = fill;
            m.PileRecs[1] = m.PileRecs[2] = pile;
            m.SteelRecs[1] = m.SteelRecs[2] = m.SteelRecs[6] =
                dynamic_cast<const TTerasMaterClass&>(*steels.Objects(s)).Lujuus();
            for (int calc = 1; calc <= 2; ++calc)
              m.SheetPileRecs[calc] = TSheetPileRec{};
            m.CorrosionAllowances = TCorrosionAllowances{};
            m.ConcreteRec =
                dynamic_cast<const TBetoniMaterClass&>(*concretes.Objects(concretes.Count() - 1))
                    .BetoniRec;
            SetFillConcreteValues();
            ClearBarList(1);
            m.BarCount = 0;
            if (fill == FillConcreteBars || fill == FillConcreteBarsTube) {
              m.BarSizeRec = test::FindBarSize(32);
              m.BarBundle = m.LastBarBundle = 1;
              int32_t count = 30;
              while (count > 4 && CheckBarSpacing(count, m.BarSizeRec, 1, m.ConcreteCover) == -1)
                --count;
              LayoutBars(true, count, m.BarSizeRec, m.ConcreteCover, 1);
              m.BarCount = count;
              SetBarSteel(m.BarSteelObj);
            }
            if (fill == FillConcreteBarsTube) {
              const TPileList& tubes = *VyPileLists[1];
              for (int k = 0; k < tubes.ListCount(); ++k) {
                const TPileRec& tube = tubes.PileObjAt(k)->PileRec();
                if (InnerTubeFits(pile.Diameter, tube.Diameter) &&
                    (tube.Diameter > m.TubeRec.Diameter ||
                     (tube.Diameter == m.TubeRec.Diameter && tube.Wall > m.TubeRec.Wall)))
                  m.TubeRec = tube;
              }
            }
            ASSERT_EQ(Run(false), 0);
            const auto keep = [](double& largest, double value, bool larger) {
              if (std::isfinite(value) && (larger ? value > largest : value < largest))
                largest = value;
            };
            keep(largestN, m.CurveMaxAxialForce[1][1][1][1], true);
            keep(largestM, m.MomentAtZeroAxial[1][1][1][1], true);
            keep(smallestM, m.MomentAtZeroAxial[1][1][1][2], false);
            keep(largestV, GetLevelShearCapacity(1, fill), true);
          }
        }
      }
    }
  }
  // The lists' largest axial resistances reach past 33,812 kN/m.
  EXPECT_GT(largestN, 33812);
  EXPECT_GT(AxialLoadInput.High, largestN);
  EXPECT_GT(MomentLoadInput.High, largestM);
  EXPECT_LT(MomentLoadInput.Low, smallestM);
  EXPECT_GT(ShearLoadInput.High, largestV);
}

}  // namespace
}  // namespace korvalinjari
