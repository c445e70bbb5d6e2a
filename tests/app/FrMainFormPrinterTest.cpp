// The main window and the report printer: the printer's settings read from the program's INI
// file at start, its header words in the report language, and a print job holding the window.
#include <gtest/gtest.h>

#include "MainFormFixture.h"
#include "PrintPre.h"
#include "Printer.h"
#include "UPrint.h"

namespace korvalinjari {
namespace {

class MainFormPrinterTest : public test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    FMargins = MyPrinter.PrnMargins();
    FFont = MyPrinter.Font();
    Printer().SelectTestDevice();
  }
  void TearDown() override {
    MyPrinter.PrnAbortDoc();
    MyPrinter.SetPrnMargins(FMargins);
    MyPrinter.SetFont(FFont);
    MyPrinter.SetPrintPreviewer(nullptr);
    ProgramFixture::TearDown();
  }
  TMarginRec FMargins;
  TFont FFont;
};

TEST_F(MainFormPrinterTest, TheStoredFontAndMarginsAreReadAtStart) {
  test::WriteFileBytes(IniPath(),
                       "[Tulostus_asetukset]\r\n"
                       "FaceName=Arial\r\n"
                       "PointSize=11\r\n"
                       "TopMargin=0\r\n"
                       "BottomMargin=50\r\n"
                       "LeftMargin=99\r\n"
                       "RightMargin=12\r\n");
  Start();
  EXPECT_EQ(MyPrinter.SettingsFileName(), IniPath());
  EXPECT_EQ(MyPrinter.PrnMargins(), (TMarginRec{0, 50, 20, 12}));
  EXPECT_EQ(MyPrinter.Font().Name, "Arial");
  EXPECT_EQ(MyPrinter.Font().Size(), 11);
  EXPECT_NE(LogText().find("LeftMargin=99"), std::string::npos) << LogText();
  // What the print options store goes into the same file.
  MyPrinter.SetPrnMargins({7, 8, 9, 10});
  EXPECT_TRUE(MyPrinter.SaveMargin());
  EXPECT_EQ(TIniFile(IniPath()).ReadInteger("Tulostus_asetukset", "TopMargin", 0), 7);
}

// The user's language is English (2057): the report's header words come from the English
// report texts.
TEST_F(MainFormPrinterTest, TheHeaderWordsFollowTheReportLanguage) {
  Start();
  ASSERT_EQ(PrinterLanq, LanqEnglish);
  TPrintOut store;
  MyPrinter.SetPrintPreviewer(&store);
  MyPrinter.SetPrintPreview(true);
  ASSERT_TRUE(MyPrinter.PrnBeginDoc(0, 0));
  EXPECT_EQ(MyPrinter.StrPvm(), "Print date");
  EXPECT_EQ(MyPrinter.StrKlo(), "Time");
  EXPECT_EQ(MyPrinter.StrPage(), "Page");
  MyPrinter.PrnTxtLine("text");
  ASSERT_TRUE(MyPrinter.PrnEndDoc());
  bool found = false;
  for (const TCanvasOp* op : store.Page(1)->MetaFile(0).OpsOf(TCanvasOpKind::Text))
    found = found || op->Text == "Page 1";
  EXPECT_TRUE(found);
}

TEST_F(MainFormPrinterTest, TheWindowDoesNotCloseWhileAReportPrints) {
  Start();
  ASSERT_TRUE(MyPrinter.PrnBeginDoc(0, 0));
  EXPECT_FALSE(Form->close());
  EXPECT_TRUE(Form->isVisible());
  MyPrinter.PrnTxtLine("text");
  EXPECT_TRUE(MyPrinter.PrnEndDoc());
  EXPECT_TRUE(CloseForm());
}

}  // namespace
}  // namespace korvalinjari
