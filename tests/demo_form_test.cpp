// The demonstration window's behaviour, driven through a fake view against
// the real library: the three session patterns of the record buttons, the
// messages of Trata_ZELTRA_Int, the validator and version buttons, and the
// configuration file "Config.ini".
#include <filesystem>

#include "demo_fake_view.h"
#include "samples/samples.h"

namespace zt {
namespace {

using zeltrademo::DemoButton;
using zeltrademo::TForm1;

// The samples are held as std::string so that they can be joined with the results of padded() and
// zeros() when a whole line is built.
const std::string kCnpj(zeltra::samples::kCnpj);
const std::string kInscEst(zeltra::samples::kStateRegistration);
// An opening button pressed while a session is already open shows this box, yet its record is
// still written into that session, as the E1-then-E3 test shows.
const Box kAlreadyOpen{"Atenção"_cp, BoxIcon::Error, "Erro durante chamada da função Inicia_ZELTRA."_cp};
// This is the notice shown for a register call made with no session open; the window's own
// rejection box for the button follows it.
const Box kNoSession{"ZeltraGen", BoxIcon::None,
                     "-0   Função Inicia_ZELTRA não foi chamada antes de chamar uma função de registro"_cp};

// Left-fills with '0' up to width: zeros("123", 5) gives "00123". digits must not be longer than
// width, since the size_t subtraction would wrap around.
std::string zeros(std::string_view digits, std::size_t width) {
  return std::string(width - digits.size(), '0') + std::string(digits);
}

// D1 opens the session and D9 closes it, so the session is still open between them.
TEST_F(DemoTest, BlockDButtonsOpenASessionWriteTheBlockAndCloseIt) {
  press("Registro D1");
  EXPECT_FALSE(sessionClosed());
  press("Registro D2");
  press("Registro D3");
  press("Registro D9");

  EXPECT_EQ(view_.boxes, std::vector<Box>{});
  const std::vector<std::string> lines = registerLines();
  ASSERT_EQ(lines.size(), 4u) << registerFile();
  // D1 lays out its fields as follows: the CNPJ blank-padded to 14, the state registration
  // zero-filled to 14, then 14 and 50 blank-padded columns.
  EXPECT_EQ(lines[0],
            "D1" + padded(kCnpj, 14) + zeros(kInscEst, 14) + padded("123546", 14) + padded("Razao Social", 50));
  EXPECT_EQ(lines[1].substr(0, 2), "D2");
  EXPECT_NE(lines[1].find("Título"_cp), std::string::npos) << "samples reach the library in Windows-1252";
  EXPECT_EQ(lines[2].substr(0, 2), "D3");
  // Unlike D1, D9 carries the CNPJ unpadded and the state registration blank-padded, followed by
  // two six-digit counters.
  EXPECT_EQ(lines[3], "D9" + kCnpj + padded(kInscEst, 14) + "000001" + "000001");
  EXPECT_NE(logFile(), "<missing>") << "closing the session writes the statistics";
  EXPECT_TRUE(sessionClosed());
}

TEST_F(DemoTest, OpeningButtonInAnOpenSessionWarnsAndWritesIntoIt) {
  press("Registro E1");
  press("Registro E3");
  EXPECT_EQ(view_.boxes, std::vector<Box>{kAlreadyOpen});
  press("Registro E9");

  const std::vector<std::string> lines = registerLines();
  ASSERT_EQ(lines.size(), 3u) << registerFile();
  EXPECT_EQ(lines[0].substr(0, 2), "E1");
  EXPECT_EQ(lines[1].substr(0, 2), "E3");
  EXPECT_EQ(lines[2], "E9" + kCnpj + padded(kInscEst, 14) + "000000");  // E3 is not counted
  EXPECT_TRUE(sessionClosed());
}

TEST_F(DemoTest, PlainAndClosingButtonsWithoutSessionShowTheNoticeThenTheError) {
  // The same check is run for a plain button (D2) and a closing button (D9), each pressed with no
  // session open.
  for (const std::string caption : {"Registro D2", "Registro D9"}) {
    SCOPED_TRACE(caption);
    view_.boxes.clear();
    press(caption);
    EXPECT_EQ(view_.boxes, (std::vector<Box>{kNoSession, rejected(caption)}));
  }
  // Rejected calls leave the folder empty: no register file and no statistics log is created.
  EXPECT_FALSE(zt::exists(dir_ / "ZELTRA.txt"));
  EXPECT_FALSE(zt::exists(dir_ / "log.txt")) << "closing without a session writes nothing";
}

TEST_F(DemoTest, TrataZeltraIntAnswersEachResult) {
  const DemoButton sender{"Registro D2", &TForm1::RecordButtonClick, false, "D2"};
  const Box unknown{"ZeltraDemo", BoxIcon::None, "Retorno desconhecido"};
  const struct {
    int32_t value;
    std::vector<Box> boxes;
  } cases[] = {{0, {}}, {-1, {rejected("Registro D2")}}, {1, {unknown}}, {-2, {unknown}}, {100, {unknown}}};
  for (const auto& [value, boxes] : cases) {
    SCOPED_TRACE(value);
    view_.boxes.clear();
    form_->Trata_ZELTRA_Int(sender, value);
    EXPECT_EQ(view_.boxes, boxes);
  }
}

TEST_F(DemoTest, ErrorMessageNamesTheOutputDirectoryOfTheMomentNotOfTheSession) {
  press("Registro D1");
  // Edit1 is changed after D1 opened the session, so the message and the error file's location can
  // be seen to differ.
  view_.edits[Edit::Edit1] = "C:\\";
  press("Registro G2");  // rejected: its date has no separators

  EXPECT_EQ(
      view_.boxes,
      (std::vector<Box>{{"ZeltraDemo", BoxIcon::None, "Erro na chamada do Registro G2, verifique o erro em C:\\"}}));
  EXPECT_NE(errorFile().find(" REGISTRO G2"), std::string::npos) << "the session still writes where it began";
}

TEST_F(DemoTest, ValidatorAndVersionButtonsAnswerWithTheirSamples) {
  const struct {
    std::string button;
    Box box;
  } cases[] = {
      {"CPF", {"Verifica_CPF", BoxIcon::None, "Integridade de CPF Válido"_cp}},
      {"CNPJ", {"Verifica_CNPJ", BoxIcon::None, "Integridade de CNPJ Válido"_cp}},
      {"Insc. Est.", {"Verifica_InscEst", BoxIcon::None, "Integridade de Insc.Est. Válido"_cp}},
      {"Ind Cancelamento", {"IND_CANCEL", BoxIcon::None, "Indicador de cancelamento Válido"_cp}},
      {"Mensuração  Estoque"_cp, {"MENS_ESTOQUE", BoxIcon::None, "Mensuração do estoque Válido"_cp}},
      {"IND_TIPO_ACRESC_SUBT",
       {"IND_TIPO_ACRESC_SUBT", BoxIcon::None, "Indicador do Tipo de Acrescimo sobre subtotal Válido"_cp}},
      {"Ind_ordem_aplicacao", {"Ind_ordem_aplicacao", BoxIcon::None, "Numero de CFOP Válido"_cp}},
      {"Indicador IAT", {"Indicador_IAT", BoxIcon::None, "Indicador de Arredondamento ou Truncamento Válido"_cp}},
      {"Indicador IPPT", {"Indicador_IPPT", BoxIcon::None, "Indicador de Produção Própria ou de Terceiro Válido"_cp}},
      {"Indicador Estorno", {"Indicador_Estorno", BoxIcon::None, "Indicador de estorno Válido"_cp}},
      {"Versão da DLL"_cp, {"ZeltraDemo", BoxIcon::None, "100"}},
  };
  for (const auto& [button, box] : cases) {
    SCOPED_TRACE(button);
    view_.boxes.clear();
    press(button);
    EXPECT_EQ(view_.boxes, std::vector<Box>{box});
  }
  // None of the validator or version buttons opened a session, so it is still closed at the end.
  EXPECT_TRUE(sessionClosed()) << "validators need no session";
}

TEST_F(DemoTest, ExitButtonClosesTheWindow) {
  press("Sai&r");
  EXPECT_TRUE(view_.closed);
}

TEST_F(DemoTest, WindowShowsFifteenPagesWithBlockFFirst) {
  std::vector<std::string> captions;
  // Pages() gives the pages in window order. InitialPage() indexes into that same order.
  for (const zeltrademo::DemoPage& page : TForm1::Pages()) captions.emplace_back(page.Caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Bloco A", "Bloco B", "Bloco C", "Bloco D", "Bloco E", "Bloco F",
                                                "Bloco G", "Bloco L", "Bloco M", "Bloco N", "Bloco P", "Bloco R",
                                                "Bloco T", "Bloco U", "Funções Adicionais"_cp}));
  EXPECT_EQ(captions.at(TForm1::InitialPage()), "Bloco F");
  // Every block page but A and U ends with "Gerar Arquivo".
  for (const zeltrademo::DemoPage& page : TForm1::Pages()) {
    // rfind(…, 0) acts as a prefix test, so "Funções Adicionais" is skipped and only block pages
    // are checked.
    if (page.Caption.rfind("Bloco ", 0) != 0) continue;
    SCOPED_TRACE(std::string(page.Caption));
    const bool generates = page.Caption != "Bloco A" && page.Caption != "Bloco U";
    // back() assumes that every block page has at least one left-column button.
    EXPECT_EQ(page.LeftColumn.back().Caption == "Gerar Arquivo", generates);
  }
}

