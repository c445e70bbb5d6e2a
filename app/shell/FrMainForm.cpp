#include "FrMainForm.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QScrollArea>
#include <QStatusTipEvent>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabBar>

#include "AppHelp.h"
#include "Application.h"
#include "AutomationHost.h"
#include "Checked.h"
#include "DesignCodeRules.h"
#include "ErrorUni.h"
#include "FrBetoni.h"
#include "FrCodeFrame.h"
#include "FrEditFrame.h"
#include "FrHarTer.h"
#include "FrMainFrame.h"
#include "FrPrintFrameTexts.h"
#include "FrTulval.h"
#include "FrMassFrame.h"
#include "FrProjFrame.h"
#include "FrResFrame1.h"
#include "FrResFrame2.h"
#include "FrSplash.h"
#include "FrTeras.h"
#include "FrVivuzFrame.h"
#include "GradientPanel.h"
#include "HeadlessStartup.h"
#include "Hints.h"
#include "IniFile.h"
#include "KaytMuutUi.h"
#include "KaytPara.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "ObjectTag.h"
#include "PictureField.h"
#include "PileDat.h"
#include "PileTypeStrip.h"
#include "ProductLists.h"
#include "QtTranslations.h"
#include "ResultLists.h"
#include "SheetPileDat.h"
#include "StatusBar.h"
#include "SystPack.h"
#include "TabEnter.h"
#include "UPrint.h"
#include "VivuzHzAzWall.h"
#include "VivuzKapJayk.h"
#include "VivuzMuut.h"
#include "VivuzMuutUi.h"
#include "VivuzText.h"
#include "WheelFocus.h"
#include "ui_FrMainForm.h"

namespace korvalinjari {

std::string ApplicationHelpFile;
TMainForm* MainForm = nullptr;

namespace {

// The price fields' hints: the comparison structure's word, and the first of the hints of the
// price kinds (two entries a kind).
constexpr int32_t kOriginalText = 33;
constexpr int32_t kFirstPriceHintText = 175;
// The resistances' hints: the parts, the faces and the moment resistance.
constexpr int32_t kUpperPartText = 1008;
constexpr int32_t kLowerPartText = 1009;
constexpr int32_t kOutsideText = 1010;
constexpr int32_t kInsideText = 1011;
constexpr int32_t kMomentResistanceText = 1012;

// The status bar's panels.
constexpr int kChangedPanel = 0;
constexpr int kHintPanel = 1;
constexpr int kVersionPanel = 2;

// The colour at the bottom of the caption panel's gradient (0x00BBGGRR).
constexpr uint32_t kCaptionPanelEndColor = 12764606;

QString Text(int index) {
  return QString::fromStdString(UIText(index));
}

// What the help service says when the help document cannot be opened.
std::string HelpMissingText(const std::string& file, bool installed) {
  if (InterfaceLanq == LanqFinnish)
    return installed ? "Ohjetiedostoa " + file + " ei voitu avata."
                     : "Ohjetiedostoa " + file + " ei ole asennettu.";
  return installed ? "The help file " + file + " could not be opened."
                   : "The help file " + file + " is not installed.";
}

// The captions of the page tabs carry a blank before and after the text.
QString PageCaption(int index) {
  return QStringLiteral(" %1 ").arg(Text(index));
}

}  // namespace

// ---- Creation ---------------------------------------------------------------------------------

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>()) {
  ui->setupUi(this);
  TMSFrame1 = ui->TMSFrame1;
  Res1Frame = ui->Res1Frame;
  PileFrame = ui->PileFrame;
  Res2Frame = ui->Res2Frame;
  MassFrame = ui->MassFrame;
  EditFrame = ui->EditFrame;
  CodeFrame = ui->CodeFrame;
  ProjFrame = ui->ProjFrame;
  CreateMenusAndActions();
  ConnectHandlers();
  SetUpLoadFields();
  FormCreate();
}

