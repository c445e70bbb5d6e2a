// Time from the program block's start values to the main window on screen: the unit start
// values, the creation of the main window with its frames, the product lists and the text lists,
// and its first show (every database read, the INI file, the language applied, a new design,
// the wall-system table built). Runs on Qt's offscreen platform with a private home and a
// program folder of its own holding the standard database and language files; the counter "ms"
// is the time of one start in milliseconds. Closing the window is not timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FrMainForm.h"
#include "KnownFolders.h"
#include "Korvalinjari.h"
#include "KaytMuut.h"
#include "VivuzMuut.h"
#include "WindowBench.h"

namespace {

using namespace korvalinjari;

void StartUp(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    InitialiseUnits();
    auto form = std::make_unique<TMainForm>();
    form->show();
    QApplication::processEvents();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!form->FAlustettu) state.SkipWithError("the main window did not start");
    state.PauseTiming();
    form.reset();
    ClearDesignModel();
    state.ResumeTiming();
  }
  state.counters["ms"] = benchmark::Counter(1000 * seconds, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWindowBenchmarks(argc, argv, [] {
    benchmark::RegisterBenchmark("StartUpToTheMainWindow", StartUp)->Unit(benchmark::kMillisecond);
  });
}
