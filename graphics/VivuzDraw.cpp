#include "VivuzDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "KaytMuut.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"
#include "VivuzText.h"

namespace korvalinjari {

namespace {

// The canvas state of a drawing routine, saved while it draws: one record for the whole unit.
struct TCanvasStateRec {
  int32_t PenWidth = 1;
  TColor PenColor = clBlack;
  TPenStyle PenStyle = psSolid;
  TColor BrushColor = clWhite;
  TBrushStyle BrushStyle = bsSolid;
  TColor FontColor = clBlack;
  uint16_t TextAlign = 0;
  uint16_t BkMode = 0;
};
TCanvasStateRec CanvasStateRec;

// Saves the canvas state when a drawing starts and restores it when the drawing ends, also by
// an exception.
class TCanvasStateGuard {
 public:
  explicit TCanvasStateGuard(TRealImage& surface) : FSurface(surface) { SaveCanvasState(surface); }
  ~TCanvasStateGuard() { RestoreCanvasState(FSurface); }
  TCanvasStateGuard(const TCanvasStateGuard&) = delete;
  TCanvasStateGuard& operator=(const TCanvasStateGuard&) = delete;

 private:
  TRealImage& FSurface;
};

// The smallest height (pixels) the face texts under a narrow graph are written at.
constexpr int32_t MinFaceTextHeight = 7;
// The smallest font (points) a legend or a dimension's text is written in to keep within its
// room.
constexpr int32_t MinLegendPoints = 6;

// Piles and sheet-pile copies repeated along the wall, at most this many each way.
constexpr int32_t MaxRepeats = 1000;
// Corners of half a pile circle in the outline of the soil.
constexpr int32_t ArcCorners = 24;

TCanvas& CanvasOf(TRealImage& surface) {
  TCanvas* c = surface.Canvas();
  if (!c) throw ERangeError("The drawing surface has no canvas");
  return *c;
}

const std::string& ListText(const std::unique_ptr<TTextList>& list, std::size_t index) {
  static const std::string none;
  if (!list) return none;
  if (index >= list->size()) RaiseRangeError();
  return (*list)[index];
}

// A text of the report on paper, of the interface on screen.
const std::string& FaceText(bool printing, std::size_t reportText, std::size_t uiText) {
  return printing ? ListText(PrintStrings, reportText) : ListText(UIStrings, uiText);
}

// "Pile wall, upper part" or "..., lower part" in the language of the device.
std::string LegendText(bool printing, int32_t level) {
  if (printing)
    return ListText(PrintStrings, 101) + ", " + ListText(PrintStrings, level == 1 ? 99 : 100);
  return ListText(UIStrings, 28) + ", " + ListText(UIStrings, level == 1 ? 26 : 27);
}
// The texts of the compressed inner (soil) and outer (air) face.
const std::string& InnerFaceText(bool printing) {
  return FaceText(printing, 121, 172);
}
const std::string& OuterFaceText(bool printing) {
  return FaceText(printing, 122, 173);
}

// The pen width of a curve of a level: thicker for the upper level, thicker on paper.
int32_t CurvePenWidth(const TRealImage& surface, int32_t level) {
  const double mm = surface.Printing() ? (level == 1 ? 0.75 : 0.5) : (level == 1 ? 0.5 : 0.25);
  return surface.Mm_PixX(mm);
}

TColor LevelColor(int32_t level) {
  return DrawingColor(level == 1 ? WallCapasity1Color : WallCapasity2Color);
}

// The wall's step along x and across it between two neighbouring piles (mm).
Double2Point PileStep() {
  const TDesignModel& m = DesignModel;
  const double w = 1000 * m.SystemWidth[1];
  if (m.WallType != WallTypeZigZagWall) return {w, 0};
  const double a = DegToRad(m.SheetAngle[1]);
  return {std::cos(a) * w, std::sin(a) * w};
}

// Whether piles and outlines can be repeated along the wall: a step of less than a pixel (a
// zig-zag wall at 90°, a wall without system width) would never reach the window's edge.
bool RepeatsAlongWall(const TRealImage& surface, double dX) {
  return dX > 0 && std::isfinite(dX) && surface.XRuutuPixMitta(dX) >= 1;
}

// The outline of the sheet pile between the piles k and k + 1 (k = -1: the two middle piles),
// as it is drawn: outline 1 at even multiples of the step, outline 2 at odd ones.
const std::vector<Double2Point>& OutlineAfterPile(int64_t k) {
  return ((k + 1) & 1) == 0 ? DesignModel.SheetPileOutlines[2] : DesignModel.SheetPileOutlines[3];
}

// The underside of the wall from left to right: the lower halves of the piles k = kmin .. kmax
// and the sheet-pile outlines between them.
std::vector<Double2Point> WallUnderside(int64_t kmin, int64_t kmax, Double2Point step, double R) {
  std::vector<Double2Point> contour;
  const auto pileAt = [&](int64_t k) {
    return Double2Point{(k + 0.5) * step.Xk, (k & 1) == 0 ? step.Yk / 2 : -step.Yk / 2};
  };
  for (int64_t k = kmin; k <= kmax; ++k) {
    const Double2Point C = pileAt(k);
    const std::vector<Double2Point>& before = OutlineAfterPile(k - 1);
    const std::vector<Double2Point>& after = OutlineAfterPile(k);
    const double shiftBefore = k * step.Xk, shiftAfter = (k + 1) * step.Xk;
    const Double2Point A = k == kmin || before.empty()
                               ? Double2Point{C.Xk - R, C.Yk}
                               : Double2Point{before.back().Xk + shiftBefore, before.back().Yk};
    const Double2Point B = k == kmax || after.empty()
                               ? Double2Point{C.Xk + R, C.Yk}
                               : Double2Point{after.front().Xk + shiftAfter, after.front().Yk};
    // Round the bottom of the pile, counter-clockwise from A to B.
    const double a = std::atan2(A.Yk - C.Yk, A.Xk - C.Xk);
    double sweep = std::atan2(B.Yk - C.Yk, B.Xk - C.Xk) - a;
    while (sweep <= 0)
      sweep += TwoPi;
    contour.push_back(A);
    const int32_t corners = 2 * ArcCorners;
    for (int32_t i = 1; i < corners; ++i) {
      const double t = a + sweep * i / corners;
      contour.push_back({C.Xk + R * std::cos(t), C.Yk + R * std::sin(t)});
    }
    contour.push_back(B);
    if (k < kmax)
      for (const Double2Point& p : after)
        contour.push_back({p.Xk + shiftAfter, p.Yk});
  }
  return contour;
}

// The soil below the wall on screen, filled as one closed polygon from the window's bottom up
// to the underside of the wall.
void DrawSoil(TCoordImage& surface, Double2Point step, double D) {
  const double left = surface.WinR2Top().Xk, right = surface.WinR2Bottom().Xk;
  const double bottom = surface.WinR2Bottom().Yk;
  int64_t kmin = -1, kmax = 0;
  if (RepeatsAlongWall(surface, step.Xk)) {
    kmin = std::clamp<int64_t>(static_cast<int64_t>(std::floor(left / step.Xk - 0.5)) - 1,
                               -MaxRepeats, -1);
    kmax = std::clamp<int64_t>(static_cast<int64_t>(std::ceil(right / step.Xk - 0.5)) + 1, 0,
                               MaxRepeats);
  }
  const std::vector<Double2Point> underside = WallUnderside(kmin, kmax, step, D / 2);
  std::vector<TPoint> polygon;
  polygon.reserve(underside.size() + 4);
  polygon.push_back(surface.DoubleToPoint(std::min(left, underside.front().Xk), bottom));
  polygon.push_back(
      surface.DoubleToPoint(std::min(left, underside.front().Xk), underside.front().Yk));
  for (const Double2Point& p : underside)
    polygon.push_back(surface.DoubleToPoint(p.Xk, p.Yk));
  polygon.push_back(
      surface.DoubleToPoint(std::max(right, underside.back().Xk), underside.back().Yk));
  polygon.push_back(surface.DoubleToPoint(std::max(right, underside.back().Xk), bottom));
  TCanvas& c = CanvasOf(surface);
  c.Brush = {DrawingColor(SoilColor), bsSolid};
  const TPenStyle penStyle = c.Pen.Style;
  c.Pen.Style = psClear;
  c.Polygon(polygon);
  c.Pen.Style = penStyle;
}

}  // namespace

void SaveCanvasState(TRealImage& surface) {
  const TCanvas& c = CanvasOf(surface);
  CanvasStateRec.PenWidth = c.Pen.Width;
  CanvasStateRec.PenColor = c.Pen.Color;
  CanvasStateRec.PenStyle = c.Pen.Style;
  CanvasStateRec.BrushColor = c.Brush.Color;
  CanvasStateRec.BrushStyle = c.Brush.Style;
  CanvasStateRec.FontColor = c.Font.Color;
  CanvasStateRec.TextAlign = CheckedCast<uint16_t>(c.GetTextAlign());
  CanvasStateRec.BkMode = CheckedCast<uint16_t>(c.GetBkMode());
}

void RestoreCanvasState(TRealImage& surface) {
  TCanvas& c = CanvasOf(surface);
  c.Pen.Width = CanvasStateRec.PenWidth;
  c.Pen.Color = CanvasStateRec.PenColor;
  c.Pen.Style = CanvasStateRec.PenStyle;
  c.Brush.Color = CanvasStateRec.BrushColor;
  c.Brush.Style = CanvasStateRec.BrushStyle;
  c.Font.Color = CanvasStateRec.FontColor;
  c.SetTextAlign(CanvasStateRec.TextAlign);
  c.SetBkMode(CanvasStateRec.BkMode);
}

// ---- The plan section of the wall ---------------------------------------------------------------

void DrawPileWallSection(TCoordImage& surface, int32_t mode, std::vector<TTextBox>* Texts) {
  TCanvasStateGuard guard(surface);
  TCanvas& c = CanvasOf(surface);
  // The texts listed while the section draws.
  struct TTextLogGuard {
    TCanvas& Canvas;
    std::vector<TTextBox>* Previous;
    ~TTextLogGuard() { Canvas.SetTextLog(Previous); }
  } logGuard{c, c.TextLog()};
  if (Texts != nullptr) c.SetTextLog(Texts);
  const TDesignModel& m = DesignModel;
  const Double2Point step = PileStep();
  const double dX = step.Xk, dY = step.Yk;
  const double D = m.PileRecs[1].Diameter;
  const bool printing = surface.Printing();

  // The soil goes first, so that the piles and sheet piles lie on it.
  if (!printing) DrawSoil(surface, step, D);
  // The piles drawn, which the texts of the dimensions keep clear of.
  std::vector<TWorldDisc> piles;
  const auto pile = [&](double x, double y) {
    DrawPileCircles(surface, x, y);
    piles.push_back({{x, y}, D / 2});
  };
  pile(-dX / 2, -dY / 2);
  pile(dX / 2, dY / 2);
  // Further piles: on screen those partly visible, on paper only those wholly inside.
  if (RepeatsAlongWall(surface, dX)) {
    const double s = printing ? -1 : 1;
    double x = -dX / 2 - dX, y = dY / 2;
    for (int32_t n = 0; n < MaxRepeats && x + s * D / 2 >= surface.WinR2Top().Xk; ++n) {
      pile(x, y);
      x -= dX;
      y = -y;
    }
    x = dX / 2 + dX;
    y = -dY / 2;
    for (int32_t n = 0; n < MaxRepeats && x - s * D / 2 <= surface.WinR2Bottom().Xk; ++n) {
      pile(x, y);
      x += dX;
      y = -y;
    }
  }
  std::vector<TWorldLine> outlines;
  DrawWallPlan(surface, -dX / 2, -dY / 2, dX / 2, dY / 2, &outlines);

  std::vector<TRect> levelLabels;
  // The level numbers on the two middle piles; on paper standing on the wall line through the
  // piles' centres, 1 mm above it, so that the line does not run through the number.
  c.SetTextAlign(TA_CENTER | TA_TOP);
  {
    TValueKeeper keepFont(c.Font);
    double offset = -1.5;
    if (mode == 2) {
      c.Font.Style |= fsBold;
      c.Font.SetSize(12);
      c.SetTextAlign(TA_CENTER | TA_BOTTOM);
      offset = 1;
    }
    c.Brush.Style = bsClear;
    const bool lowerLeft = m.WallType == WallTypeZigZagWall && m.SheetAngle[1] > 0;
    surface.CoCaTextOut(-dX / 2, -dY / 2, 0, offset, lowerLeft ? "2" : "1");
    surface.CoCaTextOut(dX / 2, dY / 2, 0, offset, "1");
    // Where they stand, for the reference axis to pass them by.
    for (const auto& [x, y, text] : {std::tuple{-dX / 2, -dY / 2, lowerLeft ? "2" : "1"},
                                     std::tuple{dX / 2, dY / 2, "1"}}) {
      const int32_t w = c.TextWidth(text), h = c.TextHeight(text);
      const TPoint at = surface.DoubleToPoint(x, y);
      // Standing on its offset on paper, hanging from it on screen.
      const int32_t foot = mode == 2 ? at.Y - surface.Mm_PixY(offset)
                                     : at.Y + surface.Mm_PixY(offset) + h;
      levelLabels.push_back({at.X - w / 2, foot - h, at.X + w - w / 2, foot});
    }
  }

  c.Brush.Style = bsClear;
  // On paper the dimensions say their unit, millimetres as the world units are (the small
  // picture of the pile page leaves it out).
  struct TDimUnitGuard {
    TCoordImage& Surface;
    std::string Previous;
    ~TDimUnitGuard() { Surface.SetDimUnit(Previous); }
  } unitGuard{surface, surface.DimUnit()};
  if (printing) surface.SetDimUnit("mm");
  surface.MitoitaVaakaVali(-dX / 2, -dY / 2 + D / 2, dX / 2, dY / 2 + D / 2, -5, 0, 2, "bs = ");
  if (m.WallType == WallTypeZigZagWall) {
    // On paper the depth's text keeps within its line, in a smaller font where the report's
    // would reach past the line's ends (and out of the picture).
    TValueKeeper keepFont(c.Font);
    const TFont dimFont = surface.FontDim();
    if (printing) {
      const std::string text =
          "hs = " + FloatToFixedText(0, 0, std::fabs(dY) + D) + " " + surface.DimUnit();
      const int32_t span = std::abs(surface.YRuutuPixMitta(std::fabs(dY) + D)) * 9 / 10;
      const int32_t smallest =
          std::max(1, RoundToInt(MinLegendPoints * c.Font.PixelsPerInch / 72.0));
      c.Font = dimFont;
      for (int32_t w = c.TextWidth(" " + text); w > span && std::abs(c.Font.Height) > smallest;
           w = c.TextWidth(" " + text))
        c.Font.Height += c.Font.Height < 0 ? 1 : -1;
      surface.SetFontDim(c.Font);
    }
    // Where piles stand close along the wall, the neighbour of the lower middle pile reaches
    // beside the dimension line, and the sheet piles cross it: its text moves along the line,
    // off that pile and the sheet piles.
    // Nor does it reach the faces' names over and under the picture (FaceText below): their
    // edges towards the picture are lines it keeps clear of.
    std::vector<TWorldLine> keepClear = outlines;
    const int32_t nameHeight = [&] {
      TValueKeeper keepNameFont(c.Font);
      c.Font = keepFont.Saved();
      return c.TextHeight(FaceText(printing, 32, 31));
    }();
    const TRect& r = surface.WinR();
    const double left = surface.WinR2Top().Xk, right = surface.WinR2Bottom().Xk;
    for (const int32_t y : {r.Top + surface.Mm_PixY(1) + nameHeight,
                            r.Bottom - surface.Mm_PixY(1) - nameHeight}) {
      const double world = surface.YTod(y);
      keepClear.push_back({{left, world}, {right, world}, 1});
    }
    surface.MitoitaPystyVali(dX / 2 - D / 2, dY / 2 + D / 2, -dX / 2 - D / 2, -dY / 2 - D / 2, -5,
                             0, 2, "hs = ", piles, keepClear);
    // The reference axis of the zig-zag unit (its offset is kept in metres), broken where it
    // would cross the depth's text (which reads upwards, its foot on the dimension line) or a
    // level's number.
    const int32_t y = surface.YrKohta(1000 * m.ZigZagAxisOffset[1][1]);
    const TRect& d = surface.WinD();
    const int32_t clear = surface.Mm_PixX(0.5);
    std::vector<std::pair<int32_t, int32_t>> gaps;
    const auto passBy = [&](const TRect& box) {
      if (y >= box.Top - clear && y <= box.Bottom + clear)
        gaps.emplace_back(box.Left - clear, box.Right + clear);
    };
    const TDimensionRec& hs = surface.MitRec();
    if (hs.DimOk && hs.TxtAlign == TA_CENTER && hs.DimKulma == 90.0) {
      TValueKeeper keepTextFont(c.Font);
      c.Font = surface.FontDim();
      const int32_t w = c.TextWidth(hs.DimStr), h = c.TextHeight(hs.DimStr);
      passBy({hs.XYt.X - h, hs.XYt.Y - w / 2, hs.XYt.X, hs.XYt.Y + w / 2});
    }
    for (const TRect& box : levelLabels)
      passBy(box);
    std::sort(gaps.begin(), gaps.end());
    surface.SetFontDim(dimFont);
    c.Pen.Style = psDashDot;
    c.Pen.Width = 1;
    int32_t x = d.Left;
    for (const auto& [from, to] : gaps) {
      if (std::min(from, d.Right) > x) {
        c.MoveTo(x, y);
        c.LineTo(std::min(from, d.Right), y);
      }
      x = std::max(x, to);
    }
    if (x < d.Right) {
      c.MoveTo(x, y);
      c.LineTo(d.Right, y);
    }
  }

  c.SetTextAlign(TA_CENTER | TA_TOP);
  surface.CoCaTextOut(0, surface.WinR2Top().Yk, 0, 1, FaceText(printing, 32, 31));
  c.SetTextAlign(TA_CENTER | TA_BOTTOM);
  surface.CoCaTextOut(0, surface.WinR2Bottom().Yk, 0, 1, FaceText(printing, 33, 32));
}

void SetPileWallSectionMargins(TCoordImage& surface) {
  const bool zigZag = DesignModel.WallType == WallTypeZigZagWall;
  const TCanvas& c = CanvasOf(surface);
  // A face's name stands 1 mm off the edge: its height in whole millimetres, and that 1 mm.
  const double height = c.TextHeight(FaceText(false, 32, 31)) * 25.41 / c.LogPixelsY();
  const int32_t nameRoom = CheckedAdd(TruncToInt(std::ceil(height)), 1);
  // The dimension of the system width stands 5 mm above the piles with its text over it; the
  // zig-zag wall's second row of piles and its dimension take more.
  surface.SetTopMargin(CheckedAdd(zigZag ? 15 : 10, nameRoom));
  surface.SetBottomMargin(nameRoom);
  surface.SetLeftMargin(zigZag ? 10 : 5);
}

void DrawPileCircles(TCoordImage& surface, double X0, double Y0) {
  TCanvas& c = CanvasOf(surface);
  const TDesignModel& m = DesignModel;
  const double D = m.PileRecs[1].Diameter, t = m.PileRecs[1].Wall;
  c.Pen.Width = 1;
  c.Pen.Color = clBlack;
  c.Pen.Style = psSolid;
  c.Brush = {DrawingColor(PileTubeColor), bsSolid};
  surface.PiirraPutki(X0, Y0, D / 2, t);
  if (m.FillType >= FillFilled && m.FillType <= FillConcreteBarsTube) {
    c.Brush.Color = DrawingColor(ConcreteColor);
    surface.PiirraYmpyra(X0, Y0, D / 2 - t);
  }
  if (m.FillType == FillConcreteBars) {
    DrawTieRing(surface, X0, Y0);
    DrawBars(surface, X0, Y0);
  }
  if (HasInnerTube()) {
    const double r = m.TubeRec.Diameter / 2;
    c.Brush.Color = DrawingColor(PileTubeColor);
    surface.PiirraYmpyra(X0, Y0, r);
    c.Brush.Color = DrawingColor(ConcreteColor);
    surface.PiirraYmpyra(X0, Y0, r - m.TubeRec.Wall);
  }
}

void DrawTieRing(TCoordImage& surface, double X0, double Y0) {
  const TDesignModel& m = DesignModel;
  if (BarList[1].empty()) return;
  CanvasOf(surface).Pen.Color = DrawingColor(TieOutlineeColor);
  const double rin = m.PileRecs[1].Diameter / 2 - m.PileRecs[1].Wall - m.ConcreteCover;
  surface.PiirraYmpyra(X0, Y0, rin + MinConcreteCover + 1);
  surface.PiirraYmpyra(X0, Y0, rin + 1);
}

void DrawBars(TCoordImage& surface, double X0, double Y0) {
  if (BarList[1].empty()) return;
  TCanvas& c = CanvasOf(surface);
  c.Pen.Color = DrawingColor(SteelBarColor);
  c.Brush = {DrawingColor(SteelBarColor), bsSolid};
  for (const TBarRec& bar : BarList[1])
    surface.PiirraYmpyra(X0 + bar.X, Y0 + bar.Y, bar.Diameter / 2);
}

void DrawWallPlan(TCoordImage& surface, double X1, double Y1, double X2, double Y2,
                  std::vector<TWorldLine>* Drawn) {
  TCanvas& c = CanvasOf(surface);
  const double d = X2 - X1;
  c.Pen.Style = psDot;
  c.Pen.Width = 1;
  c.Pen.Color = clBlack;
  const Double2Point wall[] = {{X1 - d, Y2}, {X1, Y1}, {X2, Y2}, {X2 + d, Y1}};
  for (std::size_t i = 1; i < std::size(wall); ++i) {
    surface.PiirraViiva(wall[i - 1], wall[i]);
    if (Drawn != nullptr) Drawn->push_back({wall[i - 1], wall[i], 1});
  }

  const double dX = PileStep().Xk;
  const bool printing = surface.Printing();
  c.Pen.Style = psSolid;
  c.Pen.Width = printing ? surface.Mm_PixX(1) : 3;
  const std::vector<Double2Point>& outline1 = DesignModel.SheetPileOutlines[2];
  const std::vector<Double2Point>& outline2 = DesignModel.SheetPileOutlines[3];
  if (outline1.empty() || outline2.empty()) return;
  // On paper only copies wholly inside the window, on screen also those partly visible.
  const double F = outline2.front().Xk, L = outline2.back().Xk;
  const bool repeat = RepeatsAlongWall(surface, dX);
  // An outline drawn shifted along the wall, its lines kept where asked.
  const auto outline = [&](double offset, const std::vector<Double2Point>& points) {
    surface.PiirraMurtoviiva(offset, 0, points);
    if (Drawn == nullptr) return;
    for (std::size_t i = 1; i < points.size(); ++i)
      Drawn->push_back({{points[i - 1].Xk + offset, points[i - 1].Yk},
                        {points[i].Xk + offset, points[i].Yk},
                        c.Pen.Width});
  };
  if (repeat) {
    double offset = -dX;
    bool second = true;
    for (int32_t n = 0; n < MaxRepeats && offset + (printing ? F : L) >= surface.WinR2Top().Xk;
         ++n) {
      outline(offset, second ? outline2 : outline1);
      offset -= dX;
      second = !second;
    }
  }
  outline(0, outline1);
  if (repeat) {
    double offset = dX;
    bool second = true;
    for (int32_t n = 0; n < MaxRepeats && offset + (printing ? L : F) <= surface.WinR2Bottom().Xk;
         ++n) {
      outline(offset, second ? outline2 : outline1);
      offset += dX;
      second = !second;
    }
  }
}

// ---- Capacity and interaction curves ------------------------------------------------------------

void DrawCapacityCurve(TCoordImage& surface, int32_t Set, int32_t PileId, int32_t Level,
                       int32_t Face) {
  const TCapacityCurve& curve = CapacityCurveLists[Set][PileId][Level][Face];
  if (curve.empty()) return;
  TCanvas& c = CanvasOf(surface);
  c.SetTextAlign(TA_LEFT | TA_BOTTOM);
  c.Pen.Color = LevelColor(Level);
  c.Pen.Width = CurvePenWidth(surface, Level);
  std::vector<Double2Point> points{{curve.front().Mx, curve.front().N}};
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const double N = curve[i].N;
    const double M = RoundToDecimals(1, curve[i].Mx);
    if (N > 0) {
      points.push_back({M, N});
      continue;
    }
    // The curve ends on the moment axis; two points of equal axial force give the first.
    const Double2Point& last = points.back();
    points.push_back({InterpolateClamped(last.Yk, last.Xk, N, M, 0.0), 0.0});
    break;
  }
  surface.FramedPolyline(points);
}

