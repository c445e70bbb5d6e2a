// The wall capacity driver: the system widths and the depth of the wall, the corroded working
// pile, the section classes and section values of the tube, the stiffness of the filled
// section, the capacity curves and their moment at zero axial force, the combined section of a
// zig-zag unit, and the element resistances of both levels.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DesignCodeRules.h"
#include "MathPack.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzKapJayk.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

// a / b; 0 where b is 0 (a tube worn through, a wall without width).
double Quotient(double a, double b) {
  return b != 0 ? a / b : 0.0;
}

void CheckLevel(int32_t Level) {
  if (Level < 1 || Level > 2) RaiseRangeError();
}

// The section values of the uncorroded tube for the steel section of a pile.
void SetNominalSteelSection(int32_t PileId, int32_t Level) {
  TDesignModel& m = DesignModel;
  m.SteelArea[1][PileId][Level] = m.NominalArea[Level];
  m.SteelInertia[1][PileId][Level] = m.NominalInertia[Level];
  m.SteelModulus[1][PileId][Level] = m.NominalModulus[Level];
  m.SteelCentroidOffset[1][PileId][Level] = 0;
  m.SteelEI[1][PileId][Level] = 1e-5 * m.SteelE * m.NominalInertia[Level];
  m.SteelEA[1][PileId][Level] = 1e-4 * m.SteelE * m.NominalArea[Level];
}

// The stiffness of the filled section of a pile of the level, characteristic values.
void SetFilledStiffness(int32_t PileId, int32_t Level, const TTubeClasses& Classes) {
  TDesignModel& m = DesignModel;
  double eccentricity = 0, EA = 0, EI = 0;
  CalcFilledSectionStiffness(1, PileId, Level, Classes, eccentricity, EA, EI);
  m.CompositeEccentricity[PileId][Level] = eccentricity;
  m.CompositeEA[PileId][Level] = EA;
  m.CompositeEI[PileId][Level] = EI;
}

// The first face of a pile's curves is all a zig-zag wall computes: the other face of a single
// pile holds nothing of this design.
void ClearUncomputedFace(int32_t Level) {
  TDesignModel& m = DesignModel;
  ClearCapacityCurve(1, 1, Level, 2);
  m.MomentAtZeroAxial[1][1][Level][2] = 0;
  m.CurveMaxAxialForce[1][1][Level][2] = 0;
  m.CurveMaxMoment[1][1][Level][2] = 0;
  m.CurveMinMoment[1][1][Level][2] = 0;
}

// A wall of single piles (wall types 1 and 2) has no second pile: nothing of an earlier zig-zag
// design may stay in its entries, neither its steel and composite section nor its curves.
void ClearSecondPile(int32_t Level) {
  TDesignModel& m = DesignModel;
  m.SteelArea[1][2][Level] = 0;
  m.SteelInertia[1][2][Level] = 0;
  m.SteelModulus[1][2][Level] = 0;
  m.SteelCentroidOffset[1][2][Level] = 0;
  m.SteelEI[1][2][Level] = 0;
  m.SteelEA[1][2][Level] = 0;
  m.CompositeEccentricity[2][Level] = 0;
  m.CompositeEI[2][Level] = 0;
  m.CompositeEA[2][Level] = 0;
  for (int32_t face = 1; face <= 2; ++face) {
    ClearCapacityCurve(1, 2, Level, face);
    m.MomentAtZeroAxial[1][2][Level][face] = 0;
    m.CurveMaxAxialForce[1][2][Level][face] = 0;
    m.CurveMaxMoment[1][2][Level][face] = 0;
    m.CurveMinMoment[1][2][Level][face] = 0;
  }
}

// The element resistances of the corroded tube of both levels; the buckling factors first,
// since the axial and moment resistances read them.
void CalcElementResistances() {
  const double E = ElementResistanceModulus;
  CalcMeridionalBucklingFactor(1, 1, E);
  CalcMeridionalBucklingFactor(2, 1, E);
  CalcMeridionalBucklingFactor(1, 2, E);
  CalcMeridionalBucklingFactor(2, 2, E);
  CalcLevelShearResistances(1, E);
  CalcLevelShearResistances(2, E);
  CalcLevelAxialResistances(1, E);
  CalcLevelAxialResistances(2, E);
  CalcLevelMomentResistances(1);
  CalcLevelMomentResistances(2);
}

// The moment at zero axial force of a capacity curve (kNm/m); 0 where it reaches none.
double MomentAtZero(const TCapacityCurve& Curve) {
  double Mx = 0, My = 0;
  return InterpolateCurve(Curve, 0.0, Mx, My) >= 0 ? Mx : 0.0;
}

// The pile ids and faces whose curves the level's runs compute: the pile's two faces, or a
// zig-zag unit's first face of each pile, both faces of the mean curve and of the unit.
template <typename F>
void ForEachCurve(F f) {
  if (DesignModel.WallType != WallTypeZigZagWall) {
    f(1, 1);
    f(1, 2);
    return;
  }
  f(1, 1);
  f(2, 1);
  f(4, 1);
  f(4, 2);
  f(3, 1);
  f(3, 2);
}

