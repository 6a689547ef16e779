// Windows-1252 literals written in UTF-8 sources.
//
// Every text the library writes is Windows-1252, but the sources are UTF-8 so
// that messages and descriptions read as they are printed. The `_w` literal
// converts at compile time: "Inválida"_w is a std::string_view over the
// Windows-1252 bytes, stored once in the binary. A character that
// Windows-1252 cannot hold is a compile error, not a silent '?'.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zg {

namespace cp1252_detail {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes the code page leaves unassigned.
inline constexpr char32_t kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Byte for one code point, or -1 when the code page cannot hold it.
constexpr int byteFor(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] != 0 && kHighControls[i] == cp) return 0x80 + i;
  return -1;
}

// Decodes one UTF-8 sequence starting at s[i]; advances i. Returns 0xFFFFFFFF on malformed input.
constexpr char32_t decodeUtf8(const char* s, std::size_t n, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra = b0 < 0x80 ? 0 : (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= n + (extra == 0 ? 1 : 0)) return 0xFFFFFFFF;
  char32_t cp = extra == 0 ? b0 : b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) return 0xFFFFFFFF;
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
  static constexpr std::size_t size() { return N - 1; }

  // Number of Windows-1252 bytes; throws (a compile error in constant evaluation) on bad input.
  constexpr std::size_t convertedSize() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < size();) {
      const char32_t cp = decodeUtf8(bytes, size(), i);
      if (cp == 0xFFFFFFFF || byteFor(cp) < 0) throw "text not representable in Windows-1252";
      ++count;
    }
    return count;
  }
};

template <Utf8Literal S>
constexpr auto convert() {
  std::array<char, S.convertedSize() + 1> out{};
  std::size_t o = 0;
  for (std::size_t i = 0; i < S.size();) out[o++] = static_cast<char>(byteFor(decodeUtf8(S.bytes, S.size(), i)));
  return out;
}

template <Utf8Literal S>
inline constexpr auto kStorage = convert<S>();

}  // namespace cp1252_detail

inline namespace literals {
template <cp1252_detail::Utf8Literal S>
constexpr std::string_view operator""_w() {
  return {cp1252_detail::kStorage<S>.data(), cp1252_detail::kStorage<S>.size() - 1};
}
}  // namespace literals

// Run-time conversions, for notices on consoles and for tools.
std::string toUtf8(std::string_view cp1252);
// Windows-1252 bytes of a UTF-8 text; nullopt with the offending byte offset when it cannot be held.
std::optional<std::string> fromUtf8(std::string_view utf8, std::size_t* badOffset = nullptr);

}  // namespace zg
