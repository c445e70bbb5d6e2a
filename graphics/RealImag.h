// The drawing surface in world units: a rectangle of world coordinates (y growing upward)
// mapped onto a pixel window of a canvas inside margins in millimetres. Its users draw in world
// coordinates, in millimetres (sizes that must look the same on screen and on paper) or in
// pixels. The same surface draws on a window's back buffer or, made without an owner, on the
// printer's page; which device it measures is fixed when it is made.
//
// Pixel values round halves to the even neighbour. Every integer result is checked: a pixel
// that leaves the 32-bit range raises ERangeError (EIntOverflow for a sum of two pixel values),
// the 16-bit shift and margins raise ERangeError outside 0..65535, and a zero-width extent
// raises EZeroDivide. A failed scale computation leaves the previous scales in force.
#pragma once

#include <QObject>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Canvas.h"
#include "KaytMuut.h"
#include "MathPack.h"

namespace korvalinjari {

enum TScaleTypes { stSeparate, stSameXY, stXBasis, stYBasis };
enum TCenterTypes { ctNoCenter, ctXYCenter, ctXCenter, ctYCenter };

// A list of world points, taken by position from 1: what the list forms of the polyline and
// polygon operations take (a plain vector goes to their array forms).
struct TPointList : std::vector<Double2Point> {
  using std::vector<Double2Point>::vector;
};

// One dimension line; device points are pixels with the vertical shift included.
// A disc in world units: what the text of a dimension keeps clear of.
struct TWorldDisc {
  Double2Point Centre;
  double Radius = 0;
};
// A line in world units drawn Width device pixels wide: what the text of a dimension keeps
// clear of as well.
struct TWorldLine {
  Double2Point From, To;
  int32_t Width = 1;
};

struct TDimensionRec {
  std::string DimStr;       // the caller's prefix and the length
  Double2Point XYp1, XYp2;  // the measured points (world)
  double DimKulma = 0;      // angle of the text, degrees, counter-clockwise as seen
  TPoint XYrD1, XYrD2;      // the feet of the measured points on the dimension line
  TPoint XYr01, XYr02;      // start and end of the first extension line
  TPoint XYr11, XYr12;      // the ends of the dimension line with its overshoot
  TPoint XYr31, XYr32;      // start and end of the second extension line
  TPoint XYt;               // the text's anchor
  uint16_t TxtAlign = 0;    // TA_LEFT, TA_RIGHT or TA_CENTER
  bool DimOk = false;       // the line was computed
};

class TRealImage {
 public:
  // Without an owner the surface draws on paper.
  explicit TRealImage(QObject* AOwner);
  virtual ~TRealImage();
  TRealImage(const TRealImage&) = delete;
  TRealImage& operator=(const TRealImage&) = delete;

  // ---- Set-up ----------------------------------------------------------------------------
  QObject* Owner() const { return FOwner; }
  void SetOwner(QObject* owner) { FOwner = owner; }
  // The canvas drawn on: the one handed in (mode 0) or the off-screen bitmap's (mode 1).
  virtual TCanvas* Canvas() const;
  // Stores the canvas; on paper the dimension font then follows the canvas's font.
  virtual void SetCanvas(TCanvas* canvas);
  TCanvas* HardwareCanvas() const { return FCanvas; }
  TImageCanvas& OffScreenBmp() { return FOffScreenBmp; }
  int32_t CanvasMode() const { return FCanvasMode; }
  void SetCanvasMode(int32_t mode) { FCanvasMode = mode; }
  const TFont& FontDim() const { return FFontDim; }
  // Nothing without a canvas; a font the canvas cannot turn becomes "Courier New".
  void SetFontDim(const TFont& font);
  const TFont& OldCanvasFont() const { return FOldFont; }
  void SetOldCanvasFont(const TFont& font) { FOldFont = font; }

