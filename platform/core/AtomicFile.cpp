#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "KnownFolders.h"

namespace korvalinjari {

bool WriteFileAtomically(const std::string& path, std::string_view bytes, int* error) {
  int failure = 0;
  const auto fail = [&](int err) {
    if (failure == 0) failure = err != 0 ? err : EIO;
    return false;
  };
  const auto done = [&](bool ok) {
    if (error != nullptr) *error = ok ? 0 : failure;
    return ok;
  };

  const std::string fileName = FileToReplace(path);
  const std::size_t slash = fileName.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : fileName.substr(0, slash);
  const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  if (name.empty()) return done(fail(EINVAL));
  std::string temp = (folder.empty() ? std::string() : folder) + "/." + name + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return done(fail(errno));
  // Keep the permissions of the file being replaced; a new file gets the usual ones.
  struct stat st {};
  mode_t mode;
  if (::stat(fileName.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0 || fail(errno);
  if (ok) {
    const int err = WriteAllBytes(fd, bytes);
    ok = err == 0 || fail(err);
  }
  if (ok && ::fsync(fd) != 0) ok = fail(errno);
  if (::close(fd) != 0 && ok) ok = fail(errno);
  if (ok && ::rename(temp.c_str(), fileName.c_str()) != 0) ok = fail(errno);
  if (!ok) ::unlink(temp.c_str());
  return done(ok);
}

}  // namespace korvalinjari
