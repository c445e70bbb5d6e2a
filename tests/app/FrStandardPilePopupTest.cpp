/*
 * Checks the size chosen for the standard pile chart window and the switch between its Finnish and
 * English pictures, then saves a drawn chart as a PNG under artifacts.
 */
#include "FrStandardPilePopup.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "HeadlessStartup.h"
#include "KaytMuut.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

TEST(StandardPilePopup, SizeByTheScreenAndTheMainWindow) {
  EXPECT_EQ(TStandardPilePopup::PopupSize(1366, QSize(1200, 800)), QSize(1200, 800));
  // The same 1200 x 800 main window gives its own size on a 1366 wide screen, but the fixed 1367 x
  // 723 on a 1920 one.
  EXPECT_EQ(TStandardPilePopup::PopupSize(1920, QSize(1200, 800)), QSize(1367, 723));
  EXPECT_EQ(TStandardPilePopup::PopupSize(1366, QSize(1400, 800)), QSize(1367, 723));
}

// The chart of the standard lists' products, in either language; one shown at a time.
TEST(StandardPilePopup, ChartsOfTheStandardPiles) {
  test::TempDir home;
  test::ScopedEnv env("HOME", home.Dir());
  THeadlessStartupOptions options;
  options.ProgramFolder = KORV_PROGRAM_DIR;
  options.SetUpLog = false;
  // Read before the start-up, which gets a folder of its own, so that the global can be put back
  // for later tests.
  const std::string savedFolder = ProgramFolder;
  HeadlessStartup(options);
  TStandardPilePopup popup;
  popup.ShowEnglishImage();
  // The popup is never shown, so isVisible() would be false for both labels; isVisibleTo() tells
  // which one would appear with it.
  EXPECT_FALSE(popup.StandardPileGraph_FI->isVisibleTo(&popup));
  EXPECT_TRUE(popup.StandardPileGraph_EN->isVisibleTo(&popup));
  popup.ShowFinnishImage();
  EXPECT_TRUE(popup.StandardPileGraph_FI->isVisibleTo(&popup));
  EXPECT_EQ(popup.StandardPileGraph_FI->pixmap().size(), QSize(1361, 652));
  EXPECT_EQ(popup.StandardPileGraph_EN->pixmap().size(), QSize(1361, 592));
  const auto dir = std::filesystem::path(KORV_PROGRAM_DIR).parent_path() / "artifacts";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(TStandardPilePopup::DrawChart(false).save(
      QString::fromStdString((dir / "StandardPileSizes.png").string())));
  HeadlessShutdown();
  ProgramFolder = savedFolder;
}

}  // namespace
}  // namespace korvalinjari
