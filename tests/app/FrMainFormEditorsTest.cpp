// The editors page as the user meets it: an editor opened from the ribbon on the copy the page
// chooses, edited, saved and closed, and the pile page with its choices afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>
#include <map>

#include "AnsweredMessages.h"
#include "BaseKayttajaDlg.h"
#include "EditorTestSupport.h"
#include "FrBetoni.h"
#include "FrBetoniUi.h"
#include "FrEditFrame.h"
#include "FrHarTer.h"
#include "FrHarTerUi.h"
#include "FrMainFrame.h"
#include "FrTeras.h"
#include "FrTerasUi.h"
#include "FrVivuzFrame.h"
#include "MainFormFixture.h"
#include "ObjectTag.h"
#include "PileListDlg.h"
#include "PolyList.h"
#include "PonttiEditDlg.h"
#include "ProfLuetteloDlg.h"
#include "ResultLists.h"
#include "Sha512.h"
#include "SheetPileDat.h"
#include "UserLista.h"
#include "VivuzFile.h"
#include "ui_BaseKayttajaDlg.h"
#include "ui_FrMainFrame.h"
#include "ui_FrTerasUi.h"
#include "ui_FrVivuzFrame.h"
#include "ui_MaterDatUi.h"
#include "ui_PileListDlg.h"
#include "ui_PonttiEditDlg.h"

namespace korvalinjari {
namespace {

class MainFormEditorsTest : public test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Start();
  }
  Ui::TVivuzFrame& P() const { return *Form->PileFrame->ui; }

  // Triggers the action; once its editor is up, `act` works on it; the editor is closed after.
  template <class TDialog>
  void WithEditor(QAction* action, const std::function<void(TDialog&)>& act) {
    bool reached = false;
    QTimer::singleShot(0, Form.get(), [&] {
      auto* dlg = qobject_cast<TDialog*>(QApplication::activeModalWidget());
      if (dlg == nullptr) return;
      reached = true;
      act(*dlg);
      if (dlg->isVisible()) dlg->close();
    });
    action->trigger();
    EXPECT_TRUE(reached);
  }
  void OpenEditorsPage() { Ui().ToolBarPager->setCurrentIndex(Form->FEditPageId); }
  void LeaveEditorsPage() {
    Ui().ToolBarPager->setCurrentIndex(Form->FPilePageId);
    Form->ToolBarPagerTabClick(Ui().ToolBarPager, Form->FPilePageId);
  }
  // Two profiles in the maker's standard list, which the program ships empty.
  static void AddSheetPiles(int32_t maker) {
    for (const char* name : {"AZ 18-700", "AZ 26-700"}) {
      TSheetPileRec rec;
      rec.PileName = name;
      rec.FileId = name[3] == '1' ? 45000 : 45001;
      rec.Flags = 3;
      rec.NodeCount = 4;
      rec.SysWidth = 0.7;
      rec.Weight = 95;
      rec.Area = 121;
      auto sheet = std::make_unique<TSheetPileClass>(rec);
      for (const auto& [x, y] : std::vector<std::pair<double, double>>{
               {0, 0}, {180, -150}, {520, -150}, {700, 0}})
        sheet->AddTlNode({Double2Point{x, y}, 1});
      SheetPileLists[maker][1]->Lista().Add(name, std::move(sheet));
    }
  }
  static QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
      items << box->itemText(i);
    return items;
  }
};

TEST_F(MainFormEditorsTest, ACopiedGradeSavedToTheUserCopyIsOfferedOnThePilePage) {
  OpenEditorsPage();
  ASSERT_TRUE(Form->EditFrame->GetIsUserFolderActive());
  WithEditor<TTerasDlg>(Ui().EditPileStrengths, [](TTerasDlg& dlg) {
    EXPECT_EQ(dlg.HelpContext(), 742);
    EXPECT_TRUE(dlg.NaytaAMRajaPaksuudet());
    EXPECT_FALSE(dlg.TempPageVisible());
    ASSERT_GE(dlg.Items()->Count(), 1);
    dlg.ui->KopioiBtn->click();
    dlg.ui->MatTunnusFld->setText("S420 oma");
    dlg.ui->HyvaksyBtn->click();
    dlg.ui->TalletaBtn->click();
    EXPECT_TRUE(dlg.FileSaved());
  });
  EXPECT_TRUE(Form->EditFrame->IsPileStrengthListChanged);
  // The user copy was written in the user's folder.
  ASSERT_EQ(PileSteelLists[4]->FileName(), UserListFolder() + "PileStrength.Bin");
  TTerasLista read(PileSteelLists[4]->FileName(), "", true);
  ASSERT_EQ(read.BlockReadFile(), 0);
  EXPECT_GE(read.Lista().IndexOf("S420 oma"), 0);
  LeaveEditorsPage();
  EXPECT_TRUE(Items(P().StandStrengthLev1CboBox).contains("S420 oma"));
  EXPECT_TRUE(Items(P().UserPileStrengthCboBox).contains("S420 oma"));
  EXPECT_EQ(Messages.Count(), 0u);
}

