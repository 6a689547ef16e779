// The signing library through its exports: MD5 digests of files, and the EAD
// line, whose signature is checked here by libgcrypt's own PKCS#1 verification
// against a key the test makes at run time.
#include <gcrypt.h>

#include <array>
#include <fstream>
#include <vector>

#include "assinador.h"
#include "platform/ascii.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

// An EAD line is the three letters "EAD", the signature's 256 hexadecimal digits and CR LF: 261
// bytes, which isEadLine checks.
constexpr std::size_t kEadLineSize = 3 + 256 + 2;

// Each byte becomes two lowercase digits, high half first: byte 0x3f gives "3f", so 128 bytes give
// 256 digits.
std::string hexOf(const unsigned char* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < size; ++i) (hex += kDigits[bytes[i] >> 4]) += kDigits[bytes[i] & 0x0f];
  return hex;
}

// Reads two digits at a time, so "0a1b" gives {0x0a, 0x1b}; an odd last digit is dropped by the i
// + 1 < size test.
std::vector<unsigned char> bytesOfHex(const std::string& hex) {
  std::vector<unsigned char> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// A fresh 1024-bit RSA key, made with libgcrypt: the two key texts geraEAD
// takes (modulus, private exponent, 256 hexadecimal digits each) and the
// public key that checks its signatures.
struct TestKey {
  std::string modulus;
  std::string exponent;
  gcry_sexp_t publicKey = nullptr;
};

// Gives one number of the key pair as exactly 256 lowercase digits, the fixed width geraEAD takes.
std::string keyPart(gcry_sexp_t key, const char* name) {
  gcry_sexp_t token = gcry_sexp_find_token(key, name, 0);
  gcry_mpi_t value = gcry_sexp_nth_mpi(token, 1, GCRYMPI_FMT_USG);
  std::array<unsigned char, 128> bytes{};
  std::size_t length = 0;
  // GCRYMPI_FMT_USG prints the value unsigned and big-endian, with no leading zero bytes, so
  // length can be below 128.
  gcry_mpi_print(GCRYMPI_FMT_USG, bytes.data(), bytes.size(), &length, value);
  std::array<unsigned char, 128> padded{};
  // Right-aligns the bytes in a zeroed array: a value printed in 127 bytes gains one leading zero
  // byte, "00" in front.
  std::copy_n(bytes.begin(), length, padded.end() - static_cast<std::ptrdiff_t>(length));
  gcry_mpi_release(value);
  gcry_sexp_release(token);
  return hexOf(padded.data(), padded.size());
}

// Makes one RSA pair and keeps its public part for verifies; the two texts for geraEAD come from
// the pair's n and d.
TestKey makeKey() {
  // Initialises libgcrypt only once per process; secure memory is switched off before
  // initialisation is declared finished.
  if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
    gcry_check_version(nullptr);
    gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
  }
  gcry_sexp_t parameters = nullptr;
  gcry_sexp_t pair = nullptr;
  gcry_sexp_build(&parameters, nullptr, "(genkey (rsa (nbits 4:1024)))");
  EXPECT_EQ(gcry_pk_genkey(&pair, parameters), 0u);
  // The public-key token is a new S-expression kept in TestKey, so it outlives the release of the
  // pair below.
  TestKey key{keyPart(pair, "n"), keyPart(pair, "d"), gcry_sexp_find_token(pair, "public-key", 0)};
  gcry_sexp_release(parameters);
  gcry_sexp_release(pair);
  return key;
}

// A function-local static: the key is generated on first use and shared by every test of the
// program.
const TestKey& testKey() {
  static const TestKey key = makeKey();
  return key;
}

