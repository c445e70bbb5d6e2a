#include "AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "Cp1252.h"
#include "Exceptions.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// The names in a folder.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    names.insert(e.path().filename().string());
  return names;
}

// The message of the error a save raises; empty when it raises none.
std::string SaveError(const std::string& path, std::string_view bytes) {
  try {
    WriteFileAtomically(path, bytes);
  } catch (const EInOutError& e) {
    return e.what();
  }
  return {};
}

// Whether files without a name can be made in the folder.
bool HasUnnamedFiles(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// A save in a child process that dies half-way through its writing, as a killed program does.
void KilledSave(const std::string& path, std::string_view bytes, bool unnamedFiles) {
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    SetAtomicWriteHooksForTests({[] { ::_exit(9); }, !unnamedFiles});
    WriteFileAtomically(path, bytes);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9) << "the save was not stopped";
}

TEST(AtomicFile, AFileTheUserMayNotWriteOrNoRegularFileIsNotReplaced) {
  TempDir tmp;
  WriteFileBytes(tmp.File("readonly"), "old");
  ::chmod(tmp.File("readonly").c_str(), 0444);
  WriteFileBytes(tmp.File("others"), "old");  // the super-user's, closed to others
  ::chmod(tmp.File("others").c_str(), 0644);
  WriteFileBytes(tmp.File("open"), "old");
  ::chmod(tmp.File("open").c_str(), 0666);
  ASSERT_EQ(::mkfifo(tmp.File("pipe").c_str(), 0666), 0);
  fs::create_symlink(tmp.File("pipe"), tmp.File("pipelink"));
  fs::create_symlink(tmp.File("readonly"), tmp.File("readonlylink"));
  // A device of its own (where the test may make one), never one of the system's.
  const bool device = ::mknod(tmp.File("device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  ::chmod(tmp.Path().c_str(), 0777);
  test::OpenTreeToOthers(tmp.Path());
  struct Case {
    std::string Name, Replaced, Cause;  // the file that would be replaced; "" when saved
    bool AsOrdinaryUser;
  };
  const Case cases[] = {
      {"readonly", "readonly", "the file is write-protected (Permission denied)", false},
      {"readonlylink", "readonly", "the file is write-protected (Permission denied)", false},
      {"readonly", "readonly", "the file is write-protected (Permission denied)", true},
      {"others", "others", "the file is write-protected (Permission denied)", true},
      {"pipe", "pipe", "it is not a regular file", false},
      {"pipelink", "pipe", "it is not a regular file", false},
      {"device", "device", "it is not a regular file", false},
      {"open", "", "", true},
      {"new", "", "", true},
  };
  for (const Case& c : cases) {
    if (c.Name == "device" && !device) continue;
    SCOPED_TRACE(c.Name + (c.AsOrdinaryUser ? " as an ordinary user" : ""));
    auto check = [&] {
      const std::string error = SaveError(tmp.File(c.Name), "new");
      if (c.Replaced.empty()) {
        EXPECT_EQ(error, "");
        EXPECT_EQ(ReadFileBytes(tmp.File(c.Name)), "new");
      } else {
        EXPECT_EQ(error, "Cannot save file " + tmp.File(c.Replaced) + ": " + c.Cause);
      }
    };
    if (c.AsOrdinaryUser)
      test::RunAsOrdinaryUser(check);
    else
      check();
  }
  EXPECT_EQ(ReadFileBytes(tmp.File("readonly")), "old");
  EXPECT_EQ(ReadFileBytes(tmp.File("others")), "old");
  EXPECT_EQ(fs::status(tmp.File("pipe")).type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_symlink(tmp.File("pipelink")));
  if (device) {
    EXPECT_EQ(fs::status(tmp.File("device")).type(), fs::file_type::character);
  }
  EXPECT_EQ(fs::status(tmp.File("readonly")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Nothing else was left in the folder.
  std::set<std::string> expected{"readonly", "others",       "open", "pipe",
                                 "pipelink", "readonlylink", "new"};
  if (device) expected.insert("device");
  EXPECT_EQ(Entries(tmp.Path()), expected);
}

// A save that dies half-way leaves the old file whole and, where the file system has files
// without a name, no file at all; elsewhere its partial temporary, which the next save removes.
TEST(AtomicFile, AKilledSaveLeavesNoPartialFileBehind) {
  const std::string bytes(1 << 20, 'n');
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "with unnamed files" : "with named temporaries");
    TempDir tmp;
    const std::string path = tmp.File("design.Vuv");
    WriteFileBytes(path, "old");
    if (unnamed && !HasUnnamedFiles(tmp.Dir())) {
      std::printf("The temporary folder has no unnamed files; the tmpfs test covers them.\n");
      continue;
    }
    KilledSave(path, bytes, unnamed);
    EXPECT_EQ(ReadFileBytes(path), "old");
    const std::set<std::string> left = Entries(tmp.Path());
    if (unnamed) {
      EXPECT_EQ(left, std::set<std::string>{"design.Vuv"});
    } else {
      ASSERT_EQ(left.size(), 2u);
      const std::string temp = *std::next(left.begin());
      EXPECT_EQ(temp.rfind("design.Vuv.~", 0), 0u) << temp;
      EXPECT_LT(fs::file_size(tmp.Path() / temp), bytes.size());  // partial
    }
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(Entries(tmp.Path()), std::set<std::string>{"design.Vuv"});
  }
}

// A file whose name is as long as the file system takes (250 and 255 bytes, a letter of two
// bytes where the temporary's name is cut) is saved whichever way the save writes: its temporary
// takes only the first whole characters of the name, and one that a killed save left is removed by
// the next save.
TEST(AtomicFile, ANameAsLongAsTheFileSystemTakesIsSaved) {
  for (const std::string& base :
       {std::string("suunnitelma_") + std::string(234, 'x') + ".Vuv",
        std::string(227, 'a') + std::string("\xC3\xA4") + std::string(22, 'b') + ".Vuv"}) {
    SCOPED_TRACE(base.size());
    ASSERT_TRUE(base.size() == 250 || base.size() == 255);
    for (const bool unnamed : {true, false}) {
      SCOPED_TRACE(unnamed ? "with unnamed files" : "with named temporaries");
      TempDir tmp;
      const std::string path = tmp.File(base);
      SetAtomicWriteHooksForTests({{}, !unnamed});
      EXPECT_EQ(SaveError(path, "first"), "");
      EXPECT_EQ(SaveError(path, "second"), "");
      EXPECT_EQ(ReadFileBytes(path), "second");
      EXPECT_EQ(Entries(tmp.Path()), std::set<std::string>{base});
      if (unnamed) continue;
      KilledSave(path, std::string(1 << 20, 'n'), false);
      const std::set<std::string> left = Entries(tmp.Path());
      ASSERT_EQ(left.size(), 2u);
      for (const std::string& name : left) {
        if (name == base) continue;
        EXPECT_LE(name.size(), 255u);
        const std::size_t cut = name.find(".~");
        ASSERT_NE(cut, std::string::npos);
        EXPECT_EQ(base.compare(0, cut, name, 0, cut), 0) << name;
        EXPECT_TRUE(IsValidUtf8(name)) << "cut inside a letter";
      }
      EXPECT_EQ(ReadFileBytes(path), "second");
      EXPECT_EQ(SaveError(path, "third"), "");
      EXPECT_EQ(Entries(tmp.Path()), std::set<std::string>{base});
    }
    SetAtomicWriteHooksForTests({});
  }
}

// A save removes only its own file's temporaries whose process has ended, that the user owns,
// and of exactly the pattern: never another file.
TEST(AtomicFile, StaleTemporariesOfTheFileAreRemovedAndNothingElse) {
  TempDir tmp;
  const std::string dead = std::to_string(test::EndedProcessId());
  const std::string self = std::to_string(::getpid());
  struct Case {
    std::string Name;
    bool Removed;
  };
  const Case cases[] = {
      {"a.ini.~" + dead + "_0.tmp", true},
      {"a.ini.~" + dead + "_12.tmp", true},
      {"a.ini.~1_0.tmp", false},  // the init process runs
      {"a.ini.~" + self + "_0.tmp", false},
      {"a.ini.~" + dead + "_0.tmp.bak", false},
      {"a.ini.~" + dead + "_.tmp", false},
      {"a.ini.~" + dead + "x_0.tmp", false},
      {"a.ini.~-" + dead + "_0.tmp", false},
      {"a.ini." + dead + "_0.tmp", false},
      {"b.ini.~" + dead + "_0.tmp", false},
      {"xa.ini.~" + dead + "_0.tmp", false},
      {"a.ini.~" + dead + "_0.TMP", false},
  };
  for (const Case& c : cases)
    WriteFileBytes(tmp.File(c.Name), "partial");
  // Of the pattern but no file of the user's: a folder, a link (and what it points to), a file
  // of another user.
  const std::string folder = "a.ini.~" + dead + "_1.tmp";
  const std::string link = "a.ini.~" + dead + "_2.tmp";
  const std::string foreign = "a.ini.~" + dead + "_3.tmp";
  fs::create_directory(tmp.File(folder));
  WriteFileBytes(tmp.File("target"), "kept");
  fs::create_symlink(tmp.File("target"), tmp.File(link));
  WriteFileBytes(tmp.File(foreign), "partial");
  const bool chowned = ::chown(tmp.File(foreign).c_str(), 65534, 65534) == 0;

  WriteFileAtomically(tmp.File("a.ini"), "[S]\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_NE(fs::exists(tmp.File(c.Name)), c.Removed);
  }
  EXPECT_TRUE(fs::is_directory(tmp.File(folder)));
  EXPECT_TRUE(fs::is_symlink(tmp.File(link)));
  EXPECT_EQ(ReadFileBytes(tmp.File("target")), "kept");
  EXPECT_NE(fs::exists(tmp.File(foreign)), !chowned);
  EXPECT_EQ(ReadFileBytes(tmp.File("a.ini")), "[S]\n");
}

// On a small tmpfs: a killed save leaves nothing, and a save that does not fit fails naming the
// file and the cause, keeps the old file and leaves no temporary, whichever way it writes.
TEST(AtomicFile, OnAFullTmpfsTheOldFileStaysAndNothingIsLeft) {
  TempDir tmp;
  const std::string mountPoint = tmp.File("mnt");
  fs::create_directory(mountPoint);
  test::RunInChild([&] {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("korv", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
      test::SkipInChild(std::string("this test cannot mount a tmpfs here: ") +
                        std::strerror(errno));
    const std::string path = mountPoint + "/settings.ini";
    WriteFileAtomically(path, "old");
    ASSERT_TRUE(HasUnnamedFiles(mountPoint));
    KilledSave(path, std::string(100000, 'n'), true);
    EXPECT_EQ(Entries(mountPoint), std::set<std::string>{"settings.ini"});
    for (const bool unnamed : {true, false}) {
      SCOPED_TRACE(unnamed ? "with unnamed files" : "with named temporaries");
      SetAtomicWriteHooksForTests({{}, !unnamed});
      const std::string error = SaveError(path, std::string(400000, 'n'));
      EXPECT_EQ(error,
                "Cannot save file " + path + ": write failed (" + std::strerror(ENOSPC) + ")");
      EXPECT_EQ(ReadFileBytes(path), "old");
      EXPECT_EQ(Entries(mountPoint), std::set<std::string>{"settings.ini"});
    }
    SetAtomicWriteHooksForTests({});
  });
}


// A file the program saves by a name of its own: a link planted at the name is refused, not
// followed, and the file it points to (or the missing file it names) stays as it was; a file of
// the user's own at the name is replaced.
TEST(AtomicFile, AFileOfTheProgramsOwnNameFollowsNoLink) {
  TempDir tmp;
  WriteFileBytes(tmp.File("victim"), "precious");
  fs::create_symlink(tmp.File("victim"), tmp.File("link.ini"));
  fs::create_symlink(tmp.File("nothing"), tmp.File("dangling.ini"));
  ASSERT_EQ(::mkfifo(tmp.File("pipe").c_str(), 0666), 0);
  fs::create_symlink(tmp.File("pipe"), tmp.File("pipelink.ini"));
  WriteFileBytes(tmp.File("own.ini"), "old");
  const struct {
    const char* Name;
    const char* Cause;  // "" when saved
  } cases[] = {{"link.ini", "it is a symbolic link"},
               {"dangling.ini", "it is a symbolic link"},
               {"pipelink.ini", "it is a symbolic link"},
               {"pipe", "it is not a regular file"},
               {"own.ini", ""},
               {"new.ini", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string error;
    try {
      WriteOwnFileAtomically(tmp.File(c.Name), "new");
    } catch (const EInOutError& e) {
      error = e.what();
    }
    if (*c.Cause == '\0') {
      EXPECT_EQ(error, "");
      EXPECT_EQ(fs::symlink_status(tmp.File(c.Name)).type(), fs::file_type::regular);
      EXPECT_EQ(ReadFileBytes(tmp.File(c.Name)), "new");
    } else {
      EXPECT_EQ(error, "Cannot save file " + tmp.File(c.Name) + ": " + c.Cause);
    }
  }
  EXPECT_EQ(ReadFileBytes(tmp.File("victim")), "precious");
  EXPECT_FALSE(fs::exists(tmp.File("nothing")));
  EXPECT_EQ(fs::status(tmp.File("pipe")).type(), fs::file_type::fifo);
  for (const char* link : {"link.ini", "dangling.ini", "pipelink.ini"})
    EXPECT_TRUE(fs::is_symlink(tmp.File(link))) << link;
  EXPECT_EQ(Entries(tmp.Path()), (std::set<std::string>{"victim", "link.ini", "dangling.ini",
                                                         "pipe", "pipelink.ini", "own.ini",
                                                         "new.ini"}));
}

// The temporary names of a save are made anew, never taken over: links and pipes planted at
// every name the next saves would try are passed over, none is followed or opened (nothing
// waits), and the save gives up with its error rather than write through one. The saves run as
// on a file system without unnamed files, where the temporaries have names.
TEST(AtomicFile, LinksAndPipesAtTheTemporaryNamesAreNeverFollowed) {
  TempDir tmp;
  WriteFileBytes(tmp.File("victim"), "precious");
  // The number the next temporary takes, seen half-way through a save.
  std::string seen;
  SetAtomicWriteHooksForTests({[&] {
                                 for (const std::string& name : Entries(tmp.Path()))
                                   if (name.starts_with("a.ini.~")) seen = name;
                               },
                               true});
  WriteFileAtomically(tmp.File("a.ini"), "first");
  ASSERT_FALSE(seen.empty());
  const std::string stem = seen.substr(0, seen.rfind('_') + 1);
  const long next = std::stol(seen.substr(stem.size())) + 1;
  for (long n = next; n < next + 200; ++n) {
    const std::string name = tmp.File(stem + std::to_string(n) + ".tmp");
    if (n % 2 == 0)
      fs::create_symlink(tmp.File("victim"), name);
    else
      ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0);
  }
  SetAtomicWriteHooksForTests({nullptr, true});
  for (const auto save : {&WriteFileAtomically, &WriteOwnFileAtomically}) {
    std::string error;
    try {
      save(tmp.File("a.ini"), "second");
    } catch (const EInOutError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find("cannot create a file in its folder"), std::string::npos) << error;
  }
  SetAtomicWriteHooksForTests({});
  EXPECT_EQ(ReadFileBytes(tmp.File("victim")), "precious");
  EXPECT_EQ(ReadFileBytes(tmp.File("a.ini")), "first");
}

}  // namespace
}  // namespace korvalinjari
