// A note without buttons that tells the user what the program is busy with while it blocks
// the user interface: it is painted before the constructor returns and closed when the object
// goes (on every path out of the caller). Tests install a handler that sees the note opened
// and closed in place of the window.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QDialog;
class QWidget;

namespace korvalinjari {

class TProgressNote {
 public:
  TProgressNote(QWidget* owner, const std::string& text);
  ~TProgressNote();
  TProgressNote(const TProgressNote&) = delete;
  TProgressNote& operator=(const TProgressNote&) = delete;

 private:
  // The note's window; let go of when its owner window takes it along first.
  std::unique_ptr<QDialog> FWindow;
  std::string FText;
  bool FHandled = false;
};

// Called with `shown` true when a note opens and false when it closes; while installed no
// window is shown. An empty handler restores the window. Returns the handler it replaces.
using TProgressNoteHandler = std::function<void(const std::string& text, bool shown)>;
TProgressNoteHandler SetProgressNoteHandler(TProgressNoteHandler handler);

}  // namespace korvalinjari
