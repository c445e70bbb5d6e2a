// The editor base form, through the steel-grade editor on lists written to temporary files.
#include "MaterDatUi.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <sys/stat.h>

#include "EditorTestSupport.h"
#include "FrTerasUi.h"
#include "Logger.h"
#include "MaterDatTexts.h"
#include "PictureField.h"
#include "ScriptedMessages.h"
#include "VivuzTextData.h"
#include "ui_FrTerasUi.h"
#include "ui_MaterDatUi.h"

namespace korvalinjari {
namespace {

using test::Grade;
using test::Grades;
using test::SteelFile;

class BaseFormTest : public ::testing::Test {
 protected:
  // A list of the given grades in a file of its own, and an editor shown on it.
  void Open(bool user, std::vector<TTerasRec> grades) {
    List = SteelFile(Dir.File("PileStrength.Bin"), user, grades);
    Dlg = std::make_unique<TTerasDlg>();
    Dlg->SetMateriaaliLista(List.get());
    Dlg->show();
  }
  std::unique_ptr<TTerasLista> ReadBack() const {
    auto read = std::make_unique<TTerasLista>(List->FileName(), "", List->UseCustomFileList());
    EXPECT_EQ(read->BlockReadFile(), 0);
    return read;
  }
  Ui::TBaseMatEditDlg& U() const { return *Dlg->ui; }
  QStringList Shown() const {
    QStringList names;
    for (int i = 0; i < U().MatListBox->count(); ++i)
      names << U().MatListBox->item(i)->text();
    return names;
  }

