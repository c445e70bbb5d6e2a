#include "VivuzDraw.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "../calculation/VivuzCalcDesignFixture.h"
#include "CoordBox.h"
#include "ResultLists.h"
#include "SegmentMeets.h"
#include "VivuzMuut.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

QObject* ScreenOwner() {
  static QObject owner;
  return &owner;
}

// A wall on a surface of a recording device: piles of 800 mm at a system width of 1.4 m.
class VivuzDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    SetDefaultTexts();
    SetDefaultPrintTexts();
    SetDefaultColors();
    ClearBarList(1);
    TDesignModel& m = DesignModel;
    m.WallType = WallTypeZavezErod;
    m.SystemWidth[1] = 1.4;
    m.PileRecs[1].Diameter = 800;
    m.PileRecs[1].Wall = 12;
    m.PileRecs[1].FileId = 1;
    m.TubeRec.FileId = -1;
    m.SheetPileOutlines[2] = {{-300, 0}, {-100, -150}, {100, -150}, {300, 0}};
    m.SheetPileOutlines[3] = m.SheetPileOutlines[2];
  }
  void TearDown() override {
    for (int set = 1; set <= 2; ++set)
      for (int pile = 1; pile <= 4; ++pile)
        for (int level = 1; level <= 2; ++level)
          for (int face = 1; face <= 2; ++face)
            ClearCapacityCurve(set, pile, level, face);
    for (int family = 1; family <= 3; ++family)
      for (int level = 1; level <= 2; ++level)
        for (int face = 1; face <= 2; ++face)
          ClearInteractionCurve(family, level, face);
    ClearDesignModel();
    FreeLanguageTexts();
  }

  // A surface of 600 x 300 pixels at 96 dpi (paper: 600 dpi) showing x -2000..2000 mm.
  struct TSurface {
    explicit TSurface(bool printing, bool axes = false)
        : Canvas(printing ? 600 : 96, {6000, 3000}), Image(printing ? nullptr : ScreenOwner()) {
      Image.SetCanvas(&Canvas);
      Image.SetAxisOn(axes);
      Image.SetWinR(printing ? TRect{0, 0, 6000, 3000} : TRect{0, 0, 600, 300});
      Image.SetScaleType(stSameXY);
      Image.SetMaxMinValues(2000, -2000, 1000, -1000);
    }
    std::vector<const TCanvasOp*> TextsOf(const std::string& text) const {
      std::vector<const TCanvasOp*> found;
      for (const TCanvasOp* op : Canvas.OpsOf(TCanvasOpKind::Text))
        if (op->Text == text) found.push_back(op);
      return found;
    }
    // The outer circles of the piles drawn: ellipses as wide as a pile.
    int PileCount() const {
      const int32_t width = Image.XRuutu(400) - Image.XRuutu(-400) + 1;
      int n = 0;
      for (const TCanvasOp* op : Canvas.OpsOf(TCanvasOpKind::Ellipse))
        if (std::abs(op->Points[1].X - op->Points[0].X) == width) ++n;
      return n;
    }
    TRecordingCanvas Canvas;
    TCoordImage Image;
  };
};

TEST_F(VivuzDrawTest, AZigZagWallLabelsItsLowerLeftPileTwoWhenTurned) {
  DesignModel.WallType = WallTypeZigZagWall;
  for (double angle : {0.0, 30.0}) {
    DesignModel.SheetAngle[1] = angle;
    TSurface s(false);
    DrawPileWallSection(s.Image, 1);
    const double a = DegToRad(angle);
    const TPoint left = s.Image.DoubleToPoint(-700 * std::cos(a), -700 * std::sin(a));
    const TPoint right = s.Image.DoubleToPoint(700 * std::cos(a), 700 * std::sin(a));
    const auto ones = s.TextsOf("1"), twos = s.TextsOf("2");
    const int shift = s.Image.Mm_PixY(1.5);  // the labels stand 1.5 mm up
    const auto at = [&](const std::vector<const TCanvasOp*>& ops, TPoint p) {
      return std::any_of(ops.begin(), ops.end(), [&](const TCanvasOp* op) {
        return op->Points[0] == TPoint{p.X, p.Y - shift};
      });
    };
    EXPECT_TRUE(at(ones, right)) << angle;
    EXPECT_EQ(at(ones, left), angle == 0) << angle;
    EXPECT_EQ(at(twos, left), angle > 0) << angle;
  }
}

