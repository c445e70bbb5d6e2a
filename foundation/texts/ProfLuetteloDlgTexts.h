// Texts of the profile catalogue editor, appended to the user-interface text list at
// start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t ProfileEditorTextCount = 90;
// Appends the catalogue editor's texts and returns the index of the first.
int32_t AddProfileEditorTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view ProfileEditorBuiltInText(int32_t offset);

}  // namespace korvalinjari
