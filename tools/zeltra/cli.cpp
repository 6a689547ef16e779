#include "cli.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "console.h"
#include "engine/record_types.h"
#include "files.h"
#include "generate.h"
#include "platform/cp1252.h"
#include "records/record_index.h"
#include "reference.h"
#include "sign.h"
#include "validators/state_registrations.h"
#include "verify.h"

namespace zeltra::tool {

namespace {

// Problems listed by default before the rest are only counted.
constexpr std::size_t kDefaultListLimit = 1000;

std::string mainHelp() {
  return "zeltra: gera, confere, assina e explica o arquivo de registro ZELTRA (ZELTRA.txt)\n"
         "com a biblioteca ZeltraGen: os mesmos leiautes e as mesmas verificações dos seus registros.\n"
         "\n"
         "Uso:\n"
         "  zeltra exemplo DIR                   grava em DIR um arquivo de exemplo com todos os registros\n"
         "  zeltra gerar DIR [ARQUIVO]           grava em DIR os registros lidos de ARQUIVO ou da entrada padrão\n"
         "  zeltra verificar ARQUIVO             confere um arquivo de registro já gravado (e a sua assinatura,\n"
         "                                       com --chave-publica chave.pem)\n"
         "  zeltra assinar ARQUIVO --chave K     assina o arquivo com a chave privada K (linha EAD)\n"
         "  zeltra explicar ARQUIVO [--linha N]  mostra as linhas do arquivo campo a campo\n"
         "  zeltra campos [REGISTRO]             descreve os campos de cada registro (ou de um)\n"
         "  zeltra COMANDO --help                explica um comando\n"
         "  zeltra --help                        mostra este texto\n"
         "  zeltra --versao                      mostra a versão\n"
         "\n"
         "Para começar:\n"
         "  zeltra exemplo saida\n"
         "  zeltra verificar saida/ZELTRA.txt\n"
         "  zeltra gerar --registros > registros.txt    (um modelo de entrada, com os campos nomeados)\n"
         "  zeltra gerar saida registros.txt\n"
         "\n"
         "Tudo o que o zeltra escreve sai em UTF-8; os avisos da biblioteca saem na saída de erros.\n"
         "Situação de saída: 0 tudo certo; 1 registros recusados, linhas não gravadas ou problemas\n"
         "encontrados; 2 argumentos, entrada ou diretório inutilizáveis, ou uma saída que não pôde\n"
         "ser gravada (disco cheio): o comando não terminou o que escrevia.\n";
}

std::string exemploHelp() {
  return "zeltra exemplo DIR\n"
         "zeltra exemplo --registros\n"
         "\n"
         "Grava em DIR (criado se não existir), pela biblioteca, um arquivo de registro com um\n"
         "registro de cada tipo, na ordem dos blocos " +
         blockOrderText() +
         ",\n"
         "com os valores de exemplo dos botões do programa de demonstração, confere o arquivo\n"
         "gravado (as verificações do zeltra verificar) e mostra os caminhos dos arquivos\n"
         "gravados (ZELTRA.txt, erro.txt, log.txt) e as estatísticas da sessão.\n"
         "\n"
         "Com --registros, escreve na saída os mesmos registros no formato de entrada do\n"
         "zeltra gerar, cada um depois dos comentários que nomeiam os seus campos: um modelo\n"
         "para começar (o mesmo que zeltra gerar --registros).\n"
         "\n"
         "Situação de saída: 0 todos os registros aceitos e gravados e o arquivo sem problemas;\n"
         "1 algum recusado ou não gravado (falha de escrita), ou problemas na conferência;\n"
         "2 DIR inutilizável.\n";
}

std::string gerarHelp() {
  return "zeltra gerar DIR [ARQUIVO] [--estrito] [--codificacao=auto|utf-8|windows-1252]\n"
         "zeltra gerar --registros [REGISTRO]\n"
         "\n"
         "Abre uma sessão da biblioteca em DIR (criado se não existir), chama o gravador de cada\n"
         "registro lido e fecha a sessão. DIR recebe ZELTRA.txt, erro.txt e log.txt; os de uma\n"
         "geração anterior são substituídos. Sem ARQUIVO, ou com \"-\", lê a entrada padrão.\n"
         "A entrada é lida inteira antes de DIR ser tocado: uma entrada ilegível (um diretório,\n"
         "a entrada padrão fechada, um erro de leitura) não apaga nada. Um DIR em que não se\n"
         "pode gravar é recusado antes de qualquer registro. Uma linha com mais de 64 KB não é\n"
         "guardada: ela é recusada por longa demais (o seu número, o seu comprimento e os seus\n"
         "primeiros 80 caracteres). Os relatórios mostram no máximo 200 caracteres de um valor.\n"
         "\n"
         "Entrada: um registro por linha, o código do registro e os valores dos seus campos, na\n"
         "ordem do registro, separados por \"|\":\n"
         "  A2|31/08/2016|Dinheiro|1|10000\n"
         "  D1|48261375000131|1104562378015|123546|Razao Social\n"
         "Linhas em branco e linhas que começam com \"#\" são ignoradas. Os valores vão à\n"
         "biblioteca como estão (ela corta, completa e filtra cada campo); o \"|\" nunca faz\n"
         "parte de um valor (os campos alfanuméricos o descartam). Os registros de\n"
         "encerramento levam só o CNPJ e a inscrição estadual: as quantidades do bloco quem\n"
         "conta é a biblioteca:\n"
         "  " +
         trailerCountsText() +
         ".\n"
         "Datas: DD/MM/AAAA, com ou sem a hora depois; o zeltra as entrega à biblioteca no\n"
         "formato de data curta das configurações regionais, que é o que ela lê. Valores: sem\n"
         "vírgula nem ponto, com as casas decimais que o campo diz (R$ 98,05 em um campo de\n"
         "duas casas é 9805). \"zeltra gerar --registros\" escreve um modelo com todos os\n"
         "registros e os seus campos nomeados; \"zeltra campos\" descreve cada campo.\n"
         "\n"
         "Codificação: cada linha que seja UTF-8 válido (inclusive uma só com caracteres ASCII)\n"
         "é lida como UTF-8 e convertida para Windows-1252; qualquer outra, como Windows-1252.\n"
         "Uma marca BOM do UTF-8 no início é descartada. Uma entrada que mistura as duas é\n"
         "informada com as linhas lidas como Windows-1252. --codificacao=utf-8 ou\n"
         "--codificacao=windows-1252 impõe a leitura de todas as linhas.\n"
         "\n"
         "Relatório, linha a linha da entrada: uma linha com código de registro desconhecido,\n"
         "com número errado de campos ou com um caractere que o Windows-1252 não tem não é\n"
         "gravada; cada registro que a biblioteca recusa sai com as linhas de erro que ela\n"
         "gravou em erro.txt, e cada registro gravado com observações (valor longo demais,\n"
         "quebra de sequência) sai com elas. Um valor que a biblioteca mudaria sem dizer (um\n"
         "campo numérico com \"980,5\" ou \"-500\", de que ela descarta a vírgula ou o sinal) sai\n"
         "como aviso. Quando o registro de abertura de um bloco não é gravado, os outros\n"
         "registros do bloco também não são. Um registro que a biblioteca aceitou mas cuja\n"
         "linha não pôde ser escrita (disco cheio, arquivo preso por outro programa) é contado\n"
         "como não gravado, nunca como aceito. Em um terminal, o andamento de entradas longas\n"
         "aparece na saída de erros.\n"
         "\n"
         "--estrito recusa, antes de chamar a biblioteca, toda linha com um valor que ela\n"
         "mudaria: um campo numérico com algo além de dígitos (espaços em volta são aceitos),\n"
         "um valor mais longo que o campo, uma data fora de DD/MM/AAAA, caracteres que um\n"
         "campo alfanumérico descarta. Cada recusa diz a linha, o número e a descrição do\n"
         "campo; nada da linha é gravado.\n"
         "\n"
         "Ao fim, o arquivo gravado passa pelas verificações do zeltra verificar (ordem dos\n"
         "blocos, aberturas e encerramentos, quantidades, registros obrigatórios); os problemas\n"
         "encontrados são listados.\n"
         "\n"
         "Situação de saída: 0 todos os registros aceitos e gravados e o arquivo sem problemas;\n"
         "1 algum registro recusado, alguma linha não gravada, uma falha de escrita ou problemas\n"
         "na conferência; 2 argumentos, DIR ou ARQUIVO inutilizáveis.\n";
}

std::string verificarHelp() {
  return "zeltra verificar ARQUIVO [--chave-publica chave.pem] [--limite N]\n"
         "\n"
         "Confere um arquivo de registro, gravado pelo zeltra, pela biblioteca ou por outro programa:\n"
         "  - cada linha termina em CR LF e só tem bytes do Windows-1252 (0x81, 0x8D, 0x8F, 0x90\n"
         "    e 0x9D não são), sem caracteres de controle (0x00 a 0x1F); um arquivo em UTF-8, ou\n"
         "    com a marca BOM, é apontado uma vez e as suas linhas conferidas convertidas;\n"
         "  - letras gravadas em UTF-8 numa linha Windows-1252 que manteve o comprimento (um\n"
         "    programa que escreveu \"CartÃ£o\" no lugar de \"Cartão\") são apontadas no seu campo;\n"
         "  - cada linha começa por um código de registro conhecido e tem o comprimento exato\n"
         "    desse registro;\n"
         "  - campos numéricos e datas só têm dígitos, e as datas (AAAAMMDD) existem;\n"
         "  - CNPJs, datas e códigos indicadores passam pelas mesmas verificações que os\n"
         "    gravadores da biblioteca fazem; o CNPJ de abertura e encerramento não fica em branco;\n"
         "  - os blocos seguem a ordem " +
         blockOrderText() +
         ";\n"
         "    cada bloco que aparece tem um registro de abertura (x1), o primeiro, e um de\n"
         "    encerramento (x9), o último, um de cada;\n"
         "  - as quantidades de cada registro de encerramento são iguais ao número de registros\n"
         "    que ele conta no seu bloco:\n"
         "    " +
         trailerCountsText() +
         ";\n"
         "  - o arquivo tem o registro U1;\n"
         "  - uma última linha de assinatura, \"EAD\" seguido de 256 dígitos hexadecimais e CR LF,\n"
         "    é aceita. Com --chave-publica (a chave pública RSA de 1024 bits em PEM, de expoente\n"
         "    ímpar e pelo menos 3, como a chave-publica.pem do scripts/demo-key), a assinatura é\n"
         "    conferida: ela tem de ser a assinatura RSA PKCS#1 v1.5 do MD5 de todos os bytes antes\n"
         "    da linha EAD, e a sua falta é um problema. Sem a chave, a linha EAD sai como\n"
         "    informação: \"assinatura não conferida\".\n"
         "ARQUIVO e a chave têm de ser arquivos comuns (não um dispositivo nem um pipe).\n"
         "Cada problema sai, assim que é encontrado, com o número da linha (ou \"fim do arquivo\"),\n"
         "o campo (número, posições e descrição) e o que há de errado; o campo 01 é o código do\n"
         "registro. Uma linha mostra até " +
         std::to_string(kProblemsPerLine) + " problemas; os outros são contados. Depois de " +
         std::to_string(kDefaultListLimit) +
         "\n"
         "problemas os demais só são contados; --limite N muda o número (0 lista todos).\n"
         "\n"
         "Situação de saída: 0 arquivo sem problemas; 1 problemas encontrados; 2 arquivo ou\n"
         "chave ilegíveis, ou argumentos errados.\n";
}

std::string assinarHelp() {
  return "zeltra assinar ARQUIVO --chave chave-privada.txt\n"
         "\n"
         "Assina o arquivo de registro como a biblioteca de assinatura (o mesmo código): a\n"
         "última linha passa a ser \"EAD\", os 256 dígitos hexadecimais da assinatura RSA PKCS#1\n"
         "v1.5 do MD5 de todos os bytes antes dela, e CR LF. Uma linha EAD que já esteja no fim\n"
         "é substituída, tenha ou não CR LF; uma outra última linha sem CR LF o recebe antes.\n"
         "A chave é o arquivo que o scripts/demo-key faz: duas linhas, o módulo (1024 bits) e o\n"
         "expoente privado, com 256 dígitos hexadecimais cada. A assinatura feita é conferida\n"
         "com a parte pública da chave (o expoente público ímpar, de 3 a 65537, que desfaz o\n"
         "privado) antes de o arquivo ser tocado: uma chave cujas partes não são da mesma\n"
         "chave é recusada e o arquivo fica como estava. ARQUIVO e a chave têm de ser arquivos\n"
         "comuns (não um dispositivo nem um pipe); a chave tem no máximo 64 KB.\n"
         "\n"
         "O arquivo é lido e gravado por um só acesso, que impede outros programas de\n"
         "gravá-lo enquanto isso; se ele mudar de tamanho ou for substituído nesse meio tempo,\n"
         "nada é gravado, e uma gravação interrompida deixa o arquivo como estava. Confira o\n"
         "arquivo com zeltra verificar ARQUIVO --chave-publica chave-publica.pem.\n"
         "\n"
         "Situação de saída: 0 assinado; 1 não assinado (o arquivo mudou, ou a linha não pôde\n"
         "ser gravada); 2 arquivo ou chave inutilizáveis, ou argumentos errados.\n";
}

std::string explicarHelp() {
  return "zeltra explicar ARQUIVO [--linha N] [--uf UF]\n"
         "\n"
         "Mostra cada linha do arquivo de registro campo a campo: número do campo (01 é o\n"
         "código do registro), posições, descrição e valor entre aspas; depois do valor, uma\n"
         "data como DD/MM/AAAA e um valor com as suas casas decimais (\"000000009805\" (98,05)).\n"
         "Com --linha N, só a linha N. Não confere nada; para isso há o zeltra verificar.\n"
         "\n"
         "Com --uf UF (a sigla de um dos 27 estados), cada campo de inscrição estadual diz\n"
         "também se ela é válida para esse estado, pelas regras da biblioteca (vInscEst).\n"
         "\n"
         "Situação de saída: 0; 2 arquivo ilegível, linha inexistente ou argumentos errados.\n";
}

std::string camposHelp() {
  return "zeltra campos [REGISTRO]\n"
         "\n"
         "Descreve, a partir dos leiautes da própria biblioteca, os campos de cada registro (ou\n"
         "só os de REGISTRO, como A2 ou R01), na ordem do arquivo: número do campo, posições,\n"
         "largura, tipo (numérico, alfanumérico, data), descrição e a verificação que a\n"
         "biblioteca faz nele.\n"
         "\n"
         "Situação de saída: 0; 2 registro desconhecido.\n";
}

// The arguments of one command: positional ones and "--name[=value]" options.
struct CommandLine {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;
  bool help = false;
};

// Options named in `withValue` take a value ("--name=value" or "--name value");
// those in `flags` take none. Anything else starting with "--" is an error.
std::optional<CommandLine> parseCommandLine(std::span<const std::string> arguments,
                                            std::initializer_list<std::string_view> withValue,
                                            std::initializer_list<std::string_view> flags, std::string& error) {
  CommandLine line;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnd || argument == "-" || !argument.starts_with("-")) {
      line.positional.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnd = true;
      continue;
    }
    if (argument == "--help" || argument == "-h" || argument == "--ajuda") {
      line.help = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    if (std::find(withValue.begin(), withValue.end(), name) != withValue.end()) {
      if (equals != std::string::npos) {
        line.options[name] = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        line.options[name] = arguments[++i];
      } else {
        error = "a opção " + name + " pede um valor";
        return std::nullopt;
      }
    } else if (equals == std::string::npos && std::find(flags.begin(), flags.end(), name) != flags.end()) {
      line.options[name] = "";
    } else {
      error = "opção desconhecida: " + argument;
      return std::nullopt;
    }
  }
  return line;
}

int usageError(Io& io, const std::string& command, const std::string& message) {
  io.err << "zeltra: " << printable(message) << "\nUse \"zeltra " << command << (command.empty() ? "" : " ")
         << "--help\" para ver como usar.\n";
  return kUnusable;
}

int unreadable(Io& io, std::string_view what, const std::string& reason) {
  io.err << "zeltra: não foi possível ler " << printable(what) << ": " << printable(reason) << '\n';
  return kUnusable;
}

std::string countText(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// A whole number of at most nine digits, or nullopt.
std::optional<std::size_t> numberOption(const std::string& text) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoul(text);
}

// Prints problems as the verifier finds them, the first `limit` (0: all) in
// full, and counts the rest.
class ProblemPrinter {
 public:
  ProblemPrinter(std::ostream& out, std::size_t limit, std::string indent = "")
      : out_(out), limit_(limit), indent_(std::move(indent)) {}
  void operator()(const Problem& problem) {
    if (!problem.information && limit_ != 0 && listed_ >= limit_) {
      ++unlisted_;
      return;
    }
    if (!problem.information) ++listed_;
    out_ << indent_ << printable(describe(problem)) << '\n';
  }
  void finish() {
    if (unlisted_ != 0)
      out_ << indent_ << "... e mais " << countText(unlisted_, "problema não listado", "problemas não listados")
           << " (--limite 0 lista todos)\n";
  }

