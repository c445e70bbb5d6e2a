#include "FrPrintFrame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Exceptions.h"
#include "FontDialog.h"
#include "FrPrintFrameTexts.h"
#include "Hints.h"
#include "IniFile.h"
#include "KnownFolders.h"
#include "LayoutCheck.h"
#include "Margins.h"
#include "NormConsUi.h"
#include "PrintPre.h"
#include "Printer.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedMessages.h"
#include "TestSupport.h"
#include "UPrint.h"
#include "VivuzMuut.h"
#include "VivuzText.h"
#include "ui_FrPrintFrame.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;

std::string Artifact(const std::string& name) {
  fs::create_directories(KORV_ARTIFACTS_DIR);
  return std::string(KORV_ARTIFACTS_DIR) + "/" + name;
}

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

std::string PdfText(const std::string& pdf) {
  return CommandOutput("pdftotext -layout '" + pdf + "' -");
}

// The number of pages pdfinfo finds in the file; -1 when it reads none.
int PdfPageCount(const std::string& pdf) {
  const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// A report of three pages with the printer's own header ("Sivu n" at the right), as the
// numbering's cases speak of.
class TThreePageFrame : public TBaseTulValFrame {
 public:
  TThreePageFrame() {
    Section = new QCheckBox(QStringLiteral("Section"), ui->MainPanel);
    Section->setProperty("Tag", 1);
    ui->MainPanelLayout->addWidget(Section);
    // A box of another tag is no section choice.
    Other = new QCheckBox(QStringLiteral("Other"), ui->MainPanel);
    ui->MainPanelLayout->addWidget(Other);
  }
  int TulostaTiedot() override {
    ++Runs;
    if (!MyPrinter.PrnBeginDoc(0, 0)) return 1;
    if (Throws) throw ERangeError("A report that raises");
    for (int page = 1; page <= 3; ++page) {
      if (page > 1) MyPrinter.NewPageHeader();
      MyPrinter.PrnTxtLine("Line of page " + std::to_string(page));
    }
    return MyPrinter.PrnEndDoc() ? 0 : 1;
  }
  QCheckBox* Section;
  QCheckBox* Other;
  int Runs = 0;
  bool Throws = false;
};

// While it lives, runs `user` on the next modal window once it is shown (and closes the window
// unless `user` did).
class TModalUser {
 public:
  explicit TModalUser(std::function<void(QWidget*)> user) : FUser(std::move(user)) {
    FTimer.setInterval(10);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      FTimer.stop();
      FUser(modal);
      if (modal->isVisible()) modal->close();
    });
    FTimer.start();
  }
  TModalUser(const TModalUser&) = delete;
  TModalUser& operator=(const TModalUser&) = delete;

 private:
  std::function<void(QWidget*)> FUser;
  QTimer FTimer;
};

class FrPrintFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FSavedLanq = {InterfaceLanq, PrinterLanq};
    InitLanguageTexts();
    // The printer reads its header words from the texts just loaded, as the main window sets
    // it up, never from texts an earlier test of the program has freed.
    MyPrinter.SetPrintStrings(PrinterTextBase, PrintStrings.get());
    MyPrinter.SetContinousNumbering(false);
    MyPrinter.SetPageNo(0);
    MyPrinter.SetPrnMargins({5, 10, 20, 10});
    Printer().SelectTestDevice();
    Frame = std::make_unique<TThreePageFrame>();
    Frame->SetFormStrings(PrintFrameTextsStart, UIStrings.get());
    Frame->Section->setChecked(true);
    Frame->CheckButtons();
  }
  void TearDown() override {
    Frame.reset();
    MyPrinter.PrnAbortDoc();
    MyPrinter.SetContinousNumbering(false);
    MyPrinter.SetPageNo(0);
    MyPrinter.SetPrnMargins({5, 10, 20, 10});
    Printer().SelectTestDevice();
    InterfaceLanq = FSavedLanq[0];
    PrinterLanq = FSavedLanq[1];
    FreeLanguageTexts();
  }
  Ui::TBaseTulValFrame& U() const { return *Frame->ui; }
  // The page numbers of the last PDF, as its headers show them.
  std::vector<int> PdfPageNumbers(const std::string& pdf) const {
    std::vector<int> numbers;
    const std::string text = PdfText(pdf);
    for (std::size_t at = text.find("Sivu "); at != std::string::npos;
         at = text.find("Sivu ", at + 1))
      numbers.push_back(std::stoi(text.substr(at + 5)));
    return numbers;
  }

  test::TempDir Folder;
  test::TScriptedMessages Messages;
  test::TScriptedFileDialogs FileDialogs;
  std::unique_ptr<TThreePageFrame> Frame;

 private:
  std::array<TLanguageFlag, 2> FSavedLanq{};
};

