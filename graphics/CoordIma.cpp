#include "CoordIma.h"

#include <cmath>
#include <vector>

namespace korvalinjari {

namespace {

// Whether a tick step is a power of ten. The decimal logarithm of 1000 is 3 or a hair below,
// depending on the maths library; both count.
bool IsPowerOfTen(double g) {
  if (!(g > 0.0) || !std::isfinite(g)) return false;
  const double k = std::round(std::log10(g));
  return std::fabs(g - IntegerPower(10.0, static_cast<int32_t>(k))) <= 1e-9 * g;
}

}  // namespace

TCoordImage::TCoordImage(QObject* AOwner) : TRealImage(AOwner) {}

TCoordImage::~TCoordImage() = default;

void TCoordImage::SetXmin(double v) {
  FXmin = v;
}

void TCoordImage::SetYmin(double v) {
  FYmin = FAxisOn ? MinReal(v, 0.0) : v;
}

void TCoordImage::SetXmax(double v) {
  FXmax = FAxisOn ? MaxReal(v, 0.0) : v;
}

void TCoordImage::SetYmax(double v) {
  FYmax = FAxisOn ? MaxReal(v, 0.0) : v;
}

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

void TCoordImage::LaskeSuhteet() {
  if (!FAxisOn) {
    ComputeScales();
    if (FScaleOk && ScaleChanged) ScaleChanged(FOwner);
    return;
  }
  ComputeScales();
  if (!FScaleOk) return;
  const auto axisOrigin = [&] { FYAksOrig = FXmin > 0 ? XRuutu(FXmin) : FXOrig; };
  axisOrigin();
  ComputeFactors();
  {
    // Room for the labels, in the canvas's current font. The enlarged margins only shape the
    // scales and the origin.
    TValueKeeper keep(FMargRec);
    TCanvas& c = Cv();
    const double m = MaxReal(std::fabs(FYmin), std::fabs(FYmax)) * YDivisor;
    const int32_t sample = c.TextWidth(" + " + FloatToFixedText(0, m <= 10 ? 1 : 0, m));
    const double tics = FMajorTic + FMinorTic;
    bool grew = false;
    if (Printing()) {
      // On paper the picture's left margin holds the labels: it grows only as far as they need.
      const int32_t room = Sub(Sub(FYAksOrig, FWinR.Left), Mm_PixX(tics));
      if (room < sample) {
        SetLeftMargin(static_cast<int64_t>(LeftMargin()) + Pix_MmX(Sub(sample, room)) + 1);
        grew = true;
      }
    } else if (Sub(FYAksOrig, Mm_PixX(LeftMargin() + tics)) < sample) {
      SetLeftMargin(static_cast<int64_t>(LeftMargin()) + Pix_MmX(sample) + RoundHalfEven(tics));
      grew = true;
    }
    const int32_t textH = c.TextHeight("M");
    if (Sub(Sub(FWinR.Bottom, Mm_PixY(BottomMargin())), YRuutu(0)) <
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
  }
  ComputeTickSteps(true);
  ComputeTickSteps(false);
  if (ScaleChanged) ScaleChanged(FOwner);
}

void TCoordImage::ComputeFactors() {
  const auto factor = [&](double lo, double hi, double& divisor, TExpStr& caption) {
    divisor = 1.0;
    caption.clear();
    const double m = MaxReal(std::fabs(lo), std::fabs(hi));
    if (FScaleFactor != lu_Mm || !(m > 0.0)) return;
    const double e = std::log10(m);
    int32_t t = TruncToInt(e);
    int32_t q = 0;
    if (e < -1) {
      if (Frac(e) != 0.0) --t;
      if (t >= -3) return;
      while (t + q + 3 < 0) {
        q += 3;
        divisor *= 1000.0;
      }
      caption = "*10-" + std::to_string(q);
    } else {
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
  double& major = yAxis ? YMajorGrid : XMajorGrid;
  double& minor = yAxis ? YMinorGrid : XMinorGrid;
  const double a = yAxis ? MaxReal(std::fabs(FYmin), std::fabs(FYmax))
                         : MaxReal(std::fabs(FXmin), std::fabs(FXmax));
  if (!(a > 0.0) || !std::isfinite(a)) {
    major = 0;
    return;
  }
  // The decade at or below the extent, one lower just above a power of ten.
  double b = std::log10(a);
  if (std::fabs(Frac(b)) < 0.1) b -= 1;
  const double D = IntegerPower(10.0, TruncToInt(std::floor(b)));
  const int32_t pixels = yAxis ? Sub(YRuutu(D), YRuutu(0)) : Sub(XRuutu(D), XRuutu(0));
  const int32_t s = yAxis ? Pix_MmY(std::fabs(static_cast<double>(pixels)))
                          : Pix_MmX(std::fabs(static_cast<double>(pixels)));

  struct TChoice {
    double Factor;
    std::vector<double> Divisors;
  };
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
  const int decimals = g >= 10 ? 0 : g >= 0.1 ? 1 : g >= 0.01 ? 2 : 3;
  return FloatToFixedText(0, decimals, Divisor * Value);
}

int32_t TCoordImage::PenWidthPixels(int32_t hundredths) const {
  const double mm = hundredths / 100.0;
  return RoundToInt(MaxReal((Mm_PixX(mm) + Mm_PixY(mm)) / 2.0, 1.0));
}

}  // namespace korvalinjari
