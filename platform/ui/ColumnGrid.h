// A grid of text cells, as the forms show tables: columns and rows counted from 0, the first
// FixedRows rows and FixedCols columns fixed (they stay in view while the rest scrolls and
// cannot be selected), cells of a row that may be merged into one, and one selected cell, which
// the user moves with the mouse and the arrow and page keys. Every cell is painted through the
// program's canvas on the grid's back buffer: by the owner's OnDrawCell when it is set, which
// finds the canvas's brush and font prepared for the cell (the fixed colour and font, the
// highlight of the selected cell or the grid's colour), else as its text on that brush.
// Indexes outside the grid raise ERangeError.
#pragma once

#include <QAbstractScrollArea>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace korvalinjari {

using TGridDrawState = uint8_t;
inline constexpr TGridDrawState gdSelected = 1;
inline constexpr TGridDrawState gdFocused = 2;
inline constexpr TGridDrawState gdFixed = 4;

inline constexpr TColor clHighlight = 0x8000000D;
inline constexpr TColor clHighlightText = 0x8000000E;

class TColumnGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TColumnGrid(QWidget* parent = nullptr);

  int ColCount() const { return static_cast<int>(FColWidths.size()); }
  int RowCount() const { return FRowCount; }
  // Cells that remain keep their texts; new cells are empty. At least one column and one row.
  void SetColCount(int count);
  void SetRowCount(int count);
  int FixedRows() const { return FFixedRows; }
  int FixedCols() const { return FFixedCols; }
  void SetFixedRows(int count);
  void SetFixedCols(int count);
  int DefaultRowHeight() const { return FRowHeight; }
  void SetDefaultRowHeight(int height);
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  // The horizontal alignment of a column's texts when the grid draws them: TA_LEFT, TA_CENTER
  // or TA_RIGHT.
  uint32_t ColAlignment(int col) const;
  void SetColAlignment(int col, uint32_t align);
  // The width of all columns with their grid lines.
  int GridWidth() const;

  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  // Merges `cols` cells of the row from `col` on into one, drawn as the first of them; a span
  // of 1 undoes a merge that starts there.
  void MergeCells(int col, int row, int cols);
  // The columns merged into the cell when a merge starts there, else 1.
  int MergedSpan(int col, int row) const;

  int Col() const { return FCol; }
  int Row() const { return FRow; }
  // Selects the cell and scrolls it into view. A new row is first offered to OnRowChanging,
  // which may refuse it. A fixed cell is never selected.
  void SelectCell(int col, int row);
  int TopRow() const;

  // The canvas the cells are being drawn on: the back buffer, or the canvas PaintCells was given.
  TCanvas& Canvas() { return *FPaintCanvas; }
  // The cell's rectangle in the grid's view (a merged cell: the whole range), without its grid
  // lines; an empty rectangle for a cell scrolled out of view.
  TRect CellRect(int col, int row) const;
  // The cell under a point of the view; false outside every cell.
  bool MouseToCell(int x, int y, int& col, int& row) const;
  // Paints every cell in view into the back buffer, as the window's paint does, or onto another
  // canvas of the view's size.
  void PaintCells();
  void PaintCells(TCanvas& canvas);

  TColor Color = clWindow;
  TColor FixedColor = clBtnFace;
  TColor GridLineColor = clSilver;
  TFont CellFont;
  TFont FixedFont;

  std::function<void(QObject* Sender, int ACol, int ARow, const TRect& Rect, TGridDrawState State)>
      OnDrawCell;
  std::function<void(QObject* Sender, int OldRow, int NewRow, bool& Allow)> OnRowChanging;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void CheckCell(int col, int row) const;
  // The rows that fit wholly below the fixed rows.
  int ScrollRowsInView() const;
  void UpdateScrollBar();
  void ScrollIntoView(int row);
  int ColLeft(int col) const;
  // The first column of the merged range holding the cell, and its span.
  int MergeStart(int col, int row, int* span = nullptr) const;
  void DrawCell(int col, int row, const TRect& rect);

  std::vector<int> FColWidths;
  std::vector<uint32_t> FColAligns;
  int FRowCount = 1;
  int FFixedRows = 0;
  int FFixedCols = 0;
  int FRowHeight = 20;
  std::vector<std::string> FCells;  // by row * ColCount + col
  std::vector<int> FSpans;          // merged spans by cell; 1 for an ordinary cell
  int FCol = 0;
  int FRow = 0;
  TImageCanvas FCanvas;
  TCanvas* FPaintCanvas = &FCanvas;
};

}  // namespace korvalinjari
