// A record writer as data: its code, fields and checks. One engine
// (Session::writeRecord) runs every layout; the tables live in records/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/record_types.h"

namespace zg {

enum class FieldKind : std::uint8_t {
  Alpha,    // left-aligned, blank-padded, control characters, "!" and "|" dropped
  Numeric,  // digits only, right-aligned, zero-padded
  Date,     // regional short date turned into YYYYMMDD, then numeric of width 8
};

// The kind's name in the field tables that programs read: "alpha", "numeric", "date".
constexpr std::string_view fieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Alpha:
      return "alpha";
    case FieldKind::Numeric:
      return "numeric";
    case FieldKind::Date:
      return "date";
  }
  return "?";
}

// What a field holds, beyond how it is formatted: what the tools show and
// convert (dates, times, amounts with their decimals, state registrations).
enum class FieldContent : std::uint8_t {
  Text,               // names, descriptions, models, serial numbers: free text
  Code,               // a code or an indicator of a table or a list
  Number,             // a counter, a sequence or an identifying number
  Cnpj,               // a CNPJ
  Cpf,                // a CPF
  CnpjOrCpf,          // a CNPJ or a CPF
  StateRegistration,  // an inscrição estadual
  Date,               // a date (a Date field, AAAAMMDD in the line)
  Time,               // a time of day, HHMMSS
  Amount,             // money, with its decimals when the layout states them
  Quantity,           // a quantity or a volume, with its decimals when the layout states them
  Rate,               // a tax rate, with its decimals when the layout states them
};

// The content's name in the field tables that programs read ("text", "code", ...).
constexpr std::string_view fieldContentName(FieldContent content) {
  switch (content) {
    case FieldContent::Text:
      return "text";
    case FieldContent::Code:
      return "code";
    case FieldContent::Number:
      return "number";
    case FieldContent::Cnpj:
      return "cnpj";
    case FieldContent::Cpf:
      return "cpf";
    case FieldContent::CnpjOrCpf:
      return "cnpj-or-cpf";
    case FieldContent::StateRegistration:
      return "state-registration";
    case FieldContent::Date:
      return "date";
    case FieldContent::Time:
      return "time";
    case FieldContent::Amount:
      return "amount";
    case FieldContent::Quantity:
      return "quantity";
    case FieldContent::Rate:
      return "rate";
  }
  return "?";
}

struct FieldLayout {
  std::string_view description;  // Windows-1252, unpadded
  FieldKind kind;
  std::uint8_t width;
  // The writer's parameter name in ZeltraGen.h and every binding, which
  // callers may write by name; empty for a count the library fills in.
  std::string_view argument;
  FieldContent holds;
  // Decimals the digits carry without a separator ("com duas casas
  // decimais": 2); 0 for every other field, and for a quantity or value whose
  // decimals another field gives.
  std::uint8_t decimals = 0;
  // Width the description is padded to in the error file; 0 takes the record's.
  std::uint16_t descriptionWidth = 0;
};

// The test of a check: made from a function, never from a null pointer, so
// every check has one. (A test for null inside makeRecord would not do: with
// the sanitizers, GCC does not take the comparison of a function's address
// with null as a constant expression.)
class ValueTest {
 public:
  using Function = bool (*)(std::string_view formatted);
  constexpr ValueTest(Function function) : function_(function) {}  // NOLINT: a table row names its function
  ValueTest(std::nullptr_t) = delete;
  bool operator()(std::string_view formatted) const { return function_(formatted); }

 private:
  Function function_;
};

// A check on one formatted field: when `valid` answers false the record gets
// the error "-N   text :: " followed by the field's formatted value.
struct CheckLayout {
  std::uint8_t field;  // index into the record's fields, 0-based
  ValueTest valid;
  std::uint8_t number;    // the error's number N, written "-N"
  std::string_view text;  // Windows-1252, without the number and the closing
  // What stands between the text and the value: " :: ", or " : " for the
  // CNPJ of the headers of the first group.
  std::string_view closing = " :: ";
  bool appendValue = true;
};

// "-N   ", which opens the text of error N in the error file.
inline std::string errorOpening(int number) { return '-' + std::to_string(number) + "   "; }

// Appends the error of a failed check up to its value: "-2   CNPJ Inválido :: ".
inline void appendCheckMessage(std::string& out, const CheckLayout& check) {
  out += errorOpening(check.number);
  out += check.text;
  out += check.closing;
}

struct RecordLayout {
  std::string_view code;
  std::uint16_t descriptionWidth;
  std::span<const FieldLayout> fields;  // in line order
  std::span<const CheckLayout> checks;  // in the order they are reported
  // Trailers: the last fields are not arguments but the accepted counts of
  // these record codes, in this order.
  std::span<const std::string_view> countedCodes = {};
  // Every writer except A2 and E3 tests its row's single-occurrence mark.
  bool singleOccurrenceTest = true;

