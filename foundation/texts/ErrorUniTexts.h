// Texts of the entry-field error messages: the dialog title and one text per error code
// of the entry fields (256 to 262), appended to the user-interface text list at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t EntryErrorTextCount = 8;
// Index of the block's first text; -1 until the block is added.
extern int32_t EntryErrorTextsBegin;
// The list count after the block's last text; -1 until the block is added.
extern int32_t EntryErrorTextsEnd;
// Appends the block; stores its first index and the list count after it, and returns the first.
int32_t AddEntryErrorTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view EntryErrorBuiltInText(int32_t offset);

}  // namespace korvalinjari
