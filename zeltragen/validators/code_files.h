// The code-file validators: CFOP, NCM, municipality and country codes looked
// up in text files whose first line is a heading and whose every further line
// begins with one code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace zg {

enum class CodeTable : std::uint8_t { Cfop, Ncm, Municipio, Pais };

struct CodeTableFile {
  std::string_view kind;      // the name DefineTabela_ZELTRA takes
  std::string_view fileName;  // the default file, in the folder of the library
  std::size_t codeWidth;      // characters of the code at the start of a line
  bool trimmed;               // the code may be shorter, padded with blanks within its width
};

inline constexpr CodeTableFile kCodeTableFiles[] = {
    {"CFOP", "CFOP.txt", 4, false},
    {"NCM", "NCM.txt", 8, false},
    {"MUNICIPIO", "MUNICIPIOS.txt", 7, false},
    {"PAIS", "PAISES.txt", 4, true},
};

// Where the four files are read from: a path the caller set, or the file of
// the default name beside the library binary.
class CodeTablePaths {
 public:
  // Sets the path of the table named kind (exactly "CFOP", "NCM", "MUNICIPIO"
  // or "PAIS"); an empty path brings back the default. False, with the
  // setting unchanged, for another kind or a path that names no readable file.
  bool set(std::string_view kind, std::string_view path);
  std::string path(CodeTable table) const;

 private:
  std::string paths_[std::size(kCodeTableFiles)];
};

// The paths behind the exported validators.
CodeTablePaths& processCodeTablePaths();

enum class Lookup : std::uint8_t { Found, Absent, Unreadable };

// Found when a line after the heading of the file begins with the key: its
// first codeWidth characters (trimmed of blanks for a trimmed table) equal the
// key exactly. Unreadable when the file cannot be opened.
Lookup tableFileHasCode(const std::string& path, const CodeTableFile& table, std::string_view key);

// The validator: the value without its last character is looked up in the
// table's file, read anew on every call.
Lookup isCodeInTable(const CodeTablePaths& paths, CodeTable table, std::string_view value);

}  // namespace zg
