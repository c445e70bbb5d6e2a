// The report printer: every printed report of the program goes through its one instance,
// MyPrinter. A report is a stream of lines: the caller opens a document, moves down line by line
// and writes text, numbers, rules, tables and pictures at horizontal positions in printer pixels
// (from the left margin) or in millimetres; the printer keeps the vertical position, breaks the
// pages at the bottom margin, prints the page header (its own or the caller's), an optional page
// frame and the page numbers, and sets the report font for the report language.
//
// The same calls print on the chosen printer (Printer(): a system printer, a PDF file or a test
// device) or, in preview mode, record every page at the printer's page size and resolution and
// hand it to the preview store (TPrintOut). The page geometry is always the chosen printer's and
// the millimetre columns stretch alike (HorzScale), so one report gives the same pages, lines and
// page breaks on paper, in a PDF and in the preview: one layout, drawn on either device.
//
// Coordinates: the page is the printer's printable area, PageWidth x PageHeight pixels. x
// positions of the text operations are measured from the left margin, y (CurrentHeight) from
// the top of the printable area; pictures and the page frame are placed from the printable
// area's top left corner.
//
// A document that does not start, fails or is aborted is reported to the caller (PrnBeginDoc
// and PrnEndDoc return false, PrintError says why); while a document is open its canvas is the
// program's printer canvas (SetPrinterCanvas) and no window but the printing-in-progress dialog
// takes the user's input.
#pragma once

#include <QImage>
#include <QLocale>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Canvas.h"
#include "IniFile.h"
#include "KaytMuut.h"

