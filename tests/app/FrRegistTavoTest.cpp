// The update check against a local HTTPS server: when a check is due, what the page says, the
// server's errors, redirects and the remembered address, and the failures of the connection.
// Nothing here reaches the network.
#include "FrRegistTavo.h"

#include <gtest/gtest.h>

#include <memory>

#include "AppHelp.h"
#include "DateTime.h"
#include "FrMainFrame.h"
#include "FrRegistTavoRules.h"
#include "FrRegistTavoTexts.h"
#include "IniFile.h"
#include "KaytMuut.h"
#include "KnownFolders.h"
#include "LocalHttpsServer.h"
#include "Logger.h"
#include "ScriptedDialogs.h"
#include "ScriptedMessages.h"
#include "Sha512.h"
#include "TestSupport.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

using test::TLocalHttpsServer;
using TRoute = TLocalHttpsServer::TRoute;

// The first paragraph names another product with the higher version 9.9. A check that read the
// wrong paragraph would offer an update, while the second one matches the 1.0.0 that
// AutomaticCheck and RequestedCheck pass.
const std::string kUpToDatePage =
    "<html><body><p hidden>Tenholib 2023 9.9</p>\n<p hidden>Korvalinjari 2023 1.0.0</p>"
    "</body></html>";
const std::string kNewVersionPage = "<p hidden>Korvalinjari 2024 1.1.0</p>";

// Runs each test in its own temporary directory, which holds the INI file and the log, with a
// clock fixed by Now. A test starts its server, calls Use with an address on it, then runs a check
// through AutomaticCheck or RequestedCheck. It reads the outcome from the INI file, the log, the
// server's request list and the scripted dialogs. The globals changed in SetUp are put back in
// TearDown.
class UpdateCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals are copied before they are overwritten below; TearDown restores them by
    // position, ProgramName at 0 and MakerFolderName at 1.
    FSaved = {ProgramName, MakerFolderName};
    FSavedMode = UpdateMode;
    SetExecutablePathForTests(Dir.Dir() + "korvalinjari");
    ProgramName = "korvalinjari";
    MakerFolderName = "Tavo";
    SetDefaultTexts();
    ResetLogForTests();
    SetLogFileName(Dir.File("korvalinjari.LOG"));
    // The opener only records the address and reports success, so answering Yes starts no browser.
    // It captures this fixture, so TearDown has to put the previous opener back before the object
    // goes.
    FPreviousOpener = SetUrlOpener([this](const std::string& url) {
      Opened.push_back(url);
      return true;
    });
    // A TDateTime counts days, with the time as the fraction of a day: 10:00 adds 10/24, about
    // 0.417. The cases below that turn on hours depend on this fraction.
    Now = EncodeDate(2024, 3, 5) + EncodeTime(10, 0, 0, 0);
    UpdateMode = 3;
  }
  void TearDown() override {
    // The installed settings hold a clock that captures this fixture, so they must be replaced
    // before it is destroyed.
    SetUpdateCheckSettings(FPreviousSettings);
    SetUrlOpener(FPreviousOpener);
    // The log file lies in Dir, which is a member and still exists here; the log is closed before
    // the directory's object is destroyed.
    CloseLog();
    ResetLogForTests();
    FreeLanguageTexts();
    SetExecutablePathForTests("");
    ProgramName = FSaved[0];
    MakerFolderName = FSaved[1];
    UpdateMode = FSavedMode;
  }

  // The check goes to the server's path, trusting the test authority, with short time-outs.
  void Use(const std::string& productUrl, const std::string& caFile = "") {
    // Each call installs a complete new set, so nothing carries over from an earlier Use in the
    // same test.
    TUpdateCheckSettings settings;
    settings.ProductPageUrl = productUrl;
    // An empty caFile stands for the test authority's file; only a test of a foreign authority
    // passes another.
    settings.CaFile = caFile.empty() ? test::TTestCertificates::Get().CaFile() : caFile;
    // These limits bound the wait when a server never answers: such a check gives up after about
    // 2.5 seconds.
    settings.ConnectTimeoutMs = 1500;
    settings.TotalTimeoutMs = 2500;
    // The clock reads Now when it is asked, so a test can move the time after Use without calling
    // it again.
    settings.Clock = [this] { return Now; };
    // Unlike the clock, the separator is copied here: a test that changes Separator must call Use
    // afterwards.
    settings.DecimalSeparator = Separator;
    const TUpdateCheckSettings previous = SetUpdateCheckSettings(std::move(settings));
    // Only the first call sees the settings from before the test. A later call gets back the
    // fixture's own, and saving those would make TearDown restore the wrong ones.
    if (!FSettingsSaved) {
      FPreviousSettings = previous;
      FSettingsSaved = true;
    }
  }
  std::string IniPath() const { return Dir.File("korvalinjari.INI"); }
  // A new object is made for each access, so a test keeps no INI object across a check that writes
  // to the same file.
  TIniFile Ini() const { return TIniFile(IniPath()); }
  std::string CheckDate() const { return Ini().ReadString("Settings", "CheckDate", ""); }
  std::string Purl() const { return Ini().ReadString("Application", "PURL", ""); }
  std::string LogText() const { return test::ReadFileBytes(Dir.File("korvalinjari.LOG")); }

  // The automatic check after start (the main window as owner) and the menu's request.
  int32_t AutomaticCheck() {
    // Without an owner and with false as the second argument the check is automatic: it obeys
    // UpdateMode and CheckDate, and returns UpdateCheckOk also when it was not due.
    return UpdateCheck(nullptr, false, 2, UIStrings.get(), "Korvalinjari", "1.0.0");
  }
  int32_t RequestedCheck() {
    // The frame is built at the first request and reused, so tests with automatic checks alone
    // create none.
    if (!Menu) Menu = std::make_unique<TTMSFrame>();
    return UpdateCheck(Menu.get(), true, 2, UIStrings.get(), "Korvalinjari", "1.0.0");
  }

  // Declared first and therefore destroyed last, after the members that follow it.
  test::TempDir Dir;
  test::TScriptedMessages Messages;
  test::TScriptedHtmlDialogs Failures;
  test::TScriptedProgressNotes Notes;
  std::vector<std::string> Opened;
  TDateTime Now = 0;
  char Separator = '.';
  std::unique_ptr<TTMSFrame> Menu;

 private:
  std::array<std::string, 2> FSaved;
  int32_t FSavedMode = 0;
  TUrlOpener FPreviousOpener;
  TUpdateCheckSettings FPreviousSettings;
  bool FSettingsSaved = false;
};