// A strength that the steel editor refuses keeps the focus, and the correction typed lands in
// it. While the field holds a refused value, Close closes at its first press: the refused value
// is not reported again (a message would take the release of the button, as it does the
// user's), the editor asks about what was typed and not accepted, and No closes it.
TEST_F(MainFormEditorsTest, ARefusedValueHoldsTheFocusButCloseStillCloses) {
  const test::TProgramEntryErrors errors;
  test::TAnsweredMessages messages;
  OpenEditorsPage();
  bool closed = false;
  int presses = 0;
  WithEditor<TTerasDlg>(Ui().EditPileStrengths, [&](TTerasDlg& dlg) {
    ActivateWindow(&dlg);
    TPictureField* strength = dlg.terasUi->MurtLujFld;
    ASSERT_TRUE(strength->isEnabled());
    strength->setFocus(Qt::TabFocusReason);
    TypeKeys("abc");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), strength);
    EXPECT_EQ(strength->selectedText(), "abc");
    TypeKeys("510");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(strength->text(), "510.0");
    EXPECT_NE(QApplication::focusWidget(), strength);

    strength->setFocus(Qt::TabFocusReason);
    TypeKeys("abc");
    messages.PressOnNext("btnNO");
    while (dlg.isVisible() && presses < 3) {
      messages.Click(dlg.ui->CloseBtn);
      ++presses;
    }
    closed = !dlg.isVisible();
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(presses, 1);
  ASSERT_EQ(messages.Count(), 2u);
  EXPECT_EQ(messages.Texts()[1].rfind("The changes are not saved.", 0), 0u) << messages.Texts()[1];
}

TEST_F(MainFormEditorsTest, ARenamedGradeStaysChosen) {
  TDesignModel& m = DesignModel;
  const TTerasRec chosen = m.SteelRecs[1];
  ASSERT_GT(chosen.FileId, 0);
  ASSERT_GE(PileSteelLists[1]->Lista().IndexOf(chosen.TerLujTxt), 0);
  OpenEditorsPage();
  Form->EditFrame->ProgramFilesRdBtn->setChecked(true);
  WithEditor<TTerasDlg>(Ui().EditPileStrengths, [&](TTerasDlg& dlg) {
    EXPECT_EQ(dlg.MateriaaliLista(), PileSteelLists[1].get());
    dlg.ui->MatListBox->setCurrentRow(PileSteelLists[1]->Lista().IndexOf(chosen.TerLujTxt));
    dlg.ui->MatTunnusFld->setText("S355 renamed");
    dlg.ui->HyvaksyBtn->click();
    dlg.ui->TalletaBtn->click();
  });
  LeaveEditorsPage();
  EXPECT_EQ(P().StandStrengthLev1CboBox->currentText().toStdString(), "S355 renamed");
  EXPECT_EQ(m.SteelRecs[1].TerLujTxt, "S355 renamed");
  EXPECT_TRUE(SameFileId(m.SteelRecs[1].FileId, chosen.FileId));
}

