// Record A2 through the exported writer: the line, the error-file account,
// observations, and the field formatting the writer applies.
#include <cstring>
#include <memory>

#include "testkit/testkit.h"

namespace zt {
namespace {

constexpr std::size_t kWidth = 171;  // A2's description width
const std::string kDate = padded("Data do Movimento", kWidth);
const std::string kMeans = padded(
    "Meio de pagamento registrado nos documentos emitidos (Dinheiro, Cheque, Cartão de Crédito, Cartão de Débito, etc.)"_cp,
    kWidth);
const std::string kType = padded(
    "Código do tipo de documento a que se refere o pagamento conforme tabela descrita no item 6.2.1.2"_cp, kWidth);
const std::string kAmount = padded(
    "Valor total, com duas casas decimais, do dia informado no campo 02 correspondente ao meio de pagamento informado "
    "no campo 03 e ao tipo de documento informado no campo 04",
    kWidth);

// Builds one field line of a record's account: a tab, the padded description, a tab, the value as
// the caller passed it, " -> " and the value as it goes into the line. For example,
// fieldLine(kType, "1", "1") gives a tab, 171 characters, a tab and "1 -> 1".
std::string fieldLine(const std::string& description, std::string_view raw, std::string_view formatted) {
  return "\t" + description + "\t" + std::string(raw) + " -> " + std::string(formatted);
}

using RecordA2 = LibraryTest;

// An accepted record writes its line followed by CR LF. It creates no error file (readback gives
// "<missing>") and sends no notice.
TEST_F(RecordA2, AcceptedLineAndNothingInTheErrorFile) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(RegistroA2(Texto("31/08/2016"), Texto("Dinheiro"), Texto("1"), Texto("10000")), 0);
  // The line is 31/08/2016 turned into 20160831, then "Dinheiro" padded with 17 blanks to 25, then
  // type "1", then 10000 zero-filled to 12 digits: 2 + 8 + 25 + 1 + 12 = 48 characters.
  const std::string line = std::string("A2") + "20160831" + "Dinheiro" + std::string(17, ' ') + "1" + "000000010000";
  ASSERT_EQ(line.size(), 48u);
  EXPECT_EQ(registerFile(), crlf({line}));
  EXPECT_EQ(errorFile(), "<missing>");
  EXPECT_TRUE(notices_.empty());
}

// February 31st makes the writer return -1 and write no line, so the register file is never
// created. The account shows the date's formatted value as 00000000 and lists it under error -1.
TEST_F(RecordA2, InvalidDateRejectsWithTheDocumentedAccount) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(RegistroA2(Texto("31/02/2016"), Texto("Dinheiro"), Texto("1"), Texto("10000")), -1);
  EXPECT_EQ(registerFile(), "<missing>");
  EXPECT_EQ(errorFile(), crlf({
                             "",
                             " REGISTRO A2",
                             fieldLine(kDate, "", "00000000"),
                             fieldLine(kMeans, "Dinheiro", "Dinheiro" + std::string(17, ' ')),
                             fieldLine(kType, "1", "1"),
                             fieldLine(kAmount, "10000", "000000010000"),
                             "",
                             "\tErro(s) do Registro:",
                             "\t  -1   Data do Movimento Inválida (DDMMAAAA) :: 00000000"_cp,
                         }));
}

// Null and empty texts are read as empty. The date becomes 00000000, the means 25 blanks, the type
// one blank and the amount 12 zeros. Only the date (-1) and the type (-2) are errors, listed in
// field order; an empty means or amount is not.
TEST_F(RecordA2, AllEmptyArgumentsGiveBothErrorsInOrder) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(RegistroA2(nullptr, Texto(""), Texto(""), nullptr), -1);
  EXPECT_EQ(errorFile(), crlf({
                             "",
                             " REGISTRO A2",
                             fieldLine(kDate, "", "00000000"),
                             fieldLine(kMeans, "", std::string(25, ' ')),
                             fieldLine(kType, "", " "),
                             fieldLine(kAmount, "", "000000000000"),
                             "",
                             "\tErro(s) do Registro:",
                             "\t  -1   Data do Movimento Inválida (DDMMAAAA) :: 00000000"_cp,
                             "\t  -2   Código do tipo de documento Inválido ::  "_cp,
                         }));
}

