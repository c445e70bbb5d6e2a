#include "NormConsUi.h"

#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace korvalinjari {

namespace {

// A flag's own design grid laid over a rectangle of pixels. Bands snap to whole pixels, so the
// small flags stay crisp; shapes are filled without antialiasing, so every flag is the same
// pixels on every machine.
class TFlagArea {
 public:
  TFlagArea(QPainter& painter, const QRect& rect, double designWidth, double designHeight)
      : FPainter(painter), FRect(rect), FW(designWidth), FH(designHeight) {
    FPainter.setClipRect(rect);
    FPainter.setPen(Qt::NoPen);
  }

  double Width() const { return FW; }
  double Height() const { return FH; }

  void Fill(const QColor& c) { FPainter.fillRect(FRect, c); }

  // The rectangle (x0, y0) to (x1, y1) of the design, at least one pixel wide and high.
  void Band(double x0, double y0, double x1, double y1, const QColor& c) {
    const int left = X(x0), top = Y(y0);
    const int w = std::max(X(x1) - left, 1), h = std::max(Y(y1) - top, 1);
    FPainter.fillRect(QRect(left, top, w, h), c);
  }

  void Polygon(const std::vector<QPointF>& design, const QColor& c) {
    QPolygonF pixels;
    for (const QPointF& p : design)
      pixels << Map(p);
    FPainter.setBrush(c);
    FPainter.drawPolygon(pixels);
  }

  // A star of `points` points, one pointing up, round whatever the design's scale: outer
  // radius r (in design units of the height), inner radius inner * r. A star smaller than a
  // pixel is one pixel.
  void Star(double cx, double cy, double r, int points, double inner, const QColor& c) {
    const QPointF centre = Map(QPointF(cx, cy));
    const double radius = r * FRect.height() / FH;
    if (radius < 1.0) {
      FPainter.fillRect(QRect(static_cast<int>(std::floor(centre.x())),
                              static_cast<int>(std::floor(centre.y())), 1, 1),
                        c);
      return;
    }
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i) {
      const double a = std::numbers::pi * i / points;
      const double rr = i % 2 == 0 ? radius : radius * inner;
      star << QPointF(centre.x() + rr * std::sin(a), centre.y() - rr * std::cos(a));
    }
    FPainter.setBrush(c);
    FPainter.drawPolygon(star);
  }

 private:
  int X(double x) const {
    return FRect.left() + static_cast<int>(std::lround(x * FRect.width() / FW));
  }
  int Y(double y) const {
    return FRect.top() + static_cast<int>(std::lround(y * FRect.height() / FH));
  }
  QPointF Map(const QPointF& p) const {
    return QPointF(FRect.left() + p.x() * FRect.width() / FW,
                   FRect.top() + p.y() * FRect.height() / FH);
  }

  QPainter& FPainter;
  QRect FRect;
  double FW, FH;
};

using TFlagDrawer = void (*)(QPainter&, const QRect&);

// Nordic crosses: the field, and the cross (and its inner cross) as bands of the design grid.
void DrawFinland(QPainter& p, const QRect& r) {
  TFlagArea a(p, r, 18, 11);
  a.Fill(Qt::white);
  a.Band(5, 0, 8, 11, QColor(0x00, 0x2F, 0x6C));
  a.Band(0, 4, 18, 7, QColor(0x00, 0x2F, 0x6C));
}

void DrawSweden(QPainter& p, const QRect& r) {
  TFlagArea a(p, r, 16, 10);
  a.Fill(QColor(0x00, 0x6A, 0xA7));
  a.Band(5, 0, 7, 10, QColor(0xFE, 0xCC, 0x00));
  a.Band(0, 4, 16, 6, QColor(0xFE, 0xCC, 0x00));
}

void DrawNorway(QPainter& p, const QRect& r) {
  TFlagArea a(p, r, 22, 16);
  a.Fill(QColor(0xBA, 0x0C, 0x2F));
  a.Band(6, 0, 10, 16, Qt::white);
  a.Band(0, 6, 22, 10, Qt::white);
  a.Band(7, 0, 9, 16, QColor(0x00, 0x20, 0x5B));
  a.Band(0, 7, 22, 9, QColor(0x00, 0x20, 0x5B));
}

void DrawDenmark(QPainter& p, const QRect& r) {
  TFlagArea a(p, r, 37, 28);
  a.Fill(QColor(0xC8, 0x10, 0x2E));
  a.Band(12, 0, 16, 28, Qt::white);
  a.Band(0, 12, 37, 16, Qt::white);
}

