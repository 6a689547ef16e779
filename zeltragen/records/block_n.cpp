// Block N: the application's technical analysis report and its authenticated files.
#include "platform/cp1252.h"
#include "records/headers_trailers.h"
#include "records/records.h"

namespace zg {

using namespace headers_trailers;

namespace {

constexpr FieldLayout kFieldsN2[] = {
    {"Número do Laudo de Análise Funcional"_w, FieldKind::Alpha, 10, "numeroLaudo", FieldContent::Text},
    {"Nome do aplicativo indicado no Laudo de Análise Técnica"_w, FieldKind::Alpha, 50, "nomeAplicativo",
     FieldContent::Text},
    {"Versão atual do aplicativo indicado no Laudo de Análise Técnica"_w, FieldKind::Alpha, 10, "versaoAplicativo",
     FieldContent::Text},
};

// The MD-5 code is taken as text; it is neither computed nor checked here.
constexpr FieldLayout kFieldsN3[] = {
    {"Nome do arquivo executável"_w, FieldKind::Alpha, 50, "nomeArquivo", FieldContent::Text},
    {"Código de autenticação (MD-5)"_w, FieldKind::Alpha, 32, "codigoAutenticacaoMd5", FieldContent::Text},
};

// N9 counts the authenticated files (N3), not the identification (N2).
constexpr auto kTrailerN9 =
    makeTrailer(kCnpjInvalido, {{"N3", "Quantidade de registros tipo N3 informados no arquivo"}});

}  // namespace

constexpr RecordLayout kRecordN1 = header("N1", kHeaderGroup2);
// N2 and N3 have no checks: with a session open they are always accepted.
constexpr RecordLayout kRecordN2 = makeRecord("N2", 72, 242, kFieldsN2, {});
constexpr RecordLayout kRecordN3 = makeRecord("N3", 84, 30, kFieldsN3, {});
constexpr RecordLayout kRecordN9 = trailer("N9", 36, kTrailerN9);

}  // namespace zg
