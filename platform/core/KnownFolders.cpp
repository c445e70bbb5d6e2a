#include "KnownFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

namespace korvalinjari {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// A folder path without its trailing slashes; the root stays "/".
std::string Folder(std::string path) {
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

std::string EnvFolderOr(const char* name, const std::string& fallback) {
  const std::string v = Env(name);
  return Folder(v.empty() ? fallback : v);
}

// XDG_DOCUMENTS_DIR="$HOME/Dokumentit" from a user-dirs.dirs file; empty when absent.
std::string XdgDocumentsDir(const std::string& userDirsFile, const std::string& home) {
  std::string text;
  if (ReadAllBytes(userDirsFile, text, kSmallFileReadLimit) != 0) return {};
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] == '#') continue;
    static const std::string kKey = "XDG_DOCUMENTS_DIR";
    if (line.compare(i, kKey.size(), kKey) != 0) continue;
    i = line.find_first_not_of(" \t", i + kKey.size());
    if (i == std::string::npos || line[i] != '=') continue;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos) continue;
    std::string value;
    if (line[i] == '"') {
      // Quoted; a backslash escapes the next character.
      for (std::size_t j = i + 1; j < line.size() && line[j] != '"'; ++j) {
        if (line[j] == '\\' && j + 1 < line.size()) ++j;
        value += line[j];
      }
    } else {
      const std::size_t end = line.find_last_not_of(" \t");
      value = line.substr(i, end - i + 1);
    }
    if (value.rfind("$HOME", 0) == 0) {
      value = home + value.substr(5);
    } else if (value.rfind("${HOME}", 0) == 0) {
      value = home + value.substr(7);
    } else if (value.empty() || value[0] != '/') {
      continue;  // only absolute paths and paths relative to the home folder are allowed
    }
    return Folder(value);
  }
  return {};
}

std::mutex& ExecutableMutex() {
  static std::mutex m;
  return m;
}
std::string& ExecutableOverride() {
  static std::string path;
  return path;
}

// Position of the dot that starts the extension of the file name, npos when none.
std::size_t ExtensionDot(const std::string& path) {
  const std::size_t p = path.find_last_of("./");
  return p != std::string::npos && path[p] == '.' ? p : std::string::npos;
}

}  // namespace

std::string HomeFolder() {
  const std::string home = Env("HOME");
  if (!home.empty()) return Folder(home);
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* result = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_dir)
    return Folder(result->pw_dir);
  return "/";
}

std::string RoamingAppDataFolder() {
  return EnvFolderOr("XDG_CONFIG_HOME", HomeFolder() + "/.config");
}

std::string LocalAppDataFolder() {
  return EnvFolderOr("XDG_DATA_HOME", HomeFolder() + "/.local/share");
}

std::string DocumentsFolder() {
  const std::string home = HomeFolder();
  const std::string fromXdg = XdgDocumentsDir(RoamingAppDataFolder() + "/user-dirs.dirs", home);
  if (!fromXdg.empty()) return fromXdg;
  return Folder(home + "/Documents");
}

std::string PublicDocumentsFolder() {
  const std::string v = Env("KORVALINJARI_PUBLIC_DOCUMENTS");
  return v.empty() ? std::string() : Folder(v);
}

std::string TempFolder() {
  return EnvFolderOr("TMPDIR", "/tmp");
}

std::string PrivateFolder() {
  const std::string runtime = Env("XDG_RUNTIME_DIR");
  struct stat st {};
  if (!runtime.empty() && runtime[0] == '/' && ::stat(runtime.c_str(), &st) == 0 &&
      S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0)
    return Folder(runtime);
  const std::string cache = Env("XDG_CACHE_HOME");
  // A relative path is invalid there and ignored, as the base directory rules say.
  return !cache.empty() && cache[0] == '/' ? Folder(cache) : Folder(HomeFolder() + "/.cache");
}

std::string ExecutablePath() {
  {
    std::lock_guard lock(ExecutableMutex());
    if (!ExecutableOverride().empty()) return ExecutableOverride();
  }
  std::error_code ec;
  const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

void SetExecutablePathForTests(const std::string& path) {
  std::lock_guard lock(ExecutableMutex());
  ExecutableOverride() = path;
}

bool IsUnderProgramFiles(const std::string& path) {
  if (path.empty() || path[0] != '/') return false;
  const std::string p = std::filesystem::path(path).lexically_normal().string();
  // /usr/local lies below /usr, so two prefixes cover the three folders. The folder itself
  // is not "under" it: something must follow the slash.
  for (const std::string prefix : {"/usr/", "/opt/"}) {
    if (p.size() > prefix.size() && p.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string IncludeTrailingSlash(const std::string& path) {
  if (!path.empty() && path.back() == '/') return path;
  return path + "/";
}

std::string ExcludeTrailingSlash(const std::string& path) {
  if (!path.empty() && path.back() == '/') return path.substr(0, path.size() - 1);
  return path;
}

std::string ExtractFilePath(const std::string& path) {
  const std::size_t p = path.rfind('/');
  return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string ExtractFileName(const std::string& path) {
  const std::size_t p = path.rfind('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::string ExtractFileExt(const std::string& path) {
  const std::size_t p = ExtensionDot(path);
  return p == std::string::npos ? std::string() : path.substr(p);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  const std::size_t p = ExtensionDot(path);
  return (p == std::string::npos ? path : path.substr(0, p)) + ext;
}

std::string FileToReplace(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;  // a link to nothing: the link itself is replaced
  std::string target(real);
  std::free(real);
  return target;
}

bool ForceDirectories(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(ExcludeTrailingSlash(path), ec);
  return DirectoryExists(path);
}

int ReadAllBytes(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  if (path.empty()) return ENOENT;
  // What is no regular file is refused before it is opened: opening a device may have effects
  // of its own. The check is made again on the open file, which may have been replaced.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return ENOTREGULAR;
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return EFBIG;
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  auto fail = [&](int err) {
    ::close(fd);
    bytes.clear();
    bytes.shrink_to_fit();
    return err;
  };
  if (::fstat(fd, &st) != 0) return fail(errno);
  if (S_ISDIR(st.st_mode)) return fail(EISDIR);
  if (!S_ISREG(st.st_mode)) return fail(ENOTREGULAR);
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return fail(EFBIG);
  // A regular file reads the same with or without the flag; without it a mandatory lock makes
  // a read wait instead of failing.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    // One byte more than the limit tells a file that grew past it.
    const std::size_t room = maxBytes - std::min(maxBytes, bytes.size()) + 1;
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
    if (n > 0) {
      bytes.append(buffer, static_cast<std::size_t>(n));
      if (bytes.size() > maxBytes) return fail(EFBIG);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      return fail(errno);
    }
  }
  ::close(fd);
  return 0;
}

std::string ReadErrorText(int err, std::size_t maxBytes) {
  if (err == ENOTREGULAR) return "not a regular file";
  if (err == EFBIG) return "larger than " + std::to_string(maxBytes) + " bytes";
  return std::strerror(err);
}

int WriteAllBytes(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace korvalinjari
