#include <unistd.h>

#include "console.h"

namespace zeltra::tool {

void prepareConsole() {}

bool standardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

// POSIX paths are already the bytes of the user's (UTF-8) locale.
std::string pathForDisplay(std::string_view nativePath) { return std::string(nativePath); }

}  // namespace zeltra::tool
