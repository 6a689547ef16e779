// The hundred validators of coded fields through their exports: every one with
// its documented codes, a near miss and blank arguments, then the key rules
// (whole value with one trailing bar, first N characters, first character,
// digit keys, whole values read as integers) and the two forms of vCST_ICMS.
// The expected codes are written here from the documented tables.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>
#include <string_view>

#include "testkit/testkit.h"
#include "validators/code_validator_list.h"

namespace zt {
namespace {

using Validator = ZeltraBool_t(ZELTRA_CALL*)(ZeltraTexto_t);

// "S N P" -> {"S", "N", "P"}.
std::vector<std::string> codes(std::string_view text) {
  // Splits at each single space, so "S N P" gives {"S", "N", "P"}; an empty text gives no codes,
  // and two spaces in a row would give an empty code between them.
  std::vector<std::string> out;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    out.emplace_back(text.substr(0, end));
    // The last code has no space after it: find returned npos, and substr(0, npos) has already
    // taken the rest.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

// Every number from..to written with `width` digits.
std::vector<std::string> numbers(int from, int to, std::size_t width = 2) {
  // Pads with leading zeros up to width and leaves longer numbers as they are: numbers(1, 3, 1)
  // gives "1" to "3", numbers(8, 10) gives "08" "09" "10", numbers(101, 106, 3) gives "101" to
  // "106". A range with from above to gives no codes.
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) {
    const std::string digits = std::to_string(n);
    out.push_back(std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits);
  }
  return out;
}

// Takes a by value and appends b, so lists chain as numbers(1, 6) + codes("99") to build one table
// row.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Group and item, groups 01 to 11: items 01 up to the group's last item, and 99.
std::vector<std::string> classificItemCodes() {
  // lastItem[g - 1] is the last item number of group g; the groups yield 5+5+15+7+2+10+9+8+6+5+4 =
  // 76 numbered items plus one 99 each, 87 codes in all.
  const int lastItem[] = {5, 5, 15, 7, 2, 10, 9, 8, 6, 5, 4};
  std::vector<std::string> out;
  for (int group = 1; group <= 11; ++group) {
    // numbers(group, group)[0] writes the group with two digits, so group 3 yields 0301 to 0315
    // and then 0399.
    for (const std::string& item : numbers(1, lastItem[group - 1]) + codes("99"))
      out.push_back(numbers(group, group)[0] + item);
  }
  return out;
}

// One list serves both vCST_PIS and vCST_COFINS, and the tables give them the same near misses
// too.
const std::string kCstPisCofins =
    "01 02 03 04 05 06 07 08 09 49 50 51 52 53 54 55 56 60 61 62 63 64 65 66 67 70 71 72 73 74 75 98 99";

// One row per validator: name labels failure messages and is matched against the validator list,
// check is the export, each accepted code must give 1 and each near miss must give 0.
struct Coded {
  const char* name;
  Validator check;
  std::vector<std::string> accepted;
  std::vector<std::string> rejected;  // near misses
};

// Expands to the stringized name and the function itself, filling the first two fields of a Coded
// or a Case from a single mention.
#define V(function) #function, function

// clang-format off
const Coded kValidators[] = {
    // A whole value (one trailing bar dropped) from a list.
    {V(vIND_CANCEL), codes("S N P"), codes("s X SN")},
    {V(vMENS_ESTOQUE), codes("+ -"), codes("+- *")},
    {V(vIND_TIPO_DESC_SUBT), codes("V P"), codes("v D")},
    {V(vIND_TIPO_ACRESC_SUBT), codes("V P"), codes("p A")},
    {V(vInd_ordem_aplicacao), codes("D A"), codes("d P")},
    {V(vIndicador_IAT), codes("T A"), codes("t P")},
    {V(vIndicador_IPPT), codes("P T"), codes("p A")},
    {V(vIndicador_Estorno), codes("S N P"), codes("n E")},
    {V(vInd_tipo_titulo_credito), codes("00 01 02 03 99"), codes("04 98 0 1 001")},
    {V(vCod_classific_item_4_4_2), codes("00 01 02 03 04 18 19 20 21 22 23 24 25 39 40 41 59"),
     codes("05 17 26 38 42 58 60 4 040")},
    // The first N characters from a list.
    {V(vCod_modelo_documento_fiscal_4_1_1),
     codes("01 1B 02 2D 2E 04 06 07 08 8B 09 10 11 13 14 15 17 16 18 19 20 21 22 23 24 25 26 27 28 29 30 55 57"),
     codes("03 05 12 31 54 56 58 1C 8A 2F 1")},
    {V(vTIPO_MOV), codes("SI IM IA CI MC BA AT PE OT"), codes("si XX S SJ")},
    {V(vCOD_DISP), numbers(0, 5), codes("06 0 10")},
    {V(vTP_LIGACAO), numbers(1, 3, 1), codes("0 4")},
    {V(vCOD_GRUPO_TENSAO), numbers(1, 14), codes("00 15 1")},
    {V(vTP_ASSINANTE), numbers(1, 6, 1), codes("0 7")},
    {V(vIND_NAT_PJ), codes("00 01"), codes("02 0 10")},
    {V(vCOD_INC_TRIB), numbers(1, 3, 1), codes("0 4")},
    {V(vCOD_TIPO_CONT), numbers(1, 4, 1), codes("0 5")},
    {V(vIND_APRO_CRED), numbers(1, 2, 1), codes("0 3")},
    {V(vIND_ST), numbers(3, 6, 1), codes("2 7")},
    {V(vCOD_TAB), numbers(1, 12), codes("00 13 1")},
    {V(vLOC_EXE_SERV), numbers(0, 1, 1), codes("2 9")},
    {V(vNAT_BC_CRED), numbers(1, 18), codes("00 19 1")},
    {V(vIND_ORIG_CRED), numbers(0, 1, 1), codes("2 9")},
    {V(vCST_PIS), codes(kCstPisCofins), codes("00 10 48 57 59 68 76 97 5")},
    {V(vCST_COFINS), codes(kCstPisCofins), codes("00 10 48 57 59 68 76 97 5")},
    {V(vCST_IPI), codes("00 01 02 03 04 05 49 50 51 52 53 54 55 99"), codes("06 48 56 98 9")},
    {V(vIND_PROC), codes("1 3 9"), codes("0 2 8")},
    {V(vIDENT_BEM_IMOB), numbers(1, 6) + codes("99"), codes("00 07 98")},
    {V(vIND_UTIL_BEM_IMOB), codes("1 2 3 9"), codes("0 4 8")},
    {V(vIND_NR_PARC), numbers(1, 5, 1), codes("0 6")},
    {V(vIND_TIP_OPER), numbers(1, 5), codes("00 06")},
    {V(vUNID_IMOB), numbers(1, 6), codes("00 07")},
    {V(vIND_CUS_INC), numbers(1, 2, 1), codes("0 3")},
    {V(vIND_PROC_CO), numbers(1, 2, 1), codes("0 3")},
    {V(vIND_NAT_RET), numbers(1, 5) + codes("99"), codes("00 06 98")},
    {V(vCOD_CRED), numbers(101, 106, 3) + codes("108 109 199") + numbers(201, 206, 3) + codes("208 299") +
                       numbers(301, 308, 3) + codes("399"),
     codes("100 107 110 200 207 209 300 309 398 10")},
    {V(vCOD_AJ), numbers(1, 6), codes("00 07")},
    {V(vCOD_CONT), codes("01 02 03 04 31 32 51 52 53 54 71 72 99"), codes("05 30 33 50 55 70 73 98")},
    {V(vIND_TIP_COOP), numbers(1, 6) + codes("99"), codes("00 07 98")},
    {V(vNAT_CRED_DESC), numbers(1, 4), codes("00 05")},
    {V(vIND_NAT_ACAO), numbers(1, 8) + codes("99"), codes("00 09 98")},
    {V(vIND_NATUREZA_ACAO), numbers(1, 8) + codes("99"), codes("00 09 98")},
    {V(vORIG_CRED), numbers(1, 2), codes("00 03")},
    {V(vCod_classific_item_4_4_1), classificItemCodes(),
     codes("0100 0106 0198 0206 0316 0408 0503 0611 0710 0809 0907 1006 1105 1201 1299 0000 9999 010")},
    // The digits of the value from a list.
    {V(vTIPO_ITEM), numbers(0, 10) + codes("99"), codes("11 98 1 9")},
    {V(vCOD_NAT_CC), numbers(1, 5) + codes("09"), codes("00 06 08 1")},
    {V(vTP_CHC), codes("01 02 03 04 06 07 08 09 10 11 12 13 14 16 17 18 19 20 91 92 93 99"),
     codes("00 05 15 21 90 94 98 1 010")},
    // The value as passed from a list.
    {V(vSituacao_Tributaria), codes("I N F T S"), codes("i X I|")},
    // The first character.
    {V(vInd_emitente_titulo), numbers(0, 1, 1), codes("2 9")},
    {V(vInd_tipo_operacao), numbers(0, 1, 1), codes("2 9")},
    {V(vInd_tipo_referencia_base), numbers(0, 3, 1), codes("4 9")},
    {V(vInd_tipo_veiculo_transportador), numbers(0, 1, 1), codes("2 9")},
    {V(vInd_tipo_transporte_carga_coletada), numbers(0, 5, 1) + codes("9"), codes("6 8")},
    {V(vInd_tipo_servico_prestado), numbers(0, 4, 1) + codes("9"), codes("5 8")},
    {V(vMovimento), numbers(0, 1, 1), codes("2 9")},
    {V(vTIPO_ESCRIT), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_ATIV), numbers(0, 4, 1) + codes("9"), codes("5 8")},
    {V(vCOD_FIN), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_PGTO), numbers(0, 1, 1) + codes("9"), codes("2 8")},
    {V(vCOD_DOC_IMP), numbers(0, 1, 1), codes("2 9")},
    {V(vTP_PROD), numbers(0, 2, 1), codes("3 9")},
    {V(vIND_ARM), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_VEIC_OPER), numbers(0, 3, 1) + codes("9"), codes("4 8")},
    {V(vIND_FRT_RED), numbers(0, 2, 1) + codes("9"), codes("3 8")},
    {V(vIND_NAV), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_PROP), numbers(0, 2, 1), codes("3 9")},
    {V(vIND_DOC_Informe_tipo_documento), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_CTA), codes("A S"), codes("a s B")},
    // The whole value read as an integer.
    {V(vCod_situacao_documento_fiscal), numbers(0, 8, 1), codes("9 -1 10")},
    {V(vInd_tipo_transporte), numbers(0, 5, 1) + codes("9"), codes("6 8 -1 90")},
    {V(vInd_tipo_receita), numbers(0, 1, 1), codes("2 -1")},
    {V(vInd_origem), numbers(0, 3, 1), codes("4 -1")},
    {V(vIND_REC), numbers(0, 9, 1), codes("10 -1")},
    // All digits read as a number.
    {V(vInd_emitente_documento_fiscal), numbers(0, 1, 1), codes("2 10")},
    {V(vIND_OPER), numbers(0, 1, 1), codes("2 10")},
    {V(vTIPO_MEDICAO), numbers(0, 1, 1), codes("2 10")},
    {V(vOPER), numbers(0, 1, 1), codes("2 10")},
    {V(vIND_TIPO_OPER), numbers(0, 2, 1), codes("3 10")},
    // The first digit.
    {V(vInd_origem_processo), numbers(0, 2, 1) + codes("9"), codes("3 8")},
    {V(vInd_natureza_frete), numbers(0, 5, 1) + codes("9"), codes("6 8")},
    {V(vInd_tipo_frete), numbers(0, 2, 1) + codes("9"), codes("3 8")},
    {V(vIND_MOV), numbers(0, 1, 1), codes("2 9")},
    {V(vIDENT_MERC), numbers(1, 2, 1), codes("0 3")},
    {V(vIND_APUR), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_TFA), numbers(0, 2, 1) + codes("9"), codes("3 8")},
    {V(vIND_MOV_ST), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_AJ), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_DOC), numbers(0, 2, 1) + codes("9"), codes("3 8")},
    {V(vIND_NAT_REC), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_NAT_DED), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_CRED_ORI), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_DESC_CRED), numbers(0, 1, 1), codes("2 9")},
    {V(vIND_VINC_CRED), numbers(0, 2, 1), codes("3 9")},
    {V(vIND_NAT_EMP), numbers(1, 4, 1), codes("0 5")},
    {V(vCOD_TIPO_DOC), numbers(1, 3, 1), codes("0 4")},
    // The second digit, and 99.
    {V(vIND_ORI_DED), numbers(1, 4) + codes("99"), codes("00 05 98 1 9")},
    {V(vIND_NAT_EVEN), numbers(1, 4) + codes("99"), codes("00 05 98 1 9")},
    // Its own rule.
    {V(vCST_ICMS), codes("000 010 020 030 040 041 050 051 060 070 090 100 110 120 130 140 141 150 151 160 170 190 "
                         "200 210 220 230 240 241 250 251 260 270 290 101 102 103 201 202 203 300 400 500 900"),
     codes("001 042 080 091 300x 301 390 600 10")},
};
// clang-format on

