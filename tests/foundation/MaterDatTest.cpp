#include "MaterDat.h"

#include <gtest/gtest.h>

#include <functional>

#include "FrTeras.h"
#include "TestSupport.h"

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

// ---- The items an editor works on ------------------------------------------------------------

// Values accepted into a list and not saved are known, item by item, until the list is written
// or read again; a write that fails leaves them unsaved, and an item freed is forgotten.
TEST(MaterDat, AcceptedChangesStayUnsavedUntilTheListIsWrittenOrRead) {
  test::TempDir dir;
  TTerasLista list(dir.File("PileStrength.Bin"), "", false);
  for (const char* name : {"S355", "S420"}) {
    TTerasRec r;
    ClearTerasRec(r);
    r.TerLujTxt = name;
    list.Lista().Add(name, TTerasMaterClass::CreateParam(r));
  }
  list.BlockWriteFile();
  EXPECT_FALSE(list.HasUnsavedChanges());
  const TObject* s355 = list.Lista().Objects(0);
  list.MarkUnsaved(s355);
  EXPECT_TRUE(list.HasUnsavedChanges());
  EXPECT_TRUE(list.IsUnsaved(s355));
  EXPECT_FALSE(list.IsUnsaved(list.Lista().Objects(1)));
  EXPECT_FALSE(list.IsUnsaved(nullptr));
  list.BlockWriteFile();
  EXPECT_FALSE(list.HasUnsavedChanges());
  EXPECT_FALSE(list.IsUnsaved(s355));

  // A change of the list's contents only, then a read.
  list.MarkUnsaved();
  EXPECT_TRUE(list.HasUnsavedChanges());
  EXPECT_FALSE(list.IsUnsaved(s355));
  ASSERT_EQ(list.BlockReadFile(), 0);
  EXPECT_FALSE(list.HasUnsavedChanges());

  // A write that fails: the changes stay unsaved.
  const TObject* read355 = list.Lista().Objects(0);
  list.MarkUnsaved(read355);
  list.SetFileName(dir.Path().string());  // a folder: it cannot be written
  EXPECT_THROW(list.BlockWriteFile(), EInOutError);
  EXPECT_TRUE(list.HasUnsavedChanges());
  EXPECT_TRUE(list.IsUnsaved(read355));
  // The item freed is forgotten, the list's change is not.
  list.FreeItem(0);
  EXPECT_FALSE(list.IsUnsaved(read355));
  EXPECT_TRUE(list.HasUnsavedChanges());
}

// A list of three counted items a, b, c with file ids 1, 2, 3.
struct TEditedList {
  int alive = 0;
  TCountedList list;
  TEditedList() {
    for (int i = 0; i < 3; ++i) {
      auto item = std::make_unique<TCounted>(alive);
      item->Id = i + 1;
      list.Lista().Add(std::string(1, static_cast<char>('a' + i)), std::move(item));
    }
  }
  std::string Names() const {
    std::string s;
    for (int i = 0; i < list.Lista().Count(); ++i)
      s += list.Lista().Strings(i);
    return s;
  }
};

TEST(EditorItems, DeletedItemsStayUntilTheSaveAndAreFreedAfterTheWrite) {
  TEditedList e;
  TObject* b = e.list.Lista().Objects(1);
  {
    TEditorItems items(&e.list);
    items.Delete(1);
    items.Exchange(0, 1);
    items.SetName(0, "C");
    // Until the save the list holds everything as it was.
    EXPECT_EQ(e.Names(), "abc");
    EXPECT_EQ(items.DeletedCount(), 1);
    EXPECT_EQ(e.alive, 3);
    int aliveDuringWrite = -1;
    std::string namesDuringWrite;
    items.Save([&] {
      aliveDuringWrite = e.alive;
      namesDuringWrite = e.Names();
    });
    EXPECT_EQ(aliveDuringWrite, 3);  // nothing freed before the file is written
    EXPECT_EQ(namesDuringWrite, "Ca");
    EXPECT_EQ(e.alive, 2);
    EXPECT_EQ(e.list.Freed, 1);  // through the list, which forgets what it knew of it
    EXPECT_EQ(e.list.Lista().IndexOfObject(b), -1);
    EXPECT_EQ(items.DeletedCount(), 0);
  }
  EXPECT_EQ(e.alive, 2);
}

