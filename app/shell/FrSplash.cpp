#include "FrSplash.h"

#include <QApplication>
#include <QLabel>

#include "AutomationHost.h"
#include "KaytPara.h"
#include "KnownFolders.h"
#include "ProductLists.h"
#include "UserLista.h"
#include "UserLocale.h"
#include "ui_frVxSplash.h"

namespace korvalinjari {

int StartMode = 0;
int SplashShowing = 0;

TSplashForm::TSplashForm(QWidget* parent) : TBaseSplashForm(parent) {
  setFixedSize(695, 451);
  ui->SelLbl->setText(QStringLiteral("- Tavo paaluseinien mitoitus"));
}

void TSplashForm::VaihdaKieli() {
  FDesignerMode = 0;
  SetDisclaimerTexts(static_cast<int16_t>(FSpashMode), static_cast<int16_t>(FDesignerMode),
                     UserDefaultLangId(), ui->VarningLbl3, ui->VarningLbl2, ui->VarningLbl1,
                     "Tavo AB");
  if ((UserDefaultLangId() & 0xFF) != 11)
    ui->SelLbl->setText(QStringLiteral("- dimensioning for Tavo pile walls"));
}

void StartModeInit() {
  StartMode = 0;
  ProgramFolder = ExtractFilePath(ExecutablePath());
  MakerFolderName = "Tavo";
  DataFolderKind = 2;
  // The list is read when the main window is first shown, with the product lists, when the
  // log, the message dialog and the interface texts exist: its messages are seen and speak the
  // user's language.
  CreateUserGroupList();
  if (AutomationHost().StartedForAutomation()) StartMode = 1;
}

TSplashForm* ShowSplash() {
  auto* splash = new TSplashForm;
  splash->SetSpashMode(0);
  splash->show();
  splash->repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return splash;
}

void CloseSplash() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* splash = qobject_cast<TBaseSplashForm*>(window); splash && splash->isVisible())
      splash->close();
}

}  // namespace korvalinjari