  test::TempDir Dir;
  test::TScriptedMessages Messages;
  test::TBeepCounter Beeps;
  std::unique_ptr<TTerasLista> List;
  std::unique_ptr<TTerasDlg> Dlg;
};

const TTerasRec S235 = Grade("S235", 235, 360, 44001);
const TTerasRec S355 = Grade("S355", 355, 510, 44002);
const TTerasRec S420 = Grade("S420", 420, 520, 44003);
const TTerasRec S460 = Grade("S460", 460, 540, 44004);

TEST_F(BaseFormTest, AStandardListKeepsOneItemAUserListCanBeEmptiedAndRefilled) {
  Open(false, {S355});
  EXPECT_FALSE(U().PoistaBtn->isEnabled());
  Dlg->close();

  Open(true, {S235, S355});
  EXPECT_TRUE(U().PoistaBtn->isEnabled());
  U().PoistaBtn->click();
  U().PoistaBtn->click();
  EXPECT_EQ(U().MatListBox->count(), 0);
  EXPECT_FALSE(U().PoistaBtn->isEnabled());
  EXPECT_FALSE(U().TalletaBtn->isEnabled());
  EXPECT_FALSE(U().KopioiBtn->isEnabled());
  EXPECT_TRUE(Dlg->FileIsChanged());
  // Accepting on an empty list adds the list's default items.
  U().HyvaksyBtn->click();
  EXPECT_EQ(Shown(), QStringList{"Custom"});
  U().TalletaBtn->click();
  const auto read = ReadBack();
  ASSERT_EQ(read->Lista().Count(), 1);
  EXPECT_EQ(read->Lista().Strings(0), "Custom");
}

TEST_F(BaseFormTest, HoldingDownOnTheSecondLastItemMovesItOnceBeepsAndStops) {
  Open(false, {S235, S355, S420});
  EXPECT_EQ(Dlg->InitRepeatPause(), 400u);
  EXPECT_EQ(Dlg->RepeatPause(), 200u);
  // The test drives the ticks itself: the real timer would not fire within an hour.
  Dlg->SetInitRepeatPause(3600000);
  Dlg->SetRepeatPause(3600001);
  U().MatListBox->setCurrentRow(1);
  QTest::mousePress(U().DownBtn, Qt::LeftButton);
  ASSERT_TRUE(Dlg->Timer1->isActive());
  EXPECT_EQ(Dlg->Timer1->interval(), 3600000);
  EXPECT_EQ(Dlg->AutoRepeat().Ctrl(), U().DownBtn);
  Dlg->AutoRepeat().Tick();  // the first tick only switches to the repeat pause
  EXPECT_EQ(Shown(), (QStringList{"S235", "S355", "S420"}));
  EXPECT_EQ(Dlg->Timer1->interval(), 3600001);
  Dlg->AutoRepeat().Tick();
  EXPECT_EQ(Shown(), (QStringList{"S235", "S420", "S355"}));
  EXPECT_EQ(Beeps.Count, 1);
  EXPECT_FALSE(U().DownBtn->isEnabled());
  EXPECT_FALSE(Dlg->Timer1->isActive());
  QTest::mouseRelease(U().DownBtn, Qt::LeftButton);
  EXPECT_EQ(Shown(), (QStringList{"S235", "S420", "S355"}));
  EXPECT_EQ(Dlg->AktMatIndex, 2);
  // A move reaches the list only with a save.
  EXPECT_EQ(List->Lista().Strings(1), "S355");
}

TEST_F(BaseFormTest, ARepeatedClickIsFollowedByTheClickOfTheRelease) {
  Open(false, {S235, S355, S420, S460});
  Dlg->SetInitRepeatPause(3600000);
  Dlg->SetRepeatPause(3600001);
  QTest::mousePress(U().DownBtn, Qt::LeftButton);
  Dlg->AutoRepeat().Tick();
  Dlg->AutoRepeat().Tick();
  EXPECT_EQ(Dlg->AktMatIndex, 1);
  EXPECT_TRUE(Dlg->Timer1->isActive());
  QTest::mouseRelease(U().DownBtn, Qt::LeftButton);
  EXPECT_EQ(Dlg->AktMatIndex, 2);
  EXPECT_EQ(Shown(), (QStringList{"S355", "S420", "S235", "S460"}));
  EXPECT_FALSE(Dlg->Timer1->isActive());
  EXPECT_EQ(Dlg->AutoRepeat().Ctrl(), nullptr);
}

TEST_F(BaseFormTest, AnExceptionInATickIsLoggedStopsTheTimerAndGoesOn) {
  test::TempDir logDir;
  ResetLogForTests();
  SetLogFileName(logDir.File("editor.LOG"));
  Open(false, {S235, S355});
  Dlg->SetInitRepeatPause(3600000);
  Dlg->SetRepeatPause(3600001);
  Dlg->AutoRepeat().ClickButton = [](QAbstractButton*) { throw EInOutError("the disk went away"); };
  QTest::mousePress(U().DownBtn, Qt::LeftButton);
  Dlg->AutoRepeat().Tick();
  EXPECT_THROW(Dlg->AutoRepeat().Tick(), EInOutError);
  EXPECT_FALSE(Dlg->Timer1->isActive());
  CloseLog();
  const std::string log = test::ReadFileBytes(logDir.File("editor.LOG"));
  EXPECT_NE(log.find("(Critical): MD:T1T Poikkeus EInOutError: the disk went away"),
            std::string::npos)
      << log;
  ResetLogForTests();
}

TEST_F(BaseFormTest, DeletionsAndCopiesReachTheListOnlyBySaving) {
  Open(true, {S235, S355, S420});
  TObject* s355 = List->Lista().Objects(1);
  // Delete, then close without saving (No to the question): the item stays.
  U().MatListBox->setCurrentRow(1);
  U().PoistaBtn->click();
  EXPECT_EQ(Shown(), (QStringList{"S235", "S420"}));
  Messages.Answer(mrNo);
  Dlg->close();
  EXPECT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(List->Lista().Count(), 3);
  EXPECT_EQ(List->Lista().Objects(1), s355);

  // Copy, then close without saving: the copy is freed (the sanitiser sees a leak otherwise).
  Open(true, {S235, S355, S420});
  U().MatListBox->setCurrentRow(1);
  U().KopioiBtn->click();
  EXPECT_EQ(Shown(), (QStringList{"S235", "S355", "S355(C)", "S420"}));
  EXPECT_EQ(Dlg->AktMatIndex, 2);
  EXPECT_FALSE(U().KopioiBtn->isEnabled());
  Dlg.reset();
  EXPECT_EQ(List->Lista().Count(), 3);

  // Copy, accept under a new name, delete another, move, save: the file reads back equal.
  Open(true, {S235, S355, S420});
  U().MatListBox->setCurrentRow(1);
  U().KopioiBtn->click();
  Dlg->ui->MatTunnusFld->setText("S355 own");
  U().HyvaksyBtn->click();
  EXPECT_TRUE(U().KopioiBtn->isEnabled());
  U().MatListBox->setCurrentRow(0);
  U().PoistaBtn->click();
  U().DownBtn->click();
  EXPECT_EQ(Shown(), (QStringList{"S355 own", "S355", "S420"}));
  Dlg->ui->PaivaysFld->setText("24/05/2023");
  U().TalletaBtn->click();
  EXPECT_TRUE(Dlg->FileSaved());
  EXPECT_EQ(Messages.Count(), 1u);
  const auto read = ReadBack();
  EXPECT_EQ(Grades(*read), Grades(*List));
  EXPECT_EQ(read->RevPvm(), DMYtoStDate(24, 5, 2023));
  ASSERT_EQ(read->Lista().Count(), 3);
  const TTerasRec copy = read->TerasObj(0)->Lujuus();
  EXPECT_EQ(copy.TerLujTxt, "S355 own");
  EXPECT_EQ(copy.AMRaja, 355);
  EXPECT_GT(copy.FileId, 44002);  // a file id of its own
}

// Closing the editor with work not saved asks, however it is closed: Yes accepts what was typed
// and saves the list; No keeps what was accepted for this session only (the file stays byte for
// byte as it was) and drops what was typed; Cancel keeps the editor open with what was typed.
TEST_F(BaseFormTest, ClosingWithWorkNotSavedAsksAndDoesWhatTheAnswerSays) {
  enum TClose { CloseButton, Escape, CloseBox };
  struct TCase {
    const char* What;
    bool Accept;
    TClose How;
    int Answer;
    bool StaysOpen;
    double InList, InFile;
  } cases[] = {
      {"accepted, Close, No", true, CloseButton, mrNo, false, 600, 510},
      {"accepted, Escape, Yes", true, Escape, mrYes, false, 600, 600},
      {"typed, Escape, No", false, Escape, mrNo, false, 510, 510},
      {"typed, close box, Yes", false, CloseBox, mrYes, false, 600, 600},
      {"typed, Close, Cancel", false, CloseButton, mrCancel, true, 510, 510},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Open(false, {S355});
    const std::string before = test::ReadFileBytes(List->FileName());
    const size_t asked = Messages.Count();
    TPictureField* tensile = Dlg->terasUi->MurtLujFld;
    tensile->selectAll();
    QTest::keyClicks(tensile, "600");
    if (c.Accept) U().HyvaksyBtn->click();
    Messages.Answer(c.Answer);
    if (c.How == CloseButton) U().CloseBtn->click();
    if (c.How == Escape) QTest::keyClick(Dlg.get(), Qt::Key_Escape);
    if (c.How == CloseBox) Dlg->close();
    ASSERT_EQ(Messages.Count(), asked + 1);
    EXPECT_EQ(Messages.Last().Text, RowsText(BuiltInUITexts100(), 225));
    EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo) | Btn(mbCancel));
    EXPECT_EQ(Dlg->isVisible(), c.StaysOpen);
    EXPECT_EQ(List->TerasObj(0)->Lujuus().MLujuus, c.InList);
    EXPECT_EQ(ReadBack()->TerasObj(0)->Lujuus().MLujuus, c.InFile);
    if (c.InFile == 510) {
      EXPECT_EQ(test::ReadFileBytes(List->FileName()), before);
    }
    // What the list holds and its file does not is known until it is saved.
    EXPECT_EQ(List->HasUnsavedChanges(), c.InList != c.InFile);
    if (c.StaysOpen) {
      EXPECT_EQ(tensile->text().toStdString(), "600");
    }
  }
}

