#include "Logger.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>

#include "DateTime.h"
#include "Exceptions.h"
#include "KaytMuut.h"
#include "KnownFolders.h"
#include "OwnFile.h"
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
  int Fd = -1;
  // Why the run has no log (the file and the cause), until the notice has taken it.
  std::string MissingFile;
  TForeignFile MissingForeign = TForeignFile::None;
  int MissingErr = 0;
  bool Missing = false;
  bool NoticePending = false;
  TLogUnavailableHandler Notice;

  ~TLogState() { Close(true); }

  bool Passes(LogLevel level) const { return level >= Threshold || level == LogLevel::Special; }

  // Writes one line on the open file, in one write, so that the lines of two programs writing
  // the log at once never break into each other. A file that can no longer be written is closed
  // for the rest of the run: the log never stops the program.
  void WriteLine(const std::string& text, LogLevel level) {
    if (Fd < 0) return;
    const char* name = level == LogLevel::Special ? "Info" : LogLevelName(level);
    std::string line = DateTimeToText(Now());
    line += " (";
    line += name;
    line += "): ";
    line += text;
    line += "\r\n";
    if (const int err = WriteAllBytes(Fd, line); err != 0) {
      ::close(Fd);
      Fd = -1;
      NoteMissing(FileName, TForeignFile::None, err);
    }
  }

  // The run has no log from now on: the notice says so once.
  void NoteMissing(const std::string& file, TForeignFile foreign, int err) {
    if (Missing) return;
    Missing = true;
    MissingFile = file;
    MissingForeign = foreign;
    MissingErr = err;
    NoticePending = true;
  }

  void Open() {
    OpenAttempted = true;
    if (FileName.empty()) return;
    TForeignFile foreign = TForeignFile::None;
    int err = 0;
    Fd = OpenLogFile(FileName, foreign, err);
    // Only a folder that cannot hold the log sends it elsewhere. Something else than the
    // user's own file at its name (a link, a pipe, a device, another user's file) leaves the
    // run without a log: the log is not written where nobody would look for it.
    if (Fd < 0 && foreign == TForeignFile::None) {
      // The fallback lies in a folder of the user's own.
      if (FallbackFolder.empty()) FallbackFolder = PrivateFolder();
      const std::string name = ExtractFileName(FileName);
      if (!name.empty() && !FallbackFolder.empty()) {
        if (!DirectoryExists(FallbackFolder)) ::mkdir(FallbackFolder.c_str(), 0700);
        FileName = IncludeTrailingSlash(FallbackFolder) + name;
        Fd = OpenLogFile(FileName, foreign, err);
      }
    }
    if (Fd < 0) {
      NoteMissing(FileName, foreign, err);
      return;
    }
    WriteLine(kStartBanner, LogLevel::Special);
  }

  // The log file: a regular file of the user's own, readable by the user alone, never through
  // a link and never a pipe or a device. A program that finds no other program writing the log
  // starts it anew; one started beside another that still writes it adds its lines after the
  // other's, and both keep their lines.
  static int OpenLogFile(const std::string& name, TForeignFile& foreign, int& err) {
    const int fd = OpenOwnFile(name, O_WRONLY | O_CREAT | O_APPEND, 0600, true, foreign);
    if (fd < 0) {
      err = errno;
      return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (::ftruncate(fd, 0) != 0) {
        err = errno;
        ::close(fd);
        return -1;
      }
    }
    // Held shared for the whole run: a program started meanwhile finds it and appends.
    (void)::flock(fd, LOCK_SH | LOCK_NB);
    return fd;
  }

  void Write(const std::string& text, LogLevel level) {
    if (!Passes(level)) return;
    if (Fd < 0 && !OpenAttempted) Open();
    WriteLine(text, level);
  }

  void Close(bool withBanner) {
    if (Fd < 0) return;
    if (withBanner) WriteLine(kEndBanner, LogLevel::Special);
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
  }

  // The notice of a run without a log, when one is due and someone takes it: called outside
  // the lock, once a run.
  std::function<void()> TakeNotice() {
    if (!NoticePending || !Notice) return {};
    NoticePending = false;
    return [handler = Notice, file = MissingFile, foreign = MissingForeign, err = MissingErr] {
      handler(file, foreign, err);
    };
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
  return s.Fd >= 0;
}

bool LogIsMissing() {
  auto& s = State();
  std::lock_guard lock(s.Lock);
  return s.Missing;
}

void LogWrite(const std::string& text, LogLevel level) {
  auto& s = State();
  std::function<void()> notice;
  try {
    std::lock_guard lock(s.Lock);
    s.Write(text, level);
    notice = s.TakeNotice();
  } catch (...) {
    // A line that cannot be formatted or written is dropped.
  }
  if (notice) notice();
}

TLogUnavailableHandler SetLogUnavailableHandler(TLogUnavailableHandler handler) {
  auto& s = State();
  std::function<void()> notice;
  TLogUnavailableHandler old;
  {
    std::lock_guard lock(s.Lock);
    old = std::exchange(s.Notice, std::move(handler));
    notice = s.TakeNotice();
  }
  if (notice) notice();
  return old;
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
  s.Missing = false;
  s.MissingFile.clear();
  s.MissingForeign = TForeignFile::None;
  s.MissingErr = 0;
  s.NoticePending = false;
}

}  // namespace korvalinjari
