// The statistics table that closing a session appends to the log file.
#include "testkit/testkit.h"

namespace zt {
namespace {

// Every expected log starts with the title (converted to Windows-1252 by _cp), a blank line, the
// tab-separated column header and a 53-dash rule, each ended by CR LF.
const std::string kHead =
    crlf({"Estastísticas dos Registros:"_cp, "", "REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL", std::string(53, '-')});
// The same rule again, closing the per-record rows before the Total row.
const std::string kRule = std::string(53, '-') + "\r\n";

// Only the third text varies: the tests pass "1" and "2" where the writer returns 0, and "9" where
// it returns -1.
int32_t a2(const char* type) { return RegistroA2(Texto("28/08/2011"), Texto("Dinheiro"), Texto(type), Texto("100")); }

using Statistics = LibraryTest;

TEST_F(Statistics, EmptySessionHasNoRowsAndZeroTotals) {
  ASSERT_EQ(start(), 0);
  Finaliza_ZELTRA();
  EXPECT_EQ(logFile(), kHead + kRule + crlf({"Total\t\t0\t0\t0\t0,00%\t0"}));
}

TEST_F(Statistics, FiveAcceptedAndOneRejected) {
  ASSERT_EQ(start(), 0);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(a2("1"), 0);
  // One error out of six records gives 1 / 6 = 16,67%, written with a decimal comma.
  ASSERT_EQ(a2("9"), -1);
  Finaliza_ZELTRA();
  EXPECT_EQ(logFile(),
            kHead + crlf({"Registro A2\t5\t0\t1\t16,67%\t6"}) + kRule + crlf({"Total\t\t5\t0\t1\t16,67%\t6"}));
}

TEST_F(Statistics, OnlyRejectedRecordsAreAHundredPercent) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(a2("9"), -1);
  ASSERT_EQ(a2("9"), -1);
  Finaliza_ZELTRA();
  EXPECT_EQ(logFile(),
            kHead + crlf({"Registro A2\t0\t0\t2\t100,00%\t2"}) + kRule + crlf({"Total\t\t0\t0\t2\t100,00%\t2"}));
}

TEST_F(Statistics, ObservedRecordsAreCountedOncePerRecord) {
  ASSERT_EQ(start(), 0);
  // Two over-long fields make one observed record.
  ASSERT_EQ(RegistroA2(Texto("28/08/2011"), Texto(std::string(30, 'x')), Texto("1"), Texto(std::string(14, '1'))), 0);
  // This record is rejected and also observed, so it counts in both OBS and ERROS: OK 7 plus ERROS
  // 1 makes TOTAL 8, while OBS 2 stays outside that sum.
  ASSERT_EQ(RegistroA2(Texto("28/08/2011"), Texto(std::string(30, 'x')), Texto("5"), Texto("1")), -1);
  for (int i = 0; i < 6; ++i) ASSERT_EQ(a2("2"), 0);
  Finaliza_ZELTRA();
  // 1 / 8 = 12,50%
  EXPECT_EQ(logFile(),
            kHead + crlf({"Registro A2\t7\t2\t1\t12,50%\t8"}) + kRule + crlf({"Total\t\t7\t2\t1\t12,50%\t8"}));
}

}  // namespace
}  // namespace zt
