// The detail records of the fuel blocks (C2, B2), the transport blocks (T2, F2,
// F3, M2, L2) and the toll block (G2) through their exports: the
// demonstration's sample records as exact lines, the checks of each record with
// their numbers, messages and order, and the fields whose kind decides what
// reaches the line.
#include "record_writers.h"
#include "testkit/samples.h"

namespace zt {
namespace {

// The documented field numbers of these records start at 1.
Arguments withFields(Arguments arguments, std::initializer_list<std::pair<int, std::string>> changes) {
  // Field numbers count from 1, so field 1 goes to index 0. at() throws std::out_of_range for
  // field 0 or a field past the end, so a wrong field number fails the test instead of writing out
  // of bounds. Changes apply in order, so a repeated field keeps its last value. The arguments are
  // taken by value, so the shared samples stay unchanged.
  for (const auto& [field, value] : changes) arguments.at(static_cast<std::size_t>(field - 1)) = value;
  return arguments;
}

const Arguments& kSampleC2 = samples::of("C2");
const Arguments& kSampleB2 = samples::of("B2");
const Arguments& kSampleT2 = samples::of("T2");
// Field 1, "123456789", is the delegation CNPJ that fails its check. Field 6 is a slashed date,
// field 7 a time, and field 8, "3254", has four characters for a two-character field.
const Arguments kSampleF2 = {"123456789", kCnpj, "123458", "1259847", "Descricao", "14/01/2012", "1200", "3254"};
const Arguments& kSampleF3 = samples::of("F3");
const Arguments& kSampleM2 = samples::of("M2");
const Arguments& kSampleL2 = samples::of("L2");
// Twenty-four fields. Field 8, "05012012", is a day without separators, which G2 rejects. Field 14
// is the value that the last test makes ten digits long.
const Arguments kSampleG2 = {kCnpj,  "12365847", "1",    "125",  "Fabricante", "ECF-1000", "12",   "05012012",
                             "001",  "123",      "698",  "285",  "1200",       "1400",     "1600", "1800",
                             "2000", "2200",     "2400", "2600", "2800",       "3000",     "3200", "20"};

// The second argument matches the number of arguments each record is given here: 8 in the F2
// sample, 24 in the G2 sample, and 12 in Arguments(12) for F3.
const WriterRef kC2 = ZT_WRITER(C2, 17);
const WriterRef kB2 = ZT_WRITER(B2, 12);
const WriterRef kT2 = ZT_WRITER(T2, 15);
const WriterRef kF2 = ZT_WRITER(F2, 8);
const WriterRef kF3 = ZT_WRITER(F3, 12);
const WriterRef kM2 = ZT_WRITER(M2, 36);
const WriterRef kL2 = ZT_WRITER(L2, 36);
const WriterRef kG2 = ZT_WRITER(G2, 24);

using Segments = LibraryTest;

// Each test opens its own session and asserts that start() returned 0 before writing any record.
TEST_F(Segments, SampleC2IsAccepted) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(kC2.call(kSampleC2), 0);
  // alpha() pads text with blanks to its width, and num() zero-fills digits on the left. The
  // expected line is built field by field in layout order.
  const std::string line = "C2" + kCnpj + alpha("123584586", 15) + alpha("01", 3) + alpha("02", 3) + alpha("03", 3) +
                           alpha("Tipo Combustível"_cp, 20) + "20110828" + "120000" + num("120", 15) + num("180", 15) +
                           alpha("Status", 10) + alpha("0001", 20) + "20110828" + "150005" + num("0125", 6) + "025848" +
                           num("1525", 6);
  // The widths add up to 2+14+15+3+3+3+20+8+6+15+15+10+20+8+6+6+6+6 = 166. Checking that sum first
  // separates a mistake in the expected line from a mistake in the writer.
  ASSERT_EQ(line.size(), 166u);
  EXPECT_EQ(registerFile(), crlf({line}));
  // An accepted record with no observation leaves no error file, which the helper reports as
  // "<missing>".
  EXPECT_EQ(errorFile(), "<missing>");
}

TEST_F(Segments, SampleB2IsAcceptedWithItsUncheckedCnpjAndCpf) {
  // Field 7, "123456789", is no valid CNPJ: the company's CNPJ is not checked.
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(kB2.call(kSampleB2), 0);
  // The widths are 2+14+3+3+8+6+50+14+kCpf+15+15+15+15. This totals 171 only if kCpf has eleven
  // characters.
  const std::string line = "B2" + kCnpj + "123" + "456" + "20120121" + "141200" + alpha("Motivo", 50) +
                           num("123456789", 14) + kCpf + alpha("0123", 15) + alpha("3214", 15) + num("120", 15) +
                           num("130", 15);
  ASSERT_EQ(line.size(), 171u);
  EXPECT_EQ(registerFile(), crlf({line}));
  EXPECT_EQ(errorFile(), "<missing>");
}

TEST_F(Segments, SampleT2IsAcceptedWithItsSeriesCut) {
  // The series "001" is one character too long for its two: cut and observed.
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(kT2.call(kSampleT2), 0);
  // "00" is the series "001" cut to its first two characters: the cut keeps the leading characters
  // and drops the rest.
  const std::string line = "T2" + kCnpj + "20120115" + alpha("12", 10) + "00" + "000001" + "000125" +
                           alpha("12281258", 20) + "000015" + "1405" + num("1200", 13) + num("0700", 13) + "1200" +
                           num("2200", 13) + num("800", 13) + num("1000", 13);
  ASSERT_EQ(line.size(), 147u);
  EXPECT_EQ(registerFile(), crlf({line}));
  EXPECT_EQ(lastObservations(errorFile()),
            std::vector<std::string>{
                overLength("Série do bilhete de passagem, no caso deste tipo de documento"_cp, 129, 2, 3)});
}

TEST_F(Segments, SampleF2IsRejectedForItsDelegationCnpj) {
  // "123456789" is written 00000123456789, whose check digits would be 9 and
  // 7, not 8 and 9; with a valid CNPJ in its place the same record is accepted.
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(kF2.call(kSampleF2), -1);
  EXPECT_EQ(registerFile(), "<missing>");
  EXPECT_EQ(lastErrors(errorFile()),
            std::vector<std::string>{
                "-2   Número do CNPJ do órgão de delegação do transporte Inválido :: 00000123456789"_cp});
  // The same over-length observation on field 8 is expected for the rejected call and for the
  // accepted one, because field 8 does not change between them.
  const std::vector<std::string> typeOfTripCut = {
      overLength("Código do tipo de viagem, conforme item 7.2.1.5."_cp, 129, 2, 4)};
  EXPECT_EQ(lastObservations(errorFile()), typeOfTripCut);

  // A rejected record does not end the session: the next call, with a valid delegation CNPJ in
  // field 1, is accepted.
  EXPECT_EQ(kF2.call(withFields(kSampleF2, {{1, kOtherCnpj}})), 0);
  // Field 1 comes before the company CNPJ of field 2. "14/01/2012" is written as 20120114, "1200"
  // is zero-filled to 001200, and "3254" is cut to 32.
  const std::string line = "F2" + kOtherCnpj + kCnpj + num("123458", 20) + num("1259847", 8) + alpha("Descricao", 80) +
                           "20120114" + "001200" + "32";
  ASSERT_EQ(line.size(), 154u);
  EXPECT_EQ(registerFile(), crlf({line}));
  EXPECT_EQ(lastObservations(errorFile()), typeOfTripCut);
}

TEST_F(Segments, SampleF3IsAcceptedWithFourFieldsCut) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(kF3.call(kSampleF3), 0);
  // Fields 2, 4, 11 and 12 are the cut ones, in the order of the observations below. Fields 7 to 9
  // are zero-filled numbers of 20, 20 and 14 digits.
  const std::string line = "F3" + alpha("12358488954", 20) + "0" + alpha("ECF-1000", 20) + "00" + "000125" + "000125" +
                           num("1236", 20) + num("18957", 20) + num("1269", 14) + "1" + "15" + "58";
  ASSERT_EQ(line.size(), 116u);
  EXPECT_EQ(registerFile(), crlf({line}));
  EXPECT_EQ(lastObservations(errorFile()),
            (std::vector<std::string>{
                overLength("Letra indicativa de MF adicional", 129, 1, 3),
                overLength("Número de ordem do usuário do ECF"_cp, 129, 2, 3),
                overLength("Código da situação tributária, conforme item 7.3.1.3"_cp, 129, 1, 4),
                overLength("Código do tipo de serviço vendido, conforme item 7.3.1.4"_cp, 129, 2, 3),
            }));
}

