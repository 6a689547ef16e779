/*
 * Reads the records input of "zeltra gerar" and turns a line into a record layout with its field
 * values. readInputText pulls the stream in 64 KiB chunks into one text. It keeps each line of up
 * to kMostLineBytes whole and leaves a longer one as an empty line plus a LongLine holding its
 * number, first bytes and byte length. Per line, lineEncoding picks UTF-8 or Windows-1252.
 * parseInputLine then converts the line to Windows-1252, splits it on "|" and checks the code and
 * the count of values against the record layout. firstCharacters renders a long line's kept start
 * in UTF-8 for a report.
 */
#include "input.h"

#include "engine/fields.h"
#include "files.h"
#include "platform/cp1252.h"
#include "records/record_index.h"
#include "reference.h"
#include "verify.h"

namespace zeltra::tool {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The value decodeUtf8 is compared against to tell that it could not decode a sequence.
constexpr char32_t kMalformed = 0xFFFFFFFF;

// decodeUtf8 moves i past each sequence, so one malformed sequence anywhere makes the whole line
// not UTF-8; an empty line passes.
bool isValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();)
    if (zg::cp1252_detail::decodeUtf8(text.data(), text.size(), i) == kMalformed) return false;
  return true;
}

// True when the bytes are the start of one UTF-8 sequence, cut short.
bool isValidUtf8Prefix(std::string_view bytes) {
  // Sequence length from the lead byte: 0xF0 and up take 4, 0xE0 up 3, 0xC0 up 2; ASCII or a
  // continuation byte gives 0. Example: "\xC3" alone has length 2 and size 1, and no continuation
  // byte to check, so it is true. The caller must pass at least one byte.
  const auto lead = static_cast<unsigned char>(bytes.front());
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // A run as long as its sequence is complete, so it is not one cut short.
  if (length == 0 || bytes.size() >= length) return false;
  for (std::size_t i = 1; i < bytes.size(); ++i)
    if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return false;
  return true;
}

std::string hexByte(unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  // Example: 0xE9 gives "0xE9".
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

std::string codePointName(char32_t cp) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  // Four hex digits inside the 16-bit range, six above it: U+00E9 stays "U+00E9", 0x1F600 becomes
  // "U+01F600".
  for (int shift = cp > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) hex += kDigits[(cp >> shift) & 0xF];
  return "U+" + hex;
}

InputLine problemAt(std::size_t column, std::string message) {
  InputLine line;
  line.kind = InputLine::Kind::Problem;
  line.column = column;
  line.problem = std::move(message);
  return line;
}

// The line in Windows-1252, or a problem naming the first character that cannot be held.
InputLine toWindows1252(std::string_view text, Encoding encoding, std::string& out) {
  out.clear();
  out.reserve(text.size());
  // column counts characters, not bytes: a two-byte UTF-8 letter moves i by two but column by one,
  // so the reported column matches what the user sees.
  std::size_t column = 0;
  for (std::size_t i = 0; i < text.size();) {
    ++column;
    if (encoding == Encoding::Windows1252) {
      const auto byte = static_cast<unsigned char>(text[i++]);
      // Only the bytes 0x80..0x9F whose kHighControls entry is 0 are rejected; every other byte
      // passes through unchanged.
      if (byte >= 0x80 && byte < 0xA0 && zg::cp1252_detail::kHighControls[byte - 0x80] == 0)
        return problemAt(column, "o byte " + hexByte(byte) + " não é um caractere do Windows-1252");
      out += static_cast<char>(byte);
      continue;
    }
    const std::size_t at = i;
    const char32_t cp = zg::cp1252_detail::decodeUtf8(text.data(), text.size(), i);
    if (cp == kMalformed)
      return problemAt(column, "sequência UTF-8 inválida (byte " + hexByte(static_cast<unsigned char>(text[at])) + ")");
    // byteFor gives the Windows-1252 byte of the code point, or a negative value when it has none.
    const int byte = zg::cp1252_detail::byteFor(cp);
    if (byte < 0)
      return problemAt(column, "o caractere \"" + std::string(text.substr(at, i - at)) + "\" (" + codePointName(cp) +
                                   ") não existe no Windows-1252");
    out += static_cast<char>(byte);
  }
  // A default InputLine has kind Skipped, which parseInputLine tells apart from a Problem.
  return {};
}

}  // namespace

