// The first result page as the engineer reads it: the values of reference designs with their
// units, the stiffness switch, the rows of the fills and wall types, the graph modes, and the
// drawing routines of the material graphs on a recording device.
#include "FrResFrame1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "CoordBox.h"
#include "NumberText.h"
#include "PictureLabel.h"
#include "ResultPagesFixture.h"
#include "SegmentMeets.h"
#include "VivuzCalc.h"
#include "VivuzDraw.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

std::string Text(const QLabel* label) {
  return label->text().toStdString();
}
std::string Fixed(int decimals, double value) {
  return FloatToFixedText(decimals, value);
}

class Res1FrameTest : public test::ResultPagesFixture {};

// An empty pile: the tube's dimensions by hand (VYs800/12.5 over VYs800/10, air 2 mm, soil 1 mm
// and inside 1 mm of corrosion, a sheet pile 600 mm and the E21 lock 50 mm wide), the rest
// as the calculation left it, each with its unit.
TEST_F(Res1FrameTest, AnEmptyPileShowsTheCalculationsValues) {
  Compute("Type1Empty");
  const TDesignModel& m = DesignModel;
  const Ui::TRes1Frame& u = R1();
  const std::pair<const QLabel*, std::string> hand[] = {
      {u.D1Fld, "813.0"},        {u.T1Fld1, "12.5"},        {u.T1Fld2, "10.0"},
      {u.DeffOutFld1, "809.0"},  {u.DeffInFld1, "811.0"},   {u.TeffOutFld1, "9.5"},
      {u.TeffInFld1, "10.5"},    {u.TeffOutFld2, "7.0"},    {u.TeffInFld2, "8.0"},
      {u.BFordwardFld, "1.463"}, {u.HSidewardFld, "0.813"}, {u.FcdFld, "-   "},
      {u.AsBarFld, "-   "},      {u.FydBarFld, "-   "},     {u.EIOutCompFld1, "-   "},
      {u.YpOutCompFld2, "-   "}, {u.D1UnitLbl, "mm"},       {u.BFordwardUnitLbl, "m"},
      {u.MRdUnitLbl, "kNm/m"},   {u.NRdUnitLbl, "kN/m"},    {u.EAPileWallUnitLbl, "MN/m"}};
  for (const auto& [label, text] : hand)
    EXPECT_EQ(Text(label), text) << label->objectName().toStdString();

  OneBased<double, 1, 2> fyd1, fyd2;
  CalcLevelDesignStrengths(1, fyd1);
  CalcLevelDesignStrengths(2, fyd2);
  const double W = m.SystemWidthAlongWall[1];
  const std::pair<const QLabel*, std::string> computed[] = {
      {u.SecClassOutFld1, Fixed(0, m.TubeClass[1][1])},
      {u.SecClassInFld2, Fixed(0, m.TubeClass[2][2])},
      {u.AsOutFld1, Fixed(0, m.SteelArea[1][1][1])},
      {u.AsOutFld2, Fixed(0, m.SteelArea[1][1][2])},
      {u.FydVal1Lbl, Fixed(1, fyd1[1])},
      {u.FydVal4Lbl, Fixed(1, fyd2[2])},
      {u.ShearVal2Lbl, Fixed(1, CalcLevelShearStrength(2))},
      {u.NRdLvl1Air, Fixed(0, m.LevelAxialResistance[1])},
      {u.NRdLvl2Air, Fixed(0, m.LevelAxialResistance[2])},
      {u.MRdLvl1Air, Fixed(0, m.MomentAtZeroAxial[1][1][1][1])},
      {u.MRdLvl2Soil, Fixed(0, m.MomentAtZeroAxial[1][1][2][2])},
      {u.VRdLvl1Air, Fixed(0, GetLevelShearCapacity(1, FillNone))},
      {u.EAOutFld2, Fixed(0, m.SteelEA[1][1][2])},
      {u.YpOutFld1, Fixed(1, m.SteelCentroidOffset[1][1][1])},
      {u.EIPileWallUpperFld, Fixed(0, m.SteelEI[1][1][1] / W)},
      {u.EAPileWallLowerFld, Fixed(0, m.SteelEA[1][1][2] / W)},
      {u.IZigZagFld1, Fixed(0, m.SteelInertiaPerMetre[1])},
      {u.WZigZagFld2, Fixed(0, m.SteelModulusPerMetre[2])},
      {u.YppZigZagFld2, Fixed(1, m.SteelCentroidOffset[1][1][2])}};
  for (const auto& [label, text] : computed)
    EXPECT_EQ(Text(label), text) << label->objectName().toStdString();
  // The resistances are the wall's: they agree with the main window's caption panel.
  EXPECT_EQ(Text(u.MRdLvl1Air), Fixed(0, Ui().MRdLvl1Air->text().toDouble()));
  // The steel rows count for an empty pile; the wall section rows are shown.
  EXPECT_TRUE(u.EIOutFld1->isEnabled());
  EXPECT_FALSE(u.ZigZagPanel3->isHidden());
  EXPECT_TRUE(u.AsInFld1->isHidden());
  EXPECT_TRUE(u.ZigZagPanel1->isHidden());
  // The area stands between the level's two columns.
  EXPECT_EQ(u.AsOutFld1->x(), u.DeffOutFld1->x() + 16);
  EXPECT_EQ(u.AsOutFld2->x(), u.DeffOutFld2->x() + 14);
}