// "Config.ini" beside the program.
class DemoConfigTest : public DemoTest {
 protected:
  std::filesystem::path iniFile() const { return dir_ / "Config.ini"; }
  void writeIni(const std::string& text) const { writeFile(iniFile(), text); }
  // The file is reloaded on each call, so the value read reflects what CreateDefaultIniFile
  // actually wrote to disk.
  std::string value(const char* key) const {
    CSimpleIniA ini;
    // SimpleIni reports failure with a negative SI_Error, so zero or more means the file parsed.
    EXPECT_GE(ini.LoadFile(nativePath(iniFile()).c_str()), 0);
    const char* found = ini.GetValue("ECF", key);
    // "<absent>" tells a missing key apart from a key present with an empty value.
    return found ? found : "<absent>";
  }
};

TEST_F(DemoConfigTest, MissingFileIsCreatedWithTheThreeDefaults) {
  std::string path;
  form_->CreateDefaultIniFile(path);

  EXPECT_EQ(path, nativePath(iniFile()));
  EXPECT_EQ(value("TotalizadorGeral"), TForm1::DefaultTotalizadorGeral);
  EXPECT_EQ(value("NumFabricacaoECF"), TForm1::DefaultNumFabricacaoECF);
  EXPECT_EQ(value("MD5_TXT_LISTA"), "10");
  EXPECT_EQ(view_.boxes, std::vector<Box>{});
  // The hourglass is set before the file work and the normal cursor after it, exactly once each.
  EXPECT_EQ(view_.cursors, (std::vector<Cursor>{Cursor::Hourglass, Cursor::Normal}));
}

