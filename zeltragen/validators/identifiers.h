// Validators of identifiers: CNPJ, CPF, state and postal codes (state
// registrations: state_registrations.h).
#pragma once

#include <string_view>

#include "validators/state_registrations.h"  // isValidStateRegistration

namespace zg {

// CNPJ check digits; a value without digits counts as valid.
bool isValidCnpj(std::string_view value);
// CPF check digits; a value without digits is invalid.
bool isValidCpf(std::string_view value);
// One of the 27 states or EX (abroad), in any case, blanks around it and one bar after it allowed.
bool isValidState(std::string_view value);
// The two characters of a state code as isValidState reads the value (control
// characters, "!" and "|" dropped, letters in upper case, blanks around it
// ignored); false when that does not leave exactly two characters.
bool readStateCode(std::string_view value, char (&code)[2]);
// Postal code of 8 digits without separator.
bool isValidPostalCode(std::string_view value);

}  // namespace zg
