// The check of the design loads of a wall level on its N-M interaction curves: the capacity
// curves reduced for the shear force (EN 1993-1-1 6.2.8 for classes 1 to 3, the interaction of
// meridional compression and shear of EN 1993-1-6 for class 4), and the resistances at the
// design point. The check of a level answers with a verdict for each load, which the main window
// and the design report read.
#include <algorithm>
#include <ranges>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MathPack.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzKapJayk.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

constexpr double Sqrt3 = std::numbers::sqrt3;

void CheckLevel(int32_t Level) {
  if (Level < 1 || Level > 2) RaiseRangeError();
}
void CheckFace(int32_t Face) {
  if (Face < 1 || Face > 2) RaiseRangeError();
}

std::string LoadCheckText(TDesignLoad Load, int32_t Level) {
  const char* text = Load == TDesignLoad::AxialForce ? "N is too large"
                     : Load == TDesignLoad::Moment   ? "M is too large"
                                                     : "V is too large";
  return text + std::to_string(Level);
}

// The buckling factors of one face of the level's tube under meridional compression and under
// shear, and the face's shear area (mm²). A face worn through has factors and area 0.
struct TClass4Face {
  double ChiTau = 0;
  double ChiX = 0;
  double ShearArea = 0;
  double KTau() const { return 1.75 + 0.25 * ChiTau; }
  double KX() const { return 1.25 + 0.75 * ChiX; }
};

TClass4Face Class4Face(double D, double t, double c, double ci, double fy, double E,
                       double gammaM1) {
  TClass4Face face;
  const double te = t - c - ci;
  const double r = (D / 2 - c) - te / 2;
  if (!(te > 0 && r > 0)) return face;
  face.ShearArea = Pi * r * te;
  const double fyk = MaxReal(fy, 0);
  // The fabrication quality of the tube's shell-buckling resistances: the shear force a face
  // is checked for is measured against the resistance the pages show.
  const bool large = D >= FabricationQualityDiameter;
  const double Q = large ? FabricationQualityQLarge : FabricationQualityQSmall;
  const double alphaTau = large ? ShearAlphaLarge : ShearAlphaSmall;

  const double omega = 8.7 * r / te;
  const double tauCr = 0.75 * E * ShearBucklingCTau * std::sqrt(1 / omega) * te / r;
  if (tauCr > 0) {
    const double lambda = std::sqrt(fyk / Sqrt3 / tauCr);
    const double lambdaP = std::sqrt(alphaTau / (1 - ShearBucklingBeta));
    if (lambda <= ShearLambda0)
      face.ChiTau = ShearBucklingChiH - (lambda / ShearLambda0) * (ShearBucklingChiH - 1);
    else if (lambda < lambdaP)
      face.ChiTau =
          1 - ShearBucklingBeta *
                  std::pow((lambda - ShearLambda0) / (lambdaP - ShearLambda0), ShearBucklingEta);
    else
      face.ChiTau = alphaTau / (lambda * lambda);
  }

  const double sigmaCr = 0.605 * E * MeridionalBucklingCx * te / r;
  if (sigmaCr > 0) {
    const double dw = std::sqrt(te * r) / Q;
    const double alpha = 0.83 / (1 + 2.2 * std::pow(dw / te, 0.88));
    const double beta = 1 - 0.95 / (1 + 1.2 * dw / te);
    const double eta = 5.4 / (1 + 4.6 * dw / te);
    const double lambda = std::sqrt(fyk / sigmaCr);
    const double lambdaP = std::sqrt(alpha / (1 - beta));
    // The plateau of the stocky range rises to gamma_M1 at a slenderness of 0.
    if (lambda <= MeridionalLambda0)
      face.ChiX = gammaM1 - (lambda / MeridionalLambda0) * (gammaM1 - 1);
    else if (lambda < lambdaP)
      face.ChiX =
          1 - beta * std::pow((lambda - MeridionalLambda0) / (lambdaP - MeridionalLambda0), eta);
    else
      face.ChiX = alpha / (lambda * lambda);
  }
  return face;
}

