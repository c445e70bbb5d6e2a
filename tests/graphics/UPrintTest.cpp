// The report printer on the test device: 600 dpi, a printable area of 4800 x 6960 pixels stated
// as 200 x 290 mm (24 pixels a millimetre), text measured by the fixed rules. With the default
// margins (top 5, bottom 10, left 20, right 10 mm) the left margin is 480 pixels, the line 4080
// pixels wide and the bottom limit 6960 - 240 = 6720. The default report font is 8 points:
// characters 67 pixels high and 33 wide, the line pitch 67 + 16 + 8 = 91.
#include "UPrint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QTime>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "FrAbort.h"
#include "IniFile.h"
#include "LayoutCheck.h"
#include "KaytMuutUi.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "PrintPre.h"
#include "Printer.h"
#include "ScriptedMessages.h"
#include "SystPack.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kLeft = 480;    // the left margin, pixels
constexpr int32_t kPitch = 91;    // the line pitch of the default font
constexpr int32_t kChar = 33;     // a character of the default font
constexpr int32_t kQuarter = 22;  // a quarter line

std::vector<const TCanvasOp*> TextsOf(const TRecordingCanvas& page) {
  return page.OpsOf(TCanvasOpKind::Text);
}

std::vector<std::string> Words(const TRecordingCanvas& page) {
  std::vector<std::string> words;
  for (const TCanvasOp* op : TextsOf(page))
    words.push_back(op->Text);
  return words;
}

const TCanvasOp* FindText(const TRecordingCanvas& page, const std::string& text) {
  for (const TCanvasOp* op : TextsOf(page))
    if (op->Text == text) return op;
  return nullptr;
}

int CountStarting(const TRecordingCanvas& page, const std::string& start) {
  int n = 0;
  for (const TCanvasOp* op : TextsOf(page))
    if (op->Text.rfind(start, 0) == 0) ++n;
  return n;
}

class UPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Printer().SelectTestDevice();
    Printer().SetOrientation(poPortrait);
  }
  void TearDown() override {
    P.PrnAbortDoc();
    Printer().SelectTestDevice();
  }
  // The pages of the test device's last job.
  TRecordingCanvas& Page(std::size_t i) const { return *Printer().TestPages().at(i); }
  std::size_t Pages() const { return Printer().TestPages().size(); }
  // A document open on paper with no header: the first NewLine is at the top margin.
  void Open() { ASSERT_TRUE(P.PrnBegin(0, 0)) << P.PrintError(); }

  TMyPrinter P;
};

TEST_F(UPrintTest, TheDocumentTakesItsMetricsFromThePrinter) {
  EXPECT_EQ(P.PrnMargins(), (TMarginRec{5, 10, 20, 10}));
  Open();
  EXPECT_EQ(P.LogPixX(), 600);
  EXPECT_DOUBLE_EQ(P.MmToPixX(), 24.0);
  EXPECT_DOUBLE_EQ(P.MmToPixY(), 24.0);
  EXPECT_EQ(P.LineHeight(), kPitch);
  EXPECT_EQ(P.LineWidth(), 4080);
  EXPECT_EQ(P.CurrentHeight(), 120 - kPitch);  // the first NewLine is at the top margin
  EXPECT_EQ(P.CurrentLine(), 0);
  EXPECT_EQ(P.PageFrame(), (TRect{432, 96, 4608, 6744}));  // 2 mm and 1 mm outside the margins
  EXPECT_EQ(P.Mm_PixX(10.5), 252);
  EXPECT_EQ(P.Mm_PixX(0.0625), 2);  // 1.5: halves to even
  EXPECT_EQ(P.Mm_PixX(0.1875), 4);  // 4.5
  EXPECT_EQ(P.Pix_MmX(250), 10);
  EXPECT_EQ(P.LineMmHeight(), 4);  // 91 / 24 = 3.79
  EXPECT_EQ(P.PrnEndDoc(), true);
  // Margins of 0 put the frame 1 mm above the printable area and 2 mm left of it.
  P.SetPrnMargins({0, 0, 0, 0});
  Open();
  EXPECT_EQ(P.PageFrame(), (TRect{-48, -24, 4848, 6984}));
  EXPECT_EQ(P.CurrentLine(), -1);  // 0 - 91 is above the top
  P.PrnHeader();                   // a header with the line counter below 0
  EXPECT_TRUE(P.HeaderPrinted());
  EXPECT_EQ(FindText(Page(0), "Sivu 1")->Points[0], (TPoint{4800, 0}));
  EXPECT_TRUE(P.PrnEndDoc());
}

// The horizontal scale stretches a nominal line of RiviPit pixels at OletPixTuum dpi onto the
// printable line, in the preview as on paper (the preview shows the printed layout); it is 1
// without a nominal line.
TEST_F(UPrintTest, TheHorizontalScaleStretchesTheNominalLine) {
  struct TCase {
    uint16_t riviPit, oletPixTuum;
    bool preview;
    double scale;
    int32_t hundredMm;  // LaskeXPixPiste(100)
  };
  const TCase cases[] = {
      {0, 300, false, 1.0, 2400},
      {1976, 300, false, 2040.0 / 1976.0, 2478},  // 4080 px x 300/600 = 2040 nominal pixels
      {2040, 300, false, 1.0, 2400},
      {1976, 300, true, 2040.0 / 1976.0, 2478},
      {1020, 150, false, 1.0, 2400},
  };
  for (const TCase& c : cases) {
    TPrintOut store;
    P.SetPrintPreviewer(&store);
    P.SetPrintPreview(c.preview);
    ASSERT_TRUE(P.PrnBegin(c.riviPit, c.oletPixTuum));
    EXPECT_DOUBLE_EQ(P.HorzScale(), c.scale) << c.riviPit << " " << c.preview;
    EXPECT_EQ(P.LaskeXPixPiste(100), c.hundredMm) << c.riviPit << " " << c.preview;
    // Only the millimetre operations scale: margins and millimetre conversions do not.
    EXPECT_EQ(P.Mm_PixX(100), 2400);
    P.PrnPixTxt("x", 0);
    P.PrnEndDoc();
    P.SetPrintPreviewer(nullptr);
  }
}

// The built-in header: line 1 cut at its tab, line 2 with the date and time on the left and the
// page word and number flush right, the rule under them on a line of its own, and a blank line.
TEST_F(UPrintTest, TheHeaderAndThePageBreakPlaceTheLines) {
  P.SetHeaders("Left part\tRight part", "", "", 0, 0);
  ASSERT_TRUE(P.PrnBeginDoc(0, 0));
  const TRecordingCanvas& first = Page(0);
  const auto texts = TextsOf(first);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0]->ToString(), "Text 480,120 \"Left part\"");
  EXPECT_EQ(texts[0]->State.Font.Style, fsBold);
  EXPECT_EQ(texts[1]->ToString(), "Text 4560,120 \"Right part\"");
  EXPECT_EQ(texts[1]->State.TextAlign, TA_RIGHT);
  EXPECT_EQ(texts[2]->Points[0], (TPoint{480, 211}));
  EXPECT_EQ(texts[2]->Text.rfind("TulostusPVM  ", 0), 0u) << texts[2]->Text;
  EXPECT_NE(texts[2]->Text.find("     Klo  "), std::string::npos) << texts[2]->Text;
  EXPECT_EQ(texts[3]->ToString(), "Text 4560,211 \"Sivu 1\"");
  EXPECT_EQ(texts[3]->State.TextAlign, TA_RIGHT);
  ASSERT_EQ(first.OpsOf(TCanvasOpKind::Line).size(), 1u);
  EXPECT_EQ(first.OpsOf(TCanvasOpKind::Line)[0]->ToString(), "Line 480,302 4560,302");
  // The rule moved the line back half a line, then came the blank line.
  EXPECT_EQ(P.CurrentHeight(), 302 - 45 + kPitch);
  EXPECT_FALSE(P.PrintedOnPage());
  EXPECT_EQ(P.FontStyle(), 0);

  // The report's first line, then lines to the bottom limit (6720): the 70th, which would end
  // below it, breaks the page; no line of the page reaches past the limit.
  for (int k = 1; k <= 70; ++k)
    P.PrnTxtLine("line " + std::to_string(k));
  ASSERT_EQ(Pages(), 2u);
  EXPECT_EQ(FindText(first, "line 1")->Points[0].Y, 439);
  EXPECT_EQ(FindText(first, "line 69")->Points[0].Y, 348 + 69 * kPitch);
  EXPECT_EQ(FindText(first, "line 70"), nullptr);
  for (const auto* text : TextsOf(first))
    EXPECT_LE(text->Points[0].Y + kPitch, 6720) << text->Text;
  // On the next page the header is printed inside the NewLine, and the text lands on the line
  // after it: one line higher than on the first page.
  const TRecordingCanvas& second = Page(1);
  EXPECT_EQ(CountStarting(second, "Sivu "), 1);
  EXPECT_NE(FindText(second, "Sivu 2"), nullptr);
  EXPECT_EQ(FindText(second, "line 70")->Points[0].Y, 348);
  EXPECT_EQ(CountStarting(first, "Sivu "), 1);
  EXPECT_TRUE(P.PrnEndDoc());
}