namespace {

// Where the legends of a graph stand: the right end R, the left start L0 and the top T0.
struct TLegendPlace {
  int32_t R = 0;
  int32_t L0 = 0;
  int32_t T0 = 0;
};

TLegendPlace LegendPlace(const TCoordImage& surface) {
  const TRect& d = surface.WinD();
  TLegendPlace p;
  p.R = CheckedSub(d.Right, RoundToInt(surface.Mm_PixX(surface.RightMargin()) / 2.0));
  p.L0 = CheckedAdd(d.Left, surface.Mm_PixX(surface.LeftMargin()));
  p.T0 = CheckedAdd(CheckedAdd(d.Top, static_cast<int32_t>(surface.Kohta())),
                    surface.Mm_PixY(surface.TopMargin()));
  return p;
}

// The legends of a graph's two levels, each a 10 mm line and its text ending at the right end:
// the bottom of each row's text (device pixels) and the font they are written in. The rows stand
// at the frame's top, the second 5 mm under the first and never less than a text's height; they
// start clear right of the Y axis, its ticks and its caption, in a smaller font where the
// canvas's leaves them too little room there.
struct TLegendRows {
  OneBased<int32_t, 1, 2> Bottom{};
  TFont Font;
  int32_t Mm13 = 0;  // the room of a row's line and its gap, 13 mm
  // The width of a row: its line, the gap and its text.
  int32_t Width(TCanvas& c, const std::string& text) const {
    TValueKeeper keep(c.Font);
    c.Font = Font;
    return CheckedAdd(Mm13, c.TextWidth(text));
  }
};

TLegendRows LegendRows(TCoordImage& surface, const TLegendPlace& place) {
  TCanvas& c = CanvasOf(surface);
  const bool printing = surface.Printing();
  TLegendRows rows;
  rows.Mm13 = surface.Mm_PixX(13);
  rows.Font = c.Font;
  const std::string upper = LegendText(printing, 1), lower = LegendText(printing, 2);
  // Where the Y axis leaves the rows their room: right of its ticks and its caption, a "0" apart.
  int32_t left = surface.GetYLabelEndPos();
  if (surface.AxisOn())
    left = std::max(left, CheckedAdd(surface.YAksOrig(), surface.Mm_PixX(surface.MajorTic())));
  left = CheckedAdd(left, c.TextWidth("0"));
  const int32_t room = CheckedSub(place.R, left);
  {
    TValueKeeper keep(c.Font);
    const int32_t smallest =
        std::max(1, RoundToInt(MinLegendPoints * c.Font.PixelsPerInch / 72.0));
    const auto width = [&] {
      return CheckedAdd(rows.Mm13, std::max(c.TextWidth(upper), c.TextWidth(lower)));
    };
    for (int32_t w = width(); w > room && std::abs(c.Font.Height) > smallest; w = width()) {
      // In proportion to the room the text has, at least a pixel smaller each time.
      const double share = std::max(0.0, static_cast<double>(room - rows.Mm13)) /
                           std::max(1, w - rows.Mm13);
      const int32_t height =
          std::max(smallest, std::min(std::abs(c.Font.Height) - 1,
                                      static_cast<int32_t>(std::abs(c.Font.Height) * share)));
      c.Font.Height = c.Font.Height < 0 ? -height : height;
    }
    rows.Font = c.Font;
  }
  TValueKeeper keep(c.Font);
  c.Font = rows.Font;
  const int32_t h = std::max(c.TextHeight(upper), c.TextHeight(lower));
  const int32_t base = printing ? 0 : surface.Mm_PixY(surface.TopMargin());
  rows.Bottom[1] = CheckedAdd(CheckedAdd(place.T0, base), h);
  rows.Bottom[2] = CheckedAdd(rows.Bottom[1], std::max(surface.Mm_PixY(5), h));
  return rows;
}

// The face texts of a graph: the inner face under its left quarter, the outer face under its
// right quarter, `below` pixels under the drawing area.
void DrawFaceLabels(TCoordImage& surface, int32_t below) {
  TCanvas& c = CanvasOf(surface);
  const bool printing = surface.Printing();
  const TRect& d = surface.WinD();
  const int32_t x0 = CheckedAdd(d.Left, RoundToInt(surface.Mm_PixX(surface.LeftMargin()) / 2.0));
  const int32_t width = CheckedSub(d.Right, d.Left);
  // Under the rows of the axis's labels and caption where those stand outside the frame.
  const int32_t y = surface.LabelsOutside()
                        ? CheckedAdd(CheckedAdd(surface.LabelRowsBottom(), surface.RowGap()),
                                     c.GetTextMetrics().Height)
                        : CheckedAdd(CheckedAdd(d.Bottom, static_cast<int32_t>(surface.Kohta())),
                                     below);
  c.SetTextAlign(TA_CENTER | TA_BOTTOM);
  const std::string& inner = InnerFaceText(printing);
  const std::string& outer = OuterFaceText(printing);
  // Never left of the drawing area.
  int32_t wi = c.TextWidth(inner), wo = c.TextWidth(outer);
  int32_t xi = std::max(CheckedAdd(x0, width / 4), CheckedAdd(d.Left, wi / 2));
  int32_t xo = CheckedAdd(x0, CheckedMul(width, 3) / 4);
  // In a narrow graph, where the two would meet or the outer one reach past the drawing area,
  // they stand at the area's two ends, written smaller where even there they would meet.
  TValueKeeper keepFont(c.Font);
  const int32_t gap = c.TextWidth("0");
  if (CheckedAdd(CheckedAdd(xi, wi - wi / 2), gap) > CheckedSub(xo, wo / 2) ||
      CheckedAdd(xo, wo - wo / 2) > d.Right) {
    while (CheckedAdd(CheckedAdd(wi, wo), gap) > CheckedSub(d.Right, d.Left) &&
           std::abs(c.Font.Height) > MinFaceTextHeight) {
      c.Font.Height += c.Font.Height < 0 ? 1 : -1;
      wi = c.TextWidth(inner);
      wo = c.TextWidth(outer);
    }
    xi = CheckedAdd(d.Left, wi / 2);
    xo = CheckedSub(d.Right, wo - wo / 2);
  }
  c.TextOut(xi, y, inner);
  c.TextOut(xo, y, outer);
}

// The legend line of a curve: 10 mm long, 1.5 mm above the bottom of its text.
void LegendLine(TCoordImage& surface, int32_t x, int32_t textBottom) {
  TCanvas& c = CanvasOf(surface);
  const int32_t y = CheckedSub(textBottom, surface.Mm_PixY(1.5));
  c.MoveTo(x, y);
  c.LineTo(CheckedAdd(x, surface.Mm_PixX(10)), y);
}

// A box on a white ground: where texts are placed clear of the lines, the grid under them is
// hidden, so that no line of the picture runs through a text.
void ClearGround(TCoordImage& surface, const TRect& box) {
  TCanvas& c = CanvasOf(surface);
  TValueKeeper keep(c.Brush);
  c.Brush = {clWhite, bsSolid};
  c.FillRect(box);
}

// Where a row of the legends stands: the right end and the bottom of its text, and its font.
struct TLegendRowPlace {
  int32_t Right = 0;
  int32_t Bottom = 0;
  TFont Font;
};

// The rows of the legends of both levels. Where the picture places its texts clear of its lines,
// they stand where the graph gives them (at the right end under the frame's top) as one block
// moved to the nearest place that meets no line; where none is large enough, each row on its
// own; where neither, in a smaller font, down to MinLegendPoints. The place is kept for the
// picture, so that both levels' rows (each drawn more than once) stand where the first put them.
TLegendRowPlace LegendRowPlace(TCoordImage& surface, const TLegendPlace& place,
                               const TLegendRows& rows, int32_t row) {
  TLegendRowPlace at{place.R, rows.Bottom[row], rows.Font};
  if (!surface.ClearPlacing()) return at;
  const std::string key = "legend" + std::to_string(row);
  TRect box;
  int32_t height = 0;
  if (surface.PlacedBox(key, box, &height)) {
    const int32_t pad = surface.Mm_PixX(0.5);
    at = {box.Right - pad, box.Bottom - pad, rows.Font};
    at.Font.Height = height;
    return at;
  }
  TCanvas& c = CanvasOf(surface);
  const bool printing = surface.Printing();
  const int32_t pad = surface.Mm_PixX(0.5);
  const int32_t smallest = std::max(1, RoundToInt(MinLegendPoints * c.Font.PixelsPerInch / 72.0));
  TValueKeeper keep(c.Font);
  // The box of a row of the text whose right end and foot are at (right, bottom).
  const auto rowBox = [&](const std::string& text, int32_t right, int32_t bottom) {
    return TRect{CheckedSub(CheckedSub(right, CheckedAdd(rows.Mm13, c.TextWidth(text))), pad),
                 CheckedSub(CheckedSub(bottom, c.GetTextMetrics().Height), pad),
                 CheckedAdd(right, pad), CheckedAdd(bottom, pad)};
  };
  const auto size = [](const TRect& r) { return TSize{r.Right - r.Left, r.Bottom - r.Top}; };
  const std::string texts[] = {LegendText(printing, 1), LegendText(printing, 2)};
  for (c.Font = rows.Font;; c.Font.Height += c.Font.Height < 0 ? 1 : -1) {
    const int32_t h = c.GetTextMetrics().Height;
    const int32_t gap = std::max(CheckedSub(rows.Bottom[2], rows.Bottom[1]), h);
    const TRect first = rowBox(texts[0], place.R, rows.Bottom[1]);
    const TRect second = rowBox(texts[1], place.R, CheckedAdd(rows.Bottom[1], gap));
    const TRect block{std::min(first.Left, second.Left), first.Top, first.Right, second.Bottom};
    TRect placed;
    const bool last = std::abs(c.Font.Height) <= smallest;
    bool found = surface.FindClear(size(block), {block.Left, block.Top}, placed);
    TRect rowsAt[2];
    if (found) {
      const int32_t dx = placed.Left - block.Left, dy = placed.Top - block.Top;
      rowsAt[0] = {first.Left + dx, first.Top + dy, first.Right + dx, first.Bottom + dy};
      rowsAt[1] = {second.Left + dx, second.Top + dy, second.Right + dx, second.Bottom + dy};
    } else {
      // Each row on its own, the second under the first where it can.
      found = surface.FindClear(size(first), {first.Left, first.Top}, rowsAt[0]) &&
              surface.FindClear(size(second),
                                {CheckedSub(rowsAt[0].Right, second.Right - second.Left),
                                 CheckedAdd(rowsAt[0].Bottom, gap - h)},
                                rowsAt[1], &rowsAt[0]);
    }
    if (!found && !last) continue;
    if (!found) {
      // Nowhere clear: where the graph gives them.
      rowsAt[0] = first;
      rowsAt[1] = second;
      surface.NoteMiss();
    } else if (c.Font.Height != rows.Font.Height) {
      surface.NoteShrunk();
    }
    for (int32_t i = 0; i < 2; ++i) {
      if (found) ClearGround(surface, rowsAt[i]);
      surface.NoteRect(rowsAt[i]);
      surface.KeepPlaced("legend" + std::to_string(i + 1), rowsAt[i], c.Font.Height);
    }
    at = {rowsAt[row - 1].Right - pad, rowsAt[row - 1].Bottom - pad, c.Font};
    return at;
  }
}

// The legend of a level: its line and its text ending at the right end, in the rows' font.
void DrawLegendRow(TCoordImage& surface, const TLegendPlace& place, const TLegendRows& rows,
                   int32_t row, const std::string& text) {
  TCanvas& c = CanvasOf(surface);
  const TLegendRowPlace at = LegendRowPlace(surface, place, rows, row);
  TValueKeeper keep(c.Font);
  c.Font = at.Font;
  const int32_t mode = c.SetBkMode(TRANSPARENT);
  c.SetTextAlign(TA_RIGHT | TA_BOTTOM);
  c.TextOut(at.Right, at.Bottom, text);
  c.SetBkMode(mode);
  LegendLine(surface, CheckedSub(at.Right, CheckedAdd(rows.Mm13, c.TextWidth(text))), at.Bottom);
}

// A design point's value with its small circle before it, at the place the graph gives it (the
// circle's centre dx mm right and dy mm below the corner, the text's foot left end tx mm right
// and ty mm below it), or where the picture places its texts clear of its lines, the nearest
// place where it meets none.
void DrawPointValue(TCoordImage& surface, const std::string& key, double cornerX, double cornerY,
                    double dx, double dy, double tx, double ty, const std::string& label) {
  TCanvas& c = CanvasOf(surface);
  const TPoint corner = surface.DoubleToPoint(cornerX, cornerY);
  const int32_t r = std::max(surface.Mm_PixX(0.7), 1);
  TPoint centre{CheckedAdd(corner.X, surface.Mm_PixX(dx)), CheckedAdd(corner.Y, surface.Mm_PixY(dy))};
  TPoint foot{CheckedAdd(corner.X, surface.Mm_PixX(tx)), CheckedAdd(corner.Y, surface.Mm_PixY(ty))};
  TValueKeeper keepFont(c.Font);
  if (surface.ClearPlacing()) {
    // Where no place is large enough, in a smaller font, down to MinLegendPoints.
    const int32_t pad = surface.Mm_PixX(0.5);
    const int32_t smallest =
        std::max(1, RoundToInt(MinLegendPoints * c.Font.PixelsPerInch / 72.0));
    for (;; c.Font.Height += c.Font.Height < 0 ? 1 : -1) {
      const int32_t h = c.GetTextMetrics().Height;
      const TRect wanted{CheckedSub(CheckedSub(centre.X, r), pad),
                         CheckedSub(std::min(CheckedSub(foot.Y, h), CheckedSub(centre.Y, r)), pad),
                         CheckedAdd(CheckedAdd(foot.X, c.TextWidth(label)), pad),
                         CheckedAdd(std::max(foot.Y, CheckedAdd(centre.Y, r + 1)), pad)};
      TRect placed;
      const bool found = surface.PlaceClear(
          key, {wanted.Right - wanted.Left, wanted.Bottom - wanted.Top}, {wanted.Left, wanted.Top},
          placed);
      if (!found && std::abs(c.Font.Height) > smallest) continue;
      if (!found)
        surface.NoteMiss();
      else if (c.Font.Height != keepFont.Saved().Height)
        surface.NoteShrunk();
      if (found) ClearGround(surface, placed);
      const int32_t sx = placed.Left - wanted.Left, sy = placed.Top - wanted.Top;
      centre = {CheckedAdd(centre.X, sx), CheckedAdd(centre.Y, sy)};
      foot = {CheckedAdd(foot.X, sx), CheckedAdd(foot.Y, sy)};
      break;
    }
  }
  c.Ellipse(CheckedSub(centre.X, r), CheckedSub(centre.Y, r), CheckedAdd(centre.X, r + 1),
            CheckedAdd(centre.Y, r + 1));
  c.SetTextAlign(TA_LEFT | TA_BOTTOM);
  c.TextOut(foot.X, foot.Y, label);
}

}  // namespace

