// The change handlers of the input frame and the checks of the values they take.
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <optional>
#include <tuple>

#include "BinDataUi.h"
#include "CoordBox.h"
#include "Cp1252.h"
#include "ErrorUni.h"
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrStandardPilePopup.h"
#include "FrTeras.h"
#include "FrValuInfo.h"
#include "FrVivuzFrame.h"
#include "FrVivuzFrameParts.h"
#include "Logger.h"
#include "MathPack.h"
#include "NumberText.h"
#include "PictureField.h"
#include "PictureLabel.h"
#include "PileDat.h"
#include "PileInputRules.h"
#include "ProductLists.h"
#include "SheetPileDat.h"
#include "VivuzCalc.h"
#include "VivuzHzAzWall.h"
#include "VivuzMuut.h"
#include "ui_FrVivuzFrame.h"

namespace korvalinjari {

namespace {

// The messages of the pile page's checks: the cover below its minimum, the corrosion through
// the chosen pile's wall (changed) or a custom pile's (refused), the inner tube too large, the
// bars that do not fit.
constexpr int32_t kCoverBelowMinimumText = 21;
constexpr int32_t kCorrosionChangedText = 22;
constexpr int32_t kCorrosionRefusedText = 23;
constexpr int32_t kInnerTubeTooLargeText = 24;
constexpr int32_t kBarsDoNotFitText = 25;
// The notices of a chosen standard pile: not common, or no longer produced.
constexpr int32_t kUncommonPileText = 328;
constexpr int32_t kNotProducedPileText = 337;
// The standard pile sizes' popup: its title, the warning of a critical d/t and of a value too
// large for the steel.
constexpr int32_t kStandardSizesText = 980;
constexpr int32_t kCriticalRatioText = 984;
constexpr int32_t kTooLargeForSteelText = 989;

// The field's number; the fallback for contents that are none.
double FieldValue(const TPictureField* field, double fallback) {
  return field->IsValid() ? field->AsFloat() : fallback;
}

// The shown text is trimmed before it is compared with the grade name. A combo with nothing
// selected has index -1 and counts as not showing the grade.
bool ShowsS550J2H(const QComboBox* combo) {
  return combo->currentIndex() >= 0 && TrimText(combo->currentText().toStdString()) == kS550J2H;
}

}  // namespace

// FMessagesShown is raised here, in InformationMessage and in ShowDueNotice, so errors, notices
// and the casting dialog all go into one count.
void TVivuzFrame::ErrorMessage(const std::string& text) {
  ++FMessagesShown;
  ShowAppMessage(text, mtError, Btn(mbOK), 0);
}

void TVivuzFrame::InformationMessage(const std::string& text) {
  ++FMessagesShown;
  ShowAppMessage(text, mtInformation, Btn(mbOK), 0);
}

// ---- Piles of the two levels ------------------------------------------------------------------

void TVivuzFrame::ExecuteStandPileLev1CboBoxChange(QObject* Sender, bool UseForceUpdate,
                                                   bool ShouldResetPileLev2CboBox,
                                                   bool aIsErrorDialogEnabled) {
  // While FBatchDepth is above zero, the calculation requests below only set pending flags, and
  // RunPendingCalculations then runs each flagged one once. This handler and the ones it calls can
  // therefore ask for the wall calculation several times at the cost of one, and it sees the
  // finished model instead of a half-updated one.
  Batch([&] {
    TDesignModel& m = DesignModel;
    // Only a choice of the user or a forced update reaches the model.
    if (Sender == nullptr && !UseForceUpdate) return;
    // The old pile and its diameter must be read before GetComboPileObj replaces the selection.
    // With no earlier pile the kept diameter is 0, which differs from that of a real pile, so the
    // first choice also fills the lower level's list.
    const bool hadPile = m.SelectedPile[1] != nullptr;
    const double keptDiameter = hadPile ? m.SelectedPile[1]->PileRec().Diameter : 0;
    TItemList upper;
    ComboToItems(ui->StandPileLev1CboBox, upper);
    const bool changed =
        GetComboPileObj(upper, ui->StandPileLev1CboBox->currentIndex(), m.SelectedPile[1]);
    const TPileClass* pile = m.SelectedPile[1];
    // Without a pile object there is nothing to copy, so the model's record, the steels and the
    // lower level stay as they were.
    if (pile == nullptr) return;
    // A first pile proposes its own steel.
    if (!hadPile && PileSteelLists[1])
      m.SteelRecs[1] = FindMatchingTerasRec(0, pile->PileStrength(), PileSteelLists[1]->Lista());
    // The pile's record into the model; results are out of date.
    if (changed || UseForceUpdate) {
      // The product's record goes in first and the custom sizes are laid over it afterwards. In
      // the other order the copy would wipe out the custom diameter and wall. The corrosion check
      // comes last because it measures the allowances against the record then in effect.
      m.PileRecs[1] = pile->PileRec();
      m.ResultsCurrent = false;
      if (m.UseCustomPileDiameterAndWall) UpdateActiveStandPilesWithCustomValues(1);
      // Production status belongs to catalogue products, so a custom size gives no such notice.
      // Callers that only refresh the page pass false to avoid repeating it.
      if (aIsErrorDialogEnabled && !m.UseCustomPileDiameterAndWall)
        ShowProductionMessages(pile->PileRec().Flags);
      CheckCorrosionInput(0, 1);
    }
    CheckBarsOfUpperPile();
    if (changed || UseForceUpdate) {
      ui->StandStrengthLev1CboBox->setEnabled(true);
      ui->StandStrengthLev2CboBox->setEnabled(true);
      FillPileSteelCombos();
      // A new pile proposes its own steel; the same pile keeps the steel chosen for it.
      SelectLevelSteel(1, changed);
      // The steel combos were just refilled, so the lower level's choice has to be set again as
      // well. Its pile has not changed at this point, hence false.
      SelectLevelSteel(2, false);
    }
    // A new diameter offers the lower level only piles of that diameter.
    if (pile->PileRec().Diameter != keptDiameter || UseForceUpdate) {
      // The lower list is filtered from the upper combo's items, so a lower pile can differ from
      // the upper one in its other values but not in diameter.
      TItemList lower;
      FilterPilesByDiameter(upper, lower, pile->PileRec().Diameter);
      ItemsToCombo(ui->StandPileLev2CboBox, lower);
      DrawPileComboItem(ui->StandPileLev2CboBox);
      // An empty list selects nothing. A reset takes the first pile of the new diameter; otherwise
      // the design's lower pile is looked up in the new list.
      ui->StandPileLev2CboBox->setCurrentIndex(
          lower.Empty() ? -1
                        : (ShouldResetPileLev2CboBox ? 0 : IndexOfPileInCombo(lower, m.SelectedPile[2])));
      const TPileClass* lowerBefore = m.SelectedPile[2];
      // The id is copied out before the nested handler runs, because that call can replace
      // m.SelectedPile[2]. Afterwards lowerBefore is only tested for null and the ids are
      // compared, so the old object is not read again.
      const double lowerIdBefore = lowerBefore != nullptr ? lowerBefore->FileId() : -1;
      // The forced flag makes this run even when Sender is null; otherwise the lower handler would
      // return at once and PileRecs[2] would keep the pile of the former diameter.
      ExecuteStandPileLev2CboBoxChange(Sender, true);
      const TPileClass* lowerPile = m.SelectedPile[2];
      if (!hadPile && lowerPile != nullptr && PileSteelLists[1])
        m.SteelRecs[2] =
            FindMatchingTerasRec(0, lowerPile->PileStrength(), PileSteelLists[1]->Lista());
      const bool lowerChanged =
          lowerPile != nullptr && (lowerBefore == nullptr || lowerPile->FileId() != lowerIdBefore);
      // This has to follow the nested handler, since SelectLevelSteel reads the pile's own steel
      // from PileRecs[2], which that handler has just written.
      SelectLevelSteel(2, lowerChanged);
    }
    // A pile chosen anew proposes its size as the custom size, where it lies in the custom
    // range; a design's own custom size stays while the page is filled from it.
    if (changed && !m.UseCustomPileDiameterAndWall) {
      const TPileRec& rec = pile->PileRec();
      // Diameter and wall are tested separately, so a pile whose wall lies outside the custom
      // range still proposes its diameter, and the other way round.
      if (CustomDiameterInput.Holds(rec.Diameter)) m.CustomPileSize[1] = rec.Diameter;
      if (CustomWallInput.Holds(rec.Wall)) m.CustomPileSize[2] = rec.Wall;
    }
    // The resistances, design curve and CO2 figures of the new pile.
    LaskeOmaKestavyys();
    CalculateWallStrengthAndUpdateUI();
    UpdateSteelDesignCurve(false, 1);
    // With a wall calculation pending in the batch this only marks the CO2 figures as due. They
    // follow the system width, which that calculation may still change.
    DisplayCO2();
    NotifyDataChanged();
  });
}

// The combo must already be filled and PileRecs[Level] must hold the current pile, because the
// steel is looked up among the combo's items and the pile's own grade is taken from the record.
// The box, SteelRecs[Level] and the S550J2H limit are brought into agreement in that order.
void TVivuzFrame::SelectLevelSteel(int32_t Level, bool PreferPileSteel) {
  TDesignModel& m = DesignModel;
  QComboBox* box = Level == 1 ? ui->StandStrengthLev1CboBox : ui->StandStrengthLev2CboBox;
  TItemList items;
  ComboToItems(box, items);
  const TTerasRec& pileSteel = m.PileRecs[Level].Strength;
  int index = PreferPileSteel ? SelectTerasRecInComboWithFallback(items, m.SteelRecs[Level], pileSteel)
                              : SelectTerasRecInComboWithFallback(items, pileSteel, m.SteelRecs[Level]);
  box->setCurrentIndex(index);
  GetComboTerasRec(items, index, m.SteelRecs[Level]);
  // The index is written back after the record has been fetched, so the box and the steel in the
  // model stand on the same entry.
  box->setCurrentIndex(index);
  // The limit is applied last because it may replace the grade just selected, both in the box and
  // in the model.
  EnforceS550J2HLimit(box, Level);
}

// Tests the existing bars against the upper pile now in the model. A result of -1 means that they
// do not fit and all bars are removed; 1 keeps them but asks for the underwater casting notice;
// other results keep them silently. A hidden bar group or a count of zero skips the test.
void TVivuzFrame::CheckBarsOfUpperPile() {
  TDesignModel& m = DesignModel;
  if (ui->SteelBarGrpBox->isHidden() || m.BarCount <= 0) return;
  const int32_t spacing = CheckBarSpacing(m.BarCount, m.BarSizeRec, m.BarBundle, m.ConcreteCover);
  if (spacing == -1) {
    ErrorMessage(UIText(kBarsDoNotFitText));
    BarNumberCboBoxSetSel(0);
    // No bars are left in the list that the count no longer has.
    LayoutBars(true, 0, m.BarSizeRec, m.ConcreteCover, m.BarBundle);
    ShowBarArea();
    return;
  }
  if (spacing == 1) ShowUnderwaterCastingNotice();
  // The layout is forced even though count, size, cover and bundle are unchanged, because the pile
  // around the bars may be a different one.
  LayoutBars(true, m.BarCount, m.BarSizeRec, m.ConcreteCover, m.BarBundle);
  ShowBarArea();
}

// The two flags are tested independently, so a pile that lacks both gives two messages, first that
// it is not produced and then that it is uncommon.
void TVivuzFrame::ShowProductionMessages(int32_t Flags) {
  if ((Flags & PileFlagInRange) == 0) InformationMessage(UIText(kNotProducedPileText));
  if ((Flags & PileFlagStandard) == 0) InformationMessage(UIText(kUncommonPileText));
}

void TVivuzFrame::ExecuteStandPileLev2CboBoxChange(QObject* Sender, bool UseForceUpdate) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    if (Sender == nullptr && !UseForceUpdate) return;
    TItemList lower;
    ComboToItems(ui->StandPileLev2CboBox, lower);
    const bool changed =
        GetComboPileObj(lower, ui->StandPileLev2CboBox->currentIndex(), m.SelectedPile[2]);
    const TPileClass* pile = m.SelectedPile[2];
    if (pile == nullptr) return;
    // The record is copied before the test for a change, so PileRecs[2] is refreshed even when the
    // same pile is chosen again. Custom sizes must then be laid over it at once, before the early
    // return below.
    m.PileRecs[2] = pile->PileRec();
    if (m.UseCustomPileDiameterAndWall) UpdateActiveStandPilesWithCustomValues(2);
    if (!changed && !UseForceUpdate) return;
    // Only the wall is proposed here. The custom diameter, CustomPileSize[1], is shared by both
    // levels and is set from the upper pile.
    if (changed && !m.UseCustomPileDiameterAndWall && CustomWallInput.Holds(pile->PileRec().Wall))
      m.CustomPileSize[3] = pile->PileRec().Wall;
    CheckCorrosionInput(0, 2);
    m.ResultsCurrent = false;
    UpdateSteelDesignCurve(false, 2);
    CalculateWallStrengthAndUpdateUI();
    DisplayCO2();
    NotifyDataChanged();
  });
}

