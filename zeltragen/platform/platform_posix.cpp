#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>

#include "platform/cp1252.h"
#include "platform/platform.h"

namespace zg::platform {

namespace {

// Keeps a signal that a system call of this thread may raise (SIGPIPE for a
// pipe whose reader has gone, SIGXFSZ past the file-size limit) from taking
// its default action, which ends the caller's process: blocked in this thread
// for the scope, and one raised meanwhile taken back before the mask is
// restored, unless one was pending already. The call then fails with its
// error number instead (EPIPE, EFBIG).
class SignalHeld {
 public:
  explicit SignalHeld(int signal) : number_(signal) {
    ::sigemptyset(&signal_);
    ::sigaddset(&signal_, signal);
    blocked_ = ::pthread_sigmask(SIG_BLOCK, &signal_, &previousMask_) == 0;
    sigset_t pending;
    pendingBefore_ = blocked_ && ::sigpending(&pending) == 0 && ::sigismember(&pending, signal) == 1;
  }
  SignalHeld(const SignalHeld&) = delete;
  SignalHeld& operator=(const SignalHeld&) = delete;
  ~SignalHeld() {
    if (!blocked_) return;
    sigset_t pending;
    if (!pendingBefore_ && ::sigpending(&pending) == 0 && ::sigismember(&pending, number_) == 1) {
      const timespec noWait{};
      while (::sigtimedwait(&signal_, nullptr, &noWait) < 0 && errno == EINTR) {
      }
    }
    ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
  }

