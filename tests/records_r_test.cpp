// The writers of block R through their exports: the demonstration's sample
// records as exact lines, the checks of each record with their numbers,
// messages and order, and the fields whose kind decides what reaches the line.
#include "record_writers.h"
#include "testkit/samples.h"

namespace zt {
namespace {

const std::string kSoftwareHouse = "Casa de Software Exemplo Ltda";
const std::string kApplication = "PDV Exemplo";

// The documented field numbers of block R start at 02 (field 01 is the code).
Arguments withFields(Arguments arguments, std::initializer_list<std::pair<int, std::string>> changes) {
  // Field n sits at index n-2, so field 08 is index 6. at() throws std::out_of_range for a field
  // beyond the argument count instead of writing past the end. The arguments are taken by value,
  // so the shared sample itself stays unchanged.
  for (const auto& [field, value] : changes) arguments.at(static_cast<std::size_t>(field - 2)) = value;
  return arguments;
}

// These are the shared sample arguments. Every test and check case starts from one of them and
// changes only the fields it names through withFields.
const Arguments& kSampleR01 = samples::of("R01");
const Arguments& kSampleR02 = samples::of("R02");
const Arguments& kSampleR03 = samples::of("R03");
const Arguments& kSampleR04 = samples::of("R04");
const Arguments& kSampleR05 = samples::of("R05");
const Arguments& kSampleR06 = samples::of("R06");
const Arguments& kSampleR07 = samples::of("R07");

const WriterRef kR01 = ZT_WRITER(R01, 21);
const WriterRef kR02 = ZT_WRITER(R02, 12);
const WriterRef kR03 = ZT_WRITER(R03, 7);
const WriterRef kR04 = ZT_WRITER(R04, 18);
const WriterRef kR05 = ZT_WRITER(R05, 24);
const WriterRef kR06 = ZT_WRITER(R06, 11);
const WriterRef kR07 = ZT_WRITER(R07, 11);

using BlockR = LibraryTest;

TEST_F(BlockR, SampleR01IsAccepted) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(kR01.call(kSampleR01), 0);
  // The widths add up to 310: 3 for the code, then 20, 1, 7, 20, 20, 10, 8, 6 and 3, then five
  // 14-character registrations, then 40, 40, 10, 32, 8, 8 and 4. Text fields are padded on the
  // right with spaces and numeric fields are filled on the left with zeros, as the literal
  // expectations further down show.
  const std::string line = "R01" + alpha("1235", 20) + "X" + alpha("Tipo", 7) + alpha("Marca", 20) +
                           alpha("Modelo", 20) + alpha("300", 10) + "20110828" + "153522" + "003" + kCnpj +
                           alpha(kStateRegistration, 14) + kCnpj + num("1235484", 14) + num("5984584", 14) +
                           alpha(kSoftwareHouse, 40) + alpha(kApplication, 40) + alpha("100", 10) + alpha("0255", 32) +
                           "20110828" + "20110828" + alpha("100", 4);
  // Checking the length first stops the test at the expectation itself when a width was mistyped,
  // instead of at a long mismatch against the file.
  ASSERT_EQ(line.size(), 310u);
  EXPECT_EQ(registerFile(), crlf({line}));
  // Nothing may be reported for the sample, so errorFile must give its "<missing>" result.
  EXPECT_EQ(errorFile(), "<missing>");
}

TEST_F(BlockR, SamplesR02AndR03AreAccepted) {
  ASSERT_EQ(start(), 0);
  // Both writers add to the same register file, so the expected content lists R02 and then R03, in
  // call order.
  EXPECT_EQ(kR02.call(kSampleR02), 0);
  EXPECT_EQ(kR03.call(kSampleR03), 0);
  const std::string r02 = "R02" + alpha("1325", 20) + "X" + alpha("Modelo", 20) + "01" + "000003" + "000004" +
                          "000005" + "20110828" + "20110828" + "120000" + num("1520", 14) + "Z";
  const std::string r03 =
      "R03" + alpha("123584", 20) + "X" + alpha("Modelo", 20) + "22" + "012554" + alpha("T0125", 7) + num("1230", 13);
  // R02 is 3+20+1+20+2, then three 6-digit counters, two dates, a 6-digit time, a 14-digit amount
  // and a 1-character status, which makes 101. R03 ends with a 7-character code and a 13-digit
  // amount, which makes 72.
  ASSERT_EQ(r02.size(), 101u);
  ASSERT_EQ(r03.size(), 72u);
  EXPECT_EQ(registerFile(), crlf({r02, r03}));
  EXPECT_EQ(errorFile(), "<missing>");
}

TEST_F(BlockR, SamplesR04AndR05AreAccepted) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(kR04.call(kSampleR04), 0);
  EXPECT_EQ(kR05.call(kSampleR05), 0);
  const std::string r04 = "R04" + alpha("023", 20) + "X" + alpha("Modelo", 20) + "01" + "000002" + "000003" +
                          "20110828" + num("1000", 14) + num("5", 13) + "P" + num("5", 13) + "P" + num("5", 14) + "S" +
                          num("10", 13) + "D" + alpha("Nome", 40) + kCnpj;
  const std::string r05 = "R05" + alpha("001", 20) + "X" + alpha("Modelo", 20) + "01" + "000002" + "000003" + "004" +
                          alpha("123", 14) + alpha("Descricao", 100) + num("10", 7) + alpha("Un", 3) + num("1000", 8) +
                          num("500", 8) + num("000", 8) + num("9500", 14) + alpha("T0005", 7) + "S" + num("0", 7) +
                          num("0", 13) + num("0", 13) + "A" + "T" + "2" + "2";
  // R04 reaches 191 with its four amount and indicator pairs, a 40-character name and a 14-digit
  // CNPJ. R05 reaches 268 with its 100-character description and four 1-character indicators at
  // the end.
  ASSERT_EQ(r04.size(), 191u);
  ASSERT_EQ(r05.size(), 268u);
  EXPECT_EQ(registerFile(), crlf({r04, r05}));
  EXPECT_EQ(errorFile(), "<missing>");
}