TEST_F(Segments, SampleM2IsAcceptedWithFiveFieldsCut) {
  ASSERT_EQ(start(), 0);
  // The closing num("", 30) is the agency name with no digits, written as thirty zeros.
  EXPECT_EQ(kM2.call(kSampleM2), 0);
  const std::string line = "M2" + kCnpj + alpha(kStateRegistration, 14) + alpha("1234568", 14) +
                           alpha("56984775884", 20) + "1" + alpha("12589", 7) + alpha("Fabricante", 20) +
                           alpha("ECF-1000", 20) + "00" + "000125" + "003985" + "20210125" + "142536" + "02" + "03" +
                           alpha("123456", 8) + alpha("001", 20) + alpha("005", 20) + "12" + "20120126" + "080500" +
                           "12" + num("15", 7) + alpha("A", 15) + "12" + num("125", 8) + "1200" + num("500", 8) +
                           num("1000", 8) + num("6900", 8) + "01" + num("1250", 8) + alpha("Nome", 50) +
                           alpha("1369858", 20) + alpha("258", 10) + num("", 30);
  // Three hundred ninety characters. L2 has two more: it adds a six-digit counter after "003985",
  // and its argument 27 takes eight digits where M2 takes four.
  ASSERT_EQ(line.size(), 390u);
  EXPECT_EQ(registerFile(), crlf({line}));
  // The agency name "Razao Social" has no digit: thirty zeros, no observation.
  EXPECT_EQ(lastObservations(errorFile()),
            (std::vector<std::string>{
                overLength("Nº de ordem do usuário do ECF"_cp, 129, 2, 3),
                overLength("Código da modalidade do transporte"_cp, 129, 2, 3),
                overLength("Código da categoria do transporte"_cp, 129, 2, 3),
                overLength("Tipo do serviço vendido, conforme item 7.2.1.7"_cp, 129, 2, 3),
                overLength("Código do motivo do desconto na tarifa, conforme item 7.2.1.8"_cp, 129, 2, 3),
            }));
}

