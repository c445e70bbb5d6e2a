// The ribbon's actions as the user runs them, and what each does to the design model.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <functional>

#include "AnsweredMessages.h"
#include "FrMainForm.h"
#include "KaytPara.h"
#include "MainFormFixture.h"
#include "ObjectTag.h"
#include "StatusBar.h"

namespace korvalinjari {
namespace {

class MainFormActionsTest : public test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Start();
  }
  std::string ChangedMark() const { return Ui().StatusBar->PanelText(0).toStdString(); }
};

TEST_F(MainFormActionsTest, ChoosingACodeAppliesItsFactorsAndMarksTheDesignChanged) {
  TDesignModel& m = DesignModel;
  m.ResultsCurrent = true;
  Ui().SweCodeAction->trigger();
  EXPECT_EQ(m.DesignCode, MakeNormi(162, 162, 2));
  EXPECT_EQ(m.PartialFactorSet.GammaM1, 1.0);
  EXPECT_EQ(Ui().PileSafety1Fld->text(), "1.00");
  EXPECT_FALSE(m.ResultsCurrent);
  EXPECT_TRUE(m.ModelChanged);
  EXPECT_EQ(ChangedMark(), "Modified");
  EXPECT_EQ(Ui().CodeMenuBtn->text(), "Swedish NAs");
  EXPECT_TRUE(Ui().SweCodeAction->isChecked());
  EXPECT_FALSE(Ui().FinCodeAction->isChecked());
  // The default code (161) is no longer the current one: the box may be checked again.
  EXPECT_FALSE(Ui().DefaultCodeChkBox->isChecked());
  EXPECT_TRUE(Ui().DefaultCodeChkBox->isEnabled());
  QTest::mouseClick(Ui().DefaultCodeChkBox, Qt::LeftButton);
  EXPECT_EQ(m.DefaultDesignCode, MakeNormi(162, 162, 2));
  EXPECT_FALSE(Ui().DefaultCodeChkBox->isEnabled());  // it cannot be unchecked
  Ui().NorCodeAction->trigger();
  EXPECT_FALSE(Ui().DefaultCodeChkBox->isChecked());
  EXPECT_TRUE(Ui().DefaultCodeChkBox->isEnabled());
  EXPECT_EQ(m.PartialFactorSet.GammaM0, 1.05);
}

// A partial factor the user changes is a change of the design: the changed mark, and results
// that are no longer current. One typed as the field showed it, or a field entered and left, is
// none. A factor typed and not left counts when the code page is left.
TEST_F(MainFormActionsTest, AChangedPartialFactorMarksTheDesignChanged) {
  TDesignModel& m = DesignModel;
  const TPartialFactorSet& f = m.PartialFactorSet;
  struct TCase {
    const char* Name;
    std::function<void()> Edit;
    const double& Factor;
    double Expected;
    bool Changed;
  } cases[] = {
      {"gamma_M0 typed", [&] { TypeAndLeave(Ui().PileSafety0Fld, "1.05"); }, f.GammaM0, 1.05,
       true},
      {"gamma_M1 typed", [&] { TypeAndLeave(Ui().PileSafety1Fld, "1.2"); }, f.GammaM1, 1.2, true},
      {"gamma_c typed", [&] { TypeAndLeave(Ui().BetSafetyFld, "1.45"); }, f.GammaC, 1.45, true},
      {"gamma_s typed", [&] { TypeAndLeave(Ui().BarSafetyFld, "1.1"); }, f.GammaS, 1.1, true},
      {"gamma_M0 typed as it shows", [&] { TypeAndLeave(Ui().PileSafety0Fld, "1.05"); },
       f.GammaM0, 1.05, false},
      {"gamma_M1 entered and left", [&] { Ui().PileSafety1Fld->DoExit(); }, f.GammaM1, 1.2, false},
      {"gamma_M0 typed, then the page left",
       [&] {
         Ui().ToolBarPager->setCurrentIndex(Form->FCodePageId);
         Ui().PileSafety0Fld->setText("1.15");
         Ui().ToolBarPager->setCurrentIndex(Form->FPilePageId);
       },
       f.GammaM0, 1.15, true},
      {"the code page left as it was",
       [&] {
         Ui().ToolBarPager->setCurrentIndex(Form->FCodePageId);
         Ui().ToolBarPager->setCurrentIndex(Form->FPilePageId);
       },
       f.GammaM0, 1.15, false},
  };
  for (const TCase& c : cases) {
    m.ModelChanged = false;
    m.ResultsCurrent = true;
    Ui().StatusBar->SetPanelText(0, QString());
    c.Edit();
    EXPECT_EQ(c.Factor, c.Expected) << c.Name;
    EXPECT_EQ(m.ModelChanged, c.Changed) << c.Name;
    EXPECT_EQ(ChangedMark(), c.Changed ? "Modified" : "") << c.Name;
    if (c.Changed) {
      EXPECT_FALSE(m.ResultsCurrent) << c.Name;
    }
  }
}

