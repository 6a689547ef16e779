/*
 * Writes and reads the list of the program's executables and libraries with their digests. Write
 * hashes each matching file with md5DoArquivo and writes one CR LF line per file. Read splits each
 * line back into a name and a digest and passes them to a callback. Both report the first file
 * operation that fails as a Failure, holding the list's path and the errno current at that moment.
 */
#include "file_list.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "assinador.h"
#include "folder.h"

namespace zeltrademo::file_list {

namespace {

// Reads errno when it is called, so it must run straight after the failing C library call, before
// anything else can change errno.
Failure FailureOf(const std::string& path) { return {path, std::error_code(errno, std::generic_category())}; }

}  // namespace

std::string ListPath(std::string_view outputDirectory) {
  const std::string output(outputDirectory);
  const char separator = static_cast<char>(std::filesystem::path::preferred_separator);  // a backslash on Windows
  // With no separator, rfind gives npos and npos + 1 wraps to 0, so the folder part is empty:
  // "C:\Saida\dados" gives "C:\Saida\ArqMD5.txt" and "dados" gives "ArqMD5.txt".
  return output.substr(0, output.rfind(separator) + 1) + "ArqMD5.txt";
}

std::optional<Failure> Write(const std::string& listPath, const std::string& programFolder, char (&digest)[33]) {
  // An older list is removed first; if it cannot be removed, Write stops before anything is
  // written.
  if (folder::FileExists(listPath) && std::remove(listPath.c_str()) != 0) return FailureOf(listPath);
  // Binary mode, so the CR LF written below reaches the file unchanged.
  std::FILE* list = std::fopen(listPath.c_str(), "wb");
  if (list == nullptr) return FailureOf(listPath);

  std::optional<Failure> failed;
  for (const char* pattern : {"*.exe", "*.dll"}) {
    for (const std::string& name : folder::ListFolder(programFolder, pattern)) {
      const std::string path = folder::JoinPath(programFolder, name);
      if (!folder::FileExists(path)) continue;  // a folder whose name matches
      md5DoArquivo(path.c_str(), digest);
      const std::string line = path + "; " + digest + "\r\n";
      // A short write stops both loops: the break leaves the inner loop and the check after it
      // leaves the outer one.
      if (std::fwrite(line.data(), 1, line.size(), list) != line.size()) {
        failed = FailureOf(listPath);
        break;
      }
    }
    if (failed) break;
  }
  // The list is always closed; a close error is reported only when nothing failed before, so the
  // first failure wins.
  if (std::fclose(list) != 0 && !failed) failed = FailureOf(listPath);
  return failed;
}

std::optional<Failure> Read(const std::string& listPath, const std::string& programFolder,
                            const std::function<void(const std::string& name, const std::string& digest)>& entry) {
  std::FILE* list = std::fopen(listPath.c_str(), "rb");
  if (list == nullptr) return FailureOf(listPath);

  // Every line starts with the program's folder and its separator.
  const std::size_t folderLength = programFolder.size() + 1;
  std::optional<Failure> failed;
  std::string line;
  for (;;) {
    const int ch = std::fgetc(list);
    // A read error drops the partial line; the lines already handed on stay handed on.
    if (ch == EOF && std::ferror(list)) {
      failed = FailureOf(listPath);
      break;
    }
    if (ch == EOF && line.empty()) break;  // nothing follows the last line's CR LF
    if (ch != EOF && ch != '\n') {
      line += static_cast<char>(ch);
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t semicolon = line.find(';');
    // With program folder "C:\P" (length 4, folderLength 5), the line "C:\P\a.exe; ab12" has ";"
    // at 10, so the name is "a.exe" and the digest " ab12", its leading blank kept.
    const std::string name = semicolon != std::string::npos && semicolon > folderLength
                                 ? line.substr(folderLength, semicolon - folderLength)
                                 : "";
    entry(name, semicolon == std::string::npos ? line : line.substr(semicolon + 1));
    line.clear();
    // A last line without CR LF still reaches entry, because EOF with a non-empty line falls
    // through to the hand-on above; an empty line in the middle is handed on as two empty texts.
    if (ch == EOF) break;
  }
  std::fclose(list);
  return failed;
}

}  // namespace zeltrademo::file_list
