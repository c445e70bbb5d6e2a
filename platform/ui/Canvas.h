// The program's drawing canvas: pen, brush, font and the text and background state of a
// device, and the drawing operations every picture of the program is made of, in device
// pixels. Three devices stand behind it:
//   TImageCanvas     a back buffer in memory (the windows draw here and copy it to the screen);
//   TPrinterCanvas   the pages of a printer or of a PDF file;
//   TRecordingCanvas a list of every operation with its integer coordinates and the state it
//                    was drawn with, which tests read and which can be replayed on another
//                    canvas (the print preview's pages).
//
// Coordinates follow the conventions of the drawings: x to the right and y downwards in whole
// pixels; a rectangle (and the bounding box of an ellipse, arc, pie or chord) excludes its right
// and bottom edges; a line excludes its end point; polygons fill by the alternate rule. Every
// pixel position is computed by the caller or here with our own rounding, never by the
// device's. Arcs, pies and chords run counter-clockwise as seen from the radial through their
// first point to the radial through their second.
//
// Inverting (not-xor) drawing works on the back buffer only; on paper it draws plainly. Flood
// fill works on the back buffer and is recorded by the recording device; a printer page cannot
// read its pixels and ignores it (CanFloodFill tells which).
//
// Colours are 0x00BBGGRR. Fonts keep their family as given ("Courier New", "MS Sans Serif");
// a family this machine lacks is drawn with the nearest one it has (a fixed-pitch family for
// the fixed-pitch names).
#pragma once

#include <QFont>
#include <QImage>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "GraphicsTypes.h"

class QFont;
class QPainter;
class QPagedPaintDevice;

namespace korvalinjari {

enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TPenMode : uint8_t { pmCopy, pmNotXor };
enum TBrushStyle : uint8_t { bsSolid, bsClear };
enum TFillStyle : uint8_t { fsSurface, fsBorder };
enum TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

using TFontStyles = uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

// The styles a font carries, and a font given exactly the styles (the others taken off).
TFontStyles FontStylesOf(const QFont& Font);
void ApplyFontStyles(QFont& Font, TFontStyles Styles);

// Text alignment flags: one horizontal and one vertical value combined.
inline constexpr uint32_t TA_NOUPDATECP = 0;
inline constexpr uint32_t TA_UPDATECP = 1;
inline constexpr uint32_t TA_LEFT = 0;
inline constexpr uint32_t TA_RIGHT = 2;
inline constexpr uint32_t TA_CENTER = 6;
inline constexpr uint32_t TA_TOP = 0;
inline constexpr uint32_t TA_BOTTOM = 8;
inline constexpr uint32_t TA_BASELINE = 24;

// Background modes of text.
inline constexpr int32_t TRANSPARENT = 1;
inline constexpr int32_t OPAQUE = 2;

// A few system colours (0x80000000 + the colour's number).
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowText = 0x80000008;

// A system colour resolved to its RGB value from the application's palette; an RGB colour
// comes back with its high byte cleared.
TColor ColorToRGB(TColor color);

struct TPen {
  TColor Color = clBlack;
  int32_t Width = 1;  // pixels; 0 and 1 both draw one pixel wide
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

// A font. Height is in pixels of the font's device: negative for the character height (the
// size in points turned into pixels), positive for the cell height, 0 for the default size.
// Size is the same in points through PixelsPerInch.
struct TFont {
  std::string Name = "MS Sans Serif";
  int32_t Height = -11;
  int32_t PixelsPerInch = 96;
  TFontStyles Style = 0;
  TColor Color = clBlack;
  int32_t Escapement = 0;  // tenths of a degree, counter-clockwise as seen
  TFontPitch Pitch = fpDefault;
  uint8_t Charset = 1;

