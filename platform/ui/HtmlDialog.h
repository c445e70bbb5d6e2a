// A small modal dialog that shows a short HTML text and one centred OK button; a link in the
// text opens with the desktop's application (OpenUrl). The program asks through
// ShowHtmlDialog, which shows the dialog unless a handler is installed (tests answer there).
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace korvalinjari {

struct THtmlDialogRequest {
  QWidget* Owner = nullptr;  // the dialog is centred over the owner's window
  std::string Caption;
  std::string Html;
  int Width = 300;  // pixels
  int Height = 175;
};

// The modal result: 1 (OK) after the button, 2 (Cancel) when the window was closed.
int ShowHtmlDialog(const THtmlDialogRequest& request);

using THtmlDialogHandler = std::function<int(const THtmlDialogRequest&)>;
// Routes every HTML dialog to the handler; an empty handler restores the dialog. Returns the
// handler it replaces.
THtmlDialogHandler SetHtmlDialogHandler(THtmlDialogHandler handler);

}  // namespace korvalinjari
