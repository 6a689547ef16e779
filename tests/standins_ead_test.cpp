// The EAD code that the signing library and "zeltra assinar" share: keys that
// are not one whole key refused, an old EAD line replaced whatever its line
// end, only regular files signed, and a file that another program changes
// while it is being signed: the signer signs what it read, or nothing.
#include <filesystem>
#include <fstream>

#include "ead.h"
#include "rsa_pem.h"
#include "test_keys.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

const std::string kRegister = crlf({"A2201608311Dinheiro                 1000000010000", "U1123456789012345"});

assinador::PrivateKey testPrivateKey() {
  const std::string text = kKey.privateText;
  const std::size_t end = text.find('\n');
  return assinador::privateKey(text.substr(0, end), text.substr(end + 1, 256)).value();
}

// True when the file is `body` followed by an EAD line that signs it.
::testing::AssertionResult signedOver(const std::string& file, const std::string& body) {
  std::string problem;
  const auto key = assinador::publicKeyFromPem(kKey.publicPem, problem);
  if (!key) return ::testing::AssertionFailure() << "test key: " << problem;
  if (file.size() != body.size() + assinador::kEadLineSize || !file.starts_with(body) || !file.ends_with("\r\n"))
    return ::testing::AssertionFailure() << "not the body and one EAD line: " << file.size() << " bytes";
  const std::string line = file.substr(body.size(), assinador::kEadLineSize - 2);
  if (!assinador::isEadLine(line)) return ::testing::AssertionFailure() << "no EAD line: " << line;
  if (!assinador::verify(assinador::md5Of(body), line.substr(3), *key))
    return ::testing::AssertionFailure() << "the EAD line does not sign the bytes before it";
  return ::testing::AssertionSuccess();
}

// What another program does to the file between the signer's read and its write.
struct Change {
  fs::path file;
  fs::path scratch;
  bool (*act)(const Change& change);  // true when the change took effect
  bool tookEffect = false;
};

void changeNow(void* context) {
  auto& change = *static_cast<Change*>(context);
  change.tookEffect = change.act(change);
}

bool appendARecord(const Change& change) {
  std::ofstream out(change.file, std::ios::binary | std::ios::app);
  return static_cast<bool>(out << "A2x\r\n" << std::flush);
}

bool replaceByAShorterFile(const Change& change) {
  const fs::path other = change.scratch / "novo.txt";
  writeFile(other, "U1\r\n");
  std::error_code error;
  fs::rename(other, change.file, error);
  return !error;
}

using SignInPlace = LibraryTest;

TEST_F(SignInPlace, AFileChangedWhileSignedIsLeftAsTheOtherProgramLeftIt) {
  const fs::path file = dir_ / "ZELTRA.txt";
  const struct {
    const char* what;
    bool signedBefore;
    bool (*act)(const Change&);
    std::string afterChange;  // the file as the other program leaves it
  } cases[] = {
      {"the file grows", false, appendARecord, kRegister + "A2x\r\n"},
      {"the file grows during a new signature", true, appendARecord, ""},
      {"the file is replaced during a new signature", true, replaceByAShorterFile, "U1\r\n"},
  };
  const assinador::PrivateKey key = testPrivateKey();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(file, kRegister);
    if (c.signedBefore) {
      ASSERT_EQ(assinador::signFile(nativePath(file), assinador::PathText::Utf8, key, true).outcome,
                assinador::SignOutcome::Signed);
    }
    const std::string before = readFile(file);
    Change change{file, dir_, c.act};
    const assinador::SignedFile result =
        assinador::signFile(nativePath(file), assinador::PathText::Utf8, key, true, changeNow, &change);
    if (change.tookEffect) {
      // POSIX: the other program did not lock, so it wrote; the signer then wrote nothing.
      EXPECT_EQ(result.outcome, assinador::SignOutcome::Changed);
      EXPECT_EQ(readFile(file), c.afterChange.empty() ? before + "A2x\r\n" : c.afterChange);
    } else {
      // Windows: the signer's handle kept the other program out; what it read is what it signed.
      EXPECT_EQ(result.outcome, assinador::SignOutcome::Signed);
      EXPECT_TRUE(signedOver(readFile(file), kRegister));
    }
  }
}

TEST_F(SignInPlace, WhatIsSignedIsWhatWasRead) {
  const fs::path file = dir_ / "ZELTRA.txt";
  writeFile(file, kRegister + "U1");  // a last line without its end
  const assinador::PrivateKey key = testPrivateKey();
  const assinador::SignedFile result = assinador::signFile(nativePath(file), assinador::PathText::Utf8, key, true);
  ASSERT_EQ(result.outcome, assinador::SignOutcome::Signed);
  EXPECT_EQ(result.signedBytes, kRegister.size() + 4);
  EXPECT_TRUE(signedOver(readFile(file), kRegister + "U1\r\n"));
  // Only the digits, the file untouched.
  const assinador::SignedFile digits = assinador::signFile(nativePath(file), assinador::PathText::Utf8, key, false);
  EXPECT_EQ(digits.outcome, assinador::SignOutcome::Signed);
  EXPECT_TRUE(digits.replacedOldLine);
  EXPECT_EQ(digits.digits, result.digits);
  EXPECT_TRUE(signedOver(readFile(file), kRegister + "U1\r\n"));
}

// --- keys

