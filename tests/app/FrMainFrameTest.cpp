// The file menu as a user meets it in the running program: new, open, save, save as, the
// recent files, the command line, exit, the print page and the information page, with every
// dialog answered by the scripted user; and one run from a reference design through the whole
// program into a file and back.
#include "FrMainFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <map>
#include <QRegularExpression>
#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include "../calculation/VivuzCalcReference.h"
#include "AppHelp.h"
#include "ColumnGrid.h"
#include "Cp1252.h"
#include "DlgCustomValueNotification.h"
#include "ExeInfo.h"
#include "FrMainForm.h"
#include "FrResFrame1.h"
#include "FrResFrame2.h"
#include "FrSplash.h"
#include "FrPrintFrameTexts.h"
#include "FrTeras.h"
#include "FrTulval.h"
#include "FrVivuzFrame.h"
#include "KaytPara.h"
#include "LayoutCheck.h"
#include "DesignFileOfSize.h"
#include "MainFormFixture.h"
#include "NoticeRecorder.h"
#include "PileDat.h"
#include "PolyList.h"
#include "Printer.h"
#include "ProfLista.h"
#include "SheetPileDat.h"
#include "StatusBar.h"
#include "UPrint.h"
#include "UserLista.h"
#include "VivuzCalc.h"
#include "VivuzFile.h"
#include "VivuzText.h"
#include "VivuzXmlObj.h"
#include "WaitingDialog.h"
#include "XlsReadBack.h"
#include "ui_FrMainFrame.h"
#include "ui_FrPrintFrame.h"
#include "ui_FrResFrame2.h"
#include "ui_FrVivuzFrame.h"
#include "ui_KaytPara.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;

class FileMenuTest : public test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    fs::create_directories(Root.Path() / "designs");
  }

  TTMSFrame& Menu() const { return *Form->TMSFrame1; }
  Ui::TTMSFrame& MenuUi() const { return *Form->TMSFrame1->ui; }
  std::string Design(const std::string& name) const { return Root.Dir() + "designs/" + name; }
  TIniFile Ini() const { return TIniFile(IniPath()); }

  using TNoticeRecorder = test::TNoticeRecorder;

  // The file tab, as the user clicks it.
  void OpenFileMenu() { Form->FileTabBtnClick(nullptr); }
  // Opens a design file through the file menu's Open and its dialog.
  void OpenThroughMenu(const std::string& file) {
    FileDialogs.Choose(file);
    OpenFileMenu();
    Menu().OpenMenu->click();
  }
  // A change of the design on the ribbon: the pile is filled.
  void ChangeDesign() {
    Ui().FilledPile->trigger();
    ASSERT_TRUE(DesignModel.ModelChanged);
  }
  // Saves the design in the window under a new name through the file menu.
  void SaveAs(const std::string& file) {
    FileDialogs.Choose(file);
    OpenFileMenu();
    Menu().SaveAsMenu->click();
    ASSERT_TRUE(fs::exists(file));
  }
  // The design's file, its folder and name part, and its flags.
  void ExpectDesignFile(const std::string& file, bool changed) const {
    const TDesignModel& m = DesignModel;
    EXPECT_EQ(m.CurrentFileName, file);
    EXPECT_EQ(m.CurrentFolder, ExtractFilePath(file));
    EXPECT_EQ(m.CurrentFileTitle, ExtractFileName(file));
    EXPECT_TRUE(m.FileNamed);
    EXPECT_EQ(m.ModelChanged, changed);
  }
  TPolyListItem* RecentEntry(const std::string& file) const {
    for (int i = 0; i < MenuUi().ResentList->Count(); ++i)
      if (MenuUi().ResentList->Item(i)->Description().toStdString() == file)
        return MenuUi().ResentList->Item(i);
    return nullptr;
  }
  // A file that another design was saved in.
  std::string OtherDesign() {
    const std::string file = Design("other.Vuv");
    const TDesignInputs inputs = CaptureDesignInputs();
    DesignModel.FillType = FillConcrete;
    DesignModel.FileNamed = false;
    SaveDesignFile(file);
    RestoreDesignInputs(inputs);
    return file;
  }

  // ---- The end-to-end run (defined beside it below) ----
  // A reference design in its file (changed first where asked, under a name of its own), written
  // as the program writes designs; the window's own design stays as it was.
  std::string ReferenceDesignFile(const std::string& name,
                                  const std::function<void(TDesignModel&)>& change = {},
                                  const std::string& fileName = {});
  // The waiting dialog of the accurate calculation, made for the main window as the program
  // makes it; the count of its showings.
  const int& InstallWaitingDialog();
  // A click on the tab of a page of the ribbon.
  void ClickTab(int page);
  const TColumnGrid& SectionGrid() const { return *Form->Res2Frame->ui->ExcelGrid; }
  // The section table of each level and face as the section page shows it, chosen on the
  // ribbon; the upper level's air face is chosen again afterwards.
  std::vector<std::vector<std::string>> SectionTables();
  // The section table into an Excel file from the ribbon, read back.
  std::vector<std::string> ExportSectionTable(const std::string& xls);
  // The report with every section the design allows, printed into a PDF file from the print
  // page of the file menu; its text.
  std::string PrintReport(const std::string& pdf);

  int FWaitingShowings = 0;
};

// ---- Pages, texts and the information page ---------------------------------------------------

TEST_F(FileMenuTest, TheCommandColumnAndItsPagesWithTheirHelpContexts) {
  Start();
  std::vector<std::string> names;
  for (int i = 0; i < MenuUi().AppMenu1->Count(); ++i)
    names.push_back(MenuUi().AppMenu1->Item(i)->objectName().toStdString());
  EXPECT_EQ(names, (std::vector<std::string>{"SaveMenu", "SaveAsMenu", "OpenMenu", "NewMenu",
                                             "ResentMenu", "PrintMenu", "SettingsMenu",
                                             "InfoMenu", "ExitMenu"}));
  // The texts of the interface language (English here), the tool tip the hint's first part.
  EXPECT_EQ(Menu().SaveAsMenu->Caption().toStdString(), UIText(232));
  EXPECT_EQ(Menu().ExitMenu->Caption().toStdString(), "Exit");
  EXPECT_EQ(Menu().OpenMenu->toolTip().toStdString(), "Open file");
  EXPECT_EQ(Menu().VersionItem->Description().toStdString(), UIText(254));
  EXPECT_EQ(MenuUi().InfoCaptionLbl->text().toStdString(), UIText(259));
  EXPECT_EQ(MenuUi().MemFld->text().toStdString(), "Free memory:");
  // The system the program runs on is named as such, not as Windows.
  EXPECT_EQ(MenuUi().WinVerFld->text().toStdString(), "Operating system:");

  // The file tab opens on the recent files, with help context 150 until a page is chosen.
  OpenFileMenu();
  EXPECT_TRUE(Menu().isVisible());
  EXPECT_EQ(MenuUi().Pages->currentWidget(), MenuUi().ResentList);
  EXPECT_EQ(MenuUi().AppMenu1->SelectedIndex(), 4);
  EXPECT_EQ(DesignModel.HelpContextId, 150);

  const struct {
    TPolyListItem* Item;
    QWidget* Page;
    int Help;
  } pages[] = {{Menu().InfoMenu, MenuUi().InfoPanel, 180},
               {Menu().PrintMenu, MenuUi().PrintPanel, 160},
               {Menu().SettingsMenu, MenuUi().OptionsList, 170},
               {Menu().ResentMenu, MenuUi().ResentList, 150}};
  for (const auto& page : pages) {
    page.Item->click();
    EXPECT_EQ(MenuUi().Pages->currentWidget(), page.Page) << page.Item->objectName().toStdString();
    EXPECT_EQ(DesignModel.HelpContextId, page.Help);
    EXPECT_EQ(Menu().ActiveFileHelpIndex(), page.Help);
    EXPECT_EQ(MenuUi().AppMenu1->SelectedIndex(), MenuUi().AppMenu1->IndexOf(page.Item));
  }
  // The settings, the update check and the user groups are at hand; the print page holds the
  // report's print frame in the interface language.
  Menu().SettingsMenu->click();
  for (TPolyListItem* item : {Menu().InterfaceItem, Menu().VersionItem, Menu().UsersItem,
                              Menu().ChangeUserItem})
    EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
  EXPECT_EQ(MenuUi().PrintFrame->ui->TulostaBtn->text().toStdString(),
            UIText(PrintFrameTextsStart + 14));

  // Back on a page and to the file tab again: the page last shown, with its help context.
  Ui().ToolBarPager->SetActivePage(0);
  Form->ToolBarPagerTabClick(Ui().ToolBarPager, 0);
  EXPECT_FALSE(Menu().isVisible());
  OpenFileMenu();
  EXPECT_EQ(MenuUi().Pages->currentWidget(), MenuUi().OptionsList);
  EXPECT_EQ(DesignModel.HelpContextId, 170);
}

TEST_F(FileMenuTest, TheInformationPageShowsVersionSystemFreeMemoryAndUserGroup) {
  SetFileVersionForTests("2.3.4");
  Start();
  OpenFileMenu();
  Menu().InfoMenu->click();
  EXPECT_EQ(MenuUi().ProgVerVal->text().toStdString(), "2.3.4 2023-05-15");
  EXPECT_EQ(ProgramVersion, "2.3.4");
  EXPECT_FALSE(MenuUi().WinVerVal->text().isEmpty());
  const QRegularExpressionMatch memory =
      QRegularExpression(QStringLiteral("^(\\d+) kB$")).match(MenuUi().MemVal->text());
  ASSERT_TRUE(memory.hasMatch()) << MenuUi().MemVal->text().toStdString();
  TMemoryStatus status;
  ASSERT_TRUE(GlobalMemoryStatus(status));
  EXPECT_GT(memory.captured(1).toULongLong(), 0U);
  EXPECT_LE(memory.captured(1).toULongLong(), status.TotalPhys >> 10);
  ASSERT_TRUE(UserGroupList);
  EXPECT_EQ(MenuUi().GroupPanel->text().toStdString(),
            UserGroupList->GetAboutRyhma(UserGroupFlags));
  // The information page's colours are the drawing colours 0 and 1.
  EXPECT_EQ(MenuUi().InfoPanel->StartColor(), ColorFromBgr(DrawingColors->GetColor(0)));
  EXPECT_EQ(MenuUi().ResentList->EndColor(), ColorFromBgr(DrawingColors->GetColor(1)));
}

TEST_F(FileMenuTest, AnUnreadableVersionShowsVerEr) {
  SetFileVersionForTests("");
  Start();
  EXPECT_EQ(ProgramVersion, "VerEr");
  EXPECT_EQ(MenuUi().ProgVerVal->text().toStdString(), "VerEr 2023-05-15");
  EXPECT_EQ(MenuUi().WinVerVal->text().toStdString(), "-");
}

TEST_F(FileMenuTest, TheNotesAndTermsOpenFromTheProgramFolderAndTheWebLinkReportsAFailure) {
  Start();
  std::vector<std::string> opened;
  bool succeeds = true;
  const TUrlOpener previous = SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return succeeds;
  });
  emit MenuUi().ReadmeVal->linkActivated(QString());
  emit MenuUi().EULALinkLbl->linkActivated(QString());
  EXPECT_EQ(opened, (std::vector<std::string>{"file://" + ProgDir() + "readme.txt",
                                              "file://" + ProgDir() + "TermsOfUse_Eng.rtf"}));
  const size_t asked = Messages.Count();
  Menu().SetSelvikURL("https://example.com/piles");
  EXPECT_NE(MenuUi().URLLbl->text().indexOf(
                "<a href=\"https://example.com/piles\">https://example.com/piles</a>"),
            -1);
  succeeds = false;
  emit MenuUi().URLLbl->linkActivated(QString());
  EXPECT_EQ(opened.back(), "https://example.com/piles");
  ASSERT_EQ(Messages.Count(), asked + 1);
  EXPECT_EQ(Messages.Last().Text, UIText(9));
  EXPECT_EQ(Messages.Last().DlgType, mtError);
  SetUrlOpener(previous);
}

// The information page offers the notes of this version, which ship in the program folder, and
// opens them; the links that lead nowhere (terms of use that do not ship, web addresses the
// program does not know) are not shown.
TEST_F(FileMenuTest, TheInformationPageOffersOnlyTheLinksThatLeadSomewhere) {
  fs::copy_file(fs::path(KORV_PROGRAM_DIR) / "readme.txt", ProgDir() + "readme.txt");
  Start();
  std::vector<std::string> opened;
  const TUrlOpener previous = SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  OpenFileMenu();
  Menu().InfoMenu->click();
  EXPECT_TRUE(MenuUi().ReadmeLbl->isVisible());
  EXPECT_TRUE(MenuUi().ReadmeVal->isVisible());
  EXPECT_EQ(MenuUi().ReadmeLbl->text().toStdString(), UIText(263));
  for (const QLabel* hidden : {MenuUi().EULALbl, MenuUi().EULALinkLbl, MenuUi().TermsOfUseLbl,
                               MenuUi().TermsOfUseLblLink, MenuUi().URLLbl})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  emit MenuUi().ReadmeVal->linkActivated(QString());
  EXPECT_EQ(opened, std::vector<std::string>{"file://" + ProgDir() + "readme.txt"});
  SetUrlOpener(previous);

  // The notes begin with what this version brings, then say what the program is, where it
  // keeps its files and what it does not do yet.
  const std::string notes = test::ReadFileBytes(ProgDir() + "readme.txt");
  EXPECT_EQ(notes.rfind("Korvalinjari " + TExeInfo().FileVersion() + "\n", 0), 0u);
  std::size_t at = 0;
  for (const char* heading : {"What is new in this version", "What the program is",
                              "Where it keeps its files", "What it does not do yet"}) {
    const std::size_t found = notes.find(std::string("\n") + heading + "\n", at);
    ASSERT_NE(found, std::string::npos) << heading;
    at = found + 1;
  }
  // A web address, once the program knows it, is offered.
  Menu().SetSelvikURL("https://example.com/piles");
  EXPECT_TRUE(MenuUi().URLLbl->isVisible());
}

// ---- Saving and opening -----------------------------------------------------------------------

TEST_F(FileMenuTest, SaveAsWritesTheDesignAndOpenReadsItBack) {
  Start();
  ChangeDesign();
  DesignModel.TargetTexts[1] = "Quay 7";
  DesignModel.TargetDate = EncodeDate(2024, 3, 5);  // the file keeps the day
  const TRect placement = DirectoryFormRect;
  FileDialogs.MoveTo({40, 50, 740, 550}, 123);
  const std::string file = Design("quay.Vuv");
  SaveAs(file);

  const TFileDialogRequest& save = FileDialogs.Last();
  EXPECT_EQ(save.Kind, TFileDialogKind::Save);
  EXPECT_EQ(save.Filter, "Win ver (*.Vuv)|*.Vuv|All files (*.*)|*.*");
  EXPECT_EQ(save.DefaultExt, "Vuv");
  EXPECT_EQ(save.InitialDir, WorkDir);  // no design folder yet
  EXPECT_EQ(save.HelpContext, 120);
  EXPECT_EQ(save.Placement, placement);
  // The dialog's placement is kept for the next dialog and the INI file.
  EXPECT_EQ(DirectoryFormRect, (TRect{40, 50, 740, 550}));
  EXPECT_EQ(DirSplitterPos, 123);

  const TDesignModel& m = DesignModel;
  ExpectDesignFile(file, false);
  EXPECT_EQ(m.CurrentFolder, Design(""));
  EXPECT_EQ(Menu().MRUFiles(), std::vector<std::string>{file});
  // Back on the page the user came from, with the file's name and no changed mark.
  EXPECT_FALSE(Menu().isVisible());
  EXPECT_EQ(Ui().FileNameFld->text().toStdString(), file);
  EXPECT_EQ(Ui().StatusBar->PanelText(0), QString());
  const TDesignInputs saved = CaptureDesignInputs();

  // A new design, then the file through the open dialog.
  OpenFileMenu();
  Menu().NewMenu->click();
  EXPECT_EQ(m.FillType, FillNone);
  EXPECT_EQ(m.CurrentFileName, "-");
  FileDialogs.Choose(file);
  OpenFileMenu();
  Menu().OpenMenu->click();
  const TFileDialogRequest& open = FileDialogs.Last();
  EXPECT_EQ(open.Kind, TFileDialogKind::Open);
  EXPECT_EQ(open.InitialDir, Design(""));
  EXPECT_EQ(open.HelpContext, 130);
  EXPECT_EQ(open.Placement, (TRect{40, 50, 740, 550}));
  EXPECT_TRUE(CaptureDesignInputs() == saved);
  EXPECT_EQ(m.TargetTexts[1], "Quay 7");
  EXPECT_EQ(m.CurrentFileName, file);
  EXPECT_FALSE(m.ModelChanged);
  // The window shows the opened design on the pile page.
  EXPECT_EQ(Ui().ToolBarPager->currentIndex(), Form->FPilePageId);
  EXPECT_EQ(Ui().PileTypeBtn->text().toStdString(), UIText(72));
  EXPECT_EQ(Ui().ProjectFld->text().toStdString(), "Quay 7");
}

