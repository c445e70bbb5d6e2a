#include "PictureField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "Exceptions.h"
#include "MessageBeep.h"
#include "NumberText.h"

namespace korvalinjari {

namespace {

TEntryFieldErrorHandler& ErrorHandler() {
  static TEntryFieldErrorHandler handler;
  return handler;
}

// The dynamic property that marks a control which may take the focus from a refused field.
constexpr char kMayTakeFocusProperty[] = "korvMayTakeFocusFromRefusedField";

// The field that is taking the focus back after refusing its contents: the control the focus
// had gone to loses it again, and for a field that is no exit.
const TPictureField* FieldTakingFocusBack = nullptr;
// The field whose focus is taken without an exit (DropFocusedField).
const TPictureField* FieldDropped = nullptr;

// The click that tried to leave a field which has taken the focus back: its press, and its
// release where one comes, are kept from the control clicked, until the events waiting now
// have been handled.
class TLeavingClick : public QObject {
 public:
  explicit TLeavingClick(QWidget* target) : QObject(QCoreApplication::instance()), FTarget(target) {
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      QCoreApplication::instance()->removeEventFilter(this);
      deleteLater();
    });
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease: {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget != nullptr && !FTarget.isNull() &&
               (widget == FTarget || FTarget->isAncestorOf(widget));
      }
      default:
        return false;
    }
  }

 private:
  QPointer<QWidget> FTarget;
};

std::string Trimmed(const std::string& text) {
  const auto b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = text.find_last_not_of(" \t");
  return text.substr(b, e - b + 1);
}

// The whole text as a number ("," counts as the point); false when it is none.
bool ParseNumber(const std::string& raw, double& value) {
  std::string text = Trimmed(raw);
  std::replace(text.begin(), text.end(), ',', '.');
  if (text.empty()) return false;
  const char* first = text.data();
  if (*first == '+') ++first;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
  return ec == std::errc() && end == last && std::isfinite(value);
}

bool ParseInteger(const std::string& raw, int32_t& value) {
  const std::string text = Trimmed(raw);
  if (text.empty()) return false;
  const char* first = text.data();
  if (*first == '+') ++first;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last;
}

double LimitValue(const std::string& limit) {
  double value = 0;
  if (!ParseNumber(limit, value))
    throw EConvertError("'" + limit + "' is not a valid range limit");
  return value;
}

}  // namespace

void SetFieldRange(int mode, TPictureField* field, const std::string& text) {
  if (field == nullptr || (mode != 0 && mode != 1)) return;
  const bool enabled = field->isEnabled();
  field->setEnabled(false);
  if (mode == 0)
    field->SetRangeLo(text);
  else
    field->SetRangeHi(text);
  field->setEnabled(enabled);
}

void SetFieldRangeLoFromValue(TPictureField* field, int decimals, double value) {
  if (decimals < -128 || decimals > 127)
    throw ERangeError("Decimals " + std::to_string(decimals) + " out of range");
  SetFieldRange(0, field, FloatToFixedText(std::max(decimals, 0), value));
}

TEntryFieldErrorHandler SetEntryFieldErrorHandler(TEntryFieldErrorHandler handler) {
  return std::exchange(ErrorHandler(), std::move(handler));
}

void LetTakeFocusFromRefusedField(QWidget* control) {
  if (control != nullptr) control->setProperty(kMayTakeFocusProperty, true);
}

bool MayTakeFocusFromRefusedField(const QWidget* control) {
  return control != nullptr && control->property(kMayTakeFocusProperty).toBool();
}

bool CommitFocusedField(QWidget* window) {
  auto* field = window != nullptr ? qobject_cast<TPictureField*>(window->focusWidget()) : nullptr;
  if (field == nullptr || !field->isVisible() || !field->isEnabled() || field->isReadOnly())
    return true;
  const bool refused = field->Validate() != 0;
  const QPointer<TPictureField> self = field;
  field->DoExit();
  if (!refused) return true;
  // The message took the focus while it was open: the correction is typed over the refused
  // text, in the field.
  if (!self.isNull() && self->isVisible() && self->isEnabled()) {
    self->setFocus(Qt::OtherFocusReason);
    self->selectAll();
  }
  return false;
}

void DropFocusedField(QWidget* window) {
  auto* field = window != nullptr ? qobject_cast<TPictureField*>(window->focusWidget()) : nullptr;
  if (field == nullptr) return;
  FieldDropped = field;
  field->clearFocus();
  FieldDropped = nullptr;
}

TPictureField::TPictureField(QWidget* parent) : QLineEdit(parent) {}

void TPictureField::SetPictureMask(const std::string& mask) {
  FPictureMask = mask;
  LimitLength();
  const auto point = mask.find('.');
  if (point != std::string::npos) FDecimals = static_cast<int>(mask.size() - point - 1);
}

void TPictureField::SetDataType(TPictureFieldType type) {
  FDataType = type;
  LimitLength();
}

void TPictureField::LimitLength() {
  // A number is cut by no length: cut, "10000" would be taken as 1000 and "119.6" as 119.
  constexpr int kAnyLength = 32767;  // the line edit's own limit
  setMaxLength(FDataType == TPictureFieldType::String && !FPictureMask.empty()
                   ? static_cast<int>(FPictureMask.size())
                   : kAnyLength);
}

