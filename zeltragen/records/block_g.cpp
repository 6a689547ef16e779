// Block G, toll roads: G2, one toll booth's day on one ECF. The day's total is
// not compared with the category totals.
#include "engine/fields.h"
#include "platform/cp1252.h"
#include "records/records.h"

namespace zg {

namespace {

// One G2 covers one toll booth, given by a 2-digit booth number, for one day on one ECF. The day
// is bounded by first and last COO and CCF, each 6 digits. Ten 9-digit category amounts follow,
// each with 2 decimals, then a 10-digit day total. With 2 decimals a 9-digit amount reaches
// 9999999.99 and the total reaches 99999999.99. The last field counts exempt vehicles. The date
// entry's description holds only the format text "DDMMAAAA". Widths: 116 before the amounts, 90
// for the amounts, 10 and 6 after, 222 in all.
constexpr FieldLayout kFieldsG2[] = {
    {"CNPJ do estabelecimento usuário do ZEL-TRA"_w, FieldKind::Numeric, 14, "cnpjEstabelecimento", FieldContent::Cnpj},
    {"Nº de fabricação do ECF"_w, FieldKind::Alpha, 20, "numeroFabricacao", FieldContent::Text},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code},
    {"Tipo do ECF"_w, FieldKind::Alpha, 7, "tipoEcf", FieldContent::Code},
    {"Marca do ECF"_w, FieldKind::Alpha, 20, "marcaEcf", FieldContent::Text},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text},
    {"Número de identificação da cabine de pedágio"_w, FieldKind::Numeric, 2, "numeroCabine", FieldContent::Number},
    {"DDMMAAAA"_w, FieldKind::Date, 8, "dataMovimento", FieldContent::Date},
    {"Contador de Ordem de Operação do primeiro documento emitido no dia"_w, FieldKind::Numeric, 6, "cooInicial",
     FieldContent::Number},
    {"Contador de Ordem de Operação do último documento emitido no dia"_w, FieldKind::Numeric, 6, "cooFinal",
     FieldContent::Number},
    {"Contador de Cupom Fiscal do primeiro documento emitido no dia"_w, FieldKind::Numeric, 6, "ccfInicial",
     FieldContent::Number},
    {"Contador de Cupom Fiscal do último documento emitido no dia"_w, FieldKind::Numeric, 6, "ccfFinal",
     FieldContent::Number},
    // The two characters after "automóvel," are no-break spaces (0xA0), not blanks.
    {"Valor total do pedágio de veículos de 2 eixos com rodagem simples (automóvel,  caminhonete e furgão), com duas casas decimais, registrado no ECF informado no campo 03"_w,
     FieldKind::Numeric, 9, "valor2EixosSimples", FieldContent::Amount, 2},
    {"Valor total do pedágio de veículos de 2 eixos com rodagem simples (motocicletas e bicicletas a motor), com duas casas decimais, registrado no ECF informado no campo 03"_w,
     FieldKind::Numeric, 9, "valor2EixosMotocicletas", FieldContent::Amount, 2},
    {"Valor total do pedágio de veículos de 2 eixos com rodagem dupla (caminhão leve, ônibus, caminhão-trator e furgão), com duas casas decimais, registrado no ECF informado no campo 03"_w,
     FieldKind::Numeric, 9, "valor2EixosDupla", FieldContent::Amount, 2},
    {"Valor total do pedágio de veículos de 3 eixos com rodagem simples (automóvel e caminhonete com semi-reboque), com duas casas decimais, registrado no ECF informado no campo 03"_w,
     FieldKind::Numeric, 9, "valor3EixosSimples", FieldContent::Amount, 2},
    {"Valor total do pedágio de veículos de 3 eixos com rodagem dupla (caminhão, caminhão-trator, caminhão trator com semi-reboque e ônibus), com duas casas decimais, registrado no ECF informado no campo 03"_w,
     FieldKind::Numeric, 9, "valor3EixosDupla", FieldContent::Amount, 2},
    {"Valor total do pedágio de veículos de 4 eixos com rodagem simples (automóvel e caminhonete com reboque), com duas casas decimais, registrado no ECF informado no campo 03"_w,
     FieldKind::Numeric, 9, "valor4EixosSimples", FieldContent::Amount, 2},
    {"Valor total do pedágio de veículos de 4 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque), com duas casas decimais, registrado no ECF informado no campo 03"_w,
     FieldKind::Numeric, 9, "valor4EixosDupla", FieldContent::Amount, 2},
    {"Valor total do pedágio de veículos de 5 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque), com duas casas decimais, registrado no ECF informado no campo 03"_w,
     FieldKind::Numeric, 9, "valor5EixosDupla", FieldContent::Amount, 2},
    {"Valor total do pedágio de veículos de 6 eixos com rodagem dupla (caminhão com reboque e caminhão-trator com semi-reboque), com duas casas decimais, registrado no ECF informado no campo 03"_w,
     FieldKind::Numeric, 9, "valor6EixosDupla", FieldContent::Amount, 2},
    {"Valor total do pedágio relativo a veículos não enquadrados nos campos 14 a 22, com duas casas decimais, registrado no ECF informado no campo 03"_w,
     FieldKind::Numeric, 9, "valorOutrosVeiculos", FieldContent::Amount, 2},
    {"Valor total do pedágio no dia registrado no ECF informado no campo 03, com duas casas decimais"_w,
     FieldKind::Numeric, 10, "valorTotalDia", FieldContent::Amount, 2},
    {"Quantidade de veículos isentos de pagamento do pedágio relativo à cabine e data informadas nos campos 08 e 09."_w,
     FieldKind::Numeric, 6, "quantidadeIsentos", FieldContent::Number},
};

// Checks name their field by its index in the table: field 1 is index 0.
constexpr CheckLayout kChecksG2[] = {
    {0, isValidCnpjField, 2, "CNPJ ou CPF Inválido"_w},
    {7, isValidFileDate, 3, "Data Inicial Inválida (DDMMAAAA)"_w},
};

}  // namespace

// 224 is 2 for "G2" plus the 222 of kFieldsG2's widths. kChecksG2 tests only the CNPJ at index 0
// and the movement date at index 7. The booth number, the counters, the ten amounts, the day total
// and the exempt count have no check in this table.
constexpr RecordLayout kRecordG2 = makeRecord("G2", 224, 202, kFieldsG2, kChecksG2);

}  // namespace zg
