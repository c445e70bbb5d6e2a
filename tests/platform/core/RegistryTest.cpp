/*
 * Drives TRegistry against real files in a temporary folder: where a hive file lies, what its text
 * looks like, and what happens when a write cannot go through. The folder comes from the
 * environment, so a test must set the variables before it uses a registry. Values go in through
 * one object and are checked in the raw file or through a second object, which can know them only
 * from that file. The last test does the same with two processes writing at once.
 */
#include "Registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "TestSupport.h"

namespace korvalinjari {
namespace {

using test::ReadFileBytes;
using test::ScopedEnv;
using test::TempDir;

// Three variables are asked in turn: the registry folder's own one, then XDG_CONFIG_HOME, then
// HOME. One set to an empty text counts as not set.
TEST(Registry, HiveFilesLieInTheRegistryFolder) {
  TempDir tmp;
  {
    // The slash at the end must not survive: "reg/" comes back as "reg".
    ScopedEnv dir("KORVALINJARI_REGISTRY_DIR", tmp.Dir() + "reg/");
    EXPECT_EQ(TRegistry::RegistryFolder(), tmp.File("reg"));
    EXPECT_EQ(TRegistry().HiveFileName(), tmp.File("reg/HKEY_CURRENT_USER.ini"));
    EXPECT_EQ(TRegistry(TRootKey::HKEY_LOCAL_MACHINE).HiveFileName(),
              tmp.File("reg/HKEY_LOCAL_MACHINE.ini"));
  }
  ScopedEnv dir("KORVALINJARI_REGISTRY_DIR", "");
  ScopedEnv home("HOME", tmp.Path().string());
  {
    // HOME is set as well at this point, so this also shows that XDG_CONFIG_HOME goes first.
    ScopedEnv config("XDG_CONFIG_HOME", tmp.File("cfg"));
    EXPECT_EQ(TRegistry::RegistryFolder(), tmp.File("cfg/Selvik/registry"));
  }
  ScopedEnv config("XDG_CONFIG_HOME", "");
  EXPECT_EQ(TRegistry::RegistryFolder(), tmp.File(".config/Selvik/registry"));
}

TEST(Registry, ValuesRoundTripThroughTheHiveFile) {
  TempDir tmp;
  ScopedEnv dir("KORVALINJARI_REGISTRY_DIR", tmp.File("deep/reg"));
  TRegistry reg;
  EXPECT_FALSE(reg.OpenKey("Software\\Selvik\\Korvalinjari", false));
  // A leading backslash means "from the root" and is dropped from CurrentPath.
  ASSERT_TRUE(reg.OpenKey("\\Software\\Selvik\\Korvalinjari", true));
  EXPECT_FALSE(std::filesystem::exists(tmp.File("deep")));  // nothing written yet
  EXPECT_EQ(reg.CurrentPath(), "Software\\Selvik\\Korvalinjari");
  EXPECT_FALSE(reg.ValueExists("Version"));
  // A missing value reads as an empty text or 0, so only ValueExists tells it from a stored one.
  EXPECT_EQ(reg.ReadString("Version"), "");
  EXPECT_EQ(reg.ReadInteger("Count"), 0);
  ASSERT_TRUE(reg.WriteString("Version", "5.2.1"));
  ASSERT_TRUE(reg.WriteInteger("Count", -12));
  ASSERT_TRUE(reg.WriteString("", "default value"));
  // The exact bytes fix the format: the key path in brackets, the values in the order written, and
  // "@" for the value with the empty name. The first write has also made both missing folders.
  EXPECT_EQ(ReadFileBytes(tmp.File("deep/reg/HKEY_CURRENT_USER.ini")),
            "[Software\\Selvik\\Korvalinjari]\nVersion=5.2.1\nCount=-12\n@=default value\n");
  reg.CloseKey();
  EXPECT_FALSE(reg.ValueExists("Version"));
  EXPECT_FALSE(reg.WriteString("Version", "x"));  // no key open

  TRegistry other;
  EXPECT_TRUE(other.KeyExists("SOFTWARE\\selvik"));  // a key with a key below it
  EXPECT_TRUE(other.KeyExists("software\\selvik\\korvalinjari\\"));
  // Keys match by whole names between backslashes, so the beginning of a name is no key.
  EXPECT_FALSE(other.KeyExists("Software\\Selv"));
  // This key has no section of its own in the file; it exists only as part of a longer path.
  ASSERT_TRUE(other.OpenKeyReadOnly("software\\SELVIK"));
  ASSERT_TRUE(other.OpenKey("korvalinjari", false));  // relative to the open key
  EXPECT_EQ(other.ReadString("VERSION"), "5.2.1");
  EXPECT_EQ(other.ReadInteger("count"), -12);
  EXPECT_EQ(other.ReadInteger("Version"), 0);  // no integer
  EXPECT_EQ(other.ReadString(""), "default value");
  EXPECT_TRUE(other.DeleteValue("Count"));
  EXPECT_FALSE(other.DeleteValue("Count"));
  EXPECT_FALSE(other.ValueExists("Count"));

  // The other hive is a file of its own.
  TRegistry machine(TRootKey::HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(machine.KeyExists("Software\\Selvik\\Korvalinjari"));
}

TEST(Registry, RefusedWriteReturnsFalseAndIsNotFatal) {
  TempDir tmp;
  test::WriteFileBytes(tmp.File("file"), "x");
  ScopedEnv dir("KORVALINJARI_REGISTRY_DIR", tmp.File("file/reg"));  // a file stands in the way
  TRegistry reg;
  // Opening with creation succeeds even here, because it writes nothing; the trouble shows at the
  // first write.
  ASSERT_TRUE(reg.OpenKey("Software\\Selvik", true));
  EXPECT_FALSE(reg.WriteString("A", "1"));
  EXPECT_FALSE(reg.WriteInteger("B", 2));
  // A refused value must not linger in memory as if it had been stored.
  EXPECT_FALSE(reg.ValueExists("A"));
  EXPECT_EQ(ReadFileBytes(tmp.File("file")), "x");
}

// A link planted at a hive file's name, or at its lock's, is not followed: the write is
// refused and the files the links point to stay as they were.
TEST(Registry, ALinkAtTheHiveFileIsNotWrittenThrough) {
  TempDir tmp;
  ScopedEnv dir("KORVALINJARI_REGISTRY_DIR", tmp.File("reg"));
  std::filesystem::create_directories(tmp.Path() / "reg");
  test::WriteFileBytes(tmp.File("victim"), "precious");
  std::filesystem::create_symlink(tmp.File("victim"), tmp.File("reg/HKEY_LOCAL_MACHINE.ini"));
  // This link's target does not exist, so opening the lock through it with creation would make the
  // file looked for below.
  std::filesystem::create_symlink(tmp.File("lock victim"),
                                  tmp.File("reg/HKEY_LOCAL_MACHINE.ini.lock"));
  TRegistry reg(TRootKey::HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKey("Software\\Selvik\\Korvalinjari\\Application", true));
  EXPECT_FALSE(reg.WriteString("AppDir", "/usr/lib/korvalinjari/"));
  EXPECT_EQ(ReadFileBytes(tmp.File("victim")), "precious");
  EXPECT_FALSE(std::filesystem::exists(tmp.File("lock victim")));
  // Replacing the link by a new file would leave the victim whole too, so the link itself is
  // checked.
  EXPECT_TRUE(std::filesystem::is_symlink(tmp.File("reg/HKEY_LOCAL_MACHINE.ini")));
}

// Two programs writing values into one hive at the same time keep each other's values.
TEST(Registry, TwoProcessesWritingOneHiveKeepEveryValue) {
  TempDir tmp;
  ScopedEnv dir("KORVALINJARI_REGISTRY_DIR", tmp.File("reg"));
  constexpr int kValues = 150;
  std::vector<pid_t> writers;
  for (int p = 0; p < 2; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child builds its own TRegistry and leaves by _exit, which runs no destructors; the
    // copied TempDir is therefore not torn down while the other writer is still busy.
    if (pid == 0) {
      TRegistry reg(TRootKey::HKEY_LOCAL_MACHINE);
      bool all = reg.OpenKey("Software\\Selvik\\Korvalinjari\\Application", true);
      // The write stands left of &&, so it is carried out even after an earlier one has failed.
      for (int i = 0; i < kValues; ++i)
        all = reg.WriteInteger("v" + std::to_string(p) + "_" + std::to_string(i), i) && all;
      ::_exit(all ? 0 : 1);
    }
    writers.push_back(pid);
  }
  for (const pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write reported failure";
  }
  TRegistry reg(TRootKey::HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Selvik\\Korvalinjari\\Application"));
  int kept = 0;
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < kValues; ++i) {
      const std::string name = "v" + std::to_string(p) + "_" + std::to_string(i);
      // ValueExists is needed for i = 0, since a lost value would read as 0 too. All 2 * 150 = 300
      // must be there.
      kept += reg.ValueExists(name) && reg.ReadInteger(name) == i ? 1 : 0;
    }
  }
  EXPECT_EQ(kept, 2 * kValues);
}

}  // namespace
}  // namespace korvalinjari
