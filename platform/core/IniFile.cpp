#include "IniFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>
#include <utility>

#include "AtomicFile.h"
#include "Exceptions.h"
#include "KnownFolders.h"
#include "OwnFile.h"

namespace korvalinjari {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b]))
    ++b;
  while (e > b && IsBlank(s[e - 1]))
    --e;
  return std::string(s.substr(b, e - b));
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

bool HasLineBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

// Names that can be written so that they read back the same: no line breaks, a section name
// without "]", a key name without "=" that does not look like a comment or a section header.
bool IsWritableSection(const std::string& name) {
  return !name.empty() && !HasLineBreak(name) && name.find(']') == std::string::npos;
}
bool IsWritableKey(const std::string& key) {
  return !key.empty() && !HasLineBreak(key) && key.find('=') == std::string::npos &&
         key[0] != ';' && key[0] != '[';
}

// An integer value of the file: an optional sign, then decimal digits or "$"/"0x" and hexadecimal
// digits. A hexadecimal value may use all 32 bits ("$FFFFFFFF" is -1); a decimal one must fit.
bool ParseInteger(std::string_view s, int& result) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < s.size() && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= s.size()) return false;
  uint64_t v = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    v = v * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    if (v > 0xFFFFFFFFull) return false;
  }
  if (hex) {
    const auto bits = static_cast<uint32_t>(v);
    const auto value = static_cast<int32_t>(negative ? 0u - bits : bits);
    result = value;
    return true;
  }
  if (negative) {
    if (v > 2147483648ull) return false;
    result = static_cast<int>(-static_cast<int64_t>(v));
  } else {
    if (v > 2147483647ull) return false;
    result = static_cast<int>(v);
  }
  return true;
}

// A failed save keeps the last good copy of the file; `error` then tells why.
bool SaveFile(const std::string& path, const std::string& text, std::string& error) {
  try {
    WriteOwnFileAtomically(path, text);
    error.clear();
    return true;
  } catch (const EInOutError& e) {
    error = e.what();
    return false;
  }
}

// How long a write waits for another program's write of the same file to end.
constexpr auto kLockWait = std::chrono::seconds(10);

// The advisory lock that every read-modify-write of one file holds, so that two programs (or
// two objects) writing the same file at once each see the other's keys and keep them. The lock
// lies on a file beside it, "<name>.lock", that is never renamed or removed: a lock on the file
// itself would go with the old file when a save renames the new one over it. Programs that do
// not lock are not held off; they never were.
class TWriteLock {
 public:
  explicit TWriteLock(const std::string& fileName) {
    // Beside the file's own name: a link planted at either name is never followed, and a pipe
    // or a device there is never opened.
    const std::string name = fileName + ".lock";
    TForeignFile foreign = TForeignFile::None;
    FFd = OpenOwnFile(name, O_RDWR | O_CREAT, 0666, false, foreign);
    // A lock file that is there but not ours to write can still be locked.
    if (FFd < 0 && foreign == TForeignFile::None && (errno == EACCES || errno == EROFS))
      FFd = OpenOwnFile(name, O_RDONLY, 0, false, foreign);
    // Without a lock file (no folder, a folder the user may not write, something else than a
    // file at its name, a file system without locks) the write goes on unlocked, and the save
    // itself decides.
    if (FFd < 0) return;
    const auto until = std::chrono::steady_clock::now() + kLockWait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
      if (::flock(FFd, LOCK_EX | LOCK_NB) == 0) return;
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) return;  // no locks here: unlocked, as above
      if (std::chrono::steady_clock::now() >= until) {
        FTimedOut = true;
        return;
      }
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
  }
  ~TWriteLock() {
    if (FFd >= 0) ::close(FFd);  // closing releases the lock
  }
  TWriteLock(const TWriteLock&) = delete;
  TWriteLock& operator=(const TWriteLock&) = delete;

  // Another program held the file for longer than a write takes.
  bool TimedOut() const { return FTimedOut; }

 private:
  int FFd = -1;
  bool FTimedOut = false;
};

