#include "HeadlessStartup.h"

#include "ErrorUni.h"
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "IniFile.h"
#include "KaytMuut.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "PileDat.h"
#include "ResultLists.h"
#include "SheetPileDat.h"
#include "SystPack.h"
#include "UserLista.h"
#include "VivuzMuut.h"
#include "VivuzText.h"

namespace korvalinjari {

namespace {

template <typename TList>
void Read(const std::unique_ptr<TList>& list) {
  if (list) list->BlockReadFile();
}

}  // namespace

void ReadProductLists() {
  Read(PileSteelLists[1]);
  Read(PileSteelLists[4]);
  for (const auto& list : VxPileLists)
    Read(list);
  for (const auto& list : VyPileLists)
    Read(list);
  for (const auto& list : SheetPileSteelLists)
    Read(list);
  for (const auto& maker : SheetPileLists)
    for (const auto& list : maker)
      Read(list);
  Read(ConcreteLists[1]);
  Read(ConcreteLists[3]);
  for (const auto& list : BarSteelLists)
    Read(list);
  if (BarSizeLists[1]) BarSizeLists[1]->SetListaIndex(1);
  for (const auto& list : BarSizeLists)
    Read(list);
}

THeadlessStartupResult HeadlessStartup(const THeadlessStartupOptions& options) {
  THeadlessStartupResult result;

  // The folders, before any list exists.
  ProgramFolder =
      IncludeTrailingSlash(options.ProgramFolder.empty() ? ProgramFolder : options.ProgramFolder);
  if (!options.ProgramName.empty()) ProgramName = options.ProgramName;
  MakerFolderName = "Tavo";
  DataFolderKind = 2;
  CreateUserGroupList();
  UserGroupList->BlockReadFile();

  if (options.SetUpLog) {
    SetLogFileName(GetDataDir(2, MakerFolderName, "Korvalinjari") +
                   ProgramFileName(GetExeBaseName(), ".LOG"));
    ApplyLogLevelParam();
  }

  // What the main window does when it is created.
  DesignModel.DefaultDesignCode = options.DefaultDesignCode;
  InitLanguageTexts();
  CreateVariables(result.Copy);
  if (result.Copy.WereOldBinFilesMoved)
    ShowAppMessage(OldBinFilesMovedText(result.Copy), mtInformation, Btn(mbOK), 0);
  CreateBarList();
  CreateCurveLists();
  result.UserFolder = UserListFolder();

  // What it does when it is first shown.
  ReadProductLists();
  if (!options.IniFileName.empty()) ReadDefaultUnitPriceSet(TIniFile(options.IniFileName));
  LoadLanguageTexts();
  LoadPrintTexts();
  ResetDesignModel();
  return result;
}

void HeadlessShutdown() {
  FreeVariables();
  FreeBarList();
  FreeCurveLists();
  FreeLanguageTexts();
}

}  // namespace korvalinjari