namespace korvalinjari {

class TAbortDlg;
class TPrintOut;
class TJobInputGuard;

// The page-header routine of a report, with the number of the page.
using TPrintHeaderProc = std::function<void(int32_t PageNo)>;

// Horizontal text alignments of SetPrnHorizontalAlign.
inline constexpr uint16_t PrnAlignLeft = 0;
inline constexpr uint16_t PrnAlignRight = 2;
inline constexpr uint16_t PrnAlignCentre = 6;

// The no-break blank (U+00A0) in UTF-8: it joins a value and its unit into one word of a
// wrapped text (PrnPixWrappedTxt).
inline constexpr char kNoBreakBlank[] = "\xC2\xA0";

// The characters of a UTF-8 text, one text each.
std::vector<std::string> TextChars(const std::string& text);
// The first `count` characters of a text.
std::string LeftChars(const std::string& text, std::size_t count);

// Fields of a text cut at delimiter characters (positions from 1).
bool CharInDelims(char c, const std::string& delims);
// The number of maximal runs of characters that are not delimiters.
int32_t WordCount(const std::string& text, const std::string& delims);
// The position of the first character of run n, or 0 when there are fewer runs.
std::size_t WordPosition(int32_t n, const std::string& text, const std::string& delims);
// Run n, or an empty text.
std::string ExtractWord(int32_t n, const std::string& text, const std::string& delims);
// The text with `c` inserted before position `pos`.
std::string InsertCharAt(const std::string& text, char c, std::size_t pos);

// The locale a report in the language writes its dates and times in: a Finnish report the
// Finnish form (day.month.year with four digits, a 24-hour clock) whatever the user's locale;
// any other language the user's locale.
QLocale ReportLocale(TLanguageFlag Lanq);

// A number as the report writes it: mode 1 fixed-point with `des` decimals and a point, mode 2
// in exponent notation with `des` decimals and a two-digit exponent; nothing for other modes.
// More than 127 decimals raise ERangeError.
std::string PrnNumberText(double luku, uint16_t mode, uint16_t des);

// One thing the printer put on a page, as its record keeps it while RecordItems is on: a text
// (one per PrnPixTxt call, a tagged text whole, each cell of a tabbed text; a number with its
// unit and a pair of numbers with their separator count as one) or a picture (a bitmap, or a
// drawing a report declares with PrnPictureArea). Millimetres from the printable area's top left
// corner.
struct TPrintedItem {
  int32_t Page = 0;   // the document's page, from 1
  int32_t Line = 0;   // the printer's line (CurrentLine) it was written on
  std::string Text;   // without its tags; empty for a picture
  bool Picture = false;
  uint32_t Align = 0;  // the horizontal alignment it was placed by (TA_LEFT, TA_RIGHT, TA_CENTER)
  double Anchor = 0;   // the x it was placed at
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  // The wrapped text (PrnPixWrappedTxt) whose line it is, numbered from 1 in the document; 0 for
  // any other text.
  int32_t Wrap = 0;
};

// A rule the printer drew between texts (a line, or one side of a box or table; not the page
// frame around them), as the record keeps it: the pixels its pen covers, in millimetres from
// the printable area's top left corner.
struct TPrintedRule {
  int32_t Page = 0;  // the document's page, from 1
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// ---- Columns that hold their texts ----
// A report lays a table out at fixed stops (pixels from the left margin, from millimetres of the
// nominal line); the texts of a line are not measured by the stops themselves. A stop moves
// right only where the texts before it need the room: every piece of a line starts at least a
// gap (a blank) right of where the piece before it ends.

// A piece of a line of a table: it stands at the table's stop Stop and reaches Left pixels left
// and Right pixels right of it (a left-aligned text to its right, a right-aligned number to its
// left, a pair of numbers both ways). An attached piece keeps the distance the table gives its
// stop from the stop of the piece before it (a unit beside its number).
// A piece may ask for more room than the gap before it (Apart, pixels): the second of two
// values that belong together, which must not read as one.
struct TColumnPiece {
  int32_t Stop = 0;
  int32_t Left = 0;
  int32_t Right = 0;
  bool Attached = false;
  int32_t Apart = 0;
};
using TColumnLine = std::vector<TColumnPiece>;

// A line of a table that may be written as two: its first part, and a rest that goes to a line
// of its own (Split) when the whole does not fit; Alone is the rest as it stands on that line
// when its pieces stand elsewhere there (empty: as in Rest).
struct TColumnRow {
  TColumnLine First;
  TColumnLine Rest;
  TColumnLine Alone;
  bool Split = false;
};

// The stops moved right as far as the lines need, each to the largest of where it stands and
// what every line asks of it, never past Limit; no stop moves left. A piece at the same stop as
// the one before it asks nothing.
std::vector<int32_t> FitColumnStops(std::span<const int32_t> Stops,
                                    std::span<const TColumnLine> Lines, int32_t Gap,
                                    int32_t Limit);
// Whether every piece of the line lies between 0 and Limit at the stops, each a Gap right of
// the one before it.
bool ColumnLineFits(const TColumnLine& Line, std::span<const int32_t> Stops, int32_t Gap,
                    int32_t Limit);
// The stops for rows: every row whole where it fits at the stops all rows ask for, else split
// (its rest on a line of its own); the rows' Split says which.
std::vector<int32_t> FitColumnRows(std::span<const int32_t> Stops, std::span<TColumnRow> Rows,
                                   int32_t Gap, int32_t Limit);

class TMyPrinter {
 public:
  TMyPrinter();
  ~TMyPrinter();
  TMyPrinter(const TMyPrinter&) = delete;
  TMyPrinter& operator=(const TMyPrinter&) = delete;

  // ---- Document and page ----
  // Opens the document and prints the first page's header; false when it does not open.
  bool PrnBeginDoc(uint16_t RiviPit, uint16_t OletPixTuum);
  // Opens the document (no header); false when it does not open: no printer job, a job that did
  // not start, a document already open, or preview mode without a preview store.
  bool PrnBegin(uint16_t RiviPit, uint16_t OletPixTuum);
  // Closes the document: the preview's last page goes to the store unless it holds only its
  // header; on paper the job ends. True when the pages reached their device; false when the
  // document was not open, the job was aborted or its output failed (PrintError).
  bool PrnEndDoc();
  // Closes an open document without finishing it (a report that raised): the job is aborted,
  // preview mode, the printer canvas and the dialog are reset. Nothing when none is open.
  void PrnAbortDoc();
  // A document is open.
  bool DocumentOpen() const { return FDocOpen; }
  // Why the last document did not start or failed; empty after an abort by the user.
  const std::string& PrintError() const { return FPrintError; }