  int32_t Size() const;
  void SetSize(int32_t points);
  friend bool operator==(const TFont&, const TFont&) = default;
};

// The Qt font that draws the font: pixel size from Height, the family resolved on this machine.
QFont ToQFont(const TFont& font);
// The family this machine draws the font name with.
std::string ResolvedFontFamily(const std::string& name, TFontPitch pitch);
// Whether the font is an outline font that can be drawn turned.
bool IsScalableFont(const TFont& font);

// Everything an operation is drawn with.
struct TDrawState {
  TPen Pen;
  TBrush Brush;
  TFont Font;
  uint32_t TextAlign = TA_LEFT | TA_TOP;
  int32_t BkMode = OPAQUE;
  TColor BkColor = clWhite;
};

// The metrics of a font on a device, in the device's pixels.
struct TTextMetric {
  int32_t Height = 0;  // ascent + descent
  int32_t Ascent = 0;
  int32_t Descent = 0;
  int32_t InternalLeading = 0;  // the part of the height above the characters' own size
  int32_t ExternalLeading = 0;  // the gap the font asks for between two lines
  int32_t AveCharWidth = 0;
  friend bool operator==(const TTextMetric&, const TTextMetric&) = default;
};

// How a device measures text: by the fonts of this machine, or by fixed rules that do not
// depend on the fonts installed (a test device on which a layout can be worked out by hand).
// The fixed rules, for a font whose characters are c pixels high (c = -Height; a positive
// Height is a cell height, c = 4/5 of it; Height 0 is 10 points): ascent c, descent c div 4,
// no internal leading, external leading c div 8, and every character c div 2 wide (at least
// one pixel), whatever the family and style.
enum class TTextMeasure : uint8_t { Fonts, Fixed };

enum class TCanvasOpKind : uint8_t {
  Line,       // Points: from, to
  Polyline,   // Points
  Polygon,    // Points
  Rectangle,  // Points: top-left, bottom-right (exclusive)
  FillRect,   // Points: top-left, bottom-right (exclusive); brush only
  Ellipse,    // Points: bounding box
  RoundRect,  // Points: bounding box, then (corner ellipse width, height)
  Arc,        // Points: bounding box, start radial point, end radial point
  Pie,
  Chord,
  Text,       // Points: the reference point; Text
  FloodFill,  // Points: the start; Color, Fill
  Pixel,      // Points: the pixel; Color
  Image,      // Points: destination rectangle; Image
};

const char* CanvasOpKindName(TCanvasOpKind kind);

// One drawing operation with everything needed to draw it again.
struct TCanvasOp {
  TCanvasOpKind Kind = TCanvasOpKind::Line;
  std::vector<TPoint> Points;
  std::string Text;
  TColor Color = 0;
  TFillStyle Fill = fsBorder;
  QImage Image;
  TDrawState State;
  // The width a text takes from its reference point, where it keeps the width it had on the
  // device it was first drawn on (a scaled replay); 0: as its font measures it here.
  int32_t TextWidth = 0;

