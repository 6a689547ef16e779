/*
 * Builds once, from the ZG_RECORD_TYPES list, a map from each record code to its Registro writer
 * wrapped by bind().
 */
#include "testkit/writers.h"

#include "engine/record_list.h"

namespace zt {

const std::map<std::string, Writer>& writers() {
#define ZT_WRITER_ENTRY(code, n, role, occurrence) {#code, bind(Registro##code)},
  static const std::map<std::string, Writer> all = {ZG_RECORD_TYPES(ZT_WRITER_ENTRY)};
#undef ZT_WRITER_ENTRY
  return all;
}

}  // namespace zt
