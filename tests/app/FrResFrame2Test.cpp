// The section capacity page as the engineer uses it: the table against the capacity curve, the
// chosen row's point, the custom strain point against the section calculation, the painted
// table and the Excel file read back with xlrd.
#include "FrResFrame2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "CoordBox.h"
#include "NumberText.h"
#include "PictureField.h"
#include "ProductLists.h"
#include "ResultPagesFixture.h"
#include "ScriptedFileDialogs.h"
#include "SpinButtons.h"
#include "VivuzKapJayk.h"
#include "XlsReadBack.h"
#include "XlsWorkbook.h"

namespace korvalinjari {
namespace {

std::string Fixed(int decimals, double value) {
  return FloatToFixedText(decimals, value);
}

class Res2FrameTest : public test::ResultPagesFixture {
 protected:
  TColumnGrid& Grid() const { return *R2().ExcelGrid; }
  // The marks drawn in the page's graph: (colour, centre) of every circle.
  std::vector<std::pair<TColor, TPoint>> Marks() {
    TRecordingCanvas recording(96, {800, 600});
    TCoordImage& image = *R2().CapasityBox->Axis;
    image.SetCanvas(&recording);
    Res2().CapasityBoxPaint(nullptr);
    image.SetCanvas(R2().CapasityBox->Canvas());
    std::vector<std::pair<TColor, TPoint>> marks;
    for (const TCanvasOp* op : recording.OpsOf(TCanvasOpKind::Ellipse))
      marks.push_back(
          {op->State.Pen.Color,
           {(op->Points[0].X + op->Points[1].X) / 2, (op->Points[0].Y + op->Points[1].Y) / 2}});
    return marks;
  }
  TPoint At(double M, double N) const { return R2().CapasityBox->Axis->DoubleToPoint(M, N); }
  static void Click(TSpinButtons* spin, bool up) {
    QTest::mouseClick(up ? spin->UpRightButton() : spin->DownLeftButton(), Qt::LeftButton);
  }
};

// Every point of the curve is a row: its number, the edge strains with five decimals and the
// forces with two; the last row is chosen and its point marked.
TEST_F(Res2FrameTest, TheTableListsTheCurveAndChoosesItsLastPoint) {
  Compute("Type1Empty");
  OpenPage(4);
  const TCapacityCurve& curve = CapacityCurveLists[1][1][1][1];
  ASSERT_GT(curve.size(), 5u);
  TColumnGrid& grid = Grid();
  ASSERT_EQ(grid.RowCount(), 3 + static_cast<int>(curve.size()));
  EXPECT_EQ(grid.Cell(1, 0), "Upper part of wall");
  EXPECT_EQ(grid.MergedSpan(1, 0), 4);
  const char* header[2][5] = {{" ", "EpsTop", "EpsBottom", "Nd", "Md"},
                              {" ", "o/oo", "o/oo", "kN/m", "kNm/m"}};
  for (int row = 1; row <= 2; ++row)
    for (int col = 0; col < 5; ++col)
      EXPECT_EQ(grid.Cell(col, row), header[row - 1][col]);
  for (std::size_t k = 0; k < curve.size(); ++k) {
    const int row = 3 + static_cast<int>(k);
    EXPECT_EQ(grid.Cell(0, row), std::to_string(k + 1));
    EXPECT_EQ(grid.Cell(1, row), Fixed(5, curve[k].EpsTopY));
    EXPECT_EQ(grid.Cell(2, row), Fixed(5, curve[k].EpsBotY));
    EXPECT_EQ(grid.Cell(3, row), Fixed(2, curve[k].N));
    EXPECT_EQ(grid.Cell(4, row), Fixed(2, curve[k].Mx));
  }
  const TCapacityCurvePoint& last = curve.back();
  EXPECT_EQ(grid.Row(), grid.RowCount() - 1);
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(Res2().FRowIndex, static_cast<int>(curve.size()) - 1);
  EXPECT_EQ(Res2().FNuk, last.N);
  EXPECT_EQ(Res2().FMuXk, last.Mx);
  // The custom strains start at the edges' strains about the section's middle.
  const double mid = (last.EpsLefX + last.EpsRigX) / 2, half = (last.EpsBotY - last.EpsTopY) / 2;
  EXPECT_EQ(Res2().EpsTop, mid - half);
  EXPECT_EQ(Res2().EpsBot, mid + half);
  EXPECT_EQ(R2().EpsTopFld->text().toStdString(), Fixed(5, mid - half));
  const auto marks = Marks();
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].first, 0x000080u);
  EXPECT_EQ(marks[0].second, At(last.Mx, last.N));
  EXPECT_TRUE(R2().BottomPanel->isHidden());