  const TRect& WinR() const { return FWinR; }
  void SetWinR(const TRect& r) { FWinR = r; }
  const TRect& WinD() const { return FWinD; }
  const TMarginRec& Margins() const { return FMargRec; }
  void SetMargins(const TMarginRec& m) { FMargRec = m; }
  uint16_t TopMargin() const { return FMargRec.FTopMargin; }
  uint16_t BottomMargin() const { return FMargRec.FBottomMargin; }
  uint16_t LeftMargin() const { return FMargRec.FLeftMargin; }
  uint16_t RightMargin() const { return FMargRec.FRightMargin; }
  // A margin outside 0..65535 mm raises ERangeError.
  void SetTopMargin(int64_t mm);
  void SetBottomMargin(int64_t mm);
  void SetLeftMargin(int64_t mm);
  void SetRightMargin(int64_t mm);
  int32_t XOrig() const { return FXOrig; }
  int32_t YOrig() const { return FYOrig; }
  bool ScaleOk() const { return FScaleOk; }
  void SetScaleOk(bool ok) { FScaleOk = ok; }
  uint16_t Kohta() const { return FKohta; }
  // A shift outside 0..65535 pixels raises ERangeError.
  void SetKohta(int64_t pixels);
  TCenterTypes CenterImage() const { return FCenterImage; }
  void SetCenterImage(TCenterTypes c) { FCenterImage = c; }
  TScaleTypes ScaleType() const { return FScaleType; }
  void SetScaleType(TScaleTypes t) { FScaleType = t; }
  TLengthUnit ScaleFactor() const { return FScaleFactor; }
  void SetScaleFactor(TLengthUnit u) { FScaleFactor = u; }

  double Xmin() const { return FXmin; }
  double Ymin() const { return FYmin; }
  double Xmax() const { return FXmax; }
  double Ymax() const { return FYmax; }
  virtual void SetXmin(double v) { FXmin = v; }
  virtual void SetYmin(double v) { FYmin = v; }
  virtual void SetXmax(double v) { FXmax = v; }
  virtual void SetYmax(double v) { FYmax = v; }

  const Double2Point& WinR2Top() const { return FWinR2Top; }
  const Double2Point& WinR2Bottom() const { return FWinR2Bottom; }
  const Double2Point& Win2Top() const { return FWin2Top; }
  const Double2Point& Win2Bottom() const { return FWin2Bottom; }
  double WXmin() const { return FWin2Top.Xk; }
  double WYmin() const { return FWin2Top.Yk; }
  double WXmax() const { return FWin2Bottom.Xk; }
  double WYmax() const { return FWin2Bottom.Yk; }
  int32_t LogPixX() const { return FLogPixX; }
  int32_t LogPixY() const { return FLogPixY; }
  double XScale() const { return FXScale; }
  double YScale() const { return FYScale; }
  double TextCapX() const { return FTextCapX; }
  double TextCapY() const { return FTextCapY; }
  void SetTextCapX(double mm) { FTextCapX = mm; }
  void SetTextCapY(double mm) { FTextCapY = mm; }
  double MmToPixX() const { return FMmToPixX; }
  double MmToPixY() const { return FMmToPixY; }
  bool Printing() const { return FPrinting; }
  void SetPrinting(bool printing) { FPrinting = printing; }
  double DimParam0() const { return FDimParam0; }
  double DimParam1() const { return FDimParam1; }
  double DimParam2() const { return FDimParam2; }
  double DimParam3() const { return FDimParam3; }
  void SetDimParam0(double mm) { FDimParam0 = mm; }
  void SetDimParam1(double mm) { FDimParam1 = mm; }
  void SetDimParam2(double mm) { FDimParam2 = mm; }
  void SetDimParam3(double mm) { FDimParam3 = mm; }
  // The unit written after the length of a dimension, a blank apart (none when empty).
  const std::string& DimUnit() const { return FDimUnit; }
  void SetDimUnit(const std::string& unit) { FDimUnit = unit; }
  double aDimKulma() const { return FDimKulma; }
  const TDimensionRec& MitRec() const { return FMitRec; }

  // Stores the extents (maxima first) and recomputes.
  virtual void SetMaxMinValues(double SX, double PX, double SY, double PY);
  // Recomputes resolution, drawing area, scales, origin and world corners.
  virtual void LaskeSuhteet();

  // Black on paper, the colour itself on screen.
  TColor GetWinPrnColor(TColor AColor) const;

