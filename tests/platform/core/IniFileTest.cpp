#include "IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "KnownFolders.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;
using Strings = std::vector<std::string>;

TEST(IniFile, ReadsNamesWithoutRegardToCaseValuesAsTheyStandAndTheFirstKeyWins) {
  TempDir tmp;
  const std::string path = tmp.File("a.ini");
  WriteFileBytes(path,
                 "; leading comment\r\n"
                 "orphan=before any section\r\n"
                 "[Settings]\r\n"
                 "  InterfaceLanq =  4  \r\n"
                 "Name=\"quoted\" ; not a comment\r\n"
                 "Empty=\r\n"
                 "interfacelanq=99\r\n"
                 "no equals sign\r\n"
                 "; Commented=1\r\n"
                 "[ Colors ]\n"
                 "Pen=$FF\n"
                 "[settings]\n"
                 "Late=1\n"
                 "[Ääkköset]\n"
                 "Nimi=Pääkäyttäjä");  // no line end at the end of the file
  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("SETTINGS", "interfaceLANQ", "x"), "4");  // first occurrence wins
  EXPECT_EQ(ini.ReadInteger("settings", "InterfaceLanq", 0), 4);
  EXPECT_EQ(ini.ReadString("Settings", "Name", ""), "\"quoted\" ; not a comment");
  EXPECT_EQ(ini.ReadString("Settings", "Empty", "default"), "");
  EXPECT_EQ(ini.ReadString("Settings", "no equals sign", "none"), "none");
  EXPECT_EQ(ini.ReadString("Settings", "; Commented", "none"), "none");
  EXPECT_EQ(ini.ReadString("Settings", "Late", "only the first section counts"),
            "only the first section counts");
  EXPECT_EQ(ini.ReadString("", "orphan", "none"), "none");
  EXPECT_EQ(ini.ReadInteger("colors", "Pen", 0), 255);
  EXPECT_EQ(ini.ReadString("Ääkköset", "Nimi", ""), "Pääkäyttäjä");
  EXPECT_EQ(ini.ReadSections(), (Strings{"Settings", "Colors", "Ääkköset"}));
  EXPECT_EQ(ini.ReadSection("SETTINGS"), (Strings{"InterfaceLanq", "Name", "Empty"}));
  EXPECT_EQ(ini.ReadSectionValues("Settings"),
            (Strings{"InterfaceLanq=4", "Name=\"quoted\" ; not a comment", "Empty="}));
  EXPECT_TRUE(ini.SectionExists("colors"));
  EXPECT_FALSE(ini.SectionExists("Missing"));
  EXPECT_TRUE(ini.ValueExists("Settings", "EMPTY"));
  EXPECT_FALSE(ini.ValueExists("Settings", "Late"));
}

