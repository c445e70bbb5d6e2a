// The shear interaction curves of a wall level: how the wall's bending resistance and the
// section's axial resistance fall as the shear force grows. Empty tubes of classes 1 to 3
// follow the plastic reduction of EN 1993-1-1 6.2.8, class-4 tubes the interaction of
// meridional compression and shear of EN 1993-1-6. A filled pile's curves follow the load
// check's own reduction of its N-M curves and end at the level's shear resistance, against
// which its loads are checked.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "MathPack.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

constexpr std::array<double, 21> ShearFractions = {0,    0.05, 0.1,  0.15, 0.2,  0.25, 0.3,
                                                   0.35, 0.4,  0.45, 0.5,  0.6,  0.7,  0.8,
                                                   0.85, 0.9,  0.95, 0.97, 0.98, 0.99, 1.0};

void CheckLevel(int32_t Level) {
  if (Level < 1 || Level > 2) RaiseRangeError();
}
void CheckFace(int32_t Face) {
  if (Face < 1 || Face > 2) RaiseRangeError();
}

double FaceSign(int32_t Face) {
  return Face == 1 ? 1.0 : -1.0;
}

// The shear force of point i and the factor that the bending (or axial) resistance keeps there.
struct TShearRule {
  bool Shell = false;
  double Resistance = 0;  // Vpl (plastic rule) or Vc4 (shell rule), kN/m
  double KTau = 0;
  double KX = 0;
  int32_t Steps = 0;

  // Plastic rule: Steps equal steps up to Vpl, the factor 1 - rho of EN 1993-1-1 6.2.8.
  // Shell rule: the fixed shear fractions of Vc4, the factor (1 - (V/Vc4)^k_tau)^(1/k_x).
  void Point(int32_t i, double& V, double& f) const {
    if (Shell) {
      const double fraction = ShearFraction(i);
      V = Resistance * fraction;
      f = ShellFactor(fraction);
      return;
    }
    V = Steps > 0 ? i * Resistance / Steps : 0.0;
    f = PlasticFactor(V);
  }

 private:
  double ShellFactor(double fraction) const {
    return std::pow(1 - std::pow(fraction, KTau), 1 / KX);
  }
  double PlasticFactor(double V) const {
    double rho = 0;
    if (V > Resistance / 2) {
      const double k = 2 * V / Resistance - 1;
      rho = k * k;
    }
    return 1 - rho;
  }
};

TShearRule PlasticRule(int32_t Steps, double Vpl) {
  TShearRule rule;
  rule.Resistance = Vpl;
  rule.Steps = Steps;
  return rule;
}

TShearRule ShellRule(int32_t Steps, double Vc4, double chiX, double chiTau) {
  TShearRule rule;
  rule.Shell = true;
  rule.Resistance = Vc4;
  rule.KTau = 1.75 + 0.25 * chiTau;
  rule.KX = 1.25 + 0.75 * chiX;
  rule.Steps = Steps;
  return rule;
}

}  // namespace

double InteractionMomentAtZero(const TInteractionCurve& Curve) {
  // The last point at or above N = 0 and the first at or below it, in the curve's order.
  const Double2Point* above = nullptr;
  const Double2Point* below = nullptr;
  for (const Double2Point& p : Curve) {
    if (p.Yk >= 0) above = &p;
    if (below == nullptr && p.Yk <= 0) below = &p;
  }
  if (above == nullptr || below == nullptr) return 0.0;
  return InterpolateLinear(below->Yk, below->Xk, above->Yk, above->Xk, 0.0);
}

