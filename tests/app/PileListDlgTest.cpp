#include "PileListDlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <functional>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "Animate2.h"
#include "BinDataUi.h"
#include "EditorTestSupport.h"
#include "FrTeras.h"
#include "PictureField.h"
#include "ScriptedMessages.h"
#include "ui_PileListDlg.h"

namespace korvalinjari {
namespace {

using test::Grade;

TPileRec Pile(const std::string& name, double D, double t, double fileId, int32_t flags = 3) {
  TPileRec r;
  r.PileName = name;
  r.FileId = fileId;
  r.PileType = 3;
  r.Flags = flags;
  r.Diameter = D;
  r.Wall = t;
  const TTubeSectionValues v = CalcTubeSectionValues(D, t);
  r.Area = v.Area;
  r.Weight = v.Weight;
  r.Wel = v.Wel;
  r.EI = v.EI;
  r.Rdl = 900;
  r.Strength = Grade("S440J2H", 440, 490, 44010);
  return r;
}

class PileListDlgTest : public ::testing::Test {
 protected:
  // A pile list of the type written with the products and read back, and the grades of the
  // steel box.
  void Open(int32_t type, bool user, const std::vector<TPileRec>& piles) {
    const std::string path = Dir.File("VxlWPiles.Bin");
    {
      TPileList list(type, path, "VX-paalut", user);
      for (const TPileRec& p : piles) {
        auto pile = std::make_unique<TPileClass>(p);
        pile->AddStrength(Grade("S355J2H", 355, 510, 44011));
        pile->AddStrength(Grade("S440J2H", 440, 490, 44010));
        list.Lista().Add(p.PileName, std::move(pile));
      }
      list.BlockWriteFile();
    }
    List = std::make_unique<TPileList>(type, path, "VX-paalut", user);
    ASSERT_EQ(List->BlockReadFile(), 0);
    Dlg = std::make_unique<TPileListDlg>();
    Dlg->SetPileList(List.get());
    Dlg->SetSteelStrengthList(Steels.get());
    Dlg->SetHelpContext(741);
    Dlg->FillSteelBox(Steels->Lista());
    Dlg->show();
  }
  std::unique_ptr<TPileList> ReadBack() const {
    auto read = std::make_unique<TPileList>(List->ListaIndex(), List->FileName(), "",
                                            List->UseCustomFileList());
    EXPECT_EQ(read->BlockReadFile(), 0);
    return read;
  }
  Ui::TPileListDlg& U() const { return *Dlg->ui; }
  void SetUp() override {
    Steels = std::make_unique<TTerasLista>("", "", false);
    for (const TTerasRec& g : {Grade("S355J2H", 355, 510, 44011), Grade("S440J2H", 440, 490, 44010),
                               Grade("S550J2H", 550, 620, 44012)})
      Steels->Lista().Add(g.TerLujTxt, TTerasMaterClass::CreateParam(g));
  }

