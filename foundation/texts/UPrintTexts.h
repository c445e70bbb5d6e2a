// The report printer's own words in the page header and footer, appended to the report
// text list at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalinjari {

// Number of texts in the block.
inline constexpr int32_t PrinterTextCount = 3;
// Appends the printer's texts to the report text list and returns the index of the first.
int32_t AddPrinterTexts(std::vector<std::string>& list);
// The built-in Finnish text at an offset of the block; empty outside it.
std::string_view PrinterBuiltInText(int32_t offset);

}  // namespace korvalinjari
