#include "verify.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/cp1252.h"
#include "engine/fields.h"
#include "engine/record_types.h"
#include "records/record_index.h"
#include "state_registration.h"

namespace zeltra::tool {

namespace {

constexpr std::string_view kCodeDescription = "Tipo do registro";
constexpr std::string_view kSignaturePrefix = "EAD";
constexpr std::size_t kSignatureDigits = 256;

// One line of the file as read: its text without the line end, and which line end it had.
struct RegisterLine {
  std::size_t number;
  std::string_view text;
  bool cr;  // the text was followed by CR
  bool lf;  // ... and by LF
};

std::vector<RegisterLine> splitLines(std::string_view bytes) {
  std::vector<RegisterLine> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view text = bytes.substr(0, end);
    const bool cr = text.ends_with('\r');
    if (cr) text.remove_suffix(1);
    lines.push_back({lines.size() + 1, text, cr, end != std::string_view::npos});
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// The layout of a line's record code: three-character codes first (R01..R07), then two.
const zg::RecordLayout* layoutOf(std::string_view text) {
  for (const std::size_t length : {std::size_t{3}, std::size_t{2}})
    if (text.size() >= length)
      if (const zg::RecordLayout* layout = zg::findRecordLayout(text.substr(0, length))) return layout;
  return nullptr;
}

// How much of a line with an unknown code is its code: three characters when
// a three-character code begins with the same two, else two.
std::size_t unknownCodeLength(std::string_view text) {
  for (const zg::RecordIndexEntry& entry : zg::recordIndex())
    if (entry.code.size() == 3 && text.size() >= 3 && text.starts_with(entry.code.substr(0, 2))) return 3;
  return 2;
}

bool isSignatureLine(std::string_view text) { return text.starts_with(kSignaturePrefix); }

bool isValidSignature(std::string_view text) {
  if (text.size() != kSignaturePrefix.size() + kSignatureDigits) return false;
  return std::all_of(text.begin() + kSignaturePrefix.size(), text.end(), [](char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
  });
}

// Bytes that Windows-1252 leaves unassigned.
bool isUnassignedByte(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 && zg::cp1252_detail::kHighControls[byte - 0x80] == 0;
}

std::string hexByte(unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

// A Windows-1252 value for the UTF-8 output, control characters written as \xNN.
std::string shown(std::string_view value) {
  std::string visible;
  for (const char ch : value) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20)
      visible += "\\x" + hexByte(byte).substr(2);
    else
      visible += ch;
  }
  return "\"" + zg::toUtf8(visible) + "\"";
}

std::string twoDigits(std::size_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

// A field of a layout placed in the line: field 1 is the record code.
struct FieldSpan {
  std::size_t number;
  std::size_t first, last;
  std::string_view description;   // Windows-1252, or the code field's own
  const zg::FieldLayout* layout;  // nullptr for the record code
  std::size_t index;              // in the layout's fields
};

std::vector<FieldSpan> spansOf(const zg::RecordLayout& layout) {
  std::vector<FieldSpan> spans;
  spans.push_back({1, 1, layout.code.size(), kCodeDescription, nullptr, 0});
  std::size_t position = layout.code.size() + 1;
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const zg::FieldLayout& field = layout.fields[i];
    spans.push_back({i + 2, position, position + field.width - 1, field.description, &field, i});
    position += field.width;
  }
  return spans;
}

// The writer's error text without its "-N   " and its closing " :: ".
std::string checkMessage(std::string_view message) {
  if (message.starts_with('-')) {
    message.remove_prefix(1);
    while (!message.empty() && zg::isDigitChar(static_cast<unsigned char>(message.front()))) message.remove_prefix(1);
  }
  while (!message.empty() && (message.front() == ' ' || message.back() == ' ' || message.back() == ':')) {
    if (message.front() == ' ')
      message.remove_prefix(1);
    else
      message.remove_suffix(1);
  }
  return zg::toUtf8(message);
}

// The prescribed order of the record types, seen as blocks: the block letters
// in the order their first record type takes in the table, and each block's
// header and trailer.
class BlockPlan {
 public:
  enum class Role { Header, Detail, Trailer };
  struct Block {
    char letter;
    std::string_view header;   // empty when the block has none
    std::string_view trailer;  // empty when the block has none
  };