// Whether a shear force leaves the plastic reduction nothing of the curves: at or beyond the
// shear resistance VRd; a zero shear force never reduces.
bool ShearLeavesNoCurve(double VEd, double VRd) {
  const double v = std::fabs(VEd);
  return v != 0 && !(v < VRd);
}

// The points of the shear-reduced curve of a level and face.
const TInteractionCurve& ReducedCurve(int32_t Level, int32_t Face) {
  return InteractionCurveLists[3][Level][Face];
}

// The share rho of EN 1993-1-1 6.2.8 that a shear force takes of a section whose shear
// resistance is VRd: 0 up to VRd / 2, (2 |VEd| / VRd - 1)² up to VRd, all beyond.
double ShearShare(double VEd, double VRd) {
  const double v = std::fabs(VEd);
  if (ShearLeavesNoCurve(v, VRd)) return 1;
  if (v < VRd && v >= VRd / 2) {
    const double k = 2 * v / VRd - 1;
    return k * k;
  }
  return 0;
}

// A capacity curve times 1 - Rho: every point (M rounded to 0.1 kNm/m, N), a point in tension
// standing where the curve crosses N = 0.
TInteractionCurve CurveReducedBy(const TCapacityCurve& Curve, double Rho) {
  // The curve's moment where it crosses N = 0: a point in tension stands there, so that the
  // tension end never lends the curve a moment beyond the resistance at N = 0. A curve that
  // never crosses has no moment there to give.
  double M0 = 0, My = 0;
  if (InterpolateCurve(Curve, 0.0, M0, My) < 0) M0 = 0;
  M0 = RoundToDecimals(1, M0);
  TInteractionCurve reduced;
  reduced.reserve(Curve.size());
  for (const TCapacityCurvePoint& p : Curve) {
    double M = RoundToDecimals(1, p.Mx);
    double N = p.N;
    if (N < 0) {
      M = M0;
      N = 0;
    }
    if (Rho != 0) {
      M *= 1 - Rho;
      N *= 1 - Rho;
    }
    reduced.push_back(Double2Point{M, N});
  }
  return reduced;
}

// The class-4 reduction of a capacity curve of the level for VEd (see ReduceCurveForShearClass4),
// Other being the curve of the level's other face.
TInteractionCurve CurveReducedForClass4(int32_t FaceClass, const TCapacityCurve& Curve,
                                        const TCapacityCurve& Other, double VEd, int32_t Level,
                                        int32_t Face) {
  const int32_t otherFace = FaceClass == 4 ? Face : 3 - Face;
  const bool useOther = otherFace != Face;
  const double gammaM1 = DesignModel.PartialFactorSet.GammaM1;
  double limitAir = 0, limitSoil = 0;
  CalcClass4StressLimits(1, 1, Level, VEd, ElementResistanceModulus, gammaM1, otherFace, limitAir,
                         limitSoil);
  // The shear force acts either way; a zero one leaves the curve as it is.
  const bool reduce = std::fabs(VEd) != 0;
  // The limit of each edge: a face that is not class 4 takes the class-4 face's limit on both
  // edges.
  double limit1 = limitAir, limit2 = limitSoil;
  if (useOther) limit1 = limit2 = Face == 2 ? limitAir : limitSoil;
  const double Es = ElementResistanceModulus / 1000;
  // The share of a section state that the stress limits leave, by its edge strains (per mille).
  // Each face's most compressed fibre is its edge or the centre line, where the two faces
  // meet (and where the tube's wall takes the most shear).
  const auto share = [&](double EpsTop, double EpsBot) {
    const double centre = (EpsTop + EpsBot) / 2;
    const double s1 = Es * MinReal(EpsTop, centre) / gammaM1;
    const double s2 = Es * MinReal(EpsBot, centre) / gammaM1;
    // An edge without strain has no stress to limit.
    const double k1 = s1 != 0 ? MaxReal(s1, limit1) / s1 : 1.0;
    const double k2 = s2 != 0 ? MaxReal(s2, limit2) / s2 : 1.0;
    return MinReal(k1, k2);
  };
  const TCapacityCurvePoint* fixed = useOther && !Other.empty() ? &Other.front() : nullptr;

  // The curve's state where it crosses N = 0, the moment and the edge strains interpolated there:
  // a point in tension stands there, so that the tension end never lends the curve a moment
  // beyond the resistance at N = 0. A curve that never crosses has no moment there to give.
  double M0 = 0, top0 = 0, bottom0 = 0;
  const int32_t i = FindCurveSegment(Curve, 0.0);
  if (i >= 0) {
    const TCapacityCurvePoint& p1 = Curve[static_cast<std::size_t>(i)];
    const TCapacityCurvePoint& p2 = Curve[static_cast<std::size_t>(i) + 1];
    M0 = InterpolateClamped(p2.N, p2.Mx, p1.N, p1.Mx, 0.0);
    top0 = InterpolateClamped(p2.N, p2.EpsTopY, p1.N, p1.EpsTopY, 0.0);
    bottom0 = InterpolateClamped(p2.N, p2.EpsBotY, p1.N, p1.EpsBotY, 0.0);
  }

  TInteractionCurve reduced;
  reduced.reserve(Curve.size());
  for (const TCapacityCurvePoint& p : Curve) {
    double M = p.Mx;
    double N = p.N;
    double top = p.EpsTopY, bottom = p.EpsBotY;
    if (N < 0) {
      M = M0;
      N = 0;
      top = top0;
      bottom = bottom0;
    }
    if (fixed != nullptr) {
      top = fixed->EpsTopY;
      bottom = fixed->EpsBotY;
    }
    if (reduce) {
      const double k = share(top, bottom);
      M = RoundToDecimals(1, k * M);
      N = k * N;
    }
    reduced.push_back(Double2Point{M, N});
  }
  return reduced;
}