TEST(CodedValidators, EveryOneAcceptsItsCodesAndRejectsNearMisses) {
  // Every row is checked both ways; only exactly 1 or exactly 0 passes, and a failure names the
  // validator and the code tried.
  for (const Coded& v : kValidators) {
    for (const std::string& code : v.accepted) EXPECT_EQ(v.check(Texto(code)), 1) << v.name << "(\"" << code << "\")";
    for (const std::string& code : v.rejected) EXPECT_EQ(v.check(Texto(code)), 0) << v.name << "(\"" << code << "\")";
  }
}

// Every validator of the list has its case above, with codes it accepts.
TEST(CodedValidators, EveryListedValidatorHasACase) {
  // ZG_CODE_VALIDATORS calls the macro once per listed validator, and only the stringized first
  // argument is kept, giving each name.
  const std::string_view listed[] = {
#define ZT_LISTED_VALIDATOR(name, key, test, codes, low, high) #name,
      ZG_CODE_VALIDATORS(ZT_LISTED_VALIDATOR)
#undef ZT_LISTED_VALIDATOR
  };
  for (const std::string_view name : listed) {
    // v.name is a const char* compared with a string_view, so the texts are compared, not the
    // pointers.
    const auto found =
        std::find_if(std::begin(kValidators), std::end(kValidators), [&](const Coded& v) { return v.name == name; });
    // ADD_FAILURE records the miss and lets the loop go on, so one run reports every validator
    // that lacks a case.
    if (found == std::end(kValidators))
      ADD_FAILURE() << name << " has no case in kValidators";
    else
      EXPECT_FALSE(found->accepted.empty()) << name << " has a case without accepted codes";
  }
}

