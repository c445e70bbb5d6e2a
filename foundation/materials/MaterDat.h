// foundation/materials: the material databases, on foundation/datafiles. The database item and
// list every product database stands on (MaterDat), steel grades with their stress-strain model
// (Teras) and their database lists (FrTeras), concrete as the calculation uses it (Betoni) and
// its database (FrBetoni), and the reinforcing-bar sizes (FrHarTer).
//
// The abstractions every product database stands on: the database item with its file id, the
// list of items of one database file with its active item, its filter by the design code, the
// user's accepted custom values and the reading and writing of its items, and the base of the
// pile lists that find their items by file id.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BinData.h"
#include "NormCons.h"

namespace korvalinjari {

// The base of a database item. The file id is the date-time at which the item was created in
// an editor; it ties an item named in a design file to the same item in a database file even
// after its name was edited. A value not above 0 means the item has none.
class TMateriaaliClass : public TObject {
 public:
  virtual double GetFileId() const { return -1; }
  virtual void SetFileId(double value) { (void)value; }
  double FileId() const { return GetFileId(); }
};

// The object of the item at a 0-based position of a list as an object of class T; none outside
// the list, for an item without object or for an object of another class.
template <class T>
T* ItemObjectAt(const TItemList& list, int index) {
  if (index < 0 || index >= list.Count()) return nullptr;
  return dynamic_cast<T*>(list.Objects(index));
}

// The items of one database file, by name, in file order (Lista). The list owns the items it
// reads or creates; a list may also hold items that another list owns (a view, as a filtered
// display list): those are never freed here, neither by ClearList nor when the list goes.
class TMaterLista : public TBinDataFile {
 public:
  TMaterLista(const std::string& AFileName, const TBinTiedRev& ATiedRev, int32_t aBinTiedMode,
              bool AUseCustomFileList);
  ~TMaterLista() override;

  const std::string& ListName() const { return FListName; }
  void SetListName(const std::string& name) { FListName = name; }
  uint16_t ListaIndex() const { return FListaIndex; }
  void SetListaIndex(uint16_t v) { FListaIndex = v; }
  uint16_t ListaFlags() const { return FListaFlags; }
  void SetListaFlags(uint16_t v) { FListaFlags = v; }
  TItemList& Lista() { return FLista; }
  const TItemList& Lista() const { return FLista; }
  // True for a list that owns the items it holds; false marks a view on another list's items.
  // Ownership is kept with each entry, so a view that reads a file of its own still frees what
  // it read and nothing else.
  bool DeleteObject() const { return FDeleteObject; }
  void SetDeleteObject(bool b) { FDeleteObject = b; }

  // Index of the active item, -1 for none.
  int32_t AktMater() const { return FAktMater; }
  // A value beyond the last item becomes 0; any other value is kept. AktMaterChanged follows.
  void SetAktMater(int32_t value);
  // The number of items; more than a signed 16-bit count raises ERangeError.
  int32_t ListCount() const;
  int32_t GetListCount() const { return ListCount(); }

  // Virtual operations.
  // Frees the item object at the index when the list owns it.
  virtual void FreeItem(uint16_t index);
  virtual void AktMaterChanged() {}
  // Frees the items the list owns and empties it.
  virtual void ClearList();
  // Fills DestList with the items that their design-code flags allow for Normi.
  virtual void SuodataLista(const TNormi& Normi, TItemList& DestList, bool NeedsFiltering);
  // The list's own list of accepted custom values, emptied; a derived list then adds its items
  // with a file id. The same list object at every call.
  virtual TItemList& GetAcceptedCustomValues();

  // Changes the user accepted into the list in memory that its file does not hold: an item's
  // values (item), or the list's contents (none). The list keeps them, and so does every design
  // that uses its items, until it is written (BlockWriteFile) or read again (BlockReadFile).
  void MarkUnsaved(const TObject* item = nullptr);
  bool HasUnsavedChanges() const { return FUnsavedChanges; }
  // The item's values were changed and not saved.
  bool IsUnsaved(const TObject* item) const;
  int32_t BlockReadFile() override;
  void BlockWriteFile() override;

 protected:
  // Adds an item the list owns.
  int AddItem(const std::string& name, std::unique_ptr<TObject> item);
  // FreeItem of a list that keeps the item it touched last in `last`: that pointer is cleared
  // when its item is the one freed.
  template <class T>
  void FreeItemAndForget(uint16_t index, T*& last) {
    if (index < FLista.Count() && FLista.Objects(index) == last) last = nullptr;
    TMaterLista::FreeItem(index);
  }
  // GetAcceptedCustomValues of a derived list: every item of class T that `accepts`.
  template <class T, class Accepts>
  TItemList& AcceptItems(Accepts accepts) {
    TItemList& accepted = TMaterLista::GetAcceptedCustomValues();
    for (int i = 0; i < FLista.Count(); ++i) {
      T* item = ItemObjectAt<T>(FLista, i);
      if (item != nullptr && accepts(*item)) accepted.AddRef(FLista.Strings(i), item);
    }
    return accepted;
  }