void DrawSectionCapacityCurve(TCoordImage& surface, int32_t LegendMode, int32_t Level,
                              int32_t Face, TGraphPart Part) {
  TCanvasStateGuard guard(surface);
  TCanvas& c = CanvasOf(surface);
  const TDesignModel& m = DesignModel;
  const bool printing = surface.Printing();
  const int32_t h = c.TextHeight("1");
  if (Part != TGraphPart::Texts)
    DrawCapacityCurve(surface, 1, PileIdForWallType(m.WallType, 1), Level, Face);
  if (Part == TGraphPart::Lines) return;

  const TLegendPlace place = LegendPlace(surface);
  c.Pen.Color = LevelColor(Level);
  c.Pen.Width = CurvePenWidth(surface, Level);
  const std::string text = LegendText(printing, Level);
  // The section page shows one level: its legend takes the first row.
  const TLegendRows rows = LegendRows(surface, place);
  const int32_t row = LegendMode == 1 ? 1 : Level;
  if (Face == 1) {
    DrawLegendRow(surface, place, rows, row, text);
  } else if (LegendMode == 1) {
    // The inner face's curve lies left of the Y axis: its legend stands at the left.
    const int32_t base = printing ? 0 : surface.Mm_PixY(surface.TopMargin());
    const int32_t bottom = CheckedAdd(CheckedAdd(place.T0, base), h);
    LegendLine(surface, place.L0, bottom);
    c.SetTextAlign(TA_LEFT | TA_BOTTOM);
    c.TextOut(CheckedAdd(place.L0, surface.Mm_PixX(13)), bottom, text);
  }

  if (LegendMode == 1) {
    const TRect& r = surface.WinR();
    c.SetTextAlign(TA_CENTER | TA_BOTTOM);
    c.TextOut((r.Left + r.Right) / 2, CheckedAdd(r.Bottom, static_cast<int32_t>(surface.Kohta())),
              m.SectionPageFace == 1 ? OuterFaceText(printing) : InnerFaceText(printing));
  } else if (LegendMode == 2 && Level == 1 && Face == 1) {
    DrawFaceLabels(surface, CheckedMul(surface.Mm_PixY(surface.BottomMargin()), 2));
  } else if (LegendMode == 0 && Level == 1 && Face == 1) {
    DrawFaceLabels(surface, CheckedAdd(surface.Mm_PixY(surface.BottomMargin()), h));
  }
}

