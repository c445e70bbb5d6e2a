/*
 * Clicks, moves and removes the items of a list widget and compares what it reports with the index
 * it marks. Two handlers push into one Events vector, so the order of its strings is the order of
 * the signals, and the select handler answers from Allow, which a test sets before it clicks. Each
 * test runs on a fixture of its own, so Events starts empty and the list starts with four items.
 */
#include "PolyList.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "Exceptions.h"

namespace korvalinjari {
namespace {

// A list of a command and three choices that records what it reports.
class PolyListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Command", "First", "Second", "Third"}) {
      TPolyListItem* item = List.AddItem(name);
      item->SetCaption(name);
      item->SetSelectable(std::string(name) != "Command");
    }
    // The lambda runs inside the emit, so *allow is filled before the list reads it back.
    QObject::connect(&List, &TPolyList::ItemSelect, [this](TPolyListItem* item, bool* allow) {
      Events.push_back("select " + item->objectName().toStdString());
      *allow = Allow;
    });
    QObject::connect(&List, &TPolyList::ItemClick, [this](TPolyListItem* item) {
      Events.push_back("click " + item->objectName().toStdString());
    });
    List.resize(300, 400);
    List.show();
  }
  // The event goes to the item's own widget, so the point is in that item's coordinates.
  void Click(int index) {
    QTest::mouseClick(List.Item(index), Qt::LeftButton, {}, List.Item(index)->rect().center());
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < List.Count(); ++i)
      names.push_back(List.Item(i)->objectName().toStdString());
    return names;
  }

  TPolyList List;
  std::vector<std::string> Events;
  bool Allow = true;
};

TEST_F(PolyListTest, AChoiceIsAskedForThenMarkedACommandIsOnlyClicked) {
  Click(2);
  EXPECT_EQ(Events, (std::vector<std::string>{"select Second", "click Second"}));
  EXPECT_EQ(List.SelectedIndex(), 2);
  EXPECT_TRUE(List.Item(2)->Selected());
  Events.clear();
  Click(0);
  EXPECT_EQ(Events, std::vector<std::string>{"click Command"});
  EXPECT_EQ(List.SelectedIndex(), 2);
  // A refused choice keeps the mark where it was.
  Events.clear();
  Allow = false;
  Click(3);
  EXPECT_EQ(Events, (std::vector<std::string>{"select Third", "click Third"}));
  EXPECT_EQ(List.SelectedIndex(), 2);
}

TEST_F(PolyListTest, ItemsMoveAndGoAndTheIndexIsChecked) {
  List.MoveItem(3, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Third", "Command", "First", "Second"}));
  List.SelectItem(0);
  List.RemoveItem(0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Command", "First", "Second"}));
  // The marked item is gone, and no neighbour takes over its mark.
  EXPECT_EQ(List.SelectedIndex(), -1);
  EXPECT_THROW(List.Item(3), ERangeError);
  // Three items are left, so 3 is the first index past the end; the same names afterwards show
  // that the refused move changed nothing.
  EXPECT_THROW(List.MoveItem(0, 3), ERangeError);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Command", "First", "Second"}));
  List.ClearItems();
  EXPECT_EQ(List.Count(), 0);
}

TEST_F(PolyListTest, AnItemOfAFixedHeightWithItsDescription) {
  TPolyListItem* item = List.Item(1);
  item->SetDescription("/designs/quay.Vuv");
  item->SetCaptionSize(12);
  item->SetItemHeight(50);
  QApplication::processEvents();
  EXPECT_EQ(item->height(), 50);
  EXPECT_EQ(item->sizeHint().height(), 50);
  EXPECT_GT(item->sizeHint().width(),
            item->fontMetrics().horizontalAdvance(QStringLiteral("/designs/quay.Vuv")));
}

}  // namespace
}  // namespace korvalinjari
