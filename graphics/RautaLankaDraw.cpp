/*
 * Draws through a surface that does the scaling: each corner is read from the model, moved by the
 * model's location in world coordinates and turned into pixels only when drawn. The two
 * whole-model functions call the ranged ones with corners 1 to NodeCount, so the colour handling
 * stands in one place for each kind of drawing.
 */
#include "RautaLankaDraw.h"

#include <string>

namespace korvalinjari {

namespace {

Double2Point Located(const TRautalankaMalli& Malli, int32_t NodeNo) {
  const Double2Point p = Malli.KlNodeXY(NodeNo);
  return Double2Point{p.Xk + Malli.ModelLocationX(), p.Yk + Malli.ModelLocationY()};
}

}  // namespace

void PiirraKeskiViivaVali(const TRautalankaMalli& Malli, TRealImage& RealPaint, int32_t BgnNode,
                          int32_t EndNode) {
  // A line needs two corners, so a model of one corner or none leaves here before the pen is
  // touched.
  if (BgnNode >= EndNode) return;
  TCanvas& canvas = *RealPaint.Canvas();
  const TColor old = canvas.Pen.Color;
  canvas.Pen.Color = Malli.ProfCenterLineColor();
  const Double2Point first = Located(Malli, BgnNode);
  canvas.MoveTo(RealPaint.XRuutu(first.Xk), RealPaint.YrKohta(first.Yk));
  for (int32_t i = BgnNode + 1; i <= EndNode; ++i) {
    const Double2Point p = Located(Malli, i);
    canvas.LineTo(RealPaint.XRuutu(p.Xk), RealPaint.YrKohta(p.Yk));
  }
  canvas.Pen.Color = old;
}

void PiirraKeskiViivaMalli(const TRautalankaMalli& Malli, TRealImage& RealPaint) {
  PiirraKeskiViivaVali(Malli, RealPaint, 1, Malli.NodeCount());
}

void PiirraNurkkaNumeroVali(const TRautalankaMalli& Malli, TRealImage& RealPaint, int32_t BgnNode,
                            int32_t EndNode) {
  TCanvas& canvas = *RealPaint.Canvas();
  const TBrushStyle oldBrush = canvas.Brush.Style;
  const TColor oldPen = canvas.Pen.Color;
  // Unlike the centre line, a range of one corner is drawn here; an empty range only sets and
  // restores the colours. The clear brush keeps the centre line visible behind circles and
  // numbers.
  canvas.Brush.Style = bsClear;
  canvas.Pen.Color = Malli.NodeColor();
  for (int32_t i = BgnNode; i <= EndNode; ++i) {
    const Double2Point p = Located(Malli, i);
    RealPaint.NolYmp(p.Xk, p.Yk, 0.5);
    RealPaint.CoCaTextOut(p.Xk, p.Yk, 0.5, 0.5, std::to_string(i));
  }
  canvas.Brush.Style = oldBrush;
  canvas.Pen.Color = oldPen;
}

void PiirraNurkkaNumerot(const TRautalankaMalli& Malli, TRealImage& RealPaint) {
  PiirraNurkkaNumeroVali(Malli, RealPaint, 1, Malli.NodeCount());
}

}  // namespace korvalinjari
