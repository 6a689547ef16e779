// Block headers and trailers and the detail records of blocks D, E, P and N:
// the lines of the demonstration program's sample values, and where every
// field of every record lands in its line and in the record's account.
#include "records_general_kit.h"

namespace zt {
namespace {

// ---------------------------------------------------------------------------
// The sample values of the demonstration program's record buttons, one block
// (one session) at a time, as the buttons of a block page are pressed in turn.

using SampleRecords = LibraryTest;

// The sample header of a first-group block (D, E, P, U): CNPJ kept as typed,
// state registration as 14 digits.
std::string groupOneHeader(const std::string& code, std::string_view municipal, std::string_view name) {
  // kCnpj already has 14 digits, so alpha leaves it as is. The 13-digit state registration gets
  // one leading zero. Total length: 2 + 14 + 14 + 14 + 50 = 94.
  return code + alpha(kCnpj, 14) + num(kStateRegistration, 14) + alpha(municipal, 14) + alpha(name, 50);
}
// Second-group blocks (C, N, T, F, M, L, G, B): CNPJ as digits, state registration as typed.
std::string groupTwoHeader(const std::string& code, std::string_view municipal, std::string_view name) {
  // The same widths as group one, with the kinds of the CNPJ and the state registration swapped.
  return code + num(kCnpj, 14) + alpha(kStateRegistration, 14) + alpha(municipal, 14) + alpha(name, 50);
}
std::string trailer(const std::string& code, std::initializer_list<std::string_view> counts) {
  // Trailers use the second group's formatting for both identifiers.
  std::string line = code + num(kCnpj, 14) + alpha(kStateRegistration, 14);
  // Each count gets six digits, so one count gives 36 characters and D9's two give 42.
  for (std::string_view count : counts) line += num(count, 6);
  return line;
}

TEST_F(SampleRecords, BlockD) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(write("D1", {kCnpj, kStateRegistration, "123546", "Razao Social"}), 0);
  // The sample values include a COO "001" (six digits), a DAV number "003" (13 characters, as
  // typed), a total "1000" and a customer CPF padded to 14.
  EXPECT_EQ(write("D2", {kCnpj, "123456", "X", "Tipo", "Marca", "Modelo", "001", "003", "28/08/2011", "Título"_cp,
                         "1000", "100001", "125", "Cliente", kCpf}),
            0);
  EXPECT_EQ(write("D3", {"001", "28/08/2011", "005", "13251456", "Descricao", "12000", "Un", "10", "2", "0", "8",
                         "T0000", "N"}),
            0);
  EXPECT_EQ(write("D9", {kCnpj, kStateRegistration}), 0);

  const std::string d1 = groupOneHeader("D1", "123546", "Razao Social");
  // Each piece follows the D2 layout's widths in order; they add up to 212.
  const std::string d2 = "D2" + num(kCnpj, 14) + alpha("123456", 20) + "X" + alpha("Tipo", 7) + alpha("Marca", 20) +
                         alpha("Modelo", 20) + num("001", 6) + alpha("003", 13) + "20110828" + alpha("Título"_cp, 30) +
                         num("1000", 8) + num("100001", 6) + num("125", 3) + alpha("Cliente", 40) + num(kCpf, 14);
  // Here the DAV number "001" is numeric and becomes 13 digits.
  const std::string d3 = "D3" + num("001", 13) + "20110828" + num("005", 3) + alpha("13251456", 14) +
                         alpha("Descricao", 100) + num("12000", 7) + alpha("Un", 3) + num("10", 8) + num("2", 8) +
                         num("0", 8) + num("8", 14) + alpha("T0000", 7) + "N";
  // D9 counts the one D2 and the one D3.
  const std::string d9 = trailer("D9", {"1", "1"});
  // The sizes are checked apart from the file, so a wrong width points to its own line.
  EXPECT_EQ(d1.size(), 94u);
  EXPECT_EQ(d2.size(), 212u);
  EXPECT_EQ(d3.size(), 196u);
  EXPECT_EQ(d9.size(), 42u);
  EXPECT_EQ(registerFile(), crlf({d1, d2, d3, d9}));
  EXPECT_EQ(errorFile(), "<missing>");
}

TEST_F(SampleRecords, BlockE) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(write("E1", {kCnpj, kStateRegistration, "12355840", "Razao Social"}), 0);
  EXPECT_EQ(write("E2", {kCnpj, "12345678", "Descricao", "Un", "+", "12,000"}), 0);
  // The E3 date and time are given with separators and are stored as 20160831 and 142000.
  EXPECT_EQ(write("E3", {"123", "1", "123", "Fabricante", "ECF-1000", "31/08/2016", "14:20:00"}), 0);
  EXPECT_EQ(write("E9", {kCnpj, kStateRegistration}), 0);

