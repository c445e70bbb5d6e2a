/*
 * Checks how a drawing surface turns world units and millimetres into device pixels, and which
 * canvas operations its shapes, texts and dimensions give. A fixture hands the surface a canvas
 * and a window, and the extents then fix scale and origin; where extents are left at their
 * defaults or set one by one, the test calls LaskeSuhteet itself. Most drawing tests read back the
 * operations a recording canvas has stored, while fills are judged by pixels on an image canvas.
 * Expected points are often computed with the surface's own conversions, so the early tests on
 * rounding and scales carry the later ones.
 */
#include "RealImag.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvalinjari {
namespace {

// An owner makes the surface a screen one; a null owner makes it print. The object is static so
// that it outlives the surfaces the tests build on it.
QObject* ScreenOwner() {
  static QObject owner;
  return &owner;
}

// A surface on a recording device of a fixed resolution.
struct TSurface {
  // The canvas takes its size from the window's right and bottom edges, which fits because the
  // windows here start at (0, 0).
  TSurface(int32_t dpi, TRect win, bool printing = false)
      : Canvas(dpi, {win.Right, win.Bottom}), Image(printing ? nullptr : ScreenOwner()) {
    Image.SetCanvas(&Canvas);
    Image.SetWinR(win);
  }
  // Declared before Image, so it is built first and destroyed last: the pointer given to SetCanvas
  // stays valid for the surface's whole life.
  TRecordingCanvas Canvas;
  TRealImage Image;
};

// A 400 x 300 window at 96 dpi showing -10..10 both ways: 15 pixels a unit, origin (200, 150).
struct TWorld : TSurface {
  // With stSameXY the smaller scale serves both axes: 400 / 20 = 20 and 300 / 20 = 15, so 15.
  // Across the width the window therefore shows more than was asked for, about -13.3..13.3.
  TWorld() : TSurface(96, {0, 0, 400, 300}) {
    Image.SetScaleType(stSameXY);
    Image.SetMaxMinValues(10, -10, 10, -10);
  }
};

// The same world on a back buffer of 400 x 300 pixels.
struct TPictureWorld {
  // A recording tells which calls were made, not where a fill ended up; tests that ask for the
  // colour at a point need real pixels.
  TPictureWorld() : Canvas(400, 300), Image(ScreenOwner()) {
    Image.SetCanvas(&Canvas);
    Image.SetWinR({0, 0, 400, 300});
    Image.SetScaleType(stSameXY);
    Image.SetMaxMinValues(10, -10, 10, -10);
  }
  TImageCanvas Canvas;
  TRealImage Image;
};

// The paper case tells 25.41 from the usual 25.4: 100 * 600 / 25.41 = 2361.3, while 25.4 would
// give 2362.2. At 96 dpi both round to 76.
TEST(RealImagTest, MillimetresBecomePixelsBy25_41PerInch) {
  TSurface screen(96, {0, 0, 400, 300});
  screen.Image.LaskeSuhteet();
  EXPECT_EQ(screen.Image.Mm_PixX(20), 76);  // 75.56
  EXPECT_EQ(screen.Image.Pix_MmX(76), 20);
  TSurface paper(600, {0, 0, 4000, 3000});
  paper.Image.LaskeSuhteet();
  EXPECT_EQ(paper.Image.Mm_PixX(100), 2361);
  EXPECT_EQ(paper.Image.Mm_PixY(100), 2361);
}

TEST(RealImagTest, HalvesRoundToTheEvenNeighbour) {
  TSurface s(96, {0, 0, 100, 100});
  // 100 pixels over 100 units keep the halves exact in binary, so the results below depend on the
  // rounding rule alone. Rounding halves upwards would turn 2.5 into 3, and truncation would turn
  // 3.5 into 3.
  s.Image.SetMaxMinValues(100, 0, 100, 0);  // one pixel a unit, origin at the left edge
  ASSERT_DOUBLE_EQ(s.Image.XScale(), 1.0);
  ASSERT_EQ(s.Image.XOrig(), 0);
  EXPECT_EQ(s.Image.XRuutu(2.5), 2);
  EXPECT_EQ(s.Image.XRuutu(3.5), 4);
  EXPECT_EQ(s.Image.XRuutu(-2.5), -2);
}

TEST(RealImagTest, DefaultExtentsPutTheOriginInTheMiddleOfTheWindow) {
  TSurface s(96, {0, 0, 400, 300});
  s.Image.SetScaleType(stSameXY);
  s.Image.LaskeSuhteet();
  ASSERT_TRUE(s.Image.ScaleOk());
  // The default extents span 2.4 units each way: 300 / 2.4 = 125 binds, against 400 / 2.4 = 166.7.
  // The left edge is then -200 / 125 = -1.6 and the top 150 / 125 = 1.2.
  EXPECT_DOUBLE_EQ(s.Image.XScale(), 125.0);
  EXPECT_DOUBLE_EQ(s.Image.YScale(), 125.0);
  EXPECT_EQ(s.Image.XOrig(), 200);
  EXPECT_EQ(s.Image.YOrig(), 150);
  EXPECT_EQ(s.Image.WinD(), (TRect{0, 0, 400, 300}));
  EXPECT_NEAR(s.Image.WinR2Top().Xk, -1.6, 1e-12);
  EXPECT_NEAR(s.Image.WinR2Top().Yk, 1.2, 1e-12);
}

// The x scale serves both axes if the height has room for it. In the tall window 100 / 2.4 needs
// 100 of the 400 pixels; in the flat one 400 / 2.4 would need 400 pixels where there are 100, so
// each axis gets its own scale.
TEST(RealImagTest, XBasisFallsBackToSeparateScalesWhenXDoesNotBind) {
  TSurface tall(96, {0, 0, 100, 400});
  tall.Image.SetScaleType(stXBasis);
  tall.Image.LaskeSuhteet();
  EXPECT_DOUBLE_EQ(tall.Image.XScale(), tall.Image.YScale());
  TSurface flat(96, {0, 0, 400, 100});
  flat.Image.SetScaleType(stXBasis);
  flat.Image.LaskeSuhteet();
  EXPECT_NEAR(flat.Image.XScale(), 400 / 2.4, 1e-9);
  EXPECT_NEAR(flat.Image.YScale(), 100 / 2.4, 1e-9);
}

// Too little room is reported through ScaleOk, not by an exception. The origin stays at 150, the
// middle of the earlier 300 pixel window, so the first LaskeSuhteet is needed to have values to
// keep.
TEST(RealImagTest, AWindowNoLargerThanItsMarginsKeepsThePreviousScales) {
  TSurface s(96, {0, 0, 400, 300});
  s.Image.LaskeSuhteet();
  const double scale = s.Image.YScale();
  s.Image.SetWinR({0, 0, 400, 76});
  s.Image.SetTopMargin(10);
  s.Image.SetBottomMargin(10);  // 21 mm are 79 pixels
  s.Image.LaskeSuhteet();
  EXPECT_FALSE(s.Image.ScaleOk());
  EXPECT_EQ(s.Image.YScale(), scale);
  EXPECT_EQ(s.Image.YOrig(), 150);
}

TEST(RealImagTest, AZeroWidthExtentRaisesAndKeepsThePreviousScales) {
  TSurface s(96, {0, 0, 400, 300});
  s.Image.LaskeSuhteet();
  const double scale = s.Image.XScale();
  const int32_t origin = s.Image.XOrig();
  // The single setters accept equal limits; the division by the zero width is met in LaskeSuhteet.
  // Scale and origin must both survive it, or later drawing would mix old and new values.
  s.Image.SetXmin(1);
  s.Image.SetXmax(1);
  EXPECT_THROW(s.Image.LaskeSuhteet(), EZeroDivide);
  EXPECT_FALSE(s.Image.ScaleOk());
  EXPECT_EQ(s.Image.XScale(), scale);
  EXPECT_EQ(s.Image.XOrig(), origin);
  s.Image.SetScaleType(stSameXY);
  EXPECT_THROW(s.Image.LaskeSuhteet(), EZeroDivide);
}

TEST(RealImagTest, IntegersOutOfTheirRangeRaise) {
  TWorld w;
  EXPECT_THROW(w.Image.XRuutu(1e9), ERangeError);  // 1.5e10 pixels
  EXPECT_THROW(w.Image.SetKohta(65536), ERangeError);
  EXPECT_THROW(w.Image.SetLeftMargin(-1), ERangeError);
  // The largest shift allowed, as 65536 was refused above; it stays in force for the next two
  // conversions.
  w.Image.SetKohta(65535);
  EXPECT_NO_THROW(w.Image.YrKohta(0));
  // The pixel itself is 150 + 143165560 * 15 = 2147483550, just 97 below the 32-bit maximum.
  // Adding the shift of 65535 goes past it, which raises EIntOverflow, whereas a conversion that
  // does not fit raises ERangeError.
  EXPECT_THROW(w.Image.YrKohta(-1.4316556e8), EIntOverflow);  // fits 32 bits, not with the shift
}

// At 15 pixels a unit, y = 3 lies at 150 - 45 = 105. After the shift YrKohta and DoubleToPoint
// give 115, YRuutu still 105, so the two kinds of y must not be mixed in one shape.
TEST(RealImagTest, TheVerticalShiftMovesDrawingButNotYRuutu) {
  TWorld w;
  const int32_t y = w.Image.YrKohta(3);
  w.Image.SetKohta(10);
  EXPECT_EQ(w.Image.YrKohta(3), y + 10);
  EXPECT_EQ(w.Image.YRuutu(3), y);
  EXPECT_EQ(w.Image.DoubleToPoint(3, 3).Y, y + 10);
}

TEST(RealImagTest, SetMaxMinValuesTakesTheMaximaFirst) {
  TSurface s(96, {0, 0, 400, 300});
  // The order is Xmax, Xmin, Ymax, Ymin; swapping a pair would turn the axis round.
  s.Image.SetMaxMinValues(10, 0, 5, -5);
  EXPECT_EQ(s.Image.Xmin(), 0);
  EXPECT_EQ(s.Image.Xmax(), 10);
  EXPECT_EQ(s.Image.Ymin(), -5);
  EXPECT_EQ(s.Image.Ymax(), 5);
}

TEST(RealImagTest, ASurfaceWithoutOwnerPrintsAndMeasuresThePrinter) {
  TSurface s(96, {0, 0, 4000, 3000}, true);
  EXPECT_TRUE(s.Image.Printing());
  EXPECT_EQ(s.Image.GetWinPrnColor(clRed), clBlack);
  TRecordingCanvas printer(600, {4961, 7016});
  // The printer canvas is a shared setting, so the previous one is put back at once. It has to be
  // in place during LaskeSuhteet, where the resolution is taken: the result is 600 dpi although
  // the surface's own canvas has 96.
  TCanvas* previous = SetPrinterCanvas(&printer);
  s.Image.LaskeSuhteet();
  SetPrinterCanvas(previous);
  EXPECT_EQ(s.Image.LogPixX(), 600);
  EXPECT_EQ(s.Image.Mm_PixX(100), 2361);

  TWorld screen;
  EXPECT_FALSE(screen.Image.Printing());
  EXPECT_EQ(screen.Image.GetWinPrnColor(clRed), clRed);
}

// The sizes are millimetres: 0.5 mm is 1.89 pixels, rounded to 2. The far ends lie one pixel
// beyond centre plus size, so a radius of 1 round (200, 150) gives the box 199..202 and arms of 2
// give 198..203.
TEST(RealImagTest, MarksHaveTheirLeastSizes) {
  TWorld w;
  w.Image.NolYmp(0, 0, 0.1);   // below a pixel: radius 1
  w.Image.NolRist(0, 0, 0.5);  // 2 pixels: arms of at least 2
  ASSERT_EQ(w.Canvas.Ops().size(), 3u);
  EXPECT_EQ(w.Canvas.Ops()[0].ToString(), "Ellipse 199,149 202,152");
  EXPECT_EQ(w.Canvas.Ops()[1].ToString(), "Line 198,150 203,150");
  EXPECT_EQ(w.Canvas.Ops()[2].ToString(), "Line 200,148 200,153");
}

TEST(RealImagTest, ASectorRunsCounterClockwiseBetweenItsAngles) {
  TWorld w;
  w.Image.PiirraSektori(1, 1, 5, 0, 90);
  ASSERT_EQ(w.Canvas.Ops().size(), 1u);
  const TCanvasOp& pie = w.Canvas.Ops()[0];
  EXPECT_EQ(pie.Kind, TCanvasOpKind::Pie);
  // The box is given by its lower left and upper right corners, centre minus and plus the radius,
  // with one pixel added to the second. The last two points lie on the circle at the start angle,
  // 0, and the end angle, 90.
  EXPECT_EQ(pie.Points[0], w.Image.DoubleToPoint(-4, -4));
  EXPECT_EQ(pie.Points[1], (TPoint{w.Image.XRuutu(6) + 1, w.Image.YrKohta(6) + 1}));
  EXPECT_EQ(pie.Points[2], w.Image.DoubleToPoint(6, 1));
  EXPECT_EQ(pie.Points[3], w.Image.DoubleToPoint(1, 6));

  // Drawn: the quarter disc above and right of the centre, wherever the origin lies.
  w.Canvas.Clear();
  // Black differs from the white of the image, so a filled pixel can be told from an untouched one
  // when the recording is replayed. Both probes lie 2.83 units from the centre, well within the
  // radius of 5, in opposite quadrants.
  w.Canvas.Brush.Color = clBlack;
  w.Image.PiirraSektori(1, 1, 5, 0, 90);
  TImageCanvas image(400, 300);
  w.Canvas.Replay(image);
  const TPoint inside = w.Image.DoubleToPoint(3, 3), opposite = w.Image.DoubleToPoint(-1, -1);
  EXPECT_EQ(image.GetPixel(inside.X, inside.Y), clBlack);
  EXPECT_EQ(image.GetPixel(opposite.X, opposite.Y), clWhite);
}

TEST(RealImagTest, AnInfiniteLineIsClippedToTheShrunkDrawingArea) {
  TWorld w;
  // The arguments are a, b and c of ax + by + c = 0, then an inset in millimetres. Here x = 2
  // gives 200 + 2 * 15 = 230; the inset of 10 mm below is 38 pixels, hence 38..362.
  w.Image.PiirraSuora(1, 0, -2, 0);  // x = 2
  w.Image.PiirraSuora(0, 1, 0, 0);   // the x axis
  w.Image.PiirraSuora(0, 1, 0, 10);  // 10 mm in from both sides
  ASSERT_EQ(w.Canvas.Ops().size(), 3u);
  EXPECT_EQ(w.Canvas.Ops()[0].ToString(), "Line 230,300 230,0");
  EXPECT_EQ(w.Canvas.Ops()[1].ToString(), "Line 0,150 400,150");
  EXPECT_EQ(w.Canvas.Ops()[2].ToString(), "Line 38,150 362,150");
}

TEST(RealImagTest, ATubeIsARingOnPaperAndOnScreen) {
  {
    TSurface paper(600, {0, 0, 4000, 3000}, true);
    paper.Image.SetScaleType(stSameXY);
    paper.Image.SetMaxMinValues(200, -200, 200, -200);
    paper.Canvas.Brush = {clGray, bsSolid};
    paper.Image.PiirraPutki(0, 0, 50, 10);
    const auto& ops = paper.Canvas.Ops();
    // On paper the ring is a grey disc with a white one on top, so their order matters and
    // whatever lay inside the tube is covered.
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].State.Brush.Color, clGray);
    EXPECT_EQ(ops[1].State.Brush.Color, clWhite);
    EXPECT_EQ(paper.Canvas.Brush.Color, clGray);
  }
  {
    TWorld screen;
    screen.Canvas.Brush = {clGray, bsSolid};
    // 0.1 units are 1.5 pixels, rounded to 2: too thin a wall to be flood filled.
    screen.Image.PiirraPutki(0, 0, 5, 0.1);  // a wall of 2 pixels: two outlines
    EXPECT_TRUE(screen.Canvas.OpsOf(TCanvasOpKind::FloodFill).empty());
    EXPECT_EQ(screen.Canvas.Ops()[0].State.Brush.Style, bsClear);
    screen.Canvas.Clear();
    screen.Image.PiirraPutki(0, 0, 5, 1);
    const auto fills = screen.Canvas.OpsOf(TCanvasOpKind::FloodFill);
    ASSERT_EQ(fills.size(), 2u);
    // The fills start in the middle of the wall: outer radius 5 less half the wall of 1 is 4.5,
    // left and right of the centre.
    EXPECT_EQ(fills[0]->Points[0], screen.Image.DoubleToPoint(-4.5, 0));
    EXPECT_EQ(fills[1]->Points[0], screen.Image.DoubleToPoint(4.5, 0));
    EXPECT_EQ(fills[0]->State.Brush.Color, clGray);
    EXPECT_EQ(fills[0]->Color, clBlack);  // bounded by the pen
    EXPECT_EQ(screen.Canvas.Brush.Style, bsSolid);
  }
  // On a back buffer the ring is grey and the inside stays as it was.
  TPictureWorld w;
  TImageCanvas& image = w.Canvas;
  TRealImage& surface = w.Image;
  image.Brush = {clGray, bsSolid};
  surface.PiirraPutki(0, 0, 5, 1);
  const TPoint wall = surface.DoubleToPoint(0, 4.5), hole = surface.DoubleToPoint(0, 0);
  EXPECT_EQ(image.GetPixel(wall.X, wall.Y), clGray);
  EXPECT_EQ(image.GetPixel(hole.X, hole.Y), clWhite);
  // A corner far outside the ring: it would be grey if the fill had leaked through the outline.
  EXPECT_EQ(image.GetPixel(5, 5), clWhite);
}