  test::TempDir Dir;
  test::TScriptedMessages Messages;
  test::TBeepCounter Beeps;
  std::unique_ptr<TTerasLista> Steels;
  std::unique_ptr<TPileList> List;
  std::unique_ptr<TPileListDlg> Dlg;
};

TEST_F(PileListDlgTest, TheSectionValuesOfATube) {
  Open(3, false, {Pile("VX75/6.3", 76.1, 6.3, 44001)});
  U().AreaFld->setText("1");
  U().DiameterFld->setText("76.1");
  U().WallFld->setText("6.3");
  U().CalcBtn->click();
  EXPECT_EQ(U().AreaFld->text().toStdString(), "1381");
  EXPECT_EQ(U().WeightFld->text().toStdString(), "10.8");
  EXPECT_EQ(U().WelFld->text().toStdString(), "22.3");
  EXPECT_EQ(U().EIFld->text().toStdString(), "178");
  EXPECT_EQ(Messages.Count(), 0u);
  // A wall beyond the axis is no tube: the dialog says so and fills nothing.
  U().WallFld->setText("40");
  U().CalcBtn->click();
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_NE(Messages.Last().Text.find("halkaisijasta"), std::string::npos);
  EXPECT_EQ(U().AreaFld->text().toStdString(), "1381");
  test::SaveScreenshot(*Dlg, "PileListDlg.png");
}

TEST_F(PileListDlgTest, AStandardListKeepsOneProductAUserListGetsCustomBack) {
  Open(3, false, {Pile("VX75/6.3", 76.1, 6.3, 44001)});
  EXPECT_FALSE(U().PoistaBtn->isEnabled());
  Dlg->close();

  Open(3, true, {Pile("Own", 100, 8, 44001)});
  const std::string file = test::ReadFileBytes(List->FileName());
  const TPileClass* own = List->PileObjAt(0);
  ASSERT_TRUE(U().PoistaBtn->isEnabled());
  U().PoistaBtn->click();
  EXPECT_EQ(U().PileListBox->count(), 0);
  EXPECT_TRUE(Dlg->FileIsChanged());
  // Closing with No drops the deletion, as the question says: the list keeps its product, knows
  // of nothing unsaved, and its file keeps its bytes.
  Messages.Answer(mrNo);
  Dlg->close();
  EXPECT_EQ(Messages.Count(), 1u);
  EXPECT_FALSE(Dlg->FileIsChanged());
  EXPECT_FALSE(List->HasUnsavedChanges());
  ASSERT_EQ(List->Lista().Count(), 1);
  EXPECT_EQ(List->PileObjAt(0), own);
  EXPECT_EQ(test::ReadFileBytes(List->FileName()), file);
  // Emptied again, accepting gives "Custom"; accepting "Custom" gives it the time as its file
  // id, and saved it is an accepted custom value.
  Dlg->show();
  U().PoistaBtn->click();
  U().HyvaksyBtn->click();
  ASSERT_EQ(U().PileListBox->count(), 1);
  EXPECT_EQ(U().PileListBox->item(0)->text().toStdString(), "Custom");
  const double before = Now();
  U().HyvaksyBtn->click();
  U().TalletaBtn->click();
  ASSERT_EQ(List->Lista().Count(), 1);
  EXPECT_GE(List->PileObjAt(0)->FileId(), before);
  EXPECT_EQ(List->GetAcceptedCustomValues().Count(), 1);
}

// A wall typed for one pile, another pile chosen with the mouse. The editor
// asks, naming the pile: Cancel keeps the pile shown with what was typed, No drops the typed
// wall, Yes accepts it first. Moving the pile keeps what was typed without a question.
TEST_F(PileListDlgTest, ChoosingAnotherPileAsksAboutTheValuesTyped) {
  const struct {
    int Answer;
    int Shown;          // the row shown afterwards
    const char* Wall;   // the wall field afterwards
    double Kept;        // the first pile's wall
  } cases[] = {{mrCancel, 0, "9.0", 8}, {mrNo, 1, "10.0", 8}, {mrYes, 1, "10.0", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Answer);
    Open(4, false, {Pile("VYs400/8", 406.4, 8, 44001), Pile("VYs400/10", 406.4, 10, 44002)});
    const size_t asked = Messages.Count();
    U().WallFld->selectAll();
    QTest::keyClicks(U().WallFld, "9.0");
    Messages.Answer(c.Answer);
    QListWidget* box = U().PileListBox;
    test::ClickRow(box, 1);
    test::ExpectAskedToLeave(Messages, asked, "VYs400/8");
    EXPECT_EQ(box->currentRow(), c.Shown);
    EXPECT_EQ(test::HighlightedRows(box), std::vector<int>{c.Shown});
    EXPECT_EQ(U().WallFld->text().toStdString(), c.Wall);
    EXPECT_EQ(List->PileObjAt(0)->PileRec().Wall, c.Kept);
    EXPECT_EQ(List->IsUnsaved(List->PileObjAt(0)), c.Answer == mrYes);
    if (c.Answer == mrCancel) {
      EXPECT_TRUE(Dlg->HasUnsavedWork());
      // A move keeps the pile shown, with its typed wall, and asks nothing.
      U().DownBtn1->click();
      EXPECT_EQ(box->currentRow(), 1);
      EXPECT_EQ(U().WallFld->text().toStdString(), "9.0");
      EXPECT_EQ(Messages.Count(), asked + 1);
    } else {
      box->setCurrentRow(0);
      EXPECT_EQ(U().WallFld->text().toStdString(), c.Answer == mrYes ? "9.0" : "8.0");
    }
    if (Dlg->HasUnsavedWork()) Messages.Answer(mrNo);
    Dlg->close();
    EXPECT_FALSE(Dlg->isVisible());
  }
}

// Cancel to the question, however the other pile was chosen (a click, the arrow key): the list
// highlights the pile shown again, and Accept stores the typed wall into that pile.
TEST_F(PileListDlgTest, AfterCancelTheListHighlightsThePileShown) {
  const struct {
    const char* Way;
    std::function<void(QListWidget*)> Choose;
  } ways[] = {{"a click", [](QListWidget* box) { test::ClickRow(box, 1); }},
              {"the Down key",
               [](QListWidget* box) {
                 box->setFocus();
                 QTest::keyClick(box, Qt::Key_Down);
               }}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.Way);
    Open(4, false, {Pile("VYs400/8", 406.4, 8, 44001), Pile("VYs400/10", 406.4, 10, 44002)});
    Dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dlg.get()));
    QListWidget* box = U().PileListBox;
    U().WallFld->selectAll();
    QTest::keyClicks(U().WallFld, "9.0");
    const size_t asked = Messages.Count();
    Messages.Answer(mrCancel);
    w.Choose(box);
    test::ExpectAskedToLeave(Messages, asked, "VYs400/8");
    EXPECT_EQ(test::HighlightedRows(box), std::vector<int>{0});
    EXPECT_EQ(box->currentRow(), 0);
    U().HyvaksyBtn->click();
    EXPECT_EQ(List->PileObjAt(0)->PileRec().Wall, 9);
    EXPECT_EQ(List->PileObjAt(1)->PileRec().Wall, 10);
    EXPECT_EQ(test::HighlightedRows(box), std::vector<int>{0});
    EXPECT_EQ(U().WallFld->text().toStdString(), "9.0");
    Messages.Answer(mrNo);
    Dlg->close();
    EXPECT_FALSE(Dlg->isVisible());
  }
}

