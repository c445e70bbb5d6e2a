#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Betoni.h"
#include "CalcNoticeRecorder.h"
#include "DesignCodeRules.h"
#include "Exceptions.h"
#include "FrBetoni.h"
#include "FrTeras.h"
#include "PileInputRules.h"
#include "ProductLists.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzCalcDesignFixture.h"
#include "VivuzCalcHandSection.h"
#include "VivuzKapJayk.h"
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
    FNoticeRecorder.emplace(Notices);
  }
  void TearDown() override {
    FNoticeRecorder.reset();
    FreeCurveLists();
    ClearDesignModel();
  }
  std::vector<std::string> Notices;

 private:
  std::optional<test::TCalcNoticeRecorder> FNoticeRecorder;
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
  EXPECT_NEAR(m.ZigZagInertiaPerMetre[1], 1e-4 * I / 2.5, 1e-6);
  // A unit worn through gives zeros, never a division by zero.
  m.SteelArea[1][1][1] = m.SteelArea[1][2][1] = 0;
  m.SteelInertia[1][1][1] = m.SteelInertia[1][2][1] = 0;
  m.SystemWidthAlongWall[1] = 0;
  CalcZigZagSection(1);
  EXPECT_EQ(m.ZigZagCentroidOffset[1], 0);
  EXPECT_EQ(m.ZigZagAreaPerMetre[1], 0);
  EXPECT_EQ(m.ZigZagModulusPerMetre[1], 0);
  EXPECT_EQ(m.ZigZagInertiaPerMetre[1], 0);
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

// A curve whose moment at zero axial force turns against its face (the compressed face came
// out in tension) gives no resistance, with a notice that names the level and the face.
TEST_F(VivuzCalcWallTest, FlippedFaceCurveGivesNoMoment) {
  TDesignModel& m = DesignModel;
  m.SystemWidthAlongWall[1] = 1.0;
  struct Case {
    int32_t level, face;
    double m1, m2;  // the moments on either side of N = 0
    bool flipped;
  };
  for (const Case c : {Case{2, 1, -50, -30, true}, Case{1, 2, 20, 40, true},
                       Case{2, 1, 0, 0, false}, Case{1, 2, -20, 10, false}}) {
    ClearCapacityCurve(1, 1, c.level, c.face);
    AddCapacityCurvePoint(1, 1, c.level, c.face, 0, 100, c.m1, 0, 0, 0, 0, 0, 0);
    AddCapacityCurvePoint(1, 1, c.level, c.face, 0, -100, c.m2, 0, 0, 0, 0, 0, 0);
    m.MomentAtZeroAxial[1][1][c.level][c.face] = 99;
    Notices.clear();
    EXPECT_EQ(CalcMomentAtZeroAxial(1, 1, c.level, c.face), !c.flipped) << c.m1;
    EXPECT_EQ(m.MomentAtZeroAxial[1][1][c.level][c.face], c.flipped ? 0 : (c.m1 + c.m2) / 2);
    ASSERT_EQ(Notices.size(), c.flipped ? 1u : 0u) << c.m1;
    if (c.flipped) {
      EXPECT_EQ(Notices[0], "The wall left at level " + std::to_string(c.level) + ", face " +
                                std::to_string(c.face) +
                                " is too thin for a capacity curve; its moment resistance is "
                                "taken as 0.");
    }
  }
}

}  // namespace
}  // namespace korvalinjari

