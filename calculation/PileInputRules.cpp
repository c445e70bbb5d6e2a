/*
 * Holds the limits and derived values behind the pile inputs and the first result page. The checks
 * on sizes, allowances, gaps and cover work on their arguments alone. The level functions instead
 * read the global DesignModel, so they are meaningful only after a calculation has filled its
 * widths, stiffnesses and curves. The text functions turn the notes gathered by LevelSectionNotes
 * into words, with the face words and the message pattern supplied by the caller.
 */
#include "PileInputRules.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "Checked.h"
#include "Cp1252.h"
#include "ErrorUni.h"
#include "MathPack.h"
#include "NumberText.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

// The shortest decimal text of a number ("711", "17.5").
std::string ShortestText(double value) {
  // The shortest form of a double needs at most 24 characters, so the buffer cannot overflow.
  // to_chars writes no terminating zero, hence the end comes from result.ptr.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void CheckLevel(int32_t Level) {
  // Must run before a level is used as an index into the design model.
  if (Level < 1 || Level > 2) RaiseRangeError();
}

}  // namespace

bool S550J2HAllowed(double D, double t) {
  // A 17 mm wall passes at a diameter of 711 but not at 610; 16 mm passes at any diameter.
  return t <= S550J2HWall || (t <= S550J2HThickWall && D >= S550J2HThickWallDiameter);
}

bool IsCriticalDiameterToWall(double D, double t) {
  // The limit itself counts as critical. 355.6 / 12.5 = 28.4 is critical, 355.6 / 10 = 35.56 is
  // not.
  return D / t <= CriticalDiameterToWall;
}

std::optional<double> CorrosionReplacement(int32_t FillType, int32_t BarCount, const TPileRec& Pile,
                                           double Outside, double Inside) {
  if (CheckResidualWallThickness(FillType, BarCount, Pile, Outside, Inside) == 0)
    return std::nullopt;
  return RefusedCorrosionReplacement(Pile.Wall);
}

double RefusedCorrosionReplacement(double Wall) {
  // A 12.5 mm wall gets an allowance of 9.5, which leaves 3 mm and so clears
  // MinResidualWallThickness once the inside allowance is 0. A wall thinner than the margin would
  // give a negative allowance, hence the floor.
  return std::max(0.0, Wall - CorrosionReplacementMargin);
}

bool InnerTubeFits(double PileDiameter, double TubeDiameter) {
  // Rounding keeps binary noise in decimal diameters from refusing an exact fit. A 355.6 tube
  // needs 405.6, so it fits a 406.4 pile.
  return RoundToDecimals(1, PileDiameter - (2 * InnerTubeGap + TubeDiameter)) >= 0;
}

bool IsConcreteCoverBelowMinimum(double Cover) {
  return Cover < ConcreteCoverMinimum;
}

TPileRec CustomPileRec(const TPileRec& Pile, double D, double t) {
  TPileRec pile = Pile;
  pile.PileName = Utf8Left(ShortestText(D) + "/" + ShortestText(t), PileNameLength);
  pile.Diameter = D;
  pile.Wall = t;
  // The section values are those of the nominal size without corrosion, and must be renewed
  // together with the diameter and wall, or the copied record would keep those of the old size.
  const TTubeSectionValues values = CalcTubeSectionValues(D, t);
  pile.Area = values.Area;
  pile.Weight = values.Weight;
  pile.Wel = values.Wel;
  pile.EI = values.EI;
  return pile;
}

std::optional<double> LevelWallMassPerMetre(int32_t Level) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  const double projected = m.SystemWidthAlongWall[1];
  // Refuses zero, negative and NaN widths, as left by a design not yet computed.
  if (!(projected > 0)) return std::nullopt;
  const double locks = 2 * GetLockMassPerMetre(m.LockType);
  const double tube = HasInnerTube() ? m.TubeRec.Weight : 0;
  const double sheet = m.WallType == WallTypeVYPileWall ? 0 : m.SheetPileRecs[1].Weight;
  // A wall of tubes with a 215 kg/m pile, two RM/RF locks (2 x 7.025) and a width of 0.775 m gives
  // 229.05 / 0.775, about 296 kg/m².
  return (m.PileRecs[Level].Weight + tube + locks + sheet) / projected;
}

double CorrodedDiameter(double D, double c) {
  return D - 2 * c;
}

double PerMetreOfWall(double Value, double Width) {
  return Width != 0 ? Value / Width : std::numeric_limits<double>::quiet_NaN();
}