TIniFile::TFileStamp StampOf(const std::string& fileName) {
  TIniFile::TFileStamp stamp;
  struct stat st {};
  if (::stat(fileName.c_str(), &st) != 0) return stamp;
  stamp.Exists = true;
  stamp.Device = st.st_dev;
  stamp.Inode = st.st_ino;
  stamp.Size = st.st_size;
  stamp.ModifiedSec = st.st_mtim.tv_sec;
  stamp.ModifiedNsec = st.st_mtim.tv_nsec;
  stamp.ChangedSec = st.st_ctim.tv_sec;
  stamp.ChangedNsec = st.st_ctim.tv_nsec;
  return stamp;
}

// File times may be as coarse as the kernel's clock tick, so two writes close together can
// leave the same times and size. A file changed within this window is read again at every
// access; an older file only when its stamp has changed.
constexpr long long kRecentWriteWindowSec = 2;

std::atomic<bool>& RecentWritesReread() {
  static std::atomic<bool> reread{true};
  return reread;
}

bool ChangedRecently(const TIniFile::TFileStamp& stamp) {
  if (!stamp.Exists || !RecentWritesReread()) return false;
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  const long long latest = std::max(stamp.ModifiedSec, stamp.ChangedSec);
  return latest >= now - kRecentWriteWindowSec;
}

}  // namespace

void SetIniRecentWritesRereadForTests(bool reread) {
  RecentWritesReread() = reread;
}

TIniFile::TIniFile(std::string fileName) : FFileName(std::move(fileName)) {
  Reload();
}

void TIniFile::Reload() {
  Load();
}

void TIniFile::Load() const {
  FStamp = StampOf(FFileName);
  std::string text;
  // A folder of the name, a pipe or a device, a file without read permission or one far too
  // large for an INI file cannot be read.
  const int err = FStamp.Exists ? ReadAllBytes(FFileName, text, kIniFileReadLimit) : 0;
  FReadFailed = err != 0;
  FReadError = FReadFailed ? ReadErrorText(err, kIniFileReadLimit) : std::string();
  Parse(FReadFailed ? std::string() : text);
}

void TIniFile::Refresh() const {
  // Inside an update the lines are those read under the lock, with its writes not yet saved.
  if (FUpdating) return;
  const TFileStamp now = StampOf(FFileName);
  if (now == FStamp && !ChangedRecently(now)) return;
  Load();
}

void TIniFile::Parse(const std::string& text) const {
  FSections.clear();
  FSections.emplace_back();
  std::string_view rest(text);
  FHasBom = rest.substr(0, kBom.size()) == kBom;
  if (FHasBom) rest.remove_prefix(kBom.size());
  while (!rest.empty()) {
    const std::size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::string trimmed = Trim(line);
    const std::size_t close = trimmed.rfind(']');
    if (!trimmed.empty() && trimmed[0] == '[' && close != std::string::npos) {
      Section s;
      s.Name = Trim(std::string_view(trimmed).substr(1, close - 1));
      s.Header = std::string(line);
      FSections.push_back(std::move(s));
      continue;
    }
    Line l;
    l.Text = std::string(line);
    const std::size_t eq = trimmed.find('=');
    if (!trimmed.empty() && trimmed[0] != ';' && eq != std::string::npos) {
      l.Key = Trim(std::string_view(trimmed).substr(0, eq));
      l.Value = Trim(std::string_view(trimmed).substr(eq + 1));
    }
    FSections.back().Lines.push_back(std::move(l));
  }
}

