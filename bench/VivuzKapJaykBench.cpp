// Speed of the combined pile section on reference designs: an empty 813 × 12.5 tube of S355;
// the same filled with C35/45; with 12 bars Ø25; with an inner tube 508 × 10; and a zig-zag
// pair of the empty tube. Each design is loaded and its capacity curves run as the quick
// calculation does (fixed strain tables) and as the accurate one does (strain tables from the
// searched points of the interaction curve); the accurate strain table of a steel tube alone is
// timed for the class-4 813 × 12.5 (elastic limit) and for a class-2 610 × 14.2 (plastic). The
// counters give the strain planes integrated per run ("integrations"), the concrete elements
// that took their values from their mirror element ("reuses"), the points of the first curve
// and its moment at N = 0 (kNm/m); the time per run is Google Benchmark's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "../tests/calculation/VivuzCalcReference.h"
#include "Betoni.h"
#include "DesignCodeRules.h"
#include "MathPack.h"
#include "NormCons.h"
#include "ResultLists.h"
#include "Teras.h"
#include "VivuzCalc.h"
#include "VivuzKapJayk.h"
#include "VivuzMuut.h"

namespace {

using namespace korvalinjari;
using test::Tube;

enum TReference { kEmpty, kFilled, kBars, kInnerTube, kZigZag, kPlastic };

TTerasRec Steel(const char* name, double fy, double E) {
  TTerasRec s;
  s.TerLujTxt = name;
  s.Materiaali = MaterialSteel;
  s.TerIndex = SteelHotRolled;
  s.AMRaja = fy;
  s.MLujuus = fy * 1.4;
  s.KimmoKer = E;
  s.PaksutAMRajaArvot[1] = s.PaksutAMRajaArvot[2] = fy - 10;
  s.PaksutAMRajaPaksuudet[1] = 16;
  s.PaksutAMRajaPaksuudet[2] = 40;
  return s;
}

std::unique_ptr<TTerasMaterClass> BarSteel;

// The design model of a reference section, set up as the wall driver leaves it before the
// capacity curves of level 1.
TTubeClasses SetUp(TReference ref) {
  ClearDesignModel();
  ClearBarList(1);
  TDesignModel& m = DesignModel;
  test::SetReferenceSectionCode(m);
  m.WallType = ref == kZigZag ? WallTypeZigZagWall : WallTypeZavezErod;
  m.LockType = 1;
  m.FillType = ref == kEmpty || ref == kZigZag || ref == kPlastic ? FillNone
               : ref == kFilled                                   ? FillConcrete
               : ref == kBars                                     ? FillConcreteBars
                                                                  : FillConcreteBarsTube;
  const TPileRec pile = ref == kPlastic ? Tube(610, 14.2) : Tube(813, 12.5);
  const TTerasRec s355 = Steel("S355", 355, 210000);
  m.PileRecs[1] = m.PileRecs[2] = pile;
  m.WorkPileRecs[1][1] = m.WorkPileRecs[1][2] = pile;
  m.SteelRecs[1] = m.SteelRecs[2] = m.SteelRecs[6] = s355;
  const double air = ref == kPlastic ? 0.5 : 1.0, soil = ref == kPlastic ? 1.0 : 2.0;
  m.CorrosionAllowances.Air[1] = air;
  m.CorrosionAllowances.Soil[1] = soil;
  m.SheetAngle[1] = 20;
  m.SystemWidth[1] = pile.Diameter / 1000 + 1.2 + 0.05;
  m.SystemWidthAlongWall[1] =
      ref == kZigZag ? m.SystemWidth[1] * std::cos(DegToRad(20)) : m.SystemWidth[1];
  m.SystemWidthAcrossWall[1] = ref == kZigZag ? m.SystemWidth[1] * std::sin(DegToRad(20)) : 0;
  TTubeClasses classes;
  classes[1] = TubeSectionClass(pile, s355, air);
  classes[2] = TubeSectionClass(pile, s355, soil);
  m.TubeClass[1] = classes;
  m.LocalBucklingStrength[1][1][1] = TubeLocalBucklingStrength(pile, s355, air);
  m.LocalBucklingStrength[1][1][2] = TubeLocalBucklingStrength(pile, s355, soil);
  TBetoniRec c35;
  c35.BetLujTxt = "C35/45";
  c35.BetIndex = BetoniCylinderEntered;
  c35.BetKuuLuj = 45;
  c35.BetLieLuj = 35;
  SetBetoniLujuusRec(m.DesignCode, c35, 1, 1.5, 28, 1, m.FillConcreteValues);
  m.ConcreteRec = c35;
  m.CreepFactor = 1.5;
  m.DeadFactor = 0.5;
  if (ref == kInnerTube) m.TubeRec = Tube(508, 10);
  if (ref == kBars) {
    if (!BarSteel) BarSteel = TTerasMaterClass::CreateParam(Steel("A500HW", 500, 200000));
    THarTerRec size;
    size.FileId = 1;
    size.TerFii = 25;
    size.TerAla = Pi / 4 * 25 * 25;
    m.BarSteelObj = BarSteel.get();
    LayoutBars(true, 12, size, 50, 1);
  }
  return classes;
}

void RunCurves(benchmark::State& state, TReference ref, bool accurate) {
  const TTubeClasses classes = SetUp(ref);
  DesignModel.AccurateRun = accurate;
  long integrations = 0;
  long reuses = 0;
  long runs = 0;
  for (auto _ : state) {
    const long before = KapJaykInstance.Integrations();
    const long reusedBefore = KapJaykInstance.ConcreteReuses();
    LoadKapJaykFromModel(1, 1, classes);
    CalcCapacityCurves(1, 1, 1, 1, classes);
    if (ref == kZigZag) {
      CalcCapacityCurves(1, 1, 2, 1, classes);
      CalcZigZagCapacityCurves(1, 1, 1, classes);
    }
    integrations += KapJaykInstance.Integrations() - before;
    reuses += KapJaykInstance.ConcreteReuses() - reusedBefore;
    ++runs;
  }
  state.counters["integrations"] = static_cast<double>(integrations) / static_cast<double>(runs);
  state.counters["reuses"] = static_cast<double>(reuses) / static_cast<double>(runs);
  state.counters["points"] =
      static_cast<double>(CapacityCurveLists[1][ref == kZigZag ? 3 : 1][1][1].size());
  state.counters["M0_kNm"] = [&] {
    double mx = 0, my = 0;
    InterpolateCapacityCurve(1, ref == kZigZag ? 3 : 1, 1, 1, 0.0, mx, my);
    return mx;
  }();
}

// The accurate strain table alone (steel-only sections: the searches of the interaction curve).
void RunAccurateTable(benchmark::State& state, TReference ref) {
  const TTubeClasses classes = SetUp(ref);
  DesignModel.AccurateRun = true;
  LoadKapJaykFromModel(1, 1, classes);
  KapJaykInstance.SetSafetyMode(1);
  KapJaykInstance.SetKapJaykMode(1);
  KapJaykInstance.SetLevel(1);
  KapJaykInstance.SetAddConcreteForce(0);
  KapJaykInstance.SetForceAngle(HalfPi);
  long integrations = 0;
  long runs = 0;
  for (auto _ : state) {
    const long before = KapJaykInstance.Integrations();
    SetCapacityStrainTable(true, 1, 1, 1, classes);
    integrations += KapJaykInstance.Integrations() - before;
    ++runs;
  }
  state.counters["integrations"] = static_cast<double>(integrations) / static_cast<double>(runs);
}

void BM_QuickEmpty(benchmark::State& s) {
  RunCurves(s, kEmpty, false);
}
void BM_QuickFilled(benchmark::State& s) {
  RunCurves(s, kFilled, false);
}
void BM_QuickBars(benchmark::State& s) {
  RunCurves(s, kBars, false);
}
void BM_QuickInnerTube(benchmark::State& s) {
  RunCurves(s, kInnerTube, false);
}
void BM_QuickZigZag(benchmark::State& s) {
  RunCurves(s, kZigZag, false);
}
void BM_AccurateEmpty(benchmark::State& s) {
  RunCurves(s, kEmpty, true);
}
void BM_AccurateFilled(benchmark::State& s) {
  RunCurves(s, kFilled, true);
}
void BM_AccurateBars(benchmark::State& s) {
  RunCurves(s, kBars, true);
}
void BM_AccurateInnerTube(benchmark::State& s) {
  RunCurves(s, kInnerTube, true);
}
void BM_AccurateZigZag(benchmark::State& s) {
  RunCurves(s, kZigZag, true);
}
void BM_AccurateTableEmpty(benchmark::State& s) {
  RunAccurateTable(s, kEmpty);
}
void BM_AccurateTablePlastic(benchmark::State& s) {
  RunAccurateTable(s, kPlastic);
}
void BM_QuickPlastic(benchmark::State& s) {
  RunCurves(s, kPlastic, false);
}
void BM_AccuratePlastic(benchmark::State& s) {
  RunCurves(s, kPlastic, true);
}

BENCHMARK(BM_QuickEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickFilled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickInnerTube)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickZigZag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccurateEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccurateFilled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccurateBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccurateInnerTube)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccurateZigZag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccurateTableEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccurateTablePlastic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickPlastic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccuratePlastic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
