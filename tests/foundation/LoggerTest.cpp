#include "Logger.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "Exceptions.h"
#include "SystPack.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

using test::ReadFileBytes;
using test::ScopedEnv;
using test::TempDir;
using test::WriteFileBytes;

const std::string kStart = "********** LOKITUS ALKAA **********";
const std::string kEnd = "********** LOKITUS PÄÄTTYY **********";

struct LogLine {
  std::string Level;
  std::string Text;
};

// The lines of a log file, each checked for its date, time and CR LF end.
std::vector<LogLine> ReadLog(const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  std::vector<LogLine> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const auto end = bytes.find("\r\n", pos);
    EXPECT_NE(end, std::string::npos) << "last line without CR LF";
    if (end == std::string::npos) break;
    const std::string text = bytes.substr(pos, end - pos);
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    // "dd.mm.yyyy hh:nn:ss (Level): text"
    const std::string shape = "##.##.#### ##:##:## (";
    bool dated = text.size() > shape.size();
    for (std::size_t i = 0; dated && i < shape.size(); ++i)
      dated = shape[i] == '#' ? (text[i] >= '0' && text[i] <= '9') : text[i] == shape[i];
    const auto close = text.find("): ");
    EXPECT_TRUE(dated && close != std::string::npos) << text;
    if (!dated || close == std::string::npos) break;
    lines.push_back({text.substr(shape.size(), close - shape.size()), text.substr(close + 3)});
    pos = end + 2;
  }
  return lines;
}

std::vector<std::string> Texts(const std::vector<LogLine>& lines) {
  std::vector<std::string> texts;
  for (const auto& l : lines)
    texts.push_back(l.Text);
  return texts;
}

class LoggerTest : public ::testing::Test {
 protected:
  LoggerTest()
      : FTmpDir("TMPDIR", Tmp.Dir() + "temp"),
        FRuntimeDir("XDG_RUNTIME_DIR", Tmp.Dir() + "run"),
        FCacheDir("XDG_CACHE_HOME", Tmp.Dir() + "cache") {
    std::filesystem::create_directories(Tmp.Path() / "temp");
    std::filesystem::create_directories(Tmp.Path() / "data");
    std::filesystem::create_directories(Tmp.Path() / "run");
    ::chmod(Tmp.File("run").c_str(), 0700);
    ResetLogForTests();
    SetCommandLine(std::vector<std::string>{});
    Path = Tmp.File("data/korvalinjari.LOG");
    SetLogFileName(Path);
  }
  ~LoggerTest() override {
    ResetLogForTests();
    SetCommandLine(std::vector<std::string>{});
  }

  TempDir Tmp;
  std::string Path;

 private:
  ScopedEnv FTmpDir, FRuntimeDir, FCacheDir;
};

TEST_F(LoggerTest, QuietRunCreatesNoFile) {
  LogWrite("note", LogLevel::Info);
  LogWrite("trace", LogLevel::Debug);
  ApplyLogLevelParam();  // no "loglevel" on the command line
  CloseLog();
  EXPECT_FALSE(LogIsOpen());
  EXPECT_FALSE(std::filesystem::exists(Path));
  EXPECT_EQ(LogThreshold(), LogLevel::Warning);
}

TEST_F(LoggerTest, FirstPassingLineOpensTheLogAfterTheBanner) {
  WriteFileBytes(Path, "a log of an earlier run\r\n");
  LogWrite("note", LogLevel::Info);
  LogWrite("Tiedostoa ei löydy", LogLevel::Warning);
  LogWrite("bad", LogLevel::Error);
  LogWrite("worse", LogLevel::Critical);
  LogWrite("always", LogLevel::Special);
  EXPECT_TRUE(LogIsOpen());
  CloseLog();
  EXPECT_FALSE(LogIsOpen());
  LogWrite("after the end", LogLevel::Critical);  // the log is opened once per run

  const auto lines = ReadLog(Path);
  ASSERT_EQ(lines.size(), 6u);
  const std::pair<std::string, std::string> expected[] = {
      {"Info", kStart},   {"Warning", "Tiedostoa ei löydy"},
      {"Error", "bad"},   {"Critical", "worse"},
      {"Info", "always"}, {"Info", kEnd}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].Level, expected[i].first);
    EXPECT_EQ(lines[i].Text, expected[i].second);
  }
}

