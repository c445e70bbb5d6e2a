#include "BinData.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "BinFixtures.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "Sha512.h"
#include "SystPack.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

using namespace test;

const char* const CurrentRev = "Testitiedosto äö                Rev 2.00";
const char* const OldRev1 = "Testitiedosto äö                Rev 1.00";
const char* const OldRev2 = "Testitiedosto äö                Rev 1.50";

// A file kind of plain integers: date, count, the values (32-bit; 16-bit in the old
// revisions) and the closing count.
class TIntFile : public TBinDataFile {
 public:
  TIntFile(const std::string& name, bool user, int32_t tiedMode = 0)
      : TBinDataFile(name, CurrentRev, tiedMode, user) {
    SetOldRevisionStrings({OldRev1, OldRev2});
  }
  std::vector<int32_t> Values;
  int ReadFailedCalls = 0;
  int OldBodyReads = 0;
  bool FailWrite = false;
  std::function<void()> OnReadFailed;

  void ReadFailed() override {
    ++ReadFailedCalls;
    Values = {-1};
    if (OnReadFailed) OnReadFailed();
  }

 protected:
  void ReadBody(TBinReader& body) override { ReadValues(body, false); }
  void ReadOldBody(TBinReader& body) override {
    ++OldBodyReads;
    ReadValues(body, true);
  }
  void WriteBody(TBinWriter& body) override {
    body.WriteI32(RevPvm());
    body.WriteI32(static_cast<int32_t>(Values.size()));
    for (std::size_t i = 0; i < Values.size(); ++i) {
      if (FailWrite && i == 1) throw EInOutError("item failed");
      body.WriteI32(Values[i]);
    }
    WriteClosingCount(body);
  }

 private:
  void ReadValues(TBinReader& body, bool old) {
    Values.clear();
    SetRevPvm(body.ReadI32());
    const int32_t n = body.ReadI32();
    body.NeedItems(n, old ? 2 : 4);
    for (int32_t i = 0; i < n; ++i)
      Values.push_back(old ? body.ReadI16() : body.ReadI32());
    ReadClosingCount(body);
  }
};

TEST(BinData, FieldsAreLittleEndianAndBoundsChecked) {
  TBinWriter w;
  w.WriteI32(-2);
  w.WriteU16(0x1234);
  w.WriteF64(1.5);
  w.WriteShortString("Teräs", 6);
  ASSERT_EQ(w.Size(), 4u + 2 + 8 + 7);
  EXPECT_EQ(w.Data().substr(0, 6), std::string("\xFE\xFF\xFF\xFF\x34\x12", 6));
  EXPECT_EQ(w.Data().substr(14), std::string("\x05Ter\xE4s\x00", 7));

  TBinReader r(w.Data());
  EXPECT_EQ(r.ReadI32(), -2);
  EXPECT_EQ(r.ReadU16(), 0x1234);
  EXPECT_EQ(r.ReadF64(), 1.5);
  EXPECT_EQ(r.ReadShortString(6), "Teräs");
  EXPECT_THROW(r.ReadU8(), EBinFormatError);

  const std::string tooLong(
      "\x07"
      "abcdefg",
      8);  // length 7 in a field of 6
  TBinReader r2(tooLong);
  EXPECT_THROW(r2.ReadShortString(6), EBinFormatError);
  TBinReader r3(std::string(12, '\0'));
  EXPECT_NO_THROW(r3.NeedItems(3, 4));
  EXPECT_THROW(r3.NeedItems(4, 4), EBinFormatError);
  EXPECT_THROW(r3.NeedItems(-1, 4), EBinFormatError);

  // A text longer than its field is cut silently.
  TBinWriter cut;
  cut.WriteShortString("abcdefgh", 3);
  EXPECT_EQ(cut.Data(), std::string("\x03"
                                    "abc",
                                    4));
}

TEST(BinData, WriteThenReadBackWithClosingCount) {
  TempDir dir;
  TIntFile out(dir.File("a.bin"), false);
  out.Values = {7, -8};
  out.SetRevPvm(150000);
  out.BlockWriteFile();

  const std::string bytes = ReadFileBytes(dir.File("a.bin"));
  // Header, date, count, two values, closing count of the 16 body bytes before it.
  EXPECT_EQ(bytes, HeaderBytes(CurrentRev) + I32(150000) + I32(2) + I32(7) + I32(-8) + I32(16));
  EXPECT_EQ(static_cast<unsigned char>(bytes[15]), 0xE4);

  TIntFile in(dir.File("a.bin"), false);
  EXPECT_EQ(in.BlockReadFile(), 0);
  EXPECT_TRUE(in.FileOk());
  EXPECT_EQ(in.RevisioId(), 0);
  EXPECT_FALSE(in.IsOldRevisionFile());
  EXPECT_EQ(in.FileRevStr(), CurrentRev);
  EXPECT_EQ(in.Values, (std::vector<int32_t>{7, -8}));
  EXPECT_EQ(in.RevPvm(), 150000);
  EXPECT_EQ(in.ReadFailedCalls, 0);
}

