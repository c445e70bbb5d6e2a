// The drawing surface with a coordinate system: axes through the world origin, tick marks,
// grid lines, tick labels with a common power-of-ten factor, axis captions and a frame. It
// chooses its tick steps from the extents and the device so that labels keep a least spacing in
// millimetres. The coordinate box shows one on a form; the report draws one on paper.
//
// A loop that steps along an axis in world units stops after MaxGaugeSteps steps, so that no
// extent can hang the window.
#pragma once

#include <functional>
#include <string>

#include "RealImag.h"

namespace korvalinjari {

enum TXAxisMode { xmRightPos, xmLeftPos };

// The caption of a power-of-ten factor ("*10+3"): at most 6 characters.
using TExpStr = std::string;
inline constexpr std::size_t ExpStrLength = 6;

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TDrawGaugeEvent = std::function<void(QObject* Sender)>;
using TCoordGetLabelEvent =
    std::function<void(QObject* Sender, double Divisor, std::string& LblStr)>;
using TGetGaugeStrLabelEvent =
    std::function<std::string(double Value, double BaseValue, double MajorGrid, double Divisor)>;

inline constexpr int32_t MaxGaugeSteps = 10000;

class TCoordImage : public TRealImage {
 public:
  explicit TCoordImage(QObject* AOwner);
  ~TCoordImage() override;

  // With the axes on, the Y range always holds 0 and the X range reaches 0 or beyond.
  void SetXmin(double v) override;
  void SetYmin(double v) override;
  void SetXmax(double v) override;
  void SetYmax(double v) override;
  // The label font follows the canvas's font.
  void SetCanvas(TCanvas* canvas) override;
  void SetMaxMinValues(double SX, double PX, double SY, double PY) override;
  void LaskeSuhteet() override;

  TNotifyEvent ScaleChanged;  // raised after every successful scale computation
  TDrawGaugeEvent OnDrawYGaugeEvent, OnDrawXGaugeEvent;
  TCoordGetLabelEvent OnGetYLabel, OnGetXLabel;
  TGetGaugeStrLabelEvent OnGetYGaugeStr, OnGetXGaugeStr;

  TXAxisMode XAxisMode() const { return FXAxisMode; }
  void SetXAxisMode(TXAxisMode m) { FXAxisMode = m; }
  int32_t YAksOrig() const { return FYAksOrig; }
  int32_t AxisWidth() const { return FAxisWidth; }
  int32_t FrameWidth() const { return FFrameWidth; }
  int32_t GridWidth() const { return FGridWidth; }
  int32_t TicWidth() const { return FTicWidth; }
  void SetAxisWidth(int32_t w) { FAxisWidth = w; }
  void SetFrameWidth(int32_t w) { FFrameWidth = w; }
  void SetGridWidth(int32_t w) { FGridWidth = w; }
  void SetTicWidth(int32_t w) { FTicWidth = w; }
  const TFont& FontLabel() const { return FFontLabel; }
  // On paper the font takes the printer's resolution and the canvas font's size.
  void SetFontLabel(const TFont& font);
  TFontStyles FontMinorLabelStyle() const { return FFontMinorLabelStyle; }
  void SetFontMinorLabelStyle(TFontStyles s) { FFontMinorLabelStyle = s; }
  bool AxisOn() const { return FAxisOn; }
  void SetAxisOn(bool on) { FAxisOn = on; }
  TColor ColorBk() const { return FColorBk; }
  TColor ColorAxis() const { return FColorAxis; }
  TColor ColorFrame() const { return FColorFrame; }
  TColor ColorGrid() const { return FColorGrid; }
  void SetColorBk(TColor c) { FColorBk = c; }
  void SetColorAxis(TColor c) { FColorAxis = c; }
  void SetColorFrame(TColor c) { FColorFrame = c; }
  void SetColorGrid(TColor c) { FColorGrid = c; }
  bool FrameOn() const { return FFrameOn; }
  bool GridOn() const { return FGridOn; }
  bool MinorTextOn() const { return FMinorTextOn; }
  void SetFrameOn(bool on) { FFrameOn = on; }
  void SetGridOn(bool on) { FGridOn = on; }
  void SetMinorTextOn(bool on) { FMinorTextOn = on; }
  double MajorMinCap() const { return FMajorMinCap; }
  double MinorMinCap() const { return FMinorMinCap; }
  double MajorTic() const { return FMajorTic; }
  double MinorTic() const { return FMinorTic; }
  void SetMajorMinCap(double mm) { FMajorMinCap = mm; }
  void SetMinorMinCap(double mm) { FMinorMinCap = mm; }
  void SetMajorTic(double mm) { FMajorTic = mm; }
  void SetMinorTic(double mm) { FMinorTic = mm; }

