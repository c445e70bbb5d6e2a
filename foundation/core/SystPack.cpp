/*
 * Answers a program's questions about its surroundings on a POSIX system: where its folders, data
 * and INI file lie, what it was started with, and what machine and user it runs under. The folder
 * functions build on each other: a numeric kind selects a base folder, maker and program names are
 * added to it, and an empty base is passed on as an empty result. The command line is kept in one
 * store behind a mutex, filled by SetCommandLine or, failing that, by the first read. The message
 * pump is a second shared value without a lock, so replacing it must not overlap a wait in another
 * thread.
 */
#include "SystPack.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include "KnownFolders.h"
#include "UserLocale.h"

namespace korvalinjari {

namespace {

// Independent of the locale: bytes outside A to Z come back unchanged, so multi-byte UTF-8
// characters stay whole.
char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameTextAscii(const std::string& a, const std::string& b) {
  // Equal sizes are what makes indexing b with a's positions valid in the loop.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

bool LessTextAscii(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Compared as unsigned, so bytes from 128 up sort after ASCII even where plain char is signed.
    const auto ca = static_cast<unsigned char>(LowerAscii(a[i]));
    const auto cb = static_cast<unsigned char>(LowerAscii(b[i]));
    if (ca != cb) return ca < cb;
  }
  // When one name is the beginning of the other, the shorter comes first: "ab" before "ABC".
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;  // names that differ only in case: a fixed order all the same
}

// The executable's path in its long form.
std::string ExeLongPath() {
  return GetLongFileName(ExecutablePath());
}

}  // namespace

// ---- Folders --------------------------------------------------------------------------------

std::string GetKnownFolderPath(TKnownFolderId id) {
  // An exception from a folder lookup ends in the same empty string as an id not listed here, so
  // callers need only test for empty.
  try {
    switch (id) {
      case FOLDERID_LocalAppData:
        return LocalAppDataFolder();
      case FOLDERID_ProgramData:
        return "/var/lib";
      case FOLDERID_ProgramFiles:
        return "/usr";
      case FOLDERID_ProgramFilesCommon:
        return "/usr/share";
      case FOLDERID_PublicDocuments:
        return PublicDocumentsFolder();
      case FOLDERID_RoamingAppData:
        return RoamingAppDataFolder();
      case FOLDERID_System:
        return "/usr/bin";
      case FOLDERID_Windows:
        return "/";
      case FOLDERID_Documents:
        return DocumentsFolder();
    }
  } catch (...) {
  }
  return "";
}

std::string GetCsidlFolder(int csidl) {
  std::optional<TKnownFolderId> id;
  switch (csidl) {
    case CSIDL_PERSONAL:
      id = FOLDERID_Documents;
      break;
    case CSIDL_APPDATA:
      id = FOLDERID_RoamingAppData;
      break;
    case CSIDL_LOCAL_APPDATA:
      id = FOLDERID_LocalAppData;
      break;
    case CSIDL_COMMON_APPDATA:
      id = FOLDERID_ProgramData;
      break;
    case CSIDL_WINDOWS:
      id = FOLDERID_Windows;
      break;
    case CSIDL_SYSTEM:
      id = FOLDERID_System;
      break;
    case CSIDL_PROGRAM_FILES:
      id = FOLDERID_ProgramFiles;
      break;
    case CSIDL_PROGRAM_FILES_COMMON:
      id = FOLDERID_ProgramFilesCommon;
      break;
    case CSIDL_COMMON_DOCUMENTS:
      id = FOLDERID_PublicDocuments;
      break;
    // Leaving here for an unknown number guarantees that id holds a value when it is dereferenced
    // below.
    default:
      return "";
  }
  const std::string path = GetKnownFolderPath(*id);
  // An empty path must stay empty: with a slash added, "no folder" could be taken for the root.
  return path.empty() ? path : IncludeTrailingSlash(path);
}

std::string GetBaseFolder(int32_t kind) {
  try {
    switch (kind) {
      case 1: {
        // Only a public folder that is configured and exists: none is no folder.
        const std::string folder = GetKnownFolderPath(FOLDERID_PublicDocuments);
        return !folder.empty() && DirectoryExists(folder) ? IncludeTrailingSlash(folder)
                                                          : std::string();
      }
      case 2: {
        // Made when missing, inside a home folder that exists; where it cannot be made the
        // home folder serves, never a folder shared with other users.
        const std::string home = IncludeTrailingSlash(HomeFolder());
        const std::string documents = GetKnownFolderPath(FOLDERID_Documents);
        if (documents.empty()) return home;
        if (!DirectoryExists(documents) && DirectoryExists(home)) ForceDirectories(documents);
        return DirectoryExists(documents) ? IncludeTrailingSlash(documents) : home;
      }
      default:
        // The root of the file system that holds the programs.
        return "/";
    }
  } catch (...) {
    // Each kind falls back as it does without an exception: nothing for 1, the home folder for 2,
    // the root for the others.
    return kind == 1 ? std::string() : kind == 2 ? IncludeTrailingSlash(HomeFolder()) : "/";
  }
}

bool IsInProgramFiles() {
  try {
    // The resolved path is tested, so a program started through a symbolic link is judged by where
    // its file really lies.
    return IsUnderProgramFiles(ExeLongPath());
  } catch (...) {
    return false;
  }
}

std::string GetExeBaseName() {
  const std::string name = ExtractFileName(ExecutablePath());
  return ChangeFileExt(name, "");
}

// Only the name is lowered, the extension is added as given: "MyApp" with ".INI" gives
// "myapp.INI".
std::string ProgramFileName(const std::string& programName, const std::string& ext) {
  std::string name = programName;
  for (char& c : name)
    c = LowerAscii(c);
  return name + ext;
}

std::string GetLongFileName(const std::string& path) {
  if (path.empty()) return path;
  // With a null buffer realpath allocates the result itself, which is why it is freed below. It
  // resolves symbolic links and fails for a path that does not exist; the path then comes back as
  // it was given.
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return path;
  std::string result(resolved);
  std::free(resolved);
  return result;
}

std::string GetUserDataDir(int32_t kind, const std::string& makerFolderName,
                           const std::string& programName) {
  std::string result = GetBaseFolder(kind);
  // Without this test an empty base would turn into a relative path such as "maker/program/".
  if (result.empty()) return result;
  if (!makerFolderName.empty()) result += makerFolderName + "/";
  // For program name "Edit" and maker "M" the result ends in "M/edit/"; the folder is only named
  // here, not created.
  result += ProgramFileName(programName.empty() ? GetExeBaseName() : programName) + "/";
  return result;
}

std::string GetDataDir(int32_t kind, const std::string& makerFolderName,
                       const std::string& programName) {
  const std::string exe = ExeLongPath();
  // A program under the program folders keeps its data in the user data folder; elsewhere the data
  // stays beside the executable, and kind and both names have no effect.
  if (IsUnderProgramFiles(exe)) return GetUserDataDir(kind, makerFolderName, programName);
  return ExtractFilePath(exe);
}

std::string GetIniFileName(int32_t kind, const std::string& makerFolderName,
                           const std::string& programName) {
  const std::string folder = GetDataDir(kind, makerFolderName, programName);
  if (folder.empty()) return folder;
  // The file is named after the resolved executable, not after programName, which affects only the
  // folder.
  return folder + ProgramFileName(ChangeFileExt(ExtractFileName(ExeLongPath()), ""), ".INI");
}

std::string GetDefaultWorkDir(const std::string& makerFolderName,
                              const std::string& programName) {
  const std::string userDir = GetUserDataDir(2, makerFolderName, programName);
  // ForceDirectories makes the folder as a side effect; the home folder serves when there is no
  // user folder or the folder cannot be made.
  if (!userDir.empty() && ForceDirectories(userDir + "WorkDir")) return userDir + "WorkDir";
  return IncludeTrailingSlash(HomeFolder());
}

bool IsSameFolder(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  // Links and a trailing slash make no difference. Folders that do not exist cannot be resolved,
  // so they are compared by their text.
  return ExcludeTrailingSlash(GetLongFileName(a)) == ExcludeTrailingSlash(GetLongFileName(b));
}

std::string GetTempDir() {
  std::string folder = TempFolder();
  if (folder.empty()) folder = "/tmp";
  return IncludeTrailingSlash(folder);
}

bool IsUsableDrive(char drive) {
  // Refuses only the letters A and B, in either case.
  const char c = LowerAscii(drive);
  return c != 'a' && c != 'b';
}

void ListFilesByExtension(const std::string& folder, std::vector<std::string>& list,
                          const std::string& ext) {
  // A folder that cannot be opened leaves the caller's list as it was.
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // stat follows links, so a link to a folder is skipped as well. An entry for which stat fails,
    // such as a dangling link, is still listed.
    if (::stat((IncludeTrailingSlash(folder) + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
      continue;
    if (!ext.empty()) {
      const auto dot = name.rfind('.');
      // The extension is what follows the last dot, so ext is given without one: "a.tar.gz"
      // matches "gz". A name without a dot is compared whole, so a file called "txt" matches
      // "txt".
      const std::string last = dot == std::string::npos ? name : name.substr(dot + 1);
      if (!SameTextAscii(last, ext)) continue;
    }
    names.push_back(name);
  }
  ::closedir(dir);
  // Only the new names are sorted; they go behind whatever the list already holds.
  std::sort(names.begin(), names.end(), LessTextAscii);
  list.insert(list.end(), std::make_move_iterator(names.begin()),
              std::make_move_iterator(names.end()));
}

// ---- Command line ---------------------------------------------------------------------------

namespace {

struct TCommandLineStore {
  std::mutex Lock;
  bool Set = false;
  std::vector<std::string> Words;
};

TCommandLineStore& CommandLineStore() {
  // A local static is built on first use, so the store also works when called during the start-up
  // of other static objects.
  static TCommandLineStore store;
  return store;
}

// The words the process was started with, without the program's own name.
std::vector<std::string> ProcessWords() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < all.size()) {
    // Each word ends in a zero byte. For "ed\0x\0" the words are found at 0 and 3, then start is
    // 5, the full size, and the loop ends without an extra empty word. Empty arguments in between
    // are kept.
    std::size_t end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    words.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  if (!words.empty()) words.erase(words.begin());
  return words;
}

// The word must not be empty, since its first character is read at once; ParseCommandLine skips
// empty words beforehand.
bool IsSwitch(const std::string& word) {
  if (word[0] == '-') return true;
  if (word[0] != '/') return false;
  // "/key:value": a slash starts a switch only when a colon ends a key without further slashes,
  // so that an absolute path is taken as a file name.
  const auto colon = word.find(':');
  // A colon at position 1 would mean an empty key, so "/:x" is a file name.
  if (colon == std::string::npos || colon < 2) return false;
  // "/k:/tmp" is a switch, its next slash being at 3 behind the colon at 2; "/home/a:b" is a file
  // name, its next slash being at 5 before the colon at 7. With no further slash, npos is greater
  // than any colon position.
  return word.find('/', 1) > colon;
}

}  // namespace

void SetCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i)
    words.emplace_back(argv[i] ? argv[i] : "");
  SetCommandLine(std::move(words));
}

