/*
 * Fits a coordinate system to a drawing surface and finds free places for texts in its frame. The
 * extent setters keep world 0 in the Y range while the axes are on. LaskeSuhteet then turns
 * extents and margins into scales, label factors and tick steps, in that order, because label
 * widths depend on the factors and the steps are measured in device pixels. Clear placing works on
 * its own grid of cells: BeginClearPlacing lays it over the frame, the Note methods mark what is
 * drawn, and FindClear searches the unmarked cells. EndClearPlacing drops all of it.
 */
#include "CoordIma.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace korvalinjari {

namespace {

// Whether a tick step is a power of ten. The decimal logarithm of 1000 is 3 or a hair below,
// depending on the maths library; both count.
bool IsPowerOfTen(double g) {
  // Written as a negated comparison so that a NaN is turned away too.
  if (!(g > 0.0) || !std::isfinite(g)) return false;
  const double k = std::round(std::log10(g));
  // The exponent is rounded, then the power is compared with g itself: 500 rounds to exponent 3,
  // but 1000 is far from 500, so it does not count.
  return std::fabs(g - IntegerPower(10.0, static_cast<int32_t>(k))) <= 1e-9 * g;
}

// The tick decade of an extent: the power of ten at or below it, one lower just above a power of
// ten; 0 for no extent.
double TickDecade(double a) {
  if (!(a > 0.0) || !std::isfinite(a)) return 0;
  double b = std::log10(a);
  // An extent up to about 1.26 times a power of ten drops a decade: 1100 has logarithm 3.04 and
  // gives 100, while 2000 has 3.30 and gives 1000.
  if (std::fabs(Frac(b)) < 0.1) b -= 1;
  return IntegerPower(10.0, TruncToInt(std::floor(b)));
}

}  // namespace

TCoordImage::TCoordImage(QObject* AOwner) : TRealImage(AOwner) {}

TCoordImage::~TCoordImage() = default;

// Unlike the other three bounds this one is never pulled to 0, so with the axes on the X range may
// still start right of 0; LaskeSuhteet then puts the Y axis at Xmin.
void TCoordImage::SetXmin(double v) {
  FXmin = v;
}

// With the axes on, a minimum above 0 is stored as 0: SetYmin(5) gives 0.
void TCoordImage::SetYmin(double v) {
  FYmin = FAxisOn ? MinReal(v, 0.0) : v;
}

void TCoordImage::SetXmax(double v) {
  FXmax = FAxisOn ? MaxReal(v, 0.0) : v;
}

void TCoordImage::SetYmax(double v) {
  FYmax = FAxisOn ? MaxReal(v, 0.0) : v;
}

// The base class gets the canvas first, since SetFontLabel reads FCanvas while printing. With a
// null canvas the label font and the minor label style stay as they were.
void TCoordImage::SetCanvas(TCanvas* canvas) {
  TRealImage::SetCanvas(canvas);
  if (!canvas) return;
  SetFontLabel(canvas->Font);
  FFontMinorLabelStyle = canvas->Font.Style;
}

void TCoordImage::SetFontLabel(const TFont& font) {
  FFontLabel = font;
  if (FPrinting && FCanvas) {
    FFontLabel.PixelsPerInch = FCanvas->LogPixelsY();
    FFontLabel.SetSize(FCanvas->Font.Size());
  }
}

// The maximum comes before the minimum in each pair of arguments. An empty range would give no
// scale, so it is widened: by 1 on both sides when both are empty, otherwise by the other axis's
// bounds. X 5..5 with Y -5..5 becomes X 0..10.
void TCoordImage::SetMaxMinValues(double SX, double PX, double SY, double PY) {
  SetXmin(PX);
  SetYmin(PY);
  SetXmax(SX);
  SetYmax(SY);
  const bool xEmpty = FXmax - FXmin <= 0.0;
  const bool yEmpty = FYmax - FYmin <= 0.0;
  if (xEmpty && yEmpty) {
    SetXmin(FXmin - 1);
    SetYmin(FYmin - 1);
    SetXmax(FXmax + 1);
    SetYmax(FYmax + 1);
  } else if (xEmpty) {
    SetXmin(FXmin + FYmin);
    SetXmax(FXmax + FYmax);
  } else if (yEmpty) {
    SetYmin(FYmin + FXmin);
    SetYmax(FYmax + FXmax);
  }
  LaskeSuhteet();
}

