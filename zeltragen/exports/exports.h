// Shared pieces of the export layer: reading counted texts and keeping
// exceptions inside the library.
#pragma once

// ZeltraGen.h gives the library's own declarations here: the library's target
// defines ZELTRAGEN_BUILDING (zeltragen/CMakeLists.txt).
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <string_view>

#include "ZeltraGen.h"

namespace zg {

// True when the caller's counted text holds a NUL before the end its length
// word gives: argument() reads it only up to that NUL.
inline bool cutAtNul(ZeltraTexto_t text) {
  if (text == nullptr) return false;
  std::int32_t length = 0;
  std::memcpy(&length, text - sizeof length, sizeof length);
  return length > 0 && std::memchr(text, '\0', static_cast<std::size_t>(length)) != nullptr;
}

// The caller's counted text: the length is the 32-bit word before the first
// character; a null pointer is empty; a negative length reads up to the NUL.
// The text never runs past its first NUL: a plain C string passed by mistake,
// whose "length" is whatever bytes precede it, is read up to its NUL and no
// further into foreign memory.
inline std::string_view argument(ZeltraTexto_t text) {
  if (text == nullptr) return {};
  std::int32_t length = 0;
  std::memcpy(&length, text - sizeof length, sizeof length);
  if (length < 0) return std::string_view(text);
  const void* nul = std::memchr(text, '\0', static_cast<std::size_t>(length));
  return {text, nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - text)
                               : static_cast<std::size_t>(length)};
}

// One lock for every export: calls from several threads run one at a time,
// so none sees another's half-written state. Recursive, so a notice function
// of the caller may itself call the library.
inline std::recursive_mutex& exportLock() {
  static std::recursive_mutex lock;
  return lock;
}

// Posts the notice that an exception left an export ("Erro interno da
// ZeltraGen", with the exception's own text when it has one). Never throws:
// a notice that cannot be given is dropped.
void noticeInternalError(const char* what) noexcept;

// Runs the body alone; any exception becomes the export's failure value and
// the internal-error notice.
template <typename Result, typename Body>
Result guarded(Result failure, Body&& body) noexcept {
  try {
    const std::lock_guard<std::recursive_mutex> alone(exportLock());
    try {
      return body();
    } catch (const std::exception& error) {
      noticeInternalError(error.what());
    } catch (...) {
      noticeInternalError(nullptr);
    }
  } catch (...) {  // the lock itself could not be taken
  }
  return failure;
}

// True while a notice is being shown or a caller's notice function runs.
bool insideNotice() noexcept;

// guarded, for the calls that open, change or close the session: made from
// inside a notice function, which runs in the middle of another call, such a
// call gives its failure value at once, without a notice, so no notice can
// recurse and the session does not change under the call that raised it.
template <typename Result, typename Body>
Result guardedSessionCall(Result failure, Body&& body) noexcept {
  return guarded<Result>(failure, [&]() -> Result { return insideNotice() ? failure : body(); });
}

}  // namespace zg