// The arguments are a base, an entry number and the list. A base of -1 or a null list leads to the
// built-in texts, which exist for entries 30 to 42; 21 and 43 lie outside and give an empty text.
// The last case puts the index past the end of the list, and entry 1 has no built-in text either.
TEST_F(UpdateCheckTest, TheUpdateTextsComeFromTheListElseTheBuiltInQuestionAndMessages) {
  EXPECT_EQ(GetUpdateText(UpdateTextBase, 20, UIStrings.get()), "täältä");
  EXPECT_EQ(GetUpdateText(-1, 30, UIStrings.get()),
            "Päivitys saatavilla. Haluatko siirtyä lataussivustolle?");
  EXPECT_EQ(GetUpdateText(UpdateTextBase, 36, nullptr), "Ohjelmasi on ajan tasalla!");
  EXPECT_EQ(GetUpdateText(-1, 21, nullptr), "");  // only entries 30 to 42 are built in here
  EXPECT_EQ(GetUpdateText(-1, 43, nullptr), "");
  EXPECT_EQ(GetUpdateText(static_cast<int32_t>(UIStrings->size()), 1, UIStrings.get()), "");
}

// ---- When a check is due ----------------------------------------------------------------------

TEST_F(UpdateCheckTest, AnAutomaticCheckRunsOnlyWhenItsPeriodHasPassedSinceTheLastSuccess) {
  // A route gives the path, the status, the status text, the redirect target and the body, in that
  // order.
  TLocalHttpsServer server({{"/product", 200, "", "", kUpToDatePage}});
  Use(server.Url("/product"));
  // Modes 1, 2 and 3 stand for a day, a week and a month. With Now at 10:00 on 5 March, 11:00 the
  // day before is 23 hours or 0.958 days back, so mode 1 does not check. For mode 3, 30 days fall
  // short of 30.4375 and 31 exceed it.
  const struct {
    int32_t Mode;
    std::string Stored;  // CheckDate as stored; empty: none
    bool Checks;
    const char* Why;
  } cases[] = {
      {3, "", false, "no CheckDate counts as now"},
      {-2, CheckDateText(Now - 400, '.'), false, "switched off"},
      {1, CheckDateText(EncodeDate(2024, 3, 4) + EncodeTime(11, 0, 0, 0), '.'), false,
       "yesterday at a later hour: not a whole day"},
      {1, CheckDateText(Now - 1, '.'), true, "a whole day"},
      {2, CheckDateText(Now - 13, '.'), true, "a whole week"},
      {3, CheckDateText(Now - 30, '.'), false, "less than a month of 30.4375 days"},
      {3, CheckDateText(Now - 31, ','), true, "a month, written with a decimal comma"},
      {3, "eilen", false, "letters count as now"},
      {3, "-5", false, "a value not above 0 counts as now"},
  };
  for (const auto& c : cases) {
    UpdateMode = c.Mode;
    // A successful case leaves its own CheckDate behind; without the erase, the cases with nothing
    // stored would read it.
    Ini().EraseSection("Settings");
    if (!c.Stored.empty()) Ini().WriteString("Settings", "CheckDate", c.Stored);
    // The server's list grows over all cases, so each case compares with the count before it. The
    // result cannot tell whether a check ran, as it is UpdateCheckOk either way.
    const std::size_t before = server.Requests().size();
    EXPECT_EQ(AutomaticCheck(), UpdateCheckOk) << c.Why;
    EXPECT_EQ(server.Requests().size(), before + (c.Checks ? 1 : 0)) << c.Why;
    // A successful check stores the time of the check; none that did not run.
    EXPECT_EQ(CheckDate(), c.Checks ? CheckDateText(Now, '.') : c.Stored) << c.Why;
  }
  EXPECT_NE(LogText().find("FRS:TSV päivämäärä on virheellisessä muodossa: eilen"),
            std::string::npos);
  // An automatic check never talks to the user when nothing is new.
  EXPECT_EQ(Messages.Count(), 0u);
  EXPECT_TRUE(Notes.Events().empty());

  // The menu's request checks whatever the period and the switch say.
  UpdateMode = -2;
  // Both conditions would stop an automatic check: the mode is switched off and no time has passed
  // since the stored date.
  Ini().WriteString("Settings", "CheckDate", CheckDateText(Now, '.'));
  const std::size_t before = server.Requests().size();
  EXPECT_EQ(RequestedCheck(), UpdateCheckOk);
  EXPECT_EQ(server.Requests().size(), before + 1);
}