// The depth "hs = ..." of a zig-zag wall is written beside its dimension line where no pile
// lies and no sheet pile runs, its reference axis broken under it, on screen and on paper, also
// when the piles stand close along the wall; on paper with its unit.
TEST_F(VivuzDrawTest, TheDepthOfAZigZagWallIsNotWrittenOverAPileOrASheetPile) {
  TDesignModel& m = DesignModel;
  m.WallType = WallTypeZigZagWall;
  m.SystemWidth[1] = 1.293;
  m.PileRecs[1].Diameter = 813;
  for (const double angle : {25.0, 35.0, 45.0, 55.0}) {
    for (const bool printing : {false, true}) {
      SCOPED_TRACE(testing::Message() << angle << (printing ? " paper" : " screen"));
      m.SheetAngle[1] = angle;
      const double w = 1293, a = DegToRad(angle);
      const double dX = std::cos(a) * w, dY = std::sin(a) * w;
      // The sheet piles from pile to pile: outline 1 between the middle piles, outline 2 turned
      // the other way.
      m.SheetPileOutlines[2] = {{-dX / 2, -dY / 2}, {-dX / 4, -dY / 4 - 60}, {dX / 2, dY / 2}};
      m.SheetPileOutlines[3] = {{-dX / 2, dY / 2}, {-dX / 4, dY / 4 - 60}, {dX / 2, -dY / 2}};
      TSurface s(printing);
      const double xmax = 1.6 * w, ymax = 0.5 * (813 + dY) + 400;
      s.Image.SetMaxMinValues(xmax, -xmax, ymax, -ymax);
      DrawPileWallSection(s.Image, printing ? 2 : 1);
      const TCanvasOp* depth = nullptr;
      for (const TCanvasOp* op : s.Canvas.OpsOf(TCanvasOpKind::Text))
        if (op->Text.rfind("hs = ", 0) == 0) depth = op;
      ASSERT_NE(depth, nullptr);
      // The text reads upwards: it lies left of its anchor, centred on it along the line.
      ASSERT_EQ(depth->State.Font.Escapement, 900);
      TFont upright = depth->State.Font;
      upright.Escapement = 0;
      s.Canvas.Font = upright;
      const int32_t tw = s.Canvas.TextWidth(depth->Text), th = s.Canvas.TextHeight(depth->Text);
      ASSERT_EQ(depth->State.TextAlign, TA_CENTER | TA_BOTTOM);
      const QRect text(depth->Points[0].X - th, depth->Points[0].Y - tw / 2, th, tw);
      // Every pile: the two in the middle and their neighbours either way.
      for (int k = -3; k <= 2; ++k) {
        const double cx = (k + 0.5) * dX, cy = (k & 1) == 0 ? dY / 2 : -dY / 2;
        const TPoint c = s.Image.DoubleToPoint(cx, cy);
        const double r = s.Image.XRuutu(cx + 406.5) - c.X;
        const double nx = std::clamp<double>(c.X, text.left(), text.right() + 1);
        const double ny = std::clamp<double>(c.Y, text.top(), text.bottom() + 1);
        EXPECT_GT(std::hypot(nx - c.X, ny - c.Y), r) << "pile " << k;
      }
      // No sheet pile (a thick polyline) nor the dash-dot reference axis crosses it.
      const TRect box{text.left(), text.top(), text.right() + 1, text.bottom() + 1};
      std::size_t sheets = 0;
      for (const TCanvasOp& op : s.Canvas.Ops()) {
        const bool sheet = op.Kind == TCanvasOpKind::Polyline && op.State.Pen.Width > 1;
        const bool axis = op.Kind == TCanvasOpKind::Line && op.State.Pen.Style == psDashDot;
        sheets += sheet ? 1 : 0;
        if (!sheet && !axis) continue;
        for (std::size_t n = 1; n < op.Points.size(); ++n)
          EXPECT_FALSE(test::SegmentMeets(op.Points[n - 1], op.Points[n], op.State.Pen.Width, box))
              << depth->Text << " meets " << op.ToString();
      }
      EXPECT_GE(sheets, 3u);
      EXPECT_EQ(depth->Text.size() > 3 && depth->Text.compare(depth->Text.size() - 3, 3, " mm") == 0,
                printing)
          << depth->Text;
    }
  }
}

TEST_F(VivuzDrawTest, OnPaperOnlyPilesWhollyInsideAreDrawn) {
  TSurface screen(false), paper(true);
  DrawPileWallSection(screen.Image, 1);
  DrawPileWallSection(paper.Image, 2);
  // Piles at ..., -2100, -700, 700, 2100, ... with a window reaching 2000 mm either way.
  EXPECT_EQ(screen.PileCount(), 4);
  EXPECT_EQ(paper.PileCount(), 2);
  // Sheet-pile copies (from -300 to 300 mm about their middle) in a window of 2600 mm either
  // way: on screen also those at +-2800 mm, which it cuts.
  TSurface wideScreen(false), widePaper(true);
  wideScreen.Image.SetMaxMinValues(2600, -2600, 1300, -1300);
  widePaper.Image.SetMaxMinValues(2600, -2600, 1300, -1300);
  DrawWallPlan(wideScreen.Image, -700, 0, 700, 0);
  DrawWallPlan(widePaper.Image, -700, 0, 700, 0);
  EXPECT_EQ(wideScreen.Canvas.OpsOf(TCanvasOpKind::Polyline).size(), 5u);
  EXPECT_EQ(widePaper.Canvas.OpsOf(TCanvasOpKind::Polyline).size(), 3u);
  EXPECT_EQ(widePaper.Canvas.OpsOf(TCanvasOpKind::Polyline)[0]->State.Pen.Width,
            widePaper.Image.Mm_PixX(1));
  // Texts of the device's language lists; the level labels bold and larger on paper.
  EXPECT_EQ(screen.TextsOf("Seinän ulkopinta (ilmaa vasten)").size(), 1u);
  EXPECT_EQ(paper.TextsOf("Seinän sisäpinta (maata vasten)").size(), 1u);
  EXPECT_EQ(paper.TextsOf("1").front()->State.Font.Size(), 12);
  EXPECT_TRUE(paper.TextsOf("1").front()->State.Font.Style & fsBold);
  EXPECT_EQ(paper.Canvas.Font.Size(), 8);
  EXPECT_EQ(screen.Canvas.OpsOf(TCanvasOpKind::Text).size(),
            paper.Canvas.OpsOf(TCanvasOpKind::Text).size());
  // The gap dimension "bs = 1400".
  EXPECT_EQ(screen.Image.MitRec().DimStr, "bs = 1400");
}

TEST_F(VivuzDrawTest, TheSoilIsOneClosedPolygonBelowTheWallOnScreenOnly) {
  for (int32_t type : {WallTypeZavezErod, WallTypeVYPileWall, WallTypeZigZagWall}) {
    DesignModel.WallType = type;
    DesignModel.SheetAngle[1] = 25;
    if (type == WallTypeVYPileWall) {
      DesignModel.SheetPileOutlines[2] = {{-300, 0}, {300, 0}};
      DesignModel.SheetPileOutlines[3] = DesignModel.SheetPileOutlines[2];
    }
    TSurface s(false);
    DrawPileWallSection(s.Image, 1);
    EXPECT_TRUE(s.Canvas.OpsOf(TCanvasOpKind::FloodFill).empty() ||
                std::all_of(s.Canvas.OpsOf(TCanvasOpKind::FloodFill).begin(),
                            s.Canvas.OpsOf(TCanvasOpKind::FloodFill).end(),
                            [](const TCanvasOp* op) {
                              return op->State.Brush.Color != DrawingColor(SoilColor);
                            }));
    const auto polygons = s.Canvas.OpsOf(TCanvasOpKind::Polygon);
    ASSERT_EQ(polygons.size(), 1u) << type;
    EXPECT_EQ(polygons[0]->State.Brush.Color, DrawingColor(SoilColor));
    TImageCanvas image(600, 300);
    s.Canvas.Replay(image);
    EXPECT_EQ(image.GetPixel(3, 296), DrawingColor(SoilColor)) << type;
    EXPECT_EQ(image.GetPixel(597, 296), DrawingColor(SoilColor)) << type;
    EXPECT_NE(image.GetPixel(3, 3), DrawingColor(SoilColor)) << type;
    EXPECT_NE(image.GetPixel(300, 20), DrawingColor(SoilColor)) << type;
    // The hollow of an empty pile stays as it was, also below the wall line.
    const double a = type == WallTypeZigZagWall ? DegToRad(25) : 0;
    const TPoint hole = s.Image.DoubleToPoint(700 * std::cos(a), 700 * std::sin(a) - 200);
    EXPECT_NE(image.GetPixel(hole.X, hole.Y), DrawingColor(SoilColor)) << type;
  }
  TSurface paper(true);
  DrawPileWallSection(paper.Image, 2);
  EXPECT_TRUE(paper.Canvas.OpsOf(TCanvasOpKind::Polygon).empty());
}