TEST_F(Segments, SampleL2IsAcceptedWithSixFieldsCut) {
  ASSERT_EQ(start(), 0);
  // Unlike M2, the trip type of L2 is also cut, which gives a sixth observation.
  EXPECT_EQ(kL2.call(kSampleL2), 0);
  const std::string line = "L2" + kCnpj + alpha(kStateRegistration, 14) + alpha("1234568", 14) +
                           alpha("56984775884", 20) + "1" + alpha("12589", 7) + alpha("Fabricante", 20) +
                           alpha("ECF-1000", 20) + "00" + "000125" + "003985" + "001258" + "20210125" + "142536" +
                           "02" + "03" + alpha("123456", 8) + alpha("001", 20) + alpha("005", 20) + "12" + "20120126" +
                           "080500" + "25" + num("15", 7) + alpha("A", 15) + "12" + num("1200", 8) + num("500", 8) +
                           num("1000", 8) + num("6900", 8) + "01" + num("1250", 8) + alpha("Nome", 50) +
                           alpha("1369858", 20) + alpha("258", 10) + num("", 30);
  ASSERT_EQ(line.size(), 392u);
  EXPECT_EQ(registerFile(), crlf({line}));
  EXPECT_EQ(lastObservations(errorFile()),
            (std::vector<std::string>{
                overLength("Nº de ordem do usuário do ECF"_cp, 129, 2, 3),
                overLength("Código da modalidade do transporte"_cp, 129, 2, 3),
                overLength("Código da categoria do transporte"_cp, 129, 2, 3),
                overLength("Tipo do serviço vendido, conforme item 7.2.1.7"_cp, 129, 2, 3),
                overLength("Tipo de viagem", 129, 2, 3),
                overLength("Código do motivo do desconto na tarifa, conforme item 7.2.1.8"_cp, 129, 2, 3),
            }));
}

