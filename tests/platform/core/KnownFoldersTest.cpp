/*
 * Checks how the user's folders are worked out from environment variables and the user-dirs.dirs
 * file, how paths are split and judged, and how files are probed and read. The tests that touch
 * the disk build their files in a TempDir, and ScopedEnv objects set the variables for the length
 * of a block. The same folder function is asked again under changed variables and must answer
 * anew, so a result kept from an earlier call would fail here.
 */
#include "KnownFolders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "TestSupport.h"

namespace korvalinjari {
namespace {

using test::ScopedEnv;
using test::TempDir;
using test::WriteFileBytes;

TEST(KnownFolders, FoldersFollowTheEnvironment) {
  TempDir tmp;
  ScopedEnv home("HOME", tmp.Dir());  // a trailing slash is dropped
  // With these four empty, the first two folders fall back to places below HOME and the third to
  // /tmp; the public folder has no fallback and stays empty.
  ScopedEnv config("XDG_CONFIG_HOME", "");
  ScopedEnv data("XDG_DATA_HOME", "");
  ScopedEnv temp("TMPDIR", "");
  ScopedEnv pub("KORVALINJARI_PUBLIC_DOCUMENTS", "");
  const std::string h = tmp.Path().string();
  EXPECT_EQ(HomeFolder(), h);
  EXPECT_EQ(RoamingAppDataFolder(), h + "/.config");
  EXPECT_EQ(LocalAppDataFolder(), h + "/.local/share");
  EXPECT_EQ(DocumentsFolder(), h + "/Documents");
  EXPECT_EQ(TempFolder(), "/tmp");
  EXPECT_EQ(PublicDocumentsFolder(), "");
  {
    // These hide the outer values until the block ends. None of the folders is made first, so the
    // answers can't depend on their existence.
    ScopedEnv config2("XDG_CONFIG_HOME", h + "/cfg/");
    ScopedEnv data2("XDG_DATA_HOME", h + "/data");
    ScopedEnv temp2("TMPDIR", h + "/t/");
    ScopedEnv pub2("KORVALINJARI_PUBLIC_DOCUMENTS", "/srv/public/");
    EXPECT_EQ(RoamingAppDataFolder(), h + "/cfg");
    EXPECT_EQ(LocalAppDataFolder(), h + "/data");
    EXPECT_EQ(TempFolder(), h + "/t");
    EXPECT_EQ(PublicDocumentsFolder(), "/srv/public");
  }
}

TEST(KnownFolders, DocumentsFolderFromTheXdgUserDirs) {
  TempDir tmp;
  const std::string h = tmp.Path().string();
  ScopedEnv home("HOME", h);
  ScopedEnv config("XDG_CONFIG_HOME", h + "/cfg");
  // The loop below writes user-dirs.dirs into this folder, so going on without it would be
  // pointless.
  ASSERT_TRUE(ForceDirectories(h + "/cfg"));
  struct Case {
    const char* Content;
    std::string Expected;
  };
  // Spaces around the name and the equals sign, a carriage return and escaped quotes are all coped
  // with, and both $HOME and ${HOME} are expanded. A commented line, a relative path or a longer
  // name such as XDG_DOCUMENTS_DIRX counts as no entry, which gives Documents below HOME.
  const Case cases[] = {
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Työpöytä\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumentit\"\n",
       h + "/Dokumentit"},
      {"XDG_DOCUMENTS_DIR=\"/data/docs/\"\r\n", "/data/docs"},
      {"  XDG_DOCUMENTS_DIR = \"${HOME}/My \\\"Docs\\\"\"\n", h + "/My \"Docs\""},
      {"#XDG_DOCUMENTS_DIR=\"$HOME/Old\"\n", h + "/Documents"},
      {"XDG_DOCUMENTS_DIR=\"relative/path\"\n", h + "/Documents"},
      {"XDG_DOCUMENTS_DIRX=\"$HOME/No\"\n", h + "/Documents"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Content);
    WriteFileBytes(h + "/cfg/user-dirs.dirs", c.Content);
    EXPECT_EQ(DocumentsFolder(), c.Expected);
  }
}

TEST(KnownFolders, ExecutablePathCanBeSetForTests) {
  // Kept before the override, to compare with once it is taken back.
  const std::string real = ExecutablePath();
  EXPECT_TRUE(FileExists(real));
  EXPECT_EQ(real[0], '/');
  SetExecutablePathForTests("/opt/Tavo/Korvalinjari/korvalinjari");
  EXPECT_EQ(ExecutablePath(), "/opt/Tavo/Korvalinjari/korvalinjari");
  EXPECT_TRUE(IsUnderProgramFiles(ExecutablePath()));
  // An empty path ends the override; left in place, it would reach later tests in the same
  // process.
  SetExecutablePathForTests("");
  EXPECT_EQ(ExecutablePath(), real);
}

TEST(KnownFolders, ProgramFilesAreUsrUsrLocalAndOpt) {
  struct Case {
    const char* Path;
    bool Under;
  };
  // A match needs whole path parts, so /usrx and /optimal fail, and the bare folders are not under
  // themselves. Dots are resolved first: /home/../usr/bin/k counts as /usr/bin/k, while
  // /usr/../home/k becomes /home/k and fails.
  for (const Case c :
       {Case{"/usr/bin/korvalinjari", true}, Case{"/usr/local/bin/k", true}, Case{"/opt/k/k", true},
        Case{"/usrx/bin/k", false}, Case{"/optimal/k", false}, Case{"/home/u/usr/bin/k", false},
        Case{"/usr", false}, Case{"/opt/", false}, Case{"usr/bin/k", false},
        Case{"/home/../usr/bin/k", true}, Case{"/usr/../home/k", false}, Case{"", false}}) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(IsUnderProgramFiles(c.Path), c.Under);
  }
}