// A Finnish report dates its pages in the Finnish form whatever the user's locale (day.month.
// year of four digits, a 24-hour clock); a report in another language follows the user's locale.
TEST_F(UPrintTest, AFinnishReportWritesItsDateAndTimeInFinnishUnderAnyLocale) {
  const QLocale saved;
  const QDate date(2026, 12, 14);
  const QTime time(20, 7, 10);
  for (const char* name : {"en_US", "en_GB", "sv_SE", "fi_FI"}) {
    SCOPED_TRACE(name);
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    const QLocale finnish = ReportLocale(LanqFinnish);
    EXPECT_EQ(finnish.toString(date, QLocale::ShortFormat).toStdString(), "14.12.2026");
    EXPECT_EQ(DateToStr(EncodeDate(2026, 12, 14), finnish), "14.12.2026");
    EXPECT_EQ(TimeToStr(EncodeTime(20, 7, 10, 0), finnish), "20.07.10");
    EXPECT_EQ(TimeToStr(EncodeTime(8, 7, 10, 0), finnish), "8.07.10");
    for (const TLanguageFlag other : {LanqEnglish, LanqSwedish})
      EXPECT_EQ(ReportLocale(other).toString(date, QLocale::ShortFormat),
                QLocale().toString(date, QLocale::ShortFormat));
    // The built-in header of a Finnish document.
    P.SetPrintStrings(-1, nullptr);
    Open();
    const std::string header = P.Header2();
    EXPECT_EQ(header.find("AM"), std::string::npos) << header;
    EXPECT_EQ(header.find("PM"), std::string::npos) << header;
    EXPECT_NE(header.find(finnish.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString()),
              std::string::npos)
        << header;
    P.PrnEndDoc();
  }
  QLocale::setDefault(saved);
}

TEST_F(UPrintTest, PagesAreNumberedFromOneOrGoOnFromAStartNumber) {
  struct TCase {
    bool continuous;
    int32_t before;
    int32_t firstPage;
  };
  for (const TCase& c : {TCase{false, 0, 1}, TCase{false, 7, 1}, TCase{true, 5, 5}}) {
    P.SetContinousNumbering(c.continuous);
    P.SetPageNo(c.before);
    std::vector<int32_t> called;
    P.SetNewPageProc([&](int32_t page) { called.push_back(page); });
    ASSERT_TRUE(P.PrnBeginDoc(0, 0));
    P.NewPageHeader();
    P.PrnTxtLine("end");
    ASSERT_TRUE(P.PrnEndDoc());
    const std::string first = "Sivu " + std::to_string(c.firstPage);
    const std::string next = "Sivu " + std::to_string(c.firstPage + 1);
    EXPECT_NE(FindText(Page(0), first), nullptr) << first;
    EXPECT_NE(FindText(Page(1), next), nullptr) << next;
    if (c.firstPage == 1)
      EXPECT_EQ(called, (std::vector<int32_t>{1, 2}));
    else
      EXPECT_EQ(called, (std::vector<int32_t>{6}));
  }
}

TEST_F(UPrintTest, HeaderLinesAreCutAtEightyCharactersAroundATab) {
  const std::string a(100, 'a'), b(100, 'b');
  P.SetHeaders(a + "\t" + b, "Centre", "Left", PrnAlignCentre, 0);
  P.SetHeaderIdentifier("Nro ");
  ASSERT_TRUE(P.PrnBeginDoc(0, 0));
  EXPECT_NE(FindText(Page(0), std::string(80, 'a')), nullptr);
  EXPECT_NE(FindText(Page(0), std::string(80, 'b')), nullptr);
  EXPECT_NE(FindText(Page(0), "Nro Sivu 1"), nullptr) << "the identifier before the page word";
  // Header 3 centred in the line: (4080 - 6 x 33) div 2 from the left margin.
  EXPECT_EQ(FindText(Page(0), "Centre")->Points[0].X, kLeft + (4080 - 6 * kChar) / 2);
  EXPECT_EQ(FindText(Page(0), "Left")->Points[0].X, kLeft);
  P.PrnEndDoc();
  // Without a tab the line is printed whole.
  P.SetHeaders(a, "", "", 0, 0);
  ASSERT_TRUE(P.PrnBeginDoc(0, 0));
  EXPECT_NE(FindText(Page(0), a), nullptr);
  P.PrnEndDoc();
}

TEST_F(UPrintTest, TheCallersHeaderReplacesTheBuiltInOne) {
  std::vector<int32_t> headers;
  P.SetPrintHeaderProc([&](int32_t page) {
    headers.push_back(page);
    P.PrnTxtLine("My header " + std::to_string(page));
  });
  P.SetPageFrameOn(true);
  P.SetFrameWidth(3);
  ASSERT_TRUE(P.PrnBeginDoc(0, 0));
  P.NewPageHeader();
  P.PrnTxtLine("text");
  ASSERT_TRUE(P.PrnEndDoc());
  EXPECT_EQ(headers, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Words(Page(1)), (std::vector<std::string>{"My header 2", "text"}));
  const auto frames = Page(1).OpsOf(TCanvasOpKind::Rectangle);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0]->ToString(), "Rectangle 432,96 4608,6744");
  EXPECT_EQ(frames[0]->State.Pen.Width, 3);
  EXPECT_EQ(frames[0]->State.Brush.Style, bsClear);
}

