// The setup library as a setup program meets it: loaded by its path, its ten functions called
// through pointers, with the home, documents, public documents and registry folders private to
// the test. What it writes is read back with the program's own routines.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFontDatabase>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppHints.h"
#include "FrMainFrame.h"
#include "IniFile.h"
#include "KaytMuut.h"
#include "KaytPara.h"
#include "KnownFolders.h"
#include "Registry.h"
#include "SystPack.h"
#include "Tenholib.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::ScopedEnv;
using test::TempDir;
using test::WriteFileBytes;

// Compared as a set with the names that nm lists, so a missing function and an extra one both fail
// the test, and the order of the names here does not matter.
const std::set<std::string> kExportNames = {
    "GetNoWorkDir", "GetIniDirectory", "GetOldAppDirectories", "ReadOldOvsFile", "GetCountryList",
    "CountryCode",  "RemoveTempFiles", "MakeWorkDir",          "GetLanguageID",  "ModifyOvsFile"};

// The library, loaded once by its path, and its ten functions found by name.
struct TTenholib {
  // decltype takes each pointer's type from the declared function, so a changed signature reaches
  // the calls in these tests without a second copy of it. It does not evaluate its operand, so the
  // test program need not link the library to name the functions here.
  decltype(&::GetNoWorkDir) GetNoWorkDir = nullptr;
  decltype(&::GetIniDirectory) GetIniDirectory = nullptr;
  decltype(&::GetOldAppDirectories) GetOldAppDirectories = nullptr;
  decltype(&::ReadOldOvsFile) ReadOldOvsFile = nullptr;
  decltype(&::GetCountryList) GetCountryList = nullptr;
  decltype(&::CountryCode) CountryCode = nullptr;
  decltype(&::RemoveTempFiles) RemoveTempFiles = nullptr;
  decltype(&::MakeWorkDir) MakeWorkDir = nullptr;
  decltype(&::GetLanguageID) GetLanguageID = nullptr;
  decltype(&::ModifyOvsFile) ModifyOvsFile = nullptr;
  std::string Error;  // why loading failed; empty when it did not
};

// Fills one pointer of the table and adds to the error instead of stopping, so a library that
// lacks two functions names both, as in "no CountryCode; no MakeWorkDir; ".
template <typename F>
void Find(void* handle, const char* name, F& function, std::string& error) {
  function = reinterpret_cast<F>(::dlsym(handle, name));
  if (function == nullptr) error += std::string("no ") + name + "; ";
}

// The static is filled at the first call and kept until the process ends. The handle is not
// closed, so the pointers stay valid for each test that asks later, and a failed load is reported
// again to each of them through Error.
const TTenholib& Lib() {
  static const TTenholib lib = [] {
    TTenholib l;
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
    // and not some later call. RTLD_LOCAL keeps its symbols out of the lookup for objects loaded
    // after it.
    void* handle = ::dlopen(KORV_TENHOLIB_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      l.Error = ::dlerror();
      return l;
    }
    Find(handle, "GetNoWorkDir", l.GetNoWorkDir, l.Error);
    Find(handle, "GetIniDirectory", l.GetIniDirectory, l.Error);
    Find(handle, "GetOldAppDirectories", l.GetOldAppDirectories, l.Error);
    Find(handle, "ReadOldOvsFile", l.ReadOldOvsFile, l.Error);
    Find(handle, "GetCountryList", l.GetCountryList, l.Error);
    Find(handle, "CountryCode", l.CountryCode, l.Error);
    Find(handle, "RemoveTempFiles", l.RemoveTempFiles, l.Error);
    Find(handle, "MakeWorkDir", l.MakeWorkDir, l.Error);
    Find(handle, "GetLanguageID", l.GetLanguageID, l.Error);
    Find(handle, "ModifyOvsFile", l.ModifyOvsFile, l.Error);
    return l;
  }();
  return lib;
}

// A caller's buffer of exactly `size` bytes on the heap (so that AddressSanitizer sees a write
// past its end), holding `text`.
class TBuffer {
 public:
  // Bytes after the text are '#', so a result written without its closing zero shows up in Text()
  // with '#' behind it. At most size bytes are copied: a text of size characters or more goes in
  // without a zero, and Text() still stops at the buffer's end through strnlen.
  explicit TBuffer(std::size_t size, const std::string& text = "untouched")
      : FSize(size), FBytes(new char[size]) {
    std::memset(FBytes.get(), '#', size);
    std::memcpy(FBytes.get(), text.c_str(), std::min(text.size() + 1, size));
  }
  char* get() { return FBytes.get(); }
  std::string Text() const { return std::string(FBytes.get(), ::strnlen(FBytes.get(), FSize)); }

 private:
  std::size_t FSize;
  std::unique_ptr<char[]> FBytes;
};

// A folder argument of exactly the size that callers must give. The default text lets a test tell
// a call that wrote nothing from one that wrote an empty text.
TBuffer PathBuffer(const std::string& text = "untouched") {
  return TBuffer(TENHOLIB_PATH_SIZE, text);
}

// What the process writes to standard error while the object lives.
class TCapturedStderr {
 public:
  // Redirects descriptor 2 itself, so whatever the library writes there is caught, however it
  // writes it. The flush comes first, or text buffered before the capture would end up in the
  // file. O_TRUNC lets a test use the same file name for one capture after another.
  explicit TCapturedStderr(const std::string& file) : FFile(file) {
    std::fflush(stderr);
    FSaved = ::dup(2);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 2);
    ::close(fd);
  }
  ~TCapturedStderr() { Restore(); }
  // Ends the capture before it reads, so the file is complete, and what the test writes after the
  // first call goes to the real standard error.
  std::string Text() {
    Restore();
    return ReadFileBytes(FFile);
  }

 private:
  // Runs from Text() and again from the destructor; FSaved at -1 makes the second run do nothing.
  // The flush has to come before descriptor 2 is put back, or buffered text would miss the file.
  void Restore() {
    if (FSaved < 0) return;
    std::fflush(stderr);
    ::dup2(FSaved, 2);
    ::close(FSaved);
    FSaved = -1;
  }
  std::string FFile;
  int FSaved = -1;
};

// The lines of standard error that the library wrote (sanitizer reports would be others).
std::vector<std::string> LibraryLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without its newline counts as a line too.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    // rfind from position 0 can match only at the start of the line, so a line that merely
    // mentions the prefix further on is left out.
    if (line.rfind("Tenholib: ", 0) == 0) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Gives each test its own folder tree and points the environment at it, so that neither the
