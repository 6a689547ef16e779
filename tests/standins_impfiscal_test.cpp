// The simulated fiscal printer through its exports: its answers from
// "ImpFiscal.ini" beside the driver, the statuses the INI forces, and the
// management reports as the paper roll "Bobina.txt" receives them.
#include <array>

#include "ImpFiscal.h"
#include "printer_folder.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

// Every test starts from a driver folder without INI or roll (see PrinterFolder).
class Printer : public ::testing::Test {
 protected:
  static void setIni(const std::vector<std::string>& lines) { PrinterFolder::setIni(lines); }
  static std::string roll() { return PrinterFolder::roll(); }

  PrinterFolder folder_;
};

// A buffer as the demonstration program fills it before a call: blanks, and
// marks past the width so a write beyond it shows.
template <std::size_t Width>
struct Buffer {
  // Four guard bytes sit past Width, so a Buffer<18> holds 22 bytes: the first 18 blanks and the
  // last four '#'.
  std::array<char, Width + 4> bytes;
  Buffer() {
    // The whole array is filled with '#' before the first Width bytes are blanked, so only the
    // tail keeps the marks.
    bytes.fill('#');
    std::fill_n(bytes.begin(), Width, ' ');
  }
  std::string text() const { return std::string(bytes.data(), Width); }
  // A write of Width+1 bytes, such as a terminator after 18 digits, would overwrite the first '#'
  // and fail this check.
  bool untouchedPastWidth() const { return std::string(bytes.data() + Width, 4) == "####"; }
};
using GrandTotalBuffer = Buffer<18>;
using SerialBuffer = Buffer<20>;

TEST_F(Printer, GrandTotalAndSerialNumberComeFromTheIni) {
  const struct {
    const char* grandTotal;
    const char* answeredTotal;
    std::string serial;
    std::string answeredSerial;
  } cases[] = {
      {"12345678", "000000000012345678", "ZT0101", "ZT0101              "},
      {"123456789012345678", "123456789012345678", "ABCDEFGHIJ0123456789", "ABCDEFGHIJ0123456789"},
      {"0", "000000000000000000", "Nº 7"_cp, "Nº 7                "_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grandTotal);
    setIni({std::string("GrandeTotal=") + c.grandTotal, "NumeroSerie=" + c.serial});
    GrandTotalBuffer total;
    SerialBuffer serial;
    EXPECT_EQ(ImpFiscal_GrandeTotal(total.bytes.data()), 1);
    EXPECT_EQ(ImpFiscal_NumeroSerieMFD(serial.bytes.data()), 1);
    // The total is right-aligned with leading zeros to 18 digits ("12345678" becomes ten zeros
    // then those eight), and the serial is left-aligned with trailing blanks to 20.
    EXPECT_EQ(total.text(), c.answeredTotal);
    EXPECT_EQ(serial.text(), c.answeredSerial);
    EXPECT_TRUE(total.untouchedPastWidth());
    EXPECT_TRUE(serial.untouchedPastWidth());
  }
}

TEST_F(Printer, MalformedValuesAreExecutionErrorsThatLeaveTheBuffer) {
  const struct {
    const char* what;
    std::vector<std::string> ini;
  } cases[] = {
      {"values that are no grand total or too long", {"GrandeTotal=12.50", "NumeroSerie=ZT01234567890123456789"}},
      {"values too long", {"GrandeTotal=1234567890123456789", "NumeroSerie=ZT01234567890123456789"}},
      {"values missing", {"Outro=1"}},
      {"status not a number", {"GrandeTotal=1", "NumeroSerie=ZT1", "Retorno=um"}},
  };
  // Each case makes both calls answer -1. "12.50" holds a non-digit, 19 digits exceed 18, a
  // 22-character serial exceeds 20, a missing key leaves nothing to answer, and a Retorno that is
  // not a number fails both even though the values are valid.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setIni(c.ini);
    GrandTotalBuffer total;
    SerialBuffer serial;
    EXPECT_EQ(ImpFiscal_GrandeTotal(total.bytes.data()), -1);
    EXPECT_EQ(ImpFiscal_NumeroSerieMFD(serial.bytes.data()), -1);
    // The buffers still hold only the constructor's blanks, so a failing call writes nothing into
    // them.
    EXPECT_EQ(total.text(), std::string(18, ' '));
    EXPECT_EQ(serial.text(), std::string(20, ' '));
  }
  // With valid values in the INI, the null buffer alone accounts for the -2.
  setIni({"GrandeTotal=1", "NumeroSerie=ZT1"});
  EXPECT_EQ(ImpFiscal_GrandeTotal(nullptr), -2);
  EXPECT_EQ(ImpFiscal_NumeroSerieMFD(nullptr), -2);
}

