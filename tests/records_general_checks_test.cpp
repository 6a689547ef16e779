// Block headers and trailers and the detail records of blocks D, E, P and N:
// their checks with numbers, messages and order, the trailers' block counts,
// the two header groups, and fields that look alike but are formatted apart.
#include "records_general_kit.h"
#include "testkit/samples.h"

namespace zt {
namespace {

// Valid arguments of each detail writer, to be changed one field at a time.
Arguments d2() {
  // Arguments for D2 fields 02 to 16, so field n sits at index n-2: 02 is the establishment's
  // CNPJ, 09 the DAV number, 10 the issue date, 12 the total and 16 the customer's CPF.
  return {kCnpj,       "BE091234567890123456", "A",      "ECF-IF", "ZELTRA", "ZX-100", "1234",
          "2011-0042", "28/08/2011",           "Pedido", "1500",   "1235",   "001",    "Maria da Silva",
          kCpf};
}
// Arguments for D3 fields 02 to 14: 02 is the DAV number, 03 the inclusion date and 14 the
// cancellation indicator "N".
Arguments d3() {
  return {"42", "28/08/2011", "1", "789100", "Parafuso", "2000", "UN", "150", "0", "0", "300", "T1800", "N"};
}
// Arguments for E2 fields 02 to 07: 06 is the stock sign "+" and 07 the quantity "12,000".
Arguments e2() { return {kCnpj, "789100", "Parafuso", "UN", "+", "12,000"}; }
// Arguments for E3 fields 02 to 08: 07 is the update date and 08 the update time.
Arguments e3() { return {"BE091234567890123456", "A", "ECF-IF", "ZELTRA", "ZX-100", "28/08/2011", "15:35:22"}; }
// Arguments for P2 fields 02 to 10: 06 and 07 are the two indicators and 08 is the tax situation
// "T".
Arguments p2() { return {kCnpj, "789100", "Parafuso", "UN", "A", "T", "T", "1800", "150"}; }
// Works on a copy, so the base functions stay untouched and calls can nest, as in with(with(d2(),
// 10, ""), 2, x). A field below 2 or past the end makes at() throw.
Arguments with(Arguments arguments, std::size_t field, std::string value) {  // field: 02, 03, ...
  arguments.at(field - 2) = std::move(value);
  return arguments;
}

// ---------------------------------------------------------------------------
// Checks: each rejected record with its error texts in order.

struct CheckCase {
  // Used as the test name by the instantiation below, so every case needs a distinct name made of
  // letters and digits.
  const char* name;
  // The record code that write() uses to pick the writer.
  std::string code;
  Arguments arguments;
  // The error lines lastErrors() must return, in the order the writer reports them.
  std::vector<std::string> errors;
};

// Makes gtest print the case's name instead of its raw bytes when a case fails.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class RecordChecks : public LibraryTest, public ::testing::WithParamInterface<CheckCase> {};

// Each case runs in a fresh session. A rejected record must return -1 and leave no register file
// at all ("<missing>"), so one bad record alone never produces a line.
TEST_P(RecordChecks, RejectedWithTheseErrorsInOrder) {
  const CheckCase& c = GetParam();
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(write(c.code, c.arguments), -1);
  EXPECT_EQ(registerFile(), "<missing>");
  EXPECT_EQ(lastErrors(errorFile()), c.errors);
}

// The four message prefixes differ only in wording and in one or two colons before the value. Each
// case compares them exactly, so one changed space or colon fails every case that uses it.
const std::string kHeaderOneMessage = "-2   CNPJ do estabelecimento usuário do ZEL-TRA Inválido : "_cp;
const std::string kEstablishmentMessage = "-2   CNPJ do estabelecimento usuário do ZEL-TRA Inválido :: "_cp;
const std::string kCnpjOrCpfMessage = "-2   CNPJ ou CPF Inválido :: "_cp;
const std::string kCnpjMessage = "-2   CNPJ Inválido :: "_cp;

std::vector<CheckCase> checkCases() {
  std::vector<CheckCase> cases;
  // Only the CNPJ is invalid, so each header case expects exactly one error line.
  const Arguments header = {kCnpjInvalid, kStateRegistration, "123546", "Razao Social"};
  // Trailers take just the CNPJ and the state registration; their block counts are not arguments.
  const Arguments trailer = {kCnpjInvalid, kStateRegistration};
  // First header group: one colon; the CNPJ as typed.
  for (const char* code : {"D1", "E1", "P1", "U1"})
    cases.push_back({code, code, header, {kHeaderOneMessage + kCnpjInvalid}});
  // Second header group: two colons.
  for (const char* code : {"C1", "N1", "T1", "F1", "M1", "L1", "G1", "B1"})
    cases.push_back({code, code, header, {kEstablishmentMessage + kCnpjInvalid}});
  // D9 uses the two-colon establishment message of the second header group, although D1 belongs to
  // the first group.
  cases.push_back({"D9", "D9", trailer, {kEstablishmentMessage + kCnpjInvalid}});
  // E9, P9 and C9 word their CNPJ error as "CNPJ ou CPF"; the trailers in the next loop use plain
  // "CNPJ".
  for (const char* code : {"E9", "P9", "C9"})
    cases.push_back({code, code, trailer, {kCnpjOrCpfMessage + kCnpjInvalid}});
  for (const char* code : {"N9", "T9", "F9", "M9", "L9", "G9", "B9"})
    cases.push_back({code, code, trailer, {kCnpjMessage + kCnpjInvalid}});

  // Field 02 is the CNPJ, so the message carries kCnpjInvalid as typed.
  cases.push_back({"D2Cnpj", "D2", with(d2(), 2, kCnpjInvalid), {kEstablishmentMessage + kCnpjInvalid}});
  // 31/02/2011 is well formed but is not a calendar date. The message shows the formatted field,
  // 00000000, not the typed text.
  cases.push_back({"D2Date",
                   "D2",
                   with(d2(), 10, "31/02/2011"),
                   {"-3   Data de emissão do DAV Inválida (DDMMAAAA) :: 00000000"_cp}});
  // The punctuated CNPJ, with a wrong last check digit, appears in the message as its 14 digits.
  // The empty date becomes 00000000. The CNPJ error (-2 prefix) comes before the date error (-3).
  cases.push_back(
      {"D2Both",
       "D2",
       with(with(d2(), 10, ""), 2, "12.345.678/0001-96"),
       {kEstablishmentMessage + "12345678000196", "-3   Data de emissão do DAV Inválida (DDMMAAAA) :: 00000000"_cp}});
  // An unreadable date gets the same zeros as an impossible one.
  cases.push_back({"D3Date",
                   "D3",
                   with(d3(), 3, "hoje"),
                   {"-2   Data de inclusão do item no DAV Inválida (DDMMAAAA) :: 00000000"_cp}});
  // An empty one-character indicator is shown as a single blank after the colons, hence the two
  // spaces in "::  ".
  cases.push_back(
      {"D3EmptyCancelIndicator", "D3", with(d3(), 14, ""), {"-3   Indicador de cancelamento Inválido ::  "_cp}});
  // The check is case-sensitive: "s" is rejected, while the base record's "N" is accepted.
  cases.push_back(
      {"D3LowerCaseCancelIndicator", "D3", with(d3(), 14, "s"), {"-3   Indicador de cancelamento Inválido :: s"_cp}});
  // The two errors come in the order of their prefixes: the date (-2) before the indicator (-3).
  cases.push_back({"D3Both",
                   "D3",
                   with(with(d3(), 3, ""), 14, "X"),
                   {"-2   Data de inclusão do item no DAV Inválida (DDMMAAAA) :: 00000000"_cp,
                    "-3   Indicador de cancelamento Inválido :: X"_cp}});
  // An empty stock sign is reported as one blank, as with D3's indicator.
  cases.push_back({"E2EmptySign", "E2", with(e2(), 6, ""), {"-3   Mensuração do estoque Inválida ::  "_cp}});
  // "*" is no sign. The CNPJ error is listed first even though the sign field was changed first.
  cases.push_back({"E2Both",
                   "E2",
                   with(with(e2(), 6, "*"), 2, kCnpjInvalid),
                   {kEstablishmentMessage + kCnpjInvalid, "-3   Mensuração do estoque Inválida :: *"_cp}});
  // Dots as separators and a trailing letter make the date unreadable. This error carries the
  // prefix -1, unlike the -2 and -3 of D2 and D3.
  cases.push_back({"E3UnreadableDate",
                   "E3",
                   with(e3(), 7, "28.08.11x"),
                   {"-1   Data da atualização do estoqu Inválida (DDMMAAAA) :: 00000000"_cp}});
  // Field 08 is P2's tax situation; empty, it is reported as one blank.
  cases.push_back(
      {"P2EmptyTaxSituation", "P2", with(p2(), 8, ""), {"-3   Código da Situação Tributária Inválido ::  "_cp}});
  // Lower case is rejected here too.
  cases.push_back(
      {"P2LowerCaseTaxSituation", "P2", with(p2(), 8, "i"), {"-3   Código da Situação Tributária Inválido :: i"_cp}});
  // The CNPJ error is listed before the tax situation error.
  cases.push_back({"P2Both",
                   "P2",
                   with(with(p2(), 8, "X"), 2, kCnpjInvalid),
                   {kEstablishmentMessage + kCnpjInvalid, "-3   Código da Situação Tributária Inválido :: X"_cp}});
  return cases;
}

// ValuesIn copies the table when tests are registered. The lambda names each test by
// CheckCase::name, so duplicate names would break registration.
INSTANTIATE_TEST_SUITE_P(Writers, RecordChecks, ::testing::ValuesIn(checkCases()),
                         [](const auto& info) { return std::string(info.param.name); });

using DetailRecords = LibraryTest;

// Guards the table above: each case differs from an accepted record only in what it names.
TEST_F(DetailRecords, BaseArgumentsOfTheCheckCasesAreAccepted) {
  // All five base records are written in one session, and each must be accepted.
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(write("D2", d2()), 0);
  EXPECT_EQ(write("D3", d3()), 0);
  EXPECT_EQ(write("E2", e2()), 0);
  EXPECT_EQ(write("E3", e3()), 0);
  EXPECT_EQ(write("P2", p2()), 0);
  // The error file is never created, so none of the base records raised even an observation.
  EXPECT_EQ(errorFile(), "<missing>");
}

// A D2 with both errors: the whole account, errors in table order, nothing in the register file.
TEST_F(DetailRecords, D2WithTwoErrorsLeavesItsAccount) {
  ASSERT_EQ(start(), 0);
  // Field 02 gets the invalid CNPJ and field 10 the impossible date 30/02/2011; both are errors.
  Arguments arguments = with(with(d2(), 2, kCnpjInvalid), 10, "30/02/2011");
  ASSERT_EQ(write("D2", arguments), -1);
  // The description column of D2's account, used by fieldLine below.
  constexpr std::size_t w = 78;
  // The account lists every field with its typed and formatted value, for example "1234" →
  // "001234" (six digits), "ECF-IF" → "ECF-IF " (seven characters) and the 11-digit CPF → "000" +
  // kCpf. The rejected date shows an empty typed value and 00000000.
  EXPECT_EQ(errorFile(),
            crlf({"",
                  " REGISTRO D2",
                  fieldLine("CNPJ do estabelecimento usuário do ZEL-TRA"_cp, w, kCnpjInvalid, kCnpjInvalid),
                  fieldLine("Nº de fabricação do ECF"_cp, w, "BE091234567890123456", "BE091234567890123456"),
                  fieldLine("Letra indicativa de MF adicional", w, "A", "A"),
                  fieldLine("Tipo do ECF", w, "ECF-IF", "ECF-IF "),
                  fieldLine("Marca do ECF", w, "ZELTRA", alpha("ZELTRA", 20)),
                  fieldLine("Modelo do ECF", w, "ZX-100", alpha("ZX-100", 20)),
                  fieldLine("Contador de Ordem de Operação do documento onde o DAV foi impresso pelo ECF"_cp, w, "1234",
                            "001234"),
                  fieldLine("Número do DAV emitido"_cp, w, "2011-0042", "2011-0042    "),
                  fieldLine("Data de emissão do DAV"_cp, w, "", "00000000"),
                  fieldLine("Título atribuído ao DAV de acordo com sua função. Ex:Orçamento, Pedido, etc."_cp, w,
                            "Pedido", alpha("Pedido", 30)),
                  fieldLine("Valor total do DAV emitido, com duas casas decimais", w, "1500", "00001500"),
                  fieldLine("Contador de Ordem de Operação do documento fiscal vinculado"_cp, w, "1235", "001235"),
                  fieldLine("Número sequencial do ECF emissor do documento fiscal vinculado"_cp, w, "001", "001"),
                  fieldLine("Nome do Cliente", w, "Maria da Silva", alpha("Maria da Silva", 40)),
                  fieldLine("CPF ou CNPJ do adquirente", w, kCpf, "000" + kCpf),
                  "",
                  "\tErro(s) do Registro:",
                  "\t  " + kEstablishmentMessage + kCnpjInvalid,
                  "\t  -3   Data de emissão do DAV Inválida (DDMMAAAA) :: 00000000"_cp}));
}

// The CPF or CNPJ of the customer is written as digits and never checked.
TEST_F(DetailRecords, CustomerDocumentIsNotChecked) {
  ASSERT_EQ(start(), 0);
  // Field 16 is the customer's CPF or CNPJ. Punctuation is accepted here.
  ASSERT_EQ(write("D2", with(d2(), 16, "123.456.789-00")), 0);
  // The 11 digits 12345678900 are padded to 14 with three zeros at positions 199-212 (offset 198).
  EXPECT_EQ(registerFile().substr(198, 14), "00012345678900");
}

// ---------------------------------------------------------------------------
// Fields that look alike but are of different kinds.

TEST_F(DetailRecords, DavNumberIsTypedInD2AndDigitsInD3) {
  ASSERT_EQ(start(), 0);
  // Field 09 of D2 is alphanumeric, so "2011-0042" is kept and padded with blanks to 13.
  ASSERT_EQ(write("D2", with(d2(), 9, "2011-0042")), 0);
  // Field 02 of D3 is numeric: its digits 20110042 are padded with zeros to 13.
  ASSERT_EQ(write("D3", with(d3(), 2, "2011-0042")), 0);
  const std::string file = registerFile();
  // The D2 line is 212 characters plus CRLF, so the D3 line starts at offset 214; D3 position 3
  // follows its two-letter code.
  EXPECT_EQ(file.substr(90, 13), "2011-0042    ");           // D2 positions 91-103
  EXPECT_EQ(file.substr(212 + 2 + 2, 13), "0000020110042");  // D3 positions 3-15
}

TEST_F(DetailRecords, OverLongD2TotalIsCutToItsFirstDigitsAndAccepted) {
  ASSERT_EQ(start(), 0);
  // "1.234.567,89" keeps only its digits, 123456789, which are nine against a width of eight.
  ASSERT_EQ(write("D2", with(d2(), 12, "1.234.567,89")), 0);
  // Only the first eight digits are kept; the record is still accepted.
  EXPECT_EQ(registerFile().substr(141, 8), "12345678");  // positions 142-149
  // The observation counts digits (Passados: 9), not the 12 characters typed.
  EXPECT_NE(errorFile().find("\t  " + padded("Valor total do DAV emitido, com duas casas decimais", 78) +
                             "\tQuantidade de caracteres maior que o permitido - Permitido: 8; Passados: 9\r\n"),
            std::string::npos);
}

TEST_F(DetailRecords, StockQuantityAndUpdateTimeKeepTheirDigits) {
  ASSERT_EQ(start(), 0);
  // "12,000" → 12000 → "000012000" (nine digits). The value is given explicitly so that this test
  // holds if e2() changes.
  ASSERT_EQ(write("E2", with(e2(), 7, "12,000")), 0);
  ASSERT_EQ(write("E3", e3()), 0);  // 28/08/2011, 15:35:22
  const std::string file = registerFile();
  // E2 is 96 characters, so with CRLF the E3 line starts at offset 98.
  EXPECT_EQ(file.substr(87, 9), "000012000");      // E2 positions 88-96
  EXPECT_EQ(file.substr(98 + 70, 8), "20110828");  // E3 positions 71-78
  // 15:35:22 loses its colons and becomes 153522.
  EXPECT_EQ(file.substr(98 + 78, 6), "153522");    // E3 positions 79-84
}

TEST_F(DetailRecords, ProductIndicatorsAreNotChecked) {
  ASSERT_EQ(start(), 0);
  // Fields 06 and 07 get the same value each time. Empty, lower-case, digit and pipe values are
  // all accepted, and every P2 stays in the same session.
  for (const char* indicator : {"", "x", "9", "|"})
    EXPECT_EQ(write("P2", with(with(p2(), 6, indicator), 7, indicator)), 0) << indicator;
}

TEST_F(DetailRecords, N3WithALongFileNameIsCutAndAccepted) {
  ASSERT_EQ(start(), 0);
  std::string name;
  // "pasta0\\arq" is 10 characters, so six of them make 60, against a field width of 50.
  for (int i = 0; i < 6; ++i) name += "pasta" + std::to_string(i) + "\\arq";  // 10 characters each
  ASSERT_EQ(name.size(), 60u);
  // The 32-character hash exactly fills positions 53-84.
  ASSERT_EQ(write("N3", {name, "d41d8cd98f00b204e9800998ecf8427e"}), 0);
  // The line keeps the name's first 50 characters: "N3" + 50 + 32 = 84.
  EXPECT_EQ(registerFile(), crlf({"N3" + name.substr(0, 50) + "d41d8cd98f00b204e9800998ecf8427e"}));
  // The cut produces an observation, not an error, with a description column 30 wide.
  EXPECT_EQ(errorFile(),
            crlf({"", " REGISTRO N3", fieldLine("Nome do arquivo executável"_cp, 30, name, name.substr(0, 50)),
                  fieldLine("Código de autenticação (MD-5)"_cp, 30, "d41d8cd98f00b204e9800998ecf8427e",
                            "d41d8cd98f00b204e9800998ecf8427e"),
                  "", "\tObservação do Registro:"_cp,
                  "\t  " + padded("Nome do arquivo executável"_cp, 30) +
                      "\tQuantidade de caracteres maior que o permitido - Permitido: 50; Passados: 60"}));
}

TEST_F(DetailRecords, EmptyN2AndN3AreAccepted) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(write("N2", {"", "", ""}), 0);
  // The entry point is called directly with null pointers, and the test expects them handled like
  // empty text.
  EXPECT_EQ(RegistroN3(nullptr, nullptr), 0);
  // The empty fields become blanks: N2 has 10 + 50 + 10 = 70 and N3 has 50 + 32 = 82.
  EXPECT_EQ(registerFile(), crlf({"N2" + std::string(70, ' '), "N3" + std::string(82, ' ')}));
  EXPECT_EQ(errorFile(), "<missing>");
}

// ---------------------------------------------------------------------------
// Headers: the two groups.

struct HeaderCase {
  const char* name;
  std::string code;
  std::string cnpj;
  std::string stateRegistration;
  // The value write() must return: 0 accepted, -1 rejected.
  int result;
  // The expected 14 characters, either from the line or from the " -> " part of the account.
  std::string cnpjField;   // positions 3-16
  std::string stateField;  // positions 17-30
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class HeaderGroups : public LibraryTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderGroups, CnpjAndStateRegistration) {
  const HeaderCase& c = GetParam();
  ASSERT_EQ(start(), 0);
  // The municipal registration and the name are the same valid values in every case.
  ASSERT_EQ(write(c.code, {c.cnpj, c.stateRegistration, "123546", "Razao Social"}), c.result);
  // The fields as formatted: from the line when accepted, from the account when rejected.
  if (c.result == 0) {
    // Accepted records are read from the line: substr(2, 14) covers positions 3-16.
    const std::string line = registerFile();
    EXPECT_EQ(line.substr(2, 14), c.cnpjField);
    EXPECT_EQ(line.substr(16, 14), c.stateField);
  } else {
    // A rejected header leaves no line, so the formatted values are looked for in the account
    // lines, which end with " -> " and the value.
    const std::string error = errorFile();
    EXPECT_NE(error.find(" -> " + c.cnpjField + "\r\n"), std::string::npos) << error;
    EXPECT_NE(error.find(" -> " + c.stateField + "\r\n"), std::string::npos) << error;
  }
}

// Group one: the 18-character "12.345.678/0001-95" is cut to "12.345.678/000", while the state
// registration keeps its 13 digits padded to "00623079040081". Group two does the reverse: the
// CNPJ becomes its 14 digits, and "062.307.904/0081" is cut to "062.307.904/00". "12.345.678"
// becomes "00000012345678" in group one and the value plus four blanks in group two.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderGroups,
    ::testing::Values(
        // The first group keeps the CNPJ as typed, so a punctuated CNPJ (18 characters) is cut to
        // 14 and what is left no longer carries its check digits.
        HeaderCase{"GroupOnePunctuatedCnpjIsCutAndRejected", "D1", kCnpjPunctuated, "062.307.904/0081", -1,
                   "12.345.678/000", "00623079040081"},
        HeaderCase{"GroupTwoPunctuatedCnpjKeepsItsDigits", "N1", kCnpjPunctuated, "062.307.904/0081", 0, kCnpj,
                   "062.307.904/00"},
        HeaderCase{"GroupOneStateRegistrationDigits", "U1", kCnpj, "12.345.678", 0, kCnpj, "00000012345678"},
        HeaderCase{"GroupTwoStateRegistrationAsTyped", "B1", kCnpj, "12.345.678", 0, kCnpj, "12.345.678    "},
        HeaderCase{"GroupOneEmptyCnpjIsBlank", "E1", "", "", 0, std::string(14, ' '), std::string(14, '0')},
        HeaderCase{"GroupTwoEmptyCnpjIsZeros", "C1", "", "", 0, std::string(14, '0'), std::string(14, ' ')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetailRecords, GroupOnePunctuatedCnpjReportsTheCutValue) {
  ASSERT_EQ(start(), 0);
  // P1 is a first-group header, so the punctuated CNPJ is cut and then fails its check.
  ASSERT_EQ(write("P1", {kCnpjPunctuated, kStateRegistration, "1", "Razao"}), -1);
  const std::string error = errorFile();
  // The message carries the cut value, not the typed one.
  EXPECT_EQ(lastErrors(error), std::vector<std::string>{kHeaderOneMessage + "12.345.678/000"});
  // 18 characters were typed against a width of 14.
  EXPECT_NE(error.find("\tQuantidade de caracteres maior que o permitido - Permitido: 14; Passados: 18\r\n"),
            std::string::npos);
}

TEST_F(DetailRecords, TrailerWithEmptyCnpjCarriesZerosAndIsAccepted) {
  ASSERT_EQ(start(), 0);
  // An empty CNPJ is not checked here; the trailer is accepted.
  ASSERT_EQ(write("T9", {"", ""}), 0);
  // 2 + 14 zeros + 14 blanks + the count "000000" = 36 characters.
  EXPECT_EQ(registerFile(), crlf({"T9" + std::string(14, '0') + std::string(14, ' ') + "000000"}));
}

// ---------------------------------------------------------------------------
// Trailers: block counts.

using BlockCounts = LibraryTest;

TEST_F(BlockCounts, D9CountsAcceptedD2AndD3AtTheMomentItIsWritten) {
  ASSERT_EQ(start(), 0);
  // Three accepted D2 records.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(write("D2", d2()), 0);
  // An empty date rejects the fourth, and the count skips it.
  ASSERT_EQ(write("D2", with(d2(), 10, "")), -1);  // rejected: not counted
  // The first D9 counts D2 = 3 and D3 = 0.
  ASSERT_EQ(write("D9", {kCnpj, kStateRegistration}), 0);
  ASSERT_EQ(write("D3", d3()), 0);
  ASSERT_EQ(write("D3", d3()), 0);
  // The counts keep running across the first D9, so the second shows D2 = 3 and D3 = 2. D9 itself
  // may be written twice.
  ASSERT_EQ(write("D9", {kCnpj, kStateRegistration}), 0);
  // Three D2 lines of 212 characters, D9, two D3 lines of 196 characters, D9.
  const std::string file = registerFile();
  const std::string d9 = "D9" + kCnpj + alpha(kStateRegistration, 14);
  // (3 × 212 + 42 + 2 × 196 + 42) characters plus one CRLF per line: 642 + 44 + 396 + 44 = 1126.
  ASSERT_EQ(file.size(), 3 * 214 + 44 + 2 * 198 + 44u);
  EXPECT_EQ(file.substr(3 * 214, 44), crlf({d9 + "000003" + "000000"}));
  EXPECT_EQ(file.substr(file.size() - 44), crlf({d9 + "000003" + "000002"}));
}

TEST_F(BlockCounts, E9CountsE2NotE3) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(write("E2", e2()), 0);
  ASSERT_EQ(write("E2", e2()), 0);
  ASSERT_EQ(write("E3", e3()), 0);
  ASSERT_EQ(write("E3", e3()), 0);
  ASSERT_EQ(write("E3", e3()), 0);
  ASSERT_EQ(write("E9", {kCnpj, kStateRegistration}), 0);
  const std::string file = registerFile();
  // The last six characters before CRLF hold E9's count, which covers only the two E2 records.
  EXPECT_EQ(file.substr(file.size() - 8), "000002\r\n");
}

TEST_F(BlockCounts, P9CountsAcceptedP2) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(write("P2", p2()), 0);
  // The empty tax situation rejects this P2, so the count skips it.
  ASSERT_EQ(write("P2", with(p2(), 8, "")), -1);
  ASSERT_EQ(write("P2", p2()), 0);
  ASSERT_EQ(write("P9", {kCnpj, kStateRegistration}), 0);
  const std::string file = registerFile();
  EXPECT_EQ(file.substr(file.size() - 8), "000002\r\n");
}

