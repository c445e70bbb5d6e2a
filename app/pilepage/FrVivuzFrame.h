// The input frame of the pile page: every input of the design that is not on the ribbon (the
// piles of both wall levels and their steels, the sheet piles, the fill concrete, the bars, the
// inner tube, the corrosion allowances and the comparison structure), with the results of the
// quick calculation beside them and the picture of the wall section.
//
// Every change the user makes is handled at once: the handler writes the design model, checks
// the value, and recalculates the wall (the quick calculation), which refreshes the result
// labels, the section picture and, through the main window, the result pages. The handlers come
// in pairs: the event handler of the control and a routine Execute... that takes UseForceUpdate,
// with which the frame acts even when the selection did not change (when it refills itself).
//
// The unit is split in parts: FrVivuzFrame.cpp (creation, model transfer, the setters the main
// window calls, the lists and the texts), FrVivuzFrameHandlers.cpp (the change handlers and
// their checks) and FrVivuzFrameCalc.cpp (the quick and the accurate calculation and the result
// display).
#pragma once

#include <QBoxLayout>
#include <QObject>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "FrTulval.h"
#include "KaytMuut.h"
#include "VivuzMuutUi.h"

class QComboBox;
class QLabel;

namespace Ui {
class TVivuzFrame;
}

namespace korvalinjari {

struct TDatabaseChanges;
class TItemList;
class TPictureField;
class TTerasRec;

// What one calculation of the wall came to.
struct TWallCalcOutcome {
  // The frame was filled and a pile is chosen for the upper level: the calculation ran.
  bool Started = false;
  // 0, or the nonzero result of the level that stopped it.
  int32_t Result = 0;
  // The level whose result stopped it (0 when none did).
  int32_t StoppedLevel = 0;
  // The error that stopped it, when one was raised.
  std::string Error;
  bool Completed() const { return Started && Result == 0 && Error.empty(); }
};

class TVivuzFrame : public QWidget, public TCalculationFrame {
  Q_OBJECT

 public:
  explicit TVivuzFrame(QWidget* parent = nullptr);
  ~TVivuzFrame() override;

  std::unique_ptr<Ui::TVivuzFrame> ui;

  // ---- Model transfer and what the main window calls ----------------------------------------
  // The fixed lists (first show of the main window, after the product lists are read).
  void AlustaMuuttujat();
  // The design model into the controls, then exactly one quick calculation; the design is not
  // marked changed.
  void AsetaArvot();
  // The values taken only on demand back into the model; nothing is recalculated. Only while
  // the frame is filled from the model (FAlustettu): fields that still show another design
  // take nothing into it.
  void NoudaArvot();
  // The selection boxes the main window fills at its first show: the pile steels of both levels
  // and of the comparison structure, the sheet-pile steels, the bar steels and the bar sizes.
  void FillSelectionBoxes();
  // The concrete list filtered again for the design code into ConcStrengthCbBox; the selected
  // index is kept.
  void FillConcreteBox();
  void SetWallType();
  void SetUserWallType();
  void SetVxType();
  void SetPileType(bool aAlustettu);
  void TryModifyStandPileLevButtons();
  void UpdateUseCustomPileDiameterAndWall();
  void NormValuesChanged();
  // Refills the boxes whose database an editor changed (the flags of the editors page); each box
  // takes the model's choice again by its file id, else by its name. A product that no list
  // holds any more is replaced only with a word: the message names each value the design takes
  // in place of one it had (interface text 623), and the design is marked changed.
  void UpdateComboBoxLists();
  // Right after an editor closed: the model's chosen products are found again in the lists
  // (FindModelProductsAgain) and every box that holds products of the lists is filled from
  // them anew with the model's choices selected, by file id, else by name (a design without a
  // sheet-pile profile shows none, as when it was read). Nothing is recalculated and the design
  // is not marked changed: UpdateComboBoxLists takes the choices when the editors page is left.
  void FindProductsAgain();
  void ChangeLanguage();
  void ChangePictureColors();
  // Index of the first item whose text is exactly the value; 0 when none.
  static int Get_ListIndex(const QComboBox* items, const std::string& value);
  // Selects the first item whose object is the number; the selection stays when none is.
  void BarNumberCboBoxSetSel(int32_t NumberOfBars);
  void BarBundleCboBoxSetSel(int32_t BundleSize);
  // Moves the products out of production to the end, each group in its former order.
  static void SortComboBoxItemsByProductionStatus(QComboBox* aComboBox);
  // The user changed an input: FDimChangedEvent, only once the frame is filled.
  void NotifyDataChanged();

