// The report printer's operations that write on the current line: texts, tabbed texts,
// numbers, blocks of text, rules, tables, watermarks and pictures.
#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "MathPack.h"
#include "Printer.h"
#include "UPrint.h"

namespace korvalinjari {

namespace {

// The result is UTF-8, so a single code point can give up to four bytes.
std::string CharText(char32_t c) {
  return QString::fromUcs4(&c, 1).toStdString();
}

// Counts the pieces TextChars gives, not bytes: a letter that takes two bytes in UTF-8 is not
// counted twice.
int32_t CharCountOf(const std::string& text) {
  return static_cast<int32_t>(TextChars(text).size());
}

// The raising and lowering tags of tagged text, with the quarter lines they move the text.
struct TTextTag {
  const char* Name;
  // Positive moves down the page, as heights grow downwards. An opening tag and its closing tag
  // add up to zero, so a closed pair brings the text back to its own height.
  int32_t Shift;
};
// The names must be in capitals, because StartsWithNoCase raises the letters of the text but not
// those of the tag. No name is the beginning of another, so at most one can match at a place.
constexpr TTextTag kTags[] = {{"<SUP>", -1}, {"</SUP>", 1}, {"<SUB>", 1}, {"</SUB>", -1}};

// Needs at <= text.size(): the subtraction is unsigned and would wrap round past the end. Just the
// letters a to z are raised, so the bytes of other UTF-8 characters are compared as they are.
bool StartsWithNoCase(const std::string& text, std::size_t at, const char* tag) {
  const std::size_t n = std::char_traits<char>::length(tag);
  if (text.size() - at < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = text[at + i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != tag[i]) return false;
  }
  return true;
}

// The tag the text starts with, or none.
const TTextTag* LeadingTag(const std::string& text) {
  for (const TTextTag& tag : kTags)
    if (StartsWithNoCase(text, 0, tag.Name)) return &tag;
  return nullptr;
}

bool ContainsTag(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '<')
      for (const TTextTag& tag : kTags)
        if (StartsWithNoCase(text, i, tag.Name)) return true;
  return false;
}

// One pass from left to right, without looking again at what a removed tag brings together:
// "<S<SUP>UP>" gives "<SUP>" as plain text.
std::string WithoutTags(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size();) {
    const TTextTag* found = nullptr;
    for (const TTextTag& tag : kTags)
      if (StartsWithNoCase(text, i, tag.Name)) found = &tag;
    if (found != nullptr) {
      i += std::char_traits<char>::length(found->Name);
    } else {
      plain += text[i];
      ++i;
    }
  }
  return plain;
}

// The bit of TA_BOTTOM is part of TA_BASELINE, so this one mask rules out both bottom and baseline
// alignment.
bool IsTopAligned(uint32_t align) {
  return (align & TA_BASELINE) == 0;
}

// TA_CENTER also holds the bit of TA_RIGHT, so masking with it keeps the whole horizontal part.
// The result must be compared with == and not tested bit by bit, or centred text would pass for
// right-aligned.
uint32_t Horizontal(uint32_t align) {
  return align & TA_CENTER;
}

}  // namespace

// ---- Columns that hold their texts -------------------------------------------------------------

namespace {

// Where the piece b must stand at least, after the piece a of its line.
int32_t NeededStop(const TColumnPiece& a, const TColumnPiece& b, std::span<const int32_t> fixed,
                   std::span<const int32_t> stops, int32_t gap) {
  // Every stop number is checked here, negative ones too, before it is used as an index.
  const auto at = [](std::span<const int32_t> s, int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= s.size()) RaiseRangeError("Column stop out of range");
    return s[static_cast<std::size_t>(i)];
  };
  // The value is not used; the call is for its range check, which lets FitColumnStops index its
  // stops with b.Stop afterwards.
  at(stops, b.Stop);
  // An attached piece keeps the distance the original stops had. With fixed stops at 100 and 130
  // and the first one moved to 110, the second is needed at 140, whatever the widths of the texts.
  if (b.Attached) return CheckedAdd(at(stops, a.Stop), CheckedSub(at(fixed, b.Stop), at(fixed, a.Stop)));
  // The right end of a, then the larger of the two distances, then the part of b that lies left of
  // its stop. With a at 100 reaching 40 to the right, gap 5, Apart 8 and Left 10, b must stand at
  // 158 or further.
  return CheckedAdd(CheckedAdd(CheckedAdd(at(stops, a.Stop), a.Right), std::max(gap, b.Apart)),
                    b.Left);
}

}  // namespace

// Returns a raised copy of the stops. Each piece pushes the stop of the piece after it, and a
// pushed stop can push the next in turn, so the lines are gone through again until a round changes
// nothing.
std::vector<int32_t> FitColumnStops(std::span<const int32_t> Stops,
                                    std::span<const TColumnLine> Lines, int32_t Gap,
                                    int32_t Limit) {
  std::vector<int32_t> stops(Stops.begin(), Stops.end());
  // Stops only rise, and not past Limit; needs that run from left to right settle in as many
  // rounds as there are stops.
  for (std::size_t round = 0; round <= stops.size(); ++round) {
    bool changed = false;
    for (const TColumnLine& line : Lines)
      for (std::size_t k = 1; k < line.size(); ++k) {
        const TColumnPiece& a = line[k - 1];
        const TColumnPiece& b = line[k];
        // Two neighbouring pieces on one stop cannot be parted by moving it. Without this skip the
        // stop would be pushed by its own position, round after round, up to Limit.
        if (a.Stop == b.Stop) continue;
        // NeededStop gets both lists: the original stops for the distances of attached pieces and
        // the raised ones for where the pieces stand now. A need past Limit is cut to Limit, so a
        // returned stop can still be too near; ColumnLineFits is the test for that.
        const int32_t need = std::min(NeededStop(a, b, Stops, stops, Gap), Limit);
        int32_t& stop = stops[static_cast<std::size_t>(b.Stop)];
        if (need > stop) {
          stop = need;
          changed = true;
        }
      }
    // The usual way out. The count of rounds ends the loop when lines name the stops in opposing
    // orders and would go on pushing each other.
    if (!changed) break;
  }
  return stops;
}

// Tests one line against finished stops: its pieces must lie between 0 and Limit, and an
// unattached piece on a stop of its own must keep its distance from the one before.
bool ColumnLineFits(const TColumnLine& Line, std::span<const int32_t> Stops, int32_t Gap,
                    int32_t Limit) {
  for (std::size_t k = 0; k < Line.size(); ++k) {
    const TColumnPiece& b = Line[k];
    if (b.Stop < 0 || static_cast<std::size_t>(b.Stop) >= Stops.size())
      RaiseRangeError("Column stop out of range");
    const int32_t x = Stops[static_cast<std::size_t>(b.Stop)];
    if (x - b.Left < 0 || x + b.Right > Limit) return false;
    // The distance to the piece before it is not checked for an attached piece: the table
    // keeps it.
    if (k > 0 && !b.Attached && Line[k - 1].Stop != b.Stop) {
      // The stop of this piece was range-checked in the round before, so it can be used as an
      // index directly.
      const TColumnPiece& a = Line[k - 1];
      if (x - b.Left < Stops[static_cast<std::size_t>(a.Stop)] + a.Right + std::max(Gap, b.Apart))
        return false;
    }
  }
  return true;
}

