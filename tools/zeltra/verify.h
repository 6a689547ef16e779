// Reading an existing register file: "zeltra verificar" checks it against the
// record layouts and "zeltra explicar" shows it field by field.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zeltra::tool {

struct Problem {
  std::size_t line = 0;
  std::size_t first = 0, last = 0;  // positions in the line, 1-based; 0 when the problem has none
  std::size_t field = 0;            // 1 the record code, 2.. the layout's fields; 0 none
  std::string description;          // the field's description, UTF-8
  std::string message;              // UTF-8
};

// Every problem of the file, in line order.
std::vector<Problem> verifyRegister(std::string_view bytes);

// "linha 3, campo 10, posições 84-91 (Data de emissão do DAV): ..."
std::string describe(const Problem& problem);

// "A, D, E, ...": the blocks in the prescribed order of the record types.
std::string blockOrderText();
// "D9: D2 e D3; E9: E2; ...": what each trailer counts.
std::string trailerCountsText();

// Number of lines of the file (a last line without line end counts).
std::size_t countLines(std::string_view bytes);

// Writes every line (or only line `onlyLine` when it is not 0) field by field:
// positions, description, value.
// With `state` (one of the 27 units), a state-registration field also shows
// whether it is valid for that state.
void explainRegister(std::string_view bytes, std::size_t onlyLine, std::ostream& out, std::string_view state = {});

}  // namespace zeltra::tool