bool TIniFile::Save() {
  std::string out;
  if (FHasBom) out += kBom;
  // Lines are written with LF. Reading takes one CR off before each LF, so a line that still
  // ends in a CR keeps it only when written with CR LF: a value is never cut by another write.
  const auto writeLine = [&out](const std::string& text) {
    out += text;
    out += !text.empty() && text.back() == '\r' ? "\r\n" : "\n";
  };
  for (const Section& s : FSections) {
    if (!s.Header.empty()) writeLine(s.Header);
    for (const Line& l : s.Lines)
      writeLine(l.Text);
  }
  // A file the reader would refuse for its size is not written: the old one stays.
  if (out.size() > kIniFileReadLimit) {
    FLastError = "Cannot save file " + FFileName + ": it would be larger than " +
                 std::to_string(kIniFileReadLimit) + " bytes";
    return false;
  }
  const bool ok = SaveFile(FFileName, out, FLastError);
  if (ok) FStamp = StampOf(FFileName);
  return ok;
}

bool TIniFile::Modify(const std::function<bool()>& change) {
  // A write inside an update: the update holds the lock and saves once.
  if (FUpdating) {
    FUpdateChanged = change() || FUpdateChanged;
    return true;
  }
  const TWriteLock lock(FFileName);
  if (lock.TimedOut()) {
    FLastError = "Cannot save file " + FFileName + ": another program holds it";
    return false;
  }
  // What others wrote up to now is read under the lock and kept.
  Load();
  if (FReadFailed) {
    FLastError = "Cannot save file " + FFileName + ": it cannot be read (" + FReadError + ")";
    return false;
  }
  FLastError.clear();
  return change() ? Save() : true;
}

bool TIniFile::Update(const std::function<void()>& change) {
  if (FUpdating) {
    change();
    return true;
  }
  const bool saved = Modify([&] {
    FUpdating = true;
    FUpdateChanged = false;
    try {
      change();
    } catch (...) {
      FUpdating = false;
      Load();  // the writes made so far are dropped
      throw;
    }
    FUpdating = false;
    return FUpdateChanged;
  });
  // Writes that could not be saved are not kept: the lines are the file's again.
  if (!saved) Load();
  return saved;
}

// The first section of the name wins, as the first occurrence of a key does. The lines
// before the first header belong to no section and are never found.
const TIniFile::Section* TIniFile::FindSection(const std::string& name) const {
  const std::string wanted = Trim(name);
  for (std::size_t i = 1; i < FSections.size(); ++i)
    if (SameText(FSections[i].Name, wanted)) return &FSections[i];
  return nullptr;
}

TIniFile::Section* TIniFile::FindSection(const std::string& name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  Refresh();
  if (const Section* s = FindSection(section)) {
    const std::string wanted = Trim(key);
    for (const Line& l : s->Lines)
      if (!l.Key.empty() && SameText(l.Key, wanted)) return l.Value;
  }
  return defaultValue;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key,
                          int defaultValue) const {
  int value = 0;
  return ParseInteger(ReadString(section, key, ""), value) ? value : defaultValue;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key,
                        bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  const std::string sectionName = Trim(section);
  const std::string keyName = Trim(key);
  // A name or value that would not read back as written (a line break would even start a new
  // key) is refused and nothing changes.
  if (!IsWritableSection(sectionName) || !IsWritableKey(keyName) || HasLineBreak(value)) {
    FLastError = "Cannot save file " + FFileName + ": the name or value [" + sectionName + "] " +
                 keyName + " cannot be kept in an INI file";
    return false;
  }
  return Modify([&] {
    SetValue(sectionName, keyName, value);
    return true;
  });
}

void TIniFile::SetValue(const std::string& sectionName, const std::string& keyName,
                        const std::string& value) {
  const std::string stored = Trim(value);  // what reading the line back gives

  Section* s = FindSection(sectionName);
  if (s == nullptr) {
    // A new section goes to the end of the file, after a blank line.
    const Section& last = FSections.back();
    const bool empty = FSections.size() == 1 && last.Lines.empty();
    const std::string& lastText = last.Lines.empty() ? last.Header : last.Lines.back().Text;
    if (!empty && !Trim(lastText).empty()) FSections.back().Lines.push_back(Line{});
    Section added;
    added.Name = sectionName;
    added.Header = "[" + sectionName + "]";
    FSections.push_back(std::move(added));
    s = &FSections.back();
  }
  for (Line& l : s->Lines) {
    if (!l.Key.empty() && SameText(l.Key, keyName)) {
      l.Text = l.Key + "=" + value;
      l.Value = stored;
      return;
    }
  }
  // A new key goes after the last line of its section that is not blank.
  std::size_t at = s->Lines.size();
  while (at > 0 && Trim(s->Lines[at - 1].Text).empty())
    --at;
  s->Lines.insert(s->Lines.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{keyName + "=" + value, keyName, stored});
}