// Horizontal tricolours and bicolours, top first.
void DrawStripes(QPainter& p, const QRect& r, std::initializer_list<QColor> colours) {
  TFlagArea a(p, r, 1, static_cast<double>(colours.size()));
  double y = 0;
  for (const QColor& c : colours) {
    a.Band(0, y, 1, y + 1, c);
    y += 1;
  }
}

void DrawGermany(QPainter& p, const QRect& r) {
  DrawStripes(p, r, {Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)});
}
void DrawPoland(QPainter& p, const QRect& r) {
  DrawStripes(p, r, {Qt::white, QColor(0xDC, 0x14, 0x3C)});
}
void DrawNetherlands(QPainter& p, const QRect& r) {
  DrawStripes(p, r, {QColor(0xAE, 0x1C, 0x28), Qt::white, QColor(0x21, 0x46, 0x8B)});
}
void DrawRussia(QPainter& p, const QRect& r) {
  DrawStripes(p, r, {Qt::white, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)});
}
void DrawEstonia(QPainter& p, const QRect& r) {
  DrawStripes(p, r, {QColor(0x00, 0x72, 0xCE), Qt::black, Qt::white});
}
void DrawLithuania(QPainter& p, const QRect& r) {
  DrawStripes(p, r, {QColor(0xFD, 0xB9, 0x13), QColor(0x00, 0x6A, 0x44), QColor(0xC1, 0x27, 0x2D)});
}

void DrawHungary(QPainter& p, const QRect& r) {
  DrawStripes(p, r, {QColor(0xCD, 0x2A, 0x3E), Qt::white, QColor(0x43, 0x6F, 0x4D)});
}
void DrawBulgaria(QPainter& p, const QRect& r) {
  DrawStripes(p, r, {Qt::white, QColor(0x00, 0x96, 0x6E), QColor(0xD6, 0x26, 0x12)});
}

// Vertical tricolours, hoist first.
void DrawPales(QPainter& p, const QRect& r, std::initializer_list<QColor> colours) {
  TFlagArea a(p, r, static_cast<double>(colours.size()), 1);
  double x = 0;
  for (const QColor& c : colours) {
    a.Band(x, 0, x + 1, 1, c);
    x += 1;
  }
}

void DrawFrance(QPainter& p, const QRect& r) {
  DrawPales(p, r, {QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xED, 0x29, 0x39)});
}
void DrawItaly(QPainter& p, const QRect& r) {
  DrawPales(p, r, {QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xCE, 0x2B, 0x37)});
}
void DrawRomania(QPainter& p, const QRect& r) {
  DrawPales(p, r, {QColor(0x00, 0x2B, 0x7F), QColor(0xFC, 0xD1, 0x16), QColor(0xCE, 0x11, 0x26)});
}

// Red, yellow of double width and red; the arms left out.
void DrawSpain(QPainter& p, const QRect& r) {
  TFlagArea a(p, r, 1, 4);
  a.Band(0, 0, 1, 1, QColor(0xAA, 0x15, 0x1B));
  a.Band(0, 1, 1, 3, QColor(0xF1, 0xBF, 0x00));
  a.Band(0, 3, 1, 4, QColor(0xAA, 0x15, 0x1B));
}

// White, blue and red with the shield at the hoist: red with a white double cross (Slovakia),
// blue with a white mountain (Slovenia), on a grid of 9 x 6.
void DrawSlovakia(QPainter& p, const QRect& r) {
  DrawStripes(p, r, {Qt::white, QColor(0x0B, 0x4E, 0xA2), QColor(0xEE, 0x1C, 0x25)});
  TFlagArea a(p, r, 9, 6);
  a.Polygon({{1.6, 1.2}, {3.6, 1.2}, {3.6, 3.6}, {2.6, 4.6}, {1.6, 3.6}}, Qt::white);
  a.Polygon({{1.8, 1.4}, {3.4, 1.4}, {3.4, 3.5}, {2.6, 4.3}, {1.8, 3.5}},
            QColor(0xEE, 0x1C, 0x25));
  a.Band(2.45, 1.7, 2.75, 3.8, Qt::white);
  a.Band(2.1, 2.1, 3.1, 2.35, Qt::white);
  a.Band(1.95, 2.7, 3.25, 2.95, Qt::white);
}
void DrawSlovenia(QPainter& p, const QRect& r) {
  DrawStripes(p, r, {Qt::white, QColor(0x00, 0x5D, 0xA4), QColor(0xED, 0x1C, 0x24)});
  TFlagArea a(p, r, 9, 6);
  a.Polygon({{1.6, 1.0}, {3.2, 1.0}, {3.2, 2.6}, {2.4, 3.3}, {1.6, 2.6}},
            QColor(0xED, 0x1C, 0x24));
  a.Polygon({{1.75, 1.1}, {3.05, 1.1}, {3.05, 2.55}, {2.4, 3.1}, {1.75, 2.55}},
            QColor(0x00, 0x5D, 0xA4));
  a.Polygon({{1.8, 2.5}, {2.2, 1.9}, {2.4, 2.1}, {2.6, 1.6}, {3.0, 2.5}, {2.4, 3.05}},
            Qt::white);
}

