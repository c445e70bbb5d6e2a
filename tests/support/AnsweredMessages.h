// The program's own message dialog, shown as a window while it lives, and a user who reads each
// message and presses its OK button (its default button when it has no OK; a button named by
// PressOnNext on the next message that has it): for tests of what a
// message's window does to the focus of the window below it. As a window manager does, the
// window that was active before the message is activated again once the message has closed,
// a moment later (the offscreen platform leaves no window active). The texts shown are
// recorded, with the window each message belonged to.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "ErrorUniUi.h"

namespace korvalinjari::test {

class TAnsweredMessages {
 public:
  TAnsweredMessages()
      : FPrevious(SetAppMessageHandler([](const TAppMessageRequest& request) {
          const QPointer<QWidget> below = QApplication::activeWindow();
          const int result = ShowAppMessageDialog(request);
          if (below) QTimer::singleShot(0, below, [below] { below->activateWindow(); });
          return result;
        })) {
    FUser.setInterval(5);
    QObject::connect(&FUser, &QTimer::timeout, [this] { Answer(); });
    FUser.start();
  }
  ~TAnsweredMessages() {
    FUser.stop();
    SetAppMessageHandler(std::move(FPrevious));
  }
  TAnsweredMessages(const TAnsweredMessages&) = delete;
  TAnsweredMessages& operator=(const TAnsweredMessages&) = delete;

  const std::vector<std::string>& Texts() const { return FTexts; }
  // The window each message was a window of (stood in front of); none for a message of its own.
  const std::vector<QPointer<QWidget>>& Parents() const { return FParents; }
  // The next message that has the button of that name ("btnNO") is answered with it.
  void PressOnNext(const char* button) { FButtons.push_back(QString::fromLatin1(button)); }
  std::size_t Count() const { return FTexts.size(); }

  // A click with the mouse as the user gives it: when the press opens a message, the button
  // is released over the message's window, and the control below never sees the release.
  void Click(QWidget* control) {
    const std::size_t before = Count();
    QTest::mousePress(control, Qt::LeftButton);
    if (Count() == before) QTest::mouseRelease(control, Qt::LeftButton);
    QApplication::processEvents();
  }

 private:
  void Answer() {
    auto* form = qobject_cast<TMessageForm*>(QApplication::activeModalWidget());
    if (form == nullptr || !form->isVisible()) return;
    FTexts.push_back(form->MessageLabel()->text().toStdString());
    FParents.emplace_back(form->parentWidget());
    if (!FButtons.empty())
      if (QPushButton* named = form->findChild<QPushButton*>(FButtons.front())) {
        FButtons.pop_front();
        named->click();
        return;
      }
    QPushButton* ok = form->findChild<QPushButton*>(QStringLiteral("btnOK"));
    if (ok == nullptr) ok = form->DefaultButton();
    if (ok != nullptr)
      ok->click();
    else
      form->reject();
  }

  TAppMessageHandler FPrevious;
  QTimer FUser;
  std::vector<std::string> FTexts;
  std::vector<QPointer<QWidget>> FParents;
  std::deque<QString> FButtons;
};

}  // namespace korvalinjari::test
