// Block P: the table of products and services offered for sale.
#include "platform/cp1252.h"
#include "records/headers_trailers.h"
#include "records/records.h"
#include "validators/code_validators.h"

namespace zg {

using namespace headers_trailers;

namespace {

// The rounding and production indicators are written as passed, unchecked.
constexpr FieldLayout kFieldsP2[] = {
    {kCnpjDescription, FieldKind::Numeric, 14, "cnpj", FieldContent::Cnpj},
    {"Código da mercadoria ou serviço"_w, FieldKind::Alpha, 14, "codigoMercadoria", FieldContent::Code},
    {"Descrição da mercadoria ou serviço"_w, FieldKind::Alpha, 50, "descricaoMercadoria", FieldContent::Text},
    {"Unidade de medida"_w, FieldKind::Alpha, 6, "unidade", FieldContent::Code},
    {"Indicador de Arredondamento ou Truncamento, conforme item 7.2.1.3"_w, FieldKind::Alpha, 1,
     "indicadorArredondamento", FieldContent::Code},
    {"Indicador de Produção Própria ou de Terceiro, conforme item 7.2.1.4"_w, FieldKind::Alpha, 1, "indicadorProducao",
     FieldContent::Code},
    {"Código da Situação Tributária conforme tabela constante no item 7.2.1.5"_w, FieldKind::Alpha, 1,
     "situacaoTributaria", FieldContent::Code},
    {"Alíquota, conforme item 7.2.1.6"_w, FieldKind::Numeric, 4, "aliquota", FieldContent::Rate},
    {"Valor unitário com duas casas decimais"_w, FieldKind::Numeric, 12, "valorUnitario", FieldContent::Amount, 2},
};

// Index 0 is the CNPJ and index 6 the tax situation code in kFieldsP2. The unit, rate and unit
// value have no check. An invalid CNPJ here is reported with kCnpjEstabelecimentoInvalido.
constexpr CheckLayout kChecksP2[] = {
    {0, isValidCnpjField, 2, kCnpjEstabelecimentoInvalido},
    {6, isCode<CodeValidatorId::vSituacao_Tributaria>, 3, "Código da Situação Tributária Inválido"_w},
};

// P9 reports the count of P2 records. Its CNPJ message is kCnpjOuCpfInvalido, not the
// establishment message that the P2 check uses.
constexpr auto kTrailerP9 =
    makeTrailer(kCnpjOuCpfInvalido, {{"P2", "Quantidade de registros tipo P2 informados no arquivo"}});

}  // namespace

// P1 uses header group 1, while the N1 header uses group 2.
constexpr RecordLayout kRecordP1 = header("P1", kHeaderGroup1);
// 105 is the 2-character type code plus the 103 of the P2 field widths, 14+14+50+6+1+1+1+4+12.
constexpr RecordLayout kRecordP2 = makeRecord("P2", 105, 73, kFieldsP2, kChecksP2);
constexpr RecordLayout kRecordP9 = trailer("P9", 36, kTrailerP9);

}  // namespace zg
