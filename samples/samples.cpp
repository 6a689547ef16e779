/*
 * Finds each record's sample in kRecords and derives the argument lists that the tool and the
 * tests write from it. corrected copies a sample and overwrites the entries kCorrections names for
 * that code: all of them for acceptedArguments, or only the Refused ones for testArguments.
 * testArguments then swaps every header for D1's list and redates A2. roleOf builds its table from
 * the ZG_RECORD_TYPES macro list.
 */
#include "samples/samples.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "../zeltragen/engine/record_list.h"

namespace zeltra::samples {

namespace {

// The date of the tests' A2 sample.
constexpr std::string_view kTestA2Date = "28/08/2011";

// A block header's sample: one of the three header forms.
bool isHeader(std::span<const std::string_view> sample) {
  // Compares array addresses, not contents, so the alias arrays such as kU1 and kP1 match too; U1
  // counts here because kU1 is kD1.
  return sample.data() == std::data(kD1) || sample.data() == std::data(kE1) || sample.data() == std::data(kC1);
}

}  // namespace

Role roleOf(std::string_view code) {
  struct Row {
    std::string_view code;
    Role role;
  };
  // One row per record type in ZG_RECORD_TYPES, with the role named by its third argument.
  static constexpr Row kRows[] = {
#define ZELTRA_SAMPLE_ROLE(record, arguments, role, occurrence) {#record, Role::role},
      ZG_RECORD_TYPES(ZELTRA_SAMPLE_ROLE)
#undef ZELTRA_SAMPLE_ROLE
  };
  for (const Row& row : kRows)
    if (row.code == code) return row.role;
  throw std::out_of_range("no record type " + std::string(code));
}

std::span<const std::string_view> buttonArguments(std::string_view code) {
  const auto* found =
      std::find_if(std::begin(kRecords), std::end(kRecords), [code](const RecordSample& s) { return s.code == code; });
  if (found == std::end(kRecords)) throw std::out_of_range("no sample of record " + std::string(code));
  return found->arguments;
}

namespace {

// The button's sample with its refused values corrected, and the long ones too when asked.
std::vector<std::string_view> corrected(std::string_view code, bool tooLongToo) {
  const std::span<const std::string_view> sample = buttonArguments(code);
  std::vector<std::string_view> arguments(sample.begin(), sample.end());
  for (const Correction& correction : kCorrections)
    if (correction.code == code && (tooLongToo || correction.kind == Correction::Refused))
      arguments.at(correction.argument) = correction.accepted;
  return arguments;
}

}  // namespace

std::vector<std::string_view> acceptedArguments(std::string_view code) { return corrected(code, true); }

std::vector<std::string_view> testArguments(std::string_view code) {
  if (isHeader(buttonArguments(code))) return {std::begin(kD1), std::end(kD1)};
  std::vector<std::string_view> arguments = corrected(code, false);
  if (code == "A2") arguments.at(0) = kTestA2Date;
  return arguments;
}

}  // namespace zeltra::samples