// Lays the custom size over the product record already in PileRecs[aLevel], so that record must be
// copied in first. A level other than 1 or 2 is logged and thrown as a range error before it can
// index the arrays.
void TVivuzFrame::UpdateActiveStandPilesWithCustomValues(int32_t aLevel) {
  if (aLevel != 1 && aLevel != 2) {
    LogWrite("Virheellinen taso aktiivisen paalun päivityksessä.", LogLevel::Error);
    throw ERangeError("Unsupported level when trying to update active pile values");
  }
  TDesignModel& m = DesignModel;
  // Index 1 of CustomPileSize is the common diameter, 2 the upper wall and 3 the lower wall.
  // Adding one to the level picks the wall: level 1 reads index 2 and level 2 reads index 3.
  m.PileRecs[aLevel] =
      CustomPileRec(m.PileRecs[aLevel], m.CustomPileSize[1], m.CustomPileSize[aLevel + 1]);
}

// ---- Steels of the two levels -----------------------------------------------------------------

void TVivuzFrame::ExecuteStandStrengthLev1CboBoxChange(bool UseForceUpdate) {
  ExecuteLevelSteelChange(1, UseForceUpdate);
}

void TVivuzFrame::ExecuteStandStrengthLev2CboBoxChange(bool UseForceUpdate) {
  ExecuteLevelSteelChange(2, UseForceUpdate);
}

