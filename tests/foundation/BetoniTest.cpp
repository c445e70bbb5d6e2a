/*
 * Checks the strength values derived from a concrete record and the stress-strain curve computed
 * from them, under EN and prestandard (ENV) rules and several national annexes. The tests build a
 * TBetoniRec, turn it into a TBetoniLujuusRec through Values, and pass that to the stress and
 * curve functions. Compressive strain is negative and gives positive stress; tension is the
 * reverse. Expected numbers are mostly hand-calculable, with tolerances of about half the last
 * digit written.
 */
#include "Betoni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvalinjari {
namespace {

// Builds a record known by its cylinder strength. The cube strength is computed last because
// GetKuuLuj reads the fields set before it; 35 gives (35 + 2) x 1.172 = 43.364.
TBetoniRec Cylinder(double f, uint16_t flags = 0) {
  TBetoniRec r;
  r.BetLujTxt = "C";
  r.BetIndex = BetoniCylinderEntered;
  r.Flags = flags;
  r.BetLieLuj = f;
  r.BetKuuLuj = GetKuuLuj(r);
  return r;
}

// Derives the values at an age of 28 days; the test of 7 days calls SetBetoniLujuusRec itself.
TBetoniLujuusRec Values(const TNormi& n, const TBetoniRec& r, double gamma = 1.5) {
  TBetoniLujuusRec v;
  SetBetoniLujuusRec(n, r, 1, gamma, 28, 1, v);
  return v;
}

// The third argument selects the generation of the code: 2 for EN, 1 for the prestandard ENV.
const TNormi EnFin = MakeNormi(161, 161, 2);

// Both strengths are set by hand as the grade names them. Converting 35 would give a cube strength
// of 43.364, not 45.
TBetoniRec C35() {
  TBetoniRec r;
  r.BetLujTxt = "C35/45";
  r.BetIndex = BetoniCubeEntered;
  r.BetKuuLuj = 45;
  r.BetLieLuj = 35;
  return r;
}

// The values follow from Fck 35: Fcm = 35 + 8 = 43, Fctm = 0.30 x 35^(2/3) = 3.21, Fctk = 0.7 x
// 3.21 = 2.247, and the design values divide by 1.5. Units differ between the strains: KutC1 is a
// plain ratio (0.0022463), while KutCu1, KutC2 and KutCu2 are in per mille.
TEST(Betoni, DesignValuesOfC35) {
  const TBetoniLujuusRec v = Values(EnFin, C35());
  EXPECT_EQ(v.BetLujTxt, "C35/45");
  EXPECT_EQ(v.RakenneTyyppi, 1);
  EXPECT_EQ(v.Fck, 35);
  EXPECT_EQ(v.Fcm, 43);
  EXPECT_NEAR(v.Fctm, 3.2100, 5e-5);
  EXPECT_NEAR(v.Fctk, 2.2470, 5e-5);
  EXPECT_NEAR(v.Fcd, 23.333, 5e-4);
  EXPECT_NEAR(v.Fctd, 1.4980, 5e-5);
  EXPECT_EQ(v.n, 2.0);
  EXPECT_NEAR(v.KutC1, 0.0022463, 5e-8);
  EXPECT_EQ(v.KutCu1, 3.5);
  EXPECT_EQ(v.KutC2, 2.0);
  EXPECT_EQ(v.KutCu2, 3.5);
  EXPECT_EQ(std::round(v.Ec), 34077);
  EXPECT_EQ(v.Ec, v.Ecm);
  EXPECT_EQ(v.AlfCcKer0, 1.0);
  EXPECT_EQ(v.AlfCtKer, 1.0);
  EXPECT_EQ(v.BetVarmKer, 1.5);

  // A partial factor of 0 counts as 1.
  EXPECT_EQ(Values(EnFin, C35(), 0).Fcd, 35);
  // Code 163 (Norway) reduces the design tensile strength.
  const TBetoniLujuusRec nor = Values(MakeNormi(163, 163, 2), C35());
  EXPECT_EQ(nor.AlfCtKer, 0.85);
  EXPECT_NEAR(nor.Fctd, 0.85 * nor.Fctk / 1.5, 1e-12);
}

// The fill of a composite section takes alpha_cc 1.0, reinforced concrete 0.85 on its
// compressive strength (EN 1992-1-1 3.1.6(1)) under every annex the program offers; the
// reinforced concrete's values of C35/45 give fcd = 0.85 x 35 / 1.5 and keep everything else.
TEST(Betoni, ReinforcedConcreteTakesAlphaCc085UnderEveryAnnex) {
  for (const int32_t code : {161, 162, 163, 167, 170, 171}) {
    SCOPED_TRACE(code);
    const TNormi n = MakeNormi(code, code, 2);
    const TBetoniLujuusRec fill = Values(n, C35());
    EXPECT_EQ(GetAlfCcKer(0, n, fill), 1.0);
    const TBetoniLujuusRec reinforced = ReinforcedConcreteValues(n, fill);
    EXPECT_EQ(reinforced.RakenneTyyppi, ConcreteStructureReinforced);
    EXPECT_EQ(GetAlfCcKer(0, n, reinforced), 0.85);
    // The reduction belongs to selector 0 alone; selector 1 still gives 1.0 for reinforced
    // concrete.
    EXPECT_EQ(GetAlfCcKer(1, n, reinforced), 1.0);
    EXPECT_EQ(reinforced.AlfCcKer0, 0.85);
    EXPECT_NEAR(reinforced.Fcd, 0.85 * 35 / 1.5, 1e-12);
    EXPECT_EQ(reinforced.Fck, fill.Fck);
    EXPECT_EQ(reinforced.Ecm, fill.Ecm);
    EXPECT_EQ(reinforced.KutC2, fill.KutC2);
  }
}

TEST(Betoni, PlainCurveOfC35) {
  const TBetoniLujuusRec v = Values(EnFin, C35());
  // The last argument is the strain at which the curve ends: -0.0035 still carries 23.132, but
  // -0.021 lies beyond -0.02 and gives 0. Strains as small as 0.5e-7 also count as zero.
  auto stress = [&](double e, bool tension) {
    return GetBetoniJannitys(EnFin, 1, v, e, 20, tension, false, -0.02);
  };
  EXPECT_NEAR(stress(-0.001, false), 26.633, 5e-4);
  EXPECT_NEAR(stress(-v.KutC1, false), 35.0, 1e-9);
  EXPECT_NEAR(stress(-0.0035, false), 23.132, 5e-4);
  EXPECT_NEAR(stress(0.0001, true), -1.5553, 5e-5);
  EXPECT_EQ(stress(0.0001, false), 0);
  EXPECT_EQ(stress(-0.5e-7, false), 0);
  EXPECT_EQ(stress(-0.021, false), 0);
  // The tensile branch peaks at Fctk where r = 0.1 and steps down just beyond.
  EXPECT_NEAR(stress(0.1 * v.KutC1, true), -v.Fctk, 1e-9);
  EXPECT_GT(stress(0.1 * v.KutC1 * 1.0001, true), -v.Fctk * 0.9);
}

TEST(Betoni, HighStrengthAndBoundary) {
  // Above 50 the limits fall with strength: n = 1.4 + 23.4 x 0.3^4 = 1.5895 for 60. At 50 the same
  // formula gives 1.9990, so that grade does not get the constant 2.0 of C35.
  const TBetoniLujuusRec c60 = Values(EnFin, Cylinder(60));
  EXPECT_NEAR(c60.Fctm, 4.3547, 5e-5);
  EXPECT_NEAR(c60.n, 1.5895, 5e-5);
  EXPECT_NEAR(c60.KutCu1, 3.0187, 5e-5);
  EXPECT_NEAR(c60.KutC2, 2.2880, 5e-5);
  EXPECT_NEAR(c60.KutCu2, 2.8835, 5e-5);
  // 50 MPa itself: the power formula of Fctm, and the formulas of the other values.
  const TBetoniLujuusRec c50 = Values(EnFin, Cylinder(50));
  EXPECT_NEAR(c50.Fctm, 0.30 * std::pow(50.0, 2.0 / 3.0), 1e-12);
  EXPECT_NEAR(c50.n, 1.9990, 5e-5);
  EXPECT_NEAR(c50.KutCu1, 3.4912, 5e-5);
  EXPECT_NEAR(c50.KutC2, 2.0, 1e-12);
  EXPECT_NEAR(c50.KutCu2, 3.4960, 5e-5);
}

TEST(Betoni, FibreConcrete) {
  TBetoniRec r = Cylinder(40, BetoniFibreFlag);
  r.BetVetLuj = 3.0;
  const TBetoniLujuusRec v = Values(EnFin, r);
  EXPECT_EQ(v.Fctk, 3.0);
  // KutC1 and KutC2 hold the same strain here, once as a ratio and once in per mille.
  EXPECT_EQ(v.KutC1, 0.00316);
  EXPECT_NEAR(v.KutC2, 3.16, 1e-12);
  // An end strain of -1 is out of reach, so the zero beyond 4 x 0.00316 = 0.01264 comes from the
  // fibre curve's own limit.
  auto stress = [&](double e) { return GetBetoniJannitys(EnFin, 1, v, e, 20, false, false, -1); };
  const double e0t = v.Fctk / v.Ecm;
  EXPECT_LT(stress(0.5 * e0t), 0);  // tension taken even when the caller says not
  EXPECT_EQ(stress(1.01 * e0t), 0);
  EXPECT_NEAR(stress(-0.00316), 40, 1e-9);
  EXPECT_GT(stress(-3.9 * 0.00316), 0);
  EXPECT_EQ(stress(-4.01 * 0.00316), 0);
}

TEST(Betoni, DesignCurveOf430Points) {
  const TBetoniLujuusRec v = Values(EnFin, C35());
  std::vector<Double2Point> pts(430);
  double lo = 5, hi = 5;
  // Points run from 2.0 to -8.5 per mille in 429 equal steps, and the result is the last index,
  // not the count. `lo` and `hi` start at 5 to show that the call sets them.
  const int32_t last = SetJannitysVenymaKayra(EnFin, 1, 430, v, 20, 2.0, -8.5, lo, hi, pts, -0.02);
  EXPECT_EQ(last, 429);
  EXPECT_EQ(pts[0].Xk, 2.0);
  EXPECT_NEAR(pts[1].Xk - pts[0].Xk, -10.5 / 429, 1e-15);
  EXPECT_NEAR(pts[429].Xk, -8.5, 1e-12);
  EXPECT_LE(lo, 0);
  EXPECT_GE(hi, 0);
  // The peak is Fck 35, not Fcd 23.333. It lies at -2.2463 per mille, between two points, hence
  // the wide tolerance.
  EXPECT_NEAR(hi, 35, 0.01);
  EXPECT_EQ(pts[429].Yk,
            GetBetoniJannitys(EnFin, 1, v, pts[429].Xk / 1000, 20, true, false, -0.02));
}

TEST(Betoni, CubeAndCylinderAndEnv) {
  EXPECT_NEAR(GetKuuLuj(Cylinder(35)), 43.364, 5e-4);
  TBetoniRec cube;
  cube.BetIndex = BetoniCubeEntered;
  cube.BetKuuLuj = 45;
  // The inverse of the conversion above: 45 / 1.172 - 2 = 36.3959.
  EXPECT_NEAR(GetLieLuj(cube), 36.3959, 5e-5);

  TBetoniRec k20;
  k20.BetIndex = BetoniCubeEntered;
  k20.BetKuuLuj = 20;
  k20.BetLieLuj = GetLieLuj(k20);
  const TNormi envFin = MakeNormi(161, 161, 1);
  const TBetoniLujuusRec v = Values(envFin, k20);
  EXPECT_NEAR(GetBetaCc(envFin, v, 28), 0.94140, 5e-6);
  EXPECT_NEAR(v.Ec, 9500 * std::cbrt(GetBetaCc(envFin, v, 28) * v.Fck + 8), 1e-9);
  EXPECT_EQ(v.n, 0);
  // Other prestandard annexes give no characteristic values.
  const TBetoniLujuusRec swe = Values(MakeNormi(162, 162, 1), k20);
  EXPECT_EQ(swe.Fck, 0);
  EXPECT_EQ(swe.Fcd, 0);
  EXPECT_EQ(GetBetoniJannitys(MakeNormi(162, 162, 1), 1, swe, -0.001, 20, true, false, -1), 0);
  EXPECT_EQ(GetBetoniJannitys(MakeNormi(162, 162, 1), 1, swe, 0.0001, 20, true, false, -1), 0);

  TBetoniRec a = C35(), b = C35();
  b.BetLujTxt = " c35/45 ";
  b.FileId = 45000;
  b.NormiFlags[2] = 2;
  // Case, surrounding blanks, FileId and NormiFlags do not make records differ, but Dummy2 does.
  EXPECT_TRUE(SameBetoniRec(a, b));
  b.Dummy2 = 1;
  EXPECT_FALSE(SameBetoniRec(a, b));

  SetBetoniKertoimet(MakeNormi(161, 161, 2));
  // This is the 8 added to Fck to get Fcm.
  EXPECT_EQ(FcmIncrement, 8.0);
}

TEST(Betoni, PrestandardHighGradeAndStrengthDevelopment) {
  // ENV, Finnish annex, cube strength 70 (cylinder 70 / 1.172 - 2): the strain limits of a cube
  // strength above 60 and the C60 development curve; hand calculation.
  const TNormi envFin = MakeNormi(161, 161, 1);
  TBetoniRec k70;
  k70.BetIndex = BetoniCubeEntered;
  k70.BetKuuLuj = 70;
  k70.BetLieLuj = GetLieLuj(k70);
  const TBetoniLujuusRec v = Values(envFin, k70);
  EXPECT_NEAR(v.Fck, 57.726962, 5e-6);
  EXPECT_NEAR(v.Fctm, 4.480987, 5e-6);  // 0.30 f^(2/3) above 50 as well
  EXPECT_NEAR(v.Fctk, 3.136691, 5e-6);
  EXPECT_NEAR(v.KutC1, 0.00261701, 5e-12);
  EXPECT_NEAR(v.KutCu1, 3.3, 1e-12);
  EXPECT_NEAR(v.KutC2, 2.2, 1e-12);
  EXPECT_NEAR(v.KutCu2, 3.3, 1e-12);
  EXPECT_NEAR(GetBetaCc(envFin, v, 28), 0.9880917, 5e-8);
  EXPECT_NEAR(v.Ec, 38204.637, 5e-3);

  // Cube strength 25 lies halfway between the C20 and C30 curves.
  TBetoniRec k25;
  k25.BetIndex = BetoniCubeEntered;
  k25.BetKuuLuj = 25;
  k25.BetLieLuj = GetLieLuj(k25);
  const TBetoniLujuusRec v25 = Values(envFin, k25);
  EXPECT_NEAR(GetBetaCc(envFin, v25, 28), 0.9536863, 5e-8);
  EXPECT_NEAR(GetBetaCc(envFin, v25, 7), 0.6274805, 5e-8);
  EXPECT_NEAR(v25.Ec, 28300.074, 5e-3);

  // EN at 7 days: beta = 2.718^(0.25 (1 - 2)); Ec stays the 28-day modulus.
  TBetoniLujuusRec early;
  SetBetoniLujuusRec(EnFin, C35(), 1, 1.5, 7, 1, early);
  // At 7 days sqrt(28 / 7) = 2, so beta is about 0.7788, and Ecm is the 28-day modulus times
  // beta^0.3, about 0.9277.
  EXPECT_NEAR(early.Ecm, 31615.096, 5e-3);
  EXPECT_NEAR(early.Ec, 34077.146, 5e-3);
}

}  // namespace
}  // namespace korvalinjari
