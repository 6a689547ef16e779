// The handlers of the zeltra commands, one each. The command table (cli.cpp)
// reads a command's options and answers its --help; a handler gets the rest.
#pragma once

#include "cli.h"
#include "command_line.h"

namespace zeltra::tool {

int exemplo(const CommandLine& line, Io& io);    // generation_commands.cpp
int gerar(const CommandLine& line, Io& io);      // generation_commands.cpp
int verificar(const CommandLine& line, Io& io);  // reading_commands.cpp
int assinar(const CommandLine& line, Io& io);    // sign.cpp
int explicar(const CommandLine& line, Io& io);   // reading_commands.cpp
int campos(const CommandLine& line, Io& io);     // reading_commands.cpp

}  // namespace zeltra::tool
