// The EAD code that the signing library and "zeltra assinar" share, signing a
// file that another program changes while it is being signed: the signer
// signs what it read, or nothing.
#include <filesystem>
#include <fstream>

#include "ead.h"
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

}  // namespace
}  // namespace zt
