// The main window's ribbon actions: the design code and its partial factors, the project, the
// wall type, the lock type, the pile series, the fill, the design mode and buckling, the result
// views, the unit prices of the quantities page and the file commands.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "Checked.h"
#include "DesignCodeRules.h"
#include "ErrorUni.h"
#include "FrMainForm.h"
#include "FrMainFrame.h"
#include "FrMassFrame.h"
#include "FrResFrame1.h"
#include "FrResFrame2.h"
#include "FrVivuzFrame.h"
#include "GradientPanel.h"
#include "Hints.h"
#include "IniFile.h"
#include "KaytPara.h"
#include "Logger.h"
#include "MathPack.h"
#include "NormConsUi.h"
#include "ObjectTag.h"
#include "PictureField.h"
#include "PolyList.h"
#include "Ribbon.h"
#include "VivuzMuut.h"
#include "ui_FrMainForm.h"

namespace korvalinjari {

namespace {

// The message that the unit prices could not be saved to the INI file ("%s" its path).
constexpr int32_t kUnitPricesNotSavedText = 1057;
// The question whether the changed design is saved.
constexpr int32_t kSaveChangesText = 5;
// The characters a project text field takes.
constexpr int kProjectTextLength = 69;

// A project text in its field. A longer text of the design (a file from elsewhere) is shown
// whole, from its beginning, and the field takes as many characters, so that an edit keeps what
// the user does not delete of it.
void ShowProjectText(TPictureField* field, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  field->setMaxLength(std::max(kProjectTextLength, static_cast<int>(shown.size())));
  field->SetAsString(text);
  field->setCursorPosition(0);
}

bool IsOneOf(const QObject* sender, std::initializer_list<const QObject*> objects) {
  for (const QObject* o : objects)
    if (sender != nullptr && sender == o) return true;
  return false;
}

// Checks the menu's items whose tag equals the value; returns the first checked item (none
// when no tag matches).
QAction* CheckItemsByTag(QMenu* menu, int value) {
  QAction* checked = nullptr;
  for (QAction* a : menu->actions()) {
    a->setChecked(Tag(a) == value);
    if (checked == nullptr && a->isChecked()) checked = a;
  }
  return checked;
}

}  // namespace

// ---- Design code ------------------------------------------------------------------------------

void TMainForm::FinCodeActionExecute(QObject* Sender) {
  NormiChangeActionExecute(Sender);
  PileFrame->SetVxType();
}

void TMainForm::NormiChangeActionExecute(QObject* Sender) {
  TDesignModel& m = DesignModel;
  // Without a sender the previous code counts as different.
  TNormi previous = MakeNormi(-1, -1, -1);
  if (Sender != nullptr) {
    previous = m.DesignCode;
    CodeFromActionTag(Tag(Sender), m.DesignCode);
  }
  // The pile levels' buttons of the code.
  PileFrame->TryModifyStandPileLevButtons();
  // A different code makes the results out of date and the design changed.
  const bool codeChanged = CompareNormi(previous, m.DesignCode) != 0;
  if (codeChanged) {
    m.ResultsCurrent = false;
    MarkModelChanged(Sender);
    const bool isDefault = m.DefaultDesignCode[1] == m.DesignCode[1];
    ui->DefaultCodeChkBox->setChecked(isDefault);
    ui->DefaultCodeChkBox->setEnabled(!isDefault);
  }
  ApplyCodeDefaults(m.DesignCode);
  // The code's name on the code button.
  if (QAction* item = CheckItemsByTag(CodeMenu, m.DesignCode[1]))
    ui->CodeMenuBtn->setText(item->text());
  // Every code has one option: the option button stays hidden.
  const bool options = GetCodeOptionCount() > 1;
  ui->CodeOptionsBtn->setVisible(options);
  // The code's option and its partial factors.
  ChangeCodeOption(Sender, codeChanged);
}

void TMainForm::CodeOption0ActionExecute(QObject* Sender) {
  ChangeCodeOption(Sender, false);
}

void TMainForm::ChangeCodeOption(QObject* Sender, bool CodeChanged) {
  bool changed = CodeChanged;
  if (IsOneOf(Sender, {FCodeOptionArray[0], FCodeOptionArray[1], FCodeOptionArray[2]})) {
    changed = changed || DesignModel.DesignOptions != Tag(Sender);
    DesignModel.DesignOptions = Tag(Sender);
  }
  ApplyCodeOption(changed);
  ShowCodeFactors();
  ReadPartialFactors();
}

void TMainForm::ApplyCodeOption(bool CodeChanged) {
  if (!FInitCode) return;
  // The factors the design holds (typed by the user, or read from its file) stay while the
  // user works on it, unless the user chooses another code or option: the code page then shows
  // the new code's factors. A new design takes its code's factors.
  if (FAlustettu && !CodeChanged) return;
  TPartialFactorSet& f = DesignModel.PartialFactorSet;
  GetPartialFactors(DesignModel.DesignOptions, f.GammaM0, f.GammaM1, f.Fifth, f.GammaC, f.GammaS);
}

void TMainForm::ShowCodeFactors() {
  TDesignModel& m = DesignModel;
  QImage flag;
  DrawNormiFlag(m.DesignCode, flag, 0);
  ui->CalcFlagImage->setPixmap(QPixmap::fromImage(flag));
  ui->ProjFlagImage->setPixmap(QPixmap::fromImage(flag));
  std::string reference;
  GetCodeReferenceText(m.DesignCode, reference);
  SetControlHint(ui->ProjFlagImage, reference + "|");
  ui->PileSafety0Fld->SetAsFloat(m.PartialFactorSet.GammaM0);
  ui->PileSafety1Fld->SetAsFloat(m.PartialFactorSet.GammaM1);
  ui->BetSafetyFld->SetAsFloat(m.PartialFactorSet.GammaC);
  ui->BarSafetyFld->SetAsFloat(m.PartialFactorSet.GammaS);
  GetExtraCodeFactors(m.DesignOptions, m.PileSeries, m.ExtraCodeFactors[1], m.ExtraCodeFactors[2]);
  PileFrame->NormValuesChanged();
  Res1Frame->NormValuesChanged();
  Res2Frame->NormValuesChanged();
}

void TMainForm::ReadPartialFactors() {
  TPartialFactorSet& f = DesignModel.PartialFactorSet;
  struct TFactorField {
    TPictureField* Field;
    const TInputLimits& Limits;
    double& Value;
  };
  const TFactorField fields[] = {{ui->PileSafety0Fld, GammaM0Input, f.GammaM0},
                                 {ui->PileSafety1Fld, GammaM1Input, f.GammaM1},
                                 {ui->BetSafetyFld, GammaCInput, f.GammaC},
                                 {ui->BarSafetyFld, GammaSInput, f.GammaS}};
  // A field whose contents it refuses, or that still shows the model's factor, keeps the
  // model's value; a factor the user changed is a change of the design.
  bool changed = false;
  for (const TFactorField& factor : fields) {
    if (!factor.Field->IsValid()) continue;
    const double typed = factor.Field->AsFloat();
    if (!IsInputChanged(factor.Limits, typed, factor.Value)) continue;
    factor.Value = typed;
    changed = true;
  }
  if (changed) {
    DesignModel.ResultsCurrent = false;
    MarkModelChanged(nullptr);
  }
  PileFrame->NormValuesChanged();
  Res1Frame->NormValuesChanged();
}

void TMainForm::PileSafety0FldAfterExit(QObject* Sender) {
  auto* field = qobject_cast<TPictureField*>(Sender);
  if (field == nullptr) return;
  if (!field->IsValid()) {
    // The field has told the user what it refuses; it shows the model's factor again.
    const TPartialFactorSet& f = DesignModel.PartialFactorSet;
    const std::pair<TPictureField*, double> factors[] = {{ui->PileSafety0Fld, f.GammaM0},
                                                         {ui->PileSafety1Fld, f.GammaM1},
                                                         {ui->BetSafetyFld, f.GammaC},
                                                         {ui->BarSafetyFld, f.GammaS}};
    for (const auto& [shown, value] : factors)
      if (shown == field) shown->SetAsFloat(value);
    return;
  }
  DesignModel.ResultsCurrent = false;
  ReadPartialFactors();
}

void TMainForm::DefaultCodeChkBoxClick(QObject* Sender) {
  (void)Sender;
  if (ui->DefaultCodeChkBox->isChecked())
    CodeFromActionTag(DesignModel.DesignCode[1], DesignModel.DefaultDesignCode);
  ui->DefaultCodeChkBox->setEnabled(!ui->DefaultCodeChkBox->isChecked());
}

// ---- Project ----------------------------------------------------------------------------------

void TMainForm::ShowProjectFields() {
  const TDesignModel& m = DesignModel;
  FShowingProject = true;
  ShowProjectText(ui->ProjectFld, m.TargetTexts[1]);
  ShowProjectText(ui->PileIdentifierFld, m.TargetTexts[2]);
  ShowProjectText(ui->DesignerNameFld, m.TargetTexts[3]);
  ui->DatePicker->SetDate(m.TargetDate);
  FShowingProject = false;
}

void TMainForm::ReadProjectFields() {
  TDesignModel& m = DesignModel;
  // A field holds the design's whole text: the design keeps it until the user edits the field.
  const TPictureField* const fields[] = {ui->ProjectFld, ui->PileIdentifierFld,
                                         ui->DesignerNameFld};
  for (int i = 1; i <= 3; ++i)
    if (fields[i - 1]->isModified()) m.TargetTexts[i] = fields[i - 1]->AsString();
  // The date from the calendar; the time of day the design was made stays.
  m.TargetDate = ui->DatePicker->Date() + Frac(m.TargetDate);
}

void TMainForm::ProjectFldAfterExit(QObject* Sender) {
  // A changed text or date is a change of the design, which is saved with it.
  const auto texts = DesignModel.TargetTexts;
  const TDateTime date = DesignModel.TargetDate;
  ReadProjectFields();
  if (DesignModel.TargetTexts != texts || DesignModel.TargetDate != date) MarkModelChanged(Sender);
}

// ---- Wall, lock, pile series and fill ---------------------------------------------------------

void TMainForm::ZavezErodActionExecute(QObject* Sender) {
  TDesignModel& m = DesignModel;
  // A wall type chosen by the user: results out of date, the lock chosen again.
  if (IsOneOf(Sender, {ui->ZavezErodAction, ui->VYPileWallAction, ui->ZigZagWallAction})) {
    m.WallType = Tag(Sender);
    m.ResultsCurrent = false;
    m.LockType = -1;
  }
  ui->GraphModeSoilFaceRdBtn->setEnabled(true);
  PileFrame->TryModifyStandPileLevButtons();
  // The wall type's name on its button.
  if (QAction* item = CheckItemsByTag(WallTypeMenu, m.WallType))
    ui->WallTypeBtn->setText(item->text());
  // The lock menu of the wall type.
  const int32_t n = GetLockTypeCount(m.WallType, 0);
  if (n > static_cast<int32_t>(FLockTypeArray.size())) RaiseRangeError("Lock menu position");
  if (LockTypeMenu->actions().size() != n) {
    LockTypeMenu->clear();
    for (int32_t i = 0; i < n; ++i)
      LockTypeMenu->addAction(FLockTypeArray[static_cast<std::size_t>(i)]);
  }
  for (int32_t i = 1; i <= n; ++i) {
    QAction* item = LockTypeMenu->actions()[i - 1];
    std::string caption;
    GetLockTypeCaption(m.WallType, i, caption);
    item->setText(QString::fromStdString(caption));
    SetTag(item, GetLockTypeTag(m.WallType, i, 0));
  }
  // The load bars of the wall type, from the model, before anything recalculates and checks
  // what they show: a zig-zag wall has none.
  UpdateLoadToolBars(Res1Frame->GraphMode());
  // The lock of the wall type, and the input frame for the wall type.
  LockType0ActionExecute(Sender);
  PileFrame->SetWallType();
}

void TMainForm::LockType0ActionExecute(QObject* Sender) {
  TDesignModel& m = DesignModel;
  if (IsOneOf(Sender, {FLockTypeArray[0], FLockTypeArray[1], FLockTypeArray[2]}))
    m.LockType = Tag(Sender);
  m.ResultsCurrent = false;
  const auto items = LockTypeMenu->actions();
  if (m.LockType <= 0 && !items.isEmpty()) m.LockType = Tag(items.first());
  if (QAction* item = CheckItemsByTag(LockTypeMenu, m.LockType))
    ui->LockTypeBtn->setText(item->text());
  if (Sender != nullptr) PileFrame->ExecuteStandPileLev1CboBoxChange(nullptr, true, false, false);
}

void TMainForm::SelectVxPileExecute(QObject* Sender) {
  TDesignModel& m = DesignModel;
  m.PileSeries = Tag(Sender);
  CheckItemsByTag(VxTypeMenu, m.PileSeries);
  // The code's partial factors do not depend on the series: those of the design stay.
  ShowCodeFactors();
  PileFrame->SetVxType();
  ui->PileAnimated->SetFrame(m.PileSeries - 1);
}

void TMainForm::EmptyPileExecute(QObject* Sender) {
  TDesignModel& m = DesignModel;
  const int32_t previous = m.FillType;
  m.FillType = Tag(Sender);
  m.ResultsCurrent = false;
  const auto items = PileTypeMenu->actions();
  for (int i = 0; i < items.size(); ++i)
    items[i]->setChecked(i == m.FillType);
  if (m.FillType < 0 || m.FillType >= items.size()) RaiseRangeError("Fill type");
  ui->PileTypeBtn->setText(items[m.FillType]->text());
  if (previous != m.FillType) MarkModelChanged(Sender);
  UpdateDesignModeVisibility();
  PileFrame->SetPileType(FAlustettu);
}

// ---- Design mode and buckling -----------------------------------------------------------------

void TMainForm::UpdateDesignModeVisibility() {
  const bool plain = DesignModel.FillType == FillNone || DesignModel.FillType == FillFilled;
  const bool show = plain && !ui->BucklingInfoLbl->isVisibleTo(ui->PileTypeToolBar);
  ui->PlastCalcRdBtn->setVisible(show);
  ui->ElastCalcRdBtn->setVisible(show);
  // The group's width follows the fill type's caption and the controls shown, so that the
  // page lays its groups out anew and cuts none of them.
  ui->PileTypeToolBar->updateGeometry();
}

void TMainForm::PlastCalcRdBtnClick(QObject* Sender) {
  (void)Sender;
  DesignModel.PlasticMode = ui->PlastCalcRdBtn->isChecked() ? 1 : 2;
  PileFrame->ExecuteStandPileLev1CboBoxChange(nullptr, true, false, false);
}

void TMainForm::BucklingChkBoxClick(QObject* Sender) {
  (void)Sender;
  DesignModel.BucklingMode = ui->BucklingChkBox->isChecked() ? 1 : 0;
  PileFrame->ExecuteStandPileLev1CboBoxChange(nullptr, true, false, false);
}

void TMainForm::BuckingInfoIconClick(QObject* Sender) {
  (void)Sender;
  const bool open = !ui->BucklingInfoLbl->isVisibleTo(ui->PileTypeToolBar);
  ui->BucklingInfoLbl->setVisible(open);
  if (open) {
    ui->PlastCalcRdBtn->setVisible(false);
    ui->ElastCalcRdBtn->setVisible(false);
    ui->PileTypeBtn->setVisible(false);
  } else {
    ui->PileTypeBtn->setVisible(true);
    UpdateDesignModeVisibility();
  }
}

// ---- Result views -----------------------------------------------------------------------------

void TMainForm::CapasityActionExecute(QObject* Sender) {
  Res1Frame->SetGraphMode(Tag(Sender));
  UpdateLoadToolBars(Tag(Sender));
}

void TMainForm::TopWallCapRdBtnClick(QObject* Sender) {
  DesignModel.SectionPageLevel = Tag(Sender);
  Res2Frame->UpdateTable();
}

void TMainForm::GraphModeRdBtnClick(QObject* Sender) {
  DesignModel.SectionPageFace = Tag(Sender);
  Res2Frame->UpdateTable();
}

void TMainForm::ExcelActionExecute(QObject* Sender) {
  (void)Sender;
  Res2Frame->SaveExcelFile();
}

// ---- Unit prices ------------------------------------------------------------------------------

std::vector<TMainForm::TPriceField> TMainForm::PriceFields() const {
  return {{ui->PileCostFld1, UnitPricePileMaterial, 1},
          {ui->PileCostFld2, UnitPricePileMaterial, 2},
          {ui->SheetCostFld1, UnitPriceSheetMaterial, 1},
          {ui->SheetCostFld2, UnitPriceSheetMaterial, 2},
          {ui->LockCostFld1, UnitPriceLockMaterial, 1},
          {ui->LockCostFld2, UnitPriceLockMaterial, 2},
          {ui->PileCoatFld1, UnitPricePileCoating, 1},
          {ui->PileCoatFld2, UnitPricePileCoating, 2},
          {ui->SheetCoatFld1, UnitPriceSheetCoating, 1},
          {ui->SheetCoatFld2, UnitPriceSheetCoating, 2}};
}

void TMainForm::ShowUnitPrices() {
  for (const TPriceField& price : PriceFields())
    price.Field->SetAsFloat(DesignModel.UnitPriceSet[price.Kind][price.Owner]);
}

bool TMainForm::ReadUnitPrices() {
  bool changed = false;
  for (const TPriceField& price : PriceFields()) {
    double& modelPrice = DesignModel.UnitPriceSet[price.Kind][price.Owner];
    if (!price.Field->IsValid()) {
      // The field has told the user what it refuses; it shows the price that stays.
      price.Field->SetAsFloat(modelPrice);
      continue;
    }
    const double value = price.Field->AsFloat();
    if (!IsInputChanged(UnitPriceInput(price.Kind), value, modelPrice)) continue;
    modelPrice = value;
    changed = true;
  }
  return changed;
}

void TMainForm::PileCostFld1AfterExit(QObject* Sender) {
  const bool changed = ReadUnitPrices();
  MassFrame->LaskeMassat();
  if (changed) MarkModelChanged(Sender);
}

void TMainForm::SaveCostsActionExecute(QObject* Sender) {
  if (ReadUnitPrices()) {
    MassFrame->LaskeMassat();
    MarkModelChanged(Sender);
  }
  if (!KorvalinjariIni) return;
  TIniFile& ini = *KorvalinjariIni;
  std::string reason;
  try {
    if (WriteUnitPriceSet(ini, DesignModel.UnitPriceSet)) return;
    LogWrite("FMF:SCAE the INI file could not be written (" + ini.FileName() + ")",
             LogLevel::Warning);
  } catch (const std::exception& e) {
    LogExceptionLines("FMF:SCAE poikkeus ", e, " Sisempi poikkeus ", " Triggeröijä ");
    reason = e.what();
  }
  // The prices stay in the model; the user learns that the file does not hold them.
  std::string text = FormatMessageText(UIText(kUnitPricesNotSavedText), {ini.FileName()});
  if (!reason.empty()) text += "\r\r" + reason;
  ShowAppMessage(text, mtError, Btn(mbOK), 0);
}

// ---- Files ------------------------------------------------------------------------------------

void TMainForm::NewActionExecute(QObject* Sender) {
  (void)Sender;
  TMSFrame1->NewMenu->click();
}

void TMainForm::PrintActionExecute(QObject* Sender) {
  (void)Sender;
  // As the file tab and the menu's print item: the tab shows the page last shown there.
  ui->ToolBarPager->FileTabButton()->click();
  if (TMSFrame1->ActivePage() != 2) TMSFrame1->PrintMenu->click();
}

void TMainForm::OpenActionExecute(QObject* Sender) {
  (void)Sender;
  TMSFrame1->OpenMenuItemClick();
}

void TMainForm::SaveActionExecute(QObject* Sender) {
  (void)Sender;
  SaveCurrentDesign();
}

bool TMainForm::SaveCurrentDesign() {
  // What the field being edited shows is saved; a value it refuses keeps the design unsaved.
  return CommitFocusedField(this) && SaveFetchedDesign();
}

bool TMainForm::SaveFetchedDesign() {
  PileFrame->NoudaArvot();
  if (!TMSFrame1->SaveDesign()) return false;
  // Saved under its own or a new name: the window shows the name and no changed mark.
  ui->FileNameFld->setText(QString::fromStdString(DesignModel.CurrentFileName));
  ui->StatusBar->SetPanelText(0, QString());  // the changed mark
  return true;
}

bool TMainForm::QuerySaveChanges() {
  // A value typed into the field being edited is a change of the design as well; a value the
  // field refuses keeps the design and the window as they are.
  if (!CommitFocusedField(this)) return false;
  if (!DesignModel.ModelChanged) return true;
  const int answer = ShowAppMessage(UIText(kSaveChangesText), mtConfirmation,
                                    Btn(mbYes) | Btn(mbNo) | Btn(mbCancel), 0);
  if (answer == mrYes) return SaveFetchedDesign();
  return answer == mrNo;
}

void TMainForm::ExitActionExecute(QObject* Sender) {
  (void)Sender;
  close();
}

}  // namespace korvalinjari
