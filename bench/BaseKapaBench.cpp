// Speed of the section engine: integrations per second of the two element layouts a pile
// section uses (a concrete circle of 21 rings, a steel tube of 84 sectors), a full capacity
// curve and a largest-moment search of a steel tube. Each benchmark also reports how many
// strain planes its run asks for ("planes") and how many of them were integrated
// ("integrations"); the difference is the planes taken back unchanged within a search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "BaseKapa.h"
#include "MathPack.h"

namespace {

using namespace korvalinjari;

// Counts the strain planes and the integrations of a section.
template <typename Base>
class TCounted : public Base {
 public:
  long Planes = 0;
  long Integrations = 0;
  void AfterIntegration() override { ++Planes; }
};

// A concrete core: the parabola-rectangle law of C35/45 (design values), no tension.
class TConcreteCircleBase : public TBaseKapasiteetti {
 public:
  static constexpr double Fcd = 19.83;
  static constexpr double Ec2 = 0.002;
  static constexpr double Ecu = 0.0035;
  static constexpr double Ecm = 34000;
  using TBaseKapasiteetti::HaeElementtiSuureet;
  void HaeElementtiSuureet(int, int, int, double eps, double& s, double& m) override {
    Law(eps, s, m);
  }
  void HaeElementtiSuureet(int, double& s, double, double, double eps, double& m) override {
    Law(eps, s, m);
  }
  static void Law(double eps, double& s, double& m) {
    const double c = -eps;
    if (c <= 0)
      s = 0;
    else if (c < Ec2)
      s = Fcd * (1 - (1 - c / Ec2) * (1 - c / Ec2));
    else if (c <= Ecu)
      s = Fcd;
    else
      s = 0;
    m = c > 1e-9 ? s / c : Ecm;
  }
};

class TConcreteCircle : public TCounted<TConcreteCircleBase> {
 public:
  TConcreteCircle() {
    SetSectionType(2);
    SetSecWidth(0.610);
    SetSecHeight(0.610);
    SetSeinaVahvuus(0.0142);
    SetMatElemLkm(0, 21);
  }
  void IntegrateBaseSection(int CalcType) override {
    ++Integrations;
    TBaseKapasiteetti::IntegrateBaseSection(CalcType);
  }
};

// A steel tube 610 × 14.2 of S355 in 84 annular sectors: elastic-perfectly-plastic, secant
// modulus, the geometry laid out once.
class TSteelTubeBase : public TBaseKapasiteetti {
 public:
  static constexpr double E = 210000;
  static constexpr double Fy = 355;
  TElementSet Set;
  void IntegrateSection(int CalcType, int) override {
    ElementStrains(Set);
    const int n = Set.Count();
    const double* eps = Set.Eps.data();
    double* stress = Set.Stress.data();
    double* modulus = Set.Modulus.data();
    for (int k = 0; k < n; ++k) {
      const double s = std::clamp(-E * eps[k], -Fy, Fy);
      stress[k] = s;
      modulus[k] = std::fabs(eps[k]) > 1e-12 ? std::fabs(s / eps[k]) : E;
    }
    SumElements(Set, CalcType == 1   ? spForces | spCompressedArea
                     : CalcType == 2 ? spStiffness
                                     : spForces | spCompressedArea | spStiffness);
  }
};

class TSteelTube : public TCounted<TSteelTubeBase> {
 public:
  TSteelTube() {
    const double ro = 0.305, ri = 0.305 - 0.0142;
    const int n = 21;
    const double d = Pi / (2 * n);
    const double rho = AnnularSectorCentroid(ro, ri, d);
    const double a = AnnularSectorArea(ro, ri, d);
    for (int k = 1; k <= 4 * n; ++k) {
      const double t = (k - 0.5) * d;
      Set.Add(rho * std::cos(t), rho * std::sin(t), a, k, 1);
    }
    Set.Finish();
    SetSectionType(2);
    SetSecWidth(2 * ro);
    SetSecHeight(2 * ro);
    SetMatElemLkm(0, 0);
    SetMatSecLkm(1);
    SetMatElemLkm(1, Set.Count());
  }
  void IntegrateSection(int CalcType, int SecNo) override {
    ++Integrations;
    TSteelTubeBase::IntegrateSection(CalcType, SecNo);
  }
};

template <typename Section>
void Report(benchmark::State& state, const Section& s) {
  const double runs = static_cast<double>(state.iterations());
  state.counters["planes"] = static_cast<double>(s.Planes) / runs;
  state.counters["integrations"] = static_cast<double>(s.Integrations) / runs;
  state.counters["integrations/s"] =
      benchmark::Counter(static_cast<double>(s.Integrations), benchmark::Counter::kIsRate);
}

// Alternating planes, so that every call integrates.
template <typename Section>
void IntegrateOnePlane(benchmark::State& state) {
  Section s;
  s.SetShowResults(false);
  double t = -0.0035;
  for (auto _ : state) {
    s.S_Voima(-0.0008, -0.0008, t, 0.002);
    t = t == -0.0035 ? -0.0034 : -0.0035;
    benchmark::DoNotOptimize(s.NuK());
  }
  Report(state, s);
}

void BM_Circle21RingsIntegration(benchmark::State& state) {
  IntegrateOnePlane<TConcreteCircle>(state);
}
void BM_Tube84SectorsIntegration(benchmark::State& state) {
  IntegrateOnePlane<TSteelTube>(state);
}

void BM_TubeCapacityCurve(benchmark::State& state) {
  TSteelTube s;
  s.SetCalcTensileForce(true);
  for (auto _ : state) {
    s.LaskeKapasiteettiKayra();
    benchmark::DoNotOptimize(s.NuK());
  }
  Report(state, s);
}

void BM_TubeLargestMoment(benchmark::State& state) {
  TSteelTube s;
  for (auto _ : state) {
    s.SetForceAngle(Pi / 2);
    benchmark::DoNotOptimize(s.EtsiMksMomentti(1, -0.0035, -0.0035, -1.0, -0.01, 0.01));
  }
  Report(state, s);
}

void BM_TubeLargestMomentAtZeroAxialForce(benchmark::State& state) {
  TSteelTube s;
  for (auto _ : state) {
    s.SetForceAngle(Pi / 2);
    benchmark::DoNotOptimize(s.EtsiMksMomentti(1, -0.0035, -0.0035, 0.0, -0.01, 0.01));
  }
  Report(state, s);
}

BENCHMARK(BM_Circle21RingsIntegration);
BENCHMARK(BM_Tube84SectorsIntegration);
BENCHMARK(BM_TubeCapacityCurve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TubeLargestMoment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TubeLargestMomentAtZeroAxialForce)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