TEST_F(Segments, SampleG2IsRejectedForItsDayWithoutSeparators) {
  ASSERT_EQ(start(), 0);
  // The day "05012012" has no separators and is reported as 00000000. Other cases below show that
  // an eight-digit date and "15-01-2012" are rejected the same way, so only the slashed form is
  // accepted.
  EXPECT_EQ(kG2.call(kSampleG2), -1);
  EXPECT_EQ(registerFile(), "<missing>");
  EXPECT_EQ(lastErrors(errorFile()), std::vector<std::string>{"-3   Data Inicial Inválida (DDMMAAAA) :: 00000000"_cp});

  // The same record with the day in the regional date form.
  EXPECT_EQ(kG2.call(withFields(kSampleG2, {{8, "05/01/2012"}})), 0);
  // "05/01/2012" becomes 20120105. Fields 9 to 12 are zero-filled to six digits, and of the values
  // that follow, only field 23 has ten digits and field 24 has six.
  const std::string line = "G2" + kCnpj + alpha("12365847", 20) + "1" + alpha("125", 7) + alpha("Fabricante", 20) +
                           alpha("ECF-1000", 20) + "12" + "20120105" + "000001" + "000123" + "000698" + "000285" +
                           num("1200", 9) + num("1400", 9) + num("1600", 9) + num("1800", 9) + num("2000", 9) +
                           num("2200", 9) + num("2400", 9) + num("2600", 9) + num("2800", 9) + num("3000", 9) +
                           num("3200", 10) + num("20", 6);
  ASSERT_EQ(line.size(), 224u);
  EXPECT_EQ(registerFile(), crlf({line}));
}

using SegmentChecks = WriterChecks;

// Each case below gives a writer, its arguments and the exact error lines expected, in the order
// the record reports them.
TEST_P(SegmentChecks, ReportsItsErrorsInOrder) { expectItsErrorsInOrder(); }

// Each error line is a prefix with the error number, then " :: ", then the checked value as
// written. A CNPJ appears as fourteen digits, zero-filled on the left and with punctuation
// removed, so "99" becomes 00000000000099. An invalid date appears as kZeroDate.
const std::string kC2Cnpj = "-2   CNPJ do estabelecimento usuário do ZEL-TRA Inválido :: "_cp;
const std::string kC2Dispensing =
    "-3   Data em que foi concluído ou capturado o abastecimento Inválida (DDMMAAAA) :: "_cp;
