// The session on a file system of the test's own, through the exported
// functions: a write that comes up short (a full disk), a file that cannot be
// opened, an output folder that vanishes and comes back, an earlier file that
// cannot be removed, and an exception inside the library. Nothing here needs
// a process, a resource limit or a right of the system, so every build runs
// it, Windows included. (The platform's own part, taking back a write the
// system cut short, is tested against the real disk in failing_files_test.)
#include <algorithm>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <set>

#include "engine/session.h"
#include "numbered_records.h"
#include "records/records.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

// Files held in memory. A failure is switched on by the test when it likes.
class FakeFiles : public zg::FileSystem {
 public:
  std::set<std::string> folders;
  std::map<std::string, std::string> files;
  std::optional<std::size_t> room;   // bytes the disk still takes; none: no limit
  std::set<std::string> unopenable;  // files an append cannot open
  std::set<std::string> stuck;       // files that cannot be removed
  std::function<void()> fault;       // run by every append, to throw from inside the library

  // The folder and everything in it are gone.
  void vanish(const std::string& folder) {
    folders.erase(folder);
    std::erase_if(files, [&](const auto& file) { return file.first.starts_with(libraryPath(folder, "")); });
  }

  bool directoryExists(std::string_view directory) override { return folders.contains(std::string(directory)); }
  FolderStatus openFolder(std::string_view directory) override {
    if (!folders.contains(std::string(directory))) return FolderStatus::Missing;
    held = directory;
    return FolderStatus::Held;
  }
  void closeFolder() override { held.clear(); }
  bool canCreateFiles() override { return true; }
  EntryKind entryKind(std::string_view name) override {
    return files.contains(inHeld(name)) ? EntryKind::File : EntryKind::Missing;
  }
  bool removeEntry(std::string_view name) override {
    if (stuck.contains(inHeld(name))) return false;
    files.erase(inHeld(name));
    return true;
  }
  // As the interface promises: all of the bytes, or none of them.
  bool append(std::string_view name, std::string_view bytes) override {
    if (fault) fault();
    const std::string path = inHeld(name);
    if (held.empty() || !folders.contains(held) || unopenable.contains(path)) return false;
    if (room && bytes.size() > *room) return false;  // cut short by a full disk, and taken back
    if (room) *room -= bytes.size();
    files[path] += bytes;
    return true;
  }

 private:
  std::string inHeld(std::string_view name) const { return libraryPath(held, name); }
  std::string held;  // the session's folder
};

// UltimoRegistro_ZELTRA as one text.
std::string lastAccount() {
  std::string buffer(static_cast<std::size_t>(UltimoRegistro_ZELTRA(nullptr, 0)) + 1, '\0');
  buffer.resize(static_cast<std::size_t>(UltimoRegistro_ZELTRA(buffer.data(), static_cast<int32_t>(buffer.size()))));
  return buffer;
}

class SessionFiles : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    files_.folders.insert(dirText_);
    zg::processSession().setFileSystem(files_);
  }
  void TearDown() override {
    files_.fault = nullptr;
    LibraryTest::TearDown();
    zg::processSession().usePlatformFiles();
  }
  std::string path(std::string_view name) const { return libraryPath(dirText_, name); }
  // A file of the fake, or "<missing>".
  std::string fake(std::string_view name) const {
    const auto file = files_.files.find(path(name));
    return file == files_.files.end() ? "<missing>" : file->second;
  }
  std::string notice(std::string_view name) const { return kWriteError + path(name); }

  FakeFiles files_;
};

TEST_F(SessionFiles, FullDiskRejectsTheRecordsWhoseLinesDoNotFitAndKeepsOnlyWholeLines) {
  ASSERT_EQ(start(), 0);
  files_.room = 10 * kLineBytes + kLineBytes / 2;  // ten lines and a half; no account fits
  std::string results;
  for (int n = 0; n < 12; ++n) results += std::to_string(numberedA2(n)) + " ";
  results += std::to_string(rejectedA2());
  EXPECT_EQ(results, "0 0 0 0 0 0 0 0 0 0 -1 -1 -1");
  EXPECT_EQ(notices_, (std::vector<std::string>{notice("ZELTRA.txt"), notice("ZELTRA.txt"), notice("erro.txt")}));
  expectNumberedLines(fake("ZELTRA.txt"), 0, 10);
  EXPECT_EQ(fake("erro.txt"), "<missing>");

  // With room again, writing goes on; the unwritten lines count as rejected.
  files_.room.reset();
  notices_.clear();
  ASSERT_EQ(numberedA2(12), 0);
  EXPECT_EQ(lastAccount(), "");
  Finaliza_ZELTRA();
  EXPECT_TRUE(notices_.empty());
  EXPECT_EQ(linesOf(fake("ZELTRA.txt")).size(), 11u);
  EXPECT_NE(fake("log.txt").find("Registro A2\t11\t0\t3\t21,43%\t14\r\n"), std::string::npos) << fake("log.txt");
  EXPECT_EQ(registerFile(), "<missing>") << "the session wrote past its file system";
}

