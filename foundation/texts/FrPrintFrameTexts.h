// Texts of the print options frame, appended to the user-interface text list at start-up,
// followed at once by the page-margin dialog's block.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t PrintFrameTextCount = 23;
// Index of the frame's first text; -1 until the block is added.
extern int32_t PrintFrameTextsStart;
// Appends the frame's texts and then the margin dialog's (AddMarginTexts); stores and
// returns the index of the frame's first text.
int32_t AddPrintFrameTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view PrintFrameBuiltInText(int32_t offset);

}  // namespace korvalinjari
