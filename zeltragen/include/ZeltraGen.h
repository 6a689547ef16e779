/*
 * ZeltraGen: the register file of a point-of-sale program, written one record
 * per call.
 *
 * Every text argument is a counted 8-bit Windows-1252 string: a pointer to the
 * first character of a NUL-terminated text whose length, a 32-bit signed
 * integer, is stored in the 4 bytes just before that character. A null
 * pointer is the empty text; a negative length makes the library read up to
 * the NUL. A text never runs past its first NUL: its length is the smaller of
 * the length word and the distance to that NUL. The library never writes to
 * or frees the caller's texts. Build such strings with ZeltraTexto (C) or
 * zeltra::Texto (C++), below.
 *
 * On 32-bit Windows every function is __stdcall with an undecorated name.
 * Session and record functions return 0 on success and -1 on failure (see
 * each below); validators return 1 (valid) or 0 (invalid). Every function may
 * be called from any thread: calls run one at a time inside the library.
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

/*
 * ZELTRA_API marks every export. A caller defines nothing. The library's own
 * build defines ZELTRAGEN_BUILDING, and a program that links the library's
 * code itself instead of the DLL defines ZELTRAGEN_STATIC (plain declarations,
 * which the DLL's import library resolves as well); both come from the
 * compiler's command line (the targets' compile definitions), never from a
 * #define before this header.
 */
#if defined(ZELTRAGEN_BUILDING)
#if defined(_WIN32)
#define ZELTRA_API /* the .def file names the exports */
#else
#define ZELTRA_API __attribute__((visibility("default")))
#endif
#elif defined(_WIN32) && !defined(ZELTRAGEN_STATIC)
#define ZELTRA_API __declspec(dllimport)
#else
#define ZELTRA_API
#endif

/* The release this header belongs to; Versao_ZELTRA gives the library's own. */
#define ZELTRAGEN_VERSION "1.0.0"

