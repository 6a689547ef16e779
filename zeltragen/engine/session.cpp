#include "engine/session.h"

#include <cmath>
#include <exception>

#include "platform/cp1252.h"

namespace zg {

namespace {
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kSequenceBreak = "\tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."_w;
// Namespace-level constants: clang 14 crashes on such a literal as the initialiser of a local std::string.
constexpr int kSingleOccurrenceNumber = 1;
constexpr std::string_view kSingleOccurrence = "Só deve haver 1(um) "_w;
constexpr int kCountTooLargeNumber = 3;
constexpr std::string_view kCountTooLarge = "Quantidade de registros "_w;
constexpr std::string_view kDigits = " dígitos"_w;

RecordItem countTooLargeError(std::string_view code, std::string_view count, std::size_t width, std::size_t field) {
  std::string error = errorOpening(kCountTooLargeNumber);
  error += kCountTooLarge;
  error += code;
  error += " (";
  error += count;
  error += ") maior que o campo comporta: ";
  error += std::to_string(width);
  error += kDigits;
  return {std::move(error), kCountTooLargeNumber, field};
}

void appendLine(std::string& block, std::string_view line) {
  block += line;
  block += kCrLf;
}

// " REGISTRO xx" and the field lines, then the error and observation sections that apply.
void appendAccount(std::string& block, const RecordLists& lists, bool withErrors) {
  appendLine(block, "");
  for (const std::string& line : lists.recordLog) appendLine(block, line);
  if (withErrors && !lists.errors.empty()) {
    appendLine(block, "");
    appendLine(block, "\tErro(s) do Registro:");
    for (const RecordItem& error : lists.errors) {
      block += "\t  ";
      appendLine(block, error.text);
    }
  }
  if (!lists.observations.empty()) {
    appendLine(block, "");
    appendLine(block, "\tObservação do Registro:"_w);
    for (const RecordItem& note : lists.observations) {
      block += "\t  ";
      appendLine(block, note.text);
    }
  }
}

// Marks a record call: its account starts empty and collects what the call
// writes to the error file and the notices it gives. A call left by an
// exception stays marked, so the internal-error notice of the export that
// catches it joins its account (Session::notifyInternalError ends it).
class RecordCall {
 public:
  RecordCall(bool& flag, std::string& account, std::string& notices)
      : flag_(flag), exceptions_(std::uncaught_exceptions()) {
    account.clear();
    notices.clear();
    flag_ = true;
  }
  RecordCall(const RecordCall&) = delete;
  RecordCall& operator=(const RecordCall&) = delete;
  ~RecordCall() {
    if (std::uncaught_exceptions() == exceptions_) flag_ = false;
  }

