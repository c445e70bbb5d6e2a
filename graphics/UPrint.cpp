// The report printer: the document, its pages and header, the units and the settings. The
// operations that write on the current line are in UPrintOutput.cpp.
#include "UPrint.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QLocale>
#include <climits>
#include <exception>

#include "FrAbort.h"
#include "IniFile.h"
#include "KaytMuutUi.h"
#include "Logger.h"
#include "PrintPre.h"
#include "Printer.h"
#include "SystPack.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

// Today's date and the time (hours, minutes and seconds, without a time zone) as the report in
// the language writes them.
std::string ShortDateText(TLanguageFlag lanq) {
  return DateToStr(Now(), ReportLocale(lanq));
}

std::string LongTimeText(TLanguageFlag lanq) {
  return TimeToStr(Now(), ReportLocale(lanq));
}

// The application's title as the program starts: the executable's name without its extension.
// (The one printer is made while the program's globals are made, so nothing else is read.)
std::string ApplicationTitle() {
  char buffer[PATH_MAX + 1];
  // readlink writes no closing zero, so the text is built from the returned length. On failure the
  // name is empty.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, PATH_MAX);
  std::string name = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
  // The folder goes first, so that a dot in a folder name cannot cut the result.
  // "/opt/x.y/report.bin" becomes "report".
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

// A colour as the settings store it: an RGB value or a system colour.
bool IsStoredColor(int32_t value) {
  const auto c = static_cast<uint32_t>(value);
  // Accepts 0 to 0xFFFFFF, and 0x80000000 to 0x800000FF for system colours. 0x80000100 fits
  // neither range.
  return c <= 0xFFFFFFu || (c & 0xFFFFFF00u) == 0x80000000u;
}

}  // namespace

QLocale ReportLocale(TLanguageFlag Lanq) {
  return Lanq == LanqFinnish ? QLocale(QLocale::Finnish, QLocale::Finland) : QLocale();
}

// Splits UTF-8 text into characters. Bytes of the form 10xxxxxx continue a character, so they are
// kept with the byte before them: "aä" is three bytes and gives two entries.
std::vector<std::string> TextChars(const std::string& text) {
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
      ++n;
    chars.push_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

// Counts characters, not bytes, so a cut never falls inside a UTF-8 sequence. One character of
// "äb" is two bytes; a text shorter than count comes back whole.
std::string LeftChars(const std::string& text, std::size_t count) {
  std::size_t i = 0, n = 0;
  while (i < text.size() && n < count) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
      ++i;
    ++n;
  }
  return text.substr(0, i);
}

// ---- The printer ------------------------------------------------------------------------------

TMyPrinter::TMyPrinter() : FAppName(ApplicationTitle()) {}

// Defined here, where the dialog and canvas types are complete, as deleting through a unique_ptr
// requires.
TMyPrinter::~TMyPrinter() = default;

void TMyPrinter::ProcessPendingEvents() {
  // The printer object exists before the application object does, hence the test. Handlers that
  // run here can change the state of the job, so callers must look at Printing() again afterwards.
  if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
}

// In a preview this is the recording of the current page, which NewPage replaces. A reference must
// not be held across a page break.
TCanvas& TMyPrinter::Canvas() {
  if (FPrintPreview && TM) return *TM;
  return Printer().Canvas();
}

bool TMyPrinter::Printing() const {
  // A preview counts as printing as soon as it is chosen. A real job must also have been opened by
  // this object; one started elsewhere on the same printer does not count.
  if (FPrintPreview) return true;
  return FDocOpen && Printer().Printing();
}

bool TMyPrinter::Aborted() const {
  return !FPrintPreview && Printer().Aborted();
}

int32_t TMyPrinter::PageHeight() const {
  // Taken from the printer also in a preview, so that both are laid out on the same page.
  return Printer().PageHeight();
}

int32_t TMyPrinter::PageWidth() const {
  return Printer().PageWidth();
}

uint16_t TMyPrinter::LeftMargin() const {
  return FMargRec.FLeftMargin;
}

uint16_t TMyPrinter::RightMargin() const {
  return FMargRec.FRightMargin;
}

int32_t TMyPrinter::Orientation() const {
  return Printer().Orientation();
}

void TMyPrinter::SetOrientation(int32_t Value) {
  // Other values are ignored and the orientation stays.
  if (Value == poPortrait || Value == poLandscape)
    Printer().SetOrientation(static_cast<TPrinterOrientation>(Value));
}

std::string TMyPrinter::DocName() const {
  return FPrintPreview ? FDocName : Printer().Title();
}

void TMyPrinter::SetDocName(const std::string& Value) {
  if (FPrintPreview)
    FDocName = Value;
  else
    Printer().SetTitle(Value);
}

// ---- Fonts ------------------------------------------------------------------------------------