TEST_F(Res1FrameTest, AZigZagWallShowsItsInnerTubes) {
  Compute("Type3Empty");
  const TDesignModel& m = DesignModel;
  const Ui::TRes1Frame& u = R1();
  EXPECT_FALSE(u.AsInFld1->isHidden());
  EXPECT_FALSE(u.ZigZagPanel1->isHidden());
  EXPECT_FALSE(u.ZigZagPanel2->isHidden());
  EXPECT_EQ(u.AsOutFld1->x(), u.DeffOutFld1->x());
  EXPECT_EQ(u.AsOutFld2->x(), u.DeffOutFld2->x());
  EXPECT_EQ(Text(u.AsInFld2), Fixed(0, m.SteelArea[1][2][2]));
  EXPECT_EQ(Text(u.YpInFld1), Fixed(1, m.SteelCentroidOffset[1][2][1]));
  EXPECT_EQ(Text(u.EIInCompFld1), "-   ");
  // The pile rows 1.463 m apart at 20 degrees from the wall line.
  EXPECT_EQ(Text(u.HSidewardFld), Fixed(3, 0.813 + 1.463 * std::sin(DegToRad(20))));
  EXPECT_EQ(Text(u.IZigZagFld2), Fixed(0, m.ZigZagInertiaPerMetre[2]));
  EXPECT_EQ(Text(u.YppZigZagFld1), Fixed(1, m.ZigZagCentroidOffset[1]));
  // The resistances of the unit's combined curve.
  EXPECT_EQ(Text(u.MRdLvl1Air), Fixed(0, m.MomentAtZeroAxial[1][3][1][1]));
}

// The outer tube's steel area stands where the page places it: between the level's two columns
// (at 210 and 309) for a wall of single tubes, under the outer tube's column (at 194 and 295)
// for a zig-zag wall; it follows the wall type when that changes either way.
TEST_F(Res1FrameTest, TheOuterTubesAreaStandsWhereTheWallTypePlacesIt) {
  struct Case {
    const char* design;
    int x1, x2;
  };
  for (const Case& c :
       {Case{"Type1Empty", 210, 309}, Case{"Type3Empty", 194, 295}, Case{"Type2Empty", 210, 309}}) {
    Compute(c.design);
    EXPECT_EQ(R1().AsOutFld1->x(), c.x1) << c.design;
    EXPECT_EQ(R1().AsOutFld2->x(), c.x2) << c.design;
  }
}

// Concrete: the composite rows and the concrete count, the steel rows are greyed, no wall
// section; bars add their rows.
TEST_F(Res1FrameTest, FilledPilesShowTheCompositeRows) {
  Compute("Type1Concrete");
  const TDesignModel& m = DesignModel;
  const Ui::TRes1Frame& u = R1();
  EXPECT_EQ(Text(u.FcdFld), Fixed(1, m.FillConcreteValues.Fcd));
  EXPECT_EQ(Text(u.EAOutCompFld1), Fixed(0, m.CompositeEA[1][1]));
  EXPECT_EQ(Text(u.YpOutCompFld2), Fixed(1, m.CompositeEccentricity[1][2]));
  EXPECT_EQ(Text(u.EIPileWallLowerFld), Fixed(0, m.CompositeEI[1][2] / m.SystemWidthAlongWall[1]));
  EXPECT_EQ(Text(u.AsBarFld), "-   ");
  EXPECT_FALSE(u.EIOutFld1->isEnabled());
  EXPECT_NE(u.EILbl11->text().indexOf(QStringLiteral("#808080")), -1);
  EXPECT_TRUE(u.ZigZagPanel3->isHidden());

  Compute("Type1Bars");
  EXPECT_EQ(Text(u.AsBarFld), Fixed(1, m.TotalBarArea));
  EXPECT_EQ(Text(u.FydBarFld), Fixed(1, m.BarSteelRec.AMRaja / m.PartialFactorSet.GammaS));
  Compute("Type1EmptyUncorroded");
  EXPECT_TRUE(u.EIOutFld1->isEnabled());
  EXPECT_NE(u.EILbl11->text().indexOf(QStringLiteral("#000000")), -1);
}

