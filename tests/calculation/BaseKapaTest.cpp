/*
 * Checks a cross-section capacity engine against answers that can be worked out by hand: elastic
 * rectangles and circles, a yielding steel tube and single points. Small subclasses supply the
 * material law or the elements through the engine's virtual hooks, and a shared probe layer
 * collects its messages and opens some protected fields. A typical test builds a section, gives it
 * edge strains or loads, and compares the forces, stiffnesses, angles or number of integrations
 * that the engine leaves in its getters. Sections built from their own elements must be finished
 * with Done() before they are integrated, and again after points are added. Strains are negative
 * in compression while compressive stress and axial force are positive; forces are in MN, lengths
 * in m and the internal moment in kNm.
 */
#include "BaseKapa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ErrorUni.h"
#include "Exceptions.h"
#include "Logger.h"
#include "MathPack.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180;

struct TMessage {
  TEngineMessage Kind;
  std::string Text;
};

// What every test double shares: the messages it was shown, its integration count, and access to
// a few working fields that the tests set by hand.
template <typename Base>
class TProbe : public Base {
 public:
  // The handler captures this, so a probe must stay at the address where it was built; a copied or
  // moved one would still write into the old object's Messages.
  TProbe() {
    this->SetDiagnostics([this](TEngineMessage kind, const std::string& text) {
      Messages.push_back({kind, text});
    });
  }
  std::vector<TMessage> Messages;
  // Counted in the integration overrides of TElasticCore and TElementSection. A bare
  // TProbe<TBaseKapasiteetti> has no such override, so its count stays 0.
  int Integrations = 0;
  // The base is a template parameter, so its members are found only through this->; a plain
  // FSisMom would not compile.
  void SetSisMom(double v) { this->FSisMom = v; }
  void SetErrorPercent(double v) { this->FErrorPercent = v; }
  void SetMoments(double mx, double my) {
    this->FMuXk = mx;
    this->FMuYk = my;
  }
  void SetSearchMode(int mode) { this->FMksMinMode = mode; }
  // at() throws for a row outside the table. A negative r becomes a huge unsigned index in the
  // cast and throws as well.
  void SetControlAngle(int r, double a) {
    this->FOhjausPisteMat.at(static_cast<std::size_t>(r)).Angle = a;
  }
};

// A linear elastic core integrated by the engine itself: stress −E·ε, modulus E, service modulus
// Es. Rectangle (type 1) or circle (type 2).
class TElasticCoreBase : public TBaseKapasiteetti {
 public:
  double E = 30000;
  // Kept apart from E so that a test can tell the two moduli apart: with E = 30000 and Es = 12000,
  // EIexaForSLSSWE must come out as 12000·Ix and not 30000·Ix.
  double Es = 0;
  // Counts calls of the overload that takes three indices. The overload with coordinates leaves it
  // alone, so the number is that of the grid cells or circle sectors visited.
  int IndexCalls = 0;
  using TBaseKapasiteetti::HaeElementtinJannitys;
  using TBaseKapasiteetti::HaeElementtinKimmokerroin;
  using TBaseKapasiteetti::HaeElementtiSuureet;
  // Compression is positive stress: a strain of −0.001 gives 30 MPa at E = 30000. The modulus does
  // not depend on the strain, so secant and initial stiffness are the same and every sum has a
  // closed form.
  void HaeElementtiSuureet(int, int, int, double eps, double& s, double& m) override {
    ++IndexCalls;
    s = -E * eps;
    m = E;
  }
  void HaeElementtiSuureet(int, double& s, double, double, double eps, double& m) override {
    s = -E * eps;
    m = E;
  }
  double HaeElementtinJannitys(int, int, int, double eps) override { return -E * eps; }
  double HaeElementtinJannitys(int, double, double, double eps) override { return -E * eps; }
  double HaeElementtinKimmokerroin(int, int, int, double) override { return E; }
  double HaeElementtinKimmokerroin(int, double, double, double) override { return E; }
  double GetServiceModulus(double) override { return Es; }
};

class TElasticCore : public TProbe<TElasticCoreBase> {
 public:
  // The chamfer is always set, because the engine starts with 0.015 and would otherwise cut the
  // corners of every rectangle. n is the element division of material section 0, the engine's own
  // core; n = 0 leaves the core empty.
  TElasticCore(int type, double width, double height, int n, double chamfer = 0) {
    SetSectionType(type);
    SetSecWidth(width);
    SetSecHeight(height);
    SetChamfer(chamfer);
    SetMatElemLkm(0, n);
  }
  // Counts the pass and hands it on unchanged, so the arithmetic under test stays the engine's
  // own.
  void IntegrateBaseSection(int CalcType) override {
    ++Integrations;
    TBaseKapasiteetti::IntegrateBaseSection(CalcType);
  }
};

// Elements of its own (a ring of annular sectors, single points) in material section 1, with an
// elastic-perfectly-plastic law: stress −E·ε within ±fy, secant modulus.
class TElementSectionBase : public TBaseKapasiteetti {
 public:
  double E = 210000;
  double Fy = 355;
  TElementSet Set;

  // Splits the ring into 4n equal sectors of angle d = π/(2n), each placed at its centroid radius.
  // For n = 21 there are 84 sectors of about 4.29°. The half step in (k − 0.5)·d puts the sector
  // borders on the x and y axes, so the layout is symmetric about both and no sector straddles a
  // neutral axis that lies along one of them.
  void AddRing(double ro, double ri, int n) {
    const double d = kPi / (2 * n);
    const double rho = AnnularSectorCentroid(ro, ri, d);
    const double a = AnnularSectorArea(ro, ri, d);
    for (int k = 1; k <= 4 * n; ++k) {
      const double t = (k - 0.5) * d;
      Set.Add(rho * std::cos(t), rho * std::sin(t), a, k, 1);
    }
  }
  // Takes effect after the next Done(), which publishes the new element count to the engine.
  void AddPoint(double x, double y, double a) { Set.Add(x, y, a, 0, 0); }
  // Closes the element set and tells the engine how many elements section 1 has. The remembered
  // plane must be dropped here: the engine skips a plane it has just integrated, and would
  // otherwise return the sums of the section as it was before the new elements.
  void Done() {
    Set.Finish();
    SetMatSecLkm(1);
    SetMatElemLkm(1, Set.Count());
    InvalidatePlane();
  }
  // At E = 210000 a strain of −0.001 gives 210 MPa, while −0.002 would give 420 and is cut to 355.
  // The law is symmetric, so +0.002 gives −355.
  double Stress(double eps) const { return std::clamp(-E * eps, -Fy, Fy); }
  // Works in three steps that need their order: the strains of the current plane, then stress and
  // modulus of each element from its strain, then the sums over the set.
  void IntegrateSection(int CalcType, int) override {
    ElementStrains(Set);
    for (int k = 0; k < Set.Count(); ++k) {
      const auto i = static_cast<std::size_t>(k);
      const double eps = Set.Eps[i];
      const double s = Stress(eps);
      Set.Stress[i] = s;
      // Secant modulus: at a strain of −0.002 the stress is 355, so the modulus drops to 355 /
      // 0.002 = 177500. Near zero strain the quotient would be 0/0, so E stands in, which is also
      // its limit there.
      Set.Modulus[i] = std::fabs(eps) > 1e-12 ? std::fabs(s / eps) : E;
    }
    // Calculation type 1 sums the forces and the compressed area, type 2 the stiffness, and any
    // other type both.
    const unsigned parts = CalcType == 1   ? spForces | spCompressedArea
                           : CalcType == 2 ? spStiffness
                                           : spForces | spCompressedArea | spStiffness;
    SumElements(Set, parts);
  }
};

class TElementSection : public TProbe<TElementSectionBase> {
 public:
  // The strain plane spans the given width and height; the engine's own core is empty.
  TElementSection(double width, double height) {
    // The size is still needed although the core is empty: the four edge strains are given at the
    // edges of this width and height, and the strain of every element is read from the plane they
    // span.
    SetSectionType(2);
    SetSecWidth(width);
    SetSecHeight(height);
    SetMatElemLkm(0, 0);
  }
  void IntegrateSection(int CalcType, int SecNo) override {
    ++Integrations;
    TElementSectionBase::IntegrateSection(CalcType, SecNo);
  }
};

// A steel tube 610 × 14.2 of S355 in 84 sectors.
constexpr double kRo = 0.305;
// Inner radius 0.305 − 0.0142 = 0.2908 m.
constexpr double kRi = 0.305 - 0.0142;
// π·(0.305² − 0.2908²) = 0.02658 m², so the squash load at 355 MPa is about 9.44 MN.
double RingArea() {
  return kPi * (kRo * kRo - kRi * kRi);
}
double RingPlasticMoment(double fy) {
  return fy * 4.0 / 3.0 * (std::pow(kRo, 3) - std::pow(kRi, 3));
}

