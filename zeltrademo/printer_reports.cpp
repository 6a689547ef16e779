/*
 * Builds the texts of the two management reports from fixed line tables and sends each text to the
 * fiscal printer's driver. ReportText joins a table's lines with CR LF. Payments and Configuration
 * build their texts on the first call only and return references to those statics, which last for
 * the rest of the program. Print is this file's only call into the driver and returns its status
 * unchanged.
 */
#include "printer_reports.h"

#include <span>
#include <string_view>

#include "ImpFiscal.h"
#include "windows1252.h"

namespace zeltrademo::reports {

using namespace zeltrademo::literals;  // "..."_w: a Windows-1252 text written in UTF-8

namespace {

// The lines of a management report text, each ended by CR LF but the last
// when the text leaves it open for the next one.
std::string ReportText(std::span<const std::string_view> lines, bool endsLastLine) {
  std::string text;
  for (const std::string_view line : lines) (text += line) += "\r\n";
  // With lines {"", "A"} and endsLastLine true the text is "\r\nA\r\n"; with false the final CR LF
  // is cut, giving "\r\nA".
  if (!endsLastLine) text.resize(text.size() - 2);
  return text;
}

// The empty first line prints as a blank line before the heading.
constexpr std::string_view kPaymentHeading[] = {"", "---------- MEIOS DE PAGAMENTO ----------"};
// The four amounts add up to the sub-total and the total: 129.47 + 98.55 + 564.36 + 52.00 =
// 844.38.
constexpr std::string_view kPaymentLines[] = {
    "21/10/11 - Dinheiro: 129.47;", "21/10/11 - Cheque: 98.55;", "21/10/11 - Cartão: 564.36;"_w,
    "21/10/11 - Outros: 52.00;",    "Sub-Total: 844.38;",
};

// The three values under "Funcionalidades" stand in columns 34 to 48, every
// "NÃO" in columns 46 to 48.
constexpr std::string_view kConfigurationText1[] = {
    "",
    "================================================",
    "            Parâmetros de Configuração          "_w,
    "------------------------------------------------",
    "Funcionalidades",
    "---------------",
    "Tipo de Funcionamento:           Local          ",
    "Tipo de Desenvolvimento:         Comercializável"_w,
    "Integração do ZEL-TRA:           Retaguarda     "_w,
    "",
    "Parâmetros para Não Concomitância"_w,
    "---------------------------------",
    "Pré-Venda                                    NÃO"_w,
    "DAV por ECF                                  NÃO"_w,
    "DAV Impressora Não Fiscal                    NÃO"_w,
    "DAV-OS                                       NÃO"_w,
};
// Each configuration block starts with an empty line, so the blocks print separated by a blank
// line.
constexpr std::string_view kConfigurationText2[] = {
    "",
    "Aplicações Especiais"_w,
    "--------------------",
    "Tab. Índice Técnico de Produção              NÃO"_w,
    "Posto Revendedor de Combustíveis             NÃO"_w,
    "Bar, Restaurante e Similar - ECF-Restaurante NÃO"_w,
    "Bar, Restaurante e Similar - ECF-Comum       NÃO"_w,
    "Farmácia de Manipulação                      NÃO"_w,
    "Oficina de Conserto                          NÃO"_w,
    "Transporte de Passageiros                    NÃO"_w,
};
constexpr std::string_view kConfigurationText3[] = {
    "",
    "Critérios por Unidade Federada"_w,
    "------------------------------",
    "Requisito XVIII - Tela Consulta de Preço     NÃO"_w,
    "Totalização dos Valores da Lista             NÃO"_w,
    "Transformação das Informações em Pré-Venda   NÃO"_w,
    "Transformação das Informações em DAV         NÃO"_w,
};
// The "Não Coincidência" line ends in a blank and goes on in the next line. This is the text built
// without its final CR LF, so its last line stays open.
constexpr std::string_view kConfigurationText4[] = {
    "",
    "Requisito XXII - ZEL-TRA Integrado ao ECF",
    "-----------------------------------------",
    "Não Coincidência GT(ECF) x Arquivo "_w,
    "Criptografado Recompõe Valor do GT Arquivo"_w,
    "Criptografado:                              NÃO"_w,  // 47 columns
    "",
    "Requisito XXXVI - A - ZEL-TRA Combustível"_w,
    "-----------------------------------------",
    "Impedir Registro de Venda com Valor Zero ou",
    "Negativo:                                    NÃO"_w,
};

}  // namespace

const PaymentReport& Payments() {
  // A function-local static: C++ runs its initialisation once, on the first call, even with
  // several threads.
  static const PaymentReport report{ReportText(kPaymentHeading, true), ReportText(kPaymentLines, true),
                                    "Total: 844.38"};
  return report;
}

const std::array<std::string, 4>& Configuration() {
  // Only the fourth text is built with endsLastLine false.
  static const std::array<std::string, 4> texts = {
      ReportText(kConfigurationText1, true), ReportText(kConfigurationText2, true),
      ReportText(kConfigurationText3, true), ReportText(kConfigurationText4, false)};
  return texts;
}

// text.c_str() stays valid only during the call, and that pointer is all the driver receives.
int32_t Print(const std::string& text) { return ImpFiscal_RelatorioGerencial(text.c_str()); }

}  // namespace zeltrademo::reports