// The products in use deleted and saved: nothing refers to them afterwards (the sanitiser
// watches), through the recalculation, a result page and a save of the design.
TEST_F(MainFormEditorsTest, DeletingTheProductsInUseLeavesNothingDangling) {
  TDesignModel& m = DesignModel;
  AddSheetPiles(MakerArcelorMittal);
  Choose(P().StandFactorCboBox, "ArcelorMittal");
  Ui().CompPileWithBars->trigger();
  Choose(P().BarNumberCboBox, 2);
  ASSERT_FALSE(BarList[1].empty());
  ASSERT_NE(m.SelectedPile[1], nullptr);
  ASSERT_NE(m.SelectedSheetPile[1], nullptr);
  ASSERT_NE(m.BarSteelObj, nullptr);
  const int32_t maker = m.SheetPileMakers[1].Id;
  OpenEditorsPage();
  Form->EditFrame->ProgramFilesRdBtn->setChecked(true);

  // The upper level's pile.
  const std::string pile = m.PileRecs[1].PileName;
  WithEditor<TPileListDlg>(Ui().EditVYlPiles, [&](TPileListDlg& dlg) {
    EXPECT_EQ(dlg.HelpContext(), 741);
    EXPECT_GT(dlg.ui->TerLujCbBox->count(), 0);
    const int at = dlg.Items()->IndexOfObject(m.SelectedPile[1]);
    ASSERT_GE(at, 0);
    dlg.PileListBox->setCurrentRow(at);
    dlg.PoistaBtn->click();
    dlg.TalletaBtn->click();
  });
  EXPECT_TRUE(Form->EditFrame->IsPileListChanged);
  EXPECT_LT(VyPileLists[1]->Lista().IndexOf(pile), 0);
  EXPECT_EQ(m.SelectedPile[1], nullptr);  // found again: it is gone
  EXPECT_FALSE(Items(P().StandPileLev1CboBox).contains(QString::fromStdString(pile)));

  // The sheet pile, from its maker's menu item.
  QAction* sheetAction = nullptr;
  for (QAction* a : Form->EditSheetPilesMenu->actions())
    if (Tag(a) == maker) sheetAction = a;
  ASSERT_NE(sheetAction, nullptr);
  WithEditor<TPonttiEditDlg>(sheetAction, [&](TPonttiEditDlg& dlg) {
    EXPECT_EQ(dlg.HelpContext(), 745);
    const int at = dlg.Items()->IndexOfObject(m.SelectedSheetPile[1]);
    ASSERT_GE(at, 0);
    dlg.PileListBox->setCurrentRow(at);
    dlg.PoistaBtn->click();
    dlg.TalletaBtn->click();
  });
  EXPECT_TRUE(sheetAction->isChecked());
  EXPECT_EQ(Ui().SheetPilesEditBtn->defaultAction(), sheetAction);
  EXPECT_TRUE(Form->EditFrame->AreSheetPileListsChanged);

  // The bar steel.
  const TTerasMaterClass* barSteel = m.BarSteelObj;
  WithEditor<TTerasDlg>(Ui().EditBarStrength, [&](TTerasDlg& dlg) {
    EXPECT_EQ(dlg.HelpContext(), 760);
    const int at = dlg.Items()->IndexOfObject(barSteel);
    ASSERT_GE(at, 0);
    dlg.ui->MatListBox->setCurrentRow(at);
    dlg.ui->PoistaBtn->click();
    dlg.ui->TalletaBtn->click();
  });
  EXPECT_NE(m.BarSteelObj, nullptr);
  EXPECT_EQ(BarList[1].front().Steel, m.BarSteelObj);

  LeaveEditorsPage();
  EXPECT_NE(m.SelectedPile[1], nullptr);
  EXPECT_NE(m.PileRecs[1].PileName, pile);
  Ui().ToolBarPager->setCurrentIndex(Form->FResPageId);
  Form->ToolBarPagerTabClick(Ui().ToolBarPager, Form->FResPageId);
  EXPECT_TRUE(m.ResultsCurrent);
  FileDialogs.Choose(Root.File("after.Vuv"));
  EXPECT_TRUE(Form->SaveCurrentDesign());
}

// The standard list of the design's piles, the design's pile deleted, Close,
// and No to the question, which says that the changes not accepted are dropped. So they are: the
// list keeps the pile and knows of nothing unsaved, its files keep their bytes, the design keeps
// both its piles and its resistance and is not marked changed, nothing is said on leaving the
// page, and the program's close asks nothing.
TEST_F(MainFormEditorsTest, NoToTheCloseDropsADeletionAndTheDesignKeepsItsPiles) {
  TDesignModel& m = DesignModel;
  ASSERT_EQ(m.PileSeries, PileSeriesVY);
  TPileList& list = *VyPileLists[1];
  const std::string upper = m.PileRecs[1].PileName, lower = m.PileRecs[2].PileName;
  const std::string mrd = Ui().MRdLvl1Air->text().toStdString();
  ASSERT_FALSE(m.ModelChanged);
  const std::string standardFile = list.FileName(), userFile = VyPileLists[2]->FileName();
  const std::string standard = test::ReadFileBytes(standardFile);
  const std::string user = test::ReadFileBytes(userFile);
  OpenEditorsPage();
  Form->EditFrame->ProgramFilesRdBtn->setChecked(true);
  WithEditor<TPileListDlg>(Ui().EditVYlPiles, [&](TPileListDlg& dlg) {
    ASSERT_EQ(dlg.PileList(), &list);
    const int at = dlg.Items()->IndexOfObject(m.SelectedPile[1]);
    ASSERT_GE(at, 0);
    dlg.PileListBox->setCurrentRow(at);
    dlg.PoistaBtn->click();
    ASSERT_EQ(dlg.PileListBox->count(), list.Lista().Count() - 1);
    Messages.Answer(mrNo);
    dlg.CloseBtn->click();
    EXPECT_FALSE(dlg.isVisible());
  });
  EXPECT_EQ(Messages.Count(), 1u);
  EXPECT_GE(list.Lista().IndexOf(upper), 0);
  EXPECT_FALSE(list.HasUnsavedChanges());
  LeaveEditorsPage();
  EXPECT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(m.PileRecs[1].PileName, upper);
  EXPECT_EQ(m.PileRecs[2].PileName, lower);
  EXPECT_EQ(Ui().MRdLvl1Air->text().toStdString(), mrd);
  EXPECT_FALSE(m.ModelChanged);
  EXPECT_TRUE(CloseForm());
  EXPECT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(test::ReadFileBytes(standardFile), standard);
  EXPECT_EQ(test::ReadFileBytes(userFile), user);
}