// Starts with the rows as they come and marks Split in the caller's own rows where one line is too
// narrow for them; the marks stay after the return. Every repeat splits at least one more row, so
// the loop ends after at most one round more than there are rows.
std::vector<int32_t> FitColumnRows(std::span<const int32_t> Stops, std::span<TColumnRow> Rows,
                                   int32_t Gap, int32_t Limit) {
  for (;;) {
    std::vector<TColumnLine> lines;
    // Rows already split keep SIZE_MAX, which also keeps them from being tested and split again
    // below.
    std::vector<std::size_t> whole(Rows.size(), SIZE_MAX);  // the line of a row written whole
    for (std::size_t i = 0; i < Rows.size(); ++i) {
      const TColumnRow& row = Rows[i];
      if (row.Split) {
        lines.push_back(row.First);
        // When Alone has pieces, they are measured as the second line in place of Rest.
        lines.push_back(row.Alone.empty() ? row.Rest : row.Alone);
      } else {
        whole[i] = lines.size();
        lines.push_back(row.First);
        lines.back().insert(lines.back().end(), row.Rest.begin(), row.Rest.end());
      }
    }
    // Worked out afresh from the given Stops in each round. Stops pushed to the right by a row
    // that has since been split can therefore fall back for the others.
    const std::vector<int32_t> stops = FitColumnStops(Stops, lines, Gap, Limit);
    // A row that does not fit whole is split, which only lowers what the others need.
    bool changed = false;
    // A row with an empty Rest has nothing to move to a second line, so it stays whole even if it
    // does not fit.
    for (std::size_t i = 0; i < Rows.size(); ++i)
      if (whole[i] != SIZE_MAX && !Rows[i].Rest.empty() &&
          !ColumnLineFits(lines[whole[i]], stops, Gap, Limit)) {
        Rows[i].Split = true;
        changed = true;
      }
    if (!changed) return stops;
  }
}

// ---- Tab fields ---------------------------------------------------------------------------------

bool CharInDelims(char c, const std::string& delims) {
  return delims.find(c) != std::string::npos;
}

// Delimiters in a row count as one break and those at the ends add nothing: "a\t\tb" has two
// words. PrnPixTabbedTxt puts a blank between double tabs for this reason.
int32_t WordCount(const std::string& text, const std::string& delims) {
  int32_t count = 0;
  bool inWord = false;
  for (const char c : text) {
    const bool delim = CharInDelims(c, delims);
    if (!delim && !inWord) ++count;
    inWord = !delim;
  }
  return count;
}

// Positions count from 1, which leaves 0 free to mean that there is no such word. For "ab\tcd" the
// second word is at 4. An n below 1 matches no word and gives 0 too.
std::size_t WordPosition(int32_t n, const std::string& text, const std::string& delims) {
  int32_t count = 0;
  bool inWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool delim = CharInDelims(text[i], delims);
    // The count rises only at the first byte of a word, because the tests before it stop the
    // evaluation elsewhere.
    if (!delim && !inWord && ++count == n) return i + 1;
    inWord = !delim;
  }
  return 0;
}

// The position counts from 1 and the string from 0, hence the subtractions. A missing word gives
// an empty text, the same as WordPosition's 0.
std::string ExtractWord(int32_t n, const std::string& text, const std::string& delims) {
  const std::size_t pos = WordPosition(n, text, delims);
  if (pos == 0) return {};
  std::size_t end = pos - 1;
  while (end < text.size() && !CharInDelims(text[end], delims))
    ++end;
  return text.substr(pos - 1, end - (pos - 1));
}

// Counts from 1: putting x at 2 in "abc" gives "axbc". Both 0 and 1 mean the front, and a position
// past the end appends.
std::string InsertCharAt(const std::string& text, char c, std::size_t pos) {
  std::string result = text;
  result.insert(std::min(pos == 0 ? 0 : pos - 1, result.size()), 1, c);
  return result;
}

// Mode 1 gives fixed decimals and mode 2 an exponent. Another mode gives an empty text, for which
// PrnPixTxt prints nothing; it is sorted out before the decimals are checked, so it does not
// raise.
std::string PrnNumberText(double luku, uint16_t mode, uint16_t des) {
  if (mode != 1 && mode != 2) return {};
  if (des > 127) RaiseRangeError("More than 127 decimals");
  if (mode == 2) return FloatToExpText(des, false, luku);
  if (des <= 18) return FloatToFixedText(des, luku);
  // Infinity and NaN have no decimals to write out, so they take the common path with none.
  if (!std::isfinite(luku)) return FloatToFixedText(0, luku);
  // Large enough for any double: at most 309 digits before the point, a sign, the point and 127
  // decimals make 438 characters. That is why the error code of to_chars needs no test.
  char buffer[512];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, luku, std::chars_format::fixed,
                               static_cast<int>(des));
  return std::string(buffer, r.ptr);
}

// ---- Texts --------------------------------------------------------------------------------------

void TMyPrinter::PrnPixTxt(const std::string& PTxt, int32_t PointX) {
  // Returning here leaves the current position as it was, so a skipped text takes no room on the
  // line.
  if (PTxt.empty() || !Printing()) return;
  // Tagged text takes another path, since its characters stand at different heights and are
  // written one at a time.
  if (ContainsTag(PTxt)) {
    PrnFormatedPixTxt(PTxt, PointX);
    return;
  }
  TCanvas& c = Canvas();
  // PointX counts from the left margin, the canvas from the edge of the page. The margin is added
  // here, so callers must not add it themselves.
  const int32_t x = CheckedAdd(PointX, LeftMarginPix());
  c.TextOut(x, FCurrentHeight, PTxt);
  // Kept without the left margin, so that PrnActPosTxt can hand it back as a PointX and continue
  // after this text.
  FCurrentPosition = CheckedAdd(PointX, c.TextWidth(PTxt));
  FPrintedOnPage = true;
  if (FRecordItems) RecordText(PTxt, x, FCurrentHeight, c.TextWidth(PTxt), 0, 0);
}

void TMyPrinter::PrnMmTxt(const std::string& PTxt, int32_t PointX) {
  PrnPixTxt(PTxt, LaskeXPixPiste(PointX));
}

void TMyPrinter::PrnActPosTxt(const std::string& PTxt) {
  PrnPixTxt(PTxt, FCurrentPosition);
}

void TMyPrinter::PrnActPosMmTxt(const std::string& PTxt, int32_t dX) {
  // The move is made before the text is looked at, so an empty text still shifts the current
  // position.
  FCurrentPosition = CheckedAdd(FCurrentPosition, Mm_PixX(dX));
  PrnActPosTxt(PTxt);
}

void TMyPrinter::PrnRightPixTxt(const std::string& PTxt, int32_t PointX) {
  // The width between the margins, so PointX counts leftwards from the right margin. With a page
  // of 2000 pixels, margins of 100 together on each side and PointX 50, the text is placed at 1750
  // from the left margin. Its alignment on the canvas decides which of its ends stands there.
  const int32_t lineEnd =
      CheckedSub(PageWidth(), Mm_PixX(FMargRec.FLeftMargin + FMargRec.FRightMargin));
  PrnPixTxt(PTxt, CheckedSub(lineEnd, PointX));
}

void TMyPrinter::PrnRightMmTxt(const std::string& PTxt, int32_t PointX) {
  PrnRightPixTxt(PTxt, LaskeXPixPiste(PointX));
}

void TMyPrinter::PrnTxtLine(const std::string& PTxt) {
  NewLine();
  PrnPixTxt(PTxt, 0);
}

void TMyPrinter::PrnMmCheckLine(const std::string& LineStr, int32_t Pos) {
  // An empty text does not even take a line, unlike in PrnTxtLine, where the line is begun first.
  if (LineStr.empty()) return;
  NewLine();
  PrnMmTxt(LineStr, Pos);
}

// Takes two line changes, one before the heading and one after it. The font style and the
// alignment are put back at the end, so the caller's text goes on as before.
void TMyPrinter::PrnKeskitaOtsikko(TFontStyles FStyle, const std::string& OTxt) {
  const uint32_t align = Canvas().GetTextAlign();
  Canvas().SetTextAlign(FVertAlign | TA_CENTER);
  NewLine();
  const TFontStyles style = FontStyle();
  SetFontStyle(FStyle);
  // The anchor is the middle of the line counted from the left margin, and TA_CENTER spreads the
  // text evenly about it.
  PrnPixTxt(OTxt, FLineWidth / 2);
  SetFontStyle(style);
  NewLine();
  Canvas().SetTextAlign(align);
}

void TMyPrinter::PrnSuperScriptTxt(const std::string& PTxt) {
  const int32_t height = FCurrentHeight;
  // Heights grow downwards, so subtracting raises. The old height is put back afterwards, which
  // keeps the following text on the original line.
  FCurrentHeight = CheckedSub(FCurrentHeight, FLineHeight / 4);
  PrnPixTxt(PTxt, FCurrentPosition);
  FCurrentHeight = height;
}