// library nor the program's routines touch the real home or registry. Members are built in the
// order of their declaration: the fonts, the library, Root, and then the variables that take their
// values from Root. They go in reverse, so the variables are given up before the folder they name.
class TenholibTest : public ::testing::Test {
 protected:
  // LC_ALL outranks LC_MESSAGES and LANG, so the machine's own locale has no say in which country
  // the library preselects. A test that needs another locale sets LC_ALL over this one.
  TenholibTest()
      : FHome("HOME", Root.File("home")),
        FConfig("XDG_CONFIG_HOME", Root.File("home/.config")),
        FPublic("KORVALINJARI_PUBLIC_DOCUMENTS", Root.File("public")),
        FRegistry("KORVALINJARI_REGISTRY_DIR", Root.File("registry")),
        FLcAll("LC_ALL", "C.UTF-8"),
        FLcMessages("LC_MESSAGES", ""),
        FLang("LANG", "") {}

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test calls through a
    // pointer that was not found.
    ASSERT_EQ(L.Error, "");
    fs::create_directories(Documents());
    fs::create_directories(Root.Path() / "public");
  }
  // The executable path outlives the fixture, so one test's path would otherwise still be in force
  // in the next.
  void TearDown() override { SetExecutablePathForTests(""); }

  std::string Documents() const { return Root.Dir() + "home/Documents/"; }
  // A folder of the test, made.
  std::string Folder(const std::string& name) const {
    fs::create_directories(Root.Path() / name);
    return Root.File(name);
  }
  // What the program's registry holds of AppDir under the key the program writes.
  static std::string RegistryAppDir(const std::string& key) {
    // "(none)" stands for a missing key as well as a missing value, and so differs from a value
    // that is there but empty.
    TRegistry reg(TRootKey::HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(key) || !reg.ValueExists("AppDir")) return "(none)";
    return reg.ReadString("AppDir");
  }

  // The fonts (which the file menu frame needs) are found before the home folder changes, in
  // the test run's own home, where the font configuration is read the same way for every test.
  bool FFontsLoaded = !QFontDatabase::families().isEmpty();
  const TTenholib& L = Lib();
  TempDir Root;

 private:
  ScopedEnv FHome, FConfig, FPublic, FRegistry, FLcAll, FLcMessages, FLang;
};

// ---- The library's form ---------------------------------------------------------------------

TEST(TenholibForm, TheDynamicSymbolsAreExactlyTheTenFunctions) {
  // nm -D lists the dynamic symbols, which are the ones dlsym can find, and --defined-only leaves
  // out those the library takes from others.
  const std::string command = std::string("nm -D --defined-only ") + KORV_TENHOLIB_PATH;
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::set<std::string> names;
  std::vector<std::string> all;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
      text.pop_back();
    all.push_back(text);
    // The name is what follows the last space: a line such as "0000000000001139 T CountryCode"
    // gives "CountryCode".
    names.insert(text.substr(text.rfind(' ') + 1));
  }
  // pclose gives the command's exit status; without this check a machine that has no nm would look
  // like a library without symbols.
  ASSERT_EQ(::pclose(pipe), 0) << command;
  // The set swallows a name that is listed twice, so the lines are counted as well.
  EXPECT_EQ(all.size(), 10u);
  EXPECT_EQ(names, kExportNames);
  EXPECT_EQ(Lib().Error, "");
}

TEST(TenholibForm, TheLibraryNeedsNoQt) {
  FILE* pipe = ::popen((std::string("readelf -d ") + KORV_TENHOLIB_PATH).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
    text += buffer;
  ASSERT_EQ(::pclose(pipe), 0);
  // Shows that the output was read and has entries of the expected form; in an empty text the
  // search for "Qt" below would pass for nothing. The entries are the direct dependencies, not
  // those of the libraries they name.
  EXPECT_NE(text.find("(NEEDED)"), std::string::npos);
  EXPECT_EQ(text.find("Qt"), std::string::npos) << text;
}

// ---- Folders --------------------------------------------------------------------------------

TEST_F(TenholibTest, IniDirectoryOfAnInstalledProgramIsTheProgramsOwnDataFolder) {
  fs::create_directories(Root.Path() / "real/prog");
  fs::create_symlink(Root.Path() / "real", Root.Path() / "link");
  // The expected text goes through GetLongFileName too, so the comparison also holds where the
  // test's folder itself has another canonical form.
  const std::string realProg = GetLongFileName(Root.File("real/prog"));
  // In these cases a folder under /usr or /opt gives 1, and Out is then built from the kind in
  // Flags, the company and the program's name in small letters. A folder elsewhere gives 2, and
  // Out is the program folder itself, whatever the company.
  struct Case {
    int32_t Flags;
    std::string Dir;
    int32_t Result;
    std::string LongDir;  // the dir buffer afterwards
    std::string Out;
  };
  const std::string user = Documents() + "Tavo/korvalinjari";
  const std::string usrDir = "/usr/lib/korvalinjari-setup-test";
  const Case cases[] = {
      {2, usrDir, 1, usrDir, user},
      {2, "/opt/korvalinjari-setup-test/bin", 1, "/opt/korvalinjari-setup-test/bin", user},
      {1, usrDir, 1, usrDir, Root.Dir() + "public/Tavo/korvalinjari"},
      // Kind 0, the values that count as 0, and any other kind: the root.
      {0, usrDir, 1, usrDir, "/Tavo/korvalinjari"},
      {-1, usrDir, 1, usrDir, "/Tavo/korvalinjari"},
      {-2, usrDir, 1, usrDir, "/Tavo/korvalinjari"},
      {-3, usrDir, 1, usrDir, "/Tavo/korvalinjari"},
      {5, usrDir, 1, usrDir, "/Tavo/korvalinjari"},
      {-4, usrDir, 1, usrDir, "/Tavo/korvalinjari"},
      // Under /usr by whole folder names, in the case the file system has.
      {2, "/home/u/usr/x", 2, "/home/u/usr/x", "/home/u/usr/x"},
      {2, "/usrx/korvalinjari", 2, "/usrx/korvalinjari", "/usrx/korvalinjari"},
      {2, "/USR/lib/korvalinjari", 2, "/USR/lib/korvalinjari", "/USR/lib/korvalinjari"},
      // The dir buffer gets the folder's canonical form.
      {2, Root.Dir() + "link/prog/", 2, realProg, realProg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Flags) + " " + c.Dir);
    // The call takes the flags by address, so it gets a copy; the last check of the loop shows
    // that it leaves the value alone.
    int32_t flags = c.Flags;
    TBuffer dir = PathBuffer(c.Dir), out = PathBuffer();
    EXPECT_EQ(L.GetIniDirectory(&flags, dir.get(), "Korvalinjari", "Tavo", out.get()), c.Result);
    EXPECT_EQ(dir.Text(), c.LongDir);
    EXPECT_EQ(out.Text(), c.Out);
    EXPECT_EQ(flags, c.Flags);
  }
  // The program installed under /usr finds its INI file in the folder the setup was given.
  SetExecutablePathForTests("/usr/lib/korvalinjari/korvalinjari");
  // Ties the library's answer to the program's own lookup. If the two differed, the setup would
  // write settings into a file that the program does not open.
  EXPECT_EQ(GetIniFileName(2, "Tavo", "korvalinjari"), user + "/korvalinjari.INI");
}