// Nothing typed, accepted or changed: the editor closes without a word. Values accepted and
// left unsaved by an earlier editor, and a revision date typed, are work not saved.
TEST_F(BaseFormTest, OnlyWorkNotSavedIsAskedFor) {
  Open(false, {S235, S355});
  U().MatListBox->setCurrentRow(1);  // choosing an item is no change
  // Nor is choosing which of the yield values the field shows.
  QComboBox* yield = Dlg->terasUi->MyotRajaCboBox;
  yield->setCurrentIndex(1);
  emit yield->activated(1);
  EXPECT_FALSE(Dlg->HasUnsavedWork());
  Dlg->close();
  EXPECT_FALSE(Dlg->isVisible());
  EXPECT_EQ(Messages.Count(), 0u);

  // Typed into one item, then another chosen and No to the question: the typed value is gone
  // with the item shown.
  Dlg->show();
  QTest::keyClicks(Dlg->terasUi->MurtLujFld, "9");
  EXPECT_TRUE(Dlg->HasUnsavedWork());
  Messages.Answer(mrNo);
  U().MatListBox->setCurrentRow(1);
  EXPECT_EQ(Messages.Count(), 1u);
  EXPECT_FALSE(Dlg->HasUnsavedWork());

  U().HyvaksyBtn->click();
  Messages.Answer(mrNo);
  Dlg->close();
  EXPECT_EQ(Messages.Count(), 2u);
  // Shown again: the list still holds the accepted values its file does not.
  Dlg->show();
  EXPECT_TRUE(Dlg->HasUnsavedWork());
  Messages.Answer(mrYes);
  Dlg->close();
  EXPECT_EQ(Messages.Count(), 3u);
  EXPECT_FALSE(List->HasUnsavedChanges());

  Dlg->show();
  EXPECT_FALSE(Dlg->HasUnsavedWork());
  U().PaivaysFld->setFocus();
  U().PaivaysFld->selectAll();
  QTest::keyClicks(U().PaivaysFld, "24/05/2023");
  EXPECT_TRUE(Dlg->HasUnsavedWork());
  Messages.Answer(mrYes);
  Dlg->close();
  EXPECT_EQ(Messages.Count(), 4u);
  EXPECT_EQ(ReadBack()->RevPvm(), DMYtoStDate(24, 5, 2023));
}

