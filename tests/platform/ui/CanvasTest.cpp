#include "Canvas.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <filesystem>
#include <vector>

#include "TestSupport.h"

namespace korvalinjari {
namespace {

bool IsBlack(const TImageCanvas& c, int x, int y) {
  return c.GetPixel(x, y) == clBlack;
}

// The bounding box of the pixels that are not white.
TRect Inked(const TImageCanvas& c) {
  TRect r{c.Width(), c.Height(), -1, -1};
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.GetPixel(x, y) != clWhite) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x);
        r.Bottom = std::max(r.Bottom, y);
      }
  return r;
}

TEST(CanvasTest, MulDivRoundsHalvesAwayFromZeroAndChecksItsRange) {
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(5, -1, 2), -3);
  EXPECT_EQ(MulDiv(7, 3, -2), -11);  // -10.5
  EXPECT_EQ(MulDiv(2, 255, 15), 34);
  EXPECT_THROW(MulDiv(1, 1, 0), EZeroDivide);
  EXPECT_THROW(MulDiv(2000000000, 2, 1), ERangeError);
}

TEST(CanvasTest, RectanglesAndEllipsesExcludeTheirRightAndBottomEdges) {
  TImageCanvas c(20, 20);
  c.Brush.Style = bsClear;
  c.Rectangle(1, 1, 6, 5);
  EXPECT_TRUE(IsBlack(c, 1, 1));
  EXPECT_TRUE(IsBlack(c, 5, 4));
  EXPECT_FALSE(IsBlack(c, 6, 4));
  EXPECT_FALSE(IsBlack(c, 5, 5));
  EXPECT_FALSE(IsBlack(c, 3, 3));  // clear brush: the inside stays

  TImageCanvas e(20, 20);
  e.Brush.Color = clBlack;
  e.Ellipse(9, 9, 12, 12);  // a 3 x 3 mark around (10, 10)
  EXPECT_EQ(Inked(e), (TRect{9, 9, 11, 11}));
}

TEST(CanvasTest, ALineExcludesItsEndPointAndMovesThePen) {
  TImageCanvas c(20, 20);
  c.MoveTo(2, 3);
  c.LineTo(8, 3);
  EXPECT_EQ(Inked(c), (TRect{2, 3, 7, 3}));
  EXPECT_EQ(c.PenPos(), (TPoint{8, 3}));
}

TEST(CanvasTest, PiesRunCounterClockwiseFromTheFirstRadial) {
  TImageCanvas c(21, 21);
  c.Brush.Color = clBlack;
  // From the radial to the right to the radial upwards: the upper right quarter.
  c.Pie(0, 0, 21, 21, 20, 10, 10, 0);
  EXPECT_TRUE(IsBlack(c, 15, 5));
  EXPECT_FALSE(IsBlack(c, 5, 5));
  EXPECT_FALSE(IsBlack(c, 15, 15));
  EXPECT_FALSE(IsBlack(c, 5, 15));
}

TEST(CanvasTest, NotXorDrawnTwiceRestoresTheBackBuffer) {
  TImageCanvas c(30, 30);
  c.Brush.Color = RgbColor(10, 200, 30);
  c.FillRect({0, 0, 15, 30});
  const QImage before = c.Image();
  c.Pen.Mode = pmNotXor;
  c.Pen.Style = psDot;
  c.Brush.Style = bsClear;
  c.Rectangle(3, 3, 25, 20);
  EXPECT_NE(c.Image(), before);
  c.Rectangle(3, 3, 25, 20);
  EXPECT_EQ(c.Image(), before);
}

