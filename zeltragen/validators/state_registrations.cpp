#include "validators/state_registrations.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/fields.h"
#include "platform/ascii.h"
#include "validators/identifiers.h"

namespace zg {

namespace {

// The longest forms have 14 digits (RO, PE's older form).
constexpr std::size_t kMaxLength = 14;

// A registration as the rules read it: its digits, after the "P" that may open it.
struct Registration {
  std::array<char, kMaxLength> text{};
  std::size_t length = 0;

  int digit(std::size_t i) const { return text[i] - '0'; }
  // The number its first n characters form (all digits where it is asked).
  long number(std::size_t n) const {
    long value = 0;
    for (std::size_t i = 0; i < n; ++i) value = value * 10 + digit(i);
    return value;
  }
};

// What a check digit must be, given the weighted sum of the registration's
// digits; the registration is there for the rules that depend on its number.
using DigitRule = int (*)(int sum, const Registration& registration);

// Modulus 11, the digit 11 - r; r = 0 or 1 (11 - r = 11 or 10) gives 0. The
// rules that compute (10 * sum) mod 11 with 10 becoming 0 (AL, RN) give the
// same digit, since 10 * sum = -sum (mod 11).
int mod11(int sum, const Registration&) {
  const int r = sum % 11;
  return r < 2 ? 0 : 11 - r;
}

// Modulus 11, the digit 11 - r less 10 when that is 10 or 11: r = 0 gives 1 and
// r = 1 gives 0 (RO, PE's older form).
int mod11LessTen(int sum, const Registration&) { return (11 - sum % 11) % 10; }

// Modulus 11, the last figure of the remainder: r = 10 gives 0 (SP).
int mod11LastFigure(int sum, const Registration&) { return sum % 11 % 10; }

// Modulus 10, the digit 10 - r; r = 0 gives 0 (BA's modulus-10 forms, MG's first digit).
int mod10(int sum, const Registration&) { return (10 - sum % 10) % 10; }

// Modulus 9, the remainder itself (RR).
int mod9(int sum, const Registration&) { return sum % 9; }

// AP: a constant p joins the sum and a digit d stands for r = 0, by the range of
// the first 8 digits: 03000001..03017000 p 5, d 0; 03017001..03019022 p 9,
// d 1; any other p 0, d 0. Then 11 - r, with 10 giving 0 and 11 giving d.
int amapa(int sum, const Registration& registration) {
  const long body = registration.number(8);
  int p = 0, d = 0;
  if (body >= 3000001 && body <= 3017000) {
    p = 5;
  } else if (body >= 3017001 && body <= 3019022) {
    p = 9;
    d = 1;
  }
  const int digit = 11 - (sum + p) % 11;
  return digit == 11 ? d : digit % 10;
}

// GO: modulus 11, r = 0 gives 0; r = 1 gives 1 when the first 8 digits lie in
// 10103105..10119997 (registrations issued under that older rule), else 0;
// any other r gives 11 - r.
int goias(int sum, const Registration& registration) {
  const int r = sum % 11;
  if (r == 0) return 0;
  if (r == 1) {
    const long body = registration.number(8);
    return body >= 10103105 && body <= 10119997 ? 1 : 0;
  }
  return 11 - r;
}

struct CheckDigit {
  std::uint8_t position = 0;
  // The weight of each character of the registration, by position; 0: not weighed.
  std::array<std::uint8_t, kMaxLength> weights{};
  DigitRule rule = nullptr;        // none: no check digit
  bool addProductFigures = false;  // the figures of each product are added, not the product (MG)
};

// The prefixes a form may open with, as blank-separated patterns of one
// character a place: a digit, "P", "?" for any digit, or the digits in
// brackets that may stand there ("1[015] 2?"). Without prefixes a form opens
// with any digit. Patterns are taken apart when the library is built: each
// place becomes the set of characters it allows.
class Prefixes {
 public:
  constexpr Prefixes() = default;
  constexpr Prefixes(const char* text) {  // NOLINT: written as text in the table
    for (std::string_view rest(text); !rest.empty();) {
      if (rest.front() == ' ') {
        rest.remove_prefix(1);
        continue;
      }
      if (count_ == kMaxPatterns) throw "too many prefixes";
      Pattern& pattern = patterns_[count_++];
      while (!rest.empty() && rest.front() != ' ') {
        if (pattern.length == kMaxLength) throw "a prefix longer than any registration";
        std::uint16_t& allowed = pattern.allowed[pattern.length++];
        const char ch = rest.front();
        rest.remove_prefix(1);
        if (ch == '?') {
          allowed = kAnyDigit;
        } else if (ch == '[') {
          for (; !rest.empty() && rest.front() != ']'; rest.remove_prefix(1)) allowed |= bitOf(rest.front());
          if (rest.empty()) throw "a [ without its ]";
          rest.remove_prefix(1);
        } else {
          allowed = bitOf(ch);
        }
      }
    }
  }

