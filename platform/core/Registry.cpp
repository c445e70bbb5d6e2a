#include "Registry.h"

#include <cstdlib>

#include "IniFile.h"
#include "KnownFolders.h"

namespace korvalinjari {

namespace {

// A key path as a section name: no backslash at either end, runs of backslashes as one.
std::string NormalizeKey(const std::string& key) {
  std::string out;
  for (const char c : key) {
    if (c == '\\' && (out.empty() || out.back() == '\\')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == '\\') out.pop_back();
  return out;
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithText(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (LowerAscii(s[i]) != LowerAscii(prefix[i])) return false;
  return true;
}

// The unnamed default value of a key is kept under "@", as .reg files write it.
std::string ValueKey(const std::string& name) {
  return name.empty() ? "@" : name;
}

// A key starting with a backslash is absolute; any other is relative to the open key, or to
// the hive's root when no key is open.
std::string ResolveKey(const std::string& current, bool open, const std::string& key) {
  if (!open || current.empty() || (!key.empty() && key[0] == '\\')) return NormalizeKey(key);
  return NormalizeKey(current + "\\" + key);
}

}  // namespace

TRegistry::TRegistry(TRootKey root) : FRoot(root) {}

std::string TRegistry::RegistryFolder() {
  const char* dir = std::getenv("KORVALINJARI_REGISTRY_DIR");
  if (dir && *dir) {
    std::string folder = dir;
    while (folder.size() > 1 && folder.back() == '/')
      folder.pop_back();
    return folder;
  }
  return RoamingAppDataFolder() + "/Selvik/registry";
}

std::string TRegistry::HiveFileName() const {
  return RegistryFolder() + (FRoot == TRootKey::HKEY_LOCAL_MACHINE ? "/HKEY_LOCAL_MACHINE.ini"
                                                                   : "/HKEY_CURRENT_USER.ini");
}

bool TRegistry::KeyExists(const std::string& key) const {
  const std::string path = ResolveKey(FCurrentKey, FOpen, key);
  if (path.empty()) return true;  // the root of the hive
  const TIniFile hive(HiveFileName());
  // A key exists when it or a key below it holds a value.
  for (const std::string& section : hive.ReadSections()) {
    const std::string name = NormalizeKey(section);
    if (StartsWithText(name, path) && (name.size() == path.size() || name[path.size()] == '\\') &&
        hive.SectionExists(section))
      return true;
  }
  return false;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  const std::string path = ResolveKey(FCurrentKey, FOpen, key);
  // Creating costs nothing here: the key comes into being with its first value, and the
  // folder and hive file only then.
  if (!canCreate && !KeyExists("\\" + path)) return false;
  FCurrentKey = path;
  FOpen = true;
  return true;
}

void TRegistry::CloseKey() {
  FCurrentKey.clear();
  FOpen = false;
}

bool TRegistry::ValueExists(const std::string& name) const {
  if (!FOpen) return false;
  return TIniFile(HiveFileName()).ValueExists(FCurrentKey, ValueKey(name));
}

std::string TRegistry::ReadString(const std::string& name) const {
  if (!FOpen) return {};
  return TIniFile(HiveFileName()).ReadString(FCurrentKey, ValueKey(name), "");
}

int TRegistry::ReadInteger(const std::string& name) const {
  if (!FOpen) return 0;
  return TIniFile(HiveFileName()).ReadInteger(FCurrentKey, ValueKey(name), 0);
}

bool TRegistry::WriteString(const std::string& name, const std::string& value) {
  if (!FOpen || FCurrentKey.empty()) return false;
  if (!ForceDirectories(RegistryFolder())) return false;
  TIniFile hive(HiveFileName());
  return hive.WriteString(FCurrentKey, ValueKey(name), value);
}

bool TRegistry::WriteInteger(const std::string& name, int value) {
  return WriteString(name, std::to_string(value));
}

bool TRegistry::DeleteValue(const std::string& name) {
  if (!ValueExists(name)) return false;
  TIniFile hive(HiveFileName());
  return hive.DeleteKey(FCurrentKey, ValueKey(name));
}

}  // namespace korvalinjari
