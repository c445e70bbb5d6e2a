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
#include <utility>
#include <vector>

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
  // Tick labels and captions outside the frame, where no curve runs: the Y labels at the frame's
  // left edge (the picture's left margin grows to hold them), the X labels in a row under the
  // frame and the X caption in a row of its own under them (RowGap apart); the tick steps leave
  // every label its room, so that each side of 0 is labelled at every major step. The caller's
  // bottom margin holds the rows. Off (the default), the labels follow the axes.
  bool LabelsOutside() const { return FLabelsOutside; }
  void SetLabelsOutside(bool on) { FLabelsOutside = on; }
  int32_t RowGap() const { return Mm_PixY(0.5); }
  // The device y of the foot of the rows under the frame (the labels and the caption), as last
  // drawn with LabelsOutside.
  int32_t LabelRowsBottom() const { return FLabelRowsBottom; }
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

  // ---- Texts placed clear of the picture --------------------------------------------------------
  // While on (from BeginClearPlacing until the canvas or the scales change), what is drawn in
  // the frame is noted: the axes with their ticks (DrawXYAxis, DrawXGauge, DrawYGauge), every
  // line of FramedPolyline, and what a caller notes itself (NoteRect, NoteSegment); and PlaceClear
  // finds a text its place inside the frame where it meets none of it, nor a text placed before.
  void BeginClearPlacing();
  void EndClearPlacing();
  bool ClearPlacing() const { return FClear.On; }
  void NoteRect(const TRect& Box);
  // A line of the width (device pixels) from a to b.
  void NoteSegment(TPoint a, TPoint b, int32_t Width);
  // The place of a box of the size nearest to the wanted top left corner, inside the frame and
  // a margin's width from its lines, meeting nothing noted (with that margin all round); the box
  // is then noted under the key. False, and the wanted place, where there is none (or placing
  // is off).
  bool PlaceClear(const std::string& Key, TSize Size, TPoint Wanted, TRect& Placed);
  // The same place found without noting it: nor does it meet the other box where one is given.
  bool FindClear(TSize Size, TPoint Wanted, TRect& Placed, const TRect* Also = nullptr);
  // A box kept under the key, with a number of the caller's (a font's height).
  void KeepPlaced(const std::string& Key, const TRect& Box, int32_t Value);
  // A box placed or kept before under the key, and its number.
  bool PlacedBox(const std::string& Key, TRect& Box, int32_t* Value = nullptr) const;
  // A text that found its clear place only in a smaller font (NoteShrunk), or none (NoteMiss):
  // the caller of the picture may give it more room.
  void NoteShrunk() { ++FClear.Shrunk; }
  void NoteMiss() { ++FClear.Misses; }
  int32_t ClearShrinks() const { return FClear.Shrunk; }
  int32_t ClearMisses() const { return FClear.Misses; }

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
  bool FLabelsOutside = false;
  int32_t FLabelRowsBottom = 0;

 private:
  // The cells of the frame (a quarter millimetre square) that what is drawn takes, with the room
  // a text keeps from it, and the texts placed.
  struct TClearMap {
    bool On = false;
    TRect Frame;
    int32_t Cell = 1;
    int32_t Columns = 0, Rows = 0;
    int32_t Margin = 0;  // the room kept from what is drawn, device pixels
    std::vector<uint8_t> Taken;
    std::vector<int32_t> Sums;  // (Columns + 1) x (Rows + 1) prefix sums of Taken
    bool SumsValid = false;
    struct TPlaced {
      std::string Key;
      TRect Box;
      int32_t Value = 0;
    };
    std::vector<TPlaced> Placed;
    int32_t Shrunk = 0, Misses = 0;
  };
  TClearMap FClear;
  void TakeCells(const TRect& Box);
  int32_t TakenIn(int32_t c0, int32_t r0, int32_t c1, int32_t r1);

  // The drawing area within the margins, the vertical shift included.
  TRect MarginRect() const;
  void ComputeFactors();
  void ComputeTickSteps(bool yAxis);
  // LabelsOutside: the steps that give every label its room.
  void ComputeLabelledTickSteps(bool yAxis);
  // The width the Y labels with their sign marker take (device pixels).
  int32_t YLabelsWidth();
  // LabelsOutside: the left margin grown to hold the Y labels; false when it held them.
  bool GrowLeftMarginForLabels();
  void YMinorLabels(int32_t s, int32_t h);
  std::string YLabelText(double value, double base) const;
  std::string XLabelText(double value, double base) const;
};

}  // namespace korvalinjari