TEST(RealImagTest, ACurvedPlateIsFilledBetweenItsArcs) {
  TPictureWorld w;
  TImageCanvas& image = w.Canvas;
  TRealImage& surface = w.Image;
  image.Brush = {clRed, bsSolid};
  surface.PiirraLevyKaari(0, 0, 6, 0, 90, 2);
  // Reads the pixel at a polar position about the world origin, with angles counter-clockwise in
  // degrees. Going through DoubleToPoint takes care of the device's downward y.
  const auto at = [&](double r, double deg) {
    const double a = deg * 3.14159265358979 / 180;
    const TPoint p = surface.DoubleToPoint(r * std::cos(a), r * std::sin(a));
    return image.GetPixel(p.X, p.Y);
  };
  EXPECT_EQ(at(6, 45), clRed);
  EXPECT_EQ(at(6, 10), clRed);
  EXPECT_EQ(at(3, 45), clWhite);
  EXPECT_EQ(at(6, 135), clWhite);
  // Filled as one polygon, never by a flood fill that could run out of the outline.
  TSurface paper(600, {0, 0, 4000, 3000}, true);
  paper.Image.SetScaleType(stSameXY);
  paper.Image.SetMaxMinValues(10, -10, 10, -10);
  TRecordingCanvas noFill(600, {4000, 3000}, false);
  // The replacement has the same resolution and size as the first canvas, so the plate keeps its
  // geometry.
  paper.Image.SetCanvas(&noFill);
  paper.Image.PiirraLevyKaari(0, 0, 6, 0, 90, 2);
  EXPECT_EQ(noFill.OpsOf(TCanvasOpKind::Polygon).size(), 1u);
  EXPECT_TRUE(noFill.OpsOf(TCanvasOpKind::FloodFill).empty());
  EXPECT_EQ(noFill.OpsOf(TCanvasOpKind::Arc).size(), 2u);
}