void TMyPrinter::PrnSubScriptTxt(const std::string& PTxt) {
  const int32_t height = FCurrentHeight;
  FCurrentHeight = CheckedAdd(FCurrentHeight, FLineHeight / 4);
  PrnPixTxt(PTxt, FCurrentPosition);
  FCurrentHeight = height;
  // Noted only when something was written, under the same conditions as in PrnPixTxt. The maximum
  // keeps the deepest drop when a line has several lowered texts.
  if (!PTxt.empty() && Printing()) FLineDrop = std::max(FLineDrop, LoweredLineDrop());
}

// Writes the text character by character, changing the height at each tag. The height and the
// alignment are restored at the end, while the current position stays after the last character.
void TMyPrinter::PrnFormatedPixTxt(const std::string& PTxt, int32_t PointX) {
  if (PTxt.empty() || !Printing()) return;
  const uint32_t align = Canvas().GetTextAlign();
  const uint32_t horizontal = Horizontal(align);
  // Centred or right-aligned tagged text is placed as a whole; its characters then go left to
  // right from its left end.
  const bool placed = horizontal == TA_CENTER || horizontal == TA_RIGHT;
  const int32_t anchor = PointX;
  if (placed) {
    const int32_t width = Canvas().TextWidth(WithoutTags(PTxt));
    Canvas().SetTextAlign(TA_LEFT | TA_TOP);
    // From here on PointX is the left end of the text: centred at 500 with a width of 80 it
    // becomes 460, right-aligned it becomes 420. The asked place is kept in anchor for the record.
    PointX = CheckedSub(PointX, horizontal == TA_CENTER ? width / 2 : width);
  }
  FCurrentPosition = PointX;
  const int32_t height = FCurrentHeight;
  const int32_t quarter = FLineHeight / 4;
  int32_t above = 0, below = 0;
  std::string rest = PTxt;
  while (!rest.empty()) {
    // At most one tag before each character.
    if (const TTextTag* tag = LeadingTag(rest)) {
      rest.erase(0, std::char_traits<char>::length(tag->Name));
      // The shift is added to the height reached so far, not to the starting height, so nested
      // tags add up and a closing tag undoes its opening one.
      FCurrentHeight = CheckedAdd(FCurrentHeight, CheckedMul(tag->Shift, quarter));
      // The furthest the letters rose above and sank below the line, for the record and for the
      // room under the line. With a line height of 40, one raising tag makes above 10.
      above = std::max(above, height - FCurrentHeight);
      below = std::max(below, FCurrentHeight - height);
    }
    if (!rest.empty()) {
      // A character may be several bytes long, so its own size is erased from the rest and not a
      // single byte.
      const std::string first = LeftChars(rest, 1);
      rest.erase(0, first.size());
      TCanvas& c = Canvas();
      // Written straight to the canvas; through PrnPixTxt each character would be recorded as an
      // item of its own.
      c.TextOut(CheckedAdd(FCurrentPosition, LeftMarginPix()), FCurrentHeight, first);
      FCurrentPosition = CheckedAdd(FCurrentPosition, c.TextWidth(first));
      FPrintedOnPage = true;
    }
  }
  // Also covers a text whose last tag was not closed: the next text starts at the line's own
  // height.
  FCurrentHeight = height;
  if (placed) Canvas().SetTextAlign(align);
  // Lowered letters keep the next line clear of them.
  if (below > 0) {
    // From the top of the line to the bottom of the lowered letters. With a line height of 40,
    // letters 36 high and lowered by 10 reach 46, so the drop is 6. A negative difference changes
    // nothing as long as FLineDrop is not below it.
    const int32_t reach = CheckedAdd(below, Canvas().GetTextMetrics().Height);
    FLineDrop = std::max(FLineDrop, CheckedSub(reach, FLineHeight));
  }
  // Must come after the alignment is put back, because RecordText reads it from the canvas.
  if (FRecordItems) {
    // One item, placed as asked, reaching as far as its characters were written.
    RecordText(WithoutTags(PTxt), CheckedAdd(anchor, LeftMarginPix()), height,
               CheckedSub(FCurrentPosition, PointX), above, below);
    // RecordText has just added the item at the back. Its ends are overwritten with the true ones,
    // since it works them out from the anchor, while the characters were written from PointX.
    FPrintedItems.back().Left = CheckedAdd(PointX, LeftMarginPix()) / FMmToPixX;
    FPrintedItems.back().Right = CheckedAdd(FCurrentPosition, LeftMarginPix()) / FMmToPixX;
  }
}

void TMyPrinter::PrnFramedPixTxt(const std::string& TxtStr, int32_t PointX, double RadCorner) {
  // Nothing, not even the box, on a document that is closed or aborted.
  if (!Printing()) return;
  TCanvas& c = Canvas();
  const TSize extent = c.TextExtent(TxtStr);
  // The box is half a millimetre wider than the text.
  const int32_t w = CheckedAdd(Mm_PixX(0.5), extent.cx);
  int32_t left = CheckedAdd(PointX, LeftMarginPix());
  const uint32_t horizontal = Horizontal(c.GetTextAlign());
  if (horizontal == TA_CENTER)
    left = CheckedSub(left, w / 2);
  else if (horizontal == TA_RIGHT)
    left = CheckedSub(left, w);
  // Half of the extra width goes to the left of the text. Left-aligned text from 100 to 180 with 6
  // pixels extra gets a box from 97 to 183.
  left = CheckedSub(left, Mm_PixX(0.25));
  const int32_t right = CheckedAdd(left, w);
  const int32_t top = FCurrentHeight;
  const int32_t bottom = CheckedAdd(top, extent.cy);
  if (RadCorner != 0)
    c.RoundRect(left, top, right, bottom, Mm_PixX(RadCorner), Mm_PixY(RadCorner));
  else
    c.Rectangle(left, top, right, bottom);
  if (FRecordItems) RecordBox({left, top, right, bottom});
  // The box is drawn first, because a filled one would cover the text.
  PrnPixTxt(TxtStr, PointX);
}

void TMyPrinter::PrnPixBox(const TRect& Box) {
  if (!Printing()) return;
  TCanvas& c = Canvas();
  const TBrushStyle brush = c.Brush.Style;
  // Rectangle also fills its inside; with a clear brush, what is already printed there stays
  // visible.
  c.Brush.Style = bsClear;
  // The sides count from the left margin and are moved to the page here, while top and bottom are
  // already heights on the page.
  const TRect box{CheckedAdd(Box.Left, LeftMarginPix()), Box.Top,
                  CheckedAdd(Box.Right, LeftMarginPix()), Box.Bottom};
  c.Rectangle(box);
  c.Brush.Style = brush;
  FPrintedOnPage = true;
  if (FRecordItems) RecordBox(box);
}

void TMyPrinter::PrnFramedMmTxt(const std::string& TxtStr, int32_t PointX, double RadCorner) {
  PrnFramedPixTxt(TxtStr, LaskeXPixPiste(PointX), RadCorner);
}

// ---- Tabbed text --------------------------------------------------------------------------------

void TMyPrinter::TabbedTextOut(const std::string& PTxt, int32_t PointX, int32_t TabCount,
                               std::span<const int32_t> TabStopPositions) {
  // The tab stops count from the left margin; past the given stops (or without any) tabs go
  // on at the first stop's spacing, else at eight average characters.
  TCanvas& c = Canvas();
  // Here x runs in page pixels with the margin included; it is taken off again at the end, for
  // FCurrentPosition.
  const int32_t origin = LeftMarginPix();
  // A negative count means no stops, and a count past the given stops is cut to their number, so
  // the loop over them stays inside the span.
  const auto count = static_cast<std::size_t>(
      std::clamp<int32_t>(TabCount, 0, static_cast<int32_t>(TabStopPositions.size())));
  int32_t spacing = count == 1 && TabStopPositions[0] > 0
                        ? TabStopPositions[0]
                        : CheckedMul(8, c.GetTextMetrics().AveCharWidth);
  // The spacing is a divisor below, so it must not be zero.
  spacing = std::max(1, spacing);
  int32_t x = CheckedAdd(PointX, origin);
  std::size_t from = 0;
  bool first = true;
  // The <= lets a text that ends in a tab run one more round with an empty field, so the last tab
  // still moves the position.
  while (from <= PTxt.size()) {
    const std::size_t tab = PTxt.find('\t', from);
    const std::string field = PTxt.substr(from, tab == std::string::npos ? tab : tab - from);
    if (!first) {
      int32_t next = 0;
      bool found = false;
      // Takes the first stop in the given order that lies past x, so a long field can run over a
      // stop and the next one goes to the stop after it.
      if (count > 1)
        for (std::size_t i = 0; i < count && !found; ++i)
          if (CheckedAdd(origin, TabStopPositions[i]) > x) {
            next = CheckedAdd(origin, TabStopPositions[i]);
            found = true;
          }
      // The next multiple of the spacing strictly past x. With a spacing of 50, a text ending at
      // 130 goes on at 150, and one ending exactly at 100 also goes on at 150.
      if (!found) next = CheckedAdd(origin, CheckedMul((x - origin) / spacing + 1, spacing));
      x = next;
    }
    if (!field.empty()) {
      c.TextOut(x, FCurrentHeight, field);
      if (FRecordItems) RecordText(field, x, FCurrentHeight, c.TextWidth(field), 0, 0);
      x = CheckedAdd(x, c.TextWidth(field));
    }
    first = false;
    if (tab == std::string::npos) break;
    from = tab + 1;
  }
  FCurrentPosition = CheckedSub(x, origin);
}