  // ---- Millimetres and pixels ----------------------------------------------------------------
  int32_t Mm_PixX(double XPit) const;
  int32_t Mm_PixY(double YPit) const;
  int32_t Mm_PixXMax(double XPit, int32_t MinPit) const;
  int32_t Mm_PixYMax(double YPit, int32_t MinPit) const;
  int32_t Pix_MmX(double XPix) const;
  int32_t Pix_MmY(double YPix) const;

  // ---- World and screen ----------------------------------------------------------------------
  int32_t XRuutu(double X) const;
  int32_t YRuutu(double Y) const;
  int32_t YrKohta(double Y) const;  // YRuutu plus the vertical shift
  double XTod(double X) const;
  double YTod(double Y) const;
  int32_t XTodPit_MM(double Pit) const;
  int32_t YTodPit_MM(double Pit) const;
  double XMmPit_Tod(double PitMM) const;
  double YMmPit_Tod(double PitMM) const;
  int32_t XRuutuPixMitta(double Pit) const;
  int32_t YRuutuPixMitta(double Pit) const;
  TPoint DoubleToPoint(double X, double Y) const;
  TPoint Double2ToPoint(const Double2Point& XY) const;
  // The first PistLkm points; an index beyond either array raises ERangeError.
  void Double2ArrToPoint(int32_t PistLkm, std::span<const Double2Point> DaArray,
                         std::span<TPoint> ScrArray) const;
  // Every point of the list; a position above 65535 or beyond ScrArray raises ERangeError.
  void PolygonToPoint(const TPointList& PolyPoints, std::span<TPoint> ScrArray) const;
  TRect DoubleRectToTRect(double Xl, double Yt, double Xr, double Yb) const;
  Double2Point PointToDouble2(const TPoint& Point) const;
  bool PisteRuudulla(double X, double Y) const;
  bool PisteRuudulla(const Double2Point& XY) const { return PisteRuudulla(XY.Xk, XY.Yk); }
  bool PistePiirtoAlueella(double X, double Y) const;
  bool PistePiirtoAlueella(const Double2Point& XY) const {
    return PistePiirtoAlueella(XY.Xk, XY.Yk);
  }

  // ---- Lines and points ----------------------------------------------------------------------
  void MoveToXY(double X, double Y);
  void MoveToXY(const Double2Point& XY) { MoveToXY(XY.Xk, XY.Yk); }
  void LineToXY(double X, double Y);
  void LineToXY(const Double2Point& XY) { LineToXY(XY.Xk, XY.Yk); }
  void PiirraViiva(double X1, double Y1, double X2, double Y2);
  void PiirraViiva(const Double2Point& XY1, const Double2Point& XY2);
  // The infinite line A·x + B·y + C = 0 across the drawing area shrunk by Delta mm.
  void PiirraSuora(double A, double B, double C, int32_t Delta);
  void PiirraSuora(const TSuora& Sr, int32_t Delta) { PiirraSuora(Sr.Ask, Sr.Bsk, Sr.Csk, Delta); }

  // ---- Marks ---------------------------------------------------------------------------------
  void NolPixYmp(int32_t X, int32_t Y, double Sade);
  void NolYmp(double X, double Y, double Sade);
  void NolYmp(const Double2Point& XY, double Sade) { NolYmp(XY.Xk, XY.Yk, Sade); }
  void NolYmp(double X, double Y, double Sade, double dX, double dY);
  void NolPixRist(int32_t X, int32_t Y, double Pit);
  void NolRist(double X, double Y, double Pit);
  void NolRist(const Double2Point& XY, double Pit) { NolRist(XY.Xk, XY.Yk, Pit); }

