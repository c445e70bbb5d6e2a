// The main window's INI file, registry value and closing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QRect>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "AutomationHost.h"
#include "FrMainForm.h"
#include "FrMainFrame.h"
#include "KaytPara.h"
#include "Korvalinjari.h"
#include "Logger.h"
#include "MainFormFixture.h"
#include "PolyList.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;

// An automation server that some client holds.
class THeldHost : public TNullAutomationHost {
 public:
  int LiveObjectCount() const override { return 1; }
};

class MainFormSettingsTest : public test::ProgramFixture {
 protected:
  // Info lines are logged too.
  void LogInfo() {
    SetCommandLine(std::vector<std::string>{"-loglevel:Info"});
    ApplyLogLevelParam();
    SetCommandLine(std::vector<std::string>{});
  }
  TIniFile Ini() const { return TIniFile(IniPath()); }
};

TEST_F(MainFormSettingsTest, ReadsTheStoredSettingsWithTheirDefaultsAndCuts) {
  // A "MainForm" value is read up to its 30th character: the rest would make it 870999 high.
  test::WriteFileBytes(IniPath(),
                       "[Forms]\r\n"
                       "MainForm=00000000000000100,120,1150,870999\r\n"
                       "ColumnWidth2=77\r\n"
                       "[Settings]\r\n"
                       "DefaultCode=170\r\n"
                       "[UnitPrices]\r\n"
                       "TavoPileMaterial=1234.6\r\n"
                       "[Colors]\r\n"
                       "BackgroundkBeginColo=255\r\n");
  Start();
  EXPECT_EQ(Form->geometry().topLeft(), QPoint(100, 120));
  EXPECT_EQ(Form->size(), QSize(1050, 750));
  EXPECT_EQ(DirectoryFormRect, (TRect{10, 10, 310, 210}));
  EXPECT_EQ(DirSplitterPos, 50);
  const int widths[4] = {180, 90, 77, 135};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Form->TMSFrame1->GetFileColWidth(i), widths[i]);
  // The default code becomes the design's code, without a changed mark.
  EXPECT_EQ(DesignModel.DefaultDesignCode, MakeNormi(170, 170, 2));
  EXPECT_EQ(DesignModel.DesignCode, MakeNormi(170, 170, 2));
  EXPECT_TRUE(Ui().NedCodeAction->isChecked());
  EXPECT_FALSE(DesignModel.ModelChanged);
  EXPECT_EQ(DesignModel.UnitPriceSet[1][1], 1234.6);
  EXPECT_EQ(DrawingColors->GetColor(0), 255u);
  EXPECT_EQ(Ui().BottomCapPanel->StartColor(), QColor(255, 0, 0));
  EXPECT_EQ(UpdateMode, 3);  // no UpdateMode key: monthly, on
}

// Stored values outside their limits, as a hand-edited INI file may hold them: the program
// starts with the defaults in their place and logs one line for each.
TEST_F(MainFormSettingsTest, StoredValuesOutsideTheirLimitsStartAsTheDefaultsWithALogLineEach) {
  const struct {
    const char* Section;
    const char* Key;
    const char* Stored;
  } stored[] = {
      {"UnitPrices", "TavoPileMaterial", "-5"},
      {"UnitPrices", "USERPileMaterial", "99999999"},
      {"UnitPrices", "TavoLockMaterial", "1e308"},
      {"UnitPrices", "USERSheetCoating", "INF"},
      {"Settings", "InterfaceLanq", "16"},
      {"Settings", "PrinterLanq", "3"},
      {"Settings", "HintPause", "-1"},
      {"Colors", "PileTubeColor", "-1"},
      {"Colors", "SoilColor", "16777216"},
      {"Forms", "DirSplitterPos", "-40"},
      {"Forms", "ColumnWidth1", "100000"},
  };
  std::string text;
  for (const char* section : {"UnitPrices", "Settings", "Colors", "Forms"}) {
    text += std::string("[") + section + "]\r\n";
    for (const auto& s : stored)
      if (std::string(s.Section) == section) text += std::string(s.Key) + "=" + s.Stored + "\r\n";
  }
  test::WriteFileBytes(IniPath(), text);
  const TApplicationHints hintsBefore = ApplicationHints();
  Start();
  // The fields show the standard prices, and the costs take them.
  EXPECT_EQ(Ui().PileCostFld1->text(), "1000");
  EXPECT_EQ(Ui().PileCostFld2->text(), "1000");
  EXPECT_EQ(Ui().LockCostFld1->text(), "50");
  EXPECT_EQ(Ui().SheetCoatFld2->text(), "50");
  EXPECT_EQ(DesignModel.UnitPriceSet, StandardUnitPriceSet());
  // The user's locale is English: so is the interface, and the report.
  EXPECT_EQ(InterfaceLanq, LanqEnglish);
  EXPECT_EQ(PrinterLanq, LanqEnglish);
  EXPECT_EQ(UIText(5), "Save the modified input values?");
  EXPECT_EQ(ApplicationHints().HintPause, hintsBefore.HintPause);
  EXPECT_EQ(DrawingColors->GetColor(2), 8421504u);   // the pile tube
  EXPECT_EQ(DrawingColors->GetColor(14), 5667513u);  // the soil
  EXPECT_EQ(DirSplitterPos, 50);
  EXPECT_EQ(Form->TMSFrame1->GetFileColWidth(1), 90);
  const std::string log = LogText();
  for (const auto& s : stored) {
    const std::string line = std::string("[") + s.Section + "] " + s.Key + "=" + s.Stored + " is ";
    const std::size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << line;
  }
}