TEST_F(UpdateCheckTest, ACheckDateWithAPointOrACommaIsTheSameMomentUnderEitherSeparator) {
  TLocalHttpsServer server({{"/product", 200, "", "", kUpToDatePage}});
  UpdateMode = 1;
  for (const char separator : {'.', ','}) {
    Separator = separator;
    Use(server.Url("/product"));
    // The first time is 45301.4 - 45300.5 = 0.9 days later, so no check runs and the stored text
    // stays as written. The second is exactly 1.0 day later, which is enough. Values ending in .5
    // are exact in binary, so the comparison at the limit does not suffer from rounding.
    for (const char* stored : {"45300.5", "45300,5"}) {
      // Half a day short of a whole day, then just past it.
      Now = 45301.4;
      Ini().WriteString("Settings", "CheckDate", stored);
      AutomaticCheck();
      EXPECT_EQ(CheckDate(), stored) << stored << " " << separator;
      Now = 45301.5;
      AutomaticCheck();
      // The new date is written with the separator in force, whichever one the old text used.
      EXPECT_EQ(CheckDate(), separator == ',' ? "45301,5" : "45301.5") << stored;
    }
  }
  // Two separators times two stored forms, with one due check each.
  EXPECT_EQ(server.Requests().size(), 4u);
}

// ---- What the page says -----------------------------------------------------------------------

