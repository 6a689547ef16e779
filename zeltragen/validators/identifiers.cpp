#include "validators/identifiers.h"

#include "engine/fields.h"

namespace zg {

namespace {
// Modulus-11 check digit of the weighted sum: 0 for remainders 0 and 1.
int checkDigit(int sum) {
  const int remainder = sum % 11;
  return remainder < 2 ? 0 : 11 - remainder;
}
}  // namespace

bool isValidCnpj(std::string_view value) {
  std::string digits = filterDigits(value);
  if (digits.empty()) return true;
  digits.resize(14, '0');  // missing digits are taken as zeros at the end
  static constexpr int kWeights1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int kWeights2[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int sum1 = 0, sum2 = 0;
  for (int i = 0; i < 12; ++i) sum1 += kWeights1[i] * (digits[static_cast<std::size_t>(i)] - '0');
  const int c1 = checkDigit(sum1);
  for (int i = 0; i < 12; ++i) sum2 += kWeights2[i] * (digits[static_cast<std::size_t>(i)] - '0');
  sum2 += kWeights2[12] * c1;
  const int c2 = checkDigit(sum2);
  return c1 == digits[12] - '0' && c2 == digits[13] - '0';
}

}  // namespace zg