#ifdef __cplusplus
extern "C" {
#endif

/* A counted text: points at the first character; the length precedes it. */
typedef const char* ZeltraTexto_t;
/* A validator's answer: 1 valid, 0 invalid. The library sets the whole 32-bit
 * result register to 0 or 1, so a caller that declares a 32-bit result (a
 * C# bool, a VB6 Long, a ctypes int) reads the same value as one reading a byte. */
#if defined(ZELTRAGEN_BUILDING)
typedef int32_t ZeltraBool_t; /* the library's own definitions: a 32-bit 0 or 1 */
#else
typedef uint8_t ZeltraBool_t;
#endif
/*
 * Receives every notice instead of the message box (Windows) or standard error.
 * It runs in the middle of the call that gave the notice. From inside it, the
 * validators, UltimoRegistro_ZELTRA, Versao_ZELTRA, Info_Versao and
 * DefineAviso_ZELTRA may be called; any other call returns -1 at once (or does
 * nothing, for the functions without a result) and gives no notice, so no
 * notice recurses and the session cannot change under the call that raised it.
 * A notice given meanwhile (by a validator called there) is dropped. A C++
 * exception thrown out of it ends that call as a failure inside the library
 * does (its failure value; a failed Inicia_ZELTRA still releases the folder);
 * leaving it by longjmp is not supported.
 */
typedef void(ZELTRA_CALL* ZeltraAviso_t)(const char* texto, void* contexto);

/* Session */
/*
 * Opens a session writing "ZELTRA.txt", "erro.txt" and "log.txt" in
 * diretorioSaida, after deleting those of an earlier session. Returns 0 when
 * the session is open; -1 when no session was opened: one is already open
 * (nothing changes, no notice), or, after a notice saying which, a folder is
 * missing (an empty, null or blank name is a missing folder), diretorioSaida
 * cannot take the session's files (read-only, its path too long, a folder
 * standing at one of the three names), another session (of this or another
 * process) holds it, or an earlier file there cannot be deleted. Whatever
 * else stands at one of the three names is deleted (a link itself, never its
 * target). diretorioSaida is resolved here, once: the folder stays held until
 * Finaliza_ZELTRA or the end of the process, and a later change of the
 * working folder, or of what the path names, does not move the session.
 * Only regular files are written: a link, pipe, device or folder put at a
 * file's name between calls fails that write, and no call waits on one. A
 * write that does not fit (a full disk, the process's file-size limit) fails
 * whole: no file ever ends in a part of a line.
 */
ZELTRA_API int32_t ZELTRA_CALL Inicia_ZELTRA(ZeltraTexto_t diretorioSaida, ZeltraTexto_t diretorioEntrada);
ZELTRA_API void ZELTRA_CALL Finaliza_ZELTRA(void);
/*
 * Appends linha, as it is, as one line of "ZELTRA.txt". A linha holding CR, LF
 * or NUL (before the end its length gives) would make several lines: nothing
 * is written, a notice says so, and UltimoRegistro_ZELTRA gives that notice.
 */
ZELTRA_API void ZELTRA_CALL Trata_ZELTRA(ZeltraTexto_t linha);
ZELTRA_API int32_t ZELTRA_CALL Info_Versao(void);
/*
 * The library's release version ("1.0.0", as ZELTRAGEN_VERSION), copied into
 * buffer as UltimoRegistro_ZELTRA copies its text: NUL-terminated, cut to
 * tamanho bytes (the NUL included); returns the full length without the NUL.
 * Info_Versao answers 100 in every release.
 */
ZELTRA_API int32_t ZELTRA_CALL Versao_ZELTRA(char* buffer, int32_t tamanho);

/* Extensions */
ZELTRA_API void ZELTRA_CALL DefineAviso_ZELTRA(ZeltraAviso_t aviso, void* contexto);
/*
 * Sets the file a code-file validator reads: tipo "CFOP", "NCM", "MUNICIPIO" or
 * "PAIS" (exactly so); an empty caminho brings back the default, the file
 * "CFOP.txt", "NCM.txt", "MUNICIPIOS.txt" or "PAISES.txt" in the folder of the
 * library itself. Returns 0 when set; -1, keeping the earlier setting, for
 * another tipo or a caminho that names no readable regular file of at most
 * 64 MB. The file's first line is a heading; every further line begins with a
 * code (CFOP 4 characters, NCM 8, municipality 7, country up to 4 padded with
 * blanks). A table is read once and held in memory; it is read again when its
 * file changes (size or time of change, looked at on every lookup).
 */
ZELTRA_API int32_t ZELTRA_CALL DefineTabela_ZELTRA(ZeltraTexto_t tipo, ZeltraTexto_t caminho);
/*
 * Why was the last record rejected? Copies the account of the last call of a
 * record writer or Trata_ZELTRA into buffer as Windows-1252 text, NUL-terminated
 * and cut to tamanho bytes (the NUL included), and returns its full length
 * without the NUL; call it with a larger buffer when the result is not below
 * tamanho. The account is what the call wrote to "erro.txt" (the record's
 * fields, errors and observations), then, always after it, one line, ended by
 * CR LF, for each notice it gave: its line could not be written ("Erro ao
 * tentar escrever no arquivo " and the path), a free line was refused, or no
 * session was open. In "erro.txt" a value's control characters are shown
 * escaped (CR as \r, LF as \n, tab as \t, others as \xNN), so no value
 * starts a line there, and a value of more than 1,000 characters is shown cut,
 * followed by its length. Empty (0) for a record
 * accepted without observations. A null buffer or tamanho 0 copies nothing.
 */
ZELTRA_API int32_t ZELTRA_CALL UltimoRegistro_ZELTRA(char* buffer, int32_t tamanho);

/*
 * Record writers: 0 when the record was accepted and its line appended to
 * "ZELTRA.txt"; -1 when it was rejected (its account is in "erro.txt"), its
 * line could not be written (counted as rejected, so trailer counts equal the
 * lines in the file), or no session is open. UltimoRegistro_ZELTRA tells why.
 * A date field takes "AAAA-MM-DD" on every computer, or the short date of the
 * computer's regional settings ("DD/MM/AAAA" under the Brazilian ones).
 * Alphanumeric fields drop control characters, DEL, "!", "|" and the bytes
 * Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D). A trailer whose
 * count does not fit its field is rejected with an error stating the count
 * and the width: the file never states a cut count.
 */
/* BEGIN GENERATED record-writers: scripts/regenerate writes them from the record list and the layouts */
/* Record writers: block A */
ZELTRA_API int32_t ZELTRA_CALL RegistroA2(ZeltraTexto_t dataMovimento, ZeltraTexto_t meioPagamento,
                                          ZeltraTexto_t codigoTipoDocumento, ZeltraTexto_t valor);

/* Record writers: headers and trailers of every block; details of blocks D, E, P and N */
/* Block D: sales pre-documents (DAV) and their items */
ZELTRA_API int32_t ZELTRA_CALL RegistroD1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);
ZELTRA_API int32_t ZELTRA_CALL RegistroD2(ZeltraTexto_t cnpj, ZeltraTexto_t numeroFabricacaoEcf,
                                          ZeltraTexto_t letraMfAdicional, ZeltraTexto_t tipoEcf, ZeltraTexto_t marcaEcf,
                                          ZeltraTexto_t modeloEcf, ZeltraTexto_t cooImpressaoDav,
                                          ZeltraTexto_t numeroDav, ZeltraTexto_t dataEmissaoDav,
                                          ZeltraTexto_t tituloDav, ZeltraTexto_t valorTotalDav,
                                          ZeltraTexto_t cooDocumentoVinculado, ZeltraTexto_t numeroSequencialEcf,
                                          ZeltraTexto_t nomeCliente, ZeltraTexto_t cpfCnpjAdquirente);