TMainForm::~TMainForm() {
  KapJaykInstance.SetDiagnostics(nullptr);
  FormDestroy();
  SetApplicationExceptionHandler(nullptr);
  SetHelpContextHandler(nullptr);
  AutomationHost().SetLastReleaseHandler(nullptr);
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::CreateMenusAndActions() {
  auto menu = [this](const char* name, std::initializer_list<QAction*> actions) {
    auto* m = new QMenu(this);
    m->setObjectName(QString::fromLatin1(name));
    for (QAction* a : actions)
      m->addAction(a);
    return m;
  };
  CodeMenu = menu("CodeMenu", {ui->FinCodeAction, ui->SweCodeAction, ui->NorCodeAction,
                               ui->GerCodeAction, ui->UKCodeAction, ui->NedCodeAction,
                               ui->PolCodeAction});
  SaksanNormi = ui->GerCodeAction;
  CodeOptionMenu = menu("CodeOptionMenu", {ui->CodeOption0Action, ui->CodeOption1Action,
                                           ui->CodeOption2Action});
  WallTypeMenu =
      menu("WallTypeMenu", {ui->ZavezErodAction, ui->VYPileWallAction, ui->ZigZagWallAction});
  LockTypeMenu = menu("LockTypeMenu", {});
  VxTypeMenu = menu("VxTypeMenu", {ui->SelectVXlPile, ui->SelectVYlPile});
  PileTypeMenu = menu("PileTypeMenu", {ui->EmptyPile, ui->FilledPile, ui->CompPileWithConcrete,
                                       ui->CompPileWithBars, ui->CompPileWithTube});
  EditSheetPilesMenu =
      menu("EditSheetPilesMenu", {ui->EditAnshanZizhu, ui->EditArcelor, ui->EditEmiratesSteel,
                                  ui->EditHoeschU, ui->EditHoeschZ, ui->EditVitkovice});
  ui->CodeMenuBtn->setMenu(CodeMenu);
  ui->CodeOptionsBtn->setMenu(CodeOptionMenu);
  ui->CodeOptionsBtn->setVisible(false);
  ui->WallTypeBtn->setMenu(WallTypeMenu);
  ui->LockTypeBtn->setMenu(LockTypeMenu);
  ui->PileTypeBtn->setMenu(PileTypeMenu);
  ui->SheetPilesEditBtn->setMenu(EditSheetPilesMenu);
  ui->SheetPilesEditBtn->setPopupMode(QToolButton::MenuButtonPopup);
  ui->SheetPilesEditBtn->setDefaultAction(ui->EditArcelor);

  ui->VXlGlowBtn->setDefaultAction(ui->SelectVXlPile);
  ui->VYlGlowBtn->setDefaultAction(ui->SelectVYlPile);
  ui->Capacity2Btn->setDefaultAction(ui->CapasityAction2);
  ui->Capacity3Btn->setDefaultAction(ui->CapasityAction3);
  ui->ConcStressBtn->setDefaultAction(ui->ConcStressAction);
  ui->ExcelBtn->setDefaultAction(ui->ExcelAction);
  ui->PileStrengtEditBtn->setDefaultAction(ui->EditPileStrengths);
  ui->VXlPileEditBtn->setDefaultAction(ui->EditVXlPiles);
  ui->VYlPileEditBtn->setDefaultAction(ui->EditVYlPiles);
  ui->SheetStrengtEditBtn->setDefaultAction(ui->EditSheetStrengths);
  ui->BarStrengthEditBtn->setDefaultAction(ui->EditBarStrength);
  ui->BarSizeEditBtn->setDefaultAction(ui->EditBarSize);
  ui->ConcreteEditBtn->setDefaultAction(ui->EditConcrete);
  ui->SaveIniGlowBtn->setDefaultAction(ui->SaveCostsAction);

  // The quick-access bar: save, open, exit.
  QStyle* s = style();
  ui->SaveAction->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
  ui->OpenAction->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
  ui->ExitAction->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
  ui->HelpAction->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
  ui->BuckingInfoIcon->setIcon(s->standardIcon(QStyle::SP_MessageBoxInformation));
  for (QAction* a : {ui->SaveAction, ui->OpenAction, ui->ExitAction}) {
    auto* button = new QToolButton(ui->ToolBarPager->QuickAccessBar());
    button->setObjectName(a->objectName() + "Btn");
    button->setDefaultAction(a);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ui->ToolBarPager->QuickAccessBar()->layout()->addWidget(button);
  }
  // F1 anywhere in the window, and the standard keys of the file commands: Ctrl+N a new design,
  // Ctrl+O open, Ctrl+S save, Ctrl+P the print page, Ctrl+Q exit.
  addActions({ui->HelpAction, ui->NewAction, ui->OpenAction, ui->SaveAction, ui->PrintAction,
              ui->ExitAction});

  // The partial factors, the design loads and the unit prices take their limits from the input
  // table.
  for (const TInputField& input : InputFields())
    ApplyInputLimits(input.Field, *input.Limits);
  // The project fields' length follows their texts (ShowProjectFields).
  for (TPictureField* f : {ui->ProjectFld, ui->PileIdentifierFld, ui->DesignerNameFld})
    f->SetDataType(TPictureFieldType::String);
  ui->SaveCostsAction->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
  for (TPictureLabel* l : {ui->MRdLvl1Air, ui->MRdLvl1Soil, ui->MRdLvl2Air, ui->MRdLvl2Soil}) {
    l->SetPictureMask("XXXX.X");
    l->setStyleSheet(QStringLiteral("color: #102040; font-weight: bold;"));
  }
  // The resistance symbol, as a rich-text label: M with the index Rd.
  ui->MrInfoLbl1->setStyleSheet(QStringLiteral("color: #102040; font-weight: bold;"));
  SetHTMLLabelText(ui->MrInfoLbl1, "M<sub>Rd</sub> =");
  ui->TopWallCapRdBtn->setChecked(true);
  ui->GraphModeAirFaceRdBtn->setChecked(true);

  // The status bar: the changed mark, the hint bar and the version.
  ui->StatusBar->AddPanel(178, Qt::AlignLeft);
  ui->StatusBar->AddPanel(751, Qt::AlignHCenter);
  ui->StatusBar->AddPanel(655, Qt::AlignRight);

  ui->PileAnimated->SetFrameCount(4);
  ui->PileAnimated->SetBitMap(DrawPileTypeStrip());
  ui->PileAnimated->setFixedWidth(48);

  TrayIcon = new QSystemTrayIcon(this);
  TrayIcon->setObjectName("TrayIcon");
  EnterAsTab = new TEnterAsTab(this);
  EnterAsTab->setObjectName("EnterAsTab");
  // The pages' scroll areas only carry controls: the keyboard goes to those (each brought into
  // view as it takes the focus), never to the area, which would show nothing.
  for (QScrollArea* area : findChildren<QScrollArea*>())
    area->setFocusPolicy(Qt::NoFocus);
}

void TMainForm::ConnectHandlers() {
  TRibbon* pager = ui->ToolBarPager;
  connect(pager, &TRibbon::PageChanging, this, [this, pager](int from, int to, bool* allow) {
    ToolBarPagerChanging(pager, from, to, *allow);
  });
  connect(pager, &TRibbon::TabClick, this,
          [this, pager](int page) { ToolBarPagerTabClick(pager, page); });
  connect(pager, &TRibbon::FileTabClick, this,
          [this, pager] { FileTabBtnClick(pager->FileTabButton()); });
  connect(pager, &TRibbon::HelpClick, this, [this, pager] { HelpActionExecute(pager); });

  auto onTrigger = [this](std::initializer_list<QAction*> actions, void (TMainForm::*handler)(QObject*)) {
    for (QAction* a : actions)
      connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
  };
  onTrigger({ui->FinCodeAction, ui->SweCodeAction, ui->NorCodeAction, ui->GerCodeAction,
             ui->UKCodeAction, ui->NedCodeAction, ui->PolCodeAction},
            &TMainForm::FinCodeActionExecute);
  onTrigger({ui->CodeOption0Action, ui->CodeOption1Action, ui->CodeOption2Action},
            &TMainForm::CodeOption0ActionExecute);
  onTrigger({ui->ZavezErodAction, ui->VYPileWallAction, ui->ZigZagWallAction},
            &TMainForm::ZavezErodActionExecute);
  onTrigger({ui->LockType0Action, ui->LockType1Action, ui->LockType2Action},
            &TMainForm::LockType0ActionExecute);
  onTrigger({ui->SelectVXlPile, ui->SelectVYlPile}, &TMainForm::SelectVxPileExecute);
  onTrigger({ui->EmptyPile, ui->FilledPile, ui->CompPileWithConcrete, ui->CompPileWithBars,
             ui->CompPileWithTube},
            &TMainForm::EmptyPileExecute);
  onTrigger({ui->CapasityAction2, ui->CapasityAction3, ui->ConcStressAction},
            &TMainForm::CapasityActionExecute);
  onTrigger({ui->ExcelAction}, &TMainForm::ExcelActionExecute);
  onTrigger({ui->SaveCostsAction}, &TMainForm::SaveCostsActionExecute);
  onTrigger({ui->NewAction}, &TMainForm::NewActionExecute);
  onTrigger({ui->OpenAction}, &TMainForm::OpenActionExecute);
  onTrigger({ui->SaveAction}, &TMainForm::SaveActionExecute);
  onTrigger({ui->PrintAction}, &TMainForm::PrintActionExecute);
  onTrigger({ui->ExitAction}, &TMainForm::ExitActionExecute);
  onTrigger({ui->HelpAction}, &TMainForm::HelpActionExecute);
  onTrigger({ui->EditVXlPiles, ui->EditVYlPiles}, &TMainForm::EditVXPilesExecute);
  onTrigger({ui->EditPileStrengths}, &TMainForm::EditPileStrengthsExecute);
  onTrigger({ui->EditArcelor, ui->EditHoeschZ, ui->EditHoeschU, ui->EditVitkovice,
             ui->EditAnshanZizhu, ui->EditEmiratesSteel},
            &TMainForm::EditHoeschUExecute);
  onTrigger({ui->EditSheetStrengths}, &TMainForm::EditSheetStrengthsExecute);
  onTrigger({ui->EditBarSize}, &TMainForm::EditBarSizeExecute);
  onTrigger({ui->EditBarStrength}, &TMainForm::EditBarStrengthExecute);
  onTrigger({ui->EditConcrete}, &TMainForm::EditConcreteExecute);

  for (TPictureField* f : {ui->PileSafety0Fld, ui->PileSafety1Fld, ui->BarSafetyFld,
                           ui->BetSafetyFld})
    connect(f, &TPictureField::AfterExit, this, &TMainForm::PileSafety0FldAfterExit);
  for (TPictureField* f : {ui->ProjectFld, ui->PileIdentifierFld, ui->DesignerNameFld})
    connect(f, &TPictureField::AfterExit, this, &TMainForm::ProjectFldAfterExit);
  for (const TPriceField& price : PriceFields())
    connect(price.Field, &TPictureField::AfterExit, this, &TMainForm::PileCostFld1AfterExit);
  connect(ui->DatePicker, &QDateEdit::dateChanged, this, [this] {
    if (!FShowingProject) ProjectFldAfterExit(ui->DatePicker);
  });
  connect(ui->DefaultCodeChkBox, &QCheckBox::clicked, this,
          [this] { DefaultCodeChkBoxClick(ui->DefaultCodeChkBox); });
  for (QRadioButton* b : {ui->PlastCalcRdBtn, ui->ElastCalcRdBtn})
    connect(b, &QRadioButton::clicked, this, [this, b] { PlastCalcRdBtnClick(b); });
  connect(ui->BucklingChkBox, &QCheckBox::clicked, this,
          [this] { BucklingChkBoxClick(ui->BucklingChkBox); });
  connect(ui->BuckingInfoIcon, &QToolButton::clicked, this,
          [this] { BuckingInfoIconClick(ui->BuckingInfoIcon); });
  for (QRadioButton* b : {ui->TopWallCapRdBtn, ui->BottomWallCapRdBtn})
    connect(b, &QRadioButton::clicked, this, [this, b] { TopWallCapRdBtnClick(b); });
  for (QRadioButton* b : {ui->GraphModeAirFaceRdBtn, ui->GraphModeSoilFaceRdBtn})
    connect(b, &QRadioButton::clicked, this, [this, b] { GraphModeRdBtnClick(b); });
}

void TMainForm::SetActionTags() {
  const std::pair<QObject*, int> tags[] = {
      {ui->FinCodeAction, 161},       {ui->SweCodeAction, 162},      {ui->NorCodeAction, 163},
      {ui->GerCodeAction, 166},       {ui->UKCodeAction, 167},       {ui->NedCodeAction, 170},
      {ui->PolCodeAction, 171},       {ui->CodeOption0Action, 0},    {ui->CodeOption1Action, 1},
      {ui->CodeOption2Action, 2},     {ui->ZavezErodAction, 1},      {ui->VYPileWallAction, 2},
      {ui->ZigZagWallAction, 3},      {ui->SelectVXlPile, 3},        {ui->SelectVYlPile, 4},
      {ui->EmptyPile, 0},             {ui->FilledPile, 1},           {ui->CompPileWithConcrete, 2},
      {ui->CompPileWithBars, 3},      {ui->CompPileWithTube, 4},     {ui->CapasityAction2, 0},
      {ui->CapasityAction3, 1},       {ui->ConcStressAction, 2},     {ui->EditVXlPiles, 3},
      {ui->EditVYlPiles, 4},          {ui->EditArcelor, 1},          {ui->EditHoeschZ, 2},
      {ui->EditHoeschU, 3},           {ui->EditVitkovice, 4},        {ui->EditAnshanZizhu, 5},
      {ui->EditEmiratesSteel, 6},     {ui->TopWallCapRdBtn, 1},      {ui->BottomWallCapRdBtn, 2},
      {ui->GraphModeAirFaceRdBtn, 1}, {ui->GraphModeSoilFaceRdBtn, 2}};
  for (const auto& [object, tag] : tags)
    SetTag(object, tag);
  FCodeOptionArray = {ui->CodeOption0Action, ui->CodeOption1Action, ui->CodeOption2Action};
  FLockTypeArray = {ui->LockType0Action, ui->LockType1Action, ui->LockType2Action};
}

void TMainForm::FormCreate() {
  // The file menu's item colours are the file menu frame's own: nothing to set for them here.
  // The file menu and its print page work on the input frame.
  TMSFrame1->RegisterCalculatationFrame(PileFrame);
  // The automation-server state.
  ServerInitFailed = false;
  FFormLanq = LanqFinnish;
  FClientNotifyServerEvent = FClientNotifyServerError = FClientNotifyServerDone = nullptr;
  FClientNotifyServerExit = FClientNotifyServerStarted = FClientNotifyServerClosing = nullptr;
  ShowTrayImage(0);
  AutomationHost().SetLastReleaseHandler([this](bool& shutdown) { ComServerLastRelease(shutdown); });
  // The help file beside the program, and the handlers of exceptions and help requests.
  ProgramFolder = ExtractFilePath(ExecutablePath());
  ApplicationHelpFile = ProgramFolder + "Korvalinjari_Fin.chm";
  SetApplicationExceptionHandler([this](const std::exception& e) { AppException(e); });
  SetHelpContextHandler([](int helpCtx) {
    if (OpenHelpFile(ApplicationHelpFile, helpCtx)) return;
    ShowAppMessage(HelpMissingText(ApplicationHelpFile, FileExists(ApplicationHelpFile)),
                   mtInformation, Btn(mbOK), 0);
  });
  // The mouse wheel turns a control that sets a value (a drop-down box, a spin box, a slider or
  // scroll bar of a value) only while it has the focus; otherwise it scrolls the page, in every
  // window of the program.
  FWheelFocusRule = std::make_unique<TWheelFocusRule>();
  FQtTranslations = std::make_unique<TQtTranslations>();
  ui->ToolBarPager->SetCaption(QStringLiteral("Korvalinjari"));
  InstallCalcNoticeHandler();
  // What the input frame tells the window about its calculations.
  PileFrame->FCalcDoneEvent = [this] { CalcDoneNotify(); };
  PileFrame->FCalcStoppedEvent = [this](const std::string& reason) { CalcStoppedNotify(reason); };
  PileFrame->FCalcMessageEvent = [this](const std::string& text) { ShowCalcMessage(text); };
  PileFrame->FResultPicturesEvent = [this] { Res1Frame->SetGraphMode(Res1Frame->GraphMode()); };
  PileFrame->FEditFrame = EditFrame;
  // Page identifiers.
  TRibbon* pager = ui->ToolBarPager;
  FFilePageId = 0;
  FCodePageId = pager->indexOf(ui->CodePage);
  FProjPageId = pager->indexOf(ui->ProjectPage);
  FPilePageId = pager->indexOf(ui->PilePage);
  FResPageId = pager->indexOf(ui->ResultsPage);
  FSecPageId = pager->indexOf(ui->SectionPage);
  FMassPageId = pager->indexOf(ui->MassPage);
  FEditPageId = pager->indexOf(ui->EditorsPage);
  SetActionTags();
  // The default design code until the settings are read.
  CodeFromActionTag(161, DesignModel.DefaultDesignCode);
  InitLanguageTexts();
  // The product databases; files of an older version found in the old place were moved.
  TCreateVariablesResultData moved;
  CreateVariables(moved);
  if (moved.WereOldBinFilesMoved)
    ShowAppMessage(OldBinFilesMovedText(moved), mtInformation, Btn(mbOK), 0);
  // The bar list and the capacity curve lists.
  CreateBarList();
  CreateCurveLists();
  // The start-up timer stays off until the window shows.
  TimerOn = false;
  TimerTicks = 0;
  // The frames that the pages show.
  SubFrames = {CodeFrame, ProjFrame, PileFrame, Res1Frame, Res2Frame, MassFrame, EditFrame};
}

// ---- First show -------------------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TMainForm::ApplyRibbonSizes() {
  const int textHeight = QFontMetrics(font()).boundingRect(QStringLiteral("XXX")).height();
  const int h = CheckedAdd(textHeight, 15);
  TRibbon* pager = ui->ToolBarPager;
  pager->SetFileTabSize(90, h);
  pager->SetTabHeight(h);
  ui->PileTypeToolBar->layout()->activate();
  const QRect buckling = ui->BucklingChkBox->geometry();
  int height = CheckedAdd(textHeight, pager->FileTabButton()->y());
  height = CheckedAdd(height, h);
  height = CheckedAdd(height, buckling.top());
  height = CheckedAdd(height, buckling.height());
  height = CheckedAdd(height, 5);
  // The tool bars here are laid out by the platform's layouts: the ribbon takes the taller of
  // that height and the one its pages ask for, so that no control is cut off.
  int pages = 0;
  for (int i = 0; i < pager->count(); ++i)
    pages = std::max(pages, pager->widget(i)->sizeHint().height());
  pager->SetExpandedHeight(std::max(height, CheckedAdd(pages, CheckedAdd(h, 8))));
}

