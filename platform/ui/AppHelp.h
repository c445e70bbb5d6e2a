// Context help of the application: a help button asks for a topic by its context number, and
// the application shell (which knows the help document of the interface language) opens it.
// The help document is opened with the desktop's viewer for its type, at the anchor of the
// context number.
#pragma once

#include <functional>
#include <string>

namespace korvalinjari {

using THelpContextHandler = std::function<void(int helpCtx)>;

// Installs the handler that opens help topics; returns the one it replaces. An empty handler
// leaves help requests unanswered.
THelpContextHandler SetHelpContextHandler(THelpContextHandler handler);

// Opens the topic of the context number; false when no handler is installed.
bool ApplicationHelpContext(int helpCtx);

// Opens a document or web address with the desktop's default application; false when that
// fails. Tests replace the opener (SetUrlOpener); an empty opener restores the desktop's.
bool OpenUrl(const std::string& url);
using TUrlOpener = std::function<bool(const std::string& url)>;
TUrlOpener SetUrlOpener(TUrlOpener opener);

// Opens the help file at the topic of the context number ("file:///path#context"); false, with
// nothing opened, when the file does not exist.
bool OpenHelpFile(const std::string& helpFile, int helpCtx);

}  // namespace korvalinjari
