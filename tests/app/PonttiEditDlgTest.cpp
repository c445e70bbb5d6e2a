#include "PonttiEditDlg.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>

#include "CoordBox.h"
#include "EditorTestSupport.h"
#include "PictureField.h"
#include "ScriptedMessages.h"
#include "ui_PonttiEditDlg.h"

namespace korvalinjari {
namespace {

std::unique_ptr<TSheetPileClass> Profile(const std::string& name, double fileId,
                                         const std::vector<TTallennusPiste>& corners) {
  auto p = TSheetPileClass::CreateParam(name, fileId, 0, 0,
                                        static_cast<int32_t>(corners.size()), 2, 12, 10, 150,
                                        117.8, 30000, 1700, 14.1, 1.26, 1.3, 1.6);
  for (const TTallennusPiste& c : corners)
    p->AddTlNode(c);
  return p;
}

// A Z profile of one sheet pile, in millimetres.
const std::vector<TTallennusPiste> kZProfile = {
    {{0, 0}, 1}, {{180, 0}, 0}, {{300, 200}, 0}, {{500, 200}, 0}};

class PonttiEditDlgTest : public ::testing::Test {
 protected:
  void Open(bool user) {
    const std::string path = Dir.File("HoeschZ.Bin");
    {
      TSheetPileList list(2, path, "Hoesch Z", user);
      list.Lista().Add("AZ 18", Profile("AZ 18", 44001, kZProfile));
      list.Lista().Add("AZ 26", Profile("AZ 26", 44002, {}));
      list.BlockWriteFile();
    }
    List = std::make_unique<TSheetPileList>(2, path, "Hoesch Z", user);
    ASSERT_EQ(List->BlockReadFile(), 0);
    Dlg = std::make_unique<TPonttiEditDlg>();
    Dlg->SetPileList(List.get());
    Dlg->SetHelpContext(745);
    Dlg->show();
  }
  std::unique_ptr<TSheetPileList> ReadBack() const {
    auto read = std::make_unique<TSheetPileList>(2, List->FileName(), "", List->UseCustomFileList());
    EXPECT_EQ(read->BlockReadFile(), 0);
    return read;
  }
  Ui::TPonttiEditDlg& U() const { return *Dlg->ui; }
  void TypeCount(const char* count) {
    U().PistLkmFld->setText(count);
    Dlg->PistLkmFldChange(true);
  }