namespace korvalinjari {
namespace {

using test::ReferenceDesigns;
using test::TReferenceDesign;

class VivuzCalcWallDesignTest : public test::TDesignFixture {};

// Every reference design, quick and accurate: both levels computed, a moment resistance on each
// face, the resistances of the wall type's pile id, and the accurate results current only after
// an accurate run.
TEST_F(VivuzCalcWallDesignTest, EveryReferenceDesignQuickAndAccurate) {
  for (const TReferenceDesign& d : ReferenceDesigns) {
    SCOPED_TRACE(d.Name);
    test::LoadReferenceDesign(d);
    const TDesignModel& m = DesignModel;
    double quick[3] = {};
    for (bool accurate : {false, true}) {
      SCOPED_TRACE(accurate ? "accurate" : "quick");
      DesignModel.ResultsCurrent = !accurate;
      ASSERT_EQ(Run(accurate), 0);
      EXPECT_EQ(m.ResultsCurrent, accurate);
      const int32_t id = PileIdForWallType(d.WallType, 0);
      for (int level = 1; level <= 2; ++level) {
        EXPECT_GT(m.MomentAtZeroAxial[1][id][level][1], 0) << level;
        EXPECT_LT(m.MomentAtZeroAxial[1][id][level][2], 0) << level;
        EXPECT_GT(m.CurveMaxAxialForce[1][id][level][1], 0) << level;
        EXPECT_DOUBLE_EQ(m.MomentCapacity[level], 0.001 * m.MomentAtZeroAxial[1][id][level][1]);
        if (!accurate) quick[level] = m.MomentCapacity[level];
        // The refined curve reaches the point of zero axial force itself, where the fixed one
        // interpolates between its steps: never less, and not far above it.
        EXPECT_GE(m.MomentCapacity[level], 0.999 * quick[level]) << level;
        EXPECT_LE(m.MomentCapacity[level], 1.1 * quick[level]) << level;
        EXPECT_GT(m.PlasticShearResistance[level], 0) << level;
        EXPECT_GT(m.SteelAxialResistance[level], 0) << level;
      }
      EXPECT_EQ(m.CompositeConcreteForce[0], 0);
      EXPECT_EQ(m.CompositeConcreteForce[1], 0);
      EXPECT_EQ(m.CompositeBarForce, 0);
      for (int level = 1; level <= 2; ++level) {
        if (d.Fill >= FillConcrete) {
          EXPECT_GT(m.SteelContributionRatio[level], 0) << level;
          EXPECT_LT(m.SteelContributionRatio[level], 1) << level;
          EXPECT_GT(m.CompositeEI[1][level], m.SteelEI[1][1][level]) << level;
        } else {
          EXPECT_EQ(m.SteelContributionRatio[level], 0) << level;
        }
      }
    }
    EXPECT_TRUE(Notices.empty()) << Notices.front();
    // A quick run replaces the accurate results.
    ASSERT_EQ(Run(false), 0);
    EXPECT_FALSE(m.ResultsCurrent);
  }
}

// An uncorroded empty class-2 tube VYs600/16 of S355 against hand calculation: the axial
// resistance A fy / gamma_M0 at uniform compression, the plastic shear resistance of
// EN 1993-1-1 6.2.6 (Av = 2A / pi), the moment at N = 0 between the elastic and the plastic
// moment of the tube, and the section values of the uncorroded tube.
TEST_F(VivuzCalcWallDesignTest, EmptyTubeAgainstHandCalculation) {
  test::LoadReferenceDesign(Design("Type1EmptyUncorroded"));
  const TDesignModel& m = DesignModel;
  const double D = 610, t = 16, d = D - 2 * t, fy = 355;
  const double A = Pi / 4 * (D * D - d * d);
  const double W = 0.610 + 0.6 + 0.05;
  for (bool accurate : {false, true}) {
    SCOPED_TRACE(accurate ? "accurate" : "quick");
    ASSERT_EQ(Run(accurate), 0);
    EXPECT_DOUBLE_EQ(m.SystemWidthAlongWall[1], W);
    EXPECT_EQ(m.TubeClass[1][1], 2);
    EXPECT_EQ(m.NominalTubeClass[1], 2);
    const TCapacityCurve& curve = CapacityCurveLists[1][1][1][1];
    ASSERT_FALSE(curve.empty());
    EXPECT_NEAR(curve.front().N, A * fy / 1000 / W, 1e-6 * A * fy / 1000 / W);
    EXPECT_NEAR(m.SteelAxialResistance[1], A * fy / 1000 / W, 1e-9);
    EXPECT_NEAR(m.PlasticShearResistance[1], 2 * A / Pi * fy / std::sqrt(3.0) / 1000 / W, 1e-9);
    const double Mel = Pi / 32 * (std::pow(D, 4) - std::pow(d, 4)) / D * fy / 1e6 / W;
    const double Mpl = (D * D * D - d * d * d) / 6 * fy / 1e6 / W;
    EXPECT_NEAR(m.ElasticMomentResistance[1][1], Mel, 1e-9);
    EXPECT_NEAR(m.PlasticMomentResistance[1][1], Mpl, 1e-9);
    for (int face = 1; face <= 2; ++face) {
      const double M0 = std::fabs(m.MomentAtZeroAxial[1][1][1][face]);
      EXPECT_GT(M0, Mel) << face;
      EXPECT_LE(M0, Mpl) << face;
    }
  }
  EXPECT_NEAR(m.NominalArea[1], A / 100, 1e-9);
  EXPECT_NEAR(m.NominalInertia[1], Pi / 64 * (std::pow(D, 4) - std::pow(d, 4)) / 1e4, 1e-6);
  EXPECT_NEAR(m.NominalModulus[1], Pi / 32 * (std::pow(D, 4) - std::pow(d, 4)) / D / 1e3, 1e-6);
  // Without corrosion the steel section is the nominal one.
  EXPECT_EQ(m.SteelArea[1][1][1], m.NominalArea[1]);
  EXPECT_EQ(m.SteelInertia[1][1][1], m.NominalInertia[1]);
  EXPECT_EQ(m.SteelCentroidOffset[1][1][1], 0);
  EXPECT_DOUBLE_EQ(m.SteelEI[1][1][1], 1e-5 * 210000 * m.NominalInertia[1]);
  EXPECT_DOUBLE_EQ(m.SteelInertiaPerMetre[1], m.NominalInertia[1] / W);
  // The face against soil bends the other way with the same resistances.
  EXPECT_EQ(m.ElasticMomentResistance[1][2], -m.ElasticMomentResistance[1][1]);
  EXPECT_EQ(m.PlasticMomentResistance[1][2], -m.PlasticMomentResistance[1][1]);
  EXPECT_EQ(m.BucklingMomentResistance[1][2], -m.BucklingMomentResistance[1][1]);
  EXPECT_EQ(m.ResidualWallThickness[1][1], 16);
}

namespace {

// The pile product of the standard VX or VY list with that name.
const TPileClass& FindStandardPile(const std::string& name) {
  for (const TPileList* list : {VxPileLists[1].get(), VyPileLists[1].get()})
    for (int i = 0; list != nullptr && i < list->ListCount(); ++i)
      if (list->PileObjAt(i)->PileRec().PileName == name) return *list->PileObjAt(i);
  throw std::runtime_error("no pile " + name);
}

}  // namespace

// The elastic design of a stocky (class 1 or 2) tube stops its compressed edge at the yield
// strain as the class-3 tube does: its moment resistance at N = 0 lies at or below the plastic
// design's, quick with quick and accurate with accurate, from about the smaller face's Wel fy /
// gamma_M0 up to the larger face's Wpl fy / gamma_M0 (per metre of wall, with the yield strength
// of the curves). VX and VY tubes, equal and unequal corrosion, codes with nominal and
// thickness-dependent yield strengths and gamma_M0 of 1.0 and 1.05; VYs600/20 with the new
// design's allowances is the example met in use (elastic 3250 / -3250 kNm/m before, above the
// plastic 2995 / -3039).
TEST_F(VivuzCalcWallDesignTest, ElasticDesignOfAStockyTubeStaysBelowThePlastic) {
  struct Case {
    const char* Pile;
    int32_t Code;
    double Air, Soil, Inside;
    int32_t Lock = 3;
  } cases[] = {
      // The example: a system width of 0.66 m (the 50 mm connector).
      {"VYs600/20", 161, 2, 1, 1, 1}, {"VYs600/20", 161, 2, 1, 1},   {"VYs600/16", 162, 1, 1, 0},
      {"VYs500/16", 163, 3, 1, 1},    {"VYs400/14.2", 161, 1, 3, 0}, {"VXs406/16", 161, 0, 0, 0},
      {"VXs610/20", 163, 1, 1, 1},    {"VXs813/20", 162, 2, 1, 1},   {"VXs1016/25", 161, 2, 2, 0},
  };
  TDesignModel& m = DesignModel;
  std::printf(
      "| tube | code | air/soil/inside mm | bs m | elastic MRd quick; accurate | "
      "plastic MRd quick; accurate | smaller Wel fy/gM0 | larger Wpl fy/gM0 |\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Pile << ", code " << c.Code << ", corrosion " << c.Air
                                    << "/" << c.Soil << "/" << c.Inside);
    test::LoadReferenceDesign(Design("Type2Empty"));
    m.LockType = c.Lock;
    const TPileClass& pile = FindStandardPile(c.Pile);
    for (int level = 1; level <= 2; ++level) {
      m.PileRecs[level] = pile.PileRec();
      m.SteelRecs[level] = pile.PileStrength();
      m.CorrosionAllowances.Air[level] = c.Air;
      m.CorrosionAllowances.Soil[level] = c.Soil;
      m.CorrosionAllowances.Inside[level][1] = m.CorrosionAllowances.Inside[level][2] = c.Inside;
    }
    CodeFromActionTag(c.Code, m.DesignCode);
    TPartialFactorSet& f = m.PartialFactorSet;
    GetPartialFactors(0, f.GammaM0, f.GammaM1, f.Fifth, f.GammaC, f.GammaS);

    // MRd[plastic mode - 1][accurate][face], kNm/m.
    double MRd[2][2][3] = {};
    for (int32_t mode = 1; mode <= 2; ++mode)
      for (bool accurate : {false, true}) {
        m.PlasticMode = mode;
        ASSERT_EQ(Run(accurate), 0);
        for (int face = 1; face <= 2; ++face)
          MRd[mode - 1][accurate][face] = m.MomentAtZeroAxial[1][1][1][face];
      }
    ASSERT_LE(std::min(m.TubeClass[1][1], m.TubeClass[1][2]), 2);
    // The element resistances take the nominal yield strength; the curves take the code's.
    const double fy =
        YieldStrengthForThickness(m.SteelRecs[1], IsNominalYieldCode(), m.PileRecs[1].Wall);
    const double k = fy / m.SteelRecs[1].AMRaja;
    const double Wel = k * std::min(std::fabs(m.ElasticMomentResistance[1][1]),
                                    std::fabs(m.ElasticMomentResistance[1][2]));
    const double Wpl = k * std::max(std::fabs(m.PlasticMomentResistance[1][1]),
                                    std::fabs(m.PlasticMomentResistance[1][2]));
    for (bool accurate : {false, true})
      for (int face = 1; face <= 2; ++face) {
        const double s = face == 1 ? 1 : -1;  // face 2 bends the other way
        const double elastic = s * MRd[1][accurate][face], plastic = s * MRd[0][accurate][face];
        EXPECT_LE(elastic, plastic) << (accurate ? "accurate" : "quick") << ", face " << face;
        EXPECT_GE(elastic, 0.99 * Wel) << (accurate ? "accurate" : "quick") << ", face " << face;
        EXPECT_LE(elastic, Wpl) << (accurate ? "accurate" : "quick") << ", face " << face;
      }
    std::printf(
        "| %s | %d | %g/%g/%g | %.3f | %.0f / %.0f; %.0f / %.0f | %.0f / %.0f; %.0f / "
        "%.0f | %.0f | %.0f |\n",
        c.Pile, c.Code, c.Air, c.Soil, c.Inside, m.SystemWidthAlongWall[1], MRd[1][0][1],
        MRd[1][0][2], MRd[1][1][1], MRd[1][1][2], MRd[0][0][1], MRd[0][0][2], MRd[0][1][1],
        MRd[0][1][2], Wel, Wpl);
    if (c.Lock == 1) {
      // The example by hand: each face's outer fibre (its allowance taken off) at the yield
      // strain, the tensioned edge within 10 per mille, N = 0, a fibre model of the worn ring:
      // 2,454 / -2,538 kNm/m elastic; the program 2,452 / -2,537, quick and accurate (2,436 /
      // -2,528 with the strains at the edges of the tube as delivered).
      const double D = m.PileRecs[1].Diameter, w = m.SystemWidthAlongWall[1];
      test::THandRings ring;
      ring.AddRing(D, m.PileRecs[1].Wall - c.Inside, c.Air, c.Soil, fy, fy, fy,
                   m.PartialFactorSet.GammaM0);
      const double air = ring.LimitedMomentAtZeroAxialForce(D - 2 * c.Air, 1, -fy / 210000) / w;
      const double soil = ring.LimitedMomentAtZeroAxialForce(D - 2 * c.Soil, 2, -fy / 210000) / w;
      EXPECT_NEAR(air, 2454, 1);
      EXPECT_NEAR(soil, 2538, 1);
      for (bool accurate : {false, true}) {
        EXPECT_NEAR(MRd[1][accurate][1], air, 0.003 * air) << accurate;
        EXPECT_NEAR(MRd[1][accurate][2], -soil, 0.003 * soil) << accurate;
      }
    }
  }
}

// Corrosion on one face only: the steel section is integrated, its area is half a ring worn on
// that face, and its centroid moves off the axis.
TEST_F(VivuzCalcWallDesignTest, CorrosionOnOneFaceIntegratesTheSection) {
  test::LoadReferenceDesign(Design("Type1EmptyUncorroded"));
  TDesignModel& m = DesignModel;
  m.CorrosionAllowances.Soil[1] = 1.5;
  ASSERT_EQ(Run(false), 0);
  EXPECT_NEAR(m.SteelArea[1][1][1], CalcCorrodedRingArea(610, 16, 0, 1.5, 0) / 100, 1e-9);
  EXPECT_LT(m.SteelArea[1][1][1], m.NominalArea[1]);
  EXPECT_GT(std::fabs(m.SteelCentroidOffset[1][1][1]), 0.1);
  EXPECT_DOUBLE_EQ(m.SteelEA[1][1][1], 1e-4 * 210000 * m.SteelArea[1][1][1]);
  EXPECT_EQ(m.ResidualWallThickness[1][2], 14.5);
  // Level 2 keeps the nominal section.
  EXPECT_EQ(m.SteelArea[1][1][2], m.NominalArea[2]);
  // The moment resistances of the two faces now differ.
  EXPECT_NE(m.PlasticMomentResistance[1][2], -m.PlasticMomentResistance[1][1]);
}

// The entered inside corrosion counts only when the calculation is told so; the effective value
// stays in the model.
TEST_F(VivuzCalcWallDesignTest, InsideCorrosionCountsOnRequest) {
  test::LoadReferenceDesign(Design("Type1EmptyUncorroded"));
  TDesignModel& m = DesignModel;
  m.CorrosionAllowances.Inside[1][2] = 0.5;
  ASSERT_EQ(CalcWallCapacity(1, 0), 0);
  EXPECT_EQ(m.CorrosionAllowances.Inside[1][1], 0);
  EXPECT_EQ(m.WorkPileRecs[1][1].Wall, 16);
  EXPECT_EQ(m.SteelArea[1][1][1], m.NominalArea[1]);
  ASSERT_EQ(CalcWallCapacity(1, 1), 0);
  EXPECT_EQ(m.CorrosionAllowances.Inside[1][1], 0.5);
  EXPECT_EQ(m.WorkPileRecs[1][1].Wall, 15.5);
  EXPECT_NEAR(m.SteelArea[1][1][1], CalcCorrodedRingArea(610, 16, 0, 0, 0.5) / 100, 1e-9);
  ASSERT_EQ(CalcWallCapacity(1, 2), 0);  // any other value keeps the effective allowance
  EXPECT_EQ(m.CorrosionAllowances.Inside[1][1], 0.5);
}

// The composite section of a concrete fill against EN 1994-1-1 6.7.3.2 without confinement:
// the class-2 tube VYs700/16 at its yield strength and the concrete core at its design strength
// (with the annex's alpha_cc), characteristic and design values.
TEST_F(VivuzCalcWallDesignTest, CompositeAxialForceOfTheFilledTube) {
  test::LoadReferenceDesign(Design("Type1Concrete"));
  TDesignModel& m = DesignModel;
  m.PileRecs[1] = test::FindVyPile("VYs700/16").PileRec();
  for (int level = 1; level <= 2; ++level) {
    m.CorrosionAllowances.Air[level] = m.CorrosionAllowances.Soil[level] = 0;
    m.CorrosionAllowances.Inside[level][2] = 0;
  }
  ASSERT_EQ(CalcWallCapacity(1, 1), 0);
  ASSERT_EQ(m.TubeClass[1][1], 2);
  const double D = 711, t = 16, fy = 355;
  const double Aa = Pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
  const double Ac = Pi / 4 * (D - 2 * t) * (D - 2 * t);
  const double fck = m.FillConcreteValues.Fck;
  const double alpha = GetAlfCcKer(0, m.DesignCode, m.FillConcreteValues) *
                       GetAlfCcKer(1, m.DesignCode, m.FillConcreteValues);
  EXPECT_EQ(fck, 35);
  EXPECT_NEAR(m.CompositeTubeForce, Aa * fy / 1000, 1e-6 * Aa * fy / 1000);
  EXPECT_NEAR(m.CompositeConcreteForce[1], Ac * alpha * fck / 1.5 / 1000, 1e-3);
  // Characteristic: the concrete at the tube's yield strain, below its peak strain, stays under
  // fck.
  EXPECT_LT(m.CompositeConcreteForce[0], Ac * alpha * fck / 1000);
  EXPECT_GT(m.CompositeConcreteForce[0], 0.9 * Ac * alpha * fck / 1000);
  const double NplRd = (Aa * fy + Ac * fck / 1.5) / 1000;
  EXPECT_LE(m.CompositeAxialForce, NplRd * (1 + 1e-9));
  EXPECT_NEAR(m.CompositeAxialForce, (Aa * fy + Ac * alpha * fck / 1.5) / 1000, 1e-3);
  EXPECT_NEAR(m.SteelContributionRatio[1], m.CompositeTubeForce / m.CompositeAxialForce, 1e-12);
  EXPECT_EQ(CheckSteelContributionRatio(m.SteelContributionRatio[1]), 0);
  // The filled tube limits the steel of its shear and axial resistances to 0.002 E only above
  // 420 MPa: S355 keeps its strength.
  EXPECT_NEAR(m.SteelAxialResistance[1], Aa * fy / 1000 / m.SystemWidthAlongWall[1], 1e-9);
}

// A zig-zag wall: the combined curve of the unit gives the resistances, the mean curve of the
// two piles is formed, and the single pile's other face holds nothing.
TEST_F(VivuzCalcWallDesignTest, ZigZagWallTakesTheCombinedCurve) {
  test::LoadReferenceDesign(Design("Type1Empty"));
  ASSERT_EQ(Run(false), 0);  // a design of another wall type before
  test::LoadReferenceDesign(Design("Type3Empty"));
  const TDesignModel& m = DesignModel;
  ASSERT_EQ(Run(false), 0);
  const double W = 0.813 + 0.6 + 0.05;
  EXPECT_DOUBLE_EQ(m.SystemWidth[1], W);
  EXPECT_NEAR(m.SystemWidthAlongWall[1], W * std::cos(DegToRad(20)), 1e-12);
  EXPECT_NEAR(m.SystemWidthAcrossWall[1], W * std::sin(DegToRad(20)), 1e-12);
  EXPECT_NEAR(m.WallDepth[1], 0.813 + W * std::sin(DegToRad(20)), 1e-12);
  // The two pile rows lie the width across the wall apart.
  EXPECT_NEAR(m.WallWidth, 0.813 + W * std::sin(DegToRad(20)), 1e-12);
  for (int level = 1; level <= 2; ++level) {
    EXPECT_FALSE(CapacityCurveLists[1][3][level][1].empty());
    EXPECT_FALSE(CapacityCurveLists[1][3][level][2].empty());
    EXPECT_FALSE(CapacityCurveLists[1][2][level][1].empty());
    EXPECT_FALSE(CapacityCurveLists[1][4][level][1].empty());
    EXPECT_TRUE(CapacityCurveLists[1][4][level][2].empty());
    EXPECT_TRUE(CapacityCurveLists[1][1][level][2].empty());
    EXPECT_EQ(m.MomentAtZeroAxial[1][1][level][2], 0);
    EXPECT_GT(m.MomentAtZeroAxial[1][2][level][1], 0);
    // Two piles per unit over twice the width along the wall.
    EXPECT_NEAR(m.ZigZagAreaPerMetre[level],
                100 * (m.SteelArea[1][1][level] + m.SteelArea[1][2][level]) /
                    (2 * m.SystemWidthAlongWall[1]),
                1e-9);
    // The two piles off the wall line give the unit more section modulus per metre than its
    // piles have on their own.
    EXPECT_GT(m.ZigZagModulusPerMetre[level], m.SteelModulusPerMetre[level]);
  }
}

// A zig-zag unit at angle 0 lies on the wall line: its combined curve starts at the single
// pile's uniform compression.
TEST_F(VivuzCalcWallDesignTest, ZigZagUnitAtAngleZero) {
  test::LoadReferenceDesign(Design("Type3Concrete"));
  TDesignModel& m = DesignModel;
  m.SheetAngle[1] = 0;
  ASSERT_EQ(Run(false), 0);
  EXPECT_EQ(m.SystemWidthAcrossWall[1], 0);
  EXPECT_EQ(m.SystemWidthAlongWall[1], m.SystemWidth[1]);
  EXPECT_EQ(m.WallDepth[1], 0.711);
  EXPECT_EQ(m.WallWidth, 0.711);
  // The wider pile of the two levels gives the width of the wall.
  m.PileRecs[2].Diameter = 813;
  SetSystemWidths(1, m.PileRecs[1]);
  EXPECT_EQ(m.WallWidth, 0.813);
  EXPECT_NEAR(CapacityCurveLists[1][3][1][1].front().N, CapacityCurveLists[1][1][1][1].front().N,
              1e-6 * CapacityCurveLists[1][1][1][1].front().N);
}

// The net section is the corroded pile tube alone: an inner tube changes neither its area nor
// its second moment, section modulus or centroid, which stay below the uncorroded tube's.
TEST_F(VivuzCalcWallDesignTest, TheNetSectionIsThePileTubeAloneWithOrWithoutAnInnerTube) {
  TDesignModel& m = DesignModel;
  struct TNet {
    double A, I, W, Offset;
  };
  const auto net = [&m](int level) {
    return TNet{m.SteelArea[1][1][level], m.SteelInertia[1][1][level], m.SteelModulus[1][1][level],
                m.SteelCentroidOffset[1][1][level]};
  };
  // VYs1000/16 with concrete, bars and the inner tube VYs600/14.2, with the trial wall's
  // corrosion; then without the tube.
  std::vector<TNet> levels[2];
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    test::LoadReferenceDesign(Design("Type1BarsTube"));
    const double inside[] = {0.5, 1.5}, air[] = {2.5, 3.0}, soil[] = {1.2, 0.8};
    for (int level = 1; level <= 2; ++level) {
      m.PileRecs[level] = test::FindVyPile("VYs1000/16").PileRec();
      m.CorrosionAllowances.Air[level] = air[level - 1];
      m.CorrosionAllowances.Soil[level] = soil[level - 1];
      m.CorrosionAllowances.Inside[level][2] = inside[level - 1];
    }
    m.TubeRec = test::FindVyPile("VYs600/14.2").PileRec();
    if (run == 1) m.TubeRec.FileId = -1;
    ASSERT_EQ(Run(false), 0);
    ASSERT_EQ(BarList[1].size(), 8u);
    for (int level = 1; level <= 2; ++level) {
      levels[run].push_back(net(level));
      EXPECT_LT(m.SteelInertia[1][1][level], m.NominalInertia[level]) << level;
      EXPECT_LT(m.SteelArea[1][1][level], m.NominalArea[level]) << level;
      EXPECT_NE(m.SteelCentroidOffset[1][1][level], 0) << level;
    }
  }
  for (std::size_t level = 0; level < 2; ++level) {
    SCOPED_TRACE(level + 1);
    EXPECT_DOUBLE_EQ(levels[1][level].A, levels[0][level].A);
    EXPECT_DOUBLE_EQ(levels[1][level].I, levels[0][level].I);
    EXPECT_DOUBLE_EQ(levels[1][level].W, levels[0][level].W);
    EXPECT_DOUBLE_EQ(levels[1][level].Offset, levels[0][level].Offset);
  }
}

