// Texts of the reinforcing-bar size editor, appended to the user-interface text list at
// start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t HarjaTerDlgTextCount = 21;
// Appends the bar size editor's texts and returns the index of the first.
int32_t AddHarjaTerDlgTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view HarjaTerDlgBuiltInText(int32_t offset);

}  // namespace korvalinjari
