// The combined pile section: construction, properties, the element laws of the concrete, the
// bars and the tubes, the integration of the bars and the tube rings, and the curve points.
#include "VivuzKapJayk.h"

#include <algorithm>
#include <cmath>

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

void TKapJayk::TConcreteLaw::Eval(double Eps, double& Stress, double& Modulus) const {
  if (Unit) {
    Stress = 1;
    Modulus = 1;
    return;
  }
  const double s = BetoniCurveStress(Curve, Eps, false, -0.02);
  if (!Carries) {
    Stress = 0;
  } else {
    // Below the strain of the peak stress the design strength caps the curve.
    if (Eps < 0 && -Eps < KutC1)
      Stress = std::min(s, Fck / GammaC);
    else
      Stress = s / GammaC;
    Stress = Alfa * Stress;
  }
  // The secant modulus of the unfactored curve, reduced for creep.
  Modulus = std::fabs(Eps) > 1e-9 ? std::fabs(s / Eps) / CreepDivisor : Ec;
}

TKapJayk::TConcreteLaw TKapJayk::MakeConcreteLaw() const {
  TConcreteLaw law;
  law.Unit = FKapJaykMode == 0 && FJaykMode == 0;
  if (law.Unit) return law;
  const TBetoniLujuusRec& v = FBetoni;
  law.Carries = FAddConcreteForce == 1;
  law.GammaC = GetVarmKer(0);
  law.Fck = v.Fck;
  law.KutC1 = v.KutC1;
  law.Alfa = FAlfaCc[0] * FAlfaCc[1];
  law.CreepDivisor = 1 + FVirumaLuku * FKuorPitOs;
  law.Ec = GetEc(DesignModel.DesignCode, v);
  law.Curve = BetoniCurveOf(v);
  return law;
}

const TKapJayk::TConcreteLaw& TKapJayk::ConcreteLaw() {
  if (!FConcreteLawValid) {
    FConcreteLaw = MakeConcreteLaw();
    FConcreteLawValid = true;
  }
  return FConcreteLaw;
}

void TKapJayk::GetConcreteValues(double Eps, double& Stress, double& Modulus) {
  MakeConcreteLaw().Eval(Eps, Stress, Modulus);
}

// ---- Steel laws -----------------------------------------------------------------------------

void TKapJayk::TTubeLaw::Eval(int Face, double Eps, double& Stress, double& Modulus) const {
  if (Unit) {
    Stress = 1;
    Modulus = 1;
    return;
  }
  // A compressed element of a tube that buckles follows the steel law scaled to the local
  // buckling strength of its face.
  const double f = BucklingCap && Eps < 0 ? FaceFy[Face] : Fy;
  const double s = Steel ? SteelStressAtRoomTemperature(Eps, StrainAtStrength(f, E), f) : 0;
  if (std::fabs(Eps) > EpsY || AlwaysDivide)
    Stress = s / Gamma;
  else
    Stress = SignOf(s) * std::min(std::fabs(s), f / Gamma);
  Modulus = Eps == 0 ? E : std::fabs(s / Eps);
}

TKapJayk::TTubeLaw TKapJayk::MakeTubeLaw(int Section) const {
  TTubeLaw law;
  law.Unit = FKapJaykMode == 0 && FJaykMode == 0;
  if (law.Unit) return law;
  const TTerasRec* R = nullptr;
  double t0 = 0;
  if (Section == 2) {
    // Calculation 1 uses the steel and pile of its level, calculation 2 (level 1) entry 3.
    const int entry = 2 * (FCalcId - 1) + FLevel;
    R = &DesignModel.SteelRecs[entry];
    t0 = DesignModel.PileRecs[entry].Wall;
  } else if (Section == 3) {
    R = &DesignModel.SteelRecs[6];
    t0 = DesignModel.TubeRec.Wall;
  } else {
    RaiseRangeError();
  }
  CheckSteelType(*R);
  law.Steel = true;
  law.E = R->KimmoKer;
  law.Fy = YieldStrengthForThickness(*R, IsNominalYieldCode(), t0);
  law.EpsY = FEpsSyk[Section];
  law.BucklingCap = Section == 2 && FNoteBuckling == 1 && FBuckles == 1;
  law.AlwaysDivide = Section == 2 && FBuckles > 0;
  for (int f = 1; f <= 2; ++f)
    law.FaceFy[f] = law.BucklingCap ? std::min(law.Fy, FBucklingTension[f]) : law.Fy;
  law.Gamma = Section == 2 ? GetTubeSafetyFactor(0) : GetVarmKer(2);
  return law;
}

