// Block L, passenger transport: L2, one ticket issued on an ECF, with the
// counters of non-fiscal operations and of management reports. The agency name
// is a numeric field: only its digits reach the line.
#include "engine/fields.h"
#include "platform/cp1252.h"
#include "records/records.h"

namespace zg {

namespace {

// Entries run in the order their values are placed on the line, and their widths add up to 390.
// Amount entries with a trailing 2 declare two decimal places. kChecksL2 refers to this table by
// position: index 0 must stay the transport company's CNPJ, index 12 the issue date and index 20
// the travel date. Inserting, removing or reordering an entry ahead of any of them moves that
// check onto another field. Counting from 0, the fields before index 12 are the three company
// registrations, the five ECF identification fields, the user number and the COO, GNF and GRG
// counters.
constexpr FieldLayout kFieldsL2[] = {
    {"Nº do CNPJ da matriz da empresa do serviço de transporte"_w, FieldKind::Numeric, 14, "cnpjEmpresaTransporte",
     FieldContent::Cnpj},
    {"IE da empresa do serviço de transporte"_w, FieldKind::Alpha, 14, "inscricaoEstadual",
     FieldContent::StateRegistration},
    {"IM da empresa do serviço de transporte"_w, FieldKind::Alpha, 14, "inscricaoMunicipal", FieldContent::Text},
    {"Nº de fabricação do ECF"_w, FieldKind::Alpha, 20, "numeroFabricacao", FieldContent::Text},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code},
    {"Tipo do ECF"_w, FieldKind::Alpha, 7, "tipoEcf", FieldContent::Code},
    {"Marca do ECF"_w, FieldKind::Alpha, 20, "marcaEcf", FieldContent::Text},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text},
    {"Nº de ordem do usuário do ECF"_w, FieldKind::Numeric, 2, "numeroUsuario", FieldContent::Number},
    {"Contador de Ordem de Operação do documento onde o DAV foi impresso pelo ECF"_w, FieldKind::Numeric, 6, "coo",
     FieldContent::Number},
    {"Número do Contador Geral de Operação Não Fiscal relativo ao respectivo documento"_w, FieldKind::Numeric, 6, "gnf",
     FieldContent::Number},
    {"Número do Contador Geral de Relatório Gerencial relativo ao respectivo documento (vide item 7.6.1.2)"_w,
     FieldKind::Numeric, 6, "grg", FieldContent::Number},
    {"Data de emissão do bilhete de passagem"_w, FieldKind::Date, 8, "dataEmissao", FieldContent::Date},
    {"Hora de emissão do bilhete de passagem"_w, FieldKind::Numeric, 6, "horaEmissao", FieldContent::Time},
    {"Código da modalidade do transporte"_w, FieldKind::Numeric, 2, "modalidade", FieldContent::Code},
    {"Código da categoria do transporte"_w, FieldKind::Numeric, 2, "categoria", FieldContent::Code},
    {"Número de identificação do registro da linha"_w, FieldKind::Alpha, 8, "numeroLinha", FieldContent::Text},
    {"Código do ponto de origem da prestação do serviço, conforme item 7.2.1.6"_w, FieldKind::Alpha, 20, "pontoOrigem",
     FieldContent::Code},
    {"Código do ponto de destino da prestação do serviço, conforme item 7.2.1.6"_w, FieldKind::Alpha, 20,
     "pontoDestino", FieldContent::Code},
    {"Tipo do serviço vendido, conforme item 7.2.1.7"_w, FieldKind::Numeric, 2, "tipoServico", FieldContent::Code},
    {"Data prevista da viagem"_w, FieldKind::Date, 8, "dataViagem", FieldContent::Date},
    {"Hora prevista da viagem"_w, FieldKind::Numeric, 6, "horaViagem", FieldContent::Time},
    {"Tipo de viagem"_w, FieldKind::Numeric, 2, "tipoViagem", FieldContent::Code},
    {"Número da poltrona"_w, FieldKind::Numeric, 7, "poltrona", FieldContent::Number},
    {"Plataforma de Embarque"_w, FieldKind::Alpha, 15, "plataforma", FieldContent::Text},
    {"Código do motivo do desconto na tarifa, conforme item 7.2.1.8"_w, FieldKind::Numeric, 2, "motivoDesconto",
     FieldContent::Code},
    {"Valor da tarifa"_w, FieldKind::Numeric, 8, "valorTarifa", FieldContent::Amount},
    {"Valor do pedágio, com duas casas decimais."_w, FieldKind::Numeric, 8, "valorPedagio", FieldContent::Amount, 2},
    {"Valor da taxa de embarque, com duas casas decimais."_w, FieldKind::Numeric, 8, "taxaEmbarque",
     FieldContent::Amount, 2},
    {"Valor total, com duas casas decimais."_w, FieldKind::Numeric, 8, "valorTotal", FieldContent::Amount, 2},
    {"Forma de pagamento, conforme item 7.2.1.9"_w, FieldKind::Numeric, 2, "formaPagamento", FieldContent::Code},
    {"Valor pago, com duas casas decimais."_w, FieldKind::Numeric, 8, "valorPago", FieldContent::Amount, 2},
    {"Nome do Passageiro"_w, FieldKind::Alpha, 50, "nomePassageiro", FieldContent::Text},
    {"Número de documento de identificação de fé pública com foto do passageiro"_w, FieldKind::Alpha, 20,
     "documentoPassageiro", FieldContent::Text},
    {"Número do Serviço de Atendimento ao Cliente (SAC) da empresa do serviço de transporte"_w, FieldKind::Alpha, 10,
     "numeroSac", FieldContent::Text},
    {"Razão social da agência emissora do bilhete de passagem"_w, FieldKind::Numeric, 30, "agenciaEmissora",
     FieldContent::Text},
};

// Checks name their field by its index in the table: field 1 is index 0.
constexpr CheckLayout kChecksL2[] = {
    {0, isValidCnpjField, 2, "CNPJ da matriz da empresa do serviço de transporte Inválido"_w},
    {12, isValidFileDate, 3, "Data de emissão do bilhete de passagem Inválida (DDMMAAAA)"_w},
    {20, isValidFileDate, 4, "Data prevista da viagem Inválida (DDMMAAAA)"_w},
};

}  // namespace

// 392 is the line length: the 2 characters of the type code "L2" plus the 390 of the field widths
// in kFieldsL2. Those widths start 14+14+14+20+1+7+20+20 and end 50+20+10+30. Changing any width
// in the table changes that sum. The record is built from the field table and kChecksL2, whose
// three checks are numbered 2, 3 and 4. They test the company CNPJ, the issue date and the travel
// date. None of the times, codes, seat number or amounts has a check here.
constexpr RecordLayout kRecordL2 = makeRecord("L2", 392, 129, kFieldsL2, kChecksL2);

}  // namespace zg
