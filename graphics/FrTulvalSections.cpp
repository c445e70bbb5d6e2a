// The sections of text of the design report and its cross-section picture.
//
// The tables of the sections lay their lines out at fixed millimetre stops, which the printer
// stretches onto the printed line. Before a section prints, the texts of its lines are measured
// and a stop moves right only where the texts before it need the room (the widest of them and a
// blank), never past the end of the line; a line that still cannot keep to one line puts its rest
// on a line of its own, and a text that reaches past the end of the line goes on below from its
// own column.
#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "CoordIma.h"
#include "DesignCodeRules.h"
#include "ErrorUni.h"
#include "FrTulval.h"
#include "KaytMuutUi.h"
#include "NumberText.h"
#include "PileInputRules.h"
#include "ReportRules.h"
#include "UPrint.h"
#include "VivuzCalc.h"
#include "VivuzDraw.h"
#include "VivuzMuut.h"
#include "VivuzText.h"
#include "VivuzTextData.h"

namespace korvalinjari {

namespace {

// A tab table of the report: stops given in millimetres and kept in printer pixels.
struct TTabTable {
  std::array<int32_t, 12> Stops{};
  int32_t Count = 0;
  // The number of its first stop among the tables whose stops are fitted together.
  int32_t Base = 0;

  void Set(std::initializer_list<int32_t> mm) {
    Stops.fill(0);
    std::copy(mm.begin(), mm.end(), Stops.begin());
    Count = static_cast<int32_t>(mm.size());
    MyPrinter.LaskeXPixKohdat(Count, Stops);
  }
  // The stops of another table moved together, so that its stop `stop` stands at x.
  void SetShifted(const TTabTable& t, int32_t stop, int32_t x) {
    Count = t.Count;
    for (int32_t i = 0; i < Count; ++i)
      Stops[static_cast<std::size_t>(i)] =
          t[static_cast<std::size_t>(i)] - t[static_cast<std::size_t>(stop)] + x;
  }
  // Stops already in pixels.
  void SetPixels(std::initializer_list<int32_t> pixels) {
    Stops.fill(0);
    std::copy(pixels.begin(), pixels.end(), Stops.begin());
    Count = static_cast<int32_t>(pixels.size());
  }
  int32_t operator[](std::size_t i) const {
    if (i >= static_cast<std::size_t>(Count)) RaiseRangeError("Tab stop");
    return Stops[i];
  }
  std::span<const int32_t> Span() const {
    return {Stops.data(), static_cast<std::size_t>(Count)};
  }
};

// The tables of the report, set by the general data section; the resistances and the
// intermediate values set their own. TabZ holds the columns of the two tubes of a zig-zag wall,
// TabP the design principles of the two levels; TabB2, TabC2 and TabZ2 are the columns of TabB,
// TabC and TabZ for a rest of a line on a line of its own, under the symbols of TabA; TabA2 the
// columns of TabA for the values of a general data line on a line of their own, indented under
// their label.
TTabTable TabA, TabB, TabC, TabD, TabZ, TabP, TabB2, TabC2, TabZ2, TabA2;

// Number modes and decimals of the printer's number operations.
constexpr uint16_t kFixed = 1;
// Values on a line of their own stand this far (mm) right of their label's start.
constexpr int32_t kValueIndent = 5;
// Two values of one line (the upper and the lower level's) stand at least this far apart (mm).
constexpr double kValuesApartMm = 5;
// The notes of a level's section: the values its reinforced concrete alone governs and, after a
// bar, those its steel alone governs; and the worn-through text with its words after bars: the
// face against air, against soil, and a level that carries nothing.
constexpr int32_t kConcreteGovernsText = 14;
constexpr int32_t kWornThroughText = 16;
// The design is calculated with database values not saved.
constexpr int32_t kUnsavedValuesText = 7;
// The pile page's verdict on a level whose steel contribution ratio leaves no composite design
// (an interface text).
constexpr int32_t kNotCompositeText = 336;
// An axial resistance that needs a moment beside it (an interface text).
constexpr int32_t kAxialNeedsMomentText = 609;
// The picture of the section: the part of the page it takes and its margins (mm).
constexpr int32_t kSectionShare = 4;
constexpr double kSectionMarginSide = 10, kSectionMarginBottom = 5;
constexpr double kSectionMarginTop = 10, kZigZagSectionMarginTop = 15;

std::string Str(double x, int decimals) {
  return FloatToFixedText(decimals, x);
}

// The name of a bar size without the area the list's name carries after it ("Ø20       314.2"
// is printed "Ø20").
std::string BarSizeName(const std::string& name) {
  const std::size_t start = name.find_first_not_of(' ');
  if (start == std::string::npos) return std::string();
  const std::size_t end = name.find(' ', start);
  return name.substr(start, end == std::string::npos ? end : end - start);
}

// The parts of a report text between its bars, as many as asked (an empty text for a part the
// text lacks).
std::vector<std::string> TextParts(const std::string& text, std::size_t count) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == '|')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  parts.resize(count);
  return parts;
}

// An interface text as the window says it in the language: from the list in force when the
// interface speaks the language, the built-in text for Finnish, else from the language's file
// (the built-in text where that cannot be read).
std::string InterfaceTextIn(TLanguageFlag lanq, int32_t number) {
  if (lanq == InterfaceLanq && UIStrings &&
      UIStrings->size() == static_cast<std::size_t>(UIStringsCount))
    return UIText(number);
  if (lanq != LanqFinnish) {
    TTextList file;
    const std::string name = std::string(LanguageFileBase) + ".T" + LanguageFileCode(lanq);
    if (ReadLanguageFile(file, name, LanguageFileRevision, UIStringsCount, true, false) == 0 &&
        static_cast<std::size_t>(number) < file.size())
      return file[static_cast<std::size_t>(number)];
  }
  for (const auto& rows : {BuiltInUITexts0(), BuiltInUITexts100(), BuiltInUITexts500(),
                           BuiltInUITexts924()})
    for (const TTextRow& row : rows)
      if (row.First <= number && number <= row.Last) return std::string(row.Text);
  return UIText(number);
}

// A value and its unit, kept on one line where the text wraps.
std::string WithUnit(const std::string& value, const std::string& unit) {
  return value + kNoBreakBlank + unit;
}

// A label of the intermediate values with its equals sign: "d<SUB>1</SUB> =".
std::string Symbol(const char* name) {
  return std::string(name) + " =";
}

// The width of a text as the printer writes it in the current font.
int32_t Width(const std::string& text) {
  return MyPrinter.PrintedTextWidth(text);
}

// A value of the intermediate values on the current line, in the columns of the printer's
// numbers with a text (PrnTxtNumber): the text at stop 0, the symbol at stop 1, the number ending
// at stop 3 and its unit at stop 4. A number too wide for its column moves the symbol left, so
// that symbol and number never run into each other.
void ValueAt(const TTabTable& t, const std::string& text, const std::string& symbol,
             const std::string& unit, double value, uint16_t decimals) {
  TMyPrinter& p = MyPrinter;
  p.SetPrnHorizontalAlign(PrnAlignLeft);
  if (!text.empty()) p.PrnPixTxt(text, t[0]);
  const int32_t room =
      t[3] - Width(PrnNumberText(value, kFixed, decimals)) - Width(" ") - Width(symbol);
  if (!symbol.empty()) p.PrnPixTxt(symbol, std::min(t[1], room));
  p.PrnUnitNumber(unit, value, kFixed, decimals, 3, t.Span());
}

}  // namespace

// ---- Lines in columns -------------------------------------------------------------------------

