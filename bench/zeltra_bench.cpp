// What the library costs against the least its contract allows.
//
// Every call opens, appends to and closes its output file, so one record can
// cost no less than one open/write/close of its bytes. This program measures
// that floor beside each path of the library (plain POSIX calls, the same
// bytes, a file of the same kind in the same folder), a code-file lookup
// against one read and a memchr scan of the same table, the validators, and a
// million-record session in a child process (cost per record at its start and
// at its end, peak memory against a thousand-record session).
//
// A floor and the library's path are timed in alternating rounds within one
// benchmark, and their ratio is the median of the rounds' ratios: on a shared
// machine the load changes from second to second, and a round that another
// process interrupted is an outlier the median leaves aside. After the Google
// Benchmark table the program prints each figure against its target, PASS or
// FAIL, and exits non-zero when one is missed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ZeltraGen.h"
#include "validators/code_validator_list.h"

namespace {

namespace fs = std::filesystem;
using zeltra::Texto;

constexpr int kRepetitions = 7;       // of each validator benchmark, whose median is judged
constexpr double kMinTime = 0.05;     // seconds per validator repetition
constexpr double kPairMinTime = 1.5;  // seconds of alternating rounds per comparison with a floor

fs::path gScratch;  // the folder of every file written here
int gNotices = 0;   // notices the library gave; a timed path must give none

void ZELTRA_CALL countNotice(const char*, void*) { ++gNotices; }

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double v : values) sum += v;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// ---------------------------------------------------------------------------
// The floor: one open/append/close of the bytes, as the library does per call.

void appendFloor(const char* path, std::string_view bytes) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  ::close(fd);
}

// One comparison with a floor: rounds of `calls` floor calls and `calls`
// calls of the library, alternating which goes first. Counters: the median of
// the rounds' ratios (the figure judged), and each side's mean per call.
void registerPair(const std::string& name, std::function<void()> floor, std::function<bool()> ours, int calls,
                  std::function<void()> setUp, std::function<void()> tearDown) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [=](benchmark::State& state) {
                                 using Clock = std::chrono::steady_clock;
                                 const auto time = [](const std::function<void()>& body) {
                                   const auto t0 = Clock::now();
                                   body();
                                   return std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
                                 };
                                 setUp();
                                 const int noticesBefore = gNotices;
                                 bool right = true;
                                 const auto floorRound = [&] {
                                   for (int i = 0; i < calls; ++i) floor();
                                 };
                                 const auto oursRound = [&] {
                                   for (int i = 0; i < calls; ++i) right = ours() && right;
                                 };
                                 std::vector<double> ratios, floorNs, oursNs;
                                 bool oursFirst = false;
                                 for (auto _ : state) {
                                   double f = 0, o = 0;
                                   if (oursFirst) {
                                     o = time(oursRound);
                                     f = time(floorRound);
                                   } else {
                                     f = time(floorRound);
                                     o = time(oursRound);
                                   }
                                   oursFirst = !oursFirst;
                                   ratios.push_back(o / f);
                                   floorNs.push_back(f / calls);
                                   oursNs.push_back(o / calls);
                                 }
                                 tearDown();
                                 if (!right) state.SkipWithError("unexpected result");
                                 if (gNotices != noticesBefore) state.SkipWithError("the library gave a notice");
                                 state.counters["ratio"] = median(ratios);
                                 state.counters["floor_ns"] = mean(floorNs);
                                 state.counters["ours_ns"] = mean(oursNs);
                               })
      ->MinTime(kPairMinTime)
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
}

// ---------------------------------------------------------------------------
// The library's paths. Each repetition opens a session in the scratch folder
// (which deletes the files of the last one) and closes it after its loop.

struct Arguments {
  std::vector<Texto> texts;
  explicit Arguments(std::initializer_list<const char*> values) : texts(values.begin(), values.end()) {}
  ZeltraTexto_t operator[](std::size_t i) const { return texts[i]; }
};

