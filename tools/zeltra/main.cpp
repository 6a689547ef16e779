// zeltra: the command-line companion of the ZeltraGen library.
#include <cstdio>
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
  int status = run(arguments, io);
  // The last of the output leaves when standard output is closed: a failure then is a failed write too.
  if (!closeStandardOutput() && status != kUnusable) {
    std::cerr << "zeltra: falha ao escrever na saída padrão: o que ela recebeu está incompleto\n";
    status = kUnusable;
  }
  if (!std::cerr.flush() || std::fflush(stderr) != 0) status = kUnusable;
  return status;
}
