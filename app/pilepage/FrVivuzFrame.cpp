/*
 * Fills the controls of the wall's input page from the global DesignModel, takes the user's
 * entries back into it and starts the recalculation of resistances. The constructor builds and
 * connects the controls, the fill methods load the lists, and AsetaArvot then shows a design and
 * sets FAlustettu. A user's choice in a box runs its handler, and leaving a field runs FieldExit,
 * which reports a changed entry through NotifyDataChanged. That notice is held back while
 * FAlustettu is false or FRefillDepth is above 0. Refilled product boxes get the design's own
 * products selected again.
 */
#include "FrVivuzFrame.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <tuple>
#include <vector>

#include "Betoni.h"
#include "BinDataUi.h"
#include "CoordBox.h"
#include "DatabaseChanges.h"
#include "DesignCodeRules.h"
#include "ErrorUni.h"
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "FrVivuzFrameParts.h"
#include "Hints.h"
#include "KaytMuutUi.h"
#include "ObjectTag.h"
#include "PictureField.h"
#include "PictureLabel.h"
#include "PileDat.h"
#include "ProductLists.h"
#include "SheetPileDat.h"
#include "VivuzCalc.h"
#include "VivuzFile.h"
#include "VivuzHzAzWall.h"
#include "VivuzMuut.h"
#include "VivuzMuutUi.h"
#include "VivuzText.h"
#include "ui_FrVivuzFrame.h"

namespace korvalinjari {

namespace {

// The words of the two wall levels in the hints of either level's fields.
constexpr int32_t kUpperWallText = 26;
constexpr int32_t kLowerWallText = 27;
// The hints that a field of the designed wall and the same field of the comparison structure,
// or of either level, share.
constexpr int32_t kSheetMakerHintText = 273;
constexpr int32_t kSheetTypeHintText = 275;
constexpr int32_t kSheetAngleHintText = 279;
constexpr int32_t kCo2HintText = 338;
constexpr int32_t kCustomWallHintText = 982;
// The first item of the inner-tube box.
constexpr int32_t kNoInnerTubeText = 327;
// The two items of the comparison structure's wall type.
constexpr int32_t kTubeWallTypeText = 956;
constexpr int32_t kHzAzWallTypeText = 957;
// The resistances' hints: the parts, the faces, and the moment, axial and shear resistance.
constexpr int32_t kUpperPartText = 1008;
constexpr int32_t kLowerPartText = 1009;
constexpr int32_t kOutsideText = 1010;
constexpr int32_t kInsideText = 1011;
constexpr int32_t kMomentResistanceText = 1012;
constexpr int32_t kAxialResistanceText = 1013;
constexpr int32_t kShearResistanceText = 1014;
// The caption of the section class.
constexpr int32_t kClassText = 1052;
// The message of the products the lists lost, and those the design takes in their place.
constexpr int32_t kProductsReplacedText = 623;

// Bar counts offered besides 0: none for 1 to 3 bars.
constexpr int32_t kFirstBarCount = 4;
// With the item for 0 bars first, 4 to 30 make 28 items: 4 bars is item 1 and 30 bars is item 27.
// An item's position is therefore not its count, and code that knows a count has to go through the
// item data, as BarNumberCboBoxSetSel does.
constexpr int32_t kLastBarCount = 30;
constexpr int32_t kLastBundle = 3;

// The grey of the products out of production (RGB 128, 128, 128).
const QColor kOutOfProductionColor(128, 128, 128);

QString Text(int index) {
  return QString::fromStdString(UIText(index));
}

// Items whose data is an integer: (text, number).
void FillIntCombo(QComboBox* combo, const std::vector<std::pair<std::string, int32_t>>& items,
                  int select) {
  // clear() drops the selection, and Qt selects the first item by itself when an empty box gets
  // one, so the index is set last. A select outside the items, such as -1, or 28 in a box of 28,
  // falls back to item 0.
  combo->clear();
  for (const auto& [text, value] : items)
    combo->addItem(QString::fromStdString(text), value);
  combo->setCurrentIndex(select >= 0 && select < combo->count() ? select : 0);
}

// " 4 kpl": a blank, the number, a blank and text 20.
std::string CountText(int32_t n) {
  return " " + std::to_string(n) + " " + UIText(20);
}

// Selects the box's item of a chosen product: by its file id, else by its name, else item 0.
template <class TItem>
void SelectFoundAgain(QComboBox* box, double fileId, const std::string& name) {
  // Three results are possible: the product's own item, item 0 where the product is gone from a
  // list that has others, and -1 where the box is empty. Setting the index runs none of the choice
  // handlers, because they are connected to activated, which Qt emits for the user's choices only.
  // A caller that needs the consequences has to call the handler itself.
  TItemList items;
  ComboToItems(box, items);
  const int at = FindItemByFileIdOrName<TItem>(items, fileId, name);
  box->setCurrentIndex(at >= 0 ? at : items.Empty() ? -1 : 0);
}

// A box of sheet piles: the design's own profile found again, and none for a design without a
// profile, whatever the maker's list offers.
void SelectSheetPileFoundAgain(QComboBox* box, const TSheetPileRec& rec) {
  if (NamesNoSheetPile(rec))
    box->setCurrentIndex(-1);
  else
    SelectFoundAgain<TSheetPileClass>(box, rec.FileId, rec.PileName);
}

}  // namespace

// Builds the content of a product box: the standard products first, then the user's products that
// GetAcceptedCustomValues returns. Either list may be null and is then left out, so the result can
// be empty. Items is appended to and not cleared, so a caller normally passes an empty list.
void AppendStandardAndCustomItems(TMaterLista* Standard, TMaterLista* User, TItemList& Items) {
  if (Standard != nullptr)
    for (int i = 0; i < Standard->Lista().Count(); ++i)
      Items.AddRef(Standard->Lista().Strings(i), Standard->Lista().Objects(i));
  if (User != nullptr) {
    const TItemList& accepted = User->GetAcceptedCustomValues();
    for (int i = 0; i < accepted.Count(); ++i)
      Items.AddRef(accepted.Strings(i), accepted.Objects(i));
  }
}

// ---- Creation ---------------------------------------------------------------------------------

TVivuzFrame::TVivuzFrame(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TVivuzFrame>()) {
  // setupUi creates the controls that the next two calls reach through ui, so it must run first.
  // FAlustettu stays false until AsetaArvot has shown a design; up to then NotifyDataChanged
  // reports nothing and NoudaArvot takes nothing.
  ui->setupUi(this);
  CreateControls();
  ConnectHandlers();
  FFormLanq = LanqFinnish;
  FAlustettu = false;
  FDataChanged = false;
}

// Defined in this source and not in the header because unique_ptr needs the complete
// Ui::TVivuzFrame to delete it, and the generated form header is included here.
TVivuzFrame::~TVivuzFrame() = default;

void TVivuzFrame::CreateControls() {
  ApplyFieldFormats();
  for (TPictureLabel* l : {ui->MRdLvl1Air, ui->MRdLvl1Soil, ui->MRdLvl2Air, ui->MRdLvl2Soil,
                           ui->NRdLvl1Air, ui->NRdLvl2Air, ui->VRdLvl1Air, ui->VRdLvl2Air,
                           ui->As2Fld, ui->HzAzSectionModulusFld})
    l->SetPictureMask("XXXXX");
  for (TPictureLabel* l : {ui->MRdLvl1Air, ui->MRdLvl1Soil, ui->MRdLvl2Air, ui->MRdLvl2Soil,
                           ui->NRdLvl1Air, ui->NRdLvl2Air, ui->VRdLvl1Air, ui->VRdLvl2Air})
    l->setStyleSheet(QStringLiteral("color: #102040; font-weight: bold;"));
  ui->AlfaCFld->SetPictureMask("X.XX");
  ui->MrsUserFld->SetPictureMask("XX.XXX");
  ui->HzAzGWallFld->SetPictureMask("XXX.X");
  ui->HzAzMWallFld->SetPictureMask("XX.XXX");

  QStyle* s = style();
  ui->CO2InfoIcon->setIcon(s->standardIcon(QStyle::SP_MessageBoxInformation));
  ui->AccCalcIcon->setIcon(s->standardIcon(QStyle::SP_MessageBoxInformation));
  ui->AccCalcInfoLbl->setVisible(false);
  SetTag(ui->CO2InfoIcon, 0);
  CO2InfoPopup = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
  CO2InfoPopup->setObjectName(QStringLiteral("CO2InfoPopup"));
  CO2InfoPopup->setWordWrap(true);
  CO2InfoPopup->setMargin(6);
  CO2InfoPopup->setStyleSheet(QStringLiteral("background: #FFFFE1; border: 1px solid #808080;"));
  CO2InfoPopup->hide();
  SetTag(CO2InfoPopup, 0);

  // The section picture: no axes, the same scale on both axes.
  TCoordBox* box = ui->PileBox;
  box->SetAxisOn(false);
  box->SetGridOn(false);
  box->SetScaleType(stSameXY);
  box->SetCenterImage(ctXYCenter);
  box->SetFillDirection(fdTopToBottom);
  box->SetNumberOfColors(64);
  box->OnPaint = [this](QObject*) { PileBoxPaint(); };
  SetCustomSizeVisible(false);

  // The two input columns in a row of their own, laid side by side or one under the other.
  QBoxLayout* frame = ui->FrameLayout;
  FInputColumns = new QBoxLayout(QBoxLayout::LeftToRight);
  FInputColumns->setObjectName(QStringLiteral("InputColumns"));
  FInputColumns->setSpacing(frame->spacing());
  for (QLayout* column : {static_cast<QLayout*>(ui->InputColumn1),
                          static_cast<QLayout*>(ui->InputColumn2)}) {
    // addLayout refuses a layout that still has a parent, so each column must leave FrameLayout
    // and be without a parent before it joins the new row.
    frame->removeItem(column);
    column->setParent(nullptr);
    FInputColumns->addLayout(column);
  }
  // Placed first, so that the inputs come before whatever else FrameLayout holds. The event
  // filters are installed only after this, since the events they catch lead to
  // ArrangeInputColumns, which uses FInputColumns at once.
  frame->insertLayout(0, FInputColumns);
  ui->FrameScrollBox->viewport()->installEventFilter(this);
  ui->FrameContents->installEventFilter(this);
}

// Two events can change whether the columns fit: the view getting another width, and a
// LayoutRequest, posted when a control is shown, hidden or needs another least size. The base
// class's result is returned, so the event still reaches its widget after the arranging.
bool TVivuzFrame::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == ui->FrameScrollBox->viewport() && event->type() == QEvent::Resize) ||
      (watched == ui->FrameContents && event->type() == QEvent::LayoutRequest))
    ArrangeInputColumns();
  return QWidget::eventFilter(watched, event);
}