// Where a face of the level's pile is of class 1 to 3 while its other face buckles, the face's
// curve takes what the section carries as a section of the face's own class where the other
// face stands wholly in tension, beside what it carries as the section of class 4 it is
// wherever that face is compressed: their outer envelope.
void AddOtherFaceInTensionCurves(int32_t Level, const TTubeClasses& Classes) {
  TDesignModel& m = DesignModel;
  for (int32_t face = 1; face <= 2; ++face) {
    if (KapJaykInstance.Aborted()) return;
    if (!OtherFaceInTensionCurveApplies(1, Level, face, Classes)) continue;
    const TCapacityCurve section = CapacityCurveLists[1][1][Level][face];
    const TCapacityCurve inTension = CalcOtherFaceInTensionCurve(1, 1, 1, Level, face, Classes);
    TCapacityCurve& curve = CapacityCurveLists[1][1][Level][face];
    if (KapJaykInstance.Aborted()) {
      curve.clear();
      return;
    }
    // The section as a whole, of class 4, carries no more axial force with any moment than its
    // curve reaches: a plane that leaves the buckling face in tension loses nothing when that
    // face wears, and would let the section's axial resistance rise as it loses steel.
    double largest = 0;
    for (const TCapacityCurvePoint& p : section)
      largest = MaxReal(largest, p.N);
    curve = EnvelopeCapacityCurve(section, CapacityCurveUpToAxialForce(inTension, largest), face);
    for (const TCapacityCurvePoint& p : curve) {
      m.CurveMaxAxialForce[1][1][Level][face] = MaxReal(m.CurveMaxAxialForce[1][1][Level][face], p.N);
      m.CurveMaxMoment[1][1][Level][face] = MaxReal(m.CurveMaxMoment[1][1][Level][face], p.Mx);
      m.CurveMinMoment[1][1][Level][face] = MinReal(m.CurveMinMoment[1][1][Level][face], p.Mx);
    }
  }
}

// The capacity curves of the level for the section loaded in KapJaykInstance: the pile's, and
// for a zig-zag wall the second pile's, their mean and the unit's (the unit's combined steel
// section between the first two, where the wall driver has always computed it).
void CalcLevelCurves(int32_t Level, const TTubeClasses& Classes, bool WithZigZagSection) {
  CalcCapacityCurves(1, 1, 1, Level, Classes);
  if (DesignModel.WallType != WallTypeZigZagWall) {
    AddOtherFaceInTensionCurves(Level, Classes);
    return;
  }
  ClearUncomputedFace(Level);
  if (WithZigZagSection) CalcZigZagSection(Level);
  CalcCapacityCurves(1, 1, 2, Level, Classes);
  BuildMeanCapacityCurve(1, Level);
  CalcZigZagCapacityCurves(1, 1, Level, Classes);
}

// The inputs of a kept section's curves, written as plain numbers.
class TKeyWriter {
 public:
  void Put(double v) { FKey.push_back(std::bit_cast<uint64_t>(v)); }
  void Count(int64_t v) { FKey.push_back(static_cast<uint64_t>(v)); }
  void Pile(const TPileRec& p) {
    for (const double v : {p.Diameter, p.Wall, p.Area, p.FileId})
      Put(v);
  }
  void Steel(const TTerasRec& r) {
    Count(r.Materiaali);
    Count(r.TerIndex);
    for (const double v : {r.FileId, r.AMRaja, r.MLujuus, r.KimmoKer, r.Agt[1], r.Agt[2], r.RmRe,
                           r.PaksutAMRajaArvot[1], r.PaksutAMRajaArvot[2],
                           r.PaksutAMRajaPaksuudet[1], r.PaksutAMRajaPaksuudet[2]})
      Put(v);
  }
  // What every section of the level reads beside its own inputs: the code, the partial factors,
  // the widths that make the values per metre and the geometry of a zig-zag unit, and the
  // engine's way of searching its points.
  void Common() {
    const TDesignModel& m = DesignModel;
    Count(m.WallType);
    Count(m.FillType);
    for (int i = 1; i <= 3; ++i)
      Count(m.DesignCode[i]);
    const TPartialFactorSet& g = m.PartialFactorSet;
    for (const double v : {g.GammaM0, g.GammaM1, g.GammaC, g.GammaS})
      Put(v);
    for (const double v :
         {m.SystemWidth[1], m.SystemWidthAlongWall[1], m.SystemWidthAcrossWall[1], m.SheetAngle[1]})
      Put(v);
    Count(KapJaykInstance.CheckForcesAtEveryPoint());
  }
  // The modes of a steel section's tables: plastic or elastic, the buckling check, the accurate
  // search.
  void SteelModes() {
    const TDesignModel& m = DesignModel;
    Count(m.PlasticMode);
    Count(m.BucklingMode);
    Count(m.AccurateRun);
    Count(KapJaykInstance.NoteBuckling());
  }
  std::vector<uint64_t> Take() { return std::move(FKey); }

 private:
  std::vector<uint64_t> FKey;
};

