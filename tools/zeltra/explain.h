// "zeltra explicar": a register file shown field by field.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

namespace zeltra::tool {

// Writes every line (or only line `onlyLine` when it is not 0) field by field:
// positions, description, value, and a date or an amount as a person reads
// it. Returns the number of lines of the file.
// With `state` (one of the 27 units), a state-registration field also shows
// whether it is valid for that state.
std::size_t explainRegister(std::istream& in, std::size_t onlyLine, std::ostream& out, std::string_view state = {});

}  // namespace zeltra::tool
