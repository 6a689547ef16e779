// The record types of the register file in their prescribed order, made from
// the one list in engine/record_list.h, with the per-type counters of a session.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/record_list.h"

namespace zg {

// What a record is to its block (see engine/record_list.h).
enum class RecordRole : std::uint8_t { Header, Detail, Trailer, Free };

// One row of the record list.
struct RecordType {
  std::string_view code;
  std::uint8_t argumentCount;
  RecordRole role;
  bool once;  // at most one accepted record of the type per session
};

namespace record_list_detail {
inline constexpr bool Any = false;
inline constexpr bool Once = true;
}  // namespace record_list_detail

// The record list in file order: row 1 of the order table is kRecordTypes[0].
inline constexpr RecordType kRecordTypes[] = {
#define ZG_RECORD_TYPE_ROW(code, arguments, role, occurrence) \
  {#code, arguments, RecordRole::role, record_list_detail::occurrence},
    ZG_RECORD_TYPES(ZG_RECORD_TYPE_ROW)
#undef ZG_RECORD_TYPE_ROW
};

inline constexpr std::size_t kRecordTypeCount = std::size(kRecordTypes);

// The index of a code's row in the list (exact, case-sensitive), or
// kRecordTypeCount when it has none. The compile-time checks use the index:
// with the sanitizers, GCC does not take the comparison of the list's address
// with null as a constant expression.
constexpr std::size_t recordTypeIndex(std::string_view code) {
  for (std::size_t i = 0; i < kRecordTypeCount; ++i)
    if (kRecordTypes[i].code == code) return i;
  return kRecordTypeCount;
}

// The list's row of a code (exact, case-sensitive), or nullptr.
constexpr const RecordType* findRecordType(std::string_view code) {
  const std::size_t i = recordTypeIndex(code);
  return i < kRecordTypeCount ? &kRecordTypes[i] : nullptr;
}

// The list's codes must be distinct, or a type would shadow another's row.
consteval bool recordCodesDistinct() {
  for (std::size_t i = 0; i < kRecordTypeCount; ++i)
    if (recordTypeIndex(kRecordTypes[i].code) != i) return false;
  return true;
}
static_assert(recordCodesDistinct(), "a record code appears twice in ZG_RECORD_TYPES");

struct RecordTypeRow {
  std::string code;                  // empty until the first successful session start
  std::string singleOccurrenceMark;  // "1": at most one accepted record of the type per session
  std::int32_t okCount = 0;
  std::int32_t errorCount = 0;
  std::int32_t observationCount = 0;
};

class RecordTypeTable {
 public:
  // Row 0 collects codes that are not in the table; rows 1.. are the record list.
  static constexpr int kRows = static_cast<int>(std::size(kRecordTypes)) + 1;

  // Stores the codes (and marks) in rows 1..kRows-1 and zeroes every counter.
  void reset();
  // First row whose code equals the given one (case-sensitive); 0 when none.
  int index(std::string_view code) const;
  // True when a row after k has accepted records.
  bool hasLaterRecords(int k) const;
  // Accepted records of every row with this code: a trailer's block count.
  std::int32_t acceptedCount(std::string_view code) const;
  // The code that reset() stores in a row: the prescribed order of the
  // record types, rows 1..kRows-1; empty for row 0 and rows outside the table.
  static std::string_view orderedCode(int row);

  RecordTypeRow& row(int i) { return rows_[static_cast<std::size_t>(i)]; }
  const RecordTypeRow& row(int i) const { return rows_[static_cast<std::size_t>(i)]; }

 private:
  std::array<RecordTypeRow, kRows> rows_{};
};

}  // namespace zg