// Returned by pointer because the probe's message handler holds the address of the object. A call
// with E = 1e9 makes the tube yield at a strain of 3.55e-7, which is practically rigid-plastic.
std::unique_ptr<TElementSection> MakeRing(double E = 210000, double fy = 355) {
  auto s = std::make_unique<TElementSection>(2 * kRo, 2 * kRo);
  s->E = E;
  s->Fy = fy;
  s->AddRing(kRo, kRi, 21);
  s->Done();
  return s;
}

// ================================================================================================
// Integration of the base section and the element sums
// ================================================================================================

TEST(BaseKapaIntegration, ElasticRectangleMatchesClosedFormOfTheGrid) {
  const double b = 0.4, h = 0.6, E = 30000;
  const int n = 20;
  TElasticCore s(1, b, h, n);
  s.Es = 12000;
  // Midpoint cells integrate y² to h³/12·(1 − 1/n²) exactly.
  const double ix = b * h * h * h / 12 * (1 - 1.0 / (n * n));
  const double iy = h * b * b * b / 12 * (1 - 1.0 / (n * n));

  // The edge strains go in as left, right, top, bottom. Uniform −0.001 on 0.4 × 0.6 m gives N =
  // 30·0.24 = 7.2 MN and no moments.
  s.S_Voima(-0.001, -0.001, -0.001, -0.001);
  EXPECT_EQ(s.IndexCalls, n * n);
  EXPECT_NEAR(s.NuK(), E * 0.001 * b * h, 1e-12);
  EXPECT_NEAR(s.MuXk(), 0, 1e-13);
  EXPECT_NEAR(s.MuYk(), 0, 1e-13);
  EXPECT_NEAR(s.EAea(), E * b * h, 1e-9);
  EXPECT_NEAR(s.EIexa(), E * ix, 1e-9);
  EXPECT_NEAR(s.EIeya(), E * iy, 1e-9);
  EXPECT_NEAR(s.EIexaForSLSSWE, 12000 * ix, 1e-9);
  EXPECT_EQ(s.EIxConcrete(), s.EIexa());
  EXPECT_EQ(s.EIyConcrete(), s.EIeya());
  EXPECT_NEAR(s.AcPur(), b * h, 1e-14);
  EXPECT_NEAR(s.NuAc(), s.NuK(), 1e-12);
  // The compression resultant of a uniform strain lies at the centroid.
  EXPECT_NEAR(s.XpPur(), 0, 1e-13);
  EXPECT_NEAR(s.YpPur(), 0, 1e-13);

  // Curvature about x: top −0.003, bottom +0.001; N from the mean strain, Mx = E·κ·Ix.
  s.S_Voima(-0.001, -0.001, -0.003, 0.001);
  // κ = 0.004 / 0.6 = 0.00667 per metre. The mean strain is still −0.001, so N stays 7.2 MN, and
  // Mx = 200·0.007182 = 1.4364 MNm, positive with the top compressed.
  const double kx = (0.001 - -0.003) / h;
  EXPECT_NEAR(s.NuK(), E * 0.001 * b * h, 1e-12);
  EXPECT_NEAR(s.MuXk(), E * kx * ix, 1e-12);
  EXPECT_NEAR(s.MuYk(), 0, 1e-13);

  // Curvature about y: left −0.002, right 0 (plane constant in y).
  s.S_Voima(-0.002, 0.0, -0.001, -0.001);
  // The curvature is −0.005 per metre, so My = −150·0.003192 = −0.479 MNm: more compression on the
  // left makes My negative.
  const double ky = -0.002 / b;
  EXPECT_NEAR(s.NuK(), E * 0.001 * b * h, 1e-12);
  EXPECT_NEAR(s.MuYk(), E * ky * iy, 1e-12);  // the left side is compressed more
  EXPECT_NEAR(s.MuXk(), 0, 1e-13);
}

TEST(BaseKapaIntegration, ChamferCornersComeOutAsFourPointsAtTheirCentroids) {
  const double b = 0.3, h = 0.3, c = 0.015, E = 30000;
  const int n = 10;
  TElasticCore s(1, b, h, n, c);
  s.S_Voima(-0.001, -0.001, -0.001, -0.001);
  // Each corner loses a triangle of c²/2, the four together 2c² = 0.00045 m², which leaves 0.08955
  // of 0.09 m².
  EXPECT_NEAR(s.AcPur(), b * h - 2 * c * c, 1e-15);
  EXPECT_NEAR(s.NuK(), E * 0.001 * (b * h - 2 * c * c), 1e-12);
  // The centroid of a corner triangle is c/3 inside the edges, here at 0.15 − 0.005 = 0.145 m.
  // Only area times distance squared is deducted; the triangle's own inertia is not part of a
  // point.
  const double corner = c * c / 2 * std::pow(h / 2 - c / 3, 2);
  EXPECT_NEAR(s.EIexa(), E * (b * h * h * h / 12 * (1 - 1.0 / (n * n)) - 4 * corner), 1e-10);

  // Chamfer 0: no corner correction.
  TElasticCore plain(1, b, h, n, 0.0);
  plain.S_Voima(-0.001, -0.001, -0.001, -0.001);
  EXPECT_NEAR(plain.AcPur(), b * h, 1e-15);
}

TEST(BaseKapaIntegration, ElasticCircleOf21RingsHas924SectorsAndItsClosedForm) {
  const double r = 0.29, E = 30000;
  TElasticCore s(2, 2 * r, 2 * r, 21);
  s.S_Voima(-0.001, -0.001, -0.001, -0.001);
  // 924 = 2·21·22. The same 2·n·(n + 1) gives 4 for a single ring, as the one-ring test expects.
  EXPECT_EQ(s.IndexCalls, 924);
  EXPECT_NEAR(s.NuK() / (E * 0.001 * kPi * r * r), 1, 1e-13);  // the sectors tile the disc
  EXPECT_NEAR(s.EAea() / (E * kPi * r * r), 1, 1e-13);
  // Centroid quadrature of y²: within 0.15 % at 21 rings.
  const double ei = E * kPi * std::pow(r, 4) / 4;
  EXPECT_NEAR(s.EIexa() / ei, 1, 1.5e-3);
  EXPECT_NEAR(s.EIeya() / ei, 1, 1.5e-3);
  // Equal stiffness about both axes shows that the sectors are laid out alike in x and y, apart
  // from rounding.
  EXPECT_NEAR(s.EIexa(), s.EIeya(), 1e-9 * ei);

  // A linear plane: N from the mean strain, Mx = κ·EI of the same quadrature.
  s.S_Voima(-0.0005, -0.0005, -0.002, 0.001);
  // Top −0.002 and bottom +0.001 over 0.58 m. Mx is compared first with the engine's own EI, where
  // the quadrature error cancels and the tolerance can be tight, and then with the exact circle,
  // where it does not.
  const double k = 0.003 / (2 * r);
  EXPECT_NEAR(s.NuK() / (E * 0.0005 * kPi * r * r), 1, 1e-12);
  EXPECT_NEAR(s.MuXk(), k * s.EIexa(), 1e-12);
  EXPECT_NEAR(s.MuXk() / (k * ei), 1, 1.5e-3);
  EXPECT_NEAR(s.MuYk(), 0, 1e-13);
}

TEST(BaseKapaIntegration, OneRingCircleHasFourSectorsAtTheQuadrantCentroid) {
  const double r = 0.2, E = 1000;
  TElasticCore s(2, 2 * r, 2 * r, 1);
  s.E = E;
  s.S_Voima(-0.001, -0.001, -0.001, -0.001);
  EXPECT_EQ(s.IndexCalls, 4);
  // Quadrant centroid 4R·sin(π/4)/(3·π/2), at 45°: Σ A·y² = πR²·rc²/2.
  const double rc = 4 * r * std::sin(kPi / 4) / (3 * kPi / 2);
  EXPECT_NEAR(s.EIexa(), E * kPi * r * r * rc * rc / 2, 1e-12);
}

TEST(BaseKapaIntegration, WallThicknessComesOffEverySideOfTheCore) {
  TElasticCore rect(1, 0.4, 0.6, 10);
  rect.SetSeinaVahvuus(0.05);
  rect.SetChamfer(0);
  rect.S_Voima(-0.001, -0.001, -0.001, -0.001);
  // 0.05 m comes off both ends of each side, so 0.4 × 0.6 becomes 0.3 × 0.5; for the circle below
  // the radius goes from 0.30 to 0.25.
  EXPECT_NEAR(rect.AcPur(), 0.3 * 0.5, 1e-15);

  TElasticCore circle(2, 0.6, 0.6, 5);
  circle.SetSeinaVahvuus(0.05);
  circle.S_Voima(-0.001, -0.001, -0.001, -0.001);
  EXPECT_NEAR(circle.AcPur(), kPi * 0.25 * 0.25, 1e-14);
}

