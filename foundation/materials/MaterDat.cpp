/*
 * Holds the common part of the material lists, the editor's working copy of such a list, and the
 * text comparison used to recognise names. The list owns its items and remembers by pointer which
 * are unsaved, so items must be freed through FreeItem to keep that record true. The editor starts
 * with names and plain pointers to the list's items and owns only the items it has added itself.
 * Its changes reach the list in Save, which rebuilds the list, runs the caller's write step and
 * restores the former content if that throws. Discard simply drops the working copy.
 */
#include "MaterDat.h"

#include <algorithm>

#include "Checked.h"
#include "Cp1252.h"

namespace korvalinjari {

TMaterLista::TMaterLista(const std::string& AFileName, const TBinTiedRev& ATiedRev,
                         int32_t aBinTiedMode, bool AUseCustomFileList)
    : TBinDataFile(AFileName, ATiedRev, aBinTiedMode, AUseCustomFileList) {}

TMaterLista::~TMaterLista() {
  // The entries free the objects they own; referred objects stay with their owners.
  FLista.Clear();
  FHyvaksyttyCustomLista.reset();
}

// An index past the end falls back to 0, while a negative one passes through unchanged.
// AktMaterChanged runs even when the value is the same, so setting the current index again
// refreshes what a derived list keeps of the active item.
void TMaterLista::SetAktMater(int32_t value) {
  if (value > FLista.Count() - 1) value = 0;
  FAktMater = value;
  AktMaterChanged();
}

int32_t TMaterLista::ListCount() const {
  const int n = FLista.Count();
  // Counts above 32767 are refused, although the result type could hold more.
  if (n > INT16_MAX) RaiseRangeError();
  return n;
}

void TMaterLista::FreeItem(uint16_t index) {
  // The pointer must be struck from the unsaved items while the object can still be looked up;
  // afterwards it would point to freed memory. The list entry itself remains, which lets ClearList
  // walk the indexes without their shifting.
  if (index < FLista.Count())
    std::erase(FUnsavedItems, static_cast<const TObject*>(FLista.Objects(index)));
  FLista.FreeObject(index);
}

// Owned items go one by one through FreeItem, so that a derived list can also drop its pointer to
// the active item. Referred objects are merely taken off the list.
void TMaterLista::ClearList() {
  for (int i = 0; i < FLista.Count(); ++i)
    if (FLista.OwnsObject(i)) FreeItem(static_cast<uint16_t>(i));
  FLista.Clear();
  FUnsavedItems.clear();
}

// A null item marks the list as changed without naming an item. An item already marked is not
// entered twice.
void TMaterLista::MarkUnsaved(const TObject* item) {
  FUnsavedChanges = true;
  if (item != nullptr && !IsUnsaved(item)) FUnsavedItems.push_back(item);
}

bool TMaterLista::IsUnsaved(const TObject* item) const {
  return item != nullptr &&
         std::find(FUnsavedItems.begin(), FUnsavedItems.end(), item) != FUnsavedItems.end();
}

int32_t TMaterLista::BlockReadFile() {
  // A read refused while another runs changes nothing.
  if (Busy()) return TBinDataFile::BlockReadFile();
  const int32_t flags = TBinDataFile::BlockReadFile();
  // The list holds what the file holds (or its default items): nothing of the user's is left.
  FUnsavedChanges = false;
  FUnsavedItems.clear();
  return flags;
}

void TMaterLista::BlockWriteFile() {
  // The marks are cleared only after the write has returned; if it throws, everything still counts
  // as unsaved.
  TBinDataFile::BlockWriteFile();
  FUnsavedChanges = false;
  FUnsavedItems.clear();
}

void TMaterLista::SuodataLista(const TNormi& Normi, TItemList& DestList, bool NeedsFiltering) {
  (void)Normi;
  (void)DestList;
  (void)NeedsFiltering;
}

TItemList& TMaterLista::GetAcceptedCustomValues() {
  // The list is created on first use and the same one is emptied on each call, so a reference kept
  // from an earlier call sees its content change.
  if (!FHyvaksyttyCustomLista) FHyvaksyttyCustomLista = std::make_unique<TItemList>();
  FHyvaksyttyCustomLista->Clear();
  return *FHyvaksyttyCustomLista;
}

int TMaterLista::AddItem(const std::string& name, std::unique_ptr<TObject> item) {
  return FLista.Add(name, std::move(item));
}

// ---- TEditorItems ---------------------------------------------------------------------------

TEditorItems::TEditorItems(TMaterLista* list) : FList(list) {
  // Without a list the editor starts empty, and its list-related functions do nothing or give 0,
  // false or null.
  if (FList == nullptr) return;
  const TItemList& items = FList->Lista();
  for (int i = 0; i < items.Count(); ++i)
    FEntries.push_back({items.Strings(i), items.Objects(i)});
}

TEditorItems::~TEditorItems() = default;

std::size_t TEditorItems::Check(int index) const {
  if (index < 0 || index >= Count()) RaiseRangeError();
  return static_cast<std::size_t>(index);
}

const std::string& TEditorItems::Name(int index) const {
  return FEntries[Check(index)].Name;
}

void TEditorItems::SetName(int index, std::string name) {
  FEntries[Check(index)].Name = std::move(name);
}

TObject* TEditorItems::Object(int index) const {
  return FEntries[Check(index)].Object;
}

int TEditorItems::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < Count(); ++i)
    if (FEntries[static_cast<std::size_t>(i)].Object == object) return i;
  return -1;
}