// A page too small for its header (or a header font too big for the page) overflows once per
// page; every line that follows still ends on a page of its own.
TEST_F(UPrintTest, AHeaderTallerThanItsPageIsPrintedOnceAndEnds) {
  TTestDeviceSpec small;
  small.PageSizePixels = {4800, 600};  // 25 mm: the bottom limit is 360 pixels down
  small.PrintableSizeMm = {200, 25};
  small.PhysicalPageSize = {4800, 600};
  Printer().SelectTestDevice(small);
  P.SetHeaders("Title", "Third", "Fourth", 0, 0);
  ASSERT_TRUE(P.PrnBeginDoc(0, 0));
  for (int k = 1; k <= 3; ++k)
    P.PrnTxtLine("line " + std::to_string(k));
  ASSERT_TRUE(P.PrnEndDoc());
  ASSERT_EQ(Pages(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(CountStarting(Page(i), "Title"), 1) << i;
    EXPECT_EQ(CountStarting(Page(i), "Sivu "), 1) << i;
  }
  EXPECT_NE(FindText(Page(3), "line 3"), nullptr);
}

TEST_F(UPrintTest, KeepingLinesTogetherBreaksThePageAsTheRulesSay) {
  struct TCase {
    const char* what;
    int32_t height;
    std::function<bool(TMyPrinter&)> check;
    bool result;
  };
  // The bottom limit is 6720; a line is 91.
  const TCase cases[] = {
      {"3 lines fit", 1000, [](TMyPrinter& p) { return p.CheckNextPage(3, 5); }, false},
      {"3 of 5 do not fit: the block moves", 6500,
       [](TMyPrinter& p) { return p.CheckNextPage(3, 5); }, true},
      {"8 of 5 do not fit but one more line does", 6500,
       [](TMyPrinter& p) { return p.CheckNextPage(8, 5); }, false},
      {"8 of 5 and not even one line fits", 6650,
       [](TMyPrinter& p) { return p.CheckNextPage(8, 5); }, true},
      {"no lines", 6719, [](TMyPrinter& p) { return p.CheckPageEnd(0); }, false},
      {"one line below the limit", 6628, [](TMyPrinter& p) { return p.CheckPageEnd(1); }, false},
      {"one line to the limit", 6629, [](TMyPrinter& p) { return p.CheckPageEnd(1); }, true},
      {"pixels", 6620, [](TMyPrinter& p) { return p.CheckPagePixEnd(100); }, true},
      {"pixels that fit", 6619, [](TMyPrinter& p) { return p.CheckPagePixEnd(100); }, false},
      {"millimetres", 6600, [](TMyPrinter& p) { return p.CheckPageMmEnd(5); }, true},
  };
  for (const TCase& c : cases) {
    ASSERT_TRUE(P.PrnBeginDoc(0, 0));
    P.SetCurrentHeight(c.height);
    EXPECT_EQ(c.check(P), c.result) << c.what;
    EXPECT_EQ(P.PageNo(), c.result ? 2 : 1) << c.what;
    P.PrnEndDoc();
  }
}

TEST_F(UPrintTest, BlankLinesBeforeABlockOnlyAfterSomethingPrinted) {
  ASSERT_TRUE(P.PrnBeginDoc(0, 0));
  const int32_t top = P.CurrentHeight();
  EXPECT_FALSE(P.CheckPageEndAddLines(1, 2));
  EXPECT_EQ(P.CurrentHeight(), top);
  P.PrnTxtLine("text");
  EXPECT_FALSE(P.CheckPageEndAddLines(1, 2));
  EXPECT_EQ(P.CurrentHeight(), top + 3 * kPitch);
}

TEST_F(UPrintTest, AnOrientationOtherThanPortraitOrLandscapeChangesNothing) {
  P.SetOrientation(poLandscape);
  EXPECT_EQ(P.Orientation(), poLandscape);
  EXPECT_EQ(P.PageWidth(), 6960);
  P.SetOrientation(2);
  EXPECT_EQ(P.Orientation(), poLandscape);
  P.SetOrientation(poPortrait);
  EXPECT_EQ(P.PageWidth(), 4800);
}

// ---- Output operations --------------------------------------------------------------------------

TEST_F(UPrintTest, TagsRaiseAndLowerTheCharactersByAQuarterLine) {
  Open();
  P.NewLine();
  const int32_t y = P.CurrentHeight();
  for (const char* text : {"m<SUP>2</SUP>", "m<sup>2</sup>"}) {
    TRecordingCanvas& page = Page(0);
    page.Clear();
    P.PrnPixTxt(text, 100);
    const auto texts = TextsOf(page);
    ASSERT_EQ(texts.size(), 2u) << text;
    EXPECT_EQ(texts[0]->ToString(), "Text 580," + std::to_string(y) + " \"m\"");
    EXPECT_EQ(texts[1]->ToString(), "Text " + std::to_string(580 + kChar) + "," +
                                        std::to_string(y - kQuarter) + " \"2\"");
    EXPECT_EQ(P.CurrentHeight(), y);
    EXPECT_EQ(P.CurrentPosition(), 100 + 2 * kChar);
  }
  // One tag before each character: after "</SUB>" the "<" of "<SUP>" is a character.
  TRecordingCanvas& page = Page(0);
  page.Clear();
  P.PrnPixTxt("a</SUB><SUP>b", 0);
  EXPECT_EQ(Words(page), (std::vector<std::string>{"a", "<", "S", "U", "P", ">", "b"}));
  EXPECT_EQ(TextsOf(page)[1]->Points[0].Y, y - kQuarter);
  // Centred tagged text is placed as a whole: half its width without tags left of the point.
  page.Clear();
  P.SetPrnHorizontalAlign(PrnAlignCentre);
  P.PrnPixTxt("x<SUB>12</SUB>", 1000);
  EXPECT_EQ(TextsOf(page)[0]->Points[0].X, kLeft + 1000 - 3 * kChar / 2);
  EXPECT_EQ(Page(0).GetTextAlign(), TA_CENTER);
}

// Letters lowered by a quarter line reach 22 pixels below their line, which the 83 pixels of a
// character then pass by 14 beyond the pitch of 91: the next line steps that much further, so
// that the lowered letters stay clear of it. A line without lowered letters, or one placed by
// the caller, steps a pitch.
TEST_F(UPrintTest, ALineWithLoweredLettersKeepsTheNextLineClearOfThem) {
  Open();
  P.NewLine();
  EXPECT_EQ(P.LoweredLineDrop(), 14);
  int32_t y = P.CurrentHeight();
  P.PrnPixTxt("d<SUB>1</SUB>", 0);
  EXPECT_EQ(P.LineDrop(), 14);
  P.PrnPixTxt("d<SUB>eff</SUB>", 500);
  EXPECT_EQ(P.LineDrop(), 14);
  P.NewLine();
  EXPECT_EQ(P.CurrentHeight(), y + kPitch + 14);
  y = P.CurrentHeight();
  P.PrnPixTxt("of wall", 0);
  P.NewLine();
  EXPECT_EQ(P.CurrentHeight(), y + kPitch);
  y = P.CurrentHeight();
  P.PrnSubScriptTxt("2");
  P.NewLine();
  EXPECT_EQ(P.CurrentHeight(), y + kPitch + 14);
  P.PrnPixTxt("x<SUB>1</SUB>", 0);
  P.SetCurrentHeight(1000);
  P.NewLine();
  EXPECT_EQ(P.CurrentHeight(), 1000 + kPitch);
  // Raised letters ask nothing below their line.
  y = P.CurrentHeight();
  P.PrnPixTxt("m<SUP>2</SUP>", 0);
  P.NewLine();
  EXPECT_EQ(P.CurrentHeight(), y + kPitch);
  EXPECT_TRUE(P.PrnEndDoc());
}

TEST_F(UPrintTest, TabbedTextGoesToItsStopsAndAnEmptyFieldUsesOne) {
  Open();
  P.NewLine();
  const int32_t stops[] = {20, 40, 60};
  struct TCase {
    std::string text;
    std::vector<std::pair<std::string, int32_t>> placed;  // field, x from the left margin
  };
  const TCase cases[] = {
      {"a\t\tc", {{"a", 100}, {"c", 140}}},
      {"\tx", {{"x", 120}}},
      {"a\tb\tc", {{"a", 100}, {"b", 120}, {"c", 140}}},
      {"a\t \tc", {{"a", 100}, {"c", 140}}},
  };
  for (const TCase& c : cases) {
    TRecordingCanvas& page = Page(0);
    page.Clear();
    P.PrnPixTabbedTxt(c.text, 100, 3, stops);
    const auto texts = TextsOf(page);
    ASSERT_EQ(texts.size(), c.placed.size()) << c.text;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i]->Text, c.placed[i].first) << c.text;
      EXPECT_EQ(texts[i]->Points[0].X, kLeft + c.placed[i].second) << c.text;
    }
  }
  // Stops beyond the array raise; so does a millimetre count of 0.
  EXPECT_THROW(P.PrnPixTabbedTxt("a\tb\tc\td\te", 0, 3, stops), ERangeError);
  EXPECT_THROW(P.PrnMmTabbedTxt("a\tb", 0, 0, stops), ERangeError);
  // Millimetre stops: 20 mm is 480 pixels.
  TRecordingCanvas& page = Page(0);
  page.Clear();
  P.PrnMmTabbedTxt("a\tb", 10, 1, stops);
  EXPECT_EQ(TextsOf(page)[1]->Points[0].X, kLeft + 240 + 480);
}