void TKapJayk::GetTubeValues(int Section, int Face, double Eps, double& Stress, double& Modulus) {
  if (Section != 2 && Section != 3) RaiseRangeError();
  if (Face < 1 || Face > 2) RaiseRangeError();
  MakeTubeLaw(Section).Eval(Face, Eps, Stress, Modulus);
}

void TKapJayk::TBarLaw::Eval(double Eps, double& Stress, double& Modulus) const {
  if (Unit) {
    Stress = 1;
    Modulus = 1;
    return;
  }
  const double s = Carries ? SteelStressAtRoomTemperature(Eps, StrainAtStrength(Fy, E), Fy) : 0;
  if (std::fabs(Eps) > EpsY)
    Stress = s / GammaS;
  else
    Stress = SignOf(s) * std::min(std::fabs(s), Fy / GammaS);
  Modulus = Eps == 0 ? E : std::fabs(s / Eps);
}

TKapJayk::TBarLaw TKapJayk::MakeBarLaw(const TTerasMaterClass* Steel) const {
  TBarLaw law;
  law.Steel = Steel;
  law.Unit = FKapJaykMode == 0 && FJaykMode == 0;
  if (law.Unit || Steel == nullptr || Steel->TerasLujuusObj() == nullptr) return law;
  const TTerasRec& R = Steel->TerasLujuusObj()->LujuusRec();
  if (Steel->RecMode() == 0) {
    CheckSteelType(R);
    law.Carries = true;
  } else {
    law.Carries = Steel->RecMode() == 1 && Steel->TempRedKerObj() != nullptr;
  }
  law.E = R.KimmoKer;
  law.Fy = R.AMRaja;
  law.EpsY = ElasticStrain(R.AMRaja, R.KimmoKer);
  law.GammaS = GetVarmKer(1);
  return law;
}

void TKapJayk::GetBarValues(const TTerasMaterClass* Steel, double Eps, double& Stress,
                            double& Modulus) {
  MakeBarLaw(Steel).Eval(Eps, Stress, Modulus);
}

// ---- Integration ----------------------------------------------------------------------------

void TKapJayk::IntegrateBars() {
  FAsTanko = 0;
  FFuBars = 0;
  const TBarRecList& bars = BarList[1];
  if (bars.empty() || (FKapJaykMode == 0 && FJaykMode == 0)) return;
  TutkiSanomat();
  const TConcreteLaw& concrete = ConcreteLaw();
  TBarLaw law;
  bool haveLaw = false;
  for (const TBarRec& bar : bars) {
    const Double2Point P{bar.X / 1000, bar.Y / 1000};
    const double A = bar.Area / 1e6;
    if (!(A > 0)) continue;
    const double eps = EpsXYp(P);
    // The bar displaces the concrete it stands in.
    double sc = 0, ec = 0;
    concrete.Eval(eps, sc, ec);
    SubtractCompressedArea(sc, A);
    SubtractElementForces(P, sc, A);
    SubtractElementStiffness(P, ec, A);
    if (!haveLaw || law.Steel != bar.Steel) {
      law = MakeBarLaw(bar.Steel);
      haveLaw = true;
    }
    double ss = 0, es = 0;
    law.Eval(eps, ss, es);
    switch (FKapJaykMode) {
      case 0:
        AddElementForces(P, ss, A);
        AddElementStiffness(P, es, A);
        break;
      case 1:
        AddElementForces(P, ss, A);
        break;
      case 2:
        AddElementStiffness(P, es, A);
        break;
      default:
        break;
    }
    FAsTanko += A;
    FFuBars += A * ss;
  }
}

void TKapJayk::IntegrateTube(int Section) {
  if (Section == 2) {
    FFuTubes = 0;
    if (FPile.Wall > 0)
      IntegrateRing(2, GetMatElemLkm(2), FPile);
    else
      FAsPile = 0;  // a tube without wall has no steel
  } else if (Section == 3) {
    // The inner tube adds to the pile tube's force.
    IntegrateRing(3, GetMatElemLkm(2), FTube);
  }
}

int TKapJayk::RingFace(double Theta) const {
  const int p = FPileId;
  const double lo = FCorrosionSector[CheckedSub(CheckedMul(2, p), 1)];
  const double hi = FCorrosionSector[CheckedMul(2, p)];
  // Pile 1's air arc may start below 0 and so also cover the end of the turn.
  if (p == 1 && Theta > ThreeHalfPi && lo < 0) return Theta >= lo + TwoPi ? 1 : 2;
  return lo < Theta && Theta < hi ? 1 : 2;
}

