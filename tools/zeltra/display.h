// How the tool shows what it read: values of a register line, counts, and the
// problems that "zeltra verificar" finds, in UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zeltra::tool {

// One problem found in a register file, or one information about it.
struct Problem {
  std::size_t line = 0;             // 0 for the file as a whole
  bool atEnd = false;               // found at the end of the file ("fim do arquivo")
  std::size_t first = 0, last = 0;  // positions in the line, 1-based; 0 when the problem has none
  std::size_t field = 0;            // 1 the record code, 2.. the layout's fields; 0 none
  std::string description;          // the field's description, UTF-8
  std::string message;              // UTF-8
  bool information = false;         // told for the reader's sake, not a problem
};

// "linha 3, campo 10, posições 84-91 (Data de emissão do DAV): ..."
std::string describe(const Problem& problem);

// The most characters of one value that a report shows.
inline constexpr std::size_t kMostShownCharacters = 200;

// A Windows-1252 value for the UTF-8 output, between double quotes, control
// characters written as \xNN; a longer value is cut at kMostShownCharacters
// and its length told.
std::string shown(std::string_view value);

// "0x1B".
std::string hexByte(unsigned char byte);

// "1 linha", "2 linhas".
std::string countText(std::size_t count, std::string_view one, std::string_view many);

}  // namespace zeltra::tool