  const std::string e2 =
      "E2" + num(kCnpj, 14) + alpha("12345678", 14) + alpha("Descricao", 50) + alpha("Un", 6) + "+" + num("12000", 9);
  const std::string e3 = "E3" + alpha("123", 20) + "1" + alpha("123", 7) + alpha("Fabricante", 20) +
                         alpha("ECF-1000", 20) + "20160831" + "142000";
  // E2: 2 + 14 + 14 + 50 + 6 + 1 + 9 = 96.
  EXPECT_EQ(e2.size(), 96u);
  EXPECT_EQ(e3.size(), 84u);
  // E9 counts the E2 record, not the E3.
  EXPECT_EQ(registerFile(), crlf({groupOneHeader("E1", "12355840", "Razao Social"), e2, e3, trailer("E9", {"1"})}));
  EXPECT_EQ(errorFile(), "<missing>");
}

TEST_F(SampleRecords, BlockPWhoseSampleTaxSituationIsRejected) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(write("P1", {kCnpj, kStateRegistration, "12355840", "Razao Social"}), 0);
  // "0" is no tax situation code (I, N, F, T or S).
  EXPECT_EQ(write("P2", {kCnpj, "12345678", "Descricao", "Un", "T", "P", "0", "12", "1500"}), -1);
  // P9's count is 0, because the rejected P2 is not counted.
  EXPECT_EQ(write("P9", {kCnpj, kStateRegistration}), 0);
  // The rejected P2 leaves no line between P1 and P9.
  EXPECT_EQ(registerFile(), crlf({groupOneHeader("P1", "12355840", "Razao Social"), trailer("P9", {"0"})}));
  EXPECT_EQ(lastErrors(errorFile()), std::vector<std::string>{"-3   Código da Situação Tributária Inválido :: 0"_cp});

  // The same item with a tax situation code is accepted; its line:
  EXPECT_EQ(write("P2", {kCnpj, "12345678", "Descricao", "Un", "T", "P", "T", "12", "1500"}), 0);
  const std::string p2 = "P2" + num(kCnpj, 14) + alpha("12345678", 14) + alpha("Descricao", 50) + alpha("Un", 6) + "T" +
                         "P" + "T" + num("12", 4) + num("1500", 12);
  EXPECT_EQ(p2.size(), 105u);
  // The P2 line starts after P1 (94 + CRLF) and P9 (36 + CRLF), at offset 134.
  EXPECT_EQ(registerFile().substr(94 + 2 + 36 + 2), crlf({p2}));
}

TEST_F(SampleRecords, BlockN) {
  ASSERT_EQ(start(), 0);
  const std::string md5 = "9e107d9d372bb6826bd81d3542a419d6";
  EXPECT_EQ(write("N1", {kCnpj, kStateRegistration, "1235687", "RAZAO SOCIAL"}), 0);
  EXPECT_EQ(write("N2", {"12548", "Zeltra Caixa", "300"}), 0);
  EXPECT_EQ(write("N3", {"ZeltraCaixa.exe", md5}), 0);
  EXPECT_EQ(write("N9", {kCnpj, kStateRegistration}), 0);

  // Every N2 field is alphanumeric, even the numeric-looking report and version numbers.
  const std::string n2 = "N2" + alpha("12548", 10) + alpha("Zeltra Caixa", 50) + alpha("300", 10);
  const std::string n3 = "N3" + alpha("ZeltraCaixa.exe", 50) + md5;
  EXPECT_EQ(n2.size(), 72u);
  EXPECT_EQ(n3.size(), 84u);
  // The N1 header is in the second group, and N9 counts the one N3.
  EXPECT_EQ(registerFile(), crlf({groupTwoHeader("N1", "1235687", "RAZAO SOCIAL"), n2, n3, trailer("N9", {"1"})}));
  EXPECT_EQ(errorFile(), "<missing>");
}