TEST_F(UpdateCheckTest, ARequestedCheckShowsItsNoteAndSaysWhenTheProgramIsUpToDate) {
  TLocalHttpsServer server({{"/product", 200, "", "", kUpToDatePage}});
  Use(server.Url("/product"));
  // The note stands while the request runs: the server has seen it before the note closes.
  std::size_t seenWhileOpen = 0;
  Notes.OnClose = [&] { seenWhileOpen = server.Requests().size(); };
  EXPECT_EQ(RequestedCheck(), UpdateCheckOk);
  // The plus sign marks the opening of a note and the minus sign its closing.
  EXPECT_EQ(Notes.Events(),
            (std::vector<std::string>{"+Tarkistetaan päivityksiä...", "-Tarkistetaan päivityksiä..."}));
  EXPECT_EQ(seenWhileOpen, 1u);
  // Last needs at least one message, so the test stops here if there is none.
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(Messages.Last().Text, "Ohjelmasi on ajan tasalla!");
  EXPECT_EQ(Messages.Last().DlgType, mtCustom);
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbOK));
  EXPECT_EQ(Failures.Count(), 0u);
  // The request names what it takes and who asks.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].Accept, "application/xml");
  EXPECT_EQ(server.Requests()[0].UserAgent, "FrRegistTavo");
}

TEST_F(UpdateCheckTest, ANewVersionIsOfferedAndYesOpensTheBuiltInProductPage) {
  // The server's port is not known when the routes are written; {port} in a redirect target stands
  // for it, as the stored address compared below shows.
  TLocalHttpsServer server({{"/product", 200, "", "", kNewVersionPage},
                            {"/moved", 200, "", "", kNewVersionPage},
                            {"/old", 301, "", "https://127.0.0.1:{port}/moved", ""}});
  // Found by the automatic check, from a remembered address: Yes opens the built-in page.
  Use(server.Url("/old"));
  UpdateMode = 1;
  // Two days exceed the daily period, so the automatic check is due.
  Ini().WriteString("Settings", "CheckDate", CheckDateText(Now - 2, '.'));
  // The answer has to be set beforehand, because the question is asked and answered inside the
  // check.
  Messages.Answer(mrYes);
  EXPECT_EQ(AutomaticCheck(), UpdateCheckOk);
  ASSERT_EQ(Purl(), server.Url("/moved"));
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(Messages.Last().Text, "Päivitys saatavilla. Haluatko siirtyä lataussivustolle?");
  EXPECT_EQ(Messages.Last().DlgType, mtCustom);
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo));
  // The check ended at /moved and remembered it, yet Yes opens /old, the address given to Use.
  EXPECT_EQ(Opened, (std::vector<std::string>{server.Url("/old")}));
  EXPECT_TRUE(Notes.Events().empty());

  Messages.Answer(mrNo);
  EXPECT_EQ(RequestedCheck(), UpdateCheckOk);
  // The first check took two requests, /old and its target. The second starts at the remembered
  // /moved and needs one.
  EXPECT_EQ(server.Paths(), (std::vector<std::string>{"/old", "/moved", "/moved"}));
  EXPECT_EQ(Opened.size(), 1u);
  EXPECT_EQ(Messages.Count(), 2u);  // the question only, no up-to-date message
}

// ---- Failures ---------------------------------------------------------------------------------

TEST_F(UpdateCheckTest, AnErrorStatusGivesMinus80TheFailureDialogAndNoCheckDate) {
  // /missing has no route, and the server answers such a path with 404.
  TLocalHttpsServer server({{"/broken", 500, "<b>Broken</b> & gone", "", ""}});
  const struct {
    std::string Path;
    std::string Status;
  } cases[] = {{"/missing", "HTTP/1.0 404 Not Found"},
               {"/broken", "HTTP/1.0 500 &lt;b&gt;Broken&lt;/b&gt; &amp; gone"}};
  UpdateMode = 1;
  const std::string old = CheckDateText(Now - 5, '.');
  for (const auto& c : cases) {
    Use(server.Url(c.Path));
    // The date is five days old under the daily mode, so the check is due in each case. It must
    // stay unchanged after a failure, which leaves the next automatic check due as well.
    Ini().WriteString("Settings", "CheckDate", old);
    EXPECT_EQ(AutomaticCheck(), UpdateServerError) << c.Path;
    EXPECT_EQ(CheckDate(), old);
    ASSERT_GE(Failures.Count(), 1u);
    const THtmlDialogRequest& failure = Failures.Last();
    EXPECT_EQ(failure.Caption, "Error");
    EXPECT_EQ(failure.Width, 300);
    EXPECT_EQ(failure.Height, 175);
    // The server's status text is shown as text, never as markup.
    EXPECT_EQ(failure.Html, "<B>Päivitysten tarkistus epäonnistui.<BR>Tarkista päivitykset <A href=\"" +
                                server.Url(c.Path) + "\">täältä</A></B><BR><BR>Error: " + c.Status);
  }
  EXPECT_EQ(Failures.Count(), 2u);
  // The note of a requested check closes on the failure's path too.
  Use(server.Url("/missing"));
  EXPECT_EQ(RequestedCheck(), UpdateServerError);
  // The two automatic checks before showed no note; these two events are the opening and closing
  // of the requested one.
  EXPECT_EQ(Notes.Events().size(), 2u);
  EXPECT_EQ(Notes.Events().back(), "-Tarkistetaan päivityksiä...");
}

