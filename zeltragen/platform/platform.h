// Everything that differs between Windows and POSIX. One source per platform
// implements it; nothing else in the library looks at the operating system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zg::platform {

// Shows a blocking notice (Windows: a modal box with one OK button) or, on
// POSIX, writes the text as UTF-8 to standard error without blocking.
void showNotice(std::string_view cp1252Text);

// How the user's regional settings write a short date and a number.
struct RegionalSettings {
  enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };
  DateOrder dateOrder = DateOrder::DayMonthYear;
  char dateSeparator = '/';
  char decimalSeparator = ',';
  char groupingSeparator = '.';  // '\0' when the locale groups with nothing
};
RegionalSettings regionalSettings();

// The directory joined with a file name: "\" on Windows, exactly once, so a
// trailing backslash gives a doubled one; "/" on POSIX.
std::string joinPath(std::string_view directory, std::string_view name);

// True when the directory exists. The name is tested as the directory
// followed by the separator, as the session start documents it.
bool directoryExists(std::string_view directory);
bool fileExists(const std::string& path);
void removeFile(const std::string& path);  // unchecked: a file that stays is appended to

// Appends the bytes to the file (created when missing) in one write call and
// closes it again. False when the file could not be opened or fully written.
bool appendToFile(const std::string& path, std::string_view bytes);

// The folder that holds the library binary itself, with no trailing separator.
std::string moduleFolder();

// Names of the entries of a folder matching a wildcard pattern such as "*.exe".
std::vector<std::string> listFolder(std::string_view folder, std::string_view pattern);

}  // namespace zg::platform
