// Texts of the print preview window, appended to the user-interface text list at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t PreviewTextCount = 12;
// Index of the window's first text; -1 until the block is added.
extern int32_t PreviewTextsStart;
// Appends the window's texts; stores and returns the index of the first.
int32_t AddPreviewTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view PreviewBuiltInText(int32_t offset);

}  // namespace korvalinjari
