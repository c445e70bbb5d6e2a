/*
 * Draws a coordinate system over a colour gradient into an image, FCanvas, which the paint event
 * then copies to the widget. The axis settings and the conversions between screen and real
 * coordinates live in Axis; the setters here filter the values, pass them on and ask for a
 * repaint. A rubber band is drawn straight onto the finished picture between BeginMouseDraw and
 * EndMouseDraw, and meanwhile FMouseDrawing stops the paint event from rebuilding that picture.
 * Mouse events only go to the owner's callbacks, so the owner must call the three band methods
 * itself, in order.
 */
#include "CoordBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

#include "Logger.h"

namespace korvalinjari {

// Axis keeps drawing into FCanvas through the pointer given here. ApplySize is called directly
// because Qt delays the resize event of a widget that is not yet visible.
TCoordBox::TCoordBox(QWidget* parent)
    : QWidget(parent), Axis(std::make_unique<TCoordImage>(this)), FCanvas(0, 0, 96) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(105, 105);
  // The 96 given at construction remains the resolution if Qt reports no positive one.
  FCanvas.SetPixelsPerInch(logicalDpiY() > 0 ? logicalDpiY() : 96);
  Axis->SetCanvas(&FCanvas);
  Axis->SetScaleType(stSameXY);
  Axis->SetColorBk(FBeginColor);
  ApplySize();
}

TCoordBox::~TCoordBox() = default;

// Keeps the canvas, the off-screen bitmap and the window rectangle of Axis at one size.
// LaskeSuhteet comes last, as it must see the new rectangle.
void TCoordBox::ApplySize() {
  FCanvas.SetSize(width(), height());
  Axis->OffScreenBmp().SetSize(width(), height());
  Axis->SetWinR({0, 0, width(), height()});
  Axis->LaskeSuhteet();
}

void TCoordBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Qt does not support exceptions leaving an event handler, so a failure is logged here instead.
  try {
    ApplySize();
  } catch (const std::exception& e) {
    LogException("CB:RS ", e);
  }
}

// Outside a band drag the whole picture is rebuilt on each paint event. During a drag FCanvas is
// shown as it stands, because a rebuild would wipe out the band that the next move has to erase.
// After a failure the canvas is cleared to white, so no half-drawn picture is shown.
void TCoordBox::paintEvent(QPaintEvent*) {
  if (!FMouseDrawing) {
    try {
      Paint();
    } catch (const std::exception& e) {
      LogException("CB:P ", e);
      FCanvas.Clear(clWhite);
    } catch (...) {
      LogWrite("CB:P poikkeus", LogLevel::Warning);
      FCanvas.Clear(clWhite);
    }
  }
  QPainter p(this);
  p.drawImage(0, 0, FCanvas.Image());
}

// The order sets what covers what: gradient, OnEndFillPaint, window frame, OnBeginPaint, axis, and
// OnPaint on top. The gradient must come first because its bands cover the full area.
void TCoordBox::Paint() {
  TCanvas& c = *Axis->Canvas();
  TValueKeeper keepPen(c.Pen);
  TValueKeeper keepBrush(c.Brush);
  PaintGradient();
  if (OnEndFillPaint) OnEndFillPaint(this);
  c.Brush.Style = bsClear;
  c.Pen.Color = FColorWFrame;
  if (FFrameWinOn) {
    c.Pen.Style = psSolid;
    c.Rectangle(0, 0, width(), height());
  }
  if (OnBeginPaint) OnBeginPaint(this);
  Axis->DrawAxis();
  if (OnPaint) OnPaint(this);
}

