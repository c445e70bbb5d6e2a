// The program's two settings hives, the user's and the machine's: one INI-format file per hive in
// $XDG_CONFIG_HOME/Selvik/registry/ (HKEY_CURRENT_USER.ini, HKEY_LOCAL_MACHINE.ini), or in
// the folder KORVALINJARI_REGISTRY_DIR names. A key path is a section; a value is a key of it.
// A write that the file system refuses returns false and changes nothing else.
#pragma once

#include <string>

namespace korvalinjari {

enum class TRootKey { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

class TRegistry {
 public:
  explicit TRegistry(TRootKey root = TRootKey::HKEY_CURRENT_USER);

  TRootKey RootKey() const { return FRoot; }
  // The folder that holds the hive files.
  static std::string RegistryFolder();
  std::string HiveFileName() const;

  // Opens a key ("Software\Selvik\Korvalinjari"); without canCreate a key that holds no
  // value yet counts as missing.
  bool OpenKey(const std::string& key, bool canCreate);
  bool OpenKeyReadOnly(const std::string& key) { return OpenKey(key, false); }
  void CloseKey();
  const std::string& CurrentPath() const { return FCurrentKey; }
  bool KeyExists(const std::string& key) const;

  bool ValueExists(const std::string& name) const;
  // Empty text, or 0, when the value does not exist.
  std::string ReadString(const std::string& name) const;
  int ReadInteger(const std::string& name) const;
  bool WriteString(const std::string& name, const std::string& value);
  bool WriteInteger(const std::string& name, int value);
  bool DeleteValue(const std::string& name);

 private:
  TRootKey FRoot;
  std::string FCurrentKey;
  bool FOpen = false;
};

}  // namespace korvalinjari
