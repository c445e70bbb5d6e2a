/*
 * Checks that a progress window lives no longer than the note that opened it or the owner window
 * it is a child of. The window is looked up among the application's top-level widgets and held in
 * a QPointer, which turns null when the dialog is deleted.
 */
#include "ProgressNote.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace korvalinjari {
namespace {

QDialog* ShownNote() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "ProgressNote" && w->isVisible()) return qobject_cast<QDialog*>(w);
  return nullptr;
}

TEST(ProgressNote, TheWindowIsShownWhileTheNoteLivesAndGoesWithIt) {
  QWidget owner;
  owner.show();
  QPointer<QDialog> window;
  {
    TProgressNote note(&owner, "Reading");
    window = ShownNote();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &owner);
  }
  // Null means that the dialog is deleted, not merely hidden.
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(ShownNote(), nullptr);
}

TEST(ProgressNote, AnOwnerWindowClosedFirstTakesTheWindowAlong) {
  auto owner = std::make_unique<QWidget>();
  owner->show();
  TProgressNote note(owner.get(), "Reading");
  QPointer<QDialog> window = ShownNote();
  ASSERT_NE(window, nullptr);
  owner.reset();
  EXPECT_TRUE(window.isNull());
  // The note's end finds no window left to close.
}

}  // namespace
}  // namespace korvalinjari
