// The shear interaction curves of a wall level: how the wall's bending resistance and the
// section's axial resistance fall as the shear force grows. Tubes of classes 1 to 3 follow the
// plastic reduction of EN 1993-1-1 6.2.8, class-4 tubes the interaction of meridional
// compression and shear of EN 1993-1-6; a concrete-filled tube keeps its full resistance up to
// the shear resistance of the filled section. A filled pile's curves end at that shear
// resistance, against which its loads are checked.
#include <array>
#include <cmath>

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
  // The factor the rule leaves at a shear force V between its points; nothing beyond the
  // rule's resistance.
  double Factor(double V) const {
    if (!(V < Resistance)) return 0;
    return Shell ? ShellFactor(V / Resistance) : PlasticFactor(V);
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

// The points of interaction curve Curve of a level and face, steps 0 to Steps of the rule: the
// shear force and `full` (the resistance without shear) times the fraction the rule leaves, on
// the side of the face. A filled pile's curve ends at the level's shear resistance VRd, which
// its loads are checked against: the points up to VRd (a concrete fill keeps `full` there),
// the point at VRd and the drop to nothing there.
void AddShearCurvePoints(const TShearRule& rule, int32_t Steps, int32_t Curve, int32_t Level,
                         int32_t Face, double full) {
  const TDesignModel& m = DesignModel;
  const double s = FaceSign(Face);
  const bool concrete = HasConcreteFill();
  const double VRd = GetLevelShearCapacity(Level, m.FillType);
  // An undefined shear resistance bounds nothing.
  const bool bounded = HasFill() && VRd >= 0;
  for (int32_t i = 0; i <= Steps; ++i) {
    double V = 0, f = 0;
    rule.Point(i, V, f);
    if (bounded && V > VRd) break;
    Double2Point point{s * V, s * f * full};
    if (concrete) ApplyFilledShearStep(Face, point, full);
    AddInteractionCurvePoint(Curve, Level, Face, point);
  }
  const TInteractionCurve& curve = InteractionCurveLists[Curve][Level][Face];
  // A curve that has come down to nothing before VRd ends there.
  if (!bounded || curve.empty() || curve.back().Yk == 0) return;
  Double2Point end{s * VRd, s * rule.Factor(VRd) * full};
  if (concrete) ApplyFilledShearStep(Face, end, full);
  if (curve.back().Xk != end.Xk) AddInteractionCurvePoint(Curve, Level, Face, end);
  if (end.Yk != 0) AddInteractionCurvePoint(Curve, Level, Face, Double2Point{end.Xk, 0});
}

}  // namespace

double ShearFraction(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(ShearFractions.size())) return 0;
  return ShearFractions[static_cast<std::size_t>(Index)];
}

void ApplyFilledShearStep(int32_t Face, Double2Point& Point, double M0) {
  Point.Yk = FaceSign(Face) * M0;
}

void BuildWallShearMomentCurve(int32_t Steps, int32_t Level, int32_t Face) {
  CheckLevel(Level);
  CheckFace(Face);
  const TDesignModel& m = DesignModel;
  int32_t cls = m.TubeClass[Level][Face];
  if (cls == 4 && !ShellBucklingApplies(cls)) cls = 3;
  ClearInteractionCurve(1, Level, Face);

  // Classes 1 to 3 follow the plastic reduction, class 4 the shell's.
  const TShearRule rule = cls >= 1 && cls <= 3 ? PlasticRule(Steps, m.PlasticShearResistance[Level])
                                               : ShellRule(Steps, m.Class4ShearResistance[Level],
                                                           m.MeridionalBucklingFactor[Level][Face],
                                                           m.ShearBucklingFactor[Level][Face]);
  AddShearCurvePoints(rule, Steps, 1, Level, Face, m.MomentAtZeroAxial[1][1][Level][Face]);
}

void BuildSectionShearMomentCurve(int32_t Steps, int32_t Level) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  ClearInteractionCurve(2, Level, 1);

  const TShearRule rule =
      ShellBucklingAppliesToLevel(Level)
          ? ShellRule(
                Steps, m.Class4ShearResistance[Level],
                MinReal(m.MeridionalBucklingFactor[Level][1], m.MeridionalBucklingFactor[Level][2]),
                MinReal(m.ShearBucklingFactor[Level][1], m.ShearBucklingFactor[Level][2]))
          : PlasticRule(Steps, m.PlasticShearResistance[Level]);
  AddShearCurvePoints(rule, Steps, 2, Level, 1, m.CurveMaxAxialForce[1][1][Level][1]);
}

}  // namespace korvalinjari