void TMyPrinter::ApplyFont(TCanvas& canvas, const TFont& font) const {
  TFont f = font;
  // The resolution is set before the size, because a size in points becomes a height in pixels by
  // way of it.
  f.PixelsPerInch = Printer().LogPixelsY();
  f.SetSize(font.Size());
  f.Charset = GetPrintCharset(FPrintLanq, font.Charset);
  canvas.Font = f;
}

void TMyPrinter::SetFont(const TFont& Value) {
  // The font is remembered in any case. Without an open page it reaches the canvas later, when
  // PrnBegin applies FPrinterFont.
  FPrinterFont = Value;
  if (FPrintPreview) {
    if (TM) ApplyFont(*TM, Value);
  } else if (Printing()) {
    ApplyFont(Printer().Canvas(), Value);
  }
}

int32_t TMyPrinter::FontSize() const {
  return FPrinterFont.Size();
}

void TMyPrinter::SetFontSize(int32_t Value) {
  // An aborted job's canvas is left alone, but the size is still remembered for the next document.
  if (FPrintPreview || !Aborted()) {
    TCanvas& c = Canvas();
    c.Font.PixelsPerInch = Printer().LogPixelsY();
    c.Font.SetSize(Value);
  }
  FPrinterFont.SetSize(Value);
}

TFontStyles TMyPrinter::FontStyle() {
  return Canvas().Font.Style;
}

void TMyPrinter::SetFontStyle(TFontStyles Value) {
  if (!FPrintPreview && Aborted()) return;
  // Only the canvas gets the style; FPrinterFont does not record it.
  Canvas().Font.Style = Value;
}

// A positive value sets the pitch in pixels. Zero or less measures the canvas's current font, so
// the font must be in place before the call. The minimum of 1 matters because the pitch is used as
// a divisor.
void TMyPrinter::SetLineHeight(int32_t Value) {
  if (Value > 0) {
    FLineHeight = Value;
    return;
  }
  const TTextMetric tm = Canvas().GetTextMetrics();
  FLineHeight = std::max(1, CheckedAdd(tm.Height, tm.ExternalLeading));
}

int32_t TMyPrinter::LoweredLineDrop() {
  // Letters a quarter line low end that much below their line; the next line starts one pitch
  // below this one.
  const int32_t reach = CheckedAdd(FLineHeight / 4, Canvas().GetTextMetrics().Height);
  // With a pitch of 40 and letters 36 high, the lowered letters reach 10 + 36 = 46, so the drop is
  // 6. Letters that end within the pitch give 0.
  return std::max(0, CheckedSub(reach, FLineHeight));
}

void TMyPrinter::SetCurrentHeight(int32_t v) {
  FCurrentHeight = v;
  // The drop belonged to the line that is being left, and would push the next line down wrongly.
  FLineDrop = 0;
}

// ---- Units ------------------------------------------------------------------------------------

int32_t TMyPrinter::Mm_PixX(double KohtaX) const {
  // The factors hold for the page measured in PrnBegin, so conversions are meaningful only after
  // it.
  return RoundToInt(KohtaX * FMmToPixX);
}

int32_t TMyPrinter::Mm_PixY(double KohtaY) const {
  return RoundToInt(KohtaY * FMmToPixY);
}

int32_t TMyPrinter::Pix_MmX(double PixX) const {
  return RoundToInt(PixX / FMmToPixX);
}

int32_t TMyPrinter::Pix_MmY(double PixY) const {
  return RoundToInt(PixY / FMmToPixY);
}

// FHorzScale is set in PrnBegin so that a line of RiviPit units at OletPixTuum units per inch
// fills the width between the margins. With 4500 pixels free, 96 units on a 600 dpi printer and
// RiviPit = 720, it is 4500 * (96 / 600) / 720 = 1.
int32_t TMyPrinter::LaskeXPixPiste(double Piste) const {
  return Mm_PixX(FHorzScale * Piste);
}

// Overwrites the positions with pixels in place, so a second call on the same array would scale
// them again. A count of zero is refused as well as one beyond the array.
void TMyPrinter::LaskeXPixKohdat(int32_t TabPositions, std::span<int32_t> TabStopPositions) const {
  if (TabPositions <= 0 || static_cast<std::size_t>(TabPositions) > TabStopPositions.size())
    RaiseRangeError("Tab stop count out of range");
  for (int32_t i = 0; i < TabPositions; ++i)
    TabStopPositions[static_cast<std::size_t>(i)] =
        LaskeXPixPiste(TabStopPositions[static_cast<std::size_t>(i)]);
}

int32_t TMyPrinter::BottomLimit() const {
  return CheckedSub(PageHeight(), Mm_PixY(FMargRec.FBottomMargin));
}

// ---- The document -----------------------------------------------------------------------------