TEST_F(FrPrintFrameTest, TheFrameTakesItsTextsInTheInterfaceLanguage) {
  InterfaceLanq = LanqFinnish;
  TThreePageFrame bare;
  EXPECT_EQ(bare.VaihdaKieli(), 0);  // Finnish, as built
  InterfaceLanq = LanqEnglish;
  EXPECT_EQ(bare.VaihdaKieli(), -1);  // no texts
  EXPECT_EQ(bare.PrintErrorMsg(), "Virhe tulostuksessa!\rTulostus keskeytetään...");

  LoadLanguageTexts();
  EXPECT_EQ(Frame->VaihdaKieli(), 1);
  const int32_t b = PrintFrameTextsStart;
  EXPECT_EQ(Frame->windowTitle().toStdString(), UIText(b));
  EXPECT_EQ(U().PrinterLbl->text().toStdString(), UIText(b + 1));
  EXPECT_EQ(U().PrinterCboBox->toolTip().toStdString(), GetShortHint(UIText(b + 2)));
  EXPECT_EQ(U().MarginsBtn->text().toStdString(), UIText(b + 6));
  EXPECT_EQ(U().SivuNoChkBox->text().toStdString(), UIText(b + 10));
  EXPECT_EQ(U().LanqLbl->text().toStdString(), UIText(b + 13));
  EXPECT_EQ(U().TulostaBtn->text().toStdString(), UIText(b + 14));
  EXPECT_EQ(U().PrintPrevBtn->toolTip().toStdString(), GetShortHint(UIText(b + 17)));
  EXPECT_EQ(Frame->PrintErrorMsg(), UIText(b + 22));
  EXPECT_NE(Frame->PrintErrorMsg(), bare.PrintErrorMsg());
  EXPECT_EQ(Frame->VaihdaKieli(), 0);
}

TEST_F(FrPrintFrameTest, TheButtonsFollowTheChoicesAndThePdfEntryPrintsWithoutAPrinter) {
  // The list ends with the PDF entry; a machine without printers has only it, and prints into
  // a file (in place of the platform's "only the preview" without a printer).
  QComboBox* list = U().PrinterCboBox;
  ASSERT_GE(list->count(), 1);
  EXPECT_EQ(list->itemText(list->count() - 1).toStdString(), PdfPrinterEntry);
  EXPECT_EQ(list->count() - 1, static_cast<int>(TPrinter::SystemPrinters().size()));
  Frame->Section->setChecked(false);
  Frame->Other->setChecked(true);
  Frame->CheckButtons();
  EXPECT_FALSE(Frame->CanPrint());
  EXPECT_FALSE(U().TulostaBtn->isEnabled());
  EXPECT_FALSE(U().PrintPrevBtn->isEnabled());
  Frame->Section->setChecked(true);
  Frame->CheckButtons();
  EXPECT_TRUE(Frame->CanPrint());
  EXPECT_TRUE(U().TulostaBtn->isEnabled());
  EXPECT_TRUE(U().PrintPrevBtn->isEnabled());
  // Paper printing not allowed: the preview only.
  Frame->SetPrintingEnabled(false);
  Frame->CheckButtons();
  EXPECT_FALSE(U().TulostaBtn->isEnabled());
  EXPECT_TRUE(U().PrintPrevBtn->isEnabled());
  // A disabled choice is cleared.
  Frame->Section->setEnabled(false);
  TBaseTulValFrame::TutkiCheckBoxSuojaus(Frame->Section);
  EXPECT_FALSE(Frame->Section->isChecked());
}