ZELTRA_API int32_t ZELTRA_CALL RegistroD3(ZeltraTexto_t numeroDav, ZeltraTexto_t dataInclusao, ZeltraTexto_t numeroItem,
                                          ZeltraTexto_t codigoProduto, ZeltraTexto_t descricaoProduto,
                                          ZeltraTexto_t quantidade, ZeltraTexto_t unidade, ZeltraTexto_t valorUnitario,
                                          ZeltraTexto_t valorDesconto, ZeltraTexto_t valorAcrescimo,
                                          ZeltraTexto_t valorTotalLiquido, ZeltraTexto_t codigoTotalizador,
                                          ZeltraTexto_t indicadorCancelamento);
ZELTRA_API int32_t ZELTRA_CALL RegistroD9(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual);
/* Block E: stock */
ZELTRA_API int32_t ZELTRA_CALL RegistroE1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);
ZELTRA_API int32_t ZELTRA_CALL RegistroE2(ZeltraTexto_t cnpj, ZeltraTexto_t codigoMercadoria,
                                          ZeltraTexto_t descricaoMercadoria, ZeltraTexto_t unidade,
                                          ZeltraTexto_t mensuracaoEstoque, ZeltraTexto_t quantidadeEstoque);
ZELTRA_API int32_t ZELTRA_CALL RegistroE3(ZeltraTexto_t numeroFabricacaoEcf, ZeltraTexto_t letraMfAdicional,
                                          ZeltraTexto_t tipoEcf, ZeltraTexto_t marcaEcf, ZeltraTexto_t modeloEcf,
                                          ZeltraTexto_t dataAtualizacao, ZeltraTexto_t horaAtualizacao);
ZELTRA_API int32_t ZELTRA_CALL RegistroE9(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual);
/* Block P: products and services */
ZELTRA_API int32_t ZELTRA_CALL RegistroP1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);
ZELTRA_API int32_t ZELTRA_CALL RegistroP2(ZeltraTexto_t cnpj, ZeltraTexto_t codigoMercadoria,
                                          ZeltraTexto_t descricaoMercadoria, ZeltraTexto_t unidade,
                                          ZeltraTexto_t indicadorArredondamento, ZeltraTexto_t indicadorProducao,
                                          ZeltraTexto_t situacaoTributaria, ZeltraTexto_t aliquota,
                                          ZeltraTexto_t valorUnitario);
ZELTRA_API int32_t ZELTRA_CALL RegistroP9(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual);
/* Block C: fuel */
ZELTRA_API int32_t ZELTRA_CALL RegistroC1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);
ZELTRA_API int32_t ZELTRA_CALL RegistroC9(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual);
/* Block N: application identification and authenticated files */
ZELTRA_API int32_t ZELTRA_CALL RegistroN1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);
ZELTRA_API int32_t ZELTRA_CALL RegistroN2(ZeltraTexto_t numeroLaudo, ZeltraTexto_t nomeAplicativo,
                                          ZeltraTexto_t versaoAplicativo);