TEST(BaseKapaIntegration, NoBaseElementsLeavesEverythingAtZero) {
  TElasticCore s(2, 0.6, 0.6, 0);
  // The strains are uneven on purpose: any element left in the core would show up as a force or a
  // moment. The exact comparisons with 0 hold because nothing is added to the sums.
  s.S_Voima(-0.001, 0.002, -0.003, 0.001);
  EXPECT_EQ(s.IndexCalls, 0);
  EXPECT_EQ(s.NuK(), 0);
  EXPECT_EQ(s.EAea(), 0);
  EXPECT_EQ(s.EIyConcrete(), 0);
  EXPECT_EQ(s.EIxConcrete(), 0);
  EXPECT_EQ(s.SisMom(), 0);
}

TEST(BaseKapaIntegration, InternalMomentIsTheMomentOfBothResultantsAboutTheForceLine) {
  // Rigid-plastic points: one compressed at (0.1, 0.1), one tensioned at (−0.1, −0.1).
  TElementSection s(0.4, 0.4);
  s.E = 1e9;
  s.Fy = 100;
  s.AddPoint(0.1, 0.1, 0.01);
  s.AddPoint(-0.1, -0.1, 0.01);
  s.Done();
  // The plane has κ = 0.004 / 0.4 = 0.01, so the points at y = ±0.1 get ∓0.001. At E = 1e9 both
  // are far past yield and carry exactly 100·0.01 = 1 MN, one in compression and one in tension.
  s.S_Voima(0, 0, -0.002, 0.002);
  EXPECT_DOUBLE_EQ(s.NuPur(), 1.0);
  EXPECT_DOUBLE_EQ(s.NuVeto(), -1.0);
  EXPECT_DOUBLE_EQ(s.XpPur(), 0.1);
  EXPECT_DOUBLE_EQ(s.YpVeto(), -0.1);
  // The force line is the y axis; signed distance of (x, y) from it is −x.
  EXPECT_NEAR(s.SisMom(), 1000 * 1.0 * -0.1 + 1000 * -1.0 * 0.1, 1e-9);

  // With nothing compressed the compression resultant is (0, 0) and adds nothing.
  s.S_Voima(0.002, 0.002, 0.002, 0.002);
  EXPECT_EQ(s.NuPur(), 0);
  EXPECT_EQ(s.XpPur(), 0);
  EXPECT_EQ(s.YpPur(), 0);
  EXPECT_NEAR(s.SisMom(), 1000 * s.NuVeto() * -s.XpVeto(), 1e-9);
}

TEST(BaseKapaIntegration, RunningExtremesFollowEveryIntegrationUntilReset) {
  TElasticCore s(2, 0.6, 0.6, 5);
  s.S_Voima(-0.001, -0.001, -0.001, -0.001);
  const double n1 = s.NuK();
  s.S_Voima(0.001, 0.001, 0.001, 0.001);
  // The second state is in tension and must leave the earlier maximum untouched while it sets the
  // minimum. Resetting is up to the caller, since no integration clears the extremes by itself.
  EXPECT_EQ(s.NukMax(), n1);
  EXPECT_EQ(s.NukMin(), -n1);
  s.NollaaMksMinArvot();
  EXPECT_EQ(s.NukMax(), 0);
  EXPECT_EQ(s.NukMin(), 0);
}

TEST(BaseKapaIntegration, GrossStiffnessIsTakenAboutTheElasticCentre) {
  // A ring with one extra point: the centroid moves off the origin.
  auto s = MakeRing();
  s->AddPoint(0, 0.2, 0.01);
  s->Done();
  double ea = 0, eix = 0, eiy = 0;
  s->GrossStiffness(ea, eix, eiy);
  const double a = RingArea() + 0.01;
  EXPECT_NEAR(ea / (210000 * a), 1, 1e-12);
  // The ring's centroid is at the origin, so the point alone shifts the centre: 0.002 / 0.03658 =
  // 0.0547 m upwards. EIx about that centre is the sum about the origin less a·y0². The point has
  // x = 0 and adds nothing to EIy.
  const double y0 = 0.01 * 0.2 / a;
  const double ringI = kPi / 4 * (std::pow(kRo, 4) - std::pow(kRi, 4));
  EXPECT_NEAR(eix / (210000 * (ringI + 0.01 * 0.04 - a * y0 * y0)), 1, 1e-3);
  EXPECT_NEAR(eiy / (210000 * ringI), 1, 1e-3);
  // The section still integrates forces afterwards.
  s->S_Voima(-0.001, -0.001, -0.001, -0.001);
  // GrossStiffness must not leave its own mode or sums behind. At −0.001 everything is still
  // elastic at 210 MPa, so N = 210·a.
  EXPECT_NEAR(s->NuK(), 210 * a, 1e-9);
}

TEST(BaseKapaIntegration, ResetStiffnessSetsTheStartingValues) {
  TElasticCore s(2, 0.6, 0.6, 5);
  // Integrated first so that the stiffnesses hold real sums; the values checked below can then
  // come only from the reset.
  s.S_Voima(-0.001, -0.001, -0.001, -0.001);
  s.ResetStiffness();
  EXPECT_EQ(s.EAea(), 1000);
  EXPECT_EQ(s.EIeya(), 10);
  EXPECT_EQ(s.EIexa(), 10);
  EXPECT_EQ(s.EIexaForSLSSWE, 10);
  EXPECT_EQ(s.NeutAksXY().Xk, 0);
  EXPECT_EQ(s.NeutAksXY().Yk, 0);
}

TEST(BaseKapaIntegration, MissingHooksSayWhichProcedureIsNotInherited) {
  TProbe<TBaseKapasiteetti> s;
  s.SetMatElemLkm(0, 1);  // one grid cell and the four chamfer corners
  s.S_Voima(-0.001, -0.001, -0.001, -0.001);
  ASSERT_EQ(s.Messages.size(), 5u);
  for (const auto& m : s.Messages) {
    EXPECT_EQ(m.Kind, TEngineMessage::MissingHook);
    EXPECT_EQ(m.Text, "Proceduuria HaeElementtiSuureet ei ole periytetty!");
  }
  s.Messages.clear();
  // Type 1 asks for the stress alone and type 2 for the modulus alone, while the default asks for
  // both in one call. That is why each type names a different hook in its message.
  s.SetCalcType(1);
  s.S_Voima(-0.001, -0.001, -0.001, -0.001);
  ASSERT_EQ(s.Messages.size(), 5u);
  EXPECT_EQ(s.Messages[0].Text, "Proceduuria HaeElementtinJannitys ei ole periytetty!");
  s.Messages.clear();
  s.SetCalcType(2);
  s.S_Voima(-0.001, -0.001, -0.001, -0.001);
  ASSERT_EQ(s.Messages.size(), 5u);
  EXPECT_EQ(s.Messages[4].Text, "Proceduuria HaeElementtinKimmokerroin ei ole periytetty!");
  EXPECT_EQ(s.NuK(), 0);
}

// A notice of the calculation goes to the diagnostics with its own kind; without them it goes
// into the log as a warning and never into a dialog.
TEST(BaseKapaIntegration, CalculationNoticesThroughTheDiagnosticsElseIntoTheLog) {
  TProbe<TBaseKapasiteetti> s;
  s.Notice("No moment");
  ASSERT_EQ(s.Messages.size(), 1u);
  EXPECT_EQ(s.Messages[0].Kind, TEngineMessage::CalculationNotice);
  EXPECT_EQ(s.Messages[0].Text, "No moment");

  test::TempDir tmp;
  ResetLogForTests();
  SetLogFileName(tmp.File("calc.LOG"));
  int dialogs = 0;
  const TAppMessageHandler saved = SetAppMessageHandler([&](const TAppMessageRequest&) {
    ++dialogs;
    return mrOk;
  });
  // This engine has no diagnostics handler, so the notice has to take the way into the log.
  TBaseKapasiteetti plain;
  plain.Notice("No moment either");
  // The log is closed before it is read so that the line is surely in the file, and the dialog
  // handler is restored before the checks.
  CloseLog();
  SetAppMessageHandler(saved);
  EXPECT_EQ(dialogs, 0);
  EXPECT_NE(test::ReadFileBytes(tmp.File("calc.LOG")).find("(Warning): No moment either"),
            std::string::npos);
  ResetLogForTests();
}

TEST(BaseKapaIntegration, ConstructorDefaults) {
  TBaseKapasiteetti s;
  // The strain table starts with six rows, so its highest index is 5.
  EXPECT_EQ(s.MuodArrayHi(), 5);
  EXPECT_EQ(s.SectionType(), 1);
  EXPECT_EQ(s.SecWidth(), 0.3);
  EXPECT_EQ(s.XMin(), -0.15);
  EXPECT_EQ(s.YMks(), 0.15);
  EXPECT_EQ(s.Chamfer(), 0.015);
  EXPECT_DOUBLE_EQ(s.ForceAngle(), kPi / 2);
  EXPECT_DOUBLE_EQ(s.ForceDegAngle(), 90);
  EXPECT_EQ(s.AngleIndex(), 1);
  EXPECT_DOUBLE_EQ(s.BoundaryAngle(), 80 * kRad);
  EXPECT_EQ(s.DeltaItMom(), 0.2);
  EXPECT_EQ(s.ForceDifferencePros(), 1.0);
  EXPECT_EQ(s.MksKesNurPur(), 0.01);
  EXPECT_EQ(s.MksReuPur(), -0.0035);
  EXPECT_TRUE(s.CheckInternalForces());
  EXPECT_FALSE(s.CheckForcesAtEveryPoint());
  EXPECT_TRUE(s.ShowResults());
  EXPECT_TRUE(s.ShowConvergError());
  EXPECT_FALSE(s.CalcTensileForce());
  EXPECT_EQ(s.MatSecLkm(), 0);
  // Material section 0, the engine's own core, exists even with a section count of 0. Index 1 lies
  // above that count and throws.
  EXPECT_EQ(s.GetMatElemLkm(0), 0);
  EXPECT_THROW(s.GetMatElemLkm(1), ERangeError);
}

