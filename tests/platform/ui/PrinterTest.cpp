/*
 * Runs whole print jobs on a test device and on a PDF file and checks the printer's state between
 * the calls. A job goes from BeginDoc through NewPage to EndDoc; after Abort, EndDoc returns false
 * and the next BeginDoc clears the aborted state. The PDF tests compare the target folder before
 * and after a job's end, since the file appears there at EndDoc. The last test sends keys and
 * close requests to windows made before and during an input guard.
 */
#include "Printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <filesystem>

#include "TestSupport.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;

// The files of a folder, by name.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory iterator gives its entries in no fixed order, so they are sorted to be compared
  // with a list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PrinterTest, TheTestDeviceHasItsMetricsAndKeepsItsPages) {
  TPrinter printer;
  printer.SelectTestDevice();
  // 4800 pixels over 200 mm and 6960 over 290 mm are both 24 pixels a millimetre; the physical
  // page is 240 pixels larger each way.
  EXPECT_EQ(printer.PageWidth(), 4800);
  EXPECT_EQ(printer.PageHeight(), 6960);
  EXPECT_EQ(printer.PrintableSizeMm(), (TSize{200, 290}));
  EXPECT_EQ(printer.PhysicalPageSize(), (TSize{5040, 7200}));
  EXPECT_EQ(printer.LogPixelsY(), 600);
  EXPECT_EQ(printer.Canvas().TextMeasure(), TTextMeasure::Fixed);
  printer.SetOrientation(poLandscape);
  EXPECT_EQ(printer.PageWidth(), 6960);
  EXPECT_EQ(printer.PrintableSizeMm(), (TSize{290, 200}));
  printer.SetOrientation(poPortrait);

  printer.SetTitle("Report");
  ASSERT_TRUE(printer.BeginDoc());
  EXPECT_FALSE(printer.BeginDoc()) << "no second job";
  printer.Canvas().TextOut(10, 20, "one");
  printer.NewPage();
  EXPECT_EQ(printer.PageNumber(), 2);
  printer.Canvas().TextOut(10, 20, "two");
  EXPECT_TRUE(printer.EndDoc());
  EXPECT_FALSE(printer.Printing());
  ASSERT_EQ(printer.TestPages().size(), 2u);
  // The first page's text is missing here, so NewPage has moved the canvas to a page of its own.
  EXPECT_EQ(printer.TestPages()[1]->Log(), "Text 10,20 \"two\"\n");
  // Outside a job the canvas measures and draws nothing.
  printer.Canvas().TextOut(0, 0, "lost");
  EXPECT_EQ(printer.TestPages()[1]->Ops().size(), 1u);
}

TEST(PrinterTest, AnAbortedJobEndsAtOnce) {
  TPrinter printer;
  printer.SelectTestDevice();
  ASSERT_TRUE(printer.BeginDoc());
  printer.Abort();
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(printer.Aborted());
  // After the abort a new page is not added: the count below stays at 1.
  printer.NewPage();
  EXPECT_EQ(printer.TestPages().size(), 1u);
  EXPECT_FALSE(printer.EndDoc());
  ASSERT_TRUE(printer.BeginDoc());
  EXPECT_FALSE(printer.Aborted());
  EXPECT_TRUE(printer.EndDoc());
}

TEST(PrinterTest, APdfIsWrittenWholeAtTheEndOrNotAtAll) {
  test::TempDir dir;
  const std::string file = dir.File("report.pdf");
  TPrinter printer;
  printer.SelectPdf(file);
  EXPECT_EQ(printer.PrintableSizeMm(), (TSize{210, 297}));
  // 210 mm at 600 pixels an inch is 210 / 25.4 * 600 = 4960.6, hence 4961 with a little room for
  // rounding.
  EXPECT_NEAR(printer.PageWidth(), 4961, 4);
  EXPECT_EQ(printer.PhysicalPageSize(), (TSize{printer.PageWidth(), printer.PageHeight()}));
  EXPECT_EQ(printer.DeviceName(), "PDF");
  EXPECT_EQ(printer.Port(), file);

  // A job: nothing on the disk until it ends.
  ASSERT_TRUE(printer.BeginDoc());
  printer.Canvas().TextOut(600, 600, "first");
  printer.NewPage();
  EXPECT_TRUE(FilesIn(dir.Path()).empty());
  ASSERT_TRUE(printer.EndDoc()) << printer.LastError();
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"report.pdf"});
  const std::string first = test::ReadFileBytes(file);
  // /Count in a PDF's page tree is the number of pages.
  EXPECT_NE(first.find("/Count 2"), std::string::npos);

  // An aborted job leaves the older file as it was, and no other file.
  ASSERT_TRUE(printer.BeginDoc());
  printer.Canvas().TextOut(600, 600, "second");
  printer.Abort();
  EXPECT_FALSE(printer.EndDoc());
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"report.pdf"});
  EXPECT_EQ(test::ReadFileBytes(file), first);

  // A folder that does not exist: the job does not start, and says why.
  printer.SelectPdf(dir.File("none/report.pdf"));
  EXPECT_FALSE(printer.BeginDoc());
  EXPECT_FALSE(printer.Printing());
  EXPECT_NE(printer.LastError().find("does not exist"), std::string::npos) << printer.LastError();
}

TEST(PrinterTest, AFailedPdfWriteIsReportedAndKeepsTheOlderFile) {
  // Permission bits do not hold back the superuser, so the write is sure to fail only for an
  // ordinary user.
  test::RunAsOrdinaryUser([] {
    test::TempDir dir;
    const std::string file = dir.File("report.pdf");
    test::WriteFileBytes(file, "older");
    TPrinter printer;
    printer.SelectPdf(file);
    ASSERT_TRUE(printer.BeginDoc());
    printer.Canvas().TextOut(600, 600, "text");
    // Taken away after BeginDoc, so that it is EndDoc that meets the folder it cannot write to.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(printer.EndDoc());
    fs::permissions(dir.Path(), fs::perms::owner_all);
    EXPECT_FALSE(printer.LastError().empty());
    EXPECT_EQ(test::ReadFileBytes(file), "older");
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"report.pdf"});
  });
}

// While a job holds the input, the windows that were there take no keys and do not close; a
// window of the job (and one opened later) does both.
TEST(PrinterTest, AJobHoldsTheInputOfTheOtherWindows) {
  QWidget main;
  auto* field = new QLineEdit(&main);
  main.show();
  QApplication::processEvents();
  bool closed = false;
  {
    // The guard has to be made after main and before dialog: it holds the windows that exist when
    // it is made.
    TJobInputGuard guard;
    QWidget dialog;
    auto* dialogField = new QLineEdit(&dialog);
    dialog.show();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // sendEvent delivers at once and without regard to the focus, so the guard alone decides
    // whether the field gets the key.
    QApplication::sendEvent(field, &key);
    EXPECT_EQ(field->text(), "") << "the main window takes no keys";
    QApplication::sendEvent(dialogField, &key);
    EXPECT_EQ(dialogField->text(), "a");
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(dialog.close());
  }
  QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  QApplication::sendEvent(field, &key);
  EXPECT_EQ(field->text(), "b");
  closed = main.close();
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace korvalinjari
