// The files of a session behind one small interface: what a session does
// with the file system, and nothing more. A session holds its output folder
// from the start to the close and reaches its three files by name inside it.
// Sessions use the platform's by default; a test gives one of its own to make
// a write come up short, an open fail or a folder vanish, on every build,
// without touching the disk.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace zg {

class FileSystem {
 public:
  using FolderStatus = platform::OutputFolder::Status;
  using EntryKind = platform::EntryKind;

  FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;
  virtual ~FileSystem() = default;

  // True when the directory exists; the name is tested as the directory
  // followed by the separator. (The input folder is only tested.)
  virtual bool directoryExists(std::string_view directory) = 0;

  // Resolves the output folder and holds it until closeFolder() (locked
  // against other sessions); the calls below act inside the held folder.
  virtual FolderStatus openFolder(std::string_view directory) = 0;
  virtual void closeFolder() = 0;
  // False when no file can be created in the held folder (read-only).
  virtual bool canCreateFiles() = 0;
  // What stands at the name; a link is Other.
  virtual EntryKind entryKind(std::string_view name) = 0;
  // False when the entry is still there afterwards; a missing one is removed.
  // A link is removed itself, never its target.
  virtual bool removeEntry(std::string_view name) = 0;
  // Appends the bytes to the regular file of that name (created when missing)
  // in one write. False when it could not be opened as a regular file or the
  // bytes were not all written; a write cut short is taken back, so the file
  // never keeps a part of them.
  virtual bool append(std::string_view name, std::string_view bytes) = 0;
};

// The operating system's files, through the platform layer: one per session,
// as it holds the session's folder.
class PlatformFileSystem final : public FileSystem {
 public:
  bool directoryExists(std::string_view directory) override { return platform::directoryExists(directory); }
  FolderStatus openFolder(std::string_view directory) override { return folder_.open(directory); }
  void closeFolder() override { folder_.close(); }
  bool canCreateFiles() override { return folder_.canCreateFiles(); }
  EntryKind entryKind(std::string_view name) override { return folder_.kindOf(name); }
  bool removeEntry(std::string_view name) override { return folder_.remove(name); }
  bool append(std::string_view name, std::string_view bytes) override { return folder_.append(name, bytes); }

 private:
  platform::OutputFolder folder_;
};

}  // namespace zg
