// ASCII character tests for the register file's digits and codes: fixed
// ranges, never the C locale's, so every build reads a text the same way.
#pragma once

#include <string_view>

namespace zg {

constexpr bool isDigitChar(unsigned char ch) { return ch >= '0' && ch <= '9'; }

// True when every character is a digit 0..9 (so also for an empty text).
constexpr bool allDigits(std::string_view text) {
  for (const char ch : text)
    if (!isDigitChar(static_cast<unsigned char>(ch))) return false;
  return true;
}

// a..z as A..Z; every other byte, accented letters included, as it is.
constexpr char asciiUpper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

}  // namespace zg
