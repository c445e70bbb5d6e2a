#include "AppHelp.h"

#include <utility>

namespace korvalinjari {

namespace {
THelpContextHandler& Handler() {
  static THelpContextHandler handler;
  return handler;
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

}  // namespace korvalinjari
