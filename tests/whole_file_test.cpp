// A whole register file: every block in the prescribed order with a few detail
// records each, trailers counting them, then the statistics row by row. The
// three files must come out byte for byte the same on every build: they are
// compared with the copies kept under tests/data/whole_file.
#include <cstdlib>

#include "testkit/samples.h"
#include "testkit/testkit.h"
#include "testkit/writers.h"

namespace zt {
namespace {

struct Step {
  std::string code;
  int accepted;   // records written with the accepted sample
  int rejected;   // records written with every argument empty, rejected
  bool observed;  // the sample has a value longer than its field
};

// Headers, details and trailers in file order. Only A2 and the detail types
// that check something can be rejected by empty arguments.
// clang-format off
const std::vector<Step> kScenario = {
    {"A2", 2, 1, false},
    {"D1", 1, 0, false}, {"D2", 2, 0, false}, {"D3", 3, 0, false}, {"D9", 1, 0, false},
    {"E1", 1, 0, false}, {"E2", 2, 1, false}, {"E3", 1, 0, false}, {"E9", 1, 0, false},
    {"P1", 1, 0, false}, {"P2", 2, 1, false}, {"P9", 1, 0, false},
    {"R01", 1, 1, false}, {"R02", 1, 0, false}, {"R03", 2, 0, false}, {"R04", 1, 1, false},
    {"R05", 2, 1, false}, {"R06", 1, 0, false}, {"R07", 1, 1, true},
    {"C1", 1, 0, false}, {"C2", 2, 1, false}, {"C9", 1, 0, false},
    {"N1", 1, 0, false}, {"N2", 1, 0, false}, {"N3", 3, 0, false}, {"N9", 1, 0, false},
    {"T1", 1, 0, false}, {"T2", 1, 1, true}, {"T9", 1, 0, false},
    {"F1", 1, 0, false}, {"F2", 2, 0, true}, {"F3", 1, 0, true}, {"F9", 1, 0, false},
    {"M1", 1, 0, false}, {"M2", 1, 1, true}, {"M9", 1, 0, false},
    {"L1", 1, 0, false}, {"L2", 1, 1, true}, {"L9", 1, 0, false},
    {"G1", 1, 0, false}, {"G2", 2, 1, false}, {"G9", 1, 0, false},
    {"B1", 1, 0, false}, {"B2", 1, 1, false}, {"B9", 1, 0, false},
    {"U1", 1, 0, false},
};
// clang-format on

int acceptedOf(const std::string& code) {
  for (const Step& step : kScenario)
    if (step.code == code) return step.accepted;
  return 0;
}

std::string count6(int n) {
  std::string digits = std::to_string(n);
  return std::string(6 - digits.size(), '0') + digits;
}

class WholeFile : public LibraryTest {
 protected:
  void writeScenario() {
    ASSERT_EQ(start(), 0);
    for (const Step& step : kScenario) {
      for (int i = 0; i < step.accepted; ++i) ASSERT_EQ(write(step.code, samples::of(step.code)), 0) << step.code;
      for (int i = 0; i < step.rejected; ++i)
        ASSERT_EQ(write(step.code, Arguments(samples::of(step.code).size())), -1) << step.code;
    }
    Finaliza_ZELTRA();
  }
};

TEST_F(WholeFile, BlocksInOrderTrailersCountAndStatisticsRowByRow) {
  writeScenario();
  EXPECT_TRUE(notices_.empty());
  const std::vector<std::string> lines = linesOf(registerFile());
  int total = 0;
  for (const Step& step : kScenario) total += step.accepted;
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(total));

  // Each line opens with its record code, in scenario order; each trailer carries its counts.
  std::size_t at = 0;
  for (const Step& step : kScenario) {
    for (int i = 0; i < step.accepted; ++i, ++at) {
      const std::string& line = lines[at];
      ASSERT_EQ(line.substr(0, step.code.size()), step.code) << "line " << at + 1;
      if (step.code.size() == 2 && step.code[1] == '9') {
        const std::string detail = step.code.substr(0, 1) + (step.code == "N9" ? "3" : "2");
        EXPECT_EQ(line.substr(30, 6), count6(acceptedOf(detail))) << step.code;
        if (step.code == "D9") {
          EXPECT_EQ(line.substr(36, 6), count6(acceptedOf("D3")));
        }
      }
    }
  }