void SetCommandLine(std::vector<std::string> words) {
  auto& store = CommandLineStore();
  std::lock_guard lock(store.Lock);
  store.Words = std::move(words);
  // The flag is separate from the words so that an empty list counts as set and is not replaced by
  // the process's own arguments.
  store.Set = true;
}

std::vector<std::string> CommandLineWords() {
  auto& store = CommandLineStore();
  std::lock_guard lock(store.Lock);
  if (!store.Set) {
    store.Words = ProcessWords();
    store.Set = true;
  }
  // The copy is made while the lock is held, so callers can go through the words without it.
  return store.Words;
}

std::unique_ptr<TCommandLineDict> ParseCommandLine() {
  const std::vector<std::string> words = CommandLineWords();
  // Null means that there were no words at all; a line of empty words gives an empty dictionary
  // instead.
  if (words.empty()) return nullptr;
  auto dict = std::make_unique<TCommandLineDict>();
  for (const std::string& word : words) {
    if (word.empty()) continue;
    if (IsSwitch(word)) {
      const auto colon = word.find(':');
      // Without a colon the whole word is the key, dash included: "-x" is found under "-x", but
      // "-k:v" under "k".
      if (colon == std::string::npos) {
        (*dict)[word] = "";
      } else {
        // The value stops at a second colon: "-k:a:b" gives "a". When a key is repeated, the last
        // value wins.
        const auto second = word.find(':', colon + 1);
        const std::string key = word.substr(1, colon - 1);
        (*dict)[key] = word.substr(
            colon + 1, second == std::string::npos ? std::string::npos : second - colon - 1);
      }
    } else {
      // File words are joined with single spaces, so an unquoted name split by the shell, "My" and
      // "File.txt", becomes "My File.txt" again.
      auto it = dict->find("FileName");
      if (it != dict->end())
        it->second += " " + word;
      else
        dict->emplace("FileName", word);
    }
  }
  return dict;
}

