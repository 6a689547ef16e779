// Windows-1252 texts written in the demonstration's UTF-8 sources: "Atenção"_w
// is a std::string_view over the Windows-1252 bytes, converted while
// compiling. The window speaks Portuguese, whose letters all lie in
// U+00A0..U+00FF, where the Windows-1252 byte is the code point; any other
// character does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zeltrademo {

namespace windows1252_detail {

template <std::size_t N>
struct Utf8Text {
  char bytes[N]{};
  constexpr Utf8Text(const char (&text)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }

  // Calls out(byte) for each Windows-1252 byte; throws (a compile error in
  // constant evaluation) on a character outside U+0000..U+007F and U+00A0..U+00FF.
  template <typename Out>
  constexpr void convert(Out out) const {
    for (std::size_t i = 0; i + 1 < N; ++i) {
      const auto lead = static_cast<unsigned char>(bytes[i]);
      if (lead < 0x80) {
        out(static_cast<char>(lead));
        continue;
      }
      const auto next = static_cast<unsigned char>(bytes[i + 1]);
      const unsigned code = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
      if ((lead != 0xC2 && lead != 0xC3) || (next & 0xC0) != 0x80 || code < 0xA0)
        throw "text not written in Portuguese letters";
      out(static_cast<char>(code));
      ++i;
    }
  }
  constexpr std::size_t convertedSize() const {
    std::size_t size = 0;
    convert([&size](char) { ++size; });
    return size;
  }
};

template <Utf8Text S>
constexpr auto convert() {
  std::array<char, S.convertedSize() + 1> out{};
  std::size_t o = 0;
  S.convert([&](char byte) { out[o++] = byte; });
  return out;
}

template <Utf8Text S>
inline constexpr auto kStorage = convert<S>();

}  // namespace windows1252_detail

inline namespace literals {
template <windows1252_detail::Utf8Text S>
constexpr std::string_view operator""_w() {
  return {windows1252_detail::kStorage<S>.data(), windows1252_detail::kStorage<S>.size() - 1};
}
}  // namespace literals

}  // namespace zeltrademo