// A design saved with a pile and a steel grade of the user's own, both renamed in the user
// lists since: opening it lists both with their two names as changed, and the design opens
// changed, with the mark in the status bar. Saved again, it is the design of its file.
TEST_F(FileMenuTest, ADesignWhoseOwnProductsWereRenamedOpensChanged) {
  Start();
  TDesignModel& m = DesignModel;
  TPileRec pile = test::FindVyPile("VYs800/12.5").PileRec();
  pile.PileName = "VYs-oma";
  pile.FileId = 46100.25;
  VyPileLists[2]->Lista().Add(pile.PileName, std::make_unique<TPileClass>(pile));
  TTerasRec steel = PileSteelLists[1]->TerasObj(0)->Lujuus();
  steel.TerLujTxt = "MYS460";
  steel.FileId = 46100.5;
  steel.AMRaja = 460;
  PileSteelLists[4]->Lista().Add(steel.TerLujTxt, TTerasMaterClass::CreateParam(steel));
  m.PileRecs[1] = pile;
  m.SteelRecs[1] = steel;
  // The lower pile of the upper one's diameter, as the pile page offers it.
  m.PileRecs[2] = test::FindVyPile("VYs800/10").PileRec();
  const std::string file = Design("renamed.Vuv");
  m.FileNamed = false;
  ASSERT_EQ(SaveDesignFile(file), 0);

  // Renamed in the user lists, the grade also made stronger.
  TItemList& piles = VyPileLists[2]->Lista();
  const int p = piles.IndexOf("VYs-oma");
  ASSERT_GE(p, 0);
  pile.PileName = "VYs-uusi";
  dynamic_cast<TPileClass&>(*piles.Objects(p)).SetPileRec(pile);
  piles.SetStrings(p, pile.PileName);
  TItemList& steels = PileSteelLists[4]->Lista();
  const int s = steels.IndexOf("MYS460");
  ASSERT_GE(s, 0);
  steel.TerLujTxt = "MYS500";
  steel.AMRaja = 500;
  dynamic_cast<TTerasMaterClass&>(*steels.Objects(s)).SetLujuus(steel);
  steels.SetStrings(s, steel.TerLujTxt);

  TNoticeRecorder recorder;
  const std::vector<TCustomValueInfoList>& notices = recorder.Notices;
  const auto open = [&] { OpenThroughMenu(file); };
  open();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], (TCustomValueInfoList{{UIText(932), "VYs-oma -> VYs-uusi", true, true},
                                              {UIText(933), "MYS460 -> MYS500", true, true}}));
  ExpectDesignFile(file, true);
  EXPECT_EQ(Ui().StatusBar->PanelText(0).toStdString(), UIText(4));
  EXPECT_EQ(m.PileRecs[1].PileName, "VYs-uusi");

  OpenFileMenu();
  Menu().SaveMenu->click();
  EXPECT_FALSE(m.ModelChanged);
  open();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1][0], (TCustomValueInfo{UIText(932), "VYs-uusi", true}));
  ExpectDesignFile(file, false);
  EXPECT_EQ(Ui().StatusBar->PanelText(0).toStdString(), "");
}

// The text of a design file with the value of an attribute (its first occurrence) replaced.
std::string WithFileValue(std::string text, const std::string& attribute,
                          const std::string& value) {
  const std::string start = " " + attribute + "=\"";
  const std::size_t at = text.find(start);
  EXPECT_NE(at, std::string::npos) << attribute;
  if (at == std::string::npos) return text;
  const std::size_t from = at + start.size();
  return text.replace(from, text.find('"', from) - from, value);
}

// The same for the attribute of a named element ("Target", "date").
std::string WithElementValue(std::string text, const std::string& element,
                             const std::string& attribute, const std::string& value) {
  const std::size_t at = text.find("<" + element + " ");
  EXPECT_NE(at, std::string::npos) << element;
  if (at == std::string::npos) return text;
  return text.substr(0, at) + WithFileValue(text.substr(at), attribute, value);
}

// A design file with values that its fields do not take opens as the fields take it: the
// notice lists every value put in another's place, by the reader (an allowance against air
// deeper than the wall) and by the pile page (a lower pile of another diameter than the upper
// one, which the lower level's box does not offer), and the design opens changed. Saved, it is
// the design of its file again, and opens without a notice.
TEST_F(FileMenuTest, ValuesPutInPlaceOfTheFilesAreListedAndTheDesignOpensChanged) {
  Start();
  TDesignModel& m = DesignModel;
  ASSERT_EQ(m.FillType, FillNone);
  const TPileClass& upper = test::FindVyPile("VYs1000/16");
  const TPileClass& lower = test::FindVyPile("VYs800/10");
  m.PileRecs[1] = upper.PileRec();
  m.SteelRecs[1] = upper.PileStrength();
  m.PileRecs[2] = lower.PileRec();
  m.SteelRecs[2] = lower.PileStrength();
  const std::string file = Design("replaced.Vuv");
  m.FileNamed = false;
  ASSERT_EQ(SaveDesignFile(file), 0);
  test::WriteFileBytes(file, WithFileValue(test::ReadFileBytes(file), "outsideair1", "14.5"));

  TNoticeRecorder recorder;
  const std::vector<TCustomValueInfoList>& notices = recorder.Notices;
  const auto open = [&] { OpenThroughMenu(file); };
  open();
  // The lower level offers the piles of the upper one's diameter, the first chosen.
  const QComboBox* lowerBox = Form->PileFrame->ui->StandPileLev2CboBox;
  ASSERT_GT(lowerBox->count(), 0);
  EXPECT_EQ(m.PileRecs[2].Diameter, upper.PileRec().Diameter);
  EXPECT_EQ(m.PileRecs[2].PileName, lowerBox->itemText(0).toStdString());
  EXPECT_EQ(m.CorrosionAllowances.Air[1], 2.0);
  EXPECT_EQ(Form->PileFrame->ui->CorOutAirFld1->text(), "2.0");
  ASSERT_EQ(notices.size(), 1u);
  TCustomValueInfoList expected = {
      ReplacedValue(DesignFieldName(TDesignField::AirCorrosion, 1), "14.5", "2.0"),
      ReplacedValue(DesignFieldName(TDesignField::Pile, 2), "VYs800/10", m.PileRecs[2].PileName)};
  if (m.SteelRecs[2].TerLujTxt != lower.PileStrength().TerLujTxt)
    expected.push_back(ReplacedValue(DesignFieldName(TDesignField::PileSteel, 2),
                                     lower.PileStrength().TerLujTxt, m.SteelRecs[2].TerLujTxt));
  EXPECT_EQ(notices[0], expected);
  ExpectDesignFile(file, true);
  EXPECT_EQ(Ui().StatusBar->PanelText(0).toStdString(), UIText(4));
  // Leaving the page changes nothing more.
  const std::size_t messages = Messages.Count();
  OpenFileMenu();
  EXPECT_EQ(Messages.Count(), messages);
  EXPECT_EQ(m.CorrosionAllowances.Air[1], 2.0);
  // Closing asks whether to save the changed design; Cancel keeps it.
  Messages.Answer(mrCancel);
  EXPECT_FALSE(Form->close());
  EXPECT_EQ(Messages.Last().Text, UIText(5));

  Menu().SaveMenu->click();
  EXPECT_FALSE(m.ModelChanged);
  const TDesignInputs savedDesign = CaptureDesignInputs();
  open();
  EXPECT_EQ(notices.size(), 1u);
  ExpectDesignFile(file, false);
  EXPECT_EQ(Ui().StatusBar->PanelText(0).toStdString(), "");
  EXPECT_TRUE(CaptureDesignInputs() == savedDesign);
}

// A design made in the window and saved opens again exactly as it was: no notice, not changed,
// whatever its design code (with products or custom sizes), wall type and fill.
TEST_F(FileMenuTest, ADesignSavedByTheProgramOpensWithoutANoticeAndUnchanged) {
  Start();
  TNoticeRecorder recorder;
  std::vector<TCustomValueInfoList>& notices = recorder.Notices;
  const std::pair<QAction*, const char*> codes[] = {{Ui().FinCodeAction, "fin"},
                                                    {Ui().UKCodeAction, "uk"}};
  QAction* const walls[] = {Ui().ZavezErodAction, Ui().VYPileWallAction, Ui().ZigZagWallAction};
  QAction* const fills[] = {Ui().EmptyPile, Ui().CompPileWithBars, Ui().CompPileWithTube};
  int n = 0;
  for (const auto& [code, codeName] : codes)
    for (QAction* wall : walls)
      for (QAction* fill : fills) {
        SCOPED_TRACE(std::string(codeName) + " " + wall->objectName().toStdString() + " " +
                     fill->objectName().toStdString());
        OpenFileMenu();
        Menu().NewMenu->click();
        code->trigger();
        wall->trigger();
        fill->trigger();
        const std::string file = Design("made" + std::to_string(++n) + ".Vuv");
        SaveAs(file);
        const TDesignInputs made = CaptureDesignInputs();
        OpenFileMenu();
        Menu().NewMenu->click();
        FileDialogs.Choose(file);
        OpenFileMenu();
        Menu().OpenMenu->click();
        EXPECT_TRUE(notices.empty());
        notices.clear();
        ExpectDesignFile(file, false);
        EXPECT_EQ(Ui().StatusBar->PanelText(0).toStdString(), "");
        // The same design, but for the time of day of its date, which the file does not keep.
        TDesignInputs opened = CaptureDesignInputs();
        EXPECT_EQ(std::floor(opened.TargetDate), std::floor(made.TargetDate));
        opened.TargetDate = made.TargetDate;
        EXPECT_TRUE(opened == made);
      }
}