// The same deletion saved (Yes to the question): the list no longer holds the design's pile.
// Leaving the editors page, the design takes another pile in its place only with a word: the
// message names, for each level, the pile the design had and the one it takes, and the design is
// marked changed.
TEST_F(MainFormEditorsTest, APileTheSavedListLostIsReplacedWithAMessageNamingBoth) {
  TDesignModel& m = DesignModel;
  ASSERT_EQ(m.PileSeries, PileSeriesVY);
  TPileList& list = *VyPileLists[1];
  const std::string upper = m.PileRecs[1].PileName, lower = m.PileRecs[2].PileName;
  ASSERT_FALSE(m.ModelChanged);
  OpenEditorsPage();
  Form->EditFrame->ProgramFilesRdBtn->setChecked(true);
  WithEditor<TPileListDlg>(Ui().EditVYlPiles, [&](TPileListDlg& dlg) {
    dlg.PileListBox->setCurrentRow(dlg.Items()->IndexOfObject(m.SelectedPile[1]));
    dlg.PoistaBtn->click();
    Messages.Answer(mrYes);
    dlg.CloseBtn->click();
    EXPECT_FALSE(dlg.isVisible());
  });
  ASSERT_EQ(Messages.Count(), 1u);
  TPileList read(list.ListaIndex(), list.FileName(), "", false);
  ASSERT_EQ(read.BlockReadFile(), 0);
  EXPECT_LT(read.Lista().IndexOf(upper), 0);
  LeaveEditorsPage();
  ASSERT_EQ(Messages.Count(), 2u);
  EXPECT_NE(m.PileRecs[1].PileName, upper);
  EXPECT_NE(m.PileRecs[2].PileName, lower);
  const std::string text = Messages.Last().Text;
  const std::string lines[] = {
      DesignFieldName(TDesignField::Pile, 1) + ": " + upper + " -> " + m.PileRecs[1].PileName,
      DesignFieldName(TDesignField::Pile, 2) + ": " + lower + " -> " + m.PileRecs[2].PileName};
  for (const std::string& line : lines)
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(text.rfind(UIText(623).substr(0, UIText(623).find("%s")), 0), 0u) << text;
  EXPECT_EQ(Messages.Last().DlgType, mtWarning);
  EXPECT_TRUE(m.ModelChanged);
}

// A design without a sheet-pile profile (the page's red line, the piles' own system width)
// shows none in the profile boxes of the wall and of the comparison structure after the pile
// steel editor was closed without a change and the editors page left, whatever profiles the
// maker's list offers, and keeps none when its wall type is chosen again; so on a combined wall
// and on a zig-zag wall. A design with a profile keeps it, also one that is not the list's
// first.
TEST_F(MainFormEditorsTest, TheProfileBoxesShowTheDesignsOwnProfileAfterAnEditorClosed) {
  TDesignModel& m = DesignModel;
  ASSERT_TRUE(NamesNoSheetPile(m.SheetPileRecs[1]));
  ASSERT_TRUE(NamesNoSheetPile(m.SheetPileRecs[2]));
  ASSERT_EQ(m.SheetPileMakers[2].Id, m.SheetPileMakers[1].Id);
  AddSheetPiles(m.SheetPileMakers[1].Id);
  const auto closeAnEditorAndComeBack = [&](QAction* wall) {
    OpenEditorsPage();
    WithEditor<TTerasDlg>(Ui().EditPileStrengths, [](TTerasDlg&) {});
    LeaveEditorsPage();
    wall->trigger();
  };
  for (QAction* wall : {Ui().ZavezErodAction, Ui().ZigZagWallAction}) {
    wall->trigger();
    SCOPED_TRACE(m.WallType);
    const std::string width = P().BFordwardFld->text().toStdString();
    ASSERT_FALSE(P().NoSheetPileLbl->isHidden());
    closeAnEditorAndComeBack(wall);
    EXPECT_EQ(P().StandSheetPileCboBox->currentIndex(), -1);
    EXPECT_EQ(P().UserSheetPileCboBox->currentIndex(), -1);
    EXPECT_TRUE(NamesNoSheetPile(m.SheetPileRecs[1]));
    EXPECT_TRUE(NamesNoSheetPile(m.SheetPileRecs[2]));
    EXPECT_EQ(m.SelectedSheetPile[1], nullptr);
    EXPECT_FALSE(P().NoSheetPileLbl->isHidden());
    EXPECT_EQ(P().BFordwardFld->text().toStdString(), width);
  }

  Choose(P().StandSheetPileCboBox, "AZ 26-700");
  Choose(P().UserSheetPileCboBox, "AZ 26-700");
  ASSERT_EQ(m.SheetPileRecs[1].PileName, "AZ 26-700");
  const std::string width = P().BFordwardFld->text().toStdString();
  closeAnEditorAndComeBack(Ui().ZigZagWallAction);
  EXPECT_EQ(P().StandSheetPileCboBox->currentText().toStdString(), "AZ 26-700");
  EXPECT_EQ(P().UserSheetPileCboBox->currentText().toStdString(), "AZ 26-700");
  EXPECT_EQ(m.SheetPileRecs[1].PileName, "AZ 26-700");
  EXPECT_EQ(m.SheetPileRecs[2].PileName, "AZ 26-700");
  EXPECT_TRUE(P().NoSheetPileLbl->isHidden());
  EXPECT_EQ(P().BFordwardFld->text().toStdString(), width);
}

