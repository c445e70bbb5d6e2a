#include "VivuzKapJayk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "Betoni.h"
#include "DesignCodeRules.h"
#include "Exceptions.h"
#include "MathPack.h"
#include "NormCons.h"
#include "ResultLists.h"
#include "Teras.h"
#include "VivuzCalc.h"
#include "VivuzCalcReference.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

constexpr double kW = 2.0;  // system width along the wall, m: per metre = 500 × the engine's MN

using test::S355;
using test::Tube;

TTerasRec A500HW() {
  TTerasRec s = S355();
  s.TerLujTxt = "A500HW";
  s.AMRaja = 500;
  s.MLujuus = 550;
  s.KimmoKer = 200000;
  return s;
}

TBetoniRec Concrete(double cube, double cylinder, uint16_t flags = 0, double tension = 0) {
  TBetoniRec c;
  c.BetLujTxt = "C";
  c.BetIndex = BetoniCylinderEntered;
  c.BetKuuLuj = cube;
  c.BetLieLuj = cylinder;
  c.Flags = flags;
  c.BetVetLuj = tension;
  return c;
}

// Ring area of a tube, mm².
double RingArea(double D, double t) {
  return Pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
}

class VivuzKapJaykTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    CreateBarList();
    CreateCurveLists();
    KapJaykInstance.SetProgressHook(nullptr);
    Design(610, 14.2, FillNone);
  }
  void TearDown() override {
    KapJaykInstance.SetProgressHook(nullptr);
    DesignModel.AccurateRun = false;
    ClearDesignModel();
    CreateBarList();
    CreateCurveLists();
  }

  // A design of one pile size on both levels, S355, C35/45, the partial factors of code 161,
  // no corrosion; the tube classes and buckling strengths as the wall driver computes them.
  void Design(double D, double t, int32_t fill, int32_t wallType = WallTypeZavezErod) {
    TDesignModel& m = DesignModel;
    test::SetReferenceSectionCode(m);
    m.WallType = wallType;
    m.LockType = 1;
    m.FillType = fill;
    for (int l = 1; l <= 2; ++l) {
      m.PileRecs[l] = Tube(D, t);
      m.WorkPileRecs[1][l] = Tube(D, t);
      m.SteelRecs[l] = S355();
    }
    m.PileRecs[3] = Tube(D, t);
    m.WorkPileRecs[2][1] = Tube(D, t);
    m.SteelRecs[3] = m.SteelRecs[6] = S355();
    m.SystemWidth[1] = m.SystemWidthAlongWall[1] = kW;
    m.SystemWidth[2] = m.SystemWidthAlongWall[2] = kW;
    m.SheetAngle[1] = m.SheetAngle[2] = 20;
    SetBetoniLujuusRec(m.DesignCode, Concrete(45, 35), 1, 1.5, 28, 1, m.FillConcreteValues);
    m.CreepFactor = 1.5;
    m.DeadFactor = 0.5;
    Classify();
  }
  // Tube classes and local-buckling strengths of level 1 for the current allowances.
  void Classify() {
    TDesignModel& m = DesignModel;
    for (int l = 1; l <= 2; ++l) {
      const double c[3] = {0, m.CorrosionAllowances.Air[l], m.CorrosionAllowances.Soil[l]};
      for (int f = 1; f <= 2; ++f) {
        const double fy = PileYieldStrength(1, l);
        m.TubeClass[l][f] = TubeSectionClass(m.WorkPileRecs[1][l], fy, c[f]);
        m.LocalBucklingStrength[1][l][f] =
            TubeLocalBucklingStrength(m.WorkPileRecs[1][l], m.SteelRecs[l], fy, c[f]);
        m.LocalBucklingStrength[2][l][f] = m.LocalBucklingStrength[1][l][f];
      }
    }
  }
  static TTubeClasses Classes() { return DesignModel.TubeClass[1]; }
  static TTubeClasses Classes(int32_t a, int32_t b) {
    TTubeClasses c;
    c[1] = a;
    c[2] = b;
    return c;
  }
  static void Load(int32_t calc = 1) { LoadKapJaykFromModel(calc, 1, Classes()); }
  // The shared engine loaded with the design: design values of mode 1, level 1, no added
  // concrete force.
  static TKapJayk& LoadedEngine() {
    Load();
    TKapJayk& k = KapJaykInstance;
    k.SetSafetyMode(1);
    k.SetKapJaykMode(1);
    k.SetLevel(1);
    k.SetAddConcreteForce(0);
    return k;
  }
  static double MomentAtZero(int32_t pile, int32_t face, int32_t calc = 1) {
    double mx = 0, my = 0;
    EXPECT_GE(InterpolateCapacityCurve(calc, pile, 1, face, 0.0, mx, my), 0) << face;
    return mx;
  }
  // A section object of its own for the element laws, on the current design.
  static std::unique_ptr<TKapJayk> Section(int kapJaykMode, int safetyMode) {
    auto k = std::make_unique<TKapJayk>();
    k->SetBetoni(DesignModel.FillConcreteValues);
    k->SetCalcId(1);
    k->SetLevel(1);
    k->SetKapJaykMode(kapJaykMode);
    k->SetSafetyMode(safetyMode);
    k->SetEpsSyk(2, 355.0 / 210000);
    k->SetEpsSyk(3, 355.0 / 210000);
    return k;
  }
};

// ---- Element laws ---------------------------------------------------------------------------

TEST_F(VivuzKapJaykTest, PartialFactorsOnlyInDesignMode) {
  TKapJayk k;
  struct {
    int mode, safety;
    double expected;
  } cases[] = {{1, 1, 1.1}, {0, 1, 1.0}, {2, 1, 1.0}, {1, 0, 1.0}};
  for (const auto& c : cases) {
    k.SetKapJaykMode(c.mode);
    k.SetSafetyMode(c.safety);
    EXPECT_DOUBLE_EQ(k.GetVarmKer(3), c.expected) << c.mode << " " << c.safety;
  }
  k.SetKapJaykMode(1);
  k.SetSafetyMode(1);
  EXPECT_EQ(k.GetVarmKer(4), 1.0);
  EXPECT_THROW(k.SetVarmKer(4, 2.0), ERangeError);
  EXPECT_THROW(k.GetCorrosionOut(3, 1), ERangeError);
  EXPECT_THROW(k.GetEpsSyk(1), ERangeError);
}

TEST_F(VivuzKapJaykTest, ConcreteLawOfC3545) {
  auto k = Section(1, 1);
  k->SetVarmKer(0, 1.5);
  k->SetVirumaLuku(1.5);
  k->SetKuorPitOs(0.5);
  const TBetoniLujuusRec& v = DesignModel.FillConcreteValues;
  const double alfa =
      GetAlfCcKer(0, DesignModel.DesignCode, v) * GetAlfCcKer(1, DesignModel.DesignCode, v);
  double s = 0, e = 0;
  // Below the peak strain the design strength 35 / 1.5 caps the curve's 26.633.
  k->GetConcreteValues(-0.001, s, e);
  EXPECT_NEAR(s, 23.3333 * alfa, 1e-4);
  EXPECT_NEAR(e, 26.633 / 0.001 / 1.75, 1.0);  // the unfactored secant, reduced for creep
  // Beyond it the curve itself, divided by γc.
  k->GetConcreteValues(-0.0035, s, e);
  EXPECT_NEAR(s, 23.132 / 1.5 * alfa, 1e-3);
  // Characteristic values.
  k->SetSafetyMode(0);
  k->GetConcreteValues(-0.001, s, e);
  EXPECT_NEAR(s, 26.633 * alfa, 1e-3);
  // No strain: no stress, and the secant's limit at no strain, without a step from the strains
  // near it: the curve's initial slope fck k / KutC1 = fck / K x 1.428 Ec (k = 1.428 Ec KutC1 /
  // K, K the cube strength 45), reduced for creep.
  k->GetConcreteValues(0, s, e);
  EXPECT_EQ(s, 0);
  EXPECT_NEAR(e, 35.0 / 45 * 1.428 * 34077 / 1.75, 5);
  double near = 0;
  k->GetConcreteValues(-1e-6, s, near);
  EXPECT_NEAR(e, near, 1e-3 * e);
  // A fill that carries no force keeps its modulus; unit mode gives 1 and 1.
  k->SetAddConcreteForce(0);
  k->GetConcreteValues(-0.001, s, e);
  EXPECT_EQ(s, 0);
  EXPECT_NEAR(e, 26.633 / 0.001 / 1.75, 1.0);
  k->SetKapJaykMode(0);
  k->SetJaykMode(0);
  k->GetConcreteValues(-0.001, s, e);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(e, 1);
}

// The engine's element hook gives the concrete law of the section's current state, also right
// after a change of the partial factors or the modes.
TEST_F(VivuzKapJaykTest, ElementHookFollowsTheCurrentLaws) {
  auto k = Section(1, 1);
  k->SetVarmKer(0, 1.5);
  const TBetoniLujuusRec& v = DesignModel.FillConcreteValues;
  const double alfa =
      GetAlfCcKer(0, DesignModel.DesignCode, v) * GetAlfCcKer(1, DesignModel.DesignCode, v);
  double s = 0, e = 0;
  k->HaeElementtiSuureet(0, 1, 1, -0.001, s, e);
  EXPECT_NEAR(s, 23.3333 * alfa, 1e-4);
  k->SetSafetyMode(0);
  k->HaeElementtiSuureet(0, 1, 1, -0.001, s, e);
  EXPECT_NEAR(s, 26.633 * alfa, 1e-3);
  k->SetKapJaykMode(0);
  k->HaeElementtiSuureet(0, 1, 1, -0.001, s, e);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(e, 1);
}

// The section's concrete law takes the grade's constants once; its curve is the concrete
// unit's to the last bit, for plain, high-strength and fibre concretes.
TEST_F(VivuzKapJaykTest, ConcreteCurveIsTheConcreteUnits) {
  const TBetoniRec grades[] = {Concrete(45, 35), Concrete(75, 60),
                               Concrete(45, 35, BetoniFibreFlag, 3.0)};
  for (const TBetoniRec& grade : grades) {
    TBetoniLujuusRec v;
    SetBetoniLujuusRec(DesignModel.DesignCode, grade, 1, 1.5, 28, 1, v);
    auto k = Section(0, 0);
    k->SetJaykMode(1);
    k->SetBetoni(v);
    for (int i = 0; i <= 3000; ++i) {
      const double eps = -0.025 + i * 1e-5;
      double s = 0, e = 0;
      k->GetConcreteValues(eps, s, e);
      EXPECT_EQ(s, GetBetoniJannitys(DesignModel.DesignCode, 1, v, eps, 20, false, false, -0.02))
          << grade.BetLieLuj << " " << eps;
    }
  }
}

