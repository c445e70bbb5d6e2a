/*
 * Checks that an installed hook receives the kinds of beep in call order, and that putting the
 * previous hook back ends the recording.
 */
#include "MessageBeep.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvalinjari {
namespace {

TEST(MessageBeep, TheHookHearsEveryKindUntilRemoved) {
  std::vector<uint32_t> heard;
  auto previous = SetMessageBeepHook([&](uint32_t kind) { heard.push_back(kind); });
  MessageBeep(MB_ICONHAND);
  MessageBeep(MB_OK);
  SetMessageBeepHook(std::move(previous));
  MessageBeep(MB_ICONASTERISK);  // the system beep again: not heard
  EXPECT_EQ(heard, (std::vector<uint32_t>{MB_ICONHAND, MB_OK}));
}

}  // namespace
}  // namespace korvalinjari
