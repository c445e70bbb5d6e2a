// The program stood up in temporary folders, as a user meets it: a program folder with the
// standard database files and the language files, a home folder with the documents folder, a
// registry folder of its own; the unit start values run, and the main window created and shown
// on Qt's offscreen platform. Every message is answered by a scripted user and recorded; the
// log goes to a file of the test. Everything global is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppHints.h"
#include "AutomationHost.h"
#include "BinDataUi.h"
#include "ErrorUniUi.h"
#include "ExeInfo.h"
#include "FrMainForm.h"
#include "FrSplash.h"
#include "IniFile.h"
#include "KaytMuut.h"
#include "KnownFolders.h"
#include "Korvalinjari.h"
#include "Logger.h"
#include "PictureField.h"
#include "PileDat.h"
#include "ProductLists.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedMessages.h"
#include "SystPack.h"
#include "TestSupport.h"
#include "VivuzMuut.h"
#include "VivuzMuutUi.h"
#include "ui_FrMainForm.h"

namespace korvalinjari::test {

inline const char* const ProgramFiles[] = {
    "PileStrength.Bin", "SheetPileStrength.Bin", "TANKOLUJ.BIN",      "BETONI.BIN",
    "IRTOTANK.BIN",     "VxlWPiles.Bin",         "VylWPiles.Bin",     "ArcelorMittal.Bin",
    "HoeschZ.Bin",      "HoeschU.Bin",           "Vitkovice.Bin",     "Zizhu.Bin",
    "EmiratesSteel.Bin", "Korvalinjari.PLF",     "Korvalinjari.TEN",  "Korvalinjari.PEN"};

// The folders and globals of one start; nothing started yet.
class ProgramFixture : public ::testing::Test {
 protected:
  ProgramFixture()
      : FHome("HOME", Root.File("home")),
        FConfig("XDG_CONFIG_HOME", Root.File("home/.config")),
        FPublic("KORVALINJARI_PUBLIC_DOCUMENTS", Root.File("public")),
        FRegistry("KORVALINJARI_REGISTRY_DIR", Root.File("registry")),
        FLangId("KORVALINJARI_LANGID", "2057") {}

  void SetUp() override {
    namespace fs = std::filesystem;
    FSavedFolders = {ProgramFolder, ProgramName, MakerFolderName};
    FSavedKind = DataFolderKind;
    FSavedLanq = {InterfaceLanq, PrinterLanq};
    FSavedFlags = {SoundOn, ShowHintBar};
    FSavedHints = ApplicationHints();
    ClearDesignModel();
    fs::create_directories(Root.Path() / "prog");
    fs::create_directories(Root.Path() / "home/Documents");
    for (const char* name : ProgramFiles)
      fs::copy_file(fs::path(KORV_PROGRAM_DIR) / name, Root.Path() / "prog" / name);
    SetExecutablePathForTests(ProgDir() + "korvalinjari");
    ProgramName = "korvalinjari";
    ResetLogForTests();
    SetLogFileName(Root.File("korvalinjari.LOG"));
    // The program starts without words on its command line unless a test gives some.
    SetCommandLine(std::vector<std::string>{});
  }

  void TearDown() override {
    Form.reset();
    CloseLog();
    ResetLogForTests();
    SetExecutablePathForTests("");
    SetAutomationHost(nullptr);
    RestoreFileVersionForTests();
    ClearDesignModel();
    ProgramFolder = FSavedFolders[0];
    ProgramName = FSavedFolders[1];
    MakerFolderName = FSavedFolders[2];
    DataFolderKind = FSavedKind;
    InterfaceLanq = FSavedLanq[0];
    PrinterLanq = FSavedLanq[1];
    SoundOn = FSavedFlags[0];
    ShowHintBar = FSavedFlags[1];
    ApplicationHints() = FSavedHints;
    SetCommandLine(std::vector<std::string>{});
    StartMode = 0;
    SplashShowing = 0;
    UserGroupFlags = 0xFFFF;
  }

  // The unit start values and the main window, shown (its first show runs).
  void Start() {
    InitialiseUnits();
    Form = std::make_unique<TMainForm>();
    Form->show();
    QApplication::processEvents();
  }
  // Closes the window (as its close button does) and frees it when it closed.
  bool CloseForm() {
    const bool closed = Form->close();
    if (closed) Form.reset();
    return closed;
  }