void TMainForm::FormShow() {
  // Nothing reacts to the controls until the window holds its first design.
  FAlustettu = false;
  // The load boxes shown as the design asks.
  ui->GiveNChkBoxLevel1->setChecked(DesignModel.LevelLoads[1].ShowN);
  ui->GiveMChkBoxLevel1->setChecked(DesignModel.LevelLoads[1].ShowM);
  ui->GiveNChkBoxLevel2->setChecked(DesignModel.LevelLoads[2].ShowN);
  ui->GiveMChkBoxLevel2->setChecked(DesignModel.LevelLoads[2].ShowM);
  ApplyRibbonSizes();
  // The help of the pile page, and the version in the status bar.
  DesignModel.HelpContextId = kPageHelpContexts[2];
  ui->StatusBar->SetPanelText(kVersionPanel,
                              QString::fromStdString("Ver  " + ProgramVersion));
  TMSFrame1->PrintFrame()->SetFormStrings(PrintFrameTextsStart, UIStrings.get());
  ShowSubFrame(PileFrame);
  // The settings file in the user's folder, one of an older version moved there first.
  KorvalinjariIni =
      std::make_unique<TIniFile>(GetIniFileName(2, MakerFolderName, ProgramName));
  MoveIniToUserFolder();
  // The user's settings, the interface language among them, before the databases are read, so
  // that their messages speak it (a language file of the wrong length is reported once, when the
  // language is applied).
  ReadUserSettings(*KorvalinjariIni, "Settings", 0);
  LoadLanguageTexts(false);
  SetDataFileMessages();
  // The user groups of the profile catalogue, then the product lists, read and offered in the
  // selection boxes.
  ReadUserGroups();
  ReadProductLists();
  FillSelectionBoxes();
  // The pile page opens first.
  FActivePage = FPilePageId;
  ui->ToolBarPager->SetActivePage(FPilePageId);
  if (!PileTypeMenu->actions().isEmpty())
    ui->PileTypeBtn->setText(PileTypeMenu->actions().first()->text());
  ReadIniSettings();
  // The choices that depend on the user group.
  UserChanged();
  // A new design proposes the second concrete.
  if (auto* concrete = PileFrame->findChild<QComboBox*>(QStringLiteral("ConcStrengthCbBox"));
      concrete != nullptr && concrete->count() > 1)
    concrete->setCurrentIndex(1);
  // Every change in the pile and quantity frames marks the design changed.
  PileFrame->FDimChangedEvent = [this](QObject* sender) { MarkModelChanged(sender); };
  MassFrame->FDesignChangedEvent = [this](QObject* sender) { MarkModelChanged(sender); };
  // A plain start (no automation client) runs the start-up timer.
  if (StartMode == 0) {
    TimerTicks = 1;
    TimerOn = true;
    StartStartUpTimer();
  }
  // Colours, texts and print texts of the interface language.
  ChangePictureColors();
  ChangeLanguage();
  LoadPrintTexts();
  FHintBarOn = ShowHintBar;
  ui->StatusBar->SetPanelText(kHintPanel, QString());
  // The code's partial factors apply from now on.
  FInitCode = true;
  // A new design with its project fields, unit prices and name.
  ResetDesignModel();
  ShowProjectFields();
  ShowUnitPrices();
  ui->FileNameFld->setText(QString::fromStdString(DesignModel.CurrentFileName));
  // Every code and page open to the user.
  for (QAction* a : CodeMenu->actions())
    a->setEnabled(true);
  SaksanNormi->setEnabled(false);
  for (int i = 0; i < ui->ToolBarPager->count(); ++i)
    ui->ToolBarPager->setTabEnabled(i, true);
  DisableLaterActions();
  NormiChangeActionExecute(ui->FinCodeAction);
  // The default-code box is checked, and locked, when the code is the default.
  const bool isDefault = DesignModel.DefaultDesignCode[1] == DesignModel.DesignCode[1];
  ui->DefaultCodeChkBox->setChecked(isDefault);
  ui->DefaultCodeChkBox->setEnabled(!isDefault);
  // The calculation modes of the design.
  ui->PlastCalcRdBtn->setChecked(DesignModel.PlasticMode == 1);
  ui->ElastCalcRdBtn->setChecked(DesignModel.PlasticMode == 2);
  ui->BucklingChkBox->setChecked(DesignModel.BucklingMode == 1);
  BuildHzAzWallTable();
  // The frames hold the new design.
  PileFrame->AlustaMuuttujat();
  MassFrame->AlustaMuuttujat();
  PileFrame->AsetaArvot();
  MassFrame->AsetaArvot();
  // The default wall type, pile series and fill.
  ZavezErodActionExecute(nullptr);
  SelectVxPileExecute(ui->SelectVYlPile);
  EmptyPileExecute(ui->EmptyPile);
  // The default design code, where it is another than the first.
  CodeFromActionTag(DesignModel.DefaultDesignCode[1], DesignModel.DesignCode);
  if (DesignModel.DefaultDesignCode[1] != 161) FinCodeActionExecute(nullptr);
  // The window holds its design: what follows reacts to changes.
  FAlustettu = true;
  // A file or command named on the command line.
  TMSFrame1->CheckStartUpParams();
  // A note for support: the start-up is complete.
  LogWrite("Main window shown", LogLevel::Info);
}

