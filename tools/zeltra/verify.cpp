/*
 * Checks a register file line by line, reports each problem through a callback and returns a
 * summary. Verifier::run pulls lines from LineReader, which also feeds an MD5 digest when a public
 * key is given. checkLine converts UTF-8 lines, then checks line ends, the signature, bytes,
 * length, fields and block order, and holds each line's problems in pending_ until flushLine sends
 * them. Block state (current_, phase_, counts_) carries across lines, so closeBlock can report a
 * missing trailer and trailers can compare their counts. After the last line, run adds the
 * problems that concern the file as a whole.
 */
#include "verify.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "blocks.h"
#include "engine/blocks.h"
#include "engine/fields.h"
#include "line_reader.h"
#include "platform/ascii.h"
#include "platform/cp1252.h"
#include "records/record_index.h"
#include "reference.h"

namespace zeltra::tool {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Records every finished file holds, with why.
struct RequiredRecord {
  std::string_view code;
  std::string_view what;
};
// Each code listed here must be in seen_ when the file ends, or run reports a file-level problem
// that names it together with its reason.
constexpr RequiredRecord kRequiredRecords[] = {
    {"U1", "a identificação do estabelecimento, último registro do arquivo"},
};

// How much of a line with an unknown code is its code: three characters when
// a three-character code begins with the same two, else two.
std::size_t unknownCodeLength(std::string_view text) {
  // A line that begins with the first two characters of any three-character code takes three
  // characters as its code; anything else takes two, and a line of fewer than three characters
  // also takes two.
  for (const zg::RecordIndexEntry& entry : zg::recordIndex())
    if (entry.code.size() == 3 && text.size() >= 3 && text.starts_with(entry.code.substr(0, 2))) return 3;
  return 2;
}

// A text that is valid UTF-8 with at least one character of two or more
// bytes, converted to Windows-1252; nullopt for anything else.
std::optional<std::string> fromUtf8Text(std::string_view text) {
  // Pure ASCII gives nullopt, because it reads the same in both encodings, so only text with
  // multibyte characters is ever converted.
  if (std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
    return std::nullopt;
  return zg::fromUtf8(text);
}

class Verifier {
 public:
  Verifier(const VerifyOptions& options, const std::function<void(const Problem&)>& report)
      : options_(options), report_(report) {}

  VerifySummary run(std::istream& in) {
    // The digest exists only when a public key was given; LineReader feeds it the bytes it reads,
    // and checkSignature checks the signature against it.
    std::optional<assinador::Md5> digest;
    if (options_.publicKey != nullptr) digest.emplace();
    LineReader reader(in, digest ? &*digest : nullptr);
    RegisterLine line;
    while (reader.next(line)) {
      // Flushing after each line keeps problems in line order, and a missing trailer emitted by
      // closeBlock during the next line still comes out before that line's own problems.
      checkLine(line, digest ? &*digest : nullptr);
      flushLine();
    }
    // The number of the last line read is taken as the file's line count.
    summary_.lines = line.number;
    if (summary_.lines == 0) emit({0, true, 0, 0, 0, {}, "arquivo vazio: nenhuma linha"});
    // Called after the loop so that a missing trailer in the last block is still reported.
    closeBlock();
    for (const RequiredRecord& required : kRequiredRecords)
      if (!seen_.contains(std::string(required.code)))
        emit({0,
              true,
              0,
              0,
              0,
              {},
              "falta o registro " + std::string(required.code) + " (" + std::string(required.what) + ")"});
    // A missing signature is a problem only when a key was asked for; hasSignature is set even for
    // a malformed last line, so that case is not reported twice.
    if (options_.publicKey != nullptr && !summary_.hasSignature)
      emit({0, true, 0, 0, 0, {}, "o arquivo não termina em uma linha de assinatura EAD"});
    return summary_;
  }

 private:
  // Problems of the line being checked wait here, up to kProblemsPerLine.
  void add(Problem problem) {
    // Every problem counts in summary_.problems even when it is not listed; once pending_ holds
    // kProblemsPerLine problems, only overflow_ grows.
    ++summary_.problems;
    if (pending_.size() < kProblemsPerLine)
      pending_.push_back(std::move(problem));
    else
      ++overflow_;
  }
  void add(std::size_t line, std::size_t first, std::size_t last, std::string message) {
    add({line, false, first, last, 0, {}, std::move(message)});
  }
  void add(const RegisterLine& line, const FieldSpan& span, std::string message) {
    add({line.number, false, span.first, span.last, span.number, zg::toUtf8(span.description), std::move(message)});
  }
  void inform(std::size_t line, std::string message) {
    // Informational entries are neither counted in summary_.problems nor capped by
    // kProblemsPerLine; the final true marks them, so ProblemPrinter never counts them against its
    // limit.
    Problem information{line, false, 0, 0, 0, {}, std::move(message), true};
    pending_.push_back(std::move(information));
  }
  // A problem of another line than the one being checked goes out at once.
  void emit(Problem problem) {
    // Goes straight to the callback, bypassing pending_, for problems of lines already flushed or
    // of the file as a whole.
    ++summary_.problems;
    report_(problem);
  }
  void flushLine() {
    for (const Problem& problem : pending_) report_(problem);
    if (overflow_ != 0) {
      // overflow_ grows only after pending_ is full, and the note takes its line number from the
      // last pending problem; the note is not counted again, because add already counted each
      // hidden problem.
      report_({pending_.back().line,
               false,
               0,
               0,
               0,
               {},
               "mais " + std::to_string(overflow_) + (overflow_ == 1 ? " problema" : " problemas") +
                   " nesta linha (não listados)"});
    }
    pending_.clear();
    overflow_ = 0;
  }

  void checkLine(const RegisterLine& read, assinador::Md5* digest) {
    // The copy lets BOM removal and conversion change only this local view; once converted,
    // line.text points into converted, which lives until the function returns.
    RegisterLine line = read;
    std::string converted;
    // A UTF-8 byte-order mark, or a line in UTF-8, is one problem of the file;
    // the line is then checked as the Windows-1252 text it stands for.
    if (line.number == 1 && line.text.starts_with(kByteOrderMark)) {
      // Once the mark is seen, every later UTF-8 line is converted without the length test in
      // fitsAsWindows1252.
      marked_ = true;
      add(1, 1, 3,
          "o arquivo está em UTF-8: começa pela marca BOM (EF BB BF); o arquivo de registro é Windows-1252, um "
          "byte por caractere, sem marca (as linhas são conferidas convertidas)");
      line.text.remove_prefix(kByteOrderMark.size());
      // Dropping the three mark bytes from the length makes later positions and the length check
      // behave as if the mark were absent.
      line.length -= kByteOrderMark.size();
    }
    // Only lines within kKeptBytes are candidates for conversion.
    if (line.length <= kKeptBytes) {
      if (const auto text = fromUtf8Text(line.text); text && (marked_ || fitsAsWindows1252(line.text, *text))) {
        // The post-increment counts every converted line, but only the first one yields a problem,
        // and none at all when the BOM problem already covers the file.
        if (summary_.utf8Lines++ == 0 && !marked_)
          add(line.number, 0, 0,
              "texto em UTF-8: o arquivo de registro é Windows-1252, um byte por caractere (as linhas em "
              "UTF-8 são conferidas convertidas; só esta é apontada)");
        converted = *text;
        line.text = converted;
        line.length = converted.size();
      }
    }

    // The signature line is recognised before any layout lookup; its line end is still checked,
    // and then it leaves by its own path.
    const bool signature = isSignatureLine(line.text);
    checkLineEnd(line, signature);
    if (signature) {
      checkSignature(line, digest);
      return;
    }
    const zg::RecordLayout* layout = layoutOf(line.text);
    // An unknown code gives no spans, so checkBytes and checkUtf8Letters report bare positions
    // instead of fields.
    const std::vector<FieldSpan> spans = layout ? spansOf(*layout) : std::vector<FieldSpan>{};
    checkBytes(line, spans);
    checkUtf8Letters(line, spans);
    if (layout == nullptr) {
      // An empty line gives an empty code; max keeps the reported range at position 1..1, and the
      // message then says "linha vazia".
      const std::string_view code = line.text.substr(0, std::min(line.text.size(), unknownCodeLength(line.text)));
      add({line.number, false, 1, std::max<std::size_t>(code.size(), 1), 1, std::string(kCodeDescription),
           line.length == 0 ? "linha vazia" : "código de registro desconhecido: " + shown(code) + codeHint(code)});
      return;
    }
    // Only known codes are recorded, whether or not the line has the right length.
    seen_.insert(std::string(layout->code));
    // Field offsets mean something only at the exact length, so fields are checked only then;
    // order is always checked, but trailer counts only on whole lines.
    const bool wholeLine = checkLength(line, *layout, spans);
    if (wholeLine) checkFields(line, *layout, spans);
    checkOrder(line, *layout, spans, wholeLine);
  }

  // True when the UTF-8 text, read as Windows-1252, has the wrong length for
  // its record and its conversion the right one: a register line in UTF-8.
  static bool fitsAsWindows1252(std::string_view raw, std::string_view converted) {
    // The layout comes from the converted text. For a 100-character record with one accented
    // letter, the raw line has 101 bytes and the conversion 100, so the conversion is taken.
    const zg::RecordLayout* layout = layoutOf(converted);
    if (layout == nullptr) return false;
    return raw.size() != layout->lineLength() && converted.size() == layout->lineLength();
  }

  void checkSignature(const RegisterLine& line, assinador::Md5* digest) {
    // A signature anywhere but on the last line is reported and nothing more is checked on that
    // line.
    if (!line.last) {
      add(line.number, 1, 3, "a assinatura EAD só pode ser a última linha do arquivo");
      return;
    }
    summary_.hasSignature = true;
    if (!assinador::isEadLine(line.text)) {
      add(line.number, 1, line.length,
          "assinatura malformada: \"EAD\" seguido de " + std::to_string(assinador::kSignatureDigits) +
              " dígitos hexadecimais");
      return;
    }
    const std::string_view digits = line.text.substr(kSignaturePrefix.size());
    // Without a key, an all-zero signature is still a problem; any other signature gets only an
    // informational note.
    if (digest == nullptr) {
      if (digits.find_first_not_of('0') == std::string_view::npos)
        add(line.number, 4, line.length, "assinatura EAD só com zeros: não é a assinatura de arquivo algum");
      else
        inform(line.number, "assinatura não conferida (informe a chave pública com --chave-publica para conferi-la)");
      return;
    }
    summary_.signatureChecked = true;
    // The digest covers the bytes LineReader fed it before this line, and that is what the
    // signature is checked against.
    summary_.signatureValid = assinador::verify(digest->digest(), digits, *options_.publicKey);
    if (summary_.signatureValid)
      inform(line.number, "assinatura EAD conferida com a chave pública: confere com os bytes antes desta linha");
    else
      add(line.number, 4, line.length,
          "a assinatura EAD não confere com a chave pública: o arquivo foi alterado depois de assinado, ou "
          "foi assinado com outra chave");
  }

  // Every line ends in CR LF, the signature too.
  void checkLineEnd(const RegisterLine& line, bool signature) {
    // The position right after the text, where the line end should start; a 100-character line
    // reports position 101.
    const std::size_t at = line.length + 1;
    if (line.lf && !line.cr) add(line.number, at, at, "fim de linha só com LF; as linhas terminam em CR LF");
    // A line without LF is named as the last line, or as the signature line, in the message.
    if (!line.lf) {
      const std::string which = signature ? "a linha de assinatura EAD" : "a última linha";
      add(line.number, at, at, which + (line.cr ? " termina em CR sem LF" : " não termina em CR LF"));
    }
  }

  void checkBytes(const RegisterLine& line, const std::vector<FieldSpan>& spans) {
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(line.text[i]);
      // Control bytes below 0x20 and other rejected bytes get different messages; each one goes to
      // the field that holds its 1-based position when there is one.
      if (!isBadByte(byte)) continue;
      std::string message =
          byte < 0x20
              ? "caractere de controle " + hexByte(byte) + " na posição " + std::to_string(i + 1)
              : "o byte " + hexByte(byte) + " na posição " + std::to_string(i + 1) + " não é caractere do Windows-1252";
      const auto span = std::find_if(spans.begin(), spans.end(),
                                     [&](const FieldSpan& s) { return i + 1 >= s.first && i + 1 <= s.last; });
      if (span != spans.end())
        add(line, *span, std::move(message));
      else
        add(line.number, i + 1, i + 1, std::move(message));
    }
    // Bad bytes past kKeptBytes are known only by the count LineReader gives, so they make one
    // problem spanning from kKeptBytes+1 to the end of the line.
    if (line.badLater != 0)
      add(line.number, kKeptBytes + 1, line.length,
          std::to_string(line.badLater) + " caracteres de controle ou bytes fora do Windows-1252 depois da posição " +
              std::to_string(kKeptBytes));
  }

  // Letters written in UTF-8 by a program that took them for Windows-1252
  // ("CartÃ£o"): the line keeps its length, so only the bytes show it. One
  // problem for each field (or position, outside the fields) that has them.
  void checkUtf8Letters(const RegisterLine& line, const std::vector<FieldSpan>& spans) {
    std::size_t reportedUpTo = 0;
    // Stepping by 2 skips the pair just reported; comparing the 0-based at with the field's
    // 1-based last skips exactly the remaining pairs of a field already reported, so each field
    // yields at most one problem.
    for (std::size_t at = 0; (at = utf8LetterAt(line.text, at)) != std::string_view::npos; at += 2) {
      if (at < reportedUpTo) continue;
      const std::string_view pair = line.text.substr(at, 2);
      const std::string message =
          "letra em UTF-8 num arquivo Windows-1252: " + shown(pair) + " é \"" + std::string(pair) +
          "\" gravado em UTF-8 (dois bytes, " + hexByte(static_cast<unsigned char>(pair[0])) + " " +
          hexByte(static_cast<unsigned char>(pair[1])) + "); o arquivo de registro tem um byte por caractere";
      const auto span = std::find_if(spans.begin(), spans.end(),
                                     [&](const FieldSpan& s) { return at + 1 >= s.first && at + 1 <= s.last; });
      if (span != spans.end()) {
        add(line, *span, message);
        reportedUpTo = span->last;
      } else {
        add(line.number, at + 1, at + 2, message);
      }
    }
  }

  // True when the line has exactly the layout's length.
  bool checkLength(const RegisterLine& line, const zg::RecordLayout& layout, const std::vector<FieldSpan>& spans) {
    const std::size_t length = line.length, expected = layout.lineLength();
    if (length == expected) return true;
    std::string message = "linha com " + std::to_string(length) + " caracteres; o registro " +
                          std::string(layout.code) + " tem " + std::to_string(expected);
    if (length < expected) {
      // Points at the first field that ends past the line's end; with a 95-character line and a
      // field at 90..100, that field is flagged.
      const auto cut = std::find_if(spans.begin(), spans.end(), [&](const FieldSpan& s) { return s.last > length; });
      add(line, *cut, message + " (este campo fica incompleto)");
    } else {
      // The surplus range runs from expected+1 to the line's length; field number 0 means no
      // field.
      add({line.number,
           false,
           expected + 1,
           length,
           0,
           {},
           message + " (sobram " + std::to_string(length - expected) + " depois do último campo)"});
    }
    return false;
  }

  void checkFields(const RegisterLine& line, const zg::RecordLayout& layout, const std::vector<FieldSpan>& spans) {
    const RecordRole role = recordRole(layout.code);
    for (const FieldSpan& span : spans) {
      if (span.layout == nullptr) continue;
      const std::string_view value = line.text.substr(span.first - 1, span.layout->width);
      // A non-digit in a numeric or date field is reported, and that field's other checks are
      // skipped.
      if (span.layout->kind != zg::FieldKind::Alpha && !zg::allDigits(value)) {
        add(line, span, "campo numérico com caractere que não é dígito: " + shown(value));
        continue;
      }
      // Headers, trailers and U1 name the establishment: its CNPJ cannot be left out.
      if (span.index == 0 && role != RecordRole::Detail && value.find_first_not_of(" 0") == std::string::npos) {
        add(line, span, "CNPJ em branco: " + shown(value));
        continue;
      }
      bool checked = false;
      // Every check on this field runs, and each failure is a separate problem; a date field with
      // no check of its own gets the generic date test.
      for (const zg::CheckLayout& check : layout.checks) {
        if (check.field != span.index) continue;
        checked = true;
        if (!check.valid(value)) add(line, span, checkMessage(check) + ": " + shown(value));
      }
      if (!checked && span.layout->kind == zg::FieldKind::Date && !zg::isValidFileDate(value))
        add(line, span, "data inválida (AAAAMMDD): " + shown(value));
    }
  }

  void checkOrder(const RegisterLine& line, const zg::RecordLayout& layout, const std::vector<FieldSpan>& spans,
                  bool wholeLine) {
    const std::string code(layout.code);
    const std::size_t block = zg::blockIndexOf(code);
    const RecordRole role = recordRole(code);
    const zg::Block& own = zg::kBlocks[block];
    const FieldSpan& codeSpan = spans.front();
    const std::string letter(1, own.letter);

    // A record from an earlier block is reported and kept out of the block state, so phase_,
    // counts_ and lastLineOfBlock_ stay those of the current block.
    if (current_ && block < *current_) {
      add(line, codeSpan,
          "registro " + code + " do bloco " + letter + " fora de ordem: vem depois do bloco " +
              std::string(1, zg::kBlocks[*current_].letter) + " (ordem dos blocos: " + blockOrderText() + ")");
      return;
    }
    // On the first record, or when the block advances, the previous block is closed (which may
    // emit its missing trailer), counts_ restart, and the phase takes this record's role; a block
    // that has an opening record must start with it.
    if (!current_ || block > *current_) {
      closeBlock();
      current_ = block;
      counts_.clear();
      phase_ = role;
      if (!own.opening.empty() && !zg::opensBlock(role))
        add(line, codeSpan, "o bloco " + letter + " começa sem o registro de abertura " + std::string(own.opening));
    } else if (zg::opensBlock(role)) {
      add(line, codeSpan, "registro de abertura " + code + " fora do início do bloco " + letter);
    } else if (phase_ == RecordRole::Trailer) {
      add(line, codeSpan,
          "registro " + code + " depois do registro de encerramento " + std::string(own.trailer) + " do bloco " +
              letter);
    } else {
      phase_ = role;
    }
    // Misplaced openings and records after the trailer are still counted; only records from an
    // earlier block are left out.
    lastLineOfBlock_ = line.number;
    ++counts_[code];

    // Counts are compared only for trailers of exact length, so the count fields are read at their
    // true offsets.
    if (role != RecordRole::Trailer || !wholeLine) return;
    const std::size_t firstCount = layout.argumentCount();
    for (std::size_t i = 0; i < layout.countedCodes.size(); ++i) {
      // Count fields follow the argument fields, and +1 skips the code span at index 0: with two
      // arguments, the first count is spans[3].
      const FieldSpan& span = spans[firstCount + i + 1];
      const std::string_view value = line.text.substr(span.first - 1, span.layout->width);
      if (!zg::allDigits(value)) continue;  // reported as a numeric field already
      const std::string counted(layout.countedCodes[i]);
      // operator[] yields zero for a code the block never held, so a trailer that declares such
      // records is reported.
      const std::size_t found = counts_[counted];
      if (std::stoull(std::string(value)) != found)
        add(line, span,
            "informa " + std::to_string(std::stoull(std::string(value))) + "; o bloco " + letter + " tem " +
                std::to_string(found) + (found == 1 ? " registro " : " registros ") + counted);
    }
  }

  // The block in progress ends: its trailer must have been its last record.
  // The problem belongs to a line already reported, so it goes out at once.
  void closeBlock() {
    if (!current_) return;
    const zg::Block& block = zg::kBlocks[*current_];
    // Blocks without a trailer never report here.
    if (!block.trailer.empty() && phase_ != RecordRole::Trailer)
      emit({lastLineOfBlock_,
            false,
            0,
            0,
            0,
            {},
            "o bloco " + std::string(1, block.letter) + " termina nesta linha sem o registro de encerramento " +
                std::string(block.trailer)});
    // Resetting makes a second call do nothing; run calls closeBlock once more after the loop, and
    // a new block sets current_ again.
    current_.reset();
  }

  // Both are references, so the options and the callback must outlive the Verifier; the temporary
  // in verifyRegister meets this.
  const VerifyOptions& options_;
  const std::function<void(const Problem&)>& report_;
  VerifySummary summary_;
  std::vector<Problem> pending_;  // of the line being checked
  std::size_t overflow_ = 0;
  bool marked_ = false;                 // the file began with a UTF-8 byte-order mark
  std::optional<std::size_t> current_;  // block of the records seen last
  // Only a starting value: the first record of each block replaces it before it is read.
  RecordRole phase_ = RecordRole::Header;
  std::size_t lastLineOfBlock_ = 0;
  std::map<std::string, std::size_t> counts_;  // records of each code in the current block
  std::set<std::string> seen_;                 // record codes the file holds
};

}  // namespace

VerifySummary verifyRegister(std::istream& in, const VerifyOptions& options,
                             const std::function<void(const Problem&)>& report) {
  // Each call checks one stream with a fresh Verifier, so no state is carried between files.
  return Verifier(options, report).run(in);
}

}  // namespace zeltra::tool
