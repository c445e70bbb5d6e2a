// The file menu's options page in the running program: the settings dialog opened from it and
// from the print page's language flag, what the main window takes over after OK, Cancel, the
// requested update check, and settings saved and read again at the next start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <functional>

#include "Animate.h"
#include "AppHints.h"
#include "ColorList.h"
#include "ErrorUniUi.h"
#include "FrMainFrame.h"
#include "FrRegistTavo.h"
#include "FrRegistTavoTexts.h"
#include "FrTulval.h"
#include "GradientPanel.h"
#include "KaytPara.h"
#include "LocalHttpsServer.h"
#include "MainFormFixture.h"
#include "NormConsUi.h"
#include "PictureField.h"
#include "PolyList.h"
#include "ScriptedDialogs.h"
#include "StatusBar.h"
#include "VivuzText.h"
#include "ui_FrMainFrame.h"
#include "ui_FrPrintFrame.h"
#include "ui_KaytPara.h"

namespace korvalinjari {
namespace {

constexpr int kHintPanel = 1;

class OptionsPageTest : public test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    FSaved = {UpdateMode, InterfaceFontSize, InterfaceCharSet, PrinterCharSet};
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    UpdateMode = FSaved[0];
    InterfaceFontSize = FSaved[1];
    InterfaceCharSet = static_cast<uint16_t>(FSaved[2]);
    PrinterCharSet = static_cast<uint16_t>(FSaved[3]);
  }