// Everything the reinforced concrete alone of a level is computed from, as plain numbers: two
// levels, or two calculations, with the same inputs have the same curves.
std::vector<uint64_t> ReinforcedConcreteKey(int32_t Level) {
  const TDesignModel& m = DesignModel;
  TKeyWriter key;
  key.Common();
  // The core: the concrete cast in the pile as delivered.
  key.Put(m.PileRecs[Level].Diameter);
  key.Put(m.PileRecs[Level].Wall);
  const TBetoniLujuusRec& c = m.FillConcreteValues;
  key.Count(c.RakenneTyyppi);
  key.Count(c.Flags);
  key.Count(c.RunkoAines);
  for (const double v :
       {c.FileId, c.BetKuuLuj, c.BetLieLuj, c.AlfCcKer0, c.AlfCcKer1, c.AlfCtKer,  c.Fck,
        c.Fcm,    c.Fctm,      c.Fcd,       c.Fctk,      c.Fctd,      c.Ec,        c.Ecm,
        c.KutC1,  c.KutCu1,    c.KutC2,     c.KutCu2,    c.n,         c.BetVarmKer})
    key.Put(v);
  key.Put(m.CreepFactor);
  key.Put(m.DeadFactor);
  for (const TBarRec& bar : BarList[1]) {
    for (const double v : {bar.X, bar.Y, bar.Diameter, bar.Area})
      key.Put(v);
    key.Count(reinterpret_cast<std::intptr_t>(bar.Steel));
    if (bar.Steel == nullptr) continue;
    key.Count(bar.Steel->RecMode());
    key.Count(bar.Steel->TempRedKerObj() != nullptr);
    if (const TTerasLujuusObj* grade = bar.Steel->TerasLujuusObj()) key.Steel(grade->LujuusRec());
  }
  return key.Take();
}

// Everything the steel alone of a level is computed from, with the faces LeftOutFace left out.
std::vector<uint64_t> SteelAloneKey(int32_t Level, int32_t LeftOutFace,
                                    const TTubeClasses& Classes) {
  const TDesignModel& m = DesignModel;
  TKeyWriter key;
  key.Common();
  key.SteelModes();
  key.Count(LeftOutFace);
  // The tube as it stands, of the yield of its delivered wall, and its strain limits.
  key.Pile(m.WorkPileRecs[1][Level]);
  key.Pile(m.PileRecs[Level]);
  key.Steel(m.SteelRecs[Level]);
  key.Put(m.SteelE);
  key.Put(m.CorrosionAllowances.Air[Level]);
  key.Put(m.CorrosionAllowances.Soil[Level]);
  for (int32_t face = 1; face <= 2; ++face) {
    key.Count(Classes[face]);
    key.Put(m.LocalBucklingStrength[1][Level][face]);
    key.Put(m.ResidualWallThickness[Level][face]);
  }
  // The inner tube.
  if (m.FillType == FillConcreteBarsTube) {
    key.Pile(m.TubeRec);
    key.Steel(m.SteelRecs[6]);
  }
  return key.Take();
}

// The slot of Slots that keeps Key (Found, marked used last), or else the slot used longest ago,
// which the caller fills and marks with Use.
struct TKeptSlot {
  TKeptSectionCurves* Slot;
  bool Found;
  long Use;
};
TKeptSlot FindKeptSlot(TKeptSectionCurveSlots& Slots, const std::vector<uint64_t>& Key) {
  long latest = 0;
  for (const TKeptSectionCurves& kept : Slots)
    latest = std::max(latest, kept.Used);
  TKeptSectionCurves* slot = &Slots[0];
  for (TKeptSectionCurves& kept : Slots) {
    if (!kept.Key.empty() && kept.Key == Key) {
      kept.Used = latest + 1;
      return {&kept, true, latest + 1};
    }
    if (kept.Used < slot->Used) slot = &kept;
  }
  return {slot, false, latest + 1};
}

// The curves of a section of a level (the reinforced concrete alone, or the steel alone): kept
// in Slots from an earlier calculation with the same inputs (Key), or computed now by Load (which
// loads the section for the level) and kept. Computing them leaves the section object and the
// level's curve lists to be loaded and computed again.
template <typename L>
const TKeptSectionCurves& KeptSectionCurves(TKeptSectionCurveSlots& Slots,
                                            std::vector<uint64_t> Key, int32_t Level,
                                            const TTubeClasses& Classes, L Load) {
  static_assert(KeptSectionCurveSlots >= 2, "both levels keep their curves");
  const TKeptSlot found = FindKeptSlot(Slots, Key);
  TKeptSectionCurves* slot = found.Slot;
  if (found.Found) return *slot;
  TDesignModel& m = DesignModel;
  *slot = TKeptSectionCurves{};
  Load();
  CalcLevelCurves(Level, Classes, false);
  ForEachCurve([&](int32_t pile, int32_t face) {
    slot->Curves[pile][face] = CapacityCurveLists[1][pile][Level][face];
    if (pile > 3) return;
    slot->MaxAxialForce[pile][face] = m.CurveMaxAxialForce[1][pile][Level][face];
  });
  // Curves that a cancellation cut short serve this run only.
  if (!KapJaykInstance.Aborted()) slot->Key = std::move(Key);
  slot->Used = found.Use;
  return *slot;
}

// The curves of the reinforced concrete alone of a level: the level's tube left out and the
// concrete as reinforced concrete.
const TKeptSectionCurves& ReinforcedConcreteCurves(int32_t Level, const TTubeClasses& Classes) {
  return KeptSectionCurves(KeptReinforcedConcreteCurves, ReinforcedConcreteKey(Level), Level,
                           Classes, [&] { LoadReinforcedConcreteFromModel(Level, Classes); });
}

// A face of a level's tube whose buckling strength stays below its yield strength.
bool FaceBuckles(int32_t Level, int32_t Face) {
  return BucklesBelowYield(PileYieldStrength(1, Level),
                           DesignModel.LocalBucklingStrength[1][Level][Face]);
}

// Where an inner tube would carry without the level's tube, whose faces buckle: the mask of
// every face with steel left (the inner tube alone), else 0.
int32_t InnerTubeAloneMask(int32_t Level) {
  if (!ShellBucklingAppliesToLevel(Level)) return 0;
  if (!HasInnerTube()) return 0;
  const bool air = FaceHasSteel(Level, 1), soil = FaceHasSteel(Level, 2);
  if (!((air && FaceBuckles(Level, 1)) || (soil && FaceBuckles(Level, 2)))) return 0;
  return (air ? 1 : 0) | (soil ? 2 : 0);
}

