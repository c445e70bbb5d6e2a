// The exception classes of the program. Every error the program raises derives from
// korvalinjari::Exception and carries the class name the log writes beside its message.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace korvalinjari {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message);
  // An exception raised while handling `inner`: the log names both, and the innermost
  // ("base") exception as well when its message differs.
  Exception(const std::string& message, const Exception& inner);
  ~Exception() override = default;

  virtual const char* ClassName() const noexcept { return "Exception"; }
  std::string Message() const { return what(); }

  bool HasInner() const noexcept { return FHasInner; }
  const std::string& InnerClassName() const noexcept { return FInnerClass; }
  const std::string& InnerMessage() const noexcept { return FInnerMessage; }
  // The innermost exception of the chain; the exception itself when it has no inner one.
  std::string BaseClassName() const { return FHasInner ? FBaseClass : ClassName(); }
  std::string BaseMessage() const { return FHasInner ? FBaseMessage : Message(); }

 private:
  bool FHasInner = false;
  std::string FInnerClass, FInnerMessage, FBaseClass, FBaseMessage;
};

#define KORV_DECLARE_EXCEPTION(Name, Base)                            \
  class Name : public Base {                                          \
   public:                                                            \
    using Base::Base;                                                 \
    const char* ClassName() const noexcept override { return #Name; } \
  }

// The run-time checks: a range, an overflow, a floating-point error, a text that is no number,
// a file that cannot be read or written, a broken consistency check.
KORV_DECLARE_EXCEPTION(ERangeError, Exception);       // index or value out of range
KORV_DECLARE_EXCEPTION(EIntOverflow, Exception);      // integer arithmetic overflowed
KORV_DECLARE_EXCEPTION(EMathError, Exception);        // floating-point errors
KORV_DECLARE_EXCEPTION(EInvalidOp, EMathError);       // invalid operation (log of a negative ...)
KORV_DECLARE_EXCEPTION(EZeroDivide, EMathError);      // floating division by zero
KORV_DECLARE_EXCEPTION(EOverflow, EMathError);        // floating overflow
KORV_DECLARE_EXCEPTION(EConvertError, Exception);     // text that is no number, bad date ...
KORV_DECLARE_EXCEPTION(EInOutError, Exception);       // file input and output
KORV_DECLARE_EXCEPTION(EAssertionFailed, Exception);  // consistency checks
KORV_DECLARE_EXCEPTION(EAbort, Exception);            // an operation cancelled on purpose

}  // namespace korvalinjari
