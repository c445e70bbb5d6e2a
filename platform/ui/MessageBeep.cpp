/*
 * Passes a beep to the installed hook, or to Qt when the hook is empty; the kind reaches only the
 * hook.
 */
#include "MessageBeep.h"

#include <QApplication>
#include <utility>

namespace korvalinjari {

namespace {
TMessageBeepHook& Hook() {
  static TMessageBeepHook hook;
  return hook;
}
}  // namespace

void MessageBeep(uint32_t kind) {
  if (const auto& hook = Hook()) {
    hook(kind);
    return;
  }
  QApplication::beep();
}

TMessageBeepHook SetMessageBeepHook(TMessageBeepHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

}  // namespace korvalinjari
