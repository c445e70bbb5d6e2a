// The page-margin dialog: the four report margins in millimetres, each from 0 to 50. A field
// whose entry is refused keeps the focus, with a message, until it is corrected; only the cancel
// and help buttons can be reached from it, so the dialog never returns a refused value.
#pragma once

#include <QDialog>
#include <cstdint>

#include "Canvas.h"
#include "KaytMuut.h"
#include "PictureField.h"

class QLabel;
class QPushButton;

namespace korvalinjari {

class TMarginDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TMarginDlg(QWidget* parent = nullptr);

  QLabel* OtsLbl;
  QLabel* TopMargLbl;
  QLabel* BtmMargLbl;
  QLabel* LeftMargLbl;
  QLabel* RightMargLbl;
  QLabel* MittaLbl;
  TPictureField* YMargFld;
  TPictureField* AMargFld;
  TPictureField* VMargFld;
  TPictureField* OMargFld;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

  // Set by the caller before the dialog is shown, read after OK.
  TMarginRec FMargRec;
  TFormTexts FTexts;

  void SetFormStrings(int32_t AStrBegin, const TTextList* AStrings);
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int helpCtx) { FHelpContext = helpCtx; }
  TFontStyles FontStyles() const;
  void SetFontStyles(TFontStyles styles);
  int VaihdaKieli();
  void OKBtnClick();
  void HelpBtnClick();
  // Leaving a field: a refused entry is reported and the field keeps the focus, unless the
  // focus goes to a control that may be reached from a refused field (IsSpecialControl).
  void FieldExit(TPictureField* field);
  bool IsSpecialControl(const QWidget* control) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Shows the message of a refused entry; false when the entry is accepted.
  bool ReportFieldError(TPictureField* field);

  int FHelpContext = 0;
};

}  // namespace korvalinjari
