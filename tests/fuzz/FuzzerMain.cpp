// The libFuzzer entry of one target; the build names it (KORV_FUZZ_TARGET_NAME).
#include <cstdio>
#include <cstdlib>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  korvalinjari::fuzz::RunFuzzInput(Target(), data, size);
  return 0;
}
