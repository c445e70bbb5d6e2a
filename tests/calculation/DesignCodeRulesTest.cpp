#include "DesignCodeRules.h"

#include <gtest/gtest.h>

#include <limits>

#include "Exceptions.h"
#include "KaytMuut.h"
#include "VivuzCalcReference.h"
#include "VivuzMuut.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

using test::S355;

class DesignCodeRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    UseCode(161);
    DesignModel.BucklingMode = 1;
  }
  void TearDown() override { ClearDesignModel(); }
  static void UseCode(int32_t code, int32_t status = NormiStatusEN) {
    SetNormi(code, code, status, DesignModel.DesignCode);
  }
  static TPileRec Tube(double D, double t) {
    TPileRec p;
    p.Diameter = D;
    p.Wall = t;
    return p;
  }
};

TEST_F(DesignCodeRulesTest, ActionTagsSelectTheSelectableCodes) {
  struct {
    int32_t tag;
    int32_t code;
  } cases[] = {{164, 161}, {166, 166}, {162, 162}, {171, 171}, {0, 161}, {160, 161}};
  for (const auto& c : cases) {
    TNormi code;
    CodeFromActionTag(c.tag, code);
    EXPECT_EQ(code, MakeNormi(c.code, c.code, 2)) << c.tag;
  }
}

TEST_F(DesignCodeRulesTest, PartialFactorsByCode) {
  struct {
    int32_t code;
    int32_t option;
    double m0, m1, fifth, c, s;
  } cases[] = {
      {161, 0, 1.0, 1.1, 1.5, 1.5, 1.15},  {162, 0, 1.0, 1.0, 1.5, 1.5, 1.15},
      {162, 1, 1.0, 1.0, 1.55, 1.5, 1.15}, {162, 2, 1.0, 1.0, 9, 1.5, 1.15},
      {163, 0, 1.05, 1.1, 1.5, 1.5, 1.15}, {163, 1, 1.05, 1.1, 1.55, 1.5, 1.15},
      {167, 0, 1.0, 1.1, 1.5, 1.5, 1.15},  {170, 3, 1.0, 1.1, 1.5, 1.5, 1.15},
      {171, 0, 1.0, 1.1, 1.5, 1.4, 1.15},  {166, 0, 9, 9, 9, 9, 9},
  };
  for (const auto& c : cases) {
    UseCode(c.code);
    double m0 = 9, m1 = 9, fifth = 9, gc = 9, gs = 9;  // 9: what the caller had
    GetPartialFactors(c.option, m0, m1, fifth, gc, gs);
    EXPECT_EQ(m0, c.m0) << c.code;
    EXPECT_EQ(m1, c.m1) << c.code;
    EXPECT_EQ(fifth, c.fifth) << c.code << " option " << c.option;
    EXPECT_EQ(gc, c.c) << c.code;
    EXPECT_EQ(gs, c.s) << c.code;
  }
}

TEST_F(DesignCodeRulesTest, ExtraFactorsAndOptions) {
  double f1 = 7, f2 = 7;
  UseCode(162);
  GetExtraCodeFactors(0, 4, f1, f2);
  EXPECT_EQ(f1, 1.0);
  EXPECT_EQ(f2, 7);  // Sweden leaves the second factor
  f1 = 7;
  GetExtraCodeFactors(0, 5, f1, f2);
  EXPECT_EQ(f1, 7);
  UseCode(163);
  GetExtraCodeFactors(0, 4, f1, f2);
  EXPECT_EQ(f1, 1.0);
  EXPECT_EQ(f2, 1.0);

  EXPECT_EQ(GetCodeOptionCount(), 1);
  std::string caption = "x";
  GetCodeOptionCaption(1, caption);
  EXPECT_EQ(caption, "");
  UseCode(161);
  EXPECT_EQ(GetCodeOptionTag(2), 2);
  EXPECT_EQ(GetCodeOptionTag(3), 1);
  EXPECT_EQ(GetCodeOptionTag(1), 0);
  UseCode(162);
  EXPECT_EQ(GetCodeOptionTag(2), 0);
}

