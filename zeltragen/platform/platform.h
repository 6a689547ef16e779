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

// When a regular file was last changed, as far as a reader needs to know.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // the system's own units
  bool operator==(const FileStamp&) const = default;
};

// Reads a whole regular file of at most maxBytes bytes, following links as any
// path the caller names. Opening never blocks: a FIFO, a device or a pipe is
// no regular file and is not read.
enum class ReadResult : std::uint8_t { Read, Unreadable, TooLarge };
ReadResult readRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes, FileStamp& stamp);
// The stamp of the regular file at the path; false when there is none.
bool regularFileStamp(const std::string& path, FileStamp& stamp);

// What stands at a name inside a folder; a link is Other, never its target.
enum class EntryKind : std::uint8_t { Missing, File, Folder, Other };

// The output folder of a session, resolved once and held until close(): its
// files are reached through the held folder by name, so a later change of the
// working folder, or of what the folder's path names, does not move them.
// Only regular files are written, never through a link, and no open blocks.
// While held, the folder is locked against every other session, of this
// process or another (an operating-system lock, released with the handle,
// also when the process ends), and on Windows it cannot be renamed or removed.
class OutputFolder {
 public:
  enum class Status : std::uint8_t {
    Held,      // held (and locked where the file system has locks)
    Missing,   // no folder at that path
    TooLong,   // the path is longer than the system takes
    ReadOnly,  // a folder that cannot be opened for adding files (no right to)
    Busy,      // another session holds it
  };
  OutputFolder() = default;
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;
  ~OutputFolder() { close(); }

  Status open(std::string_view directory);  // releases what was held first
  void close();
  // False for a folder that takes no new file (read-only, no right to write).
  bool canCreateFiles() const;

  EntryKind kindOf(std::string_view name) const;
  // Removes the entry itself (a link, never its target); false when it stays.
  bool remove(std::string_view name);
  // Appends the bytes to the regular file of that name (created when missing)
  // in one write. False when nothing is held, the name is not a regular file
  // or the bytes were not all written: a write cut short (a full disk, the
  // process's file-size limit) is taken back, so the file never keeps a part.
  bool append(std::string_view name, std::string_view bytes);

 private:
  static constexpr std::intptr_t kNone = -1;  // also the value of an invalid Windows handle
  std::intptr_t handle_ = kNone;              // POSIX: a descriptor of the folder; Windows: its handle
};

// The folder that holds the library binary itself, with no trailing separator.
std::string moduleFolder();

// Names of the entries of a folder matching a wildcard pattern such as "*.exe".
std::vector<std::string> listFolder(std::string_view folder, std::string_view pattern);

}  // namespace zg::platform
