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
    {"Número de fabricação do ECF"_w, FieldKind::Alpha, 20},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1},
    {"Tipo de ECF"_w, FieldKind::Alpha, 7},
    {"Marca do ECF"_w, FieldKind::Alpha, 20},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20},
    {"Versão atual do Software Básico do ECF gravada na MF"_w, FieldKind::Alpha, 10},
    {"Data de instalação da versão atual do Software Básico gravada na Memória Fiscal do ECF"_w, FieldKind::Date, 8},
    {"Horário de instalação da versão atual do Software Básico gravada na Memória Fiscal do ECF"_w, FieldKind::Numeric,
     6},
    {"Nº de ordem seqüencial do ECF no estabelecimento usuário"_w, FieldKind::Alpha, 3},
    {"CNPJ do estabelecimento usuário do ECF"_w, FieldKind::Numeric, 14},
    {"Inscrição Estadual do estabelecimento usuário"_w, FieldKind::Alpha, 14},
    {"CNPJ da empresa desenvolvedora do ZEL-TRA"_w, FieldKind::Numeric, 14},
    {"Inscrição Estadual da empresa desenvolvedora do ZEL-TRA, se houver"_w, FieldKind::Numeric, 14},
    {"Inscrição Municipal da empresa desenvolvedora do ZEL-TRA, se houver"_w, FieldKind::Numeric, 14},
    {"Denominação da empresa desenvolvedora do ZEL-TRA"_w, FieldKind::Alpha, 40},
    {"Nome Comercial do ZEL-TRA"_w, FieldKind::Alpha, 40},
    {"Versão atual do ZEL-TRA"_w, FieldKind::Alpha, 10},
    {"Código MD-5 da lista de arquivos autenticados"_w, FieldKind::Alpha, 32},
    {"Data do início do período informado no arquivo"_w, FieldKind::Date, 8},
    {"Data do fim do período informado no arquivo"_w, FieldKind::Date, 8},
    {"Versão da Especificação de Requisitos do ZEL-TRA"_w, FieldKind::Alpha, 4},
};

// Checks name their field by its index in the table: field 08 is index 6.
constexpr CheckLayout kChecksR01[] = {
    {6, isValidFileDate, "-2   Data de instalação da versão atual do Software Básico Inválida (DDMMAAAA) :: "_w},
    {9, isValidCnpjField, "-3   CNPJ do estabelecimento usuário do ECF Inválido :: "_w},
    {11, isValidCnpjField, "-4   CNPJ da empresa desenvolvedora do ZEL-TRA Inválido :: "_w},
    {18, isValidFileDate, "-5   Data do início do período informado no arquivo Inválida (DDMMAAAA) :: "_w},
    {19, isValidFileDate, "-6   Data do fim do período informado no arquivo Inválida (DDMMAAAA) :: "_w},
};

constexpr FieldLayout kFieldsR02[] = {
    {"Nº de fabricação do ECF"_w, FieldKind::Alpha, 20},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20},
    {"Nº de ordem do usuário do ECF relativo à respectiva Redução Z"_w, FieldKind::Numeric, 2},
    {"Nº do Contador de Redução Z relativo à respectiva redução"_w, FieldKind::Numeric, 6},
    {"Nº do Contador de Ordem de Operação relativo à respectiva Redução Z"_w, FieldKind::Numeric, 6},
    {"Nº do Contador de Reinício de Operação relativo à respectiva Redução Z"_w, FieldKind::Numeric, 6},
    {"Data das operações relativas à respectiva Redução Z"_w, FieldKind::Date, 8},
    {"Data de emissão da Redução Z"_w, FieldKind::Date, 8},
    {"Hora de emissão da Redução Z"_w, FieldKind::Numeric, 6},
    {"Valor acumulado neste totalizador relativo à respectiva Redução Z, com duas casas decimais."_w,
     FieldKind::Numeric, 14},
    {"Parâmetro do ECF para incidência de desconto sobre itens sujeitos ao ISSQN conforme item 7.2.1.4"_w,
     FieldKind::Alpha, 1},
};

constexpr CheckLayout kChecksR02[] = {
    {7, isValidFileDate, "-2   Data das operações relativas à respectiva Redução Z Inválida (DDMMAAAA) :: "_w},
    {8, isValidFileDate, "-3   Data de emissão da Redução Z Inválida (DDMMAAAA) :: "_w},
};

// R03 has no check: the totalizer code is not looked up in any table.
constexpr FieldLayout kFieldsR03[] = {
    {"Nº de fabricação do ECF"_w, FieldKind::Alpha, 20},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20},
    {"Nº de ordem do usuário do ECF"_w, FieldKind::Numeric, 2},
    {"Nº do Contador de Redução Z relativo à respectiva redução"_w, FieldKind::Numeric, 6},
    {"Código do totalizador conforme tabela abaixo"_w, FieldKind::Alpha, 7},
    {"Valor acumulado no totalizador, relativo à respectiva Redução Z, com duas casas decimais."_w, FieldKind::Numeric,
     13},
};

