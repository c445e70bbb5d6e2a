// Reference designs of the wall calculation, shared by the tests and the benchmarks: every wall
// type, the empty pile and the concrete fills, with and without corrosion, on the standard pile
// products of the VY series. They need the product lists read (HeadlessStartup) and put a new
// design into the design model the way the input frame would. Also the pieces of the single
// section references: the S355 steel, a tube of given size and the design code with its factors.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "DesignCodeRules.h"
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "MathPack.h"
#include "NormCons.h"
#include "PileDat.h"
#include "PileInputRules.h"
#include "ProductLists.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari::test {

// S355 (355/510 MPa) with a lower yield of 345 MPa for walls above 16 mm.
inline TTerasRec S355() {
  TTerasRec s;
  s.TerLujTxt = "S355";
  s.Materiaali = MaterialSteel;
  s.TerIndex = SteelHotRolled;
  s.AMRaja = 355;
  s.MLujuus = 510;
  s.KimmoKer = 210000;
  s.PaksutAMRajaArvot[1] = s.PaksutAMRajaArvot[2] = 345;
  s.PaksutAMRajaPaksuudet[1] = 16;
  s.PaksutAMRajaPaksuudet[2] = 40;
  return s;
}

// A tube of outer diameter D and wall t (mm) with its ring area, file id 1.
inline TPileRec Tube(double D, double t) {
  TPileRec p;
  p.PileName = "tube";
  p.FileId = 1;
  p.Diameter = D;
  p.Wall = t;
  p.Area = AnnulusArea(D / 2, D / 2 - t);
  return p;
}

// Design code 161 (EN) with the partial factors γM0 1.0, γM1 1.1, γC 1.5 and γS 1.15, steel of
// E = 210000 N/mm², plastic resistance and buckling checked (modes 1).
inline void SetReferenceSectionCode(TDesignModel& m) {
  SetNormi(161, 161, NormiStatusEN, m.DesignCode);
  m.PartialFactorSet.GammaM0 = 1.0;
  m.PartialFactorSet.GammaM1 = 1.1;
  m.PartialFactorSet.GammaC = 1.5;
  m.PartialFactorSet.GammaS = 1.15;
  m.SteelE = 210000;
  m.PlasticMode = 1;
  m.BucklingMode = 1;
}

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

// The bar size of the standard list with that diameter (mm).
inline THarTerRec FindBarSize(double Diameter) {
  const THarTerKokoLista* list = BarSizeLists[1].get();
  if (list != nullptr) {
    const TItemList& sizes = list->Lista();
    for (int i = 0; i < sizes.Count(); ++i)
      if (auto* size = dynamic_cast<THarTerKokoClass*>(sizes.Objects(i)))
        if (size->HarjaTerRec.TerFii == Diameter) return size->HarjaTerRec;
  }
  throw std::runtime_error("no bar size " + std::to_string(Diameter));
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

// ---- Designs as the pages make them ------------------------------------------------------------

// A steel grade of the pile steel list by the start of its name ("S355", "S460MH").
inline TTerasRec ListSteel(const std::string& Name) {
  const TTerasLista& list = *PileSteelLists[1];
  for (int i = 0; i < list.Lista().Count(); ++i)
    if (list.Lista().Strings(i).rfind(Name, 0) == 0) return list.TerasObj(i)->Lujuus();
  throw std::runtime_error("no steel " + Name);
}

// A pile of a level: a product of the VY list, or a custom size (diameter, wall) on the list's
// VYs400/10, of a steel grade of the list.
struct TPileInput {
  std::string Product;
  double D = 0, t = 0;
  std::string Steel = "S355";
};

// A design as the pages make it: the design code as the ribbon chooses it (its defaults and
// partial factors), the wall and lock type, the fill, the piles and the outside allowances
// (air, soil) of both levels, an inside allowance, plastic or elastic design and a sheet-pile
// width (none: a wall of piles alone).
inline void LoadDesignOf(int32_t Code, int32_t WallType, int32_t LockType, int32_t Fill,
                         const TPileInput& Upper, const TPileInput& Lower,
                         std::array<double, 2> Air, std::array<double, 2> Soil, double Inside = 0,
                         int32_t PlasticMode = 1, double Sheet = 0) {
  ResetDesignModel();
  TDesignModel& m = DesignModel;
  CodeFromActionTag(Code, m.DesignCode);
  ApplyCodeDefaults(m.DesignCode);
  TPartialFactorSet& f = m.PartialFactorSet;
  GetPartialFactors(m.DesignOptions, f.GammaM0, f.GammaM1, f.Fifth, f.GammaC, f.GammaS);
  m.PileSeries = PileSeriesVY;
  GetExtraCodeFactors(m.DesignOptions, m.PileSeries, m.ExtraCodeFactors[1], m.ExtraCodeFactors[2]);
  SetFillConcreteValues();
  m.UseCustomPileDiameterAndWall = UsesCustomPileSize(m.DesignCode, WallType);
  m.PlasticMode = PlasticMode;
  m.BucklingMode = 1;
  m.WallType = WallType;
  m.LockType = LockType;
  m.FillType = Fill;
  const TPileInput* piles[] = {&Upper, &Lower};
  for (int level = 1; level <= 2; ++level) {
    const TPileInput& p = *piles[level - 1];
    m.PileRecs[level] = p.Product.empty()
                            ? CustomPileRec(FindVyPile("VYs400/10").PileRec(), p.D, p.t)
                            : FindVyPile(p.Product).PileRec();
    m.SteelRecs[level] = ListSteel(p.Steel);
    m.CorrosionAllowances.Air[level] = Air[static_cast<std::size_t>(level - 1)];
    m.CorrosionAllowances.Soil[level] = Soil[static_cast<std::size_t>(level - 1)];
    m.CorrosionAllowances.Inside[level][1] = 0;
    m.CorrosionAllowances.Inside[level][2] = Inside;
  }
  m.SteelRecs[3] = m.SteelRecs[1];
  for (int calc = 1; calc <= 2; ++calc) {
    m.SelectedSheetPile[calc] = nullptr;
    m.SheetPileRecs[calc] = TSheetPileRec{};
    m.SheetPileRecs[calc].SysWidth = Sheet;
  }
  ClearBarList(1);
  m.BarCount = 0;
  m.BarBundle = m.LastBarBundle = 1;
}

// The concrete of the list by the start of its name ("C40/50").
inline void UseConcrete(const std::string& Name) {
  const TItemList& items = ConcreteLists[1]->Lista();
  for (int i = 0; i < items.Count(); ++i)
    if (items.Strings(i).rfind(Name, 0) == 0) {
      GetBetoniComboRec(items, i, DesignModel.ConcreteRec);
      SetFillConcreteValues();
      return;
    }
  throw std::runtime_error("no concrete " + Name);
}

// The inner tube of a fill: a VY product or a custom size, of a steel of the list.
inline void UseInnerTube(const TPileInput& Tube) {
  TDesignModel& m = DesignModel;
  m.TubeRec = Tube.Product.empty()
                  ? CustomPileRec(FindVyPile("VYs400/10").PileRec(), Tube.D, Tube.t)
                  : FindVyPile(Tube.Product).PileRec();
  m.TubeRec.FileId = 7;
  m.SteelRecs[6] = ListSteel(Tube.Steel);
}

}  // namespace korvalinjari::test
