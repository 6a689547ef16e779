// The record layouts and the coded-field validators as tab-separated lines in
// UTF-8, read by scripts/regenerate, which writes from them the record writers'
// declarations of ZeltraGen.h, the export list ZeltraGen.def and the reference
// part of the integrator's guide (docs/guia.md), so none of them can drift
// from the library's own tables:
//   record  CODE  ARGUMENTS  LINE_LENGTH  ROLE       (in the prescribed order; ROLE header, detail, trailer, free)
//   field   CODE  INDEX  KIND  WIDTH  FIRST  LAST  DESCRIPTION  COUNTED_CODE  ARGUMENT  CONTENT  DECIMALS
//   check   CODE  FIELD_INDEX  NUMBER  TEXT  VALIDATOR  (the error "-NUMBER   TEXT"; the code validator the
//                                                        check is, if one)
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

std::string_view roleName(zg::RecordRole role) {
  switch (role) {
    case zg::RecordRole::Header:
      return "header";
    case zg::RecordRole::Detail:
      return "detail";
    case zg::RecordRole::Trailer:
      return "trailer";
    case zg::RecordRole::Free:
      return "free";
  }
  return "?";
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
    const zg::RecordType* type = zg::findRecordType(code);
    std::cout << "record\t" << code << '\t' << layout->argumentCount() << '\t' << layout->lineLength() << '\t'
              << roleName(type != nullptr ? type->role : zg::RecordRole::Detail) << '\n';
    std::size_t first = code.size() + 1;
    for (std::size_t i = 0; i < layout->fields.size(); ++i) {
      const zg::FieldLayout& field = layout->fields[i];
      const std::string_view counted =
          i < layout->argumentCount() ? "" : layout->countedCodes[i - layout->argumentCount()];
      std::cout << "field\t" << code << '\t' << i << '\t' << zg::fieldKindName(field.kind) << '\t' << int{field.width}
                << '\t' << first << '\t' << first + field.width - 1 << '\t' << zg::toUtf8(field.description) << '\t'
                << counted << '\t' << field.argument << '\t' << zg::fieldContentName(field.holds) << '\t'
                << int{field.decimals} << '\n';
      first += field.width;
    }
    for (const zg::CheckLayout& check : layout->checks)
      std::cout << "check\t" << code << '\t' << int{check.field} << '\t' << int{check.number} << '\t'
                << zg::toUtf8(check.text) << '\t' << validatorOf(check) << '\n';
  }
  for (const zg::CodeValidator& validator : zg::kCodeValidators)
    std::cout << "codes\t" << validator.name << '\t' << keyName(validator.key) << '\t' << testName(validator.test)
              << '\t' << validator.codes << '\t' << validator.low << '\t' << validator.high << '\n';
  return 0;
}
