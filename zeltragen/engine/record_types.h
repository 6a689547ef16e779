// The record types of the register file in their prescribed order, with the
// per-type counters of a session.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zg {

struct RecordTypeRow {
  std::string code;                  // empty until the first successful session start
  std::string singleOccurrenceMark;  // "1": at most one accepted record of the type per session
  std::int32_t okCount = 0;
  std::int32_t errorCount = 0;
  std::int32_t observationCount = 0;
};

class RecordTypeTable {
 public:
  static constexpr int kRows = 47;  // row 0 collects codes that are not in the table

  // Stores the codes (and marks) in rows 1..46 and zeroes every counter.
  void reset();
  // First row whose code equals the given one (case-sensitive); 0 when none.
  int index(std::string_view code) const;
  // True when a row after k has accepted records.
  bool hasLaterRecords(int k) const;
  // Accepted records of every row with this code: a trailer's block count.
  std::int32_t acceptedCount(std::string_view code) const;
  // The code that reset() stores in a row: the prescribed order of the
  // record types, rows 1..46; empty for row 0 and rows outside the table.
  static std::string_view orderedCode(int row);

  RecordTypeRow& row(int i) { return rows_[static_cast<std::size_t>(i)]; }
  const RecordTypeRow& row(int i) const { return rows_[static_cast<std::size_t>(i)]; }

 private:
  std::array<RecordTypeRow, kRows> rows_{};
};

}  // namespace zg