void TPictureField::SetDecimalPlaces(int decimals) {
  FDecimals = std::clamp(decimals, 0, 17);
}

double TPictureField::AsFloat() const {
  double value = 0;
  if (!ParseNumber(text().toStdString(), value))
    throw EConvertError("'" + text().toStdString() + "' is not a valid number");
  return value;
}

int32_t TPictureField::AsInteger() const {
  int32_t value = 0;
  if (ParseInteger(text().toStdString(), value)) return value;
  const double number = AsFloat();
  if (number != std::trunc(number) || number < -2147483648.0 || number > 2147483647.0)
    throw EConvertError("'" + text().toStdString() + "' is not a valid integer");
  return static_cast<int32_t>(number);
}

void TPictureField::SetAsFloat(double value) {
  setText(QString::fromStdString(
      FloatToFixedText(FDataType == TPictureFieldType::Integer ? 0 : FDecimals, value)));
  setModified(false);
}

void TPictureField::SetAsInteger(int32_t value) {
  setText(QString::number(value));
  setModified(false);
}

void TPictureField::SetAsString(const std::string& value) {
  setText(QString::fromStdString(value));
  setModified(false);
}

int TPictureField::Validate(std::string* errorText) const {
  auto fail = [&](int code, const char* message) {
    if (errorText != nullptr) *errorText = message;
    return code;
  };
  if (FDataType == TPictureFieldType::String) return 0;
  double value = 0;
  if (FDataType == TPictureFieldType::Integer) {
    int32_t i = 0;
    if (!ParseInteger(text().toStdString(), i)) return fail(oeInvalidNumber, "Invalid number");
    value = i;
  } else if (!ParseNumber(text().toStdString(), value)) {
    return fail(oeInvalidNumber, "Invalid number");
  }
  // A number is compared as it will be shown, with the field's decimals.
  if (FDataType == TPictureFieldType::Float) ParseNumber(FloatToFixedText(FDecimals, value), value);
  try {
    if (!Trimmed(FRangeLo).empty() && value < LimitValue(FRangeLo))
      return fail(oeRangeError, "Value out of range");
    if (!Trimmed(FRangeHi).empty() && value > LimitValue(FRangeHi))
      return fail(oeRangeError, "Value out of range");
  } catch (const EConvertError&) {
    return fail(oeRangeError, "Invalid range");
  }
  return 0;
}

void TPictureField::DoExit() {
  FKeepFocus = false;
  std::string message;
  const int code = Validate(&message);
  if (code != 0) {
    if (const auto& handler = ErrorHandler())
      handler(this, code, message);
    else
      MessageBeep(MB_ICONHAND);
  } else if (FDataType == TPictureFieldType::Float) {
    const bool modified = isModified();
    setText(QString::fromStdString(FloatToFixedText(FDecimals, AsFloat())));
    setModified(modified);
  }
  emit AfterExit(this);
}

void TPictureField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Leaving the window or opening a popup menu is no exit from the field.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  if (FieldTakingFocusBack != nullptr && FieldTakingFocusBack != this) return;
  if (FieldDropped == this) return;
  // Where the focus went, noted now: the message about refused contents takes the focus away
  // while it is open, and gives it back to whatever the window system chooses.
  const QPointer<QWidget> went = QApplication::focusWidget();
  const bool refused = Validate() != 0;
  // A dialog's Close, Cancel or Help button takes the focus from refused contents without an
  // exit: no message comes between the press and the release of its click, which goes through;
  // what becomes of the contents is for the dialog to say.
  if (refused && !went.isNull() && went->window() == window() &&
      MayTakeFocusFromRefusedField(went))
    return;
  const QPointer<TPictureField> self = this;
  // A message about the entry (shown by the exit's handler) takes the focus away to its window.
  bool focusTaken = false;
  const QMetaObject::Connection watch = connect(
      qApp, &QApplication::focusChanged, this,
      [&went, &focusTaken](QWidget*, QWidget* now) { focusTaken = focusTaken || now != went; });
  DoExit();
  QObject::disconnect(watch);
  if (!refused && (self.isNull() || !FKeepFocus)) {
    // After a message about an accepted entry the field the focus went to has its text selected,
    // as after a Tab, so that a value typed next replaces it. That is done once the event that
    // moved the focus (a click that places the cursor) has been dealt with.
    const QPointer<QLineEdit> next = qobject_cast<QLineEdit*>(went.data());
    if (focusTaken && !next.isNull())
      QMetaObject::invokeMethod(
          next,
          [next] {
            if (!next.isNull() && next->window()->focusWidget() == next) next->selectAll();
          },
          Qt::QueuedConnection);
    return;
  }
  if (self.isNull() || !isVisible() || !isEnabled()) return;
  if (!went.isNull() && (went->window() != window() || MayTakeFocusFromRefusedField(went)))
    return;
  // The correction is typed over the text, here and not in the next field.
  FieldTakingFocusBack = this;
  setFocus(Qt::OtherFocusReason);
  FieldTakingFocusBack = nullptr;
  selectAll();
  // The click that left the field does nothing where it was given: a box does not open its list
  // over the field, where the list would take the correction, and a button is not pressed.
  if (event->reason() == Qt::MouseFocusReason && !went.isNull()) new TLeavingClick(went);
}

}  // namespace korvalinjari
