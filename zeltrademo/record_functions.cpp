/*
 * Turns a record code and a list of sample values into a call of the library function
 * Registro<code>. kWriters pairs each code with a lambda that calls the templated Write. That
 * Write checks the value count against the function's parameter count, then passes each value as
 * one argument. A compile-time check ties the table to the sample records, and the public Write
 * finds a code in the table at run time.
 */
#include "record_functions.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "ZeltraGen.h"
#include "samples/samples.h"

namespace zeltrademo::record_functions {

namespace {

namespace samples = zeltra::samples;
using zeltra::Texto;

template <typename... Texts, std::size_t... I>
int32_t CallWith(int32_t(ZELTRA_CALL* record)(Texts...), const std::string_view* values, std::index_sequence<I...>) {
  return record(Texto(values[I])...);
}

// Calls the record function with the sample's values, one for each of its arguments.
template <typename... Texts>
int32_t Write(int32_t(ZELTRA_CALL* record)(Texts...), std::span<const std::string_view> sample) {
  // The count is checked before the expansion, which otherwise would read values past the end of
  // the span.
  if (sample.size() != sizeof...(Texts)) throw std::logic_error("a sample gives every argument of its record function");
  return CallWith(record, sample.data(), std::index_sequence_for<Texts...>{});
}

// The record function of each record type, in the header's order.
struct RecordWriter {
  std::string_view code;
  // A plain function pointer: each macro's lambda captures nothing, so it converts to one, and the
  // table can be constexpr.
  int32_t (*write)(std::span<const std::string_view> sample);
};
// #code turns A2 into the text "A2" and Registro##code into the name RegistroA2, so a table
// entry's code and function come from the same token.
#define ZELTRADEMO_WRITER(code)                                                                    \
  {                                                                                                \
#code, [](std::span <const std::string_view> sample) { return Write(Registro##code, sample); } \
  }
// clang-format off
// BEGIN GENERATED writers: made by scripts/regenerate from ZeltraGen.h
constexpr RecordWriter kWriters[] = {
    ZELTRADEMO_WRITER(A2),
    ZELTRADEMO_WRITER(D1),
    ZELTRADEMO_WRITER(D2),
    ZELTRADEMO_WRITER(D3),
    ZELTRADEMO_WRITER(D9),
    ZELTRADEMO_WRITER(E1),
    ZELTRADEMO_WRITER(E2),
    ZELTRADEMO_WRITER(E3),
    ZELTRADEMO_WRITER(E9),
    ZELTRADEMO_WRITER(P1),
    ZELTRADEMO_WRITER(P2),
    ZELTRADEMO_WRITER(P9),
    ZELTRADEMO_WRITER(C1),
    ZELTRADEMO_WRITER(C9),
    ZELTRADEMO_WRITER(N1),
    ZELTRADEMO_WRITER(N2),
    ZELTRADEMO_WRITER(N3),
    ZELTRADEMO_WRITER(N9),
    ZELTRADEMO_WRITER(T1),
    ZELTRADEMO_WRITER(T9),
    ZELTRADEMO_WRITER(F1),
    ZELTRADEMO_WRITER(F9),
    ZELTRADEMO_WRITER(M1),
    ZELTRADEMO_WRITER(M9),
    ZELTRADEMO_WRITER(L1),
    ZELTRADEMO_WRITER(L9),
    ZELTRADEMO_WRITER(G1),
    ZELTRADEMO_WRITER(G9),
    ZELTRADEMO_WRITER(B1),
    ZELTRADEMO_WRITER(B9),
    ZELTRADEMO_WRITER(U1),
    ZELTRADEMO_WRITER(R01),
    ZELTRADEMO_WRITER(R02),
    ZELTRADEMO_WRITER(R03),
    ZELTRADEMO_WRITER(R04),
    ZELTRADEMO_WRITER(R05),
    ZELTRADEMO_WRITER(R06),
    ZELTRADEMO_WRITER(R07),
    ZELTRADEMO_WRITER(C2),
    ZELTRADEMO_WRITER(B2),
    ZELTRADEMO_WRITER(T2),
    ZELTRADEMO_WRITER(F2),
    ZELTRADEMO_WRITER(F3),
    ZELTRADEMO_WRITER(M2),
    ZELTRADEMO_WRITER(L2),
    ZELTRADEMO_WRITER(G2),
};
// END GENERATED writers
// clang-format on
#undef ZELTRADEMO_WRITER

// Every sample has its record function, and every function its sample.
constexpr bool WritersMatchTheSamples() {
  // Passes only when the sizes are equal and each sample's code has exactly one writer; otherwise
  // the static_assert below stops the build.
  if (std::size(kWriters) != std::size(samples::kRecords)) return false;
  for (const samples::RecordSample& sample : samples::kRecords)
    if (std::count_if(std::begin(kWriters), std::end(kWriters),
                      [&sample](const RecordWriter& w) { return w.code == sample.code; }) != 1)
      return false;
  return true;
}
static_assert(WritersMatchTheSamples(), "one record function per sample");

}  // namespace

int32_t Write(std::string_view code, std::span<const std::string_view> values) {
  // Linear search in table order, comparing whole codes.
  const auto* writer =
      std::find_if(std::begin(kWriters), std::end(kWriters), [code](const RecordWriter& w) { return w.code == code; });
  if (writer == std::end(kWriters)) throw std::logic_error("no record function for " + std::string(code));
  // The count check inside the templated Write can still throw std::logic_error after the code was
  // found.
  return writer->write(values);
}

}  // namespace zeltrademo::record_functions