void TMainForm::FillSelectionBoxes() {
  PileFrame->FillSelectionBoxes();
}

// What needs the parts of the program that are not built yet: every action is built now.
void TMainForm::DisableLaterActions() {}

// ---- Pages and frames -------------------------------------------------------------------------

void TMainForm::ToolBarPagerTabClick(QObject* Sender, int PageIndex) {
  (void)Sender;
  ui->ToolBarPager->Expand();
  ui->BottomPanel->show();
  ui->BottomCapPanel->show();
  if (PageIndex < 0 || PageIndex >= static_cast<int>(SubFrames.size())) RaiseRangeError();
  ShowSubFrame(SubFrames[static_cast<std::size_t>(PageIndex)]);
  if (PageIndex == FMassPageId) MassFrame->LaskeMassat();
  const int help = kPageHelpContexts[PageIndex];
  if (help >= 0) DesignModel.HelpContextId = help;
  FActivePage = PageIndex;
}

void TMainForm::ToolBarPagerChanging(QObject* Sender, int FromPage, int ToPage,
                                     bool& AllowChange) {
  (void)Sender;
  AllowChange = true;
  if (!FAlustettu) return;
  if (FromPage == FCodePageId) ReadPartialFactors();
  if (FromPage == FPilePageId) {
    PileFrame->NoudaArvot();
    UpdateLoadToolBars(Res1Frame->GraphMode());
  }
  if (FromPage == FEditPageId) {
    PileFrame->UpdateComboBoxLists();
    PileFrame->NoudaArvot();
  }
  if (ToPage == FEditPageId) EditFrame->SetChangedFlagsToFalse();
}