// The faces of a level's tube whose local buckling may hold the steel alone's compression below
// what the rest of it carries, as masks of faces to leave out (1 against air, 2 against soil,
// 3 both): where the shell-buckling rules hold for the level and its tube buckles, the face of
// the smaller buckling strength where both faces have steel left and their strengths differ,
// and every face with steel left where an inner tube would carry without them.
std::vector<int32_t> FacesToLeaveOut(int32_t Level) {
  const auto& sigma = DesignModel.LocalBucklingStrength[1][Level];
  std::vector<int32_t> masks;
  if (!ShellBucklingAppliesToLevel(Level)) return masks;
  if (FaceHasSteel(Level, 1) && FaceHasSteel(Level, 2) && sigma[1] != sigma[2]) {
    const int32_t thin = sigma[1] < sigma[2] ? 1 : 2;
    if (FaceBuckles(Level, thin)) masks.push_back(thin);
  }
  if (const int32_t all = InnerTubeAloneMask(Level)) masks.push_back(all);
  return masks;
}

// The curves of the steel alone of a level, with the faces LeftOutFace left out (a mask).
const TKeptSectionCurves& SteelAloneCurves(int32_t Level, int32_t LeftOutFace) {
  const TTubeClasses classes = SteelAloneClasses(Level, LeftOutFace);
  return KeptSectionCurves(KeptSteelAloneCurves, SteelAloneKey(Level, LeftOutFace, classes), Level,
                           classes, [&] { LoadSteelAloneFromModel(Level, LeftOutFace, classes); });
}

// Where a face of a level's tube buckles before the rest could carry its own: the outer
// envelope of the rest's curves alone, for each choice of faces to leave out (Masks: a face
// carries nothing once it has buckled, and the rest goes on to its own limit).
// Whole turns false where a cancellation cut a curve short.
std::optional<TKeptSectionCurves> LeftOutFaceCurves(int32_t Level,
                                                    const std::vector<int32_t>& Masks,
                                                    bool& Whole) {
  std::optional<TKeptSectionCurves> curves;
  for (const int32_t mask : Masks) {
    const TKeptSectionCurves& part = SteelAloneCurves(Level, mask);
    Whole = Whole && !part.Key.empty();
    if (!curves) {
      curves = part;
      continue;
    }
    ForEachCurve([&](int32_t pile, int32_t face) {
      TCapacityCurve& curve = curves->Curves[pile][face];
      curve = EnvelopeCapacityCurve(curve, part.Curves[pile][face], face);
      if (pile > 3) return;
      double& N = curves->MaxAxialForce[pile][face];
      N = MaxReal(N, part.MaxAxialForce[pile][face]);
    });
  }
  return curves;
}

// The curves of the steel alone of a level: the tube as it stands, with the inner tube where
// there is one, and where a face buckles the envelope of that and its faces left out
// (LeftOutFaceCurves), kept for the inputs of all of them. The curves stay where they are until
// the steel alone of another level is asked for.
const TKeptSectionCurves& SteelAloneCurves(int32_t Level) {
  const std::vector<int32_t> masks = FacesToLeaveOut(Level);
  if (masks.empty()) return SteelAloneCurves(Level, 0);
  std::vector<uint64_t> key;
  for (std::size_t i = 0; i <= masks.size(); ++i) {
    const int32_t mask = i == 0 ? 0 : masks[i - 1];
    const std::vector<uint64_t> part = SteelAloneKey(Level, mask, SteelAloneClasses(Level, mask));
    key.push_back(part.size());
    key.insert(key.end(), part.begin(), part.end());
  }
  const TKeptSlot found = FindKeptSlot(KeptSteelAloneEnvelopes, key);
  TKeptSectionCurves* slot = found.Slot;
  if (found.Found) return *slot;
  // Copied before the faces left out are computed: their slots may take its place.
  TKeptSectionCurves steel = SteelAloneCurves(Level, 0);
  bool whole = !steel.Key.empty();
  if (const std::optional<TKeptSectionCurves> rest = LeftOutFaceCurves(Level, masks, whole)) {
    ForEachCurve([&](int32_t pile, int32_t face) {
      TCapacityCurve& curve = steel.Curves[pile][face];
      curve = EnvelopeCapacityCurve(curve, rest->Curves[pile][face], face);
      if (pile > 3) return;
      double& N = steel.MaxAxialForce[pile][face];
      N = MaxReal(N, rest->MaxAxialForce[pile][face]);
    });
  }
  // Curves that a cancellation cut short serve this run only.
  *slot = std::move(steel);
  slot->Key = whole ? std::move(key) : std::vector<uint64_t>{};
  slot->Used = found.Use;
  return *slot;
}

// The moment of a curve at zero axial force, without its sign.
double MomentAtZeroSize(const TCapacityCurve& Curve) {
  return std::fabs(MomentAtZero(Curve));
}

