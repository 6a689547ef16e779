// Writing a register file through the library's session: "zeltra gerar" and
// "zeltra exemplo".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli.h"
#include "input.h"
#include "platform/platform.h"

namespace zeltra::tool {

struct GenerationOutcome {
  std::size_t accepted = 0;  // records the library wrote
  std::size_t rejected = 0;  // records the library rejected
  std::size_t badLines = 0;  // input lines that reached no writer
  std::size_t observed = 0;  // records with observations (over-long values, sequence breaks) in the error file
  std::string registerFile, errorFile, logFile;  // as the library names them
};

// Opens a session in the directory, hands every record line of the input to
// its writer and closes the session. Every rejected record and bad line is
// reported on io.out with its line number.
GenerationOutcome generateRegister(const std::string& directory, std::string_view input, Encoding encoding, Io& io);

// A date typed as DD/MM/AAAA (a time may follow) in the short form that the
// regional settings give, which is the form the library reads; any other text
// is returned unchanged.
std::string toRegionalDate(std::string_view value, const zg::platform::RegionalSettings& settings);

// The sample records that "zeltra exemplo" writes, in the input form of "zeltra gerar" (UTF-8).
std::string_view sampleRecords();

}  // namespace zeltra::tool