void TMainForm::ShowFileMenu() {
  for (QWidget* frame : SubFrames)
    frame->hide();
  TMSFrame1->show();
  TMSFrame1->ActivateFrame();
}

void TMainForm::FileTabBtnClick(QObject* Sender) {
  (void)Sender;
  if (DesignModel.HelpContextId == kPageHelpContexts[2]) PileFrame->NoudaArvot();
  const int fileHelp = TMSFrame1->ActiveFileHelpIndex();
  DesignModel.HelpContextId = fileHelp < 0 ? kFileMenuHelpContext : fileHelp;
  ui->ToolBarPager->Collapse();
  ui->BottomPanel->hide();
  ui->BottomCapPanel->hide();
  ShowFileMenu();
}

void TMainForm::HelpActionExecute(QObject* Sender) {
  (void)Sender;
  ApplicationHelpContext(DesignModel.HelpContextId);
}

void TMainForm::ShowSubFrame(QWidget* Frame) {
  TMSFrame1->hide();
  for (QWidget* frame : SubFrames)
    if (frame != Frame) frame->hide();
  if ((Frame == Res1Frame || Frame == Res2Frame) && !DesignModel.ResultsCurrent)
    PileFrame->StartAccurateCalculation();
  Frame->show();
}

void TMainForm::SetCalcFrame(int Mode, bool DoClick2) {
  // A new or loaded design is set up before anything reacts to it. Until the pages are filled
  // from it, their fields show the design before it, and nothing of them is taken into it: not
  // the pile page's on-demand values, nor the field that had the focus (its edit ended before
  // the design was left), when its page is hidden.
  if (Mode == 1 || Mode == 2) {
    FAlustettu = false;
    PileFrame->FAlustettu = false;
    DropFocusedField(this);
  }
  if (DoClick2) FileTabBtnClick(ui->ToolBarPager->FileTabButton());
  // The pile page for a design, else the page that was active.
  const int page = Mode != 0 ? FPilePageId : FActivePage;
  ui->ToolBarPager->SetActivePage(page);
  ToolBarPagerTabClick(ui->ToolBarPager, page);
  // The design's name, and the changed mark only for a changed design (an opened design whose
  // products the user has renamed since it was saved is one).
  ui->FileNameFld->setText(QString::fromStdString(DesignModel.CurrentFileName));
  ui->StatusBar->SetPanelText(kChangedPanel, DesignModel.ModelChanged ? Text(4) : QString());
  // A page change alone ends here; a design sets the controls from its model.
  if (Mode == 0) return;
  FInitCode = Mode == 2;
  ZavezErodActionExecute(nullptr);
  LockType0ActionExecute(nullptr);
  if (DesignModel.PileSeries == PileSeriesVX) {
    ui->VXlGlowBtn->setChecked(true);
    SelectVxPileExecute(ui->SelectVXlPile);
  } else if (DesignModel.PileSeries == PileSeriesVY) {
    ui->VYlGlowBtn->setChecked(true);
    SelectVxPileExecute(ui->SelectVYlPile);
  }
  QAction* const fills[] = {ui->EmptyPile, ui->FilledPile, ui->CompPileWithConcrete,
                            ui->CompPileWithBars, ui->CompPileWithTube};
  if (DesignModel.FillType >= 0 && DesignModel.FillType <= 4)
    EmptyPileExecute(fills[DesignModel.FillType]);
  if (DesignModel.PlasticMode == 1) ui->PlastCalcRdBtn->setChecked(true);
  if (DesignModel.PlasticMode == 2) ui->ElastCalcRdBtn->setChecked(true);
  ui->BucklingChkBox->setChecked(DesignModel.BucklingMode == 1);
  FinCodeActionExecute(nullptr);
  ShowProjectFields();
  ShowUnitPrices();
  PileFrame->AsetaArvot();
  MassFrame->AsetaArvot();
  FAlustettu = true;
  FInitCode = true;
}

