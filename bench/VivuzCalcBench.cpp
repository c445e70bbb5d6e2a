// Speed of the whole wall calculation on the reference designs: every wall type, the empty pile
// and the concrete fills, with and without corrosion, on the standard VY piles. Each design is
// calculated as the input frame does after an input change (quick) and as it does for a result
// page (accurate): system widths, sheet-pile outlines and both wall levels with their capacity
// curves, section values and element resistances. The section remembers its integrations, so
// that a plane integrated once (by the other level, the other pile, or an earlier run of the
// same inputs) is not integrated again: every run here starts with the section's memory
// emptied (outside the timing), as after an input change that touches every plane; the
// "repeated" runs keep it, as after an input change that touches nothing of the section. The
// counters give the strain planes integrated per run ("integrations"), those taken back from
// an equal one ("recalled") and the time of one run in milliseconds ("ms"); the standard
// database files are read once from the build's program folder, with a private home.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "../tests/calculation/VivuzCalcReference.h"
#include "HeadlessBench.h"
#include "VivuzCalc.h"
#include "VivuzKapJayk.h"
#include "VivuzMuut.h"

namespace {

using namespace korvalinjari;

void WholeWall(benchmark::State& state, const test::TReferenceDesign& design, bool accurate,
               bool repeated) {
  test::LoadReferenceDesign(design);
  DesignModel.AccurateRun = accurate;
  KapJaykInstance.ForgetIntegrations();
  long integrations = 0;
  long recalled = 0;
  double seconds = 0;
  for (auto _ : state) {
    if (!repeated) {
      state.PauseTiming();
      KapJaykInstance.ForgetIntegrations();
      state.ResumeTiming();
    }
    const long before = KapJaykInstance.Integrations();
    const long recalledBefore = KapJaykInstance.RecalledIntegrations();
    const auto start = std::chrono::steady_clock::now();
    const int32_t result = CalcWholeWallCapacity(test::ReferenceInsideCorrosion);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    integrations += KapJaykInstance.Integrations() - before;
    recalled += KapJaykInstance.RecalledIntegrations() - recalledBefore;
    if (result != 0) state.SkipWithError("the calculation stopped");
    benchmark::DoNotOptimize(DesignModel.MomentCapacity[1]);
  }
  DesignModel.AccurateRun = false;
  state.counters["integrations"] =
      benchmark::Counter(static_cast<double>(integrations), benchmark::Counter::kAvgIterations);
  state.counters["recalled"] =
      benchmark::Counter(static_cast<double>(recalled), benchmark::Counter::kAvgIterations);
  state.counters["ms"] = benchmark::Counter(1000 * seconds, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunHeadlessBenchmarks(argc, argv, [](const std::string&) {
    for (bool repeated : {false, true}) {
      for (const test::TReferenceDesign& design : test::ReferenceDesigns) {
        for (bool accurate : {false, true}) {
          const std::string name = std::string("WholeWall/") + design.Name +
                                   (accurate ? "/accurate" : "/quick") +
                                   (repeated ? "/repeated" : "");
          benchmark::RegisterBenchmark(name.c_str(), WholeWall, design, accurate, repeated)
              ->Unit(benchmark::kMillisecond);
        }
      }
    }
  });
}