// A file's partial factor below the least its field takes (the field showed "0.00" and the
// calculation took 0.004), and an allowance of one decimal more than its field shows (the field
// showed 2.0 and the calculation took 2.04): each opens as its field shows it, the design gives
// the results of the design the program wrote with that value, the notice lists the value used
// and the design opens changed.
TEST_F(FileMenuTest, AFactorBelowItsFieldAndAnAllowanceOfOneDecimalMoreOpenAsTheFieldsShowThem) {
  Start();
  const Ui::TVivuzFrame& page = *Form->PileFrame->ui;
  const auto results = [&] {
    std::vector<std::string> shown;
    for (const QLabel* label : {static_cast<const QLabel*>(page.MRdLvl1Air),
                                static_cast<const QLabel*>(page.MRdLvl1Soil),
                                static_cast<const QLabel*>(page.NRdLvl1Air),
                                static_cast<const QLabel*>(page.VRdLvl1Air)})
      shown.push_back(label->text().toStdString());
    return shown;
  };
  // The new design as the program writes it: gamma_M0 1.00, 2.0 mm against air.
  const std::string file = Design("fields.Vuv");
  SaveAs(file);
  ASSERT_EQ(Ui().PileSafety0Fld->text(), "1.00");
  ASSERT_EQ(page.CorOutAirFld1->text(), "2.0");
  const std::vector<std::string> written = results();
  const std::string bytes = test::ReadFileBytes(file);

  TNoticeRecorder recorder;
  const struct {
    const char* Attribute;
    const char* Text;
    const TPictureField* Field;
    const char* Shown;
    TCustomValueInfo Listed;
  } cases[] = {
      {"steel_factor", "0.004", Ui().PileSafety0Fld, "1.00",
       ReplacedValue(DesignFieldName(TDesignField::GammaM0), "0.004", "1.00")},
      {"outsideair1", "2.04", page.CorOutAirFld1, "2.0",
       ReplacedValue(DesignFieldName(TDesignField::AirCorrosion, 1), "2.04", "2.0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Attribute) + "=" + c.Text);
    const std::string changed = Design(std::string(c.Attribute) + ".Vuv");
    test::WriteFileBytes(changed, WithFileValue(bytes, c.Attribute, c.Text));
    if (DesignModel.ModelChanged) Messages.Answer(mrNo);
    recorder.Notices.clear();
    OpenThroughMenu(changed);
    EXPECT_EQ(c.Field->text().toStdString(), c.Shown);
    EXPECT_EQ(results(), written);
    ASSERT_EQ(recorder.Notices.size(), 1u);
    EXPECT_EQ(recorder.Notices[0], TCustomValueInfoList{c.Listed});
    ExpectDesignFile(changed, true);
  }
}

// Four files edited by hand: a wall type, a fill and a date that name none the program has are
// listed in the notice with the value the design takes, and the design opens changed; a project
// text longer than its field (69 characters) is kept whole while its field is only entered and
// left, and the design is not changed. Saved, each file holds what the window showed.
TEST_F(FileMenuTest, ValuesThatNameNoChoiceAreListedAndALongProjectTextIsKeptWhole) {
  Start();
  Ui().ZigZagWallAction->trigger();
  Ui().CompPileWithBars->trigger();
  const std::string file = Design("four.Vuv");
  SaveAs(file);
  const std::string bytes = test::ReadFileBytes(file);
  std::string longText;
  for (int i = 0; i < 112; ++i)
    longText += static_cast<char>('0' + i % 10);
  const std::string today = FormatDesignFileDate(Now());
  const TDesignModel& m = DesignModel;
  TNoticeRecorder recorder;
  const struct {
    const char* Element;
    const char* Attribute;
    std::string Text;
    std::optional<TCustomValueInfo> Listed;
    std::function<bool()> Shown;
    std::string Saved;  // the attribute in the saved file
  } cases[] = {
      {"Wall", "wall_type", "ZigzagWall2",
       ReplacedValue(DesignFieldName(TDesignField::WallType), "ZigzagWall2", UIText(55)),
       [&] {
         return m.WallType == WallTypeZavezErod &&
                Ui().WallTypeBtn->text().toStdString() == UIText(55);
       },
       "ZavezErod"},
      {"Pile", "structure_type", "concrete_fill+bars",
       ReplacedValue(DesignFieldName(TDesignField::FillType), "concrete_fill+bars", UIText(70)),
       [&] {
         return m.FillType == FillNone && Ui().PileTypeBtn->text().toStdString() == UIText(70);
       },
       "no_fill"},
      {"Target", "date", "2026-31-31",
       ReplacedValue(DesignFieldName(TDesignField::TargetDate), "2026-31-31", today),
       [&] { return Ui().DatePicker->Date() == std::floor(Now()); }, today},
      {"Target", "project_identifier", longText, std::nullopt,
       [&] {
         // Entered and left without an edit.
         Ui().ProjectFld->DoExit();
         return m.TargetTexts[1] == longText && Ui().ProjectFld->text().toStdString() == longText;
       },
       longText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Attribute) + "=" + c.Text);
    const std::string changed = Design(std::string(c.Attribute) + ".Vuv");
    test::WriteFileBytes(changed, WithElementValue(bytes, c.Element, c.Attribute, c.Text));
    if (m.ModelChanged) Messages.Answer(mrNo);
    recorder.Notices.clear();
    OpenThroughMenu(changed);
    EXPECT_TRUE(c.Shown());
    TCustomValueInfoList listed;
    for (const TCustomValueInfoList& notice : recorder.Notices)
      listed.insert(listed.end(), notice.begin(), notice.end());
    if (c.Listed) {
      EXPECT_NE(std::find(listed.begin(), listed.end(), *c.Listed), listed.end());
    } else {
      EXPECT_TRUE(listed.empty());
    }
    ExpectDesignFile(changed, c.Listed.has_value());
    Menu().SaveMenu->click();
    EXPECT_FALSE(m.ModelChanged);
    const std::string saved = test::ReadFileBytes(changed);
    const std::size_t element = saved.find(std::string("<") + c.Element + " ");
    ASSERT_NE(element, std::string::npos);
    EXPECT_NE(saved.find(std::string(" ") + c.Attribute + "=\"" + c.Saved + "\"", element),
              std::string::npos);
  }
}

// The comparison structure chosen, an HZ-M/AZ system or a wall of tubes, is a change of the
// design and is saved with it: saved, then another chosen for a new design, the design opened
// again compares with its own (the same system, grade and costs), unchanged. A file without it
// opens as a comparison of tubes.
TEST_F(FileMenuTest, TheComparisonStructureChosenIsSavedWithTheDesign) {
  Start();
  const Ui::TVivuzFrame& page = *Form->PileFrame->ui;
  TDesignModel& m = DesignModel;
  ASSERT_EQ(m.UserStructureKind, 0);
  Choose(page.UserWallTypeCboBox, 1);
  EXPECT_TRUE(m.ModelChanged);
  m.ModelChanged = false;
  Choose(page.HzProfileCboBox, "HZ 1080M B");
  Choose(page.HzAzSystemCboBox, "14");
  Choose(page.HzAzIntermediaryPilesCboBox, "AZ 26-700N");
  Choose(page.HzAzSteelGradeCboBox, "S430GP");
  EXPECT_TRUE(m.ModelChanged);
  ASSERT_EQ(m.HzAzWallKey, "HZ 1080M B - 14 - AZ 26-700N");
  ASSERT_EQ(m.HzAzSteelGrade, "S430GP");
  const std::string file = Design("comparison.Vuv");
  SaveAs(file);
  ClickTab(5);  // the quantities page
  const double cost = m.TotalCost[2];
  const std::string moment = page.HzAzMWallFld->text().toStdString();

  OpenFileMenu();
  Menu().NewMenu->click();
  Choose(page.HzProfileCboBox, "HZ 680M");
  Choose(page.HzAzSteelGradeCboBox, "S240GP");
  Choose(page.UserWallTypeCboBox, 0);
  EXPECT_EQ(m.UserStructureKind, 0);
  Messages.Answer(mrNo);
  OpenThroughMenu(file);
  ExpectDesignFile(file, false);
  EXPECT_EQ(m.UserStructureKind, 1);
  EXPECT_EQ(page.UserWallTypeCboBox->currentIndex(), 1);
  EXPECT_FALSE(page.HzAzPanel->isHidden());
  EXPECT_EQ(m.HzAzWallKey, "HZ 1080M B - 14 - AZ 26-700N");
  EXPECT_EQ(page.HzAzCodeFld->text().toStdString(), m.HzAzWallKey);
  EXPECT_EQ(page.HzAzSteelGradeCboBox->currentText().toStdString(), "S430GP");
  EXPECT_EQ(page.HzAzMWallFld->text().toStdString(), moment);
  ClickTab(5);
  EXPECT_EQ(m.TotalCost[2], cost);

  // A file of an older program: of tubes, without a word.
  std::string older = test::ReadFileBytes(file);
  for (const char* attribute : {" kind=\"hz_az\"", " hzaz_code=\"HZ 1080M B - 14 - AZ 26-700N\"",
                                " hzaz_grade=\"S430GP\""}) {
    const std::size_t at = older.find(attribute);
    ASSERT_NE(at, std::string::npos) << attribute;
    older.erase(at, std::string(attribute).size());
  }
  const std::string olderFile = Design("older.Vuv");
  test::WriteFileBytes(olderFile, older);
  TNoticeRecorder recorder;
  OpenThroughMenu(olderFile);
  ExpectDesignFile(olderFile, false);
  EXPECT_TRUE(recorder.Notices.empty());
  EXPECT_EQ(m.UserStructureKind, 0);
  EXPECT_EQ(page.UserWallTypeCboBox->currentIndex(), 0);
  EXPECT_TRUE(page.HzAzPanel->isHidden());
}

// An upper pile that no list holds: the notice names it as not found, and lists every value that
// the pile page put in its place, the lower pile and both steels with it, not only the pile.
TEST_F(FileMenuTest, APileNotFoundListsEveryValueThePagePutsInItsPlace) {
  Start();
  TDesignModel& m = DesignModel;
  const TPileClass& upper = test::FindVyPile("VYs1000/16");
  const TPileClass& lower = test::FindVyPile("VYs1000/14.2");
  m.PileRecs[1] = upper.PileRec();
  m.PileRecs[2] = lower.PileRec();
  const TItemList& steels = PileSteelLists[1]->Lista();
  ASSERT_GE(steels.Count(), 3);
  m.SteelRecs[1] = PileSteelLists[1]->TerasObj(steels.Count() - 1)->Lujuus();
  m.SteelRecs[2] = PileSteelLists[1]->TerasObj(steels.Count() - 2)->Lujuus();
  const std::string steel1 = m.SteelRecs[1].TerLujTxt, steel2 = m.SteelRecs[2].TerLujTxt;
  const std::string file = Design("unknown.Vuv");
  m.FileNamed = false;
  ASSERT_EQ(SaveDesignFile(file), 0);
  std::string text = WithFileValue(test::ReadFileBytes(file), "product_id1", "12345.5");
  test::WriteFileBytes(file, WithFileValue(text, "profile_name1", "VYs-tuntematon"));

  TNoticeRecorder recorder;
  const std::vector<TCustomValueInfoList>& notices = recorder.Notices;
  FileDialogs.Choose(file);
  OpenFileMenu();
  Menu().OpenMenu->click();
  // The page's first pile in place of the one not found, and what hangs on it.
  ASSERT_NE(m.SelectedPile[1], nullptr);
  EXPECT_EQ(m.PileRecs[1].PileName,
            Form->PileFrame->ui->StandPileLev1CboBox->itemText(0).toStdString());
  ASSERT_EQ(notices.size(), 1u);
  TCustomValueInfoList expected = {{UIText(932), "VYs-tuntematon", false},
                                   ReplacedValue(DesignFieldName(TDesignField::Pile, 1),
                                                 "VYs-tuntematon", m.PileRecs[1].PileName)};
  const std::pair<std::string, std::string> values[] = {{"VYs1000/14.2", m.PileRecs[2].PileName},
                                                        {steel1, m.SteelRecs[1].TerLujTxt},
                                                        {steel2, m.SteelRecs[2].TerLujTxt}};
  // As the page takes them: the lower pile, the upper steel, the lower steel (in the pages'
  // order: piles and steels by level).
  if (values[1].first != values[1].second)
    expected.push_back(ReplacedValue(DesignFieldName(TDesignField::PileSteel, 1), values[1].first,
                                     values[1].second));
  if (values[0].first != values[0].second)
    expected.push_back(
        ReplacedValue(DesignFieldName(TDesignField::Pile, 2), values[0].first, values[0].second));
  if (values[2].first != values[2].second)
    expected.push_back(ReplacedValue(DesignFieldName(TDesignField::PileSteel, 2), values[2].first,
                                     values[2].second));
  // A file whose piles the lists do not hold: the lower pile and both steels changed with the
  // pile.
  EXPECT_EQ(expected.size(), 5u);
  EXPECT_EQ(notices[0], expected);
  ExpectDesignFile(file, true);
  EXPECT_EQ(Ui().StatusBar->PanelText(0).toStdString(), UIText(4));
}

// The wall angle of a zig-zag comparison structure is saved with the design and comes back
// with it.
TEST_F(FileMenuTest, TheComparisonStructuresAngleComesBackWithTheDesign) {
  Start();
  Ui().ZigZagWallAction->trigger();
  TPictureField* field = Form->PileFrame->ui->UserSheetAngleFld;
  ASSERT_FALSE(field->isHidden());
  TypeAndLeave(field, "33.3");
  EXPECT_EQ(DesignModel.SheetAngle[2], 33.3);
  const std::string file = Design("angle.Vuv");
  SaveAs(file);
  OpenFileMenu();
  Menu().NewMenu->click();
  EXPECT_EQ(DesignModel.SheetAngle[2], 20);
  FileDialogs.Choose(file);
  OpenFileMenu();
  Menu().OpenMenu->click();
  EXPECT_EQ(DesignModel.WallType, WallTypeZigZagWall);
  EXPECT_EQ(DesignModel.SheetAngle[2], 33.3);
  EXPECT_EQ(field->text(), "33.3");
}

// A design saved without a sheet-pile profile (the makers' lists ship empty) opens again without
// one after its maker's list has gained a profile: the same results, nothing marked changed,
// the page's notice of the missing profile. A maker the user then chooses offers its first
// profile.
TEST_F(FileMenuTest, ADesignWithoutASheetPileProfileOpensAgainWithoutOne) {
  Start();
  TDesignModel& m = DesignModel;
  Ui::TVivuzFrame& page = *Form->PileFrame->ui;
  ASSERT_EQ(m.SelectedSheetPile[1], nullptr);
  ASSERT_EQ(m.SelectedSheetPile[2], nullptr);
  const auto results = [&] {
    std::vector<std::string> shown;
    for (const QLabel* label : {static_cast<const QLabel*>(page.BFordwardFld),
                                static_cast<const QLabel*>(page.MRdLvl1Air),
                                static_cast<const QLabel*>(page.MRdLvl1Soil),
                                static_cast<const QLabel*>(page.NRdLvl1Air),
                                static_cast<const QLabel*>(page.MrsUserFld)})
      shown.push_back(label->text().toStdString());
    return shown;
  };
  const std::vector<std::string> before = results();
  const std::string file = Design("noprofile.Vuv");
  SaveAs(file);

  // A profile of 1156 mm in the list of the design's maker and of its comparison structure.
  for (const int32_t maker : {m.SheetPileMakers[1].Id, m.SheetPileMakers[2].Id}) {
    if (SheetPileLists[maker][1]->Lista().IndexOf("AZ 46-1156") >= 0) continue;
    TSheetPileRec rec;
    rec.PileName = "AZ 46-1156";
    rec.FileId = 45000;
    rec.Flags = 3;
    rec.SysWidth = 1.156;
    rec.Weight = 180;
    rec.Area = 230;
    SheetPileLists[maker][1]->Lista().Add(rec.PileName, std::make_unique<TSheetPileClass>(rec));
  }
  FileDialogs.Choose(file);
  OpenFileMenu();
  Menu().OpenMenu->click();
  EXPECT_EQ(m.CurrentFileName, file);
  EXPECT_EQ(m.SelectedSheetPile[1], nullptr);
  EXPECT_EQ(m.SelectedSheetPile[2], nullptr);
  EXPECT_EQ(page.StandSheetPileCboBox->currentIndex(), -1);
  EXPECT_EQ(page.UserSheetPileCboBox->currentIndex(), -1);
  EXPECT_EQ(results(), before);
  EXPECT_FALSE(m.ModelChanged);
  EXPECT_FALSE(page.NoSheetPileLbl->isHidden());

  Choose(page.StandFactorCboBox, page.StandFactorCboBox->currentIndex());
  EXPECT_EQ(page.StandSheetPileCboBox->currentText().toStdString(), "AZ 46-1156");
  ASSERT_NE(m.SelectedSheetPile[1], nullptr);
  EXPECT_EQ(m.SheetPileRecs[1].PileName, "AZ 46-1156");
  EXPECT_TRUE(m.ModelChanged);
}

// The comparison structure of tubes shows its sheet-pile section and angle as the wall type
// chosen on the ribbon has them; of the HZ-M/AZ kind, neither.
TEST_F(FileMenuTest, TheComparisonStructuresFieldsFollowTheWallTypeChosenOnTheRibbon) {
  Start();
  const auto& p = *Form->PileFrame->ui;
  const auto shown = [&](QWidget* w) { return w->isVisibleTo(Form->PileFrame); };
  const struct {
    QAction* Wall;
    bool Section, Angle;
  } cases[] = {{Ui().ZigZagWallAction, true, true},
               {Ui().VYPileWallAction, false, false},
               {Ui().ZavezErodAction, true, false},
               {Ui().ZigZagWallAction, true, true}};
  for (const auto& c : cases) {
    c.Wall->trigger();
    SCOPED_TRACE(DesignModel.WallType);
    EXPECT_EQ(shown(p.UserSecElemPanel), c.Section);
    EXPECT_EQ(shown(p.UserSheetAngleFld), c.Angle);
    EXPECT_EQ(shown(p.UserSheetAngleLbl1), c.Angle);
  }
  Choose(p.UserWallTypeCboBox, 1);
  Ui().ZavezErodAction->trigger();
  Ui().ZigZagWallAction->trigger();
  EXPECT_FALSE(shown(p.UserSecElemPanel));
  EXPECT_FALSE(shown(p.UserSheetAngleFld));
}

TEST_F(FileMenuTest, SaveUpdatesTheOwnFileKeepingUnknownElementsSaveAsWritesANewDocument) {
  Start();
  const std::string file = Design("own.Vuv");
  SaveAs(file);
  std::string text = test::ReadFileBytes(file);
  const auto end = text.rfind("</SelvikMemberXML>");
  ASSERT_NE(end, std::string::npos);
  text.insert(end, "<Survey by=\"Tavo\">kept</Survey>\r\n");
  test::WriteFileBytes(file, text);
  ASSERT_EQ(Menu().OpenFileByName(file), DesignFileRead);

  ChangeDesign();
  OpenFileMenu();
  Menu().SaveMenu->click();
  EXPECT_EQ(FileDialogs.Count(), 1U);  // no dialog for a design with a file
  EXPECT_FALSE(DesignModel.ModelChanged);
  EXPECT_NE(test::ReadFileBytes(file).find("<Survey by=\"Tavo\">kept</Survey>"), std::string::npos);
  ASSERT_EQ(OpenDesignFile(file), DesignFileRead);
  EXPECT_EQ(DesignModel.FillType, FillFilled);

  // Save As always writes a new document, even over the design's own file.
  const std::string copy = Design("copy.Vuv");
  SaveAs(copy);
  EXPECT_EQ(test::ReadFileBytes(copy).find("Survey"), std::string::npos);
  SaveAs(file);
  EXPECT_EQ(test::ReadFileBytes(file).find("Survey"), std::string::npos);
  EXPECT_EQ(Menu().MRUFiles(), (std::vector<std::string>{file, copy}));
}

TEST_F(FileMenuTest, SaveOfADesignWithoutAFileIsSaveAsAndTheRibbonSaveFetchesTheInputsFirst) {
  Start();
  ChangeDesign();
  const std::string file = Design("first.Vuv");
  FileDialogs.Choose(file);
  Ui().SaveAction->trigger();
  EXPECT_EQ(FileDialogs.Last().Kind, TFileDialogKind::Save);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(Ui().FileNameFld->text().toStdString(), file);
  EXPECT_EQ(Ui().StatusBar->PanelText(0), QString());

  // The ribbon's save of a design with a file writes it without a dialog.
  Ui().EmptyPile->trigger();
  Ui().SaveAction->trigger();
  EXPECT_EQ(FileDialogs.Count(), 1U);
  EXPECT_FALSE(DesignModel.ModelChanged);
  ASSERT_EQ(OpenDesignFile(file), DesignFileRead);
  EXPECT_EQ(DesignModel.FillType, FillNone);
}

TEST_F(FileMenuTest, AFailedSaveAsNamesTheFileAndTheReasonAndKeepsTheDesignsName) {
  Start();
  const std::string file = Design("kept.Vuv");
  SaveAs(file);
  ChangeDesign();
  test::WriteFileBytes(Root.File("plain"), "a file, not a folder");
  const std::string bad = Root.File("plain/new.Vuv");
  FileDialogs.Choose(bad);
  OpenFileMenu();
  Menu().SaveAsMenu->click();

  EXPECT_EQ(Messages.Last().DlgType, mtError);
  EXPECT_NE(Messages.Last().Text.find(bad), std::string::npos);
  EXPECT_NE(Messages.Last().Text.find("Cannot save file"), std::string::npos);
  const TDesignModel& m = DesignModel;
  ExpectDesignFile(file, true);
  EXPECT_EQ(Menu().MRUFiles(), std::vector<std::string>{file});
  // The file menu stays, and the window shows the design's own name and its changed mark.
  EXPECT_TRUE(Menu().isVisible());
  EXPECT_EQ(Ui().FileNameFld->text().toStdString(), file);
  EXPECT_EQ(Ui().StatusBar->PanelText(0).toStdString(), UIText(4));
  EXPECT_TRUE(LogText().find("FMF:SDF poikkeus EInOutError") != std::string::npos);

  // The same for a design that had no file yet: it stays unnamed.
  Messages.Answer(mrNo);
  OpenFileMenu();
  Menu().NewMenu->click();
  ChangeDesign();
  FileDialogs.Choose(bad);
  Ui().SaveAction->trigger();
  EXPECT_EQ(m.CurrentFileName, "-");
  EXPECT_EQ(m.CurrentFileTitle, "NoNameVuv");
  EXPECT_FALSE(m.FileNamed);
  EXPECT_TRUE(m.ModelChanged);
}

// A design whose file the user may not write is not saved over it: the message names the file
// and the reason, the design stays changed, and Save As to another file works.
TEST_F(FileMenuTest, AWriteProtectedFileIsNotReplacedAndTheDesignStaysChanged) {
  Start();
  const std::string file = Design("protected.Vuv");
  SaveAs(file);
  const std::string bytes = test::ReadFileBytes(file);
  ::chmod(file.c_str(), 0444);
  ChangeDesign();
  OpenFileMenu();
  Menu().SaveMenu->click();
  EXPECT_EQ(Messages.Last().DlgType, mtError);
  EXPECT_NE(Messages.Last().Text.find(file), std::string::npos) << Messages.Last().Text;
  EXPECT_NE(Messages.Last().Text.find("write-protected"), std::string::npos)
      << Messages.Last().Text;
  EXPECT_EQ(test::ReadFileBytes(file), bytes);
  ExpectDesignFile(file, true);

  const std::string other = Design("elsewhere.Vuv");
  FileDialogs.Choose(other);
  Menu().SaveAsMenu->click();
  ExpectDesignFile(other, false);
  ASSERT_EQ(OpenDesignFile(other), DesignFileRead);
  EXPECT_EQ(DesignModel.FillType, FillFilled);
  EXPECT_EQ(test::ReadFileBytes(file), bytes);
}

// A save that would make the design's file larger than the program opens is refused: the
// message names the file, the size it would have had and the largest size of a design file; the
// file stays as it was and the design stays changed, to be saved under another name.
TEST_F(FileMenuTest, ASaveThatWouldPassTheSizeLimitIsRefusedAndTheFileKept) {
  Start();
  const std::string file = Design("large.Vuv");
  SaveAs(file);
  const std::string bytes = test::DesignFileOfSize(test::ReadFileBytes(file),
                                                   TSelvikMemberXMLDocument::MaxFileSize, 10, false);
  test::WriteFileBytes(file, bytes);
  OpenThroughMenu(file);
  ExpectDesignFile(file, false);
  ChangeDesign();
  const std::size_t shown = Messages.Count();
  OpenFileMenu();
  Menu().SaveMenu->click();
  ASSERT_EQ(Messages.Count(), shown + 1);
  const TAppMessageRequest& message = Messages.Last();
  EXPECT_EQ(message.DlgType, mtError);
  const std::string start = "The design was not saved to the file\r" + file +
                            "\r\rThe file would have been 419431";
  const std::string end =
      " bytes, but a design file may be at most 4194304 bytes. The file is as it was.";
  EXPECT_EQ(message.Text.substr(0, start.size()), start) << message.Text;
  ASSERT_GT(message.Text.size(), end.size());
  EXPECT_EQ(message.Text.substr(message.Text.size() - end.size()), end) << message.Text;
  EXPECT_EQ(test::ReadFileBytes(file), bytes);
  ExpectDesignFile(file, true);
}

TEST_F(FileMenuTest, AnOwnFileThatNoLongerReadsIsLeftAndSaveAsIsOffered) {
  Start();
  const std::string file = Design("spoilt.Vuv");
  SaveAs(file);
  ChangeDesign();
  test::WriteFileBytes(file, "not a design");

  // No: nothing is written and the design stays changed.
  Messages.Answer(mrNo);
  OpenFileMenu();
  Menu().SaveMenu->click();
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo));
  EXPECT_NE(Messages.Last().Text.find(file), std::string::npos);
  EXPECT_EQ(test::ReadFileBytes(file), "not a design");
  EXPECT_TRUE(DesignModel.ModelChanged);
  EXPECT_EQ(FileDialogs.Count(), 1U);

  // Yes: the save dialog, and the design goes into the new file.
  const std::string rescue = Design("rescue.Vuv");
  Messages.Answer(mrYes);
  FileDialogs.Choose(rescue);
  Menu().SaveMenu->click();
  EXPECT_EQ(test::ReadFileBytes(file), "not a design");
  EXPECT_EQ(DesignModel.CurrentFileName, rescue);
  EXPECT_FALSE(DesignModel.ModelChanged);
  ASSERT_EQ(OpenDesignFile(rescue), DesignFileRead);
  EXPECT_EQ(DesignModel.FillType, FillFilled);
}

