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
#include <string_view>
#include <vector>

#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "FuzzTargets.h"
#include "IniFile.h"
#include "PileDat.h"
#include "SheetPileDat.h"
#include "UserLista.h"
#include "VivuzMuut.h"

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

// The items a reader finds in an input: the products of a list with their grades or corners,
// the groups, factories and entries of the catalogue, the lines of a language file, the keys of
// an INI file, the words of a command line, the elements of a design file, the entries of the
// update page. 0 for an input the reader refuses.
std::size_t ItemsIn(const std::string& target, const std::string& bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const auto count = [&](std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1))
      ++n;
    return n;
  };
  const TMessageCounter messages;
  const auto read = [&](auto& list) {
    return list.BlockReadFile() == 0 ? static_cast<std::size_t>(list.Lista().Count()) : 0;
  };
  const std::string path = WriteFuzzFile("counted", data, bytes.size());
  if (target == "steel_grades") {
    TTerasLista list(path, "", false);
    return read(list);
  }
  if (target == "piles") {
    TPileList list(PileSeriesVY, path, "VY", true);
    std::size_t n = read(list);
    for (int i = 0; n > 0 && i < list.Lista().Count(); ++i)
      n += static_cast<std::size_t>(list.PileObjAt(i)->StrengthCount());
    return n;
  }
  if (target == "sheet_piles") {
    TSheetPileList list(1, path, "ArcelorMittal", false);
    std::size_t n = read(list);
    for (int i = 0; n > 0 && i < list.Lista().Count(); ++i)
      n += static_cast<std::size_t>(list.PileObjAt(i)->CornerCount());
    return n;
  }
  if (target == "concretes") {
    TPileConcreteLista list(path, "", false);
    return read(list);
  }
  if (target == "bar_sizes") {
    THarTerKokoLista list(path, "", false);
    list.SetListaIndex(1);
    return read(list);
  }
  if (target == "profile_catalogue") {
    TUserLista list(path, "");
    if (list.BlockReadFile() != 0) return 0;
    return static_cast<std::size_t>(list.Ryhmat().Count() + list.Tehtaa().Count() +
                                    list.ProfileListCount());
  }
  if (target == "language_files") return count("\n");
  if (target == "ini_file") {
    const TIniFile ini(path);
    std::size_t n = 0;
    for (const std::string& section : ini.ReadSections())
      n += ini.ReadSection(section).size();
    return n;
  }
  if (target == "command_line") return count(std::string_view("\0", 1)) + 1;
  if (target == "design_file") return count("<") - count("</") - count("<?");
  if (target == "update_page") return count("<p hidden>");
  ADD_FAILURE() << "no count for " << target;
  return 0;
}

// Every target is fuzzed from a seed of many items (hundreds of products, every user group,
// a thousand catalogue entries, a whole language file, thousands of INI keys, hundreds of
// words, a thousand unknown elements of a design nested two hundred deep, a thousand entries of
// the update page), so that the fuzzer's inputs reach the paths of large counts, not only
// those of two or three items.
TEST_P(FuzzReplayTest, TheSeedsHoldAnInputOfManyItems) {
  const TFuzzTarget& target = GetParam();
  const std::string name = target.Name;
  const std::size_t wanted = name == "language_files" ? 1000 : 300;
  std::size_t most = 0;
  for (const auto& path : InputsOf(target.Name))
    most = std::max(most, ItemsIn(name, Bytes(path)));
  EXPECT_GE(most, wanted);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(FuzzTargets()),
                         [](const ::testing::TestParamInfo<TFuzzTarget>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace korvalinjari::fuzz