// The level's curves become the outer envelope of the filled tube's (in the lists now), the
// reinforced concrete's and the steel's alone (either may be missing); the first pile's curves
// of the sections are kept for the load check, and the values shown that the reinforced concrete
// or the steel alone gives above the other sections are marked.
void EnvelopeLevelCurves(int32_t Level, const TKeptSectionCurves* Concrete,
                         const TKeptSectionCurves* Steel) {
  TDesignModel& m = DesignModel;
  for (int32_t face = 1; face <= 2; ++face) {
    CarryingSectionCurves[FilledSection][Level][face] = CapacityCurveLists[1][1][Level][face];
    if (Concrete)
      CarryingSectionCurves[ReinforcedConcreteSection][Level][face] = Concrete->Curves[1][face];
    if (Steel) CarryingSectionCurves[SteelAloneSection][Level][face] = Steel->Curves[1][face];
  }
  // The pile whose values the pages show: the pile, or a zig-zag wall's unit.
  const int32_t shown = m.WallType == WallTypeZigZagWall ? 3 : 1;
  TGovernedValues& concreteGoverns = m.ReinforcedConcreteGoverns[Level];
  TGovernedValues& steelGoverns = m.SteelAloneGoverns[Level];
  double filledN = 0, concreteN = 0, steelN = 0;
  static const TCapacityCurve none;
  ForEachCurve([&](int32_t pile, int32_t face) {
    TCapacityCurve& curve = CapacityCurveLists[1][pile][Level][face];
    const TCapacityCurve& concrete = Concrete ? Concrete->Curves[pile][face] : none;
    const TCapacityCurve& steel = Steel ? Steel->Curves[pile][face] : none;
    if (pile == shown)
      GovernedBy(MomentAtZeroSize(curve), MomentAtZeroSize(concrete), MomentAtZeroSize(steel),
                 concreteGoverns.M[face], steelGoverns.M[face]);
    TCapacityCurve envelope =
        concrete.empty()
            ? EnvelopeCapacityCurve(curve, steel, face)
            : EnvelopeCapacityCurve(EnvelopeCapacityCurve(curve, concrete, face), steel, face);
    const bool same = envelope.size() == curve.size() &&
                      std::equal(envelope.begin(), envelope.end(), curve.begin(),
                                 [](const TCapacityCurvePoint& a, const TCapacityCurvePoint& b) {
                                   return a.N == b.N && a.Mx == b.Mx;
                                 });
    curve = std::move(envelope);
    if (pile > 3) return;
    double& N = m.CurveMaxAxialForce[1][pile][Level][face];
    const double concreteMax = Concrete ? Concrete->MaxAxialForce[pile][face] : 0.0;
    const double steelMax = Steel ? Steel->MaxAxialForce[pile][face] : 0.0;
    if (pile == shown) {
      filledN = MaxReal(filledN, N);
      concreteN = MaxReal(concreteN, concreteMax);
      steelN = MaxReal(steelN, steelMax);
    }
    N = MaxReal(MaxReal(N, concreteMax), steelMax);
    // The moments the graphs scale to: the filled tube's, and the envelope's where another
    // section gives it points of its own.
    if (same) return;
    double& top = m.CurveMaxMoment[1][pile][Level][face];
    double& bottom = m.CurveMinMoment[1][pile][Level][face];
    for (const TCapacityCurvePoint& p : curve) {
      top = MaxReal(top, p.Mx);
      bottom = MinReal(bottom, p.Mx);
    }
  });
  GovernedBy(filledN, concreteN, steelN, concreteGoverns.N, steelGoverns.N);
}

// The effective inside allowance of a level: none (0), the entered one (1), or as it is.
void SetEffectiveInsideCorrosion(int32_t Level, int32_t UseInsideCorrosion) {
  OneBased<double, 1, 2>& inside = DesignModel.CorrosionAllowances.Inside[Level];
  if (UseInsideCorrosion == 0)
    inside[1] = 0;
  else if (UseInsideCorrosion == 1)
    inside[1] = inside[2];
}

}  // namespace

double GetLockWidth(int32_t LockType) {
  switch (LockType) {
    case LockTypeE21:
      return LockWidthE21;
    case LockTypeE22:
      return LockWidthE22;
    case LockTypeRMRF:
      return LockWidthRMRF;
    default:
      return 0;
  }
}

double CalcSystemWidth(int32_t WallType, int32_t LockType, const TPileRec& Pile, double /*Angle*/,
                       const TSheetPileRec& Sheet) {
  double width = Pile.Diameter / 1000;
  if (WallType == WallTypeZavezErod || WallType == WallTypeZigZagWall) width += Sheet.SysWidth;
  return width + GetLockWidth(LockType);
}

double CalcProjectedSystemWidth(int32_t Mode, int32_t WallType, int32_t LockType, double Angle,
                                const TPileRec& Pile, const TSheetPileRec& Sheet) {
  const double width = CalcSystemWidth(WallType, LockType, Pile, Angle, Sheet);
  if (WallType != WallTypeZigZagWall) return width;
  if (Mode == 1) return width * std::sin(DegToRad(Angle));
  if (Mode == 2) return width * std::cos(DegToRad(Angle));
  return width;
}

double CalcWallDepth(int32_t WallType, int32_t LockType, const TPileRec& Pile, double Angle,
                     const TSheetPileRec& Sheet) {
  switch (WallType) {
    case WallTypeZavezErod:
    case WallTypeVYPileWall:
      return Pile.Diameter / 1000;
    case WallTypeZigZagWall:
      return Pile.Diameter / 1000 +
             CalcSystemWidth(WallType, LockType, Pile, Angle, Sheet) * std::sin(DegToRad(Angle));
    default:
      return 0;
  }
}