// A diameter the field refuses (99999 mm), reported when the field is left with Tab; then a click
// on Close: the range is not reported again, the click closes at once (after the question about
// the values typed), and No drops the typed diameter.
TEST_F(PileListDlgTest, AClickOnCloseWithARefusedValueClosesAtTheFirstClick) {
  Open(4, false, {Pile("VYs400/8", 406.4, 8, 44001)});
  Dlg->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Dlg.get()));
  test::TRefusedFields refused;
  U().DiameterFld->setFocus();
  U().DiameterFld->selectAll();
  QTest::keyClicks(U().DiameterFld, "99999");
  QTest::keyClick(U().DiameterFld, Qt::Key_Tab);
  ASSERT_EQ(refused.Names, std::vector<std::string>{"DiameterFld"});
  ASSERT_EQ(QApplication::focusWidget(), U().DiameterFld);
  const size_t asked = Messages.Count();
  Messages.Answer(mrNo);
  QTest::mouseClick(U().CloseBtn, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(refused.Names, std::vector<std::string>{"DiameterFld"});
  ASSERT_EQ(Messages.Count(), asked + 1);
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo) | Btn(mbCancel));
  EXPECT_FALSE(Dlg->isVisible());
  EXPECT_EQ(List->PileObjAt(0)->PileRec().Diameter, 406.4);
}

TEST_F(PileListDlgTest, ACopyFollowsItsProductWithItsGradesAndAnIdOfItsOwn) {
  Open(3, false, {Pile("VX75/6.3", 76.1, 6.3, 44001), Pile("VX90/6", 88.9, 6, 44002)});
  U().KopioiBtn->click();
  ASSERT_EQ(U().PileListBox->count(), 3);
  EXPECT_EQ(U().PileListBox->item(1)->text().toStdString(), "VX75/6.3(C)");
  EXPECT_FALSE(U().KopioiBtn->isEnabled());
  const TPileClass* copy = Dlg->Items()->ItemAt<TPileClass>(1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->PileRec().PileName, "VX75/6.3(C)");
  EXPECT_GT(copy->FileId(), 44002);
  EXPECT_EQ(copy->StrengthCount(), 2);
  EXPECT_EQ(U().NameArray->rowCount(), 2);
  EXPECT_EQ(U().NameArray->item(1, 0)->text().toStdString(), "S440J2H");
  // A name of 30 characters keeps them: the suffix is cut off after it is added.
  U().PileNameFld->setText("123456789012345678901234567890");
  U().HyvaksyBtn->click();
  EXPECT_EQ(U().PileListBox->item(1)->text().toStdString(), "123456789012345678901234567890");
  U().KopioiBtn->click();
  EXPECT_EQ(Dlg->Items()->ItemAt<TPileClass>(2)->PileRec().PileName,
            "123456789012345678901234567890");
  // Saved and read back equal, grades included.
  U().TalletaBtn->click();
  const auto read = ReadBack();
  ASSERT_EQ(read->Lista().Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(read->Lista().Strings(i), List->Lista().Strings(i));
    EXPECT_EQ(read->PileObjAt(i)->PileRec(), List->PileObjAt(i)->PileRec());
    EXPECT_EQ(read->PileObjAt(i)->StrengthCount(), List->PileObjAt(i)->StrengthCount());
  }
}

