// Writes the program's icon for the desktop's menus: a retaining wall seen from the side, a
// tubular pile holding the high soil on the right above the low soil on the left. One list of
// shapes gives both the scalable picture (SVG) and the pictures of fixed sizes (PNG), so the
// two never differ.
//
// Usage: korv_make_icon <output folder> <size>...   writes korvalinjari.svg and
// korvalinjari-<size>.png for each size.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The picture is drawn on a square of 256 units; everything but the square itself is cut to
// its rounded corners.
constexpr double kUnits = 256;
constexpr double kSquare[] = {16, 16, 224, 224, 40};  // x, y, width, height, corner radius

struct TShape {
  enum TKind { Rect, Polyline, Polygon } Kind;
  std::vector<double> Coords;  // Rect: x, y, w, h; Polyline and Polygon: x, y, x, y...
  const char* Fill;            // nullptr: not filled
  const char* Stroke;          // nullptr: no outline
  double StrokeWidth;
};

const char* const kSky = "#3d6f91";
const char* const kSoil = "#8a6a45";
const char* const kSoilEdge = "#5e4529";
const char* const kSteelDark = "#1e2a33";
const char* const kSteel = "#c7d1d8";
const char* const kShine = "#f4f7f9";

// Back to front, on the sky that fills the square.
const std::vector<TShape> kShapes = {
    // The low soil in front of the wall and the high soil behind it, each with its surface.
    {TShape::Polygon, {0, 184, 128, 184, 128, 256, 0, 256}, kSoil, nullptr, 0},
    {TShape::Polygon, {128, 92, 256, 92, 256, 256, 128, 256}, kSoil, nullptr, 0},
    {TShape::Polyline, {0, 184, 128, 184}, nullptr, kSoilEdge, 6},
    {TShape::Polyline, {128, 92, 256, 92}, nullptr, kSoilEdge, 6},
    // The pile, from above the high soil to below the picture, and the light on its round face.
    {TShape::Rect, {110, 52, 36, 220}, kSteel, kSteelDark, 8},
    {TShape::Polyline, {121, 60, 121, 256}, nullptr, kShine, 6},
};

std::string Number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

std::string Paint(const TShape& s) {
  std::string paint = std::string(" fill=\"") + (s.Fill ? s.Fill : "none") + "\"";
  if (s.Stroke)
    paint += std::string(" stroke=\"") + s.Stroke + "\" stroke-width=\"" + Number(s.StrokeWidth) +
             "\" stroke-linejoin=\"round\"";
  return paint;
}

std::string Points(const std::vector<double>& c) {
  std::string points;
  for (std::size_t i = 0; i + 1 < c.size(); i += 2)
    points += (i ? " " : "") + Number(c[i]) + "," + Number(c[i + 1]);
  return points;
}

std::string Svg() {
  const auto* q = kSquare;
  const std::string square = "x=\"" + Number(q[0]) + "\" y=\"" + Number(q[1]) + "\" width=\"" +
                             Number(q[2]) + "\" height=\"" + Number(q[3]) + "\" rx=\"" +
                             Number(q[4]) + "\"";
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
         "viewBox=\"0 0 256 256\">\n"
      << "  <defs><clipPath id=\"square\"><rect " << square << "/></clipPath></defs>\n"
      << "  <rect " << square << " fill=\"" << kSky << "\"/>\n"
      << "  <g clip-path=\"url(#square)\">\n";
  for (const TShape& s : kShapes) {
    const auto& c = s.Coords;
    switch (s.Kind) {
      case TShape::Rect:
        svg << "    <rect x=\"" << c[0] << "\" y=\"" << c[1] << "\" width=\"" << c[2]
            << "\" height=\"" << c[3] << "\"" << Paint(s) << "/>\n";
        break;
      case TShape::Polyline:
        svg << "    <polyline points=\"" << Points(c) << "\"" << Paint(s) << "/>\n";
        break;
      case TShape::Polygon:
        svg << "    <polygon points=\"" << Points(c) << "\"" << Paint(s) << "/>\n";
        break;
    }
  }
  svg << "  </g>\n</svg>\n";
  return svg.str();
}

QImage Png(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kUnits, size / kUnits);
  QPainterPath square;
  square.addRoundedRect(QRectF(kSquare[0], kSquare[1], kSquare[2], kSquare[3]), kSquare[4],
                        kSquare[4]);
  p.fillPath(square, QColor(kSky));
  p.setClipPath(square);
  for (const TShape& s : kShapes) {
    const auto& c = s.Coords;
    p.setBrush(s.Fill ? QBrush(QColor(s.Fill)) : QBrush(Qt::NoBrush));
    if (s.Stroke) {
      QPen pen{QColor(s.Stroke)};
      pen.setWidthF(s.StrokeWidth);
      pen.setJoinStyle(Qt::RoundJoin);
      pen.setCapStyle(Qt::FlatCap);
      p.setPen(pen);
    } else {
      p.setPen(Qt::NoPen);
    }
    QPolygonF points;
    for (std::size_t i = 0; i + 1 < c.size(); i += 2)
      points << QPointF(c[i], c[i + 1]);
    switch (s.Kind) {
      case TShape::Rect:
        p.drawRect(QRectF(c[0], c[1], c[2], c[3]));
        break;
      case TShape::Polyline:
        p.drawPolyline(points);
        break;
      case TShape::Polygon:
        p.drawPolygon(points);
        break;
    }
  }
  p.end();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <output folder> <size>...\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  std::ofstream svg(folder + "korvalinjari.svg", std::ios::binary);
  svg << Svg();
  svg.close();
  if (!svg) {
    std::fprintf(stderr, "%s: korvalinjari.svg could not be written\n", argv[0]);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::stoi(argv[i]);
    const std::string name = folder + "korvalinjari-" + std::to_string(size) + ".png";
    if (!Png(size).save(QString::fromStdString(name), "PNG")) {
      std::fprintf(stderr, "%s: %s could not be written\n", argv[0], name.c_str());
      return 1;
    }
  }
  return 0;
}
