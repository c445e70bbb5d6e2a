// The settings dialog on its own: its values after creation, what showing it sets, the
// language buttons and caption tables, the pages' handlers, OK, Cancel, Save and what Save
// writes; and a picture of every page in Finnish and in English.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <functional>

#include "AppHelp.h"
#include "AppHints.h"
#include "ColorList.h"
#include "IniFile.h"
#include "KaytMuut.h"
#include "KaytPara.h"
#include "KnownFolders.h"
#include "LayoutCheck.h"
#include "MainFormFixture.h"
#include "ObjectTag.h"
#include "PictureField.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "SpinButtons.h"
#include "TestSupport.h"
#include "VivuzText.h"
#include "WheelFocus.h"
#include "WheelTurns.h"
#include "ui_KaytPara.h"

namespace korvalinjari {
namespace {

// Drives TKaytParaDlg against the process-wide settings it edits. The fixture keeps those globals,
// puts known values in them and points the program at a temporary folder, so the INI file the
// tests read and write is their own. A test sets globals, opens a dialog (its constructor and its
// showing read them), works the widgets and then compares the globals, the dialog's result flags
// and the INI file. Scripted message boxes and colour dialogs stand in for the user's answers, so
// an answer has to be given before the click that asks for it. The constants are tab indexes of
// PageControl, and loops to 5 rely on them running from 0 to 4.
constexpr int kGeneral = 0, kSound = 1, kColors = 2, kHints = 3, kLanguage = 4;

class SettingsDialogTest : public ::testing::Test {
 protected:
  // Keeps the old values before anything is changed, then sets every value the tests take for
  // granted. The executable path and names come before ReadAtStart, which runs last: the new
  // folder has no INI file yet, so the values set here stay in force and later saves are compared
  // with an empty file.
  void SetUp() override {
    FLanq = {InterfaceLanq, PrinterLanq};
    FCharSets = {InterfaceCharSet, PrinterCharSet};
    FFlags = {SoundOn, ShowHintBar};
    FInts = {UpdateMode, InterfaceFontSize, DataFolderKind};
    FMasks = {UILanguageMask, PrintLanguageMask};
    FNames = {ProgramName, MakerFolderName};
    FHints = ApplicationHints();
    SetExecutablePathForTests(Dir.Dir() + "korvalinjari");
    ProgramName = "korvalinjari";
    MakerFolderName = "Tavo";
    DataFolderKind = 2;
    SetDefaultTexts();
    SetDefaultPrintTexts();
    SetDefaultColors();
    InterfaceLanq = PrinterLanq = LanqFinnish;
    InterfaceCharSet = PrinterCharSet = 0;
    SoundOn = ShowHintBar = true;
    UpdateMode = 3;
    InterfaceFontSize = 10;
    UILanguageMask = PrintLanguageMask = LanqFinnish | LanqEnglish;
    ApplicationHints().ShowHint = true;
    ApplicationHints().HintPause = 500;
    ApplicationHints().HintHidePause = 2500;
    ApplicationHints().HintColor = RgbColor(255, 255, 225);
    ReadAtStart();
  }
  // Destroys the dialog first, while the settings and texts it was opened with still exist. The
  // array indexes follow the order of the initialiser lists in SetUp, so a value added to one of
  // those lists needs its line here at the same index.
  void TearDown() override {
    Dialog.reset();
    FreeLanguageTexts();
    SetExecutablePathForTests("");
    InterfaceLanq = FLanq[0];
    PrinterLanq = FLanq[1];
    InterfaceCharSet = FCharSets[0];
    PrinterCharSet = FCharSets[1];
    SoundOn = FFlags[0];
    ShowHintBar = FFlags[1];
    UpdateMode = FInts[0];
    InterfaceFontSize = FInts[1];
    DataFolderKind = FInts[2];
    UILanguageMask = FMasks[0];
    PrintLanguageMask = FMasks[1];
    ProgramName = FNames[0];
    MakerFolderName = FNames[1];
    ApplicationHints() = FHints;
    ApplyApplicationHints();
  }

  // The settings and the colours read from the INI file, as the main window reads them at start.
  void ReadAtStart() {
    // The section names have to be the ones the dialog saves to. "Settings" is the dialog's own
    // default, but its default for colours is "Colours", which is why Open passes it "Colors" to
    // match this reading.
    ReadUserSettings(TIniFile(IniPath()), "Settings", 0);
    DrawingColors->ReadIniColors(TIniFile(IniPath()), "Colors");
  }
  // A new start of the program: the start values, then what the INI file holds.
  void Restart() {
    // Memory goes back to the start values before the file is read. A value that differs from its
    // start value afterwards can therefore only have come from the INI file, which is what the
    // restart checks rely on.
    KaytParaInit();
    InterfaceLanq = PrinterLanq = LanqFinnish;
    ApplicationHints().ShowHint = true;
    ApplicationHints().HintPause = 500;
    ApplicationHints().HintHidePause = 2500;
    ApplicationHints().HintColor = RgbColor(255, 255, 225);
    SetDefaultColors();
    ReadAtStart();
  }

  // The dialog as the file menu opens it (mode 0: every page; mode 1: the printout language).
  TKaytParaDlg& Open(int mode = 0) {
    // The new dialog is built before the old one is destroyed by the assignment, so references and
    // widget pointers taken from an earlier opening are dead after this line. The constructor
    // reads the settings in force, so a test changes the globals before it calls Open.
    Dialog = std::make_unique<TKaytParaDlg>();
    Dialog->GeneralSettingVisible = true;
    Dialog->SetObjColors(DrawingColors.get());
    Dialog->SetColorSecName("Colors");
    Dialog->SetHelpContext(171);
    if (mode == 1) {
      // These are set before show(), because showing is what decides which pages are visible,
      // which one is current and how the language groups are placed. Changing them on a dialog
      // already shown would come too late for the checks here.
      Dialog->LangSelectionMode = 2;
      Dialog->ActivePage = 4;
    }
    Dialog->show();
    // Lets Qt deliver the show and layout events, so that visibility and positions can be read as
    // soon as Open returns.
    QApplication::processEvents();
    return *Dialog;
  }
  // Needs a living Dialog. The widgets behind it belong to the current opening, so it is called
  // afresh after each Open instead of being kept.
  Ui::TKaytParaDlg& U() const { return *Dialog->ui; }
  QTabWidget& Pages() const { return *Dialog->ui->PageControl; }
  void Ok() { U().OKBtn->click(); }
  // Finds the button by object name, "Eng" giving WinEngRadBtn. A code with no such button gives a
  // null pointer, and most callers use the result unchecked, so the code must be spelled as in the
  // form.
  QRadioButton* WinButton(const char* code) const {
    return Dialog->findChild<QRadioButton*>(QStringLiteral("Win%1RadBtn").arg(code));
  }
  QRadioButton* PrnButton(const char* code) const {
    return Dialog->findChild<QRadioButton*>(QStringLiteral("Prn%1RadBtn").arg(code));
  }
  // The name and the capitals of the extension must match the file the program itself opens; on a
  // case-sensitive file system another spelling would be another, empty file.
  std::string IniPath() const { return Dir.File("korvalinjari.INI"); }
  // Reads the file again at each call, so it shows what is on disk at that moment. A missing file
  // or section gives an empty list, which is how the tests see that nothing was written.
  std::vector<std::string> Keys(const std::string& section) const {
    return TIniFile(IniPath()).ReadSection(section);
  }
  // Replaces the whole text in one step instead of sending keys. The string is read as Latin-1,
  // which is enough for the digits and letters used here.
  static void Type(TPictureField* field, const char* text) {
    field->setText(QString::fromLatin1(text));
  }