// Shared by both levels' steel boxes. GetComboTerasRec writes the chosen steel into the model and
// answers 1 when it differs from the one held there, so an unforced call with the same steel ends
// without a new calculation.
void TVivuzFrame::ExecuteLevelSteelChange(int32_t Level, bool UseForceUpdate) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    QComboBox* box = Level == 1 ? ui->StandStrengthLev1CboBox : ui->StandStrengthLev2CboBox;
    TItemList items;
    ComboToItems(box, items);
    int index = box->currentIndex();
    const bool changed = GetComboTerasRec(items, index, m.SteelRecs[Level]) == 1;
    box->setCurrentIndex(index);
    if (!changed && !UseForceUpdate) return;
    // The limit comes before the curve and the calculation, since it may put another grade in the
    // model and both must use the grade that remains.
    EnforceS550J2HLimit(box, Level);
    m.ResultsCurrent = false;
    UpdateSteelDesignCurve(false, Level);
    CalculateWallStrengthAndUpdateUI();
    NotifyDataChanged();
  });
}

void TVivuzFrame::EnforceS550J2HLimit(QComboBox* Combo, int32_t Level) {
  TDesignModel& m = DesignModel;
  // The limits belong to the custom sizes: a product keeps every grade of its list.
  if (!m.UseCustomPileDiameterAndWall) return;
  // These flags are set in CustomDiameterWallFldExit from the ratio of diameter to wall,
  // separately for each level because the walls differ.
  const bool disabled = Level == 1 ? IsUpperS550J2HDisabled : IsLowerS550J2HDisabled;
  if (!disabled || !ShowsS550J2H(Combo) || Combo->count() == 0) return;
  // The refused grade gives way to the first entry of the list, and the record is then read again
  // so that the model does not keep S550J2H while the box shows another steel.
  Combo->setCurrentIndex(0);
  TItemList items;
  ComboToItems(Combo, items);
  int index = 0;
  GetComboTerasRec(items, index, m.SteelRecs[Level]);
}

// ---- Custom pile size -------------------------------------------------------------------------

void TVivuzFrame::CustomDiameterWallFldChanged() {
  // Values the program itself writes into the fields do not count as edits. Without this test,
  // filling the page from a design would set off the size check on the next field exit.
  if (!FSettingCustomFields) HaveCustomPileValuesChanged = true;
}

// Takes the three custom sizes into the model, warns of slender walls, updates the S550J2H limits
// and then puts the size into effect through the upper pile's handler. An incomplete size, or one
// that was not edited, is stored but goes no further.
void TVivuzFrame::CustomDiameterWallFldExit(QObject* Sender) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    // Contents the fields refuse never reach the model.
    m.CustomPileSize[1] = FieldValue(ui->UpperCustomDiameterFld, m.CustomPileSize[1]);
    m.CustomPileSize[2] = FieldValue(ui->UpperCustomWallSizeFld, m.CustomPileSize[2]);
    m.CustomPileSize[3] = FieldValue(ui->LowerCustomWallSizeFld, m.CustomPileSize[3]);
    const double D = m.CustomPileSize[1];
    const double upper = m.CustomPileSize[2];
    const double lower = m.CustomPileSize[3];
    ui->LowerCustomDiameterLbl->setText(ui->UpperCustomDiameterFld->text() + QStringLiteral(" /"));
    // Only a complete custom size that was changed is checked: a slender wall is warned of, and
    // S550J2H is refused where the diameter-to-wall ratio does not allow it.
    if (!CustomDiameterInput.Holds(D) || !CustomWallInput.Holds(upper) ||
        !CustomWallInput.Holds(lower) || !HaveCustomPileValuesChanged)
      return;
    std::string message;
    // One slender level is enough for the warning, and the text is added once even when both
    // levels are critical.
    if (IsCriticalDiameterToWall(D, upper) || IsCriticalDiameterToWall(D, lower))
      message = UIText(kCriticalRatioText);
    // Both flags must be set before the upper pile's handler runs below, because the steel
    // selection inside it relies on them to replace a refused S550J2H.
    IsUpperS550J2HDisabled = !S550J2HAllowed(D, upper);
    IsLowerS550J2HDisabled = !S550J2HAllowed(D, lower);
    DrawStrengthComboItem(ui->StandStrengthLev1CboBox, IsUpperS550J2HDisabled);
    DrawStrengthComboItem(ui->StandStrengthLev2CboBox, IsLowerS550J2HDisabled);
    // The grade is only reported when a box actually shows it at a level where it is refused. The
    // text joins an earlier slenderness warning, so the user gets one message box instead of two.
    if ((IsUpperS550J2HDisabled && ShowsS550J2H(ui->StandStrengthLev1CboBox)) ||
        (IsLowerS550J2HDisabled && ShowsS550J2H(ui->StandStrengthLev2CboBox))) {
      if (!message.empty()) message += "\r\n\r\n";
      message += UIText(kTooLargeForSteelText);
    }
    if (!message.empty()) ErrorMessage(message);
    // Cleared once the size has been checked, so leaving the fields again without an edit does not
    // repeat the message and the calculation.
    HaveCustomPileValuesChanged = false;
    UpdateUseCustomPileDiameterAndWall();
    // Forced, because the pile chosen in the box is the same while its size is new. The lower list
    // starts from its first pile, and production notices are left out as the size is not a
    // product's.
    if (m.UseCustomPileDiameterAndWall) ExecuteStandPileLev1CboBoxChange(Sender, true, true, false);
  });
}

