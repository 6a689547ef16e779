// The demonstration's signing key: the two key texts of the signature, read
// from the key file beside the program at every use and wiped when done.
// They are shown and logged nowhere.
#pragma once

#include <optional>
#include <string>

namespace zeltrademo {

struct SigningKey {
  std::string modulus;
  std::string exponent;
  ~SigningKey();
};

// The key file's first two lines (blanks and CR dropped), or nullopt when it
// cannot be read. A key that is not one is left for the signing library to refuse.
std::optional<SigningKey> ReadSigningKey(const std::string& path);

}  // namespace zeltrademo
