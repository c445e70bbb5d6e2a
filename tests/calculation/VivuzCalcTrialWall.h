// The trial wall: the wall met when the program was tried as a new user would try it, kept
// for every test that shows what an engineer saw on it. Wall type 1 with the E21 lock and no
// sheet-pile profile, VYs400/16 over VYs400/8, both S355J2H, no fill, elastic design, the
// buckling check off, gamma_M0 1.05 and gamma_M1 1.20, corrosion inside 0.5 / 1.5, against
// air 2.5 / 3.0 and against soil 1.2 / 0.8 mm (upper / lower level). Its lower level is class 4
// on both faces; the upper level is not.
#pragma once

#include <cstdint>

#include "SheetPileDat.h"
#include "VivuzCalc.h"
#include "VivuzCalcDesignFixture.h"
#include "VivuzCalcReference.h"
#include "VivuzMuut.h"

namespace korvalinjari::test {

// What the engineer sees of the trial wall (kNm/m, kN/m): the lower level's moment resistances
// in elastic design, each with its compressed face's outer fibre (the allowance taken off) at the
// yield strain and the tensioned edge within 10 per mille (a fibre model of the worn ring by
// hand: 362.7 / -446.0), and its shear resistance, the plastic one.
inline constexpr double TrialLowerMRdAir = 362.6;
inline constexpr double TrialLowerMRdSoil = -446.0;
inline constexpr double TrialLowerVRd = 1188.3;

// The trial wall as a new design in the design model (the product lists read); its inside
// corrosion counts, as with the entry shown (ReferenceInsideCorrosion).
inline void LoadTrialWall() {
  ResetDesignModel();
  TDesignModel& m = DesignModel;
  m.WallType = WallTypeZavezErod;
  m.LockType = LockTypeE21;
  m.FillType = FillNone;
  m.PlasticMode = 2;
  m.BucklingMode = 0;
  m.PartialFactorSet.GammaM0 = 1.05;
  m.PartialFactorSet.GammaM1 = 1.20;
  const TPileClass& upper = FindVyPile("VYs400/16");
  const TPileClass& lower = FindVyPile("VYs400/8");
  m.PileRecs[1] = upper.PileRec();
  m.PileRecs[2] = lower.PileRec();
  m.SteelRecs[1] = upper.PileStrength();
  m.SteelRecs[2] = lower.PileStrength();
  m.SteelRecs[3] = m.SteelRecs[1];
  // No sheet-pile profile: the results are those of the piles alone.
  m.SelectedSheetPile[1] = nullptr;
  m.SheetPileRecs[1] = TSheetPileRec{};
  const double inside[] = {0.5, 1.5}, air[] = {2.5, 3.0}, soil[] = {1.2, 0.8};
  for (int level = 1; level <= 2; ++level) {
    m.CorrosionAllowances.Air[level] = air[level - 1];
    m.CorrosionAllowances.Soil[level] = soil[level - 1];
    m.CorrosionAllowances.Inside[level][1] = 0;
    m.CorrosionAllowances.Inside[level][2] = inside[level - 1];
  }
  ClearBarList(1);
  m.BarCount = 0;
}

// A test of the trial wall: the foundation stood up as for the reference designs, the trial
// wall loaded for every test (not yet computed: Run computes it).
class TTrialWallFixture : public TDesignFixture {
 protected:
  void SetUp() override {
    TDesignFixture::SetUp();
    LoadTrialWall();
  }
};

}  // namespace korvalinjari::test