void TMyPrinter::PrnPixTabbedTxt(const std::string& PTxt, int32_t PointX, int32_t TabCount,
                                 std::span<const int32_t> TabStopPositions) {
  if (PTxt.empty() || !Printing()) return;
  // The two ways differ for long fields: TabbedTextOut looks for the next stop past the text,
  // while the code below gives each field the next stop in turn, whatever the width of the field
  // before.
  if (FUseSystemTabTxt) {
    TabbedTextOut(PTxt, PointX, TabCount, TabStopPositions);
    FPrintedOnPage = true;
    return;
  }
  std::string text = PTxt;
  // An empty field between two tabs still takes its stop.
  if (CharCountOf(text) > 2)
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
      if (text[i] == '\t' && text[i + 1] == '\t') text.insert(i + 1, 1, ' ');
  const std::string delims = "\t";
  // "A\tB\t\tC" has become four fields by now: A at PointX, B at the first stop, the blank at the
  // second and C at the third.
  const int32_t fields = WordCount(text, delims);
  std::size_t stop = 0;
  for (int32_t k = 1; k <= fields; ++k) {
    int32_t x = PointX;
    // A first field without a tab before it stands at PointX and takes no stop. The front can be
    // read because an empty text has already returned.
    if (k > 1 || text.front() == '\t') {
      // TabCount is not looked at on this path. The stops run out at the end of the span, or after
      // 101 of them, numbers 0 to 100.
      if (stop > 100 || stop >= TabStopPositions.size()) RaiseRangeError("Tab stop out of range");
      x = CheckedAdd(PointX, TabStopPositions[stop++]);
    }
    const std::string field = ExtractWord(k, text, delims);
    // A field of one blank is a place holder: its stop is used up above but nothing is written.
    // The others go through PrnPixTxt, so tags, the canvas alignment and the record work for each
    // field.
    if (field != " ") PrnPixTxt(field, x);
  }
  FPrintedOnPage = true;
}

void TMyPrinter::PrnPixTabbedTxt(const std::string& PTxt, int32_t TabCount,
                                 std::span<const int32_t> TabStopPositions) {
  PrnPixTabbedTxt(PTxt, 0, TabCount, TabStopPositions);
}

void TMyPrinter::PrnPixTabbedLine(const std::string& PTxt, int32_t TabCount,
                                  std::span<const int32_t> TabStopPositions) {
  NewLine();
  PrnPixTabbedTxt(PTxt, 0, TabCount, TabStopPositions);
}

void TMyPrinter::PrnMmTabbedTxt(const std::string& PTxt, int32_t PointX, int32_t TabCount,
                                std::span<const int32_t> TabStopPositions) {
  // Checked before the copy, which would otherwise read outside the span. The 101 agrees with the
  // highest stop number PrnPixTabbedTxt accepts.
  if (TabCount < 0 || TabCount > 101 ||
      static_cast<std::size_t>(TabCount) > TabStopPositions.size())
    RaiseRangeError("Tab stop count out of range");
  // The conversion to pixels works on this copy, so the caller's stops stay in millimetres and can
  // be used for the next line.
  std::vector<int32_t> stops(TabStopPositions.begin(), TabStopPositions.begin() + TabCount);
  LaskeXPixKohdat(TabCount, stops);
  PrnPixTabbedTxt(PTxt, LaskeXPixPiste(PointX), TabCount, stops);
}

void TMyPrinter::PrnMmTabbedLine(const std::string& PTxt, int32_t TabCount,
                                 std::span<const int32_t> TabStopPositions) {
  NewLine();
  PrnMmTabbedTxt(PTxt, 0, TabCount, TabStopPositions);
}

// ---- Numbers ------------------------------------------------------------------------------------

int32_t TMyPrinter::Column(std::span<const int32_t> PosAr, int32_t index) const {
  // The table operations below find their columns through this check, so a PosAr that is too short
  // raises an error instead of being read past its end.
  if (index < 0 || static_cast<std::size_t>(index) >= PosAr.size())
    RaiseRangeError("Column out of range");
  return PosAr[static_cast<std::size_t>(index)];
}

void TMyPrinter::PrnNumber(double Luku, uint16_t Mode, uint16_t Des, int32_t TbId,
                           std::span<const int32_t> PosAr) {
  const int32_t x = Column(PosAr, TbId);
  PrnPixTxt(PrnNumberText(Luku, Mode, Des), x);
}

// The number ends at column TbId and the unit begins at column TbId + 1, so numbers of different
// lengths line up on the right.
void TMyPrinter::PrnUnitStr(const std::string& Laatu, const std::string& Luku, int32_t TbId,
                            std::span<const int32_t> PosAr) {
  const int32_t numberX = Column(PosAr, TbId);
  const uint32_t align = Canvas().GetTextAlign();
  // Everything recorded until EndItem becomes one item, so the number and its unit are a single
  // text in the record.
  BeginItem();
  Canvas().SetTextAlign(FVertAlign | TA_RIGHT);
  PrnPixTxt(Luku, numberX);
  // TA_LEFT has no bits of its own, so FVertAlign alone means left-aligned.
  Canvas().SetTextAlign(FVertAlign);
  // Without a unit the column after the number is not asked for, so PosAr may then end at TbId.
  if (!Laatu.empty()) PrnPixTxt(Laatu, Column(PosAr, TbId + 1));
  EndItem(numberX, TA_RIGHT);
  Canvas().SetTextAlign(align);
}

void TMyPrinter::PrnUnitNumber(const std::string& Laatu, double Luku, uint16_t Mode, uint16_t Des,
                               int32_t TbId, std::span<const int32_t> PosAr) {
  PrnUnitStr(Laatu, PrnNumberText(Luku, Mode, Des), TbId, PosAr);
}

// Uses up to four columns in a row. From ArOr 0 these are: 0 for Ots, 1 for VaMerk, 2 for the
// right end of the number and 3 for the start of the unit.
void TMyPrinter::PrnAlignTxtNumber(const std::string& Ots, const std::string& VaMerk,
                                   const std::string& Laatu, double Luku, uint16_t Align,
                                   uint16_t Mode, uint16_t Des, int32_t ArOr,
                                   std::span<const int32_t> PosAr) {
  const uint32_t align = Canvas().GetTextAlign();
  // Align is joined in as alignment bits, so it must be one of the horizontal values; the vertical
  // part comes from FVertAlign.
  Canvas().SetTextAlign(FVertAlign | Align);
  PrnPixTxt(Ots, Column(PosAr, ArOr));
  Canvas().SetTextAlign(FVertAlign);
  PrnPixTxt(VaMerk, Column(PosAr, ArOr + 1));
  PrnUnitNumber(Laatu, Luku, Mode, Des, ArOr + 2, PosAr);
  Canvas().SetTextAlign(align);
}

void TMyPrinter::PrnTxtNumber(const std::string& Ots, const std::string& VaMerk,
                              const std::string& Laatu, double Luku, uint16_t Mode, uint16_t Des,
                              int32_t ArOr, std::span<const int32_t> PosAr) {
  PrnAlignTxtNumber(Ots, VaMerk, Laatu, Luku, PrnAlignLeft, Mode, Des, ArOr, PosAr);
}

