/*
 * Carries the program's messages to one replaceable handler and returns the button result it
 * gives. The shorter calls fill in defaults and pass on to ShowAppMessageAt, which builds the
 * request for ShowAppMessageRequest. With no handler set, the text is logged and the default
 * button answers, so callers get a result without waiting.
 */
#include "ErrorUni.h"

#include <utility>

#include "Logger.h"

namespace korvalinjari {

namespace {
TAppMessageHandler& Handler() {
  static TAppMessageHandler handler;
  return handler;
}
}  // namespace

TAppMessageHandler SetAppMessageHandler(TAppMessageHandler handler) {
  // The old handler is handed back so that a caller can install it again later.
  return std::exchange(Handler(), std::move(handler));
}

int DefaultMessageResult(TMsgDlgButtons buttons) {
  // Indexed by TMsgDlgBtn, so the order must follow that enum; the last entry, for mbHelp, gives
  // mrNone.
  static constexpr int kResults[] = {mrYes,   mrNo,     mrOk,  mrCancel, mrAbort,
                                     mrRetry, mrIgnore, mrAll, mrNone};
  if (HasBtn(buttons, mbOK)) return mrOk;
  if (HasBtn(buttons, mbYes)) return mrYes;
  // The lowest button value wins: No with Cancel gives mrNo. An empty set falls through to mrNone.
  for (int b = mbYes; b <= mbHelp; ++b)
    if (HasBtn(buttons, static_cast<TMsgDlgBtn>(b))) return kResults[b];
  return mrNone;
}

int ShowAppMessageRequest(const TAppMessageRequest& request) {
  if (const auto& handler = Handler()) return handler(request);
  // Nothing to show it on: the message is kept in the log, never dropped without a trace.
  LogWrite("A message with no dialog to show it: " + request.Text, LogLevel::Warning);
  return DefaultMessageResult(request.Buttons);
}

int ShowAppMessage(const std::string& text, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                   int helpCtx) {
  return ShowAppMessagePos(text, dlgType, buttons, helpCtx, CentreMessagePos, CentreMessagePos);
}

int ShowAppMessagePos(const std::string& text, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                      int helpCtx, int x, int y) {
  return ShowAppMessageAt(text, "", dlgType, buttons, 0, helpCtx, x, y);
}

int ShowAppMessageAt(const std::string& text, const std::string& caption, TMsgDlgType dlgType,
                     TMsgDlgButtons buttons, int focusIndex, int helpCtx, int x, int y) {
  // OverForm and Beep keep their defaults here; a caller that needs them fills a request itself.
  TAppMessageRequest r;
  r.Text = text;
  r.Caption = caption;
  r.DlgType = dlgType;
  r.Buttons = buttons;
  r.FocusIndex = focusIndex;
  r.HelpCtx = helpCtx;
  r.X = x;
  r.Y = y;
  return ShowAppMessageRequest(r);
}

std::string FormatMessageText(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
      if ((format[i + 1] == 's' || format[i + 1] == 'd') && next < args.size()) {
        // Inserted text is not scanned again, so a "%" inside an argument stays as it is. "%s:
        // %d%%" with "Beam" and "20" gives "Beam: 20%"; with "Beam" alone it gives "Beam: %d%".
        out += args[next++];
        ++i;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

}  // namespace korvalinjari