TEST(CanvasTest, FloodFillStopsAtTheBorderColour) {
  TImageCanvas c(30, 30);
  c.Brush.Style = bsClear;
  c.Rectangle(5, 5, 20, 20);
  c.Brush = {RgbColor(200, 0, 0), bsSolid};
  EXPECT_TRUE(c.FloodFill(10, 10, clBlack, fsBorder));
  EXPECT_EQ(c.GetPixel(10, 10), RgbColor(200, 0, 0));
  EXPECT_EQ(c.GetPixel(18, 18), RgbColor(200, 0, 0));
  EXPECT_EQ(c.GetPixel(5, 10), clBlack);
  EXPECT_EQ(c.GetPixel(2, 2), clWhite);
  EXPECT_EQ(c.GetPixel(25, 25), clWhite);
  // Starting on the border fills nothing.
  c.Brush.Color = clBlue;
  c.FloodFill(5, 10, clBlack, fsBorder);
  EXPECT_EQ(c.GetPixel(10, 10), RgbColor(200, 0, 0));

  TRecordingCanvas paper(600, {100, 100}, false);
  EXPECT_FALSE(paper.FloodFill(1, 1, clBlack, fsBorder));
  EXPECT_TRUE(paper.Ops().empty());
}

TEST(CanvasTest, TextAlignmentPlacesTheTextAroundItsPoint) {
  struct TCase {
    uint32_t Align;
    bool Left, Above;  // whether the text lies left of / above the point
  };
  for (const TCase& k :
       {TCase{TA_RIGHT | TA_BOTTOM, true, true}, TCase{TA_LEFT | TA_TOP, false, false}}) {
    TImageCanvas c(200, 100);
    c.SetBkMode(TRANSPARENT);
    c.SetTextAlign(k.Align);
    c.TextOut(100, 50, "Mg");
    const TRect r = Inked(c);
    ASSERT_LE(r.Left, r.Right) << "nothing drawn";
    if (k.Left)
      EXPECT_LE(r.Right, 100);
    else
      EXPECT_GE(r.Left, 100);
    if (k.Above)
      EXPECT_LE(r.Bottom, 50);
    else
      EXPECT_GE(r.Top, 50);
  }
  // Centred on the baseline: the letters straddle the point horizontally and stand on it.
  TImageCanvas c(200, 100);
  c.SetBkMode(TRANSPARENT);
  c.SetTextAlign(TA_CENTER | TA_BASELINE);
  c.TextOut(100, 50, "MMMM");
  const TRect r = Inked(c);
  EXPECT_LT(r.Left, 100);
  EXPECT_GT(r.Right, 100);
  EXPECT_LE(r.Bottom, 50);
  EXPECT_GE(r.Bottom, 48);
}

TEST(CanvasTest, TurnedTextRunsUpwards) {
  TImageCanvas c(100, 200);
  c.SetBkMode(TRANSPARENT);
  c.Font.Escapement = 900;
  c.TextOut(50, 150, "MMMMMM");
  const TRect r = Inked(c);
  EXPECT_GT(r.Bottom - r.Top, 2 * (r.Right - r.Left));
  EXPECT_LE(r.Bottom, 150);
}

// The boxes of the text log hold the letters drawn, upright and turned, by every alignment;
// without a log nothing is listed.
TEST(CanvasTest, TheTextLogHoldsEachTextWithThePixelsItTakes) {
  struct TCase {
    uint32_t Align;
    int32_t Escapement;
  };
  for (const TCase& k : {TCase{TA_LEFT | TA_TOP, 0}, TCase{TA_RIGHT | TA_BOTTOM, 0},
                         TCase{TA_CENTER | TA_BASELINE, 0}, TCase{TA_CENTER | TA_BOTTOM, 900}}) {
    SCOPED_TRACE(std::to_string(k.Align) + " turned " + std::to_string(k.Escapement));
    TImageCanvas c(300, 300);
    c.SetBkMode(TRANSPARENT);
    c.SetTextAlign(k.Align);
    c.Font.Escapement = k.Escapement;
    std::vector<TTextBox> log;
    c.SetTextLog(&log);
    c.TextOut(150, 150, "Mgy 12");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Text, "Mgy 12");
    const TRect box = log[0].Rect;
    // Every pixel of the text inside its box (a pixel of the letters' smoothing may touch it).
    const TRect r = Inked(c);
    EXPECT_GE(r.Left, box.Left - 1);
    EXPECT_GE(r.Top, box.Top - 1);
    EXPECT_LE(r.Right, box.Right);
    EXPECT_LE(r.Bottom, box.Bottom);
    // And the box not much larger than the letters.
    EXPECT_LE((box.Right - box.Left) * (box.Bottom - box.Top),
              2 * (r.Right - r.Left + 1) * (r.Bottom - r.Top + 1));
    c.SetTextLog(nullptr);
    c.TextOut(10, 10, "not listed");
    EXPECT_EQ(log.size(), 1u);
  }
}