TEST(CodedValidators, BlankArgumentsAreInvalidForEveryOne) {
  for (const Coded& v : kValidators) {
    // A null text must answer 0, just as a blank one does.
    EXPECT_EQ(v.check(nullptr), 0) << v.name << "(null)";
    // The blanks are the empty text, spaces, a tab, CR LF and control characters around a space;
    // each must give 0, even for keys that look at one character or only at digits.
    for (const char* blank : {"", " ", "   ", "\t", "\r\n", "\x01 \x1f"})
      EXPECT_EQ(v.check(Texto(blank)), 0) << v.name << "(blank of " << std::strlen(blank) << ")";
  }
}

// Odd inputs of every kind, and a text read with a negative length (up to
// its NUL): always an answer of 0 or 1, never a notice.
using CodedValidatorsAnswer = LibraryTest;

TEST_F(CodedValidatorsAnswer, OddInputsGiveAnAnswerAndNoNotice) {
  // Inputs that no table holds: bars alone, bytes outside ASCII, long digit strings with and
  // without a sign, lone signs, 300 nines and a NUL ahead of a digit.
  const std::string odd[] = {"|",
                             "||",
                             "\xC0",
                             "\xFF\xFF",
                             "99999999999999999999999",
                             "-99999999999999999999",
                             "+",
                             "-",
                             std::string(300, '9'),
                             std::string(1, '\0') + "1"};
  for (const Coded& v : kValidators) {
    for (const std::string& text : odd) {
      // Only the range of the answer is checked here; whether a validator gives 0 or 1 for these
      // inputs is left open.
      const ZeltraBool_t answer = v.check(Texto(text));
      EXPECT_TRUE(answer == 0 || answer == 1) << v.name;
    }
    // storage[0] holds -1 just before the text in storage[1..3], so the validator meets a negative
    // length and must read up to the NUL; the first accepted code plus its NUL must fit in those
    // 12 bytes, and the longest such code here has four characters.
    int32_t storage[4] = {-1, 0, 0, 0};
    std::memcpy(storage + 1, v.accepted.front().c_str(), v.accepted.front().size() + 1);
    // Read this way, the first accepted code must still give 1.
    EXPECT_EQ(v.check(reinterpret_cast<const char*>(storage + 1)), 1) << v.name << " with a negative length";
  }
  // The fixture captures every notice, so none may come from any of the calls above.
  EXPECT_TRUE(notices_.empty());
}

