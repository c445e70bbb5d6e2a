// The print preview, filled by the report printer on the test device (600 dpi; a printable area
// of 4800 x 6960 pixels stated as 200 x 290 mm, on a sheet of 5040 x 7200 pixels).
#include "PrintPre.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "CanPanel.h"
#include "FrAbort.h"
#include "PrintPreTexts.h"
#include "Printer.h"
#include "ScriptedMessages.h"
#include "TestSupport.h"
#include "UPrint.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

class PrintPreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Printer().SelectTestDevice();
    Store = std::make_unique<TPrintOut>();
  }
  void TearDown() override {
    P.PrnAbortDoc();
    Store.reset();
    Printer().SelectTestDevice();
  }
  // A report of `pages` pages into the preview, each with one line; the last page holds only
  // its header when `headerOnlyEnd` is set.
  void Report(int pages, bool headerOnlyEnd = false) {
    P.SetPrintPreviewer(Store.get());
    P.SetPrintPreview(true);
    P.SetDocName("Synthetic report");
    ASSERT_TRUE(P.PrnBeginDoc(0, 0));
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) P.NewPageHeader();
      P.PrnTxtLine("text of page " + std::to_string(page));
      P.PrnLine(0);
    }
    if (headerOnlyEnd) P.NewPageHeader();
    ASSERT_TRUE(P.PrnEndDoc());
    EXPECT_FALSE(P.PrintPreview()) << "the next document goes on paper";
  }
  TPrintPrevForm& Form() const { return *Store->Print_Preview(); }
  std::string Label() const { return Form().PageNoPanel->text().toStdString(); }
  void Show() {
    Form().show();
    QApplication::processEvents();
  }

  TMyPrinter P;
  std::unique_ptr<TPrintOut> Store;
};

TEST_F(PrintPreTest, ALastPageOfOnlyTheHeaderIsDroppedAndOnePageDisablesTheButtons) {
  Report(1, true);
  ASSERT_EQ(Store->PageCount(), 1);
  EXPECT_EQ(Store->Title(), "Synthetic report");
  EXPECT_EQ(Store->Margins(), P.PrnMargins());
  // Each page is a recording of the printer's page, placed in whole millimetres: 4800 pixels
  // at 600 dpi are 203.28 mm with 25.41 mm to the inch.
  EXPECT_EQ(Store->Page(1)->Rect(0), (TRect{0, 0, 203, 295}));
  EXPECT_EQ(Store->Page(1)->MetaFile(0).PageSizePixels(), (TSize{4800, 6960}));
  Show();
  EXPECT_EQ(Label(), "Sivu 1 ( 1 )");
  for (QToolButton* b :
       {Form().FirstPageBtn, Form().PrewPageBtn, Form().NextPageBtn, Form().LastPageBtn})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_FALSE(Form().HelpBtn->isEnabled()) << "no help context";
  EXPECT_TRUE(Form().PaintArea->isVisible());
  Form().hide();
}

TEST_F(PrintPreTest, KeysPageThroughTheReport) {
  Report(3);
  Show();
  EXPECT_EQ(Label(), "Sivu 1 ( 3 )");
  QTest::keyClick(&Form(), Qt::Key_PageUp);
  EXPECT_EQ(Form().PageDisplaying(), 1);
  QTest::keyClick(&Form(), Qt::Key_PageDown);
  EXPECT_EQ(Label(), "Sivu 2 ( 3 )");
  QTest::keyClick(&Form(), Qt::Key_End);
  EXPECT_EQ(Label(), "Sivu 3 ( 3 )");
  EXPECT_FALSE(Form().NextPageBtn->isEnabled());
  EXPECT_TRUE(Form().PrewPageBtn->isEnabled());
  QTest::keyClick(&Form(), Qt::Key_PageDown);
  EXPECT_EQ(Form().PageDisplaying(), 3);
  QTest::keyClick(&Form(), Qt::Key_Home);
  EXPECT_EQ(Form().PageDisplaying(), 1);
  Form().NextPageBtn->click();
  EXPECT_EQ(Form().PageDisplaying(), 2);
  // The page's panel shows its own recording.
  const TSinglePage& page = *Store->Page(2);
  EXPECT_EQ(page.Control(0)->parentWidget(), Form().PaintArea);
  EXPECT_FALSE(Store->Page(1)->Control(0)->isVisible());
  QTest::keyClick(&Form(), Qt::Key_Escape);
  EXPECT_FALSE(Form().isVisible());
}