ZELTRA_API int32_t ZELTRA_CALL RegistroN3(ZeltraTexto_t nomeArquivo, ZeltraTexto_t codigoAutenticacaoMd5);
ZELTRA_API int32_t ZELTRA_CALL RegistroN9(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual);
/* Blocks T, F, M, L, G and B: transport, toll and fuel segments */
ZELTRA_API int32_t ZELTRA_CALL RegistroT1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);
ZELTRA_API int32_t ZELTRA_CALL RegistroT9(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual);
ZELTRA_API int32_t ZELTRA_CALL RegistroF1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);
ZELTRA_API int32_t ZELTRA_CALL RegistroF9(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual);
ZELTRA_API int32_t ZELTRA_CALL RegistroM1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);
ZELTRA_API int32_t ZELTRA_CALL RegistroM9(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual);
ZELTRA_API int32_t ZELTRA_CALL RegistroL1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);
ZELTRA_API int32_t ZELTRA_CALL RegistroL9(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual);
ZELTRA_API int32_t ZELTRA_CALL RegistroG1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);
ZELTRA_API int32_t ZELTRA_CALL RegistroG9(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual);
ZELTRA_API int32_t ZELTRA_CALL RegistroB1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);
ZELTRA_API int32_t ZELTRA_CALL RegistroB9(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual);
/* Block U: closing record of the register file */
ZELTRA_API int32_t ZELTRA_CALL RegistroU1(ZeltraTexto_t cnpj, ZeltraTexto_t inscricaoEstadual,
                                          ZeltraTexto_t inscricaoMunicipal, ZeltraTexto_t razaoSocial);

/* Record writers: block R; details of blocks C, B, T, F, M, L and G */
ZELTRA_API int32_t ZELTRA_CALL RegistroR01(
    ZeltraTexto_t numeroFabricacao, ZeltraTexto_t letraMfAdicional, ZeltraTexto_t tipoEcf, ZeltraTexto_t marcaEcf,
    ZeltraTexto_t modeloEcf, ZeltraTexto_t versaoSoftwareBasico, ZeltraTexto_t dataInstalacaoSoftwareBasico,
    ZeltraTexto_t horaInstalacaoSoftwareBasico, ZeltraTexto_t numeroOrdemEcf, ZeltraTexto_t cnpjEstabelecimento,
    ZeltraTexto_t inscricaoEstadualEstabelecimento, ZeltraTexto_t cnpjDesenvolvedora,
    ZeltraTexto_t inscricaoEstadualDesenvolvedora, ZeltraTexto_t inscricaoMunicipalDesenvolvedora,
    ZeltraTexto_t denominacaoDesenvolvedora, ZeltraTexto_t nomeComercialAplicativo, ZeltraTexto_t versaoAplicativo,
    ZeltraTexto_t md5ListaArquivos, ZeltraTexto_t dataInicioPeriodo, ZeltraTexto_t dataFimPeriodo,
    ZeltraTexto_t versaoEspecificacao);
ZELTRA_API int32_t ZELTRA_CALL RegistroR02(ZeltraTexto_t numeroFabricacao, ZeltraTexto_t letraMfAdicional,
                                           ZeltraTexto_t modeloEcf, ZeltraTexto_t numeroUsuario,
                                           ZeltraTexto_t contadorReducaoZ, ZeltraTexto_t contadorOrdemOperacao,
                                           ZeltraTexto_t contadorReinicioOperacao, ZeltraTexto_t dataMovimento,
                                           ZeltraTexto_t dataEmissao, ZeltraTexto_t horaEmissao,
                                           ZeltraTexto_t valorAcumulado, ZeltraTexto_t incidenciaDescontoIssqn);
ZELTRA_API int32_t ZELTRA_CALL RegistroR03(ZeltraTexto_t numeroFabricacao, ZeltraTexto_t letraMfAdicional,
                                           ZeltraTexto_t modeloEcf, ZeltraTexto_t numeroUsuario,
                                           ZeltraTexto_t contadorReducaoZ, ZeltraTexto_t codigoTotalizador,
                                           ZeltraTexto_t valorAcumulado);
