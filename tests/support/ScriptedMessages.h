// A stand-in for the user at the message dialog: while it lives, every message is answered
// from a queue of results (then with a fixed result, or the message's default button) and
// recorded, so that tests of forms and routines can check what they asked without a window.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "ErrorUni.h"

namespace korvalinjari::test {

class TScriptedMessages {
 public:
  // Without a fixed answer, a message the queue does not answer gets the result of its
  // default button (what Enter would give).
  TScriptedMessages() : TScriptedMessages(std::nullopt) {}
  explicit TScriptedMessages(std::optional<int> fixedAnswer) : FFixedAnswer(fixedAnswer) {
    FPrevious = SetAppMessageHandler([this](const TAppMessageRequest& request) {
      FRequests.push_back(request);
      if (!FAnswers.empty()) {
        const int result = FAnswers.front();
        FAnswers.pop_front();
        return result;
      }
      return FFixedAnswer ? *FFixedAnswer : DefaultMessageResult(request.Buttons);
    });
  }
  ~TScriptedMessages() { SetAppMessageHandler(std::move(FPrevious)); }
  TScriptedMessages(const TScriptedMessages&) = delete;
  TScriptedMessages& operator=(const TScriptedMessages&) = delete;

  // Queues the answer to the next message not yet answered.
  TScriptedMessages& Answer(int modalResult) {
    FAnswers.push_back(modalResult);
    return *this;
  }

  const std::vector<TAppMessageRequest>& Requests() const { return FRequests; }
  size_t Count() const { return FRequests.size(); }
  const TAppMessageRequest& Last() const { return FRequests.back(); }
  // Answers queued but not asked for.
  size_t Unanswered() const { return FAnswers.size(); }

 private:
  std::optional<int> FFixedAnswer;
  std::deque<int> FAnswers;
  std::vector<TAppMessageRequest> FRequests;
  TAppMessageHandler FPrevious;
};

}  // namespace korvalinjari::test
