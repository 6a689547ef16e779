// Two threads calling the library at once. The library is meant for one
// caller thread, but every export runs alone inside it, so a caller that
// breaks that rule still gets whole lines and exact counts. A bounded run
// (it also runs under ThreadSanitizer): two threads write accepted, rejected
// and observed records, free lines and validators into one session; then
// every line is whole, none is lost or doubled, each thread's lines keep its
// order, every account in the error file is whole and the statistics count
// exactly what the calls returned.
#include <algorithm>
#include <map>
#include <thread>

#include "numbered_records.h"
#include "testkit/samples.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

constexpr int kCallsPerThread = 1000;

// What one thread's calls returned, and the lines it expects in the register file, in order.
struct Tally {
  int accepted = 0, rejected = 0, observed = 0, unexpected = 0;
  std::vector<std::string> lines;
};

// Each thread's records with an observation: a means of payment longer than
// its 25 characters, its own, so every line tells which thread wrote it.
const std::string kLongMeans[] = {"Dinheiro em especie, notas e moedas", "Cheque nominal ao portador da loja"};
int32_t observedFrom(int thread) {
  return RegistroA2(Texto("31/08/2016"), Texto(kLongMeans[thread]), Texto("1"), Texto("100"));
}
std::string observedLine(int thread) {
  return "A220160831" + kLongMeans[thread].substr(0, 25) + "1" + std::string(9, '0') + "100";
}

void callFrom(int thread, Tally& tally) {
  for (int i = 0; i < kCallsPerThread; ++i) {
    const int n = thread * kCallsPerThread + i;
    switch (i % 8) {
      case 3:
        if (rejectedA2() == -1)
          ++tally.rejected;
        else
          ++tally.unexpected;
        break;
      case 5:
        if (observedFrom(thread) == 0) {
          ++tally.observed;
          tally.lines.push_back(observedLine(thread));
        } else {
          ++tally.unexpected;
        }
        break;
      case 6: {
        const std::string free = "LIVRE " + std::to_string(n);
        Trata_ZELTRA(Texto(free));
        tally.lines.push_back(free);
        break;
      }
      case 7:
        if (vCNPJ(Texto(samples::kCnpj)) != 1 || vUF(Texto("XX")) != 0 || UltimoRegistro_ZELTRA(nullptr, 0) < 0)
          ++tally.unexpected;
        break;
      default:
        if (numberedA2(n) == 0) {
          ++tally.accepted;
          tally.lines.push_back(numberedLine(n));
        } else {
          ++tally.unexpected;
        }
    }
  }
}

using ConcurrentCalls = LibraryTest;

TEST_F(ConcurrentCalls, TwoThreadsInOneSessionLoseNothingAndCountExactly) {
  // The three accounts the error file may hold, from a session of their own.
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(rejectedA2(), -1);
  const std::string rejectedAccount = errorFile();
  std::string observedAccounts[2];
  for (int thread = 0; thread < 2; ++thread) {
    const std::size_t before = errorFile().size();
    ASSERT_EQ(observedFrom(thread), 0);
    observedAccounts[thread] = errorFile().substr(before);
  }
  Finaliza_ZELTRA();
  for (const char* name : {"ZELTRA.txt", "erro.txt", "log.txt"}) std::filesystem::remove(dir_ / name);

  ASSERT_EQ(start(), 0);
  Tally tallies[2];
  std::thread other(callFrom, 1, std::ref(tallies[1]));
  callFrom(0, tallies[0]);
  other.join();
  Finaliza_ZELTRA();
  EXPECT_TRUE(notices_.empty()) << notices_.front();

  const Tally& a = tallies[0];
  const Tally& b = tallies[1];
  EXPECT_EQ(a.unexpected + b.unexpected, 0);
  // Every line whole, each thread's lines in its order, nothing else.
  const std::vector<std::string> lines = linesOf(registerFile());
  EXPECT_EQ(registerFile().size(), [&] {
    std::size_t bytes = 0;
    for (const std::string& line : lines) bytes += line.size() + 2;
    return bytes;
  }()) << "bytes outside whole lines";
  std::size_t nextOf[2] = {0, 0};
  for (const std::string& line : lines) {
    if (nextOf[0] < a.lines.size() && line == a.lines[nextOf[0]]) {
      ++nextOf[0];
    } else if (nextOf[1] < b.lines.size() && line == b.lines[nextOf[1]]) {
      ++nextOf[1];
    } else {
      ADD_FAILURE() << "unexpected or out-of-order line: " << line;
      break;
    }
  }
  EXPECT_EQ(nextOf[0], a.lines.size());
  EXPECT_EQ(nextOf[1], b.lines.size());

  // Every account whole: the error file is a run of the three accounts.
  const std::string errors = errorFile();
  int rejectedSeen = 0, observedSeen[2] = {0, 0};
  for (std::size_t at = 0; at < errors.size();) {
    if (errors.compare(at, rejectedAccount.size(), rejectedAccount) == 0) {
      ++rejectedSeen;
      at += rejectedAccount.size();
    } else if (errors.compare(at, observedAccounts[0].size(), observedAccounts[0]) == 0) {
      ++observedSeen[0];
      at += observedAccounts[0].size();
    } else if (errors.compare(at, observedAccounts[1].size(), observedAccounts[1]) == 0) {
      ++observedSeen[1];
      at += observedAccounts[1].size();
    } else {
      ADD_FAILURE() << "a broken account at byte " << at;
      break;
    }
  }
  EXPECT_EQ(rejectedSeen, a.rejected + b.rejected);
  EXPECT_EQ(observedSeen[0], a.observed);
  EXPECT_EQ(observedSeen[1], b.observed);

  const int ok = a.accepted + b.accepted + a.observed + b.observed;
  const int observed = a.observed + b.observed;
  const int rejected = a.rejected + b.rejected;
  const std::string row =
      "Registro A2\t" + std::to_string(ok) + "\t" + std::to_string(observed) + "\t" + std::to_string(rejected) + "\t";
  EXPECT_NE(logFile().find(row), std::string::npos) << row << "\n" << logFile();
}

}  // namespace
}  // namespace zt