TEST_F(VivuzDrawTest, AStepThatNeverReachesTheEdgeStillEnds) {
  DesignModel.WallType = WallTypeZigZagWall;
  DesignModel.SheetAngle[1] = 90;
  TSurface turned(false);
  DrawPileWallSection(turned.Image, 1);
  EXPECT_EQ(turned.PileCount(), 2);
  DesignModel.SheetAngle[1] = 20;
  DesignModel.SystemWidth[1] = 0;
  TSurface noWidth(false);
  DrawPileWallSection(noWidth.Image, 1);
  EXPECT_EQ(noWidth.PileCount(), 2);
}

TEST_F(VivuzDrawTest, FillsBarsAndTheInnerTube) {
  TDesignModel& m = DesignModel;
  m.FillType = FillConcreteBarsTube;
  m.TubeRec.FileId = 0;  // no inner tube chosen
  m.TubeRec.Diameter = 400;
  m.TubeRec.Wall = 10;
  AddBar(1, {0, 300}, nullptr, 25, 490);
  {
    TSurface s(false);
    DrawPileCircles(s.Image, 0, 0);
    EXPECT_EQ(s.Canvas.OpsOf(TCanvasOpKind::Ellipse).size(), 3u);  // tube and concrete
  }
  m.TubeRec.FileId = 5;
  {
    TSurface s(false);
    DrawPileCircles(s.Image, 0, 0);
    const auto circles = s.Canvas.OpsOf(TCanvasOpKind::Ellipse);
    ASSERT_EQ(circles.size(), 5u);  // no bars with an inner tube
    EXPECT_EQ(circles[3]->State.Brush.Color, DrawingColor(PileTubeColor));
    EXPECT_EQ(circles[4]->State.Brush.Color, DrawingColor(ConcreteColor));
  }
  m.FillType = FillConcreteBars;
  m.ConcreteCover = 50;
  {
    TSurface s(false);
    DrawPileCircles(s.Image, 0, 0);
    const auto circles = s.Canvas.OpsOf(TCanvasOpKind::Ellipse);
    ASSERT_EQ(circles.size(), 6u);  // tube 2, concrete, tie ring 2, one bar
    // The tie ring 1 and 11 mm outside the cover's inner edge (400 - 12 - 50 = 338 mm).
    EXPECT_EQ(circles[3]->Points[0].X, s.Image.XRuutu(-349));
    EXPECT_EQ(circles[4]->Points[0].X, s.Image.XRuutu(-339));
    EXPECT_EQ(circles[3]->State.Pen.Color, DrawingColor(TieOutlineeColor));
    EXPECT_EQ(circles[5]->Points[0], s.Image.DoubleToPoint(-12.5, 300 - 12.5));
    EXPECT_EQ(circles[5]->State.Brush.Color, DrawingColor(SteelBarColor));
  }
  ClearBarList(1);
  {
    TSurface s(false);
    DrawPileCircles(s.Image, 0, 0);
    EXPECT_EQ(s.Canvas.OpsOf(TCanvasOpKind::Ellipse).size(), 3u);  // no bars: no tie ring
  }
}

TEST_F(VivuzDrawTest, ACapacityCurveEndsOnTheMomentAxis) {
  TSurface s(false, true);
  s.Image.SetMaxMinValues(300, -300, 600, 0);
  AddCapacityCurvePoint(1, 1, 1, 1, 0, 100, 50, 0, 0, 0, 0, 0, 0);
  AddCapacityCurvePoint(1, 1, 1, 1, 0, -100, 150.04, 0, 0, 0, 0, 0, 0);
  AddCapacityCurvePoint(1, 1, 1, 1, 0, -200, 250, 0, 0, 0, 0, 0, 0);
  DrawCapacityCurve(s.Image, 1, 1, 1, 1);
  const auto lines = s.Canvas.OpsOf(TCanvasOpKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->Points[0], s.Image.DoubleToPoint(50, 100));
  EXPECT_EQ(lines[0]->Points[1], s.Image.DoubleToPoint(100, 0));
  EXPECT_EQ(lines[0]->State.Pen.Color, DrawingColor(WallCapasity1Color));
  EXPECT_EQ(lines[0]->State.Pen.Width, 2);  // 0.5 mm on screen

  // Two points of equal axial force at the axis: no division by zero.
  AddCapacityCurvePoint(1, 1, 2, 1, 0, 0, 10, 0, 0, 0, 0, 0, 0);
  AddCapacityCurvePoint(1, 1, 2, 1, 0, 0, 20, 0, 0, 0, 0, 0, 0);
  s.Canvas.Clear();
  EXPECT_NO_THROW(DrawCapacityCurve(s.Image, 1, 1, 2, 1));
  // An empty list draws nothing.
  s.Canvas.Clear();
  DrawCapacityCurve(s.Image, 1, 1, 1, 2);
  DrawInteractionCurve(s.Image, 2, 1, 1, WallCapasity1Color);
  EXPECT_TRUE(s.Canvas.OpsOf(TCanvasOpKind::Line).size() <= 1u);  // the legend line only
  EXPECT_THROW(DrawCapacityCurve(s.Image, 1, 5, 1, 1), ERangeError);
  EXPECT_THROW(DrawInteractionCurve(s.Image, 4, 1, 1, 8), ERangeError);
}