TEST(BaseKapaIntegration, SizePropertiesKeepEdgesAndWidthsTogether) {
  TBaseKapasiteetti s;
  // The edges can be moved one at a time and need not be symmetric: from −0.1 to 0.3 the width is
  // 0.4.
  s.SetXMin(-0.1);
  s.SetXMks(0.3);
  EXPECT_DOUBLE_EQ(s.SecWidth(), 0.4);
  s.SetChamfer(0.03);
  s.SetChamfer(0);
  EXPECT_EQ(s.Chamfer(), 0);
  // The count does not include section 0, so after 3 the indices 0 to 3 are valid and the new
  // sections start without elements.
  s.SetMatSecLkm(3);
  EXPECT_EQ(s.GetMatElemLkm(3), 0);
  EXPECT_THROW(s.SetMatSecLkm(-2), ERangeError);
}

// ================================================================================================
// Strain table
// ================================================================================================

TEST(BaseKapaTable, DefaultRows) {
  TBaseKapasiteetti s;
  const double rows[6][2] = {{-0.002, -0.002}, {-0.003, 0}, {-0.0035, 0.003},
                             {-0.0035, 0.01},  {0, 0.01},   {0.0025, 0.01}};
  // Steps from each row to the next one. They add up to 90, which with the starting point makes
  // the 91 points of the full capacity curve. The last row has no successor and therefore 0 steps.
  const int steps[6] = {10, 17, 38, 10, 15, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(s.GetPurElement(i), rows[i][0]);
    EXPECT_EQ(s.GetVetElement(i), rows[i][1]);
    EXPECT_EQ(s.ValiLkm(i), steps[i]);
    EXPECT_EQ(s.MuodMuu(i).FAngle, -1);
  }
  EXPECT_EQ(s.DefMuodMuu(6).FKpl, 0);
}

TEST(BaseKapaTable, IndexAboveTheLastRowShowsItsMessage) {
  TProbe<TBaseKapasiteetti> s;
  // Reading past the end gives the last row together with a message, so a caller does get usable
  // strains. Writing past the end changes nothing, and a negative index throws in both directions.
  const TMuodMuuPisteet row = s.GetMuodMuu(7);
  EXPECT_EQ(row.FPur, 0.0025);
  EXPECT_EQ(row.FKpl, 0);
  ASSERT_EQ(s.Messages.size(), 1u);
  EXPECT_EQ(s.Messages[0].Kind, TEngineMessage::TableIndexRead);
  EXPECT_EQ(s.Messages[0].Text,
            "Indeksi ylittää muodonmuutosmatriisin ylärajan!\rPalautetaan suurin arvo");

  s.SetPurElement(6, 0.5);
  ASSERT_EQ(s.Messages.size(), 2u);
  EXPECT_EQ(s.Messages[1].Kind, TEngineMessage::TableIndexWrite);
  EXPECT_EQ(s.Messages[1].Text,
            "Indeksi ylittää muodonmuutosmatriisin ylärajan!\rUutta arvoa ei aseteta!");
  EXPECT_EQ(s.GetPurElement(5), 0.0025);

  EXPECT_THROW(s.GetMuodMuu(-1), ERangeError);
  EXPECT_THROW(s.SetVetElement(-1, 0), ERangeError);
}

TEST(BaseKapaTable, WritingTheHighIndexSetsTheRowCount) {
  TBaseKapasiteetti s;
  // The setter takes the number of rows and the getter gives the highest index, so 6 is read back
  // as 5. Writing back a value that was read would cost the table its last row.
  s.SetMuodArrayHi(6);
  EXPECT_EQ(s.MuodArrayHi(), 5);
  s.SetMuodArrayHi(8);
  EXPECT_EQ(s.MuodArrayHi(), 7);
  s.SetMuodMuu(7, {-0.001, 0.002, 0.5, 3});
  EXPECT_EQ(s.GetVKplElement(7), 3);
  EXPECT_THROW(s.SetMuodArrayHi(-1), ERangeError);
}

// ================================================================================================
// Control points, the angle iteration and the capacity curve
// ================================================================================================

TEST(BaseKapaCurve, ControlPointAtNinetyDegrees) {
  for (int type : {1, 2}) {
    TBaseKapasiteetti s;
    s.SetSectionType(type);
    // At 90° the plane does not vary in x. The top gets −0.0035, the bottom 0.003, and both side
    // edges the mean of the two, −0.00025. Rectangle and circle agree in this direction.
    const TOhjausPisteet p = s.ControlPointStrains(kPi / 2, -0.0035, 0.003);
    EXPECT_NEAR(p.YmY, -0.0035, 1e-15) << type;
    EXPECT_NEAR(p.YmA, 0.003, 1e-15) << type;
    EXPECT_NEAR(p.XmV, -0.00025, 1e-15) << type;
    EXPECT_NEAR(p.XmO, -0.00025, 1e-15) << type;
    EXPECT_EQ(p.Quadrand, 1);
  }
}

struct TShiftCase {
  int Type;
  double Degrees;
};
class BaseKapaEdgeShift : public ::testing::TestWithParam<TShiftCase> {};