  // Declared before Dialog: members are destroyed in reverse order, so the folder and the scripted
  // answers outlive a dialog that is still open.
  test::TempDir Dir;
  test::TScriptedMessages Messages;
  test::TScriptedColorDialogs ColorDialogs;
  std::unique_ptr<TKaytParaDlg> Dialog;

 private:
  // What SetUp found in the globals, in the order of its initialiser lists; TearDown reads these
  // by index.
  std::array<TLanguageFlag, 2> FLanq{};
  std::array<uint16_t, 2> FCharSets{};
  std::array<bool, 2> FFlags{};
  std::array<int32_t, 3> FInts{};
  std::array<uint32_t, 2> FMasks{};
  std::array<std::string, 2> FNames;
  TApplicationHints FHints;
};

// ---- Creation and showing ---------------------------------------------------------------------

TEST_F(SettingsDialogTest, AfterCreationItHoldsTheOpenersDefaultsAndTheSettingsInForce) {
  // Changed before the dialog is built, since the constructor copies the settings in force into
  // its buttons. All three are the opposite of the SetUp values, so a button left at its design
  // state would be noticed.
  ApplicationHints().ShowHint = false;
  ShowHintBar = false;
  SoundOn = false;
  TKaytParaDlg d;
  EXPECT_FALSE(d.GeneralSettingVisible);
  EXPECT_FALSE(d.FontSelectionVisible);
  EXPECT_EQ(d.ActivePage, -1);
  EXPECT_EQ(d.LangSelectionMode, 0);
  EXPECT_EQ(d.ObjColors(), nullptr);
  EXPECT_EQ(d.ColorSecName(), "Colours");
  EXPECT_EQ(d.SettingsSecName(), "Settings");
  // An empty name is not taken over: the section stays "Settings", so a save can't end up in a
  // section without a name.
  d.SetSettingsSecName("");
  EXPECT_EQ(d.SettingsSecName(), "Settings");
  EXPECT_EQ(d.AppName, "korvalinjari");
  EXPECT_EQ(d.FormRevId, 0);
  EXPECT_EQ(d.PrintRevId, 0);
  EXPECT_EQ(d.HelpContext(), 0);
  EXPECT_EQ(d.FFormLanq, LanqFinnish);
  EXPECT_EQ(d.font().pointSize(), 10);
  EXPECT_EQ(d.StrTxt1, "Haluatko tallettaa asetukset\rohjelman INI-tiedostoon?");
  EXPECT_EQ(d.windowTitle().toStdString(), "Käyttöympäristöasetukset");
  // The settings in force.
  EXPECT_TRUE(d.ui->SoundOffRdBtn->isChecked());
  EXPECT_TRUE(d.ui->HintWinOffRdBtn->isChecked());
  EXPECT_TRUE(d.ui->HintBarOffRdBtn->isChecked());
  EXPECT_EQ(d.ui->HintDelayFld->text().toStdString(), "500");
  EXPECT_EQ(d.ui->HintPauseFld->text().toStdString(), "2500");
  // The tag, not the caption, tells which size a button stands for: 1 for 8 points and 2 for 10.
  EXPECT_EQ(Tag(d.ui->FontSize8RdBtn), 1);
  EXPECT_EQ(Tag(d.ui->FontSize10RdBtn), 2);
  EXPECT_TRUE(d.ui->FontSize10RdBtn->isChecked());
  // The period menu, weekly the default.
  EXPECT_EQ(Tag(d.Paivittain), 1);
  EXPECT_EQ(Tag(d.Viikoittain), 2);
  EXPECT_EQ(Tag(d.Kuukausittain), 3);
  // UpdateMode is 3 here, yet the menu still stands at weekly: the period in force is taken up
  // when the dialog is shown, not when it is built.
  EXPECT_EQ(d.UpdateMenu->defaultAction(), d.Viikoittain);
  // The language buttons in screen order, each with its flag as its tag in both groups.
  const std::pair<const char*, TLanguageFlag> order[] = {
      {"Fin", 1},    {"Swe", 2},    {"Nor", 16},    {"Eng", 4},     {"Deu", 8},     {"Fra", 16384},
      {"Pol", 32},   {"Cze", 64},   {"Slo", 128},   {"Slv", 65536}, {"Hun", 256},   {"Rom", 8192},
      {"Bul", 32768}, {"Spa", 512}, {"Ita", 1024},  {"Hol", 4096},  {"Rus", 2048}};
  int previousY = -1;
  d.show();
  QApplication::processEvents();
  // A tab page gets its layout when it is shown, so the language page is brought up and the events
  // handled before any y() is read.
  d.ui->PageControl->setCurrentIndex(kLanguage);
  QApplication::processEvents();
  for (const auto& [code, flag] : order) {
    auto* win = d.findChild<QRadioButton*>(QStringLiteral("Win%1RadBtn").arg(code));
    auto* prn = d.findChild<QRadioButton*>(QStringLiteral("Prn%1RadBtn").arg(code));
    // Stops the test here, because the lines below use both pointers.
    ASSERT_TRUE(win && prn) << code;
    EXPECT_EQ(Tag(win), static_cast<int>(flag)) << code;
    EXPECT_EQ(Tag(prn), static_cast<int>(flag)) << code;
    // Strictly growing y values prove that the list above runs from top to bottom. Starting from
    // -1 lets the first button sit at 0.
    EXPECT_GT(win->y(), previousY) << code;
    previousY = win->y();
  }
}

TEST_F(SettingsDialogTest, ShowingPicksThePagesTheUpdatePeriodAndTheLanguageButtons) {
  // The sign of UpdateMode says whether the check is on and its size gives the period: 3 is on and
  // monthly, -2 is off and weekly. The last rows are the edges: 0 counts as off with weekly, and
  // 7, beyond the three periods, counts as on with monthly.
  const struct {
    int32_t Mode;
    bool On;
    const char* Caption;
  } cases[] = {{3, true, "Kuukausittain"}, {1, true, "Päivittäin"}, {-2, false, "Viikoittain"},
               {0, false, "Viikoittain"},  {-3, false, "Kuukausittain"}, {7, true, "Kuukausittain"}};
  for (const auto& c : cases) {
    UpdateMode = c.Mode;
    Open();
    EXPECT_EQ(Pages().currentIndex(), kGeneral) << c.Mode;
    EXPECT_EQ(U().UpdateCheckOnRdBtn->isChecked(), c.On) << c.Mode;
    EXPECT_EQ(U().UpdateCheckOffRdBtn->isChecked(), !c.On) << c.Mode;
    // The period button is usable only while the check is on, but it goes on showing the period
    // when off, so the choice isn't lost.
    EXPECT_EQ(U().UpdateBtn->isEnabled(), c.On) << c.Mode;
    EXPECT_EQ(U().UpdateBtn->text().toStdString(), c.Caption) << c.Mode;
    EXPECT_EQ(Dialog->UpdateMenu->defaultAction()->text().toStdString(), c.Caption);
  }
  // Every page takes part; the font-size group and the help follow the opener.
  for (int page = 0; page < 5; ++page)
    EXPECT_TRUE(Pages().isTabVisible(page)) << page;
  EXPECT_FALSE(U().FontSizeGrpBox->isVisible());
  EXPECT_TRUE(U().HelpBtn->isEnabled());
  int topic = 0;
  // The handler is shared by the whole program and this one refers to a local variable, so the
  // previous handler is put back right after the click, before topic goes out of scope.
  const THelpContextHandler previousHelp =
      SetHelpContextHandler([&topic](int context) { topic = context; });
  U().HelpBtn->click();
  SetHelpContextHandler(previousHelp);
  EXPECT_EQ(topic, 171);
  // Help leaves the dialog open, unlike OK, Cancel and Save.
  EXPECT_TRUE(Dialog->isVisible());
  // The language buttons: enabled by the installed files, the languages in force checked.
  EXPECT_TRUE(WinButton("Eng")->isEnabled());
  EXPECT_FALSE(WinButton("Swe")->isEnabled());
  EXPECT_TRUE(WinButton("Fin")->isChecked());
  EXPECT_TRUE(PrnButton("Fin")->isChecked());
  EXPECT_EQ(Dialog->OldWinLanq, LanqFinnish);
  // The first colour is loaded into the scroll bars: 254, 254, 252.
  EXPECT_EQ(U().ColorObjectsBox->currentIndex(), 0);
  // The entries are numbered 0 to 14; later tests use 14 as the last one.
  EXPECT_EQ(U().ColorObjectsBox->count(), 15);
  EXPECT_EQ(U().RedScrlBar->value(), 254);
  EXPECT_EQ(U().BlueScrlBar->value(), 252);
  EXPECT_EQ(U().BlueNoLbl->text().toStdString(), "252");

  // Without the general page the sound page opens; without a help topic Help is off.
  Dialog = std::make_unique<TKaytParaDlg>();
  Dialog->show();
  QApplication::processEvents();
  EXPECT_FALSE(Pages().isTabVisible(kGeneral));
  EXPECT_FALSE(Pages().isTabVisible(kColors));  // no colour list given
  EXPECT_EQ(Pages().currentIndex(), kSound);
  EXPECT_FALSE(U().HelpBtn->isEnabled());
}

TEST_F(SettingsDialogTest, OnlyFinnishInstalledLeavesTheLanguagePageOut) {
  // Both masks are cut down, because a second language in either of them would give the user
  // something to choose.
  UILanguageMask = PrintLanguageMask = LanqFinnish;
  Open();
  EXPECT_FALSE(Pages().isTabVisible(kLanguage));
  // Only the interface mask grows; the printout mask is still Finnish alone. A choice in one group
  // is enough to bring the page back.
  UILanguageMask = LanqFinnish | LanqSwedish;
  Open();
  EXPECT_TRUE(Pages().isTabVisible(kLanguage));
}

TEST_F(SettingsDialogTest, ThePrintoutLanguageModeShowsOnlyThePrintoutGroupInTheInterfaceGroupsPlace) {
  Open();
  Pages().setCurrentIndex(kLanguage);
  QApplication::processEvents();
  // Copied as a number, since Open(1) below destroys the dialog it was read from. The language
  // page had to be shown first for the position to be the laid-out one.
  const int interfaceGroupX = U().WinGrpBox->x();
  PrinterLanq = LanqEnglish;
  Open(1);
  for (int page = 0; page < 5; ++page)
    EXPECT_EQ(Pages().isTabVisible(page), page == kLanguage) << page;
  EXPECT_EQ(Pages().currentIndex(), kLanguage);
  EXPECT_FALSE(U().WinGrpBox->isVisible());
  EXPECT_TRUE(U().PrnGrpBox->isVisible());
  EXPECT_EQ(U().PrnGrpBox->x(), interfaceGroupX);
  EXPECT_TRUE(PrnButton("Eng")->isChecked());
  // Choosing Finnish for printouts and OK: the printout language only; the update period is
  // not touched without the general page.
  UpdateMode = -2;
  PrnButton("Fin")->click();
  Ok();
  EXPECT_EQ(Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(PrinterLanq, LanqFinnish);
  EXPECT_TRUE(Dialog->PrintLanguageChanged);
  EXPECT_FALSE(Dialog->LanguageChanged);
  EXPECT_EQ(UpdateMode, -2);
}

TEST_F(SettingsDialogTest, PrintoutLanguagesWithoutAFileAreCheckedAndUnchangedByOk) {
  // Neither language is in PrintLanguageMask, so its button is disabled, but it is still checked
  // because it is the language in force. OK must not replace it with one that has a file just
  // because the user can't click it.
  for (const auto& [lanq, code] : {std::pair{LanqDutch, "Hol"}, std::pair{LanqSlovenian, "Slv"}}) {
    PrinterLanq = lanq;
    Open();
    EXPECT_TRUE(PrnButton(code)->isChecked()) << code;
    EXPECT_FALSE(PrnButton(code)->isEnabled()) << code;
    Ok();
    EXPECT_FALSE(Dialog->PrintLanguageChanged) << code;
    EXPECT_EQ(PrinterLanq, lanq);
  }
}

// ---- Languages and the caption tables ---------------------------------------------------------

TEST_F(SettingsDialogTest, SixteenCaptionTablesWithTheirQuotedRows) {
  // Seventeen languages share sixteen tables, since Slovenian uses the English one. The daily text
  // tells them apart where the caption can't: Slovenian has "Daily" like English, while Dutch,
  // with the same caption, has "Day".
  const struct {
    TLanguageFlag Lanq;
    const char* Caption;
    const char* Daily;
    const char* LanguagePage;
  } tables[] = {
      {LanqFinnish, "Käyttöympäristöasetukset", "Päivittäin", "Kieli"},
      {LanqSwedish, "Användaromgivning", "Dagligen", "Språk"},
      {LanqEnglish, "User interface settings", "Daily", "Language"},
      {LanqGerman, "Einstellungen des Betriebssystems", "Day", "Sprache"},
      {LanqNorwegian, "Oppsett for brukergrensesnitt", "Daglig", "Språk"},
      {LanqPolish, "Ustawienia interfejsu użytkownika", "Day", "Język"},
      {LanqCzech, "Nastavení uživatelského rozhraní", "Day", "Jazyk"},
      {LanqSlovak, "User interface settings", "Day", "Lanquage"},
      {LanqHungarian, "Felhasználói felület beállításai", "Naponta", "Nyelv"},
      {LanqSpanish, "User interface settings", "Day", "Idioma"},
      {LanqItalian, "Impostazioni utente", "Day", "Lingua"},
      {LanqRussian, "User interface settings", "Day", "Lanquage"},
      {LanqDutch, "User interface settings", "Day", "Language"},
      {LanqRomanian, "User interface settings", "Day", "Language"},
      {LanqFrench, "User interface settings", "Day", "Language"},
      {LanqBulgarian, "User interface settings", "Day", "Language"},
      {LanqSlovenian, "User interface settings", "Daily", "Language"},
  };
  for (const auto& t : tables) {
    const TKaytParaCaptions& c = KaytParaCaptions(t.Lanq);
    EXPECT_EQ(c.FormCaption, t.Caption) << t.Lanq;
    EXPECT_EQ(c.MenuDaily, t.Daily) << t.Lanq;
    EXPECT_EQ(c.LanguageTab, t.LanguagePage) << t.Lanq;
  }
  const TKaytParaCaptions& english = KaytParaCaptions(LanqEnglish);
  EXPECT_EQ(english.MenuWeekly, "Weekly");
  EXPECT_EQ(english.MenuMonthly, "Monthly");
  // The suffix starts with a space because it is appended straight to the sound page's caption, as
  // the Finnish check below does.
  EXPECT_EQ(english.FontSuffix, " and Font");
  EXPECT_EQ(english.SaveIniBtn, "Save");
  EXPECT_EQ(english.SaveQuestion,
            "Do you want to save user interface\rsettings to the program's INI file?");
  EXPECT_EQ(KaytParaCaptions(LanqSlovak).LangLbl1, "Select user interface and printing lanquage:");
  EXPECT_EQ(KaytParaCaptions(LanqRussian).LanguageGrp, "Lanquage");
  EXPECT_EQ(KaytParaCaptions(LanqFinnish).SoundTab + KaytParaCaptions(LanqFinnish).FontSuffix,
            "Ääni ja Merkistö");
  EXPECT_EQ(KaytParaCaptions(LanqFinnish).HintTab, "Vihjeet");
  // Entries a table keeps in English.
  EXPECT_EQ(KaytParaCaptions(LanqSwedish).OKBtn, "OK");
  EXPECT_EQ(KaytParaCaptions(LanqSwedish).HintPauseLbl, english.HintPauseLbl);
  EXPECT_EQ(KaytParaCaptions(LanqGerman).UpdateOn, english.UpdateOn);
  EXPECT_EQ(KaytParaCaptions(LanqCzech).HintTab, english.HintTab);
  EXPECT_EQ(KaytParaCaptions(LanqCzech).HelpBtn, english.HelpBtn);
  EXPECT_EQ(KaytParaCaptions(LanqHungarian).FontSizeGrp, english.FontSizeGrp);
  EXPECT_EQ(KaytParaCaptions(LanqSpanish).WinDefChar, english.WinDefChar);
  EXPECT_EQ(KaytParaCaptions(LanqDutch).UndoBtn, english.UndoBtn);
}

TEST_F(SettingsDialogTest, ChoosingAnInterfaceLanguageTranslatesTheDialogAtOnce) {
  Open();
  EXPECT_EQ(Pages().tabText(kSound).toStdString(), "Ääni");
  EXPECT_EQ(Pages().tabText(kHints).toStdString(), "Vihjeet");
  // The click retranslates the open dialog only; InterfaceLanq keeps its old value until OK.
  WinButton("Eng")->click();
  EXPECT_EQ(Dialog->windowTitle().toStdString(), "User interface settings");
  // The caption comes from the period in force, 3, in the new language, so the button has to be
  // rewritten from the menu and not only from a fixed table entry.
  EXPECT_EQ(U().UpdateBtn->text().toStdString(), "Monthly");
  EXPECT_EQ(U().CancelBtn->text().toStdString(), "Cancel");
  EXPECT_EQ(U().SoundOnRdBtn->toolTip().toStdString(), "Sound on");
  EXPECT_EQ(Dialog->StrTxt1, KaytParaCaptions(LanqEnglish).SaveQuestion);
  // A new language appends the program's revision to the language groups.
  EXPECT_EQ(U().WinGrpBox->title().toStdString(), "User interface Rev " + ProgramVersion);
  EXPECT_EQ(Dialog->FFormLanq, LanqEnglish);
  Ok();
  EXPECT_EQ(InterfaceLanq, LanqEnglish);
  EXPECT_TRUE(Dialog->LanguageChanged);
  EXPECT_EQ(InterfaceCharSet, 0);

  // The dialog opens in the interface language; Slovene has the English table.
  InterfaceLanq = LanqSlovenian;
  Open();
  EXPECT_EQ(Dialog->windowTitle().toStdString(), "User interface settings");
  EXPECT_TRUE(WinButton("Slv")->isChecked());
  Ok();
  EXPECT_FALSE(Dialog->LanguageChanged);
  EXPECT_EQ(InterfaceLanq, LanqSlovenian);

  // The font-size group adds its suffix to the sound page; the character-set boxes are kept.
  InterfaceLanq = LanqFinnish;
  InterfaceCharSet = 1;
  // Built by hand because FontSelectionVisible has to be set before the dialog is shown, and Open
  // leaves it off.
  Dialog = std::make_unique<TKaytParaDlg>();
  Dialog->FontSelectionVisible = true;
  Dialog->show();
  EXPECT_EQ(Pages().tabText(kSound).toStdString(), "Ääni ja Merkistö");
  // A character set of 1 appears as a checked box. Ticking the printout box as well makes OK store
  // 1 for PrinterCharSet, which was 0.
  EXPECT_TRUE(U().WinDefCharChkBox->isChecked());
  U().PrnDefCharChkBox->setChecked(true);
  Ok();
  EXPECT_EQ(InterfaceCharSet, 1);
  EXPECT_EQ(PrinterCharSet, 1);
}

// ---- Pages ------------------------------------------------------------------------------------

TEST_F(SettingsDialogTest, TheUpdateCheckFromOffToOnAndAPeriodThatIsCancelled) {
  // Off and monthly. Switching the check on keeps the period, so OK turns -3 into 3.
  UpdateMode = -3;
  Open();
  EXPECT_TRUE(U().UpdateCheckOffRdBtn->isChecked());
  EXPECT_FALSE(U().UpdateBtn->isEnabled());
  EXPECT_EQ(U().UpdateBtn->text().toStdString(), "Kuukausittain");
  U().UpdateCheckOnRdBtn->click();
  EXPECT_TRUE(U().UpdateBtn->isEnabled());
  Ok();
  EXPECT_EQ(UpdateMode, 3);

  Open();
  // Picking daily changes the button and the menu's default action at once, but UpdateMode stays
  // 3, because only an accepted dialog hands the period over.
  Dialog->Paivittain->trigger();
  EXPECT_EQ(U().UpdateBtn->text().toStdString(), "Päivittäin");
  EXPECT_EQ(Dialog->UpdateMenu->defaultAction(), Dialog->Paivittain);
  U().CancelBtn->click();
  EXPECT_EQ(Dialog->result(), QDialog::Rejected);
  EXPECT_EQ(UpdateMode, 3);

  Open();
  // Daily is 1, and switching the check off afterwards turns it negative, so OK stores -1. The
  // period picked before the switch is not forgotten.
  Dialog->Paivittain->trigger();
  U().UpdateCheckOffRdBtn->click();
  Ok();
  EXPECT_EQ(UpdateMode, -1);
}

TEST_F(SettingsDialogTest, AColourChangedAndUndoneIsNoChange) {
  const TColor original = DrawingColors->GetColor(2);
  Open();
  // Selecting an entry loads its colour into the bars. Entry 2 is 128, 128, 128, so moving red to
  // 200 gives 200, 128, 128 in the working copy, the number label and the sample together, while
  // DrawingColors still holds the old colour.
  U().ColorObjectsBox->setCurrentIndex(2);
  EXPECT_EQ(U().RedScrlBar->value(), 128);
  U().RedScrlBar->setValue(200);
  EXPECT_EQ(U().RedNoLbl->text().toStdString(), "200");
  EXPECT_EQ(Dialog->WorkingColors()[2].ItemColor, RgbColor(200, 128, 128));
  EXPECT_EQ(U().ColorLbl->palette().color(QPalette::Window), QColor(200, 128, 128));
  // Entries change only on OK.
  EXPECT_EQ(DrawingColors->GetColor(2), original);
  U().UndoBtn->click();
  EXPECT_EQ(U().RedScrlBar->value(), 128);
  EXPECT_EQ(U().RedNoLbl->text().toStdString(), "128");
  // OK compares the working copy with the list. Undo has put 128 back, so the flag stays false
  // although a bar was moved.
  Ok();
  EXPECT_FALSE(Dialog->ColorChanged);
  EXPECT_EQ(DrawingColors->GetColor(2), original);

  Open();
  // The last entry starts as 185, 122, 86; only blue is moved, so red and green must come through
  // unchanged.
  U().ColorObjectsBox->setCurrentIndex(14);
  U().BlueScrlBar->setValue(0);
  Ok();
  EXPECT_TRUE(Dialog->ColorChanged);
  EXPECT_EQ(DrawingColors->GetColor(14), RgbColor(185, 122, 0));
}

// The red, green and blue scroll bars set a colour: under the mouse wheel they change only with
// the focus (given by a click or the keyboard), as every control of a value in the program.
TEST_F(SettingsDialogTest, TheColourBarsTakeTheWheelOnlyWithTheFocus) {
  const TWheelFocusRule rule;  // in force while the main window lives
  Open();
  Pages().setCurrentIndex(kColors);
  U().ColorObjectsBox->setCurrentIndex(2);
  // Focus widgets are reported for the active window only, so the checks below would mean nothing
  // before the dialog is active.
  QApplication::setActiveWindow(Dialog.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog.get()));
  const TColor colour = Dialog->WorkingColors()[2].ItemColor;
  for (QScrollBar* bar : {U().RedScrlBar, U().GreenScrlBar, U().BlueScrlBar}) {
    SCOPED_TRACE(bar->objectName().toStdString());
    // The previous round left the focus on a bar, so it goes back to the box before the wheel is
    // tried without focus.
    U().ColorObjectsBox->setFocus();
    const int value = bar->value();
    ASSERT_TRUE(test::TurnWheelOver(bar, 120));
    EXPECT_EQ(bar->value(), value);
    EXPECT_EQ(Dialog->WorkingColors()[2].ItemColor, colour);
    EXPECT_EQ(QApplication::focusWidget(), U().ColorObjectsBox);
    // A click gives the bar the focus; then the wheel turns it.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), bar);
    // The click itself may move the bar, so its value is read again; the comparison after the
    // wheel then shows the wheel's effect alone.
    const int clicked = bar->value();
    ASSERT_TRUE(test::TurnWheelOver(bar, 120));
    EXPECT_NE(bar->value(), clicked);
    // Puts the bar back, so that the next round and the check after the loop can compare with the
    // whole original colour.
    bar->setValue(value);
  }
  EXPECT_EQ(Dialog->WorkingColors()[2].ItemColor, colour);
}

TEST_F(SettingsDialogTest, AColourKeptOffThePageIsNeitherShownNorWritten) {
  TObjColors colors;
  // The entry with 1 as its last argument is missing from the box, so rows and list entries no
  // longer agree: row 1 shows list entry 2. A dialog that used the row as the list index would
  // change and save HiddenColor instead of AlsoShownColor.
  colors.AddColor("Shown", "ShownColor", RgbColor(1, 2, 3), 0);
  colors.AddColor("Hidden", "HiddenColor", RgbColor(4, 5, 6), 1);
  colors.AddColor("Also shown", "AlsoShownColor", RgbColor(7, 8, 9), 0x10000 | 2);
  Dialog = std::make_unique<TKaytParaDlg>();
  Dialog->SetObjColors(&colors);
  Dialog->show();
  ASSERT_EQ(U().ColorObjectsBox->count(), 2);
  EXPECT_EQ(U().ColorObjectsBox->itemText(1).toStdString(), "Also shown");
  Pages().setCurrentIndex(kColors);
  for (int i = 0; i < 2; ++i) {
    U().ColorObjectsBox->setCurrentIndex(i);
    U().RedScrlBar->setValue(200);
  }
  Messages.Answer(mrYes);
  U().SaveIniBtn->click();
  // The whole list is compared, so a written HiddenColor would fail the test. The section is
  // "Colours", the dialog's default, since no other name was given.
  EXPECT_EQ(Keys("Colours"), (std::vector<std::string>{"ShownColor", "AlsoShownColor"}));
}

TEST_F(SettingsDialogTest, TheHintFieldsTakeOnlyValuesInTheirRanges) {
  // The delay takes 100 to 9999 and the pause 1000 to 99999, both ends included. A value outside
  // its range, an empty field or text that isn't a number leaves the setting in force, here 500
  // and 2500.
  const struct {
    const char* Delay;
    const char* Pause;
    int32_t HintPause, HintHidePause;
  } cases[] = {{"150", "1500", 150, 1500},   {"99", "999", 500, 2500},
               {"9999", "99999", 9999, 99999}, {"", "abc", 500, 2500},
               {"100", "1000", 100, 1000},
               // A digit too many is refused, not cut to the digits the field shows.
               {"10000", "100000", 500, 2500}};
  for (const auto& c : cases) {
    // An accepted case has changed these, so each round starts again from the values a refused
    // entry should leave.
    ApplicationHints().HintPause = 500;
    ApplicationHints().HintHidePause = 2500;
    Open();
    Type(U().HintDelayFld, c.Delay);
    Type(U().HintPauseFld, c.Pause);
    Ok();
    EXPECT_EQ(ApplicationHints().HintPause, c.HintPause) << c.Delay;
    EXPECT_EQ(ApplicationHints().HintHidePause, c.HintHidePause) << c.Pause;
  }
  // The spinners step by 25 within the range.
  Open();
  // 9990 + 25 is 10015, so the step stops at the upper end, 9999. Below, 1010 - 25 is 985 and
  // stops at the lower end, 1000, while 500 goes to 525 without meeting a limit.
  Type(U().HintDelayFld, "9990");
  emit U().HintDelaySpin->UpRightClick(U().HintDelaySpin);
  EXPECT_EQ(U().HintDelayFld->text().toStdString(), "9999");
  Type(U().HintPauseFld, "1010");
  emit U().HintPauseSpin->DownLeftClick(U().HintPauseSpin);
  EXPECT_EQ(U().HintPauseFld->text().toStdString(), "1000");
  Type(U().HintDelayFld, "500");
  emit U().HintDelaySpin->UpRightClick(U().HintDelaySpin);
  EXPECT_EQ(U().HintDelayFld->text().toStdString(), "525");
}

TEST_F(SettingsDialogTest, HintWindowsHintBarSoundHintColourAndFontSizeReachTheSettingsOnOk) {
  // Built by hand to show the font-size group, whose choice is checked together with the others.
  Dialog = std::make_unique<TKaytParaDlg>();
  Dialog->FontSelectionVisible = true;
  Dialog->show();
  U().HintWinOffRdBtn->click();
  U().HintBarOffRdBtn->click();
  U().SoundOffRdBtn->click();
  ColorDialogs.Choose(RgbColor(10, 20, 30));
  U().ColorBtn->click();
  ASSERT_EQ(ColorDialogs.Requests().size(), 1u);
  // The colour dialog must open on the hint colour in force, not on a fixed start colour.
  EXPECT_EQ(ColorDialogs.Requests()[0].Color, RgbColor(255, 255, 225));
  EXPECT_EQ(U().Pg3Lbl3->palette().color(QPalette::Window), QColor(10, 20, 30));
  // The second click is answered with Cancel. The sample still holds 10, 20, 30, as the hint
  // colour stored by OK shows further down.
  ColorDialogs.Cancel();
  U().ColorBtn->click();  // a cancelled colour dialog keeps the sample
  U().FontSize8RdBtn->click();
  // The dialog previews the size in its own font, while the program's InterfaceFontSize waits for
  // OK.
  EXPECT_EQ(Dialog->font().pointSize(), 8);
  EXPECT_EQ(InterfaceFontSize, 10);
  Ok();
  EXPECT_FALSE(ApplicationHints().ShowHint);
  EXPECT_FALSE(ShowHintBar);
  EXPECT_FALSE(SoundOn);
  EXPECT_EQ(ApplicationHints().HintColor, RgbColor(10, 20, 30));
  EXPECT_TRUE(Dialog->FontSizeChanged);
  EXPECT_EQ(InterfaceFontSize, 8);
}

// ---- Cancel and Save --------------------------------------------------------------------------

TEST_F(SettingsDialogTest, CancelLeavesEverySettingAsItWas) {
  Open();
  U().SoundOffRdBtn->click();
  U().HintBarOffRdBtn->click();
  U().ColorObjectsBox->setCurrentIndex(3);
  U().GreenScrlBar->setValue(5);
  // The dialog has already been retranslated by this click, so the check on InterfaceLanq shows
  // that the preview language stays inside the dialog.
  WinButton("Eng")->click();
  Dialog->close();  // the window's close button
  EXPECT_EQ(Dialog->result(), QDialog::Rejected);
  EXPECT_TRUE(SoundOn);
  EXPECT_TRUE(ShowHintBar);
  EXPECT_EQ(InterfaceLanq, LanqFinnish);
  EXPECT_EQ(DrawingColors->GetColor(3), RgbColor(128, 128, 128));
}

// Save writes, of the page in view, the settings the user changed in the dialog, and no other.
TEST_F(SettingsDialogTest, SaveWritesWhatWasChangedOnThePageInView) {
  // The keys listed for a case must match exactly, in order, so a key written without need fails
  // as well as a missing one. The changes are functions because U() must look up the widgets of
  // the dialog opened inside the loop.
  const struct {
    int Page;
    std::function<void()> Change;
    std::vector<std::string> Settings;
    std::vector<std::string> Colors;
  } cases[] = {
      {kGeneral, [this] { U().UpdateCheckOffRdBtn->click(); }, {"UpdateMode"}, {}},
      {kSound, [this] { U().SoundOffRdBtn->click(); }, {"SoundOn"}, {}},
      {kColors,
       [this] {
         U().ColorObjectsBox->setCurrentIndex(5);
         U().RedScrlBar->setValue(10);
       },
       {},
       {"ConcreteColor"}},
      {kHints,
       [this] {
         U().HintBarOffRdBtn->click();
         Type(U().HintDelayFld, "725");
       },
       {"ShowHintBar", "HintPause"},
       {}},
      {kLanguage, [this] { WinButton("Eng")->click(); }, {"InterfaceLanq"}, {}},
      {kSound, [] {}, {}, {}},  // nothing changed: nothing written
  };
  for (const auto& c : cases) {
    // Removing the file and reading again makes the program remember an empty file. Without the
    // second step a save would be compared with what an earlier case left behind.
    std::filesystem::remove(IniPath());
    ReadAtStart();
    Open();
    // The page is chosen before the change, and Save looks at the page in view at the time of the
    // click.
    Pages().setCurrentIndex(c.Page);
    c.Change();
    Messages.Answer(mrYes);
    U().SaveIniBtn->click();
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    // (In the language the dialog shows: English once the English button is chosen.)
    if (c.Page != kLanguage) {
      EXPECT_EQ(Messages.Last().Text, "Haluatko tallettaa asetukset\rohjelman INI-tiedostoon?");
    }
    EXPECT_EQ(Messages.Last().DlgType, mtConfirmation);
    EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo));
    EXPECT_EQ(Keys("Settings"), c.Settings) << c.Page;
    EXPECT_EQ(Keys("Colors"), c.Colors) << c.Page;
    // Back as it was for the next case.
    SoundOn = ShowHintBar = true;
    UpdateMode = 3;
    InterfaceLanq = LanqFinnish;
    ApplicationHints().HintPause = 500;
    SetDefaultColors();
  }
  // The values as the INI file keeps them.
  std::filesystem::remove(IniPath());
  ReadAtStart();
  Open();
  Pages().setCurrentIndex(kHints);
  U().HintBarOffRdBtn->click();
  Type(U().HintDelayFld, "725");
  Messages.Answer(mrYes);
  U().SaveIniBtn->click();
  const TIniFile ini(IniPath());
  EXPECT_EQ(ini.ReadString("Settings", "ShowHintBar", ""), "0");
  EXPECT_EQ(ini.ReadString("Settings", "HintPause", ""), "725");
  // This setting is on the same page as the other two, but the user didn't touch it, so its key is
  // absent instead of being written with its present value.
  EXPECT_FALSE(ini.ValueExists("Settings", "ShowHintWin"));
}

