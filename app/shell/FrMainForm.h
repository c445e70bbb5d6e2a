// The main window of Korvalinjari: the ribbon with its seven pages and the file tab, one body
// frame at a time under it, the caption panel with the chosen piles and the design bending
// resistances of the wall, and the status bar.
//
// The unit is split in parts: FrMainForm.cpp (creation, first show, pages, frames, texts and
// colours), FrMainFormActions.cpp (the ribbon's actions), FrMainFormSettings.cpp (the INI file,
// the registry and closing) and FrMainFormServer.cpp (automation mode, the start-up timer and
// the exception handler).
#pragma once

#include <QMainWindow>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FileMenuHost.h"
#include "IniFile.h"
#include "KaytMuut.h"
#include "VivuzMuutUi.h"

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace Ui {
class TMainForm;
}

namespace korvalinjari {

class TCodeFrame;
class TEditFrame;
class TEnterAsTab;
class TMassFrame;
class TProjFrame;
class TQtTranslations;
class TRes1Frame;
class TRes2Frame;
class TTMSFrame;
class TVivuzFrame;
class TWheelFocusRule;

// The help file of the interface language (the program folder's "Korvalinjari_Fin.chm" until
// the language is applied).
extern std::string ApplicationHelpFile;
// The automation server could not be initialised.
extern bool ServerInitFailed;
// 0, or -40 after a failed automation-server start; the process exit code.
extern int AutomationErrorCode;

// The maker's web addresses for the information page of the file menu, by the interface
// language (Finnish, Swedish, any other). The program does not know them: it shows none.
inline constexpr const char* kMakerUrlFinnish = "";
inline constexpr const char* kMakerUrlSwedish = "";
inline constexpr const char* kMakerUrlOther = "";

class TMainForm;
// The program's main window while it exists.
extern TMainForm* MainForm;

// The ribbon's page indexes and the help context of each page (the quantities page has none
// of its own: -1).
inline constexpr int kPageHelpContexts[7] = {200, 300, 400, 500, 550, -1, 600};
// The help context of the file menu when it has shown no page of its own.
inline constexpr int kFileMenuHelpContext = 150;

class TMainForm : public QMainWindow, public TFileMenuHost {
  Q_OBJECT

 public:
  // Creates the window with its frames and runs FormCreate.
  explicit TMainForm(QWidget* parent = nullptr);
  // Runs FormDestroy.
  ~TMainForm() override;

  std::unique_ptr<Ui::TMainForm> ui;

  // Every numeric input field of the ribbon (partial factors, design loads, unit prices) with
  // its entry of the input table.
  std::vector<TInputField> InputFields() const;

  // The body frames (owned by the window) and the file menu frame.
  TTMSFrame* TMSFrame1;
  TRes1Frame* Res1Frame;
  TVivuzFrame* PileFrame;
  TRes2Frame* Res2Frame;
  TMassFrame* MassFrame;
  TEditFrame* EditFrame;
  TCodeFrame* CodeFrame;
  TProjFrame* ProjFrame;

  // The popup menus of the buttons that show a choice.
  QMenu* CodeMenu;
  QMenu* CodeOptionMenu;
  QMenu* WallTypeMenu;
  QMenu* LockTypeMenu;
  QMenu* VxTypeMenu;
  QMenu* PileTypeMenu;
  QMenu* EditSheetPilesMenu;
  QAction* SaksanNormi;  // the German code's item of CodeMenu
  QSystemTrayIcon* TrayIcon;
  TEnterAsTab* EnterAsTab;

  // ---- State ---------------------------------------------------------------------------------
  std::vector<QWidget*> SubFrames;  // the body frames in page order
  bool FVisibilityStatus = false;
  using TClientNotify = std::function<void(int code)>;
  TClientNotify FClientNotifyServerEvent, FClientNotifyServerError, FClientNotifyServerDone,
      FClientNotifyServerExit, FClientNotifyServerStarted, FClientNotifyServerClosing;
  int FFilePageId = 0, FCodePageId = 0, FProjPageId = 0, FPilePageId = 0, FResPageId = 0,
      FSecPageId = 0, FMassPageId = 0, FEditPageId = 0;
  int FActivePage = 0;
  int TrayIndex = 0;
  std::unique_ptr<TIniFile> KorvalinjariIni;
  // The default design code as the INI file held it when this window read it at start or wrote
  // it: the exit writes it only when this program changed it, so that a default code another
  // program saved meanwhile stays.
  TIniStoredValues FStoredDefaultCode;
  TLanguageFlag FFormLanq = LanqFinnish;
  bool TimerOn = false;
  int TimerTicks = 0;
  std::array<QAction*, 3> FCodeOptionArray{};
  std::array<QAction*, 3> FLockTypeArray{};
  bool FInitCode = false;
  bool FAlustettu = false;