  // A row chosen with the keys marks its point.
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_Up);
  QTest::keyClick(&grid, Qt::Key_Up);
  const TCapacityCurvePoint& chosen = curve[curve.size() - 3];
  EXPECT_EQ(Res2().FRowIndex, static_cast<int>(curve.size()) - 3);
  EXPECT_EQ(Marks().at(0).second, At(chosen.Mx, chosen.N));

  // The lower level's soil face from the ribbon.
  QTest::mouseClick(Ui().BottomWallCapRdBtn, Qt::LeftButton);
  QTest::mouseClick(Ui().GraphModeSoilFaceRdBtn, Qt::LeftButton);
  const TCapacityCurve& lower = CapacityCurveLists[1][1][2][2];
  EXPECT_EQ(grid.Cell(1, 0), "Lower part of wall");
  EXPECT_EQ(grid.RowCount(), 3 + static_cast<int>(lower.size()));
  EXPECT_EQ(Res2().FNuk, lower.back().N);
  // The extents: the face's moments and the level's axial resistance.
  const TCoordImage& axis = *R2().CapasityBox->Axis;
  EXPECT_DOUBLE_EQ(axis.Xmin(), 1.05 * DesignModel.CurveMinMoment[1][1][2][2]);
  EXPECT_DOUBLE_EQ(axis.Ymax(), 1.05 * DesignModel.CurveMaxAxialForce[1][1][2][2]);
}

TEST_F(Res2FrameTest, AxisCaptionsByCodeAndTickDivisor) {
  const auto label = [&](bool x, double divisor) {
    std::string text = "offered";
    if (x)
      Res2().CapasityBoxGetXLabel(nullptr, divisor, text);
    else
      Res2().CapasityBoxGetYLabel(nullptr, divisor, text);
    return text;
  };
  EXPECT_EQ(label(true, 1), "Mu  [kNm/m]");
  EXPECT_EQ(label(false, 1.004), "Nu  [kN/m]");
  EXPECT_EQ(label(false, 0.001), "Nu  [MN/m]");
  SetNormi(166, 166, NormiStatusEN, DesignModel.DesignCode);
  EXPECT_EQ(label(true, 1), "offered");
}