TEST_F(UPrintTest, NumbersAreWrittenWithAPointAndTheirColumns) {
  EXPECT_EQ(PrnNumberText(3.14159, 1, 2), "3.14");
  EXPECT_EQ(PrnNumberText(-1234.5, 1, 0), "-1234");  // halves to even
  EXPECT_EQ(PrnNumberText(3.14159, 3, 2), "");
  EXPECT_EQ(PrnNumberText(0.125, 1, 20), "0.12500000000000000000");
  EXPECT_EQ(PrnNumberText(1234.5, 2, 2), " 1.23E+03");
  EXPECT_THROW(PrnNumberText(1, 1, 128), ERangeError);
  Open();
  P.NewLine();
  TRecordingCanvas& page = Page(0);
  const int32_t cols[] = {0, 1000, 1100, 2000, 2100};
  P.PrnNumber(3.14159, 3, 2, 0, cols);
  EXPECT_TRUE(page.Ops().empty());
  P.PrnNumber(3.14159, 1, 2, 1, cols);
  EXPECT_EQ(Words(page), (std::vector<std::string>{"3.14"}));
  EXPECT_THROW(P.PrnNumber(1, 1, 0, 5, cols), ERangeError);
  // Label, sign, number right-aligned at its column and unit left-aligned at the next.
  page.Clear();
  P.PrnTxtNumber("Length", "=", "mm", 12.5, 1, 1, 0, cols);
  const auto t = TextsOf(page);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[2]->Text, "12.5");
  EXPECT_EQ(t[2]->Points[0].X, kLeft + 1100);
  EXPECT_EQ(t[2]->State.TextAlign, TA_RIGHT);
  EXPECT_EQ(t[3]->Points[0].X, kLeft + 2000);
  EXPECT_EQ(t[3]->State.TextAlign, TA_LEFT);
  EXPECT_EQ(Page(0).GetTextAlign(), TA_LEFT);
}

TEST_F(UPrintTest, ANumberPairIgnoringZeroWritesOnlyTheSeparatorAndTheOther) {
  Open();
  P.NewLine();
  TRecordingCanvas& page = Page(0);
  P.PrnPixNumberPair(U'-', 0, 5, 1, 0, 2, 1000, true);  // 2 mm is 48 pixels
  auto t = TextsOf(page);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]->Text, "-");
  EXPECT_EQ(t[0]->Points[0].X, kLeft + 1000);
  EXPECT_EQ(t[0]->State.TextAlign, TA_CENTER);
  EXPECT_EQ(t[1]->Text, "5");
  EXPECT_EQ(t[1]->Points[0].X, kLeft + 1048);
  page.Clear();
  P.PrnPixNumberPair(U'\0', 0, 5, 1, 0, 2, 1000, false);
  t = TextsOf(page);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]->Text, "0");
  EXPECT_EQ(t[0]->Points[0].X, kLeft + 952);
  EXPECT_EQ(t[0]->State.TextAlign, TA_RIGHT);
}

TEST_F(UPrintTest, TextIsCutIntoLinesAndAlwaysEnds) {
  struct TCase {
    std::string text;
    int32_t pos, indent;
    std::vector<std::string> lines;
  };
  const TCase cases[] = {
      {std::string(30, 'x'), 40, 0, {std::string(30, 'x')}},
      {"aaa bbb ccc ddd", 8, 2, {"  aaa bbb ", "  ccc ddd"}},
      {std::string(50, 'z'), 20, 0, {std::string(20, 'z'), std::string(20, 'z'), "zzzzzzzzzz"}},
      {"ääää öööö", 5, 0, {"ääää ", "öööö"}},
      {"no length", 0, 0, {"no length"}},
  };
  for (const TCase& c : cases) {
    TTextList lines;
    P.PrnTxtLines(c.text, lines, c.pos, c.indent);
    EXPECT_EQ(lines, c.lines) << c.text;
  }
  Open();
  // 33 pixels a character; the room is 4080 - IndentPos.
  struct TCut {
    std::string text;
    int32_t pad, indent, result;
  };
  const TCut cuts[] = {
      {"aaaa bbbb cccc", -1, 4080 - 300, 9},  // "aaaa bbbb" is 297 pixels
      {"aaaa bbbb cccc", 1, 4080 - 300, 4},   // one blank of pad more
      {"aaaa bbbb cccc", -1, 0, 14},
      {"aaaa bbbb cccc", 20, 4080 - 300, 0},  // the pad alone is wider than the room
      {"aaaaaaaaaaaaaa", -1, 4080 - 300, 0},  // nothing to cut at
  };
  for (const TCut& c : cuts)
    EXPECT_EQ(P.TextCutPoint(c.text, c.pad, c.indent), c.result) << c.text << " " << c.pad;
}

TEST_F(UPrintTest, AParagraphIsWrappedWithinItsRoom) {
  Open();
  // 10 mm on each side: the room is 4080 - 480 = 3600 pixels, 109 characters.
  const std::string word = "abcdefghi ";  // 10 characters, 330 pixels
  std::string text;
  for (int i = 0; i < 15; ++i)
    text += word;
  P.PrnParagraph(text + "end", 10, 10);
  const auto t = TextsOf(Page(0));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]->Text.size(), 100u);  // 10 words: 3300 pixels; 11 would be 3630
  EXPECT_EQ(t[0]->Points[0], (TPoint{kLeft + 240, 120}));
  EXPECT_EQ(t[1]->Text, word + word + word + word + word + "end");
  EXPECT_EQ(t[1]->Points[0].Y, 120 + kPitch);
}

TEST_F(UPrintTest, RulesReachTheFrameAndMoveBackHalfALine) {
  for (bool frame : {false, true}) {
    P.SetPageFrameOn(frame);
    Open();
    const int32_t before = P.CurrentHeight();
    P.PrnLine(1);
    const auto lines = Page(0).OpsOf(TCanvasOpKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    const int32_t y = before + kPitch;
    // The frame lies 2 mm outside the margins; DeltaX insets both ends by 1 mm.
    const std::string expected =
        frame ? "Line 456," + std::to_string(y) + " 4584," + std::to_string(y)
              : "Line 504," + std::to_string(y) + " 4536," + std::to_string(y);
    EXPECT_EQ(lines[0]->ToString(), expected);
    EXPECT_EQ(lines[0]->State.Pen.Style, psSolid);
    EXPECT_EQ(P.CurrentHeight(), y - 45);
    EXPECT_TRUE(P.PrintedOnPage());
    P.PrnEndDoc();
  }
}

TEST_F(UPrintTest, ATableWithoutHeaderRowsHasItsHeaderLineOnTheTopEdge) {
  Open();
  P.NewLine();
  const int32_t top = P.CurrentHeight();
  const double widths[] = {20, 30, 40};
  P.PrnMmTable(3, 0, 2, 10, widths);
  const TRecordingCanvas& page = Page(0);
  const auto rect = page.OpsOf(TCanvasOpKind::Rectangle);
  ASSERT_EQ(rect.size(), 1u);
  const auto y = [top](int32_t d) { return std::to_string(top + d); };
  EXPECT_EQ(rect[0]->ToString(), "Rectangle 720," + y(0) + " 2880," + y(2 * kPitch));
  EXPECT_EQ(rect[0]->State.Pen.Width, 7);  // 0.3 mm
  std::vector<std::string> lines;
  for (const TCanvasOp* op : page.OpsOf(TCanvasOpKind::Line))
    lines.push_back(op->ToString());
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Line 720," + y(0) + " 2880," + y(0),  // the header line
                                      "Line 1200," + y(0) + " 1200," + y(2 * kPitch),  // columns
                                      "Line 1920," + y(0) + " 1920," + y(2 * kPitch),
                                      "Line 720," + y(kPitch) + " 2880," + y(kPitch),  // rows
                                      "Line 720," + y(2 * kPitch) + " 2880," + y(2 * kPitch)}));
  EXPECT_EQ(P.CurrentHeight(), top);
}

