// The engineering rules of the pile page's inputs and of the first result page's derived
// values: what a custom pile size may be and what it warns of, which custom walls may have the
// grade S550J2H, what replaces refused corrosion allowances, whether an inner tube fits its
// pile, when the concrete cover is warned of, the record of a custom pile, the wall's mass and
// stiffness per metre and the design strengths shown. The windows read their inputs, call
// these and show the answers; nothing here touches a window.
//
// Lengths in mm, masses in kg/m, strengths in MPa; a level outside 1..2 raises ERangeError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "PileDat.h"
#include "VivuzMuut.h"

namespace korvalinjari {

// The steel grade that a custom wall may have only within the limits of S550J2HAllowed.
inline constexpr const char* kS550J2H = "S550J2H";
// "S550J2H" is allowed for a custom wall up to 16 mm, or up to 18 mm from a diameter of 711 mm.
inline constexpr double S550J2HWall = 16;
inline constexpr double S550J2HThickWall = 18;
inline constexpr double S550J2HThickWallDiameter = 711;
// d/t at or below which a custom size may be hard to make.
inline constexpr double CriticalDiameterToWall = 35;
// A refused outside corrosion allowance becomes the wall less this (mm).
inline constexpr double CorrosionReplacementMargin = 3.0;
// The least free gap (mm) of the inner tube to its pile on each side.
inline constexpr double InnerTubeGap = 25;
// The concrete cover (mm) below which the user is warned; the field takes less.
inline constexpr double ConcreteCoverMinimum = 25;

// Whether a custom wall t of a pile of diameter D may have the grade S550J2H.
bool S550J2HAllowed(double D, double t);
// Whether D / t is at or below CriticalDiameterToWall.
bool IsCriticalDiameterToWall(double D, double t);

// The enforcing check of a level's corrosion allowances: none when the pile keeps enough wall
// with the larger outside allowance Outside and the inside allowance Inside
// (CheckResidualWallThickness of the fill type and bar count); else the allowance that replaces
// both outside allowances, the wall less CorrosionReplacementMargin but at least 0 (the inside
// allowance then becomes 0).
std::optional<double> CorrosionReplacement(int32_t FillType, int32_t BarCount, const TPileRec& Pile,
                                           double Outside, double Inside);
// The replacing outside allowance of a pile wall: max(0, Wall - CorrosionReplacementMargin).
double RefusedCorrosionReplacement(double Wall);

// Whether an inner tube of diameter TubeDiameter leaves at least InnerTubeGap free on each side
// in a pile of diameter PileDiameter (the remaining gap rounded to 0.1 mm).
bool InnerTubeFits(double PileDiameter, double TubeDiameter);

// Whether the concrete cover is below ConcreteCoverMinimum.
bool IsConcreteCoverBelowMinimum(double Cover);

// The pile record of a custom size: Pile with the name "D/t" (shortest decimals, at most
// PileNameLength characters), the diameter and wall, and the area, mass, Wel and EI of the
// tube; everything else of Pile kept.
TPileRec CustomPileRec(const TPileRec& Pile, double D, double t);

// The mass of one metre of the designed wall at a level (kg/m²): the level's pile, the inner
// tube when one is chosen, two locks and, but for a wall of tubes alone, the sheet pile, over
// the system width along the wall. None while the system width is not above 0.
std::optional<double> LevelWallMassPerMetre(int32_t Level);

// The diameter of a tube with the corrosion allowance c taken off both sides: D - 2c.
double CorrodedDiameter(double D, double c);

// A value of one pile per metre of wall: Value / Width; no number (NaN) for a width of 0.
double PerMetreOfWall(double Value, double Width);
// The bending and axial stiffness of the designed wall per metre at a level (kNm²/m, MN/m): of
// the steel tube alone for an empty pile, else of the composite section.
struct TWallStiffness {
  double EI = 0;
  double EA = 0;
};
TWallStiffness LevelWallStiffnessPerMetre(int32_t Level);

// What the pile page and the report say of a level's section after a calculation: the faces
// whose outside allowance reaches the working wall (worn through), whether the level carries
// nothing at all (no axial force and no moment of the pile the wall type works with), and the
// values its reinforced concrete alone (Governs) and its steel alone (SteelGoverns) give above
// its other sections; and whether its axial resistance NRd needs a moment beside it (the
// centroid shifted by unequal corrosion: no moment between the least and the greatest its
// check takes at NRd is 0), with NRd (kN/m), those moments (kNm/m) and the largest axial force
// carried without a moment (kN/m).
struct TLevelSectionNotes {
  OneBased<bool, 1, 2> WornThrough{};
  bool CarriesNothing = false;
  TGovernedValues Governs;
  TGovernedValues SteelGoverns;
  bool AxialNeedsMoment = false;
  double AxialResistance = 0, MinMoment = 0, MaxMoment = 0, AxialWithoutMoment = 0;
  bool Any() const {
    return WornThrough[1] || WornThrough[2] || CarriesNothing || Governs.Any() ||
           SteelGoverns.Any() || AxialNeedsMoment;
  }
};
TLevelSectionNotes LevelSectionNotes(int32_t Level);
// The values named by a TGovernedValues: "NRd", "MRd" (both faces) or "MRd " and
// the face's word (AirWord, SoilWord), "VRd", joined by ", ".
std::string GovernedValuesText(const TGovernedValues& Governs,
                               const std::string& AirWord, const std::string& SoilWord);
// The faces worn through: AirWord, SoilWord or both joined by ", ".
std::string WornFacesText(const TLevelSectionNotes& Notes, const std::string& AirWord,
                          const std::string& SoilWord);
// The note of an axial resistance that needs a moment: Text ("NRd %s kN/m ... %s to %s kNm/m
// ... %s kN/m") with NRd, the least and the greatest moment and the axial force without a
// moment, one decimal each; empty where NRd needs none.
std::string AxialMomentNoteText(const TLevelSectionNotes& Notes, const std::string& Text);

// The design strength fyk / gamma; no number (NaN) for a factor of 0.
double DesignStrength(double fyk, double gamma);
// The design yield strength of the bars: their steel's yield strength over GammaS.
double BarDesignYieldStrength();

}  // namespace korvalinjari