const std::string kC2Coupon = "-4   Data do movimento impressa no cabeçalho do Cupom Fiscal Inválida (DDMMAAAA) :: "_cp;
const std::string kB2Cnpj = "-2   CNPJ ou CPF Inválido :: "_cp;
const std::string kB2Date = "-3   Data de realização da substituição da placa Inválida (DDMMAAAA) :: "_cp;
const std::string kT2Cnpj = "-2   CNPJ Inválido :: "_cp;
const std::string kT2Date = "-3   Data a que se refere o movimento informado Inválida (DDMMAAAA) :: "_cp;
const std::string kF2Delegation = "-2   Número do CNPJ do órgão de delegação do transporte Inválido :: "_cp;
const std::string kF2Company = "-3   Número do CNPJ da empresa do serviço de transporte Inválido :: "_cp;
const std::string kF2Date = "-4   Data previsto de partida da viagem previsto na venda Inválida (DDMMAAAA) :: "_cp;
const std::string kM2Cnpj = "-2   CNPJ Inválido :: "_cp;
const std::string kL2Cnpj = "-2   CNPJ da matriz da empresa do serviço de transporte Inválido :: "_cp;
// M2 and L2 report the ticket-issue date and trip date with the same numbers and texts, so both
// share these prefixes.
const std::string kTicketIssue = "-3   Data de emissão do bilhete de passagem Inválida (DDMMAAAA) :: "_cp;
const std::string kTrip = "-4   Data prevista da viagem Inválida (DDMMAAAA) :: "_cp;
const std::string kG2Cnpj = "-2   CNPJ ou CPF Inválido :: "_cp;
const std::string kG2Day = "-3   Data Inicial Inválida (DDMMAAAA) :: "_cp;
const std::string kZeroDate = "00000000";