  // The items of a body: their count, then each item through readItem(i), i from 0, which
  // reads one and adds it. A count the list cannot hold, a count of items of leastItemSize bytes
  // (0: any size) that the rest of the body cannot hold, or an item that cannot be read is a
  // damaged file: a format error, the items read before it stay. Then the closing count; FileOk
  // tells whether the whole body was sound.
  template <class ReadItem>
  void ReadItems(TBinReader& body, std::size_t leastItemSize, ReadItem readItem) {
    const int32_t count = body.ReadI32();
    if (count < 0 || count > INT16_MAX) {
      SetErrorFlag(BinErrFormat);
      return;
    }
    body.NeedItems(count, leastItemSize);
    for (int32_t i = 0; i < count; ++i) {
      try {
        readItem(i);
      } catch (const Exception&) {
        SetErrorFlag(BinErrFormat);
        break;
      }
    }
    if (ErrorCode() == 0) ReadClosingCount(body);
    SetFileOk(ErrorCode() == 0);
  }
  // The count of the items, each item through writeItem(i), i from 0, and the closing count.
  template <class WriteItem>
  void WriteItems(TBinWriter& body, WriteItem writeItem) {
    const int32_t count = ListCount();
    body.WriteI32(count);
    for (int32_t i = 0; i < count; ++i)
      writeItem(i);
    WriteClosingCount(body);
  }
  // The object of the item to save at a 0-based position. An item without its object cannot be
  // saved: EInOutError names the kind of item and its name, and the file stays as it was.
  template <class T>
  T& ItemToSave(int index, const std::string& kind) const {
    T* item = ItemObjectAt<T>(FLista, index);
    if (item == nullptr)
      throw EInOutError(kind + " " + FLista.Strings(index) + " has no values to save");
    return *item;
  }

 private:
  std::string FListName;
  uint16_t FListaIndex = 0;
  uint16_t FListaFlags = 0;
  TItemList FLista;
  std::unique_ptr<TItemList> FHyvaksyttyCustomLista;
  bool FDeleteObject = true;
  int32_t FAktMater = -1;
  bool FUnsavedChanges = false;
  // The items whose values were changed and not saved (compared, never used: an item freed
  // leaves the set).
  std::vector<const TObject*> FUnsavedItems;
};

// The base of the pile lists (the tubular piles of one type, the sheet piles of one maker): items
// of class TItem with a file id (TItem::FileId()), found by that id, and the item read, created,
// saved or freed last.
template <class TItem>
class TPileListBase : public TMaterLista {
 public:
  using TMaterLista::TMaterLista;

  void FreeItem(uint16_t index) override { FreeItemAndForget(index, FPileObj); }
  // Every item whose file id is above 0.
  TItemList& GetAcceptedCustomValues() override {
    return AcceptItems<TItem>([](const TItem& item) { return item.FileId() > 0; });
  }

  // 1-based position of the first item with the same file id (SameFileId); -1 when the id is not
  // above 0 or no item has it.
  int32_t GetListaIndex(double PFIndex) const {
    if (!(PFIndex > 0)) return -1;
    for (int i = 0; i < Lista().Count(); ++i) {
      const TItem* item = PileObjAt(i);
      if (item != nullptr && SameFileId(item->FileId(), PFIndex)) return i + 1;
    }
    return -1;
  }
  // That item; none for -1.
  TItem* GetPileObjByProdId(double PIndex) const {
    const int32_t at = GetListaIndex(PIndex);
    return at < 0 ? nullptr : PileObjAt(at - 1);
  }
  TItem* PileObjByProdId(double PIndex) const { return GetPileObjByProdId(PIndex); }
  // The item at a 0-based position; none outside the list.
  TItem* PileObjAt(int index) const { return ItemObjectAt<TItem>(Lista(), index); }
  // The item read, created, saved or freed last.
  TItem* PileObj() const { return FPileObj; }

 protected:
  // Empties the list and forgets the last item.
  void ClearItems() {
    ClearList();
    FPileObj = nullptr;
  }
  // Adds an item read from the file; it becomes the last item.
  void AddReadItem(const std::string& name, std::unique_ptr<TItem> item) {
    FPileObj = item.get();
    AddItem(name, std::move(item));
  }