void TVivuzFrame::StandardPileSizesShowBtnClick() {
  TStandardPilePopup popup(this);
  popup.setWindowTitle(QString::fromStdString(UIText(kStandardSizesText)));
  if (InterfaceLanq == LanqFinnish)
    popup.ShowFinnishImage();
  else
    popup.ShowEnglishImage();
  const QScreen* screen = window()->screen();
  // A window without a screen gives the width 0, and PopupSize then has the window's own size to
  // work with.
  const int screenWidth = screen != nullptr ? screen->geometry().width() : 0;
  popup.resize(TStandardPilePopup::PopupSize(screenWidth, window()->size()));
  popup.exec();
}

// ---- Corrosion --------------------------------------------------------------------------------

void TVivuzFrame::CheckCorrosionInput(int32_t Mode, int32_t Level) {
  if (!FAlustettu) return;
  TDesignModel& m = DesignModel;
  TCorrosionAllowances& c = m.CorrosionAllowances;
  TPictureField* air = Level == 1 ? ui->CorOutAirFld1 : ui->CorOutAirFld2;
  TPictureField* soil = Level == 1 ? ui->CorOutSoilFld1 : ui->CorOutSoilFld2;
  TPictureField* inside = Level == 1 ? ui->CorInFld1 : ui->CorInFld2;
  const TPileRec& pile = m.PileRecs[Level];
  // The inside field is read only while the inside allowance counts (an empty pile); a filled
  // pile is checked without it, and its inside allowance stays in the model as it is, for the
  // time the pile is empty again.
  const bool insideCounts = InsideCorrosionCounts();
  if (Mode == 0) {
    const double in = insideCounts ? FieldValue(inside, c.Inside[Level][2]) : 0;
    // The larger of the air and soil allowances decides, and a replacement goes to both. With air
    // 2.0 and soil 3.5 the test uses 3.5; if the replacement is 1.5, both sides become 1.5, and
    // the inside allowance becomes 0 when it counts.
    const double out = std::max(c.Air[Level], c.Soil[Level]);
    const std::optional<double> replacement =
        CorrosionReplacement(m.FillType, m.BarCount, pile, out, in);
    // The allowances fit, so neither the model nor the fields are touched and no message appears.
    if (!replacement) return;
    const double replaced = *replacement;
    c.Air[Level] = replaced;
    c.Soil[Level] = replaced;
    air->SetAsFloat(replaced);
    soil->SetAsFloat(replaced);
    if (insideCounts) {
      c.Inside[Level][2] = 0;
      inside->SetAsFloat(0);
    }
    air->setFocus();
    ErrorMessage(UIText(kCorrosionChangedText));
    // The page changed the design on its own: it is no longer the design saved.
    NotifyDataChanged();
  } else if (Mode == 1) {
    const double a = FieldValue(air, c.Air[Level]);
    const double s = FieldValue(soil, c.Soil[Level]);
    const double in = insideCounts ? FieldValue(inside, c.Inside[Level][2]) : 0;
    // The condition is negated: no replacement means accepted. The values are taken or refused
    // together, so one side that goes too deep also returns the other fields to the model's
    // values.
    if (!CorrosionReplacement(m.FillType, m.BarCount, pile, std::max(a, s), in)) {
      c.Air[Level] = a;
      c.Soil[Level] = s;
      if (insideCounts) c.Inside[Level][2] = in;
    } else {
      air->SetAsFloat(c.Air[Level]);
      soil->SetAsFloat(c.Soil[Level]);
      if (insideCounts) inside->SetAsFloat(c.Inside[Level][2]);
      ErrorMessage(UIText(kCorrosionRefusedText));
    }
  }
}

void TVivuzFrame::CorOutAirFld1Exit(QObject* Sender) {
  const auto* field = qobject_cast<const TPictureField*>(Sender);
  // Leaving a field without editing it must not start the checks and the calculation, and neither
  // must a sender that is no input field.
  if (field == nullptr || !field->isModified()) return;
  Batch([&] {
    // The sender is not used to pick a level: both levels are checked from their own fields, and
    // an unedited level simply stores the values it already had.
    CheckCorrosionInput(1, 1);
    CheckCorrosionInput(1, 2);
    // The null sender is let through by the forced flag. The lower pile is kept and production
    // notices are switched off, since only the allowances changed and not the pile.
    ExecuteStandPileLev1CboBoxChange(nullptr, true, false, false);
    ExecuteStandPileLev2CboBoxChange(nullptr, true);
    DesignModel.ResultsCurrent = false;
    if (FAlustettu) {
      LaskeOmaKestavyys();
      CalculateWallStrengthAndUpdateUI();
    }
  });
}

// ---- Sheet piles ------------------------------------------------------------------------------

void TVivuzFrame::StandFactorCboBoxChange(QObject* Sender) {
  // No sender means that the page is being filled from the design, so the design's own profile is
  // looked up. A real sender means that the user chose a maker, and that maker's first profile is
  // taken.
  ExecuteStandFactorCboBoxChange(Sender == nullptr);
}