TEST(RealImagTest, TwoPointsArePlainLines) {
  TWorld w;
  const std::vector<Double2Point> two{{0, 0}, {1, 1}}, three{{0, 0}, {1, 1}, {1, 0}};
  w.Image.PiirraMonikulmio(uint16_t{2}, two);
  // In this overload the first argument is no count: two points are drawn although it is 0. The
  // other overload takes a count, and one larger than the vector raises, as the last line checks.
  w.Image.PiirraMonikulmio(0, TPointList{{0, 0}, {1, 1}});
  w.Image.PiirraMonikulmio(uint16_t{3}, three);
  w.Image.PiirraLevy(0, 0, 3, 0, 0);  // no thickness: a line
  w.Image.PiirraLevy(1, 1, 1, 1, 2);  // no length: nothing
  const auto& ops = w.Canvas.Ops();
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].Kind, TCanvasOpKind::Line);
  EXPECT_EQ(ops[1].Kind, TCanvasOpKind::Line);
  EXPECT_EQ(ops[2].Kind, TCanvasOpKind::Polygon);
  EXPECT_EQ(ops[3].Kind, TCanvasOpKind::Line);
  EXPECT_THROW(w.Image.PiirraMonikulmio(uint16_t{4}, three), ERangeError);
}

TEST(RealImagTest, CornerPointsAreMarkedAndNumbered) {
  TWorld w;
  // The 1 asks for corner marks. Numbers start from 1, so the third corner reads "3", and they are
  // written with a clear brush that is put back to solid afterwards.
  w.Image.PiirraMurtoviiva(1, TPointList{{0, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(w.Canvas.OpsOf(TCanvasOpKind::Polyline).size(), 1u);
  const auto texts = w.Canvas.OpsOf(TCanvasOpKind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2]->Text, "3");
  EXPECT_EQ(texts[2]->Points[0], w.Image.DoubleToPoint(1, 1));
  EXPECT_EQ(texts[2]->State.Brush.Style, bsClear);
  EXPECT_EQ(w.Canvas.OpsOf(TCanvasOpKind::Ellipse).size(), 3u);
  EXPECT_EQ(w.Canvas.Brush.Style, bsSolid);
}

TEST(RealImagTest, TextKeepsItsGapByTheAlignment) {
  // The point (2, 2) is pixel (230, 120). The gap moves the text away from it on the side it is
  // written: right and bottom alignment give 226 and 116, while centre and baseline add nothing.
  TWorld w;
  w.Canvas.SetTextAlign(TA_RIGHT | TA_BOTTOM);
  w.Image.CoCaTextOut(2, 2, 1, 1, "a");  // 1 mm is 4 pixels at 96 dpi
  w.Canvas.SetTextAlign(TA_CENTER | TA_BASELINE);
  w.Image.CoCaTextOut(2, 2, 1, 1, "b");
  w.Canvas.SetTextAlign(TA_LEFT | TA_TOP);
  w.Image.SetKohta(5);
  // 2 mm are 8 pixels and 1 mm is 4, so x is 230 + 8 = 238; y also takes the vertical shift: 120 +
  // 4 + 5 = 129.
  w.Image.CoTextOut(2, 2, "c");  // 2 mm and 1 mm by default
  const auto texts = w.Canvas.OpsOf(TCanvasOpKind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->Points[0], (TPoint{226, 116}));
  EXPECT_EQ(texts[1]->Points[0], (TPoint{230, 120}));
  EXPECT_EQ(texts[2]->Points[0], (TPoint{238, 129}));
}

// The direction (degrees, counter-clockwise from +x as seen) of a device point from another.
double SeenAngle(const TPoint& from, const TPoint& to) {
  // Device y grows downwards, so its difference is negated to get the angle as seen.
  const double a = std::atan2(-(to.Y - from.Y), to.X - from.X) * 180.0 / 3.14159265358979;
  return a < 0 ? a + 360 : a;
}

TEST(RealImagTest, AnArrowArcPointsAlongItsArc) {
  struct TCase {
    int32_t Suunta;
    double From, To;
  };
  for (const TCase& k : {TCase{1, 30, 120}, TCase{-1, 30, 120}, TCase{1, 350, 10},
                         TCase{-1, 350, 10}, TCase{1, -30, 30}}) {
    TWorld w;
    w.Image.PiirraNuoliKaari(k.Suunta, 0, 0, 20, k.From, k.To);  // 20 mm
    ASSERT_EQ(w.Canvas.OpsOf(TCanvasOpKind::Arc).size(), 1u);
    const auto lines = w.Canvas.OpsOf(TCanvasOpKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    const TPoint centre = w.Image.DoubleToPoint(0, 0);
    const TPoint tip = lines[0]->Points[0];
    const double tipAngle = SeenAngle(centre, tip);
    // Direction 1 puts the tip at the start angle, -1 at the end angle.
    const double headAt = k.Suunta == 1 ? k.From : k.To;
    // The remainder brings the difference into -180..180, so a tip seen at 330 matches a start of
    // -30. One pixel at a radius of 76 is about 0.75 degrees, which the tolerance of 1 covers.
    EXPECT_NEAR(std::remainder(tipAngle - headAt, 360.0), 0.0, 1.0);
    // The wings lie back along the arc, inside its sweep.
    for (const TCanvasOp* wing : lines) {
      const double a = SeenAngle(centre, wing->Points[1]);
      // From a tip at the start the arc goes on to larger angles, from one at the end to smaller;
      // multiplying by the direction makes both positive. For 350..10 with -1, a wing at 5 gives
      // -5 * -1 = 5.
      const double into = std::remainder(a - headAt, 360.0);
      EXPECT_GT(into * k.Suunta, 2.0)
          << k.From << ".." << k.To << " " << k.Suunta << " tip " << tipAngle << " wing " << a;
    }
  }
}

TEST(RealImagTest, AHorizontalDimensionRunsFiveMillimetresBelowTheLowerPoint) {
  TSurface s(96, {0, 0, 800, 400});
  s.Image.SetScaleType(stSameXY);
  s.Image.SetMaxMinValues(200, -200, 100, -100);  // 2 pixels a unit
  // An offset of 0 stands for the default distance of 5 mm, 19 pixels here. The sixth argument is
  // the number of decimals, the seventh places the text when it does not fit.
  s.Image.MitoitaVaakaVali(-50, 10, 50, 20, 0, 0, 2, "");
  const TDimensionRec& d = s.Image.MitRec();
  ASSERT_TRUE(d.DimOk);
  EXPECT_EQ(d.DimStr, "100");
  EXPECT_EQ(d.XYrD1.Y, s.Image.YRuutu(10) + 19);  // 5 mm
  EXPECT_EQ(d.XYrD1.X, s.Image.XRuutu(-50));
  EXPECT_EQ(d.XYrD2.X, s.Image.XRuutu(50));
  EXPECT_DOUBLE_EQ(d.DimKulma, 0.0);
  EXPECT_EQ(d.TxtAlign, TA_CENTER);
  EXPECT_EQ(d.XYt, (TPoint{s.Image.XRuutu(0), d.XYrD1.Y}));
  // The extension lines start near the real points.
  EXPECT_EQ(d.XYr01.X, s.Image.XRuutu(-50));
  EXPECT_EQ(d.XYr31.X, s.Image.XRuutu(50));
  EXPECT_EQ(d.XYr31.Y, s.Image.YRuutu(20) + 8);  // 2 mm from the point
  const auto texts = s.Canvas.OpsOf(TCanvasOpKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->State.TextAlign, TA_CENTER | TA_BOTTOM);
  EXPECT_EQ(texts[0]->State.Font.Name, "Courier New");
  EXPECT_EQ(s.Canvas.Pen.Width, 1);

  s.Image.SetScaleFactor(lu_M);
  s.Image.MitoitaVaakaVali(-50, 10, 50, 20, 0, 0, 2, "bs = ");
  // In metres the 100 units become 0.100, with three decimals although none were asked for, so no
  // millimetre is lost.
  EXPECT_EQ(s.Image.MitRec().DimStr, "bs = 0.100");
}

TEST(RealImagTest, ANarrowDimensionWritesItsTextOutside) {
  TSurface s(96, {0, 0, 800, 400});
  s.Image.SetScaleType(stSameXY);
  s.Image.SetMaxMinValues(200, -200, 100, -100);
  // 4 units are 8 pixels, too narrow for the text. The 0 before the prefix sends it out past the
  // left end, where right alignment makes it run away from the line; the 2 further down does the
  // same on the right.
  s.Image.MitoitaVaakaVali(0, 0, 4, 0, -5, 0, 0, "width ");
  const TDimensionRec& left = s.Image.MitRec();
  EXPECT_EQ(left.TxtAlign, TA_RIGHT);
  const TPoint overshoot =
      TRealImage::SiirraJananLoppuPiste(left.XYrD2, left.XYrD1, s.Image.Mm_PixX(1.5));
  EXPECT_EQ(left.XYt, overshoot);
  EXPECT_LT(left.XYr11.X, overshoot.X - 20);        // the line runs on under the text
  EXPECT_EQ(left.XYrD1.Y, s.Image.YRuutu(0) - 19);  // above for a negative offset

  s.Image.MitoitaVaakaVali(0, 0, 4, 0, 0, 0, 2, "width ");
  EXPECT_EQ(s.Image.MitRec().TxtAlign, TA_LEFT);
  EXPECT_EQ(s.Image.MitRec().XYt,
            TRealImage::SiirraJananLoppuPiste(s.Image.MitRec().XYrD1, s.Image.MitRec().XYrD2,
                                              s.Image.Mm_PixX(1.5)));
}

TEST(RealImagTest, AVerticalDimensionWritesItsTextTurned) {
  TSurface s(96, {0, 0, 800, 400});
  s.Image.SetScaleType(stSameXY);
  s.Image.SetMaxMinValues(200, -200, 100, -100);
  s.Image.MitoitaPystyVali(10, -40, 20, 40, 0, 1, 2, "hs = ");
  const TDimensionRec& d = s.Image.MitRec();
  // The angle is in degrees, the font's escapement in tenths of a degree, hence 900 below. The
  // changed font must not stay on the canvas, or later texts would be turned too.
  EXPECT_DOUBLE_EQ(d.DimKulma, 90.0);
  EXPECT_EQ(d.DimStr, "hs = 80.0");
  EXPECT_EQ(d.XYrD1.X, s.Image.XRuutu(20) + 19);  // right of the rightmost point
  const auto texts = s.Canvas.OpsOf(TCanvasOpKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->State.Font.Escapement, 900);
  EXPECT_EQ(s.Canvas.Font.Escapement, 0);  // the canvas font is back
}

TEST(RealImagTest, DimensionHelpers) {
  TWorld w;
  // Coinciding points give -1, and MitoitaVali then draws nothing; a difference in one coordinate
  // is enough for 0.
  EXPECT_EQ(w.Image.MittaValiOk(1, 2, 1, 2), -1);
  EXPECT_EQ(w.Image.MittaValiOk(1, 2, 1, 3), 0);
  w.Image.MitoitaVali(1, 1, 1, 1, 0, 0, 0, "");
  EXPECT_TRUE(w.Canvas.Ops().empty());
  EXPECT_EQ(TRealImage::SiirraJananLoppuPiste({0, 0}, {10, 0}, 5), (TPoint{15, 0}));
  EXPECT_EQ(TRealImage::SiirraJananLoppuPiste({0, 0}, {10, 0}, 0), (TPoint{10, 0}));
  EXPECT_TRUE(TRealImage::OnVasenPaa({0, 5}, {3, 5}));
  // With equal x the point lower on the screen, with the larger y, counts as the left end.
  EXPECT_TRUE(TRealImage::OnVasenPaa({3, 5}, {3, 1}));
  EXPECT_FALSE(TRealImage::OnVasenPaa({3, 5}, {0, 5}));

  const TDimensionRec d = w.Image.PiirraMittaViiva(-5, 0, 5, 0, 0, 3.0);
  EXPECT_EQ(w.Image.DimParam0(), 3.0);
  ASSERT_TRUE(d.DimOk);
  // Each end is lengthened by its own offset.
  w.Canvas.Clear();
  // The first length goes past the first end and the second past the other, 15 and 30 pixels here.
  // Different values show up a swap of the two.
  const TDimensionRec e = w.Image.PiirraDimViivanJatko(4, 8, d);
  EXPECT_EQ(e.XYr11, TRealImage::SiirraJananLoppuPiste(d.XYrD2, d.XYrD1, w.Image.Mm_PixX(4)));
  EXPECT_EQ(e.XYr12, TRealImage::SiirraJananLoppuPiste(d.XYrD1, d.XYrD2, w.Image.Mm_PixX(8)));
  EXPECT_EQ(w.Canvas.OpsOf(TCanvasOpKind::Line).size(), 2u);
}

}  // namespace
}  // namespace korvalinjari
