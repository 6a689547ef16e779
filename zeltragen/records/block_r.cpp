// Block R: the data of one ECF. R01 identifies the ECF, its user and the
// application; R02/R03 its Z reductions and their totalizers; R04/R05 its
// documents and their items; R06 its other documents; R07 the payments. Block R
// has no header or trailer. Amounts, counters and times are numeric fields, so
// only their digits reach the line.
#include "engine/fields.h"
#include "platform/cp1252.h"
#include "records/records.h"
#include "validators/code_validators.h"

namespace zg {

namespace {

// The establishment's state registration (field 12) is alphanumeric; the
// developer's registrations (fields 14 and 15) are numeric.
constexpr FieldLayout kFieldsR01[] = {
    {"Número de fabricação do ECF"_w, FieldKind::Alpha, 20, "numeroFabricacao", FieldContent::Text},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code},
    {"Tipo de ECF"_w, FieldKind::Alpha, 7, "tipoEcf", FieldContent::Code},
    {"Marca do ECF"_w, FieldKind::Alpha, 20, "marcaEcf", FieldContent::Text},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text},
    {"Versão atual do Software Básico do ECF gravada na MF"_w, FieldKind::Alpha, 10, "versaoSoftwareBasico",
     FieldContent::Text},
    {"Data de instalação da versão atual do Software Básico gravada na Memória Fiscal do ECF"_w, FieldKind::Date, 8,
     "dataInstalacaoSoftwareBasico", FieldContent::Date},
    {"Horário de instalação da versão atual do Software Básico gravada na Memória Fiscal do ECF"_w, FieldKind::Numeric,
     6, "horaInstalacaoSoftwareBasico", FieldContent::Time},
    {"Nº de ordem seqüencial do ECF no estabelecimento usuário"_w, FieldKind::Alpha, 3, "numeroOrdemEcf",
     FieldContent::Text},
    {"CNPJ do estabelecimento usuário do ECF"_w, FieldKind::Numeric, 14, "cnpjEstabelecimento", FieldContent::Cnpj},
    {"Inscrição Estadual do estabelecimento usuário"_w, FieldKind::Alpha, 14, "inscricaoEstadualEstabelecimento",
     FieldContent::StateRegistration},
    {"CNPJ da empresa desenvolvedora do ZEL-TRA"_w, FieldKind::Numeric, 14, "cnpjDesenvolvedora", FieldContent::Cnpj},
    {"Inscrição Estadual da empresa desenvolvedora do ZEL-TRA, se houver"_w, FieldKind::Numeric, 14,
     "inscricaoEstadualDesenvolvedora", FieldContent::StateRegistration},
    {"Inscrição Municipal da empresa desenvolvedora do ZEL-TRA, se houver"_w, FieldKind::Numeric, 14,
     "inscricaoMunicipalDesenvolvedora", FieldContent::Text},
    {"Denominação da empresa desenvolvedora do ZEL-TRA"_w, FieldKind::Alpha, 40, "denominacaoDesenvolvedora",
     FieldContent::Text},
    {"Nome Comercial do ZEL-TRA"_w, FieldKind::Alpha, 40, "nomeComercialAplicativo", FieldContent::Text},
    {"Versão atual do ZEL-TRA"_w, FieldKind::Alpha, 10, "versaoAplicativo", FieldContent::Text},
    {"Código MD-5 da lista de arquivos autenticados"_w, FieldKind::Alpha, 32, "md5ListaArquivos", FieldContent::Text},
    {"Data do início do período informado no arquivo"_w, FieldKind::Date, 8, "dataInicioPeriodo", FieldContent::Date},
    {"Data do fim do período informado no arquivo"_w, FieldKind::Date, 8, "dataFimPeriodo", FieldContent::Date},
    {"Versão da Especificação de Requisitos do ZEL-TRA"_w, FieldKind::Alpha, 4, "versaoEspecificacao",
     FieldContent::Text},
};