TEST_F(DesignCodeRulesTest, ReferenceTextsAndLockTypes) {
  InitLanguageTexts();
  std::string text = "x";
  GetCodeReferenceText(MakeNormi(161, 161, 2), text);
  EXPECT_EQ(text, "PO-2011 SFS-EN 1994-1-1:2005");
  GetCodeReferenceText(MakeNormi(162, 162, 2), text);
  EXPECT_EQ(text, "Ruotsin NA:t");
  GetCodeReferenceText(MakeNormi(163, 163, 2), text);
  EXPECT_EQ(text, "Norjan NA:t");
  GetCodeReferenceText(MakeNormi(166, 166, 2), text);
  EXPECT_EQ(text, "");

  EXPECT_EQ(GetLockTypeCount(1, -5), 2);
  EXPECT_EQ(GetLockTypeCount(2, -5), 1);
  EXPECT_EQ(GetLockTypeCount(3, -5), 2);
  EXPECT_EQ(GetLockTypeCount(4, -5), -5);
  EXPECT_EQ(GetLockTypeTag(1, 1, -5), 1);
  EXPECT_EQ(GetLockTypeTag(3, 2, -5), 2);
  EXPECT_EQ(GetLockTypeTag(3, 3, -5), -5);
  EXPECT_EQ(GetLockTypeTag(2, 7, -5), 3);  // any index of the drilled-pile wall
  EXPECT_EQ(GetLockTypeTag(0, 1, -5), -5);
  GetLockTypeCaption(1, 2, text);
  EXPECT_EQ(text, "E22 (ZavezErod)");
  GetLockTypeCaption(2, 9, text);
  EXPECT_EQ(text, "RM/RF (VY-paaluseinä)");
  GetLockTypeCaption(3, 3, text);
  EXPECT_EQ(text, "RM/RF (VY-paaluseinä)");  // left as it was
  FreeLanguageTexts();
}

TEST_F(DesignCodeRulesTest, TubeSectionClasses) {
  struct {
    double D, t, c;
    int32_t code;
    int32_t cls;
  } cases[] = {
      {610, 14.2, 0, 161, 2},  // r = 42.96 > 33.1 and ≤ 46.3
      {610, 14.2, 2, 161, 3},  // r = 606 / 12.2 = 49.7
      {610, 5, 0, 161, 4},     // r = 122
      {610, 20, 0, 161, 1},    // r = 30.5
      // r = 33.9: above 50·235/355 = 33.1 at the nominal yield, below 50·235/345 = 34.1 at the
      // yield of a wall above 16 mm, which the Swedish annex takes.
      {610, 18, 0, 161, 2},
      {610, 18, 0, 162, 1},
      // Worn through: never a ratio, always class 4.
      {610, 10, 10, 161, 4},
      {610, 10, 12.5, 161, 4},
      {610, 0, 0, 161, 4},
  };
  for (const auto& c : cases) {
    UseCode(c.code);
    // The yield of the pile as delivered, by the code's rule for its nominal wall.
    const double fy = YieldStrengthForThickness(S355(), IsNominalYieldCode(), c.t);
    EXPECT_EQ(TubeSectionClass(Tube(c.D, c.t), fy, c.c), c.cls)
        << c.D << " x " << c.t << " c " << c.c << " code " << c.code;
  }
  EXPECT_EQ(TubeSectionClass(Tube(610, 20), 0, 0), 4);
}