TEST_F(DemoConfigTest, FullFileIsLeftAsItIs) {
  // Every key is present, one of them empty, and the file must come back byte for byte, CRLF
  // endings included.
  const std::string text = "[ECF]\r\nTotalizadorGeral=abc\r\nNumFabricacaoECF=\r\nMD5_TXT_LISTA=ff00\r\n";
  writeIni(text);
  std::string path;
  form_->CreateDefaultIniFile(path);
  EXPECT_EQ(readFile(iniFile()), text) << "an empty value counts as present";
  EXPECT_EQ(view_.boxes, std::vector<Box>{});
}

// Existing values are kept and only the missing MD5_TXT_LISTA gets its default.
TEST_F(DemoConfigTest, OnlyTheMissingKeyIsAdded) {
  writeIni("[ECF]\r\nTotalizadorGeral=abc\r\nNumFabricacaoECF=def\r\n");
  std::string path;
  form_->CreateDefaultIniFile(path);
  EXPECT_EQ(value("TotalizadorGeral"), "abc");
  EXPECT_EQ(value("NumFabricacaoECF"), "def");
  EXPECT_EQ(value("MD5_TXT_LISTA"), "10");
}

TEST_F(DemoConfigTest, FileThatCannotBeWrittenIsReportedAndThePathStillHandedBack) {
  const std::filesystem::path missing = dir_ / "missing";
  // A second form whose program folder does not exist, so writing Config.ini there fails.
  TForm1 form(view_, nativePath(missing));
  std::string path;
  form.CreateDefaultIniFile(path);

  // Even though the write failed, the caller still receives the path it was meant to use.
  EXPECT_EQ(path, nativePath(missing / "Config.ini"));
  EXPECT_EQ(view_.boxes,
            (std::vector<Box>{{"Atenção"_cp, BoxIcon::Error,
                               "Erro no processo de criação de arquivo INI de Configurações Default."_cp}}));
  EXPECT_EQ(view_.cursors, (std::vector<Cursor>{Cursor::Hourglass, Cursor::Normal})) << "the cursor comes back";
}

TEST_F(DemoConfigTest, FormCreateOpensTheConfigurationFile) {
  writeIni("[ECF]\r\nTotalizadorGeral=abc\r\n");
  // FormCreate sets ConfigFilePath and loads ConfigIni after completing the file, so the added
  // default can be read from memory straight away.
  form_->FormCreate();
  EXPECT_EQ(form_->ConfigFilePath, nativePath(iniFile()));
  EXPECT_STREQ(form_->ConfigIni.GetValue("ECF", "TotalizadorGeral"), "abc");
  EXPECT_STREQ(form_->ConfigIni.GetValue("ECF", "MD5_TXT_LISTA"), "10");
}

}  // namespace
}  // namespace zt
