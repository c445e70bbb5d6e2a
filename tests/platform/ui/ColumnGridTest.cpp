#include "ColumnGrid.h"

#include <gtest/gtest.h>

#include <QTest>

#include "Exceptions.h"

namespace korvalinjari {
namespace {

// A grid of 3 columns, 2 fixed rows and 20 data rows, 10 pixels high.
class ColumnGridTest : public ::testing::Test {
 protected:
  ColumnGridTest() {
    Grid.SetColCount(3);
    Grid.SetRowCount(22);
    Grid.SetFixedRows(2);
    Grid.SetFixedCols(1);
    Grid.SetDefaultRowHeight(10);
    Grid.resize(200, 120);
    Grid.show();
    Grid.OnRowChanging = [this](QObject*, int oldRow, int newRow, bool& allow) {
      Changes.push_back({oldRow, newRow});
      allow = Allow;
    };
  }
  TColumnGrid Grid;
  std::vector<std::pair<int, int>> Changes;
  bool Allow = true;
};

TEST_F(ColumnGridTest, CellsSurviveResizingAndIndexesAreChecked) {
  Grid.SetCell(2, 5, "x");
  Grid.SetRowCount(30);
  EXPECT_EQ(Grid.Cell(2, 5), "x");
  Grid.SetColCount(4);
  EXPECT_EQ(Grid.Cell(2, 5), "x");
  EXPECT_EQ(Grid.Cell(3, 29), "");
  EXPECT_THROW(Grid.Cell(4, 0), ERangeError);
  EXPECT_THROW(Grid.SetCell(0, 30, "y"), ERangeError);
  EXPECT_THROW(Grid.MergeCells(2, 0, 3), ERangeError);
}

// The fixed rows stay at the top while the data rows scroll; a merged cell is drawn once over
// its whole range.
TEST_F(ColumnGridTest, FixedRowsStayAndMergedCellsDrawOnce) {
  Grid.MergeCells(1, 0, 2);
  Grid.SelectCell(1, 21);
  EXPECT_GT(Grid.TopRow(), 2);
  EXPECT_EQ(Grid.CellRect(1, 0).Top, 0);
  EXPECT_EQ(Grid.CellRect(2, 1).Top, 11);
  EXPECT_EQ(Grid.CellRect(0, 2), TRect{});  // scrolled out of view
  EXPECT_EQ(Grid.CellRect(1, 21).Bottom + 1, 11 * (2 + 21 - Grid.TopRow() + 1));
  std::vector<std::pair<int, int>> drawn;
  Grid.OnDrawCell = [&](QObject*, int col, int row, const TRect& r, TGridDrawState state) {
    if (row == 0) {
      drawn.push_back({col, r.Right - r.Left});
      EXPECT_NE(state & gdFixed, 0);
    }
  };
  TRecordingCanvas recording(96, {200, 120});
  Grid.PaintCells(recording);
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{0, 64}, {1, 129}}));
}

TEST_F(ColumnGridTest, KeysAndTheMouseChooseDataCellsOnly) {
  Grid.SelectCell(1, 2);
  QTest::keyClick(&Grid, Qt::Key_Down);
  EXPECT_EQ(Grid.Row(), 3);
  QTest::keyClick(&Grid, Qt::Key_Up);
  QTest::keyClick(&Grid, Qt::Key_Up);
  EXPECT_EQ(Grid.Row(), 2);
  QTest::keyClick(&Grid, Qt::Key_Left);
  EXPECT_EQ(Grid.Col(), 1);
  QTest::keyClick(&Grid, Qt::Key_End);
  EXPECT_EQ(Grid.Row(), 21);
  EXPECT_EQ(Changes, (std::vector<std::pair<int, int>>{{2, 3}, {3, 2}, {2, 21}}));
  Allow = false;
  QTest::keyClick(&Grid, Qt::Key_Home);
  EXPECT_EQ(Grid.Row(), 21);
  Allow = true;
  Grid.SelectCell(1, 2);
  // A click on a fixed cell chooses nothing; on a data cell it chooses that cell.
  QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Grid.Row(), 2);
  QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, QPoint(150, 11 * 3 + 5));
  EXPECT_EQ(Grid.Row(), 3);
  EXPECT_EQ(Grid.Col(), 2);
  // Choosing a cell from the program offers nothing to OnRowChanging.
  const std::size_t n = Changes.size();
  Grid.SelectCell(2, 10);
  EXPECT_EQ(Changes.size(), n);
}

}  // namespace
}  // namespace korvalinjari