  // ---- Change handlers ------------------------------------------------------------------------
  void ExecuteStandPileLev1CboBoxChange(QObject* Sender, bool UseForceUpdate,
                                        bool ShouldResetPileLev2CboBox, bool aIsErrorDialogEnabled);
  void ExecuteStandPileLev2CboBoxChange(QObject* Sender, bool UseForceUpdate);
  void ExecuteStandStrengthLev1CboBoxChange(bool UseForceUpdate);
  void ExecuteStandStrengthLev2CboBoxChange(bool UseForceUpdate);
  void CustomDiameterWallFldChanged();
  void CustomDiameterWallFldExit(QObject* Sender);
  // Puts each value into its custom size field when it lies within that field's range.
  void UpdateCustomDiameterAndWallInputValues(double aUpperDiameterValue, double aUpperWallValue,
                                              double aLowerWallValue);
  // The record of the level's pile (1 or 2) from the custom diameter and the level's wall.
  void UpdateActiveStandPilesWithCustomValues(int32_t aLevel);
  // Mode 0 enforcing (replaces a failing outside allowance), 1 accepting (refuses the fields).
  void CheckCorrosionInput(int32_t Mode, int32_t Level);
  void CorOutAirFld1Exit(QObject* Sender);
  void StandardPileSizesShowBtnClick();
  void StandFactorCboBoxChange(QObject* Sender);
  void ExecuteStandFactorCboBoxChange(bool ShouldSelectActiveItem);
  void ExecuteStandSheetPileCboBoxChange(bool UseForceUpdate);
  void ExecuteStandSheetPileStrCboBoxChange(bool UseForceUpdate);
  void StandSheetAngleFldExit();
  void ExecuteConcStrengthCbBoxChange(bool UseForceUpdate);
  void CreepFldExit();
  void DedLoadFactorFldExit();
  void ConcreteCoverFldExit();
  void ExecuteBarStrengthCboBoxChange(bool UseForceUpdate);
  void BarNumberCboBoxChange();
  void BarBundleCboBoxChange();
  void ExecuteBarDiameterCboBoxChange(bool UseForceUpdate);
  // A bar check found the clear gap between the main bars below 100 mm: the underwater-casting
  // notice is due. It is shown once for all the checks of what the user did, when the handlers
  // are done and the page shows the design with its results (ShowDueNotice).
  void ShowUnderwaterCastingNotice();
  void ExecuteTubeComboBoxChange(bool UseForceUpdate);
  void ExecuteTubeStrengthCboBoxChange(bool UseForceUpdate);
  void UserWallTypeCboBoxChange();
  void UserPileSizeFldExit();
  void ExecuteUserPileStrengthCboBoxChange(bool UseForceUpdate);
  void UserFactorCboBoxChange(QObject* Sender);
  void ExecuteUserFactorCboBoxChange(bool ShouldResetPileSelection);
  void UserSheetPileCboBoxChange(QObject* Sender);
  void UserSheetAngleFldExit();
  // The HZ-M/AZ system's key and grade from its boxes into the design, and its figures shown.
  void HzAzCodeChangeStarted();
  // A box of the HZ-M/AZ system chosen by the user: another system or grade is a change of the
  // design.
  void HzAzBoxChosen();
  // Published but bound to no control.
  void NivoCboBoxChange() {}
  void InstRedCboBoxChange() {}
  // After the exit of an entry field: the design is marked changed when the field was edited.
  void OvcController1PostEdit(TPictureField* Field, bool Modified);

