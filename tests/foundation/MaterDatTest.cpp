#include "MaterDat.h"

#include <gtest/gtest.h>

namespace korvalinjari {
namespace {

// An item that counts how many of its kind are alive.
class TCounted : public TMateriaaliClass {
 public:
  explicit TCounted(int& alive) : FAlive(alive) { ++FAlive; }
  ~TCounted() override { --FAlive; }
  double GetFileId() const override { return Id; }
  void SetFileId(double v) override { Id = v; }
  double Id = -1;

 private:
  int& FAlive;
};

class TCountedList : public TMaterLista {
 public:
  TCountedList() : TMaterLista("", "", 0, false) {}
  int Changes = 0;
  int Freed = 0;
  void AktMaterChanged() override { ++Changes; }
  void FreeItem(uint16_t index) override {
    ++Freed;
    TMaterLista::FreeItem(index);
  }
  TItemList& GetAcceptedCustomValues() override {
    TItemList& list = TMaterLista::GetAcceptedCustomValues();
    for (int i = 0; i < Lista().Count(); ++i) {
      auto* item = dynamic_cast<TMateriaaliClass*>(Lista().Objects(i));
      if (item != nullptr && FileIdIsSet(item->GetFileId())) list.AddRef(Lista().Strings(i), item);
    }
    return list;
  }
};

TEST(MaterDat, ActiveItem) {
  int alive = 0;
  TCountedList list;
  EXPECT_EQ(list.AktMater(), -1);
  list.Lista().Add("a", std::make_unique<TCounted>(alive));
  list.Lista().Add("b", std::make_unique<TCounted>(alive));
  list.SetAktMater(list.ListCount());
  EXPECT_EQ(list.AktMater(), 0);
  list.SetAktMater(-1);
  EXPECT_EQ(list.AktMater(), -1);
  list.SetAktMater(1);
  EXPECT_EQ(list.AktMater(), 1);
  EXPECT_EQ(list.Changes, 3);
  EXPECT_THROW(list.Lista().Objects(2), ERangeError);
}

TEST(MaterDat, OwnedItemsAndViews) {
  int alive = 0;
  {
    TCountedList owner;
    owner.Lista().Add("a", std::make_unique<TCounted>(alive));
    owner.Lista().Add("b", std::make_unique<TCounted>(alive));
    {
      TCountedList view;
      view.SetDeleteObject(false);
      view.Lista().Add("own", std::make_unique<TCounted>(alive));  // read by the view itself
      for (int i = 0; i < owner.Lista().Count(); ++i)
        view.Lista().AddRef(owner.Lista().Strings(i), owner.Lista().Objects(i));
      EXPECT_EQ(alive, 3);
      // Clearing a view frees what it owns and leaves the owner's items alone.
      view.ClearList();
      EXPECT_EQ(view.Freed, 1);
      EXPECT_EQ(alive, 2);
      view.Lista().AddRef("a", owner.Lista().Objects(0));
    }
    EXPECT_EQ(alive, 2);  // the view went without touching the owner's items
    owner.ClearList();
    EXPECT_EQ(owner.Freed, 2);
    EXPECT_EQ(alive, 0);
    owner.Lista().Add("c", std::make_unique<TCounted>(alive));
  }
  EXPECT_EQ(alive, 0);  // the owner frees its items when it goes
}

TEST(MaterDat, AcceptedCustomValuesAreOneRefilledList) {
  int alive = 0;
  TCountedList list;
  auto a = std::make_unique<TCounted>(alive);
  a->Id = 45000.5;
  list.Lista().Add("a", std::move(a));
  list.Lista().Add("custom", std::make_unique<TCounted>(alive));
  TItemList& first = list.GetAcceptedCustomValues();
  ASSERT_EQ(first.Count(), 1);
  EXPECT_EQ(first.Strings(0), "a");
  EXPECT_FALSE(first.OwnsObject(0));
  TItemList& second = list.GetAcceptedCustomValues();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.Count(), 1);
}

TEST(MaterDat, ListCountIsASixteenBitCount) {
  int alive = 0;
  TCountedList list;
  TCounted shared(alive);
  for (int i = 0; i < 32767; ++i)
    list.Lista().AddRef("x", &shared);
  EXPECT_EQ(list.ListCount(), 32767);
  list.Lista().AddRef("x", &shared);
  EXPECT_THROW(list.ListCount(), ERangeError);
}

TEST(MaterDat, TrimmedNamesIgnoreCase) {
  EXPECT_TRUE(SameTrimmedText("S355", " s355 "));
  EXPECT_TRUE(SameTrimmedText("Teräs Ø8", "TERÄS ø8\t"));
  EXPECT_FALSE(SameTrimmedText("S355", "S 355"));
}

}  // namespace
}  // namespace korvalinjari
