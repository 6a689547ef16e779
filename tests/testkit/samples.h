// The tests' sample arguments of every record type, accepted by their writers:
// the shared samples (samples/samples.h) as the tests write them.
#pragma once

#include <string>

#include "samples/samples.h"
#include "testkit/writers.h"

namespace zt::samples {

// The sample identifiers, valid by their check digits (worked out in samples/samples.h).
inline const std::string kCnpj{zeltra::samples::kCnpj};
inline const std::string kCpf{zeltra::samples::kCpf};
inline const std::string kStateRegistration{zeltra::samples::kStateRegistration};

// The arguments of the record type's sample, accepted by its writer
// (zeltra::samples::testArguments).
const Arguments& of(const std::string& code);

}  // namespace zt::samples
