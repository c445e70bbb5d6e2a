/*
 * Exercises the notice form that tells a user which custom or replaced values an opened design
 * file holds. The form runs modally, so each test hands WhileShown two functions: one that opens
 * the notice and one that a zero-delay timer runs inside the form's own event loop to inspect the
 * rows and close it. One form object, reached through a global pointer, serves a whole test. It
 * must be created after the language texts are loaded and freed before they go. The last test goes
 * through the design file reader instead of calling the notice directly.
 */
#include "DlgCustomValueNotification.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "DesignFileFixture.h"
#include "LayoutCheck.h"
#include "VivuzText.h"

namespace korvalinjari::test {
namespace {

// The third member says whether the value can be found in the lists, so rows 1 and 3 expect
// "Kyllä" and row 2 "Ei". The omitted members leave the entries neither changed nor replaced.
const TCustomValueInfoList kThree = {
    {"Paalun koko", "VYs-oma/9", true},
    {"Ponttipaalu", "PU 32", false},
    {"Betoniteräs", "Ø50 1963", true},
};

// Runs `show`; once the form is up (modally) `act` runs on it and must close it. A form left
// open is closed, so that a failing test cannot hang. Returns whether the form came up.
bool WhileShown(const std::function<void(TCustomValueNotificationDlg&)>& act,
                const std::function<void()>& show) {
  // Written by the timer's function through a reference, and so false unless the timer met the
  // form as the active modal widget.
  bool shown = false;
  // The timer has to be started before `show`, which does not return until the form closes. Its
  // function then runs from the modal event loop.
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TCustomValueNotificationDlg*>(QApplication::activeModalWidget());
    if (!form) return;
    shown = true;
    // `act` closes the form and might even destroy it. The guard turns null in that case, so the
    // check afterwards never touches a dead object.
    QPointer<TCustomValueNotificationDlg> guard(form);
    act(*form);
    // An ASSERT that fails in `act` returns from `act` alone and skips its closing click, so the
    // form is closed here. The code -1 is neither Accepted (1) nor Rejected (0).
    if (guard && guard->isVisible()) guard->done(-1);
  });
  show();
  // The timer's function holds references to this function's locals, so it must not stay queued
  // past the return, where it could also meet the next form.
  QApplication::processEvents();  // a timer that found no form goes now
  return shown;
}

// Rows and columns count from 1. A cell without a label gives "(none)", which keeps it apart from
// a label with empty text and lets a test check that a row or cell is absent.
std::string Cell(const TCustomValueNotificationDlg& form, int row, int column) {
  const QLabel* label = form.CellLabel(row, column);
  return label ? label->text().toStdString() : "(none)";
}

class DlgCustomValueNotificationTest : public ::testing::Test {
 protected:
  // The texts come first and the form second; TearDown undoes them in the opposite order, so the
  // form never outlives its texts.
  void SetUp() override {
    InitLanguageTexts();
    CreateCustomValueNotificationDlg();
  }
  void TearDown() override {
    FreeCustomValueNotificationDlg();
    FreeLanguageTexts();
  }

  static void Show(const TCustomValueInfoList& list) {
    ShowCustomValueNotice(list);
  }
  // Reads the status column, the only one whose colour carries meaning. The row must exist, since
  // the label is not checked for null.
  static QColor CellColour(const TCustomValueNotificationDlg& form, int row) {
    return form.CellLabel(row, 3)->palette().color(QPalette::WindowText);
  }
  // Finds a fixed label by its object name. A name the form does not have would give a null
  // pointer here, so renaming a label in the form means changing the tests too.
  static QString Text(const char* name) {
    return CustomValueNotificationDlg->findChild<QLabel*>(name)->text();
  }
};

TEST_F(DlgCustomValueNotificationTest, AnEmptyListShowsNothing) {
  EXPECT_FALSE(WhileShown([](TCustomValueNotificationDlg&) {}, [] { Show({}); }));
}

