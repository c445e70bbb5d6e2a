// The main of the benchmarks of the program's windows: a program folder of its own holding the
// standard database and language files of the build, a private home, Qt's offscreen platform,
// the benchmarks run, and everything taken down again.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <functional>
#include <string>

#include "KaytMuut.h"
#include "KnownFolders.h"

namespace korvalinjari::bench {

// `registerBenchmarks` runs once the application object exists, `tearDown` after the runs while
// it still exists.
inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& registerBenchmarks,
                               const std::function<void()>& tearDown = {}) {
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
  registerBenchmarks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (tearDown) tearDown();

  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}

}  // namespace korvalinjari::bench