// The design the program starts with has quick results only: opening a result page runs the
// accurate calculation first and shows its results.
TEST_F(Res1FrameTest, OpeningAResultPageMakesTheResultsCurrent) {
  const TDesignModel& m = DesignModel;
  ASSERT_GE(m.PileRecs[1].FileId, 0);
  ASSERT_FALSE(m.ResultsCurrent);
  Ui().ToolBarPager->setCurrentIndex(3);
  QApplication::processEvents();
  EXPECT_TRUE(m.ResultsCurrent);
  EXPECT_TRUE(Res1().isVisible());
  EXPECT_EQ(Text(R1().MRdLvl1Air), Fixed(0, m.MomentAtZeroAxial[1][1][1][1]));
  EXPECT_EQ(Form->Res2Frame->ui->ExcelGrid->RowCount(),
            3 + static_cast<int>(CapacityCurveLists[1][1][1][1].size()));
}

TEST_F(Res1FrameTest, StiffnessesSwitchToMNm2Above100000) {
  const Ui::TRes1Frame& u = R1();
  struct TCase {
    double Upper, Lower;
    const char* Unit;
    const char* UpperText;
    const char* LowerText;
  } cases[] = {{100000, 5, "kNm2", "100000", "5"},
               {5, 100000.1, "MNm2", "0.01", "100.00"},
               {1000000, 2.5, "MNm2", "1000.00", "0.00"},
               {1000000.1, 55000, "MNm2", "1000.0", "55.0"}};
  for (const TCase& c : cases) {
    TRes1Frame::SetStiffnessFields(u.EIOutFld1, u.EIOutFld2, c.Upper, c.Lower, u.EILbl12);
    EXPECT_EQ(Text(u.EILbl12), c.Unit) << c.Upper;
    EXPECT_EQ(Text(u.EIOutFld1), c.UpperText) << c.Upper;
    EXPECT_EQ(Text(u.EIOutFld2), c.LowerText) << c.Upper;
  }
}