  void NewPage();
  void NewPageHeader();
  void PrnHeader();
  void PrnPageFrame();
  void NewLine();
  void PrevLine();
  bool CheckPageEnd(int32_t LinesLeft);
  bool CheckPageEndAddLines(int32_t LinesLeft, int32_t AddLines);
  bool CheckPagePixEnd(int32_t PixLeft);
  bool CheckPageMmEnd(uint16_t MmLeft);
  bool CheckNextPage(int32_t LinesLeft, int32_t MinLines);
  void PrnMmIncActPos(int32_t dMM);
  void PrnCharIncActPos(char32_t AChar, int32_t CharCount);

  // ---- Conversions ----
  int32_t Mm_PixX(double KohtaX) const;
  int32_t Mm_PixY(double KohtaY) const;
  int32_t Pix_MmX(double PixX) const;
  int32_t Pix_MmY(double PixY) const;
  int32_t LaskeXPixPiste(double Piste) const;
  // The first TabPositions stops from millimetres to pixels; a count of 0 or more than the
  // stops hold raises ERangeError.
  void LaskeXPixKohdat(int32_t TabPositions, std::span<int32_t> TabStopPositions) const;

  // ---- Headers, texts, settings ----
  void SetHeaders(const std::string& AHead1, const std::string& AHead3, const std::string& AHead4,
                  uint16_t Align3, uint16_t Align4);
  void SetHeaderNo(const std::string& AHead, uint16_t HeadNo, uint16_t Align);
  void SetPrnHorizontalAlign(uint16_t Value);
  void SetFormStrings(int32_t AStrBegin, const TTextList* AStrings);
  void SetPrintStrings(int32_t AStrBegin, const TTextList* AStrings);
  // The font and the margins in the section SettingsKeyName of the INI file of CompName and
  // AppName. A value that is missing, does not read or lies outside its range takes its
  // default (with a log line); a file that cannot be read or written is logged. Saving writes
  // the values that differ from what the file held when this printer last read or wrote them
  // (all of them when it never did), so that a value another program saved meanwhile, and that
  // this one did not change, stays in the file.
  void ReadFont();
  bool SaveFont();
  void ReadMargin();
  bool SaveMargin();
  // What the settings hold, as the program starts: the margins, and the font when one was
  // stored (otherwise the font stays as it is, and counts as what the file holds).
  void ReadStoredSettings();
  // The INI file of the settings.
  std::string SettingsFileName() const;
  void CreateAbortDlg();
  void DestroyAbortDlg();
  TAbortDlg* AbortDialog() const { return AbortDlg.get(); }

  // ---- Output on the current line ----
  void PrnPixTxt(const std::string& PTxt, int32_t PointX);
  void PrnMmTxt(const std::string& PTxt, int32_t PointX);
  void PrnActPosTxt(const std::string& PTxt);
  void PrnActPosMmTxt(const std::string& PTxt, int32_t dX);
  void PrnRightPixTxt(const std::string& PTxt, int32_t PointX);
  void PrnRightMmTxt(const std::string& PTxt, int32_t PointX);
  void PrnTxtLine(const std::string& PTxt);
  void PrnMmCheckLine(const std::string& LineStr, int32_t Pos);
  void PrnKeskitaOtsikko(TFontStyles FStyle, const std::string& OTxt);
  void PrnSuperScriptTxt(const std::string& PTxt);
  void PrnSubScriptTxt(const std::string& PTxt);
  void PrnFormatedPixTxt(const std::string& PTxt, int32_t PointX);
  void PrnFramedPixTxt(const std::string& TxtStr, int32_t PointX, double RadCorner);
  void PrnFramedMmTxt(const std::string& TxtStr, int32_t PointX, double RadCorner);
  // A box of rules with the current pen and no fill, around texts the caller writes: its left and
  // right edges in pixels from the left margin, its top and bottom from the top of the printable
  // area (the rectangle excludes its right and bottom edges).
  void PrnPixBox(const TRect& Box);

