// The quick calculation of the input frame and the display of its results, the comparison
// structure, the CO2 figures, the buckling value files, and the accurate calculation behind the
// waiting dialog.
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "AtomicFile.h"
#include "CoordBox.h"
#include "DesignCodeRules.h"
#include "ErrorUni.h"
#include "KnownFolders.h"
#include "FrVivuzFrame.h"
#include "FrVivuzFrameParts.h"
#include "Logger.h"
#include "MaterDat.h"
#include "ObjectTag.h"
#include "PictureField.h"
#include "PictureLabel.h"
#include "PileInputRules.h"
#include "SystPackUi.h"
#include "VivuzCalc.h"
#include "VivuzDraw.h"
#include "VivuzMuut.h"
#include "WaitingDialog.h"
#include "ui_FrVivuzFrame.h"

namespace korvalinjari {

namespace {

// The status line of a wall without a sheet-pile profile.
constexpr int32_t kNoSheetPileText = 1053;
// The notes of a level's section, each after "Yläosa:" or "Alaosa:": the values its reinforced
// concrete alone and its steel alone govern, the faces worn through with their words, and a
// level that carries nothing.
constexpr int32_t kConcreteGovernsText = 331;
constexpr int32_t kSteelGovernsText = 608;
// An axial resistance that needs a moment beside it.
constexpr int32_t kAxialNeedsMomentText = 609;
constexpr int32_t kWornThroughText = 13;
constexpr int32_t kAgainstAirText = 14;
constexpr int32_t kAgainstSoilText = 15;
constexpr int32_t kCarriesNothingText = 16;
// The design is calculated with database values not saved.
constexpr int32_t kUnsavedValuesText = 227;
constexpr int32_t kUpperPartHeaderText = 1048;
constexpr int32_t kLowerPartHeaderText = 1049;
// The composite verdicts.
constexpr int32_t kCompositeText = 335;
constexpr int32_t kNotCompositeText = 336;
// Where the buckling values were saved: the folder.
constexpr int32_t kBucklingValuesSavedText = 386;

// The calculation step of the wall: what CalcWholeWallCapacity does, with what stopped it. It
// touches no window and writes nothing but the design model and the calculation's objects, so
// the accurate calculation runs it on its worker thread.
TWallCalcOutcome RunWallCalculation(int32_t UseInsideCorrosion) {
  TWallCalcOutcome outcome;
  outcome.Started = true;
  try {
    outcome.Result = CalcWholeWallCapacity(UseInsideCorrosion);
    if (outcome.Result != 0)
      outcome.StoppedLevel = DesignModel.PileRecs[1].FileId < 0 ? 1 : 2;
  } catch (const std::exception& e) {
    outcome.Error = e.what();
  } catch (...) {
    outcome.Error = "unknown error";
  }
  return outcome;
}

// The number with the decimals, all digits shown.
void ShowNumber(QLabel* label, int decimals, double value) {
  label->setText(QString::fromStdString(FloatToFixedText(decimals, value)));
  FitWidthToText(label);
}

// "upper / lower" with the decimals, all digits shown.
void ShowLevelPair(QLabel* label, int decimals, double upper, double lower) {
  label->setText(QString::fromStdString(FloatToFixedText(decimals, upper) + " / " +
                                        FloatToFixedText(decimals, lower)));
  FitWidthToText(label);
}

}  // namespace

// ---- The calculations the handlers ask for ----------------------------------------------------

void TVivuzFrame::RunPendingCalculations() {
  const bool own = FOwnCalcPending;
  const bool wall = FWallCalcPending;
  const bool co2 = FCO2Pending;
  FOwnCalcPending = FWallCalcPending = FCO2Pending = false;
  if (own) LaskeOmaKestavyys();
  if (wall) CalculateWallStrengthAndUpdateUI();
  if (co2) DisplayCO2();
}

void TVivuzFrame::CalculateWallStrengthAndUpdateUI() {
  if (FBatchDepth > 0 && !DesignModel.AccurateRun) {
    FWallCalcPending = true;
    return;
  }
  LaskeSeinanKestavyys();
  UpdateUIAfterWallStrengthCalculation();
}

TWallCalcOutcome TVivuzFrame::RunQuickCalculation() {
  const TDesignModel& m = DesignModel;
  // Nothing to calculate before the frame holds a design with a pile.
  if (!FAlustettu || m.PileRecs[1].FileId < 0) return {};
  if (FCalcMessageEvent) FCalcMessageEvent("");
  ++FCalculationCount;
  // The sections, capacity curves and resistances of both levels.
  return RunWallCalculation(InsideCorrosionCounts() ? 1 : 0);
}

void TVivuzFrame::LaskeSeinanKestavyys() {
  ShowCalculationOutcome(RunQuickCalculation());
}

void TVivuzFrame::ShowCalculationOutcome(const TWallCalcOutcome& Outcome) {
  if (!Outcome.Started) return;
  FLastOutcome = Outcome;
  // Room for the section picture's texts and the zig-zag wall's second row of piles.
  SetPileWallSectionMargins(*ui->PileBox->Axis);
  // A completed run shows its composite notes; a stopped one says why, and nothing shown may
  // pass for its results.
  if (Outcome.Completed()) {
    FCalcStopped = false;
    ShowCompositeInfo();
    ShowSheetPileNotice(true);
    if (FCalcDoneEvent) FCalcDoneEvent();
    return;
  }
  ShowSheetPileNotice(false);
  // The results of the inputs are not known: nothing shown may pass for them.
  FCalcStopped = true;
  const std::string reason = StopReason(Outcome);
  LogWrite(reason, LogLevel::Warning);
  if (FCalcStoppedEvent) FCalcStoppedEvent(reason);
}

void TVivuzFrame::ShowSheetPileNotice(bool ToStatusBar) {
  // A wall with sheet piles but no profile is calculated for its piles alone: the page says so
  // beside the profile box, and with new results the status bar says it too.
  const bool missing = IsSheetPileProfileMissing();
  ui->NoSheetPileLbl->setVisible(missing);
  if (missing && ToStatusBar && FCalcMessageEvent) FCalcMessageEvent(UIText(kNoSheetPileText));
}

std::string TVivuzFrame::StopReason(const TWallCalcOutcome& Outcome) const {
  const bool finnish = InterfaceLanq == LanqFinnish;
  if (!Outcome.Error.empty())
    return finnish ? "Laskenta keskeytyi virheeseen: " + Outcome.Error +
                         ". Kestävyyksiä ei laskettu."
                   : "The calculation stopped on an error: " + Outcome.Error +
                         ". The resistances were not calculated.";
  if (finnish)
    return std::string(Outcome.StoppedLevel == 1 ? "Seinän yläosan" : "Seinän alaosan") +
           " paalua ei ole valittu: kestävyyksiä ei laskettu.";
  return std::string("No pile is chosen for the ") +
         (Outcome.StoppedLevel == 1 ? "upper" : "lower") +
         " part of the wall: the resistances were not calculated.";
}

void TVivuzFrame::ShowCompositeInfo() {
  // The verdict of each level's own ratio: one text where both levels agree, else a line each.
  const auto& ratio = DesignModel.SteelContributionRatio;
  const bool upper = CheckSteelContributionRatio(ratio[1]) == 0;
  const bool lower = CheckSteelContributionRatio(ratio[2]) == 0;
  const auto verdict = [](bool ok) { return UIText(ok ? kCompositeText : kNotCompositeText); };
  ui->CompInfoLbl->setText(QString::fromStdString(
      upper == lower ? verdict(upper)
                     : UIText(kUpperPartHeaderText) + " " + verdict(upper) + "\n" +
                           UIText(kLowerPartHeaderText) + " " + verdict(lower)));
  SetCompositeVisible(!ui->CompInfoLbl->isHidden());
}

void TVivuzFrame::ShowSectionNotes() {
  QStringList lines;
  const std::string air = UIText(kAgainstAirText), soil = UIText(kAgainstSoilText);
  for (int32_t level = 1; level <= 2 && !FCalcStopped; ++level) {
    const TLevelSectionNotes notes = LevelSectionNotes(level);
    const std::string header = UIText(level == 1 ? kUpperPartHeaderText : kLowerPartHeaderText);
    const std::string worn = WornFacesText(notes, air, soil);
    if (!worn.empty()) {
      std::string line = header + " " + FormatMessageText(UIText(kWornThroughText), {worn});
      if (notes.CarriesNothing) line += ": " + UIText(kCarriesNothingText);
      lines << QString::fromStdString(line);
    }
    const std::pair<const TGovernedValues&, int32_t> governed[] = {
        {notes.Governs, kConcreteGovernsText}, {notes.SteelGoverns, kSteelGovernsText}};
    for (const auto& [values, text] : governed)
      if (values.Any())
        lines << QString::fromStdString(
            header + " " +
            FormatMessageText(UIText(text), {GovernedValuesText(values, air, soil)}));
    const std::string axial = AxialMomentNoteText(notes, UIText(kAxialNeedsMomentText));
    if (!axial.empty()) lines << QString::fromStdString(header + " " + axial);
  }
  ui->SectionNotesLbl->setText(lines.join(QLatin1Char('\n')));
  ui->SectionNotesLbl->setVisible(!lines.isEmpty());
}

void TVivuzFrame::ShowUnsavedValues() {
  const std::string text = UIText(kUnsavedValuesText);
  if (!text.empty()) ui->UnsavedValuesLbl->setText(QString::fromStdString(text));
  ui->UnsavedValuesLbl->setVisible(DesignUsesUnsavedValues());
}

void TVivuzFrame::SetCompositeVisible(bool Visible) {
  for (QWidget* w : {static_cast<QWidget*>(ui->CompInfoLbl), static_cast<QWidget*>(ui->AlfaCLbl),
                     static_cast<QWidget*>(ui->AlfaCFld), static_cast<QWidget*>(ui->AlfaCMinLbl),
                     static_cast<QWidget*>(ui->AlfaCMaxLbl)})
    w->setVisible(Visible);
}

void TVivuzFrame::SetResistanceLabelsNotApplicable() {
  for (TPictureLabel* l : {ui->MRdLvl1Air, ui->MRdLvl1Soil, ui->MRdLvl2Air, ui->MRdLvl2Soil,
                           ui->NRdLvl1Air, ui->NRdLvl2Air, ui->VRdLvl1Air, ui->VRdLvl2Air})
    l->SetNotApplicable();
}

void TVivuzFrame::UpdateUIAfterWallStrengthCalculation() {
  const TDesignModel& m = DesignModel;
  // The resistances of the pile the wall type works with.
  const int32_t id = PileIdForWallType(m.WallType, 1);
  if (id < 1 || id > 3) RaiseRangeError();
  const auto& mrd = m.MomentAtZeroAxial[1][id];
  if (FCalcStopped) {
    SetResistanceLabelsNotApplicable();
  } else {
    ui->MRdLvl1Air->SetAsFloat(mrd[1][1]);
    ui->MRdLvl1Soil->SetAsFloat(mrd[1][2]);
    ui->MRdLvl2Air->SetAsFloat(mrd[2][1]);
    ui->MRdLvl2Soil->SetAsFloat(mrd[2][2]);
    ui->NRdLvl1Air->SetAsFloat(PileAxialResistance(id, 1));
    ui->NRdLvl2Air->SetAsFloat(PileAxialResistance(id, 2));
    ui->VRdLvl1Air->SetAsFloat(GetLevelShearCapacity(1, m.FillType));
    ui->VRdLvl2Air->SetAsFloat(GetLevelShearCapacity(2, m.FillType));
  }
  ShowSectionNotes();
  ShowUnsavedValues();
  // The steel contribution ratio of each level only for a concrete-filled section.
  if (m.FillType == FillNone || m.FillType == FillFilled) {
    ui->AlfaCFld->setText(QStringLiteral("- "));
    SetCompositeVisible(false);
  } else {
    ui->AlfaCFld->setText(QString::fromStdString(FloatToFixedText(2, m.SteelContributionRatio[1]) +
                                                 " / " +
                                                 FloatToFixedText(2, m.SteelContributionRatio[2])));
    SetCompositeVisible(true);
  }
  // The section picture spans one system width and half a pile across, and the wall depth, in mm.
  const double projected = m.SystemWidthAlongWall[1];
  const double D = m.PileRecs[1].Diameter;
  const double xmax = 500 * projected + D / 2;
  const double ymax = 500 * m.WallDepth[1];
  if (xmax > 0 && ymax > 0) ui->PileBox->Axis->SetMaxMinValues(xmax, -xmax, ymax, -ymax);
  ui->PileBox->Invalidate();
  ShowNumber(ui->BFordwardFld, 3, projected);
  // The wall's mass per metre of each level: pile, tube, locks and sheet pile.
  const std::optional<double> upper = LevelWallMassPerMetre(1);
  const std::optional<double> lower = LevelWallMassPerMetre(2);
  if (upper && lower) {
    ShowNumber(ui->UpperPileWallWeightFld, 0, *upper);
    ShowNumber(ui->LowerPileWallWeightFld, 0, *lower);
  }
  // The CO2 figures are per metre of wall as well: they follow the system width.
  DisplayCO2();
  // The section values of both levels.
  ShowLevelPair(ui->ABrutPileFld, 0, m.NominalArea[1], m.NominalArea[2]);
  ShowLevelPair(ui->IBrutPileFld, 0, m.NominalInertia[1], m.NominalInertia[2]);
  ShowLevelPair(ui->WBrutPileFld, 0, m.NominalModulus[1], m.NominalModulus[2]);
  ShowLevelPair(ui->ANetPileFld, 0, m.SteelArea[1][1][1], m.SteelArea[1][1][2]);
  ShowLevelPair(ui->INetPileFld, 0, m.SteelInertia[1][1][1], m.SteelInertia[1][1][2]);
  ShowLevelPair(ui->WNetPileFld, 0, m.SteelModulus[1][1][1], m.SteelModulus[1][1][2]);
  ShowLevelPair(ui->YpNetPileFld, 1, m.SteelCentroidOffset[1][1][1],
                m.SteelCentroidOffset[1][1][2]);
  ShowLevelPair(ui->ClassBrutFld, 0, m.NominalTubeClass[1], m.NominalTubeClass[2]);
  ShowLevelPair(ui->ClassNetFld, 0, std::max(m.TubeClass[1][1], m.TubeClass[1][2]),
                std::max(m.TubeClass[2][1], m.TubeClass[2][2]));
  // The result pages draw their pictures again.
  if (FResultPicturesEvent) FResultPicturesEvent();
}

// ---- The comparison structure, CO2 and the small commands -------------------------------------

void TVivuzFrame::LaskeOmaKestavyys() {
  if (FBatchDepth > 0 && !DesignModel.AccurateRun) {
    FOwnCalcPending = true;
    return;
  }
  if (ui->UserPileGrpBox->isHidden() || !FAlustettu) return;
  TDesignModel& m = DesignModel;
  TPileRec& tube = m.PileRecs[3];
  tube.Diameter = ui->UserPileSizeFld->IsValid() ? ui->UserPileSizeFld->AsFloat() : tube.Diameter;
  tube.Wall = ui->UserPileWallFld->IsValid() ? ui->UserPileWallFld->AsFloat() : tube.Wall;
  // The ring's area in mm² as every pile record holds it, and its mass per metre.
  const TTubeSectionValues values = CalcTubeSectionValues(tube.Diameter, tube.Wall);
  tube.Area = values.Area;
  tube.Weight = values.Weight;
  const ITempCursor busy = TTempCursor::SetTempCursor(QCursor(Qt::WaitCursor));
  try {
    if (CalcUserStructureCapacity(InsideCorrosionCounts() ? 1 : 0) == 0)
      ui->MrsUserFld->SetAsFloat(m.MomentCapacity[3]);
  } catch (const std::exception& e) {
    LogException("LaskeOmaKestavyys ", e);
    ui->MrsUserFld->SetNotApplicable();
  }
}

void TVivuzFrame::DisplayCO2() {
  if (FBatchDepth > 0 && FWallCalcPending) {
    FCO2Pending = true;
    return;
  }
  const std::pair<int32_t, std::array<QLabel*, 3>> levels[] = {
      {1, {ui->Fossil1UpperLbl, ui->Fossil2UpperLbl, ui->Fossil3UpperLbl}},
      {2, {ui->Fossil1LowerLbl, ui->Fossil2LowerLbl, ui->Fossil3LowerLbl}}};
  for (const auto& [level, labels] : levels) {
    OneBased<double, 0, 2> values;
    CalcLevelCO2(level, values);
    for (int i = 0; i < 3; ++i)
      ShowNumber(labels[static_cast<std::size_t>(i)], 0, values[i]);
  }
}

void TVivuzFrame::CO2InfoIconClick() {
  if (Tag(CO2InfoPopup) == 1) {
    CO2InfoPopup->hide();
    SetTag(CO2InfoPopup, 0);
    return;
  }
  CO2InfoPopup->setText(QString::fromStdString(UIText(339)));
  const QWidget* panel = ui->CO2LowerPanel;
  CO2InfoPopup->setFixedWidth(panel->width());
  CO2InfoPopup->adjustSize();
  CO2InfoPopup->move(panel->mapToGlobal(QPoint(0, panel->height())));
  CO2InfoPopup->show();
  SetTag(CO2InfoPopup, 1);
}

void TVivuzFrame::AccCalcInfoClick() {
  ui->AccCalcInfoLbl->setVisible(ui->AccCalcInfoLbl->isHidden());
}

void TVivuzFrame::StoreBucklingValuesClick() {
  const std::pair<const char*, const TPictureLabel*> files[] = {{"M1.txt", ui->MRdLvl1Air},
                                                                {"M2.txt", ui->MRdLvl1Soil},
                                                                {"N.txt", ui->NRdLvl1Air},
                                                                {"V.txt", ui->VRdLvl1Air}};
  // Beside the design, never into whatever folder the program was started from.
  const std::string folder = DesignFolder();
  std::string failures;
  for (const auto& [name, label] : files) {
    const std::string path = (std::filesystem::path(folder) / name).string();
    try {
      WriteOwnFileAtomically(path, "\xEF\xBB\xBF" + TrimText(label->text().toStdString()));
    } catch (const std::exception& e) {
      LogException("StoreBucklingValues ", e);
      failures += (failures.empty() ? "" : "\r") + std::string(e.what());
    }
  }
  if (!failures.empty()) {
    ShowAppMessage(failures, mtError, Btn(mbOK), 0);
    return;
  }
  ShowAppMessage(FormatMessageText(UIText(kBucklingValuesSavedText), {ExcludeTrailingSlash(folder)}),
                 mtInformation, Btn(mbOK), 0);
}

void TVivuzFrame::PileBoxPaint() {
  if (DesignModel.PileRecs[1].FileId < 0 || DesignModel.PileRecs[1].Diameter <= 0) return;
  FSectionTexts.clear();
  DrawPileWallSection(*ui->PileBox->Axis, 1, &FSectionTexts);
}

// ---- The accurate calculation -----------------------------------------------------------------

void TVivuzFrame::StartAccurateCalculation() {
  TDesignModel& m = DesignModel;
  m.AccurateRun = true;
  try {
    CalculateWallStrengthAndUpdateUI();
  } catch (...) {
    m.AccurateRun = false;
    throw;
  }
  m.AccurateRun = false;
}

void TVivuzFrame::AccCalcBtnClick() {
  TDesignModel& m = DesignModel;
  std::unique_ptr<TWaitingDlg> ownDialog;
  TWaitingDlg* dialog = WaitingDlg;
  if (dialog == nullptr) {
    ownDialog = std::make_unique<TWaitingDlg>(window());
    dialog = ownDialog.get();
  }
  // The inputs read here, on the main thread, before the worker runs.
  const int32_t inside = InsideCorrosionCounts() ? 1 : 0;
  const bool start = FAlustettu && m.PileRecs[1].FileId >= 0;
  if (start && FCalcMessageEvent) FCalcMessageEvent("");
  TWallCalcOutcome outcome;
  // No window paints from the model while the worker writes it.
  auto hold = std::make_unique<TPaintHold>(dialog);
  TWaitingDlgThread worker(
      [&outcome, inside, start] {
        if (start) outcome = RunWallCalculation(inside);
      },
      [this, &outcome, &hold, start] {
        hold.reset();
        if (start) ++FCalculationCount;
        ShowCalculationOutcome(outcome);
        UpdateUIAfterWallStrengthCalculation();
      },
      dialog);
  // The worker starts once the dialog's modal loop runs.
  QTimer::singleShot(0, &worker, [&worker] { worker.start(); });
  {
    const ITempCursor busy = TTempCursor::SetTempCursor(QCursor(Qt::WaitCursor));
    dialog->SetBusy(true);
    dialog->exec();
    dialog->SetBusy(false);
  }
  // The dialog closed: the worker's last events run before it is joined.
  QCoreApplication::processEvents();
  worker.WaitDone();
  hold.reset();
  if (!outcome.Error.empty()) ShowAppMessage(StopReason(outcome), mtError, Btn(mbOK), 0);
}

}  // namespace korvalinjari