// A partial factor the user typed stays until the user types another or chooses another design
// code: the pile series (on the wall type page, the factors out of view) and the code already
// chosen leave it as it is, without a changed mark of their own; another code brings its own
// factors, which the code page shows.
TEST_F(MainFormActionsTest, ATypedFactorStaysUntilAnotherCodeIsChosen) {
  TDesignModel& m = DesignModel;
  const TPartialFactorSet& f = m.PartialFactorSet;
  TypeAndLeave(Ui().PileSafety0Fld, "1.05");
  TypeAndLeave(Ui().PileSafety1Fld, "1.2");
  Ui().ToolBarPager->setCurrentIndex(Form->FPilePageId);
  for (QAction* choice : {Ui().SelectVXlPile, Ui().SelectVYlPile, Ui().FinCodeAction}) {
    SCOPED_TRACE(choice->objectName().toStdString());
    choice->trigger();
    EXPECT_EQ(f.GammaM0, 1.05);
    EXPECT_EQ(f.GammaM1, 1.2);
    EXPECT_EQ(Ui().PileSafety0Fld->text(), "1.05");
    EXPECT_EQ(Ui().PileSafety1Fld->text(), "1.20");
  }
  EXPECT_EQ(m.PileSeries, PileSeriesVY);
  m.ModelChanged = false;
  Ui().StatusBar->SetPanelText(0, QString());
  Ui().FinCodeAction->trigger();
  EXPECT_FALSE(m.ModelChanged);
  EXPECT_EQ(ChangedMark(), "");

  Ui().SweCodeAction->trigger();
  EXPECT_EQ(f.GammaM0, 1.0);
  EXPECT_EQ(f.GammaM1, 1.0);
  EXPECT_EQ(Ui().PileSafety0Fld->text(), "1.00");
  EXPECT_EQ(Ui().PileSafety1Fld->text(), "1.00");
  EXPECT_TRUE(m.ModelChanged);
  Ui().FinCodeAction->trigger();
  EXPECT_EQ(f.GammaM1, 1.1);
  EXPECT_EQ(Ui().PileSafety1Fld->text(), "1.10");
}

TEST_F(MainFormActionsTest, ARefusedFactorKeepsTheModelsValue) {
  TDesignModel& m = DesignModel;
  m.ResultsCurrent = true;
  TypeAndLeave(Ui().BetSafetyFld, "11");
  EXPECT_EQ(m.PartialFactorSet.GammaC, 1.5);
  EXPECT_TRUE(m.ResultsCurrent);
  // A factor divides a strength: 0 is refused, its least value is 0.01.
  TypeAndLeave(Ui().PileSafety0Fld, "0");
  EXPECT_EQ(m.PartialFactorSet.GammaM0, 1.0);
  EXPECT_TRUE(m.ResultsCurrent);
  TypeAndLeave(Ui().PileSafety1Fld, "0.01");
  EXPECT_EQ(m.PartialFactorSet.GammaM1, 0.01);
  EXPECT_FALSE(m.ResultsCurrent);
  m.ResultsCurrent = true;
  // Leaving the code page reads the fields: the refused one still does not count.
  TypeAndLeave(Ui().BarSafetyFld, "1.2");
  Ui().ToolBarPager->setCurrentIndex(0);
  Ui().BarSafetyFld->setText("1.3");
  Ui().ToolBarPager->setCurrentIndex(1);
  EXPECT_EQ(m.PartialFactorSet.GammaS, 1.3);
  EXPECT_EQ(m.PartialFactorSet.GammaC, 1.5);
}