  // Tabbed text; the stops are relative to PointX.
  void PrnPixTabbedTxt(const std::string& PTxt, int32_t PointX, int32_t TabCount,
                       std::span<const int32_t> TabStopPositions);
  void PrnPixTabbedTxt(const std::string& PTxt, int32_t TabCount,
                       std::span<const int32_t> TabStopPositions);
  void PrnPixTabbedLine(const std::string& PTxt, int32_t TabCount,
                        std::span<const int32_t> TabStopPositions);
  void PrnMmTabbedTxt(const std::string& PTxt, int32_t PointX, int32_t TabCount,
                      std::span<const int32_t> TabStopPositions);
  void PrnMmTabbedLine(const std::string& PTxt, int32_t TabCount,
                       std::span<const int32_t> TabStopPositions);

  // Numbers at columns of PosAr (pixels from the left margin); a column outside PosAr raises
  // ERangeError.
  void PrnNumber(double Luku, uint16_t Mode, uint16_t Des, int32_t TbId,
                 std::span<const int32_t> PosAr);
  void PrnUnitNumber(const std::string& Laatu, double Luku, uint16_t Mode, uint16_t Des,
                     int32_t TbId, std::span<const int32_t> PosAr);
  void PrnUnitStr(const std::string& Laatu, const std::string& Luku, int32_t TbId,
                  std::span<const int32_t> PosAr);
  void PrnAlignTxtNumber(const std::string& Ots, const std::string& VaMerk,
                         const std::string& Laatu, double Luku, uint16_t Align, uint16_t Mode,
                         uint16_t Des, int32_t ArOr, std::span<const int32_t> PosAr);
  void PrnTxtNumber(const std::string& Ots, const std::string& VaMerk, const std::string& Laatu,
                    double Luku, uint16_t Mode, uint16_t Des, int32_t ArOr,
                    std::span<const int32_t> PosAr);
  void PrnTxtNumber(const std::string& TxtStr, const std::string& Ots, const std::string& VaMerk,
                    const std::string& Laatu, double Luku, uint16_t Mode, uint16_t Des,
                    int32_t ArOr, std::span<const int32_t> PosAr);
  void PrnTxtNumberLine(const std::string& TxtStr, const std::string& Ots,
                        const std::string& VaMerk, const std::string& Laatu, double Luku,
                        uint16_t Mode, uint16_t Des, int32_t ArOr, std::span<const int32_t> PosAr);
  // VaChar U'\0' writes no separator.
  void PrnPixNumberPair(char32_t VaChar, double Luku1, double Luku2, uint16_t Mode, uint16_t Des,
                        int32_t MmVali, int32_t TabPosition, bool IgnoreZero);
  void PrnTxtNumberPair(const std::string& Ots, const std::string& VaMerk, const std::string& Laatu,
                        char32_t VaChar, double Luku1, double Luku2, uint16_t Mode, uint16_t Des,
                        int32_t MmVali, int32_t ArOr, std::span<const int32_t> PosAr);

  // ---- Blocks of text ----
  // Appends PTxt cut into lines of at most Pos characters, each after PointX blanks.
  void PrnTxtLines(const std::string& PTxt, TTextList& Lines, int32_t Pos, int32_t PointX) const;
  // How many leading characters of Txt fit on the line after IndentPos pixels and PadChar
  // blanks (none when negative).
  int32_t TextCutPoint(const std::string& Txt, int32_t PadChar, int32_t IndentPos);
  // The width a text takes when written in the current font: without its tags, and character
  // by character where it has tags (as PrnFormatedPixTxt writes it).
  int32_t PrintedTextWidth(const std::string& PTxt);
  // The text written at PointX and, where it reaches past the end of the line, its words that do
  // not fit on new lines from the same PointX (a word longer than the room is cut where it
  // reaches the end). A no-break blank (kNoBreakBlank) is no place to break the line and is
  // written as a blank.
  void PrnPixWrappedTxt(const std::string& PTxt, int32_t PointX);
  // The lines PrnPixWrappedTxt writes the text in at PointX, in the current font, each within
  // the end of the line (tags kept, no-break blanks as blanks).
  std::vector<std::string> WrappedLines(const std::string& PTxt, int32_t PointX);
  void PrnParagraph(const std::string& TxtStr, int32_t DeltaLeft, int32_t DeltaRight);

