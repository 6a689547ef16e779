#include "validators/identifiers.h"

#include <algorithm>
#include <string>

#include "engine/fields.h"
#include "platform/ascii.h"
#include "validators/decimal.h"

namespace zg {

namespace {

// Modulus-11 check digit of the weighted sum: 0 for remainders 0 and 1.
int checkDigit(int sum) {
  const int remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}

// The first N digits of the value, missing ones taken as zeros at the end;
// false when the value has no digit at all.
template <std::size_t N>
bool checkedDigits(std::string_view value, char (&digits)[N]) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < value.size() && n < N; ++i)
    if (isDigitChar(static_cast<unsigned char>(value[i]))) digits[n++] = value[i];
  const bool any = n > 0;
  while (n < N) digits[n++] = '0';
  return any;
}

// Both check digits of a number whose last two digits are its check digits.
// The second weighs the body and the first check digit with `weights`; the
// first weighs the body alone with the same weights less the first.
template <std::size_t Body>
bool checkDigitsMatch(const char (&digits)[Body + 2], const int (&weights)[Body + 1]) {
  int sum1 = 0, sum2 = 0;
  for (std::size_t i = 0; i < Body; ++i) {
    const int digit = digits[i] - '0';
    sum1 += weights[i + 1] * digit;
    sum2 += weights[i] * digit;
  }
  const int c1 = checkDigit(sum1);
  sum2 += weights[Body] * c1;
  return c1 == digits[Body] - '0' && checkDigit(sum2) == digits[Body + 1] - '0';
}

// Each state as its two letters and a bar, the form the value is compared in.
constexpr std::string_view kStates[] = {"MG|", "SP|", "RJ|", "AL|", "AM|", "BA|", "DF|", "MS|", "MT|", "TO|",
                                        "AC|", "MA|", "RO|", "RR|", "PE|", "RS|", "PA|", "PB|", "CE|", "GO|",
                                        "SC|", "ES|", "AP|", "PI|", "RN|", "SE|", "PR|", "EX|"};

}  // namespace

bool isValidCnpj(std::string_view value) {
  char digits[14];
  if (!checkedDigits(value, digits)) return true;
  static constexpr int kWeights[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  return checkDigitsMatch<12>(digits, kWeights);
}

bool isValidCpf(std::string_view value) {
  char digits[11];
  if (!checkedDigits(value, digits)) return false;
  static constexpr int kWeights[10] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  return checkDigitsMatch<9>(digits, kWeights);
}

bool readStateCode(std::string_view value, char (&code)[2]) {
  std::size_t n = 0;
  bool blankAfter = false;
  for (const char ch : value) {
    const auto byte = static_cast<unsigned char>(ch);
    if (!isAlphaFieldChar(byte)) continue;
    if (byte == ' ') {
      blankAfter = n > 0;
      continue;
    }
    if (blankAfter || n == 2) return false;  // a blank inside, or a third character
    code[n++] = asciiUpper(ch);
  }
  return n == 2;
}

bool isValidState(std::string_view value) {
  char code[2];
  if (!readStateCode(value, code)) return false;
  for (const std::string_view entry : kStates)
    if (entry[0] == code[0] && entry[1] == code[1]) return true;
  return false;
}

bool isValidPostalCode(std::string_view value) {
  const std::string_view code = value.substr(0, 8);
  const std::string_view trimmed = trimControls(code);
  if (trimmed.empty() || trimmed == "|") return false;
  long long prefix = 0, number = 0;
  if (!readDecimalInteger(code.substr(0, 3), prefix) || !readDecimalInteger(code, number)) return false;
  if (number <= 1000000) return false;
  if (trimControls(code.substr(std::min<std::size_t>(5, code.size()))).size() < 3) return false;
  // The states' postal ranges (10..199, 200..289, ... 900..999) run without a gap.
  return prefix >= 10 && prefix <= 999;
}

}  // namespace zg
