/*
 * Moves a concrete's strengths, fibre mark, name and file id between its list record and a
 * strength sheet added as the first tab of the base editor. TakeActiveItem picks the record at
 * AktMatIndex, AsetaArvot fills the fields from it, and NoudaArvot checks the fields and writes
 * them back. The design codes travel through the inherited NormiFlags: loaded here before the base
 * shows them, stored here after the base has collected them. Without an active record, loading
 * skips the sheet and storing returns false.
 */
#include "FrBetoniUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "FrBetoniTexts.h"
#include "Hints.h"
#include "PictureField.h"
#include "ui_FrBetoniUi.h"
#include "ui_MaterDatUi.h"

namespace korvalinjari {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Bit value 1 of Flags: a steel-fibre concrete.
constexpr uint16_t kFibreFlag = 1;

}  // namespace

TBetoniDlg::TBetoniDlg(QWidget* parent)
    : TNormMatEditDlg(parent), betoniUi(std::make_unique<Ui::TBetoniLujuusSheet>()) {
  LujuusSheet = new QWidget;
  betoniUi->setupUi(LujuusSheet);
  PageControl1->insertTab(0, LujuusSheet, Q(std::string(BetoniDlgBuiltInText(4))));
  PageControl1->setCurrentIndex(0);
  Ui::TBetoniLujuusSheet& u = *betoniUi;
  FormatNumberField(u.KuuLujFld, 4, 1, "1", "9999");
  FormatNumberField(u.LieLujFld, 4, 1, "1", "9999");
  FormatNumberField(u.VetLujFld, 3, 2, "1", "9999");
  connect(u.KuituChkBox, &QCheckBox::clicked, this, [this] { KuituChkBoxClick(); });
  setWindowTitle(Q(std::string(BetoniDlgBuiltInText(0))));
  ui->MatGrpBox->setTitle(Q(std::string(BetoniDlgBuiltInText(1))));
  ui->MatTunnusLbl->setText(Q(std::string(BetoniDlgBuiltInText(2))));
  ui->MatTunnusFld->setToolTip(Q(std::string(BetoniDlgBuiltInText(3))));
  // FormCreate.
  FFibreEnabled = false;
  resize(780, 520);
}

TBetoniDlg::~TBetoniDlg() = default;

std::string TBetoniDlg::Own(int32_t offset) const {
  return OwnText(offset, BetoniDlgBuiltInText(offset));
}

void TBetoniDlg::FormShow() {
  SetFileIdVisible(true);
  PageControl1->setCurrentWidget(LujuusSheet);
  TNormMatEditDlg::FormShow();
  // The fibre option takes effect here, so SetFibreEnabled has to be called before the dialog is
  // shown; a later call only stores the value until the next FormShow.
  betoniUi->KuituChkBox->setEnabled(FFibreEnabled && CanEdit());
}

void TBetoniDlg::KuituChkBoxClick() {
  const bool fibre = betoniUi->KuituChkBox->isChecked();
  betoniUi->VetLujLbl->setVisible(fibre);
  betoniUi->VetLujUnitLbl->setVisible(fibre);
  betoniUi->VetLujFld->setVisible(fibre);
}

void TBetoniDlg::TakeActiveItem() {
  EditBetoni = Items() != nullptr ? Items()->ItemAt<TBetoniMaterClass>(AktMatIndex) : nullptr;
  if (EditBetoni != nullptr) NormiFlags = EditBetoni->BetoniRec.NormiFlags;
}

void TBetoniDlg::AsetaArvot() {
  TakeActiveItem();
  if (EditBetoni != nullptr) {
    Ui::TBetoniLujuusSheet& u = *betoniUi;
    const TBetoniRec& rec = EditBetoni->BetoniRec;
    NormiFlags = rec.NormiFlags;
    SetFileIdValue(rec.FileId);
    u.KuutLujRdBtn->setChecked(rec.BetIndex == BetoniCubeEntered);
    u.LieLujRdBtn->setChecked(rec.BetIndex == BetoniCylinderEntered);
    u.KuuLujFld->SetAsFloat(rec.BetKuuLuj);
    u.LieLujFld->SetAsFloat(rec.BetLieLuj);
    u.KuituChkBox->setChecked((rec.Flags & kFibreFlag) != 0);
    // setChecked does not emit clicked, so the handler is called directly; otherwise the tensile
    // row would keep the visibility left by the previous concrete.
    KuituChkBoxClick();
    u.VetLujFld->SetAsFloat(rec.BetVetLuj);
  }
  // Runs last because the base page sets its code boxes from NormiFlags, which must already hold
  // this record's flags.
  TNormMatEditDlg::AsetaArvot();
}

