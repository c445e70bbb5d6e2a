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
// The room a graph may take above its curves for its legends and values, a share of its height.
constexpr double kGraphHeadrooms[] = {0, 0.1, 0.2, 0.3, 0.45, 0.6};

}  // namespace

void TTulValFrame::BeginGraphPage(int32_t Mode, int32_t TitleText, double Xmin, double Xmax,
                                  double Ymin, double Ymax, bool FaceTexts,
                                  const std::function<void(TGraphPart)>& Draw,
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
  s.SetRightMargin(kGraphMarginOther);
  // The Y axis's caption stands above the frame: the top margin holds it at every font size.
  const double captionMm = (p.Canvas().TextHeight("M") + s.CaptionGap()) / p.MmToPixY();
  s.SetTopMargin(std::max<int64_t>(kGraphMarginOther, static_cast<int64_t>(std::ceil(captionMm))));
  // Under the frame: the X labels a tick's length below it, the X caption in a row of its own
  // and the face texts in the last row, all inside the picture.
  const int32_t rowHeight = p.Canvas().GetTextMetrics().Height;
  const int32_t rows = FaceTexts ? 3 : 2;
  const double belowMm =
      (p.Mm_PixY(s.MajorTic()) + rows * rowHeight + rows * p.Mm_PixY(0.5)) / p.MmToPixY();
  s.SetBottomMargin(std::max<int64_t>(kGraphMarginOther, static_cast<int64_t>(std::ceil(belowMm))));
  s.SetLabelsOutside(true);
  s.SetScaleType(stSeparate);
  s.SetCenterImage(ctNoCenter);
  s.SetAxisOn(true);
  s.SetFrameOn(true);
  s.SetAxisWidth(kGraphAxisWidth);
  s.SetTicWidth(kGraphTicWidth);
  s.SetGridWidth(kGraphGridWidth);
  s.SetColorAxis(clBlack);
  s.SetKohta(p.CurrentHeight());

  // The graph with its limits (all but Ymin widened), and room above its curves: the legends
  // and values go where no line of the graph runs, each drawn after every line is noted. Where
  // one of them finds no clear place in its own font, the graph is laid out again with more room
  // above its curves, first on a page of its own that is not printed.
  const auto layOut = [&](TCanvas& canvas, double headroom) {
    s.SetCanvas(&canvas);
    s.SetLeftMargin(kGraphMarginLeft);
    const double top = Ymax * kGraphWidening;
    s.SetMaxMinValues(Xmax * kGraphWidening, Xmin * kGraphWidening,
                      top + headroom * (top - Ymin), Ymin);
    s.BeginClearPlacing();
    s.DrawAxis();
    Draw(TGraphPart::Lines);
    Draw(TGraphPart::Texts);
    return s.ClearMisses() == 0 && s.ClearShrinks() == 0;
  };
  double headroom = 0;
  for (const double tried : kGraphHeadrooms) {
    TRecordingCanvas trial(p.LogPixY(), {p.PageWidth(), p.PageHeight()});
    CopyDrawState(p.Canvas(), trial);
    headroom = tried;
    if (layOut(trial, tried)) break;
  }
  layOut(p.Canvas(), headroom);
}

void TTulValFrame::EndGraphPage() {
  FPrnIkku->EndClearPlacing();
  FPrnIkku->SetLabelsOutside(false);
  EndPicture();
}

void TTulValFrame::PrintNMGraph() {
  if (!MyPrinter.Printing()) return;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  GetNMCurveLimits(FPileId, xMin, xMax, yMin, yMax);
  TCoordImage& s = *FPrnIkku;
  BeginGraphPage(GraphModeNM, 107, xMin, xMax, yMin, yMax, true, [&s](TGraphPart part) {
    DrawSectionCapacityCurve(s, 2, 1, 1, part);
    DrawSectionCapacityCurve(s, 2, 2, 1, part);
    DrawSectionCapacityCurve(s, 2, 1, 2, part);
    DrawSectionCapacityCurve(s, 2, 2, 2, part);
  });
  EndGraphPage();
}

void TTulValFrame::PrintMVGraph() {
  if (!MyPrinter.Printing()) return;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  GetMVCurveLimits(xMin, xMax, yMin, yMax);
  for (int32_t face = 1; face <= 2; ++face)
    for (int32_t level = 1; level <= 2; ++level)
      BuildWallShearMomentCurve(kInteractionSteps, level, face);
  TCoordImage& s = *FPrnIkku;
  BeginGraphPage(GraphModeMV, 108, xMin, xMax, yMin, yMax, true, [&s](TGraphPart part) {
    for (int32_t face = 1; face <= 2; ++face)
      for (int32_t level = 1; level <= 2; ++level)
        DrawInteractionCurve(s, 1, level, face,
                             level == 1 ? WallCapasity1Color : WallCapasity2Color, part);
  });
  EndGraphPage();
}

void TTulValFrame::PrintNVGraph() {
  if (!MyPrinter.Printing()) return;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  GetNVCurveLimits(xMin, xMax, yMin, yMax);
  BuildSectionShearMomentCurve(kInteractionSteps, 1);
  BuildSectionShearMomentCurve(kInteractionSteps, 2);
  TCoordImage& s = *FPrnIkku;
  BeginGraphPage(GraphModeNV, 109, xMin, xMax, yMin, yMax, false, [&s](TGraphPart part) {
    DrawInteractionCurve(s, 2, 1, 1, WallCapasity1Color, part);
    DrawInteractionCurve(s, 2, 2, 1, WallCapasity2Color, part);
  });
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
  TCoordImage& s = *FPrnIkku;
  BeginGraphPage(
      GraphModeMNV, 120, xMin, xMax, yMin, yMax, true,
      [&s](TGraphPart part) {
        for (int32_t face = 1; face <= 2; ++face)
          for (int32_t level = 1; level <= 2; ++level)
            DrawInteractionCurve(s, 3, level, face,
                                 level == 1 ? WallCapasity1Color : WallCapasity2Color, part);
      },
      [&] {
        shear(46, m.LevelLoads[1].V, 1);
        shear(47, m.LevelLoads[2].V, 3);
      },
      LoadsNotCarriedLines());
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
