// The demonstration window's file and fiscal-printer buttons, through a fake
// view against the real library and the two stand-ins: the cipher of
// "Config.ini", the grand total and serial number stored and checked against
// the simulated printer, the two management reports as its paper roll
// receives them, the list of authenticated files "ArqMD5.txt", the N3 records
// made from it, and "Gerar Arquivo" without a usable signing key. (The
// signature itself is checked with openssl in demo_signature_test.)
#include <random>
#include <set>

#include "ImpFiscal.h"
#include "assinador.h"
#include "demo_fake_view.h"
#include "printer_folder.h"

namespace zt {
namespace {

namespace fs = std::filesystem;
using zeltrademo::TForm1;

Box information(const std::string& text) { return {"ZeltraDemo", BoxIcon::None, text}; }

// ---------------------------------------------------------------------------
// MyEncrypt and MyDecrypt

// Enciphered texts are written with an alphabet of letters, digits, "-" and "_".
bool onlyAlphabet(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
  });
}

TEST(DemoCipher, RoundTripsWithFourCharactersPerThreeBytes) {
  std::string allBytes;
  for (int byte = 0; byte < 256; ++byte) allBytes += static_cast<char>(byte);
  const struct {
    std::string plain;
    std::size_t enciphered;
  } cases[] = {
      {"", 0},
      {"7", 2},
      {"GT", 3},
      {"000000000012345678", 24},                           // a grand total
      {"ZT0101SIM00000000001", 27},                         // a serial number
      {std::string(20, ' '), 27},                           // a serial buffer the printer did not fill
      {"Nº de série, ação"_cp + std::string(1, '\0'), 24},  // 18 bytes, Windows-1252 and a NUL
      {allBytes, 342},
  };
  for (const uint16_t key : {TForm1::CipherStartKey, uint16_t{0}, uint16_t{0xFFFF}}) {
    for (const auto& [plain, size] : cases) {
      SCOPED_TRACE(testing::Message() << "key " << key << ", " << plain.size() << " bytes");
      const std::string enciphered = TForm1::MyEncrypt(plain, key);
      EXPECT_EQ(enciphered.size(), size);
      EXPECT_TRUE(onlyAlphabet(enciphered)) << enciphered;
      EXPECT_EQ(TForm1::MyDecrypt(enciphered, key), plain);
    }
  }
}

TEST(DemoCipher, RandomTextsRoundTrip) {
  std::mt19937 random(20240611);
  for (int i = 0; i < 500; ++i) {
    std::string plain(random() % 70, '\0');
    for (char& ch : plain) ch = static_cast<char>(random() % 256);
    const auto key = static_cast<uint16_t>(random());
    const std::string enciphered = TForm1::MyEncrypt(plain, key);
    ASSERT_EQ(enciphered.size(), plain.size() / 3 * 4 + (plain.size() % 3 ? plain.size() % 3 + 1 : 0));
    ASSERT_EQ(TForm1::MyDecrypt(enciphered, key), plain) << "key " << key << ", text " << i;
  }
}

// The constants: start key 0x7A31, multiplier 0x9E3B (40507), addend 0x3C6F (15471),
// alphabet "PKCEek-8JBcIyUDr9isQNnOz42G0FgL6HYpaum1Vlf5XwAdhMt_Sobv73WTxjZqR".
// "ZT01" under the start key, by hand:
//   key stream: k = 0x7A31; 'Z' 0x5A ^ 0x7A = 0x20; k = ((31281 + 32) * 40507 + 15471) mod 65536 = 0x6B1A
//               'T' 0x54 ^ 0x6B = 0x3F; k = ((27418 + 63) * 40507 + 15471) mod 65536 = 0xE7F2
//               '0' 0x30 ^ 0xE7 = 0xD7; k = ((59378 + 215) * 40507 + 15471) mod 65536 = 0xF0C2
//               '1' 0x31 ^ 0xF0 = 0xC1
//   alphabet:   20 3F D7 -> v = 0xD73F20 = 14106400; v mod 64 = 32, (v / 64) mod 64 = 60,
//               (v / 4096) mod 64 = 51, (v / 262144) mod 64 = 53 -> "H" "j" "S" "b"
//               C1 alone -> v = 193; 193 mod 64 = 1, 193 / 64 = 3 -> "K" "E"
// The stored values depend on these constants: a "Config.ini" written under
// others no longer deciphers, so this vector must not change.
TEST(DemoCipher, FixedVectorUnderTheStartKey) {
  ASSERT_EQ(TForm1::CipherStartKey, 0x7A31);
  EXPECT_EQ(TForm1::MyEncrypt("ZT01", 0x7A31), "HjSbKE");
  EXPECT_EQ(TForm1::MyDecrypt("HjSbKE", 0x7A31), "ZT01");
}

