/*
 * Pins down numeric helpers at the ends of their ranges: arithmetic and casts raise an exception
 * instead of returning a wrapped value, halves round to even, and indexes are checked against
 * declared bounds. The exception type matters, since overflow, zero division, range and invalid
 * operation are told apart. The last test covers how an exception carries its cause.
 */
#include "Checked.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace korvalinjari {
namespace {

TEST(Checked, ArithmeticRaisesOnOverflowInsteadOfWrapping) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(CheckedAdd<int32_t>(kMax - 1, 1), kMax);
  EXPECT_THROW(CheckedAdd<int32_t>(kMax, 1), EIntOverflow);
  EXPECT_THROW(CheckedSub<int32_t>(kMin, 1), EIntOverflow);
  // 65536 * 65536 is 2^32, which 32 bits would wrap to 0; the same product fits int64_t below.
  EXPECT_THROW(CheckedMul<int32_t>(65536, 65536), EIntOverflow);
  EXPECT_EQ(CheckedMul<int64_t>(65536, 65536), int64_t{4294967296});
  EXPECT_THROW(CheckedDiv<int32_t>(kMin, -1), EIntOverflow);
  EXPECT_THROW(CheckedDiv<int32_t>(1, 0), EZeroDivide);
  EXPECT_EQ(CheckedDiv<int32_t>(-7, 2), -3);  // towards zero, as div
}

TEST(Checked, CastRaisesRangeErrorWhenTheValueDoesNotFit) {
  EXPECT_EQ(CheckedCast<int16_t>(int64_t{-32768}), int16_t{-32768});
  EXPECT_THROW(CheckedCast<int16_t>(int64_t{32768}), ERangeError);
  EXPECT_THROW(CheckedCast<uint32_t>(-1), ERangeError);
  EXPECT_EQ(CheckedCast<uint8_t>(255), uint8_t{255});
}

TEST(Checked, RoundingTakesHalvesToTheEvenNeighbourAndTruncationGoesTowardsZero) {
  struct Case {
    double x;
    int64_t round, trunc;
  };
  const Case cases[] = {
      {2.5, 2, 2},    {3.5, 4, 3},   {-2.5, -2, -2},
      {-3.5, -4, -3}, {0.5, 0, 0},   {1.5, 2, 1},
      {2.4999, 2, 2}, {-0.7, -1, 0}, {1e15 + 0.5, 1000000000000000, 1000000000000000}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.x), c.round) << c.x;
    EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
  }
  EXPECT_THROW(RoundHalfEven(1e19), EInvalidOp);
  EXPECT_THROW(RoundHalfEven(std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
  EXPECT_THROW(Trunc(-std::numeric_limits<double>::infinity()), EInvalidOp);
  // 3e9 fits 64 bits but not int32_t, so this is a range error; the values above have no 64-bit
  // result and raise EInvalidOp.
  EXPECT_THROW(RoundToInt(3e9), ERangeError);
  EXPECT_EQ(RoundToInt(-2147483648.0), std::numeric_limits<int32_t>::min());
  EXPECT_DOUBLE_EQ(Frac(-2.25), -0.25);
}

TEST(Checked, OneBasedChecksEveryIndex) {
  OneBased<int, 1, 3> a{};
  a[1] = 10;
  a[3] = 30;
  EXPECT_EQ(a[1] + a[3], 40);
  EXPECT_THROW(a[0], ERangeError);
  EXPECT_THROW(a[4], ERangeError);
  // Both bounds belong to the array: 0 to 1 gives 1 - 0 + 1 = 2 elements.
  OneBased<double, 0, 1> b{};
  EXPECT_EQ(b.size(), 2u);
  EXPECT_THROW(b[-1], ERangeError);
  const OneBased<int, -2, 2> c{{1, 2, 3, 4, 5}};
  EXPECT_EQ(c[-2], 1);
  EXPECT_EQ(c[2], 5);
}

// InnerClassName looks one step down the chain, BaseClassName goes to its end. An exception with
// nothing inside is its own base.
TEST(Exceptions, ChainKeepsInnerAndBase) {
  const EConvertError base("'x' is not a valid floating point value");
  const EInOutError middle("read failed", base);
  const EAssertionFailed top("outer", middle);
  EXPECT_STREQ(top.ClassName(), "EAssertionFailed");
  EXPECT_EQ(top.InnerClassName(), "EInOutError");
  EXPECT_EQ(top.InnerMessage(), "read failed");
  EXPECT_EQ(top.BaseClassName(), "EConvertError");
  EXPECT_EQ(base.BaseClassName(), "EConvertError");
  EXPECT_FALSE(base.HasInner());
}

}  // namespace
}  // namespace korvalinjari
