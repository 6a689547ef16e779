// "Gerar Arquivo" as another tool sees its result: with a key that
// scripts/demo-key made beside the program, the register file gets its EAD
// line, and the openssl command line checks that line's signature over the
// records before it with the public key written beside the key.
#include <cstdlib>
#include <fstream>

#include "demo_fake_view.h"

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

class DemoSignatureTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    // The program's folder is the scratch folder: the key goes beside the program.
    ASSERT_EQ(run(std::string("bash ") + ZELTRA_DEMO_KEY + " " + quoted(dir_) + " >/dev/null"), 0);
  }

  // True when the register file is the records, then one EAD line whose
  // signature openssl verifies over exactly those records.
  ::testing::AssertionResult signedRecords(const std::string& records) const {
    const std::string file = registerFile();
    if (file.size() != records.size() + 3 + 256 + 2 || file.compare(0, records.size(), records) != 0)
      return ::testing::AssertionFailure() << "not the records and one EAD line:\n" << file;
    const std::string eadLine = file.substr(records.size());
    if (eadLine.rfind("EAD", 0) != 0 || eadLine.find_first_not_of("0123456789abcdef", 3) != 3 + 256)
      return ::testing::AssertionFailure() << "not an EAD line: " << eadLine;
    writeBytes(dir_ / "registros.txt", records);
    writeBytes(dir_ / "assinatura.bin", binaryOfHex(eadLine.substr(3, 256)));
    const std::string verify = std::string(ZELTRA_OPENSSL) + " dgst -md5 -verify " +
                               quoted(dir_ / "chave-publica.pem") + " -signature " + quoted(dir_ / "assinatura.bin") +
                               " " + quoted(dir_ / "registros.txt") + " >/dev/null 2>&1";
    if (run(verify) != 0) return ::testing::AssertionFailure() << "openssl does not verify the signature";
    return ::testing::AssertionSuccess();
  }

  std::vector<Box> signedBoxes() const {
    return {{"ZeltraDemo", BoxIcon::None, "Assinatura gerada com sucesso!"},
            {"ZeltraDemo", BoxIcon::None, "Verifique os arquivo de saída em "_cp + dirText_}};
  }
};

TEST_F(DemoSignatureTest, SignsTheClosedBlockNAndOpensslVerifiesIt) {
  press("Registro N1");
  press("Registro N2");
  press("Registro N9");
  const std::string records = registerFile();
  ASSERT_EQ(linesOf(records).size(), 3u) << records;
  press("Gerar Arquivo");
  EXPECT_EQ(view_.boxes, signedBoxes());
  EXPECT_NE(form_->iRetorno, 0);
  EXPECT_TRUE(signedRecords(records));

  // A changed record no longer verifies: the check can fail.
  std::string file = registerFile();
  file[2] = file[2] == '0' ? '1' : '0';
  writeBytes(dir_ / "ZELTRA.txt", file);
  EXPECT_FALSE(signedRecords(records.substr(0, 2) + file[2] + records.substr(3)));
}

TEST_F(DemoSignatureTest, SignsBeforeClosingAnOpenSession) {
  press("Registro D1");
  press("Registro D2");
  const std::string records = registerFile();
  press("Gerar Arquivo");
  EXPECT_EQ(view_.boxes, signedBoxes());
  EXPECT_TRUE(signedRecords(records)) << "the statistics go to the log, after the signature";
  EXPECT_TRUE(sessionClosed());
  EXPECT_NE(logFile(), "<missing>");
}

}  // namespace
}  // namespace zt
