// What the file menu asks of the main window that hosts it: the main window implements it, so
// that the file menu needs none of the main window's headers.
#pragma once

namespace korvalinjari {

class TFileMenuHost {
 public:
  // Asks whether to save unsaved changes before the design is left; true when the caller may
  // go on (nothing unsaved, No, or Yes and the design was saved).
  virtual bool QuerySaveChanges() = 0;
  // Shows a page after the file menu: mode 0 the page that was active, 1 and 2 the pile page
  // with the controls set from the design model (2 for a new design); DoClick2 first clicks the
  // file tab.
  virtual void SetCalcFrame(int Mode, bool DoClick2) = 0;
  // A new design in place of the current one.
  virtual void NewCalcModel() = 0;
  // The design shown has changed: it is marked so (once the window shows a design).
  virtual void MarkModelChanged(QObject* Sender) = 0;
  // The user group changed: the choices that depend on it are shown again.
  virtual void UserChanged() = 0;
  // The drawing colours changed.
  virtual void ChangePictureColors() = 0;
  // The interface language changed.
  virtual void ChangeLanguage() = 0;
  // Routes the hints to the status bar's hint panel, or stops that and empties the panel.
  virtual void SetHintBarOn(bool On) = 0;
  // Closes the start-up splash when it is on screen, so that a notice of the design named on
  // the command line is not left under it.
  virtual void CloseSplash() = 0;

 protected:
  ~TFileMenuHost() = default;
};

}  // namespace korvalinjari