void TVivuzFrame::ExecuteStandFactorCboBoxChange(bool ShouldSelectActiveItem) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    QComboBox* makers = ui->StandFactorCboBox;
    if (makers->currentIndex() < 0) return;
    m.SheetPileMakers[1] = {makers->currentText().toStdString(), makers->currentData().toInt()};
    // The profile list belongs to the maker, so it must be refilled before a profile is selected
    // in it.
    FillSheetPileCombo(m.SheetPileMakers[1].Id, ui->StandSheetPileCboBox);
    QComboBox* piles = ui->StandSheetPileCboBox;
    if (ShouldSelectActiveItem) {
      TItemList items;
      ComboToItems(piles, items);
      piles->setCurrentIndex(SelectDesignSheetPileInCombo(items, m.SheetPileRecs[1]));
    } else {
      piles->setCurrentIndex(piles->count() > 0 ? 0 : -1);
      NotifyDataChanged();
    }
    // Called directly so that the model takes the profile now selected. The flag is passed on as
    // the forced update, which makes filling from a design go through even when the profile is
    // unchanged.
    ExecuteStandSheetPileCboBoxChange(ShouldSelectActiveItem);
    if (FAlustettu) CalculateWallStrengthAndUpdateUI();
  });
}

void TVivuzFrame::ExecuteStandSheetPileCboBoxChange(bool UseForceUpdate) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    QComboBox* piles = ui->StandSheetPileCboBox;
    TItemList items;
    ComboToItems(piles, items);
    int index = piles->currentIndex();
    // A design without a profile keeps none until the user chooses one.
    const bool none = index < 0 && NamesNoSheetPile(m.SheetPileRecs[1]);
    // With no profile the lookup is skipped altogether, so the index stays at -1 and the box
    // remains empty instead of falling on some entry.
    const bool changed = !none && GetComboSheetPileObj(items, index, m.SelectedSheetPile[1]);
    piles->setCurrentIndex(index);
    if (changed || UseForceUpdate) NotifyDataChanged();
    if (items.Empty() || none) {
      // A maker without profiles, or a design without one: the wall has no sheet pile.
      m.SelectedSheetPile[1] = nullptr;
      // The selected object and the record are cleared together. A record left behind would make
      // the calculation count sheet piles that the page no longer shows.
      m.SheetPileRecs[1] = TSheetPileRec{};
    } else if (m.SelectedSheetPile[1] != nullptr) {
      m.SheetPileRecs[1] = m.SelectedSheetPile[1]->PileRec();
    }
    m.ResultsCurrent = false;
    CopySheetPileOutline();
    if (FAlustettu) CalculateWallStrengthAndUpdateUI();
  });
}

void TVivuzFrame::ExecuteStandSheetPileStrCboBoxChange(bool UseForceUpdate) {
  QComboBox* box = ui->StandSheetPileStrCboBox;
  TItemList items;
  ComboToItems(box, items);
  int index = box->currentIndex();
  const bool changed = GetComboTerasRec(items, index, DesignModel.SteelRecs[5]) == 1;
  // An empty list selects nothing; otherwise the index returned with the steel is shown, so the
  // box matches SteelRecs[5].
  box->setCurrentIndex(items.Empty() ? -1 : index);
  if (changed || UseForceUpdate) NotifyDataChanged();
}

void TVivuzFrame::StandSheetAngleFldExit() {
  Batch([&] {
    // Contents that are not a valid number leave the angle as it was.
    DesignModel.SheetAngle[1] = FieldValue(ui->StandSheetAngleFld, DesignModel.SheetAngle[1]);
    DesignModel.ResultsCurrent = false;
    if (FAlustettu) CalculateWallStrengthAndUpdateUI();
  });
}

// ---- Fill concrete ----------------------------------------------------------------------------

void TVivuzFrame::ExecuteConcStrengthCbBoxChange(bool UseForceUpdate) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    TItemList items;
    ComboToItems(ui->ConcStrengthCbBox, items);
    const bool changed =
        GetBetoniComboRec(items, ui->ConcStrengthCbBox->currentIndex(), m.ConcreteRec) == 1;
    if (!changed && !UseForceUpdate) return;
    // The design values are worked out from the newly stored concrete before the curve and the two
    // calculations, which would otherwise show the former grade.
    ComputeConcreteDesignValues();
    m.ResultsCurrent = false;
    UpdateConcreteDesignCurve();
    LaskeOmaKestavyys();
    CalculateWallStrengthAndUpdateUI();
    NotifyDataChanged();
  });
}

void TVivuzFrame::CreepFldExit() {
  Batch([&] {
    TDesignModel& m = DesignModel;
    const double creep = FieldValue(ui->CreepFld, m.CreepFactor);
    // An exact comparison is enough, since it only has to catch a field left as it was. Refused
    // contents fall back to the current factor and so end here too, without a new calculation.
    if (creep == m.CreepFactor) return;
    m.CreepFactor = creep;
    m.ResultsCurrent = false;
    LaskeOmaKestavyys();
    CalculateWallStrengthAndUpdateUI();
  });
}

void TVivuzFrame::DedLoadFactorFldExit() {
  if (!ui->DedLoadFactorFld->isModified()) return;
  Batch([&] {
    TDesignModel& m = DesignModel;
    m.DeadFactor = FieldValue(ui->DedLoadFactorFld, m.DeadFactor);
    NoudaArvot();
    m.ResultsCurrent = false;
    CalculateWallStrengthAndUpdateUI();
  });
}

// ---- Bars -------------------------------------------------------------------------------------