  // ---- Circles and round shapes --------------------------------------------------------------
  void PiirraYmpyra(double X0, double Y0, double Ra);
  void PiirraYmpyra(const Double2Point& XYk, double Ra) { PiirraYmpyra(XYk.Xk, XYk.Yk, Ra); }
  void PiirraXYmpyra(double X0, double Y0, double Ra);
  void PiirraXYmpyra(const Double2Point& XYk, double Ra) { PiirraXYmpyra(XYk.Xk, XYk.Yk, Ra); }
  void PiirraYYmpyra(double X0, double Y0, double Ra);
  void PiirraYYmpyra(const Double2Point& XYk, double Ra) { PiirraYYmpyra(XYk.Xk, XYk.Yk, Ra); }
  void PiirraYhtYmpyra(double Ay, double By, double Cy, double Dy);
  void PiirraYhtYmpyra(const TYmpyra& Ym) { PiirraYhtYmpyra(Ym.Ayk, Ym.Byk, Ym.Cyk, Ym.Dyk); }
  // A tube section: a ring on the brush colour with the inside left as it is (white on paper).
  void PiirraPutki(double X0, double Y0, double Ra, double Tw);
  void PiirraPutki(const Double2Point& XYk, double Ra, double Tw) {
    PiirraPutki(XYk.Xk, XYk.Yk, Ra, Tw);
  }
  void PiirraSoikio(const Double2Point& XY1, const Double2Point& XY2, double Ra);

  // ---- Sectors, chords and arcs (degrees, counter-clockwise as seen) -------------------------
  void PiirraSektori(double X0, double Y0, double Ra, double OKulma, double VKulma);
  void PiirraSektori(double X0, double Y0, double Ra, double KKulma, const Double2Point& SrPoint);
  void PiirraSektori(const Double2Point& XY0, const Double2Point& TgP1, const Double2Point& TgP2,
                     double Ra);
  void PiirraJanne(double X0, double Y0, double Ra, double OKulma, double VKulma);
  void PiirraJanne(const Double2Point& XY0, const Double2Point& TgP1, const Double2Point& TgP2,
                   double Ra);
  void PiirraKaari(double X0, double Y0, double Ra, double OKulma, double VKulma);
  void PiirraKaari(const Double2Point& XY0, const Double2Point& TgP1, const Double2Point& TgP2,
                   double Ra);
  // An arc of radius Ra mm with an arrowhead at its start (KaarenSuunta 1) or end (-1).
  void PiirraNuoliKaari(int32_t KaarenSuunta, double X0, double Y0, double Ra, double OKulma,
                        double VKulma);
  void PiirraLevyKaari(double X0, double Y0, double Ra, double OKulma, double VKulma, double HLevy);

  // ---- Rectangles, polylines, polygons and plates --------------------------------------------
  void PiirraRect(double X1, double Y1, double X2, double Y2);
  void PiirraRoundRect(double X1, double Y1, double X2, double Y2, double X3, double Y3);
  void PiirraMurtoviiva(int32_t ModeFlags, const TPointList& DrawLine);
  void PiirraMurtoviiva(std::span<const Double2Point> Pisteet);
  void PiirraMurtoviiva(double dX, double dY, std::span<const Double2Point> Pisteet);
  void PiirraMonikulmio(uint16_t PistLkm, std::span<const Double2Point> Pisteet);
  void PiirraMonikulmio(uint16_t PistLkm, double dX, double dY,
                        std::span<const Double2Point> Pisteet);
  void PiirraMonikulmio(int32_t ModeFlags, const TPointList& DrawPoly);
  // With bit 0 of ModeFlags: a mark and the number of every point of the last polyline or
  // polygon.
  void PiirraNurkkaPisteet(int32_t ModeFlags);
  void PiirraLevy(double X1, double Y1, double X2, double Y2, double Tm);
  void PiirraLevy(const Double2Point& XY1, const Double2Point& XY2, double Tm) {
    PiirraLevy(XY1.Xk, XY1.Yk, XY2.Xk, XY2.Yk, Tm);
  }
  void PiirraLevy(const TCornerPoints& aLevy);

  // ---- Arrows --------------------------------------------------------------------------------
  void PiirraNuolenKarki(int32_t X0r, int32_t Y0r, int32_t X1r, int32_t Y1r, double VPit,
                         double VSiv);
  void PiirraNuolenKarki(const Double2Point& XY0, const Double2Point& XY1, double VPit,
                         double VSiv);
  void PiirraVektoriNuoli(const Double2Point& XY0, const Double2Point& XY1, double VPit,
                          double VSiv);
  void PiirraNuoli(double X0, double Y0, double SKulma, int32_t NPit, int32_t VPit);