TEST_F(SessionFiles, LineThatCannotBeWrittenIsARejectedRecordThatTheTrailerDoesNotCount) {
  ASSERT_EQ(start(), 0);
  files_.unopenable.insert(path("ZELTRA.txt"));
  EXPECT_EQ(numberedA2(0), -1);
  EXPECT_EQ(lastAccount(), notice("ZELTRA.txt") + "\r\n");
  // A record with an observation: its line fails, and its account still reaches the error file.
  EXPECT_EQ(observedA2(), -1);
  EXPECT_NE(fake("erro.txt").find("REGISTRO A2"), std::string::npos);
  files_.unopenable.clear();
  ASSERT_EQ(numberedA2(1), 0);
  Finaliza_ZELTRA();
  expectNumberedLines(fake("ZELTRA.txt"), 1, 1);
  EXPECT_NE(fake("log.txt").find("Registro A2\t1\t1\t2\t66,67%\t3\r\n"), std::string::npos) << fake("log.txt");
}

// What a record call came to, as a program reads it from the engine: the
// status, and each error and observation with its number and its field, its
// text the very line the error file holds.
TEST_F(SessionFiles, RecordOutcomeGivesTheStatusAndTheItemsOfTheAccount) {
  zg::Session session(files_);
  session.setNoticeSink({[](const char*, void*) {}, nullptr});
  ASSERT_EQ(session.start(dirText_, dirText_), 0);
  const auto inErrorFile = [&](const zg::RecordItem& item) {
    return fake("erro.txt").find("\t  " + item.text + "\r\n") != std::string::npos;
  };

  // A date that does not exist and a document type of no table: two errors, on fields 0 and 2.
  const std::string_view refused[] = {"31/02/2011", "Dinheiro", "7", "10000"};
  const zg::RecordOutcome rejected = session.writeRecord(zg::kRecordA2, refused);
  EXPECT_EQ(rejected.status, zg::RecordStatus::Rejected);
  ASSERT_EQ(rejected.errors.size(), 2u);
  EXPECT_EQ(rejected.errors[0], (zg::RecordItem{"-1   Data do Movimento Inválida (DDMMAAAA) :: 00000000"_cp, 1, 0}));
  EXPECT_EQ(rejected.errors[1].number, 2);
  EXPECT_EQ(rejected.errors[1].field, 2u);
  for (const zg::RecordItem& error : rejected.errors) EXPECT_TRUE(inErrorFile(error)) << error.text;
  EXPECT_TRUE(rejected.observations.empty());

  // A means of payment over its 25 characters: accepted with one observation on field 1, no number.
  const std::string longMeans(30, 'D');
  const std::string_view cut[] = {"28/08/2011", longMeans, "1", "10000"};
  const zg::RecordOutcome observed = session.writeRecord(zg::kRecordA2, cut);
  EXPECT_EQ(observed.status, zg::RecordStatus::Accepted);
  EXPECT_TRUE(observed.errors.empty());
  ASSERT_EQ(observed.observations.size(), 1u);
  EXPECT_EQ(observed.observations[0].number, 0);
  EXPECT_EQ(observed.observations[0].field, 1u);
  EXPECT_TRUE(inErrorFile(observed.observations[0])) << observed.observations[0].text;

  // The checks pass, the line cannot be appended: not written, and the session names the file.
  const std::string_view clean[] = {"28/08/2011", "Dinheiro", "1", "10000"};
  files_.unopenable.insert(path("ZELTRA.txt"));
  const zg::RecordOutcome unwritten = session.writeRecord(zg::kRecordA2, clean);
  EXPECT_EQ(unwritten.status, zg::RecordStatus::NotWritten);
  EXPECT_TRUE(unwritten.errors.empty() && unwritten.observations.empty());
  EXPECT_EQ(session.failedWriteCount(), 1u);
  EXPECT_EQ(session.failedFiles(), std::vector<std::string>{session.registerFilePath()});
  files_.unopenable.clear();
  EXPECT_TRUE(session.writeRecord(zg::kRecordA2, clean).accepted());
  session.finish();

  EXPECT_EQ(session.writeRecord(zg::kRecordA2, clean).status, zg::RecordStatus::NoSession);
}

TEST_F(SessionFiles, ErrorFileThatCannotBeOpenedLosesNoRegisterLineAndGivesANoticePerAccount) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(numberedA2(0), 0);
  files_.unopenable.insert(path("erro.txt"));
  EXPECT_EQ(rejectedA2(), -1);
  EXPECT_EQ(observedA2(), 0);  // its line reaches the register file; its account cannot
  EXPECT_EQ(numberedA2(1), 0);
  EXPECT_EQ(notices_, (std::vector<std::string>{notice("erro.txt"), notice("erro.txt")}));
  Finaliza_ZELTRA();
  const std::vector<std::string> lines = linesOf(fake("ZELTRA.txt"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], numberedLine(0));
  EXPECT_EQ(lines[2], numberedLine(1));
  EXPECT_EQ(fake("erro.txt"), "<missing>");
  EXPECT_NE(fake("log.txt").find("Registro A2\t3\t1\t1\t25,00%\t4\r\n"), std::string::npos) << fake("log.txt");
}