// ---- One design file, two programs -----------------------------------------------------------

// Another program saves the design's file after this one read it (here, a write behind this
// program's back: the upper level's allowance against air made 2.8). A save of this program then
// asks before it replaces the file: Yes replaces it, No saves the design through the save dialog
// under another name, Cancel saves nothing; the focus is on Cancel, so that Enter saves nothing.
// Without another writer nothing is asked.
TEST_F(FileMenuTest, ASaveOverAFileThatAnotherProgramWroteAsksFirst) {
  Start();
  const std::string file = Design("shared.Vuv");
  const std::string copy = Design("mine.Vuv");
  const TDesignModel& m = DesignModel;
  auto theirs = [](std::string bytes) {
    const std::size_t at = bytes.find("outsideair1=\"") + 13;
    bytes.replace(at, bytes.find('"', at) - at, "2.8");
    return bytes;
  };
  auto airInTheFile = [](const std::string& path) {
    const std::string bytes = test::ReadFileBytes(path);
    const std::size_t at = bytes.find("outsideair1=\"") + 13;
    return bytes.substr(at, bytes.find('"', at) - at);
  };
  auto fillInTheFile = [](const std::string& path) {
    return test::ReadFileBytes(path).find("structure_type=\"filled\"") != std::string::npos;
  };
  struct TCase {
    const char* Name;
    std::vector<int> Answers;       // to the question, then to the save dialog's (No)
    bool Replaced;                  // the file holds this design
    const char* DesignFile;         // the design's file afterwards
  } cases[] = {
      {"Yes replaces", {mrYes}, true, "shared.Vuv"},
      {"No saves under another name", {mrNo, mrOk}, false, "mine.Vuv"},
      {"No, then the save dialog cancelled", {mrNo, mrCancel}, false, "shared.Vuv"},
      {"Cancel", {mrCancel}, false, "shared.Vuv"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(copy);
    Ui().EmptyPile->trigger();
    SaveAs(file);
    // This program's own saves ask nothing.
    Ui().FilledPile->trigger();
    const size_t asked = Messages.Count();
    const size_t dialogs = FileDialogs.Count();
    Ui().SaveAction->trigger();
    EXPECT_EQ(Messages.Count(), asked);
    EXPECT_TRUE(fillInTheFile(file));
    Ui().EmptyPile->trigger();
    ASSERT_TRUE(m.ModelChanged);
    // The other program's save, then this one's.
    const std::string other = theirs(test::ReadFileBytes(file));
    test::WriteFileBytes(file, other);
    for (std::size_t i = 0; i < c.Answers.size(); ++i) {
      if (i == 0) Messages.Answer(c.Answers[i]);
      if (i == 1 && c.Answers[i] == mrOk) FileDialogs.Choose(copy);
      if (i == 1 && c.Answers[i] == mrCancel) FileDialogs.Cancel();
    }
    OpenFileMenu();
    Menu().SaveMenu->click();
    ASSERT_EQ(Messages.Count(), asked + 1);
    const TAppMessageRequest& question = Messages.Last();
    EXPECT_EQ(question.Text, FormatMessageText(UIText(153), {file}));
    EXPECT_EQ(question.DlgType, mtWarning);
    EXPECT_EQ(question.Buttons, Btn(mbYes) | Btn(mbNo) | Btn(mbCancel));
    EXPECT_EQ(question.FocusIndex, 2);  // Enter saves nothing
    EXPECT_EQ(FileDialogs.Count(), dialogs + (c.Answers.size() > 1 ? 1 : 0));
    if (c.Answers.size() > 1) {
      EXPECT_EQ(FileDialogs.Last().Kind, TFileDialogKind::Save);
    }
    EXPECT_EQ(m.CurrentFileName, Design(c.DesignFile));
    const bool saved = c.Replaced || std::string(c.DesignFile) == "mine.Vuv";
    EXPECT_EQ(m.ModelChanged, !saved);
    EXPECT_EQ(Ui().StatusBar->PanelText(0).isEmpty(), saved);
    if (c.Replaced) {
      EXPECT_FALSE(fillInTheFile(file));
      EXPECT_EQ(airInTheFile(file), "2.0");
    } else {
      EXPECT_EQ(test::ReadFileBytes(file), other);
    }
    if (std::string(c.DesignFile) == "mine.Vuv") {
      EXPECT_FALSE(fillInTheFile(copy));
      EXPECT_EQ(Menu().MRUFiles().front(), copy);
    } else {
      EXPECT_FALSE(fs::exists(copy));
    }
    EXPECT_EQ(Messages.Unanswered(), 0u);
  }
}

// The same file saved over from the close question: Yes asks again about the other program's
// save, and Cancel keeps the window open with the design as it was. Save As onto the design's own
// file does not ask (the save dialog asks before it replaces a file).
TEST_F(FileMenuTest, TheCloseQuestionsYesAsksAboutAFileAnotherProgramWrote) {
  Start();
  const std::string file = Design("shared.Vuv");
  SaveAs(file);
  Ui().FilledPile->trigger();
  std::string other = test::ReadFileBytes(file);
  other.insert(other.rfind("</SelvikMemberXML>"), "<Survey by=\"Tavo\">theirs</Survey>\r\n");
  test::WriteFileBytes(file, other);
  const size_t asked = Messages.Count();
  Messages.Answer(mrYes).Answer(mrCancel);
  Ui().ExitAction->trigger();
  ASSERT_EQ(Messages.Count(), asked + 2);
  EXPECT_EQ(Messages.Requests()[asked].Text, UIText(5));
  EXPECT_EQ(Messages.Last().Text, FormatMessageText(UIText(153), {file}));
  EXPECT_TRUE(Form->isVisible());
  EXPECT_TRUE(DesignModel.ModelChanged);
  EXPECT_EQ(test::ReadFileBytes(file), other);

  SaveAs(file);
  EXPECT_EQ(Messages.Count(), asked + 2);
  EXPECT_EQ(test::ReadFileBytes(file).find("Survey"), std::string::npos);
  EXPECT_FALSE(DesignModel.ModelChanged);
  EXPECT_TRUE(CloseForm());
}

// gamma_M1 typed on the code page and Tab, then the wall type page: the design's resistance
// with the new factor and the changed mark; a click on VX large piles keeps the factor; the
// close button asks, and Yes saves it. gamma_M0 typed and not left: the close button asks as
// well, Cancel keeps the window and the typed value, No closes without saving it.
TEST_F(FileMenuTest, ATypedPartialFactorIsAChangeTheCloseButtonAsksAbout) {
  Start();
  const std::string file = Design("factors.Vuv");
  SaveAs(file);
  ClickTab(Form->FPilePageId);
  const double resistance = Ui().MRdLvl1Air->text().trimmed().toDouble();
  ASSERT_GT(resistance, 0);
  ClickTab(Form->FCodePageId);
  ActivateWindow(Form.get());
  QTest::mouseClick(Ui().PileSafety1Fld, Qt::LeftButton);
  Ui().PileSafety1Fld->selectAll();
  TypeKeys("1.2");
  PressKey(Qt::Key_Tab);
  ClickTab(Form->FPilePageId);
  EXPECT_TRUE(DesignModel.ModelChanged);
  EXPECT_EQ(Ui().StatusBar->PanelText(0).toStdString(), UIText(4));
  EXPECT_LT(Ui().MRdLvl1Air->text().trimmed().toDouble(), resistance);
  QTest::mouseClick(Ui().VXlGlowBtn, Qt::LeftButton);
  EXPECT_EQ(DesignModel.PileSeries, PileSeriesVX);
  EXPECT_EQ(DesignModel.PartialFactorSet.GammaM0, 1.0);
  EXPECT_EQ(DesignModel.PartialFactorSet.GammaM1, 1.2);
  EXPECT_EQ(Ui().PileSafety1Fld->text(), "1.20");
  const size_t asked = Messages.Count();
  Messages.Answer(mrYes);
  Form->close();
  ASSERT_EQ(Messages.Count(), asked + 1);
  EXPECT_EQ(Messages.Last().Text, UIText(5));
  EXPECT_FALSE(Form->isVisible());
  const std::string saved = test::ReadFileBytes(file);
  EXPECT_NE(saved.find("steel_factor1=\"1.20\""), std::string::npos);
  EXPECT_NE(saved.find("profile_type=\"VxlPile\""), std::string::npos);

  Form.reset();
  Start();
  ASSERT_EQ(Menu().OpenFileByName(file), DesignFileRead);
  Form->SetCalcFrame(1, false);
  EXPECT_EQ(Ui().PileSafety1Fld->text(), "1.20");
  ClickTab(Form->FCodePageId);
  ActivateWindow(Form.get());
  QTest::mouseClick(Ui().PileSafety0Fld, Qt::LeftButton);
  Ui().PileSafety0Fld->selectAll();
  TypeKeys("1.05");
  const size_t reopened = Messages.Count();
  Messages.Answer(mrCancel);
  Form->close();
  ASSERT_EQ(Messages.Count(), reopened + 1);
  EXPECT_EQ(Messages.Last().Text, UIText(5));
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(DesignModel.PartialFactorSet.GammaM0, 1.05);
  EXPECT_EQ(Ui().StatusBar->PanelText(0).toStdString(), UIText(4));
  Messages.Answer(mrNo);
  EXPECT_TRUE(CloseForm());
  EXPECT_EQ(test::ReadFileBytes(file), saved);
}

TEST_F(FileMenuTest, AFileThatCannotBeOpenedChangesNeitherTheListNorTheName) {
  Start();
  const std::string bad = Design("bad.Vuv");
  test::WriteFileBytes(bad, "<?xml version=\"1.0\"?><Other/>");
  FileDialogs.Choose(bad);
  OpenFileMenu();
  Menu().OpenMenu->click();
  EXPECT_EQ(Messages.Last().DlgType, mtError);
  EXPECT_TRUE(Menu().MRUFiles().empty());
  EXPECT_EQ(DesignModel.CurrentFileName, "-");
  EXPECT_FALSE(DesignModel.FileNamed);
  // The dialog's folder is where the next dialog starts.
  EXPECT_EQ(DesignModel.CurrentFolder, Design(""));

  // A cancelled dialog changes nothing but the dialog's placement.
  FileDialogs.MoveTo({1, 2, 303, 204}, 77);
  FileDialogs.Cancel();
  const size_t asked = Messages.Count();
  Ui().OpenAction->trigger();
  EXPECT_EQ(Messages.Count(), asked);
  EXPECT_EQ(DesignModel.CurrentFileName, "-");
  EXPECT_EQ(DirectoryFormRect, (TRect{1, 2, 303, 204}));
  EXPECT_EQ(DirSplitterPos, 77);
}

// ---- The unsaved-changes question -------------------------------------------------------------

enum class TLeave { New, Open, Recent };

struct TQuestionCase {
  TLeave Way;
  int Answer;
};

std::string CaseName(const TQuestionCase& c) {
  const char* way = c.Way == TLeave::New ? "New" : c.Way == TLeave::Open ? "Open" : "Recent";
  const char* answer = c.Answer == mrYes ? "Yes" : c.Answer == mrNo ? "No" : "Cancel";
  return std::string(way) + answer;
}

void PrintTo(const TQuestionCase& c, std::ostream* os) {
  *os << CaseName(c);
}

class UnsavedChangesTest : public FileMenuTest,
                           public ::testing::WithParamInterface<TQuestionCase> {};

TEST_P(UnsavedChangesTest, NewOpenAndARecentFileAskFirst) {
  const TQuestionCase c = GetParam();
  Start();
  const std::string other = OtherDesign();
  const std::string own = Design("own.Vuv");
  ASSERT_EQ(Menu().OpenFileByName(other), DesignFileRead);
  SaveAs(own);
  ChangeDesign();
  const std::string before = test::ReadFileBytes(own);
  const size_t dialogs = FileDialogs.Count();

  Messages.Answer(c.Answer);
  if (c.Way == TLeave::Open) FileDialogs.Choose(other);
  OpenFileMenu();
  switch (c.Way) {
    case TLeave::New:
      Menu().NewMenu->click();
      break;
    case TLeave::Open:
      Menu().OpenMenu->click();
      break;
    case TLeave::Recent:
      ASSERT_NE(RecentEntry(other), nullptr);
      RecentEntry(other)->click();
      break;
  }
  EXPECT_EQ(Messages.Last().Text, UIText(5));
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo) | Btn(mbCancel));
  const TDesignModel& m = DesignModel;
  if (c.Answer == mrCancel) {
    // The design stays as it is, changed, and nothing is opened.
    EXPECT_EQ(m.FillType, FillFilled);
    EXPECT_TRUE(m.ModelChanged);
    EXPECT_EQ(m.CurrentFileName, own);
    EXPECT_EQ(FileDialogs.Count(), dialogs);
    EXPECT_NE(MenuUi().AppMenu1->SelectedIndex(), MenuUi().AppMenu1->IndexOf(Menu().NewMenu));
    EXPECT_EQ(test::ReadFileBytes(own), before);
    return;
  }
  // Yes saves the changes into the design's own file first; No drops them.
  EXPECT_EQ(test::ReadFileBytes(own) != before, c.Answer == mrYes);
  EXPECT_FALSE(m.ModelChanged);
  if (c.Way == TLeave::New) {
    EXPECT_EQ(m.FillType, FillNone);
    EXPECT_EQ(m.CurrentFileName, "-");
  } else {
    EXPECT_EQ(m.FillType, FillConcrete);
    EXPECT_EQ(m.CurrentFileName, other);
    EXPECT_EQ(Menu().MRUFiles().front(), other);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachWayAndAnswer, UnsavedChangesTest,
    ::testing::Values(TQuestionCase{TLeave::New, mrYes}, TQuestionCase{TLeave::New, mrNo},
                      TQuestionCase{TLeave::New, mrCancel}, TQuestionCase{TLeave::Open, mrYes},
                      TQuestionCase{TLeave::Open, mrNo}, TQuestionCase{TLeave::Open, mrCancel},
                      TQuestionCase{TLeave::Recent, mrYes}, TQuestionCase{TLeave::Recent, mrNo},
                      TQuestionCase{TLeave::Recent, mrCancel}),
    [](const ::testing::TestParamInfo<TQuestionCase>& info) { return CaseName(info.param); });

TEST_F(FileMenuTest, AYesWhoseSaveIsCancelledKeepsTheDesignAndOpensNothing) {
  Start();
  const std::string other = OtherDesign();
  ChangeDesign();  // a design without a file: Yes goes through the save dialog
  Messages.Answer(mrYes);
  FileDialogs.Cancel();
  OpenFileMenu();
  Menu().NewMenu->click();
  EXPECT_EQ(DesignModel.FillType, FillFilled);
  EXPECT_TRUE(DesignModel.ModelChanged);

  Messages.Answer(mrYes);
  FileDialogs.Cancel().Choose(other);
  Menu().OpenMenu->click();
  EXPECT_EQ(FileDialogs.Unanswered(), 1U);  // the open dialog was never shown
  EXPECT_EQ(DesignModel.FillType, FillFilled);
  EXPECT_EQ(DesignModel.CurrentFileName, "-");
}