// Checks name their field by its index in the table: field 08 is index 6.
constexpr CheckLayout kChecksR01[] = {
    {6, isValidFileDate, 2, "Data de instalação da versão atual do Software Básico Inválida (DDMMAAAA)"_w},
    {9, isValidCnpjField, 3, "CNPJ do estabelecimento usuário do ECF Inválido"_w},
    {11, isValidCnpjField, 4, "CNPJ da empresa desenvolvedora do ZEL-TRA Inválido"_w},
    {18, isValidFileDate, 5, "Data do início do período informado no arquivo Inválida (DDMMAAAA)"_w},
    {19, isValidFileDate, 6, "Data do fim do período informado no arquivo Inválida (DDMMAAAA)"_w},
};

// Like R03 to R07, R02 opens with the ECF serial number, the additional MF letter and the model,
// with widths 20, 1 and 20, and then the user number. R01 instead puts the ECF type and brand
// between the letter and the model. Next come the Z counter, the COO and the restart counter, all
// 6 digits. Then come the movement date at index 7 and the issue date at index 8, the two entries
// that kChecksR02 tests. The 14-digit accumulated value and the one-character ISSQN discount flag
// close the line.
constexpr FieldLayout kFieldsR02[] = {
    {"Nº de fabricação do ECF"_w, FieldKind::Alpha, 20, "numeroFabricacao", FieldContent::Text},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text},
    {"Nº de ordem do usuário do ECF relativo à respectiva Redução Z"_w, FieldKind::Numeric, 2, "numeroUsuario",
     FieldContent::Number},
    {"Nº do Contador de Redução Z relativo à respectiva redução"_w, FieldKind::Numeric, 6, "contadorReducaoZ",
     FieldContent::Number},
    {"Nº do Contador de Ordem de Operação relativo à respectiva Redução Z"_w, FieldKind::Numeric, 6,
     "contadorOrdemOperacao", FieldContent::Number},
    {"Nº do Contador de Reinício de Operação relativo à respectiva Redução Z"_w, FieldKind::Numeric, 6,
     "contadorReinicioOperacao", FieldContent::Number},
    {"Data das operações relativas à respectiva Redução Z"_w, FieldKind::Date, 8, "dataMovimento", FieldContent::Date},
    {"Data de emissão da Redução Z"_w, FieldKind::Date, 8, "dataEmissao", FieldContent::Date},
    {"Hora de emissão da Redução Z"_w, FieldKind::Numeric, 6, "horaEmissao", FieldContent::Time},
    {"Valor acumulado neste totalizador relativo à respectiva Redução Z, com duas casas decimais."_w,
     FieldKind::Numeric, 14, "valorAcumulado", FieldContent::Amount, 2},
    {"Parâmetro do ECF para incidência de desconto sobre itens sujeitos ao ISSQN conforme item 7.2.1.4"_w,
     FieldKind::Alpha, 1, "incidenciaDescontoIssqn", FieldContent::Code},
};

// Only the two dates are checked: an invalid movement date is reported as check 2 and an invalid
// issue date as check 3. The issue time, the three counters, the accumulated value and the ISSQN
// discount flag have no check here. Reordering kFieldsR02 ahead of index 8 would point these
// checks at other fields.
constexpr CheckLayout kChecksR02[] = {
    {7, isValidFileDate, 2, "Data das operações relativas à respectiva Redução Z Inválida (DDMMAAAA)"_w},
    {8, isValidFileDate, 3, "Data de emissão da Redução Z Inválida (DDMMAAAA)"_w},
};

