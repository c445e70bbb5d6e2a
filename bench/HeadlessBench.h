// The main of the benchmarks of whole designs: the program's foundation stood up without a
// window on the standard database files of the build's program folder, in a private home (so
// that nothing of the user's own is read or made), the benchmarks run, and everything taken
// down again.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "HeadlessStartup.h"
#include "VivuzMuut.h"

namespace korvalinjari::bench {

// `registerBenchmarks` runs once the foundation stands, with the private home folder (with a
// trailing "/") where a benchmark may write its files.
inline int RunHeadlessBenchmarks(int argc, char** argv,
                                 const std::function<void(const std::string&)>& registerBenchmarks) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "korv_bench_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return 1;
  const std::string home = pattern;
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  ::setenv("KORVALINJARI_REGISTRY_DIR", (home + "/registry").c_str(), 1);

  THeadlessStartupOptions options;
  options.ProgramFolder = KORV_PROGRAM_DIR;
  options.ProgramName = "Korvalinjari";
  options.SetUpLog = false;
  HeadlessStartup(options);

  registerBenchmarks(home + "/");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  HeadlessShutdown();
  ClearDesignModel();
  std::error_code ec;
  fs::remove_all(home, ec);
  return 0;
}

}  // namespace korvalinjari::bench
