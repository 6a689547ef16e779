// Block C, fuel retailers: C2, one fuel dispensing captured from a pump.
#include "engine/fields.h"
#include "platform/cp1252.h"
#include "records/records.h"

namespace zg {

namespace {

// One entry per column of the C2 line, in output order; the widths add up to 164. The volume is
// the only entry given a decimals count. With 3 implied decimals, a volume of 45.320 becomes the
// digits 45320 in a six-digit column, so nothing above 999.999 fits. The two encerrante readings
// are 15 digits with no decimals count. The dates are Date fields of 8, and the times are Numeric
// fields of 6.
constexpr FieldLayout kFieldsC2[] = {
    {"CNPJ do estabelecimento usuário do ZEL-TRA"_w, FieldKind::Numeric, 14, "cnpjEstabelecimento", FieldContent::Cnpj},
    {"Identificador do abastecimento (chave)"_w, FieldKind::Alpha, 15, "identificadorAbastecimento",
     FieldContent::Text},
    {"Nº do Tanque onde estava armazenado o combustível abastecido"_w, FieldKind::Alpha, 3, "numeroTanque",
     FieldContent::Text},
    {"Nº da Bomba abastecida pelo Tanque informado no campo 03"_w, FieldKind::Alpha, 3, "numeroBomba",
     FieldContent::Text},
    {"Nº do Bico de Abastecimento da Bomba informada no campo 04"_w, FieldKind::Alpha, 3, "numeroBico",
     FieldContent::Text},
    {"Tipo do Combustível abastecido pela Bomba/Bico informados nos campos 04 e 05"_w, FieldKind::Alpha, 20,
     "tipoCombustivel", FieldContent::Code},
    {"Data em que foi concluído ou capturado o abastecimento, obtida do equipamento concentrador, se possível, ou do relógio do PC, no formato aaaammdd"_w,
     FieldKind::Date, 8, "dataAbastecimento", FieldContent::Date},
    {"Hora em que foi concluído ou capturado o abastecimento, obtida do equipamento concentrador, se possível, ou do relógio do PC, no formato hhmms"_w,
     FieldKind::Numeric, 6, "horaAbastecimento", FieldContent::Time},
    {"Valor do Encerrante capturado da bomba/bico informados nos campos 04 e 05, ao iniciar o abastecimento."_w,
     FieldKind::Numeric, 15, "encerranteInicial", FieldContent::Quantity},
    {"Valor do Encerrante capturado da bomba/bico informados nos campos 04 e 05, ao finalizar o abastecimento."_w,
     FieldKind::Numeric, 15, "encerranteFinal", FieldContent::Quantity},
    {"Status atribuído ao registro do abastecimento capturado da bomba conforme descrito na alínea \"a\" do item 1 do Requisito XXXV"_w,
     FieldKind::Alpha, 10, "statusAbastecimento", FieldContent::Code},
    {"Número de fabricação do ECF que emitiu o Cupom Fiscal relativo ao respectivo abastecimento"_w, FieldKind::Alpha,
     20, "numeroFabricacaoEcf", FieldContent::Text},
    {"Data do movimento impressa no cabeçalho do Cupom Fiscal relativo ao respectivo abastecimento, no formato aaaammdd"_w,
     FieldKind::Date, 8, "dataCupom", FieldContent::Date},
    {"Hora do movimento impressa no cabeçalho do Cupom Fiscal relativo ao respectivo abastecimento, no formato hhmmss"_w,
     FieldKind::Numeric, 6, "horaCupom", FieldContent::Time},
    {"COO (Contador de Ordem de Operação) do Cupom Fiscal relativo ao respectivo abastecimento"_w, FieldKind::Numeric,
     6, "cooCupom", FieldContent::Number},
    {"Número da Nota Fiscal emitida manualmente ou por PED no caso previsto nas alíneas \"b\" e \"c\" do item 1 do Requisito XVII, relativa ao respectivo abastecimento"_w,
     FieldKind::Numeric, 6, "numeroNotaFiscal", FieldContent::Number},
    {"Volume de combustível registrado no Cupom Fiscal ou Nota Fiscal relativos ao respectivo abastecimento, armazenado em Banco de Dados conforme descrito no item 2 doRequisito XXXII. (valor com 3 casas decimais sem separação das casas decimais)"_w,
     FieldKind::Numeric, 6, "volume", FieldContent::Quantity, 3},
};

// Checks name their field by its index in the table: field 1 is index 0.
constexpr CheckLayout kChecksC2[] = {
    {0, isValidCnpjField, 2, "CNPJ do estabelecimento usuário do ZEL-TRA Inválido"_w},
    {6, isValidFileDate, 3, "Data em que foi concluído ou capturado o abastecimento Inválida (DDMMAAAA)"_w},
    {12, isValidFileDate, 4, "Data do movimento impressa no cabeçalho do Cupom Fiscal Inválida (DDMMAAAA)"_w},
};

}  // namespace

// The 166 equals the two characters of "C2" plus the 164 of the field widths, so resizing, adding
// or dropping an entry in kFieldsC2 has to keep that sum. Of the 17 fields, kChecksC2 tests only
// the CNPJ at index 0 and the two dates at indices 6 and 12. The times, counters, encerrantes and
// volume have no check in this table.
constexpr RecordLayout kRecordC2 = makeRecord("C2", 166, 242, kFieldsC2, kChecksC2);

}  // namespace zg