// With the axes off only the scales are computed. With them on, the scales are computed once to
// measure the room for labels, again if a margin had to grow, and only then are the tick steps
// chosen. A failed scale ends the method at once, without raising ScaleChanged.
void TCoordImage::LaskeSuhteet() {
  if (!FAxisOn) {
    ComputeScales();
    if (FScaleOk && ScaleChanged) ScaleChanged(FOwner);
    return;
  }
  ComputeScales();
  if (!FScaleOk) return;
  // The Y axis stands at world 0, or at the left end of the range when that begins right of 0. It
  // must be set again after each ComputeScales, as it is a device position.
  const auto axisOrigin = [&] { FYAksOrig = FXmin > 0 ? XRuutu(FXmin) : FXOrig; };
  axisOrigin();
  ComputeFactors();
  {
    // Room for the labels, in the canvas's current font. The enlarged margins only shape the
    // scales and the origin; with the labels outside the frame the left margin keeps what it
    // grew to, as the frame stands right of the labels.
    struct TMarginKeeper {
      // The destructor puts the margins back at the end of the block and on the early returns
      // inside it, so ScaleChanged already sees the restored margins while the scales stay those
      // of the grown ones.
      TMarginRec& Margins;
      const TMarginRec Saved;
      const bool KeepLeft;
      ~TMarginKeeper() {
        const uint16_t left = Margins.FLeftMargin;
        Margins = Saved;
        if (KeepLeft) Margins.FLeftMargin = left;
      }
    } keep{FMargRec, FMargRec, FLabelsOutside};
    TCanvas& c = Cv();
    const double m = MaxReal(std::fabs(FYmin), std::fabs(FYmax)) * YDivisor;
    // Stands for the widest Y label: the sign marker and the largest magnitude after the factor,
    // with one decimal up to 10. It needs YDivisor, hence ComputeFactors before it.
    const int32_t sample = c.TextWidth(" + " + FloatToFixedText(0, m <= 10 ? 1 : 0, m));
    const double tics = FMajorTic + FMinorTic;
    bool grew = false;
    if (FLabelsOutside) {
      // The labels stand at the frame's left edge: the picture's left margin holds them with
      // their sign marker, and keeps what it grew to.
      grew = GrowLeftMarginForLabels();
    } else if (Printing()) {
      // On paper the picture's left margin holds the labels: it grows only as far as they need.
      const int32_t room = Sub(Sub(FYAksOrig, FWinR.Left), Mm_PixX(tics));
      if (room < sample) {
        // Only the shortage is added, plus 1 mm to cover the rounding to whole millimetres.
        SetLeftMargin(static_cast<int64_t>(LeftMargin()) + Pix_MmX(Sub(sample, room)) + 1);
        grew = true;
      }
    } else if (Sub(FYAksOrig, Mm_PixX(LeftMargin() + tics)) < sample) {
      SetLeftMargin(static_cast<int64_t>(LeftMargin()) + Pix_MmX(sample) + RoundHalfEven(tics));
      grew = true;
    }
    const int32_t textH = c.TextHeight("M");
    // Below the zero line there must be room for a major tick and one line of text. Labels outside
    // the frame are left out here, as the caller's bottom margin holds their rows.
    if (!FLabelsOutside && Sub(Sub(FWinR.Bottom, Mm_PixY(BottomMargin())), YRuutu(0)) <
                               Add(Mm_PixY(FMajorTic), textH)) {
      SetBottomMargin(static_cast<int64_t>(BottomMargin()) + Pix_MmY(textH) +
                      RoundHalfEven(FMajorTic));
      grew = true;
    }
    if (grew) {
      ComputeScales();
      if (!FScaleOk) return;
      axisOrigin();
    }
    ComputeTickSteps(true);
    ComputeTickSteps(false);
    // The labels the steps give may ask for more room than the sample did.
    for (int32_t round = 0; FLabelsOutside && round < 3 && GrowLeftMarginForLabels(); ++round) {
      // A wider margin changes the scale, which may change the steps and with them the label
      // texts, so the width is checked again, at most three times.
      ComputeScales();
      if (!FScaleOk) return;
      axisOrigin();
      ComputeTickSteps(true);
      ComputeTickSteps(false);
    }
  }
  if (ScaleChanged) ScaleChanged(FOwner);
}

