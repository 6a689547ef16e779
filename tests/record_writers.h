// Helpers for the tests of the record writers of block R and of the segment
// blocks: calling a writer with its texts from a list, building expected
// fields, and reading one section of the last record's account in the error file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testkit/testkit.h"
#include "testkit/writers.h"

namespace zt {

// Expected field values: an alphanumeric field is its text padded with blanks,
// a numeric field its digits padded with zeros on the left.
inline std::string alpha(std::string_view text, std::size_t width) { return padded(text, width); }
inline std::string num(std::string_view digits, std::size_t width) {
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + std::string(digits);
}

inline constexpr std::string_view kErrorHeading = "\tErro(s) do Registro:";
inline const std::string kObservationHeading = "\tObservação do Registro:"_cp;

// The lines of one section of the last record's account in the error file,
// without their tab and two blanks; empty when that account has no such section.
inline std::vector<std::string> sectionOfLastAccount(const std::string& errorFile, std::string_view heading) {
  std::vector<std::string> lines;
  const std::size_t account = errorFile.rfind("\r\n REGISTRO ");
  if (account == std::string::npos) return lines;
  const std::string headingLine = "\r\n" + std::string(heading) + "\r\n";
  std::size_t at = errorFile.find(headingLine, account);
  if (at == std::string::npos) return lines;
  at += headingLine.size();
  while (errorFile.compare(at, 3, "\t  ") == 0) {
    const std::size_t end = errorFile.find("\r\n", at);
    lines.push_back(errorFile.substr(at + 3, end - at - 3));
    at = end + 2;
  }
  return lines;
}

inline std::vector<std::string> lastErrors(const std::string& errorFile) {
  return sectionOfLastAccount(errorFile, kErrorHeading);
}
inline std::vector<std::string> lastObservations(const std::string& errorFile) {
  return sectionOfLastAccount(errorFile, kObservationHeading);
}

// The observation of a value longer than its field.
inline std::string overLength(std::string_view description, std::size_t descriptionWidth, std::size_t permitted,
                              std::size_t passed) {
  return padded(description, descriptionWidth) +
         "\tQuantidade de caracteres maior que o permitido - Permitido: " + std::to_string(permitted) +
         "; Passados: " + std::to_string(passed);
}

// Sample identifiers, valid by their check digits.
//
// CNPJ 12.345.678/0001-95: digits 1 2 3 4 5 6 7 8 0 0 0 1.
//   First:  5*1+4*2+3*3+2*4+9*5+8*6+7*7+6*8+5*0+4*0+3*0+2*1 = 222; 222 mod 11 = 2; 11-2 = 9.
//   Second: 6*1+5*2+4*3+3*4+2*5+9*6+8*7+7*8+6*0+5*0+4*0+3*1+2*9 = 237; 237 mod 11 = 6; 11-6 = 5.
inline const std::string kCnpj = "12345678000195";
// CNPJ 11.222.333/0001-81: digits 1 1 2 2 2 3 3 3 0 0 0 1.
//   First:  5*1+4*1+3*2+2*2+9*2+8*3+7*3+6*3+5*0+4*0+3*0+2*1 = 102; 102 mod 11 = 3; 11-3 = 8.
//   Second: 6*1+5*1+4*2+3*2+2*2+9*3+8*3+7*3+6*0+5*0+4*0+3*1+2*8 = 120; 120 mod 11 = 10; 11-10 = 1.
inline const std::string kOtherCnpj = "11222333000181";
// The first CNPJ with its last check digit changed.
inline const std::string kWrongCnpj = "12345678000196";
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

}  // namespace zt