ZELTRA_API int32_t ZELTRA_CALL RegistroR04(ZeltraTexto_t numeroFabricacao, ZeltraTexto_t letraMfAdicional,
                                           ZeltraTexto_t modeloEcf, ZeltraTexto_t numeroUsuario,
                                           ZeltraTexto_t contadorDocumento, ZeltraTexto_t coo,
                                           ZeltraTexto_t dataInicioEmissao, ZeltraTexto_t valorTotal,
                                           ZeltraTexto_t desconto, ZeltraTexto_t tipoDesconto, ZeltraTexto_t acrescimo,
                                           ZeltraTexto_t tipoAcrescimo, ZeltraTexto_t valorTotalLiquido,
                                           ZeltraTexto_t indicadorCancelamento, ZeltraTexto_t cancelamentoAcrescimo,
                                           ZeltraTexto_t ordemDescontoAcrescimo, ZeltraTexto_t nomeAdquirente,
                                           ZeltraTexto_t cpfCnpjAdquirente);
ZELTRA_API int32_t ZELTRA_CALL
RegistroR05(ZeltraTexto_t numeroFabricacao, ZeltraTexto_t letraMfAdicional, ZeltraTexto_t modeloEcf,
            ZeltraTexto_t numeroUsuario, ZeltraTexto_t coo, ZeltraTexto_t contadorDocumento, ZeltraTexto_t numeroItem,
            ZeltraTexto_t codigoProduto, ZeltraTexto_t descricaoProduto, ZeltraTexto_t quantidade,
            ZeltraTexto_t unidade, ZeltraTexto_t valorUnitario, ZeltraTexto_t descontoItem, ZeltraTexto_t acrescimoItem,
            ZeltraTexto_t valorTotalLiquido, ZeltraTexto_t codigoTotalizador, ZeltraTexto_t indicadorCancelamento,
            ZeltraTexto_t quantidadeCancelada, ZeltraTexto_t valorCancelado, ZeltraTexto_t cancelamentoAcrescimo,
            ZeltraTexto_t indicadorArredondamento, ZeltraTexto_t indicadorProducao,
            ZeltraTexto_t casasDecimaisQuantidade, ZeltraTexto_t casasDecimaisValorUnitario);
ZELTRA_API int32_t ZELTRA_CALL RegistroR06(ZeltraTexto_t numeroFabricacao, ZeltraTexto_t letraMfAdicional,
                                           ZeltraTexto_t modeloEcf, ZeltraTexto_t numeroUsuario, ZeltraTexto_t coo,
                                           ZeltraTexto_t gnf, ZeltraTexto_t grg, ZeltraTexto_t cdc,
                                           ZeltraTexto_t denominacao, ZeltraTexto_t dataFinalEmissao,
                                           ZeltraTexto_t horaFinalEmissao);
ZELTRA_API int32_t ZELTRA_CALL RegistroR07(ZeltraTexto_t numeroFabricacao, ZeltraTexto_t letraMfAdicional,
                                           ZeltraTexto_t modeloEcf, ZeltraTexto_t numeroUsuario, ZeltraTexto_t coo,
                                           ZeltraTexto_t ccf, ZeltraTexto_t gnf, ZeltraTexto_t meioPagamento,
                                           ZeltraTexto_t valorPago, ZeltraTexto_t indicadorEstorno,
                                           ZeltraTexto_t valorEstornado);
ZELTRA_API int32_t ZELTRA_CALL RegistroC2(ZeltraTexto_t cnpjEstabelecimento, ZeltraTexto_t identificadorAbastecimento,
                                          ZeltraTexto_t numeroTanque, ZeltraTexto_t numeroBomba,
                                          ZeltraTexto_t numeroBico, ZeltraTexto_t tipoCombustivel,
                                          ZeltraTexto_t dataAbastecimento, ZeltraTexto_t horaAbastecimento,
                                          ZeltraTexto_t encerranteInicial, ZeltraTexto_t encerranteFinal,
                                          ZeltraTexto_t statusAbastecimento, ZeltraTexto_t numeroFabricacaoEcf,
                                          ZeltraTexto_t dataCupom, ZeltraTexto_t horaCupom, ZeltraTexto_t cooCupom,
                                          ZeltraTexto_t numeroNotaFiscal, ZeltraTexto_t volume);
