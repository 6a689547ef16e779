// "zeltra verificar": an existing register file checked against the record
// layouts and the blocks, read line by line, so its memory does not grow with
// the file's size.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>

#include "display.h"
#include "ead.h"

namespace zeltra::tool {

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

}  // namespace zeltra::tool