  test::TempDir Dir;
  test::TScriptedMessages Messages;
  std::unique_ptr<TSheetPileList> List;
  std::unique_ptr<TPonttiEditDlg> Dlg;
};

TEST_F(PonttiEditDlgTest, ThePictureHoldsTheOutlineAndShowsItsCorners) {
  Open(true);
  EXPECT_EQ(U().PageControl->currentIndex(), 0);
  EXPECT_EQ(U().PileNameFld->maxLength(), 30);
  // Corners over x 0 to 500 and y 0 to 200: extents x 0 to 525 and y 0 to 210.
  EXPECT_EQ(U().ProfBox->Xmin(), 0);
  EXPECT_DOUBLE_EQ(U().ProfBox->Xmax(), 525);
  EXPECT_EQ(U().ProfBox->Ymin(), 0);
  EXPECT_DOUBLE_EQ(U().ProfBox->Ymax(), 210);
  EXPECT_EQ(U().NurkkaXArEd->rowCount(), 4);
  EXPECT_EQ(U().NurkkaXArEd->item(2, 0)->text().toStdString(), "300.00");
  EXPECT_EQ(U().NurTyypArEd->item(0, 0)->text().toStdString(), "1");
  U().PageControl->setCurrentIndex(1);
  test::SaveScreenshot(*Dlg, "PonttiEditDlg.png");
  U().PageControl->setCurrentIndex(0);
  test::SaveScreenshot(*Dlg, "PonttiEditDlgSection.png");
}

TEST_F(PonttiEditDlgTest, TheCornerCountMakesAndDropsCorners) {
  Open(true);
  U().PileListBox->setCurrentRow(1);  // AZ 26, without corners
  EXPECT_TRUE(U().NurkkaPanel->isHidden());
  TypeCount("3");
  EXPECT_FALSE(U().NurkkaPanel->isHidden());
  const TRautalankaMalli& m = Dlg->LankaMalli();
  ASSERT_EQ(m.NodeCount(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(m.KlNodeXY(i).Xk, 10.0 * (i - 1)) << i;
    EXPECT_EQ(m.KlNodeXY(i).Yk, 1) << i;
    EXPECT_EQ(m.KlNodeCode(i, 1), 0) << i;
  }
  TypeCount("1");
  ASSERT_EQ(m.NodeCount(), 1);
  EXPECT_EQ(m.KlNodeXY(1).Xk, 0);
  // A corner edited in its column changes the model in place.
  U().NurkkaYArEd->item(0, 0)->setText("7.5");
  EXPECT_EQ(m.KlNodeXY(1).Yk, 7.5);
  U().NurTyypArEd->item(0, 0)->setText("9");  // outside 0 to 5: refused
  EXPECT_EQ(m.KlNodeCode(1, 1), 0);
  EXPECT_EQ(U().NurTyypArEd->item(0, 0)->text().toStdString(), "0");
  U().HyvaksyBtn->click();
  const TSheetPileClass* az26 = List->PileObjAt(1);
  ASSERT_EQ(az26->CornerCount(), 1);
  EXPECT_EQ(az26->PileRec().NodeCount, 1);
  EXPECT_EQ(az26->GetTlNode(1), (TTallennusPiste{{0, 7.5}, 0}));
  // A count of 0 stores no corners, even if the model held some.
  TypeCount("0");
  EXPECT_TRUE(U().NurkkaPanel->isHidden());
  EXPECT_EQ(m.NodeCount(), 1);
  U().HyvaksyBtn->click();
  EXPECT_EQ(az26->CornerCount(), 0);
  EXPECT_EQ(az26->PileRec().NodeCount, 0);
}

TEST_F(PonttiEditDlgTest, DeletionsWaitForTheSaveAndCopiesGoWithTheClose) {
  Open(false);
  const TSheetPileClass* az18 = List->PileObjAt(0);
  U().PoistaBtn->click();
  EXPECT_EQ(U().PileListBox->count(), 1);
  EXPECT_TRUE(Dlg->FileIsChanged());
  // Closed without saving (No to the question).
  Messages.Answer(mrNo);
  Dlg->close();
  EXPECT_EQ(Messages.Count(), 1u);
  ASSERT_EQ(List->Lista().Count(), 2);
  EXPECT_EQ(List->PileObjAt(0), az18);

  Dlg->show();
  U().KopioiBtn->click();
  EXPECT_EQ(U().PileListBox->item(1)->text().toStdString(), "AZ 18(C)");
  const auto* copy = Dlg->Items()->ItemAt<TSheetPileClass>(1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->CornerCount(), 4);
  EXPECT_GT(copy->FileId(), 44002);
  Messages.Answer(mrNo);
  Dlg->close();  // the copy is freed (the sanitiser watches)
  EXPECT_EQ(Messages.Count(), 2u);
  EXPECT_EQ(List->Lista().Count(), 2);

  Dlg->show();
  U().PoistaBtn->click();
  U().TalletaBtn->click();
  ASSERT_EQ(List->Lista().Count(), 1);
  const auto read = ReadBack();
  ASSERT_EQ(read->Lista().Count(), 1);
  EXPECT_EQ(read->Lista().Strings(0), "AZ 26");
  EXPECT_EQ(read->PileObjAt(0)->PileRec(), List->PileObjAt(0)->PileRec());
}

TEST_F(PonttiEditDlgTest, AcceptedValuesAndCornersReadBackEqual) {
  Open(true);
  U().AreaFld->setText("155.5");
  U().SysWidthFld->setText("1.400");
  U().NurkkaXArEd->item(3, 0)->setText("520");
  U().HyvaksyBtn->click();
  U().TalletaBtn->click();
  const auto read = ReadBack();
  const TSheetPileClass* p = read->PileObjAt(0);
  EXPECT_EQ(p->PileRec().Area, 155.5);
  EXPECT_EQ(p->PileRec().SysWidth, 1.4);
  ASSERT_EQ(p->CornerCount(), 4);
  EXPECT_EQ(p->GetTlNode(4), (TTallennusPiste{{520, 200}, 0}));
  EXPECT_EQ(p->GetTlNode(1), (TTallennusPiste{{0, 0}, 1}));
  // The picture takes the new extents on request.
  U().DrawtBtn->click();
  EXPECT_DOUBLE_EQ(U().ProfBox->Xmax(), 546);
}

// A system width typed and accepted into the standard list, then Close. The
// dialog asks; No keeps the value for this session only, the file staying byte for byte as it
// was, and the list knows the profile is not saved; Yes writes it.
TEST_F(PonttiEditDlgTest, CloseWithAnAcceptedChangeAsksAndNoLeavesTheFileAsItWas) {
  for (const int answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer);
    Open(false);
    const std::string before = test::ReadFileBytes(List->FileName());
    const size_t asked = Messages.Count();
    U().SysWidthFld->selectAll();
    QTest::keyClicks(U().SysWidthFld, "2.000");
    U().HyvaksyBtn->click();
    Messages.Answer(answer);
    U().CloseBtn->click();
    ASSERT_FALSE(Dlg->isVisible());
    ASSERT_EQ(Messages.Count(), asked + 1);
    EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo) | Btn(mbCancel));
    const TSheetPileClass* az18 = List->PileObjAt(0);
    EXPECT_EQ(az18->PileRec().SysWidth, 2.0);
    if (answer == mrNo) {
      EXPECT_EQ(test::ReadFileBytes(List->FileName()), before);
      EXPECT_TRUE(List->IsUnsaved(az18));
    } else {
      EXPECT_EQ(ReadBack()->PileObjAt(0)->PileRec().SysWidth, 2.0);
      EXPECT_FALSE(List->HasUnsavedChanges());
    }
  }
}

// A field that refuses its contents at Accept on the page not shown: its page comes to the front
// and the field takes the focus, so that the user sees what is refused.
TEST_F(PonttiEditDlgTest, ARefusedFieldOnThePageNotShownIsBroughtToTheFront) {
  Open(true);
  ASSERT_EQ(U().PageControl->currentIndex(), 0);
  test::TRefusedFields refused;
  U().PistLkmFld->setText("");
  U().HyvaksyBtn->click();
  EXPECT_EQ(refused.Names, std::vector<std::string>{"PistLkmFld"});
  EXPECT_EQ(U().PageControl->currentIndex(), 1);
  EXPECT_EQ(Dlg->focusWidget(), U().PistLkmFld);
}

// A maker's standard list that holds no profile (the program ships them so),
// a profile typed into the fields, then Escape and Yes to the question. With fields left empty
// the first of them says what it refuses, and the editor stays open, the file as it was; with
// every field filled, the typed profile is saved as the list's, with a file id of its own.
TEST_F(PonttiEditDlgTest, YesSavesAProfileTypedIntoAnEmptyListOrSaysWhyNot) {
  const std::string path = Dir.File("HoeschZ.Bin");
  TSheetPileList(2, path, "Hoesch Z", false).BlockWriteFile();
  List = std::make_unique<TSheetPileList>(2, path, "Hoesch Z", false);
  ASSERT_EQ(List->BlockReadFile(), 0);
  ASSERT_EQ(List->Lista().Count(), 0);
  Dlg = std::make_unique<TPonttiEditDlg>();
  Dlg->SetPileList(List.get());
  Dlg->show();
  const std::string before = test::ReadFileBytes(path);
  test::TRefusedFields refused;
  const auto type = [this](const char* name, const char* text) {
    auto* field = Dlg->findChild<TPictureField*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  };
  type("PileNameFld", "TEST1");
  type("WaveCountFld", "1");
  type("BackWallFld", "10");
  Messages.Answer(mrYes);
  QTest::keyClick(Dlg.get(), Qt::Key_Escape);
  EXPECT_TRUE(Dlg->isVisible());
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(refused.Names, std::vector<std::string>{"WebWallFld"});
  EXPECT_EQ(Dlg->focusWidget(), U().WebWallFld);
  EXPECT_EQ(U().TiedTunFld->text().toStdString(), "-");  // no profile, no file id
  EXPECT_EQ(U().PileListBox->count(), 0);
  EXPECT_EQ(test::ReadFileBytes(path), before);

  const std::pair<const char*, const char*> rest[] = {
      {"WebWallFld", "9"},       {"AreaFld", "150"},         {"WeightFld", "117.8"},
      {"IFld", "30000"},         {"WelFld", "1700"},         {"InertFld", "14.1"},
      {"SysWidthFld", "1.26"},   {"OverWidthFld", "1.3"},    {"CoatAreaFld", "1.6"},
      {"PistLkmFld", "0"}};
  for (const auto& [name, text] : rest)
    type(name, text);
  const double start = Now();
  Messages.Answer(mrYes);
  QTest::keyClick(Dlg.get(), Qt::Key_Escape);
  EXPECT_FALSE(Dlg->isVisible());
  EXPECT_EQ(Messages.Count(), 2u);
  EXPECT_EQ(refused.Names.size(), 1u);
  EXPECT_TRUE(Dlg->FileIsChanged());
  const auto read = ReadBack();
  ASSERT_EQ(read->Lista().Count(), 1);
  EXPECT_EQ(read->Lista().Strings(0), "TEST1");
  const TSheetPileRec& rec = read->PileObjAt(0)->PileRec();
  EXPECT_EQ(rec.PileName, "TEST1");
  EXPECT_GE(rec.FileId, start);
  EXPECT_EQ(rec.WaveCount, 1);
  EXPECT_EQ(rec.BackWall, 10);
  EXPECT_EQ(rec.WebWall, 9);
  EXPECT_EQ(rec.SysWidth, 1.26);
  EXPECT_EQ(rec.NodeCount, 0);
}

}  // namespace
}  // namespace korvalinjari
