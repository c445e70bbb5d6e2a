#include "CoordIma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvalinjari {
namespace {

QObject* Owner() {
  static QObject owner;
  return &owner;
}

// An axes surface on a recording device at 96 dpi.
struct TAxes {
  explicit TAxes(TRect win = {0, 0, 400, 300})
      : Canvas(96, {win.Right, win.Bottom}), Axes(Owner()) {
    Axes.SetCanvas(&Canvas);
    Axes.SetWinR(win);
  }
  // The texts drawn, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const TCanvasOp* op : Canvas.OpsOf(TCanvasOpKind::Text))
      t.push_back(op->Text);
    return t;
  }
  TRecordingCanvas Canvas;
  TCoordImage Axes;
};

TEST(CoordImaTest, WithAxesTheRangesHoldTheOrigin) {
  TAxes a;
  a.Axes.SetMaxMinValues(0, 0, 0, 0);
  EXPECT_EQ(a.Axes.Xmin(), -1);
  EXPECT_EQ(a.Axes.Xmax(), 1);
  EXPECT_EQ(a.Axes.Ymin(), -1);
  EXPECT_EQ(a.Axes.Ymax(), 1);
  a.Axes.SetMaxMinValues(5, 5, 10, 0);  // an empty X range takes the Y range's width
  EXPECT_EQ(a.Axes.Xmin(), 5);
  EXPECT_EQ(a.Axes.Xmax(), 15);
  EXPECT_EQ(a.Axes.Ymin(), 0);
  EXPECT_EQ(a.Axes.Ymax(), 10);
  a.Axes.SetMaxMinValues(10, 2, 10, 2);
  EXPECT_EQ(a.Axes.Xmin(), 2);
  EXPECT_EQ(a.Axes.Xmax(), 10);
  EXPECT_EQ(a.Axes.Ymin(), 0);
  EXPECT_EQ(a.Axes.YAksOrig(), a.Axes.XRuutu(2));  // the Y axis at the left edge
  a.Axes.SetYmin(3);
  a.Axes.SetXmin(3);
  EXPECT_EQ(a.Axes.Ymin(), 0);
  EXPECT_EQ(a.Axes.Xmin(), 3);
  a.Axes.SetAxisOn(false);
  a.Axes.SetYmin(3);
  EXPECT_EQ(a.Axes.Ymin(), 3);
}

TEST(CoordImaTest, LabelFactorsAndCaptions) {
  struct TCase {
    double Ymax;
    double Divisor;
    const char* Caption;
  };
  for (const TCase& k :
       {TCase{25000, 0.001, "*10+3"}, TCase{9999, 1, ""}, TCase{2.5e7, 1e-6, "*10+6"},
        TCase{0.0005, 1000, "*10-3"}, TCase{0.002, 1, ""}, TCase{1000, 1, ""}}) {
    TAxes a;
    a.Axes.SetMaxMinValues(10, 0, k.Ymax, 0);
    EXPECT_DOUBLE_EQ(a.Axes.YDivisor, k.Divisor) << k.Ymax;
    EXPECT_EQ(a.Axes.YExpStr, k.Caption) << k.Ymax;
  }
  TAxes metres;
  metres.Axes.SetScaleFactor(lu_M);
  metres.Axes.SetMaxMinValues(10, 0, 25000, 0);
  EXPECT_EQ(metres.Axes.YDivisor, 1);
  EXPECT_EQ(metres.Axes.YExpStr, "");
}

TEST(CoordImaTest, TickLabels) {
  TAxes a;
  EXPECT_EQ(a.Axes.GetGaugeStr(5000, 0, 5000, 0.001), "5.0");
  EXPECT_EQ(a.Axes.GetGaugeStr(25000, 0, 5000, 0.001), "25.0");
  EXPECT_EQ(a.Axes.GetGaugeStr(35, 0, 10, 1), "35");
  EXPECT_EQ(a.Axes.GetGaugeStr(0.35, 0, 0.1, 1), "0.3");  // 0.35 is stored a little below
  EXPECT_EQ(a.Axes.GetGaugeStr(0.05, 0, 0.05, 1), "0.05");
  // Minor labels between the majors 10 and 20 show their offsets from 10.
  EXPECT_EQ(a.Axes.GetGaugeStr(12, 20, 10, 1), "2");
  EXPECT_EQ(a.Axes.GetGaugeStr(14, 20, 10, 1), "4");
  // Only for a major step that is a power of ten, however its logarithm comes out.
  EXPECT_EQ(a.Axes.GetGaugeStr(1500, 2000, 1000, 1), "500");
  EXPECT_EQ(a.Axes.GetGaugeStr(1500, 2000, std::nextafter(1000.0, 0.0), 1), "500");
  EXPECT_EQ(a.Axes.GetGaugeStr(1500, 2000, std::nextafter(1000.0, 2000.0), 1), "500");
  EXPECT_EQ(a.Axes.GetGaugeStr(2500, 4000, 2000, 1), "2500");
  EXPECT_EQ(a.Axes.GetGaugeStr(0.5, 1, 1, 1), "0.5");  // a step of 1 is not offset
  a.Axes.SetScaleFactor(lu_M);
  EXPECT_EQ(a.Axes.GetGaugeStr(2500, 0, 500, 1), "2.500");
  a.Axes.SetScaleFactor(lu_Cm);
  EXPECT_EQ(a.Axes.GetGaugeStr(2500, 0, 500, 1), "250.0");
}

