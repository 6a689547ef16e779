/*
 * Writes a register file as text, one line at a time, with lines taken from LineReader. A line's
 * record code selects a layout, and each field of that layout is shown with its positions,
 * description and quoted value. Notes follow for an incomplete value, UTF-8 letters,
 * state-registration validity and a readable date or amount. Signature lines and unknown codes get
 * one summary line instead of fields. Bytes past the layout's length get one extra row.
 */
#include "explain.h"

#include <algorithm>
#include <string>

#include "display.h"
#include "engine/fields.h"
#include "files.h"
#include "line_reader.h"
#include "platform/cp1252.h"
#include "reference.h"
#include "state_registration.h"

namespace zeltra::tool {

namespace {

// "84-91" padded to a column of nine.
std::string positionsColumn(std::size_t first, std::size_t last) {
  std::string positions = std::to_string(first) + "-" + std::to_string(last);
  // This only pads: a range longer than nine characters is kept whole, and the description after
  // it shifts right.
  positions.resize(std::max<std::size_t>(positions.size(), 9), ' ');
  return positions;
}

void explainFields(const RegisterLine& line, const zg::RecordLayout& layout, std::ostream& out,
                   std::string_view state) {
  for (const FieldSpan& span : spansOf(layout)) {
    out << "  " << twoDigits(span.number) << "  " << positionsColumn(span.first, span.last)
        << zg::toUtf8(span.description) << ": ";
    // Positions are 1-based. A field that starts past the text is absent. One that starts inside
    // but ends past it gets a short value: with 88 characters, field 84-91 has width 8 but a value
    // of 5, so it is marked incompleto.
    if (span.first > line.text.size()) {
      out << "(ausente)\n";
      continue;
    }
    const std::size_t width = span.last - span.first + 1;
    const std::string_view value = line.text.substr(span.first - 1, width);
    out << shown(value) << (value.size() < width ? " (incompleto)" : "");
    if (utf8LetterAt(value, 0) != std::string_view::npos)
      out << " (letras gravadas em UTF-8: " << printable(zg::trimControls(value)) << ")";
    // Both the state-registration note and the readable value need the full width, so an
    // incomplete value gets neither.
    if (!state.empty() && span.layout != nullptr && value.size() == width)
      if (const std::string note = stateRegistrationNote(*span.layout, value, state); !note.empty())
        out << " (" << note << ")";
    if (span.layout != nullptr && value.size() == width)
      if (const std::string readable = readableValue(*span.layout, value); !readable.empty())
        out << " (" << readable << ")";
    out << '\n';
  }
  // With a layout length of 100 and a line of 105, the extra row reads "101-105" and shows the
  // text from index 100.
  if (line.length > layout.lineLength())
    out << "  --  " << positionsColumn(layout.lineLength() + 1, line.length)
        << "além do último campo: " << shown(line.text.substr(layout.lineLength())) << '\n';
}

}  // namespace

std::size_t explainRegister(std::istream& in, std::size_t onlyLine, std::ostream& out, std::string_view state) {
  LineReader reader(in, nullptr);
  RegisterLine line;
  std::size_t lines = 0;
  while (reader.next(line)) {
    // lines is set before the onlyLine filter, so the return is the whole file's count even when
    // one line is asked for. An onlyLine past the end prints nothing.
    lines = line.number;
    if (onlyLine != 0 && line.number != onlyLine) continue;
    const std::string head = "linha " + std::to_string(line.number) + ": ";
    const std::string length = std::to_string(line.length) + " caracteres";
    // The signature test comes before the layout lookup, so a signature line is not reported as an
    // unknown record code.
    if (isSignatureLine(line.text)) {
      out << head << "assinatura EAD, " << length << '\n';
      continue;
    }
    const zg::RecordLayout* layout = layoutOf(line.text);
    if (layout == nullptr) {
      out << head << "código de registro desconhecido, " << length << ": " << shown(line.text) << '\n';
      continue;
    }
    out << head << "registro " << layout->code << ", " << length;
    if (line.length != layout->lineLength()) out << " (o registro tem " << layout->lineLength() << ")";
    out << '\n';
    explainFields(line, *layout, out, state);
  }
  return lines;
}

}  // namespace zeltra::tool
