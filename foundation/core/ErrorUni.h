// The program's message dialog, as the rest of the program calls it.
//
// Foundation has no widgets: the dialog itself is built by the user interface, which installs
// itself here with SetAppMessageHandler at start-up, before anything else the program does.
// Without a handler (headless runs, most tests) a message is written to the log at level
// Warning and answered at once with the result of its default button.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvalinjari {

enum TMsgDlgType {
  mtWarning = 0,
  mtError = 1,
  mtInformation = 2,
  mtConfirmation = 3,
  mtCustom = 4
};

enum TMsgDlgBtn {
  mbYes = 0,
  mbNo = 1,
  mbOK = 2,
  mbCancel = 3,
  mbAbort = 4,
  mbRetry = 5,
  mbIgnore = 6,
  mbAll = 7,
  mbHelp = 8
};

// A set of buttons, one bit per TMsgDlgBtn.
using TMsgDlgButtons = uint32_t;
constexpr TMsgDlgButtons Btn(TMsgDlgBtn b) {
  return TMsgDlgButtons{1} << b;
}
constexpr bool HasBtn(TMsgDlgButtons set, TMsgDlgBtn b) {
  return (set & Btn(b)) != 0;
}

// Modal results.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrAll = 12;

// The position that centres the dialog.
constexpr int CentreMessagePos = -100000;

struct TAppMessageRequest {
  std::string Text;
  std::string Caption;  // empty: the application title
  TMsgDlgType DlgType = mtInformation;
  TMsgDlgButtons Buttons = Btn(mbOK);
  int FocusIndex = 0;  // 0-based among the buttons shown
  int HelpCtx = 0;
  int X = CentreMessagePos;
  int Y = CentreMessagePos;
  const void* OverForm = nullptr;  // a form to centre over (the user interface's own pointer)
  // The beep the dialog sounds (a kind of MessageBeepKinds.h); none: the beep of its type.
  std::optional<uint32_t> Beep;
};

using TAppMessageHandler = std::function<int(const TAppMessageRequest&)>;

// Installs the handler that shows messages; returns the one it replaces. An empty handler
// restores the headless answer.
TAppMessageHandler SetAppMessageHandler(TAppMessageHandler handler);

// The result of the default button of a set, as Enter would give it: OK when shown, else Yes,
// else the first button's result.
int DefaultMessageResult(TMsgDlgButtons buttons);

int ShowAppMessage(const std::string& text, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                   int helpCtx);
int ShowAppMessagePos(const std::string& text, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                      int helpCtx, int x, int y);
int ShowAppMessageAt(const std::string& text, const std::string& caption, TMsgDlgType dlgType,
                     TMsgDlgButtons buttons, int focusIndex, int helpCtx, int x, int y);
// Routes every call above through the installed handler.
int ShowAppMessageRequest(const TAppMessageRequest& request);

// A message text from its format: each "%s" or "%d" replaced by the next argument, which the
// caller has written as text ("%%" is one "%"); a field beyond the arguments, and anything else
// after a "%", stays as it is. A translated text is never used as a format of its own.
std::string FormatMessageText(const std::string& format, const std::vector<std::string>& args);

}  // namespace korvalinjari
