/*
 * Appends fields to one growing string, shifting integers out lowest byte first, so the result
 * does not depend on the machine's byte order.
 */
#include "BinWriter.h"

#include <bit>

#include "Cp1252.h"

namespace korvalinjari {

void TBinWriter::WriteU8(uint8_t v) {
  FData.push_back(static_cast<char>(v));
}

void TBinWriter::WriteU16(uint16_t v) {
  FData.push_back(static_cast<char>(v & 0xFF));
  FData.push_back(static_cast<char>(v >> 8));
}

void TBinWriter::WriteI16(int16_t v) {
  WriteU16(static_cast<uint16_t>(v));
}

void TBinWriter::WriteU32(uint32_t v) {
  for (int i = 0; i < 4; ++i)
    FData.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void TBinWriter::WriteI32(int32_t v) {
  WriteU32(static_cast<uint32_t>(v));
}

void TBinWriter::WriteF64(double v) {
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i)
    FData.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

void TBinWriter::WriteBytes(std::string_view bytes) {
  FData.append(bytes);
}

void TBinWriter::WriteZeros(std::size_t count) {
  FData.append(count, '\0');
}

void TBinWriter::WriteShortString(std::string_view utf8, std::size_t fieldLength) {
  // Converting before cutting makes the limit count single-byte characters, so no UTF-8 sequence
  // is split.
  std::string bytes = Utf8ToCp1252(utf8);
  if (bytes.size() > fieldLength) bytes.resize(fieldLength);
  // The length must fit its one byte: 280 characters in a 300-byte field become 255, then 45
  // zeros.
  if (bytes.size() > 255) bytes.resize(255);
  WriteU8(static_cast<uint8_t>(bytes.size()));
  FData.append(bytes);
  WriteZeros(fieldLength - bytes.size());
}

}  // namespace korvalinjari