// True when the 256 digits are the PKCS#1 v1.5 MD5 signature of the bytes under the test key.
bool verifies(const std::string& signedBytes, const std::string& digits) {
  std::array<unsigned char, 16> digest{};
  // PKCS#1 v1.5 signs the MD5 digest, so the check hashes the given bytes first.
  gcry_md_hash_buffer(GCRY_MD_MD5, digest.data(), signedBytes.data(), signedBytes.size());
  const std::vector<unsigned char> signature = bytesOfHex(digits);
  gcry_sexp_t data = nullptr;
  gcry_sexp_t sig = nullptr;
  // With the pkcs1 flag and "hash md5", libgcrypt builds the padded digest block itself, the form
  // geraEAD's signature must match.
  gcry_sexp_build(&data, nullptr, "(data (flags pkcs1) (hash md5 %b))", static_cast<int>(digest.size()), digest.data());
  gcry_sexp_build(&sig, nullptr, "(sig-val (rsa (s %b)))", static_cast<int>(signature.size()), signature.data());
  // gcry_pk_verify returns 0 only when the signature matches the data under the public key.
  const bool ok = gcry_pk_verify(sig, data, testKey().publicKey) == 0;
  gcry_sexp_release(data);
  gcry_sexp_release(sig);
  return ok;
}

bool isEadLine(const std::string& line) {
  // find_first_not_of from position 3 must stop at 259, the CR: all 256 characters between are
  // lowercase digits, so uppercase ones fail.
  return line.size() == kEadLineSize && line.starts_with("EAD") && line.ends_with("\r\n") &&
         line.find_first_not_of("0123456789abcdef", 3) == 3 + 256;
}

class Signer : public LibraryTest {
 protected:
  // Writes the bytes into the test's folder and returns the path in the platform's own form, as
  // the exports take it.
  std::string write(const std::string& name, const std::string& bytes) {
    writeFile(dir_ / name, bytes);
    return nativePath(dir_ / name);
  }
  std::string read(const std::string& name) const { return readFile(dir_ / name); }

  // Signs with the test key; the buffer's text, or "<refused>" when geraEAD answers 0.
  static std::string sign(const std::string& path, int32_t flag = 1) {
    // 256 digits and the NUL; the 'x' filling means a text read back can only be one geraEAD
    // wrote.
    std::array<char, 257> buffer;
    buffer.fill('x');
    const int32_t result =
        geraEAD(path.c_str(), testKey().modulus.c_str(), testKey().exponent.c_str(), buffer.data(), flag);
    return result != 0 ? std::string(buffer.data()) : "<refused>";
  }
};

// --- md5DoArquivo

class Md5 : public Signer {};

TEST_F(Md5, KnownDigestsOfFiles) {
  const struct {
    std::string contents;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {std::string("A2\r\n\x1a\0\xe7\xe3o\n", 10), "c5f38300f74a2962830d52e8fd2707c9"},  // read as bytes, not text
      {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},                   // more than one read
  };
  // Every case rewrites the same file, so each digest is of that case's contents alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digest);
    const std::string path = write("arquivo.bin", c.contents);
    std::array<char, 40> buffer;
    // Filled with '#' so that bytes 33 to 39 show whether md5DoArquivo wrote past its 32 digits
    // and NUL.
    buffer.fill('#');
    EXPECT_EQ(md5DoArquivo(path.c_str(), buffer.data()), 1);
    EXPECT_EQ(std::string(buffer.data()), c.digest);
    EXPECT_EQ(std::string(buffer.data() + 33, 7), "#######");  // nothing past the 33 characters
  }
}

TEST_F(Md5, UnreadableFileGivesZeroAndAnEmptyText) {
  // A missing file and a folder both fail to read; each must give 0 and an empty text.
  for (const std::string& path : {nativePath(dir_ / "nao-existe.txt"), dirText_}) {
    SCOPED_TRACE(path);
    std::array<char, 33> buffer;
    buffer.fill('#');
    EXPECT_EQ(md5DoArquivo(path.c_str(), buffer.data()), 0);
    EXPECT_EQ(std::string(buffer.data()), "");
  }
  // Computing a digest must never create the file it was asked about.
  EXPECT_FALSE(zt::exists(dir_ / "nao-existe.txt"));
}