void TMainForm::NewCalcModel() {
  ResetDesignModel();
  // A new design chooses its piles anew, as at the start: each proposes its size and steel.
  DesignModel.SelectedPile[1] = DesignModel.SelectedPile[2] = nullptr;
  ShowProjectFields();
  ShowUnitPrices();
  SetCalcFrame(2, true);
}

void TMainForm::CalcDoneNotify() {
  const TDesignModel& m = DesignModel;
  ui->PileNameFld->setText(
      QString::fromStdString(m.PileRecs[1].PileName + " | " + m.PileRecs[2].PileName));
  ui->SteelGradeFld->setText(
      QString::fromStdString(m.SteelRecs[1].TerLujTxt + " | " + m.SteelRecs[2].TerLujTxt));
  const int32_t row = PileIdForWallType(m.WallType, 0);
  if (row < 1 || row > 3) RaiseRangeError();
  const auto& mrd = m.MomentAtZeroAxial[1][row];
  ui->MRdLvl1Air->SetAsFloat(mrd[1][1]);
  ui->MRdLvl1Soil->SetAsFloat(mrd[1][2]);
  ui->MRdLvl2Air->SetAsFloat(mrd[2][1]);
  ui->MRdLvl2Soil->SetAsFloat(mrd[2][2]);
  // The design loads shown with the interaction graph are checked on the new curves.
  if (Res1Frame->GraphMode() == 1) CheckLoadInput();
  Res1Frame->UpdateValues();
  Res2Frame->UpdateValues();
}

void TMainForm::CalcStoppedNotify(const std::string& Reason) {
  for (TPictureLabel* l : {ui->MRdLvl1Air, ui->MRdLvl1Soil, ui->MRdLvl2Air, ui->MRdLvl2Soil})
    l->SetNotApplicable();
  ShowCalcMessage(Reason);
}

void TMainForm::ShowCalcMessage(const std::string& Text) {
  const QString text = QString::fromStdString(Text);
  if (text.isEmpty()) {
    // A hint shown since the message stays.
    if (!FCalcMessage.isEmpty() && ui->StatusBar->PanelText(kHintPanel) == FCalcMessage)
      ui->StatusBar->SetPanelText(kHintPanel, QString());
  } else {
    ui->StatusBar->SetPanelText(kHintPanel, text);
  }
  FCalcMessage = text;
}

void TMainForm::MarkModelChanged(QObject* Sender) {
  (void)Sender;
  if (!FAlustettu || DesignModel.ModelChanged) return;
  DesignModel.ModelChanged = true;
  ui->StatusBar->SetPanelText(kChangedPanel, Text(4));
}

