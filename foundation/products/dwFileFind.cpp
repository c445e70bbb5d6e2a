/*
 * Walks a folder tree without recursion and compares names with wildcard masks. DoFind drives the
 * walk: StartLevel reads one folder completely into a TLevel and sorts it, each entry goes to an
 * event, and a folder opens the next level. FFindStruct holds one level per depth and FDeep says
 * which is active. Paths are rebuilt from the current entries of the outer levels, so an outer
 * level must stay on a folder until the walk has left it.
 */
#include "dwFileFind.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace korvalinjari {

namespace {

// The characters of a UTF-8 text as code points; a byte that is not part of a valid sequence
// stands for itself (as 0xDC00 + byte, a value no valid character has), so any name compares.
std::u32string CodePoints(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
      len = 1;
      cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      len = 2;
      cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      len = 3;
      cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
      len = 4;
      cp = b0 & 0x07;
    }
    // Lead bytes supply the top bits and each following byte six more: C3 A4 gives (3 << 6) | 0x24
    // = 0xE4. Stray continuation bytes leave len at 0, and sequences cut off by the end fail here
    // before any byte is read past it.
    bool ok = len > 0 && i + len <= s.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80)
        ok = false;
      else
        cp = (cp << 6) | (b & 0x3F);
    }
    if (ok) {
      // Overlong forms, surrogates and values past the last character are not valid UTF-8.
      static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
      if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ok = false;
    }
    if (!ok) {
      out.push_back(0xDC00 + b0);
      // Only one byte is consumed, so the next may start a valid character: the overlong pair C0
      // AF becomes 0xDCC0 and 0xDCAF.
      ++i;
    } else {
      out.push_back(cp);
      i += len;
    }
  }
  return out;
}

char32_t FoldAscii(char32_t c) {
  return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
}

bool MatchCodePoints(const std::u32string& name, const std::u32string& mask) {
  std::size_t n = 0, m = 0;
  std::size_t starMask = std::u32string::npos, starName = 0;
  while (n < name.size()) {
    // The star is tested before equality, so a "*" in the name cannot use it up as a plain
    // character. It first takes nothing and grows only on a mismatch. With "a.b.c" and "*.c", the
    // first "." matches, "b" fails against "c", and the star grows until it holds "a.b".
    if (m < mask.size() && mask[m] == U'*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == U'?' || FoldAscii(mask[m]) == FoldAscii(name[n]))) {
      ++n;
      ++m;
    } else if (starMask != std::u32string::npos) {
      // Back to the last "*": let it take one character more.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  // The name is used up here, so the rest of the mask may consist only of stars.
  while (m < mask.size() && mask[m] == U'*')
    ++m;
  return m == mask.size();
}

std::string TrimBlanks(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t'))
    ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
    --e;
  return std::string(s.substr(b, e - b));
}

// Order of the entries of a folder: letters a to z without regard to case, then the bytes.
bool EntryBefore(const TDWFindData& a, const TDWFindData& b) {
  const std::size_t n = std::min(a.Name.size(), b.Name.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto fa = static_cast<unsigned char>(a.Name[i]);
    auto fb = static_cast<unsigned char>(b.Name[i]);
    if (fa >= 'A' && fa <= 'Z') fa = static_cast<unsigned char>(fa + 32);
    if (fb >= 'A' && fb <= 'Z') fb = static_cast<unsigned char>(fb + 32);
    if (fa != fb) return fa < fb;
  }
  if (a.Name.size() != b.Name.size()) return a.Name.size() < b.Name.size();
  // Names equal but for case are ordered by their bytes, "A.txt" before "a.txt"; std::sort is not
  // stable and could otherwise return them in either order.
  return a.Name < b.Name;
}

}  // namespace

bool DWMatchesMask(std::string_view name, std::string_view mask) {
  if (mask.empty()) return false;
  std::string n(name);
  if (n.find('.') == std::string::npos) n += '.';
  return MatchCodePoints(CodePoints(n), CodePoints(mask));
}

// One level of the walk: the entries of one folder and the entry now current.
struct TDWFileFind::TLevel {
  bool Open = false;
  std::vector<TDWFindData> Entries;
  std::size_t Current = 0;
  // False both for a closed level and for one past its last entry; DoFind treats the two alike.
  bool HasCurrent() const { return Open && Current < Entries.size(); }
};

TDWFileFind::TDWFileFind() {
  FFindStruct.resize(1);
}

TDWFileFind::~TDWFileFind() {
  CloseAll();
}

void TDWFileFind::SetRootFolder(const std::string& Value) {
  FRootFolder = Value;
  // The root of the file system keeps its one "/".
  if (FRootFolder.size() > 1 && FRootFolder.back() == '/') FRootFolder.pop_back();
}

void TDWFileFind::SetMask(const std::string& Value) {
  FMask = TrimBlanks(Value);
  if (FMask.empty()) FMask = "*.*";
  FMaskList.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t semi = FMask.find(';', start);
    // The part after the last ";" is stored too: "*.PLF; *.OLD" gives "*.PLF" and "*.OLD", and
    // "*.PLF;" gives "*.PLF" and an empty mask.
    FMaskList.push_back(TrimBlanks(std::string_view(FMask).substr(
        start, semi == std::string::npos ? std::string::npos : semi - start)));
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
}

bool TDWFileFind::MatchesMasks(std::string_view name) const {
  for (const std::string& mask : FMaskList)
    if (!mask.empty() && DWMatchesMask(name, mask)) return true;
  return false;
}

std::string TDWFileFind::FolderOfDepth(int32_t depth) const {
  std::string path = FRootFolder;
  if (path.empty() || path.back() != '/') path += '/';
  // With root "/data" and current entries "a" and "b", depth 2 gives "/data/a/b/". Depth 0 uses
  // the root alone.
  for (int32_t d = 0; d < depth; ++d) {
    const TLevel& lv = *FFindStruct[static_cast<std::size_t>(d)];
    if (lv.HasCurrent()) path += lv.Entries[lv.Current].Name + "/";
  }
  return path;
}

std::string TDWFileFind::PathOfDepth(int32_t depth) const {
  return FolderOfDepth(depth + 1);
}

int32_t TDWFileFind::StartLevel(int32_t depth) {
  const auto d = static_cast<std::size_t>(depth);
  // Slots grow in eights: depth 1 gives 8, depth 8 gives 16. Resizing moves only the pointers, so
  // references to existing TLevel objects stay valid.
  if (FFindStruct.size() <= d) FFindStruct.resize((d / 8 + 1) * 8);
  if (!FFindStruct[d]) FFindStruct[d] = std::make_unique<TLevel>();
  TLevel& lv = *FFindStruct[d];
  lv = TLevel{};

  const std::string folder = FolderOfDepth(depth);
  // The folder opened is the folder its entries are examined in: an empty root is "/".
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return errno != 0 ? errno : EIO;
  int32_t err = 0;
  for (;;) {
    // readdir returns null both at the end and on failure; only an errno cleared before the call
    // tells them apart.
    errno = 0;
    const dirent* e = ::readdir(dir);
    if (e == nullptr) {
      err = errno;
      break;
    }
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::lstat((folder + name).c_str(), &st) != 0) continue;  // gone meanwhile
    TDWFindData data;
    data.Name = name;
    // lstat describes the link itself, so a link to a folder has IsFolder false and DoFind takes
    // it down the file branch.
    data.IsLink = S_ISLNK(st.st_mode);
    data.IsFolder = S_ISDIR(st.st_mode);
    data.Size = S_ISREG(st.st_mode) ? static_cast<uint64_t>(st.st_size) : 0;
    data.ModifyTime = st.st_mtime;
    lv.Entries.push_back(std::move(data));
  }
  ::closedir(dir);
  if (err != 0) {
    // A partly read list is dropped, so a folder that fails midway reports none of its entries.
    lv = TLevel{};
    return err;
  }
  std::sort(lv.Entries.begin(), lv.Entries.end(), EntryBefore);
  lv.Open = true;
  lv.Current = 0;
  return 0;
}