  // No record broke the order, so the error file holds only rejected records
  // and the accounts of the samples with over-long values.
  EXPECT_EQ(errorFile().find("Quebra de sequ"), std::string::npos);

  std::vector<std::string> expected = {"Estastísticas dos Registros:"_cp, "", "REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL",
                                       std::string(53, '-')};
  int ok = 0, observed = 0, errors = 0;
  for (const Step& step : kScenario) {
    const int obs = step.observed ? step.accepted : 0;
    const int sum = step.accepted + step.rejected;
    const std::string percent = step.rejected == 0 ? "0,00" : step.accepted == 1 ? "50,00" : "33,33";
    expected.push_back("Registro " + step.code + "\t" + std::to_string(step.accepted) + "\t" + std::to_string(obs) +
                       "\t" + std::to_string(step.rejected) + "\t" + percent + "%\t" + std::to_string(sum));
    ok += step.accepted;
    observed += obs;
    errors += step.rejected;
  }
  expected.push_back(std::string(53, '-'));
  ASSERT_EQ(ok, total);
  ASSERT_EQ(errors, 13);  // 13 rejected of 72 records: 18,06%
  expected.push_back("Total\t\t" + std::to_string(ok) + "\t" + std::to_string(observed) + "\t13\t18,06%\t72");
  EXPECT_EQ(logFile(), crlf(expected));
}

TEST_F(WholeFile, EveryBuildWritesTheSameBytes) {
  writeScenario();
  const std::filesystem::path kept = ZELTRA_TEST_DATA "/whole_file";
  if (std::getenv("ZELTRA_UPDATE_KEPT") != nullptr) {  // after a deliberate change of the output, on Linux
    std::filesystem::create_directories(kept);
    for (const char* name : {"ZELTRA.txt", "erro.txt", "log.txt"})
      std::filesystem::copy_file(dir_ / name, kept / name, std::filesystem::copy_options::overwrite_existing);
  }
  for (const char* name : {"ZELTRA.txt", "erro.txt", "log.txt"})
    EXPECT_EQ(readFile(dir_ / name), readFile(kept / name)) << name;
}

// The scenario as calls, one a line: "result|RegistroXX|argument|...". The
// callers of the language bindings (bindings/tests) replay it and must write
// the same three files.
std::string scenarioCalls() {
  std::string text =
      "# The whole-file scenario of tests/whole_file_test.cpp, one call a line in Windows-1252:\n"
      "# expected result|function|argument|argument|... Rewritten by that test under ZELTRA_UPDATE_KEPT.\n";
  auto call = [&text](int result, const std::string& code, const Arguments& arguments) {
    text += std::to_string(result) + "|Registro" + code;
    for (const std::string& argument : arguments) {
      EXPECT_EQ(argument.find_first_of("|\r\n"), std::string::npos) << code << ": " << argument;
      text += "|" + argument;
    }
    text += "\n";
  };
  for (const Step& step : kScenario) {
    for (int i = 0; i < step.accepted; ++i) call(0, step.code, samples::of(step.code));
    for (int i = 0; i < step.rejected; ++i) call(-1, step.code, Arguments(samples::of(step.code).size()));
  }
  return text;
}

TEST(WholeFileCalls, KeptCallsAreTheScenario) {
  const std::filesystem::path kept = ZELTRA_TEST_DATA "/whole_file/calls.txt";
  if (std::getenv("ZELTRA_UPDATE_KEPT") != nullptr) writeFile(kept, scenarioCalls());
  EXPECT_EQ(readFile(kept), scenarioCalls());
}

}  // namespace
}  // namespace zt
