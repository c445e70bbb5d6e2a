// The table of targets and what every entry point shares.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "ErrorUni.h"
#include "FuzzTargets.h"

namespace korvalinjari::fuzz {

const std::vector<TFuzzTarget>& FuzzTargets() {
  static const std::vector<TFuzzTarget> targets = {
      {"steel_grades", nullptr, FuzzSteelGrades},
      {"piles", nullptr, FuzzPiles},
      {"sheet_piles", nullptr, FuzzSheetPiles},
      {"concretes", nullptr, FuzzConcretes},
      {"bar_sizes", nullptr, FuzzBarSizes},
      {"profile_catalogue", nullptr, FuzzProfileCatalogue},
      {"language_files", nullptr, FuzzLanguageFiles},
      {"ini_file", nullptr, FuzzIniFile},
      {"command_line", nullptr, FuzzCommandLine},
      {"design_file", SetUpDesignFile, FuzzDesignFile},
      {"update_page", nullptr, FuzzUpdatePage},
  };
  return targets;
}

const TFuzzTarget* FindFuzzTarget(const std::string& name) {
  for (const TFuzzTarget& t : FuzzTargets())
    if (name == t.Name) return &t;
  return nullptr;
}

void RunFuzzInput(const TFuzzTarget& target, const uint8_t* data, std::size_t size) {
  static std::set<std::string> setUp;
  if (target.Setup != nullptr && setUp.insert(target.Name).second) target.Setup();
  target.Run(data, size);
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
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot create a temporary folder");
    FPath = pattern;
  }
  ~TFuzzFolder() {
    std::error_code ec;
    std::filesystem::remove_all(FPath, ec);
  }
  TFuzzFolder(const TFuzzFolder&) = delete;
  TFuzzFolder& operator=(const TFuzzFolder&) = delete;
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

}  // namespace

TFuzzFailureHandler SetFuzzFailureHandler(TFuzzFailureHandler handler) {
  TFuzzFailureHandler old = std::move(FailureHandler());
  FailureHandler() = std::move(handler);
  return old;
}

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
  out.close();
  FuzzCheck(out.good(), "the input could not be written to " + path);
  return path;
}

namespace {
TMessageCounter* ActiveCounter = nullptr;
}

TMessageCounter::TMessageCounter() {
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

TMessageCounter::~TMessageCounter() {
  SetAppMessageHandler(std::move(FOld));
  ActiveCounter = FOuter;
}

}  // namespace korvalinjari::fuzz