TEST_F(DlgCustomValueNotificationTest, OneRowAnEntryInListOrderClosedByOk) {
  // Starts at a value that neither the dialog codes 0 and 1 nor the forced close with -1 can give,
  // so Accepted at the end can only come from the finished signal.
  int result = -2;
  const bool shown = WhileShown(
      [&](TCustomValueNotificationDlg& form) {
        EXPECT_EQ(form.windowTitle(), "Ilmoitus");  // in the interface language, Finnish here
        EXPECT_EQ(form.RowCount(), 3);
        // Form rows count from 1 and the list from 0, hence row - 1: row 2 is compared with
        // kThree[1], "PU 32".
        for (int row = 1; row <= 3; ++row) {
          EXPECT_EQ(Cell(form, row, 1), kThree[row - 1].valueType);
          EXPECT_EQ(Cell(form, row, 2), kThree[row - 1].name);
          EXPECT_EQ(form.CellLabel(row, 1)->font().pointSize(), 9);
        }
        EXPECT_EQ(Cell(form, 1, 3), "Kyllä");
        EXPECT_EQ(CellColour(form, 1), QColor(0, 128, 0));
        EXPECT_EQ(Cell(form, 2, 3), "Ei");
        EXPECT_EQ(CellColour(form, 2), QColor(255, 0, 0));
        EXPECT_EQ(Text("InfoText1").toStdString(), UIText(926));
        EXPECT_EQ(Text("InfoText2").toStdString(), UIText(927));
        EXPECT_EQ(Text("InfoText3").toStdString(), UIText(928));
        EXPECT_EQ(Text("MaterialHeaderLbl"), "Materiaali");
        EXPECT_EQ(Text("NameHeaderLbl"), "Nimi");
        EXPECT_EQ(Text("CanBeFoundHeaderLbl"), "Löydettävissä");
        // The picture as the user meets it.
        const std::filesystem::path folder =
            std::filesystem::path(KORV_PROGRAM_DIR).parent_path() / "artifacts";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(form.grab().save(
            QString::fromStdString((folder / "DlgCustomValueNotification.png").string())));
        test::ExpectShowsWhole(form, "DlgCustomValueNotification");
        // Connected before the click, because the click closes the form at once and emits the
        // signal during the call.
        QObject::connect(&form, &QDialog::finished, [&](int r) { result = r; });
        form.findChild<QPushButton*>("OKBtn")->click();
        EXPECT_FALSE(form.isVisible());
        // Closing also empties the grid, which is why all cells are read before the click.
        EXPECT_EQ(form.RowCount(), 0);
      },
      [] { Show(kThree); });
  EXPECT_TRUE(shown);
  EXPECT_EQ(result, QDialog::Accepted);
}

// A value found under another name shows both names and "Muuttunut" in a colour of its own,
// between the found and the missing ones, in the same layout.
TEST_F(DlgCustomValueNotificationTest, ARenamedValueShowsChangedInAColourOfItsOwn) {
  // The first entry is marked both found and changed. The test expects "Muuttunut" for it, so the
  // change takes precedence over "Kyllä".
  const TCustomValueInfoList list = {
      {"Paalun teräslaji", "MYS460 -> MYS500", true, true},
      {"Paalun koko", "VYs-oma/9", true},
      {"Ponttipaalu", "PU 32", false},
  };
  EXPECT_TRUE(WhileShown(
      [](TCustomValueNotificationDlg& form) {
        ASSERT_EQ(form.RowCount(), 3);
        EXPECT_EQ(Cell(form, 1, 2), "MYS460 -> MYS500");
        EXPECT_EQ(Cell(form, 1, 3), "Muuttunut");
        EXPECT_EQ(UIText(1037), "Muuttunut");
        const QColor changed = CellColour(form, 1);
        EXPECT_NE(changed, CellColour(form, 2));
        EXPECT_NE(changed, CellColour(form, 3));
        // The name cell beside it stands for the ordinary text colour, so the change must differ
        // from that as well as from the found and missing colours.
        EXPECT_NE(changed, form.CellLabel(1, 2)->palette().color(QPalette::WindowText));
        EXPECT_EQ(Cell(form, 2, 3), "Kyllä");
        EXPECT_EQ(Cell(form, 3, 3), "Ei");
        const std::string picture = "DlgCustomValueNotificationChanged";
        EXPECT_TRUE(form.grab().save(
            QString::fromStdString((test::ArtifactsDir() / (picture + ".png")).string())));
        test::ExpectShowsWhole(form, picture);
        form.findChild<QPushButton*>("OKBtn")->click();
      },
      [&] { Show(list); }));
}