TEST_F(VivuzDrawTest, ThePointMarkIsForTheAnnexCodesOnly) {
  TSurface s(false, true);
  for (int32_t code : {161, 162, 163, 166, 167, 170, 171, 160}) {
    DesignModel.DesignCode[1] = code;
    s.Canvas.Clear();
    DrawCapacityPointMark(s.Image, clRed, 100, 50);
    const auto marks = s.Canvas.OpsOf(TCanvasOpKind::Ellipse);
    const bool drawn = code != 166 && code != 160;
    ASSERT_EQ(marks.size(), drawn ? 1u : 0u) << code;
    if (drawn) {
      EXPECT_EQ(marks[0]->State.Brush.Color, clWhite);
      EXPECT_EQ(marks[0]->State.Pen.Color, clRed);
    }
  }
  EXPECT_EQ(s.Canvas.Pen.Color, clBlack);  // the state is back
}

TEST_F(VivuzDrawTest, DesignPointsAreMarkedOnTheShearReducedCurve) {
  TDesignModel& m = DesignModel;
  AddInteractionCurvePoint(3, 1, 1, {0, 900});
  AddInteractionCurvePoint(3, 1, 1, {200, 500});
  AddInteractionCurvePoint(3, 1, 1, {150, 0});
  m.DesignPointsAtAxialForce[1][1] = {180.4, 400};
  m.DesignPointAtMoment[1] = {120, 850.4};
  m.DesignPointsCurrent[1] = true;
  TSurface s(false, true);
  s.Image.SetMaxMinValues(300, -300, 1000, 0);
  DrawInteractionCurve(s.Image, 3, 1, 1, WallCapasity1Color);
  EXPECT_EQ(s.TextsOf("N: 400, M: 180").size(), 1u);
  EXPECT_EQ(s.TextsOf("M: 120, N: 850").size(), 1u);
  EXPECT_EQ(s.TextsOf("Paaluseinä, seinän yläosa").size(), 1u);
  const auto marks = s.Canvas.OpsOf(TCanvasOpKind::Ellipse);
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_EQ(marks[0]->State.Pen.Color, RgbColor(0, 128, 0));
  const int32_t r1 = s.Image.Mm_PixX(1);
  const TPoint p = s.Image.DoubleToPoint(180.4, 400);
  EXPECT_EQ(marks[0]->Points[0], (TPoint{p.X - r1, p.Y - r1}));
  EXPECT_EQ(marks[2]->State.Pen.Color, RgbColor(255, 0, 0));
  // The legend circle 27.5 mm left of and 13.5 mm below the graph's upper right corner.
  const TPoint corner = s.Image.DoubleToPoint(300, 1000);
  const int32_t r07 = s.Image.Mm_PixX(0.7);
  EXPECT_EQ(marks[1]->Points[0], (TPoint{corner.X - s.Image.Mm_PixX(27.5) - r07,
                                         corner.Y + s.Image.Mm_PixY(13.5) - r07}));
  const auto lines = s.Canvas.OpsOf(TCanvasOpKind::Line);
  EXPECT_EQ(lines.size(), 5u);  // legend, two segments, the design load's cross

  // Not for a zig-zag wall, and only for the loads given.
  m.LevelLoads[1].ShowM = false;
  s.Canvas.Clear();
  DrawInteractionCurve(s.Image, 3, 1, 1, WallCapasity1Color);
  EXPECT_EQ(s.Canvas.OpsOf(TCanvasOpKind::Ellipse).size(), 2u);
  // Nor for a level whose loads the last check could not place on its curves: neither marks nor
  // values, of an earlier check or of zeros.
  m.DesignPointsCurrent[1] = false;
  s.Canvas.Clear();
  DrawInteractionCurve(s.Image, 3, 1, 1, WallCapasity1Color);
  EXPECT_TRUE(s.Canvas.OpsOf(TCanvasOpKind::Ellipse).empty());
  EXPECT_TRUE(s.TextsOf("N: 400, M: 180").empty());
  m.DesignPointsCurrent[1] = true;
  m.WallType = WallTypeZigZagWall;
  s.Canvas.Clear();
  DrawInteractionCurve(s.Image, 3, 1, 1, WallCapasity1Color);
  EXPECT_TRUE(s.Canvas.OpsOf(TCanvasOpKind::Ellipse).empty());
}

// The design load (MEd, NEd) of a level is a cross in the level's colour on the M-N-V graph, also
// where the level has no design points (its loads leave its curves), and the graph's limits
// reach it; a load not given at all, or a zig-zag wall's, is not marked.
TEST_F(VivuzDrawTest, TheDesignLoadIsACrossInTheLevelsColourInsideTheGraph) {
  TDesignModel& m = DesignModel;
  for (int32_t face = 1; face <= 2; ++face) {
    AddInteractionCurvePoint(3, 2, face, {0, 900});
    AddInteractionCurvePoint(3, 2, face, {face == 1 ? 150.0 : -150.0, 0});
  }
  m.LevelLoads[1] = {0, 100, 50, true, true};
  m.LevelLoads[2] = {0, 1200, 400, true, true};  // beyond the curves: no design points
  m.DesignPointsCurrent[2] = false;
  double x0, x1, y0, y1;
  GetMNVCurveLimits(1, x0, x1, y0, y1);
  EXPECT_EQ(std::vector({x0, x1, y0, y1}), std::vector({0.0, 400.0, 0.0, 1200.0}));
  TSurface s(false, true);
  s.Image.SetMaxMinValues(1.05 * x1, 1.05 * x0, 1.05 * y1, y0);
  DrawInteractionCurve(s.Image, 3, 2, 1, WallCapasity2Color);
  EXPECT_TRUE(s.Canvas.OpsOf(TCanvasOpKind::Ellipse).empty());
  // The legend, the curve's segment and the cross: two strokes through the load's point, in
  // the level's colour.
  const auto lines = s.Canvas.OpsOf(TCanvasOpKind::Line);
  ASSERT_EQ(lines.size(), 4u);
  const TPoint at = s.Image.DoubleToPoint(400, 1200);
  const int32_t h = s.Image.Mm_PixX(kDesignLoadCross) / 2;
  EXPECT_EQ(lines[2]->Points, (std::vector<TPoint>{{at.X - h, at.Y}, {at.X + h + 1, at.Y}}));
  EXPECT_EQ(lines[3]->Points[0].X, at.X);
  for (const TCanvasOp* stroke : {lines[2], lines[3]})
    EXPECT_EQ(stroke->State.Pen.Color, DrawingColor(WallCapasity2Color));
  // Once per level, with the curve of face 1.
  s.Canvas.Clear();
  DrawInteractionCurve(s.Image, 3, 2, 2, WallCapasity2Color);
  EXPECT_EQ(s.Canvas.OpsOf(TCanvasOpKind::Line).size(), 2u);  // the legend, the segment

  // Not marked without a given load, nor for a zig-zag wall; the limits are the curves' then.
  m.LevelLoads[2].ShowM = m.LevelLoads[2].ShowN = false;
  EXPECT_FALSE(IsDesignLoadMarked(2));
  GetMNVCurveLimits(1, x0, x1, y0, y1);
  EXPECT_EQ(std::vector({x0, x1, y0, y1}), std::vector({0.0, 50.0, 0.0, 100.0}));
  m.LevelLoads[2].ShowM = true;
  m.WallType = WallTypeZigZagWall;
  EXPECT_FALSE(IsDesignLoadMarked(1));
  EXPECT_FALSE(IsDesignLoadMarked(2));
}

