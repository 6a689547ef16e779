#include <windows.h>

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

bool appendToFile(const std::string& path, std::string_view bytes) {
  const std::wstring wide = longPath(path);
  if (wide.empty()) return false;
  const HANDLE file = ::CreateFileW(wide.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = bytes.empty() || (::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                              written == bytes.size());
  LARGE_INTEGER end{};
  const bool cut = !ok && written > 0 && ::GetFileSizeEx(file, &end);
  if (!::CloseHandle(file)) ok = false;
  if (cut) {
    // A write cut short (a full disk) takes back what it wrote, so the file
    // never ends in a part of a line. Append access cannot shorten a file:
    // this rare path opens it once more for writing.
    const HANDLE again = ::CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (again != INVALID_HANDLE_VALUE) {
      end.QuadPart -= written;
      if (::SetFilePointerEx(again, end, nullptr, FILE_BEGIN)) ::SetEndOfFile(again);
      ::CloseHandle(again);
    }
  }
  return ok;
}

std::FILE* openForReading(const std::string& path) {
  const std::wstring wide = longPath(path);
  if (wide.empty()) return nullptr;
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return nullptr;
  return ::_wfopen(wide.c_str(), L"rb");
}

// A handle on the folder itself with the right to add files and a sharing
// mode that refuses that right to every other opener: a second lock gets a
// sharing violation, while listing the folder, and creating, reading,
// writing and deleting the files in it, stay open to everyone. The system
// closes the handle when the process ends.
FolderLock::Result FolderLock::lock(std::string_view directory) {
  unlock();
  const std::wstring wide = longPath(std::string(directory) + '\\');
  if (wide.empty()) return Result::Unavailable;
  const HANDLE folder = ::CreateFileW(wide.c_str(), FILE_ADD_FILE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE)
    return ::GetLastError() == ERROR_SHARING_VIOLATION ? Result::Busy : Result::Unavailable;
  handle_ = reinterpret_cast<std::intptr_t>(folder);
  return Result::Held;
}

void FolderLock::unlock() {
  if (handle_ == kNone) return;
  ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = kNone;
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
