#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/cp1252.h"
#include "platform/platform.h"

namespace zg::platform {

void showNotice(std::string_view text) {
  std::string line = toUtf8(text);
  line += '\n';
  // One write, so notices of several calls never interleave mid-line.
  [[maybe_unused]] const auto n = ::write(STDERR_FILENO, line.data(), line.size());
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

void removeFile(const std::string& path) {
  if (namesAFile(path)) ::unlink(path.c_str());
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