TEST_F(FrPrintFrameTest, ContinuousNumberingStartsFromTheFieldAndOffersTheNextNumber) {
  Frame->FrameShow(nullptr);
  EXPECT_FALSE(U().SivuNoChkBox->isChecked());
  EXPECT_FALSE(U().SivuNoFld->isEnabled());
  // Numbering on, 5 in the field: pages 5, 6 and 7, and the field then shows 8.
  U().SivuNoChkBox->click();
  EXPECT_TRUE(MyPrinter.ContinousNumbering());
  EXPECT_TRUE(U().SivuNoFld->isEnabled());
  U().SivuNoFld->SetAsInteger(5);
  const std::string first = Folder.File("first.pdf");
  FileDialogs.Choose(first);
  U().TulostaBtn->click();
  EXPECT_EQ(PdfPageNumbers(first), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(U().SivuNoFld->AsInteger(), 8);
  EXPECT_TRUE(U().TulostaBtn->isEnabled());
  // A preview advances it the same way, and the next print starts from it.
  {
    TModalUser close([](QWidget*) {});
    U().PrintPrevBtn->click();
  }
  EXPECT_EQ(U().SivuNoFld->AsInteger(), 11);
  EXPECT_EQ(MyPrinter.PrintPreviewer(), nullptr);
  EXPECT_FALSE(MyPrinter.PrintPreview());
  const std::string second = Folder.File("second.pdf");
  FileDialogs.Choose(second);
  U().TulostaBtn->click();
  EXPECT_EQ(PdfPageNumbers(second), (std::vector<int>{11, 12, 13}));
  // Numbering off: the field shows 1 and is disabled, and the next report starts at 1.
  U().SivuNoChkBox->click();
  EXPECT_FALSE(MyPrinter.ContinousNumbering());
  EXPECT_FALSE(U().SivuNoFld->isEnabled());
  EXPECT_EQ(U().SivuNoFld->AsInteger(), 1);
  const std::string third = Folder.File("third.pdf");
  FileDialogs.Choose(third);
  U().TulostaBtn->click();
  EXPECT_EQ(PdfPageNumbers(third), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Messages.Count(), 0u);
}

TEST_F(FrPrintFrameTest, APdfIsWrittenWhereTheUserSaysAndNotAtAllOnCancel) {
  TDesignModel& m = DesignModel;
  m.CurrentFileTitle = "Laituri.Vuv";
  m.CurrentFolder = Folder.Dir();
  FileDialogs.Cancel();
  U().TulostaBtn->click();
  ASSERT_EQ(FileDialogs.Count(), 1u);
  const TFileDialogRequest& request = FileDialogs.Last();
  EXPECT_EQ(request.Kind, TFileDialogKind::Save);
  EXPECT_EQ(request.DefaultExt, "pdf");
  EXPECT_EQ(request.Filter, "PDF (*.pdf)|*.pdf");
  EXPECT_EQ(request.FileName, "Laituri.pdf");
  EXPECT_EQ(request.InitialDir, Folder.Dir());
  EXPECT_EQ(request.Title, UIText(PdfDialogTitleText));
  EXPECT_EQ(Frame->Runs, 0);  // cancelled: nothing runs
  EXPECT_EQ(Messages.Count(), 0u);
  EXPECT_TRUE(U().TulostaBtn->isEnabled());
  // The preview needs no file.
  {
    TModalUser close([](QWidget*) {});
    U().PrintPrevBtn->click();
  }
  EXPECT_EQ(Frame->Runs, 1);
  EXPECT_EQ(FileDialogs.Count(), 1u);
  // A file that cannot be written: the message with the reason, nothing left behind.
  const std::string bad = Folder.File("missing/report.pdf");
  FileDialogs.Choose(bad);
  U().TulostaBtn->click();
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(Messages.Last().Text.rfind(Frame->PrintErrorMsg(), 0), 0u);
  EXPECT_FALSE(Frame->LastRunSucceeded());
  EXPECT_FALSE(fs::exists(bad));
  EXPECT_TRUE(U().TulostaBtn->isEnabled());
  EXPECT_TRUE(U().PrintPrevBtn->isEnabled());
  ClearDesignModel();
}

// The preview's two print buttons print into a PDF file as the print button does: each asks for
// the file, a cancel writes nothing, and no file is written but the one given.
TEST_F(FrPrintFrameTest, ThePreviewPrintsIntoTheFileItAsksForAndNothingOnCancel) {
  TDesignModel& m = DesignModel;
  m.CurrentFileTitle = "Laituri.Vuv";
  m.CurrentFolder = Folder.Dir();
  ASSERT_TRUE(Frame->PdfChosen());
  const std::string all = Folder.File("all.pdf");
  FileDialogs.Choose(all);
  U().TulostaBtn->click();
  ASSERT_EQ(PdfPageCount(all), 3);
  const std::string allBytes = test::ReadFileBytes(all);
  const std::string page2 = Folder.File("page2.pdf");
  const std::string whole = Folder.File("whole.pdf");
  bool shown = false;
  {
    TModalUser user([&](QWidget* w) {
      auto* preview = qobject_cast<TPrintPrevForm*>(w);
      ASSERT_NE(preview, nullptr);
      shown = true;
      EXPECT_TRUE(preview->ThisPageBtn->isEnabled());
      EXPECT_TRUE(preview->PrintAllBtn->isEnabled());
      preview->NextPageBtn->click();
      ASSERT_EQ(preview->PageDisplaying(), 2);
      // Cancelled: nothing is written, the file of the last print stays byte for byte.
      FileDialogs.Cancel();
      preview->ThisPageBtn->click();
      ASSERT_EQ(FileDialogs.Count(), 2u);
      const TFileDialogRequest& asked = FileDialogs.Last();
      EXPECT_EQ(asked.Kind, TFileDialogKind::Save);
      EXPECT_EQ(asked.Parent, preview);  // over the preview, not behind it
      EXPECT_EQ(asked.FileName, "Laituri.pdf");
      EXPECT_EQ(asked.Filter, "PDF (*.pdf)|*.pdf");
      EXPECT_TRUE(test::ReadFileBytes(all) == allBytes) << "all.pdf was written again";
      // The release of the Escape that cancelled the dialog comes to the preview: it stays.
      QTest::keyRelease(preview, Qt::Key_Escape);
      EXPECT_TRUE(preview->isVisible());
      // The page shown, into the file named.
      FileDialogs.Choose(page2);
      preview->ThisPageBtn->click();
      EXPECT_EQ(PdfPageCount(page2), 1);
      EXPECT_NE(PdfText(page2).find("Line of page 2"), std::string::npos);
      // The whole document.
      FileDialogs.Cancel();
      preview->PrintAllBtn->click();
      EXPECT_FALSE(fs::exists(whole));
      FileDialogs.Choose(whole);
      preview->PrintAllBtn->click();
      EXPECT_EQ(PdfPageCount(whole), 3);
      EXPECT_EQ(FileDialogs.Count(), 5u);
    });
    U().PrintPrevBtn->click();
  }
  EXPECT_TRUE(shown);
  EXPECT_TRUE(test::ReadFileBytes(all) == allBytes) << "all.pdf was written again";
  EXPECT_EQ(PdfPageCount(page2), 1);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(Folder.Path()))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"all.pdf", "page2.pdf", "whole.pdf"}));
  EXPECT_EQ(Messages.Count(), 0u);
  ClearDesignModel();
}