// A new user without a documents folder, on a machine without a public folder: the INI folder
// of the installed program is made in the home, where the program itself looks for it.
TEST_F(TenholibTest, WithoutADocumentsFolderTheIniFolderLiesInTheHomeWhereTheProgramLooks) {
  fs::remove_all(Root.Path() / "home/Documents");
  fs::remove_all(Root.Path() / "public");
  SetExecutablePathForTests("/usr/lib/korvalinjari/korvalinjari");
  const std::string usrDir = "/usr/lib/korvalinjari-setup-test";
  // Hands out the buffer's text after a failed call too, so that the caller can see that it is
  // still "untouched".
  auto iniDirectory = [&](int32_t kind, std::string& out) {
    int32_t flags = kind;
    TBuffer dir = PathBuffer(usrDir), buffer = PathBuffer();
    const int32_t result =
        L.GetIniDirectory(&flags, dir.get(), "Korvalinjari", "Tavo", buffer.get());
    out = buffer.Text();
    return result;
  };
  std::string iniDir;
  EXPECT_EQ(iniDirectory(2, iniDir), 1);
  EXPECT_EQ(iniDir, Documents() + "Tavo/korvalinjari");
  // Asking for the folder has already made Documents; MakeWorkDir, which makes the rest of the
  // path, has not run yet.
  EXPECT_TRUE(fs::is_directory(Documents()));
  EXPECT_EQ(GetIniFileName(2, "Tavo", "korvalinjari"), iniDir + "/korvalinjari.INI");
  // The setup makes the folder and writes the new INI file there.
  TBuffer made = PathBuffer(iniDir);
  ASSERT_EQ(L.MakeWorkDir(made.get(), "", 1), 0);
  const std::string install = Folder("install");
  // With skip at 1 the old file is not read, and the new file gets just its AppDir line.
  int32_t skip = 1, unused = 0;
  ASSERT_EQ(L.ModifyOvsFile("", "Korvalinjari", install.c_str(), "", "", nullptr,
                            TENHOLIB_NO_FOLDER, iniDir.c_str(), "Selvik", &skip, &unused, 0),
            0);
  EXPECT_EQ(
      TIniFile(GetIniFileName(2, "Tavo", "korvalinjari")).ReadString("Application", "AppDir", ""),
      install + "/");
  // Without a public folder there is no INI folder of kind 1.
  TCapturedStderr err(Root.File("err.txt"));
  // Kind 1 needs the public folder that was removed above: the call fails, leaves the buffer as it
  // was and writes one line to standard error.
  EXPECT_EQ(iniDirectory(1, iniDir), -1);
  EXPECT_EQ(iniDir, "untouched");
  EXPECT_EQ(LibraryLines(err.Text()).size(), 1u);

  // A documents folder that cannot be made: the home folder, for both.
  fs::remove_all(Root.Path() / "home/Documents");
  WriteFileBytes(Root.File("home/Documents"), "not a folder");
  EXPECT_EQ(iniDirectory(2, iniDir), 1);
  EXPECT_EQ(iniDir, Root.Dir() + "home/Tavo/korvalinjari");
  EXPECT_EQ(GetIniFileName(2, "Tavo", "korvalinjari"), iniDir + "/korvalinjari.INI");
}

TEST_F(TenholibTest, OldAppDirectoriesComeFromTheRegistryValueThatTheProgramWrites) {
  const std::string key = "Software\\Selvik\\Korvalinjari\\Application";
  // ASSERT_TRUE needs a function that returns nothing, and a failure leaves just the lambda. The
  // registry object goes at the end of each call, before the library reads the value.
  auto writeAppDir = [&](const std::string& value) {
    TRegistry reg(TRootKey::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(key, true));
    ASSERT_TRUE(reg.WriteString("AppDir", value));
  };
  int32_t flags = 2;
  // Two different texts, so that a call that mixed up its two buffers would show as well.
  TBuffer appDir = PathBuffer("keep 1"), iniDir = PathBuffer("keep 2");
  auto call = [&] {
    return L.GetOldAppDirectories(&flags, "Korvalinjari", "Selvik", appDir.get(), iniDir.get());
  };
  // No earlier installation: no registry file at all, then the default text with a "/".
  EXPECT_EQ(call(), -1);
  writeAppDir("NotExist/");
  // The value "NotExist/" gives the same -1 as a registry without the key, and neither buffer is
  // written.
  EXPECT_EQ(call(), -1);
  EXPECT_EQ(appDir.Text(), "keep 1");
  EXPECT_EQ(iniDir.Text(), "keep 2");

  // An installation under /opt: its INI folder is the user's.
  writeAppDir("/opt/korvalinjari-setup-test/");
  EXPECT_EQ(call(), 0);
  // The recorded value ends in "/", the answer does not.
  EXPECT_EQ(appDir.Text(), "/opt/korvalinjari-setup-test");
  EXPECT_EQ(iniDir.Text(), Documents() + "Selvik/korvalinjari");
  // One outside: the INI file lies beside the program.
  const std::string old = Folder("old prog");
  writeAppDir(old + "/");
  EXPECT_EQ(call(), 0);
  EXPECT_EQ(appDir.Text(), GetLongFileName(old));
  EXPECT_EQ(iniDir.Text(), GetLongFileName(old));
  // Another company's key is not this program's.
  EXPECT_EQ(L.GetOldAppDirectories(&flags, "Korvalinjari", "Tavo", appDir.get(), iniDir.get()), -1);
}

TEST_F(TenholibTest, ResultsFillTheirBuffersExactlyAndOneByteMoreIsRefused) {
  const std::size_t max = TENHOLIB_PATH_SIZE - 1;  // the longest text a folder buffer takes
  const std::string usrDir = "/usr/lib/korvalinjari-setup-test";
  // GetIniDirectory: "/" + company + "/korvalinjari" for kind 5.
  for (const std::size_t extra : {0u, 1u}) {
    SCOPED_TRACE(extra);
    // The company stands between "/" and "/korvalinjari", which take 1 + 13 = 14 characters. With
    // max - 14 letters the text is max long and its closing zero fills the last byte; one letter
    // more is one byte too many.
    const std::string company(max - 14 + extra, 'c');
    int32_t flags = 5;
    TBuffer dir = PathBuffer(usrDir), out = PathBuffer();
    TCapturedStderr err(Root.File("err.txt"));
    const int32_t result =
        L.GetIniDirectory(&flags, dir.get(), "Korvalinjari", company.c_str(), out.get());
    const auto lines = LibraryLines(err.Text());
    if (extra == 0) {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(out.Text(), "/" + company + "/korvalinjari");
      EXPECT_EQ(out.Text().size(), max);
      EXPECT_TRUE(lines.empty());
    } else {
      EXPECT_EQ(result, -1);
      EXPECT_EQ(out.Text(), "untouched");
      // The call writes its dir buffer as well, so a refusal has to come before either buffer is
      // changed.
      EXPECT_EQ(dir.Text(), usrDir);
      EXPECT_EQ(lines.size(), 1u);
    }
  }
  // GetOldAppDirectories: the recorded folder itself.
  for (const std::size_t extra : {0u, 1u}) {
    SCOPED_TRACE(extra);
    // "/home/" takes 6 characters, so the folder is max + extra long. The registry value has a "/"
    // more, and yet the shorter one is taken: what must fit is the folder without its last "/".
    const std::string appDirValue = "/home/" + std::string(max - 6 + extra, 'a');
    {
      TRegistry reg(TRootKey::HKEY_LOCAL_MACHINE);
      ASSERT_TRUE(reg.OpenKey("Software\\Selvik\\Korvalinjari\\Application", true));
      ASSERT_TRUE(reg.WriteString("AppDir", appDirValue + "/"));
    }
    int32_t flags = 2;
    TBuffer appDir = PathBuffer(), iniDir = PathBuffer();
    const int32_t result =
        L.GetOldAppDirectories(&flags, "Korvalinjari", "Selvik", appDir.get(), iniDir.get());
    EXPECT_EQ(result, extra == 0 ? 0 : -1);
    EXPECT_EQ(appDir.Text(), extra == 0 ? appDirValue : "untouched");
    // A folder under /home is outside /usr and /opt, so the INI folder is the program folder and
    // both buffers get the same text.
    EXPECT_EQ(iniDir.Text(), extra == 0 ? appDirValue : "untouched");
  }
  // MakeWorkDir: the base folder, "/" and the work folder, made on disk when it fits.
  const std::string base = Folder("w");
  for (const std::size_t extra : {0u, 1u}) {
    SCOPED_TRACE(extra);
    // What remains for the work folder after the base and the "/" between them, so that the whole
    // path is max or max + 1 characters long.
    const std::size_t length = max + extra - base.size() - 1;
    // The first letter differs from run to run, so the folders made by the first cannot be taken
    // for the second's.
    std::string work(1, extra == 0 ? 'a' : 'b');
    // A "/" at every 200th character keeps each name at 199 or 200 characters, below the 255 bytes
    // that common Linux file systems allow for one name. Without it the path would be refused for
    // its name and not for its length.
    while (work.size() < length)
      work += (work.size() % 200 == 199 ? '/' : 'x');
    // A "/" at the very end would leave the path without a last name, so it becomes a letter.
    if (work.back() == '/') work.back() = 'x';
    TBuffer dir = PathBuffer(work);
    EXPECT_EQ(L.MakeWorkDir(dir.get(), base.c_str(), 0), extra == 0 ? 0 : -1);
    const std::string full = base + "/" + work;
    EXPECT_EQ(full.size(), max + extra);
    // When the path does not fit, the buffer keeps the relative name it was given and not a cut
    // path.
    EXPECT_EQ(dir.Text(), extra == 0 ? full : work);
    EXPECT_EQ(DirectoryExists(full), extra == 0);
    EXPECT_EQ(fs::exists(base + "/b"), false);
  }
  // The country list and names are far shorter than their buffers.
  TBuffer list(TENHOLIB_COUNTRY_LIST_SIZE), selected(TENHOLIB_COUNTRY_NAME_SIZE);
  // The result is the number of countries in the list.
  EXPECT_EQ(L.GetCountryList("", "", list.get(), selected.get()), 22);
  EXPECT_LT(list.Text().size(), static_cast<std::size_t>(TENHOLIB_COUNTRY_LIST_SIZE));
  TBuffer name(TENHOLIB_COUNTRY_NAME_SIZE, "No such country");
  int32_t code = -5;
  EXPECT_EQ(L.CountryCode(name.get(), &code), 0);
  EXPECT_EQ(name.Text(), "Finland");
}

