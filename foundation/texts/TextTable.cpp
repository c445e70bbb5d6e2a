/*
 * Expands rows of numbered texts into list entries; the fixed-position variant first checks that
 * the list has reached the block's first number.
 */
#include "TextTable.h"

#include "Checked.h"
#include "Exceptions.h"

namespace korvalinjari {

int32_t AppendTextRows(std::vector<std::string>& list, std::span<const TTextRow> rows) {
  const auto start = CheckedCast<int32_t>(list.size());
  // Counts texts and not rows, since a run such as 40 to 41 is one row but two entries.
  list.reserve(list.size() + static_cast<std::size_t>(RowsTextCount(rows)));
  for (const TTextRow& row : rows)
    for (int32_t n = row.First; n <= row.Last; ++n)
      list.emplace_back(row.Text);
  return start;
}

int32_t AppendTextRowsAt(std::vector<std::string>& list, std::span<const TTextRow> rows) {
  if (rows.empty()) return CheckedCast<int32_t>(list.size());
  if (list.size() != static_cast<std::size_t>(rows.front().First))
    throw EAssertionFailed("Text " + std::to_string(rows.front().First) +
                           " would be appended at position " + std::to_string(list.size()));
  return AppendTextRows(list, rows);
}

}  // namespace korvalinjari