// A database file is written by a name of the program's own: a symbolic link planted at it is
// not followed. The save is refused with its reason, and the file the link points to keeps its
// bytes.
TEST(BinData, ASaveDoesNotWriteThroughALinkAtTheName) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "shared");
  TIntFile first(dir.File("shared/a.bin"), false);
  first.Values = {1};
  first.BlockWriteFile();
  const std::string before = ReadFileBytes(dir.File("shared/a.bin"));
  std::filesystem::create_symlink(dir.Path() / "shared" / "a.bin", dir.Path() / "a.bin");

  TIntFile out(dir.File("a.bin"), false);
  out.Values = {7, -8};
  try {
    out.BlockWriteFile();
    ADD_FAILURE() << "the save went through the link";
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot save file " + dir.File("a.bin") + ": it is a symbolic link");
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "a.bin"));
  EXPECT_EQ(ReadFileBytes(dir.File("shared/a.bin")), before);
}

TEST(BinData, OldRevisionsAndHeaderPrefixes) {
  TempDir dir;
  const std::string body16 = I32(1) + I32(2) + std::string("\x05\x00\xFB\xFF", 4) + I32(12);
  WriteFileBytes(dir.File("old.bin"), HeaderBytes(OldRev2) + body16);
  TIntFile old(dir.File("old.bin"), false);
  EXPECT_EQ(old.BlockReadFile(), 0);
  EXPECT_EQ(old.RevisioId(), 2);
  EXPECT_TRUE(old.IsOldRevisionFile());
  EXPECT_EQ(old.OldBodyReads, 1);
  EXPECT_EQ(old.Values, (std::vector<int32_t>{5, -5}));

  // A non-empty leading part of the current text counts as current.
  const std::string body = I32(1) + I32(1) + I32(9) + I32(12);
  WriteFileBytes(dir.File("prefix.bin"), HeaderBytes("Testitiedosto äö") + body);
  TIntFile prefix(dir.File("prefix.bin"), false);
  EXPECT_EQ(prefix.BlockReadFile(), 0);
  EXPECT_EQ(prefix.RevisioId(), 0);
  EXPECT_EQ(prefix.Values, std::vector<int32_t>{9});

  // An empty header text never does; nor does a length byte beyond the field.
  TMessageRecorder rec;
  for (const std::string& header :
       {HeaderBytes(""), std::string(1, '\x29') + std::string(40, 'T')}) {
    WriteFileBytes(dir.File("empty.bin"), header + body);
    TIntFile empty(dir.File("empty.bin"), false);
    EXPECT_EQ(empty.BlockReadFile(), BinErrNotDataFile);
    EXPECT_EQ(empty.RevisioId(), -1);
    EXPECT_EQ(empty.ReadFailedCalls, 1);
    EXPECT_EQ(empty.Values, std::vector<int32_t>{-1});  // no body was read
  }
  ASSERT_EQ(rec.Messages.size(), 2u);
  EXPECT_EQ(rec.Messages[0].Text,
            "Tiedosto empty.bin ei ole ohjelman käyttämä datatiedosto! Hakemisto: \n" + dir.Dir());
  EXPECT_EQ(rec.Messages[0].DlgType, mtError);
  EXPECT_EQ(rec.Messages[0].Buttons, Btn(mbOK));
}

TEST(BinData, MissingFileMessagesAndSilentUserCopy) {
  TempDir dir;
  TMessageRecorder rec;
  TIntFile standard(dir.File("Puuttuu.bin"), false);
  EXPECT_EQ(standard.BlockReadFile(), BinErrNotOpened);
  EXPECT_EQ(standard.ReadFailedCalls, 1);
  ASSERT_EQ(rec.Messages.size(), 1u);
  EXPECT_EQ(rec.Messages[0].Text, "Tiedostoa Puuttuu.bin ei löydy hakemistosta: \n" + dir.Dir());

  TIntFile user(dir.File("Puuttuu.bin"), true);
  EXPECT_EQ(user.BlockReadFile(), BinErrNotOpened);
  EXPECT_EQ(user.ReadFailedCalls, 1);
  EXPECT_EQ(rec.Messages.size(), 1u);

  // Messages can be switched off one by one.
  standard.SetShowNotFindErr(false);
  standard.BlockReadFile();
  EXPECT_EQ(rec.Messages.size(), 1u);
}