TEST_F(LoggerTest, LogLevelDebugWritesEveryLineAfterTheHeader) {
  for (const char* word : {"-loglevel:Debug", "-loglevel:debug", "/loglevel:DEBUG"}) {
    ResetLogForTests();
    SetLogFileName(Path);
    SetCommandLine(std::vector<std::string>{word});
    ApplyLogLevelParam();
    EXPECT_EQ(LogThreshold(), LogLevel::Debug) << word;
    LogWrite("trace", LogLevel::Debug);
    CloseLog();

    const auto lines = ReadLog(Path);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines.front().Level, "Info");
    EXPECT_EQ(lines.front().Text, kStart);
    const std::vector<std::string> prefixes = {"OS alusta: Linux",
                                               "Käyttöjärjestelmän versio: ", "Koneen maa-asetus: ",
                                               "Käyttäjän kieli: ", "Ohjelman työhakemisto: "};
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
      EXPECT_EQ(lines[1 + i].Text.rfind(prefixes[i], 0), 0u) << lines[1 + i].Text;
      EXPECT_EQ(lines[1 + i].Level, "Info");
    }
    const std::size_t n = lines.size();
    EXPECT_TRUE(lines[n - 3].Text == "Ylläpitäjän oikeudet: Ei" ||
                lines[n - 3].Text == "Ylläpitäjän oikeudet: Kyllä");
    EXPECT_EQ(lines[n - 2].Level, "Debug");
    EXPECT_EQ(lines[n - 2].Text, "trace");
    EXPECT_EQ(lines[n - 1].Text, kEnd);
  }
}

TEST_F(LoggerTest, UnknownLevelKeepsTheThresholdButWritesTheHeader) {
  SetCommandLine(std::vector<std::string>{"-loglevel:Verbose"});
  ApplyLogLevelParam();
  EXPECT_EQ(LogThreshold(), LogLevel::Warning);
  LogWrite("note", LogLevel::Info);
  CloseLog();
  const auto texts = Texts(ReadLog(Path));
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], kStart);
  EXPECT_EQ(texts[1], "OS alusta: Linux");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "note"), 0);

  // An empty value does nothing at all.
  ResetLogForTests();
  std::filesystem::remove(Path);
  SetLogFileName(Path);
  SetCommandLine(std::vector<std::string>{"-loglevel:"});
  ApplyLogLevelParam();
  CloseLog();
  EXPECT_FALSE(std::filesystem::exists(Path));
}

TEST_F(LoggerTest, SpecialPassesEveryThreshold) {
  SetCommandLine(std::vector<std::string>{"-loglevel:Critical"});
  ApplyLogLevelParam();
  EXPECT_EQ(LogThreshold(), LogLevel::Critical);
  LogWrite("dropped", LogLevel::Error);
  LogWrite("kept", LogLevel::Special);
  LogWrite("severe", LogLevel::Critical);
  CloseLog();
  const auto lines = ReadLog(Path);
  const auto texts = Texts(lines);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "dropped"), 0);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 3].Level, "Info");
  EXPECT_EQ(lines[lines.size() - 3].Text, "kept");
  EXPECT_EQ(lines[lines.size() - 2].Level, "Critical");
}

// The log that cannot be made in the data folder goes to the user's own runtime folder, else
// the cache folder, never to a folder that all users share.
TEST_F(LoggerTest, MissingDataFolderSendsTheLogToTheUsersPrivateFolder) {
  struct Case {
    std::string Runtime, Expected;
  };
  const Case cases[] = {{Tmp.Dir() + "run", Tmp.File("run/korvalinjari.LOG")},
                        {"", Tmp.File("cache/korvalinjari.LOG")},
                        {Tmp.Dir() + "temp", Tmp.File("cache/korvalinjari.LOG")}};
  ::chmod(Tmp.File("temp").c_str(), 01777);  // shared by all, as /tmp is
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Runtime);
    ScopedEnv runtime("XDG_RUNTIME_DIR", c.Runtime);
    ResetLogForTests();
    SetLogFileName(Tmp.File("no/such/folder/korvalinjari.LOG"));
    LogWrite("warning", LogLevel::Warning);
    EXPECT_TRUE(LogIsOpen());
    EXPECT_EQ(LogFileName(), c.Expected);
    CloseLog();
    EXPECT_EQ(Texts(ReadLog(c.Expected)), (std::vector<std::string>{kStart, "warning", kEnd}));
    struct stat st {};
    ASSERT_EQ(::stat(c.Expected.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // the user's alone
  }
  EXPECT_FALSE(std::filesystem::exists(Tmp.File("temp/korvalinjari.LOG")));
}