// Through the window: a sheet pile of the standard list in use, its system
// width 2.000 accepted and the editor closed with No. The design takes the value at once and the
// pile page says that it uses values not saved; the program's close names the list and its file
// and asks: Cancel keeps the window, No closes it, and the file stays byte for byte as it was.
TEST_F(MainFormEditorsTest, ValuesAcceptedAndNotSavedAreSaidAndAskedForAtTheClose) {
  TDesignModel& m = DesignModel;
  const int32_t maker = MakerArcelorMittal;
  AddSheetPiles(maker);
  TSheetPileList& list = *SheetPileLists[maker][1];
  // Section values the sheet-pile editor takes.
  for (int i = 0; i < list.Lista().Count(); ++i) {
    TSheetPileRec rec = list.PileObjAt(i)->PileRec();
    rec.WaveCount = 2;
    rec.BackWall = rec.WebWall = 12;
    rec.IBrut = 55000;
    rec.Wel = 2600;
    rec.JSade = 15;
    rec.OverWidth = 1.4;
    rec.CoatArea = 1.6;
    list.PileObjAt(i)->SetPileRec(rec);
  }
  list.BlockWriteFile();
  const std::string path = list.FileName();
  const std::string before = test::ReadFileBytes(path);
  Ui().ZavezErodAction->trigger();
  Choose(P().StandFactorCboBox, "ArcelorMittal");
  Choose(P().StandSheetPileCboBox, "AZ 26-700");
  ASSERT_EQ(m.SheetPileRecs[1].PileName, "AZ 26-700");
  EXPECT_TRUE(P().UnsavedValuesLbl->isHidden());
  const std::string width = P().BFordwardFld->text().toStdString();
  const std::string mrd = Ui().MRdLvl1Air->text().toStdString();
  OpenEditorsPage();
  Form->EditFrame->ProgramFilesRdBtn->setChecked(true);
  QAction* sheetAction = nullptr;
  for (QAction* a : Form->EditSheetPilesMenu->actions())
    if (Tag(a) == maker) sheetAction = a;
  ASSERT_NE(sheetAction, nullptr);
  WithEditor<TPonttiEditDlg>(sheetAction, [&](TPonttiEditDlg& dlg) {
    dlg.PileListBox->setCurrentRow(1);
    dlg.ui->SysWidthFld->selectAll();
    QTest::keyClicks(dlg.ui->SysWidthFld, "2.000");
    dlg.HyvaksyBtn->click();
    Messages.Answer(mrNo);
    dlg.CloseBtn->click();
    EXPECT_FALSE(dlg.isVisible());
  });
  ASSERT_EQ(Messages.Count(), 1u);
  LeaveEditorsPage();
  // The design takes the value at once, and says so.
  EXPECT_EQ(m.SheetPileRecs[1].SysWidth, 2.0);
  EXPECT_NE(P().BFordwardFld->text().toStdString(), width);
  EXPECT_NE(Ui().MRdLvl1Air->text().toStdString(), mrd);
  EXPECT_FALSE(P().UnsavedValuesLbl->isHidden());
  EXPECT_EQ(P().UnsavedValuesLbl->text().toStdString(), UIText(227));
  // The close names the list with its file.
  Messages.Answer(mrCancel);
  EXPECT_FALSE(CloseForm());
  ASSERT_EQ(Messages.Count(), 2u);
  EXPECT_EQ(Messages.Last().Text,
            FormatMessageText(UIText(226), {list.ListName() + " (" + path + ")"}));
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo) | Btn(mbCancel));
  // No to the lists and to the design.
  Messages.Answer(mrNo).Answer(mrNo);
  EXPECT_TRUE(CloseForm());
  EXPECT_EQ(test::ReadFileBytes(path), before);
}

