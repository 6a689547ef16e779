// Files that fail under the library: the output folder removed during a
// session, the error file made read-only (in a child process that gives up
// root, which ignores permission bits) or replaced by a folder, a full disk (a
// child process with a small file-size limit), and a process killed in the
// middle of a long session. After each: no crash, the notice "Erro ao tentar
// escrever no arquivo " with the file's path for every failed write, every
// line already in the register file whole, and never a part of a line.
// POSIX only (fork, resource limits, signals): built for native Linux. These
// are the platform's part on a real disk (a write the system cut short taken
// back, failures reported); session_files_test runs the session's part on a
// file system of its own, on every build.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <thread>

#include "numbered_records.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

class FailingFiles : public LibraryTest {
 protected:
  // Runs body in a child process and returns its report: the line body
  // returns, then every notice the child received, one per line. The
  // child's exit status is returned in status.
  std::string inChild(const std::function<std::string()>& body, int& status) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      std::string report = body() + "\n";
      for (const std::string& notice : notices_) report += notice + "\n";
      const bool sent = ::write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
      ::_exit(sent ? 0 : 3);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
      report.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    ::waitpid(child, &status, 0);
    return report;
  }
};

TEST_F(FailingFiles, OutputFolderRemovedDuringASessionGivesOneNoticePerWriteAndANewFolderThereIsNotTheSessions) {
  ASSERT_EQ(start(), 0);
  for (int n = 0; n < 3; ++n) ASSERT_EQ(numberedA2(n), 0);
  // Held open, the register file can still be read once its folder is gone.
  const int held = ::open((dir_ / "ZELTRA.txt").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  fs::remove_all(dir_);

  EXPECT_EQ(numberedA2(3), -1);  // its line is not in the file: counted as rejected
  EXPECT_EQ(rejectedA2(), -1);
  EXPECT_EQ(notices_, (std::vector<std::string>{kWriteError + libraryPath(dirText_, "ZELTRA.txt"),
                                                kWriteError + libraryPath(dirText_, "erro.txt")}));
  std::string before(3 * kLineBytes + 1, '\0');
  before.resize(static_cast<std::size_t>(::pread(held, before.data(), before.size(), 0)));
  ::close(held);
  expectNumberedLines(before, 0, 3);

  // A folder made again at the path is another folder: the session, which
  // holds the one it opened, writes nothing into it.
  notices_.clear();
  fs::create_directories(dir_);
  EXPECT_EQ(numberedA2(4), -1);
  Finaliza_ZELTRA();
  EXPECT_EQ(notices_, (std::vector<std::string>{kWriteError + libraryPath(dirText_, "ZELTRA.txt"),
                                                kWriteError + libraryPath(dirText_, "log.txt")}));
  EXPECT_TRUE(fs::is_empty(dir_));
  notices_.clear();

  // With the folder gone at the close, the statistics give their notice too.
  ASSERT_EQ(start(), 0);
  fs::remove_all(dir_);
  Finaliza_ZELTRA();
  EXPECT_EQ(notices_, (std::vector<std::string>{kWriteError + libraryPath(dirText_, "log.txt")}));
}

TEST_F(FailingFiles, FolderNameWithANulInsideIsReadUpToTheNul) {
  // A text ends at its first NUL, whatever its length word says: the folder
  // is "<dir>/novo", which does not exist, and no file is written anywhere.
  const std::string folder = dirText_ + "/novo" + std::string(1, '\0') + "x";
  ASSERT_EQ(Inicia_ZELTRA(Texto(folder), Texto(dirText_)), -1);
  EXPECT_EQ(numberedA2(0), -1);
  EXPECT_FALSE(fs::exists(dir_ / "novo"));
  EXPECT_TRUE(fs::is_empty(dir_));
  EXPECT_EQ(notices_[0], "Erro. Diretório de saída informado inexistente. "_cp + dirText_ + "/novo/");
}

TEST_F(FailingFiles, ErrorFileReplacedByAFolderLosesNoRegisterLineAndStillCounts) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(numberedA2(0), 0);
  fs::create_directory(dir_ / "erro.txt");

  EXPECT_EQ(rejectedA2(), -1);
  EXPECT_EQ(observedA2(), 0);  // its line reaches the register file; its account cannot
  EXPECT_EQ(numberedA2(1), 0);
  const std::string errorNotice = kWriteError + libraryPath(dirText_, "erro.txt");
  EXPECT_EQ(notices_, (std::vector<std::string>{errorNotice, errorNotice}));

  Finaliza_ZELTRA();
  const std::vector<std::string> lines = linesOf(registerFile());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], numberedLine(0));
  EXPECT_EQ(lines[2], numberedLine(1));
  EXPECT_NE(logFile().find("Registro A2\t3\t1\t1\t25,00%\t4\r\n"), std::string::npos) << logFile();
}

