#include "engine/record_types.h"

#include <algorithm>

namespace zg {

namespace {

struct RecordTypeEntry {
  std::string_view code;
  std::string_view singleOccurrenceMark;
};

// No record type is limited to one record per session: writers may repeat a
// header (a caller that reopens a block). To limit a type, give its row the
// mark kOnce instead of kAny; the writers' single-occurrence test then rejects
// a second accepted record with the "Só deve haver 1(um)" error.
constexpr std::string_view kAny = "";
[[maybe_unused]] constexpr std::string_view kOnce = "1";

constexpr RecordTypeEntry kOrder[RecordTypeTable::kRows - 1] = {
    {"A2", kAny},  {"D1", kAny},  {"D2", kAny},  {"D3", kAny},  {"D9", kAny},  {"E1", kAny},  {"E2", kAny},
    {"E3", kAny},  {"E9", kAny},  {"P1", kAny},  {"P2", kAny},  {"P9", kAny},  {"R01", kAny}, {"R02", kAny},
    {"R03", kAny}, {"R04", kAny}, {"R05", kAny}, {"R06", kAny}, {"R07", kAny}, {"C1", kAny},  {"C2", kAny},
    {"C9", kAny},  {"N1", kAny},  {"N2", kAny},  {"N3", kAny},  {"N9", kAny},  {"T1", kAny},  {"T2", kAny},
    {"T9", kAny},  {"F1", kAny},  {"F2", kAny},  {"F3", kAny},  {"F9", kAny},  {"M1", kAny},  {"M2", kAny},
    {"M9", kAny},  {"L1", kAny},  {"L2", kAny},  {"L9", kAny},  {"G1", kAny},  {"G2", kAny},  {"G9", kAny},
    {"B1", kAny},  {"B2", kAny},  {"B9", kAny},  {"U1", kAny},
};

}  // namespace

void RecordTypeTable::reset() {
  rows_[0] = RecordTypeRow{};
  for (int i = 1; i < kRows; ++i) {
    const RecordTypeEntry& entry = kOrder[i - 1];
    rows_[static_cast<std::size_t>(i)] =
        RecordTypeRow{std::string(entry.code), std::string(entry.singleOccurrenceMark)};
  }
}

int RecordTypeTable::index(std::string_view code) const {
  if (code.empty()) return 0;  // row 0 never holds a code, and an empty row matches nothing
  for (int i = 0; i < kRows; ++i) {
    // Codes are two or three characters: compare them in place rather than through memcmp.
    const std::string& rowCode = rows_[static_cast<std::size_t>(i)].code;
    if (rowCode.size() == code.size() && std::equal(code.begin(), code.end(), rowCode.begin())) return i;
  }
  return 0;
}

bool RecordTypeTable::hasLaterRecords(int k) const {
  for (int i = k + 1; i < kRows; ++i)
    if (rows_[static_cast<std::size_t>(i)].okCount != 0) return true;
  return false;
}

std::string_view RecordTypeTable::orderedCode(int row) {
  if (row < 1 || row >= kRows) return {};
  return kOrder[row - 1].code;
}

std::int32_t RecordTypeTable::acceptedCount(std::string_view code) const {
  std::int32_t total = 0;
  for (const RecordTypeRow& r : rows_)
    if (r.code == code) total += r.okCount;
  return total;
}

}  // namespace zg