bool readInputText(std::istream& in, InputText& input, std::string& reason) {
  // Enough bytes of a long line for 80 characters of up to four bytes each.
  constexpr std::size_t kStartBytes = 4 * 80;
  // Only badbit throws, so a read error lands in the catch below, while the end-of-file and fail
  // bits of the last short read just end the loop.
  in.exceptions(std::ios::badbit);
  std::size_t number = 1;
  std::size_t lineStart = 0;  // where the line being read begins in input.text
  // Byte count of the current line across chunks, kept growing even after a long line's bytes stop
  // being stored.
  std::uint64_t lineLength = 0;
  bool longLine = false;
  LongLine current;
  try {
    std::vector<char> chunk(65536);
    // The final partial chunk makes read return false, but gcount still holds its bytes, so it is
    // processed too.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
      std::string_view bytes(chunk.data(), static_cast<std::size_t>(in.gcount()));
      while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, newline);
        lineLength += piece.size();
        if (!longLine) {
          input.text += piece;
          // A CR before the LF is the line's end, not part of its length.
          const bool ended = newline != std::string_view::npos;
          const std::uint64_t counted = lineLength - (ended && input.text.ends_with('\r') ? 1 : 0);
          // Before the LF is seen, one extra byte is allowed because it may be a CR that will not
          // count. Example: 65536 bytes and a CR at a chunk's end give 65537, not over 65537, so
          // the line is kept. When the LF arrives the CR is subtracted, leaving 65536, and it
          // still fits.
          if (counted > kMostLineBytes + (ended ? 0 : 1)) {
            longLine = true;
            // Copies at most kStartBytes of the line's start, then cuts the text back to where the
            // line began, so no more of it is stored; its length is filled in once its end is
            // found.
            current = {number, input.text.substr(lineStart, kStartBytes), 0};
            input.text.resize(lineStart);
          }
        }
        if (newline == std::string_view::npos) break;
        if (longLine) {
          current.length = lineLength - (piece.ends_with('\r') ? 1 : 0);
          input.longLines.push_back(std::move(current));
          longLine = false;
        }
        // A long line's text was cut back to lineStart, so here it becomes an empty line ended by
        // LF.
        input.text += '\n';
        lineStart = input.text.size();
        lineLength = 0;
        ++number;
        bytes.remove_prefix(newline + 1);
      }
    }
  } catch (const InputError& failure) {
    reason = failure.what();
    return false;
  } catch (const std::ios_base::failure& failure) {
    reason = reasonText(failure.code());
    return false;
  }
  // A last line without LF got the spare byte allowed for a CR at the check above; with no line
  // end coming, its plain byte count decides.
  if (!longLine && lineLength > kMostLineBytes) {
    longLine = true;
    current = {number, input.text.substr(lineStart, kStartBytes), 0};
    input.text.resize(lineStart);
  }
  if (longLine) {
    // No line end was seen, so every byte counts and no CR is taken off.
    current.length = lineLength;
    input.longLines.push_back(std::move(current));
    input.text += '\n';  // so that the line is visited, empty
  }
  return true;
}

// Takes up to count UTF-8 characters and returns their bytes as they are. If the start is not
// UTF-8, the first count bytes are read as Windows-1252 instead, one character a byte. Example:
// "Café" with é as the single byte 0xE9 takes the second path and comes out in UTF-8.
std::string firstCharacters(std::string_view start, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t taken = 0; taken < count && at < start.size(); ++taken) {
    if (zg::cp1252_detail::decodeUtf8(start.data(), start.size(), at) == kMalformed) {
      // Not UTF-8 (but a sequence cut short where the kept start ends is): Windows-1252.
      if (isValidUtf8Prefix(start.substr(at))) break;
      return zg::toUtf8(start.substr(0, count));
    }
  }
  return std::string(start.substr(0, at));
}

std::string_view withoutByteOrderMark(std::string_view bytes, Encoding forced, bool& marked) {
  // marked tells the caller whether three bytes were dropped.
  marked = bytes.starts_with(kByteOrderMark) && forced != Encoding::Windows1252;
  if (marked) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

Encoding lineEncoding(std::string_view line, Encoding forced) {
  // In automatic mode a plain ASCII line is valid UTF-8 and so is read as UTF-8.
  if (forced != Encoding::Automatic) return forced;
  return isValidUtf8(line) ? Encoding::Utf8 : Encoding::Windows1252;
}

bool hasHighBytes(std::string_view line) {
  for (const char ch : line)
    if (static_cast<unsigned char>(ch) >= 0x80) return true;
  return false;
}

InputLine parseInputLine(std::string_view line, Encoding encoding) {
  // The blank and "#" tests use the trimmed content, but conversion uses the whole line so problem
  // columns count from its first byte.
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::string_view content = zg::trimControls(line);
  if (content.empty() || content.front() == '#') return {};

  std::string text;
  if (InputLine problem = toWindows1252(line, encoding, text); problem.kind == InputLine::Kind::Problem) return problem;

  std::vector<std::string> parts;
  // Splits on every "|": "R01|a|" gives "R01", "a" and an empty last value; a line with no bar
  // gives only the code and zero values. Values are not trimmed, only the code is.
  for (std::size_t start = 0;;) {
    const std::size_t bar = text.find('|', start);
    parts.emplace_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  const std::string code(zg::trimControls(parts.front()));
  const zg::RecordLayout* layout = zg::findRecordLayout(code);
  // codeHint appends an upper-case suggestion when only the case of the code is wrong.
  if (layout == nullptr) return problemAt(1, "código de registro desconhecido: " + shown(code) + codeHint(code));

  // argumentCount leaves out the quantities of a closing record, which the library counts itself.
  const std::size_t expected = layout->argumentCount();
  const std::size_t given = parts.size() - 1;
  if (given != expected) {
    std::string message = "o registro " + code + " pede " + std::to_string(expected) +
                          (expected == 1 ? " campo" : " campos") + "; a linha traz " + std::to_string(given);
    if (!layout->countedCodes.empty())
      message += " (as quantidades do registro de encerramento não se informam: a biblioteca as conta)";
    return problemAt(0, std::move(message));
  }
  InputLine record;
  record.kind = InputLine::Kind::Record;
  record.layout = layout;
  record.values.assign(std::make_move_iterator(parts.begin() + 1), std::make_move_iterator(parts.end()));
  return record;
}

}  // namespace zeltra::tool