 private:
  int number_;
  sigset_t signal_{}, previousMask_{};
  bool blocked_ = false, pendingBefore_ = false;
};

}  // namespace

void showNotice(std::string_view text) {
  std::string line = toUtf8(text);
  line += '\n';
  const SignalHeld pipe(SIGPIPE);
  // One write, so notices of several calls never interleave mid-line.
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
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

namespace {
int openFolder(const std::string& directory, int lastFlags);
}  // namespace

bool directoryExists(std::string_view directory) {
  if (!namesAFile(directory)) return false;
  struct stat st {};
  const std::string withSeparator = std::string(directory) + '/';
  if (withSeparator.size() < PATH_MAX) return ::stat(withSeparator.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  const int fd = openFolder(std::string(directory), O_PATH);  // a path longer than one call takes
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool fileExists(const std::string& path) {
  struct stat st {};
  return namesAFile(path) && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool removeFile(const std::string& path) {
  return namesAFile(path) && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

namespace {
// Writes all of the bytes to the descriptor opened for appending, and closes
// it. A write cut short (a full disk, the file-size limit) takes back what it
// wrote, so the file never ends in a part of a line; appending, the file ends
// where the write left it.
bool appendAndClose(int fd, std::string_view bytes) {
  bool ok = true;
  std::size_t done = 0;
  {
    const SignalHeld sizeLimit(SIGXFSZ);
    while (ok && done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        ok = false;
      else
        done += static_cast<std::size_t>(n);
    }
  }
  if (!ok && done > 0) {
    const off_t end = ::lseek(fd, 0, SEEK_END);
    [[maybe_unused]] const bool undone = end >= 0 && ::ftruncate(fd, end - static_cast<off_t>(done)) == 0;
  }
  if (::close(fd) != 0) ok = false;
  return ok;
}
}  // namespace

bool appendToFile(const std::string& path, std::string_view bytes) {
  if (!namesAFile(path)) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  return fd >= 0 && appendAndClose(fd, bytes);
}

namespace {
FileStamp stampOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}
}  // namespace

bool regularFileStamp(const std::string& path, FileStamp& stamp) {
  struct stat st {};
  if (!namesAFile(path) || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stamp = stampOf(st);
  return true;
}

ReadResult readRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes, FileStamp& stamp) {
  if (!namesAFile(path)) return ReadResult::Unreadable;
  // O_NONBLOCK: a FIFO would block the open until a writer came; opened
  // without waiting, it is then refused as no regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return ReadResult::Unreadable;
  struct stat st {};
  ReadResult result = ReadResult::Unreadable;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    stamp = stampOf(st);
    if (stamp.size > maxBytes) {
      result = ReadResult::TooLarge;
    } else {
      // Read to the end, not to the size seen: a file that grows meanwhile is
      // still read whole, up to the limit.
      bytes.resize(static_cast<std::size_t>(stamp.size) + 1);
      std::size_t done = 0;
      result = ReadResult::Read;
      for (;;) {
        if (done == bytes.size()) {
          if (bytes.size() > maxBytes) {
            result = ReadResult::TooLarge;
            break;
          }
          bytes.resize(std::min<std::uint64_t>(maxBytes + 1, bytes.size() * 2 + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = ReadResult::Unreadable;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      bytes.resize(done);
    }
  }
  ::close(fd);
  if (result != ReadResult::Read) bytes.clear();
  return result;
}

namespace {

// A descriptor of the folder, or -1 with errno set. A path longer than the
// system takes in one call is opened one folder at a time.
int openFolder(const std::string& directory, int lastFlags) {
  const std::string withSeparator = directory + '/';
  if (withSeparator.size() < PATH_MAX) return ::open(withSeparator.c_str(), lastFlags | O_DIRECTORY | O_CLOEXEC);
  int at = directory.front() == '/' ? ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC) : AT_FDCWD;
  if (at == -1) return -1;
  std::size_t from = 0;
  for (;;) {
    while (from < directory.size() && directory[from] == '/') ++from;
    std::size_t to = directory.find('/', from);
    if (to == std::string::npos) to = directory.size();
    std::size_t next = to;
    while (next < directory.size() && directory[next] == '/') ++next;
    const bool last = next >= directory.size();
    const std::string name = from < to ? directory.substr(from, to - from) : std::string(".");
    const int fd = ::openat(at, name.c_str(), (last ? lastFlags : O_PATH) | O_DIRECTORY | O_CLOEXEC);
    const int error = errno;
    if (at != AT_FDCWD) ::close(at);
    errno = error;
    if (fd < 0 || last) return fd;
    at = fd;
    from = next;
  }
}

int folderOf(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

// flock() on the held descriptor: the lock belongs to that open descriptor,
// so it excludes a second session of the same process as well as other
// processes, and the system drops it when the descriptor is closed, also by
// the end of the process, however it ends. A file system without locks
// leaves the folder unguarded rather than unusable.
OutputFolder::Status OutputFolder::open(std::string_view directory) {
  close();
  if (!namesAFile(directory) || directory.empty()) return Status::Missing;
  const int fd = openFolder(std::string(directory), O_RDONLY);
  if (fd < 0) {
    if (errno == ENAMETOOLONG) return Status::TooLong;
    if (errno == EACCES || errno == EPERM) return Status::ReadOnly;
    return Status::Missing;
  }
  int status;
  while ((status = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (status != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    return Status::Busy;
  }
  handle_ = fd;
  return Status::Held;
}

bool OutputFolder::canCreateFiles() const {
  struct statvfs volume {};
  const int fd = folderOf(handle_);
  return handle_ != kNone && !(::fstatvfs(fd, &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0) &&
         ::faccessat(fd, ".", W_OK | X_OK, 0) == 0;
}

void OutputFolder::close() {
  if (handle_ == kNone) return;
  ::close(folderOf(handle_));
  handle_ = kNone;
}

EntryKind OutputFolder::kindOf(std::string_view name) const {
  struct stat st {};
  const std::string file(name);
  if (handle_ == kNone || !namesAFile(name)) return EntryKind::Other;
  if (::fstatat(folderOf(handle_), file.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? EntryKind::Missing : EntryKind::Other;
  if (S_ISREG(st.st_mode)) return EntryKind::File;
  return S_ISDIR(st.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

bool OutputFolder::remove(std::string_view name) {
  const std::string file(name);
  return handle_ != kNone && namesAFile(name) &&
         (::unlinkat(folderOf(handle_), file.c_str(), 0) == 0 || errno == ENOENT);
}

bool OutputFolder::append(std::string_view name, std::string_view bytes) {
  // Whatever is not a regular file is refused before it is opened: opening a
  // device may act on it. O_NOFOLLOW and the check after the open close the
  // gap of an entry swapped in between the two.
  const EntryKind kind = kindOf(name);
  if (kind != EntryKind::File && kind != EntryKind::Missing) return false;
  const std::string file(name);
  const int fd = ::openat(folderOf(handle_), file.c_str(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  return appendAndClose(fd, bytes);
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
