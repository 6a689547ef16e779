// The signing library: MD5 digests of files and the EAD line that signs the
// register file, computed with libgcrypt. The key arrives as two texts with
// every call and is kept nowhere: no file, no log, no state between calls.
#include "assinador.h"

#include <gcrypt.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

constexpr std::size_t kKeyBytes = 128;  // a 1024-bit key
constexpr std::size_t kKeyDigits = 2 * kKeyBytes;
constexpr std::string_view kEadTag = "EAD";
constexpr std::size_t kEadLineSize = kEadTag.size() + kKeyDigits + 2;  // with its CR LF

// DER prefix of the DigestInfo that names MD5 in a PKCS#1 v1.5 signature.
constexpr unsigned char kMd5DigestInfo[] = {0x30, 0x20, 0x30, 0x0c, 0x06, 0x08, 0x2a, 0x86, 0x48,
                                            0x86, 0xf7, 0x0d, 0x02, 0x05, 0x05, 0x00, 0x04, 0x10};

using Md5 = std::array<unsigned char, 16>;
using KeyBytes = std::array<unsigned char, kKeyBytes>;

struct MpiRelease {
  void operator()(gcry_mpi_t mpi) const { gcry_mpi_release(mpi); }
};
using Mpi = std::unique_ptr<std::remove_pointer_t<gcry_mpi_t>, MpiRelease>;

// libgcrypt is set up once, unless the program that loaded us already did.
void initGcrypt() {
  static const bool ready = [] {
    if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
      gcry_check_version(nullptr);
      gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
      gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    }
    return true;
  }();
  static_cast<void>(ready);
}

// The whole file, or nullopt when it cannot be opened or read through.
std::optional<std::string> readFile(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

Md5 md5Of(std::string_view bytes) {
  Md5 digest{};
  gcry_md_hash_buffer(GCRY_MD_MD5, digest.data(), bytes.data(), bytes.size());
  return digest;
}

template <std::size_t N>
std::string toHex(const std::array<unsigned char, N>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0f];
  }
  return hex;
}

int hexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// A key text: exactly 256 hexadecimal digits, read as a big-endian number.
std::optional<KeyBytes> keyBytes(const char* text) {
  if (text == nullptr || std::strlen(text) != kKeyDigits) return std::nullopt;
  KeyBytes bytes{};
  for (std::size_t i = 0; i < kKeyBytes; ++i) {
    const int high = hexValue(text[2 * i]);
    const int low = hexValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<unsigned char>(high << 4 | low);
  }
  return bytes;
}

Mpi toMpi(const unsigned char* bytes, std::size_t size) {
  gcry_mpi_t mpi = nullptr;
  if (gcry_mpi_scan(&mpi, GCRYMPI_FMT_USG, bytes, size, nullptr) != 0) return nullptr;
  return Mpi(mpi);
}

struct PrivateKey {
  Mpi modulus;
  Mpi exponent;
};

// The key of the two texts, or nullopt when either is malformed: a modulus of
// 1024 bits exactly (its top bit set) and odd, an exponent from 1 to modulus - 1.
std::optional<PrivateKey> privateKey(const char* modulusText, const char* exponentText) {
  const auto modulus = keyBytes(modulusText);
  const auto exponent = keyBytes(exponentText);
  if (!modulus || !exponent || ((*modulus)[0] & 0x80) == 0 || ((*modulus)[kKeyBytes - 1] & 1) == 0) {
    return std::nullopt;
  }
  PrivateKey key{toMpi(modulus->data(), kKeyBytes), toMpi(exponent->data(), kKeyBytes)};
  if (!key.modulus || !key.exponent || gcry_mpi_cmp_ui(key.exponent.get(), 0) == 0 ||
      gcry_mpi_cmp(key.exponent.get(), key.modulus.get()) >= 0) {
    return std::nullopt;
  }
  return key;
}