// As the engineer met it: 0 typed into the pile's material factor, Tab, the message answered
// with OK, then 1.05 typed. The correction lands in the refused field, which holds the focus
// with its value selected; the local-buckling factor beside it is neither changed nor left.
TEST_F(MainFormActionsTest, ACorrectionAfterARefusedFactorLandsInTheRefusedField) {
  const test::TProgramEntryErrors errors;
  test::TAnsweredMessages messages;
  TDesignModel& m = DesignModel;
  Ui().ToolBarPager->setCurrentIndex(Form->FCodePageId);
  ActivateWindow(Form.get());
  const double gammaM1 = m.PartialFactorSet.GammaM1;
  const QString shownM1 = Ui().PileSafety1Fld->text();
  Ui().PileSafety0Fld->setFocus(Qt::TabFocusReason);
  TypeKeys("0");
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(messages.Count(), 1u);
  EXPECT_NE(messages.Texts()[0].find("(0.01 <= X <=10)"), std::string::npos) << messages.Texts()[0];
  EXPECT_EQ(QApplication::focusWidget(), Ui().PileSafety0Fld);
  EXPECT_EQ(Ui().PileSafety0Fld->selectedText(), "1.00");
  TypeKeys("1.05");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(m.PartialFactorSet.GammaM0, 1.05);
  EXPECT_EQ(Ui().PileSafety0Fld->text(), "1.05");
  EXPECT_EQ(m.PartialFactorSet.GammaM1, gammaM1);
  EXPECT_EQ(Ui().PileSafety1Fld->text(), shownM1);
  EXPECT_EQ(QApplication::focusWidget(), Ui().PileSafety1Fld);
  EXPECT_EQ(messages.Count(), 1u);
}

TEST_F(MainFormActionsTest, WallTypesRebuildTheLockMenu) {
  TDesignModel& m = DesignModel;
  ASSERT_EQ(Form->LockTypeMenu->actions().size(), 2);
  Form->LockTypeMenu->actions()[1]->trigger();
  EXPECT_EQ(m.LockType, 2);
  EXPECT_EQ(Ui().LockTypeBtn->text(), "E22 (ZavezErod)");

  m.ResultsCurrent = true;
  Ui().VYPileWallAction->trigger();
  EXPECT_EQ(m.WallType, 2);
  EXPECT_FALSE(m.ResultsCurrent);
  const auto locks = Form->LockTypeMenu->actions();
  ASSERT_EQ(locks.size(), 1);
  EXPECT_EQ(locks[0]->text(), "RM/RF (VY pile wall)");
  EXPECT_EQ(Tag(locks[0]), 3);
  EXPECT_EQ(m.LockType, 3);
  EXPECT_TRUE(locks[0]->isChecked());
  EXPECT_EQ(Ui().WallTypeBtn->text(), "VY pile wall");
  EXPECT_EQ(Ui().LockTypeBtn->text(), "RM/RF (VY pile wall)");

  Ui().ZigZagWallAction->trigger();
  ASSERT_EQ(Form->LockTypeMenu->actions().size(), 2);
  EXPECT_EQ(Tag(Form->LockTypeMenu->actions()[1]), 2);
  EXPECT_EQ(m.LockType, 1);
  EXPECT_EQ(Ui().WallTypeBtn->text(), "Zig zag ZavezErod");
  // A lock choice always makes the results not current.
  m.ResultsCurrent = true;
  Form->LockTypeMenu->actions()[0]->trigger();
  EXPECT_FALSE(m.ResultsCurrent);
}