// The share of the shear force VEd that the tube of a section takes, the section's shear
// resistance VRd being the tube's own (Tube) and its other parts': in proportion to the tube's
// own resistance; all of it where the tube's is the section's.
double TubeShareOfShear(double VEd, double Tube, double VRd) {
  if (Tube == VRd || !(VRd > 0)) return VEd;
  return VEd * (Tube / VRd);
}

// The curve of a face of a tube section (the tube alone, the filled tube, the steel alone)
// reduced for VEd by the tube's rule on the section's shear resistance VRd: none at or beyond
// VRd; where the shell-buckling rules hold for the level, the class-4 interaction at the
// tube's share of VEd (TubeShareOfShear), else EN 1993-1-1 6.2.8 on VRd.
TInteractionCurve TubeSectionReducedCurve(const TCapacityCurve& Curve, const TCapacityCurve& Other,
                                          double VEd, double VRd, double Tube, int32_t Level,
                                          int32_t Face) {
  if (ShearLeavesNoCurve(VEd, VRd)) return {};
  if (ShellBucklingAppliesToLevel(Level))
    return ReduceCurveForShearClass4(DesignModel.TubeClass[Level][Face], Curve, Other,
                                     TubeShareOfShear(VEd, Tube, VRd), Level, Face);
  return ReduceCurveForShear(Curve, VEd, VRd);
}

// Two reductions of one curve (each point of the one and of the other a share of the same point
// of the curve): point by point the one that leaves the smaller share, the smaller axial force
// (or, at N = 0, the smaller moment).
TInteractionCurve SmallerPointByPoint(const TInteractionCurve& A, const TInteractionCurve& B) {
  if (A.size() != B.size()) return A;
  TInteractionCurve out = A;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const Double2Point& a = A[i];
    const Double2Point& b = B[i];
    const bool smaller = a.Yk != 0 || b.Yk != 0 ? std::fabs(b.Yk) < std::fabs(a.Yk)
                                                : std::fabs(b.Xk) < std::fabs(a.Xk);
    if (smaller) out[i] = b;
  }
  return out;
}

}  // namespace

ELoadCheckFailed::ELoadCheckFailed(TDesignLoad Load, int32_t Level)
    : EAssertionFailed(LoadCheckText(Load, Level)), FLoad(Load), FLevel(Level) {}

TInteractionCurve ReduceCurveForShear(const TCapacityCurve& Curve, double VEd, double VRd) {
  return CurveReducedBy(Curve, ShearShare(VEd, VRd));
}

