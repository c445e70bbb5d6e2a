// The runs on the combined pile section: loading it from the design model, the section values
// of the corroded tube, the stiffness and the compression resistance of the filled section,
// the capacity curves of a pile, the combined curve of a zig-zag wall unit and the forces at
// given edge strains.
#include <algorithm>
#include <cmath>
#include <functional>

#include "Checked.h"
#include "DesignCodeRules.h"
#include "Exceptions.h"
#include "MathPack.h"
#include "ResultLists.h"
#include "VivuzKapJayk.h"

namespace korvalinjari {

namespace {

// The entry of PileRecs and SteelRecs of a calculation and level: calculation 1 by level,
// calculation 2 (level 1) entry 3.
int ModelEntry(int32_t CalcId, int32_t Level) {
  return CheckedAdd(CheckedMul(2, CheckedSub(CalcId, 1)), Level);
}

double SystemWidthOf(int32_t CalcId) {
  const double w = DesignModel.SystemWidthAlongWall[CalcId];
  if (w == 0) throw EZeroDivide("Floating point division by zero");
  return w;
}

// The quotient of a moment and an axial force: 0 for a section that carries no force (a wall
// worn through, or without thickness).
double Lever(double M, double N) {
  return N != 0 ? M / N : 0;
}

// The uniform compression of the single-state runs: the tube's strain limit, not beyond the
// yield strain of the nominal yield strength, and for a concrete fill not beyond the end of
// the concrete's parabola. A tube left out limits nothing.
double UniformStrain(int32_t CalcId, int32_t Level, const TTubeClasses& Classes,
                     bool ConcreteBound) {
  const TTerasRec& steel = DesignModel.SteelRecs[ModelEntry(CalcId, Level)];
  double e = KapJaykInstance.TubeLeftOut()
                 ? -1e10
                 : MaxReal(CompressionStrainLimit(CalcId, Level, Classes),
                           steel.KimmoKer != 0 ? -steel.AMRaja / steel.KimmoKer : -1e10);
  if (ConcreteBound)
    e = MaxReal(e, -GetKutC2(DesignModel.DesignCode, KapJaykInstance.Betoni()) / 1000);
  return e;
}

// UniformStrain of the tube as delivered (DeliveredCompressionStrainLimit).
double DeliveredUniformStrain(int32_t CalcId, int32_t Level, bool ConcreteBound) {
  const TTerasRec& steel = DesignModel.SteelRecs[ModelEntry(CalcId, Level)];
  double e = KapJaykInstance.TubeLeftOut()
                 ? -1e10
                 : MaxReal(DeliveredCompressionStrainLimit(CalcId, Level),
                           steel.KimmoKer != 0 ? -steel.AMRaja / steel.KimmoKer : -1e10);
  if (ConcreteBound)
    e = MaxReal(e, -GetKutC2(DesignModel.DesignCode, KapJaykInstance.Betoni()) / 1000);
  return e;
}

bool CarriesConcrete(int32_t Fill) {
  return Fill >= 2 && Fill <= 4;
}

// The section with the bars (section 1) and the inner tube (section 3) left out while it lives:
// the pile tube alone, also where the resistances leave it out. Their element counts and the
// tube's state come back however the run ends.
class TPileTubeAlone {
 public:
  explicit TPileTubeAlone(TKapJayk& k) : FK(k), FTubeLeftOut(k.TubeLeftOut()) {
    for (const int section : {1, 3}) {
      if (section > FK.MatSecLkm()) continue;
      FSaved[Index(section)] = FK.GetMatElemLkm(section);
      FK.SetMatElemLkm(section, 0);
    }
    FK.SetTubeLeftOut(false);
  }
  ~TPileTubeAlone() {
    for (const int section : {1, 3})
      if (section <= FK.MatSecLkm()) FK.SetMatElemLkm(section, FSaved[Index(section)]);
    FK.SetTubeLeftOut(FTubeLeftOut);
  }
  TPileTubeAlone(const TPileTubeAlone&) = delete;
  TPileTubeAlone& operator=(const TPileTubeAlone&) = delete;

