// How the findings of "zeltra verificar" are printed, by that command and
// after a generation: each problem as it is found, then the verdict.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

#include "verify.h"

namespace zeltra::tool {

// Problems listed by default before the rest are only counted.
inline constexpr std::size_t kDefaultListLimit = 1000;

// Prints problems as the verifier finds them, the first `limit` (0: all) in
// full, and counts the rest.
class ProblemPrinter {
 public:
  ProblemPrinter(std::ostream& out, std::size_t limit, std::string indent = "")
      : out_(out), limit_(limit), indent_(std::move(indent)) {}
  void operator()(const Problem& problem);
  // The count of the problems not listed, when there are some.
  void finish();

 private:
  std::ostream& out_;
  std::size_t limit_, listed_ = 0, unlisted_ = 0;
  std::string indent_;
};

// "nenhum problema (47 linhas; assinatura não conferida)" and the like.
std::string verdict(const VerifySummary& summary);

}  // namespace zeltra::tool