// The texts of the interaction graph, its legend and the values of the design points, never
// overlap: in graphs of the sizes the first result page shows, also where the legend moves down
// clear of the Y axis's caption.
TEST_F(VivuzDrawTest, TheDesignPointValuesStandBelowTheLegend) {
  TDesignModel& m = DesignModel;
  for (int32_t level = 1; level <= 2; ++level) {
    for (int32_t face = 1; face <= 2; ++face) {
      AddInteractionCurvePoint(3, level, face, {0, 900});
      AddInteractionCurvePoint(3, level, face, {face == 1 ? 200.0 : -200.0, 500});
      AddInteractionCurvePoint(3, level, face, {face == 1 ? 150.0 : -150.0, 0});
      m.DesignPointsAtAxialForce[level][face] = {face == 1 ? 180.4 : -180.4, 400};
    }
    m.DesignPointAtMoment[level] = {120, 850.4};
    m.LevelLoads[level] = {0, 400, 120, true, true};
    m.DesignPointsCurrent[level] = true;
  }
  struct TSize {
    int32_t Width, Height;
  };
  for (const TSize size : {TSize{590, 330}, TSize{500, 300}, TSize{950, 600}, TSize{330, 300}}) {
    SCOPED_TRACE(testing::Message() << size.Width << " x " << size.Height);
    TRecordingCanvas canvas(96, {size.Width, size.Height});
    TCoordImage image(ScreenOwner());
    image.SetCanvas(&canvas);
    image.SetWinR({0, 0, size.Width, size.Height});
    image.SetScaleType(stSeparate);
    image.SetMargins({2, 7, 2, 2});  // top, bottom, left, right, as the result pages'
    image.SetMaxMinValues(300, -300, 1000, 0);
    image.DrawAxis();
    canvas.Clear();
    for (int32_t level = 1; level <= 2; ++level)
      for (int32_t face = 1; face <= 2; ++face)
        DrawInteractionCurve(image, 3, level, face, level == 1 ? WallCapasity1Color
                                                               : WallCapasity2Color);
    // Each text's box by its alignment.
    const auto box = [&canvas](const TCanvasOp* op) {
      const int32_t w = canvas.TextWidth(op->Text), h = canvas.TextHeight(op->Text);
      const uint32_t a = op->State.TextAlign;
      const int32_t left = (a & TA_CENTER) == TA_CENTER ? op->Points[0].X - w / 2
                           : (a & TA_RIGHT)             ? op->Points[0].X - w
                                                        : op->Points[0].X;
      const int32_t top = (a & TA_BOTTOM) ? op->Points[0].Y - h : op->Points[0].Y;
      return QRect(left, top, w, h);
    };
    std::vector<QRect> legend, values;
    for (const TCanvasOp* op : canvas.OpsOf(TCanvasOpKind::Text)) {
      if (op->Text.rfind("N: ", 0) == 0 || op->Text.rfind("M: ", 0) == 0)
        values.push_back(box(op));
      else if (op->Text.rfind("Paaluseinä", 0) == 0)
        legend.push_back(box(op));
    }
    ASSERT_EQ(legend.size(), 4u);
    ASSERT_EQ(values.size(), 6u);  // N of each level and face, M of each level
    for (const QRect& l : legend)
      for (const QRect& v : values)
        EXPECT_FALSE(l.intersects(v)) << l.top() << ".." << l.bottom() << " meets " << v.top()
                                      << ".." << v.bottom();
  }
}

// The design points' values in the graph's right corner stay inside the graph in any font: a
// text wider than the 25.6 mm they start from the corner starts further left.
TEST_F(VivuzDrawTest, TheDesignPointValuesStayInsideTheGraphInALargeFont) {
  TDesignModel& m = DesignModel;
  AddInteractionCurvePoint(3, 1, 1, {0, 900});
  AddInteractionCurvePoint(3, 1, 1, {200, 0});
  m.DesignPointsAtAxialForce[1][1] = {180.4, 400};
  m.DesignPointAtMoment[1] = {120, 850.4};
  m.DesignPointsCurrent[1] = true;
  for (const int32_t points : {8, 16}) {
    SCOPED_TRACE(points);
    TSurface s(false, true);
    s.Canvas.Font.SetSize(points);
    s.Image.SetMaxMinValues(300, -300, 1000, 0);
    DrawInteractionCurve(s.Image, 3, 1, 1, WallCapasity1Color);
    const int32_t corner = s.Image.XRuutu(300);
    for (const char* text : {"N: 400, M: 180", "M: 120, N: 850"}) {
      const auto found = s.TextsOf(text);
      ASSERT_EQ(found.size(), 1u) << text;
      const int32_t x = found.front()->Points[0].X;
      EXPECT_LE(x + s.Canvas.TextWidth(text), corner - s.Image.Mm_PixX(1)) << text;
      if (points == 8) {
        EXPECT_EQ(x, corner - s.Image.Mm_PixX(25.6)) << text;  // as it stood
      }
    }
  }
}