void DrawInteractionCurve(TCoordImage& surface, int32_t Family, int32_t Level, int32_t Face,
                          int32_t ColorIndex, TGraphPart Part) {
  const TInteractionCurve& curve = InteractionCurveLists[Family][Level][Face];
  TCanvasStateGuard guard(surface);
  TCanvas& c = CanvasOf(surface);
  const TDesignModel& m = DesignModel;
  const bool printing = surface.Printing();
  const bool lines = Part != TGraphPart::Texts, texts = Part != TGraphPart::Lines;

  const TLegendPlace place = LegendPlace(surface);
  const std::string text = LegendText(printing, Level);
  const int32_t h = c.TextHeight(text);
  const TLegendRows rows = LegendRows(surface, place);
  c.Pen.Color = DrawingColor(ColorIndex);
  c.Pen.Width = CurvePenWidth(surface, Level);
  const auto drawCurve = [&] { surface.FramedPolyline(curve); };
  // On paper the legend is written after the curve, on a clear background: it never hides a
  // curve drawn before it.
  if (printing && lines) drawCurve();
  if (texts) {
    DrawLegendRow(surface, place, rows, Level, text);
    c.SetTextAlign(TA_LEFT | TA_BOTTOM);
    if ((Family == 1 || Family == 3) && Level == 1 && Face == 1) {
      DrawFaceLabels(surface, CheckedAdd(surface.Mm_PixY(surface.BottomMargin()), h));
      c.SetTextAlign(TA_LEFT | TA_BOTTOM);
    }
  }
  if (!printing && lines) drawCurve();

  // The design load of the level, a cross in the level's colour, also where the curves do not
  // reach it.
  if (lines && Family == 3 && Face == 1 && IsDesignLoadMarked(Level)) {
    const TLevelLoad& load = m.LevelLoads[Level];
    surface.NolRist(load.M, load.N, kDesignLoadCross);
    const TPoint at = surface.DoubleToPoint(load.M, load.N);
    const int32_t arm = std::max(surface.Mm_PixX(kDesignLoadCross), 4) / 2 + 1;
    surface.NoteRect({at.X - arm, at.Y - arm, at.X + arm + 1, at.Y + arm + 1});
  }

  // A level whose loads the last check could not place on its curves has no design points.
  if (Family != 3 || m.WallType == WallTypeZigZagWall || !m.DesignPointsCurrent[Level]) return;
  // The design points on the curves.
  const auto mark = [&](const Double2Point& p) {
    surface.NolYmp(p, 1.0);
    const TPoint at = surface.DoubleToPoint(p.Xk, p.Yk);
    const int32_t r = std::max(surface.Mm_PixX(1.0), 1) + 1;
    surface.NoteRect({at.X - r, at.Y - r, at.X + r + 1, at.Y + r + 1});
  };
  const bool showN = m.LevelLoads[Level].ShowN;
  // The moment's point lies on the curves of both faces: it is marked and written once.
  const bool showM = m.LevelLoads[Level].ShowM && Face == 1;
  // Their values in the graph's upper corner, below the legends of both levels (the second 5 mm
  // under the first), so that no text covers another: the first row's text ends 15 mm below the
  // top, unless a legend reaches lower; then every row moves down as far as that takes.
  const double xRight = surface.Xmax(), xLeft = surface.Xmin(), yTop = surface.Ymax();
  const auto value = [](double v) { return FloatToStrFixed(v, 5, 0); };
  // The values in the right corner start 25.6 mm left of it, or further left where a wide text
  // would reach past the graph's edge (1 mm clear of it); the legend circle 1.9 mm before them.
  const auto fromRight = [&](const std::string& label) {
    return std::min(-25.6, -(c.TextWidth(label) / surface.MmToPixX() + 1.0));
  };
  const std::string key = std::to_string(Level) + "/" + std::to_string(Face);
  const auto k = [&] {
    const int32_t legendsBottom = LegendRowPlace(surface, place, rows, 2).Bottom;
    const int32_t firstTop =
        CheckedSub(CheckedAdd(surface.YrKohta(yTop), surface.Mm_PixY(15)), h);
    const int32_t gap = CheckedSub(CheckedAdd(legendsBottom, surface.Mm_PixY(1)), firstTop);
    const double drop = gap > 0 ? gap / surface.MmToPixY() : 0;
    return (Level == 1 ? 0 : 10) + drop;
  };
  // Each point's mark on its curve with the lines, its value with the texts.
  if (showN) {
    c.Pen.Color = RgbColor(0, 128, 0);
    const Double2Point& p = m.DesignPointsAtAxialForce[Level][Face];
    if (lines) mark(p);
    if (texts) {
      const std::string label = "N: " + value(p.Yk) + ", M: " + value(p.Xk);
      const double down = k();
      if (Face == 1) {
        const double dx = fromRight(label);
        DrawPointValue(surface, "N" + key, xRight, yTop, dx - 1.9, 13.5 + down, dx, 15 + down,
                       label);
      } else {
        DrawPointValue(surface, "N" + key, xLeft, yTop, 2, 13.5 + down, 4, 15 + down, label);
      }
    }
  }
  if (showM) {
    c.Pen.Color = RgbColor(255, 0, 0);
    const Double2Point& p = m.DesignPointAtMoment[Level];
    if (lines) mark(p);
    if (texts) {
      const std::string label = "M: " + value(p.Xk) + ", N: " + value(p.Yk);
      const double dx = fromRight(label);
      const double down = k();
      DrawPointValue(surface, "M" + key, xRight, yTop, dx - 1.9, 18.5 + down, dx, 20 + down,
                     label);
    }
  }
}

