// A full disk under Windows: tests/full_disk_under_wine.sh runs this program
// under Wine with a file-size limit of ZELTRA_FILE_SIZE_LIMIT bytes, the
// limit a Linux process can be given (SIGXFSZ ignored, so a write past it
// is cut short). A write cut short must be taken back, so the register file
// never ends in a part of a line. Without the limit the files grow whole and
// the test fails: it cannot pass by not being limited.
#include <cstdlib>
#include <string>

#include "numbered_records.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

using FullDisk = LibraryTest;

TEST_F(FullDisk, AWriteCutShortIsTakenBackAndEachFailedWriteGivesItsNotice) {
  const char* limitText = std::getenv("ZELTRA_FILE_SIZE_LIMIT");
  ASSERT_NE(limitText, nullptr) << "run through tests/full_disk_under_wine.sh";
  // Room for 10.5 lines: the eleventh fits only in part, the rejected
  // record's account not at all.
  ASSERT_EQ(std::strtoul(limitText, nullptr, 10), 10 * kLineBytes + kLineBytes / 2);

  ASSERT_EQ(start(), 0);
  std::string results;
  for (int n = 0; n < 12; ++n) results += std::to_string(numberedA2(n)) + " ";
  results += std::to_string(rejectedA2());
  // The lines that do not fit are rejected: the record counts and its trailer count only whole lines.
  EXPECT_EQ(results, "0 0 0 0 0 0 0 0 0 0 -1 -1 -1");

  const std::string registerNotice = kWriteError + libraryPath(dirText_, "ZELTRA.txt");
  const std::string errorNotice = kWriteError + libraryPath(dirText_, "erro.txt");
  EXPECT_EQ(notices_, (std::vector<std::string>{registerNotice, registerNotice, errorNotice}));
  expectNumberedLines(registerFile(), 0, 10);
  const std::string errors = errorFile();
  EXPECT_TRUE(errors.empty() || errors == "<missing>") << errors.size() << " bytes of a cut account";
}

}  // namespace
}  // namespace zt
