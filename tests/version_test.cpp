// Versao_ZELTRA: the release version, copied as UltimoRegistro_ZELTRA copies
// its text, and the same as the header's ZELTRAGEN_VERSION and the project's
// version (ZELTRA_PROJECT_VERSION, given by the build from project()).
#include <gtest/gtest.h>

#include <string>

#include "ZeltraGen.h"

namespace {

TEST(Version, IsTheProjectsAndTheHeadersAndInfoVersaoStays100) {
  EXPECT_STREQ(ZELTRAGEN_VERSION, ZELTRA_PROJECT_VERSION);
  char buffer[32] = {};
  EXPECT_EQ(Versao_ZELTRA(buffer, sizeof buffer), static_cast<int32_t>(std::string(ZELTRA_PROJECT_VERSION).size()));
  EXPECT_STREQ(buffer, ZELTRA_PROJECT_VERSION);
  EXPECT_EQ(Info_Versao(), 100);
}

TEST(Version, IsCutToTheBufferNulIncludedAndAnswersItsFullLength) {
  const std::string version = ZELTRAGEN_VERSION;
  const auto full = static_cast<int32_t>(version.size());
  const struct {
    int32_t size;
    std::string copied;  // what the buffer holds before the NUL
  } cases[] = {{1, ""}, {3, version.substr(0, 2)}, {full, version.substr(0, version.size() - 1)}, {full + 1, version}};
  for (const auto& c : cases) {
    std::string buffer(40, '#');
    EXPECT_EQ(Versao_ZELTRA(buffer.data(), c.size), full) << c.size;
    EXPECT_EQ(buffer.substr(0, c.copied.size() + 1), c.copied + '\0') << c.size;
    EXPECT_EQ(buffer.find_first_not_of('#', c.copied.size() + 1), std::string::npos) << "written past the buffer";
  }
  std::string untouched(8, '#');
  EXPECT_EQ(Versao_ZELTRA(nullptr, 10), full);
  EXPECT_EQ(Versao_ZELTRA(untouched.data(), 0), full);
  EXPECT_EQ(Versao_ZELTRA(untouched.data(), -5), full);
  EXPECT_EQ(untouched, std::string(8, '#'));
}

}  // namespace
