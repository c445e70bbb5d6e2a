// The check for a newer version of the program.
//
// Not built yet: a check does nothing.
#pragma once

#include <string>

#include "KaytMuut.h"

class QWidget;

namespace korvalinjari {

// The update check: with `forced` it runs at once, otherwise only when the settings' period has
// passed since the last check.
void UpdateCheck(QWidget* owner, bool forced, int32_t folderKind, const TTextList* texts,
                 const std::string& programName, const std::string& version);

}  // namespace korvalinjari