bool GetParamValue(const std::string& key, std::string& value) {
  // Cleared first, so a missing key never leaves an old value behind; the return value tells it
  // from a switch with an empty value.
  value.clear();
  const auto dict = ParseCommandLine();
  if (!dict) return false;
  const auto it = dict->find(key);
  if (it == dict->end()) return false;
  value = it->second;
  return true;
}

// ---- Waiting --------------------------------------------------------------------------------

namespace {
TMessagePump& Pump() {
  static TMessagePump pump;
  return pump;
}
}  // namespace

TMessagePump SetMessagePump(TMessagePump pump) {
  // The former pump is handed back so that the caller can put it in again afterwards.
  return std::exchange(Pump(), std::move(pump));
}

void WaitPumping(uint32_t ms) {
  using Clock = std::chrono::steady_clock;
  const auto wanted = std::chrono::milliseconds(ms);
  // A steady clock keeps the wait from changing when the system time is set.
  const auto start = Clock::now();
  for (;;) {
    // The pump runs before the time is checked, so even a wait of 0 ms handles messages once. A
    // slow pump call can make the wait longer than asked.
    if (const auto& pump = Pump()) pump();
    const auto elapsed = Clock::now() - start;
    if (elapsed >= wanted) return;
    // Between rounds of messages the thread rests a little instead of spinning.
    const auto rest = std::min<Clock::duration>(wanted - elapsed, std::chrono::milliseconds(10));
    std::this_thread::sleep_for(rest);
  }
}