 private:
  static std::size_t Index(int section) { return section == 1 ? 0 : 1; }
  TKapJayk& FK;
  bool FTubeLeftOut;
  int FSaved[2] = {0, 0};
};

}  // namespace

int32_t EffectiveFill(int32_t CalcId) {
  if (CalcId == 1) return DesignModel.FillType;
  if (CalcId == 2) return std::min<int32_t>(2, DesignModel.FillType);
  RaiseRangeError();
}

int32_t SectionFill(int32_t CalcId) {
  const int32_t fill = EffectiveFill(CalcId);
  return KapJaykInstance.SteelAlone() ? FillNone : fill;
}

// ---- Loading ---------------------------------------------------------------------------------

void LoadKapJaykFromModel(int32_t CalcId, int32_t Level, const TTubeClasses& Classes) {
  TKapJayk& k = KapJaykInstance;
  const TDesignModel& m = DesignModel;
  const int32_t fill = EffectiveFill(CalcId);
  k.SetPile(m.WorkPileRecs[CalcId][Level]);
  k.SetTube(m.TubeRec);
  // The tube counts as long as any of it is left (LoadReinforcedConcreteFromModel leaves it
  // out), and the fill with it (LoadSteelAloneFromModel leaves the fill out).
  k.SetTubeLeftOut(false);
  k.SetSteelAlone(false);
  k.SetSteelAloneLeftOutFace(0);
  k.SetCorrosionOut(Level, 1, m.CorrosionAllowances.Air[Level]);
  k.SetCorrosionOut(Level, 2, m.CorrosionAllowances.Soil[Level]);
  if (m.WallType == WallTypeZavezErod || m.WallType == WallTypeVYPileWall)
    k.SetWallAngle(0);
  else if (m.WallType == WallTypeZigZagWall)
    k.SetWallAngle(m.SheetAngle[CalcId]);
  k.SetEpsSyk(2, ElasticStrain(PileYieldStrength(CalcId, Level), m.SteelE));
  k.SetCalcId(CalcId);
  k.SetPileId(1);
  k.SetShowConvergError(false);
  k.SetForceAngle(HalfPi);
  k.SetSectionType(2);

  switch (fill) {
    case FillNone:
      k.SetMatSecLkm(2);
      k.SetMatElemLkm(0, 0);
      k.SetMatElemLkm(1, 0);
      k.SetMatElemLkm(2, 31);
      break;
    case FillFilled:
      // A fill that carries nothing leaves the steel tube to carry as an empty one does: its
      // tube is integrated as an empty tube's, and the fill adds its stiffness only.
      k.SetMatSecLkm(2);
      k.SetMatElemLkm(0, 21);
      k.SetMatElemLkm(1, 0);
      k.SetMatElemLkm(2, 31);
      break;
    case FillConcrete:
      k.SetMatSecLkm(2);
      k.SetMatElemLkm(0, 21);
      k.SetMatElemLkm(1, 0);
      k.SetMatElemLkm(2, 21);
      break;
    case FillConcreteBars:
      k.SetMatSecLkm(2);
      k.SetMatElemLkm(0, 21);
      k.SetMatElemLkm(1, 1);
      k.SetMatElemLkm(2, 21);
      break;
    case FillConcreteBarsTube:
      k.SetMatSecLkm(3);
      k.SetMatElemLkm(0, 21);
      k.SetMatElemLkm(1, 0);
      k.SetMatElemLkm(2, 21);
      k.SetMatElemLkm(3, HasInnerTube() ? 21 : 0);
      k.SetEpsSyk(3, ElasticStrain(InnerTubeYieldStrength(), m.SteelE));
      break;
    default:
      break;
  }
  if (fill >= FillFilled && fill <= FillConcreteBarsTube) {
    k.SetVirumaLuku(m.CreepFactor);
    k.SetBetoni(m.FillConcreteValues);
  }
  k.SetKuorPitOs(m.DeadFactor);
  k.SetDeltaItMom(0.2);
  k.SetCheckInternalForces(false);
  k.SetCalcTensileForce(false);
  k.SetVarmKer(0, GetMaterialPartialFactor(MaterialKindConcrete));
  k.SetVarmKer(1, GetMaterialPartialFactor(MaterialKindBars));
  k.SetVarmKer(2, GetMaterialPartialFactor(MaterialKindSteel));
  k.SetVarmKer(3, GetMaterialPartialFactor(MaterialKindBuckling));
  k.SetBucklingTension(1, m.LocalBucklingStrength[CalcId][Level][1]);
  k.SetBucklingTension(2, m.LocalBucklingStrength[CalcId][Level][2]);
  SetCapacityStrainTable(false, CalcId, Level, 1, Classes);
}

void LoadReinforcedConcreteFromModel(int32_t Level, const TTubeClasses& Classes) {
  LoadKapJaykFromModel(1, Level, Classes);
  TKapJayk& k = KapJaykInstance;
  const TDesignModel& m = DesignModel;
  // The concrete was cast in the pile as delivered; what corrosion takes of the tube leaves the
  // core as it was.
  k.SetPile(m.PileRecs[Level]);
  k.SetTubeLeftOut(true);
  k.SetBetoni(ReinforcedConcreteValues(m.DesignCode, m.FillConcreteValues));
  SetCapacityStrainTable(false, 1, Level, 1, Classes);
}

namespace {

// Face 1 or 2 of the tube: whether it has steel left that the faces left out (a mask, 1 the
// face against air, 2 the face against soil) do not take away.
bool HasSteelFace(int32_t Level, int32_t Face, int32_t LeftOutFaces) {
  return FaceHasSteel(Level, Face) && (LeftOutFaces & Face) == 0;
}

}  // namespace

bool FaceHasSteel(int32_t Level, int32_t Face) {
  const TDesignModel& m = DesignModel;
  const double allowance =
      Face == 1 ? m.CorrosionAllowances.Air[Level] : m.CorrosionAllowances.Soil[Level];
  if (Face != 1 && Face != 2) RaiseRangeError();
  return m.WorkPileRecs[1][Level].Wall - allowance > 0;
}

bool SteelAloneHasFace(int32_t Level, int32_t Face) {
  return HasSteelFace(Level, Face, KapJaykInstance.SteelAloneLeftOutFace());
}

bool SectionHasFaceSteel(int32_t Level, int32_t Face) {
  return KapJaykInstance.SteelAlone() ? SteelAloneHasFace(Level, Face) : FaceHasSteel(Level, Face);
}

bool SteelAloneIsInnerTube(int32_t Level) {
  return !SteelAloneHasFace(Level, 1) && !SteelAloneHasFace(Level, 2) && HasInnerTube();
}

TTubeClasses SectionClasses(int32_t Level) {
  TTubeClasses classes = DesignModel.TubeClass[Level];
  const bool has[] = {FaceHasSteel(Level, 1), FaceHasSteel(Level, 2)};
  for (int32_t face = 1; face <= 2; ++face)
    if (!has[face - 1]) classes[face] = has[2 - face] ? classes[3 - face] : 1;
  return classes;
}

TTubeClasses SteelAloneClasses(int32_t Level, int32_t LeftOutFace) {
  const TDesignModel& m = DesignModel;
  TTubeClasses classes = m.TubeClass[Level];
  const bool has[] = {HasSteelFace(Level, 1, LeftOutFace), HasSteelFace(Level, 2, LeftOutFace)};
  for (int32_t face = 1; face <= 2; ++face)
    if (!has[face - 1] && has[2 - face]) classes[face] = classes[3 - face];
  // Without any steel of its tube, what is left is the inner tube, of its own class.
  if (!has[0] && !has[1] && HasInnerTube()) {
    classes[1] = classes[2] = TubeSectionClass(m.TubeRec, InnerTubeYieldStrength(), 0);
  }
  return classes;
}

void LoadSteelAloneFromModel(int32_t Level, int32_t LeftOutFace, const TTubeClasses& Classes) {
  LoadKapJaykFromModel(1, Level, Classes);
  TKapJayk& k = KapJaykInstance;
  const TDesignModel& m = DesignModel;
  // The tube integrated as an empty tube is, and the inner tube where the fill has one; a face
  // left out takes its outside allowance to the wall, which leaves no steel of it.
  const bool innerTube = HasInnerTube();
  k.SetSteelAlone(true);
  k.SetSteelAloneLeftOutFace(LeftOutFace);
  for (int32_t face = 1; face <= 2; ++face)
    if ((LeftOutFace & face) != 0)
      k.SetCorrosionOut(Level, face,
                        MaxReal(m.WorkPileRecs[1][Level].Wall, k.GetCorrosionOut(Level, face)));
  k.SetMatSecLkm(innerTube ? 3 : 2);
  k.SetMatElemLkm(0, 0);
  k.SetMatElemLkm(1, 0);
  k.SetMatElemLkm(2, 31);
  if (innerTube) k.SetMatElemLkm(3, 21);
  SetCapacityStrainTable(false, 1, Level, 1, Classes);
}

// Whether the section loaded is a zig-zag unit's inner tubes alone: the steel alone with both
// faces of its piles left out.
bool InnerTubeAloneInUnit(int32_t CalcId, int32_t Level) {
  return DesignModel.WallType == WallTypeZigZagWall && CalcId == 1 &&
         KapJaykInstance.SteelAlone() && HasInnerTube() && !SteelAloneHasFace(Level, 1) &&
         !SteelAloneHasFace(Level, 2);
}

double SectionEdge(int32_t CalcId, int32_t Level, int32_t Face) {
  const TKapJayk& k = KapJaykInstance;
  const TDesignModel& m = DesignModel;
  const double D = k.Pile().Diameter;
  // A zig-zag unit's planes run across both its piles from their delivered edges (its inner
  // tubes alone from theirs).
  if (m.WallType == WallTypeZigZagWall)
    return InnerTubeAloneInUnit(CalcId, Level) ? m.TubeRec.Diameter / 2 : D / 2;
  // The reinforced concrete alone: its core, cast in the tube as delivered.
  if (k.TubeLeftOut()) return D / 2 - k.Pile().Wall;
  // The comparison structure's tube by its own allowances.
  const bool steel = CalcId != 1 ? k.Pile().Wall - k.GetCorrosionOut(Level, Face) > 0
                                 : SectionHasFaceSteel(Level, Face);
  if (steel) return D / 2 - k.GetCorrosionOut(Level, Face);
  if (k.SteelAlone()) return HasInnerTube() ? m.TubeRec.Diameter / 2 : 0.0;
  // A face worn through leaves the concrete that carries its edge.
  if (CarriesConcrete(EffectiveFill(CalcId))) return D / 2 - k.Pile().Wall;
  return D / 2;
}

void SetSectionEdges(int32_t CalcId, int32_t Level, int32_t Face) {
  TKapJayk& k = KapJaykInstance;
  const double own = SectionEdge(CalcId, Level, Face) / 1000;
  if (own > 0) {
    k.SetSecHeight(2 * own);
    return;
  }
  // Nothing of the section on the face's side: its compressed edge is the centre, where the
  // other face's steel ends, and the tensioned edge that face's outer fibre.
  const double other = SectionEdge(CalcId, Level, 3 - Face) / 1000;
  k.SetSecHeight(2 * other);
  if (Face == 1)
    k.SetYMks(0);
  else
    k.SetYMin(0);
}

// ---- Single-state runs -----------------------------------------------------------------------

int32_t CalcSteelSectionValues(int32_t CalcId, int32_t PileId, int32_t Level,
                               const TTubeClasses& Classes, double& Offset, double& Area,
                               double& Inertia, double& Modulus) {
  TKapJayk& k = KapJaykInstance;
  k.SetSafetyMode(0);
  k.SetKapJaykMode(0);
  k.SetAddConcreteForce(0);
  k.SetJaykMode(0);
  k.SetCalcId(CalcId);
  k.SetPileId(PileId);
  k.SetLevel(Level);
  const double e = UniformStrain(CalcId, Level, Classes, CarriesConcrete(EffectiveFill(CalcId)));
  {
    const TPileTubeAlone tubeAlone(k);
    k.LaskeEIA(e, e, e, e);
  }
  // With unit stress the forces are the area's moments: the offset of its centroid.
  Offset = 1000 * Lever(k.MuXk(), k.NuK());
  Area = 1e4 * k.AsPile();
  // The integration sums the second moment about the pile's centre; the section bends about
  // its own centroid, Offset off the centre (cm here).
  const double shift = 0.1 * Offset;
  Inertia = 1e8 * k.EIexa() - Area * shift * shift;
  // The modulus to the farther of the outer fibres, each face worn by its own allowance: the
  // face against air above the centre, the one against soil below.
  const double D = DesignModel.WorkPileRecs[CalcId][Level].Diameter;
  const double top = D / 2 - k.GetCorrosionOut(Level, 1) - Offset;
  const double bottom = D / 2 - k.GetCorrosionOut(Level, 2) + Offset;
  const double reach = 0.1 * MaxReal(top, bottom);
  Modulus = reach > 0 ? Inertia / reach : 0;
  return 0;
}

int32_t CalcFilledSectionStiffness(int32_t CalcId, int32_t PileId, int32_t Level,
                                   const TTubeClasses& Classes, double& Eccentricity, double& EA,
                                   double& EI) {
  TKapJayk& k = KapJaykInstance;
  k.SetSafetyMode(0);
  k.SetKapJaykMode(0);
  k.SetAddConcreteForce(1);
  k.SetJaykMode(1);
  k.SetCalcId(CalcId);
  k.SetPileId(PileId);
  k.SetLevel(Level);
  // The secant at the uniform compression of the tube as delivered, which corrosion does not
  // move: the stiffness falls as the section loses steel, never rises with a strain limit that
  // falls. Its elements still follow the laws of the tube as it stands (whether it buckles).
  CompressionStrainLimit(CalcId, Level, Classes);
  const double e = DeliveredUniformStrain(CalcId, Level, CarriesConcrete(EffectiveFill(CalcId)));
  k.LaskeEIA(e, e, e, e);
  Eccentricity = 1000 * Lever(k.MuXk(), k.NuK());
  EI = 1000 * k.EIexa();
  EA = k.EAea();
  return 0;
}

void CalcCompositeResistance(int32_t SafetyMode, int32_t Level, const TTubeClasses& Classes) {
  if (!OneBased<double, 0, 1>::InRange(SafetyMode)) RaiseRangeError();
  TKapJayk& k = KapJaykInstance;
  k.SetSafetyMode(SafetyMode);
  k.SetKapJaykMode(1);
  k.SetAddConcreteForce(1);
  k.SetCalcId(1);
  k.SetLevel(Level);
  const double e = UniformStrain(1, Level, Classes, true);
  k.LaskeEIA(e, e, e, e);
  TDesignModel& m = DesignModel;
  m.CompositeConcreteForce[SafetyMode] = 1000 * k.NuAc();
  m.CompositeSteelForce = 1000 * (k.FuBars() + k.FuTubes());
  m.CompositeBarForce = 1000 * k.FuBars();
  m.CompositeTubeForce = 1000 * k.FuTubes();
  m.CompositeAxialForce = 1000 * k.NuK();
}

// ---- Capacity curves -------------------------------------------------------------------------

namespace {

// A table of fixed rows passes through the section's plane of zero axial force with the
// largest moment, where its moment resistance is read, instead of crossing N = 0 between two
// steps of its rows (the searched table finds that plane itself). The piles of a zig-zag unit
// keep their tables: the unit's own curve passes through its plane (CalcZigZagCapacityCurves).
void PassFixedTableThroughZero() {
  if (DesignModel.WallType == WallTypeZigZagWall) return;
  TKapJayk& k = KapJaykInstance;
  const double angle = k.ForceAngle();
  PassTableThroughZeroAxialForce([&k, angle](double pur, double vet) {
    k.LaskePiste(false, angle, pur, vet);
    return k.NuK();
  });
}

}  // namespace

void CalcCapacityCurves(int32_t SafetyMode, int32_t CalcId, int32_t PileId, int32_t Level,
                        const TTubeClasses& Classes) {
  TKapJayk& k = KapJaykInstance;
  TDesignModel& m = DesignModel;
  k.SetSafetyMode(SafetyMode);
  k.SetKapJaykMode(1);
  k.SetCalcId(CalcId);
  k.SetPileId(PileId);
  k.SetLevel(Level);
  k.SetAddConcreteForce(CarriesConcrete(SectionFill(CalcId)) ? 1 : 0);
  const int faces = m.WallType == WallTypeZigZagWall ? 1 : 2;
  for (int g = 1; g <= faces; ++g) {
    k.SetGraphId(g);
    k.SetForceAngle(g == 1 ? HalfPi : ThreeHalfPi);
    if (!SetCapacityStrainTable(true, CalcId, Level, g, Classes)) PassFixedTableThroughZero();
    ClearCapacityCurve(CalcId, PileId, Level, g);
    k.LaskeKapasiteettiKayra();
    if (k.Aborted()) {
      ClearCapacityCurve(CalcId, PileId, Level, g);
      return;
    }
    const double w = SystemWidthOf(CalcId);
    m.CurveMaxAxialForce[CalcId][PileId][Level][g] = 1000 * k.NukMax() / w;
    m.CurveMaxMoment[CalcId][PileId][Level][g] = 1000 * k.MuXkMax() / w;
    m.CurveMinMoment[CalcId][PileId][Level][g] = 1000 * k.MuXkMin() / w;
  }
}

bool OtherFaceInTensionCurveApplies(int32_t CalcId, int32_t Level, int32_t Face,
                                    const TTubeClasses& Classes) {
  if (DesignModel.WallType == WallTypeZigZagWall || KapJaykInstance.TubeLeftOut()) return false;
  const int32_t own = Classes[Face];
  return own >= 1 && own <= 3 && OtherFaceBuckles(CalcId, Level, Face, Classes);
}

namespace {

// The strain of a plane at the section's centre line, where the two faces meet (per mille, as
// a curve point holds its edge strains).
double CentreStrain(const TCapacityCurvePoint& p) {
  return (p.EpsTopY + p.EpsBotY) / 2;
}

}  // namespace

TCapacityCurve CalcOtherFaceInTensionCurve(int32_t SafetyMode, int32_t CalcId, int32_t PileId,
                                           int32_t Level, int32_t Face,
                                           const TTubeClasses& Classes) {
  TKapJayk& k = KapJaykInstance;
  // The section of the face's own class: with the other face in tension, nothing buckles and
  // only the compressed face's class counts.
  const TTubeClasses own{Classes[Face], Classes[Face]};
  k.SetSafetyMode(SafetyMode);
  k.SetKapJaykMode(1);
  k.SetCalcId(CalcId);
  k.SetPileId(PileId);
  k.SetLevel(Level);
  k.SetAddConcreteForce(CarriesConcrete(SectionFill(CalcId)) ? 1 : 0);
  k.SetGraphId(Face);
  const double angle = Face == 1 ? HalfPi : ThreeHalfPi;
  k.SetForceAngle(angle);
  if (!SetCapacityStrainTable(true, CalcId, Level, Face, own)) PassFixedTableThroughZero();
  ClearCapacityCurve(CalcId, PileId, Level, Face);
  k.LaskeKapasiteettiKayra();
  TCapacityCurve curve = CapacityCurveLists[CalcId][PileId][Level][Face];
  ClearCapacityCurve(CalcId, PileId, Level, Face);
  if (k.Aborted() || curve.empty()) return {};
  // Its planes from the one where the other face's compression ends, at the centre line; the
  // planes before it compress the other face, whose class then counts.
  std::size_t first = curve.size();
  while (first > 0 && CentreStrain(curve[first - 1]) >= 0)
    --first;
  if (first == curve.size()) return {};
  TCapacityCurve tail(curve.begin() + static_cast<std::ptrdiff_t>(first), curve.end());
  if (first == 0) return tail;
  // The plane between the last one that compresses the other face and the first that does
  // not, with its centre at 0: integrated, so that its forces are those of a plane of the run.
  const TCapacityCurvePoint& a = curve[first - 1];
  const TCapacityCurvePoint& b = curve[first];
  const double t = CentreStrain(a) / (CentreStrain(a) - CentreStrain(b));
  const auto at = [t](double x, double y) { return x + t * (y - x); };
  const bool top = Face == 1;
  const double pur = at(top ? a.EpsTopY : a.EpsBotY, top ? b.EpsTopY : b.EpsBotY) / 1000;
  const double vet = -pur;
  k.LaskePiste(false, angle, pur, vet);
  const double w = SystemWidthOf(CalcId);
  TCapacityCurvePoint p;
  p.PointMode = 0;
  p.N = 1000 * k.NuK() / w;
  p.Mx = 1000 * k.MuXk() / w;
  p.My = 1000 * k.MuYk() / w;
  p.EpsLefX = 1000 * k.EpsLefX();
  p.EpsRigX = 1000 * k.EpsRigX();
  p.EpsTopY = 1000 * k.EpsTopY();
  p.EpsBotY = 1000 * k.EpsBotY();
  p.Angle = RadToDeg(k.CalcAngle());
  tail.insert(tail.begin(), p);
  return tail;
}

// ---- Zig-zag unit ----------------------------------------------------------------------------

void TKapJayk::SetZigZagGeometry(double y1, double y2, double y3, double y4) {
  FZigZagY1 = y1;
  FZigZagY2 = y2;
  FZigZagY3 = y3;
  FZigZagY4 = y4;
}

TOhjausPisteet TKapJayk::ZigZagPileStrains(int Face, int Mode, double EpsC, double EpsT) const {
  // The plane of the unit, linear in y between the top of pile 1 and the bottom of pile 2.
  const double top1 = Face == 1 ? EpsC : EpsT;
  const double bottom2 = Face == 1 ? EpsT : EpsC;
  const auto plane = [&](double y) {
    return InterpolateClamped(FZigZagY1, top1, FZigZagY3, bottom2, y);
  };
  TOhjausPisteet p;
  if (Mode == 1) {
    p.YmY = plane(FZigZagY1);
    p.YmA = plane(FZigZagY2);
  } else {
    p.YmY = plane(FZigZagY4);
    p.YmA = plane(FZigZagY3);
  }
  p.XmV = p.XmO = (p.YmY + p.YmA) / 2;
  p.Angle = Face == 1 ? HalfPi : ThreeHalfPi;
  p.Quadrand = AngleQuadrant(p.Angle);
  return p;
}

namespace {

// The moment of a pile's axial force about the unit's axis, N·(d + M/N), which is the pile's
// own moment alone when it carries no axial force.
double UnitMoment(double N, double d, double NuK, double MuXk) {
  if (NuK == 0) return 1000 * MuXk;
  return N * (d + MuXk / NuK);
}

}  // namespace

void TKapJayk::ZigZagUnitForces(int Face, double EpsC, double EpsT, TOhjausPisteet& Pile1,
                                TOhjausPisteet& Pile2) {
  const double w = SystemWidthOf(FCalcId);
  SetPileId(1);
  Pile1 = ZigZagPileStrains(Face, 1, EpsC, EpsT);
  S_Voima(Pile1);
  const double N1 = 1000 * FNuK;
  const double M1 = UnitMoment(N1, FZigZagD1, FNuK, FMuXk);
  SetPileId(2);
  Pile2 = ZigZagPileStrains(Face, 2, EpsC, EpsT);
  S_Voima(Pile2);
  const double N2 = 1000 * FNuK;
  const double M2 = UnitMoment(N2, FZigZagD2, FNuK, FMuXk);
  FNuZigZag = (N1 + N2) / (2 * w);
  FMuZigZag = (M1 + M2) / (2 * w);
}

void TKapJayk::CalcZigZagPoint(int Face, double EpsC, double EpsT) {
  TOhjausPisteet p1, p2;
  ZigZagUnitForces(Face, EpsC, EpsT, p1, p2);
  const double top = Face == 1 ? EpsC : EpsT;
  const double bottom = Face == 1 ? EpsT : EpsC;
  AddCapacityCurvePoint(FCalcId, 3, FLevel, Face, FPointMode, FNuZigZag, FMuZigZag, 0,
                        1000 * p1.YmA, 1000 * p2.YmY, 1000 * top, 1000 * bottom,
                        RadToDeg(FCalcAngle));
  TDesignModel& m = DesignModel;
  double& nMax = m.CurveMaxAxialForce[FCalcId][3][FLevel][Face];
  double& mMax = m.CurveMaxMoment[FCalcId][3][FLevel][Face];
  double& mMin = m.CurveMinMoment[FCalcId][3][FLevel][Face];
  nMax = MaxReal(nMax, FNuZigZag);
  mMax = MaxReal(mMax, FMuZigZag);
  mMin = MinReal(mMin, FMuZigZag);
  // The curve can be stopped between its points.
  TutkiSanomat();
}

double TKapJayk::ZigZagReferenceAxis(double h) {
  const double eps0 = GetPurElement(0);
  SetPileId(1);
  S_Voima(ZigZagPileStrains(1, 1, eps0, eps0));
  const double c1 = h + Lever(FMuXk, FNuK);
  SetPileId(2);
  S_Voima(ZigZagPileStrains(1, 2, eps0, eps0));
  const double c2 = -h + Lever(FMuXk, FNuK);
  const double G = (c1 + c2) / 2;
  SetZigZagOffsets(c1 - G, c2 - G);
  return G;
}

void TKapJayk::CalcZigZagCentroid(double h) {
  const double G = ZigZagReferenceAxis(h);
  DesignModel.ZigZagAxisOffset[FCalcId][FLevel] = G;
}

namespace {

// The edges of the two piles of the zig-zag unit of a calculation and level, set on the section:
// the piles lie at +h and −h across the wall line. Returns h (m).
double SetZigZagUnitGeometry(int32_t CalcId, int32_t Level) {
  const TDesignModel& m = DesignModel;
  const double s = std::sin(DegToRad(m.SheetAngle[CalcId])) * m.SystemWidth[CalcId];
  const double h = s / 2;
  // The inner tube alone (the piles' faces both left out) stands within its own edges.
  const double D = (InnerTubeAloneInUnit(CalcId, Level) ? m.TubeRec.Diameter
                                                         : m.PileRecs[ModelEntry(CalcId, Level)].Diameter) /
                   1000;
  const double y1 = h + D / 2;
  const double y2 = y1 - D;
  const double y3 = -h - D / 2;
  const double y4 = y3 + D;
  KapJaykInstance.SetZigZagGeometry(y1, y2, y3, y4);
  return h;
}

}  // namespace

namespace {

// The most trials in the search of the plane of zero axial force.
constexpr int kZeroAxialBisections = 48;

// Where the axial force F comes down through 0 between Lo (F = FLo > 0) and Hi (F = FHi <= 0):
// regula falsi of the Illinois kind, which keeps the zero bracketed, to a force a ten-millionth
// of the larger of the two, or an interval of 1e-13 of strain.
double ZeroOfAxialForce(const std::function<double(double)>& F, double Lo, double FLo, double Hi,
                        double FHi) {
  if (!(FLo > 0)) return Lo;
  const double tolerance = 1e-7 * std::max(std::fabs(FLo), std::fabs(FHi));
  int side = 0;
  double x = Hi;
  for (int i = 0; i < kZeroAxialBisections && std::fabs(Hi - Lo) > 1e-13; ++i) {
    x = (Lo * FHi - Hi * FLo) / (FHi - FLo);
    if (!(x > std::min(Lo, Hi) && x < std::max(Lo, Hi))) x = (Lo + Hi) / 2;
    const double f = F(x);
    if (std::fabs(f) <= tolerance) return x;
    if (f > 0) {
      Lo = x;
      FLo = f;
      if (side == 1) FHi /= 2;
      side = 1;
    } else {
      Hi = x;
      FHi = f;
      if (side == -1) FLo /= 2;
      side = -1;
    }
  }
  return Hi;
}

// The axial force (kN/m) of the zig-zag unit under the plane of face Face with the compressed
// edge at EpsC and the tensioned one at EpsT.
double ZigZagUnitAxialForce(int Face, double EpsC, double EpsT) {
  TOhjausPisteet pile1, pile2;
  KapJaykInstance.ZigZagUnitForces(Face, EpsC, EpsT, pile1, pile2);
  return KapJaykInstance.NuZigZag();
}

}  // namespace

void PassTableThroughZeroAxialForce(const std::function<double(double, double)>& AxialForce) {
  TKapJayk& k = KapJaykInstance;
  // The rows of the table, to the first without steps.
  std::vector<TMuodMuuPisteet> rows;
  for (int i = 0; i <= k.MuodArrayHi(); ++i) {
    rows.push_back(k.GetMuodMuu(i));
    if (rows.back().FKpl <= 0) break;
  }
  if (rows.size() < 2) return;
  // The axial forces of the planes met, each integrated once (the rows' planes the curve takes
  // again as they are).
  std::vector<std::array<double, 3>> known;
  const auto force = [&](double pur, double vet) {
    for (const auto& p : known)
      if (p[0] == pur && p[1] == vet) return p[2];
    known.push_back({pur, vet, AxialForce(pur, vet)});
    return known.back()[2];
  };
  // The segment of the table's path on which the unit's axial force comes down through 0.
  std::size_t crossing = rows.size();
  if (!(force(rows[0].FPur, rows[0].FVet) > 0)) return;
  for (std::size_t i = 1; i < rows.size() && crossing == rows.size(); ++i)
    if (force(rows[i].FPur, rows[i].FVet) <= 0) crossing = i - 1;
  if (crossing == rows.size()) return;
  // The plane of zero axial force of the largest moment: the compressed edge on the table's
  // limit (its most compressed strain) and the tensioned edge found; where even the tension
  // limit leaves compression over, the tensioned edge on that limit and the compressed edge
  // found.
  double limit = 0, tensionLimit = rows[0].FVet;
  for (const TMuodMuuPisteet& r : rows) {
    limit = std::min(limit, r.FPur);
    tensionLimit = std::max(tensionLimit, r.FVet);
  }
  double pur = limit, vet = tensionLimit;
  const double atBothLimits = force(limit, tensionLimit);
  if (atBothLimits <= 0) {
    // The search starts from the least tension of a plane met on the limit that still
    // compresses, else from the uniform compression there.
    double lo = limit;
    for (const auto& p : known)
      if (p[0] == limit && p[2] > 0 && p[1] > lo && p[1] < tensionLimit) lo = p[1];
    vet = ZeroOfAxialForce([&](double x) { return AxialForce(limit, x); }, lo, force(limit, lo),
                           tensionLimit, atBothLimits);
  } else {
    const double atNoCompression = force(0, tensionLimit);
    if (atNoCompression > 0) return;
    pur = ZeroOfAxialForce([&](double x) { return AxialForce(x, tensionLimit); }, limit,
                           atBothLimits, 0, atNoCompression);
  }
  // The path turns through that plane: the segment's steps are shared by the strain distance
  // to it and on from it.
  const TMuodMuuPisteet& a = rows[crossing];
  const TMuodMuuPisteet& b = rows[crossing + 1];
  const double toPlane = std::hypot(pur - a.FPur, vet - a.FVet);
  const double onward = std::hypot(b.FPur - pur, b.FVet - vet);
  if (!(toPlane > 0) || !(onward > 0)) return;
  const int32_t steps = std::max<int32_t>(2, a.FKpl);
  const int32_t first = std::clamp<int32_t>(
      static_cast<int32_t>(RoundToDecimals(0, steps * toPlane / (toPlane + onward))), 1,
      steps - 1);
  rows[crossing].FKpl = first;
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(crossing) + 1,
              TMuodMuuPisteet{pur, vet, a.FAngle, steps - first});
  const int count = std::max(static_cast<int>(rows.size()), 6);
  k.SetMuodArrayHi(count);
  for (int i = 0; i < count; ++i) {
    const auto u = static_cast<std::size_t>(i);
    k.SetMuodMuu(i, u < rows.size() ? rows[u] : TMuodMuuPisteet{0, 0, 0, 0});
  }
}

