#include <windows.h>
// The NT file calls open a name relative to a folder handle.
#include <winternl.h>

#include <algorithm>

#include "platform/platform.h"

namespace zg::platform {

void showNotice(std::string_view text) {
  const std::string copy(text);
  ::MessageBoxA(nullptr, copy.c_str(), "ZeltraGen", MB_OK | MB_TASKMODAL);
}

namespace {
std::string localeText(LCTYPE type) {
  char buffer[96] = {};
  return ::GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer) > 0 ? buffer : "";
}
}  // namespace

RegionalSettings regionalSettings() {
  RegionalSettings settings;
  const std::string pattern = localeText(LOCALE_SSHORTDATE);
  // The pattern's letters tell the order; the first other character is the separator.
  std::string order;
  bool separatorSeen = false;
  for (const char ch : pattern) {
    const char lower = static_cast<char>(ch | 0x20);
    if (lower == 'd' || lower == 'm' || lower == 'y') {
      if (order.find(lower) == std::string::npos) order += lower;
    } else if (!separatorSeen && ch != '\'' && ch != ' ') {
      settings.dateSeparator = ch;
      separatorSeen = true;
    }
  }
  if (order.rfind("md", 0) == 0)
    settings.dateOrder = RegionalSettings::DateOrder::MonthDayYear;
  else if (order.rfind("y", 0) == 0)
    settings.dateOrder = RegionalSettings::DateOrder::YearMonthDay;
  const std::string decimal = localeText(LOCALE_SDECIMAL);
  const std::string grouping = localeText(LOCALE_STHOUSAND);
  if (!decimal.empty()) settings.decimalSeparator = decimal[0];
  settings.groupingSeparator = grouping.empty() ? '\0' : grouping[0];
  return settings;
}

std::string joinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  path += '\\';
  path += name;
  return path;
}

namespace {
// A name with a NUL inside names no file: the system would read it only up
// to the NUL, which is another file.
bool namesAFile(std::string_view path) { return path.find('\0') == std::string_view::npos; }

// The path as the wide file functions take it: converted from Windows-1252,
// made absolute by the system's own rules (relative to the current folder,
// "/" read as "\", "." and ".." resolved, doubled separators merged) and
// given the long-path prefix, so a path of more than MAX_PATH (260)
// characters works. Empty when it cannot be converted.
std::wstring longPath(std::string_view path) {
  if (!namesAFile(path) || path.empty()) return {};
  const int size = static_cast<int>(path.size());
  const int wideSize = ::MultiByteToWideChar(1252, 0, path.data(), size, nullptr, 0);
  if (wideSize <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  ::MultiByteToWideChar(1252, 0, path.data(), size, wide.data(), wideSize);
  // A path that already names a device or carries the prefix goes as it is.
  if (wide.rfind(L"\\\\?\\", 0) == 0 || wide.rfind(L"\\\\.\\", 0) == 0) return wide;
  std::wstring full(MAX_PATH, L'\0');
  DWORD length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length >= full.size()) {
    full.resize(length);
    length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  }
  if (length == 0 || length >= full.size()) return {};
  full.resize(length);
  if (full.rfind(L"\\\\?\\", 0) == 0 || full.rfind(L"\\\\.\\", 0) == 0) return full;  // a device name (NUL, COM1)
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);           // \\server\share\...
  return L"\\\\?\\" + full;
}

DWORD attributesOf(std::string_view path) {
  const std::wstring wide = longPath(path);
  return wide.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(wide.c_str());
}
}  // namespace