// R04 gives the document counter before the COO; the buyer's CPF or CNPJ is not checked.
constexpr FieldLayout kFieldsR04[] = {
    {"Nº de fabricação do ECF"_w, FieldKind::Alpha, 20},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20},
    {"Nº de ordem do usuário do ECF"_w, FieldKind::Numeric, 2},
    {"Nº do contador do respectivo documento emitido"_w, FieldKind::Numeric, 6},
    {"Nº do COO relativo ao respectivo documento"_w, FieldKind::Numeric, 6},
    {"Data de início da emissão do documento impressa no cabeçalho do documento"_w, FieldKind::Date, 8},
    {"Valor total do documento, com duas casas decimais."_w, FieldKind::Numeric, 14},
    {"Valor do desconto ou Percentual aplicado sobre o valor do subtotal do documento, com duas casas decimais."_w,
     FieldKind::Numeric, 13},
    {"Informar V para valor monetário ou P para percentual"_w, FieldKind::Alpha, 1},
    {"Valor do acréscimo ou Percentual aplicado sobre o valor do subtotal do documento, com duas casas decimais."_w,
     FieldKind::Numeric, 13},
    {"Informar V para valor monetário ou P para percentual"_w, FieldKind::Alpha, 1},
    {"Valor total do Cupom Fiscal após desconto/acréscimo, com duas casas decimais."_w, FieldKind::Numeric, 14},
    {"Informar \"S\" ou \"N\", conforme tenha ocorrido ou não, o cancelamento do documento."_w, FieldKind::Alpha, 1},
    {"Valor do cancelamento de acréscimo no subtotal"_w, FieldKind::Numeric, 13},
    {"Indicador de ordem de aplicação de desconto/acréscimo em Subtotal. \"D\" ou \"A\" caso tenha ocorrido primeiro desconto ou acréscimo, respectivamente"_w,
     FieldKind::Alpha, 1},
    {"Nome do Cliente"_w, FieldKind::Alpha, 40},
    {"CPF ou CNPJ do adquirente"_w, FieldKind::Numeric, 14},
};

constexpr CheckLayout kChecksR04[] = {
    {6, isValidFileDate, "-2   Data Inicial Inválida (DDMMAAAA) :: "_w},
    {9, isCode<CodeValidatorId::vIND_TIPO_DESC_SUBT>,
     "-3   Indicador do Tipo de Desconto sobre subtotal Inválido :: "_w},
    {11, isCode<CodeValidatorId::vIND_TIPO_ACRESC_SUBT>,
     "-4   Indicador do Tipo de Acréscimo sobre subtotal Inválido :: "_w},
    {13, isCode<CodeValidatorId::vIND_CANCEL>, "-5   Indicador de Cancelamento Inválido :: "_w},
    {15, isCode<CodeValidatorId::vInd_ordem_aplicacao>,
     "-6   Indicador de ordem de aplicação de desconto/acréscimo em Subtotal Inválido :: "_w},
};

// R05 gives the COO before the document counter.
constexpr FieldLayout kFieldsR05[] = {
    {"Número de fabricação do ECF"_w, FieldKind::Alpha, 20},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20},
    {"Número de ordem do usuário do ECF"_w, FieldKind::Numeric, 2},
    {"Número do COO relativo ao respectivo documento"_w, FieldKind::Numeric, 6},
    {"Número do contador do respectivo documento emitido"_w, FieldKind::Numeric, 6},
    {"Número do item registrado no documento"_w, FieldKind::Numeric, 3},
    {"Código do produto ou serviço registrado no documento."_w, FieldKind::Alpha, 14},
    {"Descrição do produto ou serviço constante no Cupom Fiscal"_w, FieldKind::Alpha, 100},
    {"Quantidade comercializada, sem a separação das casas decimais"_w, FieldKind::Numeric, 7},
    {"Unidade de medida"_w, FieldKind::Alpha, 3},
    {"Valor unitário do produto ou serviço, sem a separação das casas decimais."_w, FieldKind::Numeric, 8},
    {"Valor do desconto incidente sobre o valor do item, com duas casas decimais."_w, FieldKind::Numeric, 8},
    {"Valor do acréscimo incidente sobre o valor do item, com duas casas decimais."_w, FieldKind::Numeric, 8},
    {"Valor total líquido do item, com duas casas decimais."_w, FieldKind::Numeric, 14},
    {"Código do totalizador relativo ao produto ou serviço conforme tabela abaixo."_w, FieldKind::Alpha, 7},
    {"Informar \"S\" ou \"N\", conforme tenha ocorrido ou não, o cancelamento total do item no documento. Informar \"P\" quando ocorrer o cancelamento parcial do item."_w,
     FieldKind::Alpha, 1},
    {"Quantidade cancelada, no caso de cancelamento parcial de item, sem a separação das casas decimais."_w,
     FieldKind::Numeric, 7},
    {"Valor cancelado, no caso de cancelamento parcial de item."_w, FieldKind::Numeric, 13},
    {"Valor do cancelamento de acréscimo no item"_w, FieldKind::Numeric, 13},
    {"Indicador de Arredondamento ou Truncamento relativo à regra de cálculo do valor total líquido do item, sendo T para truncamento ou A para arredondamento"_w,
     FieldKind::Alpha, 1},
    {"Indicador de Produção Própria ou de Terceiro relativo à mercadoria, sendo P para mercadoria de produção própria ou T para mercadoria produzida por terceiros"_w,
     FieldKind::Alpha, 1},
    {"Parâmetro de número de casas decimais da quantidade"_w, FieldKind::Numeric, 1},
    {"Parâmetro de número de casas decimais de valor unitário"_w, FieldKind::Numeric, 1},
};

