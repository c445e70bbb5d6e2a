// The control that puts a chart or a drawing on a form: it owns an axes surface (Axis) whose
// window is the control's client area, paints a banded colour gradient, its frame and the axes
// into a back buffer, and then raises its paint events, in which the form draws its picture in
// world coordinates on Axis. It also draws a rubber-band line or rectangle with the mouse,
// copies its picture to the clipboard and converts between device and world points (a 3-D
// point through a 4 x 4 matrix too).
//
// Each paint event of the window redraws the whole picture, except while a rubber band is in
// progress: the buffer is then shown as it stands, band included. Anything raised while
// painting is written to the log and leaves the picture blank; it never reaches the window
// system.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "CoordIma.h"
#include "DXF_Utils.h"

namespace korvalinjari {

enum TFillDirection { fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft };

using TMouseEvent = std::function<void(QObject* Sender, Qt::MouseButton Button,
                                       Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)>;
using TMouseMoveEvent =
    std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)>;

class TCoordBox : public QWidget {
  Q_OBJECT

 public:
  explicit TCoordBox(QWidget* parent = nullptr);
  ~TCoordBox() override;

  static constexpr const char* AboutText = "v1.36";

  // The owned surface, drawing on the control's back buffer.
  std::unique_ptr<TCoordImage> Axis;

  // The control's canvas (its back buffer).
  TImageCanvas* Canvas() { return &FCanvas; }
  bool MouseDrawing() const { return FMouseDrawing; }
  bool MouseMoved() const { return FMouseMoved; }
  int32_t DrawingTool() const { return FDrawingTool; }
  void SetDrawingTool(int32_t tool) { FDrawingTool = tool; }
  TPoint Origin() const { return FOrigin; }
  TPoint MovePt() const { return FMovePt; }

  // ---- Properties ----------------------------------------------------------------------------
  std::string About() const { return AboutText; }
  TCenterTypes CenterImage() const { return Axis->CenterImage(); }
  void SetCenterImage(TCenterTypes c) { Axis->SetCenterImage(c); }
  const TFont& Font() const;
  void SetFont(const TFont& font);
  const TFont& FontDim() const { return Axis->FontDim(); }
  void SetFontDim(const TFont& font);
  const TFont& FontLabel() const { return Axis->FontLabel(); }
  void SetFontLabel(const TFont& font);
  TFontStyles FontMinorLabelStyle() const { return Axis->FontMinorLabelStyle(); }
  void SetFontMinorLabelStyle(TFontStyles s);
  TXAxisMode XAxisMode() const { return Axis->XAxisMode(); }
  void SetXAxisMode(TXAxisMode m);
  int32_t AxisWidth() const { return Axis->AxisWidth(); }
  int32_t FrameWidth() const { return Axis->FrameWidth(); }
  int32_t GridWidth() const { return Axis->GridWidth(); }
  int32_t TicWidth() const { return Axis->TicWidth(); }
  void SetAxisWidth(int32_t w);
  void SetFrameWidth(int32_t w);
  void SetGridWidth(int32_t w);
  void SetTicWidth(int32_t w);
  TColor ColorAxis() const { return Axis->ColorAxis(); }
  TColor ColorFrame() const { return Axis->ColorFrame(); }
  TColor ColorWFrame() const { return FColorWFrame; }
  TColor ColorGrid() const { return Axis->ColorGrid(); }
  void SetColorAxis(TColor c);
  void SetColorFrame(TColor c);
  void SetColorWFrame(TColor c);
  void SetColorGrid(TColor c);
  bool AxisOn() const { return Axis->AxisOn(); }
  bool FrameOn() const { return Axis->FrameOn(); }
  bool GridOn() const { return Axis->GridOn(); }
  bool MinorTextOn() const { return Axis->MinorTextOn(); }
  bool FrameWinOn() const { return FFrameWinOn; }
  void SetAxisOn(bool on);
  void SetFrameOn(bool on);
  void SetGridOn(bool on);
  void SetMinorTextOn(bool on);
  void SetFrameWinOn(bool on);
  TScaleTypes ScaleType() const { return Axis->ScaleType(); }
  void SetScaleType(TScaleTypes t);
  TLengthUnit ScaleFactor() const { return Axis->ScaleFactor(); }
  void SetScaleFactor(TLengthUnit u);
  uint16_t MarginTop() const { return Axis->TopMargin(); }
  uint16_t MarginBottom() const { return Axis->BottomMargin(); }
  uint16_t MarginLeft() const { return Axis->LeftMargin(); }
  uint16_t MarginRight() const { return Axis->RightMargin(); }
  void SetMarginTop(int64_t mm);
  void SetMarginBottom(int64_t mm);
  void SetMarginLeft(int64_t mm);
  void SetMarginRight(int64_t mm);
  double MajorMinCap() const { return Axis->MajorMinCap(); }
  double MinorMinCap() const { return Axis->MinorMinCap(); }
  double MajorTic() const { return Axis->MajorTic(); }
  double MinorTic() const { return Axis->MinorTic(); }
  // Refused (unchanged, no message) when they break their order or are not positive.
  void SetMajorMinCap(double mm);
  void SetMinorMinCap(double mm);
  void SetMajorTic(double mm);
  void SetMinorTic(double mm);
  double Xmin() const { return Axis->Xmin(); }
  double Ymin() const { return Axis->Ymin(); }
  double Xmax() const { return Axis->Xmax(); }
  double Ymax() const { return Axis->Ymax(); }
  // A minimum not below its maximum, or a maximum not above its minimum, is refused.
  void SetXmin(double v);
  void SetYmin(double v);
  void SetXmax(double v);
  void SetYmax(double v);
  const Double2Point& Win2Top() const { return Axis->Win2Top(); }
  const Double2Point& Win2Bottom() const { return Axis->Win2Bottom(); }
  TColor BeginColor() const { return FBeginColor; }
  TColor EndColor() const { return FEndColor; }
  TFillDirection FillDirection() const { return FDirection; }
  int32_t NumberOfColors() const { return FNumberOfColors; }
  void SetBeginColor(TColor c);
  void SetEndColor(TColor c);
  void SetFillDirection(TFillDirection d);
  // 1..255; another value raises ERangeError.
  void SetNumberOfColors(int32_t n);