void TMyPrinter::StartMetaPage(const TCanvas* previous) {
  TM = Printer().NewRecording();
  if (previous != nullptr) {
    // The next page goes on with the pen, brush, font and alignment of the page before, as the
    // printer's own canvas does.
    CopyDrawState(*previous, *TM);
  } else {
    ApplyFont(*TM, FPrinterFont);
  }
  // Set for the first page and for later ones, so that text does not paint a background box over
  // lines and frames.
  TM->SetBkMode(TRANSPARENT);
}

// Makes the current canvas known to the code that draws through PrinterCanvas(). It has to be
// repeated whenever TM is replaced, or that code would keep the old page.
void TMyPrinter::InstallCanvas() {
  SetPrinterCanvas(&Canvas());
}

// The common end of a document, however it ended. The canvas that was installed before is put
// back, and preview mode is switched off, so it must be chosen again for each report.
void TMyPrinter::CloseDocument() {
  FDocOpen = false;
  FInHeader = false;
  FPrintPreview = false;
  TM.reset();
  SetPrinterCanvas(FCanvasBefore);
  FCanvasBefore = nullptr;
  DestroyAbortDlg();
  FInputGuard.reset();
}

bool TMyPrinter::PrnBeginDoc(uint16_t RiviPit, uint16_t OletPixTuum) {
  if (!PrnBegin(RiviPit, OletPixTuum)) return false;
  PrnHeader();
  return true;
}

bool TMyPrinter::PrnBegin(uint16_t RiviPit, uint16_t OletPixTuum) {
  // The state below belongs to one document, so a second start is refused without disturbing the
  // running one.
  if (FDocOpen) {
    FPrintError = "A report is already being printed";
    return false;
  }
  FPrintError.clear();
  // The header words in the report language.
  if (FPrintStrBegin >= 0 && FPrintLanq != PrinterLanq) {
    FPrintLanq = PrinterLanq;
    const auto first = static_cast<std::size_t>(FPrintStrBegin);
    // Three consecutive texts are needed: date, time and page. If the list is too short, the
    // earlier words stay.
    if (FPrintStrings != nullptr && first + 2 < FPrintStrings->size()) {
      FStrPvm = (*FPrintStrings)[first];
      FStrKlo = (*FPrintStrings)[first + 1];
      FStrPage = (*FPrintStrings)[first + 2];
    }
  }
  Printer().Refresh();
  if (FPrintPreview && FPrintPreviewer == nullptr) {
    FPrintError = "There is no preview to print into";
    FPrintPreview = false;
    return false;
  }
  // Made before the dialog, because CreateAbortDlg asks the guard to let the dialog through.
  FInputGuard = std::make_unique<TJobInputGuard>();
  FCanvasBefore = PrinterCanvas();
  // Set before the try block: PrnAbortDoc does nothing without an open document, so a failure
  // further down would otherwise not be cleaned up.
  FDocOpen = true;
  try {
    if (FPrintPreview) {
      FPrintPreviewer->SetTitle(DocName());
      FPrintPreviewer->SetMargins(FMargRec);
      StartMetaPage(nullptr);
    } else {
      CreateAbortDlg();
      // A job can be over right after BeginDoc, so both answers are checked. The error text is
      // fetched before CloseDocument.
      if (!Printer().BeginDoc() || !Printer().Printing()) {
        FPrintError = Printer().LastError();
        if (FPrintError.empty()) FPrintError = "The printer did not start the job";
        CloseDocument();
        return false;
      }
      ProcessPendingEvents();
      TCanvas& c = Printer().Canvas();
      ApplyFont(c, FPrinterFont);
      c.SetBkMode(TRANSPARENT);
    }
    InstallCanvas();
    // Page metrics: the printable area in pixels and in millimetres.
    LogPixIX = Printer().LogPixelsX();
    LogPixIY = Printer().LogPixelsY();
    // The size in millimetres is a divisor below, so zero is refused together with sizes above
    // 65535.
    const TSize mm = Printer().PrintableSizeMm();
    if (mm.cx <= 0 || mm.cy <= 0 || mm.cx > 65535 || mm.cy > 65535)
      RaiseRangeError("The printer reports no usable page size");
    // Pixels per millimetre: 4800 pixels across 200 mm give 24.
    FMmToPixX = static_cast<double>(PageWidth()) / mm.cx;
    FMmToPixY = static_cast<double>(PageHeight()) / mm.cy;
    // The frame stands outside the text area, by 2 mm at the sides and 1 mm at the top and bottom.
    // A left margin of 20 mm puts its left side at 18 mm.
    FPageFrame = {Mm_PixX(FMargRec.FLeftMargin - 2.0), Mm_PixY(FMargRec.FTopMargin - 1.0),
                  CheckedSub(PageWidth(), Mm_PixX(FMargRec.FRightMargin - 2.0)),
                  CheckedSub(PageHeight(), Mm_PixY(FMargRec.FBottomMargin - 1.0))};
    const int32_t margins = Mm_PixX(FMargRec.FLeftMargin + FMargRec.FRightMargin);
    // The preview records the pages the printer will print: its columns stretch as the
    // printer's do, so that its lines, wraps and page breaks are the printed ones.
    if (RiviPit == 0)
      FHorzScale = 1;
    else
      FHorzScale = CheckedSub(PageWidth(), margins) *
                   (static_cast<double>(OletPixTuum) / LogPixIX) / RiviPit;
    // Line metrics.
    SetLineHeight(-1);
    FLineWidth = CheckedSub(PageWidth(), margins);
    // The tab divides the left part from the right. The text ends in one blank, which PrnHeader
    // takes off again before it adds the page number, so the two must be changed together.
    FHeader2 = FStrPvm + "  " + ShortDateText(FPrintLanq) + "     " + FStrKlo + "  " +
               LongTimeText(FPrintLanq) + "\t" + FStrPage + " ";
    Canvas().SetTextAlign(FVertAlign);
    // The position starts one pitch above the top margin because NewLine moves down before a line
    // is written. With a margin of 300 and a pitch of 50 it is 250, and the first line lands on
    // 300.
    FCurrentHeight = CheckedSub(Mm_PixY(FMargRec.FTopMargin), FLineHeight);
    FLineDrop = 0;
    FCurrentLine = CheckedDiv(FCurrentHeight, FLineHeight);
    // Continuous numbering carries the page number over from the report before. FRecordPage starts
    // from 1 in either case.
    if (!FContinousNumbering) FPageNo = 0;
    FRecordPage = 1;
    if (FRecordItems) SetRecordItems(true);
    FHeaderPrinted = false;
    FPrintedOnPage = false;
  } catch (...) {
    // Undoes whatever was set up so far, then lets the caller see the exception.
    PrnAbortDoc();
    throw;
  }
  return true;
}

