// The authenticated-file list "ArqMD5.txt": the program's own executables and
// libraries with their MD5 digests, one "path; digest" line each (CR LF).
// "Criar Lista de Arquivo" writes it and "Registro N3" turns it into N3
// records. It lives in the folder part of the output directory's text.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zeltrademo::file_list {

// "ArqMD5.txt" in the folder part of the output directory's text (up to its
// last separator); no separator, no folder part.
std::string ListPath(std::string_view outputDirectory);

// The file operation that stopped the writing or the reading.
struct Failure {
  std::string path;
  std::error_code error;
};

// Writes the list of the folder's "*.exe" and then "*.dll" files, replacing
// an older one. Each file's digest goes through `digest` (32 hexadecimal
// digits and a NUL), which keeps the last one.
std::optional<Failure> Write(const std::string& listPath, const std::string& programFolder, char (&digest)[33]);

// Hands each line of the list to `entry`, in order: the file's name without
// the program's folder and its separator, and the text after ";" (a line
// without ";" gives an empty name and the whole line as the digest). The
// entries before a read error have been handed on when it is returned.
std::optional<Failure> Read(const std::string& listPath, const std::string& programFolder,
                            const std::function<void(const std::string& name, const std::string& digest)>& entry);

}  // namespace zeltrademo::file_list
