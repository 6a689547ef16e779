// A code list is compiled into sorted intervals when the library is built; two
// spans that share a code do not compile. The list compiler is the library's
// own, from the validators' source.
#include "validators/code_validators.cpp"

namespace zg {
namespace {
#ifdef FAULT_OVERLAPPING_SPANS
constexpr std::string_view kCodes = "01..05 04..09 12";
#else
constexpr std::string_view kCodes = "01..03 04..09 12";
#endif
constexpr auto kCompiledCodes = compileCodes<countCodes(kCodes)>(kCodes, false);
static_assert(kCompiledCodes.intervals.size() == 3);
}  // namespace
}  // namespace zg
