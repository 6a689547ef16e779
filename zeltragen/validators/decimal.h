// Reading a text as a decimal integer, the way the validators read numbers.
#pragma once

#include <string_view>

#include "engine/fields.h"

namespace zg {

// Optional leading blanks, an optional "+" or "-", then one or more digits and
// nothing after them. Values too large for the validators' ranges saturate
// instead of overflowing, so they still compare as out of range.
inline bool readDecimalInteger(std::string_view text, long long& number) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  constexpr long long kSaturation = 1000000000000LL;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (!isDigitChar(static_cast<unsigned char>(text[i]))) return false;
    if (value < kSaturation) value = value * 10 + (text[i] - '0');
  }
  number = negative ? -value : value;
  return true;
}

}  // namespace zg
