// The program block of Korvalinjari: the unit start values in their order, the log, the
// services of the user interface, the splash, the forms and the message loop.
#pragma once

#include <string>
#include <vector>

#include "KaytMuut.h"
#include "OwnFile.h"

namespace korvalinjari {

// The start values that the units set before the program block, in their order: the user
// settings, then the start mode with the program folder, the maker's folder and the user
// groups.
void InitialiseUnits();
// An installed program is set up for the whole system, never for each user: the user's data
// folder in the documents folder (the INI file, the log, the user's database copies) and its
// work folder, which a setup program would make for the user who installs, are made here when
// they are missing. A program outside the system's folders keeps its settings and log beside
// itself and makes nothing here (the documents folder that holds every user's database copies
// is made where it is looked up, GetBaseFolder, and the work folder when the main window reads
// its settings, GetDefaultWorkDir).
void MakeUserDataFolder();
// The log file in the data folder (made first, as above), named after the executable with
// ".LOG", and the command line's "loglevel".
void StartProgramLog();
// The screens' areas in which stored window rectangles are kept: on each, the available area
// less a title bar's height at its top, so that a window's title bar (above the rectangle kept)
// stays on the screen. The primary screen comes first.
std::vector<TRect> WindowScreenAreas();
// The message of a run without a log: "The log file <name> cannot be written (<why>): the
// program runs without a log." in the interface language.
std::string LogUnavailableText(const std::string& fileName, TForeignFile foreign, int err);
// The log's notice of a run without a log: that message, shown once from the message loop when
// the main window is up.
void InstallLogNotice();
// The program's message dialog, the entry-field error message, the logo pictures, the screens'
// areas above, the handler of exceptions that escape before the main window installs its own,
// and the log's notice.
void InstallUserInterfaceServices();
// The whole program: returns the process exit code.
int RunKorvalinjari(int argc, char** argv);

}  // namespace korvalinjari