// Puts one text more in front: TxtStr takes column ArOr and the rest begins one column later, so
// PosAr needs a fifth column when there is a unit.
void TMyPrinter::PrnTxtNumber(const std::string& TxtStr, const std::string& Ots,
                              const std::string& VaMerk, const std::string& Laatu, double Luku,
                              uint16_t Mode, uint16_t Des, int32_t ArOr,
                              std::span<const int32_t> PosAr) {
  const uint32_t align = Canvas().GetTextAlign();
  Canvas().SetTextAlign(FVertAlign);
  PrnPixTxt(TxtStr, Column(PosAr, ArOr));
  Canvas().SetTextAlign(align);
  PrnTxtNumber(Ots, VaMerk, Laatu, Luku, Mode, Des, ArOr + 1, PosAr);
}

void TMyPrinter::PrnTxtNumberLine(const std::string& TxtStr, const std::string& Ots,
                                  const std::string& VaMerk, const std::string& Laatu, double Luku,
                                  uint16_t Mode, uint16_t Des, int32_t ArOr,
                                  std::span<const int32_t> PosAr) {
  NewLine();
  PrnTxtNumber(TxtStr, Ots, VaMerk, Laatu, Luku, Mode, Des, ArOr, PosAr);
}

void TMyPrinter::PrnPixNumberPair(char32_t VaChar, double Luku1, double Luku2, uint16_t Mode,
                                  uint16_t Des, int32_t MmVali, int32_t TabPosition,
                                  bool IgnoreZero) {
  // The distance from the middle to each number. With TabPosition 500 and d 12 the first number
  // ends at 488 and the second begins at 512.
  const int32_t d = Mm_PixX(MmVali);
  BeginItem();
  // Just the number itself is left out; the sign between the numbers is written in any case.
  if (!(IgnoreZero && Luku1 == 0)) {
    Canvas().SetTextAlign(FVertAlign | TA_RIGHT);
    PrnPixTxt(PrnNumberText(Luku1, Mode, Des), CheckedSub(TabPosition, d));
  }
  // The zero character means that no sign is wanted.
  if (VaChar != U'\0') {
    Canvas().SetTextAlign(FVertAlign | TA_CENTER);
    PrnPixTxt(CharText(VaChar), TabPosition);
  }
  if (!(IgnoreZero && Luku2 == 0)) {
    Canvas().SetTextAlign(FVertAlign | TA_LEFT);
    PrnPixTxt(PrnNumberText(Luku2, Mode, Des), CheckedAdd(TabPosition, d));
  }
  EndItem(TabPosition, TA_CENTER);
  // Leaves the canvas left-aligned, not as it was found. A caller that needs its own alignment
  // must keep it, as PrnTxtNumberPair does.
  Canvas().SetTextAlign(FVertAlign);
}

void TMyPrinter::PrnTxtNumberPair(const std::string& Ots, const std::string& VaMerk,
                                  const std::string& Laatu, char32_t VaChar, double Luku1,
                                  double Luku2, uint16_t Mode, uint16_t Des, int32_t MmVali,
                                  int32_t ArOr, std::span<const int32_t> PosAr) {
  const uint32_t align = Canvas().GetTextAlign();
  Canvas().SetTextAlign(FVertAlign);
  PrnPixTxt(Ots, Column(PosAr, ArOr));
  PrnPixTxt(VaMerk, Column(PosAr, ArOr + 1));
  PrnPixNumberPair(VaChar, Luku1, Luku2, Mode, Des, MmVali, Column(PosAr, ArOr + 2), false);
  // This column is looked up even for an empty Laatu, so PosAr must have four columns from ArOr
  // here, unlike in PrnUnitStr.
  PrnPixTxt(Laatu, Column(PosAr, ArOr + 3));
  Canvas().SetTextAlign(align);
}

// ---- Blocks of text -----------------------------------------------------------------------------

void TMyPrinter::PrnTxtLines(const std::string& PTxt, TTextList& Lines, int32_t Pos,
                             int32_t PointX) const {
  // PointX counts characters here, not pixels: the indent is made of that many blanks, and a
  // negative one gives none. It is not counted in Pos.
  const std::string indent(static_cast<std::size_t>(std::max(0, PointX)), ' ');
  const std::vector<std::string> chars = TextChars(PTxt);
  // A Pos below 1 turns the cutting off. An empty text still adds one line, with just the indent.
  if (Pos < 1 || chars.size() <= static_cast<std::size_t>(Pos)) {
    Lines.push_back(indent + PTxt);
    return;
  }
  const auto size = static_cast<std::size_t>(Pos);
  for (std::size_t from = 0; from < chars.size();) {
    // The last piece may be shorter and is then taken whole. With Pos 6, "abc def ghi" gives "abc
    // ", "def " and "ghi": the blanks stay at the ends, so no character is lost.
    std::size_t n = std::min(size, chars.size() - from);
    if (n == size) {
      // A full piece ends after its last blank; one without a blank is cut at its length.
      for (std::size_t j = n; j > 0; --j)
        if (chars[from + j - 1] == " ") {
          n = j;
          break;
        }
    }
    std::string line = indent;
    for (std::size_t i = from; i < from + n; ++i)
      line += chars[i];
    Lines.push_back(line);
    from += n;
  }
}

// Returns how many characters from the start of Txt fit on the line when cut at a blank. If just
// "one two" of "one two three" fits, the answer is 7, without the blank after it. Zero means there
// is no such cut.
int32_t TMyPrinter::TextCutPoint(const std::string& Txt, int32_t PadChar, int32_t IndentPos) {
  TCanvas& c = Canvas();
  const int32_t room = CheckedSub(FLineWidth, IndentPos);
  // Room for PadChar blanks is taken from the line as well; a negative number counts as none.
  const int32_t pad = PadChar < 0 ? 0 : CheckedMul(c.TextWidth(" "), PadChar);
  std::string text = Txt;
  // Each round drops a blank and what follows it, so the cutting ends.
  while (CheckedAdd(pad, c.TextWidth(text)) > room) {
    const auto blank = text.rfind(' ');
    if (blank == std::string::npos) return 0;
    text.erase(blank);
  }
  return CharCountOf(text);
}

// Tagged text is written character by character, and the sum of the single widths can differ from
// the width of the whole. It is therefore measured in the same way as PrnFormatedPixTxt writes it.
int32_t TMyPrinter::PrintedTextWidth(const std::string& PTxt) {
  TCanvas& c = Canvas();
  if (!ContainsTag(PTxt)) return c.TextWidth(PTxt);
  int32_t width = 0;
  for (const std::string& ch : TextChars(WithoutTags(PTxt)))
    width = CheckedAdd(width, c.TextWidth(ch));
  return width;
}

