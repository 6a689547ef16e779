#include "state_registration.h"

#include "engine/fields.h"
#include "platform/cp1252.h"
#include "validators/identifiers.h"

namespace zeltra::tool {

bool isStateRegistrationField(const zg::FieldLayout& field) {
  return field.holds == zg::FieldContent::StateRegistration;
}

std::string stateRegistrationNote(const zg::FieldLayout& field, std::string_view value, std::string_view state) {
  if (!isStateRegistrationField(field)) return {};
  char code[2] = {};
  zg::readStateCode(state, code);
  const std::string suffix = " para " + std::string(code, 2);
  std::string_view registration = zg::trimControls(value);
  // A numeric field holds the registration filled with zeros on the left, and
  // some registrations open with zeros of their own: the field is valid when
  // taking away some of its leading zeros leaves a valid registration.
  const std::size_t firstFigure = field.kind == zg::FieldKind::Alpha ? 0 : registration.find_first_not_of('0');
  if (registration.empty() || firstFigure == std::string_view::npos) return "inscrição estadual em branco";
  for (std::size_t zeros = 0; zeros <= firstFigure; ++zeros)
    if (zg::isValidStateRegistration(registration.substr(zeros), state)) return "inscrição estadual válida" + suffix;
  return "inscrição estadual inválida" + suffix;
}

}  // namespace zeltra::tool