 private:
  std::ostream& out_;
  std::size_t limit_, listed_ = 0, unlisted_ = 0;
  std::string indent_;
};

// "nenhum problema (47 linhas; assinatura não conferida)" and the like.
std::string verdict(const VerifySummary& summary) {
  std::string text = summary.problems == 0 ? "nenhum problema" : countText(summary.problems, "problema", "problemas");
  text += " (" + countText(summary.lines, "linha", "linhas");
  if (summary.utf8Lines != 0) text += ", " + countText(summary.utf8Lines, "em UTF-8", "em UTF-8");
  if (summary.hasSignature)
    text += !summary.signatureChecked ? "; assinatura não conferida"
            : summary.signatureValid  ? "; assinatura conferida"
                                      : "; a assinatura não confere";
  return text + ")";
}

// The register file just written passes verificar's checks; false when they find a problem.
bool checkWrittenRegister(const GenerationOutcome& outcome, Io& io) {
  const std::string shownPath = pathForDisplay(outcome.registerFile);
  std::ifstream file;
  std::string reason;
  if (!openInput(file, utf8PathOf(outcome.registerFile), reason)) {
    io.out << "Conferência: " << shownPath << " não foi gravado (" << reason << ").\n";
    return false;
  }
  io.out << "Conferência de " << shownPath << " (as verificações do zeltra verificar):\n";
  ProblemPrinter printer(io.out, kDefaultListLimit, "  ");
  const VerifySummary summary = verifyRegister(file, {}, std::ref(printer));
  printer.finish();
  io.out << "  " << verdict(summary) << ".\n";
  return summary.problems == 0;
}

// Prints the files the library wrote; none that it did not.
void printFiles(const GenerationOutcome& outcome, Io& io) {
  if (outcome.observed != 0)
    io.out << countText(outcome.observed, "registro tem observações", "registros têm observações")
           << " (valores longos demais, quebras de sequência) em erro.txt.\n";
  std::error_code error;
  const auto written = [&](const std::string& path) {
    return std::filesystem::is_regular_file(fsPath(utf8PathOf(path)), error);
  };
  // A file a write to which failed does not hold what was written: it is not listed as written.
  const auto shownFile = [&](const std::string& path, std::string_view absent) {
    if (outcome.failedFiles.contains(path))
      return "não gravado por inteiro (falha de escrita em " + pathForDisplay(path) + ")";
    return written(path) ? pathForDisplay(path) : std::string(absent);
  };
  io.out << "  registro: " << shownFile(outcome.registerFile, "não gravado") << '\n';
  io.out << "  erros:    " << shownFile(outcome.errorFile, "nenhum erro nem observação (erro.txt não criado)") << '\n';
  io.out << "  log:      " << shownFile(outcome.logFile, "não gravado") << '\n';
}

// A usable output folder as the library takes it, or nullopt after saying why.
std::optional<std::string> outputFolder(const std::string& directory, Io& io) {
  const auto libraryPath = libraryPathOf(directory);
  if (!libraryPath) {
    io.err << "zeltra: " << printable(directory)
           << ": o caminho tem caracteres que o Windows-1252 não tem; a biblioteca o receberia mudado\n";
    return std::nullopt;
  }
  std::string reason;
  if (!prepareOutputFolder(directory, reason)) {
    io.err << "zeltra: diretório de saída " << printable(directory) << " inutilizável: " << reason << '\n';
    return std::nullopt;
  }
  return libraryPath;
}

// The status of a generation: 1 for anything not accepted and written, or a problem in the file.
int generationStatus(const GenerationOutcome& outcome, bool clean) {
  if (outcome.writeFailures != 0 || outcome.unwritten != 0) return kProblems;
  return outcome.rejected + outcome.badLines == 0 && clean ? kClean : kProblems;
}

void reportUnwritten(const GenerationOutcome& outcome, Io& io) {
  if (outcome.unwritten != 0)
    io.out << "ATENÇÃO: "
           << countText(outcome.unwritten, "registro aceito pela biblioteca não foi gravado",
                        "registros aceitos pela biblioteca não foram gravados")
           << " (falha de escrita): " << pathForDisplay(outcome.registerFile) << " está incompleto.\n";
  if (outcome.writeFailures != 0)
    io.out << "ATENÇÃO: " << countText(outcome.writeFailures, "falha de escrita", "falhas de escrita")
           << " durante a geração (os avisos da biblioteca estão na saída de erros).\n";
}

int startFailed(const GenerationOutcome& outcome, Io& io) {
  io.err << "zeltra: a biblioteca não abriu a sessão: " << printable(outcome.startProblem) << '\n';
  return kUnusable;
}

int exemplo(std::span<const std::string> arguments, Io& io) {
  std::string error;
  const auto line = parseCommandLine(arguments, {}, {"--registros"}, error);
  if (!line) return usageError(io, "exemplo", error);
  if (line->help) {
    io.out << exemploHelp();
    return kClean;
  }
  if (line->options.contains("--registros")) {
    if (!line->positional.empty()) return usageError(io, "exemplo", "--registros não leva diretório");
    io.out << recordTemplates();
    return kClean;
  }
  if (line->positional.size() != 1)
    return usageError(io, "exemplo", "informe um diretório de saída: zeltra exemplo DIR");
  const auto directory = outputFolder(line->positional.front(), io);
  if (!directory) return kUnusable;

  const GenerationOutcome outcome = generateRegister(*directory, sampleRecords(), {Encoding::Utf8, false}, io);
  if (!outcome.started) return startFailed(outcome, io);
  io.out << "Registro de exemplo gravado: " << countText(outcome.accepted, "registro aceito", "registros aceitos")
         << ", "
         << countText(outcome.rejected + outcome.badLines + outcome.unwritten, "recusado ou não gravado",
                      "recusados ou não gravados")
         << ".\n";
  reportUnwritten(outcome, io);
  const bool clean = checkWrittenRegister(outcome, io);
  printFiles(outcome, io);
  std::ifstream log;
  std::string text, ignored;
  if (openInput(log, utf8PathOf(outcome.logFile), ignored) && readAll(log, text, ignored)) {
    text = zg::toUtf8(text);
    std::erase(text, '\r');
    io.out << '\n' << text;
  }
  return generationStatus(outcome, clean);
}

std::optional<Encoding> encodingNamed(std::string name) {
  for (char& ch : name) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + ('a' - 'A') : ch);
  if (name == "auto") return Encoding::Automatic;
  if (name == "utf-8" || name == "utf8") return Encoding::Utf8;
  if (name == "windows-1252" || name == "cp1252" || name == "1252") return Encoding::Windows1252;
  return std::nullopt;
}