void CalcZigZagCapacityCurves(int32_t SafetyMode, int32_t CalcId, int32_t Level,
                              const TTubeClasses& Classes) {
  TKapJayk& k = KapJaykInstance;
  TDesignModel& m = DesignModel;
  k.SetAddConcreteForce(CarriesConcrete(SectionFill(CalcId)) ? 1 : 0);
  k.SetSafetyMode(SafetyMode);
  k.SetKapJaykMode(1);
  k.SetCalcId(CalcId);
  k.SetLevel(Level);
  k.SetGraphId(3);
  for (int g = 1; g <= 2; ++g) {
    m.CurveMaxAxialForce[CalcId][3][Level][g] = 0;
    m.CurveMaxMoment[CalcId][3][Level][g] = 0;
    m.CurveMinMoment[CalcId][3][Level][g] = 0;
  }

  k.CalcZigZagCentroid(SetZigZagUnitGeometry(CalcId, Level));

  // A cancellation left over from an earlier run must not end this one; a cancellation during
  // this run ends it, as it does the curves of a single pile.
  k.SetAborted(false);
  for (int g = 1; g <= 2; ++g) {
    const double angle = g == 1 ? HalfPi : ThreeHalfPi;
    k.SetGraphId(g);
    k.SetForceAngle(angle);
    SetCapacityStrainTable(true, CalcId, Level, g, Classes);
    // The unit's curve passes through the plane of zero axial force of its largest moment,
    // where its moment resistance is read, as a single pile's curves do.
    PassTableThroughZeroAxialForce(
        [g](double pur, double vet) { return ZigZagUnitAxialForce(g, pur, vet); });
    ClearCapacityCurve(CalcId, 3, Level, g);
    k.AlustaLaskenta();
    k.SetCalcMode(0);
    // The unit bends about the wall line: its neutral axis lies in the force direction.
    k.SetCalcAngle(angle);
    k.SetAktZigZag(k.GetPurElement(0), k.GetVetElement(0));
    k.SetPointMode(1);
    k.CalcZigZagPoint(g, k.AktPurZigZag(), k.AktVetoZigZag());
    const int last = k.MuodArrayHi();
    bool done = false;
    for (int i = 0; i < last && !done; ++i) {
      const TMuodMuuPisteet r0 = k.GetMuodMuu(i);
      const TMuodMuuPisteet r1 = k.GetMuodMuu(i + 1);
      double pur = r0.FPur, veto = r0.FVet;
      k.SetAktZigZag(pur, veto);
      const int steps = r0.FKpl;
      if (steps <= 0) break;
      const double dP = (r1.FPur - r0.FPur) / steps;
      const double dV = (r1.FVet - r0.FVet) / steps;
      for (int j = 1; j <= steps; ++j) {
        if (j < steps) {
          k.SetPointMode(0);
          pur += dP;
          veto += dV;
          k.SetAktZigZag(pur, veto);
          k.CalcZigZagPoint(g, pur, veto);
        } else {
          k.SetPointMode(i + 2);
          k.CalcZigZagPoint(g, r1.FPur, r1.FVet);
        }
        if (k.Aborted() || k.NuZigZag() < 0) {
          done = true;
          break;
        }
      }
    }
    k.CurveEnd();
    if (k.Aborted()) {
      ClearCapacityCurve(CalcId, 3, Level, g);
      return;
    }
  }
}