// The face texts under a capacity graph stand apart and inside the drawing area, also in the
// narrower graphs of a 1024 x 768 screen: there they move to the area's two ends.
TEST_F(VivuzDrawTest, TheFaceTextsUnderAGraphNeverMeet) {
  (*UIStrings)[172] = "Inside face of wall (against soil) in compression";
  (*UIStrings)[173] = "Outside face of wall (against air) in compression";
  AddCapacityCurvePoint(1, 1, 1, 1, 0, 900, 0, 0, 0, 0, 0, 0, 0);
  AddCapacityCurvePoint(1, 1, 1, 1, 0, 0, 300, 0, 0, 0, 0, 0, 0);
  for (const int32_t width : {500, 560, 590, 950}) {
    SCOPED_TRACE(width);
    TRecordingCanvas canvas(96, {width, 330});
    TCoordImage image(ScreenOwner());
    image.SetCanvas(&canvas);
    image.SetWinR({0, 0, width, 330});
    image.SetScaleType(stSeparate);
    image.SetMargins({2, 7, 2, 2});
    image.SetMaxMinValues(300, -300, 1000, 0);
    image.DrawAxis();
    canvas.Clear();
    DrawSectionCapacityCurve(image, 0, 1, 1);
    std::vector<std::pair<int32_t, int32_t>> spans;
    for (const TCanvasOp* op : canvas.OpsOf(TCanvasOpKind::Text)) {
      if (op->Text.find("face of wall") == std::string::npos) continue;
      ASSERT_EQ(op->State.TextAlign, TA_CENTER | TA_BOTTOM);
      canvas.Font = op->State.Font;  // as written, smaller where it had to be
      const int32_t w = canvas.TextWidth(op->Text);
      spans.push_back({op->Points[0].X - w / 2, op->Points[0].X + (w - w / 2)});
    }
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_LT(spans[0].second, spans[1].first);
    EXPECT_GE(spans[0].first, image.WinD().Left);
    EXPECT_LE(spans[1].second, image.WinD().Right);
  }
}

TEST_F(VivuzDrawTest, GraphLimits) {
  TDesignModel& m = DesignModel;
  double x0, x1, y0, y1;
  // Nothing calculated: zeros, which an axes surface widens to a usable range.
  GetNMCurveLimits(1, x0, x1, y0, y1);
  EXPECT_EQ(std::vector({x0, x1, y0, y1}), std::vector({0.0, 0.0, 0.0, 0.0}));
  TSurface s(false, true);
  s.Image.SetMaxMinValues(x1, x0, y1, y0);
  EXPECT_TRUE(s.Image.ScaleOk());

  m.CurveMinMoment[1][1][1][2] = -300;
  m.CurveMinMoment[1][1][2][2] = -250;
  m.CurveMaxMoment[1][1][1][1] = 280;
  m.CurveMaxMoment[1][1][2][1] = 310;
  m.CurveMaxMoment[1][3][1][1] = 9999;  // a zig-zag curve: not read for pile id 1
  m.CurveMaxAxialForce[1][1][1][1] = 1000;
  m.CurveMaxAxialForce[1][1][2][2] = 1200;
  m.CurveMaxAxialForce[1][3][2][1] = 1500;
  GetNMCurveLimits(1, x0, x1, y0, y1);
  EXPECT_EQ(std::vector({x0, x1, y0, y1}), std::vector({-300.0, 310.0, 0.0, 1200.0}));
  // The moment limits of the M-N-V graph come from pile id 1 whatever the pile id.
  GetMNVCurveLimits(3, x0, x1, y0, y1);
  EXPECT_EQ(std::vector({x0, x1, y0, y1}), std::vector({-300.0, 310.0, 0.0, 1500.0}));

  m.PlasticShearResistance[1] = 400;
  m.PlasticShearResistance[2] = 300;
  m.Class4ShearResistance[1] = 900;
  m.TubeClass[1][1] = 4;
  m.TubeClass[1][2] = m.TubeClass[2][1] = m.TubeClass[2][2] = 2;
  m.PlasticMomentResistance[2][2] = -700;
  m.ElasticMomentResistance[1][1] = 650;
  m.BucklingMomentResistance[1][1] = 500;
  m.MomentAtZeroAxial[1][1][1][1] = 600;
  m.BucklingMode = 0;  // class 4 counts as class 3
  GetMVCurveLimits(x0, x1, y0, y1);
  EXPECT_EQ(std::vector({x0, x1, y0, y1}), std::vector({-400.0, 400.0, 0.0, 700.0}));
  GetNVCurveLimits(x0, x1, y0, y1);
  EXPECT_EQ(std::vector({x0, x1, y0, y1}), std::vector({0.0, 400.0, 0.0, 1200.0}));
  m.BucklingMode = 1;
  GetMVCurveLimits(x0, x1, y0, y1);
  EXPECT_EQ(std::vector({x0, x1, y0, y1}), std::vector({-900.0, 900.0, 0.0, 700.0}));
  EXPECT_THROW(GetNMCurveLimits(4, x0, x1, y0, y1), ERangeError);
}

