#include "cipher.h"

#include <algorithm>

namespace zeltrademo::cipher {

namespace {

// Each alphabet character's index; every other character reads as 0.
constexpr std::array<unsigned char, 256> kInverse = [] {
  std::array<unsigned char, 256> inverse{};
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    inverse[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
  return inverse;
}();

}  // namespace

std::string Encrypt(std::string_view text, uint16_t key) {
  std::string out(EncipheredSize(text.size()), '\0');
  Encipher(text, key, out.data());
  return out;
}

std::string Decrypt(std::string_view text, uint16_t key) {
  // The alphabet back to bytes: g characters give g - 1 bytes; a last lone character gives none.
  std::string plain;
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const std::size_t characters = std::min<std::size_t>(4, text.size() - at);
    uint32_t group = 0;
    for (std::size_t i = 0; i < characters; ++i)
      group |= static_cast<uint32_t>(kInverse[static_cast<unsigned char>(text[at + i])]) << (6 * i);
    for (std::size_t i = 0; i + 1 < characters; ++i) plain += static_cast<char>((group >> (8 * i)) & 0xff);
  }
  // Then the key stream, driven by the enciphered bytes as when enciphering.
  for (char& ch : plain) {
    const auto c = static_cast<unsigned char>(ch);
    ch = static_cast<char>(c ^ (key >> 8));
    key = NextKey(key, c);
  }
  return plain;
}

}  // namespace zeltrademo::cipher