void TVivuzFrame::ConcreteCoverFldExit() {
  Batch([&] {
    TDesignModel& m = DesignModel;
    const double cover = FieldValue(ui->ConcreteCoverFld, m.ConcreteCover);
    // A cover below the minimum is only reported. It is still used if the bars fit; only the
    // spacing test below can refuse it.
    if (IsConcreteCoverBelowMinimum(cover))
      InformationMessage(
          FormatMessageText(UIText(kCoverBelowMinimumText),
                            {"prEN12699:2013", FloatToFixedText(0, ConcreteCoverMinimum)}));
    // The test uses the new cover while the model still holds the old one, so a refusal can put
    // the old value back in the field without anything to undo in the model.
    const int32_t spacing = CheckBarSpacing(m.BarCount, m.BarSizeRec, m.BarBundle, cover);
    if (spacing == -1) {
      ErrorMessage(UIText(kBarsDoNotFitText));
      ui->ConcreteCoverFld->SetAsFloat(m.ConcreteCover);
      return;
    }
    if (spacing == 1) ShowUnderwaterCastingNotice();
    // Has to be worked out before the cover is stored further down, after which the two values
    // would be equal.
    const bool changed = cover != m.ConcreteCover;
    // The layout is not forced here, and only an answer of 1, bars laid out anew, calls for a
    // fresh area and picture.
    if (LayoutBars(false, m.BarCount, m.BarSizeRec, cover, m.BarBundle) == 1) {
      ShowBarArea();
      ui->PileBox->Invalidate();
    }
    m.ConcreteCover = cover;
    if (!changed) return;
    m.ResultsCurrent = false;
    CalculateWallStrengthAndUpdateUI();
  });
}

void TVivuzFrame::ExecuteBarStrengthCboBoxChange(bool UseForceUpdate) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    TItemList items;
    ComboToItems(ui->BarStrengthCboBox, items);
    TTerasMaterClass* steel = m.BarSteelObj;
    const bool changed = GetComboTerasObj(items, ui->BarStrengthCboBox->currentIndex(), steel);
    m.BarSteelObj = steel;
    bool bars = false;
    // The answer tells whether bars took the steel. With bars, or when forced, the wall is
    // calculated again; a new steel without bars only updates the curve and marks the design as
    // changed.
    if (changed || UseForceUpdate) bars = SetBarSteel(m.BarSteelObj);
    if (UseForceUpdate || bars) {
      m.ResultsCurrent = false;
      UpdateBarDesignCurve();
      CalculateWallStrengthAndUpdateUI();
      NotifyDataChanged();
    } else if (changed) {
      // The steel is kept with the design even without bars.
      UpdateBarDesignCurve();
      NotifyDataChanged();
    }
  });
}

// Reads the number and the bundle together, since one spacing test decides on both;
// BarBundleCboBoxChange therefore comes through here as well. If the bars do not fit, both boxes
// go back to the model's values and nothing else changes.
void TVivuzFrame::BarNumberCboBoxChange() {
  Batch([&] {
    TDesignModel& m = DesignModel;
    const int32_t count = ui->BarNumberCboBox->currentData().toInt();
    // An entry without data reads as 0 and becomes 1, a single bar, so the spacing test and the
    // layout do not get a bundle of zero.
    const int32_t bundle = std::max(ui->BarBundleCboBox->currentData().toInt(), 1);
    const int32_t spacing = CheckBarSpacing(count, m.BarSizeRec, bundle, m.ConcreteCover);
    if (spacing == -1) {
      ErrorMessage(UIText(kBarsDoNotFitText));
      BarNumberCboBoxSetSel(m.BarCount);
      BarBundleCboBoxSetSel(m.BarBundle);
      return;
    }
    if (spacing == 1) ShowUnderwaterCastingNotice();
    m.BarBundle = bundle;
    LayoutBars(true, count, m.BarSizeRec, m.ConcreteCover, bundle);
    ShowBarArea();
    // The bar count is one of the inputs of CorrosionReplacement, so allowances accepted with the
    // former count must be tested again at both levels, after the new bars are in place.
    CheckCorrosionInput(0, 1);
    CheckCorrosionInput(0, 2);
    m.ResultsCurrent = false;
    CalculateWallStrengthAndUpdateUI();
    ui->PileBox->Invalidate();
    NotifyDataChanged();
  });
}

void TVivuzFrame::BarBundleCboBoxChange() {
  Batch([&] {
    BarNumberCboBoxChange();
    // Read from the model after the handler, so it holds the bundle actually in effect: the new
    // one if it was accepted, the former one if the bars did not fit.
    DesignModel.LastBarBundle = DesignModel.BarBundle;
  });
}

void TVivuzFrame::ExecuteBarDiameterCboBoxChange(bool UseForceUpdate) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    const auto* size = dynamic_cast<const THarTerKokoClass*>(ComboSelectedObject(ui->BarDiameterCboBox));
    // Also covers a box with nothing selected, or with an object of another type; the design then
    // keeps its bar size.
    if (size == nullptr) return;
    const THarTerRec rec = size->HarjaTerRec;
    const int32_t spacing = CheckBarSpacing(m.BarCount, rec, m.BarBundle, m.ConcreteCover);
    if (spacing == -1) {
      ErrorMessage(UIText(kBarsDoNotFitText));
      TItemList items;
      ComboToItems(ui->BarDiameterCboBox, items);
      // The refused size is still showing in the box, so the selection is moved back to the size
      // the model holds.
      ui->BarDiameterCboBox->setCurrentIndex(SetHarTerComboIndex(items, m.BarSizeRec));
      return;
    }
    if (spacing == 1) ShowUnderwaterCastingNotice();
    const bool anew =
        LayoutBars(UseForceUpdate, m.BarCount, rec, m.ConcreteCover, m.BarBundle) == 1;
    // The same size chosen again gives no new layout, and an unforced call then ends without a
    // calculation or a change mark.
    if (!anew && !UseForceUpdate) return;
    ShowBarArea();
    m.ResultsCurrent = false;
    CalculateWallStrengthAndUpdateUI();
    ui->PileBox->Invalidate();
    NotifyDataChanged();
  });
}

// Only marks the notice as due while a batch runs, so several bar checks in one batch lead to one
// notice. Outside a batch it is shown at once.
void TVivuzFrame::ShowUnderwaterCastingNotice() {
  FUnderwaterNoticeDue = true;
  if (FBatchDepth == 0) ShowDueNotice();
}