// A cell of a line of a table: it gives its pieces for the fitting of the stops (and any line the
// fitting must also hold), and writes itself at the stops as fitted; the last cell of a line
// goes on below from its column where it reaches past the end of the line.
struct TReportCell {
  std::function<void(TColumnLine& Line, std::vector<TColumnRow>& More)> Measure;
  std::function<void(bool Last)> Print;
  // It writes letters lowered by a quarter line ("R<SUB>d</SUB>").
  bool Lowered = false;
  // The lines it takes as the last cell of its line, at the stops as fitted (none: one).
  std::function<int32_t()> Lines;
};
using TReportCells = std::vector<TReportCell>;

// A line of a section: cells of tables on a new line, with a rest that goes to a line of its own
// where the whole does not fit (Alone: the rest as it stands there, when it differs); a centred
// bold title (its line and a blank line after it); a blank line; or any other step of the
// section. Rows of one Block (above 0) are written whole or all split alike: a column heading
// goes over its values wherever they stand.
struct TReportRow {
  TReportCells First, Rest, Alone;
  std::function<void()> Step;
  std::string Title;
  // A blank line: written only before a line that stands on the same page, never at a page's
  // top.
  bool Blank = false;
  int32_t Block = 0;
  bool Split = false;
  // A heading: it stands on the page of the line after it.
  bool KeepWithNext = false;
  // The lines from this row on (its own included) that stand on one page.
  int32_t Keep = 0;
};

namespace {

using TCell = TReportCell;
using TCells = TReportCells;

// Whether a text of the report has letters written lowered.
bool HasLoweredLetters(const std::string& text) {
  return QString::fromStdString(text).contains(QStringLiteral("<SUB>"), Qt::CaseInsensitive);
}

// A text at a stop; `apart` (pixels) the least room before it where more than a blank.
TCell TextCell(const TTabTable& t, int32_t stop, const std::string& text, int32_t apart = 0) {
  return {[&t, stop, text, apart](TColumnLine& line, std::vector<TColumnRow>&) {
            if (!text.empty()) line.push_back({t.Base + stop, 0, Width(text), false, apart});
          },
          [&t, stop, text](bool last) {
            if (last)
              MyPrinter.PrnPixWrappedTxt(text, t[static_cast<std::size_t>(stop)]);
            else
              MyPrinter.PrnPixTxt(text, t[static_cast<std::size_t>(stop)]);
          },
          HasLoweredLetters(text), [&t, stop, text] {
            return static_cast<int32_t>(
                MyPrinter.WrappedLines(text, t[static_cast<std::size_t>(stop)]).size());
          }};
}

// A number ending at the stop and its unit at the next stop (PrnUnitNumber).
TCell NumberCell(const TTabTable& t, int32_t stop, double value, uint16_t decimals,
                 const std::string& unit) {
  return {[&t, stop, value, decimals, unit](TColumnLine& line, std::vector<TColumnRow>&) {
            line.push_back({t.Base + stop, Width(PrnNumberText(value, kFixed, decimals)), 0});
            if (!unit.empty()) line.push_back({t.Base + stop + 1, 0, Width(unit), true});
          },
          [&t, stop, value, decimals, unit](bool) {
            MyPrinter.PrnUnitNumber(unit, value, kFixed, decimals, stop, t.Span());
          },
          false, {}};
}

// A pair of numbers around the stop (PrnPixNumberPair).
struct TPair {
  char32_t Separator = U'\0';
  double First = 0, Second = 0;
  uint16_t Decimals = 0;
  int32_t MmApart = 1;
  bool IgnoreZero = false;
};

TColumnPiece PairPiece(int32_t stop, const TPair& pair) {
  const int32_t d = MyPrinter.Mm_PixX(pair.MmApart);
  const auto reach = [&](double v) {
    return pair.IgnoreZero && v == 0 ? 0 : d + Width(PrnNumberText(v, kFixed, pair.Decimals));
  };
  const int32_t separator =
      pair.Separator == U'\0' ? 0 : Width(QString::fromUcs4(&pair.Separator, 1).toStdString());
  return {stop, std::max(reach(pair.First), separator / 2),
          std::max(reach(pair.Second), separator - separator / 2)};
}

void PrintPair(int32_t x, const TPair& pair) {
  MyPrinter.PrnPixNumberPair(pair.Separator, pair.First, pair.Second, kFixed, pair.Decimals,
                             pair.MmApart, x, pair.IgnoreZero);
}

TCell PairCell(const TTabTable& t, int32_t stop, const TPair& pair) {
  return {[&t, stop, pair](TColumnLine& line, std::vector<TColumnRow>&) {
            line.push_back(PairPiece(t.Base + stop, pair));
          },
          [&t, stop, pair](bool) { PrintPair(t[static_cast<std::size_t>(stop)], pair); },
          false, {}};
}

// A value with its text, symbol and unit (ValueAt): the symbol stands at stop 1 or, with a wide
// number, further left, but never on the text.
TCell ValueCell(const TTabTable& t, const std::string& text, const std::string& symbol,
                const std::string& unit, double value, uint16_t decimals) {
  return {
      [&t, text, symbol, unit, value, decimals](TColumnLine& line, std::vector<TColumnRow>& more) {
        const int32_t number = Width(PrnNumberText(value, kFixed, decimals));
        const int32_t reach = symbol.empty() ? number : Width(symbol) + Width(" ") + number;
        if (!text.empty()) line.push_back({t.Base, 0, Width(text)});
        line.push_back({t.Base + 3, reach, 0});
        if (!unit.empty()) line.push_back({t.Base + 4, 0, Width(unit), true});
        if (!text.empty() && !symbol.empty())
          more.push_back({{{t.Base, 0, Width(text)}, {t.Base + 1, 0, 0}}, {}, {}, false});
      },
      [&t, text, symbol, unit, value, decimals](bool) {
        ValueAt(t, text, symbol, unit, value, decimals);
      },
      HasLoweredLetters(text + symbol), {}};
}

// The column heading of the two tubes of a zig-zag wall: "outer tube 1" ending 1 mm left of
// the stop, "/" centred on it and "inner tube 2" starting 1 mm right of it, one heading.
TCell HeadingCell(const TTabTable& t, int32_t stop, const std::string& outer,
                  const std::string& inner) {
  return {[&t, stop, outer, inner](TColumnLine& line, std::vector<TColumnRow>&) {
            const int32_t d = MyPrinter.Mm_PixX(1);
            line.push_back({t.Base + stop, d + Width(outer + " 1"), d + Width(inner + " 2")});
          },
          [&t, stop, outer, inner](bool) {
            TMyPrinter& p = MyPrinter;
            // Over its column, as far as the line holds it whole.
            const int32_t d = p.Mm_PixX(1);
            const int32_t x = std::max(
                d + Width(outer + " 1"),
                std::min(t[static_cast<std::size_t>(stop)], p.LineWidth() - d - Width(inner + " 2")));
            p.BeginItem();
            p.SetPrnHorizontalAlign(PrnAlignRight);
            p.PrnPixTxt(outer + " 1", x - d);
            p.SetPrnHorizontalAlign(PrnAlignCentre);
            p.PrnPixTxt("/", x);
            p.SetPrnHorizontalAlign(PrnAlignLeft);
            p.PrnPixTxt(inner + " 2", x + d);
            p.EndItem(x, TA_CENTER);
          },
          false, {}};
}

using TRows = std::vector<TReportRow>;

void AddStep(TRows& rows, std::function<void()> step) {
  TReportRow row;
  row.Step = std::move(step);
  rows.push_back(std::move(row));
}

void AddBlank(TRows& rows) {
  TReportRow row;
  row.Blank = true;
  rows.push_back(std::move(row));
}

// A title stands on the page of what follows it.
void AddTitle(TRows& rows, const std::string& title) {
  TReportRow row;
  row.Title = title;
  row.KeepWithNext = true;
  rows.push_back(std::move(row));
}

// A row of cells of tables.
bool HasCells(const TReportRow& row) {
  return !row.Step && !row.Blank && row.Title.empty();
}

TReportRow& AddLine(TRows& rows, TCells first, TCells rest = {}, TCells alone = {}) {
  TReportRow row;
  row.First = std::move(first);
  row.Rest = std::move(rest);
  row.Alone = std::move(alone);
  rows.push_back(std::move(row));
  return rows.back();
}

// The stops of the tables, numbered one table after another, moved as the rows' cells need, and
// each row told whether its rest goes to a line of its own. True when every line then keeps
// within the line's end (a last text that goes on below from its column counts by its start).
bool FitRows(std::initializer_list<TTabTable*> tables, TRows& rows) {
  TMyPrinter& p = MyPrinter;
  std::vector<int32_t> stops;
  for (TTabTable* t : tables) {
    t->Base = static_cast<int32_t>(stops.size());
    stops.insert(stops.end(), t->Stops.begin(), t->Stops.begin() + t->Count);
  }
  std::vector<TColumnRow> fit, more;
  std::vector<std::size_t> of(rows.size(), SIZE_MAX);
  const auto measure = [&more](const TCells& cells, TColumnLine& line) {
    for (const TCell& cell : cells)
      cell.Measure(line, more);
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!HasCells(rows[i])) continue;
    TColumnRow row;
    measure(rows[i].First, row.First);
    measure(rows[i].Rest, row.Rest);
    measure(rows[i].Alone, row.Alone);
    of[i] = fit.size();
    fit.push_back(std::move(row));
  }
  fit.insert(fit.end(), more.begin(), more.end());
  const std::vector<int32_t> fixedStops = stops;
  for (;;) {
    stops = FitColumnRows(fixedStops, fit, p.Canvas().TextWidth(" "), p.LineWidth());
    // A block splits as a whole.
    bool changed = false;
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = 0; rows[i].Block > 0 && of[i] != SIZE_MAX && j < rows.size(); ++j)
        if (rows[j].Block == rows[i].Block && of[j] != SIZE_MAX && fit[of[j]].Split &&
            !fit[of[i]].Split) {
          fit[of[i]].Split = true;
          changed = true;
        }
    if (!changed) break;
  }
  for (TTabTable* t : tables)
    std::copy_n(stops.begin() + t->Base, t->Count, t->Stops.begin());
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (of[i] != SIZE_MAX) rows[i].Split = fit[of[i]].Split;

  // Whether the cells of a line, as they are written, keep within the line.
  const auto fits = [&](const TCells& cells) {
    TColumnLine line;
    std::vector<TColumnRow> ignored;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      cells[k].Measure(line, ignored);
      if (k + 1 == cells.size() && cells[k].Lines && !line.empty()) line.back().Right = 0;
    }
    return ColumnLineFits(line, stops, p.Canvas().TextWidth(" "), p.LineWidth());
  };
  bool all = true;
  for (const TReportRow& row : rows) {
    if (!HasCells(row)) continue;
    const TCells& alone = row.Alone.empty() ? row.Rest : row.Alone;
    if (!row.Split || row.Rest.empty()) {
      TCells whole = row.First;
      whole.insert(whole.end(), row.Rest.begin(), row.Rest.end());
      all = all && fits(whole);
    } else {
      all = all && fits(row.First) && fits(alone);
    }
  }
  return all;
}

