// A record layout is made by makeRecord when the library is compiled: A2's own
// layout builds, and each fault below, one at a time, does not.
#include "engine/record_layout.h"

#include "platform/cp1252.h"

namespace zg {
namespace {

// Accepts every value, so only the shape of the layout is under test.
bool anyValue(std::string_view) { return true; }

// A2's four fields. The faults break one at a time: a date field held as text, two fields sharing
// an argument name, and decimals on text content.
constexpr FieldLayout kFields[] = {
#if defined(FAULT_DATE_NOT_HELD)
    {"Data do Movimento"_w, FieldKind::Date, 8, "dataMovimento", FieldContent::Text},
#else
    {"Data do Movimento"_w, FieldKind::Date, 8, "dataMovimento", FieldContent::Date},
#endif
#if defined(FAULT_ARGUMENT_NAME_TWICE)
    {"Meio de pagamento"_w, FieldKind::Alpha, 25, "dataMovimento", FieldContent::Text},
#else
    {"Meio de pagamento"_w, FieldKind::Alpha, 25, "meioPagamento", FieldContent::Text},
#endif
    {"Código do tipo de documento"_w, FieldKind::Alpha, 1, "codigoTipoDocumento", FieldContent::Code},
#if defined(FAULT_DECIMALS_ON_TEXT)
    {"Valor total"_w, FieldKind::Numeric, 12, "valor", FieldContent::Text, 2},
#else
    {"Valor total"_w, FieldKind::Numeric, 12, "valor", FieldContent::Amount, 2},
#endif
};

#if defined(FAULT_CHECK_ON_MISSING_FIELD)
// Refers to field 4, but the fields run from 0 to 3.
constexpr CheckLayout kChecks[] = {{0, anyValue, 1, "Data"}, {4, anyValue, 2, "Valor"}};
#elif defined(FAULT_CHECKS_OUT_OF_ORDER)
// Lists field 2 before field 0, breaking the field order the checks must follow.
constexpr CheckLayout kChecks[] = {{2, anyValue, 1, "Código"}, {0, anyValue, 2, "Data"}};
#elif defined(FAULT_ERROR_NUMBER_TWICE)
// Both checks use error number 1.
constexpr CheckLayout kChecks[] = {{0, anyValue, 1, "Data"}, {2, anyValue, 1, "Código"}};
#else
constexpr CheckLayout kChecks[] = {{0, anyValue, 1, "Data"}, {2, anyValue, 2, "Código"}};
#endif

#if defined(FAULT_WIDTHS_OFF_THE_LINE)
constexpr std::size_t kLineLength = 49;
#else
// The code plus the field widths: 2 + 8 + 25 + 1 + 12 = 48. A length of 49 leaves one column that
// no field covers.
constexpr std::size_t kLineLength = 48;
#endif

#if defined(FAULT_CODE_NOT_LISTED)
// A3 is not in the record list.
constexpr std::string_view kCode = "A3";
#elif defined(FAULT_ARGUMENTS_OFF_THE_LIST)
constexpr std::string_view kCode = "D9";  // a trailer of two arguments
#else
constexpr std::string_view kCode = "A2";
#endif

// As a constexpr, makeRecord runs at compile time, so every fault in its inputs is a compile
// error.
constexpr RecordLayout kRecord = makeRecord(kCode, kLineLength, 171, kFields, kChecks, {}, SingleOccurrence::NotTested);
// One argument for each of the four fields.
static_assert(kRecord.argumentCount() == 4);

}  // namespace
}  // namespace zg