// A caller that declares a 32-bit result (C#'s default bool marshalling, a
// VB6 Long, ctypes' default int) reads the whole result register: it must
// hold 0 or 1 as a whole, the value a caller reading one byte sees.
TEST_F(CodedValidatorsAnswer, WholeResultRegisterHoldsZeroOrOne) {
  using WideResult = int32_t(ZELTRA_CALL*)(ZeltraTexto_t);
  // Through the generic function pointer type, as a caller's own declaration would bind it.
  const auto wide = [](auto check) { return reinterpret_cast<WideResult>(reinterpret_cast<void (*)()>(check)); };
  struct Named {
    const char* name;
    Validator check;
    std::string valid;
  };
  // vCOD_CFOP, vCOD_NCM, vCod_Municipio and vCOD_PAIS get an empty sample: with no table loaded
  // they answer 0 for any value, which this test accepts.
  std::vector<Named> all = {{"vCNPJ", vCNPJ, "12345678000195"},
                            {"vCPF", vCPF, "39053344705"},
                            {"vUF", vUF, "SP"},
                            {"vCEP", vCEP, "01000001"},
                            {"vCOD_CFOP", vCOD_CFOP, ""},
                            {"vCOD_NCM", vCOD_NCM, ""},
                            {"vCod_Municipio", vCod_Municipio, ""},
                            {"vCOD_PAIS", vCOD_PAIS, ""}};
  // Each coded validator joins with its first accepted code, so each one is also tried with a
  // value that gives 1.
  for (const Coded& v : kValidators) all.push_back({v.name, v.check, v.accepted.front()});
  ASSERT_EQ(start(), 0);  // the code-file validators answer 0 here, with a notice: no table
  for (const Named& v : all) {
    // Each validator is tried with its sample, "XX", one byte above 0x7F and the empty text, which
    // covers answers of both 1 and 0.
    for (const std::string& value : {v.valid, std::string("XX"), std::string("\xFF"), std::string()}) {
      // Read as a 32-bit result, the whole value must be 0 or 1 and must equal what the call
      // declared with ZeltraBool_t returns.
      const int32_t answer = wide(v.check)(Texto(value));
      EXPECT_TRUE(answer == 0 || answer == 1) << v.name << "(\"" << value << "\") read as " << answer;
      EXPECT_EQ(answer, v.check(Texto(value))) << v.name << "(\"" << value << "\")";
    }
  }
  using WideResult2 = int32_t(ZELTRA_CALL*)(ZeltraTexto_t, ZeltraTexto_t);
  // vInscEst takes two texts, so it needs its own pointer type; only the range of its answer is
  // checked.
  const auto registrationCheck = reinterpret_cast<WideResult2>(reinterpret_cast<void (*)()>(vInscEst));
  const int32_t registration = registrationCheck(Texto("ISENTO"), Texto("SP"));
  EXPECT_TRUE(registration == 0 || registration == 1) << "vInscEst read as " << registration;
}

