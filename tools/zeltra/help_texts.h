// The help text of the zeltra command and of each of its commands.
#pragma once

#include <string>

namespace zeltra::tool {

std::string mainHelp();
std::string exemploHelp();
std::string gerarHelp();
std::string verificarHelp();
std::string assinarHelp();
std::string explicarHelp();
std::string camposHelp();

}  // namespace zeltra::tool