TEST_F(BlockR, SamplesR06AndR07AreAccepted) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(kR06.call(kSampleR06), 0);
  // The R07 sample gives the user's order number as "002" for a two-digit
  // field: cut to "00", with an observation, and still accepted.
  EXPECT_EQ(kR07.call(kSampleR07), 0);
  const std::string r06 = "R06" + alpha("001", 20) + "Z" + alpha("Modelo", 20) + "01" + "000002" + "000003" + "000005" +
                          "0006" + "T0" + "20110828" + "120000";
  const std::string r07 = "R07" + alpha("001", 20) + "1" + alpha("Modelo", 20) + "00" + "000003" + "000004" + "000005" +
                          alpha("Descricao", 15) + num("9500", 13) + "N" + num("000", 13);
  // R06 ends with an 8-digit date and a 6-digit time at 84. In R07, the cut order number keeps the
  // line at 106, with the 1-character indicator at position 93.
  ASSERT_EQ(r06.size(), 84u);
  ASSERT_EQ(r07.size(), 106u);
  EXPECT_EQ(registerFile(), crlf({r06, r07}));
  // An error file exists here, unlike for the earlier samples. It lists no errors, only one
  // observation for the cut field; the last two numbers of that observation are the width 2 and
  // the given length 3.
  EXPECT_EQ(lastErrors(errorFile()), std::vector<std::string>{});
  EXPECT_EQ(lastObservations(errorFile()),
            std::vector<std::string>{overLength("Número de ordem do usuário do ECF"_cp, 158, 2, 3)});
}

using BlockRChecks = WriterChecks;

// Runs every CheckCase below. Each case gives a writer, the arguments and the messages expected,
// in order.
TEST_P(BlockRChecks, ReportsItsErrorsInOrder) { expectItsErrorsInOrder(); }

// Each message is a code, the field's description and " :: ". The cases append the rejected value
// as the writer read it: invalid dates appear as "00000000", empty indicators as one space, and
// CNPJs without punctuation. Within a record the codes start at -2 and rise in field order.
const std::string kR01InstallDate =
    "-2   Data de instalação da versão atual do Software Básico Inválida (DDMMAAAA) :: "_cp;
