/*
 * Exercises the catalogue editor window through its buttons, grids and fields, on catalogue files
 * in a temporary folder. The fixture writes a catalogue, reads it back and shows a dialog on it.
 * The dialog edits a working copy, so the tests compare that copy, the catalogue object and the
 * file on disk to see how far a change has got. Questions are answered from a script: an answer
 * must be queued before the click or close that raises the question. Message counts run on through
 * a whole test, so some are compared with a count taken earlier.
 */
#include "ProfLuetteloDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>
#include <functional>

#include "EditorTestSupport.h"
#include "KnownFolders.h"
#include "ScriptedMessages.h"
#include "UserLista.h"
#include "ui_ProfLuetteloDlg.h"

namespace korvalinjari {
namespace {

// One text serves as description, menu text and file name stem, so "Levy" gives the file name
// "Levy.PPF". The file id is the same for each entry made here; the test of the index button
// relies on that known starting value.
TProfiiliListaRec Entry(const std::string& desc, int32_t groups) {
  TProfiiliListaRec r;
  r.RyhmaFlags = groups;
  r.ProfiiliSelite = desc;
  r.ProfiiliMenuText = desc;
  r.ProfiiliFileName = desc + ".PPF";
  r.TuoteFileId = 45000.25;
  return r;
}

// Open can be called again within a test: it writes the catalogue file anew and replaces both the
// catalogue object and the dialog.
class ProfLuetteloDlgTest : public ::testing::Test {
 protected:
  // A catalogue file with the groups and two entries, read back, and the editor shown on it.
  void Open(int groups, bool canEdit = true) {
    const std::string path = Dir.File("Korvalinjari.PLF");
    {
      TUserLista list(path, "");
      list.SetGroupListEnabled(true);
      list.SetFactoryListEnabled(true);
      // Group i gets the flag 1 << i, so four groups have the flags 1, 2, 4 and 8. Index 0 is the
      // super-user group.
      for (int i = 0; i < groups; ++i)
        AddUserGroup(list, i == 0 ? "SuperUser" : "Group " + std::to_string(i));
      for (int i = 0; i < 3; ++i)
        AddFactory(list);
      // The flags 1 + 4 + 8 put Kasetti in groups 0, 2 and 3 but not in group 1, which leaves a
      // gap that the deletion test needs. Levy is in group 1 alone.
      list.Lista().Add("Kasetti", std::make_unique<TProfiiliListaRecClass>(Entry("Kasetti", 1 + 4 + 8)));
      list.Lista().Add("Levy", std::make_unique<TProfiiliListaRecClass>(Entry("Levy", 2)));
      list.BlockWriteFile();
    }
    // A second object reads the file, so the dialog works on what was really stored and not on the
    // list that wrote it.
    Catalogue = std::make_unique<TUserLista>(path, "");
    ASSERT_EQ(Catalogue->BlockReadFile(), 0);
    Dlg = std::make_unique<TProfLuetteloDlg>();
    Dlg->SetCatalogue(Catalogue.get());
    Dlg->FCanEdit = canEdit;
    Dlg->SetHelpContext(150);
    Dlg->show();
  }
  // The reference belongs to the present dialog, so fetch it again after each Open instead of
  // keeping it.
  Ui::TBaseProfLuetteloDlg& U() const { return *Dlg->ui; }
  std::vector<int32_t> Flags(const TBaseProfiiliLista& list) const {
    std::vector<int32_t> f;
    for (int i = 0; i < list.Ryhmat().Count(); ++i)
      f.push_back(list.GetRyhmaIndFlag(i));
    return f;
  }

