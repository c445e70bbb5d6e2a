// A stand-in for the user at the open and save dialogs: while it lives, every file dialog is
// answered from a queue (a file name, or a cancel) and recorded; a dialog the queue does not
// answer is cancelled. The answer carries the dialog's placement as the user left it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "FileDialogs.h"
#include "KnownFolders.h"

namespace korvalinjari::test {

class TScriptedFileDialogs {
 public:
  TScriptedFileDialogs() {
    FPrevious = SetFileDialogHandler([this](const TFileDialogRequest& request) {
      FRequests.push_back(request);
      TFileDialogResult result;
      result.Placement = FPlacement ? *FPlacement : request.Placement;
      result.SplitterPos = FSplitterPos ? *FSplitterPos : request.SplitterPos;
      result.Folder = request.InitialDir;
      if (!FAnswers.empty()) {
        const std::optional<TAnswer> answer = FAnswers.front();
        FAnswers.pop_front();
        if (answer) {
          result.Accepted = true;
          result.FileName = answer->FileName;
          // A path typed whole leaves the dialog in the folder it showed.
          if (!answer->Typed) result.Folder = ExtractFilePath(answer->FileName);
        }
      }
      return result;
    });
  }
  ~TScriptedFileDialogs() { SetFileDialogHandler(std::move(FPrevious)); }
  TScriptedFileDialogs(const TScriptedFileDialogs&) = delete;
  TScriptedFileDialogs& operator=(const TScriptedFileDialogs&) = delete;

  // The next dialog takes this file.
  TScriptedFileDialogs& Choose(const std::string& fileName) {
    FAnswers.emplace_back(TAnswer{fileName, false});
    return *this;
  }
  // The next dialog takes the file whose full path the user types into its name field, the
  // dialog staying in the folder it shows.
  TScriptedFileDialogs& TypePath(const std::string& fileName) {
    FAnswers.emplace_back(TAnswer{fileName, true});
    return *this;
  }
  // The next dialog is cancelled.
  TScriptedFileDialogs& Cancel() {
    FAnswers.emplace_back(std::nullopt);
    return *this;
  }
  // Where the user leaves the dialogs from now on.
  void MoveTo(const TRect& placement, int splitterPos) {
    FPlacement = placement;
    FSplitterPos = splitterPos;
  }

  const std::vector<TFileDialogRequest>& Requests() const { return FRequests; }
  size_t Count() const { return FRequests.size(); }
  const TFileDialogRequest& Last() const { return FRequests.back(); }
  size_t Unanswered() const { return FAnswers.size(); }

 private:
  struct TAnswer {
    std::string FileName;
    bool Typed = false;
  };
  std::deque<std::optional<TAnswer>> FAnswers;
  std::vector<TFileDialogRequest> FRequests;
  std::optional<TRect> FPlacement;
  std::optional<int> FSplitterPos;
  TFileDialogHandler FPrevious;
};

}  // namespace korvalinjari::test
