#include "generate.h"

#include <algorithm>
#include <vector>

#include "console.h"
#include "engine/blocks.h"
#include "engine/fields.h"
#include "engine/session.h"
#include "files.h"
#include "platform/cp1252.h"
#include "records/record_index.h"
#include "reference.h"
#include "verify.h"

namespace zeltra::tool {

namespace {

// The library's notices during a generation: shown on standard error and kept
// to say why the session could not start.
struct Notices {
  std::ostream* err;
  std::vector<std::string> texts;  // Windows-1252, as given
};

void collectNotice(const char* text, void* context) {
  auto& notices = *static_cast<Notices*>(context);
  notices.texts.emplace_back(text);
  // A notice is the library's text: Windows-1252, with paths as the library names files.
  *notices.err << "ZeltraGen: " << pathForDisplay(text) << '\n';
}

// An observation as one readable line: the field description the library pads
// and separates with a tab is followed by ": ".
std::string observationText(std::string_view note) {
  std::string text;
  for (const char ch : zg::trimControls(note)) {
    if (ch == '\t') {
      while (!text.empty() && text.back() == ' ') text.pop_back();
      text += ": ";
    } else {
      text += ch;
    }
  }
  return zg::toUtf8(text);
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

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// "14:20" or "14:20:00": a time typed with its separators, whose digits are the value.
bool isTypedTime(std::string_view text) {
  std::size_t at = 0;
  if (digitsAt(text, at, 2).empty()) return false;
  for (int part = 0; part < 2 && at < text.size(); ++part)
    if (text[at++] != ':' || digitsAt(text, at, 2).size() != 2) return false;
  return at == text.size() && text.find(':') != std::string_view::npos;
}

bool isTypedDate(std::string_view text) {
  return text.size() == 10 && text[2] == '/' && text[5] == '/' &&
         std::all_of(text.begin(), text.end(),
                     [](char ch) { return ch == '/' || zg::isDigitChar(static_cast<unsigned char>(ch)); }) &&
         text.find('/', 6) == std::string_view::npos;
}

// A value the library would change, and why. Without --estrito it is told as
// a warning when the library changes it without saying so (an over-long value
// gets its own observation; a time typed as 14:20:00 only loses separators).
struct ValueChange {
  std::size_t field;  // index in the layout
  std::string message;
  bool warn;
};

// The changes the library would make to the values of one record line.
std::vector<ValueChange> valueChanges(const zg::RecordLayout& layout, const std::vector<std::string>& values) {
  std::vector<ValueChange> changes;
  std::string formatted;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const zg::FieldLayout& field = layout.fields[i];
    const std::string_view value = trimBlanks(values[i]);
    if (value.empty()) continue;  // an empty field is written as blanks or zeros
    switch (field.kind) {
      case zg::FieldKind::Date:
        if (!isTypedDate(value)) changes.push_back({i, "data " + shown(value) + " fora do formato DD/MM/AAAA", false});
        break;
      case zg::FieldKind::Numeric: {
        const std::size_t digits = zg::formatNumericInto(formatted, value, field.width);
        if (digits != value.size()) {
          std::string written = "\"" + formatted + "\"";
          if (const std::string readable = readableValue(field, formatted); !readable.empty())
            written += " (" + readable + ")";
          changes.push_back(
              {i,
               "campo numérico com " + shown(value) + ": a biblioteca descarta o que não é dígito e grava " + written,
               !isTypedTime(value)});
        } else if (digits > field.width) {
          changes.push_back({i,
                             "valor com " + std::to_string(digits) + " dígitos; o campo tem " +
                                 std::to_string(field.width) + " (a biblioteca cortaria o valor)",
                             false});
        }
        break;
      }
      case zg::FieldKind::Alpha: {
        const std::size_t kept = zg::formatAlphaInto(formatted, values[i], field.width);
        const std::string_view shownValue = zg::trimControls(values[i]);
        const bool dropped = std::any_of(shownValue.begin(), shownValue.end(),
                                         [](char ch) { return !zg::isAlphaFieldChar(static_cast<unsigned char>(ch)); });
        if (dropped)
          changes.push_back({i,
                             "o valor " + shown(values[i]) +
                                 " tem caracteres que a biblioteca descarta (controle ou \"!\"); grava \"" +
                                 zg::toUtf8(formatted) + "\"",
                             true});
        else if (kept > field.width)
          changes.push_back({i,
                             "valor com " + std::to_string(kept) + " caracteres; o campo tem " +
                                 std::to_string(field.width) + " (a biblioteca cortaria o valor)",
                             false});
        break;
      }
    }
  }
  return changes;
}

// "campo 05 (Valor total ...)": arguments are fields 02 on, 01 being the record code.
std::string fieldName(const zg::RecordLayout& layout, std::size_t index) {
  return "campo " + twoDigits(index + 2) + " (" + zg::toUtf8(layout.fields[index].description) + ")";
}

// Line numbers as text, at most `most` of them.
std::string lineList(const std::vector<std::size_t>& lines, std::size_t total) {
  constexpr std::size_t kMost = 20;
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < kMost; ++i) (text += i == 0 ? "" : ", ") += std::to_string(lines[i]);
  if (total > kMost) text += " e mais " + std::to_string(total - kMost);
  return text;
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

namespace {

// One generation, line by line: read the line, check its values, hand it to
// the session's writer, report what became of it.
class Generation {
 public:
  Generation(zg::Session& session, const GenerationOptions& options, Io& io, GenerationOutcome& outcome,
             std::size_t total)
      : session_(session), options_(options), io_(io), outcome_(outcome), progress_(io.err, io.progress, total) {}