void TVivuzFrame::ShowDueNotice() {
  // While the page is filled with a design, the notice waits until the page shows it whole.
  if (!FUnderwaterNoticeDue || !FAlustettu) return;
  // Cleared before the dialog opens, because exec runs its own event loop and a handler called
  // during it would otherwise find the same notice still due.
  FUnderwaterNoticeDue = false;
  TDesignModel& m = DesignModel;
  // The bars are tested again here, since they may have been changed or removed after the notice
  // was asked for.
  if (ui->SteelBarGrpBox->isHidden() || m.BarCount <= 0 ||
      CheckBarSpacing(m.BarCount, m.BarSizeRec, m.BarBundle, m.ConcreteCover) != 1)
    return;
  if (!m.ShowValuInfoNotice || ValuInfoDld == nullptr) return;
  ++FMessagesShown;
  ValuInfoDld->exec();
  // The user's choice in the dialog is kept in the design model and suppresses later notices.
  m.ShowValuInfoNotice = !ValuInfoDld->FNoShow;
}

// ---- Inner tube -------------------------------------------------------------------------------

void TVivuzFrame::ExecuteTubeComboBoxChange(bool UseForceUpdate) {
  (void)UseForceUpdate;
  Batch([&] {
    TDesignModel& m = DesignModel;
    QComboBox* tubes = ui->TubeComboBox;
    // The first entry is no tube.
    if (tubes->currentIndex() <= 0) {
      // A FileId of -1 stands for no tube. The strength box further down is enabled only for an id
      // above zero, so it is switched off here.
      m.TubeRec.FileId = -1;
    } else {
      // A tube must leave the gap to the pile's inner wall; it brings its own steel.
      TItemList items;
      ComboToItems(tubes, items);
      const bool changed = GetComboPileObj(items, tubes->currentIndex(), m.SelectedTube);
      const TPileClass* tube = m.SelectedTube;
      if (tube == nullptr) return;
      // The gap is measured against the pile in effect, a custom size included.
      if (!InnerTubeFits(m.PileRecs[1].Diameter, tube->PileRec().Diameter)) {
        // A tube that does not fit is dropped entirely, not replaced by the former one: the record
        // is marked as none and the box returns to its first entry.
        m.TubeRec.FileId = -1;
        ErrorMessage(
            FormatMessageText(UIText(kInnerTubeTooLargeText), {FloatToFixedText(0, InnerTubeGap)}));
        tubes->setCurrentIndex(0);
      } else {
        m.TubeRec = tube->PileRec();
        if (!m.UseCustomPileDiameterAndWall) ShowProductionMessages(m.TubeRec.Flags);
        if (m.PileSeries == PileSeriesVX || m.PileSeries == PileSeriesVY) {
          // Only a newly chosen tube brings its own steel. When the page is refreshed with the
          // same tube, the grade the user picked in SteelRecs[6] is kept.
          if (changed) m.SteelRecs[6] = m.TubeRec.Strength;
          FillTubeSteelCombo();
          TItemList steels;
          ComboToItems(ui->TubeStrengthCboBox, steels);
          ui->TubeStrengthCboBox->setCurrentIndex(SelectTerasRecInCombo(steels, m.SteelRecs[6]));
          UpdateSteelDesignCurve(true, 1);
          UpdateSteelDesignCurve(true, 2);
        }
        DisplayCO2();
      }
    }
    // The pile with or without its tube is worked out again.
    ui->TubeStrengthCboBox->setEnabled(m.TubeRec.FileId > 0);
    // The forced upper handler marks the results as out of date, checks corrosion and bars, asks
    // for the calculations and reports the change, so none of that is repeated here.
    ExecuteStandPileLev1CboBoxChange(nullptr, true, false, false);
  });
}

void TVivuzFrame::ExecuteTubeStrengthCboBoxChange(bool UseForceUpdate) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    TItemList items;
    ComboToItems(ui->TubeStrengthCboBox, items);
    int index = ui->TubeStrengthCboBox->currentIndex();
    const bool changed = GetComboTerasRec(items, index, m.SteelRecs[6]) == 1;
    if (!changed && !UseForceUpdate) return;
    // One tube steel serves both levels, so the tube's curve is updated for each of them.
    UpdateSteelDesignCurve(true, 1);
    UpdateSteelDesignCurve(true, 2);
    m.ResultsCurrent = false;
    CalculateWallStrengthAndUpdateUI();
    // A forced run with the same steel calculates again without marking the design as changed.
    if (changed) NotifyDataChanged();
  });
}

// ---- Comparison structure ---------------------------------------------------------------------

void TVivuzFrame::UserWallTypeCboBoxChange() {
  // The structure the design is compared with is a value of the design, saved with it.
  const TDesignModel& m = DesignModel;
  // std::tie holds references and std::make_tuple holds copies. After SetUserWallType, now
  // therefore shows the new values and was the old ones, and the design is marked as changed only
  // if one of them really differs. Making both by copy would hide every change.
  const auto now = std::tie(m.UserStructureKind, m.HzAzWallKey, m.HzAzSteelGrade);
  const auto was = std::make_tuple(m.UserStructureKind, m.HzAzWallKey, m.HzAzSteelGrade);
  SetUserWallType();
  if (now != was) NotifyDataChanged();
}

void TVivuzFrame::HzAzBoxChosen() {
  const TDesignModel& m = DesignModel;
  // The same comparison of references with copies, here without the structure kind, since
  // HzAzCodeChangeStarted writes only the wall key and the steel grade.
  const auto now = std::tie(m.HzAzWallKey, m.HzAzSteelGrade);
  const auto was = std::make_tuple(m.HzAzWallKey, m.HzAzSteelGrade);
  HzAzCodeChangeStarted();
  if (now != was) NotifyDataChanged();
}

void TVivuzFrame::UserPileSizeFldExit() {
  // No values are passed on, because LaskeOmaKestavyys reads the size and wall fields itself and
  // keeps the tube's former value for a field that is not valid.
  LaskeOmaKestavyys();
}

void TVivuzFrame::ExecuteUserPileStrengthCboBoxChange(bool UseForceUpdate) {
  Batch([&] {
    TItemList items;
    ComboToItems(ui->UserPileStrengthCboBox, items);
    int index = ui->UserPileStrengthCboBox->currentIndex();
    // The comparison tube has index 3 in both PileRecs and SteelRecs, so this steel does not touch
    // the wall's own levels.
    const bool changed = GetComboTerasRec(items, index, DesignModel.SteelRecs[3]) == 1;
    if (!changed && !UseForceUpdate) return;
    LaskeOmaKestavyys();
    if (changed) NotifyDataChanged();
  });
}