bool TEditorItems::InList(const TObject* object) const {
  return FList != nullptr && object != nullptr && FList->Lista().IndexOfObject(object) >= 0;
}

bool TEditorItems::IsNew(int index) const {
  const TObject* object = Object(index);
  for (const auto& item : FNew)
    if (item.get() == object) return true;
  return false;
}

// Counts list items that no entry points to; renaming or moving an item does not count. With A, B
// and C in the list and A, C and a new D in the editor, the result is 1.
int TEditorItems::DeletedCount() const {
  if (FList == nullptr) return 0;
  int deleted = 0;
  const TItemList& items = FList->Lista();
  for (int i = 0; i < items.Count(); ++i)
    if (IndexOfObject(items.Objects(i)) < 0) ++deleted;
  return deleted;
}

// Compares order, names and object pointers. Values changed inside an object that both sides share
// do not show here.
bool TEditorItems::Differs() const {
  if (FList == nullptr) return false;
  const TItemList& items = FList->Lista();
  if (items.Count() != Count()) return true;
  for (int i = 0; i < Count(); ++i) {
    const TEntry& e = FEntries[static_cast<std::size_t>(i)];
    if (items.Objects(i) != e.Object || items.Strings(i) != e.Name) return true;
  }
  return false;
}

void TEditorItems::Insert(int index, std::string name, std::unique_ptr<TObject> item) {
  // Check is not used because an index equal to Count() is allowed here and appends.
  if (index < 0 || index > Count()) RaiseRangeError();
  TObject* object = item.get();
  FNew.push_back(std::move(item));
  FEntries.insert(FEntries.begin() + index, TEntry{std::move(name), object});
}

void TEditorItems::AddDefaultItems() {
  if (FList == nullptr) return;
  TItemList defaults;
  FList->AddDefaultItems(defaults);
  // The defaults are built in a temporary list and moved over from the front. The name is read
  // first because Extract takes the entry away.
  while (!defaults.Empty()) {
    std::string name = defaults.Strings(0);
    std::unique_ptr<TObject> item = defaults.Extract(0);
    if (item) Insert(Count(), std::move(name), std::move(item));
  }
}

std::unique_ptr<TObject> TEditorItems::NewItem() const {
  if (FList == nullptr) return nullptr;
  TItemList defaults;
  FList->AddDefaultItems(defaults);
  if (defaults.Empty()) return nullptr;
  // Only the first default is handed out; the others are freed with the temporary list.
  return defaults.Extract(0);
}

// A new item is freed at once, as the editor is its owner. An item of the list loses only its
// entry here and is freed in Save, so that Discard can still leave the list untouched.
void TEditorItems::Delete(int index) {
  const std::size_t i = Check(index);
  TObject* object = FEntries[i].Object;
  FEntries.erase(FEntries.begin() + index);
  for (auto it = FNew.begin(); it != FNew.end(); ++it)
    if (it->get() == object) {
      FNew.erase(it);
      return;
    }
}

void TEditorItems::Exchange(int a, int b) {
  std::swap(FEntries[Check(a)], FEntries[Check(b)]);
}

