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
  namespace fs = std::filesystem;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string pattern = (fs::temp_directory_path() / "korv_bench_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return 1;
  const fs::path root = pattern;
  ::setenv("HOME", (root / "home").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root / "home/.config").c_str(), 1);
  ::setenv("KORVALINJARI_REGISTRY_DIR", (root / "registry").c_str(), 1);
  fs::create_directories(root / "home/Documents");
  fs::create_directories(root / "prog");
  // The program folder: the standard database and language files of the build.
  for (const auto& entry : fs::directory_iterator(KORV_PROGRAM_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && ext != "" && ext != ".INI" && ext != ".LOG")
      fs::copy_file(entry.path(), root / "prog" / entry.path().filename());
  }
  SetExecutablePathForTests((root / "prog/korvalinjari").string());
  ProgramName = "korvalinjari";

  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("StartUpToTheMainWindow", StartUp)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
