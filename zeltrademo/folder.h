// Paths and folders as the demonstration uses them: the texts it passes to
// the library and to fopen, joined with the system's separator. One source per
// system (folder_posix.cpp, folder_win32.cpp), as a point-of-sale program
// built on ZeltraGen.h would write them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeltrademo::folder {

// The name inside the folder: "\" between them on Windows, "/" elsewhere.
std::string JoinPath(std::string_view folder, std::string_view name);

// True when the path names a file that is not a folder.
bool FileExists(const std::string& path);

// The names in the folder that match the pattern ("*.exe"), in the order the system lists them.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern);

}  // namespace zeltrademo::folder
