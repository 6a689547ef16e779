// Shared pieces of the export layer: reading counted texts and keeping
// exceptions inside the library.
#pragma once

#define ZELTRAGEN_BUILDING 1
#include <cstdint>
#include <cstring>
#include <string_view>

#include "ZeltraGen.h"

namespace zg {

// The caller's counted text: the length is the 32-bit word before the first
// character; a null pointer is empty; a negative length reads up to the NUL.
inline std::string_view argument(ZeltraTexto_t text) {
  if (text == nullptr) return {};
  std::int32_t length = 0;
  std::memcpy(&length, text - sizeof length, sizeof length);
  if (length < 0) return std::string_view(text);
  return {text, static_cast<std::size_t>(length)};
}

// Runs the body; any exception becomes the export's failure value.
template <typename Result, typename Body>
Result guarded(Result failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

}  // namespace zg
