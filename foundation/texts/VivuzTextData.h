// The built-in Finnish texts of the text lists' own blocks and the default drawing colours,
// as tables (part of VivuzText).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "TextTable.h"

namespace korvalinjari {

// Rows numbered by their positions in UIStrings: 0-79, 100-459, 500-519 and 924-1064.
std::span<const TTextRow> BuiltInUITexts0();
std::span<const TTextRow> BuiltInUITexts100();
std::span<const TTextRow> BuiltInUITexts500();
std::span<const TTextRow> BuiltInUITexts924();
// Rows numbered by their positions in PrintStrings: 0-127.
std::span<const TTextRow> BuiltInPrintTexts();

// One drawing colour: its Finnish shown name (also UIStrings 909 + its position), its INI key
// in [Colors] and its default colour.
struct TDrawingColorDef {
  std::string_view Name;
  std::string_view IniKey;
  uint8_t Red, Green, Blue;
};
std::span<const TDrawingColorDef> DefaultDrawingColors();

}  // namespace korvalinjari
