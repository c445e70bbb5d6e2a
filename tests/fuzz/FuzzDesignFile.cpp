// The design file: the input is a ".Vuv" file, opened as the file menu opens it, over the
// standard database files of the build with a few products of the user's own. A file is either
// refused with its message, leaving a new design, or read into a sound design; a design read
// is saved into its own file, and from then on saving and opening again change nothing.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "DesignModelSoundness.h"
#include "FrTeras.h"
#include "FuzzTargets.h"
#include "HeadlessStartup.h"
#include "KaytMuut.h"
#include "Logger.h"
#include "PileDat.h"
#include "ProductLists.h"
#include "SheetPileDat.h"
#include "VivuzFile.h"
#include "VivuzMuut.h"
#include "VivuzXmlObj.h"

namespace korvalinjari::fuzz {

namespace {

TDesignInputs NewDesignInputs;

// The products of the user's own that the seeds name (the same ids as the design file tests'
// fixture), and one standard sheet pile: the standard sheet-pile lists ship empty.
void AddOwnProducts() {
  TPileRec pile = VyPileLists[1]->PileObjAt(0)->PileRec();
  pile.PileName = "VYs-oma/9";
  pile.FileId = 46000.25;
  VyPileLists[2]->Lista().Add(pile.PileName, std::make_unique<TPileClass>(pile));

  TTerasRec steel = PileSteelLists[1]->TerasObj(0)->Lujuus();
  steel.TerLujTxt = "S690QL";
  steel.FileId = 46000.5;
  steel.AMRaja = 690;
  steel.MLujuus = 770;
  PileSteelLists[4]->Lista().Add(steel.TerLujTxt, TTerasMaterClass::CreateParam(steel));

  TSheetPileRec sheet;
  sheet.PileName = "AZ 26-700";
  sheet.FileId = 46001.5;
  sheet.Weight = 128.8;
  SheetPileLists[1][1]->Lista().Add(sheet.PileName, std::make_unique<TSheetPileClass>(sheet));
  sheet.PileName = "AZ-oma";
  sheet.FileId = 46001.25;
  SheetPileLists[1][2]->Lista().Add(sheet.PileName, std::make_unique<TSheetPileClass>(sheet));
}

bool SameInputs(TDesignInputs a, TDesignInputs b, double dateTolerance) {
  if (!(std::fabs(a.TargetDate - b.TargetDate) <= dateTolerance)) return false;
  a.TargetDate = b.TargetDate = 0;
  return a == b;
}

}  // namespace

void SetUpDesignFile() {
  // A private home: nothing of a user's own is read, nothing is made there.
  const std::string home = FuzzTempFile("home");
  std::filesystem::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  ::setenv("KORVALINJARI_REGISTRY_DIR", (home + "/registry").c_str(), 1);
  THeadlessStartupOptions options;
  options.ProgramFolder = KORV_PROGRAM_DIR;
  options.ProgramName = "Korvalinjari";
  options.SetUpLog = false;
  HeadlessStartup(options);
  AddOwnProducts();
  SetLogFileName(FuzzTempFile("design.log"));
  SetCustomValueNoticeHandler(
      [](const TCustomValueInfoList&, int32_t, int32_t, int32_t, int32_t) {});
  ResetDesignModel();
  NewDesignInputs = CaptureDesignInputs();
}

void FuzzDesignFile(const uint8_t* data, std::size_t size) {
  RestoreDesignInputs(NewDesignInputs);
  ResetDesignModel();
  const std::string path = WriteFuzzFile("design.Vuv", data, size);
  TMessageCounter messages;
  const int32_t result = OpenDesignFile(path);
  FuzzCheck(result == DesignFileRead || result == DesignFileBadVersion ||
                result == DesignFileBadFormat,
            "design file: result " + std::to_string(result));
  if (result != DesignFileRead) {
    FuzzCheck(messages.Count() > 0, "design file: a refused file showed no message");
    // The reset took the time as the new target date.
    FuzzCheck(SameInputs(CaptureDesignInputs(), NewDesignInputs, 1.0 / 24),
              "design file: a refused file left more than a new design");
    return;
  }
  const std::string unsound = test::UnsoundDesignValue();
  FuzzCheck(unsound.empty(), "design file: the design read is unsound: " + unsound);

  // Saved into its own file (which keeps what the program does not know) and opened again. A
  // save that would make the file larger than the reader takes writes nothing.
  auto saveAndOpen = [&](const char* round) {
    const std::string before = ReadDocumentFile(path);
    try {
      SaveDesignFile(path);
    } catch (const EDesignFileTooLarge& e) {
      FuzzCheck(e.Size() > TSelvikMemberXMLDocument::MaxFileSize,
                std::string("design file: the ") + round + " save was refused at " +
                    std::to_string(e.Size()) + " bytes");
      FuzzCheck(ReadDocumentFile(path) == before,
                std::string("design file: the refused ") + round + " save changed the file");
      return false;
    } catch (const std::exception& e) {
      FuzzCheck(false, std::string("design file: ") + round + " save failed: " + e.what());
      return false;
    }
    const int32_t again = OpenDesignFile(path);
    FuzzCheck(again == DesignFileRead, std::string("design file: the ") + round +
                                           " save does not open: " + std::to_string(again));
    return again == DesignFileRead;
  };
  if (!saveAndOpen("first")) return;
  const TDesignInputs once = CaptureDesignInputs();
  if (!saveAndOpen("second")) return;
  FuzzCheck(SameInputs(CaptureDesignInputs(), once, 0),
            "design file: saving and opening again changed the design");
}

}  // namespace korvalinjari::fuzz
