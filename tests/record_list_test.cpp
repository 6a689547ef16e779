// The record list against what callers and the engine see: every exported
// writer takes, as the public header declares it, the arguments of its layout,
// and every row of the list reaches its own layout by its code.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "ZeltraGen.h"
#include "engine/record_types.h"
#include "records/record_index.h"

namespace zt {
namespace {

template <typename... Texts>
constexpr std::size_t parametersOf(int32_t(ZELTRA_CALL*)(Texts...)) {
  return sizeof...(Texts);
}

struct Writer {
  std::string_view code;
  std::size_t declared;  // parameters of the header's prototype
};

constexpr Writer kWriters[] = {
#define ZT_WRITER_ROW(code, arguments, role, occurrence) {#code, parametersOf(&Registro##code)},
    ZG_RECORD_TYPES(ZT_WRITER_ROW)
#undef ZT_WRITER_ROW
};

TEST(RecordList, EveryWriterTakesTheArgumentsOfItsLayout) {
  ASSERT_EQ(std::size(kWriters), zg::recordIndex().size());
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(std::string(writer.code));
    const zg::RecordLayout* layout = zg::findRecordLayout(writer.code);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->code, writer.code);
    EXPECT_EQ(layout->argumentCount(), writer.declared);
    EXPECT_EQ(zg::findRecordType(writer.code)->argumentCount, writer.declared);
  }
}

// The roles zeltra reads from the list: a block is its header, its details and
// its trailer, in this order, or details alone (blocks A and R); a free record
// is a block of its own.
TEST(RecordList, EveryBlockIsFramedByItsHeaderAndTrailer) {
  const std::span<const zg::RecordType> types = zg::kRecordTypes;
  for (std::size_t first = 0, end = 0; first < types.size(); first = end) {
    const char letter = types[first].code.front();
    while (end < types.size() && types[end].code.front() == letter) ++end;
    const std::span<const zg::RecordType> block = types.subspan(first, end - first);
    SCOPED_TRACE(std::string("block ") + letter);
    const auto roleAt = [&](std::size_t i) { return block[i].role; };
    if (roleAt(0) == zg::RecordRole::Free) {
      EXPECT_EQ(block.size(), 1u);
      continue;
    }
    const bool framed = roleAt(0) == zg::RecordRole::Header;
    EXPECT_EQ(roleAt(block.size() - 1) == zg::RecordRole::Trailer, framed);
    const std::size_t innerFirst = framed ? 1 : 0, innerEnd = framed ? block.size() - 1 : block.size();
    EXPECT_LT(innerFirst, innerEnd) << "a block without details";
    for (std::size_t i = innerFirst; i < innerEnd; ++i) EXPECT_EQ(roleAt(i), zg::RecordRole::Detail) << block[i].code;
  }
}

}  // namespace
}  // namespace zt
