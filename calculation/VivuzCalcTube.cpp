// Element resistances of the corroded steel tube of a wall level: the shell buckling factors
// under meridional compression and under shear (EN 1993-1-6), and the plastic, class-4 and
// filled shear resistances, the axial and the elastic, plastic and buckling moment resistances
// of the circular hollow section (EN 1993-1-1), per metre of wall.
#include <cmath>
#include <numbers>

#include "MathPack.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

constexpr double Sqrt3 = std::numbers::sqrt3;

// a / b; 0 where b is 0, so that a tube without wall, width or factor yields nothing rather
// than an infinity.
double Quotient(double a, double b) {
  return b != 0 ? a / b : 0.0;
}

// The area of a disc of diameter d.
double DiscArea(double d) {
  return Pi / 4 * d * d;
}

void CheckLevel(int32_t Level) {
  if (Level < 1 || Level > 2) RaiseRangeError();
}
void CheckFace(int32_t Face) {
  if (Face < 1 || Face > 2) RaiseRangeError();
}

// What the formulas read of the design model for one level.
struct TLevelTube {
  double D = 0;      // outer diameter of the uncorroded tube, mm
  double t = 0;      // wall of the uncorroded tube, mm
  double fy = 0;     // yield strength of the pile as delivered, MPa (PileYieldStrength)
  double cAir = 0;   // outside allowance against air, mm
  double cSoil = 0;  // outside allowance against soil, mm
  double ci = 0;     // effective inside allowance, mm
  double gammaM0 = 0;
  double gammaM1 = 0;
  double w = 0;  // system width along the wall, m

  double Allowance(int32_t Face) const { return Face == 1 ? cAir : cSoil; }
};

TLevelTube LevelTube(int32_t Level) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  TLevelTube tube;
  tube.D = m.PileRecs[Level].Diameter;
  tube.t = m.PileRecs[Level].Wall;
  tube.fy = PileYieldStrength(1, Level);
  tube.cAir = m.CorrosionAllowances.Air[Level];
  tube.cSoil = m.CorrosionAllowances.Soil[Level];
  tube.ci = m.CorrosionAllowances.Inside[Level][1];
  tube.gammaM0 = m.PartialFactorSet.GammaM0;
  tube.gammaM1 = m.PartialFactorSet.GammaM1;
  tube.w = m.SystemWidthAlongWall[1];
  return tube;
}

bool IsClass4(int32_t Level, int32_t Face) {
  return DesignModel.TubeClass[Level][Face] == 4;
}

// Thinner tubes are made to the better fabrication quality. A diameter that is no number
// counts as thin.
bool IsLargeTube(double D) {
  return D >= FabricationQualityDiameter;
}

// The geometry of a face worn by c outside and ci inside: the working wall and the radius of
// its mid-surface; false when the face is worn through or the tube has no radius left.
bool FaceGeometry(double D, double t, double c, double ci, double& te, double& r) {
  te = t - c - ci;
  r = (D / 2 - c) - te / 2;
  return te > 0 && r > 0;
}

}  // namespace

void CalcMeridionalBucklingFactor(int32_t Level, int32_t Face, double E) {
  CheckFace(Face);
  const TLevelTube tube = LevelTube(Level);
  double chi = 0;
  double te = 0, r = 0;
  if (FaceGeometry(tube.D, tube.t, tube.Allowance(Face), tube.ci, te, r)) {
    const double Q = IsLargeTube(tube.D) ? FabricationQualityQLarge : FabricationQualityQSmall;
    const double sigmaCr = 0.605 * E * MeridionalBucklingCx * te / r;
    const double dw = std::sqrt(r * te) / Q;
    const double alpha = 0.83 / (1 + 2.2 * std::pow(dw / te, 0.88));
    const double beta = 1 - 0.95 / (1 + 1.2 * dw / te);
    const double eta = 5.4 / (1 + 4.6 * dw / te);
    if (sigmaCr > 0) {
      const double lambda = std::sqrt(MaxReal(tube.fy, 0) / sigmaCr);
      const double lambdaP = std::sqrt(alpha / (1 - beta));
      const double gM1 = tube.gammaM1;
      if (lambda <= MeridionalLambda0)
        chi = gM1 - (lambda / MeridionalLambda0) * (gM1 - 1);
      else if (lambda < lambdaP)
        chi =
            1 - beta * std::pow((lambda - MeridionalLambda0) / (lambdaP - MeridionalLambda0), eta);
      else
        chi = alpha / (lambda * lambda);
    }
  }
  DesignModel.MeridionalBucklingFactor[Level][Face] = chi;
}