// Fills the off-screen bitmap with FNumberOfColors bands running from the start to the end colour.
// The two reversed directions only swap the colours, so the loop needs to know just whether the
// bands are rows or columns.
void TCoordBox::PaintGradient() {
  TImageCanvas& bmp = Axis->OffScreenBmp();
  TColor start = ColorToRGB(FBeginColor), end = ColorToRGB(FEndColor);
  if (FDirection == fdBottomToTop || FDirection == fdRightToLeft) std::swap(start, end);
  const int32_t s[3] = {GetRValue(start), GetGValue(start), GetBValue(start)};
  const int32_t d[3] = {GetRValue(end) - s[0], GetGValue(end) - s[1], GetBValue(end) - s[2]};
  const int32_t n = FNumberOfColors;
  const bool rows = FDirection == fdTopToBottom || FDirection == fdBottomToTop;
  const int32_t w = bmp.Width(), h = bmp.Height();
  // The bands stand in the off-screen bitmap from the last paint when nothing they depend on
  // has changed and nothing else draws there.
  const TGradientKey key{start, end, n, rows, w, h};
  if (Axis->CanvasMode() == 0 && FGradientKey && *FGradientKey == key) {
    FCanvas.Draw(0, 0, bmp.Image());
    return;
  }
  // Dropped before drawing starts, so that an exception halfway cannot leave a key that vouches
  // for a partly drawn bitmap.
  FGradientKey.reset();
  bmp.Pen = TPen{};
  bmp.Brush.Style = bsSolid;
  // Each channel moves evenly and the last band gets the exact end colour: from 100 to 0 in 5
  // bands gives 100, 75, 50, 25, 0. A single band takes the start colour, which avoids dividing by
  // n - 1 = 0. A band ends where the next begins, so no gaps appear: height 100 in 4 bands has
  // edges 0, 25, 50, 75, 100.
  for (int32_t i = 0; i < n; ++i) {
    uint8_t rgb[3];
    for (int k = 0; k < 3; ++k)
      rgb[k] = CheckedCast<uint8_t>(s[k] + (n == 1 ? 0 : MulDiv(i, d[k], n - 1)));
    bmp.Brush.Color = RgbColor(rgb[0], rgb[1], rgb[2]);
    if (rows)
      bmp.FillRect({0, MulDiv(i, h, n), w, MulDiv(i + 1, h, n)});
    else
      bmp.FillRect({MulDiv(i, w, n), 0, MulDiv(i + 1, w, n), h});
  }
  // In other modes the bands stay in the bitmap and no key is stored, so the next paint draws them
  // afresh.
  if (Axis->CanvasMode() == 0) {
    FCanvas.Draw(0, 0, bmp.Image());
    FGradientKey = key;
  }
}

// ---- Properties ---------------------------------------------------------------------------------

const TFont& TCoordBox::Font() const {
  return Axis->Canvas()->Font;
}

void TCoordBox::SetFont(const TFont& font) {
  Axis->Canvas()->Font = font;
  Invalidate();
}

void TCoordBox::SetFontDim(const TFont& font) {
  Axis->SetFontDim(font);
  Invalidate();
}

void TCoordBox::SetFontLabel(const TFont& font) {
  Axis->SetFontLabel(font);
  Invalidate();
}

void TCoordBox::SetFontMinorLabelStyle(TFontStyles s) {
  if (s == Axis->FontMinorLabelStyle()) return;
  Axis->SetFontMinorLabelStyle(s);
  Invalidate();
}

void TCoordBox::SetXAxisMode(TXAxisMode m) {
  Axis->SetXAxisMode(m);
  if (Axis->AxisOn()) Invalidate();
}

// Zero and negative widths are ignored. With the axis off the new width is still stored, and only
// the repaint is skipped.
void TCoordBox::SetAxisWidth(int32_t w) {
  if (w <= 0 || w == Axis->AxisWidth()) return;
  Axis->SetAxisWidth(w);
  if (Axis->AxisOn()) Invalidate();
}

void TCoordBox::SetFrameWidth(int32_t w) {
  if (w <= 0 || w == Axis->FrameWidth()) return;
  Axis->SetFrameWidth(w);
  if (Axis->AxisOn() && Axis->FrameOn()) Invalidate();
}

void TCoordBox::SetGridWidth(int32_t w) {
  if (w <= 0 || w == Axis->GridWidth()) return;
  Axis->SetGridWidth(w);
  if (Axis->AxisOn()) Invalidate();
}