// A run that sums no stiffness takes the concrete's stress without the curve where it is sure
// (no stress out of compression, the capped design strength below the peak): to the last bit
// the stress of the whole law, for plain, high-strength and fibre concretes, for partial
// factors from those that leave no sure cap to large ones, and for characteristic values.
TEST_F(VivuzKapJaykTest, StressWithoutModulusIsTheLawsStress) {
  const TBetoniRec grades[] = {Concrete(15, 12), Concrete(45, 35), Concrete(105, 90),
                               Concrete(45, 35, BetoniFibreFlag, 3.0)};
  for (const TBetoniRec& grade : grades) {
    TBetoniLujuusRec v;
    SetBetoniLujuusRec(DesignModel.DesignCode, grade, 1, 1.5, 28, 1, v);
    for (const double gammaC : {1.0, 1.005, 1.01, 1.2, 1.5, 2.5}) {
      for (const int safety : {1, 0}) {
        auto k = Section(1, safety);
        k->SetBetoni(v);
        k->SetVarmKer(0, gammaC);
        k->SetAddConcreteForce(1);
        const auto check = [&](double eps) {
          double s = 0, e = 0;
          k->GetConcreteValues(eps, s, e);
          const double fast = k->GetConcreteStress(eps);
          EXPECT_EQ(std::bit_cast<uint64_t>(fast), std::bit_cast<uint64_t>(s))
              << grade.BetLieLuj << " " << gammaC << " " << safety << " " << eps;
        };
        // Every strain of the law, and finely where the curve reaches its cap.
        for (int i = 0; i <= 3500; ++i)
          check(-0.025 + i * 1e-5);
        for (int i = 0; i <= 20000; ++i)
          check(-v.KutC1 * i / 20000);
        for (const double eps : {0.0, -0.0, 1e-7, -1e-7, -0.02, -0.0200001, v.KutC1, -v.KutC1})
          check(eps);
      }
    }
  }
}

TEST_F(VivuzKapJaykTest, TubeLawCapsAndFactors) {
  auto k = Section(1, 1);
  k->SetVarmKer(2, 1.1);
  k->SetVarmKer(3, 1.2);
  const double ey = 355.0 / 210000;
  double s = 0, e = 0;
  // At the yield strain the stress is capped at fy / γM0; just beyond it s / γM0 (the elastic
  // line reaches 1.0004 εy before the steel law turns flat).
  k->GetTubeValues(2, 1, -ey, s, e);
  EXPECT_DOUBLE_EQ(s, 355 / 1.1);
  k->GetTubeValues(2, 1, -ey * 1.0004, s, e);
  EXPECT_DOUBLE_EQ(s, 355 * 1.0004 / 1.1);
  EXPECT_DOUBLE_EQ(e, 210000);  // unfactored secant
  k->GetTubeValues(2, 2, 0.01, s, e);
  EXPECT_DOUBLE_EQ(s, -355 / 1.1);
  EXPECT_DOUBLE_EQ(e, 35500);
  k->GetTubeValues(2, 1, 0, s, e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 210000);

  // Local buckling governs: compressed elements follow the strength of their face and γM1,
  // tensioned ones keep fy; every strain is divided by γM1.
  k->SetBucklingTension(1, 300);
  k->SetBucklingTension(2, 320);
  k->SetBuckles(1);
  EXPECT_DOUBLE_EQ(k->GetTubeSafetyFactor(-0.01), 1.2);
  k->GetTubeValues(2, 1, -0.01, s, e);
  EXPECT_DOUBLE_EQ(s, 300 / 1.2);
  k->GetTubeValues(2, 2, -0.01, s, e);
  EXPECT_DOUBLE_EQ(s, 320 / 1.2);
  k->GetTubeValues(2, 1, 0.01, s, e);
  EXPECT_DOUBLE_EQ(s, -355 / 1.2);
  k->GetTubeValues(2, 1, -0.0005, s, e);
  EXPECT_DOUBLE_EQ(s, 105 / 1.2);
  // The inner tube keeps the cap and γM0.
  k->GetTubeValues(3, 1, -ey, s, e);
  EXPECT_DOUBLE_EQ(s, 355 / 1.1);
  k->GetTubeValues(2, 1, -ey, s, e);
  EXPECT_DOUBLE_EQ(s, 300 / 1.2);
  // Without buckling noted every element keeps fy and γM0.
  k->SetNoteBuckling(0);
  k->GetTubeValues(2, 1, -0.01, s, e);
  EXPECT_DOUBLE_EQ(s, 355 / 1.1);

  // Under a code with the thickness rule a 20 mm wall yields at 345.
  SetNormi(162, 162, NormiStatusEN, DesignModel.DesignCode);
  DesignModel.PileRecs[1] = Tube(610, 20);
  k->SetBuckles(0);
  k->GetTubeValues(2, 1, -0.01, s, e);
  EXPECT_DOUBLE_EQ(s, 345 / 1.1);
  EXPECT_THROW(k->GetTubeValues(4, 1, -0.01, s, e), ERangeError);
}

// The section evaluates the steel law with its constants taken once: the results are those
// of the steel unit's law on a copy of the record, strain by strain, around the yield strain
// and on the plateau.
TEST_F(VivuzKapJaykTest, SteelLawsAreTheSteelUnits) {
  auto k = Section(1, 0);
  auto bar = TTerasMaterClass::CreateParam(A500HW());
  const TTerasRec tube = S355();
  std::vector<double> strains;
  for (const double ey : {355.0 / 210000, 500.0 / 200000}) {
    // Every strain within a few thousand steps of the end of the elastic line (the ratio to
    // the yield strain rounds to 1.000 up to 1.0005), and a sweep past the yield strain.
    double x = ey * 1.0005;
    for (int i = 0; i < 2000; ++i)
      x = std::nextafter(x, 0.0);
    for (int i = 0; i < 4000; ++i, x = std::nextafter(x, 1.0))
      strains.push_back(x);
    for (int i = 0; i <= 1000; ++i)
      strains.push_back(ey * (1 + i * 1e-6));
  }
  for (int i = -300; i <= 300; ++i)
    strains.push_back(i * 1e-4);
  strains.push_back(1.5);
  for (const double e0 : std::vector<double>(strains))
    strains.push_back(-e0);
  for (const double eps : strains) {
    double s = 0, e = 0, scratch = 0;
    k->GetTubeValues(2, 1, eps, s, e);
    const double st = TerasRecStressAtTemp(0, tube, false, eps, 20);
    const double et = TerasRecSecantModulus(tube, false, scratch, eps, 20);
    const double ey = 355.0 / 210000;
    EXPECT_EQ(s, std::fabs(eps) > ey ? st : SignOf(st) * std::min(std::fabs(st), 355.0)) << eps;
    EXPECT_EQ(e, et) << eps;
    k->GetBarValues(bar.get(), eps, s, e);
    const double sb = TerasMaterStressAtTemp(0, *bar, false, eps, 20);
    EXPECT_EQ(s, std::fabs(eps) > 0.0025 ? sb : SignOf(sb) * std::min(std::fabs(sb), 500.0)) << eps;
    EXPECT_EQ(e, TerasMaterSecantModulus(*bar, false, scratch, eps, 20)) << eps;
  }
  // A bar without a grade carries nothing.
  double s = 1, e = 1;
  k->GetBarValues(nullptr, -0.01, s, e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 0);
}

// ---- Geometry and integration ---------------------------------------------------------------

TEST_F(VivuzKapJaykTest, TubeSectorsTileTheRing) {
  TKapJayk k;
  k.SetPile(Tube(610, 14.2));
  k.SetLevel(1);
  k.SetSectionType(2);
  k.SetMatSecLkm(2);
  EXPECT_NEAR(RingArea(610, 14.2), 26579.0, 0.05);
  for (const int n : {21, 31}) {
    k.SetMatElemLkm(2, n);
    k.S_Voima(-0.001, -0.001, -0.001, -0.001);
    EXPECT_NEAR(k.AsPile() * 1e6, RingArea(610, 14.2), 1e-9 * RingArea(610, 14.2)) << n;
    EXPECT_DOUBLE_EQ(k.NuK(), k.AsPile());  // unit stress
    EXPECT_NEAR(k.MuXk(), 0, 1e-15);
  }
}

TEST_F(VivuzKapJaykTest, RingFacesFollowTheWallAngle) {
  TKapJayk k;
  const int n = 21;
  const double dTheta = Pi / (2 * n);
  k.SetWallAngle(0);
  for (int e = 1; e <= 4 * n; ++e)
    EXPECT_EQ(k.RingFace((e - 0.5) * dTheta), e <= 42 ? 1 : 2) << e;
  k.SetWallAngle(30);
  k.SetPileId(2);
  for (int e = 1; e <= 4 * n; ++e) {
    const double deg = (e - 0.5) * 90.0 / n;
    EXPECT_EQ(k.RingFace((e - 0.5) * dTheta), deg > 30 && deg < 150 ? 1 : 2) << e;
  }
  // Pile 1's air arc runs from −30° through 0 to 210°.
  k.SetPileId(1);
  EXPECT_EQ(k.RingFace(DegToRad(340)), 1);
  EXPECT_EQ(k.RingFace(DegToRad(320)), 2);
  EXPECT_EQ(k.RingFace(DegToRad(200)), 1);
  EXPECT_EQ(k.RingFace(DegToRad(220)), 2);
}

// Each face's corrosion takes back the outer radius of its half of the ring; a face worn
// through carries no steel, never a negative area.
TEST_F(VivuzKapJaykTest, CorrosionPerFace) {
  TKapJayk k;
  k.SetPile(Tube(610, 14.2));
  k.SetLevel(1);
  k.SetSectionType(2);
  k.SetMatSecLkm(2);
  k.SetMatElemLkm(2, 21);
  const double r = 305 - 14.2;
  struct {
    double air, soil, area;
  } cases[] = {{3, 0, Pi / 2 * ((302 * 302 - r * r) + (305 * 305 - r * r))},
               {0, 1, Pi / 2 * ((305 * 305 - r * r) + (304 * 304 - r * r))},
               {14.2, 0, Pi / 2 * (305 * 305 - r * r)},
               {20, 30, 0}};
  for (const auto& c : cases) {
    k.SetCorrosionOut(1, 1, c.air);
    k.SetCorrosionOut(1, 2, c.soil);
    k.S_Voima(-0.001, -0.001, -0.001, -0.001);
    EXPECT_NEAR(k.AsPile() * 1e6, c.area, 1e-6) << c.air << " " << c.soil;
    EXPECT_TRUE(std::isfinite(k.MuXk()));
    // The centroid moves away from the thinner face.
    if (c.air > c.soil && c.area > 0) {
      EXPECT_LT(k.MuXk(), 0);
    }
    if (c.soil > c.air && c.area > 0) {
      EXPECT_GT(k.MuXk(), 0);
    }
  }
}

// A plain fill carries nothing: its tube is integrated as an empty one's.
TEST_F(VivuzKapJaykTest, ElementCountsPerFill) {
  struct {
    int32_t fill, calc;
    double tubeId;
    int sections, concrete, bars, tube, inner;
  } cases[] = {{0, 1, -1, 2, 0, 0, 31, -1},  {1, 1, -1, 2, 21, 0, 31, -1},
               {2, 1, -1, 2, 21, 0, 21, -1}, {3, 1, -1, 2, 21, 1, 21, -1},
               {4, 1, 5, 3, 21, 0, 21, 21},  {4, 1, -1, 3, 21, 0, 21, 0},
               {3, 2, -1, 2, 21, 0, 21, -1}, {4, 2, 5, 2, 21, 0, 21, -1}};
  for (const auto& c : cases) {
    DesignModel.FillType = c.fill;
    DesignModel.TubeRec = Tube(400, 10);
    DesignModel.TubeRec.FileId = c.tubeId;
    Load(c.calc);
    const TKapJayk& k = KapJaykInstance;
    EXPECT_EQ(k.MatSecLkm(), c.sections) << c.fill << " " << c.calc;
    EXPECT_EQ(k.GetMatElemLkm(0), c.concrete) << c.fill;
    EXPECT_EQ(k.GetMatElemLkm(1), c.bars) << c.fill;
    EXPECT_EQ(k.GetMatElemLkm(2), c.tube) << c.fill;
    if (c.inner >= 0) {
      EXPECT_EQ(k.GetMatElemLkm(3), c.inner) << c.fill;
    }
  }
}

