// foundation/core: the lowest room of the foundation, on platform/core only. Numeric routines and
// plane geometry (MathPack), contact with the operating system (SystPack), the program's folder
// and language globals with the conversions between numbers and texts (KaytMuut), the log
// (Logger), the message dialog as the rest of the program calls it (ErrorUni), the named drawing
// colours (ColorList) and what the update check decides without the network (FrRegistTavoRules).
// Nothing here knows a database file, a material, a product or the design model.
//
// Contact with the operating system: the program's folders (program, data, user data, INI
// file), the command line as key and value pairs, a wait that keeps the user interface alive,
// new GUIDs, the long form of a path, the files of a folder and a few facts about the machine
// for the log header.
//
// Nothing here shows a message and nothing raises: every failure falls back to a fixed value.
// Folders are returned with a trailing "/". The user's documents folder is made when it is
// missing (the home folder serves where it cannot be made); a public documents folder that is
// not configured is no folder (an empty text), and so are the folders below it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvalinjari {

// ---- Folders --------------------------------------------------------------------------------

// The known folders the program asks for, each with the folder it stands for here.
enum TKnownFolderId : int {
  FOLDERID_LocalAppData,        // $XDG_DATA_HOME
  FOLDERID_ProgramData,         // /var/lib
  FOLDERID_ProgramFiles,        // /usr
  FOLDERID_ProgramFilesCommon,  // /usr/share
  FOLDERID_PublicDocuments,     // KORVALINJARI_PUBLIC_DOCUMENTS, or none
  FOLDERID_RoamingAppData,      // $XDG_CONFIG_HOME
  FOLDERID_System,              // /usr/bin
  FOLDERID_Windows,             // /
  FOLDERID_Documents            // the XDG documents folder
};

// The older numbering of the same folders.
inline constexpr int CSIDL_PERSONAL = 5;
inline constexpr int CSIDL_APPDATA = 26;
inline constexpr int CSIDL_LOCAL_APPDATA = 28;
inline constexpr int CSIDL_COMMON_APPDATA = 35;
inline constexpr int CSIDL_WINDOWS = 36;
inline constexpr int CSIDL_SYSTEM = 37;
inline constexpr int CSIDL_PROGRAM_FILES = 38;
inline constexpr int CSIDL_PROGRAM_FILES_COMMON = 43;
inline constexpr int CSIDL_COMMON_DOCUMENTS = 46;

// The folder without a trailing "/"; empty for an unknown identifier or a folder the system
// does not have.
std::string GetKnownFolderPath(TKnownFolderId id);
// The folder of a CSIDL number with a trailing "/"; empty for an unknown number.
std::string GetCsidlFolder(int csidl);

// Base folder of a kind: 0 the root of the file system that holds the programs ("/");
// 1 the public documents folder, or none (empty) when none is configured or it does not exist;
// 2 the user's documents folder, made with its missing parents when it does not exist and the
// home folder does, else the home folder. Any other kind gives "/". The program, its start
// without a window and the setup library all find the user's folders through this one routine.
std::string GetBaseFolder(int32_t kind);
// True when the executable lies under /usr, /usr/local or /opt.
bool IsInProgramFiles();
// The executable's file name without folder and extension.
std::string GetExeBaseName();
// The name that a program's own files and folders carry on disk (its data folder, INI file and
// log), followed by `ext`: the program's name in ASCII lower case, as its executable is
// installed. The program knows itself by its executable's name ("korvalinjari") and the setup
// names it "Korvalinjari"; on a file system that tells case apart both reach the same folder
// and files ("Korvalinjari", ".INI" gives "korvalinjari.INI").
std::string ProgramFileName(const std::string& programName, const std::string& ext = "");
// The canonical form of a path (links and "." and ".." resolved); the path unchanged when it
// cannot be resolved (for example when it does not exist).
std::string GetLongFileName(const std::string& path);

// The data folder: for an installed program (under the Program Files folders) the per-user
// folder of the kind below, else the executable's own folder.
std::string GetDataDir(int32_t kind, const std::string& makerFolderName,
                       const std::string& programName);