// A tensile strength typed for one grade, another grade chosen with the mouse: the editor asks,
// naming the grade. Cancel keeps the grade shown with what was typed, No drops it, Yes accepts
// it first. Moving the grade keeps what was typed without a question; copying it asks first.
TEST_F(BaseFormTest, ChoosingAnotherItemAsksAboutTheValuesTyped) {
  const struct {
    int Answer;
    int Shown;    // the row shown afterwards
    double Kept;  // the first grade's tensile strength
  } cases[] = {{mrCancel, 0, 360}, {mrNo, 1, 360}, {mrYes, 1, 600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Answer);
    Open(false, {S235, S355});
    TPictureField* tensile = Dlg->terasUi->MurtLujFld;
    const size_t asked = Messages.Count();
    tensile->selectAll();
    QTest::keyClicks(tensile, "600");
    Messages.Answer(c.Answer);
    QListWidget* box = U().MatListBox;
    test::ClickRow(box, 1);
    test::ExpectAskedToLeave(Messages, asked, "S235");
    EXPECT_EQ(box->currentRow(), c.Shown);
    EXPECT_EQ(test::HighlightedRows(box), std::vector<int>{c.Shown});
    EXPECT_EQ(Dlg->AktMatIndex, c.Shown);
    EXPECT_EQ(List->TerasObj(0)->Lujuus().MLujuus, c.Kept);
    if (c.Answer == mrCancel) {
      EXPECT_EQ(tensile->text().toStdString(), "600");
      // A move keeps the grade shown, with its typed value, and asks nothing.
      U().DownBtn->click();
      EXPECT_EQ(Shown(), (QStringList{"S355", "S235"}));
      EXPECT_EQ(box->currentRow(), 1);
      EXPECT_EQ(tensile->text().toStdString(), "600");
      EXPECT_EQ(Messages.Count(), asked + 1);
      // A copy would show the copy: the editor asks first, and Cancel copies nothing.
      Messages.Answer(mrCancel);
      U().KopioiBtn->click();
      EXPECT_EQ(Messages.Count(), asked + 2);
      EXPECT_EQ(Shown(), (QStringList{"S355", "S235"}));
      EXPECT_TRUE(Dlg->HasUnsavedWork());
    } else {
      EXPECT_EQ(List->TerasObj(1)->Lujuus().MLujuus, 510);
      EXPECT_FALSE(Dlg->TypedChanges().Typed());
    }
    if (Dlg->HasUnsavedWork()) Messages.Answer(mrNo);
    Dlg->close();
    EXPECT_FALSE(Dlg->isVisible());
  }
}