  bool opens(const Registration& registration) const {
    if (count_ == 0) return registration.text[0] != 'P';
    for (std::size_t p = 0; p < count_; ++p) {
      const Pattern& pattern = patterns_[p];
      if (pattern.length > registration.length) continue;
      std::size_t i = 0;
      while (i < pattern.length && (pattern.allowed[i] & placeBit(registration.text[i])) != 0) ++i;
      if (i == pattern.length) return true;
    }
    return false;
  }

 private:
  static constexpr std::size_t kMaxPatterns = 4;
  static constexpr std::uint16_t kAnyDigit = 0x3FF;
  // Digits 0..9 are bits 0..9 and "P" bit 10: the characters a registration holds.
  static std::uint16_t placeBit(char ch) { return static_cast<std::uint16_t>(1 << (ch == 'P' ? 10 : ch - '0')); }
  static constexpr std::uint16_t bitOf(char ch) {
    if (ch == 'P') return 1 << 10;
    if (ch < '0' || ch > '9') throw "a prefix holds digits, \"P\", \"?\" and [digits] only";
    return static_cast<std::uint16_t>(1 << (ch - '0'));
  }
  struct Pattern {
    std::array<std::uint16_t, kMaxLength> allowed{};
    std::size_t length = 0;
  };
  std::array<Pattern, kMaxPatterns> patterns_{};
  std::size_t count_ = 0;
};

// One form a state issues: its exact length, the prefixes it may open with and
// its check digits.
struct RegistrationForm {
  std::uint8_t length = 0;  // 0: no form
  Prefixes prefixes;
  std::array<CheckDigit, 2> checks{};
};

struct StateRules {
  char code[3];
  std::array<RegistrationForm, 4> forms{};
};

// Weights 9 8 7 6 5 4 3 2 over the first 8 digits: the rule of most 9-digit forms.
constexpr std::array<std::uint8_t, kMaxLength> kNineToTwo = {9, 8, 7, 6, 5, 4, 3, 2};

// The rules of the 27 units, one row each, with every form the unit issues.
// Each row's comment works one registration by hand.
// clang-format off
constexpr StateRules kStateRules[] = {
    // AC 01.004.823/001-12: 0 1 0 0 4 8 2 3 0 0 1 by 4 3 2 9 8 7 6 5 4 3 2 = 3+32+56+12+15+2 = 120,
    // r 10, 11 - 10 = 1; with the 1, by 5 4 3 2 9 8 7 6 5 4 3 2: 4+36+64+14+18+3+2 = 141, r 9, 2.
    {"AC", {{{13, "01", {{{11, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, mod11},
                          {12, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, mod11}}}}}}},
    // AL 24000004-8: 2 4 0 0 0 0 0 4 by 9..2 = 18+32+8 = 58; 580 mod 11 = 8 (11 - 58 mod 11 = 11 - 3).
    // The third digit (company type 0, 3, 5, 7, 8 in some tables) is not checked: the tables disagree.
    {"AL", {{{9, "24", {{{8, kNineToTwo, mod11}}}}}}},
    // AM 05.334.305-0: 0 5 3 3 4 3 0 5 by 9..2 = 40+21+18+20+12+10 = 121, r 0, so 0.
    {"AM", {{{9, "", {{{8, kNineToTwo, mod11}}}}}}},
    // AP 03.012.345-9: 03012345 lies in the first range, p 5: 5 + 24+6+10+12+12+10 = 79, r 2, 9.
    {"AP", {{{9, "03", {{{8, kNineToTwo, amapa}}}}}}},
    // BA, two check digits, the second (last) worked first, modulus 10 or 11 by the first digit (8
    // digits) or the second (9 digits): 0 1 2 3 4 5 8 take 10, 6 7 9 take 11. The first check digit
    // weighs the body and the second check digit.
    // 123456-63: 1 2 3 4 5 6 by 7..2 = 7+12+15+16+15+12 = 77, r 7, 10 - 7 = 3; 1 2 3 4 5 6 and
    // the 3 by 8..2 = 8+14+18+20+20+18+6 = 104, r 4, 6.
    // 612345-57: 6 1 2 3 4 5 by 7..2 = 42+6+10+12+12+10 = 92, mod 11 r 4, 7; with the 7 by 8..2:
    // 48+7+12+15+16+15+14 = 127, r 6, 5.
    // 1000003-06: 1 0 0 0 0 0 3 by 8..2 = 8+6 = 14, r 4, 6; with the 6 by 9..2: 9+9+12 = 30, r 0, 0.
    {"BA", {{{8, "[0123458]", {{{6, {8, 7, 6, 5, 4, 3, 0, 2}, mod10}, {7, {7, 6, 5, 4, 3, 2}, mod10}}}},
             {8, "[679]", {{{6, {8, 7, 6, 5, 4, 3, 0, 2}, mod11}, {7, {7, 6, 5, 4, 3, 2}, mod11}}}},
             {9, "?[0123458]", {{{7, {9, 8, 7, 6, 5, 4, 3, 0, 2}, mod10}, {8, {8, 7, 6, 5, 4, 3, 2}, mod10}}}},
             {9, "?[679]", {{{7, {9, 8, 7, 6, 5, 4, 3, 0, 2}, mod11}, {8, {8, 7, 6, 5, 4, 3, 2}, mod11}}}}}}},
    // CE 06000001-5: 0 6 0 0 0 0 0 1 by 9..2 = 48+2 = 50, r 6, 5. No prefix: the usual 06 is not a rule.
    {"CE", {{{9, "", {{{8, kNineToTwo, mod11}}}}}}},
    // DF 07.300001.001-09: 0 7 3 0 0 0 0 1 0 0 1 by 4 3 2 9 8 7 6 5 4 3 2 = 21+6+5+2 = 34, r 1, 0;
    // with the 0 by 5 4 3 2 9 8 7 6 5 4 3 2: 28+9+6+3 = 46, r 2, 9. Prefix 07, and 08 since 07 ran out.
    {"DF", {{{13, "0[78]", {{{11, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, mod11},
                             {12, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, mod11}}}}}}},
    // ES 99999999-0: 9 * (9+8+7+6+5+4+3+2) = 396, r 0, 0.
    {"ES", {{{9, "", {{{8, kNineToTwo, mod11}}}}}}},
    // GO 10.987.654-7: 1 0 9 8 7 6 5 4 by 9..2 = 9+63+48+35+24+15+8 = 202, r 4, 7.
    // 10.103.931-1: 1 0 1 0 3 9 3 1 by 9..2 = 9+7+15+36+9+2 = 78, r 1, within 10103105..10119997: 1.
    // Prefixes 10, 11 and 15 (older tables) and 20 to 29 (issued since 2023). 11.094.402 was issued
    // with both check digits 0 and 1; its rule gives 0 (r 1), and 1 stands as its own form.
    {"GO", {{{9, "1[015] 2?", {{{8, kNineToTwo, goias}}}}, {9, "110944021", {}}}}},
    // MA 12000038-5: 1 2 0 0 0 0 3 8 by 9..2 = 9+16+9+16 = 50, r 6, 5.
    {"MA", {{{9, "12", {{{8, kNineToTwo, mod11}}}}}}},
    // MG 062.307.904/0081: the first check digit adds the figures of the products of 0 6 2 (0) 3 0 7
    // 9 0 4 0 0 by 1 2 1 2 ..., a 0 put after the 3-digit municipality (it adds nothing, so the
    // weights here skip it): 0 + 1+2 + 2 + 3 + 7 + 1+8 + 8 = 32, 40 - 32 = 8; the second weighs
    // 0 6 2 3 0 7 9 0 4 0 0 8 by 3 2 11 10 9 8 7 6 5 4 3 2: 12+22+30+56+63+20+16 = 219, r 10, 1.
    {"MG", {{{13, "", {{{11, {1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2}, mod10, true},
                        {12, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, mod11}}}}}}},
    // MS 28.519.463-1: 2 8 5 1 9 4 6 3 by 9..2 = 18+64+35+6+45+16+18+6 = 208, r 10, 1.
    {"MS", {{{9, "28", {{{8, kNineToTwo, mod11}}}}}}},
    // MT 0013000001-9: 0 0 1 3 0 0 0 0 0 1 by 3 2 9 8 7 6 5 4 3 2 = 9+24+2 = 35, r 2, 9. Exactly 11
    // digits: a shorter number is not filled with zeros.
    {"MT", {{{11, "", {{{10, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, mod11}}}}}}},
    // PA 15-999999-5: 1 5 9 9 9 9 9 9 by 9..2 = 9+40+63+54+45+36+27+18 = 292, r 6, 5.
    // 75-979203-8 (prefix 75, of the newer registrations): 63+40+63+42+45+8+6 = 267, r 3, 8.
    {"PA", {{{9, "[17]5", {{{8, kNineToTwo, mod11}}}}}}},
    // PB 06000001-5: as CE, 50, r 6, 5.
    {"PB", {{{9, "", {{{8, kNineToTwo, mod11}}}}}}},
    // PE 0321418-40: 0 3 2 1 4 1 8 by 8..2 = 21+12+5+16+3+16 = 73, r 7, 4; with the 4 by 9..2:
    // 24+14+6+20+4+24+8 = 100, r 1, 0.
    // The older 14-digit form, kept since older documents carry it: 18.1.001.0000004-9: 1 8 1 0 0 1 0
    // 0 0 0 0 0 4 by 5 4 3 2 1 9 8 7 6 5 4 3 2 = 5+32+3+9+8 = 57, r 2, 9.
    {"PE", {{{9, "", {{{7, {8, 7, 6, 5, 4, 3, 2}, mod11}, {8, kNineToTwo, mod11}}}},
             {14, "", {{{13, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}, mod11LessTen}}}}}}},
    // PI 01234567-9: 0 1 2 3 4 5 6 7 by 9..2 = 8+14+18+20+20+18+14 = 112, r 2, 9.
    {"PI", {{{9, "", {{{8, kNineToTwo, mod11}}}}}}},
    // PR 123.45678-50: 1 2 3 4 5 6 7 8 by 3 2 7 6 5 4 3 2 = 3+4+21+24+25+24+21+16 = 138, r 6, 5;
    // with the 5 by 4 3 2 7 6 5 4 3 2: 4+6+6+28+30+30+28+24+10 = 166, r 1, 0.
    {"PR", {{{10, "", {{{8, {3, 2, 7, 6, 5, 4, 3, 2}, mod11}, {9, {4, 3, 2, 7, 6, 5, 4, 3, 2}, mod11}}}}}}},
    // RJ 99.999.99-3: 9 * (2+7+6+5+4+3+2) = 261, r 8, 3.
    {"RJ", {{{8, "", {{{7, {2, 7, 6, 5, 4, 3, 2}, mod11}}}}}}},
    // RN 20.040.040-1: 2 0 0 4 0 0 4 0 by 9..2 = 18+24+12 = 54; 540 mod 11 = 1 (11 - 54 mod 11 = 11 - 10).
    // 20.0.040.040-0: 2 0 0 0 4 0 0 4 0 by 10..2 = 20+24+12 = 56; 560 mod 11 = 10, so 0 (r 1).
    {"RN", {{{9, "20", {{{8, kNineToTwo, mod11}}}},
             {10, "20", {{{9, {10, 9, 8, 7, 6, 5, 4, 3, 2}, mod11}}}}}}},
    // RO 0000000062521-3: 6 2 5 2 1 by 6 5 4 3 2 (the weights of the last five places) = 36+10+20+6+2
    // = 74, r 8, 3. Only the 14-digit form: every older 9-digit number (municipality + 5 digits +
    // the same check digit) was rewritten into it in 2000.
    {"RO", {{{14, "", {{{13, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, mod11LessTen}}}}}}},
    // RR 24006628-1: 2 4 0 0 6 6 2 8 by 1 2 3 4 5 6 7 8 = 2+8+30+36+14+64 = 154, mod 9 = 1.
    {"RR", {{{9, "24", {{{8, {1, 2, 3, 4, 5, 6, 7, 8}, mod9}}}}}}},
    // RS 224/3658792: 2 2 4 3 6 5 8 7 9 by 2 9 8 7 6 5 4 3 2 = 4+18+32+21+36+25+32+21+18 = 207, r 9, 2.
    // The first three digits (municipality, and newer series 800, 900) are not checked.
    {"RS", {{{10, "", {{{9, {2, 9, 8, 7, 6, 5, 4, 3, 2}, mod11}}}}}}},
    // SC 251.040.852: 2 5 1 0 4 0 8 5 by 9..2 = 18+40+7+20+24+10 = 119, r 9, 2.
    {"SC", {{{9, "", {{{8, kNineToTwo, mod11}}}}}}},
    // SE 27123456-3: 2 7 1 2 3 4 5 6 by 9..2 = 18+56+7+12+15+16+15+12 = 151, r 8, 3.
    {"SE", {{{9, "", {{{8, kNineToTwo, mod11}}}}}}},
    // SP 110.042.490.114: 1 1 0 0 4 2 4 9 by 1 3 4 5 6 7 8 10 = 1+3+24+14+32+90 = 164, r 10, 0 (the
    // ninth digit); 1 1 0 0 4 2 4 9 0 1 1 by 3 2 10 9 8 7 6 5 4 3 2 = 3+2+32+14+24+45+3+2 = 125, r 4.
    // Rural producer P-01100424.3/002: 0 1 1 0 0 4 2 4 by 1 3 4 5 6 7 8 10 = 3+4+28+16+40 = 91, r 3,
    // the digit after the eighth; the last three digits are a sequence, unchecked.
    {"SP", {{{12, "", {{{8, {1, 3, 4, 5, 6, 7, 8, 10}, mod11LastFigure},
                        {11, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}, mod11LastFigure}}}},
             {13, "P", {{{9, {0, 1, 3, 4, 5, 6, 7, 8, 10}, mod11LastFigure}}}}}}},
    // TO 46.650.975-8 (9 digits, issued since 2002): 4 6 6 5 0 9 7 5 by 9..2 = 36+48+42+30+36+21+10
    // = 223, r 3, 8. The 11-digit form 29 01 022783-6, whose third and fourth digits (01, 02, 03 or
    // 99) are not weighed: 2 9 0 2 2 7 8 3 by 9..2 = 18+72+12+10+28+24+6 = 170, r 5, 6.
    {"TO", {{{9, "", {{{8, kNineToTwo, mod11}}}},
             {11, "??0[123] ??99", {{{10, {9, 8, 0, 0, 7, 6, 5, 4, 3, 2}, mod11}}}}}}},
};
// clang-format on

