// vInscEst through its export: the forms and check digits of every state, and
// the reading of both arguments around them.
//
// The valid samples are the published examples of each state's rule, real
// registrations reported as valid, and numbers found for each branch of a rule
// (the remainder r that gives each check digit: 0, 1 and another) and
// confirmed by two or more public validators; the state rows of
// state_registrations.cpp work one example per state by hand, and the samples
// that fewer than two public validators could confirm are worked below.
// "r a/b" names the remainders of the first and the second check digit.
#include "testkit/testkit.h"

namespace zt {
namespace {

struct Case {
  std::string registration;
  bool valid;
};

void expectState(const char* state, std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(vInscEst(Texto(c.registration), Texto(state)), c.valid ? 1 : 0)
        << "vInscEst(\"" << c.registration << "\", \"" << state << "\")";
}

TEST(StateRegistrations, NineDigitsModulus11) {
  // Weights 9..2 over the first 8 digits, 11 - r, r 0 and 1 giving 0.
  expectState("AM", {
                        {"05.334.305-0", true},  // r 0
                        {"740383540", true},     // r 1
                        {"307915336", true},     // r 5
                        {"053343051", false},    // check digit changed
                        {"740383541", false},
                        {"307915337", false},
                        {"05334305", false},  // 8 digits
                        {"0533430500", false},
                    });
  expectState("CE", {
                        {"06000001-5", true},  // r 6
                        {"355250020", true},   // r 0
                        {"936249510", true},   // r 1, no 06 prefix
                        {"060000016", false},
                        {"355250021", false},
                        {"936249511", false},
                        {"06000001", false},
                    });
  expectState("ES", {
                        {"999.999.99-0", true},  // r 0
                        {"218098260", true},     // r 1
                        {"448142791", true},     // r 10
                        {"999999991", false},
                        {"218098261", false},
                        {"448142792", false},
                        {"9999999900", false},
                    });
  expectState("PB", {
                        {"06000001-5", true},  // r 6
                        {"883611260", true},   // r 0
                        {"833105710", true},   // r 1
                        {"060000014", false},
                        {"883611261", false},
                        {"833105711", false},
                        {"0600000150", false},
                    });
  expectState("PI", {
                        {"01234567-9", true},  // r 2
                        {"607680660", true},   // r 0
                        {"268292230", true},   // r 1
                        {"012345670", false},
                        {"607680661", false},
                        {"268292231", false},
                        {"01234567", false},
                    });
  expectState("SC", {
                        {"251.040.852", true},  // r 9
                        {"707951860", true},    // r 0
                        {"821540220", true},    // r 1
                        {"251040853", false},
                        {"707951861", false},
                        {"821540221", false},
                        {"25104085", false},
                    });
  expectState("SE", {
                        {"27123456-3", true},  // r 8
                        {"323051790", true},   // r 0
                        {"442536810", true},   // r 1
                        {"271234564", false},
                        {"323051791", false},
                        {"442536811", false},
                        {"2712345630", false},
                    });
}

TEST(StateRegistrations, NineDigitsWithPrefix) {
  // 251.040.852 has a right check digit (weights 9..2, modulus 11) but none of these prefixes.
  expectState("AL", {
                        {"24000004-8", true},  // r 3
                        {"246034580", true},   // r 0
                        {"248716310", true},   // r 1
                        {"241000009", true},   // company-type digit 1: not checked (r 2)
                        {"240000049", false},
                        {"246034581", false},
                        {"248716311", false},
                        {"251040852", false},  // prefix
                        {"24000004", false},
                    });
  expectState("MA", {
                        {"12000038-5", true},  // r 6
                        {"12.524713-3", true},
                        {"129937770", true},  // r 0
                        {"128115530", true},  // r 1
                        {"120000386", false},
                        {"129937771", false},
                        {"128115531", false},
                        {"251040852", false},
                        {"12000038", false},
                    });
  expectState("MS", {
                        {"28.519.463-1", true},  // r 10
                        {"282575510", true},     // r 0
                        {"285765060", true},     // r 1
                        {"285194632", false},
                        {"282575511", false},
                        {"285765061", false},
                        {"251040852", false},
                        {"2851946310", false},
                    });
  // Prefix 75: 75-979203-8 is worked in PA's row; 757095690: 7 5 7 0 9 5 6 9 by 9..2 =
  // 63+40+49+45+20+18+18 = 253, r 0, 0.
  expectState("PA", {
                        {"15-999999-5", true},  // r 6
                        {"153392320", true},    // r 0
                        {"156663520", true},    // r 1
                        {"75-979203-8", true},  // r 3
                        {"757095690", true},    // r 0
                        {"159999996", false},
                        {"153392321", false},
                        {"759792039", false},
                        {"251040852", false},
                        {"15999999", false},
                    });
  // Modulus 9 of 1 2 3 4 5 6 7 8 weights, the remainder itself. 250000003 has a right check digit
  // (2 + 10 = 12, mod 9 = 3) but not the prefix 24.
  expectState("RR", {
                        {"24006628-1", true},  // r 1
                        {"245109350", true},   // r 0
                        {"241912805", true},   // r 5
                        {"240066282", false},
                        {"245109351", false},
                        {"250000003", false},
                        {"24006628", false},
                    });
}

TEST(StateRegistrations, TwoCheckDigitsModulus11) {
  // AC and DF weigh the same way: each one's sample has the other's prefix.
  expectState("AC", {
                        {"01.004.823/001-12", true},  // r 10/9
                        {"0129948879500", true},      // r 0/1
                        {"0143172960606", true},      // r 1/5
                        {"0107550952830", true},      // r 8/0
                        {"01.004.823/001-13", false},
                        {"01.004.823/001-02", false},
                        {"0129948879501", false},
                        {"0143172960616", false},
                        {"0107550952831", false},
                        {"0730000100109", false},  // prefix 07
                        {"010048230011", false},   // 12 digits
                    });
  expectState("DF", {
                        {"07.300001.001-09", true},  // r 1/2
                        {"0759713000214", true},
                        {"0728518160500", true},  // r 0/1
                        {"0830222353301", true},  // r 1/10, prefix 08
                        {"0787530866420", true},  // r 9/0
                        {"0730000100108", false},
                        {"0730000100119", false},
                        {"0728518160501", false},
                        {"0830222353311", false},
                        {"0787530866421", false},
                        {"0100482300112", false},  // prefix 01
                        {"07300001001090", false},
                    });
  expectState("PR", {
                        {"123.45678-50", true},  // r 6/1
                        {"90258216-93", true},
                        {"7010435883", true},
                        {"3188895700", true},  // r 0/1
                        {"7685923909", true},  // r 1/2
                        {"8724339450", true},  // r 6/0
                        {"1234567851", false},
                        {"1234567860", false},
                        {"3188895701", false},
                        {"7685923919", false},
                        {"8724339451", false},
                        {"123456785", false},
                    });
  expectState("PE", {
                        {"0321418-40", true},  // r 7/1
                        {"756391300", true},   // r 0/1
                        {"307949605", true},   // r 1/6
                        {"870296930", true},   // r 8/0
                        {"0321418-41", false},
                        {"0321418-50", false},
                        {"756391301", false},
                        {"307949615", false},
                        {"870296931", false},
                        {"03214184", false},
                    });
}

// The older 14-digit form of PE and the 14-digit form of RO: 11 - r, less 10
// when that is 10 or 11, so r 0 gives 1 and r 1 gives 0. Worked by hand:
//  PE 10253611489901: 1 0 2 5 3 6 1 1 4 8 9 9 0 by 5 4 3 2 1 9 8 7 6 5 4 3 2 =
//     5+6+10+3+54+8+7+24+40+36+27 = 220, r 0, 1.
//  PE 37510284488530: 15+28+15+2+18+64+28+24+40+32+15+6 = 287, r 1, 0.
//  PE 35571484170601: 15+20+15+14+1+36+64+28+6+35+18 = 252, r 10, 1.
//  PE 18119003256336: 5+32+3+2+9+21+12+25+24+9+6 = 148, r 5, 6.
//  RO 39768111289030: 3 9 7 6 8 1 1 1 2 8 9 0 3 by 6 5 4 3 2 9 8 7 6 5 4 3 2 =
//     18+45+28+18+16+9+8+7+12+40+36+6 = 243, r 1, 0.
TEST(StateRegistrations, FourteenDigitForms) {
  expectState("PE", {
                        {"18.1.001.0000004-9", true},  // r 2
                        {"18119003256336", true},
                        {"10253611489901", true},  // r 0
                        {"37510284488530", true},  // r 1
                        {"35571484170601", true},  // r 10
                        {"18100100000048", false},
                        {"10253611489900", false},
                        {"37510284488531", false},
                        {"1810010000004", false},
                    });
  expectState("RO", {
                        {"0000000062521-3", true},  // r 8
                        {"52276868902621", true},   // r 0
                        {"39768111289030", true},   // r 1
                        {"05699756880321", true},   // r 10
                        {"00000000625214", false},
                        {"52276868902620", false},
                        {"39768111289031", false},
                        {"101.62521-3", false},  // the older 9-digit form, rewritten in 2000
                        {"0000000625213", false},
                    });
}

TEST(StateRegistrations, OtherLengths) {
  expectState("RJ", {
                        {"99.999.99-3", true},  // r 8
                        {"72716310", true},     // r 0
                        {"50200230", true},     // r 1
                        {"99999994", false},
                        {"72716311", false},
                        {"50200231", false},
                        {"9999999", false},
                        {"999999930", false},
                    });
  expectState("RS", {
                        {"224/3658792", true},  // r 9
                        {"468/0001479", true},  // municipality code above 467
                        {"800/2497099", true},  // newer series
                        {"9304138510", true},   // r 0
                        {"7178941040", true},   // r 1
                        {"2243658793", false},
                        {"9304138511", false},
                        {"7178941041", false},
                        {"224365879", false},
                    });
  // Exactly 11 digits: 130000019 is 0013000001-9 without its zeros.
  expectState("MT", {
                        {"0013000001-9", true},  // r 2
                        {"65991046840", true},   // r 0
                        {"03566229000", true},   // r 1
                        {"00130000018", false},
                        {"65991046841", false},
                        {"03566229001", false},
                        {"130000019", false},
                        {"0013000001", false},
                    });
  // 9 digits with prefix 20, or 10 with weights 10..2.
  expectState("RN", {
                        {"20.040.040-1", true},    // r 10
                        {"202273180", true},       // r 0
                        {"206850620", true},       // r 1
                        {"20.0.040.040-0", true},  // r 1
                        {"2070265390", true},      // r 0
                        {"2037345976", true},      // r 5
                        {"200400402", false},
                        {"202273181", false},
                        {"2000400401", false},
                        {"2070265391", false},
                        {"251040852", false},  // prefix
                        {"20040040", false},
                        {"20004004001", false},
                    });
}

// Modulus 10 for a first (8 digits) or second (9 digits) digit 0 1 2 3 4 5 8,
// modulus 11 for 6 7 9; the last check digit is worked first and the other
// weighs it.
TEST(StateRegistrations, BahiaForms) {
  expectState("BA", {
                        {"123456-63", true},                         // modulus 10, r 4/7
                        {"34457700", true},                          // r 0/0
                        {"612345-57", true},                         // modulus 11, r 6/4
                        {"96566000", true},                          // r 0/1
                        {"77677605", true},                          // r 1/6
                        {"93530760", true},                          // r 5/0
                        {"1000003-06", true},                        // 9 digits, modulus 10, r 0/4
                        {"956360588", true},                         // r 2/2
                        {"077.028.884", true},                       // 9 digits, modulus 11
                        {"063571830", true},   {"374000700", true},  // r 0/1
                        {"277708707", true},                         // r 1/4
                        {"473696270", true},                         // r 4/0
                        {"12345664", false},                         // last check digit changed
                        {"12345673", false},                         // first check digit changed
                        {"34457701", false},   {"61234558", false},   {"96566001", false},
                        {"77677615", false},   {"1000003-16", false}, {"374000701", false},
                        {"473696271", false},  {"1234566", false},    {"1234566300", false},
                    });
}

// The first check digit adds the figures of the products (a 0 after the
// municipality code); the second is modulus 11 over the first 12 digits.
TEST(StateRegistrations, MinasGeraisScheme) {
  expectState("MG", {
                        {"062.307.904/0081", true},  // r 2/10
                        {"702985547.00-02", true},
                        {"6094211994100", true},  // r 0/0
                        {"4374247806100", true},  // r 0/1
                        {"9428262561595", true},  // r 1/6
                        {"0623079040082", false},
                        {"0623079040091", false},
                        {"6094211994110", false},
                        {"4374247806101", false},
                        {"623079040081", false},  // leading zero left out
                    });
}

// The ninth digit checks the first 8 and the twelfth the first 11, each the
// last figure of r (10 giving 0); the rural producer's "P" form checks the
// digit after its first 8.
TEST(StateRegistrations, SaoPauloForms) {
  expectState("SP", {
                        {"110.042.490.114", true},                                                       // r 10/4
                        {"105585790010", true},                                                          // r 0/0
                        {"899810911061", true},                                                          // r 1/1
                        {"222987900570", true},                                                          // r 10/10
                        {"159747256656", true},                                                          // r 6/6
                        {"P-01100424.3/002", true},                                                      // r 3
                        {"p-01100424.3/002", true}, {"P011004243002", true},   {"P172432900663", true},  // r 0
                        {"P344781311206", true},                                                         // r 1
                        {"P441411240289", true},                                                         // r 10
                        {"110042490115", false},    {"110042491114", false},   {"105585790011", false},
                        {"222987900571", false},    {"222987901570", false},   {"P-01100424.4/002", false},
                        {"P441411241289", false},   {"P01100424300", false},  // 11 digits after the P
                        {"01100424.3/002", false},                            // the rural form without its P
                        {"011004243002P", false},   {"PP011004243002", false}, {"11004249011", false},
                        {"1100424901140", false},
                    });
  EXPECT_EQ(vInscEst(Texto("P-01100424.3/002"), Texto("MG")), 0);  // the P is São Paulo's alone
}

// Prefixes 10, 11, 15 and 20 to 29; r 1 gives 1 within 10103105..10119997;
// 11.094.402 takes 0 or 1. 25.266.612-7 is worked by hand: 2 5 2 6 6 6 1 2 by
// 9..2 = 18+40+14+36+30+24+3+4 = 169, r 4, 7.
TEST(StateRegistrations, GoiasForms) {
  expectState("GO", {
                        {"10.987.654-7", true},  // r 4
                        {"106052330", true},     // r 0
                        {"154791130", true},     // r 1 outside the range
                        {"10.103.931-1", true},  // r 1 within the range
                        {"101140770", true},     // r 0 within the range
                        {"110504399", true},     // r 2
                        {"20.105.041-2", true},
                        {"204420750", true},  // r 1
                        {"25.266.612-7", true},
                        {"11.094.402-0", true},
                        {"11.094.402-1", true},  // published as an exception
                        {"109876548", false},
                        {"101039310", false},
                        {"154791131", false},
                        {"101140771", false},
                        {"110944022", false},
                        {"120000385", false},  // prefix 12 (a right check digit)
                        {"10987654", false},
                    });
}

// Inside 03000001..03017000 the sum takes 5 more and r 0 gives 0; inside
// 03017001..03019022 it takes 9 more and r 0 gives 1; above, r 0 gives 0.
TEST(StateRegistrations, AmapaRanges) {
  expectState("AP", {
                        {"03.012.345-9", true},  // first range, r 2
                        {"030001760", true},     // first range, r 0
                        {"030015770", true},     // first range, r 1
                        {"030174921", true},     // second range, r 0
                        {"030183750", true},     // second range, r 1
                        {"030175099", true},     // second range, r 2
                        {"030501830", true},     // above, r 0
                        {"030203040", true},     // above, r 1
                        {"030191599", true},     // above, r 2
                        {"030123458", false},
                        {"030001761", false},
                        {"030174920", false},
                        {"030501831", false},
                        {"251040852", false},  // prefix
                        {"03012345", false},
                    });
}

// 9 digits, or 11 whose third and fourth (01, 02, 03 or 99) are not weighed.
TEST(StateRegistrations, TocantinsForms) {
  expectState("TO", {
                        {"46.650.975-8", true},    // r 3
                        {"786702060", true},       // r 0
                        {"633818810", true},       // r 1
                        {"29.01.022783-6", true},  // r 5
                        {"14013347950", true},     // r 0
                        {"77034323680", true},     // r 1
                        {"32034106890", true},
                        {"29990227836", true},  // type 99
                        {"466509759", false},
                        {"786702061", false},
                        {"29010227837", false},
                        {"14013347951", false},
                        {"29040227836", false},  // type 04
                        {"2901022783", false},
                        {"4665097580", false},
                    });
}

TEST(StateRegistrations, EmptyOrExempt) {
  for (const char* state : {"SP", "AM", "EX", "XX", ""}) {
    EXPECT_EQ(vInscEst(Texto(""), Texto(state)), 1) << state;
    EXPECT_EQ(vInscEst(nullptr, Texto(state)), 1) << state;
    EXPECT_EQ(vInscEst(Texto("   "), Texto(state)), 1) << state;
  }
  EXPECT_EQ(vInscEst(nullptr, nullptr), 1);
  for (const char* exempt : {"ISENTO", "isento", "  Isento  "}) {
    EXPECT_EQ(vInscEst(Texto(exempt), Texto("SP")), 1) << exempt;
    EXPECT_EQ(vInscEst(Texto(exempt), Texto("to")), 1) << exempt;
    for (const char* state : {"EX", "XX", ""}) EXPECT_EQ(vInscEst(Texto(exempt), Texto(state)), 0) << state;
  }
  for (const char* notExempt : {"ISENTA", "ISENTO.", "I S E N T O", "ISENT"})
    EXPECT_EQ(vInscEst(Texto(notExempt), Texto("SP")), 0) << notExempt;
}

TEST(StateRegistrations, StateIsReadAsTheStateCodeValidatorReadsIt) {
  for (const char* state : {"SP", "sp", "Sp", "  SP  ", "SP|", "S|P", "\tSP\r\n"})
    EXPECT_EQ(vInscEst(Texto("110.042.490.114"), Texto(state)), 1) << state;
  for (const char* state : {"S P", "SPX", "S", "EX", "ex", "XX", "", "|"})
    EXPECT_EQ(vInscEst(Texto("110.042.490.114"), Texto(state)), 0) << state;
  EXPECT_EQ(vInscEst(Texto("110.042.490.114"), nullptr), 0);
  // A valid registration of one state is not one of another.
  EXPECT_EQ(vInscEst(Texto("062.307.904/0081"), Texto("SP")), 0);
}

TEST(StateRegistrations, OnlyTheMaskIsIgnored) {
  expectState("SP", {
                        {"110042490114", true},
                        {" 110.042.490.114 ", true},
                        {"\t110042490114\r\n", true},  // characters 0..32 around it
                        {"110 042 490 114", true},
                        {"110-042/490.114", true},
                        {"110,042,490,114", false},
                        {"110042490114x", false},
                        {"110\t042490114", false},
                        {"IE 110042490114", false},
                        {"./-", false},
                        {"0110042490114", false},  // no zero-filling
                        {"110042490114110042490114", false},
                    });
}

}  // namespace
}  // namespace zt