int gerar(std::span<const std::string> arguments, Io& io) {
  std::string error;
  const auto line = parseCommandLine(arguments, {"--codificacao"}, {"--estrito", "--registros"}, error);
  if (!line) return usageError(io, "gerar", error);
  if (line->help) {
    io.out << gerarHelp();
    return kClean;
  }
  if (line->options.contains("--registros")) {
    if (line->positional.size() > 1) return usageError(io, "gerar", "uso: zeltra gerar --registros [REGISTRO]");
    if (line->positional.empty()) {
      io.out << recordTemplates();
      return kClean;
    }
    const std::string& code = line->positional.front();
    if (zg::findRecordLayout(code) == nullptr)
      return usageError(io, "gerar", "código de registro desconhecido: " + code + codeHint(code));
    io.out << recordTemplates(code);
    return kClean;
  }
  if (line->positional.empty() || line->positional.size() > 2)
    return usageError(io, "gerar", "uso: zeltra gerar DIR [ARQUIVO]");
  GenerationOptions options;
  options.strict = line->options.contains("--estrito");
  if (const auto named = line->options.find("--codificacao"); named != line->options.end()) {
    const auto chosen = encodingNamed(named->second);
    if (!chosen) return usageError(io, "gerar", "codificação desconhecida: " + named->second);
    options.encoding = *chosen;
  }

  // The whole input is read before the output folder is touched.
  InputText input;
  std::string reason;
  if (line->positional.size() == 2 && line->positional[1] != "-") {
    std::ifstream file;
    if (!openInput(file, line->positional[1], reason) || !readInputText(file, input, reason))
      return unreadable(io, line->positional[1], reason);
  } else if (!readInputText(io.in, input, reason)) {
    return unreadable(io, "a entrada padrão", reason);
  }
  const auto directory = outputFolder(line->positional.front(), io);
  if (!directory) return kUnusable;

  const GenerationOutcome outcome = generateRegister(*directory, input.text, options, io, input.longLines);
  if (!outcome.started) return startFailed(outcome, io);
  io.out << countText(outcome.accepted, "registro aceito", "registros aceitos") << ", "
         << countText(outcome.rejected, "recusado pela biblioteca", "recusados pela biblioteca") << ", "
         << countText(outcome.badLines + outcome.unwritten, "linha não gravada", "linhas não gravadas") << ".\n";
  reportUnwritten(outcome, io);
  const bool clean = checkWrittenRegister(outcome, io);
  printFiles(outcome, io);
  return generationStatus(outcome, clean);
}

