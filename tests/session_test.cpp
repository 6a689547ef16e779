// The session: start and close, replaced files, missing directories, the gate,
// free lines, the version, and the order of record types.

#ifdef _WIN32
#include <process.h>
#endif

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "testkit/samples.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

const std::string kNoSession = "-0   Função Inicia_ZELTRA não foi chamada antes de chamar uma função de registro"_cp;

int32_t validA2() { return RegistroA2(Texto("28/08/2011"), Texto("Dinheiro"), Texto("1"), Texto("100")); }

using Session = LibraryTest;

TEST_F(Session, VersionIsOneHundredWithOrWithoutASession) {
  EXPECT_EQ(Info_Versao(), 100);
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(Info_Versao(), 100);
}

TEST_F(Session, SecondStartIsRefusedAndTheSessionGoesOn) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(validA2(), 0);
  EXPECT_EQ(start(), -1);
  ASSERT_EQ(validA2(), 0);
  Finaliza_ZELTRA();
  Finaliza_ZELTRA();  // does nothing: one statistics table
  EXPECT_EQ(registerFile().size(), 2 * 50u);
  const std::string log = logFile();
  EXPECT_EQ(log.find("Estast"), log.rfind("Estast"));
  EXPECT_NE(log.find("Registro A2\t2\t0\t0\t0,00%\t2\r\n"), std::string::npos) << log;
  EXPECT_TRUE(notices_.empty());
}

TEST_F(Session, WritersWithoutASessionShowTheNoticeAndTouchNothing) {
  EXPECT_EQ(validA2(), -1);
  Trata_ZELTRA(Texto("linha"));
  Finaliza_ZELTRA();  // silent without a session
  EXPECT_EQ(notices_, (std::vector<std::string>{kNoSession, kNoSession}));
  ASSERT_EQ(start(), 0);
  Finaliza_ZELTRA();
  notices_.clear();
  EXPECT_EQ(validA2(), -1);
  EXPECT_EQ(notices_, std::vector<std::string>{kNoSession});
  EXPECT_EQ(registerFile(), "<missing>");
  EXPECT_EQ(errorFile(), "<missing>");
}

TEST_F(Session, StartReplacesEarlierFilesWithThreeNoticesInOrder) {
  for (const char* name : {"log.txt", "erro.txt", "ZELTRA.txt"}) writeFile(dir_ / name, "old");
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(registerFile(), "<missing>");
  EXPECT_EQ(logFile(), "<missing>");
  EXPECT_EQ(errorFile(),
            crlf({"", "", "\tObservação do Registro:"_cp,
                  "\t  \tO arquivo de ZELTRA previamente existente foi substituído pelo novo arquivo gerado."_cp,
                  "\t  \tO arquivo de ERRO previamente existente foi substituído pelo novo arquivo gerado."_cp,
                  "\t  \tO arquivo de LOG previamente existente foi substituído pelo novo arquivo gerado."_cp}));
}

