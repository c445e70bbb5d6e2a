// The version information of the program's executable.
#pragma once

#include <optional>
#include <string>

namespace korvalinjari {

class TExeInfo {
 public:
  // The file version ("1.0.0"); EInOutError when the program carries none.
  std::string FileVersion() const;
};

// For tests: the version the executable reports; none (or an empty text) makes FileVersion
// raise. RestoreFileVersionForTests brings back the real one.
void SetFileVersionForTests(const std::string& version);
void RestoreFileVersionForTests();

}  // namespace korvalinjari