void CalcClass4StressLimits(int32_t /*Calc*/, int32_t /*PileId*/, int32_t Level, double VEd,
                            double /*E*/, double GammaM1, int32_t /*OtherFace*/, double& LimitAir,
                            double& LimitSoil) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  const double E = ElementResistanceModulus;
  const double D = m.PileRecs[Level].Diameter;
  const double t = m.PileRecs[Level].Wall;
  // The yield strength of the level's shear resistance.
  const double fy = PileYieldStrength(1, Level);
  const double ci = m.CorrosionAllowances.Inside[Level][1];
  const TClass4Face air = Class4Face(D, t, m.CorrosionAllowances.Air[Level], ci, fy, E, GammaM1);
  const TClass4Face soil = Class4Face(D, t, m.CorrosionAllowances.Soil[Level], ci, fy, E, GammaM1);

  const double v = std::fabs(VEd);
  const double area = MinReal(air.ShearArea, soil.ShearArea);
  const double tauRd = MinReal(air.ChiTau, soil.ChiTau) * fy / Sqrt3 / GammaM1;
  // The utilisation of the shear buckling resistance; a tube without shear area or resistance
  // carries no shear force at all.
  double ratio = 0;
  if (v != 0) {
    const double tauEd = area > 0 ? v * m.SystemWidthAlongWall[1] * 1000 / area : HUGE_VAL;
    ratio = tauRd > 0 ? tauEd / tauRd : HUGE_VAL;
  }
  const double u = 1 - std::pow(ratio, MaxReal(air.KTau(), soil.KTau()));
  if (!(u > 0)) throw ELoadCheckFailed(TDesignLoad::Shear, Level);
  // The meridional buckling strength of each face as its capacity curves hold it (a face without
  // steel takes the other's): without a shear force the limits are the curves' own, and the
  // shear force takes its share of them from there on (EN 1993-1-6 interaction), so that the
  // least shear force does not cut the curves at once.
  const auto strength = [&](int32_t face) {
    const int32_t f = FaceHasSteel(Level, face) ? face : 3 - face;
    return FaceHasSteel(Level, f) ? MinReal(fy, m.LocalBucklingStrength[1][Level][f]) : fy;
  };
  LimitSoil = -std::pow(u, 1 / soil.KX()) * strength(2) / GammaM1;
  LimitAir = -std::pow(u, 1 / air.KX()) * strength(1) / GammaM1;
}

TInteractionCurve ReduceCurveForShearClass4(int32_t FaceClass, const TCapacityCurve& Curve,
                                            const TCapacityCurve& Other, double VEd, int32_t Level,
                                            int32_t Face) {
  CheckLevel(Level);
  CheckFace(Face);
  return CurveReducedForClass4(FaceClass, Curve, Other, VEd, Level, Face);
}

bool CarriesByReinforcedConcrete() {
  const TDesignModel& m = DesignModel;
  return m.FillType == FillConcreteBars && !BarList[1].empty();
}

bool CarriesBySteelAlone() {
  return HasConcreteFill();
}

