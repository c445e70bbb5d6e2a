// The outlines of the sheet pile between two piles that the drawing of the wall section shows:
// the chosen sheet pile's own outline, the outline placed in the gap between two piles and
// centred on the origin, and for zig-zag walls the same outline turned by plus and minus the
// wall angle.
#include <vector>

#include "MathPack.h"
#include "SheetPileDat.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {

bool IsSheetPileProfileMissing() {
  const TDesignModel& m = DesignModel;
  const bool needed = m.WallType == WallTypeZavezErod || m.WallType == WallTypeZigZagWall;
  return needed && m.SelectedSheetPile[1] == nullptr;
}

void CopySheetPileOutline() {
  TDesignModel& m = DesignModel;
  const TSheetPileClass* sheet = m.SelectedSheetPile[1];
  if (m.SheetPileRecs[1].NodeCount <= 0 || sheet == nullptr) return;
  const int32_t count = MaxInteger(sheet->PileRec().NodeCount, 0);
  // Read every corner first, so that a sheet pile short of corners changes nothing.
  std::vector<Double2Point> corners;
  corners.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 1; i <= count; ++i)
    corners.push_back(sheet->GetTlNode(i).XYk);
  for (auto& outline : m.SheetPileOutlines)
    outline.resize(corners.size());
  m.SheetPileOutlines[1] = std::move(corners);
}

void BuildSheetPileOutlines() {
  TDesignModel& m = DesignModel;
  const std::vector<Double2Point>& own = m.SheetPileOutlines[1];
  std::vector<Double2Point>& placed = m.SheetPileOutlines[2];
  std::vector<Double2Point>& turned = m.SheetPileOutlines[3];
  // The clear distance between two piles, mm.
  const double gap = 1000 * m.SystemWidth[1] - m.PileRecs[1].Diameter;
  const std::size_t n = own.size();
  if (m.WallType == WallTypeVYPileWall || m.SheetPileRecs[1].NodeCount <= 0 || n < 2) {
    placed = {Double2Point{0, 0}, Double2Point{gap, 0}};
  } else {
    // The outline keeps its shape, its ends are stretched to the pile faces.
    const double shift = (gap - own[n - 1].Xk) / 2;
    placed.resize(n);
    placed[0] = Double2Point{0, 0};
    for (std::size_t i = 1; i + 1 < n; ++i)
      placed[i] = Double2Point{own[i].Xk + shift, own[i].Yk};
    placed[n - 1] = Double2Point{gap, own[n - 1].Yk};
  }
  turned.resize(placed.size());

  const double angle = m.WallType == WallTypeZigZagWall ? DegToRad(m.SheetAngle[1]) : 0.0;
  const double middle = placed.back().Xk / 2;
  const Double2Point origin{0, 0};
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Double2Point p{placed[i].Xk - middle, placed[i].Yk};
    RotatePoint(p, origin, placed[i], angle);
    RotatePoint(p, origin, turned[i], -angle);
  }
}

}  // namespace korvalinjari
