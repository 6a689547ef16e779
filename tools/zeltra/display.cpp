/*
 * Formats what reports show. describe prefixes a Problem's message with its line, field, positions
 * and field description, or with the end-of-file mark. shown quotes a Windows-1252 value for UTF-8
 * output, escaping control bytes and cutting long values. hexByte and countText format a byte and
 * a count.
 */
#include "display.h"

#include "platform/cp1252.h"
#include "reference.h"

namespace zeltra::tool {

std::string describe(const Problem& problem) {
  std::string text;
  if (problem.line != 0) {
    text = "linha " + std::to_string(problem.line);
    if (problem.field != 0) text += ", campo " + twoDigits(problem.field);
    // first 84 and last 91 give ", posições 84-91". When first equals last, the singular form with
    // one number is used.
    if (problem.first != 0)
      text += problem.first == problem.last
                  ? ", posição " + std::to_string(problem.first)
                  : ", posições " + std::to_string(problem.first) + "-" + std::to_string(problem.last);
    if (!problem.description.empty()) text += " (" + problem.description + ")";
    text += ": ";
  } else if (problem.atEnd) {
    text = "fim do arquivo: ";
  }
  // The information prefix comes after any location, so a whole-file information reads
  // "informação: ..." alone.
  if (problem.information) text += "informação: ";
  return text + problem.message;
}

std::string shown(std::string_view value) {
  std::string visible;
  for (const char ch : value.substr(0, kMostShownCharacters)) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7F)
      visible += "\\x" + hexByte(byte).substr(2);
    else
      visible += ch;
  }
  // The conversion runs after escaping, so the escapes stay ASCII. Cutting by bytes is exact by
  // character because Windows-1252 uses one byte per character.
  std::string text = "\"" + zg::toUtf8(visible) + "\"";
  if (value.size() > kMostShownCharacters) text += "… (" + std::to_string(value.size()) + " caracteres)";
  return text;
}

std::string hexByte(unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

std::string countText(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace zeltra::tool