void DrawCzechia(QPainter& p, const QRect& r) {
  TFlagArea a(p, r, 90, 60);
  a.Band(0, 0, 90, 30, Qt::white);
  a.Band(0, 30, 90, 60, QColor(0xD7, 0x14, 0x1A));
  a.Polygon({{0, 0}, {45, 30}, {0, 60}}, QColor(0x11, 0x45, 0x7E));
}

// The Union Flag on a 60 x 30 grid: the white saltire, the counterchanged red saltire (broad
// white uppermost at the hoist), and the red cross fimbriated white.
void DrawUnionFlag(QPainter& p, const QRect& r) {
  const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
  TFlagArea a(p, r, 60, 30);
  a.Fill(blue);
  const QPointF centre(30, 15);
  const QPointF corners[] = {{0, 0}, {60, 0}, {60, 30}, {0, 30}};
  for (const QPointF& corner : corners) {
    const QPointF d = corner - centre;
    const double len = std::hypot(d.x(), d.y());
    // The side of each arm that is red, turning the same way round the centre in every arm.
    const QPointF n(d.y() / len, -d.x() / len);
    const QPointF outward = d / len * 2.0;  // past the corner, clipped away
    const QPointF end = corner + outward;
    a.Polygon({centre - n * 3.0, end - n * 3.0, end + n * 3.0, centre + n * 3.0}, Qt::white);
    a.Polygon({centre, end, end + n * 2.0, centre + n * 2.0}, red);
  }
  a.Band(25, 0, 35, 30, Qt::white);
  a.Band(0, 10, 60, 20, Qt::white);
  a.Band(27, 0, 33, 30, red);
  a.Band(0, 12, 60, 18, red);
}

// The Union Flag in the canton, the Commonwealth Star below it and the Southern Cross in the
// fly, on a grid of 120 x 60 (the hoist is 60).
void DrawAustralia(QPainter& p, const QRect& r) {
  {
    TFlagArea a(p, r, 120, 60);
    a.Fill(QColor(0x01, 0x21, 0x69));
  }
  const QRect canton(r.left(), r.top(), (r.width() + 1) / 2, (r.height() + 1) / 2);
  DrawUnionFlag(p, canton);
  TFlagArea a(p, r, 120, 60);
  const double seven = 4.0 / 9.0;
  a.Star(30, 45, 9, 7, seven, Qt::white);
  a.Star(90, 50, 60.0 / 14, 7, seven, Qt::white);
  a.Star(90, 10, 60.0 / 14, 7, seven, Qt::white);
  a.Star(75, 26.25, 60.0 / 14, 7, seven, Qt::white);
  a.Star(90 + 120.0 / 9, 30 - 60.0 * 31 / 240, 60.0 / 14, 7, seven, Qt::white);
  a.Star(96, 32.5, 2.5, 5, seven, Qt::white);
}

