// Common texts of the database editors (move, copy, delete, accept, revision date, save,
// close, help and file id), appended to the user-interface text list at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t MatEditTextCount = 27;
// Index of the first common editor text; -1 until the block is added.
extern int32_t MatEditTextsBegin;
// Appends the common editor texts, stores their first index and returns it.
int32_t AddMatEditTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view MatEditBuiltInText(int32_t offset);

}  // namespace korvalinjari
