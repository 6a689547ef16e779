// What the zeltra tool needs from the operating system's console and file
// names, one source per platform. Inside the tool every text, paths included,
// is UTF-8.
#pragma once

#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace zeltra::tool {

// Makes the console show the tool's UTF-8 output and reads standard input as
// bytes (Windows: output code page 65001, binary standard input).
void prepareConsole();

// The program's arguments in UTF-8 (Windows: taken from the system in UTF-16,
// so no character is lost to the ANSI code page).
std::vector<std::string> commandLineArguments(int argc, char** argv);

// True when standard error is a terminal: progress is shown there.
bool standardErrorIsTerminal();

// True when the path names a device, a pipe or a socket (Windows: anything
// that opens as no disk file, NUL and CON included); false for a file, a
// folder or a path that names nothing.
bool namesDeviceOrPipe(std::string_view utf8Path);

// Flushes and closes standard output; false when a write or the close failed
// (the disk is full, the file system reports an error when the file closes).
bool closeStandardOutput();

// Standard input as bytes. A read that fails (a closed standard input
// included) throws InputError with the reason.
std::streambuf& standardInput();

// A UTF-8 path as the library takes it (its bytes on POSIX; Windows-1252 on
// Windows), or nullopt when the library cannot be given it unchanged.
std::optional<std::string> libraryPathOf(std::string_view utf8Path);

// A path the library made (ZELTRA.txt and the others), or a notice naming
// one, in UTF-8 (POSIX: its bytes, which printable() shows as UTF-8), and
// ready for the output (control characters escaped).
std::string utf8PathOf(std::string_view libraryPath);
std::string pathForDisplay(std::string_view libraryPath);

}  // namespace zeltra::tool
