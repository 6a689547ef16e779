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
}  // namespace

bool directoryExists(std::string_view directory) {
  if (!namesAFile(directory)) return false;
  const std::string withSeparator = std::string(directory) + '\\';
  const DWORD attributes = ::GetFileAttributesA(withSeparator.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool fileExists(const std::string& path) {
  if (!namesAFile(path)) return false;
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void removeFile(const std::string& path) {
  if (namesAFile(path)) ::DeleteFileA(path.c_str());
}

bool appendToFile(const std::string& path, std::string_view bytes) {
  if (!namesAFile(path)) return false;
  const HANDLE file = ::CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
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
    const HANDLE again = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (again != INVALID_HANDLE_VALUE) {
      end.QuadPart -= written;
      if (::SetFilePointerEx(again, end, nullptr, FILE_BEGIN)) ::SetEndOfFile(again);
      ::CloseHandle(again);
    }
  }
  return ok;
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