// Values of the file that the design takes others in place of: alone, each is a row of its
// field, the file's text and the value used (in the colour of a change), under the explanations
// and headings of replaced values.
TEST_F(DlgCustomValueNotificationTest, ReplacedValuesShowTheFieldTheFilesTextAndTheValueUsed) {
  // The second argument of DesignFieldName is the wall level: 1 gives a name ending "seinän
  // yläosa", 2 one ending "seinän alaosa". The sheet angle has no level.
  const TCustomValueInfoList list = {
      ReplacedValue(DesignFieldName(TDesignField::AirCorrosion, 1), "15.5", "2.0"),
      ReplacedValue(DesignFieldName(TDesignField::SheetAngle), "90", "20.0"),
      ReplacedValue(DesignFieldName(TDesignField::Pile, 2), "VYs800/10", "VYs1000/12.5"),
  };
  EXPECT_TRUE(WhileShown(
      [&](TCustomValueNotificationDlg& form) {
        ASSERT_EQ(form.RowCount(), 3);
        for (int row = 1; row <= 3; ++row) {
          const TCustomValueInfo& info = list[static_cast<std::size_t>(row - 1)];
          EXPECT_EQ(Cell(form, row, 1), info.valueType);
          EXPECT_EQ(Cell(form, row, 2), info.name);
          EXPECT_EQ(Cell(form, row, 3), info.used);
          EXPECT_EQ(CellColour(form, row), QColor(204, 102, 0));
        }
        EXPECT_EQ(Cell(form, 1, 1), "Putken ulkopinta seinän ulkopinnassa, seinän yläosa");
        EXPECT_EQ(Cell(form, 3, 1), "Paalun koko, seinän alaosa");
        // The same three labels and the headings carry other texts when the list holds replaced
        // values alone; for custom values they show 926 to 928.
        EXPECT_EQ(Text("InfoText1").toStdString(), UIText(98));
        EXPECT_EQ(Text("InfoText2").toStdString(), UIText(99));
        EXPECT_EQ(Text("InfoText3").toStdString(), UIText(114));
        EXPECT_EQ(Text("MaterialHeaderLbl"), "Kenttä");
        EXPECT_EQ(Text("NameHeaderLbl"), "Tiedostossa");
        EXPECT_EQ(Text("CanBeFoundHeaderLbl"), "Käytetään");
        const std::string picture = "DlgCustomValueNotificationReplaced";
        EXPECT_TRUE(form.grab().save(
            QString::fromStdString((test::ArtifactsDir() / (picture + ".png")).string())));
        test::ExpectShowsWhole(form, picture);
        form.findChild<QPushButton*>("OKBtn")->click();
      },
      [&] { Show(list); }));
}