// --- geraEAD

const std::string kRegister = crlf({"A2201608311Dinheiro                 1000000010000", "U1123456789012345"});

TEST_F(Signer, SignedFileEndsWithAnEadLineThatVerifies) {
  const std::string path = write("ZELTRA.txt", kRegister);
  const std::string digits = sign(path);
  // Exactly 256 digits: the signature always fills the modulus width, whatever its value.
  ASSERT_EQ(digits.size(), 256u);
  const std::string file = read("ZELTRA.txt");
  EXPECT_EQ(file, kRegister + "EAD" + digits + "\r\n");
  EXPECT_TRUE(isEadLine(file.substr(kRegister.size())));
  // The signature covers the file as it stood before the EAD line was appended.
  EXPECT_TRUE(verifies(kRegister, digits));
  EXPECT_FALSE(verifies(kRegister + " ", digits));  // the check itself can fail
}

TEST_F(Signer, TheSignedBytesAreTheFileBeforeItsEadLine) {
  const struct {
    const char* what;
    std::string before;
    std::string signedBytes;  // what precedes the EAD line afterwards
  } cases[] = {
      {"empty file", "", ""},
      {"last line unended: CR LF added", "A2x\r\nU1y", "A2x\r\nU1y\r\n"},
      {"LF line ends kept", "A2x\nU1y\n", "A2x\nU1y\n"},
      {"text that merely contains EAD", "A2x\r\nEAD\r\n", "A2x\r\nEAD\r\n"},
  };
  // Each case rewrites the file, so the signed bytes are that case's alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = write("ZELTRA.txt", c.before);
    const std::string digits = sign(path);
    ASSERT_EQ(digits.size(), 256u);
    EXPECT_EQ(read("ZELTRA.txt"), c.signedBytes + "EAD" + digits + "\r\n");
    // Checks against the expected bytes, so an added CR LF is part of what was signed.
    EXPECT_TRUE(verifies(c.signedBytes, digits));
  }
}

TEST_F(Signer, SigningAgainReplacesTheEadLine) {
  const std::string path = write("ZELTRA.txt", kRegister);
  const std::string first = sign(path);
  const std::string signedOnce = read("ZELTRA.txt");
  // The last EAD line is taken off before signing, and PKCS#1 v1.5 signing is deterministic, so
  // the same body gives the same digits.
  EXPECT_EQ(sign(path), first);
  EXPECT_EQ(read("ZELTRA.txt"), signedOnce);
  // After a new record the old line is no longer the last one: it is signed with the rest.
  std::ofstream(dir_ / "ZELTRA.txt", std::ios::binary | std::ios::app) << "U1\r\n";
  const std::string again = sign(path);
  EXPECT_EQ(read("ZELTRA.txt"), signedOnce + "U1\r\nEAD" + again + "\r\n");
  EXPECT_TRUE(verifies(signedOnce + "U1\r\n", again));
  // An EAD line that lost its CR LF is still the old signature: replaced, not signed over.
  const std::string body = signedOnce + "U1\r\n";
  // The last line is "EAD" and its digits with no line end.
  write("ZELTRA.txt", body + "EAD" + again);
  EXPECT_EQ(sign(path), again);
  EXPECT_EQ(read("ZELTRA.txt"), body + "EAD" + again + "\r\n");
}

TEST_F(Signer, FlagZeroOnlyFillsTheBufferAndKeyCaseDoesNotMatter) {
  const std::string path = write("ZELTRA.txt", kRegister);
  std::string modulus = testKey().modulus;
  std::string exponent = testKey().exponent;
  // Uppercase digits must name the same key as lowercase ones.
  for (char& ch : modulus) ch = zg::asciiUpper(ch);
  for (char& ch : exponent) ch = zg::asciiUpper(ch);
  std::array<char, 257> buffer{};
  // Flag 0 returns the signature in the buffer without touching the file.
  EXPECT_EQ(geraEAD(path.c_str(), modulus.c_str(), exponent.c_str(), buffer.data(), 0), 1);
  EXPECT_EQ(read("ZELTRA.txt"), kRegister);
  EXPECT_TRUE(verifies(kRegister, buffer.data()));
  EXPECT_EQ(sign(path), std::string(buffer.data()));  // the same signature the file then gets
}

