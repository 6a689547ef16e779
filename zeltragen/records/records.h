// The record layouts, one constant per record type, defined in the block sources.
#pragma once

#include "engine/record_layout.h"
#include "records/record_list.h"

namespace zg {
#define ZG_DECLARE_RECORD(code, arguments) extern const RecordLayout kRecord##code;
ZG_RECORD_WRITERS(ZG_DECLARE_RECORD)
#undef ZG_DECLARE_RECORD

// Checks that several blocks share.
bool isValidCnpjField(std::string_view formatted);
}  // namespace zg
