// Shared by the tests of the block headers and trailers and of the detail
// records of blocks D, E, P and N: the sample identifiers, the writers by
// record code, and the pieces of an expected line or error file.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "testkit/testkit.h"
#include "testkit/writers.h"

namespace zt {

// The establishment of the samples.
//
// CNPJ 12.345.678/0001-95. The first twelve digits 1 2 3 4 5 6 7 8 0 0 0 1:
//   first check digit:  5*1 + 4*2 + 3*3 + 2*4 + 9*5 + 8*6 + 7*7 + 6*8 + 5*0 + 4*0 + 3*0 + 2*1
//                     = 5 + 8 + 9 + 8 + 45 + 48 + 49 + 48 + 0 + 0 + 0 + 2 = 222;
//                       222 mod 11 = 2, so the digit is 11 - 2 = 9;
//   second check digit: 6*1 + 5*2 + 4*3 + 3*4 + 2*5 + 9*6 + 8*7 + 7*8 + 6*0 + 5*0 + 4*0 + 3*1 + 2*9
//                     = 6 + 10 + 12 + 12 + 10 + 54 + 56 + 56 + 0 + 0 + 0 + 3 + 18 = 237;
//                       237 mod 11 = 6, so the digit is 11 - 6 = 5.
inline const std::string kCnpj = "12345678000195";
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

// A field as it must appear in the line: alphanumeric values left-aligned and
// padded with blanks, numeric values right-aligned and padded with zeros.
inline std::string alpha(std::string_view value, std::size_t width) { return padded(value, width); }
inline std::string numeric(std::string_view digits, std::size_t width) {
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + std::string(digits);
}

// One field line of a record's account in the error file.
inline std::string fieldLine(std::string_view description, std::size_t width, std::string_view raw,
                             std::string_view formatted) {
  return "\t" + padded(description, width) + "\t" + std::string(raw) + " -> " + std::string(formatted);
}

// The error texts of the last rejected record in the error file, in order.
inline std::vector<std::string> lastErrors(const std::string& errorFile) {
  std::vector<std::string> errors;
  const std::string heading = "\r\n\tErro(s) do Registro:\r\n";
  const std::size_t at = errorFile.rfind(heading);
  if (at == std::string::npos) return errors;
  std::size_t pos = at + heading.size();
  while (pos < errorFile.size() && errorFile.compare(pos, 3, "\t  ") == 0) {
    const std::size_t end = errorFile.find("\r\n", pos);
    errors.push_back(errorFile.substr(pos + 3, end - pos - 3));
    pos = end + 2;
  }
  return errors;
}


}  // namespace zt
