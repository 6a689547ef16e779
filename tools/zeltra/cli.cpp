/*
 * Dispatches one command line. The first argument is matched against the help and version names,
 * then against the command table. The matching command's options are parsed from the remaining
 * arguments, and the command's help or handler is run. Any std::exception becomes status 2 with
 * its message on standard error. run then flushes both streams and turns any stream failure into
 * status 2, whatever status the command returned.
 */
#include "cli.h"

#include <exception>

#include "command_line.h"
#include "commands.h"
#include "files.h"
#include "help_texts.h"

namespace zeltra::tool {

namespace {

// One row per command: its name, the options it takes, its help text and its handler.
struct Command {
  std::string_view name;
  std::span<const Option> options;
  std::string (*help)();
  int (*handler)(const CommandLine& line, Io& io);
};

constexpr Option kExemploOptions[] = {{"--registros", false}};
constexpr Option kGerarOptions[] = {{"--codificacao", true}, {"--estrito", false}, {"--registros", false}};
constexpr Option kVerificarOptions[] = {{"--chave-publica", true}, {"--limite", true}};
constexpr Option kAssinarOptions[] = {{"--chave", true}};
constexpr Option kExplicarOptions[] = {{"--linha", true}, {"--uf", true}};

// The loop in runCommand returns at the first row whose name matches the argument exactly.
constexpr Command kCommands[] = {
    {"exemplo", kExemploOptions, exemploHelp, exemplo},         {"gerar", kGerarOptions, gerarHelp, gerar},
    {"verificar", kVerificarOptions, verificarHelp, verificar}, {"assinar", kAssinarOptions, assinarHelp, assinar},
    {"explicar", kExplicarOptions, explicarHelp, explicar},     {"campos", {}, camposHelp, campos},
};

// The names that show the tool's help, and those that show its version.
constexpr std::string_view kHelpNames[] = {"--help", "-h", "--ajuda", "ajuda"};
constexpr std::string_view kVersionNames[] = {"--versao", "--version"};

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
  for (const std::string_view known : names)
    if (name == known) return true;
  return false;
}

int runCommand(std::span<const std::string> arguments, Io& io) {
  // With no arguments, the main help goes to standard error with status 2. An explicit help name
  // sends it to standard output with status 0 instead.
  if (arguments.empty()) {
    io.err << mainHelp();
    return kUnusable;
  }
  const std::string& name = arguments.front();
  try {
    if (isOneOf(name, kHelpNames)) {
      io.out << mainHelp();
      return kClean;
    }
    if (isOneOf(name, kVersionNames)) {
      io.out << "zeltra " << ZELTRA_VERSION << " (leiautes e verificações da biblioteca ZeltraGen " << ZELTRA_VERSION
             << ")\n";
      return kClean;
    }
    for (const Command& command : kCommands) {
      if (command.name != name) continue;
      std::string error;
      // subspan(1) drops the command's name, so the parser sees only that command's options and
      // operands.
      const auto line = parseCommandLine(arguments.subspan(1), command.options, error);
      if (!line) return usageError(io, command.name, error);
      if (line->help) {
        io.out << command.help();
        return kClean;
      }
      // The command's help takes precedence over running its handler, whatever other arguments are
      // given.
      return command.handler(*line, io);
    }
  } catch (const std::exception& failure) {
    io.err << "zeltra: falha inesperada: " << printable(failure.what()) << '\n';
    return kUnusable;
  }
  // This is reached only when no help, version or command name matched the first argument. The
  // empty command name gives the generic usage text.
  return usageError(io, "", "comando desconhecido: " + name);
}

}  // namespace

int run(std::span<const std::string> arguments, Io& io) {
  const int status = runCommand(arguments, io);
  // Output that did not reach its file (a full disk) is no success, whatever the command found.
  io.out.flush();
  // Buffered output may fail only at the flush, so the stream state is checked after it. A failure
  // here overrides even a clean result.
  if (!io.out) {
    io.err << "zeltra: falha ao escrever na saída padrão (disco cheio?): o que ela recebeu está incompleto\n";
    io.err.flush();
    return kUnusable;
  }
  io.err.flush();
  // A failure writing standard error also turns any status into 2.
  return io.err ? status : kUnusable;
}

}  // namespace zeltra::tool