TEST(DemoCipher, WrongKeyAndEditedTextsDoNotGiveThePlainTextBack) {
  const std::string plain = "000000000012345678";
  const std::string enciphered = TForm1::MyEncrypt(plain, TForm1::CipherStartKey);
  EXPECT_NE(TForm1::MyEncrypt(plain, TForm1::CipherStartKey + 1), enciphered);
  EXPECT_NE(TForm1::MyDecrypt(enciphered, TForm1::CipherStartKey + 1), plain);
  std::string edited = enciphered;
  edited[5] = edited[5] == 'P' ? 'K' : 'P';
  EXPECT_NE(TForm1::MyDecrypt(edited, TForm1::CipherStartKey), plain);
  // A last lone character is no byte: 24 characters and one more decipher to the same 18 bytes.
  EXPECT_EQ(TForm1::MyDecrypt(enciphered + "P", TForm1::CipherStartKey), plain);
}

TEST(DemoCipher, DefaultsAreTheEncipheredValuesOfAnUnreadPrinter) {
  EXPECT_EQ(TForm1::MyDecrypt(TForm1::DefaultTotalizadorGeral, TForm1::CipherStartKey), std::string(18, '0'));
  EXPECT_EQ(TForm1::MyDecrypt(TForm1::DefaultNumFabricacaoECF, TForm1::CipherStartKey), std::string(20, ' '));
  EXPECT_EQ(TForm1::DefaultTotalizadorGeral, TForm1::MyEncrypt(std::string(18, '0'), TForm1::CipherStartKey))
      << "enciphered while compiling as at run time";
  EXPECT_EQ(TForm1::DefaultNumFabricacaoECF, TForm1::MyEncrypt(std::string(20, ' '), TForm1::CipherStartKey));
}

// ---------------------------------------------------------------------------
// The fiscal printer

// The two boxes of Analisa_iRetorno_ImpFiscal for a failing status.
std::vector<Box> printerFailure(const std::string& what) {
  return {information("Analisa_iRetorno_ImpFiscal: " + what + "."),
          {"Atenção"_cp, BoxIcon::Error, what + ". Verifique!"}};
}
const std::vector<Box> kCommunicationError = printerFailure("Erro de Comunicação"_cp);
const std::vector<Box> kExecutionError = printerFailure("Erro de Execução na Função"_cp);
const std::vector<Box> kUnknownError = printerFailure("Erro Desconhecido");

