// Validators of identifiers: CNPJ, CPF, state registration, state and postal codes.
#pragma once

#include <string_view>

namespace zg {

// CNPJ check digits; a value without digits counts as valid.
bool isValidCnpj(std::string_view value);
// CPF check digits; a value without digits is invalid.
bool isValidCpf(std::string_view value);
// State registration of the given state.
bool isValidStateRegistration(std::string_view registration, std::string_view state);
// One of the 27 states or EX (abroad), in any case, blanks around it and one bar after it allowed.
bool isValidState(std::string_view value);
// Postal code of 8 digits without separator.
bool isValidPostalCode(std::string_view value);

}  // namespace zg
