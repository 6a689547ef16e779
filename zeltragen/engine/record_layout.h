// A record writer as data: its code, fields and checks. One engine
// (Session::writeRecord) runs every layout; the tables live in records/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

struct FieldLayout {
  std::string_view description;  // Windows-1252, unpadded
  FieldKind kind;
  std::uint8_t width;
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
// the error text `message` followed by the field's formatted value.
struct CheckLayout {
  std::uint8_t field;  // index into the record's fields, 0-based
  ValueTest valid;
  std::string_view message;  // the whole error text up to the value, "-N   ..."
  bool appendValue = true;
};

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
  for (const FieldLayout& field : fields)
    if (field.kind == FieldKind::Date && field.width != 8) throw "record layout: a date field is not 8 wide";
  if (layout.lineLength() != lineLength) throw "record layout: its field widths do not add up to its line length";
  for (std::size_t i = 0; i < checks.size(); ++i) {
    if (checks[i].field >= fields.size()) throw "record layout: a check names a field the record does not have";
    if (i > 0 && checks[i].field < checks[i - 1].field)
      throw "record layout: its checks are not in the order of their fields";
  }
  return layout;
}

}  // namespace zg