TEST_F(Res1FrameTest, GraphModesCaptionsExtentsAndAxisLabels) {
  Compute("Type1Empty");
  OpenPage(3);
  TRes1Frame& frame = Res1();
  const Ui::TRes1Frame& u = R1();
  TCoordImage& cap = *u.CapasityBox->Axis;
  TCoordImage& wall = *u.WallBox->Axis;
  const auto labels = [&] {
    std::string x1, y1, x2, y2;
    frame.CapasityBoxGetXLabel(nullptr, 1, x1);
    frame.CapasityBoxGetYLabel(nullptr, 1, y1);
    frame.WallBoxGetXLabel(nullptr, 1, x2);
    frame.WallBoxGetYLabel(nullptr, 1, y2);
    return x1 + "; " + y1 + "; " + x2 + "; " + y2;
  };
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;

  frame.SetGraphMode(0);
  EXPECT_EQ(Text(u.SectionCapLbl), "Axial force and bending moment");
  EXPECT_EQ(Text(u.WallGrphLbl), "Bending moment and shear force");
  EXPECT_EQ(labels(), "MRd [kNm/m]; NRd [kN/m]; VRd [kN/m]; MRd [kNm/m]");
  // An axis whose numbers are scaled by a power of ten says so in its caption.
  {
    std::string y1, y2, x2;
    frame.CapasityBoxGetYLabel(nullptr, 0.001, y1);
    frame.WallBoxGetYLabel(nullptr, 0.001, y2);
    frame.WallBoxGetXLabel(nullptr, 1e-6, x2);
    EXPECT_EQ(y1 + "; " + y2 + "; " + x2, "NRd [MN/m]; MRd [MNm/m]; VRd [kN/m] *10+6");
  }
  GetNMCurveLimits(1, xMin, xMax, yMin, yMax);
  EXPECT_DOUBLE_EQ(cap.Xmax(), 1.05 * xMax);
  EXPECT_DOUBLE_EQ(cap.Xmin(), 1.05 * xMin);
  EXPECT_DOUBLE_EQ(cap.Ymax(), 1.05 * yMax);
  GetMVCurveLimits(xMin, xMax, yMin, yMax);
  EXPECT_DOUBLE_EQ(wall.Xmax(), 1.05 * xMax);
  // A design file may carry the German code, which the ribbon does not offer: its curves
  // scale the graph all the same.
  const double codeXmax = cap.Xmax();
  SetNormi(166, 166, NormiStatusEN, DesignModel.DesignCode);
  frame.SetGraphMode(0);
  EXPECT_DOUBLE_EQ(cap.Xmax(), codeXmax);
  SetNormi(161, 161, NormiStatusEN, DesignModel.DesignCode);

  frame.SetGraphMode(1);
  EXPECT_EQ(Text(u.SectionCapLbl), "Axial force and shear force");
  EXPECT_EQ(Text(u.WallGrphLbl), "M, N and V interaction");
  EXPECT_EQ(labels(), "VRd [kN/m]; NRd [kN/m]; MN.V.Rd [kNm/m]; NM.V.Rd [kN/m]");
  GetNVCurveLimits(xMin, xMax, yMin, yMax);
  EXPECT_DOUBLE_EQ(cap.Xmax(), 1.05 * xMax);
  EXPECT_EQ(cap.Xmin(), 0);

  frame.SetGraphMode(2);
  EXPECT_EQ(Text(u.SectionCapLbl), "Stress-strain diagram of concrete");
  EXPECT_EQ(labels(), "[\u2030]; [N/mm2]; [\u2030]; [N/mm2]");
  EXPECT_EQ(cap.Xmax(), 10);
  EXPECT_EQ(cap.Xmin(), -DesignModel.ConcreteDesignCurve.front().Xk);
  // Material curves not built yet start at no strain.
  DesignModel.ConcreteDesignCurve.clear();
  DesignModel.BarDesignCurve.clear();
  frame.SetGraphMode(2);
  EXPECT_EQ(cap.Xmin(), 0);
  EXPECT_EQ(wall.Xmin(), 0);
  DesignModel.FillType = FillConcrete;
  EXPECT_NO_THROW(u.CapasityBox->Paint());
  EXPECT_NO_THROW(u.WallBox->Paint());
}

// The curves of the result graphs start at the top of the Y axis (the N-V graph's run along the
// top from its axis) and end on the X axis near its right end: the axis captions stand outside
// the frame, over the Y axis and at the end of the X axis's numbers, inside the box and clear
// of every curve.
TEST_F(Res1FrameTest, TheAxisCaptionsStandClearOfTheCurves) {
  Compute("Type2Empty");
  OpenPage(3);
  const TColor curveColors[] = {DrawingColor(WallCapasity1Color), DrawingColor(WallCapasity2Color)};
  for (int mode = 0; mode <= 1; ++mode) {
    Res1().SetGraphMode(mode);
    for (TCoordBox* box : {R1().CapasityBox, R1().WallBox}) {
      SCOPED_TRACE(box->objectName().toStdString() + " in mode " + std::to_string(mode));
      const TDrawnGraph graph = DrawGraph(*box, [&] {
        if (box == R1().CapasityBox)
          Res1().CapasityBoxPaint(nullptr);
        else
          Res1().WallBoxPaint(nullptr);
      });
      const TRecordingCanvas& recording = *graph.Recording;
      std::vector<const TCanvasOp*> curves;
      for (const TCanvasOp& op : recording.Ops())
        if ((op.Kind == TCanvasOpKind::Line || op.Kind == TCanvasOpKind::Polyline) &&
            std::find(std::begin(curveColors), std::end(curveColors), op.State.Pen.Color) !=
                std::end(curveColors))
          curves.push_back(&op);
      ASSERT_FALSE(curves.empty());
      const std::vector<TTextBox>& boxes = graph.Texts;
      const std::vector<const TCanvasOp*> texts = recording.OpsOf(TCanvasOpKind::Text);
      ASSERT_EQ(boxes.size(), texts.size());
      int captions = 0;
      for (std::size_t k = 0; k < texts.size(); ++k) {
        if (texts[k]->Text.find("[") == std::string::npos) continue;
        ++captions;
        const TRect& r = boxes[k].Rect;
        EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= box->width() &&
                    r.Bottom <= box->height())
            << texts[k]->ToString();
        for (const TCanvasOp* curve : curves)
          for (std::size_t n = 1; n < curve->Points.size(); ++n)
            EXPECT_FALSE(test::SegmentMeets(curve->Points[n - 1], curve->Points[n],
                                            curve->State.Pen.Width, r))
                << texts[k]->ToString() << " meets " << curve->ToString();
      }
      EXPECT_EQ(captions, 2);
    }
  }
}