bool TMyPrinter::PrnEndDoc() {
  if (!FDocOpen) {
    DestroyAbortDlg();
    FPrintPreview = false;
    return false;
  }
  // Closes the document on every way out below, also when EndDoc throws. It runs after the return
  // value is settled, so FPrintError can still be read from the printer first.
  struct TClose {
    TMyPrinter& P;
    ~TClose() { P.CloseDocument(); }
  } close{*this};
  if (FPrintPreview) {
    std::unique_ptr<TRecordingCanvas> last = std::move(TM);
    // The page is about to be given away, so the shared canvas pointer must stop referring to it.
    SetPrinterCanvas(FCanvasBefore);
    // A last page with nothing on it besides its header is dropped.
    if (FPrintPreviewer != nullptr && FPrintedOnPage && last)
      FPrintPreviewer->AddMetaPageFile(std::move(last));
    return true;
  }
  DestroyAbortDlg();
  // An aborted job has ended already.
  if (!Printer().Printing()) return false;
  if (Printer().EndDoc()) return true;
  FPrintError = Printer().LastError();
  if (FPrintError.empty()) FPrintError = "The printer did not complete the job";
  return false;
}

void TMyPrinter::PrnAbortDoc() {
  // Makes a repeated call harmless, for instance after PrnEndDoc has already closed the document.
  if (!FDocOpen) return;
  if (!FPrintPreview) {
    DestroyAbortDlg();
    Printer().Abort();
  }
  CloseDocument();
}

// ---- Lines and pages --------------------------------------------------------------------------

void TMyPrinter::NewLine() {
  // The user may stop the job while events are handled, so the test for printing comes after this
  // and not before.
  ProcessPendingEvents();
  if (!Printing()) return;
  FCurrentLine = CheckedAdd(FCurrentLine, 1);
  // One pitch down, and further where letters of the line just ended were lowered past it.
  FCurrentHeight = CheckedAdd(FCurrentHeight, CheckedAdd(FLineHeight, FLineDrop));
  FLineDrop = 0;
  // Text hung from its top reaches a line below the position: such a line must end above the
  // bottom margin, or it would be printed across the page frame.
  const double limit = PageHeight() - FMargRec.FBottomMargin * FMmToPixY;
  // Neither bit set means that the text hangs from its top. With the limit at 6000 and a pitch of
  // 50, a position of 5960 breaks the page for such text, as it would end at 6010, while text
  // standing on the position still fits.
  const bool hungFromTop = (FVertAlign & (TA_BOTTOM | TA_BASELINE)) == 0;
  if (hungFromTop ? double(FCurrentHeight) + FLineHeight > limit : FCurrentHeight >= limit)
    NewPageHeader();
  FCurrentPosition = 0;
}

void TMyPrinter::PrevLine() {
  if (!Printing()) return;
  FCurrentLine = CheckedSub(FCurrentLine, 1);
  // Goes up by one pitch only; an extra drop that NewLine added is not taken back.
  FCurrentHeight = CheckedSub(FCurrentHeight, FLineHeight);
  FLineDrop = 0;
}

