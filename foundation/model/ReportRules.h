// Rules of the printed design report that decide a value from the design model: the design
// principle (rules 1 to 5) of a section class, the report texts of the design code, the wall
// type and the lock type, which of the report's graph choices the design allows, the height of
// a picture on the page and the captions of the graph axes.
#pragma once

#include <cstdint>
#include <string>

namespace korvalinjari {

// The design principle of a tube of the section class, as the report's design assumptions
// number them: 1 plastic design (class 1 or 2 with PlasticMode 1), 2 elastic design of a class
// 1 or 2 tube, 3 class 3, 4 class 4 with local buckling (BucklingMode 1, as the calculation
// reads it), 5 class 4 without it. 0 for a class outside 1 to 4.
int32_t DesignPrincipleRule(int32_t SectionClass);

// The report text of the design code's name: 161 text 15, 162 text 18, 163 text 19, 166 text
// 20, 167 text 21, 170 text 22, 171 text 25; -1 for a code without one.
int32_t DesignCodeReportText(int32_t Code);
// The report texts of the wall type (40, 41, 42) and of the lock type (43, 44, 45); -1
// outside 1 to 3.
int32_t WallTypeReportText(int32_t WallType);
int32_t LockTypeReportText(int32_t LockType);

// Which graph sections of the report the current design allows, and whether the print options
// show the design shear forces.
struct TPrintOptionStates {
  bool MVCurve = true;   // M-V and N-V: not for a zig-zag wall
  bool NVCurve = true;
  bool MNVCurve = true;  // M-N-V: a shear-reduced N-M curve of either level, not zig-zag
  bool ShowVEd = true;   // the design shear forces, of every fill: not for a zig-zag wall
  friend bool operator==(const TPrintOptionStates&, const TPrintOptionStates&) = default;
};
TPrintOptionStates PrintOptionStates();

// The height (mm) of a picture of the report: the page's height less four lines and the top
// and bottom margins, divided by Share (4 for the section picture, 3 for a graph) and rounded,
// at least MinPictureHeight. Heights in device pixels, margins in mm.
inline constexpr int32_t MinPictureHeight = 70;
int32_t ReportPictureHeight(int32_t PageHeight, int32_t LineHeight, double PixelsPerMmY,
                            int32_t TopMargin, int32_t BottomMargin, int32_t Share);

// The caption of an axis of a report graph (GraphMode 1 N-M, 2 M-V, 3 N-V, 4 M-N-V) for the
// axis's label divisor: the kN caption when the numbers are shown unscaled (the divisor less 1
// is 0 to two decimals), the MN caption otherwise. False, with the caption untouched, for any
// other graph mode.
bool ReportAxisCaption(int32_t GraphMode, bool YAxis, double Divisor, std::string& Caption);

}  // namespace korvalinjari