// A zig-zag wall has no shear interaction graphs: in their place the page says so, in the
// interface's language, on as many lines as its half of a 1024 x 768 window takes; the N-M graph
// of the first mode stays.
TEST_F(Res1FrameTest, TheInteractionGraphsOfAZigZagWallAreHiddenAndThePageSaysWhy) {
  Form->resize(1024, 768);
  Compute("Type3Empty");
  OpenPage(3);
  const Ui::TRes1Frame& u = R1();
  for (const int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    Res1().SetGraphMode(mode);
    QApplication::processEvents();
    EXPECT_EQ(u.CapasityBox->isVisible(), mode == 0);
    EXPECT_FALSE(u.WallBox->isVisible());
    EXPECT_EQ(Text(u.SectionCapLbl), mode == 0 ? UIText(1002) : "");
    EXPECT_EQ(Text(u.WallGrphLbl), UIText(ZigZagHasNoShearGraphsText));
    // The whole text inside the label's half of the page.
    const QLabel& why = *u.WallGrphLbl;
    EXPECT_TRUE(why.isVisible());
    EXPECT_LE(why.heightForWidth(why.width()), why.height());
    EXPECT_LE(why.mapTo(&Res1(), why.rect().bottomRight()).x(), Res1().width());
    Res1().grab().save(QString::fromStdString(
        (test::ArtifactsDir() / ("Res1_zigzag_mode" + std::to_string(mode) + ".png")).string()));
  }
  // Another wall shows its graphs again.
  Compute("Type1Empty");
  Res1().SetGraphMode(0);
  EXPECT_TRUE(u.WallBox->isVisible());
  EXPECT_EQ(Text(u.WallGrphLbl), UIText(1003));
}

TEST_F(Res1FrameTest, ResistanceCaptionsFollowTheDesignCode) {
  TDesignModel& m = DesignModel;
  const Ui::TRes1Frame& u = R1();
  const std::pair<int, const char*> codes[] = {{163, "N<Sub>d</Sub>"},
                                               {166, "N<Sub>d</Sub>"},
                                               {170, "N<Sub>Rd</Sub>"},
                                               {160, "N<Sub>Rd</Sub>"}};
  for (const auto& [code, caption] : codes) {
    SetNormi(code, code, NormiStatusEN, m.DesignCode);
    Res1().NormValuesChanged();
    EXPECT_NE(u.NuLbl1->text().indexOf(QString::fromLatin1(caption)), -1) << code;
  }
  EXPECT_NE(u.MuLbl1->text().indexOf(QStringLiteral("M<Sub>Rd</Sub>")), -1);
}

TEST_F(Res1FrameTest, HintsNameTheirLevelFaceAndTube) {
  const Ui::TRes1Frame& u = R1();
  EXPECT_EQ(u.MRdLvl1Air->toolTip().toStdString(), "Moment resistance of pile wall, upper part");
  EXPECT_EQ(u.MRdLvl2Soil->statusTip().toStdString(),
            "Design value of the bending moment resistance of the pile wall, inside in "
            "compression, lower part");
  EXPECT_EQ(u.DeffInFld2->toolTip().toStdString(),
            "Effective outer diameter of tube, lower part of wall inside face");
  EXPECT_EQ(u.EAInFld1->statusTip().toStdString(),
            "Effective axial stiffness of the pile tube, upper part of wall inner tube");
  EXPECT_EQ(u.EIPileWallLowerFld->toolTip().toStdString(),
            "Effective stiffness of pile wall structure, lower part of wall outer tube");
  EXPECT_EQ(Text(u.SecClassLbl), "Section class =");
  EXPECT_EQ(Text(u.PileLowerPartLbl), "lower part");
}