void SetSystemWidths(int32_t Calc, const TPileRec& Pile) {
  TDesignModel& m = DesignModel;
  const TSheetPileRec& sheet = m.SheetPileRecs[Calc];
  const double angle = m.SheetAngle[Calc];
  m.SystemWidth[Calc] = CalcSystemWidth(m.WallType, m.LockType, Pile, angle, sheet);
  m.SystemWidthAlongWall[Calc] =
      CalcProjectedSystemWidth(2, m.WallType, m.LockType, angle, Pile, sheet);
  m.SystemWidthAcrossWall[Calc] =
      CalcProjectedSystemWidth(1, m.WallType, m.LockType, angle, Pile, sheet);
  m.WallDepth[Calc] = CalcWallDepth(m.WallType, m.LockType, Pile, angle, sheet);
  if (Calc != 1) return;
  // The two pile rows of a zig-zag wall lie apart across the wall line.
  const double diameter = MaxReal(m.PileRecs[1].Diameter, m.PileRecs[2].Diameter) / 1000;
  m.WallWidth = diameter + (m.WallType == WallTypeZigZagWall ? m.SystemWidthAcrossWall[1] : 0.0);
}

void ReducePileForInsideCorrosion(const TPileRec& Src, TPileRec& Dst, double InsideCorrosion) {
  Dst = Src;
  Dst.Wall = Src.Wall - InsideCorrosion;
  const double R = Dst.Diameter / 2;
  Dst.Area = AnnulusArea(R, R - Dst.Wall);
}

bool CurveMomentAtZeroAxialForce(const TCapacityCurve& Curve, double Width, double& M) {
  double My = 0;
  if (InterpolateCurve(Curve, 0.0, M, My) >= 0) return true;
  // A curve traced to the searched point of zero axial force ends there: that point meets zero
  // to the search's tolerance of 0.5 kN per pile, on either side.
  if (!Curve.empty() && std::fabs(Curve.back().N * Width) <= ZeroAxialForceTolerance) {
    M = Curve.back().Mx;
    return true;
  }
  return false;
}

bool CalcMomentAtZeroAxial(int32_t Calc, int32_t PileId, int32_t Level, int32_t Face) {
  double& result = DesignModel.MomentAtZeroAxial[Calc][PileId][Level][Face];
  const TCapacityCurve& curve = CapacityCurveLists[Calc][PileId][Level][Face];
  double Mx = 0;
  const bool found =
      CurveMomentAtZeroAxialForce(curve, DesignModel.SystemWidthAlongWall[Calc], Mx);
  result = 0;
  if (!found) {
    KapJaykInstance.Notice("The capacity curve of calculation " + std::to_string(Calc) + ", pile " +
                           std::to_string(PileId) + ", level " + std::to_string(Level) + ", face " +
                           std::to_string(Face) +
                           " does not reach zero axial force; its moment resistance is taken "
                           "as 0.");
    return false;
  }
  // Without axial force the compressed face bends the section towards itself: face 1 gives a
  // moment of at least 0, face 2 one of at most 0. A moment the other way comes from a plane
  // whose compressed face is in tension, which is no resistance of that face.
  if (Face == 1 ? Mx < 0 : Mx > 0) {
    KapJaykInstance.Notice("The wall left at level " + std::to_string(Level) + ", face " +
                           std::to_string(Face) +
                           " is too thin for a capacity curve; its moment resistance is taken "
                           "as 0.");
    return false;
  }
  result = Mx;
  return true;
}

void CalcCorrodedSteelSection(int32_t Calc, int32_t PileId, int32_t Level,
                              const TTubeClasses& Classes) {
  TDesignModel& m = DesignModel;
  // A tube worn through by its outside corrosion on both faces has no steel section: nothing of
  // an earlier calculation may stay. One face worn through leaves the other's steel, which the
  // integration takes alone.
  m.SteelArea[Calc][PileId][Level] = 0;
  m.SteelInertia[Calc][PileId][Level] = 0;
  m.SteelModulus[Calc][PileId][Level] = 0;
  m.SteelEI[Calc][PileId][Level] = 0;
  m.SteelEA[Calc][PileId][Level] = 0;
  m.SteelCentroidOffset[Calc][PileId][Level] = 0;
  const bool perMetre = Calc == 1 && PileId == 1;
  if (perMetre) {
    m.SteelInertiaPerMetre[Level] = 0;
    m.SteelModulusPerMetre[Level] = 0;
  }
  const double outside =
      MinReal(m.CorrosionAllowances.Air[Level], m.CorrosionAllowances.Soil[Level]);
  if (!(m.WorkPileRecs[Calc][Level].Wall - outside > 0)) return;

  double offset = 0, area = 0, inertia = 0, modulus = 0;
  CalcSteelSectionValues(Calc, PileId, Level, Classes, offset, area, inertia, modulus);
  m.SteelInertia[Calc][PileId][Level] = inertia;
  m.SteelModulus[Calc][PileId][Level] = modulus;
  if (perMetre) {
    m.SteelInertiaPerMetre[Level] = Quotient(inertia, m.SystemWidthAlongWall[1]);
    m.SteelModulusPerMetre[Level] = Quotient(modulus, m.SystemWidthAlongWall[1]);
  }
  m.SteelArea[Calc][PileId][Level] = area;
  m.SteelEI[Calc][PileId][Level] = 1e-5 * m.SteelE * inertia;
  m.SteelEA[Calc][PileId][Level] = 1e-4 * m.SteelE * area;
  m.SteelCentroidOffset[Calc][PileId][Level] = offset;
}

