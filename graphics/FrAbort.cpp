/*
 * Shows the state of a print job (its name, device, port and page number) and lets the user stop
 * it. Each setter keeps its value and writes it to a label, for device, port and page behind a
 * prefix fetched through Text. Showing the dialog runs VaihdaKieli, which writes the texts again
 * from the kept values. The button and Escape both lead to CancelBtnClick, which asks before it
 * aborts the printer.
 */
#include "FrAbort.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ErrorUni.h"
#include "FrAbortTexts.h"
#include "Hints.h"
#include "Printer.h"

namespace korvalinjari {

namespace {

QLabel* CentredLabel(QWidget* parent, const char* name, const std::string& text) {
  auto* label = new QLabel(QString::fromStdString(text), parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QFrame* Bevel(QWidget* parent) {
  auto* bevel = new QFrame(parent);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  return bevel;
}

}  // namespace

TAbortDlg::TAbortDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("AbortDlg");
  // No system menu and no close box: the dialog closes with its button or Escape.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  setWindowTitle(QString::fromStdString(std::string(AbortDlgBuiltInText(0))));
  resize(480, 246);
  auto* layout = new QVBoxLayout(this);
  OtsLbl = CentredLabel(this, "OtsLbl", std::string(AbortDlgBuiltInText(1)));
  WorkNameLbl = CentredLabel(this, "WorkNameLbl", "");
  PrinterLbl = CentredLabel(this, "PrinterLbl", "");
  LptLbl = CentredLabel(this, "LptLbl", "");
  PageLbl = CentredLabel(this, "PageLbl", "");
  SelLbl = CentredLabel(this, "SelLbl", "Paina Esc tai Keskeytä lopettaaksesi tulostuksen");
  CancelBtn = new QPushButton(QString::fromStdString(std::string(AbortDlgBuiltInText(6))), this);
  CancelBtn->setObjectName("CancelBtn");
  SetControlHint(CancelBtn, std::string(AbortDlgBuiltInText(7)));
  CancelBtn->setDefault(true);
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  layout->addWidget(OtsLbl);
  layout->addWidget(WorkNameLbl);
  layout->addWidget(Bevel(this));
  layout->addWidget(PrinterLbl);
  layout->addWidget(LptLbl);
  layout->addWidget(PageLbl);
  layout->addWidget(Bevel(this));
  layout->addWidget(SelLbl);
  layout->addWidget(CancelBtn, 0, Qt::AlignHCenter);
  // FormCreate
  FAbortStr = AbortDlgBuiltInText(8);
  // The setters write to the labels, so these calls must follow the creation of the labels; empty
  // values still put the prefixes in place.
  SetDevice("");
  SetPort("");
  SetPageNo(1);
}

// Looks in the form's own list first and falls back to the built-in text when there is no list,
// the start is negative or the index runs past the end. With a start of 100, offset 7 reads entry
// 107; a list of 105 entries gives built-in text 7.
std::string TAbortDlg::Text(int32_t offset) const {
  const TTextList* list = FTexts.FFormStrings;
  if (list != nullptr && FTexts.FFormStrBegin >= 0) {
    const auto index =
        static_cast<std::size_t>(FTexts.FFormStrBegin) + static_cast<std::size_t>(offset);
    if (index < list->size()) return (*list)[index];
  }
  return std::string(AbortDlgBuiltInText(offset));
}

void TAbortDlg::SetFormStrings(int32_t AStrBegin, const TTextList* AStrings) {
  FTexts.SetFormStrings(AStrBegin, AStrings);
}

void TAbortDlg::SetWorkNameTxt(const std::string& Value) {
  FWorkNameTxt = Value;
  WorkNameLbl->setText(QString::fromStdString(Value));
}

void TAbortDlg::SetDevice(const std::string& Value) {
  FDevice = Value;
  PrinterLbl->setText(QString::fromStdString(Text(2) + " " + Value));
}

void TAbortDlg::SetPort(const std::string& Value) {
  FPort = Value;
  LptLbl->setText(QString::fromStdString(Text(3) + " " + Value));
}

void TAbortDlg::SetPageNo(int32_t Value) {
  FPageNo = Value;
  PageLbl->setText(QString::fromStdString(Text(4) + " " + std::to_string(Value)));
}

// Device, port and page go back through their setters, so the prefix changes while the value
// stays. The work name has no prefix and is left alone.
int TAbortDlg::VaihdaKieli() {
  return FTexts.ChangeLanguage([this](const TFormTexts&) {
    setWindowTitle(QString::fromStdString(Text(0)));
    OtsLbl->setText(QString::fromStdString(Text(1)));
    SetDevice(FDevice);
    SetPort(FPort);
    SetPageNo(FPageNo);
    SelLbl->setText(QString::fromStdString(Text(5)));
    CancelBtn->setText(QString::fromStdString(Text(6)));
    SetControlHint(CancelBtn, Text(7));
    FAbortStr = Text(8);
  });
}

void TAbortDlg::showEvent(QShowEvent* event) {
  VaihdaKieli();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // rect() starts at 0,0, so its centre is the offset from corner to middle: at 480 x 246 that
    // is (239, 122), and a screen centre of (959, 519) puts the corner at (720, 397).
    move(area.center() - rect().center());
  }
  CancelBtn->setFocus();
  QDialog::showEvent(event);
}

void TAbortDlg::CancelBtnClick() {
  // Any answer but Yes leaves the job running.
  if (ShowAppMessage(FAbortStr, mtConfirmation, Btn(mbYes) | Btn(mbNo), 0) == mrYes)
    Printer().Abort();
}

void TAbortDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Whatever the answer, the dialog goes out of sight; its job still owns it.
    CancelBtnClick();
    hide();
    // Escape must not reach QDialog, which would reject the dialog on it.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace korvalinjari