constexpr CheckLayout kChecksR05[] = {
    {16, isCode<CodeValidatorId::vIND_CANCEL>, "-2   Indicador de cancelamento Inválido :: "_w},
    {20, isCode<CodeValidatorId::vIndicador_IAT>,
     "-3   Indicador de Arredondamento ou Truncamento (IAT) Inválido :: "_w},
    {21, isCode<CodeValidatorId::vIndicador_IPPT>,
     "-4   Indicador de Produção Própria ou de Terceiro (IPPT) Inválido :: "_w},
};

constexpr FieldLayout kFieldsR06[] = {
    {"Número de fabricação do ECF"_w, FieldKind::Alpha, 20},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20},
    {"Número de ordem do usuário do ECF"_w, FieldKind::Numeric, 2},
    {"Número do COO relativo ao respectivo documento"_w, FieldKind::Numeric, 6},
    {"Número do GNF relativo ao respectivo documento, quando houver"_w, FieldKind::Numeric, 6},
    {"Número do GRG relativo ao respectivo documento (vide item 7.6.1.2)"_w, FieldKind::Numeric, 6},
    {"Número do CDC relativo ao respectivo documento (vide item 7.6.1.3)"_w, FieldKind::Numeric, 4},
    {"Símbolo referente à denominação do documento fiscal, conforme tabela abaixo"_w, FieldKind::Alpha, 2},
    {"Data final de emissão (impressa no rodapé do documento)"_w, FieldKind::Date, 8},
    {"Hora final de emissão (impressa no rodapé do documento)"_w, FieldKind::Numeric, 6},
};

constexpr CheckLayout kChecksR06[] = {
    {9, isValidFileDate, "-2   Data final de emissão Inválida (DDMMAAAA) :: "_w},
};

constexpr FieldLayout kFieldsR07[] = {
    {"Número de fabricação do ECF"_w, FieldKind::Alpha, 20},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20},
    {"Número de ordem do usuário do ECF"_w, FieldKind::Numeric, 2},
    {"Número do COO relativo ao respectivo Cupom Fiscal ou Comprovante Não Fiscal"_w, FieldKind::Numeric, 6},
    {"Número do Contador de Cupom Fiscal relativo ao respectivo Cupom Fiscal emitido"_w, FieldKind::Numeric, 6},
    {"Número do Contador Geral Não Fiscal relativo ao respectivo Comprovante Não Fiscal emitido"_w, FieldKind::Numeric,
     6},
    {"Descrição do totalizador parcial de meio de pagamento"_w, FieldKind::Alpha, 15},
    {"Valor do pagamento efetuado, com duas casas decimais"_w, FieldKind::Numeric, 13},
    {"Informar \"S\" ou \"N\", conforme tenha ocorrido ou não, o estorno do pagamento, ou P para estorno parcial do pagamento"_w,
     FieldKind::Alpha, 1},
    {"Valor do estorno efetuado, com duas casas decimais"_w, FieldKind::Numeric, 13},
};

constexpr CheckLayout kChecksR07[] = {
    {9, isCode<CodeValidatorId::vIndicador_Estorno>, "-2   Indicador de estorno Inválido :: "_w},
};

}  // namespace

constexpr RecordLayout kRecordR01 = makeRecord("R01", 310, 91, kFieldsR01, kChecksR01);
constexpr RecordLayout kRecordR02 = makeRecord("R02", 101, 98, kFieldsR02, kChecksR02);
constexpr RecordLayout kRecordR03 = makeRecord("R03", 72, 98, kFieldsR03, {});
constexpr RecordLayout kRecordR04 = makeRecord("R04", 191, 147, kFieldsR04, kChecksR04);
constexpr RecordLayout kRecordR05 = makeRecord("R05", 268, 158, kFieldsR05, kChecksR05);
constexpr RecordLayout kRecordR06 = makeRecord("R06", 84, 158, kFieldsR06, kChecksR06);
constexpr RecordLayout kRecordR07 = makeRecord("R07", 106, 158, kFieldsR07, kChecksR07);

}  // namespace zg