// The built-in Finnish texts are put in as well, the first time the texts exist.
TEST(Res1FrameRoutines, TheFinnishHintsComeWithTheFirstTexts) {
  SetDefaultTexts();
  const TLanguageFlag language = InterfaceLanq;
  InterfaceLanq = LanqFinnish;
  TRes1Frame frame;
  frame.ChangeLanguage();
  EXPECT_EQ(frame.ui->MRdLvl1Air->toolTip().toStdString(), "Paaluseinän momenttikestävyys, yläosa");
  EXPECT_EQ(frame.ui->MRdLvl1Air->statusTip().toStdString(),
            "Paaluseinän taivutusmomenttikestävyyden mitoitusarvo, ulkopuoli puristettu, yläosa");
  InterfaceLanq = language;
  FreeLanguageTexts();
}

TEST(Res1FrameRoutines, RichTextCaptionsTakeTheirColour) {
  const std::string black = TRes1Frame::GetRichTextWithColor("EI =", 0, 0, 0);
  EXPECT_EQ(black, "<span style=\"color:#000000\">EI =</span>");
  EXPECT_EQ(TRes1Frame::GetRichTextWithColor(black, 128, 128, 128),
            "<span style=\"color:#808080\">EI =</span>");
}

TEST(Res1FrameRoutines, AnnotationsStaySortedByHeight) {
  TDynamicGraphInfoText info;
  TRes1Frame::AddInfoEntry(info, 0, 5, "first", clBlack);
  TRes1Frame::AddInfoEntry(info, 0, 9, "high", clBlack);
  TRes1Frame::AddInfoEntry(info, 0, 5, "second", clBlack);
  ASSERT_EQ(info.size(), 3u);
  EXPECT_EQ(info[0].Description, "high");
  EXPECT_EQ(info[1].Description, "first");
  EXPECT_EQ(info[2].Description, "second");
  info.resize(32767);
  EXPECT_THROW(TRes1Frame::AddInfoEntry(info, 0, 1, "one too many", clBlack), ERangeError);
  EXPECT_EQ(info.size(), 32767u);
}

// ---- The drawing routines on a recording device
// --------------------------------------------------

class MaterialGraphTest : public ::testing::Test {
 protected:
  MaterialGraphTest() : Canvas(96, {600, 400}), Image(&Owner) {
    Image.SetCanvas(&Canvas);
    Image.SetAxisOn(false);
    Image.SetWinR({0, 0, 600, 400});
    Image.SetScaleType(stSeparate);
    Image.SetMaxMinValues(20, -1, 500, -10);
  }
  // The end points of the drawn segments: of lines and of the pieces of polylines.
  std::vector<TPoint> LineEnds() const {
    std::vector<TPoint> ends;
    for (const TCanvasOp& op : Canvas.Ops()) {
      if (op.Kind == TCanvasOpKind::Line) ends.push_back(op.Points[1]);
      if (op.Kind == TCanvasOpKind::Polyline)
        ends.insert(ends.end(), op.Points.begin() + 1, op.Points.end());
    }
    return ends;
  }
  QObject Owner;
  TRecordingCanvas Canvas;
  TCoordImage Image;
};

TEST_F(MaterialGraphTest, ADashedCurveDrawsFiveOfEveryEightSteps) {
  std::vector<Double2Point> points;
  for (int i = 0; i <= 20; ++i)
    points.push_back({-0.5 * i, 10.0 * i});
  DrawResultCurve(Image, clRed, 20, 1, 0, 0, points, true);
  std::vector<int> drawn;
  for (const TPoint& end : LineEnds())
    for (int i = 0; i <= 20; ++i)
      if (end == Image.DoubleToPoint(-points[i].Xk, points[i].Yk)) drawn.push_back(i);
  // Point 0 is the zero-length first step.
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20}));
  EXPECT_EQ(Canvas.Ops().back().State.Pen.Color, clRed);
  EXPECT_EQ(Canvas.Pen.Color, clBlack);  // restored
  EXPECT_THROW(DrawResultCurve(Image, clRed, 21, 1, 0, 0, points, false), ERangeError);
}