std::vector<std::string> TMyPrinter::WrappedLines(const std::string& PTxt, int32_t PointX) {
  // A no-break blank keeps the words beside it on one line (a value and its unit), and is
  // written as a blank.
  const auto plain = [](std::string text) {
    // The search goes on from the replaced place and not from the start, so each no-break blank is
    // found once.
    for (std::size_t at = text.find(kNoBreakBlank); at != std::string::npos;
         at = text.find(kNoBreakBlank, at))
      text.replace(at, std::char_traits<char>::length(kNoBreakBlank), " ");
    return text;
  };
  std::vector<std::string> lines;
  if (PTxt.empty()) return lines;
  // Measured as it will be written: without the tags, and with no-break blanks already turned into
  // blanks.
  const auto width = [&](const std::string& text) { return PrintedTextWidth(plain(text)); };
  const int32_t room = CheckedSub(FLineWidth, PointX);
  // A text that fits is returned with all its blanks; the ones at its ends are lost only when it
  // is wrapped.
  if (width(PTxt) <= room) {
    lines.push_back(plain(PTxt));
    return lines;
  }
  // The text in words, each with the blanks before it; a tag counts as part of its word.
  std::vector<std::pair<std::string, std::string>> words;
  for (std::size_t at = 0; at < PTxt.size();) {
    const std::size_t start = PTxt.find_first_not_of(' ', at);
    // What is left is nothing but blanks, which are dropped at the end of a wrapped text.
    if (start == std::string::npos) break;
    std::size_t end = PTxt.find(' ', start);
    if (end == std::string::npos) end = PTxt.size();
    // The blanks are kept beside the word because they are needed only if it follows another on
    // the same line.
    words.emplace_back(PTxt.substr(at, start - at), PTxt.substr(start, end - start));
    at = end;
  }
  std::string line;
  const auto endLine = [&] {
    // No-break blanks are replaced only when the line is finished; done earlier, they would have
    // been taken for places to break the text.
    lines.push_back(plain(line));
    line.clear();
  };
  for (const auto& [blanks, word] : words) {
    if (line.empty() && width(word) > room) {
      // A word longer than the line: cut where it reaches the end, tags kept whole.
      std::string piece;
      for (std::size_t i = 0; i < word.size();) {
        std::size_t n = 1;
        if (const TTextTag* tag = LeadingTag(word.substr(i)))
          n = std::char_traits<char>::length(tag->Name);
        else
          n = LeftChars(word.substr(i), 1).size();
        const std::string next = word.substr(i, n);
        // A piece takes at least one character or tag, even on a line too narrow for it, so no
        // empty lines come out.
        if (!piece.empty() && width(piece + next) > room) {
          line = piece;
          endLine();
          piece.clear();
        }
        piece += next;
        i += n;
      }
      // The remainder is left open, so the following words can still join it on this line.
      line = piece;
      continue;
    }
    if (!line.empty() && width(line + blanks + word) > room) endLine();
    // The first word of a line goes without its blanks, so wrapped lines begin at the same left
    // edge.
    line += line.empty() ? word : blanks + word;
  }
  if (!line.empty()) endLine();
  return lines;
}

void TMyPrinter::PrnPixWrappedTxt(const std::string& PTxt, int32_t PointX) {
  if (PTxt.empty() || !Printing()) return;
  const std::vector<std::string> lines = WrappedLines(PTxt, PointX);
  // Each wrapped text gets a number of its own. The items recorded from its lines carry it in
  // Wrap, which shows that they belong together.
  const int32_t wrap = ++FWraps;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The first line goes on the current line; only the following ones begin a new one.
    if (i > 0) NewLine();
    FWrap = wrap;
    PrnPixTxt(lines[i], PointX);
    // Zero marks an item that is not part of a wrapped text. FWrap is set after NewLine and
    // cleared right after the writing, so it covers just the lines of this text.
    FWrap = 0;
  }
}

void TMyPrinter::PrnParagraph(const std::string& TxtStr, int32_t DeltaLeft, int32_t DeltaRight) {
  if (!Printing()) return;
  const int32_t room = CheckedSub(FLineWidth, Mm_PixX(DeltaLeft + DeltaRight));
  const uint32_t align = Canvas().GetTextAlign();
  const uint32_t horizontal = Horizontal(align);
  // The place of each line is worked out below from its width, so the canvas must write from the
  // left; with the caller's alignment the width would be taken into account twice.
  Canvas().SetTextAlign(FVertAlign);
  const auto writeLine = [&](const std::string& line) {
    NewLine();
    const int32_t width = Canvas().TextWidth(line);
    int32_t x = Mm_PixX(DeltaLeft);
    if (horizontal == TA_CENTER)
      x = (FLineWidth - width) / 2;
    else if (horizontal == TA_RIGHT)
      x = FLineWidth - width - Mm_PixX(DeltaRight);
    PrnPixTxt(line, x);
  };
  std::string line, word;
  for (const std::string& c : TextChars(TxtStr)) {
    word += c;
    // A word is complete at its blank, which stays with it and counts in its width.
    if (c != " ") continue;
    // The comparison is strict: a word that would fill the room exactly goes to the next line.
    if (Canvas().TextWidth(line + word) < room) {
      line += word;
    } else {
      writeLine(line);
      line = word;
    }
    word.clear();
  }
  line += word;
  if (!line.empty()) writeLine(line);
  Canvas().SetTextAlign(align);
}

// ---- Graphics -----------------------------------------------------------------------------------

void TMyPrinter::RuleAcrossTheLine(TPenStyle Style, int32_t DeltaX) {
  // Shared by PrnLine and PrnDotLine, which begin the line and test that printing goes on before
  // they call it.
  TCanvas& c = Canvas();
  const TPenStyle style = c.Pen.Style;
  c.Pen.Style = Style;
  // With a page frame the rule runs 2 mm past both margins: a left margin of 20 gives a start at
  // 18 mm from the edge of the page.
  const int32_t inset = FPageFrameOn ? -2 : 0;
  const TPoint from{Mm_PixX(FMargRec.FLeftMargin + inset + DeltaX), FCurrentHeight};
  const TPoint to{CheckedSub(PageWidth(), Mm_PixX(FMargRec.FRightMargin + inset + DeltaX)),
                  FCurrentHeight};
  c.MoveTo(from.X, from.Y);
  c.LineTo(to.X, to.Y);
  if (FRecordItems) RecordRule(from, to);
  c.Pen.Style = style;
  // Half a line is taken back, so the text after the rule stands closer to it than a full line.
  FCurrentHeight = CheckedSub(FCurrentHeight, FLineHeight / 2);
  FCurrentPosition = 0;
  FPrintedOnPage = true;
}

void TMyPrinter::PrnLine(int32_t DeltaX) {
  if (!Printing()) return;
  // Top-aligned text hangs down from the current height, and a rule drawn there would touch it, so
  // a new line comes first. With bottom or baseline alignment the text stands above that height
  // and the rule goes right under it.
  if (IsTopAligned(Canvas().GetTextAlign())) NewLine();
  // Asked again because printing may have ended during NewLine.
  if (!Printing()) return;
  RuleAcrossTheLine(psSolid, DeltaX);
}

void TMyPrinter::PrnDotLine(int32_t DeltaX) {
  if (!Printing()) return;
  NewLine();
  if (!Printing()) return;
  RuleAcrossTheLine(psDot, DeltaX);
}

void TMyPrinter::PrnMmHorizontalLine(int32_t StarPoint, int32_t EndPoint) {
  NewLine();
  if (!Printing()) return;
  TCanvas& c = Canvas();
  // Both ends count from the left margin, unlike those of RuleAcrossTheLine, and the pen is used
  // as it is.
  const TPoint from{CheckedAdd(LeftMarginPix(), LaskeXPixPiste(StarPoint)), FCurrentHeight};
  const TPoint to{CheckedAdd(LeftMarginPix(), LaskeXPixPiste(EndPoint)), FCurrentHeight};
  c.MoveTo(from.X, from.Y);
  c.LineTo(to.X, to.Y);
  if (FRecordItems) RecordRule(from, to);
  FCurrentHeight = CheckedSub(FCurrentHeight, FLineHeight / 2);
  FCurrentPosition = 0;
}

