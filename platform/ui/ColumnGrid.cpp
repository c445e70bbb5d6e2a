/*
 * Keeps a table of texts in one row-major vector, with a parallel vector of merge spans, and
 * paints, scrolls and selects over it. The scroll bar counts rows, not pixels: its value added to
 * the fixed rows gives TopRow, from which painting, CellRect and MouseToCell derive their
 * positions. A paint event fills the back buffer cell by cell through FPaintCanvas and then copies
 * it to the viewport. Mouse and key presses ask OnRowChanging about a new row and then end in
 * SelectCell.
 */
#include "ColumnGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "Checked.h"
#include "Exceptions.h"

namespace korvalinjari {

namespace {

constexpr int kGridLine = 1;
constexpr int kDefaultColWidth = 64;
constexpr int kTextMargin = 2;

}  // namespace

TColumnGrid::TColumnGrid(QWidget* parent)
    : QAbstractScrollArea(parent), FColWidths(1, kDefaultColWidth), FColAligns(1, TA_LEFT) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Qt no longer clears the viewport before a paint, so paintEvent has to cover all of it, which
  // it does with an image of the viewport's size.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  FixedFont.Style = fsBold;
  // One cell of span 1 for the 1 x 1 grid: CheckCell's bounds fit FCells and FSpans only while
  // both hold ColCount() * FRowCount entries.
  FCells.resize(1);
  FSpans.assign(1, 1);
}

void TColumnGrid::CheckCell(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= FRowCount) RaiseRangeError("Grid cell");
}

void TColumnGrid::SetColCount(int count) {
  if (count < 1) RaiseRangeError("Grid column count");
  const int old = ColCount();
  // A cell's index depends on the column count, so the cells move into new vectors: going from 3
  // columns to 2, the first cell of row 1 moves from index 3 to 2.
  std::vector<std::string> cells(static_cast<std::size_t>(count) * FRowCount);
  std::vector<int> spans(cells.size(), 1);
  for (int r = 0; r < FRowCount; ++r)
    for (int c = 0; c < std::min(old, count); ++c) {
      const std::size_t from = static_cast<std::size_t>(r) * old + c;
      const std::size_t to = static_cast<std::size_t>(r) * count + c;
      cells[to] = std::move(FCells[from]);
      // A span is cut at the new right edge: a span of 3 at column 1 becomes 2 when 3 columns
      // remain.
      spans[to] = std::min(FSpans[from], count - c);
    }
  FCells = std::move(cells);
  FSpans = std::move(spans);
  FColWidths.resize(static_cast<std::size_t>(count), kDefaultColWidth);
  FColAligns.resize(static_cast<std::size_t>(count), TA_LEFT);
  FFixedCols = std::min(FFixedCols, count - 1);
  FCol = std::clamp(FCol, FFixedCols, count - 1);
  UpdateScrollBar();
  viewport()->update();
}

void TColumnGrid::SetRowCount(int count) {
  if (count < 1) RaiseRangeError("Grid row count");
  const std::size_t size = static_cast<std::size_t>(count) * ColCount();
  // The column count is unchanged, so kept cells keep their index and a plain resize adds or drops
  // whole rows at the end.
  FCells.resize(size);
  FSpans.resize(size, 1);
  FRowCount = count;
  FFixedRows = std::min(FFixedRows, count - 1);
  FRow = std::clamp(FRow, FFixedRows, count - 1);
  UpdateScrollBar();
  viewport()->update();
}

void TColumnGrid::SetFixedRows(int count) {
  if (count < 0 || count >= FRowCount) RaiseRangeError("Grid fixed rows");
  FFixedRows = count;
  FRow = std::max(FRow, count);
  UpdateScrollBar();
  viewport()->update();
}

void TColumnGrid::SetFixedCols(int count) {
  if (count < 0 || count >= ColCount()) RaiseRangeError("Grid fixed columns");
  FFixedCols = count;
  FCol = std::max(FCol, count);
  viewport()->update();
}