const Arguments kA2Accepted{"31/08/2016", "Dinheiro", "1", "10000"};
const Arguments kA2Rejected{"31/02/2016", "Dinheiro", "1", "10000"};
// Every value fits its field: the record is accepted without an observation.
const Arguments kM2{"12345678000195",
                    "3130001234579",
                    "1234568",
                    "56984775884",
                    "A",
                    "ECF-IF",
                    "Fabricante",
                    "ECF-1000",
                    "01",
                    "000125",
                    "003985",
                    "25/01/2021",
                    "142536",
                    "25",
                    "36",
                    "123456",
                    "001",
                    "005",
                    "12",
                    "26/01/2021",
                    "080500",
                    "12",
                    "15",
                    "A",
                    "12",
                    "125",
                    "1200",
                    "500",
                    "1000",
                    "6900",
                    "1",
                    "1250",
                    "Nome do Passageiro",
                    "1369858",
                    "08001234",
                    "12345"};

int32_t writeA2(const Arguments& a) { return RegistroA2(a[0], a[1], a[2], a[3]); }

int32_t writeM2(const Arguments& a) {
  return RegistroM2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                    a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28],
                    a[29], a[30], a[31], a[32], a[33], a[34], a[35]);
}

void startSession(const fs::path& folder) {
  const Texto dir(folder.string());
  if (Inicia_ZELTRA(dir, dir) != 0) std::abort();
}

// A record writer against the floor of the bytes it writes. The session and
// the floor's file are both in the scratch folder; starting the session
// deletes the files of the last one.
void registerRecord(const std::string& name, const std::string& bytes, std::function<int32_t()> write,
                    int32_t expected) {
  const std::string floorPath = (gScratch / ("floor-" + name + ".txt")).string();
  registerPair(
      "Record/" + name, [floorPath, bytes] { appendFloor(floorPath.c_str(), bytes); },
      [write, expected] { return write() == expected; }, 64,
      [floorPath] {
        fs::remove(floorPath);
        startSession(gScratch);
      },
      [] { Finaliza_ZELTRA(); });
}

// The bytes one call writes: the file a session of that one call leaves.
std::string bytesOfOneCall(const std::function<int32_t()>& write, const char* fileName) {
  const fs::path folder = gScratch / "probe";
  fs::create_directories(folder);
  startSession(folder);
  write();
  Finaliza_ZELTRA();
  std::string bytes = readFile(folder / fileName);
  const bool accepted = std::string_view(fileName) == "ZELTRA.txt";
  if (accepted && fs::exists(folder / "erro.txt")) {
    std::fprintf(stderr, "the accepted sample has observations:\n%s\n", readFile(folder / "erro.txt").c_str());
    std::exit(2);
  }
  fs::remove_all(folder);
  return bytes;
}

// ---------------------------------------------------------------------------
// Validators: every coded-field validator on its last accepted code (the one a
// list reaches last), vCST_ICMS, vCNPJ, vCPF, and vInscEst on a 9-digit state
// (BA's last form, the most forms tried) and on the longest forms.

struct Validator {
  std::string name;
  ZeltraBool_t(ZELTRA_CALL* function)(ZeltraTexto_t);
  std::string sample;
  double targetNs = 50.0;
  // vInscEst: the state passed with the sample.
  ZeltraBool_t(ZELTRA_CALL* withState)(ZeltraTexto_t, ZeltraTexto_t) = nullptr;
  std::string state = {};

  bool accepts(const std::string& value) const {
    return (withState != nullptr ? withState(Texto(value), Texto(state)) : function(Texto(value))) == 1;
  }
};

// Candidates for an accepted value: the codes of the list, last first (both
// ends of a span), then the ends of the range.
std::vector<std::string> candidates(std::string_view codes, int low, int high) {
  std::vector<std::string> out;
  std::istringstream words{std::string(codes)};
  for (std::string word; words >> word;) {
    const auto dots = word.find("..");
    if (dots == std::string::npos) {
      out.push_back(word);
    } else {
      out.push_back(word.substr(0, dots));
      out.push_back(word.substr(dots + 2));
    }
  }
  std::reverse(out.begin(), out.end());
  for (const std::string& number : {std::to_string(high), "0" + std::to_string(high), std::to_string(low)})
    out.push_back(number);
  return out;
}

