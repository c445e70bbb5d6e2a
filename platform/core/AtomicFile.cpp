#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "Exceptions.h"
#include "KnownFolders.h"

namespace korvalinjari {

[[noreturn]] void RaiseWriteError(const std::string& name, const std::string& what, int err) {
  throw EInOutError("Cannot save file " + name + ": " + what +
                    (err != 0 ? std::string(" (") + std::strerror(err) + ")" : std::string()));
}

namespace {

std::atomic<unsigned> TempCounter{0};

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty() || ExtractFileName(path).empty()) RaiseWriteError(path, "no file name", 0);
  const std::string name = FileToReplace(path);
  struct stat old {};
  const bool hadOld = ::stat(name.c_str(), &old) == 0;
  if (hadOld && S_ISDIR(old.st_mode)) RaiseWriteError(name, "a folder has that name", EISDIR);

  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = name + ".~" + std::to_string(::getpid()) + "_" + std::to_string(TempCounter++) + ".tmp";
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) RaiseWriteError(name, "cannot create a file in its folder", errno);

  std::string what;
  bool ok = true;
  if (hadOld && ::fchmod(fd, old.st_mode & 07777) != 0) {
    // Keeping the old permissions is a courtesy; the content matters more.
  }
  int err = WriteAllBytes(fd, bytes);
  if (err != 0) {
    ok = false;
    what = "write failed";
  } else if (::fsync(fd) != 0) {
    ok = false;
    err = errno;
    what = "flush to disk failed";
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
    what = "close failed";
  }
  if (ok && ::rename(temp.c_str(), name.c_str()) != 0) {
    ok = false;
    err = errno;
    what = "cannot replace the old file";
  }
  if (!ok) {
    ::unlink(temp.c_str());
    RaiseWriteError(name, what, err);
  }
  // Make the rename itself durable; a failure here does not undo a complete save.
  std::string folder = ExtractFilePath(name);
  if (folder.empty()) folder = ".";
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace korvalinjari
