/*
 * Swaps one group flag for another in a bit word. Showing the dialog refills the box from the
 * catalogue and remembers the entry matching the word in OldFlag and OldGroupId; OK compares the
 * choice with these. The word and catalogue therefore have to be set before the dialog is shown.
 */
#include "BaseKayttajaDlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QShowEvent>

#include "ProductLists.h"
#include "ProfLista.h"
#include "UserLista.h"
#include "ui_BaseKayttajaDlg.h"

namespace korvalinjari {

TBaseKayttajaDlg::TBaseKayttajaDlg(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TBaseKayttajaDlg>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  connect(ui->OkBtn, &QPushButton::clicked, this, [this] {
    OkBtnClick();
    accept();
  });
  connect(ui->CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  // FormCreate.
  FExcludeGroups = 0;
}

TBaseKayttajaDlg::~TBaseKayttajaDlg() = default;

void TBaseKayttajaDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as a restore after minimising; refilling
  // then would discard the user's choice.
  if (!event->spontaneous()) FormShow();
}

void TBaseKayttajaDlg::FormShow() {
  const TBaseProfiiliLista* groups = FCatalogue != nullptr ? FCatalogue : UserGroupList.get();
  QComboBox* box = ui->RyhmaValCboBox;
  // The user groups offered, without the excluded ones.
  box->clear();
  if (groups != nullptr)
    for (int i = 0; i < groups->Ryhmat().Count(); ++i) {
      const int32_t flag = groups->Group(i).FRyhmaFlag;
      // A group drops out only when all its bits are excluded: flag 6 stays under mask 2.
      if (FExcludeGroups != 0 && (FExcludeGroups & flag) == flag) continue;
      box->addItem(QString::fromStdString(groups->Ryhmat().Strings(i)), flag);
    }
  OldGroupId = -1;
  box->setCurrentIndex(box->count() > 0 ? 0 : -1);
  // The group of the current options selected and remembered, so that OK changes only a
  // different one.
  for (int i = 0; i < box->count(); ++i) {
    const int32_t flag = box->itemData(i).toInt();
    if ((flag & FProgOptGrp3) == flag) {
      box->setCurrentIndex(i);
      OldFlag = flag;
      OldGroupId = i;
      break;
    }
  }
  FDataChanged = false;
}

void TBaseKayttajaDlg::OkBtnClick() {
  const int index = ui->RyhmaValCboBox->currentIndex();
  if (index < 0 || index == OldGroupId) return;
  Flag = ui->RyhmaValCboBox->itemData(index).toInt();
  // The old group's bits go before the new ones come in, other bits staying: 13 with OldFlag 4 and
  // Flag 2 becomes 11.
  FProgOptGrp3 = (FProgOptGrp3 & ~OldFlag) | Flag;
  FDataChanged = true;
}

}  // namespace korvalinjari
