// The file menu of the main window: a full-window page brought to the front by the file tab,
// with a command column on the left (save, save as, open, new design, the pages, exit) and one
// page on the right: the recent files, printing, the options and the information page. The
// frame keeps the recent-files list in the INI file and opens the design named on the command
// line. The unit is split in parts: FrMainFrame.cpp, and FrMainFrameSettings.cpp (the options
// page's settings dialog and update check).
//
// The options page runs the settings dialog (and re-applies its changes to the main window,
// the report texts and the hint handling), the requested update check, the profile catalogue
// editor and the change of the user group. The print page holds the design report's print
// frame, which gets the input frame for the accurate calculation before printing.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FileDialogs.h"
#include "KaytMuut.h"
#include "MemoryStatus.h"
#include "VivuzFile.h"

namespace Ui {
class TTMSFrame;
}

namespace korvalinjari {

class TIniFile;
class TFileMenuHost;
class TPolyListItem;
class TTulValFrame;
class TVivuzFrame;

// The design files' filter of the open and save dialogs, and their default extension.
inline constexpr const char* kDesignFileFilter = "Win ver (*.Vuv)|*.Vuv|All files (*.*)|*.*";
inline constexpr const char* kDesignFileExt = "Vuv";
// The build date shown beside the program version.
inline constexpr const char* kProgramBuildDate = "2023-05-15";
// The maker's general terms of use on the web. The program does not know the address.
inline constexpr const char* kTermsOfUseUrl = "";

class TTMSFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TTMSFrame(QWidget* parent = nullptr);
  ~TTMSFrame() override;

  std::unique_ptr<Ui::TTMSFrame> ui;
  // The items of the command column and of the options page.
  TPolyListItem *SaveMenu, *SaveAsMenu, *OpenMenu, *NewMenu, *ResentMenu, *PrintMenu,
      *SettingsMenu, *InfoMenu, *ExitMenu;
  TPolyListItem *InterfaceItem, *VersionItem, *UsersItem, *ChangeUserItem;

  // Keeps the input frame and hands it to the print frame (which makes the results current
  // before printing).
  void RegisterCalculatationFrame(TVivuzFrame* aFrame);
  // The design report's print frame on the print page.
  TTulValFrame* PrintFrame() const;

  // ---- Pages ---------------------------------------------------------------------------------
  // 0 a new design; 1 the recent files, 2 printing, 3 the options, 4 the information page.
  void ChangePage(int PageID);
  // The file tab brings the frame to the front: the page last shown is shown again.
  void ActivateFrame();
  // A page item of the command column was chosen; refuses a new design that the user cancels.
  void AdvVerticalPolyList2ItemSelect(QObject* Sender, TPolyListItem* Item, bool& Allow);
  // The help context of the page last shown; -1 before any.
  int ActiveFileHelpIndex() const { return FActiveFileHelpIndex; }
  int ActivePage() const { return FActivePage; }
  // ERangeError for a column outside 0 to 3.
  int GetFileColWidth(int ColId) const;
  void SetFileColWidth(int ColId, int Width);

  // ---- Files ---------------------------------------------------------------------------------
  // Opens a design file (its own messages on failure); OpenDesignFile's result. A file that
  // was read becomes the current design's file and goes to the top of the recent files. Its
  // notice is shown, or, given `Notice`, put there for the caller to show.
  int32_t OpenFileByName(const std::string& FileName, TCustomValueInfoList* Notice = nullptr);
  // Opens a design file and shows the design on the pile page (SetCalcFrame mode 1). The notice
  // of the file also lists what the pages took in place of values of the design as read, and
  // marks such a design changed. True when the file was read.
  bool OpenDesign(const std::string& FileName, bool DoClick2);
  // The save dialog and the save into a new document; true when the design was saved.
  bool SaveAsFile();
  // Saves into the design's own file, or through the save dialog for a design without one;
  // true when the design was saved. A failure is shown and the design stays changed.
  bool SaveDesign();
  // Opens the design file named on the command line ("FileName"); always -1.
  int CheckStartUpParams();