// A means of 27 characters is only an observation. The record is accepted, and the means is cut to
// its first 25 characters in both the line and the account. "1.234,56" loses its separators and
// becomes 000000123456.
TEST_F(RecordA2, OverLongMeansIsAnObservationAndTheRecordIsAccepted) {
  ASSERT_EQ(start(), 0);
  const std::string means = "Cartao de Credito Parcelado";  // 27 characters
  EXPECT_EQ(RegistroA2(Texto("01/09/2016"), Texto(means), Texto("2"), Texto("1.234,56")), 0);
  EXPECT_EQ(registerFile(), crlf({"A220160901" + means.substr(0, 25) + "2" + "000000123456"}));
  EXPECT_EQ(errorFile(),
            crlf({"", " REGISTRO A2", fieldLine(kDate, "20160901", "20160901"),
                  fieldLine(kMeans, means, means.substr(0, 25)), fieldLine(kType, "2", "2"),
                  fieldLine(kAmount, "1.234,56", "000000123456"), "", "\tObservação do Registro:"_cp,
                  "\t  " + kMeans + "\tQuantidade de caracteres maior que o permitido - Permitido: 25; Passados: 27"}));
}

// The first call is accepted with an observation (a 13-digit amount) and the second is rejected by
// type 7, so the error file holds two accounts. rfind finds the second one, and +2 skips the CR LF
// that ends the first. The expected text shows errors listed before observations, and the amount
// keeping its first 12 digits.
TEST_F(RecordA2, ObservationAndErrorBothReachTheAccount) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(RegistroA2(Texto("01/09/2016"), Texto("Dinheiro"), Texto("1"), Texto("1234567890123")), 0);
  EXPECT_EQ(RegistroA2(Texto("01/09/2016"), Texto("Dinheiro"), Texto("7"), Texto("1234567890123")), -1);
  const std::string error = errorFile();
  const std::string rejected = error.substr(error.rfind("\r\n\r\n REGISTRO A2") + 2);
  EXPECT_EQ(
      rejected,
      crlf({"", " REGISTRO A2", fieldLine(kDate, "20160901", "20160901"),
            fieldLine(kMeans, "Dinheiro", "Dinheiro" + std::string(17, ' ')), fieldLine(kType, "7", "7"),
            fieldLine(kAmount, "1234567890123", "123456789012"), "", "\tErro(s) do Registro:",
            "\t  -2   Código do tipo de documento Inválido :: 7"_cp, "", "\tObservação do Registro:"_cp,
            "\t  " + kAmount + "\tQuantidade de caracteres maior que o permitido - Permitido: 12; Passados: 13"}));
}

// What the writer makes of each kind of value, read back from the accepted line.
struct FormattingCase {
  // Becomes the suffix of the test's name through the lambda of INSTANTIATE_TEST_SUITE_P. gtest
  // requires each name to be unique and made only of letters, digits and underscores.
  const char* name;
  std::string means;     // alphanumeric, width 25
  std::string amount;    // numeric, width 12
  std::string expected;  // the 37 characters after the date: means, type "1", amount
};

class A2Formatting : public LibraryTest, public ::testing::WithParamInterface<FormattingCase> {};

// The date 28/08/2011 becomes 20110828. Comparing the whole register file checks both the 37
// expected characters and that nothing else was written.
TEST_P(A2Formatting, LineCarriesTheFormattedFields) {
  const FormattingCase& c = GetParam();
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(RegistroA2(Texto("28/08/2011"), Texto(c.means), Texto("1"), Texto(c.amount)), 0);
  EXPECT_EQ(registerFile(), crlf({"A2"
                                  "20110828" +
                                  c.expected}));
}

