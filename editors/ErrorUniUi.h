// The program's own message dialog on Qt, and the entry-field error message.
//
// foundation/core/ErrorUni routes every message through an installable handler; this unit builds
// the dialog for one message (icon, wrapped text, a row of fixed-size buttons, in the dialog
// font) and installs itself as that handler at start-up (InstallAppMessageDialog).
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "ErrorUni.h"
#include "KaytMuut.h"

class QKeyEvent;
class QLabel;
class QPushButton;
class QShowEvent;

namespace korvalinjari {

class IEntryFieldRange;

// Layout of the dialog, in pixels at 96 dots per inch.
constexpr int kMsgButtonWidth = 77;
constexpr int kMsgButtonHeight = 28;
constexpr int kMsgButtonSpacing = 8;
constexpr int kMsgMargin = 10;
constexpr int kMsgIconTextGap = 15;
// Room in the title bar beside the title: the window's icon and its buttons.
constexpr int kMsgTitleBarControls = 110;

// The standard caption of a button of the message dialog in the interface language, as a
// dialog built now shows it: Finnish in the Finnish interface ("&Kyllä", "&Ei", "Peruuta" ...),
// English in any other ("&Yes", "&No", "Cancel" ...); each with its underlined letter.
QString MessageButtonCaption(TMsgDlgBtn button);

// The letter a caption shows underlined: the character after its first single "&" ("&Yes": Y);
// a null character when it has none.
QChar UnderlinedLetter(const QString& caption);

// The width the dialog needs for its whole title: the caption as the window system writes it
// (followed by the program's name), in the bold face of title bars, and the bar's controls.
int MessageTitleBarWidth(const QString& caption);

// The message dialog of one message. Its buttons end it with their modal results; the Help
// button opens the dialog's help topic and leaves it open. A button's underlined letter, typed
// with or without Alt, presses it.
class TMessageForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMessageForm(QWidget* parent = nullptr);

  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int helpCtx) { FHelpContext = helpCtx; }

  // The button that Enter presses while no button has the focus, the one Escape presses, and
  // the one that has the focus when the dialog opens; each may be null.
  QPushButton* DefaultButton() const { return FDefaultButton; }
  QPushButton* CancelButton() const { return FCancelButton; }
  QPushButton* FocusButton() const { return FFocusButton; }

  // The wrapped text and the icon (null for the custom type).
  QLabel* MessageLabel() const { return FMessage; }
  QLabel* ImageLabel() const { return FImage; }

  // Scales positions, sizes and the font by multiplier / divider (rounded like MulDiv), as
  // for a screen of `multiplier` dots per inch when the dialog was laid out at `divider`.
  void ScaleBy(int multiplier, int divider);

 public slots:
  // Closing through the window frame cancels.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend std::unique_ptr<TMessageForm> CreateAppMessageDialog(const std::string&,
                                                              const std::string&, TMsgDlgType,
                                                              TMsgDlgButtons, int);
  void ButtonClicked(int modalResult);
  // Presses the visible button whose underlined letter the key types; true when the key was one.
  bool PressButtonOfLetter(const QKeyEvent* event);

  int FHelpContext = 0;
  QLabel* FMessage = nullptr;
  QLabel* FImage = nullptr;
  QPushButton* FDefaultButton = nullptr;
  QPushButton* FCancelButton = nullptr;
  QPushButton* FFocusButton = nullptr;
};

// Builds the dialog of a message (not shown). An empty caption gives the application title;
// focusIndex counts among the buttons shown, from 0.
std::unique_ptr<TMessageForm> CreateAppMessageDialog(const std::string& text,
                                                     const std::string& caption,
                                                     TMsgDlgType dlgType, TMsgDlgButtons buttons,
                                                     int focusIndex);

// Shows a message centred over `form` (centred on the screen when form is null), as a window of
// form's window that stands in front of it, and returns the modal result. Goes through the installed message handler like every other message.
int ShowAppMessageOver(QWidget* form, const std::string& text, const std::string& caption,
                       TMsgDlgType dlgType, TMsgDlgButtons buttons, int focusIndex, int helpCtx);

// Shows one message in the dialog, modally: at (X, Y) when that point lies on the desktop,
// else centred on the screen of the active window, or centred over the request's form. Beeps
// by dialog type when sound is on. This is the handler InstallAppMessageDialog installs.
int ShowAppMessageDialog(const TAppMessageRequest& request);

// Makes the dialog the handler of every message; returns the handler it replaces.
TAppMessageHandler InstallAppMessageDialog();

// Shows the error that an entry field reports (an oe* code of platform/ui/EntryField.h) over
// the form: localised title and text from the entry-error block of `list` where there is one,
// else the title "Error" and the field's own text; for a range error on a field (field not
// null) a second line with the field's limits.
void ShowEntryFieldError(const IEntryFieldRange* field, int errorCode, const std::string& errorText,
                         const std::vector<std::string>* list, QWidget* form, int helpCtx);

}  // namespace korvalinjari