// The class limits of a tube, r = (D - 2c) / (t - c) against 50, 70 and 90 ε² with ε² = 235 / fy:
// a tube exactly at a limit is of the lower class, a hair beyond it of the next.
TEST_F(DesignCodeRulesTest, TubeSectionClassLimitsStandAt50And70And90EpsilonSquared) {
  // fy 235 gives ε² = 1: the limits are the plain ratios, met exactly by whole millimetres.
  TTerasRec s235 = S355();
  s235.AMRaja = 235;
  s235.PaksutAMRajaArvot[1] = s235.PaksutAMRajaArvot[2] = 225;
  struct {
    double D, t, c;
    int32_t cls;
  } exact[] = {
      {500, 10, 0, 1}, {700, 10, 0, 2}, {900, 10, 0, 3},  // r 50, 70, 90
      {504, 12, 2, 1}, {704, 12, 2, 2}, {904, 12, 2, 3},  // (D - 4) / 10: the same, corroded
      {501, 10, 0, 2}, {701, 10, 0, 3}, {901, 10, 0, 4},  // a millimetre beyond each
  };
  UseCode(161);
  for (const auto& e : exact)
    EXPECT_EQ(TubeSectionClass(Tube(e.D, e.t), s235.AMRaja, e.c), e.cls)
        << e.D << " x " << e.t << " c " << e.c;

  // A hair either side of each limit, for several steels, both yield rules (the nominal yield
  // of codes 161, 163, 170 and 171; the wall's own yield of the others, 345 for S355 above
  // 16 mm) and with and without an allowance.
  TTerasRec s460 = S355();
  s460.AMRaja = 460;
  s460.PaksutAMRajaArvot[1] = s460.PaksutAMRajaArvot[2] = 440;
  struct {
    const char* name;
    TTerasRec steel;
    int32_t code;
    double t;
    double fy;  // the yield strength the code takes for the wall
  } steels[] = {
      {"S235 nominal", s235, 161, 20, 235}, {"S235 thick wall", s235, 162, 20, 225},
      {"S355 nominal", S355(), 163, 20, 355}, {"S355 thin wall", S355(), 162, 12, 355},
      {"S355 thick wall", S355(), 167, 20, 345}, {"S460 nominal", s460, 171, 25, 460},
      {"S460 thick wall", s460, 162, 25, 440},
  };
  const double limits[] = {50, 70, 90};
  const double hair = 1e-9;
  for (const auto& s : steels) {
    UseCode(s.code);
    for (const double c : {0.0, 1.5}) {
      for (int32_t k = 0; k < 3; ++k) {
        const double rLimit = limits[k] * 235 / s.fy;
        for (const double side : {-1.0, 1.0}) {
          const double r = rLimit * (1 + side * hair);
          const double D = r * (s.t - c) + 2 * c;
          const int32_t expected = side < 0 ? k + 1 : k + 2;
          EXPECT_EQ(TubeSectionClass(Tube(D, s.t), s.fy, c), expected)
              << s.name << ", c " << c << ", r " << (side < 0 ? "below " : "above ") << limits[k]
              << " ε²";
        }
      }
    }
  }
}

TEST_F(DesignCodeRulesTest, ShellBucklingStressByHandCalculation) {
  struct {
    int32_t bc, qc;
    double L, D, t, E, fy, expected;
  } cases[] = {
      // long cylinder, Cx at its floor 0.6, plastic-elastic range of χ
      {3, 2, 10000, 610, 5, 210000, 355, 327.8223742373425},
      // long, Cx = 0.824, elastic range (λx ≥ λp)
      {3, 3, 10000, 1220, 2, 210000, 460, 84.52210083217597},
      // medium length, Cx = 1
      {2, 2, 500, 610, 10, 210000, 355, 354.5492521507096},
      // short, Cx = 1.36 − 1.83/ω + 2.07/ω²
      {1, 2, 50, 610, 10, 210000, 355, 354.9972301170853},
      // boundary case 1 (Cxb 6), quality class 1 (Q 40)
      {1, 1, 20000, 1000, 8, 200000, 420, 401.40022267148623},
      // other boundary case and class values read as 1 and 2
      {7, 9, 20000, 1000, 8, 200000, 420, 381.0427575992416},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ShellBucklingStress(c.bc, c.qc, c.L, c.D, c.t, c.E, c.fy), c.expected, 1e-9)
        << c.D << " x " << c.t;
  EXPECT_EQ(ShellBucklingStress(3, 2, 10000, 610, 0, 210000, 355), 0);
  EXPECT_EQ(ShellBucklingStress(3, 2, 10000, 610, -1, 210000, 355), 0);
  EXPECT_EQ(ShellBucklingStress(3, 2, 10000, 610, 5, 0, 355), 0);
}

