// The cipher of the grand total and the serial number in "Config.ini".
//
// It is an obfuscation scheme, not security: it keeps the two values from
// being read or edited by eye, and an edited value deciphers to something
// that no longer matches the printer. Anyone holding these constants (or
// this program) deciphers and forges them. All the cipher's constants are
// here and nowhere else. A "Config.ini" written under one set of them is read
// correctly only under the same set: changing any of them makes every stored
// value fail its check until "Atualizar Tot. Geral e N° ECF" stores it again.
//
// Each byte is XORed with a key stream that the enciphered bytes drive, and
// the result is written with a 64-character alphabet: 4 characters per 3
// bytes (2 for a last single byte, 3 for a last pair).
// Decrypt(Encrypt(t, k), k) == t.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zeltrademo::cipher {

constexpr uint16_t kStartKey = 0x7A31;
constexpr uint16_t kMultiplier = 0x9E3B;
constexpr uint16_t kAddend = 0x3C6F;
// 64 distinct printable characters, none of which an INI file treats specially.
constexpr std::string_view kAlphabet = "PKCEek-8JBcIyUDr9isQNnOz42G0FgL6HYpaum1Vlf5XwAdhMt_Sobv73WTxjZqR";

constexpr bool IsCipherAlphabet(std::string_view alphabet) {
  if (alphabet.size() != 64) return false;
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    if (alphabet[i] <= ' ' || alphabet[i] > '~' || alphabet.find(alphabet[i]) != i) return false;
  }
  return true;
}
static_assert(IsCipherAlphabet(kAlphabet), "the alphabet must hold 64 distinct printable characters");

// The key after the enciphered byte c.
constexpr uint16_t NextKey(uint16_t key, unsigned char c) {
  return static_cast<uint16_t>((static_cast<uint32_t>(key) + c) * kMultiplier + kAddend);
}

// 4 characters per 3 bytes, 2 for a last single byte, 3 for a last pair.
constexpr std::size_t EncipheredSize(std::size_t plainSize) {
  return plainSize / 3 * 4 + (plainSize % 3 == 0 ? 0 : plainSize % 3 + 1);
}

// Writes EncipheredSize(plain.size()) characters to out: the key stream and
// the alphabet in one pass, a group of 3 enciphered bytes at a time.
constexpr void Encipher(std::string_view plain, uint16_t key, char* out) {
  uint32_t group = 0;  // the group's bytes, first byte lowest
  std::size_t held = 0;
  const auto emit = [&out](uint32_t value, std::size_t characters) {
    for (std::size_t i = 0; i < characters; ++i) *out++ = kAlphabet[(value >> (6 * i)) & 63];
  };
  for (const char ch : plain) {
    const auto c = static_cast<unsigned char>(static_cast<unsigned char>(ch) ^ (key >> 8));
    key = NextKey(key, c);
    group |= static_cast<uint32_t>(c) << (8 * held);
    if (++held == 3) {
      emit(group, 4);
      group = 0;
      held = 0;
    }
  }
  if (held > 0) emit(group, held + 1);
}

// A text enciphered while compiling, NUL-terminated.
template <std::size_t N>
constexpr auto EncipherLiteral(const char (&plain)[N], uint16_t key) {
  std::array<char, EncipheredSize(N - 1) + 1> out{};
  Encipher(std::string_view(plain, N - 1), key, out.data());
  return out;
}

std::string Encrypt(std::string_view text, uint16_t key);
std::string Decrypt(std::string_view text, uint16_t key);

}  // namespace zeltrademo::cipher