// Under a uniform strain beyond yield every tube element carries fy / γM0.
TEST_F(VivuzKapJaykTest, UniformYieldForceIsAreaTimesDesignStrength) {
  DesignModel.PartialFactorSet.GammaM0 = 1.1;
  TKapJayk& k = LoadedEngine();
  k.S_Voima(-0.01, -0.01, -0.01, -0.01);
  const double A = RingArea(610, 14.2) / 1e6;
  EXPECT_NEAR(k.NuK(), A * 355 / 1.1, 1e-12);
  EXPECT_NEAR(k.FuTubes(), k.NuK(), 1e-12);
}

// ---- Single-state runs ----------------------------------------------------------------------

TEST_F(VivuzKapJaykTest, SteelSectionValuesOfAnUncorrodedTube) {
  Load();
  double offset = 1, area = 0, inertia = 0, modulus = 0;
  EXPECT_EQ(CalcSteelSectionValues(1, 1, 1, Classes(), offset, area, inertia, modulus), 0);
  EXPECT_NEAR(offset, 0, 1e-9);
  EXPECT_NEAR(area, RingArea(610, 14.2) / 100, 1e-9);
  // The sectors' own second moments are left out: a little below the closed formula.
  const double I = Pi / 64 * (std::pow(610, 4) - std::pow(581.6, 4)) / 1e4;
  EXPECT_NEAR(inertia, I, 2e-3 * I);
  EXPECT_LE(inertia, I);
  EXPECT_DOUBLE_EQ(modulus, inertia / (610.0 / 20));
}

TEST_F(VivuzKapJaykTest, SteelSectionValuesWithOneFaceCorroded) {
  DesignModel.CorrosionAllowances.Air[1] = 2;
  Load();
  double offset = 0, area = 0, inertia = 0, modulus = 0;
  CalcSteelSectionValues(1, 1, 1, Classes(), offset, area, inertia, modulus);
  EXPECT_LT(offset, -0.5);  // away from the corroded air face at the top
  EXPECT_NEAR(area, Pi / 2 * ((303 * 303 - 290.8 * 290.8) + (305 * 305 - 290.8 * 290.8)) / 100,
              1e-9);
  // About its own centroid, to the farther fibre: the worn top face, 303 mm above the pile's
  // centre and so 303 mm - offset above the centroid.
  EXPECT_DOUBLE_EQ(modulus, inertia / (0.1 * (303 - offset)));
}

TEST_F(VivuzKapJaykTest, FilledSectionStiffnessAtTheUniformStrain) {
  Design(610, 14.2, FillConcrete);
  Load();
  double ecc = 1, EA = 0, EI = 0;
  EXPECT_EQ(CalcFilledSectionStiffness(1, 1, 1, Classes(), ecc, EA, EI), 0);
  // A class-2 tube without a limit takes the yield strain: the steel is elastic there, the
  // concrete takes its secant, reduced for creep (1 + 1.5 × 0.5).
  const double e = -355.0 / 210000;
  const double sc = GetBetoniJannitys(DesignModel.DesignCode, 1, DesignModel.FillConcreteValues, e,
                                      20, false, false, -0.02);
  const double As = RingArea(610, 14.2) / 1e6;
  const double Ac = Pi / 4 * 0.5816 * 0.5816;
  EXPECT_NEAR(ecc, 0, 1e-9);
  EXPECT_NEAR(EA, 210000 * As + sc / -e / 1.75 * Ac, 1e-9 * EA);
  EXPECT_GT(EI, 0);
}

// The compression resistance of a filled section with bars by hand: at the end of the
// parabola (−2 ‰) the concrete carries fcd, the tube fy / γM0 and the bars their elastic stress,
// each bar taking out the concrete it displaces.
TEST_F(VivuzKapJaykTest, CompositeResistanceByHand) {
  Design(610, 14.2, FillConcreteBars);
  auto steel = TTerasMaterClass::CreateParam(A500HW());
  const double barArea = Pi / 4 * 25 * 25;
  for (int i = 0; i < 8; ++i) {
    const double a = i * Pi / 4 + Pi / 8;
    AddBar(1, Double2Point{220 * std::cos(a), 220 * std::sin(a)}, steel.get(), 25, barArea);
  }
  AddBar(1, Double2Point{0, 0}, steel.get(), 25, 0);  // a bar without area changes nothing
  Load();
  CalcCompositeResistance(1, 1, Classes());
  const double As = RingArea(610, 14.2) / 1e6;
  const double Ab = 8 * barArea / 1e6;
  const double Ac = Pi / 4 * 0.5816 * 0.5816 - Ab;
  const double fcd = 35 / 1.5;
  // The uniform strain is the yield strain of the tube (above −2 ‰); the bars stay elastic.
  const double e = 355.0 / 210000;
  const double sc = GetBetoniJannitys(DesignModel.DesignCode, 1, DesignModel.FillConcreteValues, -e,
                                      20, false, false, -0.02);
  const double concrete = std::min(sc, fcd);
  const double bars = 200000 * e;
  const TDesignModel& m = DesignModel;
  EXPECT_NEAR(m.CompositeConcreteForce[1], 1000 * Ac * concrete, 1e-6);
  EXPECT_NEAR(m.CompositeTubeForce, 1000 * As * 355, 1e-6);
  EXPECT_NEAR(m.CompositeBarForce, 1000 * Ab * bars, 1e-6);
  EXPECT_NEAR(m.CompositeSteelForce, m.CompositeTubeForce + m.CompositeBarForce, 1e-9);
  EXPECT_NEAR(m.CompositeAxialForce, 1000 * (Ac * concrete + As * 355 + Ab * bars), 1e-6);
  EXPECT_NEAR(KapJaykInstance.AsTanko(), Ab, 1e-15);
  EXPECT_THROW(CalcCompositeResistance(2, 1, Classes()), ERangeError);
}

// The bar sums describe the last integration only: a section without bars (a concrete fill, or
// the fill with an inner tube) reports no bar force, even after a run with bars.
TEST_F(VivuzKapJaykTest, BarForceOfTheLastIntegrationOnly) {
  Design(610, 14.2, FillConcreteBars);
  auto steel = TTerasMaterClass::CreateParam(A500HW());
  AddBar(1, Double2Point{250, 0}, steel.get(), 25, 490.9);
  Load();
  CalcCompositeResistance(1, 1, Classes());
  ASSERT_GT(DesignModel.CompositeBarForce, 0);
  for (const int32_t fill : {FillConcrete, FillConcreteBarsTube}) {
    DesignModel.FillType = fill;
    Load();
    CalcCompositeResistance(1, 1, Classes());
    EXPECT_EQ(DesignModel.CompositeBarForce, 0) << fill;
    EXPECT_EQ(DesignModel.CompositeSteelForce, DesignModel.CompositeTubeForce) << fill;
    EXPECT_EQ(KapJaykInstance.AsTanko(), 0) << fill;
    EXPECT_EQ(KapJaykInstance.FuBars(), 0) << fill;
  }
}

// The inner tube adds its own steel at its own yield strength and γM0 to the pile tube's force,
// and its steel takes its ring out of the concrete circle, as a bar does. Without a product
// chosen it carries nothing and the concrete is whole.
TEST_F(VivuzKapJaykTest, InnerTubeAddsItsSteelToTheTubeForce) {
  Design(610, 14.2, FillConcreteBarsTube);
  TDesignModel& m = DesignModel;
  m.PartialFactorSet.GammaM0 = 1.1;
  m.SteelRecs[6].AMRaja = 235;
  m.TubeRec = Tube(400, 10);
  m.TubeRec.FileId = 5;
  const double As = RingArea(610, 14.2) / 1e6;
  const double Ai = m.TubeRec.Area / 1e6;
  const double Ac = Pi / 4 * 0.5816 * 0.5816;
  // At the tube's yield strain (above −2 ‰) the inner tube is on its plateau.
  const double e = 355.0 / 210000;
  const double concrete = std::min(
      GetBetoniJannitys(m.DesignCode, 1, m.FillConcreteValues, -e, 20, false, false, -0.02),
      35 / 1.5);
  Load();
  EXPECT_DOUBLE_EQ(KapJaykInstance.GetEpsSyk(3), 235.0 / 210000);
  CalcCompositeResistance(1, 1, Classes());
  EXPECT_NEAR(KapJaykInstance.AsTube(), Ai, 1e-15);
  EXPECT_NEAR(m.CompositeTubeForce, 1000 * (As * 355 / 1.1 + Ai * 235 / 1.1), 1e-6);
  EXPECT_NEAR(m.CompositeConcreteForce[1], 1000 * (Ac - Ai) * concrete, 1e-6);
  EXPECT_EQ(m.CompositeBarForce, 0);
  m.TubeRec.FileId = -1;
  Load();
  CalcCompositeResistance(1, 1, Classes());
  EXPECT_EQ(KapJaykInstance.AsTube(), 0);
  EXPECT_NEAR(m.CompositeTubeForce, 1000 * As * 355 / 1.1, 1e-6);
  EXPECT_NEAR(m.CompositeConcreteForce[1], 1000 * Ac * concrete, 1e-6);
}

// ---- Capacity curves ------------------------------------------------------------------------

// The fully plastic moment of the empty tube, fy·(D³ − d³)/6, bounds its capacity curve at
// N = 0 from above: the quick table stops at twice the yield strain, the accurate one comes
// within a few per cent.
TEST_F(VivuzKapJaykTest, CapacityCurveOfAnEmptyTubeApproachesThePlasticMoment) {
  ASSERT_EQ(Classes()[1], 2);
  const double Mpl = 355 * (std::pow(610, 3) - std::pow(581.6, 3)) / 6 / 1e6 / kW;  // kNm/m
  const double Npl = 1000 * RingArea(610, 14.2) / 1e6 * 355 / kW;
  for (const bool accurate : {false, true}) {
    DesignModel.AccurateRun = accurate;
    Load();
    CalcCapacityCurves(1, 1, 1, 1, Classes());
    const double m1 = MomentAtZero(1, 1);
    const double m2 = MomentAtZero(1, 2);
    EXPECT_LE(m1, Mpl * (1 + 1e-12)) << accurate;
    EXPECT_GE(m1, (accurate ? 0.98 : 0.9) * Mpl) << accurate;
    EXPECT_NEAR(m2, -m1, 1e-6 * Mpl) << accurate;  // the uncorroded tube is symmetric
    EXPECT_NEAR(DesignModel.CurveMaxAxialForce[1][1][1][1], Npl, 1e-9 * Npl);
    EXPECT_NEAR(CapacityCurveLists[1][1][1][1].front().N, Npl, 1e-9 * Npl);
    EXPECT_EQ(CapacityCurveLists[1][1][1][1].front().PointMode, 1);
    EXPECT_FALSE(DesignModel.ResultsCurrent);  // the driver's to set
  }
}

