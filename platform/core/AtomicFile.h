// Saving a whole file so that a failed save never destroys the last good copy: the new content
// goes into a temporary file in the same folder, which is renamed over the old file only when
// it is complete on disk.
#pragma once

#include <string>
#include <string_view>

namespace korvalinjari {

// Writes `bytes` as the new content of `path` (of the file a symbolic link at `path` points to,
// so that the link stays). The file being replaced keeps its permissions; a new file gets the
// usual ones. False when anything failed: the old file is then untouched, no temporary file is
// left behind, and `error` (when given) receives the errno of the step that failed.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, int* error = nullptr);

}  // namespace korvalinjari
