/*
 * Builds workbooks in memory, saves them as real .xls files and compares a text dump of each file
 * with the lines expected. The dump gives the sheet names, then the merged ranges, then one line a
 * cell with row, column, kind, value and number format. Cells and merges are checked when they are
 * set and raise ERangeError, whereas trouble with the file shows only in SaveToFile, as
 * EInOutError. Rows and columns count from 0 throughout.
 */
#include "XlsWorkbook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Exceptions.h"
#include "TestSupport.h"
#include "XlsReadBack.h"

namespace korvalinjari {
namespace {

using test::Joined;
using test::ReadBack;
using test::TempDir;

// Returns the dump as one text with a newline after each line, so that a test can compare a whole
// workbook with one literal.
std::string SaveAndReadBack(const TempDir& dir, const TXlsWorkbook& book, const std::string& name) {
  book.SaveToFile(dir.File(name));
  return Joined(ReadBack(dir, dir.File(name)));
}

// A table as the section capacity page exports it: the level title over columns 1 to 4, two
// header rows of texts, then numbered rows of strains with five decimals and forces with two.
TEST(XlsWorkbook, SectionTableReadsBackWithItsValuesFormatsAndMerge) {
  TempDir dir;
  TXlsWorkbook book;
  book.SetText(0, 0, " ");
  // The title mixes Latin-1 letters, Greek, a dash and an emoji, which takes two UTF-16 units, so
  // a count of characters and a count of units differ here.
  book.SetText(0, 1, "Seinän yläosa – σ ja ε 😀");
  // Merge takes first row, first column, last row and last column, all inclusive. The dump gives
  // rows before columns with the ends one past the last, so this reads back as "0 1 1 5".
  book.Merge(0, 1, 0, 4);
  const char* headers[2][5] = {{" ", "EpsTop", "EpsBottom", "Nd", "Md"},
                               {" ", "o/oo", "o/oo", "kN/m", "kNm/m"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 5; ++c)
      book.SetText(1 + r, c, headers[r][c]);
  // Some values are finer than their format shows. 1e-9 under "0.00000" must still read back as
  // 1e-09: the format governs the display and does not round the number stored.
  const double rows[3][4] = {{-3.5, 0.12345, 1234.5678, -250.25},
                             {-0.00001, 25, -1.5e6, 0},
                             {1e-9, -2.000005, 98765.4321, 3.25}};
  // Row k of the table lands in sheet row 3 + k, below the title and the two header rows. Its
  // number in column 0 is a text, so the values start at column 1 and are taken from rows[k][c -
  // 1].
  for (int k = 0; k < 3; ++k) {
    book.SetText(3 + k, 0, std::to_string(k + 1));
    for (int c = 1; c <= 4; ++c)
      book.SetNumber(3 + k, c, rows[k][c - 1], c <= 2 ? "0.00000" : "0.00");
  }
  EXPECT_EQ(SaveAndReadBack(dir, book, "Wall1.xls"),
            "sheets ['Sheet1']\n"
            "merged 0 1 1 5\n"
            "0 0 text ' ' 'General'\n"
            "0 1 text 'Seinän yläosa – σ ja ε 😀' 'General'\n"
            "1 0 text ' ' 'General'\n"
            "1 1 text 'EpsTop' 'General'\n"
            "1 2 text 'EpsBottom' 'General'\n"
            "1 3 text 'Nd' 'General'\n"
            "1 4 text 'Md' 'General'\n"
            "2 0 text ' ' 'General'\n"
            "2 1 text 'o/oo' 'General'\n"
            "2 2 text 'o/oo' 'General'\n"
            "2 3 text 'kN/m' 'General'\n"
            "2 4 text 'kNm/m' 'General'\n"
            "3 0 text '1' 'General'\n"
            "3 1 number -3.5 '0.00000'\n"
            "3 2 number 0.12345 '0.00000'\n"
            "3 3 number 1234.5678 '0.00'\n"
            "3 4 number -250.25 '0.00'\n"
            "4 0 text '2' 'General'\n"
            "4 1 number -1e-05 '0.00000'\n"
            "4 2 number 25.0 '0.00000'\n"
            "4 3 number -1500000.0 '0.00'\n"
            "4 4 number 0.0 '0.00'\n"
            "5 0 text '3' 'General'\n"
            "5 1 number 1e-09 '0.00000'\n"
            "5 2 number -2.000005 '0.00000'\n"
            "5 3 number 98765.4321 '0.00'\n"
            "5 4 number 3.25 '0.00'\n");
  // A whole number of sectors after the header; even this small workbook's stream is too long
  // for the mini stream.
  const auto size = std::filesystem::file_size(dir.File("Wall1.xls"));
  EXPECT_EQ(size % 512, 0u);
  // The header takes 512 bytes, and a compound file keeps streams shorter than 4096 bytes in the
  // mini stream.
  EXPECT_GE(size, 512u + 4096u);
}

TEST(XlsWorkbook, EmptyWorkbookAndEdgeValuesReadBack) {
  TempDir dir;
  EXPECT_EQ(SaveAndReadBack(dir, TXlsWorkbook(), "empty.xls"), "sheets ['Sheet1']\n");

  TXlsWorkbook book;
  // NaN and infinity cannot be stored as ordinary numbers; they become #NUM! error cells and keep
  // the format given.
  book.SetNumber(0, 0, std::numeric_limits<double>::quiet_NaN(), "0.00");
  book.SetNumber(0, 1, -std::numeric_limits<double>::infinity());
  book.SetNumber(1, 0, 7.0);  // no format: General
  book.SetText(1, 1, "");     // an empty text stays a text cell
  book.SetText(2, 2, "replaced");
  book.SetNumber(2, 2, 0.5, "0.0%");  // a cell set again takes the new content
  book.SetText(65535, 255, "last");   // the last cell of the sheet
  book.Merge(3, 0, 5, 0);
  book.Merge(3, 1, 3, 2);
  EXPECT_EQ(SaveAndReadBack(dir, book, "edges.xls"),
            "sheets ['Sheet1']\n"
            "merged 3 6 0 1\n"
            "merged 3 4 1 3\n"
            "0 0 error #NUM! '0.00'\n"
            "0 1 error #NUM! 'General'\n"
            "1 0 number 7.0 'General'\n"
            "1 1 text '' 'General'\n"
            "2 2 number 0.5 '0.0%'\n"
            "65535 255 text 'last' 'General'\n");
}

// Texts that fill several records of the string table, half of them Latin-1 (one byte a
// character) and half not (two bytes), so that strings break across records in both forms; the
// file outgrows what the compound document's header can index by itself.
TEST(XlsWorkbook, LargeStringTableReadsBack) {
  TempDir dir;
  TXlsWorkbook book;
  std::vector<std::string> expected = {"sheets ['Sheet1']"};
  // Each text starts with its own number, so no two are equal and none can share an entry of the
  // string table. The length wanted grows by one byte a row, which moves the places where records
  // break.
  for (int i = 0; i < 1600; ++i) {
    std::string text = std::to_string(i) + (i % 2 == 0 ? " ä" : " ε");
    // size() counts UTF-8 bytes, not characters: "abcdäöü" adds 10 bytes for 7 characters, "σεx" 5
    // bytes for 3.
    while (text.size() < 5000 + static_cast<std::size_t>(i))
      text += i % 2 == 0 ? "abcdäöü" : "σεx";
    book.SetText(i, 0, text);
    expected.push_back(std::to_string(i) + " 0 text '" + text + "' 'General'");
  }
  const std::string path = dir.File("large.xls");
  book.SaveToFile(path);
  // The header has room for 109 allocation sectors, each with 128 entries for sectors of 512
  // bytes: 7,143,424 bytes. A larger file needs further index sectors.
  EXPECT_GT(std::filesystem::file_size(path), 109u * 128u * 512u);
  const std::vector<std::string> lines = ReadBack(dir, path);
  // The counts must agree before the loop, which indexes both lists by the same i.
  ASSERT_EQ(lines.size(), expected.size()) << (lines.empty() ? "" : lines[0]);
  for (std::size_t i = 0; i < lines.size(); ++i)
    ASSERT_EQ(lines[i], expected[i]) << "line " << i;
}

TEST(XlsWorkbook, SavingReplacesAnExistingFile) {
  TempDir dir;
  test::WriteFileBytes(dir.File("t.xls"), "old content");
  TXlsWorkbook book;
  book.SetText(0, 0, "new");
  EXPECT_EQ(SaveAndReadBack(dir, book, "t.xls"), "sheets ['Sheet1']\n0 0 text 'new' 'General'\n");
}

TEST(XlsWorkbook, FailedSaveRaisesAndLeavesNothingBehind) {
  TempDir dir;
  TXlsWorkbook book;
  book.SetText(0, 0, "x");

  const std::string nowhere = dir.File("no/such/folder/t.xls");
  // Caught by hand instead of with EXPECT_THROW because the message is checked too: it must
  // contain the path.
  try {
    book.SaveToFile(nowhere);
    ADD_FAILURE() << "no exception";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find(nowhere), std::string::npos) << e.what();
  }
  // Saving does not create missing folders.
  EXPECT_FALSE(std::filesystem::exists(dir.File("no")));

  // A read-only folder: a new file is not created, an old one keeps its content.
  const std::filesystem::path locked = dir.Path() / "locked";
  std::filesystem::create_directory(locked);
  test::WriteFileBytes((locked / "old.xls").string(), "old content");
  // The tree is opened first and the folder closed to writing afterwards, so that the 0555 is what
  // holds during the saves.
  test::OpenTreeToOthers(dir.Path());
  ::chmod(locked.c_str(), 0555);
  // Permission bits do not stop root, so the saves have to run as an ordinary user to fail.
  test::RunAsOrdinaryUser([&] {
    EXPECT_THROW(book.SaveToFile((locked / "new.xls").string()), EInOutError);
    EXPECT_THROW(book.SaveToFile((locked / "old.xls").string()), EInOutError);
  });
  // Comparing the whole listing also catches a temporary file left under some other name.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(locked))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"old.xls"});
  EXPECT_EQ(test::ReadFileBytes((locked / "old.xls").string()), "old content");
}

TEST(XlsWorkbook, CellsOutsideTheSheetAndBadMergesAreRefused) {
  TXlsWorkbook book;
  // This merge is valid; the "overlap" case below collides with it in cell (0, 4).
  book.Merge(0, 1, 0, 4);
  const std::string tooLong(TXlsWorkbook::MaxTextLength + 1, 'a');
  // The calls are wrapped in lambdas so that each runs inside EXPECT_THROW in the loop. The last
  // row is 65535 and the last column 255, so 65536 and 256 are the first values refused; for a
  // merge it is enough that its end lies outside.
  const std::vector<std::pair<const char*, std::function<void()>>> refused = {
      {"negative row", [&] { book.SetText(-1, 0, "x"); }},
      {"row past the sheet", [&] { book.SetNumber(65536, 0, 1.0); }},
      {"column past the sheet", [&] { book.SetText(0, 256, "x"); }},
      {"text too long", [&] { book.SetText(0, 0, tooLong); }},
      {"single cell", [&] { book.Merge(2, 2, 2, 2); }},
      {"corners reversed", [&] { book.Merge(3, 3, 2, 2); }},
      {"overlap", [&] { book.Merge(0, 4, 1, 5); }},
      {"merge past the sheet", [&] { book.Merge(0, 250, 0, 256); }},
  };
  for (const auto& [what, call] : refused) {
    SCOPED_TRACE(what);
    EXPECT_THROW(call(), ERangeError);
  }
  // A text of exactly the greatest length is accepted, so the limit itself is inclusive.
  EXPECT_NO_THROW(book.SetText(0, 0, std::string(TXlsWorkbook::MaxTextLength, 'a')));
}

}  // namespace
}  // namespace korvalinjari