std::vector<Validator> validators() {
  struct Row {
    const char* name;
    ZeltraBool_t(ZELTRA_CALL* function)(ZeltraTexto_t);
    std::string_view codes;
    int low, high;
  };
  static const Row rows[] = {
#define ZG_BENCH_ROW(name, key, test, codes, low, high) {#name, &name, codes, low, high},
      ZG_CODE_VALIDATORS(ZG_BENCH_ROW)
#undef ZG_BENCH_ROW
  };
  std::vector<Validator> out;
  for (const Row& row : rows) {
    Validator v{row.name, row.function, {}};
    for (const std::string& candidate : candidates(row.codes, row.low, row.high)) {
      if (row.function(Texto(candidate)) == 1) {
        v.sample = candidate;
        break;
      }
    }
    if (v.sample.empty()) {
      std::fprintf(stderr, "no accepted sample found for %s\n", row.name);
      std::exit(2);
    }
    out.push_back(v);
  }
  out.push_back({"vCST_ICMS", &vCST_ICMS, "090"});
  out.push_back({"vCNPJ", &vCNPJ, "12345678000195"});
  out.push_back({"vCPF", &vCPF, "39053344705"});
  out.push_back({"vInscEst-AM", nullptr, "05.334.305-0", 50.0, &vInscEst, "AM"});
  out.push_back({"vInscEst-BA", nullptr, "077.028.884", 50.0, &vInscEst, "BA"});
  out.push_back({"vInscEst-RO", nullptr, "0000000062521-3", 100.0, &vInscEst, "RO"});
  out.push_back({"vInscEst-PE", nullptr, "18.1.001.0000004-9", 100.0, &vInscEst, "PE"});
  for (const Validator& v : out) {
    if (!v.accepts(v.sample)) {
      std::fprintf(stderr, "%s does not accept %s\n", v.name.c_str(), v.sample.c_str());
      std::exit(2);
    }
  }
  return out;
}

void registerValidator(const Validator& v) {
  const auto oneArgument = [v](benchmark::State& state) {
    const Texto value(v.sample);
    for (auto _ : state) benchmark::DoNotOptimize(v.function(value));
  };
  const auto withState = [v](benchmark::State& state) {
    const Texto value(v.sample), stateText(v.state);
    for (auto _ : state) benchmark::DoNotOptimize(v.withState(value, stateText));
  };
  (v.withState != nullptr ? benchmark::RegisterBenchmark(("Validator/" + v.name).c_str(), withState)
                          : benchmark::RegisterBenchmark(("Validator/" + v.name).c_str(), oneArgument))
      ->Repetitions(kRepetitions)
      ->MinTime(kMinTime)
      ->ReportAggregatesOnly(true)
      ->UseRealTime()
      ->Unit(benchmark::kNanosecond);
}

// ---------------------------------------------------------------------------
// A code file of 10,000 lines, looked up by vCOD_NCM on the code of its last
// line (the table held in memory, its file looked at once per call), against
// one read of the whole file and a memchr scan for that code.

constexpr int kTableLines = 10000;

std::string makeCodeTable(std::string& lastCode) {
  std::string table = "NCM      DESCRICAO\r\n";
  for (int i = 0; i < kTableLines; ++i) {
    lastCode = std::to_string(10000000 + i * 7);
    table += lastCode + " Mercadoria de teste numero " + std::to_string(i) + "\r\n";
  }
  return table;
}

bool floorScan(const char* path, std::vector<char>& buffer, std::string_view key) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) std::abort();
  const ssize_t n = ::read(fd, buffer.data(), buffer.size());
  ::close(fd);
  if (n <= 0) std::abort();
  const char* p = buffer.data();
  const char* const end = p + n;
  while ((p = static_cast<const char*>(std::memchr(p, key[0], static_cast<std::size_t>(end - p)))) != nullptr) {
    if (static_cast<std::size_t>(end - p) >= key.size() && std::memcmp(p, key.data(), key.size()) == 0) return true;
    ++p;
  }
  return false;
}

void registerCodeFile() {
  std::string lastCode;
  const std::string table = makeCodeTable(lastCode);
  const fs::path path = gScratch / "NCM-10000.txt";
  std::ofstream(path, std::ios::binary) << table;
  auto buffer = std::make_shared<std::vector<char>>(table.size() + 1);
  const auto value = std::make_shared<Texto>(lastCode + "|");  // callers append one character after the code
  registerPair(
      "CodeFile/vCOD_NCM",
      [path, lastCode, buffer] {
        if (!floorScan(path.c_str(), *buffer, lastCode)) std::abort();
      },
      [value] { return vCOD_NCM(*value) == 1; }, 4,
      [path] {
        startSession(gScratch);
        DefineTabela_ZELTRA(Texto("NCM"), Texto(path.string()));
      },
      [] {
        DefineTabela_ZELTRA(Texto("NCM"), Texto(""));
        Finaliza_ZELTRA();
      });
}