// One call and its expected answer: valid means 1, otherwise 0.
struct Case {
  const char* name;
  Validator check;
  std::string argument;
  bool valid;
};

// Checks every case in order; a failure names the validator and the argument and does not stop the
// rest.
void expectCases(std::span<const Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(c.check(Texto(c.argument)), c.valid ? 1 : 0) << c.name << "(\"" << c.argument << "\")";
}

// The whole argument is the key once at most one trailing bar is dropped; leading or trailing
// blanks and lower case are not forgiven, and a bar alone leaves an empty key.
TEST(CodedValidators, WholeValueKeyDropsOneTrailingBarAndKeepsBlanks) {
  // clang-format off
  const Case cases[] = {
      {V(vIND_CANCEL), "S", true},
      {V(vIND_CANCEL), "S|", true},
      {V(vIND_CANCEL), "S||", false},  // one bar stays part of the key
      {V(vIND_CANCEL), "S ", false},
      {V(vIND_CANCEL), " S", false},
      {V(vIND_CANCEL), "s", false},
      {V(vIND_CANCEL), "|", false},
      {V(vIND_CANCEL), "|S", false},
      {V(vMENS_ESTOQUE), "-", true},
      {V(vMENS_ESTOQUE), "+|", true},
      {V(vMENS_ESTOQUE), "+-", false},
      {V(vInd_tipo_titulo_credito), "99|", true},
      {V(vInd_tipo_titulo_credito), "9", false},
      {V(vInd_tipo_titulo_credito), "990", false},
      {V(vCod_classific_item_4_4_2), "59|", true},
      {V(vCod_classific_item_4_4_2), " 59", false},
  };
  // clang-format on
  expectCases(cases);
}

