// The user's working-environment settings of Korvalinjari: their values at start, the reading of
// the [Settings] keys from the program's INI file, the settings dialog that edits and saves
// them (TKaytParaDlg; KaytParaDlg.cpp, its caption tables KaytParaCaptions.cpp), and the
// disclaimer of the splash forms in the user's language. The settings themselves are the
// globals of the text lists (SoundOn, ShowHintBar, UpdateMode, InterfaceLanq, InterfaceCharSet,
// PrinterLanq, PrinterCharSet, InterfaceFontSize) and the application's hint settings
// (ApplicationHints).
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "GraphicsTypes.h"
#include "IniFile.h"
#include "KaytMuut.h"

class QAction;
class QLabel;
class QMenu;
class QRadioButton;

namespace Ui {
class TKaytParaDlg;
}

namespace korvalinjari {

// The start values, set before anything reads them: sound and the hint bar on, hint windows on,
// the interface and report languages Finnish (1) for a user whose language id is exactly 1035,
// else English (4), both character-set choices 0; nothing yet read from the INI file.
void KaytParaInit();

// ReadUserSettings option: also read InterfaceFontSize.
inline constexpr int32_t ReadFontSizeOption = 1;

// The user settings as the program's INI file held them when this program last read them
// (ReadUserSettings) or wrote them (the settings dialog's save button): what a save compares
// with, so that a choice made with OK and saved later is written, and a value that another
// program saved meanwhile, and that this program did not change, stays in the file.
extern TIniStoredValues StoredUserSettings;

// The user settings in force as the INI file keeps them, in the section: UpdateMode, SoundOn,
// ShowHintBar, ShowHintWin, HintPause, HintHidePause, HintColour, InterfaceLanq,
// InterfaceCharSet, PrinterLanq, PrinterCharSet and, with ReadFontSizeOption, InterfaceFontSize.
std::vector<TIniValue> UserSettingIniValues(const std::string& section, int32_t options);

// Reads UpdateMode (default 3), SoundOn, ShowHintBar, ShowHintWin, HintPause, HintHidePause,
// HintColour, InterfaceLanq, InterfaceCharSet, PrinterLanq, PrinterCharSet and, with
// ReadFontSizeOption, InterfaceFontSize from the section, in this order; a missing key keeps the
// value in force. Each value is read within its limits: UpdateMode -3 to 3, the hint times
// within the ranges of their fields below, the hint colour a plain RGB colour, a character-set
// choice 0 to 65535, the font size 8 or 10, a language only when it names one installed language
// (UILanguageMask, PrintLanguageMask). A value outside (or one that holds no number) gives the
// default, the value in force, or for a language the locale's language, with one Warning line
// in the log. The hint settings are then put into force, and StoredUserSettings holds what was
// read.
void ReadUserSettings(const TIniFile& iniFile, const std::string& section, int32_t options);

// The three disclaimer texts of a splash form.
struct TDisclaimerTexts {
  std::string Title;
  std::string Notice;
  std::string Responsibility;
};

// The texts in the language of the primary language of `languageId` (its low byte): the title;
// with splash mode 0 the expertise sentence (with the designer suffix when designerMode is 1,
// for the languages that have one, and then a full stop), with mode 1 the pre-selection
// sentence, with any other mode the current notice unchanged; the company name followed by
// the responsibility pieces.
TDisclaimerTexts DisclaimerTexts(int16_t splashMode, int16_t designerMode, int languageId,
                                 const std::string& companyName, const std::string& currentNotice);
// Fills the three labels of a splash form with DisclaimerTexts.
void SetDisclaimerTexts(int16_t splashMode, int16_t designerMode, int languageId,
                        QLabel* responsibilityLabel, QLabel* noticeLabel, QLabel* titleLabel,
                        const std::string& companyName);

// ---- Settings dialog ------------------------------------------------------------------------

class TObjColors;

// The ranges of the hint timing fields, in milliseconds, and the step of their spinners.
inline constexpr int32_t kHintDelayMin = 100, kHintDelayMax = 9999;
inline constexpr int32_t kHintPauseMin = 1000, kHintPauseMax = 99999;
inline constexpr int32_t kHintSpinStep = 25;

// The period of the update check shown for a stored UpdateMode: its magnitude, weekly (2) for
// 0, monthly (3) for a magnitude above 3.
int32_t UpdatePeriodOf(int32_t updateMode);

// The captions and hints of the settings dialog in one interface language, in the order the
// dialog sets them. A hint with a vertical bar holds a short and a long hint.
struct TKaytParaCaptions {
  std::string FormCaption;
  std::string GeneralTab, UpdateGrp, UpdateOn, UpdateOff;
  std::string MenuDaily, MenuWeekly, MenuMonthly;
  std::string SoundTab, FontSuffix, ColorTab, HintTab, LanguageTab;
  std::string SoundBox, Pg1Lbl1, Pg1Lbl2, SoundOff, SoundOffHint, SoundOn, SoundOnHint;
  std::string FontSizeGrp, FontSizeLbl, FontSize8Hint, FontSize10Hint;
  std::string ColorBox, Pg2Lbl1, Pg2Lbl2, ColorLblHint, ColorObjectsBoxHint, Pg2Lbl3, UndoBtn,
      UndoBtnHint, RedLbl, GreenLbl, BlueLbl, RedHint, GreenHint, BlueHint;
  std::string HintWinBox, Pg3Lbl1, HintWinOff, HintWinOffHint, HintWinOn, HintWinOnHint,
      HintDelayLbl, HintDelayHint, HintPauseLbl, HintPauseHint, Pg3Lbl3, Pg3Lbl3Hint, ColorBtn,
      ColorBtnHint;
  std::string HintBarBox, Pg3Lbl4, HintBarOff, HintBarOffHint, HintBarOn, HintBarOnHint;
  std::string LanguageGrp, LangLbl1, WinGrp, WinDefChar, WinDefCharHint, PrnGrp, PrnDefChar,
      PrnDefCharHint;
  std::string OKBtn, OKHint, CancelBtn, CancelHint, HelpBtn, HelpHint, SaveIniBtn, SaveHint;
  std::string SaveQuestion;
};
// The table of an interface language flag; the English table for Slovene and any other flag.
const TKaytParaCaptions& KaytParaCaptions(TLanguageFlag lanq);

// The working copy of a colour while the settings dialog is open.
struct TColorSave {
  TColor ItemColor = 0;
};

// The modal dialog in which the user edits the working-environment settings: the update check,
// sound and the dialog's font size, the drawing colours, hint windows and the hint bar, and the
// languages of the user interface and of printouts. OK applies the choices to the settings in
// memory; the save button asks, applies them and writes the settings of the page in view to the
// INI file. The opener sets the properties, shows the dialog and reads the changed-flags.
class TKaytParaDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TKaytParaDlg(QWidget* parent = nullptr);
  ~TKaytParaDlg() override;