// The segment blocks, whose detail records are written elsewhere, and U1.
struct HeaderTrailerSample {
  const char* header;
  // Only U1 has no trailer here.
  const char* trailer;  // nullptr: none
  std::string municipal;
  std::string name;
  // Selects which header helper builds the expected line.
  bool groupOne;
};

void PrintTo(const HeaderTrailerSample& s, std::ostream* os) { *os << s.header; }

class SegmentSamples : public LibraryTest, public ::testing::WithParamInterface<HeaderTrailerSample> {};

TEST_P(SegmentSamples, HeaderAndTrailerLines) {
  const HeaderTrailerSample& s = GetParam();
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(write(s.header, {kCnpj, kStateRegistration, s.municipal, s.name}), 0);
  std::vector<std::string> lines = {s.groupOne ? groupOneHeader(s.header, s.municipal, s.name)
                                               : groupTwoHeader(s.header, s.municipal, s.name)};
  if (s.trailer != nullptr) {
    // No detail record comes between header and trailer, so the trailer's count is 0.
    EXPECT_EQ(write(s.trailer, {kCnpj, kStateRegistration}), 0);
    lines.push_back(trailer(s.trailer, {"0"}));
    EXPECT_EQ(lines.back().size(), 36u);
  }
  // All headers, in both groups, are 94 characters.
  EXPECT_EQ(lines.front().size(), 94u);
  EXPECT_EQ(registerFile(), crlf(lines));
  EXPECT_EQ(errorFile(), "<missing>");
}

// Only U1 belongs to the first group among these blocks.
INSTANTIATE_TEST_SUITE_P(Blocks, SegmentSamples,
                         ::testing::Values(HeaderTrailerSample{"C1", "C9", "1235687", "RAZAO SOCIAL", false},
                                           HeaderTrailerSample{"T1", "T9", "12355840", "Razao Social", false},
                                           HeaderTrailerSample{"F1", "F9", "1235687", "RAZAO SOCIAL", false},
                                           HeaderTrailerSample{"M1", "M9", "1235687", "RAZAO SOCIAL", false},
                                           HeaderTrailerSample{"L1", "L9", "1235687", "RAZAO SOCIAL", false},
                                           HeaderTrailerSample{"G1", "G9", "1235687", "RAZAO SOCIAL", false},
                                           HeaderTrailerSample{"B1", "B9", "1235687", "RAZAO SOCIAL", false},
                                           HeaderTrailerSample{"U1", nullptr, "123546", "Razao Social", true}),
                         [](const auto& info) { return std::string(info.param.header); });

// ---------------------------------------------------------------------------
// Layouts: every field of every writer fed a distinct marker, read back from
// the line by its documented positions and from the record's account by its
// documented description.

struct Field {
  // A field with an empty value gets a marker in the layout test; a descriptionWidth of 0 uses the
  // record's width.
  Field(int first, int last, char kind, std::string description, std::string value = {}, std::string formatted = {},
        std::size_t descriptionWidth = 0)
      : first(first),
        last(last),
        kind(kind),
        description(std::move(description)),
        value(std::move(value)),
        formatted(std::move(formatted)),
        descriptionWidth(descriptionWidth) {}
  int first;  // 1-based positions in the line
  int last;
  char kind;  // 'A' alphanumeric, 'N' numeric, 'D' date, 'C' block count (not an argument)
  std::string description;
  std::string value;                 // the argument; empty: a marker made from the field number
  std::string formatted;             // for dates: the value as YYYYMMDD
  std::size_t descriptionWidth = 0;  // 0: the record's
};

struct Layout {
  std::string code;
  // The length of a line without its CRLF.
  std::size_t lineLength;
  // The width to which descriptions are padded in the record's account.
  std::size_t descriptionWidth;
  std::vector<Field> fields;  // fields 02 onwards
};

const std::string kCnpjText = "CNPJ do estabelecimento usuário do ZEL-TRA"_cp;
const std::string kStateRegistrationText = "Inscrição Estadual do estabelecimento"_cp;