TEST_F(FileMenuTest, ExitAsksAndYesSavesBeforeTheWindowCloses) {
  Start();
  ChangeDesign();
  const std::string file = Design("at exit.Vuv");
  Messages.Answer(mrYes);
  FileDialogs.Choose(file);
  OpenFileMenu();
  Menu().ExitMenu->click();
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(Messages.Last().Text, UIText(5));
  ASSERT_TRUE(fs::exists(file));
  EXPECT_FALSE(DesignModel.ModelChanged);
  Form.reset();
  // The file is the first of the recent files at the next start.
  EXPECT_EQ(Ini().ReadString("RecentFiles", "File1", ""), file);
}

// ---- A design comes into the window as its file holds it ----------------------------------------

// What the user did before a design came into the window: nothing since the start, or a New
// calculation (after which the file menu keeps the pile page's help context as its own) and then
// the previous design opened, shown on the print page, on the editors page, kept through the
// settings dialog's OK, or on the quantities page with the focus in its wall length.
enum class TBefore { Start, New, Open, PrintPage, EditorsPage, Settings, QuantitiesField };
// How the design came: a New calculation, the open dialog of the file menu or of the tool bar's
// open button, the recent files, the command line.
enum class TComing { New, OpenDialog, ToolBarOpen, Recent, CommandLine };

std::string CaseName(TBefore before) {
  static const char* const names[] = {"Start",       "New",      "Open",           "PrintPage",
                                      "EditorsPage", "Settings", "QuantitiesField"};
  return names[static_cast<int>(before)];
}

std::string CaseName(TBefore before, TComing coming) {
  static const char* const names[] = {"New", "OpenDialog", "ToolBarOpen", "Recent", "CommandLine"};
  return CaseName(before) + "Then" + names[static_cast<int>(coming)];
}

void PrintTo(TBefore before, std::ostream* os) {
  *os << CaseName(before);
}

class DesignComingTest : public FileMenuTest, public ::testing::WithParamInterface<TBefore> {
 protected:
  // The designs of the table, made on the pile page and saved, in a run of their own: the
  // zig-zag wall of the fault (VYs400/16 over VYs400/8, AZ 13-770 at 10°, a share of permanent
  // load of 0.70) and a previous design whose on-demand fields all differ from it and from a new
  // design's (a pile with concrete and bars, 35°, 0.30, creep 2.5, cover 60 mm), as does its
  // wall length (250 m).
  void MakeDesigns() {
    Start();
    // The maker's list ships empty: the profile goes into the program's copy of it.
    TSheetPileRec rec;
    rec.PileName = "AZ 13-770";
    rec.FileId = 47013;
    rec.Flags = 3;
    rec.WaveCount = 2;
    rec.BackWall = rec.WebWall = 9.0;
    rec.SysWidth = 1.54;
    rec.Weight = 130.6;
    rec.Area = 166.3;
    TSheetPileList& list = *SheetPileLists[MakerArcelorMittal][1];
    list.Lista().Add(rec.PileName, std::make_unique<TSheetPileClass>(rec));
    list.BlockWriteFile();

    Ui::TVivuzFrame& page = *Form->PileFrame->ui;
    Ui().ZigZagWallAction->trigger();
    Choose(page.StandPileLev1CboBox, "VYs400/16");
    Choose(page.StandPileLev2CboBox, "VYs400/8");
    Choose(page.StandFactorCboBox, "ArcelorMittal");
    Choose(page.StandSheetPileCboBox, "AZ 13-770");
    TypeAndLeave(page.StandSheetAngleFld, "10.0");
    TypeAndLeave(page.DedLoadFactorFld, "0.70");
    ASSERT_EQ(DesignModel.SheetPileRecs[1].PileName, "AZ 13-770");
    SaveAs(ZigZag());

    OpenFileMenu();
    Menu().NewMenu->click();
    Ui().CompPileWithBars->trigger();
    TypeAndLeave(page.StandSheetAngleFld, "35.0");
    TypeAndLeave(page.DedLoadFactorFld, "0.30");
    TypeAndLeave(page.CreepFld, "2.5");
    TypeAndLeave(page.ConcreteCoverFld, "60");
    TypeAndLeave(Form->MassFrame->findChild<TPictureField*>("WallLengthFld"), "250");
    const TDesignModel& m = DesignModel;
    ASSERT_EQ(std::make_tuple(m.SheetAngle[1], m.DeadFactor, m.CreepFactor, m.ConcreteCover,
                              m.WallMassInputs.WallLength),
              std::make_tuple(35.0, 0.3, 2.5, 60.0, 250.0));
    SaveAs(Previous());
    Form.reset();
  }
  std::string ZigZag() const { return Design("zigzag.Vuv"); }
  std::string Previous() const { return Design("previous.Vuv"); }

  void Do(TBefore before) {
    if (before == TBefore::Start) return;
    OpenFileMenu();
    Menu().NewMenu->click();
    if (before == TBefore::New) return;
    FileDialogs.Choose(Previous());
    OpenFileMenu();
    Menu().OpenMenu->click();
    ASSERT_EQ(DesignModel.CurrentFileName, Previous());
    switch (before) {
      case TBefore::PrintPage:
        OpenFileMenu();
        Menu().PrintMenu->click();
        break;
      case TBefore::EditorsPage:
        ClickTab(Form->FEditPageId);
        break;
      case TBefore::Settings:
        OpenFileMenu();
        Menu().SettingsMenu->click();
        QTimer::singleShot(0, Form.get(), [] {
          if (auto* dialog = qobject_cast<TKaytParaDlg*>(QApplication::activeModalWidget()))
            dialog->ui->OKBtn->click();
        });
        Menu().InterfaceItem->click();
        break;
      case TBefore::QuantitiesField: {
        ClickTab(Form->FMassPageId);
        ActivateWindow(Form.get());
        auto* field = Form->MassFrame->findChild<TPictureField*>("WallLengthFld");
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), field);
        break;
      }
      default:
        break;
    }
  }
  void Do(TComing coming, const std::string& file) {
    if (coming == TComing::CommandLine) return;
    if (coming == TComing::OpenDialog || coming == TComing::ToolBarOpen) FileDialogs.Choose(file);
    if (coming == TComing::ToolBarOpen) {
      QTest::mouseClick(
          Ui().ToolBarPager->QuickAccessBar()->findChild<QToolButton*>("OpenActionBtn"),
          Qt::LeftButton);
      return;
    }
    if (!Menu().isVisible()) OpenFileMenu();
    if (coming == TComing::New) {
      Menu().NewMenu->click();
    } else if (coming == TComing::OpenDialog) {
      Menu().OpenMenu->click();
    } else {
      Menu().ResentMenu->click();
      ASSERT_NE(RecentEntry(file), nullptr);
      RecentEntry(file)->click();
    }
  }
};

// A design's inputs as another run of the program holds them: its products by their names, not
// by the objects of this run's lists.
struct TRunFreeDesign {
  TDesignInputs Inputs;
  std::vector<std::string> Products;
};
TRunFreeDesign RunFree(TDesignInputs d) {
  TRunFreeDesign free;
  const auto pile = [&free](TPileClass*& p) {
    free.Products.push_back(p != nullptr ? p->PileRec().PileName : "-");
    p = nullptr;
  };
  pile(d.SelectedPile[1]);
  pile(d.SelectedPile[2]);
  pile(d.SelectedTube);
  for (TSheetPileClass*& p : {std::ref(d.SelectedSheetPile[1]), std::ref(d.SelectedSheetPile[2])}) {
    free.Products.push_back(p != nullptr ? p->PileRec().PileName : "-");
    p = nullptr;
  }
  free.Products.push_back(d.BarSteelObj != nullptr ? d.BarSteelObj->Lujuus().TerLujTxt : "-");
  d.BarSteelObj = nullptr;
  free.Inputs = d;
  return free;
}

// Every input the same, the products by their names; the design's date within an hour (a new
// design takes the time of its making, a file keeps the day).
void ExpectSameDesign(TRunFreeDesign a, TRunFreeDesign b) {
  EXPECT_NEAR(a.Inputs.TargetDate, b.Inputs.TargetDate, 1.0 / 24);
  a.Inputs.TargetDate = b.Inputs.TargetDate = 0;
  EXPECT_TRUE(a.Inputs == b.Inputs);
  EXPECT_EQ(a.Products, b.Products);
  EXPECT_EQ(a.Inputs.SheetAngle[1], b.Inputs.SheetAngle[1]);
  EXPECT_EQ(a.Inputs.DeadFactor, b.Inputs.DeadFactor);
  EXPECT_EQ(a.Inputs.CreepFactor, b.Inputs.CreepFactor);
  EXPECT_EQ(a.Inputs.ConcreteCover, b.Inputs.ConcreteCover);
}

// A design file's text without the time of its saving, which its header records.
std::string WithoutSaveTime(const std::string& text) {
  static const QRegularExpression header(QStringLiteral("<Header\\b[^>]*>"));
  static const QRegularExpression stamp(QStringLiteral(" (date|time)=\"[^\"]*\""));
  QString all = QString::fromStdString(text);
  const QRegularExpressionMatch match = header.match(all);
  EXPECT_TRUE(match.hasMatch());
  all.replace(match.capturedStart(), match.capturedLength(),
              match.captured().replace(stamp, QStringLiteral(" \\1=\"\"")));
  return all.toStdString();
}