TEST_F(Session, StartInAnEmptyFolderWritesNothing) {
  ASSERT_EQ(start(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  EXPECT_TRUE(notices_.empty());
}

// A start whose folder is missing opens no session: its records cannot reach
// the folder, or would be appended to the files of the last session.
TEST_F(Session, MissingFolderOpensNoSessionAndAGoodStartThenWorks) {
  const std::string missing = nativePath(dir_ / "nao_existe");
  const struct {
    std::string output, input, notice;
  } cases[] = {
      {missing, dirText_, "Erro. Diretório de saída informado inexistente. "_cp + libraryPath(missing, "")},
      {dirText_, missing, "Erro. Diretório de entrada informado inexistente. "_cp + libraryPath(missing, "")},
  };
  for (const auto& c : cases) {
    writeFile(dir_ / "ZELTRA.txt", "old\r\n");
    notices_.clear();
    EXPECT_EQ(Inicia_ZELTRA(Texto(c.output), Texto(c.input)), -1) << c.notice;
    EXPECT_EQ(notices_, std::vector<std::string>{c.notice});
    notices_.clear();
    EXPECT_EQ(validA2(), -1) << "no session: nothing is accepted";
    EXPECT_EQ(notices_, std::vector<std::string>{kNoSession});
    EXPECT_EQ(registerFile(), "old\r\n") << "the old file is neither replaced nor appended to";
    EXPECT_EQ(errorFile(), "<missing>");

    ASSERT_EQ(start(), 0) << "the corrected start opens the session";
    ASSERT_EQ(validA2(), 0);
    Finaliza_ZELTRA();
    EXPECT_EQ(registerFile().size(), 50u) << "the old file was replaced";
    EXPECT_NE(logFile().find("Registro A2\t1\t0\t0\t0,00%\t1\r\n"), std::string::npos) << logFile();
    for (const char* name : {"erro.txt", "log.txt"}) std::filesystem::remove(dir_ / name);
  }
}

TEST_F(Session, TrailingSeparatorIsDoubledAndNamesTheSameFiles) {
  const std::string withSeparator = libraryPath(dirText_, "");
  ASSERT_EQ(Inicia_ZELTRA(Texto(withSeparator), Texto(withSeparator)), 0);
  ASSERT_EQ(validA2(), 0);
  EXPECT_EQ(registerFile().size(), 50u);
  // The doubled separator shows in the write-failure notice: a folder in the
  // register file's place cannot be appended to.
  std::filesystem::remove(dir_ / "ZELTRA.txt");
  std::filesystem::create_directory(dir_ / "ZELTRA.txt");
  Trata_ZELTRA(Texto("x"));
  EXPECT_EQ(notices_,
            std::vector<std::string>{"Erro ao tentar escrever no arquivo " + libraryPath(withSeparator, "ZELTRA.txt")});
}

// A record whose line could not be appended is not accepted: it returns -1,
// counts as rejected, and the trailers count only the lines in the file.
TEST_F(Session, RecordWhoseLineCannotBeWrittenIsRejectedAndTrailersCountOnlyLinesPresent) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(write("D2", samples::of("D2")), 0);
  // A folder in the register file's place: the next line cannot be appended.
  const std::string kept = registerFile();
  fs::remove(dir_ / "ZELTRA.txt");
  fs::create_directory(dir_ / "ZELTRA.txt");
  EXPECT_EQ(write("D2", samples::of("D2")), -1);
  EXPECT_EQ(notices_,
            std::vector<std::string>{"Erro ao tentar escrever no arquivo " + libraryPath(dirText_, "ZELTRA.txt")});
  fs::remove(dir_ / "ZELTRA.txt");
  writeFile(dir_ / "ZELTRA.txt", kept);
  ASSERT_EQ(write("D9", samples::of("D9")), 0);
  Finaliza_ZELTRA();
  const std::vector<std::string> lines = linesOf(registerFile());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(30), "000001000000") << "D9 counts the one D2 in the file, and no D3";
  EXPECT_NE(logFile().find("Registro D2\t1\t0\t1\t50,00%\t2\r\n"), std::string::npos) << logFile();
}

// UltimoRegistro_ZELTRA: the account of the last record call, through a
// buffer of exactly its size.
std::string lastAccount() {
  const int32_t length = UltimoRegistro_ZELTRA(nullptr, 0);
  if (length < 0) return "<failed>";
  std::string buffer(static_cast<std::size_t>(length) + 1, 'x');
  if (UltimoRegistro_ZELTRA(buffer.data(), length + 1) != length || buffer.back() != '\0') return "<not copied>";
  buffer.pop_back();
  return buffer;
}

