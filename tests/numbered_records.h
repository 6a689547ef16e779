// Records for the tests of failing files: accepted A2 lines that carry their
// own number, so a lost, doubled or cut line shows, and a rejected and an
// observed A2.
#pragma once

#include <string>
#include <vector>

#include "testkit/testkit.h"

namespace zt {

inline const std::string kWriteError = "Erro ao tentar escrever no arquivo ";

// An accepted A2 whose amount is its number n, so every line is its own and
// a lost, doubled or cut line shows.
inline int32_t numberedA2(int n) {
  return RegistroA2(Texto("31/08/2016"), Texto("Dinheiro"), Texto("1"), Texto(std::to_string(n)));
}
inline std::string numberedLine(int n) {
  const std::string amount = std::to_string(n);
  return "A2"
         "20160831"
         "Dinheiro" +
         std::string(17, ' ') + "1" + std::string(12 - amount.size(), '0') + amount;
}
constexpr std::size_t kLineBytes = 50;  // 48 characters and CR LF

// Rejected: the 31st of February.
inline int32_t rejectedA2() { return RegistroA2(Texto("31/02/2016"), Texto("Dinheiro"), Texto("1"), Texto("100")); }

// Accepted with an observation: a means of payment longer than its 25 characters.
inline int32_t observedA2() {
  return RegistroA2(Texto("31/08/2016"), Texto("Dinheiro em especie, notas e moedas"), Texto("1"), Texto("100"));
}

// The file holds the numbered lines first..first+count-1, whole, and nothing else.
inline void expectNumberedLines(const std::string& file, int first, int count) {
  std::vector<std::string> expected;
  for (int n = first; n < first + count; ++n) expected.push_back(numberedLine(n));
  EXPECT_EQ(file, crlf(expected));
}

}  // namespace zt