int verificar(std::span<const std::string> arguments, Io& io) {
  std::string error;
  const auto line = parseCommandLine(arguments, {"--chave-publica", "--limite"}, {}, error);
  if (!line) return usageError(io, "verificar", error);
  if (line->help) {
    io.out << verificarHelp();
    return kClean;
  }
  if (line->positional.size() != 1) return usageError(io, "verificar", "uso: zeltra verificar ARQUIVO");
  std::size_t limit = kDefaultListLimit;
  if (const auto chosen = line->options.find("--limite"); chosen != line->options.end()) {
    const auto number = numberOption(chosen->second);
    if (!number) return usageError(io, "verificar", "--limite pede um número (0 lista todos): " + chosen->second);
    limit = *number;
  }
  std::optional<assinador::PublicKey> key;
  if (const auto keyPath = line->options.find("--chave-publica"); keyPath != line->options.end()) {
    std::string reason;
    key = readPublicKey(keyPath->second, reason);
    if (!key) {
      io.err << "zeltra: a chave pública " << printable(keyPath->second) << " não serve: " << printable(reason) << '\n';
      return kUnusable;
    }
  }
  const std::string& path = line->positional.front();
  std::ifstream file;
  std::string reason;
  if (!openRegularFile(file, path, reason)) return unreadable(io, path, reason);

  ProblemPrinter printer(io.out, limit);
  VerifySummary summary;
  try {
    summary = verifyRegister(file, {key ? &*key : nullptr}, std::ref(printer));
  } catch (const std::ios_base::failure& failure) {
    printer.finish();
    return unreadable(io, path + " até o fim", reasonText(failure.code()));
  }
  printer.finish();
  io.out << printable(path) << ": " << verdict(summary) << ".\n";
  return summary.problems == 0 ? kClean : kProblems;
}