  // ---- Graphics ----
  void PrnLine(int32_t DeltaX);
  void PrnDotLine(int32_t DeltaX);
  void PrnMmHorizontalLine(int32_t StarPoint, int32_t EndPoint);
  void PrnMmTable(int32_t ColCount, int32_t HeaderRowCount, int32_t TableRowCount,
                  double FrameWidth, double LineWidth, double TableLeft,
                  std::span<const double> ColLWidths);
  void PrnMmTable(int32_t ColCount, int32_t HeaderRowCount, int32_t TableRowCount, double TableLeft,
                  std::span<const double> ColLWidths);
  void PrnWaterMark(const std::string& TxtStr1, const std::string& TxtStr2, int32_t PointY,
                    int32_t Angle, int32_t FontSize, TColor TxtColor);
  void PrnWaterMark(const std::string& TxtStr1, const std::string& TxtStr2, int32_t Angle,
                    int32_t FontSize, TColor TxtColor);
  TPoint PrnPixBitMap(const QImage& BMap, int32_t Align, int32_t PointX, int32_t PointY,
                      double NewHeight, bool ChangeLines);
  TPoint PrnBitMap(const QImage& BMap, int32_t Align, int32_t PointX, int32_t PointY,
                   int32_t NewHeight);
  TPoint PrnBitMap(const QImage& BMap, int32_t PointX, int32_t PointY, int32_t NewHeight);
  // A recorded picture scaled to a height.
  TPoint PrnPixDraw(const TRecordingCanvas& aGraphic, int32_t Align, int32_t PointX, int32_t PointY,
                    double NewHeight, bool ChangeLines);
  TPoint PrnDraw(const TRecordingCanvas& aGraphic, int32_t Align, int32_t PointX, int32_t PointY,
                 int32_t NewHeight);
  TPoint PrnDraw(const TRecordingCanvas& aGraphic, int32_t PointX, int32_t PointY,
                 int32_t NewHeight);
  // Declares the area (device pixels from the printable area's top left corner) of a picture
  // drawn on the page by other means than the printer's own operations; only the record
  // (RecordItems) keeps it.
  void PrnPictureArea(const TRect& Area);

  // ---- The record of what is printed ----
  // While on, every text and picture put on a page is kept (TPrintedItem), and every rule
  // (TPrintedRule); turning it on empties the record, and every document starts it anew.
  void SetRecordItems(bool On);
  bool RecordItems() const { return FRecordItems; }
  const std::vector<TPrintedItem>& PrintedItems() const { return FPrintedItems; }
  const std::vector<TPrintedRule>& PrintedRules() const { return FPrintedRules; }
  // The texts written between BeginItem and EndItem are kept as one item, placed at Anchor
  // (pixels from the left margin) by Align (a heading of two columns, a number with its unit).
  void BeginItem();
  void EndItem(int32_t Anchor, uint32_t Align);