void TColumnGrid::SetDefaultRowHeight(int height) {
  if (height < 1) RaiseRangeError("Grid row height");
  FRowHeight = height;
  UpdateScrollBar();
  viewport()->update();
}

int TColumnGrid::ColWidth(int col) const {
  CheckCell(col, 0);
  return FColWidths[static_cast<std::size_t>(col)];
}

void TColumnGrid::SetColWidth(int col, int width) {
  CheckCell(col, 0);
  if (width < 0) RaiseRangeError("Grid column width");
  FColWidths[static_cast<std::size_t>(col)] = width;
  updateGeometry();
  viewport()->update();
}

uint32_t TColumnGrid::ColAlignment(int col) const {
  CheckCell(col, 0);
  return FColAligns[static_cast<std::size_t>(col)];
}

void TColumnGrid::SetColAlignment(int col, uint32_t align) {
  CheckCell(col, 0);
  FColAligns[static_cast<std::size_t>(col)] = align;
  viewport()->update();
}

// Each column before this one takes its width and a grid line: with widths of 64, column 2 starts
// at 130. ColCount() is a valid argument too and gives the full width.
int TColumnGrid::ColLeft(int col) const {
  int x = 0;
  for (int c = 0; c < col; ++c)
    x = CheckedAdd(x, CheckedAdd(FColWidths[static_cast<std::size_t>(c)], kGridLine));
  return x;
}

int TColumnGrid::GridWidth() const {
  return ColLeft(ColCount());
}

const std::string& TColumnGrid::Cell(int col, int row) const {
  CheckCell(col, row);
  return FCells[static_cast<std::size_t>(row) * ColCount() + col];
}

void TColumnGrid::SetCell(int col, int row, const std::string& text) {
  CheckCell(col, row);
  FCells[static_cast<std::size_t>(row) * ColCount() + col] = text;
  viewport()->update();
}

void TColumnGrid::MergeCells(int col, int row, int cols) {
  CheckCell(col, row);
  if (cols < 1 || col + cols > ColCount()) RaiseRangeError("Grid merge");
  // Only the first cell's span changes; the covered cells keep their texts, which show again once
  // the merge is undone.
  FSpans[static_cast<std::size_t>(row) * ColCount() + col] = cols;
  viewport()->update();
}

int TColumnGrid::MergedSpan(int col, int row) const {
  CheckCell(col, row);
  return FSpans[static_cast<std::size_t>(row) * ColCount() + col];
}

// Walks left to the nearest cell whose span reaches over this one: a span of 3 at column 1 holds
// column 3, as 1 + 3 > 3, but not column 4. Indexes are not checked here, so callers pass valid
// ones.
int TColumnGrid::MergeStart(int col, int row, int* span) const {
  const std::size_t base = static_cast<std::size_t>(row) * ColCount();
  int first = col;
  for (int c = col - 1; c >= 0; --c)
    if (c + FSpans[base + c] > col) {
      first = c;
      break;
    }
  if (span != nullptr) *span = FSpans[base + first];
  return first;
}

int TColumnGrid::TopRow() const {
  return FFixedRows + verticalScrollBar()->value();
}

int TColumnGrid::ScrollRowsInView() const {
  const int step = FRowHeight + kGridLine;
  const int free = viewport()->height() - FFixedRows * step;
  // With a row height of 20, one fixed row and a viewport 210 high, 189 / 21 gives 9. The minimum
  // of 1 keeps the page keys moving in a tiny window.
  return std::max(1, free / step);
}

void TColumnGrid::UpdateScrollBar() {
  const int inView = ScrollRowsInView();
  QScrollBar* bar = verticalScrollBar();
  // The range ends where the last row comes into view: 20 rows, 1 fixed and 9 in view give 10, so
  // TopRow stops at 11 and rows 11 to 19 show.
  bar->setRange(0, std::max(0, FRowCount - FFixedRows - inView));
  bar->setPageStep(inView);
  bar->setSingleStep(1);
}