int assinar(std::span<const std::string> arguments, Io& io) {
  std::string error;
  const auto line = parseCommandLine(arguments, {"--chave"}, {}, error);
  if (!line) return usageError(io, "assinar", error);
  if (line->help) {
    io.out << assinarHelp();
    return kClean;
  }
  const auto keyPath = line->options.find("--chave");
  if (line->positional.size() != 1 || keyPath == line->options.end())
    return usageError(io, "assinar", "uso: zeltra assinar ARQUIVO --chave chave-privada.txt");
  std::string reason;
  const auto key = readPrivateKey(keyPath->second, reason);
  if (!key) {
    io.err << "zeltra: a chave " << printable(keyPath->second) << " não serve: " << printable(reason) << '\n';
    return kUnusable;
  }
  return signRegister(line->positional.front(), *key, io);
}

int explicar(std::span<const std::string> arguments, Io& io) {
  std::string error;
  const auto line = parseCommandLine(arguments, {"--linha", "--uf"}, {}, error);
  if (!line) return usageError(io, "explicar", error);
  if (line->help) {
    io.out << explicarHelp();
    return kClean;
  }
  if (line->positional.size() != 1)
    return usageError(io, "explicar", "uso: zeltra explicar ARQUIVO [--linha N] [--uf UF]");
  std::size_t onlyLine = 0;
  if (const auto chosen = line->options.find("--linha"); chosen != line->options.end()) {
    const auto number = numberOption(chosen->second);
    if (!number || *number == 0)
      return usageError(io, "explicar", "--linha pede um número de linha (1 ou mais): " + chosen->second);
    onlyLine = *number;
  }
  std::string state;
  if (const auto chosen = line->options.find("--uf"); chosen != line->options.end()) {
    if (!zg::isRegistrationState(chosen->second))
      return usageError(io, "explicar", "--uf pede a sigla de um dos 27 estados: " + chosen->second);
    state = chosen->second;
  }
  const std::string& path = line->positional.front();
  std::ifstream file;
  std::string reason;
  if (!openInput(file, path, reason)) return unreadable(io, path, reason);
  std::ostringstream explained;
  std::size_t lines = 0;
  try {
    lines = explainRegister(file, onlyLine, onlyLine != 0 ? explained : io.out, state);
  } catch (const std::ios_base::failure& failure) {
    return unreadable(io, path + " até o fim", reasonText(failure.code()));
  }
  if (onlyLine > lines) {
    io.err << "zeltra: " << printable(path) << " tem " << countText(lines, "linha", "linhas") << "; não há linha "
           << onlyLine << '\n';
    return kUnusable;
  }
  io.out << explained.str();
  return kClean;
}