  // What the user does: picks an item of a box, types into a field and leaves it.
  static void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  static void Choose(QComboBox* box, const char* text) {
    const int index = box->findText(QString::fromUtf8(text));
    ASSERT_GE(index, 0) << text;
    Choose(box, index);
  }
  // Picks the pile of the largest diameter with the thickest wall of a pile box.
  static void ChooseWidestPile(QComboBox* box) {
    int widest = -1;
    double diameter = 0, wall = 0;
    for (int i = 0; i < box->count(); ++i) {
      const auto* pile = dynamic_cast<const TPileClass*>(ComboObject(box, i));
      if (pile == nullptr) continue;
      const TPileRec& r = pile->PileRec();
      if (r.Diameter > diameter || (r.Diameter == diameter && r.Wall > wall)) {
        widest = i;
        diameter = r.Diameter;
        wall = r.Wall;
      }
    }
    ASSERT_GE(widest, 0) << box->objectName().toStdString();
    Choose(box, widest);
  }
  static void TypeAndLeave(TPictureField* field, const QString& text) {
    field->setText(text);
    field->setModified(true);
    field->DoExit();
  }
  // The same key by key, as the keyboard gives the field what it takes of the text.
  static void TypeKeysAndLeave(TPictureField* field, const QString& text) {
    field->clear();
    QTest::keyClicks(field, text);
    field->DoExit();
  }
  // The same with the keyboard, into the window in front: keys go to the control that has the
  // focus, as the user's do; after a key the window system has done what it was asked.
  static void ActivateWindow(QWidget* window) {
    window->activateWindow();
    // Not qWaitForWindowActive: a dialog counts as active while the window it belongs to is.
    EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
  }
  static void TypeKeys(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  static void PressKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
  }

  std::string ProgDir() const { return Root.Dir() + "prog/"; }
  std::string IniPath() const { return ProgDir() + "korvalinjari.INI"; }
  std::string UserDir() const { return Root.Dir() + "home/Documents/Tavo/korvalinjari/"; }
  std::string LogText() const { return ReadFileBytes(Root.File("korvalinjari.LOG")); }
  Ui::TMainForm& Ui() const { return *Form->ui; }

  // The fonts are found before the home folder changes, in the test run's own home, where the
  // font configuration is read the same way for every test.
  bool FFontsLoaded = !QFontDatabase::families().isEmpty();
  TempDir Root;
  ScopedEnv FHome, FConfig, FPublic, FRegistry, FLangId;
  TScriptedMessages Messages;
  TScriptedFileDialogs FileDialogs;
  std::unique_ptr<TMainForm> Form;

 private:
  std::array<std::string, 3> FSavedFolders;
  int32_t FSavedKind = 0;
  std::array<TLanguageFlag, 2> FSavedLanq{};
  std::array<bool, 2> FSavedFlags{};
  TApplicationHints FSavedHints;
};

// While it lives, refused entries are reported in the program's entry-field message.
class TProgramEntryErrors {
 public:
  TProgramEntryErrors()
      : FSaved(SetEntryFieldErrorHandler([](TPictureField* field, int code,
                                            const std::string& text) {
          ShowEntryFieldError(field, code, text, UIStrings.get(), field->window(), 0);
        })) {}
  ~TProgramEntryErrors() { SetEntryFieldErrorHandler(std::move(FSaved)); }
  TProgramEntryErrors(const TProgramEntryErrors&) = delete;
  TProgramEntryErrors& operator=(const TProgramEntryErrors&) = delete;

 private:
  TEntryFieldErrorHandler FSaved;
};

// Every entry field of the page is in the page's input table once, and takes its entry's
// decimals, width and range; every entry's default lies in its range. The page's text fields
// (textFields) take text and are in no entry.
inline void ExpectFieldsTakeTheInputTable(
    const QWidget& page, const std::vector<TInputField>& inputs,
    const std::vector<const TPictureField*>& textFields = {}) {
  const QList<TPictureField*> fields = page.findChildren<TPictureField*>();
  EXPECT_EQ(inputs.size() + textFields.size(), static_cast<std::size_t>(fields.size()));
  for (const TPictureField* text : textFields) {
    EXPECT_EQ(std::count(fields.begin(), fields.end(), text), 1)
        << text->objectName().toStdString();
    EXPECT_EQ(text->DataType(), TPictureFieldType::String) << text->objectName().toStdString();
  }
  for (TPictureField* field : fields) {
    if (std::find(textFields.begin(), textFields.end(), field) != textFields.end()) continue;
    EXPECT_EQ(std::count_if(inputs.begin(), inputs.end(),
                            [field](const TInputField& input) { return input.Field == field; }),
              1)
        << field->objectName().toStdString();
  }
  for (const TInputField& input : inputs) {
    SCOPED_TRACE(input.Field->objectName().toStdString());
    const TInputLimits& limits = *input.Limits;
    EXPECT_EQ(input.Field->DataType(), TPictureFieldType::Float);
    EXPECT_EQ(input.Field->DecimalPlaces(), limits.Decimals);
    // Its width is the room it shows: a longer text is taken whole and checked, never cut.
    EXPECT_GT(input.Field->maxLength(), limits.Width);
    // A field whose input excludes its lower end takes from one unit of its last decimal above.
    EXPECT_EQ(std::stod(input.Field->RangeLo()), limits.FieldLow());
    EXPECT_TRUE(limits.Holds(std::stod(input.Field->RangeLo())));
    EXPECT_EQ(std::stod(input.Field->RangeHi()), limits.High);
    EXPECT_TRUE(limits.Holds(limits.Default));
  }
}

}  // namespace korvalinjari::test
