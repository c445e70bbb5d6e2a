// Reference designs of the wall calculation, shared by the tests and the benchmark: every wall
// type, the empty pile and the concrete fills, with and without corrosion, on the standard pile
// products of the VY series. They need the product lists read (HeadlessStartup) and put a new
// design into the design model the way the input frame would.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "FrHarTer.h"
#include "PileDat.h"
#include "ProductLists.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari::test {

struct TReferenceDesign {
  const char* Name;
  int32_t WallType;
  int32_t LockType;
  int32_t Fill;
  bool Corrosion;     // the new design's allowances (air 2, soil 1, inside 1 mm) or none
  const char* Pile1;  // VY products of the upper and the lower level
  const char* Pile2;
};

inline constexpr TReferenceDesign ReferenceDesigns[] = {
    {"Type1Empty", 1, 1, 0, true, "VYs800/12.5", "VYs800/10"},
    {"Type1EmptyUncorroded", 1, 1, 0, false, "VYs600/16", "VYs600/12.5"},
    {"Type1Concrete", 1, 1, 2, true, "VYs800/12.5", "VYs800/12.5"},
    {"Type1Bars", 1, 2, 3, true, "VYs900/14.2", "VYs900/12.5"},
    {"Type1BarsTube", 1, 1, 4, false, "VYs1000/16", "VYs1000/16"},
    {"Type2Empty", 2, 3, 0, true, "VYs600/12.5", "VYs600/10"},
    {"Type2Concrete", 2, 3, 2, false, "VYs700/12.5", "VYs700/12.5"},
    {"Type3Empty", 3, 1, 0, true, "VYs800/14.2", "VYs800/12.5"},
    {"Type3Concrete", 3, 2, 2, false, "VYs700/14.2", "VYs700/14.2"},
};

// The pile product of the standard VY list with that name.
inline const TPileClass& FindVyPile(const std::string& name) {
  const TPileList* list = VyPileLists[1].get();
  if (list != nullptr) {
    for (int i = 0; i < list->ListCount(); ++i) {
      const TPileClass* pile = list->PileObjAt(i);
      if (pile != nullptr && pile->PileRec().PileName == name) return *pile;
    }
  }
  throw std::runtime_error("no VY pile " + name);
}

// The inside corrosion counts (as when the input frame's entry is shown) for every design.
inline constexpr int32_t ReferenceInsideCorrosion = 1;

// A new design with the reference's wall, piles, fill and corrosion: a sheet pile 600 mm wide
// (outline without corners) for wall types 1 and 3 at the new design's angle of 20°, 8 bars of
// the default size for the fills with bars, an inner tube VYs400/10 for fill 4. The comparison
// structure is the new design's tube of the upper level's steel and the same sheet pile.
inline void LoadReferenceDesign(const TReferenceDesign& d) {
  ResetDesignModel();
  TDesignModel& m = DesignModel;
  m.WallType = d.WallType;
  m.LockType = d.LockType;
  m.FillType = d.Fill;
  const TPileClass& upper = FindVyPile(d.Pile1);
  const TPileClass& lower = FindVyPile(d.Pile2);
  m.PileRecs[1] = upper.PileRec();
  m.PileRecs[2] = lower.PileRec();
  m.SteelRecs[1] = upper.PileStrength();
  m.SteelRecs[2] = lower.PileStrength();
  m.SteelRecs[3] = m.SteelRecs[1];
  for (int calc = 1; calc <= 2; ++calc) {
    m.SheetPileRecs[calc] = TSheetPileRec{};
    m.SheetPileRecs[calc].SysWidth = 0.6;
  }
  if (!d.Corrosion) {
    for (int level = 1; level <= 2; ++level) {
      m.CorrosionAllowances.Air[level] = 0;
      m.CorrosionAllowances.Soil[level] = 0;
      m.CorrosionAllowances.Inside[level][1] = 0;
      m.CorrosionAllowances.Inside[level][2] = 0;
    }
  }
  ClearBarList(1);
  m.BarCount = 0;
  if (d.Fill == FillConcreteBars || d.Fill == FillConcreteBarsTube) {
    m.BarBundle = 1;
    m.LastBarBundle = 1;
    LayoutBars(true, 8, m.BarSizeRec, m.ConcreteCover, 1);
    SetBarSteel(m.BarSteelObj);
  }
  if (d.Fill == FillConcreteBarsTube) m.TubeRec = FindVyPile("VYs400/10").PileRec();
}

}  // namespace korvalinjari::test