TEST(CoordImaTest, TickStepsFollowTheDecadeAndTheLeastSpacing) {
  // Y 0..35 on an axis of about 100 mm: major 10, minor 1.
  TAxes a({0, 0, 400, 430});
  a.Axes.SetScaleType(stSeparate);
  a.Axes.SetMaxMinValues(10, 0, 35, 0);
  EXPECT_EQ(a.Axes.YMajorGrid, 10);
  EXPECT_EQ(a.Axes.YMinorGrid, 1);
  // Just above a power of ten the decade is one lower.
  a.Axes.SetMaxMinValues(10, 0, 1.2, 0);
  EXPECT_DOUBLE_EQ(a.Axes.YMajorGrid, 0.1);
  a.Axes.SetMaxMinValues(10, 0, 1.5, 0);
  EXPECT_DOUBLE_EQ(a.Axes.YMajorGrid, 1);
  // Even ten decades too dense: no ticks, labels or grid on that axis.
  a.Axes.SetMajorMinCap(500);
  a.Axes.SetMaxMinValues(10, 0, 35, 0);
  EXPECT_EQ(a.Axes.YMajorGrid, 0);
  a.Axes.DrawYGauge();
  a.Axes.DrawYLabel();
  EXPECT_TRUE(a.Canvas.Ops().empty());
}

TEST(CoordImaTest, TheRoomForLabelsMovesTheOriginButKeepsTheMargins) {
  TAxes a;
  a.Axes.SetScaleType(stSeparate);
  a.Axes.SetMaxMinValues(10, 0, 100, 0);
  EXPECT_EQ(a.Axes.LeftMargin(), 0);
  EXPECT_EQ(a.Axes.BottomMargin(), 0);
  EXPECT_GT(a.Axes.XOrig(), a.Canvas.TextWidth(" + 100") - 1);
  EXPECT_LT(a.Axes.YOrig(), 300 - a.Canvas.TextHeight("M"));
}

// On paper the picture's left margin holds the Y labels: it stays as given where they fit and
// grows only as far as they need, so that no label reaches out of the picture's window.
TEST(CoordImaTest, OnPaperTheLeftMarginGrowsOnlyAsFarAsTheLabelsNeed) {
  for (const int32_t points : {8, 16}) {
    SCOPED_TRACE(points);
    TRecordingCanvas paper(600, {4960, 2000}, false, TTextMeasure::Fixed);
    paper.Font.PixelsPerInch = 600;
    paper.Font.SetSize(points);
    TCoordImage printed(nullptr);
    printed.SetCanvas(&paper);
    const TRect win{472, 0, 4724, 1600};  // 20 mm from the left of the page
    printed.SetWinR(win);
    printed.SetMargins({5, 5, 15, 5});
    printed.SetScaleType(stSeparate);
    printed.SetMaxMinValues(1000, 0, 9000, 0);
    printed.DrawAxis();
    int32_t leftmost = win.Right;
    for (const TCanvasOp* op : paper.OpsOf(TCanvasOpKind::Text)) {
      paper.Font = op->State.Font;
      const int32_t w = paper.TextWidth(op->Text);
      const uint32_t h = op->State.TextAlign & TA_CENTER;
      leftmost = std::min(leftmost, op->Points[0].X - (h == TA_CENTER ? w / 2 : h == TA_RIGHT ? w : 0));
    }
    EXPECT_GE(leftmost, win.Left);
    // " + 9000" in 8 points (33 pixels a character) fits the 12 mm left of the ticks.
    if (points == 8) {
      EXPECT_EQ(printed.YAksOrig(), win.Left + printed.Mm_PixX(15));
    } else {
      EXPECT_LT(leftmost, win.Left + printed.Mm_PixX(2));  // no more room than needed
    }
  }
}