Layout headerLayout(const std::string& code, bool groupOne) {
  // The CNPJ gets kCnpj because a marker would fail its check digits; the other fields take
  // markers. The description width is 44 for group one and 158 for group two.
  return {code,
          94,
          groupOne ? 44u : 158u,
          {{3, 16, groupOne ? 'A' : 'N', kCnpjText, kCnpj},
           {17, 30, groupOne ? 'N' : 'A', kStateRegistrationText},
           {31, 44, 'A', "Inscrição Municipal do estabelecimento"_cp},
           {45, 94, 'A', "Razão Social do estabelecimento"_cp}}};
}

Layout trailerLayout(const std::string& code, const std::string& counted) {
  // The count field is not an argument and must read "000000" in a fresh session.
  return {code,
          36,
          55,
          {{3, 16, 'N', kCnpjText, kCnpj},
           {17, 30, 'A', kStateRegistrationText},
           {31, 36, 'C', "Quantidade de registros tipo " + counted + " informados no arquivo"}}};
}

std::vector<Layout> allLayouts() {
  std::vector<Layout> layouts;
  for (const char* code : {"D1", "E1", "P1", "U1"}) layouts.push_back(headerLayout(code, true));
  for (const char* code : {"C1", "N1", "T1", "F1", "M1", "L1", "G1", "B1"})
    layouts.push_back(headerLayout(code, false));
  Layout d9 = trailerLayout("D9", "D2");
  // D9 has a second count, for D3, at positions 37-42, so its line is 42 characters.
  d9.lineLength = 42;
  d9.fields.push_back({37, 42, 'C', "Quantidade de registros tipo D3 informados no arquivo"});
  layouts.push_back(d9);
  // N9 counts N3, as BlockCounts.N9CountsN3NotN2 also shows.
  for (const auto& [code, counted] : std::vector<std::pair<std::string, std::string>>{{"E9", "E2"},
                                                                                      {"P9", "P2"},
                                                                                      {"C9", "C2"},
                                                                                      {"N9", "N3"},
                                                                                      {"T9", "T2"},
                                                                                      {"F9", "F2"},
                                                                                      {"M9", "M2"},
                                                                                      {"L9", "L2"},
                                                                                      {"G9", "G2"},
                                                                                      {"B9", "B2"}})
    layouts.push_back(trailerLayout(code, counted));

  // The date has a fixed value, because a marker cannot be read as a date.
  layouts.push_back(
      {"D2",
       212,
       78,
       {{3, 16, 'N', kCnpjText, kCnpj},
        {17, 36, 'A', "Nº de fabricação do ECF"_cp},
        {37, 37, 'A', "Letra indicativa de MF adicional"},
        {38, 44, 'A', "Tipo do ECF"},
        {45, 64, 'A', "Marca do ECF"},
        {65, 84, 'A', "Modelo do ECF"},
        {85, 90, 'N', "Contador de Ordem de Operação do documento onde o DAV foi impresso pelo ECF"_cp},
        {91, 103, 'A', "Número do DAV emitido"_cp},
        {104, 111, 'D', "Data de emissão do DAV"_cp, "28/08/2011", "20110828"},
        {112, 141, 'A', "Título atribuído ao DAV de acordo com sua função. Ex:Orçamento, Pedido, etc."_cp},
        {142, 149, 'N', "Valor total do DAV emitido, com duas casas decimais"},
        {150, 155, 'N', "Contador de Ordem de Operação do documento fiscal vinculado"_cp},
        {156, 158, 'N', "Número sequencial do ECF emissor do documento fiscal vinculado"_cp},
        {159, 198, 'A', "Nome do Cliente"},
        {199, 212, 'N', "CPF ou CNPJ do adquirente"}}});
  // The cancellation indicator has the fixed value "S", because the check rejects anything that is
  // not one of its accepted letters.
  layouts.push_back(
      {"D3",
       196,
       122,
       {{3, 15, 'N', "Número do DAV onde está contido este item"_cp},
        {16, 23, 'D', "Data de inclusão do item no DAV"_cp, "01/02/2012", "20120201"},
        {24, 26, 'N', "Número sequencial do item registrado no documento"_cp},
        {27, 40, 'A', "Código do produto ou serviço registrado no documento."_cp},
        {41, 140, 'A', "Descrição do produto ou serviço constante no Cupom Fiscal"_cp},
        {141, 147, 'N', "Quantidade, sem a separação das casas decimais"_cp},
        {148, 150, 'A', "Unidade de medida"},
        {151, 158, 'N', "Valor unitário do produto ou serviço, sem a separação das casas decimais."_cp},
        {159, 166, 'N', "Valor do desconto incidente sobre o valor do item, com duas casas decimais."},
        {167, 174, 'N', "Valor do acréscimo incidente sobre o valor do item, com duas casas decimais."_cp},
        {175, 188, 'N', "Valor total líquido do item, com duas casas decimais."_cp},
        {189, 195, 'A', "Código do totalizador relativo ao produto ou serviço conforme tabela abaixo."_cp},
        {196, 196, 'A',
         "Informar \"S\" ou \"N\", conforme tenha ocorrido ou não, a marcação do cancelamento do item no documento  "
         "auxiliar de venda."_cp,
         "S"}}});
  // The sign has the fixed value "-", because the check rejects any other character, as E2Both
  // shows with "*".
  layouts.push_back(
      {"E2",
       96,
       88,
       {{3, 16, 'N', kCnpjText, kCnpj},
        {17, 30, 'A', "Código da mercadoria ou produto cadastrado na tabela a que se refere o requisito XI"_cp},
        {31, 80, 'A', "Descrição da mercadoria ou produto cadastrada na tabela a que se refere o requisito XI"_cp},
        {81, 86, 'A', "Unidade de medida cadastrada na tabela a que se refere o requisito X"},
        {87, 87, 'A', "Informação de estoque positivo (+) ou negativo (-)"_cp, "-"},
        {88, 96, 'N', "Quantidade da mercadoria ou produto constante no estoque, com três casas decimais."_cp}}});
  // The date and time use a description width of 35 instead of the record's 70. The time gets the
  // marker "8", formatted as "000008".
  layouts.push_back({"E3",
                     84,
                     70,
                     {{3, 22, 'A', "Número de fabricação do ECF responsável pela atualização do estoque"_cp},
                      {23, 23, 'A', "Letra indicativa de MF adicional"},
                      {24, 30, 'A', "Tipo de ECF"},
                      {31, 50, 'A', "Marca do ECF"},
                      {51, 70, 'A', "Modelo do ECF"},
                      {71, 78, 'D', "Data da atualização do estoque"_cp, "31/08/2016", "20160831", 35},
                      {79, 84, 'N', "Hora da atualização do estoque"_cp, "", "", 35}}});
  // The tax situation has the fixed value "F", because markers are rejected there.
  layouts.push_back({"P2",
                     105,
                     73,
                     {{3, 16, 'N', kCnpjText, kCnpj},
                      {17, 30, 'A', "Código da mercadoria ou serviço"_cp},
                      {31, 80, 'A', "Descrição da mercadoria ou serviço"_cp},
                      {81, 86, 'A', "Unidade de medida"},
                      {87, 87, 'A', "Indicador de Arredondamento ou Truncamento, conforme item 7.2.1.3"},
                      {88, 88, 'A', "Indicador de Produção Própria ou de Terceiro, conforme item 7.2.1.4"_cp},
                      {89, 89, 'A', "Código da Situação Tributária conforme tabela constante no item 7.2.1.5"_cp, "F"},
                      {90, 93, 'N', "Alíquota, conforme item 7.2.1.6"_cp},
                      {94, 105, 'N', "Valor unitário com duas casas decimais"_cp}}});
  // N2's description column is 242 wide.
  layouts.push_back({"N2",
                     72,
                     242,
                     {{3, 12, 'A', "Número do Laudo de Análise Funcional"_cp},
                      {13, 62, 'A', "Nome do aplicativo indicado no Laudo de Análise Técnica"_cp},
                      {63, 72, 'A', "Versão atual do aplicativo indicado no Laudo de Análise Técnica"_cp}}});
  layouts.push_back(
      {"N3",
       84,
       30,
       {{3, 52, 'A', "Nome do arquivo executável"_cp}, {53, 84, 'A', "Código de autenticação (MD-5)"_cp}}});
  return layouts;
}