void PrintCells(const TCells& cells, bool endsLine) {
  for (std::size_t k = 0; k < cells.size(); ++k)
    cells[k].Print(endsLine && k + 1 == cells.size());
}

// Starts the next page where the `lines` lines from the next one on would not all end above the
// bottom margin; true when it did (the position then stands on the page's first line). Each line
// stands a pitch below the one before it, further where lowered letters (a quarter line low) ask
// for room, and the last reaches as far down as its letters do.
bool PageBreakFor(int32_t lines, bool lowered) {
  TMyPrinter& p = MyPrinter;
  const int32_t pitch = p.LineHeight();
  const int32_t drop = lowered ? p.LoweredLineDrop() : 0;
  const int32_t reach =
      std::max(pitch, p.Canvas().GetTextMetrics().Height + (lowered ? pitch / 4 : 0));
  const int32_t below = p.LineDrop() + lines * pitch + (lines - 1) * drop + reach;
  return p.CheckPagePixEnd(below);
}

// Moves to the next line: on the next page already where the `lines` lines from it on would not
// all end above the bottom margin, after `blanks` blank lines where they stay on this page; true
// when it started the next page.
bool NextLines(int32_t lines, bool lowered, int32_t blanks = 0) {
  if (PageBreakFor(blanks + lines, lowered)) return true;
  for (int32_t i = 0; i <= blanks; ++i)
    MyPrinter.NewLine();
  return false;
}

bool AnyLowered(const TCells& cells) {
  return std::any_of(cells.begin(), cells.end(), [](const TCell& c) { return c.Lowered; });
}

// The lines of cells written on one line: one, or as many as its last cell takes where it ends
// the line.
int32_t LinesOf(const TCells& cells, bool endsLine) {
  if (!endsLine || cells.empty() || !cells.back().Lines) return 1;
  return std::max(1, cells.back().Lines());
}

// The cells of a row's first line and of the line its rest takes on its own (none when the row
// is written on one line).
struct TRowLines {
  TCells First, Alone;
  int32_t Lines = 0;
  bool Lowered = false;
};

TRowLines RowLines(const TReportRow& row) {
  TRowLines r;
  // A title: its line and the blank line after it; a blank line.
  if (!row.Title.empty()) {
    r.Lines = 2;
    return r;
  }
  if (row.Blank) {
    r.Lines = 1;
    return r;
  }
  const TCells& alone = row.Alone.empty() ? row.Rest : row.Alone;
  // The whole row, or its first part (its rest where that is empty) when the rest goes to a
  // line of its own.
  r.First = row.First;
  const TCells& more = !row.Split ? row.Rest : row.First.empty() ? alone : TCells{};
  r.First.insert(r.First.end(), more.begin(), more.end());
  if (row.Split && !row.First.empty() && !row.Rest.empty()) r.Alone = alone;
  r.Lines = LinesOf(r.First, true) + (r.Alone.empty() ? 0 : LinesOf(r.Alone, true));
  r.Lowered = AnyLowered(r.First) || AnyLowered(r.Alone);
  return r;
}

// The lines that stand on one page with the row `i`: its own, the rest of the block it opens,
// and so on while a row keeps with the next or a row's Keep asks for more lines; whether any of
// them has lowered letters.
TRowLines KeptLines(const TRows& rows, std::size_t i) {
  TRowLines kept;
  int32_t wanted = 0;
  for (std::size_t j = i; j < rows.size() && !rows[j].Step;) {
    wanted = std::max(wanted, kept.Lines + rows[j].Keep);
    const TRowLines these = RowLines(rows[j]);
    kept.Lines += these.Lines;
    kept.Lowered = kept.Lowered || these.Lowered;
    const bool opensBlock =
        rows[j].Block > 0 && (j == 0 || rows[j - 1].Block != rows[j].Block);
    std::size_t k = j + 1;
    for (; opensBlock && k < rows.size() && rows[k].Block == rows[j].Block; ++k) {
      const TRowLines next = RowLines(rows[k]);
      kept.Lines += next.Lines;
      kept.Lowered = kept.Lowered || next.Lowered;
    }
    // A blank line keeps with what follows it.
    if (!rows[k - 1].KeepWithNext && !rows[k - 1].Blank && kept.Lines >= wanted) break;
    j = k;
  }
  return kept;
}

