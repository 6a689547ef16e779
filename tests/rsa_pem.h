// RSA public keys in PEM made by the tests from a modulus and any exponent,
// so that keys no tool would make (exponent 1, an even one) can be offered.
#pragma once

#include <string>
#include <string_view>

namespace zt {

inline std::string bytesOfHexDigits(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return bytes;
}

inline std::string base64Of(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    unsigned int group = 0;
    for (std::size_t k = 0; k < 3; ++k)
      group = group << 8 | (i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k) text += k <= bytes.size() - i ? kAlphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
    if (text.size() % 65 == 64) text += '\n';
  }
  return text;
}

// A DER element: tag, length (short or long form), contents.
inline std::string derElement(char tag, const std::string& contents) {
  std::string length;
  if (contents.size() < 0x80) {
    length = std::string(1, static_cast<char>(contents.size()));
  } else {
    for (std::size_t n = contents.size(); n != 0; n >>= 8) length.insert(length.begin(), static_cast<char>(n & 0xff));
    length.insert(length.begin(), static_cast<char>(0x80 | length.size()));
  }
  return tag + length + contents;
}

// "RSA PUBLIC KEY" (PKCS#1) of the modulus (hexadecimal digits) and the exponent (big-endian bytes).
inline std::string rsaPublicKeyPem(std::string_view modulusHex, const std::string& exponent) {
  const auto integer = [](std::string bytes) {
    if (static_cast<unsigned char>(bytes.front()) & 0x80) bytes.insert(bytes.begin(), '\0');
    return derElement(0x02, bytes);
  };
  const std::string der = derElement(0x30, integer(bytesOfHexDigits(modulusHex)) + integer(exponent));
  return "-----BEGIN RSA PUBLIC KEY-----\n" + base64Of(der) + "\n-----END RSA PUBLIC KEY-----\n";
}

// The PKCS#1 v1.5 block of an MD5 digest: the "signature" of every file under the exponent 1.
inline std::string paddedMd5Hex(std::string_view digestHex) {
  return "0001" + std::string(2 * (128 - 3 - 18 - 16), 'f') + "00" + "3020300c06082a864886f70d020505000410" +
         std::string(digestHex);
}

}  // namespace zt
