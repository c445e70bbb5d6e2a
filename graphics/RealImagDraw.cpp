// The drawing operations of the surface: lines, marks, circles, tubes, slots, sectors, arcs,
// plates, polygons, arrows and texts at world points.
#include <algorithm>
#include <cmath>

#include "RealImag.h"

namespace korvalinjari {

namespace {

// Turns shapes given in world units into calls on the canvas that Cv() returns. Positions pass
// through XRuutu, YrKohta or DoubleToPoint, while the sizes of marks and arrow heads are
// millimetres and pass through Mm_PixX and Mm_PixY. The shape methods work out corner points from
// radii and angles in degrees and hand them to shared helpers: DrawArcShape for arcs and sectors,
// DrawPointList for corner lists, ArrowHead for heads. The canvas keeps one pen and one brush for
// all of them, so a change made for a fill has to be undone. FNurkkaPisteet is scratch space for
// converted corners, filled anew for each drawing.
double Cosd(double deg) {
  return std::cos(DegToRad(deg));
}
double Sind(double deg) {
  return std::sin(DegToRad(deg));
}

TPoint RoundPoint(const Double2Point& p) {
  return {RoundToInt(p.Xk), RoundToInt(p.Yk)};
}

// Takes a rounded pixel point back to doubles, so that ArrowHead does its geometry from the pixel
// the shaft really ends on.
Double2Point ToDouble(const TPoint& p) {
  return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

}  // namespace

// Takes device pixels, not world units. Marks and arrow heads draw through here, so they leave no
// trace while FLayingOut is set.
void TRealImage::DevLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (FLayingOut) return;
  TCanvas& c = Cv();
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// ---- Lines and points ---------------------------------------------------------------------------

void TRealImage::MoveToXY(double X, double Y) {
  const TPoint p = DoubleToPoint(X, Y);
  Cv().MoveTo(p.X, p.Y);
}

void TRealImage::LineToXY(double X, double Y) {
  const TPoint p = DoubleToPoint(X, Y);
  Cv().LineTo(p.X, p.Y);
}

// Moves the canvas's pen position to the first point and draws to the second, so a later LineToXY
// goes on from (X2, Y2).
void TRealImage::PiirraViiva(double X1, double Y1, double X2, double Y2) {
  MoveToXY(X1, Y1);
  LineToXY(X2, Y2);
}

void TRealImage::PiirraViiva(const Double2Point& XY1, const Double2Point& XY2) {
  PiirraViiva(XY1.Xk, XY1.Yk, XY2.Xk, XY2.Yk);
}

// Draws the line A*x + B*y + C = 0 across the window, inset by the margins and Delta, all in
// millimetres. The inset is done in pixels and converted back to world units, so the clipping
// below is pure world geometry.
void TRealImage::PiirraSuora(double A, double B, double C, int32_t Delta) {
  const double xl = XTod(Add(FWinR.Left, Mm_PixX(static_cast<double>(LeftMargin()) + Delta)));
  const double xr = XTod(Sub(FWinR.Right, Mm_PixX(static_cast<double>(RightMargin()) + Delta)));
  const double yB = YTod(Sub(FWinR.Bottom, Mm_PixY(static_cast<double>(BottomMargin()) + Delta)));
  const double yT = YTod(Add(FWinR.Top, Mm_PixY(static_cast<double>(TopMargin()) + Delta)));
  TSuora left, right, bottom, top;
  // The box edges are held as endless lines, not as segments. An intersection with one can
  // therefore lie beyond the box's corners, which is what intoBox corrects.
  SetLineThroughPoints(left, xl, yB, xl, yT);
  SetLineThroughPoints(right, xr, yB, xr, yT);
  SetLineThroughPoints(bottom, xl, yB, xr, yB);
  SetLineThroughPoints(top, xl, yT, xr, yT);

  Double2Point P;
  if (!LineIntersection(A, B, C, left.Ask, left.Bsk, left.Csk, P.Xk, P.Yk)) {
    // The line is vertical.
    const double x = -mathpack_detail::Div(C, A);
    PiirraViiva(x, yB, x, yT);
    return;
  }
  // A point outside the box moves along the line onto its top or bottom line; a horizontal
  // line outside the box meets neither, and its point stays.
  const auto intoBox = [&](Double2Point& Q) {
    if (Q.Yk >= yB && Q.Yk <= yT) return;
    // The point is known to be outside here, so a Y not below yB can only be above yT. With a box
    // from 0 to 10 and the line y = 2x, a point at height 14 moves to the top line at x = 5.
    const TSuora& edge = Q.Yk >= yB ? top : bottom;
    LineIntersection(A, B, C, edge.Ask, edge.Bsk, edge.Csk, Q.Xk, Q.Yk);
  };
  // P starts on the left edge and Q on the right one. If both lie above the box, both move to the
  // same point of the top line and the drawn line has no length.
  intoBox(P);
  Double2Point Q;
  LineIntersection(A, B, C, right.Ask, right.Bsk, right.Csk, Q.Xk, Q.Yk);
  intoBox(Q);
  PiirraViiva(P, Q);
}

// ---- Marks --------------------------------------------------------------------------------------

void TRealImage::NolPixYmp(int32_t X, int32_t Y, double Sade) {
  // At least one pixel, so that a small mark does not vanish at a low resolution. The X radius
  // serves both directions, which keeps the mark round in pixels. With X = 100 and r = 3 the box
  // runs from 97 to 104, the far edge being one further for canvases that leave it out, as GDI
  // does.
  const int32_t r = std::max(Mm_PixX(Sade), 1);
  Cv().Ellipse(Sub(X, r), Sub(Y, r), Add(Add(X, r), 1), Add(Add(Y, r), 1));
}

void TRealImage::NolYmp(double X, double Y, double Sade) {
  NolPixYmp(XRuutu(X), YrKohta(Y), Sade);
}

// As the mark above, but moved by dX and dY millimetres. The shift is added after the conversion
// to pixels, so it keeps its size on paper whatever the world scale is.
void TRealImage::NolYmp(double X, double Y, double Sade, double dX, double dY) {
  const int32_t r = std::max(Mm_PixX(Sade), 1);
  const int32_t x = Add(XRuutu(X), Mm_PixX(dX));
  const int32_t y = Add(Add(YRuutu(Y), FKohta), Mm_PixY(dY));
  Cv().Ellipse(Sub(x, r), Sub(y, r), Add(Add(x, r), 1), Add(Add(y, r), 1));
}

void TRealImage::NolPixRist(int32_t X, int32_t Y, double Pit) {
  // Pit is the whole length of an arm pair. The minimum of four pixels leaves two on each side of
  // the centre, so the cross stays recognisable.
  const int32_t h = std::max(Mm_PixX(Pit), 4) / 2;
  const int32_t v = std::max(Mm_PixY(Pit), 4) / 2;
  DevLine(Sub(X, h), Y, Add(Add(X, h), 1), Y);
  DevLine(X, Sub(Y, v), X, Add(Add(Y, v), 1));
}

void TRealImage::NolRist(double X, double Y, double Pit) {
  NolPixRist(XRuutu(X), YrKohta(Y), Pit);
}

// ---- Circles and round shapes -------------------------------------------------------------------

TRect TRealImage::CircleBox(double X0, double Y0, double Ra, bool plusOne) const {
  // The edges are converted one by one, each with its own axis, so a circle becomes an ellipse
  // where the X and Y scales differ. PiirraXYmpyra and PiirraYYmpyra are the ways to get a shape
  // that is round in pixels.
  const int32_t one = plusOne ? 1 : 0;
  return {XRuutu(X0 - Ra), YrKohta(Y0 - Ra), Add(XRuutu(X0 + Ra), one), Add(YrKohta(Y0 + Ra), one)};
}

void TRealImage::PiirraYmpyra(double X0, double Y0, double Ra) {
  Cv().Ellipse(CircleBox(X0, Y0, Ra, true));
}

void TRealImage::PiirraXYmpyra(double X0, double Y0, double Ra) {
  // The radius follows the X scale and is used for both directions, so the shape stays round when
  // the scales differ.
  const int32_t r = XRuutuPixMitta(Ra);
  const TPoint p = DoubleToPoint(X0, Y0);
  Cv().Ellipse(Sub(p.X, r), Sub(p.Y, r), Add(Add(p.X, r), 1), Add(Add(p.Y, r), 1));
}

void TRealImage::PiirraYYmpyra(double X0, double Y0, double Ra) {
  // Here the Y scale decides the radius in both directions.
  const int32_t r = YRuutuPixMitta(Ra);
  const TPoint p = DoubleToPoint(X0, Y0);
  Cv().Ellipse(Sub(p.X, r), Sub(p.Y, r), Add(Add(p.X, r), 1), Add(Add(p.Y, r), 1));
}

// Draws the circle Ay*(x² + y²) + By*x + Cy*y + Dy = 0 by completing the squares. For 1, -4, -6,
// -12 the centre is (2, 3) and the squared radius 4 + 9 + 12 = 25, so the radius is 5.
void TRealImage::PiirraYhtYmpyra(double Ay, double By, double Cy, double Dy) {
  const double x0 = -mathpack_detail::Div(By, 2.0 * Ay);
  const double y0 = -mathpack_detail::Div(Cy, 2.0 * Ay);
  const double r2 = x0 * x0 + y0 * y0 - mathpack_detail::Div(Dy, Ay);
  // A negative square means that no real point satisfies the equation. The exception comes before
  // anything is drawn.
  if (r2 < 0.0) throw EInvalidOp("Invalid floating point operation");
  PiirraYmpyra(x0, y0, std::sqrt(r2));
}

void TRealImage::FillRingSector(double X0, double Y0, double Rout, double Rin, double OKulma,
                                double VKulma) {
  // Enough corners that no chord leaves its arc by more than half a pixel.
  const double sweep = VKulma - OKulma;
  // The outer radius in pixels on the larger of the two scales, since the longest chords decide
  // how many corners are needed.
  const double r = std::max({std::fabs(XScale() * Rout), std::fabs(YScale() * Rout), 1.0});
  // A chord over the angle s lies r*(1 - cos(s/2)) inside its arc; setting that to half a pixel
  // gives this step. For r = 100 it is about 0.2 radians, so a full circle takes 32 steps.
  const double step = 2.0 * std::acos(std::max(1.0 - 0.5 / r, -1.0));
  const int32_t steps =
      std::clamp(static_cast<int32_t>(std::ceil(std::fabs(DegToRad(sweep)) / step)), 8, 720);
  std::vector<TPoint> pts;
  pts.reserve(static_cast<std::size_t>(2 * steps + 2));
  // Runs along the outer arc and then back along the inner one, so the corners go round the ring
  // without crossing. Both ends are included, which gives steps + 1 points on each arc. A negative
  // sweep works too, because the angles are stepped with its sign.
  for (int32_t i = 0; i <= steps; ++i) {
    const double a = OKulma + sweep * i / steps;
    pts.push_back(DoubleToPoint(X0 + Rout * Cosd(a), Y0 + Rout * Sind(a)));
  }
  for (int32_t i = steps; i >= 0; --i) {
    const double a = OKulma + sweep * i / steps;
    pts.push_back(DoubleToPoint(X0 + Rin * Cosd(a), Y0 + Rin * Sind(a)));
  }
  TCanvas& c = Cv();
  const TPenStyle penStyle = c.Pen.Style;
  // Without a pen the polygon leaves no outline of its own, and no seam where a full ring closes.
  // Callers draw the outline separately.
  c.Pen.Style = psClear;
  c.Polygon(pts);
  c.Pen.Style = penStyle;
}

// Draws a ring with outer radius Ra and wall Tw, filled with the brush colour. On the printer a
// full disc is covered by a white one, so whatever was drawn inside the tube before is covered as
// well.
void TRealImage::PiirraPutki(double X0, double Y0, double Ra, double Tw) {
  TCanvas& c = Cv();
  TValueKeeper keep(c.Brush);
  const TBrush brush = c.Brush;
  if (FPrinting) {
    PiirraYmpyra(X0, Y0, Ra);
    c.Brush.Color = clWhite;
    PiirraYmpyra(X0, Y0, Ra - Tw);
    return;
  }
  // With two pixels or fewer there is no room between the outlines for a fill, and a flood fill
  // could start on an outline.
  const bool thick = Sub(XRuutu(Ra), XRuutu(Ra - Tw)) > 2;
  // A canvas without flood fill gets its wall first and the outlines on top. The other kind needs
  // the outlines first, as they are the border that stops the flood.
  if (thick && !c.CanFloodFill()) {
    c.Brush = {brush.Color, bsSolid};
    FillRingSector(X0, Y0, Ra, Ra - Tw, 0.0, 360.0);
  }
  c.Brush.Style = bsClear;
  PiirraYmpyra(X0, Y0, Ra);
  PiirraYmpyra(X0, Y0, Ra - Tw);
  if (thick && c.CanFloodFill()) {
    c.Brush = {brush.Color, bsSolid};
    // The seeds lie in the middle of the wall, left and right of the centre. With X0 = 0, Ra = 10
    // and Tw = 2 they are at -9 and 9.
    const TPoint a = DoubleToPoint(X0 - Ra + Tw / 2, Y0);
    const TPoint b = DoubleToPoint(X0 + Ra - Tw / 2, Y0);
    c.FloodFill(a.X, a.Y, c.Pen.Color, fsBorder);
    c.FloodFill(b.X, b.Y, c.Pen.Color, fsBorder);
  }
}

// Draws a slot: a band of width 2*Ra between the two points with a round end at each. Coinciding
// points give no direction for the band, so a plain circle is drawn instead.
void TRealImage::PiirraSoikio(const Double2Point& XY1, const Double2Point& XY2, double Ra) {
  if (Ra == 0.0) return;
  if (XY1 == XY2) {
    PiirraYmpyra(XY1, Ra);
    return;
  }
  Double2Point p1 = XY1, p2 = XY2;
  // In a vertical slot, with X equal to five decimals, the end with the greater Y is made the
  // first one. The end arcs below rely on the order in which the corners come out.
  if (RoundToDecimals(5, p1.Xk - p2.Xk) == 0.0 && p2.Yk > p1.Yk) ExchangePoints(p1, p2);
  TCornerPoints c;
  BandCorners(p1, p2, c, 2.0 * Ra);
  TCanvas& cv = Cv();
  const TColor penColor = cv.Pen.Color;
  // The fill is put together from two pies and a polygon. Their inner edges would show as lines
  // across the slot, so they are drawn in the brush colour, and the real outline follows once the
  // pen has its colour back.
  cv.Pen.Color = cv.Brush.Color;
  DrawArcShape(TCanvasOpKind::Pie, p1.Xk, p1.Yk, Ra, c[0], c[3], false);
  DrawArcShape(TCanvasOpKind::Pie, p2.Xk, p2.Yk, Ra, c[2], c[1], false);
  const std::array<TPoint, 4> poly{Double2ToPoint(c[0]), Double2ToPoint(c[1]), Double2ToPoint(c[2]),
                                   Double2ToPoint(c[3])};
  cv.Polygon(poly);
  cv.Pen.Color = penColor;
  DrawArcShape(TCanvasOpKind::Arc, p1.Xk, p1.Yk, Ra, c[0], c[3], false);
  DrawArcShape(TCanvasOpKind::Arc, p2.Xk, p2.Yk, Ra, c[2], c[1], false);
  PiirraViiva(c[0], c[1]);
  PiirraViiva(c[2], c[3]);
}

// ---- Sectors, chords and arcs -------------------------------------------------------------------

void TRealImage::DrawArcShape(TCanvasOpKind kind, double X0, double Y0, double Ra,
                              const Double2Point& P1, const Double2Point& P2, bool plusOne) {
  // The box fixes the circle, and P1 and P2 mark where the arc starts and ends, so swapping them
  // selects the other part of the circle. Any kind besides Pie and Chord is drawn as an Arc.
  const TRect box = CircleBox(X0, Y0, Ra, plusOne);
  const TPoint a = Double2ToPoint(P1), b = Double2ToPoint(P2);
  TCanvas& c = Cv();
  switch (kind) {
    case TCanvasOpKind::Pie:
      c.Pie(box.Left, box.Top, box.Right, box.Bottom, a.X, a.Y, b.X, b.Y);
      break;
    case TCanvasOpKind::Chord:
      c.Chord(box.Left, box.Top, box.Right, box.Bottom, a.X, a.Y, b.X, b.Y);
      break;
    default:
      c.Arc(box.Left, box.Top, box.Right, box.Bottom, a.X, a.Y, b.X, b.Y);
  }
}

void TRealImage::DrawArcByAngles(TCanvasOpKind kind, double X0, double Y0, double Ra, double OKulma,
                                 double VKulma) {
  // Turns the angles into points on the circle. A radius of 10 at 90 degrees gives the point (X0,
  // Y0 + 10).
  DrawArcShape(kind, X0, Y0, Ra, {X0 + Ra * Cosd(OKulma), Y0 + Ra * Sind(OKulma)},
               {X0 + Ra * Cosd(VKulma), Y0 + Ra * Sind(VKulma)}, true);
}

void TRealImage::PiirraSektori(double X0, double Y0, double Ra, double OKulma, double VKulma) {
  DrawArcByAngles(TCanvasOpKind::Pie, X0, Y0, Ra, OKulma, VKulma);
}

void TRealImage::PiirraSektori(double X0, double Y0, double Ra, double KKulma,
                               const Double2Point& SrPoint) {
  // The sector opens evenly to both sides of the direction to SrPoint. With that direction at 90
  // degrees and KKulma = 60 it runs from 60 to 120.
  const double d = RadToDeg(FullArcTan(SrPoint.Xk - X0, SrPoint.Yk - Y0));
  PiirraSektori(X0, Y0, Ra, d - KKulma / 2, d + KKulma / 2);
}

void TRealImage::PiirraSektori(const Double2Point& XY0, const Double2Point& TgP1,
                               const Double2Point& TgP2, double Ra) {
  DrawArcShape(TCanvasOpKind::Pie, XY0.Xk, XY0.Yk, Ra, TgP1, TgP2, true);
}

void TRealImage::PiirraJanne(double X0, double Y0, double Ra, double OKulma, double VKulma) {
  DrawArcByAngles(TCanvasOpKind::Chord, X0, Y0, Ra, OKulma, VKulma);
}

void TRealImage::PiirraJanne(const Double2Point& XY0, const Double2Point& TgP1,
                             const Double2Point& TgP2, double Ra) {
  DrawArcShape(TCanvasOpKind::Chord, XY0.Xk, XY0.Yk, Ra, TgP1, TgP2, true);
}

void TRealImage::PiirraKaari(double X0, double Y0, double Ra, double OKulma, double VKulma) {
  DrawArcByAngles(TCanvasOpKind::Arc, X0, Y0, Ra, OKulma, VKulma);
}

void TRealImage::PiirraKaari(const Double2Point& XY0, const Double2Point& TgP1,
                             const Double2Point& TgP2, double Ra) {
  DrawArcShape(TCanvasOpKind::Arc, XY0.Xk, XY0.Yk, Ra, TgP1, TgP2, true);
}

// Draws an arc with an arrow head at one end: at VKulma when KaarenSuunta is -1, at OKulma for
// every other value. Ra is in millimetres and is converted first, so the arc keeps its size on
// paper.
void TRealImage::PiirraNuoliKaari(int32_t KaarenSuunta, double X0, double Y0, double Ra,
                                  double OKulma, double VKulma) {
  const double R = XMmPit_Tod(Ra);
  if (OKulma > VKulma) OKulma -= 360.0;
  if (KaarenSuunta != -1) KaarenSuunta = 1;
  const Double2Point centre{X0, Y0};
  // The point of the circle on the radial of an angle.
  const auto onCircle = [&](double angle) {
    // The far point lies outside the circle, at 1.2 times the radius, so the segment from the
    // centre is certain to cross it.
    const Double2Point far{X0 + 1.2 * R * Cosd(angle), Y0 + 1.2 * R * Sind(angle)};
    Double2Point p{X0 + R * Cosd(angle), Y0 + R * Sind(angle)};
    SegmentCircleIntersection(centre, far, centre, p, R);
    return p;
  };
  const Double2Point TgP1 = onCircle(OKulma), TgP2 = onCircle(VKulma);
  PiirraKaari(centre, TgP1, TgP2, R);

  const Double2Point head = KaarenSuunta == -1 ? TgP2 : TgP1;
  TSuora radius, tangent, wing;
  LineThroughPoints(centre, head, radius);
  PerpendicularLine(radius, head, tangent);
  // The head does not point along the tangent itself but along a line turned 15 degrees from it,
  // which follows the bend of the arc better.
  LineAtAngle(head, wing, LineAngle(tangent) + (KaarenSuunta == -1 ? -15.0 : 15.0));
  Double2Point q1, q2;
  // This circle is centred on the head, not on the arc's centre, so q1 and q2 lie on opposite
  // sides of the head at the distance R.
  CircleLineIntersections(wing, head, q1, q2, R);
  // Of the two points the one on the arc's side of the head, so that the head points along
  // the arc, also for an arc through 0° and for an arc too short to hold the point.
  const double headAngle = SegmentAngle(centre, head);
  double along = SegmentAngle(centre, q1) - headAngle;
  if (KaarenSuunta == -1) along = -along;
  // Brings the difference into the range from 0 up to 360. With the head at 350 degrees and q1 at
  // 20 the difference is -330, which becomes 30, so q1 is taken; a difference of -30 becomes 330
  // and selects q2.
  along -= 360.0 * std::floor(along / 360.0);
  const Double2Point back = along > 0.0 && along < 180.0 ? q1 : q2;
  PiirraNuolenKarki(head, back, 4.0, 2.0);
}

void TRealImage::PiirraLevyKaari(double X0, double Y0, double Ra, double OKulma, double VKulma,
                                 double HLevy) {
  // Ra is the middle line of the plate. With Ra = 100 and HLevy = 10 the outer radius is 105 and
  // the inner one 95.
  const double a = Ra + HLevy / 2, w = Ra - HLevy / 2;
  TCanvas& c = Cv();
  // The plate is filled as one polygon before its outline is drawn: a flood fill from inside
  // would run out through any gap the device leaves where an arc meets an end edge.
  if (c.Brush.Style != bsClear) FillRingSector(X0, Y0, a, w, OKulma, VKulma);
  const Double2Point o1{X0 + a * Cosd(OKulma), Y0 + a * Sind(OKulma)};
  const Double2Point o2{X0 + a * Cosd(VKulma), Y0 + a * Sind(VKulma)};
  const Double2Point i1{X0 + w * Cosd(OKulma), Y0 + w * Sind(OKulma)};
  const Double2Point i2{X0 + w * Cosd(VKulma), Y0 + w * Sind(VKulma)};
  DrawArcShape(TCanvasOpKind::Arc, X0, Y0, a, o1, o2, false);
  {
    // The inner arc goes straight to the canvas and not through DrawArcShape, because its end
    // points are shifted by single pixels after the conversion.
    const TRect box = CircleBox(X0, Y0, w, false);
    const TPoint s = Double2ToPoint(i1), e = Double2ToPoint(i2);
    c.Arc(box.Left, box.Top, box.Right, box.Bottom, Add(s.X, 1), Add(s.Y, 1), Sub(e.X, 1),
          Add(e.Y, 1));
  }
  for (const auto& [outer, inner] : {std::pair{o1, i1}, std::pair{o2, i2}}) {
    PiirraViiva(outer, inner);
    const TPoint p = Double2ToPoint(inner);
    // A line may leave out its last pixel, which here is the corner where the end edge meets the
    // inner arc, so that pixel is set on its own.
    c.SetPixel(p.X, p.Y, c.Pen.Color);
  }
}

// ---- Rectangles, polylines, polygons and plates -------------------------------------------------

void TRealImage::PiirraRect(double X1, double Y1, double X2, double Y2) {
  Cv().Rectangle(XRuutu(X1), YrKohta(Y1), Add(XRuutu(X2), 1), Add(YrKohta(Y2), 1));
}

void TRealImage::PiirraRoundRect(double X1, double Y1, double X2, double Y2, double X3, double Y3) {
  // The last two arguments are sizes, not positions, so they are only scaled and get no window
  // offset.
  Cv().RoundRect(XRuutu(X1), YrKohta(Y1), XRuutu(X2), YrKohta(Y2), RoundToInt(FXScale * X3),
                 RoundToInt(FYScale * Y3));
}

namespace {

std::vector<Double2Point> Moved(std::span<const Double2Point> points, double dX, double dY) {
  std::vector<Double2Point> moved(points.begin(), points.end());
  for (Double2Point& p : moved)
    p = {p.Xk + dX, p.Yk + dY};
  return moved;
}

}  // namespace

void TRealImage::DrawPointList(bool polygon, int32_t ModeFlags, const TPointList& points) {
  // The buffer has to have its full size before the conversion writes into it.
  FNurkkaPisteet.assign(points.size(), TPoint{});
  PolygonToPoint(points, FNurkkaPisteet);
  if (points.size() == 2)
    PiirraViiva(points[0], points[1]);
  else if (polygon)
    Cv().Polygon(FNurkkaPisteet);
  else
    Cv().Polyline(FNurkkaPisteet);
  // The corner marks are read from FNurkkaPisteet, so they must be drawn before the buffer is cut
  // down.
  PiirraNurkkaPisteet(ModeFlags);
  FNurkkaPisteet.resize(1);
}

void TRealImage::PiirraMurtoviiva(int32_t ModeFlags, const TPointList& DrawLine) {
  DrawPointList(false, ModeFlags, DrawLine);
}

void TRealImage::PiirraMurtoviiva(std::span<const Double2Point> Pisteet) {
  FNurkkaPisteet.assign(Pisteet.size(), TPoint{});
  Double2ArrToPoint(static_cast<int32_t>(Pisteet.size()), Pisteet, FNurkkaPisteet);
  Cv().Polyline(FNurkkaPisteet);
  FNurkkaPisteet.resize(1);
}

void TRealImage::PiirraMurtoviiva(double dX, double dY, std::span<const Double2Point> Pisteet) {
  // The moved copy is a temporary that lives until this call returns. The span over it must not be
  // kept longer.
  PiirraMurtoviiva(std::span<const Double2Point>(Moved(Pisteet, dX, dY)));
}

// PistLkm may be smaller than the number of points given. Two points enclose nothing and are drawn
// as a line, after a check that both exist.
void TRealImage::PiirraMonikulmio(uint16_t PistLkm, std::span<const Double2Point> Pisteet) {
  if (PistLkm == 2) {
    if (Pisteet.size() < 2) RaiseRangeError();
    PiirraViiva(Pisteet[0], Pisteet[1]);
    return;
  }
  FNurkkaPisteet.assign(PistLkm, TPoint{});
  Double2ArrToPoint(PistLkm, Pisteet, FNurkkaPisteet);
  Cv().Polygon(FNurkkaPisteet);
  FNurkkaPisteet.resize(1);
}

void TRealImage::PiirraMonikulmio(uint16_t PistLkm, double dX, double dY,
                                  std::span<const Double2Point> Pisteet) {
  PiirraMonikulmio(PistLkm, std::span<const Double2Point>(Moved(Pisteet, dX, dY)));
}

void TRealImage::PiirraMonikulmio(int32_t ModeFlags, const TPointList& DrawPoly) {
  DrawPointList(true, ModeFlags, DrawPoly);
}

// Bit 0 of ModeFlags turns on a small circle and a number, counted from 1, at each converted
// corner. The clear brush keeps the marks from covering the drawing beneath them.
void TRealImage::PiirraNurkkaPisteet(int32_t ModeFlags) {
  if ((ModeFlags & 1) == 0) return;
  TCanvas& c = Cv();
  TValueKeeper keep(c.Brush.Style);
  c.Brush.Style = bsClear;
  for (std::size_t i = 0; i < FNurkkaPisteet.size(); ++i) {
    const TPoint p = FNurkkaPisteet[i];
    NolPixYmp(p.X, p.Y, 0.5);
    c.TextOut(p.X, p.Y, std::to_string(i + 1));
  }
}

void TRealImage::PiirraLevy(double X1, double Y1, double X2, double Y2, double Tm) {
  // Without length there is no direction to lay the thickness across, so nothing is drawn. A plate
  // without thickness is reduced to its line.
  if (X1 == X2 && Y1 == Y2) return;
  if (Tm == 0.0) {
    PiirraViiva(X1, Y1, X2, Y2);
    return;
  }
  TCornerPoints corners;
  BandCorners({X1, Y1}, {X2, Y2}, corners, Tm);
  PiirraLevy(corners);
}

void TRealImage::PiirraLevy(const TCornerPoints& aLevy) {
  // The corners must follow each other round the plate; in another order the edges would cross.
  const std::array<TPoint, 4> poly{Double2ToPoint(aLevy[0]), Double2ToPoint(aLevy[1]),
                                   Double2ToPoint(aLevy[2]), Double2ToPoint(aLevy[3])};
  Cv().Polygon(poly);
}

// ---- Arrows -------------------------------------------------------------------------------------

void TRealImage::ArrowHead(const Double2Point& tip, const Double2Point& tail, double VPit,
                           double VSiv) {
  // The head is worked out in pixels with one size for both directions, the mean of the two
  // resolutions. Four millimetres at 10 and 12 pixels per millimetre give (40 + 48) / 2 = 44.
  const double length = (Mm_PixX(VPit) + Mm_PixY(VPit)) / 2.0;
  const double half = (Mm_PixX(VSiv) + Mm_PixY(VSiv)) / 2.0;
  Double2Point B;
  // B lies on the shaft, one head length behind the tip. The wings end on the perpendicular
  // through B, at the distance half on either side.
  PointTowards(tip, tail, B, length);
  TSuora shaft, across;
  LineThroughPoints(tip, tail, shaft);
  PerpendicularLine(shaft, B, across);
  Double2Point w1 = B, w2 = B;
  CircleLineIntersections(across, B, w1, w2, half);
  const TPoint t = RoundPoint(tip);
  const TPoint a = RoundPoint(w1), b = RoundPoint(w2);
  DevLine(t.X, t.Y, a.X, a.Y);
  DevLine(t.X, t.Y, b.X, b.Y);
}

void TRealImage::PiirraNuolenKarki(int32_t X0r, int32_t Y0r, int32_t X1r, int32_t Y1r, double VPit,
                                   double VSiv) {
  // Points less than two pixels apart give no dependable direction for the head.
  if (PointDistance(X0r, Y0r, X1r, Y1r) < 2.0) return;
  ArrowHead(ToDouble({X0r, Y0r}), ToDouble({X1r, Y1r}), VPit, VSiv);
}

void TRealImage::PiirraNuolenKarki(const Double2Point& XY0, const Double2Point& XY1, double VPit,
                                   double VSiv) {
  ArrowHead(ToDouble(Double2ToPoint(XY0)), ToDouble(Double2ToPoint(XY1)), VPit, VSiv);
}

// The head is at XY0, so the arrow points from XY1 towards XY0.
void TRealImage::PiirraVektoriNuoli(const Double2Point& XY0, const Double2Point& XY1, double VPit,
                                    double VSiv) {
  PiirraViiva(XY0, XY1);
  PiirraNuolenKarki(XY0, XY1, VPit, VSiv);
}

void TRealImage::PiirraNuoli(double X0, double Y0, double SKulma, int32_t NPit, int32_t VPit) {
  // T is the tip, NPit millimetres from (X0, Y0) in the direction SKulma. VPit is the length of a
  // wing standing 30 degrees off the shaft: 4 gives a head 3.46 long and 2 to each side.
  const Double2Point T{X0 + Cosd(SKulma) * XMmPit_Tod(NPit), Y0 + Sind(SKulma) * YMmPit_Tod(NPit)};
  PiirraVektoriNuoli(T, {X0, Y0}, VPit * Cosd(30.0), VPit * Sind(30.0));
}

// ---- Texts and fonts ----------------------------------------------------------------------------

void TRealImage::CoTextOut(double X0, double Y0, const std::string& TextStr) {
  CoCaTextOut(X0, Y0, FTextCapX, FTextCapY, TextStr);
}

// Writes the text CapX and CapY millimetres away from the point, on the side the alignment leaves
// free: right-aligned text moves left, and bottom-aligned text moves up.
void TRealImage::CoCaTextOut(double X0, double Y0, double CapX, double CapY,
                             const std::string& TextStr) {
  TCanvas& c = Cv();
  const uint16_t align = CheckedCast<uint16_t>(c.GetTextAlign());
  int32_t dx = 0, dy = 0;
  // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM. The full masks must
  // therefore be tested first, or centred text would be shifted as if it were right-aligned.
  if ((align & TA_CENTER) == TA_CENTER)
    dx = 0;
  else if (align & TA_RIGHT)
    dx = -Mm_PixX(CapX);
  else
    dx = Mm_PixX(CapX);
  if ((align & TA_BASELINE) == TA_BASELINE)
    dy = 0;
  else if (align & TA_BOTTOM)
    dy = -Mm_PixY(CapY);
  else
    dy = Mm_PixY(CapY);
  c.TextOut(Add(XRuutu(X0), dx), Add(Add(YRuutu(Y0), dy), FKohta), TextStr);
}

TFont TRealImage::CreateRotatedFont(const TFont& AFont, int32_t Angle) {
  TFont f = AFont;
  // Escapement counts tenths of a degree, so an Angle of 30 becomes 300. AFont itself stays as it
  // was.
  f.Escapement = CheckedMul(Angle, int32_t{10});
  f.Style = AFont.Style & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
  f.Charset = 1;
  return f;
}

}  // namespace korvalinjari