TEST_F(PileListDlgTest, GradesAreAddedOnceOrderedAndMadeTheDefault) {
  Open(3, false, {Pile("VX75/6.3", 76.1, 6.3, 44001)});
  TPileClass* pile = List->PileObjAt(0);
  U().TerLujCbBox->setCurrentIndex(0);  // S355J2H, already allowed
  U().AddStrengthBtn->click();
  EXPECT_EQ(pile->StrengthCount(), 2);
  EXPECT_EQ(U().NameArray->currentRow(), 0);
  U().TerLujCbBox->setCurrentIndex(2);  // S550J2H
  U().AddStrengthBtn->click();
  ASSERT_EQ(pile->StrengthCount(), 3);
  EXPECT_EQ(Dlg->AktStrengthId, 2);
  EXPECT_EQ(U().StrengthIdArray->item(2, 0)->text().toStdString(), FileIdToStampText(44012));
  EXPECT_EQ(U().FyArray->item(2, 0)->text().toStdString(), "550.00");
  U().SetDefStrengthBtn->click();
  EXPECT_EQ(pile->PileStrength().TerLujTxt, "S550J2H");
  EXPECT_EQ(U().DefStrengthFld->text().toStdString(), "S550J2H");
  U().UpBtn2->click();
  EXPECT_EQ(pile->GetListStrength(2).TerLujTxt, "S550J2H");
  U().DownBtn2->click();
  EXPECT_FALSE(U().DownBtn2->isEnabled());  // at the end
  Dlg->DownBtn2Click();                     // a beep, and nothing moves
  EXPECT_EQ(Beeps.Count, 1);
  EXPECT_EQ(pile->GetListStrength(3).TerLujTxt, "S550J2H");
  U().SortBtn->click();
  EXPECT_EQ(pile->GetListStrength(1).TerLujTxt, "S355J2H");
  EXPECT_EQ(pile->GetListStrength(3).TerLujTxt, "S550J2H");
  U().DelStrengthBtn->click();
  EXPECT_EQ(pile->StrengthCount(), 2);
}

TEST_F(PileListDlgTest, TheRockShoeCountsOnlyForDrivenPiles) {
  Open(4, true, {Pile("VY400/10", 406.4, 10, 44001)});
  EXPECT_FALSE(U().RdlFld->isVisible());
  EXPECT_EQ(U().Animated1->Frame(), 3);
  U().HyvaksyBtn->click();
  EXPECT_EQ(List->PileObjAt(0)->PileRec().Rdl, 0);
  Messages.Answer(mrNo);
  Dlg->close();
  Open(3, true, {Pile("VX400/10", 406.4, 10, 44001)});
  EXPECT_TRUE(U().RdlFld->isVisible());
  EXPECT_EQ(U().Animated1->Frame(), 2);
  U().HyvaksyBtn->click();
  EXPECT_EQ(List->PileObjAt(0)->PileRec().Rdl, 900);
}

TEST_F(PileListDlgTest, StatusNameAndAnAcceptThatRefusesAField) {
  Open(3, true, {Pile("VX75/6.3", 76.1, 6.3, 44001, 2)});
  EXPECT_FALSE(U().ProductionComboBox->isEditable());
  EXPECT_EQ(U().ProductionComboBox->count(), 3);
  EXPECT_EQ(U().ProductionComboBox->currentIndex(), 1);
  EXPECT_EQ(U().PileNameFld->maxLength(), 30);
  U().ProductionComboBox->setCurrentIndex(2);
  U().PileNameFld->setText("A pile name that is long, 30ch");
  U().HyvaksyBtn->click();
  EXPECT_EQ(List->PileObjAt(0)->PileRec().Flags & 3, 0);
  EXPECT_EQ(List->PileObjAt(0)->PileRec().PileName, "A pile name that is long, 30ch");
  // A field outside its range: nothing is taken.
  U().DiameterFld->setText("0");
  U().HyvaksyBtn->click();
  EXPECT_EQ(List->PileObjAt(0)->PileRec().Diameter, 76.1);
}