// GoogleTest requires each name from the lambda at the end to be unique and made only of letters,
// digits and underscores. Because the G2 sample's day already fails, the G2 case gives two errors.
// F2CompanyCnpjAlone shows that an empty delegation CNPJ raises no error. An empty F3 raises none
// either.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentChecks,
    ::testing::Values(
        CheckCase{"C2Cnpj", kC2, withFields(kSampleC2, {{1, kWrongCnpj}}), {kC2Cnpj + kWrongCnpj}},
        CheckCase{
            "C2DispensingOn31February", kC2, withFields(kSampleC2, {{7, "31/02/2011"}}), {kC2Dispensing + kZeroDate}},
        CheckCase{"C2BothDates",
                  kC2,
                  withFields(kSampleC2, {{7, "20110828"}, {13, ""}}),
                  {kC2Dispensing + kZeroDate, kC2Coupon + kZeroDate}},
        CheckCase{"C2AllThree",
                  kC2,
                  withFields(kSampleC2, {{1, "12.345.678/0001-59"}, {7, "x"}, {13, "0/0/0"}}),
                  {kC2Cnpj + "12345678000159", kC2Dispensing + kZeroDate, kC2Coupon + kZeroDate}},
        CheckCase{"B2Cnpj", kB2, withFields(kSampleB2, {{1, kWrongCnpj}}), {kB2Cnpj + kWrongCnpj}},
        CheckCase{"B2ImpossibleDate", kB2, withFields(kSampleB2, {{4, "30/02/2012"}}), {kB2Date + kZeroDate}},
        // Thirteen digits are zero-filled on the left by the numeric field before the check.
        CheckCase{"B2BothErrors",
                  kB2,
                  withFields(kSampleB2, {{1, "1122233300018"}, {4, ""}}),
                  {kB2Cnpj + "01122233300018", kB2Date + kZeroDate}},
        CheckCase{"B2InvalidCompanyCnpjAndTechnicianCpfPass",
                  kB2,
                  withFields(kSampleB2, {{7, kWrongCnpj}, {8, "12345678900"}}),
                  {}},
        CheckCase{"T2Cnpj", kT2, withFields(kSampleT2, {{1, kWrongCnpj}}), {kT2Cnpj + kWrongCnpj}},
        CheckCase{"T2BothErrors",
                  kT2,
                  withFields(kSampleT2, {{1, "99"}, {2, "15-01-2012"}}),
                  {kT2Cnpj + "00000000000099", kT2Date + kZeroDate}},
        CheckCase{"F2BothCnpjs",
                  kF2,
                  withFields(kSampleF2, {{2, kWrongCnpj}}),
                  {kF2Delegation + "00000123456789", kF2Company + kWrongCnpj}},
        CheckCase{
            "F2CompanyCnpjAlone", kF2, withFields(kSampleF2, {{1, ""}, {2, kWrongCnpj}}), {kF2Company + kWrongCnpj}},
        CheckCase{"F2AllThree",
                  kF2,
                  withFields(kSampleF2, {{2, kWrongCnpj}, {6, "14/00/2012"}}),
                  {kF2Delegation + "00000123456789", kF2Company + kWrongCnpj, kF2Date + kZeroDate}},
        CheckCase{"F3EveryArgumentEmpty", kF3, Arguments(12), {}},
        CheckCase{"M2Cnpj", kM2, withFields(kSampleM2, {{1, kWrongCnpj}}), {kM2Cnpj + kWrongCnpj}},
        CheckCase{"M2BothDates",
                  kM2,
                  withFields(kSampleM2, {{12, "25012021"}, {20, "26/01"}}),
                  {kTicketIssue + kZeroDate, kTrip + kZeroDate}},
        CheckCase{"L2Cnpj", kL2, withFields(kSampleL2, {{1, kWrongCnpj}}), {kL2Cnpj + kWrongCnpj}},
        CheckCase{"L2BothDates",
                  kL2,
                  withFields(kSampleL2, {{13, "25012021"}, {21, "26/01"}}),
                  {kTicketIssue + kZeroDate, kTrip + kZeroDate}},
        CheckCase{"L2AllThree",
                  kL2,
                  withFields(kSampleL2, {{1, kWrongCnpj}, {13, ""}, {21, "31/06/2012"}}),
                  {kL2Cnpj + kWrongCnpj, kTicketIssue + kZeroDate, kTrip + kZeroDate}},
        CheckCase{
            "G2CnpjAndDay", kG2, withFields(kSampleG2, {{1, kWrongCnpj}}), {kG2Cnpj + kWrongCnpj, kG2Day + kZeroDate}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Segments, C2WithAnEmptyKeyIsAccepted) {
  ASSERT_EQ(start(), 0);
  // An empty field 2 is accepted rather than rejected, and is written as fifteen blanks.
  ASSERT_EQ(kC2.call(withFields(kSampleC2, {{2, ""}})), 0);
  EXPECT_EQ(registerFile().substr(16, 15), alpha("", 15));  // 17-31
}

TEST_F(Segments, PumpAndNozzleNumbersAreAlphanumeric) {
  // Pump and nozzle keep what the caller gave, blank-padded; the volume and
  // the time of B2 keep only their digits.
  ASSERT_EQ(start(), 0);
  // Field 5, "14:12:00", keeps only its digits and becomes 141200.
  ASSERT_EQ(kB2.call(withFields(kSampleB2, {{2, "7"}, {3, "A-1"}, {5, "14:12:00"}})), 0);
  // Field 17, "15,250", keeps its five digits and is zero-filled to six as 015250. Fields 3 to 5
  // are padded to three characters each.
  ASSERT_EQ(kC2.call(withFields(kSampleC2, {{3, "1"}, {4, "02"}, {5, "B3"}, {17, "15,250"}})), 0);
  // Lines appear in call order, so B2 comes first and C2 second.
  const std::vector<std::string> lines = linesOf(registerFile());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(16, 6), "7  A-1");     // B2 17-19, 20-22
  EXPECT_EQ(lines[0].substr(30, 6), "141200");     // B2 31-36
  EXPECT_EQ(lines[1].substr(31, 9), "1  02 B3 ");  // C2 32-34, 35-37, 38-40
  EXPECT_EQ(lines[1].substr(160, 6), "015250");    // C2 161-166
}

TEST_F(Segments, C2AfterALaterRecordTypeIsObservedAndAccepted) {
  ASSERT_EQ(start(), 0);
  // G2 is given the slashed day so that it is accepted, and C2 is then written after it.
  ASSERT_EQ(kG2.call(withFields(kSampleG2, {{8, "05/01/2012"}})), 0);
  EXPECT_EQ(kC2.call(kSampleC2), 0);
  EXPECT_EQ(linesOf(registerFile()).size(), 2u);
  // The out-of-order record gets only this observation: C2 still returns 0 and its line is
  // written.
  EXPECT_EQ(lastObservations(errorFile()),
            std::vector<std::string>{"\tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."_cp});
}