TEST_F(MainFormSettingsTest, WithoutADefaultCodeTheCodeIs161) {
  Start();
  EXPECT_EQ(DesignModel.DefaultDesignCode, MakeNormi(161, 161, 2));
  EXPECT_EQ(DesignModel.DesignCode, MakeNormi(161, 161, 2));
}

// The exit writes the window's keys into the INI file as it then stands: what the settings
// dialog wrote meanwhile stays.
TEST_F(MainFormSettingsTest, ExitWritesItsKeysAndKeepsWhatOthersWrote) {
  Start();
  Form->setGeometry(50, 60, 1150, 870);
  Ui().SweCodeAction->trigger();
  Form->DefaultCodeChkBoxClick(nullptr);  // not checked: nothing changes
  Ui().DefaultCodeChkBox->setChecked(true);
  Form->DefaultCodeChkBoxClick(Ui().DefaultCodeChkBox);
  DesignModel.ModelChanged = false;
  {
    TIniFile settingsDialog(IniPath());
    ASSERT_TRUE(settingsDialog.WriteBool("Settings", "SoundOn", false));
    ASSERT_TRUE(settingsDialog.WriteInteger("Colors", "SoilColor", 42));
  }
  ASSERT_TRUE(CloseForm());
  const TIniFile ini = Ini();
  EXPECT_EQ(ini.ReadString("Forms", "MainForm", ""), "50,60,1200,930");
  EXPECT_EQ(ini.ReadString("Forms", "DirectoryForm", ""), "10,10,310,210");
  EXPECT_EQ(ini.ReadInteger("Forms", "DirSplitterPos", 0), 50);
  EXPECT_EQ(ini.ReadString("Application", "WorkDir", ""), UserDir() + "WorkDir");
  EXPECT_EQ(ini.ReadString("Application", "AppDir", ""), ProgDir());
  EXPECT_EQ(ini.ReadInteger("Settings", "DefaultCode", 0), 162);
  EXPECT_EQ(ini.ReadString("Settings", "SoundOn", ""), "0");
  EXPECT_EQ(ini.ReadInteger("Colors", "SoilColor", 0), 42);
  EXPECT_FALSE(ini.ValueExists("Settings", "UpdateMode"));  // written only by the dialog
}

// Two programs on one INI file: the default code that another program saved after this one
// started (162) survives this one's exit when its user did not change the default code here;
// a default code chosen here is written at exit over what the other program saved meanwhile.
TEST_F(MainFormSettingsTest, TheExitWritesTheDefaultCodeOnlyWhenThisProgramChangedIt) {
  Start();
  ASSERT_EQ(DesignModel.DefaultDesignCode[1], 161);
  ASSERT_TRUE(TIniFile(IniPath()).WriteInteger("Settings", "DefaultCode", 162));
  DesignModel.ModelChanged = false;
  ASSERT_TRUE(CloseForm());
  EXPECT_EQ(Ini().ReadInteger("Settings", "DefaultCode", 0), 162);

  // This start reads 162; the user makes the Norwegian code the default, the other program
  // saves 161 meanwhile: the exit writes 163.
  Start();
  ASSERT_EQ(DesignModel.DefaultDesignCode[1], 162);
  Ui().NorCodeAction->trigger();
  Ui().DefaultCodeChkBox->setChecked(true);
  Form->DefaultCodeChkBoxClick(Ui().DefaultCodeChkBox);
  ASSERT_TRUE(TIniFile(IniPath()).WriteInteger("Settings", "DefaultCode", 161));
  DesignModel.ModelChanged = false;
  ASSERT_TRUE(CloseForm());
  EXPECT_EQ(Ini().ReadInteger("Settings", "DefaultCode", 0), 163);
}

