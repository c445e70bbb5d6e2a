// The file menu of the main window: save, open, new, the recent files, printing, the options
// and the information page.
//
// Not built yet: the frame stands empty and its commands are not available; the operations the
// main window calls do nothing, except that the frame keeps the program's version text and the
// recent-file column widths.
#pragma once

#include <QWidget>
#include <array>
#include <string>

namespace korvalinjari {

class TIniFile;
class TVivuzFrame;

class TTMSFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TTMSFrame(QWidget* parent = nullptr);

  // Hands the input frame on to the print frame.
  void RegisterCalculatationFrame(TVivuzFrame* aFrame) { (void)aFrame; }
  void ActivateFrame() {}
  // The help context of the page last shown; -1 before any.
  int ActiveFileHelpIndex() const { return FActiveFileHelpIndex; }
  // ERangeError for a column outside 0 to 3.
  int GetFileColWidth(int ColId) const;
  void SetFileColWidth(int ColId, int Width);
  void ReadMRUList(const TIniFile& IniFile) { (void)IniFile; }
  void WriteMRUList(TIniFile& IniFile) { (void)IniFile; }
  // The maker's web address of the information page.
  void SetSelvikURL(const std::string& url) { FSelvikURL = url; }
  const std::string& SelvikURL() const { return FSelvikURL; }
  void ChangeColors() {}
  void ChangeLanguage() {}
  // Opens the design file named on the command line; always -1.
  int CheckStartUpParams() { return -1; }
  // Save under a new name: false while saving is not available.
  bool SaveAsFile() { return false; }
  void OpenMenuItemClick() {}

 private:
  int FActiveFileHelpIndex = -1;
  std::array<int, 4> FFileColWidth{};
  std::string FSelvikURL;
};

}  // namespace korvalinjari
