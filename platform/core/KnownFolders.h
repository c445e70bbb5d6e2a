// The folders the program keeps its files in (documents, settings, data, temporary files) as a
// Linux desktop defines them, and the path helpers the program's file handling uses.
// Paths are returned without a trailing slash; an empty text means "none".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvalinjari {

// The user's documents: XDG_DOCUMENTS_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (with $HOME
// expanded), else $HOME/Documents.
std::string DocumentsFolder();
// KORVALINJARI_PUBLIC_DOCUMENTS, or none: then nothing is migrated from it.
std::string PublicDocumentsFolder();
// $XDG_DATA_HOME, else $HOME/.local/share.
std::string LocalAppDataFolder();
// $XDG_CONFIG_HOME, else $HOME/.config.
std::string RoamingAppDataFolder();
// TMPDIR, else /tmp.
std::string TempFolder();
// A folder of the user's own for files no other user may plant or read: $XDG_RUNTIME_DIR when
// it is a folder the user owns that nobody else may enter, else the user's cache folder
// ($XDG_CACHE_HOME, else $HOME/.cache), which is not created here.
std::string PrivateFolder();
// The user's home folder ($HOME, else the password database).
std::string HomeFolder();

// The full path of the running executable (/proc/self/exe), unless a test has set another.
std::string ExecutablePath();
void SetExecutablePathForTests(const std::string& path);  // empty restores the real one

// The "Program Files" test: the path lies under /usr, /usr/local or /opt.
bool IsUnderProgramFiles(const std::string& path);

// Helpers on paths.
bool DirectoryExists(const std::string& path);
bool FileExists(const std::string& path);
std::string IncludeTrailingSlash(const std::string& path);
std::string ExcludeTrailingSlash(const std::string& path);
std::string ExtractFilePath(const std::string& path);  // folder with its trailing slash
std::string ExtractFileName(const std::string& path);
std::string ExtractFileExt(const std::string& path);  // with the dot, "" when none
std::string ChangeFileExt(const std::string& path, const std::string& ext);
// Creates the folder and its missing parents; true when it exists afterwards.
bool ForceDirectories(const std::string& path);
// The file that a save through a temporary file and a rename must replace: the file a symbolic
// link points to (so that the link stays and its target gets the new content), else the path.
std::string FileToReplace(const std::string& path);

// The largest files the readers take: a file above its reader's limit is damaged or no file
// of the program, and reading it whole would only exhaust the memory.
inline constexpr std::size_t kIniFileReadLimit = 8u << 20;       // INI and registry files
inline constexpr std::size_t kLanguageFileReadLimit = 8u << 20;  // language text files
inline constexpr std::size_t kDataFileReadLimit = 64u << 20;     // databases, catalogue
inline constexpr std::size_t kSmallFileReadLimit = 1u << 20;     // small settings files

// The one way the program reads a whole file. The file is opened without blocking, so that a
// named pipe or a device in its place never holds the program, and only a regular file is
// read, at most `maxBytes` of it; an interrupted read goes on. Returns 0, or the cause (then
// `bytes` is empty): EISDIR for a folder, ENOTREGULAR for any other file that is not a regular
// file (a pipe, a device, a socket), EFBIG for a file larger than `maxBytes`, else the errno
// of the failed open or read.
inline constexpr int ENOTREGULAR = -1;
int ReadAllBytes(const std::string& path, std::string& bytes, std::size_t maxBytes);
// The cause of a failed ReadAllBytes as a short text ("not a regular file", "larger than
// 67108864 bytes", or the system's text of the errno).
std::string ReadErrorText(int err, std::size_t maxBytes);
// Writes all the bytes to an open file descriptor, going on after an interrupted or partial
// write. Returns 0, or the errno of the failed write (EIO for a write that made no progress).
int WriteAllBytes(int fd, std::string_view bytes);

}  // namespace korvalinjari