void TColumnGrid::ScrollIntoView(int row) {
  if (row < FFixedRows) return;
  QScrollBar* bar = verticalScrollBar();
  const int inView = ScrollRowsInView();
  // A row above the view becomes its top row, one below it the last whole row: row 15 with 1 fixed
  // and 9 in view sets 6, showing rows 7 to 15.
  if (row < TopRow())
    bar->setValue(row - FFixedRows);
  else if (row >= TopRow() + inView)
    bar->setValue(row - FFixedRows - inView + 1);
}

TRect TColumnGrid::CellRect(int col, int row) const {
  CheckCell(col, row);
  int span = 1;
  const int first = MergeStart(col, row, &span);
  const int step = FRowHeight + kGridLine;
  int top = 0;
  if (row < FFixedRows) {
    top = row * step;
  } else {
    if (row < TopRow()) return {};
    top = CheckedAdd(FFixedRows * step, CheckedMul(row - TopRow(), step));
  }
  const int left = ColLeft(first);
  const int right = CheckedSub(ColLeft(first + span), kGridLine);
  return {left, top, right, top + FRowHeight};
}

bool TColumnGrid::MouseToCell(int x, int y, int& col, int& row) const {
  if (x < 0 || y < 0) return false;
  const int step = FRowHeight + kGridLine;
  const int fixedHeight = FFixedRows * step;
  // Below the fixed rows the count starts at TopRow: with a step of 21, one fixed row and TopRow
  // 5, y = 50 gives 5 + 29 / 21 = 6.
  const int r = y < fixedHeight ? y / step : TopRow() + (y - fixedHeight) / step;
  if (r >= FRowCount) return false;
  for (int c = 0; c < ColCount(); ++c)
    if (x < ColLeft(c + 1)) {
      col = c;
      row = r;
      return true;
    }
  return false;
}

void TColumnGrid::SelectCell(int col, int row) {
  CheckCell(col, row);
  if (col < FFixedCols || row < FFixedRows) return;
  FCol = col;
  FRow = row;
  ScrollIntoView(row);
  viewport()->update();
}

void TColumnGrid::DrawCell(int col, int row, const TRect& rect) {
  TCanvas& c = *FPaintCanvas;
  const bool fixed = col < FFixedCols || row < FFixedRows;
  const bool selected = !fixed && col == FCol && row == FRow;
  TGridDrawState state = 0;
  if (fixed) state |= gdFixed;
  if (selected) state |= gdSelected;
  if (selected && hasFocus()) state |= gdFocused;
  c.Pen = TPen{};
  c.Brush = {fixed ? FixedColor : selected ? clHighlight : Color, bsSolid};
  c.Font = fixed ? FixedFont : CellFont;
  if (selected) c.Font.Color = clHighlightText;
  // The owner's handler replaces all the drawing below, the background fill included, so it has to
  // fill the rectangle itself.
  if (OnDrawCell) {
    OnDrawCell(this, col, row, rect, state);
    return;
  }
  c.FillRect(rect);
  const uint32_t align = FColAligns[static_cast<std::size_t>(col)];
  const int x = align == TA_CENTER  ? (rect.Left + rect.Right) / 2
                : align == TA_RIGHT ? rect.Right - kTextMargin
                                    : rect.Left + kTextMargin;
  c.SetTextAlign(align | TA_TOP);
  c.SetBkMode(TRANSPARENT);
  c.TextOut(x, rect.Top + kTextMargin, Cell(col, row));
}

void TColumnGrid::PaintCells() {
  const int w = viewport()->width(), h = viewport()->height();
  if (FCanvas.Width() != w || FCanvas.Height() != h) FCanvas.SetSize(w, h);
  FCanvas.Clear(ColorToRGB(Color));
  PaintCells(FCanvas);
}

