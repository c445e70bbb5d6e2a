// The variable-length results of the calculation, kept for the whole run: the bars placed in
// the filled pile section, the N-M capacity curves of the section (one per calculation, pile
// id, level and face) and the interaction curves of the N-M-V check. The calculation fills
// them; the result pages, the drawings, the report and the load check read them back.
//
// Every list keeps its records in the order they were appended and owns them. Every index is
// checked: a value outside its bounds raises ERangeError before anything changes.
//
// Index conventions: calculation 1 the designed wall, 2 the comparison structure; pile id 1
// the pile, 2 the second pile of a zig-zag unit, 3 the combined zig-zag curve, 4 the mean of
// 1 and 2; level 1 upper, 2 lower; face 1 the outside against air, 2 against soil.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Checked.h"
#include "MathPack.h"

namespace korvalinjari {

class TTerasMaterClass;

// One reinforcing bar of the section (mm, mm²). The steel belongs to the bar-steel list.
struct TBarRec {
  double X = 0;
  double Y = 0;
  double Diameter = 0;
  double Area = 0;
  TTerasMaterClass* Steel = nullptr;  // not owned
};
using TBarRecList = std::vector<TBarRec>;

// One point of a capacity curve: forces per metre of wall (kN/m, kNm/m), edge strains in per
// mille, the neutral-axis angle in degrees.
struct TCapacityCurvePoint {
  int32_t PointMode = 0;
  double N = 0;  // the key along which the curve is searched
  double Mx = 0;
  double My = 0;
  double EpsRigX = 0;
  double EpsLefX = 0;
  double EpsTopY = 0;
  double EpsBotY = 0;
  double Angle = 0;
};
using TCapacityCurve = std::vector<TCapacityCurvePoint>;
using TInteractionCurve = std::vector<Double2Point>;

// [calculation 1..2][pile id 1..4][level 1..2][face 1..2]
using TCapacityCurveLists =
    OneBased<OneBased<OneBased<OneBased<TCapacityCurve, 1, 2>, 1, 2>, 1, 4>, 1, 2>;
// [family 1..3][level 1..2][face 1..2]; family 1 the wall's M-V curve, 2 the section's N-V
// curve, 3 the N-M curve reduced for shear.
using TInteractionCurveLists = OneBased<OneBased<OneBased<TInteractionCurve, 1, 2>, 1, 2>, 1, 3>;

// [section 1..3][level 1..2][face 1..2]: the capacity curves of the first pile of each level of
// a concrete fill by the sections it carries by: [1] the filled tube as it stands, [2] its
// reinforced concrete alone (a concrete fill with bars) and [3] its steel alone (the tube as it
// stands, with the inner tube where there is one). The level's curves in CapacityCurveLists are
// their outer envelope; the load check reduces each for the shear force by its own rule. A
// section the fill does not have, and every section of an empty or a plainly filled tube, is
// empty.
inline constexpr int32_t FilledSection = 1;
inline constexpr int32_t ReinforcedConcreteSection = 2;
inline constexpr int32_t SteelAloneSection = 3;
// [4]: of the steel alone, the inner tube alone where the tube's faces are left out; its shear
// rule is the inner tube's own.
inline constexpr int32_t InnerTubeAloneSection = 4;
using TSectionCurveLists = OneBased<OneBased<OneBased<TCapacityCurve, 1, 2>, 1, 2>, 1, 4>;

// The curves of every pile id of a section computed for one set of inputs (its key), kept so
// that the next calculation with the same inputs takes them again: the reinforced concrete
// alone of a concrete fill with bars does not change with its tube or the tube's corrosion, nor
// the steel alone of a concrete fill with its concrete, bars or loads.
struct TKeptSectionCurves {
  std::vector<uint64_t> Key;  // empty: nothing kept
  long Used = 0;
  OneBased<OneBased<TCapacityCurve, 1, 2>, 1, 4> Curves;  // [pile id 1..4][face]
  // The axial resistances the runs wrote into the design model with them, [pile id 1..3][face].
  OneBased<OneBased<double, 1, 2>, 1, 3> MaxAxialForce{};
};
// Both levels, and of the steel alone the tube as it stands and with its faces left out.
inline constexpr std::size_t KeptSectionCurveSlots = 6;
using TKeptSectionCurveSlots = std::array<TKeptSectionCurves, KeptSectionCurveSlots>;

extern OneBased<TBarRecList, 1, 1> BarList;
extern TCapacityCurveLists CapacityCurveLists;
extern TInteractionCurveLists InteractionCurveLists;
extern TSectionCurveLists CarryingSectionCurves;
extern TKeptSectionCurveSlots KeptReinforcedConcreteCurves;
extern TKeptSectionCurveSlots KeptSteelAloneCurves;
// The steel alone's curves where a face is left out: the envelope of the tube as it stands and
// its faces left out, kept for the keys of all of them.
extern TKeptSectionCurveSlots KeptSteelAloneEnvelopes;

// Creating gives empty lists (and forgets every kept curve), freeing releases every record.
void CreateBarList();
void FreeBarList();
void CreateCurveLists();
void FreeCurveLists();

// Appends a bar to BarList[ListIndex] (only 1 exists). Returns 0.
int32_t AddBar(int32_t ListIndex, const Double2Point& Pos, TTerasMaterClass* Steel, double Diameter,
               double Area);
void ClearBarList(int32_t ListIndex);

// Note the order of the horizontal strains: left before right here, right before left in the
// record.
void AddCapacityCurvePoint(int32_t CalcId, int32_t PileId, int32_t Level, int32_t GraphId,
                           int32_t PointMode, double N, double Mx, double My, double EpsLefX,
                           double EpsRigX, double EpsTopY, double EpsBotY, double Angle);
void ClearCapacityCurve(int32_t CalcId, int32_t PileId, int32_t Level, int32_t GraphId);

void AddInteractionCurvePoint(int32_t Family, int32_t Level, int32_t Face,
                              const Double2Point& Point);
void ClearInteractionCurve(int32_t Family, int32_t Level, int32_t Face);

// The curve's points are expected in descending N. Returns the 0-based index of the first
// point of the first segment whose ends bracket Value (Value ≤ N before, Value ≥ N after; a
// Value unordered against the later N counts as ≥), or -1 for an empty list, a single point
// or a Value no segment brackets.
int32_t FindCapacityCurveSegment(int32_t CalcId, int32_t PileId, int32_t Level, int32_t GraphId,
                                 double Value);
// Mx and My linearly interpolated at Value along N on the segment found above; returns its
// index, or a negative value with Mx and My left as they were.
int32_t InterpolateCapacityCurve(int32_t CalcId, int32_t PileId, int32_t Level, int32_t GraphId,
                                 double Value, double& Mx, double& My);
// The same on a curve given.
int32_t FindCurveSegment(const TCapacityCurve& Curve, double Value);
int32_t InterpolateCurve(const TCapacityCurve& Curve, double Value, double& Mx, double& My);

}  // namespace korvalinjari