  BlockPlan() {
    for (int row = 1; row < zg::RecordTypeTable::kRows; ++row) {
      const std::string_view code = zg::RecordTypeTable::orderedCode(row);
      if (blocks_.empty() || blocks_.back().letter != code.front()) blocks_.push_back({code.front(), {}, {}});
      if (roleOf(code) == Role::Header) blocks_.back().header = code;
      if (roleOf(code) == Role::Trailer) blocks_.back().trailer = code;
    }
  }

  static Role roleOf(std::string_view code) {
    const zg::RecordLayout* layout = zg::findRecordLayout(code);
    if (layout != nullptr && !layout->countedCodes.empty()) return Role::Trailer;
    return code.size() == 2 && code[1] == '1' ? Role::Header : Role::Detail;
  }
  std::size_t blockOf(std::string_view code) const {
    for (std::size_t i = 0; i < blocks_.size(); ++i)
      if (blocks_[i].letter == code.front()) return i;
    return blocks_.size();
  }
  const Block& block(std::size_t i) const { return blocks_[i]; }
  std::string orderText() const {
    std::string text;
    for (const Block& block : blocks_) (text += text.empty() ? "" : ", ") += block.letter;
    return text;
  }

 private:
  std::vector<Block> blocks_;
};

const BlockPlan& blockPlan() {
  static const BlockPlan plan;
  return plan;
}

class Verifier {
 public:
  explicit Verifier(std::string_view bytes) : lines_(splitLines(bytes)) {}

  std::vector<Problem> run() {
    if (lines_.empty()) add(0, 0, 0, "arquivo vazio: nenhuma linha");
    for (const RegisterLine& line : lines_) checkLine(line);
    closeBlock();
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return std::move(problems_);
  }

 private:
  void add(Problem problem) { problems_.push_back(std::move(problem)); }
  // A problem of the line outside any field (positions 0 when it has none).
  void add(std::size_t line, std::size_t first, std::size_t last, std::string message) {
    add({line, first, last, 0, {}, std::move(message)});
  }
  void add(const RegisterLine& line, const FieldSpan& span, std::string message) {
    add({line.number, span.first, span.last, span.number, zg::toUtf8(span.description), std::move(message)});
  }

  void checkLine(const RegisterLine& line) {
    const bool last = line.number == lines_.size();
    const bool signature = isSignatureLine(line.text);
    checkLineEnd(line, signature);
    if (signature) {
      if (!isValidSignature(line.text))
        add(line.number, 1, line.text.size(),
            "assinatura malformada: \"EAD\" seguido de " + std::to_string(kSignatureDigits) + " dígitos hexadecimais");
      if (!last) add(line.number, 1, 3, "a assinatura EAD só pode ser a última linha do arquivo");
      return;
    }
    const zg::RecordLayout* layout = layoutOf(line.text);
    const std::vector<FieldSpan> spans = layout ? spansOf(*layout) : std::vector<FieldSpan>{};
    checkBytes(line, spans);
    if (layout == nullptr) {
      const std::string_view code = line.text.substr(0, std::min(line.text.size(), unknownCodeLength(line.text)));
      add({line.number, 1, std::max<std::size_t>(code.size(), 1), 1, std::string(kCodeDescription),
           line.text.empty() ? "linha vazia" : "código de registro desconhecido: " + shown(code)});
      return;
    }
    const bool wholeLine = checkLength(line, *layout, spans);
    if (wholeLine) checkFields(line, *layout, spans);
    checkOrder(line, *layout, spans, wholeLine);
  }

  // Every line ends in CR LF; the signature, the file's last line, may end without one.
  void checkLineEnd(const RegisterLine& line, bool signature) {
    const std::size_t at = line.text.size() + 1;
    if (line.lf && !line.cr) add(line.number, at, at, "fim de linha só com LF; as linhas terminam em CR LF");
    if (!line.lf && !signature)
      add(line.number, at, at, line.cr ? "a última linha termina em CR sem LF" : "a última linha não termina em CR LF");
  }

  void checkBytes(const RegisterLine& line, const std::vector<FieldSpan>& spans) {
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(line.text[i]);
      std::string message;
      if (byte < 0x20)
        message = "caractere de controle " + hexByte(byte) + " na posição " + std::to_string(i + 1);
      else if (isUnassignedByte(byte))
        message =
            "o byte " + hexByte(byte) + " na posição " + std::to_string(i + 1) + " não é caractere do Windows-1252";
      else
        continue;
      const auto span = std::find_if(spans.begin(), spans.end(),
                                     [&](const FieldSpan& s) { return i + 1 >= s.first && i + 1 <= s.last; });
      if (span != spans.end())
        add(line, *span, std::move(message));
      else
        add(line.number, i + 1, i + 1, std::move(message));
    }
  }

