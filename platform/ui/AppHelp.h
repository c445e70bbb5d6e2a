// Context help of the application: a help button asks for a topic by its context number, and
// the application shell (which knows the help document of the interface language) opens it.
#pragma once

#include <functional>

namespace korvalinjari {

using THelpContextHandler = std::function<void(int helpCtx)>;

// Installs the handler that opens help topics; returns the one it replaces. An empty handler
// leaves help requests unanswered.
THelpContextHandler SetHelpContextHandler(THelpContextHandler handler);

// Opens the topic of the context number; false when no handler is installed.
bool ApplicationHelpContext(int helpCtx);

}  // namespace korvalinjari
