#include "FileDialogs.h"

#include <gtest/gtest.h>

namespace korvalinjari {
namespace {

TEST(FileDialogs, FiltersInThePlatformsForm) {
  EXPECT_EQ(DialogNameFilters("Capacity files|*.xls|Show all|*.*").toStdString(),
            "Capacity files (*.xls);;Show all (*.*)");
  EXPECT_EQ(DialogNameFilters("Tables|*.xls;*.csv|Dangling").toStdString(), "Tables (*.xls *.csv)");
}

// The chosen name gets the default extension when it has none; Cancel is no file.
TEST(FileDialogs, TheSaveDialogAddsTheDefaultExtension) {
  std::vector<std::optional<std::string>> answers = {"/tmp/a/Wall1", "/tmp/a/Wall1.csv",
                                                     std::nullopt, ""};
  std::size_t next = 0;
  TFileDialogHandler previous =
      SetSaveDialogHandler([&](const TFileDialogRequest&) { return answers.at(next++); });
  TFileDialogRequest request;
  request.DefaultExt = "xls";
  EXPECT_EQ(ExecuteSaveDialog(request), std::optional<std::string>("/tmp/a/Wall1.xls"));
  EXPECT_EQ(ExecuteSaveDialog(request), std::optional<std::string>("/tmp/a/Wall1.csv"));
  EXPECT_EQ(ExecuteSaveDialog(request), std::nullopt);
  EXPECT_EQ(ExecuteSaveDialog(request), std::nullopt);
  SetSaveDialogHandler(std::move(previous));
}

}  // namespace
}  // namespace korvalinjari
