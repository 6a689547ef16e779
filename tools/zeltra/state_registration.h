// The state-registration fields of a register file checked for one state with
// the library's own rules ("zeltra explicar --uf XX").
#pragma once

#include <string>
#include <string_view>

#include "engine/record_layout.h"

namespace zeltra::tool {

// True when the field holds a state registration (inscrição estadual).
bool isStateRegistrationField(const zg::FieldLayout& field);

// What the field's formatted value is as a registration of `state` (one of the
// 27 units): "inscrição estadual válida para SP", "... inválida para SP" or
// "inscrição estadual em branco"; empty for any other field. UTF-8.
std::string stateRegistrationNote(const zg::FieldLayout& field, std::string_view value, std::string_view state);

}  // namespace zeltra::tool
