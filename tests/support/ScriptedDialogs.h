// Stand-ins for the user at the program's smaller dialogs: while one lives, every HTML dialog,
// progress note or colour dialog goes to it instead of a window and is recorded.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ColorDialog.h"
#include "HtmlDialog.h"
#include "ProgressNote.h"

namespace korvalinjari::test {

// Every HTML dialog is answered with OK.
class TScriptedHtmlDialogs {
 public:
  TScriptedHtmlDialogs() {
    FPrevious = SetHtmlDialogHandler([this](const THtmlDialogRequest& request) {
      FRequests.push_back(request);
      return 1;
    });
  }
  ~TScriptedHtmlDialogs() { SetHtmlDialogHandler(std::move(FPrevious)); }
  TScriptedHtmlDialogs(const TScriptedHtmlDialogs&) = delete;
  TScriptedHtmlDialogs& operator=(const TScriptedHtmlDialogs&) = delete;

  const std::vector<THtmlDialogRequest>& Requests() const { return FRequests; }
  std::size_t Count() const { return FRequests.size(); }
  const THtmlDialogRequest& Last() const { return FRequests.back(); }

 private:
  std::vector<THtmlDialogRequest> FRequests;
  THtmlDialogHandler FPrevious;
};

// Records the notes opened and closed ("+text", "-text"); OnShown runs while a note is open.
class TScriptedProgressNotes {
 public:
  TScriptedProgressNotes() {
    FPrevious = SetProgressNoteHandler([this](const std::string& text, bool shown) {
      FEvents.push_back((shown ? "+" : "-") + text);
      if (!shown && OnClose) OnClose();
    });
  }
  ~TScriptedProgressNotes() { SetProgressNoteHandler(std::move(FPrevious)); }
  TScriptedProgressNotes(const TScriptedProgressNotes&) = delete;
  TScriptedProgressNotes& operator=(const TScriptedProgressNotes&) = delete;

  const std::vector<std::string>& Events() const { return FEvents; }
  // Runs when a note closes, before the caller goes on.
  std::function<void()> OnClose;

 private:
  std::vector<std::string> FEvents;
  TProgressNoteHandler FPrevious;
};

// Answers colour dialogs from a queue (a colour, or a cancel); unanswered ones are cancelled.
class TScriptedColorDialogs {
 public:
  TScriptedColorDialogs() {
    FPrevious = SetColorDialogHandler([this](const TColorDialogRequest& request) {
      FRequests.push_back(request);
      std::optional<TColor> answer;
      if (!FAnswers.empty()) {
        answer = FAnswers.front();
        FAnswers.pop_front();
      }
      return answer;
    });
  }
  ~TScriptedColorDialogs() { SetColorDialogHandler(std::move(FPrevious)); }
  TScriptedColorDialogs(const TScriptedColorDialogs&) = delete;
  TScriptedColorDialogs& operator=(const TScriptedColorDialogs&) = delete;

  TScriptedColorDialogs& Choose(TColor color) {
    FAnswers.emplace_back(color);
    return *this;
  }
  TScriptedColorDialogs& Cancel() {
    FAnswers.emplace_back(std::nullopt);
    return *this;
  }
  const std::vector<TColorDialogRequest>& Requests() const { return FRequests; }

 private:
  std::deque<std::optional<TColor>> FAnswers;
  std::vector<TColorDialogRequest> FRequests;
  TColorDialogHandler FPrevious;
};

}  // namespace korvalinjari::test
