/*
 * Adds a design-code page to the base material editor and converts between its tick boxes and
 * NormiFlags. AsetaArvot shows the flags and NoudaArvot rebuilds them; derived editors load the
 * array from their record before the first and copy it back after the second. The page works only
 * while FCodeFiltering is on. While it is off, FormShow hides the tab and the flags pass through
 * unchanged.
 */
#include "FrMatEd1.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "FrMatEd1Texts.h"
#include "MaterDatTexts.h"
#include "NormConsUi.h"
#include "ui_FrMatEd1.h"
#include "ui_MaterDatUi.h"

namespace korvalinjari {

namespace {

constexpr int32_t kFlagSize = 22;

}  // namespace

TNormMatEditDlg::TNormMatEditDlg(QWidget* parent)
    : TBaseMatEditDlg(parent), normUi(std::make_unique<Ui::TNormMatEditPage>()) {
  PageControl1 = new QTabWidget(ui->MatFieldsArea);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  ui->MatFieldsLayout->addWidget(PageControl1);
  NormiTab = new QWidget;
  normUi->setupUi(NormiTab);
  PageControl1->addTab(NormiTab, QStringLiteral("Normi"));
  normUi->EiSuodRdBtn->setProperty("Tag", 1);
  normUi->KylSuodRdBtn->setProperty("Tag", 2);
  for (QRadioButton* b : {normUi->EiSuodRdBtn, normUi->KylSuodRdBtn})
    connect(b, &QRadioButton::clicked, this, [this, b] { EiSuodRdBtnClick(b); });
  // FormCreate.
  FCodeFiltering = false;
}

TNormMatEditDlg::~TNormMatEditDlg() = default;

// Loading and storing both use these pairs, so a box is read and written under the same code
// number. The flag pictures in FormShow repeat the numbers and must be kept in step.
std::vector<std::pair<QCheckBox*, int32_t>> TNormMatEditDlg::CodeBoxes() const {
  const Ui::TNormMatEditPage& n = *normUi;
  return {{n.B4FinChkBox, 1},    {n.DinGerChkBox, 11},  {n.BKRSweChkBox, 21},
          {n.NS3473ChkBox, 31},  {n.Bs8110ChkBox, 51},  {n.CSAChkBox, 91},
          {n.EcBaseChkBox, 160}, {n.EcFinChkBox, 161},  {n.EcSweChkBox, 162},
          {n.EcNorChkBox, 163},  {n.EcGerChkBox, 166},  {n.EcUkChkBox, 167}};
}

std::string TNormMatEditDlg::NormText(int32_t offset) const {
  if (BaseStrBegin() >= 0) {
    // The page's texts follow the base editor's in the language block, so offset 2 is read at
    // MatEditTextCount + 2. An empty text falls through to the built-in one.
    const std::string text = BaseText(MatEditTextCount + offset);
    if (!text.empty()) return text;
  }
  return std::string(NormMatEditBuiltInText(offset));
}

void TNormMatEditDlg::FormShow() {
  TBaseMatEditDlg::FormShow();
  if (FCodeFiltering) {
    const std::pair<QLabel*, int32_t> flags[] = {
        {normUi->B4FinImg, 1},    {normUi->DinGerImg, 11},  {normUi->BKRSweImg, 21},
        {normUi->NS3473Img, 31},  {normUi->Bs8110Img, 51},  {normUi->CSAImg, 91},
        {normUi->EcBaseImg, 160}, {normUi->EcFinImg, 161},  {normUi->EcSweImg, 162},
        {normUi->EcNorImg, 163},  {normUi->EcGerImg, 166},  {normUi->EcUkImg, 167}};
    for (const auto& [label, code] : flags) {
      QImage picture;
      DrawCodeFlag(code, kFlagSize, picture, 0);
      label->setPixmap(QPixmap::fromImage(picture));
    }
  }
  PageControl1->setTabVisible(PageControl1->indexOf(NormiTab), FCodeFiltering);
}

void TNormMatEditDlg::AsetaArvot() {
  TBaseMatEditDlg::AsetaArvot();
  if (!FCodeFiltering) return;
  // A positive value in either element means the material is limited to certain codes; with both
  // at 0 the code panel is hidden.
  const bool filtered = NormiFlags[1] > 0 || NormiFlags[2] > 0;
  normUi->EiSuodRdBtn->setChecked(!filtered);
  normUi->KylSuodRdBtn->setChecked(filtered);
  normUi->NormiPanel->setVisible(filtered);
  for (const auto& [box, code] : CodeBoxes())
    box->setChecked(NormiMatFlagValid(NormiFlags, code, true));
}

bool TNormMatEditDlg::NoudaArvot(QObject* Sender) {
  TBaseMatEditDlg::NoudaArvot(Sender);
  if (FCodeFiltering) {
    // Cleared first, because the loop below only adds codes and an unticked one would otherwise
    // remain. If the restriction is chosen but no box is ticked, nothing is added, and the next
    // AsetaArvot shows the material as unrestricted.
    NormiFlags[1] = 0;
    if (NormiFlags[2] > 0) NormiFlags[2] = 0;
    if (normUi->KylSuodRdBtn->isChecked())
      for (const auto& [box, code] : CodeBoxes())
        if (box->isChecked()) SetNormiMatFlag(NormiFlags, code);
  }
  return true;
}

bool TNormMatEditDlg::VaihdaKieli() {
  const bool changed = TBaseMatEditDlg::VaihdaKieli();
  if (changed && FCodeFiltering) {
    PageControl1->setTabText(PageControl1->indexOf(NormiTab), QString::fromStdString(NormText(0)));
    normUi->NormOtsLbl->setText(QString::fromStdString(NormText(1)));
    normUi->EiSuodRdBtn->setText(QString::fromStdString(NormText(2)));
    normUi->KylSuodRdBtn->setText(QString::fromStdString(NormText(3)));
  }
  return changed;
}

void TNormMatEditDlg::EiSuodRdBtnClick(QObject* Sender) {
  // Tag 2, given to KylSuodRdBtn in the constructor, shows the code panel. Only user clicks arrive
  // here, which is why AsetaArvot sets the panel's visibility itself.
  normUi->NormiPanel->setVisible(Sender != nullptr && Sender->property("Tag").toInt() == 2);
}

}  // namespace korvalinjari
