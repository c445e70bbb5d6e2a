/*
 * Exercises TCoordBox, a widget that paints a banded gradient, axes and callback drawing onto its
 * own canvas, together with the axes object it exposes as Axis. Most tests set properties, call
 * Paint or let Qt trigger one, then read pixels or state back. A paint calls OnEndFillPaint, then
 * OnBeginPaint, draws the axes and calls OnPaint last, so later drawing covers earlier. The final
 * test feeds one shared drawing to a widget and to a PDF canvas, then inspects the PDF with the
 * pdfinfo and pdftoppm commands, which must be installed. A QApplication must exist before the
 * tests run.
 */
#include "CoordBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "Logger.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

// Creates the directory on every call, which does nothing when it already exists, so callers can
// write to the returned path at once.
std::string Artifact(const std::string& name) {
  std::filesystem::create_directories(KORV_ARTIFACTS_DIR);
  return std::string(KORV_ARTIFACTS_DIR) + "/" + name;
}

// Reads the box's own canvas, not the widget on screen, so the box must have been painted before
// the colour means anything.
TColor PixelOf(TCoordBox& box, int x, int y) {
  return box.Canvas()->GetPixel(x, y);
}

TEST(CoordBoxTest, ANewBoxPaintsABlueToBlackGradientOfSixteenBandsInABlackFrame) {
  TCoordBox box;
  EXPECT_EQ(box.width(), 105);
  EXPECT_EQ(box.height(), 105);
  EXPECT_EQ(box.ScaleType(), stSameXY);
  EXPECT_DOUBLE_EQ(box.Axis->XScale(), box.Axis->YScale());
  EXPECT_EQ(box.About(), "v1.36");
  // The axes are drawn over the bands, so they are switched off to leave just gradient and frame
  // at the sampled pixels.
  box.SetAxisOn(false);
  box.Paint();
  EXPECT_EQ(PixelOf(box, 0, 0), clBlack);
  EXPECT_EQ(PixelOf(box, 104, 50), clBlack);
  EXPECT_EQ(PixelOf(box, 3, 3), clBlue);                      // band 0, rows 0-6
  // Sixteen bands make 15 steps from 255 down to 0, so each band loses 17 of blue: 8 * 17 = 136
  // here and 7 * 17 = 119 in the band above. A band is 105 / 16 = 6.56 rows high, which puts the
  // border between them at 52.5.
  EXPECT_EQ(PixelOf(box, 3, 55), RgbColor(0, 0, 255 - 136));  // band 8 of 16
  EXPECT_EQ(PixelOf(box, 3, 52), RgbColor(0, 0, 255 - 119));  // band 7 ends at row 52
  EXPECT_EQ(PixelOf(box, 3, 100), clBlack);                   // band 15

  // With a single band the begin colour fills the box to the bottom, and no step between bands has
  // to be computed.
  box.SetNumberOfColors(1);
  box.Paint();
  EXPECT_EQ(PixelOf(box, 50, 100), clBlue);
  box.SetNumberOfColors(16);
  box.SetFillDirection(fdBottomToTop);
  box.Paint();
  EXPECT_EQ(PixelOf(box, 3, 3), clBlack);
  EXPECT_EQ(PixelOf(box, 3, 100), clBlue);
  box.SetFillDirection(fdLeftToRight);
  box.Paint();
  EXPECT_EQ(PixelOf(box, 3, 50), clBlue);
  EXPECT_EQ(PixelOf(box, 100, 50), clBlack);
  EXPECT_THROW(box.SetNumberOfColors(0), ERangeError);
  // The bands are kept between paints; what was drawn over them is not.
  box.OnPaint = [&](QObject*) { box.Canvas()->SetPixel(3, 50, clGreen); };
  box.Paint();
  EXPECT_EQ(PixelOf(box, 3, 50), clGreen);
  box.OnPaint = nullptr;
  // A new begin colour must replace the kept bands. With the callback gone, the red pixel can come
  // only from a fresh fill.
  box.SetBeginColor(clRed);
  box.Paint();
  EXPECT_EQ(PixelOf(box, 3, 50), clRed);
}

