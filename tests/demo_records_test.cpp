// Every record button of the demonstration window with its sample values:
// each block page pressed top to bottom in a fresh folder writes its block.
// Three samples are refused by the library's checks, and the window says so:
// G2 (its date "05012012" has no separators), F2 (the delegating body's
// CNPJ "123456789" fails its check digits) and P2 (tax situation "0" is not
// one of I, N, F, T, S).
#include <algorithm>
#include <fstream>

#include "demo_fake_view.h"
#include "samples/samples.h"

namespace zt {
namespace {

using zeltrademo::TForm1;

const Box kAlreadyOpen{"Atenção"_cp, BoxIcon::Error, "Erro durante chamada da função Inicia_ZELTRA."_cp};

struct BlockCase {
  std::string page;
  std::vector<std::string> refused;  // record codes the library refuses
  std::vector<std::string> boxes;    // "open" for the already-open warning, else the rejected button
  bool closes;                       // the last button closes the session
};

// The record codes the page's buttons write, in order: every sample of the
// page's block but the refused ones.
std::vector<std::string> writtenCodes(const BlockCase& block) {
  std::vector<std::string> codes;
  for (const zeltra::samples::RecordSample& record : zeltra::samples::kRecords)
    if (record.code.front() == block.page.back() &&
        std::find(block.refused.begin(), block.refused.end(), record.code) == block.refused.end())
      codes.emplace_back(record.code);
  return codes;
}

void PrintTo(const BlockCase& block, std::ostream* out) { *out << block.page; }

class DemoRecordsTest : public DemoTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(DemoRecordsTest, PressingEveryRecordButtonOfThePageWritesItsBlock) {
  const BlockCase& block = GetParam();
  if (block.page == "Bloco N") {
    // N3 reads the list of authenticated files in the output directory's
    // folder part: with a trailing separator, the scratch folder itself.
    view_.edits[Edit::Edit1] = libraryPath(dirText_, "");
    std::ofstream(dir_ / "ArqMD5.txt", std::ios::binary)
        << libraryPath(dirText_, "ZeltraDemo.exe") + "; d41d8cd98f00b204e9800998ecf8427e\r\n";
  }
  for (const zeltrademo::DemoPage& page : TForm1::Pages())
    if (page.Caption == block.page)
      for (const zeltrademo::DemoButton& button : page.LeftColumn)
        if (button.Caption.rfind("Registro ", 0) == 0) press(button.Caption);

  const std::vector<std::string> written = writtenCodes(block);
  const std::vector<std::string> lines = registerLines();
  ASSERT_EQ(lines.size(), written.size()) << registerFile();
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].substr(0, written[i].size()), written[i]) << lines[i];

  std::vector<Box> expected;
  for (const std::string& box : block.boxes) expected.push_back(box == "open" ? kAlreadyOpen : rejected(box));
  EXPECT_EQ(view_.boxes, expected);
  EXPECT_EQ(sessionClosed(), block.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, DemoRecordsTest,
    ::testing::Values(BlockCase{"Bloco A", {}, {}, false}, BlockCase{"Bloco B", {}, {}, true},
                      BlockCase{"Bloco C", {}, {}, true}, BlockCase{"Bloco D", {}, {}, true},
                      BlockCase{"Bloco E", {}, {"open"}, true}, BlockCase{"Bloco F", {"F2"}, {"Registro F2"}, true},
                      BlockCase{"Bloco G", {"G2"}, {"Registro G2"}, true}, BlockCase{"Bloco L", {}, {}, true},
                      BlockCase{"Bloco M", {}, {}, true}, BlockCase{"Bloco N", {}, {}, true},
                      BlockCase{"Bloco P", {"P2"}, {"Registro P2"}, true}, BlockCase{"Bloco R", {}, {}, true},
                      BlockCase{"Bloco T", {}, {}, true}, BlockCase{"Bloco U", {}, {}, false}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return info.param.page.substr(6); });

TEST_F(DemoTest, G2IsRejectedForItsDateAndNotCounted) {
  press("Registro G1");
  press("Registro G2");
  press("Registro G9");
  EXPECT_NE(errorFile().find("-3   Data Inicial Inválida (DDMMAAAA) :: 00000000"_cp), std::string::npos) << errorFile();
  EXPECT_EQ(registerLines().back(),
            "G9" + std::string(zeltra::samples::kCnpj) + padded(zeltra::samples::kStateRegistration, 14) + "000000");
}

TEST_F(DemoTest, SessionLeftOpenByBlockAIsTheOneTheNextOpeningButtonWritesInto) {
  press("Registro A2");
  press("Registro D1");
  EXPECT_EQ(view_.boxes, std::vector<Box>{kAlreadyOpen});
  const std::vector<std::string> lines = registerLines();
  ASSERT_EQ(lines.size(), 2u) << registerFile();
  EXPECT_EQ(lines[0].substr(0, 2), "A2");
  EXPECT_EQ(lines[1].substr(0, 2), "D1");
}

}  // namespace
}  // namespace zt
