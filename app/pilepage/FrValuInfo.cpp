/*
 * Shows a notice about bar spacing in underwater casting, with a box to tick against seeing it
 * again. The constructor sets Finnish texts, and each showing first lets FormShow replace them
 * when the interface language has changed. On closing, done copies the tick to FNoShow, which
 * lives only as long as this object.
 */
#include "FrValuInfo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "Hints.h"
#include "KaytPara.h"

namespace korvalinjari {

TValuInfoDld* ValuInfoDld = nullptr;

TValuInfoDld::TValuInfoDld(QWidget* parent) : QDialog(parent) {
  setObjectName("ValuInfoDld");
  // With CustomizeWindowHint only the listed parts are asked for, so the title bar has a title but
  // no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("Vedenalainen valu"));
  resize(456, 199);
  auto* grid = new QGridLayout(this);
  InfoImage = new QLabel(this);
  InfoImage->setObjectName("InfoImage");
  InfoImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  InfoLbl = new QLabel(this);
  InfoLbl->setObjectName("InfoLbl");
  InfoLbl->setWordWrap(true);
  InfoLbl->setText(QStringLiteral(
      "Valitulla raudoitteella pääterästen vapaaväli on alle 100 mm. Vedenalaisessa valussa "
      "terästankojen vapaavälin saman raudoitekehikon pääterästen välillä on oltava vähintään "
      "100 mm (EN 1536/7.5.2.6)."));
  NoShowChkBox = new QCheckBox(QStringLiteral("Älä näytä tätä ilmoitusta enää"), this);
  NoShowChkBox->setObjectName("NoShowChkBox");
  NoShowInfoLbl = new QLabel(
      QStringLiteral("Valinta nollaantuu, kun ohjelma käynnistetään uudelleen."), this);
  NoShowInfoLbl->setObjectName("NoShowInfoLbl");
  QFont small = NoShowInfoLbl->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  NoShowInfoLbl->setFont(small);
  NoShowInfoLbl->setStyleSheet(QStringLiteral("color: #800000;"));  // maroon
  CloseBtn = new QPushButton(QStringLiteral("Sulje"), this);
  CloseBtn->setObjectName("CloseBtn");
  connect(CloseBtn, &QPushButton::clicked, this, [this] { done(mrClose); });
  grid->addWidget(InfoImage, 0, 0, Qt::AlignTop);
  grid->addWidget(InfoLbl, 0, 1);
  grid->addWidget(NoShowChkBox, 1, 1);
  grid->addWidget(NoShowInfoLbl, 2, 1);
  grid->addWidget(CloseBtn, 3, 1, Qt::AlignRight);
  grid->setColumnStretch(1, 1);
  // FormCreate
  NoShowChkBox->setChecked(false);
  FNoShow = false;
  // Records the language of the texts set above, so FormShow leaves them alone while the interface
  // is Finnish.
  FFormLanq = LanqFinnish;
}

void TValuInfoDld::FormShow() {
  // Without loaded strings the present texts stay, and FFormLanq is unchanged, so a later showing
  // tries again.
  if (!UIStrings || FFormLanq == InterfaceLanq) return;
  setWindowTitle(QString::fromStdString(UIText(945)));
  InfoLbl->setText(QString::fromStdString(UIText(946)));
  NoShowChkBox->setText(QString::fromStdString(UIText(947)));
  SetControlHint(NoShowChkBox, UIText(948));
  NoShowInfoLbl->setText(QString::fromStdString(UIText(949)));
  CloseBtn->setText(QString::fromStdString(UIText(950)));
  SetControlHint(CloseBtn, UIText(951));
  FFormLanq = InterfaceLanq;
}

// The texts are set before the base class handles the event.
void TValuInfoDld::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

// Escape also ends here, through QDialog::reject, so the tick counts however the dialog is closed.
// It is stored before the base call, which emits the finished signal.
void TValuInfoDld::done(int result) {
  FNoShow = NoShowChkBox->isChecked();
  QDialog::done(result);
}

}  // namespace korvalinjari
