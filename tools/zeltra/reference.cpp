/*
 * Turns a record layout into readable reference text: each field's position range, kind, decimals
 * and checks, printed by writeFieldReference. spansOf gives the 1-based position ranges, the code
 * first and each field after. writeFieldReference walks these spans, adding the messages of
 * checksOf. readableValue formats a stored date or decimal number for display.
 * inputTemplateComment writes a "#" comment naming the fields an input line takes.
 */
#include "reference.h"

#include <algorithm>

#include "engine/fields.h"
#include "platform/ascii.h"
#include "platform/cp1252.h"
#include "records/record_index.h"

namespace zeltra::tool {

std::vector<FieldSpan> spansOf(const zg::RecordLayout& layout) {
  std::vector<FieldSpan> spans;
  // The code span has no field layout, which writeFieldReference uses to tell it apart.
  spans.push_back({1, 1, layout.code.size(), kCodeDescription, nullptr, 0});
  std::size_t position = layout.code.size() + 1;
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const zg::FieldLayout& field = layout.fields[i];
    // Example: code "R01" and fields 8 and 14 wide give spans 1-3, 4-11 and 12-25, numbered 01, 02
    // and 03.
    spans.push_back({i + 2, position, position + field.width - 1, field.description, &field, i});
    position += field.width;
  }
  return spans;
}

RecordRole recordRole(std::string_view code) {
  const zg::RecordType* type = zg::findRecordType(code);
  // An unknown code is treated as a detail record.
  return type != nullptr ? type->role : RecordRole::Detail;
}

std::string_view kindName(zg::FieldKind kind) {
  switch (kind) {
    case zg::FieldKind::Alpha:
      return "alfanumérico";
    case zg::FieldKind::Numeric:
      return "numérico";
    case zg::FieldKind::Date:
      return "data";
  }
  return "";
}

// Returns an empty string when the value has no readable form: not all digits, an impossible date,
// or an integer field. A date goes from AAAAMMDD to DD/MM/AAAA.
std::string readableValue(const zg::FieldLayout& field, std::string_view value) {
  if (value.empty() || !zg::allDigits(value)) return {};
  if (field.kind == zg::FieldKind::Date) {
    if (value.size() != 8 || !zg::isValidFileDate(value)) return {};
    return std::string(value.substr(6, 2)) + "/" + std::string(value.substr(4, 2)) + "/" +
           std::string(value.substr(0, 4));
  }
  const std::size_t decimals = field.decimals;
  if (decimals == 0) return {};
  std::string digits(value);
  // Leading zeros are dropped, then zeros are put back so at least one whole digit remains.
  // Example with two decimals: "000001234567" gives "12.345,67", "0005" gives "0,05" and "000"
  // gives "0,00".
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  const std::size_t whole = digits.size() - decimals;
  std::string text;
  for (std::size_t i = 0; i < whole; ++i) {
    // A dot goes before each group of three whole digits counted from the right.
    if (i > 0 && (whole - i) % 3 == 0) text += '.';
    text += digits[i];
  }
  return text + "," + digits.substr(whole);
}

std::string checkMessage(const zg::CheckLayout& check) { return zg::toUtf8(check.text); }

std::vector<std::string> checksOf(const zg::RecordLayout& layout, std::size_t fieldIndex) {
  std::vector<std::string> checks;
  for (const zg::CheckLayout& check : layout.checks)
    if (check.field == fieldIndex)
      checks.push_back("verificação: " + checkMessage(check) + " (erro -" + std::to_string(check.number) + ")");
  // A date field with no check of its own still gets the rule that the date must exist.
  if (checks.empty() && layout.fields[fieldIndex].kind == zg::FieldKind::Date)
    checks.emplace_back("verificação: a data tem de existir");
  return checks;
}

std::string twoDigits(std::size_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::string codeHint(std::string_view code) {
  std::string upper(code);
  for (char& ch : upper) ch = zg::asciiUpper(ch);
  // Example: "r01" gives " (use R01)" when R01 exists; the hint is empty when the code is already
  // upper-case or its upper-case form is unknown.
  return upper != code && zg::findRecordLayout(upper) != nullptr ? " (use " + upper + ")" : "";
}

void writeFieldReference(const zg::RecordLayout& layout, std::ostream& out) {
  // The count includes the code as a field of its own.
  out << "Registro " << layout.code << ": " << layout.lineLength() << " caracteres, " << layout.fields.size() + 1
      << " campos";
  if (!layout.countedCodes.empty()) {
    out << "; as quantidades (";
    for (std::size_t i = 0; i < layout.countedCodes.size(); ++i) out << (i == 0 ? "" : " e ") << layout.countedCodes[i];
    out << ") a biblioteca conta";
  }
  out << '\n';
  for (const FieldSpan& span : spansOf(layout)) {
    out << "  " << twoDigits(span.number) << "  posições " << span.first << "-" << span.last << ", "
        << span.last - span.first + 1 << (span.last == span.first ? " caractere" : " caracteres");
    if (span.layout == nullptr) {
      out << ", " << kCodeDescription << ": \"" << layout.code << "\"\n";
      continue;
    }
    out << ", " << kindName(span.layout->kind);
    if (span.layout->kind == zg::FieldKind::Date) out << " (AAAAMMDD no arquivo; DD/MM/AAAA na entrada do gerar)";
    if (span.layout->decimals != 0) out << " (" << int{span.layout->decimals} << " casas decimais, sem vírgula)";
    // Fields at or past argumentCount are not given in the gerar input.
    if (span.index >= layout.argumentCount()) out << " (contado pela biblioteca)";
    out << "\n      " << zg::toUtf8(span.description) << '\n';
    for (const std::string& check : checksOf(layout, span.index)) out << "      " << check << '\n';
  }
}

// Lists only the argumentCount fields, leaving out those the library counts. Each new line starts
// with "#" and spaces as wide as "# R01:", so the field numbers line up. Numbering starts at 02,
// as in spansOf.
std::string inputTemplateComment(const zg::RecordLayout& layout) {
  std::string text = "# " + std::string(layout.code) + ":";
  const std::string indent(text.size(), ' ');
  for (std::size_t i = 0; i < layout.argumentCount(); ++i) {
    const zg::FieldLayout& field = layout.fields[i];
    text += (i == 0 ? " " : "\n#" + indent.substr(1) + " ") + twoDigits(i + 2) + " " + zg::toUtf8(field.description);
    text += " (" + std::string(kindName(field.kind));
    if (field.kind == zg::FieldKind::Date)
      text += ", DD/MM/AAAA";
    else
      text += ", " + std::to_string(field.width);
    if (field.decimals != 0) text += ", " + std::to_string(field.decimals) + " casas decimais";
    text += ")";
  }
  return text + "\n";
}

}  // namespace zeltra::tool