void TVivuzFrame::ArrangeInputColumns() {
  // Side by side where the view holds them with the results beside them; else one under the
  // other, so that the page never needs a scroll bar sideways.
  const QMargins m = ui->FrameLayout->contentsMargins();
  // For example, margins of 9 at both sides, columns of 300 and 280 with 6 between them, 6 more
  // and a result column of 345 need 9 + 300 + 6 + 280 + 6 + 345 + 9 = 955. A view 955 wide gets
  // the columns side by side, one of 954 gets them stacked.
  const int sideBySide = m.left() + ui->InputColumn1->minimumSize().width() +
                         FInputColumns->spacing() + ui->InputColumn2->minimumSize().width() +
                         ui->FrameLayout->spacing() + ui->ResultColumn->minimumSize().width() +
                         m.right();
  const auto direction = sideBySide <= ui->FrameScrollBox->viewport()->width()
                             ? QBoxLayout::LeftToRight
                             : QBoxLayout::TopToBottom;
  // Changing the direction or a stretch invalidates the layout, which posts a LayoutRequest, and
  // eventFilter answers that by coming here again. Returning when the direction already fits ends
  // this round; without it the page could go on laying itself out.
  if (FInputColumns->direction() == direction) return;
  FInputColumns->setDirection(direction);
  // One under the other, the room below them is left under the second.
  FInputColumns->setStretch(1, direction == QBoxLayout::TopToBottom ? 1 : 0);
}

// Ties each input field to the limits it accepts. The limits are held by pointer, so fields can
// share one object, as the upper and lower wall fields share CustomWallInput, and a changed limit
// reaches them all. A new input field needs a row here to get its limits from ApplyFieldFormats.
std::vector<TInputField> TVivuzFrame::InputFields() const {
  return {{ui->UpperCustomDiameterFld, &CustomDiameterInput},
          {ui->UpperCustomWallSizeFld, &CustomWallInput},
          {ui->LowerCustomWallSizeFld, &CustomWallInput},
          {ui->StandSheetAngleFld, &SheetAngleInput},
          {ui->CreepFld, &CreepFactorInput},
          {ui->DedLoadFactorFld, &DeadFactorInput},
          // The least cover the field takes; a cover below the minimum is warned of on exit.
          {ui->ConcreteCoverFld, &ConcreteCoverInput},
          {ui->CorInFld1, &InsideCorrosionInput},
          {ui->CorInFld2, &InsideCorrosionInput},
          {ui->CorOutAirFld1, &AirCorrosionInput},
          {ui->CorOutAirFld2, &AirCorrosionInput},
          {ui->CorOutSoilFld1, &SoilCorrosionInput},
          {ui->CorOutSoilFld2, &SoilCorrosionInput},
          {ui->UserPileSizeFld, &ComparisonDiameterInput},
          {ui->UserPileWallFld, &ComparisonWallInput},
          {ui->UserSheetAngleFld, &SheetAngleInput}};
}

void TVivuzFrame::ApplyFieldFormats() {
  for (const TInputField& input : InputFields())
    ApplyInputLimits(input.Field, *input.Limits);
}

void TVivuzFrame::ConnectHandlers() {
  // Connects to activated, which Qt emits when the user picks an item, even the one already
  // selected, and not when code calls setCurrentIndex. The methods that fill the boxes can thus
  // select items without setting off handlers, and call a handler by name where they want its
  // effect. The handler is copied into the lambda, so it outlives this method.
  auto onChoice = [this](QComboBox* box, auto handler) {
    connect(box, &QComboBox::activated, this, [this, box, handler] { handler(box); });
  };
  onChoice(ui->StandPileLev1CboBox,
           [this](QObject* s) { ExecuteStandPileLev1CboBoxChange(s, false, true, true); });
  onChoice(ui->StandPileLev2CboBox,
           [this](QObject* s) { ExecuteStandPileLev2CboBoxChange(s, false); });
  onChoice(ui->StandStrengthLev1CboBox,
           [this](QObject*) { ExecuteStandStrengthLev1CboBoxChange(false); });
  onChoice(ui->StandStrengthLev2CboBox,
           [this](QObject*) { ExecuteStandStrengthLev2CboBoxChange(false); });
  onChoice(ui->StandFactorCboBox, [this](QObject* s) { StandFactorCboBoxChange(s); });
  onChoice(ui->StandSheetPileCboBox,
           [this](QObject*) { ExecuteStandSheetPileCboBoxChange(false); });
  onChoice(ui->StandSheetPileStrCboBox,
           [this](QObject*) { ExecuteStandSheetPileStrCboBoxChange(false); });
  onChoice(ui->ConcStrengthCbBox, [this](QObject*) { ExecuteConcStrengthCbBoxChange(false); });
  onChoice(ui->BarStrengthCboBox, [this](QObject*) { ExecuteBarStrengthCboBoxChange(false); });
  onChoice(ui->BarNumberCboBox, [this](QObject*) { BarNumberCboBoxChange(); });
  onChoice(ui->BarBundleCboBox, [this](QObject*) { BarBundleCboBoxChange(); });
  onChoice(ui->BarDiameterCboBox, [this](QObject*) { ExecuteBarDiameterCboBoxChange(false); });
  onChoice(ui->TubeComboBox, [this](QObject*) { ExecuteTubeComboBoxChange(false); });
  onChoice(ui->TubeStrengthCboBox, [this](QObject*) { ExecuteTubeStrengthCboBoxChange(false); });
  onChoice(ui->UserWallTypeCboBox, [this](QObject*) { UserWallTypeCboBoxChange(); });
  onChoice(ui->UserPileStrengthCboBox,
           [this](QObject*) { ExecuteUserPileStrengthCboBoxChange(false); });
  onChoice(ui->UserFactorCboBox, [this](QObject* s) { UserFactorCboBoxChange(s); });
  onChoice(ui->UserSheetPileCboBox, [this](QObject* s) { UserSheetPileCboBoxChange(s); });
  for (QComboBox* box : {ui->HzProfileCboBox, ui->HzAzSystemCboBox,
                         ui->HzAzIntermediaryPilesCboBox, ui->HzAzSteelGradeCboBox})
    onChoice(box, [this](QObject*) { HzAzBoxChosen(); });

  for (TPictureField* f : findChildren<TPictureField*>())
    connect(f, &TPictureField::AfterExit, this, [this, f] { FieldExit(f); });
  // These three fields are followed on each edit besides their exit. textEdited, unlike
  // textChanged, stays silent when code writes the text, so UpdateCustomDiameterAndWallInputValues
  // is not taken for typing.
  for (TPictureField* f :
       {ui->UpperCustomDiameterFld, ui->UpperCustomWallSizeFld, ui->LowerCustomWallSizeFld})
    connect(f, &QLineEdit::textEdited, this, [this] { CustomDiameterWallFldChanged(); });

  connect(ui->StandardPileSizesShowBtn, &QPushButton::clicked, this,
          [this] { StandardPileSizesShowBtnClick(); });
  connect(ui->CO2InfoIcon, &QToolButton::clicked, this, [this] { CO2InfoIconClick(); });
  connect(ui->AccCalcIcon, &QToolButton::clicked, this, [this] { AccCalcInfoClick(); });
  connect(ui->AccCalcBtn, &QPushButton::clicked, this, [this] { AccCalcBtnClick(); });
  connect(ui->StoreBucklingValues, &QPushButton::clicked, this,
          [this] { StoreBucklingValuesClick(); });
}

void TVivuzFrame::FieldExit(TPictureField* Field) {
  // Both values are read before any handler runs. A handler may write the field, and setting a
  // line edit's text by code clears its modified flag; the message count is compared at the end to
  // see whether it has moved since.
  const bool modified = Field->isModified();
  const int64_t messages = FMessagesShown;
  // A refused entry is overwritten with the model's value and the method ends here, before the
  // handlers and NotifyDataChanged, so that the entry neither reaches the model nor marks the
  // design as changed.
  if (!Field->IsValid()) {
    // The field has told the user what it refuses; the model keeps its value.
    ShowModelValue(Field);
    Field->setModified(false);
    return;
  }
  if (Field == ui->UpperCustomDiameterFld || Field == ui->UpperCustomWallSizeFld ||
      Field == ui->LowerCustomWallSizeFld)
    CustomDiameterWallFldExit(Field);
  else if (Field == ui->CorInFld1 || Field == ui->CorInFld2 || Field == ui->CorOutAirFld1 ||
           Field == ui->CorOutAirFld2 || Field == ui->CorOutSoilFld1 ||
           Field == ui->CorOutSoilFld2)
    CorOutAirFld1Exit(Field);
  else if (Field == ui->StandSheetAngleFld)
    StandSheetAngleFldExit();
  else if (Field == ui->CreepFld)
    CreepFldExit();
  else if (Field == ui->DedLoadFactorFld)
    DedLoadFactorFldExit();
  // A cover left as it stands is not checked again, so that a warning about it is given once.
  else if (Field == ui->ConcreteCoverFld && modified)
    ConcreteCoverFldExit();
  else if (Field == ui->UserPileSizeFld || Field == ui->UserPileWallFld)
    UserPileSizeFldExit();
  else if (Field == ui->UserSheetAngleFld)
    UserSheetAngleFldExit();
  OvcController1PostEdit(Field, modified);
  Field->setModified(false);
  // After a message about the entry the user goes on in the field it was about.
  if (FMessagesShown != messages) Field->KeepFocusAfterExit();
}

