/*
 * Converts between world coordinates, millimetres and pixels for a drawing surface.
 * SetMaxMinValues stores the world limits, and ComputeScales derives from them, the window, the
 * margins and the device resolution the scales and origins that the conversions read. The
 * conversions are therefore meaningful only after a successful computation. World y grows upwards
 * and pixel y downwards, so x products are added to their origin and y products subtracted from
 * theirs.
 */
#include "RealImag.h"

#include <cmath>

namespace korvalinjari {

namespace {

// Millimetres per inch as the surfaces count them: 100 mm at 600 pixels per inch are 2361
// pixels.
constexpr double MmPerInch = 25.41;

// A rounded 64-bit product moved by an origin, as a 32-bit pixel.
int32_t PixelOf(int64_t origin, int64_t rounded, bool add) {
  const int64_t v = add ? CheckedAdd(origin, rounded) : CheckedSub(origin, rounded);
  return CheckedCast<int32_t>(v);
}

double NonZeroDivisor(double d) {
  // Plain double division by zero would give infinity; the exception instead sends ComputeScales
  // to its catch block, for example when both x limits are 5.
  if (d == 0.0) throw EZeroDivide("Floating point division by zero");
  return d;
}

}  // namespace

// A surface without an owner counts as paper: it draws in black, takes its dimension font from the
// canvas and prefers the printer's resolution.
TRealImage::TRealImage(QObject* AOwner)
    : FNurkkaPisteet(1), FOwner(AOwner), FPrinting(AOwner == nullptr) {
  FFontDim.SetSize(8);
  FFontDim.Name = "Courier New";
}

TRealImage::~TRealImage() = default;

TCanvas* TRealImage::Canvas() const {
  return FCanvasMode == 1 ? const_cast<TImageCanvas*>(&FOffScreenBmp) : FCanvas;
}

void TRealImage::SetCanvas(TCanvas* canvas) {
  FCanvas = canvas;
  if (FPrinting && FCanvas) SetFontDim(FCanvas->Font);
}

TCanvas& TRealImage::Cv() const {
  TCanvas* c = Canvas();
  if (!c) throw ERangeError("The drawing surface has no canvas");
  return *c;
}

void TRealImage::SetFontDim(const TFont& font) {
  // The font is put on the canvas only to test it there, and the canvas gets its own font back at
  // the end. A fallback changes the name alone, so the size asked for stays.
  if (!FCanvas) return;
  FFontDim = font;
  TCanvas& c = Cv();
  FOldFont = c.Font;
  c.Font = FFontDim;
  // Dimension texts are drawn turned, which needs an outline font.
  if (!IsScalableFont(c.Font)) FFontDim.Name = "Courier New";
  c.Font = FOldFont;
}

void TRealImage::SetTopMargin(int64_t mm) {
  // Margins are only stored; pixels follow them after the next ComputeScales. FKohta differs, as
  // YrKohta reads it on each call.
  FMargRec.FTopMargin = CheckedCast<uint16_t>(mm);
}
void TRealImage::SetBottomMargin(int64_t mm) {
  FMargRec.FBottomMargin = CheckedCast<uint16_t>(mm);
}
void TRealImage::SetLeftMargin(int64_t mm) {
  FMargRec.FLeftMargin = CheckedCast<uint16_t>(mm);
}
void TRealImage::SetRightMargin(int64_t mm) {
  FMargRec.FRightMargin = CheckedCast<uint16_t>(mm);
}
void TRealImage::SetKohta(int64_t pixels) {
  FKohta = CheckedCast<uint16_t>(pixels);
}

// The maximum comes first in each pair: (100, 0, 50, 0) means x from 0 to 100 and y from 0 to 50.
void TRealImage::SetMaxMinValues(double SX, double PX, double SY, double PY) {
  FXmin = PX;
  FXmax = SX;
  FYmin = PY;
  FYmax = SY;
  LaskeSuhteet();
}

void TRealImage::LaskeSuhteet() {
  ComputeScales();
}

void TRealImage::ComputeScales() {
  // An axis whose limits are both 0 counts as not set. The earlier scales then stay in the
  // members, and FScaleOk alone tells that they do not apply.
  FScaleOk =
      (std::fabs(FXmin) + std::fabs(FXmax) != 0.0) && (std::fabs(FYmin) + std::fabs(FYmax) != 0.0);
  if (!FScaleOk) return;
  // On paper the printer is measured while a report prints; otherwise the canvas.
  const TCanvas* device = FPrinting && PrinterCanvas() ? PrinterCanvas() : Canvas();
  if (!device) {
    FScaleOk = false;
    return;
  }

  struct TSaved {
    int32_t LogPixX, LogPixY;
    double MmToPixX, MmToPixY;
    TRect WinD;
    double XScale, YScale;
    int32_t XOrig, YOrig;
    Double2Point WinR2Top, WinR2Bottom, Win2Top, Win2Bottom;
  };
  // The steps below write the members directly because the conversions they call read them; the
  // copy lets a failure halfway put the previous geometry back.
  const TSaved saved{FLogPixX, FLogPixY, FMmToPixX, FMmToPixY,    FWinD,    FXScale,    FYScale,
                     FXOrig,   FYOrig,   FWinR2Top, FWinR2Bottom, FWin2Top, FWin2Bottom};
  try {
    FLogPixX = device->LogPixelsX();
    FLogPixY = device->LogPixelsY();
    FMmToPixX = FLogPixX / MmPerInch;
    FMmToPixY = FLogPixY / MmPerInch;

    const int32_t winW = Sub(FWinR.Right, FWinR.Left);
    const int32_t winH = Sub(FWinR.Bottom, FWinR.Top);
    const double lm = LeftMargin(), rm = RightMargin(), tm = TopMargin(), bm = BottomMargin();
    // The window must exceed its margins by 1 mm.
    if (winW < Mm_PixX(lm + rm + 1) || winH < Mm_PixY(tm + bm + 1)) {
      // At 300 pixels per inch, margins of 10 and 10 mm need a window of at least 248 pixels (21
      // mm). Leaving here keeps the new resolution but the old scales and origins.
      FScaleOk = false;
      return;
    }
    FWinD = {Add(FWinR.Left, Mm_PixX(lm)), Add(FWinR.Top, Mm_PixY(tm)),
             Sub(FWinR.Right, Mm_PixX(rm)), Sub(FWinR.Bottom, Mm_PixY(bm))};
    // The margins are summed before rounding, so W can differ by a pixel from the width of FWinD:
    // two margins of 15 mm at 96 pixels per inch take 113 pixels here but 57 + 57 there.
    const int32_t W = Sub(winW, Mm_PixX(rm + lm));
    const int32_t H = Sub(winH, Mm_PixY(bm + tm));

    const auto origin = [&] {
      // Places FXmin on the left margin and FYmin on the bottom one. With a left edge at 50, a
      // scale of 2 and FXmin 10 the origin is 30, and XRuutu(10) gives 50 again.
      FXOrig = PixelOf(Add(FWinR.Left, Mm_PixX(lm)), RoundHalfEven(FXScale * FXmin), false);
      FYOrig = PixelOf(Sub(FWinR.Bottom, Mm_PixY(bm)), RoundHalfEven(FYScale * FYmin), true);
      if (FCenterImage == ctXYCenter || FCenterImage == ctXCenter) {
        // Half the unused pixels move the image right, and in y up, hence the subtraction there.
        const int64_t spare =
            CheckedSub<int64_t>(W, RoundHalfEven(std::fabs(FXmax - FXmin) * FXScale));
        FXOrig = PixelOf(FXOrig, spare / 2, true);
      }
      if (FCenterImage == ctXYCenter || FCenterImage == ctYCenter) {
        const int64_t spare =
            CheckedSub<int64_t>(H, RoundHalfEven(std::fabs(FYmax - FYmin) * FYScale));
        FYOrig = PixelOf(FYOrig, spare / 2, false);
      }
    };
    const auto separate = [&] {
      // Each axis fills its own side of the window, so proportions are not kept.
      FXScale = W / NonZeroDivisor(std::fabs(FXmax - FXmin));
      FYScale = H / NonZeroDivisor(std::fabs(FYmax - FYmin));
      origin();
    };

    if (FScaleType == stSeparate) {
      separate();
    } else {
      double a = 1.0;
      TSize aspect;
      if (Cv().GetAspectRatioFilter(aspect) && aspect.cx != 0 && aspect.cy != 0)
        a = static_cast<double>(aspect.cx) / aspect.cy;
      // The smaller scale fits both ways: a 400 by 300 window and a 100 by 100 world give 4 and 3,
      // so 3 is used. The y range carries the factor a because FYScale is multiplied by it
      // afterwards.
      const double byX = W / NonZeroDivisor(FXmax - FXmin);
      const double byY = H / NonZeroDivisor((FYmax - FYmin) * a);
      FXScale = std::min(byX, byY);
      FYScale = FXScale * a;
      origin();
      // In the same example, uncentred, the image ends 100 pixels short of the right edge, so
      // stXBasis changes to scales 4 and 3. One pixel of shortfall is tolerated as rounding.
      if (FScaleType == stXBasis && Add(XRuutu(FXmax), 1) < FWinD.Right) separate();
      if (FScaleType == stYBasis && Sub(YrKohta(FYmax), 1) > FWinD.Top) separate();
    }

    // These world corners must come last, as separate() may just have replaced scale and origin.
    FWinR2Top = {XTod(FWinR.Left), YTod(FWinR.Top)};
    FWinR2Bottom = {XTod(FWinR.Right), YTod(FWinR.Bottom)};
    FWin2Top = {XTod(FWinD.Left), YTod(FWinD.Top)};
    FWin2Bottom = {XTod(FWinD.Right), YTod(FWinD.Bottom)};
    FScaleOk = true;
  } catch (...) {
    FLogPixX = saved.LogPixX;
    FLogPixY = saved.LogPixY;
    FMmToPixX = saved.MmToPixX;
    FMmToPixY = saved.MmToPixY;
    FWinD = saved.WinD;
    FXScale = saved.XScale;
    FYScale = saved.YScale;
    FXOrig = saved.XOrig;
    FYOrig = saved.YOrig;
    FWinR2Top = saved.WinR2Top;
    FWinR2Bottom = saved.WinR2Bottom;
    FWin2Top = saved.Win2Top;
    FWin2Bottom = saved.Win2Bottom;
    // The old numbers are back, yet they do not belong to the new limits, so the scale stays
    // marked unusable while the caller gets the exception.
    FScaleOk = false;
    throw;
  }
}

TColor TRealImage::GetWinPrnColor(TColor AColor) const {
  return FPrinting ? clBlack : AColor;
}

// ---- Millimetres and pixels ---------------------------------------------------------------------

int32_t TRealImage::Mm_PixX(double XPit) const {
  return RoundToInt(XPit * FMmToPixX);
}
int32_t TRealImage::Mm_PixY(double YPit) const {
  return RoundToInt(YPit * FMmToPixY);
}
// The lower limit is in pixels and keeps a small measure from rounding to nothing.
int32_t TRealImage::Mm_PixXMax(double XPit, int32_t MinPit) const {
  return std::max(Mm_PixX(XPit), MinPit);
}
int32_t TRealImage::Mm_PixYMax(double YPit, int32_t MinPit) const {
  return std::max(Mm_PixY(YPit), MinPit);
}
int32_t TRealImage::Pix_MmX(double XPix) const {
  return RoundToInt(mathpack_detail::Div(XPix, FMmToPixX));
}
int32_t TRealImage::Pix_MmY(double YPix) const {
  return RoundToInt(mathpack_detail::Div(YPix, FMmToPixY));
}

// ---- World and screen ---------------------------------------------------------------------------

int32_t TRealImage::XRuutu(double X) const {
  // The product is rounded before the whole-pixel origin is added, so moving the origin shifts all
  // points equally.
  return PixelOf(FXOrig, RoundHalfEven(FXScale * X), true);
}
int32_t TRealImage::YRuutu(double Y) const {
  return PixelOf(FYOrig, RoundHalfEven(FYScale * Y), false);
}
int32_t TRealImage::YrKohta(double Y) const {
  return Add(YRuutu(Y), FKohta);
}
double TRealImage::XTod(double X) const {
  return mathpack_detail::Div(X - FXOrig, FXScale);
}
// Inverts YRuutu apart from rounding; the FKohta shift of YrKohta is not taken off.
double TRealImage::YTod(double Y) const {
  return mathpack_detail::Div(FYOrig - Y, FYScale);
}
// Rounds twice, first to pixels and then to millimetres: 10 units at scale 2 are 20 pixels, which
// at 96 pixels per inch give 5 mm.
int32_t TRealImage::XTodPit_MM(double Pit) const {
  return Pix_MmX(static_cast<double>(RoundHalfEven(Pit * FXScale)));
}
int32_t TRealImage::YTodPit_MM(double Pit) const {
  return Pix_MmY(static_cast<double>(RoundHalfEven(Pit * FYScale)));
}
// Goes through whole pixels, so the result matches what can be drawn: 1 mm at 96 pixels per inch
// becomes 4 pixels, or 2 units at scale 2.
double TRealImage::XMmPit_Tod(double PitMM) const {
  return mathpack_detail::Div(Mm_PixX(PitMM), FXScale);
}
double TRealImage::YMmPit_Tod(double PitMM) const {
  return mathpack_detail::Div(Mm_PixY(PitMM), FYScale);
}
// The origin cancels out in the difference, and the sign is dropped, so -10 measures the same as
// 10.
int32_t TRealImage::XRuutuPixMitta(double Pit) const {
  const int32_t d = Sub(XRuutu(0), XRuutu(Pit));
  return d < 0 ? CheckedSub(0, d) : d;
}
int32_t TRealImage::YRuutuPixMitta(double Pit) const {
  const int32_t d = Sub(YRuutu(0), YRuutu(Pit));
  return d < 0 ? CheckedSub(0, d) : d;
}
TPoint TRealImage::DoubleToPoint(double X, double Y) const {
  return {XRuutu(X), YrKohta(Y)};
}
TPoint TRealImage::Double2ToPoint(const Double2Point& XY) const {
  return DoubleToPoint(XY.Xk, XY.Yk);
}

void TRealImage::Double2ArrToPoint(int32_t PistLkm, std::span<const Double2Point> DaArray,
                                   std::span<TPoint> ScrArray) const {
  // Both spans are checked point by point, so the points before a failing index are already
  // written. A count of 0 or less converts nothing.
  for (int32_t i = 0; i < PistLkm; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (k >= DaArray.size() || k >= ScrArray.size()) RaiseRangeError();
    ScrArray[k] = Double2ToPoint(DaArray[k]);
  }
}

void TRealImage::PolygonToPoint(const TPointList& PolyPoints, std::span<TPoint> ScrArray) const {
  for (std::size_t n = 1; n <= PolyPoints.size(); ++n) {
    if (n > 65535 || n > ScrArray.size()) RaiseRangeError();
    ScrArray[n - 1] = Double2ToPoint(PolyPoints[n - 1]);
  }
}

// Corners are not sorted: Yt must be the larger world y for the top to lie above the bottom in
// pixels.
TRect TRealImage::DoubleRectToTRect(double Xl, double Yt, double Xr, double Yb) const {
  return {XRuutu(Xl), YrKohta(Yt), XRuutu(Xr), YrKohta(Yb)};
}

Double2Point TRealImage::PointToDouble2(const TPoint& Point) const {
  return {XTod(Point.X), YTod(Point.Y)};
}

// Tests the whole window, margins included, while PistePiirtoAlueella tests the area inside them;
// both include the FKohta shift.
bool TRealImage::PisteRuudulla(double X, double Y) const {
  return PtInRect(FWinR, DoubleToPoint(X, Y));
}

bool TRealImage::PistePiirtoAlueella(double X, double Y) const {
  return PtInRect(FWinD, DoubleToPoint(X, Y));
}

}  // namespace korvalinjari
