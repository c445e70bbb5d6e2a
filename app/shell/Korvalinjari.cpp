#include "Korvalinjari.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>

#include "Application.h"
#include "DlgCustomValueNotification.h"
#include "ErrorUni.h"
#include "ErrorUniUi.h"
#include "FrMainForm.h"
#include "FrMatEd1Texts.h"
#include "FrSplash.h"
#include "FrStandardPilePopup.h"
#include "FrValuInfo.h"
#include "KaytMuut.h"
#include "KaytPara.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "PictureField.h"
#include "ProductListsUi.h"
#include "SystPack.h"
#include "WaitingDialog.h"

namespace korvalinjari {

void InitialiseUnits() {
  KaytParaInit();
  StartModeInit();
}

void MakeUserDataFolder() {
  if (!IsInProgramFiles()) return;
  GetDefaultWorkDir(MakerFolderName, "Korvalinjari");
}

void StartProgramLog() {
  MakeUserDataFolder();
  SetLogFileName(GetDataDir(2, MakerFolderName, "Korvalinjari") +
                 ProgramFileName(GetExeBaseName(), ".LOG"));
  ApplyLogLevelParam();
}

std::vector<TRect> WindowScreenAreas() {
  std::vector<TRect> areas;
  const QScreen* primary = QGuiApplication::primaryScreen();
  const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  auto add = [&](const QScreen* screen) {
    const QRect a = screen->availableGeometry();
    areas.push_back(TRect{a.left(), a.top() + std::min(titleBar, a.height() / 4),
                          a.left() + a.width(), a.top() + a.height()});
  };
  if (primary != nullptr) add(primary);
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != primary) add(screen);
  return areas;
}

namespace {

// The notice of a run without a log and the reasons it gives (interface texts of the
// design-code filter page's block, which starts at 802).
constexpr int32_t kFilterPageTextsStart = 802;
constexpr int32_t kNoLogText = 812;
constexpr int32_t kNotRegularFileText = 811;
constexpr int32_t kSymbolicLinkText = 813;
constexpr int32_t kOtherUsersFileText = 814;

// The interface text, or its built-in Finnish while the list is not there.
std::string NoticeText(int32_t number) {
  const std::string text = UIText(number);
  return !text.empty() ? text
                       : std::string(NormMatEditBuiltInText(number - kFilterPageTextsStart));
}

}  // namespace

std::string LogUnavailableText(const std::string& fileName, TForeignFile foreign, int err) {
  const std::string why = foreign == TForeignFile::Link         ? NoticeText(kSymbolicLinkText)
                          : foreign == TForeignFile::NotRegular ? NoticeText(kNotRegularFileText)
                          : foreign == TForeignFile::OtherUsers ? NoticeText(kOtherUsersFileText)
                                                                : std::string(std::strerror(err));
  return FormatMessageText(NoticeText(kNoLogText), {fileName, why});
}

namespace {

// The main window is on the screen and set up: its first show has run.
bool MainWindowIsUp() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (const auto* form = dynamic_cast<const TMainForm*>(window);
        form != nullptr && form->isVisible() && form->FAlustettu)
      return true;
  return false;
}

// The notice, once the main window is up: a message shown earlier would stand before the
// splash while the splash is being shown, and take the splash away under it.
void ShowLogNoticeWhenTheWindowIsUp(const std::string& fileName, TForeignFile foreign, int err) {
  constexpr int kLookAgainMs = 50;
  if (!MainWindowIsUp()) {
    QTimer::singleShot(kLookAgainMs, qApp,
                       [fileName, foreign, err] { ShowLogNoticeWhenTheWindowIsUp(fileName, foreign, err); });
    return;
  }
  ShowAppMessage(LogUnavailableText(fileName, foreign, err), mtWarning, Btn(mbOK), 0);
}

}  // namespace

void InstallLogNotice() {
  SetLogUnavailableHandler([](const std::string& fileName, TForeignFile foreign, int err) {
    // A line may be written on any thread and in the middle of anything: the message waits for
    // the message loop.
    QMetaObject::invokeMethod(
        qApp, [fileName, foreign, err] { ShowLogNoticeWhenTheWindowIsUp(fileName, foreign, err); },
        Qt::QueuedConnection);
  });
}

void InstallUserInterfaceServices() {
  SetScreenRectsProvider(WindowScreenAreas);
  InstallAppMessageDialog();
  InstallLogoPictures();
  SetEntryFieldErrorHandler([](TPictureField* field, int code, const std::string& text) {
    ShowEntryFieldError(field, code, text, UIStrings.get(), field->window(), 0);
  });
  SetApplicationExceptionHandler([](const std::exception& e) {
    LogException("", e);
    ShowAppMessage(e.what(), mtError, Btn(mbOK), 0);
  });
  InstallLogNotice();
}

int RunKorvalinjari(int argc, char** argv) {
  TApplication app(argc, argv);
  TApplication::setApplicationName(QStringLiteral("Korvalinjari"));
  TApplication::setApplicationDisplayName(QStringLiteral("Korvalinjari"));
  // The message dialog before anything that may have something to say.
  InstallUserInterfaceServices();
  InitialiseUnits();
  // The program block.
  ApplicationHelpFile = "Korvalinjari_Fin.chm";
  StartProgramLog();
  ShowSplash();
  auto mainForm = std::make_unique<TMainForm>();
  MainForm = mainForm.get();
  CreateCustomValueNotificationDlg();
  auto valuInfo = std::make_unique<TValuInfoDld>(mainForm.get());
  ValuInfoDld = valuInfo.get();
  auto pilePopup = std::make_unique<TStandardPilePopup>(mainForm.get());
  StandardPilePopup = pilePopup.get();
  auto waiting = std::make_unique<TWaitingDlg>(mainForm.get());
  WaitingDlg = waiting.get();
  mainForm->show();
  TApplication::exec();
  WaitingDlg = nullptr;
  StandardPilePopup = nullptr;
  ValuInfoDld = nullptr;
  waiting.reset();
  pilePopup.reset();
  valuInfo.reset();
  mainForm.reset();
  FreeCustomValueNotificationDlg();
  CloseLog();
  return AutomationErrorCode;
}

}  // namespace korvalinjari
