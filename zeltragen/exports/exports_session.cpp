// Session, free lines, version, notices and the account of the last record.
#include <algorithm>
#include <climits>

#include "engine/session.h"
#include "exports/exports.h"
#include "platform/cp1252.h"

using zg::argument;
using zg::processSession;

namespace {
using namespace zg::literals;
constexpr std::string_view kInternalError = "Erro interno da ZeltraGen: ";
constexpr std::string_view kUnknownException = "exceção desconhecida"_w;

// Copies text into the caller's buffer, NUL-terminated and cut to size; answers the full length.
int32_t copyText(std::string_view text, char* buffer, int32_t size) noexcept {
  if (buffer != nullptr && size > 0) {
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
  }
  return static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
}
}  // namespace

void zg::noticeInternalError(const char* what) noexcept {
  try {
    std::string text(kInternalError);
    text += what != nullptr && *what != '\0' ? std::string_view(what) : kUnknownException;
    processSession().notifyInternalError(text);
  } catch (...) {
    // No memory even for the notice: the failure value alone tells the caller.
  }
}

bool zg::insideNotice() noexcept { return processSession().insideNotice(); }

extern "C" {

ZELTRA_API int32_t ZELTRA_CALL Inicia_ZELTRA(ZeltraTexto_t diretorioSaida, ZeltraTexto_t diretorioEntrada) {
  return zg::guardedSessionCall<int32_t>(
      -1, [&] { return processSession().start(argument(diretorioSaida), argument(diretorioEntrada)); });
}

ZELTRA_API void ZELTRA_CALL Finaliza_ZELTRA(void) {
  zg::guardedSessionCall(0, [] {
    processSession().finish();
    return 0;
  });
}

ZELTRA_API void ZELTRA_CALL Trata_ZELTRA(ZeltraTexto_t linha) {
  zg::guardedSessionCall(0, [&] {
    // A NUL inside the text would cut the line short without a word.
    processSession().writeFreeLine(argument(linha), zg::cutAtNul(linha));
    return 0;
  });
}

// A constant: it touches no state, so it needs no lock.
ZELTRA_API int32_t ZELTRA_CALL Info_Versao(void) { return 100; }

ZELTRA_API void ZELTRA_CALL DefineAviso_ZELTRA(ZeltraAviso_t aviso, void* contexto) {
  zg::guarded(0, [&] {
    // The caller's function has the export calling convention; the engine calls a plain one.
    static ZeltraAviso_t callerFunction = nullptr;
    callerFunction = aviso;
    processSession().setNoticeSink(
        aviso == nullptr
            ? zg::NoticeSink{}
            : zg::NoticeSink{[](const char* text, void* context) { callerFunction(text, context); }, contexto});
    return 0;
  });
}

ZELTRA_API int32_t ZELTRA_CALL UltimoRegistro_ZELTRA(char* buffer, int32_t tamanho) {
  return zg::guarded<int32_t>(-1, [&] { return copyText(processSession().lastAccount(), buffer, tamanho); });
}

ZELTRA_API int32_t ZELTRA_CALL Versao_ZELTRA(char* buffer, int32_t tamanho) {
  return copyText(ZELTRAGEN_VERSION, buffer, tamanho);
}

}  // extern "C"