TEST_P(BaseKapaEdgeShift, PlaneHasPurAtTheFarPointInItsDirectionAndVetOpposite) {
  const auto [type, degrees] = GetParam();
  const double w = 0.5, h = 0.3, pur = -0.0035, vet = 0.002;
  // No elements are needed, since only the strain plane is examined. A circle takes its diameter
  // for both sizes.
  TElasticCore s(type, w, type == 2 ? w : h, 0);
  const double t = degrees * kRad;
  if (type == 1) {
    // Both forms of the y shift (f below and above 1) give ((Vet − Pur)/2)·W/(W + f·H), and the
    // two shifts add up to half the strain difference.
    const double dx = s.EdgeShiftX(0, t, pur, vet);
    const double dy = s.EdgeShiftY(0, t, pur, vet);
    // At 45° f is 1, so dy = 0.00275·0.5 / 0.8 = 0.00171875 and dx = 0.00103125, together the
    // 0.00275 that is half the strain difference.
    const double f = std::fabs(std::tan(t));
    EXPECT_NEAR(dy, (vet - pur) / 2 * w / (w + f * h), 1e-15);
    EXPECT_NEAR(dx + dy, (vet - pur) / 2, 1e-15);
  }
  s.S_Voima(s.ControlPointStrains(t, pur, vet));
  double x = 0, y = 0;
  if (type == 1) {
    // On a rectangle the far point is the corner in the quadrant of the angle: 120° gives (−0.25,
    // 0.15). On a circle it is the point of the rim in that direction. The rectangle cases avoid
    // multiples of 90°, where two corners would be equally far.
    x = (std::cos(t) > 0 ? 1 : -1) * w / 2;
    y = (std::sin(t) > 0 ? 1 : -1) * h / 2;
  } else {
    x = w / 2 * std::cos(t);
    y = w / 2 * std::sin(t);
  }
  EXPECT_NEAR(s.EpsXYp(x, y), pur, 1e-15);
  EXPECT_NEAR(s.EpsXYp(-x, -y), vet, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Angles, BaseKapaEdgeShift,
                         ::testing::Values(TShiftCase{1, 10}, TShiftCase{1, 45}, TShiftCase{1, 70},
                                           TShiftCase{1, 120}, TShiftCase{1, 200},
                                           TShiftCase{1, 300}, TShiftCase{2, 10}, TShiftCase{2, 45},
                                           TShiftCase{2, 100}, TShiftCase{2, 230},
                                           TShiftCase{2, 300}));

TEST(BaseKapaCurve, AngleBeyondOneTurnGivesThePlaneOfItsDirection) {
  TBaseKapasiteetti s;
  s.SetSectionType(2);
  // 5°, 365° and −355° are the same direction. The tolerance allows for the rounding of the sine
  // and cosine of the larger angles.
  const TOhjausPisteet a = s.ControlPointStrains(5 * kRad, -0.0035, 0.002);
  const TOhjausPisteet b = s.ControlPointStrains(365 * kRad, -0.0035, 0.002);
  const TOhjausPisteet c = s.ControlPointStrains(-355 * kRad, -0.0035, 0.002);
  for (const TOhjausPisteet& p : {b, c}) {
    EXPECT_NEAR(p.XmV, a.XmV, 1e-15);
    EXPECT_NEAR(p.XmO, a.XmO, 1e-15);
    EXPECT_NEAR(p.YmY, a.YmY, 1e-15);
    EXPECT_NEAR(p.YmA, a.YmA, 1e-15);
  }
}

TEST(BaseKapaCurve, AngleStepDoublesAfterThreeStepsOneWayAndShrinksOnAReversal) {
  TProbe<TBaseKapasiteetti> s;
  // KulMuut is a step in degrees, while the angle itself is in radians. The internal moment
  // shrinks from 10 to 3 over the eight trials, so the direction is kept throughout.
  s.SetCalcAngle(kPi / 2);
  s.ItApu = 0;
  double moment = 10;
  std::vector<double> steps;
  for (int trial = 1; trial <= 8; ++trial) {
    s.ItKier = trial;
    s.SetSisMom(moment);
    ASSERT_TRUE(s.AdjustCalcAngle());
    steps.push_back(s.KulMuut);
    moment -= 1;  // shrinking: keep the direction
  }
  // The first three steps stay at 0.2, and then each doubles the one before. The eighth would be
  // 6.4 and is held at the largest step, 5. Together they turn the axis by 11.6°, well inside the
  // band, so the edge does not disturb the sequence.
  const std::vector<double> expected = {0.2, 0.2, 0.2, 0.4, 0.8, 1.6, 3.2, 5};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_DOUBLE_EQ(steps[i], expected[i]) << i;
  EXPECT_EQ(s.Suunta, 1);
  // The internal moment grows: the direction reverses and the step is divided by 3.
  const double before = s.CalcAngle();
  s.ItKier = 9;
  // The last trial had a moment of 3 and moment is now 2, so this sets 7: larger than before,
  // which makes the search turn back with a step of 5 / 3 = 1.67°.
  s.SetSisMom(moment + 5);
  ASSERT_TRUE(s.AdjustCalcAngle());
  EXPECT_EQ(s.Suunta, -1);
  EXPECT_DOUBLE_EQ(s.KulMuut, 5.0 / 3);
  EXPECT_NEAR(s.CalcAngle(), before - 5.0 / 3 * kRad, 1e-15);
  // Within the tolerance the search has converged.
  s.ItKier = 10;
  // Exactly the default DeltaItMom; the limit itself counts as converged.
  s.SetSisMom(0.2);
  EXPECT_FALSE(s.AdjustCalcAngle());
}

TEST(BaseKapaCurve, AngleIsHeldAtTheEdgeOfTheBandAndTheSearchEndsThere) {
  TProbe<TBaseKapasiteetti> s;
  const double edge = kPi / 2 + kPi / 4;
  // 0.1° below the edge at 135°. The first step of 0.2° would pass it, so the angle stops on the
  // edge and the trial still counts. The next one has nowhere to go and ends the search with the
  // moment still at 40, so false does not by itself mean that the moment has vanished.
  s.SetCalcAngle(edge - 0.1 * kRad);
  s.ItKier = 1;
  s.SetSisMom(50);
  EXPECT_TRUE(s.AdjustCalcAngle());
  EXPECT_DOUBLE_EQ(s.CalcAngle(), edge);
  s.ItKier = 2;
  s.SetSisMom(40);
  EXPECT_FALSE(s.AdjustCalcAngle());
  EXPECT_DOUBLE_EQ(s.CalcAngle(), edge);
}

TEST(BaseKapaCurve, NoAngleIterationWithoutTheInternalForceCheck) {
  TProbe<TBaseKapasiteetti> s;
  s.SetCheckInternalForces(false);
  s.ItKier = 1;
  s.SetSisMom(100);
  EXPECT_FALSE(s.AdjustCalcAngle());
}

TEST(BaseKapaCurve, PointWithinTheToleranceAtTheFirstTrialCostsOneIntegration) {
  auto s = MakeRing();
  // The ring is symmetric about the force direction, so the internal moment is within its
  // tolerance at the force angle and no turning is needed.
  s->LaskePiste(true, kPi / 2, -0.0035, 0.003);
  EXPECT_EQ(s->ItKier, 1);
  EXPECT_EQ(s->Integrations, 1);  // the final plane equals the trial and is not integrated again
  EXPECT_LE(std::fabs(s->SisMom()), 0.2);
}

TEST(BaseKapaCurve, AnglePointTurnsTheNeutralAxisOfAnUnsymmetricSection) {
  auto s = MakeRing();
  s->AddPoint(0.2, 0.1, 0.004);  // a heavy bar right of the centre line
  s->Done();
  // With false the plane is evaluated at the given angle alone, which gives the moment the search
  // then has to improve on. The same strains with true let the angle turn.
  s->LaskePiste(false, kPi / 2, -0.0035, 0.003);
  const double atForceAngle = std::fabs(s->SisMom());
  ASSERT_GT(atForceAngle, 0.2);
  const TOhjausPisteet p = s->LaskePiste(true, kPi / 2, -0.0035, 0.003);
  EXPECT_LT(std::fabs(s->SisMom()), atForceAngle);
  EXPECT_NE(p.Angle, kPi / 2);
  EXPECT_EQ(p.Angle, s->CalcAngle());
  EXPECT_LE(s->ItKier, 20);
}

TEST(BaseKapaCurve, SectionChangedBetweenTwoCallsIsIntegratedAfresh) {
  auto s = MakeRing();
  s->LaskePiste(false, kPi / 2, -0.002, -0.002);
  const double n1 = s->NuK();
  s->Fy = 235;  // the caller changes the material between two searches
  s->LaskePiste(false, kPi / 2, -0.002, -0.002);
  // At −0.002 the whole ring yields with either strength (355 / 210000 = 0.0017), so N follows fy
  // alone. Fy was changed without InvalidatePlane(), so a second call with the same plane must not
  // rely on the sums of the first one.
  EXPECT_NEAR(s->NuK() / n1, 235.0 / 355, 1e-12);
  EXPECT_EQ(s->Integrations, 2);
}

// Records the neutral-axis angles the engine tries.
class TAngleRecorder : public TElementSection {
 public:
  using TElementSection::TElementSection;
  std::vector<double> Angles;
  // The angle passes through here whenever a control plane is built, which makes it a convenient
  // place to listen. The call is passed on, so the search runs as it would without the recorder.
  double EdgeShiftX(double Offset, double Angle, double Pur, double Vet) override {
    Angles.push_back(Angle);
    return TElementSection::EdgeShiftX(Offset, Angle, Pur, Vet);
  }
};

TEST(BaseKapaCurve, ScanRunsFromFortyDegreesBelowToFortyAboveTheForceAngle) {
  TAngleRecorder s(2 * kRo, 2 * kRo);
  s.AddRing(kRo, kRi, 21);
  s.Done();
  s.SetMuodArrayHi(2);  // rows 0 and 1
  s.SetCalcAngle(s.ForceAngle());
  s.BuildControlPoints();
  // 2 rows at the force angle, then row 1: the force angle and the scan of 41 angles.
  ASSERT_GE(s.Angles.size(), 2u + 1u + 41u);
  // Entries 0 and 1 are the two rows at the force angle, entry 2 is row 1 again, and the scan
  // follows from entry 3 in steps of 2°: entry 3 is 50°, entry 23 is 90° and entry 43 is 130°.
  EXPECT_DOUBLE_EQ(s.Angles[2], kPi / 2);
  for (int k = 0; k <= 40; ++k)
    EXPECT_NEAR(s.Angles[3 + static_cast<std::size_t>(k)] / kRad, 50 + 2 * k, 1e-9) << k;
  // Row 0 takes the angle of row 1.
  EXPECT_EQ(s.OhjausPiste(0).Angle, s.OhjausPiste(1).Angle);
}

TEST(BaseKapaCurve, SegmentAcrossZeroDegreesTurnsThroughZero) {
  TProbe<TBaseKapasiteetti> s;
  s.SetControlAngle(0, 350 * kRad);
  s.SetControlAngle(1, 10 * kRad);
  // The short way from 350° to 10° is 20° through zero, 2° a step; a plain difference would give
  // −34° a step and sweep round the other side. The strains come from the default rows 0 and 1:
  // −0.002 to −0.003 and −0.002 to 0.
  const auto d = s.SegmentIncrements(0, 10);
  EXPECT_NEAR(d.dAngle / kRad, 2, 1e-12);
  EXPECT_DOUBLE_EQ(d.dPur, (-0.003 - -0.002) / 10);
  EXPECT_DOUBLE_EQ(d.dVet, 0.002 / 10);
  s.SetControlAngle(0, 10 * kRad);
  s.SetControlAngle(1, 350 * kRad);
  EXPECT_NEAR(s.SegmentIncrements(0, 10).dAngle / kRad, -2, 1e-12);
}

// Keeps every curve point the engine hands over.
struct TCurvePoint {
  int Mode;
  double N, Mx, My, Angle;
};
class TCurveRing : public TElementSection {
 public:
  TCurveRing() : TElementSection(2 * kRo, 2 * kRo) {
    AddRing(kRo, kRi, 21);
    Done();
  }
  std::vector<TCurvePoint> Points;
  int Starts = 0, Ends = 0;
  void CurveStart() override { ++Starts; }
  void CurveEnd() override { ++Ends; }
  // The values are copied at once, because the getters show the engine's current state and the
  // next point overwrites it.
  void CurvePointReady() override {
    Points.push_back({PointMode(), NuK(), MuXk(), MuYk(), CalcAngle()});
  }
};

TEST(BaseKapaCurve, DefaultTableGivesNinetyOnePointsFromSquashToPullOut) {
  TCurveRing s;
  // Without this the curve ends at the first tensile point and the rows towards pull-out are not
  // reached.
  s.SetCalcTensileForce(true);
  s.LaskeKapasiteettiKayra();
  ASSERT_EQ(s.Points.size(), 91u);
  EXPECT_EQ(s.Starts, 1);
  EXPECT_EQ(s.Ends, 1);
  EXPECT_EQ(s.MitMaks(), 90);
  EXPECT_EQ(s.MitLask(), 90);
  // The first row has −0.002 all over and the last at least 0.0025, both beyond the yield strain
  // of 0.0017, so both ends of the curve are the full 9.44 MN.
  const double npl = 355 * RingArea();
  EXPECT_NEAR(s.Points.front().N / npl, 1, 1e-12);  // all yielded in compression
  EXPECT_NEAR(s.Points.back().N / -npl, 1, 1e-12);  // all yielded in tension
  EXPECT_NEAR(s.Points.front().Mx, 0, 1e-12);
  // Point modes: 1 first, r + 2 at the end of segment r, 0 between.
  EXPECT_EQ(s.Points[0].Mode, 1);
  // Running sums of the row steps 10, 17, 38, 10 and 15. Point 0 opens the curve, so each sum is
  // also the index of the point that closes its segment.
  const int ends[] = {10, 27, 65, 75, 90};
  for (int r = 0; r < 5; ++r)
    EXPECT_EQ(s.Points[static_cast<std::size_t>(ends[r])].Mode, r + 2);
  EXPECT_EQ(s.Points[5].Mode, 0);
  // The section is symmetric: every point bends about x in the force direction only.
  double mMax = 0;
  for (const auto& p : s.Points) {
    EXPECT_NEAR(p.My, 0, 1e-9);
    EXPECT_GE(p.Mx, -1e-9);
    EXPECT_DOUBLE_EQ(p.Angle, kPi / 2);
    mMax = std::max(mMax, p.Mx);
  }
  // No point bends more than the plastic moment; the strongest comes close to it.
  EXPECT_LE(mMax, RingPlasticMoment(355) * (1 + 1e-12));
  EXPECT_GT(mMax, 0.9 * RingPlasticMoment(355));
}

TEST(BaseKapaCurve, WithoutTensionTheCurveStopsAtTheFirstTensileForce) {
  TCurveRing s;
  s.LaskeKapasiteettiKayra();
  ASSERT_GT(s.Points.size(), 2u);
  ASSERT_LT(s.Points.size(), 91u);
  EXPECT_LT(s.Points.back().N, 0);
  for (std::size_t i = 0; i + 1 < s.Points.size(); ++i)
    EXPECT_GE(s.Points[i].N, 0) << i;
  EXPECT_EQ(s.Ends, 1);
  // Progress is measured differently here: the end is not a number of points but the squash load
  // in whole MN, 9.44 rounded to 9.
  EXPECT_EQ(s.MitMaks(), RoundToInt(355 * RingArea()));
}

TEST(BaseKapaCurve, WithoutTheInternalForceCheckEveryPointStaysAtTheForceAngle) {
  TCurveRing s;
  // The bar makes the section unsymmetric, so with the internal force check on the angle would
  // turn. That it stays at 90° is therefore due to the switch and not to symmetry.
  s.AddPoint(0.2, 0.1, 0.004);
  s.Done();
  s.SetCheckInternalForces(false);
  s.SetCalcTensileForce(true);
  s.LaskeKapasiteettiKayra();
  ASSERT_EQ(s.Points.size(), 91u);
  for (const auto& p : s.Points)
    EXPECT_DOUBLE_EQ(p.Angle, kPi / 2);
  for (int r = 0; r < 6; ++r)
    EXPECT_DOUBLE_EQ(s.OhjausPiste(r).Angle, kPi / 2);
  // One plastic-centre integration and one per point.
  EXPECT_EQ(s.Integrations, 1 + 91);
}

TEST(BaseKapaCurve, StopFromTheProgressHookEndsTheCurve) {
  TCurveRing s;
  s.SetCalcTensileForce(true);
  int calls = 0;
  // Returning true asks the engine to stop. CurveEnd still comes once, so whatever was opened in
  // CurveStart can be closed after a stop as well.
  s.SetProgressHook([&](int done, int) {
    ++calls;
    return done >= 5;
  });
  s.LaskeKapasiteettiKayra();
  EXPECT_TRUE(s.Aborted());
  EXPECT_EQ(s.Ends, 1);
  EXPECT_LT(s.Points.size(), 91u);
  EXPECT_GT(calls, 0);
}

TEST(BaseKapaCurve, OneRowTableStillIntegratesItsControlPoint) {
  TCurveRing s;
  // One row has no segment to walk along, but its control point is still handed over: a uniform
  // −0.002, which is the squash load.
  s.SetMuodArrayHi(1);
  s.LaskeKapasiteettiKayra();
  ASSERT_EQ(s.Points.size(), 1u);
  EXPECT_NEAR(s.Points[0].N / (355 * RingArea()), 1, 1e-12);
}

// ================================================================================================
// Edge strains and secant stiffness for given loads
// ================================================================================================

TEST(BaseKapaStiffness, UniformStrainForAnAxialForceToTheWholeKilonewton) {
  TElasticCore s(2, 0.6, 0.6, 10);
  // The load is in MN, so the limit of 0.5 after multiplying by 1000 is half a kilonewton.
  ASSERT_EQ(s.LaskeReunaMuodonmuutokset(2.5), 0);
  EXPECT_LE(std::fabs(1000 * (s.NuK() - 2.5)), 0.5);
  EXPECT_EQ(s.EpsLefX(), s.EpsTopY());
  EXPECT_EQ(s.EpsRigX(), s.EpsBotY());
}

TEST(BaseKapaStiffness, SecantStiffnessOfAnElasticSectionForGivenLoads) {
  TElasticCore s(2, 0.6, 0.6, 21);
  const double nd = 2.0, mdx = 0.15;
  ASSERT_EQ(s.LaskeEIA(nd, mdx, 0.0), 0);
  // Loads are met to within 1 %, not exactly. EA can be compared far more tightly because the
  // secant modulus of an elastic core does not depend on the strains the iteration ends with.
  EXPECT_LE(TBaseKapasiteetti::PercentDifference(nd, s.NuK()), 1.0);
  EXPECT_LE(TBaseKapasiteetti::PercentDifference(mdx, s.MuXk()), 1.0);
  EXPECT_LE(s.ErrorPercent(), 1.0);
  EXPECT_NEAR(s.EAea() / (30000 * kPi * 0.09), 1, 1e-12);
  EXPECT_NEAR(s.EIexa() / (30000 * kPi * std::pow(0.3, 4) / 4), 1, 1.5e-3);
  EXPECT_LT(s.EpsTopY(), s.EpsBotY());  // positive Mx compresses the top
  EXPECT_NEAR(s.CalcAngle(), kPi / 2, 1e-6);

  TElasticCore d(2, 0.6, 0.6, 21);
  ASSERT_EQ(d.LaskeReunaMuodonmuutokset(1, nd, mdx, 0.0), 0);
  EXPECT_LE(TBaseKapasiteetti::PercentDifference(mdx, d.MuXk()), 1.0);
}

TEST(BaseKapaStiffness, WithoutMomentsOnlyTheUniformStrainIsSolved) {
  auto s = MakeRing();
  s->AddPoint(0, 0.2, 0.01);
  s->Done();
  ASSERT_EQ(s->LaskeEIA(1.0, 0.0, 0.0), 0);
  // The sums of that state about the base point, not about the elastic centre.
  EXPECT_NEAR(s->Sey(), 210000 * 0.01 * 0.2, 1e-6);
  const double ringI = kPi / 4 * (std::pow(kRo, 4) - std::pow(kRi, 4));
  EXPECT_NEAR(s->EIexa() / (210000 * (ringI + 0.01 * 0.04)), 1, 1e-3);
}

// Records the edge strains of every integration.
class TPlaneRecorder : public TElasticCore {
 public:
  using TElasticCore::TElasticCore;
  std::vector<double> Tops;
  // Called after each integration, so the list holds every plane that was worked out, in order.
  void AfterIntegration() override { Tops.push_back(EpsTopY()); }
};

TEST(BaseKapaStiffness, WithoutAxialForceTheIterationStartsFromASmallUniformStrain) {
  TPlaneRecorder s(2, 0.6, 0.6, 10);
  ASSERT_EQ(s.LaskeEIA(0.0, 0.1, 0.0), 0);
  // find compares the doubles exactly, so the starting strain has to appear in the list as this
  // very value.
  const auto it = std::find(s.Tops.begin(), s.Tops.end(), -0.00001);
  ASSERT_NE(it, s.Tops.end());
  EXPECT_LE(TBaseKapasiteetti::PercentDifference(0.1, s.MuXk()), 1.0);
  // A percentage of a zero load has no meaning, so the axial force is checked as an absolute size:
  // 0.01 MN, that is 10 kN.
  EXPECT_LE(std::fabs(s.NuK()), 0.01);
}

TEST(BaseKapaStiffness, AxialSearchEndsAfterOnePassWhenTheForceIsAlreadyMet) {
  TElasticCore s(2, 0.02, 0.02, 3);
  s.E = 100;  // EA = 0.031 MN: 0.00025 of strain carries 0.008 kN
  ASSERT_EQ(s.LaskeReunaMuodonmuutokset(0.0), 0);
  EXPECT_EQ(s.Integrations, 1);
}

TEST(BaseKapaStiffness, NoPositiveStiffnessStopsWithoutAMessage) {
  TElementSection s(0.4, 0.4);
  s.AddPoint(0, 0, 0.01);  // a single element at the centre: EI = 0
  s.Done();
  // A section without bending stiffness also returns −1, but it is told apart from a failed
  // iteration by Nurjahtaa() and by the absence of a message.
  EXPECT_EQ(s.LaskeEIA(0.5, 0.01, 0.0), -1);
  EXPECT_TRUE(s.Nurjahtaa());
  EXPECT_TRUE(s.Messages.empty());
}

TEST(BaseKapaStiffness, StiffnessAtGivenEdgeStrainsIsAboutTheBasePoint) {
  auto s = MakeRing();
  s->AddPoint(0, 0.2, 0.01);
  s->Done();
  // Given strains are integrated as they are, with no iteration. −0.0005 is below yield, so the
  // secant modulus is still E.
  EXPECT_EQ(s->LaskeEIA(-0.0005, -0.0005, -0.0005, -0.0005), 0);
  const double ringI = kPi / 4 * (std::pow(kRo, 4) - std::pow(kRi, 4));
  EXPECT_NEAR(s->EIexa() / (210000 * (ringI + 0.01 * 0.04)), 1, 1e-3);
}

TEST(BaseKapaStiffness, LoadsBeyondTheResistanceReportFailureAndTheMessage) {
  auto s = MakeRing();
  const double mp = RingPlasticMoment(355);
  // About 2.15 MNm against a plastic moment of 1.79; no strain plane can carry it, so the
  // iteration must give up.
  EXPECT_EQ(s->LaskeEIA(0.5, 1.2 * mp, 0.0), -1);
  ASSERT_FALSE(s->Messages.empty());
  EXPECT_EQ(s->Messages.back().Kind, TEngineMessage::ConvergenceError);
  // rfind with position 0 tests the start of the text. The percentage behind it depends on where
  // the iteration stopped and is left open.
  EXPECT_EQ(s->Messages.back().Text.rfind("Jäykkyyden laskenta ei suppene!\rVirheprosentti: ", 0),
            0u);
  EXPECT_GT(s->ErrorPercent(), 1.0);

  // The axial force alone beyond the squash load.
  auto t = MakeRing();
  EXPECT_EQ(t->LaskeReunaMuodonmuutokset(1.1 * 355 * RingArea()), -1);
  ASSERT_EQ(t->Messages.size(), 1u);
  EXPECT_EQ(t->Messages[0].Kind, TEngineMessage::ConvergenceError);

  // Without the message switch nothing is shown.
  auto q = MakeRing();
  // The switch silences the message alone; the failure is still reported by the return value.
  q->SetShowConvergError(false);
  EXPECT_EQ(q->LaskeEIA(0.5, 1.2 * mp, 0.0), -1);
  EXPECT_TRUE(q->Messages.empty());
}

TEST(BaseKapaStiffness, ConvergenceMessageHasTwoDecimals) {
  TProbe<TBaseKapasiteetti> s;
  s.SetShowConvergError(true);
  s.ShowConvergenceError();
  ASSERT_EQ(s.Messages.size(), 1u);
  EXPECT_EQ(s.Messages[0].Text, "Jäykkyyden laskenta ei suppene!\rVirheprosentti: 0.00");
  // A load of almost nothing makes the error percentage huge; it is written out in full.
  for (const double e : {1234.565, 1e80, 1.7e308}) {
    s.Messages.clear();
    s.SetErrorPercent(e);
    s.ShowConvergenceError();
    // 1.7e308 written with two decimals takes 309 digits, a point, two decimals and the closing
    // zero, 313 characters in all, so 400 is enough.
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.2f", e);
    ASSERT_EQ(s.Messages.size(), 1u);
    EXPECT_EQ(s.Messages[0].Text,
              "Jäykkyyden laskenta ei suppene!\rVirheprosentti: " + std::string(expected))
        << e;
  }
}

TEST(BaseKapaStiffness, NeutralAxisAngleOfAPlane) {
  TBaseKapasiteetti s;
  s.SetSecWidth(0.4);
  s.SetSecHeight(0.4);
  EXPECT_DOUBLE_EQ(s.NeutralAxisAngle(0.001, 0.001, -0.002, 0.002), kPi / 2);
  EXPECT_DOUBLE_EQ(s.NeutralAxisAngle(-0.002, 0.002, 0.001, 0.001), 0);
  // A square with equal gradients in x and y: the axis lies at 45° in each quadrant.
  EXPECT_NEAR(s.NeutralAxisAngle(0.001, -0.001, -0.001, 0.001), kPi / 4, 1e-12);
  // The angle points towards the compressed corner: right and top give 45°, left and top 135°,
  // left and bottom 225°, right and bottom 315°.
  EXPECT_NEAR(s.NeutralAxisAngle(-0.001, 0.001, -0.001, 0.001), 3 * kPi / 4, 1e-12);
  EXPECT_NEAR(s.NeutralAxisAngle(-0.001, 0.001, 0.001, -0.001), 5 * kPi / 4, 1e-12);
  EXPECT_NEAR(s.NeutralAxisAngle(0.001, -0.001, 0.001, -0.001), 7 * kPi / 4, 1e-12);
  EXPECT_DOUBLE_EQ(s.EpsOrigoX(), 0);
}

TEST(BaseKapaStiffness, PercentDifference) {
  EXPECT_DOUBLE_EQ(TBaseKapasiteetti::PercentDifference(100, 101), 1);
  // The sizes are compared and the sign is dropped: 100 against 99 is 1 %. With a zero reference
  // the plain difference is returned in place of a division by zero.
  EXPECT_DOUBLE_EQ(TBaseKapasiteetti::PercentDifference(-100, 99), 1);
  EXPECT_DOUBLE_EQ(TBaseKapasiteetti::PercentDifference(0, -0.25), 0.25);
}

// ================================================================================================
// Largest moment and largest axial force
// ================================================================================================

struct TSignCase {
  double Degrees;
  int Mode;
  double Mx, My;
  double Expected;
};
class BaseKapaSignedMoment : public ::testing::TestWithParam<TSignCase> {};

TEST_P(BaseKapaSignedMoment, MomentCountsPositiveInTheExpectedQuadrant) {
  const TSignCase c = GetParam();
  TProbe<TBaseKapasiteetti> s;
  s.SetForceAngle(c.Degrees * kRad);
  s.SetSearchMode(c.Mode);
  s.SetMoments(c.Mx, c.My);
  // Nothing is integrated: the fields are set by hand and 7 is passed through, so the result shows
  // the choice of sign alone. The mode matters too: at 270° Mx = −1 counts as positive in mode 1
  // and as negative in mode −1.
  EXPECT_EQ(s.SignedMoment(7), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, BaseKapaSignedMoment,
    ::testing::Values(TSignCase{90, 1, 1, 0, 7}, TSignCase{90, 1, 1, -1, -7},
                      TSignCase{45, -1, 0, 0, 7}, TSignCase{135, 1, 1, -1, 7},
                      TSignCase{135, 1, 1, 1, -7}, TSignCase{135, -1, 1, -1, 7},
                      TSignCase{270, 1, -1, 0, 7}, TSignCase{270, 1, 1, 0, -7},
                      TSignCase{270, -1, 1, 0, 7}, TSignCase{270, -1, -1, 0, -7},
                      TSignCase{315, 1, -1, 1, 7}, TSignCase{315, -1, -1, 1, 7},
                      TSignCase{315, -1, 1, 1, -7}, TSignCase{90, 0, 1, 1, 7},
                      TSignCase{90, 0, -1, 1, -7}, TSignCase{90, 5, -1, -1, 7}));

TEST(BaseKapaSearch, InnerTrialMomentsAreTruncatedToThreeDecimals) {
  // One rigid-plastic point above the centre: Mx = 12.349 MN · 0.01 m = 0.12349 MNm.
  TElementSection s(0.4, 0.4);
  s.E = 1e12;
  s.Fy = 1234.9;
  s.AddPoint(0, 0.01, 0.01);
  s.Done();
  // With 0 as the first argument the returned moment keeps its full value in kNm while the stored
  // MuXk is cut to 0.123; with 1 the stored value keeps all its digits. The return value is
  // therefore the one to read after an inner trial.
  const double m = s.LaskeMomentti(0, 3, -0.002, -0.002);
  EXPECT_NEAR(m, 123.49, 1e-9);
  EXPECT_EQ(s.MuXk(), 0.123);
  s.LaskeMomentti(1, 3, -0.002, -0.002);
  EXPECT_NEAR(s.MuXk(), 0.12349, 1e-15);
}

TEST(BaseKapaSearch, FreeLargestMomentOfARigidPlasticRingIsThePlasticMoment) {
  auto s = MakeRing(1e9, 355);
  const double mp = RingPlasticMoment(355);
  ASSERT_EQ(s->EtsiMksMomentti(-0.002), 0);
  EXPECT_NEAR(s->MuXk() / mp, 1, 1e-9);
  EXPECT_NEAR(s->MuYk(), 0, 1e-9);
  EXPECT_LT(s->EpsMin(), s->EpsMaks());
}

TEST(BaseKapaSearch, LargestMomentAtZeroAxialForce) {
  auto s = MakeRing(1e9, 355);
  // The last three arguments are the axial force to hold and the strain limits of the compressed
  // and the tensioned edge. Limits of ±0.1 are so wide that they do not govern here.
  ASSERT_EQ(s->EtsiMksMomentti(1, -0.002, -0.002, 0.0, -0.1, 0.1), 0);
  EXPECT_LE(std::fabs(1000 * s->NuK()), 0.5);
  EXPECT_NEAR(s->MuXk() / RingPlasticMoment(355), 1, 1e-9);
}

TEST(BaseKapaSearch, ElasticPlasticRingReachesAtMostItsPlasticMoment) {
  auto s = MakeRing();
  const double mp = RingPlasticMoment(355);
  ASSERT_EQ(s->EtsiMksMomentti(1, -0.002, -0.002, 0.0, -0.01, 0.01), 0);
  EXPECT_LE(std::fabs(1000 * s->NuK()), 0.5);
  // The plastic moment is a bound and is not reached: with the edges kept to 0.01, the sectors
  // near the neutral axis stay below the yield strain of 0.0017.
  EXPECT_LE(s->MuXk(), mp);
  EXPECT_GT(s->MuXk(), 0.98 * mp);
  // The compressed edge stays within its limit.
  EXPECT_GE(s->EpsMin(), -0.01);
}

TEST(BaseKapaSearch, ForceDirectionBeyondHalfATurnSeeksTheMostNegativeMoment) {
  auto s = MakeRing(1e9, 355);
  s->SetForceAngle(3 * kPi / 2);
  // The −1.0 does not hold an axial force: the full plastic moment is expected to within 1e-9, and
  // a force of 1 MN in either direction would lower it by about 1.4 %.
  ASSERT_EQ(s->EtsiMksMomentti(-1, -0.002, -0.002, -1.0, -0.1, 0.1), 0);
  EXPECT_NEAR(s->MuXk() / -RingPlasticMoment(355), 1, 1e-9);
}

TEST(BaseKapaSearch, CompressedEdgeStaysAboveItsLimit) {
  auto s = MakeRing();
  // −0.0025 is only about 1.5 times the yield strain, so the limit on the compressed edge cuts the
  // search short while the tensioned side has room to spare.
  ASSERT_EQ(s->EtsiMksMomentti(1, -0.002, -0.002, -1.0, -0.0025, 0.1), 0);
  EXPECT_GE(s->EpsMin(), -0.0025);
}

TEST(BaseKapaSearch, TensionedEdgeStaysWithinItsLimit) {
  auto s = MakeRing();
  // The start of −0.0035 is in compression all over, so the search has to open the tensioned edge
  // itself and stop at 0.004. The moment is then close to the plastic one but below it.
  ASSERT_EQ(s->EtsiMksMomentti(1, -0.0035, -0.0035, -1.0, -0.01, 0.004), 0);
  EXPECT_LE(s->EpsMaks(), 0.004);
  EXPECT_GE(s->EpsMin(), -0.01);
  EXPECT_LT(s->MuXk(), RingPlasticMoment(355));
  EXPECT_GT(s->MuXk(), 0.9 * RingPlasticMoment(355));
}

// Forgets every plane it integrates, so that each plane a search asks for is integrated afresh.
class TForgetfulRing : public TElementSection {
 public:
  TForgetfulRing() : TElementSection(2 * kRo, 2 * kRo) {
    AddRing(kRo, kRi, 21);
    AddPoint(0.2, 0.1, 0.004);
    Done();
  }
  // Dropping the plane after each integration turns off the reuse and leaves everything else as it
  // is, which gives a reference to compare the remembering section with.
  void AfterIntegration() override { InvalidatePlane(); }
};

TEST(BaseKapaSearch, PlanesTakenBackWithinASearchChangeNoResult) {
  auto remembering = MakeRing();
  remembering->AddPoint(0.2, 0.1, 0.004);
  remembering->Done();
  TForgetfulRing forgetful;
  for (TElementSection* s : {static_cast<TElementSection*>(remembering.get()),
                             static_cast<TElementSection*>(&forgetful)}) {
    // Iterating the angle at every curve point makes the search return to planes it has already
    // tried. The bar at (0.2, 0.1) is what makes it turn at all.
    s->SetCheckForcesAtEveryPoint(true);
    s->SetCalcTensileForce(true);
  }
  remembering->LaskeKapasiteettiKayra();
  forgetful.LaskeKapasiteettiKayra();
  // The lower count proves that planes were really reused. The results after it are compared
  // exactly, because a reused plane must give the same bits and not merely a close value.
  EXPECT_LT(remembering->Integrations, forgetful.Integrations);
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(remembering->OhjausPiste(r).Angle, forgetful.OhjausPiste(r).Angle) << r;
    EXPECT_EQ(remembering->OhjausPiste(r).YmY, forgetful.OhjausPiste(r).YmY) << r;
  }
  EXPECT_EQ(remembering->NuK(), forgetful.NuK());
  EXPECT_EQ(remembering->MuXk(), forgetful.MuXk());

  // The counters start again so that the moment search has to show its own saving.
  remembering->Integrations = forgetful.Integrations = 0;
  ASSERT_EQ(remembering->EtsiMksMomentti(1, -0.0035, -0.0035, 0.0, -0.01, 0.01), 0);
  ASSERT_EQ(forgetful.EtsiMksMomentti(1, -0.0035, -0.0035, 0.0, -0.01, 0.01), 0);
  EXPECT_LT(remembering->Integrations, forgetful.Integrations);
  EXPECT_EQ(remembering->EpsMin(), forgetful.EpsMin());
  EXPECT_EQ(remembering->EpsMaks(), forgetful.EpsMaks());
  EXPECT_EQ(remembering->CalcAngle(), forgetful.CalcAngle());
  EXPECT_EQ(remembering->NuK(), forgetful.NuK());
  EXPECT_EQ(remembering->MuXk(), forgetful.MuXk());
  EXPECT_EQ(remembering->MuYk(), forgetful.MuYk());
}

TEST(BaseKapaSearch, LargestAxialForceUnderUniformStrain) {
  auto s = MakeRing();
  const double eps = s->EtsiMksNormaalivoima(0.0, -0.01);
  EXPECT_NEAR(s->NuK() / (355 * RingArea()), 1, 1e-12);
  // The returned strain must be at or beyond yield, −0.00169; before that the ring could not carry
  // its full squash load.
  EXPECT_LE(eps, -355.0 / 210000);
}

TEST(BaseKapaSearch, StrainRowOfTheLargestAxialForce) {
  auto sym = MakeRing();
  TMuodMuuPisteet row;
  // For the symmetric ring the call returns −1 and the row keeps the uniform starting strain of
  // −0.001 on both edges. With a point off the centre the same call returns 0. The row is filled
  // in either case, so the return value has to be read to tell them apart.
  EXPECT_EQ(sym->EtsiMksNormaalivoima(3, kPi / 2, -0.001, -0.0035, row), -1);
  EXPECT_EQ(row.FPur, -0.001);
  EXPECT_EQ(row.FVet, -0.001);
  EXPECT_EQ(row.FAngle, kPi / 2);

  auto s = MakeRing();
  s->AddPoint(0.0, 0.2, 0.004);
  s->Done();
  const int r = s->EtsiMksNormaalivoima(3, kPi / 2, -0.001, -0.0035, row);
  EXPECT_EQ(row.FAngle, kPi / 2);
  EXPECT_EQ(row.FKpl, 0);
  EXPECT_EQ(r, 0);
}

}  // namespace
}  // namespace korvalinjari
