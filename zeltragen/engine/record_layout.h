// A record writer as data: its code, fields and checks. One engine
// (Session::writeRecord) runs every layout; the tables live in records/.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zg {

enum class FieldKind : std::uint8_t {
  Alpha,    // left-aligned, blank-padded, control characters, "!" and "|" dropped
  Numeric,  // digits only, right-aligned, zero-padded
  Date,     // regional short date turned into YYYYMMDD, then numeric of width 8
};

struct FieldLayout {
  std::string_view description;  // Windows-1252, unpadded
  FieldKind kind;
  std::uint8_t width;
  // Width the description is padded to in the error file; 0 takes the record's.
  std::uint16_t descriptionWidth = 0;
};

// A check on one formatted field: when `valid` answers false the record gets
// the error text `message` followed by the field's formatted value.
using ValueTest = bool (*)(std::string_view formatted);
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

  std::size_t argumentCount() const { return fields.size() - countedCodes.size(); }
  std::size_t lineLength() const {
    std::size_t length = code.size();
    for (const FieldLayout& f : fields) length += f.width;
    return length;
  }
};

}  // namespace zg
