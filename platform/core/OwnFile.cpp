#include "OwnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvalinjari {

namespace {

TForeignFile ForeignOf(const struct stat& st, bool usersOwn) {
  if (S_ISLNK(st.st_mode)) return TForeignFile::Link;
  if (!S_ISREG(st.st_mode)) return TForeignFile::NotRegular;
  if (usersOwn && st.st_uid != ::geteuid()) return TForeignFile::OtherUsers;
  return TForeignFile::None;
}

}  // namespace

std::string ForeignFileText(TForeignFile what) {
  switch (what) {
    case TForeignFile::Link:
      return "it is a symbolic link";
    case TForeignFile::NotRegular:
      return "it is not a regular file";
    case TForeignFile::OtherUsers:
      return "it belongs to another user";
    case TForeignFile::None:
      break;
  }
  return {};
}

TForeignFile ForeignFileAt(const std::string& path, bool usersOwn) {
  struct stat st {};
  if (path.empty() || ::lstat(path.c_str(), &st) != 0) return TForeignFile::None;
  return ForeignOf(st, usersOwn);
}

int OpenOwnFile(const std::string& path, int flags, mode_t mode, bool usersOwn,
                TForeignFile& foreign) {
  // What is no file of the program's is refused before it is opened: opening a device may have
  // effects of its own, and a pipe may make the open wait.
  foreign = ForeignFileAt(path, usersOwn);
  if (foreign != TForeignFile::None) return -1;
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // Put there between the look and the open: a link, or a pipe that nobody reads.
    const int err = errno;
    if (err == ELOOP) foreign = TForeignFile::Link;
    if (err == ENXIO) foreign = TForeignFile::NotRegular;
    errno = err;
    return -1;
  }
  // The same check on the file opened, which may have been put there after the look.
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  foreign = ForeignOf(st, usersOwn);
  if (foreign != TForeignFile::None) {
    ::close(fd);
    return -1;
  }
  // A regular file reads and writes the same without the flag; without it a mandatory lock
  // makes a write wait instead of failing half-way.
  const int fileFlags = ::fcntl(fd, F_GETFL);
  if (fileFlags >= 0) ::fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK);
  return fd;
}

}  // namespace korvalinjari