bool directoryExists(std::string_view directory) {
  const DWORD attributes = attributesOf(std::string(directory) + '\\');
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool fileExists(const std::string& path) {
  const DWORD attributes = attributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool removeFile(const std::string& path) {
  const std::wstring wide = longPath(path);
  if (wide.empty()) return false;
  return ::DeleteFileW(wide.c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND;
}

namespace {
// Writes all of the bytes to the file opened for appending, and closes it. A
// write cut short (a full disk) takes back what it wrote, so the file never
// ends in a part of a line: append access cannot shorten a file, so this rare
// path opens it once more for writing, with reopen.
template <typename Reopen>
bool appendAndClose(HANDLE file, std::string_view bytes, Reopen&& reopen) {
  DWORD written = 0;
  bool ok = bytes.empty() || (::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                              written == bytes.size());
  LARGE_INTEGER end{};
  const bool cut = !ok && written > 0 && ::GetFileSizeEx(file, &end);
  if (!::CloseHandle(file)) ok = false;
  if (cut) {
    const HANDLE again = reopen();
    if (again != INVALID_HANDLE_VALUE) {
      end.QuadPart -= written;
      if (::SetFilePointerEx(again, end, nullptr, FILE_BEGIN)) ::SetEndOfFile(again);
      ::CloseHandle(again);
    }
  }
  return ok;
}
}  // namespace

bool appendToFile(const std::string& path, std::string_view bytes) {
  const std::wstring wide = longPath(path);
  if (wide.empty()) return false;
  const HANDLE file = ::CreateFileW(wide.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  return appendAndClose(file, bytes, [&] {
    return ::CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  });
}

namespace {
FileStamp stampOf(std::uint64_t size, const FILETIME& written) {
  return {size, static_cast<std::int64_t>((static_cast<std::uint64_t>(written.dwHighDateTime) << 32) |
                                          written.dwLowDateTime)};
}
}  // namespace

bool regularFileStamp(const std::string& path, FileStamp& stamp) {
  const std::wstring wide = longPath(path);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (wide.empty() || !::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return false;
  stamp = stampOf((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow, data.ftLastWriteTime);
  return true;
}

ReadResult readRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes, FileStamp& stamp) {
  bytes.clear();
  const std::wstring wide = longPath(path);
  if (wide.empty()) return ReadResult::Unreadable;
  const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ReadResult::Unreadable;
  ReadResult result = ReadResult::Unreadable;
  BY_HANDLE_FILE_INFORMATION info{};
  // A pipe, a console or a device is no regular file.
  if (::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info) &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    stamp = stampOf((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow, info.ftLastWriteTime);
    result = stamp.size > maxBytes ? ReadResult::TooLarge : ReadResult::Read;
    if (result == ReadResult::Read) {
      // Read to the end, not to the size seen: a file that grows meanwhile is
      // still read whole, up to the limit.
      bytes.resize(static_cast<std::size_t>(stamp.size) + 1);
      std::size_t done = 0;
      for (;;) {
        if (done == bytes.size()) {
          if (bytes.size() > maxBytes) {
            result = ReadResult::TooLarge;
            break;
          }
          bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes + 1, bytes.size() * 2 + 4096)));
        }
        DWORD read = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!::ReadFile(file, bytes.data() + done, wanted, &read, nullptr)) result = ReadResult::Unreadable;
        if (result != ReadResult::Read || read == 0) break;
        done += read;
      }
      bytes.resize(done);
    }
  }
  ::CloseHandle(file);
  if (result != ReadResult::Read) bytes.clear();
  return result;
}

namespace {

// NT status codes that winternl.h leaves out.
constexpr NTSTATUS kObjectNameInvalid = static_cast<NTSTATUS>(0xC0000033L);
constexpr NTSTATUS kObjectNameNotFound = static_cast<NTSTATUS>(0xC0000034L);
constexpr NTSTATUS kObjectPathNotFound = static_cast<NTSTATUS>(0xC000003AL);

// Opens a name inside the held folder, relative to its handle, so the name is
// looked up in that very folder whatever its path names now. A reparse point
// (a link, a junction) is opened itself, never followed. INVALID_HANDLE_VALUE
// on failure, with the system's status.
HANDLE openInFolder(std::intptr_t folder, std::string_view name, ACCESS_MASK access, ULONG disposition, ULONG options,
                    NTSTATUS& status) {
  const int size = static_cast<int>(name.size());
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  if (size == 0 || ::MultiByteToWideChar(1252, 0, name.data(), size, wide.data(), size) != size) {
    status = kObjectNameInvalid;
    return INVALID_HANDLE_VALUE;
  }
  UNICODE_STRING object{static_cast<USHORT>(wide.size() * sizeof(wchar_t)),
                        static_cast<USHORT>(wide.size() * sizeof(wchar_t)), wide.data()};
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, &object, OBJ_CASE_INSENSITIVE, reinterpret_cast<HANDLE>(folder), nullptr);
  IO_STATUS_BLOCK io{};
  HANDLE file = INVALID_HANDLE_VALUE;
  status = ::NtCreateFile(&file, access | SYNCHRONIZE, &attributes, &io, nullptr, FILE_ATTRIBUTE_NORMAL,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, disposition,
                          options | FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
  return status >= 0 ? file : INVALID_HANDLE_VALUE;
}

EntryKind kindOfOpen(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info)) return EntryKind::Other;
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::Other;
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::Folder;
  return ::GetFileType(file) == FILE_TYPE_DISK ? EntryKind::File : EntryKind::Other;
}

