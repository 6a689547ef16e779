// The EAD signature from the command line: "zeltra assinar" signs a register
// file the way the signing library does (the same code), and "zeltra
// verificar --chave-publica" reads the key that checks it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli.h"
#include "ead.h"

namespace zeltra::tool {

// The public key of a PEM file, or nullopt with the reason (Portuguese).
std::optional<assinador::PublicKey> readPublicKey(std::string_view utf8Path, std::string& reason);

// The private key of a key file as scripts/demo-key writes it: two lines, the
// modulus and the private exponent, 256 hexadecimal digits each; nullopt with
// the reason (which never quotes the key).
std::optional<assinador::PrivateKey> readPrivateKey(std::string_view utf8Path, std::string& reason);

// Signs the file (UTF-8 path) with the key and reports on io; the exit status.
int signRegister(std::string_view utf8Path, const assinador::PrivateKey& key, Io& io);

}  // namespace zeltra::tool