  // Whether a device offset (value times the scale from the origin) lies inside the tick band
  // less DRaja pixels at both ends.
  bool ValueInYRange(double DRaja, double Value) const;
  bool ValueInXRange(double DRaja, double Value) const;
  // The default tick label: a minor label shows its offset from the previous major value.
  std::string GetGaugeStr(double Value, double BaseValue, double MajorGrid, double Divisor) const;
  int32_t GetYLabelEndPos() const { return YLabelEndPos; }

  // ---- Drawing the coordinate system ---------------------------------------------------------
  void DrawAxis();
  void DrawXYAxis();
  void DrawYGauge();
  void DrawYLabel();
  void DrawXGauge();
  void DrawXLabel();
  void DrawFrame();
  // The device pixels the frame encloses, the vertical shift (Kohta) included, its edges (where
  // the frame's lines run) inside as well: the quadrants the extents reach, from the margins to
  // the axes; without axes the drawing area within the margins.
  TRect FrameRect() const;
  // A line through the world points in order with the current pen, drawn only where it lies in
  // the frame (FrameRect): a part outside is left out, and the line goes on where it comes back
  // in. A line wholly inside is drawn as from its first point to each further point.
  void FramedPolyline(std::span<const Double2Point> Points);
  void EtsiXAsteikonAlku();

  // Tick steps (world units, 0: none), label factors and captions of the last computation.
  double YMajorGrid = 0, YMinorGrid = 0, XMajorGrid = 0, XMinorGrid = 0;
  double YDivisor = 0, XDivisor = 0;
  TExpStr YExpStr, XExpStr;
  // Running tick values while drawing.
  double MinorCalc = 0, MajorCalc = 0;
  // Device y of the top and bottom of the drawing area (set while drawing).
  uint16_t YaksYla = 0, YaksAla = 0;
  int32_t YLabelEndPos = 0;
  // The axis captions as last written, with their places (device pixels): outside the frame,
  // where no curve runs, the Y caption over the top of its axis and the X caption at the
  // frame's right end, in the row of the X labels or under the frame.
  struct TCaptionPlace {
    std::string Text;
    TPoint At{0, 0};
    uint32_t Align = 0;
  };
  TCaptionPlace YCaption, XCaption;

  // A pen width in hundredths of a millimetre as whole pixels, at least one.
  int32_t PenWidthPixels(int32_t hundredths) const;
  // The room between a caption and the frame's line beside it (device pixels).
  int32_t CaptionGap() const;

 protected:
  TXAxisMode FXAxisMode = xmRightPos;
  int32_t FYAksOrig = 0;
  int32_t FAxisWidth = 40, FFrameWidth = 20, FGridWidth = 10, FTicWidth = 20;
  TColor FColorBk = clBlue, FColorAxis = clNavy, FColorFrame = clNavy, FColorGrid = clSilver;
  bool FAxisOn = true, FFrameOn = true, FMinorTextOn = false, FGridOn = true;
  TFont FFontLabel;
  TFontStyles FFontMinorLabelStyle = 0;
  double FMajorMinCap = 7.0, FMinorMinCap = 2.0;
  int32_t FYAlaRaja = 0, FYYlaRaja = 0, FXAlaRaja = 0, FXYlaRaja = 0;
  double FMajorTic = 2.0, FMinorTic = 1.0;
  TFontStyles FOldFontStyle = 0;

 private:
  // The drawing area within the margins, the vertical shift included.
  TRect MarginRect() const;
  void ComputeFactors();
  void ComputeTickSteps(bool yAxis);
  void YMinorLabels(int32_t s, int32_t h);
  std::string YLabelText(double value, double base) const;
  std::string XLabelText(double value, double base) const;
};

}  // namespace korvalinjari
