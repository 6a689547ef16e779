// Writing a register file through the library's session: "zeltra gerar" and
// "zeltra exemplo".
#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "cli.h"
#include "input.h"
#include "platform/platform.h"

namespace zeltra::tool {

struct GenerationOptions {
  Encoding encoding = Encoding::Automatic;
  // Refuse, before the library sees it, every line with a value the library
  // would change: a numeric field with anything but digits, a value longer
  // than its field, a date not written DD/MM/AAAA.
  bool strict = false;
};

struct GenerationOutcome {
  bool started = false;                          // the library opened its session
  std::string startProblem;                      // why it did not (its notices, UTF-8)
  std::size_t accepted = 0;                      // records the library accepted and wrote
  std::size_t rejected = 0;                      // records the library rejected for their values
  std::size_t unwritten = 0;                     // records whose line could not be written to the register file
  std::size_t badLines = 0;                      // input lines that reached no writer
  std::size_t observed = 0;                      // records with observations (over-long values, sequence breaks)
  std::size_t writeFailures = 0;                 // the library's notices of failed writes, to any of its files
  std::string registerFile, errorFile, logFile;  // as the library names them
  std::set<std::string> failedFiles;             // those of them a write to which failed
};

// Opens a session in the directory (as the library takes it), hands every
// record line of the input to its writer and closes the session. Every line
// that was not written, and every record the library wrote with
// observations, is reported on io.out with its line number and the library's
// own messages.
// A line of `longLines` (too long to be read, an empty line in `input`) is
// reported as not written.
GenerationOutcome generateRegister(const std::string& directory, std::string_view input,
                                   const GenerationOptions& options, Io& io, std::span<const LongLine> longLines = {});

// A date typed as DD/MM/AAAA (a time may follow) in the short form that the
// regional settings give, which is the form the library reads; any other text
// is returned unchanged.
std::string toRegionalDate(std::string_view value, const zg::platform::RegionalSettings& settings);

// The sample records that "zeltra exemplo" writes, in the input form of "zeltra gerar" (UTF-8).
std::string_view sampleRecords();

// The input template of "zeltra gerar --registros": the sample records (or
// only those of one code), each after comments naming its fields.
std::string recordTemplates(std::string_view onlyCode = {});

}  // namespace zeltra::tool
