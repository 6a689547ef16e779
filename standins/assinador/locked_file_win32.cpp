/*
 * Opens an existing file through the Windows wide-character API, keeps its handle as an integer in
 * handle_, and reads and writes it at absolute offsets. open converts the path, picks access and
 * sharing from the mode, and refuses anything that is not a disk file. Because open calls close
 * first, opening again drops the previous file. size, readAt, writeAt and truncate then all use
 * that one handle. In Sign mode the handle is writable and shares reading only, which is why
 * stillNamedBy can answer true without looking at the path.
 */
#include <windows.h>

#include <string>

#include "locked_file.h"

namespace assinador {

namespace {

std::error_code lastError() { return {static_cast<int>(::GetLastError()), std::system_category()}; }

// The path for the wide API, from the ANSI code page or UTF-8; empty when it does not convert.
std::wstring widePath(std::string_view path, PathText text) {
  // An embedded NUL would cut the path short at the API, so it is refused here with the empty
  // case, and open reports invalid_argument.
  if (path.empty() || path.find('\0') != std::string_view::npos) return {};
  const UINT codePage = text == PathText::Utf8 ? CP_UTF8 : CP_ACP;
  // The first call, with no buffer, only measures the result. MB_ERR_INVALID_CHARS makes bytes
  // invalid in the code page return 0. The explicit length counts no terminator, and c_str
  // supplies one later.
  const int size =
      ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), wide.data(), size);
  return wide;
}

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

bool LockedFile::open(std::string_view path, PathText text, Mode mode, std::error_code& error) {
  // Only Sign asks for write access; every other mode opens read-only and shares everything.
  const bool forWriting = mode == Mode::Sign;
  close();
  const std::wstring wide = widePath(path, text);
  if (wide.empty()) {
    error = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  // While a file is signed others may read it but neither write, delete nor rename it.
  const DWORD sharing = forWriting ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ | (forWriting ? GENERIC_WRITE : 0), sharing, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // CreateFileW fails on a directory, so the attributes are checked to report is_a_directory
    // instead of the raw system error.
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    error = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                ? std::make_error_code(std::errc::is_a_directory)
                : lastError();
    return false;
  }
  // Pipes, consoles and character devices get a handle too, but positioned reads and sizes need a
  // disk file.
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    ::CloseHandle(file);
    error = notRegularFile();
    return false;
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return true;
}

bool LockedFile::size(std::uint64_t& size, std::error_code& error) const {
  LARGE_INTEGER length{};
  if (!::GetFileSizeEx(handleOf(handle_), &length)) {
    error = lastError();
    return false;
  }
  size = static_cast<std::uint64_t>(length.QuadPart);
  return true;
}

bool LockedFile::readAt(std::uint64_t offset, char* bytes, std::size_t count, std::error_code& error) const {
  while (count > 0) {
    OVERLAPPED at{};
    // An OVERLAPPED on a synchronous handle gives a positioned read. For example, offset
    // 0x100000010 splits into Offset 0x10 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    // ReadFile takes a DWORD count, so at most 1 GiB goes per call and the loop continues after
    // short reads. A 3 GiB read takes three calls.
    const DWORD asked = count > 1u << 30 ? 1u << 30 : static_cast<DWORD>(count);
    // Zero bytes read means the file ended before count bytes, which is reported as io_error.
    if (!::ReadFile(handleOf(handle_), bytes, asked, &got, &at) || got == 0) {
      error = got == 0 && ::GetLastError() == ERROR_SUCCESS ? std::make_error_code(std::errc::io_error) : lastError();
      return false;
    }
    bytes += got;
    count -= got;
    offset += got;
  }
  return true;
}

bool LockedFile::writeAt(std::uint64_t offset, std::string_view bytes, std::error_code& error) {
  while (!bytes.empty()) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD put = 0;
    if (!::WriteFile(handleOf(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &put, &at) || put == 0) {
      // A write that stores nothing without a system error is reported as a full device.
      error = put == 0 && ::GetLastError() == ERROR_SUCCESS ? std::make_error_code(std::errc::no_space_on_device)
                                                            : lastError();
      return false;
    }
    bytes.remove_prefix(put);
    offset += put;
  }
  // Flushing once after every chunk means success is only reported once the data has reached the
  // disk.
  if (!::FlushFileBuffers(handleOf(handle_))) {
    error = lastError();
    return false;
  }
  return true;
}

bool LockedFile::truncate(std::uint64_t size) {
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(size);
  // Moving the file pointer to size and ending the file there either cuts or extends it; a failure
  // gives false with no error code.
  return ::SetFilePointerEx(handleOf(handle_), end, nullptr, FILE_BEGIN) && ::SetEndOfFile(handleOf(handle_));
}

// Without delete sharing nobody can move, replace or delete the file while it is open here.
bool LockedFile::stillNamedBy(std::string_view, PathText) const { return true; }

bool LockedFile::close() {
  // Closing an unopened or already closed file succeeds.
  if (handle_ == kNone) return true;
  const bool ok = ::CloseHandle(handleOf(handle_)) != 0;
  // The handle is forgotten even when CloseHandle fails, so it is never closed twice.
  handle_ = kNone;
  return ok;
}

}  // namespace assinador
