// Shared by the tests of the block headers and trailers and of the detail
// records of blocks D, E, P and N: their sample identifiers, and (from
// error_account.h) the pieces of an expected line or error file.
#pragma once

#include <string>

#include "error_account.h"
#include "testkit/samples.h"
#include "testkit/testkit.h"
#include "testkit/writers.h"

namespace zt {

// The establishment of the samples: CNPJ 12.345.678/0001-95 (worked out in
// testkit/samples.h).
using samples::kCnpj;
inline const std::string kCnpjPunctuated = "12.345.678/0001-95";
// The same twelve digits with the check digits 9 and 0: invalid.
inline const std::string kCnpjInvalid = "12345678000190";
// State registration of Minas Gerais, 13 digits, 062.307.904/0081. Its first
// check digit: the eleven digits with a 0 after the third (0 6 2 0 3 0 7 9 0 4 0 0)
// weighted 1 2 1 2 ...: 0 12 2 0 3 0 7 18 0 8 0 0, whose digits add up to 32;
// 40 - 32 = 8. Its second: the twelve digits 0 6 2 3 0 7 9 0 4 0 0 8 weighted
// 3 2 11 10 9 8 7 6 5 4 3 2 add up to 0 + 12 + 22 + 30 + 0 + 56 + 63 + 0 + 20 + 0 + 0 + 16
// = 219; 219 mod 11 = 10; 11 - 10 = 1.
inline const std::string kStateRegistration = "0623079040081";
// CPF 111.444.777-35: 10*1 + 9*1 + 8*1 + 7*4 + 6*4 + 5*4 + 4*7 + 3*7 + 2*7 = 162,
// 11 - 162 mod 11 = 11 - 8 = 3; 11*1 + 10*1 + 9*1 + 8*4 + 7*4 + 6*4 + 5*7 + 4*7 + 3*7 + 2*3
// = 204, 11 - 204 mod 11 = 11 - 6 = 5.
inline const std::string kCpf = "11144477735";

}  // namespace zt
