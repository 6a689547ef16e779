#include "validators/code_validators.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "engine/fields.h"
#include "platform/ascii.h"
#include "validators/decimal.h"

namespace zg {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The lists of codes are compiled, when the library is built, into sorted
// intervals of packed keys, so a lookup is a binary search instead of a walk
// through the text. A key packs its characters big-endian under its length:
// keys of one length compare as their texts do, keys of different lengths
// never fall in one interval.
constexpr std::size_t kMaxPackedLength = 7;

constexpr std::uint64_t packKey(std::string_view text, bool anyCase) {
  std::uint64_t key = text.size();
  for (const char ch : text) key = key << 8 | static_cast<unsigned char>(anyCase ? asciiUpper(ch) : ch);
  return key;
}

// One code (low == high), or a span "from..to": every code of digits of that
// width from `from` to `to`.
struct CodeInterval {
  std::uint64_t low = 0, high = 0;
  bool span = false;
};

// The words of a list, separated by blanks.
constexpr std::size_t countCodes(std::string_view codes) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (codes[i] != ' ' && (i == 0 || codes[i - 1] == ' ')) ++n;
  return n;
}

template <std::size_t N>
struct CompiledCodes {
  std::array<CodeInterval, N> intervals{};
  std::size_t width = 0;  // the width of the first code: how much of the argument a FirstN key takes
};

// Throws (a build error, since it runs at compile time) on a list it cannot
// look up exactly: a code too long to pack, a span whose ends differ in width
// or run backwards, codes that overlap.
template <std::size_t N>
constexpr CompiledCodes<N> compileCodes(std::string_view codes, bool anyCase) {
  CompiledCodes<N> out;
  out.width = codes.substr(0, codes.find_first_of(" .")).size();
  std::size_t n = 0;
  while (!codes.empty()) {
    if (codes.front() == ' ') {
      codes.remove_prefix(1);
      continue;
    }
    const std::string_view word = codes.substr(0, codes.find(' '));
    codes.remove_prefix(word.size());
    const std::size_t dots = word.find("..");
    const std::string_view from = word.substr(0, dots);
    const std::string_view to = dots == npos ? word : word.substr(dots + 2);
    if (from.size() > kMaxPackedLength || from.size() != to.size()) throw "code too long, or span ends of two widths";
    out.intervals[n++] = {packKey(from, anyCase), packKey(to, anyCase), dots != npos};
  }
  std::sort(out.intervals.begin(), out.intervals.end(),
            [](const CodeInterval& a, const CodeInterval& b) { return a.low < b.low; });
  for (std::size_t i = 0; i < N; ++i) {
    if (out.intervals[i].low > out.intervals[i].high) throw "a span runs backwards";
    if (i > 0 && out.intervals[i].low <= out.intervals[i - 1].high) throw "codes of a list overlap";
  }
  return out;
}

struct CodeList {
  std::span<const CodeInterval> intervals;
  std::size_t width;
  bool anyCase;
};

template <std::size_t N>
constexpr CodeList listOf(const CompiledCodes<N>& compiled, bool anyCase) {
  return {compiled.intervals, compiled.width, anyCase};
}

template <std::size_t I>
inline constexpr auto kCompiled = compileCodes<countCodes(kCodeValidators[I].codes)>(kCodeValidators[I].codes,
                                                                                     kCodeValidators[I].test ==
                                                                                         CodeTest::ListAnyCase);

// Every validator's list, by CodeValidatorId (a range test's list holds its extra value).
constexpr CodeList kLists[] = {
#define ZG_CODE_LIST(name, key, test, codes, low, high) \
  listOf(kCompiled<static_cast<std::size_t>(CodeValidatorId::name)>, CodeTest::test == CodeTest::ListAnyCase),
    ZG_CODE_VALIDATORS(ZG_CODE_LIST)
#undef ZG_CODE_LIST
};

// The key equals a code of the list (letters a..z as A..Z in an any-case
// list), or is a code of digits within one of its spans.
bool inList(const CodeList& list, std::string_view key) {
  if (key.size() > kMaxPackedLength) return false;
  const std::uint64_t packed = packKey(key, list.anyCase);
  // Sorted and apart, the intervals end in order too: the first that ends at
  // or after the key is the only one that can hold it.
  const auto it = std::lower_bound(list.intervals.begin(), list.intervals.end(), packed,
                                   [](const CodeInterval& c, std::uint64_t k) { return c.high < k; });
  if (it == list.intervals.end() || it->low > packed) return false;
  return !it->span || allDigits(key);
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

// The first two decimal digits of the text, or fewer.
std::string_view leadingDigits(std::string_view text, char (&buffer)[2]) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size() && n < 2; ++i)
    if (isDigitChar(static_cast<unsigned char>(text[i]))) buffer[n++] = text[i];
  return {buffer, n};
}

}  // namespace

bool checkCode(CodeValidatorId id, std::string_view argument) {
  const CodeValidator& v = kCodeValidators[static_cast<std::size_t>(id)];
  const CodeList& list = kLists[static_cast<std::size_t>(id)];
  if (isBlank(argument)) return false;
  std::string allDigitsOfArgument;
  char leading[2];
  std::string_view digits, key = argument;
  switch (v.key) {
    case CodeKey::WholeValue:
      if (key.back() == '|') key.remove_suffix(1);
      break;
    case CodeKey::Exact:
      break;
    case CodeKey::FirstN:
      key = argument.substr(0, list.width);
      break;
    case CodeKey::FirstChar:
      key = argument.substr(0, 1);
      break;
    case CodeKey::Digits:
      allDigitsOfArgument = filterDigits(argument);
      digits = allDigitsOfArgument;
      key = digits;
      if (key.empty()) return false;
      break;
    case CodeKey::FirstDigit:
    case CodeKey::SecondDigit:
    case CodeKey::FirstTwoDigits:
      digits = leadingDigits(argument, leading);  // these keys look no further
      key = digitKey(v.key, digits);
      if (key.empty()) return false;
      break;
  }
  switch (v.test) {
    case CodeTest::List:
    case CodeTest::ListAnyCase:
      return inList(list, key);
    case CodeTest::Range:
      return inRange(v, key, digits);
  }
  return false;
}

bool checkCstIcms(std::string_view argument) {
  static constexpr std::string_view kSituationCodes = "00 10 20 30 40 41 50 51 60 70 90";
  static constexpr std::string_view kSimplifiedCodes = "101 102 103 201 202 203 300 400 500 900";
  static constexpr auto kSituations = compileCodes<countCodes(kSituationCodes)>(kSituationCodes, false);
  static constexpr auto kSimplified = compileCodes<countCodes(kSimplifiedCodes)>(kSimplifiedCodes, false);
  if (isBlank(argument)) return false;
  if (argument.size() >= 3 && argument[0] >= '0' && argument[0] <= '2' &&
      inList(listOf(kSituations, false), argument.substr(1, 2)))
    return true;
  return inList(listOf(kSimplified, false), argument);
}

}  // namespace zg