int32_t TCoordImage::YLabelsWidth() {
  TCanvas& c = Cv();
  TValueKeeper keep(c.Font);
  c.Font = FFontLabel;
  const double m = MaxReal(std::fabs(FYmin), std::fabs(FYmax));
  // The largest value is measured whatever the steps are, because the first call in LaskeSuhteet
  // comes before the new steps are chosen.
  int32_t widest = c.TextWidth(FloatToFixedText(0, m * YDivisor <= 10 ? 1 : 0, m * YDivisor));
  if (YMajorGrid > 0)
    for (int32_t k = 1; k < MaxGaugeSteps && k * YMajorGrid <= m; ++k)
      widest = std::max(widest, c.TextWidth(YLabelText(k * YMajorGrid, 0)));
  return Add(c.TextWidth(" + "), widest);
}

// Example at 4 pixels per mm: a 10 mm margin less a 2 mm tick leaves 32 pixels; labels needing 48
// lack 16, or 4 mm, so the margin becomes 15 mm.
bool TCoordImage::GrowLeftMarginForLabels() {
  // Right of the labels' right end the frame begins, a major tick's length away.
  const int32_t room = Sub(Mm_PixX(LeftMargin()), Mm_PixX(FMajorTic));
  const int32_t need = YLabelsWidth();
  if (room >= need) return false;
  SetLeftMargin(static_cast<int64_t>(LeftMargin()) + Pix_MmX(Sub(need, room)) + 1);
  return true;
}

void TCoordImage::ComputeFactors() {
  const auto factor = [&](double lo, double hi, double& divisor, TExpStr& caption) {
    divisor = 1.0;
    caption.clear();
    const double m = MaxReal(std::fabs(lo), std::fabs(hi));
    // A factor is used only with millimetres; for the other units GetGaugeStr converts the value
    // itself and ignores the divisor.
    if (FScaleFactor != lu_Mm || !(m > 0.0)) return;
    const double e = std::log10(m);
    int32_t t = TruncToInt(e);
    int32_t q = 0;
    if (e < -1) {
      // Truncation goes towards zero, so a negative exponent with a fraction is lowered to its
      // floor. For 0.00002 the exponent -4.7 becomes -5, one round gives divisor 1000 and "*10-3",
      // and the label reads from 0.02.
      if (Frac(e) != 0.0) --t;
      if (t >= -3) return;
      while (t + q + 3 < 0) {
        q += 3;
        divisor *= 1000.0;
      }
      caption = "*10-" + std::to_string(q);
    } else {
      // Values below 10000 need no factor. For 250000 the exponent is 5, one round gives divisor
      // 0.001 and "*10+3", and the labels run to 250.
      if (t <= 3) return;
      while (t - q - 3 > 0) {
        q += 3;
        divisor /= 1000.0;
      }
      caption = "*10+" + std::to_string(q);
    }
    if (caption.size() > ExpStrLength) caption.resize(ExpStrLength);
  };
  factor(FYmin, FYmax, YDivisor, YExpStr);
  factor(FXmin, FXmax, XDivisor, XExpStr);
}