// Traced widths: "ChequeX" is 7 characters plus 18 blanks, and "Cart\xE3o \x80" is 8 bytes plus 17
// blanks. 23 letters plus 3 blanks make 26, which is cut to 25 and keeps two of the blanks. A
// 13-digit amount keeps its first 12 digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, A2Formatting,
    ::testing::Values(
        FormattingCase{"LeadingBlanksDropped", "  abc", "5", "abc" + std::string(22, ' ') + "1" + "000000000005"},
        FormattingCase{"BarAndBangDropped", "a|b!c", "5", "abc" + std::string(22, ' ') + "1" + "000000000005"},
        FormattingCase{"ControlCharactersJoined", "Che\tque\r\nX", "5",
                       "ChequeX" + std::string(18, ' ') + "1000000000005"},
        FormattingCase{"HighCharactersKeptDelDropped", "Cart\xE3o \x80\x7F", "5",
                       "Cart\xE3o \x80" + std::string(17, ' ') + "1000000000005"},
        FormattingCase{"SignAndSeparatorsDropped", "x", "-1.234,56", "x" + std::string(24, ' ') + "1" + "000000123456"},
        FormattingCase{"LetterAGraveDropped", "x",
                       "1\xC0"
                       "2",
                       "x" + std::string(24, ' ') + "1" + "000000000012"},
        FormattingCase{"TooManyDigitsLoseTheLast", "x", "9876543210987",
                       "x" + std::string(24, ' ') + "1" + "987654321098"},
        FormattingCase{"TrailingBlanksCountAndAreCut", "abcdefghijklmnopqrstuvw   ", "0",
                       "abcdefghijklmnopqrstuvw  "
                       "1"
                       "000000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The 150 bars are dropped before the length is checked. That leaves 150 x's, so the observation
// reports 150 passed, not 300.
TEST_F(RecordA2, ThreeHundredCharactersAreFilteredBeforeTheCut) {
  ASSERT_EQ(start(), 0);
  const std::string means = std::string(150, '|') + std::string(150, 'x');
  ASSERT_EQ(RegistroA2(Texto("28/08/2011"), Texto(means), Texto("1"), Texto("1")), 0);
  EXPECT_NE(errorFile().find("Permitido: 25; Passados: 150"), std::string::npos);
}

// The bytes 3, 0, 0, 0 form a length word of 3 on a little-endian target. Offset 10 skips "A2" and
// the 8-digit date to reach the 25-character means. The buffer is compared with its copy
// afterwards to show the writer changed none of the caller's bytes.
TEST_F(RecordA2, CountedLengthIsHonouredAndTheCallerTextIsUntouched) {
  ASSERT_EQ(start(), 0);
  // The length word says 3: the bytes after it are not the caller's value.
  alignas(4) char storage[16] = {3, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 0};
  const std::string before(storage, sizeof storage);
  ASSERT_EQ(RegistroA2(Texto("28/08/2011"), storage + 4, Texto("1"), Texto("1")), 0);
  EXPECT_EQ(registerFile().substr(10, 25), "abc" + std::string(22, ' '));
  EXPECT_EQ(std::string(storage, sizeof storage), before);
  // A negative length reads up to the NUL.
  alignas(4) char unsized[16] = {'\xFF', '\xFF', '\xFF', '\xFF', 'x', 'y', 0};
  // Four 0xFF bytes form the length word -1. The second line starts at byte 50: 48 characters plus
  // CR LF.
  ASSERT_EQ(RegistroA2(Texto("28/08/2011"), unsized + 4, Texto("1"), Texto("1")), 0);
  EXPECT_EQ(registerFile().substr(50 + 10, 25), "xy" + std::string(23, ' '));
}

// A plain C string passed where a counted text belongs (a Delphi PChar, a C#
// string marshalled as LPStr): the 4 bytes before it are no length. The text
// ends at its first NUL, however far the length word points past it; each
// buffer here is exactly as long as its bytes, so reading on would leave it.
TEST_F(RecordA2, TextNeverRunsPastItsFirstNul) {
  ASSERT_EQ(start(), 0);
  // INT32_MAX and 1 << 20 point far past the 7-byte buffer. 3 counts the NUL and 2 matches "xy"
  // exactly. Every one of these cases must yield "xy".
  const int32_t lengthWords[] = {INT32_MAX, 1 << 20, 3, 2};
  for (const int32_t lengthWord : lengthWords) {
    const std::unique_ptr<char[]> text(new char[sizeof lengthWord + 3]);
    std::memcpy(text.get(), &lengthWord, sizeof lengthWord);
    std::memcpy(text.get() + sizeof lengthWord, "xy", 3);
    EXPECT_EQ(RegistroA2(Texto("28/08/2011"), text.get() + sizeof lengthWord, Texto("1"), Texto("1")), 0) << lengthWord;
  }
  // Four identical lines are expected, one for each length word, each with "xy" padded to 25 and
  // an amount of 1 zero-filled to 12 digits.
  const std::string line = "A220110828" + padded("xy", 25) + "1" + std::string(11, '0') + "1";
  EXPECT_EQ(registerFile(), crlf({line, line, line, line}));
  // A read past the NUL would make the means longer than 25 characters and log an observation,
  // which would create the error file.
  EXPECT_EQ(errorFile(), "<missing>") << "no over-long value was read";
}

// Of these single characters, only 1, 2 and 3 are accepted. 0, 4, a letter and a blank each give
// -1.
TEST_F(RecordA2, DocumentTypeIsJudgedOnItsFirstDigit) {
  ASSERT_EQ(start(), 0);
  for (const char* type : {"1", "2", "3"})
    EXPECT_EQ(RegistroA2(Texto("28/08/2011"), Texto("x"), Texto(type), Texto("1")), 0) << type;
  for (const char* type : {"0", "4", "x", " "})
    EXPECT_EQ(RegistroA2(Texto("28/08/2011"), Texto("x"), Texto(type), Texto("1")), -1) << type;
}

}  // namespace
}  // namespace zt
