// The writer of little-endian binary fields, shared by the binary file formats the program writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvalinjari {

// Builds little-endian fields into a block of bytes.
class TBinWriter {
 public:
  std::size_t Size() const { return FData.size(); }
  const std::string& Data() const { return FData; }
  std::string& Data() { return FData; }

  void WriteU8(uint8_t v);
  void WriteI16(int16_t v);
  void WriteU16(uint16_t v);
  void WriteI32(int32_t v);
  void WriteU32(uint32_t v);
  void WriteF64(double v);
  void WriteBytes(std::string_view bytes);
  void WriteZeros(std::size_t count);
  // A UTF-8 text as a length byte and `fieldLength` bytes of Windows-1252; a longer text is
  // cut to the field silently, the unused bytes are zero.
  void WriteShortString(std::string_view utf8, std::size_t fieldLength);

 private:
  std::string FData;
};

}  // namespace korvalinjari
