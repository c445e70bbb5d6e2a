#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace korvalinjari {

namespace {

TFileDialogHandler& SaveHandler() {
  static TFileDialogHandler handler;
  return handler;
}

std::optional<std::string> RunPlatformSaveDialog(const TFileDialogRequest& request) {
  const QString proposed = QString::fromStdString(request.FileName);
  QFileDialog dialog(request.Owner, QString::fromStdString(request.Title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setNameFilters(DialogNameFilters(request.Filter).split(QStringLiteral(";;")));
  dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExt));
  const QFileInfo info(proposed);
  if (info.path() != QStringLiteral(".") && QFileInfo(info.path()).isDir())
    dialog.setDirectory(info.path());
  dialog.selectFile(info.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

std::optional<std::string> ExecuteSaveDialog(const TFileDialogRequest& request) {
  const TFileDialogHandler& handler = SaveHandler();
  std::optional<std::string> chosen = handler ? handler(request) : RunPlatformSaveDialog(request);
  if (!chosen || chosen->empty()) return std::nullopt;
  if (!request.DefaultExt.empty() && QFileInfo(QString::fromStdString(*chosen)).suffix().isEmpty())
    *chosen += "." + request.DefaultExt;
  return chosen;
}

TFileDialogHandler SetSaveDialogHandler(TFileDialogHandler handler) {
  TFileDialogHandler previous = std::move(SaveHandler());
  SaveHandler() = std::move(handler);
  return previous;
}

QString DialogNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters.join(QStringLiteral(";;"));
}

}  // namespace korvalinjari
