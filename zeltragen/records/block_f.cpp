// Block F, passenger transport: F2, one trip manifest, and F3, one ticket sold
// on an ECF. F3 has no check of its own: its codes are written unchecked.
#include "engine/fields.h"
#include "platform/cp1252.h"
#include "records/records.h"

namespace zg {

namespace {

// F2 carries two CNPJs, of the delegating body and of the transport company, and kChecksF2 tests
// each on its own, at indices 0 and 1. The issuing place is a 20-digit Numeric code. The departure
// time is 6 digits with no check, and the date is at index 5.
constexpr FieldLayout kFieldsF2[] = {
    {"Número do CNPJ do órgão de delegação do transporte"_w, FieldKind::Numeric, 14, "cnpjOrgaoDelegacao",
     FieldContent::Cnpj},
    {"Número do CNPJ da empresa do serviço de transporte"_w, FieldKind::Numeric, 14, "cnpjEmpresaTransporte",
     FieldContent::Cnpj},
    {"Código do local de emissão do manifesto fiscal de viagem, conforme item 7.2.1.3"_w, FieldKind::Numeric, 20,
     "localEmissao", FieldContent::Code},
    {"Número de identificação do registro da linha"_w, FieldKind::Numeric, 8, "numeroLinha", FieldContent::Number},
    {"Descrição da linha, identificando o itinerário"_w, FieldKind::Alpha, 80, "descricaoLinha", FieldContent::Text},
    {"Data previsto de partida da viagem previsto na venda."_w, FieldKind::Date, 8, "dataPartida", FieldContent::Date},
    {"Horário previsto de partida da viagem previsto na venda."_w, FieldKind::Numeric, 6, "horaPartida",
     FieldContent::Time},
    {"Código do tipo de viagem, conforme item 7.2.1.5."_w, FieldKind::Numeric, 2, "tipoViagem", FieldContent::Code},
};

// Checks name their field by its index in the table: field 1 is index 0.
constexpr CheckLayout kChecksF2[] = {
    {0, isValidCnpjField, 2, "Número do CNPJ do órgão de delegação do transporte Inválido"_w},
    {1, isValidCnpjField, 3, "Número do CNPJ da empresa do serviço de transporte Inválido"_w},
    {5, isValidFileDate, 4, "Data previsto de partida da viagem previsto na venda Inválida (DDMMAAAA)"_w},
};

// F3 describes a ticket by the ECF's identity, its counters, origin and destination codes, total,
// tax situation, service type and seat. It has no CNPJ and no date, and its widths add up to 114.
constexpr FieldLayout kFieldsF3[] = {
    {"Número de fabricação do ECF"_w, FieldKind::Alpha, 20, "numeroFabricacao", FieldContent::Text},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text},
    {"Número de ordem do usuário do ECF"_w, FieldKind::Numeric, 2, "numeroUsuario", FieldContent::Number},
    {"Número do contador Contador de Cupom Fiscal"_w, FieldKind::Numeric, 6, "ccf", FieldContent::Number},
    {"Contador de Ordem de Operação do documento onde o DAV foi impresso pelo ECF"_w, FieldKind::Numeric, 6, "coo",
     FieldContent::Number},
    {"Código do ponto de origem da prestação do serviço, conforme item 7.2.1.3"_w, FieldKind::Numeric, 20,
     "pontoOrigem", FieldContent::Code},
    {"Código do ponto de destino da prestação do serviço, conforme item 7.2.1.3"_w, FieldKind::Numeric, 20,
     "pontoDestino", FieldContent::Code},
    {"Valor total do documento, com duas casas decimais."_w, FieldKind::Numeric, 14, "valorTotal", FieldContent::Amount,
     2},
    {"Código da situação tributária, conforme item 7.3.1.3"_w, FieldKind::Alpha, 1, "situacaoTributaria",
     FieldContent::Code},
    {"Código do tipo de serviço vendido, conforme item 7.3.1.4"_w, FieldKind::Numeric, 2, "tipoServico",
     FieldContent::Code},
    {"Número da poltrona vendida."_w, FieldKind::Numeric, 2, "poltrona", FieldContent::Number},
};

}  // namespace

// 154 is 2 for "F2" plus the 152 of kFieldsF2's widths.
constexpr RecordLayout kRecordF2 = makeRecord("F2", 154, 129, kFieldsF2, kChecksF2);
// The empty braces give F3 no checks, so none of its twelve fields is tested by this layout. 116
// is 2 for "F3" plus 114 of field widths. The third argument, 129, is the same value that F2
// passes.
constexpr RecordLayout kRecordF3 = makeRecord("F3", 116, 129, kFieldsF3, {});

}  // namespace zg