  // ---- Start-up ------------------------------------------------------------------------------
  void FormCreate();
  // The first show: runs once, from the first showEvent.
  void FormShow();

  // ---- Pages and frames ----------------------------------------------------------------------
  void ToolBarPagerTabClick(QObject* Sender, int PageIndex);
  void ToolBarPagerChanging(QObject* Sender, int FromPage, int ToPage, bool& AllowChange);
  void FileTabBtnClick(QObject* Sender);
  void HelpActionExecute(QObject* Sender);
  void ShowSubFrame(QWidget* Frame);
  void SetCalcFrame(int Mode, bool DoClick2) override;
  void NewCalcModel() override;
  void CalcDoneNotify();
  // The input frame's calculation stopped: the resistances shown here no longer apply, and the
  // status bar says why.
  void CalcStoppedNotify(const std::string& Reason);
  // A message of the calculation in the status bar's hint panel (never a dialog); an empty text
  // takes the last one away unless a hint has replaced it since.
  void ShowCalcMessage(const std::string& Text);
  void MarkModelChanged(QObject* Sender) override;
  void UserChanged() override;
  void ChangeLanguage() override;
  void ChangePictureColors() override;
  void ShowHintOnBar(const QString& Hint);
  // Routes the hints to the status bar's hint panel, or stops that and empties the panel.
  void SetHintBarOn(bool On) override;
  // Index of the first checked item of the menu; 0 when none is checked.
  static int GetCurrentIndex(const QMenu* Menu);

  // ---- Ribbon actions ------------------------------------------------------------------------
  void FinCodeActionExecute(QObject* Sender);
  void NormiChangeActionExecute(QObject* Sender);
  void CodeOption0ActionExecute(QObject* Sender);
  // The option of the sender (one of the option actions), then the code's factors as
  // ApplyCodeOption decides, shown and read back; CodeChanged: the code has just been changed.
  void ChangeCodeOption(QObject* Sender, bool CodeChanged);
  // The code's partial factors into the model, while FInitCode: for a design being set up,
  // or for a code or option that has just changed. Otherwise the design's factors stay.
  void ApplyCodeOption(bool CodeChanged);
  void ShowCodeFactors();
  // Reads the four partial-factor fields into the model; a factor the user changed makes the
  // results out of date and marks the design changed.
  void ReadPartialFactors();
  void PileSafety0FldAfterExit(QObject* Sender);
  void DefaultCodeChkBoxClick(QObject* Sender);
  void ShowProjectFields();
  void ReadProjectFields();
  void ProjectFldAfterExit(QObject* Sender);
  void ZavezErodActionExecute(QObject* Sender);
  void LockType0ActionExecute(QObject* Sender);
  void SelectVxPileExecute(QObject* Sender);
  void EmptyPileExecute(QObject* Sender);
  void UpdateDesignModeVisibility();
  void PlastCalcRdBtnClick(QObject* Sender);
  void BucklingChkBoxClick(QObject* Sender);
  void BuckingInfoIconClick(QObject* Sender);
  void CapasityActionExecute(QObject* Sender);
  void TopWallCapRdBtnClick(QObject* Sender);
  void GraphModeRdBtnClick(QObject* Sender);
  void ExcelActionExecute(QObject* Sender);
  // The ten unit-price fields of the quantities page's ribbon from the model; ReadUnitPrices
  // reads them back (a field whose contents are refused, or that still shows the model's value,
  // leaves it) and tells whether a price changed.
  void ShowUnitPrices();
  bool ReadUnitPrices();
  void PileCostFld1AfterExit(QObject* Sender);
  // Reads the prices and writes them into the INI file's [UnitPrices]; a failure is logged and
  // shown in a message naming the file.
  void SaveCostsActionExecute(QObject* Sender);
  // The file menu's commands by their keys: a new design (Ctrl+N) as the menu's new design
  // does it, with its question about unsaved changes; the print page of the file menu (Ctrl+P).
  void NewActionExecute(QObject* Sender);
  void PrintActionExecute(QObject* Sender);
  void OpenActionExecute(QObject* Sender);
  void SaveActionExecute(QObject* Sender);
  // Ends the edit of the field with the focus (CommitFocusedField), then SaveFetchedDesign;
  // true when the design was saved, false also when the field refused its value.
  bool SaveCurrentDesign();
  // Fetches the input frame's values and saves the design (through the save dialog when it has
  // no file); true when it was saved.
  bool SaveFetchedDesign();
  // Asks whether to save unsaved changes before the design is left, once the edit of the field
  // with the focus has ended (a value typed there counts); true when the caller may go on
  // (nothing unsaved, No, or Yes and the design was saved), false also when the field refused
  // its value.
  bool QuerySaveChanges() override;
  void ExitActionExecute(QObject* Sender);