// ---- Forces at given edge strains --------------------------------------------------------------

namespace {

// The zig-zag unit of calculation 1 at the strains of its own edges (per mille), as
// CalcZigZagCapacityCurves computes a point of the face, without a point of the curve.
void ZigZagForcesAtEdgeStrains(int32_t Level, int32_t Face, double EpsFirst, double EpsSecond,
                               double& N, double& M) {
  if (Face != 1 && Face != 2) RaiseRangeError();
  TKapJayk& k = KapJaykInstance;
  k.SetAddConcreteForce(CarriesConcrete(EffectiveFill(1)) ? 1 : 0);
  k.SetSafetyMode(1);
  k.SetKapJaykMode(1);
  k.SetCalcId(1);
  k.SetLevel(Level);
  k.SetCalcType(0);
  k.SetCheckForcesAtEveryPoint(true);
  k.ZigZagReferenceAxis(SetZigZagUnitGeometry(1, Level));
  k.SetForceAngle(Face == 1 ? HalfPi : ThreeHalfPi);
  TOhjausPisteet pile1, pile2;
  k.ZigZagUnitForces(Face, EpsFirst / 1000, EpsSecond / 1000, pile1, pile2);
  N = k.NuZigZag();
  M = k.MuZigZag();
}

}  // namespace

