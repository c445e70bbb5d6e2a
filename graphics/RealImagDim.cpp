// Dimension lines of the surface: a line parallel to the measured distance, a 45° stroke at
// each end, extension lines from the measured points and the length as text.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "RealImag.h"

namespace korvalinjari {

namespace {

TPoint RoundPoint(const Double2Point& p) {
  return {RoundToInt(p.Xk), RoundToInt(p.Yk)};
}

Double2Point ToDouble(const TPoint& p) {
  return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

}  // namespace

int32_t TRealImage::MittaValiOk(double Xp1, double Yp1, double Xp2, double Yp2) const {
  return Xp1 == Xp2 && Yp1 == Yp2 ? -1 : 0;
}

TPoint TRealImage::SiirraJananLoppuPiste(const TPoint& XYm1, const TPoint& XYm2, int32_t Siirto) {
  if (Siirto == 0 || XYm1 == XYm2) return XYm2;
  Double2Point p;
  ExtendSegment(ToDouble(XYm1), ToDouble(XYm2), p, Siirto);
  return RoundPoint(p);
}

bool TRealImage::OnVasenPaa(const TPoint& XYm1, const TPoint& XYm2) {
  return XYm2.X > XYm1.X || (XYm2.X == XYm1.X && XYm2.Y < XYm1.Y);
}

TDimensionRec TRealImage::PiirraDimViiva(double Xp1, double Yp1, double Xp2, double Yp2,
                                         int32_t Delta) {
  TDimensionRec rec;
  const int32_t o = Mm_PixY(Delta == 0 ? 5.0 : static_cast<double>(Delta));
  const double b = RoundToDecimals(5, Xp2 - Xp1) == 0.0
                       ? 90.0
                       : RadToDeg(std::atan(mathpack_detail::Div(Yp1 - Yp2, Xp2 - Xp1)));
  // In device coordinates without the vertical shift.
  const Double2Point P1{static_cast<double>(XRuutu(Xp1)), static_cast<double>(YRuutu(Yp1))};
  const Double2Point P2{static_cast<double>(XRuutu(Xp2)), static_cast<double>(YRuutu(Yp2))};
  TSuora measured, side1, side2;
  LineAtAngle(P1, measured, b);
  ParallelLines(measured, side1, side2, o);
  Double2Point F1, F2;
  if (!PerpendicularFoot(side1, P1, F1) || !PerpendicularFoot(side2, P1, F2)) return rec;
  const bool f2First = F2.Yk < F1.Yk || (F2.Yk == F1.Yk && F2.Xk < F1.Xk);
  const bool takeSecond = o >= 0 ? !f2First : f2First;
  const Double2Point F = takeSecond ? F2 : F1;
  Double2Point G;
  if (!PerpendicularFoot(takeSecond ? side2 : side1, P2, G)) return rec;

  rec.XYrD1 = {RoundToInt(F.Xk), Add(RoundToInt(F.Yk), FKohta)};
  rec.XYrD2 = {RoundToInt(G.Xk), Add(RoundToInt(G.Yk), FKohta)};
  rec.XYt = {RoundToInt((F.Xk + G.Xk) / 2), Add(RoundToInt((F.Yk + G.Yk) / 2), FKohta)};
  rec.TxtAlign = TA_CENTER;
  rec.DimOk = true;
  rec.XYp1 = {Xp1, Yp1};
  rec.XYp2 = {Xp2, Yp2};
  rec.DimKulma = RoundHalfEven(100.0 * measured.Bsk) == 0
                     ? 90.0
                     : RadToDeg(std::atan(mathpack_detail::Div(measured.Ask, measured.Bsk)));
  rec.XYr11 = SiirraJananLoppuPiste(rec.XYrD2, rec.XYrD1, Mm_PixX(FDimParam1));
  rec.XYr12 = SiirraJananLoppuPiste(rec.XYrD1, rec.XYrD2, Mm_PixX(FDimParam1));
  DevLine(rec.XYr11.X, rec.XYr11.Y, rec.XYr12.X, rec.XYr12.Y);
  return rec;
}

void TRealImage::PiirraDimVakaset(int32_t Xr, int32_t Yr, double Kulma) {
  const double a = DegToRad(Kulma + 45.0);
  const int32_t dx = Mm_PixX(std::cos(a) * FDimParam2);
  const int32_t dy = Mm_PixY(std::sin(a) * FDimParam2);
  DevLine(Sub(Xr, dx), Add(Yr, dy), Add(Xr, dx), Sub(Yr, dy));
}

TRect TRealImage::PiirraDimPaatyViiva(const Double2Point& XYp, const TPoint& XYr) {
  const Double2Point P = ToDouble(Double2ToPoint(XYp));
  const Double2Point R = ToDouble(XYr);
  const double d = Double2PointDistance(R, P);
  Double2Point start = R, end;
  const double toStart = d - Mm_PixX(FDimParam0);
  if (toStart > 0.0) PointTowards(R, P, start, toStart);
  PointTowards(P, R, end, d + Mm_PixX(FDimParam3));
  const TPoint s = RoundPoint(start), e = RoundPoint(end);
  DevLine(s.X, s.Y, e.X, e.Y);
  return {s.X, s.Y, e.X, e.Y};
}

TDimensionRec TRealImage::PiirraDimPaadyt(const TDimensionRec& DimRec) {
  TDimensionRec rec = DimRec;
  PiirraDimVakaset(rec.XYrD1.X, rec.XYrD1.Y, rec.DimKulma);
  const TRect first = PiirraDimPaatyViiva(rec.XYp1, rec.XYrD1);
  rec.XYr01 = {first.Left, first.Top};
  rec.XYr02 = {first.Right, first.Bottom};
  PiirraDimVakaset(rec.XYrD2.X, rec.XYrD2.Y, rec.DimKulma);
  const TRect second = PiirraDimPaatyViiva(rec.XYp2, rec.XYrD2);
  rec.XYr31 = {second.Left, second.Top};
  rec.XYr32 = {second.Right, second.Bottom};
  return rec;
}

TDimensionRec TRealImage::LaskeDimTxtPos(int32_t Mode, const TDimensionRec& DimRec, int32_t Des,
                                         int32_t YliSuun, const std::string& ADimStr) {
  TDimensionRec rec = DimRec;
  double length = 0;
  switch (Mode) {
    case 0:
      length = Double2PointDistance(rec.XYp1, rec.XYp2);
      break;
    case 1:
      length = std::fabs(rec.XYp2.Xk - rec.XYp1.Xk);
      break;
    default:
      length = std::fabs(rec.XYp2.Yk - rec.XYp1.Yk);
  }
  std::string text;
  switch (FScaleFactor) {
    case lu_Mm:
      text = FloatToFixedText(0, CheckedCast<int8_t>(Des), length);
      break;
    case lu_Cm:
      text = FloatToFixedText(0, CheckedCast<int8_t>(Add(Des, 1)), length * 0.1);
      break;
    case lu_Dm:
      text = FloatToFixedText(0, CheckedCast<int8_t>(Add(Des, 2)), length * 0.01);
      break;
    case lu_M:
      text = FloatToFixedText(0, CheckedCast<int8_t>(Add(Des, 3)), length * 0.001);
      break;
  }
  rec.DimStr = (ADimStr + text + (FDimUnit.empty() ? "" : " " + FDimUnit)).substr(0, 255);

  const int32_t w = Cv().TextWidth(" " + rec.DimStr);
  const double span = Double2PointDistance(ToDouble(rec.XYrD1), ToDouble(rec.XYrD2));
  // The text stands between the end strokes, which reach DimParam2 along the line from its
  // ends: a text that would meet them goes outside.
  if (RoundHalfEven(span) < CheckedAdd(w, 2 * Mm_PixX(FDimParam2))) {
    if (YliSuun == 0 || YliSuun == 2) {
      // 0: right-aligned, ending where the line overshot its left end; 2: left-aligned,
      // starting beyond its right end. The line runs on under the text.
      const bool firstEnd = (YliSuun == 0) == OnVasenPaa(rec.XYrD1, rec.XYrD2);
      if (firstEnd) {
        rec.XYt = rec.XYr11;
        rec.XYr11 = SiirraJananLoppuPiste(rec.XYrD2, rec.XYrD1, w);
      } else {
        rec.XYt = rec.XYr12;
        rec.XYr12 = SiirraJananLoppuPiste(rec.XYrD1, rec.XYrD2, w);
      }
      rec.TxtAlign = YliSuun == 0 ? TA_RIGHT : TA_LEFT;
    }
  }
  return rec;
}

void TRealImage::TulostaMittaTeksti(const TDimensionRec& DimRec) {
  TCanvas& c = Cv();
  FOldFont = c.Font;
  TTextStateKeeper keep(c);
  c.Font = FFontDim;
  if (DimRec.DimKulma != 0.0) c.Font = CreateRotatedFont(c.Font, RoundToInt(DimRec.DimKulma));
  c.SetTextAlign(DimRec.TxtAlign | TA_BOTTOM);
  c.TextOut(DimRec.XYt.X, DimRec.XYt.Y, DimRec.DimStr);
  if (DimRec.TxtAlign == TA_LEFT)
    DevLine(DimRec.XYrD2.X, DimRec.XYrD2.Y, DimRec.XYr12.X, DimRec.XYr12.Y);
  else if (DimRec.TxtAlign == TA_RIGHT)
    DevLine(DimRec.XYrD1.X, DimRec.XYrD1.Y, DimRec.XYr11.X, DimRec.XYr11.Y);
}

TDimensionRec TRealImage::PiirraDimViivanJatko(double dLeft, double dRight,
                                               const TDimensionRec& DimRec) {
  TDimensionRec rec = DimRec;
  if (dLeft > 0) {
    const TPoint old = rec.XYr11;
    rec.XYr11 = SiirraJananLoppuPiste(rec.XYrD2, rec.XYrD1, Mm_PixX(dLeft));
    DevLine(rec.XYr11.X, rec.XYr11.Y, old.X, old.Y);
  }
  if (dRight > 0) {
    const TPoint old = rec.XYr12;
    rec.XYr12 = SiirraJananLoppuPiste(rec.XYrD1, rec.XYrD2, Mm_PixX(dRight));
    DevLine(old.X, old.Y, rec.XYr12.X, rec.XYr12.Y);
  }
  return rec;
}

TDimensionRec TRealImage::PiirraMittaViiva(double Xp1, double Yp1, double Xp2, double Yp2,
                                           int32_t Delta, double ADimParam0) {
  FDimParam0 = ADimParam0;
  TDimensionRec rec = PiirraDimViiva(Xp1, Yp1, Xp2, Yp2, Delta);
  if (rec.DimOk) rec = PiirraDimPaadyt(rec);
  return rec;
}

void TRealImage::MitoitaVali(double Xp1, double Yp1, double Xp2, double Yp2, int32_t Delta,
                             int32_t DesNo, int32_t AYliSuun, const std::string& DimStr) {
  if (MittaValiOk(Xp1, Yp1, Xp2, Yp2) != 0) return;
  FMitRec = PiirraDimViiva(Xp1, Yp1, Xp2, Yp2, Delta);
  if (!FMitRec.DimOk) return;
  FMitRec = PiirraDimPaadyt(FMitRec);
  FMitRec = LaskeDimTxtPos(0, FMitRec, DesNo, AYliSuun, DimStr);
  TulostaMittaTeksti(FMitRec);
}

void TRealImage::DimensionAlongAxis(int32_t Mode, double Xp1, double Yp1, double Xp2, double Yp2,
                                    int32_t Delta, int32_t DesNo, int32_t AYliSuun,
                                    const std::string& DimStr, std::span<const TWorldDisc> Clear,
                                    std::span<const TWorldLine> Lines) {
  if (MittaValiOk(Xp1, Yp1, Xp2, Yp2) != 0) return;
  TCanvas& c = Cv();
  TValueKeeper keep(c.Pen.Width);
  c.Pen.Width = 1;
  if (Mode == 2 && (!Clear.empty() || !Lines.empty())) {
    // The dimension font stays as the text was written, for the caller to read.
    const TFont font = FFontDim;
    const int32_t delta = Delta == 0 ? 5 : Delta;
    // Where no place along the line (nor beyond its ends) is clear at any size, the line moves
    // outward, its text with it, a millimetre at a time, as long as the text stays in the
    // picture's window; where none is clear there either, the text stands where it would.
    if (!PlaceClearVerticalDimension(Xp1, Yp1, Xp2, Yp2, delta, DesNo, AYliSuun, DimStr, Clear,
                                     Lines, false)) {
      const int32_t outward = delta < 0 ? -1 : 1;
      const int32_t room = std::max(1, Pix_MmX(FWinR.Right - FWinR.Left));
      for (int32_t step = 1; step <= room; ++step) {
        FFontDim = font;
        const int32_t d = Add(delta, step * outward);
        const bool clear = PlaceClearVerticalDimension(Xp1, Yp1, Xp2, Yp2, d, DesNo, AYliSuun,
                                                       DimStr, Clear, Lines, false);
        TValueKeeper keepFont(c.Font);
        c.Font = FFontDim;
        const int32_t x = FMitRec.XYt.X, h = c.TextHeight(FMitRec.DimStr);
        if (!FMitRec.DimOk || x - h < FWinR.Left || x > FWinR.Right) break;
        if (clear) {
          Delta = d;
          break;
        }
      }
    }
    FFontDim = font;
    PlaceClearVerticalDimension(Xp1, Yp1, Xp2, Yp2, Delta, DesNo, AYliSuun, DimStr, Clear, Lines,
                                true);
    return;
  }
  if (Mode == 1) {
    // Below the lower point, or above the higher one for a negative offset.
    const double y = Delta < 0 ? std::max(Yp1, Yp2) : std::min(Yp1, Yp2);
    FMitRec = PiirraDimViiva(Xp1, y, Xp2, y, Delta);
  } else {
    // Right of the rightmost point, or left of the leftmost one for a negative offset.
    const double x = Delta < 0 ? std::min(Xp1, Xp2) : std::max(Xp1, Xp2);
    FMitRec = PiirraDimViiva(x, Yp1, x, Yp2, Delta);
  }
  FMitRec.XYp1 = {Xp1, Yp1};
  FMitRec.XYp2 = {Xp2, Yp2};
  if (!FMitRec.DimOk) return;
  FMitRec = PiirraDimPaadyt(FMitRec);
  FMitRec = LaskeDimTxtPos(Mode, FMitRec, DesNo, AYliSuun, DimStr);
  TulostaMittaTeksti(FMitRec);
}

bool TRealImage::PlaceClearVerticalDimension(double Xp1, double Yp1, double Xp2, double Yp2,
                                             int32_t Delta, int32_t DesNo, int32_t AYliSuun,
                                             const std::string& DimStr,
                                             std::span<const TWorldDisc> Clear,
                                             std::span<const TWorldLine> Lines, bool draw) {
  TValueKeeper keepLayingOut(FLayingOut);
  FLayingOut = !draw;
  // Right of the rightmost point, or left of the leftmost one for a negative offset.
  const double x = Delta < 0 ? std::min(Xp1, Xp2) : std::max(Xp1, Xp2);
  FMitRec = PiirraDimViiva(x, Yp1, x, Yp2, Delta);
  FMitRec.XYp1 = {Xp1, Yp1};
  FMitRec.XYp2 = {Xp2, Yp2};
  if (!FMitRec.DimOk) return false;
  FMitRec = PiirraDimPaadyt(FMitRec);
  const TDimensionRec drawn = FMitRec;
  FMitRec = LaskeDimTxtPos(2, drawn, DesNo, AYliSuun, DimStr);
  // Where no place along the line is clear, in a smaller font, down to 6 points.
  const int32_t smallest = std::max(1, RoundToInt(6 * FFontDim.PixelsPerInch / 72.0));
  bool clear = false;
  while (!(clear = KeepDimTextClear(FMitRec, Clear, Lines)) &&
         std::abs(FFontDim.Height) > smallest) {
    FFontDim.Height += FFontDim.Height < 0 ? 1 : -1;
    TCanvas& c = Cv();
    TValueKeeper keepCanvasFont(c.Font);
    c.Font = FFontDim;
    FMitRec = LaskeDimTxtPos(2, drawn, DesNo, AYliSuun, DimStr);
  }
  if (draw) TulostaMittaTeksti(FMitRec);
  return clear;
}

bool TRealImage::KeepDimTextClear(TDimensionRec& DimRec, std::span<const TWorldDisc> Clear,
                                  std::span<const TWorldLine> Lines) {
  if (DimRec.DimKulma != 90.0) return true;
  // The text reads upwards with its foot on the line: it lies left of its anchor.
  TCanvas& c = Cv();
  TValueKeeper keep(c.Font);
  c.Font = FFontDim;
  const int32_t w = c.TextWidth(DimRec.DimStr), h = c.TextHeight(DimRec.DimStr);
  const int32_t x = DimRec.XYt.X;
  // The pixels the text keeps from what is drawn: half a millimetre.
  const int32_t clear = std::max(2, Mm_PixX(0.5));
  // The dimension's own extension lines and end strokes, in device pixels.
  const double stroke = Mm_PixX(FDimParam2);
  std::vector<std::array<double, 4>> own = {
      {double(DimRec.XYr01.X), double(DimRec.XYr01.Y), double(DimRec.XYr02.X), double(DimRec.XYr02.Y)},
      {double(DimRec.XYr31.X), double(DimRec.XYr31.Y), double(DimRec.XYr32.X), double(DimRec.XYr32.Y)}};
  for (const TPoint& end : {DimRec.XYrD1, DimRec.XYrD2})
    own.push_back({end.X - stroke, end.Y - stroke, end.X + stroke, end.Y + stroke});
  const auto clearAt = [&](int32_t y) {
    const double top = y - w / 2.0, bottom = y + w / 2.0;
    // A device segment meets the text where it crosses its box widened by the room kept.
    const auto meets = [&](double ax, double ay, double bx, double by, double m) {
      const double left = x - h - m, right = x + m, up = top - m, down = bottom + m;
      if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
      }
      if (bx < left || ax > right) return false;
      const auto yAt = [&](double px) { return ay + (by - ay) * (px - ax) / (bx - ax); };
      const double y1 = bx == ax ? ay : yAt(std::max(ax, left));
      const double y2 = bx == ax ? by : yAt(std::min(bx, right));
      return std::max(y1, y2) >= up && std::min(y1, y2) <= down;
    };
    for (const auto& [ax, ay, bx, by] : own)
      if (meets(ax, ay, bx, by, clear)) return false;
    for (const TWorldDisc& disc : Clear) {
      const double cx = XRuutu(disc.Centre.Xk), cy = YrKohta(disc.Centre.Yk);
      const double r = std::fabs(static_cast<double>(XRuutuPixMitta(disc.Radius)));
      const double nx = std::clamp(cx, static_cast<double>(x - h), static_cast<double>(x));
      const double ny = std::clamp(cy, top, bottom);
      if (std::hypot(nx - cx, ny - cy) <= r + clear) return false;
    }
    // A line meets the text where it crosses the text's box widened by half its width and the
    // room kept.
    for (const TWorldLine& line : Lines)
      if (meets(XRuutu(line.From.Xk), YrKohta(line.From.Yk), XRuutu(line.To.Xk),
                YrKohta(line.To.Yk), line.Width / 2.0 + clear))
        return false;
    return true;
  };
  // Along the measured length first, nearest its middle; else beyond its ends, the line drawn on
  // under the text, as long as the text stays in the picture's window.
  const int32_t from = std::min(DimRec.XYrD1.Y, DimRec.XYrD2.Y);
  const int32_t to = std::max(DimRec.XYrD1.Y, DimRec.XYrD2.Y);
  const int32_t middle = (from + to) / 2;
  const int32_t lo = from + w / 2, hi = to - w / 2;
  const int32_t areaLo = Add(Add(FWinR.Top, FKohta), w / 2 + clear);
  const int32_t areaHi = Sub(Sub(Add(FWinR.Bottom, FKohta), w / 2), clear);
  std::optional<int32_t> at;
  for (int32_t d = 0; !at && (middle - d >= std::min(lo, areaLo) || middle + d <= std::max(hi, areaHi));
       ++d)
    for (const int32_t y : {middle - d, middle + d}) {
      const bool within = y >= lo && y <= hi;
      if (!within || !clearAt(y)) continue;
      at = y;
      break;
    }
  for (int32_t d = 0; !at && (middle - d >= areaLo || middle + d <= areaHi); ++d)
    for (const int32_t y : {middle - d, middle + d}) {
      if (y < areaLo || y > areaHi || !clearAt(y)) continue;
      at = y;
      break;
    }
  if (!at) return false;
  DimRec.XYt = {x, *at};
  DimRec.TxtAlign = TA_CENTER;
  // The line under a text beyond an end.
  if (*at - w / 2 < from) DevLine(x, *at - w / 2, x, from);
  if (*at + w / 2 > to) DevLine(x, to, x, *at + w / 2);
  return true;
}

void TRealImage::MitoitaVaakaVali(double Xp1, double Yp1, double Xp2, double Yp2, int32_t Delta,
                                  int32_t DesNo, int32_t AYliSuun, const std::string& DimStr) {
  DimensionAlongAxis(1, Xp1, Yp1, Xp2, Yp2, Delta, DesNo, AYliSuun, DimStr);
}

void TRealImage::MitoitaPystyVali(double Xp1, double Yp1, double Xp2, double Yp2, int32_t Delta,
                                  int32_t DesNo, int32_t AYliSuun, const std::string& DimStr) {
  DimensionAlongAxis(2, Xp1, Yp1, Xp2, Yp2, Delta, DesNo, AYliSuun, DimStr);
}

void TRealImage::MitoitaPystyVali(double Xp1, double Yp1, double Xp2, double Yp2, int32_t Delta,
                                  int32_t DesNo, int32_t AYliSuun, const std::string& DimStr,
                                  std::span<const TWorldDisc> Clear,
                                  std::span<const TWorldLine> Lines) {
  DimensionAlongAxis(2, Xp1, Yp1, Xp2, Yp2, Delta, DesNo, AYliSuun, DimStr, Clear, Lines);
}

}  // namespace korvalinjari
