// The design loads of the results page: the shear force, axial force and moment of each wall
// level typed into the ribbon, kept in the design model, each field coloured by whether the
// wall carries its load, and the check of the loads on the interaction curves.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>

#include "FrMainForm.h"
#include "FrResFrame1.h"
#include "PictureField.h"
#include "VivuzCalc.h"
#include "VivuzDraw.h"
#include "VivuzMuut.h"
#include "ui_FrMainForm.h"

namespace korvalinjari {

namespace {

// A load outside the limits of the wall.
const QColor kLoadOutsideColor(255, 255, 0);

struct TLoadFields {
  TPictureField* V;
  TPictureField* N;
  TPictureField* M;
  QCheckBox* GiveN;
  QCheckBox* GiveM;
};

TLoadFields LoadFields(Ui::TMainForm& u, int level) {
  if (level == 1)
    return {u.VedLevel1Fld, u.NedLevel1Fld, u.MedLevel1Fld, u.GiveNChkBoxLevel1,
            u.GiveMChkBoxLevel1};
  return {u.VedLevel2Fld, u.NedLevel2Fld, u.MedLevel2Fld, u.GiveNChkBoxLevel2, u.GiveMChkBoxLevel2};
}

// The window colour for a load within its limits, yellow for one outside them.
void ColorLoadField(TPictureField* field, bool within) {
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base,
                   within ? QGuiApplication::palette().color(QPalette::Base) : kLoadOutsideColor);
  field->setPalette(palette);
}

// The field's number; a field whose contents it refuses leaves the value as it is and shows it
// again.
double FieldValue(TPictureField* field, double value) {
  if (field->IsValid()) return field->AsFloat();
  field->SetAsFloat(value);
  return value;
}

}  // namespace

std::vector<TInputField> TMainForm::InputFields() const {
  std::vector<TInputField> inputs = {{ui->PileSafety0Fld, &GammaM0Input},
                                     {ui->PileSafety1Fld, &GammaM1Input},
                                     {ui->BetSafetyFld, &GammaCInput},
                                     {ui->BarSafetyFld, &GammaSInput}};
  for (int level = 1; level <= 2; ++level) {
    const TLoadFields f = LoadFields(*ui, level);
    inputs.push_back({f.V, &ShearLoadInput});
    inputs.push_back({f.N, &AxialLoadInput});
    inputs.push_back({f.M, &MomentLoadInput});
  }
  for (const TPriceField& price : PriceFields())
    inputs.push_back({price.Field, &UnitPriceInput(price.Kind)});
  return inputs;
}

void TMainForm::SetUpLoadFields() {
  for (int level = 1; level <= 2; ++level) {
    const TLoadFields f = LoadFields(*ui, level);
    for (TPictureField* field : {f.V, f.N, f.M})
      connect(field, &TPictureField::AfterExit, this, &TMainForm::NMInput);
    connect(f.GiveN, &QCheckBox::toggled, this, [this, level, box = f.GiveN] {
      level == 1 ? GiveNChkBoxLevel1Click(box) : GiveNChkBoxLevel2Click(box);
    });
    connect(f.GiveM, &QCheckBox::toggled, this, [this, level, box = f.GiveM] {
      level == 1 ? GiveMChkBoxLevel1Click(box) : GiveMChkBoxLevel2Click(box);
    });
  }
}

void TMainForm::UpdateLoadToolBars(int GraphMode) {
  const TDesignModel& m = DesignModel;
  // The load bars belong to the interaction graph alone, and never to a zig-zag wall, whose
  // loads are not checked: however the design became one, it shows no verdicts.
  if (GraphMode != 1 || m.WallType == WallTypeZigZagWall) {
    ui->MNVToolBarLevel1->hide();
    ui->MNVToolBarLevel2->hide();
    return;
  }
  ui->MNVToolBarLevel1->show();
  ui->MNVToolBarLevel2->show();
  // The loads come from the model for every fill, so that checking them never replaces the
  // loads of the design with what the fields showed before; a filled pile's shear force is
  // checked against its shear resistance as an empty one's is.
  for (int level = 1; level <= 2; ++level) {
    const TLoadFields f = LoadFields(*ui, level);
    const TLevelLoad& load = m.LevelLoads[level];
    f.V->SetAsFloat(load.V);
    f.N->SetAsFloat(load.N);
    f.M->SetAsFloat(load.M);
    f.GiveN->setChecked(load.ShowN);
    f.GiveM->setChecked(load.ShowM);
    f.N->setEnabled(f.GiveN->isChecked());
    f.M->setEnabled(f.GiveM->isChecked());
  }
  // The loads read and checked against the wall.
  CheckLoadInput();
}

