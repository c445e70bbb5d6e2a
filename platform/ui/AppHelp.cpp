/*
 * Help requests and addresses go through two replaceable function slots: the help slot has no
 * default, while the address slot falls back to the desktop. OpenHelpFile builds a file address
 * and passes it to OpenUrl, so an installed opener receives help files too.
 */
#include "AppHelp.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

#include "KnownFolders.h"

namespace korvalinjari {

namespace {
// A function-local static is built on first use, so a handler can be installed even during static
// initialisation.
THelpContextHandler& Handler() {
  static THelpContextHandler handler;
  return handler;
}
TUrlOpener& Opener() {
  static TUrlOpener opener;
  return opener;
}
}  // namespace

THelpContextHandler SetHelpContextHandler(THelpContextHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

bool ApplicationHelpContext(int helpCtx) {
  const auto& handler = Handler();
  if (!handler) return false;
  handler(helpCtx);
  return true;
}

TUrlOpener SetUrlOpener(TUrlOpener opener) {
  return std::exchange(Opener(), std::move(opener));
}

bool OpenUrl(const std::string& url) {
  if (const auto& opener = Opener()) return opener(url);
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

bool OpenHelpFile(const std::string& helpFile, int helpCtx) {
  if (helpFile.empty() || !FileExists(helpFile)) return false;
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(helpFile));
  url.setFragment(QString::number(helpCtx));
  return OpenUrl(url.toString().toStdString());
}

}  // namespace korvalinjari