  void line(std::size_t number, std::string_view raw, std::span<const LongLine> longLines) {
    progress_.update(number);
    InputLine input;
    if (!read(number, raw, longLines, input)) return;
    const zg::RecordLayout& layout = *input.layout;
    if (!check(number, layout, input.values)) return;
    report(number, layout, write(layout, input.values));
  }

  void finish() {
    progress_.clear();
    if (utf8Count_ != 0 && windows1252Count_ != 0)
      say("informação: a entrada mistura UTF-8 e Windows-1252; " +
          std::string(windows1252Count_ == 1 ? "a linha lida como Windows-1252 é a "
                                             : "as linhas lidas como "
                                               "Windows-1252 são ") +
          lineList(windows1252Lines_, windows1252Count_) + "; as outras com acentos foram lidas como UTF-8");
  }

  void countByteOrderMark() { ++utf8Count_; }

 private:
  // Every report line may quote the input: nothing of it may reach the terminal as a control.
  void say(const std::string& line) {
    progress_.clear();
    io_.out << printable(line) << '\n';
  }
  void notWritten(std::size_t number, const std::string& why) {
    ++outcome_.badLines;
    say("linha " + std::to_string(number) + ": " + why + " (linha não gravada)");
  }
  // A header that was not written: the other records of its block are not written either.
  void headerNotWritten(std::string_view code, std::size_t number) {
    const std::size_t block = zg::blockIndexOf(code);
    if (block == zg::kBlockCount || zg::kBlocks[block].opening != code || recordRole(code) != RecordRole::Header)
      return;
    headlessBlock_ = block;
    headlessLine_ = number;
  }

  // Read: the line as a record of a known type, or reported as not written.
  bool read(std::size_t number, std::string_view raw, std::span<const LongLine> longLines, InputLine& input) {
    if (nextLongLine_ < longLines.size() && longLines[nextLongLine_].number == number) {
      const LongLine& line = longLines[nextLongLine_++];
      headerNotWritten(zg::trimControls(line.start.substr(0, line.start.find('|'))), number);
      notWritten(number, "longa demais, com " + std::to_string(line.length) + " bytes (o máximo é " +
                             std::to_string(kMostLineBytes) + "); começa por \"" + firstCharacters(line.start, 80) +
                             "\"");
      return false;
    }
    const Encoding encoding = lineEncoding(raw, options_.encoding);
    if (options_.encoding == Encoding::Automatic && hasHighBytes(raw)) {
      if (encoding == Encoding::Utf8) {
        ++utf8Count_;
      } else if (++windows1252Count_ <= 20) {
        windows1252Lines_.push_back(number);
      }
    }
    input = parseInputLine(raw, encoding);
    if (input.kind == InputLine::Kind::Skipped) return false;
    if (input.kind == InputLine::Kind::Problem) {
      headerNotWritten(zg::trimControls(raw.substr(0, raw.find('|'))), number);
      ++outcome_.badLines;
      say("linha " + std::to_string(number) + (input.column != 0 ? ", coluna " + std::to_string(input.column) : "") +
          ": " + input.problem + " (linha não gravada)");
      return false;
    }
    const std::string_view code = input.layout->code;
    if (recordRole(code) == RecordRole::Header || zg::blockIndexOf(code) != headlessBlock_)
      headlessBlock_ = zg::kBlockCount;
    if (headlessBlock_ != zg::kBlockCount) {
      const zg::Block& block = zg::kBlocks[headlessBlock_];
      notWritten(number, "registro " + std::string(code) + " do bloco " + std::string(1, block.letter) +
                             ", cujo registro de abertura " + std::string(block.opening) + " (linha " +
                             std::to_string(headlessLine_) + ") não foi gravado");
      return false;
    }
    return true;
  }