bool TMyPrinter::CheckPageEnd(int32_t LinesLeft) {
  if (LinesLeft <= 0) return false;
  // Reaching the limit counts as full. At 5800 with a pitch of 50 and a limit of 6000, three lines
  // end at 5950 and stay, while four reach 6000 and start a new page.
  if (CheckedAdd(FCurrentHeight, CheckedMul(LinesLeft, FLineHeight)) < BottomLimit()) return false;
  NewPageHeader();
  return true;
}

bool TMyPrinter::CheckPageEndAddLines(int32_t LinesLeft, int32_t AddLines) {
  const bool started = CheckPageEnd(LinesLeft);
  // The blank lines are spacing from what stands above, so they are left out on a fresh page and
  // on one with no text yet.
  if (!started && AddLines > 0 && FPrintedOnPage)
    for (int32_t i = 0; i < AddLines; ++i)
      NewLine();
  return started;
}

bool TMyPrinter::CheckPagePixEnd(int32_t PixLeft) {
  // Starts a new page when PixLeft pixels or fewer remain above the bottom margin.
  if (FCurrentHeight < CheckedSub(BottomLimit(), PixLeft)) return false;
  NewPageHeader();
  return true;
}

bool TMyPrinter::CheckPageMmEnd(uint16_t MmLeft) {
  return CheckPagePixEnd(Mm_PixY(MmLeft));
}

bool TMyPrinter::CheckNextPage(int32_t LinesLeft, int32_t MinLines) {
  if (LinesLeft < 0) return false;
  if (CheckedAdd(FCurrentHeight, CheckedMul(LinesLeft, FLineHeight)) < BottomLimit()) return false;
  // A block longer than MinLines may be split, so it moves on only if not even one more line fits
  // here. A shorter block is kept together: with MinLines = 5, three lines that do not fit go to
  // the next page as a whole.
  if (LinesLeft > MinLines) return CheckPageEnd(1);
  NewPageHeader();
  return true;
}

void TMyPrinter::PrnMmIncActPos(int32_t dMM) {
  FCurrentPosition = CheckedAdd(FCurrentPosition, Mm_PixX(dMM));
}

void TMyPrinter::PrnCharIncActPos(char32_t AChar, int32_t CharCount) {
  // The character is turned into UTF-8 so that its width is measured in the current font; the
  // position then moves by CharCount such widths.
  const std::string text = QString::fromUcs4(&AChar, 1).toStdString();
  FCurrentPosition = CheckedAdd(FCurrentPosition, CheckedMul(Canvas().TextWidth(text), CharCount));
}

void TMyPrinter::NewPage() {
  if (!Printing()) return;
  FPageNo = CheckedAdd(FPageNo, 1);
  FRecordPage = CheckedAdd(FRecordPage, 1);
  if (FPrintPreview) {
    // The finished page is held until the new recording has copied its drawing state and has been
    // installed. Only then does the previewer take it over.
    std::unique_ptr<TRecordingCanvas> done = std::move(TM);
    StartMetaPage(done.get());
    InstallCanvas();
    if (FPrintPreviewer != nullptr && done) FPrintPreviewer->AddMetaPageFile(std::move(done));
  } else {
    Printer().NewPage();
    Printer().Canvas().SetBkMode(TRANSPARENT);
    if (AbortDlg) AbortDlg->SetPageNo(FPageNo);
  }
  // The same start as in PrnBegin, one pitch above the top margin, so the first NewLine lands on
  // the margin.
  FCurrentHeight = CheckedSub(Mm_PixY(FMargRec.FTopMargin), FLineHeight);
  FLineDrop = 0;
  FCurrentLine = CheckedDiv(FCurrentHeight, FLineHeight);
  FPrintedOnPage = false;
  FHeaderPrinted = false;
  // Called once the position and flags are those of the new page, but before its header is
  // printed.
  if (FNewPageProc) FNewPageProc(FPageNo);
}

void TMyPrinter::NewPageHeader() {
  // Inside the page header no page breaks: a header too big for its page overflows it.
  if (FInHeader) return;
  // Kept across the page change, so that a break in the middle of a text does not alter how the
  // text goes on.
  const uint32_t align = Canvas().GetTextAlign();
  NewPage();
  PrnHeader();
  Canvas().SetTextAlign(align);
}