bool IsDesignLoadMarked(int32_t Level) {
  const TDesignModel& m = DesignModel;
  const TLevelLoad& load = m.LevelLoads[Level];
  return m.WallType != WallTypeZigZagWall && (load.ShowM || load.ShowN);
}

bool IsSelectableAnnexCode(int32_t Code) {
  switch (Code) {
    case 161:
    case 162:
    case 163:
    case 167:
    case 170:
    case 171:
      return true;
    default:
      return false;
  }
}

void DrawCapacityPointMark(TCoordImage& surface, TColor Color, double Y, double X) {
  if (!IsSelectableAnnexCode(DesignModel.DesignCode[1])) return;
  TCanvasStateGuard guard(surface);
  TCanvas& c = CanvasOf(surface);
  c.Pen.Color = Color;
  c.Brush = {clWhite, bsSolid};
  surface.NolYmp(X, Y, 1.0);
}

// ---- Graph limits -------------------------------------------------------------------------------

double WallMRd(int32_t PileId, int32_t Column) {
  if (Column < 1 || Column > 4) RaiseRangeError("Wall resistance column");
  return DesignModel.MomentAtZeroAxial[1][PileId][(Column + 1) / 2][2 - Column % 2];
}

double WallNRd(int32_t PileId, int32_t Column) {
  if (Column < 1 || Column > 4) RaiseRangeError("Wall resistance column");
  return DesignModel.CurveMaxAxialForce[1][PileId][(Column + 1) / 2][2 - Column % 2];
}