  // ---- Properties ----
  const std::string& CompName() const { return FCompName; }
  // Another name is another INI file: nothing is known of what it holds.
  void SetCompName(const std::string& v);
  const std::string& AppName() const { return FAppName; }
  void SetAppName(const std::string& v);
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& v) { FFileName = v; }
  void SetPrintHeaderProc(TPrintHeaderProc p) { FPrintHeaderProc = std::move(p); }
  void SetNewPageProc(TPrintHeaderProc p) { FNewPageProc = std::move(p); }
  bool ShowAbortDlg() const { return FShowAbortDlg; }
  void SetShowAbortDlg(bool v) { FShowAbortDlg = v; }
  const std::string& SettingsKeyName() const { return FSettingsKeyName; }
  void SetSettingsKeyName(const std::string& v) { FSettingsKeyName = v; }
  const TMarginRec& PrnMargins() const { return FMargRec; }
  void SetPrnMargins(const TMarginRec& v) { FMargRec = v; }
  const TRect& PageFrame() const { return FPageFrame; }
  void SetPageFrame(const TRect& v) { FPageFrame = v; }
  uint16_t VertAlign() const { return FVertAlign; }
  void SetVertAlign(uint16_t v) { FVertAlign = v; }
  const std::string& StrPvm() const { return FStrPvm; }
  void SetStrPvm(const std::string& v) { FStrPvm = v; }
  const std::string& StrKlo() const { return FStrKlo; }
  void SetStrKlo(const std::string& v) { FStrKlo = v; }
  const std::string& StrPage() const { return FStrPage; }
  void SetStrPage(const std::string& v) { FStrPage = v; }
  bool PageFrameOn() const { return FPageFrameOn; }
  void SetPageFrameOn(bool v) { FPageFrameOn = v; }
  bool LineHeaderOn() const { return FLineHeaderOn; }
  void SetLineHeaderOn(bool v) { FLineHeaderOn = v; }
  int32_t FrameWidth() const { return FFrameWidth; }
  void SetFrameWidth(int32_t v) { FFrameWidth = v; }
  int32_t LineWidth() const { return FLineWidth; }
  void SetLineWidth(int32_t v) { FLineWidth = v; }
  int32_t CurrentHeight() const { return FCurrentHeight; }
  // The caller places the line itself: the next NewLine steps one line from there, whatever
  // letters the line held.
  void SetCurrentHeight(int32_t v);
  int32_t CurrentPosition() const { return FCurrentPosition; }
  void SetCurrentPosition(int32_t v) { FCurrentPosition = v; }
  int32_t CurrentLine() const { return FCurrentLine; }
  void SetCurrentLine(int32_t v) { FCurrentLine = v; }
  bool ContinousNumbering() const { return FContinousNumbering; }
  void SetContinousNumbering(bool v) { FContinousNumbering = v; }
  bool UseSystemTabTxt() const { return FUseSystemTabTxt; }
  void SetUseSystemTabTxt(bool v) { FUseSystemTabTxt = v; }
  int32_t LineHeaderWidth() const { return FLineHeaderWidth; }
  void SetLineHeaderWidth(int32_t v) { FLineHeaderWidth = v; }
  double HorzScale() const { return FHorzScale; }
  void SetHorzScale(double v) { FHorzScale = v; }
  double MmToPixX() const { return FMmToPixX; }
  void SetMmToPixX(double v) { FMmToPixX = v; }
  double MmToPixY() const { return FMmToPixY; }
  void SetMmToPixY(double v) { FMmToPixY = v; }
  const std::string& Header1() const { return FHeader1; }
  void SetHeader1(const std::string& v) { FHeader1 = v; }
  const std::string& Header2() const { return FHeader2; }
  void SetHeader2(const std::string& v) { FHeader2 = v; }
  const std::string& Header3() const { return FHeader3; }
  void SetHeader3(const std::string& v) { FHeader3 = v; }
  const std::string& Header4() const { return FHeader4; }
  void SetHeader4(const std::string& v) { FHeader4 = v; }
  const std::string& HeaderIdentifier() const { return FHeaderIdentifier; }
  void SetHeaderIdentifier(const std::string& v) { FHeaderIdentifier = v; }
  TFontStyles HeaderFontStyle() const { return FHeaderFontStyle; }
  void SetHeaderFontStyle(TFontStyles v) { FHeaderFontStyle = v; }
  bool HeaderPrinted() const { return FHeaderPrinted; }
  void SetHeaderPrinted(bool v) { FHeaderPrinted = v; }
  bool PrintedOnPage() const { return FPrintedOnPage; }
  void SetPrintedOnPage(bool v) { FPrintedOnPage = v; }
  TPrintOut* PrintPreviewer() const { return FPrintPreviewer; }
  void SetPrintPreviewer(TPrintOut* v) { FPrintPreviewer = v; }
  bool PrintPreview() const { return FPrintPreview; }
  void SetPrintPreview(bool v) { FPrintPreview = v; }
  const TFont& BaseFont() const { return FPrinterBaseFont; }
  const TFont& SymFont() const { return FPrinterSymFont; }

