// The arguments of one zeltra command: its positional arguments and its
// "--name[=value]" options, read by one parser from the options the command
// table gives each command, and the messages of an unusable argument.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli.h"

namespace zeltra::tool {

// An option a command takes: "--name=value" or "--name value" when it takes a
// value, "--name" alone when it does not.
struct Option {
  std::string_view name;
  bool takesValue;
};

struct CommandLine {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // by name; a flag's value is empty
  bool help = false;                           // --help, -h or --ajuda
};

// The command line read with the command's options; nullopt with the error
// for an option it does not take or a value missing. "-" is positional, and
// so is everything after "--".
std::optional<CommandLine> parseCommandLine(std::span<const std::string> arguments, std::span<const Option> options,
                                            std::string& error);

// "zeltra: MESSAGE", then how to see the command's help; the exit status 2.
int usageError(Io& io, std::string_view command, const std::string& message);

// "zeltra: não foi possível ler WHAT: REASON"; the exit status 2.
int unreadable(Io& io, std::string_view what, const std::string& reason);

// A whole number of at most nine digits, or nullopt.
std::optional<std::size_t> numberOption(const std::string& text);

}  // namespace zeltra::tool