TEST_F(MainFormActionsTest, FillTypesShowTheDesignModeOnlyForEmptyAndFilledPiles) {
  TDesignModel& m = DesignModel;
  m.ResultsCurrent = true;
  Ui().CompPileWithConcrete->trigger();
  EXPECT_EQ(m.FillType, 2);
  EXPECT_FALSE(m.ResultsCurrent);
  EXPECT_TRUE(m.ModelChanged);
  EXPECT_EQ(Ui().PileTypeBtn->text(), Ui().CompPileWithConcrete->text());
  EXPECT_TRUE(Form->PileTypeMenu->actions()[2]->isChecked());
  EXPECT_FALSE(Form->PileTypeMenu->actions()[0]->isChecked());
  for (QAction* fill : {Ui().CompPileWithBars, Ui().CompPileWithTube}) {
    fill->trigger();
    EXPECT_FALSE(Ui().PlastCalcRdBtn->isVisible());
    EXPECT_FALSE(Ui().ElastCalcRdBtn->isVisible());
  }
  for (QAction* fill : {Ui().EmptyPile, Ui().FilledPile}) {
    fill->trigger();
    EXPECT_TRUE(Ui().PlastCalcRdBtn->isVisible());
    EXPECT_TRUE(Ui().ElastCalcRdBtn->isVisible());
  }
  // The buckling note hides the choices while it is open.
  QTest::mouseClick(Ui().BuckingInfoIcon, Qt::LeftButton);
  EXPECT_TRUE(Ui().BucklingInfoLbl->isVisible());
  EXPECT_FALSE(Ui().PlastCalcRdBtn->isVisible());
  EXPECT_FALSE(Ui().PileTypeBtn->isVisible());
  Ui().FilledPile->trigger();
  EXPECT_FALSE(Ui().PlastCalcRdBtn->isVisible());
  QTest::mouseClick(Ui().BuckingInfoIcon, Qt::LeftButton);
  EXPECT_FALSE(Ui().BucklingInfoLbl->isVisible());
  EXPECT_TRUE(Ui().PlastCalcRdBtn->isVisible());
  EXPECT_TRUE(Ui().PileTypeBtn->isVisible());
}

TEST_F(MainFormActionsTest, SeriesDesignModeBucklingAndTheSectionPageChoices) {
  TDesignModel& m = DesignModel;
  Ui().SelectVXlPile->trigger();
  EXPECT_EQ(m.PileSeries, 3);
  EXPECT_EQ(Ui().PileAnimated->Frame(), 2);
  EXPECT_TRUE(Ui().SelectVXlPile->isChecked());
  EXPECT_FALSE(Ui().SelectVYlPile->isChecked());
  QTest::mouseClick(Ui().ElastCalcRdBtn, Qt::LeftButton);
  EXPECT_EQ(m.PlasticMode, 2);
  QTest::mouseClick(Ui().PlastCalcRdBtn, Qt::LeftButton);
  EXPECT_EQ(m.PlasticMode, 1);
  QTest::mouseClick(Ui().BucklingChkBox, Qt::LeftButton);
  EXPECT_EQ(m.BucklingMode, 0);
  // The series, the design mode and buckling are inputs of the design.
  EXPECT_TRUE(m.ModelChanged);
  m.ModelChanged = false;
  Ui().ToolBarPager->setCurrentIndex(4);
  QTest::mouseClick(Ui().BottomWallCapRdBtn, Qt::LeftButton);
  QTest::mouseClick(Ui().GraphModeSoilFaceRdBtn, Qt::LeftButton);
  EXPECT_EQ(m.SectionPageLevel, 2);
  EXPECT_EQ(m.SectionPageFace, 2);
  EXPECT_FALSE(m.ModelChanged);  // views are no change of the design
}

TEST_F(MainFormActionsTest, ProjectFieldsAndDate) {
  TDesignModel& m = DesignModel;
  const double time = Frac(m.TargetDate);
  TypeAndLeave(Ui().ProjectFld, "Harbour wall");
  TypeAndLeave(Ui().DesignerNameFld, "A. Engineer");
  EXPECT_EQ(m.TargetTexts[1], "Harbour wall");
  EXPECT_EQ(m.TargetTexts[2], "-");
  EXPECT_EQ(m.TargetTexts[3], "A. Engineer");
  Ui().DatePicker->setDate(QDate(2024, 3, 15));
  EXPECT_EQ(m.TargetDate, EncodeDate(2024, 3, 15) + time);
  EXPECT_EQ(Ui().ProjectFld->maxLength(), 69);
}

