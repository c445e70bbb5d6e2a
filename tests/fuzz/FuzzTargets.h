// The fuzz targets: one entry point per reader of outside input, each taking the bytes of one
// input. The same entry points run under libFuzzer (build/fuzz, one program per target) and
// in the ordinary test build, where a test replays the committed seeds and regression inputs.
//
// An entry point feeds the bytes to the reader as the program would meet them (a file of a
// temporary folder, a language file from memory, the words of a command line) and then checks
// what the reader left: an error flag or message for damaged input, or a sound result. A
// broken check goes to the failure handler: the fuzzer aborts, the replay test fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ErrorUni.h"

namespace korvalinjari::fuzz {

struct TFuzzTarget {
  const char* Name;  // also the folder of its seeds under tests/fuzz/
  // Runs once before the first input of the process (may be none).
  void (*Setup)();
  void (*Run)(const uint8_t* data, std::size_t size);
  // The largest input that the target's reader takes: its file's size limit (for the language
  // files one byte more, the byte that chooses the language), the largest page the update
  // check reads, the longest word the system passes on a command line. An input one byte
  // longer is the smallest one it refuses for its size.
  std::size_t InputLimit;
  // The byte that makes a seed as long as the limit (after the end of a database; blanks after
  // the document element of a design or at the end of a text).
  char Padding;
};

// Every target of this build, in a fixed order.
const std::vector<TFuzzTarget>& FuzzTargets();
// The target of that name; none when this build has no such target.
const TFuzzTarget* FindFuzzTarget(const std::string& name);
// Runs the target's setup the first time it is asked for in this process, then the input.
void RunFuzzInput(const TFuzzTarget& target, const uint8_t* data, std::size_t size);

// The longest input a fuzzer of the target makes (its -max_len): one byte past the limit of
// its reader, so that the size limit and what lies just below it are tried too.
std::size_t FuzzMaxLen(const TFuzzTarget& target);
// The inputs at and just past the reader's limit, InputLimit and InputLimit + 1 bytes: the
// largest seed of the folder (the target's committed seeds) padded with the target's padding
// byte. ./fuzz.sh has each target write them and run them once before it fuzzes, so every run
// tries the limit however short it is (outside the corpus, whose small inputs keep the fuzzing
// fast).
std::vector<std::string> LimitInputs(const TFuzzTarget& target, const std::string& seedFolder);

// What happens to a broken check: by default its text goes to stderr and the process aborts
// (the fuzzer keeps the input). Returns the handler it replaces.
using TFuzzFailureHandler = std::function<void(const std::string& what)>;
TFuzzFailureHandler SetFuzzFailureHandler(TFuzzFailureHandler handler);
// Reports a broken check unless `ok`.
void FuzzCheck(bool ok, const std::string& what);

// A private folder of this process for the files an input is written to (removed at exit),
// and the path of a file in it.
std::string FuzzTempFile(const std::string& name);
// Writes the bytes into that file, replacing it.
std::string WriteFuzzFile(const std::string& name, const uint8_t* data, std::size_t size);

// Counts the messages shown while it lives and answers each with its default button.
class TMessageCounter {
 public:
  TMessageCounter();
  ~TMessageCounter();
  TMessageCounter(const TMessageCounter&) = delete;
  TMessageCounter& operator=(const TMessageCounter&) = delete;
  int Count() const { return FCount; }
  const std::string& LastText() const { return FLastText; }

 private:
  int FCount = 0;
  std::string FLastText;
  TMessageCounter* FOuter = nullptr;
  TAppMessageHandler FOld;
};

// The entry points.
void FuzzSteelGrades(const uint8_t* data, std::size_t size);
void FuzzPiles(const uint8_t* data, std::size_t size);
void FuzzSheetPiles(const uint8_t* data, std::size_t size);
void FuzzConcretes(const uint8_t* data, std::size_t size);
void FuzzBarSizes(const uint8_t* data, std::size_t size);
void FuzzProfileCatalogue(const uint8_t* data, std::size_t size);
void FuzzLanguageFiles(const uint8_t* data, std::size_t size);
void SetUpIniFile();
void FuzzIniFile(const uint8_t* data, std::size_t size);
void FuzzCommandLine(const uint8_t* data, std::size_t size);
void SetUpDesignFile();
void FuzzDesignFile(const uint8_t* data, std::size_t size);
void FuzzUpdatePage(const uint8_t* data, std::size_t size);

}  // namespace korvalinjari::fuzz
