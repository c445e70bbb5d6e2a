// Texts of the concrete editor, appended to the user-interface text list at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t BetoniDlgTextCount = 13;
// Appends the concrete editor's texts and returns the index of the first.
int32_t AddBetoniDlgTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view BetoniDlgBuiltInText(int32_t offset);

}  // namespace korvalinjari
