/*
 * Edits one bar size through a size sheet placed before the base editor's own tab. The bar type
 * belongs to the list, not to the record: FormShow writes the list's index into a disabled field,
 * and ShowBarType derives the area unit and the visibility of the spacing row from it. That
 * visibility in turn decides whether NoudaArvot checks and stores the typed spacing or a fixed
 * one. AsetaArvot and NoudaArvot carry the remaining values between fields and record, with
 * NormiFlags passing the design codes to and from the base.
 */
#include "FrHarTerUi.h"

#include <QLabel>
#include <QTabWidget>

#include "FrHarTerTexts.h"
#include "Hints.h"
#include "PictureField.h"
#include "SpinButtons.h"
#include "ui_FrHarTerUi.h"
#include "ui_MaterDatUi.h"

namespace korvalinjari {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The spacing stored for bars that are not strips.
constexpr double kSingleBarSpacing = 1000;

}  // namespace

THarjaTerDlg::THarjaTerDlg(QWidget* parent)
    : TNormMatEditDlg(parent), harTerUi(std::make_unique<Ui::THarjaTerKokoSheet>()) {
  KokoSheet = new QWidget;
  harTerUi->setupUi(KokoSheet);
  PageControl1->insertTab(0, KokoSheet, Q(std::string(HarjaTerDlgBuiltInText(4))));
  PageControl1->setCurrentIndex(0);
  Ui::THarjaTerKokoSheet& u = *harTerUi;
  FormatNumberField(u.TyyppiFld, 1, 0, "0", "9");
  FormatNumberField(u.FiiFld, 3, 1, "1", "999");
  FormatNumberField(u.AlaFld, 4, 1, "1", "9999");
  FormatNumberField(u.PainoFld, 2, 3, "0.001", "999");
  FormatNumberField(u.JakoFld, 3, 2, "1", "9999");
  // textChanged also fires when the program sets the text, unlike textEdited, so a type written by
  // SetAsInteger updates the layout too.
  connect(u.TyyppiFld, &QLineEdit::textChanged, this, [this] { TyyppiFldChange(); });
  setWindowTitle(Q(std::string(HarjaTerDlgBuiltInText(0))));
  ui->MatGrpBox->setTitle(Q(std::string(HarjaTerDlgBuiltInText(1))));
  ui->MatTunnusLbl->setText(Q(std::string(HarjaTerDlgBuiltInText(2))));
  ui->MatTunnusFld->setToolTip(Q(std::string(HarjaTerDlgBuiltInText(3))));
  // FormCreate.
  FSuojaaTyyppi = true;
  resize(780, 520);
}

THarjaTerDlg::~THarjaTerDlg() = default;

std::string THarjaTerDlg::Own(int32_t offset) const {
  return OwnText(offset, HarjaTerDlgBuiltInText(offset));
}

void THarjaTerDlg::ShowBarType(int32_t type) {
  if (type > 2 || type < 0) return;
  Ui::THarjaTerKokoSheet& u = *harTerUi;
  // Type 2 gives the area per metre, [mm2/m], and shows the spacing row; types 0 and 1 give [mm2]
  // and hide it.
  const bool strip = type == 2;
  u.AlaUnitLbl->setText(strip ? QStringLiteral("[mm2/m]") : QStringLiteral("[mm2]"));
  u.JakoLbl->setVisible(strip);
  u.JakoFld->setVisible(strip);
  u.JakoUnitLbl->setVisible(strip);
}

void THarjaTerDlg::FormShow() {
  TNormMatEditDlg::FormShow();
  SetFileIdVisible(true);
  if (MateriaaliLista() == nullptr) return;
  Ui::THarjaTerKokoSheet& u = *harTerUi;
  u.TyyppiSpinner->setEnabled(false);
  u.TyyppiFld->SetAsInteger(MateriaaliLista()->ListaIndex());
  // Called directly as well, because textChanged stays silent when the field already shows this
  // number.
  ShowBarType(MateriaaliLista()->ListaIndex());
  u.TyyppiFld->setEnabled(false);
}

void THarjaTerDlg::TyyppiFldChange() {
  int32_t type = 0;
  // Text that does not convert to a number leaves the layout as it was.
  if (TryTextToInt(harTerUi->TyyppiFld->AsString(), type)) ShowBarType(type);
}

void THarjaTerDlg::TakeActiveItem() {
  EditKoko = Items() != nullptr ? Items()->ItemAt<THarTerKokoClass>(AktMatIndex) : nullptr;
  if (EditKoko != nullptr) NormiFlags = EditKoko->HarjaTerRec.NormiFlags;
}