// Two programs on one INI file: while this dialog is open, another program saves its hint pause,
// sound and colours; saving the hint bar changed here keeps everything the other one saved.
TEST_F(SettingsDialogTest, ASaveKeepsWhatAnotherProgramSavedMeanwhile) {
  Open();
  Pages().setCurrentIndex(kHints);
  U().HintBarOffRdBtn->click();
  {
    // The inner block ends this object before Save is clicked, so all of the other program's
    // writes are finished by then.
    TIniFile other(IniPath());
    other.WriteInteger("Settings", "HintPause", 900);
    other.WriteBool("Settings", "ShowHintWin", false);
    other.WriteBool("Settings", "SoundOn", false);
    other.WriteInteger("Colors", "SoilColor", 1234);
  }
  Messages.Answer(mrYes);
  U().SaveIniBtn->click();
  const TIniFile ini(IniPath());
  EXPECT_EQ(ini.ReadString("Settings", "ShowHintBar", ""), "0");
  // The field in this dialog still shows 500. Because the user didn't change it, Save leaves the
  // 900 alone, even though the hints page is the one being saved.
  EXPECT_EQ(ini.ReadString("Settings", "HintPause", ""), "900");
  EXPECT_EQ(ini.ReadString("Settings", "ShowHintWin", ""), "0");
  EXPECT_EQ(ini.ReadString("Settings", "SoundOn", ""), "0");
  EXPECT_EQ(ini.ReadInteger("Colors", "SoilColor", 0), 1234);
}