// R03 has no check: the totalizer code is not looked up in any table.
constexpr FieldLayout kFieldsR03[] = {
    {"Nº de fabricação do ECF"_w, FieldKind::Alpha, 20, "numeroFabricacao", FieldContent::Text},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text},
    {"Nº de ordem do usuário do ECF"_w, FieldKind::Numeric, 2, "numeroUsuario", FieldContent::Number},
    {"Nº do Contador de Redução Z relativo à respectiva redução"_w, FieldKind::Numeric, 6, "contadorReducaoZ",
     FieldContent::Number},
    {"Código do totalizador conforme tabela abaixo"_w, FieldKind::Alpha, 7, "codigoTotalizador", FieldContent::Code},
    {"Valor acumulado no totalizador, relativo à respectiva Redução Z, com duas casas decimais."_w, FieldKind::Numeric,
     13, "valorAcumulado", FieldContent::Amount, 2},
};

// R04 gives the document counter before the COO; the buyer's CPF or CNPJ is not checked.
constexpr FieldLayout kFieldsR04[] = {
    {"Nº de fabricação do ECF"_w, FieldKind::Alpha, 20, "numeroFabricacao", FieldContent::Text},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text},
    {"Nº de ordem do usuário do ECF"_w, FieldKind::Numeric, 2, "numeroUsuario", FieldContent::Number},
    {"Nº do contador do respectivo documento emitido"_w, FieldKind::Numeric, 6, "contadorDocumento",
     FieldContent::Number},
    {"Nº do COO relativo ao respectivo documento"_w, FieldKind::Numeric, 6, "coo", FieldContent::Number},
    {"Data de início da emissão do documento impressa no cabeçalho do documento"_w, FieldKind::Date, 8,
     "dataInicioEmissao", FieldContent::Date},
    {"Valor total do documento, com duas casas decimais."_w, FieldKind::Numeric, 14, "valorTotal", FieldContent::Amount,
     2},
    {"Valor do desconto ou Percentual aplicado sobre o valor do subtotal do documento, com duas casas decimais."_w,
     FieldKind::Numeric, 13, "desconto", FieldContent::Amount, 2},
    {"Informar V para valor monetário ou P para percentual"_w, FieldKind::Alpha, 1, "tipoDesconto", FieldContent::Code},
    {"Valor do acréscimo ou Percentual aplicado sobre o valor do subtotal do documento, com duas casas decimais."_w,
     FieldKind::Numeric, 13, "acrescimo", FieldContent::Amount, 2},
    {"Informar V para valor monetário ou P para percentual"_w, FieldKind::Alpha, 1, "tipoAcrescimo",
     FieldContent::Code},
    {"Valor total do Cupom Fiscal após desconto/acréscimo, com duas casas decimais."_w, FieldKind::Numeric, 14,
     "valorTotalLiquido", FieldContent::Amount, 2},
    {"Informar \"S\" ou \"N\", conforme tenha ocorrido ou não, o cancelamento do documento."_w, FieldKind::Alpha, 1,
     "indicadorCancelamento", FieldContent::Code},
    {"Valor do cancelamento de acréscimo no subtotal"_w, FieldKind::Numeric, 13, "cancelamentoAcrescimo",
     FieldContent::Amount},
    {"Indicador de ordem de aplicação de desconto/acréscimo em Subtotal. \"D\" ou \"A\" caso tenha ocorrido primeiro desconto ou acréscimo, respectivamente"_w,
     FieldKind::Alpha, 1, "ordemDescontoAcrescimo", FieldContent::Code},
    {"Nome do Cliente"_w, FieldKind::Alpha, 40, "nomeAdquirente", FieldContent::Text},
    {"CPF ou CNPJ do adquirente"_w, FieldKind::Numeric, 14, "cpfCnpjAdquirente", FieldContent::CnpjOrCpf},
};