  // ---- Texts and fonts -----------------------------------------------------------------------
  void CoTextOut(double X0, double Y0, const std::string& TextStr);
  // The text at the world point, moved away from it by CapX and CapY mm by the alignment.
  void CoCaTextOut(double X0, double Y0, double CapX, double CapY, const std::string& TextStr);
  static TFont CreateRotatedFont(const TFont& AFont, int32_t Angle);

  // ---- Dimension lines -----------------------------------------------------------------------
  void MitoitaVali(double Xp1, double Yp1, double Xp2, double Yp2, int32_t Delta, int32_t DesNo,
                   int32_t AYliSuun, const std::string& DimStr);
  void MitoitaVali(const Double2Point& XYp1, const Double2Point& XYp2, int32_t Delta, int32_t DesNo,
                   int32_t AYliSuun, const std::string& DimStr) {
    MitoitaVali(XYp1.Xk, XYp1.Yk, XYp2.Xk, XYp2.Yk, Delta, DesNo, AYliSuun, DimStr);
  }
  void MitoitaVaakaVali(double Xp1, double Yp1, double Xp2, double Yp2, int32_t Delta,
                        int32_t DesNo, int32_t AYliSuun, const std::string& DimStr);
  void MitoitaVaakaVali(const Double2Point& XYp1, const Double2Point& XYp2, int32_t Delta,
                        int32_t DesNo, int32_t AYliSuun, const std::string& DimStr) {
    MitoitaVaakaVali(XYp1.Xk, XYp1.Yk, XYp2.Xk, XYp2.Yk, Delta, DesNo, AYliSuun, DimStr);
  }
  void MitoitaPystyVali(double Xp1, double Yp1, double Xp2, double Yp2, int32_t Delta,
                        int32_t DesNo, int32_t AYliSuun, const std::string& DimStr);
  void MitoitaPystyVali(const Double2Point& XYp1, const Double2Point& XYp2, int32_t Delta,
                        int32_t DesNo, int32_t AYliSuun, const std::string& DimStr) {
    MitoitaPystyVali(XYp1.Xk, XYp1.Yk, XYp2.Xk, XYp2.Yk, Delta, DesNo, AYliSuun, DimStr);
  }
  // The same, its text kept clear of the discs and the lines: where the middle of the line would
  // put the text over one of them, it moves along the line to the nearest place clear of them
  // all, or beyond the line's ends (the line drawn on under it) inside the window; where
  // there is none, it is written smaller, down to 6 points (and stays in the middle at that).
  void MitoitaPystyVali(double Xp1, double Yp1, double Xp2, double Yp2, int32_t Delta,
                        int32_t DesNo, int32_t AYliSuun, const std::string& DimStr,
                        std::span<const TWorldDisc> Clear, std::span<const TWorldLine> Lines = {});
  TDimensionRec PiirraMittaViiva(double Xp1, double Yp1, double Xp2, double Yp2, int32_t Delta,
                                 double ADimParam0);
  TDimensionRec PiirraDimViiva(double Xp1, double Yp1, double Xp2, double Yp2, int32_t Delta);
  TDimensionRec PiirraDimPaadyt(const TDimensionRec& DimRec);
  void PiirraDimVakaset(int32_t Xr, int32_t Yr, double Kulma);
  TRect PiirraDimPaatyViiva(const Double2Point& XYp, const TPoint& XYr);
  TDimensionRec LaskeDimTxtPos(int32_t Mode, const TDimensionRec& DimRec, int32_t Des,
                               int32_t YliSuun, const std::string& ADimStr);
  void TulostaMittaTeksti(const TDimensionRec& DimRec);
  // The first end lengthened by dLeft mm, the second by dRight mm (0 or less: unchanged).
  TDimensionRec PiirraDimViivanJatko(double dLeft, double dRight, const TDimensionRec& DimRec);
  int32_t MittaValiOk(double Xp1, double Yp1, double Xp2, double Yp2) const;
  static TPoint SiirraJananLoppuPiste(const TPoint& XYm1, const TPoint& XYm2, int32_t Siirto);
  static bool OnVasenPaa(const TPoint& XYm1, const TPoint& XYm2);