// Puts a field back to what the design holds. The three free-size fields go through
// UpdateCustomDiameterAndWallInputValues, because a label of the lower level repeats the diameter;
// the others are looked up in the table. A field found in neither place is left alone.
void TVivuzFrame::ShowModelValue(TPictureField* Field) {
  const TDesignModel& m = DesignModel;
  if (Field == ui->UpperCustomDiameterFld || Field == ui->UpperCustomWallSizeFld ||
      Field == ui->LowerCustomWallSizeFld) {
    UpdateCustomDiameterAndWallInputValues(m.CustomPileSize[1], m.CustomPileSize[2],
                                           m.CustomPileSize[3]);
    return;
  }
  const std::pair<TPictureField*, double> values[] = {
      {ui->CorInFld1, m.CorrosionAllowances.Inside[1][2]},
      {ui->CorInFld2, m.CorrosionAllowances.Inside[2][2]},
      {ui->CorOutAirFld1, m.CorrosionAllowances.Air[1]},
      {ui->CorOutAirFld2, m.CorrosionAllowances.Air[2]},
      {ui->CorOutSoilFld1, m.CorrosionAllowances.Soil[1]},
      {ui->CorOutSoilFld2, m.CorrosionAllowances.Soil[2]},
      {ui->StandSheetAngleFld, m.SheetAngle[1]},
      {ui->CreepFld, m.CreepFactor},
      {ui->DedLoadFactorFld, m.DeadFactor},
      {ui->ConcreteCoverFld, m.ConcreteCover},
      {ui->UserPileSizeFld, m.PileRecs[3].Diameter},
      {ui->UserPileWallFld, m.PileRecs[3].Wall},
      {ui->UserSheetAngleFld, m.SheetAngle[2]}};
  for (const auto& [field, value] : values)
    if (field == Field) field->SetAsFloat(value);
}

// The gate for telling the owner that the design changed. It lets nothing through while no design
// is shown or a refill is going on, so filling controls does not mark a design as changed.
// FDataChanged is set before the callback, which may already look at it; the callback itself may
// be unset.
void TVivuzFrame::NotifyDataChanged() {
  if (!FAlustettu || FRefillDepth > 0) return;
  FDataChanged = true;
  if (FDimChangedEvent) FDimChangedEvent(this);
}

void TVivuzFrame::OvcController1PostEdit(TPictureField* Field, bool Modified) {
  (void)Field;
  if (Modified) NotifyDataChanged();
}

// ---- Fixed lists ------------------------------------------------------------------------------

void TVivuzFrame::AlustaMuuttujat() {
  // The wall-type calls at the end read boxes filled above them, so the boxes come first. As
  // UserWallTypeCboBox has just been set to item 0, SetUserWallType shows the tubular comparison
  // structure and writes 0 to UserStructureKind.
  Batch([&] {
    // The sheet-pile makers.
    FillSheetPileMakerCombos();
    // The counts of bars and of bars in a bundle.
    AlustaTerasLkmCboBox();
    AlustaNippuLkmCboBox();
    // The kinds of comparison structure.
    AlustaUserWallTypeCboBox();
    // The HZ/AZ wall's profiles, systems, intermediary piles and steel grades.
    AlustaHzCombos();
    // The filling tubes.
    FillTubeComboBox();
    // The wall types set; no custom pile size is pending and none refuses S550J2H yet.
    SetUserWallType();
    SetWallType();
    IsUpperS550J2HDisabled = false;
    IsLowerS550J2HDisabled = false;
    HaveCustomPileValuesChanged = false;
  });
}

void TVivuzFrame::FillSheetPileMakerCombos() {
  std::vector<std::pair<std::string, int32_t>> items;
  for (const TSheetPileMakerItem& maker : SheetPileMakerItems)
    items.emplace_back(maker.Name, maker.Id);
  FillIntCombo(ui->StandFactorCboBox, items, 0);
  FillIntCombo(ui->UserFactorCboBox, items, 0);
}

// Runs again from ChangeLanguage to renew the words, and keeps the selection by position; that
// works because the counts and their order are the same in each run. The index is read before
// FillIntCombo clears the box. A box not yet filled has index -1, which becomes 0, the item for no
// bars.
void TVivuzFrame::AlustaTerasLkmCboBox() {
  std::vector<std::pair<std::string, int32_t>> items{{CountText(0), 0}};
  for (int32_t n = kFirstBarCount; n <= kLastBarCount; ++n)
    items.emplace_back(CountText(n), n);
  FillIntCombo(ui->BarNumberCboBox, items, std::max(ui->BarNumberCboBox->currentIndex(), 0));
}

void TVivuzFrame::AlustaNippuLkmCboBox() {
  std::vector<std::pair<std::string, int32_t>> items;
  for (int32_t n = 1; n <= kLastBundle; ++n)
    items.emplace_back(CountText(n), n);
  FillIntCombo(ui->BarBundleCboBox, items, std::max(ui->BarBundleCboBox->currentIndex(), 0));
}

// SetUserWallType and SetWallType go by the item's index, 0 for the tubular wall and 1 for the
// HZ/AZ wall, and not by the data 1 and 2 given here. The two items must keep this order.
void TVivuzFrame::AlustaUserWallTypeCboBox() {
  FillIntCombo(ui->UserWallTypeCboBox,
               {{UIText(kTubeWallTypeText), 1}, {UIText(kHzAzWallTypeText), 2}}, 0);
}

// Each item's data is the position of its name in its list, and each box starts at the first name.
// ShowComparisonStructure finds the design's items by their text, so the names must be spelled as
// the parts of the wall key are.
void TVivuzFrame::AlustaHzCombos() {
  const std::pair<QComboBox*, const TTextList*> lists[] = {
      {ui->HzProfileCboBox, &GetHzProfileNames()},
      {ui->HzAzSystemCboBox, &GetHzAzSystemNames()},
      {ui->HzAzIntermediaryPilesCboBox, &GetAzProfileNames()},
      {ui->HzAzSteelGradeCboBox, &GetHzAzSteelGradeNames()}};
  for (const auto& [combo, names] : lists) {
    std::vector<std::pair<std::string, int32_t>> items;
    for (std::size_t i = 0; i < names->size(); ++i)
      items.emplace_back((*names)[i], static_cast<int32_t>(i));
    FillIntCombo(combo, items, 0);
  }
}

// Shows the design's HZ/AZ choice by taking its key apart into profile, system and intermediary
// pile. A key that cannot be split leaves these boxes alone. A part that is split off but not
// found in its box clears that box, since findText returns -1 and that is set as the index.
void TVivuzFrame::ShowComparisonStructure() {
  const TDesignModel& m = DesignModel;
  // A system the design has not chosen yet leaves the boxes as they are.
  std::string hz, system, az;
  if (SplitHzAzWallKey(m.HzAzWallKey, hz, system, az)) {
    ui->HzProfileCboBox->setCurrentIndex(ui->HzProfileCboBox->findText(QString::fromStdString(hz)));
    ui->HzAzSystemCboBox->setCurrentIndex(
        ui->HzAzSystemCboBox->findText(QString::fromStdString(system)));
    // A key without an intermediary pile leaves that box as it stands. Where there is one, its
    // index is also stored in the box's KeptIndex property, so that it is still known after the
    // selection has changed.
    if (!az.empty()) {
      QComboBox* azBox = ui->HzAzIntermediaryPilesCboBox;
      const int index = azBox->findText(QString::fromStdString(az));
      azBox->setCurrentIndex(index);
      azBox->setProperty("KeptIndex", index);
    }
  }
  // Unlike the boxes above, a grade that is not found keeps the current selection instead of
  // clearing it.
  if (const int grade = ui->HzAzSteelGradeCboBox->findText(QString::fromStdString(m.HzAzSteelGrade));
      grade >= 0)
    ui->HzAzSteelGradeCboBox->setCurrentIndex(grade);
  // The index must be set before SetUserWallType, because that method writes UserStructureKind
  // back from the box. Called the other way round, it would replace the design's kind with the one
  // still shown.
  ui->UserWallTypeCboBox->setCurrentIndex(m.UserStructureKind == 1 ? 1 : 0);
  SetUserWallType();
}

// Item 0 stands for no tube and has no object. Other methods rely on this: an index above 0 means
// that a tube is chosen, and the sort by production status does not move an item without a pile.
// The tubes come from the VY lists whichever pile series the design uses.
void TVivuzFrame::FillTubeComboBox() {
  TItemList items;
  AppendStandardAndCustomItems(VyPileLists[1].get(), VyPileLists[2].get(), items);
  items.InsertRef(0, UIText(kNoInnerTubeText), nullptr);
  ItemsToCombo(ui->TubeComboBox, items);
}

// The lists are numbered from 1 by maker, and within a maker 1 is passed on as the standard list
// and 2 as the user's. An Id outside 1 to SheetPileMakerCount, such as 0, leaves the box with the
// items it had.
void TVivuzFrame::FillSheetPileCombo(int32_t MakerId, QComboBox* Combo) {
  if (MakerId < 1 || MakerId > SheetPileMakerCount) return;
  TItemList items;
  AppendStandardAndCustomItems(SheetPileLists[MakerId][1].get(), SheetPileLists[MakerId][2].get(),
                               items);
  ItemsToCombo(Combo, items);
}

