#include "generate.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/cp1252.h"
#include "engine/fields.h"
#include "engine/session.h"

namespace zeltra::tool {

namespace {

void noticeToStream(const char* text, void* context) {
  *static_cast<std::ostream*>(context) << "ZeltraGen: " << zg::toUtf8(text) << '\n';
}

std::uintmax_t sizeOf(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// The error lines of the record account that the library appended to the
// error file from `offset` on (the lines under "\tErro(s) do Registro:").
std::vector<std::string> errorsWrittenSince(const std::string& path, std::uintmax_t offset) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(offset));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string account = bytes.str();
  std::vector<std::string> errors;
  bool inErrors = false;
  std::istringstream lines(account);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line == "\tErro(s) do Registro:")
      inErrors = true;
    else if (inErrors && line.starts_with("\t  "))
      errors.push_back(line.substr(3));
    else
      inErrors = false;
  }
  return errors;
}

// The share of the input done, on one terminal line that is cleared before
// anything else is written.
class Progress {
 public:
  Progress(std::ostream& err, bool enabled, std::size_t total)
      : err_(err), enabled_(enabled && total >= kMinimumLines), total_(total) {}
  void update(std::size_t done) {
    if (!enabled_) return;
    const std::size_t percent = done * 100 / total_;
    if (percent == shown_) return;
    shown_ = percent;
    std::string text = "zeltra gerar: " + std::to_string(percent) + "% (linha " + std::to_string(done) + " de " +
                       std::to_string(total_) + ")";
    width_ = std::max(width_, text.size());
    err_ << '\r' << text << std::flush;
  }
  void clear() {
    if (width_ == 0) return;
    err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
    width_ = 0;
    shown_ = kNone;
  }

 private:
  static constexpr std::size_t kMinimumLines = 2000;
  static constexpr std::size_t kNone = ~std::size_t{0};
  std::ostream& err_;
  bool enabled_;
  std::size_t total_;
  std::size_t shown_ = kNone;
  std::size_t width_ = 0;
};

// Reads 1 to `most` digits at `at`; empty when there is none.
std::string_view digitsAt(std::string_view text, std::size_t& at, std::size_t most) {
  const std::size_t start = at;
  while (at < text.size() && at - start < most && zg::isDigitChar(static_cast<unsigned char>(text[at]))) ++at;
  return text.substr(start, at - start);
}

}  // namespace

std::string toRegionalDate(std::string_view value, const zg::platform::RegionalSettings& settings) {
  std::size_t at = 0;
  while (at < value.size() && static_cast<unsigned char>(value[at]) <= 32) ++at;
  const std::string_view day = digitsAt(value, at, 2);
  if (day.empty() || at >= value.size() || value[at++] != '/') return std::string(value);
  const std::string_view month = digitsAt(value, at, 2);
  if (month.empty() || at >= value.size() || value[at++] != '/') return std::string(value);
  const std::string_view year = digitsAt(value, at, 4);
  if ((year.size() != 2 && year.size() != 4) || (at < value.size() && static_cast<unsigned char>(value[at]) > 32))
    return std::string(value);

  using Order = zg::platform::RegionalSettings::DateOrder;
  const std::string_view parts[3][3] = {{day, month, year}, {month, day, year}, {year, month, day}};
  const auto& ordered = parts[settings.dateOrder == Order::DayMonthYear   ? 0
                              : settings.dateOrder == Order::MonthDayYear ? 1
                                                                          : 2];
  std::string date(ordered[0]);
  (date += settings.dateSeparator) += ordered[1];
  (date += settings.dateSeparator) += ordered[2];
  return date + std::string(value.substr(at));
}

GenerationOutcome generateRegister(const std::string& directory, std::string_view input, Encoding encoding, Io& io) {
  GenerationOutcome outcome;
  const DecodedInput decoded = resolveEncoding(input, encoding);
  std::size_t total = 0;
  forEachLine(decoded.text, [&](std::size_t number, std::string_view) { total = number; });

  zg::Session& session = zg::processSession();
  if (session.openQuietly()) throw std::logic_error("a library session is already open");
  session.setNoticeSink({noticeToStream, &io.err});
  // Closes the session (writing the statistics) and gives the notices back, whatever happens.
  struct SessionEnd {
    zg::Session& session;
    ~SessionEnd() {
      session.finish();
      session.setNoticeSink({});
    }
  } sessionEnd{session};
  session.start(directory, directory);
  outcome.registerFile = session.registerFilePath();
  outcome.errorFile = session.errorFilePath();
  outcome.logFile = session.logFilePath();

  const zg::platform::RegionalSettings settings = zg::platform::regionalSettings();
  Progress progress(io.err, io.progress, total);
  std::vector<std::string_view> arguments;
  forEachLine(decoded.text, [&](std::size_t number, std::string_view text) {
    progress.update(number);
    InputLine line = parseInputLine(text, decoded.encoding);
    if (line.kind == InputLine::Kind::Skipped) return;
    if (line.kind == InputLine::Kind::Problem) {
      ++outcome.badLines;
      progress.clear();
      io.out << "linha " << number;
      if (line.column != 0) io.out << ", coluna " << line.column;
      io.out << ": " << line.problem << " (linha não gravada)\n";
      return;
    }
    const zg::RecordLayout& layout = *line.layout;
    for (std::size_t i = 0; i < line.values.size(); ++i)
      if (layout.fields[i].kind == zg::FieldKind::Date) line.values[i] = toRegionalDate(line.values[i], settings);
    arguments.assign(line.values.begin(), line.values.end());

    const std::uintmax_t errorFileSize = sizeOf(outcome.errorFile);
    if (session.writeRecord(layout, arguments) == 0) {
      ++outcome.accepted;
      return;
    }
    ++outcome.rejected;
    progress.clear();
    io.out << "linha " << number << ": registro " << layout.code << " rejeitado pela biblioteca\n";
    for (const std::string& error : errorsWrittenSince(outcome.errorFile, errorFileSize))
      io.out << "    " << zg::toUtf8(error) << '\n';
  });
  progress.clear();
  for (int row = 0; row < zg::RecordTypeTable::kRows; ++row)
    outcome.observed += static_cast<std::size_t>(session.recordTypes().row(row).observationCount);
  return outcome;
}

}  // namespace zeltra::tool
