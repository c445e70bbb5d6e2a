/*
 * Brings the global lists, texts and design model up in one fixed sequence and takes them down
 * again. The folder and program names go first because list paths are built from them.
 * CreateBarList and CreateCurveLists follow CreateVariables, and BlockReadFile is called on the
 * lists only after all of them are created. The design model is reset last.
 */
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

void ReadUserGroups() {
  if (UserGroupList) UserGroupList->BlockReadFile();
}

void ReadProductLists() {
  if (BarSizeLists[1]) BarSizeLists[1]->SetListaIndex(1);
  ForEachProductFile([](TMaterLista& list) { list.BlockReadFile(); });
}

THeadlessStartupResult HeadlessStartup(const THeadlessStartupOptions& options) {
  THeadlessStartupResult result;

  // The folders, before any list exists.
  ProgramFolder =
      IncludeTrailingSlash(options.ProgramFolder.empty() ? ProgramFolder : options.ProgramFolder);
  if (!options.ProgramName.empty()) ProgramName = options.ProgramName;
  MakerFolderName = "Tavo";
  DataFolderKind = 2;
  // The path of this list is built from ProgramFolder at the moment of creation, so the folder
  // must already be set.
  CreateUserGroupList();

  if (options.SetUpLog) {
    SetLogFileName(GetDataDir(2, MakerFolderName, "Korvalinjari") +
                   ProgramFileName(GetExeBaseName(), ".LOG"));
    ApplyLogLevelParam();
  }

  // What the main window does when it is created.
  DesignModel.DefaultDesignCode = options.DefaultDesignCode;
  // CreateVariables asks UIText for the list names while it builds the lists, so the texts are
  // initialised before it.
  InitLanguageTexts();
  CreateVariables(result.Copy);
  if (result.Copy.WereOldBinFilesMoved)
    ShowAppMessage(OldBinFilesMovedText(result.Copy), mtInformation, Btn(mbOK), 0);
  CreateBarList();
  CreateCurveLists();
  result.UserFolder = UserListFolder();

  // What it does when it is first shown.
  ReadUserGroups();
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
