// The state registration (inscrição estadual) of each of the 27 federative
// units: lengths, prefixes and check digits, as one table read by one engine.
#pragma once

#include <string_view>

namespace zg {

// True when `registration` is a valid registration of `state`.
// - `state` is read as vUF reads it (any case, blanks around, bars dropped);
//   it must be one of the 27 units ("EX" is not: abroad there is none).
// - An empty or blank registration is valid whatever the state, and so is
//   "ISENTO" (any case, blanks around) for any of the 27 units.
// - Otherwise the registration, without blanks around and without the dots,
//   slashes, hyphens and blanks of its printed mask, must be one of the
//   state's forms exactly: its number of digits (nothing filled or cut), its
//   prefix and its check digits. Any other character makes it invalid, except
//   the "P" (or "p") that opens São Paulo's rural-producer form.
bool isValidStateRegistration(std::string_view registration, std::string_view state);

// True when `state`, read as vUF reads it, is one of the 27 units that issue
// state registrations.
bool isRegistrationState(std::string_view state);

}  // namespace zg
