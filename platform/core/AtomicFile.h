// Saving a whole file so that a failed save never leaves a partial file under its name.
#pragma once

#include <string>
#include <string_view>

namespace korvalinjari {

// Writes `bytes` as the whole content of the file `path`: into a new file beside it, flushed to
// disk and then renamed over `path`. An existing file keeps its permissions; a symbolic link
// keeps pointing at its target, which gets the new content. On failure EInOutError names the
// file and the cause, and the file under `path` is as it was (absent, or the last good copy).
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Raises EInOutError "Cannot save file <name>: <what>", followed by the system's text for `err`
// in parentheses unless `err` is 0.
[[noreturn]] void RaiseWriteError(const std::string& name, const std::string& what, int err);

}  // namespace korvalinjari