  // Check: the values the library would change are warned of, or, with
  // --estrito, refuse the line.
  bool check(std::size_t number, const zg::RecordLayout& layout, const std::vector<std::string>& values) {
    const std::vector<ValueChange> changes = valueChanges(layout, values);
    if (options_.strict && !changes.empty()) {
      ++outcome_.badLines;
      for (const ValueChange& change : changes)
        say("linha " + std::to_string(number) + ", " + fieldName(layout, change.field) + ": " + change.message);
      say("linha " + std::to_string(number) + ": registro " + std::string(layout.code) +
          " recusado por --estrito: a biblioteca mudaria os valores acima (linha não gravada)");
      headerNotWritten(layout.code, number);
      return false;
    }
    for (const ValueChange& change : changes)
      if (change.warn)
        say("linha " + std::to_string(number) + ", " + fieldName(layout, change.field) + ": aviso: " + change.message);
    return true;
  }

  // Write: the dates in the regional form the library reads, then the session's writer.
  zg::RecordOutcome write(const zg::RecordLayout& layout, std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
      if (layout.fields[i].holds == zg::FieldContent::Date) values[i] = toRegionalDate(values[i], settings_);
    arguments_.assign(values.begin(), values.end());
    return session_.writeRecord(layout, arguments_);
  }

  // Report: what the library did with the record, in its own words.
  void report(std::size_t number, const zg::RecordLayout& layout, const zg::RecordOutcome& outcome) {
    const std::string head = "linha " + std::to_string(number) + ": registro " + std::string(layout.code);
    const auto observations = [&] {
      for (const zg::RecordItem& note : outcome.observations) say("    observação: " + observationText(note.text));
    };
    switch (outcome.status) {
      case zg::RecordStatus::Accepted:
        ++outcome_.accepted;
        if (outcome.observations.empty()) return;
        say(head + " gravado, com observações da biblioteca");
        observations();
        return;
      case zg::RecordStatus::NotWritten:
        ++outcome_.unwritten;
        say(head + " não gravado: falha ao escrever em " + utf8PathOf(outcome_.registerFile));
        break;
      case zg::RecordStatus::Rejected:
      case zg::RecordStatus::NoSession:
        ++outcome_.rejected;
        say(head + " rejeitado pela biblioteca");
        for (const zg::RecordItem& error : outcome.errors) say("    " + zg::toUtf8(error.text));
        observations();
        break;
    }
    headerNotWritten(layout.code, number);
  }

  zg::Session& session_;
  const GenerationOptions& options_;
  Io& io_;
  GenerationOutcome& outcome_;
  Progress progress_;
  const zg::platform::RegionalSettings settings_ = zg::platform::regionalSettings();
  std::vector<std::string_view> arguments_;
  std::size_t nextLongLine_ = 0;
  std::vector<std::size_t> windows1252Lines_;
  std::size_t utf8Count_ = 0, windows1252Count_ = 0;
  std::size_t headlessBlock_ = zg::kBlockCount;  // the block (in zg::kBlocks) whose header was not written
  std::size_t headlessLine_ = 0;                 // the line of that header
};

}  // namespace

GenerationOutcome generateRegister(const std::string& directory, std::string_view input,
                                   const GenerationOptions& options, Io& io, std::span<const LongLine> longLines) {
  GenerationOutcome outcome;
  bool marked = false;
  const std::string_view text = withoutByteOrderMark(input, options.encoding, marked);
  std::size_t total = 0;
  forEachLine(text, [&](std::size_t number, std::string_view) { total = number; });

  // A session of its own: the process-wide one behind the exports is not touched.
  zg::Session session;
  Notices notices{&io.err, {}};
  session.setNoticeSink({collectNotice, &notices});
  // Closes the session (writing the statistics), whatever happens.
  struct SessionEnd {
    zg::Session& session;
    ~SessionEnd() { session.finish(); }
  } sessionEnd{session};
  if (session.start(directory, directory) != 0 || !session.openQuietly()) {
    for (const std::string& notice : notices.texts)
      outcome.startProblem += (outcome.startProblem.empty() ? "" : "; ") + utf8PathOf(notice);
    return outcome;
  }
  outcome.started = true;
  outcome.registerFile = session.registerFilePath();
  outcome.errorFile = session.errorFilePath();
  outcome.logFile = session.logFilePath();

  Generation generation(session, options, io, outcome, total);
  if (marked) generation.countByteOrderMark();
  forEachLine(text, [&](std::size_t number, std::string_view raw) { generation.line(number, raw, longLines); });
  generation.finish();
  for (int row = 0; row < zg::RecordTypeTable::kRows; ++row)
    outcome.observed += static_cast<std::size_t>(session.recordTypes().row(row).observationCount);
  session.finish();  // the statistics are written now, so a failure to write them is counted
  outcome.writeFailures = session.failedWriteCount();
  for (const std::string& path : session.failedFiles()) outcome.failedFiles.insert(path);
  return outcome;
}

}  // namespace zeltra::tool
