#include "FontDialog.h"

#include <QFontDialog>
#include <QFontInfo>
#include <algorithm>
#include <utility>

namespace korvalinjari {

namespace {

TFontDialogHandler& Handler() {
  static TFontDialogHandler handler;
  return handler;
}

TFontDialogResult ShowPlatformDialog(const TFontDialogRequest& request) {
  TFontDialogResult result;
  QFontDialog dialog(ToQFont(request.Font), request.Parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog, true);
  // The sizes the font offers are in points, whatever pixels the font is drawn with.
  QFont start = ToQFont(request.Font);
  start.setPointSize(std::max(1, request.Font.Size()));
  // The face by the family's own name of its style ("Book", "Regular", "Roman"): looked up by a
  // generic name such as "Normal", which a family may lack, the dialog would start on another
  // face of the family, a slanted one as likely as not.
  if (const QString style = QFontInfo(start).styleName(); !style.isEmpty())
    start.setStyleName(style);
  dialog.setCurrentFont(start);
  if (dialog.exec() != QDialog::Accepted) return result;
  const QFont chosen = dialog.selectedFont();
  result.Accepted = true;
  result.Font = request.Font;
  result.Font.Name = chosen.family().toStdString();
  int points = chosen.pointSize() > 0 ? chosen.pointSize() : request.Font.Size();
  if (request.MinSize > 0) points = std::max(points, request.MinSize);
  if (request.MaxSize > 0) points = std::min(points, request.MaxSize);
  result.Font.SetSize(points);
  TFontStyles style = 0;
  if (chosen.bold()) style |= fsBold;
  if (chosen.italic()) style |= fsItalic;
  if (request.Effects && chosen.underline()) style |= fsUnderline;
  if (request.Effects && chosen.strikeOut()) style |= fsStrikeOut;
  result.Font.Style = style;
  return result;
}

}  // namespace

TFontDialogResult ExecuteFontDialog(const TFontDialogRequest& request) {
  if (Handler()) return Handler()(request);
  return ShowPlatformDialog(request);
}

TFontDialogHandler SetFontDialogHandler(TFontDialogHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace korvalinjari