// Indices follow kFieldsR04, where the document counter sits at 4 and the COO at 5. Index 6 is the
// start date. Indices 9 and 11 are the V/P type flags of the subtotal discount and surcharge, 13
// is the S/N cancel flag and 15 is the D/A order flag. The discount type and the surcharge type
// each use their own validator id, although both fields take V or P. No check covers the amounts,
// the customer name or the buyer's CPF or CNPJ at index 17.
constexpr CheckLayout kChecksR04[] = {
    {6, isValidFileDate, 2, "Data Inicial Inválida (DDMMAAAA)"_w},
    {9, isCode<CodeValidatorId::vIND_TIPO_DESC_SUBT>, 3, "Indicador do Tipo de Desconto sobre subtotal Inválido"_w},
    {11, isCode<CodeValidatorId::vIND_TIPO_ACRESC_SUBT>, 4, "Indicador do Tipo de Acréscimo sobre subtotal Inválido"_w},
    {13, isCode<CodeValidatorId::vIND_CANCEL>, 5, "Indicador de Cancelamento Inválido"_w},
    {15, isCode<CodeValidatorId::vInd_ordem_aplicacao>, 6,
     "Indicador de ordem de aplicação de desconto/acréscimo em Subtotal Inválido"_w},
};

// R05 gives the COO before the document counter.
constexpr FieldLayout kFieldsR05[] = {
    {"Número de fabricação do ECF"_w, FieldKind::Alpha, 20, "numeroFabricacao", FieldContent::Text},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text},
    {"Número de ordem do usuário do ECF"_w, FieldKind::Numeric, 2, "numeroUsuario", FieldContent::Number},
    {"Número do COO relativo ao respectivo documento"_w, FieldKind::Numeric, 6, "coo", FieldContent::Number},
    {"Número do contador do respectivo documento emitido"_w, FieldKind::Numeric, 6, "contadorDocumento",
     FieldContent::Number},
    {"Número do item registrado no documento"_w, FieldKind::Numeric, 3, "numeroItem", FieldContent::Number},
    {"Código do produto ou serviço registrado no documento."_w, FieldKind::Alpha, 14, "codigoProduto",
     FieldContent::Code},
    {"Descrição do produto ou serviço constante no Cupom Fiscal"_w, FieldKind::Alpha, 100, "descricaoProduto",
     FieldContent::Text},
    {"Quantidade comercializada, sem a separação das casas decimais"_w, FieldKind::Numeric, 7, "quantidade",
     FieldContent::Quantity},
    {"Unidade de medida"_w, FieldKind::Alpha, 3, "unidade", FieldContent::Code},
    {"Valor unitário do produto ou serviço, sem a separação das casas decimais."_w, FieldKind::Numeric, 8,
     "valorUnitario", FieldContent::Amount},
    {"Valor do desconto incidente sobre o valor do item, com duas casas decimais."_w, FieldKind::Numeric, 8,
     "descontoItem", FieldContent::Amount, 2},
    {"Valor do acréscimo incidente sobre o valor do item, com duas casas decimais."_w, FieldKind::Numeric, 8,
     "acrescimoItem", FieldContent::Amount, 2},
    {"Valor total líquido do item, com duas casas decimais."_w, FieldKind::Numeric, 14, "valorTotalLiquido",
     FieldContent::Amount, 2},
    {"Código do totalizador relativo ao produto ou serviço conforme tabela abaixo."_w, FieldKind::Alpha, 7,
     "codigoTotalizador", FieldContent::Code},
    {"Informar \"S\" ou \"N\", conforme tenha ocorrido ou não, o cancelamento total do item no documento. Informar \"P\" quando ocorrer o cancelamento parcial do item."_w,
     FieldKind::Alpha, 1, "indicadorCancelamento", FieldContent::Code},
    {"Quantidade cancelada, no caso de cancelamento parcial de item, sem a separação das casas decimais."_w,
     FieldKind::Numeric, 7, "quantidadeCancelada", FieldContent::Quantity},
    {"Valor cancelado, no caso de cancelamento parcial de item."_w, FieldKind::Numeric, 13, "valorCancelado",
     FieldContent::Amount},
    {"Valor do cancelamento de acréscimo no item"_w, FieldKind::Numeric, 13, "cancelamentoAcrescimo",
     FieldContent::Amount},
    {"Indicador de Arredondamento ou Truncamento relativo à regra de cálculo do valor total líquido do item, sendo T para truncamento ou A para arredondamento"_w,
     FieldKind::Alpha, 1, "indicadorArredondamento", FieldContent::Code},
    {"Indicador de Produção Própria ou de Terceiro relativo à mercadoria, sendo P para mercadoria de produção própria ou T para mercadoria produzida por terceiros"_w,
     FieldKind::Alpha, 1, "indicadorProducao", FieldContent::Code},
    {"Parâmetro de número de casas decimais da quantidade"_w, FieldKind::Numeric, 1, "casasDecimaisQuantidade",
     FieldContent::Number},
    {"Parâmetro de número de casas decimais de valor unitário"_w, FieldKind::Numeric, 1, "casasDecimaisValorUnitario",
     FieldContent::Number},
};