  const TFont& Font() const { return FPrinterFont; }
  void SetFont(const TFont& Value);
  int32_t FontSize() const;
  void SetFontSize(int32_t Value);
  TFontStyles FontStyle();
  void SetFontStyle(TFontStyles Value);
  uint16_t TopMargin() const { return FMargRec.FTopMargin; }
  void SetTopMargin(uint16_t v) { FMargRec.FTopMargin = v; }
  uint16_t BottomMargin() const { return FMargRec.FBottomMargin; }
  void SetBottomMargin(uint16_t v) { FMargRec.FBottomMargin = v; }
  uint16_t LeftMargin() const;
  void SetLeftMargin(uint16_t v) { FMargRec.FLeftMargin = v; }
  uint16_t RightMargin() const;
  void SetRightMargin(uint16_t v) { FMargRec.FRightMargin = v; }
  int32_t Orientation() const;
  void SetOrientation(int32_t Value);
  int32_t LineHeight() const { return FLineHeight; }
  // A positive value is the line pitch in pixels; otherwise the pitch is the height and the
  // external leading of the current font.
  void SetLineHeight(int32_t Value);
  // Letters lowered by a quarter line reach below their line's pitch; the next NewLine steps
  // that much further, so that they stay clear of the next line. LineDrop is what the letters
  // of the current line ask; LoweredLineDrop what a line with lowered letters asks in the
  // current font.
  int32_t LineDrop() const { return FLineDrop; }
  int32_t LoweredLineDrop();
  std::string DocName() const;
  void SetDocName(const std::string& Value);
  int32_t PageHeight() const;
  int32_t PageWidth() const;
  int32_t LineMmHeight() const { return Pix_MmY(FLineHeight); }
  int32_t CurrentMmHeight() const { return Pix_MmY(FCurrentHeight); }
  int32_t PageNo() const { return FPageNo; }
  // The page number (the print options set the first page's number this way).
  void SetPageNo(int32_t v) { FPageNo = v; }
  int32_t LogPixX() const { return LogPixIX; }
  int32_t LogPixY() const { return LogPixIY; }
  // The page being drawn: the preview page's recording in preview mode, else the printer's.
  TCanvas& Canvas();
  bool Aborted() const;
  bool Printing() const;

 private:
  // The keys of the settings and their values as the INI file keeps them.
  std::vector<TIniValue> FontValues(const TFont& Font) const;
  std::vector<TIniValue> MarginValues(const TMarginRec& Margins) const;
  void StartMetaPage(const TCanvas* previous);
  void ApplyFont(TCanvas& canvas, const TFont& font) const;
  void InstallCanvas();
  void CloseDocument();
  void ProcessPendingEvents();
  int32_t BottomLimit() const;
  int32_t LeftMarginPix() const { return Mm_PixX(FMargRec.FLeftMargin); }
  int32_t Column(std::span<const int32_t> PosAr, int32_t index) const;
  TPoint PlacePicture(int32_t picWidth, int32_t picHeight, int32_t Align, int32_t PointX,
                      int32_t PointY, double NewHeight, bool ChangeLines, TRect& rect);
  void TabbedTextOut(const std::string& PTxt, int32_t PointX, int32_t TabCount,
                     std::span<const int32_t> TabStopPositions);
  // The record: a text written at x (device pixels from the printable area's left edge) and y
  // with the canvas's alignment, and the span of lines it reaches above and below y.
  void RecordText(const std::string& Text, int32_t X, int32_t Y, int32_t Width, int32_t Above,
                  int32_t Below);
  void RecordPicture(const TRect& Area);
  // The rule of PrnLine and PrnDotLine at the current line, in the pen style given.
  void RuleAcrossTheLine(TPenStyle Style, int32_t DeltaX);
  // A line of the canvas's pen (device pixels from the printable area's top left corner), and
  // the four sides of a rectangle drawn by the canvas.
  void RecordRule(TPoint From, TPoint To);
  void RecordBox(const TRect& Box);