// The wall calculation leaves nothing of an earlier design in what it does not compute: after
// a filled zig-zag wall an empty drilled-pile wall has no filled section and no second pile.
// The comparison structure is left as it was.
TEST_F(VivuzCalcWallDesignTest, NothingOfAnEarlierDesignStaysInWhatTheWallDoesNotCompute) {
  TDesignModel& m = DesignModel;
  test::LoadReferenceDesign(Design("Type3Concrete"));
  ASSERT_EQ(Run(false), 0);
  for (int level = 1; level <= 2; ++level)
    for (int pile = 1; pile <= 2; ++pile) {
      ASSERT_GT(m.CompositeEA[pile][level], 0);
      ASSERT_GT(m.SteelArea[1][pile][level], 0);
      ASSERT_FALSE(CapacityCurveLists[1][pile][level][1].empty());
    }
  test::LoadReferenceDesign(Design("Type2Empty"));
  ASSERT_EQ(CalcUserStructureCapacity(test::ReferenceInsideCorrosion), 0);
  const double comparison = m.MomentCapacity[3];
  ASSERT_GT(comparison, 0);
  ASSERT_EQ(Run(false), 0);
  EXPECT_EQ(m.MomentCapacity[3], comparison);
  EXPECT_EQ(m.SteelContributionRatio[1], 0);
  EXPECT_EQ(m.SteelContributionRatio[2], 0);
  for (int level = 1; level <= 2; ++level) {
    SCOPED_TRACE(level);
    for (int pile = 1; pile <= 2; ++pile) {
      EXPECT_EQ(m.CompositeEccentricity[pile][level], 0) << pile;
      EXPECT_EQ(m.CompositeEI[pile][level], 0) << pile;
      EXPECT_EQ(m.CompositeEA[pile][level], 0) << pile;
    }
    for (const double v :
         {m.SteelArea[1][2][level], m.SteelInertia[1][2][level], m.SteelModulus[1][2][level],
          m.SteelCentroidOffset[1][2][level], m.SteelEI[1][2][level], m.SteelEA[1][2][level]})
      EXPECT_EQ(v, 0);
    for (int face = 1; face <= 2; ++face) {
      EXPECT_TRUE(CapacityCurveLists[1][2][level][face].empty()) << face;
      EXPECT_EQ(m.MomentAtZeroAxial[1][2][level][face], 0) << face;
      EXPECT_EQ(m.CurveMaxAxialForce[1][2][level][face], 0) << face;
      EXPECT_EQ(m.CurveMaxMoment[1][2][level][face], 0) << face;
      EXPECT_EQ(m.CurveMinMoment[1][2][level][face], 0) << face;
    }
    // The pile's own values are this design's.
    EXPECT_GT(m.SteelArea[1][1][level], 0);
    EXPECT_FALSE(CapacityCurveLists[1][1][level][2].empty());
  }
}

// The run of level 1 already recomputes the element resistances of level 2 from its inputs;
// a level without a pile stops the calculation before anything of it is written.
TEST_F(VivuzCalcWallDesignTest, LevelsAndMissingPiles) {
  test::LoadReferenceDesign(Design("Type2Empty"));
  TDesignModel& m = DesignModel;
  ASSERT_EQ(Run(false), 0);
  EXPECT_DOUBLE_EQ(m.SystemWidth[1], 0.610 + 0.064);
  m.PileRecs[2] = test::FindVyPile("VYs600/20").PileRec();
  ASSERT_EQ(CalcWallCapacity(1, 1), 0);
  const double V2 = m.PlasticShearResistance[2];
  ASSERT_EQ(Run(false), 0);
  EXPECT_EQ(m.PlasticShearResistance[2], V2);

  m.PileRecs[2].FileId = -1;
  m.WorkPileRecs[1][2].Wall = 99;
  m.AccurateRun = true;
  m.ResultsCurrent = true;
  EXPECT_EQ(CalcWholeWallCapacity(1), -1);
  m.AccurateRun = false;
  EXPECT_FALSE(m.ResultsCurrent);
  EXPECT_EQ(m.WorkPileRecs[1][2].Wall, 99);
  m.PileRecs[1].FileId = -1;
  m.SystemWidth[1] = 7;
  EXPECT_EQ(CalcWholeWallCapacity(1), -1);
  EXPECT_EQ(m.SystemWidth[1], 7);
  EXPECT_THROW(CalcWallCapacity(3, 1), ERangeError);
}

// One yield strength for a level's curves, its shear resistance and its shear strength: under
// the Swedish annex the S355 of a wall above 16 mm is designed on 345 MPa, its shear resistance
// too; under the Finnish annex all three take the nominal 355 MPa. VXs610/20 uncorroded in a
// drilled-pile wall (0.674 m), gamma_M0 1.0, by hand: NRd = A fy, VRd = 2A / pi fy / sqrt 3,
// tau_d = fy / sqrt 3 (A = pi / 4 (610² - 570²) mm²).
TEST_F(VivuzCalcWallDesignTest, TheShearResistanceTakesTheYieldStrengthOfTheCurves) {
  struct Case {
    int32_t Code;
    double Fy, NRd, VRd, TauD;
  };
  const Case cases[] = {{162, 345, 18975.406, 6974.460, 199.186},
                        {161, 355, 19525.418, 7176.618, 204.959}};
  TDesignModel& m = DesignModel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Code);
    test::LoadReferenceDesign(Design("Type2Empty"));
    SetNormi(c.Code, c.Code, NormiStatusEN, m.DesignCode);
    m.PartialFactorSet.GammaM0 = 1.0;
    const TPileClass& pile = FindStandardPile("VXs610/20");
    for (int level = 1; level <= 2; ++level) {
      m.PileRecs[level] = pile.PileRec();
      m.SteelRecs[level] = pile.PileStrength();
      m.CorrosionAllowances.Air[level] = m.CorrosionAllowances.Soil[level] = 0;
      m.CorrosionAllowances.Inside[level][2] = 0;
    }
    ASSERT_EQ(Run(false), 0);
    ASSERT_DOUBLE_EQ(m.SystemWidthAlongWall[1], 0.674);
    EXPECT_EQ(PileYieldStrength(1, 1), c.Fy);
    OneBased<double, 1, 2> fyd;
    CalcLevelDesignStrengths(1, fyd);
    EXPECT_EQ(fyd[1], c.Fy);
    EXPECT_NEAR(m.CurveMaxAxialForce[1][1][1][1], c.NRd, 0.001);
    EXPECT_NEAR(GetLevelShearCapacity(1, FillNone), c.VRd, 0.001);
    EXPECT_NEAR(CalcLevelShearStrength(1), c.TauD, 0.001);
  }
}

namespace {

// A reference design with bars as VYs700/12.5 of a wall with E21 locks and no sheet piles
// (0.761 m), filled with C35/45 and 12 bars of 25 mm; soil 1 mm on both levels, no inside
// corrosion, the given allowance against air on the upper level and 2 mm on the lower one.
void LoadWornFilledPile(const test::TReferenceDesign& WithBars, double UpperAir) {
  test::LoadReferenceDesign(WithBars);
  TDesignModel& m = DesignModel;
  m.LockType = LockTypeE21;
  m.SelectedSheetPile[1] = nullptr;
  m.SheetPileRecs[1] = TSheetPileRec{};
  for (int level = 1; level <= 2; ++level) {
    m.PileRecs[level] = test::FindVyPile("VYs700/12.5").PileRec();
    m.CorrosionAllowances.Air[level] = level == 1 ? UpperAir : 2;
    m.CorrosionAllowances.Soil[level] = 1;
    m.CorrosionAllowances.Inside[level][2] = 0;
  }
  LayoutBars(true, 12, test::FindBarSize(25), m.ConcreteCover, 1);
  SetBarSteel(m.BarSteelObj);
}

}  // namespace

// A grade's yield follows its delivered wall; corrosion never raises it. VYs1000/20 S355 under
// the Swedish annex (345 MPa above 16 mm), inside allowance 4.5 mm, air 2, soil 0: a working wall
// of 15.5 mm would take 355 MPa by the thickness rule, but the class, the buckling strength, the
// curves, the shear resistance and the design strengths shown all take the 20 mm wall's 345.
// The same design of a grade of 345 MPa at every thickness gives every result the same: NRd
// 14,507 kN/m (it was 14,736 on 355 MPa), a little above the uniform compression of the weaker
// face (14,503): the stronger face's edge on its own limit, the centre on the weaker face's.
TEST_F(VivuzCalcWallDesignTest, ACorrodedWallKeepsTheYieldOfItsDeliveredThickness) {
  TDesignModel& m = DesignModel;
  struct TRun {
    double N, Mair, Msoil, V;
    TTubeClasses Classes;
    double Fyd[2];
  };
  const auto run = [&](bool flat) {
    // A combined wall of E21 locks without sheet piles (1.066 m), the annex's gamma_M1 1.0.
    test::LoadReferenceDesign(Design("Type1Empty"));
    m.SelectedSheetPile[1] = nullptr;
    m.SheetPileRecs[1] = TSheetPileRec{};
    SetNormi(162, 162, NormiStatusEN, m.DesignCode);
    m.PartialFactorSet.GammaM0 = m.PartialFactorSet.GammaM1 = 1.0;
    const TPileClass& pile = test::FindVyPile("VYs1000/20");
    for (int level = 1; level <= 2; ++level) {
      m.PileRecs[level] = pile.PileRec();
      m.SteelRecs[level] = pile.PileStrength();
      if (flat) {
        m.SteelRecs[level].AMRaja = 345;
        m.SteelRecs[level].PaksutAMRajaArvot[1] = m.SteelRecs[level].PaksutAMRajaArvot[2] = 345;
      }
      m.CorrosionAllowances.Air[level] = 2;
      m.CorrosionAllowances.Soil[level] = 0;
      m.CorrosionAllowances.Inside[level][2] = 4.5;
    }
    EXPECT_EQ(Run(false), 0);
    EXPECT_EQ(m.WorkPileRecs[1][1].Wall, 15.5);
    EXPECT_EQ(PileYieldStrength(1, 1), 345);
    TRun r;
    r.N = m.CurveMaxAxialForce[1][1][1][1];
    r.Mair = m.MomentAtZeroAxial[1][1][1][1];
    r.Msoil = m.MomentAtZeroAxial[1][1][1][2];
    r.V = GetLevelShearCapacity(1, m.FillType);
    r.Classes = m.TubeClass[1];
    OneBased<double, 1, 2> fyd;
    CalcLevelDesignStrengths(1, fyd);
    r.Fyd[0] = fyd[1];
    r.Fyd[1] = fyd[2];
    return r;
  };
  const TRun grade = run(false);
  const TRun flat = run(true);
  EXPECT_EQ(grade.N, flat.N);
  EXPECT_EQ(grade.Mair, flat.Mair);
  EXPECT_EQ(grade.Msoil, flat.Msoil);
  EXPECT_EQ(grade.V, flat.V);
  EXPECT_EQ(grade.Classes, flat.Classes);
  for (int face = 0; face < 2; ++face) {
    EXPECT_EQ(grade.Fyd[face], flat.Fyd[face]);
    EXPECT_LE(grade.Fyd[face], 345 / m.PartialFactorSet.GammaM0);
  }
  EXPECT_GT(grade.N, 14503);
  EXPECT_NEAR(grade.N, 14507, 1);
}

// The bending stiffness per metre of a zig-zag wall is its unit's: the two piles h either side
// of the wall line bend about the unit's centroid, E I over the unit's two system widths, the E
// times the I per metre shown beside it. Two uncorroded tubes by hand: I = 2 I_tube + 2 A h².
TEST_F(VivuzCalcWallDesignTest, AZigZagWallsStiffnessPerMetreIsItsUnits) {
  TDesignModel& m = DesignModel;
  test::LoadReferenceDesign(Design("Type3Empty"));
  for (int level = 1; level <= 2; ++level) {
    m.CorrosionAllowances.Air[level] = m.CorrosionAllowances.Soil[level] = 0;
    m.CorrosionAllowances.Inside[level][2] = 0;
  }
  ASSERT_EQ(Run(false), 0);
  const double D = m.PileRecs[1].Diameter, t = m.PileRecs[1].Wall, d = D - 2 * t;
  const double A = Pi / 4 * (D * D - d * d), I = Pi / 64 * (std::pow(D, 4) - std::pow(d, 4));
  const double h = 1000 * m.SystemWidthAcrossWall[1] / 2;
  ASSERT_GT(h, 100);
  const double EI = 210000 * (2 * I + 2 * A * h * h) / 1e9 / (2 * m.SystemWidthAlongWall[1]);
  EXPECT_NEAR(LevelWallStiffnessPerMetre(1).EI, EI, 1e-6 * EI);
  EXPECT_NEAR(LevelWallStiffnessPerMetre(1).EI, 1e-5 * m.SteelE * m.ZigZagInertiaPerMetre[1],
              1e-9 * EI);
  const double EA = 210000 * A / 1e6 / m.SystemWidthAlongWall[1];
  EXPECT_NEAR(LevelWallStiffnessPerMetre(1).EA, EA, 1e-9 * EA);
  // One pile's stiffness over the system width, as it was shown, is below the unit's.
  EXPECT_LT(m.SteelEI[1][1][1] / m.SystemWidthAlongWall[1], 0.6 * EI);
}

