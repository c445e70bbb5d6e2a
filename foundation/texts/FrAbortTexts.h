// Texts of the printing-in-progress dialog, appended to the user-interface text list at
// start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t AbortDlgTextCount = 9;
// Index of the dialog's first text; -1 until the block is added.
extern int32_t AbortDlgTextsStart;
// Appends the dialog's texts; stores and returns the index of the first.
int32_t AddAbortDlgTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view AbortDlgBuiltInText(int32_t offset);

}  // namespace korvalinjari
