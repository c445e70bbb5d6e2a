#include "PictureField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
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

TPictureField::TPictureField(QWidget* parent) : QLineEdit(parent) {}

void TPictureField::SetPictureMask(const std::string& mask) {
  FPictureMask = mask;
  if (!mask.empty()) setMaxLength(static_cast<int>(mask.size()));
  const auto point = mask.find('.');
  if (point != std::string::npos) FDecimals = static_cast<int>(mask.size() - point - 1);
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
  // Where the focus went, noted now: the message about refused contents takes the focus away
  // while it is open, and gives it back to whatever the window system chooses.
  const QPointer<QWidget> went = QApplication::focusWidget();
  const bool refused = Validate() != 0;
  const QPointer<TPictureField> self = this;
  // A message about the entry (shown by the exit's handler) takes the focus away to its window.
  bool focusTaken = false;
  const QMetaObject::Connection watch = connect(
      qApp, &QApplication::focusChanged, this,
      [&went, &focusTaken](QWidget*, QWidget* now) { focusTaken = focusTaken || now != went; });
  DoExit();
  QObject::disconnect(watch);
  if (!refused) {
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
  if (self.isNull() || FSoftValidation || !isVisible() || !isEnabled()) return;
  if (!went.isNull() && (went->window() != window() || MayTakeFocusFromRefusedField(went)))
    return;
  // The correction is typed over the refused text, here and not in the next field.
  FieldTakingFocusBack = this;
  setFocus(Qt::OtherFocusReason);
  FieldTakingFocusBack = nullptr;
  selectAll();
}

}  // namespace korvalinjari