TWallStiffness LevelWallStiffnessPerMetre(int32_t Level) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  const double width = m.SystemWidthAlongWall[1];
  const bool steelOnly = m.FillType == FillNone;
  const auto EI = [&](int32_t pile) {
    return steelOnly ? m.SteelEI[1][pile][Level] : m.CompositeEI[pile][Level];
  };
  const auto EA = [&](int32_t pile) {
    return steelOnly ? m.SteelEA[1][pile][Level] : m.CompositeEA[pile][Level];
  };
  if (m.WallType != WallTypeZigZagWall)
    return {PerMetreOfWall(EI(1), width), PerMetreOfWall(EA(1), width)};
  // A zig-zag unit of two piles, h either side of the wall line (each with its centroid shifted
  // by its corrosion or its fill), bends as one section about the unit's centroid and spans two
  // system widths. EA in MN and the lever arms in mm: EA a² / 1000 in kNm².
  const double h = 1000 * m.SystemWidthAcrossWall[1] / 2;
  const double e1 =
      steelOnly ? m.SteelCentroidOffset[1][1][Level] : m.CompositeEccentricity[1][Level];
  const double e2 =
      steelOnly ? m.SteelCentroidOffset[1][2][Level] : m.CompositeEccentricity[2][Level];
  // Lever arms from the wall line: pile 1 stands at +h and pile 2 at -h, and each offset is added
  // with its own sign.
  const double a1 = h + e1, a2 = e2 - h;
  const double area = EA(1) + EA(2);
  const double first = EA(1) * a1 + EA(2) * a2;
  // Moves the stiffness from the wall line to the unit's centroid. Two equal piles of EA 4000 MN
  // at h = 300 without offsets have first = 0, so nothing is taken off and the arms add 2 x 4000 x
  // 300² / 1000 = 720000 kNm². The guard avoids 0 / 0 for a unit without axial stiffness.
  const double shift = area != 0 ? first * first / area : 0.0;
  const double unitEI = EI(1) + EI(2) + (EA(1) * a1 * a1 + EA(2) * a2 * a2 - shift) / 1000;
  return {PerMetreOfWall(unitEI, 2 * width), PerMetreOfWall(area, 2 * width)};
}

// Only reads results the calculation has stored, apart from the flags it derives from them, so a
// call after an input change but before a new calculation describes the old section.
TLevelSectionNotes LevelSectionNotes(int32_t Level) {
  CheckLevel(Level);
  const TDesignModel& m = DesignModel;
  TLevelSectionNotes notes;
  // The working wall is already thinned by the inside corrosion, so only the outside allowances
  // are taken off below. A remainder of exactly 0 counts as worn through.
  const double wall = m.WorkPileRecs[1][Level].Wall;
  notes.WornThrough[1] = !(wall - m.CorrosionAllowances.Air[Level] > 0);
  notes.WornThrough[2] = !(wall - m.CorrosionAllowances.Soil[Level] > 0);
  const int32_t pile = PileIdForWallType(m.WallType, 1);
  const auto& N = m.CurveMaxAxialForce[1][pile][Level];
  const auto& M = m.MomentAtZeroAxial[1][pile][Level];
  // Moments are tested against 0 and not for being positive, because those of face 2 are negative.
  notes.CarriesNothing = !(N[1] > 0 || N[2] > 0 || M[1] != 0 || M[2] != 0);
  notes.Governs = m.ReinforcedConcreteGoverns[Level];
  notes.SteelGoverns = m.SteelAloneGoverns[Level];
  notes.AxialResistance = m.LevelAxialResistance[Level];
  notes.MinMoment = m.LevelAxialResistanceMinMoment[Level];
  notes.MaxMoment = m.LevelAxialResistanceMaxMoment[Level];
  notes.AxialWithoutMoment = m.LevelAxialResistanceWithoutMoment[Level];
  // A section equal on both faces carries its NRd at the point where its faces' curves meet,
  // which the integration's rounding puts a few units in the last place off zero: the axial
  // force without a moment is then NRd as the pages show it, and there is nothing to say.
  notes.AxialNeedsMoment =
      notes.AxialResistance > 0 && (notes.MinMoment > 0 || notes.MaxMoment < 0) &&
      RoundToDecimals(1, notes.AxialWithoutMoment) < RoundToDecimals(1, notes.AxialResistance);
  return notes;
}

std::string AxialMomentNoteText(const TLevelSectionNotes& Notes, const std::string& Text) {
  if (!Notes.AxialNeedsMoment) return std::string();
  // The order of the values must match the order of the placeholders in Text.
  return FormatMessageText(Text, {FloatToFixedText(1, Notes.AxialResistance),
                                  FloatToFixedText(1, Notes.MinMoment),
                                  FloatToFixedText(1, Notes.MaxMoment),
                                  FloatToFixedText(1, Notes.AxialWithoutMoment)});
}

std::string GovernedValuesText(const TGovernedValues& Governs,
                               const std::string& AirWord, const std::string& SoilWord) {
  std::string text;
  const auto add = [&text](const std::string& value) {
    text += (text.empty() ? "" : ", ") + value;
  };
  if (Governs.N) add("NRd");
  // When both faces are governed, one plain MRd replaces the two face entries. With N and only
  // M[2] set and the soil word "soil", the text is "NRd, MRd soil".
  if (Governs.M[1] && Governs.M[2])
    add("MRd");
  else if (Governs.M[1])
    add("MRd " + AirWord);
  else if (Governs.M[2])
    add("MRd " + SoilWord);
  if (Governs.V) add("VRd");
  return text;
}

std::string WornFacesText(const TLevelSectionNotes& Notes, const std::string& AirWord,
                          const std::string& SoilWord) {
  std::string text;
  if (Notes.WornThrough[1]) text = AirWord;
  if (Notes.WornThrough[2]) text += (text.empty() ? "" : ", ") + SoilWord;
  return text;
}

double DesignStrength(double fyk, double gamma) {
  return gamma != 0 ? fyk / gamma : std::numeric_limits<double>::quiet_NaN();
}

double BarDesignYieldStrength() {
  // A yield strength of 500 MPa with a GammaS of 1.15 gives 434.8 MPa.
  return DesignStrength(DesignModel.BarSteelRec.AMRaja, DesignModel.PartialFactorSet.GammaS);
}

}  // namespace korvalinjari
