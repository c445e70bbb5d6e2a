/*
 * Runs an open or save dialog through the installed handler or a QFileDialog, and reports the
 * chosen file with the bounds and folder column the dialog closed with. A caller can hand these
 * back in its next request, where bounds smaller than the dialog's own size are ignored. The
 * request's filter is rewritten into Qt's form on the way.
 */
#include "FileDialogs.h"

#include <QFileDialog>
#include <algorithm>
#include <QShortcut>
#include <QSplitter>
#include <utility>
#include <vector>

#include "AppHelp.h"

namespace korvalinjari {

namespace {

TFileDialogHandler& Handler() {
  static TFileDialogHandler handler;
  return handler;
}

// Empty parts are kept, so an empty text gives one empty part and a closing separator a last empty
// one.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

TFileDialogResult ShowPlatformDialog(const TFileDialogRequest& request) {
  QFileDialog dialog(request.Parent);
  // The platform's own dialog, so that its bounds and folder column can be kept.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  const bool save = request.Kind == TFileDialogKind::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters(
      QString::fromStdString(FileDialogNameFilters(request.Filter)).split(QStringLiteral(";;")));
  dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExt));
  if (!request.InitialDir.empty()) dialog.setDirectory(QString::fromStdString(request.InitialDir));
  if (!request.FileName.empty()) dialog.selectFile(QString::fromStdString(request.FileName));
  if (!request.Title.empty()) dialog.setWindowTitle(QString::fromStdString(request.Title));
  const TRect& r = request.Placement;
  const QSize own = dialog.sizeHint();
  if (UsesStoredDialogBounds(r, own.width(), own.height()))
    dialog.setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  auto* splitter = dialog.findChild<QSplitter*>();
  if (splitter != nullptr && request.SplitterPos > 0 && splitter->count() == 2) {
    // Leaves at least one pixel for the second pane: a position of 200 gives 200 and 440 in a
    // splitter 640 wide, 200 and 1 in one of 100.
    const int total = std::max(splitter->width(), request.SplitterPos + 1);
    splitter->setSizes({request.SplitterPos, total - request.SplitterPos});
  }
  if (request.HelpContext != 0) {
    auto* help = new QShortcut(QKeySequence::HelpContents, &dialog);
    const int context = request.HelpContext;
    QObject::connect(help, &QShortcut::activated, [context] { ApplicationHelpContext(context); });
  }

  TFileDialogResult result;
  result.Accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  if (result.Accepted) result.FileName = dialog.selectedFiles().first().toStdString();
  // Folder, bounds and column are filled in after a cancel as well; only the file name is not.
  result.Folder = WithSlash(dialog.directory().absolutePath().toStdString());
  const QRect g = dialog.geometry();
  // QRect::right() is left + width - 1, so the edge is computed: left 100 and width 300 give 400,
  // from which the next opening gets width 300 again.
  result.Placement = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
  result.SplitterPos =
      splitter != nullptr && !splitter->sizes().isEmpty() ? splitter->sizes().first() : 0;
  return result;
}

}  // namespace

TFileDialogResult ExecuteFileDialog(const TFileDialogRequest& request) {
  if (const auto& handler = Handler()) return handler(request);
  return ShowPlatformDialog(request);
}

TFileDialogHandler SetFileDialogHandler(TFileDialogHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

bool UsesStoredDialogBounds(const TRect& bounds, int ownWidth, int ownHeight) {
  // 64 bits, since the distance between two far apart int edges can exceed an int.
  const int64_t width = int64_t{bounds.Right} - bounds.Left;
  const int64_t height = int64_t{bounds.Bottom} - bounds.Top;
  return width > 0 && height > 0 && width >= ownWidth && height >= ownHeight;
}

std::string FileDialogNameFilters(const std::string& filter) {
  const std::vector<std::string> parts = Split(filter, '|');
  std::string result;
  // Takes the parts in pairs; a last one without its partner is dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string description = parts[i];
    // Patterns are appended in parentheses below, so those in the description go first: "Designs
    // (*.Vuv)" is cut to "Designs".
    if (const auto paren = description.find(" ("); paren != std::string::npos)
      description.erase(paren);
    std::string patterns;
    for (std::string pattern : Split(parts[i + 1], ';')) {
      if (pattern == "*.*") pattern = "*";
      if (pattern.empty()) continue;
      patterns += (patterns.empty() ? "" : " ") + pattern;
    }
    result += (result.empty() ? "" : ";;") + description + " (" + patterns + ")";
  }
  return result;
}

}  // namespace korvalinjari
