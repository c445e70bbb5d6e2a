#include "RautaLankaDraw.h"

#include <gtest/gtest.h>

namespace korvalinjari {
namespace {

QObject* ScreenOwner() {
  static QObject owner;
  return &owner;
}

// A 400 x 300 window at 96 dpi showing -10..10 both ways: 15 pixels a unit, origin (200, 150).
struct TWorld {
  TWorld() : Canvas(96, {400, 300}), Image(ScreenOwner()) {
    Image.SetCanvas(&Canvas);
    Image.SetWinR({0, 0, 400, 300});
    Image.SetScaleType(stSameXY);
    Image.SetMaxMinValues(10, -10, 10, -10);
  }
  TRecordingCanvas Canvas;
  TRealImage Image;
};

TEST(RautaLankaDraw, CentreLineAndNumberedCornersInTheModelsColours) {
  TWorld w;
  TRautalankaMalli m;
  m.AddCorner(0, 0.0, 0.0);
  m.AddCorner(0, 2.0, 0.0);
  m.AddCorner(0, 2.0, 2.0);
  m.SetModelLocationX(1);
  m.SetProfCenterLineColor(clRed);
  m.SetNodeColor(clBlue);
  w.Canvas.Pen.Color = clGreen;
  w.Canvas.Brush.Style = bsSolid;

  PiirraKeskiViivaMalli(m, w.Image);
  const auto lines = w.Canvas.OpsOf(TCanvasOpKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  // Moved by the model's location: x 1, 3, 3 at 15 pixels a unit from 200.
  EXPECT_EQ(lines[0]->Points[0], (TPoint{w.Image.XRuutu(1), w.Image.YrKohta(0)}));
  EXPECT_EQ(lines[1]->Points[1], (TPoint{w.Image.XRuutu(3), w.Image.YrKohta(2)}));
  EXPECT_EQ(lines[0]->State.Pen.Color, clRed);
  EXPECT_EQ(w.Canvas.Pen.Color, clGreen);  // restored

  PiirraNurkkaNumerot(m, w.Image);
  const auto marks = w.Canvas.OpsOf(TCanvasOpKind::Ellipse);
  const auto numbers = w.Canvas.OpsOf(TCanvasOpKind::Text);
  ASSERT_EQ(marks.size(), 3u);
  ASSERT_EQ(numbers.size(), 3u);
  EXPECT_EQ(numbers[2]->Text, "3");
  EXPECT_EQ(marks[0]->State.Pen.Color, clBlue);
  EXPECT_EQ(marks[0]->State.Brush.Style, bsClear);
  EXPECT_EQ(w.Canvas.Brush.Style, bsSolid);

  // Nothing for a range that does not run upwards.
  w.Canvas.Clear();
  PiirraKeskiViivaVali(m, w.Image, 2, 2);
  EXPECT_TRUE(w.Canvas.Ops().empty());
}

}  // namespace
}  // namespace korvalinjari
