#include "TextTable.h"

#include <gtest/gtest.h>

#include "Exceptions.h"

namespace korvalinjari {
namespace {

constexpr TTextRow kRows[] = {{3, "a"}, {4, 6, kFreeText}, {7, "b"}};

TEST(TextTable, NumberingMustRunWithoutGapsOrOverlaps) {
  static_assert(RowsNumbered(kRows, 3, 7));
  static_assert(!RowsNumbered(kRows, 3, 8));  // one text short
  static_assert(!RowsNumbered(kRows, 2, 7));  // starts too late
  constexpr TTextRow gap[] = {{0, "a"}, {2, "b"}};
  constexpr TTextRow overlap[] = {{0, 2, "a"}, {2, "b"}};
  constexpr TTextRow backwards[] = {{0, "a"}, {1, 0, "b"}};
  static_assert(!RowsNumbered(gap, 0, 2));
  static_assert(!RowsNumbered(overlap, 0, 2));
  static_assert(!RowsNumbered(backwards, 0, 1));
  EXPECT_EQ(RowsTextCount(kRows), 5);
  EXPECT_EQ(RowsText(kRows, 5), "Vapaa/Free");
  EXPECT_EQ(RowsText(kRows, 8), "");
}

TEST(TextTable, RowsAppendAtTheirOwnNumbersOnly) {
  std::vector<std::string> list = {"x", "y", "z"};
  EXPECT_EQ(AppendTextRowsAt(list, kRows), 3);
  EXPECT_EQ(list, (std::vector<std::string>{"x", "y", "z", "a", "Vapaa/Free", "Vapaa/Free",
                                            "Vapaa/Free", "b"}));
  // A list one text too long would shift every number of the block.
  std::vector<std::string> shifted = {"x", "y", "z", "extra"};
  EXPECT_THROW(AppendTextRowsAt(shifted, kRows), EAssertionFailed);
  EXPECT_EQ(shifted.size(), 4u);
  // Offsets of another unit's block append wherever the list ends.
  EXPECT_EQ(AppendTextRows(shifted, kRows), 4);
  EXPECT_EQ(shifted.back(), "b");
}

}  // namespace
}  // namespace korvalinjari
