/*
 * Fills a Qt page of wall lengths, coating choices and computed quantities, and takes the edits
 * made on it back into the shared DesignModel. An edit leads through its handler to
 * NoudaSeinaArvot or NoudaPinnoiteArvot, which move the fields into WallMassInputs, tell the owner
 * if something changed and end in LaskeMassat. LaskeMassat runs calculation 1 and shows it, then
 * calculation 2 and shows that. AlustaMuuttujat has to fill the coating boxes before AsetaArvot
 * selects in them, since an empty box turns the model's mode into 0. ChangeLanguage replaces
 * captions and hints and leaves the numbers as they are.
 */
#include "FrMassFrame.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "ErrorUni.h"
#include "Hints.h"
#include "Logger.h"
#include "NumberText.h"
#include "PictureField.h"
#include "PictureLabel.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"
#include "VivuzMuutUi.h"
#include "ui_FrMassFrame.h"

namespace korvalinjari {

namespace {

// The texts of the coating modes none, one side and both sides.
constexpr int kCoatModeTexts[3] = {455, 456, 457};
// The maker's word in the hints of the designed wall's values.
constexpr const char* kMakerWord = "Tavo";
// The word of the comparison structure ("Alkuperäinen") and of the two wall levels.
constexpr int kOriginalText = 33;
constexpr int kUpperLevelText = 26;
constexpr int kLowerLevelText = 27;
// The hint of the info icons beside the notes of the locks and of the HZ-AZ systems.
constexpr int32_t kInfoIconText = 17;
// The hint of the comparison structure's price per kilogram.
constexpr int32_t kUserCostPerKgText = 188;
// The hints that a value of the designed wall and the same value of the comparison structure
// share: masses, the sheet piles' coated area, prices.
constexpr int32_t kPileMassText = 418;
constexpr int32_t kSheetMassText = 419;
constexpr int32_t kLockMassText = 420;
constexpr int32_t kWallMassText = 421;
constexpr int32_t kWallMassPerMetreText = 422;
constexpr int32_t kWallMassPerSquareMetreText = 423;
constexpr int32_t kSheetCoatAreaText = 440;
constexpr int32_t kPileMaterialPriceText = 444;
constexpr int32_t kSheetMaterialPriceText = 446;
constexpr int32_t kLockMaterialPriceText = 448;
constexpr int32_t kPileCoatPriceText = 450;
constexpr int32_t kSheetCoatPriceText = 452;
constexpr int32_t kTotalPriceText = 454;

// fromStdString reads the bytes as UTF-8, so UIText has to deliver UTF-8 for letters beyond ASCII
// to come out right.
QString Text(int number) {
  return QString::fromStdString(UIText(number));
}

// Text `number` as a format with `word` as both of its arguments.
std::string F(int number, const std::string& word) {
  return FormatMessageText(UIText(number), {word, word});
}

// A value of a calculation, or the mark of a value that does not apply.
void Show(TPictureLabel* label, int32_t calc, TQuantityDivisor divisor, double value) {
  // The choice rests on the calculation number and the divisor alone and the value itself is not
  // looked at. A caller has to name the divisor the value was really computed with, or the mark
  // and the number get mixed up.
  if (WallQuantityApplies(calc, divisor))
    label->SetAsFloat(value);
  else
    label->SetNotApplicable();
}

// A value of the comparison structure in parentheses beside the designed wall's.
void ShowInParentheses(TPictureLabel* label, double value) {
  // The calculation is fixed at 2, the comparison structure. The text is put in directly because
  // of the parentheses, but its decimals come from the label's own mask: with one decimal place 12
  // is shown as "(12.0)".
  if (WallQuantityApplies(2, TQuantityDivisor::None))
    label->setText(
        QString::fromStdString("(" + FloatToFixedText(label->DecimalPlaces(), value) + ")"));
  else
    label->SetNotApplicable();
}

// Reads a length field into the model's value: true when the value changed. A field whose
// contents are refused leaves the value and shows it again.
bool TakeField(TPictureField* field, const TInputLimits& limits, double& modelValue) {
  // The contents are tested before AsFloat is asked, so refused text does not reach the comparison
  // or the model.
  if (!field->IsValid()) {
    field->SetAsFloat(modelValue);
    return false;
  }
  const double value = field->AsFloat();
  // IsInputChanged judges the difference with the limits of this input. When it reports none, the
  // model keeps the exact number it had and does not take over the one read from the field.
  if (!IsInputChanged(limits, value, modelValue)) return false;
  modelValue = value;
  return true;
}

}  // namespace

// Prepares widgets only and does not read the model: after construction the coating boxes are
// still empty and the fields hold no design values. AlustaMuuttujat and AsetaArvot bring those.
TMassFrame::TMassFrame(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TMassFrame>()) {
  ui->setupUi(this);
  FFormLanq = LanqFinnish;
  // The value labels take the masks the form gives them.
  for (TPictureLabel* label : findChildren<TPictureLabel*>())
    label->SetPictureMask(label->property("mask").toString().toStdString());
  // A numeric field gets its limits only through the list in InputFields. The two Nouda methods
  // name the limits again for each field, so a change of a field's limits has to be made in both
  // places.
  for (const TInputField& input : InputFields())
    ApplyInputLimits(input.Field, *input.Limits);
  // The comparison structure's columns lie on a tinted panel.
  for (QFrame* panel : {ui->WallPanel, ui->CoatingPanel, ui->PricePanel}) {
    // The selector carries the panel's object name because a style sheet also reaches child
    // widgets and QLabel derives from QFrame: a rule for QFrame alone would colour the labels
    // inside the panel as well.
    panel->setStyleSheet(
        QStringLiteral("QFrame#%1 { background-color: #E6EEF6; border-radius: 3px; }")
            .arg(panel->objectName()));
    // Sends the panel to the bottom of the stacking order, so that siblings sharing its area are
    // drawn above the tint and not covered by it.
    panel->lower();
  }
  const QIcon info = style()->standardIcon(QStyle::SP_MessageBoxInformation);
  for (QToolButton* icon : {ui->HzAzInfoIcon, ui->LockInfoIcon1, ui->LockInfoIcon2}) {
    icon->setIcon(info);
    icon->setIconSize(QSize(14, 14));
    icon->setFixedSize(QSize(20, 18));
  }
  // The total price in bold.
  for (QLabel* label :
       {static_cast<QLabel*>(ui->TotalCostLbl1), static_cast<QLabel*>(ui->TotalStandCostFld),
        static_cast<QLabel*>(ui->TotalUserCostFld)}) {
    // font() gives a read-only reference, so the font is copied, made bold and set back. The
    // family and size from the form stay.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
  }
  // The three notes start closed. The icons open and close them, and SetElementVisibilities closes
  // them again at each calculation.
  for (QLabel* label : {ui->LockInfoLbl1, ui->HzAzInfoLbl, ui->LockInfoLbl2})
    label->setVisible(false);

  // One handler serves all five lengths, because NoudaSeinaArvot reads all of them whichever field
  // was left.
  for (TPictureField* field : {ui->WallLengthFld, ui->PileLength1Fld, ui->PileLength2Fld,
                               ui->SheetLengthFld, ui->LockLengthFld})
    connect(field, &TPictureField::AfterExit, this, &TMassFrame::WallLengthFldExit);
  for (TPictureField* field : {ui->PileCoatLengthFld, ui->SheetCoatLengthFld})
    connect(field, &TPictureField::AfterExit, this, &TMassFrame::PileCoatLengthFldExit);
  // activated comes only from a choice by the user, not from setCurrentIndex. AsetaArvot can
  // therefore select the model's modes without starting a calculation or setting the changed mark.
  for (QComboBox* box : {ui->PileCoatModeCboBox, ui->SheetCoatModeCboBox})
    connect(box, &QComboBox::activated, this, [this, box] { PileCoatModeCboBoxChange(box); });
  // The lambda drops the checked state that clicked carries and hands over the icon, since the
  // handler takes a sender object.
  connect(ui->HzAzInfoIcon, &QToolButton::clicked, this,
          [this] { HzAzInfoIconClick(ui->HzAzInfoIcon); });
  connect(ui->LockInfoIcon1, &QToolButton::clicked, this,
          [this] { LockInfoIcon1Click(ui->LockInfoIcon1); });
  connect(ui->LockInfoIcon2, &QToolButton::clicked, this,
          [this] { LockInfoIcon2Click(ui->LockInfoIcon2); });
}

// Defined here and not in the header, where Ui::TMassFrame is only declared: deleting the
// unique_ptr's form needs the complete class from ui_FrMassFrame.h.
TMassFrame::~TMassFrame() = default;

// ---- Model transfer ---------------------------------------------------------------------------

void TMassFrame::AlustaMuuttujat() {
  InitializeCoatingCboBoxs();
}

// Item index, item data and the model's mode number are the same number here, 0 to 2.
// NoudaPinnoiteArvot depends on it when it stores the index of the box as the mode.
void TMassFrame::InitializeCoatingCboBoxs() {
  for (QComboBox* box : {ui->PileCoatModeCboBox, ui->SheetCoatModeCboBox}) {
    // Emptying the box first lets the method run again without doubling the items. The earlier
    // selection is lost with them, so AsetaArvot has to follow to bring the model's mode back.
    box->clear();
    for (int mode = 0; mode < 3; ++mode)
      box->addItem(Text(kCoatModeTexts[mode]), mode);
  }
}

// Item 0 is selected before the search, so it remains when nothing matches. With the modes 0, 1
// and 2 in the box, CoatMode 2 returns 2, CoatMode 7 returns 0, and a box without items returns
// -1.
int TMassFrame::CoatingCboBoxSetSel(QComboBox* CboBox, int CoatMode) {
  CboBox->setCurrentIndex(CboBox->count() > 0 ? 0 : -1);
  for (int i = 0; i < CboBox->count(); ++i)
    if (CboBox->itemData(i).toInt() == CoatMode) {
      CboBox->setCurrentIndex(i);
      break;
    }
  return CboBox->currentIndex();
}

// Moves values one way, into the page, and does not calculate: LaskeMassat has to follow for the
// results to match the fields.
void TMassFrame::AsetaArvot() {
  TWallMassInputs& in = DesignModel.WallMassInputs;
  ui->WallLengthFld->SetAsFloat(in.WallLength);
  ui->PileLength1Fld->SetAsFloat(in.PileLength1);
  ui->PileLength2Fld->SetAsFloat(in.PileLength2);
  ui->SheetLengthFld->SetAsFloat(in.SheetLength);
  ui->LockLengthFld->SetAsFloat(in.LockLength);
  // std::max lifts the -1 of an empty box to 0. The mode written back can differ from the one that
  // was stored, for instance 0 in place of 5, and no change is told to the owner for it.
  in.PileCoatMode = std::max(CoatingCboBoxSetSel(ui->PileCoatModeCboBox, in.PileCoatMode), 0);
  in.SheetCoatMode = std::max(CoatingCboBoxSetSel(ui->SheetCoatModeCboBox, in.SheetCoatMode), 0);
  ui->PileCoatLengthFld->SetAsFloat(in.PileCoatLength);
  ui->SheetCoatLengthFld->SetAsFloat(in.SheetCoatLength);
}

// Both pile lengths share one set of limits, and so do both coated lengths. The entries hold plain
// pointers to widgets owned by the form, so a list must not be used after the page is gone.
std::vector<TInputField> TMassFrame::InputFields() const {
  return {{ui->WallLengthFld, &WallLengthInput},     {ui->PileLength1Fld, &PileLengthInput},
          {ui->PileLength2Fld, &PileLengthInput},    {ui->SheetLengthFld, &SheetLengthInput},
          {ui->LockLengthFld, &LockLengthInput},     {ui->PileCoatLengthFld, &CoatLengthInput},
          {ui->SheetCoatLengthFld, &CoatLengthInput}};
}

void TMassFrame::NoudaSeinaArvot() {
  TWallMassInputs& in = DesignModel.WallMassInputs;
  bool changed = TakeField(ui->WallLengthFld, WallLengthInput, in.WallLength);
  // The call stands to the left of || so that it runs even when an earlier field has already
  // changed. With the operands the other way round the first change would leave the remaining
  // fields unread.
  changed = TakeField(ui->PileLength1Fld, PileLengthInput, in.PileLength1) || changed;
  changed = TakeField(ui->PileLength2Fld, PileLengthInput, in.PileLength2) || changed;
  changed = TakeField(ui->SheetLengthFld, SheetLengthInput, in.SheetLength) || changed;
  changed = TakeField(ui->LockLengthFld, LockLengthInput, in.LockLength) || changed;
  // One notice covers all five fields. It goes out when the model holds the new inputs but still
  // the results of the earlier calculation, so a listener should not read quantities from it.
  if (changed) NotifyDesignChanged(this);
  LaskeMassat();
}

void TMassFrame::NoudaPinnoiteArvot() {
  TWallMassInputs& in = DesignModel.WallMassInputs;
  bool changed = false;
  // Each pair ties a box to the address of its mode, so the assignment in the loop writes straight
  // into the model.
  for (const auto& [box, mode] : {std::pair{ui->PileCoatModeCboBox, &in.PileCoatMode},
                                  std::pair{ui->SheetCoatModeCboBox, &in.SheetCoatMode}}) {
    // An index of -1 means a box without a selection and leaves the model's mode alone. Choosing
    // the same item again counts as no change.
    if (box->currentIndex() < 0 || box->currentIndex() == *mode) continue;
    *mode = box->currentIndex();
    changed = true;
  }
  changed = TakeField(ui->PileCoatLengthFld, CoatLengthInput, in.PileCoatLength) || changed;
  changed = TakeField(ui->SheetCoatLengthFld, CoatLengthInput, in.SheetCoatLength) || changed;
  if (changed) NotifyDesignChanged(this);
  LaskeMassat();
}

// Calling an empty std::function would throw, so a page without a listener stays silent. A null
// sender is replaced by the page, which lets the listener use the pointer it gets without a test.
void TMassFrame::NotifyDesignChanged(QObject* Sender) {
  if (FDesignChangedEvent) FDesignChangedEvent(Sender != nullptr ? Sender : this);
}

// ---- Computing and showing --------------------------------------------------------------------

void TMassFrame::LaskeMassat() {
  const TDesignModel& m = DesignModel;
  // Kind 1 is the HZ-M/AZ system; the other kinds are handled as a wall of tubes.
  const bool hzAz = m.UserStructureKind == 1;
  // Sheet-pile lengths and their coating where a wall has sheet piles.
  const bool sheets = m.WallType == WallTypeZavezErod || m.WallType == WallTypeZigZagWall || hzAz;
  // The sheet-pile inputs open also for a designed wall without sheet piles when the comparison
  // structure is an HZ-M/AZ system. Disabling does not clear anything: the length and the mode
  // stay in the model and come back with the next wall that uses them.
  ui->SheetLengthFld->setEnabled(sheets);
  ui->SheetCoatModeCboBox->setEnabled(sheets);
  ui->SheetCoatLengthFld->setEnabled(sheets);
  // Only the elements of the wall type are shown.
  SetElementVisibilities();
  // The designed wall.
  try {
    // A failed calculation is logged and the page carries on. What is then shown is whatever the
    // model holds at that moment, with WallQuantityApplies deciding for each value between number
    // and mark.
    CalcWallQuantities(1);
  } catch (const std::exception& e) {
    LogException("LaskeMassat 1 ", e);
  }
  ShowDesignedWall();
  // The comparison structure.
  for (QFrame* panel : {ui->WallPanel, ui->CoatingPanel, ui->PricePanel})
    panel->setVisible(true);
  // A try block of its own, so that a failure in the designed wall's calculation does not keep the
  // comparison structure from being computed and shown.
  try {
    CalcWallQuantities(2);
  } catch (const std::exception& e) {
    LogException("LaskeMassat 2 ", e);
  }
  ShowComparisonStructure();
}

void TMassFrame::SetElementVisibilities() {
  // The icons below are visible only for an HZ-M/AZ structure. Closing the notes first keeps one
  // from staying open after the icon that closes it has gone.
  for (QLabel* label : {ui->LockInfoLbl1, ui->LockInfoLbl2, ui->HzAzInfoLbl})
    label->setVisible(false);
  const bool hzAz = DesignModel.UserStructureKind == 1;
  // The list's type is written out because the pointers are of different widget classes, from
  // which no common element type can be deduced.
  for (QWidget* w :
       std::initializer_list<QWidget*>{ui->TotalUserCostPerKgFld, ui->TotalUserCostPerKgUnitLbl,
                                       ui->HzAzInfoIcon, ui->LockInfoIcon1, ui->LockInfoIcon2,
                                       ui->PileUserWeight1Fld, ui->PileUserWeight1UnitLbl})
    w->setVisible(hzAz);
}

// The first index of the model's arrays is the calculation, here 1. Where there is a second, it is
// the wall level: 1 for the upper and 2 for the lower, matching the words ChangeLanguage puts in
// the hints.
void TMassFrame::ShowDesignedWall() {
  const TDesignModel& m = DesignModel;
  constexpr int32_t c = 1;
  constexpr auto all = TQuantityDivisor::None;
  constexpr auto perMetre = TQuantityDivisor::CoveredLength;
  Show(ui->WallRealLengthFld1, c, all, m.CoveredWallLength[c]);
  Show(ui->PileCountFld1, c, all, m.PileCount[c]);
  Show(ui->SheetCountFld1, c, all, m.SheetPileCount[c]);
  Show(ui->PileTotLength1Fld, c, all, m.PileLengthTotal[c][1]);
  Show(ui->PileTotLength2Fld, c, all, m.PileLengthTotal[c][2]);
  Show(ui->SheetTotLengthFld, c, all, m.SheetLengthTotal[c]);
  Show(ui->LockTotLengthFld, c, all, m.LockLengthTotal[c]);
  Show(ui->PileStandMWeight1Fld, c, all, m.PileMassPerMetre[c][1]);
  Show(ui->PileStandMWeight2Fld, c, all, m.PileMassPerMetre[c][2]);
  Show(ui->SheetStandMWeightFld, c, all, m.SheetPileMassPerMetre[c]);
  Show(ui->LockStandMWeightFld, c, all, m.LockMassPerMetre[c]);
  Show(ui->PileStandTotWeight1Fld, c, all, m.PileMass[c][1]);
  Show(ui->PileStandTotWeight2Fld, c, all, m.PileMass[c][2]);
  // The sum over both levels is formed here and is not a value of the model: masses of 12000 and
  // 8000 give 20000 in this field.
  Show(ui->PileStandTotWeight3Fld, c, all, m.PileMass[c][1] + m.PileMass[c][2]);
  Show(ui->SheetStandTotWeightFld, c, all, m.SheetPileMass[c]);
  Show(ui->LockStandTotWeightFld, c, all, m.LockMass[c]);
  Show(ui->TotStandWeightFld, c, all, m.TotalMass[c]);
  // Values per metre of wall pass CoveredLength and the one per square metre passes PileLengths,
  // so the check knows which division the number went through and can put the mark where that
  // division has no meaning.
  Show(ui->TotStandMWeightFld, c, perMetre, m.WallMassPerMetre[c]);
  Show(ui->TotStandM2WeightFld, c, TQuantityDivisor::PileLengths, m.WallMassPerSquareMetre[c]);
  Show(ui->PileMCoatArea1Fld, c, perMetre, m.PileCoatAreaPerMetre[c][1]);
  Show(ui->PileMCoatArea2Fld, c, perMetre, m.PileCoatAreaPerMetre[c][2]);
  Show(ui->SheetMCoatAreaFld, c, perMetre, m.SheetCoatAreaPerMetre[c]);
  Show(ui->PileStandTotCoatArea1Fld, c, all, m.PileCoatArea[c][1]);
  Show(ui->PileStandTotCoatArea2Fld, c, all, m.PileCoatArea[c][2]);
  Show(ui->SheetStandTotCoatAreaFld, c, all, m.SheetCoatArea[c]);
  Show(ui->PileStandMatPriceFld, c, all, m.PileCost[c]);
  Show(ui->SheetStandMatPriceFld, c, all, m.SheetPileCost[c]);
  Show(ui->LockStandMatPriceFld, c, all, m.LockCost[c]);
  Show(ui->PileStandCoatPriceFld, c, all, m.PileCoatCost[c]);
  Show(ui->SheetStandCoatPriceFld, c, all, m.SheetCoatCost[c]);
  Show(ui->TotalStandCostFld, c, all, m.TotalCost[c]);
}

void TMassFrame::ShowComparisonStructure() {
  const TDesignModel& m = DesignModel;
  constexpr int32_t c = 2;
  constexpr auto all = TQuantityDivisor::None;
  ShowInParentheses(ui->WallRealLengthFld2, m.CoveredWallLength[c]);
  ShowInParentheses(ui->PileCountFld2, m.PileCount[c]);
  ShowInParentheses(ui->SheetCountFld2, m.SheetPileCount[c]);
  // A wall of tubes has one pile mass over both levels; an HZ-M/AZ wall one for each level.
  const bool hzAz = m.UserStructureKind == 1;
  Show(ui->PileUserWeight1Fld, c, all, m.PileMass[c][1]);
  // For an HZ-M/AZ system the first field shows level 1 and this one level 2. For tubes the first
  // field is hidden by SetElementVisibilities and this one takes level 1, where the mass of the
  // whole pile stands.
  Show(ui->PileUserWeight2Fld, c, all, hzAz ? m.PileMass[c][2] : m.PileMass[c][1]);
  Show(ui->SheetUserWeightFld, c, all, m.SheetPileMass[c]);
  Show(ui->LockUserWeightFld, c, all, m.LockMass[c]);
  Show(ui->TotUserWeightFld, c, all, m.TotalMass[c]);
  Show(ui->TotUserMWeightFld, c, TQuantityDivisor::CoveredLength, m.WallMassPerMetre[c]);
  Show(ui->TotUserM2WeightFld, c, TQuantityDivisor::PileLengths, m.WallMassPerSquareMetre[c]);
  Show(ui->PileUserTotCoatAreaFld, c, all, m.PileCoatArea[c][1]);
  Show(ui->SheetUserTotCoatAreaFld, c, all, m.SheetCoatArea[c]);
  Show(ui->PileUserMatPriceFld, c, all, m.PileCost[c]);
  Show(ui->SheetUserMatPriceFld, c, all, m.SheetPileCost[c]);
  Show(ui->LockUserMatPriceFld, c, all, m.LockCost[c]);
  Show(ui->PileUserCoatPriceFld, c, all, m.PileCoatCost[c]);
  Show(ui->SheetUserCoatPriceFld, c, all, m.SheetCoatCost[c]);
  Show(ui->TotalUserCostFld, c, all, m.TotalCost[c]);
  // CostPerKg has no index for the calculation, as only the comparison structure has such a price.
  // The field gets its value for either kind, though it is visible only for an HZ-M/AZ system.
  Show(ui->TotalUserCostPerKgFld, c, TQuantityDivisor::TotalMass, m.CostPerKg);
  SetControlHint(ui->TotalUserCostPerKgFld, UIText(kUserCostPerKgText));
}

// ---- Handlers ---------------------------------------------------------------------------------

void TMassFrame::WallLengthFldExit(QObject* Sender) {
  (void)Sender;
  NoudaSeinaArvot();
}

// Both boxes arrive here. The sender is not needed to tell them apart, since the whole coating
// group is read again and unchanged values are passed over.
void TMassFrame::PileCoatModeCboBoxChange(QObject* Sender) {
  (void)Sender;
  NoudaPinnoiteArvot();
}

void TMassFrame::PileCoatLengthFldExit(QObject* Sender) {
  (void)Sender;
  NoudaPinnoiteArvot();
}

void TMassFrame::HzAzInfoIconClick(QObject* Sender) {
  (void)Sender;
  // isHidden tells whether this label itself was hidden. isVisible would also be false while the
  // page is not on screen, and the toggle would then open a note that is already open.
  ui->HzAzInfoLbl->setVisible(ui->HzAzInfoLbl->isHidden());
}

void TMassFrame::LockInfoIcon1Click(QObject* Sender) {
  (void)Sender;
  ui->LockInfoLbl1->setVisible(ui->LockInfoLbl1->isHidden());
}

void TMassFrame::LockInfoIcon2Click(QObject* Sender) {
  (void)Sender;
  ui->LockInfoLbl2->setVisible(ui->LockInfoLbl2->isHidden());
}

// ---- Texts ------------------------------------------------------------------------------------

void TMassFrame::SetCoatingTexts() {
  for (QComboBox* box : {ui->PileCoatModeCboBox, ui->SheetCoatModeCboBox}) {
    // The box as wide as its longest choice in the language now in force, not in the first.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The items are renamed in place, so their data stay too. Before AlustaMuuttujat the boxes are
    // empty and the loop does nothing; the bound of 3 is the length of the text table.
    for (int i = 0; i < box->count() && i < 3; ++i)
      box->setItemText(i, Text(kCoatModeTexts[i]));
  }
}

void TMassFrame::ChangeLanguage() {
  // The form's own texts are the Finnish ones without their hints: the first call puts every
  // text in place whatever the language.
  if (FTextsApplied && FFormLanq == InterfaceLanq) return;
  // Leaving here does not mark the texts as applied, so a call made once the string table exists
  // still does the whole work.
  if (!UIStrings) return;
  const std::string upper = UIText(kUpperLevelText);
  const std::string lower = UIText(kLowerLevelText);
  const std::string original = UIText(kOriginalText);
  // Each row sets one thing: a caption number with an empty hint, or -1 for the caption together
  // with a hint.
  struct TTextPlace {
    QWidget* Target;
    int Caption;
    std::string Hint;
  };
  const std::string none;
  // The table is built anew at each call because the hints are finished strings in the language
  // now in force. F serves fields that differ by one word: text 396 is used for both pile lengths,
  // once with the upper and once with the lower level's word.
  const TTextPlace places[] = {
      {ui->WallGeometryGrpBox, 390, none},
      {ui->WallLengthLbl1, 391, none},
      {ui->WallLengthFld, -1, UIText(392)},
      {ui->PileLengthHeaderLbl, 393, none},
      {ui->PileLength1Lbl1, 394, none},
      {ui->PileLength2Lbl1, 395, none},
      {ui->PileLength1Fld, -1, F(396, upper)},
      {ui->PileLength2Fld, -1, F(396, lower)},
      {ui->SheetLengthLbl1, 397, none},
      {ui->SheetLengthFld, -1, UIText(398)},
      {ui->LockLengthLbl1, 399, none},
      {ui->LockLengthFld, -1, UIText(400)},
      {ui->WallRealLengthLbl1, 401, none},
      {ui->WallRealLengthFld1, -1, F(402, kMakerWord)},
      {ui->WallRealLengthFld2, -1, F(402, original)},
      {ui->PileCountLbl1, 403, none},
      {ui->PileCountFld1, -1, F(404, kMakerWord)},
      {ui->PileCountFld2, -1, F(404, original)},
      {ui->SheetCountLbl1, 405, none},
      {ui->SheetCountFld1, -1, F(406, kMakerWord)},
      {ui->SheetCountFld2, -1, F(406, original)},
      {ui->TotStandLengthHeaderLbl, 407, none},
      {ui->TotStandWeightHeaderLbl, 408, none},
      {ui->TotStandHeaderLbl, 409, none},
      {ui->TotUserHeaderLbl, 410, none},
      {ui->PileTotLength1Fld, -1, F(411, upper)},
      {ui->PileTotLength2Fld, -1, F(411, lower)},
      {ui->SheetTotLengthFld, -1, UIText(412)},
      {ui->LockTotLengthFld, -1, UIText(413)},
      {ui->PileStandMWeight1Fld, -1, F(414, upper)},
      {ui->PileStandMWeight2Fld, -1, F(414, lower)},
      {ui->SheetStandMWeightFld, -1, UIText(415)},
      {ui->LockStandMWeightFld, -1, UIText(416)},
      {ui->PileStandTotWeight1Fld, -1, F(417, upper)},
      {ui->PileStandTotWeight2Fld, -1, F(417, lower)},
      {ui->PileStandTotWeight3Fld, -1, UIText(kPileMassText)},
      {ui->PileUserWeight2Fld, -1, UIText(kPileMassText)},
      {ui->SheetStandTotWeightFld, -1, UIText(kSheetMassText)},
      {ui->SheetUserWeightFld, -1, UIText(kSheetMassText)},
      {ui->LockStandTotWeightFld, -1, UIText(kLockMassText)},
      {ui->LockUserWeightFld, -1, UIText(kLockMassText)},
      {ui->TotStandWeightFld, -1, UIText(kWallMassText)},
      {ui->TotUserWeightFld, -1, UIText(kWallMassText)},
      {ui->TotStandMWeightFld, -1, UIText(kWallMassPerMetreText)},
      {ui->TotUserMWeightFld, -1, UIText(kWallMassPerMetreText)},
      {ui->TotStandM2WeightFld, -1, UIText(kWallMassPerSquareMetreText)},
      {ui->TotUserM2WeightFld, -1, UIText(kWallMassPerSquareMetreText)},
      {ui->CoatingGrpBox, 424, none},
      {ui->PileCoatModeLbl, 425, none},
      {ui->PileCoatModeCboBox, -1, UIText(426)},
      {ui->PileCoatLengthLbl1, 427, none},
      {ui->PileCoatLengthFld, -1, UIText(428)},
      {ui->SheetCoatModeLbl, 429, none},
      {ui->SheetCoatModeCboBox, -1, UIText(430)},
      {ui->SheetCoatLengthLbl1, 431, none},
      {ui->SheetCoatLengthFld, -1, UIText(432)},
      {ui->CoatAreaHeadLbl, 433, none},
      {ui->CoatStandTotAreaHeadLbl, 434, none},
      {ui->CoatUserTotAreaHeadLbl, 435, none},
      {ui->PileMCoatArea1Fld, -1, F(436, upper)},
      {ui->PileMCoatArea2Fld, -1, F(436, lower)},
      {ui->PileStandTotCoatArea1Fld, -1, F(437, upper)},
      {ui->PileStandTotCoatArea2Fld, -1, F(437, lower)},
      {ui->PileUserTotCoatAreaFld, -1, UIText(438)},
      {ui->SheetMCoatAreaFld, -1, UIText(439)},
      {ui->SheetStandTotCoatAreaFld, -1, UIText(kSheetCoatAreaText)},
      {ui->SheetUserTotCoatAreaFld, -1, UIText(kSheetCoatAreaText)},
      {ui->PriceGrpBox, 441, none},
      {ui->PriceUserHeader, 442, none},
      {ui->PileMatPriceLbl1, 443, none},
      {ui->PileStandMatPriceFld, -1, UIText(kPileMaterialPriceText)},
      {ui->PileUserMatPriceFld, -1, UIText(kPileMaterialPriceText)},
      {ui->SheetMatPriceLbl1, 445, none},
      {ui->SheetStandMatPriceFld, -1, UIText(kSheetMaterialPriceText)},
      {ui->SheetUserMatPriceFld, -1, UIText(kSheetMaterialPriceText)},
      {ui->LockMatPriceLbl1, 447, none},
      {ui->LockStandMatPriceFld, -1, UIText(kLockMaterialPriceText)},
      {ui->LockUserMatPriceFld, -1, UIText(kLockMaterialPriceText)},
      {ui->PileCoatPriceLbl1, 449, none},
      {ui->PileStandCoatPriceFld, -1, UIText(kPileCoatPriceText)},
      {ui->PileUserCoatPriceFld, -1, UIText(kPileCoatPriceText)},
      {ui->SheetCoatPriceLbl1, 451, none},
      {ui->SheetStandCoatPriceFld, -1, UIText(kSheetCoatPriceText)},
      {ui->SheetUserCoatPriceFld, -1, UIText(kSheetCoatPriceText)},
      {ui->TotalCostLbl1, 453, none},
      {ui->TotalStandCostFld, -1, UIText(kTotalPriceText)},
      {ui->TotalUserCostFld, -1, UIText(kTotalPriceText)},
      {ui->LockInfoLbl1, 985, none},
      {ui->HzAzInfoLbl, 986, none},
      {ui->LockInfoLbl2, 987, none},
      {ui->LockInfoIcon2, -1, UIText(kInfoIconText)},
      {ui->LockInfoIcon1, -1, UIText(kInfoIconText)},
      {ui->HzAzInfoIcon, -1, UIText(kInfoIconText)},
  };
  for (const TTextPlace& place : places) {
    if (place.Caption >= 0) {
      // A group box keeps its caption as its title. The other targets are reached through the Qt
      // property "text", which spares a cast for each class; a widget without that property would
      // show no change.
      if (auto* group = qobject_cast<QGroupBox*>(place.Target))
        group->setTitle(Text(place.Caption));
      else
        place.Target->setProperty("text", Text(place.Caption));
    }
    // An empty hint is passed over and not set, so a caption row does not wipe out a hint the
    // widget already has.
    if (!place.Hint.empty()) SetControlHint(place.Target, place.Hint);
  }
  SetControlHint(ui->TotalUserCostPerKgFld, UIText(kUserCostPerKgText));
  SetCoatingTexts();
  // The two marks are set last: if an exception ends the work earlier, the next call puts in every
  // text again.
  FFormLanq = InterfaceLanq;
  FTextsApplied = true;
}

}  // namespace korvalinjari
