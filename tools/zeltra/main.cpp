// zeltra: the command-line companion of the ZeltraGen library.
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "console.h"

int main(int argc, char** argv) {
  using namespace zeltra::tool;
  prepareConsole();
  const std::vector<std::string> arguments = commandLineArguments(argc, argv);
  std::istream input(&standardInput());
  Io io{input, std::cout, std::cerr, standardErrorIsTerminal()};
  const int status = run(arguments, io);
  std::cout.flush();
  return status;
}