  // ---- Events --------------------------------------------------------------------------------
  void SetOnDrawYGauge(TDrawGaugeEvent e) { Axis->OnDrawYGaugeEvent = std::move(e); }
  void SetOnDrawXGauge(TDrawGaugeEvent e) { Axis->OnDrawXGaugeEvent = std::move(e); }
  void SetOnGetYLabel(TCoordGetLabelEvent e) { Axis->OnGetYLabel = std::move(e); }
  void SetOnGetXLabel(TCoordGetLabelEvent e) { Axis->OnGetXLabel = std::move(e); }
  void SetOnGetYGaugeStr(TGetGaugeStrLabelEvent e) { Axis->OnGetYGaugeStr = std::move(e); }
  void SetOnGetXGaugeStr(TGetGaugeStrLabelEvent e) { Axis->OnGetXGaugeStr = std::move(e); }
  void SetOnScaleChanged(TNotifyEvent e) { Axis->ScaleChanged = std::move(e); }
  TNotifyEvent OnEndFillPaint, OnBeginPaint, OnPaint;
  TNotifyEvent OnClick, OnDblClick;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // ---- Operations ----------------------------------------------------------------------------
  // Draws the whole picture into the back buffer: gradient, frame, axes, then OnPaint.
  void Paint();
  // Asks for a repaint.
  void Invalidate() { update(); }
  Double2Point Screen_to_Real(const TPoint& ScreenXY) const;
  TPoint Real_to_Screen(const Double2Point& P) const;
  // P transformed by the matrix (none: taken as it is), then its x and y to the screen.
  TPoint Real_to_Screen(const Point3D& P, pMatrix OCS) const;
  void BeginMouseDraw(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
  TRect DrawMouseMove(Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
  TRect EndMouseDraw(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
  void CopyRectToClipboard(const TRect& ClipRect);
  void CopyToClipboard();
  void CopyOffScreenBmpToScreen();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ApplySize();
  void PaintGradient();
  void DrawBandShape(const TPoint& to);

  // What the gradient in the off-screen bitmap was painted with.
  struct TGradientKey {
    TColor Start, End;
    int32_t Colors;
    bool Rows;
    int32_t Width, Height;
    friend bool operator==(const TGradientKey&, const TGradientKey&) = default;
  };

  TImageCanvas FCanvas;
  std::optional<TGradientKey> FGradientKey;
  TFillDirection FDirection = fdTopToBottom;
  TColor FBeginColor = clBlue;
  TColor FEndColor = clBlack;
  int32_t FNumberOfColors = 16;
  TColor FColorWFrame = clBlack;
  bool FFrameWinOn = true;
  TPoint FOrigin, FMovePt;
  bool FMouseDrawing = false;
  bool FMouseMoved = false;
  int32_t FDrawingTool = 1;
  bool FPressed = false;
};

}  // namespace korvalinjari
