/*
 * Turns drawing calls into TCanvasOp values and hands them to Execute, which each kind of device
 * carries out in its own way. An operation holds a copy of the pen, brush, font and text settings
 * at the moment of the call, so it can be drawn later or on another device. TImageCanvas and
 * TPrinterCanvas share PaintOp for the drawing, while TRecordingCanvas replays its stored
 * operations into any other canvas, at their own size or scaled. Measuring and drawing both take
 * their font from ToQFont, so device-measured extents match the letters painted.
 */
#include "Canvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPdfWriter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

namespace korvalinjari {

namespace {

// Not owned here: whoever installs a canvas keeps it alive for as long as it is installed.
TCanvas* GPrinterCanvas = nullptr;

QColor ToQColor(TColor color) {
  const TColor c = ColorToRGB(color);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor FromQRgb(QRgb rgb) {
  return RgbColor(static_cast<uint8_t>(qRed(rgb)), static_cast<uint8_t>(qGreen(rgb)),
                  static_cast<uint8_t>(qBlue(rgb)));
}

// Matches the whole name without regard to case. ResolvedFontFamily uses it for families that are
// not installed, so that a missing fixed-pitch font is replaced by another fixed-pitch one and
// columns stay aligned.
bool IsFixedPitchName(const std::string& name) {
  static const char* const names[] = {"Courier New", "Courier",  "Lucida Console",
                                      "Consolas",    "Fixedsys", "Terminal"};
  for (const char* n : names)
    if (QString::fromStdString(name).compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

int32_t RoundPixels(double v) {
  return RoundToInt(v);
}

// The font's ascent, descent and the width of the text in whole pixels.
struct TTextMetrics {
  int32_t Width = 0;
  int32_t Ascent = 0;
  int32_t Descent = 0;
};

// Width, ascent and descent are rounded one by one, and heights elsewhere are the sum of the
// rounded parts. Layout and painting therefore work with the same whole pixels.
TTextMetrics MeasureText(const QFont& font, const std::string& text) {
  const QFontMetricsF fm(font);
  TTextMetrics m;
  m.Width = RoundPixels(fm.horizontalAdvance(QString::fromStdString(text)));
  m.Ascent = RoundPixels(fm.ascent());
  m.Descent = RoundPixels(fm.descent());
  return m;
}

// The height of the characters of a font by the fixed rules of TTextMeasure.
int32_t FixedCharHeight(const TFont& font) {
  // A negative height is already the character height (-16 gives 16). A positive one is a cell
  // height, of which four fifths are taken (20 gives 16), and 0 means 10 points, which is 20
  // pixels at 144 pixels per inch.
  if (font.Height < 0) return CheckedSub(0, font.Height);
  if (font.Height > 0) return std::max(1, MulDiv(font.Height, 4, 5));
  return MulDiv(10, font.PixelsPerInch, 72);
}

// Characters (code points) of a UTF-8 text.
int32_t CharCount(const std::string& text) {
  int32_t n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) n = CheckedAdd(n, 1);
  return n;
}

// The width and height of a text in the font, measured as a device of that kind measures it.
TSize TextExtentOf(const TFont& font, const std::string& text, TTextMeasure measure) {
  // The fixed rules use no font of the machine, so the result is the same everywhere: with a
  // character height of 16, "abc" is 3 * 8 = 24 wide and 16 + 4 = 20 high.
  if (measure == TTextMeasure::Fixed) {
    const int32_t c = FixedCharHeight(font);
    return {CheckedMul(CharCount(text), std::max(1, c / 2)), CheckedAdd(c, c / 4)};
  }
  const TTextMetrics m = MeasureText(ToQFont(font), text);
  return {m.Width, CheckedAdd(m.Ascent, m.Descent)};
}

// A length of the recorded page in the scaled picture.
int32_t ScaleLength(int32_t v, double scale) {
  return RoundToInt(v * scale);
}

// The box of a rectangle-like shape with its right and bottom edges outside, as the outline
// the painter strokes through its pixels.
QRectF OutlineBox(TPoint a, TPoint b) {
  const int32_t l = std::min(a.X, b.X), r = std::max(a.X, b.X);
  const int32_t t = std::min(a.Y, b.Y), bt = std::max(a.Y, b.Y);
  // Corners may come in any order. From (10,10) to (20,15) the box is 9 by 4, and a one-pixel
  // outline along it covers columns 10 to 19 and rows 10 to 14, leaving out column 20 and row 15.
  return QRectF(l, t, std::max(0, r - l - 1), std::max(0, bt - t - 1));
}

// The parametric angle (degrees, counter-clockwise as seen) of the point of the ellipse that
// lies on the radial from its centre through p.
double RadialAngle(const QRectF& box, TPoint p) {
  const QPointF c = box.center();
  const double a = box.width() / 2.0, b = box.height() / 2.0;
  const double dx = p.X - c.x(), dy = c.y() - p.Y;
  // Scaling by the opposite half axis turns the direction as seen into the angle Qt expects. In a
  // box 200 by 100, a point 50 right of and 50 above the centre lies at 45 degrees to the eye, but
  // gives atan2(100 * 50, 50 * 50), about 63.4 degrees.
  return std::atan2(a * dy, b * dx) * 180.0 / std::numbers::pi;
}

QPainterPath ArcPath(const TCanvasOp& op) {
  const QRectF box = OutlineBox(op.Points[0], op.Points[1]);
  const double start = RadialAngle(box, op.Points[2]);
  double span = RadialAngle(box, op.Points[3]) - start;
  // The sweep runs counter-clockwise and has to be positive: from 90 to 0 degrees the difference
  // is -90, which becomes 270. Equal start and end angles give the full turn of 360.
  while (span <= 0.0)
    span += 360.0;
  QPainterPath path;
  // A pie starts at the centre, so arcTo adds the first radius and closeSubpath the second. An arc
  // or chord starts on the curve itself, and closing the chord draws its straight side.
  if (op.Kind == TCanvasOpKind::Pie)
    path.moveTo(box.center());
  else
    path.arcMoveTo(box, start);
  path.arcTo(box, start, span);
  if (op.Kind != TCanvasOpKind::Arc) path.closeSubpath();
  return path;
}

QVector<QPointF> ToQPoints(const std::vector<TPoint>& points) {
  QVector<QPointF> q;
  q.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& p : points)
    q.push_back(QPointF(p.X, p.Y));
  return q;
}

// Sets up everything an operation's state decides on the painter, so that nothing left by an
// earlier operation shows through. Antialiasing is off for shapes, which keeps their edges on
// whole pixels, but on for text.
void ApplyState(QPainter& p, const TDrawState& s, bool rasterOps) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  if (s.Pen.Style == psClear) {
    p.setPen(Qt::NoPen);
  } else {
    QPen pen(ToQColor(s.Pen.Color));
    // Qt takes width 0 for a cosmetic pen, so 0 and negative widths are raised to 1.
    const int32_t width = std::max(1, s.Pen.Width);
    pen.setWidth(width);
    pen.setCapStyle(width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (s.Pen.Style) {
      case psDash:
        pen.setStyle(Qt::DashLine);
        break;
      case psDot:
        pen.setStyle(Qt::DotLine);
        break;
      case psDashDot:
        pen.setStyle(Qt::DashDotLine);
        break;
      case psDashDotDot:
        pen.setStyle(Qt::DashDotDotLine);
        break;
      default:
        pen.setStyle(Qt::SolidLine);
    }
    p.setPen(pen);
  }
  if (s.Brush.Style == bsClear)
    p.setBrush(Qt::NoBrush);
  else
    p.setBrush(ToQColor(s.Brush.Color));
  // Drawing the same thing twice in this mode restores the pixels, since not(s xor not(s xor d))
  // is d. It needs pixels to combine with, so a caller without them passes rasterOps as false and
  // gets plain painting.
  p.setCompositionMode(rasterOps && s.Pen.Mode == pmNotXor
                           ? QPainter::RasterOp_NotSourceXorDestination
                           : QPainter::CompositionMode_SourceOver);
}

// Where a text's baseline starts from its reference point, by the text alignment.
QPoint TextOrigin(uint32_t align, const TTextMetrics& m) {
  int32_t dx = 0;
  // The whole mask is compared because the alignment values share bits: TA_CENTER (6) contains
  // TA_RIGHT (2), and TA_BASELINE (24) contains TA_BOTTOM (8). Testing the smaller value first
  // would take centred text for right-aligned.
  if ((align & TA_CENTER) == TA_CENTER)
    dx = -(m.Width / 2);
  else if (align & TA_RIGHT)
    dx = -m.Width;
  // Qt draws text from its baseline. With the reference point at the top, the default, the
  // baseline therefore lies one ascent below it; for bottom alignment it lies one descent above.
  int32_t dy = m.Ascent;
  if ((align & TA_BASELINE) == TA_BASELINE)
    dy = 0;
  else if (align & TA_BOTTOM)
    dy = -m.Descent;
  return {dx, dy};
}

// The metrics a text operation is drawn with: its font's, but with the width it was given
// where it keeps the width it had on another device (TCanvasOp::TextWidth).
TTextMetrics DrawnMetrics(const QFont& font, const TCanvasOp& op) {
  TTextMetrics m = MeasureText(font, op.Text);
  if (op.TextWidth > 0) m.Width = op.TextWidth;
  return m;
}

// The pixels a text operation's letters take, as PaintText draws it.
TRect TextRectOf(const TCanvasOp& op) {
  const TDrawState& s = op.State;
  const TTextMetrics m = DrawnMetrics(ToQFont(s.Font), op);
  const QPoint o = TextOrigin(s.TextAlign, m);
  QTransform turn;
  turn.translate(op.Points[0].X, op.Points[0].Y);
  // Escapement counts tenths of a degree counter-clockwise, whereas Qt turns clockwise for
  // positive angles, hence the sign: 900 becomes rotate(-90). The order of translation and
  // rotation matches PaintText, so the text turns about its reference point.
  if (s.Font.Escapement != 0) turn.rotate(-s.Font.Escapement / 10.0);
  // For turned text this is the upright rectangle around the turned one, so it can be larger than
  // the letters.
  const QRectF box = turn.mapRect(QRectF(o.x(), o.y() - m.Ascent, m.Width, m.Ascent + m.Descent));
  return {RoundPixels(box.left()), RoundPixels(box.top()), RoundPixels(box.right()),
          RoundPixels(box.bottom())};
}

// How many times larger a text is laid out when it is drawn across a width of its own.
constexpr int kLayoutScale = 16;

void PaintText(QPainter& p, const TCanvasOp& op) {
  const TDrawState& s = op.State;
  const QFont font = ToQFont(s.Font);
  const TTextMetrics m = DrawnMetrics(font, op);
  const QPoint o = TextOrigin(s.TextAlign, m);
  const int32_t dx = o.x(), dy = o.y();
  p.save();
  // Text ignores the pen's raster mode set by ApplyState.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.translate(op.Points[0].X, op.Points[0].Y);
  if (s.Font.Escapement != 0) p.rotate(-s.Font.Escapement / 10.0);
  // The background is filled before the move to the baseline and inside the rotation, so it turns
  // with the text and lies beneath the letters.
  if (s.BkMode == OPAQUE)
    p.fillRect(QRectF(dx, dy - m.Ascent, m.Width, m.Ascent + m.Descent), ToQColor(s.BkColor));
  p.setFont(font);
  p.setPen(ToQColor(s.Font.Color));
  p.translate(dx, dy);
  const QString text = QString::fromStdString(op.Text);
  if (op.TextWidth > 0) {
    // A text that keeps its width from another device is drawn as that device lays it out: its
    // letters at a large size, where they stand in proportion, scaled down onto its width.
    QFont large = font;
    large.setPixelSize(std::max(1, font.pixelSize()) * kLayoutScale);
    const double width = QFontMetricsF(large).horizontalAdvance(text);
    // Each axis has its own factor: if the enlarged text measures 1600 and must take 90 pixels, x
    // is scaled by 0.05625 while y stays at 1/16 = 0.0625. A text without any advance is left
    // unscaled across, which avoids a division by zero.
    if (width > 0) p.scale(op.TextWidth / width, 1.0 / kLayoutScale);
    p.setFont(large);
  }
  p.drawText(QPointF(0, 0), text);
  p.restore();
}

// Draws an operation that needs no pixels read back.
void PaintOp(QPainter& p, const TCanvasOp& op, bool rasterOps) {
  ApplyState(p, op.State, rasterOps);
  // The cases index the points without checking their number; it is fixed by the TCanvas method
  // that built the operation, for example two corners for a rectangle and four points for an arc.
  const auto& pts = op.Points;
  switch (op.Kind) {
    case TCanvasOpKind::Line:
      // A line with equal ends draws nothing, whereas Qt could leave a dot.
      if (pts[0] != pts[1]) p.drawLine(QPointF(pts[0].X, pts[0].Y), QPointF(pts[1].X, pts[1].Y));
      break;
    case TCanvasOpKind::Polyline: {
      const auto q = ToQPoints(pts);
      p.drawPolyline(q.data(), static_cast<int>(q.size()));
      break;
    }
    case TCanvasOpKind::Polygon: {
      const auto q = ToQPoints(pts);
      // Odd-even filling leaves areas enclosed twice empty, such as the middle of a five-pointed
      // star drawn in one stroke.
      p.drawPolygon(q.data(), static_cast<int>(q.size()), Qt::OddEvenFill);
      break;
    }
    case TCanvasOpKind::Rectangle:
      // The test for an empty side is needed because OutlineBox clamps to 0 and a box of width 0
      // would still be stroked as a line.
      if (pts[0].X != pts[1].X && pts[0].Y != pts[1].Y) p.drawRect(OutlineBox(pts[0], pts[1]));
      break;
    case TCanvasOpKind::FillRect:
      // Unlike the outlined shapes, the corners must be in order here: a reversed or empty
      // rectangle fills nothing. The right and bottom edges are left out, so neighbouring
      // rectangles neither overlap nor leave a gap.
      if (op.State.Brush.Style != bsClear && pts[1].X > pts[0].X && pts[1].Y > pts[0].Y)
        p.fillRect(QRectF(pts[0].X, pts[0].Y, pts[1].X - pts[0].X, pts[1].Y - pts[0].Y),
                   ToQColor(op.State.Brush.Color));
      break;
    case TCanvasOpKind::Ellipse:
      if (pts[0].X != pts[1].X && pts[0].Y != pts[1].Y) p.drawEllipse(OutlineBox(pts[0], pts[1]));
      break;
    case TCanvasOpKind::RoundRect:
      if (pts[0].X != pts[1].X && pts[0].Y != pts[1].Y)
        p.drawRoundedRect(OutlineBox(pts[0], pts[1]), std::abs(pts[2].X) / 2.0,
                          std::abs(pts[2].Y) / 2.0, Qt::AbsoluteSize);
      break;
    case TCanvasOpKind::Arc:
      // An arc is an open path, which drawPath would fill across the chord if the brush stayed
      // set.
      p.setBrush(Qt::NoBrush);
      p.drawPath(ArcPath(op));
      break;
    case TCanvasOpKind::Pie:
    case TCanvasOpKind::Chord:
      p.drawPath(ArcPath(op));
      break;
    case TCanvasOpKind::Text:
      PaintText(p, op);
      break;
    case TCanvasOpKind::Pixel:
      p.fillRect(QRectF(pts[0].X, pts[0].Y, 1, 1), ToQColor(op.Color));
      break;
    case TCanvasOpKind::Image:
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      p.drawImage(QRectF(pts[0].X, pts[0].Y, pts[1].X - pts[0].X, pts[1].Y - pts[0].Y), op.Image);
      break;
    case TCanvasOpKind::FloodFill:
      break;  // only a device that reads its pixels fills
  }
}

// Fills the 4-connected region of the start pixel: pixels other than `color` (fsBorder) or
// equal to it (fsSurface).
bool FloodFillImage(QImage& image, TPoint start, TColor color, TFillStyle style, TColor fill) {
  // Works by horizontal runs: a start pixel is widened left and right as far as the region goes,
  // the run is filled, and the first pixel of each new run in the rows above and below goes on the
  // stack. An explicit stack is used instead of recursion, so large areas cannot exhaust the call
  // stack.
  const int w = image.width(), h = image.height();
  if (start.X < 0 || start.Y < 0 || start.X >= w || start.Y >= h) return false;
  const QRgb key = ToQColor(color).rgb() & 0xFFFFFF;
  const auto inside = [&](int x, int y) {
    const QRgb c = image.pixel(x, y) & 0xFFFFFF;
    return style == fsBorder ? c != key : c == key;
  };
  if (!inside(start.X, start.Y)) return false;
  const QRgb fillRgb = ToQColor(fill).rgb();
  // Visited pixels are marked separately because the colour alone cannot tell them. With fsBorder
  // a filled pixel still differs from the border colour, and with fsSurface the fill colour may
  // equal the old one; either way the loop would never end.
  std::vector<uint8_t> done(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  const auto mark = [&](int x, int y) -> uint8_t& {
    return done[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                static_cast<std::size_t>(x)];
  };
  std::vector<TPoint> stack{start};
  while (!stack.empty()) {
    const TPoint p = stack.back();
    stack.pop_back();
    // A pixel can be stacked from more than one side and filled in the meantime, so it is checked
    // again when taken off.
    if (mark(p.X, p.Y) || !inside(p.X, p.Y)) continue;
    int l = p.X, r = p.X;
    while (l > 0 && !mark(l - 1, p.Y) && inside(l - 1, p.Y))
      --l;
    while (r < w - 1 && !mark(r + 1, p.Y) && inside(r + 1, p.Y))
      ++r;
    for (int x = l; x <= r; ++x) {
      mark(x, p.Y) = 1;
      image.setPixel(x, p.Y, fillRgb);
    }
    for (int ny : {p.Y - 1, p.Y + 1}) {
      if (ny < 0 || ny >= h) continue;
      // Only the left end of a run is pushed: if columns 3 to 5 and 8 to 9 of the next row belong
      // to the region, just 3 and 8 go on the stack.
      for (int x = l; x <= r; ++x)
        if (!mark(x, ny) && inside(x, ny) && (x == l || mark(x - 1, ny) || !inside(x - 1, ny)))
          stack.push_back({x, ny});
    }
  }
  return true;
}

}  // namespace

TFontStyles FontStylesOf(const QFont& Font) {
  TFontStyles styles = 0;
  if (Font.bold()) styles |= fsBold;
  if (Font.italic()) styles |= fsItalic;
  if (Font.underline()) styles |= fsUnderline;
  if (Font.strikeOut()) styles |= fsStrikeOut;
  return styles;
}

void ApplyFontStyles(QFont& Font, TFontStyles Styles) {
  Font.setBold((Styles & fsBold) != 0);
  Font.setItalic((Styles & fsItalic) != 0);
  Font.setUnderline((Styles & fsUnderline) != 0);
  Font.setStrikeOut((Styles & fsStrikeOut) != 0);
}

TColor ColorToRGB(TColor color) {
  // A high byte of 0x80 marks a system colour, whose low byte is an index looked up in the current
  // palette; thus 0x80000005 follows the palette's Base. Other values are plain colours and lose
  // their high byte.
  if ((color & 0xFF000000u) != 0x80000000u) return color & 0xFFFFFFu;
  QPalette::ColorRole role = QPalette::Window;
  switch (color & 0xFF) {
    case 5:  // window
      role = QPalette::Base;
      break;
    case 6:  // window frame
    case 8:  // window text
      role = QPalette::Text;
      break;
    case 13:
      role = QPalette::Highlight;
      break;
    case 14:
      role = QPalette::HighlightedText;
      break;
    case 18:  // button text
      role = QPalette::ButtonText;
      break;
    case 24:  // info background
      role = QPalette::ToolTipBase;
      break;
    case 23:
      role = QPalette::ToolTipText;
      break;
    default:  // button face and the other faces
      role = QPalette::Button;
  }
  const QColor c = QGuiApplication::palette().color(role);
  return RgbColor(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                  static_cast<uint8_t>(c.blue()));
}

int32_t TFont::Size() const {
  // The height in pixels is the negated character height, so -16 at 96 pixels per inch gives 12
  // points and SetSize(12) gives -16 back. A font set by cell height, which is positive, yields a
  // negative size.
  return -MulDiv(Height, 72, PixelsPerInch);
}

void TFont::SetSize(int32_t points) {
  Height = -MulDiv(points, PixelsPerInch, 72);
}

// Finds the family that will really be used: the name itself when installed, otherwise the
// substitute the font system picks. The lookup is costly and repeats for each text measured or
// drawn, so answers are cached by name and pitch. An entry is never dropped, so a font installed
// later does not replace a substitute already found.
std::string ResolvedFontFamily(const std::string& name, TFontPitch pitch) {
  static std::mutex lock;
  static std::map<std::pair<std::string, int>, std::string> resolved;
  // Held for the whole lookup, since canvases on different threads share the map.
  const std::lock_guard guard(lock);
  const auto key = std::make_pair(name, static_cast<int>(pitch));
  if (const auto it = resolved.find(key); it != resolved.end()) return it->second;
  const QString family = QString::fromStdString(name);
  std::string result;
  if (!family.isEmpty() && QFontDatabase::hasFamily(family)) {
    result = name;
  } else {
    QFont f(family.isEmpty() ? QStringLiteral("sans-serif") : family);
    // Without this, the substitute for a missing fixed-pitch family might be proportional.
    if (pitch == fpFixed || IsFixedPitchName(name)) {
      f.setFamilies({QStringLiteral("monospace")});
      f.setStyleHint(QFont::Monospace);
      f.setFixedPitch(true);
    }
    result = QFontInfo(f).family().toStdString();
  }
  resolved.emplace(key, result);
  return result;
}

QFont ToQFont(const TFont& font) {
  QFont q(QString::fromStdString(ResolvedFontFamily(font.Name, font.Pitch)));
  int32_t height = font.Height;
  if (height == 0) height = -MulDiv(10, font.PixelsPerInch, 72);
  int32_t pixels = -height;
  if (height > 0) {
    // A cell height: the character height is the cell less the internal leading.
    QFont probe = q;
    probe.setPixelSize(1000);
    const QFontMetricsF fm(probe);
    // The probe at 1000 pixels gives the ratio of cell to character height with little rounding
    // error: if ascent and descent add up to 1200, a cell of 24 becomes 24 * 1000 / 1200 = 20
    // pixels.
    pixels = RoundPixels(height * 1000.0 / (fm.ascent() + fm.descent()));
  }
  // setPixelSize accepts only positive values, so tiny heights end at 1.
  q.setPixelSize(std::max(1, pixels));
  ApplyFontStyles(q, font.Style);
  if (font.Pitch == fpFixed) q.setFixedPitch(true);
  return q;
}

bool IsScalableFont(const TFont& font) {
  const QString family = QString::fromStdString(ResolvedFontFamily(font.Name, font.Pitch));
  // Qt also calls bitmap fonts scalable when it can stretch them, so those are excluded.
  return QFontDatabase::isScalable(family) && !QFontDatabase::isBitmapScalable(family);
}

const char* CanvasOpKindName(TCanvasOpKind kind) {
  switch (kind) {
    case TCanvasOpKind::Line:
      return "Line";
    case TCanvasOpKind::Polyline:
      return "Polyline";
    case TCanvasOpKind::Polygon:
      return "Polygon";
    case TCanvasOpKind::Rectangle:
      return "Rectangle";
    case TCanvasOpKind::FillRect:
      return "FillRect";
    case TCanvasOpKind::Ellipse:
      return "Ellipse";
    case TCanvasOpKind::RoundRect:
      return "RoundRect";
    case TCanvasOpKind::Arc:
      return "Arc";
    case TCanvasOpKind::Pie:
      return "Pie";
    case TCanvasOpKind::Chord:
      return "Chord";
    case TCanvasOpKind::Text:
      return "Text";
    case TCanvasOpKind::FloodFill:
      return "FloodFill";
    case TCanvasOpKind::Pixel:
      return "Pixel";
    case TCanvasOpKind::Image:
      return "Image";
  }
  return "?";
}

std::string TCanvasOp::ToString() const {
  std::string s = CanvasOpKindName(Kind);
  for (const TPoint& p : Points)
    s += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
  if (Kind == TCanvasOpKind::Text) s += " \"" + Text + "\"";
  return s;
}

// ---- TCanvas ------------------------------------------------------------------------------------

TCanvas::TCanvas(int32_t pixelsPerInch) : FPixelsPerInch(pixelsPerInch) {
  if (pixelsPerInch <= 0) RaiseRangeError("A device needs a positive resolution");
  // The resolution has to be set before the size, because SetSize converts points to pixels with
  // it: 8 points at 144 pixels per inch give a height of -16.
  Font.PixelsPerInch = pixelsPerInch;
  Font.SetSize(8);
}

// Copies the state now in force into the operation; later changes to Pen, Brush or Font do not
// reach it.
TCanvasOp TCanvas::NewOp(TCanvasOpKind kind, std::initializer_list<TPoint> points) const {
  TCanvasOp op;
  op.Kind = kind;
  op.Points.assign(points.begin(), points.end());
  op.State = State();
  return op;
}

void TCanvas::Shape(TCanvasOpKind kind, std::initializer_list<TPoint> points) {
  Execute(NewOp(kind, points));
}

void TCanvas::MoveTo(int32_t x, int32_t y) {
  FPenPos = {x, y};
}

void TCanvas::LineTo(int32_t x, int32_t y) {
  Shape(TCanvasOpKind::Line, {FPenPos, {x, y}});
  FPenPos = {x, y};
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  TCanvasOp op = NewOp(TCanvasOpKind::Polyline, {});
  op.Points.assign(points.begin(), points.end());
  Execute(op);
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.empty()) return;
  TCanvasOp op = NewOp(TCanvasOpKind::Polygon, {});
  op.Points.assign(points.begin(), points.end());
  Execute(op);
}

void TCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Shape(TCanvasOpKind::Rectangle, {{x1, y1}, {x2, y2}});
}

void TCanvas::FillRect(const TRect& r) {
  Shape(TCanvasOpKind::FillRect, {{r.Left, r.Top}, {r.Right, r.Bottom}});
}

void TCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Shape(TCanvasOpKind::Ellipse, {{x1, y1}, {x2, y2}});
}

