// The two abstractions every product database stands on: the database item with its file id,
// and the list of items of one database file with its active item, its filter by the design
// code and the user's accepted custom values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

 protected:
  // Adds an item the list owns.
  int AddItem(const std::string& name, std::unique_ptr<TObject> item);

 private:
  std::string FListName;
  uint16_t FListaIndex = 0;
  uint16_t FListaFlags = 0;
  TItemList FLista;
  std::unique_ptr<TItemList> FHyvaksyttyCustomLista;
  bool FDeleteObject = true;
  int32_t FAktMater = -1;
};

// Item names compare with blanks and control characters at both ends removed and without
// regard to case (the letters of Windows-1252 included).
std::string TrimText(std::string_view text);
bool SameTrimmedText(std::string_view a, std::string_view b);

}  // namespace korvalinjari
