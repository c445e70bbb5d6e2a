// Speed of the pile page as the engineer meets it: one input change end to end (the handler of
// the field left, the quick calculation of the wall and of the comparison structure, the result
// labels, and the window repainted offscreen with its section picture), and the accurate
// calculation behind the waiting dialog, for each reference design. The main window runs on
// Qt's offscreen platform with the standard database files of the build; each design is opened
// as a design file would be. The counters give the median and the largest time of one change
// in milliseconds; a change must fit in a frame (16 ms), the accurate run must end before its
// dialog would be noticed (100 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../tests/calculation/VivuzCalcReference.h"
#include "FrMainForm.h"
#include "FrVivuzFrame.h"
#include "Korvalinjari.h"
#include "PictureField.h"
#include "ProductLists.h"
#include "SheetPileDat.h"
#include "VivuzKapJayk.h"
#include "VivuzMuut.h"
#include "WaitingDialog.h"
#include "WindowBench.h"
#include "ui_FrVivuzFrame.h"

namespace {

using namespace korvalinjari;

std::unique_ptr<TMainForm> Form;
std::unique_ptr<TWaitingDlg> Waiting;

// The reference designs' sheet pile, 600 mm wide, as a product of the ArcelorMittal list.
TSheetPileClass* ReferenceSheetPile() {
  static TSheetPileClass* sheet = nullptr;
  if (sheet != nullptr) return sheet;
  TSheetPileRec rec;
  rec.PileName = "AZ 18-700";
  rec.FileId = 45000;
  rec.Flags = 3;
  rec.SysWidth = 0.6;
  rec.Weight = 95;
  auto owned = std::make_unique<TSheetPileClass>(rec);
  sheet = owned.get();
  SheetPileLists[MakerArcelorMittal][1]->Lista().Add(rec.PileName, std::move(owned));
  return sheet;
}

// The design opened as a design file would be: the model, then the window applies it.
void OpenReferenceDesign(const test::TReferenceDesign& design) {
  test::LoadReferenceDesign(design);
  TDesignModel& m = DesignModel;
  m.SelectedPile[1] = const_cast<TPileClass*>(&test::FindVyPile(design.Pile1));
  m.SelectedPile[2] = const_cast<TPileClass*>(&test::FindVyPile(design.Pile2));
  if (design.WallType != WallTypeVYPileWall) {
    TSheetPileClass* sheet = ReferenceSheetPile();
    m.SheetPileMakers[1] = {"ArcelorMittal", MakerArcelorMittal};
    m.SheetPileRecs[1] = sheet->PileRec();
    m.SelectedSheetPile[1] = sheet;
  }
  Form->SetCalcFrame(1, false);
  QApplication::processEvents();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void Report(benchmark::State& state, const std::vector<double>& ms) {
  state.counters["median_ms"] = Median(ms);
  state.counters["max_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

void InputChange(benchmark::State& state, const test::TReferenceDesign& design) {
  OpenReferenceDesign(design);
  TVivuzFrame& frame = *Form->PileFrame;
  TPictureField* field = frame.ui->CorOutAirFld1;
  std::vector<double> ms;
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    // A value the user has not typed before: nothing of it is remembered by the section.
    KapJaykInstance.ForgetIntegrations();
    const auto start = std::chrono::steady_clock::now();
    field->setText(odd ? "2.5" : "2.0");
    field->setModified(true);
    field->DoExit();
    Form->repaint();
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!frame.LastOutcome().Completed()) state.SkipWithError("the calculation stopped");
  }
  Report(state, ms);
}

void AccurateCalculation(benchmark::State& state, const test::TReferenceDesign& design) {
  OpenReferenceDesign(design);
  TVivuzFrame& frame = *Form->PileFrame;
  std::vector<double> ms;
  for (auto _ : state) {
    KapJaykInstance.ForgetIntegrations();
    const auto start = std::chrono::steady_clock::now();
    frame.AccCalcBtnClick();
    Form->repaint();
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!DesignModel.ResultsCurrent) state.SkipWithError("the accurate calculation did not end");
  }
  Report(state, ms);
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWindowBenchmarks(argc, argv, [] {
    InitialiseUnits();
    Form = std::make_unique<TMainForm>();
    Form->resize(1184, 861);
    Form->show();
    QApplication::processEvents();
    Waiting = std::make_unique<TWaitingDlg>(Form.get());
    WaitingDlg = Waiting.get();
    for (const test::TReferenceDesign& design : test::ReferenceDesigns) {
      benchmark::RegisterBenchmark((std::string("InputChange/") + design.Name).c_str(), InputChange,
                                   design)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((std::string("AccurateCalculation/") + design.Name).c_str(),
                                   AccurateCalculation, design)
          ->Unit(benchmark::kMillisecond);
    }
  }, [] {
    WaitingDlg = nullptr;
    Waiting.reset();
    Form.reset();
    ClearDesignModel();
  });
}
