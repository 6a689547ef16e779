// The signature as another tool sees it: a key made by scripts/demo-key signs a
// register file, and the openssl command line checks the EAD line's signature
// over the bytes before it with the public key written beside the key.
#include <cstdlib>
#include <fstream>

#include "assinador.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

int run(const std::string& command) { return std::system(command.c_str()); }

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

void writeBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string binaryOfHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

using OpensslCheck = LibraryTest;

TEST_F(OpensslCheck, DemoKeySignsAndOpensslVerifies) {
  const fs::path keyFolder = dir_ / "chave";
  ASSERT_EQ(run(std::string("bash ") + ZELTRA_DEMO_KEY + " " + quoted(keyFolder) + " >/dev/null"), 0);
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
  EXPECT_NE(run(std::string("bash ") + ZELTRA_DEMO_KEY + " " + quoted(keyFolder) + " 2>/dev/null"), 0);
  EXPECT_EQ(readFile(keyFolder / "chave-privada.txt"), keyFile) << "an existing key must not be overwritten";

  const std::string body = crlf({"A2201608311Dinheiro                 1000000010000", "U1123456789012345"});
  writeBytes(dir_ / "ZELTRA.txt", body);
  ASSERT_EQ(geraEAD(nativePath(dir_ / "ZELTRA.txt").c_str(), keyLines[0].c_str(), keyLines[1].c_str(), nullptr, 1), 1);
  const std::string file = readFile(dir_ / "ZELTRA.txt");
  ASSERT_EQ(file.size(), body.size() + 3 + 256 + 2);
  EXPECT_EQ(file.substr(0, body.size()), body);

  writeBytes(dir_ / "corpo.txt", file.substr(0, body.size()));
  writeBytes(dir_ / "assinatura.bin", binaryOfHex(file.substr(body.size() + 3, 256)));
  const std::string verify = std::string(ZELTRA_OPENSSL) + " dgst -md5 -verify " +
                             quoted(keyFolder / "chave-publica.pem") + " -signature " +
                             quoted(dir_ / "assinatura.bin") + " ";
  EXPECT_EQ(run(verify + quoted(dir_ / "corpo.txt") + " >/dev/null"), 0);

  writeBytes(dir_ / "alterado.txt", "A3" + body.substr(2));  // one record code changed
  EXPECT_NE(run(verify + quoted(dir_ / "alterado.txt") + " >/dev/null 2>&1"), 0);
}

}  // namespace
}  // namespace zt
