// Session, free lines, version and notices.
#include "engine/session.h"
#include "exports/exports.h"

using zg::argument;
using zg::processSession;

extern "C" {

ZELTRA_API int32_t ZELTRA_CALL Inicia_ZELTRA(ZeltraTexto_t diretorioSaida, ZeltraTexto_t diretorioEntrada) {
  return zg::guarded<int32_t>(-1, [&] { return processSession().start(argument(diretorioSaida), argument(diretorioEntrada)); });
}

ZELTRA_API void ZELTRA_CALL Finaliza_ZELTRA(void) {
  zg::guarded(0, [] {
    processSession().finish();
    return 0;
  });
}

ZELTRA_API void ZELTRA_CALL Trata_ZELTRA(ZeltraTexto_t linha) {
  zg::guarded(0, [&] {
    processSession().trata(argument(linha));
    return 0;
  });
}

ZELTRA_API int32_t ZELTRA_CALL Info_Versao(void) { return 100; }

ZELTRA_API void ZELTRA_CALL DefineAviso_ZELTRA(ZeltraAviso_t aviso, void* contexto) {
  // The caller's function has the export calling convention; the engine calls a plain one.
  static ZeltraAviso_t callerFunction = nullptr;
  callerFunction = aviso;
  processSession().setNoticeSink(
      aviso == nullptr ? zg::NoticeSink{}
                       : zg::NoticeSink{[](const char* texto, void* ctx) { callerFunction(texto, ctx); }, contexto});
}

}  // extern "C"
