// Reading an existing register file: "zeltra verificar" checks it against the
// record layouts and "zeltra explicar" shows it field by field. Both read the
// file line by line, so their memory does not grow with its size.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "ead.h"

namespace zeltra::tool {

struct Problem {
  std::size_t line = 0;             // 0 for the file as a whole
  bool atEnd = false;               // found at the end of the file ("fim do arquivo")
  std::size_t first = 0, last = 0;  // positions in the line, 1-based; 0 when the problem has none
  std::size_t field = 0;            // 1 the record code, 2.. the layout's fields; 0 none
  std::string description;          // the field's description, UTF-8
  std::string message;              // UTF-8
  bool information = false;         // told for the reader's sake, not a problem
};

struct VerifyOptions {
  const assinador::PublicKey* publicKey = nullptr;  // checks the EAD line's signature when set
};

struct VerifySummary {
  std::size_t lines = 0;
  std::size_t problems = 0;  // every problem found, those not listed included
  std::size_t utf8Lines = 0;
  bool hasSignature = false;      // the file ends in an EAD line
  bool signatureChecked = false;  // ... checked with the public key
  bool signatureValid = false;    // ... and is the signature of the bytes before it
};

// The most problems listed for one line; the rest are counted in one more.
inline constexpr std::size_t kProblemsPerLine = 10;

// Checks the register file read from `in`, handing every problem (and every
// information) to `report` in line order as soon as it is found. A read that
// fails ends the check; the stream's exception, when it raises one, passes on.
VerifySummary verifyRegister(std::istream& in, const VerifyOptions& options,
                             const std::function<void(const Problem&)>& report);

// "linha 3, campo 10, posições 84-91 (Data de emissão do DAV): ..."
std::string describe(const Problem& problem);

// "A, D, E, ...": the blocks in the prescribed order of the record types.
std::string blockOrderText();
// "D9: D2 e D3; E9: E2; ...": what each trailer counts.
std::string trailerCountsText();

// Writes every line (or only line `onlyLine` when it is not 0) field by field:
// positions, description, value, and a date or an amount as a person reads
// it. Returns the number of lines of the file.
// With `state` (one of the 27 units), a state-registration field also shows
// whether it is valid for that state.
std::size_t explainRegister(std::istream& in, std::size_t onlyLine, std::ostream& out, std::string_view state = {});

// The most characters of one value that a report shows.
inline constexpr std::size_t kMostShownCharacters = 200;

// A Windows-1252 value for the UTF-8 output, between double quotes, control
// characters written as \xNN; a longer value is cut at kMostShownCharacters
// and its length told.
std::string shown(std::string_view value);

}  // namespace zeltra::tool