// Red pales of a quarter of the length each, and a stylised eleven-pointed maple leaf in the
// white square.
void DrawCanada(QPainter& p, const QRect& r) {
  const QColor red(0xD5, 0x2B, 0x1E);
  TFlagArea a(p, r, 64, 32);
  a.Fill(Qt::white);
  a.Band(0, 0, 16, 32, red);
  a.Band(48, 0, 64, 32, red);
  // Half of the leaf, from the top point down to the stem, on a unit square around its centre.
  static const QPointF half[] = {{0.00, -0.90}, {0.15, -0.60}, {0.32, -0.68}, {0.26, -0.25},
                                 {0.52, -0.42}, {0.60, -0.28}, {0.85, -0.32}, {0.75, -0.05},
                                 {0.85, 0.02},  {0.45, 0.35},  {0.50, 0.50},  {0.05, 0.42},
                                 {0.05, 0.85}};
  std::vector<QPointF> leaf;
  for (const QPointF& q : half)
    leaf.push_back(QPointF(32 + 13 * q.x(), 16 + 13 * q.y()));
  for (auto it = std::rbegin(half); it != std::rend(half); ++it)
    leaf.push_back(QPointF(32 - 13 * it->x(), 16 + 13 * it->y()));
  a.Polygon(leaf, red);
}

// Thirteen stripes, the canton over seven of them and fifty stars in nine rows, on the grid of
// the official proportions (hoist 130, fly 247).
void DrawUnitedStates(QPainter& p, const QRect& r) {
  TFlagArea a(p, r, 247, 130);
  for (int i = 0; i < 13; ++i)
    a.Band(0, 10 * i, 247, 10 * (i + 1), i % 2 == 0 ? QColor(0xB2, 0x22, 0x34) : Qt::white);
  a.Band(0, 0, 98.8, 70, QColor(0x3C, 0x3B, 0x6E));
  for (int row = 1; row <= 9; ++row)
    for (int col = row % 2 == 1 ? 1 : 2; col <= 11; col += 2)
      a.Star(8.19 * col, 7.02 * row, 4.0, 5, 0.382, Qt::white);
}

// The flag of Europe: twelve gold stars in a ring on blue. In a narrow field (the Eurocode part
// of an annex flag) the ring fits the narrower side.
void DrawEurope(QPainter& p, const QRect& r) {
  const double side = std::min(r.width(), r.height());
  TFlagArea a(p, r, r.width(), r.height());
  a.Fill(QColor(0x00, 0x33, 0x99));
  const double ringRadius = side / 3, starRadius = side / 18;
  for (int i = 0; i < 12; ++i) {
    const double angle = std::numbers::pi * i / 6;
    a.Star(r.width() / 2.0 + ringRadius * std::sin(angle),
           r.height() / 2.0 - ringRadius * std::cos(angle), starRadius, 5, 0.382,
           QColor(0xFF, 0xCC, 0x00));
  }
}

// The user's own code: a plain field with a white diagonal band.
void DrawCustom(QPainter& p, const QRect& r, const QColor& field) {
  TFlagArea a(p, r, 10, 6);
  a.Fill(field);
  a.Polygon({{0, 5}, {0, 6}, {1.5, 6}, {10, 1}, {10, 0}, {8.5, 0}}, Qt::white);
}
void DrawCustom0(QPainter& p, const QRect& r) {
  DrawCustom(p, r, QColor(0x4A, 0x6F, 0xA5));
}
void DrawCustom1(QPainter& p, const QRect& r) {
  DrawCustom(p, r, QColor(0xD9, 0x82, 0x2B));
}

struct TFlagDesign {
  const char* Base;
  TFlagDrawer National;  // null for the flag of Europe alone
  bool Eurocode;         // the blue field of the Eurocode at the hoist
};

constexpr TFlagDesign FlagDesigns[] = {
    {"FINFLAG", DrawFinland, false},     {"GERFLAG", DrawGermany, false},
    {"SWEFLAG", DrawSweden, false},      {"NORFLAG", DrawNorway, false},
    {"DENFLAG", DrawDenmark, false},     {"UKFLAG", DrawUnionFlag, false},
    {"AUSFLAG", DrawAustralia, false},   {"POLFLAG", DrawPoland, false},
    {"CANFLAG", DrawCanada, false},      {"USAFLAG", DrawUnitedStates, false},
    {"RUSFLAG", DrawRussia, false},      {"ECBASEFLAG", nullptr, true},
    {"ECFINFLAG", DrawFinland, true},    {"ECSWEFLAG", DrawSweden, true},
    {"ECNORFLAG", DrawNorway, true},     {"ECDENFLAG", DrawDenmark, true},
    {"ECCZEFLAG", DrawCzechia, true},    {"ECGERFLAG", DrawGermany, true},
    {"ECUKFLAG", DrawUnionFlag, true},   {"ECESTFLAG", DrawEstonia, true},
    {"ECLTUFLAG", DrawLithuania, true},  {"ECHOLFLAG", DrawNetherlands, true},
    {"ECPOLFLAG", DrawPoland, true},     {"CUSTOM0FLAG", DrawCustom0, false},
    {"CUSTOM1FLAG", DrawCustom1, false},
};