TEST_F(UpdateCheckTest, ConnectionTlsAndPageFailuresGiveMinus99) {
  // The body of /large is 1048576 + 10 = 1048586 bytes, just over the limit of 1 MiB.
  TLocalHttpsServer server({{"/product", 200, "", "", kUpToDatePage},
                            {"/large", 200, "", "", std::string((1 << 20) + 10, 'x')},
                            {"/latin", 200, "", "", ""}});
  TLocalHttpsServer tls13({{"/product", 200, "", "", kUpToDatePage}},
                          TLocalHttpsServer::TMode::Tls13Only);
  TLocalHttpsServer silent({}, TLocalHttpsServer::TMode::Silent);
  const std::string closed = "https://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/product";
  const struct {
    std::string Url;
    std::string CaFile;
    const char* Why;
  } cases[] = {
      {closed, "", "nothing listens"},
      {tls13.Url("/product"), "", "the server speaks TLS 1.3 only"},
      {server.Url("/product"), test::TTestCertificates::Get().OtherCaFile(),
       "a certificate of an authority not trusted"},
      {silent.Url("/product"), "", "the server never answers"},
      {server.Url("/large"), "", "a page over 1 MiB"},
  };
  UpdateMode = 1;
  const std::string old = CheckDateText(Now - 5, '.');
  for (const auto& c : cases) {
    Use(c.Url, c.CaFile);
    Ini().WriteString("Settings", "CheckDate", old);
    const std::size_t failures = Failures.Count();
    EXPECT_EQ(AutomaticCheck(), UpdateCheckError) << c.Why;
    EXPECT_EQ(Failures.Count(), failures + 1) << c.Why;
    EXPECT_EQ(CheckDate(), old) << c.Why;
  }
  // The TLS handshake fails before any HTTP request is sent, so this server records none.
  EXPECT_EQ(tls13.Requests().size(), 0u);
  EXPECT_EQ(Messages.Count(), 0u);
}

// In UTF-8 the byte C3 opens a two-byte sequence, and 28 cannot continue it. The page arrives with
// status 200, so it is the content that makes the check fail.
TEST_F(UpdateCheckTest, APageThatIsNotTextGivesMinus99) {
  // A page of bytes that are no UTF-8 is refused.
  TLocalHttpsServer bad({{"/product", 200, "", "", "\xC3\x28 <p hidden>Korvalinjari x 1.1</p>"}});
  Use(bad.Url("/product"));
  EXPECT_EQ(RequestedCheck(), UpdateCheckError);
  EXPECT_EQ(Failures.Count(), 1u);
}

TEST_F(UpdateCheckTest, WithoutAnAddressARequestedCheckSaysSoAndContactsNothing) {
  Use("");
  EXPECT_EQ(RequestedCheck(), UpdateCheckError);
  ASSERT_EQ(Failures.Count(), 1u);
  EXPECT_NE(Failures.Last().Html.find("Error: " + UIText(1061)), std::string::npos);
  EXPECT_TRUE(Notes.Events().empty());
  // A due automatic check has nothing to look at: it passes quietly.
  UpdateMode = 1;
  Ini().WriteString("Settings", "CheckDate", CheckDateText(Now - 5, '.'));
  // The result is the same error as for the request, but the count below stays at 1: an automatic
  // check without an address shows no dialog.
  EXPECT_EQ(AutomaticCheck(), UpdateCheckError);
  EXPECT_EQ(Failures.Count(), 1u);
}

// ---- Redirects and the remembered address -----------------------------------------------------