std::vector<Box> joined(std::initializer_list<std::vector<Box>> parts) {
  std::vector<Box> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The printer tests share the driver's folder (see PrinterFolder).
class DemoPrinterTest : public DemoTest {
 protected:
  static void setPrinter(const std::vector<std::string>& lines) { PrinterFolder::setIni(lines); }
  static void setPrinterValues(std::vector<std::string> more = {}) {
    more.insert(more.begin(), {"GrandeTotal=12345678", "NumeroSerie=ZT0101SIM00000000001"});
    setPrinter(more);
  }
  static std::string roll() { return PrinterFolder::roll(); }

  fs::path iniFile() const { return dir_ / "Config.ini"; }
  std::string stored(const char* key) const {
    CSimpleIniA ini;
    EXPECT_GE(ini.LoadFile(nativePath(iniFile()).c_str()), 0);
    const char* value = ini.GetValue("ECF", key);
    return value ? value : "<absent>";
  }

  PrinterFolder printer_;
};

const std::string kGrandTotal = "000000000012345678";
const std::string kSerial = "ZT0101SIM00000000001";
const Box kGrandTotalDiffers = information("O valor acumulado no totalizador Geral do ECF não confere."_cp);
const Box kSerialDiffers = information("O número de fabricação do ECF não confere."_cp);

TEST_F(DemoPrinterTest, FreshConfigurationDiffersUntilTheUpdateStoresThePrintersValues) {
  setPrinterValues();
  form_->FormCreate();
  press("Totalizador Geral");
  press("Numero ECF");
  EXPECT_EQ(view_.boxes, (std::vector<Box>{kGrandTotalDiffers, kSerialDiffers}));

  view_.boxes.clear();
  press("Atualizar Tot. Geral e N° ECF"_cp);
  EXPECT_EQ(view_.boxes, std::vector<Box>{});
  EXPECT_EQ(stored("TotalizadorGeral"), TForm1::MyEncrypt(kGrandTotal, TForm1::CipherStartKey));
  EXPECT_EQ(stored("NumFabricacaoECF"), TForm1::MyEncrypt(kSerial, TForm1::CipherStartKey));
  EXPECT_EQ(stored("MD5_TXT_LISTA"), "10");

  const std::string before = readFile(iniFile());
  press("Totalizador Geral");
  press("Numero ECF");
  EXPECT_EQ(view_.boxes, (std::vector<Box>{information(kGrandTotal), information(kSerial)}));
  EXPECT_EQ(readFile(iniFile()), before) << "the checks never write";

  // A new form reads what the update stored.
  view_.boxes.clear();
  TForm1 restarted(view_, dirText_);
  restarted.FormCreate();
  restarted.Button11Click({});
  EXPECT_EQ(view_.boxes, std::vector<Box>{information(kGrandTotal)});
}

TEST_F(DemoPrinterTest, EditedOrForeignStoredValuesDoNotMatch) {
  setPrinterValues();
  const struct {
    const char* what;
    std::string totalizador;
    std::string numFabricacao;
  } cases[] = {
      {"edited", TForm1::MyEncrypt("000000000012345679", TForm1::CipherStartKey),
       TForm1::MyEncrypt("ZT0101SIM00000000002", TForm1::CipherStartKey)},
      {"under another key", TForm1::MyEncrypt(kGrandTotal, 0x1234), TForm1::MyEncrypt(kSerial, 0x1234)},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(iniFile(), crlf({"[ECF]", "TotalizadorGeral=" + c.totalizador, "NumFabricacaoECF=" + c.numFabricacao,
                               "MD5_TXT_LISTA=10"}));
    view_.boxes.clear();
    form_->FormCreate();
    press("Totalizador Geral");
    press("Numero ECF");
    EXPECT_EQ(view_.boxes, (std::vector<Box>{kGrandTotalDiffers, kSerialDiffers}));
  }
}

TEST_F(DemoPrinterTest, FailingStatusesAreJudgedAndCompareNothing) {
  const struct {
    std::string caption;
    const char* status;
    std::vector<Box> boxes;
  } cases[] = {
      {"Totalizador Geral", "Retorno=0", kCommunicationError},
      {"Numero ECF", "Retorno=0", kCommunicationError},
      {"Totalizador Geral", "Retorno=-6", kUnknownError},
      {"Numero ECF", "Retorno=-6", kUnknownError},
  };
  form_->FormCreate();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption + " " + c.status);
    setPrinterValues({c.status});
    view_.boxes.clear();
    press(c.caption);
    EXPECT_EQ(view_.boxes, c.boxes);
  }
}

