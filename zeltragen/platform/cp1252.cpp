/*
 * Converts between Windows-1252 and UTF-8 at run time, using the header's byte table and UTF-8
 * decoder. toUtf8 always succeeds, while fromUtf8 stops at the first sequence that has no
 * Windows-1252 byte.
 */
#include "platform/cp1252.h"

namespace zg {

std::string toUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t cp = b;
    if (b >= 0x80 && b < 0xA0)
      cp = cp1252_detail::kHighControls[b - 0x80] ? cp1252_detail::kHighControls[b - 0x80] : 0xFFFD;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::optional<std::string> fromUtf8(std::string_view utf8, std::size_t* badOffset) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t at = i;
    const char32_t cp = cp1252_detail::decodeUtf8(utf8.data(), utf8.size(), i);
    // A malformed sequence and an unmappable code point both fail, reporting the offset where that
    // sequence began.
    const int byte = cp == 0xFFFFFFFF ? -1 : cp1252_detail::byteFor(cp);
    if (byte < 0) {
      if (badOffset) *badOffset = at;
      return std::nullopt;
    }
    out += static_cast<char>(byte);
  }
  return out;
}

}  // namespace zg
