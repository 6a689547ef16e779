// Block T, passenger transport: T2, the day's movement of one kind of
// transport document. The CFOP is written unchecked.
#include "engine/fields.h"
#include "platform/cp1252.h"
#include "records/records.h"

namespace zg {

namespace {

// Entries are laid out in line order, and their widths add up to 145. In the descriptions, "campo
// 03" is the movement date at index 1 and "campo 08" is the ECF serial number at index 6. The
// descriptions tie the series and the first and last ticket numbers to ticket documents, and the
// ECF serial and Z counter to ECF documents. kChecksT2 tests indices 0 and 1, so the CNPJ and the
// date must stay first and second. The document type, CFOP, rate and five two-decimal amounts have
// no check.
constexpr FieldLayout kFieldsT2[] = {
    {"CNPJ do estabelecimento usuário do ZEL-TRA"_w, FieldKind::Numeric, 14, "cnpjEstabelecimento", FieldContent::Cnpj},
    {"Data a que se refere o movimento informado"_w, FieldKind::Date, 8, "dataMovimento", FieldContent::Date},
    {"Tipo do documento a que se refere o movimento informado, conforme item 7.2.1.3"_w, FieldKind::Alpha, 10,
     "tipoDocumento", FieldContent::Code},
    {"Série do bilhete de passagem, no caso deste tipo de documento"_w, FieldKind::Alpha, 2, "serie",
     FieldContent::Text},
    {"Nº do primeiro bilhete de passagem emitido no dia informado no campo 03, no caso deste tipo de documento"_w,
     FieldKind::Numeric, 6, "primeiroBilhete", FieldContent::Number},
    {"Nº do último bilhete de passagem emitido no dia informado no campo 03, no caso deste tipo de documento"_w,
     FieldKind::Numeric, 6, "ultimoBilhete", FieldContent::Number},
    {"Número de fabricação do ECF, no caso de documento emitido por este equipamento"_w, FieldKind::Alpha, 20,
     "numeroFabricacaoEcf", FieldContent::Text},
    {"Nº do Contador de Redução Z relativo ao documento Redução Z emitido pelo ECF informado no campo 08 no dia informado no campo 03"_w,
     FieldKind::Numeric, 6, "contadorReducaoZ", FieldContent::Number},
    {"CFOP relativo ao movimento informado"_w, FieldKind::Alpha, 4, "cfop", FieldContent::Code},
    {"Valor contábil do movimento informado, com duas casas decimais"_w, FieldKind::Numeric, 13, "valorContabil",
     FieldContent::Amount, 2},
    {"Base de Cálculo relativa ao movimento informado, com duas casas decimais"_w, FieldKind::Numeric, 13,
     "baseCalculo", FieldContent::Amount, 2},
    {"Alíquota do ICMS incidente sobre o movimento informado"_w, FieldKind::Numeric, 4, "aliquotaIcms",
     FieldContent::Rate},
    {"Valor do ICMS incidente sobre o movimento informado, com duas casas decimais"_w, FieldKind::Numeric, 13,
     "valorIcms", FieldContent::Amount, 2},
    {"Valor das prestações isentas do ICMS relativas ao movimento informado, com duas casas decimais"_w,
     FieldKind::Numeric, 13, "valorIsentas", FieldContent::Amount, 2},
    {"Valor de outras situações tributárias relativas ao movimento informado, com duas casas decimais"_w,
     FieldKind::Numeric, 13, "valorOutras", FieldContent::Amount, 2},
};

// Checks name their field by its index in the table: field 1 is index 0.
constexpr CheckLayout kChecksT2[] = {
    {0, isValidCnpjField, 2, "CNPJ Inválido"_w},
    {1, isValidFileDate, 3, "Data a que se refere o movimento informado Inválida (DDMMAAAA)"_w},
};

}  // namespace

// 147 is the 2 characters of "T2" plus 145 of field widths. Those are 14+8+10+2+6+6+20+6+4 for the
// identifying fields, then 13+13+4+13+13+13 for the amounts and rate. The record is built from
// kFieldsT2 and kChecksT2, whose two checks are numbered 2 and 3. They report an invalid CNPJ and
// an invalid movement date.
constexpr RecordLayout kRecordT2 = makeRecord("T2", 147, 129, kFieldsT2, kChecksT2);

}  // namespace zg