// A centred bold title on the current line, the position left on the line after it; at the top
// of a page a line lower, as every title of the report stands there.
void PrintTitle(const std::string& title, bool pageTop) {
  TMyPrinter& p = MyPrinter;
  const uint32_t align = p.Canvas().GetTextAlign();
  const TFontStyles style = p.FontStyle();
  if (pageTop) p.NewLine();
  p.SetPrnHorizontalAlign(PrnAlignCentre);
  p.SetFontStyle(fsBold);
  p.PrnPixTxt(title, p.LineWidth() / 2);
  p.SetFontStyle(style);
  p.Canvas().SetTextAlign(align);
  p.NewLine();
}

// The rows, each on the page where all its lines fit (a value never apart from its label); the
// rows of a block (a column heading and its values, a label and its values below it) together,
// and a heading or a title with the lines it keeps. Blank lines stand only between lines of one
// page.
void PrintRows(const TRows& rows) {
  int32_t blanks = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TReportRow& row = rows[i];
    if (row.Blank) {
      ++blanks;
      continue;
    }
    if (row.Step) {
      for (; blanks > 0; --blanks)
        MyPrinter.NewLine();
      row.Step();
      continue;
    }
    const TRowLines lines = RowLines(row);
    const TRowLines kept = KeptLines(rows, i);
    const bool pageTop = NextLines(kept.Lines, kept.Lowered, blanks);
    blanks = 0;
    if (!row.Title.empty()) {
      PrintTitle(row.Title, pageTop);
      continue;
    }
    PrintCells(row.First, row.Rest.empty() || row.Split);
    if (row.Rest.empty()) continue;
    if (row.Split) {
      if (!row.First.empty()) MyPrinter.NewLine();
      PrintCells(lines.Alone.empty() ? lines.First : lines.Alone, true);
    } else {
      PrintCells(row.Rest, true);
    }
  }
}

// Values of both tubes of a zig-zag wall under their column heading: each line a text, then the
// symbol, the pair and the unit in the tubes' columns.
struct TTubePair {
  std::string Text;
  const char* Symbol;
  const char* Unit;
  double Tube1, Tube2;
  uint16_t Decimals;
};

void TubePairRows(TRows& rows, const std::string& outer, const std::string& inner,
                  std::initializer_list<TTubePair> pairs) {
  const int32_t block = static_cast<int32_t>(rows.size()) + 1;  // a number of its own
  AddLine(rows, {}, {HeadingCell(TabZ, 2, outer, inner)}, {HeadingCell(TabZ2, 2, outer, inner)})
      .Block = block;
  for (const TTubePair& pair : pairs) {
    const auto values = [&pair](const TTabTable& t) {
      return TCells{TextCell(t, 0, Symbol(pair.Symbol)),
                    PairCell(t, 2, {U'/', pair.Tube1, pair.Tube2, pair.Decimals, 1, false}),
                    TextCell(t, 3, pair.Unit)};
    };
    AddLine(rows, {TextCell(TabA, 0, pair.Text)}, values(TabZ), values(TabZ2)).Block = block;
  }
}

}  // namespace

void TTulValFrame::PrintWrapped(const std::string& Text) {
  // Each line as much of the text as its width holds, all of them on one page.
  NextLines(static_cast<int32_t>(MyPrinter.WrappedLines(Text, 0).size()),
            HasLoweredLetters(Text));
  MyPrinter.PrnPixWrappedTxt(Text, 0);
}

// ---- General data -----------------------------------------------------------------------------

void TTulValFrame::PrintGeneralData() {
  TMyPrinter& p = MyPrinter;
  if (!p.Printing()) return;
  TabA.Set({0, 60, 110});
  TabB.Set({90, 150, 200});
  TabC.Set({0, 60, 80, 100, 101, 110, 130, 150, 151});
  TabD.Set({90, 100, 105, 106, 115, 125, 130, 131});
  TabA2.SetShifted(TabA, 1, TabA[0] + p.LaskeXPixPiste(kValueIndent));
  p.PrnKeskitaOtsikko(fsBold, P(8));
  // The first layout whose lines keep within the line: the bars beside the fill, else below it;
  // the corrosion allowances of both faces on one line, else each face on a line of its own.
  TRows rows;
  const std::pair<bool, bool> layouts[] = {{true, false}, {false, false}, {false, true}};
  for (const auto& [beside, apart] : layouts) {
    const TTabTable a = TabA, b = TabB, c = TabC, a2 = TabA2;
    rows.clear();
    GeneralDataRows(rows, beside, apart);
    const bool fits = FitRows({&TabA, &TabB, &TabC, &TabA2}, rows) &&
                      !std::any_of(rows.begin(), rows.end(), [](const TReportRow& r) {
                        return r.Split && r.Alone.empty();
                      });
    if (fits || apart) break;
    TabA = a;
    TabB = b;
    TabC = c;
    TabA2 = a2;
  }
  PrintRows(rows);
}