double CalcShearBucklingResistance(int32_t Level, int32_t Face, double D, double t, double fy,
                                   double E, double c) {
  CheckFace(Face);
  const TLevelTube tube = LevelTube(Level);
  double chi = 0;
  double te = 0, r = 0;
  const bool sound = FaceGeometry(D, t, c, tube.ci, te, r);
  if (sound) {
    const double omega = 8.7 * r / te;
    const double tauCr = 0.75 * E * ShearBucklingCTau * std::sqrt(1 / omega) * te / r;
    if (tauCr > 0) {
      const double alpha = IsLargeTube(D) ? ShearAlphaLarge : ShearAlphaSmall;
      const double lambda = std::sqrt(MaxReal(fy, 0) / Sqrt3 / tauCr);
      const double lambdaP = std::sqrt(alpha / (1 - ShearBucklingBeta));
      if (lambda <= ShearLambda0)
        chi = ShearBucklingChiH - (lambda / ShearLambda0) * (ShearBucklingChiH - 1);
      else if (lambda < lambdaP)
        chi = 1 - ShearBucklingBeta * std::pow((lambda - ShearLambda0) / (lambdaP - ShearLambda0),
                                               ShearBucklingEta);
      else
        chi = alpha / (lambda * lambda);
    }
  }
  DesignModel.ShearBucklingFactor[Level][Face] = chi;
  if (!sound) return 0;
  return Quotient(Quotient(Pi * r * te * chi * fy / Sqrt3, tube.gammaM1) / 1000, tube.w);
}

double CalcPlasticShearResistance(int32_t Level, double D, double t, double fy, double /*E*/,
                                  double cAir, double cSoil) {
  const TLevelTube tube = LevelTube(Level);
  const double c = MaxReal(cAir, cSoil);
  if (t - tube.ci - c <= 0) return 0;
  const double A = DiscArea(D - 2 * c) - DiscArea(D - 2 * (t - tube.ci));
  const double Av = 2 * A / Pi;
  return Quotient(Quotient(Av * fy / Sqrt3, tube.gammaM0) / 1000, tube.w);
}

namespace {

// The shear resistance of a filled tube (kN/m) whose steel has the shear area Av (mm²).
double FilledShearForSteelArea(double D, double t, double E, double Av) {
  const TDesignModel& m = DesignModel;
  const double core = DiscArea(D - 2 * t);
  const double n = Quotient(2 * E, m.FillConcreteValues.Ecm);
  if (n <= 0) return 0;
  const double Aeq = core / n;
  const double S = 2 * (D - 2 * t) * (D - 2 * t) / std::sqrt(n) / 1000;
  const double share = Quotient(100 * Aeq, Av + Aeq);
  return Quotient(Quotient(S, share / 100), m.SystemWidthAlongWall[1]);
}

}  // namespace

double CalcFilledShearResistance(double D, double t, double E, double cAir, double cSoil) {
  const double c = MaxReal(cAir, cSoil);
  if (t - c <= 0) return 0;
  const double ring = DiscArea(D - 2 * c) - DiscArea(D - 2 * t);
  return FilledShearForSteelArea(D, t, E, 2 * ring / Pi);
}

double CalcCorrodedRingArea(double D, double t, double cAir, double cSoil, double ci) {
  const double inner = DiscArea(D - 2 * (t - ci));
  // Half of the ring faces the air and half the soil; a half worn through carries nothing.
  const double airHalf = t - ci - cAir > 0 ? DiscArea(D - 2 * cAir) - inner : 0.0;
  const double soilHalf = t - ci - cSoil > 0 ? DiscArea(D - 2 * cSoil) - inner : 0.0;
  return 0.5 * airHalf + 0.5 * soilHalf;
}

double CalcAxialResistancePerMetre(double A, double fy, double gamma, double w) {
  return Quotient(Quotient(A * fy, gamma) / 1000, w);
}

double CalcCorrodedRingInertia(double D, double t, double c, double ci) {
  if (t - c - ci <= 0) return 0;
  const double outer = D - 2 * c;
  const double inner = D - 2 * (t - ci);
  return Pi / 64 * (std::pow(outer, 4) - std::pow(inner, 4)) / 10000;
}

double CalcCorrodedRingPlasticModulus(double D, double t, double c, double ci) {
  if (t - c - ci <= 0) return 0;
  const double outer = D - 2 * c;
  const double inner = D - 2 * (t - ci);
  return (std::pow(outer, 3) - std::pow(inner, 3)) / 6 / 1000;
}

double CalcElasticModulusFromInertia(double I, double D, double c) {
  return Quotient(I * 10000, (D - 2 * c) / 2) / 1000;
}