// In the CNPJ cases, valid punctuated values and empty values both pass. "11.222.333/0001-82"
// fails and is reported as 11222333000182.
const std::string kR01UserCnpj = "-3   CNPJ do estabelecimento usuário do ECF Inválido :: "_cp;
const std::string kR01DeveloperCnpj = "-4   CNPJ da empresa desenvolvedora do ZEL-TRA Inválido :: "_cp;
// A start date later than the end date passes, because each date is checked only on its own.
const std::string kR01Start = "-5   Data do início do período informado no arquivo Inválida (DDMMAAAA) :: "_cp;
const std::string kR01End = "-6   Data do fim do período informado no arquivo Inválida (DDMMAAAA) :: "_cp;
const std::string kR02Operations =
    "-2   Data das operações relativas à respectiva Redução Z Inválida (DDMMAAAA) :: "_cp;
const std::string kR02Issue = "-3   Data de emissão da Redução Z Inválida (DDMMAAAA) :: "_cp;
// In the R04 cases, lower-case "v" is rejected like any other letter. Cancellation "P" passes
// while "C" and "V" fail, and an empty discount or surcharge type is reported as a space.
const std::string kR04Date = "-2   Data Inicial Inválida (DDMMAAAA) :: "_cp;
const std::string kR04Discount = "-3   Indicador do Tipo de Desconto sobre subtotal Inválido :: "_cp;
const std::string kR04Surcharge = "-4   Indicador do Tipo de Acréscimo sobre subtotal Inválido :: "_cp;
const std::string kR04Cancel = "-5   Indicador de Cancelamento Inválido :: "_cp;
const std::string kR04Order = "-6   Indicador de ordem de aplicação de desconto/acréscimo em Subtotal Inválido :: "_cp;
// The R05 cases reject "t" and "p", so the indicators are checked case by case on the exact
// character.
const std::string kR05Cancel = "-2   Indicador de cancelamento Inválido :: "_cp;
const std::string kR05Rounding = "-3   Indicador de Arredondamento ou Truncamento (IAT) Inválido :: "_cp;
const std::string kR05Production = "-4   Indicador de Produção Própria ou de Terceiro (IPPT) Inválido :: "_cp;
const std::string kR06Date = "-2   Data final de emissão Inválida (DDMMAAAA) :: "_cp;
const std::string kR07Reversal = "-2   Indicador de estorno Inválido :: "_cp;