 private:
  bool& flag_;
  int exceptions_;
};
}  // namespace

Session& processSession() {
  static Session session;
  return session;
}

void Session::notify(std::string_view text) {
  if (insideNotice_) return;
  if (recordCall_) {
    accountNotices_ += text;
    accountNotices_ += kCrLf;
  }
  // Cleared however the notice ends, a caller's function that throws included.
  struct Showing {
    bool& flag;
    explicit Showing(bool& f) : flag(f) { flag = true; }
    ~Showing() { flag = false; }
  } showing(insideNotice_);
  if (notices_.function != nullptr) {
    const std::string copy(text);  // the callback gets a NUL-terminated text
    notices_.function(copy.c_str(), notices_.context);
  } else {
    platform::showNotice(text);
  }
}

void Session::notifyInternalError(std::string_view text) {
  struct EndRecordCall {
    Session& session;
    ~EndRecordCall() {
      session.lists_.clear();
      session.recordCall_ = false;
    }
  } end{*this};
  notify(text);
}

bool Session::appendOrNotify(OutputFile& file, std::string_view bytes) {
  if (files_->append(file.name, bytes)) return true;
  ++failedWrites_;
  file.failed = true;
  notify("Erro ao tentar escrever no arquivo " + file.path);
  return false;
}

bool Session::isOpenOrNotify() {
  if (!open_) notify("-0   Função Inicia_ZELTRA não foi chamada antes de chamar uma função de registro"_w);
  return open_;
}

std::int32_t Session::failStart(std::string_view notice) {
  // Released before the notice: a caller's function that throws must not
  // leave the folder locked with no session open.
  lists_.clear();
  files_->closeFolder();
  notify(notice);
  return -1;
}

std::int32_t Session::start(std::string_view outputDirectory, std::string_view inputDirectory) {
  if (open_) return -1;
  lists_.clear();
  regional_ = platform::regionalSettings();
  failedWrites_ = 0;
  for (OutputFile* file : {&register_, &error_, &log_}) {
    file->path = platform::joinPath(outputDirectory, file->name);
    file->failed = false;
  }
  const std::string separator = platform::joinPath("", "");
  const std::string output = std::string(outputDirectory) + separator;
  // A session that could not write its files, or would append to the files
  // of another session, is not opened: the caller learns it from the -1. A
  // blank name is no folder (it would name the root of the file system).
  using Status = FileSystem::FolderStatus;
  const Status folder = isBlank(outputDirectory) ? Status::Missing : files_->openFolder(outputDirectory);
  switch (folder) {
    case Status::Held:
      break;
    case Status::Missing:
      return failStart(std::string("Erro. Diretório de saída informado inexistente. "_w) + output);
    case Status::TooLong:
      return failStart(std::string("Erro. Caminho do diretório de saída informado longo demais. "_w) + output);
    case Status::ReadOnly:
      return failStart(std::string("Erro. Diretório de saída informado não permite gravar arquivos. "_w) + output);
    case Status::Busy:
      return failStart(std::string("Erro. Diretório de saída em uso por outra sessão. "_w) + output);
  }
  if (isBlank(inputDirectory) || !files_->directoryExists(inputDirectory))
    return failStart(std::string("Erro. Diretório de entrada informado inexistente. "_w) + std::string(inputDirectory) +
                     separator);
  struct Replaced {
    const OutputFile& file;
    std::string_view notice;
  };
  const Replaced files[] = {
      {register_, "\tO arquivo de ZELTRA previamente existente foi substituído pelo novo arquivo gerado."_w},
      {error_, "\tO arquivo de ERRO previamente existente foi substituído pelo novo arquivo gerado."_w},
      {log_, "\tO arquivo de LOG previamente existente foi substituído pelo novo arquivo gerado."_w},
  };
  for (const Replaced& replaced : files) {
    const FileSystem::EntryKind kind = files_->entryKind(replaced.file.name);
    if (kind == FileSystem::EntryKind::Missing) continue;
    if (kind == FileSystem::EntryKind::Folder)
      return failStart(std::string("Erro. Há uma pasta no lugar do arquivo "_w) + replaced.file.path);
    // Whatever else stands there goes (a link itself, never its target): a
    // file that stayed would be appended to, and the new session would carry
    // the old one's lines.
    if (!files_->removeEntry(replaced.file.name))
      return failStart("Erro ao tentar apagar o arquivo " + replaced.file.path);
    lists_.observations.push_back({std::string(replaced.notice)});
  }
  if (!files_->canCreateFiles())
    return failStart(std::string("Erro. Diretório de saída informado não permite gravar arquivos. "_w) + output);
  open_ = true;
  if (!lists_.observations.empty()) flushRecordLog();
  table_.reset();
  return 0;
}

void Session::finish() {
  if (!open_) return;
  // Closed even when writing the statistics fails inside, so the next start is not refused.
  struct Close {
    Session& session;
    ~Close() {
      session.lists_.clear();
      session.open_ = false;
      session.files_->closeFolder();
    }
  } close{*this};
  writeStatistics();
}

bool Session::writeLine(std::string_view line) {
  block_.clear();
  appendLine(block_, line);
  const bool written = appendOrNotify(register_, block_);
  if (!lists_.observations.empty()) {
    block_.clear();
    appendAccount(block_, lists_, false);
    if (recordCall_) account_ += block_;
    appendOrNotify(error_, block_);
  }
  lists_.clear();
  return written;
}

bool Session::writeFreeLine(std::string_view line, bool heldNul) {
  const RecordCall call(recordCall_, account_, accountNotices_);
  if (!isOpenOrNotify()) return false;
  if (heldNul || line.find_first_of("\r\n") != std::string_view::npos) {
    notify("Erro. Linha passada a Trata_ZELTRA contém CR, LF ou NUL: não foi gravada."_w);
    return false;
  }
  return writeLine(line);
}

void Session::flushRecordLog() {
  if (!isOpenOrNotify()) return;
  if (!lists_.errors.empty() || !lists_.observations.empty()) {
    block_.clear();
    appendAccount(block_, lists_, true);
    if (recordCall_) account_ += block_;
    appendOrNotify(error_, block_);
  }
  lists_.clear();
}

void Session::writeStatistics() {
  if (!isOpenOrNotify()) return;
  block_.clear();
  const std::string hyphens(53, '-');
  appendLine(block_, "Estastísticas dos Registros:"_w);
  appendLine(block_, "");
  appendLine(block_, "REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL");
  appendLine(block_, hyphens);
  long long ok = 0, observed = 0, errors = 0;
  for (int i = 0; i < RecordTypeTable::kRows; ++i) {
    const RecordTypeRow& row = table_.row(i);
    if (row.okCount <= 0 && row.errorCount <= 0 && row.observationCount <= 0) continue;
    ok += row.okCount;
    observed += row.observationCount;
    errors += row.errorCount;
    const long long total = static_cast<long long>(row.okCount) + row.errorCount;
    const double percent = total == 0 ? 0.0 : static_cast<double>(row.errorCount) / static_cast<double>(total) * 100.0;
    appendLine(block_, "Registro " + row.code + '\t' + std::to_string(row.okCount) + '\t' +
                           std::to_string(row.observationCount) + '\t' + std::to_string(row.errorCount) + '\t' +
                           formatPercent(percent, regional_) + "%\t" + std::to_string(total));
  }
  appendLine(block_, hyphens);
  const long long total = ok + errors;
  double percent = total == 0 ? 0.0 : static_cast<double>(errors) * 100.0 / static_cast<double>(total);
  percent = std::round(percent * 10000.0) / 10000.0;
  appendLine(block_, "Total\t\t" + std::to_string(ok) + '\t' + std::to_string(observed) + '\t' +
                         std::to_string(errors) + '\t' + formatPercent(percent, regional_) + "%\t" +
                         std::to_string(total));
  appendOrNotify(log_, block_);
  lists_.clear();
}

namespace {
// A field's description padded to the width its record lines them up at.
std::string paddedDescription(const RecordLayout& layout, const FieldLayout& field) {
  return padRightBlanks(field.description, field.descriptionWidth ? field.descriptionWidth : layout.descriptionWidth);
}
}  // namespace

std::vector<std::string> Session::failedFiles() const {
  std::vector<std::string> paths;
  for (const OutputFile* file : {&register_, &error_, &log_})
    if (file->failed) paths.push_back(file->path);
  return paths;
}

RecordOutcome Session::writeRecord(const RecordLayout& layout, std::span<const std::string_view> arguments) {
  const RecordCall call(recordCall_, account_, accountNotices_);
  if (!isOpenOrNotify()) return {};
  formatFields(layout, arguments);
  const int row = table_.index(layout.code);
  testOrder(row);
  testSingleOccurrence(layout, row);
  runChecks(layout);
  logFields(layout);
  return countAndWrite(layout, table_.row(row));
}

void Session::formatFields(const RecordLayout& layout, std::span<const std::string_view> arguments) {
  const std::size_t fieldCount = layout.fields.size();
  const std::size_t argumentCount = layout.argumentCount();
  if (values_.size() < fieldCount) {
    values_.resize(fieldCount);
    raws_.resize(fieldCount);
    rawViews_.resize(fieldCount);
  }
  for (std::size_t i = 0; i < fieldCount; ++i) {
    const FieldLayout& field = layout.fields[i];
    // The raw value is the caller's text itself, except for a computed count and a date.
    std::string_view& raw = rawViews_[i];
    if (i >= argumentCount) {
      raws_[i] = std::to_string(table_.acceptedCount(layout.countedCodes[i - argumentCount]));
      raw = raws_[i];
    } else {
      raw = i < arguments.size() ? arguments[i] : std::string_view{};
    }
    std::size_t width = field.width, passed = 0;
    switch (field.kind) {
      case FieldKind::Alpha:
        passed = formatAlphaInto(values_[i], raw, width);
        break;
      case FieldKind::Numeric:
        passed = formatNumericInto(values_[i], raw, width);
        break;
      case FieldKind::Date:
        raws_[i].assign(raw);
        toFileDate(raws_[i], regional_);  // the log shows the converted date as the raw value
        raw = raws_[i];
        width = 8;
        passed = formatNumericInto(values_[i], raw, width);
        break;
    }
    if (i >= argumentCount && passed > width)  // a count is never cut: the file would state a wrong one
      lists_.errors.push_back(countTooLargeError(layout.countedCodes[i - argumentCount], raw, width, i));
    else if (width != 0 && passed > width)  // a suppressed field (width 0) is never over-long
      lists_.observations.push_back({overLengthObservation(paddedDescription(layout, field), width, passed), 0, i});
  }
}

// Accepted records of a type two or more rows further on break the order.
void Session::testOrder(int row) {
  if (table_.hasLaterRecords(row + 1)) lists_.observations.push_back({std::string(kSequenceBreak)});
}

void Session::testSingleOccurrence(const RecordLayout& layout, int row) {
  const RecordTypeRow& counters = table_.row(row);
  if (!layout.singleOccurrenceTest || counters.singleOccurrenceMark != "1" || counters.okCount <= 0) return;
  const std::string writer = "Registro" + std::string(layout.code);
  std::string error = errorOpening(kSingleOccurrenceNumber);
  error += kSingleOccurrence;
  error += writer;
  error += " no arquivo do ZELTRA :: Função "_w;
  error += writer;
  error += " chamada mais de 1(uma) vez"_w;
  lists_.errors.push_back({std::move(error), kSingleOccurrenceNumber});
}

void Session::runChecks(const RecordLayout& layout) {
  for (const CheckLayout& check : layout.checks) {
    const std::string& value = values_[check.field];
    if (check.valid(value)) continue;
    std::string error;
    appendCheckMessage(error, check);
    if (check.appendValue) error += value;
    lists_.errors.push_back({std::move(error), check.number, check.field});
  }
}

// The record's account (RecordLog) reaches a file only with an observation or
// an error, so the common record, accepted and clean, never builds it.
void Session::logFields(const RecordLayout& layout) {
  if (lists_.observations.empty() && lists_.errors.empty()) return;
  std::string header(" REGISTRO ");
  header += layout.code;
  lists_.recordLog.push_back(std::move(header));
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const FieldLayout& field = layout.fields[i];
    if (field.kind != FieldKind::Date && field.width == 0) continue;  // a suppressed field is not logged
    lists_.recordLog.push_back(fieldLogLine(paddedDescription(layout, field), rawViews_[i], values_[i]));
  }
}

RecordOutcome Session::countAndWrite(const RecordLayout& layout, RecordTypeRow& counters) {
  // The items leave with the outcome; only a record with any (rare) copies them.
  RecordOutcome outcome{RecordStatus::Rejected, lists_.errors, lists_.observations};
  if (!lists_.observations.empty()) ++counters.observationCount;
  if (!lists_.errors.empty()) {
    flushRecordLog();
    ++counters.errorCount;
    return outcome;
  }
  line_.assign(layout.code);
  for (std::size_t i = 0; i < layout.fields.size(); ++i) line_ += values_[i];
  if (writeLine(line_)) {
    ++counters.okCount;
    outcome.status = RecordStatus::Accepted;
    return outcome;
  }
  // Its line is not in the file: counted as rejected, so every trailer count
  // (taken from the accepted records) equals the lines present.
  ++counters.errorCount;
  outcome.status = RecordStatus::NotWritten;
  return outcome;
}

}  // namespace zg
