// vCNPJ, vCPF, vUF and vCEP through their exports (vInscEst: validators_state_registrations_test.cpp).
#include "testkit/testkit.h"

namespace zt {
namespace {

using Validator = ZeltraBool_t(ZELTRA_CALL*)(ZeltraTexto_t);

struct Case {
  std::string value;
  bool valid;
};

void expectCases(const char* name, Validator check, std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(check(Texto(c.value)), c.valid ? 1 : 0) << name << "(\"" << c.value << "\")";
}

// Check digits worked by hand (weights 5 4 3 2 9 8 7 6 5 4 3 2, then
// 6 5 4 3 2 9 8 7 6 5 4 3 2 over the body and the first check digit; a
// remainder r of the sum by 11 gives 11 - r, or 0 when r is 0 or 1):
//  11.222.333/0001-81: s1 = 5+4+6+4+18+24+21+18+0+0+0+2 = 102, r 3, c1 8;
//                      s2 = 6+5+8+6+4+27+24+21+0+0+0+3+16 = 120, r 10, c2 1.
//  11.222.333/0005-05: s1 = 5+4+6+4+18+24+21+18+0+0+0+10 = 110, r 0, c1 0;
//                      s2 = 6+5+8+6+4+27+24+21+0+0+0+15+0 = 116, r 6, c2 5.
//  01.234.567/0001-95: s1 = 0+4+6+6+36+40+42+42+0+0+0+2 = 178, r 2, c1 9;
//                      s2 = 0+5+8+9+8+45+48+49+0+0+0+3+18 = 193, r 6, c2 5.
//  The same written without its leading zero, 1234567000195, reads as
//  12345670001950: s1 = 5+8+9+8+45+48+49+0+0+0+3+18 = 193, c1 5 (matches);
//  s2 = 6+10+12+12+10+54+56+0+0+0+4+27+10 = 201, r 3, c2 8, not 0.
//  00.000.000/0001-91: s1 = 2, c1 9; s2 = 3 + 18 = 21, r 10, c2 1.
//  Fourteen ones: s1 = 58, r 3, c1 8, not 1.
TEST(IdentifierValidators, Cnpj) {
  expectCases("vCNPJ", vCNPJ,
              {
                  {"11.222.333/0001-81", true},
                  {"11222333000181", true},
                  {"11.222.333/0005-05", true},
                  {"01.234.567/0001-95", true},
                  {"00.000.000/0001-91", true},
                  {"00000000000000", true},
                  {"11.222.333/0001-82", false},  // last check digit changed
                  {"11.222.333/0001-91", false},  // first check digit changed
                  {"21.222.333/0001-81", false},  // a digit of the body changed
                  {"11.222.333/0005-50", false},  // check digits swapped
                  {"1234567000195", false},       // leading zero left out: a zero is appended at the end
                  {"1122233300018", false},       // 13 digits
                  {"1122233300018199", true},     // digits after the 14th are ignored
                  {"CNPJ 11 222 333 0001 81 fim", true},
                  {"11111111111111", false},
                  {"", true},  // no digits: valid
                  {"abc./-", true},
                  {"1", false},
              });
  EXPECT_EQ(vCNPJ(nullptr), 1);
}

// Weights 10..2 for the first check digit, 11..2 for the second (over the
// body and the first); 11 - (s mod 11), 10 and 11 becoming 0:
//  111.444.777-35: s1 = 10+9+8+28+24+20+28+21+14 = 162, r 8, c1 3;
//                  s2 = 11+10+9+32+28+24+35+28+21+6 = 204, r 6, c2 5.
//  123.456.789-09: s1 = 10+18+24+28+30+30+28+24+18 = 210, r 1, 11 - 1 = 10, c1 0;
//                  s2 = 11+20+27+32+35+36+35+32+27+0 = 255, r 2, c2 9.
//  Eleven ones: s1 = 54, r 10, c1 1; s2 = 63 + 2 = 65, r 10, c2 1: valid.
TEST(IdentifierValidators, Cpf) {
  expectCases("vCPF", vCPF,
              {
                  {"111.444.777-35", true},
                  {"11144477735", true},
                  {"123.456.789-09", true},
                  {"00000000000", true},
                  {"11111111111", true},
                  {"1114447773599", true},  // digits after the 11th are ignored
                  {"111.444.777-36", false},
                  {"111.444.777-45", false},
                  {"211.444.777-35", false},
                  {"1114447773", false},  // 10 digits: a zero appended as the last check digit
                  {"", false},
                  {"abc.-", false},
                  {"1", false},
              });
  EXPECT_EQ(vCPF(nullptr), 0);
}

TEST(IdentifierValidators, StateCode) {
  for (const char* state : {"MG", "SP", "RJ", "AL", "AM", "BA", "DF", "MS", "MT", "TO", "AC", "MA", "RO", "RR",
                            "PE", "RS", "PA", "PB", "CE", "GO", "SC", "ES", "AP", "PI", "RN", "SE", "PR", "EX"})
    EXPECT_EQ(vUF(Texto(state)), 1) << state;
  expectCases("vUF", vUF,
              {
                  {"sp", true},
                  {"  SP  ", true},
                  {"SP|", true},
                  {"ex", true},
                  {"Rj", true},
                  {"\tSP\r\n", true},  // control characters are dropped first
                  {"S|P", true},       // so are bars
                  {"S P", false},
                  {"SPX", false},
                  {"XX", false},
                  {"S", false},
                  {"", false},
                  {"   ", false},
                  {"|", false},
                  {"!", false},
              });
  EXPECT_EQ(vUF(nullptr), 0);
}

TEST(IdentifierValidators, PostalCode) {
  expectCases("vCEP", vCEP,
              {
                  {"01000001", true},
                  {"01000000", false},  // not above one million
                  {"99999999", true},
                  {"70040010", true},
                  {"70040010 e mais", true},  // only the first 8 characters count
                  {"01000-001", false},       // hyphen within the first 8
                  {"0100000", false},         // 7 digits
                  {"1000001", false},         // 7 digits above one million: fewer than 3 from the 6th on
                  {"1234567a", false},
                  {"1234 678", false},
                  {"", false},
                  {"        ", false},
                  {"|", false},
                  {"00999999", false},
              });
  EXPECT_EQ(vCEP(nullptr), 0);
}

}  // namespace
}  // namespace zt