TEST_F(BlockCounts, N9CountsN3NotN2) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(write("N2", {"12548", "Zeltra Caixa", "300"}), 0);
  // A short "md5" text is accepted as the hash field.
  for (const char* name : {"a.exe", "b.dll", "c.dll"}) ASSERT_EQ(write("N3", {name, "md5"}), 0);
  ASSERT_EQ(write("N9", {kCnpj, kStateRegistration}), 0);
  const std::string file = registerFile();
  // 36 characters plus CRLF. The count is 3, one per N3; the N2 is not counted.
  EXPECT_EQ(file.substr(file.size() - 38), crlf({"N9" + kCnpj + alpha(kStateRegistration, 14) + "000003"}));
}

// Each segment trailer counts its block's first detail type, here written with
// the demonstration program's sample values.
struct SegmentCount {
  const char* trailer;
  // The detail writer whose records the trailer must count.
  Writer counted;
  Arguments arguments;
};

void PrintTo(const SegmentCount& c, std::ostream* os) { *os << c.trailer; }

class SegmentTrailerCounts : public LibraryTest, public ::testing::WithParamInterface<SegmentCount> {};

TEST_P(SegmentTrailerCounts, CountTheFirstDetailType) {
  const SegmentCount& c = GetParam();
  ASSERT_EQ(start(), 0);
  // The error file is streamed out if a sample record is rejected, to show why.
  ASSERT_EQ(c.counted(c.arguments), 0) << errorFile();
  ASSERT_EQ(c.counted(c.arguments), 0);
  ASSERT_EQ(write(c.trailer, {kCnpj, kStateRegistration}), 0);
  const std::string file = registerFile();
  // Two accepted records give the count "000002".
  EXPECT_EQ(file.substr(file.size() - 38), crlf({c.trailer + kCnpj + alpha(kStateRegistration, 14) + "000002"}));
}

