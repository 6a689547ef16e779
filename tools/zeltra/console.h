// What the zeltra tool needs from the console, one source per platform.
#pragma once

#include <string>
#include <string_view>

namespace zeltra::tool {

// Makes the console show the tool's UTF-8 output and reads standard input as
// bytes (Windows: output code page 65001, binary standard input).
void prepareConsole();

// True when standard error is a terminal: progress is shown there.
bool standardErrorIsTerminal();

// A path as the operating system gave it, ready for the UTF-8 output.
std::string pathForDisplay(std::string_view nativePath);

}  // namespace zeltra::tool
