#include "Logger.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <typeinfo>

#include "DateTime.h"
#include "Exceptions.h"
#include "KaytMuut.h"
#include "KnownFolders.h"
#include "SystPack.h"

namespace korvalinjari {

namespace {

constexpr const char* kStartBanner = "********** LOKITUS ALKAA **********";
constexpr const char* kEndBanner = "********** LOKITUS PÄÄTTYY **********";

struct TLogState {
  std::mutex Lock;
  LogLevel Threshold = LogLevel::Warning;
  std::string FileName;
  std::string FallbackFolder;  // the user's private folder, taken at the first need
  bool OpenAttempted = false;
  std::FILE* File = nullptr;

  ~TLogState() { Close(true); }

  bool Passes(LogLevel level) const { return level >= Threshold || level == LogLevel::Special; }

  // Writes one line on the open file. A file that can no longer be written is closed for the
  // rest of the run: the log never stops the program.
  void WriteLine(const std::string& text, LogLevel level) {
    if (!File) return;
    const char* name = level == LogLevel::Special ? "Info" : LogLevelName(level);
    std::string line = DateTimeToText(Now());
    line += " (";
    line += name;
    line += "): ";
    line += text;
    line += "\r\n";
    if (std::fwrite(line.data(), 1, line.size(), File) != line.size() || std::fflush(File) != 0) {
      std::fclose(File);
      File = nullptr;
    }
  }

  void Open() {
    OpenAttempted = true;
    if (!FileName.empty()) File = std::fopen(FileName.c_str(), "wb");
    if (!File) {
      // The fallback lies in a folder of the user's own, and a link planted under the log's
      // name is not followed: the log never writes into another user's file.
      if (FallbackFolder.empty()) FallbackFolder = PrivateFolder();
      const std::string name = ExtractFileName(FileName);
      if (!name.empty() && !FallbackFolder.empty()) {
        if (!DirectoryExists(FallbackFolder)) ::mkdir(FallbackFolder.c_str(), 0700);
        FileName = IncludeTrailingSlash(FallbackFolder) + name;
        File = OpenPrivately(FileName);
      }
    }
    if (File) WriteLine(kStartBanner, LogLevel::Special);
  }

  // A new, empty file of the name, readable by the user alone; none when the name is a link or
  // anything but a regular file.
  static std::FILE* OpenPrivately(const std::string& name) {
    const int fd =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    struct stat st {};
    std::FILE* file = nullptr;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::ftruncate(fd, 0) == 0)
      file = ::fdopen(fd, "wb");
    if (file == nullptr) ::close(fd);
    return file;
  }

  void Write(const std::string& text, LogLevel level) {
    if (!Passes(level)) return;
    if (!File && !OpenAttempted) Open();
    WriteLine(text, level);
  }

  void Close(bool withBanner) {
    if (!File) return;
    if (withBanner) WriteLine(kEndBanner, LogLevel::Special);
    if (File) std::fclose(File);
    File = nullptr;
  }
};

TLogState& State() {
  static TLogState state;
  return state;
}

bool SameTextAscii(const std::string& a, const char* b) {
  const std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    char d = b[i];
    if (d >= 'A' && d <= 'Z') d = static_cast<char>(d - 'A' + 'a');
    if (c != d) return false;
  }
  return true;
}

std::string TypeName(const std::exception& e) {
  const char* mangled = typeid(e).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "Debug";
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warning:
      return "Warning";
    case LogLevel::Error:
      return "Error";
    case LogLevel::Critical:
      return "Critical";
    case LogLevel::Special:
      return "Special";
  }
  return "Info";
}

void SetLogFileName(const std::string& fileName) {
  auto& s = State();
  std::lock_guard lock(s.Lock);
  s.FileName = fileName;
}

std::string LogFileName() {
  auto& s = State();
  std::lock_guard lock(s.Lock);
  return s.FileName;
}

LogLevel LogThreshold() {
  auto& s = State();
  std::lock_guard lock(s.Lock);
  return s.Threshold;
}

bool LogIsOpen() {
  auto& s = State();
  std::lock_guard lock(s.Lock);
  return s.File != nullptr;
}

void LogWrite(const std::string& text, LogLevel level) {
  auto& s = State();
  try {
    std::lock_guard lock(s.Lock);
    s.Write(text, level);
  } catch (...) {
    // A line that cannot be formatted or written is dropped.
  }
}

void LogExceptionLines(const std::string& prefix, const std::exception& e,
                       const std::string& innerLead, const std::string& baseLead, LogLevel level) {
  const std::string message = e.what();
  const auto* own = dynamic_cast<const Exception*>(&e);
  const std::string className = own ? own->ClassName() : TypeName(e);
  LogWrite(prefix + className + ": " + message, level);
  if (!own) return;
  if (own->HasInner())
    LogWrite(innerLead + own->InnerClassName() + ": " + own->InnerMessage(), level);
  if (own->BaseMessage() != message)
    LogWrite(baseLead + own->BaseClassName() + ": " + own->BaseMessage(), level);
}

void LogException(const std::string& origin, const std::exception& e) {
  LogExceptionLines("An exception occurred at " + origin, e, " InnerException at ",
                    " Base exception at ");
}

void ApplyLogLevelParam() {
  std::string value;
  if (!GetParamValue("loglevel", value) || value.empty()) return;
  {
    auto& s = State();
    std::lock_guard lock(s.Lock);
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error,
                           LogLevel::Critical, LogLevel::Special})
      if (SameTextAscii(value, LogLevelName(level))) s.Threshold = level;
  }

  std::string platform, release;
  if (GetOsFacts(platform, release)) {
    LogWrite("OS alusta: " + platform, LogLevel::Special);
    LogWrite("Käyttöjärjestelmän versio: " + release, LogLevel::Special);
  }
  try {
    LogWrite("Koneen maa-asetus: " + GetSystemLanguageName(), LogLevel::Special);
    LogWrite("Käyttäjän kieli: " + GetUserLanguageEnglishName(), LogLevel::Special);
  } catch (const std::exception& e) {
    LogException("LLI:MK ", e);
  }
  try {
    std::unique_ptr<char, void (*)(void*)> cwd(::getcwd(nullptr, 0), std::free);
    if (!cwd) throw EInOutError(std::string("Working folder unknown: ") + std::strerror(errno));
    const std::string workDir = cwd.get();
    LogWrite("Ohjelman työhakemisto: " + workDir, LogLevel::Special);
    // The program's own folder, when the program was started from elsewhere.
    if (IncludeTrailingSlash(GetLongFileName(ProgramFolder)) !=
        IncludeTrailingSlash(GetLongFileName(workDir)))
      LogWrite("Ohjelman kotihakemisto: " + ProgramFolder, LogLevel::Special);
  } catch (const std::exception& e) {
    LogException("LLI:TKH ", e);
  }
  LogWrite(std::string("Ylläpitäjän oikeudet: ") + (IsUserAdmin() ? "Kyllä" : "Ei"),
           LogLevel::Special);
}

void CloseLog() {
  auto& s = State();
  try {
    std::lock_guard lock(s.Lock);
    s.Close(true);
  } catch (...) {
  }
}

void ResetLogForTests() {
  auto& s = State();
  std::lock_guard lock(s.Lock);
  s.Close(false);
  s.Threshold = LogLevel::Warning;
  s.FileName.clear();
  s.FallbackFolder.clear();
  s.OpenAttempted = false;
}

}  // namespace korvalinjari