void TVivuzFrame::UserFactorCboBoxChange(QObject* Sender) {
  Batch([&] {
    // A sender means that the user changed the maker, so the profile is reset to the new maker's
    // first. Without one, the design's profile is kept and the design is not marked as changed.
    ExecuteUserFactorCboBoxChange(Sender != nullptr);
    if (Sender != nullptr) NotifyDataChanged();
  });
}

void TVivuzFrame::ExecuteUserFactorCboBoxChange(bool ShouldResetPileSelection) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    QComboBox* makers = ui->UserFactorCboBox;
    if (makers->currentIndex() < 0) return;
    m.SheetPileMakers[2] = {makers->currentText().toStdString(), makers->currentData().toInt()};
    QComboBox* piles = ui->UserSheetPileCboBox;
    FillSheetPileCombo(m.SheetPileMakers[2].Id, piles);
    // The profile object already selected is looked up by name; without one, the design's stored
    // record is searched for in the list.
    if (m.SelectedSheetPile[2] != nullptr) {
      piles->setCurrentIndex(Get_ListIndex(piles, m.SelectedSheetPile[2]->PileRec().PileName));
    } else {
      TItemList items;
      ComboToItems(piles, items);
      piles->setCurrentIndex(SelectDesignSheetPileInCombo(items, m.SheetPileRecs[2]));
    }
    // A user's change of maker overrides the selection just made, since the former profile belongs
    // to another maker's list. An empty list gives -1.
    if (ShouldResetPileSelection) piles->setCurrentIndex(piles->count() > 0 ? 0 : -1);
    // The null sender keeps the inner handler from marking the design as changed;
    // UserFactorCboBoxChange does so when the user was the cause.
    UserSheetPileCboBoxChange(nullptr);
    if (FAlustettu) LaskeOmaKestavyys();
  });
}

void TVivuzFrame::UserSheetPileCboBoxChange(QObject* Sender) {
  Batch([&] {
    TDesignModel& m = DesignModel;
    QComboBox* piles = ui->UserSheetPileCboBox;
    TItemList items;
    ComboToItems(piles, items);
    int index = piles->currentIndex();
    // A comparison structure without a profile keeps none until the user chooses one.
    const bool none = index < 0 && NamesNoSheetPile(m.SheetPileRecs[2]);
    if (!none) GetComboSheetPileObj(items, index, m.SelectedSheetPile[2]);
    piles->setCurrentIndex(items.Empty() ? -1 : index);
    if (items.Empty() || none) {
      // Object and record are cleared together, so the comparison structure does not go on using a
      // profile that its box no longer shows.
      m.SelectedSheetPile[2] = nullptr;
      m.SheetPileRecs[2] = TSheetPileRec{};
    } else if (m.SelectedSheetPile[2] != nullptr) {
      m.SheetPileRecs[2] = m.SelectedSheetPile[2]->PileRec();
    }
    m.ResultsCurrent = false;
    // Only the comparison structure uses this profile, so the wall itself is not calculated.
    // Before the page is set up, nothing is.
    if (FAlustettu) LaskeOmaKestavyys();
    if (Sender != nullptr) NotifyDataChanged();
  });
}

void TVivuzFrame::UserSheetAngleFldExit() {
  Batch([&] {
    DesignModel.SheetAngle[2] = FieldValue(ui->UserSheetAngleFld, DesignModel.SheetAngle[2]);
    if (FAlustettu) LaskeOmaKestavyys();
  });
}

// Turns the chosen boxes into the wall key, stores the key and grade in the design and shows the
// resulting values. Without a king pile profile or a system it returns and leaves the design and
// the fields as they were.
void TVivuzFrame::HzAzCodeChangeStarted() {
  QComboBox* hz = ui->HzProfileCboBox;
  QComboBox* system = ui->HzAzSystemCboBox;
  QComboBox* az = ui->HzAzIntermediaryPilesCboBox;
  if (hz->currentIndex() < 0 || system->currentIndex() < 0) return;
  // A system of king piles alone shows "-" for its sheet piles and keeps their choice.
  const bool kingPilesOnly = IsCSystemName(system->currentText().toStdString());
  // The last real choice is kept as a property of the box. Say index 3 is chosen: a system of king
  // piles alone stores 3 and sets the box to -1, a further call finds -1 and leaves the 3 alone,
  // and a system with sheet piles then selects 3 again.
  if (az->currentIndex() >= 0) az->setProperty("KeptIndex", az->currentIndex());
  const int azIndex = az->property("KeptIndex").isValid() ? az->property("KeptIndex").toInt() : -1;
  // A system with sheet piles has no complete key until one has been chosen, so the design keeps
  // its former wall.
  if (!kingPilesOnly && azIndex < 0) return;
  if (kingPilesOnly) {
    az->setEnabled(false);
    az->setPlaceholderText(QStringLiteral("-"));
    az->setCurrentIndex(-1);
  } else {
    az->setEnabled(true);
    az->setCurrentIndex(azIndex);
  }
  // The sheet pile text is read only after the box has been settled above, so the key follows the
  // restored or cleared selection.
  const std::string key = HzAzWallKeyOf(hz->currentText().toStdString(),
                                        system->currentText().toStdString(),
                                        az->currentText().toStdString());
  // Stored before the THzAzWall queries below, which are not handed the key as an argument.
  DesignModel.HzAzWallKey = key;
  DesignModel.HzAzSteelGrade = ui->HzAzSteelGradeCboBox->currentText().toStdString();
  ui->HzAzCodeFld->setText(QString::fromStdString(key));
  // A wall without a value for this shows the field as not applicable, so the figure of the
  // previously chosen wall does not stay on the page.
  if (const auto modulus = THzAzWall::GetSectionModulusValue())
    ui->HzAzSectionModulusFld->SetAsFloat(*modulus);
  else
    ui->HzAzSectionModulusFld->SetNotApplicable();
  ui->HzAzGWallFld->SetAsFloat(THzAzWall::GetMassOfWall());
  if (const auto moment =
          THzAzWall::GetMaximumBendingMoment(ui->HzAzSteelGradeCboBox->currentText().toStdString()))
    ui->HzAzMWallFld->SetAsFloat(*moment);
  else
    ui->HzAzMWallFld->SetNotApplicable();
}

}  // namespace korvalinjari