// vSituacao_Tributaria compares the argument exactly, so unlike the whole-value key it rejects
// "I|".
TEST(CodedValidators, ExactKeyComparesTheWholeArgument) {
  // clang-format off
  const Case cases[] = {
      {V(vSituacao_Tributaria), "T", true},
      {V(vSituacao_Tributaria), "i", false},
      {V(vSituacao_Tributaria), "I ", false},
      {V(vSituacao_Tributaria), "I|", false},  // no bar is dropped
      {V(vSituacao_Tributaria), "IN", false},
  };
  // clang-format on
  expectCases(cases);
}

// Only as many characters as the codes are wide are compared, and what follows is ignored:
// vCST_PIS takes "501" as 50 and vCOD_CRED takes "1019" as 101, while a shorter argument such as
// "5" or "10" cannot match.
TEST(CodedValidators, FirstNKeyLooksAtTheCodeWidthOnly) {
  // clang-format off
  const Case cases[] = {
      {V(vCST_PIS), "50", true},
      {V(vCST_PIS), "501", true},
      {V(vCST_PIS), "5", false},
      {V(vCST_PIS), " 50", false},
      {V(vCST_PIS), "5O", false},  // letter O
      {V(vCST_COFINS), "99 e mais", true},
      {V(vCOD_TIPO_CONT), "5", false},
      {V(vCOD_TIPO_CONT), "4x", true},
      {V(vCST_IPI), "06", false},
      {V(vTP_LIGACAO), "1abc", true},
      {V(vTP_LIGACAO), "a1", false},
      {V(vCOD_CRED), "1019", true},
      {V(vCOD_CRED), "10", false},
      {V(vCOD_GRUPO_TENSAO), "145", true},
      {V(vCOD_GRUPO_TENSAO), "1-4", false},
      {V(vCod_classific_item_4_4_1), "0315 item", true},
      {V(vCod_classific_item_4_4_1), "031", false},
      {V(vCod_classific_item_4_4_1), "03-15", false},
  };
  // clang-format on
  expectCases(cases);
}