TEST_F(FrPrintFrameTest, ThePreviewOpensWhereItWasLeftAlsoAfterARestart) {
  // The first preview opens in view on the screen, at its designed size.
  TRect firstBounds;
  auto first = std::make_unique<TModalUser>([&](QWidget* w) {
    EXPECT_NE(qobject_cast<TPrintPrevForm*>(w), nullptr);
    const QRect g = w->geometry();
    firstBounds = {g.left(), g.top(), g.right() + 1, g.bottom() + 1};
    w->setGeometry(60, 50, 700, 600);  // moved and resized by the user
  });
  Frame->PrintPrevBtnClick();
  first.reset();
  EXPECT_LT(firstBounds.Left, firstBounds.Right);
  EXPECT_EQ(Frame->PreviewBoundsRect(), (TRect{60, 50, 760, 650}));
  // The next preview opens there.
  TRect secondBounds;
  {
    TModalUser user([&](QWidget* w) {
      const QRect g = w->geometry();
      secondBounds = {g.left(), g.top(), g.right() + 1, g.bottom() + 1};
    });
    Frame->PrintPrevBtnClick();
  }
  EXPECT_EQ(secondBounds, (TRect{60, 50, 760, 650}));
  // Kept in the INI file's [Forms] "PreViewForm" for the next start.
  TIniFile ini(Folder.File("k.INI"));
  ASSERT_TRUE(Frame->WriteIniFile(ini, "Forms"));
  EXPECT_EQ(ini.ReadString("Forms", "PreViewForm", ""), "60,50,760,650");
  TThreePageFrame next;
  next.ReadIniFile(ini, "Forms");
  EXPECT_EQ(next.PreviewBoundsRect(), (TRect{60, 50, 760, 650}));
  // Only the first 30 characters of the value are read.
  ini.WriteString("Forms", "PreViewForm", "70,80,770," + std::string(17, '0') + "6800");
  next.ReadIniFile(ini, "Forms");
  EXPECT_EQ(next.PreviewBoundsRect(), (TRect{70, 80, 770, 680}));
  // A preview whose run fails shows no window.
  EXPECT_EQ(Messages.Count(), 0u);
}