ZELTRA_API int32_t ZELTRA_CALL RegistroB2(ZeltraTexto_t cnpjEstabelecimento, ZeltraTexto_t numeroBomba,
                                          ZeltraTexto_t numeroBico, ZeltraTexto_t dataSubstituicao,
                                          ZeltraTexto_t horaSubstituicao, ZeltraTexto_t motivo,
                                          ZeltraTexto_t cnpjEmpresaSubstituicao, ZeltraTexto_t cpfTecnico,
                                          ZeltraTexto_t lacresRemovidos, ZeltraTexto_t lacresAplicados,
                                          ZeltraTexto_t encerranteAntes, ZeltraTexto_t encerranteDepois);
ZELTRA_API int32_t ZELTRA_CALL RegistroT2(ZeltraTexto_t cnpjEstabelecimento, ZeltraTexto_t dataMovimento,
                                          ZeltraTexto_t tipoDocumento, ZeltraTexto_t serie,
                                          ZeltraTexto_t primeiroBilhete, ZeltraTexto_t ultimoBilhete,
                                          ZeltraTexto_t numeroFabricacaoEcf, ZeltraTexto_t contadorReducaoZ,
                                          ZeltraTexto_t cfop, ZeltraTexto_t valorContabil, ZeltraTexto_t baseCalculo,
                                          ZeltraTexto_t aliquotaIcms, ZeltraTexto_t valorIcms,
                                          ZeltraTexto_t valorIsentas, ZeltraTexto_t valorOutras);
ZELTRA_API int32_t ZELTRA_CALL RegistroF2(ZeltraTexto_t cnpjOrgaoDelegacao, ZeltraTexto_t cnpjEmpresaTransporte,
                                          ZeltraTexto_t localEmissao, ZeltraTexto_t numeroLinha,
                                          ZeltraTexto_t descricaoLinha, ZeltraTexto_t dataPartida,
                                          ZeltraTexto_t horaPartida, ZeltraTexto_t tipoViagem);
ZELTRA_API int32_t ZELTRA_CALL RegistroF3(ZeltraTexto_t numeroFabricacao, ZeltraTexto_t letraMfAdicional,
                                          ZeltraTexto_t modeloEcf, ZeltraTexto_t numeroUsuario, ZeltraTexto_t ccf,
                                          ZeltraTexto_t coo, ZeltraTexto_t pontoOrigem, ZeltraTexto_t pontoDestino,
                                          ZeltraTexto_t valorTotal, ZeltraTexto_t situacaoTributaria,
                                          ZeltraTexto_t tipoServico, ZeltraTexto_t poltrona);
ZELTRA_API int32_t ZELTRA_CALL
RegistroM2(ZeltraTexto_t cnpjEmpresaTransporte, ZeltraTexto_t inscricaoEstadual, ZeltraTexto_t inscricaoMunicipal,
           ZeltraTexto_t numeroFabricacao, ZeltraTexto_t letraMfAdicional, ZeltraTexto_t tipoEcf,
           ZeltraTexto_t marcaEcf, ZeltraTexto_t modeloEcf, ZeltraTexto_t numeroUsuario, ZeltraTexto_t ccf,
           ZeltraTexto_t coo, ZeltraTexto_t dataEmissao, ZeltraTexto_t horaEmissao, ZeltraTexto_t modalidade,
           ZeltraTexto_t categoria, ZeltraTexto_t numeroLinha, ZeltraTexto_t pontoOrigem, ZeltraTexto_t pontoDestino,
           ZeltraTexto_t tipoServico, ZeltraTexto_t dataViagem, ZeltraTexto_t horaViagem, ZeltraTexto_t tipoViagem,
           ZeltraTexto_t poltrona, ZeltraTexto_t plataforma, ZeltraTexto_t motivoDesconto, ZeltraTexto_t valorTarifa,
           ZeltraTexto_t aliquotaIcms, ZeltraTexto_t valorPedagio, ZeltraTexto_t taxaEmbarque, ZeltraTexto_t valorTotal,
           ZeltraTexto_t formaPagamento, ZeltraTexto_t valorPago, ZeltraTexto_t nomePassageiro,
           ZeltraTexto_t documentoPassageiro, ZeltraTexto_t numeroSac, ZeltraTexto_t agenciaEmissora);
