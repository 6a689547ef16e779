// The EAD signature with libgcrypt: MD5, the RSA arithmetic of PKCS#1 v1.5,
// public keys read from PEM, and the signing of a file in place.
#include "ead.h"

#include <gcrypt.h>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "locked_file.h"

namespace assinador {

namespace {

// DER prefix of the DigestInfo that names MD5 in a PKCS#1 v1.5 signature.
constexpr unsigned char kMd5DigestInfo[] = {0x30, 0x20, 0x30, 0x0c, 0x06, 0x08, 0x2a, 0x86, 0x48,
                                            0x86, 0xf7, 0x0d, 0x02, 0x05, 0x05, 0x00, 0x04, 0x10};

// libgcrypt is set up once, unless the program that loaded us already did.
void initGcrypt() {
  // The lambda runs once per process, through the thread-safe initialization of a function-local
  // static. GCRYCTL_INITIALIZATION_FINISHED_P reports whether a host program already finished
  // setting up libgcrypt; if it did, its settings are left as they are. Secure memory is turned
  // off before initialization is declared finished.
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

// The deleter for Mpi. Every early return in the arithmetic below releases the numbers it made.
struct MpiRelease {
  void operator()(gcry_mpi_t mpi) const { gcry_mpi_release(mpi); }
};
using Mpi = std::unique_ptr<std::remove_pointer_t<gcry_mpi_t>, MpiRelease>;

// Reads the bytes as an unsigned big-endian number. A failed scan gives a null Mpi, which each
// caller tests before doing any arithmetic.
Mpi toMpi(const unsigned char* bytes, std::size_t size) {
  gcry_mpi_t mpi = nullptr;
  if (gcry_mpi_scan(&mpi, GCRYMPI_FMT_USG, bytes, size, nullptr) != 0) return nullptr;
  return Mpi(mpi);
}

// The number as exactly kKeyBytes big-endian bytes; nullopt when it does not fit.
std::optional<KeyBlock> toBlock(gcry_mpi_t number) {
  KeyBlock printed{};
  std::size_t length = 0;
  // Printing fails when the number needs more than kKeyBytes bytes, giving nullopt. Otherwise
  // length is the count of significant bytes, written from the front of printed.
  if (gcry_mpi_print(GCRYMPI_FMT_USG, printed.data(), printed.size(), &length, number) != 0) return std::nullopt;
  KeyBlock block{};  // right-aligned: leading zero bytes kept
  // A value printed in 127 bytes lands in block[1..127] and block[0] stays 0, so the result
  // compares byte for byte with an encodedDigest block, whose first byte is 0.
  std::copy_n(printed.begin(), length, block.end() - static_cast<std::ptrdiff_t>(length));
  return block;
}

// The PKCS#1 v1.5 block that is signed: 00 01 FF..FF 00, DigestInfo, digest.
KeyBlock encodedDigest(const Digest& digest) {
  KeyBlock block{};
  // With 128-byte blocks, an 18-byte prefix and a 16-byte digest, tail is 34. FF fills indexes 2
  // to 92, index 93 stays the 0 separator, the prefix fills 94 to 111 and the digest fills 112 to
  // 127. Indexes 0 and 93 are zero only because the block is value-initialized.
  const std::size_t tail = sizeof kMd5DigestInfo + digest.size();
  block[1] = 0x01;
  std::fill(block.begin() + 2, block.end() - static_cast<std::ptrdiff_t>(tail) - 1, 0xff);
  std::copy(std::begin(kMd5DigestInfo), std::end(kMd5DigestInfo), block.end() - static_cast<std::ptrdiff_t>(tail));
  std::copy(digest.begin(), digest.end(), block.end() - static_cast<std::ptrdiff_t>(digest.size()));
  return block;
}

// Gives the value 0 to 15 of a hexadecimal digit in either letter case, or -1 for any other
// character.
int hexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Exactly 256 hexadecimal digits read as a big-endian number.
std::optional<KeyBlock> blockOfDigits(std::string_view digits) {
  // Any other length, including empty, is refused before any character is indexed.
  if (digits.size() != kSignatureDigits) return std::nullopt;
  KeyBlock bytes{};
  for (std::size_t i = 0; i < kKeyBytes; ++i) {
    const int high = hexValue(digits[2 * i]);
    const int low = hexValue(digits[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // Two digits make one byte, the first digit being the high half: "a7" gives 0xa7.
    bytes[i] = static_cast<unsigned char>(high << 4 | low);
  }
  return bytes;
}

// --- PEM and DER

std::optional<std::string> base64Decoded(std::string_view text) {
  std::string bytes;
  unsigned int buffer = 0;
  int bits = 0;
  bool padding = false;
  // Whitespace is skipped anywhere, so the line breaks of PEM text can stay in. An '=' only marks
  // that padding has begun, and any data digit after it refuses the whole text.
  for (const char ch : text) {
    int value;
    if (ch >= 'A' && ch <= 'Z')
      value = ch - 'A';
    else if (ch >= 'a' && ch <= 'z')
      value = ch - 'a' + 26;
    else if (ch >= '0' && ch <= '9')
      value = ch - '0' + 52;
    else if (ch == '+')
      value = 62;
    else if (ch == '/')
      value = 63;
    else if (ch == '=') {
      padding = true;
      continue;
    } else if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n')
      continue;
    else
      return std::nullopt;
    if (padding) return std::nullopt;  // data after the padding
    // Only the last 24 bits are kept. Each digit adds 6 bits, and once 8 or more are waiting, the
    // top 8 of them become a byte. In "TWE=", T and W give 0x4d, E gives 0x61, and the 2 leftover
    // bits are dropped, so the result is "Ma".
    buffer = (buffer << 6 | static_cast<unsigned int>(value)) & 0xffffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((buffer >> bits) & 0xff);
    }
  }
  return bytes;
}

// A DER reader over one element's contents.
class Der {
 public:
  // Only a view is held: the bytes must outlive the reader.
  explicit Der(std::string_view bytes) : bytes_(bytes) {}
  bool atEnd() const { return bytes_.empty(); }
  // The contents of the next element when it has this tag.
  std::optional<std::string_view> take(unsigned char tag) {
    // Only one-byte tags are matched. A length byte below 0x80 is the length itself; 0x81 to 0x84
    // give the number of length bytes that follow; 0x80 and anything longer than four bytes are
    // refused. For example, 30 82 01 0a gives a header of 4 and 266 bytes of contents.
    if (bytes_.size() < 2 || static_cast<unsigned char>(bytes_[0]) != tag) return std::nullopt;
    std::size_t length = static_cast<unsigned char>(bytes_[1]);
    std::size_t header = 2;
    if (length & 0x80) {
      const std::size_t octets = length & 0x7f;
      if (octets == 0 || octets > 4 || bytes_.size() < 2 + octets) return std::nullopt;
      length = 0;
      for (std::size_t i = 0; i < octets; ++i) length = length << 8 | static_cast<unsigned char>(bytes_[2 + i]);
      header += octets;
    }
    // The earlier size check ensures header is at most the size, and subtracting avoids
    // overflowing header + length. On any failure the reader is left where it was.
    if (bytes_.size() - header < length) return std::nullopt;
    const std::string_view contents = bytes_.substr(header, length);
    bytes_.remove_prefix(header + length);
    return contents;
  }

 private:
  std::string_view bytes_;
};

constexpr unsigned char kSequence = 0x30, kInteger = 0x02, kBitString = 0x03, kObjectId = 0x06;
// 1.2.840.113549.1.1.1, rsaEncryption
constexpr std::string_view kRsaEncryption = "\x2a\x86\x48\x86\xf7\x0d\x01\x01\x01";

// Drops the leading zero bytes that DER puts before an integer whose top bit is set, but always
// keeps one byte, so zero stays a single 0 byte.
std::vector<unsigned char> unsignedBytes(std::string_view integer) {
  while (integer.size() > 1 && integer.front() == '\0') integer.remove_prefix(1);
  return {integer.begin(), integer.end()};
}

// RSAPublicKey ::= SEQUENCE { modulus INTEGER, publicExponent INTEGER }
std::optional<PublicKey> rsaPublicKey(std::string_view der) {
  Der outer(der);
  const auto sequence = outer.take(kSequence);
  // Bytes after the outer SEQUENCE refuse the key, and the SEQUENCE must hold exactly two
  // INTEGERs.
  if (!sequence || !outer.atEnd()) return std::nullopt;
  Der fields(*sequence);
  const auto modulus = fields.take(kInteger);
  const auto exponent = fields.take(kInteger);
  if (!modulus || !exponent || !fields.atEnd() || modulus->empty() || exponent->empty()) return std::nullopt;
  // A DER INTEGER whose first content byte has its top bit set is negative.
  if ((static_cast<unsigned char>(modulus->front()) & 0x80) || (static_cast<unsigned char>(exponent->front()) & 0x80))
    return std::nullopt;  // negative
  return PublicKey{unsignedBytes(*modulus), unsignedBytes(*exponent)};
}

// SubjectPublicKeyInfo ::= SEQUENCE { SEQUENCE { rsaEncryption, NULL }, BIT STRING { RSAPublicKey } }
std::optional<PublicKey> subjectPublicKey(std::string_view der, bool& notRsa) {
  Der outer(der);
  const auto info = outer.take(kSequence);
  if (!info || !outer.atEnd()) return std::nullopt;
  Der parts(*info);
  const auto algorithm = parts.take(kSequence);
  const auto bits = parts.take(kBitString);
  // The BIT STRING's first content byte counts its unused bits. Only 0 is accepted, and that byte
  // is skipped before the RSAPublicKey is read. Only the OID of the algorithm SEQUENCE is read.
  if (!algorithm || !bits || !parts.atEnd() || bits->empty() || bits->front() != '\0') return std::nullopt;
  Der named(*algorithm);
  const auto oid = named.take(kObjectId);
  if (!oid) return std::nullopt;
  if (*oid != kRsaEncryption) {
    // notRsa lets the caller word a key of another algorithm differently from bytes that cannot be
    // read.
    notRsa = true;
    return std::nullopt;
  }
  return rsaPublicKey(bits->substr(1));
}

// The public exponent that undoes the private exponent d on a probe value
// below the modulus: 65537 tried first, then the odd numbers from 3 on, one
// multiplication each; 0 when none up to 65537 does.
std::uint32_t publicExponentOf(gcry_mpi_t n, gcry_mpi_t d) {
  constexpr std::uint32_t kMostUsed = 65537;
  // privateKey checks that the modulus's top bit is set before calling here, so this probe, which
  // starts with 00 01, is always below the modulus.
  const KeyBlock probeBlock = encodedDigest(md5Of(""));  // 00 01 ...: below any 1024-bit modulus
  const Mpi probe = toMpi(probeBlock.data(), probeBlock.size());
  const Mpi signature(gcry_mpi_new(0)), square(gcry_mpi_new(0)), power(gcry_mpi_new(0));
  const Mpi mostUsed(gcry_mpi_set_ui(nullptr, kMostUsed));
  if (!probe || !signature || !square || !power || !mostUsed) return 0;
  // signature is probe^d mod n. Raising it to the right public exponent gives back the probe.
  gcry_mpi_powm(signature.get(), probe.get(), d, n);
  gcry_mpi_powm(power.get(), signature.get(), mostUsed.get(), n);
  if (gcry_mpi_cmp(power.get(), probe.get()) == 0) return kMostUsed;
  // square is s^2 and power starts as s^3. Each step multiplies by s^2, so when the loop tests e,
  // power is s^e: e = 3 tests s^3, e = 5 tests s^5. The loop stops before 65537, which was already
  // tested.
  gcry_mpi_mulm(square.get(), signature.get(), signature.get(), n);
  gcry_mpi_mulm(power.get(), square.get(), signature.get(), n);  // the probe's signature to the power 3
  for (std::uint32_t e = 3; e < kMostUsed; e += 2) {
    if (gcry_mpi_cmp(power.get(), probe.get()) == 0) return e;
    gcry_mpi_mulm(power.get(), power.get(), square.get(), n);
  }
  return 0;
}

// The public key of a private key whose public exponent is known.
PublicKey publicPart(const PrivateKey& key) {
  // The modulus is copied whole: privateKey has already required its top bit to be set. The
  // exponent is written big-endian without leading zero bytes: 65537 gives {01, 00, 01}, 3 gives
  // {03}, and 0 gives an empty vector.
  PublicKey publicKey{{key.modulus.begin(), key.modulus.end()}, {}};
  for (int shift = 24; shift >= 0; shift -= 8)
    if (const auto byte = static_cast<unsigned char>(key.publicExponent >> shift);
        byte != 0 || !publicKey.exponent.empty())
      publicKey.exponent.push_back(byte);
  return publicKey;
}

// Whether a public exponent can be a key's: odd and at least 3.
bool isUsableExponent(const std::vector<unsigned char>& exponent) {
  // The last byte is the least significant, so it decides oddness. A one-byte exponent must be at
  // least 3, which refuses 1; any odd exponent of more than one byte passes.
  if (exponent.empty() || (exponent.back() & 1) == 0) return false;
  return exponent.size() > 1 || exponent.back() >= 3;
}

// The category behind notRegularFile; every code in it has the same message.
class FileErrors : public std::error_category {
 public:
  const char* name() const noexcept override { return "assinador"; }
  std::string message(int) const override { return "not a regular file"; }
};

}  // namespace

// --- MD5

Md5::Md5() {
  // The library must be initialized before gcry_md_open. A failed open is reported as bad_alloc.
  initGcrypt();
  gcry_md_hd_t handle = nullptr;
  if (gcry_md_open(&handle, GCRY_MD_MD5, 0) != 0) throw std::bad_alloc();
  handle_ = handle;
}

// handle_ is declared void* so that the header does not need gcrypt.h; each use casts it back.
Md5::~Md5() { gcry_md_close(static_cast<gcry_md_hd_t>(handle_)); }

void Md5::add(std::string_view bytes) { gcry_md_write(static_cast<gcry_md_hd_t>(handle_), bytes.data(), bytes.size()); }

Digest Md5::digest() {
  Digest digest{};
  // gcry_md_read finalizes the hash and returns memory owned by the handle, so the bytes are
  // copied out before the handle can be closed.
  const unsigned char* value = gcry_md_read(static_cast<gcry_md_hd_t>(handle_), GCRY_MD_MD5);
  std::copy_n(value, digest.size(), digest.begin());
  return digest;
}

Digest md5Of(std::string_view bytes) {
  initGcrypt();
  Digest digest{};
  // A one-shot hash that needs no handle; the library is set up first because this can be called
  // before any Md5 exists.
  gcry_md_hash_buffer(GCRY_MD_MD5, digest.data(), bytes.data(), bytes.size());
  return digest;
}

std::string toHex(const unsigned char* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * size);
  for (std::size_t i = 0; i < size; ++i) {
    // The high half of each byte is written first, in lower case.
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0x0f];
  }
  return hex;
}

bool isEadLine(std::string_view text) {
  // The length is checked first (3 + 256 = 259), then the tag, then every character after the tag.
  return text.size() == kEadTag.size() + kSignatureDigits && text.starts_with(kEadTag) &&
         std::all_of(text.begin() + kEadTag.size(), text.end(), [](char ch) { return hexValue(ch) >= 0; });
}

// --- Keys, signing and checking

std::optional<PrivateKey> privateKey(std::string_view modulusDigits, std::string_view exponentDigits,
                                     std::string* problem) {
  // The reason is written only when the caller passed somewhere to put it.
  const auto refuse = [&](const char* why) -> std::optional<PrivateKey> {
    if (problem != nullptr) *problem = why;
    return std::nullopt;
  };
  const auto modulus = blockOfDigits(modulusDigits);
  const auto exponent = blockOfDigits(exponentDigits);
  // The checks run in order and only the first failure's reason is reported.
  if (!modulus) return refuse("o módulo não tem 256 dígitos hexadecimais");
  if (!exponent) return refuse("o expoente privado não tem 256 dígitos hexadecimais");
  // The top bit of the first byte must be set, so the modulus has exactly 1024 bits.
  if (((*modulus)[0] & 0x80) == 0) return refuse("o módulo não tem 1024 bits (começa por zeros)");
  if (((*modulus)[kKeyBytes - 1] & 1) == 0) return refuse("o módulo é par: não é o de uma chave RSA");
  initGcrypt();
  const Mpi n = toMpi(modulus->data(), kKeyBytes), d = toMpi(exponent->data(), kKeyBytes);
  if (!n || !d) return refuse("a chave não pôde ser lida");
  // d must lie between 1 and n - 1.
  if (gcry_mpi_cmp_ui(d.get(), 0) == 0 || gcry_mpi_cmp(d.get(), n.get()) >= 0)
    return refuse("o expoente privado tem de ser maior que zero e menor que o módulo");
  // This costs two modular powers and at most about 32767 modular multiplications, and returns 0
  // when no exponent fits.
  const std::uint32_t e = publicExponentOf(n.get(), d.get());
  if (e == 0)
    return refuse(
        "o módulo e o expoente privado não são da mesma chave (uma assinatura feita com eles não confere com "
        "nenhum expoente público ímpar de 3 a 65537)");
  return PrivateKey{*modulus, *exponent, e};
}

// The encoded digest raised to the private exponent modulo the modulus. (The
// arithmetic is done directly: libgcrypt's own signing call wants the public
// exponent too, which the key texts do not carry.)
std::optional<std::string> sign(const Digest& digest, const PrivateKey& key) {
  initGcrypt();
  const KeyBlock block = encodedDigest(digest);
  const Mpi message = toMpi(block.data(), block.size());
  const Mpi n = toMpi(key.modulus.data(), kKeyBytes), d = toMpi(key.exponent.data(), kKeyBytes);
  const Mpi signature(gcry_mpi_new(0));
  if (!message || !n || !d || !signature) return std::nullopt;
  // The result is below n, so it fits in 128 bytes. toBlock pads it on the left so that it always
  // gives 256 digits.
  gcry_mpi_powm(signature.get(), message.get(), d.get(), n.get());
  const auto bytes = toBlock(signature.get());
  if (!bytes) return std::nullopt;
  return toHex(*bytes);
}

std::size_t PublicKey::bits() const {
  // Returns 0 for an empty modulus or one with a leading zero byte. Otherwise it is 8 times the
  // size, less the leading zero bits of the first byte: 128 bytes starting with 0x80 give 1024,
  // and starting with 0x40 give 1023.
  if (modulus.empty() || modulus.front() == 0) return 0;
  std::size_t bits = 8 * modulus.size();
  for (unsigned char top = modulus.front(); (top & 0x80) == 0; top = static_cast<unsigned char>(top << 1)) --bits;
  return bits;
}

std::optional<PublicKey> publicKeyFromPem(std::string_view pem, std::string& problem) {
  struct Armor {
    std::string_view label;
    bool pkcs1;
  };
  // The "PUBLIC KEY" armor is tried before "RSA PUBLIC KEY". Neither BEGIN line contains the
  // other, so the first armor whose BEGIN line is found decides, and its END line is looked for
  // only after it.
  for (const Armor armor : {Armor{"PUBLIC KEY", false}, Armor{"RSA PUBLIC KEY", true}}) {
    const std::string begin = "-----BEGIN " + std::string(armor.label) + "-----";
    const std::string end = "-----END " + std::string(armor.label) + "-----";
    const std::size_t from = pem.find(begin);
    if (from == std::string_view::npos) continue;
    const std::size_t to = pem.find(end, from);
    if (to == std::string_view::npos) {
      problem = "falta a linha " + end;
      return std::nullopt;
    }
    const auto der = base64Decoded(pem.substr(from + begin.size(), to - from - begin.size()));
    bool notRsa = false;
    std::optional<PublicKey> key;
    // A failed base64 decode leaves key empty, so it is reported as unreadable.
    if (der) key = armor.pkcs1 ? rsaPublicKey(*der) : subjectPublicKey(*der, notRsa);
    if (!key) {
      problem =
          notRsa ? "a chave não é RSA" : "o conteúdo entre " + begin + " e " + end + " não é uma chave RSA legível";
      return std::nullopt;
    }
    // The modulus must have exactly 8 × 128 = 1024 bits.
    if (key->bits() != 8 * kKeyBytes) {
      problem = "a chave tem " + std::to_string(key->bits()) +
                " bits; a assinatura EAD (256 dígitos hexadecimais) é feita com uma chave de 1024 bits";
      return std::nullopt;
    }
    if (!isUsableExponent(key->exponent)) {
      problem = "o expoente público não é ímpar e maior que 1: com ele qualquer um faria uma assinatura que confere";
      return std::nullopt;
    }
    return key;
  }
  // Reached only when neither BEGIN line is present.
  problem = pem.find("-----BEGIN CERTIFICATE-----") != std::string_view::npos
                ? "é um certificado; informe a chave pública (-----BEGIN PUBLIC KEY-----)"
                : "não é uma chave pública em PEM (-----BEGIN PUBLIC KEY-----)";
  return std::nullopt;
}

bool verify(const Digest& digest, std::string_view signatureDigits, const PublicKey& key) {
  const auto signature = blockOfDigits(signatureDigits);
  // The same size and exponent rules as publicKeyFromPem apply here, so a key built by hand is
  // held to them too.
  if (!signature || key.modulus.size() != kKeyBytes || !isUsableExponent(key.exponent)) return false;
  initGcrypt();
  const Mpi s = toMpi(signature->data(), signature->size());
  const Mpi n = toMpi(key.modulus.data(), key.modulus.size());
  const Mpi e = toMpi(key.exponent.data(), key.exponent.size());
  const Mpi recovered(gcry_mpi_new(0));
  // RSA requires the signature to be below the modulus.
  if (!s || !n || !e || !recovered || gcry_mpi_cmp(s.get(), n.get()) >= 0) return false;
  gcry_mpi_powm(recovered.get(), s.get(), e.get(), n.get());
  const auto block = toBlock(recovered.get());
  // The whole recovered block must equal the expected one. Because toBlock right-aligns, the
  // leading zero byte takes part in the comparison.
  return block && *block == encodedDigest(digest);
}

// --- Files

std::error_code notRegularFile() {
  // The function-local static lives for the whole program, as the error_code's reference to it
  // needs. 1 is the only code in it.
  static const FileErrors category;
  return {1, category};
}

std::optional<Digest> md5OfFile(std::string_view path, PathText text, std::error_code& error) {
  LockedFile file;
  std::uint64_t size = 0;
  // The size is read once, and exactly that many bytes are read. A file that shrinks meanwhile
  // makes readAt fail with io_error, and an empty file gives the digest of nothing.
  if (!file.open(path, text, LockedFile::Mode::Read, error) || !file.size(size, error)) return std::nullopt;
  Md5 md5;
  std::string chunk(65536, '\0');
  for (std::uint64_t at = 0; at < size;) {
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - at));
    if (!file.readAt(at, chunk.data(), count, error)) return std::nullopt;
    md5.add(std::string_view(chunk.data(), count));
    at += count;
  }
  return md5.digest();
}