  // ---- Quick calculation and result display -----------------------------------------------
  // LaskeSeinanKestavyys, then UpdateUIAfterWallStrengthCalculation. Inside a handler the
  // calculation runs once when the outermost handler has done its work.
  void CalculateWallStrengthAndUpdateUI();
  void LaskeSeinanKestavyys();
  void UpdateUIAfterWallStrengthCalculation();
  // The comparison structure's calculation.
  void LaskeOmaKestavyys();
  void ShowCompositeInfo();
  // The notes of each level's section (LevelSectionNotes): the faces worn through, a level
  // that carries nothing, the values the reinforced concrete alone governs; hidden while there
  // are none or the last calculation stopped.
  void ShowSectionNotes();
  // Says that the design is calculated with values accepted into a product list and not saved
  // (DesignUsesUnsavedValues); hidden otherwise.
  void ShowUnsavedValues();
  void DisplayCO2();
  void CO2InfoIconClick();
  void AccCalcInfoClick();
  // Writes "M1.txt", "M2.txt", "N.txt" and "V.txt" into the design's folder (DesignFolder) and
  // says which folder that is; a file that cannot be written is reported.
  void StoreBucklingValuesClick();
  void PileBoxPaint();
  // The texts of the section picture as it was last drawn, with the pixels each takes.
  const std::vector<TTextBox>& SectionTexts() const { return FSectionTexts; }

  // ---- Accurate calculation ---------------------------------------------------------------
  // On the user-interface thread, without a dialog (a result page or printing needs results).
  void StartAccurateCalculation() override;
  // The button: on a worker thread behind the modal waiting dialog.
  void AccCalcBtnClick();

  // The inside corrosion counts: its entry is shown and enabled (fill type 0).
  bool InsideCorrosionCounts() const;
  // What the last calculation came to.
  const TWallCalcOutcome& LastOutcome() const { return FLastOutcome; }
  // How many wall calculations (quick and accurate) the frame has run.
  int64_t CalculationCount() const { return FCalculationCount; }

  // Every numeric input field of the page with its entry of the input table.
  std::vector<TInputField> InputFields() const;

  // ---- State --------------------------------------------------------------------------------
  TLanguageFlag FFormLanq = LanqFinnish;
  // The frame has been filled from the model; no handler recalculates before.
  bool FAlustettu = false;
  // The user changed an input since the last AsetaArvot.
  bool FDataChanged = false;
  // Fired by NotifyDataChanged; the main window marks the design changed.
  std::function<void(QObject* sender)> FDimChangedEvent;
  bool IsUpperS550J2HDisabled = false;
  bool IsLowerS550J2HDisabled = false;
  bool HaveCustomPileValuesChanged = false;

  // ---- What the main window gives the frame --------------------------------------------------
  // A calculation completed: the main window refreshes its labels and the result frames.
  std::function<void()> FCalcDoneEvent;
  // A calculation stopped, with the reason for the user: the main window's resistances no
  // longer apply.
  std::function<void(const std::string& Reason)> FCalcStoppedEvent;
  // A message of the calculation for the status bar; an empty text takes the last one away.
  std::function<void(const std::string& Text)> FCalcMessageEvent;
  // The first result page rescales and repaints its pictures.
  std::function<void()> FResultPicturesEvent;
  // The editors page, whose flags tell which databases were edited.
  const TDatabaseChanges* FEditFrame = nullptr;

 private:
  class TCalcBatch;
  friend class TCalcBatch;

  void CreateControls();
  void ConnectHandlers();
  // Runs a handler's body; the calculations it asks for run once, when the outermost handler
  // is done.
  template <class Body>
  void Batch(Body&& body);
  void RunPendingCalculations();
  // The underwater-casting notice that a bar check asked for, once the page holds a design
  // (not while it is being filled) and only while the design's bars still leave a gap below
  // the limit; unless the user has turned the notice off.
  void ShowDueNotice();

