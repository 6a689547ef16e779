// The EAD signature of the register file, in one place for the two programs
// that make or check it: the signing library (geraEAD, md5DoArquivo) and the
// zeltra command (assinar, verificar --chave-publica).
//
// The EAD line is "EAD", the 256 hexadecimal digits of an RSA PKCS#1 v1.5
// signature over the MD5 digest of every byte of the file before that line,
// and CR LF. The key is of 1024 bits: the private key is given as two texts of
// 256 hexadecimal digits (modulus, private exponent), the public key as PEM.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace assinador {

inline constexpr std::size_t kKeyBytes = 128;  // a 1024-bit key
inline constexpr std::size_t kSignatureDigits = 2 * kKeyBytes;
inline constexpr std::string_view kEadTag = "EAD";
inline constexpr std::size_t kEadLineSize = kEadTag.size() + kSignatureDigits + 2;  // with its CR LF

using Digest = std::array<unsigned char, 16>;
using KeyBlock = std::array<unsigned char, kKeyBytes>;

// MD5 over bytes given piece by piece.
class Md5 {
 public:
  Md5();
  ~Md5();
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;
  void add(std::string_view bytes);
  Digest digest();  // of everything added so far; adding more afterwards is an error

 private:
  void* handle_ = nullptr;
};

Digest md5Of(std::string_view bytes);

// Lower-case hexadecimal digits of the bytes.
std::string toHex(const unsigned char* bytes, std::size_t size);
template <std::size_t N>
std::string toHex(const std::array<unsigned char, N>& bytes) {
  return toHex(bytes.data(), N);
}

// "EAD" followed by exactly 256 hexadecimal digits (either letter case), the line end not included.
bool isEadLine(std::string_view text);

// The private key of the two key texts: a modulus of 1024 bits exactly (its
// top bit set) and odd, an exponent from 1 to modulus - 1, each 256
// hexadecimal digits, and the two of one key. The texts carry no public
// exponent: the key's own is found among the odd numbers from 3 to 65537
// (65537 and 3 are what key generators use) as the one that undoes the
// private exponent; a key for which none does is refused. nullopt for
// anything else, with `problem` (when given) set to a Portuguese text.
struct PrivateKey {
  KeyBlock modulus{};
  KeyBlock exponent{};
  std::uint32_t publicExponent = 0;  // of the key's public part; 0 (unknown) signs nothing
};
std::optional<PrivateKey> privateKey(std::string_view modulusDigits, std::string_view exponentDigits,
                                     std::string* problem = nullptr);

// The signature of a digest: 256 lower-case hexadecimal digits, or nullopt.
std::optional<std::string> sign(const Digest& digest, const PrivateKey& key);

// An RSA public key read from PEM: "PUBLIC KEY" (SubjectPublicKeyInfo, as
// openssl writes it) or "RSA PUBLIC KEY" (PKCS#1). The modulus has 1024 bits
// and the exponent is odd and at least 3 (with 1 every digest would be its
// own signature).
struct PublicKey {
  std::vector<unsigned char> modulus;   // big-endian, no leading zero byte
  std::vector<unsigned char> exponent;  // big-endian
  std::size_t bits() const;
};
// The key, or nullopt with `problem` set to a Portuguese text saying what is wrong.
std::optional<PublicKey> publicKeyFromPem(std::string_view pem, std::string& problem);

// True when the 256 digits are the signature of the digest under the key
// (never under a key that publicKeyFromPem would refuse).
bool verify(const Digest& digest, std::string_view signatureDigits, const PublicKey& key);

// How a file is named: bytes of the system's ANSI code page (the signing
// library's callers) or UTF-8 (the zeltra command). POSIX takes both as they are.
enum class PathText { Ansi, Utf8 };

// The reason given when a path names something else than a regular file (a
// device, a pipe, a socket): such a file is neither digested nor signed.
std::error_code notRegularFile();

// The file's MD5 digest, or nullopt (with the reason) when it cannot be read.
std::optional<Digest> md5OfFile(std::string_view path, PathText text, std::error_code& error);

// Signing a file in place. The file is read and written through one handle
// that keeps other programs from writing it for the call (Windows: no write
// or delete sharing; POSIX: an exclusive record lock, which other programs
// respect when they lock too). Its signed part is the file without a last EAD
// line (ended by CR LF or not), with its last line ended by CR LF (added to
// the file as well); the new EAD line takes the old one's place, so a file
// never carries two. The signature is checked with the key's public part
// before anything is written.
enum class SignOutcome {
  Signed,       // the signature is made (and, when asked, written)
  BadKey,       // not a key (see privateKey), or its signature does not check with its public part
  CannotOpen,   // the file cannot be opened or locked (missing, a folder, not a regular file, no right, in use)
  ReadFailed,   // reading it failed part-way
  Changed,      // it changed size, or was replaced, while it was read: nothing written
  WriteFailed,  // the EAD line could not be written whole: the file is as it was
};
struct SignedFile {
  SignOutcome outcome = SignOutcome::CannotOpen;
  std::string digits;             // the 256 digits when Signed
  bool replacedOldLine = false;   // an earlier EAD line was replaced
  std::uint64_t signedBytes = 0;  // bytes before the EAD line
  std::error_code error;          // the system's reason, when there is one
};
// Called between the read and the write, for tests that change the file in between.
using BetweenReadAndWrite = void (*)(void* context);
SignedFile signFile(std::string_view path, PathText text, const PrivateKey& key, bool writeLine,
                    BetweenReadAndWrite between = nullptr, void* context = nullptr);

}  // namespace assinador
