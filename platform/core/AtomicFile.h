// Saving a whole file so that a failed save never leaves a partial file under its name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace korvalinjari {

// Writes `bytes` as the whole content of the file `path`: into a new file beside it, flushed to
// disk and then renamed over `path`. Where the file system allows, the new file has no name
// until it is complete (so a crash never leaves a partial file); elsewhere it is written under
// the temporary name "<name>.~<process>_<n>.tmp", and the temporaries of that pattern that a
// crashed save left are removed by the next save of the file. A name too long to take the
// suffix within the file system's name limit lends its temporaries only its first characters. An
// existing file keeps its permissions; a symbolic link keeps pointing at its target, which gets the
// new content. An existing file that the user may not write, or that is no regular file, is not
// replaced. On failure EInOutError names the file and the cause, and the file under `path` is as it
// was (absent, or the last good copy).
// The temporary names are only ever made anew: whatever stands at one (a link, a pipe) is
// passed over for another name, never followed or opened.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same for a file the program writes by a name of its own (its INI file, the registry's
// files, a database file, the buckling values): a symbolic link at the name is not followed but
// refused like a pipe or a device, so that nothing planted there makes the save write into
// another file.
void WriteOwnFileAtomically(const std::string& path, std::string_view bytes);

// For tests: a save that stops half-way (MidWrite runs when half the bytes are written), and
// saves as on a file system without unnamed files.
struct TAtomicWriteHooks {
  std::function<void()> MidWrite;
  bool NoUnnamedFiles = false;
};
void SetAtomicWriteHooksForTests(TAtomicWriteHooks hooks);

// Raises EInOutError "Cannot save file <name>: <what>", followed by the system's text for `err`
// in parentheses unless `err` is 0.
[[noreturn]] void RaiseWriteError(const std::string& name, const std::string& what, int err);

}  // namespace korvalinjari