TEST(CanvasTest, TheBackgroundFollowsTheBrushUntilSetDirectly) {
  TRecordingCanvas c(96, {100, 100});
  c.Brush = {clRed, bsSolid};
  EXPECT_EQ(c.GetBkMode(), OPAQUE);
  EXPECT_EQ(c.GetBkColor(), clRed);
  c.SetBkMode(TRANSPARENT);
  EXPECT_EQ(c.GetBkMode(), TRANSPARENT);
  c.Brush.Style = bsClear;
  EXPECT_EQ(c.GetBkMode(), TRANSPARENT);
  c.Brush = {clBlue, bsSolid};
  EXPECT_EQ(c.GetBkMode(), OPAQUE);
  EXPECT_EQ(c.GetBkColor(), clBlue);
}

// Every combination of styles comes back as it was given, and giving styles takes the others off.
TEST(CanvasTest, AFontCarriesExactlyTheStylesGivenIt) {
  for (TFontStyles styles = 0; styles <= (fsBold | fsItalic | fsUnderline | fsStrikeOut);
       ++styles) {
    QFont font;
    ApplyFontStyles(font, fsBold | fsItalic | fsUnderline | fsStrikeOut);
    ApplyFontStyles(font, styles);
    EXPECT_EQ(FontStylesOf(font), styles);
    EXPECT_EQ(font.bold(), (styles & fsBold) != 0);
    EXPECT_EQ(font.strikeOut(), (styles & fsStrikeOut) != 0);
  }
}

TEST(CanvasTest, FontSizesFollowTheDeviceResolution) {
  TRecordingCanvas screen(96, {10, 10}), paper(600, {10, 10});
  EXPECT_EQ(screen.Font.Height, -11);
  EXPECT_EQ(screen.Font.Size(), 8);
  EXPECT_EQ(paper.Font.Height, -67);
  EXPECT_EQ(paper.Font.Size(), 8);
  // The same text is about 600/96 times wider on paper.
  const double ratio =
      static_cast<double>(paper.TextWidth("1234567890")) / screen.TextWidth("1234567890");
  EXPECT_NEAR(ratio, 600.0 / 96.0, 0.5);
}

TEST(CanvasTest, CourierNewIsDrawnWithAFixedPitchFamilyOfThisMachine) {
  const std::string family = ResolvedFontFamily("Courier New", fpDefault);
  EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromStdString(family))) << family;
  // Every character takes the same advance, whatever the font's own metadata says (a machine's
  // monospace family may not declare its spacing).
  const QFontMetricsF metrics(ToQFont(TFont{"Courier New"}));
  EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QStringLiteral("iiiiiiiiii")),
                   metrics.horizontalAdvance(QStringLiteral("MMMMMMMMMM")))
      << family;
  EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QStringLiteral("..........")),
                   metrics.horizontalAdvance(QStringLiteral("WWWWWWWWWW")))
      << family;
  EXPECT_TRUE(IsScalableFont(TFont{"Courier New"}));
}

// The tests run on a font set of their own (tests/fonts/), whatever fonts the machine carries:
// the DejaVu faces alone, the names the program asks for falling back on them by kind.
TEST(CanvasTest, TheTestsDrawWithTheDejaVuFacesAlone) {
  // Beside the faces the database lists the generic names it resolves ("Sans Serif" ...).
  const QStringList generic = {"Sans Serif", "Serif", "Monospace"};
  for (const QString& family : QFontDatabase::families())
    EXPECT_TRUE(family.startsWith(QStringLiteral("DejaVu")) || generic.contains(family))
        << family.toStdString();
  const std::pair<const char*, const char*> cases[] = {
      {"MS Sans Serif", "DejaVu Sans"},    {"Arial", "DejaVu Sans"},
      {"Times New Roman", "DejaVu Serif"}, {"Courier New", "DejaVu Sans Mono"},
      {"Courier", "DejaVu Sans Mono"},     {"", "DejaVu Sans"}};
  for (const auto& [name, family] : cases)
    EXPECT_EQ(ResolvedFontFamily(name, fpDefault), family) << name;
}