TEST_F(Segments, F3PlaceCodesKeepOnlyTheirDigits) {
  ASSERT_EQ(start(), 0);
  // Fields 7 and 8 mix letters and digits. Only their digits are written, zero-filled to twenty,
  // so "SP-0012 Centro" becomes 0012. Field 10, "T", is kept as given.
  ASSERT_EQ(kF3.call(withFields(kSampleF3, {{7, "SP-0012 Centro"}, {8, "RJ/34"}, {10, "T"}})), 0);
  const std::string line = registerFile();
  EXPECT_EQ(line.substr(57, 20), num("0012", 20));  // 58-77
  EXPECT_EQ(line.substr(77, 20), num("34", 20));    // 78-97
  EXPECT_EQ(line.substr(111, 1), "T");              // 112
}

TEST_F(Segments, M2AndL2ShareTheirFieldsFromArgument28On) {
  // Arguments 12, 13, 20 and 21 are dates for one layout and counters or
  // times for the other, so the dates are accepted by both; arguments 28 to 36
  // are the same fields, two positions further right in L2.
  Arguments arguments = kSampleM2;
  // Both layouts get slashed dates at these four arguments. M2 checks its dates at 12 and 20, and
  // L2 at 13 and 21, so both records are accepted.
  for (int argument : {12, 13}) arguments[static_cast<std::size_t>(argument - 1)] = "25/01/2021";
  for (int argument : {20, 21}) arguments[static_cast<std::size_t>(argument - 1)] = "26/01/2012";
  // The index is zero-based: index 27 is argument 28, the first of the shared fields.
  arguments[27] = "987";
  arguments[28] = "654";
  arguments[32] = "Passageiro";
  // Argument 36 keeps only its digits, 42, zero-filled to thirty.
  arguments[35] = "Agencia 42 Ltda";
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(kM2.call(arguments), 0);
  ASSERT_EQ(kL2.call(arguments), 0);
  const std::vector<std::string> lines = linesOf(registerFile());
  ASSERT_EQ(lines.size(), 2u);
  // M2 from offset 246 and L2 from offset 248 must hold the same characters up to the end of each
  // line.
  EXPECT_EQ(lines[0].substr(246), lines[1].substr(248));
  EXPECT_EQ(lines[0].substr(246, 16), num("987", 8) + num("654", 8));  // M2 247-262, L2 249-264
  EXPECT_EQ(lines[0].substr(360), num("42", 30));                      // M2 361-390
  // Argument 27: the ICMS rate in M2 (4 digits), the fare in L2 (8 digits).
  EXPECT_EQ(lines[0].substr(242, 4), "1200");      // M2 243-246
  EXPECT_EQ(lines[1].substr(240, 8), "00001200");  // L2 241-248
}

TEST_F(Segments, G2TollValueOfTenDigitsIsCutAndObserved) {
  ASSERT_EQ(start(), 0);
  // Field 8 gets the slashed day, because the sample's day would reject the record before field 14
  // mattered.
  EXPECT_EQ(kG2.call(withFields(kSampleG2, {{8, "05/01/2012"}, {14, "1234567890"}})), 0);
  // The ten-digit value is cut to its first nine digits, so the final 0 of "1234567890" is
  // dropped.
  EXPECT_EQ(registerFile().substr(127, 9), "123456789");  // 128-136
  EXPECT_EQ(lastObservations(errorFile()),
            std::vector<std::string>{overLength(
                "Valor total do pedágio de veículos de 2 eixos com rodagem simples (motocicletas e bicicletas a "
                "motor), com duas casas decimais, registrado no ECF informado no campo 03"_cp,
                202, 9, 10)});
}

}  // namespace
}  // namespace zt
