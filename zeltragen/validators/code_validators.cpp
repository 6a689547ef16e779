#include "validators/code_validators.h"

#include <string>

#include "engine/fields.h"
#include "validators/decimal.h"

namespace zg {

namespace {

constexpr std::size_t npos = std::string_view::npos;

char upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

// The width of a list's codes: the length of its first code.
std::size_t codeWidth(std::string_view codes) { return codes.substr(0, codes.find_first_of(" .")).size(); }

bool sameCode(std::string_view code, std::string_view key, bool anyCase) {
  if (code.size() != key.size()) return false;
  for (std::size_t i = 0; i < code.size(); ++i)
    if (anyCase ? upper(code[i]) != upper(key[i]) : code[i] != key[i]) return false;
  return true;
}

// "from..to": every code of digits of that width between the two.
bool inSpan(std::string_view from, std::string_view to, std::string_view key) {
  if (key.size() != from.size()) return false;
  for (const char ch : key)
    if (!isDigitChar(static_cast<unsigned char>(ch))) return false;
  return key >= from && key <= to;
}

bool inList(std::string_view codes, std::string_view key, bool anyCase) {
  while (!codes.empty()) {
    const std::size_t end = codes.find(' ');
    const std::string_view code = codes.substr(0, end);
    const std::size_t dots = code.find("..");
    if (dots == npos ? sameCode(code, key, anyCase) : inSpan(code.substr(0, dots), code.substr(dots + 2), key))
      return true;
    if (end == npos) break;
    codes.remove_prefix(end + 1);
  }
  return false;
}

std::string_view digitKey(CodeKey rule, std::string_view digits) {
  switch (rule) {
    case CodeKey::FirstDigit:
      return digits.substr(0, 1);
    case CodeKey::SecondDigit:
      return digits.size() > 1 ? digits.substr(1, 1) : std::string_view();
    case CodeKey::FirstTwoDigits:
      return digits.substr(0, 2);
    default:
      return digits;
  }
}

bool inRange(const CodeValidator& v, std::string_view key, std::string_view digits) {
  long long number = 0;
  if (!readDecimalInteger(key, number)) return false;
  if (number >= v.low && number <= v.high) return true;
  if (v.codes.empty()) return false;
  // A second digit alone can never be a two-digit extra code: the first two
  // digits are read for it instead ("99" and "9-9" give 99).
  long long extra = 0, candidate = number;
  if (v.key == CodeKey::SecondDigit && !readDecimalInteger(digits.substr(0, 2), candidate)) return false;
  return readDecimalInteger(v.codes, extra) && candidate == extra;
}

}  // namespace

bool checkCode(const CodeValidator& v, std::string_view argument) {
  if (isBlank(argument)) return false;
  std::string digits;
  std::string_view key = argument;
  switch (v.key) {
    case CodeKey::WholeValue:
      if (key.back() == '|') key.remove_suffix(1);
      break;
    case CodeKey::Exact:
      break;
    case CodeKey::FirstN:
      key = argument.substr(0, codeWidth(v.codes));
      break;
    case CodeKey::FirstChar:
      key = argument.substr(0, 1);
      break;
    case CodeKey::Digits:
    case CodeKey::FirstDigit:
    case CodeKey::SecondDigit:
    case CodeKey::FirstTwoDigits:
      digits = filterDigits(argument);
      key = digitKey(v.key, digits);
      if (key.empty()) return false;
      break;
  }
  switch (v.test) {
    case CodeTest::List:
      return inList(v.codes, key, false);
    case CodeTest::ListAnyCase:
      return inList(v.codes, key, true);
    case CodeTest::Range:
      return inRange(v, key, digits);
  }
  return false;
}

bool checkCstIcms(std::string_view argument) {
  if (isBlank(argument)) return false;
  if (argument.size() >= 3 && argument[0] >= '0' && argument[0] <= '2' &&
      inList("00 10 20 30 40 41 50 51 60 70 90", argument.substr(1, 2), false))
    return true;
  return inList("101 102 103 201 202 203 300 400 500 900", argument, false);
}

}  // namespace zg