void TTulValFrame::GeneralDataRows(TRows& Rows, bool BarsBeside, bool FacesApart) {
  const TDesignModel& m = DesignModel;
  // A heading on a line of its own, on the page of the line after it.
  const auto heading = [&Rows](int32_t text, const TTabTable& t) {
    AddLine(Rows, {TextCell(t, 0, P(text))}).KeepWithNext = true;
  };
  // A label and its values, the values indented on a line of their own where the line does not
  // hold them beside it.
  const auto item = [&Rows](const std::string& label, const std::string& value,
                            const std::string& value2 = {}) {
    // Two values (of the upper and the lower level, a wall and its lock) stand well apart, never
    // to be read as one.
    const auto values = [&](const TTabTable& t) {
      TCells cells;
      if (!value.empty()) cells.push_back(TextCell(t, 1, value));
      if (!value2.empty())
        cells.push_back(TextCell(t, 2, value2, MyPrinter.Mm_PixX(kValuesApartMm)));
      return cells;
    };
    AddLine(Rows, {TextCell(TabA, 0, label)}, values(TabA), values(TabA2));
  };
  if (!m.TargetTexts[1].empty()) item(P(9) + ":", m.TargetTexts[1]);
  if (!m.TargetTexts[3].empty()) item(P(10) + ":", m.TargetTexts[3]);
  if (!m.TargetTexts[2].empty()) item(P(11) + ":", m.TargetTexts[2]);
  item(P(12) + ":", DateToStr(m.TargetDate, ReportLocale(PrinterLanq)));
  AddBlank(Rows);

  // The design code.
  const int32_t code = m.DesignCode[1];
  const int32_t codeText = DesignCodeReportText(code);
  std::string codeName = codeText >= 0 ? P(codeText) : std::string();
  if (code == 166) codeName += ",  LF" + std::to_string(m.DesignOptions + 1);
  item(P(13) + ":", codeName);
  if (code == 166) {
    std::string reference;
    GetCodeReferenceText(m.DesignCode, reference);
    AddLine(Rows, {TextCell(TabA, 1, reference)});
  }

  // The partial factors.
  const TPartialFactorSet& f = m.PartialFactorSet;
  heading(26, TabA);
  item("- " + P(27) + ":", Str(f.GammaM0, 2));
  item("  - " + P(104) + ":", Str(f.GammaM1, 2));
  item("- " + P(28) + ":", Str(f.GammaS, 2));
  item("- " + P(29) + ":", Str(f.GammaC, 2));
  AddBlank(Rows);

  // The wall and its lock.
  const int32_t wallText = WallTypeReportText(m.WallType);
  const int32_t lockText = LockTypeReportText(m.LockType);
  item(P(39) + ":", wallText >= 0 ? P(wallText) : std::string(),
       lockText >= 0 ? P(lockText) : std::string());
  AddBlank(Rows);

  // The piles of both levels: diameter and wall in millimetres, with a point as every number
  // of the report has it.
  const auto size = [](const TPileRec& pile) {
    return WithUnit(Str(pile.Diameter, 1) + "/" + Str(pile.Wall, 2), "mm");
  };
  heading(49, TabA);
  item("- " + P(50) + ":", size(m.PileRecs[1]), size(m.PileRecs[2]));
  item("- " + P(51) + ":", m.SteelRecs[1].TerLujTxt, m.SteelRecs[2].TerLujTxt);

  // The corrosion allowances of both levels: against air, against soil (on a line of its own
  // where the two do not fit on one), and inside (the one the results were computed with); where
  // even the label and the air face do not fit on one line, the label stands alone and each
  // face on a line of its own below it, all kept together.
  const TCorrosionAllowances& c = m.CorrosionAllowances;
  for (int32_t level = 1; level <= 2; ++level) {
    const std::string label = "- " + P(level == 1 ? 55 : 56) + ":";
    if (FacesApart) {
      const int32_t block = static_cast<int32_t>(Rows.size()) + 1;  // a number of its own
      AddLine(Rows, {TextCell(TabC, 0, label)}).Block = block;
      AddLine(Rows, {TextCell(TabC, 1, P(57)), NumberCell(TabC, 3, c.Air[level], 1, "mm")})
          .Block = block;
      AddLine(Rows, {TextCell(TabC, 1, P(58)), NumberCell(TabC, 3, c.Soil[level], 1, "mm")})
          .Block = block;
      AddLine(Rows, {TextCell(TabC, 1, P(59)), NumberCell(TabC, 3, c.Inside[level][1], 1, "mm")})
          .Block = block;
      continue;
    }
    AddLine(Rows,
            {TextCell(TabC, 0, label), TextCell(TabC, 1, P(57)),
             NumberCell(TabC, 3, c.Air[level], 1, "mm")},
            {TextCell(TabC, 5, P(58)), NumberCell(TabC, 7, c.Soil[level], 1, "mm")},
            {TextCell(TabC, 1, P(58)), NumberCell(TabC, 3, c.Soil[level], 1, "mm")});
    AddLine(Rows, {TextCell(TabC, 0, " "), TextCell(TabC, 1, P(59)),
                   NumberCell(TabC, 3, c.Inside[level][1], 1, "mm")});
  }

  // The inner tube.
  if (HasInnerTube()) {
    AddBlank(Rows);
    heading(52, TabA);
    item("- " + P(50) + ":", m.TubeRec.PileName);
    item("- " + P(54) + ":", m.TubeRec.Strength.TerLujTxt);
    AddBlank(Rows);
  }

  // The fill, and beside it (or below it) the bars.
  if (m.FillType >= FillFilled && m.FillType <= FillConcreteBarsTube) {
    AddBlank(Rows);
    const std::pair<std::string, std::string> fill[] = {
        {"- " + P(61) + ":", m.ConcreteRec.BetLujTxt},
        {"- " + P(62) + ":", Str(m.CreepFactor, 1)},
        {"- " + P(63) + ":", Str(m.DeadFactor, 2)}};
    const std::pair<std::string, std::string> bars[] = {
        {"- " + P(65) + ":", m.BarSteelRec.TerLujTxt},
        {"- " + P(66) + ":", std::to_string(m.BarCount) + "*" + std::to_string(m.BarBundle) + "*" +
                                 BarSizeName(m.BarSizeRec.TerKokoTxt)},
        {"- " + P(67) + ":", WithUnit(Str(m.ConcreteCover, 0), "mm")}};
    const bool withBars = m.FillType == FillConcreteBars;
    const bool beside = withBars && BarsBeside;
    AddLine(Rows, {TextCell(TabA, 0, P(60))},
            beside ? TCells{TextCell(TabB, 0, P(64))} : TCells{})
        .KeepWithNext = true;
    for (std::size_t i = 0; i < 3; ++i) {
      if (beside)
        AddLine(Rows, {TextCell(TabA, 0, fill[i].first), TextCell(TabA, 1, fill[i].second)},
                {TextCell(TabB, 0, bars[i].first), TextCell(TabB, 1, bars[i].second)});
      else
        item(fill[i].first, fill[i].second);
    }
    if (withBars && !beside) {
      AddBlank(Rows);
      AddLine(Rows, {TextCell(TabA, 0, P(64))}).KeepWithNext = true;
      for (const auto& [label, value] : bars)
        item(label, value);
    }
  }

  // The sheet piles.
  if (m.WallType == WallTypeZavezErod || m.WallType == WallTypeZigZagWall) {
    AddBlank(Rows);
    heading(68, TabA);
    // Without a profile the results are those of the piles alone, and the report says so; no
    // sheet pile, no strength of one.
    const bool noProfile = IsSheetPileProfileMissing();
    item("- " + P(69) + ":",
         noProfile ? P(72) : m.SheetPileMakers[1].Name + " / " + m.SheetPileRecs[1].PileName);
    if (!noProfile) item("- " + P(70) + ":", m.SteelRecs[5].TerLujTxt);
    if (m.WallType == WallTypeZigZagWall)
      item("- " + P(71) + ":", WithUnit(Str(m.SheetAngle[1], 1), "\u00B0"));
  }
}

// ---- The cross-section picture ----------------------------------------------------------------

void TTulValFrame::PrintSectionPicture() {
  TMyPrinter& p = MyPrinter;
  if (!p.Printing()) return;
  const TDesignModel& m = DesignModel;
  FPicHeight = ReportPictureHeight(p.PageHeight(), p.LineHeight(), p.MmToPixY(), p.TopMargin(),
                                   p.BottomMargin(), kSectionShare);
  if (!p.CheckPageMmEnd(CheckedCast<uint16_t>(4 * p.LineMmHeight() + FPicHeight))) {
    p.NewLine();
    p.NewLine();
  }
  p.PrnKeskitaOtsikko(fsBold, P(73));
  p.SetCurrentHeight(p.CurrentHeight() + p.Mm_PixY(3));

  TCoordImage& s = *FPrnIkku;
  FGraphMode = GraphModeSection;
  s.SetCanvas(&p.Canvas());
  s.SetWinR({p.Mm_PixX(p.LeftMargin()), 0, p.PageWidth() - p.Mm_PixX(p.RightMargin()),
             p.Mm_PixY(FPicHeight)});
  s.SetLeftMargin(RoundToInt(kSectionMarginSide));
  s.SetRightMargin(RoundToInt(kSectionMarginSide));
  s.SetTopMargin(RoundToInt(m.WallType == WallTypeZigZagWall ? kZigZagSectionMarginTop
                                                              : kSectionMarginTop));
  s.SetBottomMargin(RoundToInt(kSectionMarginBottom));
  s.SetCenterImage(ctXYCenter);
  s.SetScaleType(stSameXY);
  s.SetAxisOn(false);
  s.SetFrameOn(false);
  s.SetKohta(p.CurrentHeight());
  const double D = m.PileRecs[1].Diameter;
  const double x = (1500 * m.SystemWidthAlongWall[1] + D / 2) * 1.05;
  const double y = 500 * m.WallDepth[1];
  s.SetMaxMinValues(x, -x, y, -y);
  DrawPileWallSection(s, 2);
  EndPicture();
}

void TTulValFrame::EndPicture() {
  TMyPrinter& p = MyPrinter;
  const TRect& area = FPrnIkku->WinR();
  p.PrnPictureArea({area.Left, area.Top + p.CurrentHeight(), area.Right,
                    area.Bottom + p.CurrentHeight()});
  p.SetCurrentHeight(p.CurrentHeight() + p.Mm_PixY(FPicHeight - 3));
  p.SetPrintedOnPage(true);
}

// ---- The resistances --------------------------------------------------------------------------

