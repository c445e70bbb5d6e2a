// Pictures of both result pages of a concrete-filled pile with design loads, one of them beyond
// what the wall carries, for a person to look at; each page shows whole at the window's designed
// size and on a 1024 x 768 screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <filesystem>

#include "LayoutCheck.h"
#include "PictureField.h"
#include "ResultPagesFixture.h"
#include "ScriptedFileDialogs.h"

namespace korvalinjari {
namespace {

class ResultPagesScreenshotTest : public test::ResultPagesFixture {
 protected:
  void SetUp() override {
    ResultPagesFixture::SetUp();
    Form->resize(1184, 861);  // the window's designed size
  }
};

TEST_F(ResultPagesScreenshotTest, BothResultPagesOfAFilledPileWithDesignLoads) {
  Compute("Type1Concrete", [](TDesignModel& m) {
    m.LevelLoads[1] = {0, 800, 150, true, true};
    m.LevelLoads[2] = {0, 400, 2000, true, true};  // beyond the moment resistance
  });
  OpenPage(3);
  Ui().CapasityAction3->trigger();
  QApplication::processEvents();
  EXPECT_EQ(Res1().GraphMode(), 1);
  EXPECT_TRUE(Ui().MNVToolBarLevel1->isVisible());
  EXPECT_EQ(Ui().MedLevel2Fld->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_NE(Ui().MedLevel1Fld->palette().color(QPalette::Base), QColor(255, 255, 0));
  const QImage results = Form->grab().toImage();
  EXPECT_TRUE(
      results.save(QString::fromStdString((test::ArtifactsDir() / "ResultPage1.png").string())));
  test::ExpectShowsWhole(*Form, "ResultPage1");

  OpenPage(4);
  const QImage section = Form->grab().toImage();
  EXPECT_TRUE(
      section.save(QString::fromStdString((test::ArtifactsDir() / "ResultPage2.png").string())));
  test::ExpectShowsWhole(*Form, "ResultPage2");
  // The section table as an Excel file, to open with a spreadsheet program.
  const std::string xls = (test::ArtifactsDir() / "SectionTable.xls").string();
  std::filesystem::remove(xls);
  test::TScriptedFileDialogs dialogs;
  dialogs.Choose(xls);
  Res2().SaveExcelFile();
  EXPECT_TRUE(std::filesystem::exists(xls));

  OpenPage(3);
  Ui().ConcStressAction->trigger();
  QApplication::processEvents();
  const QImage materials = Form->grab().toImage();
  EXPECT_TRUE(materials.save(
      QString::fromStdString((test::ArtifactsDir() / "ResultPage1Materials.png").string())));
  test::ExpectShowsWhole(*Form, "ResultPage1Materials");
  Ui().CapasityAction2->trigger();
  QApplication::processEvents();
  const QImage capacity = Form->grab().toImage();
  EXPECT_TRUE(capacity.save(
      QString::fromStdString((test::ArtifactsDir() / "ResultPage1Capacity.png").string())));
  test::ExpectShowsWhole(*Form, "ResultPage1Capacity");
}

// A zig-zag wall shows the rows of its inner tubes.
TEST_F(ResultPagesScreenshotTest, TheFirstResultPageOfAZigZagWall) {
  Compute("Type3Concrete");
  OpenPage(3);
  EXPECT_TRUE(R1().ZigZagPanel2->isVisible());
  const QImage page = Form->grab().toImage();
  EXPECT_TRUE(
      page.save(QString::fromStdString((test::ArtifactsDir() / "ResultPage1ZigZag.png").string())));
  test::ExpectShowsWhole(*Form, "ResultPage1ZigZag");
}

}  // namespace
}  // namespace korvalinjari