// With the log at Info each whole-file read leaves one line naming the file and its outcome:
// read, or the error flags of a missing, foreign or damaged file with the reason. A user's copy
// that is not there is no fault (Info); every other file not read is one (Warning).
TEST(BinData, EachReadIsNotedInTheLogAtInfo) {
  TempDir dir;
  TMessageRecorder rec;
  ResetLogForTests();
  SetLogFileName(dir.File("test.LOG"));
  SetCommandLine(std::vector<std::string>{"-loglevel:Info"});
  ApplyLogLevelParam();
  WriteFileBytes(dir.File("good.bin"),
                 HeaderBytes(CurrentRev) + I32(1) + I32(1) + I32(3) + I32(12));
  WriteFileBytes(dir.File("foreign.bin"), HeaderBytes("Joku muu tiedosto") + I32(0));
  WriteFileBytes(dir.File("damaged.bin"), HeaderBytes(CurrentRev) + I32(1) + I32(1) + I32(3));
  const struct {
    const char* Name;
    const char* Line;
    const char* Reason;
  } cases[] = {{"good.bin", "(Info): Database file read (", ""},
               {"missing.bin", "(Info): Database file not read, error flags 1 (", ": not found"},
               {"foreign.bin", "(Warning): Database file not read, error flags 2 (",
                ": not a data file of this program"},
               {"damaged.bin", "(Warning): Database file not read, error flags 4 (",
                ": the format is damaged"}};
  for (const auto& c : cases) {
    TIntFile f(dir.File(c.Name), true);
    f.SetShowNotDataErr(false);
    f.SetShowFormatErr(false);
    f.BlockReadFile();
  }
  CloseLog();
  const std::string log = ReadFileBytes(dir.File("test.LOG"));
  std::size_t at = 0;
  for (const auto& c : cases) {
    const std::string line = c.Line + dir.File(c.Name) + ")" + c.Reason + "\r\n";
    const std::size_t found = log.find(line, at);
    EXPECT_NE(found, std::string::npos) << line << "\n" << log;
    if (found != std::string::npos) at = found;
  }
  ResetLogForTests();
  SetCommandLine(std::vector<std::string>{});
}

// At the log's default threshold every file read at start that gives its message (a missing
// standard copy, a file that is no data file of the program, a damaged one, one that cannot be
// read) leaves one line with its full path; a missing user's copy, of which nobody is told,
// leaves none.
TEST(BinData, EveryReadThatGivesAMessageLeavesOneLineAtTheDefaultLevel) {
  TempDir dir;
  TMessageRecorder rec;
  ResetLogForTests();
  SetLogFileName(dir.File("test.LOG"));
  SetCommandLine(std::vector<std::string>{});
  WriteFileBytes(dir.File("empty.bin"), "");
  WriteFileBytes(dir.File("one byte.bin"), "x");
  WriteFileBytes(dir.File("foreign.bin"), HeaderBytes("Joku muu tiedosto") + I32(0));
  const std::string good = HeaderBytes(CurrentRev) + I32(1) + I32(2) + I32(3) + I32(4) + I32(16);
  WriteFileBytes(dir.File("half.bin"), good.substr(0, 41 + 10));  // cut inside the body
  std::filesystem::create_directory(dir.File("folder.bin"));
  const struct {
    const char* Name;
    bool User;
    const char* Reason;  // nullptr: no line
  } cases[] = {{"missing.bin", false, "error flags 1 (%p): not found"},
               {"missing.bin", true, nullptr},
               {"empty.bin", true, "error flags 2 (%p): not a data file of this program"},
               {"one byte.bin", false, "error flags 2 (%p): not a data file of this program"},
               {"foreign.bin", false, "error flags 2 (%p): not a data file of this program"},
               {"half.bin", true, "error flags 4 (%p): the format is damaged"},
               {"folder.bin", true, "error flags 1 (%p): Is a directory"}};
  for (const auto& c : cases) {
    TIntFile f(dir.File(c.Name), c.User);
    EXPECT_NE(f.BlockReadFile(), 0) << c.Name;
  }
  CloseLog();
  const std::string log = ReadFileBytes(dir.File("test.LOG"));
  std::size_t lines = 0;
  for (std::size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 2))
    ++lines;
  std::size_t expected = 2;  // the banners
  for (const auto& c : cases) {
    if (c.Reason == nullptr) continue;
    ++expected;
    std::string line = std::string("(Warning): Database file not read, ") + c.Reason + "\r\n";
    line.replace(line.find("%p"), 2, dir.File(c.Name));
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
  EXPECT_EQ(lines, expected) << log;
  ResetLogForTests();
}