// The reinforced concrete alone of a fill with bars is computed once for its inputs and kept:
// a calculation that takes it from what was kept gives every result bit for bit as one that
// computes it, with far fewer integrations; other inputs compute it anew.
TEST_F(VivuzCalcWallDesignTest, TheReinforcedConcreteIsKeptForItsInputs) {
  TDesignModel& m = DesignModel;
  const auto snapshot = [&] {
    std::vector<double> v;
    for (int level = 1; level <= 2; ++level)
      for (int face = 1; face <= 2; ++face) {
        for (const TCapacityCurvePoint& p : CapacityCurveLists[1][1][level][face])
          for (const double x : {p.N, p.Mx, p.EpsTopY, p.EpsBotY})
            v.push_back(x);
        v.push_back(m.MomentAtZeroAxial[1][1][level][face]);
        v.push_back(m.CurveMaxAxialForce[1][1][level][face]);
      }
    for (int level = 1; level <= 2; ++level) {
      v.push_back(GetLevelShearCapacity(level, m.FillType));
      v.push_back(m.CompositeEI[1][level]);
    }
    return v;
  };
  const auto forget = [] {
    for (TKeptSectionCurves& kept : KeptReinforcedConcreteCurves)
      kept = TKeptSectionCurves{};
  };
  for (const double air : {2.0, 11.0}) {
    SCOPED_TRACE(air);
    LoadWornFilledPile(Design("Type1Bars"), air);
    forget();
    ASSERT_EQ(Run(false), 0);
    const std::vector<double> computed = snapshot();
    const long before = KapJaykInstance.Integrations();
    KapJaykInstance.ForgetIntegrations();
    ASSERT_EQ(Run(false), 0);
    const long kept = KapJaykInstance.Integrations() - before;
    EXPECT_EQ(snapshot(), computed);
    // The same with the section's memory emptied and the concrete's kept: fewer integrations
    // than a run that computes the concrete as well.
    forget();
    KapJaykInstance.ForgetIntegrations();
    const long start = KapJaykInstance.Integrations();
    ASSERT_EQ(Run(false), 0);
    EXPECT_EQ(snapshot(), computed);
    EXPECT_LT(kept, KapJaykInstance.Integrations() - start);
  }
  // Another concrete is another reinforced concrete.
  LoadWornFilledPile(Design("Type1Bars"), 12.5);
  ASSERT_EQ(Run(false), 0);
  const double N = CarryingSectionCurves[2][1][1].front().N;
  TBetoniRec c = m.ConcreteRec;
  c.BetLieLuj = 45;
  c.BetKuuLuj = 55;
  SetBetoniLujuusRec(m.DesignCode, c, 1, 1.5, 28, 1, m.FillConcreteValues);
  ASSERT_EQ(Run(false), 0);
  EXPECT_GT(CarryingSectionCurves[2][1][1].front().N, N * 1.1);
}

// The net section of a corroded tube bends about its own centroid, the one its offset describes:
// its second moment is about that centroid, its section modulus that over the distance to the
// farther outer fibre, and the steel stiffness takes that second moment. Hand values of the two
// half rings (the face against air above, the one against soil below, each worn by its own
// outside allowance, both by the inside one; A cm², offset mm, I cm⁴, W cm³) within 0.2 %.
TEST_F(VivuzCalcWallDesignTest, TheNetSectionBendsAboutItsOwnCentroid) {
  struct Case {
    const char* Pile;
    double Air, Soil, Inside;
    double A, Offset, I, W;
  };
  const Case cases[] = {
      {"VYs400/8", 2, 1, 1, 68.760, -11.833, 13517.546, 634.527},
      {"VYs400/8", 3.0, 0.8, 1.2, 61.259, -29.105, 11609.830, 506.304},
      {"VYs400/8", 6, 0, 0, 62.392, -77.093, 8601.602, 313.592},
      {"VYs700/12.5", 12, 1, 0, 131.389, -203.962, 25161.669, 459.606},
  };
  TDesignModel& m = DesignModel;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Pile) + " " + std::to_string(c.Air));
    test::LoadReferenceDesign(Design("Type2Empty"));
    for (int level = 1; level <= 2; ++level) {
      m.PileRecs[level] = test::FindVyPile(c.Pile).PileRec();
      m.CorrosionAllowances.Air[level] = c.Air;
      m.CorrosionAllowances.Soil[level] = c.Soil;
      m.CorrosionAllowances.Inside[level][2] = c.Inside;
    }
    ASSERT_EQ(Run(false), 0);
    const double w = m.SystemWidthAlongWall[1];
    EXPECT_NEAR(m.SteelArea[1][1][1], c.A, 0.002 * c.A);
    EXPECT_NEAR(m.SteelCentroidOffset[1][1][1], c.Offset, 0.002 * std::fabs(c.Offset));
    EXPECT_NEAR(m.SteelInertia[1][1][1], c.I, 0.002 * c.I);
    EXPECT_NEAR(m.SteelModulus[1][1][1], c.W, 0.002 * c.W);
    EXPECT_LT(m.SteelModulus[1][1][1], m.NominalModulus[1]);
    EXPECT_DOUBLE_EQ(m.SteelEI[1][1][1], 1e-5 * 210000 * m.SteelInertia[1][1][1]);
    EXPECT_DOUBLE_EQ(m.SteelInertiaPerMetre[1], m.SteelInertia[1][1][1] / w);
    EXPECT_DOUBLE_EQ(m.SteelModulusPerMetre[1], m.SteelModulus[1][1][1] / w);
  }
  // Whatever the allowances, the net section is never stiffer than the uncorroded tube.
  for (const double air : {0.0, 1.0, 3.0, 5.5})
    for (const double soil : {0.0, 2.0})
      for (const double inside : {0.0, 1.0}) {
        SCOPED_TRACE(std::to_string(air) + " " + std::to_string(soil) + " " +
                     std::to_string(inside));
        test::LoadReferenceDesign(Design("Type2Empty"));
        m.PileRecs[1] = test::FindVyPile("VYs400/8").PileRec();
        m.CorrosionAllowances.Air[1] = air;
        m.CorrosionAllowances.Soil[1] = soil;
        m.CorrosionAllowances.Inside[1][2] = inside;
        ASSERT_EQ(Run(false), 0);
        EXPECT_LE(m.SteelModulus[1][1][1], m.NominalModulus[1] * (1 + 1e-12));
        EXPECT_LE(m.SteelInertia[1][1][1], m.NominalInertia[1] * (1 + 1e-12));
      }
  // The two tubes of a zig-zag unit on one line (angle 0) bend together as one of them does:
  // their shifted centroids are counted once.
  test::LoadReferenceDesign(Design("Type3Empty"));
  m.SheetAngle[1] = 0;
  m.CorrosionAllowances.Air[1] = 3;
  ASSERT_EQ(Run(false), 0);
  ASSERT_LT(m.SteelCentroidOffset[1][1][1], -1);
  EXPECT_NEAR(m.ZigZagInertiaPerMetre[1], m.SteelInertia[1][1][1] / m.SystemWidthAlongWall[1],
              1e-9 * m.ZigZagInertiaPerMetre[1]);
}

// The reference pile VYs700/12.5 (S355, nominal wall 12.5 mm) of a combined wall without sheet
// piles (0.761 m), filled with C35/45 and 12 bars of 25 mm at 40 mm cover; soil 1 mm, the
// allowance against air rising. Its reinforced concrete alone by hand, with alpha_cc 0.85 of
// EN 1992-1-1 3.1.6(1), core 686 mm, bars A_s = 12 x 490.9 mm² on a ring of 290.5 mm:
// - NRd at the uniform 2 per mille of the concrete's parabola: ((pi / 4 686² - A_s) x 0.85 x 35
//   / 1.5 + A_s x 400) / 0.761 = 12,575.6 kN/m;
// - MRd at N = 0 by the parabola-rectangle diagram of EN 1992-1-1 3.1.7 (3.5 per mille at the
//   compressed edge, fyd = 500 / 1.15), integrated here strip by strip; the program's own
//   concrete curve gives a little less;
// - VRd of a member without shear reinforcement, EN 1992-1-1 6.2.2(1): b_w 686 mm, the six bars
//   of the half in tension at d = 343 + their centroid's distance.
// The level carries what its filled tube or its reinforced concrete carries, whichever is
// larger: at 10.5 and 10.6 mm the filled tube's values (the tube with 2.0 and 1.9 mm left of its
// air face: NRd 14,882 and 14,125, MRd 1,269 / -1,560 and 1,192 / -1,543 with the strain limits
// at the faces' outer fibres, each face held to its own local-buckling strength where it is
// compressed, read on the plane of N = 0 itself: the slender air face, in tension under the soil
// face's moment, no longer holds the soil face to its own strength, as it did at -1,032 and
// -968), at 12.5 and 15 mm, where the air face is worn through and the filled tube carries
// nothing, the reinforced concrete's; its stiffness is the section's as it stands.
TEST_F(VivuzCalcWallDesignTest, TheReferencePileWithBarsAgainstHandValues) {
  TDesignModel& m = DesignModel;
  constexpr double w = 0.761, core = 686, fcd = 0.85 * 35 / 1.5, fyd = 500 / 1.15;
  const double Ab = test::FindBarSize(25).TerAla;
  const double As = 12 * Ab;
  const double NRd = ((Pi / 4 * core * core - As) * fcd + As * 400) / 1000 / w;
  EXPECT_NEAR(NRd, 12575.6, 0.1);
  // The bars, as the layout puts them: at 75° + k 30° on the ring.
  const double ring = 711.0 / 2 - 12.5 - 40 - 12.5;
  std::vector<Double2Point> bars;
  for (int k = 0; k < 12; ++k)
    bars.push_back(
        {ring * std::cos((75 + 30 * k) * Pi / 180), ring * std::sin((75 + 30 * k) * Pi / 180)});
  // N (N) and M (Nmm) at a plane of edge strains (compression positive) by strips of the core.
  const auto section = [&](double top, double bottom, double& N, double& M) {
    const double R = core / 2, a = (top + bottom) / 2, b = (top - bottom) / core;
    const auto concrete = [&](double e) {
      return e <= 0 ? 0.0 : e < 0.002 ? fcd * (1 - std::pow(1 - e / 0.002, 2)) : fcd;
    };
    N = M = 0;
    const int strips = 4000;
    for (int i = 0; i < strips; ++i) {
      const double y = -R + (i + 0.5) * core / strips;
      const double dA = 2 * std::sqrt(R * R - y * y) * core / strips;
      N += concrete(a + b * y) * dA;
      M += concrete(a + b * y) * dA * y;
    }
    for (const Double2Point& p : bars) {
      const double e = a + b * p.Yk;
      const double s = std::clamp(200000 * e, -fyd, fyd) - concrete(e);
      N += s * Ab;
      M += s * Ab * p.Yk;
    }
  };
  double lo = -0.1, hi = 0.0035, N = 0, M = 0;
  for (int i = 0; i < 100; ++i) {
    section(0.0035, (lo + hi) / 2, N, M);
    (N > 0 ? hi : lo) = (lo + hi) / 2;
  }
  const double MRd = M / 1e6 / w;
  // EN 1992-1-1 6.2.2(1) with the bars below the centre in tension.
  double Asl = 0, lever = 0;
  for (const Double2Point& p : bars)
    if (p.Yk < 0) {
      Asl += Ab;
      lever += Ab * -p.Yk;
    }
  const double d = core / 2 + lever / Asl;
  const double k = std::min(2.0, 1 + std::sqrt(200 / d));
  const double v = std::max(0.18 / 1.5 * k * std::cbrt(100 * std::min(0.02, Asl / (core * d)) * 35),
                            0.035 * std::pow(k, 1.5) * std::sqrt(35.0));
  const double VRd = v * core * d / 1000 / w;
  EXPECT_NEAR(VRd, 282.2, 0.1);

  struct {
    double air;
    double N, Mair, Msoil;  // the filled tube's, or 0 where the reinforced concrete governs
    bool worn;
  } cases[] = {{10.5, 14882, 1269, -1560.4, false},
               {10.6, 14125, 1192.4, -1543.0, false},
               {12.5, 0, 0, 0, true},
               {15, 0, 0, 0, true}};
  double EI = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.air);
    LoadWornFilledPile(Design("Type1Bars"), c.air);
    ASSERT_EQ(Run(false), 0);
    ASSERT_DOUBLE_EQ(m.SystemWidthAlongWall[1], w);
    ASSERT_EQ(m.ConcreteCover, 40);
    // The reinforced concrete alone, whatever is left of the tube.
    const TCapacityCurve& concrete = CarryingSectionCurves[2][1][1];
    ASSERT_FALSE(concrete.empty());
    EXPECT_NEAR(concrete.front().N, NRd, 1.0);
    double Mrc = 0, My = 0;
    ASSERT_GE(InterpolateCurve(concrete, 0.0, Mrc, My), 0);
    EXPECT_LE(Mrc, MRd * 1.001);
    EXPECT_GE(Mrc, MRd * 0.98);
    EXPECT_NEAR(m.ReinforcedConcreteShearResistance[1], VRd, 0.01);
    // The level: the larger of the two.
    const TGovernedValues& governs = m.ReinforcedConcreteGoverns[1];
    const double N1 = m.CurveMaxAxialForce[1][1][1][1];
    const double Mair = m.MomentAtZeroAxial[1][1][1][1], Msoil = m.MomentAtZeroAxial[1][1][1][2];
    if (c.N > 0) {
      EXPECT_NEAR(N1, c.N, 1);
      EXPECT_NEAR(Mair, c.Mair, 1);
      EXPECT_NEAR(Msoil, c.Msoil, 1);
      EXPECT_FALSE(governs.Any());
    } else {
      EXPECT_NEAR(N1, NRd, 1.0);
      EXPECT_NEAR(Mair, Mrc, 1e-9);
      EXPECT_NEAR(Msoil, -Mrc, 0.5);
      EXPECT_NEAR(GetLevelShearCapacity(1, m.FillType), VRd, 0.01);
      EXPECT_TRUE(governs.N && governs.M[1] && governs.M[2] && governs.V);
    }
    EXPECT_GE(GetLevelShearCapacity(1, m.FillType), VRd);
    // The section as it stands: its stiffness falls as the tube loses steel, without a step.
    if (EI > 0) {
      EXPECT_LE(m.CompositeEI[1][1], EI);
      EXPECT_GT(m.CompositeEI[1][1], 0.9 * EI);
    }
    EI = m.CompositeEI[1][1];
    // Worn through only where the allowance reaches the wall; nothing left, never less.
    const TLevelSectionNotes notes = LevelSectionNotes(1);
    EXPECT_EQ(notes.WornThrough[1], c.worn);
    EXPECT_FALSE(notes.WornThrough[2]);
    EXPECT_FALSE(notes.CarriesNothing);
    EXPECT_EQ(m.ResidualWallThickness[1][1], std::max(0.0, 12.5 - c.air));
    // The steel left: with the face against air worn through, the half ring against soil.
    if (c.worn) {
      EXPECT_NEAR(m.SteelArea[1][1][1], 0.5 * Pi / 4 * (709.0 * 709 - core * core) / 100, 0.5);
    }
    // The lower level keeps its tube: nothing of its sections to say (its unequal allowances
    // may still leave an axial resistance that needs a moment beside it).
    TLevelSectionNotes lower = LevelSectionNotes(2);
    lower.AxialNeedsMoment = false;
    EXPECT_FALSE(lower.Any());
    EXPECT_TRUE(Notices.empty()) << Notices.front();
  }
}

