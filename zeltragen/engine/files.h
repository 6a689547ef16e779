// The files of a session behind one small interface: what a session does
// with the file system, and nothing more. Sessions use the platform's by
// default; a test gives one of its own to make a write come up short, an
// open fail or a folder vanish, on every build, without touching the disk.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace zg {

class FileSystem {
 public:
  FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;
  virtual ~FileSystem() = default;

  // True when the directory exists; the name is tested as the directory
  // followed by the separator.
  virtual bool directoryExists(std::string_view directory) = 0;
  // True when a file (not a folder) has this path.
  virtual bool fileExists(const std::string& path) = 0;
  // False when the file is still there afterwards; a missing file is removed.
  virtual bool removeFile(const std::string& path) = 0;
  // Appends the bytes to the file (created when missing) in one write. False
  // when it could not be opened or the bytes were not all written; a write
  // cut short is taken back, so the file never keeps a part of them.
  virtual bool append(const std::string& path, std::string_view bytes) = 0;
};

// The operating system's files, through the platform layer. It holds no
// state, so every session may share it.
class PlatformFileSystem final : public FileSystem {
 public:
  bool directoryExists(std::string_view directory) override { return platform::directoryExists(directory); }
  bool fileExists(const std::string& path) override { return platform::fileExists(path); }
  bool removeFile(const std::string& path) override { return platform::removeFile(path); }
  bool append(const std::string& path, std::string_view bytes) override { return platform::appendToFile(path, bytes); }
};

inline FileSystem& platformFileSystem() {
  static PlatformFileSystem files;
  return files;
}

}  // namespace zg
