// The libFuzzer entry of one target; the build names it (KORV_FUZZ_TARGET_NAME).
//
// The fuzzer makes its inputs through the mutator here, which makes them as libFuzzer's own
// does and notes the longest; at the end of the run the program writes "Longest input made: N
// bytes" (the fuzzer's own inputs, not the seeds, the corpus or the inputs at the limit) into
// its log, and ./fuzz.sh puts it into its table.
//
// Started with KORV_FUZZ_LIMIT_INPUTS naming a folder (and KORV_FUZZ_SEEDS the target's seed
// folder), the program writes the inputs at and just past its reader's limit there ("at_limit",
// "past_limit"), prints the fuzzer's -max_len for the target and ends: ./fuzz.sh asks each
// target so, and runs the two inputs once, before it fuzzes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace {

const korvalinjari::fuzz::TFuzzTarget& Target() {
  static const korvalinjari::fuzz::TFuzzTarget* target =
      korvalinjari::fuzz::FindFuzzTarget(KORV_FUZZ_TARGET_NAME);
  if (target == nullptr) {
    std::fprintf(stderr, "No fuzz target %s in this build\n", KORV_FUZZ_TARGET_NAME);
    std::abort();
  }
  return *target;
}

// The longest input the fuzzer made in this run; none before its first.
std::size_t LongestMade = 0;
bool MadeAny = false;

void ReportLongestMade() {
  if (MadeAny) std::fprintf(stderr, "Longest input made: %zu bytes\n", LongestMade);
}

}  // namespace

// libFuzzer's own mutation, with the input it made noted.
extern "C" std::size_t LLVMFuzzerMutate(uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  (void)seed;
  const std::size_t made = LLVMFuzzerMutate(data, size, maxSize);
  if (!MadeAny || made > LongestMade) LongestMade = made;
  MadeAny = true;
  return made;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  std::atexit(ReportLongestMade);
  const char* folder = std::getenv("KORV_FUZZ_LIMIT_INPUTS");
  if (folder == nullptr) return 0;
  const char* seeds = std::getenv("KORV_FUZZ_SEEDS");
  const std::vector<std::string> inputs =
      korvalinjari::fuzz::LimitInputs(Target(), seeds != nullptr ? seeds : "");
  std::filesystem::create_directories(folder);
  const char* const names[] = {"at_limit", "past_limit"};
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    std::ofstream out(std::filesystem::path(folder) / names[i], std::ios::binary | std::ios::trunc);
    out.write(inputs[i].data(), static_cast<std::streamsize>(inputs[i].size()));
    if (!out) {
      std::fprintf(stderr, "The inputs at the limit could not be written into %s\n", folder);
      std::exit(1);
    }
  }
  std::printf("%zu\n", korvalinjari::fuzz::FuzzMaxLen(Target()));
  std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  korvalinjari::fuzz::RunFuzzInput(Target(), data, size);
  return 0;
}
