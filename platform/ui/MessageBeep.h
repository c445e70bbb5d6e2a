// The system's message beep. Qt has one sound for all kinds; the kind is kept so that a test
// (or a later sound scheme) can tell the beeps apart.
#pragma once

#include <cstdint>
#include <functional>

#include "MessageBeepKinds.h"

namespace korvalinjari {

// Sounds the beep of the kind: QApplication::beep, or the installed hook instead.
void MessageBeep(uint32_t kind);

using TMessageBeepHook = std::function<void(uint32_t kind)>;
// Routes every beep to the hook instead of the speaker (tests listen here); an empty hook
// restores the system beep. Returns the hook it replaces.
TMessageBeepHook SetMessageBeepHook(TMessageBeepHook hook);

}  // namespace korvalinjari
