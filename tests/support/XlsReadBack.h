// Reads an Excel file back with xlrd, the spreadsheet reader of Python (/usr/bin/python3 and
// python3-xlrd), and lists what it finds.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace korvalinjari::test {

// Reads a file back with xlrd, the spreadsheet reader of Python, and lists what it finds: the
// sheets, every warning xlrd logs about the file's structure, the merged ranges (first row, row
// after the last, first column, column after the last) and every cell with its type, value and
// number format.
inline constexpr const char* ReadBackScript = R"PY(
import io, sys, xlrd
log = io.StringIO()
book = xlrd.open_workbook(sys.argv[1], formatting_info=True, ragged_rows=True, logfile=log)
for line in log.getvalue().splitlines():
    print("log", line)
print("sheets", book.sheet_names())
sheet = book.sheet_by_index(0)
for merged in sheet.merged_cells:
    print("merged", *merged)
kinds = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_ERROR: "error"}
for r in range(sheet.nrows):
    for c in range(sheet.row_len(r)):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_EMPTY:
            continue
        value = repr(cell.value)
        if cell.ctype == xlrd.XL_CELL_ERROR:
            value = xlrd.error_text_from_code[cell.value]
        fmt = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
        print(r, c, kinds.get(cell.ctype, cell.ctype), value, repr(fmt))
)PY";

inline std::vector<std::string> ReadBack(const TempDir& dir, const std::string& xls) {
  const std::string script = dir.File("readback.py");
  WriteFileBytes(script, ReadBackScript);
  const std::string command =
      "PYTHONIOENCODING=utf-8 /usr/bin/python3 '" + script + "' '" + xls + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  if (pipe == nullptr) return {};
  std::string output;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0) << output;
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines)
    s += l + "\n";
  return s;
}

}  // namespace korvalinjari::test