TEST_F(TenholibTest, WorkFolderIsMadeWhereItsThreeCasesPutIt) {
  const std::string base = Folder("base");
  struct Case {
    std::string Dir;
    std::string Base;
    int32_t Keep;
    std::string After;  // the dir buffer afterwards, and the folder that then exists
  };
  // None of the three folders exists yet, so this case also shows that missing parents are made.
  const std::string given = Root.Dir() + "given/deep/work";
  const Case cases[] = {
      {given, base, 1, given},                    // a full path kept as given
      {"WorkDir", base, 1, base + "/WorkDir"},    // no folder part: inside the base
      {"sub/work", base, 0, base + "/sub/work"},  // not kept: inside the base
      {"a/b", base + "/", 0, base + "/a/b"},      // the "/" only when missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Dir);
    TBuffer dir = PathBuffer(c.Dir);
    EXPECT_EQ(L.MakeWorkDir(dir.get(), c.Base.c_str(), c.Keep), 0);
    // The buffer goes both ways: the setup's choice goes in and the full path comes out, which is
    // what the setup has to use from then on.
    EXPECT_EQ(dir.Text(), c.After);
    EXPECT_TRUE(DirectoryExists(c.After));
  }
  // The no-folder marker makes nothing and leaves the buffer as it was.
  const std::string empty = Folder("empty");
  TBuffer marker = PathBuffer(TENHOLIB_NO_FOLDER);
  EXPECT_EQ(L.MakeWorkDir(marker.get(), empty.c_str(), 0), 0);
  EXPECT_EQ(marker.Text(), TENHOLIB_NO_FOLDER);
  EXPECT_TRUE(fs::is_empty(empty));
  // A folder that cannot be made (a file stands in its way) is reported, not raised.
  WriteFileBytes(Root.File("file"), "x");
  TBuffer blocked = PathBuffer("WorkDir");
  TCapturedStderr err(Root.File("err.txt"));
  // The result is 0 all the same, so a caller learns of this failure from standard error alone. A
  // path too long for the buffer gives -1 instead.
  EXPECT_EQ(L.MakeWorkDir(blocked.get(), Root.File("file").c_str(), 0), 0);
  const auto lines = LibraryLines(err.Text());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "Tenholib: MakeWorkDir: Cannot create folder " + Root.File("file") + "/WorkDir");
}

TEST_F(TenholibTest, NoWorkDirShowsItsMessageOnOneLineAndGivesTheMarker) {
  TBuffer buffer = PathBuffer();
  TCapturedStderr err(Root.File("err.txt"));
  EXPECT_EQ(L.GetNoWorkDir(buffer.get()), 0);
  EXPECT_EQ(LibraryLines(err.Text()),
            std::vector<std::string>{"Tenholib: message: Tenholib-DLL GetNoWorkDir-proceduuri"});
  EXPECT_EQ(buffer.Text(), "** Ei loydy **");
}

// ---- The INI file copy and removal ----------------------------------------------------------

TEST_F(TenholibTest, OldIniFileIsCopiedOverTheNewOneUnderTheProgramsName) {
  const std::string oldDir = Folder("old"), newDir = Folder("new");
  WriteFileBytes(oldDir + "/korvalinjari.INI", "[Application]\nWorkDir=/w\n");
  WriteFileBytes(newDir + "/korvalinjari.INI", "[Application]\nAppDir=/x/\n");
  // Three buffers with three texts, to show that the call leaves them alone. The calls in the next
  // test pass null for them.
  TBuffer b4 = PathBuffer("four"), b5 = PathBuffer("five"), b6 = PathBuffer("six");
  // The folders with and without their "/".
  EXPECT_EQ(L.ReadOldOvsFile((newDir + "/").c_str(), "Korvalinjari", oldDir.c_str(), b4.get(),
                             b5.get(), b6.get(), 7),
            0);
  // The old file replaces the new one whole: AppDir=/x/ is gone, and the two are not merged.
  EXPECT_EQ(ReadFileBytes(newDir + "/korvalinjari.INI"), "[Application]\nWorkDir=/w\n");
  // The name is passed with a capital K, and the file is written in small letters with .INI in
  // capitals. On a file system that minds the case another spelling would be another file.
  EXPECT_FALSE(fs::exists(newDir + "/Korvalinjari.Ini"));
  EXPECT_EQ(b4.Text() + b5.Text() + b6.Text(), "fourfivesix");
  // No earlier file: nothing happens.
  const std::string other = Folder("other");
  EXPECT_EQ(L.ReadOldOvsFile(other.c_str(), "Korvalinjari", Folder("none").c_str(), b4.get(),
                             b5.get(), b6.get(), 0),
            0);
  EXPECT_TRUE(fs::is_empty(other));
}

TEST_F(TenholibTest, FailedCopyIsReportedAndLeavesTheTargetAsItWas) {
  const std::string oldDir = Folder("old"), newDir = Folder("new");
  WriteFileBytes(oldDir + "/korvalinjari.INI", "[Application]\nWorkDir=/w\n");
  WriteFileBytes(newDir + "/korvalinjari.INI", "kept");
  ::chmod(newDir.c_str(), 0555);
  // The ordinary user has to be able to reach the folders, or the call would fail on the way and
  // not at the write-protected one.
  test::OpenTreeToOthers(Root.Path());
  test::RunAsOrdinaryUser([&] {
    EXPECT_EQ(L.ReadOldOvsFile(newDir.c_str(), "Korvalinjari", oldDir.c_str(), nullptr, nullptr,
                               nullptr, 0),
              -1);
  });
  ::chmod(newDir.c_str(), 0755);
  EXPECT_EQ(ReadFileBytes(newDir + "/korvalinjari.INI"), "kept");
  // One entry means that just the kept file is there, and no half-written copy beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(newDir), fs::directory_iterator()), 1);
  // A new folder that is no folder at all.
  WriteFileBytes(Root.File("file"), "x");
  EXPECT_EQ(L.ReadOldOvsFile(Root.File("file").c_str(), "Korvalinjari", oldDir.c_str(), nullptr,
                             nullptr, nullptr, 0),
            -1);
}