TEST_F(FrPrintFrameTest, APreviewWhoseReportFailsShowsItsErrorAndNoWindow) {
  Frame->Throws = true;
  bool shown = false;
  {
    TModalUser user([&shown](QWidget* w) { shown = qobject_cast<TPrintPrevForm*>(w) != nullptr; });
    U().PrintPrevBtn->click();
  }
  EXPECT_FALSE(shown);
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(Messages.Last().Text, Frame->PrintErrorMsg() + "\r\rA report that raises");
  // Nothing of the run is left in the printer; the buttons are back.
  EXPECT_EQ(MyPrinter.PrintPreviewer(), nullptr);
  EXPECT_FALSE(MyPrinter.PrintPreview());
  EXPECT_FALSE(MyPrinter.DocumentOpen());
  EXPECT_TRUE(U().PrintPrevBtn->isEnabled());
  EXPECT_TRUE(U().TulostaBtn->isEnabled());
  // A frame that may not print on paper keeps its print button off after a run.
  Frame->Throws = false;
  Frame->SetPrintingEnabled(false);
  {
    TModalUser user([&shown](QWidget* w) { shown = qobject_cast<TPrintPrevForm*>(w) != nullptr; });
    U().PrintPrevBtn->click();
  }
  EXPECT_TRUE(shown);
  EXPECT_FALSE(U().TulostaBtn->isEnabled());
}

TEST_F(FrPrintFrameTest, AFontChosenBoldStillPrintsRegular) {
  const TFont before = MyPrinter.Font();
  TFontDialogRequest asked;
  const TFontDialogHandler previous = SetFontDialogHandler([&asked](const TFontDialogRequest& r) {
    asked = r;
    TFontDialogResult result;
    result.Accepted = true;
    result.Font = r.Font;
    result.Font.Name = "Courier New";
    result.Font.Style = fsBold | fsItalic;
    result.Font.SetSize(11);
    return result;
  });
  U().PrinterFontBtn->click();
  SetFontDialogHandler(previous);
  EXPECT_EQ(asked.MinSize, 8);
  EXPECT_EQ(asked.MaxSize, 12);
  EXPECT_EQ(asked.Font.Style, 0);
  EXPECT_EQ(asked.Font.Color, before.Color);  // the report's own colour
  EXPECT_EQ(MyPrinter.Font().Name, "Courier New");
  EXPECT_EQ(MyPrinter.Font().Size(), 11);
  EXPECT_EQ(MyPrinter.Font().Style, 0);  // the report sets its own styles
  MyPrinter.SetFont(before);
}

