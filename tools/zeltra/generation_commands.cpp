// "zeltra exemplo" and "zeltra gerar": a register file written through the
// library, then checked as "zeltra verificar" checks it.
#include <filesystem>
#include <fstream>
#include <optional>

#include "commands.h"
#include "console.h"
#include "files.h"
#include "generate.h"
#include "platform/ascii.h"
#include "platform/cp1252.h"
#include "records/record_index.h"
#include "reference.h"
#include "report.h"

namespace zeltra::tool {

namespace {

// The register file just written passes verificar's checks; false when they find a problem.
bool checkWrittenRegister(const GenerationOutcome& outcome, Io& io) {
  // The register file is opened through utf8PathOf(outcome.registerFile), while messages show it
  // through pathForDisplay, so the user sees a readable path whatever form the library gave the
  // name.
  const std::string shownPath = pathForDisplay(outcome.registerFile);
  std::ifstream file;
  std::string reason;
  // When the register file cannot be opened, the check counts as failed with the reason.
  // generationStatus then yields kProblems even if every record was accepted.
  if (!openInput(file, utf8PathOf(outcome.registerFile), reason)) {
    io.out << "Conferência: " << shownPath << " não foi gravado (" << reason << ").\n";
    return false;
  }
  io.out << "Conferência de " << shownPath << " (as verificações do zeltra verificar):\n";
  // Problems are printed as verifyRegister finds them, indented by two spaces under the heading
  // and capped at kDefaultListLimit, the same default as verificar. finish() closes the list
  // before the verdict line is written.
  ProblemPrinter printer(io.out, kDefaultListLimit, "  ");
  // The printer goes in through std::ref, so the problems listed are the ones this printer later
  // finishes.
  const VerifySummary summary = verifyRegister(file, {}, std::ref(printer));
  printer.finish();
  io.out << "  " << verdict(summary) << ".\n";
  // Only the problem count decides the result; the verdict text is printed either way.
  return summary.problems == 0;
}

// Prints the files the library wrote; none that it did not.
void printFiles(const GenerationOutcome& outcome, Io& io) {
  // The observation notice comes before the file list and names erro.txt, where the library put
  // those observations.
  if (outcome.observed != 0)
    io.out << countText(outcome.observed, "registro tem observações", "registros têm observações")
           << " (valores longos demais, quebras de sequência) em erro.txt.\n";
  // One error_code is shared by the three checks. is_regular_file with an error_code does not
  // throw, and a path that cannot be examined counts as not written.
  std::error_code error;
  const auto written = [&](const std::string& path) {
    return std::filesystem::is_regular_file(fsPath(utf8PathOf(path)), error);
  };
  // A file a write to which failed does not hold what was written: it is not listed as written.
  const auto shownFile = [&](const std::string& path, std::string_view absent) {
    // The failed-write test comes first, so a file that exists on disk but had a failed write is
    // shown as incomplete, not by its path.
    if (outcome.failedFiles.contains(path))
      return "não gravado por inteiro (falha de escrita em " + pathForDisplay(path) + ")";
    // `absent` differs per file: a missing erro.txt is the normal result of a session with no
    // errors or observations, while a missing register or log file is shown as not written.
    return written(path) ? pathForDisplay(path) : std::string(absent);
  };
  io.out << "  registro: " << shownFile(outcome.registerFile, "não gravado") << '\n';
  io.out << "  erros:    " << shownFile(outcome.errorFile, "nenhum erro nem observação (erro.txt não criado)") << '\n';
  io.out << "  log:      " << shownFile(outcome.logFile, "não gravado") << '\n';
}

// A usable output folder as the library takes it, or nullopt after saying why.
std::optional<std::string> outputFolder(const std::string& directory, Io& io) {
  // The Windows-1252 check runs before the folder is prepared, so a path the library would receive
  // changed is refused before anything is created or touched.
  const auto libraryPath = libraryPathOf(directory);
  if (!libraryPath) {
    io.err << "zeltra: " << printable(directory)
           << ": o caminho tem caracteres que o Windows-1252 não tem; a biblioteca o receberia mudado\n";
    return std::nullopt;
  }
  std::string reason;
  // prepareOutputFolder gets the user's form of the path, while the value returned is the
  // library's form that generateRegister receives.
  if (!prepareOutputFolder(directory, reason)) {
    io.err << "zeltra: diretório de saída " << printable(directory) << " inutilizável: " << reason << '\n';
    return std::nullopt;
  }
  return libraryPath;
}

// The status of a generation: 1 for anything not accepted and written, or a problem in the file.
int generationStatus(const GenerationOutcome& outcome, bool clean) {
  // A write failure or an unwritten record makes the status kProblems, even when every other count
  // is zero and the check passed.
  if (outcome.writeFailures != 0 || outcome.unwritten != 0) return kProblems;
  // Otherwise kClean needs zero rejected records, zero bad lines and a clean check. For example,
  // rejected 0, badLines 1 and clean true gives kProblems. Observed records do not change the
  // status.
  return outcome.rejected + outcome.badLines == 0 && clean ? kClean : kProblems;
}

// Both warnings go to io.out. The message points the user to the error stream for the library's
// own notices of the failures.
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

// Callers return this at once, so a session that never opened gets no check and no file list.
int startFailed(const GenerationOutcome& outcome, Io& io) {
  io.err << "zeltra: a biblioteca não abriu a sessão: " << printable(outcome.startProblem) << '\n';
  return kUnusable;
}

// The name is taken by value so it can be uppercased in place, which makes matching ignore ASCII
// case: "utf-8", "Utf8" and "cp1252" are all accepted. Any other name gives nullopt, which the
// caller turns into a usage error.
std::optional<Encoding> encodingNamed(std::string name) {
  for (char& ch : name) ch = zg::asciiUpper(ch);
  if (name == "AUTO") return Encoding::Automatic;
  if (name == "UTF-8" || name == "UTF8") return Encoding::Utf8;
  if (name == "WINDOWS-1252" || name == "CP1252" || name == "1252") return Encoding::Windows1252;
  return std::nullopt;
}

}  // namespace

// With --registros the template is printed and no directory is taken; giving one is a usage error.
int exemplo(const CommandLine& line, Io& io) {
  if (line.options.contains("--registros")) {
    if (!line.positional.empty()) return usageError(io, "exemplo", "--registros não leva diretório");
    io.out << recordTemplates();
    return kClean;
  }
  if (line.positional.size() != 1)
    return usageError(io, "exemplo", "informe um diretório de saída: zeltra exemplo DIR");
  const auto directory = outputFolder(line.positional.front(), io);
  if (!directory) return kUnusable;

  // The sample text is UTF-8, so the encoding is fixed and strict mode is off. No longLines are
  // passed because the sample lives in memory.
  const GenerationOutcome outcome = generateRegister(*directory, sampleRecords(), {Encoding::Utf8, false}, io);
  if (!outcome.started) return startFailed(outcome, io);
  // The second count lumps rejected, bad and unwritten lines together, whereas gerar reports
  // rejected records separately.
  io.out << "Registro de exemplo gravado: " << countText(outcome.accepted, "registro aceito", "registros aceitos")
         << ", "
         << countText(outcome.rejected + outcome.badLines + outcome.unwritten, "recusado ou não gravado",
                      "recusados ou não gravados")
         << ".\n";
  reportUnwritten(outcome, io);
  // The check runs before printFiles, so the file list follows the check's report.
  const bool clean = checkWrittenRegister(outcome, io);
  printFiles(outcome, io);
  std::ifstream log;
  std::string text, ignored;
  // The log is shown only if it opens and reads in full; any failure is dropped silently. It is
  // converted with zg::toUtf8 because zeltra writes UTF-8, and CR is removed so CR LF lines print
  // as plain line ends.
  if (openInput(log, utf8PathOf(outcome.logFile), ignored) && readAll(log, text, ignored)) {
    text = zg::toUtf8(text);
    std::erase(text, '\r');
    io.out << '\n' << text;
  }
  // Whether the log could be shown has no effect on the status.
  return generationStatus(outcome, clean);
}

int gerar(const CommandLine& line, Io& io) {
  // --registros takes zero or one positional argument. A code is looked up with findRecordLayout
  // before printing, so an unknown code gets a usage error with codeHint's suggestion instead of
  // an empty template.
  if (line.options.contains("--registros")) {
    if (line.positional.size() > 1) return usageError(io, "gerar", "uso: zeltra gerar --registros [REGISTRO]");
    if (line.positional.empty()) {
      io.out << recordTemplates();
      return kClean;
    }
    const std::string& code = line.positional.front();
    if (zg::findRecordLayout(code) == nullptr)
      return usageError(io, "gerar", "código de registro desconhecido: " + code + codeHint(code));
    io.out << recordTemplates(code);
    return kClean;
  }
  // DIR is required and ARQUIVO is optional; three or more positionals are refused before any
  // input is read.
  if (line.positional.empty() || line.positional.size() > 2)
    return usageError(io, "gerar", "uso: zeltra gerar DIR [ARQUIVO]");
  GenerationOptions options;
  options.strict = line.options.contains("--estrito");
  // An encoding option replaces the Automatic default. An unknown name stops the command before
  // the input is read or the folder is touched.
  if (const auto named = line.options.find("--codificacao"); named != line.options.end()) {
    const auto chosen = encodingNamed(named->second);
    if (!chosen) return usageError(io, "gerar", "codificação desconhecida: " + named->second);
    options.encoding = *chosen;
  }

  // The whole input is read before the output folder is touched.
  InputText input;
  std::string reason;
  // With no ARQUIVO, or with "-", the standard input is read. All reading happens before
  // outputFolder, so unreadable input leaves an existing output folder as it was.
  if (line.positional.size() == 2 && line.positional[1] != "-") {
    std::ifstream file;
    if (!openInput(file, line.positional[1], reason) || !readInputText(file, input, reason))
      return unreadable(io, line.positional[1], reason);
  } else if (!readInputText(io.in, input, reason)) {
    return unreadable(io, "a entrada padrão", reason);
  }
  const auto directory = outputFolder(line.positional.front(), io);
  if (!directory) return kUnusable;

  // longLines is passed on so that lines too long to keep are reported as not written, with their
  // numbers.
  const GenerationOutcome outcome = generateRegister(*directory, input.text, options, io, input.longLines);
  if (!outcome.started) return startFailed(outcome, io);
  // Bad lines and unwritten records are added together, since both are lines that did not reach
  // the register file.
  io.out << countText(outcome.accepted, "registro aceito", "registros aceitos") << ", "
         << countText(outcome.rejected, "recusado pela biblioteca", "recusados pela biblioteca") << ", "
         << countText(outcome.badLines + outcome.unwritten, "linha não gravada", "linhas não gravadas") << ".\n";
  reportUnwritten(outcome, io);
  const bool clean = checkWrittenRegister(outcome, io);
  printFiles(outcome, io);
  return generationStatus(outcome, clean);
}

}  // namespace zeltra::tool
