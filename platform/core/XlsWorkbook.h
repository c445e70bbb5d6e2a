// A workbook of one worksheet written as an Excel 97-2003 file (".xls"): the BIFF8 records of
// the workbook in the "Workbook" stream of a compound document, which Excel, LibreOffice and
// the other spreadsheet programs open.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace korvalinjari {

class TXlsWorkbook {
 public:
  static constexpr int MaxRows = 65536;
  static constexpr int MaxCols = 256;
  static constexpr int MaxTextLength = 32767;  // UTF-16 units of one cell text
  static constexpr const char* SheetName = "Sheet1";

  // Rows and columns count from 0: row 0 is the sheet's row 1, column 0 its column A. A cell
  // set again takes the new content. A cell outside the sheet or a text longer than
  // MaxTextLength raises ERangeError. Texts are UTF-8.
  void SetText(int row, int col, const std::string& text);
  // `numberFormat` is a number format code such as "0.00"; an empty one is the General format.
  // A value that is not finite is stored as the error value #NUM!.
  void SetNumber(int row, int col, double value, const std::string& numberFormat = "");
  // Merges the cells of the rectangle (corners included) into one, which shows the content of
  // its top-left cell. ERangeError when the rectangle leaves the sheet, is a single cell or
  // overlaps a range merged before.
  void Merge(int firstRow, int firstCol, int lastRow, int lastCol);

  // The whole file.
  std::string FileBytes() const;
  // Writes the file through a temporary file beside `path`, renamed over it: an existing file
  // is replaced. A failed write raises EInOutError and leaves nothing under `path` but the file
  // that was there before.
  void SaveToFile(const std::string& path) const;

 private:
  struct Cell {
    bool IsText = false;
    std::u16string Text;
    double Value = 0;
    int Format = -1;  // index into FFormats; -1 General
  };
  struct Range {
    int FirstRow, FirstCol, LastRow, LastCol;
  };

  std::string WorkbookStream() const;

  std::map<uint32_t, Cell> FCells;  // by row * MaxCols + column: in row order
  std::vector<std::u16string> FFormats;
  std::vector<Range> FMerged;
};

}  // namespace korvalinjari