TEST_F(UPrintTest, APictureCentredOnAPointLeavesThePositionAtItsBottom) {
  Open();
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const int32_t line = P.CurrentLine();
  // 20 mm high: 480 pixels; twice as wide: 960.
  const TPoint end = P.PrnPixBitMap(picture, 6, 2000, 3000, 20, true);
  EXPECT_EQ(end, (TPoint{2480, 3240}));
  EXPECT_EQ(P.CurrentHeight(), 3240);  // half the picture below the point
  EXPECT_EQ(P.CurrentLine(), line + 480 / kPitch);
  const auto images = Page(0).OpsOf(TCanvasOpKind::Image);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0]->ToString(), "Image 1520,2760 2480,3240");
  // In millimetres, aligned at its bottom left corner.
  EXPECT_EQ(P.PrnBitMap(picture, 8, 10, 100, 20), (TPoint{240 + 960, 2400}));
}

TEST_F(UPrintTest, TheWatermarkStandsAroundTheMiddleOfTheLineTurned) {
  Open();
  P.PrnWaterMark("above", "below", 100, 45, 36, RgbColor(250, 215, 220));
  const auto t = TextsOf(Page(0));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]->Points[0], (TPoint{kLeft + 2040, 2400}));
  EXPECT_EQ(t[0]->State.TextAlign, TA_CENTER | TA_BOTTOM);
  EXPECT_EQ(t[1]->State.TextAlign, TA_CENTER | TA_TOP);
  EXPECT_EQ(t[0]->State.Font.Escapement, 450);
  EXPECT_EQ(t[0]->State.Font.Size(), 36);
  EXPECT_EQ(t[0]->State.Font.Color, RgbColor(250, 215, 220));
  EXPECT_NE(Page(0).Font.Escapement, 450) << "the font is put back";
}

// ---- The document's failures and its guard ------------------------------------------------------

TEST_F(UPrintTest, AClosedOrAbortedDocumentDrawsNothing) {
  Open();
  P.PrnTxtLine("before");
  const std::size_t ops = Page(0).Ops().size();
  Printer().Abort();
  EXPECT_FALSE(P.Printing());
  EXPECT_TRUE(P.Aborted());
  const int32_t height = P.CurrentHeight();
  const double widths[] = {10};
  P.PrnFramedPixTxt("boxed", 0, 1);
  P.PrnTxtLine("after");
  P.PrnLine(0);
  P.PrnMmTable(1, 1, 1, 0, widths);
  P.NewPageHeader();
  EXPECT_EQ(Page(0).Ops().size(), ops);
  EXPECT_EQ(Pages(), 1u);
  EXPECT_EQ(P.CurrentHeight(), height);
  EXPECT_FALSE(P.PrnEndDoc()) << "an aborted job is no success";
  EXPECT_TRUE(P.PrintError().empty()) << "the user aborted: nothing to report";
}

TEST_F(UPrintTest, AJobThatDoesNotStartIsReportedAndLeavesNothingSet) {
  test::TempDir dir;
  test::TScriptedMessages messages;
  Printer().SelectPdf(dir.File("missing/report.pdf"));
  P.SetShowAbortDlg(true);
  EXPECT_FALSE(P.PrnBeginDoc(0, 0));
  EXPECT_NE(P.PrintError().find("does not exist"), std::string::npos) << P.PrintError();
  EXPECT_FALSE(P.DocumentOpen());
  EXPECT_FALSE(P.Printing());
  EXPECT_EQ(P.AbortDialog(), nullptr);
  EXPECT_EQ(PrinterCanvas(), nullptr);
  EXPECT_FALSE(P.PrnEndDoc());
  // Preview mode without a store to print into.
  P.SetPrintPreview(true);
  EXPECT_FALSE(P.PrnBegin(0, 0));
  EXPECT_FALSE(P.PrintPreview());
  EXPECT_FALSE(P.PrintError().empty());
}

TEST_F(UPrintTest, AReportThatRaisesLeavesNoFileAndNothingSet) {
  test::TempDir dir;
  const std::string file = dir.File("report.pdf");
  Printer().SelectPdf(file);
  try {
    TPrintDocumentScope scope(P);
    ASSERT_TRUE(P.PrnBeginDoc(0, 0)) << P.PrintError();
    EXPECT_EQ(PrinterCanvas(), &P.Canvas());
    EXPECT_FALSE(P.PrnBegin(0, 0)) << "no second document";
    P.PrnTxtLine("text");
    throw ERangeError("a report fault");
  } catch (const ERangeError&) {
  }
  EXPECT_FALSE(P.DocumentOpen());
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(PrinterCanvas(), nullptr);
  EXPECT_FALSE(fs::exists(file));
  // The same in the preview: preview mode and the printer canvas are reset; the canvas of each
  // page was the printer canvas while it was drawn.
  TPrintOut store;
  P.SetPrintPreviewer(&store);
  P.SetPrintPreview(true);
  try {
    TPrintDocumentScope scope(P);
    ASSERT_TRUE(P.PrnBeginDoc(0, 0));
    const TCanvas* first = PrinterCanvas();
    EXPECT_EQ(first, &P.Canvas());
    P.NewPageHeader();
    EXPECT_EQ(PrinterCanvas(), &P.Canvas());
    EXPECT_NE(PrinterCanvas(), first);
    throw ERangeError("a report fault");
  } catch (const ERangeError&) {
  }
  EXPECT_FALSE(P.PrintPreview());
  EXPECT_EQ(PrinterCanvas(), nullptr);
  EXPECT_EQ(store.PageCount(), 1);
  P.SetPrintPreviewer(nullptr);
  // Without an exception the scope ends the document: the file is written.
  {
    TPrintDocumentScope scope(P);
    ASSERT_TRUE(P.PrnBeginDoc(0, 0));
    P.PrnTxtLine("text");
  }
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(UPrintTest, WhileADocumentIsOpenTheOtherWindowsDoNotClose) {
  QWidget main;
  main.show();
  QApplication::processEvents();
  Open();
  EXPECT_FALSE(main.close());
  P.PrnEndDoc();
  EXPECT_TRUE(main.close());
}

// The dialog counts the pages; No lets the job go on, Yes aborts it and no page follows.
TEST_F(UPrintTest, ThePrintingDialogCountsPagesAndAbortsOnYes) {
  test::TScriptedMessages messages;
  P.SetShowAbortDlg(true);
  Printer().SetTitle("Report");
  ASSERT_TRUE(P.PrnBeginDoc(0, 0));
  TAbortDlg* dialog = P.AbortDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->WorkNameTxt(), "Report");
  EXPECT_EQ(dialog->PageLbl->text().toStdString(), "Sivua: 1");
  EXPECT_EQ(dialog->PrinterLbl->text().toStdString(), "Kirjoittimella: Test device");
  P.NewPageHeader();
  EXPECT_EQ(dialog->PageLbl->text().toStdString(), "Sivua: 2");
  messages.Answer(mrNo);
  dialog->CancelBtn->click();
  EXPECT_EQ(messages.Last().Text, "Haluatko keskeyttää tulostuksen");
  EXPECT_EQ(messages.Last().DlgType, mtConfirmation);
  EXPECT_TRUE(P.Printing());
  // Yes, asked between two lines (the dialog's click waits in the event queue).
  messages.Answer(mrYes);
  QMetaObject::invokeMethod(dialog->CancelBtn, "click", Qt::QueuedConnection);
  P.PrnTxtLine("line");
  EXPECT_FALSE(P.Printing());
  P.NewPageHeader();
  P.PrnTxtLine("after");
  EXPECT_FALSE(P.PrnEndDoc());
  EXPECT_EQ(Pages(), 2u);
  EXPECT_EQ(FindText(Page(1), "after"), nullptr);
  EXPECT_EQ(P.AbortDialog(), nullptr);
}

