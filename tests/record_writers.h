// Helpers for the tests of the record writers of block R and of the segment
// blocks: the expected pieces of lines and accounts, and sample identifiers.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "error_account.h"
#include "testkit/samples.h"
#include "testkit/testkit.h"
#include "testkit/writers.h"

namespace zt {

// Sample identifiers, valid by their check digits (worked out in testkit/samples.h).
using samples::kCnpj;
using samples::kCpf;
using samples::kStateRegistration;

// CNPJ 11.222.333/0001-81: digits 1 1 2 2 2 3 3 3 0 0 0 1.
//   First:  5*1+4*1+3*2+2*2+9*2+8*3+7*3+6*3+5*0+4*0+3*0+2*1 = 102; 102 mod 11 = 3; 11-3 = 8.
//   Second: 6*1+5*1+4*2+3*2+2*2+9*3+8*3+7*3+6*0+5*0+4*0+3*1+2*8 = 120; 120 mod 11 = 10; 11-10 = 1.
inline const std::string kOtherCnpj = "11222333000181";
// The first CNPJ with its last check digit changed.
inline const std::string kWrongCnpj = "12345678000196";

// One record and the error lines it must get, in order (none: accepted).
struct CheckCase {
  std::string name;
  WriterRef writer;
  Arguments arguments;
  std::vector<std::string> errors;
};

inline void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

// A table of CheckCases: each record is written in a session of its own.
class WriterChecks : public LibraryTest, public ::testing::WithParamInterface<CheckCase> {
 protected:
  void expectItsErrorsInOrder() {
    const CheckCase& c = GetParam();
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(c.writer.call(c.arguments), c.errors.empty() ? 0 : -1);
    EXPECT_EQ(lastErrors(errorFile()), c.errors);
    EXPECT_EQ(zt::exists(dir_ / "ZELTRA.txt"), c.errors.empty());
  }
};

}  // namespace zt
