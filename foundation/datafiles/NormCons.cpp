/*
 * Answers questions about design codes from two constant tables: CodeTable gives a code's flag
 * picture, country and obsolescence, MatBits its bit in the set of codes an item is valid for. The
 * record functions build, compare and convert a TNormi to and from the texts of a design file. The
 * set functions choose the form by the sign of the second flag word: from 0 up they go through
 * NormiMatFlagBit, below 0 they use the halves of the first word through PackedBits. No function
 * here touches NormiTables, so results depend on the arguments alone.
 */
#include "NormCons.h"

#include <cmath>
#include <string_view>

#include "KaytMuut.h"

namespace korvalinjari {

TNormiTables NormiTables;

namespace {

// WithEnv makes the answer depend on the record's status: obsolete as a prestandard, current once
// the EN flag is set.
enum class TObsolete { No, Yes, WithEnv };

struct TCodeInfo {
  int32_t Code;
  const char* FlagBase;
  TObsolete Obsolete;
  const char* Country;  // the design file's country text of a Eurocode annex
};

// Every code above 160 must have a country text, because StrToNormi compares it without a null
// test.
constexpr TCodeInfo CodeTable[] = {
    {1, "FINFLAG", TObsolete::Yes, nullptr},       {3, "FINFLAG", TObsolete::Yes, nullptr},
    {2, "ECFINFLAG", TObsolete::Yes, nullptr},     {11, "GERFLAG", TObsolete::Yes, nullptr},
    {12, "ECGERFLAG", TObsolete::Yes, nullptr},    {21, "SWEFLAG", TObsolete::Yes, nullptr},
    {22, "SWEFLAG", TObsolete::Yes, nullptr},      {31, "NORFLAG", TObsolete::Yes, nullptr},
    {32, "NORFLAG", TObsolete::Yes, nullptr},      {41, "DENFLAG", TObsolete::Yes, nullptr},
    {51, "UKFLAG", TObsolete::No, nullptr},        {61, "AUSFLAG", TObsolete::No, nullptr},
    {71, "POLFLAG", TObsolete::No, nullptr},       {91, "CANFLAG", TObsolete::No, nullptr},
    {92, "USAFLAG", TObsolete::No, nullptr},       {93, "RUSFLAG", TObsolete::No, nullptr},
    {160, "ECBASEFLAG", TObsolete::WithEnv, ""},   {161, "ECFINFLAG", TObsolete::WithEnv, "FIN"},
    {162, "ECSWEFLAG", TObsolete::WithEnv, "SWE"}, {163, "ECNORFLAG", TObsolete::WithEnv, "NOR"},
    {164, "ECDENFLAG", TObsolete::WithEnv, "DNK"}, {165, "ECCZEFLAG", TObsolete::WithEnv, "CZE"},
    {166, "ECGERFLAG", TObsolete::WithEnv, "DEU"}, {167, "ECUKFLAG", TObsolete::WithEnv, "GBR"},
    {168, "ECESTFLAG", TObsolete::WithEnv, "EST"}, {169, "ECLTUFLAG", TObsolete::WithEnv, "LTU"},
    {170, "ECHOLFLAG", TObsolete::WithEnv, "NED"}, {171, "ECPOLFLAG", TObsolete::WithEnv, "POL"},
};

const TCodeInfo* FindCode(int32_t code) {
  for (const auto& c : CodeTable)
    if (c.Code == code) return &c;
  return nullptr;
}

struct TMatBit {
  int32_t Word;
  int32_t Bit;
  int32_t Codes[2];
};

// Codes sharing an entry share the bit, so marking 2 also marks 161; a code alone on its bit is
// written twice. Codes 61, 71, 165 and 171 have no entry.
constexpr TMatBit MatBits[] = {
    {1, 2, {1, 3}},       {1, 4, {21, 22}},     {1, 8, {31, 32}},     {1, 16, {41, 41}},
    {1, 32, {11, 11}},    {1, 64, {51, 51}},    {1, 2048, {91, 91}},  {1, 4096, {92, 92}},
    {1, 8192, {93, 93}},  {2, 1, {160, 160}},   {2, 2, {2, 161}},     {2, 4, {162, 162}},
    {2, 8, {163, 163}},   {2, 16, {164, 164}},  {2, 32, {12, 166}},   {2, 64, {167, 167}},
    {2, 128, {168, 168}}, {2, 256, {169, 169}}, {2, 512, {170, 170}},
};

// 2 to the power e taken to the nearest integer; it must fit in the 16 bits of a half word.
uint32_t PackedBit(int32_t e) {
  const int64_t v = RoundHalfEven(std::ldexp(1.0, e));
  if (v < 0 || v > 0xFFFF) RaiseRangeError();
  return static_cast<uint32_t>(v);
}

// The two bits of a code in the packed form: 2^(code div 10) for the high half and
// 2^((code mod 10) - 1) for the low half.
void PackedBits(int32_t code, uint32_t& high, uint32_t& low) {
  // Code 22 gives high 2^2 = 4 and low 2^1 = 2. Codes from 160 up raise here, since 2^16 does not
  // fit a half word.
  high = PackedBit(code / 10);
  low = PackedBit(code % 10 - 1);
}

uint32_t PackedWord(int32_t word) {
  if (word < 0) RaiseRangeError();
  return static_cast<uint32_t>(word);
}

}  // namespace

void SetNormi(int32_t code, int32_t annex, int32_t status, TNormi& n) {
  n[1] = code;
  n[2] = annex;
  n[3] = status;
}

TNormi MakeNormi(int32_t code, int32_t annex, int32_t status) {
  TNormi n;
  SetNormi(code, annex, status, n);
  return n;
}

int32_t NormiStatusKind(int32_t status) {
  return (status & NormiStatusEN) != 0 ? 2 : 1;
}

bool IsObsoleteNormi(const TNormi& n) {
  const TCodeInfo* info = FindCode(n[1]);
  if (info == nullptr) return false;
  switch (info->Obsolete) {
    case TObsolete::No:
      return false;
    case TObsolete::Yes:
      return true;
    case TObsolete::WithEnv:
      // Status 0 is not obsolete here, although EffectiveNormiStatus reads it as 1 for a Eurocode
      // annex.
      return n[3] > 0 && (n[3] & NormiStatusEN) == 0;
  }
  return false;
}

int32_t EffectiveNormiStatus(const TNormi& n) {
  if (n[2] >= EurocodeBase && n[3] == 0) return 1;
  return n[3];
}

// The -1 only means different and gives no order to sort by. {161, 161, 0} equals {161, 161, 1},
// but {1, 1, 0} differs from {1, 1, 1}.
int32_t CompareNormi(const TNormi& a, const TNormi& b) {
  if (a[1] != b[1] || a[2] != b[2]) return -1;
  return EffectiveNormiStatus(a) == EffectiveNormiStatus(b) ? 0 : -1;
}

void StrToNormi(const std::string& prefix, const std::string& country, TNormi& n) {
  n[1] = EurocodeBase;
  const bool en = SameAsciiText(prefix, "EN");
  if (en || SameAsciiText(prefix, "ENV")) {
    for (const auto& c : CodeTable) {
      // The code test comes first because the national codes have a null country. An unknown
      // country keeps 160, while "EN" with "FIN" gives {161, 161, 2}.
      if (c.Code > EurocodeBase && SameAsciiText(country, c.Country)) {
        n[1] = c.Code;
        break;
      }
    }
    n[3] = en ? NormiStatusEN : NormiStatusENV;
  }
  n[2] = n[1];
}

void NormiToStr(const TNormi& n, std::string& prefix, std::string& country) {
  if (n[3] > 0xFFFF) RaiseRangeError();
  prefix = (n[3] & NormiStatusEN) != 0 ? "EN" : "ENV";
  const TCodeInfo* info = FindCode(n[1]);
  if (info != nullptr && info->Country != nullptr) country = info->Country;
}

std::string NormiFlagBitmapName(int32_t code, int32_t size, int32_t customIndex) {
  std::string name;
  // Code 0 is the custom code and has no table row, so it is handled before the lookup. Code 161
  // at size 22 gives "ECFINFLAG22Bmp".
  if (code == 0) {
    name = customIndex == 1 ? "CUSTOM1FLAG" : "CUSTOM0FLAG";
  } else if (const TCodeInfo* info = FindCode(code)) {
    name = info->FlagBase;
  } else {
    return {};
  }
  if (size == 22) name += "22";
  if (size == 29) name += "29";
  return name + "Bmp";
}

std::pair<int32_t, int32_t> NormiMatFlagBit(int32_t code) {
  for (const auto& b : MatBits)
    if (b.Codes[0] == code || b.Codes[1] == code) return {b.Word, b.Bit};
  return {0, 0};
}

void SetNormiMatFlag(TNormiMatFlags& flags, int32_t code) {
  // Bits of the present form reach at most 8192, so setting them never makes the second word
  // negative and never switches the form.
  if (flags[2] >= 0) {
    const auto [word, bit] = NormiMatFlagBit(code);
    if (word != 0) flags[word] |= bit;
    return;
  }
  uint32_t high = 0, low = 0;
  const uint32_t packed = PackedWord(flags[1]);
  PackedBits(code, high, low);
  // High bits up to 2^15 can reach the sign bit of the word; the form was never used so far,
  // and a word that would turn negative is refused rather than wrapped.
  const uint32_t result = packed | (high << 16) | low;
  flags[1] = CheckedCast<int32_t>(result);
}

bool TestOldMatFlag(int32_t packed, int32_t code, bool strict) {
  if (packed == 0) return !strict;
  const uint32_t word = PackedWord(packed);
  uint32_t high = 0, low = 0;
  PackedBits(code, high, low);
  // Both halves must hold their bit: a word with only code 22 is 4 * 65536 + 2, and code 21 fails
  // on its low bit 1.
  return ((word >> 16) & high) != 0 && (word & 0xFFFF & low) != 0;
}

bool NormiMatFlagValid(const TNormiMatFlags& flags, int32_t code, bool strict) {
  if (flags[1] == 0 && flags[2] == 0) return !strict;
  if (flags[2] < 0) return TestOldMatFlag(flags[1], code, strict);
  const auto [word, bit] = NormiMatFlagBit(code);
  // Reached only when the set is not empty, so a code without a bit passes here even when strict.
  if (word == 0) return true;
  return (flags[word] & bit) == bit;
}

}  // namespace korvalinjari
