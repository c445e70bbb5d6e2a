#include "FontDialog.h"

#include <QAbstractItemModel>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <algorithm>
#include <utility>
#include <vector>

namespace korvalinjari {

namespace {

TFontDialogHandler& Handler() {
  static TFontDialogHandler handler;
  return handler;
}

bool WithinSizes(const TFontDialogRequest& request, int points) {
  return (request.MinSize <= 0 || points >= request.MinSize) &&
         (request.MaxSize <= 0 || points <= request.MaxSize);
}

// The platform's font dialog that offers only the request's sizes: the rows of other sizes are
// hidden in the list of sizes whenever the list is filled anew (for each face chosen), and OK
// with another size typed tells the user and keeps the dialog open.
class TSizeLimitedFontDialog : public QFontDialog {
 public:
  TSizeLimitedFontDialog(const QFont& font, const TFontDialogRequest& request)
      : QFontDialog(font, request.Parent), FRequest(request) {
    setOption(QFontDialog::DontUseNativeDialog, true);
    for (QListView* list : findChildren<QListView*>()) {
      QAbstractItemModel* model = list->model();
      if (model == nullptr) continue;
      connect(model, &QAbstractItemModel::modelReset, list, [this, list] { HideSizes(list); });
      HideSizes(list);
    }
  }

  void accept() override {
    const int points = currentFont().pointSize();
    if (points > 0 && !WithinSizes(FRequest, points) && FRequest.SizeRefused) {
      FRequest.SizeRefused(this);
      return;
    }
    QFontDialog::accept();
  }

 private:
  // A list whose every row is a whole number is the list of sizes.
  void HideSizes(QListView* list) const {
    const QAbstractItemModel* model = list->model();
    std::vector<int> sizes;
    for (int row = 0; row < model->rowCount(); ++row) {
      bool number = false;
      sizes.push_back(model->index(row, 0).data().toString().toInt(&number));
      if (!number) return;
    }
    for (int row = 0; row < static_cast<int>(sizes.size()); ++row)
      list->setRowHidden(row, !WithinSizes(FRequest, sizes[static_cast<std::size_t>(row)]));
  }

  const TFontDialogRequest& FRequest;
};

TFontDialogResult ShowPlatformDialog(const TFontDialogRequest& request) {
  TFontDialogResult result;
  TSizeLimitedFontDialog dialog(ToQFont(request.Font), request);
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
