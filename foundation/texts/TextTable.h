// Built-in text tables: the Finnish texts that each unit appends to the numbered text lists.
//
// A text list is a vector of UTF-8 texts whose numbers are their positions. Every unit keeps
// its block as a table of rows, each row carrying the number of its text (or the first and
// last number of a run of equal texts), so that the tables read entry by entry and a gap or
// an overlap in the numbering is caught at compile time (RowsNumbered) and again when the
// rows are appended at a fixed position (AppendTextRowsAt).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// The text of a spare entry, which keeps the numbers of the later texts stable.
inline constexpr std::string_view kFreeText = "Vapaa/Free";

struct TTextRow {
  int32_t First;
  int32_t Last;
  std::string_view Text;

  constexpr TTextRow(int32_t number, std::string_view text)
      : First(number), Last(number), Text(text) {}
  // A run of entries First..Last that all hold the same text.
  constexpr TTextRow(int32_t first, int32_t last, std::string_view text)
      : First(first), Last(last), Text(text) {}
};

// True when the rows number their texts first, first + 1, ... up to last, with no gap, no
// overlap and no empty run.
constexpr bool RowsNumbered(std::span<const TTextRow> rows, int32_t first, int32_t last) {
  int32_t next = first;
  for (const TTextRow& row : rows) {
    if (row.First != next || row.Last < row.First) return false;
    next = row.Last + 1;
  }
  return next == last + 1;
}

// Number of texts the rows stand for.
constexpr int32_t RowsTextCount(std::span<const TTextRow> rows) {
  int32_t count = 0;
  for (const TTextRow& row : rows)
    count += row.Last - row.First + 1;
  return count;
}

// The text of one entry of a table; empty when no row holds that number.
constexpr std::string_view RowsText(std::span<const TTextRow> rows, int32_t number) {
  for (const TTextRow& row : rows)
    if (number >= row.First && number <= row.Last) return row.Text;
  return {};
}

// Appends the texts of a block whose rows are numbered from 0 by offset; returns the index of
// the first appended text (the list's count before appending).
int32_t AppendTextRows(std::vector<std::string>& list, std::span<const TTextRow> rows);

// Appends the texts of rows numbered by their final positions in the list. The list must hold
// exactly as many texts as the first row's number, else EAssertionFailed: a block appended
// before with a wrong size would shift every later number. Returns that first number.
int32_t AppendTextRowsAt(std::vector<std::string>& list, std::span<const TTextRow> rows);

}  // namespace korvalinjari
