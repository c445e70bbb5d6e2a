// The program's user groups: its profile catalogue "Korvalinjari.PLF" in the program folder,
// read at start-up into the one list UserGroupList. The current user group of the running
// program is a flag word held by the application, one bit per group.
#pragma once

#include <cstdint>
#include <string>

#include "ProfLista.h"

namespace korvalinjari {

// The catalogue's file name in the program folder.
inline constexpr const char* UserGroupFileName = "Korvalinjari.PLF";

class TUserLista : public TBaseProfiiliLista {
 public:
  TUserLista(const std::string& AFileName, const std::string& AListName);

  // "Tavo Zuzera SuperUser Group": the name of group 1 whatever the file stores.
  std::string SuperRyhmaNimi() const override { return "Tavo Zuzera SuperUser Group"; }
  // The word without any group's flag and without the bit of value 2^28, with the bit of
  // value 16 set, for every country.
  int32_t GetUserGroupFlags(int32_t UserCountry, int32_t UserGroupFlags) const override;
  // True when entry ProfInd (from 1) has all bits of Flags; otherwise Mode 0 gives True and any
  // other Mode False.
  bool SamaRyhma(int32_t Mode, int32_t ProfInd, int32_t Flags) const override;

  int32_t FFactoryFilterFlags = 0;
  int32_t FFileNotFoundStrId = -1;
};

}  // namespace korvalinjari