TEST_F(MainFormSettingsTest, AWorkFolderThatIsGoneFallsBackToTheDefaultThenTheHomeFolder) {
  LogInfo();
  test::WriteFileBytes(IniPath(), "[Application]\r\nWorkDir=" + Root.Dir() + "deleted\r\n");
  Start();
  EXPECT_EQ(WorkDir, UserDir() + "WorkDir");
  EXPECT_NE(LogText().find("(Info): Oletustyöhakemisto (" + UserDir() + "WorkDir)"),
            std::string::npos);
  Form.reset();
  // A documents folder in which the program's folder cannot be made: the home folder.
  fs::remove_all(Root.Path() / "home/Documents/Tavo");
  test::WriteFileBytes(Root.File("home/Documents/Tavo"), "");
  Start();
  EXPECT_EQ(WorkDir, Root.Dir() + "home/");
  EXPECT_NE(LogText().find("(Info): Oletustyöhakemisto (" + Root.Dir() + "home/)"),
            std::string::npos);
}

// Started from a folder of its own (a build folder), the program offers the user's documents
// for designs, never its own folder, which a new build replaces: the first save and open
// dialogs start in the documents' work folder, which the start makes, and a stored program
// folder is replaced by it. Another folder the user keeps stays.
TEST_F(MainFormSettingsTest, TheDesignDialogsStartInTheDocumentsWorkFolderNeverTheProgramFolder) {
  fs::create_directories(Root.Path() / "designs");
  const struct {
    const char* What;
    std::string Stored;  // empty: no INI file, a fresh start
    std::string Expected;
  } cases[] = {
      {"a fresh start", "", UserDir() + "WorkDir"},
      {"the program folder stored", ProgDir(), UserDir() + "WorkDir"},
      {"the program folder stored without its slash", Root.Dir() + "prog",
       UserDir() + "WorkDir"},
      {"the program folder by another path", Root.Dir() + "designs/../prog/",
       UserDir() + "WorkDir"},
      {"a folder of the user's", Root.Dir() + "designs", Root.Dir() + "designs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    fs::remove_all(Root.Path() / "home/Documents");
    fs::remove(IniPath());
    if (!c.Stored.empty())
      test::WriteFileBytes(IniPath(), "[Application]\r\nWorkDir=" + c.Stored + "\r\n");
    const std::size_t dialogs = FileDialogs.Count();
    Start();
    EXPECT_EQ(WorkDir, c.Expected);
    EXPECT_TRUE(fs::is_directory(UserDir() + "WorkDir"));
    // The first Save As and the first Open start there.
    Form->FileTabBtnClick(nullptr);
    Form->TMSFrame1->SaveAsMenu->click();
    Form->FileTabBtnClick(nullptr);
    Form->TMSFrame1->OpenMenu->click();
    ASSERT_EQ(FileDialogs.Count(), dialogs + 2);
    EXPECT_EQ(FileDialogs.Requests()[dialogs].Kind, TFileDialogKind::Save);
    EXPECT_EQ(FileDialogs.Requests()[dialogs].InitialDir, c.Expected);
    EXPECT_EQ(FileDialogs.Requests()[dialogs + 1].Kind, TFileDialogKind::Open);
    EXPECT_EQ(FileDialogs.Requests()[dialogs + 1].InitialDir, c.Expected);
    ASSERT_TRUE(CloseForm());
    EXPECT_EQ(Ini().ReadString("Application", "WorkDir", ""), c.Expected);
  }
}

TEST_F(MainFormSettingsTest, AnIniFileThatCannotBeUsedIsLoggedAndPassedOver) {
  fs::create_directories(IniPath());  // a folder where the file should be
  Start();
  EXPECT_EQ(DesignModel.DefaultDesignCode, MakeNormi(161, 161, 2));
  EXPECT_TRUE(Form->isVisible());
  EXPECT_NE(LogText().find("FMF:RIF2 the INI file could not be written"), std::string::npos);
  ASSERT_TRUE(CloseForm());
  EXPECT_NE(LogText().find("FMF:SIF the INI file could not be written"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(IniPath()));
}

// Something that stands at the INI file's name instead of a file the program can save, and the
// reason a save gives for it.
struct TAtTheIniName {
  const char* What;
  std::function<void(const std::string&)> Make;
  const char* Reason;
};

const TAtTheIniName kPipeAtTheIniName{
    "a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
    "it cannot be read (not a regular file)"};

// An INI file that cannot be written at exit is said once, naming the file and the reason: the
// window's place, the recent files and the settings would be lost.
TEST_F(MainFormSettingsTest, AnIniFileThatCannotBeWrittenAtExitIsReportedOnce) {
  const TAtTheIniName cases[] = {
      {"write-protected",
       [](const std::string& path) {
         test::WriteFileBytes(path, "[Settings]\r\nDefaultCode=162\r\n");
         ::chmod(path.c_str(), 0444);
       },
       "the file is write-protected"},
      {"a folder", [](const std::string& path) { fs::create_directories(path); },
       "it cannot be read (Is a directory)"},
      kPipeAtTheIniName,
  };
  for (const TAtTheIniName& c : cases) {
    SCOPED_TRACE(c.What);
    fs::remove_all(IniPath());
    c.Make(IniPath());
    Start();
    const std::size_t before = Messages.Count();
    ASSERT_TRUE(CloseForm());
    ASSERT_EQ(Messages.Count(), before + 1);
    const TAppMessageRequest& message = Messages.Last();
    EXPECT_EQ(message.DlgType, mtError);
    EXPECT_EQ(message.Text.rfind("The settings could not be saved to the file\r" + IniPath(), 0),
              0u)
        << message.Text;
    EXPECT_NE(message.Text.find(c.Reason), std::string::npos) << message.Text;
    EXPECT_NE(LogText().find("FMF:SIF the INI file could not be written"), std::string::npos);
  }
  EXPECT_EQ(fs::status(IniPath()).type(), fs::file_type::fifo);
}

// A stored window rectangle of any size gives a window no larger than the screen, placed on it
// (a screen of 2560 x 1440 beside a smaller one, standing in for the real ones).
TEST_F(MainFormSettingsTest, AStoredWindowRectangleIsKeptToTheScreen) {
  const TScreenRectsProvider old = SetScreenRectsProvider([] {
    return std::vector<TRect>{{0, 0, 2560, 1440}, {2560, 0, 4160, 1200}};
  });
  struct Case {
    const char* Stored;
    QRect Window;
  };
  for (const Case& c : {Case{"0,0,20000,20000", {0, 0, 2560, 1440}},
                        Case{"-100000,-100000,99999999,99999999", {0, 0, 2560, 1440}},
                        Case{"2000,-40,3300,1160", {2560, 0, 1300, 1200}}}) {
    SCOPED_TRACE(c.Stored);
    test::WriteFileBytes(IniPath(), std::string("[Forms]\r\nMainForm=") + c.Stored + "\r\n");
    Start();
    // The platform adds its frame around the place asked for, and may move it by the frame.
    const QPoint margin = Form->geometry().topLeft() - Form->frameGeometry().topLeft();
    const QPoint off = Form->geometry().topLeft() - c.Window.topLeft();
    EXPECT_LE(std::abs(off.x()), margin.x());
    EXPECT_LE(std::abs(off.y()), margin.y());
    EXPECT_EQ(Form->size(), c.Window.size());
    Form.reset();
  }
  SetScreenRectsProvider(old);
}

// A stored window rectangle the window cannot use (an entry cut short, one without area, a size
// below the window's least) is replaced by the window's default place and size, which the close
// then saves, and the log says so at its default level.
TEST_F(MainFormSettingsTest, AStoredWindowRectangleTheWindowCannotUseGivesTheDefault) {
  const TScreenRectsProvider old = SetScreenRectsProvider([] {
    return std::vector<TRect>{{0, 0, 1920, 1080}};
  });
  // The default: the place and size of a window started without a stored rectangle.
  Start();
  const QRect byDefault = Form->geometry();
  ASSERT_TRUE(CloseForm());
  const std::string savedByDefault = Ini().ReadString("Forms", "MainForm", "");
  const struct {
    const char* Stored;
    const char* Why;
  } cases[] = {{"45", "not four numbers"},
               {"45,60,1300", "not four numbers"},
               {"300,200,100,900", "a window without area"},
               {"45,1,500,300", "smaller than the window's least size "},
               {"100,100,1200,250", "smaller than the window's least size "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    ResetLogForTests();
    SetLogFileName(Root.File("korvalinjari.LOG"));
    test::WriteFileBytes(IniPath(), std::string("[Forms]\r\nMainForm=") + c.Stored + "\r\n");
    Start();
    EXPECT_EQ(Form->geometry(), byDefault);
    ASSERT_TRUE(CloseForm());
    EXPECT_EQ(Ini().ReadString("Forms", "MainForm", ""), savedByDefault);
    const std::string line = std::string("(Warning): [Forms] MainForm=") + c.Stored + " is " + c.Why;
    const std::string log = LogText();
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_NE(log.find("; the window's default place and size is used"), std::string::npos);
  }
  SetScreenRectsProvider(old);
}

// An INI file that cannot be written or read (a link planted at its name, a pipe) is said at
// start, with the file and the reason, not only when the settings are lost at the close: the
// window comes, and the link's target is never written.
TEST_F(MainFormSettingsTest, AnIniFileThatCannotBeWrittenOrReadIsSaidAtStart) {
  const TAtTheIniName cases[] = {
      {"a link to another file",
       [this](const std::string& path) {
         test::WriteFileBytes(Root.File("victim"), "[Settings]\r\nDefaultCode=162\r\n");
         fs::create_symlink(Root.File("victim"), path);
       },
       "it is a symbolic link"},
      kPipeAtTheIniName,
  };
  for (const TAtTheIniName& c : cases) {
    SCOPED_TRACE(c.What);
    fs::remove_all(IniPath());
    c.Make(IniPath());
    const std::size_t before = Messages.Count();
    Start();
    EXPECT_TRUE(Form->isVisible());
    std::vector<std::string> texts;
    for (std::size_t i = before; i < Messages.Count(); ++i)
      texts.push_back(Messages.Requests()[i].Text);
    ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "The settings cannot be saved to the file\r" + IniPath() +
                            "\rSettings changed are in use only until the program closes.\r\r"
                            "Cannot save file " + IniPath() + ": " + c.Reason);
    EXPECT_NE(LogText().find("(Warning): FMF:RIF2 the INI file could not be written (" +
                             IniPath() + "): Cannot save file " + IniPath() + ": " + c.Reason),
              std::string::npos)
        << LogText();
    ASSERT_TRUE(CloseForm());
  }
  EXPECT_EQ(test::ReadFileBytes(Root.File("victim")), "[Settings]\r\nDefaultCode=162\r\n");
}

// A run whose log's name holds something else than the user's own file (a link to another
// file, a pipe that a program reads) starts at once, writes nothing there or behind it, and
// says once, when the main window is up, that it runs without a log: the message names the file
// and the reason.
TEST_F(MainFormSettingsTest, ARunWithoutALogSaysSoOnce) {
  const std::string log = Root.File("korvalinjari.LOG");
  struct Case {
    const char* What;
    std::function<void()> Make;
    const char* Reason;
  };
  int reader = -1;
  const Case cases[] = {
      {"a link to another file",
       [&] {
         test::WriteFileBytes(Root.File("victim"), "precious");
         fs::create_symlink(Root.File("victim"), log);
       },
       "it is a symbolic link"},
      {"a pipe that a program reads",
       [&] {
         ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
         reader = ::open(log.c_str(), O_RDONLY | O_NONBLOCK);
         ASSERT_GE(reader, 0);
       },
       "it is not a regular file"},
  };
  // The program's notice, for this test alone.
  struct TNoticeInstalled {
    TNoticeInstalled() { InstallLogNotice(); }
    ~TNoticeInstalled() { SetLogUnavailableHandler(nullptr); }
  } notice;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    fs::remove_all(log);
    c.Make();
    ResetLogForTests();
    SetLogFileName(log);
    SetCommandLine(std::vector<std::string>{"-loglevel:Info"});
    ApplyLogLevelParam();
    SetCommandLine(std::vector<std::string>{});
    const std::size_t before = Messages.Count();
    // Not before the main window is up: the splash is being shown then.
    QApplication::processEvents();
    EXPECT_EQ(Messages.Count(), before);
    Start();
    // Said once the window is up; a later warning says nothing more.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Messages.Count() > before; }, 5000));
    LogWrite("a warning later", LogLevel::Warning);
    QApplication::processEvents();
    std::vector<std::string> texts;
    for (std::size_t i = before; i < Messages.Count(); ++i)
      texts.push_back(Messages.Requests()[i].Text);
    EXPECT_EQ(texts, std::vector<std::string>{"The log file\r" + log + "\rcannot be written (" +
                                              c.Reason + "): the program runs without a log."});
    EXPECT_TRUE(Form->isVisible());
    ASSERT_TRUE(CloseForm());
  }
  char byte = 0;
  EXPECT_EQ(::read(reader, &byte, 1), 0);  // nothing was written into the pipe
  ::close(reader);
  EXPECT_EQ(test::ReadFileBytes(Root.File("victim")), "precious");
}

TEST_F(MainFormSettingsTest, ARegistryThatRefusesTheWriteIsLoggedAndPassedOver) {
  test::WriteFileBytes(Root.File("registry"), "not a folder");
  Start();
  EXPECT_TRUE(Form->FAlustettu);
  EXPECT_NE(LogText().find("FMF:RIF AppDir could not be written to the registry"),
            std::string::npos);
}

TEST_F(MainFormSettingsTest, AnIniFileLeftInThePublicFolderMovesOnce) {
  LogInfo();
  Start();
  // The installed program: its data folders are the user's and the public documents'.
  SetExecutablePathForTests("/opt/korvalinjari-test/korvalinjari");
  const std::string oldFile = Root.Dir() + "public/Tavo/korvalinjari/korvalinjari.INI";
  const std::string newFile = Root.Dir() + "home/Documents/Tavo/korvalinjari/korvalinjari.INI";
  fs::create_directories(fs::path(oldFile).parent_path());
  fs::create_directories(fs::path(newFile).parent_path());
  test::WriteFileBytes(oldFile, "[Settings]\r\nDefaultCode=163\r\n");
  Form->MoveIniToUserFolder();
  EXPECT_FALSE(fs::exists(oldFile));
  EXPECT_EQ(test::ReadFileBytes(newFile), "[Settings]\r\nDefaultCode=163\r\n");
  EXPECT_NE(LogText().find("(Info): INI tiedosto siirretty uuteen sijaintiin."), std::string::npos);
  // An INI file already in the user's folder is never overwritten.
  test::WriteFileBytes(oldFile, "old");
  Form->MoveIniToUserFolder();
  EXPECT_EQ(test::ReadFileBytes(oldFile), "old");
  EXPECT_EQ(test::ReadFileBytes(newFile), "[Settings]\r\nDefaultCode=163\r\n");
}

TEST_F(MainFormSettingsTest, ClosingAsksAboutUnsavedChanges) {
  Start();
  Ui().FilledPile->trigger();
  ASSERT_TRUE(DesignModel.ModelChanged);

  Messages.Answer(mrCancel);
  EXPECT_FALSE(Form->close());
  EXPECT_TRUE(Form->isVisible());
  EXPECT_TRUE(DesignModel.ModelChanged);
  EXPECT_EQ(Messages.Last().Text, "Save the modified input values?");
  EXPECT_EQ(Messages.Last().DlgType, mtConfirmation);
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo) | Btn(mbCancel));

  // Yes saves: a design without a file goes through the save dialog, and a cancelled save
  // keeps the window and the changes.
  Messages.Answer(mrYes);
  FileDialogs.Cancel();
  EXPECT_FALSE(Form->close());
  EXPECT_TRUE(Form->isVisible());
  EXPECT_TRUE(DesignModel.ModelChanged);
  EXPECT_EQ(FileDialogs.Last().Kind, TFileDialogKind::Save);

  Messages.Answer(mrNo);
  const size_t asked = Messages.Count();
  EXPECT_TRUE(CloseForm());
  EXPECT_EQ(Messages.Count(), asked + 1);
  EXPECT_TRUE(Ini().ValueExists("Forms", "MainForm"));  // the INI keys are written
}

TEST_F(MainFormSettingsTest, NeverClosesWhileAutomationClientsHoldIt) {
  Start();
  SetAutomationHost(std::make_unique<THeldHost>());
  EXPECT_FALSE(Form->close());
  EXPECT_EQ(Messages.Last().Text, UIText(10));
  EXPECT_EQ(Messages.Last().DlgType, mtError);
  SetAutomationHost(nullptr);
  EXPECT_TRUE(CloseForm());
}

}  // namespace
}  // namespace korvalinjari
