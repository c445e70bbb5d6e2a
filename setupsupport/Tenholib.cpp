// The ten functions that a setup program calls, and the settings migration of ModifyOvsFile.
//
// The library shares no memory with Korvalinjari: they meet in the INI file and the registry
// value AppDir. To find, write, copy and delete exactly the folder and INI file that the program
// uses, every name goes through the program's own routines (GetUserDataDir, ProgramFileName),
// which take the program's name as an argument: in this process the executable is the setup
// program, not Korvalinjari.
#include "Tenholib.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <string>

#include "AtomicFile.h"
#include "ErrorUni.h"
#include "Exceptions.h"
#include "IniFile.h"
#include "KaytMuut.h"
#include "KnownFolders.h"
#include "Registry.h"
#include "SystPack.h"
#include "UserLocale.h"

namespace korvalinjari {

namespace {

// A call that cannot be carried out: a missing argument or a result too long for its buffer.
KORV_DECLARE_EXCEPTION(ESetupCallError, Exception);

constexpr const char* kNotExist = "NotExist";
constexpr const char* kDefaultCountry = "Finland";
// The registry value AppDir is written with at most this many characters of the folder.
constexpr std::size_t kRegistryAppDirLength = 255;

struct TCountry {
  const char* Name;
  int32_t Code;
};

// In this order, which is not alphabetical; the Czech Republic keeps its old code 42.
constexpr TCountry kCountries[] = {
    {"Bulgaria", 359}, {"Croatia", 385},       {"Czech Republic", 42}, {"Denmark", 45},
    {"Estonia", 372},  {"Finland", 358},       {"Germany", 49},        {"Hungary", 36},
    {"Iceland", 354},  {"Ireland", 353},       {"Latvia", 371},        {"Lithuania", 370},
    {"Norway", 47},    {"Romania", 40},        {"Russia", 7},          {"Serbia", 381},
    {"Slovakia", 421}, {"Slovenia", 386},      {"Sweden", 46},         {"Poland", 48},
    {"Ukraine", 380},  {"United Kingdom", 44},
};

struct TLanguageName {
  const char* Name;
  TLanguageFlag Flag;
};

// Bulgarian (32768) has no name here.
constexpr TLanguageName kLanguageNames[] = {
    {"Finnish", LanqFinnish},     {"Swedish", LanqSwedish},     {"English", LanqEnglish},
    {"German", LanqGerman},       {"Norwegian", LanqNorwegian}, {"Polish", LanqPolish},
    {"Czech", LanqCzech},         {"Slovak", LanqSlovak},       {"Hungarian", LanqHungarian},
    {"Spanish", LanqSpanish},     {"Italian", LanqItalian},     {"Russian", LanqRussian},
    {"Dutch", LanqDutch},         {"Romanian", LanqRomanian},   {"French", LanqFrench},
    {"Slovenian", LanqSlovenian},
};

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameTextAscii(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// ---- Arguments and buffers ------------------------------------------------------------------

std::string Text(const char* s, const char* argument) {
  if (s == nullptr) throw ESetupCallError(std::string("no ") + argument + " given");
  return s;
}

int32_t& Integer(int32_t* p, const char* argument) {
  if (p == nullptr) throw ESetupCallError(std::string("no ") + argument + " given");
  return *p;
}

// Raises when `text` with its terminating zero needs more than `size` bytes.
void CheckFits(const std::string& text, std::size_t size, const char* buffer) {
  if (text.size() >= size)
    throw ESetupCallError(std::string(buffer) + " would need " + std::to_string(text.size() + 1) +
                          " bytes, more than its " + std::to_string(size));
}

// Copies a text that CheckFits has passed into a caller's buffer.
void Put(char* buffer, const std::string& text) {
  std::memcpy(buffer, text.c_str(), text.size() + 1);
}

void CheckBuffer(const char* buffer, const char* name) {
  if (buffer == nullptr) throw ESetupCallError(std::string("no ") + name + " given");
}

// ---- Messages and the guard of every call ----------------------------------------------------

void WriteLine(const char* call, const char* text) noexcept {
  std::fprintf(stderr, "Tenholib: %s: %s\n", call, text);
  std::fflush(stderr);
}

// The library's message routine: the message on one line of standard error, its lines joined by
// blanks, answered with its default button.
int WriteMessageLine(const TAppMessageRequest& request) {
  std::string line;
  for (const char c : request.Text) {
    const bool lineBreak = c == '\r' || c == '\n';
    if (!lineBreak) {
      line += c;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  while (!line.empty() && line.back() == ' ')
    line.pop_back();
  WriteLine("message", line.c_str());
  return DefaultMessageResult(request.Buttons);
}

// What the library sets up before its first call does anything: the defaults of its message
// dialog, the user's language, and the message routine.
void InitialiseLibrary() {
  static const bool initialised = [] {
    DialogFontName = "Tahoma";
    DialogFontSize = 10;
    UserLanguage = static_cast<uint16_t>(UserDefaultLangId());
    SetAppMessageHandler(WriteMessageLine);
    return true;
  }();
  (void)initialised;
}

// Runs the body of an export: nothing it raises crosses into the caller, which gets -1.
template <typename Body>
int32_t Guarded(const char* call, Body&& body) noexcept {
  try {
    InitialiseLibrary();
    return body();
  } catch (const std::exception& e) {
    WriteLine(call, e.what());
  } catch (...) {
    WriteLine(call, "unknown exception");
  }
  return -1;
}

// ---- Folders --------------------------------------------------------------------------------

struct TIniDirectory {
  std::string LongDir;  // the program folder in its canonical form
  std::string IniDir;   // the folder of its INI file
  int32_t Result = 2;
};

TIniDirectory IniDirectoryOf(int32_t flags, const std::string& dir, const std::string& appName,
                             const std::string& company) {
  const int32_t kind = flags >= -3 && flags <= -1 ? 0 : flags;
  TIniDirectory r;
  r.LongDir = GetLongFileName(dir);
  if (IsUnderProgramFiles(r.LongDir)) {
    // The folder of the installed program's INI file, as the program itself finds it.
    r.IniDir = ExcludeTrailingSlash(GetUserDataDir(kind, company, appName));
    if (r.IniDir.empty())
      throw ESetupCallError("no folder of kind " + std::to_string(flags) +
                            " (no public documents folder is configured)");
    r.Result = 1;
  } else {
    r.IniDir = r.LongDir;
    r.Result = 2;
  }
  return r;
}

// The INI file of the program `name` in `folder` (a "/" added when missing). An empty folder
// names no file: it is never taken for the file system's root.
std::string IniFileIn(const std::string& folder, const std::string& name) {
  if (folder.empty()) return "";
  return IncludeTrailingSlash(folder) + ProgramFileName(name, ".INI");
}

// The INI file to be written in `folder`: an empty folder is refused.
std::string NewIniFileIn(const std::string& folder, const std::string& name) {
  if (folder.empty()) throw ESetupCallError("no folder is given for the new INI file");
  return IniFileIn(folder, name);
}

// ---- Countries and languages ----------------------------------------------------------------

int32_t CountryListOf(std::string& list, std::string& selected) {
  const int userCode = UserCountryDialCode();
  int32_t walked = 0;
  for (const TCountry& c : kCountries) {
    if (walked > 0) list += '\r';
    list += c.Name;
    if (userCode > 0 && c.Code == userCode) selected = c.Name;
    ++walked;
  }
  if (selected.empty()) selected = kDefaultCountry;
  return walked;
}

TLanguageFlag LanguageOfName(const std::string& name) {
  for (const TLanguageName& l : kLanguageNames)
    if (SameTextAscii(name, l.Name)) return l.Flag;
  return 0;
}

// ---- Settings migration ---------------------------------------------------------------------

constexpr const char* kApplication = "Application";
constexpr const char* kSettings = "Settings";
constexpr const char* kRecentFiles = "RecentFiles";

// What the earlier INI file holds of the keys that are carried over.
struct TOldSettings {
  bool Read = false;
  std::string WorkDir;
  int32_t InterfaceLanq = 0, InterfaceCharSet = -1, PrinterLanq = 0, PrinterCharSet = -1;
  std::map<int32_t, std::string> Files;  // File1 .. File(ListSize) by their number
};

// The number of a recent-files key "File<n>" (any letter case, no leading zero); 0 for any other
// key.
int32_t FileKeyNumber(const std::string& key) {
  if (key.size() < 5 || key.size() > 14 || !SameTextAscii(key.substr(0, 4), "File") ||
      key[4] == '0')
    return 0;
  long long n = 0;
  for (std::size_t i = 4; i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return 0;
    n = n * 10 + (key[i] - '0');
    if (n > INT32_MAX) return 0;
  }
  return static_cast<int32_t>(n);
}

TOldSettings ReadOldSettings(const std::string& fileName, int32_t interfaceDefault,
                             int32_t printerDefault) {
  TOldSettings old;
  try {
    // A file that exists but cannot be read counts as not read, like any failure here.
    std::string bytes;
    if (ReadAllBytes(fileName, bytes, kIniFileReadLimit) != 0) return old;
    const TIniFile ini(fileName);
    old.WorkDir = ini.ReadString(kApplication, "WorkDir", TENHOLIB_NO_FOLDER);
    const int32_t listSize = ini.ReadInteger(kRecentFiles, "ListSize", 0);
    old.InterfaceLanq = ini.ReadInteger(kSettings, "InterfaceLanq", interfaceDefault);
    old.InterfaceCharSet = ini.ReadInteger(kSettings, "InterfaceCharSet", -1);
    old.PrinterLanq = ini.ReadInteger(kSettings, "PrinterLanq", printerDefault);
    old.PrinterCharSet = ini.ReadInteger(kSettings, "PrinterCharSet", -1);
    // File1 to File(ListSize), taken from the keys the section holds, so that a huge ListSize
    // costs nothing; the first key of a number wins, as in every read.
    if (listSize > 0) {
      for (const std::string& key : ini.ReadSection(kRecentFiles)) {
        const int32_t n = FileKeyNumber(key);
        if (n >= 1 && n <= listSize && old.Files.count(n) == 0)
          old.Files[n] = ini.ReadString(kRecentFiles, key, "");
      }
    }
    old.Read = true;
  } catch (const std::exception&) {
    old = TOldSettings{};
  }
  return old;
}

// A file in the temporary folder that is gone with the object, with the lock file that an INI
// file's writes leave beside it.
class TScratchFile {
 public:
  explicit TScratchFile(const std::string& bytes) {
    std::string name = GetTempDir() + "tenholib.XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
      throw EInOutError("Cannot create a temporary file in " + GetTempDir() + " (" +
                        std::strerror(errno) + ")");
    FName = name;
    const int err = WriteAllBytes(fd, bytes);
    ::close(fd);
    if (err != 0)
      throw EInOutError("Cannot write the temporary file " + FName + " (" + std::strerror(err) +
                        ")");
  }
  ~TScratchFile() {
    if (FName.empty()) return;
    ::unlink(FName.c_str());
    ::unlink((FName + ".lock").c_str());
  }
  TScratchFile(const TScratchFile&) = delete;
  TScratchFile& operator=(const TScratchFile&) = delete;
  const std::string& Name() const { return FName; }

 private:
  std::string FName;
};

// Writes the keys into the new INI file as one change: they go into a copy of the file as it
// stands, which then replaces the file whole. A write that fails, or a file that would grow
// past what an INI file may be to be read again, leaves the file as it was.
void WriteNewSettings(const std::string& fileName, const std::string& installDir,
                      const std::string& workDir, const TOldSettings& old) {
  std::string current;
  if (FileExists(fileName)) {
    if (const int err = ReadAllBytes(fileName, current, kIniFileReadLimit); err != 0)
      throw EInOutError("Cannot read file " + fileName + " (" +
                        ReadErrorText(err, kIniFileReadLimit) + ")");
  }
  const TScratchFile scratch(current);
  TIniFile ini(scratch.Name());
  auto write = [&](const char* section, const std::string& key, const std::string& value) {
    if (!ini.WriteString(section, key, value))
      throw EInOutError("Cannot write the INI file " + fileName);
  };
  write(kApplication, "AppDir", IncludeTrailingSlash(installDir));
  if (old.Read) {
    if (workDir != TENHOLIB_NO_FOLDER)
      write(kApplication, "WorkDir", old.WorkDir != TENHOLIB_NO_FOLDER ? old.WorkDir : workDir);
    if (old.InterfaceCharSet >= 0)
      write(kSettings, "InterfaceCharSet", std::to_string(old.InterfaceCharSet));
    if (old.PrinterCharSet >= 0)
      write(kSettings, "PrinterCharSet", std::to_string(old.PrinterCharSet));
    for (const auto& [n, file] : old.Files)
      if (!file.empty()) write(kRecentFiles, "File" + std::to_string(n), file);
    if (old.InterfaceLanq > 0) write(kSettings, "InterfaceLanq", std::to_string(old.InterfaceLanq));
    if (old.PrinterLanq > 0) write(kSettings, "PrinterLanq", std::to_string(old.PrinterLanq));
  }
  std::string bytes;
  if (const int err = ReadAllBytes(scratch.Name(), bytes, kIniFileReadLimit); err != 0)
    throw EInOutError("Cannot write the INI file " + fileName + " (" +
                      ReadErrorText(err, kIniFileReadLimit) + ")");
  WriteOwnFileAtomically(fileName, bytes);
}

// The program folder in the registry, where a later setup looks for it. A refused write (no
// right to the machine's hive) is ignored.
void RecordProgramFolder(const std::string& regCompany, const std::string& name,
                         const std::string& installDir) {
  try {
    TRegistry reg(TRootKey::HKEY_LOCAL_MACHINE);
    if (reg.OpenKey("Software\\" + regCompany + "\\" + name + "\\Application", true))
      reg.WriteString("AppDir", IncludeTrailingSlash(installDir.substr(0, kRegistryAppDirLength)));
  } catch (const std::exception&) {
  }
}

}  // namespace

}  // namespace korvalinjari

namespace kl = korvalinjari;

extern "C" {

int32_t GetNoWorkDir(char* buffer) {
  return kl::Guarded("GetNoWorkDir", [&] {
    kl::CheckBuffer(buffer, "buffer");
    kl::ShowAppMessage("Tenholib-DLL\rGetNoWorkDir-proceduuri", kl::mtInformation,
                       kl::Btn(kl::mbOK), 0);
    kl::Put(buffer, TENHOLIB_NO_FOLDER);
    return 0;
  });
}

int32_t GetIniDirectory(int32_t* pFlags, char* dir, const char* appName, const char* company,
                        char* outPath) {
  return kl::Guarded("GetIniDirectory", [&] {
    const int32_t flags = kl::Integer(pFlags, "flags");
    const std::string given = kl::Text(dir, "folder");
    kl::CheckBuffer(outPath, "output buffer");
    const kl::TIniDirectory r =
        kl::IniDirectoryOf(flags, given, kl::Text(appName, "name"), kl::Text(company, "company"));
    kl::CheckFits(r.LongDir, TENHOLIB_PATH_SIZE, "the folder");
    kl::CheckFits(r.IniDir, TENHOLIB_PATH_SIZE, "the INI folder");
    kl::Put(dir, r.LongDir);
    kl::Put(outPath, r.IniDir);
    return r.Result;
  });
}

int32_t GetOldAppDirectories(int32_t* pFlags, const char* appName, const char* company,
                             char* outAppDir, char* outIniDir) {
  return kl::Guarded("GetOldAppDirectories", [&] {
    const int32_t flags = kl::Integer(pFlags, "flags");
    const std::string name = kl::Text(appName, "name");
    const std::string maker = kl::Text(company, "company");
    kl::CheckBuffer(outAppDir, "program folder buffer");
    kl::CheckBuffer(outIniDir, "INI folder buffer");
    std::string value = kl::kNotExist;
    try {
      kl::TRegistry reg(kl::TRootKey::HKEY_LOCAL_MACHINE);
      if (reg.OpenKeyReadOnly("Software\\" + maker + "\\" + name) &&
          reg.OpenKeyReadOnly("Application") && reg.ValueExists("AppDir"))
        value = reg.ReadString("AppDir");
    } catch (const std::exception&) {
    }
    value = kl::ExcludeTrailingSlash(value);
    if (value == kl::kNotExist) return -1;
    const kl::TIniDirectory r = kl::IniDirectoryOf(flags, value, name, maker);
    kl::CheckFits(r.LongDir, TENHOLIB_PATH_SIZE, "the program folder");
    kl::CheckFits(r.IniDir, TENHOLIB_PATH_SIZE, "the INI folder");
    kl::Put(outAppDir, r.LongDir);
    kl::Put(outIniDir, r.IniDir);
    return 0;
  });
}

int32_t ReadOldOvsFile(const char* newDir, const char* name, const char* oldDir, char*, char*,
                       char*, int32_t) {
  return kl::Guarded("ReadOldOvsFile", [&] {
    const std::string program = kl::Text(name, "name");
    const std::string source = kl::IniFileIn(kl::Text(oldDir, "old folder"), program);
    const std::string newFolder = kl::Text(newDir, "new folder");
    if (!kl::FileExists(source)) return 0;
    const std::string target = kl::NewIniFileIn(newFolder, program);
    std::string bytes;
    if (const int err = kl::ReadAllBytes(source, bytes, kl::kIniFileReadLimit); err != 0)
      throw kl::EInOutError("Cannot read file " + source + " (" +
                            kl::ReadErrorText(err, kl::kIniFileReadLimit) + ")");
    // Through a temporary file: a copy that fails leaves the target as it was.
    kl::WriteOwnFileAtomically(target, bytes);
    return 0;
  });
}

int32_t GetCountryList(const char*, const char*, char* listBuf, char* selectedBuf) {
  return kl::Guarded("GetCountryList", [&] {
    kl::CheckBuffer(listBuf, "list buffer");
    kl::CheckBuffer(selectedBuf, "country buffer");
    std::string list, selected;
    const int32_t count = kl::CountryListOf(list, selected);
    kl::CheckFits(list, TENHOLIB_COUNTRY_LIST_SIZE, "the country list");
    kl::CheckFits(selected, TENHOLIB_COUNTRY_NAME_SIZE, "the country");
    kl::Put(listBuf, list);
    kl::Put(selectedBuf, selected);
    return count;
  });
}

int32_t CountryCode(char* name, int32_t* pCode) {
  return kl::Guarded("CountryCode", [&] {
    const std::string given = kl::Text(name, "country");
    int32_t& code = kl::Integer(pCode, "code");
    for (const kl::TCountry& c : kl::kCountries) {
      if (kl::SameTextAscii(given, c.Name)) {
        code = c.Code;
        return 0;
      }
    }
    code = 0;
    kl::Put(name, kl::kDefaultCountry);
    return 0;
  });
}

int32_t RemoveTempFiles(const char* dir, const char* name) {
  return kl::Guarded("RemoveTempFiles", [&] {
    const std::string file = kl::IniFileIn(kl::Text(dir, "folder"), kl::Text(name, "name"));
    if (!kl::FileExists(file)) return 0;
    return ::unlink(file.c_str()) == 0 ? 0 : 1;
  });
}

int32_t MakeWorkDir(char* dir, const char* baseDir, int32_t keepGivenPath) {
  return kl::Guarded("MakeWorkDir", [&] {
    const std::string given = kl::Text(dir, "folder");
    if (given == TENHOLIB_NO_FOLDER) return 0;
    std::string folder = given;
    if (keepGivenPath == 0 || kl::ExtractFilePath(given).empty()) {
      folder = kl::IncludeTrailingSlash(kl::Text(baseDir, "base folder")) + given;
      kl::CheckFits(folder, TENHOLIB_PATH_SIZE, "the work folder");
      kl::Put(dir, folder);
    }
    if (!kl::DirectoryExists(folder) && !kl::ForceDirectories(folder))
      kl::WriteLine("MakeWorkDir", ("Cannot create folder " + folder).c_str());
    return 0;
  });
}

int32_t GetLanguageID(const char* languageName) {
  return kl::Guarded("GetLanguageID", [&] {
    return languageName ? static_cast<int32_t>(kl::LanguageOfName(languageName)) : 0;
  });
}

int32_t ModifyOvsFile(const char* oldDir, const char* name, const char* installDir, const char*,
                      const char*, const char* languageName, const char* workDir,
                      const char* newDir, const char* regCompany, int32_t* pSkipOld, int32_t*,
                      int32_t) {
  return kl::Guarded("ModifyOvsFile", [&] {
    const std::string program = kl::Text(name, "name");
    const std::string install = kl::Text(installDir, "program folder");
    // A folder that no buffer of a later call could take back is refused before anything is
    // written.
    if (install.size() >= TENHOLIB_PATH_SIZE)
      throw kl::ESetupCallError("the program folder is " + std::to_string(install.size()) +
                                " bytes long, more than the " +
                                std::to_string(TENHOLIB_PATH_SIZE - 1) + " a folder may have");
    const std::string work = kl::Text(workDir, "work folder");
    const std::string newFile = kl::NewIniFileIn(kl::Text(newDir, "new folder"), program);
    const std::string company = kl::Text(regCompany, "company");
    const bool skipOld = kl::Integer(pSkipOld, "skip flag") != 0;
    const std::string oldFolder = kl::Text(oldDir, "old folder");

    // The chosen language, where its language files are installed, fills in the languages
    // that the earlier file lacks.
    int32_t interfaceDefault = 0, printerDefault = 0;
    if (languageName != nullptr) {
      const kl::TLanguageFlag f = kl::LanguageOfName(languageName);
      kl::ScanLanguageFiles(install, program, true);
      interfaceDefault = (f & kl::UILanguageMask) == f ? static_cast<int32_t>(f) : 0;
      printerDefault = (f & kl::PrintLanguageMask) == f ? static_cast<int32_t>(f) : 0;
    }

    kl::TOldSettings old;
    const std::string oldFile = kl::IniFileIn(oldFolder, program);
    if (!skipOld && kl::FileExists(oldFile))
      old = kl::ReadOldSettings(oldFile, interfaceDefault, printerDefault);
    kl::WriteNewSettings(newFile, install, work, old);
    kl::RecordProgramFolder(company, program, install);
    return 0;
  });
}

}  // extern "C"