void TCoordBox::SetTicWidth(int32_t w) {
  if (w <= 0 || w == Axis->TicWidth()) return;
  Axis->SetTicWidth(w);
  if (Axis->AxisOn()) Invalidate();
}

void TCoordBox::SetColorAxis(TColor c) {
  if (c == Axis->ColorAxis()) return;
  Axis->SetColorAxis(c);
  Invalidate();
}

void TCoordBox::SetColorFrame(TColor c) {
  if (c == Axis->ColorFrame()) return;
  Axis->SetColorFrame(c);
  if (Axis->AxisOn() && Axis->FrameOn()) Invalidate();
}

void TCoordBox::SetColorWFrame(TColor c) {
  if (c == FColorWFrame) return;
  FColorWFrame = c;
  Invalidate();
}

void TCoordBox::SetColorGrid(TColor c) {
  if (c == Axis->ColorGrid()) return;
  Axis->SetColorGrid(c);
  if (Axis->AxisOn()) Invalidate();
}

void TCoordBox::SetAxisOn(bool on) {
  if (on == Axis->AxisOn()) return;
  Axis->SetAxisOn(on);
  Invalidate();
}

void TCoordBox::SetFrameOn(bool on) {
  if (on == Axis->FrameOn()) return;
  Axis->SetFrameOn(on);
  Invalidate();
}

void TCoordBox::SetGridOn(bool on) {
  if (on == Axis->GridOn()) return;
  Axis->SetGridOn(on);
  Invalidate();
}

void TCoordBox::SetMinorTextOn(bool on) {
  if (on == Axis->MinorTextOn()) return;
  Axis->SetMinorTextOn(on);
  Invalidate();
}

void TCoordBox::SetFrameWinOn(bool on) {
  if (on == FFrameWinOn) return;
  FFrameWinOn = on;
  Invalidate();
}

// LaskeSuhteet must follow a change of scale type, margin or axis limit, before the repaint is
// asked for.
void TCoordBox::SetScaleType(TScaleTypes t) {
  if (t == Axis->ScaleType()) return;
  Axis->SetScaleType(t);
  Axis->LaskeSuhteet();
  Invalidate();
}

void TCoordBox::SetScaleFactor(TLengthUnit u) {
  if (u == Axis->ScaleFactor()) return;
  Axis->SetScaleFactor(u);
  Invalidate();
}

void TCoordBox::SetMarginTop(int64_t mm) {
  if (mm == Axis->TopMargin()) return;
  Axis->SetTopMargin(mm);
  Axis->LaskeSuhteet();
  Invalidate();
}

void TCoordBox::SetMarginBottom(int64_t mm) {
  if (mm == Axis->BottomMargin()) return;
  Axis->SetBottomMargin(mm);
  Axis->LaskeSuhteet();
  Invalidate();
}

void TCoordBox::SetMarginLeft(int64_t mm) {
  if (mm == Axis->LeftMargin()) return;
  Axis->SetLeftMargin(mm);
  Axis->LaskeSuhteet();
  Invalidate();
}

void TCoordBox::SetMarginRight(int64_t mm) {
  if (mm == Axis->RightMargin()) return;
  Axis->SetRightMargin(mm);
  Axis->LaskeSuhteet();
  Invalidate();
}

// The major value must stay above the minor one, so the order of calls matters: from 2 and 10 to
// 20 and 50, set the major first, or the minor 20 is ignored. The negated test also refuses NaN.
void TCoordBox::SetMajorMinCap(double mm) {
  if (!(mm > Axis->MinorMinCap() && mm > 0) || mm == Axis->MajorMinCap()) return;
  Axis->SetMajorMinCap(mm);
  Invalidate();
}

void TCoordBox::SetMinorMinCap(double mm) {
  if (!(mm < Axis->MajorMinCap() && mm > 0) || mm == Axis->MinorMinCap()) return;
  Axis->SetMinorMinCap(mm);
  Invalidate();
}

// Unlike the caps, the major and minor tics may be equal.
void TCoordBox::SetMajorTic(double mm) {
  if (!(mm >= Axis->MinorTic() && mm > 0) || mm == Axis->MajorTic()) return;
  Axis->SetMajorTic(mm);
  Invalidate();
}

