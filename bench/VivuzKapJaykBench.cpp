// Speed of the combined pile section on reference designs: an empty 813 × 12.5 tube of S355;
// the same filled with C35/45; with 12 bars Ø25; with an inner tube 508 × 10; and a zig-zag
// pair of the empty tube. Each design is loaded and its capacity curves run as the quick
// calculation does (fixed strain tables) and as the accurate one does (strain tables from the
// searched points of the interaction curve); the accurate strain table of a steel tube alone is
// timed for the class-4 813 × 12.5 (elastic limit) and for a class-2 610 × 14.2 (plastic). The
// counters give the strain planes integrated per run ("integrations"), the concrete elements
// that took their values from their mirror element ("reuses"), the points of the first curve
// and its moment at N = 0 (kNm/m); the time per run is Google Benchmark's. Every run starts
// with the section's memory of integrations emptied.
//
// One integration of a section against a plain fibre integration of the same elements with the
// same laws, as a user would write it ("baseline"): the concrete circle of the filled 813 ×
// 12.5 alone (21 rings, 924 elements, C35/45 design values), the empty 813 × 12.5 tube (124
// sectors, local buckling) and the filled section (circle and 84 sectors), each at a plane of a
// capacity curve (compressed top edge at −3.5 ‰, bottom edge +2 ‰). Each timed step integrates
// the plane once with the engine and once with the baseline; the counters give the time of one
// integration of each in microseconds ("engine_us", "baseline_us"), their ratio ("ratio") and
// the largest difference of N, Mx and My between the two, relative to the value or to 1e-6 MN
// (MNm) where the value is smaller ("difference").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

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
  const double fy = YieldStrengthForThickness(s355, IsNominalYieldCode(), pile.Wall);
  classes[1] = TubeSectionClass(pile, fy, air);
  classes[2] = TubeSectionClass(pile, fy, soil);
  m.TubeClass[1] = classes;
  m.LocalBucklingStrength[1][1][1] = TubeLocalBucklingStrength(pile, s355, fy, air);
  m.LocalBucklingStrength[1][1][2] = TubeLocalBucklingStrength(pile, s355, fy, soil);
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
    state.PauseTiming();
    KapJaykInstance.ForgetIntegrations();
    state.ResumeTiming();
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
    state.PauseTiming();
    KapJaykInstance.ForgetIntegrations();
    state.ResumeTiming();
    const long before = KapJaykInstance.Integrations();
    SetCapacityStrainTable(true, 1, 1, 1, classes);
    integrations += KapJaykInstance.Integrations() - before;
    ++runs;
  }
  state.counters["integrations"] = static_cast<double>(integrations) / static_cast<double>(runs);
}

// ---- One integration against a plain fibre integration -------------------------------------

// The sums of a plain fibre integration: the section's N, Mx, My and its compression and
// tension resultants, and the compressed area and its force.
struct TFibreSums {
  double N = 0, Mx = 0, My = 0, NPur = 0, MxPur = 0, MyPur = 0, NVeto = 0, MxVeto = 0, MyVeto = 0;
  double Ac = 0, NAc = 0;
};

struct TFibre {
  double X, Y, A;
  int Face;  // tube sectors: 1 air, 2 soil
};

// A fibre section as a user would write it: the fibres of the concrete circle and of the pile
// tube laid out as the section lays them out, and one loop over all of them with the laws of
// the material units (the concrete curve of Betoni.h, the steel line of Teras.h) and the design
// factors of the loaded section.
class TFibreBaseline {
 public:
  TFibreBaseline(const TKapJayk& k, bool concrete, bool tube) {
    const TPileRec& pile = k.Pile();
    const double D = pile.Diameter, t = pile.Wall;
    FHalf = D / 2000;
    if (concrete) {
      const TBetoniLujuusRec& v = k.Betoni();
      FCurve = BetoniCurveOf(v);
      FGammaC = k.GetVarmKer(0);
      FFck = v.Fck;
      FKutC1 = v.KutC1;
      FAlfa = GetAlfCcKer(0, DesignModel.DesignCode, v) * GetAlfCcKer(1, DesignModel.DesignCode, v);
      // 21 rings of equal width from the outside in, ring c in 4c sectors at their centroids.
      const int n = 21;
      const double R = FHalf - t / 1000;
      double ro = R;
      for (int c = n; c >= 1; --c) {
        const double dphi = Pi / (2 * c);
        const double ri = std::max(0.0, (c - 1) * R / n);
        const double a = (ro * ro - ri * ri) * Pi / (4 * c);
        const double rc = AnnularSectorCentroid(ro, ri, dphi);
        for (int j = 1; j <= c; ++j) {
          const double phi = (j - 0.5) * dphi;
          for (const double sx : {1.0, -1.0})
            for (const double sy : {1.0, -1.0})
              FFibres.push_back({sx * rc * std::cos(phi), sy * rc * std::sin(phi), a, 0});
        }
        ro = ri;
      }
    }
    if (tube) {
      // 4n sectors, the outside corrosion of each sector's face taken off its outer radius.
      const int n = concrete ? 21 : 31;
      const double dTheta = Pi / (2 * n);
      for (int j = 1; j <= 4 * n; ++j) {
        const double theta = (j - 0.5) * dTheta;
        const int face = theta < Pi ? 1 : 2;
        const double Ro = D / 2 - k.GetCorrosionOut(1, face), ri = D / 2 - t;
        const double rho = AnnularSectorCentroid(Ro, ri, dTheta) / 1000;
        FFibres.push_back({rho * std::cos(theta), rho * std::sin(theta),
                           AnnularSectorArea(Ro, ri, dTheta) / 1e6, face});
      }
      const TTerasRec& steel = DesignModel.SteelRecs[1];
      FE = steel.KimmoKer;
      FFy = PileYieldStrength(1, 1);
      FBuckles = k.NoteBuckling() == 1 && k.Buckles() == 1;
      FGamma = k.GetTubeSafetyFactor(0);
      FEpsY = k.GetEpsSyk(2);
      for (int f = 1; f <= 2; ++f)
        FFaceFy[f - 1] = FBuckles ? std::min(FFy, k.GetBucklingTension(f)) : FFy;
    }
  }