bool isMissing(NTSTATUS status) { return status == kObjectNameNotFound || status == kObjectPathNotFound; }

}  // namespace

// A handle on the folder itself with the right to add files and a sharing
// mode that refuses that right, and deleting or renaming the folder, to every
// other opener: a second session gets a sharing violation, and the folder
// stays where it is, while listing it, and creating, reading, writing and
// deleting the files in it, stay open to everyone. The system closes the
// handle when the process ends.
OutputFolder::Status OutputFolder::open(std::string_view directory) {
  close();
  if (directory.empty() || !namesAFile(directory)) return Status::Missing;
  if (directory.size() >= 32000) return Status::TooLong;  // the longest path the wide functions take
  const std::wstring wide = longPath(std::string(directory) + '\\');
  if (wide.empty()) return Status::Missing;
  const HANDLE folder = ::CreateFileW(wide.c_str(), FILE_ADD_FILE | FILE_TRAVERSE | SYNCHRONIZE, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) {
    switch (::GetLastError()) {
      case ERROR_SHARING_VIOLATION:
        return Status::Busy;
      case ERROR_ACCESS_DENIED:
      case ERROR_WRITE_PROTECT:
        return Status::ReadOnly;
      case ERROR_FILENAME_EXCED_RANGE:
        return Status::TooLong;
      default:
        return Status::Missing;
    }
  }
  if (kindOfOpen(folder) != EntryKind::Folder) {
    ::CloseHandle(folder);
    return Status::Missing;
  }
  handle_ = reinterpret_cast<std::intptr_t>(folder);
  return Status::Held;
}

// The handle was opened with the right to add files: holding it says so.
bool OutputFolder::canCreateFiles() const { return handle_ != kNone; }

void OutputFolder::close() {
  if (handle_ == kNone) return;
  ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = kNone;
}

EntryKind OutputFolder::kindOf(std::string_view name) const {
  if (handle_ == kNone || !namesAFile(name)) return EntryKind::Other;
  NTSTATUS status = 0;
  const HANDLE file = openInFolder(handle_, name, FILE_READ_ATTRIBUTES, FILE_OPEN, 0, status);
  if (file == INVALID_HANDLE_VALUE) return isMissing(status) ? EntryKind::Missing : EntryKind::Other;
  const EntryKind kind = kindOfOpen(file);
  ::CloseHandle(file);
  return kind;
}

bool OutputFolder::remove(std::string_view name) {
  if (handle_ == kNone || !namesAFile(name)) return false;
  NTSTATUS status = 0;
  const HANDLE file = openInFolder(handle_, name, DELETE, FILE_OPEN, FILE_NON_DIRECTORY_FILE, status);
  if (file == INVALID_HANDLE_VALUE) return isMissing(status);
  FILE_DISPOSITION_INFO disposition{TRUE};
  const bool marked = ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
  ::CloseHandle(file);
  return marked && kindOf(name) == EntryKind::Missing;
}

bool OutputFolder::append(std::string_view name, std::string_view bytes) {
  if (handle_ == kNone || !namesAFile(name)) return false;
  NTSTATUS status = 0;
  const HANDLE file = openInFolder(handle_, name, FILE_APPEND_DATA | FILE_READ_ATTRIBUTES, FILE_OPEN_IF,
                                   FILE_NON_DIRECTORY_FILE, status);
  if (file == INVALID_HANDLE_VALUE) return false;
  if (kindOfOpen(file) != EntryKind::File) {
    ::CloseHandle(file);
    return false;
  }
  return appendAndClose(file, bytes, [&] {
    return openInFolder(handle_, name, FILE_WRITE_DATA, FILE_OPEN, FILE_NON_DIRECTORY_FILE, status);
  });
}

std::string moduleFolder() {
  HMODULE self = nullptr;
  ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&moduleFolder), &self);
  char buffer[MAX_PATH * 4] = {};
  const DWORD length = ::GetModuleFileNameA(self, buffer, sizeof buffer);
  std::string path(buffer, length);
  const auto slash = path.find_last_of("\\/");
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::vector<std::string> listFolder(std::string_view folder, std::string_view pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  const std::string query = joinPath(folder, pattern);
  const HANDLE search = ::FindFirstFileA(query.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.emplace_back(found.cFileName);
  while (::FindNextFileA(search, &found));
  ::FindClose(search);
  return names;
}

}  // namespace zg::platform
