// "zeltra verificar", "zeltra explicar" and "zeltra campos": a register file,
// or the layouts, read and shown.
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "commands.h"
#include "engine/record_types.h"
#include "explain.h"
#include "files.h"
#include "records/record_index.h"
#include "reference.h"
#include "report.h"
#include "sign.h"
#include "validators/state_registrations.h"

namespace zeltra::tool {

// Takes one file path, an optional --limite for how many problems are listed, and an optional
// public key checked before the file is opened. It exits kClean when no problem is found and
// kProblems otherwise; a bad key, a bad option or an unreadable file give other statuses.
int verificar(const CommandLine& line, Io& io) {
  if (line.positional.size() != 1) return usageError(io, "verificar", "uso: zeltra verificar ARQUIVO");
  std::size_t limit = kDefaultListLimit;
  if (const auto chosen = line.options.find("--limite"); chosen != line.options.end()) {
    const auto number = numberOption(chosen->second);
    if (!number) return usageError(io, "verificar", "--limite pede um número (0 lista todos): " + chosen->second);
    limit = *number;
  }
  std::optional<assinador::PublicKey> key;
  if (const auto keyPath = line.options.find("--chave-publica"); keyPath != line.options.end()) {
    std::string reason;
    key = readPublicKey(keyPath->second, reason);
    if (!key) {
      io.err << "zeltra: a chave pública " << printable(keyPath->second) << " não serve: " << printable(reason) << '\n';
      return kUnusable;
    }
  }
  const std::string& path = line.positional.front();
  std::ifstream file;
  std::string reason;
  if (!openRegularFile(file, path, reason)) return unreadable(io, path, reason);

  // The printer lists problems as verifyRegister reports them, up to the limit.
  ProblemPrinter printer(io.out, limit);
  VerifySummary summary;
  try {
    // std::ref hands over this printer itself, not a copy; a null key pointer means no key was
    // given.
    summary = verifyRegister(file, {key ? &*key : nullptr}, std::ref(printer));
  } catch (const std::ios_base::failure& failure) {
    // finish runs before the read-failure message so that problems already found are still
    // printed.
    printer.finish();
    return unreadable(io, path + " até o fim", reasonText(failure.code()));
  }
  printer.finish();
  io.out << printable(path) << ": " << verdict(summary) << ".\n";
  return summary.problems == 0 ? kClean : kProblems;
}

// --linha must be 1 or more and --uf one of the registration states.
int explicar(const CommandLine& line, Io& io) {
  if (line.positional.size() != 1)
    return usageError(io, "explicar", "uso: zeltra explicar ARQUIVO [--linha N] [--uf UF]");
  std::size_t onlyLine = 0;
  if (const auto chosen = line.options.find("--linha"); chosen != line.options.end()) {
    const auto number = numberOption(chosen->second);
    if (!number || *number == 0)
      return usageError(io, "explicar", "--linha pede um número de linha (1 ou mais): " + chosen->second);
    onlyLine = *number;
  }
  std::string state;
  if (const auto chosen = line.options.find("--uf"); chosen != line.options.end()) {
    if (!zg::isRegistrationState(chosen->second))
      return usageError(io, "explicar", "--uf pede a sigla de um dos 27 estados: " + chosen->second);
    state = chosen->second;
  }
  const std::string& path = line.positional.front();
  std::ifstream file;
  std::string reason;
  if (!openInput(file, path, reason)) return unreadable(io, path, reason);
  std::ostringstream explained;
  std::size_t lines = 0;
  try {
    // With --linha, output goes to a buffer and is printed only once the file is known to have
    // that line; otherwise it is written straight out.
    lines = explainRegister(file, onlyLine, onlyLine != 0 ? explained : io.out, state);
  } catch (const std::ios_base::failure& failure) {
    return unreadable(io, path + " até o fim", reasonText(failure.code()));
  }
  // explainRegister returns how many lines it read; --linha 12 on a 10-line file prints nothing
  // but this error and exits kUnusable.
  if (onlyLine > lines) {
    io.err << "zeltra: " << printable(path) << " tem " << countText(lines, "linha", "linhas") << "; não há linha "
           << onlyLine << '\n';
    return kUnusable;
  }
  io.out << explained.str();
  return kClean;
}

int campos(const CommandLine& line, Io& io) {
  if (line.positional.size() > 1) return usageError(io, "campos", "uso: zeltra campos [REGISTRO]");
  if (line.positional.size() == 1) {
    const std::string& code = line.positional.front();
    const zg::RecordLayout* layout = zg::findRecordLayout(code);
    if (layout == nullptr) return usageError(io, "campos", "código de registro desconhecido: " + code + codeHint(code));
    writeFieldReference(*layout, io.out);
    return kClean;
  }
  // Without a code, every layout is printed in the table's order from row 1 up to kRows minus 1,
  // with a blank line between them.
  for (int row = 1; row < zg::RecordTypeTable::kRows; ++row) {
    if (row > 1) io.out << '\n';
    writeFieldReference(*zg::findRecordLayout(zg::RecordTypeTable::orderedCode(row)), io.out);
  }
  return kClean;
}

}  // namespace zeltra::tool