// Custom values and replaced values together: the custom values under the form's explanations
// and headings, then a row that explains the replaced values, a row of their headings, the
// values, and a row that says what the user should do.
TEST_F(DlgCustomValueNotificationTest, ReplacedValuesFollowTheCustomValuesUnderHeadingsOfTheirOwn) {
  // The custom value stands between two replaced ones on purpose, so the form has to group the
  // entries and cannot merely follow list order. Rows: 1 custom value, 1 explanation, 1 row of
  // headings, 2 replaced values and 1 closing instruction make 6.
  const TCustomValueInfoList list = {
      ReplacedValue(DesignFieldName(TDesignField::Pile, 1), "Tuntematon", "VYs400/8"),
      {"Paalun koko", "Tuntematon", false},
      ReplacedValue(DesignFieldName(TDesignField::PileSteel, 1), "S440J2H", "S355J2H"),
  };
  EXPECT_TRUE(WhileShown(
      [](TCustomValueNotificationDlg& form) {
        ASSERT_EQ(form.RowCount(), 6);
        EXPECT_EQ(Text("InfoText1").toStdString(), UIText(926));
        EXPECT_EQ(Text("MaterialHeaderLbl"), "Materiaali");
        EXPECT_EQ(Cell(form, 1, 2), "Tuntematon");
        EXPECT_EQ(Cell(form, 1, 3), "Ei");
        EXPECT_EQ(Cell(form, 2, 1), UIText(98) + " " + UIText(99));
        // The explanation row has a label in its first column and none in the second.
        EXPECT_EQ(Cell(form, 2, 2), "(none)");
        EXPECT_EQ(Cell(form, 3, 1), "Kenttä");
        EXPECT_EQ(Cell(form, 3, 3), "Käytetään");
        EXPECT_TRUE(form.CellLabel(3, 2)->font().bold());
        EXPECT_EQ(Cell(form, 4, 1), "Paalun koko, seinän yläosa");
        EXPECT_EQ(Cell(form, 4, 3), "VYs400/8");
        EXPECT_EQ(Cell(form, 5, 1), "Paalun lujuus, seinän yläosa");
        EXPECT_EQ(Cell(form, 5, 2), "S440J2H");
        EXPECT_EQ(Cell(form, 6, 1), UIText(114));
        const std::string picture = "DlgCustomValueNotificationMixed";
        test::ExpectShowsWhole(form, picture);
        EXPECT_TRUE(form.grab().save(
            QString::fromStdString((test::ArtifactsDir() / (picture + ".png")).string())));
        // The form has grown to show every row without scrolling.
        EXPECT_GT(form.height(), 375);
        EXPECT_FALSE(
            form.findChild<QScrollArea*>("CustomValueGridArea")->verticalScrollBar()->isVisible());
        form.findChild<QPushButton*>("OKBtn")->click();
        EXPECT_EQ(form.RowCount(), 0);
        // Closing brings the form back to its base size, so a long notice does not leave the next
        // one oversized.
        EXPECT_EQ(form.size(), QSize(428, 375));
      },
      [&] { Show(list); }));
}

// More rows than the screen has room for: the form grows to the screen's height, no further,
// and the rows scroll.
TEST_F(DlgCustomValueNotificationTest, AListLongerThanTheScreenScrolls) {
  TCustomValueInfoList list;
  // The entries are all replaced values, so no explanation or heading rows are added and 60
  // entries give exactly 60 rows. 1 + i % 2 alternates the level: i = 1 gives 2, i = 2 gives 1.
  for (int i = 1; i <= 60; ++i)
    list.push_back(ReplacedValue(DesignFieldName(TDesignField::PileLength, 1 + i % 2),
                                 std::to_string(1000 + i), "5"));
  EXPECT_TRUE(WhileShown(
      [](TCustomValueNotificationDlg& form) {
        EXPECT_EQ(form.RowCount(), 60);
        test::ExpectShowsWhole(form, "DlgCustomValueNotificationLong");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_GT(form.height(), 375);
        // The frame geometry includes the window's title bar and borders, so the whole window has
        // to fit and not just its contents.
        EXPECT_LE(form.frameGeometry().height(), screen.height());
        EXPECT_TRUE(
            form.findChild<QScrollArea*>("CustomValueGridArea")->verticalScrollBar()->isVisible());
        EXPECT_TRUE(form.findChild<QPushButton*>("OKBtn")->isVisible());
        form.findChild<QPushButton*>("OKBtn")->click();
      },
      [&] { Show(list); }));
}

