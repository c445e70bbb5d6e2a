// The shear interaction curves of a wall level: how the wall's bending resistance and the
// section's axial resistance fall as the shear force grows. Tubes of classes 1 to 3 follow the
// plastic reduction of EN 1993-1-1 6.2.8, class-4 tubes the interaction of meridional
// compression and shear of EN 1993-1-6; a concrete-filled tube keeps its full resistance up to
// the shear resistance of the filled section and then falls to the steel tube alone.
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

// The filled section's curve leaves its full resistance this far (kN/m) before and after its
// shear resistance, so that the drop is drawn as a step.
constexpr double FilledStepHalfWidth = 0.01;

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
      f = std::pow(1 - std::pow(fraction, KTau), 1 / KX);
      return;
    }
    V = Steps > 0 ? i * Resistance / Steps : 0.0;
    double rho = 0;
    if (V > Resistance / 2) {
      const double k = 2 * V / Resistance - 1;
      rho = k * k;
    }
    f = 1 - rho;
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
// the side of the face. A filled pile keeps `full` up to its shear capacity and then steps down
// to the steel's own resistance `steel` times that fraction.
void AddShearCurvePoints(const TShearRule& rule, int32_t Steps, int32_t Curve, int32_t Level,
                         int32_t Face, double full, double steel) {
  const double s = FaceSign(Face);
  const bool filled = HasConcreteFill();
  const double VRd = GetLevelShearCapacity(Level, DesignModel.FillType);
  bool passedOnce = false, stepDone = false;
  for (int32_t i = 0; i <= Steps; ++i) {
    double V = 0, f = 0;
    rule.Point(i, V, f);
    Double2Point point{s * V, s * f * full};
    if (filled) ApplyFilledShearStep(Face, point, passedOnce, VRd, full, s * f * steel, stepDone);
    AddInteractionCurvePoint(Curve, Level, Face, point);
  }
}

}  // namespace

double ShearFraction(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(ShearFractions.size())) return 0;
  return ShearFractions[static_cast<std::size_t>(Index)];
}

void ApplyFilledShearStep(int32_t Face, Double2Point& Point, bool& PassedOnce, double VRd,
                          double M0, double SteelValue, bool& StepDone) {
  const double s = FaceSign(Face);
  const double v = std::fabs(Point.Xk);
  if (v <= VRd) {
    Point.Yk = s * M0;
  } else if (!PassedOnce) {
    PassedOnce = true;
    Point = Double2Point{s * (VRd - FilledStepHalfWidth), s * M0};
  } else {
    Point.Yk = SteelValue;
    if (!StepDone) {
      StepDone = true;
      Point.Xk = s * (VRd + FilledStepHalfWidth);
    }
  }
}

void BuildWallShearMomentCurve(int32_t Steps, int32_t Level, int32_t Face) {
  CheckLevel(Level);
  CheckFace(Face);
  const TDesignModel& m = DesignModel;
  int32_t cls = m.TubeClass[Level][Face];
  if (cls == 4 && !ShellBucklingApplies(cls)) cls = 3;
  ClearInteractionCurve(1, Level, Face);

  TShearRule rule;
  double steel = 0;
  if (cls == 1 || cls == 2) {
    rule = PlasticRule(Steps, m.PlasticShearResistance[Level]);
    steel = m.PlasticMomentResistance[Level][Face];
  } else if (cls == 3) {
    rule = PlasticRule(Steps, m.PlasticShearResistance[Level]);
    steel = m.ElasticMomentResistance[Level][Face];
  } else {
    rule = ShellRule(Steps, m.Class4ShearResistance[Level], m.MeridionalBucklingFactor[Level][Face],
                     m.ShearBucklingFactor[Level][Face]);
    steel = m.BucklingMomentResistance[Level][Face];
  }

  AddShearCurvePoints(rule, Steps, 1, Level, Face, m.MomentAtZeroAxial[1][1][Level][Face], steel);
}

void BuildSectionShearMomentCurve(int32_t Steps, int32_t Level) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  ClearInteractionCurve(2, Level, 1);

  const bool shell = ShellBucklingAppliesToLevel(Level);
  TShearRule rule;
  double steel = 0;
  if (shell) {
    rule = ShellRule(
        Steps, m.Class4ShearResistance[Level],
        MinReal(m.MeridionalBucklingFactor[Level][1], m.MeridionalBucklingFactor[Level][2]),
        MinReal(m.ShearBucklingFactor[Level][1], m.ShearBucklingFactor[Level][2]));
    steel = m.AxialBucklingResistance[Level];
  } else {
    rule = PlasticRule(Steps, m.PlasticShearResistance[Level]);
    steel = m.SteelAxialResistance[Level];
  }

  AddShearCurvePoints(rule, Steps, 2, Level, 1, m.CurveMaxAxialForce[1][1][Level][1], steel);
}

}  // namespace korvalinjari
