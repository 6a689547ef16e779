/*
 * POSIX forms of the folder helpers: paths are joined with "/", a file is anything stat reaches
 * that is not a directory, and a listing keeps readdir's names that fnmatch accepts.
 */
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include "folder.h"

namespace zeltrademo::folder {

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  path += '/';
  path += name;
  return path;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  // A folder that cannot be opened gives an empty list, the same as one with no match.
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir))
    if (::fnmatch(pattern.c_str(), entry->d_name, 0) == 0) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

}  // namespace zeltrademo::folder
