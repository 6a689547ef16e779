// Validators of coded fields (indicators, type and tax-situation codes) as
// data: each is a key rule, a test and its codes, read by one engine.
#pragma once

#include <cstdint>
#include <string_view>

#include "validators/code_validator_list.h"

namespace zg {

enum class CodeKey : std::uint8_t {
  WholeValue,      // the argument without one trailing "|"
  Exact,           // the argument as passed
  FirstN,          // the first N characters, N the length of the codes
  FirstChar,       // the first character
  Digits,          // all decimal digits of the argument
  FirstDigit,      // the first of those digits
  SecondDigit,     // the second of those digits
  FirstTwoDigits,  // the first two of those digits
};

enum class CodeTest : std::uint8_t {
  List,         // the key equals one of the codes
  ListAnyCase,  // the same, letters a..z compared as A..Z
  Range,        // the key read as a number lies in low..high (or is 9 when codes is "9")
};

struct CodeValidator {
  std::string_view name;
  CodeKey key;
  CodeTest test;
  std::string_view codes;
  int low;
  int high;
};

enum class CodeValidatorId : std::uint16_t {
#define ZG_CODE_VALIDATOR_ID(name, key, test, codes, low, high) name,
  ZG_CODE_VALIDATORS(ZG_CODE_VALIDATOR_ID)
#undef ZG_CODE_VALIDATOR_ID
      Count
};

inline constexpr CodeValidator kCodeValidators[] = {
#define ZG_CODE_VALIDATOR_ROW(name, key, test, codes, low, high) \
  {#name, CodeKey::key, CodeTest::test, codes, low, high},
    ZG_CODE_VALIDATORS(ZG_CODE_VALIDATOR_ROW)
#undef ZG_CODE_VALIDATOR_ROW
};

bool checkCode(const CodeValidator& validator, std::string_view argument);
bool checkCstIcms(std::string_view argument);

inline bool checkCode(CodeValidatorId id, std::string_view argument) {
  return checkCode(kCodeValidators[static_cast<std::size_t>(id)], argument);
}

}  // namespace zg
