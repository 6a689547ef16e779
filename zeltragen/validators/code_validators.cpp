#include "validators/code_validators.h"

#include "engine/fields.h"

namespace zg {

namespace {

// The key of the argument by the validator's rule; false when there is none.
bool takeKey(const CodeValidator& v, std::string_view argument, std::string& key) {
  switch (v.key) {
    case CodeKey::WholeValue:
      if (!argument.empty() && argument.back() == '|') argument.remove_suffix(1);
      key.assign(argument);
      return true;
    case CodeKey::Exact: key.assign(argument); return true;
    case CodeKey::FirstN: {
      const std::size_t n = v.codes.find(' ') == std::string_view::npos ? v.codes.size() : v.codes.find(' ');
      key.assign(argument.substr(0, n));
      return true;
    }
    case CodeKey::FirstChar: key.assign(argument.substr(0, 1)); return true;
    case CodeKey::Digits:
    case CodeKey::FirstDigit:
    case CodeKey::SecondDigit:
    case CodeKey::FirstTwoDigits: {
      const std::string digits = filterDigits(argument);
      if (v.key == CodeKey::Digits) key = digits;
      else if (v.key == CodeKey::FirstDigit) key = digits.substr(0, 1);
      else if (v.key == CodeKey::SecondDigit) key = digits.size() > 1 ? digits.substr(1, 1) : std::string();
      else key = digits.size() > 1 ? digits.substr(0, 2) : digits;
      return !key.empty();
    }
  }
  return false;
}

char upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

bool inList(std::string_view codes, std::string_view key, bool anyCase) {
  while (!codes.empty()) {
    const std::size_t end = codes.find(' ');
    const std::string_view code = codes.substr(0, end);
    if (code.size() == key.size()) {
      bool same = true;
      for (std::size_t i = 0; i < code.size() && same; ++i)
        same = anyCase ? upper(code[i]) == upper(key[i]) : code[i] == key[i];
      if (same) return true;
    }
    if (end == std::string_view::npos) break;
    codes.remove_prefix(end + 1);
  }
  return false;
}

// A whole-value key reads as an integer with optional leading blanks and sign;
// every other key is a run of digits.
bool readNumber(std::string_view key, bool wholeValue, long long& number) {
  std::size_t i = 0;
  bool negative = false;
  if (wholeValue) {
    while (i < key.size() && key[i] == ' ') ++i;
    if (i < key.size() && (key[i] == '+' || key[i] == '-')) negative = key[i++] == '-';
  }
  if (i == key.size()) return false;
  number = 0;
  for (; i < key.size(); ++i) {
    if (!isDigitChar(static_cast<unsigned char>(key[i]))) return false;
    if (number < 1000000000LL) number = number * 10 + (key[i] - '0');
  }
  if (negative) number = -number;
  return true;
}

}  // namespace

bool checkCode(const CodeValidator& v, std::string_view argument) {
  if (isBlank(argument)) return false;
  std::string key;
  if (!takeKey(v, argument, key)) return false;
  switch (v.test) {
    case CodeTest::List: return inList(v.codes, key, false);
    case CodeTest::ListAnyCase: return inList(v.codes, key, true);
    case CodeTest::Range: {
      long long number = 0;
      if (!readNumber(key, v.key == CodeKey::WholeValue, number)) return false;
      return (number >= v.low && number <= v.high) || (v.codes == "9" && number == 9);
    }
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