// ---------------------------------------------------------------------------
// Long sessions, each in a child process: the median cost of one accepted A2
// among records 1 to 1,000 and among the last 1,000 records, and the peak
// resident memory (VmHWM) of the child at the end of the session.

struct SessionFigures {
  double firstNs = 0, lastNs = 0;          // medians of the per-record times
  double firstMeanNs = 0, lastMeanNs = 0;  // their means, shown beside them
  double peakKiB = 0;
};

long peakResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

SessionFigures runSession(long records) {
  const fs::path folder = gScratch / ("session-" + std::to_string(records));
  fs::create_directories(folder);
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) std::abort();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    using Clock = std::chrono::steady_clock;
    std::vector<double> first, last;
    first.reserve(1000);
    last.reserve(1000);
    startSession(folder);
    for (long i = 0; i < records; ++i) {
      std::vector<double>* block = i < 1000 ? &first : i >= records - 1000 ? &last : nullptr;
      const auto t0 = block != nullptr ? Clock::now() : Clock::time_point{};
      if (writeA2(kA2Accepted) != 0) _exit(3);
      if (block != nullptr) block->push_back(std::chrono::duration<double, std::nano>(Clock::now() - t0).count());
    }
    Finaliza_ZELTRA();
    const SessionFigures figures{median(first), median(last), mean(first), mean(last),
                                 static_cast<double>(peakResidentKiB())};
    if (::write(pipeFds[1], &figures, sizeof figures) != sizeof figures) _exit(4);
    _exit(gNotices == 0 ? 0 : 5);
  }
  ::close(pipeFds[1]);
  SessionFigures figures;
  const bool got = ::read(pipeFds[0], &figures, sizeof figures) == sizeof figures;
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  fs::remove_all(folder);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "session child of %ld records failed (status %d)\n", records, status);
    std::exit(2);
  }
  return figures;
}

void registerLongSession() {
  benchmark::RegisterBenchmark("Session/A2x1000000",
                               [](benchmark::State& state) {
                                 SessionFigures small, large;
                                 for (auto _ : state) {
                                   small = runSession(1000);
                                   large = runSession(1000000);
                                 }
                                 state.counters["first1000_ns"] = large.firstNs;
                                 state.counters["last1000_ns"] = large.lastNs;
                                 state.counters["first1000_mean_ns"] = large.firstMeanNs;
                                 state.counters["last1000_mean_ns"] = large.lastMeanNs;
                                 state.counters["peak1M_KiB"] = large.peakKiB;
                                 state.counters["peak1000_KiB"] = small.peakKiB;
                               })
      ->Iterations(1)
      ->Repetitions(1)
      ->Unit(benchmark::kMillisecond);
}

// ---------------------------------------------------------------------------
// The reporter keeps each benchmark's median (or single run) for the ratios.

class Recorder : public benchmark::ConsoleReporter {
 public:
  Recorder() : ConsoleReporter(OO_Tabular) {}  // no colours: the output is often kept in a file
  std::map<std::string, double> nanoseconds;
  std::map<std::string, double> counters;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (run.error_occurred || !(median || single)) continue;
      if (run.time_unit == benchmark::kNanosecond) nanoseconds[name] = run.GetAdjustedRealTime();
      for (const auto& [counter, value] : run.counters) counters[name + ":" + counter] = value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

struct Verdicts {
  int failed = 0, missing = 0;