  // "Kind x1,y1 x2,y2 ..." followed by the text in quotes, for logs and test messages.
  std::string ToString() const;
};

// A text as it stands on a canvas: the text and the pixels its letters take, from the top of the
// tallest letter to the foot of the lowest (a turned text: the upright box around it).
struct TTextBox {
  std::string Text;
  TRect Rect;
};

class TCanvas {
 public:
  explicit TCanvas(int32_t pixelsPerInch);
  virtual ~TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  TPoint PenPos() const { return FPenPos; }
  void SetPenPos(TPoint p) { FPenPos = p; }
  void MoveTo(int32_t x, int32_t y);
  // A line from the pen position to the point, which becomes the pen position.
  void LineTo(int32_t x, int32_t y);
  void Polyline(std::span<const TPoint> points);
  void Polygon(std::span<const TPoint> points);
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  // The rectangle filled with the brush, without an outline.
  void FillRect(const TRect& r);
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  // Corners rounded by ellipses x3 wide and y3 high.
  void RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3);
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4);
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4);
  void Chord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
             int32_t y4);
  // The text at the point by the text alignment (at the pen position with TA_UPDATECP), turned
  // by the font's escapement, on the background colour when the background mode is OPAQUE.
  // The pen position moves to the end of the text.
  void TextOut(int32_t x, int32_t y, const std::string& text);
  TSize TextExtent(const std::string& text) const;
  // While a list is given, every text written is added to it with its box; null stops that.
  void SetTextLog(std::vector<TTextBox>* log) { FTextLog = log; }
  std::vector<TTextBox>* TextLog() const { return FTextLog; }
  int32_t TextWidth(const std::string& text) const { return TextExtent(text).cx; }
  int32_t TextHeight(const std::string& text) const { return TextExtent(text).cy; }
  // The metrics of the current font.
  TTextMetric GetTextMetrics() const;
  TTextMeasure TextMeasure() const { return FTextMeasure; }
  void SetTextMeasure(TTextMeasure measure) { FTextMeasure = measure; }
  // Fills with the brush from the point: up to pixels of `color` (fsBorder) or over the pixels
  // of `color` (fsSurface). False where the device cannot fill.
  bool FloodFill(int32_t x, int32_t y, TColor color, TFillStyle style);
  void SetPixel(int32_t x, int32_t y, TColor color);
  // The picture stretched over the rectangle.
  void StretchDraw(const TRect& r, const QImage& image);
  void Draw(int32_t x, int32_t y, const QImage& image);

  uint32_t GetTextAlign() const { return FTextAlign; }
  // Returns the previous alignment.
  uint32_t SetTextAlign(uint32_t align);
  // The background mode and colour follow the brush as a brush is selected (solid: OPAQUE on
  // the brush colour; clear: TRANSPARENT) until they are set directly, which holds until the
  // brush changes again.
  int32_t GetBkMode() const;
  int32_t SetBkMode(int32_t mode);
  TColor GetBkColor() const;
  TColor SetBkColor(TColor color);

  // The state the next operation is drawn with.
  TDrawState State() const;
  // Draws a recorded operation with its own state; the canvas's state is unchanged. A text goes
  // into the text list (SetTextLog) with its box as drawn.
  void Perform(const TCanvasOp& op);

  // Device capabilities.
  int32_t LogPixelsX() const { return FPixelsPerInch; }
  int32_t LogPixelsY() const { return FPixelsPerInch; }
  // The aspect ratio of the device's pixels (x : y); false when the device does not tell.
  virtual bool GetAspectRatioFilter(TSize& aspect) const;
  // The page (or picture) in pixels.
  virtual TSize PageSizePixels() const = 0;
  // The page in whole millimetres.
  virtual TSize PrintableSizeMm() const;
  virtual bool CanFloodFill() const { return false; }

 protected:
  virtual void Execute(const TCanvasOp& op) = 0;
  TCanvasOp NewOp(TCanvasOpKind kind, std::initializer_list<TPoint> points) const;

  int32_t FPixelsPerInch;

 private:
  void Shape(TCanvasOpKind kind, std::initializer_list<TPoint> points);

  TPoint FPenPos;
  uint32_t FTextAlign = TA_LEFT | TA_TOP;
  TTextMeasure FTextMeasure = TTextMeasure::Fonts;
  std::vector<TTextBox>* FTextLog = nullptr;
  // The directly set background and the brush it was set under.
  bool FBkSet = false;
  int32_t FBkMode = OPAQUE;
  TColor FBkColor = clWhite;
  TBrush FBkBrush;
};

// A picture in memory: the windows' back buffers and off-screen bitmaps. A new picture is
// white; resizing keeps what fits and whitens the rest.
class TImageCanvas : public TCanvas {
 public:
  explicit TImageCanvas(int32_t width = 0, int32_t height = 0, int32_t pixelsPerInch = 96);

  void SetSize(int32_t width, int32_t height);
  int32_t Width() const { return FImage.width(); }
  int32_t Height() const { return FImage.height(); }
  void SetPixelsPerInch(int32_t pixelsPerInch);
  const QImage& Image() const { return FImage; }
  TColor GetPixel(int32_t x, int32_t y) const;
  // The pixels of the rectangle (clipped to the picture).
  QImage Grab(const TRect& r) const;
  // Every pixel in the colour.
  void Clear(TColor color);

  TSize PageSizePixels() const override { return {Width(), Height()}; }
  bool CanFloodFill() const override { return true; }

 protected:
  void Execute(const TCanvasOp& op) override;

 private:
  QImage FImage;
};

// The pages of a printer or a PDF file. The canvas begins the document when it is made; every
// NewPage starts the next page, and EndDoc (or destruction) finishes the document.
class TPrinterCanvas : public TCanvas {
 public:
  // Draws on the device (a QPrinter or a QPdfWriter, set up by the caller and outliving the
  // canvas) at its resolution.
  explicit TPrinterCanvas(QPagedPaintDevice& device);
  // A PDF file of pages of the size (mm, portrait) at the resolution, without margins.
  static std::unique_ptr<TPrinterCanvas> ForPdf(const std::string& fileName, double widthMm,
                                                double heightMm, int32_t pixelsPerInch);
  ~TPrinterCanvas() override;

