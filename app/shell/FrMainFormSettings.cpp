// The main window's INI file and registry value, and closing the window.
#include <QCloseEvent>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <filesystem>

#include "DesignCodeRules.h"
#include "ErrorUni.h"
#include "FrMainForm.h"
#include "FrMainFrame.h"
#include "FrTulval.h"
#include "IniFile.h"
#include "KaytMuut.h"
#include "KaytPara.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "ProductLists.h"
#include "Registry.h"
#include "ResultLists.h"
#include "SystPack.h"
#include "UPrint.h"
#include "VivuzHzAzWall.h"
#include "VivuzMuut.h"
#include "VivuzText.h"
#include "AutomationHost.h"
#include "ui_FrMainForm.h"

namespace korvalinjari {

namespace {

// The three lines of a caught exception in the log, with the prefix of the place.
void LogCaught(const std::string& prefix, const std::exception& e) {
  LogExceptionLines(prefix, e, " Sisempi poikkeus ", " Triggeröijä ");
}

constexpr const char* kRegistryPath = "Software\\Selvik\\Korvalinjari";
// "The settings could not be saved to the file" with the file's name.
constexpr int32_t kSettingsNotSavedText = 1058;
// "The settings cannot be saved to the file", said at start, with the file's name.
constexpr int32_t kSettingsCannotBeSavedText = 1060;
// The refusal to close while the program serves another program.
constexpr int32_t kServerRunningText = 10;
// The INI key of the window bounds is read up to this many characters.
constexpr std::size_t kMainFormKeyLength = 30;

// The window's designed client size, which it keeps where the screen allows.
constexpr int kDesignClientWidth = 1184;
constexpr int kDesignClientHeight = 861;
// The title bar and borders that the window system adds, while it has not told their size (a
// window not yet mapped): left, top, right and bottom.
constexpr TRect kFrameAllowance{4, 32, 4, 4};

TRect WindowRect(const QWidget& w) {
  const QRect g = w.geometry();
  return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// The number of the default design code as the INI file keeps it.
TIniValue DefaultCodeIniValue() {
  return {"Settings", "DefaultCode", std::to_string(DesignModel.DefaultDesignCode[1])};
}

}  // namespace

void TMainForm::MoveIniToUserFolder() {
  if (!IsInProgramFiles()) return;
  const std::string oldName = GetIniFileName(1, MakerFolderName, ProgramName);
  const std::string newName = GetIniFileName(2, MakerFolderName, ProgramName);
  if (!FileExists(oldName) || FileExists(newName)) return;
  std::error_code ec;
  if (!std::filesystem::copy_file(oldName, newName, std::filesystem::copy_options::none, ec))
    return;
  std::filesystem::remove(oldName, ec);
  LogWrite("INI tiedosto siirretty uuteen sijaintiin.", LogLevel::Info);
}

void TMainForm::PlaceInAvailableArea() {
  const QScreen* s = screen();
  if (s == nullptr) return;
  const QRect a = s->availableGeometry();
  const QRect frame = frameGeometry(), client = geometry();
  TRect margins{client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
  if (margins == TRect{}) margins = kFrameAllowance;
  // The minimum of the page now shown, not of the frames hidden since the window appeared.
  if (QLayout* l = layout()) l->activate();
  const QSize minimum = minimumSizeHint();
  const TWindowPlacement p = CentredWindowPlacement(
      {a.left(), a.top(), a.left() + a.width(), a.top() + a.height()}, kDesignClientWidth,
      kDesignClientHeight, minimum.width(), minimum.height(), margins);
  resize(p.ClientWidth, p.ClientHeight);
  move(p.Frame.Left, p.Frame.Top);  // the frame's corner
  // Before the window system has framed the window, a move places its client area: the title
  // bar would go above the area. The window's own frame position asks the window system to
  // put the frame's corner there once it frames it.
  if (QWindow* w = windowHandle()) w->setFramePosition(QPoint(p.Frame.Left, p.Frame.Top));
}

bool TMainForm::IsUsableFolder(const std::string& Path) {
  return !Path.empty() && DirectoryExists(Path) && IsUsableDrive(Path[0]);
}

void TMainForm::ReadIniSettings() {
  TIniFile& ini = *KorvalinjariIni;
  // The program folder in the registry, for the setup of a later version.
  try {
    TRegistry user(TRootKey::HKEY_CURRENT_USER);
    user.OpenKey(kRegistryPath, true);
    user.CloseKey();
    TRegistry machine(TRootKey::HKEY_LOCAL_MACHINE);
    if (machine.OpenKey(std::string(kRegistryPath) + "\\Application", true) &&
        !machine.WriteString("AppDir", ProgramFolder))
      LogWrite("FMF:RIF AppDir could not be written to the registry (" + machine.HiveFileName() +
                   ")",
               LogLevel::Warning);
  } catch (const std::exception& e) {
    LogCaught("FMF:RIF poikkeus ", e);
  }
  // The program folder in the settings file too. A file that cannot be read or written is said
  // now, while the user can still do something about it, not only when the settings are lost
  // at the close.
  try {
    if (!ini.WriteString("Application", "AppDir", ProgramFolder)) {
      LogWrite("FMF:RIF2 the INI file could not be written (" + ini.FileName() + "): " +
                   ini.LastError(),
               LogLevel::Warning);
      ShowAppMessage(FormatMessageText(UIText(kSettingsCannotBeSavedText), {ini.FileName()}) +
                         "\r\r" + ini.LastError(),
                     mtWarning, Btn(mbOK), 0);
    }
  } catch (const std::exception& e) {
    LogCaught("FMF:RIF2 poikkeus ", e);
  }
  // The main window where it was; with nothing stored, in the screen's available area. The
  // window is held to the minimum of the page now shown, not of the frames hidden since the
  // window appeared: a stored size that fits the screen stays. A stored rectangle the window
  // cannot use (an entry cut short, or a size below the window's least) gives the window its
  // default place and size, and the log says so: the size would be saved back at the close.
  if (QLayout* l = layout()) l->activate();
  bool placed = false;
  if (ini.ValueExists("Forms", "MainForm")) {
    const std::string stored = ini.ReadString("Forms", "MainForm", "");
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    TRect r;
    std::string why;
    placed = StoredWindowRect(std::string_view(stored).substr(0, kMainFormKeyLength),
                              least.width(), least.height(), r, why);
    if (placed)
      setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    else
      LogSettingReplaced("Forms", "MainForm", stored, why, "the window's default place and size");
  }
  if (!placed) PlaceInAvailableArea();
  // The file dialogs' rectangle and splitter.
  DirectoryFormRect =
      TextToRect(ini.ReadString("Forms", "DirectoryForm", RectToText({10, 10, 310, 210}, true)));
  // The splitter and the column widths of the file list are pixels on a screen: a stored value
  // outside 0 to kLargestStoredExtent is replaced by its default, with a line in the log.
  constexpr int32_t kLargestStoredExtent = 8192;
  DirSplitterPos =
      IniReadIntegerWithin(ini, "Forms", "DirSplitterPos", 50, 0, kLargestStoredExtent);
  const int columnDefaults[4] = {180, 90, 135, 135};
  for (int i = 0; i < 4; ++i)
    TMSFrame1->SetFileColWidth(
        i, IniReadIntegerWithin(ini, "Forms", "ColumnWidth" + std::to_string(i), columnDefaults[i],
                                0, kLargestStoredExtent));
  // The work folder: the stored one, else the default in the user's documents, else the home
  // folder. Designs never go into the program's folder, which a new build or an update
  // replaces: a stored program folder counts as none.
  const std::string homeDir = IncludeTrailingSlash(HomeFolder());
  const std::string defaultDir = GetDefaultWorkDir(MakerFolderName, ProgramName);
  std::string workDir = ini.ReadString("Application", "WorkDir", defaultDir);
  try {
    if (!IsUsableFolder(workDir) || IsSameFolder(workDir, ProgramFolder)) {
      if (IsUsableFolder(defaultDir)) {
        workDir = defaultDir;
        LogWrite("Oletustyöhakemisto (" + workDir + ")", LogLevel::Info);
      } else {
        workDir = homeDir;
        LogWrite("Sovellustyöhakemisto (" + workDir + ")", LogLevel::Info);
      }
    }
  } catch (const std::exception&) {
    workDir = homeDir;
    LogWrite("Sovellustyöhakemisto 2 (" + workDir + ")", LogLevel::Info);
  }
  // The default design code.
  CodeFromActionTag(ini.ReadInteger("Settings", "DefaultCode", 161), DesignModel.DefaultDesignCode);
  FStoredDefaultCode = {DefaultCodeIniValue()};
  ReadDefaultUnitPriceSet(ini);
  // The user's settings ([Settings]) are read before the product lists (FormShow).
  DrawingColors->ReadIniColors(ini, "Colors");
  TMSFrame1->PrintFrame()->ReadIniFile(ini, "Forms");
  WorkDir = workDir;
  // The recent-files list.
  TMSFrame1->ReadMRUList(ini);
  // The maker's web address until the language is known.
  TMSFrame1->SetSelvikURL(kMakerUrlOther);
  // The report printer's font and margins, kept in this file's [Tulostus_asetukset].
  MyPrinter.SetCompName(MakerFolderName);
  MyPrinter.SetAppName(ProgramName);
  MyPrinter.ReadStoredSettings();
}

void TMainForm::WriteIniSettings() {
  if (!KorvalinjariIni) return;
  TIniFile& ini = *KorvalinjariIni;
  try {
    // Why the first write failed; the recent files are written last.
    std::string error;
    auto keep = [&](bool written) {
      if (!written && error.empty()) error = ini.LastError();
    };
    keep(ini.WriteString("Forms", "MainForm", RectToText(WindowRect(*this), true)));
    keep(ini.WriteString("Forms", "DirectoryForm", RectToText(DirectoryFormRect, true)));
    keep(ini.WriteInteger("Forms", "DirSplitterPos", DirSplitterPos));
    keep(TMSFrame1->PrintFrame()->WriteIniFile(ini, "Forms"));
    keep(ini.WriteString("Application", "WorkDir", WorkDir));
    keep(WriteChangedIniValues(ini, FStoredDefaultCode, {DefaultCodeIniValue()}));
    TMSFrame1->WriteMRUList(ini);
    keep(ini.LastError().empty());
    if (!error.empty()) {
      LogWrite("FMF:SIF the INI file could not be written (" + ini.FileName() + ")",
               LogLevel::Warning);
      // The window's place, the recent files and the settings would be lost without a word.
      ShowAppMessage(FormatMessageText(UIText(kSettingsNotSavedText), {ini.FileName()}) +
                         "\r\r" + error,
                     mtError, Btn(mbOK), 0);
    }
  } catch (const std::exception& e) {
    LogCaught("FMF:SIF poikkeus ", e);
  }
}

bool TMainForm::CanCloseMainForm() {
  // Never while automation clients hold the program.
  if (AutomationHost().LiveObjectCount() > 0) {
    ShowAppMessage(UIText(kServerRunningText), mtError, Btn(mbOK), 0);
    return false;
  }
  // Values accepted into the databases and not saved, then the design's unsaved changes: Yes
  // saves (a save that is cancelled or fails keeps the window open), No closes without saving,
  // Cancel keeps the window open.
  return QuerySaveDatabaseChanges() && QuerySaveChanges();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!CanCloseMainForm()) {
    event->ignore();
    return;
  }
  event->accept();
  QMainWindow::closeEvent(event);
}

void TMainForm::FormDestroy() {
  if (TimerOn) {
    KillStartUpTimer();
    TimerOn = false;
  }
  FreeHzAzWallTable();
  WriteIniSettings();
  KorvalinjariIni.reset();
  SubFrames.clear();
  FreeVariables();
  FreeBarList();
  FreeCurveLists();
  FreeLanguageTexts();
}

}  // namespace korvalinjari
