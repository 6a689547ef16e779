// What the demonstration says about a status of the fiscal printer's driver
// other than success: two texts, one for an information box and one for an
// "Atenção" box with the error icon.
#pragma once

#include <cstdint>
#include <string_view>

namespace zeltrademo::printer_status {

struct Failure {
  int32_t status;
  std::string_view first;   // information box
  std::string_view second;  // "Atenção" box with the error icon
};

// The texts of a failed status; an unknown status has texts of its own.
const Failure& FailureOf(int32_t status);

}  // namespace zeltrademo::printer_status