TEST_F(TenholibTest, TempFilesAreTheProgramsIniFileAndAFailedDeletionIsCounted) {
  const std::string dir = Folder("setup");
  WriteFileBytes(dir + "/korvalinjari.INI", "x");
  WriteFileBytes(dir + "/Korvalinjari.INI", "another program's");
  // The result is the number of files that could not be deleted, so 0 is success. The given name
  // is turned into small letters first, which is why the file with the capital K stays.
  EXPECT_EQ(L.RemoveTempFiles(dir.c_str(), "Korvalinjari"), 0);
  EXPECT_FALSE(fs::exists(dir + "/korvalinjari.INI"));
  EXPECT_TRUE(fs::exists(dir + "/Korvalinjari.INI"));
  EXPECT_EQ(L.RemoveTempFiles((dir + "/").c_str(), "Korvalinjari"), 0);  // none left

  WriteFileBytes(dir + "/korvalinjari.INI", "x");
  ::chmod(dir.c_str(), 0555);
  // Deleting a file needs the right to write to its folder, not to the file. The folder has lost
  // that right, so the one file cannot go and the count is 1.
  test::OpenTreeToOthers(Root.Path());
  test::RunAsOrdinaryUser([&] { EXPECT_EQ(L.RemoveTempFiles(dir.c_str(), "Korvalinjari"), 1); });
  ::chmod(dir.c_str(), 0755);
  EXPECT_TRUE(fs::exists(dir + "/korvalinjari.INI"));
}

// ---- Countries and languages ----------------------------------------------------------------

TEST_F(TenholibTest, CountryListPreselectsTheUsersCountryByItsDiallingCode) {
  // The names are joined by "\r" with none at the end, in the library's own order and not quite by
  // the alphabet: Poland comes after Sweden.
  const std::string expectedList =
      "Bulgaria\rCroatia\rCzech Republic\rDenmark\rEstonia\rFinland\rGermany\rHungary\rIceland\r"
      "Ireland\rLatvia\rLithuania\rNorway\rRomania\rRussia\rSerbia\rSlovakia\rSlovenia\rSweden\r"
      "Poland\rUkraine\rUnited Kingdom";
  // Finland is also the answer when no country matches, as for en_US, so the other names are what
  // prove that the locale is read.
  struct Case {
    const char* Locale;
    const char* Selected;
  };
  const Case cases[] = {
      {"C.UTF-8", "Finland"},
      {"fi_FI.UTF-8", "Finland"},
      {"sv_SE.UTF-8", "Sweden"},
      {"en_GB.UTF-8", "United Kingdom"},
      {"sk_SK", "Slovakia"},
      {"ru_RU", "Russia"},
      {"pl_PL.UTF-8", "Poland"},
      // The table holds 42 for the Czech Republic, the locale's country 420: no match.
      {"cs_CZ.UTF-8", "Finland"},
      {"en_US.UTF-8", "Finland"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Locale);
    // Lies over the fixture's LC_ALL for this one case.
    ScopedEnv locale("LC_ALL", c.Locale);
    TBuffer list(TENHOLIB_COUNTRY_LIST_SIZE), selected(TENHOLIB_COUNTRY_NAME_SIZE);
    EXPECT_EQ(L.GetCountryList(nullptr, nullptr, list.get(), selected.get()), 22);
    EXPECT_EQ(list.Text(), expectedList);
    EXPECT_EQ(selected.Text(), c.Selected);
  }
}

