// The drawings of the results of the current design on an axes surface: the plan section of the
// wall with its piles, fills, bars, sheet piles and dimensions; the N-M capacity curve with its
// legend; the interaction curves with the marks of the design points; a capacity point mark;
// and the axis limits of the result graphs. The same routines draw on the screen and on paper
// (the surface's Printing flag chooses pens and texts). They read the design model and the
// result lists and change nothing in them.
//
// World units of the section picture are millimetres, the wall line running along x through
// the origin with the air side up. Curves are drawn with the moment along x and the axial force
// (or the shear force) as the list gives it.
#pragma once

#include <cstdint>
#include <vector>

#include "CoordIma.h"

namespace korvalinjari {

// The lowest concrete cover (mm) the input frame accepts; the tie ring is drawn that far
// inside the bars' cover.
inline constexpr double MinConcreteCover = 10.0;

// Saves the pen width, colour and style, the brush colour and style, the font colour, the text
// alignment and the background mode of the surface's canvas into the one state record of this
// unit; RestoreCanvasState writes them back. The record is single: a routine that saves must
// restore before another one saves.
void SaveCanvasState(TRealImage& surface);
void RestoreCanvasState(TRealImage& surface);

// The plan section of the wall: mode 1 on screen, 2 on paper. With a list given, every text of
// the section is added to it with the pixels it takes on the surface's canvas.
void DrawPileWallSection(TCoordImage& surface, int32_t mode,
                         std::vector<TTextBox>* Texts = nullptr);
// The margins (mm) of the plan section on the screen: above the piles the room of the dimension
// of the system width and, over it, of the outside face's name; below them the room of the
// inside face's name; left of them the room of the zig-zag wall's dimension. A face's name takes
// one text height of the surface's font and 1 mm.
void SetPileWallSectionMargins(TCoordImage& surface);
// The dotted wall line through the two middle piles and the sheet-pile outlines repeated along
// the wall; with a list given, the outlines' lines as drawn are added to it.
void DrawWallPlan(TCoordImage& surface, double X1, double Y1, double X2, double Y2,
                  std::vector<TWorldLine>* Drawn = nullptr);
// One pile with its fill, tie ring, bars and inner tube.
void DrawPileCircles(TCoordImage& surface, double X0, double Y0);
void DrawTieRing(TCoordImage& surface, double X0, double Y0);
void DrawBars(TCoordImage& surface, double X0, double Y0);

// What a graph routine draws: all of it, its lines and marks alone, or its texts alone (the
// legends, the face texts and the values), which a graph that places its texts clear of its
// lines (TCoordImage::PlaceClear) writes after every line is drawn.
enum class TGraphPart { Whole, Lines, Texts };

// The capacity curve of the wall's pile id with its legend. Legend mode 0 the first result
// page, 1 the section capacity page, 2 the report.
void DrawSectionCapacityCurve(TCoordImage& surface, int32_t LegendMode, int32_t Level,
                              int32_t Face, TGraphPart Part = TGraphPart::Whole);
// One capacity curve of the set (always 1), cut where the axial force reaches 0.
void DrawCapacityCurve(TCoordImage& surface, int32_t Set, int32_t PileId, int32_t Level,
                       int32_t Face);
// Whether the M-N-V graph marks the design load (MEd, NEd) of a level: a load of the level is
// given and the wall's loads are checked (not a zig-zag wall).
bool IsDesignLoadMarked(int32_t Level);
// The size (mm) of the cross that marks a design load.
inline constexpr double kDesignLoadCross = 3.0;
// One interaction curve (family 1 wall M-V, 2 section N-V, 3 shear-reduced N-M) with its legend
// in the colour of DrawingColors[ColorIndex] and, for family 3, the design load of the level (a
// cross, drawn with face 1) and its design points.
void DrawInteractionCurve(TCoordImage& surface, int32_t Family, int32_t Level, int32_t Face,
                          int32_t ColorIndex, TGraphPart Part = TGraphPart::Whole);
// The design codes of the national annexes that can be chosen: 161, 162, 163, 167, 170, 171.
bool IsSelectableAnnexCode(int32_t Code);
// A circle of 1 mm on white at (X, Y), for the design codes of the annexes only.
void DrawCapacityPointMark(TCoordImage& surface, TColor Color, double Y, double X);

// The moment (kNm/m) and the axial force (kN/m) resistance of the wall of a pile id, in the
// columns 1 level 1 air side, 2 level 1 soil side, 3 level 2 air side, 4 level 2 soil side
// (column = 2 (level - 1) + face). A column outside 1..4 raises ERangeError.
double WallMRd(int32_t PileId, int32_t Column);
double WallNRd(int32_t PileId, int32_t Column);

// The raw extremes of the result graphs; callers widen them as their graphs need. The M-N-V
// graph's reach the marked design loads as well.
void GetNMCurveLimits(int32_t PileId, double& Xmin, double& Xmax, double& Ymin, double& Ymax);
void GetMVCurveLimits(double& Xmin, double& Xmax, double& Ymin, double& Ymax);
void GetNVCurveLimits(double& Xmin, double& Xmax, double& Ymin, double& Ymax);
void GetMNVCurveLimits(int32_t PileId, double& Xmin, double& Xmax, double& Ymin, double& Ymax);

}  // namespace korvalinjari
