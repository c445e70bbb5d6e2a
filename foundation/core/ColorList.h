// Named drawing colours: the list of colours with which frames, charts and section drawings
// are painted, each with its shown name, its INI key and a flag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GraphicsTypes.h"
#include "IniFile.h"

namespace korvalinjari {

// One named drawing colour.
class TColorObject {
 public:
  // The INI key keeps at most its first 20 characters; the cut key is the one read and written.
  TColorObject(const std::string& iniStr, int32_t colorFlag, TColor color);

  static constexpr std::size_t IniStrLength = 20;

  std::string IniStr;
  int32_t ColorFlag;  // 1 keeps the colour out of the settings dialog's colour page
  TColor ItemColor;
};

// The list of named colours: each entry's text is the colour's shown name in the current
// interface language, and its object the TColorObject the list owns.
class TObjColors {
 public:
  // Creates the colour object and appends it under the shown name.
  void AddColor(const std::string& selStr, const std::string& iniStr, TColor value,
                int32_t flagValue);
  // The entry's colour; 0 (black) for an index outside the list.
  TColor GetColor(int32_t colorIndex) const;
  // The entry's flag; 0 for an index outside the list.
  int32_t GetFlag(int32_t colorIndex) const;
  // For each entry, the integer under its INI key in the section ("Colours" when the name is
  // empty), the entry's current colour being the default; a value that is no plain RGB colour
  // keeps the default, with a Warning line in the log. StoredColors then holds what was read.
  void ReadIniColors(const TIniFile& iniFile, const std::string& secName);
  // Every entry's colour under its INI key in the section ("Colours" when the name is empty),
  // as the INI file keeps it.
  std::vector<TIniValue> IniValues(const std::string& secName) const;
  // The colours as the INI file held them when this program last read (ReadIniColors) or wrote
  // them: what a save of the colours compares with, to write only what this program changed.
  TIniStoredValues& StoredColors() { return FStoredColors; }

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // The shown name and the object of an entry; ERangeError outside the list.
  const std::string& Strings(int32_t index) const;
  TColorObject& Objects(int32_t index);
  const TColorObject& Objects(int32_t index) const;
  // Renames an entry, keeping its object.
  void SetString(int32_t index, std::string name);
  // Frees every colour object; nothing is known of the INI file.
  void Clear() {
    FItems.clear();
    FStoredColors.clear();
  }

 private:
  void CheckIndex(int32_t index) const;

  std::vector<std::pair<std::string, std::unique_ptr<TColorObject>>> FItems;
  TIniStoredValues FStoredColors;
};

}  // namespace korvalinjari