// Index 16 is the cancel flag, 20 the rounding or truncation indicator and 21 the own or
// third-party production indicator. The cancel flag uses the same vIND_CANCEL validator as R04's
// cancel flag at index 13. The product code, quantities, unit value, amounts, totalizer code and
// the two decimal-place parameters have no check.
constexpr CheckLayout kChecksR05[] = {
    {16, isCode<CodeValidatorId::vIND_CANCEL>, 2, "Indicador de cancelamento Inválido"_w},
    {20, isCode<CodeValidatorId::vIndicador_IAT>, 3, "Indicador de Arredondamento ou Truncamento (IAT) Inválido"_w},
    {21, isCode<CodeValidatorId::vIndicador_IPPT>, 4, "Indicador de Produção Própria ou de Terceiro (IPPT) Inválido"_w},
};

// After the COO at index 4 come the GNF, GRG and CDC counters, with widths 6, 6 and 4. Then come
// the two-character document symbol at index 8 and the final emission date and time at indices 9
// and 10. The document symbol and the counters have no entry in kChecksR06.
constexpr FieldLayout kFieldsR06[] = {
    {"Número de fabricação do ECF"_w, FieldKind::Alpha, 20, "numeroFabricacao", FieldContent::Text},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text},
    {"Número de ordem do usuário do ECF"_w, FieldKind::Numeric, 2, "numeroUsuario", FieldContent::Number},
    {"Número do COO relativo ao respectivo documento"_w, FieldKind::Numeric, 6, "coo", FieldContent::Number},
    {"Número do GNF relativo ao respectivo documento, quando houver"_w, FieldKind::Numeric, 6, "gnf",
     FieldContent::Number},
    {"Número do GRG relativo ao respectivo documento (vide item 7.6.1.2)"_w, FieldKind::Numeric, 6, "grg",
     FieldContent::Number},
    {"Número do CDC relativo ao respectivo documento (vide item 7.6.1.3)"_w, FieldKind::Numeric, 4, "cdc",
     FieldContent::Number},
    {"Símbolo referente à denominação do documento fiscal, conforme tabela abaixo"_w, FieldKind::Alpha, 2,
     "denominacao", FieldContent::Code},
    {"Data final de emissão (impressa no rodapé do documento)"_w, FieldKind::Date, 8, "dataFinalEmissao",
     FieldContent::Date},
    {"Hora final de emissão (impressa no rodapé do documento)"_w, FieldKind::Numeric, 6, "horaFinalEmissao",
     FieldContent::Time},
};

// Only the final emission date at index 9 is checked, as check 2. The final time at index 10 is
// not checked.
constexpr CheckLayout kChecksR06[] = {
    {9, isValidFileDate, 2, "Data final de emissão Inválida (DDMMAAAA)"_w},
};