ZELTRA_API int32_t ZELTRA_CALL
RegistroL2(ZeltraTexto_t cnpjEmpresaTransporte, ZeltraTexto_t inscricaoEstadual, ZeltraTexto_t inscricaoMunicipal,
           ZeltraTexto_t numeroFabricacao, ZeltraTexto_t letraMfAdicional, ZeltraTexto_t tipoEcf,
           ZeltraTexto_t marcaEcf, ZeltraTexto_t modeloEcf, ZeltraTexto_t numeroUsuario, ZeltraTexto_t coo,
           ZeltraTexto_t gnf, ZeltraTexto_t grg, ZeltraTexto_t dataEmissao, ZeltraTexto_t horaEmissao,
           ZeltraTexto_t modalidade, ZeltraTexto_t categoria, ZeltraTexto_t numeroLinha, ZeltraTexto_t pontoOrigem,
           ZeltraTexto_t pontoDestino, ZeltraTexto_t tipoServico, ZeltraTexto_t dataViagem, ZeltraTexto_t horaViagem,
           ZeltraTexto_t tipoViagem, ZeltraTexto_t poltrona, ZeltraTexto_t plataforma, ZeltraTexto_t motivoDesconto,
           ZeltraTexto_t valorTarifa, ZeltraTexto_t valorPedagio, ZeltraTexto_t taxaEmbarque, ZeltraTexto_t valorTotal,
           ZeltraTexto_t formaPagamento, ZeltraTexto_t valorPago, ZeltraTexto_t nomePassageiro,
           ZeltraTexto_t documentoPassageiro, ZeltraTexto_t numeroSac, ZeltraTexto_t agenciaEmissora);
ZELTRA_API int32_t ZELTRA_CALL RegistroG2(ZeltraTexto_t cnpjEstabelecimento, ZeltraTexto_t numeroFabricacao,
                                          ZeltraTexto_t letraMfAdicional, ZeltraTexto_t tipoEcf, ZeltraTexto_t marcaEcf,
                                          ZeltraTexto_t modeloEcf, ZeltraTexto_t numeroCabine,
                                          ZeltraTexto_t dataMovimento, ZeltraTexto_t cooInicial, ZeltraTexto_t cooFinal,
                                          ZeltraTexto_t ccfInicial, ZeltraTexto_t ccfFinal,
                                          ZeltraTexto_t valor2EixosSimples, ZeltraTexto_t valor2EixosMotocicletas,
                                          ZeltraTexto_t valor2EixosDupla, ZeltraTexto_t valor3EixosSimples,
                                          ZeltraTexto_t valor3EixosDupla, ZeltraTexto_t valor4EixosSimples,
                                          ZeltraTexto_t valor4EixosDupla, ZeltraTexto_t valor5EixosDupla,
                                          ZeltraTexto_t valor6EixosDupla, ZeltraTexto_t valorOutrosVeiculos,
                                          ZeltraTexto_t valorTotalDia, ZeltraTexto_t quantidadeIsentos);
/* END GENERATED record-writers */