TEST_F(UPrintTest, EscapeHidesThePrintingDialogWhateverTheAnswer) {
  test::TScriptedMessages messages(mrNo);
  P.SetShowAbortDlg(true);
  ASSERT_TRUE(P.PrnBeginDoc(0, 0));
  TAbortDlg* dialog = P.AbortDialog();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(dialog, &escape);
  EXPECT_EQ(messages.Count(), 1u);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(P.AbortDialog(), dialog) << "hidden, not deleted";
  EXPECT_TRUE(P.Printing());
  EXPECT_TRUE(P.PrnEndDoc());
}

// ---- Settings -----------------------------------------------------------------------------------

class UPrintSettingsTest : public UPrintTest {
 protected:
  void SetUp() override {
    UPrintTest::SetUp();
    SetExecutablePathForTests(Dir.Dir() + "korvalinjari");
    FKind = DataFolderKind;
    DataFolderKind = 2;
    P.SetCompName("Tavo");
    P.SetAppName("korvalinjari");
    ResetLogForTests();
    SetLogFileName(Dir.File("korvalinjari.LOG"));
  }
  void TearDown() override {
    CloseLog();
    ResetLogForTests();
    DataFolderKind = FKind;
    SetExecutablePathForTests("");
    UPrintTest::TearDown();
  }
  std::string Log() const { return test::ReadFileBytes(Dir.File("korvalinjari.LOG")); }
  test::TempDir Dir;
  int32_t FKind = 0;
};

TEST_F(UPrintSettingsTest, TheFontAndMarginsGoIntoTheProgramsIniFileAndComeBack) {
  EXPECT_EQ(P.SettingsFileName(), Dir.File("korvalinjari.INI"));
  TFont font;
  font.Name = "Arial";
  font.SetSize(11);
  font.Color = RgbColor(0, 0, 128);
  P.SetFont(font);
  P.SetPrnMargins({0, 50, 15, 12});
  // Nothing read from the file: every value is written.
  EXPECT_TRUE(P.SaveFont());
  EXPECT_TRUE(P.SaveMargin());
  const TIniFile ini(Dir.File("korvalinjari.INI"));
  EXPECT_EQ(ini.ReadString("Tulostus_asetukset", "FaceName", ""), "Arial");
  EXPECT_EQ(ini.ReadInteger("Tulostus_asetukset", "PointSize", 0), 11);
  EXPECT_EQ(ini.ReadInteger("Tulostus_asetukset", "BottomMargin", 0), 50);

  TMyPrinter fresh;
  fresh.SetCompName("Tavo");
  fresh.SetAppName("korvalinjari");
  fresh.ReadStoredSettings();
  EXPECT_EQ(fresh.PrnMargins(), (TMarginRec{0, 50, 15, 12}));
  EXPECT_EQ(fresh.Font().Name, "Arial");
  EXPECT_EQ(fresh.Font().Size(), 11);
  EXPECT_EQ(fresh.Font().Color, RgbColor(0, 0, 128));
  EXPECT_EQ(fresh.SymFont().Name, "Symbol");
  EXPECT_EQ(fresh.SymFont().Size(), 11);
}

TEST_F(UPrintSettingsTest, AStoredValueThatDoesNotReadTakesItsDefaultWithALogLine) {
  test::WriteFileBytes(Dir.File("korvalinjari.INI"),
                       "[Tulostus_asetukset]\r\n"
                       "TopMargin=70000\r\n"
                       "BottomMargin=abc\r\n"
                       "LeftMargin=51\r\n"
                       "RightMargin=0\r\n"
                       "PointSize=-4\r\n");
  TMyPrinter fresh;
  fresh.SetCompName("Tavo");
  fresh.SetAppName("korvalinjari");
  const TFont before = fresh.Font();
  fresh.ReadStoredSettings();
  EXPECT_EQ(fresh.PrnMargins(), (TMarginRec{5, 10, 20, 0}));
  EXPECT_EQ(fresh.Font(), before) << "no font was stored";
  fresh.ReadFont();
  EXPECT_EQ(fresh.Font().Name, "Courier");
  EXPECT_EQ(fresh.Font().Size(), 8);
  const std::string log = Log();
  for (const char* key : {"TopMargin=70000", "BottomMargin=abc", "LeftMargin=51", "PointSize=-4"})
    EXPECT_NE(log.find(key), std::string::npos) << key << "\n" << log;
  EXPECT_EQ(log.find("RightMargin"), std::string::npos);
}

// ---- One report on paper (a PDF) and in the preview ---------------------------------------------

std::string Artifact(const std::string& name) {
  fs::create_directories(KORV_ARTIFACTS_DIR);
  return std::string(KORV_ARTIFACTS_DIR) + "/" + name;
}

std::string Shell(const std::string& command) {
  const std::string out = Artifact("command.txt");
  EXPECT_EQ(std::system((command + " > '" + out + "'").c_str()), 0) << command;
  return test::ReadFileBytes(out);
}

// A report laid out as the design report is: a header and a page frame, a centred title,
// tabbed lines with numbers and units, a ruled table, raised text, a paragraph and a picture,
// then result lines that run over two page breaks, and a closing line. Returns the number of
// result lines it took to reach the third page.
int SyntheticReport(TMyPrinter& p, bool endWithEmptyPage = false) {
  p.SetHeaders("Korvalinjari\tSynthetic report", "Paaluseinien mitoitus", "", PrnAlignCentre, 0);
  p.SetPageFrameOn(true);
  p.SetDocName("Synthetic report");
  TFont font;
  font.Name = "Arial";
  font.SetSize(10);
  p.SetFont(font);
  TPrintDocumentScope scope(p);
  if (!p.PrnBeginDoc(1976, 300)) return -1;
  p.PrnKeskitaOtsikko(fsBold, "Synthetic report");
  const int32_t cols[] = {p.LaskeXPixPiste(5), p.LaskeXPixPiste(60), p.LaskeXPixPiste(75),
                          p.LaskeXPixPiste(110), p.LaskeXPixPiste(112)};
  for (int row = 1; row <= 8; ++row)
    p.PrnTxtNumberLine("Row " + std::to_string(row) + ":", "M<SUB>Rd</SUB>", "=", "kNm/m",
                       row * 12.5, 1, 1, 0, cols);
  p.NewLine();
  const int32_t tabs[] = {40, 80};
  p.PrnMmTabbedLine("Diameter\t711\tmm", 2, tabs);
  p.PrnMmTabbedLine("Area\t123 m<SUP>2</SUP>\tper pile", 2, tabs);
  p.NewLine();
  p.NewLine();
  const double widths[] = {40, 40, 40};
  p.PrnMmTable(3, 1, 3, 10, widths);
  for (const char* row : {"Level\tMRd\tNRd", "1\t812\t4120", "2\t760\t3980", "3\t701\t3775"}) {
    const int32_t cells[] = {40, 80};
    p.PrnMmTabbedTxt(row, 12, 2, cells);
    p.NewLine();
  }
  p.NewLine();
  p.PrnParagraph(
      "The capacities of the wall are checked level by level against the design loads; a "
      "paragraph that is longer than one line is wrapped at the right margin by words.",
      0, 0);
  QImage picture(300, 100, QImage::Format_RGB32);
  picture.fill(QColor(40, 60, 120));
  p.NewLine();
  p.PrnPixBitMap(picture, 0, p.Mm_PixX(p.LeftMargin()), p.CurrentHeight(), 15, true);
  int results = 0;
  while (p.Printing() && p.PageNo() < 3) {
    ++results;
    p.PrnTxtLine("Result line " + std::to_string(results) + ": " + std::to_string(results * 3));
  }
  p.PrnTxtLine("End of report");
  if (endWithEmptyPage) p.NewPageHeader();
  EXPECT_TRUE(p.PrnEndDoc()) << p.PrintError();
  return results;
}

