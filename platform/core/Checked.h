// Checked integer arithmetic, checked casts, rounding with halves to the even neighbour, and
// arrays indexed from a lower bound other than zero. An overflow or an index out of range
// raises; nothing wraps silently.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "Exceptions.h"

namespace korvalinjari {

[[noreturn]] inline void RaiseRangeError(const char* what = "Range check error") {
  throw ERangeError(what);
}
[[noreturn]] inline void RaiseIntOverflow() {
  throw EIntOverflow("Integer overflow");
}

template <std::integral T>
constexpr T CheckedAdd(T a, T b) {
  T r{};
  if (__builtin_add_overflow(a, b, &r)) RaiseIntOverflow();
  return r;
}
template <std::integral T>
constexpr T CheckedSub(T a, T b) {
  T r{};
  if (__builtin_sub_overflow(a, b, &r)) RaiseIntOverflow();
  return r;
}
template <std::integral T>
constexpr T CheckedMul(T a, T b) {
  T r{};
  if (__builtin_mul_overflow(a, b, &r)) RaiseIntOverflow();
  return r;
}
// Integer division truncating towards zero; division by zero and MIN / -1 raise.
template <std::integral T>
constexpr T CheckedDiv(T a, T b) {
  if (b == 0) throw EZeroDivide("Division by zero");
  if constexpr (std::is_signed_v<T>) {
    if (a == std::numeric_limits<T>::min() && b == -1) RaiseIntOverflow();
  }
  return a / b;
}

// An integer converted to another integer type; a value that does not fit raises.
template <std::integral To, std::integral From>
constexpr To CheckedCast(From v) {
  if (!std::in_range<To>(v)) RaiseRangeError();
  return static_cast<To>(v);
}

// To the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4), so that
// rounding many values has no bias upwards. A value that is no number or does not fit in
// 64 bits raises EInvalidOp, as the FPU conversion does.
inline int64_t RoundHalfEven(double x) {
  if (!std::isfinite(x) || x >= 9223372036854775808.0 || x < -9223372036854775808.0)
    throw EInvalidOp("Invalid floating point operation");
  // nearbyint honours the current rounding mode, which the program never changes from
  // round-to-nearest-even.
  const double r = std::nearbyint(x);
  if (r >= 9223372036854775808.0) throw EInvalidOp("Invalid floating point operation");
  return static_cast<int64_t>(r);
}
// Towards zero; errors as RoundHalfEven.
inline int64_t Trunc(double x) {
  if (!std::isfinite(x) || x >= 9223372036854775808.0 || x <= -9223372036854777856.0)
    throw EInvalidOp("Invalid floating point operation");
  return static_cast<int64_t>(x);
}
// Round and Trunc assigned to a 32-bit integer: the range check applies.
inline int32_t RoundToInt(double x) {
  return CheckedCast<int32_t>(RoundHalfEven(x));
}
inline int32_t TruncToInt(double x) {
  return CheckedCast<int32_t>(Trunc(x));
}
// The fractional part, with the sign of x: x - Trunc(x) for any finite x.
inline double Frac(double x) {
  return x - std::trunc(x);
}

// A fixed-size array indexed from Lo to Hi inclusive, so that a table numbered from 1 (levels,
// faces, pile rows) is indexed by its own numbers. Every index is checked.
template <typename T, int Lo, int Hi>
class OneBased {
  static_assert(Hi >= Lo, "empty index range");

 public:
  static constexpr int Low = Lo;
  static constexpr int High = Hi;
  static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

  constexpr T& operator[](int i) { return FItems[Index(i)]; }
  constexpr const T& operator[](int i) const { return FItems[Index(i)]; }
  constexpr T& at(int i) { return FItems[Index(i)]; }
  constexpr const T& at(int i) const { return FItems[Index(i)]; }

  static constexpr bool InRange(int i) { return i >= Lo && i <= Hi; }
  static constexpr std::size_t size() { return Count; }
  constexpr void fill(const T& v) { FItems.fill(v); }

  constexpr auto begin() { return FItems.begin(); }
  constexpr auto end() { return FItems.end(); }
  constexpr auto begin() const { return FItems.begin(); }
  constexpr auto end() const { return FItems.end(); }
  constexpr T* data() { return FItems.data(); }
  constexpr const T* data() const { return FItems.data(); }

  friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

  std::array<T, Count> FItems{};

 private:
  static constexpr std::size_t Index(int i) {
    if (i < Lo || i > Hi) RaiseRangeError();
    return static_cast<std::size_t>(i - Lo);
  }
};

}  // namespace korvalinjari