// Whatever was on screen before, a design opened comes into the window as its file holds it and
// a new design as the start makes it: the pile page's fields, which still show the design before,
// are never taken into it, nor the field that had the focus. The zig-zag wall of the fault keeps
// its 10° and its share of 0.70: the design and its resistances are those that the start with
// its file on the command line shows (read at 20°, MRd was twice as large), and saved again
// without a change, the file is as it was.
TEST_P(DesignComingTest, ComesAsItsFileHoldsIt) {
  MakeDesigns();
  const std::string zigzagText = WithoutSaveTime(test::ReadFileBytes(ZigZag()));
  // The design as the start with its file on the command line shows it, and its resistances.
  std::optional<TRunFreeDesign> commandLine;
  std::vector<std::string> resistances;
  for (const TComing coming : {TComing::CommandLine, TComing::New, TComing::OpenDialog,
                               TComing::ToolBarOpen, TComing::Recent}) {
    const TBefore before = coming == TComing::CommandLine ? TBefore::Start : GetParam();
    SCOPED_TRACE(CaseName(before, coming));
    // A copy of the zig-zag design for the case, among the recent files.
    const std::string file = Design(CaseName(before, coming) + ".Vuv");
    fs::copy_file(ZigZag(), file);
    TIniFile ini(IniPath());
    ini.WriteInteger("RecentFiles", "ListSize", 10);
    ini.WriteString("RecentFiles", "File1", file);
    SetCommandLine(coming == TComing::CommandLine ? std::vector<std::string>{file}
                                                  : std::vector<std::string>{});
    Start();
    const TRunFreeDesign started = RunFree(CaptureDesignInputs());
    Do(before);
    Do(coming, file);
    const TDesignModel& m = DesignModel;
    const TRunFreeDesign shown = RunFree(CaptureDesignInputs());
    if (coming == TComing::New) {
      EXPECT_EQ(m.CurrentFileName, "-");
      ExpectSameDesign(shown, started);
    } else {
      Ui::TVivuzFrame& page = *Form->PileFrame->ui;
      ExpectDesignFile(file, false);
      EXPECT_EQ(m.SheetAngle[1], 10.0);
      EXPECT_EQ(m.DeadFactor, 0.7);
      EXPECT_EQ(page.StandSheetAngleFld->text(), "10.0");
      EXPECT_EQ(page.DedLoadFactorFld->text(), "0.70");
      const QLabel* const labels[] = {page.MRdLvl1Air, page.MRdLvl1Soil, page.MRdLvl2Air,
                                      page.MRdLvl2Soil, Ui().MRdLvl1Air};
      std::vector<std::string> shownResistances;
      for (const QLabel* label : labels)
        shownResistances.push_back(label->text().toStdString());
      if (!commandLine) {
        commandLine = shown;
        resistances = shownResistances;
      }
      ExpectSameDesign(shown, *commandLine);
      EXPECT_EQ(shownResistances, resistances);
      // Saved again from the tool bar without a change: the file as it was.
      QTest::mouseClick(Ui().ToolBarPager->QuickAccessBar()->findChild<QToolButton*>(
                            QStringLiteral("SaveActionBtn")),
                        Qt::LeftButton);
      EXPECT_FALSE(m.ModelChanged);
      EXPECT_EQ(WithoutSaveTime(test::ReadFileBytes(file)), zigzagText);
    }
    EXPECT_EQ(Messages.Count(), 0u);
    Form.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(
    AfterEveryWayThere, DesignComingTest,
    ::testing::Values(TBefore::Start, TBefore::New, TBefore::Open, TBefore::PrintPage,
                      TBefore::EditorsPage, TBefore::Settings, TBefore::QuantitiesField),
    [](const ::testing::TestParamInfo<TBefore>& info) { return CaseName(info.param); });

// ---- A value typed into a field and not yet left ---------------------------------------------

// How the user saves or leaves the design with a value still typed into a field of the pile
// page: the tool bar's save button, its open and exit buttons and the window's close button
// (these three ask first whether to save the changed design).
enum class TTypedThen { ToolBarSave, ToolBarOpen, ToolBarExit, CloseButton };

constexpr TTypedThen kEveryWayOn[] = {TTypedThen::ToolBarSave, TTypedThen::ToolBarOpen,
                                      TTypedThen::ToolBarExit, TTypedThen::CloseButton};

const char* CaseName(TTypedThen way) {
  static const char* const names[] = {"ToolBarSave", "ToolBarOpen", "ToolBarExit", "CloseButton"};
  return names[static_cast<int>(way)];
}

class TypedValueTest : public FileMenuTest {
 protected:
  // A design in its file, started anew for each case; the upper level's outside corrosion
  // against air (2.0 mm) clicked and typed into with the keyboard, without a Tab.
  void TypeIntoTheField(const char* text) {
    Form.reset();
    Start();
    SaveAs(File());
    FileBytes = test::ReadFileBytes(File());
    ActivateWindow(Form.get());
    QTest::mouseClick(Field(), Qt::LeftButton);
    Field()->selectAll();
    TypeKeys(text);
    ASSERT_EQ(QApplication::focusWidget(), Field());
    ASSERT_FALSE(DesignModel.ModelChanged);
  }
  void Take(TTypedThen way) {
    const auto click = [this](const char* button) {
      auto* tool = Ui().ToolBarPager->QuickAccessBar()->findChild<QToolButton*>(button);
      ASSERT_NE(tool, nullptr) << button;
      QTest::mouseClick(tool, Qt::LeftButton);
    };
    switch (way) {
      case TTypedThen::ToolBarSave:
        click("SaveActionBtn");
        break;
      case TTypedThen::ToolBarOpen:  // the open dialog is then cancelled
        click("OpenActionBtn");
        break;
      case TTypedThen::ToolBarExit:
        click("ExitActionBtn");
        break;
      case TTypedThen::CloseButton:
        Form->close();
        break;
    }
    QApplication::processEvents();
  }
  TPictureField* Field() const { return Form->PileFrame->ui->CorOutAirFld1; }
  std::string File() const { return Design("typed.Vuv"); }
  // The upper level's allowance against air that the design's file holds.
  double AllowanceInTheFile() {
    EXPECT_EQ(OpenDesignFile(File()), DesignFileRead);
    return DesignModel.CorrosionAllowances.Air[1];
  }

  std::string FileBytes;
  const test::TProgramEntryErrors FEntryErrors;
};

// A value typed into a field and not left is what the tool bar's save button saves, and a change
// about which the save question of open, exit and close asks: its Yes saves it.
TEST_F(TypedValueTest, ATypedValueIsSavedAndAskedAbout) {
  for (const TTypedThen way : kEveryWayOn) {
    SCOPED_TRACE(CaseName(way));
    TypeIntoTheField("3.0");
    const std::size_t asked = Messages.Count();
    if (way != TTypedThen::ToolBarSave) Messages.Answer(mrYes);
    Take(way);
    if (way == TTypedThen::ToolBarSave) {
      // Saved, with the field still in the edit, showing what was saved.
      EXPECT_EQ(Messages.Count(), asked);
      EXPECT_FALSE(DesignModel.ModelChanged);
      EXPECT_EQ(Ui().StatusBar->PanelText(0), QString());
      EXPECT_EQ(QApplication::focusWidget(), Field());
      EXPECT_EQ(Field()->text(), "3.0");
    } else {
      EXPECT_EQ(Messages.Count(), asked + 1);
      EXPECT_EQ(Messages.Count() > asked ? Messages.Last().Text : std::string(), UIText(5));
      EXPECT_EQ(Form->isVisible(), way == TTypedThen::ToolBarOpen);
    }
    EXPECT_EQ(AllowanceInTheFile(), 3.0);
  }
}

// A value the field refuses stops the save, the open and the close: the field's message, no
// question, the file and the window as they were, the focus back in the field with its text
// selected for the correction.
TEST_F(TypedValueTest, ARefusedValueStopsTheSaveAndTheClose) {
  for (const TTypedThen way : kEveryWayOn) {
    SCOPED_TRACE(CaseName(way));
    TypeIntoTheField("abc");
    const std::size_t asked = Messages.Count();
    const std::size_t dialogs = FileDialogs.Count();
    Take(way);
    EXPECT_EQ(Messages.Count(), asked + 1);
    EXPECT_EQ(Messages.Count() > asked ? Messages.Last().Text : std::string(), "Invalid number");
    EXPECT_EQ(FileDialogs.Count(), dialogs);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Field());
    EXPECT_FALSE(Field()->selectedText().isEmpty());
    EXPECT_EQ(Field()->selectedText(), Field()->text());
    EXPECT_EQ(test::ReadFileBytes(File()), FileBytes);
    EXPECT_EQ(DesignModel.CorrosionAllowances.Air[1], 2.0);
    // The correction is typed over it, and saved.
    TypeKeys("3.5");
    if (way != TTypedThen::ToolBarSave) Messages.Answer(mrYes);
    Take(way);
    EXPECT_EQ(Messages.Unanswered(), 0u);
    EXPECT_EQ(AllowanceInTheFile(), 3.5);
  }
}

// ---- Recent files -----------------------------------------------------------------------------

TEST_F(FileMenuTest, RecentFilesNewestFirstOnceEachByTheirExactPath) {
  Start();
  TTMSFrame& menu = Menu();
  menu.SetFileToMRUList(1, "/d/A.vuv");
  menu.SetFileToMRUList(1, "/d/a.vuv");  // another file on this system
  menu.SetFileToMRUList(0, "/d/b.vuv");  // appended
  menu.SetFileToMRUList(1, "/d/A.vuv");  // to the top, not twice
  menu.SetFileToMRUList(0, "/d/a.vuv");  // already there: stays where it is
  EXPECT_EQ(menu.MRUFiles(), (std::vector<std::string>{"/d/A.vuv", "/d/a.vuv", "/d/b.vuv"}));
  EXPECT_EQ(MenuUi().ResentList->SelectedIndex(), 0);
  const TPolyListItem* top = MenuUi().ResentList->Item(0);
  EXPECT_EQ(top->Caption().toStdString(), "A.vuv");
  EXPECT_EQ(top->CaptionSize(), 12);
  EXPECT_EQ(top->height(), 50);

  // The eleventh file of a list of ten drops the oldest.
  for (int i = 1; i <= 9; ++i)
    menu.SetFileToMRUList(1, "/d/" + std::to_string(i) + ".vuv");
  std::vector<std::string> expected;
  for (int i = 9; i >= 1; --i)
    expected.push_back("/d/" + std::to_string(i) + ".vuv");
  expected.push_back("/d/A.vuv");  // b.vuv and then a.vuv, the oldest, went
  EXPECT_EQ(menu.MRUFiles(), expected);
}

TEST_F(FileMenuTest, TheListIsReadAtStartAndWrittenAtExit) {
  std::string ini = "[RecentFiles]\r\nListSize=50\r\n";
  for (int i = 1; i <= 25; ++i) {
    const std::string file = Design(std::to_string(i) + ".Vuv");
    test::WriteFileBytes(file, "x");
    ini += "File" + std::to_string(i) + "=" + file + "\r\n";
  }
  ini += "File3=" + Design("gone.Vuv") + "\r\n";  // a later key of the same name is not read
  test::WriteFileBytes(IniPath(), ini);
  fs::remove(Design("4.Vuv"));  // a file that is gone is not shown
  Start();
  EXPECT_EQ(Menu().ListSize(), 20);
  std::vector<std::string> expected;  // File1 to File20 but the file that is gone
  for (int i = 1; i <= 20; ++i)
    if (i != 4) expected.push_back(Design(std::to_string(i) + ".Vuv"));
  EXPECT_EQ(Menu().MRUFiles(), expected);

  ASSERT_TRUE(CloseForm());
  const TIniFile written = Ini();
  EXPECT_EQ(written.ReadInteger("RecentFiles", "ListSize", 0), 20);
  EXPECT_EQ(written.ReadString("RecentFiles", "File4", ""), Design("5.Vuv"));
  EXPECT_EQ(written.ReadString("RecentFiles", "File19", ""), Design("20.Vuv"));
  // Keys beyond the list keep what they held.
  EXPECT_EQ(written.ReadString("RecentFiles", "File20", ""), Design("20.Vuv"));
  EXPECT_EQ(written.ReadString("RecentFiles", "File25", ""), Design("25.Vuv"));
}

TEST_F(FileMenuTest, AListOfNoEntriesReadsNothingAndWritesOnlyItsLength) {
  const std::string file = Design("1.Vuv");
  test::WriteFileBytes(file, "x");
  test::WriteFileBytes(IniPath(), "[RecentFiles]\r\nListSize=0\r\nFile1=" + file + "\r\n");
  Start();
  EXPECT_TRUE(Menu().MRUFiles().empty());
  Menu().SetFileToMRUList(1, file);
  EXPECT_TRUE(Menu().MRUFiles().empty());
  ASSERT_TRUE(CloseForm());
  EXPECT_EQ(Ini().ReadInteger("RecentFiles", "ListSize", -1), 0);
  EXPECT_EQ(Ini().ReadString("RecentFiles", "File1", ""), file);
}

// Two programs, each opening designs of its own, exit in turn: the list stored last holds the
// newest files of both, newest first, then the older ones the list held before. The programs
// are this test program started twice more, each running this test as one of the programs in
// the folders of the test that started it.
TEST_F(FileMenuTest, TwoProgramsThatExitInTurnKeepEachOthersRecentFiles) {
  if (const char* designs = std::getenv("KORV_TEST_PROGRAM_OPENS")) {
    const std::string root = std::getenv("KORV_TEST_PROGRAM_ROOT");
    const test::ScopedEnv home("HOME", root + "home"),
        config("XDG_CONFIG_HOME", root + "home/.config"),
        publicFolder("KORVALINJARI_PUBLIC_DOCUMENTS", root + "public"),
        registry("KORVALINJARI_REGISTRY_DIR", root + "registry");
    SetExecutablePathForTests(root + "prog/korvalinjari");
    Start();
    const QStringList files = QString::fromUtf8(designs).split('|');
    for (const QString& f : files)
      Menu().OpenFileByName(f.toStdString());
    EXPECT_EQ(Menu().MRUFiles().front(), files.back().toStdString());
    std::printf("program ready\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);  // until the test lets it exit
    EXPECT_TRUE(CloseForm());
    return;
  }

  Start();
  std::map<std::string, std::string> file;
  for (const char* name : {"old1", "old2", "a1", "a2", "b1", "b2"}) {
    file[name] = Design(std::string(name) + ".Vuv");
    DesignModel.FileNamed = false;
    SaveDesignFile(file[name]);
  }
  Form.reset();
  test::WriteFileBytes(IniPath(), "[RecentFiles]\nListSize=10\nFile1=" + file["old1"] +
                                      "\nFile2=" + file["old2"] + "\n");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* sharding : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS",
                               "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
    environment.remove(QString::fromLatin1(sharding));
  environment.insert(QStringLiteral("KORV_TEST_PROGRAM_ROOT"), QString::fromStdString(Root.Dir()));
  // Their leaks are this process's to find: the font configuration, read again under the test's
  // home folder, keeps a little.
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     environment.value(QStringLiteral("ASAN_OPTIONS")) + ":detect_leaks=0");
  const QString self = QString::fromUtf8(
      ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                       '.' + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  QProcess programs[2];
  const char* opens[2][2] = {{"a1", "a2"}, {"b1", "b2"}};
  for (int k = 0; k < 2; ++k) {
    environment.insert(QStringLiteral("KORV_TEST_PROGRAM_OPENS"),
                       QString::fromStdString(file[opens[k][0]] + '|' + file[opens[k][1]]));
    programs[k].setProcessEnvironment(environment);
    programs[k].setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programs[k].start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=") + self});
  }
  // Both have read the list and opened their designs; then the first exits, then the second.
  QByteArray output[2];
  for (int k = 0; k < 2; ++k) {
    while (!output[k].contains("program ready\n") && programs[k].waitForReadyRead(120000))
      output[k] += programs[k].readAllStandardOutput();
    ASSERT_TRUE(output[k].contains("program ready\n")) << output[k].toStdString();
  }
  for (int k = 0; k < 2; ++k) {
    programs[k].write("exit\n");
    programs[k].closeWriteChannel();
    ASSERT_TRUE(programs[k].waitForFinished(120000));
    output[k] += programs[k].readAllStandardOutput();
    EXPECT_EQ(programs[k].exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programs[k].exitCode(), 0) << output[k].toStdString();
  }
  const TIniFile ini = Ini();
  std::vector<std::string> stored;
  for (int i = 1; i <= 7; ++i)
    stored.push_back(ini.ReadString("RecentFiles", "File" + std::to_string(i), ""));
  EXPECT_EQ(stored, (std::vector<std::string>{file["b2"], file["b1"], file["a2"], file["a1"],
                                              file["old1"], file["old2"], ""}));
}

// The test runs in a folder of its own, so that names without a folder mean files there.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const fs::path& folder) : FOld(fs::current_path()) {
    fs::current_path(folder);
  }
  ~ScopedCurrentFolder() { fs::current_path(FOld); }

 private:
  fs::path FOld;
};

TEST_F(FileMenuTest, AnEntryOnTheDrivesOfRemovableMediaIsNotShown) {
  ScopedCurrentFolder here(Root.Path() / "designs");
  for (const char* name : {"A.Vuv", "b.Vuv", "c.Vuv"})
    test::WriteFileBytes(Design(name), "x");
  test::WriteFileBytes(IniPath(),
                       "[RecentFiles]\r\nFile1=A.Vuv\r\nFile2=b.Vuv\r\nFile3=c.Vuv\r\nFile4=\r\n");
  Start();
  EXPECT_EQ(Menu().MRUFiles(), std::vector<std::string>{"c.Vuv"});
}

// ---- The command line -------------------------------------------------------------------------

TEST_F(FileMenuTest, TheFileNamedOnTheCommandLineOpensAtStart) {
  Start();
  const std::string other = OtherDesign();
  Form.reset();
  SetCommandLine(std::vector<std::string>{other});
  Start();
  EXPECT_EQ(DesignModel.CurrentFileName, other);
  EXPECT_EQ(DesignModel.FillType, FillConcrete);
  EXPECT_FALSE(DesignModel.ModelChanged);
  EXPECT_EQ(Menu().MRUFiles(), std::vector<std::string>{other});
  EXPECT_EQ(Ui().FileNameFld->text().toStdString(), other);
  EXPECT_EQ(Ui().PileTypeBtn->text().toStdString(), UIText(74));
  EXPECT_EQ(Ui().ToolBarPager->currentIndex(), Form->FPilePageId);
}

// A design named on the command line whose pile this computer does not have: its notice is the
// window in front, and the splash, which stays on top for its 8 seconds, has closed, so that a
// key pressed to close the splash cannot close the notice unread.
TEST_F(FileMenuTest, TheNoticeOfADesignOnTheCommandLineIsNotLeftUnderTheSplash) {
  Start();
  const std::string file = Design("unknownpile.Vuv");
  DesignModel.FileNamed = false;
  SaveDesignFile(file);
  // The upper pile's file id one that no list holds.
  std::string text = test::ReadFileBytes(file);
  const std::size_t id = text.find("product_id1=\"");
  ASSERT_NE(id, std::string::npos);
  const std::size_t from = id + std::string("product_id1=\"").size();
  text.replace(from, text.find('"', from) - from, "12345.5");
  test::WriteFileBytes(file, text);
  Form.reset();
  CreateCustomValueNotificationDlg();
  SetCommandLine(std::vector<std::string>{file});
  InitialiseUnits();
  const QPointer<TSplashForm> splash = ShowSplash();
  ASSERT_TRUE(splash && splash->isVisible());
  bool noticed = false, inFront = false, splashGone = false;
  QTimer user;
  user.setInterval(5);
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* notice = qobject_cast<TCustomValueNotificationDlg*>(QApplication::activeModalWidget());
    if (notice == nullptr || !notice->isVisible()) return;
    user.stop();
    noticed = true;
    inFront = QTest::qWaitFor([notice] { return QApplication::activeWindow() == notice; });
    splashGone = splash.isNull() || !splash->isVisible();
    notice->accept();
  });
  user.start();
  Form = std::make_unique<TMainForm>();
  Form->show();
  QApplication::processEvents();
  user.stop();
  if (splash) splash->close();
  FreeCustomValueNotificationDlg();
  EXPECT_TRUE(noticed);
  EXPECT_TRUE(inFront);
  EXPECT_TRUE(splashGone);
  EXPECT_EQ(DesignModel.CurrentFileName, file);
}

TEST_F(FileMenuTest, ARelativeNameOnTheCommandLineIsKeptWithItsFolder) {
  Start();
  const std::string other = OtherDesign();
  Form.reset();
  ScopedCurrentFolder here(Root.Path());
  SetCommandLine(std::vector<std::string>{"designs/../designs/other.Vuv"});
  Start();
  EXPECT_EQ(DesignModel.CurrentFileName, other);
  EXPECT_EQ(Menu().MRUFiles(), std::vector<std::string>{other});
}

TEST_F(FileMenuTest, WithoutAFileOnTheCommandLineNothingIsOpened) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{}, std::vector<std::string>{"-loglevel:Info"},
        std::vector<std::string>{""}}) {
    SetCommandLine(words);
    Start();
    EXPECT_EQ(DesignModel.CurrentFileName, "-");
    EXPECT_EQ(Messages.Count(), 0U);
    EXPECT_EQ(Form->TMSFrame1->CheckStartUpParams(), -1);
    Form.reset();
  }
  // A file that is not there: its message, and a new design.
  SetCommandLine(std::vector<std::string>{Design("missing.Vuv")});
  Start();
  EXPECT_EQ(Messages.Last().Text, FormatMessageText(UIText(6), {Design("missing.Vuv")}));
  EXPECT_EQ(DesignModel.CurrentFileName, "-");
  EXPECT_TRUE(Menu().MRUFiles().empty());
}

// ---- From a reference design through the whole program into a file and back -------------------

// Every text a part of the window shows, by the part's and the control's name: the text of every
// label, box and field in it.
void TakeShownTexts(const QWidget* part, std::map<std::string, std::string>& shown) {
  const std::string prefix = part->objectName().toStdString() + "/";
  for (const QLabel* label : part->findChildren<QLabel*>())
    if (!label->objectName().isEmpty())
      shown[prefix + label->objectName().toStdString()] = label->text().toStdString();
  for (const QComboBox* box : part->findChildren<QComboBox*>())
    shown[prefix + box->objectName().toStdString()] = box->currentText().toStdString();
  for (const QLineEdit* field : part->findChildren<QLineEdit*>())
    if (!field->objectName().isEmpty())
      shown[prefix + field->objectName().toStdString()] = field->text().toStdString();
}
std::map<std::string, std::string> ShownTexts(const QWidget* part) {
  std::map<std::string, std::string> shown;
  TakeShownTexts(part, shown);
  return shown;
}
// Everything the window shows of a design: the pile page and the main window's caption panel.
std::map<std::string, std::string> ShownDesign(const TMainForm& form) {
  std::map<std::string, std::string> shown;
  TakeShownTexts(form.PileFrame, shown);
  TakeShownTexts(form.ui->BottomCapPanel, shown);
  return shown;
}

// The resistances of the designed wall: MRd and NRd of both levels and faces, VRd of both
// levels.
std::vector<double> WallResistances() {
  const TDesignModel& m = DesignModel;
  const int32_t id = PileIdForWallType(m.WallType, 1);
  std::vector<double> values;
  for (int level = 1; level <= 2; ++level) {
    for (int face = 1; face <= 2; ++face) {
      values.push_back(m.MomentAtZeroAxial[1][id][level][face]);
      values.push_back(m.CurveMaxAxialForce[1][id][level][face]);
    }
    values.push_back(GetLevelShearCapacity(level, m.FillType));
  }
  return values;
}

// The report's text as pdftotext lays it out.
std::string PdfText(const std::string& pdf) {
  std::string text;
  FILE* pipe = ::popen(("pdftotext -layout -nodiag '" + pdf + "' -").c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  if (pipe == nullptr) return text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    text.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0) << pdf;
  return text;
}

// The report's text, with the date and the time of printing in its page headers (the words of
// the header, then the value at the end of the line) marked as such.
std::string ReportText(const std::string& pdf) {
  std::string text = PdfText(pdf);
  for (const std::string& word : {MyPrinter.StrPvm(), MyPrinter.StrKlo()}) {
    const QRegularExpression value(QRegularExpression::escape(QString::fromStdString(word)) +
                                       QStringLiteral(" +\\S[^\\n]*\\d$"),
                                   QRegularExpression::MultilineOption);
    text = QString::fromStdString(text)
               .replace(value, QString::fromStdString(word + " [printed]"))
               .toStdString();
  }
  return text;
}