  TPrintHeaderProc FPrintHeaderProc;
  TPrintHeaderProc FNewPageProc;
  std::unique_ptr<TAbortDlg> AbortDlg;
  bool FShowAbortDlg = false;
  // The preview page being recorded (the page and its canvas in one).
  std::unique_ptr<TRecordingCanvas> TM;
  TFont FPrinterBaseFont, FPrinterSymFont, FPrinterFont;
  const TTextList* FFormStrings = nullptr;
  const TTextList* FPrintStrings = nullptr;
  int32_t FFormStrBegin = -1;
  int32_t FPrintStrBegin = -1;
  TLanguageFlag FFormLanq = LanqFinnish;
  TLanguageFlag FPrintLanq = LanqFinnish;
  std::string FCompName, FAppName, FFileName;
  // The font and margins as the INI file held them when this printer last read or wrote them.
  TIniStoredValues FStoredSettings;
  std::string FHeader1, FHeader2, FHeader3, FHeader4;
  std::string FDocName;
  std::string FHeaderIdentifier;
  uint16_t FHead3Align = 0, FHead4Align = 0;
  uint16_t FVertAlign = 0;
  int32_t FLineHeaderWidth = 1;
  TFontStyles FHeaderFontStyle = fsBold;
  bool FHeaderPrinted = false, FPrintedOnPage = false;
  bool FPageFrameOn = false, FLineHeaderOn = true;
  std::string FSettingsKeyName = "Tulostus_asetukset";
  TMarginRec FMargRec{5, 10, 20, 10};
  TRect FPageFrame;
  std::string FStrPvm = "TulostusPVM", FStrKlo = "Klo", FStrPage = "Sivu";
  int32_t FFrameWidth = 1;
  int32_t FLineWidth = 0;
  int32_t FLineHeight = 1;
  int32_t FLineDrop = 0;
  int32_t FCurrentHeight = 0;
  int32_t FCurrentPosition = 0;
  int32_t FCurrentLine = 0;
  int32_t FPageNo = 0;
  bool FContinousNumbering = false;
  bool FUseSystemTabTxt = false;
  int32_t LogPixIX = 0, LogPixIY = 0;
  double FHorzScale = 1;
  double FMmToPixX = 1, FMmToPixY = 1;
  TPrintOut* FPrintPreviewer = nullptr;
  bool FPrintPreview = false;

  // The record of what is printed.
  bool FRecordItems = false;
  std::vector<TPrintedItem> FPrintedItems;
  std::vector<TPrintedRule> FPrintedRules;
  int32_t FRecordPage = 0;
  int32_t FItemDepth = 0;
  std::size_t FItemStart = 0;
  int32_t FWraps = 0;  // the wrapped texts of the document
  int32_t FWrap = 0;   // the one being written

  // The state of the open document.
  bool FDocOpen = false;
  bool FInHeader = false;
  std::string FPrintError;
  TCanvas* FCanvasBefore = nullptr;  // the printer canvas the document replaced
  std::unique_ptr<TJobInputGuard> FInputGuard;
};

// The one report printer, made before any window and freed at exit.
extern TMyPrinter& MyPrinter;

// Keeps a report's document from staying open: when the scope ends with the document of the
// printer still open, it is closed (PrnEndDoc) or, when an exception leaves the scope,
// abandoned (PrnAbortDoc).
class TPrintDocumentScope {
 public:
  explicit TPrintDocumentScope(TMyPrinter& printer);
  ~TPrintDocumentScope();
  TPrintDocumentScope(const TPrintDocumentScope&) = delete;
  TPrintDocumentScope& operator=(const TPrintDocumentScope&) = delete;

 private:
  TMyPrinter& FPrinter;
  int FExceptions;
};

}  // namespace korvalinjari
