/*
 * Holds the global result lists and the routines that empty, fill and search them. Points are
 * appended one at a time, and the search walks them in that same order, so whoever fills a curve
 * decides whether it can be searched. The routines taking four indices only pick the curve and
 * hand it to the versions that work on a given curve.
 */
#include "ResultLists.h"

namespace korvalinjari {

OneBased<TBarRecList, 1, 1> BarList;
TCapacityCurveLists CapacityCurveLists;
TInteractionCurveLists InteractionCurveLists;
TSectionCurveLists CarryingSectionCurves;
TKeptSectionCurveSlots KeptReinforcedConcreteCurves;
TKeptSectionCurveSlots KeptSteelAloneCurves;
TKeptSectionCurveSlots KeptSteelAloneEnvelopes;

namespace {

// Empties a list and gives its memory back.
template <typename T>
void Release(std::vector<T>& list) {
  // Clearing alone would keep the capacity; the swap hands the old buffer to a temporary that
  // frees it at the end of the statement.
  std::vector<T>().swap(list);
}

TCapacityCurve& Curve(int32_t CalcId, int32_t PileId, int32_t Level, int32_t GraphId) {
  return CapacityCurveLists[CalcId][PileId][Level][GraphId];
}

}  // namespace

// Clearing keeps the allocated memory for the next calculation, unlike FreeBarList.
void CreateBarList() {
  for (auto& list : BarList)
    list.clear();
}

void FreeBarList() {
  for (auto& list : BarList)
    Release(list);
}

void CreateCurveLists() {
  for (auto& calc : CapacityCurveLists)
    for (auto& pile : calc)
      for (auto& level : pile)
        for (auto& curve : level)
          curve.clear();
  for (auto& family : InteractionCurveLists)
    for (auto& level : family)
      for (auto& curve : level)
        curve.clear();
  for (auto& section : CarryingSectionCurves)
    for (auto& level : section)
      for (auto& curve : level)
        curve.clear();
  // Assigning a fresh record empties the key, which marks the slot as holding nothing, and resets
  // its use value, curves and axial resistances together.
  for (TKeptSectionCurveSlots* slots : {&KeptReinforcedConcreteCurves, &KeptSteelAloneCurves,
                                         &KeptSteelAloneEnvelopes})
    for (TKeptSectionCurves& kept : *slots)
      kept = TKeptSectionCurves{};
}

void FreeCurveLists() {
  for (auto& calc : CapacityCurveLists)
    for (auto& pile : calc)
      for (auto& level : pile)
        for (auto& curve : level)
          Release(curve);
  for (auto& family : InteractionCurveLists)
    for (auto& level : family)
      for (auto& curve : level)
        Release(curve);
  for (auto& section : CarryingSectionCurves)
    for (auto& level : section)
      for (auto& curve : level)
        Release(curve);
  for (TKeptSectionCurveSlots* slots : {&KeptReinforcedConcreteCurves, &KeptSteelAloneCurves,
                                         &KeptSteelAloneEnvelopes})
    for (TKeptSectionCurves& kept : *slots)
      kept = TKeptSectionCurves{};
}

int32_t AddBar(int32_t ListIndex, const Double2Point& Pos, TTerasMaterClass* Steel, double Diameter,
               double Area) {
  // The record takes the steel last although the parameter comes before the diameter. Only the
  // pointer is stored, so the steel must outlive the bar.
  BarList[ListIndex].push_back(TBarRec{Pos.Xk, Pos.Yk, Diameter, Area, Steel});
  return 0;
}

void ClearBarList(int32_t ListIndex) {
  BarList[ListIndex].clear();
}

void AddCapacityCurvePoint(int32_t CalcId, int32_t PileId, int32_t Level, int32_t GraphId,
                           int32_t PointMode, double N, double Mx, double My, double EpsLefX,
                           double EpsRigX, double EpsTopY, double EpsBotY, double Angle) {
  // Fields are set by name because the parameters and the record order the left and right strains
  // differently; a positional initialiser would swap them.
  TCapacityCurvePoint p;
  p.PointMode = PointMode;
  p.N = N;
  p.Mx = Mx;
  p.My = My;
  p.EpsRigX = EpsRigX;
  p.EpsLefX = EpsLefX;
  p.EpsTopY = EpsTopY;
  p.EpsBotY = EpsBotY;
  p.Angle = Angle;
  Curve(CalcId, PileId, Level, GraphId).push_back(p);
}

void ClearCapacityCurve(int32_t CalcId, int32_t PileId, int32_t Level, int32_t GraphId) {
  Curve(CalcId, PileId, Level, GraphId).clear();
}

void AddInteractionCurvePoint(int32_t Family, int32_t Level, int32_t Face,
                              const Double2Point& Point) {
  InteractionCurveLists[Family][Level][Face].push_back(Point);
}

void ClearInteractionCurve(int32_t Family, int32_t Level, int32_t Face) {
  InteractionCurveLists[Family][Level][Face].clear();
}

// The parameter hides the helper function Curve inside this body. With N of 100, 50 and 0, a Value
// of 50 gives segment 0, since a shared point belongs to the earlier segment, 20 gives segment 1
// and 120 gives -1.
int32_t FindCurveSegment(const TCapacityCurve& Curve, double Value) {
  for (std::size_t i = 1; i < Curve.size(); ++i) {
    const double prev = Curve[i - 1].N;
    const double cur = Curve[i].N;
    if (Value <= prev && !(Value < cur)) return CheckedCast<int32_t>(i - 1);
  }
  return -1;
}

int32_t InterpolateCurve(const TCapacityCurve& Curve, double Value, double& Mx, double& My) {
  const int32_t i = FindCurveSegment(Curve, Value);
  // Leaving here keeps Mx and My untouched and avoids indexing with -1.
  if (i < 0) return i;
  const TCapacityCurvePoint& p1 = Curve[static_cast<std::size_t>(i)];
  const TCapacityCurvePoint& p2 = Curve[static_cast<std::size_t>(i) + 1];
  bool outside = false;
  // The later point goes in first, as it has the lower N. Between N 100 with Mx 20 and N 50 with
  // Mx 40, a Value of 75 gives Mx 30. The flag is not read, because the segment found already
  // brackets Value.
  Mx = InterpolateClampedFlag(p2.N, p2.Mx, p1.N, p1.Mx, Value, outside);
  My = InterpolateClampedFlag(p2.N, p2.My, p1.N, p1.My, Value, outside);
  return i;
}

int32_t FindCapacityCurveSegment(int32_t CalcId, int32_t PileId, int32_t Level, int32_t GraphId,
                                 double Value) {
  return FindCurveSegment(Curve(CalcId, PileId, Level, GraphId), Value);
}

int32_t InterpolateCapacityCurve(int32_t CalcId, int32_t PileId, int32_t Level, int32_t GraphId,
                                 double Value, double& Mx, double& My) {
  return InterpolateCurve(Curve(CalcId, PileId, Level, GraphId), Value, Mx, My);
}

}  // namespace korvalinjari