void CalcForcesAtEdgeStrains(int32_t PileId, int32_t Level, int32_t Face, double EpsFirst,
                             double EpsSecond, double& N, double& M) {
  // Pile id 3 is the curve of the zig-zag unit, whose two piles the section integrates in turn.
  if (PileId == 3) {
    ZigZagForcesAtEdgeStrains(Level, Face, EpsFirst, EpsSecond, N, M);
    return;
  }
  TKapJayk& k = KapJaykInstance;
  k.SetSafetyMode(1);
  k.SetKapJaykMode(1);
  k.SetCalcId(1);
  k.SetPileId(PileId);
  k.SetLevel(Level);
  k.SetCalcType(0);
  k.SetAddConcreteForce(CarriesConcrete(DesignModel.FillType) ? 1 : 0);
  k.SetCheckForcesAtEveryPoint(true);
  if (Face == 1)
    k.SetForceAngle(HalfPi);
  else if (Face == 2)
    k.SetForceAngle(ThreeHalfPi);
  if (Face == 1 || Face == 2) SetSectionEdges(1, Level, Face);
  k.LaskePiste(false, k.ForceAngle(), EpsFirst / 1000, EpsSecond / 1000);
  const double w = SystemWidthOf(1);
  N = 1000 * k.NuK() / w;
  M = 1000 * k.MuXk() / w;
}

}  // namespace korvalinjari
