// The file menu's options page: the settings dialog with what it changes, and the requested
// update check.
#include <QDialog>

#include "AppHints.h"
#include "FileMenuHost.h"
#include "FrMainFrame.h"
#include "FrRegistTavo.h"
#include "FrTulval.h"
#include "KaytPara.h"
#include "PolyList.h"
#include "UPrint.h"
#include "VivuzText.h"
#include "ui_FrMainFrame.h"

namespace korvalinjari {

namespace {

constexpr int kSettingsDialogHelp = 171;
// The data folder's kind that the update check takes, as the start-up's check does.
constexpr int32_t kUpdateCheckFolderKind = 2;

QString Text(int index) {
  return QString::fromStdString(UIText(index));
}

}  // namespace

void TTMSFrame::ShowSettingsDialog(int Mode) {
  const bool hintBarWasOn = ShowHintBar;
  TKaytParaDlg dialog(this);
  dialog.GeneralSettingVisible = true;
  dialog.SetObjColors(DrawingColors.get());
  dialog.SetColorSecName("Colors");
  dialog.SetHelpContext(kSettingsDialogHelp);
  if (Mode == 1) {
    dialog.LangSelectionMode = 2;
    dialog.ActivePage = 4;
  } else {
    dialog.ActivePage = -1;
  }
  if (dialog.exec() != QDialog::Accepted) return;
  TFileMenuHost* form = MainWindow();
  if (dialog.ColorChanged && form != nullptr) form->ChangePictureColors();
  if (dialog.LanguageChanged && form != nullptr) form->ChangeLanguage();
  if (dialog.PrintLanguageChanged) ApplyPrintLanguage(Mode);
  // The hint windows take the hint colour.
  ApplyApplicationHints();
  if (ShowHintBar != hintBarWasOn && form != nullptr) form->SetHintBarOn(ShowHintBar);
}

void TTMSFrame::ApplyPrintLanguage(int Mode) {
  LoadPrintTexts();
  MyPrinter.SetPrintStrings(PrinterTextBase, PrintStrings.get());
  if (Mode == 1) ui->PrintFrame->FrameShow(this);
}

void TTMSFrame::InterfaceItemItemClick() {
  ShowSettingsDialog(0);
  ui->OptionsList->SelectItem(-1);
  SetCalcFrame(0, true);
}

void TTMSFrame::PrintFrameFlagAnimatedClick() {
  if (UILanguageMask > LanqFinnish || PrintLanguageMask > LanqFinnish) ShowSettingsDialog(1);
}

void TTMSFrame::VersionItemItemClick() {
  VersionItem->SetCaption(Text(262));
  VersionItem->repaint();
  UpdateCheck(this, true, kUpdateCheckFolderKind, UIStrings.get(), "Korvalinjari", ProgramVersion);
  VersionItem->SetCaption(Text(253));
  ui->OptionsList->SelectItem(-1);
}

}  // namespace korvalinjari
