// The EAD signature from the command line: "zeltra assinar" (its handler is
// in commands.h) signs a register file the way the signing library does (the
// same code), and "zeltra verificar --chave-publica" reads the key that checks it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ead.h"

namespace zeltra::tool {

// The public key of a PEM file, or nullopt with the reason (Portuguese).
std::optional<assinador::PublicKey> readPublicKey(std::string_view utf8Path, std::string& reason);

}  // namespace zeltra::tool
