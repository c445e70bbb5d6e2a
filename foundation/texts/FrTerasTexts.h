// Texts of the steel-grade editor, appended to the user-interface text list at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t TerasDlgTextCount = 24;
// Appends the steel-grade editor's texts and returns the index of the first.
int32_t AddTerasDlgTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view TerasDlgBuiltInText(int32_t offset);

}  // namespace korvalinjari