void TCoordImage::ComputeTickSteps(bool yAxis) {
  if (FLabelsOutside) {
    ComputeLabelledTickSteps(yAxis);
    return;
  }
  double& major = yAxis ? YMajorGrid : XMajorGrid;
  double& minor = yAxis ? YMinorGrid : XMinorGrid;
  const double a = yAxis ? MaxReal(std::fabs(FYmin), std::fabs(FYmax))
                         : MaxReal(std::fabs(FXmin), std::fabs(FXmax));
  // The step is a multiple of this decade. With no extent only the major step is set to 0; the
  // minor one keeps its earlier value.
  const double D = TickDecade(a);
  if (D == 0) {
    major = 0;
    return;
  }
  const int32_t pixels = yAxis ? Sub(YRuutu(D), YRuutu(0)) : Sub(XRuutu(D), XRuutu(0));
  const int32_t s = yAxis ? Pix_MmY(std::fabs(static_cast<double>(pixels)))
                          : Pix_MmX(std::fabs(static_cast<double>(pixels)));

  struct TChoice {
    double Factor;
    std::vector<double> Divisors;
  };
  // Tried from the densest step up, and within it from the finest division. With the default
  // spacings of 7 and 2 mm and 4 mm to a decade of 100, factor 1 is too dense, factor 2 gives 8 mm
  // and a major step of 200, and divisor 4 leaves 2 mm, so the minor step is 50. The divisor 0.5
  // makes the minor step twice the major.
  static const TChoice choices[] = {{1, {10, 5, 4, 2, 0.5}},
                                    {2, {10, 8, 4, 2, 0.5}},
                                    {5, {20, 10, 5, 0.5}},
                                    {10, {20, 10, 8, 2, 0.5}}};
  for (const TChoice& choice : choices) {
    const double spacing = choice.Factor * s;
    if (spacing < FMajorMinCap) continue;
    major = choice.Factor * D;
    for (double v : choice.Divisors) {
      if (spacing / v >= FMinorMinCap) {
        minor = major / v;
        break;
      }
    }
    return;
  }
  // Even ten decades are too dense: no ticks on this axis.
  major = 0;
}

void TCoordImage::ComputeLabelledTickSteps(bool yAxis) {
  double& major = yAxis ? YMajorGrid : XMajorGrid;
  double& minor = yAxis ? YMinorGrid : XMinorGrid;
  const double lo = yAxis ? FYmin : FXmin, hi = yAxis ? FYmax : FXmax;
  const double a = MaxReal(std::fabs(lo), std::fabs(hi));
  const double D = TickDecade(a);
  if (D == 0) {
    major = 0;
    return;
  }
  TCanvas& c = Cv();
  TValueKeeper keep(c.Font);
  c.Font = FFontLabel;
  const int32_t gap = c.TextWidth("0");
  // The widest label of a step along the X axis, a "-" before those of the negative side.
  const auto widest = [&](double step) {
    int32_t w = 0;
    for (const double side : {-1.0, 1.0}) {
      // A side the range does not reach has a negative end, so its loop never runs.
      const double end = side < 0 ? -lo : hi;
      const std::string sign = side < 0 ? "-" : "";
      for (int32_t k = 1; k < MaxGaugeSteps && k * step <= end; ++k) {
        const std::string text =
            OnGetXGaugeStr ? OnGetXGaugeStr(k * step, 0, step, XDivisor)
                           : GetGaugeStr(k * step, 0, step, XDivisor);
        w = std::max(w, c.TextWidth(sign + text));
      }
    }
    return w;
  };
  // Steps of 1, 2 and 5 from a tenth of the decade up to ten decades: the first whose labels keep
  // their least spacing, and along X stand apart by the width of a "0".
  struct TChoice {
    double Factor;
    std::vector<double> Divisors;
  };
  static const TChoice choices[] = {{0.1, {10, 5, 4, 2, 0.5}}, {0.2, {10, 8, 4, 2, 0.5}},
                                    {0.5, {20, 10, 5, 0.5}},   {1, {10, 5, 4, 2, 0.5}},
                                    {2, {10, 8, 4, 2, 0.5}},   {5, {20, 10, 5, 0.5}},
                                    {10, {20, 10, 8, 2, 0.5}}};
  for (const TChoice& choice : choices) {
    const double step = choice.Factor * D;
    const int32_t pixels = std::abs(yAxis ? Sub(YRuutu(step), YRuutu(0))
                                          : Sub(XRuutu(step), XRuutu(0)));
    const double spacing = yAxis ? pixels / FMmToPixY : pixels / FMmToPixX;
    if (spacing < FMajorMinCap) continue;
    // Tested after the spacing because widest formats and measures each label of the step. With 50
    // pixels to a step, a 44 pixel label and a 7 pixel "0" need 51, so the next step is tried.
    if (!yAxis && pixels < Add(widest(step), gap)) continue;
    major = step;
    for (const double v : choice.Divisors)
      if (spacing / v >= FMinorMinCap) {
        minor = major / v;
        break;
      }
    return;
  }
  major = 0;
}