void TCoordBox::SetMinorTic(double mm) {
  if (!(mm <= Axis->MajorTic() && mm > 0) || mm == Axis->MinorTic()) return;
  Axis->SetMinorTic(mm);
  Invalidate();
}

// Ignores a value that would empty or reverse the range, and NaN. To move 0..10 to 20..30, call
// SetXmax(30) first, since SetXmin(20) is refused while the maximum is 10. The other three limits
// work alike.
void TCoordBox::SetXmin(double v) {
  if (!(v < Axis->Xmax()) || v == Axis->Xmin()) return;
  Axis->SetXmin(v);
  Axis->LaskeSuhteet();
  Invalidate();
}

void TCoordBox::SetYmin(double v) {
  if (!(v < Axis->Ymax()) || v == Axis->Ymin()) return;
  Axis->SetYmin(v);
  Axis->LaskeSuhteet();
  Invalidate();
}

void TCoordBox::SetXmax(double v) {
  if (!(v > Axis->Xmin()) || v == Axis->Xmax()) return;
  Axis->SetXmax(v);
  Axis->LaskeSuhteet();
  Invalidate();
}

void TCoordBox::SetYmax(double v) {
  if (!(v > Axis->Ymin()) || v == Axis->Ymax()) return;
  Axis->SetYmax(v);
  Axis->LaskeSuhteet();
  Invalidate();
}

// Axis gets the same colour as its background, so the two must change together.
void TCoordBox::SetBeginColor(TColor c) {
  FBeginColor = c;
  Axis->SetColorBk(c);
  Invalidate();
}

void TCoordBox::SetEndColor(TColor c) {
  FEndColor = c;
  Invalidate();
}

void TCoordBox::SetFillDirection(TFillDirection d) {
  if (d == FDirection) return;
  FDirection = d;
  Invalidate();
}

// PaintGradient divides by this number, so zero must never get in.
void TCoordBox::SetNumberOfColors(int32_t n) {
  if (n < 1 || n > 255) RaiseRangeError();
  FNumberOfColors = n;
  Invalidate();
}

// ---- Conversions --------------------------------------------------------------------------------

Double2Point TCoordBox::Screen_to_Real(const TPoint& ScreenXY) const {
  return {Axis->XTod(ScreenXY.X), Axis->YTod(ScreenXY.Y)};
}

TPoint TCoordBox::Real_to_Screen(const Double2Point& P) const {
  return {Axis->XRuutu(P.Xk), Axis->YrKohta(P.Yk)};
}

// Multiplies the point as a row vector by the matrix, whose fourth row holds the shift, and drops
// the resulting z. With unit axes and a fourth row starting 10, 5, the point (1, 2, 3) becomes
// (11, 7). Without a matrix x and y are used as they are.
TPoint TCoordBox::Real_to_Screen(const Point3D& P, pMatrix OCS) const {
  if (!OCS) return Real_to_Screen(Double2Point{P.x, P.y});
  const Matrix& M = *OCS;
  const double x = P.x * M[0][0] + P.y * M[1][0] + P.z * M[2][0] + M[3][0];
  const double y = P.x * M[0][1] + P.y * M[1][1] + P.z * M[2][1] + M[3][1];
  return Real_to_Screen(Double2Point{x, y});
}

// ---- Rubber band --------------------------------------------------------------------------------

void TCoordBox::DrawBandShape(const TPoint& to) {
  // In pmNotXor mode drawing the same shape a second time restores the pixels beneath, which is
  // how the band is erased. Tool 1 gives a line, tool 2 a rectangle, left unfilled by the clear
  // brush; other values draw nothing.
  TCanvas& c = *Axis->Canvas();
  const TBrushStyle brushStyle = c.Brush.Style;
  const TPenStyle penStyle = c.Pen.Style;
  const TPenMode penMode = c.Pen.Mode;
  c.Brush.Style = bsClear;
  c.Pen.Style = psDot;
  c.Pen.Mode = pmNotXor;
  if (FDrawingTool == 1) {
    c.MoveTo(FOrigin.X, FOrigin.Y);
    c.LineTo(to.X, to.Y);
  } else if (FDrawingTool == 2) {
    c.Rectangle(FOrigin.X, FOrigin.Y, to.X, to.Y);
  }
  c.Brush.Style = brushStyle;
  c.Pen.Style = penStyle;
  c.Pen.Mode = penMode;
}

