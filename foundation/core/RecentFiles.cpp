/*
 * Walks the three lists in order of precedence, so the size limit cuts from the last one.
 */
#include "RecentFiles.h"

#include <algorithm>

namespace korvalinjari {

std::vector<std::string> MergeRecentFiles(const std::vector<std::string>& openedInThisRun,
                                          const std::vector<std::string>& stored,
                                          const std::vector<std::string>& own, int size) {
  std::vector<std::string> merged;
  for (const auto* list : {&openedInThisRun, &stored, &own})
    for (const std::string& file : *list) {
      // Tested before each append, so a size of zero or less gives an empty list.
      if (static_cast<int>(merged.size()) >= size) return merged;
      if (!file.empty() && std::find(merged.begin(), merged.end(), file) == merged.end())
        merged.push_back(file);
    }
  return merged;
}

}  // namespace korvalinjari
