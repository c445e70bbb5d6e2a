// The program block of Korvalinjari: the unit start values in their order, the log, the
// services of the user interface, the splash, the forms and the message loop.
#pragma once

namespace korvalinjari {

// The start values that the units set before the program block, in their order: the user
// settings, then the start mode with the program folder, the maker's folder and the user
// groups.
void InitialiseUnits();
// The log file in the data folder, named after the executable with ".LOG", and the command
// line's "loglevel".
void StartProgramLog();
// The program's message dialog, the entry-field error message, the logo pictures and the
// handler of exceptions that escape before the main window installs its own.
void InstallUserInterfaceServices();
// The whole program: returns the process exit code.
int RunKorvalinjari(int argc, char** argv);

}  // namespace korvalinjari