TKapJayk::TRing& TKapJayk::RingFor(int Section, int ElementCount, const TPileRec& Tube) {
  TRing& ring = Section == 2 ? FPileRings[FPileId] : FInnerRing;
  TRingKey key;
  key.Valid = true;
  key.Section = Section;
  key.Count = ElementCount;
  key.D = Tube.Diameter;
  key.t = Tube.Wall;
  if (Section == 2) {
    key.CAir = FCorrosionOut[FLevel][1];
    key.CSoil = FCorrosionOut[FLevel][2];
    key.Lo = FCorrosionSector[CheckedSub(CheckedMul(2, FPileId), 1)];
    key.Hi = FCorrosionSector[CheckedMul(2, FPileId)];
  } else {
    key.Area = Tube.Area;
  }
  if (ring.Key == key) return ring;

  // 4n annular sectors of the angle π/(2n), at the angles (k − ½)·Δθ from the x axis. The
  // outside corrosion of an element's face takes its outer radius back; the inside corrosion
  // is already in the wall. A face worn through carries no steel.
  const int count = CheckedMul(4, ElementCount);
  const double dTheta = Pi / (2 * ElementCount);
  const double D = Tube.Diameter, t = Tube.Wall;
  ring.Set.Clear();
  ring.Face.clear();
  ring.Set.Reserve(count);
  ring.Face.reserve(static_cast<std::size_t>(count));
  ring.Set.StartGroup();
  double rho = 0, A = 0;
  if (Section == 3) {
    rho = AnnularSectorCentroid(D / 2, D / 2 - t, dTheta) / 1000;
    A = Tube.Area / 1e6 / count;
  }
  for (int k = 1; k <= count; ++k) {
    const double theta = (k - 0.5) * dTheta;
    int face = 1;
    if (Section == 2) {
      face = RingFace(theta);
      const double c = face == 1 ? key.CAir : key.CSoil;
      const double R = D / 2 - c;
      const double r = D / 2 - t;
      if (!(R > r)) continue;
      rho = AnnularSectorCentroid(R, r, dTheta) / 1000;
      A = AnnularSectorArea(R, r, dTheta) / 1e6;
    }
    if (!(A > 0)) continue;
    ring.Set.Add(rho * std::cos(theta), rho * std::sin(theta), A, k, 1);
    ring.Face.push_back(static_cast<int8_t>(face));
  }
  ring.Set.Finish();
  ring.Key = key;
  return ring;
}

void TKapJayk::IntegrateRing(int Section, int ElementCount, const TPileRec& Tube) {
  double& area = Section == 2 ? FAsPile : FAsTube;
  area = 0;
  if (FCalcId == 1 && Tube.FileId < 0) return;  // no product chosen
  if (ElementCount <= 0) return;
  TutkiSanomat();
  TRing& ring = RingFor(Section, ElementCount, Tube);
  TElementSet& set = ring.Set;
  const int n = set.Count();
  if (n == 0) return;
  ElementStrains(set);
  const TTubeLaw law = MakeTubeLaw(Section);
  for (int k = 0; k < n; ++k) {
    const auto e = static_cast<std::size_t>(k);
    law.Eval(ring.Face[e], set.Eps[e], set.Stress[e], set.Modulus[e]);
  }
  switch (FKapJaykMode) {
    case 0:
      SumElements(set, spForces | spStiffness);
      break;
    case 1:
      SumElements(set, spForces);
      break;
    case 2:
      SumElements(set, spStiffness);
      break;
    default:
      break;
  }
  for (int k = 0; k < n; ++k) {
    const auto e = static_cast<std::size_t>(k);
    area += set.Area[e];
    FFuTubes += set.Area[e] * set.Stress[e];
  }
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
  ConcreteLaw().Eval(Eps, Stress, Modulus);
  TConcreteMemo& m = FConcreteMemo[FConcreteMemoNext];
  m = {Eps, Stress, Modulus, true};
  FConcreteMemoNext ^= 1;
}

void TKapJayk::HaeElementtiSuureet(int SecNo, double& Stress, double /*X*/, double /*Y*/,
                                   double Eps, double& Modulus) {
  if (SecNo != 0) return;
  ConcreteLaw().Eval(Eps, Stress, Modulus);
}

void TKapJayk::IntegrateBaseSection(int CalcType) {
  // Every integration starts here: the laws are taken afresh for the current state.
  FConcreteLawValid = false;
  FConcreteMemo[0].Valid = FConcreteMemo[1].Valid = false;
  ++FIntegrations;
  // The bar sums are those of this integration: none when the section has no bars.
  FAsTanko = 0;
  FFuBars = 0;
  if (FAddConcreteForce == 1) TBaseKapasiteetti::IntegrateBaseSection(CalcType);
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
