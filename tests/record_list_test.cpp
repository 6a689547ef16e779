// The record list against what callers and the engine see: every exported
// writer takes, as the public header declares it, the arguments of its layout,
// and every row of the list reaches its own layout by its code.
#include <gtest/gtest.h>

#include <regex>
#include <span>
#include <string>
#include <string_view>

#include "ZeltraGen.h"
#include "engine/record_types.h"
#include "platform/cp1252.h"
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

// What the layouts say of their fields besides the format, against what the
// descriptions of all of them state: the decimals of "com duas casas
// decimais" (or three), none where no decimals are stated, and the state
// registrations, which zeltra checks by state, where the description names one.
TEST(RecordList, EveryLayoutCarriesTheDecimalsAndStateRegistrationsItsDescriptionsState) {
  const std::regex stated("com (duas|três|2|3) casas decimais");
  std::size_t withDecimals = 0, registrations = 0;
  for (const zg::RecordType& type : zg::kRecordTypes) {
    const zg::RecordLayout* layout = zg::findRecordLayout(type.code);
    ASSERT_NE(layout, nullptr);
    for (std::size_t i = 0; i < layout->fields.size(); ++i) {
      const zg::FieldLayout& field = layout->fields[i];
      const std::string description = zg::toUtf8(field.description);
      SCOPED_TRACE(std::string(type.code) + " field " + std::to_string(i) + ": " + description);
      std::smatch match;
      const int decimals = !std::regex_search(description, match, stated) ? 0
                           : match[1] == "duas" || match[1] == "2"        ? 2
                                                                          : 3;
      EXPECT_EQ(field.decimals, decimals);
      withDecimals += decimals != 0;
      const bool registration = description.starts_with("Inscrição Estadual") || description.starts_with("IE ");
      EXPECT_EQ(field.holds == zg::FieldContent::StateRegistration, registration);
      registrations += registration;
    }
  }
  // Not a vacuous pass: the amounts of blocks A, D, R, T, G, M, L... and the registrations of every header and trailer.
  EXPECT_GT(withDecimals, 40u);
  EXPECT_GT(registrations, 25u);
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