  void line(const std::string& what, double value, const char* relation, double target, const char* unit) {
    const bool pass = std::string_view(relation) == "<=" ? value <= target : value < target;
    if (!pass) ++failed;
    std::printf("%-72s %9.3f%-3s %-2s %7.3f%-3s %s\n", what.c_str(), value, unit, relation, target, unit,
                pass ? "PASS" : "FAIL");
  }
  void absent(const std::string& what) {
    ++missing;
    std::printf("%-72s not measured\n", what.c_str());
  }
};

// A pair's median ratio of rounds, with each side's mean cost per call beside it.
void ratio(Verdicts& v, const Recorder& r, const std::string& what, const std::string& pair, double target) {
  const auto ratio = r.counters.find(pair + ":ratio");
  const auto ours = r.counters.find(pair + ":ours_ns"), floor = r.counters.find(pair + ":floor_ns");
  if (ratio == r.counters.end() || ours == r.counters.end() || floor == r.counters.end()) return v.absent(what);
  v.line(what + " (" + std::to_string(static_cast<long>(ours->second)) + " / " +
             std::to_string(static_cast<long>(floor->second)) + " ns)",
         ratio->second, "<=", target, "x");
}

void spread(Verdicts& v, const Recorder& r, const std::string& what, const std::string& one, const std::string& other,
            const char* unit) {
  const auto a = r.counters.find(one), b = r.counters.find(other);
  if (a == r.counters.end() || b == r.counters.end()) return v.absent(what);
  const double high = std::max(a->second, b->second), low = std::min(a->second, b->second);
  v.line(what + " (" + std::to_string(static_cast<long>(a->second)) + " / " +
             std::to_string(static_cast<long>(b->second)) + " " + unit + ")",
         high / low, "<=", 1.10, "x");
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults first, so that flags given on the command line win.
  std::vector<char*> args{argv[0]};
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.push_back(interleave.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());

  char pattern[] = "/tmp/zeltra-bench-XXXXXX";
  const char* base = std::getenv("ZELTRA_BENCH_DIR");
  if (base != nullptr) {
    gScratch = base;
    fs::create_directories(gScratch);
  } else if (::mkdtemp(pattern) != nullptr) {
    gScratch = pattern;
  } else {
    std::perror("mkdtemp");
    return 2;
  }
  DefineAviso_ZELTRA(&countNotice, nullptr);

  const std::string a2Line = bytesOfOneCall([] { return writeA2(kA2Accepted); }, "ZELTRA.txt");
  const std::string m2Line = bytesOfOneCall([] { return writeM2(kM2); }, "ZELTRA.txt");
  const std::string rejectedBlock = bytesOfOneCall([] { return writeA2(kA2Rejected); }, "erro.txt");
  if (a2Line.size() != 50 || m2Line.empty() || rejectedBlock.empty() || gNotices != 0) {
    std::fprintf(stderr, "unexpected probe output (A2 line of %zu bytes, %d notices)\n", a2Line.size(), gNotices);
    return 2;
  }

  registerRecord(
      "A2Accepted", a2Line, [] { return writeA2(kA2Accepted); }, 0);
  registerRecord(
      "M2Accepted", m2Line, [] { return writeM2(kM2); }, 0);
  registerRecord(
      "A2Rejected", rejectedBlock, [] { return writeA2(kA2Rejected); }, -1);
  const std::vector<Validator> allValidators = validators();
  for (const Validator& v : allValidators) registerValidator(v);
  registerCodeFile();
  registerLongSession();

  Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  benchmark::Shutdown();

  Verdicts v;
  std::printf(
      "\nTargets (ratios: median of alternating rounds, with each side's mean per call; validators:\n"
      "median of %d repetitions; floor: open/append/close of the same bytes in the same folder)\n",
      kRepetitions);
  ratio(v, recorder, "accepted A2, 50 bytes, against its floor", "Record/A2Accepted", 1.3);
  ratio(v, recorder, "accepted M2, " + std::to_string(m2Line.size()) + " bytes, against its floor", "Record/M2Accepted",
        1.6);
  ratio(v, recorder, "rejected A2, " + std::to_string(rejectedBlock.size()) + "-byte block, against its floor",
        "Record/A2Rejected", 1.5);
  spread(v, recorder, "records 1-1000 vs 999001-1000000, median per record", "Session/A2x1000000:first1000_ns",
         "Session/A2x1000000:last1000_ns", "ns");
  spread(v, recorder, "peak RSS, 1,000,000 vs 1,000 records", "Session/A2x1000000:peak1M_KiB",
         "Session/A2x1000000:peak1000_KiB", "KiB");
  // The table is held in memory: a lookup costs at most a twentieth of reading the file once.
  ratio(v, recorder, "vCOD_NCM, 10,000-line table, against one read and memchr", "CodeFile/vCOD_NCM", 0.05);
  for (const Validator& val : allValidators) {
    const auto it = recorder.nanoseconds.find("Validator/" + val.name);
    if (it == recorder.nanoseconds.end())
      v.absent(val.name);
    else
      v.line(val.name + " (\"" + val.sample + "\")", it->second, "<", val.targetNs, "ns");
  }
  std::printf("%d failed, %d not measured\n", v.failed, v.missing);
  fs::remove_all(gScratch);
  return v.failed == 0 ? 0 : 1;
}