TEST_F(TenholibTest, CountryCodeLooksTheNameUpInAnyCase) {
  struct Case {
    const char* Name;
    int32_t Code;
    const char* After;
  };
  // A name that is found keeps the caller's spelling. One that is not found gives the code 0 and
  // is replaced by "Finland", whose own code is 358, so a caller has to look at the code to tell
  // the two apart. Spaces are not trimmed: "Finland " is not found.
  const Case cases[] = {
      {"bulgaria", 359, "bulgaria"},
      {"Czech Republic", 42, "Czech Republic"},
      {"UNITED KINGDOM", 44, "UNITED KINGDOM"},
      {"Finland", 358, "Finland"},
      {"Russia", 7, "Russia"},
      {"Atlantis", 0, "Finland"},
      {"", 0, "Finland"},
      {"Finland ", 0, "Finland"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TBuffer name(TENHOLIB_COUNTRY_NAME_SIZE, c.Name);
    // A start value that no case expects, so a call that left the code unwritten would show even
    // where 0 is the answer.
    int32_t code = -7;
    EXPECT_EQ(L.CountryCode(name.get(), &code), 0);
    EXPECT_EQ(code, c.Code);
    EXPECT_EQ(name.Text(), c.After);
  }
}

TEST_F(TenholibTest, LanguageIdOfAnEnglishLanguageName) {
  struct Case {
    const char* Name;
    int32_t Flag;
  };
  // Each language has one bit of its own, so flags can be joined into a mask. Names match in any
  // case but not with a space behind them, and an unknown name gives 0, which is no language's
  // flag.
  const Case cases[] = {
      {"ENGLISH", 4},     {"finnish", 1},     {"Swedish", 2},    {"German", 8},
      {"Norwegian", 16},  {"Polish", 32},     {"Czech", 64},     {"Slovak", 128},
      {"Hungarian", 256}, {"Spanish", 512},   {"Italian", 1024}, {"Russian", 2048},
      {"Dutch", 4096},    {"Romanian", 8192}, {"French", 16384}, {"Slovenian", 65536},
      {"Bulgarian", 0},   {"Klingon", 0},     {"", 0},           {"English ", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(L.GetLanguageID(c.Name), c.Flag) << c.Name;
  EXPECT_EQ(L.GetLanguageID(nullptr), 0);
}

// ---- Failures -------------------------------------------------------------------------------

TEST_F(TenholibTest, MissingArgumentsAreReportedAndNeverCrossIntoTheCaller) {
  // Both buffers are passed to several of the calls below, so one look at each in the end shows
  // that no failed call wrote to them.
  TBuffer a = PathBuffer(), b = PathBuffer();
  int32_t flags = 2;
  TCapturedStderr err(Root.File("err.txt"));
  EXPECT_EQ(L.GetNoWorkDir(nullptr), -1);
  EXPECT_EQ(L.GetIniDirectory(nullptr, a.get(), "Korvalinjari", "Tavo", b.get()), -1);
  EXPECT_EQ(L.GetIniDirectory(&flags, a.get(), "Korvalinjari", "Tavo", nullptr), -1);
  EXPECT_EQ(L.GetOldAppDirectories(&flags, nullptr, "Tavo", a.get(), b.get()), -1);
  EXPECT_EQ(L.ReadOldOvsFile(nullptr, "Korvalinjari", "/", nullptr, nullptr, nullptr, 0), -1);
  EXPECT_EQ(L.GetCountryList(nullptr, nullptr, nullptr, b.get()), -1);
  // "untouched" is no country, so a call that looked the name up before it checked its arguments
  // would have written "Finland" over it.
  EXPECT_EQ(L.CountryCode(a.get(), nullptr), -1);
  EXPECT_EQ(L.RemoveTempFiles("/", nullptr), -1);
  EXPECT_EQ(L.MakeWorkDir(nullptr, "/", 0), -1);
  EXPECT_EQ(L.ModifyOvsFile("/", "Korvalinjari", "/", nullptr, nullptr, nullptr, TENHOLIB_NO_FOLDER,
                            "/", "Selvik", nullptr, nullptr, 0),
            -1);
  const auto lines = LibraryLines(err.Text());
  // Ten calls and ten lines: each failure is reported once.
  EXPECT_EQ(lines.size(), 10u);
  for (const std::string& line : lines)
    EXPECT_NE(line.find(": no "), std::string::npos) << line;
  EXPECT_EQ(a.Text(), "untouched");
  EXPECT_EQ(b.Text(), "untouched");
}

// ---- The settings migration -----------------------------------------------------------------

// The ListSize of the recent files is never written; keys the migration does not carry
// (SoundOn, File4 beyond ListSize, the window's keys) stay behind.
constexpr const char* kOldIni =
    "[Application]\n"
    "AppDir=/old/prog/\n"
    "WorkDir=@ROOT@old work\n"
    "[Forms]\n"
    "MainForm=1,2,3,4\n"
    "[RecentFiles]\n"
    "ListSize=3\n"
    "File1=@ROOT@designs/a.Vuv\n"
    "File2=\n"
    "File3=@ROOT@designs/c.Vuv\n"
    "File4=@ROOT@designs/d.Vuv\n"
    "[Settings]\n"
    "SoundOn=0\n"
    "InterfaceLanq=4\n"
    "InterfaceCharSet=0\n"
    "PrinterLanq=8\n"
    "PrinterCharSet=204\n";

std::string WithRoot(std::string text, const std::string& root) {
  // The search starts from the front again after each replacement, so root itself must not hold
  // "@ROOT@", or the loop would not end.
  for (std::size_t at = text.find("@ROOT@"); at != std::string::npos; at = text.find("@ROOT@"))
    text.replace(at, 6, root);
  return text;
}

// Adds an old installation, a new one and the user's INI folder to the private tree. It also keeps
// the program's global settings, because the tests read the migrated file with the program's own
// routines, and those write to the globals.
class MigrationTest : public TenholibTest {
 protected:
  void SetUp() override {
    TenholibTest::SetUp();
    // Saved before a test can change them; TearDown puts them back in the same order, the
    // interface first and the printouts second.
    FSavedLanq = {InterfaceLanq, PrinterLanq};
    FSavedCharSet = {InterfaceCharSet, PrinterCharSet};
    FSavedFlags = {SoundOn, ShowHintBar};
    FSavedUpdateMode = UpdateMode;
    FSavedHints = ApplicationHints();
    FSavedMasks = {UILanguageMask, PrintLanguageMask};
    Install = Folder("install");
    // English gets both its files, .TEN for the interface and .PEN for the printouts, and German
    // just .TGR. So a chosen German can fill in the interface language alone.
    for (const char* file : {"Korvalinjari.TEN", "Korvalinjari.PEN", "Korvalinjari.TGR"})
      WriteFileBytes(Install + "/" + file, "");
    OldDir = Folder("old prog");
    NewDir = Documents() + "Tavo/korvalinjari";
    fs::create_directories(NewDir);
    fs::create_directories(Root.Path() / "designs");
    for (const char* file : {"a.Vuv", "c.Vuv", "d.Vuv"})
      WriteFileBytes(Root.Dir() + "designs/" + file, "");
  }
  // These are globals of the whole test process, so a later test would otherwise start with this
  // one's languages, sounds and hints.
  void TearDown() override {
    InterfaceLanq = FSavedLanq[0];
    PrinterLanq = FSavedLanq[1];
    InterfaceCharSet = FSavedCharSet[0];
    PrinterCharSet = FSavedCharSet[1];
    SoundOn = FSavedFlags[0];
    ShowHintBar = FSavedFlags[1];
    UpdateMode = FSavedUpdateMode;
    ApplicationHints() = FSavedHints;
    ApplyApplicationHints();
    UILanguageMask = FSavedMasks[0];
    PrintLanguageMask = FSavedMasks[1];
    TenholibTest::TearDown();
  }

  // Calls ModifyOvsFile with the fixture's folders; a test that needs another old or program
  // folder changes OldDir or Install first. A null languageName means that none was chosen, a
  // skipOld of 1 leaves the old file unread, and an empty newDir stands for NewDir.
  int32_t Migrate(const char* languageName, const std::string& workDir, int32_t skipOld = 0,
                  const std::string& newDir = "") {
    // The call takes this and skipOld by address, so both are values of this one call.
    int32_t unused = 99;
    return L.ModifyOvsFile(OldDir.c_str(), "Korvalinjari", Install.c_str(), "four", "five",
                           languageName, workDir.c_str(),
                           (newDir.empty() ? NewDir : newDir).c_str(), "Selvik", &skipOld, &unused,
                           1);
  }
  std::string NewIni() const { return ReadFileBytes(NewDir + "/korvalinjari.INI"); }
  // Root.Dir() ends in "/", so "@ROOT@designs" becomes a full path without another one.
  std::string R(const std::string& text) const { return WithRoot(text, Root.Dir()); }

  std::string Install, OldDir, NewDir;

 private:
  std::array<TLanguageFlag, 2> FSavedLanq{};
  std::array<uint16_t, 2> FSavedCharSet{};
  std::array<bool, 2> FSavedFlags{};
  int32_t FSavedUpdateMode = 0;
  TApplicationHints FSavedHints;
  std::array<uint32_t, 2> FSavedMasks{};
};

TEST_F(MigrationTest, TheProgramReadsTheCarriedSettingsFromItsOwnIniFile) {
  WriteFileBytes(OldDir + "/korvalinjari.INI", R(kOldIni));
  // Both arguments lose to the old file, which has a work folder and both languages of its own:
  // neither "new work" nor German's 8 for the interface appears below.
  ASSERT_EQ(Migrate("German", Root.Dir() + "new work"), 0);

  // In the order of writing, each under its condition.
  EXPECT_EQ(NewIni(), R("[Application]\n"
                        "AppDir=@ROOT@install/\n"
                        "WorkDir=@ROOT@old work\n"
                        "\n"
                        "[Settings]\n"
                        "InterfaceCharSet=0\n"
                        "PrinterCharSet=204\n"
                        "InterfaceLanq=4\n"
                        "PrinterLanq=8\n"
                        "\n"
                        "[RecentFiles]\n"
                        "File1=@ROOT@designs/a.Vuv\n"
                        "File3=@ROOT@designs/c.Vuv\n"));

  // The program, installed under /usr, finds the file and reads it with its own routines.
  SetExecutablePathForTests("/usr/lib/korvalinjari/korvalinjari");
  const std::string iniName = GetIniFileName(2, "Tavo", "korvalinjari");
  EXPECT_EQ(iniName, NewDir + "/korvalinjari.INI");
  const TIniFile ini(iniName);
  EXPECT_EQ(ini.ReadString("Application", "WorkDir", ""), Root.Dir() + "old work");
  // Values other than the expected ones, so that the checks below can pass only if the file was
  // read.
  InterfaceLanq = PrinterLanq = 1;
  InterfaceCharSet = PrinterCharSet = 7;
  // The program takes the languages whose files its folder holds.
  WriteFileBytes(Install + "/Korvalinjari.PGR", "");
  ScanLanguageFiles(Install, "Korvalinjari", true);
  ReadUserSettings(ini, "Settings", 0);
  // 4 is the flag of English and 8 that of German, as GetLanguageID gives them.
  EXPECT_EQ(InterfaceLanq, 4u);
  EXPECT_EQ(PrinterLanq, 8u);
  EXPECT_EQ(InterfaceCharSet, 0);
  EXPECT_EQ(PrinterCharSet, 204);
  EXPECT_TRUE(SoundOn);  // not carried over
  TTMSFrame fileMenu;
  fileMenu.ReadMRUList(ini);
  // File2 is empty and File4 lies beyond the ListSize of 3, so File1 and File3 are left, in their
  // order.
  EXPECT_EQ(fileMenu.MRUFiles(),
            (std::vector<std::string>{Root.Dir() + "designs/a.Vuv", Root.Dir() + "designs/c.Vuv"}));
  // The program folder in the registry, for the setup of a later version.
  EXPECT_EQ(RegistryAppDir("Software\\Selvik\\Korvalinjari\\Application"), Install + "/");
  int32_t flags = 2;
  TBuffer appDir = PathBuffer(), iniDir = PathBuffer();
  EXPECT_EQ(L.GetOldAppDirectories(&flags, "Korvalinjari", "Selvik", appDir.get(), iniDir.get()),
            0);
  // Closes the circle: the folder that this setup recorded, with its "/", is what the next setup
  // is given as the old program folder, without it.
  EXPECT_EQ(appDir.Text(), GetLongFileName(Install));
}

TEST_F(MigrationTest, EachKeyIsCarriedUnderItsCondition) {
  // One migration for each case: the old file, the chosen language and the setup's work folder go
  // in, and what follows AppDir comes out. Without an old file neither the language nor the work
  // folder is written, so an empty Expected with "English" and "/new/w" is intended.
  struct Case {
    const char* What;
    const char* OldIni;        // nullptr: no earlier file
    const char* LanguageName;  // nullptr: none chosen
    std::string WorkDir;
    int32_t SkipOld;
    const char* Expected;  // the new file after its AppDir line
  };
  const std::string marker = TENHOLIB_NO_FOLDER;
  // In the case of the large ListSize, keys match in any case and the first one wins, so
  // file7=/d/g.Vuv beats the later File7. File01 and FileX are not spelled as a plain number and
  // are dropped, and the rest is written by number: File1 before File7. A migration that tried
  // every number up to 2147483647 would take far too long. In the earlier cases a character set of
  // -1 is left out, but one of 0 is written.
  const Case cases[] = {
      {"the marker as work folder writes none", "[Application]\nWorkDir=/old/w\n", nullptr, marker,
       0, ""},
      {"the old work folder wins", "[Application]\nWorkDir=/old/w\n", nullptr, "/new/w", 0,
       "WorkDir=/old/w\n"},
      {"the setup's work folder where the old file has none", "[Settings]\nSoundOn=1\n", nullptr,
       "/new/w", 0, "WorkDir=/new/w\n"},
      {"no language chosen: the old file's languages only",
       "[Settings]\nPrinterLanq=16\nInterfaceCharSet=-1\n", nullptr, marker, 0,
       "\n[Settings]\nPrinterLanq=16\n"},
      {"without an old file no language", nullptr, "English", "/new/w", 0, ""},
      {"the chosen language fills in the interface only where its printout file is missing",
       "[Application]\n", "German", marker, 0, "\n[Settings]\nInterfaceLanq=8\n"},
      {"a language installed for both fills in both", "[Application]\n", "english", marker, 0,
       "\n[Settings]\nInterfaceLanq=4\nPrinterLanq=4\n"},
      {"a language without files fills in nothing", "[Application]\n", "French", marker, 0, ""},
      {"Finnish is always there", "[Application]\n", "Finnish", marker, 0,
       "\n[Settings]\nInterfaceLanq=1\nPrinterLanq=1\n"},
      {"the old file's language wins over the chosen one", "[Settings]\nInterfaceLanq=2\n",
       "English", marker, 0, "\n[Settings]\nInterfaceLanq=2\nPrinterLanq=4\n"},
      {"a language of 0 is not written, a character set of 0 is",
       "[Settings]\nInterfaceLanq=0\nPrinterCharSet=0\n", nullptr, marker, 0,
       "\n[Settings]\nPrinterCharSet=0\n"},
      {"skipping the old file writes only the program folder", kOldIni, "English", "/new/w", 1, ""},
      {"recent files by their numbers up to ListSize, however large",
       "[RecentFiles]\nfile7=/d/g.Vuv\nListSize=2147483647\nFile1=/d/a.Vuv\nFile01=/d/x.Vuv\n"
       "File7=/d/second.Vuv\nFileX=/d/y.Vuv\n",
       nullptr, marker, 0, "\n[RecentFiles]\nFile1=/d/a.Vuv\nFile7=/d/g.Vuv\n"},
      {"no recent files for a ListSize of 0", "[RecentFiles]\nListSize=0\nFile1=/d/a.Vuv\n",
       nullptr, marker, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Both files go, so that no case finds what the one before it wrote.
    fs::remove(NewDir + "/korvalinjari.INI");
    fs::remove(OldDir + "/korvalinjari.INI");
    if (c.OldIni) WriteFileBytes(OldDir + "/korvalinjari.INI", R(c.OldIni));
    EXPECT_EQ(Migrate(c.LanguageName, c.WorkDir, c.SkipOld), 0);
    // AppDir is written in each case, whatever else is carried, and so is the registry value
    // below.
    EXPECT_EQ(NewIni(), R("[Application]\nAppDir=@ROOT@install/\n") + c.Expected);
    EXPECT_EQ(RegistryAppDir("Software\\Selvik\\Korvalinjari\\Application"), Install + "/");
  }
}

TEST_F(MigrationTest, RegistryKeepsTheFirst255CharactersOfTheProgramFolder) {
  // 5 + 300 = 305 characters. The folder is not made on the disk: ModifyOvsFile takes its text as
  // given. The registry gets "/opt/", 250 letters and a "/", while the INI file keeps all of it.
  Install = "/opt/" + std::string(300, 'p');
  ASSERT_EQ(Migrate(nullptr, TENHOLIB_NO_FOLDER), 0);
  EXPECT_EQ(RegistryAppDir("Software\\Selvik\\Korvalinjari\\Application"),
            Install.substr(0, 255) + "/");
  EXPECT_EQ(NewIni(), "[Application]\nAppDir=" + Install + "/\n");
}

TEST_F(MigrationTest, AFailedCallLeavesTheNewIniFileAsItWasAndWritesNothing) {
  // A temporary folder of the test's own, so the search for leftovers at the end sees nothing of
  // other processes.
  ScopedEnv tmp("TMPDIR", Folder("tmp"));
  const std::string kept = "[Application]\nAppDir=/kept/\n";
  // 7 MiB of work folder, which the migration would carry into a new file that already holds 2
  // MiB, so the result would be about 9 MiB.
  const std::string hugeWork = "/w/" + std::string(7u << 20, 'w');
  const std::string longInstall = "/opt/" + std::string(16u << 20, 'p');
  // In the second case "/opt/" and TENHOLIB_PATH_SIZE - 5 letters make TENHOLIB_PATH_SIZE
  // characters, which leaves no byte for the closing zero. An empty InstallDir keeps the fixture's
  // folder, and an empty OldIni means no old file.
  const struct {
    const char* What;
    std::string OldIni;
    std::string InstallDir;
    std::string WorkDir;
  } cases[] = {
      {"a 16 MiB program folder", "", longInstall, "/new/w"},
      {"a program folder one byte longer than a folder buffer", "",
       "/opt/" + std::string(TENHOLIB_PATH_SIZE - 5, 'p'), "/new/w"},
      {"a work folder that no INI line can hold, after the program folder was taken",
       "[Settings]\nSoundOn=1\n", "", "/new\nw"},
      {"a file that would grow past what an INI file may be to be read",
       "[Application]\nWorkDir=" + hugeWork + "\n", "", "/new/w"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    fs::remove(OldDir + "/korvalinjari.INI");
    if (!c.OldIni.empty()) WriteFileBytes(OldDir + "/korvalinjari.INI", c.OldIni);
    WriteFileBytes(NewDir + "/korvalinjari.INI", kept);
    if (!c.InstallDir.empty()) Install = c.InstallDir;
    // The new file already holds a large part of what an INI file may be.
    if (c.OldIni.find(hugeWork) != std::string::npos)
      WriteFileBytes(NewDir + "/korvalinjari.INI",
                     kept + "[Big]\nA=" + std::string(2u << 20, 'a') + "\n");
    // Read after the large file is in place, so each case is compared with what the call really
    // found.
    const std::string before = NewIni();
    TCapturedStderr err(Root.File("err.txt"));
    EXPECT_EQ(Migrate(nullptr, c.WorkDir), -1);
    const auto lines = LibraryLines(err.Text());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ModifyOvsFile"), std::string::npos);
    // Compared by hand, since EXPECT_EQ would print both texts, megabytes of them, when they
    // differ.
    EXPECT_TRUE(NewIni() == before) << "the new INI file changed";
    // The registry must not name a program folder whose INI file was not written. As nothing
    // clears the registry between the cases, this also covers the ones before.
    EXPECT_EQ(RegistryAppDir("Software\\Selvik\\Korvalinjari\\Application"), "(none)");
    Install = Folder("install");
  }
  // The longest program folder a folder buffer takes is written, and a later call into the same
  // folder reads the file back.
  Install = "/opt/" + std::string(TENHOLIB_PATH_SIZE - 6, 'p');
  fs::remove(OldDir + "/korvalinjari.INI");
  fs::remove(NewDir + "/korvalinjari.INI");
  ASSERT_EQ(Migrate(nullptr, TENHOLIB_NO_FOLDER), 0);
  // "/opt/" and TENHOLIB_PATH_SIZE - 6 letters are TENHOLIB_PATH_SIZE - 1 characters, the longest
  // that fits with its zero. The "/" added in the file does not count against that limit.
  EXPECT_EQ(NewIni(), "[Application]\nAppDir=" + Install + "/\n");
  Install = Folder("install");
  WriteFileBytes(OldDir + "/korvalinjari.INI", R(kOldIni));
  ASSERT_EQ(Migrate("English", "/new/w"), 0);
  // The second call has replaced the long AppDir line with the short one.
  EXPECT_EQ(TIniFile(NewDir + "/korvalinjari.INI").ReadString("Application", "AppDir", ""),
            Install + "/");
  // Nothing is left behind in the temporary folder.
  for (const auto& entry : fs::directory_iterator(GetTempDir()))
    EXPECT_EQ(entry.path().filename().string().rfind("tenholib.", 0), std::string::npos)
        << entry.path();
}

// An empty folder is no folder: never the file system's root, where a setup run by the
// administrator could write an INI file that every user shares.
TEST_F(MigrationTest, AnEmptyFolderIsNeverTheFileSystemsRoot) {
  // What an empty folder, a "/" and the file's name would make.
  const std::string atRoot = "/korvalinjari.INI";
  // The test deletes this file at its end if a call has written it, so it must not touch one that
  // was there before.
  if (fs::exists(atRoot)) GTEST_SKIP() << atRoot << " exists on this machine";
  WriteFileBytes(OldDir + "/korvalinjari.INI", R(kOldIni));
  int32_t skip = 0, unused = 0;
  {
    TCapturedStderr err(Root.File("err.txt"));
    EXPECT_EQ(L.ModifyOvsFile(OldDir.c_str(), "Korvalinjari", Install.c_str(), "", "", nullptr,
                              "/new/w", "", "Selvik", &skip, &unused, 0),
              -1);
    EXPECT_EQ(L.ReadOldOvsFile("", "Korvalinjari", OldDir.c_str(), nullptr, nullptr, nullptr, 0),
              -1);
    EXPECT_EQ(LibraryLines(err.Text()).size(), 2u);
  }
  // The refused call has not written the registry either.
  EXPECT_EQ(RegistryAppDir("Software\\Selvik\\Korvalinjari\\Application"), "(none)");
  // An empty old folder holds no earlier file: nothing is carried, nothing fails.
  const std::string before = ReadFileBytes(OldDir + "/korvalinjari.INI");
  // An empty old folder is no error, while an empty new one above is: there is nothing to copy,
  // but there would be nowhere to write.
  EXPECT_EQ(L.ReadOldOvsFile(NewDir.c_str(), "Korvalinjari", "", nullptr, nullptr, nullptr, 0), 0);
  EXPECT_FALSE(fs::exists(NewDir + "/korvalinjari.INI"));
  EXPECT_EQ(L.ModifyOvsFile("", "Korvalinjari", Install.c_str(), "", "", nullptr, "/new/w",
                            NewDir.c_str(), "Selvik", &skip, &unused, 0),
            0);
  // skip is 0, yet "/new/w" is not written: without an old file the work folder is left out.
  EXPECT_EQ(NewIni(), "[Application]\nAppDir=" + Install + "/\n");
  EXPECT_EQ(L.RemoveTempFiles("", "Korvalinjari"), 0);
  // The old INI file is still whole, so no call with an empty folder fell back on another folder's
  // file.
  EXPECT_EQ(ReadFileBytes(OldDir + "/korvalinjari.INI"), before);
  const bool written = fs::exists(atRoot);
  // Removed before the check, so that a failing run does not leave the file behind and make the
  // next one skip the test.
  if (written) fs::remove(atRoot);
  EXPECT_FALSE(written) << atRoot << " was written";
}

TEST_F(MigrationTest, UnreadableOldFileLeavesOnlyTheProgramFolder) {
  WriteFileBytes(OldDir + "/korvalinjari.INI", R(kOldIni));
  // The user has to reach the folders and write to the new one, so that the old file, which is
  // closed to all, is the one thing that stands in the way.
  test::OpenTreeToOthers(Root.Path());
  ::chmod((OldDir + "/korvalinjari.INI").c_str(), 0);
  ::chmod(NewDir.c_str(), 0777);
  test::RunAsOrdinaryUser([&] { EXPECT_EQ(Migrate("English", "/new/w"), 0); });
  // The call returned 0: an old file that cannot be read counts as none, so neither the chosen
  // English nor "/new/w" is written.
  EXPECT_EQ(NewIni(), R("[Application]\nAppDir=@ROOT@install/\n"));
}

TEST_F(MigrationTest, NewIniFileThatCannotBeWrittenIsReported) {
  WriteFileBytes(OldDir + "/korvalinjari.INI", R(kOldIni));
  WriteFileBytes(NewDir + "/korvalinjari.INI", "[Application]\nAppDir=/kept/\n");
  ::chmod(NewDir.c_str(), 0555);
  test::OpenTreeToOthers(Root.Path());
  // Unlike an old file that cannot be read, a new one that cannot be written fails the whole call.
  test::RunAsOrdinaryUser([&] { EXPECT_EQ(Migrate("English", "/new/w"), -1); });
  ::chmod(NewDir.c_str(), 0755);
  EXPECT_EQ(NewIni(), "[Application]\nAppDir=/kept/\n");
  // A new folder that is a file.
  WriteFileBytes(Root.File("file"), "x");
  // The capture starts after the first failed call, so the one line counted below belongs to the
  // second.
  TCapturedStderr err(Root.File("err.txt"));
  EXPECT_EQ(Migrate("English", "/new/w", 0, Root.File("file")), -1);
  const auto lines = LibraryLines(err.Text());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("ModifyOvsFile"), std::string::npos);
  // The message names the full path that was tried, which tells the user what stands in the way.
  EXPECT_NE(lines[0].find(Root.File("file") + "/korvalinjari.INI"), std::string::npos);
}

}  // namespace
}  // namespace korvalinjari