double CalcElasticMomentResistance(double D, double t, double c, double ci, double fy,
                                   double gammaM0, double w) {
  const double Wel = CalcElasticModulusFromInertia(CalcCorrodedRingInertia(D, t, c, ci), D, c);
  return Quotient(Quotient(Wel * 1000 * fy, gammaM0) / 1e6, w);
}

double CalcPlasticMomentResistance(double D, double t, double c, double ci, double fy,
                                   double gammaM0, double w) {
  const double Wpl = CalcCorrodedRingPlasticModulus(D, t, c, ci);
  return Quotient(Quotient(Wpl * 1000 * fy, gammaM0) / 1e6, w);
}

void CalcLevelShearResistances(int32_t Level, double E) {
  const TLevelTube tube = LevelTube(Level);
  TDesignModel& m = DesignModel;
  m.FilledShearResistance[Level] =
      CalcFilledShearResistance(tube.D, tube.t, E, tube.cAir, tube.cSoil);
  const double fyShear = tube.fy;
  const double vAir = CalcShearBucklingResistance(Level, 1, tube.D, tube.t, fyShear, E, tube.cAir);
  const double vSoil =
      CalcShearBucklingResistance(Level, 2, tube.D, tube.t, fyShear, E, tube.cSoil);
  const bool air4 = IsClass4(Level, 1);
  const bool soil4 = IsClass4(Level, 2);
  if (air4 && soil4)
    m.Class4ShearResistance[Level] = MinReal(vAir, vSoil);
  else if (air4)
    m.Class4ShearResistance[Level] = vAir;
  else if (soil4)
    m.Class4ShearResistance[Level] = vSoil;
  double fy = fyShear;
  if (HasConcreteFill()) fy = MinReal(fy, FilledTubeStrainLimit * E);
  m.PlasticShearResistance[Level] =
      CalcPlasticShearResistance(Level, tube.D, tube.t, fy, E, tube.cAir, tube.cSoil);
  // The tube's own resistance, as the empty tube's rule gives it (EN 1994-1-1 6.7.3.2(3): the
  // steel of a filled tube may take the shear force alone).
  m.TubeShearResistance[Level] =
      ShellBucklingAppliesToLevel(Level)
          ? m.Class4ShearResistance[Level]
          : CalcPlasticShearResistance(Level, tube.D, tube.t, fyShear, E, tube.cAir, tube.cSoil);
  // The concrete core as a member without shear reinforcement (EN 1992-1-1 6.2.2(1)), which is
  // the reinforced concrete alone of a concrete fill with bars; and the steel alone of a
  // concrete fill, the tube with the inner tube where there is one.
  m.CoreShearResistance[Level] = HasFill() ? CalcCoreShearResistance(Level) : 0.0;
  m.ReinforcedConcreteShearResistance[Level] =
      CarriesByReinforcedConcrete() ? m.CoreShearResistance[Level] : 0.0;
  m.SteelAloneShearResistance[Level] =
      CarriesBySteelAlone() ? m.TubeShearResistance[Level] + InnerTubeShearResistance(Level) : 0.0;
  // Which section gives the level's VRd.
  GovernedBy(FilledSectionShearResistance(Level), m.ReinforcedConcreteShearResistance[Level],
             m.SteelAloneShearResistance[Level], m.ReinforcedConcreteGoverns[Level].V,
             m.SteelAloneGoverns[Level].V);
}

void GovernedBy(double Filled, double Concrete, double Steel, bool& ByConcrete, bool& BySteel) {
  ByConcrete = Concrete > Filled && Concrete >= Steel;
  BySteel = Steel > Filled && Steel > Concrete;
}

double InnerTubeShearResistance(int32_t Level) {
  const TLevelTube tube = LevelTube(Level);
  const TDesignModel& m = DesignModel;
  if (!HasInnerTube()) return 0;
  const double fy = InnerTubeYieldStrength();
  const double Av = 2 * MaxReal(m.TubeRec.Area, 0) / Pi;
  return Quotient(Quotient(Av * MaxReal(fy, 0) / Sqrt3, tube.gammaM0) / 1000, tube.w);
}