TEST_F(Signer, MalformedKeysAreRefusedWithTheFileUntouched) {
  const std::string n = testKey().modulus;
  const std::string d = testKey().exponent;
  const std::string zeros(256, '0');
  const struct {
    const char* what;
    std::string modulus;
    std::string exponent;
  } cases[] = {
      {"modulus one digit short", n.substr(1), d},
      {"modulus one digit long", n + "0", d},
      {"exponent one digit short", n, d.substr(1)},
      {"empty texts", "", ""},
      {"modulus not hexadecimal", n.substr(0, 100) + "g" + n.substr(101), d},
      {"exponent with a blank", n, d.substr(0, 255) + " "},
      {"modulus of 1020 bits", "0" + n.substr(1), d},
      {"even modulus", n.substr(0, 255) + "2", d},
      {"exponent zero", n, zeros},
      {"exponent not below the modulus", n, n},
      {"texts swapped", d, n},
      {"one digit of the private exponent changed", n, d.substr(0, 200) + (d[200] == '1' ? "2" : "1") + d.substr(201)},
  };
  // One file serves every case, since none of them may change it.
  const std::string path = write("ZELTRA.txt", kRegister);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<char, 257> buffer;
    buffer.fill('x');
    EXPECT_EQ(geraEAD(path.c_str(), c.modulus.c_str(), c.exponent.c_str(), buffer.data(), 1), 0);
    // A refusal must leave an empty text: a NUL in the buffer's first byte.
    EXPECT_EQ(std::string(buffer.data(), 1), std::string(1, '\0'));
    EXPECT_EQ(read("ZELTRA.txt"), kRegister);
  }
  // A missing key text with a null buffer is refused, and the buffer is never written.
  EXPECT_EQ(geraEAD(path.c_str(), nullptr, d.c_str(), nullptr, 1), 0);
  EXPECT_EQ(geraEAD(path.c_str(), n.c_str(), nullptr, nullptr, 1), 0);
  EXPECT_EQ(read("ZELTRA.txt"), kRegister);
}

TEST_F(Signer, AKeyTextIsReadNoFurtherThanAKeyCanBe) {
  const std::string path = write("ZELTRA.txt", kRegister);
  // Texts without their NUL: a key text is never read past its 257th character.
  std::vector<char> modulus(testKey().modulus.begin(), testKey().modulus.end());
  // The vector holds exactly 257 characters and no NUL, so any read of a 258th would leave its
  // storage; a 257-digit key is too long and refused.
  modulus.push_back('0');
  std::vector<char> exponent(testKey().exponent.begin(), testKey().exponent.end());
  exponent.push_back('0');
  EXPECT_EQ(geraEAD(path.c_str(), modulus.data(), testKey().exponent.c_str(), nullptr, 1), 0);
  EXPECT_EQ(geraEAD(path.c_str(), testKey().modulus.c_str(), exponent.data(), nullptr, 1), 0);
  EXPECT_EQ(read("ZELTRA.txt"), kRegister);
}

TEST_F(Signer, UnreadableFileIsRefused) {
  // A missing file is refused and must not be created by the attempt.
  EXPECT_EQ(sign(nativePath(dir_ / "ZELTRA.txt")), "<refused>");
  EXPECT_FALSE(zt::exists(dir_ / "ZELTRA.txt"));
  // A folder cannot be read as a file, and a null path is refused like an unreadable one.
  EXPECT_EQ(sign(dirText_), "<refused>");
  EXPECT_EQ(geraEAD(nullptr, testKey().modulus.c_str(), testKey().exponent.c_str(), nullptr, 1), 0);
}

}  // namespace
}  // namespace zt