// Every curve of a graph is drawn inside the graph's frame, on the screen and on paper (where
// the graph stands lower on the page): a curve that runs past the frame's side and below the
// moment axis is cut where it leaves the frame, and goes on where it comes back in; a curve
// inside is drawn from point to point.
TEST_F(VivuzDrawTest, CurvesStayInsideTheirFrame) {
  const auto inside = [](const TRect& r, const TPoint& p) {
    return r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom;
  };
  for (const bool printing : {false, true}) {
    SCOPED_TRACE(printing);
    TSurface s(printing, true);
    if (printing) s.Image.SetKohta(400);
    // As the result graphs are scaled: each axis to its own extents.
    s.Image.SetScaleType(stSeparate);
    s.Image.SetMaxMinValues(300, -300, 1000, 0);
    const TRect frame = s.Image.FrameRect();
    ASSERT_EQ(frame.Bottom, s.Image.YrKohta(0));  // the moment axis
    // No design load marked: only the curves and the legend.
    DesignModel.LevelLoads[1].ShowM = DesignModel.LevelLoads[1].ShowN = false;
    // M, N: out past M = 300, back in, then below N = 0.
    for (const Double2Point& p :
         std::vector<Double2Point>{{0, 900}, {250, 600}, {400, 300}, {200, 100}, {150, -100}})
      AddInteractionCurvePoint(3, 1, 1, p);
    s.Canvas.Clear();
    DrawInteractionCurve(s.Image, 3, 1, 1, WallCapasity1Color);
    // A capacity curve past the frame's other side.
    for (const auto& [N, M] :
         std::vector<std::pair<double, double>>{{800, 0}, {500, -350}, {200, -200}, {-100, -100}})
      AddCapacityCurvePoint(1, 1, 1, 2, 0, N, M, 0, 0, 0, 0, 0, 0);
    DrawCapacityCurve(s.Image, 1, 1, 1, 2);
    const auto lines = s.Canvas.OpsOf(TCanvasOpKind::Line);
    for (const TCanvasOp* line : lines)
      for (const TPoint& p : line->Points)
        EXPECT_TRUE(inside(frame, p)) << p.X << ", " << p.Y;
    // The segments drawn, as "from - to", the ends where a segment was cut as the frame's edge.
    const auto drawn = [&](TPoint from, TPoint to) {
      return std::count_if(lines.begin(), lines.end(), [&](const TCanvasOp* l) {
               const auto same = [](TPoint p, TPoint q) {
                 return (q.X == -1 || p.X == q.X) && (q.Y == -1 || p.Y == q.Y);
               };
               return l->Points.size() == 2 && same(l->Points[0], from) && same(l->Points[1], to);
             }) == 1;
    };
    const auto at = [&](double M, double N) { return s.Image.DoubleToPoint(M, N); };
    const TPoint right{frame.Right, -1}, left{frame.Left, -1};
    EXPECT_TRUE(drawn(at(0, 900), at(250, 600)));
    EXPECT_TRUE(drawn(at(250, 600), right));
    EXPECT_TRUE(drawn(right, at(200, 100)));
    EXPECT_TRUE(drawn(at(200, 100), at(175, 0)));
    EXPECT_TRUE(drawn(at(0, 800), left));
    EXPECT_TRUE(drawn(left, at(-200, 200)));
    EXPECT_TRUE(drawn(at(-200, 200), at(-400.0 / 3, 0)));
    ClearInteractionCurve(3, 1, 1);
    ClearCapacityCurve(1, 1, 1, 2);
  }
}

TEST_F(VivuzDrawTest, TheCanvasStateIsOneRecord) {
  TSurface s(false);
  TCanvas& c = s.Canvas;
  c.Pen = {clRed, 3, psDot, pmCopy};
  c.Brush = {clBlue, bsClear};
  c.Font.Color = clGreen;
  c.SetTextAlign(TA_RIGHT | TA_BOTTOM);
  SaveCanvasState(s.Image);
  c.Pen = TPen{};
  c.Brush = TBrush{};
  c.Font.Color = clBlack;
  c.SetTextAlign(TA_LEFT);
  RestoreCanvasState(s.Image);
  EXPECT_EQ(c.Pen, (TPen{clRed, 3, psDot, pmCopy}));
  EXPECT_EQ(c.Brush, (TBrush{clBlue, bsClear}));
  EXPECT_EQ(c.Font.Color, clGreen);
  EXPECT_EQ(c.GetTextAlign(), TA_RIGHT | TA_BOTTOM);
  EXPECT_EQ(c.GetBkMode(), TRANSPARENT);
}

// The pictures of reference designs computed by the calculation, as the result pages show them.
class VivuzDrawPictureTest : public test::TDesignFixture {
 protected:
  // A sheet pile of 600 mm with a trough 150 mm deep, for the walls with sheet piles.
  static void UseTroughSheetPile() {
    TDesignModel& m = DesignModel;
    m.SheetPileRecs[1].NodeCount = 6;
    m.SheetPileOutlines[1] = {{0, 0}, {60, 0}, {180, -150}, {420, -150}, {540, 0}, {600, 0}};
  }

  // One result graph in a box of the size, painted as on screen.
  static QImage Graph(int w, int h, bool axes, const std::function<void(TCoordImage&)>& draw,
                      double xmin, double xmax, double ymin, double ymax) {
    TCoordBox box;
    box.resize(w, h);
    box.SetBeginColor(DrawingColor(0));
    box.SetEndColor(DrawingColor(1));
    box.SetAxisOn(axes);
    if (axes) {
      box.SetScaleType(stSeparate);
      box.SetMarginTop(1);
      box.SetMarginRight(3);
      box.SetMarginBottom(6);
    }
    box.Axis->SetMaxMinValues(xmax, xmin, ymax, ymin);
    box.OnPaint = [&](QObject*) { draw(*box.Axis); };
    return box.grab().toImage();
  }

  // The section as the report prints it, on a 96 dpi picture.
  static QImage PaperSection(int w, int h, double xmax, double ymax) {
    TImageCanvas image(w, h);
    TCoordImage paper(nullptr);
    paper.SetCanvas(&image);
    paper.SetAxisOn(false);
    paper.SetWinR({0, 0, w, h});
    paper.SetScaleType(stSameXY);
    paper.SetMaxMinValues(xmax, -xmax, ymax, -ymax);
    DrawPileWallSection(paper, 2);
    return image.Image();
  }
};