// Puts the program's printer back as the test found it: the device and the report's page
// numbering.
class TPrinterBack {
 public:
  TPrinterBack()
      : FDevice(Printer().Device()),
        FIndex(Printer().PrinterIndex()),
        FPdf(Printer().PdfFileName()),
        FPageNo(MyPrinter.PageNo()),
        FContinous(MyPrinter.ContinousNumbering()) {}
  ~TPrinterBack() {
    switch (FDevice) {
      case TPrinterDevice::System:
        Printer().SelectSystemPrinter(FIndex);
        break;
      case TPrinterDevice::Pdf:
        Printer().SelectPdf(FPdf);
        break;
      case TPrinterDevice::Test:
        Printer().SelectTestDevice();
        break;
    }
    MyPrinter.SetPageNo(FPageNo);
    MyPrinter.SetContinousNumbering(FContinous);
  }
  TPrinterBack(const TPrinterBack&) = delete;
  TPrinterBack& operator=(const TPrinterBack&) = delete;

 private:
  TPrinterDevice FDevice;
  int32_t FIndex;
  std::string FPdf;
  int32_t FPageNo;
  bool FContinous;
};

// A reference design in its file, written as the program writes designs; the window's own
// design stays as it was.
std::string FileMenuTest::ReferenceDesignFile(const std::string& name,
                                              const std::function<void(TDesignModel&)>& change,
                                              const std::string& fileName) {
  const auto* found =
      std::find_if(std::begin(test::ReferenceDesigns), std::end(test::ReferenceDesigns),
                   [&](const test::TReferenceDesign& d) { return d.Name == name; });
  EXPECT_NE(found, std::end(test::ReferenceDesigns)) << name;
  const std::string file = Design((fileName.empty() ? name : fileName) + ".Vuv");
  TDesignModel kept = std::move(DesignModel);
  test::LoadReferenceDesign(*found);
  if (change) change(DesignModel);
  EXPECT_EQ(SaveDesignFile(file), 0);
  DesignModel = std::move(kept);
  return file;
}

// The waiting dialog of the accurate calculation, made for the main window as the program
// makes it; the count of its showings.
const int& FileMenuTest::InstallWaitingDialog() {
  auto* dialog = new TWaitingDlg(Form.get());  // owned by the main window
  WaitingDlg = dialog;
  QObject::connect(dialog, &QObject::destroyed, [] { WaitingDlg = nullptr; });
  FWaitingShowings = 0;
  QObject::connect(dialog, &QDialog::finished, dialog, [this] { ++FWaitingShowings; });
  return FWaitingShowings;
}

// A click on the tab of a page of the ribbon.
void FileMenuTest::ClickTab(int page) {
  QTabBar* tabs = Ui().ToolBarPager->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(tabs, nullptr);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
  QApplication::processEvents();
  ASSERT_EQ(Ui().ToolBarPager->currentIndex(), page);
}

// The section table of each level and face as the section page shows it, chosen on the
// ribbon; the upper level's air face is chosen again afterwards.
std::vector<std::vector<std::string>> FileMenuTest::SectionTables() {
  std::vector<std::vector<std::string>> tables;
  for (QRadioButton* level : {Ui().TopWallCapRdBtn, Ui().BottomWallCapRdBtn})
    for (QRadioButton* face : {Ui().GraphModeAirFaceRdBtn, Ui().GraphModeSoilFaceRdBtn}) {
      QTest::mouseClick(level, Qt::LeftButton);
      QTest::mouseClick(face, Qt::LeftButton);
      std::vector<std::string> cells;
      for (int row = 0; row < SectionGrid().RowCount(); ++row)
        for (int col = 0; col < SectionGrid().ColCount(); ++col)
          cells.push_back(SectionGrid().Cell(col, row));
      tables.push_back(std::move(cells));
    }
  QTest::mouseClick(Ui().TopWallCapRdBtn, Qt::LeftButton);
  QTest::mouseClick(Ui().GraphModeAirFaceRdBtn, Qt::LeftButton);
  return tables;
}

// The section table into an Excel file from the ribbon, read back.
std::vector<std::string> FileMenuTest::ExportSectionTable(const std::string& xls) {
  FileDialogs.Choose(xls);
  const std::size_t said = Messages.Count();
  QTest::mouseClick(Ui().ExcelBtn, Qt::LeftButton);
  EXPECT_EQ(FileDialogs.Last().FileName,
            ExtractFileName(ChangeFileExt(DesignModel.CurrentFileName, ".xls")));
  EXPECT_EQ(Messages.Count(), said + 1);
  EXPECT_EQ(Messages.Last().DlgType, mtInformation);
  EXPECT_EQ(Messages.Last().Text, UIText(384) + "\r" + xls);
  return test::ReadBack(Root, xls);
}

// The report with every section the design allows, printed into a PDF file from the print
// page of the file menu; its text.
std::string FileMenuTest::PrintReport(const std::string& pdf) {
  QTest::mouseClick(Ui().ToolBarPager->FileTabButton(), Qt::LeftButton);
  Menu().PrintMenu->click();
  TTulValFrame& frame = *Menu().PrintFrame();
  for (QCheckBox* box : {frame.SectionChkBox, frame.CalcValuesChkBox, frame.MNCurveChkBox,
                         frame.MVCurveChkBox, frame.NVCurveChkBox, frame.MNVCurveChkBox})
    if (box->isEnabled() && !box->isChecked()) box->click();
  Choose(frame.ui->PrinterCboBox, PdfPrinterEntry);
  FileDialogs.Choose(pdf);
  QTest::mouseClick(frame.ui->TulostaBtn, Qt::LeftButton);
  EXPECT_EQ(FileDialogs.Last().FileName,
            ExtractFileName(ChangeFileExt(DesignModel.CurrentFileName, ".pdf")));
  EXPECT_TRUE(frame.LastRunSucceeded());
  EXPECT_TRUE(fs::exists(pdf));
  return ReportText(pdf);
}

// The M-N-V graph can be chosen on the print page as soon as a design is opened, no result page
// shown before, and also where only the lower level has its curve: a filled pile VYs700/12.5
// with bars whose upper level, worn 11 mm against air, does not carry its shear force of
// 400 kN/m. The report printed then holds the graph.
TEST_F(FileMenuTest, TheMNVGraphCanBeChosenAsSoonAsADesignIsOpened) {
  const TPrinterBack printerBack;
  Start();
  const auto wornFilledPile = [](TDesignModel& m) {
    for (int level = 1; level <= 2; ++level) {
      m.PileRecs[level] = test::FindVyPile("VYs700/12.5").PileRec();
      m.CorrosionAllowances.Air[level] = level == 1 ? 11.0 : 2.0;
      m.CorrosionAllowances.Soil[level] = 1;
    }
    LayoutBars(true, 12, test::FindBarSize(25), m.ConcreteCover, 1);
    m.LevelLoads[1] = {400, 400, 150, true, true};
    m.LevelLoads[2] = {100, 300, 120, true, true};
  };
  const std::pair<std::string, std::string> designs[] = {
      {"Type1Empty", ReferenceDesignFile("Type1Empty")},
      {"worn", ReferenceDesignFile("Type1Bars", wornFilledPile, "worn filled pile")}};
  for (const auto& [name, file] : designs) {
    SCOPED_TRACE(name);
    OpenThroughMenu(file);
    ExpectDesignFile(file, false);
    ASSERT_FALSE(DesignModel.ResultsCurrent);
    OpenFileMenu();
    Menu().PrintMenu->click();
    TTulValFrame& frame = *Menu().PrintFrame();
    EXPECT_TRUE(frame.MNVCurveChkBox->isEnabled());
    if (name == "worn") {
      EXPECT_TRUE(InteractionCurveLists[3][1][1].empty());
      EXPECT_FALSE(InteractionCurveLists[3][2][1].empty());
    }
    const std::string text = PrintReport(Design(name + ".pdf"));
    EXPECT_TRUE(frame.MNVCurveChkBox->isChecked());
    // The graph's title (pdftotext drops the first word after the turned watermark of a page's
    // header, where this title stands when it starts a page).
    const std::string& title = PrintStrings->at(120);
    EXPECT_NE(text.find(title.substr(title.find(' ') + 1)), std::string::npos) << text;
  }
}

// A reference design opened through the file menu, changed on the ribbon and on the pile page,
// calculated accurately behind the waiting dialog, its two result pages opened, its section
// table exported to Excel and read back, its report printed into a PDF file and read back, and
// saved under a new name. Started again with that file on the command line, the program shows
// the same design, computes the same resistances and section tables and prints the same
// report.
TEST_F(FileMenuTest, ADesignMadeOnThePilePageComesBackFromTheCommandLine) {
  const TPrinterBack printerBack;
  Start();
  const std::string reference = ReferenceDesignFile("Type1Concrete");
  const std::string referenceBytes = test::ReadFileBytes(reference);
  FileDialogs.Choose(reference);
  QTest::mouseClick(Ui().ToolBarPager->FileTabButton(), Qt::LeftButton);
  Menu().OpenMenu->click();
  ExpectDesignFile(reference, false);
  ASSERT_EQ(DesignModel.FillType, FillConcrete);
  ASSERT_EQ(DesignModel.PileRecs[1].PileName, "VYs800/12.5");
  ASSERT_EQ(Ui().ToolBarPager->currentIndex(), Form->FPilePageId);

  Ui::TVivuzFrame& pile = *Form->PileFrame->ui;
  Ui().CompPileWithBars->trigger();
  Choose(pile.StandPileLev1CboBox, "VYs900/14.2");
  // The CO2 figures of the new pile, with the width of its wall.
  OneBased<double, 0, 2> co2;
  CalcLevelCO2(1, co2);
  EXPECT_EQ(pile.Fossil1UpperLbl->text().toStdString(), FloatToFixedText(0, co2[0]));
  Choose(pile.StandStrengthLev1CboBox, "S440J2H");
  Choose(pile.ConcStrengthCbBox, pile.ConcStrengthCbBox->count() - 1);
  Choose(pile.BarDiameterCboBox, 5);  // 20 mm
  Choose(pile.BarNumberCboBox, 9);    // 12 bars
  TypeAndLeave(pile.CorOutAirFld1, "3.0");
  TypeAndLeave(pile.DedLoadFactorFld, "0.70");
  TypeAndLeave(Ui().ProjectFld, "Harbour wall");
  ASSERT_TRUE(DesignModel.ModelChanged);
  ASSERT_EQ(DesignModel.PileRecs[1].PileName, "VYs900/14.2");
  ASSERT_EQ(DesignModel.FillType, FillConcreteBars);
  ASSERT_EQ(DesignModel.BarCount, 12);
  const TDesignInputs made = CaptureDesignInputs();
  ASSERT_NE(made.BarSteelObj, nullptr);
  const std::string barSteel = made.BarSteelObj->Lujuus().TerLujTxt;
  const std::map<std::string, std::string> shown = ShownDesign(*Form);
  ASSERT_EQ(shown.at("BottomCapPanel/MRdLvl1Air"), Ui().MRdLvl1Air->text().toStdString());

  // The accurate calculation, once, behind the waiting dialog; the page shows its resistances.
  const int& waited = InstallWaitingDialog();
  const int64_t runs = Form->PileFrame->CalculationCount();
  QTest::mouseClick(pile.AccCalcBtn, Qt::LeftButton);
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(Form->PileFrame->CalculationCount(), runs + 1);
  ASSERT_TRUE(DesignModel.ResultsCurrent);
  const std::vector<double> resistances = WallResistances();
  const std::pair<const QLabel*, double> resistanceLabels[] = {
      {pile.MRdLvl1Air, resistances[0]},
      {pile.MRdLvl1Soil, resistances[2]},
      {pile.MRdLvl2Air, resistances[5]},
      {pile.MRdLvl2Soil, resistances[7]},
      {pile.NRdLvl1Air, PileAxialResistance(PileIdForWallType(DesignModel.WallType, 1), 1)},
      {pile.NRdLvl2Air, PileAxialResistance(PileIdForWallType(DesignModel.WallType, 1), 2)},
      {pile.VRdLvl1Air, resistances[4]},
      {pile.VRdLvl2Air, resistances[9]}};
  for (const auto& [label, value] : resistanceLabels)
    EXPECT_EQ(label->text().toStdString(), FloatToFixedText(0, value))
        << label->objectName().toStdString();
  const std::map<std::string, std::string> accurate = ShownDesign(*Form);

  // Both result pages, from the accurate results: nothing is calculated again for them.
  ClickTab(Form->FResPageId);
  EXPECT_TRUE(Form->Res1Frame->isVisible());
  const std::map<std::string, std::string> res1 = ShownTexts(Form->Res1Frame);
  // It shows the resistances as the pile page does.
  for (const auto& [label, value] : resistanceLabels)
    EXPECT_EQ(res1.at(Form->Res1Frame->objectName().toStdString() + "/" +
                      label->objectName().toStdString()),
              label->text().toStdString())
        << label->objectName().toStdString();
  ClickTab(Form->FSecPageId);
  EXPECT_TRUE(Form->Res2Frame->isVisible());
  EXPECT_EQ(Form->PileFrame->CalculationCount(), runs + 1);
  const std::vector<std::vector<std::string>> tables = SectionTables();
  ASSERT_EQ(tables.size(), 4u);
  EXPECT_NE(tables[0], tables[3]);

  // The section table in Excel: every cell the page shows, a text as that text (a row's number
  // as the painted table labels it), a number as the number shown.
  const std::vector<std::string> xls = ExportSectionTable(Design("harbour wall.xls"));
  ASSERT_FALSE(xls.empty());
  EXPECT_EQ(xls[0], "sheets ['Sheet1']");
  std::size_t filled = 0, read = 0;
  for (int row = 0; row < SectionGrid().RowCount(); ++row)
    for (int col = 0; col < SectionGrid().ColCount(); ++col)
      filled += SectionGrid().Cell(col, row).empty() ? 0 : 1;
  const QRegularExpression cellLine(QStringLiteral("^(\\d+) (\\d+) (text|number) (.*) '[^']*'$"));
  for (const std::string& line : xls) {
    const QRegularExpressionMatch cell = cellLine.match(QString::fromStdString(line));
    if (!cell.hasMatch()) continue;
    ++read;
    const int row = cell.captured(1).toInt(), col = cell.captured(2).toInt();
    const std::string text =
        col == 0 && row >= 3 ? Form->Res2Frame->RowLabel(row) : SectionGrid().Cell(col, row);
    const std::string value = cell.captured(4).toStdString();
    if (cell.captured(3) == "text")
      EXPECT_EQ(value, "'" + text + "'") << line;
    else
      EXPECT_EQ(std::stod(value), std::stod(text)) << line;
  }
  EXPECT_EQ(read, filled);
  EXPECT_GT(filled, 50u);

  // The report in a PDF file: the piles, the project and the resistances.
  const std::string report = PrintReport(Design("harbour wall.pdf"));
  fs::copy_file(Design("harbour wall.pdf"), test::ArtifactsDir() / "EndToEndReport.pdf",
                fs::copy_options::overwrite_existing);
  EXPECT_NE(report.find("Harbour wall"), std::string::npos) << report;
  EXPECT_NE(report.find("914.0/14.20"), std::string::npos) << report;
  EXPECT_NE(report.find(FloatToFixedText(0, resistances[0])), std::string::npos) << report;
  // Every page's header gives the date and the time of printing.
  const auto count = [&report](const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = report.find(part); at != std::string::npos;
         at = report.find(part, at + 1))
      ++n;
    return n;
  };
  EXPECT_GE(count("\f"), 3u);
  EXPECT_EQ(count(MyPrinter.StrPvm() + " [printed]\n"), count("\f"));
  EXPECT_EQ(count(MyPrinter.StrKlo() + " [printed]\n"), count("\f"));

  // Saved under a new name through the file menu; the reference design's file is as it was.
  const std::string file = Design("harbour wall.Vuv");
  SaveAs(file);
  ExpectDesignFile(file, false);
  EXPECT_EQ(test::ReadFileBytes(reference), referenceBytes);
  ASSERT_TRUE(CloseForm());
  Form.reset();
  ClearDesignModel();

  // The second start, with the saved file on the command line: the same design.
  SetCommandLine(std::vector<std::string>{file});
  Start();
  EXPECT_EQ(DesignModel.CurrentFileName, file);
  EXPECT_FALSE(DesignModel.ModelChanged);
  EXPECT_EQ(Menu().MRUFiles().front(), file);
  TDesignInputs opened = CaptureDesignInputs();
  TDesignInputs expected = made;
  // The file keeps the day of the design, not its time; the products are the same ones, found
  // again in this run's lists.
  EXPECT_NEAR(opened.TargetDate, expected.TargetDate, 1.0);
  opened.TargetDate = expected.TargetDate = 0;
  expected.FileNamed = true;
  for (int level = 1; level <= 2; ++level) {
    ASSERT_NE(opened.SelectedPile[level], nullptr);
    EXPECT_EQ(opened.SelectedPile[level]->PileRec().PileName, expected.PileRecs[level].PileName);
    opened.SelectedPile[level] = expected.SelectedPile[level] = nullptr;
  }
  ASSERT_NE(opened.BarSteelObj, nullptr);
  EXPECT_EQ(opened.BarSteelObj->Lujuus().TerLujTxt, barSteel);
  opened.BarSteelObj = expected.BarSteelObj = nullptr;
  EXPECT_TRUE(opened == expected);
  std::map<std::string, std::string> again = ShownDesign(*Form);
  for (const auto& [name, text] : shown)
    EXPECT_EQ(again.at(name), text) << name;
  EXPECT_EQ(again.size(), shown.size());
  EXPECT_EQ(Ui().FileNameFld->text().toStdString(), file);

  // The result page makes the results current with the accurate calculation: the same
  // resistances, on the result pages and on the pile page.
  ASSERT_FALSE(DesignModel.ResultsCurrent);
  ClickTab(Form->FResPageId);
  ASSERT_TRUE(DesignModel.ResultsCurrent);
  EXPECT_EQ(WallResistances(), resistances);
  EXPECT_EQ(ShownTexts(Form->Res1Frame), res1);
  again = ShownDesign(*Form);
  for (const auto& [name, text] : accurate)
    EXPECT_EQ(again.at(name), text) << name;
  ClickTab(Form->FSecPageId);
  EXPECT_EQ(SectionTables(), tables);
  // The same table in Excel and the same report, but for the date and the time of printing.
  EXPECT_EQ(ExportSectionTable(Design("harbour wall again.xls")), xls);
  EXPECT_EQ(PrintReport(Design("harbour wall again.pdf")), report);
  // Nothing went wrong on the way: the two messages are the exports' notices, and the log holds
  // no warning, error or caught exception.
  EXPECT_EQ(Messages.Count(), 2u);
  EXPECT_EQ(LogText(), "");
}