// The accurate table's searches at a given axial force find the largest moment there, as a
// scan of the tension edge with the compression edge at its limit confirms.
TEST_F(VivuzKapJaykTest, AccurateTableRowsCarryTheLargestMomentOfTheirAxialForce) {
  DesignModel.CorrosionAllowances.Soil[1] = 2;
  Classify();
  DesignModel.AccurateRun = true;
  TKapJayk& k = LoadedEngine();
  k.SetForceAngle(HalfPi);
  const int32_t r = BuildAccurateStrainTable(-355.0 / 210000, -0.01, HalfPi, kW);
  ASSERT_GE(r, 3);
  EXPECT_EQ(k.AxialForceScale(4.0), 1000);
  EXPECT_EQ(k.TBaseKapasiteetti::AxialForceScale(4.0), 1e6);
  const TMuodMuuPisteet row = k.GetMuodMuu(1);
  k.LaskePiste(false, HalfPi, row.FPur, row.FVet);
  const double N = k.NuK(), M = k.MuXk();
  // The same axial force with the compressed edge at −10 ‰.
  double lo = -0.01, hi = 0.02;
  for (int i = 0; i < 80; ++i) {
    const double mid = (lo + hi) / 2;
    k.LaskePiste(false, HalfPi, -0.01, mid);
    (k.NuK() > N ? lo : hi) = mid;
  }
  k.LaskePiste(false, HalfPi, -0.01, lo);
  EXPECT_NEAR(k.NuK(), N, 1e-6);
  EXPECT_NEAR(M, k.MuXk(), 1e-3 * k.MuXk());
  // Rows fall in N, steps stay within 5 .. 45, the last point closes the table.
  double previous = 1e30;
  for (int i = 0; i < r; ++i) {
    k.LaskePiste(false, HalfPi, k.GetPurElement(i), k.GetVetElement(i));
    EXPECT_LT(k.NuK(), previous) << i;
    previous = k.NuK();
    if (i < r - 1) {
      EXPECT_GE(k.ValiLkm(i), 5);
    }
    EXPECT_LE(k.ValiLkm(i), 45);
  }
}

TEST_F(VivuzKapJaykTest, AccurateCurvesCrossZeroAxialForce) {
  // A class-4 tube (D/t 65) whose buckling strength limits its strain, and a class-2 tube with
  // unequal corrosion: each curve reaches N = 0 so its moment there can be read.
  struct {
    double D, t, air, soil;
  } cases[] = {{813, 12.5, 1, 2}, {610, 14.2, 1, 2}, {610, 14.2, 0, 0}};
  for (const auto& c : cases) {
    Design(c.D, c.t, FillNone);
    DesignModel.CorrosionAllowances.Air[1] = c.air;
    DesignModel.CorrosionAllowances.Soil[1] = c.soil;
    Classify();
    DesignModel.AccurateRun = true;
    Load();
    CalcCapacityCurves(1, 1, 1, 1, Classes());
    EXPECT_GT(MomentAtZero(1, 1), 0) << c.D;
    EXPECT_LT(MomentAtZero(1, 2), 0) << c.D;
    for (int g = 1; g <= 2; ++g)
      EXPECT_LT(CapacityCurveLists[1][1][1][g].back().N, 1e-9) << c.D << " " << g;
  }
}

// Faces of different limits, each held to its own: a tube 1016 x 12.5 corroded 2 mm against air
// and 10.1 against soil, both faces class 4 and buckling, the soil face the weaker. The accurate
// table of the face against air sets out from the plane of the largest axial force the limits
// allow, the air face's edge on its limit and the centre, where the faces meet, on the soil
// face's: a scan of the planes within the limits finds no more. The face against soil goes out
// from the uniform compression to the same plane and back, so both curves reach the same NRd;
// a table of more rows gives the next table its six rows again.
TEST_F(VivuzKapJaykTest, AccurateTablesOfUnequalFacesReachTheLargestAxialForceOfTheirLimits) {
  Design(1016, 12.5, FillNone);
  DesignModel.CorrosionAllowances.Air[1] = 2;
  DesignModel.CorrosionAllowances.Soil[1] = 10.1;
  Classify();
  ASSERT_EQ(Classes(), Classes(4, 4));
  DesignModel.AccurateRun = true;
  TKapJayk& k = LoadedEngine();
  const double air = FaceCompressionStrainLimit(1, 1, 1, Classes());
  const double soil = FaceCompressionStrainLimit(1, 1, 2, Classes());
  ASSERT_LT(air, soil);
  const auto N = [&](double angle, double pur, double vet) {
    k.LaskePiste(false, angle, pur, vet);
    return k.NuK();
  };
  // The largest axial force of a scan of the planes within both faces' limits.
  double scan = -1e30;
  for (int i = 0; i <= 200; ++i)
    for (int j = 0; j <= 200; ++j) {
      const double pur = air + (0.01 - air) * i / 200, vet = air + (0.01 - air) * j / 200;
      if (vet >= pur && pur + vet >= 2 * soil) scan = std::max(scan, N(HalfPi, pur, vet));
    }
  const double uniform = N(HalfPi, soil, soil);

  k.SetForceAngle(HalfPi);
  SetCapacityStrainTable(true, 1, 1, 1, Classes());
  const TMuodMuuPisteet apex = k.GetMuodMuu(0);
  EXPECT_DOUBLE_EQ(apex.FPur, air);
  EXPECT_DOUBLE_EQ(apex.FVet, 2 * soil - air);
  const double largest = N(HalfPi, apex.FPur, apex.FVet);
  EXPECT_GE(largest, scan);
  EXPECT_GT(largest, 1.5 * uniform);

  // The soil face's planes stand at its own outer fibres, 497.9 mm from the centre, the air
  // face's at 506: the air face's fibre on its limit lies 506 / 497.9 as far out as their edge.
  k.SetForceAngle(3 * HalfPi);
  SetCapacityStrainTable(true, 1, 1, 2, Classes());
  const double edge = soil + (air - soil) * (508 - 10.1) / (508 - 2);
  const double rows[3][2] = {{soil, soil}, {2 * soil - edge, edge}, {soil, soil}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(k.GetPurElement(i), rows[i][0], 1e-15) << i;
    EXPECT_NEAR(k.GetVetElement(i), rows[i][1], 1e-15) << i;
  }
  EXPECT_NEAR(N(3 * HalfPi, k.GetPurElement(1), k.GetVetElement(1)), largest, 1e-9 * largest);

  Load();
  CalcCapacityCurves(1, 1, 1, 1, Classes());
  EXPECT_NEAR(DesignModel.CurveMaxAxialForce[1][1][1][1], 1000 * largest / kW, 1e-6);
  EXPECT_NEAR(DesignModel.CurveMaxAxialForce[1][1][1][2], 1000 * largest / kW, 1e-6);
  EXPECT_EQ(CapacityCurveLists[1][1][1][2].front().N, 1000 * uniform / kW);
  k.SetMuodArrayHi(8);
  SetCapacityStrainTable(false, 1, 1, 2, Classes());
  EXPECT_EQ(k.MuodArrayHi(), 5);
}

TEST_F(VivuzKapJaykTest, FilledCurvesAndBarsAddCapacity) {
  double m0[3] = {};
  const int32_t fills[3] = {FillNone, FillConcrete, FillConcreteBars};
  auto steel = TTerasMaterClass::CreateParam(A500HW());
  for (int i = 0; i < 3; ++i) {
    Design(610, 14.2, fills[i]);
    CreateBarList();
    if (fills[i] == FillConcreteBars) {
      // Twelve bars Ø25 at 50 mm from the tube's inside face.
      THarTerRec size;
      size.FileId = 7;
      size.TerFii = 25;
      size.TerAla = Pi / 4 * 625;
      DesignModel.BarSteelObj = steel.get();
      ASSERT_EQ(LayoutBars(true, 12, size, 50, 1), 1);
      ASSERT_EQ(BarList[1].size(), 12u);
    }
    Load();
    CalcCapacityCurves(1, 1, 1, 1, Classes());
    m0[i] = MomentAtZero(1, 1);
    for (const TCapacityCurvePoint& p : CapacityCurveLists[1][1][1][1])
      EXPECT_TRUE(std::isfinite(p.N) && std::isfinite(p.Mx));
  }
  EXPECT_GT(m0[1], m0[0]);
  EXPECT_GT(m0[2], m0[1] * 1.05);
}

TEST_F(VivuzKapJaykTest, AbortedCurveIsClearedAndEndsTheRun) {
  Load();
  DesignModel.CurveMaxMoment[1][1][1][2] = 12345;
  int calls = 0;
  KapJaykInstance.SetProgressHook([&](int, int) { return ++calls > 5; });
  CalcCapacityCurves(1, 1, 1, 1, Classes());
  EXPECT_TRUE(KapJaykInstance.Aborted());
  EXPECT_TRUE(CapacityCurveLists[1][1][1][1].empty());
  EXPECT_TRUE(CapacityCurveLists[1][1][1][2].empty());
  EXPECT_EQ(DesignModel.CurveMaxMoment[1][1][1][2], 12345);
}

TEST_F(VivuzKapJaykTest, ZigZagWallFillsOnePileFaceAndBothUnitFaces) {
  Design(610, 14.2, FillNone, WallTypeZigZagWall);
  DesignModel.SystemWidthAlongWall[1] = kW * std::cos(DegToRad(20));
  Load();
  CalcCapacityCurves(1, 1, 1, 1, Classes());
  EXPECT_FALSE(CapacityCurveLists[1][1][1][1].empty());
  EXPECT_TRUE(CapacityCurveLists[1][1][1][2].empty());
  CalcZigZagCapacityCurves(1, 1, 1, Classes());
  for (int g = 1; g <= 2; ++g) {
    EXPECT_GT(CapacityCurveLists[1][3][1][g].size(), 5u) << g;
    EXPECT_GE(DesignModel.CurveMaxAxialForce[1][3][1][g], 0);
    EXPECT_LE(DesignModel.CurveMinMoment[1][3][1][g], 0);
  }
  // The unit's lever arm gives it more moment than its piles have alone.
  EXPECT_GT(MomentAtZero(3, 1), MomentAtZero(1, 1));
  EXPECT_NEAR(DesignModel.ZigZagAxisOffset[1][1], 0, 1e-12);
}

// A cancellation during the first face of a zig-zag unit ends the run; one left over from an
// earlier run does not stop the next.
TEST_F(VivuzKapJaykTest, ZigZagRunStopsOnCancellationOnly) {
  Design(610, 14.2, FillNone, WallTypeZigZagWall);
  DesignModel.SystemWidthAlongWall[1] = kW * std::cos(DegToRad(20));
  Load();
  CalcCapacityCurves(1, 1, 1, 1, Classes());
  int calls = 0;
  KapJaykInstance.SetProgressHook([&](int, int) { return ++calls == 3; });
  CalcZigZagCapacityCurves(1, 1, 1, Classes());
  EXPECT_TRUE(KapJaykInstance.Aborted());
  EXPECT_TRUE(CapacityCurveLists[1][3][1][1].empty());
  EXPECT_TRUE(CapacityCurveLists[1][3][1][2].empty());
  KapJaykInstance.SetProgressHook(nullptr);
  CalcZigZagCapacityCurves(1, 1, 1, Classes());
  EXPECT_FALSE(KapJaykInstance.Aborted());
  for (int g = 1; g <= 2; ++g)
    EXPECT_GT(CapacityCurveLists[1][3][1][g].size(), 5u) << g;
}