TEST(CanvasTest, TheRecordingKeepsEveryOperationWithItsStateAndReplaysIt) {
  TRecordingCanvas rec(96, {60, 40});
  rec.Pen.Color = clRed;
  rec.Pen.Width = 2;
  rec.MoveTo(1, 2);
  rec.LineTo(30, 20);
  rec.Brush = {clBlue, bsSolid};
  rec.Ellipse(5, 5, 15, 15);
  rec.SetTextAlign(TA_RIGHT | TA_BOTTOM);
  rec.TextOut(50, 30, "ab");
  ASSERT_EQ(rec.Ops().size(), 3u);
  EXPECT_EQ(rec.Ops()[0].ToString(), "Line 1,2 30,20");
  EXPECT_EQ(rec.Ops()[0].State.Pen.Color, clRed);
  EXPECT_EQ(rec.Ops()[0].State.Pen.Width, 2);
  EXPECT_EQ(rec.Ops()[1].ToString(), "Ellipse 5,5 15,15");
  EXPECT_EQ(rec.Ops()[1].State.Brush.Color, clBlue);
  EXPECT_EQ(rec.Ops()[2].ToString(), "Text 50,30 \"ab\"");
  EXPECT_EQ(rec.Ops()[2].State.TextAlign, TA_RIGHT | TA_BOTTOM);

  TImageCanvas direct(60, 40), replayed(60, 40);
  direct.Pen.Color = clRed;
  direct.Pen.Width = 2;
  direct.MoveTo(1, 2);
  direct.LineTo(30, 20);
  direct.Brush = {clBlue, bsSolid};
  direct.Ellipse(5, 5, 15, 15);
  direct.SetTextAlign(TA_RIGHT | TA_BOTTOM);
  direct.TextOut(50, 30, "ab");
  rec.Replay(replayed);
  EXPECT_EQ(direct.Image(), replayed.Image());
}

TEST(CanvasTest, APdfPageHasThePaperSizeAtItsResolution) {
  test::TempDir dir;
  const std::string file = dir.File("page.pdf");
  {
    auto pdf = TPrinterCanvas::ForPdf(file, 210, 297, 600);
    EXPECT_EQ(pdf->LogPixelsX(), 600);
    EXPECT_EQ(pdf->PrintableSizeMm(), (TSize{210, 297}));
    EXPECT_NEAR(pdf->PageSizePixels().cx, 4961, 4);  // 210 mm in whole points
    EXPECT_FALSE(pdf->CanFloodFill());
    pdf->Pen.Mode = pmNotXor;  // paper draws plainly
    pdf->Rectangle(100, 100, 1000, 1000);
    pdf->NewPage();
    pdf->TextOut(100, 100, "page 2");
  }
  EXPECT_GT(std::filesystem::file_size(file), 500u);
  EXPECT_NE(test::ReadFileBytes(file).find("/Count 2"), std::string::npos);
}

TEST(CanvasTest, APictureGoesIntoAPdfWithoutLosses) {
  test::TempDir dir;
  const std::string file = dir.File("picture.pdf");
  {
    auto pdf = TPrinterCanvas::ForPdf(file, 210, 297, 600);
    QImage photo(400, 300, QImage::Format_RGB32);  // opaque and many-coloured: JPEG material
    for (int y = 0; y < photo.height(); ++y)
      for (int x = 0; x < photo.width(); ++x)
        photo.setPixelColor(x, y, QColor(x % 256, y % 256, (x * y) % 256));
    pdf->StretchDraw({100, 100, 2500, 1900}, photo);
  }
  const std::string bytes = test::ReadFileBytes(file);
  EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos);
  EXPECT_EQ(bytes.find("/DCTDecode"), std::string::npos);  // no JPEG
}