void TTulValFrame::PrintResults() {
  TMyPrinter& p = MyPrinter;
  if (!p.Printing()) return;
  const TDesignModel& m = DesignModel;
  const int32_t pile = FPileId;

  TabA.Set({0, 60, 85, 110, 97});
  TabA.Count = 6;
  TabA.Stops[5] = TabA[3] + p.Mm_PixX(1) +
                  std::max(p.Canvas().TextWidth(Str(WallMRd(1, 3) / 1000, 3)),
                           p.Canvas().TextWidth(Str(PileAxialResistance(pile, 2), 3)));

  // The three framed lines: the label, then a box over the symbol, the values of the upper and
  // the lower level in bold and the unit; all three labels over their boxes where one does not
  // fit beside its box.
  struct TFramed {
    int32_t Label;
    const char* Symbol;
    TPair Upper, Lower;
    const char* Unit;
  };
  const double nUpper = PileAxialResistance(pile, 1);
  const double nLower = PileAxialResistance(pile, 2);
  const TFramed framed[] = {
      {76, "M<SUB>Rd</SUB> = ", {U'-', WallMRd(pile, 1), WallMRd(pile, 2), 0, 2, false},
       {U'-', WallMRd(pile, 3), WallMRd(pile, 4), 0, 2, false}, "kNm/m"},
      {75, "N<SUB>Rd</SUB> = ", {U'\0', 0, nUpper, 0, 2, true}, {U'\0', nLower, 0, 0, 2, true},
       "kN/m"},
      {77, "V<SUB>Rd</SUB> = ", {U'\0', 0, GetLevelShearCapacity(1, m.FillType), 0, 2, true},
       {U'\0', GetLevelShearCapacity(2, m.FillType), 0, 0, 2, true}, "kN/m"},
  };
  const std::string boxEnd = "kNm/m ";
  std::vector<TColumnRow> rows;
  for (const TFramed& f : framed) {
    TColumnRow row;
    row.First = {{0, 0, Width(P(f.Label) + ":")}};
    row.Rest = {{1, Width("F"), Width(f.Symbol)}};
    p.SetFontStyle(fsBold);
    const int32_t slash = Width("/");
    row.Rest.push_back(PairPiece(2, f.Upper));
    row.Rest.push_back({4, 0, slash});  // written from the stop
    row.Rest.push_back(PairPiece(3, f.Lower));
    p.SetFontStyle(0);
    row.Rest.push_back({5, 0, Width(boxEnd)});
    rows.push_back(std::move(row));
  }
  const int32_t gap = p.Canvas().TextWidth(" ");
  std::vector<int32_t> stops = FitColumnRows(TabA.Span(), rows, gap, p.LineWidth());
  const bool apart =
      std::any_of(rows.begin(), rows.end(), [](const TColumnRow& r) { return r.Split; });
  if (apart) {
    for (TColumnRow& row : rows)
      row.Split = true;
    // With the labels over their boxes, a box that would reach past the end of the line moves
    // left, as far as the labels' column.
    const std::vector<int32_t> free = FitColumnRows(TabA.Span(), rows, gap, INT32_MAX / 2);
    int32_t reach = 0;
    for (const TColumnRow& row : rows)
      for (const TColumnPiece& piece : row.Rest)
        reach = std::max(reach, free[static_cast<std::size_t>(piece.Stop)] + piece.Right);
    const int32_t shift = std::min(reach - p.LineWidth(), free[1] - Width("F") - free[0]);
    std::vector<int32_t> base(TabA.Span().begin(), TabA.Span().end());
    if (shift > 0)
      for (std::size_t k = 1; k < base.size(); ++k)
        base[k] -= shift;
    stops = FitColumnRows(base, rows, gap, p.LineWidth());
  }
  std::copy(stops.begin(), stops.end(), TabA.Stops.begin());

  // Each box reaches a quarter line above its line and an eighth of a line below its lowest
  // text, the lowered "Rd" of its symbol; what stands above or below a box keeps an eighth of
  // a line from its rules.
  const int32_t pitch = p.LineHeight();
  const int32_t quarter = pitch / 4;
  const int32_t clear = std::max(1, pitch / 8);
  p.SetFontStyle(fsBold);
  const int32_t boldHeight = p.Canvas().TextHeight(framed[0].Symbol);
  p.SetFontStyle(0);
  const int32_t textHeight = std::max(p.Canvas().TextHeight(framed[0].Symbol), boldHeight);
  const int32_t boxExtent = textHeight + quarter + clear;
  // The line of a box's label from the position before it, and the box's top and bottom; the
  // position after it.
  struct TBoxPlace {
    int32_t Label = 0, Top = 0, Bottom = 0, Next = 0;
  };
  const auto place = [&](const TFramed& f, int32_t from) {
    TBoxPlace b;
    b.Label = from + pitch;
    int32_t line = b.Label;
    if (apart) {
      const int32_t labelBottom = b.Label + p.Canvas().TextHeight(P(f.Label));
      line = std::max(b.Label + pitch, labelBottom + clear + quarter);
    }
    b.Top = line - quarter;
    b.Bottom = line + boxExtent;
    b.Next = b.Bottom + clear + quarter - pitch;
    return b;
  };

  // The title, the boxes and the notes under them stand on one page: the page breaks before the
  // title where they do not all end above the bottom margin, else a blank line comes first.
  int32_t noteLines = 0;
  for (const std::string& note : SectionNoteTexts())
    noteLines += static_cast<int32_t>(p.WrappedLines(note, 0).size());
  noteLines += LoadsNotCarriedLines();
  int32_t foot = 2 * pitch;  // the title's line and the line after it
  for (const TFramed& f : framed)
    foot = place(f, foot).Next;
  foot += pitch + noteLines * pitch;
  if (!p.CheckPagePixEnd(pitch + foot)) p.NewLine();
  p.PrnKeskitaOtsikko(fsBold, P(74));

  for (const TFramed& f : framed) {
    // A box that would reach past the bottom margin starts the next page.
    const TBoxPlace b = place(f, 0);
    p.CheckPagePixEnd(b.Bottom);
    p.NewLine();
    p.PrnPixTxt(P(f.Label) + ":", TabA[0]);
    if (apart) {
      const int32_t labelBottom = p.CurrentHeight() + p.Canvas().TextHeight(P(f.Label));
      p.NewLine();
      p.SetCurrentHeight(std::max(p.CurrentHeight(), labelBottom + clear + quarter));
    }
    const int32_t top = p.CurrentHeight() - quarter;
    const int32_t bottom = p.CurrentHeight() + boxExtent;
    p.PrnPixBox({TabA[1] - Width("F"), top, TabA[5] + Width(boxEnd), bottom});
    p.PrnPixTxt(f.Symbol, TabA[1]);
    p.SetFontStyle(fsBold);
    PrintPair(TabA[2], f.Upper);
    PrintPair(TabA[3], f.Lower);
    p.PrnPixTxt("/", TabA[4]);
    p.SetFontStyle(0);
    p.PrnPixTxt(f.Unit, TabA[5]);
    p.SetPrintedOnPage(true);
    // The next line starts clear of the box.
    p.SetCurrentHeight(bottom + clear + quarter - pitch);
  }
  PrintSectionNotes();
  PrintLoadsNotCarried();
  if (DesignUsesUnsavedValues()) PrintWrapped(P(kUnsavedValuesText));

  // How the values read: the form, and the text under it, on one page after a blank line.
  const std::string form = P(105) + ":";
  NextLines(static_cast<int32_t>(p.WrappedLines(form, TabA[0]).size() +
                                 p.WrappedLines(P(106), 0).size()),
            false, 1);
  p.PrnPixWrappedTxt(form, TabA[0]);
  p.NewLine();
  p.PrnPixWrappedTxt(P(106), 0);
  p.SetCurrentHeight(p.CurrentHeight() + p.LineHeight() / 3);
  p.SetPrintedOnPage(true);
}