// Each payment carries three counters at indices 4 to 6: the COO, the CCF and the GNF. Then come
// the payment method as 15 characters of text, the amount paid, the S/N/P reversal flag at index 9
// and the reversed amount. Both amounts have two decimal places and 13 digits. Index 9 is the
// position that kChecksR07 tests, so it must keep that place.
constexpr FieldLayout kFieldsR07[] = {
    {"Número de fabricação do ECF"_w, FieldKind::Alpha, 20, "numeroFabricacao", FieldContent::Text},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text},
    {"Número de ordem do usuário do ECF"_w, FieldKind::Numeric, 2, "numeroUsuario", FieldContent::Number},
    {"Número do COO relativo ao respectivo Cupom Fiscal ou Comprovante Não Fiscal"_w, FieldKind::Numeric, 6, "coo",
     FieldContent::Number},
    {"Número do Contador de Cupom Fiscal relativo ao respectivo Cupom Fiscal emitido"_w, FieldKind::Numeric, 6, "ccf",
     FieldContent::Number},
    {"Número do Contador Geral Não Fiscal relativo ao respectivo Comprovante Não Fiscal emitido"_w, FieldKind::Numeric,
     6, "gnf", FieldContent::Number},
    {"Descrição do totalizador parcial de meio de pagamento"_w, FieldKind::Alpha, 15, "meioPagamento",
     FieldContent::Text},
    {"Valor do pagamento efetuado, com duas casas decimais"_w, FieldKind::Numeric, 13, "valorPago",
     FieldContent::Amount, 2},
    {"Informar \"S\" ou \"N\", conforme tenha ocorrido ou não, o estorno do pagamento, ou P para estorno parcial do pagamento"_w,
     FieldKind::Alpha, 1, "indicadorEstorno", FieldContent::Code},
    {"Valor do estorno efetuado, com duas casas decimais"_w, FieldKind::Numeric, 13, "valorEstornado",
     FieldContent::Amount, 2},
};

// Index 9 is the reversal flag, reported as check 2. The payment method text, the three counters
// and both amounts are not checked.
constexpr CheckLayout kChecksR07[] = {
    {9, isCode<CodeValidatorId::vIndicador_Estorno>, 2, "Indicador de estorno Inválido"_w},
};

}  // namespace

// 310 is the 3 characters of "R01" plus the 307 of the R01 field widths. The 40-character
// developer name, the 40-character commercial name and the 32-character MD-5 text make up 112 of
// them. Its five checks are numbered 2 to 6.
constexpr RecordLayout kRecordR01 = makeRecord("R01", 310, 91, kFieldsR01, kChecksR01);
// 101 is 3 for "R02" plus 98 of field widths. The 14-digit accumulated value is the widest field
// after the two 20-character ECF fields.
constexpr RecordLayout kRecordR02 = makeRecord("R02", 101, 98, kFieldsR02, kChecksR02);
// 72 is 3 plus 69. The 69 are 41 for the ECF serial, letter and model, 2 for the user, 6 for the Z
// counter, 7 for the totalizer code and 13 for its value. R03 is built with an empty check list,
// so none of its fields is tested.
constexpr RecordLayout kRecordR03 = makeRecord("R03", 72, 98, kFieldsR03, {});
// 191 is 3 plus 188 of field widths. The customer name takes 40 of them and the buyer's CPF or
// CNPJ takes 14.
constexpr RecordLayout kRecordR04 = makeRecord("R04", 191, 147, kFieldsR04, kChecksR04);
// 268 is 3 plus 265 of field widths. The 100-character product description is the widest field,
// and the two one-digit decimal-place parameters close the line.
constexpr RecordLayout kRecordR05 = makeRecord("R05", 268, 158, kFieldsR05, kChecksR05);
// 84 is 3 plus 81 of field widths: 41 for the ECF, 2+6+6+6+4 for the user and counters, and 2+8+6
// for the symbol, date and time.
constexpr RecordLayout kRecordR06 = makeRecord("R06", 84, 158, kFieldsR06, kChecksR06);
// 106 is 3 plus 103 of field widths, of which the two 13-digit amounts take 26.
constexpr RecordLayout kRecordR07 = makeRecord("R07", 106, 158, kFieldsR07, kChecksR07);

}  // namespace zg