void THarjaTerDlg::AsetaArvot() {
  TakeActiveItem();
  if (EditKoko != nullptr) {
    Ui::THarjaTerKokoSheet& u = *harTerUi;
    const THarTerRec& rec = EditKoko->HarjaTerRec;
    NormiFlags = rec.NormiFlags;
    SetFileIdValue(rec.FileId);
    u.FiiFld->SetAsFloat(rec.TerFii);
    u.AlaFld->SetAsFloat(rec.TerAla);
    u.PainoFld->SetAsFloat(rec.TerPaino);
    u.JakoFld->SetAsFloat(rec.TerJako);
  }
  // The base comes last, since its code page reads the NormiFlags taken from the record above.
  TNormMatEditDlg::AsetaArvot();
}

bool THarjaTerDlg::NoudaArvot(QObject* Sender) {
  Ui::THarjaTerKokoSheet& u = *harTerUi;
  if (EditKoko == nullptr) return false;
  // isHidden tells whether the row itself was hidden by ShowBarType. isVisible would also be false
  // while another tab is in front, and a strip's spacing would then be replaced by the fixed
  // value.
  const bool spacing = !u.JakoFld->isHidden();
  if (!FieldsValid({u.FiiFld, u.AlaFld, u.PainoFld}) || (spacing && !FieldsValid({u.JakoFld})))
    return false;
  // Must follow the field checks and precede the copy of NormiFlags, which it rebuilds from the
  // code boxes.
  TNormMatEditDlg::NoudaArvot(Sender);
  THarTerRec& rec = EditKoko->HarjaTerRec;
  rec.NormiFlags = NormiFlags;
  rec.TerKokoTxt = CutToField(ui->MatTunnusFld->AsString(), HarTerNameLength);
  rec.TerFii = u.FiiFld->AsFloat();
  rec.TerAla = u.AlaFld->AsFloat();
  rec.TerPaino = u.PainoFld->AsFloat();
  // For type 1 the row is hidden, so 1000 is stored whatever the field holds; for type 2 a typed
  // 150 is stored as 150.
  rec.TerJako = spacing ? u.JakoFld->AsFloat() : kSingleBarSpacing;
  rec.FileId = FileIdValue();
  return true;
}

void THarjaTerDlg::KopioiArvot() {
  if (EditKoko == nullptr || Items() == nullptr) return;
  THarTerRec rec = EditKoko->HarjaTerRec;
  // The copy gets its own file id, so it does not share the one of the record it was made from.
  rec.FileId = Now();
  Items()->Insert(AktMatIndex,
                  CopyName(ui->MatTunnusFld->AsString(), static_cast<std::size_t>(TunnusPituus())),
                  std::make_unique<THarTerKokoClass>(rec));
}

void THarjaTerDlg::EnsureFileId() {
  // Only a negative id is replaced, so calling this again keeps the id given the first time.
  if (EditKoko == nullptr || !(EditKoko->HarjaTerRec.FileId < 0)) return;
  SetFileIdValue(Now());
  EditKoko->HarjaTerRec.FileId = FileIdValue();
}

bool THarjaTerDlg::VaihdaKieli() {
  const bool changed = TNormMatEditDlg::VaihdaKieli();
  if (!changed) return false;
  Ui::THarjaTerKokoSheet& u = *harTerUi;
  setWindowTitle(Q(Own(0)));
  ui->MatGrpBox->setTitle(Q(Own(1)));
  ui->MatTunnusLbl->setText(Q(Own(2)));
  SetControlHint(ui->MatTunnusFld, Own(3));
  PageControl1->setTabText(PageControl1->indexOf(KokoSheet), Q(Own(4)));
  u.TyyppiLbl->setText(Q(Own(5)));
  SetControlHint(u.TyyppiFld, Own(6));
  const std::pair<QLabel*, TPictureField*> rows[] = {
      {u.FiiLbl, u.FiiFld}, {u.AlaLbl, u.AlaFld}, {u.PainoLbl, u.PainoFld}, {u.JakoLbl, u.JakoFld}};
  // Each row takes two texts, label then hint: diameter 7 and 8, area 9 and 10, mass 11 and 12,
  // spacing 13 and 14. The type texts therefore start at 15, and a new row would shift them.
  int32_t offset = 7;
  for (const auto& [label, field] : rows) {
    label->setText(Q(Own(offset)));
    SetControlHint(field, Own(offset + 1));
    offset += 2;
  }
  u.TyypitLbl->setText(Q(Own(15)));
  u.Tyyppi1Lbl->setText(Q(Own(16)));
  u.Tyyppi2Lbl->setText(Q(Own(17)));
  return changed;
}

}  // namespace korvalinjari
