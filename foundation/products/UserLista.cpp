/*
 * Builds the user-group list on the shared profile-list base, changing how flags combine and
 * match.
 */
#include "UserLista.h"

namespace korvalinjari {

TUserLista::TUserLista(const std::string& AFileName, const std::string& AListName)
    : TBaseProfiiliLista(AFileName, 0, AListName) {
  // The base constructor's options are kept and bit 1 is added to them.
  SetListModeOptions(ListModeOptions() | 1);
  FFactoryFilterFlags = 0;
  FFileNotFoundStrId = -1;
}

int32_t TUserLista::GetUserGroupFlags(int32_t UserCountry, int32_t UserGroupFlags) const {
  return TBaseProfiiliLista::GetUserGroupFlags(UserCountry, UserGroupFlags) | 16;
}

bool TUserLista::SamaRyhma(int32_t Mode, int32_t ProfInd, int32_t Flags) const {
  if (RyhmaFlagIsSet(ProfInd, Flags)) return true;
  return Mode == 0;
}

}  // namespace korvalinjari