TEST(CoordImaTest, TheScaleChangedEventComesFromTheOwner) {
  TAxes a;
  QObject* sender = nullptr;
  int count = 0;
  a.Axes.ScaleChanged = [&](QObject* s) {
    sender = s;
    ++count;
  };
  a.Axes.SetMaxMinValues(10, 0, 10, 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(sender, Owner());
  a.Axes.SetWinR({0, 0, 2, 2});  // too small: no event
  a.Axes.LaskeSuhteet();
  EXPECT_EQ(count, 1);
}

TEST(CoordImaTest, PenWidthsAreHundredthsOfAMillimetreAndAtLeastAPixel) {
  TAxes screen;
  screen.Axes.LaskeSuhteet();
  EXPECT_EQ(screen.Axes.PenWidthPixels(40), 2);
  EXPECT_EQ(screen.Axes.PenWidthPixels(20), 1);
  EXPECT_EQ(screen.Axes.PenWidthPixels(10), 1);
  TRecordingCanvas paper(600, {4000, 3000});
  TCoordImage printed(nullptr);
  printed.SetCanvas(&paper);
  printed.SetWinR({0, 0, 4000, 3000});
  printed.LaskeSuhteet();
  EXPECT_EQ(printed.PenWidthPixels(40), 9);
  EXPECT_EQ(printed.PenWidthPixels(10), 2);
}

// The Y ticks: their device y and whether each is a major one (by its length).
std::vector<std::pair<int32_t, bool>> YTicks(const TAxes& a) {
  std::vector<std::pair<int32_t, bool>> ticks;
  const int32_t major = a.Axes.Mm_PixX(a.Axes.MajorTic());
  const int32_t minor = a.Axes.Mm_PixX(a.Axes.MinorTic());
  for (const TCanvasOp* op : a.Canvas.OpsOf(TCanvasOpKind::Line)) {
    const TPoint p = op->Points[0], q = op->Points[1];
    if (p.Y != q.Y) continue;
    if (p.X == a.Axes.YAksOrig() - major && q.X == a.Axes.YAksOrig() + major + 1)
      ticks.push_back({p.Y, true});
    else if (p.X == a.Axes.YAksOrig() - minor && q.X == a.Axes.YAksOrig() + minor + 1)
      ticks.push_back({p.Y, false});
  }
  return ticks;
}

TEST(CoordImaTest, APositiveRangeIsMarkedAboveTheAxisOnlyWithZeroUnderTheOrigin) {
  TAxes a({0, 0, 400, 430});
  a.Axes.SetScaleType(stSeparate);
  a.Axes.SetGridOn(false);
  a.Axes.SetMaxMinValues(10, 0, 35, 0);
  a.Axes.DrawAxis();
  const auto ticks = YTicks(a);
  ASSERT_GE(ticks.size(), 34u);  // 1 .. 34 (or 35 on the band's edge) above the axis
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_LT(ticks[i].first, a.Axes.YOrig());
    EXPECT_EQ(ticks[i].second, (i + 1) % 10 == 0) << i;  // every tenth is a major one
  }
  EXPECT_TRUE(a.Canvas.OpsOf(TCanvasOpKind::Line).size() > ticks.size());
  const auto texts = a.Canvas.OpsOf(TCanvasOpKind::Text);
  const TCanvasOp* zero = nullptr;
  for (const TCanvasOp* t : texts)
    if (t->Text == "0") zero = t;
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->State.TextAlign, TA_CENTER | TA_TOP);
  EXPECT_EQ(zero->Points[0], (TPoint{a.Axes.YAksOrig(), a.Axes.YOrig() + a.Axes.Mm_PixY(2)}));
  EXPECT_EQ(zero->State.BkMode, TRANSPARENT);
  const auto t = a.Texts();
  EXPECT_NE(std::find(t.begin(), t.end(), " + "), t.end());
  EXPECT_EQ(std::find(t.begin(), t.end(), " - "), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "30"), t.end());
}