// The greying is stored in the items and goes when they are replaced, so it is set again after
// each filling. Each level has its own flag, so S550J2H can be grey in one box and not in the
// other.
void TVivuzFrame::FillPileSteelCombos() {
  const TItemList& steels = GetPileSteelNameList();
  ItemsToCombo(ui->StandStrengthLev1CboBox, steels);
  ItemsToCombo(ui->StandStrengthLev2CboBox, steels);
  DrawStrengthComboItem(ui->StandStrengthLev1CboBox, IsUpperS550J2HDisabled);
  DrawStrengthComboItem(ui->StandStrengthLev2CboBox, IsLowerS550J2HDisabled);
}

void TVivuzFrame::FillTubeSteelCombo() {
  ItemsToCombo(ui->TubeStrengthCboBox, GetPileSteelNameList());
}

void TVivuzFrame::FillSelectionBoxes() {
  Batch([&] {
    FillPileSteelCombos();
    ItemsToCombo(ui->UserPileStrengthCboBox, GetPileSteelNameList());
    ItemsToCombo(ui->StandSheetPileStrCboBox, GetSheetPileSteelNameList());
    ItemsToCombo(ui->BarStrengthCboBox, GetBarSteelNameList());
    ItemsToCombo(ui->BarDiameterCboBox, GetBarSizeNameList());
    for (QComboBox* box : {ui->StandStrengthLev1CboBox, ui->StandStrengthLev2CboBox,
                           ui->UserPileStrengthCboBox, ui->StandSheetPileStrCboBox,
                           ui->BarDiameterCboBox})
      box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    ui->BarStrengthCboBox->setCurrentIndex(ui->BarStrengthCboBox->count() > 1 ? 1 : 0);
  });
}

// SuodataLista is called on list 1 with the design code and the items of list 2, and it is list 2,
// followed by the accepted concretes of list 3, that goes into the box. The call must therefore
// come before the items are gathered. Without list 1 or 2 the box keeps its content.
void TVivuzFrame::FillConcreteBox() {
  if (!ConcreteLists[1] || !ConcreteLists[2]) return;
  ConcreteLists[1]->SuodataLista(DesignModel.DesignCode, ConcreteLists[2]->Lista(), true);
  TItemList items;
  AppendStandardAndCustomItems(ConcreteLists[2].get(), ConcreteLists[3].get(), items);
  // The selection is kept by position, not by concrete: after a change of design code the same
  // position may hold another strength. Callers that need the same concrete select it again from
  // ConcreteRec, as UpdateComboBoxLists and FindProductsAgain do. A position past the new end
  // becomes 0, and an empty list gives -1.
  const int index = ui->ConcStrengthCbBox->currentIndex();
  ItemsToCombo(ui->ConcStrengthCbBox, items);
  ui->ConcStrengthCbBox->setCurrentIndex(index >= 0 && index < items.Count() ? index
                                         : items.Count() > 0                 ? 0
                                                                             : -1);
}

// A value that is not in the box gives 0, the same as the first item, so the result alone does not
// tell the two cases apart.
int TVivuzFrame::Get_ListIndex(const QComboBox* items, const std::string& value) {
  const int index = items->findText(QString::fromStdString(value), Qt::MatchExactly);
  return index < 0 ? 0 : index;
}

// Looks for the count among the item data. A count the box does not offer, such as 2, finds
// nothing and leaves the selection unchanged; no near count is picked instead.
void TVivuzFrame::BarNumberCboBoxSetSel(int32_t NumberOfBars) {
  const int index = ui->BarNumberCboBox->findData(NumberOfBars);
  if (index >= 0) ui->BarNumberCboBox->setCurrentIndex(index);
}

void TVivuzFrame::BarBundleCboBoxSetSel(int32_t BundleSize) {
  const int index = ui->BarBundleCboBox->findData(BundleSize);
  if (index >= 0) ui->BarBundleCboBox->setCurrentIndex(index);
}

// Moves piles out of production to the end and keeps the order within both groups. It goes from
// the last item to the first and puts each pile it moves just before those moved earlier. With A,
// b, C, d, where b and d are out of production, d stays at position 3, then b goes to 4 - 1 - 1 =
// 2, which gives A, C, b, d.
void TVivuzFrame::SortComboBoxItemsByProductionStatus(QComboBox* aComboBox) {
  struct TEntry {
    QString Text;
    QVariant Data;
  };
  std::vector<TEntry> entries;
  for (int i = 0; i < aComboBox->count(); ++i)
    entries.push_back({aComboBox->itemText(i), aComboBox->itemData(i)});
  const int count = static_cast<int>(entries.size());
  int k = 0;
  for (int i = count - 1; i >= 0; --i) {
    const auto* pile = dynamic_cast<const TPileClass*>(
        static_cast<TObject*>(entries[static_cast<std::size_t>(i)].Data.value<void*>()));
    // Items that are no pile, such as the one for no tube, and piles with PileFlagInRange are not
    // moved. A move only shifts positions from i upwards, so the next step down still meets an
    // item not yet looked at.
    if (pile == nullptr || (pile->PileRec().Flags & PileFlagInRange) != 0) continue;
    const TEntry moved = entries[static_cast<std::size_t>(i)];
    entries.erase(entries.begin() + i);
    entries.insert(entries.begin() + (count - 1 - k), moved);
    ++k;
  }
  // The index is put back as a number, so it may now point at another pile; RefillPileLists and
  // FindProductsAgain select the design's product again afterwards. Only text and data are carried
  // over, so colours have to be set after the sort, not before it.
  const int selected = aComboBox->currentIndex();
  aComboBox->clear();
  for (const TEntry& e : entries)
    aComboBox->addItem(e.Text, e.Data);
  aComboBox->setCurrentIndex(selected < aComboBox->count() ? selected : -1);
}

void TVivuzFrame::DrawPileComboItem(QComboBox* Combo) {
  for (int i = 0; i < Combo->count(); ++i) {
    const auto* pile = dynamic_cast<const TPileClass*>(ComboObject(Combo, i));
    const bool grey = pile != nullptr && (pile->PileRec().Flags & PileFlagInRange) == 0;
    // An empty QVariant takes an earlier grey away, so the method can run again on a box after a
    // pile's production status has changed.
    Combo->setItemData(i, grey ? QVariant(kOutOfProductionColor) : QVariant(), Qt::ForegroundRole);
  }
}

// Greys the steel S550J2H when the flag asks for it, and gives it the normal colour again when the
// flag is false. Only the colour is set: the item stays selectable, so the greying alone does not
// keep the user from choosing it.
void TVivuzFrame::DrawStrengthComboItem(QComboBox* Combo, bool S550J2HDisabled) {
  for (int i = 0; i < Combo->count(); ++i) {
    const auto* steel = dynamic_cast<const TTerasMaterClass*>(ComboObject(Combo, i));
    const bool grey =
        S550J2HDisabled && steel != nullptr && TrimText(steel->Lujuus().TerLujTxt) == kS550J2H;
    Combo->setItemData(i, grey ? QVariant(kOutOfProductionColor) : QVariant(), Qt::ForegroundRole);
  }
}

// ---- Model to controls and back ---------------------------------------------------------------

void TVivuzFrame::AsetaArvot() {
  // Works from the choices that others hang on to those that hang on them, such as the upper level
  // before the lower and the maker before the sheet-pile steel. Handlers that a user's choice
  // would run are called by name, because setting an index by code does not emit activated.
  Batch([&] {
    TDesignModel& m = DesignModel;
    // Nothing reacts to the controls while they are filled; the buckling store is for the
    // user group that may keep its values.
    FAlustettu = false;
    ui->StoreBucklingValues->setVisible((UserGroupFlags & 1) != 0);
    // The lower level offers the piles of the upper level's diameter.
    if (m.SelectedPile[1] != nullptr) {
      // The lower level's list is cut from what the upper box holds, so the pile boxes must be
      // filled, as SetVxType does, before a design is shown. Both levels share one diameter and
      // may differ in wall and steel. With no pile selected for level 1 the lower box stays as it
      // was.
      TItemList upper, lower;
      ComboToItems(ui->StandPileLev1CboBox, upper);
      FilterPilesByDiameter(upper, lower, m.SelectedPile[1]->PileRec().Diameter);
      ItemsToCombo(ui->StandPileLev2CboBox, lower);
      DrawPileComboItem(ui->StandPileLev2CboBox);
      ui->StandPileLev2CboBox->setCurrentIndex(SelectPileInComboByFileId(lower, m.PileRecs[2]));
    }
    // The steel of each level.
    for (int32_t level = 1; level <= 2; ++level) {
      QComboBox* box = level == 1 ? ui->StandStrengthLev1CboBox : ui->StandStrengthLev2CboBox;
      TItemList items;
      ComboToItems(box, items);
      box->setCurrentIndex(SelectTerasRecInCombo(items, m.SteelRecs[level]));
    }
    ShowCorrosionFields(1);
    ShowCorrosionFields(2);
    // The sheet-pile maker of the standard wall and its steel.
    ui->StandFactorCboBox->setCurrentIndex(
        std::max(ui->StandFactorCboBox->findData(m.SheetPileMakers[1].Id), 0));
    StandFactorCboBoxChange(nullptr);
    {
      TItemList items;
      ComboToItems(ui->StandSheetPileStrCboBox, items);
      ui->StandSheetPileStrCboBox->setCurrentIndex(SelectTerasRecInCombo(items, m.SteelRecs[5]));
      ExecuteStandSheetPileStrCboBoxChange(false);
    }
    ui->StandSheetAngleFld->SetAsFloat(m.SheetAngle[1]);
    // The concrete and its creep and dead-load factors.
    {
      TItemList items;
      ComboToItems(ui->ConcStrengthCbBox, items);
      ui->ConcStrengthCbBox->setCurrentIndex(SetBetoniComboIndex(items, m.ConcreteRec));
    }
    ui->CreepFld->SetAsFloat(m.CreepFactor);
    ui->DedLoadFactorFld->SetAsFloat(m.DeadFactor);
    UpdateConcreteDesignCurve();
    // The bars: cover, steel, count, bundle and size.
    ui->ConcreteCoverFld->SetAsFloat(m.ConcreteCover);
    {
      TItemList items;
      ComboToItems(ui->BarStrengthCboBox, items);
      ui->BarStrengthCboBox->setCurrentIndex(SelectTerasObjInCombo(items, m.BarSteelObj));
    }
    UpdateBarDesignCurve();
    BarNumberCboBoxSetSel(m.BarCount);
    BarBundleCboBoxSetSel(m.BarBundle);
    {
      TItemList items;
      ComboToItems(ui->BarDiameterCboBox, items);
      ui->BarDiameterCboBox->setCurrentIndex(SetHarTerComboIndex(items, m.BarSizeRec));
    }
    ShowBarArea();
    // The user-defined pile: its steel and size.
    {
      TItemList items;
      ComboToItems(ui->UserPileStrengthCboBox, items);
      int index = SelectTerasRecInCombo(items, m.SteelRecs[3]);
      ui->UserPileStrengthCboBox->setCurrentIndex(index);
      GetComboTerasRec(items, index, m.SteelRecs[3]);
    }
    ui->UserPileSizeFld->SetAsFloat(m.PileRecs[3].Diameter);
    ui->UserPileWallFld->SetAsFloat(m.PileRecs[3].Wall);
    // The sheet-pile maker of the user-defined wall.
    ui->UserFactorCboBox->setCurrentIndex(
        std::max(ui->UserFactorCboBox->findData(m.SheetPileMakers[2].Id), 0));
    UserFactorCboBoxChange(nullptr);
    ui->UserSheetAngleFld->SetAsFloat(m.SheetAngle[2]);
    ShowComparisonStructure();
    // The controls hold the design again: what follows reacts to changes.
    FAlustettu = true;
    // Cleared after the handlers above have run, so that a design just shown counts as unchanged.
    FDataChanged = false;
    // The CO2 figures too: they depend on the piles and on the width the calculation
    // gives, so a loaded design must not show those of the one before.
    LaskeOmaKestavyys();
    CalculateWallStrengthAndUpdateUI();
    DisplayCO2();
  });
}