// A deleted product stays valid for everyone who refers to it until the list takes the box's
// products; then it is freed, and the file is written without it.
TEST_F(PileListDlgTest, ADeletedProductIsFreedOnSaveOrCloseNotAtOnce) {
  Open(3, false, {Pile("A", 100, 8, 44001), Pile("B", 120, 8, 44002), Pile("C", 140, 8, 44003)});
  const TPileClass* b = List->PileObjAt(1);
  U().PileListBox->setCurrentRow(1);
  U().PoistaBtn->click();
  EXPECT_EQ(List->Lista().Count(), 3);
  EXPECT_EQ(b->PileRec().PileName, "B");  // still alive (the sanitiser watches)
  U().TalletaBtn->click();
  EXPECT_EQ(List->Lista().Count(), 2);
  EXPECT_EQ(List->Lista().IndexOfObject(b), -1);
  const auto read = ReadBack();
  ASSERT_EQ(read->Lista().Count(), 2);
  EXPECT_EQ(read->Lista().Strings(1), "C");
}

// Two programs on one pile list: the later save is told, writes nothing, and after a reload saves
// its copy beside the other program's.
TEST_F(PileListDlgTest, ASaveOverAnotherProgramsSaveIsToldAndWritesNothingUntilReloaded) {
  Open(3, true, {Pile("A", 100, 8, 44001), Pile("B", 120, 8, 44002)});
  const std::string path = List->FileName();
  TPileList otherList(3, path, "", true);
  ASSERT_EQ(otherList.BlockReadFile(), 0);
  {
    TPileListDlg other;
    other.SetPileList(&otherList);
    other.FillSteelBox(Steels->Lista());
    other.show();
    other.KopioiBtn->click();
    other.PileNameFld->setText("AAA1");
    other.HyvaksyBtn->click();
    other.TalletaBtn->click();
  }
  const std::string theirs = test::ReadFileBytes(path);
  const auto names = [](const TPileList& list) {
    QStringList n;
    for (int i = 0; i < list.Lista().Count(); ++i)
      n << QString::fromStdString(list.Lista().Strings(i));
    return n;
  };
  ASSERT_EQ(names(*ReadBack()), (QStringList{"A", "AAA1", "B"}));

  U().KopioiBtn->click();
  U().PileNameFld->setText("BBB2");
  U().HyvaksyBtn->click();
  Messages.Answer(mrCancel).Answer(mrYes);
  U().TalletaBtn->click();
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_NE(Messages.Last().Text.find(path), std::string::npos);
  EXPECT_EQ(test::ReadFileBytes(path), theirs);
  EXPECT_EQ(U().PileListBox->count(), 3);  // the work stays on Cancel
  U().TalletaBtn->click();
  EXPECT_EQ(Messages.Count(), 2u);
  EXPECT_EQ(test::ReadFileBytes(path), theirs);
  EXPECT_EQ(names(*List), (QStringList{"A", "AAA1", "B"}));
  EXPECT_EQ(U().PileListBox->item(1)->text().toStdString(), "AAA1");
  EXPECT_TRUE(Dlg->FileIsChanged());

  U().PileListBox->setCurrentRow(0);
  U().KopioiBtn->click();
  U().PileNameFld->setText("BBB2");
  U().HyvaksyBtn->click();
  U().TalletaBtn->click();
  EXPECT_EQ(Messages.Count(), 2u);
  EXPECT_EQ(names(*ReadBack()), (QStringList{"A", "BBB2", "AAA1", "B"}));
}

TEST_F(PileListDlgTest, EnglishTextsFromTheList) {
  TTextList texts;
  for (int i = 0; i < 60; ++i)
    texts.push_back("EN " + std::to_string(i));
  const TLanguageFlag saved = InterfaceLanq;
  InterfaceLanq = LanqEnglish;
  const std::string path = Dir.File("VxlWPiles.Bin");
  List = std::make_unique<TPileList>(3, path, "VX", true);
  List->Lista().Add("Custom", std::make_unique<TPileClass>(Pile("Custom", 100, 8, -1)));
  Dlg = std::make_unique<TPileListDlg>();
  Dlg->SetPileList(List.get());
  Dlg->SetFormStrings(&texts, 2);
  Dlg->show();
  InterfaceLanq = saved;
  EXPECT_EQ(Dlg->windowTitle().toStdString(), "EN 2");
  EXPECT_EQ(U().KopioiBtn->text().toStdString(), "EN 40");
  EXPECT_EQ(U().ProductionComboBox->itemText(0).toStdString(), "EN 55");
  EXPECT_EQ(Dlg->FFormLanq, LanqEnglish);
}

}  // namespace
}  // namespace korvalinjari