TEST(BinData, DamagedBodyIsAFormatError) {
  TempDir dir;
  TMessageRecorder rec;
  // Closing count one too high.
  WriteFileBytes(dir.File("c.bin"), HeaderBytes(CurrentRev) + I32(1) + I32(1) + I32(3) + I32(13));
  TIntFile f(dir.File("c.bin"), false);
  EXPECT_EQ(f.BlockReadFile(), BinErrFormat);
  EXPECT_FALSE(f.FileOk());
  EXPECT_EQ(f.ReadFailedCalls, 1);
  ASSERT_EQ(rec.Messages.size(), 1u);
  EXPECT_EQ(rec.Messages[0].Text,
            "Tiedoston c.bin formatti on virheellinen! Hakemisto: \n" + dir.Dir());

  // A body too short for its date and count is a format error too, not an exception.
  WriteFileBytes(dir.File("c.bin"), HeaderBytes(CurrentRev) + std::string(3, '\0'));
  f.SetShowFormatErr(false);
  EXPECT_EQ(f.BlockReadFile(), BinErrFormat);
  EXPECT_EQ(f.ReadFailedCalls, 2);
  EXPECT_EQ(rec.Messages.size(), 1u);

  // A count that the rest of the file cannot hold.
  WriteFileBytes(dir.File("c.bin"),
                 HeaderBytes(CurrentRev) + I32(1) + I32(0x7FFFFFFF) + I32(3) + I32(13));
  EXPECT_EQ(f.BlockReadFile(), BinErrFormat);
}

TEST(BinData, SaveFailureLeavesTheOldFile) {
  TempDir dir;
  TIntFile f(dir.File("keep.bin"), false);
  f.Values = {1, 2, 3};
  f.BlockWriteFile();
  const std::string good = ReadFileBytes(dir.File("keep.bin"));

  f.FailWrite = true;
  EXPECT_THROW(f.BlockWriteFile(), EInOutError);
  EXPECT_EQ(ReadFileBytes(dir.File("keep.bin")), good);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
    ++files;
  EXPECT_EQ(files, 1u);  // no temporary file left behind

  // A folder in the file's place cannot be replaced.
  std::filesystem::create_directory(dir.File("folder.bin"));
  TIntFile g(dir.File("folder.bin"), false);
  EXPECT_THROW(g.BlockWriteFile(), EInOutError);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.bin")));
}

// A file kind whose body is one block of bytes and the closing count.
class TBlockFile : public TBinDataFile {
 public:
  explicit TBlockFile(const std::string& name) : TBinDataFile(name, CurrentRev, 0, false) {}
  std::string Block;

 protected:
  void ReadBody(TBinReader& body) override {
    Block = std::string(body.ReadBytes(body.Remaining() < 4 ? 0 : body.Remaining() - 4));
    ReadClosingCount(body);
  }
  void WriteBody(TBinWriter& body) override {
    body.WriteBytes(Block);
    WriteClosingCount(body);
  }
};

