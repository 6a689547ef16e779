// The signature as another tool sees it: a key made by scripts/demo-key signs a
// register file, and the openssl command line checks the EAD line's signature
// over the bytes before it with the public key written beside the key.
#include <fstream>

#include "assinador.h"
#include "openssl_check.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

using OpensslCheck = LibraryTest;

TEST_F(OpensslCheck, DemoKeySignsAndOpensslVerifies) {
  const fs::path keyFolder = dir_ / "chave";
  ASSERT_EQ(makeDemoKey(keyFolder), 0);
  const std::vector<std::string> keyLines = [&] {
    std::ifstream in(keyFolder / "chave-privada.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }();
  ASSERT_EQ(keyLines.size(), 2u);
  for (const std::string& line : keyLines)
    EXPECT_EQ(line.find_first_not_of("0123456789ABCDEF"), std::string::npos) << line;
  const std::string keyFile = readFile(keyFolder / "chave-privada.txt");
  EXPECT_NE(makeDemoKey(keyFolder), 0);
  EXPECT_EQ(readFile(keyFolder / "chave-privada.txt"), keyFile) << "an existing key must not be overwritten";

  const std::string body = crlf({"A2201608311Dinheiro                 1000000010000", "U1123456789012345"});
  writeFile(dir_ / "ZELTRA.txt", body);
  ASSERT_EQ(geraEAD(nativePath(dir_ / "ZELTRA.txt").c_str(), keyLines[0].c_str(), keyLines[1].c_str(), nullptr, 1), 1);
  const std::string file = readFile(dir_ / "ZELTRA.txt");
  ASSERT_EQ(file.size(), body.size() + 3 + 256 + 2);
  EXPECT_EQ(file.substr(0, body.size()), body);

  const std::string signature = file.substr(body.size() + 3, 256);
  const fs::path publicKey = keyFolder / "chave-publica.pem";
  EXPECT_TRUE(opensslVerifies(publicKey, file.substr(0, body.size()), signature, dir_));
  EXPECT_FALSE(opensslVerifies(publicKey, "A3" + body.substr(2), signature, dir_));  // one record code changed
}

}  // namespace
}  // namespace zt