TEST(CoordBoxTest, SettersRefuseValuesThatBreakTheirOrder) {
  TCoordBox box;
  const double xmax = box.Xmax();
  // An equal value is refused as well: the maximum must stay strictly above the minimum. Refusal
  // is silent and leaves the old value in place.
  box.SetXmax(box.Xmin());
  EXPECT_EQ(box.Xmax(), xmax);
  box.SetYmin(box.Ymax() + 1);
  EXPECT_EQ(box.Ymin(), -1.2);
  box.SetMajorTic(0.5);  // below MinorTic
  EXPECT_EQ(box.MajorTic(), 2.0);
  box.SetMinorMinCap(box.MajorMinCap());
  EXPECT_EQ(box.MinorMinCap(), 2.0);
  box.SetAxisWidth(0);
  EXPECT_EQ(box.AxisWidth(), 40);
  box.SetXmax(5);
  EXPECT_EQ(box.Xmax(), 5);
  box.SetBeginColor(clRed);
  // The begin colour is also handed on to the axes object as its background colour.
  EXPECT_EQ(box.Axis->ColorBk(), clRed);
}

TEST(CoordBoxTest, ResizingRecomputesTheScalesBeforeTheNextPaint) {
  TCoordBox box;
  // Qt holds back resize events for a hidden widget, so the box is shown first and the event queue
  // is run before the sizes are checked.
  box.show();
  const int32_t x = box.Axis->XOrig();
  box.resize(305, 105);
  QApplication::processEvents();
  EXPECT_EQ(box.Axis->WinR(), (TRect{0, 0, 305, 105}));
  // The box grows by 200 pixels and the origin moves by half of that, as the added width is shared
  // between both sides.
  EXPECT_EQ(box.Axis->XOrig(), x + 100);
  EXPECT_EQ(box.Canvas()->Width(), 305);
  EXPECT_EQ(box.Axis->OffScreenBmp().Width(), 305);
}

TEST(CoordBoxTest, TheRubberBandIsDrawnInvertingAndErasedAgain) {
  for (int32_t tool : {1, 2}) {
    TCoordBox box;
    box.SetDrawingTool(tool);
    box.Paint();
    const QImage before = box.Canvas()->Image();
    box.BeginMouseDraw(Qt::LeftButton, {}, 10, 10);
    // One pixel across and two down is still taken as a still hand. The next move, 3 and 30 pixels
    // from the start, counts as a drag.
    box.DrawMouseMove({}, 11, 12);
    EXPECT_FALSE(box.MouseMoved());
    const TRect r = box.DrawMouseMove({}, 13, 40);
    EXPECT_TRUE(box.MouseMoved());
    EXPECT_EQ(r, (TRect{10, 10, 13, 40}));
    EXPECT_NE(box.Canvas()->Image(), before);
    // Inverting the same pixels twice restores them, so ending at the last drawn position must
    // give back the exact image taken before the drag.
    EXPECT_EQ(box.EndMouseDraw(Qt::LeftButton, {}, 13, 40), (TRect{10, 10, 13, 40}));
    EXPECT_EQ(box.Canvas()->Image(), before) << tool;
    EXPECT_FALSE(box.MouseDrawing());
    EXPECT_EQ(box.Canvas()->Pen.Mode, pmCopy);
  }
  TCoordBox idle;
  // Ending without a begin yields an empty rectangle at the given point instead of one built from
  // an old start position.
  EXPECT_EQ(idle.EndMouseDraw(Qt::LeftButton, {}, 7, 8), (TRect{7, 8, 7, 8}));
}

TEST(CoordBoxTest, PointsConvertBothWaysAndThroughAMatrix) {
  TCoordBox box;
  const TPoint p = box.Real_to_Screen(Double2Point{0.5, -0.25});
  const Double2Point back = box.Screen_to_Real(p);
  // Screen points are whole pixels, so the round trip may lose up to one pixel, which is 1 /
  // XScale in real units.
  EXPECT_NEAR(back.Xk, 0.5, 1.0 / box.Axis->XScale());
  EXPECT_NEAR(back.Yk, -0.25, 1.0 / box.Axis->YScale());
  Matrix identity{};
  for (int i = 0; i < 4; ++i)
    identity[i][i] = 1;
  EXPECT_EQ(box.Real_to_Screen(Point3D{0.5, -0.25, 7}, &identity), p);
  // A null matrix acts like the identity, and the depth of 7 does not affect the screen point in
  // either case.
  EXPECT_EQ(box.Real_to_Screen(Point3D{0.5, -0.25, 7}, nullptr), p);
  Matrix shifted = identity;
  // Points are multiplied as row vectors, so row 3 holds the translation: x = 0 + 0.5 lands on the
  // same point p as above.
  shifted[3][0] = 0.5;  // the translation row
  EXPECT_EQ(box.Real_to_Screen(Point3D{0, -0.25, 0}, &shifted), p);
}

