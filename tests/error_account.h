// Expected pieces of a record's line and of its account in the error file,
// shared by the tests of the record writers: field values as the line holds
// them, an account's field lines, and the sections of the last account.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/testkit.h"

namespace zt {

// A field as it must appear in the line: alphanumeric values left-aligned and
// padded with blanks, numeric values right-aligned and padded with zeros.
inline std::string alpha(std::string_view text, std::size_t width) { return padded(text, width); }
inline std::string num(std::string_view digits, std::size_t width) {
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + std::string(digits);
}

// One field line of a record's account in the error file.
inline std::string fieldLine(std::string_view description, std::size_t width, std::string_view raw,
                             std::string_view formatted) {
  return "\t" + padded(description, width) + "\t" + std::string(raw) + " -> " + std::string(formatted);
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

// The error texts, and the observations, of the last record's account, in order.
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

}  // namespace zt
