/*
 * Shows a small window, or tells an installed handler instead, for as long as a TProgressNote
 * object lives. The constructor opens and paints it, and the destructor closes it by the same
 * route.
 */
#include "ProgressNote.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <utility>

namespace korvalinjari {

namespace {
TProgressNoteHandler& Handler() {
  static TProgressNoteHandler handler;
  return handler;
}
}  // namespace

TProgressNote::TProgressNote(QWidget* owner, const std::string& text) : FText(text) {
  if (const auto& handler = Handler()) {
    FHandled = true;
    handler(FText, true);
    return;
  }
  FWindow = std::make_unique<QDialog>(owner != nullptr ? owner->window() : nullptr);
  QDialog* note = FWindow.get();
  // If the owner window is deleted first, it deletes this child dialog too; releasing the pointer
  // then prevents a second delete.
  QObject::connect(note, &QObject::destroyed, [this] { (void)FWindow.release(); });
  note->setObjectName(QStringLiteral("ProgressNote"));
  note->setWindowTitle(QApplication::applicationDisplayName());
  auto* layout = new QHBoxLayout(note);
  layout->setContentsMargins(16, 16, 24, 16);
  layout->setSpacing(15);
  auto* icon = new QLabel(note);
  icon->setPixmap(note->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  layout->addWidget(icon);
  auto* label = new QLabel(QString::fromStdString(text), note);
  layout->addWidget(label);
  note->show();
  note->raise();
  // Painted now: the caller blocks the event loop right after.
  note->repaint();
  // Lets the window system's pending events through, but leaves clicks and keys queued so they
  // cannot start anything here.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TProgressNote::~TProgressNote() {
  if (FHandled) {
    // The handler is looked up again, so one installed meanwhile gets the closing call, and a
    // removed one gets none.
    if (const auto& handler = Handler()) handler(FText, false);
    return;
  }
  if (FWindow) FWindow->close();
  FWindow.reset();
}

TProgressNoteHandler SetProgressNoteHandler(TProgressNoteHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace korvalinjari