TEST(CoordBoxTest, PaintEventsComeInOrderWithTheBoxAsSender) {
  TCoordBox box;
  std::vector<std::string> order;
  QObject* sender = nullptr;
  // The callbacks are assigned in the reverse of the order expected, so the result cannot simply
  // follow the order of assignment.
  box.OnEndFillPaint = [&](QObject* s) {
    order.push_back("fill");
    sender = s;
  };
  box.OnBeginPaint = [&](QObject*) {
    order.push_back("begin");
    box.Axis->Canvas()->Brush = {clRed, bsSolid};
    box.Axis->Canvas()->FillRect({0, 0, 105, 105});
  };
  box.Paint();
  EXPECT_EQ(order, (std::vector<std::string>{"fill", "begin"}));
  EXPECT_EQ(sender, &box);
  // The axes are drawn over what the begin event painted ...
  const int32_t x = box.Axis->YAksOrig();
  EXPECT_EQ(PixelOf(box, x, 20), clNavy);
  // ... and the paint event draws over the axes.
  box.OnPaint = [&](QObject*) {
    box.Axis->Canvas()->Brush = {clGreen, bsSolid};
    box.Axis->Canvas()->FillRect({0, 0, 105, 105});
  };
  box.Paint();
  EXPECT_EQ(PixelOf(box, x, 20), clGreen);
  EXPECT_EQ(box.Axis->Canvas()->Brush.Style, bsSolid);
  EXPECT_EQ(box.Axis->Canvas()->Brush.Color, clWhite);  // put back after the paint
}

TEST(CoordBoxTest, AFailedPaintIsLoggedAndLeavesThePictureBlank) {
  test::TempDir dir;
  ResetLogForTests();
  SetLogFileName(dir.File("k.LOG"));
  TCoordBox box;
  box.OnPaint = [](QObject*) { throw ERangeError("Range check error"); };
  QImage shot;
  // Qt does not support exceptions that escape from its event handlers, so the error has to be
  // caught inside the paint that grab() triggers.
  EXPECT_NO_THROW(shot = box.grab().toImage());
  EXPECT_EQ(shot.pixel(50, 50), qRgb(255, 255, 255));
  EXPECT_EQ(PixelOf(box, 0, 0), clWhite);
  // The log is closed before it is read back, and reset at the end so that later tests do not go
  // on writing to this temporary directory.
  CloseLog();
  const std::string log = test::ReadFileBytes(dir.File("k.LOG"));
  EXPECT_NE(log.find("(Warning): An exception occurred at CB:P ERangeError: Range check error"),
            std::string::npos)
      << log;
  ResetLogForTests();
}

TEST(CoordBoxTest, ThePictureGoesToTheClipboardAsABitmap) {
  TCoordBox box;
  box.Paint();
  box.CopyToClipboard();
  const QImage copied = QApplication::clipboard()->image();
  ASSERT_EQ(copied.size(), QSize(105, 105));
  EXPECT_EQ(copied, box.Canvas()->Image());
  // Right and bottom are exclusive: 30 - 10 = 20 wide and 20 - 10 = 10 high.
  box.CopyRectToClipboard({10, 10, 30, 20});
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(20, 10));
}

// One graph with every kind of drawing, for the screen and for paper alike.
void DrawSampleGraph(TCoordImage& a) {
  TCanvas& c = *a.Canvas();
  c.Pen = TPen{a.GetWinPrnColor(RgbColor(200, 45, 145)), std::max(1, a.Mm_PixX(0.5))};
  std::vector<Double2Point> curve;
  for (int i = 0; i <= 60; ++i) {
    // Gives 61 points, 0.25 apart, from -7.5 to 7.5, inside the -8 to 8 range both callers set.
    // The curve peaks at 5 and dips below zero near its ends.
    const double x = -7.5 + 15.0 * i / 60;
    curve.push_back({x, 5.5 * std::exp(-x * x / 12) - 0.5});
  }
  a.PiirraMurtoviiva(curve);
  // 0.25 mm is about 0.94 pixels at 96 dpi and could come out as 0, so the width is held at 1 or
  // more. At 600 dpi it is nearly 6 pixels.
  c.Pen = TPen{RgbColor(255, 0, 0), std::max(1, a.Mm_PixX(0.25))};
  a.PiirraKaari(-5, 3.5, 1.5, 0, 135);
  a.PiirraNuoliKaari(1, 4.5, 3.5, 8, 20, 160);
  c.Pen = TPen{};
  c.Brush = {RgbColor(0, 128, 0), bsSolid};
  a.PiirraSektori(-5, -3, 1.6, 200, 320);
  c.Brush = {RgbColor(128, 128, 128), bsSolid};
  a.PiirraPutki(4, -2.5, 1.6, 0.35);
  c.Brush.Style = bsClear;
  a.MitoitaVaakaVali(2.4, -2.5, 5.6, -2.5, 0, 1, 2, "D = ");
  a.MitoitaPystyVali(5.6, -2.5, 5.6, 1.5, 0, 1, 2, "h = ");
  a.NolYmp(0, 5, 1);
  a.NolRist(-2, 1, 2);
  c.SetTextAlign(TA_LEFT | TA_BOTTOM);
  a.CoTextOut(-7.5, 6, "N-M, level 1");
}

