/*
 * Defines the global dialog pointer, null until assigned, and names the dialog.
 */
#include "WaitingDialog.h"

namespace korvalinjari {

TWaitingDlg* WaitingDlg = nullptr;

TWaitingDlg::TWaitingDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("WaitingDlg");
  setWindowTitle(QStringLiteral("WaitingDlg"));
}

}  // namespace korvalinjari