// Both notices use the same form object. The second has fewer rows than the first, so a row left
// over from the first would show up in row 2.
TEST_F(DlgCustomValueNotificationTest, EachNoticeShowsOnlyItsOwnRows) {
  // The first notice is closed by the window's close button.
  EXPECT_TRUE(WhileShown(
      [](TCustomValueNotificationDlg& form) {
        EXPECT_EQ(form.RowCount(), 3);
        form.close();
        EXPECT_EQ(form.RowCount(), 0);
      },
      [] { Show(kThree); }));
  EXPECT_TRUE(WhileShown(
      [](TCustomValueNotificationDlg& form) {
        ASSERT_EQ(form.RowCount(), 1);
        EXPECT_EQ(Cell(form, 1, 2), "C90/105");
        EXPECT_EQ(Cell(form, 2, 2), "(none)");
        form.findChild<QPushButton*>("OKBtn")->click();
      },
      [] { Show({{"Betoni", "C90/105", false}}); }));
}

TEST_F(DlgCustomValueNotificationTest, TextsComeFromTheInterfaceLanguage) {
  const std::pair<int, const char*> english[] = {
      {926, "The file uses materials of the user's own."},
      {927, "They are:"},
      {928, "Missing ones become defaults."},
      {929, "Material"},
      {930, "Name"},
      {931, "Can be found"},
      {18, "No"},
      {19, "Yes"},
      {CustomValueNoticeTitleText, "Notification"}};
  // The form already exists when the texts are overwritten, so the test passes only if the form
  // reads them when a notice is shown, not once at creation.
  for (const auto& [number, text] : english)
    (*UIStrings)[static_cast<std::size_t>(number)] = text;
  EXPECT_TRUE(WhileShown(
      [](TCustomValueNotificationDlg& form) {
        EXPECT_EQ(Text("InfoText1"), "The file uses materials of the user's own.");
        EXPECT_EQ(Text("InfoText3"), "Missing ones become defaults.");
        EXPECT_EQ(Text("CanBeFoundHeaderLbl"), "Can be found");
        EXPECT_EQ(Cell(form, 1, 3), "Yes");
        EXPECT_EQ(Cell(form, 2, 3), "No");
        EXPECT_EQ(form.windowTitle(), "Notification");
        form.findChild<QPushButton*>("OKBtn")->click();
      },
      [] { Show(kThree); }));
}

// Opening a design file with custom values shows them in the form.
class OpenedDesignNoticeTest : public TDesignFileTest {};

TEST_F(OpenedDesignNoticeTest, TheReaderShowsItsListInTheForm) {
  // The inherited SetUp has already installed a handler that records notices. Creating the form
  // afterwards makes the form receive them, which the empty Notices at the end confirms.
  CreateCustomValueNotificationDlg();
  // Id and name are both changed to those of the concrete the fixture adds to the user list.
  // Everything else in the file comes from the standard lists, so the notice has a single row.
  std::string text = WithAttribute(NormalFixture, "Concrete", "strength_id",
                                   FloatToFixedText(15, UserConcreteId).c_str());
  text = WithAttribute(text, "Concrete", "strength_name", "C90/105");
  int32_t result = 0;
  EXPECT_TRUE(WhileShown(
      [](TCustomValueNotificationDlg& form) {
        ASSERT_EQ(form.RowCount(), 1);
        EXPECT_EQ(Cell(form, 1, 1), "Betoni");
        EXPECT_EQ(Cell(form, 1, 2), "C90/105");
        EXPECT_EQ(Cell(form, 1, 3), "Kyllä");
        form.findChild<QPushButton*>("OKBtn")->click();
      },
      [&] { result = OpenText(text); }));
  // Freed by the test itself, as the inherited TearDown only puts the saved notice handler back
  // and does not know of the form.
  FreeCustomValueNotificationDlg();
  EXPECT_EQ(result, DesignFileRead);
  EXPECT_TRUE(Notices.empty());  // the form took the notice
}

}  // namespace
}  // namespace korvalinjari::test