TEST(KnownFolders, PathHelpersSplitAFolderItsFileNameAndTheExtension) {
  EXPECT_EQ(IncludeTrailingSlash("/a/b"), "/a/b/");
  EXPECT_EQ(IncludeTrailingSlash("/a/b/"), "/a/b/");
  // An empty folder turns into the root, not into a relative path.
  EXPECT_EQ(IncludeTrailingSlash(""), "/");
  EXPECT_EQ(ExcludeTrailingSlash("/a/b/"), "/a/b");
  EXPECT_EQ(ExcludeTrailingSlash("/a/b"), "/a/b");
  // The slash stays with the folder, so folder plus file name gives the whole path back.
  EXPECT_EQ(ExtractFilePath("/a/b/c.txt"), "/a/b/");
  EXPECT_EQ(ExtractFilePath("c.txt"), "");
  EXPECT_EQ(ExtractFileName("/a/b/c.txt"), "c.txt");
  EXPECT_EQ(ExtractFileName("/a/b/"), "");
  // Only the last dot after the last slash counts, and it belongs to the extension; the dot in b.d
  // is ignored.
  EXPECT_EQ(ExtractFileExt("/a/b.d/c.tar.gz"), ".gz");
  EXPECT_EQ(ExtractFileExt("/a/b.d/c"), "");
  EXPECT_EQ(ExtractFileExt("Korvalinjari.TSW"), ".TSW");
  EXPECT_EQ(ChangeFileExt("/a/b.d/korvalinjari", ".INI"), "/a/b.d/korvalinjari.INI");
  EXPECT_EQ(ChangeFileExt("/a/x.Vuv", ".bak"), "/a/x.bak");
  EXPECT_EQ(ChangeFileExt("/a/x.Vuv", ""), "/a/x");
}

TEST(KnownFolders, ForceDirectoriesAndExistence) {
  TempDir tmp;
  const std::string deep = tmp.File("a/b/c");
  EXPECT_FALSE(DirectoryExists(deep));
  // Makes the missing parents a and a/b as well, and accepts the trailing slash.
  EXPECT_TRUE(ForceDirectories(deep + "/"));
  EXPECT_TRUE(DirectoryExists(deep));
  EXPECT_FALSE(FileExists(deep));
  EXPECT_TRUE(ForceDirectories(deep));  // already there
  test::WriteFileBytes(deep + "/f", "x");
  EXPECT_TRUE(FileExists(deep + "/f"));
  EXPECT_FALSE(DirectoryExists(deep + "/f"));
  EXPECT_FALSE(ForceDirectories(deep + "/f/g"));  // a file stands in the way
  EXPECT_FALSE(ForceDirectories(""));
  EXPECT_FALSE(FileExists(""));
}