void TMainForm::UserChanged() {
  PileFrame->FillConcreteBox();
  Res2Frame->UpdateCustomCapPointVisibility();
}

void TMainForm::ShowHintOnBar(const QString& Hint) {
  ui->StatusBar->SetPanelText(kHintPanel, Hint);
}

void TMainForm::SetHintBarOn(bool On) {
  FHintBarOn = On;
  if (!On) ui->StatusBar->SetPanelText(kHintPanel, QString());
}

bool TMainForm::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    if (FHintBarOn) ShowHintOnBar(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

int TMainForm::GetCurrentIndex(const QMenu* Menu) {
  const auto actions = Menu->actions();
  for (int i = 0; i < actions.size(); ++i)
    if (actions[i]->isChecked()) return i;
  return 0;
}

// ---- Colours and texts ------------------------------------------------------------------------

void TMainForm::ChangePictureColors() {
  ui->BottomCapPanel->SetColors(ColorFromBgr(DrawingColors->GetColor(0)),
                                ColorFromBgr(kCaptionPanelEndColor));
  TMSFrame1->ChangeColors();
  PileFrame->ChangePictureColors();
  Res1Frame->ChangePictureColors();
  Res2Frame->ChangePictureColors();
}

void TMainForm::ChangeLanguage() {
  LoadLanguageTexts();
  if (!UIStrings) return;
  SetDataFileMessages();
  // The maker's web address of the information page, by language (Finnish, Swedish, other).
  TMSFrame1->SetSelvikURL(InterfaceLanq == LanqFinnish   ? kMakerUrlFinnish
                          : InterfaceLanq == LanqSwedish ? kMakerUrlSwedish
                                                         : kMakerUrlOther);
  // Fonts on this platform hold every script: there is no character set to choose.
  FFormLanq = InterfaceLanq;
  ApplyQtTranslations();
  int helpResult = 0;
  ApplicationHelpFile = GetHelpFileName("Korvalinjari", 1, helpResult);
  // The window's own captions and hints, then those of the choices.
  ApplyTexts();
  ApplyChoiceCaptions();
  // The frames' own texts.
  TMSFrame1->ChangeLanguage();
  PileFrame->ChangeLanguage();
  Res1Frame->ChangeLanguage();
  Res2Frame->ChangeLanguage();
  MassFrame->ChangeLanguage();
  EditFrame->ChangeLanguage();
  // The names of the product lists, then the printer's texts.
  ApplyProductListNames();
  MyPrinter.SetPrintStrings(PrinterTextBase, PrintStrings.get());
  // The changed mark of the status bar, where it shows.
  if (!ui->StatusBar->PanelText(kChangedPanel).isEmpty())
    ui->StatusBar->SetPanelText(kChangedPanel, Text(4));
}

void TMainForm::ApplyQtTranslations() {
  // Qt's own dialogs and boxes speak Finnish in the Finnish interface; English otherwise.
  const std::string language = InterfaceLanq == LanqFinnish ? "fi" : "";
  if (!FQtTranslations->Apply(language))
    LogWrite("Qt's texts stay in English: no translation " + QtTranslationFile(language),
             LogLevel::Warning);
}

void TMainForm::ApplyTexts() {
  // Each control or action with the number of its caption and of its hint (-1: none). A hint
  // holds the tool tip before its vertical bar and the hint bar's text after it.
  struct TTextPlace {
    QObject* Target;
    int Caption;
    int Hint;
  };
  const Ui::TMainForm& u = *ui;
  const TTextPlace places[] = {
      {u.OpenAction, -1, 100},
      {u.SaveAction, -1, 101},
      {u.ExitAction, -1, 102},
      {u.ToolBarPager->FileTabButton(), 105, -1},
      {u.FinCodeAction, 34, -1},
      {u.SweCodeAction, 35, -1},
      {u.NorCodeAction, 36, -1},
      {u.GerCodeAction, 37, -1},
      {u.UKCodeAction, 38, -1},
      {u.NedCodeAction, 39, -1},
      {u.PolCodeAction, 53, -1},
      {u.CodeToolBar, 115, -1},
      {u.CodeMenuBtn, -1, 116},
      {u.DefaultCodeChkBox, 118, 119},
      {u.SafetyFactorToolBar, 120, -1},
      {u.PileSafetyLbl, 121, -1},
      {u.PileSafety0Fld, -1, 122},
      {u.PileSafety1Fld, -1, 123},
      {u.BarSafetyLbl, 124, -1},
      {u.BarSafetyFld, -1, 125},
      {u.BetSafetyLbl, 126, -1},
      {u.BetSafetyFld, -1, 127},
      {u.ProjectToolBar, 130, -1},
      {u.ProjectLbl, 131, -1},
      {u.ProjectFld, -1, 132},
      {u.PileIdentifierLbl, 133, -1},
      {u.PileIdentifierFld, -1, 134},
      {u.DesignerNameLbl, 135, -1},
      {u.DesignerNameFld, -1, 136},
      {u.DateLbl, 137, -1},
      {u.DatePicker, -1, 138},
      {u.FileNameLbl, 139, -1},
      {u.WallTypeToolBar, 140, -1},
      {u.WallTypeBtn, -1, 141},
      {u.LockTypeBtn, -1, 142},
      {u.VxTypeToolBar, 143, -1},
      {u.PileTypeToolBar, 144, -1},
      {u.PileTypeBtn, -1, 145},
      {u.PlastCalcRdBtn, 146, 147},
      {u.ElastCalcRdBtn, 148, 149},
      {u.BucklingChkBox, 150, 151},
      {u.ZavezErodAction, 55, 56},
      {u.VYPileWallAction, 57, 58},
      {u.ZigZagWallAction, 59, 60},
      {u.SelectVXlPile, 64, 65},
      {u.SelectVYlPile, 66, 67},
      {u.EmptyPile, 70, 71},
      {u.FilledPile, 72, 73},
      {u.CompPileWithConcrete, 74, 75},
      {u.CompPileWithBars, 76, 77},
      {u.CompPileWithTube, 78, 79},
      {u.GrapsToolBar, 160, -1},
      // The graph buttons show their actions, captions and hints included.
      {u.CapasityAction2, 1054, 162},
      {u.CapasityAction3, 1055, 163},
      {u.ConcStressAction, 1056, 164},
      {u.GiveNChkBoxLevel1, 1017, -1},
      {u.GiveMChkBoxLevel1, 1018, -1},
      {u.GiveNChkBoxLevel2, 1017, -1},
      {u.GiveMChkBoxLevel2, 1018, -1},
      {u.MNVToolBarLevel1, 380, -1},
      {u.MNVToolBarLevel2, 381, -1},
      {u.TableModeToolBar, 165, -1},
      {u.TopWallCapRdBtn, 166, 167},
      {u.BottomWallCapRdBtn, 168, 169},
      {u.ExcelToolBar, 170, -1},
      {u.ExcelAction, -1, 171},
      {u.GraphModeAirFaceRdBtn, 173, 173},
      {u.GraphModeSoilFaceRdBtn, 172, 172},
      {u.CostToolBar, 175, -1},
      {u.PileCostLbl1, 176, -1},
      {u.SheetCostLbl1, 178, -1},
      {u.LockCostLbl1, 180, -1},
      {u.PileCoatLbl1, 182, -1},
      {u.SheetCoatLbl1, 184, -1},
      {u.SaveCostsAction, 186, 187},
      {u.PileEditToolBar, 190, -1},
      {u.EditVXlPiles, 191, 192},
      {u.EditVYlPiles, 193, 194},
      {u.EditPileStrengths, 195, 196},
      {u.SheetEditToolBar, 197, -1},
      {u.EditArcelor, 198, 199},
      {u.EditHoeschU, 200, 201},
      {u.EditHoeschZ, 202, 203},
      {u.EditVitkovice, 204, 205},
      {u.EditSheetStrengths, 206, 207},
      {u.EditAnshanZizhu, 208, 209},
      {u.BarEditToolBar, 210, -1},
      {u.EditBarSize, 211, 212},
      {u.EditBarStrength, 213, 214},
      {u.ConcEditToolBar, 215, -1},
      {u.EditConcrete, 216, 217},
      {u.EditEmiratesSteel, 218, 219},
      {u.PileNameLbl, 220, -1},
      {u.SteelGradeLbl, 221, -1},
      {u.FdInfoLbl, 223, -1},
  };
  for (const TTextPlace& place : places) {
    if (place.Caption >= 0) {
      if (auto* bar = qobject_cast<TRibbonToolBar*>(place.Target))
        bar->SetCaption(Text(place.Caption));
      else
        place.Target->setProperty("text", Text(place.Caption));
    }
    if (place.Hint >= 0) {
      if (auto* action = qobject_cast<QAction*>(place.Target))
        SetActionHint(action, UIText(place.Hint));
      else
        SetControlHint(qobject_cast<QWidget*>(place.Target), UIText(place.Hint));
    }
  }
  for (int page = 0; page < 7; ++page)
    ui->ToolBarPager->setTabText(page, PageCaption(106 + page));
  // The price fields: the hint of their kind with the maker's word or "original" twice.
  for (const TPriceField& price : PriceFields()) {
    const std::string word = price.Owner == 1 ? "Tavo" : UIText(kOriginalText);
    SetControlHint(price.Field,
                   FormatMessageText(UIText(kFirstPriceHintText + 2 * price.Kind), {word, word}));
  }
  SetHTMLLabelText(ui->BucklingInfoLbl, UIText(152));
  // The resistance labels: the moment resistance with the level, the face and the level.
  const std::pair<TPictureLabel*, std::array<int, 2>> resistances[] = {
      {ui->MRdLvl1Air, {kUpperPartText, kOutsideText}},
      {ui->MRdLvl1Soil, {kUpperPartText, kInsideText}},
      {ui->MRdLvl2Air, {kLowerPartText, kOutsideText}},
      {ui->MRdLvl2Soil, {kLowerPartText, kInsideText}}};
  for (const auto& [label, words] : resistances)
    SetControlHint(label,
                   FormatMessageText(UIText(kMomentResistanceText),
                                     {UIText(words[0]), UIText(words[1]), UIText(words[0])}));
}

void TMainForm::ApplyChoiceCaptions() {
  const auto codeItems = CodeMenu->actions();
  ui->CodeMenuBtn->setText(codeItems[GetCurrentIndex(CodeMenu)]->text());
  const int wall = DesignModel.WallType;
  if (wall >= 1 && wall <= 3) ui->WallTypeBtn->setText(Text(55 + 2 * (wall - 1)));
  const int lockTexts[] = {61, 62, 63};
  if (DesignModel.LockType >= 1 && DesignModel.LockType <= 3)
    ui->LockTypeBtn->setText(Text(lockTexts[DesignModel.LockType - 1]));
  if (DesignModel.FillType >= 0 && DesignModel.FillType <= 4)
    ui->PileTypeBtn->setText(Text(70 + 2 * DesignModel.FillType));
}

void TMainForm::ApplyProductListNames() {
  auto name = [](auto& list, int index) {
    if (list) list->SetListName(UIText(index));
  };
  for (auto& list : VxPileLists)
    name(list, 40);
  for (auto& list : VyPileLists)
    name(list, 41);
  for (auto& list : PileSteelLists)
    name(list, 42);
  for (auto& list : ConcreteLists)
    name(list, 43);
  for (auto& list : BarSteelLists)
    name(list, 44);
  for (auto& list : BarSizeLists)
    name(list, 45);
  const std::pair<int32_t, int> makers[] = {{MakerArcelorMittal, 46}, {MakerHoeschU, 47},
                                            {MakerHoeschZ, 48},       {MakerVitkovice, 49},
                                            {MakerZizhu, 51},         {MakerEmiratesSteel, 52}};
  for (const auto& [maker, index] : makers)
    for (auto& list : SheetPileLists[maker])
      name(list, index);
  for (auto& list : SheetPileSteelLists)
    name(list, 50);
}

}  // namespace korvalinjari