// The band excludes its ends. Here FYYlaRaja is the smaller device value, while along X FXYlaRaja
// is the larger one.
bool TCoordImage::ValueInYRange(double DRaja, double Value) const {
  const double y = FYOrig + Value * FYScale;
  return FYYlaRaja + DRaja < y && y < FYAlaRaja - DRaja;
}

bool TCoordImage::ValueInXRange(double DRaja, double Value) const {
  const double x = FXOrig + Value * FXScale;
  return FXAlaRaja + DRaja < x && x < FXYlaRaja - DRaja;
}

std::string TCoordImage::GetGaugeStr(double Value, double BaseValue, double MajorGrid,
                                     double Divisor) const {
  // With a major step of 100 and a base of 300, the value 250 is shown as 50. A base of 0, or a
  // step such as 200 that is no power of ten, leaves the whole value.
  if (BaseValue > 0 && MajorGrid > 1 && IsPowerOfTen(MajorGrid)) Value -= BaseValue - MajorGrid;
  switch (FScaleFactor) {
    case lu_Cm:
      return FloatToFixedText(0, 1, Value * 0.1);
    case lu_Dm:
      return FloatToFixedText(0, 2, Value * 0.01);
    case lu_M:
      return FloatToFixedText(0, 3, Value * 0.001);
    case lu_Mm:
      break;
  }
  const double g = Divisor * MajorGrid;
  // The decimals follow the step as printed: a step of 2000 with divisor 0.001 counts as 2 and
  // gets one decimal, so 4000 reads "4.0".
  const int decimals = g >= 10 ? 0 : g >= 0.1 ? 1 : g >= 0.01 ? 2 : 3;
  return FloatToFixedText(0, decimals, Divisor * Value);
}

// ---- Texts placed clear of the picture -------------------------------------------------------

void TCoordImage::BeginClearPlacing() {
  // Starts from an empty map, so earlier marks, placed boxes and counts are gone. The frame is
  // taken as it is now, so the scales must be computed before.
  FClear = TClearMap{};
  FClear.On = true;
  FClear.Frame = FrameRect();
  // At least one pixel, as the cell is a divisor throughout the placing.
  FClear.Cell = std::max(1, Mm_PixX(0.25));
  FClear.Margin = std::max(1, Mm_PixX(0.5));
  const int32_t w = std::max(1, Sub(FClear.Frame.Right, FClear.Frame.Left) + 1);
  const int32_t h = std::max(1, Sub(FClear.Frame.Bottom, FClear.Frame.Top) + 1);
  FClear.Columns = (w + FClear.Cell - 1) / FClear.Cell;
  FClear.Rows = (h + FClear.Cell - 1) / FClear.Cell;
  FClear.Taken.assign(static_cast<std::size_t>(FClear.Columns) * FClear.Rows, 0);
}

void TCoordImage::EndClearPlacing() {
  // The counts of shrunk and missed texts and the kept boxes go as well, so they must be read
  // before this call.
  FClear = TClearMap{};
}

