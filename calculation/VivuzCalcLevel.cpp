// Values of a wall level shown beside the capacity results (CO2 figures, design yield and
// shear strengths of the tube) and the design stress-strain curves of the pile steel, the inner
// tube's steel, the bar steel and the fill concrete.
#include <cmath>
#include <numbers>
#include <span>

#include "Betoni.h"
#include "MathPack.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

// Strains of the fill concrete below this (plain number) carry no stress in the design curve.
constexpr double ConcreteCurveLowerLimit = -0.02;

void CheckLevel(int32_t Level) {
  if (Level < 1 || Level > 2) RaiseRangeError();
}

const double* CO2Factors(double diameter) {
  return diameter < FabricationQualityDiameter ? CO2FactorsSmallTube : CO2FactorsLargeTube;
}

// A curve array of the design model with room for every point of a design curve.
std::span<Double2Point> CurvePoints(TConcretePictureArray& curve) {
  if (curve.size() != static_cast<std::size_t>(DesignCurvePointCount))
    curve.resize(static_cast<std::size_t>(DesignCurvePointCount));
  return std::span<Double2Point>(curve);
}

// The strain (a positive plain number) of the first of the points 0..last whose stress exceeds
// the limit; strain as it was when none does.
void FindDesignStrain(const TConcretePictureArray& curve, int32_t last, double limit,
                      double& strain) {
  for (int32_t i = 0; i <= last && i < static_cast<int32_t>(curve.size()); ++i) {
    if (curve[static_cast<std::size_t>(i)].Yk > limit) {
      strain = -0.001 * curve[static_cast<std::size_t>(i)].Xk;
      return;
    }
  }
}

// stress / E of a steel grade; 0 for a grade without modulus.
double YieldStrain(const TTerasRec& rec, double fy) {
  return rec.KimmoKer != 0 ? TerasRecElasticStrain(0, rec, fy) : 0.0;
}

}  // namespace

void CalcLevelCO2(int32_t Level, OneBased<double, 0, 2>& Values) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  const double w = m.SystemWidthAlongWall[1];
  const TPileRec& pile = m.PileRecs[Level];
  const double* pileFactors = CO2Factors(pile.Diameter);
  const bool withTube = HasInnerTube();
  const double* tubeFactors = CO2Factors(m.TubeRec.Diameter);
  for (int k = 0; k <= 2; ++k) {
    double kg = pile.Weight * pileFactors[k];
    if (withTube) kg += m.TubeRec.Weight * tubeFactors[k];
    Values[k] = w != 0 ? kg / w : 0.0;
  }
}

void CalcLevelDesignStrengths(int32_t Level, OneBased<double, 1, 2>& Fyd) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  const double k1 = m.ExtraCodeFactors[1];
  for (int32_t face = 1; face <= 2; ++face) {
    const double gamma = ShellBucklingApplies(m.TubeClass[Level][face])
                             ? m.PartialFactorSet.GammaM1
                             : m.PartialFactorSet.GammaM0;
    Fyd[face] = gamma != 0 ? m.LocalBucklingStrength[1][Level][face] / gamma * k1 : 0.0;
  }
}

double CalcLevelShearStrength(int32_t Level) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  double chi = 1;
  double gamma = m.PartialFactorSet.GammaM0;
  const bool air4 = ShellBucklingApplies(m.TubeClass[Level][1]);
  const bool soil4 = ShellBucklingApplies(m.TubeClass[Level][2]);
  if (air4 || soil4) {
    chi = air4 ? m.ShearBucklingFactor[Level][1] : m.ShearBucklingFactor[Level][2];
    gamma = m.PartialFactorSet.GammaM1;
  }
  const double fy = PileYieldStrength(1, Level);
  if (gamma == 0) return 0;
  return chi * fy * m.ExtraCodeFactors[1] / std::numbers::sqrt3 / gamma;
}

void UpdateSteelDesignCurve(bool InnerTube, int32_t Level) {
  CheckLevel(Level);
  TDesignModel& m = DesignModel;
  const double gamma = GetMaterialPartialFactor(MaterialKindSteel);
  if (InnerTube && !HasInnerTube()) return;
  const int32_t steel = InnerTube ? 1 : 0;
  const TTerasRec& rec = InnerTube ? m.SteelRecs[6] : m.SteelRecs[Level];
  const double fy = InnerTube ? InnerTubeYieldStrength() : PileYieldStrength(1, Level);
  m.SteelYieldStrain[steel][Level] = YieldStrain(rec, fy);

  const int32_t index = SteelCurveIndex(steel, Level);
  TConcretePictureArray& curve = m.SteelDesignCurves[index];
  const int32_t last = TerasRecStressStrainCurve(
      0, DesignCurvePointCount, rec, DesignCurveTemperature, SteelCurveFirstStrain,
      DesignCurveLastStrain, m.SteelCurveMin[index], m.SteelCurveMax[index], CurvePoints(curve));
  m.SteelCurveLast[index] = last;
  if (last < 0 || gamma == 0) return;
  FindDesignStrain(curve, last, fy / gamma, m.SteelDesignStrain[steel][Level]);
}

void UpdateBarDesignCurve() {
  TDesignModel& m = DesignModel;
  if (m.BarSteelObj == nullptr) return;
  const TTerasMaterClass& steel = *m.BarSteelObj;
  const double gamma = GetMaterialPartialFactor(MaterialKindBars);
  const TTerasRec rec = steel.Lujuus();
  const double fy = rec.AMRaja;
  m.BarYieldStrain = YieldStrain(rec, fy);
  const int32_t last = TerasMaterStressStrainCurve(
      DesignCurvePointCount, steel, DesignCurveTemperature, SteelCurveFirstStrain,
      DesignCurveLastStrain, m.BarCurveMin, m.BarCurveMax, CurvePoints(m.BarDesignCurve));
  m.BarCurveLast = last;
  if (last < 0 || gamma == 0) return;
  FindDesignStrain(m.BarDesignCurve, last, fy / gamma, m.BarDesignStrain);
}

void UpdateConcreteDesignCurve() {
  TDesignModel& m = DesignModel;
  const double gamma = GetMaterialPartialFactor(MaterialKindConcrete);
  m.ConcreteCurveMin = 0;
  m.ConcreteCurveMax = 0;
  const int32_t last = SetJannitysVenymaKayra(
      m.DesignCode, 1, DesignCurvePointCount, m.FillConcreteValues, DesignCurveTemperature,
      ConcreteCurveFirstStrain, DesignCurveLastStrain, m.ConcreteCurveMin, m.ConcreteCurveMax,
      CurvePoints(m.ConcreteDesignCurve), ConcreteCurveLowerLimit);
  m.ConcreteCurveLast = last;
  if (last < 0 || gamma == 0) return;
  const double fcd =
      GetAlfCcKer(0, m.DesignCode, m.FillConcreteValues) * m.FillConcreteValues.Fck / gamma;
  FindDesignStrain(m.ConcreteDesignCurve, last, fcd, m.ConcreteDesignStrain);
}

}  // namespace korvalinjari
