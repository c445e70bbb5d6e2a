// The application's hint windows (tool tips): whether they appear, how long the pointer must
// rest before one shows, how long it stays and its background colour. The program's settings
// set them; ApplyApplicationHints puts them into force for the running application.
#pragma once

#include <cstdint>

namespace korvalinjari {

struct TApplicationHints {
  bool ShowHint = true;
  int32_t HintPause = 500;       // ms before a hint shows
  int32_t HintHidePause = 2500;  // ms a hint stays
  uint32_t HintColor = 0;        // 0x00BBGGRR; the platform's tool-tip colour at start
};

// The one set of the running application; the colour is the platform's until set.
TApplicationHints& ApplicationHints();
// Puts the settings into force: hints on or off, their delays and colour. The program's style,
// which it installs, also outlines the tool button or scroll area that has the focus.
void ApplyApplicationHints();

}  // namespace korvalinjari