// The design curve: as it is up to the capped value, held there up to the cap strain, then the
// characteristic value divided.
TEST_F(MaterialGraphTest, TheDesignCurveIsHeldAtItsCapUpToTheCapStrain) {
  const std::vector<Double2Point> points = {{0, 0}, {-1, 100}, {-2, 200}, {-3, 300}, {-4, 400}};
  DrawResultCurve(Image, clBlue, 4, 2, 300, 0.003, points, false);
  const std::vector<TPoint> ends = LineEnds();
  ASSERT_EQ(ends.size(), 5u);
  const double expected[5][2] = {{0, 0}, {1, 100}, {2, 150}, {3, 150}, {4, 200}};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(ends[i], Image.DoubleToPoint(expected[i][0], expected[i][1])) << i;
}

TEST_F(MaterialGraphTest, LegendAndLevelLine) {
  MGGraphLegend two;
  two.DescriptionPrefix = {"fyd", "fyk"};
  two.Color = {clRed, clBlue};
  two.Dashed = {false, true};
  two.Description = "Outer tube - upper part";
  MGGraphLegend one;
  one.DescriptionPrefix = {"fsk/fsd", ""};
  one.Color = {clGreen, NoLegendLine};
  one.Description = "Reinforcement";
  const MGGraphLegend items[] = {two, one};
  Canvas.Pen.Width = 3;
  DrawGraphLegend(Image, items, 1);
  const auto lines = Canvas.OpsOf(TCanvasOpKind::Line);
  ASSERT_EQ(lines.size(), 6u);  // two lines of two pixels, then one
  EXPECT_EQ(lines[0]->State.Pen.Style, psSolid);
  EXPECT_EQ(lines[2]->State.Pen.Style, psDot);
  EXPECT_EQ(lines[2]->State.Pen.Color, clBlue);
  EXPECT_EQ(lines[0]->Points[1].X - lines[0]->Points[0].X, LegendLineStart - LegendLineEnd);
  const int32_t h = Canvas.TextHeight("X");
  // A single line sits half a text height lower than the first of a pair.
  EXPECT_EQ(lines[4]->Points[0].Y - lines[0]->Points[0].Y, 2 * h + RoundToInt(h / 2.0));
  std::vector<std::string> texts;
  for (const TCanvasOp* op : Canvas.OpsOf(TCanvasOpKind::Text))
    texts.push_back(op->Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"fyd", "fyk", "Outer tube - upper part", "fsk/fsd",
                                             "Reinforcement"}));
  EXPECT_EQ(Canvas.Pen.Width, 3);
  EXPECT_THROW(DrawGraphLegend(Image, items, 2), ERangeError);

  Canvas.Clear();
  Canvas.Font.Color = clGreen;
  DrawLevelLine(Image, "fcd", 0.002, 250);
  const auto level = Canvas.OpsOf(TCanvasOpKind::Line);
  ASSERT_EQ(level.size(), 1u);
  EXPECT_EQ(level[0]->Points[0], (TPoint{Image.XOrig() + Image.Mm_PixX(2), Image.YrKohta(250)}));
  EXPECT_EQ(level[0]->Points[1].X, Image.XRuutu(2) - Image.Mm_PixX(3));
  const auto text = Canvas.OpsOf(TCanvasOpKind::Text);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0]->State.Font.Style, fsBold);
  EXPECT_EQ(text[0]->State.Font.Color, clBlack);
  EXPECT_EQ(Canvas.Font.Color, clGreen);
  EXPECT_EQ(Canvas.GetTextAlign(), TA_RIGHT | TA_BOTTOM);
}

// The steel graph's legend: a design and a characteristic line when gamma_M0 reduces the
// strength, one line for both when it is 1.
TEST_F(Res1FrameTest, TheSteelGraphShowsTheDesignCurvesWhenTheFactorReduces) {
  Compute("Type1BarsTube");
  Ui::TRes1Frame& u = R1();
  TRecordingCanvas recording(96, {600, 400});
  TCoordImage& image = *u.WallBox->Axis;
  image.SetCanvas(&recording);
  Res1().SetGraphMode(2);
  const auto prefixes = [&] {
    std::string s;
    for (const TCanvasOp* op : recording.OpsOf(TCanvasOpKind::Text))
      if (op->Text.rfind("f", 0) == 0) s += op->Text + " ";
    return s;
  };
  DesignModel.PartialFactorSet.GammaM0 = 1.1;
  Res1().WallBoxPaint(nullptr);
  EXPECT_EQ(prefixes(), "fyd fyk fyd fyk fyd fyk ");
  recording.Clear();
  DesignModel.PartialFactorSet.GammaM0 = 1.0;
  DesignModel.FillType = FillConcreteBars;
  Res1().WallBoxPaint(nullptr);
  EXPECT_EQ(prefixes(), "fyk/fyd fyk/fyd fsd fsk ");
  image.SetCanvas(u.WallBox->Canvas());
}