TInteractionCurve LevelShearReducedCurve(int32_t Level, int32_t Face, double VEd) {
  CheckLevel(Level);
  CheckFace(Face);
  const TDesignModel& m = DesignModel;
  const double tube = m.TubeShearResistance[Level];
  if (!HasFill()) {
    const auto& curves = CapacityCurveLists[1][1][Level];
    const double VRd = GetLevelShearCapacity(Level, m.FillType);
    return TubeSectionReducedCurve(curves[Face], curves[3 - Face], VEd, VRd, VRd, Level, Face);
  }
  // A fill carries what any of its sections carries, each reduced by its own rule: the shell's
  // interaction may leave one of them nothing.
  bool buckled = false;
  const auto carried = [&](auto reduce) -> TInteractionCurve {
    try {
      return reduce();
    } catch (const ELoadCheckFailed& e) {
      if (e.Load() != TDesignLoad::Shear) throw;
      buckled = true;
      return {};
    }
  };
  // The filled tube: its tube takes its share of the shear force, its core the rest
  // (EN 1994-1-1 6.7.3.2(4)).
  const bool sections = CarriesBySteelAlone();
  const auto& filled =
      sections ? CarryingSectionCurves[FilledSection][Level] : CapacityCurveLists[1][1][Level];
  const double filledVRd = FilledSectionShearResistance(Level);
  TInteractionCurve curve = carried([&] {
    return TubeSectionReducedCurve(filled[Face], filled[3 - Face], VEd, filledVRd, tube, Level,
                                   Face);
  });
  if (sections) {
    // The steel alone: the tube by its own rule; an inner tube takes its share, and the section
    // loses what EN 1993-1-1 6.2.8 takes of it on the whole.
    const auto& steel = CarryingSectionCurves[SteelAloneSection][Level];
    const double steelVRd = m.SteelAloneShearResistance[Level];
    TInteractionCurve alone = carried([&] {
      TInteractionCurve reduced =
          TubeSectionReducedCurve(steel[Face], steel[3 - Face], VEd, steelVRd, tube, Level, Face);
      if (InnerTubeShearResistance(Level) > 0 && ShellBucklingAppliesToLevel(Level) &&
          !reduced.empty())
        reduced = SmallerPointByPoint(reduced, ReduceCurveForShear(steel[Face], VEd, steelVRd));
      return reduced;
    });
    curve = EnvelopeInteractionCurve(curve, alone, Face);
    // Its inner tube alone, where the tube's faces are left out: by EN 1993-1-1 6.2.8 of the
    // inner tube's own shear resistance, the tube's rule nowhere in it.
    const TCapacityCurve& inner = CarryingSectionCurves[InnerTubeAloneSection][Level][Face];
    if (!inner.empty() && !ShearLeavesNoCurve(VEd, InnerTubeShearResistance(Level)))
      curve = EnvelopeInteractionCurve(
          curve, ReduceCurveForShear(inner, VEd, InnerTubeShearResistance(Level)), Face);
  }
  // The reinforced concrete alone of a concrete fill with bars, a member without shear
  // reinforcement (EN 1992-1-1 6.2.2) whose bending resistance the shear force does not reduce.
  if (CarriesByReinforcedConcrete() &&
      !ShearLeavesNoCurve(VEd, m.ReinforcedConcreteShearResistance[Level]))
    curve = EnvelopeInteractionCurve(
        curve, CurveReducedBy(CarryingSectionCurves[ReinforcedConcreteSection][Level][Face], 0),
        Face);
  if (buckled && curve.empty()) throw ELoadCheckFailed(TDesignLoad::Shear, Level);
  return curve;
}

namespace {

// The ends 1 .. size - 1 of all a curve's segments, in their order.
auto AllSegments(const TInteractionCurve& Curve) {
  return std::views::iota(std::size_t{1}, std::max<std::size_t>(Curve.size(), 1));
}

// The moment of the face's side among the segments (Curve[i - 1], Curve[i]) of the ends i at N: the
// moment farthest out on the face's side of all segments whose axial forces take in N.
template <typename Segments>
std::optional<double> FaceMomentOnSegments(const TInteractionCurve& Curve, const Segments& Ends,
                                           int32_t Face, double N) {
  const double s = Face == 1 ? 1.0 : -1.0;
  std::optional<double> best;
  const auto take = [&](double M) {
    if (!best || s * M > s * *best) best = M;
  };
  if (Curve.size() == 1 && Curve.front().Yk == N) take(Curve.front().Xk);
  for (const std::size_t i : Ends) {
    const Double2Point& a = Curve[i - 1];
    const Double2Point& b = Curve[i];
    if (!(std::min(a.Yk, b.Yk) <= N && N <= std::max(a.Yk, b.Yk))) continue;
    if (a.Yk == b.Yk) {
      take(a.Xk);
      take(b.Xk);
    } else {
      take(InterpolateLinear(a.Yk, a.Xk, b.Yk, b.Xk, N));
    }
  }
  return best;
}

}  // namespace

std::optional<double> FaceMomentAtAxialForce(const TInteractionCurve& Curve, int32_t Face,
                                             double N) {
  return FaceMomentOnSegments(Curve, AllSegments(Curve), Face, N);
}

double InterpolateNOnCurve(int32_t Level, int32_t Face, double NEd) {
  CheckLevel(Level);
  CheckFace(Face);
  const std::optional<double> M = FaceMomentAtAxialForce(ReducedCurve(Level, Face), Face, NEd);
  if (!M) throw ELoadCheckFailed(TDesignLoad::AxialForce, Level);
  return *M;
}