  TFibreSums Integrate(double L, double R, double T, double B) const {
    TFibreSums s;
    const double gx = (L - R) / (2 * FHalf), gy = (B - T) / (2 * FHalf);
    for (const TFibre& f : FFibres) {
      const double eps = B - gx * f.X - gy * (f.Y + FHalf);
      double stress = 0;
      if (f.Face == 0) {
        const double c = BetoniCurveStress(FCurve, eps, false, -0.02);
        stress = FAlfa * (eps < 0 && -eps < FKutC1 ? std::min(c, FFck / FGammaC) : c / FGammaC);
      } else {
        const double fy = FBuckles && eps < 0 ? FFaceFy[f.Face - 1] : FFy;
        const double c = SteelStressAtRoomTemperature(eps, StrainAtStrength(fy, FE), fy);
        stress = std::fabs(eps) > FEpsY || FBuckles
                     ? c / FGamma
                     : SignOf(c) * std::min(std::fabs(c), fy / FGamma);
      }
      const double force = stress * f.A;
      s.N += force;
      s.My += force * f.X;
      s.Mx += force * f.Y;
      if (stress > 0) {
        s.Ac += f.A;
        s.NAc += force;
      }
      if (stress >= 0) {
        s.NPur += force;
        s.MyPur += force * f.X;
        s.MxPur += force * f.Y;
      } else {
        s.NVeto += force;
        s.MyVeto += force * f.X;
        s.MxVeto += force * f.Y;
      }
    }
    return s;
  }

  int Count() const { return static_cast<int>(FFibres.size()); }

 private:
  std::vector<TFibre> FFibres;
  double FHalf = 0;
  TBetoniCurve FCurve;
  double FGammaC = 1, FFck = 0, FKutC1 = 0, FAlfa = 1;
  double FE = 0, FFy = 0, FGamma = 1, FEpsY = 0;
  bool FBuckles = false;
  double FFaceFy[2] = {0, 0};
};

enum TSectionPart { kCircle, kTube, kFilledSection };

void EngineAgainstBaseline(benchmark::State& state, TSectionPart part) {
  const TTubeClasses classes = SetUp(part == kTube ? kEmpty : kFilled);
  TKapJayk& k = KapJaykInstance;
  LoadKapJaykFromModel(1, 1, classes);
  // The state of a capacity curve of face 1 (design values, forces only).
  k.SetSafetyMode(1);
  k.SetKapJaykMode(1);
  k.SetLevel(1);
  k.SetAddConcreteForce(part == kTube ? 0 : 1);
  SetCapacityStrainTable(false, 1, 1, 1, classes);
  if (part == kCircle) k.SetMatElemLkm(2, 0);
  k.SetShowResults(false);
  const TFibreBaseline baseline(k, part != kTube, part != kCircle);
  double engineSeconds = 0, baselineSeconds = 0, difference = 0;
  long step = 0;
  for (auto _ : state) {
    // A plane not integrated before, so that the engine integrates every time.
    const double T = -0.0035 + 1e-12 * static_cast<double>(++step % 1000000);
    const auto t0 = std::chrono::steady_clock::now();
    k.S_Voima(-0.0008, -0.0008, T, 0.002);
    const auto t1 = std::chrono::steady_clock::now();
    const TFibreSums b = baseline.Integrate(-0.0008, -0.0008, T, 0.002);
    const auto t2 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(b);
    engineSeconds += std::chrono::duration<double>(t1 - t0).count();
    baselineSeconds += std::chrono::duration<double>(t2 - t1).count();
    for (const auto& [e, f] : {std::pair{k.NuK(), b.N}, {k.MuXk(), b.Mx}, {k.MuYk(), b.My}})
      difference = std::max(difference, std::fabs(e - f) / std::max(1e-6, std::fabs(f)));
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["elements"] = baseline.Count();
  state.counters["engine_us"] = 1e6 * engineSeconds / runs;
  state.counters["baseline_us"] = 1e6 * baselineSeconds / runs;
  state.counters["ratio"] = engineSeconds / baselineSeconds;
  state.counters["difference"] = difference;
}

void BM_CircleEngineAgainstBaseline(benchmark::State& s) {
  EngineAgainstBaseline(s, kCircle);
}
void BM_TubeEngineAgainstBaseline(benchmark::State& s) {
  EngineAgainstBaseline(s, kTube);
}
void BM_FilledSectionEngineAgainstBaseline(benchmark::State& s) {
  EngineAgainstBaseline(s, kFilledSection);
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

BENCHMARK(BM_CircleEngineAgainstBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TubeEngineAgainstBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilledSectionEngineAgainstBaseline)->Unit(benchmark::kMicrosecond);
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
