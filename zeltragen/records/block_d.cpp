// Block D: the sales pre-documents (DAV) that the application issued and their items.
#include "engine/fields.h"
#include "platform/cp1252.h"
#include "records/headers_trailers.h"
#include "records/records.h"
#include "validators/code_validators.h"

namespace zg {

using namespace headers_trailers;

namespace {

// The DAV number is kept as typed here (letters and punctuation); D3 keeps only its digits.
constexpr FieldLayout kFieldsD2[] = {
    {kCnpjDescription, FieldKind::Numeric, 14, "cnpj", FieldContent::Cnpj},
    {"Nº de fabricação do ECF"_w, FieldKind::Alpha, 20, "numeroFabricacaoEcf", FieldContent::Text},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code},
    {"Tipo do ECF"_w, FieldKind::Alpha, 7, "tipoEcf", FieldContent::Code},
    {"Marca do ECF"_w, FieldKind::Alpha, 20, "marcaEcf", FieldContent::Text},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text},
    {"Contador de Ordem de Operação do documento onde o DAV foi impresso pelo ECF"_w, FieldKind::Numeric, 6,
     "cooImpressaoDav", FieldContent::Number},
    {"Número do DAV emitido"_w, FieldKind::Alpha, 13, "numeroDav", FieldContent::Text},
    {"Data de emissão do DAV"_w, FieldKind::Date, 8, "dataEmissaoDav", FieldContent::Date},
    {"Título atribuído ao DAV de acordo com sua função. Ex:Orçamento, Pedido, etc."_w, FieldKind::Alpha, 30,
     "tituloDav", FieldContent::Text},
    {"Valor total do DAV emitido, com duas casas decimais"_w, FieldKind::Numeric, 8, "valorTotalDav",
     FieldContent::Amount, 2},
    {"Contador de Ordem de Operação do documento fiscal vinculado"_w, FieldKind::Numeric, 6, "cooDocumentoVinculado",
     FieldContent::Number},
    {"Número sequencial do ECF emissor do documento fiscal vinculado"_w, FieldKind::Numeric, 3, "numeroSequencialEcf",
     FieldContent::Number},
    {"Nome do Cliente"_w, FieldKind::Alpha, 40, "nomeCliente", FieldContent::Text},
    // The customer's CPF or CNPJ is written as digits and not checked.
    {"CPF ou CNPJ do adquirente"_w, FieldKind::Numeric, 14, "cpfCnpjAdquirente", FieldContent::CnpjOrCpf},
};

// Index 0 is the establishment's CNPJ and index 8 is dataEmissaoDav. The customer's CPF or CNPJ at
// index 14 has no entry here. The invalid-CNPJ message is the shared kCnpjEstabelecimentoInvalido,
// which E2 also uses, rather than text of its own.
constexpr CheckLayout kChecksD2[] = {
    {0, isValidCnpjField, 2, kCnpjEstabelecimentoInvalido},
    {8, isValidFileDate, 3, "Data de emissão do DAV Inválida (DDMMAAAA)"_w},
};

// One D3 is one item of a DAV, tied to it by the 13-digit numeroDav. Quantity and unit price are
// written without separated decimals and carry no decimals count. Discount, surcharge and net
// total carry 2. The widths add up to 194.
constexpr FieldLayout kFieldsD3[] = {
    {"Número do DAV onde está contido este item"_w, FieldKind::Numeric, 13, "numeroDav", FieldContent::Number},
    {"Data de inclusão do item no DAV"_w, FieldKind::Date, 8, "dataInclusao", FieldContent::Date},
    {"Número sequencial do item registrado no documento"_w, FieldKind::Numeric, 3, "numeroItem", FieldContent::Number},
    {"Código do produto ou serviço registrado no documento."_w, FieldKind::Alpha, 14, "codigoProduto",
     FieldContent::Code},
    {"Descrição do produto ou serviço constante no Cupom Fiscal"_w, FieldKind::Alpha, 100, "descricaoProduto",
     FieldContent::Text},
    {"Quantidade, sem a separação das casas decimais"_w, FieldKind::Numeric, 7, "quantidade", FieldContent::Quantity},
    {"Unidade de medida"_w, FieldKind::Alpha, 3, "unidade", FieldContent::Code},
    {"Valor unitário do produto ou serviço, sem a separação das casas decimais."_w, FieldKind::Numeric, 8,
     "valorUnitario", FieldContent::Amount},
    {"Valor do desconto incidente sobre o valor do item, com duas casas decimais."_w, FieldKind::Numeric, 8,
     "valorDesconto", FieldContent::Amount, 2},
    {"Valor do acréscimo incidente sobre o valor do item, com duas casas decimais."_w, FieldKind::Numeric, 8,
     "valorAcrescimo", FieldContent::Amount, 2},
    {"Valor total líquido do item, com duas casas decimais."_w, FieldKind::Numeric, 14, "valorTotalLiquido",
     FieldContent::Amount, 2},
    {"Código do totalizador relativo ao produto ou serviço conforme tabela abaixo."_w, FieldKind::Alpha, 7,
     "codigoTotalizador", FieldContent::Code},
    // Two blanks between "documento" and "auxiliar", as the register's documentation has it.
    {"Informar \"S\" ou \"N\", conforme tenha ocorrido ou não, a marcação do cancelamento do item no documento  "
     "auxiliar de venda."_w,
     FieldKind::Alpha, 1, "indicadorCancelamento", FieldContent::Code},
};

// Index 1 is the inclusion date. Index 12, the one-character cancel flag, goes through the
// vIND_CANCEL code validator. D3 has no CNPJ field, so unlike D2 it gets no CNPJ check.
constexpr CheckLayout kChecksD3[] = {
    {1, isValidFileDate, 2, "Data de inclusão do item no DAV Inválida (DDMMAAAA)"_w},
    {12, isCode<CodeValidatorId::vIND_CANCEL>, 3, "Indicador de cancelamento Inválido"_w},
};

// D9 counts the accepted D2 and then the accepted D3 records.
constexpr auto kTrailerD9 =
    makeTrailer(kCnpjEstabelecimentoInvalido, {{"D2", "Quantidade de registros tipo D2 informados no arquivo"},
                                               {"D3", "Quantidade de registros tipo D3 informados no arquivo"}});

}  // namespace

// D1 is built from kHeaderGroup1, the same shared header group that E1 uses, so a change to that
// group changes both headers.
constexpr RecordLayout kRecordD1 = header("D1", kHeaderGroup1);
// 212 is the two characters of "D2" plus the 210 of kFieldsD2's widths.
constexpr RecordLayout kRecordD2 = makeRecord("D2", 212, 78, kFieldsD2, kChecksD2);
// 196 is "D2"-style arithmetic again: 2 for "D3" plus 194 of field widths.
constexpr RecordLayout kRecordD3 = makeRecord("D3", 196, 122, kFieldsD3, kChecksD3);
// The D9 line is 42 long and is built by trailer from kTrailerD9. That trailer lists D2 before D3
// and passes kCnpjEstabelecimentoInvalido as its CNPJ message, whereas E9 passes
// kCnpjOuCpfInvalido.
constexpr RecordLayout kRecordD9 = trailer("D9", 42, kTrailerD9);

}  // namespace zg