void TMyPrinter::PrnHeader() {
  // One header per page. The last test stops a header procedure from starting the header again
  // from within.
  if (!Printing() || FHeaderPrinted || FInHeader) return;
  struct TInHeader {
    bool& Flag;
    explicit TInHeader(bool& f) : Flag(f) { Flag = true; }
    // The flag is cleared by the destructor, so an exception from the header procedure cannot
    // leave page breaks switched off.
    ~TInHeader() { Flag = false; }
  } inHeader(FInHeader);
  if (FPageFrameOn) PrnPageFrame();
  const int32_t savedLine = FCurrentLine;
  const uint32_t savedAlign = Canvas().GetTextAlign();
  const TFontStyles savedStyle = FontStyle();
  // NewPage numbers later pages and calls the page procedure for them; the first page of a report
  // gets both here.
  if (FPageNo == 0) {
    FPageNo = 1;
    if (FNewPageProc) FNewPageProc(FPageNo);
  }
  // A header procedure replaces all the standard header lines, though not the page frame.
  if (FPrintHeaderProc) {
    FPrintHeaderProc(FPageNo);
  } else {
    SetFontStyle(FHeaderFontStyle);
    // The right edge of the text area, counted from the left margin and not from the edge of the
    // page.
    const int32_t rightEnd =
        CheckedSub(CheckedSub(PageWidth(), Mm_PixX(FMargRec.FRightMargin)), LeftMarginPix());
    const auto rightPart = [&](const std::string& text) {
      Canvas().SetTextAlign(FVertAlign | TA_RIGHT);
      PrnPixTxt(text, rightEnd);
    };
    if (!FHeader1.empty()) {
      Canvas().SetTextAlign(FVertAlign);
      // A tab splits the header into a left and a right part on the same line, each cut to 80
      // characters.
      const auto tab = FHeader1.find('\t');
      if (tab == std::string::npos) {
        PrnTxtLine(FHeader1);
      } else {
        PrnTxtLine(LeftChars(FHeader1.substr(0, tab), 80));
        rightPart(LeftChars(FHeader1.substr(tab + 1), 80));
      }
    }
    if (!FHeader2.empty()) {
      Canvas().SetTextAlign(FVertAlign);
      const std::string pageNo = std::to_string(FPageNo);
      const auto tab = FHeader2.find('\t');
      if (tab == std::string::npos) {
        PrnTxtLine(LeftChars(FHeader2, 80) + " " + pageNo);
      } else {
        PrnTxtLine(LeftChars(FHeader2.substr(0, tab), 80));
        std::vector<std::string> after = TextChars(FHeader2.substr(tab + 1));
        // Takes off the blank that PrnBegin put at the end, since one is added before the number.
        // "Page " becomes "Page" and then "Page 3", with FHeaderIdentifier in front.
        if (!after.empty()) after.pop_back();
        std::string right = FHeaderIdentifier;
        for (const std::string& c : after)
          right += c;
        rightPart(LeftChars(right, 80) + " " + pageNo);
      }
    }
    const std::pair<const std::string*, uint16_t> lines34[] = {{&FHeader3, FHead3Align},
                                                               {&FHeader4, FHead4Align}};
    for (const auto& [text, align] : lines34) {
      if (text->empty()) continue;
      Canvas().SetTextAlign(FVertAlign);
      if (align == PrnAlignCentre) {
        const std::string cut = LeftChars(*text, 80);
        // PrnPixTxt writes on the current line, so the step to a new line is made here.
        NewLine();
        const int32_t width = Canvas().TextWidth(cut);
        // Half the free width goes to the left: 1500 pixels of text on a line of 4500 start at
        // 1500. A text wider than the line starts at 0.
        PrnPixTxt(cut, width > FLineWidth ? 0 : (FLineWidth - width) / 2);
      } else {
        PrnTxtLine(*text);
      }
    }
    if (FLineHeaderOn) {
      TValueKeeper<int32_t> penWidth(Canvas().Pen.Width);
      Canvas().Pen.Width = FLineHeaderWidth;
      PrnLine(0);
    }
  }
  // Leaves the last header line only if the header wrote something; an empty header takes no
  // space.
  if (FCurrentLine != savedLine) NewLine();
  Canvas().SetTextAlign(savedAlign);
  SetFontStyle(savedStyle);
  FHeaderPrinted = true;
  // Printing the header may have marked the page as used. Clearing the mark lets PrnEndDoc drop a
  // page that holds only a header.
  FPrintedOnPage = false;
}

void TMyPrinter::PrnPageFrame() {
  TCanvas& c = Canvas();
  const TBrushStyle brush = c.Brush.Style;
  const int32_t width = c.Pen.Width;
  // The clear brush keeps the rectangle from painting over the page.
  c.Brush.Style = bsClear;
  c.Pen.Width = FFrameWidth;
  c.Rectangle(FPageFrame);
  c.Brush.Style = brush;
  c.Pen.Width = width;
}

// ---- Headers and texts ------------------------------------------------------------------------

void TMyPrinter::SetHeaders(const std::string& AHead1, const std::string& AHead3,
                            const std::string& AHead4, uint16_t Align3, uint16_t Align4) {
  // The first and third headers are replaced even by an empty text, which removes them. An empty
  // fourth one leaves the old text standing, and an alignment of 0 keeps the earlier one.
  FHeader1 = AHead1;
  FHeader3 = AHead3;
  if (!AHead3.empty() && Align3 != 0) FHead3Align = Align3;
  if (!AHead4.empty()) {
    FHeader4 = AHead4;
    if (Align4 != 0) FHead4Align = Align4;
  }
}