// ---- The print page ---------------------------------------------------------------------------

TEST_F(FileMenuTest, ThePrintPagePrintsTheDesignIntoAPdfWithItsResultsMadeCurrent) {
  Start();
  Form->resize(1024, 768);
  Ui::TVivuzFrame& pile = *Form->PileFrame->ui;
  Choose(pile.StandPileLev1CboBox, "VYs800/12.5");
  ASSERT_FALSE(DesignModel.ResultsCurrent);  // the pile page's quick calculation
  OpenFileMenu();
  Menu().PrintMenu->click();
  EXPECT_EQ(MenuUi().Pages->currentWidget(), MenuUi().PrintPanel);
  EXPECT_EQ(DesignModel.HelpContextId, 160);
  TTulValFrame& frame = *Menu().PrintFrame();
  EXPECT_EQ(frame.hc_Marginaalit(), 162);
  EXPECT_EQ(frame.hc_PrinterFont(), 163);
  for (QCheckBox* box : {frame.MNCurveChkBox, frame.MVCurveChkBox, frame.NVCurveChkBox})
    box->setChecked(true);
  QApplication::processEvents();
  // The whole frame on a 1024 x 768 screen.
  const QRect buttons = frame.ui->TulostaBtn->geometry().united(frame.ui->PrintPrevBtn->geometry());
  const QPoint bottomRight = frame.ui->PrintPrevBtn->mapTo(Form.get(), frame.ui->PrintPrevBtn->rect().bottomRight());
  EXPECT_LE(bottomRight.y(), Form->height());
  EXPECT_LE(bottomRight.x(), Form->width());
  EXPECT_FALSE(buttons.isEmpty());
  ASSERT_TRUE(Form->grab().toImage().save(
      QString::fromStdString((test::ArtifactsDir() / "FileMenuPrint.png").string())));
  test::ExpectShowsWhole(*Form, "FileMenuPrint");

  const std::string pdf = Design("harbour wall.pdf");
  FileDialogs.Choose(pdf);
  frame.ui->TulostaBtn->click();
  // The accurate results were made for it; the report holds the pile and its resistances.
  EXPECT_TRUE(DesignModel.ResultsCurrent);
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(Messages.Count(), 0u);
  std::string text;
  if (FILE* pipe = ::popen(("pdftotext -layout -nodiag '" + pdf + "' -").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      text.append(buffer, n);
    ::pclose(pipe);
  }
  EXPECT_NE(text.find("813.0/12.50"), std::string::npos) << text;
  EXPECT_NE(text.find(FloatToFixedText(0, DesignModel.MomentAtZeroAxial[1][1][1][1])), std::string::npos);
  EXPECT_NE(text.find("Page 3"), std::string::npos);  // the report's language, English
  EXPECT_TRUE(frame.ui->TulostaBtn->isEnabled());
}

// The PDF file's dialog starts in the design's folder, never in the folder the program was
// started from (the source folder, by ./run.sh): the work folder for a design without a file,
// as the design dialogs; the folder of the design's file once it has one. A folder chosen for a
// design's PDF is offered again for that design, not for another one.
TEST_F(FileMenuTest, ThePdfDialogStartsInTheDesignsFolder) {
  Start();
  const fs::path started = Root.Path() / "started here";
  fs::create_directories(started);
  fs::create_directories(Root.Path() / "pdf");
  fs::create_directories(Root.Path() / "other");
  const fs::path previous = fs::current_path();
  fs::current_path(started);
  // The print page's print button with the PDF entry chosen: the folder the dialog starts in.
  const auto pdfDialogFolder = [this](const std::optional<std::string>& pdf) {
    OpenFileMenu();
    Menu().PrintMenu->click();
    if (pdf)
      FileDialogs.Choose(*pdf);
    else
      FileDialogs.Cancel();
    const std::size_t before = FileDialogs.Count();
    Menu().PrintFrame()->ui->TulostaBtn->click();
    EXPECT_EQ(FileDialogs.Count(), before + 1);
    EXPECT_EQ(FileDialogs.Last().Filter, "PDF (*.pdf)|*.pdf");
    return FileDialogs.Last().InitialDir;
  };
  EXPECT_EQ(pdfDialogFolder(std::nullopt), WorkDir);
  SaveAs(Design("quay.Vuv"));
  EXPECT_EQ(pdfDialogFolder(std::nullopt), Design(""));
  const std::string pdf = Root.Dir() + "pdf/quay.pdf";
  EXPECT_EQ(pdfDialogFolder(pdf), Design(""));
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(pdfDialogFolder(std::nullopt), Root.Dir() + "pdf/");
  SaveAs(Root.Dir() + "other/other.Vuv");
  EXPECT_EQ(pdfDialogFolder(std::nullopt), Root.Dir() + "other/");
  fs::current_path(previous);
  EXPECT_TRUE(fs::is_empty(started));
}

// A design whose folder is removed after it was opened (a USB stick pulled out, a network folder
// gone): its Save cannot make the file and says so, and every file dialog of the program starts
// in the work folder, never in the folder the program was started from, where Enter would write
// into the program's own files: Save As (Enter writes the design's name there), Open, the section
// table's Excel file and the report's PDF file (also after a PDF whose folder is gone too).
TEST_F(FileMenuTest, EveryFileDialogStartsInTheWorkFolderWhenTheDesignsFolderIsGone) {
  const fs::path started = Root.Path() / "started here";
  fs::create_directories(started);
  const fs::path previous = fs::current_path();
  fs::current_path(started);
  Start();
  const std::string file = Root.Dir() + "stick/quay.Vuv";
  // The design saved on the stick and its PDF printed into a folder of the stick; then the
  // stick is gone.
  const auto fromTheStick = [&] {
    fs::create_directories(Root.Path() / "stick/pdf");
    SaveAs(file);
    OpenFileMenu();
    Menu().PrintMenu->click();
    FileDialogs.Choose(Root.Dir() + "stick/pdf/quay.pdf");
    Menu().PrintFrame()->ui->TulostaBtn->click();
    ASSERT_TRUE(fs::exists(Root.Dir() + "stick/pdf/quay.pdf"));
    fs::remove_all(Root.Path() / "stick");
  };
  fromTheStick();
  ChangeDesign();

  // Save: the file cannot be made, which is said; the design stays changed.
  const std::size_t said = Messages.Count();
  OpenFileMenu();
  Menu().SaveMenu->click();
  ASSERT_EQ(Messages.Count(), said + 1);
  EXPECT_EQ(Messages.Last().DlgType, mtError);
  EXPECT_TRUE(DesignModel.ModelChanged);

  // Save As, Enter: the design's name in the work folder.
  const std::size_t dialogs = FileDialogs.Count();
  FileDialogs.Choose(IncludeTrailingSlash(WorkDir) + "quay.Vuv");
  OpenFileMenu();
  Menu().SaveAsMenu->click();
  ASSERT_EQ(FileDialogs.Count(), dialogs + 1);
  EXPECT_EQ(FileDialogs.Last().Kind, TFileDialogKind::Save);
  EXPECT_EQ(FileDialogs.Last().InitialDir, WorkDir);
  EXPECT_EQ(FileDialogs.Last().FileName, "quay.Vuv");
  EXPECT_TRUE(fs::exists(IncludeTrailingSlash(WorkDir) + "quay.Vuv"));
  ExpectDesignFile(IncludeTrailingSlash(WorkDir) + "quay.Vuv", false);

  // The same design from a stick again: every dialog.
  fromTheStick();
  struct TCase {
    const char* Dialog;
    std::function<void()> Show;
  } const cases[] = {
      {"Open",
       [this] {
         OpenFileMenu();
         Menu().OpenMenu->click();
       }},
      {"Save As",
       [this] {
         OpenFileMenu();
         Menu().SaveAsMenu->click();
       }},
      {"the section table's Excel file",
       [this] { QTest::mouseClick(Ui().ExcelBtn, Qt::LeftButton); }},
      {"the report's PDF file",
       [this] {
         OpenFileMenu();
         Menu().PrintMenu->click();
         Menu().PrintFrame()->ui->TulostaBtn->click();
       }},
  };
  for (const TCase& c : cases) {
    const std::size_t before = FileDialogs.Count();
    FileDialogs.Cancel();
    c.Show();
    ASSERT_EQ(FileDialogs.Count(), before + 1) << c.Dialog;
    EXPECT_EQ(FileDialogs.Last().InitialDir, WorkDir) << c.Dialog;
  }
  fs::current_path(previous);
  EXPECT_TRUE(fs::is_empty(started));
}

// A project text of 321 characters, longer than its field's 69 (a file from elsewhere): the
// field holds it whole, shown from its beginning, and whatever key the user presses in it, the
// design keeps what was not deleted: End, Tab and Ctrl+S keep it whole, a Backspace at its end
// deletes its last character only, and a character typed at its end is refused by the full
// field. Ctrl+S saves what the field holds.
TEST_F(FileMenuTest, ALongProjectTextKeepsAtAKeystrokeWhatIsNotDeleted) {
  Start();
  ActivateWindow(Form.get());
  const std::string file = Design("long.Vuv");
  SaveAs(file);
  const std::string bytes = test::ReadFileBytes(file);
  std::string longText;
  while (Utf8Length(longText) < 321)
    longText += "Laiturin 7 tukiseinä, Hämeenlinna; ";
  longText = Utf8Left(longText, 321);
  const std::string allButLast = Utf8Left(longText, 320);
  // The project identifier of the saved file.
  const auto saved = [&file] {
    const std::string text = Latin1ToUtf8(test::ReadFileBytes(file));
    const std::string start = " project_identifier=\"";
    const std::size_t from = text.find(start) + start.size();
    return text.substr(from, text.find('"', from) - from);
  };
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
  };
  const struct {
    const char* Keys;
    std::function<void()> Press;
    std::string Kept;
  } cases[] = {
      {"End", [&] { press(Qt::Key_End); }, longText},
      {"End, Backspace",
       [&] {
         press(Qt::Key_End);
         press(Qt::Key_Backspace);
       },
       allButLast},
      {"End, a character",
       [&] {
         press(Qt::Key_End);
         press(Qt::Key_X);
       },
       longText},
      {"Tab", [&] { press(Qt::Key_Tab); }, longText},
      {"nothing but Ctrl+S", [] {}, longText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Keys);
    test::WriteFileBytes(
        file, WithElementValue(bytes, "Target", "project_identifier", Utf8ToLatin1(longText)));
    if (DesignModel.ModelChanged) Messages.Answer(mrNo);
    OpenThroughMenu(file);
    Ui().ToolBarPager->setCurrentIndex(Form->FProjPageId);
    QApplication::processEvents();
    TPictureField* field = Ui().ProjectFld;
    EXPECT_EQ(field->text().toStdString(), longText);
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_FALSE(DesignModel.ModelChanged);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), field);
    c.Press();
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(DesignModel.TargetTexts[1], c.Kept);
    EXPECT_EQ(saved(), c.Kept);
    EXPECT_FALSE(DesignModel.ModelChanged);
  }
}

// A design opened by its full path typed into the open dialog, which stays in the work folder:
// Save As starts in the design's own folder, as after a design chosen in its folder.
TEST_F(FileMenuTest, SaveAsStartsInTheFolderOfADesignOpenedByItsTypedPath) {
  Start();
  fs::create_directories(Root.Path() / "elsewhere");
  const std::string file = Root.Dir() + "elsewhere/pier.Vuv";
  SaveAs(file);
  OpenFileMenu();
  Menu().NewMenu->click();
  ASSERT_EQ(DesignModel.CurrentFolder, Root.Dir() + "elsewhere/");
  DesignModel.CurrentFolder = WorkDir;

  FileDialogs.TypePath(file);
  OpenFileMenu();
  Menu().OpenMenu->click();
  ASSERT_EQ(FileDialogs.Last().InitialDir, WorkDir);
  ExpectDesignFile(file, false);
  FileDialogs.Cancel();
  OpenFileMenu();
  Menu().SaveAsMenu->click();
  EXPECT_EQ(FileDialogs.Last().Kind, TFileDialogKind::Save);
  EXPECT_EQ(FileDialogs.Last().InitialDir, Root.Dir() + "elsewhere/");
}

// The file commands answer to the keys every desktop program gives them, wherever the focus is
// in the window: Ctrl+S saves (through the save dialog for a design without a file), Ctrl+N
// starts a new design and Ctrl+O opens one (each asking first about unsaved changes), Ctrl+P
// shows the file menu's print page and Ctrl+Q closes the window.
TEST_F(FileMenuTest, TheFileCommandsTakeTheirStandardKeys) {
  Start();
  ActivateWindow(Form.get());
  const auto press = [](Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : QApplication::activeWindow(), key,
                    Qt::ControlModifier);
    QApplication::processEvents();
  };
  const TDesignModel& m = DesignModel;
  ChangeDesign();
  Form->PileFrame->ui->CorOutAirFld1->setFocus();
  const std::string file = Design("keys.Vuv");
  FileDialogs.Choose(file);
  press(Qt::Key_S);
  ExpectDesignFile(file, false);
  ASSERT_TRUE(fs::exists(file));

  Ui().CompPileWithConcrete->trigger();
  ASSERT_TRUE(m.ModelChanged);
  Form->PileFrame->ui->CorOutAirFld1->setFocus();
  const std::size_t asked = Messages.Count();
  Messages.Answer(mrNo);
  press(Qt::Key_N);
  EXPECT_EQ(Messages.Count(), asked + 1);
  EXPECT_EQ(m.CurrentFileName, "-");
  EXPECT_EQ(m.FillType, FillNone);

  FileDialogs.Choose(file);
  press(Qt::Key_O);
  EXPECT_EQ(m.CurrentFileName, file);
  EXPECT_EQ(m.FillType, FillFilled);
  EXPECT_EQ(Messages.Count(), asked + 1);

  press(Qt::Key_P);
  EXPECT_TRUE(Menu().isVisible());
  EXPECT_EQ(MenuUi().Pages->currentWidget(), MenuUi().PrintPanel);
  EXPECT_EQ(m.HelpContextId, 160);

  press(Qt::Key_Q);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(Messages.Count(), asked + 1);
}

TEST_F(FileMenuTest, ThePreviewsPlaceIsReadAtStartAndWrittenAtExit) {
  Start();
  Menu().PrintFrame()->SetPreviewBoundsRect({40, 30, 740, 630});
  ASSERT_TRUE(CloseForm());
  EXPECT_EQ(Ini().ReadString("Forms", "PreViewForm", ""), "40,30,740,630");
  Start();
  EXPECT_EQ(Menu().PrintFrame()->PreviewBoundsRect(), (TRect{40, 30, 740, 630}));
}

// ---- A look at the frame ----------------------------------------------------------------------

TEST_F(FileMenuTest, Screenshot) {
  Start();
  Form->resize(1184, 861);
  for (const char* name : {"harbour wall.Vuv", "quay 7.Vuv", "pier south.Vuv"})
    Menu().SetFileToMRUList(1, Design(name));
  OpenFileMenu();
  QApplication::processEvents();
  ASSERT_TRUE(Form->grab().toImage().save(
      QString::fromStdString((test::ArtifactsDir() / "FileMenuRecentFiles.png").string())));
  test::ExpectShowsWhole(*Form, "FileMenuRecentFiles");
  Menu().InfoMenu->click();
  QApplication::processEvents();
  ASSERT_TRUE(Form->grab().toImage().save(
      QString::fromStdString((test::ArtifactsDir() / "FileMenuInformation.png").string())));
  test::ExpectShowsWhole(*Form, "FileMenuInformation");
  Menu().SettingsMenu->click();
  QApplication::processEvents();
  ASSERT_TRUE(Form->grab().toImage().save(
      QString::fromStdString((test::ArtifactsDir() / "FileMenuOptions.png").string())));
  test::ExpectShowsWhole(*Form, "FileMenuOptions");
}

}  // namespace
}  // namespace korvalinjari