// A user list of grades emptied, a grade typed into the fields, then
// Escape and Yes to the question. A value a field refuses is said, and the editor stays open
// with the file as it was; corrected, the typed grade is saved as the list's, with a file id of
// its own.
TEST_F(BaseFormTest, YesSavesAGradeTypedIntoAnEmptyListOrSaysWhyNot) {
  Open(true, {S235});
  U().PoistaBtn->click();
  ASSERT_EQ(U().MatListBox->count(), 0);
  const std::string before = test::ReadFileBytes(List->FileName());
  test::TRefusedFields refused;
  const auto type = [](TPictureField* field, const char* text) {
    field->selectAll();
    QTest::keyClicks(field, text);
  };
  type(U().MatTunnusFld, "S500 own");
  type(Dlg->terasUi->MyotRajaFld, "500");
  type(Dlg->terasUi->MurtLujFld, "0");
  Messages.Answer(mrYes);
  QTest::keyClick(Dlg.get(), Qt::Key_Escape);
  EXPECT_TRUE(Dlg->isVisible());
  EXPECT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(refused.Names, std::vector<std::string>{"MurtLujFld"});
  EXPECT_EQ(U().MatListBox->count(), 0);
  EXPECT_EQ(test::ReadFileBytes(List->FileName()), before);

  type(Dlg->terasUi->MurtLujFld, "550");
  const double start = Now();
  Messages.Answer(mrYes);
  QTest::keyClick(Dlg.get(), Qt::Key_Escape);
  EXPECT_FALSE(Dlg->isVisible());
  EXPECT_EQ(Messages.Count(), 2u);
  const auto read = ReadBack();
  ASSERT_EQ(read->Lista().Count(), 1);
  EXPECT_EQ(read->Lista().Strings(0), "S500 own");
  const TTerasRec grade = read->TerasObj(0)->Lujuus();
  EXPECT_EQ(grade.TerLujTxt, "S500 own");
  EXPECT_EQ(grade.AMRaja, 500);
  EXPECT_EQ(grade.MLujuus, 550);
  EXPECT_GE(grade.FileId, start);
}

TEST_F(BaseFormTest, ACopysNameIsCutToTheNameField) {
  Open(true, {Grade("ABCDEFGHIJKLMNOPQRST", 355, 510, 44002)});
  U().KopioiBtn->click();
  // The copy's text is cut to the field like any name.
  EXPECT_EQ(Shown()[1], "ABCDEFGHIJKLMNOPQRST");
  Open(true, {S355});
  U().KopioiBtn->click();
  EXPECT_EQ(Shown()[1], "S355(C)");
}

TEST_F(BaseFormTest, ANewFileIdIsAskedFor) {
  Open(true, {S355});
  const std::string before = U().TiedTunFld->text().toStdString();
  EXPECT_EQ(before, "44002.000000000000000");
  Messages.Answer(mrNo).Answer(mrYes);
  U().FileIdBtn->click();
  EXPECT_EQ(U().TiedTunFld->text().toStdString(), before);
  U().FileIdBtn->click();
  ASSERT_EQ(Messages.Count(), 2u);
  EXPECT_EQ(Messages.Last().Text, MatEditBuiltInText(19));
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo));
  EXPECT_NE(U().TiedTunFld->text().toStdString(), before);
  U().HyvaksyBtn->click();
  EXPECT_GT(Dlg->Items()->ItemAt<TTerasMaterClass>(0)->GetFileId(), 44002);
  // The id as a stamp in mode 1.
  Dlg->SetFileIdMode(1);
  EXPECT_EQ(U().TiedTunFld->text().toStdString(), FileIdToStampText(Dlg->FileIdValue()));
}

TEST_F(BaseFormTest, WithoutEditingNothingCanChange) {
  List = SteelFile(Dir.File("PileStrength.Bin"), true, {S235, S355});
  Dlg = std::make_unique<TTerasDlg>();
  Dlg->SetMateriaaliLista(List.get());
  Dlg->SetCanEdit(false);
  Dlg->show();
  for (QWidget* w : std::initializer_list<QWidget*>{U().PoistaBtn, U().KopioiBtn, U().HyvaksyBtn,
                                                    U().TalletaBtn, U().UpBtn, U().DownBtn,
                                                    U().MatTunnusFld, U().FileIdBtn})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(U().InfoLbl->isVisible());
  EXPECT_TRUE(U().PaivaysFld->isReadOnly());
  EXPECT_FALSE(U().HelpBtn->isEnabled());  // no help context
}