SignedFile signFile(std::string_view path, PathText text, const PrivateKey& key, bool writeLine,
                    BetweenReadAndWrite between, void* context) {
  SignedFile result;
  LockedFile file;
  std::uint64_t size = 0;
  // Without writeLine the file is opened only to read, with no lock, and only the signature is
  // computed.
  const auto mode = writeLine ? LockedFile::Mode::Sign : LockedFile::Mode::Read;
  if (!file.open(path, text, mode, result.error) || !file.size(size, result.error)) return result;

  // An EAD line at the end is the old signature, whatever its line end: the new one takes its place.
  result.outcome = SignOutcome::ReadFailed;
  // The tail holds the last 262 bytes at most: a 261-byte EAD line with its CR LF, plus the byte
  // before it, to see whether the line starts there. A 100-byte file gives tailStart 0 and the
  // whole file as the tail.
  const std::uint64_t tailStart = size - std::min<std::uint64_t>(size, kEadLineSize + 1);
  std::string tail(static_cast<std::size_t>(size - tailStart), '\0');
  if (!file.readAt(tailStart, tail.data(), tail.size(), result.error)) return result;
  std::string_view lineText = tail;
  // At most one LF and then one CR are stripped, so an old line ending in LF, CR LF, CR or nothing
  // is found.
  if (lineText.ends_with('\n')) lineText.remove_suffix(1);
  if (lineText.ends_with('\r')) lineText.remove_suffix(1);
  std::uint64_t signedEnd = size;
  std::string oldLine;
  // at is where a 259-byte candidate would start. It starts a line when the byte before it is an
  // LF, or when at is 0, which only happens when the tail is the whole file.
  if (lineText.size() >= kEadLineSize - 2) {
    const std::size_t at = lineText.size() - (kEadLineSize - 2);
    const bool startsLine = at > 0 ? lineText[at - 1] == '\n' : tailStart == 0;
    if (startsLine && isEadLine(lineText.substr(at))) {
      // The signed part stops where the old line begins. oldLine keeps that line with its line end
      // so that a failed write can put it back.
      signedEnd = tailStart + at;
      oldLine = tail.substr(at);
      result.replacedOldLine = true;
    }
  }

  Md5 md5;
  std::string chunk(65536, '\0');
  // last starts as LF so that an empty signed part gets no CR LF added.
  char last = '\n';
  for (std::uint64_t at = 0; at < signedEnd;) {
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), signedEnd - at));
    if (!file.readAt(at, chunk.data(), count, result.error)) return result;
    md5.add(std::string_view(chunk.data(), count));
    // count is at least 1 here, because the loop runs only while at < signedEnd.
    last = chunk[count - 1];
    at += count;
  }
  // A last line without its end gets CR LF, signed with the rest.
  std::string added = last == '\n' ? "" : "\r\n";
  // The added CR LF is hashed as if it were already in the file, which it will be once the line is
  // written.
  md5.add(added);
  result.signedBytes = signedEnd + added.size();
  const Digest digest = md5.digest();
  const auto digits = sign(digest, key);
  // A key whose parts do not belong together makes a signature nobody can check: nothing is written.
  if (!digits || !verify(digest, *digits, publicPart(key))) {
    result.outcome = SignOutcome::BadKey;
    return result;
  }
  // The callback runs after the digest is made and before the size and name are checked again, so
  // a change it makes can be reported as Changed.
  if (between != nullptr) between(context);

  if (writeLine) {
    std::uint64_t now = 0;
    // The size is compared with the one the digest was read at, and the path must still name the
    // open file.
    if (!file.size(now, result.error) || now != size || !file.stillNamedBy(path, text)) {
      result.outcome = SignOutcome::Changed;
      return result;
    }
    // When an old line is replaced, the byte before it is an LF, so added starts empty and the
    // write is exactly 261 bytes. The old line is at most 261 bytes, so the new one always covers
    // it completely.
    added += std::string(kEadTag) + *digits + "\r\n";
    if (!file.writeAt(signedEnd, added, result.error)) {
      // Take the write back: the old line where it stood, the file at its size.
      std::error_code ignored;
      // The old line is written back and the file is cut to its first size, which drops any part
      // of the new line. Failures while restoring are ignored.
      if (result.replacedOldLine) file.writeAt(signedEnd, oldLine, ignored);
      file.truncate(size);
      result.outcome = SignOutcome::WriteFailed;
      return result;
    }
  }
  // A failed close is reported as WriteFailed with io_error in either mode.
  if (!file.close()) {
    result.error = std::make_error_code(std::errc::io_error);
    result.outcome = SignOutcome::WriteFailed;
    return result;
  }
  // digits is filled only when the outcome is Signed.
  result.digits = *digits;
  result.outcome = SignOutcome::Signed;
  return result;
}

}  // namespace assinador