TEST_F(Session, LastRecordAccountIsWhatItsCallWroteToTheErrorFileAndItsNotices) {
  EXPECT_EQ(validA2(), -1);
  EXPECT_EQ(lastAccount(), kNoSession + "\r\n");
  ASSERT_EQ(start(), 0);
  // What the error file gained since it held `before` bytes.
  const auto errorBytes = [this] { return fs::exists(dir_ / "erro.txt") ? errorFile().size() : 0; };
  const auto errorsSince = [this](std::size_t before) {
    return fs::exists(dir_ / "erro.txt") ? errorFile().substr(before) : std::string();
  };
  const struct {
    const char* name;
    int32_t (*call)();
    int32_t result;
  } records[] = {
      {"accepted", validA2, 0},
      {"rejected", [] { return RegistroA2(Texto("31/02/2016"), Texto("x"), Texto("7"), Texto("1")); }, -1},
      {"observed", [] { return RegistroA2(Texto("28/08/2011"), Texto(std::string(30, 'x')), Texto("1"), Texto("1")); },
       0},
      {"free line", [] { return Trata_ZELTRA(Texto("linha")), 0; }, 0},
  };
  for (const auto& record : records) {
    const std::size_t before = errorBytes();
    EXPECT_EQ(record.call(), record.result) << record.name;
    const std::string account = lastAccount();
    EXPECT_EQ(account, errorsSince(before)) << record.name;
    EXPECT_EQ(account.empty(), std::string(record.name) == "accepted" || std::string(record.name) == "free line");
  }
  const std::string rejected = (records[1].call(), lastAccount());
  EXPECT_NE(rejected.find("\t  -1   Data do Movimento Inv"), std::string::npos) << rejected;
  EXPECT_NE(rejected.find("\t  -2   "), std::string::npos) << rejected;

  // A line that could not be written: the notice, as a line of the account.
  fs::remove(dir_ / "ZELTRA.txt");
  fs::create_directory(dir_ / "ZELTRA.txt");
  const std::string failed = "Erro ao tentar escrever no arquivo " + libraryPath(dirText_, "ZELTRA.txt") + "\r\n";
  EXPECT_EQ(validA2(), -1);
  EXPECT_EQ(lastAccount(), failed);
  Trata_ZELTRA(Texto("linha"));
  EXPECT_EQ(lastAccount(), failed);
  const std::size_t before = errorBytes();
  EXPECT_EQ(records[2].call(), -1);
  EXPECT_EQ(lastAccount(), errorsSince(before) + failed) << "its account, then the notice";

  // A smaller buffer gets the beginning, NUL-terminated, and the full length.
  const std::string full = lastAccount();
  char small[8];
  EXPECT_EQ(UltimoRegistro_ZELTRA(small, sizeof small), static_cast<int32_t>(full.size()));
  EXPECT_EQ(std::string(small), full.substr(0, 7));
  EXPECT_EQ(UltimoRegistro_ZELTRA(small, 1), static_cast<int32_t>(full.size()));
  EXPECT_EQ(small[0], '\0');
  // Other calls leave the account of the last record call as it was.
  Finaliza_ZELTRA();
  EXPECT_EQ(lastAccount(), full);
}

// Another process with a session in a folder: session_holder, built beside
// this program. It starts a session there, reports the result and, once
// released, ends without closing its session: only the end of its process
// can give the folder back.
class OtherProcess {
 public:
  OtherProcess(const fs::path& folder, const fs::path& control) : control_(control) {
    fs::create_directories(control);
    const auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    const std::string holder = fs::path(ZELTRA_SESSION_HOLDER).make_preferred().string();
    const std::vector<std::string> args{quoted(holder), quoted(nativePath(folder)), quoted(nativePath(control))};
    process_ = std::thread([this, holder, args] {
#ifdef _WIN32
      // Started directly: a command interpreter would be one more process
      // start, and each takes minutes where 32-bit Wine runs emulated.
      const char* const argv[] = {args[0].c_str(), args[1].c_str(), args[2].c_str(), nullptr};
      status_ = static_cast<int>(::_spawnv(_P_WAIT, holder.c_str(), argv));
#else
      status_ = std::system((args[0] + " " + args[1] + " " + args[2]).c_str());
#endif
      ended_ = true;
    });
  }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;
  ~OtherProcess() { end(); }

