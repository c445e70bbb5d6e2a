// The accurate calculation behind a small modal dialog: the dialog that says the calculation is
// running, the worker thread that runs it, and the hold that keeps every window from painting
// the design model while the worker writes it.
#pragma once

#include <QDialog>
#include <QObject>
#include <QThread>
#include <functional>
#include <future>

class QLabel;
class QWidget;

namespace korvalinjari {

class TWaitingDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TWaitingDlg(QWidget* parent = nullptr);

  QLabel* WaitingInfoLbl;

  // While busy the user cannot close the dialog: it closes when the calculation is done.
  void SetBusy(bool busy) { FBusy = busy; }
  bool Busy() const { return FBusy; }
  // Refused while busy (Esc, the close box).
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The dialog's text in the interface language, at each showing.
  void FormShow();

  bool FBusy = false;
};

// The one instance, created at program start (none before).
extern TWaitingDlg* WaitingDlg;

// The worker of one accurate calculation. Its body sets AccurateRun, runs the calculation step
// (which touches no window), clears AccurateRun, hands the display step to the user-interface
// thread and waits for it, and last has the user-interface thread close the dialog. The object
// lives on the user-interface thread; its creator frees it after WaitDone.
class TWaitingDlgThread : public QThread {
  Q_OBJECT

 public:
  using TProcedure = std::function<void()>;
  TWaitingDlgThread(TProcedure CalculationProcedure, TProcedure DisplayProcedure,
                    TWaitingDlg* Dialog);
  ~TWaitingDlgThread() override;

  TProcedure ExecuteCalculationProcedure;
  TProcedure UpdateUIProcedure;

  // Waits on the user-interface thread until the body has ended (the display step must have
  // run: the dialog returns only after it).
  void WaitDone();

 protected:
  // The worker's body.
  void run() override;

 private:
  Q_INVOKABLE void RunUpdateUIProcedure();
  Q_INVOKABLE void CloseDialog();

  TWaitingDlg* FDialog;
  // The calculation step has ended; the body has ended. Everything the worker wrote before is
  // seen by the thread that waits for them.
  std::promise<void> FCalculated, FFinished;
  std::shared_future<void> FCalculatedFuture, FFinishedFuture;
};

// Holds off the painting of every window but one: a window asked to paint keeps what it showed.
// When the hold ends every window paints anew.
class TPaintHold : public QObject {
 public:
  explicit TPaintHold(const QWidget* Except);
  ~TPaintHold() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QWidget* FExcept;
};

}  // namespace korvalinjari
