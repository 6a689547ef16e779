// A signature checked the way another tool checks it: a key made by
// scripts/demo-key, and the openssl command line verifying an EAD line's
// signature with the public key written beside that key. Header-only: the
// tools are ZELTRA_DEMO_KEY and ZELTRA_OPENSSL of the test program.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "testkit/testkit.h"

namespace zt {

inline std::string shellQuoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Runs scripts/demo-key for the folder; its exit status.
inline int makeDemoKey(const std::filesystem::path& folder) {
  return std::system((std::string("bash ") + ZELTRA_DEMO_KEY + " " + shellQuoted(folder) + " >/dev/null 2>&1").c_str());
}

// True when openssl verifies signatureHex (the 256 hex digits of an EAD line)
// as the MD5 RSA signature of bytes with the public key. The bytes and the
// signature go to files in scratch.
inline bool opensslVerifies(const std::filesystem::path& publicKey, const std::string& bytes,
                            std::string_view signatureHex, const std::filesystem::path& scratch) {
  std::string signature;
  for (std::size_t i = 0; i + 1 < signatureHex.size(); i += 2)
    signature += static_cast<char>(std::stoi(std::string(signatureHex.substr(i, 2)), nullptr, 16));
  writeFile(scratch / "assinado.bin", bytes);
  writeFile(scratch / "assinatura.bin", signature);
  const std::string verify = std::string(ZELTRA_OPENSSL) + " dgst -md5 -verify " + shellQuoted(publicKey) +
                             " -signature " + shellQuoted(scratch / "assinatura.bin") + " " +
                             shellQuoted(scratch / "assinado.bin") + " >/dev/null 2>&1";
  return std::system(verify.c_str()) == 0;
}

}  // namespace zt
