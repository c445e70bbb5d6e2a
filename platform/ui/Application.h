// The application object of the program: a QApplication whose event delivery hands every
// exception that escapes an event handler or slot to the program's exception handler, so that
// no exception ever ends the process through Qt.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace korvalinjari {

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The program's exception handler (the main window's, once it exists). Without one an escaped
// exception is written to the standard error stream. Returns the handler it replaces.
using TApplicationExceptionHandler = std::function<void(const std::exception& e)>;
TApplicationExceptionHandler SetApplicationExceptionHandler(TApplicationExceptionHandler handler);

// Runs `deliver` and hands what it raises to the exception handler; false after an exception.
// An exception the handler raises itself is written to the standard error stream.
bool DeliverGuarded(const std::function<bool()>& deliver);

}  // namespace korvalinjari