TEST_F(UpdateCheckTest, APermanentRedirectIsRememberedWithItsDigest) {
  // The chain from /temporary goes by 302 to /permanent and by 301 to /product, which answers 200,
  // so /product is remembered. From /to-missing the 301 leads to a path without a route; the 404
  // fails the check and nothing is stored.
  TLocalHttpsServer server({
      {"/product", 200, "", "", kUpToDatePage},
      {"/temporary", 302, "", "https://127.0.0.1:{port}/permanent", ""},
      {"/permanent", 301, "", "https://127.0.0.1:{port}/product", ""},
      {"/found", 302, "", "https://127.0.0.1:{port}/product", ""},
      {"/308", 308, "", "https://127.0.0.1:{port}/product", ""},
      {"/to-missing", 301, "", "https://127.0.0.1:{port}/missing", ""},
  });
  const struct {
    const char* Start;
    int32_t Result;
    const char* Stored;  // path of PURL; empty: none
  } cases[] = {
      {"/temporary", UpdateCheckOk, "/product"},  // 302 then 301: the 301's target
      {"/found", UpdateCheckOk, ""},              // a 302 alone
      {"/308", UpdateCheckOk, "/product"},
      {"/to-missing", UpdateServerError, ""},  // a check that failed stores nothing
  };
  for (const auto& c : cases) {
    // An address remembered by the previous case would be fetched instead of c.Start, so it is
    // erased first.
    Ini().EraseSection("Application");
    Use(server.Url(c.Start));
    EXPECT_EQ(RequestedCheck(), c.Result) << c.Start;
    const std::string stored = *c.Stored == '\0' ? "" : server.Url(c.Stored);
    EXPECT_EQ(Purl(), stored) << c.Start;
    // PURLCHK holds the SHA-512 of the stored address in hex; it is written together with PURL and
    // absent when PURL is.
    EXPECT_EQ(Ini().ReadString("Application", "PURLCHK", ""), *c.Stored ? Sha512Hex(stored) : "")
        << c.Start;
  }
  // The remembered address is fetched from then on.
  Ini().EraseSection("Application");
  Use(server.Url("/temporary"));
  RequestedCheck();
  // The check just made took three requests and stored /product. The next one goes there directly
  // and adds a single request.
  const std::size_t before = server.Requests().size();
  RequestedCheck();
  EXPECT_EQ(server.Paths().size(), before + 1);
  EXPECT_EQ(server.Paths().back(), "/product");
}

TEST_F(UpdateCheckTest, AFailedCheckLeavesTheRememberedAddressAsItWas) {
  TLocalHttpsServer server({
      {"/product", 200, "", "", kUpToDatePage},
      {"/moved", 301, "", "https://127.0.0.1:{port}/gone", ""},
      {"/loop", 301, "", "https://127.0.0.1:{port}/loop", ""},
      {"/moved-here", 301, "", "https://127.0.0.1:{port}/product", ""},
  });
  // Both entries are needed: an address whose digest does not match is ignored, and the check
  // would then start at /product.
  const auto remember = [&](const std::string& path) {
    Ini().WriteString("Application", "PURL", server.Url(path));
    Ini().WriteString("Application", "PURLCHK", Sha512Hex(server.Url(path)));
  };
  // A remembered address that now leads to a permanent redirect to a dead page, or into a loop
  // of permanent redirects, stays as it was.
  Use(server.Url("/product"));
  remember("/moved");
  EXPECT_EQ(RequestedCheck(), UpdateServerError);
  EXPECT_EQ(Purl(), server.Url("/moved"));
  // Each answer of /loop is a permanent redirect to itself, so the check ends at the limit on
  // redirects with UpdateCheckError, not with a server error.
  remember("/loop");
  EXPECT_EQ(RequestedCheck(), UpdateCheckError);
  EXPECT_EQ(Purl(), server.Url("/loop"));
  EXPECT_EQ(Ini().ReadString("Application", "PURLCHK", ""), Sha512Hex(server.Url("/loop")));
  // A check that succeeds behind a permanent redirect remembers the new address.
  remember("/moved-here");
  EXPECT_EQ(RequestedCheck(), UpdateCheckOk);
  EXPECT_EQ(Purl(), server.Url("/product"));
  EXPECT_EQ(Failures.Count(), 2u);
}

