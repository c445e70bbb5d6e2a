// The colour dialog: the program asks through ExecuteColorDialog, which shows the platform's
// colour dialog unless a handler is installed (tests answer the dialogs there, so that no test
// waits on a window).
#pragma once

#include <functional>
#include <optional>

#include "GraphicsTypes.h"

class QWidget;

namespace korvalinjari {

struct TColorDialogRequest {
  QWidget* Parent = nullptr;
  TColor Color = 0;  // the colour the dialog starts with, 0x00BBGGRR
};

// The colour the user accepted; none when the dialog was cancelled.
std::optional<TColor> ExecuteColorDialog(const TColorDialogRequest& request);

using TColorDialogHandler = std::function<std::optional<TColor>(const TColorDialogRequest&)>;
// Routes every colour dialog to the handler; an empty handler restores the platform's dialog.
// Returns the handler it replaces.
TColorDialogHandler SetColorDialogHandler(TColorDialogHandler handler);

}  // namespace korvalinjari
