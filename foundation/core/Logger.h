// The log of one program run, for support: file errors, folder notes, caught exceptions and, on
// request, a header that describes the machine.
//
// The file (UTF-8, CR LF line ends) is opened by the first line that passes the threshold, so a
// normal run creates no file. It is written only as a regular file of the user's own, readable
// by the user alone: a symbolic link at its name is never followed, a pipe or a device never
// opened, another user's file never written, and nothing waits. A run that finds no other run
// writing the log starts it anew; a run started while another still writes it adds its lines
// after the other's (each line one write), so neither loses its lines. When the file cannot be
// created where SetLogFileName says because its folder cannot hold it, the same name in the
// user's private folder (PrivateFolder: the runtime folder, else the cache folder) is tried;
// when something else than the user's own file stands at the name, or that fails too, the
// program runs without a log and the notice (SetLogUnavailableHandler) says so once. Logging
// never raises and never stops the program.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "OwnFile.h"

namespace korvalinjari {

enum class LogLevel { Debug, Info, Warning, Error, Critical, Special };

// "Debug", "Info", "Warning", "Error", "Critical", "Special".
const char* LogLevelName(LogLevel level);

// The full path of the log file, kept for the first opening.
void SetLogFileName(const std::string& fileName);
// The path the log is (or would be) written to.
std::string LogFileName();
// The lowest level written (Special lines are written whatever it is); Warning at start.
LogLevel LogThreshold();
bool LogIsOpen();
// True once the run has found that it can have no log (its file could not be opened, or could
// no longer be written).
bool LogIsMissing();

// Told once a run, when the run finds that it can have no log: the file it could not write and
// why: what stands at its name instead of the user's own file, or (None) the errno of the open
// or write that failed. Called on the thread that wrote the line, outside the log's lock; a
// notice due before a handler is set goes to the first one set. Returns the handler replaced.
using TLogUnavailableHandler =
    std::function<void(const std::string& fileName, TForeignFile foreign, int err)>;
TLogUnavailableHandler SetLogUnavailableHandler(TLogUnavailableHandler handler);

// Writes one line "dd.mm.yyyy hh:nn:ss (Level): text" when the level is at least the threshold
// or is Special (shown as "Info").
void LogWrite(const std::string& text, LogLevel level);
// A caught exception at level Warning: "An exception occurred at " + origin + class + ": " +
// message, then the inner exception and the base exception (when its message differs) on lines
// of their own.
void LogException(const std::string& origin, const std::exception& e);
// The same lines with the caller's words, at level Warning unless told otherwise: prefix +
// class + ": " + message; then, for an exception of the program with an inner one, innerLead +
// its class + ": " + its message; then, when the innermost exception's message differs,
// baseLead + its class + ": " + its message.
void LogExceptionLines(const std::string& prefix, const std::exception& e,
                       const std::string& innerLead, const std::string& baseLead,
                       LogLevel level = LogLevel::Warning);
// The command-line key "loglevel": a level name (any case) sets the threshold, and any value
// writes the header that describes the machine.
void ApplyLogLevelParam();
// Writes the closing banner when the log is open and closes it (also done at program exit).
void CloseLog();

// Closes the log without its closing banner and puts everything back as at start: threshold
// Warning, no file name, not yet opened, no notice due, the temporary folder taken afresh (the
// notice's handler stays).
void ResetLogForTests();

}  // namespace korvalinjari