std::string modulusDigits(const TestKey& key) { return std::string(key.privateText).substr(0, 256); }
std::string exponentDigits(const TestKey& key) { return std::string(key.privateText).substr(257, 256); }

TEST(EadKeys, APrivateKeyIsOneWholeKey) {
  std::string problem;
  const auto key = assinador::privateKey(modulusDigits(kKey), exponentDigits(kKey), &problem);
  ASSERT_TRUE(key) << problem;
  EXPECT_EQ(key->publicExponent, 65537u);

  std::string changed = exponentDigits(kKey);
  changed[200] = changed[200] == '1' ? '2' : '1';
  const struct {
    const char* what;
    std::string modulus, exponent;
  } cases[] = {
      {"one digit of the private exponent changed", modulusDigits(kKey), changed},
      {"the modulus of another key", modulusDigits(kOtherKey), exponentDigits(kKey)},
      {"the private exponent 1", modulusDigits(kKey), std::string(255, '0') + "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    problem.clear();
    EXPECT_FALSE(assinador::privateKey(c.modulus, c.exponent, &problem));
    EXPECT_NE(problem.find("não são da mesma chave"), std::string::npos) << problem;
  }
}

TEST(EadKeys, APublicExponentBelowThreeOrEvenIsRefused) {
  const std::string digest = assinador::toHex(assinador::md5Of("A2\r\n"));
  const struct {
    std::string exponent;  // big-endian bytes
    bool usable;
  } cases[] = {
      {std::string("\x01", 1), false}, {std::string("\x02", 1), false},        {std::string("\x01\x00", 2), false},
      {std::string("\x03", 1), true},  {std::string("\x01\x00\x01", 3), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(assinador::toHex(reinterpret_cast<const unsigned char*>(c.exponent.data()), c.exponent.size()));
    std::string problem;
    const auto key = assinador::publicKeyFromPem(rsaPublicKeyPem(modulusDigits(kKey), c.exponent), problem);
    EXPECT_EQ(key.has_value(), c.usable) << problem;
    if (!c.usable) {
      EXPECT_NE(problem.find("expoente público"), std::string::npos) << problem;
    }
  }
  // Even handed a key of exponent 1, verify does not take a digest for its own signature.
  assinador::PublicKey one{{}, {1}};
  const std::string modulus = bytesOfHexDigits(modulusDigits(kKey));
  one.modulus.assign(modulus.begin(), modulus.end());
  EXPECT_FALSE(assinador::verify(assinador::md5Of("A2\r\n"), paddedMd5Hex(digest), one));
}

TEST_F(SignInPlace, AKeyWhoseSignatureDoesNotCheckLeavesTheFileByteForByte) {
  const fs::path file = dir_ / "ZELTRA.txt";
  writeFile(file, kRegister);
  assinador::PrivateKey broken = testPrivateKey();
  broken.exponent[100] ^= 0x10;  // the parts no longer belong together
  for (const bool writeLine : {true, false}) {
    const assinador::SignedFile result =
        assinador::signFile(nativePath(file), assinador::PathText::Utf8, broken, writeLine);
    EXPECT_EQ(result.outcome, assinador::SignOutcome::BadKey);
    EXPECT_EQ(result.digits, "");
    EXPECT_EQ(readFile(file), kRegister);
  }
}

// --- the file

TEST_F(SignInPlace, AnOldEadLineIsReplacedWhateverItsLineEnd) {
  const fs::path file = dir_ / "ZELTRA.txt";
  const assinador::PrivateKey key = testPrivateKey();
  const std::string oldLine = "EAD" + std::string(256, '7');
  for (const std::string ending : {"\r\n", "", "\n", "\r"}) {
    SCOPED_TRACE(assinador::toHex(reinterpret_cast<const unsigned char*>(ending.data()), ending.size()));
    writeFile(file, kRegister + oldLine + ending);
    const assinador::SignedFile result = assinador::signFile(nativePath(file), assinador::PathText::Utf8, key, true);
    ASSERT_EQ(result.outcome, assinador::SignOutcome::Signed);
    EXPECT_TRUE(result.replacedOldLine);
    EXPECT_EQ(result.signedBytes, kRegister.size());
    EXPECT_TRUE(signedOver(readFile(file), kRegister));
  }
  // "EAD" and 256 digits in the middle of a line is no old signature.
  writeFile(file, kRegister + "U1" + oldLine);
  ASSERT_EQ(assinador::signFile(nativePath(file), assinador::PathText::Utf8, key, true).outcome,
            assinador::SignOutcome::Signed);
  EXPECT_TRUE(signedOver(readFile(file), kRegister + "U1" + oldLine + "\r\n"));
}

TEST_F(SignInPlace, OnlyARegularFileIsSignedOrDigested) {
  // The null device: a device, not a file.
#ifdef _WIN32
  const std::string device = "NUL";
#else
  const std::string device = "/dev/null";
#endif
  std::error_code error;
  EXPECT_FALSE(assinador::md5OfFile(device, assinador::PathText::Utf8, error));
  EXPECT_EQ(error, assinador::notRegularFile());
  const assinador::SignedFile result = assinador::signFile(device, assinador::PathText::Utf8, testPrivateKey(), true);
  EXPECT_EQ(result.outcome, assinador::SignOutcome::CannotOpen);
  EXPECT_EQ(result.error, assinador::notRegularFile());
}

}  // namespace
}  // namespace zt
