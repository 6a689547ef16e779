/*
 * Reads a register file through a 64 KiB buffer one line ahead, so that next can mark a line as
 * the last. It can also feed an MD5 every byte but the last line's. readLine fills a Raw with a
 * line's first kKeptBytes plus one bytes (room for a CR), its full length, its last byte and its
 * bad bytes past the kept part. next swaps that look-ahead into current_ and builds the
 * RegisterLine from it. A kept line is digested only when the next line's first byte shows it was
 * not the last; a line too long to keep is digested as it streams in.
 */
#include "line_reader.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "records/record_index.h"

namespace zeltra::tool {

const zg::RecordLayout* layoutOf(std::string_view text) {
  // The three-byte prefix is tried first, so a three-character code wins over a two-character one
  // that shares its start.
  for (const std::size_t length : {std::size_t{3}, std::size_t{2}})
    if (text.size() >= length)
      if (const zg::RecordLayout* layout = zg::findRecordLayout(text.substr(0, length))) return layout;
  return nullptr;
}

bool isSignatureLine(std::string_view text) { return text.starts_with(kSignaturePrefix); }

bool isBadByte(unsigned char byte) {
  const bool unassigned = byte >= 0x80 && byte < 0xA0 && zg::cp1252_detail::kHighControls[byte - 0x80] == 0;
  // Bytes below 0x20 include CR and TAB, so a CR inside a line counts as bad.
  return byte < 0x20 || unassigned;
}

std::size_t utf8LetterAt(std::string_view text, std::size_t from) {
  // Stops one byte before the end so that a lead byte always has its second byte. Example: "ã" is
  // C3 A3, a lead in C3..C5 followed by a continuation byte.
  for (std::size_t at = from; at + 1 < text.size(); ++at) {
    const auto lead = static_cast<unsigned char>(text[at]), next = static_cast<unsigned char>(text[at + 1]);
    const bool continuation = next >= 0x80 && next <= 0xBF;
    if ((continuation && lead >= 0xC3 && lead <= 0xC5) || (lead == 0xC2 && (next == 0xAA || next == 0xBA))) return at;
  }
  return std::string_view::npos;
}

bool LineReader::next(RegisterLine& line) {
  if (!started_) {
    started_ = true;
    // The first call only primes the look-ahead; current_ starts marked as digested, so nothing
    // empty is digested.
    haveAhead_ = readLine(ahead_);
  }
  if (!haveAhead_) return false;
  // Swapping, not copying, keeps both kept buffers; line.text points into current_.kept, so it
  // changes on the next call.
  std::swap(current_, ahead_);
  haveAhead_ = readLine(ahead_);
  line.number = ++number_;
  line.lf = current_.lf;
  line.last = !haveAhead_;
  line.badLater = current_.badLater;
  // lastByte is the line's real last byte, so a CR is found even past the kept bytes.
  line.cr = current_.length > 0 && current_.lastByte == '\r';
  line.length = current_.length - (line.cr ? 1 : 0);
  line.text = std::string_view(current_.kept).substr(0, std::min(line.length, kKeptBytes));
  return true;
}

bool LineReader::fill() {
  // Reads again only when the buffer is used up; after a short read the stream is not good, so the
  // next empty buffer ends the file.
  if (at_ < size_) return true;
  if (!in_.good()) return false;
  in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  size_ = static_cast<std::size_t>(in_.gcount());
  at_ = 0;
  return size_ > 0;
}

void LineReader::digest(std::string_view bytes) {
  if (digest_ != nullptr) digest_->add(bytes);
}

// Its first byte shows that the line handed out before is not the last one:
// that one is digested now.
bool LineReader::readLine(Raw& raw) {
  // At the end of the file this returns before digesting current_, which keeps the last line out
  // of the digest.
  if (!fill()) return false;
  if (!current_.digested) {
    digest(current_.kept);
    if (current_.lf) digest("\n");
    current_.digested = true;
  }
  raw.kept.clear();
  raw.length = 0;
  raw.lf = false;
  raw.digested = false;
  raw.badLater = 0;
  while (fill()) {
    const char* start = buffer_.data() + at_;
    const char* end = buffer_.data() + size_;
    const char* newline = std::find(start, end, '\n');
    const std::string_view piece(start, static_cast<std::size_t>(newline - start));
    if (!piece.empty()) {
      // Room for the kept text and its CR; a longer line cannot be an EAD
      // line: it is digested as it comes and only its head is kept.
      const std::size_t room = kKeptBytes + 1 - std::min(raw.kept.size(), kKeptBytes + 1);
      if (piece.size() > room && !raw.digested) {
        digest(raw.kept);
        raw.digested = true;
      }
      raw.kept += piece.substr(0, room);
      if (raw.digested) digest(piece);
      // Scans only the bytes past kKeptBytes: with 4000 bytes already read and a 200-byte piece, i
      // starts at 96, covering line bytes 4096..4199.
      for (std::size_t i = raw.length < kKeptBytes ? kKeptBytes - raw.length : 0; i < piece.size(); ++i)
        if (isBadByte(static_cast<unsigned char>(piece[i]))) ++raw.badLater;
      raw.length += piece.size();
      raw.lastByte = piece.back();
    }
    at_ += piece.size();
    if (newline != end) {
      ++at_;
      raw.lf = true;
      // A line digested as it came digests its LF now; a kept line's LF waits for the next
      // readLine.
      if (raw.digested) digest("\n");
      break;
    }
  }
  // A CR that ends a long line is its line end, not a bad byte.
  if (raw.length > kKeptBytes && raw.lastByte == '\r') --raw.badLater;
  return true;
}

}  // namespace zeltra::tool