// From here until EndMouseDraw paint events show the picture without rebuilding it.
void TCoordBox::BeginMouseDraw(Qt::MouseButton, Qt::KeyboardModifiers, int32_t X, int32_t Y) {
  FMouseDrawing = true;
  FMouseMoved = false;
  FOrigin = FMovePt = {X, Y};
  Axis->Canvas()->MoveTo(X, Y);
}

TRect TCoordBox::DrawMouseMove(Qt::KeyboardModifiers, int32_t X, int32_t Y) {
  if (!FMouseDrawing) return {X, Y, X, Y};
  // The first call erases the band at its old end point, so FMovePt may change only after it.
  DrawBandShape(FMovePt);
  FMovePt = {X, Y};
  DrawBandShape(FMovePt);
  // Movement counts from 3 pixels on either axis: from (10, 10), (12, 12) is still no move but
  // (13, 10) is. It is measured from the origin on each call, so coming back clears the flag. The
  // 64-bit difference cannot overflow.
  FMouseMoved = std::abs(int64_t{X} - FOrigin.X) > 2 || std::abs(int64_t{Y} - FOrigin.Y) > 2;
  update();
  return {FOrigin.X, FOrigin.Y, FMovePt.X, FMovePt.Y};
}

// Returns the origin and the release point as corners, unsorted, so a drag up or left gives
// reversed sides. With no drag under way both corners are the given point.
TRect TCoordBox::EndMouseDraw(Qt::MouseButton, Qt::KeyboardModifiers, int32_t X, int32_t Y) {
  TRect result{X, Y, X, Y};
  if (FMouseDrawing) {
    DrawBandShape({X, Y});
    Axis->Canvas()->Pen.Mode = pmCopy;
    result = {FOrigin.X, FOrigin.Y, X, Y};
  }
  // Must be off when the requested paint event arrives, so that the picture is rebuilt without the
  // band.
  FMouseDrawing = false;
  FMouseMoved = false;
  update();
  return result;
}

// ---- Clipboard ----------------------------------------------------------------------------------

void TCoordBox::CopyRectToClipboard(const TRect& ClipRect) {
  // Only an image canvas can be grabbed; with another kind the clipboard keeps its contents.
  const auto* image = dynamic_cast<const TImageCanvas*>(Axis->Canvas());
  if (!image) return;
  QGuiApplication::clipboard()->setImage(image->Grab(ClipRect));
}

void TCoordBox::CopyToClipboard() {
  CopyRectToClipboard({0, 0, width(), height()});
}

// In mode 1 PaintGradient does not copy the bitmap to FCanvas, so this call does it.
void TCoordBox::CopyOffScreenBmpToScreen() {
  if (Axis->CanvasMode() != 1) return;
  FCanvas.Draw(0, 0, Axis->OffScreenBmp().Image());
  update();
}

// ---- Mouse events of the form -------------------------------------------------------------------

void TCoordBox::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  FPressed = true;
  if (OnMouseDown) OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
}

void TCoordBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseMove) OnMouseMove(this, event->modifiers(), p.x(), p.y());
}

void TCoordBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseUp) OnMouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
  // A click needs both press and release on this widget, and comes after OnMouseUp.
  if (FPressed && rect().contains(p) && OnClick) OnClick(this);
  FPressed = false;
}

// Qt's default handler would call mousePressEvent; without it FPressed stays false, so the second
// release of a double click gives no further OnClick.
void TCoordBox::mouseDoubleClickEvent(QMouseEvent*) {
  if (OnDblClick) OnDblClick(this);
}

}  // namespace korvalinjari
