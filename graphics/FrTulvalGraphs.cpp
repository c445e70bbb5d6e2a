// The graph pages of the design report: the N-M, M-V, N-V and M-N-V resistance graphs drawn on
// the frame's drawing surface, which draws on the printer's page.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "CoordIma.h"
#include "ErrorUni.h"
#include "FrTulval.h"
#include "NumberText.h"
#include "ReportRules.h"
#include "UPrint.h"
#include "VivuzCalc.h"
#include "VivuzDraw.h"
#include "VivuzMuut.h"
#include "VivuzText.h"

namespace korvalinjari {

namespace {

// A graph takes a third of the page; its margins (mm), line widths (hundredths of a mm) and the
// widening of its limits.
constexpr int32_t kGraphShare = 3;
constexpr int32_t kGraphMarginLeft = 15, kGraphMarginOther = 5;
constexpr int32_t kGraphAxisWidth = 40, kGraphTicWidth = 30, kGraphGridWidth = 5;
constexpr double kGraphWidening = 1.05;
// Points of the rebuilt shear interaction curves.
constexpr int32_t kInteractionSteps = 20;

}  // namespace

void TTulValFrame::BeginGraphPage(int32_t Mode, int32_t TitleText, double Xmin, double Xmax,
                                  double Ymin, double Ymax,
                                  const std::function<void()>& LineAbove, int32_t LinesBelow) {
  TMyPrinter& p = MyPrinter;
  FGraphMode = Mode;
  FPicHeight = ReportPictureHeight(p.PageHeight(), p.LineHeight(), p.MmToPixY(), p.TopMargin(),
                                   p.BottomMargin(), kGraphShare);
  const int32_t lines = 4 + (LineAbove ? 1 : 0) + LinesBelow;
  if (!p.CheckPageMmEnd(CheckedCast<uint16_t>(lines * p.LineMmHeight() + FPicHeight))) p.NewLine();
  p.PrnKeskitaOtsikko(fsBold, P(TitleText));
  if (LineAbove) {
    LineAbove();
    p.SetCurrentHeight(p.CurrentHeight() + p.LineHeight());
  }
  p.SetCurrentHeight(p.CurrentHeight() + p.Mm_PixY(1));

  TCoordImage& s = *FPrnIkku;
  s.SetCanvas(&p.Canvas());
  s.SetWinR({p.Mm_PixX(p.LeftMargin()), 0, p.PageWidth() - p.Mm_PixX(p.RightMargin()),
             p.Mm_PixY(FPicHeight)});
  s.SetLeftMargin(kGraphMarginLeft);
  s.SetRightMargin(kGraphMarginOther);
  // The Y axis's caption stands above the frame: the top margin holds it at every font size.
  const double captionMm = (p.Canvas().TextHeight("M") + s.CaptionGap()) / p.MmToPixY();
  s.SetTopMargin(std::max<int64_t>(kGraphMarginOther, static_cast<int64_t>(std::ceil(captionMm))));
  s.SetBottomMargin(kGraphMarginOther);
  s.SetScaleType(stSeparate);
  s.SetCenterImage(ctNoCenter);
  s.SetAxisOn(true);
  s.SetFrameOn(true);
  s.SetAxisWidth(kGraphAxisWidth);
  s.SetTicWidth(kGraphTicWidth);
  s.SetGridWidth(kGraphGridWidth);
  s.SetColorAxis(clBlack);
  s.SetKohta(p.CurrentHeight());
  s.SetMaxMinValues(Xmax * kGraphWidening, Xmin * kGraphWidening, Ymax * kGraphWidening, Ymin);
  s.DrawAxis();
}

void TTulValFrame::EndGraphPage() {
  EndPicture();
}

void TTulValFrame::PrintNMGraph() {
  if (!MyPrinter.Printing()) return;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  GetNMCurveLimits(FPileId, xMin, xMax, yMin, yMax);
  BeginGraphPage(GraphModeNM, 107, xMin, xMax, yMin, yMax);
  TCoordImage& s = *FPrnIkku;
  DrawSectionCapacityCurve(s, 2, 1, 1);
  DrawSectionCapacityCurve(s, 2, 2, 1);
  DrawSectionCapacityCurve(s, 2, 1, 2);
  DrawSectionCapacityCurve(s, 2, 2, 2);
  EndGraphPage();
}

void TTulValFrame::PrintMVGraph() {
  if (!MyPrinter.Printing()) return;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  GetMVCurveLimits(xMin, xMax, yMin, yMax);
  BeginGraphPage(GraphModeMV, 108, xMin, xMax, yMin, yMax);
  for (int32_t face = 1; face <= 2; ++face)
    for (int32_t level = 1; level <= 2; ++level)
      BuildWallShearMomentCurve(kInteractionSteps, level, face);
  TCoordImage& s = *FPrnIkku;
  for (int32_t face = 1; face <= 2; ++face)
    for (int32_t level = 1; level <= 2; ++level)
      DrawInteractionCurve(s, 1, level, face, level == 1 ? WallCapasity1Color : WallCapasity2Color);
  EndGraphPage();
}

void TTulValFrame::PrintNVGraph() {
  if (!MyPrinter.Printing()) return;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  GetNVCurveLimits(xMin, xMax, yMin, yMax);
  BeginGraphPage(GraphModeNV, 109, xMin, xMax, yMin, yMax);
  BuildSectionShearMomentCurve(kInteractionSteps, 1);
  BuildSectionShearMomentCurve(kInteractionSteps, 2);
  TCoordImage& s = *FPrnIkku;
  DrawInteractionCurve(s, 2, 1, 1, WallCapasity1Color);
  DrawInteractionCurve(s, 2, 2, 1, WallCapasity2Color);
  EndGraphPage();
}

void TTulValFrame::PrintMNVGraph() {
  TMyPrinter& p = MyPrinter;
  if (!p.Printing()) return;
  const TDesignModel& m = DesignModel;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  GetMNVCurveLimits(FPileId, xMin, xMax, yMin, yMax);
  // The design shear forces of both levels on a line of their own over the graph, centred on a
  // quarter and on three quarters of the line. The number is the program's own (no decimals);
  // the report's text of the level fills the format.
  const auto shear = [&](int32_t levelText, double V, int32_t quarters) {
    const std::string text =
        FormatMessageText("VEd (%s) = " + FloatToFixedText(0, V) + " kN/m", {P(levelText)});
    const int32_t x =
        RoundToInt(p.LineWidth() * quarters / 4.0) - RoundToInt(p.Canvas().TextWidth(text) / 2.0);
    p.PrnPixTxt(text, x);
  };
  // The levels whose loads the wall does not carry are named under the graph, on its page.
  BeginGraphPage(
      GraphModeMNV, 120, xMin, xMax, yMin, yMax,
      [&] {
        shear(46, m.LevelLoads[1].V, 1);
        shear(47, m.LevelLoads[2].V, 3);
      },
      LoadsNotCarriedLines());
  TCoordImage& s = *FPrnIkku;
  for (int32_t face = 1; face <= 2; ++face)
    for (int32_t level = 1; level <= 2; ++level)
      DrawInteractionCurve(s, 3, level, face, level == 1 ? WallCapasity1Color : WallCapasity2Color);
  EndGraphPage();
  PrintLoadsNotCarried();
}

void TTulValFrame::DrawYGaugeEvent() {
  if (FGraphMode < GraphModeNM || FGraphMode > GraphModeMNV) return;
  FPrnIkku->DrawYGauge();
  FPrnIkku->DrawYLabel();
}

void TTulValFrame::GetAxisLabel(bool YAxis, double Divisor, std::string& LblStr) const {
  ReportAxisCaption(FGraphMode, YAxis, Divisor, LblStr);
}

}  // namespace korvalinjari
