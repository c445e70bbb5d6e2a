// Time to open a result page whose results are current: the page's tab clicked on the ribbon and
// the window painted at once, the values, tables and graphs of a concrete-filled pile with its
// design loads included (the graphs of the first page in each of their three modes). Runs the
// whole program on Qt's offscreen platform, 1400 x 900 pixels; the counter "ms" is the time of
// one opening in milliseconds. Leaving the page for the pile page is not timed.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <chrono>
#include <memory>

#include "../tests/calculation/VivuzCalcReference.h"
#include "FrMainForm.h"
#include "FrResFrame1.h"
#include "Korvalinjari.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"
#include "WindowBench.h"
#include "ui_FrMainForm.h"

namespace {

using namespace korvalinjari;

std::unique_ptr<TMainForm> Form;

// The program with a concrete-filled pile computed and its results handed to the window.
void StartWithResults() {
  InitialiseUnits();
  Form = std::make_unique<TMainForm>();
  Form->resize(1400, 900);
  Form->show();
  QApplication::processEvents();
  for (const test::TReferenceDesign& d : test::ReferenceDesigns)
    if (std::string(d.Name) == "Type1Concrete") test::LoadReferenceDesign(d);
  TDesignModel& m = DesignModel;
  m.LevelLoads[1] = {0, 800, 150, true, true};
  m.LevelLoads[2] = {0, 400, 2000, true, true};
  m.AccurateRun = true;
  CalcWholeWallCapacity(test::ReferenceInsideCorrosion);
  m.AccurateRun = false;
  UpdateConcreteDesignCurve();
  UpdateBarDesignCurve();
  Form->CalcDoneNotify();
}

void OpenPage(benchmark::State& state, int page, int graphMode) {
  if (!DesignModel.ResultsCurrent) {
    state.SkipWithError("the results are not current");
    return;
  }
  Form->Res1Frame->SetGraphMode(graphMode);
  Form->UpdateLoadToolBars(graphMode);
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Form->ToolBarPagerTabClick(nullptr, 2);
    Form->repaint();
    QApplication::processEvents();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    Form->ToolBarPagerTabClick(nullptr, page);
    Form->repaint();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms"] = benchmark::Counter(1000 * seconds, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWindowBenchmarks(
      argc, argv,
      [] {
        StartWithResults();
        benchmark::RegisterBenchmark("OpenResultPage/Capacity", OpenPage, 3, 0)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("OpenResultPage/Interaction", OpenPage, 3, 1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("OpenResultPage/Materials", OpenPage, 3, 2)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("OpenSectionPage", OpenPage, 4, 0)
            ->Unit(benchmark::kMillisecond);
      },
      [] {
        Form.reset();
        ClearDesignModel();
      });
}