// Yes at the program's close writes every list holding values accepted and not saved; the page
// no longer speaks of them once the editor saved its list.
TEST_F(MainFormEditorsTest, YesAtTheCloseSavesTheListsAcceptedIntoAndSavingClearsTheNote) {
  TDesignModel& m = DesignModel;
  const std::string chosen = m.SteelRecs[1].TerLujTxt;
  OpenEditorsPage();
  Form->EditFrame->ProgramFilesRdBtn->setChecked(true);
  const auto acceptTensile = [&](const char* tensile, int answer) {
    WithEditor<TTerasDlg>(Ui().EditPileStrengths, [&](TTerasDlg& dlg) {
      dlg.ui->MatListBox->setCurrentRow(PileSteelLists[1]->Lista().IndexOf(chosen));
      dlg.terasUi->MurtLujFld->selectAll();
      QTest::keyClicks(dlg.terasUi->MurtLujFld, tensile);
      dlg.ui->HyvaksyBtn->click();
      Messages.Answer(answer);
      dlg.ui->CloseBtn->click();
    });
    LeaveEditorsPage();
    OpenEditorsPage();
  };
  acceptTensile("601", mrYes);
  EXPECT_FALSE(PileSteelLists[1]->HasUnsavedChanges());
  EXPECT_TRUE(P().UnsavedValuesLbl->isHidden());
  acceptTensile("602", mrNo);
  EXPECT_FALSE(P().UnsavedValuesLbl->isHidden());
  const std::string path = PileSteelLists[1]->FileName();
  Messages.Answer(mrYes).Answer(mrNo);
  const size_t asked = Messages.Count();
  EXPECT_TRUE(CloseForm());
  EXPECT_GE(Messages.Count(), asked + 1);
  TTerasLista read(path, "", false);
  ASSERT_EQ(read.BlockReadFile(), 0);
  EXPECT_EQ(read.TerasObj(read.Lista().IndexOf(chosen))->Lujuus().MLujuus, 602);
}

TEST_F(MainFormEditorsTest, TheOtherEditorsOpenOnTheChosenCopy) {
  OpenEditorsPage();
  WithEditor<TBetoniDlg>(Ui().EditConcrete, [](TBetoniDlg& dlg) {
    EXPECT_EQ(dlg.MateriaaliLista(), ConcreteLists[3].get());
    EXPECT_TRUE(dlg.FibreEnabled());
    EXPECT_EQ(dlg.HelpContext(), 770);
  });
  WithEditor<THarjaTerDlg>(Ui().EditBarSize, [](THarjaTerDlg& dlg) {
    EXPECT_EQ(dlg.MateriaaliLista(), BarSizeLists[2].get());
    EXPECT_EQ(dlg.HelpContext(), 750);
  });
  Form->EditFrame->ProgramFilesRdBtn->setChecked(true);
  WithEditor<TTerasDlg>(Ui().EditSheetStrengths, [](TTerasDlg& dlg) {
    EXPECT_EQ(dlg.MateriaaliLista(), SheetPileSteelLists[1].get());
    EXPECT_EQ(dlg.HelpContext(), 746);
    EXPECT_FALSE(dlg.NaytaAMRajaPaksuudet());
  });
  // Nothing changed: no flag is set.
  EXPECT_FALSE(Form->EditFrame->IsBetLujListChanged || Form->EditFrame->IsHarTerKokoListChanged ||
               Form->EditFrame->IsSheetStrenghtListChanged);
}

TEST_F(MainFormEditorsTest, TheUserGroupIsChangedFromTheFileMenu) {
  ASSERT_TRUE(UserGroupList);
  ASSERT_GE(UserGroupList->Ryhmat().Count(), 2);
  TTMSFrame& menu = *Form->TMSFrame1;
  bool reached = false;
  QTimer::singleShot(0, Form.get(), [&] {
    auto* dlg = qobject_cast<TBaseKayttajaDlg*>(QApplication::activeModalWidget());
    if (dlg == nullptr) return;
    reached = true;
    EXPECT_EQ(dlg->ProgOptGrp3(), 0xFFFF);
    EXPECT_TRUE(dlg->fl_SuperUser());
    dlg->ui->RyhmaValCboBox->setCurrentIndex(1);
    dlg->ui->OkBtn->click();
  });
  menu.ChangeUserItem->click();
  ASSERT_TRUE(reached);
  EXPECT_EQ(UserGroupFlags, 0xFFFF & ~1);
  EXPECT_EQ(menu.ui->GroupPanel->text().toStdString(), UserGroupList->GetAboutRyhma(UserGroupFlags));
  EXPECT_EQ(menu.ui->OptionsList->SelectedIndex(), -1);
}

