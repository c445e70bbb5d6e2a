// The combined pile section: construction, properties, the element laws of the concrete, the
// bars and the tubes, the integration of the bars and the tube rings, and the curve points.
#include "VivuzKapJayk.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include "Checked.h"
#include "Exceptions.h"
#include "MathPack.h"
#include "ResultLists.h"

namespace korvalinjari {

TKapJayk KapJaykInstance;

namespace {

// Checks that a steel's type names one of the two global reduction tables, as the steel law
// does when it looks the table up.
void CheckSteelType(const TTerasRec& R) {
  (void)SteelTempRedTables[R.TerIndex];
}

}  // namespace

// ---- Construction and properties ------------------------------------------------------------

TKapJayk::TKapJayk() {
  FWindowMode = 0;
  FSafetyMode = 1;
  FAddConcreteForce = 1;
  for (int l = 1; l <= 2; ++l)
    for (int f = 1; f <= 2; ++f)
      FCorrosionOut[l][f] = 0;
  FCorrosionSector[1] = 0;
  FCorrosionSector[2] = Pi;
  FCorrosionSector[3] = 0;
  FCorrosionSector[4] = Pi;
  FVarmKer[0] = 1.0;
  FVarmKer[1] = 1.0;
  FVarmKer[2] = 1.0;
  FVarmKer[3] = 1.1;
  FCalcId = 1;
  FPileId = 1;
  FGraphId = 1;
  FVirumaLuku = 0;
  FKuorPitOs = 1.0;
  FBuckles = 0;
  FNoteBuckling = 1;
}

void TKapJayk::SetPile(const TPileRec& Value) {
  FPile = Value;
  SetSecHeight(FPile.Diameter / 1000);
  SetSecWidth(SecHeight());
  SetSeinaVahvuus(FPile.Wall / 1000);
  SetChamfer(0);
  LawsChanged();
}

void TKapJayk::SetTube(const TPileRec& Value) {
  FTube = Value;
  LawsChanged();
}

void TKapJayk::SetWallAngle(double Value) {
  FWallAngle = Value;
  FCorrosionSector[1] = -DegToRad(Value);
  FCorrosionSector[2] = DegToRad(Value + 180);
  FCorrosionSector[3] = DegToRad(Value);
  FCorrosionSector[4] = DegToRad(180 - Value);
  LawsChanged();
}

void TKapJayk::SetBetoni(const TBetoniLujuusRec& Value) {
  FBetoni = Value;
  FAlfaCc[0] = GetAlfCcKer(0, DesignModel.DesignCode, FBetoni);
  FAlfaCc[1] = GetAlfCcKer(1, DesignModel.DesignCode, FBetoni);
  LawsChanged();
}

double TKapJayk::GetCorrosionOut(int aLevel, int aPintaId) const {
  return FCorrosionOut[aLevel][aPintaId];
}

void TKapJayk::SetCorrosionOut(int aLevel, int aPintaId, double Value) {
  FCorrosionOut[aLevel][aPintaId] = Value;
  LawsChanged();
}

double TKapJayk::GetBucklingTension(int PintaId) const {
  return FBucklingTension[PintaId];
}

void TKapJayk::SetBucklingTension(int PintaId, double Value) {
  FBucklingTension[PintaId] = Value;
  LawsChanged();
}

double TKapJayk::GetEpsSyk(int Index) const {
  return FEpsSyk[Index];
}

void TKapJayk::SetEpsSyk(int Index, double Value) {
  FEpsSyk[Index] = Value;
  LawsChanged();
}

double TKapJayk::GetVarmKer(int Index) const {
  if (Index < 0) RaiseRangeError();
  if (FSafetyMode == 1 && FKapJaykMode == 1) return Index <= 3 ? FVarmKer[Index] : 1.0;
  return 1.0;
}

void TKapJayk::SetVarmKer(int Index, double Value) {
  FVarmKer[Index] = Value;
  LawsChanged();
}

double TKapJayk::GetTubeSafetyFactor(double /*Eps*/) const {
  if (FNoteBuckling == 0) return GetVarmKer(2);
  if (FNoteBuckling == 1 && FBuckles == 0) return GetVarmKer(2);
  if (FNoteBuckling == 1 && FBuckles == 1) return GetVarmKer(3);
  return 1.0;
}

// ---- Concrete law ---------------------------------------------------------------------------

TKapJayk::TConcreteLaw TKapJayk::MakeConcreteLaw() const {
  TConcreteLaw law;
  law.Unit = FKapJaykMode == 0 && FJaykMode == 0;
  if (law.Unit) return law;
  const TBetoniLujuusRec& v = FBetoni;
  law.Carries = FAddConcreteForce == 1;
  law.GammaC = GetVarmKer(0);
  law.Cap = v.Fck / law.GammaC;
  law.KutC1 = v.KutC1;
  law.Alfa = FAlfaCc[0] * FAlfaCc[1];
  law.CreepDivisor = 1 + FVirumaLuku * FKuorPitOs;
  law.Curve = BetoniCurveOf(v);
  law.ModulusAtZero = std::fabs(BetoniCurveStress(law.Curve, -ConcreteLeastStrain, false, -0.02) /
                                ConcreteLeastStrain) /
                      law.CreepDivisor;
  law.AlfaCap = law.Alfa * law.Cap;
  SetCappedFrom(law);
  return law;
}

// Below the strain of the peak stress the stress is Alfa · min(s, Cap) with s = Fck·(1 − p) and
// p = (1 − r)^k (r = |ε| / KutC1), falling in r. Where p ≤ P = (1 − 1/γc)·(1 − 1e-6), s ≥ Cap
// for certain: with γc ≥ 1.01, 1 − p then exceeds 1/γc by more than 1e-8, and the roundings of
// 1 − p, of the product with Fck and of Fck/γc take off a few parts in 1e16. p ≤ P holds for every
// 1 − r ≤ X = P^(1/k)·(1 − 1e-6): X^k lies below P by at least k·1e-6 relative, far beyond the
// error of the library's pow (documented within one unit in the last place, 1e-16). And
// 1 − r ≤ X, rounded, for every r ≥ (1 − X)·(1 + 1e-9), and r = |ε / KutC1| is at least that for
// every |ε| ≥ that · KutC1 · (1 + 1e-9). So from there up to the peak the stress is Alfa · Cap
// without the power; the modulus, where it is asked for, still needs s.
//
// Out of compression (ε > −1e-7, or a NaN) a plain concrete without tension has s = +0, and
// with Fck ≥ 0, γc > 0 and Alfa > 0 the stress is +0 in either branch of the cap.
void TKapJayk::SetCappedFrom(TConcreteLaw& law) {
  law.CappedFrom = 1e300;
  law.CappedStrain = 1e300;
  const TBetoniCurve& c = law.Curve;
  law.ZeroUnlessCompressed = !law.Unit && law.Carries && c.Plain && !c.Fibre && c.Fck >= 0 &&
                             law.Cap >= 0 && law.GammaC > 0 && std::isfinite(law.GammaC) &&
                             law.Alfa > 0 && std::isfinite(law.Alfa);
  if (!law.Carries || !c.Plain || c.Fibre) return;
  if (!(c.Fck > 0) || !(c.KutC1 > 0) || !(law.KutC1 == c.KutC1)) return;
  if (!(c.Exponent >= 1e-3) || !(c.Exponent <= 1e3)) return;
  if (!(law.GammaC >= 1.01) || !(law.GammaC < 1e3) || !(law.Cap == c.Fck / law.GammaC)) return;
  const double P = (1 - 1 / law.GammaC) * (1 - 1e-6);
  const double X = std::pow(P, 1 / c.Exponent) * (1 - 1e-6);
  const double r = (1 - X) * (1 + 1e-9);
  if (!(X > 0 && r < 1)) return;
  law.CappedFrom = r;
  const double strain = r * c.KutC1 * (1 + 1e-9);
  if (strain >= 1e-7) law.CappedStrain = strain;
}

TKapJayk::TConcreteInputs TKapJayk::ConcreteLawInputs() const {
  const TBetoniLujuusRec& v = FBetoni;
  const TNormi& code = DesignModel.DesignCode;
  const double values[] = {GetVarmKer(0), FAlfaCc[0],  FAlfaCc[1],  FVirumaLuku, FKuorPitOs,
                           v.FileId,      v.BetKuuLuj, v.BetLieLuj, v.AlfCcKer0, v.AlfCcKer1,
                           v.AlfCtKer,    v.Fck,       v.Fcm,       v.Fctm,      v.Fcd,
                           v.Fctk,        v.Fctd,      v.Ec,        v.Ecm,       v.KutC1,
                           v.KutCu1,      v.KutC2,     v.KutCu2,    v.n,         v.BetVarmKer};
  const int64_t counts[] = {FKapJaykMode, FJaykMode,       FAddConcreteForce, code[1],     code[2],
                            code[3],      v.RakenneTyyppi, v.Flags,           v.RunkoAines};
  static_assert(std::size(values) + std::size(counts) == std::tuple_size_v<TConcreteInputs>);
  TConcreteInputs inputs{};
  std::size_t i = 0;
  for (const double x : values)
    inputs[i++] = std::bit_cast<uint64_t>(x);
  for (const int64_t n : counts)
    inputs[i++] = static_cast<uint64_t>(n);
  return inputs;
}

const TKapJayk::TConcreteLaw& TKapJayk::ConcreteLaw() {
  // The law is a function of these inputs (and of constant tables), so it is made again only
  // when one of them has changed.
  const TConcreteInputs inputs = ConcreteLawInputs();
  if (!FConcreteLawValid || inputs != FConcreteInputs) {
    FConcreteLaw = MakeConcreteLaw();
    FConcreteInputs = inputs;
    FConcreteLawValid = true;
  }
  return FConcreteLaw;
}

void TKapJayk::GetConcreteValues(double Eps, double& Stress, double& Modulus) {
  ConcreteLaw().Eval<true>(Eps, Stress, Modulus);
}

double TKapJayk::GetConcreteStress(double Eps) {
  double stress = 0, unused = 0;
  ConcreteLaw().Eval<false>(Eps, stress, unused);
  return stress;
}

// ---- Steel laws -----------------------------------------------------------------------------

TKapJayk::TSteelLaw TKapJayk::SteelLaw(double f, double E, double Gamma) {
  TSteelLaw law;
  law.Line = SteelLineOf(StrainAtStrength(f, E), f);
  law.FOverGamma = f / Gamma;
  return law;
}

TKapJayk::TTubeLaw TKapJayk::MakeTubeLaw(int Section) const {
  TTubeLaw law;
  law.Unit = FKapJaykMode == 0 && FJaykMode == 0;
  if (law.Unit) return law;
  const TTerasRec* R = nullptr;
  if (Section == 2) {
    // Calculation 1 uses the steel and pile of its level, calculation 2 (level 1) entry 3.
    R = &DesignModel.SteelRecs[2 * (FCalcId - 1) + FLevel];
  } else if (Section == 3) {
    R = &DesignModel.SteelRecs[6];
  } else {
    RaiseRangeError();
  }
  CheckSteelType(*R);
  law.Steel = true;
  law.E = R->KimmoKer;
  const double fy = Section == 2 ? PileYieldStrength(FCalcId, FLevel) : InnerTubeYieldStrength();
  law.EpsY = FEpsSyk[Section];
  law.BucklingCap = Section == 2 && FNoteBuckling == 1 && FBuckles == 1;
  law.AlwaysDivide = Section == 2 && FBuckles > 0;
  law.Gamma = Section == 2 ? GetTubeSafetyFactor(0) : GetVarmKer(2);
  law.GammaOne = law.Gamma == 1.0;
  law.Yield = SteelLaw(fy, law.E, law.Gamma);
  for (int f = 1; f <= 2; ++f)
    law.FaceLaw[static_cast<std::size_t>(f - 1)] =
        law.BucklingCap ? SteelLaw(std::min(fy, FBucklingTension[f]), law.E, law.Gamma) : law.Yield;
  return law;
}

void TKapJayk::GetTubeValues(int Section, int Face, double Eps, double& Stress, double& Modulus) {
  if (Section != 2 && Section != 3) RaiseRangeError();
  if (Face < 1 || Face > 2) RaiseRangeError();
  MakeTubeLaw(Section).Eval<true>(Face, Eps, Stress, Modulus);
}

TKapJayk::TBarLaw TKapJayk::MakeBarLaw(const TTerasMaterClass* Steel) const {
  TBarLaw law;
  law.Steel = Steel;
  law.Unit = FKapJaykMode == 0 && FJaykMode == 0;
  if (law.Unit || Steel == nullptr || Steel->TerasLujuusObj() == nullptr) {
    law.Law = SteelLaw(0, 0, law.GammaS);
    return law;
  }
  const TTerasRec& R = Steel->TerasLujuusObj()->LujuusRec();
  if (Steel->RecMode() == 0) {
    CheckSteelType(R);
    law.Carries = true;
  } else {
    law.Carries = Steel->RecMode() == 1 && Steel->TempRedKerObj() != nullptr;
  }
  law.E = R.KimmoKer;
  law.EpsY = ElasticStrain(R.AMRaja, R.KimmoKer);
  law.GammaS = GetVarmKer(1);
  law.Law = SteelLaw(R.AMRaja, law.E, law.GammaS);
  return law;
}

void TKapJayk::GetBarValues(const TTerasMaterClass* Steel, double Eps, double& Stress,
                            double& Modulus) {
  MakeBarLaw(Steel).Eval<true>(Eps, Stress, Modulus);
}

// ---- Engine slots ---------------------------------------------------------------------------

void TKapJayk::HaeElementtiSuureet(int SecNo, int /*I*/, int /*J*/, double Eps, double& Stress,
                                   double& Modulus) {
  if (SecNo != 0) return;
  // An element and its mirror across the plane's axis come one after the other in a ring and
  // share their strain: the second takes the first one's values.
  for (const TConcreteMemo& m : FConcreteMemo) {
    if (m.Valid && m.Eps == Eps) {
      Stress = m.Stress;
      Modulus = m.Modulus;
      ++FConcreteReuses;
      return;
    }
  }
  ConcreteLaw().Eval<true>(Eps, Stress, Modulus);
  TConcreteMemo& m = FConcreteMemo[FConcreteMemoNext];
  m = {Eps, Stress, Modulus, true};
  FConcreteMemoNext ^= 1;
}

void TKapJayk::HaeElementtiSuureet(int SecNo, double& Stress, double /*X*/, double /*Y*/,
                                   double Eps, double& Modulus) {
  if (SecNo != 0) return;
  ConcreteLaw().Eval<true>(Eps, Stress, Modulus);
}

void TKapJayk::IntegrateBaseSection(int CalcType) {
  // Every integration starts here: no element takes values of an earlier plane, and the tube
  // laws of the signature serve only the integration right after it.
  FConcreteMemo[0].Valid = FConcreteMemo[1].Valid = false;
  FUseSignatureLaws = FSignatureLawsFresh;
  FSignatureLawsFresh = false;
  ++FIntegrations;
  // The bar sums are those of this integration: none when the section has no bars.
  FAsTanko = 0;
  FFuBars = 0;
  if (FAddConcreteForce != 1) return;
  // Forces and stiffness of the concrete circle with the law inline; any other calculation type
  // or section through the engine's element hooks.
  if (CalcType == 0 && SectionType() == 2)
    IntegrateConcrete();
  else
    TBaseKapasiteetti::IntegrateBaseSection(CalcType);
}

void TKapJayk::IntegrateSection(int /*CalcType*/, int SecNo) {
  switch (SecNo) {
    case 1:
      IntegrateBars();
      break;
    case 2:
      IntegrateTube(2);
      break;
    case 3:
      IntegrateTube(3);
      break;
    default:
      break;
  }
}

void TKapJayk::AlustaLaskenta() {
  TBaseKapasiteetti::AlustaLaskenta();
  FAsTanko = 0;
  FAsPile = 0;
  FAsTube = 0;
}

void TKapJayk::TutkiSanomat() {
  if (FWindowMode == 0) TBaseKapasiteetti::TutkiSanomat();
}

// ---- Curve points ---------------------------------------------------------------------------

double TKapJayk::PerMetre(double Value) const {
  const double w = DesignModel.SystemWidthAlongWall[FCalcId];
  if (w == 0) throw EZeroDivide("Floating point division by zero");
  return 1000 * Value / w;
}

void TKapJayk::CurveStart() {
  if (FWindowMode == 0) ClearCapacityCurve(FCalcId, FPileId, FLevel, FGraphId);
}

void TKapJayk::CurvePointReady() {
  if (FWindowMode != 0) return;
  AddCapacityCurvePoint(FCalcId, FPileId, FLevel, FGraphId, FPointMode, PerMetre(FNuK),
                        PerMetre(FMuXk), PerMetre(FMuYk), 1000 * FEpsLefX, 1000 * FEpsRigX,
                        1000 * FEpsTopY, 1000 * FEpsBotY, RadToDeg(FCalcAngle));
}

}  // namespace korvalinjari
