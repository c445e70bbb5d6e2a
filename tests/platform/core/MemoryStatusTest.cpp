/*
 * Checks that GlobalMemoryStatus turns the figures of a meminfo file into bytes, and still
 * succeeds when that file is missing.
 */
#include "MemoryStatus.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace korvalinjari {
namespace {

TEST(MemoryStatusTest, ReadsTotalAndAvailableMemoryOfTheKernelsFigures) {
  test::TempDir dir;
  test::WriteFileBytes(dir.File("meminfo"),
                       "MemTotal:       16303428 kB\nMemFree:          812344 kB\n"
                       "MemAvailable:    9876543 kB\nBuffers:          123 kB\n");
  TMemoryStatus status;
  ASSERT_TRUE(GlobalMemoryStatus(status, dir.File("meminfo")));
  // The file counts in units of 1024 bytes, so 9876543 becomes 10113580032, which needs 64 bits.
  EXPECT_EQ(status.TotalPhys, 16303428ULL * 1024);
  EXPECT_EQ(status.AvailPhys, 9876543ULL * 1024);
}

TEST(MemoryStatusTest, WithoutTheFileTheSystemsFiguresServe) {
  test::TempDir dir;
  TMemoryStatus status;
  ASSERT_TRUE(GlobalMemoryStatus(status, dir.File("none")));
  // Real figures differ between machines, so only their order is checked.
  EXPECT_GT(status.TotalPhys, 0U);
  EXPECT_LE(status.AvailPhys, status.TotalPhys);
}

}  // namespace
}  // namespace korvalinjari