// The sign markers " + " and " - " stand beside the numbers of their side; a side too short for
// a number (a curve that dips a little below the axis) shows no lone marker by the "0".
TEST(CoordImaTest, SignMarkersStandBesideTheNumbersOfTheirSide) {
  struct TCase {
    double Ymin, Ymax;
    bool Plus, Minus;
  };
  for (const TCase& k : {TCase{-0.6, 35, true, false}, TCase{-25, 35, true, true},
                         TCase{-25, 0.4, false, true}, TCase{-0.3, 0.4, true, true}}) {
    TAxes a({0, 0, 400, 430});
    a.Axes.SetScaleType(stSeparate);
    a.Axes.SetMaxMinValues(10, -2, k.Ymax, k.Ymin);
    a.Axes.DrawAxis();
    const auto t = a.Texts();
    EXPECT_EQ(std::find(t.begin(), t.end(), " + ") != t.end(), k.Plus) << k.Ymin << " " << k.Ymax;
    EXPECT_EQ(std::find(t.begin(), t.end(), " - ") != t.end(), k.Minus) << k.Ymin << " " << k.Ymax;
  }
}

TEST(CoordImaTest, MinorLabelsAppearInEveryMajorInterval) {
  TAxes a({0, 0, 400, 800});
  a.Axes.SetScaleType(stSeparate);
  a.Axes.SetMinorTextOn(true);
  a.Axes.SetMaxMinValues(10, 0, 35, 0);
  ASSERT_EQ(a.Axes.YMajorGrid, 10);
  ASSERT_GT(a.Axes.YMinorGrid * a.Axes.YScale(), 1.5 * a.Canvas.TextHeight("M"));
  a.Axes.DrawXYAxis();
  a.Axes.DrawYLabel();
  const auto t = a.Texts();
  // Offsets from the previous major value, in each of the intervals 0-10, 10-20, 20-30.
  for (const char* label : {"10", "20", "30"})
    EXPECT_EQ(std::count(t.begin(), t.end(), label), 1) << label;
  const double minor = a.Axes.YMinorGrid;
  const std::string first = a.Axes.GetGaugeStr(minor, 10, 10, 1);
  EXPECT_GE(std::count(t.begin(), t.end(), first), 3) << first;
}

TEST(CoordImaTest, XLabelsThatWouldOverlapAreSkipped) {
  TAxes a({0, 0, 400, 300});
  a.Axes.SetScaleType(stSeparate);
  TFont big = a.Canvas.Font;
  big.Height = -30;
  a.Axes.SetFontLabel(big);
  a.Axes.SetMaxMinValues(100, -100, 10, 0);
  a.Axes.DrawXYAxis();
  a.Axes.DrawXLabel();
  const auto texts = a.Canvas.OpsOf(TCanvasOpKind::Text);
  ASSERT_GE(texts.size(), 2u);
  int32_t majors = 0;
  for (double v = a.Axes.XMajorGrid; v <= 100; v += a.Axes.XMajorGrid)
    majors += 2;
  EXPECT_LT(static_cast<int32_t>(texts.size()) - 1, majors);  // the caption is one text
  // No two written labels come closer than the width of a "0".
  a.Canvas.Font = big;
  const int32_t z = a.Canvas.TextWidth("0");
  std::vector<std::pair<int32_t, int32_t>> spans;
  for (const TCanvasOp* op : texts) {
    if (op->State.TextAlign != (TA_CENTER | TA_TOP)) continue;
    const int32_t w = a.Canvas.TextWidth(op->Text);
    spans.push_back({op->Points[0].X - w / 2, op->Points[0].X + w / 2});
  }
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i)
    EXPECT_GE(spans[i].first - spans[i - 1].second, z - 1);
  // Left of the Y axis the labels carry a minus.
  EXPECT_EQ(texts.front()->Text.front(), '-');
}

TEST(CoordImaTest, ADrawingAreaOutsideSixteenBitsRaises) {
  TAxes a({0, -20, 400, 300});
  a.Axes.SetMaxMinValues(10, 0, 10, 0);
  EXPECT_THROW(a.Axes.DrawXYAxis(), ERangeError);  // its top lies above pixel 0
}

TEST(CoordImaTest, ExtremeExtentsNeverHang) {
  for (double m : {1e300, 1e-300, 1e12, 1e-12}) {
    TAxes a;
    a.Axes.SetMinorMinCap(50);  // no minor step qualifies
    try {
      a.Axes.SetMaxMinValues(m, -m, m, 0);
      a.Axes.DrawAxis();
    } catch (const Exception&) {
      // a range error is an answer too; what matters is that drawing ends
    }
  }
  TAxes far;
  far.Axes.SetMaxMinValues(1e6 + 1, 1e6, 10, 0);
  far.Axes.DrawAxis();
  EXPECT_FALSE(far.Canvas.Ops().empty());
}

}  // namespace
}  // namespace korvalinjari