// Fitted to the page width, a page is taller than the window: another page, by button or key,
// opens at its top with its header, wherever the last one was scrolled to; the page shown keeps
// its place while it is painted again.
TEST_F(PrintPreTest, AnotherPageOpensAtItsTop) {
  Report(3);
  Show();
  Form().WidthBtn->click();
  QApplication::processEvents();
  QScrollBar* bar = Form().ScrollBox->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  const auto pageTop = [this](int page) {
    return Store->Page(page)->Control(0)->mapTo(Form().ScrollBox->viewport(), QPoint(0, 0)).y();
  };
  bar->setValue(bar->maximum() / 2);
  ASSERT_LT(pageTop(1), 0);
  Form().NextPageBtn->click();
  EXPECT_EQ(Form().PageDisplaying(), 2);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(pageTop(2), 15 + 1);
  bar->setValue(bar->maximum());
  QTest::keyClick(&Form(), Qt::Key_PageDown);
  EXPECT_EQ(Form().PageDisplaying(), 3);
  EXPECT_EQ(bar->value(), 0);
  bar->setValue(bar->maximum() / 3);
  const int kept = bar->value();
  Form().PaintArea->repaint();
  EXPECT_EQ(bar->value(), kept);
  QTest::keyClick(&Form(), Qt::Key_PageUp);
  EXPECT_EQ(Form().PageDisplaying(), 2);
  EXPECT_EQ(bar->value(), 0);
  Form().hide();
}

TEST_F(PrintPreTest, TheWholePageFitsTheWindowsHeightCentredAndThePageWidthItsWidth) {
  Report(2);
  Show();
  EXPECT_TRUE(Form().FullMode);
  Form().resize(800, 700);
  QApplication::processEvents();
  const QRect full = Form().PaintArea->geometry();
  const int h = Form().ScrollBox->maximumViewportSize().height() - 30;
  EXPECT_FALSE(Form().ScrollBox->verticalScrollBar()->isVisible()) << "the whole page is seen";
  const int w = h * 5040 / 7200;
  EXPECT_EQ(full, QRect(800 / 2 - w / 2, 15, w, h));
  Form().WidthBtn->click();
  EXPECT_FALSE(Form().FullMode);
  EXPECT_EQ(Form().PaintArea->geometry(), QRect(15, 15, 800 - 45, (800 - 45) * 7200 / 5040));
  Form().resize(700, 700);
  QApplication::processEvents();
  EXPECT_EQ(Form().PaintArea->width(), 700 - 45) << "the fit in force is repeated";
  // The panel of the page: 1 pixel in, scaled by the paint area's pixels per millimetre.
  const double scaleX = Form().PaintArea->width() / 200.0;
  const TCanvasPanel* panel = Store->Page(1)->Control(0);
  EXPECT_EQ(panel->x(), 1);
  EXPECT_EQ(panel->width(), static_cast<int>(std::nearbyint(scaleX * 203)) - 1);
  // The wheel scrolls the page down by two lines.
  QScrollBar* bar = Form().ScrollBox->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  const int before = bar->value();
  QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Form().ScrollBox->viewport(), &wheel);
  EXPECT_EQ(bar->value(), before + 2 * bar->singleStep());
  Form().hide();
}

TEST_F(PrintPreTest, TheSamePageAgainDoesNotMoveItsPanels) {
  Report(2);
  Show();
  TCanvasPanel* panel = Store->Page(1)->Control(0);
  panel->move(40, 40);  // where only a new layout would move it from
  Store->DisplayPage(1);
  EXPECT_EQ(panel->pos(), QPoint(40, 40));
  Store->DisplayPage(2);
  Store->DisplayPage(1);
  EXPECT_EQ(panel->pos(), QPoint(1, 1));
  Form().hide();
}

