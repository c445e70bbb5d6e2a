// Records the notices of the calculation, which come through the diagnostics of the one section
// object, while it lives; the diagnostics installed before it come back afterwards.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "BaseKapa.h"
#include "VivuzKapJayk.h"

namespace korvalinjari::test {

class TCalcNoticeRecorder {
 public:
  explicit TCalcNoticeRecorder(std::vector<std::string>& notices)
      : FSaved(KapJaykInstance.SetDiagnostics(
            [&notices](TEngineMessage kind, const std::string& text) {
              if (kind == TEngineMessage::CalculationNotice) notices.push_back(text);
            })) {}
  ~TCalcNoticeRecorder() { KapJaykInstance.SetDiagnostics(std::move(FSaved)); }
  TCalcNoticeRecorder(const TCalcNoticeRecorder&) = delete;
  TCalcNoticeRecorder& operator=(const TCalcNoticeRecorder&) = delete;

 private:
  TEngineDiagnostics FSaved;
};

}  // namespace korvalinjari::test