// The bars' design line is the law the calculation gives the bars (EN 1992-1-1 3.2.7, the
// horizontal top branch): E_s eps up to f_yd = f_yk / gamma_s, then flat at f_yd, never below it.
// A500HW: 500 / 1.15 = 434.8 MPa from 2.17 per mille on.
TEST_F(Res1FrameTest, TheBarsDesignLineRisesToItsDesignStrengthAndStaysThere) {
  Compute("Type1Bars");
  const TDesignModel& m = DesignModel;
  ASSERT_EQ(m.FillType, FillConcreteBars);
  ASSERT_EQ(m.BarSteelRec.AMRaja, 500);
  ASSERT_GT(m.PartialFactorSet.GammaS, 1);
  const double fyd = 500 / m.PartialFactorSet.GammaS;
  ASSERT_EQ(m.BarSteelRec.KimmoKer, 200000);
  TRecordingCanvas recording(96, {600, 400});
  TCoordImage& image = *R1().WallBox->Axis;
  image.SetCanvas(&recording);
  Res1().SetGraphMode(2);
  Res1().WallBoxPaint(nullptr);
  // The bars' lines: the characteristic one dashed (in pieces), the design one whole.
  std::vector<TPoint> design;
  for (const TCanvasOp* op : recording.OpsOf(TCanvasOpKind::Polyline))
    if (op->State.Pen.Color == 0xFF0000 && op->Points.size() > design.size()) design = op->Points;
  ASSERT_GT(design.size(), 100u);
  // From 2.3 per mille on (beyond f_yd / E_s, 2.17) the line stands on f_yd, and nowhere above.
  const int32_t flat = image.DoubleToPoint(5, fyd).Y;
  int reached = 0;
  for (std::size_t i = 0; i < design.size(); ++i) {
    // Higher stresses stand higher: a smaller y.
    if (i > 0) {
      EXPECT_LE(design[i].Y, design[i - 1].Y) << i;
    }
    EXPECT_GE(design[i].Y, flat) << i;
    if (image.PointToDouble2(design[i]).Xk >= 2.3) {
      EXPECT_EQ(design[i].Y, flat) << i;
      ++reached;
    }
  }
  EXPECT_GT(reached, 300);
  image.SetCanvas(R1().WallBox->Canvas());
}

// The concrete's graph: nothing without concrete; the characteristic curve with its level and,
// when gamma_c reduces the strength, the design curve with its own.
TEST_F(Res1FrameTest, TheConcreteGraphFollowsTheFillAndItsFactor) {
  Compute("Type1Empty");
  TRecordingCanvas recording(96, {600, 400});
  TCoordImage& image = *R1().CapasityBox->Axis;
  image.SetCanvas(&recording);
  Res1().SetGraphMode(2);
  const auto draw = [&] {
    recording.Clear();
    Res1().CapasityBoxPaint(nullptr);
    std::string texts;
    for (const TCanvasOp* op : recording.OpsOf(TCanvasOpKind::Text))
      texts += op->Text + " ";
    std::size_t segments = recording.OpsOf(TCanvasOpKind::Line).size();
    for (const TCanvasOp* op : recording.OpsOf(TCanvasOpKind::Polyline))
      segments += op->Points.size() - 1;
    return std::make_pair(segments, texts);
  };
  EXPECT_EQ(draw(), std::make_pair(std::size_t{0}, std::string()));
  DesignModel.FillType = FillConcrete;
  const auto [designLines, designTexts] = draw();
  EXPECT_EQ(designTexts, "fck fcd ");
  DesignModel.PartialFactorSet.GammaC = 1.0;
  const auto [lines, texts] = draw();
  EXPECT_EQ(texts, "fck/fcd ");
  // One curve of ConcreteCurveLast + 1 steps and one level line.
  EXPECT_EQ(lines, static_cast<std::size_t>(DesignModel.ConcreteCurveLast) + 2);
  EXPECT_EQ(designLines, 2 * lines);
  image.SetCanvas(R1().CapasityBox->Canvas());
}

}  // namespace
}  // namespace korvalinjari
