/*
 * Builds one table pairing each code of the record type list with its layout constant, and finds a
 * layout by scanning that table in order.
 */
#include "records/record_index.h"

#include "records/records.h"

namespace zg {

namespace {
constexpr RecordIndexEntry kIndex[] = {
#define ZG_INDEX_RECORD(code, arguments, role, occurrence) {#code, &kRecord##code},
    ZG_RECORD_TYPES(ZG_INDEX_RECORD)
#undef ZG_INDEX_RECORD
};
}  // namespace

std::span<const RecordIndexEntry> recordIndex() { return kIndex; }

const RecordLayout* findRecordLayout(std::string_view code) {
  // Linear scan in list order; the first entry whose code matches is returned.
  for (const RecordIndexEntry& entry : kIndex)
    if (entry.code == code) return entry.layout;
  return nullptr;
}

}  // namespace zg
