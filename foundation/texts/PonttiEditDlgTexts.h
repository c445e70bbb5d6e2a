// Texts of the sheet-pile list editor, appended to the user-interface text list at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t PonttiEditDlgTextCount = 60;
// The offset of the message that the outline's corners lying on a straight run were removed.
inline constexpr int32_t PointsOnRunRemovedText = 30;
// Appends the sheet-pile editor's texts and returns the index of the first.
int32_t AddPonttiEditDlgTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view PonttiEditDlgBuiltInText(int32_t offset);

}  // namespace korvalinjari