TEST_F(DesignCodeRulesTest, LocalBucklingStrength) {
  const TTerasRec steel = S355();
  // Class 4 below and at the diameter limit: Q 40 below 350 mm, 25 from 350 mm up.
  EXPECT_NEAR(TubeLocalBucklingStrength(Tube(349.9, 3), steel, 355, 0), 344.33192700827277, 1e-9);
  EXPECT_NEAR(TubeLocalBucklingStrength(Tube(350, 3), steel, 355, 0), 330.850750319839, 1e-9);
  EXPECT_NEAR(TubeLocalBucklingStrength(Tube(612, 6), steel, 355, 1),
              ShellBucklingStress(3, 2, 10000, 610, 5, 210000, 355), 1e-12);
  // Classes 1 to 3, a code outside the Eurocodes, or buckling not checked: the yield strength.
  EXPECT_EQ(TubeLocalBucklingStrength(Tube(610, 14.2), steel, 355, 0), 355);
  DesignModel.BucklingMode = 0;
  EXPECT_EQ(TubeLocalBucklingStrength(Tube(350, 3), steel, 355, 0), 355);
  DesignModel.BucklingMode = 1;
  UseCode(150);
  EXPECT_EQ(TubeLocalBucklingStrength(Tube(350, 3), steel, 355, 0), 355);
  UseCode(161);
  // A wall worn through carries nothing.
  EXPECT_EQ(TubeLocalBucklingStrength(Tube(610, 3), steel, 355, 3), 0);
}

TEST_F(DesignCodeRulesTest, BundlesAndBarSpacing) {
  const TNormi en161 = MakeNormi(161, 161, NormiStatusEN);
  const TNormi env161 = MakeNormi(161, 161, NormiStatusENV);
  const TNormi en163 = MakeNormi(163, 163, NormiStatusEN);
  EXPECT_EQ(BundleEquivalentDiameter(en161, 4, 32), 55);
  EXPECT_EQ(BundleEquivalentDiameter(env161, 4, 32), 64);
  EXPECT_DOUBLE_EQ(BundleEquivalentDiameter(en161, 2, 20), std::sqrt(2.0) * 20);
  EXPECT_THROW(BundleEquivalentDiameter(en161, -1, 20), ERangeError);

  EXPECT_EQ(MinBarCentreDistance(en161, 1, 20, 16), 40);                   // max(20, 19, 20) + 20
  EXPECT_EQ(MinBarCentreDistance(en163, 1, 20, 16), 50);                   // max(30, 21, 20) + 20
  EXPECT_EQ(MinBarCentreDistance(MakeNormi(170, 170, 2), 1, 20, 16), 41);  // max(20, 21, 20)
  EXPECT_EQ(MinBarCentreDistance(env161, 1, 20, 16), 45);                  // max(20, 19.2, 25) + 20
  EXPECT_EQ(MinBarCentreDistance(env161, 1, 30, 0), 60);
}

TEST_F(DesignCodeRulesTest, SteelContributionRatio) {
  for (double d : {0.2, 0.5, 0.9})
    EXPECT_EQ(CheckSteelContributionRatio(d), 0) << d;
  for (double d : {0.19, 0.91, -0.5, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(CheckSteelContributionRatio(d), -1) << d;
  EXPECT_EQ(CompositeRatio(300, 1000), 0.3);
  EXPECT_THROW(CompositeRatio(300, 0), EZeroDivide);
}

}  // namespace
}  // namespace korvalinjari
