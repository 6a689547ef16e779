/*
 * Implements LockedFile on POSIX, with the file descriptor kept in handle_. open accepts only a
 * regular file and, in Sign mode, takes a write record lock over the whole file that lasts until
 * the descriptor is closed. Reads and writes go through pread and pwrite at explicit offsets, so
 * no file position is shared between calls, and writeAt ends with fsync. The PathText argument is
 * ignored: path bytes are passed to the system as they are.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "locked_file.h"

namespace assinador {

namespace {
std::error_code lastError() { return {errno, std::generic_category()}; }
}  // namespace

bool LockedFile::open(std::string_view path, PathText, Mode mode, std::error_code& error) {
  const bool forWriting = mode == Mode::Sign;
  close();
  const std::string name(path);
  // An embedded NUL would cut the C string short and open another name, so such a path is refused
  // with invalid_argument.
  if (name.find('\0') != std::string::npos) {
    error = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  // Non-blocking, so that opening a pipe does not wait for its writer; a regular file ignores it.
  const int fd = ::open(name.c_str(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = lastError();
    return false;
  }
  struct stat status {};
  // When fstat fails, status stays zero-initialized, so S_ISDIR is false and the reason given is
  // notRegularFile.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory) : notRegularFile();
    ::close(fd);
    return false;
  }
  // A writer's record lock over the whole file keeps out every program that locks too.
  struct flock whole {};
  // l_start and l_len stay zero, and a length of zero reaches to the end of the file however it
  // grows. F_SETLK does not wait: a lock held elsewhere fails with EACCES or EAGAIN, which is
  // reported as device_or_resource_busy.
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (forWriting && ::fcntl(fd, F_SETLK, &whole) != 0) {
    error = errno == EACCES || errno == EAGAIN ? std::make_error_code(std::errc::device_or_resource_busy) : lastError();
    ::close(fd);
    return false;
  }
  handle_ = fd;
  return true;
}

bool LockedFile::size(std::uint64_t& size, std::error_code& error) const {
  struct stat status {};
  if (::fstat(static_cast<int>(handle_), &status) != 0) {
    error = lastError();
    return false;
  }
  size = static_cast<std::uint64_t>(status.st_size);
  return true;
}

bool LockedFile::readAt(std::uint64_t offset, char* bytes, std::size_t count, std::error_code& error) const {
  while (count > 0) {
    const ssize_t got = ::pread(static_cast<int>(handle_), bytes, count, static_cast<off_t>(offset));
    // An interrupted read is retried. A read of zero bytes means the file ended before count
    // bytes, which is reported as io_error.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      error = got < 0 ? lastError() : std::make_error_code(std::errc::io_error);  // the file ended early
      return false;
    }
    bytes += got;
    count -= static_cast<std::size_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
  return true;
}

bool LockedFile::writeAt(std::uint64_t offset, std::string_view bytes, std::error_code& error) {
  while (!bytes.empty()) {
    const ssize_t put = ::pwrite(static_cast<int>(handle_), bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // A write that puts no bytes is taken as a full device.
      error = put < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
    offset += static_cast<std::uint64_t>(put);
  }
  if (::fsync(static_cast<int>(handle_)) != 0) {
    error = lastError();
    return false;
  }
  return true;
}

bool LockedFile::truncate(std::uint64_t size) {
  return ::ftruncate(static_cast<int>(handle_), static_cast<off_t>(size)) == 0;
}

bool LockedFile::stillNamedBy(std::string_view path, PathText) const {
  struct stat named {
  }, open{};
  // The same device and inode means the same file. A file renamed over the path, or a path that no
  // longer exists, fails this test.
  return ::stat(std::string(path).c_str(), &named) == 0 && ::fstat(static_cast<int>(handle_), &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool LockedFile::close() {
  // A second close, or a close before open, does nothing and reports success.
  if (handle_ == kNone) return true;
  const bool ok = ::close(static_cast<int>(handle_)) == 0;  // closing releases the lock
  handle_ = kNone;
  return ok;
}

}  // namespace assinador