  test::TempDir Dir;
  test::TScriptedMessages Messages;
  test::TBeepCounter Beeps;
  // Declared before the dialog, because members are destroyed in reverse order and the dialog
  // holds a plain pointer to this catalogue.
  std::unique_ptr<TUserLista> Catalogue;
  std::unique_ptr<TProfLuetteloDlg> Dlg;
};

TEST_F(ProfLuetteloDlgTest, TheGroupButtonsFollowTheCountOfGroups) {
  // 28 groups is a count at which no more can be added, and two is a count at which none can be
  // deleted.
  Open(28);
  EXPECT_FALSE(U().LisaaRyhmaBtn->isEnabled());
  EXPECT_TRUE(U().PoistaRyhmaBtn->isEnabled());
  Dlg->close();
  Open(2);
  EXPECT_TRUE(U().LisaaRyhmaBtn->isEnabled());
  EXPECT_FALSE(U().PoistaRyhmaBtn->isEnabled());
  U().LisaaRyhmaBtn->click();
  ASSERT_EQ(Dlg->Work()->Ryhmat().Count(), 3);
  // The new group is at index 2, so its flag is 1 << 2 = 4, which the grid shows padded to seven
  // digits.
  EXPECT_EQ(Dlg->Work()->GetRyhmaIndFlag(2), 4);
  EXPECT_EQ(Dlg->Work()->GetRyhmaIndNimi(2), "Uusi ryhmä");
  EXPECT_EQ(U().RyhmaStrGrid->item(2, 1)->text().toStdString(), "0000004");
  EXPECT_TRUE(U().PoistaRyhmaBtn->isEnabled());
}

TEST_F(ProfLuetteloDlgTest, DeletingAGroupIsSavedOnlyWithSave) {
  Open(4);
  U().PageControl1->setCurrentWidget(U().GroupSheet);
  test::SaveScreenshot(*Dlg, "ProfLuetteloDlg.png");
  // Row 1 is Group 1, whose flag is 2; row 0 is the super-user group.
  U().RyhmaStrGrid->setCurrentCell(1, 2);
  Messages.Answer(mrYes);
  U().PoistaRyhmaBtn->click();
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(Messages.Last().Text, "Haluatko poistaa valitun ryhmän?\r(Group 1)");
  EXPECT_EQ(Flags(*Dlg->Work()), (std::vector<int32_t>{1, 2, 4}));
  // Deleting a group closes the gap in the flags: those above the deleted one move down a bit.
  // Kasetti had 1 + 4 + 8 = 13; 1 stays, 4 becomes 2 and 8 becomes 4, which makes 7. Without this
  // shift the entry would point at the wrong groups.
  EXPECT_EQ(Dlg->Work()->Entry(1).FProfiiliListaRec.RyhmaFlags, 1 + 2 + 4);
  // The catalogue itself waits for the save.
  EXPECT_EQ(Flags(*Catalogue), (std::vector<int32_t>{1, 2, 4, 8}));
  U().TalletaBtn->click();
  EXPECT_TRUE(Dlg->Saved());
  EXPECT_EQ(Flags(*Catalogue), (std::vector<int32_t>{1, 2, 4}));
  // A fresh object reads the file, which shows that the save reached the disk and not just the
  // catalogue in memory.
  TUserLista read(Catalogue->FileName(), "");
  ASSERT_EQ(read.BlockReadFile(), 0);
  EXPECT_EQ(Flags(read), (std::vector<int32_t>{1, 2, 4}));
  EXPECT_EQ(read.Ryhmat().Strings(1), "Group 2");
  EXPECT_EQ(read.Entry(1).FProfiiliListaRec.RyhmaFlags, 1 + 2 + 4);
  EXPECT_EQ(read.Tehtaa().Count(), 3);
}

// Two programs on one catalogue: each adds a group of its own. The later save is told, writes
// nothing, and after a reload saves its group beside the other program's.
TEST_F(ProfLuetteloDlgTest, ASaveOverAnotherProgramsSaveIsToldAndWritesNothingUntilReloaded) {
  Open(2);
  const std::string path = Catalogue->FileName();
  // The added group comes last in the grid, so the last row is the one to name; column 3 holds the
  // group name.
  const auto addGroup = [](Ui::TBaseProfLuetteloDlg& u, const char* name) {
    u.LisaaRyhmaBtn->click();
    u.RyhmaStrGrid->item(u.RyhmaStrGrid->rowCount() - 1, 3)->setText(name);
  };
  const auto groups = [](const TBaseProfiiliLista& list) {
    std::vector<std::string> names;
    // Starts at 1 to leave out the super-user group.
    for (int i = 1; i < list.Ryhmat().Count(); ++i)
      names.push_back(list.GetRyhmaIndNimi(i));
    return names;
  };
  // Read before either program saves, so both catalogues start from the same state of the file.
  TUserLista otherCatalogue(path, "");
  ASSERT_EQ(otherCatalogue.BlockReadFile(), 0);
  {
    TProfLuetteloDlg other;
    other.SetCatalogue(&otherCatalogue);
    other.FCanEdit = true;
    other.show();
    addGroup(*other.ui, "AAA1");
    other.ui->TalletaBtn->click();
    ASSERT_TRUE(other.Saved());
  }
  const std::string theirs = test::ReadFileBytes(path);

  addGroup(U(), "BBB2");
  // One answer for each of the two saves below. Cancel leaves the file and the typed work alone;
  // Yes reloads, which also writes nothing.
  Messages.Answer(mrCancel).Answer(mrYes);
  U().TalletaBtn->click();
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_NE(Messages.Last().Text.find(path), std::string::npos);
  EXPECT_EQ(test::ReadFileBytes(path), theirs);
  EXPECT_FALSE(Dlg->Saved());
  EXPECT_EQ(groups(*Dlg->Work()), (std::vector<std::string>{"Group 1", "BBB2"}));
  U().TalletaBtn->click();
  EXPECT_EQ(Messages.Count(), 2u);
  EXPECT_EQ(test::ReadFileBytes(path), theirs);
  EXPECT_EQ(groups(*Catalogue), (std::vector<std::string>{"Group 1", "AAA1"}));
  // The reload replaces the working copy too, so BBB2 is gone from it and has to be added again.
  EXPECT_EQ(groups(*Dlg->Work()), (std::vector<std::string>{"Group 1", "AAA1"}));

  addGroup(U(), "BBB2");
  U().TalletaBtn->click();
  // No third question: after the reload the catalogue matches the file on disk, so this save goes
  // through.
  EXPECT_EQ(Messages.Count(), 2u);
  EXPECT_TRUE(Dlg->Saved());
  TUserLista read(path, "");
  ASSERT_EQ(read.BlockReadFile(), 0);
  EXPECT_EQ(groups(read), (std::vector<std::string>{"Group 1", "AAA1", "BBB2"}));
}

// The catalogue has one copy only, but a damaged one is no more written over as it is than a
// database's user copy: the editor says so, and the save keeps the damaged file beside it.
TEST_F(ProfLuetteloDlgTest, ADamagedCatalogueIsToldOfAndKeptBeforeItIsWrittenOver) {
  const std::string path = Dir.File("Korvalinjari.PLF");
  // Set up by hand, since Open would write a good catalogue and demand that it reads without an
  // error.
  test::WriteFileBytes(path, "");
  Catalogue = std::make_unique<TUserLista>(path, "");
  Catalogue->BlockReadFile();
  ASSERT_EQ(Catalogue->Ryhmat().Count(), 1);  // the super-user group alone
  const std::size_t before = Messages.Count();
  Dlg = std::make_unique<TProfLuetteloDlg>();
  Dlg->SetCatalogue(Catalogue.get());
  Dlg->FCanEdit = true;
  Dlg->show();
  ASSERT_EQ(Messages.Count(), before + 1);
  // The name is fetched before the save, while the damaged file is still in its place.
  const std::string keep = Catalogue->DamagedFileKeepName();
  EXPECT_NE(Messages.Last().Text.find(path), std::string::npos);
  EXPECT_NE(Messages.Last().Text.find(ExtractFileName(keep)), std::string::npos);
  U().TalletaBtn->click();
  EXPECT_TRUE(Dlg->Saved());
  EXPECT_TRUE(std::filesystem::exists(keep));
  // The kept file must hold the very bytes the damaged one was written with.
  EXPECT_EQ(test::ReadFileBytes(keep), "");
  TUserLista read(path, "");
  EXPECT_EQ(read.BlockReadFile(), 0);
}

// Each kind of change of the copy, and an entry's field typed into, is work that closing asks
// about; choosing another entry asks about what was typed (No drops it, Yes accepts it into the
// entry); Yes at the close accepts the entry typed and saves.
TEST_F(ProfLuetteloDlgTest, EveryChangeNotSavedIsAskedForAtTheClose) {
  struct TCase {
    const char* What;
    std::function<void(TProfLuetteloDlg&)> Change;
    // Whether the change leaves unsaved work, and so whether closing must ask.
    bool Asks;
  } cases[] = {
      {"nothing", [](TProfLuetteloDlg&) {}, false},
      {"a tab chosen", [](TProfLuetteloDlg& d) { d.ui->PageControl1->setCurrentIndex(2); }, false},
      {"a group added", [](TProfLuetteloDlg& d) { d.ui->LisaaRyhmaBtn->click(); }, true},
      {"the factories' box", [](TProfLuetteloDlg& d) { d.ui->FactoryChkBox->click(); }, true},
      {"an entry moved", [](TProfLuetteloDlg& d) { d.ui->DownBtn->click(); }, true},
      {"an entry's menu text typed",
       [](TProfLuetteloDlg& d) { QTest::keyClicks(d.ui->ProfMenuNameFld, "X"); }, true},
      {"typed, then another entry chosen, No",
       [this](TProfLuetteloDlg& d) {
         QTest::keyClicks(d.ui->ProfMenuNameFld, "X");
         // Messages outlive each case of the loop, so the count is taken here and the question
         // shows as one more.
         const size_t asked = Messages.Count();
         Messages.Answer(mrNo);
         d.ui->SeliteListBox->setCurrentRow(1);
         EXPECT_EQ(Messages.Count(), asked + 1);
         EXPECT_EQ(d.ui->SeliteListBox->currentRow(), 1);
       },
       false},
      {"typed, then another entry chosen, Yes",
       [this](TProfLuetteloDlg& d) {
         QTest::keyClicks(d.ui->ProfMenuNameFld, "X");
         Messages.Answer(mrYes);
         d.ui->SeliteListBox->setCurrentRow(1);
         EXPECT_EQ(d.ui->SeliteListBox->currentRow(), 1);
         EXPECT_EQ(d.Work()->Entry(1).FProfiiliListaRec.ProfiiliMenuText.back(), 'X');
       },
       true},
      {"typed, then another entry chosen, Cancel",
       [this](TProfLuetteloDlg& d) {
         QTest::keyClicks(d.ui->ProfMenuNameFld, "X");
         Messages.Answer(mrCancel);
         d.ui->SeliteListBox->setCurrentRow(1);
         // Cancel puts the selection back on the first entry and keeps the typed text, so there is
         // still work to ask about.
         EXPECT_EQ(d.ui->SeliteListBox->currentRow(), 0);
         EXPECT_EQ(d.ui->ProfMenuNameFld->text().back(), QLatin1Char('X'));
       },
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case starts from a new catalogue and dialog, so no change carries over to the next one.
    Open(4);
    c.Change(*Dlg);
    EXPECT_EQ(Dlg->HasUnsavedWork(), c.Asks);
    const size_t asked = Messages.Count();
    // Cancel must keep the window open with its work; the No further down then closes it. Where
    // nothing is unsaved, the first close is enough and no answer is queued.
    if (c.Asks) Messages.Answer(mrCancel);
    Dlg->close();
    EXPECT_EQ(Messages.Count(), asked + (c.Asks ? 1 : 0));
    EXPECT_EQ(Dlg->isVisible(), c.Asks);
    if (c.Asks) {
      Messages.Answer(mrNo);
      Dlg->close();
      EXPECT_FALSE(Dlg->isVisible());
    }
  }
  // Yes: the entry typed is accepted and the catalogue saved.
  Open(4);
  // Selecting the old text first makes the typing replace it; otherwise the new text would be
  // added to "Kasetti".
  U().ProfMenuNameFld->selectAll();
  QTest::keyClicks(U().ProfMenuNameFld, "New menu");
  Messages.Answer(mrYes);
  Dlg->close();
  EXPECT_FALSE(Dlg->isVisible());
  TUserLista read(Catalogue->FileName(), "");
  ASSERT_EQ(read.BlockReadFile(), 0);
  EXPECT_EQ(read.Entry(1).FProfiiliListaRec.ProfiiliMenuText, "New menu");
}

// Closing with changes not saved asks; No leaves the catalogue, and its file, as they were.
TEST_F(ProfLuetteloDlgTest, CloseWithoutSaveLeavesTheCatalogueAsItWas) {
  Open(4);
  const std::string before = test::ReadFileBytes(Catalogue->FileName());
  U().RyhmaStrGrid->setCurrentCell(3, 2);
  Messages.Answer(mrYes);
  U().PoistaRyhmaBtn->click();
  U().RyhmaStrGrid->item(0, 3)->setText("renamed");
  U().FactoryGrid->setCurrentCell(2, 2);
  Messages.Answer(mrYes);
  U().DelFactoryBtn->click();
  U().FactoryChkBox->click();
  U().LisaaFileBtn->click();
  // Taken after the two confirmed deletions, so that only the question at the close is counted.
  const size_t asked = Messages.Count();
  Messages.Answer(mrNo);
  Dlg->close();
  ASSERT_EQ(Messages.Count(), asked + 1);
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo) | Btn(mbCancel));
  EXPECT_FALSE(Dlg->isVisible());
  EXPECT_EQ(test::ReadFileBytes(Catalogue->FileName()), before);
  EXPECT_EQ(Flags(*Catalogue), (std::vector<int32_t>{1, 2, 4, 8}));
  EXPECT_EQ(Catalogue->GetRyhmaIndNimi(0), "Tavo Zuzera SuperUser Group");
  EXPECT_EQ(Catalogue->Tehtaa().Count(), 3);
  EXPECT_TRUE(Catalogue->FactoryListEnabled());
  // Still the two entries from Open: the one added with the button was in the working copy only.
  EXPECT_EQ(Catalogue->ProfileListCount(), 2);
}

TEST_F(ProfLuetteloDlgTest, WithoutEditingTheNamesAndTheButtonsAreFixed) {
  // With four groups the count alone would allow both adding and deleting, so the disabled buttons
  // come from the missing right to edit.
  Open(4, false);
  EXPECT_FALSE(U().AddFactoryBtn->isEnabled());
  EXPECT_FALSE(U().DelFactoryBtn->isEnabled());
  EXPECT_FALSE(U().LisaaRyhmaBtn->isEnabled());
  EXPECT_FALSE(U().PoistaRyhmaBtn->isEnabled());
  EXPECT_FALSE(U().FactoryGrid->item(1, 2)->flags() & Qt::ItemIsEditable);  // factory names
  EXPECT_TRUE(U().FactoryGrid->item(1, 3)->flags() & Qt::ItemIsEditable);   // codes
  EXPECT_FALSE(U().RyhmaStrGrid->item(1, 2)->flags() & Qt::ItemIsEditable);  // list names
  EXPECT_TRUE(U().RyhmaStrGrid->item(1, 3)->flags() & Qt::ItemIsEditable);   // group names
}

TEST_F(ProfLuetteloDlgTest, EntriesMoveCopyAcceptAndClear) {
  Open(4);
  EXPECT_EQ(Dlg->ListIndex, 0);
  Dlg->UpBtnClick();  // the first entry: a beep, nothing moves
  EXPECT_EQ(Beeps.Count, 1);
  EXPECT_EQ(U().SeliteListBox->item(0)->text().toStdString(), "Kasetti");
  U().KopioiFileBtn->click();
  ASSERT_EQ(U().SeliteListBox->count(), 3);
  EXPECT_EQ(U().SeliteListBox->item(1)->text().toStdString(), "Kasetti (C)");
  // The copy goes in right after its source, at list row 1, which is Entry(2) because Entry counts
  // from 1. It belongs to no group, although Kasetti has the flags 13.
  EXPECT_EQ(Dlg->Work()->Entry(2).FProfiiliListaRec.RyhmaFlags, 0);
  U().FileSelFld1->setText("Kasetti 2");
  U().HyvaksyBtn->click();
  EXPECT_EQ(U().SeliteListBox->item(1)->text().toStdString(), "Kasetti 2");
  Messages.Answer(mrYes);
  U().IndeksiBtn->click();
  // The new id is not known beforehand, so the test only checks that the text differs from that of
  // the id set by Entry.
  EXPECT_NE(U().TuoteIdFld1->text().toStdString(), FileIdToDateText(45000.25));
  Messages.Answer(mrYes);
  U().ClearListBtn->click();
  EXPECT_EQ(U().SeliteListBox->count(), 0);
  EXPECT_FALSE(U().FileGrpBox->isVisible());
}

TEST_F(ProfLuetteloDlgTest, TheStubsOfAFamilyMemberSaySo) {
  Open(2);
  EXPECT_EQ(Dlg->ChangeFileId(-1), -1);
  EXPECT_EQ(Messages.Last().Text, "Tiedostoindeksin muutosfunktio aina periytettävä");
  U().File1Btn->click();
  EXPECT_EQ(U().ProfilePages->currentWidget(), U().FileSheet);
  EXPECT_EQ(Dlg->FileReadMode, 1);
  EXPECT_FALSE(U().FileOkBtn->isEnabled());
  // Called directly because click() does nothing on a disabled button.
  Dlg->FileOkBtnClick();
  EXPECT_EQ(Messages.Last().Text, "Tiedoston luku aina periytettävä");
  EXPECT_EQ(U().ProfilePages->currentWidget(), U().DataSheet);
  // The check finds no duplicate file ids among entries without file information.
  U().PageControl1->setCurrentWidget(U().CheckSheet);
  // Both entries carry the same id from Entry, and that alone does not make the check report a
  // duplicate.
  U().CheckBtn->click();
  EXPECT_EQ(U().CheckLbl->text().toStdString(),
            "Tiedostoindeksit kunnossa. Ei päällekkäisiä indeksejä");
}

}  // namespace
}  // namespace korvalinjari