TEST(CoordBoxTest, TheSameGraphOnScreenAndOnAPdfPage) {
  // On screen: a box of 400 x 300 at 96 dpi.
  TCoordBox box;
  box.resize(400, 300);
  box.show();
  QApplication::processEvents();
  // The pixel counts below depend on the resolution, so the test stops here on any other.
  ASSERT_EQ(box.Canvas()->LogPixelsY(), 96);
  box.SetBeginColor(RgbColor(254, 254, 252));
  box.SetEndColor(RgbColor(201, 208, 111));
  box.SetMarginTop(3);
  box.SetMarginRight(3);
  box.Axis->SetMaxMinValues(8, -8, 7, -5);
  box.OnPaint = [&](QObject*) { DrawSampleGraph(*box.Axis); };
  const QImage shot = box.grab().toImage();
  ASSERT_TRUE(shot.save(QString::fromStdString(Artifact("coordbox_graph_96dpi.png"))));
  // The mask drops the alpha byte, so images with different pixel formats compare by colour alone.
  const auto count = [](const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
    return n;
  };
  EXPECT_GT(count(shot, qRgb(200, 45, 145)), 200);   // the curve
  EXPECT_GT(count(shot, qRgb(128, 128, 128)), 100);  // the tube's ring

  // On paper: A4 at 600 dpi, the graph 170 mm wide.
  const std::string pdf = Artifact("coordimage_graph_600dpi.pdf");
  {
    // This block limits the canvas's lifetime: it is destroyed at the closing brace, before
    // pdfinfo opens the file. The axes object is declared later and so goes first.
    auto page = TPrinterCanvas::ForPdf(pdf, 210, 297, 600);
    TCanvas* previous = SetPrinterCanvas(page.get());
    TCoordImage paper(nullptr);
    paper.SetCanvas(page.get());
    paper.LaskeSuhteet();  // measures the page
    // Millimetres can be turned into pixels only after the page is measured. 170 by 127.5 mm keeps
    // the 4:3 shape of the 400 x 300 box.
    paper.SetWinR(
        {paper.Mm_PixX(20), paper.Mm_PixY(20), paper.Mm_PixX(190), paper.Mm_PixY(20 + 127.5)});
    paper.SetTopMargin(3);
    paper.SetRightMargin(3);
    paper.SetMaxMinValues(8, -8, 7, -5);
    ASSERT_TRUE(paper.ScaleOk());
    EXPECT_EQ(paper.LogPixX(), 600);
    paper.DrawAxis();
    DrawSampleGraph(paper);
    // Puts the earlier printer canvas back while the page still exists, so the global setting
    // never points to a destroyed canvas.
    SetPrinterCanvas(previous);
  }
  const std::string info = Artifact("coordimage_graph_600dpi.txt");
  ASSERT_EQ(std::system(("pdfinfo '" + pdf + "' > '" + info + "'").c_str()), 0);
  const std::string pdfInfo = test::ReadFileBytes(info);
  EXPECT_NE(pdfInfo.find("Pages:           1\n"), std::string::npos) << pdfInfo;
  EXPECT_NE(pdfInfo.find("(A4)"), std::string::npos) << pdfInfo;
  const std::string stem = Artifact("coordimage_graph_600dpi");
  // With -singlefile the output is named stem.png, without a page number, which is the name loaded
  // next.
  ASSERT_EQ(std::system(("pdftoppm -r 100 -png -singlefile '" + pdf + "' '" + stem + "'").c_str()),
            0);
  QImage page(QString::fromStdString(stem + ".png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(count(page, qRgb(128, 128, 128)), 100);
  EXPECT_EQ(count(page, qRgb(200, 45, 145)), 0);  // the curve is black on paper
}

}  // namespace
}  // namespace korvalinjari
