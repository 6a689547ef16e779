/*
 * Builds a map from each record code in zeltra::samples::kRecords to its test arguments, copied
 * into strings, the first time it is asked. Later calls reuse the map, and an unknown code throws
 * from at().
 */
#include "testkit/samples.h"

#include <map>

namespace zt::samples {

const Arguments& of(const std::string& code) {
  static const std::map<std::string, Arguments> all = [] {
    std::map<std::string, Arguments> arguments;
    for (const zeltra::samples::RecordSample& record : zeltra::samples::kRecords) {
      const std::vector<std::string_view> texts = zeltra::samples::testArguments(record.code);
      arguments.emplace(record.code, Arguments(texts.begin(), texts.end()));
    }
    return arguments;
  }();
  return all.at(code);
}

}  // namespace zt::samples