  // Its result of Inicia_ZELTRA, once it has one; -99 when it never started.
  // The file is read until it holds a number: under Wine a file just renamed
  // into place has been seen before it could be read.
  int started() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    for (;;) {
      const std::string text = fs::exists(control_ / "started") ? readFile(control_ / "started") : "";
      int result = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
      if (error == std::errc() && end == text.data() + text.size()) return result;
      if (ended_ || std::chrono::steady_clock::now() > deadline) return -99;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // Lets it go on to its end and waits for that: its exit status.
  int end() {
    if (process_.joinable()) {
      writeFile(control_ / "release", "");
      process_.join();
    }
    return status_;
  }

 private:
  fs::path control_;
  std::thread process_;
  std::atomic<bool> ended_{false};
  int status_ = -1;
};

// One session per output folder, whatever process holds it: a second start
// would delete the first session's files and mix both sessions in one file.
// (Finaliza_ZELTRA giving the folder back shows wherever sessions follow
// each other in one process.)
TEST_F(Session, OutputFolderHeldByAnotherProcessRefusesTheStartUntilThatProcessEnds) {
  {
    OtherProcess other(dir_, dir_ / "controle");
    ASSERT_EQ(other.started(), 0);
    EXPECT_EQ(start(), -1);
    EXPECT_EQ(notices_, std::vector<std::string>{"Erro. Diretório de saída em uso por outra sessão. "_cp +
                                                 libraryPath(dirText_, "")});
    EXPECT_EQ(validA2(), -1) << "no session was opened here";
    EXPECT_EQ(other.end(), 0);
  }
  ASSERT_EQ(start(), 0) << "the end of the other process gave the folder back";
  ASSERT_EQ(validA2(), 0);
  // The other way round: this session holds the folder and keeps its file whole.
  OtherProcess other(dir_, dir_ / "controle-outro");
  EXPECT_EQ(other.started(), -1);
  EXPECT_EQ(other.end(), 0);
  ASSERT_EQ(validA2(), 0);
  Finaliza_ZELTRA();
  EXPECT_EQ(linesOf(registerFile()).size(), 2u);
}

// Paths longer than 260 characters: the folder is found and every file is
// written and replaced. (ASCII names: the Wine of the test machines has no
// UTF-8 locale for its file names.)
TEST_F(Session, LongPathsWork) {
  const std::string name = "pasta de saida com um nome bem comprido";
  const fs::path component = name;
#ifdef _WIN32
  // The test's own file functions need the long-path prefix too.
  fs::path deep = L"\\\\?\\" + fs::absolute(dir_).make_preferred().wstring();
#else
  fs::path deep = dir_;
#endif
  const fs::path top = deep / component;
  std::string folder = dirText_;
  while (folder.size() < 300) {
    folder = libraryPath(folder, name);
    deep /= component;
    fs::create_directory(deep);
  }
  for (int session = 0; session < 2; ++session) {
    ASSERT_EQ(Inicia_ZELTRA(Texto(folder), Texto(folder)), 0) << session;
    ASSERT_EQ(validA2(), 0);
    ASSERT_EQ(RegistroA2(nullptr, nullptr, nullptr, nullptr), -1);
    Finaliza_ZELTRA();
    EXPECT_EQ(readFile(deep / "ZELTRA.txt").size(), 50u);
    EXPECT_NE(readFile(deep / "erro.txt").find("REGISTRO A2"), std::string::npos);
    EXPECT_NE(readFile(deep / "log.txt").find("Registro A2\t1\t0\t1\t"), std::string::npos);
  }
  EXPECT_NE(readFile(deep / "erro.txt").find("O arquivo de LOG previamente existente"), std::string::npos);
  EXPECT_TRUE(notices_.empty()) << notices_.front();
  std::error_code ignored;
  fs::remove_all(top, ignored);
}

TEST_F(Session, FreeLinesAreAppendedUnchanged) {
  ASSERT_EQ(start(), 0);
  Trata_ZELTRA(Texto("minha linha | ! \xE7"));
  Trata_ZELTRA(Texto(""));
  Trata_ZELTRA(nullptr);
  EXPECT_EQ(registerFile(), "minha linha | ! \xE7\r\n\r\n\r\n");
  EXPECT_EQ(errorFile(), "<missing>");
}

TEST_F(Session, UnwritableErrorFileReportsEachRejectedRecordAndCountsIt) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(RegistroA2(nullptr, nullptr, nullptr, nullptr), -1);
  // A folder in the error file's place cannot be appended to, whatever the rights of the test.
  std::filesystem::remove(dir_ / "erro.txt");
  std::filesystem::create_directory(dir_ / "erro.txt");
  EXPECT_EQ(RegistroA2(nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(RegistroA2(nullptr, nullptr, nullptr, nullptr), -1);
  const std::string failed = "Erro ao tentar escrever no arquivo " + libraryPath(dirText_, "erro.txt");
  EXPECT_EQ(notices_, (std::vector<std::string>{failed, failed}));
  ASSERT_EQ(validA2(), 0);  // the register file is still written
  EXPECT_EQ(registerFile().size(), 50u);
  Finaliza_ZELTRA();
  EXPECT_NE(logFile().find("Registro A2\t1\t0\t3\t75,00%\t4\r\n"), std::string::npos) << logFile();
}

TEST_F(Session, TwoSessionsStartFromZeroCounters) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(validA2(), 0);
  Finaliza_ZELTRA();
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(RegistroA2(nullptr, nullptr, nullptr, nullptr), -1);
  Finaliza_ZELTRA();
  const std::string log = logFile();
  EXPECT_NE(log.find("Registro A2\t0\t0\t1\t100,00%\t1\r\n"), std::string::npos) << log;
}

}  // namespace
}  // namespace zt
