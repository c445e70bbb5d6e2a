// The wall capacity driver: the system widths and the depth of the wall, the corroded working
// pile, the section classes and section values of the tube, the stiffness of the filled
// section, the capacity curves and their moment at zero axial force, the combined section of a
// zig-zag unit, and the element resistances of both levels.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Logger.h"
#include "MathPack.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

TCalcNoticeHandler& NoticeHandler() {
  static TCalcNoticeHandler handler;
  return handler;
}

void CalcNotice(const std::string& text) {
  if (NoticeHandler())
    NoticeHandler()(text);
  else
    LogWrite(text, LogLevel::Warning);
}

// a / b; 0 where b is 0 (a tube worn through, a wall without width).
double Quotient(double a, double b) {
  return b != 0 ? a / b : 0.0;
}

}  // namespace

TCalcNoticeHandler SetCalcNoticeHandler(TCalcNoticeHandler Handler) {
  return std::exchange(NoticeHandler(), std::move(Handler));
}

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

void ReducePileForInsideCorrosion(const TPileRec& Src, TPileRec& Dst, double InsideCorrosion) {
  Dst = Src;
  Dst.Wall = Src.Wall - InsideCorrosion;
  const double R = Dst.Diameter / 2;
  Dst.Area = AnnulusArea(R, R - Dst.Wall);
}

bool CalcMomentAtZeroAxial(int32_t Calc, int32_t PileId, int32_t Level, int32_t Face) {
  double& result = DesignModel.MomentAtZeroAxial[Calc][PileId][Level][Face];
  double Mx = 0, My = 0;
  if (InterpolateCapacityCurve(Calc, PileId, Level, Face, 0.0, Mx, My) >= 0) {
    result = Mx;
    return true;
  }
  // A curve traced to the searched point of zero axial force ends there: that point meets zero
  // to the search's tolerance of 0.5 kN per pile, on either side.
  const TCapacityCurve& curve = CapacityCurveLists[Calc][PileId][Level][Face];
  const double width = DesignModel.SystemWidthAlongWall[Calc];
  if (!curve.empty() && std::fabs(curve.back().N * width) <= 0.5) {
    result = curve.back().Mx;
    return true;
  }
  result = 0;
  CalcNotice("The capacity curve of calculation " + std::to_string(Calc) + ", pile " +
             std::to_string(PileId) + ", level " + std::to_string(Level) + ", face " +
             std::to_string(Face) +
             " does not reach zero axial force; its moment resistance is taken as 0.");
  return false;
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
