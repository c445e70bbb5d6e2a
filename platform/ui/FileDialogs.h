// The program's file dialogs as a service: a form asks for the name of a file to write through
// ExecuteSaveDialog, and a test puts its own handler in place of the dialog, so that no test
// ever waits on a window.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace korvalinjari {

struct TFileDialogRequest {
  std::string Title;
  // Pairs of a description and a pattern, all separated by vertical bars:
  // "Capacity files|*.xls|Show all|*.*".
  std::string Filter;
  // The proposed file: a name, or a path whose folder the dialog opens.
  std::string FileName;
  // Added, after a point, to a chosen name that has no extension; empty: nothing is added.
  std::string DefaultExt;
  QWidget* Owner = nullptr;
};

// The chosen file, or none when the user cancelled. The handler need not add DefaultExt.
using TFileDialogHandler = std::function<std::optional<std::string>(const TFileDialogRequest&)>;

// Asks for the file to save into. The dialog never asks about replacing an existing file: the
// caller does, with its own words.
std::optional<std::string> ExecuteSaveDialog(const TFileDialogRequest& request);
// Installs the handler that answers ExecuteSaveDialog (none: the platform's dialog) and returns
// the one it replaces.
TFileDialogHandler SetSaveDialogHandler(TFileDialogHandler handler);

// The filter in the form of the platform's dialog: "Capacity files (*.xls);;Show all (*.*)".
// A description without its pattern is dropped.
QString DialogNameFilters(const std::string& filter);

}  // namespace korvalinjari