TEST_F(DemoPrinterTest, UpdateKeepsAValueThePrinterDidNotGive) {
  form_->FormCreate();
  // The grand total fails and is reported at once; the serial number is stored.
  setPrinterValues({"Retorno.GrandeTotal=0"});
  press("Atualizar Tot. Geral e N° ECF"_cp);
  EXPECT_EQ(view_.boxes, kCommunicationError);
  EXPECT_EQ(stored("TotalizadorGeral"), TForm1::DefaultTotalizadorGeral);
  EXPECT_EQ(stored("NumFabricacaoECF"), TForm1::MyEncrypt(kSerial, TForm1::CipherStartKey));

  // The serial number fails (-6): the grand total is stored, the closing judgement reports.
  view_.boxes.clear();
  setPrinterValues({"Retorno.NumeroSerieMFD=-6"});
  press("Atualizar Tot. Geral e N° ECF"_cp);
  EXPECT_EQ(view_.boxes, kUnknownError);
  EXPECT_EQ(stored("TotalizadorGeral"), TForm1::MyEncrypt(kGrandTotal, TForm1::CipherStartKey));
  EXPECT_EQ(stored("NumFabricacaoECF"), TForm1::MyEncrypt(kSerial, TForm1::CipherStartKey));

  // Both fail, without the driver's INI (-4): nothing changes.
  view_.boxes.clear();
  PrinterFolder::removeFiles();
  const std::string before = readFile(iniFile());
  press("Atualizar Tot. Geral e N° ECF"_cp);
  const std::vector<Box> noIni = printerFailure("Arquivo IMPFISCAL.INI não encontrado"_cp);
  EXPECT_EQ(view_.boxes, joined({noIni, noIni}));
  EXPECT_EQ(readFile(iniFile()), before);
}

TEST_F(DemoPrinterTest, EveryStatusHasItsTwoTexts) {
  const struct {
    int32_t status;
    std::string what;
  } cases[] = {
      {0, "Erro de Comunicação"_cp},
      {-1, "Erro de Execução na Função"_cp},
      {-2, "Parâmetro de Comando Inválido"_cp},
      {-3, "Alíquota não programada"_cp},
      {-4, "Arquivo IMPFISCAL.INI não encontrado"_cp},
      {-5, "Erro ao abrir a porta de comunicação"_cp},
      {-6, "Erro Desconhecido"},
      {-7, "Banco não localizado no arquivo de configuração ImpFiscal.ini"_cp},
      {-10, "Erro Desconhecido"},
      {2, "Erro Desconhecido"},
  };
  for (const auto& [status, what] : cases) {
    SCOPED_TRACE(status);
    view_.boxes.clear();
    form_->iRetorno = status;
    EXPECT_FALSE(form_->Analisa_iRetorno_ImpFiscal());
    EXPECT_EQ(view_.boxes, printerFailure(what));
  }
  // Two texts that do not end in a full stop.
  const struct {
    int32_t status;
    std::string first;
    std::string second;
  } unended[] = {
      {-8, "Analisa_iRetorno_ImpFiscal: Erro ao gravar no arquivo status.txt ou retorno.txt",
       "Erro ao gravar no arquivo status.txt ou retorno.txt. Verifique!"},
      {-9, "Analisa_iRetorno_ImpFiscal: Erro ao fechar a porta", "Erro ao fechar a porta. Verifique!"},
  };
  for (const auto& [status, first, second] : unended) {
    SCOPED_TRACE(status);
    view_.boxes.clear();
    form_->iRetorno = status;
    EXPECT_FALSE(form_->Analisa_iRetorno_ImpFiscal());
    EXPECT_EQ(view_.boxes, (std::vector<Box>{information(first), {"Atenção"_cp, BoxIcon::Error, second}}));
  }
  view_.boxes.clear();
  form_->iRetorno = 1;
  EXPECT_TRUE(form_->Analisa_iRetorno_ImpFiscal());
  EXPECT_EQ(view_.boxes, std::vector<Box>{});
}

