// Whether the design model holds a design that its inputs could have made: every value where
// its input field allows it, every product and grade one of the lists' or none. Shared by the
// robustness test of the design file and its fuzz target.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "Cp1252.h"
#include "PileDat.h"
#include "PileInputRules.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari::test {

// The first value of the model that is out of place, described; empty when the model is sound.
inline std::string UnsoundDesignValue() {
  const TDesignModel& m = DesignModel;
  auto in = [](double v, double low, double high) { return v >= low && v <= high; };
  if (!m.FileNamed) return "the design is not named";
  if (!(in(m.WallType, 1, 3) && in(m.LockType, 1, 3) && in(m.FillType, 0, 4)))
    return "wall, lock or fill type";
  if (m.PileSeries != PileSeriesVX && m.PileSeries != PileSeriesVY) return "pile series";
  const TPartialFactorSet& f = m.PartialFactorSet;
  for (double factor : {f.GammaM0, f.GammaM1, f.GammaC, f.GammaS})
    if (!(factor > 0 && factor <= 10)) return "partial factor " + std::to_string(factor);
  if (!(in(m.CreepFactor, 0, 10) && in(m.DeadFactor, 0, 1))) return "creep or dead factor";
  if (!in(m.ConcreteCover, 10, 100)) return "concrete cover";
  const TCorrosionAllowances& c = m.CorrosionAllowances;
  for (int level = 1; level <= 2; ++level)
    if (!(in(c.Air[level], 0, 15) && in(c.Soil[level], 0, 15) && in(c.Inside[level][2], 0, 15)))
      return "corrosion allowance";
  if (!(in(m.CustomPileSize[1], 400, 1220) && in(m.CustomPileSize[2], 8, 23) &&
        in(m.CustomPileSize[3], 8, 23)))
    return "custom pile size";
  if (!(m.BarCount == 0 || in(m.BarCount, 4, 30))) return "bar count";
  if (!in(m.BarBundle, 1, 3)) return "bar bundle";
  if (!(in(m.PileRecs[3].Diameter, 100, 2000) && in(m.PileRecs[3].Wall, 2, 50)))
    return "original structure";
  if (!(m.WallType != WallTypeZigZagWall ||
        (in(m.SheetAngle[1], 5, 50) && in(m.SheetAngle[2], 5, 50))))
    return "sheet angle";
  if (!in(m.WallMassInputs.WallLength, 10, 9999)) return "wall length";
  for (int level = 1; level <= 2; ++level) {
    const TLevelLoad& load = m.LevelLoads[level];
    if (!ShearLoadInput.Holds(load.V)) return "shear force";
    if (!(load.ShowM ? MomentLoadInput.Holds(load.M) : load.M == 1.0)) return "moment";
    if (!(load.ShowN ? AxialLoadInput.Holds(load.N) : load.N == 1.0)) return "axial force";
  }
  // The corrosion fields' rule: a pile of the lists keeps wall enough (the inside allowance
  // counts in an empty pile); bars fit the upper pile.
  for (int level = 1; level <= 2; ++level) {
    if (m.SelectedPile[level] == nullptr || UsesCustomPileSize(m.DesignCode, m.WallType)) continue;
    const TCorrosionAllowances& c = m.CorrosionAllowances;
    if (CorrosionReplacement(m.FillType, m.BarCount, m.PileRecs[level],
                             std::max(c.Air[level], c.Soil[level]),
                             m.FillType == FillNone ? c.Inside[level][2] : 0))
      return "corrosion leaves too thin a wall at level " + std::to_string(level);
  }
  if (m.FillType == FillConcreteBars && m.SelectedPile[1] != nullptr &&
      CheckBarSpacing(m.BarCount, m.BarSizeRec, m.BarBundle, m.ConcreteCover) == -1)
    return "bars do not fit";
  if (!std::isfinite(m.TargetDate)) return "target date";
  for (int level = 1; level <= 2; ++level) {
    if (Utf8Length(m.PileRecs[level].PileName) > 30) return "pile name";
    if (Utf8Length(m.SteelRecs[level].TerLujTxt) > 20) return "steel grade name";
    const TPileClass* pile = m.SelectedPile[level];
    if (!(pile != nullptr ? m.PileRecs[level] == pile->PileRec() : m.PileRecs[level].Diameter == 0))
      return "pile " + std::to_string(level) + " is not its product";
  }
  if (!(m.SelectedTube == nullptr || m.TubeRec == m.SelectedTube->PileRec()))
    return "tube is not its product";
  if (m.BarSteelObj == nullptr) return "no bar steel";
  return {};
}

}  // namespace korvalinjari::test