// Here an empty text clears only header 1. Number 2 is not accepted, because PrnBegin builds that
// header itself.
void TMyPrinter::SetHeaderNo(const std::string& AHead, uint16_t HeadNo, uint16_t Align) {
  switch (HeadNo) {
    case 1:
      FHeader1 = AHead;
      break;
    case 3:
      if (!AHead.empty()) {
        FHeader3 = AHead;
        if (Align != 0) FHead3Align = Align;
      }
      break;
    case 4:
      if (!AHead.empty()) {
        FHeader4 = AHead;
        if (Align != 0) FHead4Align = Align;
      }
      break;
    default:
      break;
  }
}

void TMyPrinter::SetPrnHorizontalAlign(uint16_t Value) {
  // The vertical part is added again, as setting the horizontal one alone would lose it.
  Canvas().SetTextAlign(static_cast<uint32_t>(Value) | FVertAlign);
}

void TMyPrinter::SetFormStrings(int32_t AStrBegin, const TTextList* AStrings) {
  if (AStrBegin < 0) return;
  FFormStrBegin = AStrBegin;
  // Only the pointer is kept, so the list must outlive its use by the dialog.
  FFormStrings = AStrings;
}

void TMyPrinter::SetPrintStrings(int32_t AStrBegin, const TTextList* AStrings) {
  if (AStrBegin < 0) return;
  // The words are not read here but in PrnBegin, and there only when the report language has
  // changed.
  FPrintStrBegin = AStrBegin;
  FPrintStrings = AStrings;
}

// ---- Settings ---------------------------------------------------------------------------------

void TMyPrinter::SetCompName(const std::string& v) {
  // The remembered values belong to the file named by the old company and application names, and
  // must not be compared with another file.
  if (v != FCompName) FStoredSettings.clear();
  FCompName = v;
}

void TMyPrinter::SetAppName(const std::string& v) {
  if (v != FAppName) FStoredSettings.clear();
  FAppName = v;
}

std::string TMyPrinter::SettingsFileName() const {
  return GetIniFileName(DataFolderKind, FCompName, FAppName);
}

void TMyPrinter::ReadStoredSettings() {
  // Margins are read whether or not a font is stored. The font is read only if its name exists in
  // the file; otherwise the current font is kept and remembered as the state that SaveFont starts
  // from.
  ReadMargin();
  bool fontStored = false;
  try {
    fontStored = TIniFile(SettingsFileName()).ValueExists(FSettingsKeyName, "FaceName");
  } catch (const std::exception& e) {
    LogException("UPrint.ReadStoredSettings ", e);
  }
  if (fontStored)
    ReadFont();
  else
    RememberIniValues(FStoredSettings, FontValues(FPrinterFont));
}

void TMyPrinter::ReadFont() {
  try {
    const TIniFile ini(SettingsFileName());
    const std::string& s = FSettingsKeyName;
    TFont base;
    base.Name = ini.ReadString(s, "FaceName", "Courier");
    if (base.Name.empty()) {
      LogWrite("[" + s + "] FaceName is empty; Courier is used", LogLevel::Warning);
      base.Name = "Courier";
    }
    base.Height = IniReadIntegerWithin(ini, s, "PointEmSize", -11, -1000, 1000);
    // Height and size both describe how tall the letters are, so their order matters: the size is
    // set last.
    base.SetSize(IniReadIntegerWithin(ini, s, "PointSize", 8, 1, 500));
    base.Color =
        static_cast<TColor>(IniReadIntegerWithin(ini, s, "Color", 0, INT32_MIN, INT32_MAX));
    if (!IsStoredColor(static_cast<int32_t>(base.Color))) {
      LogWrite("[" + s + "] Color is no colour; black is used", LogLevel::Warning);
      base.Color = clBlack;
    }
    // The style is not among the stored values, so the report font starts plain.
    base.Style = 0;
    FPrinterBaseFont = base;
    FPrinterSymFont = base;
    // The symbol font differs from the base font only in its name.
    FPrinterSymFont.Name = "Symbol";
    SetFont(FPrinterBaseFont);
    RememberIniValues(FStoredSettings, FontValues(FPrinterFont));
  } catch (const std::exception& e) {
    LogException("UPrint.ReadFont ", e);
  }
}

// Reading and saving both take their key names and number formats from this list, so the two stay
// comparable.
std::vector<TIniValue> TMyPrinter::FontValues(const TFont& Font) const {
  const std::string& s = FSettingsKeyName;
  return {{s, "FaceName", Font.Name},
          {s, "PointEmSize", std::to_string(Font.Height)},
          {s, "PointSize", std::to_string(Font.Size())},
          {s, "Color", std::to_string(static_cast<int32_t>(Font.Color))}};
}

