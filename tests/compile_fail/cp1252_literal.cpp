// A _w literal holds only characters of Windows-1252: the euro sign and the
// accented letters are in it, a Greek omega is not.
#include "platform/cp1252.h"

namespace zg {
#ifdef FAULT_OUTSIDE_CP1252
constexpr std::string_view kText = "Ação Ω"_w;
#else
constexpr std::string_view kText = "Ação €"_w;
#endif
static_assert(kText.size() == 6);
}  // namespace zg