// A project text or date that the user changes is a change of the design: leaving the program
// asks to save it. One left as it was is none.
TEST_F(MainFormActionsTest, AChangedProjectTextMarksTheDesignChanged) {
  TDesignModel& m = DesignModel;
  TypeAndLeave(Ui().PileIdentifierFld, "P1");
  struct TCase {
    const char* Name;
    std::function<void()> Edit;
    bool Changed;
  } cases[] = {
      {"project name typed", [&] { TypeAndLeave(Ui().ProjectFld, "Harbour wall"); }, true},
      {"designer typed", [&] { TypeAndLeave(Ui().DesignerNameFld, "A. Engineer"); }, true},
      {"pile identifier left as it was", [&] { TypeAndLeave(Ui().PileIdentifierFld, "P1"); },
       false},
      {"field entered and left", [&] { Ui().ProjectFld->DoExit(); }, false},
      {"date chosen", [&] { Ui().DatePicker->setDate(QDate(2024, 3, 15)); }, true},
      {"the same date chosen", [&] { Ui().DatePicker->setDate(Ui().DatePicker->date()); }, false},
  };
  for (const TCase& c : cases) {
    m.ModelChanged = false;
    Ui().StatusBar->SetPanelText(0, QString());
    c.Edit();
    EXPECT_EQ(m.ModelChanged, c.Changed) << c.Name;
    EXPECT_EQ(ChangedMark(), c.Changed ? "Modified" : "") << c.Name;
  }
  // File > Exit asks before the typed text is lost; No closes without saving.
  TypeAndLeave(Ui().ProjectFld, "Quay 2");
  EXPECT_EQ(m.TargetTexts[1], "Quay 2");
  const size_t asked = Messages.Count();
  Messages.Answer(mrNo);
  Ui().ExitAction->trigger();
  ASSERT_EQ(Messages.Count(), asked + 1);
  EXPECT_EQ(Messages.Last().Text, "Save the modified input values?");
}

// A design read from a file keeps its partial factors; a new design takes its code's.
TEST_F(MainFormActionsTest, AnOpenedDesignKeepsItsFactorsANewOneTakesTheCodes) {
  TDesignModel& m = DesignModel;
  m.PartialFactorSet.GammaM0 = 1.23;
  m.WallType = 3;
  m.FillType = 4;
  m.PileSeries = 3;
  m.CurrentFileName = "/designs/wall.Vuv";
  m.ModelChanged = false;
  Form->SetCalcFrame(1, false);
  EXPECT_EQ(m.PartialFactorSet.GammaM0, 1.23);
  EXPECT_EQ(Ui().PileSafety0Fld->text(), "1.23");
  EXPECT_EQ(Ui().WallTypeBtn->text(), "Zig zag ZavezErod");
  EXPECT_EQ(Ui().PileTypeBtn->text(), "Composite pile with inner tube");
  EXPECT_TRUE(Ui().SelectVXlPile->isChecked());
  EXPECT_EQ(Ui().FileNameFld->text(), "/designs/wall.Vuv");
  EXPECT_EQ(Ui().ToolBarPager->ActivePage(), 2);
  EXPECT_TRUE(Form->FAlustettu);
  EXPECT_EQ(ChangedMark(), "");
  // The file's factors stay when the user chooses a pile series.
  Ui().SelectVYlPile->trigger();
  EXPECT_EQ(m.PartialFactorSet.GammaM0, 1.23);
  EXPECT_EQ(Ui().PileSafety0Fld->text(), "1.23");

  Form->NewCalcModel();
  EXPECT_EQ(m.PartialFactorSet.GammaM0, 1.0);
  EXPECT_EQ(Ui().PileSafety0Fld->text(), "1.00");
  EXPECT_EQ(m.CurrentFileName, "-");
  EXPECT_EQ(Ui().WallTypeBtn->text(), "ZavezErod");
  EXPECT_TRUE(Form->PileFrame->isVisible());
  EXPECT_FALSE(Ui().ToolBarPager->IsCollapsed());
}

TEST_F(MainFormActionsTest, TheChangedMarkStaysUntilAnotherModelIsApplied) {
  Ui().FilledPile->trigger();
  EXPECT_EQ(ChangedMark(), "Modified");
  Ui().EmptyPile->trigger();
  EXPECT_EQ(ChangedMark(), "Modified");
  DesignModel.ModelChanged = false;
  Form->SetCalcFrame(0, false);
  EXPECT_EQ(ChangedMark(), "");
}

TEST_F(MainFormActionsTest, EveryActionIsEnabled) {
  for (QAction* a : {Ui().OpenAction, Ui().SaveAction, Ui().ExitAction, Ui().HelpAction,
                     Ui().FinCodeAction, Ui().ZavezErodAction, Ui().CompPileWithTube,
                     Ui().SelectVXlPile, Ui().ExcelAction, Ui().CapasityAction2,
                     Ui().SaveCostsAction, Ui().EditConcrete, Ui().EditArcelor, Ui().EditVXlPiles})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

}  // namespace
}  // namespace korvalinjari