std::vector<std::string> TTulValFrame::SectionNoteTexts() const {
  std::vector<std::string> texts;
  const std::vector<std::string> worn = TextParts(P(kWornThroughText), 4);
  const std::vector<std::string> governs = TextParts(P(kConcreteGovernsText), 2);
  for (int32_t level = 1; level <= 2; ++level) {
    const TLevelSectionNotes notes = LevelSectionNotes(level);
    // A note starts a line: "Upper part:", as the pile page writes it.
    const std::string header = P(level == 1 ? 118 : 119) + ": ";
    const std::string faces = WornFacesText(notes, worn[1], worn[2]);
    if (!faces.empty())
      texts.push_back(header + FormatMessageText(worn[0], {faces}) +
                      (notes.CarriesNothing ? ": " + worn[3] : ""));
    const std::pair<const TGovernedValues&, const std::string&> governed[] = {
        {notes.Governs, governs[0]}, {notes.SteelGoverns, governs[1]}};
    for (const auto& [values, text] : governed)
      if (values.Any())
        texts.push_back(header +
                        FormatMessageText(text, {GovernedValuesText(values, worn[1], worn[2])}));
    const std::string axial =
        AxialMomentNoteText(notes, InterfaceTextIn(PrinterLanq, kAxialNeedsMomentText));
    if (!axial.empty()) texts.push_back(header + axial);
  }
  return texts;
}

void TTulValFrame::PrintSectionNotes() {
  for (const std::string& note : SectionNoteTexts())
    PrintWrapped(note);
}

std::string TTulValFrame::LoadsNotCarriedText() const {
  std::string levels;
  for (int32_t level = 1; level <= 2; ++level)
    if (!FLoadVerdicts[level].Carried())
      levels += (levels.empty() ? "" : ", ") + P(level == 1 ? 46 : 47);
  return levels.empty() ? std::string() : FormatMessageText(P(34), {levels});
}

int32_t TTulValFrame::LoadsNotCarriedLines() {
  const std::string text = LoadsNotCarriedText();
  if (text.empty()) return 0;
  TMyPrinter& p = MyPrinter;
  const TFontStyles style = p.FontStyle();
  p.SetFontStyle(fsBold);
  const auto lines = static_cast<int32_t>(p.WrappedLines(text, 0).size());
  p.SetFontStyle(style);
  return lines;
}

void TTulValFrame::PrintLoadsNotCarried() {
  const std::string text = LoadsNotCarriedText();
  if (text.empty()) return;
  TMyPrinter& p = MyPrinter;
  const TFontStyles style = p.FontStyle();
  p.SetFontStyle(fsBold);
  PrintWrapped(text);
  p.SetFontStyle(style);
}

// ---- The intermediate values ------------------------------------------------------------------

void TTulValFrame::PrintIntermediateValues() {
  TMyPrinter& p = MyPrinter;
  if (!p.Printing()) return;
  TabA.Set({2, 90, 108, 110, 111});
  TabB.Set({125, 143, 145, 157});
  TabC.Set({119, 125, 151, 153, 157});
  TabZ.Set({90, 123, 125, 140});
  TabP.SetPixels({0, RoundToInt(p.PageWidth() * 0.46), RoundToInt(p.PageWidth() * 0.64)});
  TabB2.SetShifted(TabB, 0, TabA[1]);
  TabC2.SetShifted(TabC, 1, TabA[1]);
  TabZ2.SetShifted(TabZ, 0, TabA[1]);
  // The title on the page of the first level's values.
  TRows rows;
  AddBlank(rows);
  AddTitle(rows, P(79));
  for (int32_t level = 1; level <= 2; ++level)
    LevelValueRows(level, rows);
  DesignAssumptionRows(rows);
  CompositeValueRows(rows);
  CO2Rows(rows);
  FitRows({&TabA, &TabB, &TabC, &TabZ, &TabP, &TabB2, &TabC2, &TabZ2}, rows);
  PrintRows(rows);
}

void TTulValFrame::LevelValueRows(int32_t Level, TRows& Rows) {
  const TDesignModel& m = DesignModel;
  const bool zigZag = m.WallType == WallTypeZigZagWall;
  // The level's heading at the start of the line after a blank one, with the lines of its first
  // values.
  AddBlank(Rows);
  AddLine(Rows, {TextCell(TabP, 0, FormatMessageText(P(80), {P(Level == 1 ? 46 : 47)}))}).Keep = 9;

  // Diameter and wall of the tube, as given and as they work with the corrosion.
  const TPileRec& pile = m.PileRecs[Level];
  const double working = m.WorkPileRecs[1][Level].Diameter;
  const TCorrosionAllowances& c = m.CorrosionAllowances;
  // A pair with its symbol and unit in the columns of TabB (or of TabB2 on a line of its own).
  const auto pair = [](const TTabTable& t, const char* symbol, const TPair& values) {
    return TCells{TextCell(t, 0, Symbol(symbol)), PairCell(t, 2, values), TextCell(t, 3, "mm")};
  };
  const TPair deff{U'/', CorrodedDiameter(working, c.Air[Level]),
                   CorrodedDiameter(working, c.Soil[Level]), 1, 1, false};
  const TPair teff{U'/', m.ResidualWallThickness[Level][1], m.ResidualWallThickness[Level][2], 1,
                   1, false};
  AddLine(Rows, {ValueCell(TabA, "- " + P(81) + ":", Symbol("d<SUB>1</SUB>"), "mm", pile.Diameter, 1)},
          pair(TabB, "d<SUB>eff</SUB>", deff), pair(TabB2, "d<SUB>eff</SUB>", deff));
  AddLine(Rows, {ValueCell(TabA, "- " + P(83) + ":", Symbol("t<SUB>1</SUB>"), "mm", pile.Wall, 1)},
          pair(TabB, "t<SUB>eff</SUB>", teff), pair(TabB2, "t<SUB>eff</SUB>", teff));

  // The design strengths of the faces against air and against soil, and the shear strength.
  OneBased<double, 1, 2> fyd;
  CalcLevelDesignStrengths(Level, fyd);
  AddLine(Rows, {ValueCell(TabA, "- " + P(85) + ":", Symbol("f<SUB>yd</SUB>"), "MPa", fyd[1], 1)},
          {TextCell(TabC, 0, " / "), TextCell(TabC, 1, Symbol("f<SUB>yd</SUB>")),
           NumberCell(TabC, 3, fyd[2], 1, "MPa")},
          {TextCell(TabC2, 0, " / "), TextCell(TabC2, 1, Symbol("f<SUB>yd</SUB>")),
           NumberCell(TabC2, 3, fyd[2], 1, "MPa")});
  AddLine(Rows, {TextCell(TabA, 0, "   " + P(48))});
  AddLine(Rows, {ValueCell(TabA, "- " + P(127) + ":", Symbol("\u03C4<SUB>d</SUB>"), "MPa",
                           CalcLevelShearStrength(Level), 1)});

  // The section classes.
  const TTubeClasses& classes = m.TubeClass[Level];
  if (zigZag) {
    AddLine(Rows, {ValueCell(TabA, "- " + P(78) + ":", "", "", std::max(classes[1], classes[2]), 0)});
  } else {
    // The heading of the classes on the page of their line.
    AddLine(Rows, {TextCell(TabA, 0, "- " + P(123))}).KeepWithNext = true;
    const TPair both{U'/', double(classes[1]), double(classes[2]), 0, 1, false};
    AddLine(Rows, {TextCell(TabA, 0, "  " + P(48) + ":")}, {PairCell(TabB, 2, both)},
            {PairCell(TabB2, 2, both)});
  }

  // The steel areas and stiffnesses: of the tube, or of both tubes of a zig-zag unit.
  const TCell area = ValueCell(TabA, "- " + P(86) + ":", Symbol("A<SUB>s1</SUB>"), "cm2",
                               pile.Area * 0.01, 0);
  if (!zigZag) {
    const auto net = [&](const TTabTable& t) {
      return TCells{TextCell(t, 0, Symbol("A<SUB>s,eff</SUB>")),
                    NumberCell(t, 2, m.SteelArea[1][1][Level], 1, "cm2")};
    };
    AddLine(Rows, {area}, net(TabB), net(TabB2));
    AddLine(Rows, {ValueCell(TabA, "- " + P(88) + ":", Symbol("EI<SUB>eff</SUB>"), "kNm2",
                             m.SteelEI[1][1][Level], 0)});
    AddLine(Rows, {ValueCell(TabA, "- " + P(89) + ":", Symbol("EA<SUB>eff</SUB>"), "MN",
                             m.SteelEA[1][1][Level], 0)});
  } else {
    AddLine(Rows, {area});
    TubePairRows(Rows, P(30), P(31),
                 {{"- " + P(87) + ":", "A<SUB>s,eff</SUB>", "cm2", m.SteelArea[1][1][Level],
                   m.SteelArea[1][2][Level], 1},
                  {"- " + P(88) + ":", "EI<SUB>eff</SUB>", "kNm2", m.SteelEI[1][1][Level],
                   m.SteelEI[1][2][Level], 0},
                  {"- " + P(89) + ":", "EA<SUB>eff</SUB>", "MN", m.SteelEA[1][1][Level],
                   m.SteelEA[1][2][Level], 0}});
  }
}