// A level whose tube is worn through against air still carries by the steel left against soil,
// empty or filled (a concrete fill's steel alone, with its inner tube where it has one), and
// says so; a concrete fill worn through on both faces carries nothing and says why, while an
// inner tube still carries alone.
TEST_F(VivuzCalcWallDesignTest, ALevelThatCarriesNothingSaysSo) {
  TDesignModel& m = DesignModel;
  LoadWornFilledPile(Design("Type1Bars"), 12.5);
  m.FillType = FillNone;
  ASSERT_EQ(Run(false), 0);
  EXPECT_TRUE(LevelSectionNotes(1).WornThrough[1]);
  EXPECT_FALSE(LevelSectionNotes(1).CarriesNothing);
  EXPECT_GT(m.CurveMaxAxialForce[1][1][1][2], 0);
  const double emptyN =
      std::max(m.CurveMaxAxialForce[1][1][1][1], m.CurveMaxAxialForce[1][1][1][2]);
  for (const int32_t fill : {FillConcrete, FillConcreteBarsTube}) {
    for (const double soil : {1.0, 12.5}) {
      SCOPED_TRACE(fill);
      SCOPED_TRACE(soil);
      LoadWornFilledPile(Design("Type1Bars"), 12.5);
      m.FillType = fill;
      m.CorrosionAllowances.Soil[1] = soil;
      m.TubeRec = test::FindVyPile("VYs400/8").PileRec();
      ASSERT_EQ(Run(false), 0);
      const TLevelSectionNotes notes = LevelSectionNotes(1);
      const bool nothingLeft = fill == FillConcrete && soil > 12;
      EXPECT_TRUE(notes.WornThrough[1]);
      EXPECT_EQ(notes.WornThrough[2], soil > 12);
      EXPECT_EQ(notes.CarriesNothing, nothingLeft);
      EXPECT_FALSE(notes.Governs.Any());
      // The filled tube carries nothing worn through: what the level carries, its steel gives.
      EXPECT_EQ(notes.SteelGoverns.N, !nothingLeft);
      EXPECT_EQ(notes.SteelGoverns.M[1] && notes.SteelGoverns.M[2], !nothingLeft);
      const double N = std::max(m.CurveMaxAxialForce[1][1][1][1], m.CurveMaxAxialForce[1][1][1][2]);
      if (soil < 12) {
        EXPECT_EQ(WornFacesText(notes, "air", "soil"), "air");
        EXPECT_GE(N, emptyN * 0.998);
      }
      if (nothingLeft) {
        EXPECT_EQ(N, 0);
      }
      EXPECT_FALSE(LevelSectionNotes(2).CarriesNothing);
    }
  }
  TGovernedValues governs;
  EXPECT_EQ(GovernedValuesText(governs, "air", "soil"), "");
  governs.N = governs.V = true;
  governs.M[2] = true;
  EXPECT_EQ(GovernedValuesText(governs, "air", "soil"), "NRd, MRd soil, VRd");
  governs.M[1] = true;
  EXPECT_EQ(GovernedValuesText(governs, "air", "soil"), "NRd, MRd, VRd");
}

namespace {

// A level of the reference wall (combined wall without sheet piles, S355, C35/45, Finnish
// annex) with the pile Name on both levels, fill Fill (12 x 25 mm bars where it has bars, the
// inner tube VYs400/10 where it has one), the upper level's air allowance Air and soil 1 mm.
void LoadPileWithFill(const test::TReferenceDesign& WithBars, const char* Name, int32_t Fill,
                      double Air) {
  LoadWornFilledPile(WithBars, Air);
  TDesignModel& m = DesignModel;
  m.FillType = Fill;
  for (int level = 1; level <= 2; ++level)
    m.PileRecs[level] = test::FindVyPile(Name).PileRec();
  m.TubeRec = test::FindVyPile("VYs400/10").PileRec();
  LayoutBars(true, Fill == FillConcreteBars ? 12 : 0, test::FindBarSize(25), m.ConcreteCover, 1);
  SetBarSteel(m.BarSteelObj);
}

// The verdicts of a shear force V on the upper level with no axial force and no moment.
TLevelLoadVerdict ShearAlone(double V) {
  DesignModel.LevelLoads[1] = TLevelLoad{V, 0, 0, true, true};
  return CheckLevelDesignLoads(1);
}

// The shear resistance (kN/m) of a concrete core of diameter Core without longitudinal
// reinforcement, a member without shear reinforcement by EN 1992-1-1 6.2.2(1): v_min b_w d with
// b_w the core, d half of it, k = 1 + sqrt(200 / d), v_min = 0.035 k^1.5 sqrt(fck); C35/45.
double PlainCoreShear(double Core, double Width) {
  const double d = Core / 2, k = std::min(2.0, 1 + std::sqrt(200 / d));
  return 0.035 * std::pow(k, 1.5) * std::sqrt(35.0) * Core * d / 1000 / Width;
}

}  // namespace

// A level has one shear resistance: the largest shear force its load check carries, which the
// pages, the graphs and the report read. A filled level's is at most its tube's own and its
// core's together (EN 1994-1-1 6.7.3.2; the core by EN 1992-1-1 6.2.2(1), with the bars of the
// tension half where it has bars, without them rho_l 0): VYs700/12.5 with concrete at air
// 10.5 mm 39.7 + 149.9 = 190 kN/m (b_w 686, d 343). A shear force of 0.99 VRd with no axial
// force or moment is carried, 1.01 VRd is not; the shear force the M-V graph ends at is VRd.
// Bars never lower it.
TEST_F(VivuzCalcWallDesignTest, ALevelsShearResistanceIsTheLargestItsCheckCarries) {
  const TDesignModel& m = DesignModel;
  struct {
    const char* pile;
    int32_t fill;
    double air, width;
  } cases[] = {{"VYs1200/12.5", FillConcrete, 6, 1.27},
               {"VYs1200/12.5", FillConcreteBars, 6, 1.27},
               {"VYs1000/12.5", FillConcrete, 9, 1.066},
               {"VYs700/12.5", FillConcreteBars, 10.0, 0.761},
               {"VYs700/12.5", FillConcreteBars, 10.5, 0.761},
               {"VYs700/12.5", FillConcreteBars, 11.0, 0.761},
               {"VYs700/12.5", FillConcrete, 10.5, 0.761},
               {"VYs700/12.5", FillConcreteBarsTube, 10.5, 0.761},
               {"VYs700/12.5", FillFilled, 10.5, 0.761}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pile) + " fill " + std::to_string(c.fill) + " air " +
                 std::to_string(c.air));
    LoadPileWithFill(Design("Type1Bars"), c.pile, c.fill, c.air);
    ASSERT_EQ(Run(false), 0);
    ASSERT_NEAR(m.SystemWidthAlongWall[1], c.width, 1e-9);
    const TPileRec& pile = m.PileRecs[1];
    const double core = pile.Diameter - 2 * pile.Wall;
    const double VRd = GetLevelShearCapacity(1, m.FillType);
    const double tube = m.TubeShearResistance[1];
    // The core: with bars the reinforced concrete's, else the plain core's by hand.
    if (c.fill == FillConcreteBars) {
      EXPECT_EQ(m.CoreShearResistance[1], m.ReinforcedConcreteShearResistance[1]);
      EXPECT_GT(m.CoreShearResistance[1], PlainCoreShear(core, c.width));
    } else {
      EXPECT_NEAR(m.CoreShearResistance[1], PlainCoreShear(core, c.width), 1e-9);
    }
    EXPECT_LE(FilledSectionShearResistance(1), tube + m.CoreShearResistance[1] + 1e-9);
    EXPECT_GE(FilledSectionShearResistance(1), tube);
    if (c.fill == FillConcreteBarsTube) {
      // The steel alone: the tube's own and the inner tube's plastic (VYs400/10 S355:
      // 2 A / pi fy / sqrt 3, 2,135 kN/m).
      const double D = 406.4, d = D - 20, A = Pi / 4 * (D * D - d * d);
      const double inner = 2 * A / Pi * 355 / std::sqrt(3.0) / 1000 / c.width;
      EXPECT_NEAR(inner, 2135, 1);
      // The product's area of the inner tube, to its rounding.
      EXPECT_NEAR(m.SteelAloneShearResistance[1], tube + inner, 0.1);
      EXPECT_EQ(VRd, std::max(FilledSectionShearResistance(1), m.SteelAloneShearResistance[1]));
    } else {
      EXPECT_NEAR(VRd, std::max(FilledSectionShearResistance(1), tube), 1e-9);
    }
    if (c.fill == FillConcrete && c.air == 10.5) {
      EXPECT_NEAR(PlainCoreShear(core, c.width), 149.9, 0.05);
      EXPECT_NEAR(tube, 39.7, 0.05);
      EXPECT_NEAR(VRd, 190, 0.5);
    }
    // The check carries what the level shows.
    EXPECT_TRUE(ShearAlone(0.99 * VRd).Carried()) << VRd;
    EXPECT_EQ(ShearAlone(1.01 * VRd).V, TLoadVerdict::BeyondResistance);
    BuildWallShearMomentCurve(20, 1, 1);
    const TInteractionCurve& mv = InteractionCurveLists[1][1][1];
    ASSERT_FALSE(mv.empty());
    EXPECT_EQ(mv.back(), (Double2Point{VRd, 0}));
    // Bars never lower the shear resistance.
    if (c.fill == FillConcreteBars) {
      const double withBars = VRd;
      LoadPileWithFill(Design("Type1Bars"), c.pile, FillConcrete, c.air);
      ASSERT_EQ(Run(false), 0);
      EXPECT_GE(withBars, GetLevelShearCapacity(1, m.FillType));
    }
  }
}

// A filled level carries what any of its sections carries, each by its own rules: the filled
// tube, its steel alone (the tube as it stands, with an inner tube) and, with bars, its
// reinforced concrete alone. So it carries at least what its tube carries empty:
// VYs1000/20 at air 2, soil 18.5 (its soil face 1.5 mm, slender), and the reference pile with
// concrete at air 11.0. A concrete fill with the inner tube VYs400/10 carries at least the inner
// tube alone (S355, per 0.761 m: A fy = 5,809 kN/m, Wel fy = 562 kNm/m, 2A/pi fy/sqrt 3 =
// 2,135 kN/m) even where the tube is worn through against air, and says what governs.
TEST_F(VivuzCalcWallDesignTest, AFilledLevelCarriesAtLeastItsSteel) {
  TDesignModel& m = DesignModel;
  const auto shown = [&] {
    return std::array<double, 4>{
        std::max(m.CurveMaxAxialForce[1][1][1][1], m.CurveMaxAxialForce[1][1][1][2]),
        m.MomentAtZeroAxial[1][1][1][1], -m.MomentAtZeroAxial[1][1][1][2],
        GetLevelShearCapacity(1, m.FillType)};
  };
  struct {
    const char* pile;
    double air, soil;
  } tubes[] = {{"VYs1000/20", 2, 18.5}, {"VYs700/12.5", 11.0, 1}};
  for (const auto& t : tubes) {
    for (const int32_t fill : {FillNone, FillFilled, FillConcrete, FillConcreteBars}) {
      SCOPED_TRACE(std::string(t.pile) + " fill " + std::to_string(fill));
      LoadPileWithFill(Design("Type1Bars"), t.pile, FillNone, t.air);
      m.CorrosionAllowances.Soil[1] = t.soil;
      ASSERT_EQ(Run(false), 0);
      const std::array<double, 4> empty = shown();
      LoadPileWithFill(Design("Type1Bars"), t.pile, fill, t.air);
      m.CorrosionAllowances.Soil[1] = t.soil;
      ASSERT_EQ(Run(false), 0);
      const std::array<double, 4> filled = shown();
      for (int i = 0; i < 4; ++i)
        EXPECT_GE(filled[i], empty[i] * (1 - 1e-9)) << i;
    }
  }
  const double w = 0.761, D = 406.4, d = D - 20;
  const double NRd = Pi / 4 * (D * D - d * d) * 355 / 1000 / w;
  const double Mel = Pi / 32 * (std::pow(D, 4) - std::pow(d, 4)) / D * 355 / 1e6 / w;
  const double Vpl = 2 * (Pi / 4 * (D * D - d * d)) / Pi * 355 / std::sqrt(3.0) / 1000 / w;
  EXPECT_NEAR(NRd, 5809, 1);
  EXPECT_NEAR(Mel, 562, 0.5);
  std::array<double, 4> last{};
  for (const double air : {11.0, 12.0, 12.5}) {
    SCOPED_TRACE(air);
    LoadPileWithFill(Design("Type1Bars"), "VYs700/12.5", FillConcreteBarsTube, air);
    ASSERT_EQ(Run(false), 0);
    const std::array<double, 4> now = shown();
    EXPECT_GE(now[0], NRd);
    EXPECT_GE(now[1], Mel);
    EXPECT_GE(now[2], Mel);
    EXPECT_GE(now[3], Vpl - 0.1);  // the product's area of the inner tube, to its rounding
    for (int i = 0; i < 4 && air > 11; ++i)
      EXPECT_LE(now[i], last[i] * (1 + 1e-9)) << i;
    last = now;
    const TLevelSectionNotes notes = LevelSectionNotes(1);
    EXPECT_FALSE(notes.CarriesNothing);
    EXPECT_EQ(notes.WornThrough[1], air >= 12.5);
    if (air >= 12.5) {
      EXPECT_TRUE(notes.SteelGoverns.N && notes.SteelGoverns.M[1] && notes.SteelGoverns.M[2]);
    }
  }
}

