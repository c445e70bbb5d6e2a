/*
 * Reports the version built in through KORV_PROGRAM_VERSION, unless a test has put another in its
 * place.
 */
#include "ExeInfo.h"

#include "Exceptions.h"

#ifndef KORV_PROGRAM_VERSION
#define KORV_PROGRAM_VERSION ""
#endif

namespace korvalinjari {

namespace {
// Unset means the real version; a set but empty text still overrides it and makes FileVersion
// throw.
std::optional<std::string>& TestVersion() {
  static std::optional<std::string> version;
  return version;
}
}  // namespace

std::string TExeInfo::FileVersion() const {
  const std::string version = TestVersion() ? *TestVersion() : std::string(KORV_PROGRAM_VERSION);
  if (version.empty()) throw EInOutError("The program carries no version information");
  return version;
}

void SetFileVersionForTests(const std::string& version) {
  TestVersion() = version;
}

void RestoreFileVersionForTests() {
  TestVersion().reset();
}

}  // namespace korvalinjari
