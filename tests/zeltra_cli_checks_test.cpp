// The zeltra command as a compliance check: signatures made and checked,
// gerar finishing with verificar's checks and reporting every line it did not
// write, --estrito, line-by-line encodings, reports that stay bounded, the
// field reference.
#include <array>
#include <regex>
#include <streambuf>

#include "console.h"
#include "engine/record_types.h"
#include "files.h"
#include "platform/cp1252.h"
#include "reference.h"
#include "test_keys.h"
#include "zeltra_cli_kit.h"

namespace zt {
namespace {

// The U1 line that closes almost every input below; without it, gerar's final check reports "falta
// o registro U1" and the run ends with status 1, as the test of gerar's checks shows.
const std::string kU1 = "U1|48261375000131|1104562378015|123546|Razao Social\n";

// Before each test, writes two private key texts and one public PEM into the test folder. sign
// runs assinar on a file there and check runs verificar; both default to the first key pair. The
// tests then read the file back to see what the command changed.
class ZeltraSignature : public ZeltraCli {
 protected:
  void SetUp() override {
    ZeltraCli::SetUp();
    writeFile(dir_ / "chave-privada.txt", kKey.privateText);
    writeFile(dir_ / "chave-publica.pem", kKey.publicPem);
    writeFile(dir_ / "outra-privada.txt", kOtherKey.privateText);
  }
  Outcome sign(const std::string& name, const std::string& key = "chave-privada.txt") {
    return zeltra({"assinar", path(name), "--chave", path(key)});
  }
  Outcome check(const std::string& name, const std::string& key = "chave-publica.pem") {
    return zeltra({"verificar", path(name), "--chave-publica", path(key)});
  }
};

TEST_F(ZeltraSignature, AssinarSignsWhatVerificarChecks) {
  const std::string good = sampleRegister();
  writeFile(dir_ / "assinado.txt", good);
  const Outcome signing = sign("assinado.txt");
  ASSERT_EQ(signing.status, 0) << signing.err;
  EXPECT_NE(signing.out.find("linha EAD acrescentada"), std::string::npos) << signing.out;
  const std::string signedFile = readFile(dir_ / "assinado.txt");
  // The 261 added bytes are "EAD", 256 lowercase hex digits and CRLF, as the regex two lines down
  // spells out. starts_with shows that nothing before the new line was touched.
  ASSERT_EQ(signedFile.size(), good.size() + 261);
  EXPECT_TRUE(signedFile.starts_with(good));
  EXPECT_TRUE(std::regex_match(signedFile.substr(good.size()), std::regex("EAD[0-9a-f]{256}\r\n")));

  // Verificar answers 0 when the signature holds. The information line is reported with its line
  // number but is not counted as a problem, as the summary text shows.
  const Outcome checked = check("assinado.txt");
  EXPECT_EQ(checked.status, 0) << checked.out;
  EXPECT_TRUE(hasLineStarting(checked.out, linha(kSignatureLine) + ": informação: assinatura EAD conferida"))
      << checked.out;
  EXPECT_NE(checked.out.find("nenhum problema (" + std::to_string(kSignatureLine) + " linhas; assinatura conferida)"),
            std::string::npos);
  // The same key in its PKCS#1 form.
  writeFile(dir_ / "rsa.pem", kRsaPublicKeyPem);
  EXPECT_EQ(check("assinado.txt", "rsa.pem").status, 0);
  // Without the key the signature is told as unchecked: information, not a problem.
  const Outcome unchecked = zeltra({"verificar", path("assinado.txt")});
  EXPECT_EQ(unchecked.status, 0);
  EXPECT_TRUE(hasLineStarting(unchecked.out, linha(kSignatureLine) + ": informação: assinatura não conferida"))
      << unchecked.out;
  EXPECT_NE(unchecked.out.find("(" + std::to_string(kSignatureLine) + " linhas; assinatura não conferida)"),
            std::string::npos);

  // Signing again replaces the line: the file never carries two.
  ASSERT_EQ(sign("assinado.txt").status, 0);
  EXPECT_EQ(readFile(dir_ / "assinado.txt"), signedFile);
  EXPECT_NE(sign("assinado.txt").out.find("a linha EAD anterior foi substituída"), std::string::npos);
}

TEST_F(ZeltraSignature, VerificarFindsEverySignatureThatDoesNotHold) {
  const std::string good = sampleRegister();
  writeFile(dir_ / "assinado.txt", good);
  ASSERT_EQ(sign("assinado.txt").status, 0);
  const std::string signedFile = readFile(dir_ / "assinado.txt");
  writeFile(dir_ / "outro.txt", good);
  ASSERT_EQ(sign("outro.txt", "outra-privada.txt").status, 0);
  const std::string eadLine = signedFile.substr(good.size());
  // A copy of the signed file with one byte flipped between '1' and '2', so it differs whatever
  // digit was there before.
  std::string changedByte = signedFile;
  changedByte[100] = changedByte[100] == '1' ? '2' : '1';  // a digit inside a numeric field

  // Each case gives a file and the start of the report line expected for it, and every case must
  // end with status 1. For "before the last record", rfind from size-3 skips the final CRLF and
  // finds the one ending the next-to-last line; +2 is where the last record starts. The EAD line
  // is put there, so it becomes line kSampleLines.
  const struct {
    const char* what;
    std::string file;
    std::string where;  // the problem's line, up to its message
  } cases[] = {
      {"one data byte changed", changedByte, linha(kSignatureLine) + ", posições 4-259: a assinatura EAD não confere"},
      {"signed with another key", readFile(dir_ / "outro.txt"),
       linha(kSignatureLine) + ", posições 4-259: a assinatura EAD não confere"},
      {"256 zeros", good + "EAD" + std::string(256, '0') + "\r\n",
       linha(kSignatureLine) + ", posições 4-259: a assinatura EAD não"},
      {"no EAD line", good, "fim do arquivo: o arquivo não termina em uma linha de assinatura EAD"},
      {"the EAD line before the last record",
       good.substr(0, good.rfind("\r\n", good.size() - 3) + 2) + eadLine +
           good.substr(good.rfind("\r\n", good.size() - 3) + 2),
       linha(kSampleLines) + ", posições 1-3: a assinatura EAD só pode ser a última linha"},
      {"a line added after signing", signedFile + "A2\r\n",
       linha(kSignatureLine) + ", posições 1-3: a assinatura EAD só pode"},
  };
  // SCOPED_TRACE adds the case's description to any failure inside the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(dir_ / "conferido.txt", c.file);
    const Outcome checked = check("conferido.txt");
    // Status 1 means the file was read and problems were found. Refused keys and files use status
    // 2, as the next test expects.
    EXPECT_EQ(checked.status, 1) << checked.out;
    EXPECT_TRUE(hasLineStarting(checked.out, c.where)) << checked.out;
  }
  // Without a key a signature of zeros is still no signature.
  writeFile(dir_ / "zeros.txt", good + "EAD" + std::string(256, '0') + "\r\n");
  // With a key, zeros are reported as a signature that does not match. Without a key they get
  // their own problem: "só com zeros".
  const Outcome zeros = zeltra({"verificar", path("zeros.txt")});
  EXPECT_EQ(zeros.status, 1);
  EXPECT_TRUE(hasLineStarting(zeros.out, linha(kSignatureLine) + ", posições 4-259: assinatura EAD só com zeros"))
      << zeros.out;
}

TEST_F(ZeltraSignature, UnusableKeysAndFilesAreRefusedWithTheFileUntouched) {
  writeFile(dir_ / "registro.txt", sampleRegister());
  const std::string before = readFile(dir_ / "registro.txt");
  const std::string privateKey = kKey.privateText;
  // The key text minus its first character.
  writeFile(dir_ / "curta.txt", privateKey.substr(1));
  // Only the first 256 characters of the key text, then a line end.
  writeFile(dir_ / "uma-linha.txt", privateKey.substr(0, 256) + "\n");
  writeFile(dir_ / "trocada.txt", privateKey.substr(257) + privateKey.substr(0, 257));  // exponent first
  writeFile(dir_ / "grande.pem", k2048BitPem);
  // A certificate PEM, where a public key is wanted.
  writeFile(dir_ / "certificado.pem", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
  // A public key PEM that never reaches its END line.
  writeFile(dir_ / "sem-fim.pem", "-----BEGIN PUBLIC KEY-----\nMIGfMA0G\n");
  // A '*' in the body, which base64 does not use.
  writeFile(dir_ / "quebrada.pem", "-----BEGIN PUBLIC KEY-----\nMIGf*A0G\n-----END PUBLIC KEY-----\n");
  const struct {
    std::vector<std::string> arguments;
    std::string said;
  } cases[] = {
      {{"assinar", path("registro.txt"), "--chave", path("curta.txt")}, "não é uma chave privada"},
      {{"assinar", path("registro.txt"), "--chave", path("uma-linha.txt")}, "não é uma chave privada"},
      {{"assinar", path("registro.txt"), "--chave", path("trocada.txt")}, "não é uma chave privada"},
      {{"assinar", path("nao-existe.txt"), "--chave", path("chave-privada.txt")}, "inexistente"},
      {{"assinar", dirText_, "--chave", path("chave-privada.txt")}, "é um diretório"},
      {{"verificar", path("registro.txt"), "--chave-publica", path("grande.pem")}, "2048 bits"},
      {{"verificar", path("registro.txt"), "--chave-publica", path("certificado.pem")}, "é um certificado"},
      {{"verificar", path("registro.txt"), "--chave-publica", path("sem-fim.pem")}, "-----END PUBLIC KEY-----"},
      {{"verificar", path("registro.txt"), "--chave-publica", path("quebrada.pem")}, "não é uma chave RSA legível"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const Outcome outcome = zeltra(c.arguments);
    // Every refusal ends with status 2 and gives its reason on the error stream.
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find(c.said), std::string::npos) << outcome.err;
    // Checks that the first 32 characters of the private key text never show up in an error
    // message.
    EXPECT_EQ(outcome.err.find(privateKey.substr(0, 32)), std::string::npos) << "a key text is never shown";
  }
  // None of the refused runs, the assinar ones included, changed the register file.
  EXPECT_EQ(readFile(dir_ / "registro.txt"), before);
}

// --- gerar

TEST_F(ZeltraCli, GerarFinishesWithVerificarsChecks) {
  // A P block, an A2 after its trailer, U1, another A2, and U1 again. The library takes all six
  // lines, but the order breaks twice and U1 appears twice.
  const std::string input =
      "P1|48261375000131|1104562378015|1|Razao Social\n"
      "P9|48261375000131|1104562378015\n"
      "A2|31/08/2016|Dinheiro|1|100\n" +
      kU1 + "A2|31/08/2016|Dinheiro|1|100\n" + kU1;
  const Outcome generation = zeltra({"gerar", path("saida")}, input);
  // Status 1 comes from verificar's checks on the finished file. The library refused nothing.
  EXPECT_EQ(generation.status, 1);
  // The library accepted every record, with sequence-break observations, each reported with its line.
  EXPECT_NE(generation.out.find("6 registros aceitos, 0 recusados pela biblioteca, 0 linhas não gravadas."),
            std::string::npos)
      << generation.out;
  EXPECT_TRUE(hasLineStarting(generation.out, "linha 3: registro A2 gravado, com observações da biblioteca"));
  EXPECT_NE(generation.out.find("    observação: Quebra de sequência conforme Lógica de Ordenação Inter-Registros.\n"
                                "linha 5: registro A2 gravado, com observações da biblioteca\n"),
            std::string::npos)
      << generation.out;
  // ... and the finished file fails verificar's checks three times.
  EXPECT_TRUE(hasLineStarting(generation.out, "Conferência de "));
  EXPECT_TRUE(hasLineStarting(generation.out, "  linha 3, campo 01, posições 1-2 (Tipo do registro): registro A2"));
  EXPECT_TRUE(hasLineStarting(generation.out, "  linha 5, campo 01, posições 1-2 (Tipo do registro): registro A2"));
  EXPECT_TRUE(hasLineStarting(generation.out,
                              "  linha 6, campo 01, posições 1-2 (Tipo do registro): registro de "
                              "abertura U1 fora do início do bloco U"));
  EXPECT_TRUE(hasLineStarting(generation.out, "  3 problemas (6 linhas).")) << generation.out;

  // A file without U1 is not finished either.
  const Outcome unfinished = zeltra({"gerar", path("saida")}, "A2|31/08/2016|Dinheiro|1|100\n");
  EXPECT_EQ(unfinished.status, 1);
  EXPECT_TRUE(hasLineStarting(unfinished.out, "  fim do arquivo: falta o registro U1")) << unfinished.out;
}

TEST_F(ZeltraCli, GerarWritesNothingOfABlockWhoseHeaderWasNotWritten) {
  // Tally: D1 fails its CNPJ check digit, so the library rejects it with -2. D2 and D9 are then
  // never passed on, because their block's header was not written. E1 has two fields, and E9
  // follows it. So 3 records are accepted (P1, P9, U1), 1 is refused and 4 lines are not written.
  const std::string input =
      "D1|48261375000130|1104562378015|1|Razao Social\n"  // 1 a wrong check digit: rejected
      "D2|48261375000131|123456|X|Tipo|Marca|Modelo|001|003|28/08/2011|T|1000|100001|125|Cliente|38162495746\n"
      "D9|48261375000131|1104562378015\n"
      "E1|48261375000131|1104562378015\n"  // 4 one field short: not written
      "E9|48261375000131|1104562378015\n"
      "P1|48261375000131|1104562378015|1|Razao Social\n"  // 6 a block that is written whole
      "P9|48261375000131|1104562378015\n" +
      kU1;
  const Outcome generation = zeltra({"gerar", path("saida")}, input);
  EXPECT_EQ(generation.status, 1);
  const std::vector<std::string> expected = {
      "linha 1: registro D1 rejeitado pela biblioteca",
      "    -2   CNPJ do estabelecimento usuário do ZEL-TRA Inválido : 48261375000130",
      "linha 2: registro D2 do bloco D, cujo registro de abertura D1 (linha 1) não foi gravado (linha não gravada)",
      "linha 3: registro D9 do bloco D, cujo registro de abertura D1 (linha 1) não foi gravado (linha não gravada)",
      "linha 4: o registro E1 pede 4 campos; a linha traz 2 (linha não gravada)",
      "linha 5: registro E9 do bloco E, cujo registro de abertura E1 (linha 4) não foi gravado (linha não gravada)",
      "3 registros aceitos, 1 recusado pela biblioteca, 4 linhas não gravadas.",
  };
  const std::vector<std::string> report = splitLines(generation.out, "\n");
  ASSERT_GE(report.size(), expected.size()) << generation.out;
  // Only the first lines are compared, because verificar's report of the finished file follows
  // them.
  EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
  const std::vector<std::string> written = linesOf(readFile(dir_ / "saida" / "ZELTRA.txt"));
  // Only the P block and U1 reach the register file, and verificar finds nothing wrong with them.
  ASSERT_EQ(written.size(), 3u);
  EXPECT_TRUE(written[0].starts_with("P1") && written[1].starts_with("P9") && written[2].starts_with("U1"));
  EXPECT_TRUE(hasLineStarting(generation.out, "  nenhum problema (3 linhas).")) << generation.out;
}

// The A2 line as "zeltra gerar" reads it, with its amount (and the other fields) given.
std::string inputA2(std::string_view amount, std::string_view date = "31/08/2016", std::string_view means = "Dinheiro",
                    std::string_view type = "1") {
  // The fields follow the order of A2's layout: date, payment means, document type, amount. The
  // defaults make a line the library accepts.
  return "A2|" + std::string(date) + "|" + std::string(means) + "|" + std::string(type) + "|" + std::string(amount) +
         "\n";
}

// With --estrito, a line is refused when the library would write one of its values altered. The
// refusal names the field first, then the record is reported as refused.
TEST_F(ZeltraCli, EstritoRefusesEveryValueTheLibraryWouldChange) {
  const std::string amount =
      "campo 05 (Valor total, com duas casas decimais, do dia informado no campo 02 "
      "correspondente ao meio de pagamento informado no campo 03 e ao tipo de documento "
      "informado no campo 04): ";
  // refusal is "" when the line must be written.
  const struct {
    std::string line;
    std::string refusal;  // "" when the line is written
  } cases[] = {
      {inputA2("980,5"), amount + "campo numérico com \"980,5\""},
      {inputA2("-500"), amount + "campo numérico com \"-500\""},
      {inputA2("12345678901234567890123456"), amount + "valor com 26 dígitos; o campo tem 12"},
      {inputA2("100", "31/8/2016"), "campo 02 (Data do Movimento): data \"31/8/2016\" fora do formato DD/MM/AAAA"},
      {inputA2("100", "31/08/2016 10:00:00"), "campo 02 (Data do Movimento): data \"31/08/2016 10:00:00\" fora"},
      {inputA2("100", "31/08/2016", "Dinheiro", "001"), "campo 04 (Código do tipo de documento"},
      {inputA2("100", "31/08/2016", "Dinheiro!"), "campo 03 (Meio de pagamento"},
      {inputA2("100", "31/08/2016", std::string(26, 'x')),
       "campo 03 (Meio de pagamento registrado nos documentos emitidos (Dinheiro, Cheque, Cartão de Crédito, Cartão de "
       "Débito, etc.)): valor com 26 caracteres; o campo tem 25"},
      {inputA2(" 100 "), ""},  // blanks around a number change nothing
      {inputA2("100", "31/08/2016", "Cartão de Crédito"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Every case writes to the same folder, so the file read back is the one this run wrote.
    const Outcome generation = zeltra({"gerar", path("saida"), "--estrito"}, c.line + kU1);
    const std::string written = readFile(dir_ / "saida" / "ZELTRA.txt");
    if (c.refusal.empty()) {
      EXPECT_EQ(generation.status, 0) << generation.out;
      EXPECT_TRUE(written.starts_with("A2")) << written;
      continue;
    }
    EXPECT_EQ(generation.status, 1);
    EXPECT_TRUE(hasLineStarting(generation.out, "linha 1, " + c.refusal)) << generation.out;
    EXPECT_TRUE(hasLineStarting(generation.out, "linha 1: registro A2 recusado por --estrito")) << generation.out;
    // A register file that begins with U1 shows that no part of the refused A2 was written.
    EXPECT_TRUE(written.starts_with("U1")) << "nothing of the line is written: " << written;
  }
}

// Without --estrito, the same values are written with a warning. For "980,5" the digits 9805 are
// right-aligned in 12 places, giving 000000009805, read with two decimals as 98,05. For "-500",
// 500 becomes 5,00.
TEST_F(ZeltraCli, GerarWarnsOfValuesTheLibraryChangesWithoutSaying) {
  const Outcome generation =
      zeltra({"gerar", path("saida")},
             inputA2("980,5") + inputA2("-500") + inputA2("001", "31/08/2016", "X", "1") + inputA2("14:20:00") + kU1);
  // Warnings do not fail the run.
  EXPECT_EQ(generation.status, 0) << generation.out;
  EXPECT_TRUE(hasLineStarting(generation.out, "linha 1, campo 05 (Valor total, com duas casas decimais"));
  EXPECT_NE(generation.out.find(": aviso: campo numérico com \"980,5\": a biblioteca descarta o que não é dígito e "
                                "grava \"000000009805\" (98,05)"),
            std::string::npos)
      << generation.out;
  EXPECT_NE(generation.out.find("\"-500\": a biblioteca descarta o que não é dígito e grava \"000000000500\" (5,00)"),
            std::string::npos);
  // Leading zeros and a time's separators lose nothing: no warning.
  EXPECT_FALSE(hasLineStarting(generation.out, "linha 3,"));
  EXPECT_FALSE(hasLineStarting(generation.out, "linha 4,"));
}

TEST_F(ZeltraCli, GerarReadsEachLineInItsOwnEncoding) {
  // UTF-8 throughout but for one Windows-1252 byte in line 2.
  const std::string input = inputA2("100", "31/08/2016", "Cartão") + inputA2("100", "31/08/2016", "Cart\xE3o 2") +
                            inputA2("100", "31/08/2016", "Crédito") + kU1;
  const Outcome generation = zeltra({"gerar", path("saida")}, input);
  EXPECT_EQ(generation.status, 0) << generation.out;
  const std::vector<std::string> written = linesOf(readFile(dir_ / "saida" / "ZELTRA.txt"));
  ASSERT_EQ(written.size(), 4u);
  // Offset 10, width 25 is field 03: positions 11-35 in the campos output for A2 below. Its value
  // is padded to the full width.
  EXPECT_EQ(written[0].substr(10, 25), padded("Cartão"_cp, 25));
  EXPECT_EQ(written[1].substr(10, 25), padded("Cartão 2"_cp, 25));
  EXPECT_EQ(written[2].substr(10, 25), padded("Crédito"_cp, 25));
  // The notice names the line read as Windows-1252.
  EXPECT_TRUE(hasLineStarting(generation.out,
                              "informação: a entrada mistura UTF-8 e Windows-1252; a linha lida como "
                              "Windows-1252 é a 2"))
      << generation.out;
  // A file in one encoding only says nothing of it.
  EXPECT_FALSE(
      hasLineStarting(zeltra({"gerar", path("saida")}, inputA2("1", "31/08/2016", "Cartão") + kU1).out, "informação"));
}

TEST_F(ZeltraCli, NothingReadFromTheInputDrivesTheTerminal) {
  // The input has an escape sequence in the record code, a sequence ended by BEL in the amount,
  // and the \xC2\x9B pair before a field. None of these bytes may reach the output, with or
  // without --estrito, and ESC must appear as the text "\x1B".
  const std::string input = "X\x1b[2JX|1\n" + inputA2("1\x1b]0;titulo\x07") +
                            "A2|\xC2\x9B"
                            "31m|x\n" +
                            kU1;
  for (const Outcome& outcome :
       {zeltra({"gerar", path("saida")}, input), zeltra({"gerar", path("saida"), "--estrito"}, input)}) {
    EXPECT_EQ(outcome.out.find('\x1b'), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find('\x07'), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("\xC2\x9B"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("\\x1B"), std::string::npos) << outcome.out;
  }
  // Verificar escapes control bytes from the file it reads as well.
  writeFile(dir_ / "controle.txt", "A2\x1b[2J\r\n");
  const Outcome check = zeltra({"verificar", path("controle.txt")});
  EXPECT_EQ(check.out.find('\x1b'), std::string::npos) << check.out;
}

// --- folders, inputs and write failures

// A stream whose reads fail, as a closed or broken standard input does.
class FailingInput : public std::streambuf {
 protected:
  // Every read from this stream throws InputError with the given message, so the first read
  // zeltraReading makes fails.
  int_type underflow() override { throw zeltra::tool::InputError("a entrada padrão está fechada"); }
};

// The first run leaves a register file. The failed run must answer 2 and leave that file as it
// was.
TEST_F(ZeltraCli, UnreadableInputLeavesThePreviousFilesAlone) {
  ASSERT_EQ(zeltra({"gerar", path("saida")}, inputA2("100") + kU1).status, 0);
  const std::string before = readFile(dir_ / "saida" / "ZELTRA.txt");
  FailingInput failing;
  std::istream closed(&failing);
  const Outcome outcome = zeltraReading({"gerar", path("saida")}, closed);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.err.find("não foi possível ler a entrada padrão: a entrada padrão está fechada"), std::string::npos)
      << outcome.err;
  EXPECT_EQ(readFile(dir_ / "saida" / "ZELTRA.txt"), before);
}

TEST_F(ZeltraCli, AFolderThatCannotBeWrittenIsRefusedBeforeAnyRecord) {
  // A folder that exists and that nobody, root included, can create a file in.
  const std::string unwritable = nativePath("/proc/self");
  for (const std::string command : {"exemplo", "gerar"}) {
    SCOPED_TRACE(command);
    const Outcome outcome =
        command == "exemplo" ? zeltra({"exemplo", unwritable}) : zeltra({"gerar", unwritable, todosPath()});
    // Status 2 with nothing on standard output: the folder is refused before any record or file
    // path is reported.
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("não é possível gravar nele"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "") << "no record, no file path";
  }
}

#ifndef _WIN32
TEST_F(ZeltraCli, LinesThatCouldNotBeWrittenAreNeverReportedAccepted) {
  // No file takes a byte: every line's write fails, as on a full disk, and the
  // tool's own probe of the folder, which writes none, passes (a byte written
  // past the limit would end the process with SIGXFSZ).
  std::filesystem::create_directories(dir_ / "saida");
  for (const std::string command : {"gerar", "exemplo"}) {
    SCOPED_TRACE(command);
    // Declared inside the loop body, the limit object lives only for one command's run.
    const FileSizeLimit full(0);
    const Outcome outcome = command == "gerar" ? zeltra({"gerar", path("saida")}, inputA2("100") + inputA2("200") + kU1)
                                               : zeltra({"exemplo", path("saida")});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("Erro ao tentar escrever no arquivo "), std::string::npos) << outcome.err;
    EXPECT_FALSE(hasLineStarting(outcome.out, "linha 1: registro A2 gravado")) << outcome.out;
    // For gerar, the two A2 lines and U1 make 3 unwritten lines. For exemplo, each of its
    // kSampleLines records counts as refused or not written.
    EXPECT_TRUE(hasLineStarting(outcome.out, command == "gerar"
                                                 ? "0 registros aceitos, 0 recusados pela biblioteca, 3 "
                                                   "linhas não gravadas."
                                                 : "Registro de exemplo gravado: 0 registros aceitos, " +
                                                       std::to_string(kSampleLines) + " recusados ou não gravados."))
        << outcome.out;
    // Both commands end with a warning block that names the record as not written.
    EXPECT_TRUE(hasLineStarting(outcome.out, "ATENÇÃO: ")) << outcome.out;
    EXPECT_TRUE(hasLineStarting(outcome.out, "  registro: não gravado")) << outcome.out;
  }
  // The error file cannot be written (a rejected record's account is larger
  // than the limit, the lines and the statistics are not): the lines are in
  // the register file, but the run is no success either.
  std::filesystem::create_directories(dir_ / "saida2");
  // The lambda ends the limit object's life before the files are read back. The limit of 600 sits
  // between the statistics and the rejected record's account, as the comment above says.
  const Outcome errorFile = [&] {
    const FileSizeLimit limit(600);
    // 31/02/2016 is not a date, so the library rejects the second A2. That leaves 2 accepted (the
    // first A2 and U1) and 1 rejected.
    return zeltra({"gerar", path("saida2")}, inputA2("100") + inputA2("100", "31/02/2016") + kU1);
  }();
  EXPECT_EQ(errorFile.status, 1);
  EXPECT_TRUE(hasLineStarting(errorFile.out, "2 registros aceitos, 1 recusado pela biblioteca, 0 linhas não gravadas."))
      << errorFile.out;
  EXPECT_TRUE(hasLineStarting(errorFile.out, "ATENÇÃO: 1 falha de escrita durante a geração")) << errorFile.out;
  // Both accepted lines reach the register file even though the run reports a write failure.
  EXPECT_EQ(linesOf(readFile(dir_ / "saida2" / "ZELTRA.txt")).size(), 2u);
}
#endif

TEST_F(ZeltraCli, APathTheLibraryCannotTakeUnchangedIsRefused) {
  // Windows names the library's files in Windows-1252: "Ł" would reach it as another letter.
  const std::string folder = path("saida-") + "Łódź";
  // libraryPathOf gives no value when the path cannot be handed to the library unchanged. The test
  // uses that result to tell which platform's rules are in force.
  const bool refused = !zeltra::tool::libraryPathOf(folder).has_value();
  const Outcome outcome = zeltra({"gerar", folder}, inputA2("100") + kU1);
  if (refused) {
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("o caminho tem caracteres que o Windows-1252 não tem"), std::string::npos);
    // The path is refused before the folder is created.
    EXPECT_FALSE(std::filesystem::exists(zeltra::tool::fsPath(folder)));
  } else {
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_TRUE(std::filesystem::exists(zeltra::tool::fsPath(folder) / "ZELTRA.txt"));
  }
  // A name Windows-1252 holds passes either way: as its bytes on POSIX, in Windows-1252 on Windows.
  const auto accented = zeltra::tool::libraryPathOf("saida-Açúcar");
  ASSERT_TRUE(accented.has_value());
  // Where conversion applies, the name comes back as Windows-1252 bytes; elsewhere it comes back
  // as the same UTF-8 text.
  EXPECT_EQ(*accented, refused ? "saida-A\xE7\xFA"
                                 "car"
                               : "saida-Açúcar");
}

// --- bounded reports

TEST_F(ZeltraCli, VerificarKeepsItsReportBounded) {
  // Twenty-five tabs in one line: ten are listed, the rest counted.
  std::string line =
      "A2"
      "20160831" +
      std::string(25, '\t') + "1000000010000";
  // The line holds the code, eight date digits, 25 tabs and 13 digits.
  writeFile(dir_ / "tabs.txt", line + "\r\n");
  const Outcome tabs = zeltra({"verificar", path("tabs.txt")});
  EXPECT_EQ(tabs.status, 1);
  // Each of the 25 tabs is a problem: 10 are listed and the other 15 are counted.
  EXPECT_TRUE(hasLineStarting(tabs.out, "linha 1: mais 15 problemas nesta linha (não listados)")) << tabs.out;
  EXPECT_EQ(splitLines(tabs.out, "\n").size(), 10u + 1 + 1 + 1);  // listed, counted, U1 missing, summary
  // 25 tab problems plus the missing U1 make 26, all on one line.
  EXPECT_NE(tabs.out.find(": 26 problemas (1 linha)."), std::string::npos) << tabs.out;

  // Line feeds alone: two problems a line, the first ones listed.
  writeFile(dir_ / "vazio.txt", std::string(3000, '\n'));
  // 3000 bare line feeds with two problems each make 6000, plus the missing U1: 6001. --limite 5
  // lists 5 and counts 6001-5 = 5996 in report[5]. The report is those 5 lines, the count line and
  // the summary.
  const Outcome empty = zeltra({"verificar", path("vazio.txt"), "--limite", "5"});
  EXPECT_EQ(empty.status, 1);
  const std::vector<std::string> report = splitLines(empty.out, "\n");
  ASSERT_EQ(report.size(), 7u) << empty.out;
  EXPECT_EQ(report[5], "... e mais 5996 problemas não listados (--limite 0 lista todos)");
  EXPECT_TRUE(report[6].ends_with(": 6001 problemas (3000 linhas).")) << report[6];
  // With --limite=0 (the "=" form is accepted too), all 6001 problems are listed, plus the
  // summary.
  EXPECT_EQ(splitLines(zeltra({"verificar", path("vazio.txt"), "--limite=0"}).out, "\n").size(), 6001u + 1);
}

// --- field reference

TEST_F(ZeltraCli, CamposDescribesEveryFieldFromTheLayouts) {
  const Outcome a2 = zeltra({"campos", "A2"});
  EXPECT_EQ(a2.status, 0);
  // A2 is 48 characters: 2+8+25+1+12, over consecutive positions 1-2, 3-10, 11-35, 36-36 and
  // 37-48. Each verification line quotes the library's message and error code.
  EXPECT_EQ(
      a2.out,
      "Registro A2: 48 caracteres, 5 campos\n"
      "  01  posições 1-2, 2 caracteres, Tipo do registro: \"A2\"\n"
      "  02  posições 3-10, 8 caracteres, data (AAAAMMDD no arquivo; DD/MM/AAAA na entrada do gerar)\n"
      "      Data do Movimento\n"
      "      verificação: Data do Movimento Inválida (DDMMAAAA) (erro -1)\n"
      "  03  posições 11-35, 25 caracteres, alfanumérico\n"
      "      Meio de pagamento registrado nos documentos emitidos (Dinheiro, Cheque, Cartão de Crédito, Cartão de "
      "Débito, etc.)\n"
      "  04  posições 36-36, 1 caractere, alfanumérico\n"
      "      Código do tipo de documento a que se refere o pagamento conforme tabela descrita no item 6.2.1.2\n"
      "      verificação: Código do tipo de documento Inválido (erro -2)\n"
      "  05  posições 37-48, 12 caracteres, numérico (2 casas decimais, sem vírgula)\n"
      "      Valor total, com duas casas decimais, do dia informado no campo 02 correspondente ao meio de "
      "pagamento informado no campo 03 e ao tipo de documento informado no campo 04\n");
  const Outcome d9 = zeltra({"campos", "D9"});
  // The D9 header says the library counts the D2 and D3 quantities itself, and those fields are
  // described as counted by the library.
  EXPECT_TRUE(d9.out.starts_with("Registro D9: 42 caracteres, 5 campos; as quantidades (D2 e D3) a biblioteca conta"));
  EXPECT_NE(d9.out.find("numérico (contado pela biblioteca)"), std::string::npos) << d9.out;

  // Every record, in the order of the file.
  const Outcome all = zeltra({"campos"});
  EXPECT_EQ(all.status, 0);
  std::size_t records = 0, at = 0;
  // Each header is searched for from the end of the previous one, so a match proves the records
  // come in table order. The "\n" before every header but the first stands for the blank line
  // after each description.
  for (int row = 1; row <= static_cast<int>(zg::kRecordTypeCount); ++row) {
    const std::string head =
        std::string(row == 1 ? "" : "\n") + "Registro " + std::string(zg::RecordTypeTable::orderedCode(row)) + ":";
    const std::size_t found = all.out.find(head, at);
    ASSERT_NE(found, std::string::npos) << head;
    at = found + head.size();
    ++records;
  }
  // The number of headers found equals the size of the record index, so no record type is left
  // out.
  EXPECT_EQ(records, zg::recordIndex().size());
}

TEST_F(ZeltraCli, TemplatesNameTheirFieldsAndGenerateAFinishedFile) {
  // The template lists each field as a comment line, then ends with a sample line that gerar
  // accepts.
  const Outcome a2 = zeltra({"gerar", "--registros", "A2"});
  EXPECT_EQ(a2.status, 0);
  EXPECT_TRUE(
      a2.out.starts_with("# A2: 02 Data do Movimento (data, DD/MM/AAAA)\n"
                         "#     03 Meio de pagamento registrado nos documentos emitidos (Dinheiro, Cheque, "
                         "Cartão de Crédito, Cartão de Débito, etc.) (alfanumérico, 25)\n"))
      << a2.out;
  EXPECT_TRUE(a2.out.ends_with("casas decimais)\nA2|31/08/2016|Dinheiro|1|10000\n")) << a2.out;

  const Outcome all = zeltra({"gerar", "--registros"});
  // "gerar --registros" and "exemplo --registros" print the same text.
  EXPECT_EQ(all.out, zeltra({"exemplo", "--registros"}).out);
  writeFile(dir_ / "modelo.txt", all.out);
  // The printed templates, comment lines included, work as gerar input. They produce the sample
  // register's kSampleLines records without a problem.
  const Outcome generation = zeltra({"gerar", path("saida"), path("modelo.txt")});
  EXPECT_EQ(generation.status, 0) << generation.out;
  // The templates are the sample register's records.
  EXPECT_NE(generation.out.find(std::to_string(kSampleLines) + " registros aceitos"), std::string::npos);
}

TEST_F(ZeltraCli, VersaoNamesTheVersion) {
  const Outcome version = zeltra({"--versao"});
  EXPECT_EQ(version.status, 0);
  // The output must begin with "zeltra ", three dot-separated numbers and a space.
  EXPECT_TRUE(std::regex_search(version.out, std::regex("^zeltra [0-9]+\\.[0-9]+\\.[0-9]+ "))) << version.out;
}

TEST(ZeltraReadableValue, DatesAndAmountsAsAPersonReadsThem) {
  using zg::FieldContent, zg::FieldKind;
  // The optional last argument is the number of decimal places: 2 for the amount, 3 for the stock.
  // count has none.
  const zg::FieldLayout date{"Data", FieldKind::Date, 8, "data", FieldContent::Date};
  const zg::FieldLayout amount{"Valor", FieldKind::Numeric, 12, "valor", FieldContent::Amount, 2};
  const zg::FieldLayout stock{"Quantidade", FieldKind::Numeric, 9, "quantidade", FieldContent::Quantity, 3};
  // Its decimals are given by another field of the record.
  const zg::FieldLayout count{"Quantidade", FieldKind::Numeric, 7, "quantidade", FieldContent::Quantity};
  const struct {
    const zg::FieldLayout& field;
    std::string value, readable;
  } cases[] = {
      {date, "20160831", "31/08/2016"},
      {date, "20160231", ""},
      {date, "00000000", ""},
      {amount, "000000009805", "98,05"},
      {amount, "000000000005", "0,05"},
      {amount, "000000000000", "0,00"},
      {amount, "123456789012", "1.234.567.890,12"},
      {amount, "00000000980 ", ""},
      {stock, "000012500", "12,500"},
      {count, "0002500", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(zeltra::tool::readableValue(c.field, c.value), c.readable) << c.value;
}

}  // namespace
}  // namespace zt
