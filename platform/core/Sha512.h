// SHA-512 digests.
#pragma once

#include <string>
#include <string_view>

namespace korvalinjari {

// The SHA-512 digest of the bytes, as 128 lower-case hexadecimal digits.
std::string Sha512Hex(std::string_view bytes);

}  // namespace korvalinjari
