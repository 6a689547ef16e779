// Block A: totals of a day per means of payment and document type.
#include "engine/fields.h"
#include "platform/cp1252.h"
#include "records/records.h"
#include "validators/code_validators.h"

namespace zg {

namespace {

constexpr FieldLayout kFieldsA2[] = {
    {"Data do Movimento"_w, FieldKind::Date, 8, "dataMovimento", FieldContent::Date},
    {"Meio de pagamento registrado nos documentos emitidos (Dinheiro, Cheque, Cartão de Crédito, Cartão de Débito, etc.)"_w,
     FieldKind::Alpha, 25, "meioPagamento", FieldContent::Text},
    {"Código do tipo de documento a que se refere o pagamento conforme tabela descrita no item 6.2.1.2"_w,
     FieldKind::Alpha, 1, "codigoTipoDocumento", FieldContent::Code},
    {"Valor total, com duas casas decimais, do dia informado no campo 02 correspondente ao meio de pagamento informado no campo 03 e ao tipo de documento informado no campo 04"_w,
     FieldKind::Numeric, 12, "valor", FieldContent::Amount, 2},
};

constexpr CheckLayout kChecksA2[] = {
    {0, isValidFileDate, 1, "Data do Movimento Inválida (DDMMAAAA)"_w},
    {2, isCode<CodeValidatorId::vCOD_TIPO_DOC>, 2, "Código do tipo de documento Inválido"_w},
};

}  // namespace

// A2 has no single-occurrence test: a day has one line per means of payment.
constexpr RecordLayout kRecordA2 = makeRecord("A2", 48, 171, kFieldsA2, kChecksA2, {}, SingleOccurrence::NotTested);

}  // namespace zg