// clang-format off
const Arguments& kSampleC2 = samples::of("C2");
const Arguments& kSampleT2 = samples::of("T2");
// The sample CNPJ of the delegating authority, "123456789", fails its check; here it is a valid one.
const Arguments& kSampleF2 = samples::of("F2");
// Used only by F9DoesNotCountF3.
const Arguments& kSampleF3 = samples::of("F3");
const Arguments& kSampleM2 = samples::of("M2");
const Arguments& kSampleL2 = samples::of("L2");
// The sample date of G2 has no separators and cannot be read; here it has them.
const Arguments& kSampleG2 = samples::of("G2");
const Arguments& kSampleB2 = samples::of("B2");
// clang-format on

INSTANTIATE_TEST_SUITE_P(
    Blocks, SegmentTrailerCounts,
    ::testing::Values(SegmentCount{"C9", bind(RegistroC2), kSampleC2}, SegmentCount{"T9", bind(RegistroT2), kSampleT2},
                      SegmentCount{"F9", bind(RegistroF2), kSampleF2}, SegmentCount{"M9", bind(RegistroM2), kSampleM2},
                      SegmentCount{"L9", bind(RegistroL2), kSampleL2}, SegmentCount{"G9", bind(RegistroG2), kSampleG2},
                      SegmentCount{"B9", bind(RegistroB2), kSampleB2}),
    [](const auto& info) { return std::string(info.param.trailer); });

