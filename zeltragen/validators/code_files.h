// The code-file validators: CFOP, NCM, municipality and country codes looked
// up in text files whose first line is a heading and whose every further line
// begins with one code. Each table is read once and held in memory; it is
// read again when its file changes (size or time of change, looked at once
// per lookup).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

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

// A table file larger than this is refused: no code table comes near it, and
// holding it would cost the caller's process its memory.
inline constexpr std::uint64_t kMaxCodeTableBytes = 64ull * 1024 * 1024;

enum class Lookup : std::uint8_t { Found, Absent, Unreadable, TooLarge };

// The codes of one table file: the first line is a heading; of every further
// line, its first codeWidth characters (the line's own, when shorter, without
// the CR of its CR LF; trimmed of blanks for a trimmed table) are its code.
class CodeSet {
 public:
  void load(std::string_view fileBytes, const CodeTableFile& table);
  bool contains(std::string_view code) const;

 private:
  std::vector<std::uint64_t> codes_;  // packed, sorted
};

// The four tables behind the exported validators: where each file is (a path
// the caller set, or the file of the default name beside the library binary)
// and its codes, once read.
class CodeTables {
 public:
  // Sets the path of the table named kind (exactly "CFOP", "NCM", "MUNICIPIO"
  // or "PAIS") and reads it; an empty path brings back the default. False,
  // with the setting unchanged, for another kind or a path that names no
  // readable regular file of at most kMaxCodeTableBytes.
  bool set(std::string_view kind, std::string_view path);
  std::string path(CodeTable table) const;

  // The validator's lookup: the value matches when it is a code of the table,
  // or a code followed by one character (the form callers have always passed).
  Lookup lookup(CodeTable table, std::string_view value);

 private:
  struct Held {
    std::string path;  // empty: the default file
    std::string loadedFrom;
    platform::FileStamp stamp;
    bool loaded = false;
    CodeSet codes;
  };
  // Reads the file when it is not held yet, or changed since.
  Lookup refresh(Held& held, const CodeTableFile& table, const std::string& path);

  Held held_[std::size(kCodeTableFiles)];
};

CodeTables& processCodeTables();

}  // namespace zg
