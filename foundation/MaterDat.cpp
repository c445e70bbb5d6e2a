/*
 * Holds the common behaviour of the item lists: which item is active, how owned items are freed,
 * and how names are compared. Ownership is asked of each list entry, so owned and referred items
 * can share a list. Derived lists hook in through the virtual methods, which SetAktMater and
 * ClearList call.
 */
#include "MaterDat.h"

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

void TMaterLista::SetAktMater(int32_t value) {
  // On an empty list -1 is kept but 0 or more gives 0, so the index does not prove that an item
  // exists.
  if (value > FLista.Count() - 1) value = 0;
  FAktMater = value;
  AktMaterChanged();
}

int32_t TMaterLista::ListCount() const {
  const int n = FLista.Count();
  if (n > INT16_MAX) RaiseRangeError();
  return n;
}

void TMaterLista::FreeItem(uint16_t index) {
  FLista.FreeObject(index);
}

void TMaterLista::ClearList() {
  // Owned entries go through the virtual FreeItem first, so an override sees each of them before
  // the list is emptied.
  for (int i = 0; i < FLista.Count(); ++i)
    if (FLista.OwnsObject(i)) FreeItem(static_cast<uint16_t>(i));
  FLista.Clear();
}

void TMaterLista::SuodataLista(const TNormi& Normi, TItemList& DestList, bool NeedsFiltering) {
  (void)Normi;
  (void)DestList;
  (void)NeedsFiltering;
}

TItemList& TMaterLista::GetAcceptedCustomValues() {
  if (!FHyvaksyttyCustomLista) FHyvaksyttyCustomLista = std::make_unique<TItemList>();
  // Each call empties the shared list, so what an earlier caller still refers to is lost.
  FHyvaksyttyCustomLista->Clear();
  return *FHyvaksyttyCustomLista;
}

int TMaterLista::AddItem(const std::string& name, std::unique_ptr<TObject> item) {
  return FLista.Add(name, std::move(item));
}

namespace {

// Upper case of a Windows-1252 letter, as the system's case-insensitive comparison sees it.
unsigned char UpperCp1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // Capitals lie 32 below their small letters here, as 0xE9 (é) to 0xC9 (É); 0xF7 is the division
  // sign and has no capital.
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
  // The unsigned cast keeps UTF-8 bytes from 0x80 up: as a signed char they would be negative and
  // be trimmed as blanks.
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
    ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
    --e;
  return std::string(text.substr(b, e - b));
}

bool SameTrimmedText(std::string_view a, std::string_view b) {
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
