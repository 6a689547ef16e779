/*
 * IMPFISCAL: driver interface of the fiscal printer, here a simulated printer.
 *
 * The simulation reads "ImpFiscal.ini" beside its own binary (IMPFISCAL.DLL on
 * Windows, libimpfiscal.so on Linux) at every call: the grand total, the serial
 * number and the status the functions are made to answer. A management report
 * is printed by appending it to the paper roll "Bobina.txt" beside the binary,
 * 48 columns wide, between a header and a footer.
 *
 * Texts are plain NUL-terminated 8-bit (Windows-1252) texts; buffers belong to
 * the caller. Every function answers one of the status codes below. On 32-bit
 * Windows every function is __stdcall with an undecorated name.
 *
 * Compiles as C99 and as C++.
 */
#ifndef IMPFISCAL_H
#define IMPFISCAL_H

#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define IMPFISCAL_CALL __stdcall
#else
#define IMPFISCAL_CALL
#endif

#if defined(ZELTRA_STANDIN_BUILDING)
#if defined(_WIN32)
#define IMPFISCAL_API /* the .def file names the exports */
#else
#define IMPFISCAL_API __attribute__((visibility("default")))
#endif
#elif defined(_WIN32)
#define IMPFISCAL_API __declspec(dllimport)
#else
#define IMPFISCAL_API
#endif

/*
 * Status codes. The simulation answers 1, -1 (a malformed value in
 * ImpFiscal.ini, no open report to close, a paper roll that cannot be
 * written), -2 (a null buffer or text) and -4 (no ImpFiscal.ini beside the
 * driver) by itself; any status at all when ImpFiscal.ini sets one.
 */
#define IMPFISCAL_OK 1
#define IMPFISCAL_ERRO_COMUNICACAO 0
#define IMPFISCAL_ERRO_EXECUCAO (-1)
#define IMPFISCAL_PARAMETRO_INVALIDO (-2)
#define IMPFISCAL_ALIQUOTA_NAO_PROGRAMADA (-3)
#define IMPFISCAL_INI_NAO_ENCONTRADO (-4)
#define IMPFISCAL_ERRO_ABRIR_PORTA (-5)
#define IMPFISCAL_BANCO_NAO_LOCALIZADO (-7)
#define IMPFISCAL_ERRO_GRAVAR_STATUS (-8)
#define IMPFISCAL_ERRO_FECHAR_PORTA (-9)

/* Widths of the buffers the printer fills */
#define IMPFISCAL_GRANDE_TOTAL_TAMANHO 18
#define IMPFISCAL_NUMERO_SERIE_TAMANHO 20

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Writes the grand total into the first 18 characters of the buffer: digits,
 * the last two the cents, zeros on the left. Nothing is written past them (no
 * terminator). The buffer is left alone unless the status is 1.
 */
IMPFISCAL_API int32_t IMPFISCAL_CALL ImpFiscal_GrandeTotal(char* grandeTotal);

/*
 * Writes the serial (fabrication) number into the first 20 characters of the
 * buffer, blanks on the right. Nothing is written past them (no terminator).
 * The buffer is left alone unless the status is 1.
 */
IMPFISCAL_API int32_t IMPFISCAL_CALL ImpFiscal_NumeroSerieMFD(char* numeroSerie);

/*
 * Prints the text (lines separated by CR LF) on the management report, which
 * the first call opens with the report's header. Successive calls add to the
 * same report; a line that the text leaves unended is continued by the next
 * call. A line longer than 48 characters goes on in the next line.
 */
IMPFISCAL_API int32_t IMPFISCAL_CALL ImpFiscal_RelatorioGerencial(const char* texto);

/* Ends the open management report with its footer; -1 when no report is open. */
IMPFISCAL_API int32_t IMPFISCAL_CALL ImpFiscal_FechaRelatorioGerencial(void);

#ifdef __cplusplus
}
#endif

#endif /* IMPFISCAL_H */
