// Headers and trailers of the blocks whose detail records are the fuel and
// transport segments (C, T, F, M, L, G, B), and U1, the header-like record
// that closes the register file.
#include "records/headers_trailers.h"

namespace zg {

using namespace headers_trailers;

namespace {
// Each trailer counts one detail type; F9 counts F2, not F3.
constexpr auto kTrailerC9 =
    makeTrailer(kCnpjOuCpfInvalido, {{"C2", "Quantidade de registros tipo C2 informados no arquivo"}});
constexpr auto kTrailerT9 =
    makeTrailer(kCnpjInvalido, {{"T2", "Quantidade de registros tipo T2 informados no arquivo"}});
constexpr auto kTrailerF9 =
    makeTrailer(kCnpjInvalido, {{"F2", "Quantidade de registros tipo F2 informados no arquivo"}});
constexpr auto kTrailerM9 =
    makeTrailer(kCnpjInvalido, {{"M2", "Quantidade de registros tipo M2 informados no arquivo"}});
constexpr auto kTrailerL9 =
    makeTrailer(kCnpjInvalido, {{"L2", "Quantidade de registros tipo L2 informados no arquivo"}});
constexpr auto kTrailerG9 =
    makeTrailer(kCnpjInvalido, {{"G2", "Quantidade de registros tipo G2 informados no arquivo"}});
constexpr auto kTrailerB9 =
    makeTrailer(kCnpjInvalido, {{"B2", "Quantidade de registros tipo B2 informados no arquivo"}});
}  // namespace

constexpr RecordLayout kRecordC1 = header("C1", kHeaderGroup2);
constexpr RecordLayout kRecordC9 = trailer("C9", 36, kTrailerC9);
constexpr RecordLayout kRecordT1 = header("T1", kHeaderGroup2);
constexpr RecordLayout kRecordT9 = trailer("T9", 36, kTrailerT9);
constexpr RecordLayout kRecordF1 = header("F1", kHeaderGroup2);
constexpr RecordLayout kRecordF9 = trailer("F9", 36, kTrailerF9);
constexpr RecordLayout kRecordM1 = header("M1", kHeaderGroup2);
constexpr RecordLayout kRecordM9 = trailer("M9", 36, kTrailerM9);
constexpr RecordLayout kRecordL1 = header("L1", kHeaderGroup2);
constexpr RecordLayout kRecordL9 = trailer("L9", 36, kTrailerL9);
constexpr RecordLayout kRecordG1 = header("G1", kHeaderGroup2);
constexpr RecordLayout kRecordG9 = trailer("G9", 36, kTrailerG9);
constexpr RecordLayout kRecordB1 = header("B1", kHeaderGroup2);
constexpr RecordLayout kRecordB9 = trailer("B9", 36, kTrailerB9);
// U1 has the header layout of the first group.
constexpr RecordLayout kRecordU1 = header("U1", kHeaderGroup1);

}  // namespace zg