void TVivuzFrame::NoudaArvot() {
  // Only fields that show the model's design are taken into it: a design just read from a file
  // or reset by New is never filled from fields that still show the one before it.
  if (!FAlustettu) return;
  Batch([&] {
    TDesignModel& m = DesignModel;
    CheckCorrosionInput(0, 1);
    CheckCorrosionInput(0, 2);
    if (ui->StandSheetAngleFld->IsValid()) m.SheetAngle[1] = ui->StandSheetAngleFld->AsFloat();
    if (ui->DedLoadFactorFld->IsValid()) m.DeadFactor = ui->DedLoadFactorFld->AsFloat();
    // A field in a hidden group is not read, so the model keeps its creep factor or cover while
    // the fill has no use for it. isHidden is asked and not isVisible, because a group on a page
    // that is not on screen counts as not visible too, although nobody hid it.
    if (!ui->ConcreteGrpBox->isHidden() && ui->CreepFld->IsValid())
      m.CreepFactor = ui->CreepFld->AsFloat();
    if (!ui->SteelBarGrpBox->isHidden() && ui->ConcreteCoverFld->IsValid())
      m.ConcreteCover = ui->ConcreteCoverFld->AsFloat();
  });
}

void TVivuzFrame::ShowCorrosionFields(int32_t Level) {
  const TCorrosionAllowances& c = DesignModel.CorrosionAllowances;
  (Level == 1 ? ui->CorOutAirFld1 : ui->CorOutAirFld2)->SetAsFloat(c.Air[Level]);
  (Level == 1 ? ui->CorOutSoilFld1 : ui->CorOutSoilFld2)->SetAsFloat(c.Soil[Level]);
  // The inner fields of a filled pile show 0, set by SetPileType, and must not be overwritten with
  // the model's allowance.
  if (InsideCorrosionCounts())
    (Level == 1 ? ui->CorInFld1 : ui->CorInFld2)->SetAsFloat(c.Inside[Level][2]);
}

// The field of level 1 answers for both levels, as SetPileType enables and disables the two
// together.
bool TVivuzFrame::InsideCorrosionCounts() const {
  return !ui->CorInFld1->isHidden() && ui->CorInFld1->isEnabled();
}

void TVivuzFrame::ShowBarArea() {
  ui->As2Fld->SetAsFloat(DesignModel.TotalBarArea);
}

// ---- Setters of the main window ---------------------------------------------------------------

void TVivuzFrame::SetVxType() {
  Batch([&] {
    TDesignModel& m = DesignModel;
    // Refilling the lists is no change of the design unless the choices it leads to differ.
    const auto choices = [&m] {
      return std::make_tuple(m.PileRecs[1], m.PileRecs[2], m.TubeRec, m.SteelRecs[1],
                             m.SteelRecs[2], m.SteelRecs[6]);
    };
    const auto before = choices();
    // Raised while refilling, so that NotifyDataChanged drops the reports of the single steps. It
    // is a counter and not a flag, so that a refill inside another does not open the gate too
    // soon. The catch block lowers it again, since otherwise one failure would silence every later
    // change.
    ++FRefillDepth;
    try {
      RefillPileLists();
    } catch (...) {
      --FRefillDepth;
      throw;
    }
    --FRefillDepth;
    // The depth must be back down before this call, or the notice would be dropped. If the lists
    // still hold the design's products, both tuples are equal and nothing is reported; if a pile
    // was gone and another took its place, PileRecs differs and the owner is told.
    if (choices() != before) NotifyDataChanged();
  });
}

void TVivuzFrame::RefillPileLists() {
  {
    TDesignModel& m = DesignModel;
    // The piles of the series chosen.
    TPileList* standard = nullptr;
    TPileList* user = nullptr;
    // Any other series leaves both pointers null, and the pile boxes are then left as they are
    // instead of being emptied.
    if (m.PileSeries == PileSeriesVX) {
      standard = VxPileLists[1].get();
      user = VxPileLists[2].get();
    } else if (m.PileSeries == PileSeriesVY) {
      standard = VyPileLists[1].get();
      user = VyPileLists[2].get();
    }
    if (m.PileSeries == PileSeriesVX || m.PileSeries == PileSeriesVY) {
      TItemList items;
      AppendStandardAndCustomItems(standard, user, items);
      ItemsToCombo(ui->StandPileLev1CboBox, items);
      ItemsToCombo(ui->StandPileLev2CboBox, items);
    }
    FillTubeComboBox();
    // Piles out of production last and greyed.
    for (QComboBox* box : {ui->StandPileLev1CboBox, ui->StandPileLev2CboBox, ui->TubeComboBox}) {
      SortComboBoxItemsByProductionStatus(box);
      DrawPileComboItem(box);
    }
    // The pile of the design selected again, and what hangs on it.
    {
      TItemList items;
      ComboToItems(ui->StandPileLev1CboBox, items);
      ui->StandPileLev1CboBox->setCurrentIndex(SelectPileInComboByFileId(items, m.PileRecs[1]));
    }
    ExecuteStandPileLev1CboBoxChange(nullptr, true, false, false);
    // The filling tube of the design, else none.
    if (m.TubeRec.FileId > 0) {
      TItemList items;
      ComboToItems(ui->TubeComboBox, items);
      ui->TubeComboBox->setCurrentIndex(SelectPileInComboByFileId(items, m.TubeRec));
      ExecuteTubeComboBoxChange(true);
    } else {
      ui->TubeComboBox->setCurrentIndex(ui->TubeComboBox->count() > 0 ? 0 : -1);
    }
    // The tube's steel only where there is a tube.
    const bool tube = ui->TubeComboBox->currentIndex() > 0;
    ui->TubeStrengthCboBox->setEnabled(tube);
    if (tube) {
      TItemList items;
      ComboToItems(ui->TubeStrengthCboBox, items);
      ui->TubeStrengthCboBox->setCurrentIndex(SelectStrengthInComboByName(items, m.SteelRecs[6]));
      ExecuteTubeStrengthCboBoxChange(true);
    }
  }
}

void TVivuzFrame::SetPileType(bool aAlustettu) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    const int32_t fill = m.FillType;
    // The tube and concrete groups shown for the fill.
    ui->TubeGrpBox->setVisible(fill == FillConcreteBarsTube);
    ui->ConcreteGrpBox->setVisible(fill != FillNone);
    // A filled pile has no inner corrosion: its fields are disabled and hold 0.
    const bool inside = ui->ConcreteGrpBox->isHidden();
    ui->CorInFld1->setEnabled(inside);
    ui->CorInFld2->setEnabled(inside);
    // The model's allowances are shown when the fields are enabled or hidden; fields that are
    // disabled but not hidden are set to 0. With an allowance of 1.2 the field of an unfilled pile
    // shows 1.2, and that of a concrete-filled one shows 0.
    if (ui->CorInFld1->isHidden() || ui->CorInFld1->isEnabled()) {
      ui->CorInFld1->SetAsFloat(m.CorrosionAllowances.Inside[1][2]);
      ui->CorInFld2->SetAsFloat(m.CorrosionAllowances.Inside[2][2]);
    } else {
      ui->CorInFld1->SetAsFloat(0);
      ui->CorInFld2->SetAsFloat(0);
    }
    CheckCorrosionInput(0, 1);
    CheckCorrosionInput(0, 2);
    // Bars only for a pile filled with concrete and bars; a fill without a tube selects no tube.
    ui->SteelBarGrpBox->setVisible(fill == FillConcreteBars);
    // LayoutBars is given 0 bars for each fill but FillConcreteBars, while the box of counts is
    // set from the model's BarCount. A design with 8 bars and a fill with a tube is thus laid out
    // with none.
    const int32_t count = fill == FillConcreteBars ? m.BarCount : 0;
    LayoutBars(true, count, m.BarSizeRec, m.ConcreteCover, m.BarBundle);
    BarNumberCboBoxSetSel(m.BarCount);
    ShowBarArea();
    if (fill != FillConcreteBarsTube)
      ui->TubeComboBox->setCurrentIndex(ui->TubeComboBox->count() > 0 ? 0 : -1);
    ExecuteTubeComboBoxChange(true);
    // The resistances again once the frame holds a design.
    if (aAlustettu) {
      LaskeOmaKestavyys();
      CalculateWallStrengthAndUpdateUI();
    }
    ui->PileBox->Invalidate();
  });
}

