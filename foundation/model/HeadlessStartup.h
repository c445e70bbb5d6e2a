// The start-up and shut-down of the program's foundation without a window, in the order the
// program itself runs them: the folders, the user-group list, the text lists, the product and
// result lists (with the copy of an older installation's database files), the reading of the
// user groups and of every product list and the reset of the design model to a new design. Tests use it to stand the
// program up in temporary folders, and the program's main window runs the same steps.
#pragma once

#include <string>

#include "NormCons.h"
#include "ProductLists.h"

namespace korvalinjari {

struct THeadlessStartupOptions {
  // The folder of the standard database files and the profile catalogue; empty keeps
  // ProgramFolder (the executable's folder).
  std::string ProgramFolder;
  // Empty keeps ProgramName (the executable's name).
  std::string ProgramName;
  // The code a new design gets (the settings' default code as the code rules make it).
  TNormi DefaultDesignCode = MakeNormi(161, 161, NormiStatusEN);
  // An INI file whose [UnitPrices] give the default prices; empty: the standard prices.
  std::string IniFileName;
  // Name the log file after the program in its data folder and apply the command line's
  // "loglevel".
  bool SetUpLog = true;
};

struct THeadlessStartupResult {
  TCreateVariablesResultData Copy;  // the copy of older database files
  std::string UserFolder;           // where the user copies of the lists live
};

// Runs the start-up. A message (files copied from an older folder, a folder that could not be
// made, a damaged standard file) goes through the message dialog, answered at once without a
// user interface.
THeadlessStartupResult HeadlessStartup(const THeadlessStartupOptions& options);
// Reads the user groups of the profile catalogue (UserGroupList), when the list exists: the
// main window's first show reads it before the product lists, once the log, the message dialog
// and the interface texts exist, so that a missing or damaged catalogue is reported as they are.
void ReadUserGroups();
// Reads every product list that has a file, standard and user copies, in the order the main
// window reads them when it is first shown: pile steels, VX and VY piles, sheet-pile steels,
// the sheet piles of every maker, concretes, bar steels, and the bar sizes (the standard list's
// index set to 1 first). Each list reports its own errors.
void ReadProductLists();
// Frees what the start-up made, in the order the program frees it at exit.
void HeadlessShutdown();

}  // namespace korvalinjari
