// The single-occurrence test of the block headers, trailers and the detail
// records of blocks D, E, P and N, with every row marked as single: each
// writer refuses its second accepted record, except E3, which a session may
// write again whenever the stock is updated. The session's own table marks no
// row, so this is seen only through a session of the test's own.
#include <map>

#include "engine/session.h"
#include "records/records.h"
#include "records_general_kit.h"

namespace zt {
namespace {

class SingleOccurrence : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    session_.setNoticeSink({[](const char*, void*) {}, nullptr});
    ASSERT_EQ(session_.start(dirText_, dirText_), 0);
    for (int row = 1; row < zg::RecordTypeTable::kRows; ++row)
      session_.recordTypes().row(row).singleOccurrenceMark = "1";
  }
  int32_t writeRecord(const zg::RecordLayout& layout, const Arguments& arguments) {
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return session_.writeRecord(layout, views).accepted() ? 0 : -1;
  }
  zg::Session session_;
};

TEST_F(SingleOccurrence, EveryWriterButE3RefusesASecondRecord) {
  const Arguments header = {kCnpj, kStateRegistration, "1235687", "Razao Social"};
  const Arguments trailer = {kCnpj, kStateRegistration};
  const std::vector<std::pair<const zg::RecordLayout*, Arguments>> records = {
      {&zg::kRecordD1, header},
      {&zg::kRecordD2,
       {kCnpj, "BE0912", "A", "ECF-IF", "ZELTRA", "ZX-100", "1234", "2011-0042", "28/08/2011", "Pedido", "1500", "1235",
        "001", "Maria", kCpf}},
      {&zg::kRecordD3,
       {"42", "28/08/2011", "1", "789100", "Parafuso", "2000", "UN", "150", "0", "0", "300", "T1800", "N"}},
      {&zg::kRecordD9, trailer},
      {&zg::kRecordE1, header},
      {&zg::kRecordE2, {kCnpj, "789100", "Parafuso", "UN", "+", "12,000"}},
      {&zg::kRecordE9, trailer},
      {&zg::kRecordP1, header},
      {&zg::kRecordP2, {kCnpj, "789100", "Parafuso", "UN", "A", "T", "T", "1800", "150"}},
      {&zg::kRecordP9, trailer},
      {&zg::kRecordC1, header},
      {&zg::kRecordC9, trailer},
      {&zg::kRecordN1, header},
      {&zg::kRecordN2, {"12548", "Zeltra Caixa", "300"}},
      {&zg::kRecordN3, {"ZeltraCaixa.exe", "9e107d9d372bb6826bd81d3542a419d6"}},
      {&zg::kRecordN9, trailer},
      {&zg::kRecordT1, header},
      {&zg::kRecordT9, trailer},
      {&zg::kRecordF1, header},
      {&zg::kRecordF9, trailer},
      {&zg::kRecordM1, header},
      {&zg::kRecordM9, trailer},
      {&zg::kRecordL1, header},
      {&zg::kRecordL9, trailer},
      {&zg::kRecordG1, header},
      {&zg::kRecordG9, trailer},
      {&zg::kRecordB1, header},
      {&zg::kRecordB9, trailer},
      {&zg::kRecordU1, header},
  };
  for (const auto& [layout, arguments] : records) {
    const std::string writer = "Registro" + std::string(layout->code);
    ASSERT_EQ(writeRecord(*layout, arguments), 0) << writer;
    ASSERT_EQ(writeRecord(*layout, arguments), -1) << writer;
    EXPECT_EQ(lastErrors(errorFile()),
              std::vector<std::string>{"-1   Só deve haver 1(um) "_cp + writer + " no arquivo do ZELTRA :: Função "_cp +
                                       writer + " chamada mais de 1(uma) vez"})
        << writer;
  }

  const Arguments e3 = {"BE0912", "A", "ECF-IF", "ZELTRA", "ZX-100", "28/08/2011", "15:35:22"};
  EXPECT_EQ(writeRecord(zg::kRecordE3, e3), 0);
  EXPECT_EQ(writeRecord(zg::kRecordE3, e3), 0);
  EXPECT_EQ(session_.recordTypes().row(session_.recordTypes().index("E3")).okCount, 2);
}

}  // namespace
}  // namespace zt