void TColumnGrid::PaintCells(TCanvas& canvas) {
  TValueKeeper keep(FPaintCanvas);
  // DrawCell, and an OnDrawCell that calls Canvas(), reach the canvas through this pointer, so it
  // is set before a cell is drawn.
  FPaintCanvas = &canvas;
  TCanvas& c = canvas;
  const int step = FRowHeight + kGridLine;
  // One row more than fits wholly, for the partly visible row at the bottom.
  const int lastRow = std::min(FRowCount - 1, TopRow() + ScrollRowsInView());
  std::vector<int> rows;
  for (int r = 0; r < FFixedRows; ++r)
    rows.push_back(r);
  for (int r = TopRow(); r <= lastRow; ++r)
    rows.push_back(r);
  // The grid lines first: a merged cell covers the lines inside it.
  const int width = GridWidth();
  const int bottom = static_cast<int>(rows.size()) * step;
  c.Pen = TPen{GridLineColor, 1, psSolid, pmCopy};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int y = static_cast<int>(i + 1) * step - 1;
    c.MoveTo(0, y);
    c.LineTo(width, y);
  }
  for (int col = 1; col <= ColCount(); ++col) {
    const int x = ColLeft(col) - 1;
    c.MoveTo(x, 0);
    c.LineTo(x, bottom);
  }
  // Covered cells are skipped: CellRect would give them the whole merged range, and their own text
  // would be painted over the first cell's.
  for (int row : rows)
    for (int col = 0; col < ColCount(); ++col)
      if (MergeStart(col, row) == col) DrawCell(col, row, CellRect(col, row));
}

QSize TColumnGrid::sizeHint() const {
  return {GridWidth() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(),
          10 * (FRowHeight + kGridLine)};
}

void TColumnGrid::paintEvent(QPaintEvent*) {
  PaintCells();
  QPainter p(viewport());
  p.drawImage(0, 0, FCanvas.Image());
}

void TColumnGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBar();
}

void TColumnGrid::scrollContentsBy(int, int) {
  viewport()->update();
}

void TColumnGrid::mousePressEvent(QMouseEvent* event) {
  int col = 0, row = 0;
  const QPoint p = event->position().toPoint();
  if (event->button() != Qt::LeftButton || !MouseToCell(p.x(), p.y(), col, row)) return;
  // Tested before OnRowChanging is asked, so that the owner is not offered a row SelectCell would
  // ignore.
  if (col < FFixedCols || row < FFixedRows) return;
  if (row != FRow && OnRowChanging) {
    bool allow = true;
    OnRowChanging(this, FRow, row, allow);
    if (!allow) return;
  }
  SelectCell(col, row);
}

void TColumnGrid::keyPressEvent(QKeyEvent* event) {
  int col = FCol, row = FRow;
  const int page = ScrollRowsInView();
  switch (event->key()) {
    case Qt::Key_Up:
      --row;
      break;
    case Qt::Key_Down:
      ++row;
      break;
    case Qt::Key_PageUp:
      row -= page;
      break;
    case Qt::Key_PageDown:
      row += page;
      break;
    case Qt::Key_Home:
      row = FFixedRows;
      break;
    case Qt::Key_End:
      row = FRowCount - 1;
      break;
    case Qt::Key_Left:
      --col;
      break;
    case Qt::Key_Right:
      ++col;
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  // Clamped before the comparison, so that a key pressed at the edge asks nothing. Page Down from
  // row 15 by 9 stops at 19 in a grid of 20 rows.
  row = std::clamp(row, FFixedRows, FRowCount - 1);
  col = std::clamp(col, FFixedCols, ColCount() - 1);
  if (row != FRow && OnRowChanging) {
    bool allow = true;
    OnRowChanging(this, FRow, row, allow);
    if (!allow) return;
  }
  SelectCell(col, row);
}

}  // namespace korvalinjari