// The captions of the graph stand inside its border, clear of its numbers and of each other, for
// every level and face chosen on the ribbon, at the size the page has on a 1024 x 768 screen:
// with the inner face in compression its curve lies left of the Y axis, which then stands at the
// graph's right end, with its "0" under it.
TEST_F(Res2FrameTest, TheAxisCaptionsStandInsideTheGraphAndClearOfItsNumbers) {
  Form->resize(1024, 768);
  Compute("Type1Empty");
  OpenPage(4);
  for (QRadioButton* level : {Ui().TopWallCapRdBtn, Ui().BottomWallCapRdBtn})
    for (QRadioButton* face : {Ui().GraphModeAirFaceRdBtn, Ui().GraphModeSoilFaceRdBtn}) {
      QTest::mouseClick(level, Qt::LeftButton);
      QTest::mouseClick(face, Qt::LeftButton);
      QApplication::processEvents();
      const std::string name = level->objectName().toStdString() + "_" +
                               face->objectName().toStdString();
      SCOPED_TRACE(name);
      TCoordBox& box = *R2().CapasityBox;
      box.grab().save(QString::fromStdString(
          (test::ArtifactsDir() / ("Res2_captions_" + name + ".png")).string()));
      const TDrawnGraph graph = DrawGraph(box, [&] { Res2().CapasityBoxPaint(nullptr); });
      int captions = 0;
      for (std::size_t k = 0; k < graph.Texts.size(); ++k) {
        const TTextBox& caption = graph.Texts[k];
        if (caption.Text.find('[') == std::string::npos) continue;
        ++captions;
        // Inside the graph's border (a pixel wide at its edges).
        const TRect& r = caption.Rect;
        EXPECT_TRUE(r.Left >= 1 && r.Top >= 1 && r.Right <= box.width() - 1 &&
                    r.Bottom <= box.height() - 1)
            << caption.Text << " [" << r.Left << ", " << r.Right << "] x [" << r.Top << ", "
            << r.Bottom << "] in " << box.width() << " x " << box.height();
        for (std::size_t j = 0; j < graph.Texts.size(); ++j) {
          const TRect& o = graph.Texts[j].Rect;
          EXPECT_FALSE(j != k && o.Left < r.Right && r.Left < o.Right && o.Top < r.Bottom &&
                       r.Top < o.Bottom)
              << caption.Text << " meets \"" << graph.Texts[j].Text << "\"";
        }
      }
      EXPECT_EQ(captions, 2);
    }
}

TEST_F(Res2FrameTest, AnEmptyCurveGivesOneEmptyRowAndNoMark) {
  Compute("Type1Empty");
  ClearCapacityCurve(1, 1, 1, 1);
  Res2().UpdateTable();
  TColumnGrid& grid = Grid();
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cell(0, 3), "1");
  for (int col = 1; col < 5; ++col)
    EXPECT_EQ(grid.Cell(col, 3), "");
  EXPECT_EQ(Res2().FRowIndex, -1);
  EXPECT_TRUE(Marks().empty());
}

// The custom point at a row's strains lies on the curve at that row's forces; the face 2 curve
// takes the strains the other way round.
TEST_F(Res2FrameTest, TheCustomStrainPointIsTheSectionsForcesAtItsStrains) {
  Compute("Type1Empty");
  OpenPage(4);
  const TCapacityCurve& curve = CapacityCurveLists[1][1][1][1];
  const std::size_t k = curve.size() / 2;
  Grid().SelectCell(3, 3 + static_cast<int>(k));
  bool allow = true;
  Res2().ExcelGridRowChanging(&Grid(), 0, 3 + static_cast<int>(k), allow);
  QTest::mouseClick(R2().CalcBtn1, Qt::LeftButton);
  EXPECT_TRUE(Res2().DrawUserPoint);
  // To the five decimals of the strain fields; the section of the other level would be a
  // quarter off.
  EXPECT_NEAR(Res2().UserNuK, curve[k].N, 1e-4 * std::fabs(curve[k].N));
  EXPECT_NEAR(Res2().UserMuXk, curve[k].Mx, 1e-4 * std::fabs(curve[k].Mx));
  EXPECT_EQ(R2().NukFld->text().toStdString(), Fixed(2, Res2().UserNuK));
  EXPECT_EQ(R2().MuXkFld->text().toStdString(), Fixed(2, Res2().UserMuXk));
  const auto marks = Marks();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[1].first, 0xFF0000u);

  // Typed strains on the soil face.
  QTest::mouseClick(Ui().GraphModeSoilFaceRdBtn, Qt::LeftButton);
  R2().EpsTopFld->setText("-2.5");
  R2().EpsBotFld->setText("1.25");
  QTest::mouseClick(R2().CalcBtn1, Qt::LeftButton);
  double N = 0, M = 0;
  CalcForcesAtEdgeStrains(1, 1, 2, 1.25, -2.5, N, M);
  EXPECT_EQ(Res2().UserNuK, N);
  EXPECT_EQ(Res2().UserMuXk, M);

  // The spin buttons move the strains by 0.1 per mille and take the mark away.
  Click(R2().RzTSpinBtn, true);
  EXPECT_FALSE(Res2().DrawUserPoint);
  EXPECT_EQ(R2().EpsTopFld->text(), "-2.40000");
  EXPECT_EQ(R2().EpsBotFld->text(), "1.25000");
  Click(R2().RzBSpinBtn, false);
  EXPECT_EQ(R2().EpsBotFld->text(), "1.15000");
  Click(R2().RzTBSpinBtn, true);
  EXPECT_EQ(R2().EpsTopFld->text(), "-2.30000");
  EXPECT_EQ(R2().EpsBotFld->text(), "1.25000");
  EXPECT_EQ(Marks().size(), 1u);
  // A new calculation keeps the custom point marked.
  QTest::mouseClick(R2().CalcBtn1, Qt::LeftButton);
  Res2().UpdateValues();
  EXPECT_TRUE(Res2().DrawUserPoint);
}