double InterpolateMOnCurve(int32_t Level, double MEd) {
  CheckLevel(Level);
  // Face 1: a the last point at or below MEd, b the first at or above it.
  const Double2Point* a = nullptr;
  const Double2Point* b = nullptr;
  for (const Double2Point& p : ReducedCurve(Level, 1)) {
    if (p.Xk <= MEd) a = &p;
    if (b == nullptr && p.Xk >= MEd) b = &p;
  }
  if (a != nullptr && b != nullptr) return InterpolateClamped(b->Xk, b->Yk, a->Xk, a->Yk, MEd);
  // Face 2 bends the other way: c the last point at or above MEd, d the first at or below it.
  const Double2Point* c = nullptr;
  const Double2Point* d = nullptr;
  for (const Double2Point& p : ReducedCurve(Level, 2)) {
    if (p.Xk >= MEd) c = &p;
    if (d == nullptr && p.Xk <= MEd) d = &p;
  }
  if (c != nullptr && d != nullptr) return InterpolateClamped(d->Xk, d->Yk, c->Xk, c->Yk, MEd);
  throw ELoadCheckFailed(TDesignLoad::Moment, Level);
}

void CalcDesignPointCapacities(int32_t Level, double NEd, double MEd) {
  CheckLevel(Level);
  TDesignModel& m = DesignModel;
  m.DesignPointsAtAxialForce[Level][1] = Double2Point{InterpolateNOnCurve(Level, 1, NEd), NEd};
  m.DesignPointsAtAxialForce[Level][2] = Double2Point{InterpolateNOnCurve(Level, 2, NEd), NEd};
  m.DesignPointAtMoment[Level] = Double2Point{MEd, InterpolateMOnCurve(Level, MEd)};
}

TLevelLoadVerdict CheckLevelDesignLoads(int32_t Level) {
  CheckLevel(Level);
  TDesignModel& m = DesignModel;
  const TLevelLoad& load = m.LevelLoads[Level];
  TLevelLoadVerdict verdict;
  // Nothing of an earlier load or design stays: the level's reduced curves are built anew below
  // or stay empty, and its design points count only once they are computed.
  ClearInteractionCurve(3, Level, 1);
  ClearInteractionCurve(3, Level, 2);
  m.DesignPointsCurrent[Level] = false;
  // A zig-zag wall keeps only the unit's curves, not both faces of one pile: its loads are not
  // checked on the pile curves.
  if (m.WallType == WallTypeZigZagWall) return verdict;

  const double VEd = load.V;
  const double NEd = HeldLoad(load.ShowN, load.N);
  const double MEd = HeldLoad(load.ShowM, load.M);
  // The loads against the level's resistances. Each comparison fails on an undefined number.
  const double NRd = m.LevelAxialResistance[Level];
  const double MRdAir = m.MomentAtZeroAxial[1][1][Level][1];
  const double MRdSoil = m.MomentAtZeroAxial[1][1][Level][2];
  if (load.ShowN && !(0 <= NEd && NEd < NRd)) verdict.N = TLoadVerdict::BeyondResistance;
  if (load.ShowM && !(MRdSoil <= MEd && MEd <= MRdAir)) verdict.M = TLoadVerdict::BeyondResistance;
  const double VRd = GetLevelShearCapacity(Level, m.FillType);
  if (!(0 <= VEd && VEd <= VRd)) verdict.V = TLoadVerdict::BeyondResistance;
  const auto judge = [](TLoadVerdict& v, TLoadVerdict reason) {
    if (v == TLoadVerdict::Carried) v = reason;
  };
  // Without a reduced curve nothing carries the axial force or the moment.
  const auto judgeWithoutCurve = [&] {
    judge(verdict.N, TLoadVerdict::BeyondCurve);
    if (load.ShowM) judge(verdict.M, TLoadVerdict::OutsideCurve);
  };

  // A shear force at or beyond VRd leaves the curves nothing.
  if (ShearLeavesNoCurve(VEd, VRd)) {
    judgeWithoutCurve();
    return verdict;
  }

  // The curves reduced for the shear force.
  try {
    for (int32_t face = 1; face <= 2; ++face)
      InteractionCurveLists[3][Level][face] = LevelShearReducedCurve(Level, face, VEd);
  } catch (const ELoadCheckFailed& e) {
    if (e.Load() != TDesignLoad::Shear) throw;
    // No curve is left to read: both are empty.
    ClearInteractionCurve(3, Level, 1);
    ClearInteractionCurve(3, Level, 2);
    judge(verdict.V, TLoadVerdict::ShearBuckling);
    judgeWithoutCurve();
    return verdict;
  }

  // The design points on the reduced curves.
  try {
    CalcDesignPointCapacities(Level, NEd, MEd);
  } catch (const ELoadCheckFailed& e) {
    if (e.Load() == TDesignLoad::AxialForce) {
      // Without a moment resistance at NEd the moment takes no verdict of the curves.
      judge(verdict.N, TLoadVerdict::BeyondCurve);
    } else if (e.Load() == TDesignLoad::Moment) {
      if (load.ShowM) judge(verdict.M, TLoadVerdict::OutsideCurve);
    } else {
      throw;
    }
    return verdict;
  }
  m.DesignPointsCurrent[Level] = true;
  // The moment lies between the two faces' reduced curves at NEd. Near NRd an unequal
  // corrosion puts both on one side of zero, so the sign of MEd does not choose the face.
  const double M1 = m.DesignPointsAtAxialForce[Level][1].Xk;
  const double M2 = m.DesignPointsAtAxialForce[Level][2].Xk;
  if (load.ShowM && !(M2 <= MEd && MEd <= M1)) judge(verdict.M, TLoadVerdict::OutsideCurve);
  return verdict;
}