const StateRules* rulesOf(std::string_view state) {
  char code[2];
  if (!readStateCode(state, code)) return nullptr;
  for (const StateRules& rules : kStateRules)
    if (rules.code[0] == code[0] && rules.code[1] == code[1]) return &rules;
  return nullptr;
}

// "ISENTO" in any case: exempt businesses write it instead of a number.
bool isExempt(std::string_view text) {
  constexpr std::string_view kExempt = "ISENTO";
  return text.size() == kExempt.size() &&
         std::equal(text.begin(), text.end(), kExempt.begin(), [](char a, char b) { return asciiUpper(a) == b; });
}

bool isMaskChar(char ch) { return ch == '.' || ch == '/' || ch == '-' || ch == ' '; }

// The digits of the registration and the "P" that may open it, the mask left
// out; false on any other character or when it is longer than any form.
bool readRegistration(std::string_view text, Registration& out) {
  for (const char ch : text) {
    if (isMaskChar(ch)) continue;
    const bool opening = out.length == 0 && (ch == 'P' || ch == 'p');
    if (!opening && !isDigitChar(static_cast<unsigned char>(ch))) return false;
    if (out.length == kMaxLength) return false;
    out.text[out.length++] = opening ? 'P' : ch;
  }
  return true;
}

bool checkDigitHolds(const CheckDigit& check, const Registration& registration) {
  int sum = 0;
  for (std::size_t i = 0; i < registration.length; ++i) {
    if (check.weights[i] == 0) continue;
    const int product = check.weights[i] * registration.digit(i);
    sum += check.addProductFigures ? product / 10 + product % 10 : product;
  }
  return check.rule(sum, registration) == registration.digit(check.position);
}

bool isFormOf(const RegistrationForm& form, const Registration& registration) {
  if (form.length != registration.length || !form.prefixes.opens(registration)) return false;
  for (const CheckDigit& check : form.checks)
    if (check.rule != nullptr && !checkDigitHolds(check, registration)) return false;
  return true;
}

}  // namespace

bool isRegistrationState(std::string_view state) { return rulesOf(state) != nullptr; }

bool isValidStateRegistration(std::string_view registration, std::string_view state) {
  const std::string_view text = trimControls(registration);
  if (text.empty()) return true;
  const StateRules* rules = rulesOf(state);
  if (rules == nullptr) return false;
  if (isExempt(text)) return true;
  Registration number;
  if (!readRegistration(text, number) || number.length == 0) return false;
  for (const RegistrationForm& form : rules->forms)
    if (isFormOf(form, number)) return true;
  return false;
}

}  // namespace zg