// Every status the demonstration program tells apart, and some it does not:
// each function answers it and does nothing else.
TEST_F(Printer, ForcedStatusIsAnsweredByEveryFunction) {
  // The status 2 is none the demonstration program tells apart, yet it is answered as it stands,
  // like 0 and the negatives.
  for (const int32_t status : {0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, 2}) {
    SCOPED_TRACE(status);
    setIni({"GrandeTotal=12345678", "NumeroSerie=ZT0101", "Retorno=" + std::to_string(status)});
    GrandTotalBuffer total;
    SerialBuffer serial;
    EXPECT_EQ(ImpFiscal_GrandeTotal(total.bytes.data()), status);
    EXPECT_EQ(ImpFiscal_NumeroSerieMFD(serial.bytes.data()), status);
    EXPECT_EQ(ImpFiscal_RelatorioGerencial("Linha\r\n"), status);
    EXPECT_EQ(ImpFiscal_FechaRelatorioGerencial(), status);
    EXPECT_EQ(total.text(), std::string(18, ' '));
    EXPECT_EQ(serial.text(), std::string(20, ' '));
    // Under a forced status no report text is printed, so no roll file comes into being.
    EXPECT_EQ(roll(), "<missing>");
  }
}

TEST_F(Printer, OneFunctionsStatusTakesThePlaceOfTheGeneralOne) {
  // The demonstration's update with the grand total failing and the serial number read.
  setIni({"GrandeTotal=12345678", "NumeroSerie=ZT0101", "Retorno=1", "Retorno.GrandeTotal=0"});
  GrandTotalBuffer total;
  SerialBuffer serial;
  EXPECT_EQ(ImpFiscal_GrandeTotal(total.bytes.data()), 0);
  EXPECT_EQ(ImpFiscal_NumeroSerieMFD(serial.bytes.data()), 1);
  EXPECT_EQ(total.text(), std::string(18, ' '));
  EXPECT_EQ(serial.text(), "ZT0101              ");

  // The same buffers are reused. The total is still blank from the failed call above, so its
  // digits must come from this call. The serial already holds ZT0101 and is not checked again.
  setIni({"GrandeTotal=12345678", "NumeroSerie=ZT0101", "Retorno=-6", "Retorno.GrandeTotal=1"});
  EXPECT_EQ(ImpFiscal_GrandeTotal(total.bytes.data()), 1);
  EXPECT_EQ(ImpFiscal_NumeroSerieMFD(serial.bytes.data()), -6);
  EXPECT_EQ(total.text(), "000000000012345678");
}

TEST_F(Printer, WithoutTheIniEveryFunctionAnswersMinusFour) {
  GrandTotalBuffer total;
  SerialBuffer serial;
  // With no INI beside the driver, every export answers -4 and changes neither the buffers nor the
  // roll.
  EXPECT_EQ(ImpFiscal_GrandeTotal(total.bytes.data()), -4);
  EXPECT_EQ(ImpFiscal_NumeroSerieMFD(serial.bytes.data()), -4);
  EXPECT_EQ(ImpFiscal_RelatorioGerencial("Linha\r\n"), -4);
  EXPECT_EQ(ImpFiscal_FechaRelatorioGerencial(), -4);
  EXPECT_EQ(total.text(), std::string(18, ' '));
  EXPECT_EQ(roll(), "<missing>");
}

