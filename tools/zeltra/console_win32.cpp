#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h:
#include <shellapi.h>

#include <cstdio>
#include <system_error>

#include "console.h"
#include "files.h"
#include "platform/cp1252.h"

namespace zeltra::tool {

namespace {

std::string utf8Of(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string utf8(static_cast<std::size_t>(size - 1), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

class StandardInput : public std::streambuf {
 protected:
  int_type underflow() override {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE) throw InputError("a entrada padrão está fechada");
    DWORD got = 0;
    if (!::ReadFile(input, buffer_, sizeof buffer_, &got, nullptr)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return traits_type::eof();  // the writer is done
      throw InputError(error == ERROR_INVALID_HANDLE
                           ? "a entrada padrão está fechada"
                           : reasonText(std::error_code(static_cast<int>(error), std::system_category())));
    }
    if (got == 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  char buffer_[65536];
};

}  // namespace

void prepareConsole() {
  ::SetConsoleOutputCP(65001);
  // Input records are decoded by the tool itself; the C runtime must not turn
  // CR LF into LF or stop at a Ctrl+Z.
  ::_setmode(::_fileno(stdin), _O_BINARY);
}

std::vector<std::string> commandLineArguments(int, char**) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < count; ++i) arguments.push_back(utf8Of(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

bool standardErrorIsTerminal() { return ::_isatty(::_fileno(stderr)) != 0; }

bool namesDeviceOrPipe(std::string_view utf8Path) {
  // Opened for no access at all, only to ask what it is; a folder opens too.
  const HANDLE handle =
      ::CreateFileW(fsPath(utf8Path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const DWORD type = ::GetFileType(handle);
  ::CloseHandle(handle);
  return type != FILE_TYPE_DISK;
}

bool closeStandardOutput() {
  const bool flushed = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  return ::_close(::_fileno(stdout)) == 0 && flushed;
}

std::streambuf& standardInput() {
  static StandardInput input;
  return input;
}

// The library names files in Windows-1252: a path with any other character
// would reach it changed (C:\Łódź as C:\Lódz), so it is refused.
std::optional<std::string> libraryPathOf(std::string_view utf8Path) { return zg::fromUtf8(utf8Path); }

std::string utf8PathOf(std::string_view libraryPath) { return zg::toUtf8(libraryPath); }

std::string pathForDisplay(std::string_view libraryPath) { return printable(zg::toUtf8(libraryPath)); }

}  // namespace zeltra::tool
