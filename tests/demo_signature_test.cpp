// "Gerar Arquivo" as another tool sees its result: with a key that
// scripts/demo-key made beside the program, the register file gets its EAD
// line, and the openssl command line checks that line's signature over the
// records before it with the public key written beside the key.
#include "demo_fake_view.h"
#include "openssl_check.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

class DemoSignatureTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    // The program's folder is the scratch folder: the key goes beside the program.
    ASSERT_EQ(makeDemoKey(dir_), 0);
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
    if (!opensslVerifies(dir_ / "chave-publica.pem", records, eadLine.substr(3, 256), dir_))
      return ::testing::AssertionFailure() << "openssl does not verify the signature";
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
  writeFile(dir_ / "ZELTRA.txt", file);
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