void TVivuzFrame::SetWallType() {
  Batch([&] {
    const int32_t wall = DesignModel.WallType;
    ui->SecElemGrpBox->setVisible(wall == WallTypeZavezErod || wall == WallTypeZigZagWall);
    UpdateSheetAngleVisibility();
    // With the HZ/AZ structure chosen, its panel replaces the tubular ones; calling
    // UpdateUserWallFields then would bring UserSecElemPanel back into view.
    if (ui->UserWallTypeCboBox->currentIndex() != 1) UpdateUserWallFields();
    if (FAlustettu) ExecuteStandSheetPileCboBoxChange(false);
  });
}

// The comparison structure follows the WallType of the design: it shows sheet piles for the two
// wall types that have them, and their angle for the zigzag wall only.
void TVivuzFrame::UpdateUserWallFields() {
  const int32_t wall = DesignModel.WallType;
  ui->UserSecElemPanel->setVisible(wall == WallTypeZavezErod || wall == WallTypeZigZagWall);
  const bool zigZag = wall == WallTypeZigZagWall;
  for (QWidget* w : {static_cast<QWidget*>(ui->UserSheetAngleLbl1),
                     static_cast<QWidget*>(ui->UserSheetAngleFld),
                     static_cast<QWidget*>(ui->UserSheetAngleLbl2)})
    w->setVisible(zigZag);
}

void TVivuzFrame::UpdateSheetAngleVisibility() {
  const bool zigZag = DesignModel.WallType == WallTypeZigZagWall;
  for (QWidget* w : {static_cast<QWidget*>(ui->StandSheetAngleLbl1),
                     static_cast<QWidget*>(ui->StandSheetAngleFld),
                     static_cast<QWidget*>(ui->StandSheetAngleLbl2)})
    w->setVisible(zigZag);
}

void TVivuzFrame::SetUserWallType() {
  Batch([&] {
    TDesignModel& m = DesignModel;
    const bool hzAz = ui->UserWallTypeCboBox->currentIndex() == 1;
    m.UserStructureKind = hzAz ? 1 : 0;
    // Both branches list the same HZ/AZ controls, one to show and one to hide them. A control
    // added to one list must be added to the other, or it would stay in view after switching back.
    if (hzAz) {
      for (QWidget* w : {static_cast<QWidget*>(ui->HzAzPanel),
                         static_cast<QWidget*>(ui->HzAzMWallLbl),
                         static_cast<QWidget*>(ui->HzAzMWallFld),
                         static_cast<QWidget*>(ui->HzAzMWallUnitLbl),
                         static_cast<QWidget*>(ui->HzAzCorrosionNotificationLbl)})
        w->setVisible(true);
      for (QWidget* w : {static_cast<QWidget*>(ui->MrsUserLbl1),
                         static_cast<QWidget*>(ui->MrsUserLbl2),
                         static_cast<QWidget*>(ui->MrsUserFld),
                         static_cast<QWidget*>(ui->UserPileCapLbl),
                         static_cast<QWidget*>(ui->TubularPanel),
                         static_cast<QWidget*>(ui->UserSecElemPanel)})
        w->setVisible(false);
      HzAzCodeChangeStarted();
    } else {
      for (QWidget* w : {static_cast<QWidget*>(ui->HzAzPanel),
                         static_cast<QWidget*>(ui->HzAzMWallLbl),
                         static_cast<QWidget*>(ui->HzAzMWallFld),
                         static_cast<QWidget*>(ui->HzAzMWallUnitLbl),
                         static_cast<QWidget*>(ui->HzAzCorrosionNotificationLbl)})
        w->setVisible(false);
      // The resistance of the comparison pile is shown only along with its group box. The box may
      // have been hidden elsewhere, and switching back to the tubular wall must not bring these
      // labels up without it.
      const bool shown = !ui->UserPileGrpBox->isHidden();
      for (QWidget* w : {static_cast<QWidget*>(ui->MrsUserLbl1),
                         static_cast<QWidget*>(ui->MrsUserLbl2),
                         static_cast<QWidget*>(ui->MrsUserFld),
                         static_cast<QWidget*>(ui->UserPileCapLbl)})
        w->setVisible(shown);
      ui->TubularPanel->setVisible(true);
      UpdateSheetAngleVisibility();
      // UserSecElemPanel was hidden for the HZ/AZ wall and comes back only if the wall type has
      // sheet piles, which this call decides.
      UpdateUserWallFields();
    }
    // Runs only for a design that is shown, and not for the HZ/AZ wall, which has had
    // HzAzCodeChangeStarted instead.
    if (FAlustettu && !hzAz) UserSheetPileCboBoxChange(nullptr);
  });
}

void TVivuzFrame::UpdateUseCustomPileDiameterAndWall() {
  TDesignModel& m = DesignModel;
  // The flag is worked out anew from the design code and the wall type, so this method has to run
  // after either changes. The fields get the model's sizes before they are shown, so that no
  // earlier size comes into view.
  m.UseCustomPileDiameterAndWall = UsesCustomPileSize(m.DesignCode, m.WallType);
  if (m.UseCustomPileDiameterAndWall)
    UpdateCustomDiameterAndWallInputValues(m.CustomPileSize[1], m.CustomPileSize[2],
                                           m.CustomPileSize[3]);
  SetCustomSizeVisible(m.UseCustomPileDiameterAndWall);
}

void TVivuzFrame::TryModifyStandPileLevButtons() {
  UpdateUseCustomPileDiameterAndWall();
}

void TVivuzFrame::SetCustomSizeVisible(bool Custom) {
  for (QWidget* w : {static_cast<QWidget*>(ui->StandardPileSizesShowBtn),
                     static_cast<QWidget*>(ui->UpperCustomDiameterFld),
                     static_cast<QWidget*>(ui->UpperCustomDiameterLbl),
                     static_cast<QWidget*>(ui->UpperCustomWallSizeFld),
                     static_cast<QWidget*>(ui->UpperCustomWallSizeLbl),
                     static_cast<QWidget*>(ui->LowerCustomDiameterLbl),
                     static_cast<QWidget*>(ui->LowerCustomWallSizeFld),
                     static_cast<QWidget*>(ui->LowerCustomWallSizeLbl)})
    w->setVisible(Custom);
  ui->StandPileLev1CboBox->setVisible(!Custom);
  ui->StandPileLev2CboBox->setVisible(!Custom);
}

void TVivuzFrame::UpdateCustomDiameterAndWallInputValues(double aUpperDiameterValue,
                                                         double aUpperWallValue,
                                                         double aLowerWallValue) {
  // True for the length of the writes, to tell them from the user's entries; anything added that
  // leaves the method early has to clear it first.
  FSettingCustomFields = true;
  const std::pair<TPictureField*, double> values[] = {
      {ui->UpperCustomDiameterFld, aUpperDiameterValue},
      {ui->UpperCustomWallSizeFld, aUpperWallValue},
      {ui->LowerCustomWallSizeFld, aLowerWallValue}};
  // A value outside the limits is not written, so its field keeps the text it had. The diameter is
  // checked against CustomDiameterInput and both walls against CustomWallInput, the same objects
  // InputFields gives these fields.
  for (const auto& [field, value] : values)
    if ((field == ui->UpperCustomDiameterFld ? CustomDiameterInput : CustomWallInput).Holds(value))
      field->SetAsFloat(value);
  // The levels have one diameter in common, so the lower one shows it as a label. It is copied
  // from the field's text and not from the argument, so both show the same formatting, and the
  // same earlier value where the new one was refused.
  ui->LowerCustomDiameterLbl->setText(ui->UpperCustomDiameterFld->text() + QStringLiteral(" /"));
  FSettingCustomFields = false;
}

// Goes from the concrete's design values to its curve, the pile resistances and the strength of
// the wall, so that each step finds the earlier ones done. Before a design is shown nothing is
// calculated.
void TVivuzFrame::NormValuesChanged() {
  Batch([&] {
    if (!FAlustettu) return;
    ComputeConcreteDesignValues();
    UpdateConcreteDesignCurve();
    LaskeOmaKestavyys();
    CalculateWallStrengthAndUpdateUI();
  });
}

void TVivuzFrame::ComputeConcreteDesignValues() {
  SetFillConcreteValues();
}

