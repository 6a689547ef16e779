// Validators of coded fields (indicators, type and tax-situation codes) as
// data: each is a key rule, a test and its codes, read by one engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "validators/code_validator_list.h"

namespace zg {

// Which part of the argument a validator tests.
enum class CodeKey : std::uint8_t {
  WholeValue,      // the argument without one trailing "|" (blanks stay)
  Exact,           // the argument as passed
  FirstN,          // the first N characters, N the width of the codes (a shorter argument whole)
  FirstChar,       // the first character
  Digits,          // all decimal digits of the argument
  FirstDigit,      // the first of those digits
  SecondDigit,     // the second of those digits; an extra code of the range is read from the first two
  FirstTwoDigits,  // the first two of those digits (a single digit stays one digit)
};

enum class CodeTest : std::uint8_t {
  List,         // the key equals one of the codes, case significant
  ListAnyCase,  // the same, letters a..z compared as A..Z
  Range,        // the key read as an integer lies in low..high, or equals the extra code
};

struct CodeValidator {
  std::string_view name;
  CodeKey key;
  CodeTest test;
  std::string_view codes;  // List: the accepted codes; Range: the extra accepted value, or empty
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

// True when the argument is an accepted code of the validator. A blank
// argument (empty or only characters 0..32) never is, nor a digit key without
// digits.
bool checkCode(CodeValidatorId id, std::string_view argument);

// The ICMS tax situation: origin 0..2 followed by one of the two-digit codes
// (characters after the third are not looked at), or the whole argument one of
// the three-digit codes of the simplified regime.
bool checkCstIcms(std::string_view argument);

}  // namespace zg
