// Block E: the stock of the establishment and the ECF that last updated it.
#include "engine/fields.h"
#include "platform/cp1252.h"
#include "records/headers_trailers.h"
#include "records/records.h"
#include "validators/code_validators.h"

namespace zg {

using namespace headers_trailers;

namespace {

// The quantity has three implied decimals; its sign is a field of its own.
constexpr FieldLayout kFieldsE2[] = {
    {kCnpjDescription, FieldKind::Numeric, 14, "cnpj", FieldContent::Cnpj},
    {"Código da mercadoria ou produto cadastrado na tabela a que se refere o requisito XI"_w, FieldKind::Alpha, 14,
     "codigoMercadoria", FieldContent::Code},
    {"Descrição da mercadoria ou produto cadastrada na tabela a que se refere o requisito XI"_w, FieldKind::Alpha, 50,
     "descricaoMercadoria", FieldContent::Text},
    {"Unidade de medida cadastrada na tabela a que se refere o requisito X"_w, FieldKind::Alpha, 6, "unidade",
     FieldContent::Code},
    {"Informação de estoque positivo (+) ou negativo (-)"_w, FieldKind::Alpha, 1, "mensuracaoEstoque",
     FieldContent::Code},
    {"Quantidade da mercadoria ou produto constante no estoque, com três casas decimais."_w, FieldKind::Numeric, 9,
     "quantidadeEstoque", FieldContent::Quantity, 3},
};

constexpr CheckLayout kChecksE2[] = {
    {0, isValidCnpjField, 2, kCnpjEstabelecimentoInvalido},
    {4, isCode<CodeValidatorId::vMENS_ESTOQUE>, 3, "Mensuração do estoque Inválida"_w},
};

// E3 lines up its ECF fields and its date and time fields at two different widths.
constexpr std::uint16_t kEcfWidthE3 = 70;
constexpr std::uint16_t kUpdateWidthE3 = 35;

constexpr FieldLayout kFieldsE3[] = {
    {"Número de fabricação do ECF responsável pela atualização do estoque"_w, FieldKind::Alpha, 20,
     "numeroFabricacaoEcf", FieldContent::Text, 0, kEcfWidthE3},
    {"Letra indicativa de MF adicional"_w, FieldKind::Alpha, 1, "letraMfAdicional", FieldContent::Code, 0, kEcfWidthE3},
    {"Tipo de ECF"_w, FieldKind::Alpha, 7, "tipoEcf", FieldContent::Code, 0, kEcfWidthE3},
    {"Marca do ECF"_w, FieldKind::Alpha, 20, "marcaEcf", FieldContent::Text, 0, kEcfWidthE3},
    {"Modelo do ECF"_w, FieldKind::Alpha, 20, "modeloEcf", FieldContent::Text, 0, kEcfWidthE3},
    {"Data da atualização do estoque"_w, FieldKind::Date, 8, "dataAtualizacao", FieldContent::Date, 0, kUpdateWidthE3},
    // The time keeps its digits only: 14:30:00 becomes 143000.
    {"Hora da atualização do estoque"_w, FieldKind::Numeric, 6, "horaAtualizacao", FieldContent::Time, 0,
     kUpdateWidthE3},
};

// "estoqu" is the message as the register's documentation prints it.
constexpr CheckLayout kChecksE3[] = {
    {5, isValidFileDate, 1, "Data da atualização do estoqu Inválida (DDMMAAAA)"_w},
};

constexpr auto kTrailerE9 =
    makeTrailer(kCnpjOuCpfInvalido, {{"E2", "Quantidade de registros tipo E2 informados no arquivo"}});

}  // namespace

constexpr RecordLayout kRecordE1 = header("E1", kHeaderGroup1);
constexpr RecordLayout kRecordE2 = makeRecord("E2", 96, 88, kFieldsE2, kChecksE2);
// E3 may be written any number of times: no single-occurrence test.
constexpr RecordLayout kRecordE3 =
    makeRecord("E3", 84, kEcfWidthE3, kFieldsE3, kChecksE3, {}, SingleOccurrence::NotTested);
constexpr RecordLayout kRecordE9 = trailer("E9", 36, kTrailerE9);

}  // namespace zg
