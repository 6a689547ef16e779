// The zeltra command against what an attacker or a careless user gives it:
// keys no signature can be trusted with, keys too big or not files at all,
// an EAD line without its line end, outputs that cannot be written, lines too
// long to keep, paths in Windows-1252 and UTF-8 letters in a Windows-1252 file.
#include <regex>
#include <streambuf>

#include "ead.h"
#include "files.h"
#include "platform/cp1252.h"
#include "rsa_pem.h"
#include "test_keys.h"
#include "zeltra_cli_kit.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zt {
namespace {

#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
constexpr const char* kNullDevice = "/dev/null";
#endif

const std::string kA2 = "A2|31/08/2016|Dinheiro|1|10000\n";
const std::string kU1 = "U1|48261375000131|1104562378015|123546|Razao Social\n";

class ZeltraHostile : public ZeltraCli {
 protected:
  void SetUp() override {
    ZeltraCli::SetUp();
    writeFile(dir_ / "chave-privada.txt", kKey.privateText);
    writeFile(dir_ / "chave-publica.pem", kKey.publicPem);
  }
  Outcome sign(const std::string& name, const std::string& key = "chave-privada.txt") {
    return zeltra({"assinar", path(name), "--chave", path(key)});
  }
  Outcome check(const std::string& name, const std::string& key = "chave-publica.pem") {
    return zeltra({"verificar", path(name), "--chave-publica", path(key)});
  }
};

// --- keys and signatures

TEST_F(ZeltraHostile, KeysThatWouldPassAForgedSignatureAreRefused) {
  const std::string good = sampleRegister();
  const std::string modulus = std::string(kKey.privateText).substr(0, 256);
  // Under the exponent 1 the "signature" of any file is its padded digest: anyone can make it.
  const std::string forged = good + "EAD" + paddedMd5Hex(assinador::toHex(assinador::md5Of(good))) + "\r\n";
  writeFile(dir_ / "forjado.txt", forged);
  const struct {
    const char* name;
    std::string exponent;
  } keys[] = {{"e1.pem", std::string("\x01", 1)}, {"par.pem", std::string("\x01\x00\x00", 3)}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    writeFile(dir_ / key.name, rsaPublicKeyPem(modulus, key.exponent));
    const Outcome outcome = check("forjado.txt", key.name);
    EXPECT_EQ(outcome.status, 2) << outcome.out;
    EXPECT_NE(outcome.err.find("o expoente público não é ímpar e maior que 1"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out.find("conferida"), std::string::npos) << outcome.out;
  }

  // A private key whose exponent lost one digit signs nothing, and the file stays as it was.
  writeFile(dir_ / "registro.txt", good);
  std::string broken = kKey.privateText;
  broken[257 + 200] = broken[257 + 200] == '1' ? '2' : '1';
  writeFile(dir_ / "quebrada.txt", broken);
  const Outcome signing = sign("registro.txt", "quebrada.txt");
  EXPECT_EQ(signing.status, 2);
  EXPECT_NE(signing.err.find("não são da mesma chave"), std::string::npos) << signing.err;
  EXPECT_EQ(signing.out, "");
  EXPECT_EQ(readFile(dir_ / "registro.txt"), good);
}

TEST_F(ZeltraHostile, AnEadLineWithoutItsLineEndIsTheSignature) {
  const std::string good = sampleRegister();
  writeFile(dir_ / "assinado.txt", good);
  ASSERT_EQ(sign("assinado.txt").status, 0);
  const std::string signedFile = readFile(dir_ / "assinado.txt");
  const std::string cut = signedFile.substr(0, signedFile.size() - 2);
  writeFile(dir_ / "assinado.txt", cut);

  const Outcome checked = check("assinado.txt");
  EXPECT_EQ(checked.status, 1) << checked.out;
  EXPECT_TRUE(hasLineStarting(checked.out,
                              linha(kSignatureLine) + ", posição 260: a linha de assinatura EAD não termina em CR LF"))
      << checked.out;
  EXPECT_EQ(zeltra({"verificar", path("assinado.txt")}).status, 1);

  const Outcome signing = sign("assinado.txt");
  EXPECT_EQ(signing.status, 0) << signing.err;
  EXPECT_NE(signing.out.find("a linha EAD anterior foi substituída"), std::string::npos) << signing.out;
  EXPECT_EQ(readFile(dir_ / "assinado.txt"), signedFile);
  EXPECT_EQ(check("assinado.txt").status, 0);
}

TEST_F(ZeltraHostile, KeysAreReadOnlyFromSmallRegularFiles) {
  writeFile(dir_ / "registro.txt", sampleRegister());
  const std::string before = readFile(dir_ / "registro.txt");
  // A key file of a gigabyte, all of it a hole: only its first 64 KB and one byte are read.
  { std::ofstream(dir_ / "enorme.pem", std::ios::binary) << kKey.publicPem; }
  std::filesystem::resize_file(dir_ / "enorme.pem", std::uintmax_t{1} << 30);
  writeFile(dir_ / "64k.txt", std::string(kKey.privateText) + std::string(64 * 1024, ' '));
  const struct {
    std::vector<std::string> arguments;
    std::string said;
  } cases[] = {
      {{"verificar", path("registro.txt"), "--chave-publica", kNullDevice}, "não é um arquivo comum"},
      {{"assinar", path("registro.txt"), "--chave", kNullDevice}, "não é um arquivo comum"},
      {{"verificar", path("registro.txt"), "--chave-publica", path("enorme.pem")}, "grande demais"},
      {{"assinar", path("registro.txt"), "--chave", path("64k.txt")}, "grande demais"},
#ifndef _WIN32
      {{"verificar", path("registro.txt"), "--chave-publica", "/dev/zero"}, "não é um arquivo comum"},
      {{"assinar", path("registro.txt"), "--chave", "/dev/urandom"}, "não é um arquivo comum"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const Outcome outcome = zeltra(c.arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find(c.said), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(readFile(dir_ / "registro.txt"), before);
}

TEST_F(ZeltraHostile, OnlyRegularFilesAreSignedOrChecked) {
  std::vector<std::string> notFiles = {kNullDevice};
#ifndef _WIN32
  ASSERT_EQ(::mkfifo(path("fila").c_str(), 0600), 0);
  notFiles.push_back(path("fila"));  // opened to be read, it would wait for a writer
#endif
  for (const std::string& notFile : notFiles) {
    for (const bool signing : {true, false}) {
      SCOPED_TRACE(notFile + (signing ? " assinar" : " verificar"));
      const Outcome outcome =
          signing ? zeltra({"assinar", notFile, "--chave", path("chave-privada.txt")}) : zeltra({"verificar", notFile});
      EXPECT_EQ(outcome.status, 2);
      EXPECT_NE(outcome.err.find("não é um arquivo comum"), std::string::npos) << outcome.err;
    }
  }
}

// --- outputs that cannot be written

// A stream buffer that takes nothing, as a full disk does.
class FullOutput : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(ZeltraHostile, AnOutputThatCannotBeWrittenIsNoSuccess) {
  writeFile(dir_ / "registro.txt", sampleRegister());
  const std::vector<std::string> commands[] = {
      {"--help"},
      {"campos"},
      {"gerar", "--registros"},
      {"verificar", path("registro.txt")},
      {"explicar", path("registro.txt")},
      {"gerar", path("saida")},
  };
  for (const auto& arguments : commands) {
    SCOPED_TRACE(arguments.front() + " " + (arguments.size() > 1 ? arguments[1] : ""));
    FullOutput full;
    std::ostream out(&full);
    std::ostringstream err;
    std::istringstream in(kA2 + kU1);
    zeltra::tool::Io io{in, out, err, false};
    EXPECT_EQ(zeltra::tool::run(arguments, io), 2);
    EXPECT_NE(err.str().find("zeltra: falha ao escrever na saída padrão"), std::string::npos) << err.str();
  }
  // Standard error that cannot be written: a run that wrote notices there is no success either.
  std::filesystem::create_directories(dir_ / "presa" / "ZELTRA.txt");
  FullOutput full;
  std::ostream err(&full);
  std::ostringstream out;
  std::istringstream in(kA2 + kU1);
  zeltra::tool::Io io{in, out, err, false};
  const std::vector<std::string> arguments = {"gerar", path("presa")};
  EXPECT_EQ(zeltra::tool::run(arguments, io), 2);
}

// --- gerar's input and report

TEST_F(ZeltraHostile, ALineTooLongIsRefusedWithoutKeepingIt) {
  const std::string longLine = "A2|" + std::string(100000, 'x');
  for (const std::string& input : {kA2 + longLine + "\r\n" + kU1, kA2 + kU1 + longLine}) {
    const bool last = input.ends_with('x');
    SCOPED_TRACE(last ? "the last line, unended" : "a line in the middle");
    const Outcome outcome = zeltra({"gerar", path("saida")}, input);
    EXPECT_EQ(outcome.status, 1);
    const std::string number = last ? "3" : "2";
    EXPECT_TRUE(hasLineStarting(outcome.out, "linha " + number +
                                                 ": longa demais, com 100003 bytes (o máximo é 65536); começa por "
                                                 "\"A2|" +
                                                 std::string(77, 'x') + "\" (linha não gravada)"))
        << outcome.out.substr(0, 2000);
    EXPECT_LT(outcome.out.size(), 2000u);
    EXPECT_EQ(linesOf(readFile(dir_ / "saida" / "ZELTRA.txt")).size(), 2u);
  }
  // A line of 64 KB exactly is still read (and refused by the library for what it holds).
  const Outcome longest = zeltra({"gerar", path("saida")}, kA2 + "A2|" + std::string(65533, 'x') + "\n" + kU1);
  EXPECT_FALSE(hasLineStarting(longest.out, "linha 2: longa demais")) << longest.out.substr(0, 2000);
  // A value is echoed up to 200 characters, and its length told.
  const Outcome value =
      zeltra({"gerar", path("saida"), "--estrito"}, "A2|31/08/2016|Dinheiro|1|" + std::string(300, 'y') + "\n" + kU1);
  EXPECT_EQ(value.status, 1);
  EXPECT_NE(value.out.find("\"" + std::string(200, 'y') + "\"… (300 caracteres)"), std::string::npos) << value.out;
  EXPECT_EQ(value.out.find(std::string(201, 'y')), std::string::npos);
}

#ifndef _WIN32
TEST_F(ZeltraHostile, TheSummaryListsOnlyFilesThatHoldWhatWasWritten) {
  // The error file cannot be written: the rejected record's account (larger
  // than the file-size limit, unlike the lines and the statistics) is not in it.
  std::filesystem::create_directories(dir_ / "saida");
  const Outcome outcome = [&] {
    const FileSizeLimit limit(600);
    return zeltra({"gerar", path("saida")}, kA2 + "A2|31/02/2016|Dinheiro|1|100\n" + kU1);
  }();
  EXPECT_EQ(outcome.status, 1);
  EXPECT_TRUE(hasLineStarting(outcome.out, "  erros:    não gravado por inteiro (falha de escrita em ")) << outcome.out;
  EXPECT_TRUE(hasLineStarting(outcome.out, "  registro: " + path("saida"))) << outcome.out;
}
#endif

// --- texts

#ifndef _WIN32
bool isUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();)
    if (zg::cp1252_detail::decodeUtf8(text.data(), text.size(), i) == 0xFFFFFFFF) return false;
  return true;
}

TEST_F(ZeltraHostile, PathsInWindows1252AreShownInUtf8) {
  // A folder named by an older system in Windows-1252: "saída-ação".
  const std::string folder = path(
      "sa\xED"
      "da-a\xE7\xE3o");
  const Outcome generation = zeltra({"gerar", folder}, kA2 + kU1);
  ASSERT_EQ(generation.status, 0) << generation.out << generation.err;
  EXPECT_TRUE(isUtf8(generation.out)) << generation.out;
  EXPECT_NE(generation.out.find(path("saída-ação") + "/ZELTRA.txt"), std::string::npos) << generation.out;
  const Outcome check = zeltra({"verificar", folder + "/ZELTRA.txt"});
  EXPECT_TRUE(hasLineStarting(check.out, path("saída-ação") + "/ZELTRA.txt: nenhum problema")) << check.out;
  const Outcome missing = zeltra({"verificar", folder + "/n\xE3o-existe.txt"});
  EXPECT_TRUE(isUtf8(missing.err)) << missing.err;
  EXPECT_NE(missing.err.find("não-existe.txt"), std::string::npos) << missing.err;
  // A folder named in UTF-8 stays as it is in the library's notices and the report.
  std::filesystem::create_directories(zeltra::tool::fsPath(path("saída")));
  const Outcome failed = [&] {
    const FileSizeLimit full(1);  // every line's write fails
    return zeltra({"gerar", path("saída")}, kA2 + kU1);
  }();
  EXPECT_NE(failed.err.find("ZeltraGen: Erro ao tentar escrever no arquivo " + path("saída") + "/ZELTRA.txt"),
            std::string::npos)
      << failed.err;
  EXPECT_TRUE(hasLineStarting(failed.out, "linha 1: registro A2 não gravado: falha ao escrever em " + path("saída")))
      << failed.out;
}
#endif

TEST_F(ZeltraHostile, Utf8LettersInAWindows1252LineAreAProblemOfTheirField) {
  ASSERT_EQ(zeltra({"gerar", path("saida")}, "A2|31/08/2016|Cartão de Débito|1|10000\n" + kU1).status, 0);
  std::string file = readFile(dir_ / "saida" / "ZELTRA.txt");
  // What a program whose strings are UTF-8 writes into the same field: two bytes for each accented letter.
  const std::string windows1252 =
      "Cart\xE3o de D\xE9"
      "bito  ";
  const std::size_t at = file.find(windows1252);
  ASSERT_NE(at, std::string::npos);
  file.replace(at, windows1252.size(), "Cartão de Débito");
  writeFile(dir_ / "lazarus.txt", file);

  const Outcome checked = zeltra({"verificar", path("lazarus.txt")});
  EXPECT_EQ(checked.status, 1) << checked.out;
  const std::regex problem(
      "linha 1, campo \\d\\d, posições \\d+-\\d+ \\(.+\\): letra em UTF-8 num arquivo Windows-1252: \"Ã£\" é "
      "\"ã\" gravado em UTF-8 \\(dois bytes, 0xC3 0xA3\\).*");
  const std::vector<std::string> report = splitLines(checked.out, "\n");
  EXPECT_EQ(std::count_if(report.begin(), report.end(),
                          [&](const std::string& line) { return std::regex_match(line, problem); }),
            1)
      << checked.out;
  EXPECT_NE(checked.out.find(": 1 problema (2 linhas)"), std::string::npos) << checked.out;
  const Outcome explained = zeltra({"explicar", path("lazarus.txt"), "--linha", "1"});
  EXPECT_NE(explained.out.find("(letras gravadas em UTF-8: Cartão de Débito)"), std::string::npos) << explained.out;
  // The same letters in Windows-1252, as the library wrote them, are no problem.
  EXPECT_EQ(zeltra({"verificar", path("saida") + "/ZELTRA.txt"}).status, 0);
}

}  // namespace
}  // namespace zt
