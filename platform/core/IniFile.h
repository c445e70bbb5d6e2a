// INI files: sections and keys compared without regard to ASCII case, values taken as they
// stand (no quoting, no escapes, no continuation lines), the first occurrence of a key wins.
// Writing keeps every other section, key and comment line in its place and goes through a
// temporary file in the same folder renamed over the old one.
// Every read and every write goes to the file: a read sees what another object (or another
// program) wrote meanwhile, and a write changes only its own key in the file as it now stands,
// keeping what others wrote. Each Write... call saves the file at once, holding an advisory
// lock on "<name>.lock" beside it while it reads the file again, changes it and saves it, so
// that programs writing one file at once keep each other's keys.
// A file that exists but cannot be read is never overwritten: its writes are refused; so is a
// write that would make the file larger than its reader takes (kIniFileReadLimit). An INI file
// is a file of the program's own name: a symbolic link at its name, or at its lock's, is never
// followed, and a write that would have to go through one is refused.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korvalinjari {

class TIniFile {
 public:
  // Reads the file when it exists; a missing or unreadable file reads as an empty INI file.
  explicit TIniFile(std::string fileName);

  const std::string& FileName() const { return FFileName; }

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // The value as a decimal or "$"/"0x" hexadecimal 32-bit integer, else the default.
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  // "0" is false, any other integer true; a value that is no integer gives the default.
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

  // False when the file could not be written (or exists but could not be read); the value is
  // then kept in memory only, as long as the file does not change.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  bool WriteInteger(const std::string& section, const std::string& key, int value);
  bool WriteBool(const std::string& section, const std::string& key, bool value);  // "1"/"0"

  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  std::vector<std::string> ReadSections() const;
  std::vector<std::string> ReadSection(const std::string& section) const;  // key names
  // "key=value" lines of a section, in file order.
  std::vector<std::string> ReadSectionValues(const std::string& section) const;

  bool EraseSection(const std::string& section);
  bool DeleteKey(const std::string& section, const std::string& key);

  // Reads and writes that belong together, made as one change under the file's lock: the file
  // is read again, `change` runs (its reads see the file as it now stands, with the writes it
  // made so far; its writes report success) and the file is saved once. False, with
  // LastError, when the file could not be written; nothing is then kept.
  bool Update(const std::function<void()>& change);

  // Why the last write, erase or delete failed: a text naming the file and the cause; empty
  // after one that succeeded.
  const std::string& LastError() const { return FLastError; }

  // Re-reads the file from disk, dropping unsaved changes.
  void Reload();

  // What identifies one state of the file on disk: a change of any of these means that the
  // file was written.
  struct TFileStamp {
    bool Exists = false;
    unsigned long long Device = 0, Inode = 0;
    long long Size = 0;
    long long ModifiedSec = 0, ModifiedNsec = 0;
    long long ChangedSec = 0, ChangedNsec = 0;
    friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
  };

 private:
  struct Line {
    std::string Text;  // the line as it stands in the file
    std::string Key;   // key of a "key=value" line, empty for other lines
    std::string Value;
  };
  struct Section {
    std::string Name;  // empty for the lines before the first section header
    std::string Header;
    std::vector<Line> Lines;
  };
  void Load() const;
  void Parse(const std::string& text) const;
  // Re-reads the file when it may have changed since it was last read or written.
  void Refresh() const;
  bool Save();
  // One read-modify-write under the file's lock: the file is read again, `change` applied
  // (true when it changed something) and the file saved.
  bool Modify(const std::function<bool()>& change);
  void SetValue(const std::string& sectionName, const std::string& keyName,
                const std::string& value);
  Section* FindSection(const std::string& name);
  const Section* FindSection(const std::string& name) const;

  std::string FFileName;
  // The file as last read or written: the first section holds the lines before any section
  // header.
  mutable std::vector<Section> FSections;
  mutable bool FHasBom = false;      // the file starts with a UTF-8 byte order mark; kept on write
  mutable bool FReadFailed = false;  // the file exists but could not be read
  mutable std::string FReadError;    // why, when it could not
  std::string FLastError;
  mutable TFileStamp FStamp;         // the file's state when FSections was taken from it
  bool FUpdating = false;            // inside Update: writes change FSections only
  bool FUpdateChanged = false;       // a write inside Update changed something
};

// For tests that alone write their files and read one file thousands of times: false reads a
// file again only when its stamp has changed, not at every access in the moments after it was
// written (which keeps a write of another program in the same clock tick from going unseen).
void SetIniRecentWritesRereadForTests(bool reread);

// One value as it stands in an INI file.
struct TIniValue {
  std::string Section, Key, Value;
  friend bool operator==(const TIniValue&, const TIniValue&) = default;
};

// What an INI file held for some keys when this program last read or wrote them: the base with
// which a later save tells what this program changed. Each value is the text that this program
// writes for what it took from the file (for a missing or unreadable value, what it took
// instead); a key never read or written has no entry.
using TIniStoredValues = std::vector<TIniValue>;

// Takes the values into the base, in place of those of the same section and key.
void RememberIniValues(TIniStoredValues& stored, const std::vector<TIniValue>& values);

// What a save writes: the values whose text differs from the same key in `stored` (a key
// missing there counts as changed), as one update under the file's lock, and then `stored` holds
// them. Every other key keeps what the file holds, also what another program wrote meanwhile
// that this one did not change. True when nothing needed writing or the file was written;
// false, with LastError, when it could not be (`stored` then keeps what it held).
bool WriteChangedIniValues(TIniFile& ini, TIniStoredValues& stored,
                           const std::vector<TIniValue>& values);

}  // namespace korvalinjari