void TTulValFrame::DesignAssumptionRows(TRows& Rows) {
  TMyPrinter& p = MyPrinter;
  const TDesignModel& m = DesignModel;
  AddBlank(Rows);
  // The heading of the design assumptions, on the page of the principle used.
  AddLine(Rows, {TextCell(TabP, 0, P(110))}).KeepWithNext = true;
  const std::string upper = P(118) + " = " + std::to_string(DesignPrincipleRule(m.TubeClass[1][1]));
  const std::string lower = P(119) + " = " + std::to_string(DesignPrincipleRule(m.TubeClass[2][1]));
  // The principle used introduces the principles that explain it: it stands on their page.
  AddLine(Rows, {TextCell(TabP, 0, "  - " + P(117) + ":"), TextCell(TabP, 1, upper)},
          {TextCell(TabP, 2, lower)}, {TextCell(TabP, 1, lower)})
      .KeepWithNext = true;
  // The five principles, each line as much as its width holds, kept together on one page after
  // a blank line.
  std::vector<std::string> lines;
  for (int32_t text = 111; text <= 116; ++text)
    for (std::string& line : p.WrappedLines(P(text), 0))
      lines.push_back(std::move(line));
  AddBlank(Rows);
  for (std::size_t i = 0; i < lines.size(); ++i)
    AddLine(Rows, {TextCell(TabP, 0, lines[i])}).Keep =
        i == 0 ? static_cast<int32_t>(lines.size()) : 0;
}

void TTulValFrame::CompositeValueRows(TRows& Rows) {
  const TDesignModel& m = DesignModel;
  if (m.FillType < FillFilled || m.FillType > FillConcreteBarsTube) return;
  // A heading with the lines of its block, counted as they are printed (lowered letters and
  // lines that wrap included).
  const auto block = [&Rows](int32_t lines, const std::string& heading) {
    AddLine(Rows, {TextCell(TabA, 0, heading)}).Keep = lines;
  };
  block(3, P(90));
  AddLine(Rows, {ValueCell(TabA, "- " + P(91) + ":", Symbol("f<SUB>cd</SUB>"), "MPa",
                           m.FillConcreteValues.Fcd, 1)});
  if (m.FillType == FillConcreteBars) {
    block(4, P(92));
    AddLine(Rows, {ValueCell(TabA, "- " + P(93) + ":", Symbol("A<SUB>s2</SUB>"), "mm2",
                             m.TotalBarArea, 0)});
    const double gammaS = m.PartialFactorSet.GammaS;
    AddLine(Rows, {ValueCell(TabA, "- " + P(94) + ":", Symbol("f<SUB>yd2</SUB>"), "MPa",
                             gammaS > 0 ? m.BarSteelRec.AMRaja / gammaS : 0.0, 1)});
  }
  // Both levels' blocks together after a blank line where they fit. A level whose steel
  // contribution ratio leaves no composite design gets no composite values: the report says so
  // as the pile page does, with the ratio and its limits.
  AddBlank(Rows);
  const auto composite = [&m](int32_t level) {
    return m.FillType == FillFilled ||
           CheckSteelContributionRatio(m.SteelContributionRatio[level]) == 0;
  };
  const int32_t zigZagLines = m.WallType == WallTypeZigZagWall ? 4 : 3;
  for (int32_t level = 1; level <= 2; ++level) {
    const int32_t lines = composite(level) ? zigZagLines : 2;
    block(level == 1 ? lines + (composite(2) ? zigZagLines : 2) : lines,
          FormatMessageText(P(95), {std::to_string(level)}));
    if (!composite(level)) {
      AddLine(Rows, {TextCell(TabA, 0,
                              "- " + InterfaceTextIn(PrinterLanq, kNotCompositeText) + " (" +
                                  "\u03B4 = " + Str(m.SteelContributionRatio[level], 2) +
                                  "; 0.2 \u2264 \u03B4 \u2264 0.9)")});
      continue;
    }
    if (m.WallType != WallTypeZigZagWall) {
      AddLine(Rows, {ValueCell(TabA, "- " + P(96) + ":", Symbol("EI<SUB>eff</SUB>"), "kNm2",
                               m.CompositeEI[1][level], 0)});
      AddLine(Rows, {ValueCell(TabA, "- " + P(97) + ":", Symbol("EA<SUB>eff</SUB>"), "MN",
                               m.CompositeEA[1][level], 0)});
    } else {
      TubePairRows(Rows, P(30), P(31),
                   {{"- " + P(96) + ":", "EI<SUB>eff</SUB>", "kNm2", m.CompositeEI[1][level],
                     m.CompositeEI[2][level], 0},
                    {"- " + P(97) + ":", "EA<SUB>eff</SUB>", "MN", m.CompositeEA[1][level],
                     m.CompositeEA[2][level], 0}});
    }
  }
}

void TTulValFrame::CO2Rows(TRows& Rows) {
  TMyPrinter& p = MyPrinter;
  // The title says whose emissions they are (the pile tubes'), its other parts name the three
  // terms of each line: production, the credit of module D and the total.
  const std::vector<std::string> texts = TextParts(P(124), 4);
  AddBlank(Rows);
  AddTitle(Rows, texts[0]);
  OneBased<double, 0, 2> upper, lower;
  CalcLevelCO2(1, upper);
  CalcLevelCO2(2, lower);
  const auto line = [&Rows, &texts](int32_t label, const OneBased<double, 0, 2>& v) {
    // Per square metre of wall: the mass of a metre of pile times the factor, over the system
    // width.
    // Each term after its name, its value and unit on one line where the line wraps.
    const auto kg = [&texts](std::size_t term, double value) {
      const std::string& name = texts[term + 1];
      return (name.empty() ? "" : name + " ") +
             WithUnit(Str(value, 1), "kg" + std::string(kNoBreakBlank) + "CO<sub>2</sub>/m\u00B2");
    };
    // The sum adds up as printed: the terms rounded as they are written, the total their
    // difference.
    const double production = RoundToDecimals(1, v[0]), credit = RoundToDecimals(1, v[1]);
    // Both lines on the title's page.
    AddLine(Rows, {TextCell(TabA, 0, P(label) + ":"),
                   TextCell(TabA, 1, kg(0, production) + " - " + kg(1, credit) + " = " +
                                         kg(2, production - credit))})
        .KeepWithNext = label == 125;
  };
  line(125, upper);
  line(126, lower);
  AddStep(Rows, [&p] { p.SetPrintedOnPage(true); });
}

}  // namespace korvalinjari
