/*
 * Checks how MergeRecentFiles joins three lists: Opened goes first, then Stored, then Own, a path
 * already placed is skipped, and the result is cut at Size.
 */
#include "RecentFiles.h"

#include <gtest/gtest.h>

namespace korvalinjari {
namespace {

using Files = std::vector<std::string>;

// The list a program stores at exit over the list that another program stored meanwhile.
TEST(RecentFiles, TheFilesOfThisRunComeFirstThenTheStoredOnesThenTheRestEachOnce) {
  // Own begins with the files of Opened, so these meet the merge twice. In the second case x and b
  // come from Opened, a from Stored, whose x is dropped, and o from Own, giving x, b, a, o.
  struct TCase {
    const char* Name;
    Files Opened, Stored, Own;
    int Size;
    Files Merged;
  } cases[] = {
      {"the other program's files follow this run's", {"b2", "b1"}, {"a2", "a1", "o1", "o2"},
       {"b2", "b1", "o1", "o2"}, 10, {"b2", "b1", "a2", "a1", "o1", "o2"}},
      {"a file opened by both stands where this run put it", {"x", "b"}, {"a", "x", "o"},
       {"x", "b", "o"}, 10, {"x", "b", "a", "o"}},
      {"no more than the list's size", {"b2", "b1"}, {"a2", "a1", "o1"}, {"b2", "b1", "o1"}, 3,
       {"b2", "b1", "a2"}},
      {"nothing opened: the stored list, then this program's", {}, {"a1"}, {"o1", "o2"}, 10,
       {"a1", "o1", "o2"}},
      {"paths are compared exactly; empty ones are no files", {"/d/A.vuv"}, {"/d/a.vuv", ""},
       {"/d/A.vuv"}, 10, {"/d/A.vuv", "/d/a.vuv"}},
      {"a list of no entries", {"b1"}, {"a1"}, {"b1"}, 0, {}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MergeRecentFiles(c.Opened, c.Stored, c.Own, c.Size), c.Merged) << c.Name;
}

}  // namespace
}  // namespace korvalinjari
