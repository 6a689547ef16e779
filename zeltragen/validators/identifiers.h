// Validators of identifiers: CNPJ, CPF, state registration, state and postal codes.
#pragma once

#include <string_view>

namespace zg {

// CNPJ check digits; a value without digits counts as valid.
bool isValidCnpj(std::string_view value);

}  // namespace zg
