/*
 * Maps a status of the fiscal printer's driver to the two texts the demonstration shows for it.
 * FailureOf searches the table of known statuses in order. Any status not listed, such as -6 or
 * any status above 0, falls back to the unknown entry.
 */
#include "printer_status.h"

#include <algorithm>
#include <iterator>

#include "windows1252.h"

namespace zeltrademo::printer_status {

namespace {

using namespace zeltrademo::literals;  // "..."_w: a Windows-1252 text written in UTF-8

// Each status appears once, so the first match is the only one.
constexpr Failure kFailures[] = {
    {0, "Analisa_iRetorno_ImpFiscal: Erro de Comunicação."_w, "Erro de Comunicação. Verifique!"_w},
    {-1, "Analisa_iRetorno_ImpFiscal: Erro de Execução na Função."_w, "Erro de Execução na Função. Verifique!"_w},
    {-2, "Analisa_iRetorno_ImpFiscal: Parâmetro de Comando Inválido."_w, "Parâmetro de Comando Inválido. Verifique!"_w},
    {-3, "Analisa_iRetorno_ImpFiscal: Alíquota não programada."_w, "Alíquota não programada. Verifique!"_w},
    {-4, "Analisa_iRetorno_ImpFiscal: Arquivo IMPFISCAL.INI não encontrado."_w,
     "Arquivo IMPFISCAL.INI não encontrado. Verifique!"_w},
    {-5, "Analisa_iRetorno_ImpFiscal: Erro ao abrir a porta de comunicação."_w,
     "Erro ao abrir a porta de comunicação. Verifique!"_w},
    {-7, "Analisa_iRetorno_ImpFiscal: Banco não localizado no arquivo de configuração ImpFiscal.ini."_w,
     "Banco não localizado no arquivo de configuração ImpFiscal.ini. Verifique!"_w},
    {-8, "Analisa_iRetorno_ImpFiscal: Erro ao gravar no arquivo status.txt ou retorno.txt"_w,
     "Erro ao gravar no arquivo status.txt ou retorno.txt. Verifique!"_w},
    {-9, "Analisa_iRetorno_ImpFiscal: Erro ao fechar a porta"_w, "Erro ao fechar a porta. Verifique!"_w},
};
// Its status field holds 0 and does not echo the status asked about; the caller's own status is
// the one to report.
constexpr Failure kUnknown{0, "Analisa_iRetorno_ImpFiscal: Erro Desconhecido."_w, "Erro Desconhecido. Verifique!"_w};

}  // namespace

const Failure& FailureOf(int32_t status) {
  const auto* known = std::find_if(std::begin(kFailures), std::end(kFailures),
                                   [status](const Failure& f) { return f.status == status; });
  // Both tables are namespace-scope constants, so the returned reference stays valid for the whole
  // program.
  return known != std::end(kFailures) ? *known : kUnknown;
}

}  // namespace zeltrademo::printer_status
