/*
 * Lets the user edit the four margins of FMargRec and hands them back only when all of them pass
 * their checks. showEvent copies the record into the fields and OKBtnClick copies them back, so
 * the caller fills FMargRec before showing; a cancelled dialog leaves it as it was. A field that
 * loses the focus calls FieldExit, and OKBtnClick checks the fields once more; both go through
 * ReportFieldError, which shows the message.
 */
#include "Margins.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "AppHelp.h"
#include "ErrorUni.h"
#include "ErrorUniTexts.h"
#include "ErrorUniUi.h"
#include "Hints.h"
#include "MarginsTexts.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

// A margin field: it takes its margin's limits and reports its exit to the dialog, which decides
// whether it may be left.
class TMarginField : public TPictureField {
 public:
  TMarginField(QWidget* parent, const TInputLimits& limits,
               std::function<void(TPictureField*)> onExit)
      : TPictureField(parent), FLimits(limits), FOnExit(std::move(onExit)) {}
  const TInputLimits& Limits() const { return FLimits; }

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    // Leaving the window or opening a popup menu is no exit from the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
      return;
    if (FOnExit) FOnExit(this);
  }

 private:
  // Held by reference, not copied, so the object passed to the constructor must live as long as
  // the field.
  const TInputLimits& FLimits;
  std::function<void(TPictureField*)> FOnExit;
};

std::string BoundText(double bound) {
  // The cast drops any decimals: 50.0 becomes "50", where std::to_string on the double itself
  // would give "50.000000".
  return std::to_string(static_cast<int32_t>(bound));
}

QLabel* NewLabel(QWidget* parent, const char* name, std::string_view text) {
  auto* label =
      new QLabel(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), parent);
  label->setObjectName(name);
  return label;
}

// The message of a refused entry: the program's text for the error, with the range.
std::string EntryErrorText(int code, const std::string& fieldText, const TInputLimits& limits) {
  // Texts are counted from 1 at oeRangeError, so the code after it has offset 2. The program's own
  // text comes first, then the built-in one, then the field's message; an empty text passes the
  // turn to the next.
  const int32_t offset = code - oeRangeError + 1;
  std::string text;
  if (EntryErrorTextsBegin >= 0) text = UIText(EntryErrorTextsBegin + offset);
  if (text.empty()) text = std::string(EntryErrorBuiltInText(offset));
  if (text.empty()) text = fieldText;
  if (code == oeRangeError)
    text += "\r(" + BoundText(limits.Low) + " <= X <= " + BoundText(limits.High) + ")";
  return text;
}

}  // namespace

TMarginDlg::TMarginDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("MarginDlg");
  setWindowFlags(Qt::Dialog);
  setWindowTitle(QString::fromUtf8(MarginBuiltInText(0).data()));
  QFont font(QString::fromStdString(ResolvedFontFamily("Tahoma", fpDefault)));
  font.setPointSize(InterfaceFontSize);
  setFont(font);
  resize(367, 267);
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::StyledPanel);
  bevel->setFrameShadow(QFrame::Sunken);
  OtsLbl = NewLabel(bevel, "OtsLbl", MarginBuiltInText(1));
  OtsLbl->setAlignment(Qt::AlignCenter);
  TopMargLbl = NewLabel(bevel, "TopMargLbl", MarginBuiltInText(3));
  BtmMargLbl = NewLabel(bevel, "BtmMargLbl", MarginBuiltInText(5));
  LeftMargLbl = NewLabel(bevel, "LeftMargLbl", MarginBuiltInText(7));
  RightMargLbl = NewLabel(bevel, "RightMargLbl", MarginBuiltInText(9));
  MittaLbl = NewLabel(bevel, "MittaLbl", MarginBuiltInText(2));
  // The field's range and the range in the error message come from the same limits through
  // BoundText, so they agree. The callback's argument named left is the field being left, not the
  // left margin.
  const auto field = [&](const char* name, const TInputLimits& limits) {
    auto* f = new TMarginField(bevel, limits, [this](TPictureField* left) { FieldExit(left); });
    f->setObjectName(name);
    f->SetDataType(TPictureFieldType::Integer);
    f->SetPictureMask("999");
    f->SetRangeLo(BoundText(limits.Low));
    f->SetRangeHi(BoundText(limits.High));
    f->setAlignment(Qt::AlignRight);
    f->setFixedWidth(60);
    return f;
  };
  YMargFld = field("YMargFld", TopMarginInput);
  AMargFld = field("AMargFld", BottomMarginInput);
  VMargFld = field("VMargFld", LeftMarginInput);
  OMargFld = field("OMargFld", RightMarginInput);
  auto* grid = new QGridLayout(bevel);
  grid->addWidget(OtsLbl, 0, 0, 1, 2);
  grid->addWidget(TopMargLbl, 1, 0);
  grid->addWidget(YMargFld, 1, 1);
  grid->addWidget(BtmMargLbl, 2, 0);
  grid->addWidget(AMargFld, 2, 1);
  grid->addWidget(LeftMargLbl, 3, 0);
  grid->addWidget(VMargFld, 3, 1);
  grid->addWidget(RightMargLbl, 4, 0);
  grid->addWidget(OMargFld, 4, 1);
  grid->addWidget(MittaLbl, 5, 0, 1, 2);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  // A click leaves the focus where it is: a refused field is then reported once, by OK.
  OKBtn->setFocusPolicy(Qt::TabFocus);
  // Unlike OKBtn, this button and HelpBtn keep their default focus policy; when one of them takes
  // the focus, FieldExit recognises it and lets the field go unchecked.
  CancelBtn = new QPushButton(QStringLiteral("Hylkää"), this);
  CancelBtn->setObjectName("CancelBtn");
  HelpBtn = new QPushButton(QStringLiteral("O&hje"), this);
  HelpBtn->setObjectName("HelpBtn");
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(HelpBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bevel);
  layout->addLayout(buttons);
  // FormCreate
  FMargRec = {};
}

