// The zeltra command, run in-process: its commands, its exit statuses and its
// reports, against files it writes through the library and files corrupted
// from them.
#include "generate.h"
#include "zeltra_cli_kit.h"

namespace zt {
namespace {

// Records of the sample register the corruptions below change, by their index
// among its lines.
constexpr std::size_t kD1 = sampleIndex("D1");
constexpr std::size_t kD3 = sampleIndex("D3");
constexpr std::size_t kD9 = sampleIndex("D9");
constexpr std::size_t kC1 = sampleIndex("C1");

// The "exemplo" command writes the sample register into a fresh directory and prints its
// statistics. The Total row must show kSampleLines records in its third column, followed by two
// zeros. The written file must then have exactly kSampleLines lines, include every record type,
// and pass "verificar" with status 0.
TEST_F(ZeltraCli, ExemploWritesEveryRecordTypeAndVerifiesClean) {
  const Outcome sample = zeltra({"exemplo", path("exemplo")});
  ASSERT_EQ(sample.status, 0) << sample.out << sample.err;
  // The report must name the register by the same path text libraryPath builds, because the search
  // below compares strings, not files.
  const std::string registerPath = libraryPath(path("exemplo"), "ZELTRA.txt");
  EXPECT_NE(sample.out.find(registerPath), std::string::npos) << sample.out;
  EXPECT_NE(sample.out.find(libraryPath(path("exemplo"), "log.txt")), std::string::npos);
  EXPECT_NE(sample.out.find("Total\t\t" + std::to_string(kSampleLines) + "\t0\t0\t"), std::string::npos)
      << "the statistics: " << sample.out;
  // Every sample value fits its field: no observation, no erro.txt.
  EXPECT_NE(sample.out.find("nenhum erro nem observação (erro.txt não criado)"), std::string::npos) << sample.out;
  // This is the file-side counterpart of the message above: with no observation, no erro.txt may
  // exist at all.
  EXPECT_FALSE(zt::exists(dir_ / "exemplo" / "erro.txt"));

  const std::string registerFile = readFile(dir_ / "exemplo" / "ZELTRA.txt");
  // splitLines is called without a separator for register files, while reports below pass "\n"
  // explicitly.
  EXPECT_EQ(splitLines(registerFile).size(), kSampleLines);
  expectEveryRecordType(registerFile);

  const Outcome check = zeltra({"verificar", registerPath});
  EXPECT_EQ(check.status, 0) << check.out;
  // The clean verdict carries the file's line count, so a register truncated or padded with extra
  // lines would fail here even with status 0.
  EXPECT_NE(check.out.find("nenhum problema (" + std::to_string(kSampleLines) + " linhas)"), std::string::npos)
      << check.out;
}

TEST_F(ZeltraCli, GerarFromTodosVerifiesClean) {
  const Outcome generation = zeltra({"gerar", path("todos"), todosPath()});
  ASSERT_EQ(generation.status, 0) << generation.out << generation.err;
  EXPECT_NE(generation.out.find(std::to_string(todosRecordCount()) +
                                " registros aceitos, 0 recusados pela biblioteca, 0 linhas não gravadas"),
            std::string::npos)
      << generation.out;
  const std::string registerFile = readFile(dir_ / "todos" / "ZELTRA.txt");
  expectEveryRecordType(registerFile);
  // The library counted the block: two D2 and three D3.
  EXPECT_NE(registerFile.find("\r\nD9271849360001767391046285017 000002000003\r\n"), std::string::npos);

  const Outcome check = zeltra({"verificar", libraryPath(path("todos"), "ZELTRA.txt")});
  EXPECT_EQ(check.status, 0) << check.out;
}

// The same records fed once as UTF-8 on standard input and once as a Windows-1252 file must yield
// byte-identical registers.
TEST_F(ZeltraCli, GerarReadsUtf8AndWindows1252Alike) {
  const std::string utf8 = readFile(todosPath());
  const std::optional<std::string> cp1252 = zg::fromUtf8(utf8);
  // An empty optional would mean the input holds a character with no Windows-1252 form; the test
  // cannot go on without the converted copy.
  ASSERT_TRUE(cp1252.has_value());
  ASSERT_NE(*cp1252, utf8);  // the file has accented letters
  writeFile(dir_ / "todos-1252.txt", *cp1252);

  // With no input path after the output directory, "gerar" reads standard input, which is the
  // second argument to zeltra.
  const Outcome fromUtf8 = zeltra({"gerar", path("utf8")}, utf8);  // standard input
  const Outcome fromCp1252 = zeltra({"gerar", path("cp1252"), path("todos-1252.txt")});
  EXPECT_EQ(fromUtf8.status, 0) << fromUtf8.out;
  EXPECT_EQ(fromCp1252.status, 0) << fromCp1252.out;
  const std::string written = readFile(dir_ / "utf8" / "ZELTRA.txt");
  EXPECT_NE(written.find("Padaria Pão de Açúcar Ltda"_cp), std::string::npos);
  EXPECT_EQ(written, readFile(dir_ / "cp1252" / "ZELTRA.txt"));

  // Forced to the wrong encoding, the UTF-8 letters become two Windows-1252 characters each, which the check
  // of the written file then finds.
  const Outcome forced = zeltra({"gerar", path("forced"), todosPath(), "--codificacao=windows-1252"});
  // Status 1, not 2: the forced run still writes the register (read back below) and only reports
  // what the check finds in it.
  EXPECT_EQ(forced.status, 1) << forced.out;
  // The check's report indents each problem by two spaces, so the line must begin exactly with
  // that indent and the field's location.
  EXPECT_TRUE(hasLineStarting(forced.out, "  linha 2, campo 03, posições 11-35 (Meio de pagamento")) << forced.out;
  EXPECT_NE(forced.out.find("letra em UTF-8 num arquivo Windows-1252: \"Ã£\" é \"ã\""), std::string::npos);
  EXPECT_NE(readFile(dir_ / "forced" / "ZELTRA.txt").find("PÃ£o"_cp), std::string::npos);
}

// The A2 line of an accepted record, built field by field.
std::string lineA2(std::string_view date, std::string_view means, std::string_view type, std::string_view amount) {
  // The result is "A2" followed by the 8-character date, the means padded to 25, the 1-character
  // type and the amount zero-filled to 12, which makes 48 characters. For example, the amount
  // "500" becomes "000000000500".
  return "A2" + std::string(date) + padded(means, 25) + std::string(type) + std::string(12 - amount.size(), '0') +
         std::string(amount);
}

// "gerar" writes every line the library accepts, reports every other line with its number, and
// exits 1 when any line was refused or dropped.
TEST_F(ZeltraCli, GerarReportsBadLinesAndWritesTheGoodOnes) {
  const std::string input =
      "A2|31/08/2016|Dinheiro|1|10000\n"          // 1 accepted
      "XX|1|2\n"                                  // 2 unknown code
      "A2|31/08/2016|Dinheiro|1\n"                // 3 one field short
      "# comentário\n"                            // 4 skipped
      "A2|31/08/2016|Caf\xE2\x98\x83|1|100\r\n"   // 5 a snowman, not in Windows-1252
      "\n"                                        // 6 skipped
      "A2|31/02/2016|Dinheiro|1|10000\n"          // 7 rejected by the writer
      "D9|27184936000176|7391046285017|000001\n"  // 8 a trailer given its count
      "A2|01/09/2016|Cheque|2|500";               // 9 accepted, no line end
  const Outcome generation = zeltra({"gerar", path("saida")}, input);
  EXPECT_EQ(generation.status, 1);
  // Only the first expected.size() report lines are compared, so anything printed after the
  // summary does not affect this test.
  const std::vector<std::string> report = splitLines(generation.out, "\n");
  const std::vector<std::string> expected = {
      "linha 2, coluna 1: código de registro desconhecido: \"XX\" (linha não gravada)",
      "linha 3: o registro A2 pede 4 campos; a linha traz 3 (linha não gravada)",
      "linha 5, coluna 18: o caractere \"\xE2\x98\x83\" (U+2603) não existe no Windows-1252 (linha não gravada)",
      "linha 7: registro A2 rejeitado pela biblioteca",
      "    -1   Data do Movimento Inválida (DDMMAAAA) :: 00000000",
      "linha 8: o registro D9 pede 2 campos; a linha traz 3 (as quantidades do registro de encerramento não se "
      "informam: a biblioteca as conta) (linha não gravada)",
      "2 registros aceitos, 1 recusado pela biblioteca, 4 linhas não gravadas.",
  };
  ASSERT_GE(report.size(), expected.size()) << generation.out;
  EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(readFile(dir_ / "saida" / "ZELTRA.txt"),
            crlf({lineA2("20160831", "Dinheiro", "1", "10000"), lineA2("20160901", "Cheque", "2", "500")}));

  // A Windows-1252 input with a byte that the code page leaves unassigned.
  const Outcome unassigned = zeltra({"gerar", path("saida")},
                                    "A2|31/08/2016|Din\x81"
                                    "eiro|1|10000\r\nA2|31/08/2016|Caf\xE9|1|7\r\n");
  EXPECT_EQ(unassigned.status, 1);
  EXPECT_TRUE(unassigned.out.starts_with("linha 1, coluna 18: o byte 0x81 não é um caractere do Windows-1252"))
      << unassigned.out;
  // The second input line carries a high byte that the code page does assign; it is written as the
  // same byte.
  EXPECT_EQ(readFile(dir_ / "saida" / "ZELTRA.txt"), crlf({lineA2("20160831", "Caf\xE9", "1", "7")}));
}

// Each unusable invocation must exit 2 and say, on standard error, the part given in "said". The
// loop also checks that none of these runs creates the "saida" output directory.
TEST_F(ZeltraCli, UnusableArgumentsAndInputsExitWithTwo) {
  writeFile(dir_ / "arquivo", "x");
  std::filesystem::create_directories(dir_ / "pasta");
  const struct {
    std::vector<std::string> arguments;
    std::string said;  // part of what standard error must say
  } cases[] = {
      {{}, "Uso:"},
      {{"desconhecido"}, "comando desconhecido"},
      {{"gerar"}, "uso: zeltra gerar"},
      {{"gerar", path("saida"), path("nao-existe.txt")}, "inexistente"},
      {{"gerar", path("saida"), path("pasta")}, "é um diretório"},
      {{"gerar", path("saida"), todosPath(), "--codificacao=latin-9"}, "codificação desconhecida"},
      {{"gerar", path("arquivo"), todosPath()}, "não é um diretório"},  // the output "directory" is a file
      {{"gerar", path("arquivo/saida"), todosPath()}, "não foi possível criar"},
      {{"gerar", "--registros", "a2"}, "(use A2)"},
      {{"exemplo"}, "informe um diretório"},
      {{"verificar"}, "uso: zeltra verificar"},
      {{"verificar", path("nao-existe.txt")}, "inexistente"},
      {{"verificar", path("pasta")}, "é um diretório"},
      {{"verificar", path("arquivo"), "--sem-opcao"}, "opção desconhecida"},
      {{"verificar", path("arquivo"), "--limite", "x"}, "--limite"},
      {{"verificar", path("arquivo"), "--chave-publica", path("arquivo")}, "não é uma chave pública"},
      {{"verificar", path("arquivo"), "--chave-publica", path("nao-existe.pem")}, "inexistente"},
      {{"assinar", path("arquivo")}, "--chave"},
      {{"assinar", path("arquivo"), "--chave", path("arquivo")}, "não é uma chave privada"},
      {{"explicar", path("pasta")}, "é um diretório"},
      {{"explicar", path("arquivo"), "--linha", "0"}, "--linha"},
      {{"explicar", path("arquivo"), "--linha=2"}, "não há linha 2"},  // the file has one line
      {{"campos", "a2"}, "(use A2)"},
      {{"campos", "A2", "D1"}, "uso: zeltra campos"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = zeltra(c.arguments);
    std::string line;
    // The arguments are joined with spaces so that a failed expectation shows which invocation it
    // came from.
    for (const std::string& argument : c.arguments) line += argument + " ";
    EXPECT_EQ(outcome.status, 2) << line;
    EXPECT_NE(outcome.err.find(c.said), std::string::npos) << line << "\n" << outcome.err;
  }
  // An input that cannot be read leaves the output folder untouched.
  EXPECT_FALSE(zt::exists(dir_ / "saida"));
}

TEST_F(ZeltraCli, HelpExplainsEveryCommand) {
  // Each literal is copied into a std::string so that it can be concatenated with "zeltra " below.
  for (const std::string command : {"exemplo", "gerar", "verificar", "assinar", "explicar", "campos"}) {
    const Outcome help = zeltra({command, "--help"});
    EXPECT_EQ(help.status, 0);
    // Each command's help must start with "zeltra" and the command's own name, and it goes to
    // standard output with status 0.
    EXPECT_TRUE(help.out.starts_with("zeltra " + command)) << help.out;
  }
  const Outcome help = zeltra({"--help"});
  EXPECT_EQ(help.status, 0);
  // The block order and the trailers' counts come from the library's tables.
  EXPECT_NE(zeltra({"verificar", "--help"}).out.find("A, D, E, P, R, C, N, T, F, M, L, G, B, U"), std::string::npos);
  EXPECT_NE(zeltra({"gerar", "--help"}).out.find("D9: D2 e D3; E9: E2;"), std::string::npos);
}

// A good register with one fault, and where it must be reported.
struct Corruption {
  std::string name;
  // The corruption edits the good register's lines in place. The loop then rejoins them into a
  // file.
  void (*corrupt)(std::vector<std::string>& lines);  // lines without their CR LF
  std::string where;                                 // "linha N, ..." up to the description
  std::size_t problems;                              // all problems the file then has
  // When true, every line is ended with LF alone, so each line of the file becomes a problem. The
  // "LF line ends" case therefore expects kSampleLines problems.
  bool lfEnds = false;
};

TEST_F(ZeltraCli, VerificarReportsEachCorruptionWithLineAndField) {
  const std::vector<std::string> good = splitLines(sampleRegister());
  ASSERT_EQ(good.size(), kSampleLines);
  // Every corruption indexes the lines by these constants, so they must first be shown to land on
  // the records they name.
  ASSERT_TRUE(good[0].starts_with("A2") && good[kD1].starts_with("D1") && good[kD9].starts_with("D9"));
  ASSERT_TRUE(good[kD3].starts_with("D3") && good[kC1].starts_with("C1"));

  // Character indexes are 0-based and positions are 1-based. Index 40 is position 41, inside field
  // 05 (37-48). Index 15 is position 16, the last digit of the CNPJ at 3-16. replace(30, 6, ...)
  // covers positions 31-36. The check digit flips to '1' when it is '0' and to '0' otherwise, so
  // it always changes.
  const std::vector<Corruption> cases = {
      {"a line one character short", [](auto& l) { l[0].pop_back(); }, "linha 1, campo 05, posições 37-48 (", 1},
      {"a letter in a numeric field", [](auto& l) { l[0][40] = 'X'; }, "linha 1, campo 05, posições 37-48 (", 1},
      {"a date that does not exist", [](auto& l) { l[0].replace(2, 8, "20160231"); },
       "linha 1, campo 02, posições 3-10 (", 1},
      {"a wrong CNPJ check digit", [](auto& l) { l[kD1][15] = l[kD1][15] == '0' ? '1' : '0'; },
       linha(sampleLine("D1")) + ", campo 02, posições 3-16 (", 1},
      {"block A after block D",
       [](auto& l) {
         // After the rotation the A2 line sits at index kD9, the line D9 held before, which is why
         // the report names D9's line number.
         std::rotate(l.begin(), l.begin() + 1, l.begin() + kD9 + 1);  // A2 moves after D9
       },
       linha(sampleLine("D9")) + ", campo 01, posições 1-2 (Tipo do registro): registro A2 do bloco A fora de ordem",
       1},
      {"a trailer count that is wrong", [](auto& l) { l[kD9].replace(30, 6, "000002"); },
       linha(sampleLine("D9")) + ", campo 04, posições 31-36 (", 1},
      {"LF line ends", [](auto&) {}, "linha 1, posição 49: fim de linha só com LF", kSampleLines, true},
      {"an unknown record code", [](auto& l) { l[0][0] = 'X'; },
       "linha 1, campo 01, posições 1-2 (Tipo do registro): "
       "código de registro desconhecido: \"X2\"",
       1},
      {"a control character in an alphanumeric field", [](auto& l) { l[0][20] = '\t'; },
       "linha 1, campo 03, posições 11-35 (", 1},
      {"a byte outside Windows-1252", [](auto& l) { l[0][20] = '\x9D'; }, "linha 1, campo 03, posições 11-35 (", 1},
      {"a block without its trailer", [](auto& l) { l.erase(l.begin() + kD9); },
       linha(sampleLine("D9") - 1) + ": o bloco D termina nesta linha sem o registro de encerramento D9", 1},
      // D3 also goes missing from the trailer's count.
      {"a detail after the trailer",
       [](auto& l) {
         // D3 lands on D9's old line, and D9 moves up one line.
         std::rotate(l.begin() + kD3, l.begin() + kD3 + 1, l.begin() + kD9 + 1);  // D3 moves after D9
       },
       linha(sampleLine("D9")) +
           ", campo 01, posições 1-2 (Tipo do registro): registro D3 depois do registro de encerramento D9",
       2},
      // What a finished file must hold.
      {"no U1", [](auto& l) { l.pop_back(); }, "fim do arquivo: falta o registro U1", 1},
      {"a single A2 line", [](auto& l) { l.resize(1); }, "fim do arquivo: falta o registro U1", 1},
      {"a block without its header", [](auto& l) { l.erase(l.begin() + kD1); },
       linha(sampleLine("D1")) +
           ", campo 01, posições 1-2 (Tipo do registro): o bloco D começa sem o registro de abertura D1",
       1},
      {"a second header", [](auto& l) { l.insert(l.begin() + kD1 + 1, l[kD1]); },
       linha(sampleLine("D1") + 1) +
           ", campo 01, posições 1-2 (Tipo do registro): registro de abertura D1 fora do início do bloco D",
       1},
      {"a second trailer", [](auto& l) { l.insert(l.begin() + kD9 + 1, l[kD9]); },
       linha(sampleLine("D9") + 1) +
           ", campo 01, posições 1-2 (Tipo do registro): registro D9 depois do registro de encerramento D9",
       1},
      {"a blank CNPJ in a header", [](auto& l) { l[kD1].replace(2, 14, 14, ' '); },
       linha(sampleLine("D1")) +
           ", campo 02, posições 3-16 (CNPJ do estabelecimento usuário do ZEL-TRA): CNPJ em branco",
       1},
      {"a zero CNPJ in a header of numeric CNPJ", [](auto& l) { l[kC1].replace(2, 14, 14, '0'); },
       linha(sampleLine("C1")) +
           ", campo 02, posições 3-16 (CNPJ do estabelecimento usuário do ZEL-TRA): CNPJ em branco",
       1},
      {"a zero CNPJ in a trailer", [](auto& l) { l[kD9].replace(2, 14, 14, '0'); },
       linha(sampleLine("D9")) +
           ", campo 02, posições 3-16 (CNPJ do estabelecimento usuário do ZEL-TRA): CNPJ em branco",
       1},
      {"a record code in lower case", [](auto& l) { l[0][0] = 'a'; },
       "linha 1, campo 01, posições 1-2 (Tipo do registro): código de registro desconhecido: \"a2\" (use A2)", 1},
      {"a line far too long", [](auto& l) { l[0].append(100000, 'x'); },
       "linha 1, posições 49-100048: linha com 100048 caracteres; o registro A2 tem 48", 1},
      // A UTF-8 copy is one problem, not a length error for every line with an accent.
      {"the file in UTF-8",
       [](auto& l) {
         // Each line is re-encoded from Windows-1252 to UTF-8. Lines without accents stay
         // unchanged, so the first line that differs is D2.
         for (std::string& line : l) line = zg::toUtf8(line);
       },
       linha(sampleLine("D2")) + ": texto em UTF-8", 1},  // D2 is the first line with an accented letter
      {"the file in UTF-8 with a byte-order mark",
       [](auto& l) {
         for (std::string& line : l) line = zg::toUtf8(line);
         l[0].insert(0, "\xEF\xBB\xBF");
       },
       "linha 1, posições 1-3: o arquivo está em UTF-8: começa pela marca BOM", 1},
  };
  for (const Corruption& corruption : cases) {
    SCOPED_TRACE(corruption.name);
    std::vector<std::string> lines = good;
    corruption.corrupt(lines);
    std::string file;
    // Every line, including the last one, gets a line end.
    for (const std::string& line : lines) file += line + (corruption.lfEnds ? "\n" : "\r\n");
    writeFile(dir_ / "corrompido.txt", file);

    const Outcome check = zeltra({"verificar", path("corrompido.txt")});
    EXPECT_EQ(check.status, 1);
    const std::vector<std::string> report = splitLines(check.out, "\n");
    // The report holds one line per problem plus one more line, so an extra or a missing problem
    // shows up as a size mismatch here.
    ASSERT_EQ(report.size(), corruption.problems + 1) << check.out;
    EXPECT_TRUE(std::any_of(report.begin(), report.end(), [&](const std::string& line) {
      return line.starts_with(corruption.where);
    })) << check.out;
  }
}

TEST_F(ZeltraCli, VerificarAcceptsAFinalSignatureLineOnly) {
  const std::string good = sampleRegister();
  // This gives "EAD" and 256 hexadecimal digits, 259 characters in all, mixing lower- and
  // upper-case digits. substr(0, 258) below keeps only 255 of the digits.
  const std::string signature = "EAD" + std::string(128, 'a') + std::string(128, 'F');
  const struct {
    std::string file;
    int status;
  } cases[] = {
      {good + signature, 1},  // the signature line without its CR LF
      {good + signature + "\r\n", 0},
      {good + signature.substr(0, 258) + "\r\n", 1},   // 255 digits
      {good + signature.substr(0, 258) + "G\r\n", 1},  // not hexadecimal
      {good + signature + "\r\n" + good, 1},           // not the last line
  };
  for (const auto& c : cases) {
    writeFile(dir_ / "assinado.txt", c.file);
    const Outcome check = zeltra({"verificar", path("assinado.txt")});
    EXPECT_EQ(check.status, c.status) << check.out;
  }
}

TEST_F(ZeltraCli, ExplicarShowsTheFieldsOfALine) {
  // The returned text is unused; the call is kept for the register file that "explicar" reads
  // next.
  sampleRegister();
  const Outcome explained = zeltra({"explicar", libraryPath(path("amostra"), "ZELTRA.txt"), "--linha", "1"});
  EXPECT_EQ(explained.status, 0);
  // Field 05 holds cents: "000000010000" is 10000 cents, shown as 100,00. The date is shown in
  // day/month/year order.
  EXPECT_EQ(
      explained.out,
      "linha 1: registro A2, 48 caracteres\n"
      "  01  1-2      Tipo do registro: \"A2\"\n"
      "  02  3-10     Data do Movimento: \"20160831\" (31/08/2016)\n"
      "  03  11-35    Meio de pagamento registrado nos documentos emitidos (Dinheiro, Cheque, Cartão de "
      "Crédito, Cartão de Débito, etc.): \"Dinheiro                 \"\n"
      "  04  36-36    Código do tipo de documento a que se refere o pagamento conforme tabela descrita no item "
      "6.2.1.2: \"1\"\n"
      "  05  37-48    Valor total, com duas casas decimais, do dia informado no campo 02 correspondente ao meio "
      "de pagamento informado no campo 03 e ao tipo de documento informado no campo 04: \"000000010000\" (100,00)\n");
}

TEST_F(ZeltraCli, ProgressOfLongInputsGoesToStandardError) {
  std::string input;
  for (int i = 0; i < 1999; ++i) input += "A2|31/08/2016|Dinheiro|1|" + std::to_string(i) + "\n";
  input += "U1|48261375000131|1104562378015|123546|Razao Social\n";
  const Outcome quiet = zeltra({"gerar", path("saida")}, input);
  EXPECT_EQ(quiet.err, "");
  // Progress appears on standard error only when the third argument asks for it. The quiet run
  // above must leave standard error empty.
  const Outcome shown = zeltra({"gerar", path("saida")}, input, true);
  EXPECT_EQ(shown.status, 0);
  EXPECT_NE(shown.err.find("zeltra gerar: 50% (linha 1000 de 2000)"), std::string::npos);
  EXPECT_NE(shown.err.find("zeltra gerar: 100% (linha 2000 de 2000)"), std::string::npos);
  // Even with progress shown, standard output holds no carriage return.
  EXPECT_EQ(shown.out.find('\r'), std::string::npos);
}

TEST(ZeltraRegionalDate, TypedDatesFollowTheRegionalShortDate) {
  using Order = zg::platform::RegionalSettings::DateOrder;
  // A default-constructed setting gives day/month/year with '/', so the "brazil" cases come back
  // unchanged.
  const zg::platform::RegionalSettings brazil{}, us{Order::MonthDayYear, '/'}, iso{Order::YearMonthDay, '-'};
  const struct {
    std::string typed;
    const zg::platform::RegionalSettings& settings;
    std::string given;
  } cases[] = {
      {"28/08/2011", brazil, "28/08/2011"},
      {"28/08/2011", us, "08/28/2011"},
      {"28/08/2011 10:15:00", us, "08/28/2011 10:15:00"},
      {" 5/1/12", iso, "12-1-5"},
      {"05012012", us, "05012012"},    // not a typed date: the library judges it
      {"28/08/201", us, "28/08/201"},  // a three-digit year
      {"28/08/2011x", us, "28/08/2011x"},
      {"", us, ""},
  };
  // A typed day/month/year date is rewritten in the settings' order and separator, keeping any
  // time part. " 5/1/12" comes back as "12-1-5": the leading blank is dropped and the parts are
  // neither padded nor widened. Anything that is not a full typed date passes through unchanged.
  for (const auto& c : cases) EXPECT_EQ(zeltra::tool::toRegionalDate(c.typed, c.settings), c.given) << c.typed;
}

}  // namespace
}  // namespace zt
