// The quantities of the wall.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "VivuzCalc.h"
#include "VivuzHzAzWall.h"

namespace korvalinjari {

double GetLockMassPerMetre(int32_t LockType) {
  switch (LockType) {
    case LockTypeE21:
      return LockMassE21;
    case LockTypeE22:
      return LockMassE22;
    case LockTypeRMRF:
      return LockMassRMRF;
    default:
      return 0;
  }
}

double SnapToWhole(double x) {
  const double whole = std::nearbyint(x);
  return std::abs(x - whole) <= WholeCountTolerance * std::max(1.0, std::abs(x)) ? whole : x;
}

bool HasFractionalPart(double x) {
  const double snapped = SnapToWhole(x);
  return snapped != std::trunc(snapped);
}

int32_t TubeWallPileCount(double WallLength, double Diameter, double Width) {
  const double x = SnapToWhole((WallLength - Diameter / 1000) / Width);
  const int32_t count = CheckedAdd(TruncToInt(x), 1);
  return HasFractionalPart(x) ? CheckedAdd(count, 1) : count;
}

namespace {

// Every quantity result of a calculation back to 0.
void ClearWallQuantities(TDesignModel& m, int32_t c) {
  m.QuantitiesComputed[c] = false;
  m.PileCount[c] = 0;
  m.SheetPileCount[c] = 0;
  m.CoveredWallLength[c] = 0;
  m.PileLengthTotal[c] = {};
  m.SheetLengthTotal[c] = 0;
  m.LockLengthTotal[c] = 0;
  m.PileMass[c] = {};
  m.SheetPileMass[c] = 0;
  m.LockMass[c] = 0;
  m.TotalMass[c] = 0;
  m.PileMassPerMetre[c] = {};
  m.SheetPileMassPerMetre[c] = 0;
  m.LockMassPerMetre[c] = 0;
  m.WallMassPerMetre[c] = 0;
  m.WallMassPerSquareMetre[c] = 0;
  m.PileCoatArea[c] = {};
  m.PileCoatAreaPerMetre[c] = {};
  m.SheetCoatArea[c] = 0;
  m.SheetCoatAreaPerMetre[c] = 0;
  m.PileCost[c] = 0;
  m.SheetPileCost[c] = 0;
  m.LockCost[c] = 0;
  m.PileCoatCost[c] = 0;
  m.SheetCoatCost[c] = 0;
  m.TotalCost[c] = 0;
  if (c == 2) m.CostPerKg = 0;
}

// A / B, or 0 when B is 0.
double PerUnit(double a, double b) {
  return b > 0 ? a / b : 0;
}

// A count of HZ-M/AZ systems: x rounded, halves to the even neighbour, after x is taken to
// the whole or half number it lies within WholeCountTolerance of.
int32_t RoundCount(double x) {
  return RoundToInt(SnapToWhole(2 * x) / 2);
}

// The designed wall, or a comparison structure of tubes: calculation 1 on the piles of both
// levels, calculation 2 on its one tube over both pile lengths.
void CalcTubeWallQuantities(TDesignModel& m, int32_t c) {
  const TWallMassInputs& in = m.WallMassInputs;
  const double width = m.SystemWidthAlongWall[c];
  const TPileRec& pile1 = c == 1 ? m.PileRecs[1] : m.PileRecs[3];
  const double D = pile1.Diameter;

  // Piles and the wall length they cover.
  m.PileCount[c] = TubeWallPileCount(in.WallLength, D, width);
  m.CoveredWallLength[c] = (m.PileCount[c] - 1) * width + D / 1000;

  // Pile masses.
  const int32_t levels = c == 1 ? 2 : 1;
  for (int32_t level = 1; level <= levels; ++level) {
    const TPileRec& pile = c == 1 ? m.PileRecs[level] : m.PileRecs[3];
    const double length =
        c == 1 ? (level == 1 ? in.PileLength1 : in.PileLength2) : in.PileLength1 + in.PileLength2;
    m.PileLengthTotal[c][level] = m.PileCount[c] * length;
    m.PileMass[c][level] = m.PileLengthTotal[c][level] * pile.Weight;
    m.PileMassPerMetre[c][level] = pile.Weight;
    m.TotalMass[c] += m.PileMass[c][level];
  }

  // Sheet piles between the piles.
  const TSheetPileRec& sheet = m.SheetPileRecs[c];
  if (WallHasSheetPiles(m.WallType)) {
    m.SheetPileCount[c] = CheckedSub(m.PileCount[c], 1);
    m.SheetLengthTotal[c] = m.SheetPileCount[c] * in.SheetLength;
    m.SheetPileMass[c] = m.SheetLengthTotal[c] * sheet.Weight;
    m.SheetPileMassPerMetre[c] = sheet.Weight;
  }
  m.TotalMass[c] += m.SheetPileMass[c];

  // Connectors: two per sheet pile, or two per pile in a wall without sheet piles.
  const int32_t locked = m.SheetPileCount[c] > 0 ? m.SheetPileCount[c] : m.PileCount[c];
  m.LockLengthTotal[c] = 2.0 * locked * in.LockLength;
  m.LockMassPerMetre[c] = 2 * GetLockMassPerMetre(m.LockType);
  m.LockMass[c] = GetLockMassPerMetre(m.LockType) * m.LockLengthTotal[c];
  m.TotalMass[c] += m.LockMass[c];

  // Pile coating: the designed wall's upper level first, the lower one with what is left.
  const double coated1 = c == 1 ? std::min(in.PileCoatLength, in.PileLength1)
                                : std::min(in.PileCoatLength, in.PileLength1 + in.PileLength2);
  const double coated2 =
      std::min(std::max(in.PileCoatLength - in.PileLength1, 0.0), in.PileLength2);
  for (int32_t level = 1; level <= levels; ++level) {
    if (in.PileCoatMode != CoatModeOneSide && in.PileCoatMode != CoatModeBothSides) continue;
    const TPileRec& pile = c == 1 ? m.PileRecs[level] : m.PileRecs[3];
    double perimeter = std::numbers::pi * pile.Diameter / 1000;
    if (in.PileCoatMode == CoatModeOneSide) perimeter /= 2;
    m.PileCoatArea[c][level] = m.PileCount[c] * perimeter * (level == 1 ? coated1 : coated2);
  }

  // Sheet-pile coating.
  if (WallHasSheetPiles(m.WallType)) {
    const double coatWidth = in.SheetCoatMode == CoatModeOneSide     ? sheet.CoatArea / 2
                             : in.SheetCoatMode == CoatModeBothSides ? sheet.CoatArea
                                                                     : 0.0;
    m.SheetCoatArea[c] =
        m.SheetPileCount[c] * coatWidth * std::min(in.SheetLength, in.SheetCoatLength);
  }

  // Costs.
  const TUnitPriceSet& p = m.UnitPriceSet;
  m.PileCost[c] = (m.PileMass[c][1] + m.PileMass[c][2]) / 1000 * p[UnitPricePileMaterial][c];
  m.SheetPileCost[c] = m.SheetPileMass[c] / 1000 * p[UnitPriceSheetMaterial][c];
  m.LockCost[c] = m.LockLengthTotal[c] * p[UnitPriceLockMaterial][c];
  m.PileCoatCost[c] = (m.PileCoatArea[c][1] + m.PileCoatArea[c][2]) * p[UnitPricePileCoating][c];
  m.SheetCoatCost[c] = m.SheetCoatArea[c] * p[UnitPriceSheetCoating][c];
}

// A comparison structure of the HZ-M/AZ system under HzAzWallKey, of system width W1.
void CalcHzAzWallQuantities(TDesignModel& m, double W1) {
  constexpr int32_t c = 2;
  const TWallMassInputs& in = m.WallMassInputs;

  // Systems and the wall length they cover; a closing king pile unless the system is of king
  // piles alone.
  const int32_t systems = RoundCount(in.WallLength / W1);
  m.PileCount[c] = THzAzWall::ShouldIncreasePileCount() ? CheckedAdd(systems, 1) : systems;
  m.CoveredWallLength[c] =
      systems * W1 + (THzAzWall::IsUsingCSystem() ? 0.0 : THzAzWall::GetWidthOfPile());

  // King piles of both levels.
  const double massOfHz = THzAzWall::GetMassOfHz();
  for (int32_t level = 1; level <= 2; ++level) {
    m.PileLengthTotal[c][level] = m.PileCount[c] * (level == 1 ? in.PileLength1 : in.PileLength2);
    m.PileMass[c][level] = m.PileLengthTotal[c][level] * massOfHz;
    m.PileMassPerMetre[c][level] = massOfHz;
    m.TotalMass[c] += m.PileMass[c][level];
  }

  // AZ sheet piles: a double sheet pile of each system counts as two.
  if (THzAzWall::CanHaveSheetPiles()) {
    m.SheetPileCount[c] =
        RoundCount(2 * (m.CoveredWallLength[c] - THzAzWall::GetWidthOfPile()) / W1);
    m.SheetLengthTotal[c] = m.SheetPileCount[c] * in.SheetLength;
    m.SheetPileMassPerMetre[c] = THzAzWall::GetMassOfAz() / 2;
    m.SheetPileMass[c] = m.SheetLengthTotal[c] * m.SheetPileMassPerMetre[c];
  }
  m.TotalMass[c] += m.SheetPileMass[c];

  // Connectors: their length only; their mass is in the masses of the sections.
  m.LockLengthTotal[c] =
      static_cast<double>(THzAzWall::GetLockWeightFactor()) * m.PileCount[c] * in.LockLength;

  // King-pile coating, on the upper level over the whole coated length.
  const double coated = std::min(in.PileCoatLength, in.PileLength1 + in.PileLength2);
  if (in.PileCoatMode == CoatModeOneSide)
    m.PileCoatArea[c][1] = THzAzWall::GetALWPile() * coated * m.PileCount[c];
  else if (in.PileCoatMode == CoatModeBothSides)
    m.PileCoatArea[c][1] =
        (THzAzWall::GetALWPile() + THzAzWall::GetALSPile()) * coated * m.PileCount[c];

  // Sheet-pile coating, over no more than the sheet piles' length.
  const double sheetCoated = std::min(in.SheetLength, in.SheetCoatLength);
  const double sheetOneSide = THzAzWall::GetALSheet() * sheetCoated * m.SheetPileCount[c] / 2;
  if (in.SheetCoatMode == CoatModeOneSide)
    m.SheetCoatArea[c] = sheetOneSide;
  else if (in.SheetCoatMode == CoatModeBothSides)
    m.SheetCoatArea[c] = 2 * sheetOneSide;

  // Costs; the connectors cost nothing of their own.
  const TUnitPriceSet& p = m.UnitPriceSet;
  m.PileCost[c] = (m.PileMass[c][1] + m.PileMass[c][2]) / 1000 * p[UnitPricePileMaterial][c];
  m.SheetPileCost[c] = m.SheetPileMass[c] / 1000 * p[UnitPriceSheetMaterial][c];
  m.PileCoatCost[c] = m.PileCoatArea[c][1] * p[UnitPricePileCoating][c];
  m.SheetCoatCost[c] = m.SheetCoatArea[c] * p[UnitPriceSheetCoating][c];
}

}  // namespace

void CalcWallQuantities(int32_t Calc) {
  if (Calc < 1 || Calc > 2) RaiseRangeError();
  TDesignModel& m = DesignModel;
  const int32_t c = Calc;
  ClearWallQuantities(m, c);

  const bool hzAz = c == 2 && m.UserStructureKind == 1;
  if (c == 2 && m.UserStructureKind != 0 && !hzAz) return;
  const double width = hzAz ? THzAzWall::GetWidthOfSingleSystem() : m.SystemWidthAlongWall[c];
  if (!(width > 0) || !std::isfinite(width)) return;

  try {
    if (hzAz)
      CalcHzAzWallQuantities(m, width);
    else
      CalcTubeWallQuantities(m, c);
  } catch (...) {
    // A count beyond the integers leaves no half-computed values behind.
    ClearWallQuantities(m, c);
    throw;
  }
  m.QuantitiesComputed[c] = true;

  // Per metre and per square metre of wall.
  const TWallMassInputs& in = m.WallMassInputs;
  const double covered = m.CoveredWallLength[c];
  m.WallMassPerMetre[c] = PerUnit(m.TotalMass[c], covered);
  m.WallMassPerSquareMetre[c] = PerUnit(m.WallMassPerMetre[c], in.PileLength1 + in.PileLength2);
  for (int32_t level = 1; level <= 2; ++level)
    m.PileCoatAreaPerMetre[c][level] = PerUnit(m.PileCoatArea[c][level], covered);
  if (!hzAz) m.SheetCoatAreaPerMetre[c] = PerUnit(m.SheetCoatArea[c], covered);

  m.TotalCost[c] =
      m.PileCost[c] + m.SheetPileCost[c] + m.LockCost[c] + m.PileCoatCost[c] + m.SheetCoatCost[c];
  if (c == 2) m.CostPerKg = PerUnit(m.TotalCost[2], m.TotalMass[2]);
}

bool WallQuantityApplies(int32_t Calc, TQuantityDivisor Divisor) {
  const TDesignModel& m = DesignModel;
  if (!m.QuantitiesComputed[Calc]) return false;
  switch (Divisor) {
    case TQuantityDivisor::None:
      return true;
    case TQuantityDivisor::CoveredLength:
      return m.CoveredWallLength[Calc] > 0;
    case TQuantityDivisor::PileLengths:
      return m.CoveredWallLength[Calc] > 0 &&
             m.WallMassInputs.PileLength1 + m.WallMassInputs.PileLength2 > 0;
    case TQuantityDivisor::TotalMass:
      return Calc == 2 && m.TotalMass[2] > 0;
  }
  return false;
}

}  // namespace korvalinjari