namespace {

// The moments the check takes with an axial force: [the larger of the face-2 moment and
// MRdSoil, the smaller of the face-1 moment and MRdAir]; none where that is empty. Each face's
// moment is read from the segments Ends1 and Ends2 of its curve.
template <typename Segments>
std::optional<std::pair<double, double>> CarriedMoments(const TInteractionCurve& Face1,
                                                        const Segments& Ends1,
                                                        const TInteractionCurve& Face2,
                                                        const Segments& Ends2, double MRdAir,
                                                        double MRdSoil, double N) {
  const std::optional<double> m1 = FaceMomentOnSegments(Face1, Ends1, 1, N);
  const std::optional<double> m2 = FaceMomentOnSegments(Face2, Ends2, 2, N);
  if (!m1 || !m2) return std::nullopt;
  const double low = MaxReal(*m2, MRdSoil), high = MinReal(*m1, MRdAir);
  if (!(low <= high)) return std::nullopt;
  return std::make_pair(low, high);
}

// The segments of a curve that take in every axial force strictly between Lo and Hi, in their
// order. Between two neighbouring axial forces of the curves' points no segment begins or ends,
// so that there these are all the segments an axial force meets.
std::vector<std::size_t> SegmentsOverStretch(const TInteractionCurve& Curve, double Lo, double Hi) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 1; i < Curve.size(); ++i) {
    const double a = Curve[i - 1].Yk, b = Curve[i].Yk;
    if (std::min(a, b) <= Lo && Hi <= std::max(a, b)) ends.push_back(i);
  }
  return ends;
}

// Samples of a stretch between two neighbouring axial forces of the curves' points, and the
// halvings that find where the check stops carrying within one: the curves are straight there
// but for the few places where two of a curve's segments cross.
constexpr int kStretchSamples = 32;
constexpr int kStretchHalvings = 50;

}  // namespace