TEST_F(SessionFiles, OutputFolderThatVanishesGivesANoticePerWriteAndWritingResumesWhenItReturns) {
  ASSERT_EQ(start(), 0);
  for (int n = 0; n < 3; ++n) ASSERT_EQ(numberedA2(n), 0);
  files_.vanish(dirText_);
  EXPECT_EQ(numberedA2(3), -1);
  EXPECT_EQ(rejectedA2(), -1);
  EXPECT_EQ(notices_, (std::vector<std::string>{notice("ZELTRA.txt"), notice("erro.txt")}));

  notices_.clear();
  files_.folders.insert(dirText_);
  EXPECT_EQ(numberedA2(4), 0);
  Finaliza_ZELTRA();
  EXPECT_TRUE(notices_.empty());
  expectNumberedLines(fake("ZELTRA.txt"), 4, 1);
  EXPECT_NE(fake("log.txt").find("Registro A2\t4\t0\t2\t33,33%\t6\r\n"), std::string::npos) << fake("log.txt");

  // Gone at the close, the statistics give their notice; gone at the start, no session opens.
  ASSERT_EQ(start(), 0);
  files_.vanish(dirText_);
  notices_.clear();
  Finaliza_ZELTRA();
  EXPECT_EQ(notices_, std::vector<std::string>{notice("log.txt")});
  notices_.clear();
  EXPECT_EQ(start(), -1);
  EXPECT_EQ(notices_, std::vector<std::string>{"Erro. Diretório de saída informado inexistente. "_cp +
                                               libraryPath(dirText_, "")});
}

TEST_F(SessionFiles, EarlierFileThatCannotBeRemovedMakesTheStartFail) {
  files_.files[path("ZELTRA.txt")] = "old\r\n";
  files_.stuck.insert(path("ZELTRA.txt"));
  EXPECT_EQ(start(), -1);
  EXPECT_EQ(numberedA2(0), -1);
  EXPECT_EQ(notices_, (std::vector<std::string>{
                          "Erro ao tentar apagar o arquivo " + path("ZELTRA.txt"),
                          "-0   Função Inicia_ZELTRA não foi chamada antes de chamar uma função de registro"_cp}));
  EXPECT_EQ(fake("ZELTRA.txt"), "old\r\n");
  EXPECT_EQ(fake("erro.txt"), "<missing>");

  // Once it can go, the start replaces it and says so in the error file.
  files_.stuck.clear();
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(fake("ZELTRA.txt"), "<missing>");
  EXPECT_NE(fake("erro.txt").find("O arquivo de ZELTRA previamente existente foi substituído"_cp), std::string::npos);
}

// No exception crosses an export: it gives the export's failure value and a
// notice that an internal error happened, and the next call starts clean.
TEST_F(SessionFiles, ExceptionInsideAnExportGivesItsFailureValueAndAnInternalErrorNotice) {
  struct Case {
    const char* what;
    std::function<void()> fault;
    std::string notice;
  };
  const Case cases[] = {
      {"out of memory", [] { throw std::bad_alloc(); }, "Erro interno da ZeltraGen: std::bad_alloc"},
      {"not a std::exception", [] { throw 42; }, "Erro interno da ZeltraGen: exceção desconhecida"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notices_.clear();
    ASSERT_EQ(start(), 0);
    files_.fault = c.fault;
    // An observed record: its observation is half-way to the error file when the write throws.
    EXPECT_EQ(observedA2(), -1);
    EXPECT_EQ(lastAccount(), c.notice + "\r\n");
    Trata_ZELTRA(Texto("linha livre"));
    EXPECT_EQ(lastAccount(), c.notice + "\r\n");
    files_.fault = nullptr;
    EXPECT_EQ(numberedA2(0), 0);
    EXPECT_EQ(lastAccount(), "") << "the interrupted record left something behind";
    files_.fault = c.fault;
    Finaliza_ZELTRA();
    EXPECT_EQ(notices_, std::vector<std::string>(3, c.notice));
    files_.fault = nullptr;
    EXPECT_EQ(fake("ZELTRA.txt"), crlf({numberedLine(0)}));
    EXPECT_EQ(fake("erro.txt"), "<missing>");
    files_.files.clear();
    // The close that failed inside still ended the session: a new one starts.
    ASSERT_EQ(start(), 0);
    Finaliza_ZELTRA();
    files_.files.clear();
  }
}

}  // namespace
}  // namespace zt
