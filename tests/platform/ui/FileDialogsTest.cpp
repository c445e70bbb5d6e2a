#include "FileDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "TestSupport.h"

namespace korvalinjari {
namespace {

TEST(FileDialogsTest, TheFilterInThePlatformsForm) {
  EXPECT_EQ(FileDialogNameFilters("Win ver (*.Vuv)|*.Vuv|All files (*.*)|*.*"),
            "Win ver (*.Vuv);;All files (*)");
  EXPECT_EQ(FileDialogNameFilters("Pictures|*.png;*.bmp"), "Pictures (*.png *.bmp)");
  EXPECT_EQ(FileDialogNameFilters(""), "");
}

TEST(FileDialogsTest, AnInstalledHandlerAnswersInsteadOfTheDialog) {
  TFileDialogRequest asked;
  const TFileDialogHandler previous = SetFileDialogHandler([&](const TFileDialogRequest& r) {
    asked = r;
    TFileDialogResult result;
    result.Accepted = true;
    result.FileName = "/x/y.Vuv";
    return result;
  });
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Save;
  request.InitialDir = "/x/";
  EXPECT_EQ(ExecuteFileDialog(request).FileName, "/x/y.Vuv");
  EXPECT_EQ(asked.InitialDir, "/x/");
  SetFileDialogHandler(previous);
}

// The platform's save dialog, answered by typing a name without an extension: it starts in the
// folder and place asked for, adds the default extension, and reports its folder and placement.
TEST(FileDialogsTest, ThePlatformsSaveDialog) {
  test::TempDir dir;
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("design"));
    static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
  });
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Save;
  request.Filter = "Win ver (*.Vuv)|*.Vuv|All files (*.*)|*.*";
  request.DefaultExt = "Vuv";
  request.InitialDir = dir.Dir();
  request.Placement = {20, 30, 720, 530};
  request.SplitterPos = 150;
  const TFileDialogResult result = ExecuteFileDialog(request);
  ASSERT_TRUE(result.Accepted);
  EXPECT_EQ(result.FileName, dir.File("design.Vuv"));
  EXPECT_EQ(result.Folder, dir.Dir());
  EXPECT_EQ(result.Placement.Right - result.Placement.Left, 700);
  EXPECT_EQ(result.Placement.Bottom - result.Placement.Top, 500);
  EXPECT_EQ(result.SplitterPos, 150);
}

// The size the platform's open dialog has once it is on screen, asked with the bounds.
QSize OpenedSize(const TRect& placement) {
  QSize size;
  QTimer::singleShot(0, [&size] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    size = dialog->size();
    static_cast<QDialog*>(dialog)->reject();
  });
  TFileDialogRequest request;
  request.Filter = "Win ver (*.Vuv)|*.Vuv|All files (*.*)|*.*";
  request.Placement = placement;
  EXPECT_FALSE(ExecuteFileDialog(request).Accepted);
  return size;
}

// Bounds smaller than the dialog's own size (the 300 x 200 default of a first start among them)
// leave the dialog its own size; larger ones are kept.
TEST(FileDialogsTest, TooSmallBoundsLeaveTheDialogItsOwnSize) {
  const QSize own = OpenedSize({});
  ASSERT_GT(own.width(), 333);
  ASSERT_GT(own.height(), 220);
  const int w = own.width(), h = own.height();
  struct Case {
    TRect Bounds;
    QSize Expected;
  };
  const Case cases[] = {
      {{10, 10, 310, 210}, own},                          // the default of a first start
      {{10, 10, 10 + w - 1, 10 + h + 100}, own},          // one pixel too narrow
      {{10, 10, 10 + w + 100, 10 + h - 1}, own},          // one pixel too low
      {{50, 40, 30, 20}, own},                            // no rectangle at all
      {{10, 10, 10 + w, 10 + h}, own},                    // just the own size
      {{20, 30, 20 + w + 120, 30 + h + 90}, {w + 120, h + 90}},  // larger: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Bounds.Left << "," << c.Bounds.Top << ","
                                    << c.Bounds.Right << "," << c.Bounds.Bottom);
    EXPECT_EQ(OpenedSize(c.Bounds), c.Expected);
  }
}

}  // namespace
}  // namespace korvalinjari
