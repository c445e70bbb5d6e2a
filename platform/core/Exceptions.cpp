/*
 * Builds exceptions that copy an inner one's texts rather than refer to it.
 */
#include "Exceptions.h"

namespace korvalinjari {

Exception::Exception(const std::string& message) : std::runtime_error(message) {}

// For A inside B inside C, C keeps B and A.
Exception::Exception(const std::string& message, const Exception& inner)
    : std::runtime_error(message),
      FHasInner(true),
      FInnerClass(inner.ClassName()),
      FInnerMessage(inner.Message()),
      FBaseClass(inner.BaseClassName()),
      FBaseMessage(inner.BaseMessage()) {}

}  // namespace korvalinjari
