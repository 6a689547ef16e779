// Every record layout reached by its code, for programs that read or explain
// register files: one table built from the record list, so no layout is
// written down twice.
#pragma once

#include <span>
#include <string_view>

#include "engine/record_layout.h"

namespace zg {

struct RecordIndexEntry {
  std::string_view code;
  const RecordLayout* layout;
};

// All record layouts, in the order of the record list (the file order).
std::span<const RecordIndexEntry> recordIndex();

// The layout of a record code (exact, case-sensitive), or nullptr.
const RecordLayout* findRecordLayout(std::string_view code);

}  // namespace zg
