// Everything that differs between Windows and POSIX. One source per platform
// implements it; nothing else in the library looks at the operating system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zg::platform {

// Shows a blocking notice (Windows: a modal box with one OK button) or, on
// POSIX, writes the text as UTF-8 to standard error without blocking; a pipe
// whose reader has gone never raises SIGPIPE in the caller's process.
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
// False when the file is still there afterwards (held open without sharing,
// no right to delete it).
bool removeFile(const std::string& path);

// Appends the bytes to the file (created when missing) in one write call and
// closes it again. False when the file could not be opened or fully written.
bool appendToFile(const std::string& path, std::string_view bytes);

// A regular file opened for reading in binary mode (close it with fclose), or
// null when the path names no readable file (missing, a folder, no right).
std::FILE* openForReading(const std::string& path);

// Keeps every other session, of this process or another, out of an output
// folder: an operating-system lock on the folder itself, so no file is left
// behind, released by unlock(), the destructor or the end of the process.
class FolderLock {
 public:
  enum class Result {
    Held,        // this lock now holds the folder
    Busy,        // another holder has it
    Unavailable  // the system cannot lock it (a file system without locks): no lock is held
  };
  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { unlock(); }

  Result lock(std::string_view directory);  // releases what this lock held first
  void unlock();

 private:
  static constexpr std::intptr_t kNone = -1;  // also the value of an invalid Windows handle
  std::intptr_t handle_ = kNone;              // POSIX: a descriptor of the folder; Windows: its handle
};

// The folder that holds the library binary itself, with no trailing separator.
std::string moduleFolder();

// Names of the entries of a folder matching a wildcard pattern such as "*.exe".
std::vector<std::string> listFolder(std::string_view folder, std::string_view pattern);

}  // namespace zg::platform