  std::unique_ptr<Ui::TKaytParaDlg> ui;
  QMenu* UpdateMenu;
  QAction *Paivittain, *Viikoittain, *Kuukausittain;

  // ---- Set by the opener before the dialog is shown ------------------------------------------
  bool GeneralSettingVisible = false;  // the general page (update check) takes part
  bool FontSelectionVisible = false;   // the font-size group takes part
  int32_t ActivePage = -1;             // -1 every page, else the index of the only page shown
  int32_t LangSelectionMode = 0;       // 0 both language groups, 1 interface, 2 printout only
  std::string AppName;                 // for the INI file's name
  int32_t FormRevId = 0;               // lines of UIStrings and PrintStrings whose revision
  int32_t PrintRevId = 0;              // text the language groups show
  // The colour list edited on the colour page; setting it fills the page. Not owned.
  void SetObjColors(TObjColors* colors);
  TObjColors* ObjColors() const { return FObjColorsList; }
  // The INI sections; an empty name gives "Colours" and "Settings".
  void SetColorSecName(const std::string& name);
  const std::string& ColorSecName() const { return FColorSecName; }
  void SetSettingsSecName(const std::string& name);
  const std::string& SettingsSecName() const { return FSettingsSecName; }
  TFontStyles FontStyles() const;
  void SetFontStyles(TFontStyles styles);
  // The help topic of the Help button; 0 disables it.
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int context) { FHelpContext = context; }

  // ---- Read by the opener after OK -----------------------------------------------------------
  bool ColorChanged = false;
  bool LanguageChanged = false;
  bool PrintLanguageChanged = false;
  bool FontSizeChanged = false;

  // ---- Handlers ------------------------------------------------------------------------------
  void FormShow();
  void WinRadBtnClick(QRadioButton* Sender);
  void PrnRadBtnClick(QRadioButton* Sender);
  void WinDefCharChkBoxClick();
  void UpdateCheckRdBtnClick();
  void UpdateMenuItemClick(QAction* Item);
  void SoundRdBtnClick();
  void FontSizeRdBtnClick();
  void ColorObjectsBoxChange();
  void ScrollBarChange();
  void UndoBtnClick();
  void ColorBtnClick();
  void HintSpinClick(bool HintDelay, int Step);
  void OKBtnClick();
  void CancelBtnClick();
  void HelpBtnClick();
  void SaveIniBtnClick();
  // Writes the settings of the page in view that differ from what the INI file held when this
  // program last read or wrote them (StoredUserSettings, the colour list's StoredColors) to the
  // file (Mode 1: UpdateMode alone); false when the file could not be written.
  bool WriteIni(int Mode);

  // ---- Working state -------------------------------------------------------------------------
  TLanguageFlag FFormLanq = LanqFinnish;  // the language of the dialog's texts
  TLanguageFlag FPrintLanq = LanqFinnish;
  TLanguageFlag OldWinLanq = LanqFinnish;
  TLanguageFlag OldPrnLanq = LanqFinnish;
  int32_t FUpdatePeriod = 2;  // 1 daily, 2 weekly, 3 monthly
  bool ColorEnabled = false;
  bool ChangeColorScrollers = false;
  std::string FMainIniFileName;
  std::string StrTxt1;  // the save question
  // The language buttons with their flags, in screen order.
  struct TLanguageButtons {
    QRadioButton* Win;
    QRadioButton* Prn;
    TLanguageFlag Flag;
  };
  std::array<TLanguageButtons, LanguageCount> LanguageButtons{};
  // The sample colour of the hint windows.
  TColor HintColor() const { return FHintColor; }
  // The working copies of the colours shown, parallel to ColorObjectsBox.
  const std::vector<TColorSave>& WorkingColors() const { return FObjColors; }

 protected:
  void showEvent(QShowEvent* event) override;

 public slots:
  void done(int result) override;

 private:
  // Captions, hints and menu of the language's table (the steps of choosing a language).
  void ApplyLanguage(TLanguageFlag Lanq);
  void ShowUpdatePeriod();
  // OK's changes to the settings in memory.
  void ApplyChoices();
  void SetSampleColor(QLabel* Label, TColor Color);
  void SetDialogFontSize(int PointSize);
  void FitToContents();
  int PageInView() const;
  // The settings in force of a page as the INI file keeps them.
  std::vector<TIniValue> IniValues(int Page) const;

  TObjColors* FObjColorsList = nullptr;
  std::vector<TColorSave> FObjColors;
  std::vector<int32_t> FColorEntries;  // the entry of ObjColors behind each item of the box
  int32_t ColorObject = -1;            // the selected entry
  TColorSave* SaveColor = nullptr;     // and its working copy
  TColor FHintColor = 0;
  std::string FColorSecName = "Colours";
  std::string FSettingsSecName = "Settings";
  int FHelpContext = 0;
};

}  // namespace korvalinjari
