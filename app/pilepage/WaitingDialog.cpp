/*
 * Runs a calculation on a worker thread behind a small modal dialog, and discards paint events
 * while a hold object lives. The worker calculates, then sends two calls to the thread that owns
 * its object: the display step, which it waits for, and the dialog's closing, which it does not.
 * That thread must therefore keep handling events until the display step has run.
 */
#include "WaitingDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "KaytMuut.h"
#include "VivuzMuut.h"

namespace korvalinjari {

TWaitingDlg* WaitingDlg = nullptr;

// ---- The dialog -------------------------------------------------------------------------------

TWaitingDlg::TWaitingDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("WaitingDlg");
  setWindowTitle(QStringLiteral("WaitingDlg"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(208, 116);
  auto* layout = new QVBoxLayout(this);
  WaitingInfoLbl = new QLabel(this);
  WaitingInfoLbl->setObjectName("WaitingInfoLbl");
  WaitingInfoLbl->setAlignment(Qt::AlignCenter);
  WaitingInfoLbl->setWordWrap(true);
  layout->addWidget(WaitingInfoLbl);
}

void TWaitingDlg::FormShow() {
  WaitingInfoLbl->setText(QString::fromStdString(UIText(990)));
  // Screen centre.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // With a 1920 by 1040 area at the origin, the centres are (959, 519) and (103, 57), so the
    // dialog moves to (856, 462).
    move(area.center() - rect().center());
  }
}

void TWaitingDlg::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TWaitingDlg::closeEvent(QCloseEvent* event) {
  if (FBusy) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Esc arrives here without a close event, so the check in closeEvent alone would not stop it.
void TWaitingDlg::reject() {
  if (!FBusy) QDialog::reject();
}

// ---- The worker -------------------------------------------------------------------------------

TWaitingDlgThread::TWaitingDlgThread(TProcedure CalculationProcedure, TProcedure DisplayProcedure,
                                     TWaitingDlg* Dialog)
    : ExecuteCalculationProcedure(std::move(CalculationProcedure)),
      UpdateUIProcedure(std::move(DisplayProcedure)),
      FDialog(Dialog),
      FCalculatedFuture(FCalculated.get_future().share()),
      FFinishedFuture(FFinished.get_future().share()) {}

TWaitingDlgThread::~TWaitingDlgThread() {
  if (isRunning()) WaitDone();
}

void TWaitingDlgThread::run() {
  TDesignModel& m = DesignModel;
  m.AccurateRun = true;
  try {
    if (ExecuteCalculationProcedure) ExecuteCalculationProcedure();
  } catch (...) {
    // The calculation step reports its own failures; nothing may end the worker otherwise.
  }
  // Reached after a throw too, so the display step runs with the flag cleared.
  m.AccurateRun = false;
  // A promise takes one value, so each object serves a single start.
  FCalculated.set_value();
  QMetaObject::invokeMethod(this, "RunUpdateUIProcedure", Qt::BlockingQueuedConnection);
  QMetaObject::invokeMethod(this, "CloseDialog", Qt::QueuedConnection);
  FFinished.set_value();
}

void TWaitingDlgThread::RunUpdateUIProcedure() {
  FCalculatedFuture.wait();
  if (UpdateUIProcedure) UpdateUIProcedure();
}

void TWaitingDlgThread::CloseDialog() {
  if (FDialog == nullptr) return;
  FDialog->SetBusy(false);
  FDialog->done(QDialog::Accepted);
}

void TWaitingDlgThread::WaitDone() {
  // A thread that was never started would leave the promise unset and the wait endless.
  if (!isRunning() && !isFinished()) return;
  FFinishedFuture.wait();
  // The promise is set inside run(), so the thread itself may still be winding down.
  wait();
}

// ---- The hold on painting ---------------------------------------------------------------------

TPaintHold::TPaintHold(const QWidget* Except) : FExcept(Except) {
  qApp->installEventFilter(this);
}

TPaintHold::~TPaintHold() {
  qApp->removeEventFilter(this);
  // Discarded paint events do not come back, so repainting is requested once the filter is gone.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->update();
}

bool TPaintHold::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched->isWidgetType()) {
    const auto* widget = static_cast<const QWidget*>(watched);
    // Comparing window() lets the excepted window's child widgets paint too; with null, no widget
    // paints.
    if (FExcept == nullptr || widget->window() != FExcept) return true;
  }
  return false;
}

}  // namespace korvalinjari
