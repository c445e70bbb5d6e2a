// The table of targets and what every entry point shares.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "ErrorUni.h"
#include "FuzzTargets.h"
#include "HttpsClient.h"
#include "KnownFolders.h"
#include "VivuzXmlObj.h"

namespace korvalinjari::fuzz {

// The table is built on the first call and never changes afterwards, so the references and
// pointers into it that FindFuzzTarget hands out hold for the rest of the process.
const std::vector<TFuzzTarget>& FuzzTargets() {
  // Linux passes a word of a command line of at most 32 pages (MAX_ARG_STRLEN).
  constexpr std::size_t kLongestWord = 32 * 4096;
  static const std::vector<TFuzzTarget> targets = {
      {"steel_grades", nullptr, FuzzSteelGrades, kDataFileReadLimit, '\0'},
      {"piles", nullptr, FuzzPiles, kDataFileReadLimit, '\0'},
      {"sheet_piles", nullptr, FuzzSheetPiles, kDataFileReadLimit, '\0'},
      {"concretes", nullptr, FuzzConcretes, kDataFileReadLimit, '\0'},
      {"bar_sizes", nullptr, FuzzBarSizes, kDataFileReadLimit, '\0'},
      {"profile_catalogue", nullptr, FuzzProfileCatalogue, kDataFileReadLimit, '\0'},
      {"language_files", nullptr, FuzzLanguageFiles, kLanguageFileReadLimit + 1, ' '},
      {"ini_file", SetUpIniFile, FuzzIniFile, kIniFileReadLimit, ' '},
      {"command_line", nullptr, FuzzCommandLine, kLongestWord, 'x'},
      {"design_file", SetUpDesignFile, FuzzDesignFile, TSelvikMemberXMLDocument::MaxFileSize, ' '},
      {"update_page", nullptr, FuzzUpdatePage, THttpsRequest{}.MaxBodyBytes, ' '},
  };
  return targets;
}

// Compares the text of the names, not their addresses. The caller must check for null: a build may
// ask for a name that the table lacks.
const TFuzzTarget* FindFuzzTarget(const std::string& name) {
  for (const TFuzzTarget& t : FuzzTargets())
    if (name == t.Name) return &t;
  return nullptr;
}

void RunFuzzInput(const TFuzzTarget& target, const uint8_t* data, std::size_t size) {
  static std::set<std::string> setUp;
  // insert reports true only for a name not seen before, so the setup runs before the target's
  // first input and is skipped for later ones. The name is noted before Setup is called, so a
  // setup that throws is not tried again.
  if (target.Setup != nullptr && setUp.insert(target.Name).second) target.Setup();
  target.Run(data, size);
}

std::size_t FuzzMaxLen(const TFuzzTarget& target) {
  return target.InputLimit + 1;
}

std::vector<std::string> LimitInputs(const TFuzzTarget& target, const std::string& seedFolder) {
  std::string seed;
  std::error_code ec;
  // With an error code a folder that cannot be opened gives an empty loop instead of an exception;
  // the seed then stays empty and both inputs are padding alone.
  for (const auto& entry : std::filesystem::directory_iterator(seedFolder, ec)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A seed above the limit is passed over, so the resize below can only lengthen the seed and
    // never cuts it.
    if (bytes.size() > seed.size() && bytes.size() <= target.InputLimit) seed = std::move(bytes);
  }
  std::vector<std::string> inputs;
  // The order matters to the fuzzer's main program, which names the inputs by index: at_limit,
  // then past_limit. For command_line they are 131072 and 131073 bytes.
  for (const std::size_t size : {target.InputLimit, target.InputLimit + 1}) {
    inputs.push_back(seed);
    inputs.back().resize(size, target.Padding);
  }
  return inputs;
}

namespace {

TFuzzFailureHandler& FailureHandler() {
  static TFuzzFailureHandler handler;
  return handler;
}

// The folder of this process's input files, removed when the process ends normally.
class TFuzzFolder {
 public:
  TFuzzFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korv_fuzz_XXXXXX").string();
    // mkdtemp writes the name it chose over the six X's, so it needs the string's own buffer, and
    // the path is taken from it only after success.
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot create a temporary folder");
    FPath = pattern;
  }
  ~TFuzzFolder() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(FPath, ec);
  }
  TFuzzFolder(const TFuzzFolder&) = delete;
  TFuzzFolder& operator=(const TFuzzFolder&) = delete;
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

}  // namespace

// Passing the returned handler back in restores the former state. An empty handler brings back the
// default of FuzzCheck, which is to abort.
TFuzzFailureHandler SetFuzzFailureHandler(TFuzzFailureHandler handler) {
  TFuzzFailureHandler old = std::move(FailureHandler());
  FailureHandler() = std::move(handler);
  return old;
}

// With a handler set this returns even after a broken check, so callers must be able to go on, and
// one input may report several.
void FuzzCheck(bool ok, const std::string& what) {
  if (ok) return;
  if (FailureHandler()) {
    FailureHandler()(what);
    return;
  }
  std::fprintf(stderr, "Fuzz check failed: %s\n", what.c_str());
  std::abort();
}

std::string FuzzTempFile(const std::string& name) {
  static TFuzzFolder folder;
  return (folder.Path() / name).string();
}

std::string WriteFuzzFile(const std::string& name, const uint8_t* data, std::size_t size) {
  const std::string path = FuzzTempFile(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closing flushes the buffer, so that a failure at that late point still shows in good() below.
  out.close();
  FuzzCheck(out.good(), "the input could not be written to " + path);
  return path;
}

namespace {
TMessageCounter* ActiveCounter = nullptr;
}

TMessageCounter::TMessageCounter() {
  // Counters nest: the newest one takes the messages and the outer one is not told of them. The
  // handler captures nothing and finds its counter through ActiveCounter.
  FOuter = ActiveCounter;
  ActiveCounter = this;
  FOld = SetAppMessageHandler([](const TAppMessageRequest& r) {
    if (ActiveCounter != nullptr) {
      ++ActiveCounter->FCount;
      ActiveCounter->FLastText = r.Text;
    }
    return DefaultMessageResult(r.Buttons);
  });
}

// Undoes the constructor, so counters have to go in the reverse order of their making, as local
// variables do.
TMessageCounter::~TMessageCounter() {
  SetAppMessageHandler(std::move(FOld));
  ActiveCounter = FOuter;
}

}  // namespace korvalinjari::fuzz
