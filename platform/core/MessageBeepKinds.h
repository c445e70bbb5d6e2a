// Kinds of message beeps, one for each kind of message. The sound itself belongs
// to the user interface (platform/ui MessageBeep); a message may name the kind it sounds.
#pragma once

#include <cstdint>

namespace korvalinjari {

constexpr uint32_t MB_OK = 0x00;  // the default beep
constexpr uint32_t MB_ICONHAND = 0x10;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
constexpr uint32_t MB_ICONASTERISK = 0x40;

}  // namespace korvalinjari