TEST_F(FrPrintFrameTest, TheMarginsComeFromTheDialogWithItsHelp) {
  Frame->Set_hc_Marginaalit(162);
  int help = 0;
  auto user = std::make_unique<TModalUser>([&help](QWidget* w) {
    auto* dialog = qobject_cast<TMarginDlg*>(w);
    ASSERT_NE(dialog, nullptr);
    help = dialog->HelpContext();
    EXPECT_EQ(dialog->YMargFld->AsInteger(), 5);
    dialog->YMargFld->SetAsInteger(12);
    dialog->OMargFld->SetAsInteger(15);
    dialog->OKBtn->click();
  });
  U().MarginsBtn->click();
  user.reset();
  EXPECT_EQ(help, 162);
  EXPECT_EQ(MyPrinter.PrnMargins(), (TMarginRec{12, 10, 20, 15}));
  // Cancel keeps them.
  user = std::make_unique<TModalUser>([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  U().MarginsBtn->click();
  user.reset();
  EXPECT_EQ(MyPrinter.PrnMargins(), (TMarginRec{12, 10, 20, 15}));
}

// While it lives, the report printer keeps its settings in the INI file of the test's folder,
// as the program's printer does in the program's INI file.
class TPrinterOnFolderIni {
 public:
  explicit TPrinterOnFolderIni(const test::TempDir& folder)
      : FKind(DataFolderKind),
        FComp(MyPrinter.CompName()),
        FApp(MyPrinter.AppName()),
        FFont(MyPrinter.Font()) {
    DataFolderKind = 2;
    SetExecutablePathForTests(folder.Dir() + "korvalinjari");
    MyPrinter.SetCompName("Tavo");
    MyPrinter.SetAppName("korvalinjari");
  }
  ~TPrinterOnFolderIni() {
    MyPrinter.SetFont(FFont);
    MyPrinter.SetCompName(FComp);
    MyPrinter.SetAppName(FApp);
    SetExecutablePathForTests("");
    DataFolderKind = FKind;
  }
  TPrinterOnFolderIni(const TPrinterOnFolderIni&) = delete;
  TPrinterOnFolderIni& operator=(const TPrinterOnFolderIni&) = delete;

  // Another program's printer on the same file, started now.
  static std::unique_ptr<TMyPrinter> OtherProgram() {
    auto printer = std::make_unique<TMyPrinter>();
    printer->SetCompName("Tavo");
    printer->SetAppName("korvalinjari");
    printer->ReadStoredSettings();
    return printer;
  }

 private:
  int32_t FKind;
  std::string FComp, FApp;
  TFont FFont;
};

// Two programs on one INI file, both started on the same file: program B stores the top margin
// 33 while program A still shows 5. A changes only the left margin in its dialog: the file keeps
// B's top margin and takes A's left one, and the margins A did not change are not written at
// all; the font chosen in A next writes the font's values that A changed alone.
TEST_F(FrPrintFrameTest, TheMarginAndFontDialogsWriteOnlyWhatTheUserChanged) {
  const TPrinterOnFolderIni printer(Folder);
  const std::string ini = MyPrinter.SettingsFileName();
  ASSERT_EQ(ini, Folder.File("korvalinjari.INI"));
  MyPrinter.ReadStoredSettings();  // program A starts
  const TFont font = MyPrinter.Font();

  const std::unique_ptr<TMyPrinter> programB = TPrinterOnFolderIni::OtherProgram();
  programB->SetPrnMargins({33, 10, 20, 10});
  EXPECT_TRUE(programB->SaveMargin());
  EXPECT_EQ(TIniFile(ini).ReadSectionValues("Tulostus_asetukset"),
            (std::vector<std::string>{"TopMargin=33"}));

  auto user = std::make_unique<TModalUser>([](QWidget* w) {
    auto* dialog = qobject_cast<TMarginDlg*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->YMargFld->AsInteger(), 5);
    dialog->VMargFld->SetAsInteger(25);
    dialog->OKBtn->click();
  });
  U().MarginsBtn->click();
  user.reset();
  EXPECT_EQ(MyPrinter.PrnMargins(), (TMarginRec{5, 10, 25, 10}));
  const auto section = [&ini] { return TIniFile(ini).ReadSectionValues("Tulostus_asetukset"); };
  EXPECT_EQ(section(), (std::vector<std::string>{"TopMargin=33", "LeftMargin=25"}));

  const TFontDialogHandler previous = SetFontDialogHandler([](const TFontDialogRequest& r) {
    TFontDialogResult result;
    result.Accepted = true;
    result.Font = r.Font;
    result.Font.SetSize(r.Font.Size() + 1);
    return result;
  });
  U().PrinterFontBtn->click();
  SetFontDialogHandler(previous);
  const std::vector<std::string> values = section();
  EXPECT_EQ(values.size(), 4u);  // the two margins, the size in points and in pixels
  EXPECT_EQ(TIniFile(ini).ReadInteger("Tulostus_asetukset", "PointSize", 0), font.Size() + 1);
  EXPECT_FALSE(TIniFile(ini).ValueExists("Tulostus_asetukset", "FaceName"));
  EXPECT_FALSE(TIniFile(ini).ValueExists("Tulostus_asetukset", "Color"));
}

// The report font's colour stored as red (255). The font dialog starts on the report's own
// colour, and the font it returns becomes the report's and is saved: a colour accepted in the
// dialog is the one a new start of the program (a new printer object) reads, also black, and a
// change of the size alone keeps the red. A colour stored by another program meanwhile, that
// this one did not change, stays.
TEST_F(FrPrintFrameTest, TheFontDialogStartsOnTheReportsColourAndTheAcceptedColourIsKept) {
  const struct {
    const char* Name;
    std::function<void(TFont&)> Choose;
    TColor Prints;     // this session
    TColor NextStart;  // read by a new printer object
  } cases[] = {
      {"black chosen", [](TFont& f) { f.Color = clBlack; }, clBlack, clBlack},
      {"blue chosen", [](TFont& f) { f.Color = RgbColor(0, 0, 255); }, RgbColor(0, 0, 255),
       RgbColor(0, 0, 255)},
      {"the size alone", [](TFont& f) { f.SetSize(10); }, RgbColor(255, 0, 0), RgbColor(255, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPrinterOnFolderIni printer(Folder);
    test::WriteFileBytes(Folder.File("korvalinjari.INI"),
                         "[Tulostus_asetukset]\r\nFaceName=Courier\r\nPointSize=9\r\n"
                         "PointEmSize=-12\r\nColor=255\r\n");
    MyPrinter.ReadStoredSettings();
    ASSERT_EQ(MyPrinter.Font().Color, RgbColor(255, 0, 0));
    TFontDialogRequest asked;
    const TFontDialogHandler previous = SetFontDialogHandler([&](const TFontDialogRequest& r) {
      asked = r;
      TFontDialogResult result;
      result.Accepted = true;
      result.Font = r.Font;
      c.Choose(result.Font);
      return result;
    });
    U().PrinterFontBtn->click();
    SetFontDialogHandler(previous);
    EXPECT_EQ(asked.Font.Color, RgbColor(255, 0, 0));
    EXPECT_EQ(MyPrinter.Font().Color, c.Prints);
    EXPECT_EQ(TPrinterOnFolderIni::OtherProgram()->Font().Color, c.NextStart);
  }

  // Another program stores green while this one shows red: a size chosen here keeps the green.
  const TPrinterOnFolderIni printer(Folder);
  MyPrinter.ReadStoredSettings();
  ASSERT_EQ(MyPrinter.Font().Color, RgbColor(255, 0, 0));
  ASSERT_TRUE(
      TIniFile(MyPrinter.SettingsFileName())
          .WriteInteger("Tulostus_asetukset", "Color", static_cast<int>(RgbColor(0, 128, 0))));
  const TFontDialogHandler previous = SetFontDialogHandler([](const TFontDialogRequest& r) {
    TFontDialogResult result{true, r.Font};
    result.Font.SetSize(11);
    return result;
  });
  U().PrinterFontBtn->click();
  SetFontDialogHandler(previous);
  EXPECT_EQ(TPrinterOnFolderIni::OtherProgram()->Font().Color, RgbColor(0, 128, 0));
  EXPECT_EQ(TPrinterOnFolderIni::OtherProgram()->Font().Size(), 11);
}

// The platform's font dialog as the user meets it: its list of sizes offers only the sizes the
// report keeps (8 to 12 points), and a size typed beyond them is refused with a word, the
// dialog staying open; a size it keeps is stored.
TEST_F(FrPrintFrameTest, TheFontDialogOffersTheSizesTheReportKeepsAndSaysSoOfAnother) {
  const TPrinterOnFolderIni printer(Folder);
  test::WriteFileBytes(Folder.File("korvalinjari.INI"),
                       "[Tulostus_asetukset]\r\nFaceName=DejaVu Sans\r\nPointSize=10\r\n");
  MyPrinter.ReadStoredSettings();
  ASSERT_EQ(MyPrinter.Font().Size(), 10);
  QStringList offered;
  bool openAfterRefusal = false;
  std::size_t refusals = 0;
  auto user = std::make_unique<TModalUser>([&](QWidget* w) {
    auto* dialog = qobject_cast<QFontDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    // The list of sizes: the list whose rows are all numbers.
    for (QListView* list : dialog->findChildren<QListView*>()) {
      QStringList rows;
      bool numbers = list->model()->rowCount() > 0;
      for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QString text = list->model()->index(row, 0).data().toString();
        bool number = false;
        text.toInt(&number);
        numbers = numbers && number;
        if (!list->isRowHidden(row)) rows << text;
      }
      if (numbers) offered = rows;
    }
    QLineEdit* size = nullptr;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
      if (edit->text() == QStringLiteral("10")) size = edit;
    ASSERT_NE(size, nullptr);
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    size->selectAll();
    QTest::keyClicks(size, "16");
    ok->click();
    openAfterRefusal = dialog->isVisible();
    refusals = Messages.Count();
    size->selectAll();
    QTest::keyClicks(size, "11");
    ok->click();
  });
  U().PrinterFontBtn->click();
  user.reset();
  EXPECT_EQ(offered, (QStringList{"8", "9", "10", "11", "12"}));
  EXPECT_TRUE(openAfterRefusal);
  ASSERT_EQ(refusals, 1u);
  EXPECT_EQ(Messages.Last().Text, FormatMessageText(UIText(624), {"8", "12"}));
  EXPECT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(MyPrinter.Font().Size(), 11);
  EXPECT_EQ(TIniFile(MyPrinter.SettingsFileName()).ReadInteger("Tulostus_asetukset", "PointSize", 0),
            11);
}

TEST_F(FrPrintFrameTest, TheFlagShowsTheReportLanguageAndReportsItsClick) {
  PrinterLanq = LanqEnglish;
  Frame->FrameShow(nullptr);
  EXPECT_EQ(U().FlagAnimated->Frame(), LanguageFlagFrame(LanqEnglish));
  PrinterLanq = LanqRussian;
  Frame->FrameShow(nullptr);
  EXPECT_EQ(U().FlagAnimated->Frame(), 13);
  PrinterLanq = 3;  // no single language: the flag stays
  Frame->FrameShow(nullptr);
  EXPECT_EQ(U().FlagAnimated->Frame(), 13);
  // The frame as it shows, for the eye.
  Frame->resize(Frame->sizeHint());
  EXPECT_TRUE(Frame->grab().save(QString::fromStdString(Artifact("PrintFrameBase.png"))));
  test::ExpectShowsWhole(*Frame, "PrintFrameBase");
  int clicks = 0;
  QObject::connect(Frame.get(), &TBaseTulValFrame::FlagClicked, [&clicks] { ++clicks; });
  emit U().FlagAnimated->Click(U().FlagAnimated);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace korvalinjari