void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.code; }

class RecordLayouts : public LibraryTest, public ::testing::WithParamInterface<Layout> {};

// Each field gets a marker of its own: alphanumeric fields "F" and the field
// number (one letter in one-character fields), numeric fields the field number.
// The last alphanumeric field gets one trailing blank more than its width, so
// the record has an observation and its account reaches the error file with
// every field's description; the blank is cut and the line stays the same.
TEST_P(RecordLayouts, FieldsLandAtTheirPositionsAndDescriptions) {
  const Layout& layout = GetParam();
  ASSERT_EQ(start(), 0);

  // Every layout above has at least one alphanumeric field, so lastAlpha always names one.
  std::size_t lastAlpha = 0;
  for (std::size_t i = 0; i < layout.fields.size(); ++i)
    if (layout.fields[i].kind == 'A') lastAlpha = i;

  Arguments arguments;
  std::vector<std::string> raws, formatted;
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const Field& field = layout.fields[i];
    const std::size_t width = static_cast<std::size_t>(field.last - field.first + 1);
    const int number = static_cast<int>(i) + 2;
    std::string value = field.value;
    // One-character fields get a letter: field 04 gets 'A' + 4 = 'E'. Wider fields get "F" and the
    // number, cut to the width, for example "F12".
    if (value.empty() && field.kind == 'A')
      value = width == 1 ? std::string(1, static_cast<char>('A' + number))
                         : ("F" + std::to_string(number)).substr(0, width);
    // Numeric fields get their number, so field 13 of width 6 becomes "000013".
    if (value.empty() && field.kind == 'N') value = std::to_string(number);
    switch (field.kind) {
      case 'A':
        formatted.push_back(alpha(value, width));
        break;
      case 'N':
        formatted.push_back(num(value, width));
        break;
      case 'D':
        formatted.push_back(field.formatted);
        break;
      case 'C':
        // Counts are expected to be zero, since nothing was written before.
        formatted.push_back(num("0", width));
        break;
    }
    // The padding is added after the expected formatted value is stored. For example, a 50-wide
    // name gets 51 characters, and the cut brings it back to the same 50.
    if (i == lastAlpha) value = padded(value, width + 1);
    // The account's typed column shows dates as YYYYMMDD and counts as "0"; other fields show the
    // argument, including the extra blank.
    raws.push_back(field.kind == 'D' ? field.formatted : field.kind == 'C' ? "0" : value);
    // Count fields are left out, so the argument at index i still matches field i + 2 for every
    // record.
    if (field.kind != 'C') arguments.push_back(value);
  }

  ASSERT_EQ(write(layout.code, arguments), 0);
  const std::string file = registerFile();
  // The file must hold exactly one line and its CRLF.
  ASSERT_EQ(file.size(), layout.lineLength + 2) << file;
  const std::string line = file.substr(0, layout.lineLength);
  EXPECT_EQ(line.substr(0, 2), layout.code);
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const Field& field = layout.fields[i];
    EXPECT_EQ(
        line.substr(static_cast<std::size_t>(field.first - 1), static_cast<std::size_t>(field.last - field.first + 1)),
        formatted[i])
        << "field " << i + 2 << " at " << field.first << "-" << field.last;
  }
  // The last field must end at the line's length, which guards the table itself against gaps at
  // the end.
  EXPECT_EQ(layout.fields.back().last, static_cast<int>(layout.lineLength));

  // The account repeats every field, in order, with its description padded to its width.
  std::vector<std::string> account = {"", " REGISTRO " + layout.code};
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const Field& field = layout.fields[i];
    account.push_back(fieldLine(field.description,
                                field.descriptionWidth ? field.descriptionWidth : layout.descriptionWidth, raws[i],
                                formatted[i]));
  }
  // The field given the extra blank is the one named in the observation.
  const Field& cut = layout.fields[lastAlpha];
  const std::size_t cutWidth = static_cast<std::size_t>(cut.last - cut.first + 1);
  account.push_back("");
  account.push_back("\tObservação do Registro:"_cp);
  // The observation reports the field's width as allowed and one more as passed.
  account.push_back("\t  " +
                    padded(cut.description, cut.descriptionWidth ? cut.descriptionWidth : layout.descriptionWidth) +
                    "\tQuantidade de caracteres maior que o permitido - Permitido: " + std::to_string(cutWidth) +
                    "; Passados: " + std::to_string(cutWidth + 1));
  // The whole error file must match, so an extra line or a misplaced field fails.
  EXPECT_EQ(errorFile(), crlf(account));
}

// Tests are named by record code, which is unique in allLayouts().
INSTANTIATE_TEST_SUITE_P(Writers, RecordLayouts, ::testing::ValuesIn(allLayouts()),
                         [](const auto& info) { return info.param.code; });

}  // namespace
}  // namespace zt