TEST_F(UPrintTest, AThreePageReportToPdfAndToThePreview) {
  const std::string pdf = Artifact("synthetic_report.pdf");
  fs::remove(pdf);
  Printer().SelectPdf(pdf);
  const int results = SyntheticReport(P);
  ASSERT_GT(results, 0);
  ASSERT_TRUE(fs::exists(pdf));

  const std::string info = Shell("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           Synthetic report"), std::string::npos) << info;

  // The text, page by page: the header's second line holds the date on the left and the page
  // word with its number on the right.
  const std::string text = Shell("pdftotext -layout '" + pdf + "' -");
  std::vector<std::string> pages;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t ff = text.find('\f', from);
    pages.push_back(text.substr(from, ff == std::string::npos ? ff : ff - from));
    if (ff == std::string::npos) break;
    from = ff + 1;
  }
  ASSERT_GE(pages.size(), 3u);
  std::size_t pageWordEnd = 0;
  for (int page = 1; page <= 3; ++page) {
    const std::string& t = pages[static_cast<std::size_t>(page - 1)];
    const std::string word = "Sivu " + std::to_string(page);
    const std::size_t at = t.find(word);
    ASSERT_NE(at, std::string::npos) << t;
    const std::size_t lineStart = t.rfind('\n', at) + 1;
    const std::size_t lineEnd = t.find('\n', at);
    std::string line = t.substr(lineStart, lineEnd - lineStart);
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(line.substr(line.size() - word.size()), word) << line;
    EXPECT_EQ(line.find("TulostusPVM"), 0u) << line;
    EXPECT_NE(t.find("Korvalinjari"), std::string::npos);
  }
  // The page number ends at the right margin: 200 mm from the sheet's left edge.
  const std::string boxes = Shell("pdftotext -bbox '" + pdf + "' -");
  for (int page = 1; page <= 3; ++page) {
    const std::string number = ">" + std::to_string(page) + "</word>";
    const std::size_t sivu = boxes.find(">Sivu</word>", page == 1 ? 0 : pageWordEnd);
    ASSERT_NE(sivu, std::string::npos);
    const std::size_t word = boxes.find("<word", sivu);
    ASSERT_EQ(boxes.find(number, word), boxes.find("</word>", word) - number.size() + 7);
    const std::size_t xMax = boxes.find("xMax=\"", word) + 6;
    const double right = std::stod(boxes.substr(xMax, 12)) * 25.4 / 72;  // points to mm
    EXPECT_NEAR(right, 200.0, 0.5) << "page " << page;
    pageWordEnd = word;
  }
  EXPECT_NE(pages[0].find("Synthetic report"), std::string::npos);
  EXPECT_NE(pages[0].find("Row 1:"), std::string::npos);
  EXPECT_NE(pages[0].find("12.5"), std::string::npos);
  EXPECT_NE(pages[0].find("100.0"), std::string::npos);
  EXPECT_NE(pages[0].find("kNm/m"), std::string::npos);
  EXPECT_NE(pages[2].find("End of report"), std::string::npos);
  EXPECT_NE(pages[2].find("Result line " + std::to_string(results)), std::string::npos);

  // Page 1 as a picture, to look at.
  const std::string stem = Artifact("synthetic_report_page1");
  Shell("pdftoppm -r 100 -f 1 -l 1 -png -singlefile '" + pdf + "' '" + stem + "'");
  const QImage page1(QString::fromStdString(stem + ".png"));
  ASSERT_FALSE(page1.isNull());
  EXPECT_EQ(page1.width(), 827);  // 210 mm at 100 dpi

  // The same report in the preview, on the same printer: the same pages and page breaks.
  TPrintOut store;
  P.SetPrintPreviewer(&store);
  P.SetPrintPreview(true);
  EXPECT_EQ(SyntheticReport(P), results);
  EXPECT_EQ(store.PageCount(), 3);
  EXPECT_FALSE(fs::exists(Artifact("synthetic_report.pdf.tmp")));
  // Only the preview drops a last page that holds nothing but its header.
  TPrintOut second;
  P.SetPrintPreviewer(&second);
  P.SetPrintPreview(true);
  SyntheticReport(P, true);
  EXPECT_EQ(second.PageCount(), 3);
  SyntheticReport(P, true);
  EXPECT_NE(Shell("pdfinfo '" + pdf + "'").find("Pages:           4\n"), std::string::npos);
  P.SetPrintPreviewer(nullptr);

  // The preview window on a 1024 x 768 screen, showing page 1.
  store.Print_Preview()->resize(692, 620);
  store.Print_Preview()->show();
  QApplication::processEvents();
  ASSERT_TRUE(store.Print_Preview()->grab().save(
      QString::fromStdString(Artifact("preview_window_page1.png"))));
  test::ExpectShowsWhole(*store.Print_Preview(), "preview_window_page1");
  store.Print_Preview()->hide();
}