  // Lists of the boxes.
  void FillSheetPileMakerCombos();
  void AlustaTerasLkmCboBox();
  void AlustaNippuLkmCboBox();
  void AlustaUserWallTypeCboBox();
  void AlustaHzCombos();
  // The comparison structure's kind and HZ-M/AZ system boxes as the design has them.
  void ShowComparisonStructure();
  void FillTubeComboBox();
  void FillSheetPileCombo(int32_t MakerId, QComboBox* Combo);
  void FillPileSteelCombos();
  void FillTubeSteelCombo();
  // The pile, tube and steel boxes of the series with their choices made again.
  void RefillPileLists();
  void UpdateSheetAngleVisibility();
  // The comparison structure's sheet-pile section and angle, shown as the wall type has them
  // while the comparison structure is of tubes.
  void UpdateUserWallFields();
  void SetCustomSizeVisible(bool Custom);
  // Greys the piles out of production; the steel "S550J2H" when the flag is set.
  static void DrawPileComboItem(QComboBox* Combo);
  static void DrawStrengthComboItem(QComboBox* Combo, bool S550J2HDisabled);
  void ShowCorrosionFields(int32_t Level);
  void SelectLevelSteel(int32_t Level, bool PreferPileSteel);
  // The steel box of a level (1 or 2) changed.
  void ExecuteLevelSteelChange(int32_t Level, bool UseForceUpdate);
  void EnforceS550J2HLimit(QComboBox* Combo, int32_t Level);
  void ShowProductionMessages(int32_t Flags);
  // The messages of the page's checks, counted (FMessagesShown).
  void ErrorMessage(const std::string& text);
  void InformationMessage(const std::string& text);
  // A field left with contents it refuses shows the model's value again.
  void ShowModelValue(TPictureField* Field);
  void FieldExit(TPictureField* Field);
  void CheckBarsOfUpperPile();
  void ComputeConcreteDesignValues();
  void ShowBarArea();
  void ApplyFieldFormats();

  // Calculation and display.
  TWallCalcOutcome RunQuickCalculation();
  // The window steps of a calculation: margins of the section picture, the composite check and
  // the main window's refresh, or the report of what stopped it.
  void ShowCalculationOutcome(const TWallCalcOutcome& Outcome);
  std::string StopReason(const TWallCalcOutcome& Outcome) const;
  void SetResistanceLabelsNotApplicable();
  void SetCompositeVisible(bool Visible);
  // The input columns side by side where the page's view holds them and the results, else one
  // under the other.
  void ArrangeInputColumns();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ShowSheetPileNotice(bool ToStatusBar);

  TWallCalcOutcome FLastOutcome;
  // The last calculation stopped: its resistances do not apply.
  bool FCalcStopped = false;
  int64_t FCalculationCount = 0;
  int FBatchDepth = 0;
  // While the frame refills its lists it marks nothing changed by itself.
  int FRefillDepth = 0;
  bool FWallCalcPending = false;
  bool FOwnCalcPending = false;
  // The CO2 figures wait for the wall calculation that the batch still owes: they depend on
  // the system width it computes.
  bool FCO2Pending = false;
  // Filling the custom size fields does not count as an edit.
  bool FSettingCustomFields = false;
  // The messages and notices shown so far: a field whose exit shows one holds the focus.
  int64_t FMessagesShown = 0;
  // A bar check asked for the underwater-casting notice (ShowDueNotice).
  bool FUnderwaterNoticeDue = false;
  QLabel* CO2InfoPopup = nullptr;
  std::vector<TTextBox> FSectionTexts;
  // The two input columns, side by side or one under the other (ArrangeInputColumns).
  QBoxLayout* FInputColumns = nullptr;
};

}  // namespace korvalinjari