TEST_F(UpdateCheckTest, HostilePagesInsideTheSizeLimitEndWithAnAnswer) {
  std::string markers;  // paragraphs that open and never close
  // The opening tag has 10 characters and the bound is 1048576 - 64 = 1048512, so the loop ends at
  // 1048510 bytes, or 104851 open paragraphs.
  while (markers.size() + 10 <= (1u << 20) - 64)
    markers += "<p hidden>";
  std::string entries;  // 1000 KiB of well-formed paragraphs of one word
  // Each paragraph has 15 characters: 68266 of them make 1023990 bytes. That leaves room under 1
  // MiB for the new version's paragraph, which /entries-new appends at the very end.
  while (entries.size() + 15 <= 1000u * 1024)
    entries += "<p hidden>x</p>";
  TLocalHttpsServer server({{"/markers", 200, "", "", markers},
                            {"/entries", 200, "", "", entries},
                            {"/entries-new", 200, "", "", entries + kNewVersionPage}});
  for (const char* path : {"/markers", "/entries"}) {
    Use(server.Url(path));
    EXPECT_EQ(RequestedCheck(), UpdateCheckOk) << path;
    EXPECT_EQ(Messages.Last().Text, "Ohjelmasi on ajan tasalla!") << path;
  }
  Use(server.Url("/entries-new"));
  Messages.Answer(mrNo);
  EXPECT_EQ(RequestedCheck(), UpdateCheckOk);
  // The question appears only if the search gets through all the paragraphs before the last one.
  EXPECT_EQ(Messages.Last().Text, "Päivitys saatavilla. Haluatko siirtyä lataussivustolle?");
  EXPECT_EQ(Failures.Count(), 0u);
}

TEST_F(UpdateCheckTest, ATamperedOrPlainHttpPurlIsIgnoredAndLogged) {
  TLocalHttpsServer server({{"/product", 200, "", "", kUpToDatePage},
                            {"/start", 301, "", "https://127.0.0.1:{port}/elsewhere", ""},
                            {"/elsewhere", 200, "", "", kUpToDatePage}});
  Use(server.Url("/start"));
  RequestedCheck();
  ASSERT_EQ(Purl(), server.Url("/elsewhere"));
  // One character of PURL altered by hand: the built-in page is fetched, and its permanent
  // redirect is remembered again.
  std::string altered = Purl();
  altered.back() = 'x';
  // Only PURL is rewritten; PURLCHK still holds the digest of the unaltered address, so the two no
  // longer match.
  Ini().WriteString("Application", "PURL", altered);
  std::size_t before = server.Requests().size();
  RequestedCheck();
  // The count taken before the check is the index of its first request, which shows where the
  // check started.
  EXPECT_EQ(server.Paths().at(before), "/start");
  EXPECT_NE(LogText().find("PURL is ignored"), std::string::npos);
  EXPECT_EQ(Purl(), server.Url("/elsewhere"));
  // An http address is not used even with a matching digest.
  const std::string plain = "http://127.0.0.1:" + std::to_string(server.Port()) + "/elsewhere";
  Ini().WriteString("Application", "PURL", plain);
  // The digest fits this address, so the http scheme is the only reason left to reject it.
  Ini().WriteString("Application", "PURLCHK", Sha512Hex(plain));
  before = server.Requests().size();
  RequestedCheck();
  EXPECT_EQ(server.Paths().at(before), "/start");
}

TEST_F(UpdateCheckTest, RedirectsAreCappedAndNeverLeaveHttps) {
  TLocalHttpsServer server({{"/loop", 302, "", "https://127.0.0.1:{port}/loop", ""},
                            {"/plain", 301, "", "http://127.0.0.1:{port}/product", ""},
                            {"/product", 200, "", "", kUpToDatePage}});
  Use(server.Url("/loop"));
  EXPECT_EQ(RequestedCheck(), UpdateCheckError);
  EXPECT_EQ(server.Requests().size(), 11u);  // the first request and ten redirects
  Use(server.Url("/plain"));
  EXPECT_EQ(RequestedCheck(), UpdateCheckError);
  // The redirect to http is not followed: /plain stays the last path requested, and although it
  // was a permanent redirect, nothing is remembered.
  EXPECT_EQ(server.Paths().back(), "/plain");
  EXPECT_EQ(Purl(), "");
  EXPECT_EQ(Failures.Count(), 2u);
}

}  // namespace
}  // namespace korvalinjari