  // True when the line has exactly the layout's length.
  bool checkLength(const RegisterLine& line, const zg::RecordLayout& layout, const std::vector<FieldSpan>& spans) {
    const std::size_t length = line.text.size(), expected = layout.lineLength();
    if (length == expected) return true;
    std::string message = "linha com " + std::to_string(length) + " caracteres; o registro " +
                          std::string(layout.code) + " tem " + std::to_string(expected);
    if (length < expected) {
      const auto cut = std::find_if(spans.begin(), spans.end(), [&](const FieldSpan& s) { return s.last > length; });
      add(line, *cut, message + " (este campo fica incompleto)");
    } else {
      add({line.number,
           expected + 1,
           length,
           0,
           {},
           message + " (sobram " + std::to_string(length - expected) + " depois do último campo)"});
    }
    return false;
  }

  void checkFields(const RegisterLine& line, const zg::RecordLayout& layout, const std::vector<FieldSpan>& spans) {
    for (const FieldSpan& span : spans) {
      if (span.layout == nullptr) continue;
      const std::string_view value = line.text.substr(span.first - 1, span.layout->width);
      if (span.layout->kind != zg::FieldKind::Alpha && !std::all_of(value.begin(), value.end(), [](char ch) {
            return zg::isDigitChar(static_cast<unsigned char>(ch));
          })) {
        add(line, span, "campo numérico com caractere que não é dígito: " + shown(value));
        continue;
      }
      bool checked = false;
      for (const zg::CheckLayout& check : layout.checks) {
        if (check.field != span.index) continue;
        checked = true;
        if (!check.valid(value)) add(line, span, checkMessage(check.message) + ": " + shown(value));
      }
      if (!checked && span.layout->kind == zg::FieldKind::Date && !zg::isValidFileDate(value))
        add(line, span, "data inválida (AAAAMMDD): " + shown(value));
    }
  }

  void checkOrder(const RegisterLine& line, const zg::RecordLayout& layout, const std::vector<FieldSpan>& spans,
                  bool wholeLine) {
    const BlockPlan& plan = blockPlan();
    const std::string code(layout.code);
    const std::size_t block = plan.blockOf(code);
    const BlockPlan::Role role = BlockPlan::roleOf(code);
    const BlockPlan::Block& own = plan.block(block);
    const FieldSpan& codeSpan = spans.front();
    const std::string letter(1, own.letter);

    if (current_ && block < *current_) {
      add(line, codeSpan,
          "registro " + code + " do bloco " + letter + " fora de ordem: vem depois do bloco " +
              std::string(1, plan.block(*current_).letter) + " (ordem dos blocos: " + plan.orderText() + ")");
      return;
    }
    if (!current_ || block > *current_) {
      closeBlock();
      current_ = block;
      counts_.clear();
      phase_ = role;
      if (!own.header.empty() && role != BlockPlan::Role::Header)
        add(line, codeSpan, "o bloco " + letter + " começa sem o registro de abertura " + std::string(own.header));
    } else if (role == BlockPlan::Role::Header) {
      add(line, codeSpan, "registro de abertura " + code + " fora do início do bloco " + letter);
    } else if (phase_ == BlockPlan::Role::Trailer) {
      add(line, codeSpan,
          "registro " + code + " depois do registro de encerramento " + std::string(own.trailer) + " do bloco " +
              letter);
    } else {
      phase_ = role;
    }
    lastLineOfBlock_ = line.number;
    ++counts_[code];

    if (role != BlockPlan::Role::Trailer || !wholeLine) return;
    const std::size_t firstCount = layout.argumentCount();
    for (std::size_t i = 0; i < layout.countedCodes.size(); ++i) {
      const FieldSpan& span = spans[firstCount + i + 1];
      const std::string_view value = line.text.substr(span.first - 1, span.layout->width);
      if (!std::all_of(value.begin(), value.end(),
                       [](char ch) { return zg::isDigitChar(static_cast<unsigned char>(ch)); }))
        continue;  // reported as a numeric field already
      const std::string counted(layout.countedCodes[i]);
      const std::size_t found = counts_[counted];
      if (std::stoull(std::string(value)) != found)
        add(line, span,
            "informa " + std::to_string(std::stoull(std::string(value))) + "; o bloco " + letter + " tem " +
                std::to_string(found) + (found == 1 ? " registro " : " registros ") + counted);
    }
  }

