#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "console.h"
#include "engine/cp1252.h"

namespace zeltra::tool {

void prepareConsole() {
  ::SetConsoleOutputCP(65001);
  // Input records are decoded by the tool itself; the C runtime must not turn
  // CR LF into LF or stop at a Ctrl+Z.
  ::_setmode(::_fileno(stdin), _O_BINARY);
}

bool standardErrorIsTerminal() { return ::_isatty(::_fileno(stderr)) != 0; }

// Narrow paths on Windows are in the ANSI code page, Windows-1252 on the
// systems this register file is written for.
std::string pathForDisplay(std::string_view nativePath) { return zg::toUtf8(nativePath); }

}  // namespace zeltra::tool
