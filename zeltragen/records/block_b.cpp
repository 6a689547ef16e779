// Block B, fuel retailers: B2, one replacement of a pump's board. The CNPJ of
// the company that replaced it and the technician's CPF are written unchecked.
#include "engine/fields.h"
#include "platform/cp1252.h"
#include "records/records.h"

namespace zg {

namespace {

constexpr FieldLayout kFieldsB2[] = {
    {"CNPJ do estabelecimento usuário do ZEL-TRA"_w, FieldKind::Numeric, 14, "cnpjEstabelecimento", FieldContent::Cnpj},
    {"Número da bomba que sofreu a substituição da placa"_w, FieldKind::Alpha, 3, "numeroBomba", FieldContent::Text},
    {"Número da bico da bomba que sofreu a substituição da placa"_w, FieldKind::Alpha, 3, "numeroBico",
     FieldContent::Text},
    {"Data de realização da substituição da placa, no formato aaaammdd"_w, FieldKind::Date, 8, "dataSubstituicao",
     FieldContent::Date},
    {"Horário de realização da substituição da placa, no formato hhmmss"_w, FieldKind::Numeric, 6, "horaSubstituicao",
     FieldContent::Time},
    {"Motivo da substituição da placa"_w, FieldKind::Alpha, 50, "motivo", FieldContent::Text},
    {"CNPJ da empresa que realizou a substituição da placa"_w, FieldKind::Numeric, 14, "cnpjEmpresaSubstituicao",
     FieldContent::Cnpj},
    {"CPF do técnico que realizou a substituição da placa"_w, FieldKind::Numeric, 11, "cpfTecnico", FieldContent::Cpf},
    {"Número do (s) lacre (s) removido (s) da bomba para a realização da substituição da placa"_w, FieldKind::Alpha, 15,
     "lacresRemovidos", FieldContent::Text},
    {"Número do (s) lacre (s) aplicado (s) na bomba após a realização da substituição da placa"_w, FieldKind::Alpha, 15,
     "lacresAplicados", FieldContent::Text},
    {"Valor do encerrante imediatamente antes da substituição da placa"_w, FieldKind::Numeric, 15, "encerranteAntes",
     FieldContent::Quantity},
    {"Valor do encerrante imediatamente após a substituição da placa"_w, FieldKind::Numeric, 15, "encerranteDepois",
     FieldContent::Quantity},
};

// Checks name their field by its index in the table: field 1 is index 0.
constexpr CheckLayout kChecksB2[] = {
    {0, isValidCnpjField, 2, "CNPJ ou CPF Inválido"_w},
    {3, isValidFileDate, 3, "Data de realização da substituição da placa Inválida (DDMMAAAA)"_w},
};

}  // namespace

constexpr RecordLayout kRecordB2 = makeRecord("B2", 171, 92, kFieldsB2, kChecksB2);

}  // namespace zg