TEST_F(DemoPrinterTest, PaymentMeansReport) {
  setPrinter({});
  press("Meios de Pagamento");
  EXPECT_EQ(view_.boxes, std::vector<Box>{});
  EXPECT_EQ(roll(), PrinterFolder::printedReport({"", "---------- MEIOS DE PAGAMENTO ----------",
                                                  "21/10/11 - Dinheiro: 129.47;", "21/10/11 - Cheque: 98.55;",
                                                  "21/10/11 - Cartão: 564.36;"_cp, "21/10/11 - Outros: 52.00;",
                                                  "Sub-Total: 844.38;", "Total: 844.38"}));
}

TEST_F(DemoPrinterTest, FailingReportCallsAreJudgedOnlyAfterThePaymentLinesAndTheClose) {
  // No text is printed, so no report is open when the close comes: an execution error.
  setPrinter({"Retorno.RelatorioGerencial=0"});
  press("Meios de Pagamento");
  EXPECT_EQ(view_.boxes, joined({kCommunicationError, kExecutionError}));
  EXPECT_EQ(roll(), "<missing>");

  // Parâmetros de Configuração judges the close alone: the report is printed, its end is not.
  view_.boxes.clear();
  setPrinter({"Retorno.FechaRelatorioGerencial=-9"});
  press("Parâmetros de Configuração"_cp);
  EXPECT_EQ(view_.boxes, (std::vector<Box>{information("Analisa_iRetorno_ImpFiscal: Erro ao fechar a porta"),
                                           {"Atenção"_cp, BoxIcon::Error, "Erro ao fechar a porta. Verifique!"}}));
  EXPECT_NE(roll().find("Impedir Registro de Venda com Valor Zero ou\r\n"), std::string::npos);
  EXPECT_EQ(roll().find("FIM DO RELAT"), std::string::npos);
}

// The configuration report's lines, built from its layout: 48 columns; a
// title after 12 blanks; headings underlined with "-"; labels in columns 1
// to 33 with their values from column 34; "NÃO" in columns 46 to 48.
std::string fill(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}
std::string valueLine(const std::string& label, const std::string& value) { return fill(label, 33) + fill(value, 15); }
std::string noLine(const std::string& label, std::size_t width = 48) { return fill(label, width - 3) + "NÃO"_cp; }
std::vector<std::string> heading(const std::string& text) { return {text, std::string(text.size(), '-')}; }

TEST_F(DemoPrinterTest, ConfigurationParametersReportIn48Columns) {
  setPrinter({});
  press("Parâmetros de Configuração"_cp);
  EXPECT_EQ(view_.boxes, std::vector<Box>{});

  std::vector<std::string> lines;
  const auto add = [&lines](std::vector<std::string> more) { lines.insert(lines.end(), more.begin(), more.end()); };
  add({"", std::string(48, '='), fill(std::string(12, ' ') + "Parâmetros de Configuração"_cp, 48),
       std::string(48, '-')});
  add(heading("Funcionalidades"));
  add({valueLine("Tipo de Funcionamento:", "Local"), valueLine("Tipo de Desenvolvimento:", "Comercializável"_cp),
       valueLine("Integração do ZEL-TRA:"_cp, "Retaguarda"), ""});
  add(heading("Parâmetros para Não Concomitância"_cp));
  add({noLine("Pré-Venda"_cp), noLine("DAV por ECF"), noLine("DAV Impressora Não Fiscal"_cp), noLine("DAV-OS"), ""});
  add(heading("Aplicações Especiais"_cp));
  add({noLine("Tab. Índice Técnico de Produção"_cp), noLine("Posto Revendedor de Combustíveis"_cp),
       noLine("Bar, Restaurante e Similar - ECF-Restaurante"), noLine("Bar, Restaurante e Similar - ECF-Comum"),
       noLine("Farmácia de Manipulação"_cp), noLine("Oficina de Conserto"), noLine("Transporte de Passageiros"), ""});
  add(heading("Critérios por Unidade Federada"_cp));
  add({noLine("Requisito XVIII - Tela Consulta de Preço"_cp), noLine("Totalização dos Valores da Lista"_cp),
       noLine("Transformação das Informações em Pré-Venda"_cp), noLine("Transformação das Informações em DAV"_cp), ""});
  add(heading("Requisito XXII - ZEL-TRA Integrado ao ECF"));
  add({"Não Coincidência GT(ECF) x Arquivo "_cp, "Criptografado Recompõe Valor do GT Arquivo"_cp,
       noLine("Criptografado:", 47), ""});
  add(heading("Requisito XXXVI - A - ZEL-TRA Combustível"_cp));
  add({"Impedir Registro de Venda com Valor Zero ou", noLine("Negativo:")});

  EXPECT_EQ(roll(), PrinterFolder::printedReport(lines));
}