// A link planted under the log's name in the fallback folder is not followed: the file it
// points to stays as it was.
TEST_F(LoggerTest, TheFallbackLogFollowsNoLink) {
  WriteFileBytes(Tmp.File("victim"), "precious");
  std::filesystem::create_symlink(Tmp.File("victim"), Tmp.File("run/korvalinjari.LOG"));
  SetLogFileName(Tmp.File("no/such/folder/korvalinjari.LOG"));
  EXPECT_NO_THROW(LogWrite("warning", LogLevel::Warning));
  EXPECT_FALSE(LogIsOpen());
  CloseLog();
  EXPECT_EQ(ReadFileBytes(Tmp.File("victim")), "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(Tmp.File("run/korvalinjari.LOG")));
}

TEST_F(LoggerTest, LogThatCannotBeWrittenAnywhereIsDropped) {
  WriteFileBytes(Tmp.File("file"), "");
  ScopedEnv noRuntime("XDG_RUNTIME_DIR", "");
  ScopedEnv noCache("XDG_CACHE_HOME", Tmp.Dir() + "file/cache");  // below a file
  ResetLogForTests();
  SetLogFileName(Tmp.File("no/such/folder/korvalinjari.LOG"));
  EXPECT_NO_THROW(LogWrite("warning", LogLevel::Warning));
  EXPECT_FALSE(LogIsOpen());
  // Not tried again later in the run.
  LogWrite("warning", LogLevel::Error);
  EXPECT_FALSE(LogIsOpen());
  EXPECT_NO_THROW(CloseLog());
  EXPECT_FALSE(std::filesystem::exists(Tmp.File("temp/korvalinjari.LOG")));
}

TEST_F(LoggerTest, ExceptionLines) {
  const EConvertError base("'x' is not a valid floating point value");
  const EInOutError inner("File read failed", base);
  const EAssertionFailed outer("N is too large1", inner);
  LogException("FMF:RIF poikkeus ", outer);
  LogException("LLI:MK ", base);
  LogException("LLI:TKH ", EInOutError("same", EInOutError("same")));
  LogException("X ", std::runtime_error("plain"));
  CloseLog();
  const auto lines = ReadLog(Path);
  const std::vector<std::string> expected = {
      kStart,
      "An exception occurred at FMF:RIF poikkeus EAssertionFailed: N is too large1",
      " InnerException at EInOutError: File read failed",
      " Base exception at EConvertError: 'x' is not a valid floating point value",
      "An exception occurred at LLI:MK EConvertError: 'x' is not a valid floating point value",
      "An exception occurred at LLI:TKH EInOutError: same",
      " InnerException at EInOutError: same",
      "An exception occurred at X std::runtime_error: plain",
      kEnd};
  EXPECT_EQ(Texts(lines), expected);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 1; i + 1 < lines.size(); ++i)
    EXPECT_EQ(lines[i].Level, "Warning");
}

// What the notice of a run without a log was told.
struct TNotice {
  std::string File;
  TForeignFile Foreign = TForeignFile::None;
  int Err = 0;
};

// Records the notices while it lives.
class TNoticeRecorder {
 public:
  TNoticeRecorder()
      : FOld(SetLogUnavailableHandler([this](const std::string& file, TForeignFile foreign,
                                             int err) { Notices.push_back({file, foreign, err}); })) {}
  ~TNoticeRecorder() { SetLogUnavailableHandler(FOld); }
  std::vector<TNotice> Notices;

 private:
  TLogUnavailableHandler FOld;
};

