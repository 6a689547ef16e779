// Every exported record writer, callable with a list of texts: the tests of
// the records, the whole-file scenario and the tools' tests share these.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "testkit/testkit.h"

namespace zt {

using Arguments = std::vector<std::string>;
using Writer = std::function<int32_t(const Arguments&)>;

template <typename... Texts, std::size_t... I>
int32_t callWriter(int32_t(ZELTRA_CALL* writer)(Texts...), const Arguments& arguments, std::index_sequence<I...>) {
  std::vector<Texto> texts;
  for (const std::string& argument : arguments) texts.emplace_back(std::string_view(argument));
  return writer(texts[I]...);
}

// A writer that takes its texts from a list; a list of the wrong length fails the test.
template <typename... Texts>
Writer bind(int32_t(ZELTRA_CALL* writer)(Texts...)) {
  return [writer](const Arguments& arguments) -> int32_t {
    if (arguments.size() != sizeof...(Texts)) {
      ADD_FAILURE() << "writer takes " << sizeof...(Texts) << " arguments, given " << arguments.size();
      return -99;
    }
    return callWriter(writer, arguments, std::index_sequence_for<Texts...>{});
  };
}

// A writer with its record code and argument count.
struct WriterRef {
  std::string code;
  std::size_t argumentCount;
  Writer call;
};
#define ZT_WRITER(code, n) \
  ::zt::WriterRef { #code, n, ::zt::bind(Registro##code) }

// The writer of every record type of the list, by record code.
const std::map<std::string, Writer>& writers();
inline int32_t write(const std::string& code, const Arguments& arguments) { return writers().at(code)(arguments); }

}  // namespace zt
