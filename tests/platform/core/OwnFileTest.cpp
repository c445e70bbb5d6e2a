#include "OwnFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// What stands at a name the program writes, and what opening it as the program's own file
// finds: only a regular file (of the user's own, where asked) is opened, never through a link,
// never a pipe, a device or a folder, and nothing waits for a pipe's reader. A missing file is
// made.
TEST(OwnFile, OnlyARegularFileOfTheUsersOwnIsOpened) {
  TempDir tmp;
  WriteFileBytes(tmp.File("own"), "own");
  WriteFileBytes(tmp.File("victim"), "precious");
  fs::create_symlink(tmp.File("victim"), tmp.File("link"));
  fs::create_symlink(tmp.File("nothing"), tmp.File("dangling"));
  fs::create_symlink("/dev/zero", tmp.File("zero"));
  ASSERT_EQ(::mkfifo(tmp.File("pipe").c_str(), 0666), 0);
  fs::create_directory(tmp.File("folder"));
  WriteFileBytes(tmp.File("others"), "someone else's");
  ::chmod(tmp.File("others").c_str(), 0666);
  const bool chowned = ::geteuid() == 0 && ::chown(tmp.File("others").c_str(), 65534, 65534) == 0;
  struct Case {
    const char* Name;
    bool UsersOwn;
    TForeignFile Foreign;
  };
  const Case cases[] = {
      {"own", true, TForeignFile::None},          {"new", true, TForeignFile::None},
      {"link", false, TForeignFile::Link},        {"dangling", false, TForeignFile::Link},
      {"zero", false, TForeignFile::Link},        {"pipe", false, TForeignFile::NotRegular},
      {"folder", false, TForeignFile::NotRegular}, {"others", true, TForeignFile::OtherUsers},
      {"others", false, TForeignFile::None},
  };
  for (const Case& c : cases) {
    if (std::string(c.Name) == "others" && !chowned) continue;
    SCOPED_TRACE(std::string(c.Name) + (c.UsersOwn ? ", the user's own" : ""));
    EXPECT_EQ(ForeignFileAt(tmp.File(c.Name), c.UsersOwn),
              std::string(c.Name) == "new" ? TForeignFile::None : c.Foreign);
    test::RunInChild(
        [&] {
          TForeignFile foreign = TForeignFile::Link;
          const int fd = OpenOwnFile(tmp.File(c.Name), O_WRONLY | O_CREAT | O_APPEND, 0600,
                                     c.UsersOwn, foreign);
          EXPECT_EQ(foreign, c.Foreign);
          EXPECT_EQ(fd >= 0, c.Foreign == TForeignFile::None);
          if (fd >= 0) {
            EXPECT_EQ(::write(fd, "+", 1), 1);
            // Blocking again: the caller writes a regular file as any other.
            EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
            ::close(fd);
          }
        },
        20);
  }
  EXPECT_EQ(ReadFileBytes(tmp.File("own")), "own+");
  EXPECT_EQ(ReadFileBytes(tmp.File("new")), "+");
  EXPECT_EQ(ReadFileBytes(tmp.File("victim")), "precious");
  EXPECT_FALSE(fs::exists(tmp.File("nothing")));
  EXPECT_EQ(fs::status(tmp.File("pipe")).type(), fs::file_type::fifo);
  if (chowned) {
    EXPECT_EQ(ReadFileBytes(tmp.File("others")), "someone else's+");
  }
}

}  // namespace
}  // namespace korvalinjari