// RSA PKCS#1 v1.5 signature of an MD5 digest: the block 00 01 FF..FF 00,
// DigestInfo, digest raised to the private exponent modulo the modulus. (The
// arithmetic is done directly: libgcrypt's own signing call wants the public
// exponent too, which the key texts do not carry.)
std::optional<KeyBytes> sign(const Md5& digest, const PrivateKey& key) {
  KeyBytes block{};
  const std::size_t tail = sizeof kMd5DigestInfo + digest.size();
  block[1] = 0x01;
  std::fill(block.begin() + 2, block.end() - static_cast<std::ptrdiff_t>(tail) - 1, 0xff);
  std::copy(std::begin(kMd5DigestInfo), std::end(kMd5DigestInfo), block.end() - static_cast<std::ptrdiff_t>(tail));
  std::copy(digest.begin(), digest.end(), block.end() - static_cast<std::ptrdiff_t>(digest.size()));

  const Mpi message = toMpi(block.data(), block.size());
  const Mpi signature(gcry_mpi_new(0));
  if (!message || !signature) return std::nullopt;
  gcry_mpi_powm(signature.get(), message.get(), key.exponent.get(), key.modulus.get());

  KeyBytes printed{};
  std::size_t length = 0;
  if (gcry_mpi_print(GCRYMPI_FMT_USG, printed.data(), printed.size(), &length, signature.get()) != 0) {
    return std::nullopt;
  }
  KeyBytes result{};  // right-aligned: leading zero bytes kept, always 128 bytes
  std::copy_n(printed.begin(), length, result.end() - static_cast<std::ptrdiff_t>(length));
  return result;
}

bool isHexDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return hexValue(ch) >= 0; });
}

// Where the file's own EAD line starts, when its last line is one.
std::optional<std::size_t> eadLineStart(std::string_view file) {
  if (file.size() < kEadLineSize) return std::nullopt;
  const std::size_t start = file.size() - kEadLineSize;
  const std::string_view line = file.substr(start);
  const bool startsLine = start == 0 || file[start - 1] == '\n';
  if (!startsLine || !line.starts_with(kEadTag) || !line.ends_with("\r\n") ||
      !isHexDigits(line.substr(kEadTag.size(), kKeyDigits))) {
    return std::nullopt;
  }
  return start;
}

// Writes the bytes at the offset (the old EAD line's place) or, without one,
// at the end of the file. The file is opened and closed within the call.
bool writeAt(const char* path, std::optional<std::size_t> offset, std::string_view bytes) {
  std::FILE* file = std::fopen(path, offset ? "r+b" : "ab");
  if (file == nullptr) return false;
  bool ok = !offset || std::fseek(file, static_cast<long>(*offset), SEEK_SET) == 0;
  ok = ok && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

void copyText(char* buffer, std::string_view text) {
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
}

}  // namespace

extern "C" {

int32_t ASSINADOR_CALL md5DoArquivo(const char* arquivo, char* md5) {
  try {
    if (md5 == nullptr) return 0;
    md5[0] = '\0';
    if (arquivo == nullptr) return 0;
    initGcrypt();
    const auto bytes = readFile(arquivo);
    if (!bytes) return 0;
    copyText(md5, toHex(md5Of(*bytes)));
    return 1;
  } catch (...) {
    return 0;
  }
}

int32_t ASSINADOR_CALL geraEAD(const char* arquivo, const char* chave1, const char* chave2, char* assinatura,
                               int32_t flag) {
  try {
    if (assinatura != nullptr) assinatura[0] = '\0';
    if (arquivo == nullptr) return 0;
    initGcrypt();
    const auto key = privateKey(chave1, chave2);
    if (!key) return 0;
    const auto file = readFile(arquivo);
    if (!file) return 0;

    // The signed bytes: the file without its old EAD line, with its last line ended.
    const auto oldLine = eadLineStart(*file);
    std::string signedPart = file->substr(0, oldLine.value_or(file->size()));
    std::string added;
    if (!signedPart.empty() && signedPart.back() != '\n') {
      signedPart += "\r\n";
      added = "\r\n";
    }
    const auto signature = sign(md5Of(signedPart), *key);
    if (!signature) return 0;
    const std::string digits = toHex(*signature);
    added += std::string(kEadTag) + digits + "\r\n";

    if (flag != 0 && !writeAt(arquivo, oldLine, added)) return 0;
    if (assinatura != nullptr) copyText(assinatura, digits);
    return 1;
  } catch (...) {
    if (assinatura != nullptr) assinatura[0] = '\0';
    return 0;
  }
}

}  // extern "C"
