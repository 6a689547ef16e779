// The coded-field validators, one line each:
//   X(name, key rule, test, accepted codes, low, high)
// Key rules and tests are those of CodeKey and CodeTest in code_validators.h.
// Accepted codes are blank-separated; a digit range uses low..high, with the
// single value 9 added where the codes text is "9".
// This list is the one place a validator is added: the table, the exported
// functions and the tests' name list are all generated from it.
#pragma once

#define ZG_CODE_VALIDATORS(X) \
  X(vCOD_TIPO_DOC, FirstDigit, Range, "", 1, 3)