// The custom point belongs to the section it was computed on: another level or face, whose
// table puts its own last row's strains into the fields, clears the point's forces and takes
// its mark away.
TEST_F(Res2FrameTest, AnotherLevelOrFaceClearsTheCustomPoint) {
  Compute("Type1Empty");
  OpenPage(4);
  for (QRadioButton* choice : {Ui().BottomWallCapRdBtn, Ui().GraphModeSoilFaceRdBtn,
                               Ui().TopWallCapRdBtn, Ui().GraphModeAirFaceRdBtn}) {
    SCOPED_TRACE(choice->objectName().toStdString());
    R2().EpsTopFld->setText("-1.5");
    R2().EpsBotFld->setText("0.5");
    QTest::mouseClick(R2().CalcBtn1, Qt::LeftButton);
    ASSERT_EQ(R2().NukFld->text().toStdString(), Fixed(2, Res2().UserNuK));
    ASSERT_EQ(Marks().size(), 2u);
    QTest::mouseClick(choice, Qt::LeftButton);
    EXPECT_EQ(R2().NukFld->text(), "");
    EXPECT_EQ(R2().MuXkFld->text(), "");
    EXPECT_FALSE(Res2().DrawUserPoint);
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 1u);  // the last row's point alone
    EXPECT_NE(marks[0].first, 0xFF0000u);
  }
}

TEST_F(Res2FrameTest, AZigZagWallShowsTheStrainsOfBothTubes) {
  Compute("Type3Empty");
  EXPECT_FALSE(R2().BottomPanel->isHidden());
  // In the interface language (English here), the outer tube first.
  EXPECT_EQ(R2().Label1->text(), "Outer tube:");
  EXPECT_EQ(R2().Label2->text(), "Inner tube:");
  EXPECT_EQ(R2().CalcBtn1->text(), "Calc");
  const TCapacityCurvePoint& p = CapacityCurveLists[1][3][1][1].back();
  EXPECT_EQ(R2().EpsTopPileFld->text().toStdString(),
            Fixed(5, p.EpsTopY) + "/" + Fixed(5, p.EpsLefX) + " \u2030");
  EXPECT_EQ(R2().EpsBotPileFld->text().toStdString(),
            Fixed(5, p.EpsRigX) + "/" + Fixed(5, p.EpsBotY) + " \u2030");
}

