// Design codes: the code record every part of the program passes around, the code table with
// its countries and flag pictures, the texts a design file stores for a code, and the set of
// codes for which a database item (a steel grade, a concrete, a bar size) is valid.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Checked.h"

namespace korvalinjari {

// [1] the design code the user chose; [2] the code whose national values apply (the same
// number in every record the program builds); [3] the status flags: 1 the prestandard (ENV),
// 2 the standard (EN).
using TNormi = OneBased<int32_t, 1, 3>;

// Status flags of TNormi[3].
inline constexpr int32_t NormiStatusENV = 1;
inline constexpr int32_t NormiStatusEN = 2;

// The Eurocode numbers: 160 without a national annex, 161 to 171 with one.
inline constexpr int32_t EurocodeBase = 160;

// Two words that mark the codes for which a database item is valid, one bit per code; both
// words 0 means valid for every code. A negative second word marks the older packed form in
// which only the first word counts (see SetNormiMatFlag).
using TNormiMatFlags = OneBased<int32_t, 1, 2>;

// The types of the unit's code tables.
using TEuroNormit = std::string;  // at most 20 characters
using TPerusNormiTieto = OneBased<int32_t, 1, 3>;
using TPerusNadTieto = OneBased<int32_t, 1, 4>;

// The unit's eight code tables: two of integers, four of TEuroNormit, one of TPerusNormiTieto
// and one of TPerusNadTieto. They start empty and are freed at exit; nothing in the program
// fills or reads them.
struct TNormiTables {
  OneBased<std::vector<int32_t>, 1, 2> Integers;
  OneBased<std::vector<TEuroNormit>, 1, 4> EuroNormit;
  std::vector<TPerusNormiTieto> PerusNormiTiedot;
  std::vector<TPerusNadTieto> PerusNadTiedot;
};
extern TNormiTables NormiTables;

void SetNormi(int32_t code, int32_t annex, int32_t status, TNormi& n);
TNormi MakeNormi(int32_t code, int32_t annex, int32_t status);

// 2 when the status holds the EN flag, else 1.
int32_t NormiStatusKind(int32_t status);
bool IsObsoleteNormi(const TNormi& n);
// The status, except 1 for a Eurocode number (160 and above) whose status is 0.
int32_t EffectiveNormiStatus(const TNormi& n);
// 0 when both records name the same code and annex with the same effective status, else -1.
int32_t CompareNormi(const TNormi& a, const TNormi& b);

// The two texts of a design file: "EN" or "ENV" and the country ("FIN", "SWE", ...).
void StrToNormi(const std::string& prefix, const std::string& country, TNormi& n);
// Raises ERangeError for a status above 65535. A code outside 160 to 171 leaves `country`.
void NormiToStr(const TNormi& n, std::string& prefix, std::string& country);

// The resource name of a code's flag picture: the base name, "22" or "29" for those sizes, and
// "Bmp". Empty for a code outside the table (no picture).
std::string NormiFlagBitmapName(int32_t code, int32_t size, int32_t customIndex);

// The word (1 or 2) and bit value of a code in the present form; (0, 0) for a code without a
// bit (165, 171 and codes outside the table).
std::pair<int32_t, int32_t> NormiMatFlagBit(int32_t code);
// Marks the code in the set. In the present form a code without a bit changes nothing. In the
// packed form the code's two bits go into the halves of the first word; a negative first word
// or a bit that does not fit in 16 bits raises ERangeError.
void SetNormiMatFlag(TNormiMatFlags& flags, int32_t code);
// Whether the set allows the code. An empty set allows every code unless `strict`. In the
// present form a code without a bit has nothing to test and counts as allowed.
bool NormiMatFlagValid(const TNormiMatFlags& flags, int32_t code, bool strict);
// The test of the packed form on its first word.
bool TestOldMatFlag(int32_t packed, int32_t code, bool strict);

}  // namespace korvalinjari