// ---------------------------------------------------------------------------
// The list of authenticated files and the N3 records made from it

// RFC 1321's MD5 test vectors: contents with known digests.
const std::string kMd5Empty = "d41d8cd98f00b204e9800998ecf8427e";
const std::string kMd5Abc = "900150983cd24fb0d6963f7d28e17f72";
const std::string kMd5MessageDigest = "f96b697d7cb7938d525a2f31aaf161d0";
const std::string kMd5A = "0cc175b9c0f1b6a831c399e269772661";

// A program folder "programa" with an executable, two libraries, a folder
// named like an executable and a file of another kind; the output directory
// "saida" beside it, named without a trailing separator, so the list
// "ArqMD5.txt" goes into the folder that holds both.
class DemoListTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    programFolder_ = dir_ / "programa";
    fs::create_directories(programFolder_ / "plugins.exe");
    writeFile(programFolder_ / "plugins.exe" / "leiame.dll", "a");
    writeFile(programFolder_ / "ZeltraDemo.exe", "abc");
    writeFile(programFolder_ / "zeltragen.dll", "message digest");
    writeFile(programFolder_ / "assinador.dll", "");
    writeFile(programFolder_ / "leiame.txt", "a");
    fs::create_directories(dir_ / "saida");
    view_.edits[Edit::Edit1] = nativePath(dir_ / "saida");
    form_ = std::make_unique<TForm1>(view_, nativePath(programFolder_));
  }

  std::string listed(const std::string& name, const std::string& digest) const {
    return nativePath(programFolder_ / name) + "; " + digest;
  }
  std::string list() const { return readFile(dir_ / "ArqMD5.txt"); }
  std::vector<std::string> outputLines() const { return linesOf(readFile(dir_ / "saida" / "ZELTRA.txt")); }
  std::string digestOfList() const {
    char digest[ASSINADOR_MD5_TAMANHO] = {};
    md5DoArquivo(nativePath(dir_ / "ArqMD5.txt").c_str(), digest);
    return digest;
  }
  std::string storedListDigest() const {
    CSimpleIniA ini;
    EXPECT_GE(ini.LoadFile(nativePath(programFolder_ / "Config.ini").c_str()), 0);
    const char* value = ini.GetValue("ECF", "MD5_TXT_LISTA");
    return value ? value : "<absent>";
  }
  // An N3 line as the library writes it: the name in 50 columns, then the digest in 32.
  static std::string n3(const std::string& name, const std::string& digest) { return "N3" + padded(name, 50) + digest; }

  fs::path programFolder_;
};