// Where the tube's faces buckle, an inner tube carries without them, by its own shear rule: the
// tube's class-4 interaction is nowhere in it. VYs700/12.5 with VYs400/10 (the window's design,
// gamma_M1 1.1) at air 10.5 and 11.0: a shear force below half the inner tube's Vpl (2,135 kN/m)
// takes nothing of its bending resistance (EN 1993-1-1 6.2.8), 0.75 Vpl a quarter ((2 x 0.75 -
// 1)^2); so against either face the check carries at N = 0 at 0.4 Vpl what the inner tube alone
// carries without shear and at 0.75 Vpl three quarters of it (it gave 54 kNm/m against air,
// accurate, and 301 quick), in the accurate run at least Wel fy = 562 kNm/m (the quick table,
// whose strains stand at the tube's edges, gives the inner tube 513).
TEST_F(VivuzCalcWallDesignTest, AnInnerTubeAloneCarriesShearByItsOwnRule) {
  TDesignModel& m = DesignModel;
  const double Mel = 562, Vpl = 2135;
  const auto atZero = [](const TInteractionCurve& c) {
    return std::fabs(InteractionMomentAtZero(c));
  };

  for (const double air : {10.5, 11.0})
    for (const bool accurate : {false, true}) {
      SCOPED_TRACE(std::to_string(air) + (accurate ? " accurate" : " quick"));
      LoadPileWithFill(Design("Type1Bars"), "VYs700/12.5", FillConcreteBarsTube, air);
      m.PartialFactorSet.GammaM1 = 1.1;
      ASSERT_EQ(Run(accurate), 0);
      EXPECT_NEAR(InnerTubeShearResistance(1), Vpl, 0.5);
      for (int32_t face = 1; face <= 2; ++face) {
        const double own = atZero(
            ReduceCurveForShear(CarryingSectionCurves[InnerTubeAloneSection][1][face], 0, Vpl));
        if (accurate) {
          EXPECT_GE(own, Mel) << face;
        }
        EXPECT_GE(own, 0.9 * Mel) << face;
        EXPECT_GE(atZero(LevelShearReducedCurve(1, face, 0.4 * Vpl)), own) << face;
        EXPECT_GE(atZero(LevelShearReducedCurve(1, face, 0.75 * Vpl)), 0.75 * own - 0.1) << face;
      }
    }
}

// The stiffness of a filled level is the secant of its section at the uniform compression of
// its tube as delivered, which corrosion does not move: it falls as the tube loses steel, never
// rises (the reference pile with bars and with concrete alone, air 1 to 15 mm in 0.1 mm steps),
// and a level without corrosion keeps the secant at its own limit.
TEST_F(VivuzCalcWallDesignTest, AFilledLevelsStiffnessNeverRisesAsItsTubeLosesSteel) {
  TDesignModel& m = DesignModel;
  for (const int32_t fill : {FillConcreteBars, FillConcrete}) {
    SCOPED_TRACE(fill);
    double last = 0;
    for (int tenth = 10; tenth <= 150; ++tenth) {
      LoadPileWithFill(Design("Type1Bars"), "VYs700/12.5", fill, tenth / 10.0);
      ASSERT_EQ(Run(false), 0);
      const double EI = m.CompositeEI[1][1];
      ASSERT_GT(EI, 0);
      if (last > 0) {
        EXPECT_LE(EI, last) << tenth / 10.0;
      }
      last = EI;
    }
  }
}

namespace {

// What a level shows after a calculation (NRd, MRd of both faces, VRd, EI), and the same values
// of its filled tube alone.
struct TShown {
  double Values[5] = {};  // NRd, MRd air, MRd soil, VRd, EI
  double Tube[4] = {};    // the filled tube's own NRd, MRd air, MRd soil, VRd
  TGovernedValues Governs;
};

TShown Shown(int32_t Level) {
  const TDesignModel& m = DesignModel;
  TShown s;
  s.Values[0] = PileAxialResistance(1, Level);
  s.Values[1] = m.MomentAtZeroAxial[1][1][Level][1];
  s.Values[2] = -m.MomentAtZeroAxial[1][1][Level][2];
  s.Values[3] = GetLevelShearCapacity(Level, m.FillType);
  s.Values[4] = m.FillType == FillNone ? m.SteelEI[1][1][Level] : m.CompositeEI[1][Level];
  s.Governs = m.ReinforcedConcreteGoverns[Level];
  for (int i = 0; i < 4; ++i)
    s.Tube[i] = s.Values[i];
  if (CarriesByReinforcedConcrete()) {
    const auto& tube = CarryingSectionCurves[1][Level];
    // The filled tube's NRd as the level's is read: the largest axial force both its curves
    // reach with a moment between them.
    TInteractionCurve curves[3];
    for (int face = 1; face <= 2; ++face) {
      for (const TCapacityCurvePoint& p : tube[face])
        curves[face].push_back({p.Mx, std::max(0.0, p.N)});
      double M = 0, My = 0;
      if (InterpolateCurve(tube[face], 0.0, M, My) < 0) M = 0;
      s.Tube[face] = face == 1 ? M : -M;
    }
    s.Tube[0] =
        AxialResistanceOfCurves(curves[1], curves[2], s.Tube[1], -s.Tube[2], std::nullopt).N;
    s.Tube[3] = FilledSectionShearResistance(Level);
  }
  return s;
}

struct TSweepPile {
  const char* Name;
  const char* InnerTube;  // for the fill with an inner tube; none: that fill is not swept
};

class VivuzCalcSweepTest : public test::TDesignFixture,
                           public ::testing::WithParamInterface<TSweepPile> {};

}  // namespace

