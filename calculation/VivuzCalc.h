// The calculation drivers over the design model: what the input frame, the result pages, the
// load check and the report call to turn the inputs of the design model into results. Every
// routine here is a plain routine over the global DesignModel and the result lists; none keeps
// state of its own.
//
// Index conventions as in the design model: level 1 the upper and 2 the lower part of the wall;
// face 1 the outside against air and 2 the outside against soil. A level or face outside 1..2
// raises ERangeError before anything is written.
//
// Units: pile, bar, corrosion and outline lengths in mm; strengths and moduli in MPa; system
// widths in m; forces per metre of wall in kN/m, moments in kNm/m.
#pragma once

#include <cstdint>

#include "Checked.h"
#include "FrHarTer.h"
#include "PileDat.h"
#include "Teras.h"

namespace korvalinjari {

// ---------------------------------------------------------------------------------------------
// Reinforcing bars of the filled pile and the input checks of the bars and of the tube wall.
// The bars always sit in the tube of level 1 (PileRecs[1]).

// The smallest clear gap between bars (mm) below which CheckBarSpacing answers 1.
inline constexpr double PlainBarGap = 100.0;
// The thinnest wall (mm, to 0.1 mm) that may be left of an empty or plainly filled tube after
// corrosion.
inline constexpr double MinResidualWallThickness = 1.5;

// Lays the bars out anew in BarList[1]: Count bundles of Bundle bars of the bar size Size on a
// ring at Cover from the inside face of the tube, the first bundle at the angle
// pi/2 - pi/Count and the rest at equal steps counter-clockwise. A pair of bars sits side by
// side across the radius, a third bar of a bundle inward of the pair. Every bar gets the
// model's BarSteelObj, and TotalBarArea becomes the sum of the bar areas. A Count of 0 (or
// less) empties the list. Afterwards BarCount, ConcreteCover and BarSizeRec hold the values
// laid out; LastBarBundle is the caller's to keep.
// Returns 1 when the bars were laid out, 0 when Force is false and the count, cover, bar size
// (by file id) and bundle (against LastBarBundle) are those of the last layout.
int32_t LayoutBars(bool Force, int32_t Count, const THarTerRec& Size, double Cover, int32_t Bundle);

// Whether Count bundles of Bundle bars of Size fit on their ring in the tube of level 1 at
// Cover: -1 when the ring is shorter than Count times the code's minimum centre distance,
// 1 when they fit but the clear gap between bundles is below PlainBarGap, 0 otherwise and for
// no bars.
int32_t CheckBarSpacing(int32_t Count, const THarTerRec& Size, int32_t Bundle, double Cover);

// Gives every bar of BarList[1] the steel and keeps the steel's values in BarSteelRec (a
// missing steel leaves BarSteelRec as it is). True when the list held bars.
bool SetBarSteel(TTerasMaterClass* Steel);

// -1 when the wall of the pile less both corrosion allowances, rounded to 0.1 mm, is below
// MinResidualWallThickness for an empty tube, a filled tube, a concrete fill or a concrete fill
// with bars but no bars; 0 otherwise.
int32_t CheckResidualWallThickness(int32_t FillType, int32_t BarCount, const TPileRec& Pile,
                                   double OutsideCorrosion, double InsideCorrosion);

}  // namespace korvalinjari
