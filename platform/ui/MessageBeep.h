// The system's message beep. Qt has one sound for all kinds; the kind is kept so that a test
// (or a later sound scheme) can tell the beeps apart.
#pragma once

#include <cstdint>
#include <functional>

namespace korvalinjari {

// Kinds of message beeps, with the values the Windows program used.
constexpr uint32_t MB_OK = 0x00;  // the default beep
constexpr uint32_t MB_ICONHAND = 0x10;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
constexpr uint32_t MB_ICONASTERISK = 0x40;

// Sounds the beep of the kind: QApplication::beep, or the installed hook instead.
void MessageBeep(uint32_t kind);

using TMessageBeepHook = std::function<void(uint32_t kind)>;
// Routes every beep to the hook instead of the speaker (tests listen here); an empty hook
// restores the system beep. Returns the hook it replaces.
TMessageBeepHook SetMessageBeepHook(TMessageBeepHook hook);

}  // namespace korvalinjari