  // The block in progress ends: its trailer must have been its last record.
  void closeBlock() {
    if (!current_) return;
    const BlockPlan::Block& block = blockPlan().block(*current_);
    if (!block.trailer.empty() && phase_ != BlockPlan::Role::Trailer)
      add(lastLineOfBlock_, 0, 0,
          "o bloco " + std::string(1, block.letter) + " termina nesta linha sem o registro de encerramento " +
              std::string(block.trailer));
    current_.reset();
  }

  std::vector<RegisterLine> lines_;
  std::vector<Problem> problems_;
  std::optional<std::size_t> current_;  // block of the records seen last
  BlockPlan::Role phase_ = BlockPlan::Role::Header;
  std::size_t lastLineOfBlock_ = 0;
  std::map<std::string, std::size_t> counts_;  // records of each code in the current block
};

}  // namespace

std::vector<Problem> verifyRegister(std::string_view bytes) { return Verifier(bytes).run(); }

std::string describe(const Problem& problem) {
  if (problem.line == 0) return problem.message;
  std::string text = "linha " + std::to_string(problem.line);
  if (problem.field != 0) text += ", campo " + twoDigits(problem.field);
  if (problem.first != 0)
    text += problem.first == problem.last
                ? ", posição " + std::to_string(problem.first)
                : ", posições " + std::to_string(problem.first) + "-" + std::to_string(problem.last);
  if (!problem.description.empty()) text += " (" + problem.description + ")";
  return text + ": " + problem.message;
}

std::size_t countLines(std::string_view bytes) { return splitLines(bytes).size(); }

std::string blockOrderText() { return blockPlan().orderText(); }

std::string trailerCountsText() {
  std::string text;
  for (int row = 1; row < zg::RecordTypeTable::kRows; ++row) {
    const zg::RecordLayout* layout = zg::findRecordLayout(zg::RecordTypeTable::orderedCode(row));
    if (layout == nullptr || layout->countedCodes.empty()) continue;
    (text += text.empty() ? "" : "; ") += std::string(layout->code) + ": ";
    for (std::size_t i = 0; i < layout->countedCodes.size(); ++i)
      (text += i == 0 ? "" : " e ") += layout->countedCodes[i];
  }
  return text;
}

void explainRegister(std::string_view bytes, std::size_t onlyLine, std::ostream& out, std::string_view state) {
  for (const RegisterLine& line : splitLines(bytes)) {
    if (onlyLine != 0 && line.number != onlyLine) continue;
    const std::string head = "linha " + std::to_string(line.number) + ": ";
    const std::string length = std::to_string(line.text.size()) + " caracteres";
    if (isSignatureLine(line.text)) {
      out << head << "assinatura EAD, " << length << '\n';
      continue;
    }
    const zg::RecordLayout* layout = layoutOf(line.text);
    if (layout == nullptr) {
      out << head << "código de registro desconhecido, " << length << ": " << shown(line.text) << '\n';
      continue;
    }
    out << head << "registro " << layout->code << ", " << length;
    if (line.text.size() != layout->lineLength()) out << " (o registro tem " << layout->lineLength() << ")";
    out << '\n';
    for (const FieldSpan& span : spansOf(*layout)) {
      std::string positions = std::to_string(span.first) + "-" + std::to_string(span.last);
      positions.resize(std::max<std::size_t>(positions.size(), 9), ' ');
      out << "  " << twoDigits(span.number) << "  " << positions << zg::toUtf8(span.description) << ": ";
      if (span.first > line.text.size()) {
        out << "(ausente)\n";
        continue;
      }
      const std::size_t width = span.last - span.first + 1;
      const std::string_view value = line.text.substr(span.first - 1, width);
      out << shown(value) << (value.size() < width ? " (incompleto)" : "");
      if (!state.empty() && span.layout != nullptr && value.size() == width)
        if (const std::string note = stateRegistrationNote(*span.layout, value, state); !note.empty())
          out << " (" << note << ")";
      out << '\n';
    }
    if (line.text.size() > layout->lineLength()) {
      std::string positions = std::to_string(layout->lineLength() + 1) + "-" + std::to_string(line.text.size());
      positions.resize(std::max<std::size_t>(positions.size(), 9), ' ');
      out << "  --  " << positions << "além do último campo: " << shown(line.text.substr(layout->lineLength())) << '\n';
    }
  }
}

}  // namespace zeltra::tool
