#include "validators/identifiers.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/fields.h"
#include "validators/decimal.h"

namespace zg {

namespace {

// Modulus-11 check digit of the weighted sum: 0 for remainders 0 and 1.
int checkDigit(int sum) {
  const int remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}

// The first `count` digits of the value, missing ones taken as zeros at the
// end; empty when the value has no digit at all.
std::string checkedDigits(std::string_view value, std::size_t count) {
  std::string digits = filterDigits(value);
  if (!digits.empty()) digits.resize(count, '0');
  return digits;
}

// Both check digits of a number whose last two digits are its check digits:
// the first weighs the body, the second the body and the first check digit.
bool checkDigitsMatch(std::string_view digits, std::span<const int> firstWeights, std::span<const int> secondWeights) {
  const std::size_t body = firstWeights.size();
  int sum1 = 0, sum2 = 0;
  for (std::size_t i = 0; i < body; ++i) sum1 += firstWeights[i] * (digits[i] - '0');
  const int c1 = checkDigit(sum1);
  for (std::size_t i = 0; i < body; ++i) sum2 += secondWeights[i] * (digits[i] - '0');
  sum2 += secondWeights[body] * c1;
  const int c2 = checkDigit(sum2);
  return c1 == digits[body] - '0' && c2 == digits[body + 1] - '0';
}

// Each state as its two letters and a bar, the form the value is compared in.
constexpr std::string_view kStates[] = {"MG|", "SP|", "RJ|", "AL|", "AM|", "BA|", "DF|", "MS|", "MT|", "TO|",
                                        "AC|", "MA|", "RO|", "RR|", "PE|", "RS|", "PA|", "PB|", "CE|", "GO|",
                                        "SC|", "ES|", "AP|", "PI|", "RN|", "SE|", "PR|", "EX|"};

}  // namespace

bool isValidCnpj(std::string_view value) {
  const std::string digits = checkedDigits(value, 14);
  if (digits.empty()) return true;
  static constexpr int kWeights1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int kWeights2[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  return checkDigitsMatch(digits, kWeights1, kWeights2);
}

bool isValidCpf(std::string_view value) {
  const std::string digits = checkedDigits(value, 11);
  if (digits.empty()) return false;
  static constexpr int kWeights1[9] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int kWeights2[10] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  return checkDigitsMatch(digits, kWeights1, kWeights2);
}

// Every registration is accepted for now: the registration's rules differ per
// state (length, check digits, weights). A real check goes here, chosen by the
// state code, and must keep accepting what callers pass today when the state
// is unknown or empty.
bool isValidStateRegistration(std::string_view /*registration*/, std::string_view /*state*/) { return true; }

bool isValidState(std::string_view value) {
  std::string text = filterAlphaChars(value);
  if (text.empty()) return false;
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  std::string state(trimControls(text));
  if (state.empty() || state.back() != '|') state += '|';
  for (const std::string_view entry : kStates)
    if (state == entry) return true;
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
