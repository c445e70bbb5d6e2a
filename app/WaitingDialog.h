// The dialog shown while the accurate calculation runs on its worker thread.
//
// Not built yet: the dialog is created at start and never shown.
#pragma once

#include <QDialog>

namespace korvalinjari {

class TWaitingDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TWaitingDlg(QWidget* parent = nullptr);
};

// The one instance, created at program start (none before).
extern TWaitingDlg* WaitingDlg;

}  // namespace korvalinjari
