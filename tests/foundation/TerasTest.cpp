/*
 * Checks how a steel record turns strain into stress, at room temperature and when heated, and how
 * the record is stored and read back. The stress functions take the record, a strain and a
 * temperature; the reduction tables scale stiffness and strength as the steel heats. Positive
 * strain gives negative stress in these tests. Curve sampling fills a list of points over a strain
 * range, and the layout tests pin the byte sizes and positions of the stored record.
 */
#include "Teras.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvalinjari {
namespace {

TTerasRec S355() {
  TTerasRec r;
  r.TerLujTxt = "S355";
  r.Materiaali = 1;
  r.TerIndex = 2;
  r.AMRaja = 355;
  r.MLujuus = 510;
  r.KimmoKer = 210000;
  r.PaksutAMRajaArvot[1] = 345;
  r.PaksutAMRajaPaksuudet[1] = 16;
  return r;
}

TEST(Teras, YieldStrengthForThickness) {
  const TTerasRec r = S355();
  // The limit itself belongs to the thinner range: 16 still gives 355, while 16.1 has passed it
  // and gives 345. With the second argument true the thickness plays no part, so 60 gives 355.
  EXPECT_EQ(YieldStrengthForThickness(r, false, 16), 355);
  EXPECT_EQ(YieldStrengthForThickness(r, false, 16.1), 345);
  EXPECT_EQ(YieldStrengthForThickness(r, true, 60), 355);
}

TEST(Teras, StressAtRoomTemperature) {
  const TTerasRec r = S355();
  EXPECT_DOUBLE_EQ(TerasRecStressAtTemp(0, r, false, 0.01, 20), -355);
  EXPECT_NEAR(TerasRecStressAtTemp(0, r, false, 0.001, 20), -210, 1e-9);
  EXPECT_NEAR(TerasRecStressAtTemp(0, r, false, -0.001, 20), 210, 1e-9);
  EXPECT_EQ(TerasRecStressAtTemp(0, r, false, 1.5, 20), 0);
  // The first argument picks the strength that caps the curve: 0 the yield 355, 1 the tensile
  // strength 510. The value 2 gives zero stress.
  EXPECT_DOUBLE_EQ(TerasRecStressAtTemp(1, r, false, -0.05, 20), 510);
  EXPECT_EQ(TerasRecStressAtTemp(2, r, false, 0.01, 20), 0);
  // An elastic ratio of 1.0004 is 1.000 to three decimals: still the elastic branch.
  const double eps = 1.0004 * 355 / 210000;
  EXPECT_NEAR(TerasRecStressAtTemp(0, r, false, eps, 20), -355 * 1.0004, 1e-9);
  // The line ends exactly where the ratio no longer rounds to 1 at three decimals.
  double ratio = 1.0005;
  for (int i = 0; i < 1000; ++i)
    ratio = std::nextafter(ratio, 0.0);
  // The walk starts 1000 representable doubles below 1.0005 and checks 2000 in a row, so the
  // switch-over lies inside it and a shortcut that differs from the rounding by a single double
  // shows up.
  for (int i = 0; i < 2000; ++i, ratio = std::nextafter(ratio, 2.0))
    EXPECT_EQ(OnElasticLine(ratio), RoundToDecimals(3, ratio) <= 1) << i;
  TTerasRec noModulus = r;
  noModulus.KimmoKer = 0;
  EXPECT_EQ(TerasRecStressAtTemp(0, noModulus, false, 0.01, 20), 0);
  TTerasRec badType = r;
  badType.TerIndex = 3;
  EXPECT_THROW(TerasRecStressAtTemp(0, badType, false, 0.01, 20), ERangeError);

  // The 99 is a marker: at zero strain the modulus comes back unreduced and the stress argument
  // stays unwritten. At 0.01 the secant is 355 / 0.01 = 35500 and the stress is stored.
  double stress = 99;
  EXPECT_EQ(TerasRecSecantModulus(r, false, stress, 0, 20), 210000);
  EXPECT_EQ(stress, 99);
  EXPECT_NEAR(TerasRecSecantModulus(r, false, stress, 0.01, 20), 35500, 1e-6);
  EXPECT_DOUBLE_EQ(stress, -355);
}

TEST(Teras, ReductionTablesOfTheStandards) {
  // Start-up tables: 1 the cold-worked bars of EN 1992-1-2, 2 the carbon steel of EN 1993-1-2.
  EXPECT_EQ(SteelTempRedTables[2][2][3], 0.807);
  EXPECT_EQ(SteelTempRedTables[2][2][10], 0.0375);
  EXPECT_EQ(SteelTempRedTables[1][1][3], 0.87);
  EXPECT_NEAR(TempReductionAt(SteelTempRedTables[2], 3, 550), (0.78 + 0.47) / 2, 1e-12);
  EXPECT_EQ(TempReductionAt(SteelTempRedTables[2], 1, 0), 1.0);
  EXPECT_EQ(TempReductionAt(SteelTempRedTables[2], 1, 1500), 0.0);

  TTerTempRedArray t;
  // Code 41 leaves this cell as it was, which the marker 42 shows. For code 161 the status decides
  // the factor: 0.90 with status 2, 0.87 with status 1.
  t[1][1] = 42;
  BuildTempRedTable(MakeNormi(41, 41, 0), 1, t);
  EXPECT_EQ(t[1][1], 42);
  EXPECT_EQ(t[2][5], 0);
  BuildTempRedTable(MakeNormi(161, 161, 2), 1, t);  // hot-rolled bars under EN status
  EXPECT_EQ(t[1][3], 0.90);
  EXPECT_EQ(t[2][3], 0.81);
  BuildTempRedTable(MakeNormi(161, 161, 1), 1, t);
  EXPECT_EQ(t[1][3], 0.87);
}

TEST(Teras, EllipticBranchAtElevatedTemperature) {
  const TTerasRec r = S355();
  // 500 °C by EN 1993-1-2: kE 0.6, kp 0.36, ky 0.78. Hand calculation of the elliptic part.
  const double Ea = 0.6 * 210000, fp = 0.36 * 355, fy = 0.78 * 355, epsP = fp / Ea;
  const double c = (fy - fp) * (fy - fp) / ((0.02 - epsP) * Ea - 2 * (fy - fp));
  const double a = std::sqrt((0.02 - epsP + c / Ea) * (0.02 - epsP));
  const double b = std::sqrt((0.02 - epsP) * Ea * c + c * c);
  // The 0.01 under the root is 0.02 less the tested strain, the distance left to the plateau. It
  // equals the strain only because 0.01 is the midpoint; a strain of 0.015 would need 0.005 there.
  const double at01 = fp - c + b / a * std::sqrt(a * a - 0.01 * 0.01);
  EXPECT_NEAR(TerasRecStressAtTemp(0, r, true, -0.01, 500), at01, 1e-9);
  EXPECT_NEAR(at01, 253.0, 0.2);
  EXPECT_NEAR(TerasRecStressAtTemp(0, r, true, 0.025, 500), -fy, 1e-9);
  EXPECT_NEAR(TerasRecStressAtTemp(0, r, true, 0.02 - 1e-12, 500), -fy, 1e-3);
  EXPECT_NEAR(TerasRecStressAtTemp(0, r, true, epsP * 0.5, 500), -fp * 0.5, 1e-9);

  // A grade with its own table uses it.
  TTerTempRedArray own = SteelTempRedTables[2];
  for (int c2 = 1; c2 <= TempRedColumns; ++c2)
    own[3][c2] = 0.5;
  TTerasMaterClass steel(1, r, own);
  EXPECT_NEAR(TerasMaterStressAtTemp(0, steel, true, 0.03, 500), -0.5 * 355, 1e-9);
  // With 0 as its first argument the object ignores the table it is given: the stress follows the
  // standard factor 0.78, not 0.5, and asking for its own factors throws.
  TTerasMaterClass global(0, r, own);
  EXPECT_NEAR(TerasMaterStressAtTemp(0, global, true, 0.03, 500), -fy, 1e-9);
  EXPECT_THROW(global.TempRedKer(), ERangeError);
}

TEST(Teras, CurveSampling) {
  const TTerasRec r = S355();
  std::vector<Double2Point> pts(21);
  double lo = 7, hi = 7;
  const int32_t last = TerasRecStressStrainCurve(0, 21, r, 20, -10, 10, lo, hi, pts);
  EXPECT_EQ(last, 20);
  EXPECT_EQ(pts[0].Xk, -10);
  EXPECT_EQ(pts[20].Xk, 10);
  EXPECT_DOUBLE_EQ(pts[0].Yk, 355);
  EXPECT_DOUBLE_EQ(pts[20].Yk, -355);
  EXPECT_EQ(pts[10].Yk, 0);
  EXPECT_LE(lo, 0);
  EXPECT_GE(hi, 0);
  EXPECT_DOUBLE_EQ(lo, -355);
  EXPECT_DOUBLE_EQ(hi, 355);
  lo = hi = 7;
  EXPECT_EQ(TerasRecStressStrainCurve(3, 21, r, 20, -10, 10, lo, hi, pts), 0);
  EXPECT_EQ(lo, 7);
  // The step is the range divided by one less than the number of points: 20 / 20 = 1 for 21
  // points. A single point would divide by zero.
  EXPECT_THROW(TerasRecStressStrainCurve(0, 1, r, 20, -10, 10, lo, hi, pts), EZeroDivide);
  TTerasMaterClass steel(0, r, {});
  EXPECT_EQ(TerasMaterStressStrainCurve(21, steel, 20, -10, 10, lo, hi, pts), 20);
}

TEST(Teras, RecordLayouts) {
  TTerasRec r = S355();
  r.FileId = 45123.25;
  r.NormiFlags[2] = 2;
  r.Agt[1] = 7;
  r.RmRe = 1.2;
  r.PaksutAMRajaPaksuudet[2] = 40;
  r.Dummy1 = 3;
  TBinWriter w;
  EXPECT_EQ(WriteTerasRec(w, r), 129);
  ASSERT_EQ(w.Size(), 129u);
  // Offsets of the stored layout.
  TBinReader at37(std::string_view(w.Data()).substr(37));
  EXPECT_EQ(at37.ReadU16(), 1);
  EXPECT_EQ(at37.ReadU16(), 2);
  EXPECT_EQ(at37.ReadF64(), 355);
  TBinReader at121(std::string_view(w.Data()).substr(121));
  EXPECT_EQ(at121.ReadF64(), 3);

  TBinReader rd(w.Data());
  TTerasRec back;
  EXPECT_EQ(ReadTerasRec(rd, back), 129);
  EXPECT_EQ(back, r);

  // Revision 1.01 (old id 2): 61 bytes without file id and code flags.
  TBinWriter old;
  // The short string takes 21 bytes, a length byte and 20 characters, so the record adds up to 21
  // + 2 + 4 + 2 + 3 × 8 + 8 = 61.
  old.WriteShortString("A400", 20);
  old.WriteU16(1);
  old.WriteZeros(4);
  old.WriteU16(1);
  old.WriteF64(400);
  old.WriteF64(500);
  old.WriteF64(200000);
  old.WriteZeros(8);
  ASSERT_EQ(old.Size(), 61u);
  TBinReader ro(old.Data());
  TTerasRec o;
  EXPECT_EQ(ReadOldTerasRec(2, ro, o), 61);
  EXPECT_EQ(o.FileId, 2.0);
  EXPECT_EQ(o.AMRaja, 400);
  EXPECT_EQ(o.KimmoKer, 200000);
  EXPECT_EQ(o.Agt[1], 6.5);
  EXPECT_EQ(o.Agt[2], 5.0);
  EXPECT_EQ(o.RmRe, 1.1);
  EXPECT_EQ(o.PaksutAMRajaArvot[1], 265);
  EXPECT_EQ(o.PaksutAMRajaPaksuudet[1], 16);
  EXPECT_EQ(o.PaksutAMRajaPaksuudet[2], 40);
  TBinReader none(old.Data());
  EXPECT_EQ(ReadOldTerasRec(7, none, o), 0);
  EXPECT_EQ(none.Position(), 0u);
}

TEST(Teras, ValueConstructor) {
  auto s = TTerasMaterClass::CreateParam("A500HW-pitkä-nimi-yli-20", 1, 1, 0, 0, 500, 550, 210000,
                                         6.5, 5.0, 1.1, 480, 16, 0);
  const TTerasRec r = s->Lujuus();
  // The name is cut to 20 characters, not bytes: the ä counts as one although it takes two bytes
  // in UTF-8.
  EXPECT_EQ(r.TerLujTxt, "A500HW-pitkä-nimi-yl");
  EXPECT_GT(r.FileId, 40000);
  EXPECT_EQ(s->GetFileId(), r.FileId);
  EXPECT_EQ(r.PaksutAMRajaArvot[2], 480);
  EXPECT_EQ(r.PaksutAMRajaPaksuudet[2], 16);
  s->SetFileId(-1);
  EXPECT_EQ(s->Lujuus().FileId, -1);
}

}  // namespace
}  // namespace korvalinjari