TEST_F(VivuzDrawPictureTest, ReferenceDesignsAsTheResultPagesShowThem) {
  const std::filesystem::path folder = KORV_ARTIFACTS_DIR;
  std::filesystem::create_directories(folder);
  for (const char* name :
       {"Type1Empty", "Type1Bars", "Type1BarsTube", "Type2Empty", "Type3Empty", "Type3Concrete"}) {
    SCOPED_TRACE(name);
    const test::TReferenceDesign& design = Design(name);
    test::LoadReferenceDesign(design);
    TDesignModel& m = DesignModel;
    if (design.WallType != WallTypeVYPileWall) UseTroughSheetPile();
    m.LevelLoads[1] = {150, 800, 250, true, true};
    m.LevelLoads[2] = {100, 500, 150, true, true};
    ASSERT_EQ(Run(true), 0);
    for (int32_t level = 1; level <= 2; ++level) {
      for (int32_t face = 1; face <= 2; ++face)
        BuildWallShearMomentCurve(20, level, face);
      BuildSectionShearMomentCurve(20, level);
    }
    // The marks of a load outside its curve are not drawn; a zig-zag wall is not checked and
    // keeps no reduced curves of an earlier design.
    CheckDesignLoads();

    const double w = 1000 * m.SystemWidth[1];
    const double D = m.PileRecs[1].Diameter;
    const double depth =
        D + (design.WallType == WallTypeZigZagWall ? w * std::sin(DegToRad(m.SheetAngle[1])) : 0);
    const double xmax = 1.6 * w, ymax = 0.5 * depth + 400;
    const QImage section = Graph(
        1200, 400, false, [](TCoordImage& a) { DrawPileWallSection(a, 1); }, -xmax, xmax, -ymax,
        ymax);
    double x0, x1, y0, y1;
    const int32_t pileId = PileIdForWallType(m.WallType, 1);
    GetNMCurveLimits(pileId, x0, x1, y0, y1);
    const QImage nm = Graph(
        600, 400, true,
        [](TCoordImage& a) {
          for (int32_t level = 1; level <= 2; ++level)
            for (int32_t face = 1; face <= 2; ++face)
              DrawSectionCapacityCurve(a, 0, level, face);
        },
        1.05 * x0, 1.05 * x1, y0, 1.05 * y1);
    GetMVCurveLimits(x0, x1, y0, y1);
    const QImage mv = Graph(
        600, 400, true,
        [](TCoordImage& a) {
          for (int32_t level = 1; level <= 2; ++level)
            for (int32_t face = 1; face <= 2; ++face)
              DrawInteractionCurve(a, 1, level, face,
                                   level == 1 ? WallCapasity1Color : WallCapasity2Color);
        },
        1.05 * x0, 1.05 * x1, y0, 1.05 * y1);
    GetMNVCurveLimits(pileId, x0, x1, y0, y1);
    const QImage mnv = Graph(
        600, 400, true,
        [](TCoordImage& a) {
          for (int32_t level = 1; level <= 2; ++level)
            for (int32_t face = 1; face <= 2; ++face)
              DrawInteractionCurve(a, 3, level, face,
                                   level == 1 ? WallCapasity1Color : WallCapasity2Color);
        },
        1.05 * x0, 1.05 * x1, y0, 1.05 * y1);
    const QImage paper = PaperSection(600, 200, xmax, ymax);

    // One pile close up, where the bars and the inner tube can be seen.
    const double cx =
        w / 2 * (design.WallType == WallTypeZigZagWall ? std::cos(DegToRad(m.SheetAngle[1])) : 1);
    const double cy =
        design.WallType == WallTypeZigZagWall ? w / 2 * std::sin(DegToRad(m.SheetAngle[1])) : 0;
    const QImage pile = Graph(
        400, 400, false, [](TCoordImage& a) { DrawPileWallSection(a, 1); }, cx - 0.55 * D,
        cx + 0.55 * D, cy - 0.55 * D, cy + 0.55 * D);

    QImage sheet(1200, 1400, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
      QPainter p(&sheet);
      p.drawImage(0, 0, section);
      p.drawImage(0, 400, nm);
      p.drawImage(600, 400, mv);
      p.drawImage(0, 800, mnv);
      p.drawImage(600, 800, paper);
      p.drawImage(700, 1000, pile);
    }
    const std::string file = (folder / ("vivuzdraw_" + std::string(name) + ".png")).string();
    ASSERT_TRUE(sheet.save(QString::fromStdString(file)));

    const auto has = [](const QImage& image, TColor colour) {
      const QRgb rgb = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) return true;
      return false;
    };
    EXPECT_TRUE(has(section, DrawingColor(SoilColor)));
    EXPECT_EQ(has(section, DrawingColor(ConcreteColor)), design.Fill != FillNone);
    EXPECT_TRUE(has(nm, DrawingColor(WallCapasity1Color)));
    EXPECT_TRUE(has(nm, DrawingColor(WallCapasity2Color)));
    EXPECT_TRUE(has(mv, DrawingColor(WallCapasity1Color)));
    EXPECT_FALSE(has(paper, DrawingColor(SoilColor)));
  }
}

// The section picture of the pile page with the margins it is given: whatever shape the box
// takes (its height or its width limiting the scale), every text of the section (the faces'
// names, the dimensions, the level numbers) lies inside the box and none over another.
TEST_F(VivuzDrawPictureTest, TheSectionTextsStayApartInABoxOfAnyShape) {
  for (const char* name : {"Type1Empty", "Type2Empty", "Type3Empty"}) {
    const test::TReferenceDesign& design = Design(name);
    test::LoadReferenceDesign(design);
    const TDesignModel& m = DesignModel;
    if (design.WallType != WallTypeVYPileWall) UseTroughSheetPile();
    ASSERT_EQ(Run(true), 0);
    // The extents the pile page gives the picture: a system width and half a pile across, the
    // wall's depth.
    const double xmax = 500 * m.SystemWidthAlongWall[1] + m.PileRecs[1].Diameter / 2;
    const double ymax = 500 * m.WallDepth[1];
    for (const QSize size : {QSize(320, 200), QSize(440, 200), QSize(600, 200), QSize(900, 200),
                             QSize(900, 160), QSize(320, 500)}) {
      SCOPED_TRACE(std::string(name) + " in " + std::to_string(size.width()) + " x " +
                   std::to_string(size.height()));
      TCoordBox box;
      box.resize(size);
      box.SetAxisOn(false);
      box.SetGridOn(false);
      box.SetScaleType(stSameXY);
      box.SetCenterImage(ctXYCenter);
      SetPileWallSectionMargins(*box.Axis);
      box.Axis->SetMaxMinValues(xmax, -xmax, ymax, -ymax);
      std::vector<TTextBox> texts;
      box.OnPaint = [&](QObject*) {
        texts.clear();
        DrawPileWallSection(*box.Axis, 1, &texts);
      };
      box.grab();
      ASSERT_GE(texts.size(), 4u);
      const QRect inside(0, 0, size.width(), size.height());
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const TRect& a = texts[i].Rect;
        const QRect ra(a.Left, a.Top, a.Right - a.Left, a.Bottom - a.Top);
        EXPECT_TRUE(inside.contains(ra)) << texts[i].Text;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
          const TRect& b = texts[j].Rect;
          EXPECT_FALSE(ra.intersects(QRect(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top)))
              << "\"" << texts[i].Text << "\" and \"" << texts[j].Text << "\"";
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvalinjari
