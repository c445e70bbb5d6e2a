#include "FrMainForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <string>
#include <vector>

#include "AppHelp.h"
#include "FrBetoni.h"
#include "FrEditFrame.h"
#include "FrHarTer.h"
#include "FrMainFrame.h"
#include "FrMassFrame.h"
#include "FrResFrame1.h"
#include "FrResFrame2.h"
#include "FrVivuzFrame.h"
#include "KaytPara.h"
#include "LayoutCheck.h"
#include "MainFormFixture.h"
#include "PileDat.h"
#include "ProductLists.h"
#include "Registry.h"
#include "SheetPileDat.h"
#include "StatusBar.h"
#include "FrTeras.h"
#include "VivuzHzAzWall.h"
#include "VivuzText.h"
#include "ui_FrResFrame2.h"

namespace korvalinjari {
namespace {

using test::ProgramFixture;

class MainFormTest : public ProgramFixture {};

TEST_F(MainFormTest, StartsWithANewDesignEveryListReadAndThePilePageOpen) {
  Start();
  const TDesignModel& m = DesignModel;
  EXPECT_EQ(m.CurrentFileName, "-");
  EXPECT_EQ(m.CurrentFileTitle, "NoNameVuv");
  EXPECT_FALSE(m.ModelChanged);
  EXPECT_FALSE(m.ResultsCurrent);
  EXPECT_EQ(m.WallType, 1);
  EXPECT_EQ(m.LockType, 1);
  EXPECT_EQ(m.PileSeries, 4);
  EXPECT_EQ(m.FillType, 0);
  EXPECT_EQ(m.DesignCode, MakeNormi(161, 161, 2));
  EXPECT_EQ(m.PartialFactorSet.GammaM1, 1.1);
  EXPECT_EQ(m.HelpContextId, 400);
  // Both copies of every list exist and the standard copies were read.
  for (int copy = 1; copy <= 2; ++copy) {
    ASSERT_TRUE(VxPileLists[copy] && VyPileLists[copy]);
    ASSERT_TRUE(SheetPileSteelLists[copy] && BarSteelLists[copy] && BarSizeLists[copy]);
    for (int maker = 1; maker <= 6; ++maker)
      ASSERT_TRUE(SheetPileLists[maker][copy]);
  }
  EXPECT_GT(VxPileLists[1]->GetListCount(), 10);
  EXPECT_GT(VyPileLists[1]->GetListCount(), 10);
  EXPECT_GT(PileSteelLists[1]->GetListCount(), 3);
  EXPECT_GT(ConcreteLists[1]->GetListCount(), 3);
  EXPECT_GT(BarSizeLists[1]->GetListCount(), 3);
  EXPECT_EQ(BarSizeLists[1]->ListaIndex(), 1);
  EXPECT_GT(ConcreteLists[2]->GetListCount(), 3);  // the concrete selection's display list
  ASSERT_TRUE(HzAzWallTable);
  EXPECT_EQ(HzAzWallTable->size(), 792u);
  EXPECT_EQ(Messages.Count(), 0u) << Messages.Last().Text;

  // The window: the pile page and its frame, the version, English on an English desktop.
  EXPECT_EQ(Ui().ToolBarPager->ActivePage(), 2);
  EXPECT_TRUE(Form->PileFrame->isVisible());
  for (QWidget* f : {static_cast<QWidget*>(Form->CodeFrame), static_cast<QWidget*>(Form->Res1Frame),
                     static_cast<QWidget*>(Form->TMSFrame1)})
    EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(InterfaceLanq, LanqEnglish);
  EXPECT_EQ(Ui().ToolBarPager->tabText(2), " Wall type ");
  EXPECT_EQ(Ui().StatusBar->PanelText(2).toStdString(), "Ver  " + ProgramVersion);
  EXPECT_FALSE(ProgramVersion.empty());
  EXPECT_EQ(Ui().WallTypeBtn->text(), "ZavezErod");
  EXPECT_EQ(Ui().PileTypeBtn->text(), "Pile without concrete");
  EXPECT_EQ(Ui().CodeMenuBtn->text(), "Finnish NAs");
  EXPECT_TRUE(Ui().DefaultCodeChkBox->isChecked());
  EXPECT_FALSE(Ui().DefaultCodeChkBox->isEnabled());
  EXPECT_EQ(Ui().PileSafety1Fld->text(), "1.10");
  EXPECT_TRUE(Ui().SelectVYlPile->isChecked());
  EXPECT_EQ(Ui().PileAnimated->Frame(), 3);
  EXPECT_FALSE(Form->SaksanNormi->isEnabled());
  EXPECT_TRUE(Form->TimerOn);
  EXPECT_TRUE(Form->FAlustettu);

  // The program folder went into the registry and the INI file.
  TRegistry machine(TRootKey::HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(machine.OpenKeyReadOnly("Software\\Selvik\\Korvalinjari\\Application"));
  EXPECT_EQ(machine.ReadString("AppDir"), ProgDir());
  EXPECT_EQ(TIniFile(IniPath()).ReadString("Application", "AppDir", ""), ProgDir());
}

// Started with -loglevel:Info, the log names every standard database file as read and, after
// them, the window as shown; the user's copies that do not exist yet are noted as not read.
TEST_F(MainFormTest, EveryNumericRibbonFieldTakesItsEntryOfTheInputTable) {
  Start();
  test::ExpectFieldsTakeTheInputTable(*Ui().ToolBarPager, Form->InputFields(),
                                      {Ui().ProjectFld, Ui().PileIdentifierFld,
                                       Ui().DesignerNameFld});
}

// The walk over every numeric field of every page (the ribbon's partial factors, loads and unit
// prices, the pile page, the quantities page and the section page's strains), typed key by key:
// a value one digit too long is refused with the range message, never cut to the field's width;
// a value of one decimal more is rounded to the field's decimals, as a shorter one is; leading
// zeros are taken with the value they lead. What the field takes, apart from what its page
// does with it.
TEST_F(MainFormTest, EveryNumericFieldOfEveryPageTakesTheWholeTypedText) {
  Start();
  const test::TProgramEntryErrors errors;
  std::vector<TInputField> fields = Form->InputFields();
  for (const std::vector<TInputField>& page :
       {Form->PileFrame->InputFields(), Form->MassFrame->InputFields()})
    fields.insert(fields.end(), page.begin(), page.end());
  for (TPictureField* strain : {Form->Res2Frame->ui->EpsTopFld, Form->Res2Frame->ui->EpsBotFld})
    fields.push_back({strain, &EdgeStrainInput});
  ASSERT_EQ(fields.size(), 20u + 16u + 7u + 2u);
  for (const TInputField& input : fields) {
    TPictureField* field = input.Field;
    const TInputLimits& in = *input.Limits;
    const auto shown = [&](double v) { return FloatToFixedText(in.Decimals, v); };
    const double unit = std::pow(10.0, -in.Decimals);
    const std::string range = "(" + field->RangeLo() + " <= X <=" + field->RangeHi() + ")";
    struct Case {
      std::string typed;
      std::string taken;  // as the field shows it; empty: refused
    };
    const Case cases[] = {
        {shown(in.High * 10), ""},
        {FloatToFixedText(in.Decimals + 1, in.High - 0.4 * unit), shown(in.High)},
        {"00" + shown(in.High), shown(in.High)},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(field->objectName().toStdString() + " \"" + c.typed + "\"");
      const QSignalBlocker quiet(field);
      field->clear();
      QTest::keyClicks(field, QString::fromStdString(c.typed));
      EXPECT_EQ(field->text().toStdString(), c.typed);
      const std::size_t messages = Messages.Count();
      field->DoExit();
      if (c.taken.empty()) {
        ASSERT_EQ(Messages.Count(), messages + 1);
        EXPECT_NE(Messages.Last().Text.find(range), std::string::npos) << Messages.Last().Text;
        EXPECT_FALSE(field->IsValid());
      } else {
        EXPECT_EQ(Messages.Count(), messages);
        EXPECT_EQ(field->text().toStdString(), c.taken);
        EXPECT_EQ(field->AsFloat(), std::stod(c.taken));
      }
    }
  }
}

TEST_F(MainFormTest, TheLogAtInfoNamesEveryDatabaseReadAndThenTheShownWindow) {
  SetCommandLine(std::vector<std::string>{"-loglevel:Info"});
  ApplyLogLevelParam();
  Start();
  const std::string log = LogText();
  const std::size_t shown = log.find("(Info): Main window shown\r\n");
  ASSERT_NE(shown, std::string::npos) << log;
  for (const char* name : test::ProgramFiles) {
    const std::string file(name);
    if (file.ends_with(".TEN") || file.ends_with(".PEN") || file.ends_with(".PLF")) continue;
    const std::size_t read = log.find("(Info): Database file read (" + ProgDir() + file + ")\r\n");
    EXPECT_LT(read, shown) << file;
  }
  EXPECT_NE(log.find("(Info): Database file not read, error flags 1 (" + UserDir() +
                     "VxlWPiles.Bin): not found\r\n"),
            std::string::npos);
  EXPECT_EQ(Messages.Count(), 0u);
}

// Database files of an older installation are copied into the user's folder once, and the
// window says so once: the old folder first, then the new one.
TEST_F(MainFormTest, OlderDatabaseFilesAreAnnouncedOnce) {
  const std::string oldDir = Root.Dir() + "public/Tavo/korvalinjari/";
  std::filesystem::create_directories(oldDir);
  std::filesystem::copy_file(ProgDir() + "BETONI.BIN", oldDir + "BETONI.BIN");
  Start();
  ASSERT_EQ(Messages.Count(), 1u);
  // The window is being created: its texts are still the built-in Finnish ones.
  EXPECT_EQ(Messages.Last().Text, "Kansiosta " + oldDir +
                                      " löytyi vakioarvotiedostoja, jotka on nyt siirretty "
                                      "kansioon " +
                                      Root.Dir() + "home/Documents/Tavo/korvalinjari/.");
  EXPECT_EQ(Messages.Last().DlgType, mtInformation);
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbOK));
  Form.reset();
  Start();
  EXPECT_EQ(Messages.Count(), 1u);
}

TEST_F(MainFormTest, PagesShowTheirFramesAndHelpContexts) {
  Start();
  const std::pair<int, QWidget*> frames[] = {
      {0, Form->CodeFrame}, {1, Form->ProjFrame}, {2, Form->PileFrame}, {3, Form->Res1Frame},
      {4, Form->Res2Frame}, {5, Form->MassFrame}, {6, Form->EditFrame}};
  const int help[] = {200, 300, 400, 500, 550, 550, 600};  // the quantities page keeps 550
  for (const auto& [page, frame] : frames) {
    QTest::mouseClick(Ui().ToolBarPager->tabBar(), Qt::LeftButton, {},
                      Ui().ToolBarPager->tabBar()->tabRect(page).center());
    EXPECT_TRUE(frame->isVisible()) << page;
    int shown = 0;
    for (QWidget* f : Form->SubFrames)
      shown += f->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1) << page;
    EXPECT_EQ(DesignModel.HelpContextId, help[page]) << page;
    EXPECT_EQ(Form->FActivePage, page);
  }

  // The file tab: the file menu over the frames, the ribbon collapsed, help context 150 while
  // the file menu has shown no page; F1 asks for it.
  std::vector<std::string> opened;
  auto savedOpener = SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  QTest::mouseClick(Ui().ToolBarPager->FileTabButton(), Qt::LeftButton);
  EXPECT_TRUE(Form->TMSFrame1->isVisible());
  EXPECT_TRUE(Ui().ToolBarPager->IsCollapsed());
  EXPECT_FALSE(Ui().BottomCapPanel->isVisible());
  EXPECT_FALSE(Ui().BottomPanel->isVisible());
  EXPECT_EQ(DesignModel.HelpContextId, 150);
  // No help file is installed: the program says so, and nothing breaks.
  QTest::keyClick(Form.get(), Qt::Key_F1);
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_NE(Messages.Last().Text.find("not installed"), std::string::npos);
  EXPECT_NE(Messages.Last().Text.find(ProgDir() + "Korvalinjari_"), std::string::npos)
      << Messages.Last().Text;
  test::WriteFileBytes(ProgDir() + "Korvalinjari_ENG.CHM", "help");
  Form->ChangeLanguage();
  Ui().HelpAction->trigger();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "file://" + ProgDir() + "Korvalinjari_ENG.CHM#150");
  SetUrlOpener(std::move(savedOpener));

  // Clicking the tab of the chosen page opens it again.
  QTest::mouseClick(Ui().ToolBarPager->tabBar(), Qt::LeftButton, {},
                    Ui().ToolBarPager->tabBar()->tabRect(6).center());
  EXPECT_FALSE(Form->TMSFrame1->isVisible());
  EXPECT_TRUE(Form->EditFrame->isVisible());
  EXPECT_FALSE(Ui().ToolBarPager->IsCollapsed());
  EXPECT_EQ(DesignModel.HelpContextId, 600);
}

TEST_F(MainFormTest, LeavingTheEditorsPageUsesItsFlagsAndEnteringClearsThem) {
  Start();
  Form->EditFrame->IsBetLujListChanged = true;
  Ui().ToolBarPager->setCurrentIndex(6);
  EXPECT_FALSE(Form->EditFrame->IsBetLujListChanged);
}

// A language file whose every text is "T" and its number shows where each text goes.
TEST_F(MainFormTest, EveryCaptionAndHintComesFromTheTextList) {
  std::string file = "Kielitiedosto Korvalinjari Rev 1\r\n";
  for (int n = 1; n < 1065; ++n)
    file += (n == 1012 ? "T1012 %s %s %s" : "T" + std::to_string(n)) + "\r\n";
  test::WriteFileBytes(ProgDir() + "Korvalinjari.TSW", file);
  test::WriteFileBytes(IniPath(), "[Settings]\r\nInterfaceLanq=2\r\n");
  Start();
  ASSERT_EQ(InterfaceLanq, LanqSwedish);
  auto expectText = [](const QString& text, int n) {
    EXPECT_EQ(text.toStdString(), "T" + std::to_string(n));
  };
  for (int page = 0; page < 7; ++page)
    EXPECT_EQ(Ui().ToolBarPager->tabText(page).toStdString(), " T" + std::to_string(106 + page) + " ");
  expectText(Ui().ToolBarPager->FileTabButton()->text(), 105);
  const std::pair<TRibbonToolBar*, int> bars[] = {
      {Ui().CodeToolBar, 115},      {Ui().SafetyFactorToolBar, 120}, {Ui().ProjectToolBar, 130},
      {Ui().WallTypeToolBar, 140},  {Ui().VxTypeToolBar, 143},       {Ui().PileTypeToolBar, 144},
      {Ui().GrapsToolBar, 160},     {Ui().MNVToolBarLevel1, 380},    {Ui().MNVToolBarLevel2, 381},
      {Ui().TableModeToolBar, 165}, {Ui().ExcelToolBar, 170},        {Ui().CostToolBar, 175},
      {Ui().PileEditToolBar, 190},  {Ui().SheetEditToolBar, 197},    {Ui().BarEditToolBar, 210},
      {Ui().ConcEditToolBar, 215}};
  for (const auto& [bar, n] : bars)
    expectText(bar->Caption(), n);
  const std::pair<QObject*, int> captions[] = {
      {Ui().FinCodeAction, 34},        {Ui().SweCodeAction, 35},
      {Ui().NorCodeAction, 36},        {Ui().GerCodeAction, 37},
      {Ui().UKCodeAction, 38},         {Ui().NedCodeAction, 39},
      {Ui().PolCodeAction, 53},        {Ui().DefaultCodeChkBox, 118},
      {Ui().PileSafetyLbl, 121},       {Ui().BarSafetyLbl, 124},
      {Ui().BetSafetyLbl, 126},        {Ui().ProjectLbl, 131},
      {Ui().PileIdentifierLbl, 133},   {Ui().DesignerNameLbl, 135},
      {Ui().DateLbl, 137},             {Ui().FileNameLbl, 139},
      {Ui().PlastCalcRdBtn, 146},      {Ui().ElastCalcRdBtn, 148},
      {Ui().BucklingChkBox, 150},      {Ui().ZavezErodAction, 55},
      {Ui().VYPileWallAction, 57},     {Ui().ZigZagWallAction, 59},
      {Ui().SelectVXlPile, 64},        {Ui().SelectVYlPile, 66},
      {Ui().EmptyPile, 70},            {Ui().FilledPile, 72},
      {Ui().CompPileWithConcrete, 74}, {Ui().CompPileWithBars, 76},
      {Ui().CompPileWithTube, 78},     {Ui().GiveNChkBoxLevel1, 1017},
      {Ui().GiveMChkBoxLevel2, 1018},  {Ui().TopWallCapRdBtn, 166},
      {Ui().BottomWallCapRdBtn, 168},  {Ui().GraphModeAirFaceRdBtn, 173},
      {Ui().GraphModeSoilFaceRdBtn, 172}, {Ui().SaveCostsAction, 186},
      {Ui().EditVXlPiles, 191},        {Ui().EditVYlPiles, 193},
      {Ui().EditPileStrengths, 195},   {Ui().EditArcelor, 198},
      {Ui().EditHoeschU, 200},         {Ui().EditHoeschZ, 202},
      {Ui().EditVitkovice, 204},       {Ui().EditSheetStrengths, 206},
      {Ui().EditAnshanZizhu, 208},     {Ui().EditBarSize, 211},
      {Ui().EditBarStrength, 213},     {Ui().EditConcrete, 216},
      {Ui().EditEmiratesSteel, 218},   {Ui().PileNameLbl, 220},
      {Ui().SteelGradeLbl, 221},       {Ui().FdInfoLbl, 223},
      {Ui().Capacity2Btn, 1054},       {Ui().Capacity3Btn, 1055},
      {Ui().ConcStressBtn, 1056}};
  for (const auto& [object, n] : captions)
    expectText(object->property("text").toString(), n);
  // Hints: the tool tip and the hint bar's text (these texts have no bar: both whole).
  const std::pair<QObject*, int> hints[] = {
      {Ui().OpenAction, 100},       {Ui().SaveAction, 101},       {Ui().ExitAction, 102},
      {Ui().CodeMenuBtn, 116},      {Ui().DefaultCodeChkBox, 119}, {Ui().PileSafety0Fld, 122},
      {Ui().PileSafety1Fld, 123},   {Ui().BarSafetyFld, 125},     {Ui().BetSafetyFld, 127},
      {Ui().ProjectFld, 132},       {Ui().PileIdentifierFld, 134}, {Ui().DesignerNameFld, 136},
      {Ui().DatePicker, 138},       {Ui().WallTypeBtn, 141},      {Ui().LockTypeBtn, 142},
      {Ui().PileTypeBtn, 145},      {Ui().PlastCalcRdBtn, 147},   {Ui().ElastCalcRdBtn, 149},
      {Ui().BucklingChkBox, 151},   {Ui().ZavezErodAction, 56},   {Ui().SelectVYlPile, 67},
      {Ui().CompPileWithTube, 79},  {Ui().Capacity2Btn, 162},     {Ui().Capacity3Btn, 163},
      {Ui().ConcStressBtn, 164},    {Ui().TopWallCapRdBtn, 167},  {Ui().ExcelAction, 171},
      {Ui().SaveCostsAction, 187},  {Ui().EditAnshanZizhu, 209},  {Ui().EditEmiratesSteel, 219}};
  for (const auto& [object, n] : hints) {
    expectText(object->property("toolTip").toString(), n);
    expectText(object->property("statusTip").toString(), n);
  }
  EXPECT_EQ(Ui().BucklingInfoLbl->text(), "T152");
  EXPECT_EQ(Ui().MRdLvl1Soil->toolTip(), "T1012 T1008 T1011 T1008");
  EXPECT_EQ(Ui().MRdLvl2Air->toolTip(), "T1012 T1009 T1010 T1009");
  // The buttons that show a choice show it in the language.
  expectText(Ui().CodeMenuBtn->text(), 34);
  expectText(Ui().WallTypeBtn->text(), 55);
  expectText(Ui().LockTypeBtn->text(), 61);
  expectText(Ui().PileTypeBtn->text(), 70);
  // The product lists are named in the language too.
  EXPECT_EQ(VyPileLists[2]->ListName(), "T41");
  EXPECT_EQ(SheetPileLists[MakerEmiratesSteel][1]->ListName(), "T52");
  EXPECT_EQ(SheetPileLists[MakerHoeschU][2]->ListName(), "T47");

  // Changing to the same language again gives the same captions, the choices kept.
  Ui().ZigZagWallAction->trigger();
  Ui().CompPileWithBars->trigger();
  Form->ChangeLanguage();
  Form->ChangeLanguage();
  expectText(Ui().WallTypeBtn->text(), 59);
  expectText(Ui().PileTypeBtn->text(), 76);
  expectText(Ui().ToolBarPager->FileTabButton()->text(), 105);
}

TEST_F(MainFormTest, HintsOfTheControlsGoToTheHintBar) {
  Start();
  QStatusTipEvent tip(QStringLiteral("Open a previously saved calculation file"));
  QApplication::sendEvent(Form.get(), &tip);
  EXPECT_EQ(Ui().StatusBar->PanelText(1), "Open a previously saved calculation file");
  QStatusTipEvent none{QString()};
  QApplication::sendEvent(Form.get(), &none);
  EXPECT_EQ(Ui().StatusBar->PanelText(1), "");
}

TEST_F(MainFormTest, CalculationDoneShowsThePilesAndTheResistances) {
  Start();
  TDesignModel& m = DesignModel;
  m.PileRecs[1].PileName = "VYs800/12.5";
  m.PileRecs[2].PileName = "VYs800/10";
  m.SteelRecs[1].TerLujTxt = "S440J2H";
  m.SteelRecs[2].TerLujTxt = "S355J2H";
  m.MomentAtZeroAxial[1][1][1][1] = 1234.56;
  m.MomentAtZeroAxial[1][1][1][2] = -1111.04;
  m.MomentAtZeroAxial[1][1][2][1] = 987.65;
  m.MomentAtZeroAxial[1][1][2][2] = -876.5;
  Form->CalcDoneNotify();
  EXPECT_EQ(Ui().PileNameFld->text(), "VYs800/12.5 | VYs800/10");
  EXPECT_EQ(Ui().SteelGradeFld->text(), "S440J2H | S355J2H");
  EXPECT_EQ(Ui().MRdLvl1Air->text(), "1234.6");
  EXPECT_EQ(Ui().MRdLvl1Soil->text(), "-1111.0");
  EXPECT_EQ(Ui().MRdLvl2Air->text(), "987.6");
  EXPECT_EQ(Ui().MRdLvl2Soil->text(), "-876.5");
  m.WallType = 3;  // the zig-zag wall's curves
  m.MomentAtZeroAxial[1][3][1][1] = 55.55;
  Form->CalcDoneNotify();
  EXPECT_EQ(Ui().MRdLvl1Air->text(), "55.5");
  m.WallType = 7;
  EXPECT_THROW(Form->CalcDoneNotify(), ERangeError);
}

// A real grab of the window as it stands after start-up, to be looked at.
TEST_F(MainFormTest, Screenshot) {
  Start();
  Form->resize(1184, 861);
  QApplication::processEvents();
  const QImage shot = Form->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QSize(1184, 861));
  ASSERT_TRUE(shot.save(QString::fromStdString((test::ArtifactsDir() / "MainWindow.png").string())));
  test::ExpectShowsWhole(*Form, "MainWindow");
  Ui().ToolBarPager->SetActivePage(0);
  Form->ToolBarPagerTabClick(Ui().ToolBarPager, 0);
  QApplication::processEvents();
  ASSERT_TRUE(Form->grab().toImage().save(
      QString::fromStdString((test::ArtifactsDir() / "MainWindowCodePage.png").string())));
  test::ExpectShowsWhole(*Form, "MainWindowCodePage");
}

}  // namespace
}  // namespace korvalinjari