// As a level loses steel, allowance by allowance (against air, against soil, inside) in 0.1 mm
// steps, for every fill (empty, concrete, concrete with bars, concrete with an inner tube), from
// class 1 or 3 down to class 4: NRd, MRd of both faces and VRd never rise, and where the
// reinforced concrete alone begins to govern a value none of them steps, nor the stiffness (a
// secant at the tube's strain limit, which may rise a little as that limit falls). The fills go
// on to beyond the wall; an empty tube as far as the program takes its allowances (the thinnest
// wall it accepts, CheckResidualWallThickness).
TEST_P(VivuzCalcSweepTest, NoResistanceRisesOrStepsAsTheSectionLosesSteel) {
  TDesignModel& m = DesignModel;
  const TSweepPile& pile = GetParam();
  for (const int32_t fill : {FillNone, FillConcrete, FillConcreteBars, FillConcreteBarsTube}) {
    if (fill == FillConcreteBarsTube && pile.InnerTube == nullptr) continue;
    for (int allowance = 1; allowance <= 3; ++allowance) {
      SCOPED_TRACE(std::string(pile.Name) + " fill " + std::to_string(fill) + " allowance " +
                   std::to_string(allowance));
      std::optional<TShown> last;
      int steps = 0;
      for (int tenth = 0;; ++tenth) {
        LoadWornFilledPile(Design("Type1Bars"), 0);
        m.FillType = fill;
        m.PileRecs[1] = test::FindVyPile(pile.Name).PileRec();
        if (fill == FillConcreteBarsTube) m.TubeRec = test::FindVyPile(pile.InnerTube).PileRec();
        LayoutBars(true, 12, test::FindBarSize(25), m.ConcreteCover, 1);
        SetBarSteel(m.BarSteelObj);
        const double c = tenth / 10.0;
        if (c > m.PileRecs[1].Wall + 0.5) break;
        m.CorrosionAllowances.Air[1] = allowance == 1 ? c : 2;
        m.CorrosionAllowances.Soil[1] = allowance == 2 ? c : 1;
        m.CorrosionAllowances.Inside[1][2] = allowance == 3 ? c : 0;
        const TCorrosionAllowances& a = m.CorrosionAllowances;
        if (fill == FillNone &&
            CheckResidualWallThickness(fill, 0, m.PileRecs[1], std::max(a.Air[1], a.Soil[1]),
                                       a.Inside[1][2]) != 0)
          break;
        ASSERT_EQ(CalcWholeWallCapacity(1), 0);
        const TShown now = Shown(1);
        if (last) {
          SCOPED_TRACE(c);
          const char* names[5] = {"NRd", "MRd air", "MRd soil", "VRd", "EI"};
          // The curves are searched to 0.5 kN a pile: a value may come back by that much.
          for (int i = 0; i < 4; ++i)
            EXPECT_LE(now.Values[i], last->Values[i] + 1.0) << names[i];
          // Where the reinforced concrete begins to govern, a value loses no more than the
          // filled tube itself loses in that step; the stiffness goes on as the section's.
          const bool begins =
              (now.Governs.N && !last->Governs.N) || (now.Governs.M[1] && !last->Governs.M[1]) ||
              (now.Governs.M[2] && !last->Governs.M[2]) || (now.Governs.V && !last->Governs.V);
          if (begins) {
            for (int i = 0; i < 4; ++i)
              EXPECT_LE(last->Values[i] - now.Values[i], last->Tube[i] - now.Tube[i] + 1.0)
                  << names[i];
            EXPECT_LE(std::fabs(now.Values[4] - last->Values[4]), 0.02 * last->Values[4])
                << names[4];
          }
        }
        last = now;
        ++steps;
      }
      EXPECT_GT(steps, fill == FillNone ? 50 : 80);
      if (fill == FillConcreteBars && allowance != 3) {
        // Worn through on one face, the level carries its reinforced concrete.
        EXPECT_TRUE(last->Governs.N);
        EXPECT_GT(last->Values[0], 0);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Piles, VivuzCalcSweepTest,
                         ::testing::Values(TSweepPile{"VYs400/14.2", nullptr},
                                           TSweepPile{"VYs700/12.5", "VYs400/8"}),
                         [](const ::testing::TestParamInfo<TSweepPile>& info) {
                           return info.index == 0 ? std::string("Class1Pile")
                                                  : std::string("Class3PileWithInnerTube");
                         });

namespace {

// An empty corroded tube by hand, apart from the section object: each face a half ring from the
// inner radius D/2 - t to its own outer radius D/2 - c (the face against air the upper half), cut
// into annular sectors taken at their centroids. The steel law of a tube whose local buckling
// governs, every element over gamma_M1: a compressed element linear up to the buckling strength
// of its face, a tensioned one linear up to fy. A strain plane c(y) = c0 + k y, compression
// positive, y upwards in mm from the centre; N in kN and M in kNm a pile, M about the centre.
// Every face's compressed strain stays within its own limit, its buckling strength over E: on
// the face the plane compresses most at the section's outline (y = +-D/2, where the section's
// plane has its edge strains), on the other face at the centre, where the two faces meet.
// Tension ends at 10 per mille at the outline.
class THandTube {
 public:
  THandTube(double D, double t, double cAir, double cSoil, double fy, double gammaM1)
      : FR(D / 2), FFy(fy), FGamma(gammaM1) {
    const double r = D / 2 - t, a = Pi / kSectors;
    for (int face = 1; face <= 2; ++face) {
      const double R = D / 2 - (face == 1 ? cAir : cSoil);
      FOuter[face] = R;
      FBuckling[face] = std::min(fy, ShellBucklingStress(3, 2, 10000, 2 * R, R - r, kE, fy));
      FLimit[face] = FBuckling[face] / kE;
      FArea[face] = Pi / 2 * (R * R - r * r);
      const double A = (R * R - r * r) * a / 2;
      const double rho =
          2.0 / 3 * (R * R * R - r * r * r) / (R * R - r * r) * std::sin(a / 2) / (a / 2);
      for (int k = 0; k < kSectors; ++k)
        FElements.push_back({rho * std::sin((k + 0.5) * a + (face == 1 ? 0 : Pi)), A, face});
    }
  }
  double Buckling(int face) const { return FBuckling[face]; }
  // The uniform compression of the weaker face's limit: the whole ring at its strength.
  double UniformAxialForce() const {
    return (FArea[1] + FArea[2]) * std::min(FBuckling[1], FBuckling[2]) / FGamma / 1000;
  }
  struct TForces {
    double N = 0, M = 0;
  };
  // The largest axial force of any plane within the limits: the most compression each
  // curvature allows, over the curvatures. Its plane is c0 + Curvature y.
  double LargestAxialForce(double* Curvature = nullptr) const {
    const double kMax = 2 * std::max(FLimit[1], FLimit[2]) / FR;
    double best = -1e300, kBest = 0;
    for (int i = -1000; i <= 1000; ++i) {
      const double k = kMax * i / 1000;
      const double n = Forces(MostCompression(k), k).N;
      if (n > best) best = n, kBest = k;
    }
    for (double h = kMax / 1000; h > 1e-16; h /= 2)
      for (const double k : {kBest - h, kBest + h}) {
        const double n = Forces(MostCompression(k), k).N;
        if (n > best) best = n, kBest = k;
      }
    if (Curvature != nullptr) *Curvature = kBest;
    return best;
  }
  // The forces of the plane of curvature k with the most compression it allows.
  TForces MostCompressed(double k) const { return Forces(MostCompression(k), k); }
  // The largest moment of a face at N = 0 (face 2 bends the other way: a negative moment). At
  // a given axial force the moment grows with the curvature, so it is the largest curvature
  // that keeps every limit.
  double MomentAtZeroAxialForce(int face) const {
    const double sign = face == 1 ? 1 : -1;
    double lo = 0, hi = 0.02 / FR;
    for (int i = 0; i < 60; ++i) {
      const double k = (lo + hi) / 2;
      (ZeroAxialPlane(sign * k) ? lo : hi) = k;
    }
    double c0 = 0;
    ZeroAxialPlane(sign * lo, &c0);
    return Forces(c0, sign * lo).M;
  }

 private:
  struct TElement {
    double y, A;
    int face;
  };
  static constexpr double kE = 210000;
  static constexpr int kSectors = 360;

  TForces Forces(double c0, double k) const {
    TForces f;
    for (const TElement& e : FElements) {
      const double c = c0 + k * e.y;
      const double s = c > 0 ? std::min(kE * c, FBuckling[e.face]) : std::max(kE * c, -FFy);
      f.N += s * e.A;
      f.M += s * e.A * e.y;
    }
    f.N /= FGamma * 1e3;
    f.M /= FGamma * 1e6;
    return f;
  }
  // The most compression at the centre that the curvature k leaves within the limits, each
  // face's at its own outer fibre (its allowance taken off).
  double MostCompression(double k) const {
    const double c = std::min(FLimit[1], FLimit[2]);
    return k > 0 ? std::min(c, FLimit[1] - k * FOuter[1]) : std::min(c, FLimit[2] + k * FOuter[2]);
  }
  // Whether a plane of curvature k carries N = 0 within the limits; its centre strain. The
  // tensioned edge stands as far out as the compressed face's outer fibre, as the planes of a
  // face's curve do, at most 10 per mille.
  bool ZeroAxialPlane(double k, double* c0 = nullptr) const {
    double lo = -0.02, hi = MostCompression(k);
    if (Forces(hi, k).N < 0) return false;
    for (int i = 0; i < 60; ++i) {
      const double mid = (lo + hi) / 2;
      (Forces(mid, k).N < 0 ? lo : hi) = mid;
    }
    if (c0 != nullptr) *c0 = hi;
    return hi - std::fabs(k) * FOuter[k > 0 ? 1 : 2] >= -0.01;
  }

  double FR, FFy, FGamma;
  OneBased<double, 1, 2> FBuckling{}, FLimit{}, FArea{}, FOuter{};
  std::vector<TElement> FElements;
};

}  // namespace

// An empty tube (Finnish annex, S355, a combined wall of E21 locks without sheet piles, air 2,
// inside 0, the buckling check on) whose face against soil corrodes in 0.1 mm steps to the
// thinnest wall the program takes: NRd and MRd of both faces never rise, quick or accurate, and
// are no number, nor negative. Both faces class 4, the soil face the weaker: the accurate run
// carries what every face within its own limit carries, the hand integration's values; the
// strong face against air carries more than the uniform compression at the soil face's
// strength (A sigma_min / gamma_M1), up to the plane that holds the soil face at its limit
// where the faces meet, the plane the quick run's table now sets out from as well. The
// accurate run found that plane only at some allowances: NRd 2,396 at 10.1 mm and 3,823 at 10.2
// (beyond the soil face's limit), now 3,783 and 3,732; the quick run gave the uniform
// compression, 2,396 and 2,295, and its moments at zero axial force rose where the weaker face
// wore on. The check carries a load above the uniform compression, one of the planes on the
// way to that plane, and none beyond NRd.
TEST_F(VivuzCalcWallDesignTest, NoResistanceRisesWithTheSoilAllowanceAndEachIsTheHandValue) {
  TDesignModel& m = DesignModel;
  struct TPile {
    const char* Name;
    std::vector<double> ByHand;  // the soil allowances checked by hand
  };
  const TPile piles[] = {{"VYs1000/12.5", {10.1, 10.2, 10.8, 10.9}},
                         {"VYs800/10", {8.2, 8.3}},
                         {"VYs1200/12.5", {10.2, 10.3, 10.8, 10.9}}};
  const auto load = [&](const TPile& p, double soil) {
    test::LoadReferenceDesign(Design("Type1Empty"));
    m.LockType = LockTypeE21;
    m.SelectedSheetPile[1] = nullptr;
    m.SheetPileRecs[1] = TSheetPileRec{};
    for (int level = 1; level <= 2; ++level) {
      m.PileRecs[level] = test::FindVyPile(p.Name).PileRec();
      m.SteelRecs[level] = test::FindVyPile(p.Name).PileStrength();
      m.CorrosionAllowances.Air[level] = 2;
      m.CorrosionAllowances.Soil[level] = level == 1 ? soil : 1;
      m.CorrosionAllowances.Inside[level][2] = 0;
    }
  };
  struct TShownValues {
    double NRd, MAir, MSoil;
  };
  const auto shown = [&] {
    return TShownValues{
        std::max(m.CurveMaxAxialForce[1][1][1][1], m.CurveMaxAxialForce[1][1][1][2]),
        m.MomentAtZeroAxial[1][1][1][1], -m.MomentAtZeroAxial[1][1][1][2]};
  };
  int handChecked = 0;
  for (const TPile& p : piles) {
    const TPileRec pile = test::FindVyPile(p.Name).PileRec();
    std::optional<TShownValues> last[2];
    int steps = 0;
    for (int tenth = 0;; ++tenth) {
      const double soil = tenth / 10.0;
      if (CheckResidualWallThickness(FillNone, 0, pile, soil, 0) != 0) break;
      SCOPED_TRACE(std::string(p.Name) + " soil " + std::to_string(soil));
      TShownValues now[2];
      for (const bool accurate : {false, true}) {
        load(p, soil);
        ASSERT_EQ(Run(accurate), 0);
        const TShownValues v = now[accurate] = shown();
        const char* run = accurate ? "accurate" : "quick";
        for (const double x : {v.NRd, v.MAir, v.MSoil})
          EXPECT_TRUE(std::isfinite(x) && x >= 0) << run << " " << x;
        // The curves meet their axial force to 0.5 kN a pile: a value may come back by that.
        if (last[accurate]) {
          EXPECT_LE(v.NRd, last[accurate]->NRd + 0.5) << run;
          EXPECT_LE(v.MAir, last[accurate]->MAir + 0.5) << run;
          EXPECT_LE(v.MSoil, last[accurate]->MSoil + 0.5) << run;
        }
        last[accurate] = v;
      }
      ++steps;
      if (std::find(p.ByHand.begin(), p.ByHand.end(), soil) == p.ByHand.end()) continue;
      ++handChecked;
      const double W = m.SystemWidthAlongWall[1];
      ASSERT_NEAR(W, pile.Diameter / 1000 + 0.05, 1e-12);
      const THandTube hand(pile.Diameter, pile.Wall, 2, soil, PileYieldStrength(1, 1), 1.1);
      ASSERT_EQ(m.TubeClass[1][1], 4);
      ASSERT_EQ(m.TubeClass[1][2], 4);
      ASSERT_LT(hand.Buckling(2), hand.Buckling(1));
      const double NRd = hand.LargestAxialForce() / W;
      const double MAir = hand.MomentAtZeroAxialForce(1) / W;
      const double MSoil = -hand.MomentAtZeroAxialForce(2) / W;
      // The section integrates 124 elements where the hand takes 720: within 0.3 %.
      EXPECT_NEAR(now[1].NRd, NRd, 0.003 * NRd);
      EXPECT_NEAR(now[1].MAir, MAir, 0.003 * MAir);
      EXPECT_NEAR(now[1].MSoil, MSoil, 0.003 * MSoil);
      EXPECT_GT(NRd, 1.4 * hand.UniformAxialForce() / W);
      // The quick run: the plane of the largest axial force too (its edge on the stronger face's
      // limit, as the hand's), and its moments within what the faces' limits allow.
      EXPECT_NEAR(now[0].NRd, NRd, 0.003 * NRd);
      EXPECT_LE(now[0].MAir, 1.003 * MAir);
      EXPECT_LE(now[0].MSoil, 1.003 * MSoil);
      // The check carries what the faces' limits allow above the uniform compression: a load
      // of the plane halfway to that of the largest axial force (its moment a little larger,
      // within the region); and nothing beyond NRd.
      double k = 0;
      hand.LargestAxialForce(&k);
      const auto halfway = hand.MostCompressed(k / 2);
      ASSERT_GT(halfway.N / W, 1.2 * hand.UniformAxialForce() / W);
      m.LevelLoads[2] = TLevelLoad{0, 1, 1, false, false};
      m.LevelLoads[1] = TLevelLoad{0, halfway.N / W, 1.02 * halfway.M / W, true, true};
      EXPECT_TRUE(CheckLevelDesignLoads(1).Carried());
      m.LevelLoads[1] = TLevelLoad{0, 1.01 * now[1].NRd, halfway.M / W, true, true};
      EXPECT_FALSE(CheckLevelDesignLoads(1).Carried());
    }
    EXPECT_GT(steps, 80);
  }
  EXPECT_EQ(handChecked, 10);
}

namespace {
// The class of a ring by EN 1993-1-1 Table 5.2 (d/t against 50, 70 and 90 eps^2).
int32_t RingClass(double D, double t, double fy) {
  const double e2 = 235 / fy, slenderness = D / t;
  return slenderness <= 50 * e2 ? 1 : slenderness <= 70 * e2 ? 2 : slenderness <= 90 * e2 ? 3 : 4;
}

}  // namespace

// An inner tube that carries alone, its tube's faces worn through or left out because they
// buckle, stands at its own outer fibres: its strain limits hold there, not at the pile's edges,
// where they left its fibres Di/D of them. VYs800/12.5 with VYs600/12.5 (fill 4) at air and soil
// 11 mm (the faces class 4, buckling): the inner tube alone governs MRd, which is its elastic
// resistance by hand (D/t 48.8 > 70 eps^2 = 46.3: class 3; EN 1993-1-1 6.2.5(2), Wel fy /
// gamma_M0 = 1,390.3 kNm/m; it gave 1,042.8), quick and accurate, plastic and elastic design,
// wall type 2 and wall type 1 with a sheet pile of 0.6 m (833.4; it gave 625.1). VYs700/12.5 with
// VYs400/10 worn through on both faces: the inner tube (class 2) carries its plastic resistance
// at the curves' strain range (its outer fibres at 10 per mille, the hand fibre model: 0.995
// Mpl) in the accurate run, and at least its elastic one in the quick run (it gave 513 against
// Wel fy 562 kNm/m, quick).
TEST_F(VivuzCalcWallDesignTest, AnInnerTubeAloneStandsAtItsOwnOuterFibres) {
  TDesignModel& m = DesignModel;
  struct TCase {
    int32_t WallType, LockType;
    double Sheet;
    const char* Pile;
    const char* Tube;
    double Allowance;
  } cases[] = {{2, 3, 0, "VYs800/12.5", "VYs600/12.5", 11},
               {1, 1, 0.6, "VYs800/12.5", "VYs600/12.5", 11},
               {2, 3, 0, "VYs700/12.5", "VYs400/10", 12.5}};
  for (const TCase& c : cases)
    for (const int32_t plastic : {1, 2})
      for (const bool accurate : {false, true}) {
        SCOPED_TRACE(std::string(c.Pile) + " with " + c.Tube + ", wall type " +
                     std::to_string(c.WallType) + (plastic == 1 ? ", plastic" : ", elastic") +
                     (accurate ? ", accurate" : ", quick"));
        test::LoadDesignOf(161, c.WallType, c.LockType, FillConcreteBarsTube, {c.Pile}, {c.Pile},
                           {c.Allowance, c.Allowance}, {c.Allowance, c.Allowance}, 0, plastic,
                           c.Sheet);
        test::UseInnerTube({c.Tube});
        ASSERT_EQ(Run(accurate), 0);
        const double w = m.SystemWidthAlongWall[1], D = m.TubeRec.Diameter, t = m.TubeRec.Wall;
        const double fy = m.SteelRecs[6].AMRaja, d = D - 2 * t;
        const double Mel = Pi / 32 * (std::pow(D, 4) - std::pow(d, 4)) / D * fy / 1e6 / w;
        const int32_t cls = RingClass(D, t, fy);
        test::THandRings inner;
        inner.AddRing(D, t, 0, 0, fy, fy, fy, 1.0);
        const double Mpl = inner.LimitedMomentAtZeroAxialForce(D, 1, -0.01) / w;
        // The inner tube alone: its own section, or the steel alone where the tube's faces are
        // worn through; the level carries at least as much.
        const auto& section =
            CarryingSectionCurves[CarryingSectionCurves[InnerTubeAloneSection][1][1].empty()
                                      ? SteelAloneSection
                                      : InnerTubeAloneSection][1];
        double MRdAir = 0, MRdSoil = 0, My = 0;
        ASSERT_GE(InterpolateCurve(section[1], 0, MRdAir, My), 0);
        ASSERT_GE(InterpolateCurve(section[2], 0, MRdSoil, My), 0);
        EXPECT_NEAR(MRdAir, -MRdSoil, 1e-6 * MRdAir);
        EXPECT_GE(m.MomentAtZeroAxial[1][1][1][1], MRdAir * (1 - 1e-9));
        EXPECT_LE(m.MomentAtZeroAxial[1][1][1][2], MRdSoil * (1 - 1e-9));
        if (c.Allowance == 11) {
          EXPECT_TRUE(m.SteelAloneGoverns[1].M[1] && m.SteelAloneGoverns[1].M[2]);
        }
        if (cls == 3) {
          EXPECT_NEAR(MRdAir, Mel, 0.002 * Mel);
        } else if (plastic == 1 && accurate) {
          EXPECT_NEAR(MRdAir, Mpl, 0.003 * Mpl);
        } else {
          EXPECT_GE(MRdAir, Mel * (1 - 0.002));
          EXPECT_LE(MRdAir, Mpl * (1 + 0.003));
        }
        if (c.WallType == 2 && c.Allowance == 11) {
          EXPECT_NEAR(Mel, 1390.3, 0.05);
        }
        if (c.WallType == 1) {
          EXPECT_NEAR(Mel, 833.4, 0.05);
        }
      }
}

// Every carrying section's curve reaches zero axial force, where the moment resistance is read
// and where the envelope of the sections reads each of them: a section equal on both faces
// bends alike both ways. Custom 188.1/10.3 S460MH with an inner tube 89.9/10.2 (fill 4),
// C25/30, Norwegian annex, wall type 2, inside 1.6, accurate: the steel alone carries its plastic
// resistance against either face (the hand fibre model of both rings at the curves' strain
// range); the curve of a symmetric steel alone ended on the tension limit just short of N = 0
// and the envelope read the filled section there, 545.0 against 591.5. Custom 443.1/10.9 with
// 276.8/15.9 (fill 4), C40/50, wall type 1, air 5.5, soil 2.2, inside 1.9: the steel alone holds
// its inner tube at N = 0 (306.9 against 344.5 when the inner tube's curve was lost).
TEST_F(VivuzCalcWallDesignTest, EveryCarryingSectionReachesZeroAxialForce) {
  TDesignModel& m = DesignModel;
  test::LoadDesignOf(163, 2, 3, FillConcreteBarsTube, {"", 188.1, 10.3, "S460MH"},
                     {"", 188.1, 10.3, "S460MH"}, {0, 0}, {0, 0}, 1.6);
  test::UseConcrete("C25/30");
  test::UseInnerTube({"", 89.9, 10.2, "S460MH"});
  ASSERT_EQ(Run(true), 0);
  const double w = m.SystemWidthAlongWall[1], gamma = m.PartialFactorSet.GammaM0;
  test::THandRings steel;
  const double fy = m.SteelRecs[1].AMRaja, fyInner = m.SteelRecs[6].AMRaja;
  steel.AddRing(188.1, 10.3 - 1.6, 0, 0, fy, fy, fy, gamma);
  steel.AddRing(89.9, 10.2, 0, 0, fyInner, fyInner, fyInner, gamma);
  const double hand = steel.LimitedMomentAtZeroAxialForce(188.1, 1, -0.01) / w;
  for (int32_t level = 1; level <= 2; ++level) {
    EXPECT_NEAR(m.MomentAtZeroAxial[1][1][level][1], -m.MomentAtZeroAxial[1][1][level][2],
                1e-6 * hand);
    EXPECT_NEAR(m.MomentAtZeroAxial[1][1][level][1], hand, 0.005 * hand);
  }
  const auto reachesZero = [&](const char* design) {
    for (int32_t level = 1; level <= 2; ++level)
      for (int32_t section = FilledSection; section <= InnerTubeAloneSection; ++section)
        for (int32_t face = 1; face <= 2; ++face) {
          const TCapacityCurve& c = CarryingSectionCurves[section][level][face];
          if (c.empty()) continue;
          double lowest = c.front().N;
          for (const TCapacityCurvePoint& p : c)
            lowest = std::min(lowest, p.N);
          EXPECT_LE(lowest * w, ZeroAxialForceTolerance)
              << design << " level " << level << " section " << section << " face " << face;
        }
  };
  reachesZero("188.1/10.3");
  test::LoadDesignOf(161, 1, 1, FillConcreteBarsTube, {"", 443.1, 10.9, "S460MH"},
                     {"", 443.1, 10.9, "S460MH"}, {5.5, 5.5}, {2.2, 2.2}, 1.9);
  test::UseConcrete("C40/50");
  test::UseInnerTube({"", 276.8, 15.9, "S460MH"});
  ASSERT_EQ(Run(true), 0);
  reachesZero("443.1/10.9");
  double steelM = 0, innerM = 0, My = 0;
  ASSERT_GE(InterpolateCurve(CarryingSectionCurves[SteelAloneSection][1][1], 0, steelM, My), 0);
  ASSERT_GE(InterpolateCurve(CarryingSectionCurves[InnerTubeAloneSection][1][1], 0, innerM, My), 0);
  EXPECT_GE(steelM, innerM - 0.1);
}

// A face of class 1 to 3 whose other face buckles is of class 4 only where the load compresses
// that face (EN 1993-1-1 5.5.2(4) counts the parts wholly or partly in compression): at N = 0,
// bending towards the stocky face, the buckling face is wholly in tension and the section is of
// the stocky face's class. VYs700/16 (711 x 16) S355 empty, air 0, soil 5 (the soil face class
// 4 and buckling): against air, plastic design, the largest moment at N = 0 of the hand fibre
// model within the curves' strain range (the compressed edge at -10 per mille: 2,832 kNm/m, the
// rigid-plastic moment 2,860; it gave 2,176 with the whole tube held elastic at gamma_M1), the
// quick run at least the elastic resistance; elastic design at least the elastic resistance.
// Against soil the section is of class 4: between the elastic moment with the soil face's
// compressed fibre at its buckling strength over gamma_M1 and the rigid-plastic moment with that
// strength. Custom 259.3/10.4 S550J2H, air 7.9, soil 0, wall type 1: against soil the plastic
// neutral axis lies 70.6 mm below the centre (the air face in tension), the same by hand.
TEST_F(VivuzCalcWallDesignTest, AStockyFaceCarriesByItsOwnClassWhereTheBucklingFaceIsInTension) {
  TDesignModel& m = DesignModel;
  struct TCase {
    int32_t WallType, LockType;
    test::TPileInput Pile;
    double Air, Soil;
    int32_t Stocky;  // the face of class 1 or 2
  } cases[] = {{2, 3, {"VYs700/16"}, 0, 5, 1}, {1, 1, {"", 259.3, 10.4, "S550J2H"}, 7.9, 0, 2}};
  for (const TCase& c : cases)
    for (const int32_t plastic : {1, 2})
      for (const bool accurate : {false, true}) {
        SCOPED_TRACE(std::to_string(c.Stocky) + (plastic == 1 ? " plastic" : " elastic") +
                     (accurate ? " accurate" : " quick"));
        test::LoadDesignOf(161, c.WallType, c.LockType, FillNone, c.Pile, c.Pile, {c.Air, c.Air},
                           {c.Soil, c.Soil}, 0, plastic);
        ASSERT_EQ(Run(accurate), 0);
        const TPileRec& pile = m.PileRecs[1];
        const int32_t thin = 3 - c.Stocky;
        ASSERT_EQ(m.TubeClass[1][thin], 4);
        ASSERT_LE(m.TubeClass[1][c.Stocky], 2);
        const double fy = m.SteelRecs[1].AMRaja, w = m.SystemWidthAlongWall[1];
        const double sigma = m.LocalBucklingStrength[1][1][thin];
        ASSERT_LT(sigma, fy - 1);
        const double g0 = m.PartialFactorSet.GammaM0, g1 = m.PartialFactorSet.GammaM1;
        // Bending towards the stocky face: the thin face in tension, nothing buckles.
        test::THandRings stocky;
        stocky.AddRing(pile.Diameter, pile.Wall, c.Air, c.Soil, fy, fy, fy, g0);
        const double limited =
            stocky.LimitedMomentAtZeroAxialForce(pile.Diameter, c.Stocky, -0.01) / w;
        // The curves' strain limits stand at the pile's edge, D/2 from the centre.
        const double elastic = stocky.ElasticMoment(c.Stocky, pile.Diameter / 2) / w;
        const double MRd = std::fabs(m.MomentAtZeroAxial[1][1][1][c.Stocky]);
        if (plastic == 1 && accurate) {
          EXPECT_NEAR(MRd, limited, 0.003 * limited);
        } else {
          EXPECT_GE(MRd, elastic * (1 - 3e-3));
          EXPECT_LE(MRd, stocky.PlasticMoment(c.Stocky) / w);
        }
        if (c.Stocky == 1 && plastic == 1 && accurate) {
          EXPECT_NEAR(MRd, 2832, 1);
        }
        // Bending towards the thin face: class 4, its compressed fibres at sigma / gamma_M1.
        test::THandRings slender;
        slender.AddRing(pile.Diameter, pile.Wall, c.Air, c.Soil, fy, c.Stocky == 1 ? fy : sigma,
                        c.Stocky == 1 ? sigma : fy, g1);
        const double MRdThin = std::fabs(m.MomentAtZeroAxial[1][1][1][thin]);
        // The section's 124 sectors lose their own second moments: up to 0.3 %.
        EXPECT_GE(MRdThin, slender.ElasticMoment(thin, pile.Diameter / 2) / w * (1 - 3e-3));
        EXPECT_LE(MRdThin, slender.PlasticMoment(thin) / w);
      }
}

// A zig-zag unit's moment resistance comes from the plane of zero axial force of its largest
// moment, as a searched curve's does, not from where a fixed table's row path crosses it: it
// never rises as the wall loses steel. Zig-zag wall (lock 2, angle 9), custom 860/11.0 over
// 860/20.0 S460MH, 10 x 25 mm bars (cover 65), UK annex, accurate, air 0.9 / 2.0, lower soil
// 2.4, the upper soil allowance from 9.6 to 10.1 mm: against air it gave 789.4 / 808.0 / 800.8
// / 789.4 at 9.7 to 10.0 (the steel alone governing at 9.8 and 9.9 only). The steel alone's unit
// carries at N = 0 what the largest moment of its planes with the compressed edge at the air
// face's buckling strain gives, the tensioned edge bisected by the test.
TEST_F(VivuzCalcWallDesignTest, AZigZagUnitsMomentResistanceNeverRisesAsItLosesSteel) {
  TDesignModel& m = DesignModel;
  double last = 1e300;
  for (const double soil : {9.6, 9.7, 9.8, 9.9, 10.0, 10.1}) {
    SCOPED_TRACE(soil);
    test::LoadDesignOf(167, 3, 2, FillConcreteBars, {"", 860, 11.0, "S460MH"},
                       {"", 860, 20.0, "S460MH"}, {0.9, 2.0}, {soil, 2.4});
    m.SheetAngle[1] = m.SheetAngle[2] = 9;
    m.ConcreteCover = 65;
    LayoutBars(true, 10, test::FindBarSize(25), m.ConcreteCover, 1);
    SetBarSteel(m.BarSteelObj);
    ASSERT_EQ(Run(true), 0);
    const double MRd = m.MomentAtZeroAxial[1][3][1][1];
    EXPECT_LE(MRd, last + 1e-9);
    last = MRd;
    // The steel alone's unit, its compressed edge at the air face's buckling strain.
    const TTubeClasses classes = SteelAloneClasses(1, 0);
    LoadSteelAloneFromModel(1, 0, classes);
    const double limit = -1000 * m.LocalBucklingStrength[1][1][1] / 210000;
    double best = 0;
    for (int i = 0; i <= 10; ++i) {
      const double c = limit * (1 - i / 20.0);
      double lo = c, hi = 10, N = 0, M = 0;
      for (int k = 0; k < 50; ++k) {
        const double mid = (lo + hi) / 2;
        CalcForcesAtEdgeStrains(3, 1, 1, c, mid, N, M);
        (N > 0 ? lo : hi) = mid;
      }
      CalcForcesAtEdgeStrains(3, 1, 1, c, hi, N, M);
      best = std::max(best, M);
    }
    EXPECT_GE(MRd, best * (1 - 1e-4));
  }
}

// A tube left with steel on one face only, the air face worn through by its allowance, concrete
// with 8 bars of 20 mm, carries by its steel alone where its reinforced concrete carries less.
// At N = 0 that half ring's moment is the hand fibre model's (EN 1993-1-1 6.2.1: each fibre at
// most fy / gamma_M0; the compressed edge of the half ring, its own edge, at its limit; +10 per
// mille held where the tables hold it, at the mirror of the compressed edge): bending towards air
// the compressed edge is the centre line, bending towards soil the outer fibre of the soil face. 914 x 14.2 is of class 4 without the buckling
// check, held to first yield (-fy/E, EN 1993-1-1 5.5.2) in both runs: the accurate run's searched
// table had stopped at 425.5 against the hand's 493.6 kNm/m there. 406.4 x 14.2 is of class 1 in a
// plastic design: the quick run takes the edge to twice the yield strain, the accurate run to the
// tables' -10 per mille (the fixed rows had stopped it at twice the yield strain, 13 % below).
TEST_F(VivuzCalcWallDesignTest, ATubeWithSteelOnOneFaceOnlyCarriesItsHalfRingsMomentInBothRuns) {
  TDesignModel& m = DesignModel;
  struct TCase {
    int32_t Code;
    double D, t;
    bool Slender;  // class 4: first yield; else class 1, plastic
  };
  const TCase cases[] = {{163, 914, 14.2, true}, {162, 406.4, 14.2, false}};
  for (const TCase& c : cases)
    for (const bool accurate : {false, true}) {
      SCOPED_TRACE(std::to_string(c.D) + (accurate ? " accurate" : " quick"));
      const double D = c.D, t = c.t, R = D / 2;
      test::LoadDesignOf(c.Code, 1, 1, FillConcreteBars, {"", D, t, "S355"}, {"", D, t, "S355"},
                         {t, 0}, {0, 0});
      m.BucklingMode = 0;
      LayoutBars(true, 8, test::FindBarSize(20), m.ConcreteCover, 1);
      SetBarSteel(m.BarSteelObj);
      ASSERT_EQ(Run(accurate), 0);
      const double fy = m.SteelRecs[1].AMRaja, yield = -fy / 210000;
      const double limit = c.Slender ? yield : accurate ? -0.01 : 2 * yield;
      test::THandRings half;
      half.AddRing(D, t, t, 0, fy, fy, fy, m.PartialFactorSet.GammaM0);
      // The plane through strain c at y = Compressed and b at y = Tensioned, as the ring's plane
      // over -R .. R.
      const auto plane = [&](double Compressed, double c, double Tensioned, double b) {
        const auto at = [&](double y) {
          return c + (b - c) * (y - Compressed) / (Tensioned - Compressed);
        };
        return half.Plane(2 * R, at(R), at(-R));
      };
      const auto moment = [&](double Compressed, double Tensioned) {
        double best = 0;
        for (int i = 0; i < 200; ++i) {
          const double e = limit * (1 - i / 200.0);
          if (plane(Compressed, e, Tensioned, 0.01).N > 0) continue;
          double lo = e, hi = 0.01;
          for (int k = 0; k < 60; ++k) {
            const double mid = (lo + hi) / 2;
            (plane(Compressed, e, Tensioned, mid).N > 0 ? lo : hi) = mid;
          }
          best = std::max(best, std::fabs(plane(Compressed, e, Tensioned, hi).M));
        }
        return best / m.SystemWidthAlongWall[1];
      };
      const double air = moment(0, -R), soil = moment(-R, R);
      EXPECT_NEAR(m.MomentAtZeroAxial[1][1][1][1], air, 0.005 * air);
      EXPECT_NEAR(-m.MomentAtZeroAxial[1][1][1][2], soil, 0.005 * soil);
      EXPECT_TRUE(m.SteelAloneGoverns[1].M[1]);
    }
}

}  // namespace
}  // namespace korvalinjari