// Each instance takes its name field as the test name, so a failure shows as
// Cases/BlockRChecks.ReportsItsErrorsInOrder/R01AllFive, for example. The R03 case with seven
// empty arguments expects no message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockRChecks,
    ::testing::Values(
        // R01: each check on its own field, then all five in one record.
        CheckCase{"R01InstallDate", kR01, withFields(kSampleR01, {{8, "31/02/2011"}}), {kR01InstallDate + "00000000"}},
        CheckCase{"R01UserCnpj", kR01, withFields(kSampleR01, {{11, kWrongCnpj}}), {kR01UserCnpj + kWrongCnpj}},
        CheckCase{"R01DeveloperCnpj",
                  kR01,
                  withFields(kSampleR01, {{13, "11.222.333/0001-82"}}),
                  {kR01DeveloperCnpj + "11222333000182"}},
        CheckCase{"R01PeriodStart", kR01, withFields(kSampleR01, {{20, ""}}), {kR01Start + "00000000"}},
        CheckCase{"R01PeriodEnd", kR01, withFields(kSampleR01, {{21, "28.08.2011"}}), {kR01End + "00000000"}},
        CheckCase{
            "R01AllFive",
            kR01,
            withFields(kSampleR01, {{8, "xx"}, {11, kWrongCnpj}, {13, "11222333000182"}, {20, "32/08/2011"}, {21, ""}}),
            {kR01InstallDate + "00000000", kR01UserCnpj + kWrongCnpj, kR01DeveloperCnpj + "11222333000182",
             kR01Start + "00000000", kR01End + "00000000"}},
        CheckCase{"R01PunctuatedCnpjs",
                  kR01,
                  withFields(kSampleR01, {{11, "12.345.678/0001-95"}, {13, "11.222.333/0001-81"}}),
                  {}},
        CheckCase{"R01EmptyCnpjs", kR01, withFields(kSampleR01, {{11, ""}, {13, ""}}), {}},
        CheckCase{"R01StartAfterEnd", kR01, withFields(kSampleR01, {{20, "31/12/2011"}, {21, "01/01/2011"}}), {}},
        // R02: the two dates.
        CheckCase{
            "R02OperationsDate", kR02, withFields(kSampleR02, {{9, "29/02/2011"}}), {kR02Operations + "00000000"}},
        CheckCase{"R02IssueDate", kR02, withFields(kSampleR02, {{10, "28/13/2011"}}), {kR02Issue + "00000000"}},
        CheckCase{"R02BothDates",
                  kR02,
                  withFields(kSampleR02, {{9, "ontem"}, {10, "hoje"}}),
                  {kR02Operations + "00000000", kR02Issue + "00000000"}},
        // R03 has no check.
        CheckCase{"R03Empty", kR03, Arguments(7), {}},
        // R04: the date and the four indicators, each on its own and all at once.
        CheckCase{"R04Date", kR04, withFields(kSampleR04, {{8, ""}}), {kR04Date + "00000000"}},
        CheckCase{"R04DiscountType", kR04, withFields(kSampleR04, {{11, "X"}}), {kR04Discount + "X"}},
        CheckCase{"R04SurchargeTypeInLowerCase", kR04, withFields(kSampleR04, {{13, "v"}}), {kR04Surcharge + "v"}},
        CheckCase{"R04Cancellation", kR04, withFields(kSampleR04, {{15, "P"}}), {}},
        CheckCase{"R04CancellationInvalid", kR04, withFields(kSampleR04, {{15, "C"}}), {kR04Cancel + "C"}},
        CheckCase{"R04ApplicationOrder", kR04, withFields(kSampleR04, {{17, "P"}}), {kR04Order + "P"}},
        CheckCase{"R04EmptyDiscountAndSurchargeTypes",
                  kR04,
                  withFields(kSampleR04, {{11, ""}, {13, ""}}),
                  {kR04Discount + " ", kR04Surcharge + " "}},
        CheckCase{"R04AllFive",
                  kR04,
                  withFields(kSampleR04, {{8, "31/04/2011"}, {11, "D"}, {13, "A"}, {15, "V"}, {17, "S"}}),
                  {kR04Date + "00000000", kR04Discount + "D", kR04Surcharge + "A", kR04Cancel + "V", kR04Order + "S"}},
        // R05: the three indicators.
        CheckCase{"R05EmptyCancellation", kR05, withFields(kSampleR05, {{18, ""}}), {kR05Cancel + " "}},
        CheckCase{"R05Rounding", kR05, withFields(kSampleR05, {{22, "P"}}), {kR05Rounding + "P"}},
        CheckCase{"R05Production", kR05, withFields(kSampleR05, {{23, "A"}}), {kR05Production + "A"}},
        CheckCase{"R05AllThree",
                  kR05,
                  withFields(kSampleR05, {{18, "X"}, {22, "t"}, {23, "p"}}),
                  {kR05Cancel + "X", kR05Rounding + "t", kR05Production + "p"}},
        // R06 and R07: one check each.
        CheckCase{"R06EmptyDate", kR06, withFields(kSampleR06, {{11, ""}}), {kR06Date + "00000000"}},
        CheckCase{"R07EmptyReversal", kR07, withFields(kSampleR07, {{11, ""}}), {kR07Reversal + " "}},
        CheckCase{"R07Reversal", kR07, withFields(kSampleR07, {{11, "E"}}), {kR07Reversal + "E"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(BlockR, R01FieldKindsThatLookAlike) {
  // The establishment's state registration is alphanumeric, the developer's
  // registrations numeric; the order number is alphanumeric; empty CNPJs are zeros.
  ASSERT_EQ(start(), 0);
  // Field 10 is the order number, 11 and 13 are the CNPJs, 12 is the establishment's registration,
  // and 14 and 15 are the developer's. Only field 12 keeps "12.345.678" as given. Fields 14 and 15
  // keep only their digits, so "9-8" becomes 98 filled to 14 places.
  ASSERT_EQ(kR01.call(withFields(kSampleR01,
                                 {{10, "3"}, {11, ""}, {12, "12.345.678"}, {13, ""}, {14, "12.345.678"}, {15, "9-8"}})),
            0);
  // One call writes one line, so the file can be sliced by column. Each substr offset is one less
  // than the 1-based position noted beside it.
  const std::string line = registerFile();
  EXPECT_EQ(line.substr(95, 3), "3  ");               // 96-98
  EXPECT_EQ(line.substr(98, 14), num("", 14));        // 99-112
  EXPECT_EQ(line.substr(112, 14), "12.345.678    ");  // 113-126
  EXPECT_EQ(line.substr(126, 14), num("", 14));       // 127-140
  EXPECT_EQ(line.substr(140, 14), "00000012345678");  // 141-154
  EXPECT_EQ(line.substr(154, 14), "00000000000098");  // 155-168
}

TEST_F(BlockR, AmountsKeepOnlyTheirDigits) {
  ASSERT_EQ(start(), 0);
  // "15,20" and "1520" must give the same digits. The comma is dropped, not read as a decimal
  // point that would rescale the amount.
  for (const char* amount : {"15,20", "1520"}) {
    ASSERT_EQ(kR02.call(withFields(kSampleR02, {{12, amount}})), 0);
    ASSERT_EQ(kR03.call(withFields(kSampleR03, {{8, amount}})), 0);
  }
  // The calls alternate R02 and R03 twice, so indices 0 and 2 hold R02 and indices 1 and 3 hold
  // R03.
  const std::vector<std::string> lines = linesOf(registerFile());
  ASSERT_EQ(lines.size(), 4u);
  // The offset 86 is 3+20+1+20+2+6+6+6+8+8+6, the width of every field before the amount.
  for (std::size_t i : {0, 2}) EXPECT_EQ(lines[i].substr(86, 14), "00000000001520");  // R02 87-100
  for (std::size_t i : {1, 3}) EXPECT_EQ(lines[i].substr(59, 13), "0000000001520");   // R03 60-72
}

TEST_F(BlockR, R03WithEveryArgumentEmptyIsAccepted) {
  ASSERT_EQ(start(), 0);
  // With seven empty arguments, text fields become spaces, the 1-character field becomes a single
  // space, and numbers become zeros, such as "00" and "000000". No check fails.
  EXPECT_EQ(kR03.call(Arguments(7)), 0);
  EXPECT_EQ(registerFile(),
            crlf({"R03" + alpha("", 20) + " " + alpha("", 20) + "00" + "000000" + alpha("", 7) + num("", 13)}));
}

TEST_F(BlockR, R03OverLongAmountIsCutAndObserved) {
  ASSERT_EQ(start(), 0);
  // Fourteen digits go into a 13-digit field. The writer keeps the first 13, "1234567890123",
  // drops the last digit rather than the leading one, and still returns 0.
  EXPECT_EQ(kR03.call(withFields(kSampleR03, {{8, "12345678901234"}})), 0);
  EXPECT_EQ(registerFile().substr(59, 13), "1234567890123");
  // The last two numbers of the observation are the width 13 and the given length 14.
  EXPECT_EQ(
      lastObservations(errorFile()),
      std::vector<std::string>{overLength(
          "Valor acumulado no totalizador, relativo à respectiva Redução Z, com duas casas decimais."_cp, 98, 13, 14)});
}

TEST_F(BlockR, R05ItemNumberAndQuantityAreZeroFilled) {
  ASSERT_EQ(start(), 0);
  // Item number "1" becomes "001". Quantity "12,000" loses its comma to become 12000, which is
  // filled to seven digits as 0012000.
  ASSERT_EQ(kR05.call(withFields(kSampleR05, {{8, "1"}, {11, "12,000"}})), 0);
  const std::string line = registerFile();
  EXPECT_EQ(line.substr(58, 3), "001");       // 59-61
  EXPECT_EQ(line.substr(175, 7), "0012000");  // 176-182
}

TEST_F(BlockR, R07ReversalAmountIsWrittenWhateverTheIndicator) {
  ASSERT_EQ(start(), 0);
  // Even with indicator "N", the amount "15,00" is written as 1500 in the 13-digit field that
  // follows the indicator.
  ASSERT_EQ(kR07.call(withFields(kSampleR07, {{11, "N"}, {12, "15,00"}})), 0);
  EXPECT_EQ(registerFile().substr(92, 14), "N0000000001500");  // 93 and 94-106
}

}  // namespace
}  // namespace zt