namespace {

// What the curve of a face reduced for the shear force V by the load check's rule leaves: its
// moment at N = 0 (Curve 1) or its largest axial force (Curve 2); nothing where the check finds
// no curve.
std::optional<double> ReducedValue(int32_t Curve, int32_t Level, int32_t Face, double V) {
  TInteractionCurve reduced;
  try {
    reduced = LevelShearReducedCurve(Level, Face, V);
  } catch (const ELoadCheckFailed& e) {
    if (e.Load() != TDesignLoad::Shear) throw;
    return std::nullopt;
  }
  if (reduced.empty()) return std::nullopt;
  if (Curve == 2) {
    double N = 0;
    for (const Double2Point& p : reduced)
      N = MaxReal(N, p.Yk);
    return N;
  }
  return InteractionMomentAtZero(reduced);
}

// The points of interaction curve Curve of a level and face of an empty tube, at the shear
// forces of the tube's rule (steps 0 to Steps), each with what the load check's reduction
// leaves there (0 at the shear resistance and beyond), on the side of the face.
void AddTubeShearCurvePoints(const TShearRule& rule, int32_t Steps, int32_t Curve, int32_t Level,
                             int32_t Face) {
  const double s = Curve == 1 ? FaceSign(Face) : 1.0;
  for (int32_t i = 0; i <= Steps; ++i) {
    double V = 0, f = 0;
    rule.Point(i, V, f);
    const std::optional<double> value =
        V < rule.Resistance ? ReducedValue(Curve, Level, Face, V) : std::nullopt;
    AddInteractionCurvePoint(Curve, Level, Face, Double2Point{s * V, s * value.value_or(0)});
  }
}

// The curve of a filled pile (fill types 1 to 4) of a level and face, by the load check's own
// rule (LevelShearReducedCurve), so that a load inside the drawn curve is one the check
// carries: Steps equal steps of the shear force up to the level's shear resistance VRd, and
// the shear forces where a section's reduction begins or where a section stops carrying (a
// step down there); from VRd nothing carries, and the curve drops to 0 there.
void AddFilledShearCurvePoints(int32_t Steps, int32_t Curve, int32_t Level, int32_t Face) {
  const TDesignModel& m = DesignModel;
  const double s = Curve == 1 ? FaceSign(Face) : 1.0;
  const double VRd = GetLevelShearCapacity(Level, m.FillType);
  // An undefined shear resistance bounds nothing: no curve.
  if (!(VRd >= 0)) return;
  // Where each section's reduction begins and where it stops carrying.
  const double filled = FilledSectionShearResistance(Level);
  const double concrete = m.ReinforcedConcreteShearResistance[Level];
  const double steel = m.SteelAloneShearResistance[Level];
  const double inner = CarryingSectionCurves[InnerTubeAloneSection][Level][Face].empty()
                           ? 0.0
                           : InnerTubeShearResistance(Level);
  const double ends[] = {filled, concrete, steel, inner};
  std::vector<double> forces;
  for (int32_t i = 0; i <= Steps; ++i)
    forces.push_back(Steps > 0 ? i * VRd / Steps : 0.0);
  for (const double V : {filled / 2, filled, steel / 2, steel, concrete, inner / 2, inner})
    if (V > 0 && V < VRd) forces.push_back(V);
  std::sort(forces.begin(), forces.end());
  forces.erase(std::unique(forces.begin(), forces.end()), forces.end());
  const auto add = [&](double V, double value) {
    AddInteractionCurvePoint(Curve, Level, Face, Double2Point{s * V, s * value});
  };
  for (const double V : forces) {
    if (!(V < VRd)) break;
    const std::optional<double> value = ReducedValue(Curve, Level, Face, V);
    // A section that carries up to here and not at this shear force: the value just below it
    // first.
    if (V > 0 && std::find(std::begin(ends), std::end(ends), V) != std::end(ends)) {
      const std::optional<double> before = ReducedValue(Curve, Level, Face, std::nextafter(V, 0.0));
      if (before && (!value || *before != *value)) add(V, *before);
    }
    // Nothing carries from here on: the curve drops to 0 at once.
    if (!value) {
      add(V, 0);
      return;
    }
    add(V, *value);
  }
  if (VRd > 0) {
    const std::optional<double> last = ReducedValue(Curve, Level, Face, std::nextafter(VRd, 0.0));
    if (last && *last != 0) add(VRd, *last);
  }
  add(VRd, 0);
}

}  // namespace

double ShearFraction(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(ShearFractions.size())) return 0;
  return ShearFractions[static_cast<std::size_t>(Index)];
}

void BuildWallShearMomentCurve(int32_t Steps, int32_t Level, int32_t Face) {
  CheckLevel(Level);
  CheckFace(Face);
  const TDesignModel& m = DesignModel;
  ClearInteractionCurve(1, Level, Face);
  if (HasFill()) {
    AddFilledShearCurvePoints(Steps, 1, Level, Face);
    return;
  }

  // The shear forces of the level's rule: the shell's fractions of its resistance where the
  // shell-buckling rules hold for either face, else equal steps up to the plastic resistance.
  const TShearRule rule =
      ShellBucklingAppliesToLevel(Level)
          ? ShellRule(Steps, m.Class4ShearResistance[Level],
                      m.MeridionalBucklingFactor[Level][Face], m.ShearBucklingFactor[Level][Face])
          : PlasticRule(Steps, m.PlasticShearResistance[Level]);
  AddTubeShearCurvePoints(rule, Steps, 1, Level, Face);
}

void BuildSectionShearMomentCurve(int32_t Steps, int32_t Level) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  ClearInteractionCurve(2, Level, 1);
  if (HasFill()) {
    AddFilledShearCurvePoints(Steps, 2, Level, 1);
    return;
  }

  const TShearRule rule =
      ShellBucklingAppliesToLevel(Level)
          ? ShellRule(
                Steps, m.Class4ShearResistance[Level],
                MinReal(m.MeridionalBucklingFactor[Level][1], m.MeridionalBucklingFactor[Level][2]),
                MinReal(m.ShearBucklingFactor[Level][1], m.ShearBucklingFactor[Level][2]))
          : PlasticRule(Steps, m.PlasticShearResistance[Level]);
  AddTubeShearCurvePoints(rule, Steps, 2, Level, 1);
}

}  // namespace korvalinjari