TEST_F(DemoListTest, ListsTheExecutableThenTheLibrariesWithTheirDigests) {
  writeFile(dir_ / "ArqMD5.txt", "an older list\r\n");
  press("Criar Lista de Arquivo");
  EXPECT_EQ(view_.boxes, std::vector<Box>{});

  const std::vector<std::string> lines = linesOf(list());
  ASSERT_EQ(list(), crlf(lines)) << "every line ends in CR LF, nothing else";
  ASSERT_EQ(lines.size(), 3u) << list();
  EXPECT_EQ(lines[0], listed("ZeltraDemo.exe", kMd5Abc));
  EXPECT_EQ(std::set<std::string>(lines.begin() + 1, lines.end()),
            (std::set<std::string>{listed("zeltragen.dll", kMd5MessageDigest), listed("assinador.dll", kMd5Empty)}))
      << "the libraries follow in the order the folder gives them";
  EXPECT_EQ(storedListDigest(), digestOfList());
  EXPECT_EQ(std::string(form_->Md5Text), digestOfList());
}

TEST_F(DemoListTest, ChangedFileGivesTheListANewStoredDigest) {
  press("Criar Lista de Arquivo");
  const std::string first = storedListDigest();
  ASSERT_EQ(first.size(), 32u);
  writeFile(programFolder_ / "ZeltraDemo.exe", "a");
  press("Criar Lista de Arquivo");
  EXPECT_EQ(linesOf(list()).at(0), listed("ZeltraDemo.exe", kMd5A));
  EXPECT_NE(storedListDigest(), first);
  EXPECT_EQ(storedListDigest(), digestOfList());
}

TEST_F(DemoListTest, ListThatCannotBeCreatedIsReportedAfterTheDigestStep) {
  const std::string missing = nativePath(dir_ / "nao-existe" / "saida");
  view_.edits[Edit::Edit1] = missing;
  press("Criar Lista de Arquivo");
  ASSERT_EQ(view_.boxes.size(), 1u);
  EXPECT_EQ(view_.boxes[0].caption, "ZeltraDemo");
  EXPECT_EQ(view_.boxes[0].icon, BoxIcon::Error);
  EXPECT_EQ(view_.boxes[0].text.rfind(nativePath(dir_ / "nao-existe" / "ArqMD5.txt") + ": ", 0), 0u)
      << view_.boxes[0].text;
  EXPECT_EQ(storedListDigest(), "") << "the digest of no list";
}

TEST_F(DemoListTest, N3ButtonWritesOneRecordPerLineWithTheBareNames) {
  writeFile(dir_ / "ArqMD5.txt", crlf({listed("ZeltraDemo.exe", kMd5Abc), listed("zeltragen.dll", kMd5MessageDigest),
                                       listed("assinador.dll", kMd5Empty)}));
  press("Registro N1");
  press("Registro N3");
  press("Registro N9");
  EXPECT_EQ(view_.boxes, std::vector<Box>{});

  std::vector<std::string> lines = outputLines();
  ASSERT_EQ(lines.size(), 5u) << list();
  EXPECT_EQ(lines[0].substr(0, 2), "N1");
  EXPECT_EQ(lines[1], n3("ZeltraDemo.exe", kMd5Abc));
  EXPECT_EQ(lines[2], n3("zeltragen.dll", kMd5MessageDigest));
  EXPECT_EQ(lines[3], n3("assinador.dll", kMd5Empty));
  EXPECT_EQ(lines[4].substr(lines[4].size() - 6), "000003") << "N9 counts the three N3 records";
}

TEST_F(DemoListTest, N3ButtonReadsTheListThatCriarListaWrote) {
  press("Criar Lista de Arquivo");
  press("Registro N1");
  press("Registro N3");
  EXPECT_EQ(view_.boxes, std::vector<Box>{});
  const std::vector<std::string> lines = outputLines();
  ASSERT_EQ(lines.size(), 4u) << list();
  EXPECT_EQ(lines[1], n3("ZeltraDemo.exe", kMd5Abc));
}

TEST_F(DemoListTest, N3ButtonReportsOnlyItsLastResult) {
  // Without a session each call is refused with the library's notice; the window reports once.
  writeFile(dir_ / "ArqMD5.txt", crlf({listed("a.exe", kMd5A), listed("b.dll", kMd5Abc)}));
  press("Registro N3");
  ASSERT_EQ(view_.boxes.size(), 3u);
  EXPECT_EQ(view_.boxes[0].caption, "ZeltraGen");
  EXPECT_EQ(view_.boxes[1].caption, "ZeltraGen");
  EXPECT_EQ(view_.boxes[2],
            information("Erro na chamada do Registro N3, verifique o erro em " + nativePath(dir_ / "saida")));
}