// Failures are logged and reported as false, whether the write was refused or an exception came
// up.
bool TMyPrinter::SaveFont() {
  try {
    TIniFile ini(SettingsFileName());
    const bool written = WriteChangedIniValues(ini, FStoredSettings, FontValues(FPrinterFont));
    if (!written)
      LogWrite("The report font could not be written to " + ini.FileName(), LogLevel::Warning);
    return written;
  } catch (const std::exception& e) {
    LogException("UPrint.SaveFont ", e);
    return false;
  }
}

void TMyPrinter::ReadMargin() {
  try {
    const TIniFile ini(SettingsFileName());
    const std::string& s = FSettingsKeyName;
    const auto read = [&](const char* key, const TInputLimits& limits) {
      // The limits must fit into 16 bits, as the value is narrowed after it has been held within
      // them.
      return static_cast<uint16_t>(IniReadIntegerWithin(
          ini, s, key, static_cast<int32_t>(limits.Default), static_cast<int32_t>(limits.Low),
          static_cast<int32_t>(limits.High)));
    };
    FMargRec.FTopMargin = read("TopMargin", TopMarginInput);
    FMargRec.FBottomMargin = read("BottomMargin", BottomMarginInput);
    FMargRec.FLeftMargin = read("LeftMargin", LeftMarginInput);
    FMargRec.FRightMargin = read("RightMargin", RightMarginInput);
    // Remembers the margins as they are in use, so SaveMargin compares with these and not with the
    // raw text of the file.
    RememberIniValues(FStoredSettings, MarginValues(FMargRec));
  } catch (const std::exception& e) {
    LogException("UPrint.ReadMargin ", e);
  }
}

std::vector<TIniValue> TMyPrinter::MarginValues(const TMarginRec& Margins) const {
  const std::string& s = FSettingsKeyName;
  return {{s, "TopMargin", std::to_string(Margins.FTopMargin)},
          {s, "BottomMargin", std::to_string(Margins.FBottomMargin)},
          {s, "LeftMargin", std::to_string(Margins.FLeftMargin)},
          {s, "RightMargin", std::to_string(Margins.FRightMargin)}};
}

bool TMyPrinter::SaveMargin() {
  try {
    TIniFile ini(SettingsFileName());
    const bool written = WriteChangedIniValues(ini, FStoredSettings, MarginValues(FMargRec));
    if (!written)
      LogWrite("The report margins could not be written to " + ini.FileName(), LogLevel::Warning);
    return written;
  } catch (const std::exception& e) {
    LogException("UPrint.SaveMargin ", e);
    return false;
  }
}

// ---- The printing-in-progress dialog ----------------------------------------------------------

void TMyPrinter::CreateAbortDlg() {
  AbortDlg.reset();
  // Without the dialog AbortDlg stays empty, so code that updates it has to test it first, as
  // NewPage does.
  if (!FShowAbortDlg) return;
  AbortDlg = std::make_unique<TAbortDlg>();
  AbortDlg->SetFormStrings(FFormStrBegin, FFormStrings);
  AbortDlg->SetWorkNameTxt(Printer().Title());
  AbortDlg->SetDevice(Printer().DeviceName());
  AbortDlg->SetPort(Printer().Port());
  AbortDlg->SetPageNo(1);
  // The guard must know the dialog before it is shown, or the user could not use it to stop the
  // job.
  if (FInputGuard) FInputGuard->Allow(AbortDlg.get());
  AbortDlg->show();
}

void TMyPrinter::DestroyAbortDlg() {
  AbortDlg.reset();
}

// ---- The one printer --------------------------------------------------------------------------

namespace {

TMyPrinter& TheReportPrinter() {
  // Built on the first call, which happens when MyPrinter is initialised, before main runs. The
  // constructor must therefore not depend on a running Qt application.
  static TMyPrinter printer;
  return printer;
}

}  // namespace

TMyPrinter& MyPrinter = TheReportPrinter();

TPrintDocumentScope::TPrintDocumentScope(TMyPrinter& printer)
    : FPrinter(printer), FExceptions(std::uncaught_exceptions()) {}

TPrintDocumentScope::~TPrintDocumentScope() {
  // A document that was ended or aborted by hand within the scope is left alone.
  if (!FPrinter.DocumentOpen()) return;
  try {
    // Compares with the count taken at construction, so only an exception raised since then aborts
    // the job. A scope created while another exception is already unwinding sees 1 both times and
    // ends its document normally.
    if (std::uncaught_exceptions() > FExceptions)
      FPrinter.PrnAbortDoc();
    else
      FPrinter.PrnEndDoc();
  } catch (const std::exception& e) {
    // An exception must not leave a destructor, as that would end the program. It is logged, and
    // the abort closes the document if it is still open.
    LogException("UPrint ", e);
    FPrinter.PrnAbortDoc();
  }
}

}  // namespace korvalinjari
