/*
 * Hashes a byte string in one OpenSSL EVP call and spells the digest as hexadecimal text, throwing
 * when OpenSSL reports failure.
 */
#include "Sha512.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "Exceptions.h"

namespace korvalinjari {

std::string Sha512Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha512(), nullptr) != 1)
    throw Exception("SHA-512 digest failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    // The high four bits come first, so byte 0xA7 becomes "a7".
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0x0F];
  }
  return text;
}

}  // namespace korvalinjari