void TMainForm::NMInput(QObject* Sender) {
  // A typed load is a change of the design, which is saved with it.
  const auto before = DesignModel.LevelLoads;
  CheckLoadInput();
  if (DesignModel.LevelLoads != before) MarkModelChanged(Sender);
}

void TMainForm::CheckLoadInput() {
  TDesignModel& m = DesignModel;
  if (m.WallType == WallTypeZigZagWall) return;
  // The fields' loads into the model, each not given held (and saved so with the design).
  for (int level = 1; level <= 2; ++level) {
    const TLoadFields f = LoadFields(*ui, level);
    TLevelLoad& load = m.LevelLoads[level];
    load.V = FieldValue(f.V, load.V);
    load.N = FieldValue(f.N, load.N);
    load.M = FieldValue(f.M, load.M);
    load.N = HeldLoad(load.ShowN, load.N);
    load.M = HeldLoad(load.ShowM, load.M);
  }
  // Each level is checked on its own; a load the wall does not carry is yellow.
  const TDesignLoadVerdicts verdicts = CheckDesignLoads();
  for (int level = 1; level <= 2; ++level) {
    const TLoadFields f = LoadFields(*ui, level);
    const TLevelLoadVerdict& v = verdicts[level];
    ColorLoadField(f.V, v.V == TLoadVerdict::Carried);
    ColorLoadField(f.N, v.N == TLoadVerdict::Carried);
    ColorLoadField(f.M, v.M == TLoadVerdict::Carried);
  }
  // The interaction graph drawn again with the loads.
  if (ui->Capacity3Btn->isChecked()) Res1Frame->SetGraphMode(1);
}

namespace {

// A give box whose state differs from the model's flag changes the flag.
void GiveLoadClick(TMainForm& form, QObject* sender, QCheckBox* box, int level, bool moment) {
  if (sender != box) return;
  const TLevelLoad& load = DesignModel.LevelLoads[level];
  const bool given = moment ? load.ShowM : load.ShowN;
  if (box->isChecked() == given) return;
  if (moment)
    form.SetGiveMoment(level, box->isChecked());
  else
    form.SetGiveNormalForce(level, box->isChecked());
}

}  // namespace

void TMainForm::GiveNChkBoxLevel1Click(QObject* Sender) {
  GiveLoadClick(*this, Sender, ui->GiveNChkBoxLevel1, 1, false);
}

void TMainForm::GiveNChkBoxLevel2Click(QObject* Sender) {
  GiveLoadClick(*this, Sender, ui->GiveNChkBoxLevel2, 2, false);
}

void TMainForm::GiveMChkBoxLevel1Click(QObject* Sender) {
  GiveLoadClick(*this, Sender, ui->GiveMChkBoxLevel1, 1, true);
}

void TMainForm::GiveMChkBoxLevel2Click(QObject* Sender) {
  GiveLoadClick(*this, Sender, ui->GiveMChkBoxLevel2, 2, true);
}

void TMainForm::SetGiveMoment(int Level, bool On) {
  LoadFields(*ui, Level).M->setEnabled(On);
  DesignModel.LevelLoads[Level].ShowM = On;
  MarkModelChanged(nullptr);
  ResetMoment(Level);
  CheckLoadInput();
}

void TMainForm::SetGiveNormalForce(int Level, bool On) {
  LoadFields(*ui, Level).N->setEnabled(On);
  DesignModel.LevelLoads[Level].ShowN = On;
  MarkModelChanged(nullptr);
  ResetNormalForce(Level);
  CheckLoadInput();
}

void TMainForm::ResetMoment(int Level) {
  DesignModel.LevelLoads[Level].M = NotGivenLoad;
  LoadFields(*ui, Level).M->SetAsFloat(NotGivenLoad);
}

void TMainForm::ResetNormalForce(int Level) {
  DesignModel.LevelLoads[Level].N = NotGivenLoad;
  LoadFields(*ui, Level).N->SetAsFloat(NotGivenLoad);
}

}  // namespace korvalinjari
