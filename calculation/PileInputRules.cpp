#include "PileInputRules.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "Checked.h"
#include "Cp1252.h"
#include "MathPack.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

// The shortest decimal text of a number ("711", "17.5").
std::string ShortestText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void CheckLevel(int32_t Level) {
  if (Level < 1 || Level > 2) RaiseRangeError();
}

}  // namespace

bool S550J2HAllowed(double D, double t) {
  return t <= S550J2HWall || (t <= S550J2HThickWall && D >= S550J2HThickWallDiameter);
}

bool IsCriticalDiameterToWall(double D, double t) {
  return D / t <= CriticalDiameterToWall;
}

std::optional<double> CorrosionReplacement(int32_t FillType, int32_t BarCount, const TPileRec& Pile,
                                           double Outside, double Inside) {
  if (CheckResidualWallThickness(FillType, BarCount, Pile, Outside, Inside) == 0)
    return std::nullopt;
  return RefusedCorrosionReplacement(Pile.Wall);
}

double RefusedCorrosionReplacement(double Wall) {
  return std::max(0.0, Wall - CorrosionReplacementMargin);
}

bool InnerTubeFits(double PileDiameter, double TubeDiameter) {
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
  if (!(projected > 0)) return std::nullopt;
  const double locks = 2 * GetLockMassPerMetre(m.LockType);
  const double tube = m.TubeRec.FileId > 0 ? m.TubeRec.Weight : 0;
  const double sheet = m.WallType == WallTypeVYPileWall ? 0 : m.SheetPileRecs[1].Weight;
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
  return {PerMetreOfWall(steelOnly ? m.SteelEI[1][1][Level] : m.CompositeEI[1][Level], width),
          PerMetreOfWall(steelOnly ? m.SteelEA[1][1][Level] : m.CompositeEA[1][Level], width)};
}

double DesignStrength(double fyk, double gamma) {
  return gamma != 0 ? fyk / gamma : std::numeric_limits<double>::quiet_NaN();
}

double BarDesignYieldStrength() {
  return DesignStrength(DesignModel.BarSteelRec.AMRaja, DesignModel.PartialFactorSet.GammaS);
}

}  // namespace korvalinjari