QSize FlagPixelSize(int32_t size) {
  if (size == 22) return {37, 22};
  if (size == 29) return {51, 29};
  return {};
}

// A flag as its bitmap: an annex flag has the Eurocode's field over the hoist's two fifths and
// the national flag over the rest.
QImage DrawFlagBitmap(const TFlagDesign& design, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRect all(QPoint(0, 0), size);
  if (design.National == nullptr) {
    DrawEurope(painter, all);
  } else if (design.Eurocode) {
    const int hoist = static_cast<int>(std::lround(size.width() * 0.4));
    DrawEurope(painter, QRect(0, 0, hoist, size.height()));
    design.National(painter, QRect(hoist, 0, size.width() - hoist, size.height()));
  } else {
    design.National(painter, all);
  }
  return image;
}

// The flags of the report languages in the order of the frames of the strip.
constexpr TFlagDrawer LanguageFlagDrawers[LanguageFlagFrames] = {
    DrawFinland, DrawSweden,  DrawUnionFlag, DrawGermany, DrawNorway,  DrawPoland,
    DrawCzechia, DrawSlovakia, DrawHungary,  DrawSpain,   DrawItaly,   DrawNetherlands,
    DrawRomania, DrawRussia,  DrawFrance,    DrawBulgaria, DrawSlovenia};

}  // namespace

int32_t LanguageFlagFrame(TLanguageFlag Lanq) {
  switch (Lanq) {
    case LanqFinnish: return 0;
    case LanqSwedish: return 1;
    case LanqEnglish: return 2;
    case LanqGerman: return 3;
    case LanqNorwegian: return 4;
    case LanqPolish: return 5;
    case LanqCzech: return 6;
    case LanqSlovak: return 7;
    case LanqHungarian: return 8;
    case LanqSpanish: return 9;
    case LanqItalian: return 10;
    case LanqDutch: return 11;
    case LanqRomanian: return 12;
    case LanqRussian: return 13;
    case LanqFrench: return 14;
    case LanqBulgarian: return 15;
    case LanqSlovenian: return 16;
    default: return -1;
  }
}

QImage LanguageFlagStrip(int32_t Width, int32_t Height) {
  QImage strip(Width * LanguageFlagFrames, Height, QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int32_t i = 0; i < LanguageFlagFrames; ++i) {
    LanguageFlagDrawers[i](painter, QRect(i * Width, 0, Width, Height));
    painter.setClipping(false);
  }
  return strip;
}

std::vector<TBitmapResource> NormiFlagBitmapResources() {
  std::vector<TBitmapResource> resources;
  for (const TFlagDesign& design : FlagDesigns)
    for (int32_t size : {22, 29}) {
      const QSize pixels = FlagPixelSize(size);
      resources.push_back({std::string(design.Base) + std::to_string(size) + "Bmp",
                           [&design, pixels] { return DrawFlagBitmap(design, pixels); }});
    }
  return resources;
}

void DrawNormiFlagSized(const TNormi& N, int32_t Size, QImage& Picture, int32_t CustomIndex) {
  if (Size == -23 || Size == -30) Size = 29;
  const QSize pixels = FlagPixelSize(Size);
  if (!pixels.isValid()) return;
  const std::string name = NormiFlagBitmapName(N[1], Size, CustomIndex);
  if (name.empty()) return;
  if (!LoadResBitmapPicture(name, pixels.width(), pixels.height(), Picture)) return;
  if (!IsObsoleteNormi(N)) return;
  QPainter painter(&Picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(0xFF, 0x00, 0x00), 2));
  const int w = Picture.width(), h = Picture.height();
  painter.drawLine(1, 1, w - 1, h - 2);
  painter.drawLine(1, h - 2, w - 1, 1);
}

void DrawCodeFlag(int32_t Code, int32_t Size, QImage& Picture, int32_t CustomIndex) {
  DrawNormiFlagSized(MakeNormi(Code, 0, 0), Size, Picture, CustomIndex);
}

void DrawNormiFlag(const TNormi& N, QImage& Picture, int32_t CustomIndex) {
  DrawNormiFlagSized(N, 29, Picture, CustomIndex);
}

}  // namespace korvalinjari
