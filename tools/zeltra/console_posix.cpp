/*
 * Implements the console interface for POSIX: no console setup is needed, arguments are argv's
 * bytes, and paths reach the library unchanged, with only printable's escaping for display.
 * Standard input is read straight from descriptor 0 through a 64 KiB buffer, bypassing stdio, and
 * a failed read becomes an InputError.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "console.h"
#include "files.h"

namespace zeltra::tool {

namespace {

class StandardInput : public std::streambuf {
 protected:
  // Each call refills the whole get area. A read interrupted by a signal (EINTR) is retried rather
  // than taken as the end of input. EBADF is worded as a closed standard input.
  int_type underflow() override {
    for (;;) {
      const ssize_t got = ::read(STDIN_FILENO, buffer_, sizeof buffer_);
      if (got > 0) {
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(buffer_[0]);
      }
      if (got == 0) return traits_type::eof();
      if (errno == EINTR) continue;
      throw InputError(errno == EBADF ? "a entrada padrão está fechada"
                                      : reasonText(std::error_code(errno, std::generic_category())));
    }
  }

 private:
  char buffer_[65536];
};

}  // namespace

void prepareConsole() {}

std::vector<std::string> commandLineArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

bool standardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

bool namesDeviceOrPipe(std::string_view utf8Path) {
  struct stat status {};
  // stat follows symbolic links, and a failed stat gives false, so only an existing target that is
  // neither a regular file nor a folder counts.
  return ::stat(std::string(utf8Path).c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

bool closeStandardOutput() {
  const bool flushed = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  // close runs even when the flush failed, and its own result counts too, because some file
  // systems report write errors only at close.
  return ::close(STDOUT_FILENO) == 0 && flushed;
}

std::streambuf& standardInput() {
  // A function-local static, so the 64 KiB buffer is built on first use and lives until the
  // program ends.
  static StandardInput input;
  return input;
}

// POSIX paths are bytes: the library takes them as they are.
std::optional<std::string> libraryPathOf(std::string_view utf8Path) { return std::string(utf8Path); }

std::string utf8PathOf(std::string_view libraryPath) { return std::string(libraryPath); }

std::string pathForDisplay(std::string_view libraryPath) { return printable(libraryPath); }

}  // namespace zeltra::tool