// Only vCod_modelo_documento_fiscal_4_1_1 folds case, and only for the ASCII letters; vTIPO_MOV
// and vIND_CTA compare letters as given.
TEST(CodedValidators, DocumentModelComparesInAnyCaseOthersDoNot) {
  // clang-format off
  const Case cases[] = {
      {V(vCod_modelo_documento_fiscal_4_1_1), "1b", true},
      {V(vCod_modelo_documento_fiscal_4_1_1), "2d", true},
      {V(vCod_modelo_documento_fiscal_4_1_1), "2e", true},
      {V(vCod_modelo_documento_fiscal_4_1_1), "8b", true},
      {V(vCod_modelo_documento_fiscal_4_1_1), "1B", true},
      {V(vCod_modelo_documento_fiscal_4_1_1), "2dx", true},
      {V(vCod_modelo_documento_fiscal_4_1_1), "1c", false},
      {V(vCod_modelo_documento_fiscal_4_1_1),
       "\xE1"
       "b",
       false},  // a with acute is no letter a..z
      {V(vTIPO_MOV), "si", false},
      {V(vTIPO_MOV), "Si", false},
      {V(vTIPO_MOV), "SIM", true},
      {V(vIND_CTA), "a", false},
  };
  // clang-format on
  expectCases(cases);
}

// Only the first character decides, so anything after it passes and a leading blank or sign fails:
// "19" counts as 1 for vInd_emitente_titulo and "95" as 9 for vInd_tipo_servico_prestado.
TEST(CodedValidators, FirstCharacterKeyLooksAtOneCharacter) {
  // clang-format off
  const Case cases[] = {
      {V(vInd_emitente_titulo), "1abc", true},
      {V(vInd_emitente_titulo), " 1", false},
      {V(vInd_emitente_titulo), "+1", false},
      {V(vInd_emitente_titulo), "x1", false},
      {V(vInd_emitente_titulo), "19", true},
      {V(vInd_tipo_servico_prestado), "9", true},
      {V(vInd_tipo_servico_prestado), "95", true},
      {V(vInd_tipo_servico_prestado), "5", false},
      {V(vIND_CTA), "Abc", true},
      {V(vIND_CTA), "S1", true},
      {V(vIND_CTA), " A", false},
  };
  // clang-format on
  expectCases(cases);
}

// Non-digits are skipped first: vIND_MOV uses the first digit, vIND_OPER and vIND_TIPO_OPER read
// all digits as one number ("001" is 1, "1 2" is 12), and vTIPO_ITEM takes the first two digits
// ("991" is 99), while vTP_CHC rejects "010" although 01 and 10 are both its codes.
TEST(CodedValidators, DigitKeysReadOnlyTheDigits) {
  // clang-format off
  const Case cases[] = {
      {V(vIND_MOV), " 1", true},
      {V(vIND_MOV), "x1", true},
      {V(vIND_MOV), "-1", true},
      {V(vIND_MOV), "12", true},  // first digit 1
      {V(vIND_MOV), "21", false},
      {V(vIND_MOV), "abc", false},
      {V(vIND_OPER), "001", true},
      {V(vIND_OPER), "0-1", true},
      {V(vIND_OPER), "10", false},
      {V(vIND_TIPO_OPER), "a2b", true},
      {V(vIND_TIPO_OPER), "1 2", false},  // all digits: 12
      {V(vTIPO_ITEM), "1-0", true},
      {V(vTIPO_ITEM), "991", true},  // first two digits 99
      {V(vTIPO_ITEM), "x0y9z", true},
      {V(vTIPO_ITEM), "1", false},  // one digit never meets two-digit codes
      {V(vCOD_NAT_CC), "0.9", true},
      {V(vTP_CHC), "01", true},
      {V(vTP_CHC), "0-1", true},
      {V(vTP_CHC), "a01b", true},
      {V(vTP_CHC), "1", false},
      {V(vTP_CHC), "010", false},
  };
  // clang-format on
  expectCases(cases);
}

