// Replays every committed seed and regression input of every fuzz target through its entry
// point, as the fuzzer would run it: a crash, a leak or undefined behaviour fails under the
// sanitizers of the test build, a broken check of the entry point fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace korvalinjari::fuzz {
// Names a target in the test's output.
void PrintTo(const TFuzzTarget& target, std::ostream* out) {
  *out << target.Name;
}

namespace {

std::vector<std::filesystem::path> InputsOf(const std::string& target) {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path folder = std::filesystem::path(KORV_SOURCE_DIR) / "tests/fuzz" / target;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs one input; the broken checks of the entry point become failures of the test.
void Replay(const TFuzzTarget& target, const std::string& bytes, const std::string& what) {
  const TFuzzFailureHandler old =
      SetFuzzFailureHandler([&](const std::string& check) { ADD_FAILURE() << what << ": " << check; });
  RunFuzzInput(target, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  SetFuzzFailureHandler(old);
}

class FuzzReplayTest : public ::testing::TestWithParam<TFuzzTarget> {};

TEST_P(FuzzReplayTest, EverySeedAndRegressionInput) {
  const TFuzzTarget& target = GetParam();
  const std::vector<std::filesystem::path> inputs = InputsOf(target.Name);
  ASSERT_FALSE(inputs.empty()) << "no seeds for " << target.Name;
  for (const auto& path : inputs)
    Replay(target, Bytes(path), path.lexically_relative(KORV_SOURCE_DIR).string());
  // The empty input is every fuzzer's first.
  Replay(target, "", "the empty input");
}

// The fuzzers try inputs past their readers' limits: every target's longest input is one byte
// past its limit, and the inputs at and just past it that every fuzzer starts from have those
// sizes and run through the target as the fuzzer runs them (the reader takes the one at its
// limit, refuses the other, and a file the program writes back must read again).
TEST_P(FuzzReplayTest, TheInputsAtAndJustPastTheReadersLimit) {
  const TFuzzTarget& target = GetParam();
  ASSERT_GT(target.InputLimit, 4096u);  // libFuzzer's own longest input
  EXPECT_EQ(FuzzMaxLen(target), target.InputLimit + 1);
  const std::string seeds =
      (std::filesystem::path(KORV_SOURCE_DIR) / "tests/fuzz" / target.Name).string();
  const std::vector<std::string> inputs = LimitInputs(target, seeds);
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_EQ(inputs[0].size(), target.InputLimit);
  EXPECT_EQ(inputs[1].size(), FuzzMaxLen(target));
  EXPECT_EQ(inputs[1].back(), target.Padding);
  Replay(target, inputs[0], "the input at the limit");
  Replay(target, inputs[1], "the input just past the limit");
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(FuzzTargets()),
                         [](const ::testing::TestParamInfo<TFuzzTarget>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace korvalinjari::fuzz
