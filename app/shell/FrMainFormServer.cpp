// The main window's automation mode, its start-up timer and the application's exception
// handler.
#include <QPainter>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimerEvent>

#include "AppHelp.h"
#include "Application.h"
#include "AutomationHost.h"
#include "ErrorUni.h"
#include "FrMainForm.h"
#include "FrRegistTavo.h"
#include "FrSplash.h"
#include "KaytPara.h"
#include "Logger.h"
#include "MathPack.h"
#include "VivuzKapJayk.h"
#include "ui_FrMainForm.h"

namespace korvalinjari {

bool ServerInitFailed = false;
int AutomationErrorCode = 0;

namespace {

// The message of a failed request from another program ("%s" the error).
constexpr int32_t kExecutionErrorText = 3;

// The tray icon's pictures: 0 idle, 1 to 3 the turns of a running calculation.
QIcon TrayImage(int index) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(QColor(0x2B, 0x57, 0x9A));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(2, 2, 28, 28));
  p.setBrush(QColor(0xF4, 0xA3, 0x40));
  if (index == 0) {
    p.drawEllipse(QRectF(10, 10, 12, 12));
  } else {
    p.drawPie(QRectF(6, 6, 20, 20), (90 - 120 * (index - 1)) * 16, -120 * 16);
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace

void TMainForm::ShowTrayImage(int Index) {
  TrayIndex = Index;
  TrayIcon->setIcon(TrayImage(Index));
}

void TMainForm::WMRunAsServer() {
  RunAsServer(0);
}

void TMainForm::WMServerDone() {
  ServerCalcDone();
}

void TMainForm::RunAsServer(int Mode) {
  (void)Mode;
  if (!ServerInitFailed) return;
  AutomationErrorCode = -40;
  if (FClientNotifyServerError) FClientNotifyServerError(-40);
  LogWrite("Palvelimen alustus epäonnistui.", LogLevel::Info);
}

void TMainForm::ServerCalcDone() {
  ShowTrayImage(1);
  ShowProgress(2, 0);
  if (FClientNotifyServerDone) FClientNotifyServerDone(6);
  if (FVisibilityStatus) show();
}

void TMainForm::ShowProgress(int InfoCode, int Progress) {
  if (StartMode <= 0) return;
  try {
    const std::string head = "Korvalinjari " + ProgramVersion;
    auto next = [this] { ShowTrayImage(CycleIndex(TrayIndex, 1, 3)); };
    switch (InfoCode) {
      case 0:
        TrayIcon->setToolTip(QString::fromStdString(head + ", idle"));
        next();
        break;
      case 1:
        TrayIcon->setToolTip(QString::fromStdString(head + "\nCalculating (" +
                                                    std::to_string(Progress) + "). Wait!"));
        next();
        break;
      case 2:
        TrayIcon->setToolTip(QString::fromStdString(head + "\nCalculations done!"));
        ShowTrayImage(0);
        break;
      case -1:
        next();
        break;
      default:
        break;
    }
  } catch (...) {
    // The tray icon is a convenience: its failures are ignored.
  }
}

void TMainForm::ComServerLastRelease(bool& Shutdown) {
  if (Shutdown && FClientNotifyServerClosing) FClientNotifyServerClosing(0);
  StartMode = 0;
  TrayIcon->hide();
}

void TMainForm::StartStartUpTimer() {
  if (FTimerId == 0) FTimerId = startTimer(1000);
}

void TMainForm::KillStartUpTimer() {
  if (FTimerId != 0) killTimer(FTimerId);
  FTimerId = 0;
}

void TMainForm::timerEvent(QTimerEvent* event) {
  if (event->timerId() == FTimerId && FTimerId != 0)
    WMTimer();
  else
    QMainWindow::timerEvent(event);
}

void TMainForm::WMTimer() {
  switch (TimerTicks) {
    case 1:
      if (SplashShowing != 1) TimerTicks = 2;
      break;
    case 2:
      KillStartUpTimer();
      TimerOn = false;
      TimerTicks = 0;
      UpdateCheck(this, false, 2, UIStrings.get(), "Korvalinjari", ProgramVersion);
      break;
    default:
      break;
  }
}

void TMainForm::CloseSplash() {
  korvalinjari::CloseSplash();
}

void TMainForm::AppException(const std::exception& E) {
  LogExceptionLines("Poikkeus ", E, " Sisempi poikkeus ", " Triggeröijä ");
  const std::string format = UIStrings ? UIText(kExecutionErrorText) : "%s";
  const int answer =
      ShowAppMessage(FormatMessageText(format, {E.what()}), mtError, Btn(mbYes) | Btn(mbNo), 0);
  if (answer == mrNo) close();
}

void TMainForm::InstallCalcNoticeHandler() {
  // Every notice goes to the status bar, never into a dialog: the quick calculation runs on
  // every keystroke. A notice of the accurate calculation's worker thread is passed to the
  // user-interface thread.
  KapJaykInstance.SetDiagnostics([this](TEngineMessage kind, const std::string& text) {
    {
      const std::lock_guard<std::mutex> lock(FNoticeMutex);
      FPendingNotices.emplace_back(kind != TEngineMessage::CalculationNotice, text);
    }
    if (QThread::currentThread() == thread())
      FlushCalcNotices();
    else
      QMetaObject::invokeMethod(this, "FlushCalcNotices", Qt::QueuedConnection);
  });
}

void TMainForm::FlushCalcNotices() {
  std::vector<std::pair<bool, std::string>> notices;
  {
    const std::lock_guard<std::mutex> lock(FNoticeMutex);
    notices.swap(FPendingNotices);
  }
  for (const auto& [fault, text] : notices) {
    LogWrite(text, fault ? LogLevel::Error : LogLevel::Warning);
    ShowCalcMessage(text);
  }
}

}  // namespace korvalinjari
