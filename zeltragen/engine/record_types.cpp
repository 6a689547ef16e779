#include "engine/record_types.h"

#include <algorithm>

namespace zg {

namespace {
// The mark a row of the list gives its writers' single-occurrence test.
constexpr std::string_view kOnceMark = "1";
}  // namespace

void RecordTypeTable::reset() {
  rows_[0] = RecordTypeRow{};
  for (int i = 1; i < kRows; ++i) {
    const RecordType& type = kRecordTypes[i - 1];
    rows_[static_cast<std::size_t>(i)] =
        RecordTypeRow{std::string(type.code), std::string(type.once ? kOnceMark : std::string_view())};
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
  return kRecordTypes[row - 1].code;
}

std::int32_t RecordTypeTable::acceptedCount(std::string_view code) const {
  std::int32_t total = 0;
  for (const RecordTypeRow& r : rows_)
    if (r.code == code) total += r.okCount;
  return total;
}

}  // namespace zg