// Printing from the window: a job with the report's name as its title, the composed page (the
// sheet) stretched onto the printable area, so everything comes out smaller by the ratio of
// the printable area to the sheet.
TEST_F(PrintPreTest, ThePageShownPrintsAsAJobOfOnePageScaledOntoThePrintableArea) {
  Report(2);
  const TCanvasOp recorded = *Store->Page(2)->MetaFile(0).OpsOf(TCanvasOpKind::Line)[0];
  Show();
  Form().NextPageBtn->click();
  Form().ThisPageBtn->click();
  EXPECT_EQ(Printer().Title(), "Synthetic report");
  ASSERT_EQ(Printer().TestPages().size(), 1u);
  const auto lines = Printer().TestPages()[0]->OpsOf(TCanvasOpKind::Line);
  ASSERT_EQ(lines.size(), 2u);  // the header's rule and the report's
  // The report's page keeps its pixels at the top left corner of the sheet of 5040 x 7200
  // pixels (not rounded through its 203 x 295 whole millimetres), and the sheet is stretched
  // onto the printable area of 4800 x 6960 pixels.
  const auto printed = [](int32_t v, double printable, double sheet) {
    return static_cast<int32_t>(std::nearbyint(v * printable / sheet));
  };
  const TPoint from = recorded.Points[0], to = recorded.Points[1];
  EXPECT_EQ(lines[0]->Points[0].X, printed(from.X, 4800, 5040));
  EXPECT_EQ(lines[0]->Points[1].X, printed(to.X, 4800, 5040));
  EXPECT_EQ(lines[0]->Points[0].Y, printed(from.Y, 6960, 7200));
  EXPECT_EQ(to.X, 4560);
  EXPECT_EQ(lines[0]->Points[1].X, 4343);
  // The whole document.
  Form().PrintAllBtn->click();
  EXPECT_EQ(Printer().TestPages().size(), 2u);
  Form().hide();
}

TEST_F(PrintPreTest, AJobFromTheWindowThatFailsIsReported) {
  test::TempDir dir;
  test::TScriptedMessages messages;
  Report(1);
  Printer().SelectPdf(dir.File("missing/report.pdf"));
  Form().PrintAllBtn->click();
  ASSERT_EQ(messages.Count(), 1u);
  EXPECT_EQ(messages.Last().DlgType, mtError);
  EXPECT_EQ(messages.Last().Text.rfind("Virhe tulostuksessa!", 0), 0u) << messages.Last().Text;
  EXPECT_NE(messages.Last().Text.find("does not exist"), std::string::npos);
}

TEST_F(PrintPreTest, AnAbortFromThePrintingDialogStopsBeforeTheNextPage) {
  test::TScriptedMessages messages;
  Report(3);
  Store->SetShowAbortDlg(true);
  messages.Answer(mrYes);
  // The dialog's button is pressed as soon as the job lets events through.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<TAbortDlg*>(w); dialog != nullptr && dialog->isVisible())
        dialog->CancelBtn->click();
  });
  EXPECT_FALSE(Store->PrintAll());
  EXPECT_TRUE(Store->PrintError().empty());
  EXPECT_EQ(messages.Count(), 1u);
  EXPECT_TRUE(Printer().Aborted());
  EXPECT_EQ(Printer().TestPages().size(), 1u) << "no page after the abort";
  EXPECT_TRUE(Printer().TestPages()[0]->Ops().empty());
}

TEST_F(PrintPreTest, TheWindowTakesItsTextsInTheInterfaceLanguage) {
  const TLanguageFlag saved = InterfaceLanq;
  InitLanguageTexts();
  InterfaceLanq = LanqEnglish;
  LoadLanguageTexts();
  Report(2);
  Form().SetFormStrings(PreviewTextsStart, UIStrings.get());
  Show();
  EXPECT_EQ(Form().windowTitle(), "Preview");
  EXPECT_EQ(Form().NextPageBtn->toolTip(), "Next page");
  EXPECT_EQ(Label(), "Page 1 ( 2 )");
  Form().hide();
  FreeLanguageTexts();
  InterfaceLanq = saved;
}

// A page break keeps the canvas as it is, in the preview as on paper: text after the break has
// the style set before it.
TEST_F(PrintPreTest, APageBreakKeepsTheFontStyleInThePreviewAsOnPaper) {
  for (bool preview : {false, true}) {
    P.SetPrintPreviewer(Store.get());
    P.SetPrintPreview(preview);
    ASSERT_TRUE(P.PrnBeginDoc(0, 0));
    P.SetFontStyle(fsItalic);
    P.NewPageHeader();
    P.PrnTxtLine("second page");
    ASSERT_TRUE(P.PrnEndDoc());
    const TRecordingCanvas& page =
        preview ? Store->Page(2)->MetaFile(0) : *Printer().TestPages().at(1);
    for (const TCanvasOp* op : page.OpsOf(TCanvasOpKind::Text)) {
      if (op->Text == "second page") {
        EXPECT_EQ(op->State.Font.Style, fsItalic) << preview;
      }
      if (op->Text == "Sivu 2") {
        EXPECT_EQ(op->State.Font.Style, fsBold) << preview;
      }
    }
    EXPECT_EQ(page.OpsOf(TCanvasOpKind::Text).size(), 3u) << preview;
  }
}

}  // namespace
}  // namespace korvalinjari