void TEditorItems::Save(const std::function<void()>& write) {
  if (FList == nullptr) return;
  TItemList& items = FList->Lista();
  // Everything the list holds, taken out of it in order.
  struct THeld {
    std::string Name;
    TObject* Object = nullptr;
    std::unique_ptr<TObject> Owned;
    bool Taken = false;
  };
  std::vector<THeld> held;
  while (!items.Empty()) {
    const int last = items.Count() - 1;
    // Name and pointer are read before Extract removes the entry. Owned stays null for a referred
    // object, which later tells the two kinds apart.
    THeld h{items.Strings(last), items.Objects(last), nullptr, false};
    h.Owned = items.Extract(last);
    // Items are taken from the end, so inserting at the front restores their order.
    held.insert(held.begin(), std::move(h));
  }
  // The entries in their order: the list's own items, then the editor's new ones.
  std::vector<TObject*> added;
  for (const TEntry& e : FEntries) {
    // Taken lets each held item be used once, so its ownership cannot be moved a second time.
    auto h = std::find_if(held.begin(), held.end(),
                          [&](const THeld& x) { return !x.Taken && x.Object == e.Object; });
    if (h != held.end()) {
      h->Taken = true;
      if (h->Owned)
        items.Add(e.Name, std::move(h->Owned));
      else
        items.AddRef(e.Name, h->Object);
      continue;
    }
    auto n = std::find_if(FNew.begin(), FNew.end(),
                          [&](const auto& x) { return x.get() == e.Object; });
    if (n != FNew.end()) {
      // Remembered by pointer, so that after a failed write the new items can be told from the
      // list's own.
      added.push_back(n->get());
      items.Add(e.Name, std::move(*n));
      FNew.erase(n);
    } else {
      // Reached, for instance, when a second entry names an object already placed above; the first
      // entry has the ownership and this one only refers to it.
      items.AddRef(e.Name, e.Object);
    }
  }
  if (write) {
    try {
      write();
    } catch (...) {
      // The list gets back what it held; the new items go back to the editor.
      while (!items.Empty()) {
        const int last = items.Count() - 1;
        TObject* object = items.Objects(last);
        std::unique_ptr<TObject> owned = items.Extract(last);
        if (std::find(added.begin(), added.end(), object) != added.end()) {
          FNew.push_back(std::move(owned));
          continue;
        }
        auto h = std::find_if(held.begin(), held.end(),
                              [&](const THeld& x) { return x.Taken && x.Object == object; });
        // A referred object comes back without ownership and is skipped; its plain pointer in held
        // is enough to restore it.
        if (h != held.end() && owned) h->Owned = std::move(owned);
      }
      for (THeld& h : held) {
        if (h.Owned)
          items.Add(h.Name, std::move(h.Owned));
        else
          items.AddRef(h.Name, h.Object);
      }
      // FEntries has not been touched and the new items are back in FNew, so the caller may
      // correct the cause and call Save again.
      throw;
    }
  }
  // The items no entry holds any more go through the list, which forgets what it knew of them.
  for (THeld& h : held) {
    // Freeing waits until the write has succeeded, because a failure would need these items back.
    // Referred objects are left to their owners.
    if (h.Taken || !h.Owned) continue;
    // FreeItem works by index, so the item goes back on the end of the list for a moment and its
    // emptied entry is deleted afterwards.
    const int at = items.Add(h.Name, std::move(h.Owned));
    FList->FreeItem(static_cast<uint16_t>(at));
    items.Delete(at);
  }
}

// Frees the editor's new items; the list and its items stay as they were.
void TEditorItems::Discard() {
  FEntries.clear();
  FNew.clear();
}

namespace {

// Upper case of a Windows-1252 letter, as the system's case-insensitive comparison sees it.
unsigned char UpperCp1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // Accented letters lie 32 above their capitals, as in 0xE4 (ä) to 0xC4 (Ä). 0xF7 is the division
  // sign and has no case, and 0xFF is left to the switch because 32 less would give 0xDF (ß).
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A:  // š
      return 0x8A;
    case 0x9C:  // œ
      return 0x8C;
    case 0x9E:  // ž
      return 0x8E;
    case 0xFF:  // ÿ
      return 0x9F;
    default:
      return c;
  }
}

}  // namespace

std::string TrimText(std::string_view text) {
  std::size_t b = 0, e = text.size();
  // Control characters are trimmed along with blanks. The cast matters: where char is signed, the
  // bytes of a UTF-8 letter are negative and would be cut off as blanks. A text of blanks alone
  // gives an empty string.
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
    ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
    --e;
  return std::string(text.substr(b, e - b));
}

bool SameTrimmedText(std::string_view a, std::string_view b) {
  // After the conversion a letter such as ø is one byte instead of two, so lengths can be compared
  // and case folded byte by byte. " a400hw" and "A400HW " are the same.
  const std::string x = Utf8ToCp1252(TrimText(a));
  const std::string y = Utf8ToCp1252(TrimText(b));
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (UpperCp1252(static_cast<unsigned char>(x[i])) !=
        UpperCp1252(static_cast<unsigned char>(y[i])))
      return false;
  return true;
}

}  // namespace korvalinjari