TAxialResistance AxialResistanceOfCurves(const TInteractionCurve& Face1,
                                         const TInteractionCurve& Face2, double MRdAir,
                                         double MRdSoil, std::optional<double> Moment) {
  // Where a moment is given, the check carries an axial force with that moment alone.
  if (Moment) {
    if (!(MRdSoil <= *Moment && *Moment <= MRdAir)) return {};
    MRdAir = MRdSoil = *Moment;
  }
  // From the largest axial force of the curves' points down: the first that the check carries,
  // or, within the stretch above it, the largest of the stretch.
  std::vector<double> forces{0.0};
  for (const TInteractionCurve* c : {&Face1, &Face2})
    for (const Double2Point& p : *c)
      if (p.Yk >= 0) forces.push_back(p.Yk);
  std::sort(forces.begin(), forces.end(), std::greater<double>());
  forces.erase(std::unique(forces.begin(), forces.end()), forces.end());
  const auto all1 = AllSegments(Face1), all2 = AllSegments(Face2);
  const auto atPoint = [&](double N) {
    return CarriedMoments(Face1, all1, Face2, all2, MRdAir, MRdSoil, N);
  };
  for (std::size_t i = 0; i < forces.size(); ++i) {
    const double hi = forces[i];
    if (const auto m = atPoint(hi)) return TAxialResistance{hi, m->first, m->second};
    if (i + 1 == forces.size()) break;
    const double lo = forces[i + 1];
    // Within the stretch: its own segments.
    const std::vector<std::size_t> ends1 = SegmentsOverStretch(Face1, lo, hi);
    const std::vector<std::size_t> ends2 = SegmentsOverStretch(Face2, lo, hi);
    const auto carried = [&](double N) {
      // A force that rounds onto an end of the stretch meets the segments there too.
      if (!(lo < N && N < hi)) return atPoint(N);
      return CarriedMoments(Face1, ends1, Face2, ends2, MRdAir, MRdSoil, N);
    };
    double above = hi;  // not carried
    for (int k = 1; k < kStretchSamples; ++k) {
      const double N = hi - (hi - lo) * k / kStretchSamples;
      if (!carried(N)) {
        above = N;
        continue;
      }
      double below = N;  // carried
      for (int h = 0; h < kStretchHalvings; ++h) {
        const double mid = (above + below) / 2;
        (carried(mid) ? below : above) = mid;
      }
      const std::pair<double, double> m = *carried(below);
      return TAxialResistance{below, m.first, m.second};
    }
  }
  return {};
}

void CalcLevelAxialResistance(int32_t Level) {
  CheckLevel(Level);
  TDesignModel& m = DesignModel;
  m.LevelAxialResistance[Level] = 0;
  m.LevelAxialResistanceMinMoment[Level] = 0;
  m.LevelAxialResistanceMaxMoment[Level] = 0;
  m.LevelAxialResistanceWithoutMoment[Level] = 0;
  TInteractionCurve face1, face2;
  int32_t pile = 1;
  if (m.WallType == WallTypeZigZagWall) {
    pile = 3;
    face1 = CurveReducedBy(CapacityCurveLists[1][3][Level][1], 0);
    face2 = CurveReducedBy(CapacityCurveLists[1][3][Level][2], 0);
  } else {
    try {
      face1 = LevelShearReducedCurve(Level, 1, 0);
      face2 = LevelShearReducedCurve(Level, 2, 0);
    } catch (const ELoadCheckFailed&) {
      return;
    }
  }
  const double air = m.MomentAtZeroAxial[1][pile][Level][1];
  const double soil = m.MomentAtZeroAxial[1][pile][Level][2];
  const TAxialResistance r = AxialResistanceOfCurves(face1, face2, air, soil, std::nullopt);
  m.LevelAxialResistance[Level] = r.N;
  m.LevelAxialResistanceMinMoment[Level] = r.MinM;
  m.LevelAxialResistanceMaxMoment[Level] = r.MaxM;
  m.LevelAxialResistanceWithoutMoment[Level] =
      AxialResistanceOfCurves(face1, face2, air, soil, 0.0).N;
}

double PileAxialResistance(int32_t PileId, int32_t Level) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  if (PileId == PileIdForWallType(m.WallType, 1)) return m.LevelAxialResistance[Level];
  const auto& N = m.CurveMaxAxialForce[1][PileId][Level];
  return MaxReal(N[1], N[2]);
}

TDesignLoadVerdicts CheckDesignLoads() {
  TDesignLoadVerdicts verdicts;
  for (int32_t level = 1; level <= 2; ++level)
    verdicts[level] = CheckLevelDesignLoads(level);
  return verdicts;
}

}  // namespace korvalinjari
