// An entry field with a picture mask, as the forms place it: a text field of at most as many
// characters as its mask holds, or an integer field or a number field with a fixed count of
// decimals and an optional range, which takes the whole text typed, however long, checks it and
// rounds it to its decimals (its mask gives only its decimals and the room it is shown in). The contents are checked when the focus leaves the field: refused
// contents are reported through the entry-field error handler with an error code of
// EntryField.h (the program routes them to its localised entry-field error message), then
// AfterExit is emitted in every case, so that its handler can test IsValid. A field whose
// contents were refused, or whose AfterExit handler told the user about the entry
// (KeepFocusAfterExit), then takes the focus back, with its text selected for the correction,
// unless the focus went to a control that may take it from a refused field (a dialog's Close,
// Cancel or Help button), to another window, or the field is now hidden or disabled. A click
// that tried to leave such a field does nothing on the control clicked: a box does not open its
// list, a button is not pressed. Numbers are written and read with a point as the decimal
// separator whatever the locale (a comma is accepted as well when typed).
#pragma once

#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <string>

#include "EntryField.h"

namespace korvalinjari {

enum class TPictureFieldType { String, Integer, Float };

class TPictureField : public QLineEdit, public IEntryFieldRange {
  Q_OBJECT

 public:
  explicit TPictureField(QWidget* parent = nullptr);

  // The picture mask: its length is the most characters a text field takes; for a number field
  // the characters after a "." are its decimals ("##.##": 2 decimals).
  void SetPictureMask(const std::string& mask);
  const std::string& PictureMask() const { return FPictureMask; }
  void SetDataType(TPictureFieldType type);
  TPictureFieldType DataType() const { return FDataType; }
  int DecimalPlaces() const { return FDecimals; }
  void SetDecimalPlaces(int decimals);

  // The limits of the range as texts; an empty text is no limit.
  std::string RangeLo() const override { return FRangeLo; }
  std::string RangeHi() const override { return FRangeHi; }
  void SetRangeLo(const std::string& text) { FRangeLo = text; }
  void SetRangeHi(const std::string& text) { FRangeHi = text; }

  // The contents as a number; EConvertError when they are no number.
  double AsFloat() const;
  int32_t AsInteger() const;
  // Shows the value with the field's decimals (no decimals for an integer field).
  void SetAsFloat(double value);
  void SetAsInteger(int32_t value);
  std::string AsString() const { return text().toStdString(); }
  void SetAsString(const std::string& value);

  // 0 when the contents are acceptable, else the error code, with the field's own text for it.
  int Validate(std::string* errorText = nullptr) const;
  bool IsValid() const { return Validate() == 0; }

  // What leaving the field does: checks the contents (reporting refused ones), shows an accepted
  // number in the field's format, and emits AfterExit.
  void DoExit();

  // Called by an AfterExit handler that has told the user about the entry (a warning, or a
  // value the handler refused): the field takes the focus back as after refused contents.
  void KeepFocusAfterExit() { FKeepFocus = true; }

 signals:
  void AfterExit(QObject* sender);

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::string FPictureMask;
  TPictureFieldType FDataType = TPictureFieldType::String;
  int FDecimals = 0;
  std::string FRangeLo, FRangeHi;
  bool FKeepFocus = false;

  // A text field takes at most its mask's characters, a number field any text.
  void LimitLength();
};

// Marks a control that may take the focus from a field whose contents are refused (a dialog's
// Close, Cancel or Help button): the field lets the focus go without an exit (no report, no
// AfterExit), so that the control's click goes through; the contents stay in the field.
void LetTakeFocusFromRefusedField(QWidget* control);
bool MayTakeFocusFromRefusedField(const QWidget* control);

// Ends the edit of the entry field that has the focus in the window, as leaving it would: its
// contents are checked, refused ones reported, and AfterExit is emitted; the focus stays in it.
// True when no entry field has the focus or its contents were taken; false when they were
// refused, and the field then holds the focus with its text selected for the correction. What
// saves or closes a window's data calls it first, so that what the field shows is what is kept.
bool CommitFocusedField(QWidget* window);
// Takes the focus from the entry field that has it in the window without an exit (no check, no
// AfterExit): for a window whose fields are about to show other data than they were filled from,
// so that what the field still shows is taken into nothing. Its edit is ended first
// (CommitFocusedField).
void DropFocusedField(QWidget* window);

// Where a field reports refused contents. Without a handler the field only beeps. Returns the
// handler it replaces.
using TEntryFieldErrorHandler =
    std::function<void(TPictureField* field, int errorCode, const std::string& errorText)>;
TEntryFieldErrorHandler SetEntryFieldErrorHandler(TEntryFieldErrorHandler handler);

// Sets a bound of a number field at run time: mode 0 the lower bound, mode 1 the upper bound,
// from the text; any other mode changes nothing. The field is disabled while its range changes
// and gets back the enabled state it had.
void SetFieldRange(int mode, TPictureField* field, const std::string& text);
// The value as fixed-point text with that many decimals becomes the field's lower bound.
// Decimals outside -128 to 127 raise ERangeError; below 0 they count as none.
void SetFieldRangeLoFromValue(TPictureField* field, int decimals, double value);

}  // namespace korvalinjari
