// Helpers of the database file tests: byte fixtures in the stored layout, a recorder of the
// messages a read shows, and the robustness run over damaged copies of a valid file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BinData.h"
#include "Cp1252.h"
#include "ErrorUni.h"
#include "TestSupport.h"

namespace korvalinjari::test {

// Records every message shown while it lives and answers OK.
class TMessageRecorder {
 public:
  TMessageRecorder() {
    FOld = SetAppMessageHandler([this](const TAppMessageRequest& r) {
      Messages.push_back(r);
      return mrOk;
    });
  }
  ~TMessageRecorder() { SetAppMessageHandler(FOld); }
  TMessageRecorder(const TMessageRecorder&) = delete;
  TMessageRecorder& operator=(const TMessageRecorder&) = delete;

  std::vector<TAppMessageRequest> Messages;

 private:
  TAppMessageHandler FOld;
};

// A revision header as stored: length byte and 40 bytes of Windows-1252.
inline std::string HeaderBytes(const std::string& utf8Text) {
  TBinWriter w;
  w.WriteShortString(utf8Text, BinTiedRevLength);
  return w.Data();
}

inline std::string I32(int32_t v) {
  TBinWriter w;
  w.WriteI32(v);
  return w.Data();
}

// Reads every truncation of a valid file and a few hundred copies with one byte changed, and
// checks that each read either reports an error flag or gives a usable list. `readAndCheck`
// reads the file at `path` and returns whether the outcome is sound.
inline void DamagedCopiesNeverCrash(const std::string& valid, const std::string& path,
                                    const std::function<bool()>& readAndCheck) {
  TMessageRecorder quiet;
  for (std::size_t len = 0; len < valid.size(); ++len) {
    WriteFileBytes(path, valid.substr(0, len));
    SCOPED_TRACE("truncated to " + std::to_string(len));
    EXPECT_TRUE(readAndCheck());
  }
  std::mt19937 rng(20240611);
  for (int k = 0; k < 300; ++k) {
    std::string bytes = valid;
    const std::size_t at = rng() % bytes.size();
    bytes[at] = static_cast<char>(bytes[at] ^ static_cast<char>(1 + rng() % 255));
    WriteFileBytes(path, bytes);
    SCOPED_TRACE("byte " + std::to_string(at) + " changed");
    EXPECT_TRUE(readAndCheck());
  }
}

}  // namespace korvalinjari::test
