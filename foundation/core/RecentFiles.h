// The recent-files list of the file menu when two programs share one INI file: the program
// that writes its list last must not replace what the other one opened meanwhile.
#pragma once

#include <string>
#include <vector>

namespace korvalinjari {

// The list to store: the files opened or saved in this run (newest first), then the list as
// it is now stored (another program may have written it since this one read it), then the
// rest of this program's list; each file once (paths compared exactly), at most `size` files.
std::vector<std::string> MergeRecentFiles(const std::vector<std::string>& openedInThisRun,
                                          const std::vector<std::string>& stored,
                                          const std::vector<std::string>& own, int size);

}  // namespace korvalinjari
