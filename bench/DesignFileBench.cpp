// Speed of the design file: reading a design (parsing, the checks of every value, the look-ups
// of its products and grades in the standard lists) and writing it, as a new document and as an
// update of its own file (reading the file first). Every save goes to disk through a temporary
// file and a rename, flushed, as the program saves. The standard database files are read once
// from the build's program folder, with a private home.
#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessBench.h"
#include "PileDat.h"
#include "ProductLists.h"
#include "VivuzFile.h"
#include "VivuzMuut.h"

namespace {

using namespace korvalinjari;

std::string Folder;

// A design of concrete, bars and an inner tube on the standard piles, with texts in every field.
void MakeDesign() {
  ResetDesignModel();
  TDesignModel& m = DesignModel;
  for (int i = 1; i <= 5; ++i)
    m.ProjectTexts[i] = "Satama-allas " + std::to_string(i);
  m.FillType = FillConcreteBarsTube;
  m.BarCount = 12;
  m.PileRecs[1] = VyPileLists[1]->PileObjAt(30)->PileRec();
  m.PileRecs[2] = VyPileLists[1]->PileObjAt(29)->PileRec();
  m.TubeRec = VyPileLists[1]->PileObjAt(12)->PileRec();
  m.LevelLoads[1] = TLevelLoad{150, 300, 850, true, true};
}

void ReadDesign(benchmark::State& state) {
  const std::string file = Folder + "read.Vuv";
  MakeDesign();
  DesignModel.FileNamed = false;
  SaveDesignFile(file);
  for (auto _ : state) {
    if (OpenDesignFile(file) != DesignFileRead) state.SkipWithError("the design was not read");
    benchmark::DoNotOptimize(DesignModel.PileRecs[1].Diameter);
  }
}

void WriteNewDocument(benchmark::State& state) {
  const std::string file = Folder + "new.Vuv";
  MakeDesign();
  for (auto _ : state) {
    DesignModel.FileNamed = false;
    SaveDesignFile(file);
  }
}

void UpdateOwnFile(benchmark::State& state) {
  const std::string file = Folder + "update.Vuv";
  MakeDesign();
  DesignModel.FileNamed = false;
  SaveDesignFile(file);
  for (auto _ : state)
    SaveDesignFile(file);
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunHeadlessBenchmarks(argc, argv, [](const std::string& folder) {
    Folder = folder;
    benchmark::RegisterBenchmark("ReadDesign", ReadDesign)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WriteNewDocument", WriteNewDocument)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("UpdateOwnFile", UpdateOwnFile)->Unit(benchmark::kMillisecond);
  });
}