// ---- Remembered integrations ----------------------------------------------------------------

// The bits of every curve point of calculation 1, level 1.
std::vector<uint64_t> CurveBits() {
  std::vector<uint64_t> bits;
  for (int pile = 1; pile <= 3; ++pile)
    for (int face = 1; face <= 2; ++face)
      for (const TCapacityCurvePoint& p : CapacityCurveLists[1][pile][1][face])
        for (const double v : {p.N, p.Mx, p.My, p.EpsTopY, p.EpsBotY, p.EpsLefX, p.EpsRigX})
          bits.push_back(std::bit_cast<uint64_t>(v));
  return bits;
}

// The section remembers its integrations by their plane and everything else they read: after a
// change of any input between two runs, the second run's curves are to the last bit those of a
// section that remembers nothing, and without a change every plane is taken back.
TEST_F(VivuzKapJaykTest, RememberedIntegrationsFollowEveryInput) {
  auto barSteel = TTerasMaterClass::CreateParam(A500HW());
  TDesignModel& m = DesignModel;
  struct TCase {
    const char* name;
    int32_t fill, wallType;
    std::function<void()> change;
  };
  const TCase cases[] = {
      {"nothing", FillConcreteBars, WallTypeZavezErod, nullptr},
      {"nothing zig-zag", FillConcrete, WallTypeZigZagWall, nullptr},
      {"yield strength", FillNone, WallTypeZavezErod, [&] { m.SteelRecs[1].AMRaja = 345; }},
      {"modulus", FillNone, WallTypeZavezErod, [&] { m.SteelRecs[1].KimmoKer = 200000; }},
      {"wall", FillNone, WallTypeZavezErod,
       [&] { m.PileRecs[1] = m.WorkPileRecs[1][1] = Tube(813, 12.0); }},
      {"air corrosion", FillNone, WallTypeZavezErod, [&] { m.CorrosionAllowances.Air[1] = 1.5; }},
      {"γM0 of the inner tube", FillConcreteBarsTube, WallTypeZavezErod,
       [&] { m.PartialFactorSet.GammaM0 = 1.05; }},
      {"γM1", FillNone, WallTypeZavezErod, [&] { m.PartialFactorSet.GammaM1 = 1.2; }},
      {"γc", FillConcrete, WallTypeZavezErod, [&] { m.PartialFactorSet.GammaC = 1.35; }},
      {"concrete", FillConcrete, WallTypeZavezErod,
       [&] {
         SetBetoniLujuusRec(m.DesignCode, Concrete(37, 30), 1, 1.5, 28, 1, m.FillConcreteValues);
       }},
      {"design code", FillConcreteBarsTube, WallTypeZavezErod,
       [&] { SetNormi(162, 162, NormiStatusEN, m.DesignCode); }},
      {"bar steel in place", FillConcreteBars, WallTypeZavezErod,
       [&] {
         TTerasRec r = A500HW();
         r.AMRaja = 400;
         barSteel->SetLujuus(r);
       }},
      {"bar layout", FillConcreteBars, WallTypeZavezErod,
       [&] {
         THarTerRec size;
         size.FileId = 8;
         size.TerFii = 32;
         size.TerAla = Pi / 4 * 1024;
         LayoutBars(true, 10, size, 60, 1);
       }},
      {"inner tube", FillConcreteBarsTube, WallTypeZavezErod, [&] { m.TubeRec = Tube(508, 12.5); }},
      {"wall angle", FillConcrete, WallTypeZigZagWall, [&] { m.SheetAngle[1] = 30; }},
      {"soil corrosion zig-zag", FillNone, WallTypeZigZagWall,
       [&] { m.CorrosionAllowances.Soil[1] = 2.0; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Design(813, 12.5, c.fill, c.wallType);
    m.CorrosionAllowances.Air[1] = 1.0;
    m.CorrosionAllowances.Soil[1] = c.wallType == WallTypeZigZagWall ? 0 : 2.0;
    m.SystemWidthAlongWall[1] = c.wallType == WallTypeZigZagWall ? kW * std::cos(DegToRad(20)) : kW;
    // An inner tube above 16 mm, whose yield strength follows the code's thickness rule.
    m.TubeRec = Tube(400, 20);
    m.TubeRec.FileId = 5;
    CreateBarList();
    if (c.fill == FillConcreteBars) {
      THarTerRec size;
      size.FileId = 7;
      size.TerFii = 25;
      size.TerAla = Pi / 4 * 625;
      m.BarSteelObj = barSteel.get();
      barSteel->SetLujuus(A500HW());
      ASSERT_EQ(LayoutBars(true, 12, size, 50, 1), 1);
    }
    Classify();
    const auto run = [&] {
      Classify();
      Load();
      CalcCapacityCurves(1, 1, 1, 1, Classes());
      if (c.wallType == WallTypeZigZagWall) {
        CalcCapacityCurves(1, 1, 2, 1, Classes());
        CalcZigZagCapacityCurves(1, 1, 1, Classes());
      }
      return CurveBits();
    };
    TKapJayk& k = KapJaykInstance;
    k.ForgetIntegrations();
    const std::vector<uint64_t> first = run();
    if (c.change) c.change();
    const long integrations = k.Integrations(), recalled = k.RecalledIntegrations();
    const std::vector<uint64_t> remembered = run();
    if (!c.change) {
      EXPECT_EQ(k.Integrations(), integrations);
      EXPECT_GT(k.RecalledIntegrations(), recalled);
      EXPECT_EQ(remembered, first);
    } else {
      EXPECT_NE(remembered, first);
    }
    k.ForgetIntegrations();
    EXPECT_EQ(run(), remembered);
  }
}

// The piles of an uncorroded zig-zag unit, and the levels of a wall with one pile, integrate
// the same planes: the second takes back every integration of the first.
TEST_F(VivuzKapJaykTest, SecondPileAndLevelTakeBackTheFirstOnesPlanes) {
  Design(813, 12.5, FillConcrete, WallTypeZigZagWall);
  DesignModel.SystemWidthAlongWall[1] = kW * std::cos(DegToRad(20));
  TKapJayk& k = KapJaykInstance;
  k.ForgetIntegrations();
  Load();
  CalcCapacityCurves(1, 1, 1, 1, Classes());
  const long integrations = k.Integrations();
  CalcCapacityCurves(1, 1, 2, 1, Classes());
  EXPECT_EQ(k.Integrations(), integrations);
  EXPECT_EQ(CapacityCurveLists[1][2][1][1].size(), CapacityCurveLists[1][1][1][1].size());
  // The lower level of the same pile.
  LoadKapJaykFromModel(1, 2, DesignModel.TubeClass[2]);
  CalcCapacityCurves(1, 1, 1, 2, DesignModel.TubeClass[2]);
  EXPECT_EQ(k.Integrations(), integrations);
  for (std::size_t i = 0; i < CapacityCurveLists[1][1][1][1].size(); ++i) {
    EXPECT_EQ(CapacityCurveLists[1][1][2][1][i].N, CapacityCurveLists[1][1][1][1][i].N) << i;
    EXPECT_EQ(CapacityCurveLists[1][1][2][1][i].Mx, CapacityCurveLists[1][1][1][1][i].Mx) << i;
  }
}

// The comparison structure never has bars: with a fill of bars it runs as a concrete fill.
TEST_F(VivuzKapJaykTest, ComparisonStructureRunsBarsAsConcreteFill) {
  std::vector<TCapacityCurvePoint> curves[2];
  auto steel = TTerasMaterClass::CreateParam(A500HW());
  const int32_t fills[2] = {FillConcrete, FillConcreteBars};
  for (int i = 0; i < 2; ++i) {
    Design(610, 14.2, fills[i]);
    AddBar(1, Double2Point{250, 0}, steel.get(), 25, 490.9);
    Load(2);
    CalcCapacityCurves(1, 2, 1, 1, Classes());
    curves[i] = CapacityCurveLists[2][1][1][1];
  }
  ASSERT_GT(curves[0].size(), 10u);
  ASSERT_EQ(curves[0].size(), curves[1].size());
  for (std::size_t j = 0; j < curves[0].size(); ++j) {
    EXPECT_EQ(curves[0][j].N, curves[1][j].N) << j;
    EXPECT_EQ(curves[0][j].Mx, curves[1][j].Mx) << j;
  }
}

// The reference axis of a zig-zag unit lies halfway between the piles' resultants; under a
// uniform strain each pile's resultant is the centroid of its corroded tube, whose air face
// spans 220° on pile 1 and 140° on pile 2 at a wall angle of 20°.
TEST_F(VivuzKapJaykTest, ZigZagReferenceAxisBetweenThePileCentroids) {
  Design(610, 14.2, FillNone, WallTypeZigZagWall);
  DesignModel.CorrosionAllowances.Air[1] = 2;
  Classify();
  Load();
  double offset[3] = {}, area = 0, inertia = 0, modulus = 0;
  for (int p = 1; p <= 2; ++p)
    CalcSteelSectionValues(1, p, 1, Classes(), offset[p], area, inertia, modulus);
  ASSERT_GT(std::fabs(offset[1] - offset[2]), 0.1);
  TKapJayk& k = KapJaykInstance;
  k.SetSafetyMode(1);
  k.SetKapJaykMode(1);
  k.SetAddConcreteForce(0);
  const double h = 0.3, D = 0.61;
  k.SetZigZagGeometry(h + D / 2, h - D / 2, -h - D / 2, -h + D / 2);
  k.CalcZigZagCentroid(h);
  EXPECT_NEAR(DesignModel.ZigZagAxisOffset[1][1], (offset[1] + offset[2]) / 2000, 1e-12);
}

// With the piles on the wall line the unit's curve is one pile's forces per metre.
TEST_F(VivuzKapJaykTest, ZigZagUnitAtWallAngleZeroIsOnePile) {
  Design(610, 14.2, FillConcrete, WallTypeZigZagWall);
  DesignModel.SheetAngle[1] = 0;
  DesignModel.CorrosionAllowances.Air[1] = 1;
  Classify();
  Load();
  CalcZigZagCapacityCurves(1, 1, 1, Classes());
  const TCapacityCurve curve = CapacityCurveLists[1][3][1][1];
  ASSERT_GT(curve.size(), 10u);
  // Rows 1 and 2 of the zig-zag concrete table keep the tension strain of row 0.
  EXPECT_EQ(KapJaykInstance.GetVetElement(1), KapJaykInstance.GetVetElement(0));
  EXPECT_EQ(KapJaykInstance.GetVetElement(2), KapJaykInstance.GetVetElement(0));
  for (const TCapacityCurvePoint& p : curve) {
    double N = 0, M = 0;
    CalcForcesAtEdgeStrains(1, 1, 1, p.EpsTopY, p.EpsBotY, N, M);
    EXPECT_NEAR(p.N, N, 1e-6 * (1 + std::fabs(N)));
    EXPECT_NEAR(p.Mx, M, 1e-6 * (1 + std::fabs(M)));
    EXPECT_NEAR(p.EpsLefX, p.EpsBotY, 1e-12);  // pile 1's bottom is the unit's bottom
    EXPECT_NEAR(p.EpsRigX, p.EpsTopY, 1e-12);  // pile 2's top is the unit's top
  }
}

TEST_F(VivuzKapJaykTest, ForcesAtEqualEdgeStrainsHaveNoMoment) {
  Load();
  double N = 0, M = 1;
  CalcForcesAtEdgeStrains(1, 1, 1, -1.0, -1.0, N, M);
  EXPECT_NEAR(M, 0, 1e-9);
  EXPECT_NEAR(N, 1000 * RingArea(610, 14.2) / 1e6 * 210 / kW, 1e-9);
  CalcForcesAtEdgeStrains(1, 1, 2, -3.0, 3.0, N, M);
  EXPECT_LT(M, 0);
  EXPECT_TRUE(KapJaykInstance.CheckForcesAtEveryPoint());
}

// ---- Strain tables --------------------------------------------------------------------------

TEST_F(VivuzKapJaykTest, PlasticSteelTableOutsideAnAccurateRun) {
  TTubeClasses classes = Classes(1, 1);
  Load();
  EXPECT_EQ(CompressionStrainLimit(1, 1, classes), -1e10);
  SetCapacityStrainTable(true, 1, 1, 1, classes);
  const double e = -355.0 / 210000;
  const double rows[4][3] = {{e, e, 40}, {1.5 * e, -e / 2, 15}, {2 * e, 0.01, 30}, {-e, 0.01, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(KapJaykInstance.GetPurElement(i), rows[i][0]) << i;
    EXPECT_DOUBLE_EQ(KapJaykInstance.GetVetElement(i), rows[i][1]) << i;
    EXPECT_EQ(KapJaykInstance.ValiLkm(i), static_cast<int>(rows[i][2])) << i;
  }
}

TEST_F(VivuzKapJaykTest, BucklingLimitOfAClass4Tube) {
  Load();
  TDesignModel& m = DesignModel;
  const TTubeClasses classes = Classes(3, 4);
  // A buckling strength equal to fy to the nearest MPa: no buckling, no buckling limit; the
  // class-4 tube stops at first yield, as a class-3 one does.
  m.LocalBucklingStrength[1][1][1] = 355;
  m.LocalBucklingStrength[1][1][2] = 354.6;
  KapJaykInstance.SetBuckles(1);
  EXPECT_DOUBLE_EQ(CompressionStrainLimit(1, 1, classes), -355.0 / 210000);
  EXPECT_EQ(KapJaykInstance.Buckles(), 0);
  EXPECT_DOUBLE_EQ(FaceCompressionStrainLimit(1, 1, 2, classes), -355.0 / 210000);
  // Below it the strain stops where the stress reaches the buckling strength.
  m.LocalBucklingStrength[1][1][2] = 340;
  EXPECT_DOUBLE_EQ(CompressionStrainLimit(1, 1, classes), -340.0 / 210000);
  EXPECT_EQ(KapJaykInstance.Buckles(), 1);
  EXPECT_DOUBLE_EQ(FaceCompressionStrainLimit(1, 1, 1, classes), -355.0 / 210000);
  EXPECT_DOUBLE_EQ(FaceCompressionStrainLimit(1, 1, 2, classes), -340.0 / 210000);
  KapJaykInstance.SetNoteBuckling(0);
  EXPECT_DOUBLE_EQ(CompressionStrainLimit(1, 1, classes), -355.0 / 210000);
  EXPECT_EQ(KapJaykInstance.Buckles(), 1);
  KapJaykInstance.SetNoteBuckling(1);
  // Class 3 stops at the yield strain; classes 1 and 2 only in the elastic mode.
  EXPECT_DOUBLE_EQ(CompressionStrainLimit(1, 1, Classes(3, 3)), -355.0 / 210000);
  m.PlasticMode = 2;
  EXPECT_DOUBLE_EQ(CompressionStrainLimit(1, 1, Classes(2, 1)), -355.0 / 210000);
  EXPECT_THROW(CompressionStrainLimit(1, 3, classes), ERangeError);
}

TEST_F(VivuzKapJaykTest, ConcreteTableOfC3545) {
  Design(610, 14.2, FillConcrete);
  Load();
  SetConcreteStrainTable(-1e10);
  const double rows[6][3] = {{-0.002, -0.002, 5},    {-0.00225, -0.00175, 17},
                             {-0.0035, 0.00315, 38}, {-0.0035, 0.01, 10},
                             {0, 0.01, 15},          {0.0025, 0.01, 0}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(KapJaykInstance.GetPurElement(i), rows[i][0], 1e-15) << i;
    EXPECT_NEAR(KapJaykInstance.GetVetElement(i), rows[i][1], 1e-15) << i;
    EXPECT_EQ(KapJaykInstance.ValiLkm(i), static_cast<int>(rows[i][2])) << i;
  }
  // A tube limit at −2 ‰ leaves no rise of the compression: row 1 keeps row 0's strains.
  SetConcreteStrainTable(-0.002);
  EXPECT_DOUBLE_EQ(KapJaykInstance.GetPurElement(1), -0.002);
  EXPECT_DOUBLE_EQ(KapJaykInstance.GetVetElement(1), -0.002);
}

// The elastic steel table stops the compression at the yield strain, or at the buckling
// strain of a class-4 face; a table of four rows empties rows 4 and 5, so that nothing of an
// earlier table stays in the section's table. An elastic design holds a
// class 1-2 face to the yield strain too; a plastic design takes such a face beside a slender
// one through the plastic table, as it does a section of stocky faces alone (its moment does
// not rise when the other face turns slender). Faces of different limits keep each within its
// own: the stronger face's curve sets out from the plane of its edge on its own limit and the
// centre (where the faces meet) on the weaker's, e2 and 2 eb - e2; the weaker face's goes out
// to that plane from the uniform compression and straight back (its way out again, in one step).
TEST_F(VivuzKapJaykTest, ElasticSteelTables) {
  Load();
  TDesignModel& m = DesignModel;
  m.LocalBucklingStrength[1][1][1] = 350;
  m.LocalBucklingStrength[1][1][2] = 300;
  const double ey = -355.0 / 210000, eb = -300.0 / 210000, ea = -350.0 / 210000;
  struct {
    int32_t plastic, air, soil, face;
    double rows[6][3];
  } cases[] = {
      {1, 3, 3, 1, {{ey, ey, 40}, {ey, 0.006, 15}, {ey, 0.01, 30}, {0.0025, 0.01, 0}}},
      {2, 2, 1, 1, {{ey, ey, 40}, {ey, 0.006, 15}, {ey, 0.01, 30}, {0.0025, 0.01, 0}}},
      {2, 1, 1, 2, {{ey, ey, 40}, {ey, 0.006, 15}, {ey, 0.01, 30}, {0.0025, 0.01, 0}}},
      // Class 3 against air, a buckling class-4 face against soil.
      {1, 3, 4, 1, {{ey, 2 * eb - ey, 40}, {ey, 0.006, 15}, {ey, 0.01, 30}, {0.0025, 0.01, 0}}},
      {1,
       3,
       4,
       2,
       {{eb, eb, 10},
        {2 * eb - ey, ey, 1},
        {eb, eb, 40},
        {eb, 0.006, 15},
        {eb, 0.01, 30},
        {0.0025, 0.01, 0}}},
      // Both faces class 4, the one against air the stronger.
      {1,
       4,
       4,
       2,
       {{eb, eb, 10},
        {2 * eb - ea, ea, 1},
        {eb, eb, 40},
        {eb, 0.006, 15},
        {eb, 0.01, 30},
        {0.0025, 0.01, 0}}},
      {1, 4, 4, 1, {{ea, 2 * eb - ea, 40}, {ea, 0.006, 15}, {ea, 0.01, 30}, {0.0025, 0.01, 0}}}};
  for (const auto& c : cases) {
    m.PlasticMode = c.plastic;
    const TTubeClasses classes = Classes(c.air, c.soil);
    KapJaykInstance.SetMuodMuu(4, {0.5, 0.5, 0, 7});
    KapJaykInstance.SetMuodMuu(5, {0.6, 0.6, 0, 8});
    SetCapacityStrainTable(false, 1, 1, c.face, classes);
    // The rows a case does not list are empty: what stood there before is gone.
    for (int i = 0; i < 6; ++i) {
      EXPECT_DOUBLE_EQ(KapJaykInstance.GetPurElement(i), c.rows[i][0]) << c.air << c.soil << i;
      EXPECT_DOUBLE_EQ(KapJaykInstance.GetVetElement(i), c.rows[i][1]) << c.air << c.soil << i;
      EXPECT_EQ(KapJaykInstance.ValiLkm(i), static_cast<int>(c.rows[i][2])) << c.air << c.soil;
    }
  }
  // Plastic design, a class-2 face against air beside a class-3 one: the plastic table.
  m.PlasticMode = 1;
  SetCapacityStrainTable(false, 1, 1, 1, Classes(2, 3));
  const double plastic[4][3] = {
      {ey, ey, 40}, {1.5 * ey, -ey / 2, 15}, {2 * ey, 0.01, 30}, {-ey, 0.01, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(KapJaykInstance.GetPurElement(i), plastic[i][0]) << i;
    EXPECT_DOUBLE_EQ(KapJaykInstance.GetVetElement(i), plastic[i][1]) << i;
    EXPECT_EQ(KapJaykInstance.ValiLkm(i), static_cast<int>(plastic[i][2])) << i;
  }
  for (int i = 4; i < 6; ++i) {
    EXPECT_EQ(KapJaykInstance.GetPurElement(i), 0) << i;
    EXPECT_EQ(KapJaykInstance.GetVetElement(i), 0) << i;
    EXPECT_EQ(KapJaykInstance.ValiLkm(i), 0) << i;
  }
}

// The zig-zag table turns the rising compression about the far edge of the unit: at 20° and a
// system width of 2 m the tension edge lies k = 684.04 mm across, r = 305 mm.
TEST_F(VivuzKapJaykTest, ZigZagConcreteTable) {
  Design(610, 14.2, FillConcrete, WallTypeZigZagWall);
  Load();
  SetZigZagConcreteStrainTable(1, 1, -1e10);
  const double tilt = std::sin(DegToRad(20)) * 2000 / 305;
  const auto g = [&](double p) { return -0.002 - (p + 0.002) * tilt; };
  const double rows[6][3] = {
      {-0.002, -0.002, 5}, {-0.003, g(-0.003), 17}, {-0.0035, g(-0.0035), 38},
      {-0.0035, 0.01, 10}, {0, 0.01, 15},           {0.0025, 0.01, 0}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(KapJaykInstance.GetPurElement(i), rows[i][0], 1e-15) << i;
    EXPECT_NEAR(KapJaykInstance.GetVetElement(i), rows[i][1], 1e-15) << i;
    EXPECT_EQ(KapJaykInstance.ValiLkm(i), static_cast<int>(rows[i][2])) << i;
  }
  EXPECT_NEAR(KapJaykInstance.GetVetElement(2), 0.0013641, 1e-7);
}

// A zig-zag wall never runs the accurate search; a steel pile wall does, and neither table sets
// ResultsCurrent (the accurate calculation's driver does once all of it has succeeded).
TEST_F(VivuzKapJaykTest, AccurateSearchOnlyForSteelPileWalls) {
  DesignModel.AccurateRun = true;
  Design(610, 14.2, FillNone, WallTypeZigZagWall);
  Load();
  const long before = KapJaykInstance.Integrations();
  SetCapacityStrainTable(true, 1, 1, 1, Classes());
  EXPECT_EQ(KapJaykInstance.Integrations(), before);
  EXPECT_EQ(KapJaykInstance.ValiLkm(0), 40);
  DesignModel.WallType = WallTypeZavezErod;
  KapJaykInstance.SetLevel(1);
  KapJaykInstance.SetKapJaykMode(1);
  SetCapacityStrainTable(true, 1, 1, 1, Classes());
  EXPECT_GT(KapJaykInstance.Integrations(), before + 50);
  EXPECT_NE(KapJaykInstance.ValiLkm(0), 40);
  EXPECT_FALSE(DesignModel.ResultsCurrent);
}

TEST_F(VivuzKapJaykTest, AccurateStepCounts) {
  EXPECT_EQ(AccurateStepCount(85, 82.5, 85), 5);  // 2.5 rounds to 2, raised to 5
  EXPECT_EQ(AccurateStepCount(85, 25, 85), 45);   // 60 is cut to 45
  EXPECT_EQ(AccurateStepCount(85, 72.5, 85), 12);
  EXPECT_EQ(AccurateStepCount(85, 71.5, 85), 14);
  EXPECT_EQ(AccurateStepCount(10, 0, 0), 5);  // a section without axial force
}

// ---- Worn-through and zero-thickness walls ----------------------------------------------------

TEST_F(VivuzKapJaykTest, WornThroughAndZeroThicknessWallsGiveFiniteResults) {
  struct {
    double t, air, soil;
    int32_t fill;
  } cases[] = {{14.2, 14.2, 20, FillNone},
               {14.2, 20, 0, FillNone},
               {0, 0, 0, FillNone},
               {0, 0, 0, FillConcrete},
               {14.2, 15, 15, FillConcrete}};
  for (const auto& c : cases) {
    for (const bool accurate : {false, true}) {
      Design(610, c.t, c.fill);
      DesignModel.CorrosionAllowances.Air[1] = c.air;
      DesignModel.CorrosionAllowances.Soil[1] = c.soil;
      Classify();
      DesignModel.AccurateRun = accurate;
      Load();
      double offset = 0, area = 0, inertia = 0, modulus = 0;
      CalcSteelSectionValues(1, 1, 1, Classes(), offset, area, inertia, modulus);
      for (const double v : {offset, area, inertia, modulus})
        EXPECT_TRUE(std::isfinite(v)) << c.t << " " << c.air << " " << c.soil;
      if (c.t == 0 || (c.air >= c.t && c.soil >= c.t)) {
        EXPECT_EQ(area, 0);
        EXPECT_EQ(modulus, 0);
      }
      if (c.fill != FillNone) {
        double ecc = 0, EA = 0, EI = 0;
        CalcFilledSectionStiffness(1, 1, 1, Classes(), ecc, EA, EI);
        EXPECT_TRUE(std::isfinite(ecc) && std::isfinite(EA) && std::isfinite(EI));
        CalcCompositeResistance(1, 1, Classes());
        EXPECT_TRUE(std::isfinite(DesignModel.CompositeAxialForce));
      }
      CalcCapacityCurves(1, 1, 1, 1, Classes());
      for (int g = 1; g <= 2; ++g) {
        for (const TCapacityCurvePoint& p : CapacityCurveLists[1][1][1][g])
          EXPECT_TRUE(std::isfinite(p.N) && std::isfinite(p.Mx) && std::isfinite(p.EpsTopY))
              << c.t << " " << c.air;
        EXPECT_TRUE(std::isfinite(DesignModel.CurveMaxMoment[1][1][1][g]));
      }
    }
  }
}

// ---- The accurate search against the quick curve and a scan of strain planes ---------------

// A wall of one pile size on both levels: outside corrosion of the two faces and inside
// corrosion (mm), the fill and the plastic mode.
struct TTestWall {
  double D, t, air, soil, inside;
  int32_t fill, plastic;
};

// A fixed sequence of uniform random numbers.
class TWallDice {
 public:
  explicit TWallDice(uint32_t seed) : FGen(seed) {}
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (FGen() / 4294967296.0); }
  int32_t Pick(int32_t n) { return static_cast<int32_t>(FGen() % static_cast<uint32_t>(n)); }

 private:
  std::mt19937 FGen;
};

// The root of f between lo and hi, where f(lo) ≥ 0 ≥ f(hi) (regula falsi, Illinois form).
template <typename F>
double RootBetween(F f, double lo, double hi, double flo, double fhi) {
  double x = lo;
  int side = 0;
  for (int i = 0; i < 60 && hi - lo > 1e-13; ++i) {
    x = (lo * fhi - hi * flo) / (fhi - flo);
    const double fx = f(x);
    if (std::fabs(fx) < 1e-8) break;
    if ((fx > 0) == (flo > 0)) {
      lo = x;
      flo = fx;
      if (side == -1) fhi /= 2;
      side = -1;
    } else {
      hi = x;
      fhi = fx;
      if (side == 1) flo /= 2;
      side = 1;
    }
  }
  return x;
}

// The largest moment (kNm per pile, counted in the face's direction) of the planes without
// axial force whose compressed edge lies at or above `pur` and whose other edge at or below
// `vet`, by a scan of the engine's planes (one integration each, no search of the engine):
// the compressed edge on a grid with the other edge found for N = 0, the best grid point
// refined by golden sections, and the planes with the other edge on its limit.
double ScanLargestMomentAtZeroAxial(TKapJayk& k, double angle, double pur, double vet) {
  const double sign = angle <= Pi ? 1 : -1;
  auto N = [&](double a, double b) {
    k.LaskePiste(false, angle, a, b);
    return k.NuK();
  };
  auto atCompressedEdge = [&](double a) {
    const double top = N(a, a), bottom = N(a, vet);
    if (top < 0 || bottom > 0) return -1e30;  // no plane of this edge carries N = 0
    const double b = RootBetween([&](double x) { return N(a, x); }, a, vet, top, bottom);
    N(a, b);
    return sign * 1000 * k.MuXk();
  };
  const int n = 24;
  double best = -1e30, bestA = pur;
  for (int i = 0; i <= n; ++i) {
    const double a = pur * (1 - static_cast<double>(i) / n);
    const double m = atCompressedEdge(a);
    if (m > best) {
      best = m;
      bestA = a;
    }
  }
  double lo = std::max(pur, bestA + pur / n), hi = std::min(0.0, bestA - pur / n);
  for (int i = 0; i < 30; ++i) {
    const double m1 = atCompressedEdge(lo + 0.382 * (hi - lo));
    const double m2 = atCompressedEdge(lo + 0.618 * (hi - lo));
    best = std::max({best, m1, m2});
    if (m1 >= m2)
      hi = lo + 0.618 * (hi - lo);
    else
      lo = lo + 0.382 * (hi - lo);
  }
  const double atLimit = N(pur, vet), tensioned = N(0, vet);
  if (atLimit >= 0 && tensioned <= 0) {
    const double a = RootBetween([&](double x) { return N(x, vet); }, pur, 0, atLimit, tensioned);
    N(a, vet);
    best = std::max(best, sign * 1000 * k.MuXk());
  }
  return best;
}

class VivuzKapJaykSearchTest : public VivuzKapJaykTest {
 protected:
  void Wall(const TTestWall& w) {
    Design(w.D, w.t, w.fill);
    TDesignModel& m = DesignModel;
    m.PlasticMode = w.plastic;
    for (int l = 1; l <= 2; ++l) {
      m.CorrosionAllowances.Air[l] = w.air;
      m.CorrosionAllowances.Soil[l] = w.soil;
      ReducePileForInsideCorrosion(m.PileRecs[l], m.WorkPileRecs[1][l], w.inside);
    }
    Classify();
    CreateBarList();
    if (w.fill == FillConcreteBars) {
      // Eight bars Ø25 40 mm inside the tube.
      const double r = w.D / 2 - w.t - 40;
      for (int i = 0; i < 8; ++i)
        AddBar(1, Double2Point{r * std::cos(i * Pi / 4), r * std::sin(i * Pi / 4)}, FBars.get(), 25,
               490.9);
    }
    if (w.fill == FillConcreteBarsTube) m.TubeRec = Tube(w.D / 2, std::min(10.0, w.D / 20));
  }
  // The moments at zero axial force of both faces, kNm per pile, quick (0) and accurate (1).
  void Moments(double (&M)[2][3]) {
    for (const bool accurate : {false, true}) {
      DesignModel.AccurateRun = accurate;
      Load();
      CalcCapacityCurves(1, 1, 1, 1, Classes());
      for (int g = 1; g <= 2; ++g)
        M[accurate][g] = kW * MomentAtZero(1, g);
    }
    DesignModel.AccurateRun = false;
  }
  // The compressed-edge limit of the accurate search on a face: that of the plastic table, or
  // of the elastic table by the face's class.
  static double PurLimit(int32_t face) {
    const TTubeClasses c = Classes();
    if (std::max(c[1], c[2]) <= 2 && DesignModel.PlasticMode == 1) return -0.01;
    const double epsY = -YieldStrengthForThickness(DesignModel.SteelRecs[1], IsNominalYieldCode(),
                                                   DesignModel.PileRecs[1].Wall) /
                        210000;
    switch (c[face]) {
      case 1:
      case 2:
        // Elastic design, or beside a face that buckles (a section of class 4): first yield.
        return DesignModel.PlasticMode == 2 || OtherFaceBuckles(1, 1, face, c)
                   ? std::max(-0.01, epsY)
                   : -0.01;
      case 3:
        return std::max(-0.01, epsY);
      case 4:
        return std::max(-0.01, FaceCompressionStrainLimit(1, 1, face, c));
      default:
        return -0.01;
    }
  }

  std::unique_ptr<TTerasMaterClass> FBars = TTerasMaterClass::CreateParam(A500HW());
};

// On every wall the accurate search finds at zero axial force at least the moment of the quick
// curve, to the search's own resolution of 0.1 kNm per pile; where it runs (steel without
// concrete) it finds the largest moment that a scan of the strain planes within the same limits
// finds. Walls of every class: random ones from a fixed seed, and fixed rows of slender
// corroded tubes that the search once lost.
TEST_F(VivuzKapJaykSearchTest, AccurateMomentIsTheLargestAtZeroAxialForce) {
  std::vector<TTestWall> walls = {
      {1220, 5, 2, 0, 1, FillNone, 1},           // the compressed edge held on its buckling limit
      {1016, 10, 6, 0, 1, FillNone, 1},          // the same with a thicker wall
      {164.6, 12.72, 10.22, 0, 1, FillNone, 1},  // the air face nearly worn through
  };
  TWallDice dice(20240612);
  while (walls.size() < 243) {
    TTestWall w{dice.Uniform(100, 1500), dice.Uniform(3, 30), dice.Uniform(0, 8),
                dice.Uniform(0, 8),      dice.Uniform(0, 2),  dice.Pick(5),
                1 + dice.Pick(2)};
    w.t = std::min(w.t, w.D / 4);
    if (w.t - w.inside - std::max(w.air, w.soil) < 0.5) continue;  // a face worn through
    if (w.fill == FillConcreteBars && w.D < 400) w.fill = FillConcrete;
    walls.push_back(w);
  }
  int classes[5] = {}, scanned = 0;
  double worstScan = 0, worstQuick = 0;
  for (const TTestWall& w : walls) {
    Wall(w);
    SCOPED_TRACE(testing::Message()
                 << w.D << " x " << w.t << ", air " << w.air << ", soil " << w.soil << ", inside "
                 << w.inside << ", fill " << w.fill << ", plastic mode " << w.plastic
                 << ", classes " << Classes()[1] << "/" << Classes()[2]);
    ++classes[std::max(Classes()[1], Classes()[2])];
    double M[2][3] = {};
    Moments(M);
    for (int g = 1; g <= 2; ++g) {
      const double s = g == 1 ? 1 : -1;  // face 2 bends the other way
      const double quick = s * M[0][g], accurate = s * M[1][g];
      EXPECT_GE(accurate, quick - 0.1) << "face " << g;
      worstQuick = std::max(worstQuick, quick - accurate);
      if (w.fill > FillFilled) continue;
      TKapJayk& k = KapJaykInstance;
      k.SetForceAngle(g == 1 ? HalfPi : 3 * HalfPi);
      // The planes of the face's curve stand at its own edges.
      SetSectionEdges(1, 1, g);
      const double scan = ScanLargestMomentAtZeroAxial(k, k.ForceAngle(), PurLimit(g), 0.01);
      EXPECT_NEAR(accurate, scan, 0.005 * scan) << "face " << g;
      worstScan = std::max(worstScan, std::fabs(accurate - scan) / scan);
      ++scanned;
    }
  }
  EXPECT_GT(classes[1], 20);
  EXPECT_GT(classes[2], 10);
  EXPECT_GT(classes[3], 10);
  EXPECT_GT(classes[4], 20);
  std::printf(
      "Accurate search: %zu walls (classes 1-4: %d %d %d %d), %d faces scanned; largest "
      "gap to the scan %.4f %%, largest shortfall against the quick curve %.4f kNm per "
      "pile\n",
      walls.size(), classes[1], classes[2], classes[3], classes[4], scanned, 100 * worstScan,
      worstQuick);
}

// ---- Curve values against an independent integration ----------------------------------------

// The forces of a strain plane ε(y) = Eps0 + Slope·y (y in m across the wall, compression
// negative) on piles of the current design, integrated apart from the section object on fine
// polar grids with the design laws of the reference code (γM0 1.0, γM1 1.1, γc 1.5, γs 1.15):
// the tube ring of each face, the fill concrete and the bars of BarList. N in MN (compression
// positive) and M in MNm about y = 0.
struct TIndependentPlane {
  double Eps0 = 0, Slope = 0;
  double N = 0, M = 0;
  double Scale = 0;  // Σ |σ|·A, the size of the forces that make up N

  double Eps(double y) const { return Eps0 + Slope * y; }
  void Add(double y, double stress, double area) {
    N += stress * area;
    M += stress * area * y;
    Scale += std::fabs(stress * area);
  }
  // The pile of level 1 with its centre at yc (m); face 1 (air) is its upper half.
  void AddPile(double yc, bool buckles) {
    const TDesignModel& m = DesignModel;
    const double R = m.WorkPileRecs[1][1].Diameter / 2000, t = m.WorkPileRecs[1][1].Wall / 1000;
    const double fy =
        YieldStrengthForThickness(m.SteelRecs[1], IsNominalYieldCode(), m.PileRecs[1].Wall);
    const int sectors = 1440, layers = 4;
    for (int i = 0; i < sectors; ++i) {
      const double theta = (i + 0.5) * 2 * Pi / sectors;
      const int face = theta < Pi ? 1 : 2;
      const double c =
          (face == 1 ? m.CorrosionAllowances.Air[1] : m.CorrosionAllowances.Soil[1]) / 1000;
      const double outer = R - c, inner = R - t;
      if (!(outer > inner)) continue;
      for (int j = 0; j < layers; ++j) {
        const double r = inner + (j + 0.5) * (outer - inner) / layers;
        const double y = yc + r * std::sin(theta);
        const double eps = Eps(y);
        // Elastic up to the strength, then flat; a tube that buckles takes the buckling
        // strength of the face in compression and γM1 at every strain.
        const double f =
            buckles && eps < 0 ? std::min(fy, m.LocalBucklingStrength[1][1][face]) : fy;
        const double stress =
            -SignOf(eps) * std::min(210000 * std::fabs(eps), f) / (buckles ? 1.1 : 1.0);
        Add(y, stress, r * (outer - inner) / layers * 2 * Pi / sectors);
      }
    }
    if (m.FillType < FillConcrete) return;
    // The fill concrete: the design strength caps the curve below the strain of peak stress.
    const TBetoniLujuusRec& v = m.FillConcreteValues;
    const double alfa = GetAlfCcKer(0, m.DesignCode, v) * GetAlfCcKer(1, m.DesignCode, v);
    auto concrete = [&](double eps) {
      const double s = GetBetoniJannitys(m.DesignCode, 1, v, eps, 20, false, false, -0.02);
      return alfa * (eps < 0 && -eps < v.KutC1 ? std::min(s, v.Fck / 1.5) : s / 1.5);
    };
    const int rings = 80, parts = 360;
    const double rc = R - t;
    for (int i = 0; i < rings; ++i) {
      const double r = (i + 0.5) * rc / rings;
      for (int j = 0; j < parts; ++j) {
        const double y = yc + r * std::sin((j + 0.5) * 2 * Pi / parts);
        Add(y, concrete(Eps(y)), r * rc / rings * 2 * Pi / parts);
      }
    }
    // The bars, each in place of the concrete it displaces.
    for (const TBarRec& bar : BarList[1]) {
      const double y = yc + bar.Y / 1000, eps = Eps(y), A = bar.Area / 1e6;
      Add(y, -SignOf(eps) * std::min(200000 * std::fabs(eps), 500 / 1.15) - concrete(eps), A);
    }
  }
};

class VivuzKapJaykIndependentTest : public VivuzKapJaykTest {
 protected:
  // The moment at zero axial force of a curve (kNm/m), interpolated between the two points of
  // the engine's curve on either side of it, each integrated independently from its strains:
  // `plane` gives the independent forces (kN/m, kNm/m) of a point.
  // The independent forces of a curve point, per metre: N, M and the scale of N.
  struct TPointForces {
    double N, M, Scale;
  };
  template <typename F>
  static double IndependentMomentAtZero(const TCapacityCurve& curve, F plane) {
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
      if (curve[i].N >= 0 && curve[i + 1].N < 0) {
        const TPointForces a = plane(curve[i]), b = plane(curve[i + 1]);
        // The engine's own points are those of the independent integration.
        for (const auto& [p, q] : {std::pair{curve[i], a}, std::pair{curve[i + 1], b}}) {
          EXPECT_NEAR(p.N, q.N, 1e-3 * q.Scale);
          EXPECT_NEAR(p.Mx, q.M, 1e-3 * std::fabs(q.M));
        }
        return a.M + (b.M - a.M) * a.N / (a.N - b.N);
      }
    }
    ADD_FAILURE() << "the curve does not cross zero axial force";
    return 0;
  }
  // A point of a single pile's curve: the plane through its top and bottom strains, which stand
  // at the edges of the face's curve (the face's outer fibre, its allowance taken off; m).
  static TPointForces PilePoint(const TCapacityCurvePoint& p, bool buckles, double R) {
    TIndependentPlane plane;
    plane.Eps0 = (p.EpsTopY + p.EpsBotY) / 2000;
    plane.Slope = (p.EpsTopY - p.EpsBotY) / 1000 / (2 * R);
    plane.AddPile(0, buckles);
    return {1000 * plane.N / kW, 1000 * plane.M / kW, 1000 * plane.Scale / kW};
  }
};

// The moment at zero axial force of a concrete-filled, a barred and a class-4 pile, and of a
// zig-zag unit, is that of an independent integration of the same planes.
TEST_F(VivuzKapJaykIndependentTest, MomentAtZeroAxialForceOfEverySection) {
  struct Case {
    const char* name;
    double D, t, air;
    int32_t fill;
  } cases[] = {{"concrete", 610, 14.2, 0, FillConcrete},
               {"bars", 610, 14.2, 0, FillConcreteBars},
               {"class 4", 1220, 5, 2, FillNone}};
  auto bars = TTerasMaterClass::CreateParam(A500HW());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design(c.D, c.t, c.fill);
    DesignModel.CorrosionAllowances.Air[1] = c.air;
    Classify();
    CreateBarList();
    for (int i = 0; c.fill == FillConcreteBars && i < 8; ++i)
      AddBar(1, Double2Point{245 * std::cos(i * Pi / 4), 245 * std::sin(i * Pi / 4)}, bars.get(),
             25, 490.9);
    Load();
    CalcCapacityCurves(1, 1, 1, 1, Classes());
    const bool buckles = KapJaykInstance.Buckles() == 1;
    EXPECT_EQ(buckles, c.fill == FillNone);
    const double expected = IndependentMomentAtZero(
        CapacityCurveLists[1][1][1][1],
        [&](const TCapacityCurvePoint& p) {
          return PilePoint(p, buckles, (DesignModel.WorkPileRecs[1][1].Diameter / 2 - c.air) / 1000);
        });
    EXPECT_NEAR(MomentAtZero(1, 1), expected, 1e-3 * expected);
  }

  // A zig-zag unit of two tubes either side of the wall line, about the line between them.
  Design(610, 14.2, FillNone, WallTypeZigZagWall);
  DesignModel.CorrosionAllowances.Air[1] = 0;
  Classify();
  const double W = kW * std::cos(DegToRad(20));
  DesignModel.SystemWidthAlongWall[1] = W;
  Load();
  CalcZigZagCapacityCurves(1, 1, 1, Classes());
  const double h = std::sin(DegToRad(20)) * kW / 2, D = 0.61;
  const double expected =
      IndependentMomentAtZero(CapacityCurveLists[1][3][1][1], [&](const TCapacityCurvePoint& p) {
        // Face 1: the unit's top strain at the top of pile 1, its bottom strain at the bottom
        // of pile 2.
        TIndependentPlane plane;
        plane.Slope = (p.EpsTopY - p.EpsBotY) / 1000 / (2 * h + D);
        plane.Eps0 = p.EpsTopY / 1000 - plane.Slope * (h + D / 2);
        plane.AddPile(h, false);
        plane.AddPile(-h, false);
        return TPointForces{1000 * plane.N / (2 * W), 1000 * plane.M / (2 * W),
                            1000 * plane.Scale / (2 * W)};
      });
  EXPECT_NEAR(DesignModel.ZigZagAxisOffset[1][1], 0, 1e-12);
  EXPECT_NEAR(MomentAtZero(3, 1), expected, 1e-3 * expected);
}
}  // namespace
}  // namespace korvalinjari
