/*
 * Gets a colour from the user: the installed handler answers if there is one, else a modal
 * QColorDialog runs and its accepted colour is packed into a TColor.
 */
#include "ColorDialog.h"

#include <QColorDialog>
#include <utility>

#include "GradientPanel.h"

namespace korvalinjari {

namespace {
// Built on the first call, so a handler can be installed during static initialisation too.
TColorDialogHandler& Handler() {
  static TColorDialogHandler handler;
  return handler;
}
}  // namespace

std::optional<TColor> ExecuteColorDialog(const TColorDialogRequest& request) {
  if (const auto& handler = Handler()) return handler(request);
  QColorDialog dialog(ColorFromBgr(request.Color), request.Parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QColor c = dialog.selectedColor();
  return RgbColor(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                  static_cast<uint8_t>(c.blue()));
}

TColorDialogHandler SetColorDialogHandler(TColorDialogHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace korvalinjari