// Two programs on one home: the other program saves its copy of a pile steel first;
// this program's save of its own copy is told, reloads, and saves again: both grades stand in the
// user copy, and the pile page offers both.
TEST_F(MainFormEditorsTest, TwoProgramsSavingTheUserCopyKeepBothGrades) {
  OpenEditorsPage();
  const std::string path = PileSteelLists[4]->FileName();
  ASSERT_EQ(path, UserDir() + "PileStrength.Bin");
  TTerasLista other(path, "", true);
  other.BlockReadFile();
  {
    TTerasDlg dlg;
    dlg.SetMateriaaliLista(&other);
    dlg.show();
    dlg.ui->KopioiBtn->click();
    dlg.ui->MatTunnusFld->setText("AAA1");
    dlg.ui->HyvaksyBtn->click();
    dlg.ui->TalletaBtn->click();
    ASSERT_TRUE(dlg.FileSaved());
  }
  Messages.Answer(mrYes);  // reload when told
  WithEditor<TTerasDlg>(Ui().EditPileStrengths, [&](TTerasDlg& dlg) {
    dlg.ui->KopioiBtn->click();
    dlg.ui->MatTunnusFld->setText("BBB2");
    dlg.ui->HyvaksyBtn->click();
    dlg.ui->TalletaBtn->click();
    ASSERT_EQ(Messages.Count(), 1u);
    EXPECT_EQ(Messages.Last().Text, FormatMessageText(UIText(1034), {path}));
    EXPECT_FALSE(dlg.FileSaved());
    ASSERT_EQ(dlg.ui->MatListBox->count(), 2);
    EXPECT_EQ(dlg.ui->MatListBox->item(1)->text().toStdString(), "AAA1");
    dlg.ui->MatListBox->setCurrentRow(1);
    dlg.ui->KopioiBtn->click();
    dlg.ui->MatTunnusFld->setText("BBB2");
    dlg.ui->HyvaksyBtn->click();
    dlg.ui->TalletaBtn->click();
    EXPECT_TRUE(dlg.FileSaved());
  });
  EXPECT_EQ(Messages.Count(), 1u);
  TTerasLista read(path, "", true);
  ASSERT_EQ(read.BlockReadFile(), 0);
  EXPECT_GE(read.Lista().IndexOf("AAA1"), 0);
  EXPECT_GE(read.Lista().IndexOf("BBB2"), 0);
  LeaveEditorsPage();
  EXPECT_TRUE(Items(P().UserPileStrengthCboBox).contains("AAA1"));
  EXPECT_TRUE(Items(P().UserPileStrengthCboBox).contains("BBB2"));
}

// Every database the editors save, with its user copy damaged (or missing) before the program
// starts: the editor opened on the user copy says that the file could not be read and where it
// will be kept; the save keeps the damaged bytes beside it. A missing copy gives neither.
class MainFormDamagedUserCopiesTest : public MainFormEditorsTest {
 protected:
  void SetUp() override { ProgramFixture::SetUp(); }

  enum class TDamage { CutBy10Bytes, Empty, Missing };
  struct TDatabase {
    const char* File;
    std::function<QAction*()> Action;
    std::function<TBinDataFile*()> UserCopy;
  };
  QAction* SheetPileAction(int32_t maker) const {
    for (QAction* a : Form->EditSheetPilesMenu->actions())
      if (Tag(a) == maker) return a;
    return nullptr;
  }
  std::vector<TDatabase> Databases() {
    std::vector<TDatabase> d = {
        {"PileStrength.Bin", [this] { return Ui().EditPileStrengths; },
         [] { return PileSteelLists[4].get(); }},
        {"SheetPileStrength.Bin", [this] { return Ui().EditSheetStrengths; },
         [] { return SheetPileSteelLists[2].get(); }},
        {"TANKOLUJ.BIN", [this] { return Ui().EditBarStrength; },
         [] { return BarSteelLists[2].get(); }},
        {"VxlWPiles.Bin", [this] { return Ui().EditVXlPiles; },
         [] { return VxPileLists[2].get(); }},
        {"VylWPiles.Bin", [this] { return Ui().EditVYlPiles; },
         [] { return VyPileLists[2].get(); }},
        {"BETONI.BIN", [this] { return Ui().EditConcrete; }, [] { return ConcreteLists[3].get(); }},
        {"IRTOTANK.BIN", [this] { return Ui().EditBarSize; },
         [] { return BarSizeLists[2].get(); }}};
    const std::pair<const char*, int32_t> makers[] = {{"ArcelorMittal.Bin", MakerArcelorMittal},
                                                      {"HoeschZ.Bin", MakerHoeschZ},
                                                      {"HoeschU.Bin", MakerHoeschU},
                                                      {"Vitkovice.Bin", MakerVitkovice},
                                                      {"Zizhu.Bin", MakerZizhu},
                                                      {"EmiratesSteel.Bin", MakerEmiratesSteel}};
    for (const auto& [file, maker] : makers)
      d.push_back({file, [this, maker = maker] { return SheetPileAction(maker); },
                   [maker = maker] { return SheetPileLists[maker][2].get(); }});
    return d;
  }
  // The kept copies of a file in the user folder.
  std::vector<std::string> Kept(const std::string& file) const {
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(UserDir()))
      if (e.path().filename().string().rfind(file + ".damaged-", 0) == 0)
        kept.push_back(e.path().string());
    return kept;
  }

  void Run(TDamage damage) {
    namespace fs = std::filesystem;
    fs::create_directories(UserDir());
    std::map<std::string, std::string> damaged;
    for (const TDatabase& db : Databases()) {
      if (damage == TDamage::Missing) break;
      const std::string standard = test::ReadFileBytes(ProgDir() + db.File);
      ASSERT_GT(standard.size(), 10u) << db.File;
      damaged[db.File] =
          damage == TDamage::Empty ? std::string() : standard.substr(0, standard.size() - 10);
      test::WriteFileBytes(UserDir() + db.File, damaged[db.File]);
    }
    Start();
    OpenEditorsPage();
    ASSERT_TRUE(Form->EditFrame->GetIsUserFolderActive());
    for (const TDatabase& db : Databases()) {
      SCOPED_TRACE(db.File);
      const std::string path = UserDir() + db.File;
      TBinDataFile* list = db.UserCopy();
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->FileName(), path);
      const std::string keep = list->DamagedFileKeepName();
      EXPECT_EQ(keep.empty(), damage == TDamage::Missing);
      QAction* action = db.Action();
      ASSERT_NE(action, nullptr);
      const std::size_t before = Messages.Count();
      WithEditor<QDialog>(action, [&](QDialog& dlg) {
        if (damage == TDamage::Missing) {
          EXPECT_EQ(Messages.Count(), before);
        } else {
          ASSERT_EQ(Messages.Count(), before + 1);
          EXPECT_EQ(Messages.Last().Text,
                    FormatMessageText(UIText(1035), {path, ExtractFileName(keep)}));
        }
        auto* save = dlg.findChild<QPushButton*>(QStringLiteral("TalletaBtn"));
        ASSERT_NE(save, nullptr);
        ASSERT_TRUE(save->isEnabled());
        save->click();
      });
      EXPECT_EQ(Messages.Count(), before + (damage == TDamage::Missing ? 0u : 1u));
      // The user copy is the list as saved, a file of its kind.
      const std::string saved = test::ReadFileBytes(path);
      EXPECT_EQ(saved.substr(0, BinHeaderSize),
                test::ReadFileBytes(ProgDir() + db.File).substr(0, BinHeaderSize));
      ASSERT_TRUE(list->KnownFileStamp().has_value());
      EXPECT_EQ(list->KnownFileStamp()->Digest, Sha512Hex(saved));
      EXPECT_FALSE(list->ReadDamagedFile());
      if (damage == TDamage::Missing) {
        EXPECT_TRUE(Kept(db.File).empty());
      } else {
        EXPECT_EQ(Kept(db.File), std::vector<std::string>{keep});
        EXPECT_EQ(test::ReadFileBytes(keep), damaged[db.File]);
      }
    }
  }
};