// Draws just the lines of a table downwards from the current height, each row one FLineHeight
// high. The current height is not moved, so the texts can be written into the table afterwards.
void TMyPrinter::PrnMmTable(int32_t ColCount, int32_t HeaderRowCount, int32_t TableRowCount,
                            double FrameWidth, double LineWidth, double TableLeft,
                            std::span<const double> ColLWidths) {
  if (!Printing()) return;
  if (ColCount < 0 || static_cast<std::size_t>(ColCount) > ColLWidths.size())
    RaiseRangeError("Column count out of range");
  TCanvas& c = Canvas();
  // The frame is drawn as a rectangle, and a clear brush keeps it from covering what is already
  // there.
  c.Brush.Style = bsClear;
  const int32_t penWidth = c.Pen.Width;
  const int32_t left = Mm_PixX(TableLeft + FMargRec.FLeftMargin);
  const int32_t top = FCurrentHeight;
  std::vector<int32_t> widths;
  int32_t right = left;
  for (int32_t i = 0; i < ColCount; ++i) {
    // Each width is rounded on its own and the right side is their sum, so the column lines drawn
    // later from the same widths agree with the frame.
    widths.push_back(Mm_PixX(ColLWidths[static_cast<std::size_t>(i)]));
    right = CheckedAdd(right, widths.back());
  }
  const int32_t rows = CheckedAdd(HeaderRowCount, TableRowCount);
  const int32_t bottom = CheckedAdd(top, CheckedMul(rows, FLineHeight));
  const auto line = [this, &c](TPoint from, TPoint to) {
    c.MoveTo(from.X, from.Y);
    c.LineTo(to.X, to.Y);
    if (FRecordItems) RecordRule(from, to);
  };
  // A width that rounds to nothing still gives a line of one pixel.
  c.Pen.Width = std::max(1, Mm_PixX(FrameWidth));
  c.Rectangle(left, top, right, bottom);
  if (FRecordItems) RecordBox({left, top, right, bottom});
  // A table of no rows has no row lines.
  const double h = rows > 0 ? static_cast<double>(bottom - top) / rows : 0.0;
  // The line under the header rows is drawn while the frame's pen is still set, so it is as thick
  // as the frame. With top 100, a line height of 40, one header row and three others, it is at 140
  // and the frame ends at 260.
  const int32_t y0 = CheckedAdd(top, RoundToInt(HeaderRowCount * h));
  line({left, y0}, {right, y0});
  c.Pen.Width = std::max(1, Mm_PixX(LineWidth));
  int32_t x = left;
  // One line less than there are columns: the right side of the last column is the frame itself.
  for (int32_t i = 0; i + 1 < ColCount; ++i) {
    x = CheckedAdd(x, widths[static_cast<std::size_t>(i)]);
    line({x, top}, {x, bottom});
  }
  // The last line falls on the bottom of the frame; in the example above the lines are at 180, 220
  // and 260.
  for (int32_t k = 1; k <= TableRowCount && rows > 0; ++k) {
    const int32_t y = CheckedAdd(y0, RoundToInt(k * h));
    line({left, y}, {right, y});
  }
  c.Pen.Width = penWidth;
}

void TMyPrinter::PrnMmTable(int32_t ColCount, int32_t HeaderRowCount, int32_t TableRowCount,
                            double TableLeft, std::span<const double> ColLWidths) {
  PrnMmTable(ColCount, HeaderRowCount, TableRowCount, 0.3, 0, TableLeft, ColLWidths);
}

// PointY is in millimetres from the top of the page, and the middle of the line is taken across.
// The font and alignment are put back, the current height is not touched, and the texts are not
// recorded.
void TMyPrinter::PrnWaterMark(const std::string& TxtStr1, const std::string& TxtStr2,
                              int32_t PointY, int32_t Angle, int32_t FontSize, TColor TxtColor) {
  if (!Printing()) return;
  TCanvas& c = Canvas();
  const TFont font = c.Font;
  const uint32_t align = c.GetTextAlign();
  TFont mark;
  mark.Name = "Modern";
  mark.PixelsPerInch = Printer().LogPixelsY();
  mark.Color = TxtColor;
  const int32_t x = CheckedAdd(LeftMarginPix(), FLineWidth / 2);
  const int32_t y = Mm_PixY(PointY);
  // The turned texts stand inside the margins: at FontSize, or at the largest size below it at
  // which they do (the first above the point, the second below it, both centred on it).
  const double turn = DegToRad(Angle);
  const double cosA = std::cos(turn), sinA = std::sin(turn);
  const TRect room{LeftMarginPix(), Mm_PixY(FMargRec.FTopMargin),
                   CheckedSub(PageWidth(), Mm_PixX(FMargRec.FRightMargin)), BottomLimit()};
  // The font is still unturned while this measures, since Escapement is set after the size is
  // found. The corners of both texts are turned here by calculation instead.
  const auto inside = [&]() {
    double left = 0, right = 0, top = 0, bottom = 0;
    const auto corners = [&](const std::string& text, bool above) {
      if (text.empty()) return;
      const TSize size = c.TextExtent(text);
      const double w = size.cx / 2.0;
      for (const double u : {-w, w})
        for (const double v : {above ? -static_cast<double>(size.cy) : 0.0,
                               above ? 0.0 : static_cast<double>(size.cy)}) {
          // Counter-clockwise as seen, the device's y downwards.
          const double px = u * cosA + v * sinA, py = -u * sinA + v * cosA;
          // For a quarter turn the corner 50 to the right of the point comes out 50 above it, with
          // a negative py. The limits start at 0, so the point itself must lie in the room too.
          left = std::min(left, px);
          right = std::max(right, px);
          top = std::min(top, py);
          bottom = std::max(bottom, py);
        }
    };
    corners(TxtStr1, true);
    corners(TxtStr2, false);
    return x + left >= room.Left && x + right <= room.Right && y + top >= room.Top &&
           y + bottom <= room.Bottom;
  };
  // The font must be set on the canvas in each round, because TextExtent measures with it. Size 1
  // is accepted without the test, which ends the loop even where nothing fits.
  for (int32_t size = std::max(FontSize, 1);; --size) {
    mark.SetSize(size);
    c.Font = mark;
    if (size == 1 || inside()) break;
  }
  // Font escapement is in tenths of a degree.
  mark.Escapement = CheckedMul(Angle, 10);
  c.Font = mark;
  if (!TxtStr1.empty()) {
    // With bottom alignment the text stands on the point and with top alignment it hangs from it,
    // so the two texts meet there without overlapping.
    c.SetTextAlign(TA_CENTER | TA_BOTTOM);
    c.TextOut(x, y, TxtStr1);
  }
  if (!TxtStr2.empty()) {
    c.SetTextAlign(TA_CENTER | TA_TOP);
    c.TextOut(x, y, TxtStr2);
  }
  c.Font = font;
  c.SetTextAlign(align);
}

void TMyPrinter::PrnWaterMark(const std::string& TxtStr1, const std::string& TxtStr2, int32_t Angle,
                              int32_t FontSize, TColor TxtColor) {
  // The middle of the area between the margins, not of the page: 300 mm high with margins of 20
  // above and 30 below gives 145.
  const int32_t middle =
      (Pix_MmY(PageHeight()) - (FMargRec.FTopMargin + FMargRec.FBottomMargin)) / 2 +
      FMargRec.FTopMargin;
  PrnWaterMark(TxtStr1, TxtStr2, middle, Angle, FontSize, TxtColor);
}

// Works out the rectangle of a picture and returns its lower right corner. The points are pixels
// from the edge of the page with no margin added, while NewHeight is in millimetres.
TPoint TMyPrinter::PlacePicture(int32_t picWidth, int32_t picHeight, int32_t Align, int32_t PointX,
                                int32_t PointY, double NewHeight, bool ChangeLines, TRect& rect) {
  // The width follows from the proportions: 600 by 400 at a height of 50 mm becomes 75 mm wide. A
  // picture without height gets no width, which avoids the division by zero.
  const int32_t w =
      picHeight > 0 ? Mm_PixX(static_cast<double>(picWidth) / picHeight * NewHeight) : 0;
  const int32_t h = Mm_PixY(NewHeight);
  // The point is the upper left corner for 0, the centre for 6 and the lower left corner for other
  // values.
  switch (Align) {
    case 0:
      rect = {PointX, PointY, CheckedAdd(PointX, w), CheckedAdd(PointY, h)};
      break;
    case 6: {
      const int32_t hw = RoundToInt(w / 2.0), hh = RoundToInt(h / 2.0);
      rect = {CheckedSub(PointX, hw), CheckedSub(PointY, hh), CheckedAdd(PointX, hw),
              CheckedAdd(PointY, hh)};
      break;
    }
    default:
      rect = {PointX, CheckedSub(PointY, h), CheckedAdd(PointX, w), PointY};
      break;
  }
  if (ChangeLines) {
    // Only whole lines are counted, but the current height goes exactly to the lower edge of the
    // picture, so text continues right under it.
    FCurrentLine = CheckedAdd(FCurrentLine, h / FLineHeight);
    FCurrentHeight = Align == 0 || Align == 6 ? CheckedAdd(rect.Top, h) : rect.Bottom;
  }
  FPrintedOnPage = true;
  return {rect.Right, rect.Bottom};
}

TPoint TMyPrinter::PrnPixBitMap(const QImage& BMap, int32_t Align, int32_t PointX, int32_t PointY,
                                double NewHeight, bool ChangeLines) {
  TRect rect;
  // Placed before the test below, so the lines move and the corner is returned even when there is
  // no picture to draw.
  const TPoint result = PlacePicture(BMap.width(), BMap.height(), Align, PointX, PointY, NewHeight,
                                     ChangeLines, rect);
  if (Printing() && !BMap.isNull()) {
    Canvas().StretchDraw(rect, BMap);
    if (FRecordItems) RecordPicture(rect);
  }
  return result;
}