// A choice made with OK and saved in a later opening of the dialog, on every page: the save
// writes it (it differs from what the file held when the program read it at start), the keys of
// the page that were not changed are not written, and the next start of the program has it.
TEST_F(SettingsDialogTest, AChoiceMadeWithOkAndSavedLaterIsWrittenOnEveryPage) {
  // AfterRestart reads the globals once the program has started again, so it tests that the
  // written text is also understood when read back.
  const struct {
    int Page;
    std::function<void()> Change;
    std::vector<std::string> Written;  // section/key=value, in the file's order
    std::function<bool()> AfterRestart;
  } cases[] = {
      {kGeneral,
       [this] { U().UpdateCheckOffRdBtn->click(); },
       {"Settings/UpdateMode=-3"},
       [] { return UpdateMode == -3; }},
      {kSound,
       [this] { U().SoundOffRdBtn->click(); },
       {"Settings/SoundOn=0"},
       [] { return !SoundOn; }},
      {kColors,
       [this] {
         Pages().setCurrentIndex(kColors);
         U().ColorObjectsBox->setCurrentIndex(14);
         U().RedScrlBar->setValue(10);
       },
       {"Colors/SoilColor=" + std::to_string(RgbColor(10, 122, 86))},
       [] { return DrawingColors->GetColor(14) == RgbColor(10, 122, 86); }},
      {kHints,
       [this] {
         U().HintBarOffRdBtn->click();
         Type(U().HintDelayFld, "725");
       },
       {"Settings/ShowHintBar=0", "Settings/HintPause=725"},
       [] { return !ShowHintBar && ApplicationHints().HintPause == 725; }},
      {kLanguage,
       [this] {
         WinButton("Eng")->click();
         PrnButton("Eng")->click();
       },
       {"Settings/InterfaceLanq=4", "Settings/PrinterLanq=4"},
       [] { return InterfaceLanq == LanqEnglish && PrinterLanq == LanqEnglish; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Page);
    // Another key in the file, which no save touches.
    test::WriteFileBytes(IniPath(), "[Settings]\nDefaultCode=162\n");
    Restart();
    Open();
    c.Change();
    Ok();
    EXPECT_EQ(TIniFile(IniPath()).ReadSectionValues("Settings"),
              (std::vector<std::string>{"DefaultCode=162"}))
        << "OK writes nothing";
    // Nothing is changed in this second opening. A save that compared with the values at opening
    // would find no difference and write nothing; comparing with what the file held at Restart
    // finds the choice made earlier with OK.
    Open();
    Pages().setCurrentIndex(c.Page);
    Messages.Answer(mrYes);
    U().SaveIniBtn->click();
    std::vector<std::string> written;
    const TIniFile ini(IniPath());
    for (const char* section : {"Settings", "Colors"})
      for (const std::string& line : ini.ReadSectionValues(section))
        if (line != "DefaultCode=162") written.push_back(section + ("/" + line));
    EXPECT_EQ(written, c.Written);
    // Memory goes back to the start values here, so the choice below can only have come from the
    // file.
    Restart();
    EXPECT_TRUE(c.AfterRestart());
  }
}

// A value that another program saved after this one read the file, and that this one did not
// change, stays, whichever opening of the dialog saves the page: this program's user turns the
// hint bar off with OK, the other program saves the sound off, the soil colour and the hint
// pause, and this one then saves the sound, hint and colour pages.
TEST_F(SettingsDialogTest, WhatAnotherProgramSavedAfterThisOneReadTheFileStays) {
  // OK leaves the file alone, so the hint bar choice is only in memory when the other program
  // writes its three values.
  Open();
  U().HintBarOffRdBtn->click();
  Ok();
  {
    TIniFile other(IniPath());
    other.WriteBool("Settings", "SoundOn", false);
    other.WriteInteger("Settings", "HintPause", 900);
    other.WriteInteger("Colors", "SoilColor", 1234);
  }
  // Saving the sound page writes nothing, because this program's sound setting hasn't changed. The
  // hints page adds ShowHintBar after the two keys already there, which gives the order expected
  // below.
  for (const int page : {kSound, kHints, kColors}) {
    Open();
    Pages().setCurrentIndex(page);
    if (page == kColors) {
      // A real change on the colour page makes the save write one colour. SoilColor, different in
      // this program's memory, must still keep the other program's 1234.
      U().ColorObjectsBox->setCurrentIndex(5);
      U().RedScrlBar->setValue(10);
    }
    Messages.Answer(mrYes);
    U().SaveIniBtn->click();
  }
  const TIniFile ini(IniPath());
  EXPECT_EQ(ini.ReadSectionValues("Settings"),
            (std::vector<std::string>{"SoundOn=0", "HintPause=900", "ShowHintBar=0"}));
  EXPECT_EQ(ini.ReadSectionValues("Colors"),
            (std::vector<std::string>{"SoilColor=1234",
                                      "ConcreteColor=" + std::to_string(RgbColor(10, 192, 192))}));
}

TEST_F(SettingsDialogTest, ASoundChangeAndAColourSavedOnTheColourPageWritesTheColoursOnly) {
  Open();
  // The sound button is worked while another page is in view, and the colour page is in front at
  // the save, so only colours may reach the file.
  U().SoundOffRdBtn->click();
  Pages().setCurrentIndex(kColors);
  U().ColorObjectsBox->setCurrentIndex(5);
  U().RedScrlBar->setValue(10);
  Messages.Answer(mrYes);
  U().SaveIniBtn->click();
  EXPECT_FALSE(TIniFile(IniPath()).ValueExists("Settings", "SoundOn"));
  EXPECT_EQ(TIniFile(IniPath()).ReadInteger("Colors", "ConcreteColor", 0),
            static_cast<int>(RgbColor(10, 192, 192)));
  // The new sound choice holds in memory.
  EXPECT_FALSE(SoundOn);
  EXPECT_TRUE(Dialog->ColorChanged);
}

TEST_F(SettingsDialogTest, NoToTheSaveQuestionClosesWithOkAndChangesNothing) {
  Open();
  U().SoundOffRdBtn->click();
  WinButton("Eng")->click();
  // No to the question still closes the dialog as accepted, but the choices are dropped: an opener
  // can't go by the result alone and has to look at the change flags, which all stay false.
  Messages.Answer(mrNo);
  U().SaveIniBtn->click();
  EXPECT_EQ(Dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(SoundOn);
  EXPECT_EQ(InterfaceLanq, LanqFinnish);
  EXPECT_FALSE(Dialog->LanguageChanged || Dialog->ColorChanged || Dialog->PrintLanguageChanged ||
               Dialog->FontSizeChanged);
  EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

TEST_F(SettingsDialogTest, ASaveThatCannotWriteSaysSoAndKeepsTheChoicesInMemory) {
  // A folder where the INI file should be: the file cannot be written.
  std::filesystem::create_directories(IniPath());
  Open();
  Pages().setCurrentIndex(kSound);
  U().SoundOffRdBtn->click();
  Messages.Answer(mrYes);
  U().SaveIniBtn->click();
  // The save question comes first and the error message second. The failed write doesn't take the
  // choice back: the dialog is accepted and the sound stays off in memory.
  ASSERT_EQ(Messages.Count(), 2u);
  EXPECT_EQ(Messages.Last().DlgType, mtError);
  EXPECT_NE(Messages.Last().Text.find(IniPath()), std::string::npos);
  EXPECT_NE(Messages.Last().Text.find("Asetuksia ei voitu tallettaa"), std::string::npos);
  EXPECT_EQ(Dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(SoundOn);
}

// ---- Pictures ---------------------------------------------------------------------------------

TEST_F(SettingsDialogTest, ScreenshotsOfEveryPageInFinnishAndEnglish) {
  // The colour names in the interface language, from the shipped language file.
  const std::string savedFolder = ProgramFolder, savedVersion = ProgramVersion;
  ProgramFolder = std::string(KORV_PROGRAM_DIR) + "/";
  ProgramVersion = "1.0.0";
  const char* const names[] = {"General", "Sound", "Colours", "Hints", "Language"};
  for (const auto& [lanq, suffix] : {std::pair{LanqFinnish, "Fi"}, std::pair{LanqEnglish, "En"}}) {
    // The languages are set before the texts are loaded, and both before Open, since the dialog
    // takes its captions and colour names from what is in force when it is built and shown.
    InterfaceLanq = PrinterLanq = lanq;
    LoadLanguageTexts();
    Open();
    for (int page = 0; page < 5; ++page) {
      Pages().setCurrentIndex(page);
      // Handles the page change and its layout before the picture is taken, so it shows the
      // finished page.
      QApplication::processEvents();
      const QImage picture = Dialog->grab().toImage();
      // The picture is as large as the dialog, so these are limits on the dialog itself in both
      // languages: at most 1024 by 740 pixels.
      EXPECT_LE(picture.width(), 1024);
      EXPECT_LE(picture.height(), 740);
      EXPECT_TRUE(picture.save(QString::fromStdString(
          (test::ArtifactsDir() / ("SettingsDialog" + std::string(names[page]) + suffix + ".png"))
              .string())));
      test::ExpectShowsWhole(*Dialog, std::string(names[page]) + suffix);
    }
  }
  ProgramFolder = savedFolder;
  ProgramVersion = savedVersion;
}

}  // namespace
}  // namespace korvalinjari