int campos(std::span<const std::string> arguments, Io& io) {
  std::string error;
  const auto line = parseCommandLine(arguments, {}, {}, error);
  if (!line) return usageError(io, "campos", error);
  if (line->help) {
    io.out << camposHelp();
    return kClean;
  }
  if (line->positional.size() > 1) return usageError(io, "campos", "uso: zeltra campos [REGISTRO]");
  if (line->positional.size() == 1) {
    const std::string& code = line->positional.front();
    const zg::RecordLayout* layout = zg::findRecordLayout(code);
    if (layout == nullptr) return usageError(io, "campos", "código de registro desconhecido: " + code + codeHint(code));
    writeFieldReference(*layout, io.out);
    return kClean;
  }
  for (int row = 1; row < zg::RecordTypeTable::kRows; ++row) {
    if (row > 1) io.out << '\n';
    writeFieldReference(*zg::findRecordLayout(zg::RecordTypeTable::orderedCode(row)), io.out);
  }
  return kClean;
}

int runCommand(std::span<const std::string> arguments, Io& io) {
  if (arguments.empty()) {
    io.err << mainHelp();
    return kUnusable;
  }
  const std::string& command = arguments.front();
  const std::span<const std::string> rest = arguments.subspan(1);
  try {
    if (command == "--help" || command == "-h" || command == "--ajuda" || command == "ajuda") {
      io.out << mainHelp();
      return kClean;
    }
    if (command == "--versao" || command == "--version") {
      io.out << "zeltra " << ZELTRA_VERSION << " (leiautes e verificações da biblioteca ZeltraGen " << ZELTRA_VERSION
             << ")\n";
      return kClean;
    }
    if (command == "exemplo") return exemplo(rest, io);
    if (command == "gerar") return gerar(rest, io);
    if (command == "verificar") return verificar(rest, io);
    if (command == "assinar") return assinar(rest, io);
    if (command == "explicar") return explicar(rest, io);
    if (command == "campos") return campos(rest, io);
  } catch (const std::exception& failure) {
    io.err << "zeltra: falha inesperada: " << printable(failure.what()) << '\n';
    return kUnusable;
  }
  return usageError(io, "", "comando desconhecido: " + command);
}

}  // namespace

int run(std::span<const std::string> arguments, Io& io) {
  const int status = runCommand(arguments, io);
  // Output that did not reach its file (a full disk) is no success, whatever the command found.
  io.out.flush();
  if (!io.out) {
    io.err << "zeltra: falha ao escrever na saída padrão (disco cheio?): o que ela recebeu está incompleto\n";
    io.err.flush();
    return kUnusable;
  }
  io.err.flush();
  return io.err ? status : kUnusable;
}

}  // namespace zeltra::tool