  TTMSFrame& Menu() const { return *Form->TMSFrame1; }
  Ui::TTMSFrame& MenuUi() const { return *Form->TMSFrame1->ui; }
  void OpenOptions() {
    Form->FileTabBtnClick(nullptr);
    Menu().SettingsMenu->click();
  }
  // What the user does in the settings dialog that the next action opens; a dialog still open
  // afterwards is cancelled.
  void InDialog(std::function<void(TKaytParaDlg&)> act) {
    DialogsSeen = 0;
    QTimer::singleShot(0, Form.get(), [this, act] {
      auto* dialog = qobject_cast<TKaytParaDlg*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      ++DialogsSeen;
      act(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
  }
  static QRadioButton* Button(TKaytParaDlg& d, const char* name) {
    return d.findChild<QRadioButton*>(QString::fromLatin1(name));
  }
  // A status-bar text as a control sends it when the pointer enters it.
  QString StatusTipShown(const QString& tip) {
    QStatusTipEvent event(tip);
    QApplication::sendEvent(Form.get(), &event);
    return Ui().StatusBar->PanelText(kHintPanel);
  }

  int DialogsSeen = 0;
  test::TScriptedColorDialogs ColorDialogs;

 private:
  std::array<int32_t, 4> FSaved{};
};

TEST_F(OptionsPageTest, TheInterfaceItemOpensTheDialogAndTheWindowTakesOverItsChanges) {
  Start();
  ASSERT_EQ(InterfaceLanq, LanqEnglish);
  OpenOptions();
  InDialog([](TKaytParaDlg& d) {
    EXPECT_TRUE(d.GeneralSettingVisible);
    EXPECT_EQ(d.ActivePage, -1);
    EXPECT_EQ(d.ObjColors(), DrawingColors.get());
    EXPECT_EQ(d.ColorSecName(), "Colors");
    EXPECT_EQ(d.HelpContext(), 171);
    EXPECT_EQ(d.windowTitle().toStdString(), "User interface settings");
    d.ui->ColorObjectsBox->setCurrentIndex(0);
    d.ui->RedScrlBar->setValue(200);
    d.ui->HintBarOffRdBtn->click();
    Button(d, "WinFinRadBtn")->click();
    d.ui->OKBtn->click();
  });
  ASSERT_EQ(StatusTipShown("before"), "before");
  EXPECT_EQ(MessageButtonCaption(mbYes), "&Yes");
  EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
            "Cancel");
  Menu().InterfaceItem->click();
  EXPECT_EQ(DialogsSeen, 1);
  // The language: the main window and its frames are in Finnish now, and so are the question
  // boxes' buttons and Qt's own dialogs (which were English before).
  EXPECT_EQ(InterfaceLanq, LanqFinnish);
  EXPECT_EQ(Menu().SaveAsMenu->Caption().toStdString(), "Tallenna nimellä");
  EXPECT_EQ(MessageButtonCaption(mbYes), "&Kyllä");
  EXPECT_EQ(MessageButtonCaption(mbCancel), "Peruuta");
  EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
            "Peru");
  // The colours: the file menu's pages take the new background colour.
  const TColor background = RgbColor(200, 254, 252);
  EXPECT_EQ(DrawingColors->GetColor(0), background);
  EXPECT_EQ(MenuUi().OptionsList->StartColor(), ColorFromBgr(background));
  // The hint bar is off: its panel is emptied and hints no longer reach it.
  EXPECT_FALSE(ShowHintBar);
  EXPECT_EQ(Ui().StatusBar->PanelText(kHintPanel), "");
  EXPECT_EQ(StatusTipShown("after"), "");
  // The item is not left selected, and the window goes back to the page it showed.
  EXPECT_EQ(MenuUi().OptionsList->SelectedIndex(), -1);
  EXPECT_FALSE(Menu().isVisible());
  // Nothing was written: OK is not a save.
  EXPECT_FALSE(TIniFile(IniPath()).SectionExists("Colors"));
}

TEST_F(OptionsPageTest, TheDialogClosedWithCancelAppliesNothing) {
  Start();
  OpenOptions();
  InDialog([](TKaytParaDlg& d) {
    d.ui->ColorObjectsBox->setCurrentIndex(0);
    d.ui->RedScrlBar->setValue(10);
    d.ui->HintBarOffRdBtn->click();
    d.ui->SoundOffRdBtn->click();
    Button(d, "WinFinRadBtn")->click();
    d.ui->CancelBtn->click();
  });
  Menu().InterfaceItem->click();
  EXPECT_EQ(DialogsSeen, 1);
  EXPECT_EQ(InterfaceLanq, LanqEnglish);
  EXPECT_EQ(Menu().SaveAsMenu->Caption().toStdString(), UIText(232));
  EXPECT_EQ(DrawingColors->GetColor(0), 16580350u);
  EXPECT_TRUE(ShowHintBar);
  EXPECT_TRUE(SoundOn);
  EXPECT_EQ(StatusTipShown("still shown"), "still shown");
}

TEST_F(OptionsPageTest, TurningTheHintBarOnRoutesHintsToItsPanel) {
  test::WriteFileBytes(IniPath(), "[Settings]\r\nShowHintBar=0\r\n");
  Start();
  // A hint does not reach the panel, which keeps what the program put there.
  const QString before = Ui().StatusBar->PanelText(kHintPanel);
  ASSERT_EQ(StatusTipShown("hidden"), before);
  OpenOptions();
  InDialog([](TKaytParaDlg& d) {
    d.ui->HintBarOnRdBtn->click();
    d.ui->OKBtn->click();
  });
  Menu().InterfaceItem->click();
  EXPECT_TRUE(ShowHintBar);
  EXPECT_EQ(StatusTipShown("shown"), "shown");
}

TEST_F(OptionsPageTest, ThePrintPagesFlagAsksOnlyWhenAnotherLanguageIsInstalled) {
  Start();
  ASSERT_EQ(PrinterLanq, LanqEnglish);
  ASSERT_EQ((*PrintStrings)[128], "Print date");
  // Only Finnish installed: nothing happens.
  const uint32_t masks[] = {UILanguageMask, PrintLanguageMask};
  UILanguageMask = PrintLanguageMask = LanqFinnish;
  InDialog([](TKaytParaDlg&) {});
  // The flag of the print page, as the user clicks it.
  TAnimated* flag = Menu().PrintFrame()->ui->FlagAnimated;
  const auto clickFlag = [flag] { emit flag->Click(flag); };
  clickFlag();
  QApplication::processEvents();
  EXPECT_EQ(DialogsSeen, 0);
  // English installed: the printout language alone; a new one reloads the report texts.
  UILanguageMask = masks[0];
  PrintLanguageMask = masks[1];
  InDialog([](TKaytParaDlg& d) {
    for (int page = 0; page < 5; ++page)
      EXPECT_EQ(d.ui->PageControl->isTabVisible(page), page == 4) << page;
    EXPECT_FALSE(d.ui->WinGrpBox->isVisible());
    EXPECT_TRUE(d.ui->PrnGrpBox->isVisible());
    Button(d, "PrnFinRadBtn")->click();
    d.ui->OKBtn->click();
  });
  clickFlag();
  EXPECT_EQ(DialogsSeen, 1);
  EXPECT_EQ(PrinterLanq, LanqFinnish);
  EXPECT_EQ(InterfaceLanq, LanqEnglish);
  EXPECT_EQ((*PrintStrings)[128], "TulostusPVM");
  // The print page shows the new language's flag.
  EXPECT_EQ(flag->Frame(), LanguageFlagFrame(LanqFinnish));
}

TEST_F(OptionsPageTest, TheVersionItemChecksAtOnceWithTheFrameAsOwner) {
  test::TLocalHttpsServer server({{"/product", 200, "", "", "<p hidden>Korvalinjari x 0.9</p>"}});
  TUpdateCheckSettings settings;
  settings.ProductPageUrl = server.Url("/product");
  settings.CaFile = test::TTestCertificates::Get().CaFile();
  const TUpdateCheckSettings previous = SetUpdateCheckSettings(settings);
  test::TScriptedProgressNotes notes;
  Start();
  OpenOptions();
  std::string captionDuringCheck;
  notes.OnClose = [&] { captionDuringCheck = Menu().VersionItem->Caption().toStdString(); };
  Messages.Answer(mrNo);
  Menu().VersionItem->click();
  SetUpdateCheckSettings(previous);
  // A requested check: the note, the question of a new version (0.9 is not the running one).
  EXPECT_EQ(captionDuringCheck, UIText(262));
  EXPECT_EQ(notes.Events().size(), 2u);
  EXPECT_EQ(Messages.Last().Text, UIText(UpdateTextBase + 30));
  EXPECT_EQ(Menu().VersionItem->Caption().toStdString(), UIText(253));
  EXPECT_EQ(MenuUi().OptionsList->SelectedIndex(), -1);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_FALSE(TIniFile(IniPath()).ReadString("Settings", "CheckDate", "").empty());
}

TEST_F(OptionsPageTest, SavedSettingsAndColoursAreReadAgainAtTheNextStart) {
  Start();
  OpenOptions();
  auto saveOnPage = [this](int page, std::function<void(TKaytParaDlg&)> change) {
    InDialog([page, change](TKaytParaDlg& d) {
      d.ui->PageControl->setCurrentIndex(page);
      change(d);
      d.ui->SaveIniBtn->click();
    });
    Messages.Answer(mrYes);
    Menu().InterfaceItem->click();
    EXPECT_EQ(DialogsSeen, 1) << page;
  };
  saveOnPage(0, [](TKaytParaDlg& d) {
    d.Paivittain->trigger();
    d.ui->UpdateCheckOffRdBtn->click();
  });
  saveOnPage(1, [](TKaytParaDlg& d) { d.ui->SoundOffRdBtn->click(); });
  saveOnPage(2, [](TKaytParaDlg& d) {
    d.ui->ColorObjectsBox->setCurrentIndex(2);
    d.ui->RedScrlBar->setValue(10);
    d.ui->GreenScrlBar->setValue(20);
    d.ui->BlueScrlBar->setValue(30);
  });
  ColorDialogs.Choose(RgbColor(200, 220, 240));
  saveOnPage(3, [](TKaytParaDlg& d) {
    d.ui->HintBarOffRdBtn->click();
    d.ui->HintDelayFld->setText(QStringLiteral("750"));
    d.ui->ColorBtn->click();
  });
  saveOnPage(4, [](TKaytParaDlg& d) {
    Button(d, "WinFinRadBtn")->click();
    Button(d, "PrnFinRadBtn")->click();
  });
  ASSERT_TRUE(CloseForm());

  ApplicationHints().HintPause = 500;
  Start();
  EXPECT_EQ(UpdateMode, -1);
  EXPECT_FALSE(SoundOn);
  EXPECT_EQ(DrawingColors->GetColor(2), RgbColor(10, 20, 30));
  EXPECT_EQ(DrawingColors->GetColor(3), RgbColor(128, 128, 128));
  EXPECT_FALSE(ShowHintBar);
  EXPECT_EQ(ApplicationHints().HintPause, 750);
  EXPECT_EQ(ApplicationHints().HintColor, RgbColor(200, 220, 240));
  EXPECT_EQ(InterfaceLanq, LanqFinnish);
  EXPECT_EQ(PrinterLanq, LanqFinnish);
  EXPECT_EQ(Menu().SaveAsMenu->Caption().toStdString(), "Tallenna nimellä");
}

}  // namespace
}  // namespace korvalinjari
