// One open file for the signer: read and written through the same handle,
// which keeps other programs from writing it while it is open. One source per
// platform implements it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "ead.h"

namespace assinador {

class LockedFile {
 public:
  LockedFile() = default;
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  ~LockedFile() { close(); }

  // How the file is opened: to read it while others may do anything with it
  // (a digest of a running program's own file), or to sign it in place,
  // reading and writing, with every other writer kept out.
  enum class Mode { Read, Sign };
  // Opens an existing regular file. False with the system's reason otherwise
  // (a file that another program holds for writing cannot be opened to sign).
  bool open(std::string_view path, PathText text, Mode mode, std::error_code& error);
  bool size(std::uint64_t& size, std::error_code& error) const;
  // Reads exactly `count` bytes at the offset.
  bool readAt(std::uint64_t offset, char* bytes, std::size_t count, std::error_code& error) const;
  // Writes all the bytes at the offset and has the system put them on disk.
  bool writeAt(std::uint64_t offset, std::string_view bytes, std::error_code& error);
  bool truncate(std::uint64_t size);
  // True when the path still names this file (it was not replaced or moved).
  bool stillNamedBy(std::string_view path, PathText text) const;
  // Closes the file; false when the system reports a failure.
  bool close();

 private:
  static constexpr std::intptr_t kNone = -1;  // also the value of an invalid Windows handle
  std::intptr_t handle_ = kNone;
};

}  // namespace assinador