TEST(IniFile, IntegersAreDecimalOrHexadecimalAndBooleansAreIntegers) {
  TempDir tmp;
  TIniFile ini(tmp.File("n.ini"));
  struct Case {
    const char* Text;
    int Expected;  // -7 is the default: not an integer
  };
  const Case cases[] = {{"42", 42},
                        {"-17", -17},
                        {"+8", 8},
                        {"$1F", 31},
                        {"0x1f", 31},
                        {"0XFF", 255},
                        {"$FFFFFFFF", -1},
                        {"-$10", -16},
                        {"2147483647", 2147483647},
                        {"-2147483648", -2147483647 - 1},
                        {"2147483648", -7},
                        {"$100000000", -7},
                        {"", -7},
                        {"12a", -7},
                        {"1.5", -7},
                        {"$", -7},
                        {"0x", -7},
                        {"- 1", -7},
                        {"AB", -7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    ASSERT_TRUE(ini.WriteString("N", "V", c.Text));
    EXPECT_EQ(ini.ReadInteger("N", "V", -7), c.Expected);
  }
  ASSERT_TRUE(ini.WriteBool("B", "T", true));
  ASSERT_TRUE(ini.WriteBool("B", "F", false));
  ASSERT_TRUE(ini.WriteString("B", "Two", "2"));
  ASSERT_TRUE(ini.WriteString("B", "Word", "true"));
  EXPECT_TRUE(ini.ReadBool("B", "T", false));
  EXPECT_FALSE(ini.ReadBool("B", "F", true));
  EXPECT_TRUE(ini.ReadBool("B", "Two", false));
  EXPECT_FALSE(ini.ReadBool("B", "Word", false));  // no integer: the default
  EXPECT_TRUE(ini.ReadBool("B", "Missing", true));
  ASSERT_TRUE(ini.WriteInteger("N", "Neg", -123));
  EXPECT_EQ(ini.ReadString("N", "Neg", ""), "-123");
  EXPECT_EQ(ReadFileBytes(tmp.File("n.ini")),
            "[N]\nV=AB\nNeg=-123\n\n[B]\nT=1\nF=0\nTwo=2\nWord=true\n");
}

// Writing changes only the line it must; comments, unknown sections and odd lines stay where
// they were, a new key goes to the end of its section and a new section to the end of the file.
TEST(IniFile, WritingKeepsEverythingElseInPlace) {
  TempDir tmp;
  const std::string path = tmp.File("keep.ini");
  WriteFileBytes(path,
                 "\xEF\xBB\xBF; Korvalinjari settings\r\n"
                 "[Settings]\r\n"
                 "; the language of the interface\r\n"
                 "  InterfaceLanq = 1\r\n"
                 "garbage line\r\n"
                 "\r\n"
                 "[Unknown]\r\n"
                 "X=1\r\n");
  TIniFile ini(path);
  ASSERT_TRUE(ini.WriteInteger("settings", "interfacelanq", 4));
  ASSERT_TRUE(ini.WriteString("Settings", " SoundOn ", " 0 "));
  ASSERT_TRUE(ini.WriteString("Uusi osio", "Nimi", "Öljy"));
  EXPECT_EQ(ReadFileBytes(path),
            "\xEF\xBB\xBF; Korvalinjari settings\n"
            "[Settings]\n"
            "; the language of the interface\n"
            "InterfaceLanq=4\n"
            "garbage line\n"
            "SoundOn= 0 \n"
            "\n"
            "[Unknown]\n"
            "X=1\n"
            "\n"
            "[Uusi osio]\n"
            "Nimi=Öljy\n");
  EXPECT_EQ(ini.ReadString("Settings", "SoundOn", ""), "0");  // trimmed as on reading
  TIniFile again(path);
  EXPECT_EQ(again.ReadInteger("Settings", "InterfaceLanq", 0), 4);
  EXPECT_EQ(again.ReadString("uusi OSIO", "nimi", ""), "Öljy");
  EXPECT_EQ(again.ReadString("Unknown", "X", ""), "1");
}

TEST(IniFile, WritingKeepsAValueThatEndsInACarriageReturn) {
  // Reading takes one CR off a line's end; the value keeps the CR before it, and a write of
  // another key must not take that one off as well.
  TempDir tmp;
  const std::string path = tmp.File("cr.ini");
  WriteFileBytes(path, "[S]\r\nA=1\r\r\n[T\r]\r\r\nB=2\r\n");
  TIniFile ini(path);
  ASSERT_EQ(ini.ReadString("S", "A", ""), "1\r");
  ASSERT_EQ(ini.ReadString("T\r", "B", ""), "2");
  ASSERT_TRUE(ini.WriteString("S", "C", "3"));
  ASSERT_TRUE(ini.WriteString("S", "C", "4"));
  EXPECT_EQ(ReadFileBytes(path), "[S]\nA=1\r\r\nC=4\n[T\r]\r\r\nB=2\n");
  const TIniFile again(path);
  EXPECT_EQ(again.ReadString("S", "A", ""), "1\r");
  EXPECT_EQ(again.ReadString("T\r", "B", ""), "2");
}

TEST(IniFile, NamesAndValuesThatWouldNotReadBackAreRefused) {
  TempDir tmp;
  const std::string path = tmp.File("r.ini");
  TIniFile ini(path);
  ASSERT_TRUE(ini.WriteString("S", "K", "v"));
  const std::string before = ReadFileBytes(path);
  EXPECT_FALSE(ini.WriteString("S", "K", "line1\nInjected=1"));
  EXPECT_FALSE(ini.WriteString("S", "a=b", "v"));
  EXPECT_FALSE(ini.WriteString("S", "", "v"));
  EXPECT_FALSE(ini.WriteString("S", ";c", "v"));
  EXPECT_FALSE(ini.WriteString("S]", "K", "v"));
  EXPECT_FALSE(ini.WriteString("", "K", "v"));
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_EQ(ini.ReadString("S", "K", ""), "v");
  EXPECT_EQ(ini.ReadSection("S"), Strings{"K"});
}

TEST(IniFile, EraseSectionAndDeleteKey) {
  TempDir tmp;
  const std::string path = tmp.File("e.ini");
  WriteFileBytes(path, "[A]\nx=1\n;keep\nX=2\ny=3\n[B]\nz=4\n[a]\nw=5\n");
  TIniFile ini(path);
  ASSERT_TRUE(ini.DeleteKey("a", "X"));  // every occurrence of the key
  EXPECT_EQ(ReadFileBytes(path), "[A]\n;keep\ny=3\n[B]\nz=4\n[a]\nw=5\n");
  EXPECT_TRUE(ini.DeleteKey("A", "missing"));
  EXPECT_TRUE(ini.DeleteKey("Missing", "x"));
  ASSERT_TRUE(ini.EraseSection("A"));  // both sections of the name
  EXPECT_EQ(ReadFileBytes(path), "[B]\nz=4\n");
  EXPECT_TRUE(ini.EraseSection("Missing"));
  EXPECT_EQ(ini.ReadSections(), Strings{"B"});
}

TEST(IniFile, FailedWriteReturnsFalseAndLeavesTheOldFile) {
  TempDir tmp;
  // A file whose folder does not exist: nothing is created.
  TIniFile nowhere(tmp.File("no/such/folder/x.ini"));
  EXPECT_FALSE(nowhere.WriteString("S", "K", "v"));
  EXPECT_EQ(nowhere.ReadString("S", "K", ""), "v");  // kept in memory
  EXPECT_FALSE(std::filesystem::exists(tmp.File("no")));

  // The old file survives a write that cannot be renamed into place (a folder of the name).
  const std::string path = tmp.File("good.ini");
  WriteFileBytes(path, "[S]\nK=old\n");
  TIniFile ini(path);
  std::filesystem::rename(path, tmp.File("saved.ini"));
  std::filesystem::create_directory(path);
  WriteFileBytes(path + "/inside", "x");
  EXPECT_FALSE(ini.WriteString("S", "K", "new"));
  std::filesystem::remove_all(path);
  std::filesystem::rename(tmp.File("saved.ini"), path);
  EXPECT_EQ(ReadFileBytes(path), "[S]\nK=old\n");
  // No temporary file is left behind; the lock file stays.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(tmp.Path()))
    entries += e.path().filename() == "good.ini.lock" ? 0 : 1;
  EXPECT_EQ(entries, 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(path + ".lock"));
  ini.Reload();
  EXPECT_EQ(ini.ReadString("S", "K", ""), "old");
}

// A write that would make the file larger than the reader takes is refused, as a failed write
// is: the file stays as it was and reads as it did (a file just at the limit is written).
TEST(IniFile, AWriteThatWouldPassTheReadLimitIsRefusedAndTheFileKept) {
  TempDir tmp;
  const std::string path = tmp.File("large.ini");
  const std::string head = "[S]\nK=old\n";
  const std::string atLimit = head + std::string(kIniFileReadLimit - head.size() - 1, ';') + "\n";
  WriteFileBytes(path, atLimit);
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("S", "K", ""), "old");
  EXPECT_TRUE(ini.WriteString("S", "K", "ne"));  // one byte less
  EXPECT_EQ(std::filesystem::file_size(path), kIniFileReadLimit - 1);
  EXPECT_FALSE(ini.WriteString("S", "K", "newer"));
  EXPECT_NE(ini.LastError().find("larger than " + std::to_string(kIniFileReadLimit) + " bytes"),
            std::string::npos)
      << ini.LastError();
  EXPECT_EQ(TIniFile(path).ReadString("S", "K", ""), "ne");
}