bool TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  return WriteString(section, key, value ? "1" : "0");
}

// A section "exists" when it holds at least one key: a header left without keys counts as no
// section.
bool TIniFile::SectionExists(const std::string& section) const {
  return !ReadSection(section).empty();
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  const std::string wanted = Trim(key);
  for (const std::string& k : ReadSection(section))
    if (SameText(k, wanted)) return true;
  return false;
}

std::vector<std::string> TIniFile::ReadSections() const {
  Refresh();
  std::vector<std::string> names;
  for (std::size_t i = 1; i < FSections.size(); ++i) {
    bool seen = false;
    for (const std::string& n : names)
      seen = seen || SameText(n, FSections[i].Name);
    if (!seen) names.push_back(FSections[i].Name);
  }
  return names;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  Refresh();
  std::vector<std::string> keys;
  if (const Section* s = FindSection(section)) {
    for (const Line& l : s->Lines) {
      if (l.Key.empty()) continue;
      bool seen = false;
      for (const std::string& k : keys)
        seen = seen || SameText(k, l.Key);
      if (!seen) keys.push_back(l.Key);
    }
  }
  return keys;
}

std::vector<std::string> TIniFile::ReadSectionValues(const std::string& section) const {
  std::vector<std::string> lines;
  for (const std::string& k : ReadSection(section))
    lines.push_back(k + "=" + ReadString(section, k, ""));
  return lines;
}

bool TIniFile::EraseSection(const std::string& section) {
  return Modify([&] {
    const std::string wanted = Trim(section);
    bool found = false;
    for (std::size_t i = FSections.size(); i-- > 1;) {
      if (SameText(FSections[i].Name, wanted)) {
        FSections.erase(FSections.begin() + static_cast<std::ptrdiff_t>(i));
        found = true;
      }
    }
    return found;
  });
}

bool TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  return Modify([&] {
    Section* s = FindSection(section);
    if (s == nullptr) return false;
    const std::string wanted = Trim(key);
    const auto before = s->Lines.size();
    std::erase_if(s->Lines,
                  [&](const Line& l) { return !l.Key.empty() && SameText(l.Key, wanted); });
    return s->Lines.size() != before;
  });
}

namespace {

// The value of the same section and key (in any letter case), or the end.
template <typename Values>
auto FindIniValue(Values& values, const TIniValue& wanted) {
  return std::find_if(values.begin(), values.end(), [&wanted](const TIniValue& v) {
    return SameText(v.Section, wanted.Section) && SameText(v.Key, wanted.Key);
  });
}

}  // namespace

void RememberIniValues(TIniStoredValues& stored, const std::vector<TIniValue>& values) {
  for (const TIniValue& value : values) {
    const auto known = FindIniValue(stored, value);
    if (known != stored.end())
      known->Value = value.Value;
    else
      stored.push_back(value);
  }
}

bool WriteChangedIniValues(TIniFile& ini, TIniStoredValues& stored,
                           const std::vector<TIniValue>& values) {
  std::vector<TIniValue> changed;
  for (const TIniValue& value : values) {
    const auto known = FindIniValue(std::as_const(stored), value);
    if (known == stored.end() || known->Value != value.Value) changed.push_back(value);
  }
  if (changed.empty()) return true;
  std::vector<TIniValue> written;
  const bool saved = ini.Update([&] {
    for (const TIniValue& value : changed)
      if (ini.WriteString(value.Section, value.Key, value.Value)) written.push_back(value);
  });
  if (!saved) return false;
  RememberIniValues(stored, written);
  return written.size() == changed.size();
}

}  // namespace korvalinjari
