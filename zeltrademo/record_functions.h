// The library's record function of each record type, by its code, for the
// record buttons: each is called with its record's sample values.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zeltrademo::record_functions {

// Calls the record function of the code (RegistroD2 for "D2") with the
// values, one for each of its arguments; the function's result. Throws
// std::logic_error for a code without a function or a wrong count of values.
int32_t Write(std::string_view code, std::span<const std::string_view> values);

}  // namespace zeltrademo::record_functions