// A save that cannot be written names the file and the reason, frees nothing and keeps the
// work: the list stays as the file on disk has it.
TEST_F(BaseFormTest, ASaveIntoAReadOnlyFolderIsReportedAndLosesNothing) {
  const std::string folder = Dir.File("prog");
  std::filesystem::create_directories(folder);
  List = SteelFile(folder + "/PileStrength.Bin", false, {S235, S355});
  test::OpenTreeToOthers(Dir.Path());
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  test::RunAsOrdinaryUser([&] {
    TTerasDlg dlg;
    dlg.SetMateriaaliLista(List.get());
    dlg.show();
    TObject* s235 = List->Lista().Objects(0);
    dlg.ui->PoistaBtn->click();
    dlg.ui->KopioiBtn->click();
    dlg.ui->TalletaBtn->click();
    ASSERT_EQ(Messages.Count(), 1u);
    EXPECT_NE(Messages.Last().Text.find(folder + "/PileStrength.Bin"), std::string::npos);
    EXPECT_NE(Messages.Last().Text.find("Permission denied"), std::string::npos);
    EXPECT_EQ(Messages.Last().DlgType, mtError);
    EXPECT_FALSE(dlg.FileSaved());
    EXPECT_EQ(List->Lista().Count(), 2);
    EXPECT_EQ(List->Lista().Objects(0), s235);
    EXPECT_EQ(dlg.Items()->Count(), 2);  // S355 and its copy, still to be saved
  });
  ::chmod(folder.c_str(), 0755);
}

// Two programs on one file: each saves its own copy of a grade. The later save is told that the
// file changed since it was read and writes nothing; reloaded, with its grade copied again, it
// saves both.
TEST_F(BaseFormTest, ASaveOverAnotherProgramsSaveIsToldAndWritesNothingUntilReloaded) {
  Open(true, {S235, S355});
  const std::string path = List->FileName();
  // The other program saves its copy first.
  TTerasLista otherList(path, "", true);
  ASSERT_EQ(otherList.BlockReadFile(), 0);
  {
    TTerasDlg other;
    other.SetMateriaaliLista(&otherList);
    other.show();
    other.ui->KopioiBtn->click();
    other.ui->MatTunnusFld->setText("AAA1");
    other.ui->HyvaksyBtn->click();
    other.ui->TalletaBtn->click();
    ASSERT_TRUE(other.FileSaved());
  }
  const std::string theirs = test::ReadFileBytes(path);

  U().KopioiBtn->click();
  U().MatTunnusFld->setText("BBB2");
  U().HyvaksyBtn->click();
  Messages.Answer(mrCancel);
  U().TalletaBtn->click();
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(Messages.Last().Text,
            FormatMessageText(std::string(RowsText(BuiltInUITexts924(), 1034)), {path}));
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbCancel));
  EXPECT_EQ(Messages.Last().FocusIndex, 1);  // Enter cancels
  EXPECT_EQ(test::ReadFileBytes(path), theirs);
  EXPECT_FALSE(Dlg->FileSaved());
  EXPECT_EQ(Shown(), (QStringList{"S235", "BBB2", "S355"}));  // the work stays on Cancel

  // The reload drops the work and shows the file as it is now; still nothing written.
  Messages.Answer(mrYes);
  U().TalletaBtn->click();
  EXPECT_EQ(Messages.Count(), 2u);
  EXPECT_EQ(test::ReadFileBytes(path), theirs);
  EXPECT_EQ(Shown(), (QStringList{"S235", "AAA1", "S355"}));
  EXPECT_EQ(Grades(*List), Grades(otherList));
  EXPECT_TRUE(Dlg->FileIsChanged());

  U().MatListBox->setCurrentRow(0);
  U().KopioiBtn->click();
  U().MatTunnusFld->setText("BBB2");
  U().HyvaksyBtn->click();
  U().TalletaBtn->click();
  EXPECT_EQ(Messages.Count(), 2u);
  EXPECT_TRUE(Dlg->FileSaved());
  const auto read = ReadBack();
  QStringList names;
  for (int i = 0; i < read->Lista().Count(); ++i)
    names << QString::fromStdString(read->Lista().Strings(i));
  EXPECT_EQ(names, (QStringList{"S235", "BBB2", "AAA1", "S355"}));
  // Its own save it writes over without a word; the other program is told in its turn.
  U().TalletaBtn->click();
  EXPECT_EQ(Messages.Count(), 2u);
  EXPECT_TRUE(otherList.FileChangedOnDisk());
}

}  // namespace
}  // namespace korvalinjari