namespace {

// The class of a face for the M-V limits: class 4 counts as class 3 without the shell-buckling
// rules.
int32_t LimitClass(int32_t level, int32_t face) {
  const int32_t c = DesignModel.TubeClass[level][face];
  return c == 4 && !ShellBucklingApplies(c) ? 3 : c;
}

// The shear resistance that bounds the M-V and N-V graphs of a face: a filled pile's curves
// end at the level's shear resistance.
double LimitShear(int32_t level, int32_t face) {
  if (HasFill()) return GetLevelShearCapacity(level, DesignModel.FillType);
  return LimitClass(level, face) == 4 ? DesignModel.Class4ShearResistance[level]
                                      : DesignModel.PlasticShearResistance[level];
}

}  // namespace

void GetNMCurveLimits(int32_t PileId, double& Xmin, double& Xmax, double& Ymin, double& Ymax) {
  const TDesignModel& m = DesignModel;
  Xmin = MinReal(m.CurveMinMoment[1][PileId][1][2], m.CurveMinMoment[1][PileId][2][2]);
  Xmax = MaxReal(m.CurveMaxMoment[1][PileId][1][1], m.CurveMaxMoment[1][PileId][2][1]);
  Ymin = 0;
  Ymax = MaxRealArray(
      std::array{WallNRd(PileId, 1), WallNRd(PileId, 2), WallNRd(PileId, 3), WallNRd(PileId, 4)});
}

