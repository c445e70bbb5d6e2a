// A stand-in for the user at the save dialog: while it lives, every dialog is answered from a
// queue (a file name, or none for Cancel; Cancel once the queue is empty) and recorded.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "FileDialogs.h"

namespace korvalinjari::test {

class TScriptedSaveDialog {
 public:
  TScriptedSaveDialog() {
    FPrevious = SetSaveDialogHandler([this](const TFileDialogRequest& request) {
      FRequests.push_back(request);
      std::optional<std::string> answer;
      if (!FAnswers.empty()) {
        answer = FAnswers.front();
        FAnswers.pop_front();
      }
      return answer;
    });
  }
  ~TScriptedSaveDialog() { SetSaveDialogHandler(std::move(FPrevious)); }
  TScriptedSaveDialog(const TScriptedSaveDialog&) = delete;
  TScriptedSaveDialog& operator=(const TScriptedSaveDialog&) = delete;

  // Queues the file the next dialog returns; none is Cancel.
  TScriptedSaveDialog& Answer(std::optional<std::string> fileName) {
    FAnswers.push_back(std::move(fileName));
    return *this;
  }
  const std::vector<TFileDialogRequest>& Requests() const { return FRequests; }

 private:
  std::deque<std::optional<std::string>> FAnswers;
  std::vector<TFileDialogRequest> FRequests;
  TFileDialogHandler FPrevious;
};

}  // namespace korvalinjari::test