void TMarginDlg::SetFormStrings(int32_t AStrBegin, const TTextList* AStrings) {
  FTexts.SetFormStrings(AStrBegin, AStrings);
}

TFontStyles TMarginDlg::FontStyles() const {
  return FontStylesOf(font());
}

void TMarginDlg::SetFontStyles(TFontStyles styles) {
  QFont f = font();
  ApplyFontStyles(f, styles);
  setFont(f);
}

// Offset 0 is the title, 1 and 2 the two wide labels, 3 to 10 a label and a field hint in turn for
// each margin, 11 to 16 a caption and a hint for each button. The constructor uses the same
// numbers for its labels, so both lists must change together.
int TMarginDlg::VaihdaKieli() {
  return FTexts.ChangeLanguage([this](const TFormTexts& t) {
    const auto text = [&](int32_t offset) { return QString::fromStdString(t.Text(offset)); };
    setWindowTitle(text(0));
    OtsLbl->setText(text(1));
    MittaLbl->setText(text(2));
    TopMargLbl->setText(text(3));
    SetControlHint(YMargFld, t.Text(4));
    BtmMargLbl->setText(text(5));
    SetControlHint(AMargFld, t.Text(6));
    LeftMargLbl->setText(text(7));
    SetControlHint(VMargFld, t.Text(8));
    RightMargLbl->setText(text(9));
    SetControlHint(OMargFld, t.Text(10));
    OKBtn->setText(text(11));
    SetControlHint(OKBtn, t.Text(12));
    CancelBtn->setText(text(13));
    SetControlHint(CancelBtn, t.Text(14));
    HelpBtn->setText(text(15));
    SetControlHint(HelpBtn, t.Text(16));
  });
}

void TMarginDlg::showEvent(QShowEvent* event) {
  VaihdaKieli();
  HelpBtn->setEnabled(FHelpContext != 0);
  // Each showing overwrites the fields from the record, so what was typed before a cancel does not
  // come back.
  YMargFld->SetAsInteger(FMargRec.FTopMargin);
  AMargFld->SetAsInteger(FMargRec.FBottomMargin);
  VMargFld->SetAsInteger(FMargRec.FLeftMargin);
  OMargFld->SetAsInteger(FMargRec.FRightMargin);
  QDialog::showEvent(event);
}

bool TMarginDlg::IsSpecialControl(const QWidget* control) const {
  return control == CancelBtn || control == HelpBtn;
}

bool TMarginDlg::ReportFieldError(TPictureField* field) {
  std::string message;
  const int code = field->Validate(&message);
  if (code == 0) return false;
  // The cast holds because the constructor makes the four fields as TMarginField; another kind of
  // TPictureField passed here would be undefined behaviour.
  const TInputLimits& limits = static_cast<const TMarginField*>(field)->Limits();
  // In front of the dialog, not behind it.
  ShowAppMessageOver(this, EntryErrorText(code, message, limits), "", mtWarning, Btn(mbOK), 0, 0);
  return true;
}

void TMarginDlg::FieldExit(TPictureField* field) {
  // A field losing the focus while the dialog is hidden is not checked. The focus widget is
  // already the control that receives the focus, not the field being left.
  if (!isVisible() || IsSpecialControl(QApplication::focusWidget())) return;
  if (ReportFieldError(field)) field->setFocus(Qt::OtherFocusReason);
}

void TMarginDlg::OKBtnClick() {
  // All four are checked before FMargRec is touched, so a refusal leaves the record whole, and the
  // loop stops at the first refused field. The focused field needs this check too, since a click
  // on OK does not make it lose the focus.
  for (TPictureField* field : {YMargFld, AMargFld, VMargFld, OMargFld}) {
    if (!ReportFieldError(field)) continue;
    field->setFocus(Qt::OtherFocusReason);
    return;
  }
  FMargRec.FTopMargin = static_cast<uint16_t>(YMargFld->AsInteger());
  FMargRec.FBottomMargin = static_cast<uint16_t>(AMargFld->AsInteger());
  FMargRec.FLeftMargin = static_cast<uint16_t>(VMargFld->AsInteger());
  FMargRec.FRightMargin = static_cast<uint16_t>(OMargFld->AsInteger());
  accept();
}

void TMarginDlg::HelpBtnClick() {
  ApplicationHelpContext(FHelpContext);
}

}  // namespace korvalinjari