void GetMVCurveLimits(double& Xmin, double& Xmax, double& Ymin, double& Ymax) {
  const TDesignModel& m = DesignModel;
  Xmin = Xmax = Ymax = 0;
  for (int32_t level = 1; level <= 2; ++level)
    for (int32_t face = 1; face <= 2; ++face) {
      const double V = LimitShear(level, face);
      Xmax = MaxReal(Xmax, V);
      Xmin = MinReal(Xmin, -V);
      const int32_t c = LimitClass(level, face);
      double M = c == 4   ? m.BucklingMomentResistance[level][face]
                 : c == 3 ? m.ElasticMomentResistance[level][face]
                          : m.PlasticMomentResistance[level][face];
      if (face == 2) M = -M;
      Ymax = MaxReal(Ymax, M);
    }
  Ymax =
      MaxRealArray(std::array{Ymax, WallMRd(1, 1), WallMRd(1, 3), -WallMRd(1, 2), -WallMRd(1, 4)});
  Ymin = 0;
}

void GetNVCurveLimits(double& Xmin, double& Xmax, double& Ymin, double& Ymax) {
  Xmin = 0;
  Xmax = 0;
  for (int32_t level = 1; level <= 2; ++level)
    for (int32_t face = 1; face <= 2; ++face)
      Xmax = MaxReal(Xmax, LimitShear(level, face));
  Ymin = 0;
  Ymax = MaxRealArray(std::array{WallNRd(1, 1), WallNRd(1, 2), WallNRd(1, 3), WallNRd(1, 4)});
}

void GetMNVCurveLimits(int32_t PileId, double& Xmin, double& Xmax, double& Ymin, double& Ymax) {
  const TDesignModel& m = DesignModel;
  Xmin = MinReal(m.CurveMinMoment[1][1][1][2], m.CurveMinMoment[1][1][2][2]);
  Xmax = MaxReal(m.CurveMaxMoment[1][1][1][1], m.CurveMaxMoment[1][1][2][1]);
  Ymin = 0;
  Ymax = MaxReal(WallNRd(PileId, 1), WallNRd(PileId, 3));
  for (int32_t level = 1; level <= 2; ++level) {
    if (!IsDesignLoadMarked(level)) continue;
    const TLevelLoad& load = m.LevelLoads[level];
    Xmin = MinReal(Xmin, load.M);
    Xmax = MaxReal(Xmax, load.M);
    Ymin = MinReal(Ymin, load.N);
    Ymax = MaxReal(Ymax, load.N);
  }
}

}  // namespace korvalinjari
