// The record layouts and the coded-field validators as tab-separated lines in
// UTF-8, read by scripts/regenerate, which writes the reference part of the
// integrator's guide (docs/guia.md) from them, so the guide cannot drift from
// the library's own tables:
//   record  CODE  ARGUMENTS  LINE_LENGTH            (in the prescribed order)
//   field   CODE  INDEX  KIND  WIDTH  FIRST  LAST  DESCRIPTION  COUNTED_CODE
//   check   CODE  FIELD_INDEX  MESSAGE  VALIDATOR   (the code validator the check is, if one)
//   codes   NAME  KEY  TEST  CODES  LOW  HIGH
#include <array>
#include <bit>
#include <iostream>
#include <string_view>
#include <utility>

#include "engine/record_layout.h"
#include "engine/record_types.h"
#include "platform/cp1252.h"
#include "records/record_index.h"
#include "records/records.h"
#include "validators/code_validators.h"

namespace {

std::string_view keyName(zg::CodeKey key) {
  switch (key) {
    case zg::CodeKey::WholeValue:
      return "WholeValue";
    case zg::CodeKey::Exact:
      return "Exact";
    case zg::CodeKey::FirstN:
      return "FirstN";
    case zg::CodeKey::FirstChar:
      return "FirstChar";
    case zg::CodeKey::Digits:
      return "Digits";
    case zg::CodeKey::FirstDigit:
      return "FirstDigit";
    case zg::CodeKey::SecondDigit:
      return "SecondDigit";
    case zg::CodeKey::FirstTwoDigits:
      return "FirstTwoDigits";
  }
  return "?";
}

std::string_view testName(zg::CodeTest test) {
  switch (test) {
    case zg::CodeTest::List:
      return "List";
    case zg::CodeTest::ListAnyCase:
      return "ListAnyCase";
    case zg::CodeTest::Range:
      return "Range";
  }
  return "?";
}

// The test function of each code validator's check (isCode<Id>), in the order of kCodeValidators.
template <std::size_t... I>
constexpr auto codeChecks(std::index_sequence<I...>) {
  return std::array<zg::ValueTest::Function, sizeof...(I)>{&zg::isCode<static_cast<zg::CodeValidatorId>(I)>...};
}
constexpr auto kCodeChecks =
    codeChecks(std::make_index_sequence<static_cast<std::size_t>(zg::CodeValidatorId::Count)>());

// The name of the code validator a check runs, or "" when it runs another test.
std::string_view validatorOf(const zg::CheckLayout& check) {
  const auto function = std::bit_cast<zg::ValueTest::Function>(check.valid);
  for (std::size_t i = 0; i < kCodeChecks.size(); ++i)
    if (kCodeChecks[i] == function) return zg::kCodeValidators[i].name;
  return "";
}

}  // namespace

int main() {
  for (int row = 1; row < zg::RecordTypeTable::kRows; ++row) {
    const zg::RecordLayout* layout = zg::findRecordLayout(zg::RecordTypeTable::orderedCode(row));
    if (layout == nullptr) {
      std::cerr << "no layout for the record type of row " << row << '\n';
      return 1;
    }
    const std::string_view code = layout->code;
    std::cout << "record\t" << code << '\t' << layout->argumentCount() << '\t' << layout->lineLength() << '\n';
    std::size_t first = code.size() + 1;
    for (std::size_t i = 0; i < layout->fields.size(); ++i) {
      const zg::FieldLayout& field = layout->fields[i];
      const std::string_view counted =
          i < layout->argumentCount() ? "" : layout->countedCodes[i - layout->argumentCount()];
      std::cout << "field\t" << code << '\t' << i << '\t' << zg::fieldKindName(field.kind) << '\t' << int{field.width}
                << '\t' << first << '\t' << first + field.width - 1 << '\t' << zg::toUtf8(field.description) << '\t'
                << counted << '\n';
      first += field.width;
    }
    for (const zg::CheckLayout& check : layout->checks)
      std::cout << "check\t" << code << '\t' << int{check.field} << '\t' << zg::toUtf8(check.message) << '\t'
                << validatorOf(check) << '\n';
  }
  for (const zg::CodeValidator& validator : zg::kCodeValidators)
    std::cout << "codes\t" << validator.name << '\t' << keyName(validator.key) << '\t' << testName(validator.test)
              << '\t' << validator.codes << '\t' << validator.low << '\t' << validator.high << '\n';
  return 0;
}