/* Validators of identifiers and code files */
/* vCNPJ: an empty or digit-free value is valid; vCPF, vUF and vCEP reject it.
 * vCod_Municipio, vCOD_CFOP,
 * vCOD_NCM and vCOD_PAIS need an open session (else the "-0" notice and 0);
 * they answer 1 when the value is a code of their table, or a code followed
 * by one more character (the form callers have always passed: the last
 * character is dropped before the lookup). The table is held in memory (see
 * DefineTabela_ZELTRA); a table file that cannot be read, or has grown past
 * 64 MB, gives 0 and a notice naming the table and the file. */
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCNPJ(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCPF(ZeltraTexto_t valor);
/* vInscEst: 1 when inscricao is a valid state registration (inscricao
 * estadual) of the state uf, else 0. uf is read as vUF reads it and must be one
 * of the 27 states ("EX" is not: abroad there is none). An empty or blank
 * inscricao gives 1 whatever uf is, and "ISENTO" (any case, blanks around it)
 * gives 1 for any of the 27 states. Otherwise inscricao, without the blanks
 * around it and the dots, slashes, hyphens and blanks of its printed mask, must
 * have exactly one of the numbers of digits the state issues (nothing filled
 * with zeros or cut), the state's prefix and its check digits; any other
 * character makes it invalid, except the "P" (or "p") that opens the
 * rural-producer form of SP. */
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInscEst(ZeltraTexto_t inscricao, ZeltraTexto_t uf);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vUF(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCEP(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCod_Municipio(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_CFOP(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_NCM(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_PAIS(ZeltraTexto_t valor);

/* Validators of coded fields: 1 when the value is an accepted code; a blank value never is. */
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCST_ICMS(ZeltraTexto_t valor);
/* BEGIN GENERATED coded-validators: scripts/regenerate writes them from validators/code_validator_list.h */
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_CANCEL(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vMENS_ESTOQUE(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_TIPO_DESC_SUBT(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_TIPO_ACRESC_SUBT(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_ordem_aplicacao(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIndicador_IAT(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIndicador_IPPT(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIndicador_Estorno(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_tipo_titulo_credito(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCod_classific_item_4_4_2(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCod_modelo_documento_fiscal_4_1_1(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vTIPO_MOV(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_DISP(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vTP_LIGACAO(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_GRUPO_TENSAO(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vTP_ASSINANTE(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_NAT_PJ(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_INC_TRIB(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_TIPO_CONT(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_APRO_CRED(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_ST(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_TAB(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vLOC_EXE_SERV(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vNAT_BC_CRED(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_ORIG_CRED(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCST_PIS(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCST_COFINS(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCST_IPI(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_PROC(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIDENT_BEM_IMOB(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_UTIL_BEM_IMOB(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_NR_PARC(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_TIP_OPER(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vUNID_IMOB(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_CUS_INC(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_PROC_CO(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_NAT_RET(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_CRED(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_AJ(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_CONT(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_TIP_COOP(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vNAT_CRED_DESC(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_NAT_ACAO(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_NATUREZA_ACAO(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vORIG_CRED(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCod_classific_item_4_4_1(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vTIPO_ITEM(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_NAT_CC(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vTP_CHC(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vSituacao_Tributaria(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_emitente_titulo(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_tipo_operacao(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_tipo_referencia_base(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_tipo_veiculo_transportador(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_tipo_transporte_carga_coletada(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_tipo_servico_prestado(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vMovimento(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vTIPO_ESCRIT(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_ATIV(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_FIN(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_PGTO(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_DOC_IMP(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vTP_PROD(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_ARM(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_VEIC_OPER(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_FRT_RED(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_NAV(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_PROP(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_DOC_Informe_tipo_documento(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_CTA(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCod_situacao_documento_fiscal(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_tipo_transporte(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_tipo_receita(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_origem(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_REC(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_emitente_documento_fiscal(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_OPER(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vTIPO_MEDICAO(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vOPER(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_TIPO_OPER(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_origem_processo(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_natureza_frete(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vInd_tipo_frete(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_MOV(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIDENT_MERC(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_APUR(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_TFA(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_MOV_ST(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_AJ(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_DOC(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_NAT_REC(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_NAT_DED(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_CRED_ORI(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_DESC_CRED(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_VINC_CRED(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_NAT_EMP(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_TIPO_DOC(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_ORI_DED(ZeltraTexto_t valor);
ZELTRA_API ZeltraBool_t ZELTRA_CALL vIND_NAT_EVEN(ZeltraTexto_t valor);
/* END GENERATED coded-validators */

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
  Texto(const char* texto) : Texto(std::string_view(texto)) {}                 // NOLINT
  operator ZeltraTexto_t() const { return bytes_.c_str() + sizeof(int32_t); }  // NOLINT

 private:
  std::string bytes_;
};
}  // namespace zeltra
#endif

#endif /* ZELTRAGEN_H */
