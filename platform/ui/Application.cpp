/*
 * Wraps event delivery in DeliverGuarded, so an exception from a handler or slot stops at notify
 * and turns into the result false. Report gives it to the installed handler, or prints it when
 * there is none.
 */
#include "Application.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace korvalinjari {

namespace {

TApplicationExceptionHandler& Handler() {
  static TApplicationExceptionHandler handler;
  return handler;
}

void Report(const std::exception& e) {
  if (const auto& handler = Handler()) {
    // Report runs inside a catch block of DeliverGuarded, so an exception leaving the handler
    // would escape through notify; it is caught and printed here instead.
    try {
      handler(e);
      return;
    } catch (const std::exception& inner) {
      std::fprintf(stderr, "Exception in the exception handler: %s\n", inner.what());
      return;
    } catch (...) {
      std::fprintf(stderr, "Unknown exception in the exception handler\n");
      return;
    }
  }
  std::fprintf(stderr, "Unhandled exception: %s\n", e.what());
}

}  // namespace

TApplicationExceptionHandler SetApplicationExceptionHandler(TApplicationExceptionHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

bool DeliverGuarded(const std::function<bool()>& deliver) {
  try {
    return deliver();
  } catch (const std::exception& e) {
    Report(e);
  } catch (...) {
    Report(std::runtime_error("Unknown exception"));
  }
  return false;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); });
}

}  // namespace korvalinjari
