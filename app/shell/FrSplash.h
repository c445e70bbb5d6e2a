// The start-up splash of Korvalinjari and the start-up values set before the program block:
// the start mode, the program folder, the maker's folder name and the user-group list.
#pragma once

#include "frVxSplash.h"

namespace korvalinjari {

// 1 when the process was started as an automation server, else 0.
extern int StartMode;

class TSplashForm : public TBaseSplashForm {
  Q_OBJECT

 public:
  explicit TSplashForm(QWidget* parent = nullptr);
  // The disclaimer with the company words "Tavo AB" and no designer words; a user whose
  // language is not Finnish gets the English subtitle.
  void VaihdaKieli() override;
};

// Run after every other start-up value is set: StartMode 0, the program folder, the maker's
// folder name "Tavo" and the data folder kind, the user-group list created (it is read by the
// main window's first show, ReadUserGroups), then StartMode 1 when the automation host reports
// an automation start.
void StartModeInit();

// Creates the splash form without owner and shows it at once, painted; it frees itself when it
// closes. Returns it (for as long as it is open).
TSplashForm* ShowSplash();

// Closes the splash when it is on screen, so that a message of the start-up is not left under
// it.
void CloseSplash();

}  // namespace korvalinjari
