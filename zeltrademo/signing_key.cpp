/*
 * Reads the two key texts from the key file and wipes them when the key is destroyed; a read error
 * resets the key, so its destructor wipes what was already read.
 */
#include "signing_key.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace zeltrademo {

SigningKey::~SigningKey() {
  std::fill(modulus.begin(), modulus.end(), '\0');
  std::fill(exponent.begin(), exponent.end(), '\0');
}

std::optional<SigningKey> ReadSigningKey(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::optional<SigningKey> key(std::in_place);
  std::string* into = &key->modulus;
  for (int ch; (ch = std::fgetc(file)) != EOF;) {
    if (ch == '\n') {
      // A third line and anything after it are never read.
      if (into == &key->exponent) break;
      into = &key->exponent;
    } else if (ch != '\r' && ch != ' ' && ch != '\t') {
      *into += static_cast<char>(ch);
    }
  }
  if (std::ferror(file)) key.reset();
  std::fclose(file);
  return key;
}

}  // namespace zeltrademo
