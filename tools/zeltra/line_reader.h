// Reading a register file line by line through a buffer of fixed size, so the
// memory of "zeltra verificar" and "zeltra explicar" does not grow with the
// file, with the digest of the bytes an EAD line at the end signs.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "ead.h"
#include "engine/record_layout.h"

namespace zeltra::tool {

// Bytes of a line kept for its checks; the longest record is far shorter, so
// a longer line is only counted and scanned for bad bytes.
inline constexpr std::size_t kKeptBytes = 4096;

// One line of the file as read: its text without the line end (at most
// kKeptBytes of it), and how it ended.
struct RegisterLine {
  std::size_t number = 0;
  std::string_view text;     // without CR LF; only the first kKeptBytes of a longer line
  std::size_t length = 0;    // of the whole text
  bool cr = false;           // the text was followed by CR
  bool lf = false;           // ... and by LF
  bool last = false;         // the file's last line
  std::size_t badLater = 0;  // control or unassigned bytes past the kept text
};

// The layout of a line's record code: three-character codes first (R01..R07),
// then two; nullptr when the line begins with no record code.
const zg::RecordLayout* layoutOf(std::string_view text);

// What the signature line at the end of a file begins with.
inline constexpr std::string_view kSignaturePrefix = "EAD";
// True for a line that begins as the EAD signature line does.
bool isSignatureLine(std::string_view text);

// A control character (below 0x20) or a byte that Windows-1252 leaves unassigned.
bool isBadByte(unsigned char byte);

// Where, from `from` on, two bytes are a letter in UTF-8 (npos when nowhere):
// U+00C0..U+017F (the Latin-1 letters and Latin Extended-A) and the ordinals
// ª and º. In Windows-1252 they read "Ã£", "Ã©", "Âº": never Portuguese text.
std::size_t utf8LetterAt(std::string_view text, std::size_t from);

// Reads the file one line ahead, so that a line is handed out knowing whether
// it is the last. When given an MD5, it digests every byte of the file but
// those of its last line: the bytes an EAD line at the end signs.
class LineReader {
 public:
  LineReader(std::istream& in, assinador::Md5* digest) : in_(in), digest_(digest) {}

  // The next line; false at the end of the file. The line's text stays valid
  // until the next call.
  bool next(RegisterLine& line);

 private:
  struct Raw {
    std::string kept;  // the first bytes of the line, CR included
    std::size_t length = 0;
    char lastByte = 0;
    bool lf = false;
    bool digested = false;  // its bytes went to the digest already
    std::size_t badLater = 0;
  };

  bool fill();
  void digest(std::string_view bytes);
  bool readLine(Raw& raw);

  std::istream& in_;
  assinador::Md5* digest_;
  std::vector<char> buffer_ = std::vector<char>(65536);
  std::size_t at_ = 0, size_ = 0;
  bool started_ = false, haveAhead_ = false;
  Raw current_{{}, 0, 0, false, true, 0}, ahead_;
  std::size_t number_ = 0;
};

}  // namespace zeltra::tool
