/*
 * Turns the state of the design model and plain integer codes into what the printed report needs:
 * text numbers, permitted graphs, a picture height and axis captions. The routines store nothing,
 * so an answer holds only until the design or the interaction curves change. An unknown code
 * yields 0, -1 or false instead of an error.
 */
#include "ReportRules.h"

#include <algorithm>
#include <array>

#include "MathPack.h"
#include "ResultLists.h"
#include "VivuzMuut.h"

namespace korvalinjari {

int32_t DesignPrincipleRule(int32_t SectionClass) {
  const TDesignModel& m = DesignModel;
  switch (SectionClass) {
    case 1:
    case 2:
      return m.PlasticMode == 1 ? 1 : 2;
    case 3:
      return 3;
    case 4:
      return m.BucklingMode == 1 ? 4 : 5;
    default:
      return 0;
  }
}

int32_t DesignCodeReportText(int32_t Code) {
  switch (Code) {
    case 161: return 15;
    case 162: return 18;
    case 163: return 19;
    case 166: return 20;
    case 167: return 21;
    case 170: return 22;
    case 171: return 25;
    default: return -1;
  }
}

int32_t WallTypeReportText(int32_t WallType) {
  return WallType >= 1 && WallType <= 3 ? 39 + WallType : -1;
}

int32_t LockTypeReportText(int32_t LockType) {
  return LockType >= 1 && LockType <= 3 ? 42 + LockType : -1;
}

TPrintOptionStates PrintOptionStates() {
  const TDesignModel& m = DesignModel;
  const bool zigZag = m.WallType == WallTypeZigZagWall;
  TPrintOptionStates s;
  s.MVCurve = s.NVCurve = !zigZag;
  s.ShowVEd = !zigZag;
  // A graph of any level's curves: a level whose shear force leaves it no curve leaves the
  // other's.
  bool anyCurve = false;
  // One non-empty curve on either level or face is enough, so the curves must be calculated before
  // this is asked.
  for (int32_t level = 1; level <= 2; ++level)
    for (int32_t face = 1; face <= 2; ++face)
      anyCurve = anyCurve || !InteractionCurveLists[3][level][face].empty();
  s.MNVCurve = anyCurve && !zigZag;
  return s;
}

int32_t ReportPictureHeight(int32_t PageHeight, int32_t LineHeight, double PixelsPerMmY,
                            int32_t TopMargin, int32_t BottomMargin, int32_t Share) {
  const double free =
      (static_cast<double>(PageHeight) - 4.0 * LineHeight) / PixelsPerMmY - TopMargin -
      BottomMargin;
  return std::max(MinPictureHeight, RoundToInt(free / Share));
}

bool ReportAxisCaption(int32_t GraphMode, bool YAxis, double Divisor, std::string& Caption) {
  // [mode - 1][axis]: the x caption, then the y caption (two blanks before the bracket).
  static constexpr std::array<std::array<const char*, 2>, 4> kCaptions = {{
      {"MRd [kNm/m]", "NRd  [kN/m]"},
      {"VRd [kN/m]", "MRd  [kNm/m]"},
      {"VRd [kN/m]", "NRd  [kN/m]"},
      {"MN.V.Rd [kNm/m]", "NRd  [kN/m]"},
  }};
  if (GraphMode < 1 || GraphMode > 4) return false;
  Caption = kCaptions[static_cast<std::size_t>(GraphMode - 1)][YAxis ? 1 : 0];
  // A divisor of 1.004 still counts as unscaled; 1000 turns "[kNm/m]" into "[MNm/m]" by replacing
  // the letter after the bracket.
  if (RoundToDecimals(2, Divisor - 1) != 0.0) {
    const std::size_t unit = Caption.find("[k");
    if (unit != std::string::npos) Caption[unit + 1] = 'M';
  }
  return true;
}

}  // namespace korvalinjari