TEST_F(DemoListTest, N3ButtonTakesOddLinesAsTheyStand) {
  // A line without ";" is an empty name and the whole line as the digest (cut to 32 with an
  // observation); a last line without its CR LF still counts; an empty list writes nothing.
  writeFile(dir_ / "ArqMD5.txt", "sem ponto e virgula\r\n" + listed("ultimo.exe", kMd5A));
  press("Registro N1");
  press("Registro N3");
  EXPECT_EQ(view_.boxes, std::vector<Box>{});
  const std::vector<std::string> lines = outputLines();
  ASSERT_EQ(lines.size(), 3u) << list();
  EXPECT_EQ(lines[1], n3("", padded("sem ponto e virgula", 32)));
  EXPECT_EQ(lines[2], n3("ultimo.exe", kMd5A));

  writeFile(dir_ / "ArqMD5.txt", "");
  press("Registro N3");
  EXPECT_EQ(view_.boxes, std::vector<Box>{information("Nenhum arquivo listado em " + nativePath(dir_ / "ArqMD5.txt"))});
  EXPECT_EQ(outputLines().size(), 3u);
}

TEST_F(DemoListTest, N3ButtonWithoutAListWritesNothing) {
  press("Registro N1");
  press("Registro N3");
  ASSERT_EQ(view_.boxes.size(), 1u) << "the file's error alone, not the record's message";
  EXPECT_EQ(view_.boxes[0].icon, BoxIcon::Error);
  EXPECT_EQ(view_.boxes[0].text.rfind(nativePath(dir_ / "ArqMD5.txt") + ": ", 0), 0u) << view_.boxes[0].text;
  EXPECT_EQ(outputLines().size(), 1u);
}

// ---------------------------------------------------------------------------
// "Gerar Arquivo" without a usable key: nothing is signed, the session is closed all the same.

TEST_F(DemoTest, GerarArquivoWithoutAKeyFileSignsNothing) {
  press("Registro N1");
  const std::string unsigned_ = registerFile();
  press("Gerar Arquivo");
  EXPECT_EQ(view_.boxes,
            (std::vector<Box>{{"Atenção"_cp, BoxIcon::Error,
                               "Chave de assinatura não encontrada em "_cp +
                                   libraryPath(dirText_, "chave-privada.txt") + ". O arquivo não foi assinado!"_cp},
                              information("Verifique os arquivo de saída em "_cp + dirText_)}));
  EXPECT_EQ(registerFile(), unsigned_);
  EXPECT_TRUE(sessionClosed());
  EXPECT_NE(logFile(), "<missing>");
}

TEST_F(DemoTest, GerarArquivoWithABadKeyIsRefused) {
  const std::string digits(256, 'A');
  const struct {
    const char* what;
    std::string keyFile;
  } cases[] = {
      {"even modulus", digits + "\n" + digits + "\n"},
      {"one line", std::string(255, 'F') + "B\n"},
      {"not hexadecimal", std::string(256, 'G') + "\r\n" + digits + "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(dir_ / "chave-privada.txt", c.keyFile);
    view_.boxes.clear();
    press("Registro N1");
    const std::string unsigned_ = registerFile();
    press("Gerar Arquivo");
    EXPECT_EQ(view_.boxes, (std::vector<Box>{information("Erro de execução do comando de assinatura!"_cp),
                                             information("Verifique os arquivo de saída em "_cp + dirText_)}));
    EXPECT_EQ(form_->iRetorno, 0);
    EXPECT_EQ(registerFile(), unsigned_);
    EXPECT_TRUE(sessionClosed());
  }
}

}  // namespace
}  // namespace zt
