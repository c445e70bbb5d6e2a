/*
 * Keeps the drawing colours in the order they were added and moves them to and from an INI
 * section. Reading overwrites the colours in place and then records them as the stored state,
 * against which later changes can be compared. GetColor and GetFlag answer 0 for a bad index,
 * while the other indexed methods go through CheckIndex and throw.
 */
#include "ColorList.h"

#include "Cp1252.h"
#include "Exceptions.h"
#include "IniFile.h"
#include "KaytMuut.h"

namespace korvalinjari {

TColorObject::TColorObject(const std::string& iniStr, int32_t colorFlag, TColor color)
    : IniStr(Utf8Left(iniStr, IniStrLength)), ColorFlag(colorFlag), ItemColor(color) {}

void TObjColors::AddColor(const std::string& selStr, const std::string& iniStr, TColor value,
                          int32_t flagValue) {
  // The object is allocated on its own, so a reference from Objects survives the growth of the
  // vector; one from Strings may not. Duplicate names or keys are not refused.
  FItems.emplace_back(selStr, std::make_unique<TColorObject>(iniStr, flagValue, value));
}

TColor TObjColors::GetColor(int32_t colorIndex) const {
  if (colorIndex < 0 || colorIndex >= Count()) return 0;
  return FItems[static_cast<std::size_t>(colorIndex)].second->ItemColor;
}

int32_t TObjColors::GetFlag(int32_t colorIndex) const {
  if (colorIndex < 0 || colorIndex >= Count()) return 0;
  return FItems[static_cast<std::size_t>(colorIndex)].second->ColorFlag;
}

namespace {

std::string ColorSection(const std::string& secName) {
  return secName.empty() ? "Colours" : secName;
}

}  // namespace

void TObjColors::ReadIniColors(const TIniFile& iniFile, const std::string& secName) {
  const std::string section = ColorSection(secName);
  for (auto& item : FItems) {
    TColorObject& color = *item.second;
    color.ItemColor = static_cast<TColor>(IniReadIntegerWithin(
        iniFile, section, color.IniStr, static_cast<int32_t>(color.ItemColor), 0, MaxRgbColor));
  }
  // Taken after the loop, so the record also holds the defaults kept for values that were refused.
  FStoredColors = IniValues(secName);
}

std::vector<TIniValue> TObjColors::IniValues(const std::string& secName) const {
  // Uses the same section rule as ReadIniColors, so an empty name leads both to the same place.
  const std::string section = ColorSection(secName);
  std::vector<TIniValue> values;
  for (const auto& item : FItems)
    values.push_back({section, item.second->IniStr,
                      std::to_string(static_cast<int32_t>(item.second->ItemColor))});
  return values;
}

void TObjColors::CheckIndex(int32_t index) const {
  if (index < 0 || index >= Count())
    throw ERangeError("Colour index " + std::to_string(index) + " out of range");
}

const std::string& TObjColors::Strings(int32_t index) const {
  CheckIndex(index);
  return FItems[static_cast<std::size_t>(index)].first;
}

TColorObject& TObjColors::Objects(int32_t index) {
  CheckIndex(index);
  // A colour changed through this reference leaves FStoredColors as it was, so the two then
  // differ.
  return *FItems[static_cast<std::size_t>(index)].second;
}

const TColorObject& TObjColors::Objects(int32_t index) const {
  CheckIndex(index);
  return *FItems[static_cast<std::size_t>(index)].second;
}

void TObjColors::SetString(int32_t index, std::string name) {
  CheckIndex(index);
  // The INI key is a separate field, so a new shown name does not affect where the colour is
  // stored.
  FItems[static_cast<std::size_t>(index)].first = std::move(name);
}

}  // namespace korvalinjari