// ---- GUIDs ----------------------------------------------------------------------------------

namespace {

void RandomBytes(uint8_t* bytes, std::size_t count) {
  std::size_t got = 0;
  const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    while (got < count) {
      // A read may deliver fewer bytes than asked or be interrupted by a signal, hence the loop;
      // end of file or another error leaves it.
      const ssize_t n = ::read(fd, bytes + got, count - got);
      if (n > 0)
        got += static_cast<std::size_t>(n);
      else if (n < 0 && errno == EINTR)
        continue;
      else
        break;
    }
    ::close(fd);
  }
  // Fills only the bytes still missing, or all of them if the device could not be opened.
  if (got < count) {
    std::random_device rd;
    for (; got < count; ++got)
      bytes[got] = static_cast<uint8_t>(rd());
  }
}

}  // namespace

TGUID NewGuid() {
  uint8_t b[16];
  RandomBytes(b, sizeof b);
  TGUID g;
  g.D1 = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
  g.D2 = static_cast<uint16_t>((b[4] << 8) | b[5]);
  // The top four bits are replaced: bytes AB CD give 0xABCD, masked 0x0BCD, then 0x4BCD.
  g.D3 = static_cast<uint16_t>((((b[6] << 8) | b[7]) & 0x0FFF) | 0x4000);  // version 4
  for (int i = 0; i < 8; ++i)
    g.D4[i] = b[8 + i];
  // Only the top two bits change, so 0xFF becomes 0xBF.
  g.D4[0] = static_cast<uint8_t>((g.D4[0] & 0x3F) | 0x80);  // variant 10xx
  return g;
}

std::string GuidToString(const TGUID& g) {
  // 32 hex digits, 4 dashes and 2 braces make 38 characters, plus the closing zero.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(g.D1), static_cast<unsigned>(g.D2),
                static_cast<unsigned>(g.D3), g.D4[0], g.D4[1], g.D4[2], g.D4[3], g.D4[4], g.D4[5],
                g.D4[6], g.D4[7]);
  return text;
}

// ---- Facts about the machine ----------------------------------------------------------------

int GetWindowsVersionCode() {
  return 0;
}

bool IsUserAdmin() {
  // The effective user counts, so a program raised to root by sudo or a set-user-ID bit is
  // included.
  return ::geteuid() == 0;
}

bool GetOsFacts(std::string& platform, std::string& release) {
  struct utsname u {};
  // On failure both output strings keep what the caller had in them.
  if (::uname(&u) != 0) return false;
  platform = u.sysname;
  release = u.release;
  return true;
}

std::string GetSystemLanguageName() {
  return LanguageNativeName(SystemDefaultLangId());
}

std::string GetUserLanguageEnglishName() {
  return LanguageEnglishName(UserDefaultLangId());
}

}  // namespace korvalinjari
