// Drawing the coordinate system of the axes surface: the axes, ticks and grid, the tick labels
// with their overlap rules, the zero and sign markers, the captions and the frame.
#include <algorithm>
#include <climits>
#include <cmath>

#include "CoordIma.h"

namespace korvalinjari {

namespace {

// The font style of the canvas, put back after the minor labels.
class TStyleKeeper {
 public:
  TStyleKeeper(TCanvas& c, TFontStyles style) : FKeep(c.Font.Style) { c.Font.Style = style; }
  TFontStyles Old() const { return FKeep.Saved(); }

 private:
  TValueKeeper<TFontStyles> FKeep;
};

std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// The state of one side of the X axis while its labels are written.
struct TXLabelSide {
  int32_t S = 1;          // -1 left of the Y axis, +1 right of it
  int32_t RightEnd = 0;   // right side: the right end of the last label
  int32_t LeftLimit = 0;  // left side: labels must end left of this
  int32_t RightLimit = INT32_MAX;  // right side: labels must end left of this
  int32_t LeftBound = INT32_MIN;   // left side: labels must start right of this
};

}  // namespace

std::string TCoordImage::YLabelText(double value, double base) const {
  return OnGetYGaugeStr ? OnGetYGaugeStr(value, base, YMajorGrid, YDivisor)
                        : GetGaugeStr(value, base, YMajorGrid, YDivisor);
}

std::string TCoordImage::XLabelText(double value, double base) const {
  return Cut(OnGetXGaugeStr ? OnGetXGaugeStr(value, base, XMajorGrid, XDivisor)
                            : GetGaugeStr(value, base, XMajorGrid, XDivisor),
             10);
}

void TCoordImage::DrawAxis() {
  if (!FAxisOn) return;
  DrawXYAxis();
  if (OnDrawYGaugeEvent) {
    OnDrawYGaugeEvent(FOwner);
  } else {
    DrawYGauge();
    DrawYLabel();
  }
  if (OnDrawXGaugeEvent) {
    OnDrawXGaugeEvent(FOwner);
  } else {
    DrawXGauge();
    DrawXLabel();
  }
  if (FFrameOn) DrawFrame();
}

void TCoordImage::DrawXYAxis() {
  TCanvas& c = Cv();
  YaksYla = CheckedCast<uint16_t>(Add(FWinR.Top, Mm_PixY(TopMargin())));
  YaksAla = CheckedCast<uint16_t>(Sub(FWinR.Bottom, Mm_PixY(BottomMargin())));
  FYYlaRaja = YaksYla;
  FYAlaRaja = FYmin < 0 && 0 < FYmax ? YaksAla : FYOrig;
  const int32_t left = Add(FWinR.Left, Mm_PixX(LeftMargin()));
  FXAlaRaja = FXmin >= 0 ? FYAksOrig : left;
  FXYlaRaja = Sub(FWinR.Right, Mm_PixX(RightMargin()));

  TValueKeeper keep(c.Pen);
  c.Pen.Width = PenWidthPixels(FAxisWidth);
  c.Pen.Color = FColorAxis;
  const int32_t k = FKohta;
  const int32_t yo = Add(FYOrig, k);
  if (FYmax > 0) DevLine(FYAksOrig, Add(YaksYla, k), FYAksOrig, yo);
  if (FYmin < 0) DevLine(FYAksOrig, yo, FYAksOrig, Add(YaksAla, k));
  DevLine(FYAksOrig, yo, FXYlaRaja, yo);
  if (FXmin < 0) DevLine(left, yo, FYAksOrig, yo);
  // A text placed in the frame keeps clear of the axes and their ticks.
  if (ClearPlacing()) {
    const int32_t across = Add(c.Pen.Width, 2 * std::max(Mm_PixX(FMajorTic), Mm_PixY(FMajorTic)));
    NoteSegment({FYAksOrig, Add(YaksYla, k)}, {FYAksOrig, Add(YaksAla, k)}, across);
    NoteSegment({left, yo}, {FXYlaRaja, yo}, across);
  }
}

void TCoordImage::DrawYGauge() {
  if (YMajorGrid == 0 || !(YMinorGrid > 0)) return;
  TCanvas& c = Cv();
  TValueKeeper keep(c.Pen);
  const int32_t right = Sub(FWinR.Right, Mm_PixX(RightMargin()));
  const int32_t left = Add(FWinR.Left, Mm_PixX(LeftMargin()));
  for (const int32_t s : {-1, 1}) {
    MinorCalc = YMinorGrid;
    MajorCalc = YMajorGrid;
    for (int32_t step = 0; step < MaxGaugeSteps && ValueInYRange(0, s * MinorCalc); ++step) {
      const bool major = MinorCalc > MajorCalc - YMinorGrid / 2;
      const int32_t o = Mm_PixX(major ? FMajorTic : FMinorTic);
      const int32_t y = Add(Add(FYOrig, RoundToInt(s * MinorCalc * FYScale)), FKohta);
      c.Pen.Color = FColorAxis;
      c.Pen.Width = PenWidthPixels(FTicWidth);
      DevLine(Sub(FYAksOrig, o), y, Add(Add(FYAksOrig, o), 1), y);
      if (major) MajorCalc += YMajorGrid;
      if (FGridOn) {
        c.Pen.Style = major ? psSolid : psDot;
        c.Pen.Color = FColorGrid;
        c.Pen.Width = PenWidthPixels(FGridWidth);
        DevLine(Add(Add(FYAksOrig, o), 3), y, right, y);
        if (FXmin < 0) DevLine(left, y, Sub(Sub(FYAksOrig, o), 3), y);
        c.Pen.Style = psSolid;
      }
      MinorCalc += YMinorGrid;
    }
  }
}

void TCoordImage::DrawXGauge() {
  if (XMajorGrid == 0 || !(XMinorGrid > 0)) return;
  TCanvas& c = Cv();
  TValueKeeper keep(c.Pen);
  const int32_t k = FKohta;
  for (const int32_t s : {-1, 1}) {
    if (s < 0 && !(FXmin < 0)) continue;
    if (s > 0 && !(FXmax > 0)) continue;
    MinorCalc = XMinorGrid;
    MajorCalc = XMajorGrid;
    if (s > 0 && FXmin > 0) EtsiXAsteikonAlku();
    for (int32_t step = 0; step < MaxGaugeSteps && ValueInXRange(0, s * MinorCalc); ++step) {
      int32_t o = Mm_PixY(FMinorTic);
      const bool major = MinorCalc > MajorCalc - XMinorGrid / 2;
      if (major) {
        MinorCalc = MajorCalc;
        MajorCalc += XMajorGrid;
        o = Mm_PixY(FMajorTic);
      }
      const int32_t x = Add(FXOrig, RoundToInt(s * MinorCalc * FXScale));
      c.Pen.Color = FColorAxis;
      c.Pen.Width = PenWidthPixels(FTicWidth);
      DevLine(x, Add(Sub(Sub(FYOrig, o), 1), k), x, Add(Add(FYOrig, o), k));
      if (FGridOn) {
        c.Pen.Style = major ? psSolid : psDot;
        c.Pen.Color = FColorGrid;
        c.Pen.Width = PenWidthPixels(FGridWidth);
        if (FYmax > 0) DevLine(x, Add(Sub(Sub(FYOrig, o), 4), k), x, Add(YaksYla, k));
        if (FYmin < 0) DevLine(x, Add(Add(Add(FYOrig, o), 4), k), x, Add(YaksAla, k));
        c.Pen.Style = psSolid;
      }
      MinorCalc += XMinorGrid;
    }
  }
}

void TCoordImage::EtsiXAsteikonAlku() {
  int32_t step = 0;
  do {
    MinorCalc += XMinorGrid;
    if (MinorCalc > MajorCalc + XMinorGrid / 2) MajorCalc += XMajorGrid;
  } while (!(MinorCalc > FXmin) && ++step < MaxGaugeSteps);
}

void TCoordImage::YMinorLabels(int32_t s, int32_t h) {
  TCanvas& c = Cv();
  TStyleKeeper style(c, FFontMinorLabelStyle);
  FOldFontStyle = style.Old();
  const int32_t x = Sub(FYAksOrig, Mm_PixX(FMajorTic + FMinorTic));
  for (int32_t step = 0; step < MaxGaugeSteps && MinorCalc > MajorCalc - YMajorGrid &&
                         MinorCalc < MajorCalc - YMinorGrid / 2 && ValueInYRange(0, s * MinorCalc);
       ++step) {
    const std::string text = YLabelText(MinorCalc, MajorCalc);
    if (ValueInYRange(h, s * MinorCalc))
      c.TextOut(x, Sub(Add(Add(FYOrig, RoundToInt(s * MinorCalc * FYScale)), FKohta), h), text);
    MinorCalc += YMinorGrid;
  }
  MinorCalc = MajorCalc + YMinorGrid;
}

void TCoordImage::DrawYLabel() {
  if (YMajorGrid == 0) return;
  TCanvas& c = Cv();
  const int32_t mHeight = c.TextHeight("M");
  const int32_t h = mHeight / 2;
  const bool minorLabels = FMinorTextOn && YMinorGrid * FYScale > 1.5 * mHeight;
  TTextStateKeeper keep(c);
  c.SetBkMode(TRANSPARENT);
  FOldFont = c.Font;
  c.Font = FFontLabel;
  c.SetTextAlign(TA_RIGHT | TA_TOP);
  // Beside the axis, or outside the frame at its left edge, where no curve runs.
  const int32_t labelAt = FLabelsOutside ? FrameRect().Left : FYAksOrig;
  const double labelGap = FLabelsOutside ? FMajorTic : FMajorTic + FMinorTic;
  const int32_t labelX = Sub(labelAt, Mm_PixX(labelGap));
  const int32_t markerX = Sub(labelAt, Mm_PixX(labelGap + 1));
  std::string lastText;
  TPoint markers[2];          // above, below the X axis
  bool labelledSide[2] = {};  // a side that shows numbers
  for (const int32_t s : {-1, 1}) {
    MajorCalc = YMajorGrid;
    MinorCalc = s < 0 ? YMinorGrid : 2 * YMinorGrid;
    bool labelled = false;
    int32_t lastY = 0, lastWidth = 0;
    for (int32_t step = 0; step < MaxGaugeSteps && ValueInYRange(0, s * MajorCalc); ++step) {
      const std::string text = YLabelText(MajorCalc, 0);
      lastText = text;
      if (ValueInYRange(h, s * MajorCalc)) {
        lastY = Sub(Add(Add(FYOrig, RoundToInt(s * MajorCalc * FYScale)), FKohta), h);
        c.TextOut(labelX, lastY, text);
        lastWidth = c.TextWidth(text);
        labelled = true;
      }
      if (minorLabels) YMinorLabels(s, h);
      MajorCalc += YMajorGrid;
    }
    if (minorLabels) YMinorLabels(s, h);
    TPoint& marker = markers[s < 0 ? 0 : 1];
    labelledSide[s < 0 ? 0 : 1] = labelled;
    if (labelled)
      marker = {Sub(markerX, lastWidth), lastY};
    else
      marker = {markerX, s < 0 ? Add(Add(FYYlaRaja, h), FKohta)
                               : Sub(Add(FYAlaRaja, FKohta), CheckedMul(h, int32_t{3}))};
  }
  if (FLabelsOutside && FYmin < 0) {
    // Outside the frame the "0" of the Y axis stands in the column of its labels (the X labels'
    // row has its own).
    c.TextOut(labelX, Sub(Add(FYOrig, FKohta), h), "0");
  } else if (FXmin <= 0) {
    const int32_t y = Add(Add(FYOrig, FKohta), Mm_PixY(FMajorTic));
    if (FYmin >= 0) {
      c.SetTextAlign(TA_CENTER | TA_TOP);
      c.TextOut(FYAksOrig, y, "0");
      c.SetTextAlign(TA_RIGHT | TA_TOP);
    } else {
      c.TextOut(labelX, y, "0");
    }
  }
  // A sign marker stands beside the numbers of its side: a side too short for any number
  // shows none, where a lone marker would stand on the "0" or the axis.
  if (FYmin < 0 && labelledSide[1]) c.TextOut(markers[1].X, markers[1].Y, " - ");
  if (FYmax > 0 && labelledSide[0]) c.TextOut(markers[0].X, markers[0].Y, " + ");

  std::string caption = YExpStr;
  if (OnGetYLabel) {
    caption = lastText;
    OnGetYLabel(FOwner, YDivisor, caption);
  }
  // The caption stands over the top of the Y axis, above the frame, where no curve runs (the
  // curves stay inside the frame); it starts at the axis, or ends there where the axis stands too
  // near the picture's right end, and keeps within the picture, 1 mm clear of its edges.
  const int32_t width = c.TextWidth(caption);
  const int32_t edge = Mm_PixX(1);
  const int32_t room = Sub(FWinR.Right, edge);
  const int32_t start = Add(FYAksOrig, width) <= room ? FYAksOrig : Sub(FYAksOrig, width);
  const int32_t x = std::max(Add(FWinR.Left, edge), std::min(start, Sub(room, width)));
  const int32_t top = FrameRect().Top;
  YCaption = {caption, {x, Sub(top, CaptionGap())}, TA_LEFT | TA_BOTTOM};
  c.SetTextAlign(YCaption.Align);
  c.TextOut(YCaption.At.X, YCaption.At.Y, caption);
  c.SetTextAlign(TA_LEFT | TA_TOP);
  // Inside the frame the Y axis writes nothing right of itself.
  YLabelEndPos = FYAksOrig;
}

int32_t TCoordImage::CaptionGap() const {
  // Half a millimetre beside the frame's line, which is as wide as its pen.
  return Add(Mm_PixY(0.5), PenWidthPixels(FFrameWidth));
}

namespace {

// Writes one X label by the overlap rule; true when it was written.
bool WriteXLabel(TCoordImage& axes, TXLabelSide& side, double v, const std::string& text,
                 double capY, int32_t z, double rowY) {
  TCanvas& c = *axes.Canvas();
  const int32_t w = c.TextWidth(text) / 2;
  const bool left = side.S < 0;
  const bool minus = left ? axes.XAxisMode() == xmRightPos : axes.XAxisMode() == xmLeftPos;
  const std::string shown = (minus ? "-" : "") + text;
  if (left) {
    const int32_t x = axes.XRuutu(-v);
    const int32_t rightEnd = CheckedAdd(x, c.TextWidth(shown) / 2);
    const int32_t leftEnd = CheckedSub(rightEnd, c.TextWidth(shown));
    if (CheckedAdd(rightEnd, z) < side.LeftLimit && axes.ValueInXRange(w, -v) &&
        (side.LeftBound == INT32_MIN || CheckedSub(leftEnd, z) > side.LeftBound)) {
      axes.CoCaTextOut(-v, rowY, 0, capY, shown);
      side.LeftLimit = CheckedSub(x, w);
      return true;
    }
  } else {
    const int32_t x = axes.XRuutu(v);
    if (CheckedAdd(side.RightEnd, z) < CheckedSub(x, w) && axes.ValueInXRange(w, v) &&
        CheckedAdd(CheckedAdd(x, w), z) < side.RightLimit) {
      axes.CoCaTextOut(v, rowY, 0, capY, shown);
      side.RightEnd = CheckedAdd(x, w);
      return true;
    }
  }
  return false;
}

}  // namespace

void TCoordImage::DrawXLabel() {
  if (XMajorGrid == 0) return;
  TCanvas& c = Cv();
  const double d = MaxReal(std::fabs(FXmin), std::fabs(FXmax));
  const int32_t z = c.TextWidth("0");
  TTextStateKeeper keep(c);
  c.SetBkMode(TRANSPARENT);
  FOldFont = c.Font;
  c.Font = FFontLabel;
  double capY = FMajorTic;
  // The world y of the labels' row: the X axis, or with the labels outside the frame its foot.
  const TRect frame = FrameRect();
  const double rowY = FLabelsOutside ? YTod(Sub(frame.Bottom, FKohta)) : 0.0;
  if (FYmax != 0 || FLabelsOutside) {
    c.SetTextAlign(TA_CENTER | TA_TOP);
  } else {
    // The picture lies below the axis: labels above it.
    c.SetTextAlign(TA_CENTER | TA_BOTTOM);
    capY = FMajorTic + 0.5;
  }
  const bool minorLabels = FMinorTextOn && d / XMajorGrid < 4;
  const int32_t tics = Mm_PixX(FMajorTic + FMinorTic);

  // The caption stands at the frame's right end in the row of the labels, where that row lies
  // outside the frame (the labels keep clear of it), else under the frame: never where a curve
  // runs.
  std::string caption = XExpStr;
  if (OnGetXLabel) {
    caption.clear();
    OnGetXLabel(FOwner, XDivisor, caption);
  }
  const bool axisInside = FYmin < 0 && FYmax > 0;
  const int32_t captionWidth = c.TextWidth(caption);
  const int32_t captionLeft = Sub(frame.Right, captionWidth);
  // Where the Y axis stands at the right end (the curves of negative values), its "0" stands
  // under it in the labels' row: the caption takes the row's left end instead, where it fits
  // there.
  bool atLeft = false;
  if (!axisInside && FYmax != 0 && FXmin <= 0 && !caption.empty()) {
    const int32_t zeroLeft = Sub(FYAksOrig, z / 2), zeroRight = Add(FYAksOrig, z - z / 2);
    atLeft = Sub(captionLeft, z) < zeroRight &&
             Add(Add(frame.Left, captionWidth), z) < zeroLeft;
  }
  const int32_t labelHeight = c.GetTextMetrics().Height;
  const int32_t rowTop = Add(frame.Bottom, Mm_PixY(FMajorTic));
  if (FLabelsOutside) {
    // A row of its own under the labels: the caption never takes a label's place.
    atLeft = false;
    XCaption = {caption, {frame.Right, Add(Add(rowTop, labelHeight), RowGap())},
                TA_RIGHT | TA_TOP};
    FLabelRowsBottom = Add(XCaption.At.Y, labelHeight);
  } else if (axisInside) {
    XCaption = {caption, {frame.Right, Add(frame.Bottom, CaptionGap())}, TA_RIGHT | TA_TOP};
  } else if (atLeft) {
    XCaption = {caption, {frame.Left, Add(Add(FYOrig, FKohta), Mm_PixY(capY))},
                TA_LEFT | TA_TOP};
  } else if (FYmax != 0) {
    XCaption = {caption, {frame.Right, Add(Add(FYOrig, FKohta), Mm_PixY(capY))},
                TA_RIGHT | TA_TOP};
  } else {
    XCaption = {caption, {frame.Right, Sub(Add(FYOrig, FKohta), Mm_PixY(capY))},
                TA_RIGHT | TA_BOTTOM};
  }
  const int32_t labelLimit =
      caption.empty() || axisInside || atLeft || FLabelsOutside ? INT32_MAX : captionLeft;
  const int32_t labelBound = atLeft ? Add(frame.Left, captionWidth) : INT32_MIN;

  // The minor labels between the previous major label's outer end and the major value M.
  const auto minors = [&](TXLabelSide& side, double M, int32_t outer) {
    MinorCalc = MaxReal(M - XMajorGrid + XMinorGrid, MinorCalc);
    const std::string majorText = XLabelText(M, 0);
    int32_t lo = 0, hi = 0;
    if (side.S > 0) {
      lo = outer;
      hi = Sub(XRuutu(M), c.TextWidth(majorText) / 2);
    } else {
      const bool minus = FXAxisMode == xmRightPos;
      lo = Add(XRuutu(-M), c.TextWidth((minus ? "-" : "") + majorText) / 2);
      hi = std::min(outer, Sub(Sub(FXOrig, tics), z));
    }
    const TXLabelSide saved = side;
    if (side.S > 0)
      side.RightEnd = lo;
    else
      side.LeftLimit = hi;
    TStyleKeeper style(c, FFontMinorLabelStyle);
    FOldFontStyle = style.Old();
    for (int32_t step = 0; step < MaxGaugeSteps && MinorCalc > M - XMajorGrid &&
                           MinorCalc < M - XMinorGrid / 2 && ValueInXRange(0, side.S * MinorCalc);
         ++step) {
      const std::string text = XLabelText(MinorCalc, M);
      const int32_t wm = c.TextWidth(text) / 2;
      const int32_t x = XRuutu(side.S * MinorCalc);
      if (Sub(x, wm) >= Add(lo, z) && Add(x, wm) <= Sub(hi, z))
        WriteXLabel(*this, side, MinorCalc, text, capY, z, rowY);
      MinorCalc += XMinorGrid;
    }
    side = saved;
  };

  for (const int32_t s : {-1, 1}) {
    TXLabelSide side;
    side.S = s;
    side.RightEnd = FYAksOrig;
    side.LeftLimit = std::min(Sub(FYmin >= 0 ? FYAksOrig : Sub(FYAksOrig, tics), z), labelLimit);
    side.RightLimit = labelLimit;
    side.LeftBound = labelBound;
    MinorCalc = XMinorGrid;
    MajorCalc = XMajorGrid;
    if (s > 0 && FXmin > 0) EtsiXAsteikonAlku();
    for (int32_t step = 0; step < MaxGaugeSteps && ValueInXRange(0, s * MajorCalc); ++step) {
      const int32_t outer = s > 0 ? side.RightEnd : side.LeftLimit;
      WriteXLabel(*this, side, MajorCalc, XLabelText(MajorCalc, 0), capY, z, rowY);
      if (minorLabels) minors(side, MajorCalc, outer);
      MajorCalc += XMajorGrid;
    }
    if (minorLabels) minors(side, MajorCalc, s > 0 ? side.RightEnd : side.LeftLimit);
  }
  // The "0" of an X axis inside the frame, under the Y axis in the labels' row outside it.
  if (FLabelsOutside && FYmin < 0 && FXmin <= 0 && FXmax >= 0) {
    c.SetTextAlign(TA_CENTER | TA_TOP);
    c.TextOut(FYAksOrig, rowTop, "0");
  }

  c.SetTextAlign(XCaption.Align);
  c.TextOut(XCaption.At.X, XCaption.At.Y, caption);
}

TRect TCoordImage::MarginRect() const {
  const int32_t k = FKohta;
  return {Add(FWinR.Left, Mm_PixX(LeftMargin())), Add(Add(FWinR.Top, Mm_PixY(TopMargin())), k),
          Sub(FWinR.Right, Mm_PixX(RightMargin())),
          Add(Sub(FWinR.Bottom, Mm_PixY(BottomMargin())), k)};
}

void TCoordImage::DrawFrame() {
  TCanvas& c = Cv();
  TValueKeeper keep(c.Pen);
  c.Pen.Width = PenWidthPixels(FFrameWidth);
  c.Pen.Color = FColorFrame;
  const TRect area = MarginRect();
  const int32_t L = area.Left, R = area.Right, T = area.Top, B = area.Bottom;
  const int32_t yo = Add(FYOrig, FKohta);
  const auto polyline = [&](TPoint a, TPoint b, TPoint e) {
    const TPoint pts[] = {a, b, e};
    c.Polyline(pts);
  };
  if (FYmax > 0) {
    if (FXmin < 0) polyline({L, yo}, {L, T}, {FYAksOrig, T});
    if (FXmax > 0) polyline({FYAksOrig, T}, {R, T}, {R, yo});
  }
  if (FYmin < 0) {
    if (FXmin < 0) polyline({L, yo}, {L, B}, {FYAksOrig, B});
    if (FXmax > 0) polyline({FYAksOrig, B}, {R, B}, {R, yo});
  }
}

TRect TCoordImage::FrameRect() const {
  const TRect area = MarginRect();
  if (!FAxisOn) return area;
  const int32_t yo = Add(FYOrig, FKohta);
  return {FXmin < 0 ? area.Left : FYAksOrig, FYmax > 0 ? area.Top : yo,
          FXmax > 0 ? area.Right : FYAksOrig, FYmin < 0 ? area.Bottom : yo};
}

void TCoordImage::FramedPolyline(std::span<const Double2Point> Points) {
  if (Points.empty()) return;
  // The frame in world units; y upwards.
  const TRect frame = FrameRect();
  const double xlo = XTod(frame.Left), xhi = XTod(frame.Right);
  const double ylo = YTod(Sub(frame.Bottom, FKohta)), yhi = YTod(Sub(frame.Top, FKohta));
  const auto inside = [&](const Double2Point& p) {
    return xlo <= p.Xk && p.Xk <= xhi && ylo <= p.Yk && p.Yk <= yhi;
  };
  if (Points.size() == 1) {
    if (inside(Points[0])) MoveToXY(Points[0]);
    return;
  }
  // Whether the pen stands at the start of the next segment.
  bool penThere = false;
  for (std::size_t i = 1; i < Points.size(); ++i) {
    const Double2Point& a = Points[i - 1];
    const Double2Point& b = Points[i];
    // The part of the segment a + u (b - a), 0 <= u <= 1, inside the frame (Liang-Barsky).
    const double dx = b.Xk - a.Xk, dy = b.Yk - a.Yk;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.Xk - xlo, xhi - a.Xk, a.Yk - ylo, yhi - a.Yk};
    double u0 = 0, u1 = 1;
    bool visible = true;
    for (int k = 0; k < 4 && visible; ++k) {
      if (p[k] == 0) {
        visible = q[k] >= 0;
      } else if (p[k] < 0) {
        u0 = std::max(u0, q[k] / p[k]);
      } else {
        u1 = std::min(u1, q[k] / p[k]);
      }
      visible = visible && u0 <= u1;
    }
    if (!visible) {
      penThere = false;
      continue;
    }
    const Double2Point from = u0 == 0 ? a : Double2Point{a.Xk + u0 * dx, a.Yk + u0 * dy};
    const Double2Point to = u1 == 1 ? b : Double2Point{a.Xk + u1 * dx, a.Yk + u1 * dy};
    if (!penThere || u0 != 0) MoveToXY(from);
    LineToXY(to);
    penThere = u1 == 1;
    if (ClearPlacing()) NoteSegment(Double2ToPoint(from), Double2ToPoint(to), Cv().Pen.Width);
  }
}

}  // namespace korvalinjari