// The fixed rules measure a font by its character height c: ascent c, descent c div 4,
// external leading c div 8, every character c div 2 wide.
TEST(CanvasTest, AFixedMetricsDeviceMeasuresByItsRules) {
  struct TCase {
    int32_t points;
    TSize abc;  // "abc"
    TTextMetric metric;
  };
  const TCase cases[] = {
      // 10 pt at 600 dpi: c = 83.
      {10, {123, 103}, {103, 83, 20, 0, 10, 41}},
      // 8 pt: c = 67.
      {8, {99, 83}, {83, 67, 16, 0, 8, 33}},
  };
  for (const TCase& t : cases) {
    TRecordingCanvas c(600, {4800, 6960}, false, TTextMeasure::Fixed);
    c.Font.Name = "Any family";
    c.Font.SetSize(t.points);
    EXPECT_EQ(c.TextExtent("abc"), t.abc) << t.points;
    EXPECT_EQ(c.TextWidth("äö"), 2 * t.metric.AveCharWidth) << "characters, not bytes";
    EXPECT_EQ(c.GetTextMetrics(), t.metric) << t.points;
    c.Font.Style = fsBold;
    EXPECT_EQ(c.TextExtent("abc"), t.abc) << "bold measures the same";
  }
}

TEST(CanvasTest, TheTextMetricsOfAFontAgreeWithItsTextHeight) {
  TRecordingCanvas c(600, {4800, 6960});
  c.Font.Name = "Arial";
  c.Font.SetSize(10);
  const TTextMetric tm = c.GetTextMetrics();
  EXPECT_EQ(tm.Height, c.TextHeight("Ag"));
  EXPECT_EQ(tm.Height, tm.Ascent + tm.Descent);
  EXPECT_GE(tm.ExternalLeading, 0);
  EXPECT_GE(tm.InternalLeading, 0);
  EXPECT_NEAR(tm.Ascent + tm.Descent - tm.InternalLeading, 83, 2);  // the 10 points
}

TEST(CanvasTest, AScaledReplayMapsThePageOntoTheRectangle) {
  TRecordingCanvas page(600, {1000, 2000});
  page.Pen.Width = 10;
  page.MoveTo(100, 200);
  page.LineTo(900, 200);
  page.Pen.Width = 1;
  page.RoundRect(100, 100, 301, 301, 40, 60);
  page.Font.Height = -100;
  page.SetTextAlign(TA_CENTER | TA_TOP);
  page.TextOut(500, 1001, "x");
  TRecordingCanvas target(96, {600, 1200});
  page.ReplayScaled(target, {10, 20, 510, 1020});  // half the size, moved by (10, 20)
  ASSERT_EQ(target.Ops().size(), 3u);
  EXPECT_EQ(target.Ops()[0].ToString(), "Line 60,120 460,120");
  EXPECT_EQ(target.Ops()[0].State.Pen.Width, 5);
  // Corners are sizes; 150.5 rounds to the even 150.
  EXPECT_EQ(target.Ops()[1].ToString(), "RoundRect 60,70 160,170 20,30");
  EXPECT_EQ(target.Ops()[1].State.Pen.Width, 1);
  EXPECT_EQ(target.Ops()[2].ToString(), "Text 260,520 \"x\"");
  EXPECT_EQ(target.Ops()[2].State.Font.Height, -50);
  EXPECT_EQ(target.Ops()[2].State.TextAlign, TA_CENTER | TA_TOP);
  // A text keeps the width its page gives it, halved with the page; so it is drawn, and a
  // screen's own letters of that height (wider or narrower) do not change it.
  const int32_t pageWidth = page.TextWidth("x");
  EXPECT_EQ(target.Ops()[2].TextWidth, static_cast<int32_t>(std::nearbyint(pageWidth * 0.5)));
  std::vector<TTextBox> drawn;
  TImageCanvas screen(600, 1200);
  screen.SetTextLog(&drawn);
  page.ReplayScaled(screen, {10, 20, 510, 1020});
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Rect.Right - drawn[0].Rect.Left, target.Ops()[2].TextWidth);
  EXPECT_EQ((drawn[0].Rect.Left + drawn[0].Rect.Right) / 2, 260);
  // An empty rectangle draws nothing.
  TRecordingCanvas none(96, {10, 10});
  page.ReplayScaled(none, {5, 5, 5, 50});
  EXPECT_TRUE(none.Ops().empty());
}

}  // namespace
}  // namespace korvalinjari
