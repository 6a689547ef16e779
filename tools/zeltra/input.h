// The records input of "zeltra gerar": one record a line, the record code and
// its field values separated by "|", in UTF-8 or Windows-1252.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record_layout.h"

namespace zeltra::tool {

enum class Encoding { Automatic, Utf8, Windows1252 };

// The input without the UTF-8 byte-order mark it may start with (kept when
// Windows-1252 is forced: it is then three characters of the first line).
std::string_view withoutByteOrderMark(std::string_view bytes, Encoding forced, bool& marked);

// The encoding one line is read in: the forced one; else UTF-8 when the line
// is valid UTF-8 (plain ASCII included), else Windows-1252. Deciding line by
// line keeps one stray Windows-1252 byte from turning every accented UTF-8
// letter of the file into two characters.
Encoding lineEncoding(std::string_view line, Encoding forced);
// True when the line has a byte above 0x7F (its encoding then matters).
bool hasHighBytes(std::string_view line);

struct InputLine {
  enum class Kind { Skipped, Record, Problem };
  Kind kind = Kind::Skipped;
  const zg::RecordLayout* layout = nullptr;
  std::vector<std::string> values;  // Windows-1252, one per argument of the writer
  std::size_t column = 0;           // where the problem is, 1-based; 0 for the whole line
  std::string problem;              // UTF-8
};

// Reads one line (without its LF; a trailing CR is dropped) in the given
// encoding (UTF-8 or Windows-1252). Blank lines and lines whose first
// non-blank character is "#" are skipped.
InputLine parseInputLine(std::string_view line, Encoding encoding);

// The most bytes of one input line (its CR LF not counted); a record line is
// a few hundred bytes long.
inline constexpr std::size_t kMostLineBytes = 64 * 1024;

// A line longer than kMostLineBytes: only where it is, its start and its length are kept.
struct LongLine {
  std::size_t number = 0;
  std::string start;  // its first bytes, enough for 80 characters
  std::uint64_t length = 0;
};

// The input as read: every line of up to kMostLineBytes, each ended by LF
// (the last one as it came); a longer line is an empty line here (ended by
// LF) and one entry of `longLines`. Reading costs no more memory than what is kept.
struct InputText {
  std::string text;
  std::vector<LongLine> longLines;  // in line order
};

// Reads the whole stream; false with the reason when a read fails.
bool readInputText(std::istream& in, InputText& input, std::string& reason);

// The first `count` characters of a line's start for the report, in UTF-8
// (read as UTF-8 when they are, else as Windows-1252).
std::string firstCharacters(std::string_view start, std::size_t count);

// Calls visit(number, line) for every line of the text, numbered from 1; the
// LF is not part of the line.
template <typename Visit>
void forEachLine(std::string_view text, Visit&& visit) {
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    visit(++number, text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace zeltra::tool