void TCoordImage::TakeCells(const TRect& Box) {
  const TClearMap& m = FClear;
  // The right and bottom edges are exclusive, and a partly covered cell counts as taken: with
  // cells of 4 pixels, a box from 5 to 9 takes cells 1 and 2.
  const int32_t c0 = std::max(0, (Box.Left - m.Frame.Left) / m.Cell);
  const int32_t r0 = std::max(0, (Box.Top - m.Frame.Top) / m.Cell);
  const int32_t c1 = std::min(m.Columns, (Box.Right - m.Frame.Left + m.Cell - 1) / m.Cell);
  const int32_t r1 = std::min(m.Rows, (Box.Bottom - m.Frame.Top + m.Cell - 1) / m.Cell);
  if (Box.Right <= m.Frame.Left || Box.Bottom <= m.Frame.Top) return;
  for (int32_t r = r0; r < r1; ++r)
    for (int32_t c = c0; c < c1; ++c)
      FClear.Taken[static_cast<std::size_t>(r) * m.Columns + c] = 1;
  FClear.SumsValid = false;
}

// Counts the taken cells of a block from four prefix sums, so its cost does not grow with the
// block; FindClear asks for many blocks. The sums are rebuilt only after TakeCells has changed the
// map, and their extra first row and column of zeros spare the edges a special case.
int32_t TCoordImage::TakenIn(int32_t c0, int32_t r0, int32_t c1, int32_t r1) {
  TClearMap& m = FClear;
  const int32_t stride = m.Columns + 1;
  if (!m.SumsValid) {
    m.Sums.assign(static_cast<std::size_t>(stride) * (m.Rows + 1), 0);
    for (int32_t r = 0; r < m.Rows; ++r)
      for (int32_t c = 0; c < m.Columns; ++c)
        m.Sums[static_cast<std::size_t>(r + 1) * stride + c + 1] =
            m.Taken[static_cast<std::size_t>(r) * m.Columns + c] +
            m.Sums[static_cast<std::size_t>(r) * stride + c + 1] +
            m.Sums[static_cast<std::size_t>(r + 1) * stride + c] -
            m.Sums[static_cast<std::size_t>(r) * stride + c];
    m.SumsValid = true;
  }
  // Cells outside the grid count as free; keeping a text within the frame is left to FindClear.
  c0 = std::clamp(c0, 0, m.Columns);
  c1 = std::clamp(c1, 0, m.Columns);
  r0 = std::clamp(r0, 0, m.Rows);
  r1 = std::clamp(r1, 0, m.Rows);
  if (c1 <= c0 || r1 <= r0) return 0;
  const auto at = [&](int32_t r, int32_t c) {
    return m.Sums[static_cast<std::size_t>(r) * stride + c];
  };
  return at(r1, c1) - at(r0, c1) - at(r1, c0) + at(r0, c0);
}

void TCoordImage::NoteRect(const TRect& Box) {
  if (!FClear.On) return;
  const int32_t g = FClear.Margin;
  TakeCells({Sub(Box.Left, g), Sub(Box.Top, g), Add(Box.Right, g), Add(Box.Bottom, g)});
}

void TCoordImage::NoteSegment(TPoint a, TPoint b, int32_t Width) {
  if (!FClear.On) return;
  const int32_t r = Add(std::max(1, Width) / 2 + 1, FClear.Margin);
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length = std::hypot(dx, dy);
  // The squares lie at most half a cell apart, so the line leaves no gaps. A length of 10 with
  // cells of 4 gives n = 6 and seven squares; a zero length still gives n = 1, so the division by
  // n holds.
  const int32_t n = 1 + static_cast<int32_t>(std::ceil(2.0 * length / FClear.Cell));
  for (int32_t i = 0; i <= n; ++i) {
    const int32_t x = RoundToInt(a.X + dx * i / n), y = RoundToInt(a.Y + dy * i / n);
    TakeCells({Sub(x, r), Sub(y, r), Add(Add(x, r), 1), Add(Add(y, r), 1)});
  }
}

bool TCoordImage::PlaceClear(const std::string& Key, TSize Size, TPoint Wanted, TRect& Placed) {
  if (!FindClear(Size, Wanted, Placed)) return false;
  // Marked with its margin, so that later texts keep clear of this one.
  NoteRect(Placed);
  FClear.Placed.push_back({Key, Placed, 0});
  return true;
}

