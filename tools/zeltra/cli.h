// The zeltra command: generates, checks and explains register files with the
// library's own engine and record layouts.
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace zeltra::tool {

// Where a run reads and writes. Everything written is UTF-8.
struct Io {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool progress = false;  // show the progress of long inputs on err
};

// Exit statuses.
inline constexpr int kClean = 0;     // everything accepted, or a file without problems
inline constexpr int kProblems = 1;  // some records rejected, or problems found
inline constexpr int kUnusable = 2;  // unusable arguments or input

// Runs one command line (without the program's name).
int run(std::span<const std::string> arguments, Io& io);

}  // namespace zeltra::tool