// On a zig-zag wall "Calc" computes the wall unit (both piles, about the unit's axis) as its
// curve computes a row: at the strains of a row, a row of the strain table among them, it gives
// that row's forces on each level and face, and the curve and its table stay as they were.
TEST_F(Res2FrameTest, AZigZagWallsCustomPointIsTheUnitsForcesAtItsStrains) {
  const auto otherLowerPile = [](TDesignModel& m) {
    const TPileClass& lower = test::FindVyPile("VYs700/12.5");
    m.PileRecs[2] = lower.PileRec();
    m.SteelRecs[2] = lower.PileStrength();
  };
  for (const bool concrete : {false, true}) {
    SCOPED_TRACE(concrete ? "concrete fill" : "empty piles");
    if (concrete)
      Compute("Type3Concrete", otherLowerPile);
    else
      Compute("Type3Empty");  // piles of 14.2 and 12.5 mm
    ASSERT_NE(DesignModel.PileRecs[1].Wall, DesignModel.PileRecs[2].Wall);
    OpenPage(4);
    for (const int32_t level : {1, 2})
      for (const int32_t face : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(level) + " face " + std::to_string(face));
        QTest::mouseClick(level == 1 ? Ui().TopWallCapRdBtn : Ui().BottomWallCapRdBtn,
                          Qt::LeftButton);
        QTest::mouseClick(face == 1 ? Ui().GraphModeAirFaceRdBtn : Ui().GraphModeSoilFaceRdBtn,
                          Qt::LeftButton);
        const TCapacityCurve& curve = CapacityCurveLists[1][3][level][face];
        ASSERT_GT(curve.size(), 12u);
        const std::size_t count = curve.size();
        const TDesignModel& m = DesignModel;
        const double extremes[3] = {m.CurveMaxAxialForce[1][3][level][face],
                                    m.CurveMaxMoment[1][3][level][face],
                                    m.CurveMinMoment[1][3][level][face]};
        // A row of the strain table (the curve of steel piles ends within its first step, the
        // rows of a concrete fill start under uniform compression), and two rows between the
        // table's rows with forces well away from zero.
        const auto clear = [&](const TCapacityCurvePoint& p) {
          return std::fabs(p.N) > 0.05 * extremes[0] &&
                 std::fabs(p.Mx) > 0.05 * std::max(extremes[1], -extremes[2]);
        };
        std::vector<std::size_t> rows;
        for (std::size_t k = 0; k < count && rows.empty(); ++k)
          if (curve[k].PointMode >= 1 && curve[k].PointMode <= 10) rows.push_back(k);
        ASSERT_EQ(rows.size(), 1u);
        for (const std::size_t from : {count / 3, 2 * count / 3})
          for (std::size_t k = std::max(from, rows.back() + 1); k < count; ++k)
            if (curve[k].PointMode == 0 && clear(curve[k])) {
              rows.push_back(k);
              break;
            }
        ASSERT_EQ(rows.size(), 3u);
        for (const std::size_t k : rows) {
          const int row = 3 + static_cast<int>(k);
          Grid().SelectCell(3, row);
          bool allow = true;
          Res2().ExcelGridRowChanging(&Grid(), 0, row, allow);
          QTest::mouseClick(R2().CalcBtn1, Qt::LeftButton);
          // To the five decimals of the strain fields (a force below 1 kN/m or 1 kNm/m to
          // 1e-4 of that).
          const auto within = [](double v) { return 1e-4 * std::max(std::fabs(v), 1.0); };
          EXPECT_NEAR(Res2().UserNuK, curve[k].N, within(curve[k].N)) << k;
          EXPECT_NEAR(Res2().UserMuXk, curve[k].Mx, within(curve[k].Mx)) << k;
          EXPECT_EQ(R2().NukFld->text().toStdString(), Fixed(2, Res2().UserNuK));
        }
        EXPECT_EQ(CapacityCurveLists[1][3][level][face].size(), count);
        EXPECT_EQ(Grid().RowCount(), 3 + static_cast<int>(count));
        EXPECT_EQ(m.CurveMaxAxialForce[1][3][level][face], extremes[0]);
        EXPECT_EQ(m.CurveMaxMoment[1][3][level][face], extremes[1]);
        EXPECT_EQ(m.CurveMinMoment[1][3][level][face], extremes[2]);
        EXPECT_TRUE(KapJaykInstance.CheckForcesAtEveryPoint());
      }
  }
}

TEST_F(Res2FrameTest, TheCustomPointNeedsAUserGroupWithItsRight) {
  UserGroupFlags = 4;
  Form->UserChanged();
  EXPECT_TRUE(R2().CustomCapPointPnl->isHidden());
  UserGroupFlags = 2;
  Form->UserChanged();
  EXPECT_FALSE(R2().CustomCapPointPnl->isHidden());
}