bool TCoordImage::FindClear(TSize Size, TPoint Wanted, TRect& Placed, const TRect* Also) {
  // Set before any test, so that each failure returns the wanted place.
  Placed = {Wanted.X, Wanted.Y, Add(Wanted.X, Size.cx), Add(Wanted.Y, Size.cy)};
  if (!FClear.On) return false;
  const TClearMap& m = FClear;
  const int32_t g = m.Margin;
  const TRect area{Add(m.Frame.Left, g), Add(m.Frame.Top, g), Sub(m.Frame.Right, g),
                   Sub(m.Frame.Bottom, g)};
  // Whether a box at (x, y) stays inside the area and meets nothing taken, nor the other box.
  const auto free = [&](int32_t x, int32_t y) {
    if (x < area.Left || y < area.Top || Add(x, Size.cx) > area.Right ||
        Add(y, Size.cy) > area.Bottom)
      return false;
    // The boxes may stand exactly a margin apart, but no closer.
    if (Also != nullptr && x < Add(Also->Right, g) && Add(x, Size.cx) > Sub(Also->Left, g) &&
        y < Add(Also->Bottom, g) && Add(y, Size.cy) > Sub(Also->Top, g))
      return false;
    const int32_t c0 = (x - m.Frame.Left) / m.Cell, r0 = (y - m.Frame.Top) / m.Cell;
    const int32_t c1 = (x + Size.cx - m.Frame.Left + m.Cell - 1) / m.Cell;
    const int32_t r1 = (y + Size.cy - m.Frame.Top + m.Cell - 1) / m.Cell;
    return TakenIn(c0, r0, c1, r1) == 0;
  };
  bool found = free(Wanted.X, Wanted.Y);
  TPoint at = Wanted;
  if (!found) {
    // The wanted place is taken, so each cell corner of the frame is a candidate, ranked by
    // squared distance.
    int64_t best = INT64_MAX;
    for (int32_t r = 0; r < m.Rows; ++r)
      for (int32_t c = 0; c < m.Columns; ++c) {
        const int32_t x = m.Frame.Left + c * m.Cell, y = m.Frame.Top + r * m.Cell;
        const int64_t d = int64_t{x - Wanted.X} * (x - Wanted.X) +
                          int64_t{y - Wanted.Y} * (y - Wanted.Y);
        // The distance is compared first to spare the costlier test. Among equally near places the
        // first in the scan stays, the topmost and then the leftmost.
        if (d >= best || !free(x, y)) continue;
        best = d;
        at = {x, y};
        found = true;
      }
  }
  if (!found) return false;
  Placed = {at.X, at.Y, Add(at.X, Size.cx), Add(at.Y, Size.cy)};
  return true;
}

// Only records the box; its cells are not marked, so a caller that wants later texts to avoid it
// must call NoteRect too.
void TCoordImage::KeepPlaced(const std::string& Key, const TRect& Box, int32_t Value) {
  if (FClear.On) FClear.Placed.push_back({Key, Box, Value});
}

bool TCoordImage::PlacedBox(const std::string& Key, TRect& Box, int32_t* Value) const {
  // The first entry under a key wins if the key was used more than once; when none is found, Box
  // and Value are left untouched.
  for (const TClearMap::TPlaced& placed : FClear.Placed)
    if (placed.Key == Key) {
      Box = placed.Box;
      if (Value != nullptr) *Value = placed.Value;
      return true;
    }
  return false;
}

int32_t TCoordImage::PenWidthPixels(int32_t hundredths) const {
  const double mm = hundredths / 100.0;
  // The mean of both directions, as a device may differ across and down: 1 mm at 4 and 6 pixels
  // gives 5.
  return RoundToInt(MaxReal((Mm_PixX(mm) + Mm_PixY(mm)) / 2.0, 1.0));
}

}  // namespace korvalinjari