// A list that would make a file larger than the reader takes is not written: the save raises
// its error and the old file stays; a file just at the limit is written and reads back.
TEST(BinData, AFileLargerThanTheReaderTakesIsNotWritten) {
  TempDir dir;
  const std::string path = dir.File("large.bin");
  TBlockFile f(path);
  f.Block.assign(kDataFileReadLimit - 41 - 4, 'x');  // the header and the closing count
  f.BlockWriteFile();
  EXPECT_EQ(std::filesystem::file_size(path), kDataFileReadLimit);
  TBlockFile in(path);
  EXPECT_EQ(in.BlockReadFile(), 0);
  EXPECT_EQ(in.Block.size(), f.Block.size());

  f.Block += 'y';
  try {
    f.BlockWriteFile();
    ADD_FAILURE() << "written";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("larger than " + std::to_string(kDataFileReadLimit)),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(std::filesystem::file_size(path), kDataFileReadLimit);
  EXPECT_EQ(in.BlockReadFile(), 0);
}

TEST(BinData, WritingCreatesTwoFolderLevels) {
  TempDir dir;
  TIntFile f(dir.Dir() + "a/b/x.bin", false);
  f.BlockWriteFile();
  EXPECT_TRUE(FileExists(dir.Dir() + "a/b/x.bin"));

  TMessageRecorder rec;
  TIntFile deep(dir.Dir() + "p/q/r/x.bin", false);
  EXPECT_THROW(deep.BlockWriteFile(), EInOutError);
  ASSERT_EQ(rec.Messages.size(), 2u);
  EXPECT_EQ(rec.Messages[0].Text, "Hakemistoa " + dir.Dir() + "p/q/ ei voitu luoda");
  EXPECT_EQ(rec.Messages[1].Text, "Hakemistoa " + dir.Dir() + "p/q/r/ ei voitu luoda");
}

TEST(BinData, TiedModeIndex) {
  TempDir dir;
  TIntFile f(dir.File("t.bin"), false, 1);
  f.SetSecRevIndex(77);
  f.Values = {4};
  f.BlockWriteFile();
  EXPECT_EQ(f.TiedRevIndex(), 3);  // two old revisions + 1
  const std::string bytes = ReadFileBytes(dir.File("t.bin"));
  EXPECT_EQ(bytes.substr(41, 8), I32(3) + I32(77));

  TIntFile in(dir.File("t.bin"), false, 1);
  EXPECT_EQ(in.BlockReadFile(), 0);
  EXPECT_EQ(in.SecRevIndex(), 77);
  EXPECT_EQ(in.Values, std::vector<int32_t>{4});

  TMessageRecorder rec;
  TIntFile noOld(dir.File("u.bin"), false, 1);
  noOld.SetOldRevisionStrings({});
  EXPECT_EQ(noOld.GetFileFormatIndex(), 0);
  ASSERT_EQ(rec.Messages.size(), 1u);
  EXPECT_EQ(rec.Messages[0].Text, "Funktiota GetFileFormatIndex ei ole periytetty");
}

TEST(BinData, SingleRecordFiles) {
  TempDir dir;
  TIntFile f(dir.File("rec.bin"), false);
  const std::string record("\x01\x02\x03\x04\x05", 5);
  f.SaveFile(record, 5);
  EXPECT_EQ(ReadFileBytes(dir.File("rec.bin")), HeaderBytes(CurrentRev) + record + I32(5));
  std::string back;
  EXPECT_EQ(f.ReadFile(back, 5), 0);
  EXPECT_EQ(back, record);

  TMessageRecorder rec;
  WriteFileBytes(dir.File("rec.bin"), HeaderBytes(CurrentRev) + record + I32(6));
  EXPECT_EQ(f.ReadFile(back, 5), BinErrFormat);
  EXPECT_FALSE(f.FileOk());
  EXPECT_EQ(f.ReadFailedCalls, 0);
  EXPECT_EQ(rec.Messages.size(), 1u);
  WriteFileBytes(dir.File("rec.bin"), HeaderBytes(OldRev1) + record + I32(5));
  EXPECT_EQ(f.ReadFile(back, 5), BinErrFormat);  // no old record reader
  EXPECT_THROW(f.SaveFile(record, 4), EInOutError);
}

TEST(BinData, ReadIsNotReentered) {
  TempDir dir;
  TIntFile f(dir.File("none.bin"), true);
  int32_t inner = -1;
  f.OnReadFailed = [&] { inner = f.BlockReadFile(); };
  EXPECT_EQ(f.BlockReadFile(), BinErrNotOpened);
  EXPECT_EQ(inner, BinErrNotOpened);
  EXPECT_EQ(f.ReadFailedCalls, 1);  // the inner read did nothing
  // A write from inside a read (a list writing its defaults) is allowed.
  f.OnReadFailed = [&] { f.BlockWriteFile(); };
  f.BlockReadFile();
  EXPECT_TRUE(FileExists(dir.File("none.bin")));
}

// Another process holding a lease on a file, as a program that keeps a file to itself: an
// open that must not wait is refused while it lasts. Held until the object goes.
class TFileHolder {
 public:
  explicit TFileHolder(const std::string& path) {
    int result[2], release[2];
    if (::pipe(result) != 0 || ::pipe(release) != 0) return;
    FPid = ::fork();
    if (FPid == 0) {
      ::close(result[0]);
      ::close(release[1]);
      ::signal(SIGIO, SIG_IGN);  // the lease break is told by a signal
      const int fd = ::open(path.c_str(), O_RDONLY);
      const char ok = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0 ? 1 : 0;
      (void)!::write(result[1], &ok, 1);
      char c;
      while (::read(release[0], &c, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(result[1]);
    ::close(release[0]);
    FRelease = release[1];
    char ok = 0;
    FHeld = ::read(result[0], &ok, 1) == 1 && ok == 1;
    ::close(result[0]);
  }
  ~TFileHolder() {
    if (FRelease >= 0) ::close(FRelease);
    int status = 0;
    if (FPid > 0) ::waitpid(FPid, &status, 0);
  }
  bool Held() const { return FHeld; }

 private:
  pid_t FPid = -1;
  int FRelease = -1;
  bool FHeld = false;
};

TEST(BinData, WaitForAHeldFileIsCappedAndNotReentered) {
  TempDir dir;
  const std::string path = dir.File("held.bin");
  WriteFileBytes(path, HeaderBytes(CurrentRev) + I32(1) + I32(0) + I32(8));
  const TFileHolder holder(path);
  if (!holder.Held()) GTEST_SKIP() << "no lease can be taken on a file here";

  TIntFile f(path, false);
  f.SetDelayTime(0);
  f.SetMaxOpenAttempts(4);
  int pumps = 0;
  int32_t inner = -1;
  // An event handled while the read waits asks the same object for another read.
  const TMessagePump old = SetMessagePump([&] {
    ++pumps;
    inner = f.BlockReadFile();
  });
  TMessageRecorder rec;
  EXPECT_EQ(f.BlockReadFile(), BinErrNotOpened);
  EXPECT_GE(pumps, 3);  // a wait between each of the four attempts
  EXPECT_EQ(inner, BinErrNotOpened);
  EXPECT_EQ(f.ReadFailedCalls, 1);
  EXPECT_EQ(rec.Messages.size(), 1u);

  pumps = 0;
  f.SetWaitForFileClose(false);
  EXPECT_EQ(f.BlockReadFile(), BinErrNotOpened);
  EXPECT_EQ(pumps, 0);
  SetMessagePump(old);
}

TEST(BinData, UnreadableFileIsReportedWithoutWaiting) {
  TempDir dir;
  const std::string path = dir.File("locked.bin");
  WriteFileBytes(path, HeaderBytes(CurrentRev) + I32(1) + I32(0) + I32(8));
  OpenTreeToOthers(dir.Path());
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  RunAsOrdinaryUser([&] {
    TIntFile f(path, false);
    f.SetDelayTime(0);
    int pumps = 0;
    const TMessagePump old = SetMessagePump([&] { ++pumps; });
    TMessageRecorder rec;
    // Permission denied is no file that someone holds: no wait cures it.
    EXPECT_EQ(f.BlockReadFile(), BinErrNotOpened);
    EXPECT_EQ(pumps, 0);
    EXPECT_EQ(rec.Messages.size(), 1u);
    SetMessagePump(old);
  });
}

// A database that is a pipe, a link to a device, a folder or far larger than any database is a
// file that cannot be read: flag 1 and the message naming it and why, at once, with no wait and
// no memory spent; also for the user's copy, whose missing file alone is passed over silently.
TEST(BinData, APipeADeviceOrAHugeFileIsAFileThatCannotBeRead) {
  namespace fs = std::filesystem;
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("VylWPiles.Bin").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir.File("Zero.Bin"));
  fs::create_symlink(dir.File("VylWPiles.Bin"), dir.File("PipeLink.Bin"));
  WriteFileBytes(dir.File("Huge.Bin"), HeaderBytes(CurrentRev));
  fs::resize_file(dir.File("Huge.Bin"), kDataFileReadLimit + 1);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string socketPath = dir.File("Socket.Bin");
  ASSERT_LT(socketPath.size(), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, socketPath.c_str(), socketPath.size() + 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  fs::create_directory(dir.File("Folder.Bin"));
  const std::string notRegular = "se ei ole tavallinen tiedosto";
  const std::pair<const char*, std::string> files[] = {
      {"VylWPiles.Bin", notRegular},
      {"Zero.Bin", notRegular},
      {"PipeLink.Bin", notRegular},
      {"Huge.Bin", "se on suurempi kuin " + std::to_string(kDataFileReadLimit) + " tavua"},
      {"Socket.Bin", notRegular},
      {"Folder.Bin", "se on kansio"},
  };
  RunInChild([&] {
    for (const auto& [name, reason] : files) {
      for (const bool user : {false, true}) {
        SCOPED_TRACE(std::string(name) + (user ? " user" : " standard"));
        TIntFile f(dir.File(name), user);
        int pumps = 0;
        const TMessagePump old = SetMessagePump([&] { ++pumps; });
        TMessageRecorder rec;
        EXPECT_EQ(f.BlockReadFile(), BinErrNotOpened);
        EXPECT_EQ(f.ReadFailedCalls, 1);
        EXPECT_EQ(pumps, 0);
        ASSERT_EQ(rec.Messages.size(), 1u);
        EXPECT_EQ(rec.Messages[0].Text, std::string("Tiedostoa ") + name + " ei voi lukea (" +
                                            reason + ") hakemistosta: \n" + dir.Dir());
        SetMessagePump(old);
      }
    }
  });
  ::close(sock);
}

TEST(BinData, FileIdStamps) {
  const double id = 45000.123456789;
  EXPECT_TRUE(SameFileId(id, id));
  EXPECT_TRUE(SameFileId(id, id + 0.2 / 86400000.0));
  EXPECT_FALSE(SameFileId(id, id + 1.0 / 86400000.0));
  EXPECT_FALSE(SameFileId(std::nan(""), std::nan("")));
  EXPECT_FALSE(SameFileId(1e300, 1e300));
  EXPECT_EQ(FileIdToStampText(1.5), "693595.43200000");
  EXPECT_EQ(FileIdToStampText(-1.25), "693593.21600000");
  EXPECT_EQ(FileIdToDateText(2.5), "01.01.1900 12:00:00");
  EXPECT_TRUE(FileIdIsSet(std::nan("")));
  EXPECT_FALSE(FileIdIsSet(-1));
  EXPECT_FALSE(FileIdIsSet(0));
}

TEST(BinData, DamagedCopiesNeverCrash) {
  TempDir dir;
  TIntFile f(dir.File("v.bin"), false);
  f.Values = {1, 2, 3, 4};
  f.BlockWriteFile();
  const std::string valid = ReadFileBytes(dir.File("v.bin"));
  test::DamagedCopiesNeverCrash(valid, dir.File("v.bin"), [&] {
    TIntFile g(dir.File("v.bin"), false);
    const int32_t flags = g.BlockReadFile();
    return flags != 0 ? g.Values == std::vector<int32_t>{-1} : g.Values.size() <= 4;
  });
}

// What a file object last read or wrote is what it compares the disk with: another object's save,
// a file made or removed since count as changed; the same bytes saved again do not.
TEST(BinData, AFileChangedSinceItWasReadOrWrittenIsTold) {
  TempDir dir;
  const std::string path = dir.File("a.bin");
  TIntFile a(path, true);
  EXPECT_FALSE(a.KnownFileStamp().has_value());
  EXPECT_FALSE(a.FileChangedOnDisk());  // nothing read or written yet
  a.Values = {1};
  a.BlockWriteFile();
  const std::string written = ReadFileBytes(path);
  ASSERT_TRUE(a.KnownFileStamp().has_value());
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_TRUE(a.KnownFileStamp()->Exists);
  EXPECT_EQ(a.KnownFileStamp()->Size, written.size());
  EXPECT_EQ(a.KnownFileStamp()->Digest, Sha512Hex(written));
  EXPECT_EQ(a.KnownFileStamp()->ModifiedNs,
            static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
  EXPECT_FALSE(a.FileChangedOnDisk());

  TIntFile b(path, true);
  ASSERT_EQ(b.BlockReadFile(), 0);
  EXPECT_FALSE(b.FileChangedOnDisk());
  b.Values = {2};  // as long as a's: the size alone does not tell
  b.BlockWriteFile();
  EXPECT_TRUE(a.FileChangedOnDisk());
  EXPECT_FALSE(b.FileChangedOnDisk());
  ASSERT_EQ(a.BlockReadFile(), 0);
  EXPECT_FALSE(a.FileChangedOnDisk());

  // The same bytes written again, an hour later by the clock: nothing is lost by writing over.
  const std::string same = ReadFileBytes(path);
  WriteFileBytes(path, same);
  const timespec times[2] = {{0, UTIME_OMIT}, {st.st_mtim.tv_sec + 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_FALSE(a.FileChangedOnDisk());

  // Removed since it was read; read while missing and made since.
  std::filesystem::remove(path);
  EXPECT_TRUE(a.FileChangedOnDisk());
  a.BlockReadFile();
  EXPECT_FALSE(a.KnownFileStamp()->Exists);
  EXPECT_FALSE(a.FileChangedOnDisk());
  b.BlockWriteFile();
  EXPECT_TRUE(a.FileChangedOnDisk());

  // Another file name: nothing is known of it.
  a.SetFileName(dir.File("other.bin"));
  EXPECT_FALSE(a.KnownFileStamp().has_value());
  EXPECT_FALSE(a.FileChangedOnDisk());
}

// A file that is there but cannot be taken is kept beside it, as it is, before the first write
// over it; a missing file is nothing to keep.
TEST(BinData, ADamagedFileIsKeptBesideItBeforeItIsFirstWrittenOver) {
  TempDir dir;
  TIntFile valid(dir.File("valid.bin"), true);
  valid.Values = {1, 2, 3};
  valid.BlockWriteFile();
  const std::string good = ReadFileBytes(dir.File("valid.bin"));
  struct TCase {
    const char* Name;
    std::optional<std::string> Bytes;  // none: no file
  };
  const TCase cases[] = {{"cut by 10 bytes", good.substr(0, good.size() - 10)},
                         {"empty", std::string()},
                         {"of another kind", HeaderBytes("Toinen tiedosto") + I32(0) + I32(0)},
                         {"missing", std::nullopt}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TempDir folder;
    const std::string path = folder.File("PileStrength.Bin");
    if (c.Bytes) WriteFileBytes(path, *c.Bytes);
    TMessageRecorder quiet;
    TIntFile f(path, true);
    f.BlockReadFile();
    EXPECT_EQ(f.Values, std::vector<int32_t>{-1});
    EXPECT_EQ(f.ReadDamagedFile(), c.Bytes.has_value());
    const std::string keep = f.DamagedFileKeepName();
    if (c.Bytes) {
      const std::string prefix = path + ".damaged-";
      ASSERT_EQ(keep.rfind(prefix, 0), 0u) << keep;
      const std::string when = keep.substr(prefix.size());  // YYYYMMDD-HHMMSS
      ASSERT_EQ(when.size(), 15u) << keep;
      for (std::size_t i = 0; i < when.size(); ++i)
        EXPECT_TRUE(i == 8 ? when[i] == '-' : std::isdigit(static_cast<unsigned char>(when[i])))
            << keep;
    } else {
      EXPECT_EQ(keep, "");
    }
    f.Values = {5};
    f.BlockWriteFile();
    EXPECT_FALSE(f.ReadDamagedFile());
    TIntFile back(path, true);
    EXPECT_EQ(back.BlockReadFile(), 0);
    EXPECT_EQ(back.Values, std::vector<int32_t>{5});
    if (c.Bytes) {
      EXPECT_EQ(ReadFileBytes(keep), *c.Bytes);
    }
    // Written over once: the next save keeps nothing more.
    f.Values = {6};
    f.BlockWriteFile();
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.Path()))
      ++files;
    EXPECT_EQ(files, c.Bytes ? 2u : 1u);
  }
}

TEST(BinData, AKeptDamagedFileNeverReplacesAnotherFile) {
  TempDir dir;
  TMessageRecorder quiet;
  const std::string path = dir.File("BETONI.BIN");
  const std::string damaged = HeaderBytes(CurrentRev) + I32(1);
  WriteFileBytes(path, damaged);
  TIntFile f(path, true);
  f.BlockReadFile();
  const std::string keep = f.DamagedFileKeepName();
  ASSERT_FALSE(keep.empty());
  WriteFileBytes(keep, "someone else's");
  f.BlockWriteFile();
  EXPECT_EQ(ReadFileBytes(keep), "someone else's");
  EXPECT_EQ(ReadFileBytes(keep + "-2"), damaged);

  // A damaged file that another program replaced before the save is no longer there to keep.
  WriteFileBytes(path, damaged);
  TIntFile g(path, true);
  g.BlockReadFile();
  ASSERT_TRUE(g.ReadDamagedFile());
  TIntFile other(path, true);
  other.Values = {9};
  other.BlockWriteFile();
  std::filesystem::remove(keep + "-2");
  g.BlockWriteFile();
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
    ++files;
  EXPECT_EQ(files, 2u);  // the file and the other file under the first keep name
}

TEST(BinData, RevisionDateTexts) {
  EXPECT_EQ(RevisionDateText(0), "01/01/1600");
  EXPECT_EQ(RevisionDateText(MaxRevisionDate), "31/12/3999");
  EXPECT_EQ(RevisionDateText(-1), "");
  EXPECT_EQ(RevisionDateText(MaxRevisionDate + 1), "");
  struct TCase {
    const char* Text;
    bool Ok;
    int Day, Month, Year;
  };
  for (const TCase& c : {TCase{"24/05/2023", true, 24, 5, 2023}, TCase{"1/2/24", true, 1, 2, 2024},
                         TCase{" 31/12/3999 ", true, 31, 12, 3999}, TCase{"7.8.1999", true, 7, 8, 1999},
                         TCase{"31/02/2023", false, 0, 0, 0}, TCase{"01/01/4000", false, 0, 0, 0},
                         TCase{"01/01/123", false, 0, 0, 0}, TCase{"1/1", false, 0, 0, 0},
                         TCase{"aa/01/2020", false, 0, 0, 0}, TCase{"", false, 0, 0, 0}}) {
    TStDate date = -5;
    EXPECT_EQ(TryRevisionDateFromText(c.Text, date), c.Ok) << c.Text;
    if (c.Ok)
      EXPECT_EQ(date, DMYtoStDate(c.Day, c.Month, c.Year)) << c.Text;
    else
      EXPECT_EQ(date, -5) << c.Text;
  }
  EXPECT_EQ(RevisionDateText(DMYtoStDate(9, 3, 2021)), "09/03/2021");
}

}  // namespace
}  // namespace korvalinjari
