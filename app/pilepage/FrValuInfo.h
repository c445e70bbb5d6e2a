// The underwater-casting notice: shown by the input frame when the clear gap between the main
// bars is below 100 mm, with a box that suppresses it until the program is started again.
#pragma once

#include <QDialog>

#include "KaytMuut.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace korvalinjari {

class TValuInfoDld : public QDialog {
  Q_OBJECT

 public:
  explicit TValuInfoDld(QWidget* parent = nullptr);

  // The result of the close button.
  static constexpr int mrClose = 8;

  QLabel* InfoLbl;
  QLabel* InfoImage;
  QCheckBox* NoShowChkBox;
  QLabel* NoShowInfoLbl;
  QPushButton* CloseBtn;

  TLanguageFlag FFormLanq = LanqFinnish;
  // The state of NoShowChkBox when the notice was last closed.
  bool FNoShow = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void FormShow();
};

// The one instance, created at program start (none before).
extern TValuInfoDld* ValuInfoDld;

}  // namespace korvalinjari
