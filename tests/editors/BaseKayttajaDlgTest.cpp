/*
 * Checks a dialog that picks one user group from a catalogue and stores the choice as a bit of a
 * flag word, group i of the list being bit 1 << i. SetUp fills the catalogue, Show opens a dialog
 * on a given word, and the tests read back the word, the old group and the changed flag.
 */
#include "BaseKayttajaDlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "EditorTestSupport.h"
#include "UserLista.h"
#include "ui_BaseKayttajaDlg.h"

namespace korvalinjari {
namespace {

class BaseKayttajaDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"SuperUser", "Tavo", "Suunnittelijat"})
      AddUserGroup(Groups, name);
  }
  void Show(int32_t flags, int32_t exclude = 0) {
    Dlg = std::make_unique<TBaseKayttajaDlg>();
    Dlg->SetCatalogue(&Groups);
    Dlg->SetProgOptGrp3(flags);
    Dlg->Setfl_SuperUser(true);
    Dlg->FExcludeGroups = exclude;
    Dlg->show();
  }
  // Declared before Dlg and so destroyed after it, since the dialog is given its address.
  TUserLista Groups{"", ""};
  std::unique_ptr<TBaseKayttajaDlg> Dlg;
};

TEST_F(BaseKayttajaDlgTest, TheCurrentGroupIsSelectedAndOkTakesTheChosenOne) {
  Show(4);
  QComboBox* box = Dlg->ui->RyhmaValCboBox;
  ASSERT_EQ(box->count(), 3);
  EXPECT_EQ(box->itemText(2).toStdString(), "Suunnittelijat");
  EXPECT_EQ(box->currentIndex(), 2);
  EXPECT_EQ(Dlg->OldGroupId, 2);
  test::SaveScreenshot(*Dlg, "BaseKayttajaDlg.png");
  // Index 1 is bit 1 << 1, so the word goes from 4 to 2: the old group's bit is cleared.
  box->setCurrentIndex(1);
  Dlg->ui->OkBtn->click();
  EXPECT_EQ(Dlg->result(), QDialog::Accepted);
  EXPECT_EQ(Dlg->ProgOptGrp3(), 2);
  EXPECT_TRUE(Dlg->FDataChanged);
}

TEST_F(BaseKayttajaDlgTest, OkWithoutAChangeKeepsTheWord) {
  Show(4 + 16);
  Dlg->ui->OkBtn->click();
  EXPECT_EQ(Dlg->ProgOptGrp3(), 4 + 16);
  EXPECT_FALSE(Dlg->FDataChanged);
  // A word of no group of the list: the first is shown and choosing another adds its flag.
  Show(16);
  EXPECT_EQ(Dlg->OldGroupId, -1);
  Dlg->ui->RyhmaValCboBox->setCurrentIndex(1);
  Dlg->ui->OkBtn->click();
  EXPECT_EQ(Dlg->ProgOptGrp3(), 16 + 2);
}

TEST_F(BaseKayttajaDlgTest, AnExcludedGroupIsNotOffered) {
  // The exclusion is a mask of the same bits: 1 drops SuperUser, so Tavo, flag 2, moves up to row
  // 0.
  Show(2, 1);
  ASSERT_EQ(Dlg->ui->RyhmaValCboBox->count(), 2);
  EXPECT_EQ(Dlg->ui->RyhmaValCboBox->itemText(0).toStdString(), "Tavo");
  EXPECT_EQ(Dlg->ui->RyhmaValCboBox->currentIndex(), 0);
}

}  // namespace
}  // namespace korvalinjari