 protected:
  // The canvas drawn on; ERangeError-free stand-in for a surface without one.
  TCanvas& Cv() const;
  // Device line between two pixel points.
  void DevLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Pixel sums and differences, guarded.
  static int32_t Add(int32_t a, int32_t b) { return CheckedAdd(a, b); }
  static int32_t Sub(int32_t a, int32_t b) { return CheckedSub(a, b); }
  // The inherited scale computation, without the scale-changed event.
  void ComputeScales();

  std::vector<TPoint> FNurkkaPisteet;
  QObject* FOwner;
  TCanvas* FCanvas = nullptr;
  TImageCanvas FOffScreenBmp;
  int32_t FCanvasMode = 0;
  TRect FWinR;
  TRect FWinD;
  uint16_t FKohta = 0;
  // While a dimension is only laid out: its lines are not drawn.
  bool FLayingOut = false;
  TMarginRec FMargRec;
  int32_t FXOrig = 0, FYOrig = 0;
  bool FScaleOk = false;
  TScaleTypes FScaleType = stSeparate;
  TLengthUnit FScaleFactor = lu_Mm;
  TCenterTypes FCenterImage = ctXYCenter;
  double FMmToPixX = 0, FMmToPixY = 0;
  int32_t FLogPixX = 0, FLogPixY = 0;
  double FTextCapX = 2.0, FTextCapY = 1.0;
  TFont FFontDim;
  TFont FOldFont;
  bool FPrinting;
  double FXmin = -1.2, FYmin = -1.2, FXmax = 1.2, FYmax = 1.2;
  Double2Point FWinR2Top, FWinR2Bottom, FWin2Top, FWin2Bottom;
  double FXScale = 0, FYScale = 0;
  double FDimParam0 = 2.0, FDimParam1 = 1.5, FDimParam2 = 1.5, FDimParam3 = 1.5;
  double FDimKulma = 0;
  std::string FDimUnit;
  TDimensionRec FMitRec;

 private:
  // The ring (or annular sector) of two circles as one filled polygon with the current brush,
  // for devices that cannot flood fill.
  void FillRingSector(double X0, double Y0, double Rout, double Rin, double OKulma, double VKulma);
  // The list forms of the polyline and polygon operations.
  void DrawPointList(bool polygon, int32_t ModeFlags, const TPointList& points);
  // A dimension along x (Mode 1) or y (Mode 2) between two points.
  void DimensionAlongAxis(int32_t Mode, double Xp1, double Yp1, double Xp2, double Yp2,
                          int32_t Delta, int32_t DesNo, int32_t AYliSuun,
                          const std::string& DimStr, std::span<const TWorldDisc> Clear = {},
                          std::span<const TWorldLine> Lines = {});
  // The text of a vertical dimension moved along its line (or beyond its ends, inside the
  // window) to the place nearest its middle clear of the discs and lines; false, and the
  // text where it was, when there is none.
  bool KeepDimTextClear(TDimensionRec& DimRec, std::span<const TWorldDisc> Clear,
                        std::span<const TWorldLine> Lines);
  // The vertical dimension (Mode 2) at the offset Delta with its text kept clear, in a smaller
  // font down to 6 points where it must; false where no place is clear. Drawn, or only laid out
  // (nothing drawn) when asked.
  bool PlaceClearVerticalDimension(double Xp1, double Yp1, double Xp2, double Yp2, int32_t Delta,
                                   int32_t DesNo, int32_t AYliSuun, const std::string& DimStr,
                                   std::span<const TWorldDisc> Clear,
                                   std::span<const TWorldLine> Lines, bool draw);
  // An open arrowhead at the device point tip, pointing away from tail.
  void ArrowHead(const Double2Point& tip, const Double2Point& tail, double VPit, double VSiv);
  TRect CircleBox(double X0, double Y0, double Ra, bool plusOne) const;
  void DrawArcShape(TCanvasOpKind kind, double X0, double Y0, double Ra, const Double2Point& P1,
                    const Double2Point& P2, bool plusOne);
  // The same with the end points on the circle at two angles (degrees).
  void DrawArcByAngles(TCanvasOpKind kind, double X0, double Y0, double Ra, double OKulma,
                       double VKulma);
};

}  // namespace korvalinjari
