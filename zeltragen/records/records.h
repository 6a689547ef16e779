// The record layouts, one constant per row of the record list, defined in the
// block sources, and the tests their checks share.
#pragma once

#include <string_view>

#include "engine/record_layout.h"
#include "engine/record_list.h"
#include "validators/code_validators.h"

namespace zg {
#define ZG_DECLARE_RECORD(code, arguments, role, occurrence) extern const RecordLayout kRecord##code;
ZG_RECORD_TYPES(ZG_DECLARE_RECORD)
#undef ZG_DECLARE_RECORD

// The check of a coded field: its formatted value is a code of the validator.
template <CodeValidatorId Validator>
bool isCode(std::string_view formatted) {
  return checkCode(Validator, formatted);
}

bool isValidCnpjField(std::string_view formatted);
}  // namespace zg
