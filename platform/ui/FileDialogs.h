// The open and save dialogs of files: the program asks through ExecuteFileDialog, which shows
// the platform's file dialog unless a handler is installed (tests answer the dialogs there, so
// that no test waits on a window).
#pragma once

#include <functional>
#include <string>

#include "GraphicsTypes.h"

class QWidget;

namespace korvalinjari {

enum class TFileDialogKind { Open, Save };

struct TFileDialogRequest {
  TFileDialogKind Kind = TFileDialogKind::Open;
  QWidget* Parent = nullptr;
  // Pairs of a description and its patterns separated by vertical bars:
  // "Designs (*.Vuv)|*.Vuv|All files (*.*)|*.*". Patterns of one pair are separated by ";".
  std::string Filter;
  std::string DefaultExt;  // without the dot; added to a typed name that has no extension
  std::string InitialDir;  // empty: the dialog's own choice
  std::string FileName;    // the name offered in the name field
  // The dialog's bounds (left, top, right, bottom); an empty rectangle leaves the dialog's own.
  TRect Placement;
  // The width of the dialog's folder column in pixels; 0 or less leaves the dialog's own.
  int SplitterPos = 0;
  // The help topic of F1 in the dialog; 0 for none.
  int HelpContext = 0;
  // The dialog's caption; empty: the dialog's own.
  std::string Title;
  // The open dialog takes only an existing file; the save dialog asks before it replaces one.
  // Both take only a name in an existing folder.
};

struct TFileDialogResult {
  bool Accepted = false;
  std::string FileName;  // the chosen file's full path
  std::string Folder;    // the folder the dialog stood in at the end, with a trailing "/"
  TRect Placement;       // the dialog's bounds and folder column when it closed
  int SplitterPos = 0;
};

// Shows the dialog (or asks the installed handler) and waits for the answer.
TFileDialogResult ExecuteFileDialog(const TFileDialogRequest& request);

using TFileDialogHandler = std::function<TFileDialogResult(const TFileDialogRequest& request)>;
// Routes every file dialog to the handler; an empty handler restores the platform's dialog.
// Returns the handler it replaces.
TFileDialogHandler SetFileDialogHandler(TFileDialogHandler handler);

// Whether a dialog whose own size is ownWidth x ownHeight opens at the stored bounds: only
// bounds at least that large in both directions. Smaller ones (the 300 x 200 of a first start)
// would squeeze the dialog to its minimum; it then keeps its own size and place.
bool UsesStoredDialogBounds(const TRect& bounds, int ownWidth, int ownHeight);

// The filter in the platform dialog's form: "Designs (*.Vuv);;All files (*)". A pattern "*.*"
// becomes "*", which here also takes names without a dot.
std::string FileDialogNameFilters(const std::string& filter);

}  // namespace korvalinjari