// The record of what is printed: one item a text (a tagged text whole, a tab cell each, a number
// with its unit and a pair of numbers as one), in millimetres of the page, with its page and
// line; pictures by their area. A new document starts the record anew.
TEST_F(UPrintTest, TheRecordKeepsEveryTextAndPictureWhereItWasPrinted) {
  P.SetRecordItems(true);
  Open();
  P.NewLine();  // line 1 at the top margin, 5 mm
  P.PrnPixTxt("ab", 240);
  P.SetPrnHorizontalAlign(PrnAlignRight);
  P.PrnPixTxt("m<SUP>2</SUP>", 1200);  // three characters, raised a quarter line at the 2
  P.SetPrnHorizontalAlign(PrnAlignLeft);
  const int32_t stops[] = {480, 960};
  P.PrnPixTabbedLine("\tx:\tyz", 2, stops);
  P.PrnUnitNumber("mm", 2.5, 1, 1, 0, std::vector<int32_t>{1920, 1944});
  P.PrnPixNumberPair(U'/', 11.5, 12.5, 1, 1, 1, 2880, false);
  P.PrnPictureArea({480, 960, 960, 1200});
  P.NewPage();
  P.NewLine();
  P.PrnPixTxt("c", 0);
  const std::vector<TPrintedItem>& items = P.PrintedItems();
  ASSERT_EQ(items.size(), 8u);
  const auto mm = [](int32_t pixels) { return pixels / 24.0; };
  const TPrintedItem& ab = items[0];
  EXPECT_EQ(ab.Text, "ab");
  EXPECT_EQ(ab.Page, 1);
  EXPECT_EQ(ab.Line, 1);
  EXPECT_EQ(ab.Align, TA_LEFT);
  EXPECT_DOUBLE_EQ(ab.Left, mm(kLeft + 240));
  EXPECT_DOUBLE_EQ(ab.Right, mm(kLeft + 240 + 2 * kChar));
  EXPECT_DOUBLE_EQ(ab.Top, 5.0);
  EXPECT_DOUBLE_EQ(ab.Bottom, mm(120 + 67 + 16));  // ascent and descent
  const TPrintedItem& m2 = items[1];
  EXPECT_EQ(m2.Text, "m2");
  EXPECT_EQ(m2.Align, TA_RIGHT);
  EXPECT_DOUBLE_EQ(m2.Anchor, mm(kLeft + 1200));
  EXPECT_DOUBLE_EQ(m2.Left, mm(kLeft + 1200 - 2 * kChar));
  EXPECT_DOUBLE_EQ(m2.Top, mm(120 - kQuarter));
  EXPECT_EQ(items[2].Text, "x:");
  EXPECT_EQ(items[2].Line, 2);
  EXPECT_DOUBLE_EQ(items[2].Left, mm(kLeft + 480));
  EXPECT_EQ(items[3].Text, "yz");
  EXPECT_DOUBLE_EQ(items[3].Left, mm(kLeft + 960));
  EXPECT_EQ(items[4].Text, "2.5 mm");  // the number ends at its column, the unit starts at the next
  EXPECT_DOUBLE_EQ(items[4].Left, mm(kLeft + 1920 - 3 * kChar));
  EXPECT_DOUBLE_EQ(items[4].Right, mm(kLeft + 1944 + 2 * kChar));
  EXPECT_EQ(items[5].Text, "11.5 / 12.5");
  EXPECT_EQ(items[5].Align, TA_CENTER);
  EXPECT_DOUBLE_EQ(items[5].Left, mm(kLeft + 2880 - 24 - 4 * kChar));
  EXPECT_DOUBLE_EQ(items[5].Right, mm(kLeft + 2880 + 24 + 4 * kChar));
  EXPECT_TRUE(items[6].Picture);
  EXPECT_DOUBLE_EQ(items[6].Top, 40.0);
  EXPECT_DOUBLE_EQ(items[6].Right, 40.0);
  EXPECT_EQ(items[7].Page, 2);
  EXPECT_TRUE(P.PrnEndDoc());
  Open();
  EXPECT_TRUE(P.PrintedItems().empty());
  P.SetRecordItems(false);
  P.NewLine();
  P.PrnPixTxt("d", 0);
  EXPECT_TRUE(P.PrintedItems().empty());
}

// ---- Columns that hold their texts --------------------------------------------------------------

// A stop moves right only as far as the pieces before it on a line need, a gap apart (an attached
// piece keeps the table's own distance), never left and never past the limit.
TEST(ColumnStops, AStopMovesRightOnlyAsFarAsThePiecesBeforeItNeed) {
  const std::vector<int32_t> stops = {0, 100, 200, 205};
  struct TCase {
    const char* What;
    std::vector<TColumnLine> Lines;
    std::vector<int32_t> Expected;
  };
  const TCase cases[] = {
      {"room enough", {{{0, 0, 89}, {1, 0, 50}}}, {0, 100, 200, 205}},
      {"a wide text", {{{0, 0, 95}, {1, 0, 50}}}, {0, 106, 200, 205}},
      {"the push goes on", {{{0, 0, 95}, {1, 0, 100}, {2, 0, 10}}}, {0, 106, 217, 205}},
      {"a number ending at its stop", {{{1, 0, 60}, {2, 45, 0}}}, {0, 100, 216, 205}},
      {"a unit keeps its distance",
       {{{1, 0, 60}, {2, 45, 0}, {3, 0, 20, true}}},
       {0, 100, 216, 221}},
      {"the widest of all lines", {{{0, 0, 95}, {1, 0, 5}}, {{0, 0, 120}, {1, 0, 5}}},
       {0, 131, 200, 205}},
      {"never past the limit", {{{0, 0, 400}, {1, 0, 5}}}, {0, 300, 200, 205}},
      {"a piece at the same stop asks nothing", {{{2, 30, 30}, {2, 0, 40}}}, {0, 100, 200, 205}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(FitColumnStops(stops, c.Lines, 11, 300), c.Expected) << c.What;
  EXPECT_TRUE(ColumnLineFits({{0, 0, 89}, {1, 0, 50}}, stops, 11, 300));
  EXPECT_FALSE(ColumnLineFits({{0, 0, 95}, {1, 0, 50}}, stops, 11, 300));   // less than a gap
  EXPECT_FALSE(ColumnLineFits({{1, 0, 50}, {2, 0, 101}}, stops, 11, 300));  // past the end
  EXPECT_THROW(FitColumnStops(stops, std::vector<TColumnLine>{{{0, 0, 1}, {4, 0, 1}}}, 11, 300),
               ERangeError);
}

// A row that does not fit whole puts its rest on a line of its own (where its pieces may stand
// elsewhere), and then asks nothing of the stops after its first part.
TEST(ColumnStops, ARowThatDoesNotFitWholeIsSplit) {
  const std::vector<int32_t> stops = {0, 100, 200};
  std::vector<TColumnRow> rows = {
      {{{0, 0, 50}}, {{1, 0, 80}}, {}, false},                 // fits whole
      {{{0, 0, 150}}, {{2, 0, 120}}, {{1, 0, 120}}, false},     // 200 + 120 is past the end
      {{{0, 0, 60}}, {{1, 0, 30}}, {}, true},                   // split before
  };
  EXPECT_EQ(FitColumnRows(stops, rows, 11, 300), (std::vector<int32_t>{0, 100, 200}));
  EXPECT_FALSE(rows[0].Split);
  EXPECT_TRUE(rows[1].Split);
  EXPECT_TRUE(rows[2].Split);
}

// A text that reaches past the end of the line goes on below from its own column, word by word;
// a word longer than the room is cut; tags stay whole; what fits is written as it stands.
TEST_F(UPrintTest, ATextPastTheEndOfTheLineGoesOnBelowFromItsColumn) {
  P.SetRecordItems(true);
  Open();
  P.NewLine();
  EXPECT_EQ(P.PrintedTextWidth("CO<sub>2</sub>/m"), 5 * kChar);
  const int32_t x = 4080 - 20 * kChar;  // room for 20 characters
  // The lines it takes, told beforehand: what a report keeps together on one page.
  EXPECT_EQ(P.WrappedLines("12.5 kg CO<sub>2</sub>/m - 1.5 kg CO<sub>2</sub>/m = 11.0", x),
            (std::vector<std::string>{"12.5 kg CO<sub>2</sub>/m - 1.5", "kg CO<sub>2</sub>/m = 11.0"}));
  EXPECT_EQ(P.WrappedLines("short text", x), (std::vector<std::string>{"short text"}));
  P.PrnPixWrappedTxt("short text", x);
  P.NewLine();
  P.PrnPixWrappedTxt("12.5 kg CO<sub>2</sub>/m - 1.5 kg CO<sub>2</sub>/m = 11.0", x);
  P.NewLine();
  P.PrnPixWrappedTxt("abcdefghijklmnopqrstuvwxyz", x);
  P.PrnEndDoc();
  std::vector<std::pair<int32_t, std::string>> lines;  // the texts written, by line
  for (const TPrintedItem& item : P.PrintedItems()) {
    lines.push_back({item.Line, item.Text});
    EXPECT_DOUBLE_EQ(item.Left, (kLeft + x) / 24.0);
    EXPECT_LE(item.Right, (kLeft + 4080) / 24.0) << item.Text;
  }
  const std::vector<std::string> expected = {"short text", "12.5 kg CO2/m - 1.5", "kg CO2/m = 11.0",
                                             "abcdefghijklmnopqrst", "uvwxyz"};
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(lines[i].second, expected[i]) << i;
  for (std::size_t i = 1; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].first, lines[i - 1].first + 1) << i;
}

}  // namespace
}  // namespace korvalinjari