void TCanvas::RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) {
  Shape(TCanvasOpKind::RoundRect, {{x1, y1}, {x2, y2}, {x3, y3}});
}

void TCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                  int32_t x4, int32_t y4) {
  Shape(TCanvasOpKind::Arc, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void TCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                  int32_t x4, int32_t y4) {
  Shape(TCanvasOpKind::Pie, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void TCanvas::Chord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                    int32_t x4, int32_t y4) {
  Shape(TCanvasOpKind::Chord, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

// Carries out an operation made elsewhere with the state it brings along. This canvas's own pen,
// font and pen position are neither used nor changed.
void TCanvas::Perform(const TCanvasOp& op) {
  Execute(op);
  if (FTextLog != nullptr && op.Kind == TCanvasOpKind::Text)
    FTextLog->push_back({op.Text, TextRectOf(op)});
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  TPoint at{x, y};
  // With TA_UPDATECP the given coordinates are ignored and the text starts at the pen position, so
  // successive calls continue one line.
  if (FTextAlign & TA_UPDATECP) at = FPenPos;
  TCanvasOp op = NewOp(TCanvasOpKind::Text, {at});
  op.Text = text;
  Execute(op);
  if (FTextLog != nullptr) FTextLog->push_back({text, TextRectOf(op)});
  // The pen moves on by the text's width with or without TA_UPDATECP; the logged rectangle is
  // taken from the operation and does not depend on it.
  FPenPos = {CheckedAdd(at.X, TextWidth(text)), at.Y};
}

TSize TCanvas::TextExtent(const std::string& text) const {
  return TextExtentOf(Font, text, FTextMeasure);
}

TTextMetric TCanvas::GetTextMetrics() const {
  TTextMetric tm;
  if (FTextMeasure == TTextMeasure::Fixed) {
    // Follows the same rules as TextExtentOf: a character height of 16 gives descent 4, average
    // width 8 and a total height of 20.
    const int32_t c = FixedCharHeight(Font);
    tm.Ascent = c;
    tm.Descent = c / 4;
    tm.ExternalLeading = c / 8;
    tm.AveCharWidth = std::max(1, c / 2);
  } else {
    const QFont font = ToQFont(Font);
    const QFontMetricsF fm(font);
    tm.Ascent = RoundPixels(fm.ascent());
    tm.Descent = RoundPixels(fm.descent());
    tm.ExternalLeading = std::max(0, RoundPixels(fm.leading()));
    tm.AveCharWidth = RoundPixels(fm.averageCharWidth());
    // The part of the cell above the nominal character size; fonts whose cell is smaller than that
    // report 0 rather than a negative leading.
    tm.InternalLeading = std::max(0, CheckedAdd(tm.Ascent, tm.Descent) - font.pixelSize());
  }
  tm.Height = CheckedAdd(tm.Ascent, tm.Descent);
  return tm;
}

bool TCanvas::FloodFill(int32_t x, int32_t y, TColor color, TFillStyle style) {
  // The result tells the caller whether the device can fill at all, not whether any pixel changed:
  // a start outside the region still returns true.
  if (!CanFloodFill()) return false;
  TCanvasOp op = NewOp(TCanvasOpKind::FloodFill, {{x, y}});
  op.Color = color;
  op.Fill = style;
  Execute(op);
  return true;
}

void TCanvas::SetPixel(int32_t x, int32_t y, TColor color) {
  TCanvasOp op = NewOp(TCanvasOpKind::Pixel, {{x, y}});
  op.Color = color;
  Execute(op);
}

void TCanvas::StretchDraw(const TRect& r, const QImage& image) {
  TCanvasOp op = NewOp(TCanvasOpKind::Image, {{r.Left, r.Top}, {r.Right, r.Bottom}});
  op.Image = image;
  Execute(op);
}

void TCanvas::Draw(int32_t x, int32_t y, const QImage& image) {
  StretchDraw({x, y, CheckedAdd(x, static_cast<int32_t>(image.width())),
               CheckedAdd(y, static_cast<int32_t>(image.height()))},
              image);
}

uint32_t TCanvas::SetTextAlign(uint32_t align) {
  const uint32_t previous = FTextAlign;
  FTextAlign = align;
  return previous;
}

int32_t TCanvas::GetBkMode() const {
  // An explicit background setting lasts only while the brush equals the one it was made under.
  // After a change of brush the mode follows the brush again: opaque for a solid one, transparent
  // otherwise.
  if (FBkSet && Brush == FBkBrush) return FBkMode;
  return Brush.Style == bsSolid ? OPAQUE : TRANSPARENT;
}

TColor TCanvas::GetBkColor() const {
  if (FBkSet && Brush == FBkBrush) return FBkColor;
  return Brush.Style == bsSolid ? Brush.Color : FBkColor;
}

int32_t TCanvas::SetBkMode(int32_t mode) {
  const int32_t previous = GetBkMode();
  // The colour in force is read and stored before FBkBrush and FBkSet change. Afterwards
  // GetBkColor would return the stored FBkColor, and a colour that so far came from the brush
  // would be lost.
  FBkColor = GetBkColor();
  FBkMode = mode;
  FBkBrush = Brush;
  FBkSet = true;
  return previous;
}

TColor TCanvas::SetBkColor(TColor color) {
  const TColor previous = GetBkColor();
  // The counterpart of SetBkMode: the mode in force is fixed together with the new colour, so
  // setting one never alters the other.
  FBkMode = GetBkMode();
  FBkColor = color;
  FBkBrush = Brush;
  FBkSet = true;
  return previous;
}

TDrawState TCanvas::State() const {
  TDrawState s;
  s.Pen = Pen;
  s.Brush = Brush;
  s.Font = Font;
  s.TextAlign = FTextAlign;
  s.BkMode = GetBkMode();
  s.BkColor = GetBkColor();
  return s;
}

bool TCanvas::GetAspectRatioFilter(TSize& aspect) const {
  aspect = {LogPixelsY(), LogPixelsX()};
  return true;
}

TSize TCanvas::PrintableSizeMm() const {
  const TSize px = PageSizePixels();
  // An inch has 25.4 mm, so 960 pixels at 96 pixels per inch are 254 mm.
  return {RoundToInt(px.cx * 25.4 / LogPixelsX()), RoundToInt(px.cy * 25.4 / LogPixelsY())};
}

// ---- TImageCanvas -------------------------------------------------------------------------------

TImageCanvas::TImageCanvas(int32_t width, int32_t height, int32_t pixelsPerInch)
    : TCanvas(pixelsPerInch) {
  SetSize(width, height);
}

void TImageCanvas::SetSize(int32_t width, int32_t height) {
  if (width < 0 || height < 0) RaiseRangeError("A picture cannot have a negative size");
  if (width == Width() && height == Height() && !FImage.isNull()) return;
  QImage image;
  // A size with a zero side leaves the image null. Such a canvas accepts drawing calls but ignores
  // them, and the earlier content is gone.
  if (width > 0 && height > 0) {
    image = QImage(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!FImage.isNull()) {
      QPainter p(&image);
      // The old picture stays at the top left: growing adds white to the right and below,
      // shrinking cuts there.
      p.drawImage(0, 0, FImage);
    }
  }
  FImage = image;
  // A new QImage starts with its own resolution, so the canvas's is written into it again.
  SetPixelsPerInch(FPixelsPerInch);
}

void TImageCanvas::SetPixelsPerInch(int32_t pixelsPerInch) {
  if (pixelsPerInch <= 0) RaiseRangeError("A device needs a positive resolution");
  FPixelsPerInch = pixelsPerInch;
  if (!FImage.isNull()) {
    // Qt stores the resolution in dots per metre; 254 pixels per inch become 254 / 0.0254 = 10000.
    const int dpm = RoundToInt(pixelsPerInch / 0.0254);
    FImage.setDotsPerMeterX(dpm);
    FImage.setDotsPerMeterY(dpm);
  }
}

TColor TImageCanvas::GetPixel(int32_t x, int32_t y) const {
  // Reading outside raises an error, while writing a pixel outside is silently skipped in Execute.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) RaiseRangeError("Pixel outside the picture");
  return FromQRgb(FImage.pixel(x, y));
}

QImage TImageCanvas::Grab(const TRect& r) const {
  const QRect wanted(r.Left, r.Top, std::max(0, r.Right - r.Left), std::max(0, r.Bottom - r.Top));
  return FImage.copy(wanted.intersected(FImage.rect()));
}

void TImageCanvas::Clear(TColor color) {
  if (!FImage.isNull()) FImage.fill(ToQColor(color));
}

void TImageCanvas::Execute(const TCanvasOp& op) {
  if (FImage.isNull()) return;
  switch (op.Kind) {
    case TCanvasOpKind::FloodFill:
      // Fills and single pixels work on the image directly, without a painter; the painter of the
      // default case lives only for its one operation, so it is never active on the image at that
      // moment.
      if (op.State.Brush.Style != bsClear)
        FloodFillImage(FImage, op.Points[0], op.Color, op.Fill, op.State.Brush.Color);
      return;
    case TCanvasOpKind::Pixel:
      if (op.Points[0].X >= 0 && op.Points[0].Y >= 0 && op.Points[0].X < Width() &&
          op.Points[0].Y < Height())
        FImage.setPixel(op.Points[0].X, op.Points[0].Y, ToQColor(op.Color).rgb());
      return;
    default: {
      QPainter p(&FImage);
      PaintOp(p, op, true);
    }
  }
}

// ---- TPrinterCanvas -----------------------------------------------------------------------------

struct TPrinterCanvas::TOwnedDevice {
  std::unique_ptr<QPdfWriter> Pdf;
};

TPrinterCanvas::TPrinterCanvas(QPagedPaintDevice& device)
    : TCanvas(device.logicalDpiY()), FDevice(&device), FPainter(std::make_unique<QPainter>()) {
  // The document begins with the canvas, so the device must be fully set up before; a constructed
  // canvas therefore always has a running painter.
  if (!FPainter->begin(FDevice)) throw EInOutError("The printer did not start the document");
  // Pictures go onto the pages as they are, never compressed with losses (a PDF would store
  // them as JPEG): logos and drawings stay exact.
  FPainter->setRenderHint(QPainter::LosslessImageRendering, true);
}

std::unique_ptr<TPrinterCanvas> TPrinterCanvas::ForPdf(const std::string& fileName, double widthMm,
                                                       double heightMm, int32_t pixelsPerInch) {
  auto owned = std::make_unique<TOwnedDevice>();
  owned->Pdf = std::make_unique<QPdfWriter>(QString::fromStdString(fileName));
  // Resolution, page size and margins come before the canvas is made: its constructor reads the
  // resolution and begins the first page with these settings.
  owned->Pdf->setResolution(pixelsPerInch);
  owned->Pdf->setPageSize(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter));
  owned->Pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
  auto canvas = std::make_unique<TPrinterCanvas>(*owned->Pdf);
  // The canvas takes over the writer it paints on, so the two live equally long. A canvas built on
  // a caller's device leaves FOwned empty and must not outlive that device.
  canvas->FOwned = std::move(owned);
  return canvas;
}

TPrinterCanvas::~TPrinterCanvas() {
  // Ends the painter while its device still exists, as Qt requires, in whatever order the members
  // are destroyed afterwards.
  EndDoc();
}

bool TPrinterCanvas::NewPage() {
  return FPainter && FDevice->newPage();
}

bool TPrinterCanvas::EndDoc() {
  // The reset painter marks a finished document: a second call and NewPage return false, and
  // Execute draws nothing.
  if (!FPainter) return false;
  const bool ended = FPainter->end();
  FPainter.reset();
  return ended;
}

TSize TPrinterCanvas::PageSizePixels() const {
  return {FDevice->width(), FDevice->height()};
}

TSize TPrinterCanvas::PrintableSizeMm() const {
  return {FDevice->widthMM(), FDevice->heightMM()};
}

void TPrinterCanvas::Execute(const TCanvasOp& op) {
  if (!FPainter) return;
  // One painter serves the whole document, so each operation's settings are undone before the
  // next.
  FPainter->save();
  PaintOp(*FPainter, op, false);
  FPainter->restore();
}

// ---- TRecordingCanvas ---------------------------------------------------------------------------

TRecordingCanvas::TRecordingCanvas(int32_t pixelsPerInch, TSize pageSizePixels, bool canFloodFill,
                                   TTextMeasure measure)
    : TCanvas(pixelsPerInch), FPageSize(pageSizePixels), FCanFloodFill(canFloodFill) {
  SetTextMeasure(measure);
}

// The pointers lead into FOps itself, so they hold only as long as its elements stay in place.
std::vector<const TCanvasOp*> TRecordingCanvas::OpsOf(TCanvasOpKind kind) const {
  std::vector<const TCanvasOp*> found;
  for (const TCanvasOp& op : FOps)
    if (op.Kind == kind) found.push_back(&op);
  return found;
}

std::string TRecordingCanvas::Log() const {
  std::string s;
  for (const TCanvasOp& op : FOps)
    s += op.ToString() + "\n";
  return s;
}

void TRecordingCanvas::Replay(TCanvas& target) const {
  // Perform is used instead of Execute so that the target's text log also receives replayed texts.
  for (const TCanvasOp& op : FOps)
    target.Perform(op);
}

void TRecordingCanvas::ReplayScaled(TCanvas& target, const TRect& dest) const {
  const int32_t width = dest.Right - dest.Left, height = dest.Bottom - dest.Top;
  if (FPageSize.cx <= 0 || FPageSize.cy <= 0 || width <= 0 || height <= 0) return;
  // The two directions scale on their own. A page of 1000 by 2000 in a target of 500 by 500 at
  // (10,20) gives factors 0.5 and 0.25, and the point (100,100) lands on (60,45).
  const double sx = static_cast<double>(width) / FPageSize.cx;
  const double sy = static_cast<double>(height) / FPageSize.cy;
  const auto point = [&](TPoint p) {
    return TPoint{CheckedAdd(dest.Left, ScaleLength(p.X, sx)),
                  CheckedAdd(dest.Top, ScaleLength(p.Y, sy))};
  };
  for (const TCanvasOp& recorded : FOps) {
    // A copy is changed, so the recording can be replayed again at another size.
    TCanvasOp op = recorded;
    for (std::size_t i = 0; i < op.Points.size(); ++i) {
      // The third point of a rounded rectangle is the size of its corners, not a place.
      if (op.Kind == TCanvasOpKind::RoundRect && i == 2)
        op.Points[i] = {ScaleLength(op.Points[i].X, sx), ScaleLength(op.Points[i].Y, sy)};
      else
        op.Points[i] = point(op.Points[i]);
    }
    // The smaller factor applies to the pen: width 8 at 0.5 and 0.25 becomes 2. Widths up to 1
    // stay as they are, so thin lines do not vanish.
    if (op.State.Pen.Width > 1)
      op.State.Pen.Width = std::max(1, ScaleLength(op.State.Pen.Width, std::min(sx, sy)));
    TFont& font = op.State.Font;
    // A text keeps the width it has on this page, as the page's device measured it: the same
    // letters on a smaller device (the preview on the screen) may be wider, and would run
    // into the text the page set after them. Drawn at the page's own size (the preview's pages
    // printed on the printer they were laid out for) it is drawn as the page drew it.
    if (op.Kind == TCanvasOpKind::Text && (sx != 1.0 || sy != 1.0 || op.TextWidth > 0))
      op.TextWidth = ScaleLength(
          op.TextWidth > 0 ? op.TextWidth : TextExtentOf(font, op.Text, TextMeasure()).cx, sx);
    // A height of 0 stands for the default of 10 points and could not be scaled, so it is first
    // replaced by its pixel value. This comes after the text has been measured, which needs the
    // unscaled font.
    const int32_t fontHeight = font.Height != 0 ? font.Height : -MulDiv(10, font.PixelsPerInch, 72);
    font.Height = ScaleLength(fontHeight, sy);
    // A height rounded down to 0 would turn back into the default size and come out far too large.
    // It becomes 1 pixel instead, with the sign kept because that tells character height from cell
    // height.
    if (font.Height == 0) font.Height = fontHeight < 0 ? -1 : 1;
    target.Perform(op);
  }
}

void CopyDrawState(const TCanvas& from, TCanvas& to) {
  to.Pen = from.Pen;
  to.Brush = from.Brush;
  to.Font = from.Font;
  to.SetTextAlign(from.GetTextAlign());
  // Must follow the assignment of the brush: the background setting is tied to the brush in force
  // when it is made, and a brush assigned later could cancel it. The pen position is not copied.
  to.SetBkMode(from.GetBkMode());
  to.SetBkColor(from.GetBkColor());
}

TCanvas* PrinterCanvas() {
  return GPrinterCanvas;
}

// Returns the canvas installed before, so a caller can put it back when its printing is done.
TCanvas* SetPrinterCanvas(TCanvas* canvas) {
  TCanvas* previous = GPrinterCanvas;
  GPrinterCanvas = canvas;
  return previous;
}

}  // namespace korvalinjari
