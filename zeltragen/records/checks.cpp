// Checks that several record types share.
#include "records/records.h"
#include "validators/identifiers.h"

namespace zg {

bool isValidCnpjField(std::string_view formatted) { return isValidCnpj(formatted); }

}  // namespace zg
