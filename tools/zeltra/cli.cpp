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
#include "engine/cp1252.h"
#include "generate.h"
#include "validators/state_registrations.h"
#include "verify.h"

namespace zeltra::tool {

namespace {

std::string mainHelp() {
  return "zeltra: gera, confere e explica o arquivo de registro ZELTRA (ZELTRA.txt) com a\n"
         "biblioteca ZeltraGen: os mesmos leiautes e as mesmas verificações dos seus registros.\n"
         "\n"
         "Uso:\n"
         "  zeltra exemplo DIR                   grava em DIR um arquivo de exemplo com todos os registros\n"
         "  zeltra gerar DIR [ARQUIVO]           grava em DIR os registros lidos de ARQUIVO ou da entrada padrão\n"
         "  zeltra verificar ARQUIVO             confere um arquivo de registro já gravado\n"
         "  zeltra explicar ARQUIVO [--linha N]  mostra as linhas do arquivo campo a campo\n"
         "  zeltra COMANDO --help                explica um comando\n"
         "  zeltra --help                        mostra este texto\n"
         "\n"
         "Para começar:\n"
         "  zeltra exemplo saida\n"
         "  zeltra verificar saida/ZELTRA.txt\n"
         "  zeltra exemplo --registros > registros.txt    (um modelo de entrada para o gerar)\n"
         "  zeltra gerar saida registros.txt\n"
         "\n"
         "Tudo o que o zeltra escreve sai em UTF-8; os avisos da biblioteca saem na saída de erros.\n"
         "Situação de saída: 0 tudo certo; 1 registros recusados ou problemas encontrados;\n"
         "2 argumentos ou entrada inutilizáveis.\n";
}

std::string exemploHelp() {
  return "zeltra exemplo DIR\n"
         "zeltra exemplo --registros\n"
         "\n"
         "Grava em DIR (criado se não existir), pela biblioteca, um arquivo de registro com um\n"
         "registro de cada tipo, na ordem dos blocos " +
         blockOrderText() +
         ",\n"
         "com os valores de exemplo dos botões do programa de demonstração, e mostra os caminhos\n"
         "dos três arquivos (ZELTRA.txt, erro.txt, log.txt) e as estatísticas da sessão.\n"
         "\n"
         "Com --registros, escreve na saída os mesmos registros no formato de entrada do\n"
         "zeltra gerar, com comentários: um modelo para começar.\n"
         "\n"
         "Situação de saída: 0 todos os registros aceitos; 1 algum recusado; 2 DIR inutilizável.\n";
}

std::string gerarHelp() {
  return "zeltra gerar DIR [ARQUIVO] [--codificacao=auto|utf-8|windows-1252]\n"
         "\n"
         "Abre uma sessão da biblioteca em DIR (criado se não existir), chama o gravador de cada\n"
         "registro lido e fecha a sessão. DIR recebe ZELTRA.txt, erro.txt e log.txt; os de uma\n"
         "geração anterior são substituídos. Sem ARQUIVO, ou com \"-\", lê a entrada padrão.\n"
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
         "formato de data curta das configurações regionais, que é o que ela lê.\n"
         "O comando \"zeltra exemplo --registros\" mostra uma entrada com todos os registros.\n"
         "\n"
         "Codificação: uma entrada que seja UTF-8 válido (inclusive uma só com caracteres\n"
         "ASCII, ou que comece pela marca BOM do UTF-8) é lida como UTF-8 e convertida para\n"
         "Windows-1252; qualquer outra é lida como Windows-1252. --codificacao=utf-8 ou\n"
         "--codificacao=windows-1252 impõe a leitura.\n"
         "\n"
         "Uma linha com código de registro desconhecido, com número errado de campos ou com\n"
         "um caractere que o Windows-1252 não tem é informada com o seu número (e a coluna,\n"
         "ou o número de campos esperado) e não é gravada; as outras seguem. Cada registro\n"
         "que a biblioteca recusa é informado com o número da linha e as linhas de erro que\n"
         "ela gravou em erro.txt. Em um terminal, o andamento de entradas longas aparece na\n"
         "saída de erros.\n"
         "\n"
         "Situação de saída: 0 todos os registros aceitos; 1 algum registro recusado ou\n"
         "alguma linha não gravada; 2 argumentos, DIR ou ARQUIVO inutilizáveis.\n";
}

std::string verificarHelp() {
  return "zeltra verificar ARQUIVO\n"
         "\n"
         "Confere um arquivo de registro, gravado pelo zeltra, pela biblioteca ou por outro programa:\n"
         "  - cada linha termina em CR LF e só tem bytes do Windows-1252 (0x81, 0x8D, 0x8F, 0x90\n"
         "    e 0x9D não são), sem caracteres de controle (0x00 a 0x1F);\n"
         "  - cada linha começa por um código de registro conhecido e tem o comprimento exato\n"
         "    desse registro;\n"
         "  - campos numéricos e datas só têm dígitos, e as datas (AAAAMMDD) existem;\n"
         "  - CNPJs, datas e códigos indicadores passam pelas mesmas verificações que os\n"
         "    gravadores da biblioteca fazem;\n"
         "  - os blocos seguem a ordem " +
         blockOrderText() +
         ";\n"
         "    em cada bloco o registro de abertura (x1) vem primeiro, os de detalhe depois e o\n"
         "    de encerramento (x9) por último;\n"
         "  - as quantidades de cada registro de encerramento são iguais ao número de registros\n"
         "    que ele conta no seu bloco:\n"
         "    " +
         trailerCountsText() +
         ";\n"
         "  - uma última linha de assinatura, \"EAD\" seguido de 256 dígitos hexadecimais, é aceita.\n"
         "Cada problema sai com o número da linha, o campo (número, posições e descrição) e o\n"
         "que há de errado; o campo 01 é o código do registro.\n"
         "\n"
         "Situação de saída: 0 arquivo sem problemas; 1 problemas encontrados; 2 arquivo\n"
         "ilegível ou argumentos errados.\n";
}

std::string explicarHelp() {
  return "zeltra explicar ARQUIVO [--linha N] [--uf UF]\n"
         "\n"
         "Mostra cada linha do arquivo de registro campo a campo: número do campo (01 é o\n"
         "código do registro), posições, descrição e valor entre aspas. Com --linha N, só a\n"
         "linha N. Não confere nada; para isso há o zeltra verificar.\n"
         "\n"
         "Com --uf UF (a sigla de um dos 27 estados), cada campo de inscrição estadual diz\n"
         "também se ela é válida para esse estado, pelas regras da biblioteca (vInscEst).\n"
         "\n"
         "Situação de saída: 0; 2 arquivo ilegível, linha inexistente ou argumentos errados.\n";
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

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

// The output directory, created when missing; false (with the reason on err) when unusable.
bool prepareDirectory(const std::string& directory, Io& io) {
  std::error_code error;
  const std::filesystem::path path(directory);
  if (std::filesystem::is_directory(path, error)) return true;
  if (std::filesystem::exists(path, error)) {
    io.err << "zeltra: " << pathForDisplay(directory) << " existe e não é um diretório\n";
    return false;
  }
  if (!std::filesystem::create_directories(path, error) || error) {
    io.err << "zeltra: não foi possível criar o diretório " << pathForDisplay(directory) << '\n';
    return false;
  }
  return true;
}

int usageError(Io& io, const std::string& command, const std::string& message) {
  io.err << "zeltra: " << message << "\nUse \"zeltra " << command << (command.empty() ? "" : " ")
         << "--help\" para ver como usar.\n";
  return kUnusable;
}

std::string countText(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

void printFiles(const GenerationOutcome& outcome, Io& io) {
  if (outcome.observed != 0)
    io.out << countText(outcome.observed, "registro tem observações", "registros têm observações")
           << " (valores longos demais, quebras de sequência) em erro.txt.\n";
  std::error_code error;
  io.out << "  registro: " << pathForDisplay(outcome.registerFile) << '\n';
  io.out << "  erros:    " << pathForDisplay(outcome.errorFile);
  if (!std::filesystem::exists(outcome.errorFile, error)) io.out << " (não criado: nenhum erro nem observação)";
  io.out << "\n  log:      " << pathForDisplay(outcome.logFile) << '\n';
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
    io.out << sampleRecords();
    return kClean;
  }
  if (line->positional.size() != 1)
    return usageError(io, "exemplo", "informe um diretório de saída: zeltra exemplo DIR");
  const std::string& directory = line->positional.front();
  if (!prepareDirectory(directory, io)) return kUnusable;

  const GenerationOutcome outcome = generateRegister(directory, sampleRecords(), Encoding::Utf8, io);
  io.out << "Registro de exemplo gravado: " << countText(outcome.accepted, "registro aceito", "registros aceitos")
         << ", " << countText(outcome.rejected + outcome.badLines, "recusado", "recusados") << ".\n";
  printFiles(outcome, io);
  if (const auto log = readWholeFile(outcome.logFile)) {
    std::string text = zg::toUtf8(*log);
    std::erase(text, '\r');
    io.out << '\n' << text;
  }
  return outcome.rejected + outcome.badLines == 0 ? kClean : kProblems;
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
  const auto line = parseCommandLine(arguments, {"--codificacao"}, {}, error);
  if (!line) return usageError(io, "gerar", error);
  if (line->help) {
    io.out << gerarHelp();
    return kClean;
  }
  if (line->positional.empty() || line->positional.size() > 2)
    return usageError(io, "gerar", "uso: zeltra gerar DIR [ARQUIVO]");
  Encoding encoding = Encoding::Automatic;
  if (const auto named = line->options.find("--codificacao"); named != line->options.end()) {
    const auto chosen = encodingNamed(named->second);
    if (!chosen) return usageError(io, "gerar", "codificação desconhecida: " + named->second);
    encoding = *chosen;
  }

  std::string input;
  if (line->positional.size() == 2 && line->positional[1] != "-") {
    const auto bytes = readWholeFile(line->positional[1]);
    if (!bytes) {
      io.err << "zeltra: não foi possível ler " << pathForDisplay(line->positional[1]) << '\n';
      return kUnusable;
    }
    input = *bytes;
  } else {
    std::ostringstream bytes;
    bytes << io.in.rdbuf();
    input = bytes.str();
  }
  const std::string& directory = line->positional.front();
  if (!prepareDirectory(directory, io)) return kUnusable;

  const GenerationOutcome outcome = generateRegister(directory, input, encoding, io);
  io.out << countText(outcome.accepted, "registro aceito", "registros aceitos") << ", "
         << countText(outcome.rejected, "recusado pela biblioteca", "recusados pela biblioteca") << ", "
         << countText(outcome.badLines, "linha não gravada", "linhas não gravadas") << ".\n";
  printFiles(outcome, io);
  return outcome.rejected + outcome.badLines == 0 ? kClean : kProblems;
}

int verificar(std::span<const std::string> arguments, Io& io) {
  std::string error;
  const auto line = parseCommandLine(arguments, {}, {}, error);
  if (!line) return usageError(io, "verificar", error);
  if (line->help) {
    io.out << verificarHelp();
    return kClean;
  }
  if (line->positional.size() != 1) return usageError(io, "verificar", "uso: zeltra verificar ARQUIVO");
  const std::string& path = line->positional.front();
  const auto bytes = readWholeFile(path);
  if (!bytes) {
    io.err << "zeltra: não foi possível ler " << pathForDisplay(path) << '\n';
    return kUnusable;
  }
  const std::vector<Problem> problems = verifyRegister(*bytes);
  for (const Problem& problem : problems) io.out << describe(problem) << '\n';
  const std::string lines = countText(countLines(*bytes), "linha", "linhas");
  if (problems.empty()) {
    io.out << pathForDisplay(path) << ": nenhum problema (" << lines << ").\n";
    return kClean;
  }
  io.out << pathForDisplay(path) << ": " << countText(problems.size(), "problema", "problemas") << " (" << lines
         << ").\n";
  return kProblems;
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
    const std::string& number = chosen->second;
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos ||
        std::stoul(number) == 0)
      return usageError(io, "explicar", "--linha pede um número de linha (1 ou mais): " + number);
    onlyLine = std::stoul(number);
  }
  std::string state;
  if (const auto chosen = line->options.find("--uf"); chosen != line->options.end()) {
    if (!zg::isRegistrationState(chosen->second))
      return usageError(io, "explicar", "--uf pede a sigla de um dos 27 estados: " + chosen->second);
    state = chosen->second;
  }
  const std::string& path = line->positional.front();
  const auto bytes = readWholeFile(path);
  if (!bytes) {
    io.err << "zeltra: não foi possível ler " << pathForDisplay(path) << '\n';
    return kUnusable;
  }
  const std::size_t lines = countLines(*bytes);
  if (onlyLine > lines) {
    io.err << "zeltra: " << pathForDisplay(path) << " tem " << countText(lines, "linha", "linhas") << "; não há linha "
           << onlyLine << '\n';
    return kUnusable;
  }
  explainRegister(*bytes, onlyLine, io.out, state);
  return kClean;
}

}  // namespace

int run(std::span<const std::string> arguments, Io& io) {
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
    if (command == "exemplo") return exemplo(rest, io);
    if (command == "gerar") return gerar(rest, io);
    if (command == "verificar") return verificar(rest, io);
    if (command == "explicar") return explicar(rest, io);
  } catch (const std::exception& failure) {
    io.err << "zeltra: falha inesperada: " << failure.what() << '\n';
    return kUnusable;
  }
  return usageError(io, "", "comando desconhecido: " + command);
}

}  // namespace zeltra::tool
