#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "Exceptions.h"
#include "KnownFolders.h"
#include "OwnFile.h"

namespace korvalinjari {

[[noreturn]] void RaiseWriteError(const std::string& name, const std::string& what, int err) {
  throw EInOutError("Cannot save file " + name + ": " + what +
                    (err != 0 ? std::string(" (") + std::strerror(err) + ")" : std::string()));
}

namespace {

std::atomic<unsigned> TempCounter{0};

std::mutex& HooksMutex() {
  static std::mutex m;
  return m;
}
TAtomicWriteHooks& Hooks() {
  static TAtomicWriteHooks hooks;
  return hooks;
}
TAtomicWriteHooks CurrentHooks() {
  std::lock_guard lock(HooksMutex());
  return Hooks();
}

std::string FolderOf(const std::string& name) {
  const std::string folder = ExtractFilePath(name);
  return folder.empty() ? std::string(".") : folder;
}

// The longest temporary suffix ".~<process>_<n>.tmp": ten digits each.
constexpr std::size_t kLongestSuffix = 2 + 10 + 1 + 10 + 4;

// The longest file name the file system of the folder takes (255 where it does not say).
std::size_t NameLimit(const std::string& folder) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

// What the temporaries of the file `base` (a name without folder) are named after: the name
// itself, or where that and the suffix would pass the file system's limit, its first characters
// that leave room for any suffix (cut between two characters, never inside one).
std::string TemporaryStem(const std::string& base, const std::string& folder) {
  const std::size_t limit = NameLimit(folder);
  const std::size_t room = limit > kLongestSuffix ? limit - kLongestSuffix : 1;
  if (base.size() <= room) return base;
  std::size_t cut = room;
  while (cut > 1 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
    --cut;
  return base.substr(0, cut);
}

// A new temporary name for the file `name` in its folder.
std::string TemporaryName(const std::string& name) {
  const std::string folder = ExtractFilePath(name);
  return folder + TemporaryStem(ExtractFileName(name), FolderOf(name)) + ".~" +
         std::to_string(::getpid()) + "_" + std::to_string(TempCounter++) + ".tmp";
}

// The number of a run of decimal digits at `pos` of `text`, advancing `pos`; false when there
// is none or it does not fit.
bool ReadNumber(std::string_view text, std::size_t& pos, long long& value) {
  const std::size_t start = pos;
  value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    if (pos - start >= 18) return false;
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos > start;
}

// The process number of a temporary name "<base>.~<pid>_<n>.tmp" that a save of `base`
// makes; 0 for any other name.
pid_t TemporaryOwner(std::string_view entry, const std::string& base) {
  const std::string prefix = base + ".~";
  if (entry.substr(0, prefix.size()) != prefix) return 0;
  std::size_t pos = prefix.size();
  long long pid = 0, counter = 0;
  if (!ReadNumber(entry, pos, pid) || pos >= entry.size() || entry[pos] != '_') return 0;
  ++pos;
  if (!ReadNumber(entry, pos, counter) || entry.substr(pos) != ".tmp") return 0;
  if (pid <= 0 || pid > 0x7FFFFFFF) return 0;
  return static_cast<pid_t>(pid);
}

// The one check of a file that a save is to replace. A file the user may not write is kept as
// it is: the rename would replace it all the same (the folder allows it), and its protection
// would be lost without a word. A file without any write permission counts as protected for
// every user, as a read-only file does elsewhere. Only a regular file is replaced: a pipe or a
// device in its place (or behind a link) is no file of the program's.
void CheckReplaceable(const std::string& name, const struct stat& old) {
  if (S_ISDIR(old.st_mode)) RaiseWriteError(name, "a folder has that name", EISDIR);
  if (!S_ISREG(old.st_mode)) RaiseWriteError(name, "it is not a regular file", 0);
  if ((old.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0)
    RaiseWriteError(name, "the file is write-protected", EACCES);
}

// A new file without a name in the folder of `name`, named only when it is complete, so that
// no partial file can be left under any name; -1 where the file system has none.
int OpenUnnamedFile(const std::string& folder) {
  if (CurrentHooks().NoUnnamedFiles) return -1;
  return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// Gives the complete unnamed file the temporary name `temp`; false when it cannot be named
// so (then `err` says why; EEXIST asks for another name).
bool NameUnnamedFile(int fd, const std::string& temp, int& err) {
  if (::linkat(fd, "", AT_FDCWD, temp.c_str(), AT_EMPTY_PATH) == 0) return true;
  // Without the right to link by descriptor, the link of the descriptor's entry in /proc.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  err = errno;
  return false;
}

// Writes all the bytes and flushes them to disk; the failure's description and errno, or an
// empty text.
std::string WriteAndFlush(int fd, std::string_view bytes, const struct stat* old, int& err) {
  err = 0;
  // Keeping the old permissions is a courtesy; the content matters more.
  if (old != nullptr) (void)::fchmod(fd, old->st_mode & 07777);
  const TAtomicWriteHooks hooks = CurrentHooks();
  std::string_view rest = bytes;
  if (hooks.MidWrite) {
    const std::string_view first = bytes.substr(0, bytes.size() / 2);
    err = WriteAllBytes(fd, first);
    if (err == 0) hooks.MidWrite();
    rest.remove_prefix(first.size());
  }
  err = err != 0 ? err : WriteAllBytes(fd, rest);
  if (err != 0) return "write failed";
  if (::fsync(fd) != 0) {
    err = errno;
    return "flush to disk failed";
  }
  return {};
}

// Removes the temporaries "<name>.~<process>_<n>.tmp" that saves of the file `name` left when
// their process died: only regular files of exactly that pattern, that the user owns, whose
// process is gone. Nothing else is touched.
void RemoveStaleTemporaries(const std::string& name) {
  if (ExtractFileName(name).empty()) return;
  const std::string base = TemporaryStem(ExtractFileName(name), FolderOf(name));
  DIR* dir = ::opendir(FolderOf(name).c_str());
  if (dir == nullptr) return;
  const int dfd = ::dirfd(dir);
  const uid_t user = ::geteuid();
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t owner = TemporaryOwner(entry->d_name, base);
    if (owner == 0 || owner == ::getpid()) continue;
    // A process that still runs, or one that is not ours to ask about, may still be saving.
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (::fstatat(dfd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != user)
      continue;
    ::unlinkat(dfd, entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace

void SetAtomicWriteHooksForTests(TAtomicWriteHooks hooks) {
  std::lock_guard lock(HooksMutex());
  Hooks() = std::move(hooks);
}

namespace {

// A file the user names is replaced where its link points; a file of the program's own name is
// replaced only where it stands itself, and never through a link.
void WriteAtomically(const std::string& path, std::string_view bytes, bool ownName) {
  if (path.empty() || ExtractFileName(path).empty()) RaiseWriteError(path, "no file name", 0);
  const std::string name = ownName ? path : FileToReplace(path);
  if (ownName && ForeignFileAt(name, false) == TForeignFile::Link)
    RaiseWriteError(name, ForeignFileText(TForeignFile::Link), 0);
  struct stat old {};
  const bool hadOld = ::stat(name.c_str(), &old) == 0;
  if (hadOld) CheckReplaceable(name, old);
  const std::string folder = FolderOf(name);
  RemoveStaleTemporaries(name);

  std::string temp;
  std::string what;
  int err = 0;
  bool named = false;
  // The content goes into a file without a name, named only when it is complete...
  int fd = OpenUnnamedFile(folder);
  if (fd >= 0) {
    what = WriteAndFlush(fd, bytes, hadOld ? &old : nullptr, err);
    if (what.empty()) {
      for (int attempt = 0; attempt < 100 && !named; ++attempt) {
        temp = TemporaryName(name);
        named = NameUnnamedFile(fd, temp, err);
        if (!named && err != EEXIST) break;
      }
    }
    ::close(fd);
    if (!what.empty()) RaiseWriteError(name, what, err);
  }
  // ...or, where the file system cannot, into a new file of a temporary name; one that a
  // crash leaves behind is removed by a later save.
  if (!named) {
    fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
      temp = TemporaryName(name);
      fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) RaiseWriteError(name, "cannot create a file in its folder", errno);
    what = WriteAndFlush(fd, bytes, hadOld ? &old : nullptr, err);
    if (::close(fd) != 0 && what.empty()) {
      err = errno;
      what = "close failed";
    }
    if (!what.empty()) {
      ::unlink(temp.c_str());
      RaiseWriteError(name, what, err);
    }
  }
  // A new name cannot replace a file, so the complete file is renamed over the old one.
  if (::rename(temp.c_str(), name.c_str()) != 0) {
    err = errno;
    ::unlink(temp.c_str());
    RaiseWriteError(name, "cannot replace the old file", err);
  }
  // Make the rename itself durable; a failure here does not undo a complete save.
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  WriteAtomically(path, bytes, false);
}

void WriteOwnFileAtomically(const std::string& path, std::string_view bytes) {
  WriteAtomically(path, bytes, true);
}

}  // namespace korvalinjari