// Every reader of the program reads through ReadAllBytes: only a regular file is read, up to
// the reader's limit; a pipe or a device is refused at once, never waited on or read forever.
TEST(KnownFolders, ReadAllBytesReadsOnlyRegularFilesUpToTheLimit) {
  namespace fs = std::filesystem;
  TempDir tmp;
  constexpr std::size_t kLimit = 4096;
  WriteFileBytes(tmp.File("plain"), "abc");
  WriteFileBytes(tmp.File("empty"), "");
  WriteFileBytes(tmp.File("full"), std::string(kLimit, 'x'));
  WriteFileBytes(tmp.File("large"), std::string(kLimit + 1, 'x'));
  ASSERT_EQ(::mkfifo(tmp.File("pipe").c_str(), 0600), 0);
  // A link is judged by its target: the one to a plain file is read, those to a pipe or device are
  // refused.
  fs::create_symlink(tmp.File("plain"), tmp.File("link"));
  fs::create_symlink(tmp.File("pipe"), tmp.File("pipelink"));
  fs::create_symlink("/dev/zero", tmp.File("zero"));
  fs::create_symlink("/dev/null", tmp.File("null"));
  fs::create_directory(tmp.File("folder"));
  struct Case {
    std::string Path;
    int Error;
    std::string Bytes;
  };
  // The limit itself is allowed: 4096 bytes are read whole, 4097 give EFBIG and no bytes at all.
  const Case cases[] = {
      {tmp.File("plain"), 0, "abc"},
      {tmp.File("empty"), 0, ""},
      {tmp.File("link"), 0, "abc"},
      {tmp.File("full"), 0, std::string(kLimit, 'x')},
      {tmp.File("large"), EFBIG, ""},
      {tmp.File("pipe"), ENOTREGULAR, ""},
      {tmp.File("pipelink"), ENOTREGULAR, ""},
      {tmp.File("zero"), ENOTREGULAR, ""},
      {tmp.File("null"), ENOTREGULAR, ""},
      {tmp.File("folder"), EISDIR, ""},
      {tmp.File("missing"), ENOENT, ""},
      {"", ENOENT, ""},
  };
  // A pipe without a writer can block its reader and /dev/zero never ends, so a broken check could
  // hang here.
  test::RunInChild([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Path);
      // Filled beforehand to prove that old content is replaced on success and cleared on failure.
      std::string bytes = "left over";
      EXPECT_EQ(ReadAllBytes(c.Path, bytes, kLimit), c.Error);
      EXPECT_EQ(bytes, c.Bytes);
    }
    // A file of the system that tells no size is read to its end all the same.
    std::string status;
    EXPECT_EQ(ReadAllBytes("/proc/self/status", status, kLimit), 0);
    EXPECT_NE(status.find("Pid:"), std::string::npos);
  });
  EXPECT_EQ(ReadErrorText(ENOTREGULAR, kLimit), "not a regular file");
  EXPECT_EQ(ReadErrorText(EFBIG, kLimit), "larger than 4096 bytes");
  EXPECT_EQ(ReadErrorText(ENOENT, kLimit), "No such file or directory");

  // A file the user may not read.
  test::OpenTreeToOthers(tmp.Path());
  ::chmod(tmp.File("plain").c_str(), 0200);
  // Root would pass the permission check, hence the ordinary user. The tree is opened first so
  // that EACCES comes from the file's mode and not from a folder above it.
  test::RunAsOrdinaryUser([&] {
    std::string bytes;
    EXPECT_EQ(ReadAllBytes(tmp.File("plain"), bytes, kLimit), EACCES);
  });
}

// The private folder: the runtime folder when it is the user's alone, else the cache folder.
TEST(KnownFolders, PrivateFolderIsTheUsersOwn) {
  TempDir tmp;
  const std::string h = tmp.Path().string();
  ScopedEnv home("HOME", h);
  ScopedEnv cache("XDG_CACHE_HOME", "");
  ASSERT_TRUE(ForceDirectories(h + "/run"));
  ::chmod((h + "/run").c_str(), 0700);
  struct Case {
    std::string Runtime, Cache, Expected;
  };
  // The runtime folder must be absolute, exist and be closed to others: "run" is refused although
  // h + "/run" exists. The cache folder must be absolute too, or .cache below HOME is used.
  const Case cases[] = {
      {h + "/run", "", h + "/run"},    {h + "/run/", h + "/c", h + "/run"},
      {"", "", h + "/.cache"},         {"", h + "/c/", h + "/c"},
      {"", "relative", h + "/.cache"}, {h + "/missing", "", h + "/.cache"},
      {"run", "", h + "/.cache"},      {h + "/open", h + "/c", h + "/c"},  // others may enter it
  };
  ASSERT_TRUE(ForceDirectories(h + "/open"));
  ::chmod((h + "/open").c_str(), 0755);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Runtime + " | " + c.Cache);
    // Set anew in each pass, so no case sees the values of the one before.
    ScopedEnv runtime("XDG_RUNTIME_DIR", c.Runtime);
    ScopedEnv cacheHome("XDG_CACHE_HOME", c.Cache);
    EXPECT_EQ(PrivateFolder(), c.Expected);
  }
}

}  // namespace
}  // namespace korvalinjari
