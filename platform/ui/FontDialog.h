// The font dialog: the program asks through ExecuteFontDialog, which shows the platform's font
// dialog unless a handler is installed (tests answer the dialog there, so that no test waits on
// a window).
#pragma once

#include <functional>

#include "Canvas.h"

class QWidget;

namespace korvalinjari {

struct TFontDialogRequest {
  QWidget* Parent = nullptr;
  // The font the dialog starts from; its PixelsPerInch is kept in the answer.
  TFont Font;
  // The sizes (points) the dialog offers; 0 for no limit. The dialog's list shows only these;
  // a size typed outside them is refused: SizeRefused tells the user (the dialog is the window
  // to speak over) and the dialog stays open. Without SizeRefused, such a size is brought to the
  // nearer limit.
  int MinSize = 0;
  int MaxSize = 0;
  std::function<void(QWidget* dialog)> SizeRefused;
  // The effects (underline, strikeout) are offered.
  bool Effects = true;
};

struct TFontDialogResult {
  bool Accepted = false;
  TFont Font;
};

// Shows the dialog (or asks the installed handler) and waits for the answer.
TFontDialogResult ExecuteFontDialog(const TFontDialogRequest& request);

using TFontDialogHandler = std::function<TFontDialogResult(const TFontDialogRequest& request)>;
// Routes every font dialog to the handler; an empty handler restores the platform's dialog.
// Returns the handler it replaces.
TFontDialogHandler SetFontDialogHandler(TFontDialogHandler handler);

}  // namespace korvalinjari