// Base folder of the kind, then the maker folder (left out when empty), then the program's
// file name (ProgramFileName of the program name, or of the executable's base name when it is
// empty), each with its "/"; empty when the kind has no base folder.
std::string GetUserDataDir(int32_t kind, const std::string& makerFolderName,
                           const std::string& programName);
// The data folder followed by the program's file name of the executable's base name with the
// extension ".INI"; empty when there is no data folder.
std::string GetIniFileName(int32_t kind, const std::string& makerFolderName,
                           const std::string& programName);
// The work folder where the design files' dialogs start when none is stored: "WorkDir" in the
// user's own data folder of kind 2 (GetUserDataDir), wherever the program runs from, so that no
// design goes into the program's folder; made with its missing parents, and the home folder
// (with its "/") where it cannot be made.
std::string GetDefaultWorkDir(const std::string& makerFolderName, const std::string& programName);
// True when both paths name the same folder: their long forms are equal, a trailing "/" aside.
bool IsSameFolder(const std::string& a, const std::string& b);
// The temporary folder (TMPDIR, else /tmp) with a trailing "/".
std::string GetTempDir();
// False for the drive letters A and B (any case): paths that begin with them are taken for
// removable media. Every other first character of a path is usable.
bool IsUsableDrive(char drive);
// Appends to `list` the names (without folder) of the files in `folder` whose last
// dot-separated part equals `ext` ignoring case ("bin" lists "BETONI.BIN" and a file named
// "bin"); an empty `ext` lists every file. Folders are skipped. Names come in case-insensitive
// alphabetical order.
void ListFilesByExtension(const std::string& folder, std::vector<std::string>& list,
                          const std::string& ext);

// ---- Command line ---------------------------------------------------------------------------

// Keys compared with exact case. "FileName" collects the words that are not switches.
using TCommandLineDict = std::map<std::string, std::string>;

// The words of the command line (argv without the program's own name). Until one of these is
// called the words are those the process was started with.
void SetCommandLine(int argc, const char* const* argv);
void SetCommandLine(std::vector<std::string> words);
std::vector<std::string> CommandLineWords();

// A switch is a word "-key:value" or "-key" (then the key is the whole word, "-" included, and
// the value is empty); text after a second colon is dropped. A word beginning with "/" is a
// switch only when a colon follows a key without further "/" ("/loglevel:Debug"), so that an
// absolute path stays a file name. Every other word joins "FileName", words separated by one
// blank. A later switch with the same key replaces the earlier value; empty words are passed
// over. None (nullptr) when the command line holds no words.
std::unique_ptr<TCommandLineDict> ParseCommandLine();
// True and the value when the key is on the command line; False and an empty value otherwise.
bool GetParamValue(const std::string& key, std::string& value);

// ---- Waiting --------------------------------------------------------------------------------

// The user interface installs the routine that processes its pending window messages; without
// one a wait simply sleeps. Returns the routine it replaces.
using TMessagePump = std::function<void()>;
TMessagePump SetMessagePump(TMessagePump pump);
// Returns after at least `ms` milliseconds, processing window messages all the while (at least
// once, also for 0 ms). Measured on a monotonic clock, so no clock change or wrap ends it early.
void WaitPumping(uint32_t ms);

// ---- GUIDs ----------------------------------------------------------------------------------

struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  std::array<uint8_t, 8> D4{};
  friend bool operator==(const TGUID&, const TGUID&) = default;
};

// A new random GUID (version 4, variant of RFC 4122).
TGUID NewGuid();
// The registry form: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" with upper-case digits.
std::string GuidToString(const TGUID& guid);

// ---- Facts about the machine for the log header ----------------------------------------------

// No operating-system version code applies here: always 0.
int GetWindowsVersionCode();
// True when the program runs with the effective user id 0.
bool IsUserAdmin();
// The system's name and release (uname); false when they cannot be read.
bool GetOsFacts(std::string& platform, std::string& release);
// The language of the machine's default locale, in its own name ("suomi").
std::string GetSystemLanguageName();
// The English name of the user's language ("Finnish").
std::string GetUserLanguageEnglishName();

}  // namespace korvalinjari
