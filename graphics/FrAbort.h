// The printing-in-progress dialog: shown, not modal, while a job goes to the printer. It names
// the document, the printer and its port, counts the pages, and lets the user abort the job
// after a confirmation. Its texts come from a block of the interface text list; without one it
// keeps its built-in Finnish texts.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "KaytMuut.h"

class QLabel;
class QPushButton;

namespace korvalinjari {

class TAbortDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TAbortDlg(QWidget* parent = nullptr);

  QLabel* OtsLbl;
  QLabel* WorkNameLbl;
  QLabel* PrinterLbl;
  QLabel* LptLbl;
  QLabel* PageLbl;
  QLabel* SelLbl;
  QPushButton* CancelBtn;

  // The text block (a start of 0 or more; a negative start is ignored).
  void SetFormStrings(int32_t AStrBegin, const TTextList* AStrings);
  const std::string& WorkNameTxt() const { return FWorkNameTxt; }
  void SetWorkNameTxt(const std::string& Value);
  const std::string& Device() const { return FDevice; }
  void SetDevice(const std::string& Value);
  const std::string& Port() const { return FPort; }
  void SetPort(const std::string& Value);
  int32_t PageNo() const { return FPageNo; }
  void SetPageNo(int32_t Value);
  // Takes the texts of the interface language; 1 when they changed.
  int VaihdaKieli();
  // Asks whether to abort; the answer Yes aborts the printer's job.
  void CancelBtnClick();

  TFormTexts FTexts;
  std::string FAbortStr;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Text n of the block, or the built-in text of that offset without a block.
  std::string Text(int32_t offset) const;

  std::string FWorkNameTxt, FDevice, FPort;
  int32_t FPageNo = 1;
};

}  // namespace korvalinjari
