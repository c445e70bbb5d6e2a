// The user's working-environment settings of Korvalinjari: their values at start, the reading of
// the [Settings] keys from the program's INI file, and the disclaimer of the splash forms in the
// Windows user's language. The settings themselves are the globals of the text lists (SoundOn,
// ShowHintBar, UpdateMode, InterfaceLanq, InterfaceCharSet, PrinterLanq, PrinterCharSet,
// InterfaceFontSize) and the application's hint settings (ApplicationHints).
#pragma once

#include <cstdint>
#include <string>

class QLabel;

namespace korvalinjari {

class TIniFile;

// The start values, set before anything reads them: sound and the hint bar on, hint windows on,
// the interface and report languages Finnish (1) for a user whose language id is exactly 1035,
// else English (4), both character-set choices 0.
void KaytParaInit();

// ReadUserSettings option: also read InterfaceFontSize.
inline constexpr int32_t ReadFontSizeOption = 1;

// Reads UpdateMode (default 3), SoundOn, ShowHintBar, ShowHintWin, HintPause, HintHidePause,
// HintColour, InterfaceLanq, InterfaceCharSet, PrinterLanq, PrinterCharSet and, with
// ReadFontSizeOption, InterfaceFontSize from the section, in this order; a missing key, or one
// that holds no number, keeps the value in force. A character-set choice outside 0 to 65535
// keeps its value as well. The hint settings are then put into force.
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

}  // namespace korvalinjari
