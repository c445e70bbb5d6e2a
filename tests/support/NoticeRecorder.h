// The custom value notices that the program shows while a recorder lives, in their order,
// instead of the notice's window.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "VivuzFile.h"

namespace korvalinjari::test {

class TNoticeRecorder {
 public:
  TNoticeRecorder()
      : FSaved(SetCustomValueNoticeHandler([this](const TCustomValueInfoList& list, int32_t,
                                                  int32_t, int32_t, int32_t) {
          Notices.push_back(list);
        })) {}
  ~TNoticeRecorder() { SetCustomValueNoticeHandler(std::move(FSaved)); }
  TNoticeRecorder(const TNoticeRecorder&) = delete;
  TNoticeRecorder& operator=(const TNoticeRecorder&) = delete;
  std::vector<TCustomValueInfoList> Notices;

 private:
  TCustomValueNoticeHandler FSaved;
};

}  // namespace korvalinjari::test
