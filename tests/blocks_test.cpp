// The blocks made from the record list: their order, and each one's opening
// record and trailer, as the register file prescribes them.
#include "engine/blocks.h"

#include <gtest/gtest.h>

#include <string>

namespace zt {
namespace {

TEST(Blocks, FollowTheRecordListInTheirPrescribedOrder) {
  const zg::Block expected[] = {
      {'A', "", ""},     {'D', "D1", "D9"}, {'E', "E1", "E9"}, {'P', "P1", "P9"}, {'R', "", ""},
      {'C', "C1", "C9"}, {'N', "N1", "N9"}, {'T', "T1", "T9"}, {'F', "F1", "F9"}, {'M', "M1", "M9"},
      {'L', "L1", "L9"}, {'G', "G1", "G9"}, {'B', "B1", "B9"}, {'U', "U1", ""},
  };
  ASSERT_EQ(zg::kBlockCount, std::size(expected));
  for (std::size_t i = 0; i < zg::kBlockCount; ++i) {
    SCOPED_TRACE(std::string(1, expected[i].letter));
    EXPECT_EQ(zg::kBlocks[i].letter, expected[i].letter);
    EXPECT_EQ(zg::kBlocks[i].opening, expected[i].opening);
    EXPECT_EQ(zg::kBlocks[i].trailer, expected[i].trailer);
  }
}

TEST(Blocks, ARecordCodeFindsItsBlockByItsLetter) {
  static_assert(zg::blockIndexOf("A2") == 0);
  EXPECT_EQ(zg::kBlocks[zg::blockIndexOf("R03")].letter, 'R');
  EXPECT_EQ(zg::kBlocks[zg::blockIndexOf("F3")].trailer, "F9");
  EXPECT_EQ(zg::kBlocks[zg::blockIndexOf("U1")].opening, "U1");
  for (const char* unknown : {"X1", "a2", ""}) EXPECT_EQ(zg::blockIndexOf(unknown), zg::kBlockCount) << unknown;
}

}  // namespace
}  // namespace zt