TEST_F(BlockCounts, F9DoesNotCountF3) {
  ASSERT_EQ(start(), 0);
  // An accepted F3 is written before F9.
  ASSERT_EQ(bind(RegistroF3)(kSampleF3), 0) << errorFile();
  ASSERT_EQ(write("F9", {kCnpj, kStateRegistration}), 0);
  const std::string file = registerFile();
  // F9 counts only F2 records, so its count stays "000000".
  EXPECT_EQ(file.substr(file.size() - 8), "000000\r\n");
}

// The counts reach the account of a rejected trailer as decimal text with their descriptions.
TEST_F(BlockCounts, RejectedD9ShowsItsCountsInItsAccount) {
  ASSERT_EQ(start(), 0);
  // Twelve accepted D3 records before the rejected D9.
  for (int i = 0; i < 12; ++i) ASSERT_EQ(write("D3", d3()), 0);
  // The invalid CNPJ rejects the D9. The 16-character state registration is cut to 14, which also
  // gives an observation.
  ASSERT_EQ(write("D9", {kCnpjInvalid, "062.307.904/0081"}), -1);
  // The counts appear as decimal text with their formatted form: "0" → "000000" and "12" →
  // "000012". The error section comes before the observation section. The description column is 55
  // wide.
  EXPECT_EQ(
      errorFile(),
      crlf({"", " REGISTRO D9",
            fieldLine("CNPJ do estabelecimento usuário do ZEL-TRA"_cp, 55, kCnpjInvalid, kCnpjInvalid),
            fieldLine("Inscrição Estadual do estabelecimento"_cp, 55, "062.307.904/0081", "062.307.904/00"),
            fieldLine("Quantidade de registros tipo D2 informados no arquivo", 55, "0", "000000"),
            fieldLine("Quantidade de registros tipo D3 informados no arquivo", 55, "12", "000012"), "",
            "\tErro(s) do Registro:", "\t  " + kEstablishmentMessage + kCnpjInvalid, "", "\tObservação do Registro:"_cp,
            "\t  " + padded("Inscrição Estadual do estabelecimento"_cp, 55) +
                "\tQuantidade de caracteres maior que o permitido - Permitido: 14; Passados: 16"}));
}

// ---------------------------------------------------------------------------
// Order: a header after a detail record of its own block.

TEST_F(BlockCounts, D1AfterAnAcceptedD3IsAcceptedWithTheSequenceBreak) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(write("D3", d3()), 0);
  // A D1 after a D3 of its own block is out of order, but the test expects it accepted.
  ASSERT_EQ(write("D1", {kCnpj, kStateRegistration, "123546", "Razao Social"}), 0);
  const std::string error = errorFile();
  // rfind finds the last blank line, so the text after it is the final section of the error file:
  // the sequence-break observation.
  EXPECT_EQ(error.substr(error.rfind("\r\n\r\n") + 4),
            crlf({"\tObservação do Registro:"_cp,
                  "\t  \tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."_cp}));
  // Finishing the session writes the log file read below.
  Finaliza_ZELTRA();
  // The test expects the log to hold a D1 row starting with these tab-separated numbers.
  EXPECT_NE(logFile().find("Registro D1\t1\t1\t0\t"), std::string::npos) << logFile();
}

}  // namespace
}  // namespace zt