// Something that is not the user's own file stands at the log's name: the run goes on without a
// log, at once (a pipe is never opened, so nothing waits for a reader), writes nothing there
// nor anywhere else, and the notice says so once, with the file and the reason. Each case runs
// in a process of its own, which a wait that never ends would fail.
TEST_F(LoggerTest, SomethingElseThanTheUsersOwnFileAtTheNameLeavesTheRunWithoutALog) {
  // Each plants its thing at the name; false where the test cannot make it.
  struct Case {
    const char* What;
    std::function<bool(const std::string& path)> Plant;
    TForeignFile Foreign;
  };
  const Case cases[] = {
      {"a link to another file",
       [this](const std::string& path) {
         WriteFileBytes(Tmp.File("victim"), "precious");
         std::filesystem::create_symlink(Tmp.File("victim"), path);
         return true;
       },
       TForeignFile::Link},
      {"a link to nothing",
       [this](const std::string& path) {
         std::filesystem::create_symlink(Tmp.File("made-by-the-log"), path);
         return true;
       },
       TForeignFile::Link},
      {"a pipe nobody reads",
       [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; },
       TForeignFile::NotRegular},
      {"a folder",
       [](const std::string& path) { return std::filesystem::create_directory(path); },
       TForeignFile::NotRegular},
      {"another user's file",
       [](const std::string& path) {
         WriteFileBytes(path, "someone else's");
         ::chmod(path.c_str(), 0666);
         // Only the super-user can give a file to another user.
         return ::geteuid() == 0 && ::chown(path.c_str(), 65534, 65534) == 0;
       },
       TForeignFile::OtherUsers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    std::filesystem::remove_all(Path);
    bool planted = false;
    ASSERT_NO_THROW(planted = c.Plant(Path));
    if (!planted) continue;
    test::RunInChild(
        [&] {
          TNoticeRecorder notices;
          SetCommandLine(std::vector<std::string>{"-loglevel:Info"});
          ApplyLogLevelParam();
          LogWrite("warning", LogLevel::Warning);
          LogWrite("error", LogLevel::Error);
          EXPECT_FALSE(LogIsOpen());
          EXPECT_TRUE(LogIsMissing());
          CloseLog();
          ASSERT_EQ(notices.Notices.size(), 1u);
          EXPECT_EQ(notices.Notices[0].File, Path);
          EXPECT_EQ(notices.Notices[0].Foreign, c.Foreign);
          // Nothing written at the name, behind it, or into the private folder instead.
          EXPECT_EQ(std::filesystem::symlink_status(Path).type() ==
                        std::filesystem::file_type::regular,
                    c.Foreign == TForeignFile::OtherUsers);
          if (c.Foreign == TForeignFile::OtherUsers) {
            EXPECT_EQ(ReadFileBytes(Path), "someone else's");
          }
          if (std::filesystem::exists(Tmp.File("victim"))) {
            EXPECT_EQ(ReadFileBytes(Tmp.File("victim")), "precious");
          }
        },
        20);
    EXPECT_FALSE(std::filesystem::exists(Tmp.File("made-by-the-log")));
    EXPECT_FALSE(std::filesystem::exists(Tmp.File("run/korvalinjari.LOG")));
    EXPECT_FALSE(std::filesystem::exists(Tmp.File("cache/korvalinjari.LOG")));
  }
}

// A notice due before anyone listens goes to the first handler set, once.
TEST_F(LoggerTest, ANoticeDueBeforeItsHandlerGoesToTheFirstOneSet) {
  std::filesystem::create_symlink(Tmp.File("victim"), Path);
  const TLogUnavailableHandler old = SetLogUnavailableHandler(nullptr);
  LogWrite("warning", LogLevel::Warning);
  EXPECT_TRUE(LogIsMissing());
  {
    TNoticeRecorder notices;
    ASSERT_EQ(notices.Notices.size(), 1u);
    EXPECT_EQ(notices.Notices[0].Foreign, TForeignFile::Link);
    LogWrite("warning", LogLevel::Warning);
    EXPECT_EQ(notices.Notices.size(), 1u);
  }
  SetLogUnavailableHandler(old);
  EXPECT_FALSE(std::filesystem::exists(Tmp.File("victim")));
}

// Two programs started together: the second, started while the first still writes the log,
// adds its lines after the first's, and the first's later lines follow the second's; neither
// run loses a line. The second program is a process of its own.
TEST_F(LoggerTest, TwoRunsAtOnceKeepEachOthersLines) {
  LogWrite("first run", LogLevel::Error);
  ASSERT_TRUE(LogIsOpen());
  test::RunInChild([&] {
    ResetLogForTests();
    SetLogFileName(Path);
    LogWrite("second run", LogLevel::Error);
    EXPECT_TRUE(LogIsOpen());
    CloseLog();
  });
  LogWrite("first run again", LogLevel::Error);
  CloseLog();
  EXPECT_EQ(Texts(ReadLog(Path)), (std::vector<std::string>{kStart, "first run", kStart,
                                                            "second run", kEnd,
                                                            "first run again", kEnd}));
  // Once both have ended, the next run starts the log anew.
  ResetLogForTests();
  SetLogFileName(Path);
  LogWrite("third run", LogLevel::Error);
  CloseLog();
  EXPECT_EQ(Texts(ReadLog(Path)), (std::vector<std::string>{kStart, "third run", kEnd}));
}

TEST_F(LoggerTest, EachRunStartsANewFile) {
  LogWrite("first run", LogLevel::Error);
  CloseLog();
  ResetLogForTests();
  SetLogFileName(Path);
  LogWrite("second run", LogLevel::Error);
  CloseLog();
  EXPECT_EQ(Texts(ReadLog(Path)), (std::vector<std::string>{kStart, "second run", kEnd}));
}

}  // namespace
}  // namespace korvalinjari