void TVivuzFrame::UpdateComboBoxLists() {
  if (FEditFrame == nullptr) return;
  // Taken before anything is refilled, as the comparison at the end needs the products the design
  // used until now.
  const std::vector<TDesignInputText> before = DesignInputTexts();
  Batch([&] {
    TDesignModel& m = DesignModel;
    const TDatabaseChanges& e = *FEditFrame;
    // Each list changed in the edit frame is filled again, its selection found again by file id
    // or name and its consequences worked out.
    if (e.IsPileListChanged || e.IsPileStrengthListChanged) {
      SetVxType();
      ItemsToCombo(ui->UserPileStrengthCboBox, GetPileSteelNameList());
      SelectFoundAgain<TTerasMaterClass>(ui->UserPileStrengthCboBox, m.SteelRecs[3].FileId,
                                         m.SteelRecs[3].TerLujTxt);
      ExecuteStandStrengthLev1CboBoxChange(true);
      ExecuteStandStrengthLev2CboBoxChange(true);
      ExecuteUserPileStrengthCboBoxChange(true);
      ExecuteTubeComboBoxChange(true);
      ExecuteTubeStrengthCboBoxChange(false);
    }
    if (e.AreSheetPileListsChanged) {
      ExecuteStandFactorCboBoxChange(true);
      ExecuteUserFactorCboBoxChange(false);
    }
    if (e.IsSheetStrenghtListChanged) {
      ItemsToCombo(ui->StandSheetPileStrCboBox, GetSheetPileSteelNameList());
      SelectFoundAgain<TTerasMaterClass>(ui->StandSheetPileStrCboBox, m.SteelRecs[5].FileId,
                                         m.SteelRecs[5].TerLujTxt);
      ExecuteStandSheetPileStrCboBoxChange(true);
    }
    if (e.IsHarTerKokoListChanged) {
      ItemsToCombo(ui->BarDiameterCboBox, GetBarSizeNameList());
      SelectFoundAgain<THarTerKokoClass>(ui->BarDiameterCboBox, m.BarSizeRec.FileId,
                                         m.BarSizeRec.TerKokoTxt);
      ExecuteBarDiameterCboBoxChange(true);
    }
    if (e.IsHarTerLujListChanged) {
      ItemsToCombo(ui->BarStrengthCboBox, GetBarSteelNameList());
      SelectFoundAgain<TTerasMaterClass>(ui->BarStrengthCboBox, m.BarSteelRec.FileId,
                                         m.BarSteelRec.TerLujTxt);
      ExecuteBarStrengthCboBoxChange(true);
    }
    if (e.IsBetLujListChanged) {
      FillConcreteBox();
      SelectFoundAgain<TBetoniMaterClass>(ui->ConcStrengthCbBox, m.ConcreteRec.FileId,
                                          m.ConcreteRec.BetLujTxt);
      ExecuteConcStrengthCbBoxChange(true);
    }
  });
  // What the design takes in place of the products the lists lost.
  TCustomValueInfoList replaced;
  // Goes on only where an input of the design was replaced; an edit that left the design's
  // products in the lists ends here without a message.
  if (!AddChangedInputs(before, DesignInputTexts(), replaced)) return;
  std::string lines;
  // Builds one line for each replaced input, in the form type: old name -> new name, with a
  // carriage return between the lines and none before the first.
  for (const TCustomValueInfo& value : replaced)
    lines += (lines.empty() ? "" : "\r") + value.valueType + ": " + value.name + " -> " + value.used;
  NotifyDataChanged();
  ShowAppMessage(FormatMessageText(UIText(kProductsReplacedText), {lines}), mtWarning, Btn(mbOK),
                 0);
}

// Brings the model and the product boxes into line with the lists. The model comes first, so that
// the boxes are set from its records as they are afterwards. Unlike UpdateComboBoxLists it calls
// no choice handlers, so the selections made here do not work back on the model.
void TVivuzFrame::FindProductsAgain() {
  TDesignModel& m = DesignModel;
  FindModelProductsAgain();
  ++FRefillDepth;
  // The piles of the series, the lower level's piles of the upper level's diameter, the tubes.
  if (m.PileSeries == PileSeriesVX || m.PileSeries == PileSeriesVY) {
    const auto& lists = m.PileSeries == PileSeriesVX ? VxPileLists : VyPileLists;
    TItemList piles;
    AppendStandardAndCustomItems(lists[1].get(), lists[2].get(), piles);
    ItemsToCombo(ui->StandPileLev1CboBox, piles);
    SortComboBoxItemsByProductionStatus(ui->StandPileLev1CboBox);
    DrawPileComboItem(ui->StandPileLev1CboBox);
    SelectFoundAgain<TPileClass>(ui->StandPileLev1CboBox, m.PileRecs[1].FileId,
                                 m.PileRecs[1].PileName);
    TItemList upper, lower;
    ComboToItems(ui->StandPileLev1CboBox, upper);
    // Where the design has no selected pile object for the upper level, the diameter in its record
    // still picks the piles offered for the lower level.
    FilterPilesByDiameter(upper, lower,
                          m.SelectedPile[1] != nullptr ? m.SelectedPile[1]->PileRec().Diameter
                                                       : m.PileRecs[1].Diameter);
    ItemsToCombo(ui->StandPileLev2CboBox, lower);
    DrawPileComboItem(ui->StandPileLev2CboBox);
    SelectFoundAgain<TPileClass>(ui->StandPileLev2CboBox, m.PileRecs[2].FileId,
                                 m.PileRecs[2].PileName);
  }
  FillTubeComboBox();
  SortComboBoxItemsByProductionStatus(ui->TubeComboBox);
  DrawPileComboItem(ui->TubeComboBox);
  // A file id of 0 or below means that the design has no tube, and item 0 is selected. A tube with
  // an id that is found neither by id nor by name also ends at item 0, through SelectFoundAgain.
  if (m.TubeRec.FileId > 0)
    SelectFoundAgain<TPileClass>(ui->TubeComboBox, m.TubeRec.FileId, m.TubeRec.PileName);
  else
    ui->TubeComboBox->setCurrentIndex(ui->TubeComboBox->count() > 0 ? 0 : -1);
  // The steels.
  FillPileSteelCombos();
  SelectFoundAgain<TTerasMaterClass>(ui->StandStrengthLev1CboBox, m.SteelRecs[1].FileId,
                                     m.SteelRecs[1].TerLujTxt);
  SelectFoundAgain<TTerasMaterClass>(ui->StandStrengthLev2CboBox, m.SteelRecs[2].FileId,
                                     m.SteelRecs[2].TerLujTxt);
  ItemsToCombo(ui->UserPileStrengthCboBox, GetPileSteelNameList());
  SelectFoundAgain<TTerasMaterClass>(ui->UserPileStrengthCboBox, m.SteelRecs[3].FileId,
                                     m.SteelRecs[3].TerLujTxt);
  FillTubeSteelCombo();
  SelectFoundAgain<TTerasMaterClass>(ui->TubeStrengthCboBox, m.SteelRecs[6].FileId,
                                     m.SteelRecs[6].TerLujTxt);
  ItemsToCombo(ui->StandSheetPileStrCboBox, GetSheetPileSteelNameList());
  SelectFoundAgain<TTerasMaterClass>(ui->StandSheetPileStrCboBox, m.SteelRecs[5].FileId,
                                     m.SteelRecs[5].TerLujTxt);
  // The sheet piles of both makers chosen.
  FillSheetPileCombo(m.SheetPileMakers[1].Id, ui->StandSheetPileCboBox);
  SelectSheetPileFoundAgain(ui->StandSheetPileCboBox, m.SheetPileRecs[1]);
  FillSheetPileCombo(m.SheetPileMakers[2].Id, ui->UserSheetPileCboBox);
  SelectSheetPileFoundAgain(ui->UserSheetPileCboBox, m.SheetPileRecs[2]);
  // The bars and the concrete.
  ItemsToCombo(ui->BarStrengthCboBox, GetBarSteelNameList());
  SelectFoundAgain<TTerasMaterClass>(ui->BarStrengthCboBox, m.BarSteelRec.FileId,
                                     m.BarSteelRec.TerLujTxt);
  ItemsToCombo(ui->BarDiameterCboBox, GetBarSizeNameList());
  SelectFoundAgain<THarTerKokoClass>(ui->BarDiameterCboBox, m.BarSizeRec.FileId,
                                     m.BarSizeRec.TerKokoTxt);
  FillConcreteBox();
  SelectFoundAgain<TBetoniMaterClass>(ui->ConcStrengthCbBox, m.ConcreteRec.FileId,
                                      m.ConcreteRec.BetLujTxt);
  --FRefillDepth;
}

// ---- Colours and texts ------------------------------------------------------------------------

void TVivuzFrame::ChangePictureColors() {
  if (!DrawingColors) return;
  // Colours 0 and 1 become the two ends of the shading; its direction and its 64 steps come from
  // CreateControls.
  ui->PileBox->SetBeginColor(DrawingColors->GetColor(0));
  ui->PileBox->SetEndColor(DrawingColors->GetColor(1));
  if (isVisible()) ui->PileBox->Invalidate();
}