int32_t CalcWallCapacity(int32_t Level, int32_t UseInsideCorrosion) {
  CheckLevel(Level);
  TDesignModel& m = DesignModel;
  if (m.PileRecs[Level].FileId < 0) return -1;
  const bool zigZag = m.WallType == WallTypeZigZagWall;

  // The system widths of the wall, from the upper level's pile.
  if (Level == 1) SetSystemWidths(1, m.PileRecs[1]);

  // The working pile and what is left of its wall on each face.
  SetEffectiveInsideCorrosion(Level, UseInsideCorrosion);
  const double inside = m.CorrosionAllowances.Inside[Level][1];
  const double air = m.CorrosionAllowances.Air[Level];
  const double soil = m.CorrosionAllowances.Soil[Level];
  ReducePileForInsideCorrosion(m.PileRecs[Level], m.WorkPileRecs[1][Level], inside);
  const TPileRec& work = m.WorkPileRecs[1][Level];
  const TTerasRec& steel = m.SteelRecs[Level];
  // A face worn through has nothing left, never less.
  m.ResidualWallThickness[Level][1] = MaxReal(work.Wall - air, 0);
  m.ResidualWallThickness[Level][2] = MaxReal(work.Wall - soil, 0);

  // Section classes of the uncorroded and of the corroded tube, on the yield of the pile as
  // delivered.
  const double fy = PileYieldStrength(1, Level);
  m.NominalTubeClass[Level] = TubeSectionClass(m.PileRecs[Level], fy, 0);
  m.TubeClass[Level][1] = TubeSectionClass(work, fy, air);
  m.TubeClass[Level][2] = TubeSectionClass(work, fy, soil);

  // The uncorroded tube: cm², cm⁴, cm³.
  const double D = m.PileRecs[Level].Diameter;
  const double t = m.PileRecs[Level].Wall;
  const double d = D - 2 * t;
  m.NominalArea[Level] = 0.01 * AnnulusArea(D / 2, D / 2 - t);
  m.NominalInertia[Level] = 1e-4 * TubeSecondMoment(D, d);
  m.NominalModulus[Level] = D != 0 ? 0.001 * TubeSectionModulus(D, d) : 0.0;

  // Local buckling of the corroded tube wall of each face.
  m.LocalBucklingStrength[1][Level][1] = TubeLocalBucklingStrength(work, steel, fy, air);
  m.LocalBucklingStrength[1][Level][2] = TubeLocalBucklingStrength(work, steel, fy, soil);

  // A concrete fill carries by its filled tube, by its steel alone and, with bars, by its
  // reinforced concrete alone, whichever carries more: its curves are the outer envelope of
  // them. The reinforced concrete does not change with the tube, nor the steel with the
  // concrete; their curves are computed once for their inputs and kept.
  const TTubeClasses classes = SectionClasses(Level);
  m.ReinforcedConcreteGoverns[Level] = TGovernedValues{};
  m.SteelAloneGoverns[Level] = TGovernedValues{};
  for (auto& section : CarryingSectionCurves)
    for (int32_t face = 1; face <= 2; ++face)
      section[Level][face].clear();
  const TKeptSectionCurves* concrete =
      CarriesByReinforcedConcrete() ? &ReinforcedConcreteCurves(Level, classes) : nullptr;
  const TKeptSectionCurves* steelAlone = CarriesBySteelAlone() ? &SteelAloneCurves(Level) : nullptr;
  // Its inner tube alone, which the load check reduces for shear by the inner tube's own rule.
  if (steelAlone != nullptr)
    if (const int32_t all = InnerTubeAloneMask(Level)) {
      const TKeptSectionCurves& inner = SteelAloneCurves(Level, all);
      for (int32_t face = 1; face <= 2; ++face)
        CarryingSectionCurves[InnerTubeAloneSection][Level][face] = inner.Curves[1][face];
    }

  // The section object for this level: the filled tube as it stands, the tube counting as long
  // as any of it is left.
  LoadKapJaykFromModel(1, Level, classes);

  // The steel section: the nominal one without any corrosion, else integrated.
  if (air == 0 && soil == 0 && inside == 0) {
    SetNominalSteelSection(1, Level);
    m.SteelInertiaPerMetre[Level] = Quotient(m.NominalInertia[Level], m.SystemWidthAlongWall[1]);
    m.SteelModulusPerMetre[Level] = Quotient(m.NominalModulus[Level], m.SystemWidthAlongWall[1]);
    if (zigZag) SetNominalSteelSection(2, Level);
  } else {
    CalcCorrodedSteelSection(1, 1, Level, classes);
    if (zigZag) CalcCorrodedSteelSection(1, 2, Level, classes);
  }

  // The force shares of the composite section belong to its own run below.
  m.CompositeConcreteForce[0] = 0;
  m.CompositeConcreteForce[1] = 0;
  m.CompositeBarForce = 0;

  // The filled section: its stiffness and the share of the steel in its axial resistance.
  m.SteelContributionRatio[Level] = 0;
  if (m.FillType == FillNone) {
    // Without a fill there is no filled section: nothing of an earlier filled design stays.
    for (int32_t pile = 1; pile <= 2; ++pile) {
      m.CompositeEccentricity[pile][Level] = 0;
      m.CompositeEI[pile][Level] = 0;
      m.CompositeEA[pile][Level] = 0;
    }
  } else if (m.FillType >= FillFilled && m.FillType <= FillConcreteBarsTube) {
    SetFilledStiffness(1, Level, classes);
    if (zigZag) SetFilledStiffness(2, Level, classes);
    if (m.FillType != FillFilled) {
      CalcCompositeResistance(0, Level, classes);
      CalcCompositeResistance(1, Level, classes);
      // A section that carries no axial force has no share to give.
      m.SteelContributionRatio[Level] =
          m.CompositeAxialForce != 0 ? CompositeRatio(m.CompositeTubeForce, m.CompositeAxialForce)
                                     : 0.0;
    }
  }

  // The capacity curves (design values), and the envelope with the reinforced concrete's.
  // A tube worn through on a face no longer holds its fill: the filled section carries nothing,
  // and what the level carries its steel alone and, with bars, its reinforced concrete give.
  CalcLevelCurves(Level, classes, true);
  if (HasConcreteFill() && !(FaceHasSteel(Level, 1) && FaceHasSteel(Level, 2)))
    ForEachCurve([&](int32_t pile, int32_t face) {
      ClearCapacityCurve(1, pile, Level, face);
      if (pile > 3) return;
      m.CurveMaxAxialForce[1][pile][Level][face] = 0;
      m.CurveMaxMoment[1][pile][Level][face] = 0;
      m.CurveMinMoment[1][pile][Level][face] = 0;
    });
  if (concrete || steelAlone) EnvelopeLevelCurves(Level, concrete, steelAlone);

  // The moment resistance of the level.
  CalcMomentAtZeroAxial(1, 1, Level, 1);
  if (m.WallType == WallTypeZavezErod || m.WallType == WallTypeVYPileWall) {
    CalcMomentAtZeroAxial(1, 1, Level, 2);
    m.MomentCapacity[Level] = 0.001 * m.MomentAtZeroAxial[1][1][Level][1];
    ClearSecondPile(Level);
  } else if (zigZag) {
    CalcMomentAtZeroAxial(1, 2, Level, 1);
    CalcMomentAtZeroAxial(1, 3, Level, 1);
    CalcMomentAtZeroAxial(1, 3, Level, 2);
    m.MomentCapacity[Level] = 0.001 * m.MomentAtZeroAxial[1][3][Level][1];
  }

  // The element resistances of both levels, and the axial resistance of the level as its check
  // carries it (which reads the level's shear resistances).
  CalcElementResistances();
  CalcLevelAxialResistance(Level);
  return 0;
}

