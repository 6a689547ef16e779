// Accepted sample arguments of every record type: the demonstration's values,
// with the two that the writers reject corrected (F2's first CNPJ has no valid
// check digits; G2's date has no separators).
#pragma once

#include <string>

#include "testkit/writers.h"

namespace zt::samples {

// CNPJ 12.345.678/0001-95: digits 1 2 3 4 5 6 7 8 0 0 0 1.
//   First:  5*1+4*2+3*3+2*4+9*5+8*6+7*7+6*8+5*0+4*0+3*0+2*1 = 222; 222 mod 11 = 2; 11-2 = 9.
//   Second: 6*1+5*2+4*3+3*4+2*5+9*6+8*7+7*8+6*0+5*0+4*0+3*1+2*9 = 237; 237 mod 11 = 6; 11-6 = 5.
inline const std::string kCnpj = "12345678000195";
// CPF 390.533.447-05: digits 3 9 0 5 3 3 4 4 7.
//   First:  10*3+9*9+8*0+7*5+6*3+5*3+4*4+3*4+2*7 = 221; 221 mod 11 = 1; 11-1 = 10, taken as 0.
//   Second: 11*3+10*9+9*0+8*5+7*3+6*3+5*4+4*4+3*7+2*0 = 259; 259 mod 11 = 6; 11-6 = 5.
inline const std::string kCpf = "39053344705";
// State registration of 13 digits (Minas Gerais form: municipality 313, order
// 000123, establishment 45, two check digits).
//   First: 3 1 3 0 0 0 0 1 2 3 4 5 (a 0 after the municipality) times 1 2 1 2 ...
//   gives 3 2 3 0 0 0 0 2 2 6 4 10, whose digits add up to 23; 30-23 = 7.
//   Second: 3*3+2*1+11*3+10*0+9*0+8*0+7*1+6*2+5*3+4*4+3*5+2*7 = 123; 123 mod 11 = 2; 11-2 = 9.
inline const std::string kStateRegistration = "3130001234579";

// The arguments of the record type's sample, accepted by its writer.
const Arguments& of(const std::string& code);

}  // namespace zt::samples