void TVivuzFrame::ChangeLanguage() {
  Batch([&] {
    // Comes before the check for UIStrings, so the values of a shown design are recalculated even
    // when there are no texts to change.
    NormValuesChanged();
    if (!UIStrings) return;
    // Turns text numbers into words and puts them into another text. For the outside moment of the
    // upper part, text 1012 is given the texts 1008, 1010 and 1008, so the order in the braces
    // must fit the places in the text.
    auto format = [](int text, std::vector<int> args) {
      std::vector<std::string> words;
      for (int a : args)
        words.push_back(UIText(a));
      return FormatMessageText(UIText(text), words);
    };
    // Caption is the number of a text, or -1 for a control that gets none here; an empty Hint
    // means that no hint is set. AccCalcBtn has both.
    struct TTextPlace {
      QObject* Target;
      int Caption;
      std::string Hint;
    };
    const std::string none;
    // The table is built anew on each call, because its hints are read from the current language
    // as the rows are made. If it were static, it would keep the hints of the first language.
    const TTextPlace places[] = {
        {ui->StandPileGrpBox, 265, none},
        {ui->StandPileSizeLbl, 266, none},
        {ui->SizeInfoLbl1, 267, none},
        {ui->SizeInfoLbl2, 268, none},
        {ui->StandPileLev1CboBox, -1, format(269, {kUpperWallText, kUpperWallText})},
        {ui->StandPileLev2CboBox, -1, format(269, {kLowerWallText, kLowerWallText})},
        {ui->StandStrengthLev1CboBox, -1, format(270, {kUpperWallText, kUpperWallText})},
        {ui->StandStrengthLev2CboBox, -1, format(270, {kLowerWallText, kLowerWallText})},
        {ui->SecElemGrpBox, 271, none},
        {ui->SecElemLbl, 271, none},
        {ui->StandFactorLbl, 272, none},
        {ui->UserFactorLbl, 272, none},
        {ui->StandFactorCboBox, -1, UIText(kSheetMakerHintText)},
        {ui->UserFactorCboBox, -1, UIText(kSheetMakerHintText)},
        {ui->StandSheetPileLbl, 274, none},
        {ui->UserSheetPileLbl, 274, none},
        {ui->StandSheetPileCboBox, -1, UIText(kSheetTypeHintText)},
        {ui->UserSheetPileCboBox, -1, UIText(kSheetTypeHintText)},
        {ui->StandSheetPileStrLbl, 276, none},
        {ui->StandSheetPileStrCboBox, -1, UIText(277)},
        {ui->StandSheetAngleLbl1, 278, none},
        {ui->UserSheetAngleLbl1, 278, none},
        {ui->StandSheetAngleFld, -1, UIText(kSheetAngleHintText)},
        {ui->NoSheetPileLbl, 1053, none},
        {ui->UserSheetAngleFld, -1, UIText(kSheetAngleHintText)},
        {ui->ConcreteGrpBox, 280, none},
        {ui->ConcStrengthLbl, 281, none},
        {ui->ConcStrengthCbBox, -1, UIText(282)},
        {ui->CreepLbl, 283, none},
        {ui->CreepFld, -1, UIText(284)},
        {ui->SteelBarGrpBox, 285, none},
        {ui->BarStrengthLbl, 286, none},
        {ui->BarStrengthCboBox, -1, UIText(287)},
        {ui->BarNumberDLbl, 288, none},
        {ui->BarNumberCboBox, -1, UIText(289)},
        {ui->BarDiameterCboBox, -1, UIText(290)},
        {ui->As2Fld, -1, UIText(291)},
        {ui->ConcreteCoverLbl1, 292, none},
        {ui->ConcreteCoverFld, -1, UIText(293)},
        {ui->BarBundleCboBox, -1, UIText(329)},
        {ui->TubeGrpBox, 294, none},
        {ui->TubeSizeLbl, 295, none},
        {ui->TubeComboBox, -1, UIText(296)},
        {ui->TubeStrengthLbl, 297, none},
        {ui->TubeStrengthCboBox, -1, UIText(298)},
        {ui->CorrosionGrpBox, 299, none},
        {ui->CorrosionInLbl1, 300, none},
        {ui->CorInFld1, -1, format(301, {kUpperWallText, kUpperWallText})},
        {ui->CorInFld2, -1, format(301, {kLowerWallText, kLowerWallText})},
        {ui->CorrosionOutHeaderLbl, 302, none},
        {ui->CorrosionOutAirLbl1, 303, none},
        {ui->CorOutAirFld1, -1, format(304, {kUpperWallText, kUpperWallText})},
        {ui->CorOutAirFld2, -1, format(304, {kLowerWallText, kLowerWallText})},
        {ui->CorrosionOutSoilLbl1, 305, none},
        {ui->CorOutSoilFld1, -1, format(306, {kUpperWallText, kUpperWallText})},
        {ui->CorOutSoilFld2, -1, format(306, {kLowerWallText, kLowerWallText})},
        {ui->CorrosionUpperLbl, kUpperPartText, none},
        {ui->CorrosionLowerLbl, kLowerPartText, none},
        {ui->DedLoadFactorLbl, 308, none},
        {ui->DedLoadFactorFld, -1, UIText(309)},
        {ui->UserWallTypeLbl, 955, none},
        {ui->HzProfileLbl, 958, none},
        {ui->HzProfileCboBox, -1, UIText(959)},
        {ui->HzAzSystemLbl, 960, none},
        {ui->HzAzSystemCboBox, -1, UIText(961)},
        {ui->HzAzIntermediaryPilesLbl, 962, none},
        {ui->HzAzIntermediaryPilesCboBox, -1, UIText(963)},
        {ui->HzAzSteelGradeLbl, 964, none},
        {ui->HzAzSteelGradeCboBox, -1, UIText(965)},
        {ui->HzAzCodeLbl, 966, none},
        {ui->HzAzCodeFld, -1, UIText(967)},
        {ui->HzAzSectionModulusFld, -1, UIText(968)},
        {ui->HzAzGWallFld, -1, UIText(969)},
        {ui->HzAzMWallFld, -1, UIText(970)},
        {ui->HzAzCorrosionNotificationLbl, 971, none},
        {ui->UserPileGrpBox, 310, none},
        {ui->UserPileSizeLbl1, 311, none},
        {ui->UserPileSizeFld, -1, UIText(312)},
        {ui->UserPileWallLbl1, 313, none},
        {ui->UserPileWallFld, -1, UIText(314)},
        {ui->UserPileStrengthLbl, 315, none},
        {ui->UserPileStrengthCboBox, -1, UIText(316)},
        {ui->BFordwardFld, -1, UIText(317)},
        {ui->ABrutPileFld, -1, UIText(318)},
        {ui->ANetPileFld, -1, UIText(319)},
        {ui->IBrutPileFld, -1, UIText(320)},
        {ui->INetPileFld, -1, UIText(321)},
        {ui->WBrutPileFld, -1, UIText(322)},
        {ui->WNetPileFld, -1, UIText(323)},
        {ui->YpNetPileFld, -1, UIText(324)},
        {ui->ClassBrutFld, -1, UIText(325)},
        {ui->ClassNetFld, -1, UIText(326)},
        {ui->CO2UpperPanel, -1, UIText(kCo2HintText)},
        {ui->CO2LowerPanel, -1, UIText(kCo2HintText)},
        {ui->UpperPileWallWeightFld, -1, UIText(1050)},
        {ui->LowerPileWallWeightFld, -1, UIText(1051)},
        {ui->ResultsMainLbl, 330, none},
        {ui->UserPileCapLbl, 333, none},
        {ui->MrsUserFld, -1, UIText(334)},
        {ui->StandardPileSizesShowBtn, 980, none},
        {ui->UpperCustomDiameterFld, -1, UIText(981)},
        {ui->UpperCustomWallSizeFld, -1, UIText(kCustomWallHintText)},
        {ui->LowerCustomWallSizeFld, -1, UIText(kCustomWallHintText)},
        {ui->MRdLvl1Air, -1,
         format(kMomentResistanceText, {kUpperPartText, kOutsideText, kUpperPartText})},
        {ui->MRdLvl1Soil, -1,
         format(kMomentResistanceText, {kUpperPartText, kInsideText, kUpperPartText})},
        {ui->MRdLvl2Air, -1,
         format(kMomentResistanceText, {kLowerPartText, kOutsideText, kLowerPartText})},
        {ui->MRdLvl2Soil, -1,
         format(kMomentResistanceText, {kLowerPartText, kInsideText, kLowerPartText})},
        {ui->NRdLvl1Air, -1, format(kAxialResistanceText, {kUpperPartText, kUpperPartText})},
        {ui->NRdLvl2Air, -1, format(kAxialResistanceText, {kLowerPartText, kLowerPartText})},
        {ui->VRdLvl1Air, -1, format(kShearResistanceText, {kUpperPartText, kUpperPartText})},
        {ui->VRdLvl2Air, -1, format(kShearResistanceText, {kLowerPartText, kLowerPartText})},
        {ui->UpperPartLbl, 166, none},
        {ui->LowerPartLbl, 168, none},
        {ui->CO2UpperPanelHeader, 1048, none},
        {ui->CO2LowerPanelHeader, 1049, none},
        {ui->HintUpperLbl, 1015, none},
        {ui->HintLowerLbl, 1016, none},
        {ui->AccCalcBtn, 1045, UIText(1046)},
    };
    for (const TTextPlace& place : places) {
      if (place.Caption >= 0) {
        // A group box has its caption in title; the other controls are reached through the
        // property text, which lets one call serve labels and buttons. setProperty raises no error
        // on an object without that property, so a wrong row shows only as a missing caption.
        if (auto* group = qobject_cast<QGroupBox*>(place.Target))
          group->setTitle(Text(place.Caption));
        else
          place.Target->setProperty("text", Text(place.Caption));
      }
      if (!place.Hint.empty()) SetControlHint(qobject_cast<QWidget*>(place.Target), place.Hint);
    }
    // The row captions of the resistances: the symbol and the face.
    SetHTMLLabelText(ui->MRdAirLbl, "M<sub>Rd</sub>, " + UIText(kOutsideText));
    SetHTMLLabelText(ui->MRdSoilLbl, "M<sub>Rd</sub>, " + UIText(kInsideText));
    // The bar lists, with their selections.
    AlustaTerasLkmCboBox();
    AlustaNippuLkmCboBox();
    // Only the words are changed here. Calling AlustaUserWallTypeCboBox instead would also select
    // item 0 and so lose a choice of the HZ/AZ wall.
    ui->UserWallTypeCboBox->setItemText(0, Text(kTubeWallTypeText));
    ui->UserWallTypeCboBox->setItemText(1, Text(kHzAzWallTypeText));
    // The box keeps its tubes and its selection. Item 0, put there by FillTubeComboBox, is the one
    // item with a text of the interface; the others come from the product lists.
    if (ui->TubeComboBox->count() > 0) ui->TubeComboBox->setItemText(0, Text(kNoInnerTubeText));
    ui->ClassLbl->setText(Text(kClassText) + QStringLiteral(" ="));
    SetHTMLLabelText(ui->ClassNetLbl, UIText(kClassText) + "<sub>net</sub> =");
    ui->AccCalcInfoLbl->setText(Text(1047));
    ShowCompositeInfo();
    ShowSectionNotes();
    ShowUnsavedValues();
    // Set last, so that FFormLanq names the new language only once the texts are in it; without
    // UIStrings the early return leaves it as it was.
    FFormLanq = InterfaceLanq;
  });
}

}  // namespace korvalinjari