// An INI file is a file of the program's own name: a symbolic link at its name is not
// followed. The write is refused with its reason and the file the link points to stays as it
// was; so does the link.
TEST(IniFile, ALinkAtTheNameIsNotWrittenThrough) {
  TempDir dir;
  WriteFileBytes(dir.File("real.ini"), "[Settings]\nSound=1\n");
  std::filesystem::create_symlink(dir.Path() / "real.ini", dir.Path() / "link.ini");
  TIniFile ini(dir.File("link.ini"));
  EXPECT_FALSE(ini.WriteString("Settings", "Sound", "0"));
  EXPECT_EQ(ini.LastError(), "Cannot save file " + dir.File("link.ini") + ": it is a symbolic link");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "link.ini"));
  EXPECT_EQ(ReadFileBytes(dir.File("real.ini")), "[Settings]\nSound=1\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("real.ini.lock")));
}

// Whatever stands at the lock's name (a link, a pipe nobody reads, a folder) is never followed
// or opened and nothing waits for it: the write goes on without the lock.
TEST(IniFile, WhateverStandsAtTheLocksNameIsPassedOver) {
  TempDir dir;
  WriteFileBytes(dir.File("victim"), "precious");
  const struct {
    const char* What;
    std::function<void(const std::string&)> Plant;
  } cases[] = {
      {"a link", [&](const std::string& lock) {
         std::filesystem::create_symlink(dir.File("victim"), lock);
       }},
      {"a link to nothing", [&](const std::string& lock) {
         std::filesystem::create_symlink(dir.File("nothing"), lock);
       }},
      {"a pipe", [](const std::string& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }},
      {"a folder", [](const std::string& lock) { std::filesystem::create_directory(lock); }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string path = dir.File("s" + std::to_string(++n) + ".ini");
    c.Plant(path + ".lock");
    test::RunInChild(
        [&] {
          TIniFile ini(path);
          EXPECT_TRUE(ini.WriteString("S", "K", "v")) << ini.LastError();
        },
        20);
    EXPECT_EQ(ReadFileBytes(path), "[S]\nK=v\n");
  }
  EXPECT_EQ(ReadFileBytes(dir.File("victim")), "precious");
  EXPECT_FALSE(std::filesystem::exists(dir.File("nothing")));
}

TEST(IniFile, ReplacedFileKeepsItsPermissions) {
  TempDir tmp;
  const std::string path = tmp.File("r.ini");
  TIniFile a(path);
  ASSERT_TRUE(a.WriteString("S", "K", "1"));
  EXPECT_EQ(a.FileName(), path);
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(a.WriteString("S", "K", "2"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replaced file keeps its permissions
}

// Two parts of the program with an INI object each on one file: every read sees the other's
// writes, and no write loses the other's keys.
TEST(IniFile, TwoObjectsOnOneFileSeeAndKeepEachOthersWrites) {
  TempDir tmp;
  const std::string path = tmp.File("shared.ini");
  TIniFile exitWriter(path), settings(path);
  EXPECT_TRUE(settings.ReadSections().empty());
  for (int round = 0; round < 20; ++round) {
    const std::string n = std::to_string(round);
    ASSERT_TRUE(settings.WriteString("Settings", "SoundOn", n));
    EXPECT_EQ(exitWriter.ReadString("Settings", "SoundOn", "none"), n);
    ASSERT_TRUE(exitWriter.WriteString("Forms", "MainForm", "1,2,3," + n));
    EXPECT_EQ(settings.ReadString("Forms", "MainForm", "none"), "1,2,3," + n);
  }
  ASSERT_TRUE(exitWriter.DeleteKey("Forms", "MainForm"));
  EXPECT_FALSE(settings.ValueExists("Forms", "MainForm"));
  EXPECT_EQ(ReadFileBytes(path), "[Settings]\nSoundOn=19\n\n[Forms]\n");

  // Another program's edit of an older file is seen as well.
  WriteFileBytes(path, "[Settings]\nSoundOn=0\nUpdateMode=-2\n");
  EXPECT_EQ(settings.ReadInteger("Settings", "UpdateMode", 3), -2);
  ASSERT_TRUE(exitWriter.WriteInteger("Settings", "DefaultCode", 162));
  EXPECT_EQ(ReadFileBytes(path), "[Settings]\nSoundOn=0\nUpdateMode=-2\nDefaultCode=162\n");
}

// A file that exists but cannot be read is not replaced by what the object holds in memory.
TEST(IniFile, UnreadableFileIsNeverOverwritten) {
  TempDir tmp;
  const std::string path = tmp.File("closed.ini");
  WriteFileBytes(path, "[Settings]\nSoundOn=1\n");
  test::OpenTreeToOthers(tmp.Path());
  ::chmod(path.c_str(), 0200);
  ::chmod(tmp.Path().c_str(), 0777);
  test::RunAsOrdinaryUser([&] {
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Settings", "SoundOn", "none"), "none");
    EXPECT_FALSE(ini.WriteString("Settings", "ShowHintBar", "0"));
  });
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(ReadFileBytes(path), "[Settings]\nSoundOn=1\n");
}

// An INI file that is a pipe, a device or far too large is not waited on or read: it reads as
// empty, and writes are refused with the file and the cause named, leaving it as it is.
TEST(IniFile, APipeADeviceOrAHugeFileIsNotReadAndNotReplaced) {
  namespace fs = std::filesystem;
  TempDir tmp;
  ASSERT_EQ(::mkfifo(tmp.File("pipe.ini").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", tmp.File("zero.ini"));
  WriteFileBytes(tmp.File("huge.ini"), "[S]\nK=1\n");
  fs::resize_file(tmp.File("huge.ini"), kIniFileReadLimit + 1);
  struct Case {
    std::string Name, Cause;
  };
  const Case cases[] = {{"pipe.ini", "not a regular file"},
                        {"zero.ini", "not a regular file"},
                        {"huge.ini", "larger than"}};
  test::RunInChild([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Name);
      TIniFile ini(tmp.File(c.Name));
      EXPECT_EQ(ini.ReadString("S", "K", "none"), "none");
      EXPECT_FALSE(ini.WriteString("S", "K", "2"));
      EXPECT_NE(ini.LastError().find(tmp.File(c.Name)), std::string::npos) << ini.LastError();
      EXPECT_NE(ini.LastError().find(c.Cause), std::string::npos) << ini.LastError();
    }
  });
  EXPECT_EQ(fs::status(tmp.File("pipe.ini")).type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_symlink(tmp.File("zero.ini")));
  EXPECT_EQ(fs::file_size(tmp.File("huge.ini")), kIniFileReadLimit + 1);
}

// A write that cannot be saved says why, naming the file; a write that can clears it.
TEST(IniFile, AFailedWriteNamesTheFileAndTheCause) {
  TempDir tmp;
  const std::string locked = tmp.File("locked.ini");
  WriteFileBytes(locked, "[S]\nK=1\n");
  ::chmod(locked.c_str(), 0444);
  struct Case {
    std::string Path, Cause;
  };
  const Case cases[] = {{locked, "write-protected"},
                        {tmp.File("no/folder/x.ini"), "cannot create a file in its folder"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    TIniFile ini(c.Path);
    EXPECT_FALSE(ini.WriteString("S", "K", "2"));
    EXPECT_NE(ini.LastError().find("Cannot save file " + c.Path), std::string::npos)
        << ini.LastError();
    EXPECT_NE(ini.LastError().find(c.Cause), std::string::npos) << ini.LastError();
  }
  EXPECT_EQ(ReadFileBytes(locked), "[S]\nK=1\n");
  ::chmod(locked.c_str(), 0644);
  TIniFile ini(locked);
  EXPECT_TRUE(ini.WriteString("S", "K", "3"));
  EXPECT_EQ(ini.LastError(), "");
}

// Two programs writing one INI file at the same time keep every key that either wrote: each
// write reads the file again under the lock beside it, and the lock file itself stays.
// Reads and writes that belong together: they see the file as another program left it, and are
// saved once; writes that could not be saved are not kept.
TEST(IniFile, AnUpdateWorksOnTheFileAsItStandsAndSavesOnce) {
  TempDir tmp;
  const std::string path = tmp.File("shared.ini");
  WriteFileBytes(path, "[RecentFiles]\nFile1=a\n");
  TIniFile mine(path);
  EXPECT_EQ(mine.ReadString("RecentFiles", "File1", ""), "a");
  TIniFile(path).WriteString("RecentFiles", "File1", "b");  // another program, meanwhile
  std::string seen;
  EXPECT_TRUE(mine.Update([&] {
    seen = mine.ReadString("RecentFiles", "File1", "");
    EXPECT_TRUE(mine.WriteString("RecentFiles", "File1", "c"));
    EXPECT_TRUE(mine.WriteString("RecentFiles", "File2", seen));
    EXPECT_EQ(mine.ReadString("RecentFiles", "File2", ""), "b");
    EXPECT_EQ(ReadFileBytes(path), "[RecentFiles]\nFile1=b\n");  // saved at the end, once
  }));
  EXPECT_EQ(seen, "b");
  EXPECT_EQ(ReadFileBytes(path), "[RecentFiles]\nFile1=c\nFile2=b\n");
  EXPECT_TRUE(mine.LastError().empty());

  // A folder of the name cannot be written: the update fails and keeps nothing.
  std::filesystem::create_directory(tmp.File("folder.ini"));
  TIniFile folder(tmp.File("folder.ini"));
  EXPECT_FALSE(folder.Update([&] { folder.WriteString("RecentFiles", "File1", "c"); }));
  EXPECT_FALSE(folder.LastError().empty());
  EXPECT_EQ(folder.ReadString("RecentFiles", "File1", ""), "");
}

// A save writes only the values that differ from what the file held when this program last read
// or wrote them, in one save, so that another program's values of the others stay; nothing
// changed writes nothing; what was written becomes the base of the next save.
TEST(IniFile, OnlyTheValuesThatDifferFromThoseLastReadOrWrittenAreWritten) {
  TempDir tmp;
  const std::string path = tmp.File("shared.ini");
  TIniStoredValues stored = {{"Print", "TopMargin", "5"}, {"Print", "LeftMargin", "20"}};
  const std::vector<TIniValue> read = stored;
  TIniFile mine(path);
  EXPECT_TRUE(WriteChangedIniValues(mine, stored, read));
  EXPECT_FALSE(std::filesystem::exists(path));
  TIniFile(path).WriteString("Print", "TopMargin", "33");  // another program, meanwhile
  EXPECT_TRUE(WriteChangedIniValues(
      mine, stored,
      {{"Print", "TopMargin", "5"}, {"Print", "LeftMargin", "25"}, {"Print", "Color", "0"}}));
  EXPECT_EQ(ReadFileBytes(path), "[Print]\nTopMargin=33\nLeftMargin=25\nColor=0\n");
  EXPECT_EQ(stored, (TIniStoredValues{{"Print", "TopMargin", "5"},
                                      {"Print", "LeftMargin", "25"},
                                      {"Print", "Color", "0"}}));
  // A value changed back to what was read is written: the file held another since.
  EXPECT_TRUE(WriteChangedIniValues(mine, stored, {{"Print", "LeftMargin", "20"}}));
  EXPECT_EQ(ReadFileBytes(path), "[Print]\nTopMargin=33\nLeftMargin=20\nColor=0\n");
  // The section and key are found whatever their letter case.
  EXPECT_TRUE(WriteChangedIniValues(mine, stored, {{"print", "leftmargin", "20"}}));
  EXPECT_EQ(ReadFileBytes(path), "[Print]\nTopMargin=33\nLeftMargin=20\nColor=0\n");
  RememberIniValues(stored, {{"PRINT", "COLOR", "255"}, {"Print", "RightMargin", "10"}});
  EXPECT_EQ(stored, (TIniStoredValues{{"Print", "TopMargin", "5"},
                                      {"Print", "LeftMargin", "20"},
                                      {"Print", "Color", "255"},
                                      {"Print", "RightMargin", "10"}}));
  // A file that cannot be written says so, and the base keeps what the file held.
  std::filesystem::create_directory(tmp.File("folder.ini"));
  TIniFile folder(tmp.File("folder.ini"));
  const TIniStoredValues before = stored;
  EXPECT_FALSE(WriteChangedIniValues(folder, stored, {{"Print", "TopMargin", "7"}}));
  EXPECT_FALSE(folder.LastError().empty());
  EXPECT_EQ(stored, before);
}

TEST(IniFile, TwoProcessesWritingOneFileKeepEveryKey) {
  TempDir tmp;
  const std::string path = tmp.File("shared.ini");
  WriteFileBytes(path, "[Settings]\nSoundOn=1\n");
  constexpr int kKeys = 300;
  int gate[2];
  ASSERT_EQ(::pipe(gate), 0);
  std::vector<pid_t> writers;
  for (int p = 0; p < 2; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(gate[1]);
      char c;
      while (::read(gate[0], &c, 1) > 0) {
      }
      TIniFile ini(path);
      bool all = true;
      for (int i = 0; i < kKeys; ++i)
        all = ini.WriteString("Keys", "p" + std::to_string(p) + "_" + std::to_string(i),
                              std::to_string(i)) &&
              all;
      ::_exit(all ? 0 : 1);
    }
    writers.push_back(pid);
  }
  ::close(gate[0]);
  ::close(gate[1]);  // both start now
  for (const pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write reported failure";
  }
  const TIniFile ini(path);
  const Strings keys = ini.ReadSection("Keys");
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 2u * kKeys);
  for (int p = 0; p < 2; ++p)
    for (int i = 0; i < kKeys; i += 37)
      EXPECT_EQ(ini.ReadInteger("Keys", "p" + std::to_string(p) + "_" + std::to_string(i), -1), i);
  EXPECT_EQ(ini.ReadString("Settings", "SoundOn", ""), "1");
  EXPECT_TRUE(std::filesystem::is_regular_file(path + ".lock"));
}

}  // namespace
}  // namespace korvalinjari