TPoint TMyPrinter::PrnBitMap(const QImage& BMap, int32_t Align, int32_t PointX, int32_t PointY,
                             int32_t NewHeight) {
  // NewHeight stays in millimetres here, because PlacePicture converts it.
  return PrnPixBitMap(BMap, Align, Mm_PixX(PointX), Mm_PixY(PointY), NewHeight, true);
}

TPoint TMyPrinter::PrnBitMap(const QImage& BMap, int32_t PointX, int32_t PointY,
                             int32_t NewHeight) {
  return PrnBitMap(BMap, 0, PointX, PointY, NewHeight);
}

TPoint TMyPrinter::PrnPixDraw(const TRecordingCanvas& aGraphic, int32_t Align, int32_t PointX,
                              int32_t PointY, double NewHeight, bool ChangeLines) {
  TRect rect;
  // The page of the recorded drawing stands for the picture's size, so empty space on that page is
  // scaled along with it.
  const TSize size = aGraphic.PageSizePixels();
  const TPoint result =
      PlacePicture(size.cx, size.cy, Align, PointX, PointY, NewHeight, ChangeLines, rect);
  if (Printing()) {
    aGraphic.ReplayScaled(Canvas(), rect);
    if (FRecordItems) RecordPicture(rect);
  }
  return result;
}

TPoint TMyPrinter::PrnDraw(const TRecordingCanvas& aGraphic, int32_t Align, int32_t PointX,
                           int32_t PointY, int32_t NewHeight) {
  return PrnPixDraw(aGraphic, Align, Mm_PixX(PointX), Mm_PixY(PointY), NewHeight, true);
}

TPoint TMyPrinter::PrnDraw(const TRecordingCanvas& aGraphic, int32_t PointX, int32_t PointY,
                           int32_t NewHeight) {
  return PrnDraw(aGraphic, 0, PointX, PointY, NewHeight);
}

// Draws nothing: it only records an area, given in page pixels, as a picture.
void TMyPrinter::PrnPictureArea(const TRect& Area) {
  if (FRecordItems && Printing()) RecordPicture(Area);
}

// ---- The record of what is printed --------------------------------------------------------------

void TMyPrinter::SetRecordItems(bool On) {
  // Switching either way starts an empty record. The depth is reset too, so an item left open
  // cannot join texts recorded later.
  FRecordItems = On;
  FPrintedItems.clear();
  FPrintedRules.clear();
  FItemDepth = 0;
}

void TMyPrinter::RecordRule(TPoint From, TPoint To) {
  // The pen covers its width about the line through the middle of its pixels.
  const double half = std::max(1, Canvas().Pen.Width) / 2.0;
  TPrintedRule rule;
  rule.Page = FRecordPage;
  // Half a pixel leads to the middle of the pixel, then half the pen goes to each side. A line
  // from 100 to 200 with a pen of 3 covers 99 to 202, and its height is found in the same way. The
  // result is in millimetres.
  rule.Left = (std::min(From.X, To.X) + 0.5 - half) / FMmToPixX;
  rule.Right = (std::max(From.X, To.X) + 0.5 + half) / FMmToPixX;
  rule.Top = (std::min(From.Y, To.Y) + 0.5 - half) / FMmToPixY;
  rule.Bottom = (std::max(From.Y, To.Y) + 0.5 + half) / FMmToPixY;
  FPrintedRules.push_back(rule);
}

void TMyPrinter::RecordBox(const TRect& Box) {
  // The sides run through the outermost pixels of the rectangle.
  const int32_t right = std::max(Box.Left, Box.Right - 1);
  const int32_t bottom = std::max(Box.Top, Box.Bottom - 1);
  // A box is recorded as four separate rules, like drawn lines. The maxima above keep a box
  // without width or height from turning inside out.
  RecordRule({Box.Left, Box.Top}, {right, Box.Top});
  RecordRule({Box.Left, bottom}, {right, bottom});
  RecordRule({Box.Left, Box.Top}, {Box.Left, bottom});
  RecordRule({right, Box.Top}, {right, bottom});
}

// X and Y are page pixels, as given to the canvas. The alignment and the font are read from the
// canvas, so this must be called before either is changed after the writing.
void TMyPrinter::RecordText(const std::string& Text, int32_t X, int32_t Y, int32_t Width,
                            int32_t Above, int32_t Below) {
  TCanvas& c = Canvas();
  const TTextMetric tm = c.GetTextMetrics();
  const uint32_t align = c.GetTextAlign();
  const uint32_t horizontal = Horizontal(align);
  int32_t left = X;
  if (horizontal == TA_CENTER)
    left = X - Width / 2;
  else if (horizontal == TA_RIGHT)
    left = X - Width;
  int32_t top = Y;
  // The whole value is compared and tested first, because baseline alignment also has the bit of
  // TA_BOTTOM and would be taken for it below.
  if ((align & TA_BASELINE) == TA_BASELINE)
    top = Y - tm.Ascent;
  else if (align & TA_BOTTOM)
    top = Y - tm.Height;
  TPrintedItem item;
  item.Page = FRecordPage;
  item.Line = FCurrentLine;
  item.Text = Text;
  item.Align = horizontal;
  item.Anchor = X / FMmToPixX;
  item.Left = left / FMmToPixX;
  item.Right = (left + Width) / FMmToPixX;
  // Raised and lowered letters reach outside the plain height of the text, so the item grows by
  // that much at each end.
  item.Top = (top - Above) / FMmToPixY;
  item.Bottom = (top + tm.Height + Below) / FMmToPixY;
  item.Wrap = FWrap;
  FPrintedItems.push_back(std::move(item));
}

void TMyPrinter::RecordPicture(const TRect& Area) {
  TPrintedItem item;
  item.Page = FRecordPage;
  item.Line = FCurrentLine;
  item.Picture = true;
  // A picture has no alignment of its own here; its left side serves as the anchor.
  item.Anchor = Area.Left / FMmToPixX;
  item.Left = Area.Left / FMmToPixX;
  item.Right = Area.Right / FMmToPixX;
  item.Top = Area.Top / FMmToPixY;
  item.Bottom = Area.Bottom / FMmToPixY;
  FPrintedItems.push_back(std::move(item));
}

// Pairs may be nested: only the outermost one notes where its items begin, and its EndItem joins
// them all.
void TMyPrinter::BeginItem() {
  if (!FRecordItems) return;
  if (FItemDepth++ == 0) FItemStart = FPrintedItems.size();
}

void TMyPrinter::EndItem(int32_t Anchor, uint32_t Align) {
  // The depth is tested before it is lowered, so an EndItem without an open item, as after
  // SetRecordItems, does nothing.
  if (!FRecordItems || FItemDepth == 0 || --FItemDepth > 0) return;
  // Nothing was recorded in between, for example when both numbers were zero and left out and
  // there was no sign.
  if (FItemStart >= FPrintedItems.size()) return;
  // A copy, because the parts are removed before the whole is added. Page, Line and Wrap stay
  // those of the first part.
  TPrintedItem whole = FPrintedItems[FItemStart];
  for (std::size_t i = FItemStart + 1; i < FPrintedItems.size(); ++i) {
    const TPrintedItem& part = FPrintedItems[i];
    // The parts are joined with a blank, so 12.5 and its unit kN read "12.5 kN", while the area
    // grows to cover both.
    whole.Text += " " + part.Text;
    whole.Left = std::min(whole.Left, part.Left);
    whole.Right = std::max(whole.Right, part.Right);
    whole.Top = std::min(whole.Top, part.Top);
    whole.Bottom = std::max(whole.Bottom, part.Bottom);
  }
  whole.Align = Align;
  // The anchor comes counted from the left margin, but recorded places count from the edge of the
  // page, so the margin is added as in PrnPixTxt.
  whole.Anchor = CheckedAdd(Anchor, LeftMarginPix()) / FMmToPixX;
  FPrintedItems.resize(FItemStart);
  FPrintedItems.push_back(std::move(whole));
}

}  // namespace korvalinjari
