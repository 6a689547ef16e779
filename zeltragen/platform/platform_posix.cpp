#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "engine/cp1252.h"
#include "platform/platform.h"

namespace zg::platform {

void showNotice(std::string_view text) {
  std::string line = toUtf8(text);
  line += '\n';
  // Standard error may be a pipe whose reader has gone: the write would raise
  // SIGPIPE, whose default action ends the caller's process. SIGPIPE is
  // blocked in this thread during the write, and one it raised is taken back
  // before the mask is restored (unless one was pending already).
  sigset_t pipeSignal, previousMask, pending;
  ::sigemptyset(&pipeSignal);
  ::sigaddset(&pipeSignal, SIGPIPE);
  const bool blocked = ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &previousMask) == 0;
  const bool pendingBefore = blocked && ::sigpending(&pending) == 0 && ::sigismember(&pending, SIGPIPE) == 1;
  // One write, so notices of several calls never interleave mid-line.
  const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
  if (blocked) {
    if (written < 0 && errno == EPIPE && !pendingBefore) {
      const timespec noWait{};
      while (::sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) {
      }
    }
    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  }
}

RegionalSettings regionalSettings() { return {}; }  // Brazilian defaults: dd/MM/yyyy, "," and "."

std::string joinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  path += '/';
  path += name;
  return path;
}

namespace {
// A name with a NUL inside names no file: the system would read it only up
// to the NUL, which is another file.
bool namesAFile(std::string_view path) { return path.find('\0') == std::string_view::npos; }
}  // namespace

bool directoryExists(std::string_view directory) {
  struct stat st {};
  const std::string withSeparator = std::string(directory) + '/';
  return namesAFile(directory) && ::stat(withSeparator.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fileExists(const std::string& path) {
  struct stat st {};
  return namesAFile(path) && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool removeFile(const std::string& path) {
  return namesAFile(path) && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

bool appendToFile(const std::string& path, std::string_view bytes) {
  if (!namesAFile(path)) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  if (!ok && done > 0) {
    // A write cut short (a full disk, a file-size limit) takes back what it
    // wrote, so the file never ends in a part of a line. Appending, the file
    // ends where the write left it.
    const off_t end = ::lseek(fd, 0, SEEK_END);
    [[maybe_unused]] const bool undone = end >= 0 && ::ftruncate(fd, end - static_cast<off_t>(done)) == 0;
  }
  if (::close(fd) != 0) ok = false;
  return ok;
}

std::FILE* openForReading(const std::string& path) {
  if (!namesAFile(path)) return nullptr;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  std::FILE* file = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::fdopen(fd, "rb") : nullptr;
  if (file == nullptr) ::close(fd);
  return file;
}

// flock() on a descriptor of the folder: the lock belongs to that open
// descriptor, so it excludes a second session of the same process as well as
// other processes, and the system drops it when the descriptor is closed,
// also by the end of the process, however it ends.
FolderLock::Result FolderLock::lock(std::string_view directory) {
  unlock();
  if (!namesAFile(directory)) return Result::Unavailable;
  const std::string withSeparator = std::string(directory) + '/';
  const int fd = ::open(withSeparator.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Result::Unavailable;
  int status;
  while ((status = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (status != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Result::Busy : Result::Unavailable;
  }
  handle_ = fd;
  return Result::Held;
}

void FolderLock::unlock() {
  if (handle_ == kNone) return;
  ::close(static_cast<int>(handle_));
  handle_ = kNone;
}

std::string moduleFolder() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&moduleFolder), &info) == 0 || info.dli_fname == nullptr) return ".";
  std::string path = info.dli_fname;
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::vector<std::string> listFolder(std::string_view folder, std::string_view pattern) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(std::string(folder).c_str());
  if (dir == nullptr) return names;
  const std::string glob(pattern);
  while (const dirent* entry = ::readdir(dir)) {
    if (::fnmatch(glob.c_str(), entry->d_name, 0) == 0) names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

}  // namespace zg::platform