int32_t CalcWholeWallCapacity(int32_t UseInsideCorrosion) {
  TDesignModel& m = DesignModel;
  if (m.PileRecs[1].FileId < 0) return -1;
  // Whatever this run computes replaces the results of the last accurate run; they are current
  // again only when an accurate run has computed both levels.
  m.ResultsCurrent = false;
  const bool accurate = m.AccurateRun;
  SetSystemWidths(1, m.PileRecs[1]);
  BuildSheetPileOutlines();
  for (int32_t level = 1; level <= 2; ++level) {
    const int32_t result = CalcWallCapacity(level, UseInsideCorrosion);
    if (result != 0) return result;
  }
  m.CompositeConcreteForce[0] = 0;
  m.CompositeConcreteForce[1] = 0;
  m.CompositeBarForce = 0;
  m.ResultsCurrent = accurate;
  return 0;
}

void CalcZigZagSection(int32_t Level) {
  TDesignModel& m = DesignModel;
  const double h = 1000 * m.SystemWidthAcrossWall[1] / 2;
  const double A1 = m.SteelArea[1][1][Level];
  const double A2 = m.SteelArea[1][2][Level];
  const double I1 = m.SteelInertia[1][1][Level];
  const double I2 = m.SteelInertia[1][2][Level];
  const double e1 = m.SteelCentroidOffset[1][1][Level];
  const double e2 = m.SteelCentroidOffset[1][2][Level];
  const double D = m.PileRecs[Level].Diameter;

  // The two piles lie h either side of the wall line, each with its centroid shifted by its
  // corrosion; areas from cm² and second moments from cm⁴ to mm.
  const double a2 = e2 - h;
  const double a1 = h + e1;
  const double A = 100 * (A1 + A2);
  const double S = 100 * A2 * a2 + 100 * A1 * a1;
  const double I0 = 100 * A2 * a2 * a2 + 10000 * I2 + 10000 * I1 + 100 * A1 * a1 * a1;
  const double centroid = Quotient(S, A);
  const double I = I0 - centroid * S;
  const double W = Quotient(I, h + std::fabs(centroid) + D / 2);
  const double units = 2 * m.SystemWidthAlongWall[1];
  m.ZigZagCentroidOffset[Level] = centroid;
  m.ZigZagAreaPerMetre[Level] = Quotient(A, units);
  m.ZigZagInertiaPerMetre[Level] = Quotient(1e-4 * I, units);
  m.ZigZagModulusPerMetre[Level] = Quotient(0.001 * W, units);
}

void BuildMeanCapacityCurve(int32_t Calc, int32_t Level) {
  for (int32_t face = 1; face <= 2; ++face) {
    ClearCapacityCurve(Calc, 4, Level, face);
    const TCapacityCurve& first = CapacityCurveLists[Calc][1][Level][face];
    const TCapacityCurve& second = CapacityCurveLists[Calc][2][Level][face];
    const std::size_t n = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < n; ++i) {
      const TCapacityCurvePoint& p = second[i];
      const TCapacityCurvePoint& q = first[i];
      AddCapacityCurvePoint(Calc, 4, Level, face, p.PointMode, (p.N + q.N) / 2, (p.Mx + q.Mx) / 2,
                            0, p.EpsLefX, p.EpsRigX, p.EpsTopY, p.EpsBotY, p.Angle);
    }
  }
}

}  // namespace korvalinjari