  // ---- Database editors (FrMainFormEditors.cpp) ----------------------------------------------
  // Each opens its editor on the copy the editors page chooses (the user's or the standard
  // copy), modally; when the editor reports its list changed, the page's flag of that database
  // is set. Whatever the editor did, the products the design has chosen and the pile page's
  // boxes are found again at once, so that nothing refers to a product the editor freed.
  void EditVXPilesExecute(QObject* Sender);
  void EditPileStrengthsExecute(QObject* Sender);
  void EditHoeschUExecute(QObject* Sender);
  void EditSheetStrengthsExecute(QObject* Sender);
  void EditBarSizeExecute(QObject* Sender);
  void EditBarStrengthExecute(QObject* Sender);
  void EditConcreteExecute(QObject* Sender);
  // At the program's close: the product lists holding accepted values that their files do not
  // are named and the user asked whether to save them (interface text 226). Yes writes them (a
  // file not written keeps the window open), No leaves them unsaved, Cancel keeps the window
  // open. True when the program may close.
  bool QuerySaveDatabaseChanges();

  // ---- Design loads (FrMainFormLoads.cpp) ----------------------------------------------------
  // The design-load tool bars for a graph mode of the first result page.
  void UpdateLoadToolBars(int GraphMode);
  // The exit of the six load fields.
  void NMInput(QObject* Sender);
  // Reads the load fields into the model, colours each by its limits and checks the loads on
  // the interaction curves, colouring the field of a load they cannot carry.
  void CheckLoadInput();
  void GiveNChkBoxLevel1Click(QObject* Sender);
  void GiveNChkBoxLevel2Click(QObject* Sender);
  void GiveMChkBoxLevel1Click(QObject* Sender);
  void GiveMChkBoxLevel2Click(QObject* Sender);
  void SetGiveMoment(int Level, bool On);
  void SetGiveNormalForce(int Level, bool On);
  void ResetMoment(int Level);
  void ResetNormalForce(int Level);

  // ---- Settings and closing ------------------------------------------------------------------
  void MoveIniToUserFolder();
  void ReadIniSettings();
  void WriteIniSettings();
  // Without stored bounds: the window in the middle of its screen's available area.
  void PlaceInAvailableArea();
  static bool IsUsableFolder(const std::string& Path);
  bool CanCloseMainForm();
  void FormDestroy();

  // ---- Automation, timer and exceptions ------------------------------------------------------
  void WMRunAsServer();  // window message 1124
  void WMServerDone();   // window message 1125
  void RunAsServer(int Mode);
  void ServerCalcDone();
  void ShowProgress(int InfoCode, int Progress);
  void ComServerLastRelease(bool& Shutdown);
  void WMTimer();
  void AppException(const std::exception& E);
  // Starts window timer 1 (1000 ms); KillStartUpTimer stops it.
  void StartStartUpTimer();
  void KillStartUpTimer();
  // Where the calculation's notices for the user are routed to the message dialog.
  void InstallCalcNoticeHandler();
  // Closes the start-up splash when it is on screen.
  void CloseSplash() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void CreateMenusAndActions();
  void ConnectHandlers();
  // The handlers of the load fields.
  void SetUpLoadFields();
  void SetActionTags();
  void FillSelectionBoxes();
  void ApplyTexts();
  // Qt's translation of the interface language in force (none for English).
  void ApplyQtTranslations();
  void ApplyChoiceCaptions();
  void ApplyProductListNames();
  void ApplyRibbonSizes();
  void DisableLaterActions();
  // The unit-price fields of the ribbon with their price kind and owner (1 the maker, 2 the
  // user).
  struct TPriceField {
    class TPictureField* Field;
    int32_t Kind;
    int32_t Owner;
  };
  std::vector<TPriceField> PriceFields() const;
  void ShowTrayImage(int Index);
  void ShowFileMenu();
  // After an editor closed: the changed flag of its database, and the products found again.
  void EditorClosed(bool Changed, bool& ChangedFlag);

  // The notices of a calculation on the worker thread, shown on the user-interface thread.
  Q_INVOKABLE void FlushCalcNotices();

  bool FShown = false;
  // The wheel over a control that sets a value, in every window while the main window lives.
  std::unique_ptr<TWheelFocusRule> FWheelFocusRule;
  // Qt's own texts in the interface language while the main window lives.
  std::unique_ptr<TQtTranslations> FQtTranslations;
  QString FCalcMessage;
  std::mutex FNoticeMutex;
  std::vector<std::pair<bool, std::string>> FPendingNotices;  // (a fault of the engine, text)
  bool FHintBarOn = false;
  bool FShowingProject = false;
  int FTimerId = 0;
};

}  // namespace korvalinjari