double CalcCoreShearResistance(int32_t Level) {
  const TLevelTube tube = LevelTube(Level);
  const TDesignModel& m = DesignModel;
  // The core as cast, and the bars of the half in tension: face 1 bends the face against air
  // (above the centre) into compression, face 2 the face against soil. A fill without bars has
  // no longitudinal reinforcement (rho_l 0).
  const double core = tube.D - 2 * tube.t;
  const bool bars = CarriesByReinforcedConcrete();
  const double fck = MaxReal(m.FillConcreteValues.Fck, 0);
  const double gammaC = GetMaterialPartialFactor(MaterialKindConcrete);
  if (!(core > 0) || !(gammaC > 0)) return 0;
  double resistance = -1;
  for (const double side : {-1.0, 1.0}) {
    double As = 0, lever = 0;
    for (const TBarRec& bar : BarList[1])
      if (bars && side * bar.Y > 0) {
        As += bar.Area;
        lever += bar.Area * std::fabs(bar.Y);
      }
    // The effective depth to the bars' centroid; the middle of the core without bars there.
    const double d = core / 2 + (As > 0 ? lever / As : 0.0);
    const double k = MinReal(2.0, 1 + std::sqrt(200 / d));
    const double rho = MinReal(0.02, As / (core * d));
    const double v = 0.18 / gammaC * k * std::cbrt(100 * rho * fck);
    const double vMin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    const double V = MaxReal(v, vMin) * core * d;
    resistance = resistance < 0 ? V : MinReal(resistance, V);
  }
  return Quotient(resistance / 1000, tube.w);
}

double FilledSectionShearResistance(int32_t Level) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  const double tubeOwn = m.TubeShearResistance[Level];
  double filled = m.FilledShearResistance[Level];
  // Shared between the steel and the concrete, the filled section carries no more than both
  // together (EN 1994-1-1 6.7.3.2(4)): its concrete term holds no longer than its tube confines
  // the core, and the core alone is a member without shear reinforcement.
  if (HasFill()) filled = MinReal(filled, tubeOwn + m.CoreShearResistance[Level]);
  return MaxReal(filled, tubeOwn);
}

void CalcLevelAxialResistances(int32_t Level, double E) {
  const TLevelTube tube = LevelTube(Level);
  TDesignModel& m = DesignModel;
  const double A = CalcCorrodedRingArea(tube.D, tube.t, tube.cAir, tube.cSoil, tube.ci);
  m.SteelAxialResistance[Level] = CalcAxialResistancePerMetre(A, tube.fy, tube.gammaM0, tube.w);
  const double chi =
      MinReal(m.MeridionalBucklingFactor[Level][1], m.MeridionalBucklingFactor[Level][2]);
  const bool concrete = HasConcreteFill();
  double resistance = 0;
  for (int32_t face = 1; face <= 2; ++face) {
    double f = tube.fy;
    if (concrete) {
      f = MinReal(tube.fy, FilledTubeStrainLimit * E);
      if (IsClass4(Level, face)) f = MinReal(f, chi * tube.fy);
    }
    const double value = chi * CalcAxialResistancePerMetre(A, f, tube.gammaM1, tube.w);
    resistance = face == 1 ? value : MinReal(resistance, value);
  }
  m.AxialBucklingResistance[Level] = resistance;
}

void CalcLevelMomentResistances(int32_t Level) {
  const TLevelTube tube = LevelTube(Level);
  TDesignModel& m = DesignModel;
  for (int32_t face = 1; face <= 2; ++face) {
    const double c = tube.Allowance(face);
    // The face against soil bends the other way.
    const double sign = face == 1 ? 1.0 : -1.0;
    const double elastic =
        CalcElasticMomentResistance(tube.D, tube.t, c, tube.ci, tube.fy, tube.gammaM0, tube.w);
    const double plastic =
        CalcPlasticMomentResistance(tube.D, tube.t, c, tube.ci, tube.fy, tube.gammaM0, tube.w);
    const double buckling =
        m.MeridionalBucklingFactor[Level][face] *
        CalcElasticMomentResistance(tube.D, tube.t, c, tube.ci, tube.fy, tube.gammaM1, tube.w);
    m.ElasticMomentResistance[Level][face] = sign * elastic;
    m.PlasticMomentResistance[Level][face] = sign * plastic;
    m.BucklingMomentResistance[Level][face] = sign * buckling;
  }
}

bool ShellBucklingApplies(int32_t SectionClass) {
  return SectionClass == 4 && DesignModel.BucklingMode == 1;
}

bool ShellBucklingAppliesToLevel(int32_t Level) {
  CheckLevel(Level);
  const TTubeClasses& classes = DesignModel.TubeClass[Level];
  return ShellBucklingApplies(classes[1]) || ShellBucklingApplies(classes[2]);
}

double GetLevelShearCapacity(int32_t Level, int32_t Fill) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  if (Fill >= FillFilled && Fill <= FillConcreteBarsTube)
    return MaxReal(MaxReal(FilledSectionShearResistance(Level),
                           m.ReinforcedConcreteShearResistance[Level]),
                   m.SteelAloneShearResistance[Level]);
  if (ShellBucklingAppliesToLevel(Level)) return m.Class4ShearResistance[Level];
  return m.PlasticShearResistance[Level];
}

}  // namespace korvalinjari