bool TBetoniDlg::NoudaArvot(QObject* Sender) {
  Ui::TBetoniLujuusSheet& u = *betoniUi;
  if (EditBetoni == nullptr) return false;
  const bool fibre = u.KuituChkBox->isChecked();
  // The tensile field counts only for a fibre concrete, so a bad value in the hidden field cannot
  // block saving. The record is still untouched when this returns false.
  if (!FieldsValid({u.KuuLujFld, u.LieLujFld}) || (fibre && !FieldsValid({u.VetLujFld})))
    return false;
  // Collects the ticked codes into NormiFlags, so it has to come before the flags are copied to
  // the record.
  TNormMatEditDlg::NoudaArvot(Sender);
  TBetoniRec& rec = EditBetoni->BetoniRec;
  rec.NormiFlags = NormiFlags;
  rec.BetLujTxt = CutToField(ui->MatTunnusFld->AsString(), 20);
  rec.FileId = FileIdValue();
  rec.BetIndex = u.KuutLujRdBtn->isChecked() ? BetoniCubeEntered : BetoniCylinderEntered;
  rec.BetKuuLuj = u.KuuLujFld->AsFloat();
  rec.BetLieLuj = u.LieLujFld->AsFloat();
  rec.Flags = fibre ? kFibreFlag : 0;
  rec.BetVetLuj = fibre ? u.VetLujFld->AsFloat() : 0;
  return true;
}

void TBetoniDlg::KopioiArvot() {
  if (EditBetoni == nullptr || Items() == nullptr) return;
  // Copies the stored record, not the fields: edits that NoudaArvot has not yet taken are left
  // out, except the name, which is built from the field below.
  TBetoniRec rec = EditBetoni->BetoniRec;
  rec.FileId = Now();
  Items()->Insert(AktMatIndex,
                  CopyName(ui->MatTunnusFld->AsString(), static_cast<std::size_t>(TunnusPituus())),
                  std::make_unique<TBetoniMaterClass>(rec));
}

void TBetoniDlg::EnsureFileId() {
  // A negative file id counts as not yet given: -1 is replaced by the current time, while 0 or
  // more is kept.
  if (EditBetoni == nullptr || !(EditBetoni->BetoniRec.FileId < 0)) return;
  SetFileIdValue(Now());
  EditBetoni->BetoniRec.FileId = FileIdValue();
}

bool TBetoniDlg::VaihdaKieli() {
  const bool changed = TNormMatEditDlg::VaihdaKieli();
  if (!changed) return false;
  Ui::TBetoniLujuusSheet& u = *betoniUi;
  setWindowTitle(Q(Own(0)));
  ui->ListNameLbl->setText(Q(Own(0)));
  ui->MatGrpBox->setTitle(Q(Own(1)));
  ui->MatTunnusLbl->setText(Q(Own(2)));
  SetControlHint(ui->MatTunnusFld, Own(3));
  PageControl1->setTabText(PageControl1->indexOf(LujuusSheet), Q(Own(4)));
  u.KuutLujRdBtn->setText(Q(Own(5)));
  SetControlHint(u.KuutLujRdBtn, Own(6));
  u.LieLujRdBtn->setText(Q(Own(7)));
  SetControlHint(u.LieLujRdBtn, Own(8));
  u.KuuLujLbl->setText(Q(Own(9)));
  u.LieLujLbl->setText(Q(Own(10)));
  SetControlHint(u.KuuLujFld, Own(11));
  SetControlHint(u.LieLujFld, Own(11));
  u.KuituChkBox->setText(Q(Own(12)));
  return changed;
}

}  // namespace korvalinjari