  // ---- Recent files --------------------------------------------------------------------------
  // Mode 1 puts the file at the top, 0 appends it; a file already in the list is not added
  // again. The list keeps at most ListSize() entries.
  void SetFileToMRUList(int Mode, const std::string& aFileName);
  void ReadMRUList(const TIniFile& IniFile);
  // Writes the list under the INI file's lock over the list as it is then stored (which another
  // program may have written meanwhile): the files opened or saved in this run first, then the
  // stored ones, then the rest of this list.
  void WriteMRUList(TIniFile& IniFile);
  // The full paths of the list, newest first.
  std::vector<std::string> MRUFiles() const;
  int ListSize() const { return FListSizeMks; }

  // ---- Texts, colours and links --------------------------------------------------------------
  // The maker's web address: the information page's link shows and opens it.
  void SetSelvikURL(const std::string& url);
  const std::string& SelvikURL() const { return FSelvikURL; }
  void ChangeColors();
  void ChangeLanguage();

  // ---- Commands ------------------------------------------------------------------------------
  void SaveMenuItemClick();
  void SaveAsMenuItemClick();
  // From the command column (Sender set) or the main window's open action (no sender).
  void OpenMenuItemClick(QObject* Sender = nullptr);
  void ExitMenuItemClick();
  void MRUItemClick(TPolyListItem* Item);
  void URLLblClick();
  void ReadmeValClick();
  void EULAClick();
  void TermsOfUseLblLinkClick();
  // The options page's user groups: the profile catalogue editor, and the change of the user
  // group (which the file menu's group panel and the pile page then follow).
  void UsersItemItemClick();
  void ChangeUserItemItemClick();

  // ---- Settings and the update check ---------------------------------------------------------
  // Runs the settings dialog, mode 0 with all its pages, mode 1 with the printout language
  // alone, and applies what changed after OK.
  void ShowSettingsDialog(int Mode);
  void InterfaceItemItemClick();
  void VersionItemItemClick();
  // The language flag of the print page: the printout language, when more than one language
  // is installed.
  void PrintFrameFlagAnimatedClick();

 private:
  // The report texts in the new printout language for the report printer and, in mode 1, the
  // print frame shown again.
  void ApplyPrintLanguage(int Mode);
  enum class TSaveOutcome { Saved, Cancelled, Failed };
  // Into the design's own file, or under a new name for a design without one.
  TSaveOutcome Save();
  TSaveOutcome SaveToOwnFile();
  TSaveOutcome SaveUnderNewName();
  // Shows why a save failed, logs it, and leaves the design marked as changed.
  void ReportSaveError(const std::string& FileName, const std::exception& E);
  TFileDialogRequest DesignFileDialog(TFileDialogKind Kind, int HelpContext) const;
  static void KeepDialogPlacement(const TFileDialogResult& Result);
  // The main window that hosts the frame; none while the frame stands alone.
  TFileMenuHost* MainWindow() const;
  bool QuerySaveChanges() const;
  void SetCalcFrame(int Mode, bool DoClick2) const;
  // The stored files of the recent-files list (at most its length) that are shown: those on a
  // usable drive that exist.
  std::vector<std::string> StoredMRUFiles(const TIniFile& IniFile) const;
  // The version, operating system, memory and user group of the information page.
  void ShowInfoValues();
  void ShowPage(QWidget* Page);

  TLanguageFlag FFormLanq = 0;
  std::string FShellVersion;
  TMemoryStatus MemBuffer;
  std::array<int, 4> FFileColWidth{};
  std::string FSettingsSecName;
  std::string FListSizeIdent;
  int32_t FListSizeMks = 10;
  // The files opened or saved in this run, newest first.
  std::vector<std::string> FRecentInThisRun;
  int FActiveFileHelpIndex = -1;
  int FActivePage = -1;
  std::string FSelvikURL;
  TVivuzFrame* FCalcFrame = nullptr;
};

}  // namespace korvalinjari