TEST_F(FailingFiles, ErrorFileMadeReadOnlyLosesNoRegisterLineAndGivesANoticePerAccount) {
  // The folder stays writable for everyone, so only the error file refuses.
  fs::permissions(dir_, fs::perms::all);
  int status = 0;
  const std::string report = inChild(
      [&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return std::string("setuid failed");
        if (start() != 0) return std::string("start failed");
        std::string results;
        const auto call = [&](int32_t result) { results += (results.empty() ? "" : " ") + std::to_string(result); };
        call(numberedA2(0));
        call(rejectedA2());
        fs::permissions(dir_ / "erro.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        call(numberedA2(1));
        call(rejectedA2());
        call(observedA2());
        call(numberedA2(2));
        Finaliza_ZELTRA();
        return results;
      },
      status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

  const std::string errorNotice = kWriteError + libraryPath(dirText_, "erro.txt");
  EXPECT_EQ(report, "0 -1 0 -1 0 0\n" + errorNotice + "\n" + errorNotice + "\n");
  const std::vector<std::string> lines = linesOf(registerFile());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], numberedLine(0));
  EXPECT_EQ(lines[1], numberedLine(1));
  EXPECT_EQ(lines[3], numberedLine(2));
  // The account written before the file became read-only is there, alone.
  const std::string errors = errorFile();
  EXPECT_NE(errors.find("REGISTRO A2"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("REGISTRO A2"), errors.rfind("REGISTRO A2")) << errors;
  EXPECT_NE(logFile().find("Registro A2\t4\t1\t2\t33,33%\t6\r\n"), std::string::npos) << logFile();
}

TEST_F(FailingFiles, FullDiskNeverLeavesAPartOfALine) {
  // The child may write 10.5 lines to a file: the eleventh line fits only in
  // part, and the rejected record's account (876 bytes) not at all.
  const rlim_t limit = 10 * kLineBytes + kLineBytes / 2;
  int status = 0;
  const std::string report = inChild(
      [&] {
        ::signal(SIGXFSZ, SIG_DFL);  // the library's writes must not raise it
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::string results;
        if (start() != 0) return std::string("start failed");
        for (int n = 0; n < 12; ++n) results += std::to_string(numberedA2(n)) + " ";
        results += std::to_string(rejectedA2());
        return results;
      },
      status);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

  const std::string registerNotice = kWriteError + libraryPath(dirText_, "ZELTRA.txt");
  const std::string errorNotice = kWriteError + libraryPath(dirText_, "erro.txt");
  // The lines that do not fit are rejected: the record counts and its trailer count only whole lines.
  EXPECT_EQ(report,
            "0 0 0 0 0 0 0 0 0 0 -1 -1 -1\n" + registerNotice + "\n" + registerNotice + "\n" + errorNotice + "\n");
  expectNumberedLines(registerFile(), 0, 10);
  const std::string errors = errorFile();
  EXPECT_TRUE(errors.empty() || errors == "<missing>") << errors.size() << " bytes of a cut account";
}

TEST_F(FailingFiles, ProcessKilledInALongSessionLeavesWholeLinesAndWholeAccounts) {
  // The account of one rejected record, from a session of its own.
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(rejectedA2(), -1);
  Finaliza_ZELTRA();
  const std::string account = errorFile();
  ASSERT_GT(account.size(), kLineBytes);
  for (const char* name : {"erro.txt", "log.txt"}) fs::remove(dir_ / name);  // no replaced-file notices

  // Every fifth record is followed by a rejected one; killed once a few
  // thousand lines are written, wherever it is.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    if (start() != 0) ::_exit(1);
    ::close(pipeFds[1]);  // the session is open
    for (int n = 0; n < 1000000; ++n) {
      numberedA2(n);
      if (n % 5 == 4) rejectedA2();
    }
    ::_exit(2);  // never reached in time: the parent kills it first
  }
  ::close(pipeFds[1]);
  char ignored;
  ASSERT_EQ(::read(pipeFds[0], &ignored, 1), 0);
  ::close(pipeFds[0]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const auto written = [&] {
    std::error_code missing;
    const auto size = fs::file_size(dir_ / "ZELTRA.txt", missing);
    return missing ? 0 : size;
  };
  while (written() < 3000 * kLineBytes && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

  // Every line and every account is one write call, so only the last one
  // can be cut, and only where the kernel stops a write for a fatal signal:
  // between two pages of the file. Anything before it is whole.
  const auto wholePart = [](const std::string& bytes, std::size_t unit) {
    const std::size_t whole = bytes.size() - bytes.size() % unit;
    EXPECT_TRUE(whole == bytes.size() || bytes.size() % static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) == 0)
        << "the file ends in a part of " << unit << " bytes at " << bytes.size() << ", not at a page boundary";
    return bytes.substr(0, whole);
  };
  const std::string lines = wholePart(registerFile(), kLineBytes);
  const int count = static_cast<int>(lines.size() / kLineBytes);
  EXPECT_GE(count, 3000);
  expectNumberedLines(lines, 0, count);

  const std::string accounts = wholePart(errorFile(), account.size());
  const int blocks = static_cast<int>(accounts.size() / account.size());
  std::string expected;
  for (int i = 0; i < blocks; ++i) expected += account;
  EXPECT_EQ(accounts, expected);
  EXPECT_LE(std::abs(blocks - count / 5), 1) << blocks << " accounts for " << count << " lines";
}

// An earlier file that cannot be deleted (here: a folder that refuses
// changes to a process without root) would be appended to: the start fails,
// naming it, and opens no session; nothing claims it was replaced.
TEST_F(FailingFiles, OldFileThatCannotBeDeletedMakesTheStartFail) {
  writeFile(dir_ / "ZELTRA.txt", "old\r\n");
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  int status = 0;
  const std::string report = inChild(
      [&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return std::string("setuid failed");
        const int32_t started = start();
        return std::to_string(started) + " " + std::to_string(numberedA2(0));
      },
      status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  const std::string noSession = "-0   Função Inicia_ZELTRA não foi chamada antes de chamar uma função de registro"_cp;
  EXPECT_EQ(report,
            "-1 -1\nErro ao tentar apagar o arquivo " + libraryPath(dirText_, "ZELTRA.txt") + "\n" + noSession + "\n");
  EXPECT_EQ(registerFile(), "old\r\n");
  EXPECT_EQ(errorFile(), "<missing>");
}

// A link at one of the session's file names is never followed: planted
// before the start it is removed itself, planted between calls it fails that
// write. Nothing reaches the link's target.
TEST_F(FailingFiles, LinksAtTheFileNamesAreNeverFollowed) {
  const fs::path outside = dir_ / "fora";
  fs::create_directories(outside);
  fs::create_symlink(outside / "plantado.txt", dir_ / "ZELTRA.txt");  // dangling
  ASSERT_EQ(start(), 0);
  EXPECT_FALSE(fs::is_symlink(dir_ / "ZELTRA.txt"));
  ASSERT_EQ(numberedA2(0), 0);
  EXPECT_FALSE(fs::exists(outside / "plantado.txt"));

  const struct {
    const char* name;
    fs::path target;
  } links[] = {{"a file outside", outside / "alvo.txt"}, {"/dev/null", "/dev/null"}};
  writeFile(outside / "alvo.txt", "alvo\r\n");
  for (const auto& link : links) {
    SCOPED_TRACE(link.name);
    notices_.clear();
    fs::rename(dir_ / "ZELTRA.txt", dir_ / "guardado.txt");
    fs::create_symlink(link.target, dir_ / "ZELTRA.txt");
    EXPECT_EQ(numberedA2(1), -1);
    EXPECT_EQ(notices_, std::vector<std::string>{kWriteError + libraryPath(dirText_, "ZELTRA.txt")});
    fs::remove(dir_ / "ZELTRA.txt");
    fs::rename(dir_ / "guardado.txt", dir_ / "ZELTRA.txt");
  }
  EXPECT_EQ(readFile(outside / "alvo.txt"), "alvo\r\n");
  ASSERT_EQ(numberedA2(2), 0);
  Finaliza_ZELTRA();
  EXPECT_EQ(registerFile(), crlf({numberedLine(0), numberedLine(2)}));
}

// A FIFO at a file name or as a code table: no open waits for the other end.
// Run in a child with an alarm, so a call that blocks fails the test.
TEST_F(FailingFiles, FifosFailTheCallWithoutBlocking) {
  const fs::path table = dir_ / "NCM.txt";
  writeFile(table, "NCM\r\n22030000\r\n");
  int status = 0;
  const std::string report = inChild(
      [&] {
        ::alarm(20);
        std::string results;
        const fs::path fifo = dir_ / "tabela.fifo";
        if (::mkfifo(fifo.c_str(), 0600) != 0) return std::string("mkfifo failed");
        results += std::to_string(DefineTabela_ZELTRA(Texto("NCM"), Texto(nativePath(fifo)))) + " ";
        if (start() != 0) return std::string("start failed");
        results += std::to_string(DefineTabela_ZELTRA(Texto("NCM"), Texto(nativePath(table)))) + " ";
        results += std::to_string(vCOD_NCM(Texto("220300001"))) + " ";
        fs::remove(table);
        if (::mkfifo(table.c_str(), 0600) != 0) return std::string("mkfifo failed");
        results += std::to_string(vCOD_NCM(Texto("220300001"))) + " ";
        if (::mkfifo((dir_ / "ZELTRA.txt").c_str(), 0600) != 0) return std::string("mkfifo failed");
        results += std::to_string(numberedA2(0));
        return results;
      },
      status);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status) << " (SIGALRM: a call blocked)";
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(report, "-1 0 1 0 -1\nErro ao tentar ler a tabela NCM no arquivo " + nativePath(table) + "\n" +
                        kWriteError + libraryPath(dirText_, "ZELTRA.txt") + "\n");
}

// A start where the session's files cannot be created fails, saying why; a
// folder that exists is never called missing, however long its path.
TEST_F(FailingFiles, StartInAFolderThatCannotTakeTheFilesFailsSayingWhy) {
  fs::create_directory(dir_ / "log.txt");
  notices_.clear();
  EXPECT_EQ(start(), -1);
  EXPECT_EQ(notices_,
            std::vector<std::string>{"Erro. Há uma pasta no lugar do arquivo "_cp + libraryPath(dirText_, "log.txt")});
  EXPECT_EQ(numberedA2(0), -1);
  fs::remove(dir_ / "log.txt");
  notices_.clear();

  fs::permissions(dir_,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  int status = 0;
  const std::string report = inChild(
      [&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return std::string("setuid failed");
        return std::to_string(start());
      },
      status);
  fs::permissions(dir_, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(report, "-1\nErro. Diretório de saída informado não permite gravar arquivos. "_cp + dirText_ + "/\n");
}

TEST_F(FailingFiles, FolderWithAPathLongerThanTheSystemTakesInOneCallIsUsed) {
  // Folders of 200 characters, nested until the path passes PATH_MAX.
  std::string path = dirText_;
  int at = ::open(dirText_.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(at, 0);
  const std::string name(200, 'p');
  while (path.size() <= PATH_MAX) {
    ASSERT_EQ(::mkdirat(at, name.c_str(), 0700), 0);
    const int next = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY);
    ::close(at);
    ASSERT_GE(next, 0);
    at = next;
    path += "/" + name;
  }
  const int32_t started = Inicia_ZELTRA(Texto(path), Texto(path));
  const int32_t written = numberedA2(0);
  Finaliza_ZELTRA();
  struct stat st {};
  const bool found = ::fstatat(at, "ZELTRA.txt", &st, 0) == 0;
  ::close(at);
  std::system(("rm -rf " + dirText_ + "/" + name).c_str());
  EXPECT_EQ(started, 0);
  EXPECT_EQ(written, 0);
  EXPECT_TRUE(notices_.empty()) << notices_.front();
  EXPECT_TRUE(found && st.st_size == static_cast<off_t>(kLineBytes));
}

// With no notice function, a notice goes to standard error. A pipe whose
// reader has gone must not end the caller's process with SIGPIPE, and the
// caller's own signal state is as it was.
TEST_F(FailingFiles, NoticeToAClosedPipeRaisesNoSigpipe) {
  int status = 0;
  const std::string report = inChild(
      [&] {
        DefineAviso_ZELTRA(nullptr, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        int fds[2];
        if (::pipe(fds) != 0) return std::string("pipe failed");
        ::close(fds[0]);
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[1]);
        std::string results = std::to_string(numberedA2(0));  // the "-0" notice, to the closed pipe
        sigset_t set;
        ::sigpending(&set);
        results += ::sigismember(&set, SIGPIPE) ? " pending" : " none";
        ::pthread_sigmask(SIG_BLOCK, nullptr, &set);
        results += ::sigismember(&set, SIGPIPE) ? " blocked" : " unblocked";
        return results;
      },
      status);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(report, "-1 none unblocked\n");
}

}  // namespace
}  // namespace zt