// The screen shows the unit row as the grid and the export hold it (the forces are per metre of
// wall), the strain-table points in green with their row of the table, the other rows in two
// shades.
TEST_F(Res2FrameTest, ThePaintedTable) {
  Compute("Type1Empty");
  OpenPage(4);
  Grid().SelectCell(1, 3);
  TRecordingCanvas recording(96, {400, 2000});
  Grid().resize(Grid().width(), 2000);
  Grid().PaintCells(recording);
  std::vector<std::string> texts;
  for (const TCanvasOp* op : recording.OpsOf(TCanvasOpKind::Text))
    texts.push_back(op->Text);
  const auto has = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  for (const char* unit : {"kN/m", "kNm/m"})
    EXPECT_TRUE(has(unit)) << unit;
  for (const char* unit : {"kN", "kNm"})
    EXPECT_FALSE(has(unit)) << unit;
  const TCapacityCurve& curve = CapacityCurveLists[1][1][1][1];
  std::vector<TColor> backgrounds;
  for (const TCanvasOp* op : recording.OpsOf(TCanvasOpKind::FillRect))
    backgrounds.push_back(op->State.Brush.Color);
  ASSERT_EQ(backgrounds.size(), 2 + 2 * 5 + curve.size() * 5);  // the title is one cell
  for (std::size_t k = 1; k < curve.size(); ++k) {
    const int row = 3 + static_cast<int>(k);
    const TColor expected = curve[k].PointMode >= 1 && curve[k].PointMode <= 10 ? 0xC0DCC0
                            : row % 2 == 1                                      ? 0xFFFFFF
                                                                                : 0xFFFFF0;
    EXPECT_EQ(backgrounds[12 + 5 * k + 2], expected) << row;
    const std::string label =
        std::to_string(k + 1) + (curve[k].PointMode >= 1 && curve[k].PointMode <= 10
                                     ? "/" + std::to_string(curve[k].PointMode - 1)
                                     : "");
    EXPECT_TRUE(has(label)) << label;
  }
  // The selected cell keeps the grid's highlight.
  EXPECT_EQ(backgrounds[12 + 1], clHighlight);
}

class Res2ExportTest : public Res2FrameTest {
 protected:
  test::TempDir Dir;
  test::TScriptedFileDialogs Dialogs;
};

// The file holds the table: texts as texts, the row numbers as the screen shows them (a point
// of the strain table with its row of the table), the numbers with five and two decimals, the
// title merged over its columns in the sheet "Sheet1", also with a letter outside Latin-1.
TEST_F(Res2ExportTest, TheExcelFileReadsBackWithEveryValueAndFormat) {
  Compute("Type1Empty");
  (*UIStrings)[380] = "Ściana – upper part";
  OpenPage(4);
  Res2().UpdateTable();
  // The row numbers the painted table shows, by row; the grid holds the bare numbers.
  TRecordingCanvas recording(96, {400, 2000});
  Grid().SelectCell(1, 3);
  Grid().resize(Grid().width(), 2000);
  QApplication::processEvents();
  Grid().PaintCells(recording);
  const auto painted = [&](int row) {
    const TRect cell = Grid().CellRect(0, row);
    for (const TCanvasOp* op : recording.OpsOf(TCanvasOpKind::Text))
      if (op->Points.at(0) == TPoint{(cell.Left + cell.Right) / 2, cell.Top + 1}) return op->Text;
    return std::string("(not painted)");
  };
  const std::string file = Dir.File("Wall1.xls");
  Dialogs.Choose(file);
  Res2().SaveExcelFile();
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(Messages.Last().Text, UIText(384) + "\r" + file);
  const std::vector<std::string> lines = test::ReadBack(Dir, file);
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[0], "sheets ['Sheet1']");
  EXPECT_EQ(lines[1], "merged 0 1 1 5");
  EXPECT_EQ(lines[2], "0 0 text ' ' 'General'");
  EXPECT_EQ(lines[3], "0 1 text 'Ściana – upper part' 'General'");
  EXPECT_EQ(lines[8], "1 4 text 'Md' 'General'");
  EXPECT_EQ(lines[12], "2 3 text 'kN/m' 'General'");
  EXPECT_EQ(lines[13], "2 4 text 'kNm/m' 'General'");
  const TCapacityCurve& curve = CapacityCurveLists[1][1][1][1];
  ASSERT_EQ(lines.size(), 14 + 5 * curve.size());
  ASSERT_EQ(lines[14], "3 0 text '1/0' 'General'");  // the first point is the table's row 0
  for (std::size_t k = 0; k < curve.size(); ++k) {
    const std::size_t at = 14 + 5 * k;
    const std::string row = std::to_string(3 + k);
    EXPECT_EQ(lines[at], row + " 0 text '" + painted(3 + static_cast<int>(k)) + "' 'General'");
    EXPECT_EQ(Grid().Cell(0, 3 + static_cast<int>(k)), std::to_string(k + 1));
    const double values[4] = {std::stod(Grid().Cell(1, 3 + static_cast<int>(k))),
                              std::stod(Grid().Cell(2, 3 + static_cast<int>(k))),
                              std::stod(Grid().Cell(3, 3 + static_cast<int>(k))),
                              std::stod(Grid().Cell(4, 3 + static_cast<int>(k)))};
    for (int c = 1; c <= 4; ++c) {
      const std::string& line = lines[at + c];
      const std::string prefix = row + " " + std::to_string(c) + " number ";
      ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
      const std::string rest = line.substr(prefix.size());
      const std::size_t space = rest.find(' ');
      EXPECT_DOUBLE_EQ(std::stod(rest.substr(0, space)), values[c - 1]) << line;
      EXPECT_EQ(rest.substr(space + 1), c <= 2 ? "'0.00000'" : "'0.00'") << line;
    }
  }
}

