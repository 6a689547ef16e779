// The record layouts as a person reads them: where each field sits in the
// line, its kind, its check, a date or an amount written the usual way; for
// "zeltra campos", the input templates, "explicar" and the reports.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record_layout.h"
#include "engine/record_types.h"

namespace zeltra::tool {

inline constexpr std::string_view kCodeDescription = "Tipo do registro";

// A field of a layout placed in the line: field 1 is the record code.
struct FieldSpan {
  std::size_t number;
  std::size_t first, last;
  std::string_view description;   // Windows-1252, or the code field's own
  const zg::FieldLayout* layout;  // nullptr for the record code
  std::size_t index;              // in the layout's fields
};
std::vector<FieldSpan> spansOf(const zg::RecordLayout& layout);

// What a record is to its block, as the record list gives it: the header opens
// it (D1, ...), the trailer closes it and counts its records (D9, ...), a free
// record stands alone (U1); the others, and unknown codes, are details.
using zg::RecordRole;
RecordRole recordRole(std::string_view code);

// "numérico", "alfanumérico" or "data".
std::string_view kindName(zg::FieldKind kind);

// A field's value from a register line as a person reads it: a date
// (AAAAMMDD) as DD/MM/AAAA, an amount with its decimals ("1.234,56"); empty
// when there is nothing to add to the raw text.
std::string readableValue(const zg::FieldLayout& field, std::string_view value);

// The writer's error text of a check, without its number and its closing, in UTF-8.
std::string checkMessage(const zg::CheckLayout& check);

// The checks the library applies to a field, one text each (UTF-8):
// "verificação: Data do Movimento Inválida (DDMMAAAA) (erro -1)".
std::vector<std::string> checksOf(const zg::RecordLayout& layout, std::size_t fieldIndex);

// "01", "02", ...
std::string twoDigits(std::size_t number);

// For a code that is no record code: " (use A2)" when it is one in another
// letter case, else empty.
std::string codeHint(std::string_view code);

// "zeltra campos": every field of the layout with number, positions, width,
// kind, description and checks.
void writeFieldReference(const zg::RecordLayout& layout, std::ostream& out);

// The comment lines that name the input fields of a record for "zeltra gerar".
std::string inputTemplateComment(const zg::RecordLayout& layout);

}  // namespace zeltra::tool
