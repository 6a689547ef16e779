/*
 * ZeltraGen: the register file of a point-of-sale program, written one record
 * per call.
 *
 * Every text argument is a counted 8-bit Windows-1252 string: a pointer to the
 * first character of a NUL-terminated text whose length, a 32-bit signed
 * integer, is stored in the 4 bytes just before that character. A null
 * pointer is the empty text; a negative length makes the library read up to
 * the NUL. The library never writes to or frees the caller's texts. Build
 * such strings with ZeltraTexto (C) or zeltra::Texto (C++), below.
 *
 * On 32-bit Windows every function is __stdcall with an undecorated name.
 * Session and record functions return 0 on success and -1 on failure;
 * validators return 1 (valid) or 0 (invalid).
 *
 * Compiles as C99 and as C++.
 */
#ifndef ZELTRAGEN_H
#define ZELTRAGEN_H

#include <stdint.h>
#include <string.h>

#if defined(_WIN32) && !defined(_WIN64)
#define ZELTRA_CALL __stdcall
#else
#define ZELTRA_CALL
#endif

#if defined(ZELTRAGEN_BUILDING)
#if defined(_WIN32)
#define ZELTRA_API /* the .def file names the exports */
#else
#define ZELTRA_API __attribute__((visibility("default")))
#endif
#elif defined(_WIN32)
#define ZELTRA_API __declspec(dllimport)
#else
#define ZELTRA_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A counted text: points at the first character; the length precedes it. */
typedef const char* ZeltraTexto_t;
/* A validator's answer: 1 valid, 0 invalid. */
typedef uint8_t ZeltraBool_t;
/* Receives every notice instead of the message box (Windows) or standard error. */
typedef void(ZELTRA_CALL* ZeltraAviso_t)(const char* texto, void* contexto);

/* Session */
ZELTRA_API int32_t ZELTRA_CALL Inicia_ZELTRA(ZeltraTexto_t diretorioSaida, ZeltraTexto_t diretorioEntrada);
ZELTRA_API void ZELTRA_CALL Finaliza_ZELTRA(void);
ZELTRA_API void ZELTRA_CALL Trata_ZELTRA(ZeltraTexto_t linha);
ZELTRA_API int32_t ZELTRA_CALL Info_Versao(void);

/* Extensions */
ZELTRA_API void ZELTRA_CALL DefineAviso_ZELTRA(ZeltraAviso_t aviso, void* contexto);

/* Record writers: block A */
ZELTRA_API int32_t ZELTRA_CALL RegistroA2(ZeltraTexto_t dataMovimento, ZeltraTexto_t meioPagamento,
                                          ZeltraTexto_t codigoTipoDocumento, ZeltraTexto_t valor);

/* Record writers: headers and trailers of every block; details of blocks D, E, P and N */

/* Record writers: block R; details of blocks C, B, T, F, M, L and G */

/* Validators of identifiers and code files */

/* Validators of coded fields */
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_TIPO_DOC(ZeltraTexto_t valor);

#ifdef __cplusplus
}
#endif

/*
 * Builds a counted text in caller storage of at least strlen(texto) + 5 bytes
 * (suitably aligned, for instance an int32_t array) and returns the pointer to
 * pass to the library.
 */
static inline ZeltraTexto_t ZeltraTexto(void* armazenamento, const char* texto) {
  const size_t tamanho = strlen(texto);
  const int32_t comprimento = (int32_t)tamanho;
  char* bytes = (char*)armazenamento;
  memcpy(bytes, &comprimento, sizeof comprimento);
  memcpy(bytes + sizeof comprimento, texto, tamanho + 1);
  return bytes + sizeof comprimento;
}

#ifdef __cplusplus
#include <string>
#include <string_view>

namespace zeltra {
/* A counted text that owns its bytes: Texto t("Dinheiro"); RegistroA2(..., t, ...). */
class Texto {
 public:
  Texto(std::string_view texto = {}) : bytes_(sizeof(int32_t), '\0') {  // NOLINT: converts implicitly by design
    const int32_t comprimento = static_cast<int32_t>(texto.size());
    bytes_.replace(0, sizeof comprimento, reinterpret_cast<const char*>(&comprimento), sizeof comprimento);
    bytes_.append(texto.data(), texto.size());
  }
  Texto(const char* texto) : Texto(std::string_view(texto)) {}  // NOLINT
  operator ZeltraTexto_t() const { return bytes_.c_str() + sizeof(int32_t); }  // NOLINT

 private:
  std::string bytes_;
};
}  // namespace zeltra
#endif

#endif /* ZELTRAGEN_H */