// The save dialog (which asks itself before it replaces a file and adds the default extension)
// proposes the design's name with ".xls" in its folder, or "Noname.xls"; the file is replaced
// by the workbook; a failed write is reported.
TEST_F(Res2ExportTest, TheDialogProposesTheDesignsNameAndAFailedWriteIsReported) {
  Compute("Type1Empty");
  // Cancelled: nothing written, nothing said. A design without a file starts in the work
  // folder, never in the process's current folder.
  const std::string savedWorkDir = WorkDir;
  WorkDir = Dir.Dir();
  Res2().SaveExcelFile();
  WorkDir = savedWorkDir;
  ASSERT_EQ(Dialogs.Count(), 1u);
  const TFileDialogRequest& request = Dialogs.Last();
  EXPECT_EQ(request.Kind, TFileDialogKind::Save);
  EXPECT_EQ(request.FileName, "Noname.xls");
  EXPECT_EQ(request.InitialDir, Dir.Dir());
  EXPECT_EQ(request.Title, "Save capacity file");
  EXPECT_EQ(request.Filter, "Capacity files|*.xls|Show all|*.*");
  EXPECT_EQ(request.DefaultExt, "xls");
  EXPECT_EQ(Messages.Count(), 0u);

  DesignModel.CurrentFileName = Dir.File("Wall1.Vuv");
  const std::string proposed = Dir.File("Wall1.xls");
  test::WriteFileBytes(proposed, "the old table");
  Dialogs.Choose(proposed);
  Res2().SaveExcelFile();
  EXPECT_EQ(Dialogs.Last().InitialDir, Dir.Dir());
  EXPECT_EQ(Dialogs.Last().FileName, "Wall1.xls");
  EXPECT_EQ(test::ReadFileBytes(proposed).substr(0, 8),
            std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
  EXPECT_EQ(Messages.Last().DlgType, mtInformation);

  // A failed write is reported as an error, never as saved.
  const std::string nowhere = Dir.File("missing/Wall1.xls");
  Dialogs.Choose(nowhere);
  const std::size_t before = Messages.Count();
  Res2().SaveExcelFile();
  ASSERT_EQ(Messages.Count(), before + 1);
  EXPECT_EQ(Messages.Last().DlgType, mtError);
  EXPECT_NE(Messages.Last().Text.find(nowhere), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

}  // namespace
}  // namespace korvalinjari
