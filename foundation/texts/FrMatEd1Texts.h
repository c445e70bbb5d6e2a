// Texts of the design-code filter page of the database editors, appended to the
// user-interface text list at start-up right after the common editor texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t NormMatEditTextCount = 20;
// Appends the common editor texts (AddMatEditTexts) and then the filter page's texts;
// returns the index of the first common text.
int32_t AddNormMatEditTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view NormMatEditBuiltInText(int32_t offset);

}  // namespace korvalinjari