  // False when the device could not start the page.
  bool NewPage();
  // Finishes the document; false when the device reports a failure. Nothing after the first.
  bool EndDoc();
  bool Printing() const { return FPainter != nullptr; }

  TSize PageSizePixels() const override;
  TSize PrintableSizeMm() const override;

 protected:
  void Execute(const TCanvasOp& op) override;

 private:
  struct TOwnedDevice;
  std::unique_ptr<TOwnedDevice> FOwned;
  QPagedPaintDevice* FDevice;
  std::unique_ptr<QPainter> FPainter;
};

// Records every operation. Text is measured as on any device of the same resolution (or by
// the fixed rules, TTextMeasure). A recording is also a picture: the print preview keeps its
// pages as recordings and draws them scaled.
class TRecordingCanvas : public TCanvas {
 public:
  TRecordingCanvas(int32_t pixelsPerInch, TSize pageSizePixels, bool canFloodFill = true,
                   TTextMeasure measure = TTextMeasure::Fonts);

  const std::vector<TCanvasOp>& Ops() const { return FOps; }
  void Clear() { FOps.clear(); }
  // The operations of one kind, in order.
  std::vector<const TCanvasOp*> OpsOf(TCanvasOpKind kind) const;
  // One line per operation (TCanvasOp::ToString).
  std::string Log() const;
  // Draws every operation again on the target.
  void Replay(TCanvas& target) const;
  // Draws every operation again with the page (PageSizePixels) stretched onto the rectangle of
  // the target: points, pen widths, font heights and pictures scaled with it, each coordinate
  // rounded half to even. Nothing for an empty page or rectangle.
  void ReplayScaled(TCanvas& target, const TRect& dest) const;

  TSize PageSizePixels() const override { return FPageSize; }
  bool CanFloodFill() const override { return FCanFloodFill; }

 protected:
  void Execute(const TCanvasOp& op) override { FOps.push_back(op); }

 private:
  std::vector<TCanvasOp> FOps;
  TSize FPageSize;
  bool FCanFloodFill;
};

// Puts a value back as it was when the scope ends, also when an exception leaves it.
template <typename T>
class TValueKeeper {
 public:
  explicit TValueKeeper(T& value) : FValue(value), FSaved(value) {}
  ~TValueKeeper() { FValue = FSaved; }
  TValueKeeper(const TValueKeeper&) = delete;
  TValueKeeper& operator=(const TValueKeeper&) = delete;
  const T& Saved() const { return FSaved; }

 private:
  T& FValue;
  T FSaved;
};

// The text alignment, the background mode and colour and the font of a canvas, put back when
// the scope ends.
class TTextStateKeeper {
 public:
  explicit TTextStateKeeper(TCanvas& c)
      : FCanvas(c),
        FAlign(c.GetTextAlign()),
        FBkMode(c.GetBkMode()),
        FBkColor(c.GetBkColor()),
        FFont(c.Font) {}
  ~TTextStateKeeper() {
    FCanvas.Font = FFont;
    FCanvas.SetTextAlign(FAlign);
    FCanvas.SetBkMode(FBkMode);
    FCanvas.SetBkColor(FBkColor);
  }
  TTextStateKeeper(const TTextStateKeeper&) = delete;
  TTextStateKeeper& operator=(const TTextStateKeeper&) = delete;

 private:
  TCanvas& FCanvas;
  uint32_t FAlign;
  int32_t FBkMode;
  TColor FBkColor;
  TFont FFont;
};

// Gives `to` the pen, brush, font, text alignment and background of `from`: a page that goes
// on where the page before it left off.
void CopyDrawState(const TCanvas& from, TCanvas& to);

// The printer's canvas while a report is printed: the drawing surfaces that print measure its
// device. None outside printing.
TCanvas* PrinterCanvas();
// Installs the printer's canvas (none to clear); returns the one it replaces.
TCanvas* SetPrinterCanvas(TCanvas* canvas);

}  // namespace korvalinjari