int32_t TDWFileFind::NextEntry(int32_t depth) {
  TLevel& lv = *FFindStruct[static_cast<std::size_t>(depth)];
  if (!lv.HasCurrent()) return ErrorNoMoreFiles;
  ++lv.Current;
  return lv.HasCurrent() ? 0 : ErrorNoMoreFiles;
}

void TDWFileFind::CloseLevel(int32_t depth) {
  if (depth < 0 || static_cast<std::size_t>(depth) >= FFindStruct.size()) return;
  if (auto& lv = FFindStruct[static_cast<std::size_t>(depth)]) *lv = TLevel{};
}

void TDWFileFind::CloseAll() {
  for (auto& lv : FFindStruct)
    if (lv) *lv = TLevel{};
}

int32_t TDWFileFind::OpenLevels() const {
  int32_t n = 0;
  for (const auto& lv : FFindStruct)
    if (lv && lv->Open) ++n;
  return n;
}

bool TDWFileFind::DoFind() {
  CloseAll();
  FDeep = 0;
  Stop = false;
  // Tells the walk to go on. Once false, no further entry is taken and the remaining levels are
  // only closed.
  bool skip = true;
  bool result = true;
  // Without a handler skip stays true, so an unreadable folder is passed over and the result
  // remains True.
  auto reportError = [&](int32_t code, const std::string& path) {
    if (OnFindError) OnFindError(code, path, skip);
    result = skip;
  };
  // Changes skip but not result, so a walk ended through Stop alone still returns True.
  auto checkStop = [&] {
    if (Stop) skip = false;
  };

  // After a failure the root level is closed, so the loop below ends at its first pass.
  if (const int32_t err = StartLevel(0); err != 0) reportError(err, FolderOfDepth(0));

  while (FDeep >= 0) {
    TLevel& lv = *FFindStruct[static_cast<std::size_t>(FDeep)];
    if (skip && lv.HasCurrent()) {
      const TDWFindData& data = lv.Entries[lv.Current];
      if (data.IsFolder) {
        // The data pointer refers into lv.Entries, which is cleared when the level closes; a
        // handler that needs the data later must copy it.
        if (OnFindFolder) OnFindFolder(FolderOfDepth(FDeep), data.Name, &data);
        checkStop();
        if (skip && (FDeepLimit == -1 || FDeep < FDeepLimit)) {
          ++FDeep;
          if (const int32_t err = StartLevel(FDeep); err != 0) {
            reportError(err, FolderOfDepth(FDeep));
            checkStop();
          }
          // The outer level is not advanced yet, because its current entry is part of every path
          // below it.
          continue;
        }
      } else if (MatchesMasks(data.Name)) {
        if (OnFindFile) OnFindFile(FolderOfDepth(FDeep), data.Name, &data);
        checkStop();
      }
      if (skip) NextEntry(FDeep);
      continue;
    }
    // The level is exhausted, or the walk winds up: back one level.
    CloseLevel(FDeep);
    --FDeep;
    if (FDeep < 0) break;
    // Called before NextEntry, so the path still names the folder just left. It is also called for
    // each level closed while the walk winds up.
    if (OnGoPrevFolder) OnGoPrevFolder(FDeep, PathOfDepth(FDeep));
    checkStop();
    if (skip) NextEntry(FDeep);
  }
  FDeep = 0;
  CloseAll();
  return result;
}

}  // namespace korvalinjari