// The demonstration's "Meios de Pagamento" report, call for call.
TEST_F(Printer, ManagementReportOnThePaperRoll) {
  // Retorno=1 is the success answer, so the texts really reach the roll.
  setIni({"Retorno=1"});
  // The leading CR LF becomes an empty first line, the "" in the expected list.
  EXPECT_EQ(ImpFiscal_RelatorioGerencial("\r\n---------- MEIOS DE PAGAMENTO ----------\r\n"), 1);
  EXPECT_EQ(ImpFiscal_RelatorioGerencial("21/10/11 - Dinheiro: 129.47;\r\n21/10/11 - Cheque: 98.55;\r\n"
                                         "21/10/11 - Cartão: 564.36;\r\n21/10/11 - Outros: 52.00;\r\n"
                                         "Sub-Total: 844.38;\r\n"_cp.c_str()),
            1);
  // A text without a line end is still printed as a whole line once the report closes.
  EXPECT_EQ(ImpFiscal_RelatorioGerencial("Total: 844.38"), 1);
  EXPECT_EQ(ImpFiscal_FechaRelatorioGerencial(), 1);
  const std::string expected = PrinterFolder::printedReport(
      {"", "---------- MEIOS DE PAGAMENTO ----------", "21/10/11 - Dinheiro: 129.47;", "21/10/11 - Cheque: 98.55;",
       "21/10/11 - Cartão: 564.36;"_cp, "21/10/11 - Outros: 52.00;", "Sub-Total: 844.38;", "Total: 844.38"});
  EXPECT_EQ(roll(), expected);

  // Closed: a second close finds no report; the next text opens a new one below.
  EXPECT_EQ(ImpFiscal_FechaRelatorioGerencial(), -1);
  // After the second close has answered -1, this text opens a fresh report that is appended below
  // the first on the same roll.
  EXPECT_EQ(ImpFiscal_RelatorioGerencial("Segundo"), 1);
  EXPECT_EQ(ImpFiscal_FechaRelatorioGerencial(), 1);
  EXPECT_EQ(roll(), expected + PrinterFolder::printedReport({"Segundo"}));
}

TEST_F(Printer, LinesKeepTheirColumnsAndLongLinesGoOnBelow) {
  // An empty INI still exists, so the calls do not answer -4, and with no Retorno set they answer
  // 1.
  setIni({});
  const std::string title = "            Parâmetros de Configuração          "_cp;
  const std::string yesNo = "Pré-Venda                                    NÃO"_cp;
  const std::string shortOne = "Criptografado:                              NÃO"_cp;
  const std::string longOne = std::string(48, '=') + "123456789012";
  // These sizes are counted in bytes after the _cp conversion, so the 48-column limit checked
  // below is a byte count.
  ASSERT_EQ(title.size(), 48u);
  ASSERT_EQ(shortOne.size(), 47u);
  // "Não Coincidência " has no line end, so the next call's "GT" continues that same line.
  EXPECT_EQ(ImpFiscal_RelatorioGerencial(("\r\n" + title + "\r\n" + yesNo + "\r\nNão Coincidência "_cp).c_str()), 1);
  EXPECT_EQ(ImpFiscal_RelatorioGerencial(("GT\r\n" + shortOne + "\r\n" + longOne).c_str()), 1);
  EXPECT_EQ(ImpFiscal_FechaRelatorioGerencial(), 1);
  // longOne is 60 bytes long: the first 48 stay on one line and the remaining 12 go on the line
  // below.
  EXPECT_EQ(roll(), PrinterFolder::printedReport(
                        {"", title, yesNo, "Não Coincidência GT"_cp, shortOne, std::string(48, '='), "123456789012"}));
  for (const std::string& line : linesOf(roll())) EXPECT_LE(line.size(), 48u) << line;
}

TEST_F(Printer, FailingCloseLeavesTheReportOpen) {
  // The forced 0 applies only to the close, so the text is printed and the report stays open.
  setIni({"Retorno.FechaRelatorioGerencial=0"});
  EXPECT_EQ(ImpFiscal_RelatorioGerencial("Primeira\r\n"), 1);
  EXPECT_EQ(ImpFiscal_FechaRelatorioGerencial(), 0);
  // Once the override is removed, the next text joins the still-open report, so the roll shows a
  // single report holding both lines.
  setIni({});
  EXPECT_EQ(ImpFiscal_RelatorioGerencial("Segunda\r\n"), 1);
  EXPECT_EQ(ImpFiscal_FechaRelatorioGerencial(), 1);
  EXPECT_EQ(roll(), PrinterFolder::printedReport({"Primeira", "Segunda"}));
}

TEST_F(Printer, NothingToCloseOrNoTextIsRefused) {
  setIni({});
  // With no report open, the close answers -1, a null text answers -2, and neither call creates
  // the roll.
  EXPECT_EQ(ImpFiscal_FechaRelatorioGerencial(), -1);
  EXPECT_EQ(ImpFiscal_RelatorioGerencial(nullptr), -2);
  EXPECT_EQ(roll(), "<missing>");
}

}  // namespace
}  // namespace zt