TEST_F(MainFormDamagedUserCopiesTest, UserCopiesCutBy10BytesAreToldOfAndKept) {
  Run(TDamage::CutBy10Bytes);
}

TEST_F(MainFormDamagedUserCopiesTest, EmptyUserCopiesAreToldOfAndKept) {
  Run(TDamage::Empty);
}

TEST_F(MainFormDamagedUserCopiesTest, MissingUserCopiesAreSilentAndNothingIsKept) {
  Run(TDamage::Missing);
}

// A new user whose home has no documents folder, on a machine without a public folder.
class NewUserEditorsTest : public MainFormEditorsTest {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    std::filesystem::remove_all(Root.Path() / "home/Documents");
    Start();
  }
};

TEST_F(NewUserEditorsTest, AGradeSavedWithoutADocumentsFolderLandsInTheHome) {
  namespace fs = std::filesystem;
  const std::string home = Root.Dir() + "home/";
  OpenEditorsPage();
  WithEditor<TTerasDlg>(Ui().EditPileStrengths, [](TTerasDlg& dlg) {
    dlg.ui->KopioiBtn->click();
    dlg.ui->MatTunnusFld->setText("S420 oma");
    dlg.ui->HyvaksyBtn->click();
    dlg.ui->TalletaBtn->click();
    EXPECT_TRUE(dlg.FileSaved());
  });
  EXPECT_EQ(Messages.Count(), 0u);
  EXPECT_EQ(UserListFolder(), UserDir());
  TTerasLista read(UserDir() + "PileStrength.Bin", "", true);
  ASSERT_EQ(read.BlockReadFile(), 0);
  EXPECT_GE(read.Lista().IndexOf("S420 oma"), 0);
  // No older folder to copy from, and none to move an INI file from, outside the home.
  TCreateVariablesResultData copied;
  MoveOldBinFiles(UserListFolder(), copied);
  EXPECT_FALSE(copied.WereOldBinFilesMoved);
  EXPECT_EQ(copied.OldBinFolderPath, "");
  SetExecutablePathForTests("/opt/korvalinjari-test/korvalinjari");
  EXPECT_EQ(GetIniFileName(1, MakerFolderName, ProgramName), "");
  EXPECT_EQ(GetIniFileName(2, MakerFolderName, ProgramName), UserDir() + "korvalinjari.INI");
  Form->MoveIniToUserFolder();
  EXPECT_FALSE(fs::exists(UserDir() + "korvalinjari.INI"));
}

}  // namespace
}  // namespace korvalinjari