// The second digit decides for 01 to 04. The code 99 is accepted too, read as
// the first two digits of the value (a second digit alone is never 99).
TEST(CodedValidators, SecondDigitKeyAndTheCode99) {
  struct Named {
    const char* name;
    Validator check;
  };
  // The same table runs for both validators, so they must keep the same rule.
  for (const auto& [name, check] : {Named{V(vIND_ORI_DED)}, Named{V(vIND_NAT_EVEN)}}) {
    // clang-format off
    const Case cases[] = {
        {name, check, "01", true},
        {name, check, "03", true},
        {name, check, "x0-3y", true},
        {name, check, "0 4", true},
        {name, check, "11", true},   // only the second digit counts
        {name, check, "013", true},  // nor do digits after it
        {name, check, "1", false},
        {name, check, "05", false},
        {name, check, "00", false},
        {name, check, "99", true},
        {name, check, "9.9", true},
        {name, check, "990", true},
        {name, check, "9", false},
        {name, check, "98", false},
        {name, check, "09", false},
        {name, check, "89", false},
    };
    // clang-format on
    expectCases(cases);
  }
}

// Leading spaces and one sign may come before the digits, one trailing bar is dropped and leading
// zeros are fine ("009" is 9); a trailing blank, a tab, a second sign or any other character
// rejects the value.
TEST(CodedValidators, WholeValueReadAsAnInteger) {
  // clang-format off
  const Case cases[] = {
      {V(vInd_tipo_receita), "0", true},
      {V(vInd_tipo_receita), "0|", true},
      {V(vInd_tipo_receita), "0||", false},
      {V(vInd_tipo_receita), "0 ", false},
      {V(vInd_tipo_receita), " 0", true},
      {V(vInd_tipo_receita), "+0", true},
      {V(vInd_tipo_receita), "-0", true},
      {V(vInd_tipo_receita), "  +1|", true},
      {V(vInd_tipo_receita), "+ 1", false},
      {V(vInd_tipo_receita), "+-0", false},
      {V(vInd_tipo_receita), "\t0", false},  // only blanks may lead
      {V(vInd_tipo_receita), "0x", false},
      {V(vInd_tipo_receita), "2", false},
      {V(vIND_REC), "9", true},
      {V(vIND_REC), "009", true},
      {V(vIND_REC), "10", false},
      {V(vIND_REC), "-1", false},
      {V(vCod_situacao_documento_fiscal), "8", true},
      {V(vCod_situacao_documento_fiscal), "08", true},
      {V(vCod_situacao_documento_fiscal), "9", false},
      {V(vCod_situacao_documento_fiscal), "18446744073709551616", false},
      {V(vInd_tipo_transporte), "9", true},
      {V(vInd_tipo_transporte), "09|", true},
      {V(vInd_tipo_transporte), "+9", true},
      {V(vInd_tipo_transporte), "6", false},
      {V(vInd_tipo_transporte), "-9", false},
  };
  // clang-format on
  expectCases(cases);
}

// The first three characters are checked as origin 0 to 2 plus a listed two-digit code, with
// anything after them ignored; if that fails, the whole argument must equal a three-digit code, so
// "500 " fails where "050 " passes.
TEST(CodedValidators, CstIcmsHasTwoForms) {
  // clang-format off
  const Case cases[] = {
      // Origin 0..2 and a two-digit code; characters after the third are not looked at.
      {V(vCST_ICMS), "000", true},
      {V(vCST_ICMS), "241", true},
      {V(vCST_ICMS), "0601", true},
      {V(vCST_ICMS), "060", true},
      {V(vCST_ICMS), "050 ", true},
      {V(vCST_ICMS), "30", false},
      {V(vCST_ICMS), "390", false},
      {V(vCST_ICMS), "310", false},
      {V(vCST_ICMS), " 00", false},
      // The whole argument one of the three-digit codes.
      {V(vCST_ICMS), "101", true},
      {V(vCST_ICMS), "900", true},
      {V(vCST_ICMS), "500", true},
      {V(vCST_ICMS), "500 ", false},
      {V(vCST_ICMS), "101 ", false},
      {V(vCST_ICMS), "101|", false},
      {V(vCST_ICMS), "1010", false},
  };
  // clang-format on
  expectCases(cases);
}

}  // namespace
}  // namespace zt