  TItem* FPileObj = nullptr;
};

// Selection boxes whose items hold objects of class TItem with a file id.
// The item to select for a file id: item 0 when the id is not above 0, else the first item with
// the same file id (SameFileId), item 0 when none; -1 for a box without items.
template <class TItem>
int SelectItemInComboByFileId(const TItemList& items, double fileId) {
  if (items.Empty()) return -1;
  if (!(fileId > 0)) return 0;
  for (int i = 0; i < items.Count(); ++i) {
    const TItem* item = ItemObjectAt<TItem>(items, i);
    if (item != nullptr && SameFileId(item->FileId(), fileId)) return i;
  }
  return 0;
}
// The selected item's object into Obj. False, Obj left, with no selection or an item without
// object; else true unless Obj was set and has the same file id as the selected item.
template <class TItem>
bool TakeComboItemObj(const TItemList& items, int itemIndex, TItem*& Obj) {
  TItem* selected = ItemObjectAt<TItem>(items, itemIndex);
  if (selected == nullptr) return false;
  const bool same = Obj != nullptr && SameFileId(Obj->FileId(), selected->FileId());
  Obj = selected;
  return !same;
}

// The item of a box (or list) that stands for a chosen product: the first item with the same
// file id (SameFileId) when the id is above 0, else the first item whose text is exactly the
// name; -1 when neither is there. Choices are found this way when their lists change, so that a
// product the user renamed stays chosen.
template <class TItem>
int FindItemByFileIdOrName(const TItemList& items, double fileId, std::string_view name) {
  if (fileId > 0)
    for (int i = 0; i < items.Count(); ++i) {
      const TItem* item = ItemObjectAt<TItem>(items, i);
      if (item != nullptr && SameFileId(item->FileId(), fileId)) return i;
    }
  for (int i = 0; i < items.Count(); ++i)
    if (items.Strings(i) == name) return i;
  return -1;
}

// The items of a list as an editor shows them while the user edits: names with the item
// objects, in the editor's order. The list keeps what it holds until the editor saves or hands
// the items over: an item the user deletes stays in the list (and valid for everyone who refers
// to it) until the list has taken the new contents and, for a save, its file was written; a
// new item (a copy, a default item) belongs to the editor until then and is freed with the
// editor when it closes without saving. An index outside the entries raises ERangeError.
class TEditorItems {
 public:
  // A list may be none: there are no entries then.
  explicit TEditorItems(TMaterLista* list);
  ~TEditorItems();
  TEditorItems(const TEditorItems&) = delete;
  TEditorItems& operator=(const TEditorItems&) = delete;

  TMaterLista* List() const { return FList; }
  int Count() const { return static_cast<int>(FEntries.size()); }
  bool Empty() const { return FEntries.empty(); }
  const std::string& Name(int index) const;
  void SetName(int index, std::string name);
  TObject* Object(int index) const;
  template <class T>
  T* ItemAt(int index) const {
    return index < 0 || index >= Count() ? nullptr : dynamic_cast<T*>(Object(index));
  }
  int IndexOfObject(const TObject* object) const;
  // The entry's item belongs to the editor: the list does not hold it (yet).
  bool IsNew(int index) const;
  // Number of items of the list that the entries no longer hold.
  int DeletedCount() const;
  // The entries are not what the list holds: an item added, deleted, moved or renamed.
  bool Differs() const;

  // A new item at the index (Count() appends); the editor owns it until the list takes it.
  void Insert(int index, std::string name, std::unique_ptr<TObject> item);
  // The list's default items (AddDefaultItems), appended as new items.
  void AddDefaultItems();
  // An item for values typed into an empty editor, not in the entries yet: the first of the
  // list's default items (the editor gives it the values and a file id of its own); none for a
  // list without default items.
  std::unique_ptr<TObject> NewItem() const;
  // Removes an entry: an item of the list stays in the list until it takes the new contents; a
  // new item is freed at once.
  void Delete(int index);
  void Exchange(int a, int b);

  // The list takes the entries, in this order, with their names; then `write` runs (the
  // file); then the items the entries no longer hold are freed through the list. When `write`
  // raises, the list gets back exactly what it held, the entries and the new items stay with
  // the editor, and the exception goes on: nothing is lost and nothing is freed.
  void Save(const std::function<void()>& write);
  // The same without a file.
  void HandOver() { Save(nullptr); }
  // Drops the editor's work: the new items are freed, the entries emptied; the list keeps
  // everything it holds.
  void Discard();

 private:
  struct TEntry {
    std::string Name;
    TObject* Object = nullptr;
  };
  std::size_t Check(int index) const;
  bool InList(const TObject* object) const;

  TMaterLista* FList;
  std::vector<TEntry> FEntries;
  std::vector<std::unique_ptr<TObject>> FNew;
};

// Item names compare with blanks and control characters at both ends removed and without
// regard to case (the letters of Windows-1252 included).
std::string TrimText(std::string_view text);
bool SameTrimmedText(std::string_view a, std::string_view b);

}  // namespace korvalinjari