  constexpr std::size_t argumentCount() const { return fields.size() - countedCodes.size(); }
  constexpr std::size_t lineLength() const {
    std::size_t length = code.size();
    for (const FieldLayout& f : fields) length += f.width;
    return length;
  }
};

// Whether a writer runs its row's single-occurrence test: all do but A2 and E3.
enum class SingleOccurrence : bool { NotTested = false, Tested = true };

// An argument name: a lower-case ASCII letter, then letters and digits (empty passes: a count has none).
constexpr bool isParameterName(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char ch = name[i];
    const bool lower = ch >= 'a' && ch <= 'z', upper = ch >= 'A' && ch <= 'Z', digit = ch >= '0' && ch <= '9';
    if (!(lower || (i > 0 && (upper || digit)))) return false;
  }
  return true;
}

// Every layout is made here, when the library is compiled: a layout that does
// not agree with its row of the record list, or with itself, does not build.
// The reasons are the texts thrown below, which the compiler shows.
consteval RecordLayout makeRecord(std::string_view code, std::size_t lineLength, std::uint16_t descriptionWidth,
                                  std::span<const FieldLayout> fields, std::span<const CheckLayout> checks,
                                  std::span<const std::string_view> countedCodes = {},
                                  SingleOccurrence test = SingleOccurrence::Tested) {
  const RecordLayout layout{code, descriptionWidth, fields, checks, countedCodes, test == SingleOccurrence::Tested};
  const std::size_t row = recordTypeIndex(code);
  if (row == kRecordTypeCount) throw "record layout: its code is not in ZG_RECORD_TYPES";
  const RecordType& type = kRecordTypes[row];
  if (countedCodes.size() > fields.size() || layout.argumentCount() != type.argumentCount)
    throw "record layout: its argument count differs from its row of ZG_RECORD_TYPES";
  if ((type.role == RecordRole::Trailer) != !countedCodes.empty())
    throw "record layout: a trailer, and only a trailer, counts records";
  for (const std::string_view counted : countedCodes) {
    const std::size_t detail = recordTypeIndex(counted);
    if (detail == kRecordTypeCount || kRecordTypes[detail].role != RecordRole::Detail ||
        counted.front() != code.front())
      throw "record layout: it counts a code that is not a detail of its block";
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldLayout& field = fields[i];
    if (field.kind == FieldKind::Date && field.width != 8) throw "record layout: a date field is not 8 wide";
    if ((field.kind == FieldKind::Date) != (field.holds == FieldContent::Date))
      throw "record layout: a date field, and only a date field, holds a date";
    if (field.holds == FieldContent::Time && field.kind != FieldKind::Numeric)
      throw "record layout: a time is a numeric field";
    if (field.decimals != 0 && (field.kind != FieldKind::Numeric ||
                                (field.holds != FieldContent::Amount && field.holds != FieldContent::Quantity &&
                                 field.holds != FieldContent::Rate)))
      throw "record layout: only a numeric amount, quantity or rate has decimals";
    if (field.decimals >= field.width) throw "record layout: a field has more decimals than digits";
    // The arguments are the writer's parameters: named, each name once, and a count has none.
    const bool isArgument = i < fields.size() - countedCodes.size();
    if (isArgument != !field.argument.empty())
      throw "record layout: every argument, and no count, has an argument name";
    if (!isParameterName(field.argument))
      throw "record layout: an argument name is no C identifier in lower camel case";
    for (std::size_t j = 0; j < i; ++j)
      if (isArgument && fields[j].argument == field.argument) throw "record layout: two arguments have the same name";
  }
  if (layout.lineLength() != lineLength) throw "record layout: its field widths do not add up to its line length";
  for (std::size_t i = 0; i < checks.size(); ++i) {
    if (checks[i].field >= fields.size()) throw "record layout: a check names a field the record does not have";
    if (i > 0 && checks[i].field < checks[i - 1].field)
      throw "record layout: its checks are not in the order of their fields";
    // Error 0 is the missing session's; a record's errors are numbered in the order they are reported.
    if (checks[i].number == 0 || (i > 0 && checks[i].number <= checks[i - 1].number))
      throw "record layout: an error number is 0, or they do not rise in the order of its checks";
    if (checks[i].text.empty() || checks[i].text.front() == ' ' || checks[i].text.back() == ' ')
      throw "record layout: a check's text is empty or has blanks around it";
  }
  return layout;
}

}  // namespace zg