TEST(EditorItems, ANewItemIsTheEditorsUntilSavedAndFreedWhenDeletedOrDiscarded) {
  TEditedList e;
  {
    TEditorItems items(&e.list);
    items.Insert(1, "a(C)", std::make_unique<TCounted>(e.alive));
    EXPECT_TRUE(items.IsNew(1));
    EXPECT_FALSE(items.IsNew(0));
    items.Delete(1);
    EXPECT_EQ(e.alive, 3);  // a copy never saved is freed at once
    items.Insert(3, "d", std::make_unique<TCounted>(e.alive));
    items.Delete(0);
    EXPECT_EQ(e.alive, 4);  // the list's own item waits for the save
  }
  // Closed without saving: the copy is gone, the list as it was.
  EXPECT_EQ(e.alive, 3);
  EXPECT_EQ(e.Names(), "abc");
}

TEST(EditorItems, AFailedWriteGivesTheListBackAndLosesNothing) {
  TEditedList e;
  TEditorItems items(&e.list);
  items.Insert(3, "d", std::make_unique<TCounted>(e.alive));
  items.Delete(0);
  EXPECT_THROW(items.Save([] { throw EInOutError("Cannot save file x: no room"); }),
               EInOutError);
  EXPECT_EQ(e.Names(), "abc");
  EXPECT_EQ(e.alive, 4);
  ASSERT_EQ(items.Count(), 3);
  EXPECT_TRUE(items.IsNew(2));
  // The next save succeeds with the same work.
  items.Save([] {});
  EXPECT_EQ(e.Names(), "bcd");
  EXPECT_EQ(e.alive, 3);
  EXPECT_FALSE(items.IsNew(2));
}

TEST(EditorItems, HandOverAndDefaultItems) {
  int alive = 0;
  struct TDefaults : TCountedList {
    int* Alive = nullptr;
    void AddDefaultItems(TItemList& Items) override {
      Items.Add("Custom", std::make_unique<TCounted>(*Alive));
    }
  } list;
  list.Alive = &alive;
  TEditorItems items(&list);
  EXPECT_TRUE(items.Empty());
  items.AddDefaultItems();
  ASSERT_EQ(items.Count(), 1);
  EXPECT_TRUE(items.IsNew(0));
  items.HandOver();
  ASSERT_EQ(list.Lista().Count(), 1);
  EXPECT_EQ(list.Lista().Strings(0), "Custom");
  EXPECT_TRUE(list.Lista().OwnsObject(0));
  EXPECT_EQ(alive, 1);
}

// The editor's entries differ from the list once an item is added, deleted, moved or renamed,
// and no longer when the list has taken them.
TEST(EditorItems, DifferFromTheListOnceAnItemIsAddedDeletedMovedOrRenamed) {
  struct TCase {
    const char* What;
    std::function<void(TEditorItems&, int&)> Change;
    bool Differs;
  } cases[] = {
      {"nothing", [](TEditorItems&, int&) {}, false},
      {"renamed", [](TEditorItems& i, int&) { i.SetName(1, "B"); }, true},
      {"renamed back",
       [](TEditorItems& i, int&) {
         i.SetName(1, "B");
         i.SetName(1, "b");
       },
       false},
      {"moved", [](TEditorItems& i, int&) { i.Exchange(0, 2); }, true},
      {"deleted", [](TEditorItems& i, int&) { i.Delete(1); }, true},
      {"added",
       [](TEditorItems& i, int& alive) { i.Insert(3, "d", std::make_unique<TCounted>(alive)); },
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TEditedList e;
    TEditorItems items(&e.list);
    c.Change(items, e.alive);
    EXPECT_EQ(items.Differs(), c.Differs);
    items.HandOver();
    EXPECT_FALSE(items.Differs());
  }
  EXPECT_FALSE(TEditorItems(nullptr).Differs());
}

TEST(EditorItems, ChoicesAreFoundByFileIdThenByName) {
  TEditedList e;
  e.list.Lista().SetStrings(1, "renamed");
  const TItemList& items = e.list.Lista();
  EXPECT_EQ(FindItemByFileIdOrName<TCounted>(items, 2, "b"), 1);  // renamed: by its file id
  EXPECT_EQ(FindItemByFileIdOrName<TCounted>(items, -1, "c"), 2);  // no id: by name
  EXPECT_EQ(FindItemByFileIdOrName<TCounted>(items, 9, "a"), 0);   // unknown id: by name
  EXPECT_EQ(FindItemByFileIdOrName<TCounted>(items, 9, "x"), -1);
}

}  // namespace
}  // namespace korvalinjari
