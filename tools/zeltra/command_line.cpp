/*
 * Turns a command's argument list into a CommandLine holding positional arguments, the options
 * found in the command's Option table, and the help flag. Parsing stops at the first unknown
 * option or missing value and returns a Portuguese error text. usageError and unreadable write to
 * the error stream and return kUnusable for the caller to use as its exit status.
 */
#include "command_line.h"

#include <algorithm>

#include "files.h"
#include "platform/ascii.h"

namespace zeltra::tool {

std::optional<CommandLine> parseCommandLine(std::span<const std::string> arguments, std::span<const Option> options,
                                            std::string& error) {
  CommandLine line;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" is positional, and so is every argument once "--" was seen, a second "--"
    // included.
    if (optionsEnd || argument == "-" || !argument.starts_with("-")) {
      line.positional.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnd = true;
      continue;
    }
    // The help words are checked before the option table, so every command accepts them without
    // listing them.
    if (argument == "--help" || argument == "-h" || argument == "--ajuda") {
      line.help = true;
      continue;
    }
    // For "--n=5" the name is "--n" and the value "5". Without "=", substr with npos keeps the
    // whole argument as the name.
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const auto option =
        std::find_if(options.begin(), options.end(), [&](const Option& known) { return known.name == name; });
    if (option != options.end() && option->takesValue) {
      if (equals != std::string::npos) {
        // A repeated option overwrites its earlier value in the map, so the last one wins.
        line.options[name] = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // The next argument is taken as the value even when it starts with "-", so "--n -h" gives
        // --n the value "-h".
        line.options[name] = arguments[++i];
      } else {
        error = "a opção " + name + " pede um valor";
        return std::nullopt;
      }
    } else if (option != options.end() && equals == std::string::npos) {
      line.options[name] = "";
    } else {
      error = "opção desconhecida: " + argument;
      return std::nullopt;
    }
  }
  return line;
}

int usageError(Io& io, std::string_view command, const std::string& message) {
  io.err << "zeltra: " << printable(message) << "\nUse \"zeltra " << command << (command.empty() ? "" : " ")
         << "--help\" para ver como usar.\n";
  return kUnusable;
}

int unreadable(Io& io, std::string_view what, const std::string& reason) {
  io.err << "zeltra: não foi possível ler " << printable(what) << ": " << printable(reason) << '\n';
  return kUnusable;
}

std::optional<std::size_t> numberOption(const std::string& text) {
  // Nine digits at most keeps the value below 10^9, so stoul cannot throw out_of_range. Leading
  // zeros pass: "007" gives 7.
  if (text.empty() || text.size() > 9 || !zg::allDigits(text)) return std::nullopt;
  return std::stoul(text);
}

}  // namespace zeltra::tool
