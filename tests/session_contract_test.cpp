// What a caller, careless or hostile, can pass or do around a session, on
// every build: blank folder names, a working folder that changes, the output
// folder renamed away, notice functions that call back into the library,
// free lines with line breaks, values that would forge lines of the error
// file, bytes the code page does not define, and a trailer count that does
// not fit its field.
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "engine/session.h"
#include "numbered_records.h"
#include "records/records.h"
#include "testkit/samples.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

const std::string kNoSession = "-0   Função Inicia_ZELTRA não foi chamada antes de chamar uma função de registro"_cp;

std::string lastAccount() {
  std::string buffer(static_cast<std::size_t>(UltimoRegistro_ZELTRA(nullptr, 0)) + 1, '\0');
  buffer.resize(static_cast<std::size_t>(UltimoRegistro_ZELTRA(buffer.data(), static_cast<int32_t>(buffer.size()))));
  return buffer;
}

class SessionContract : public LibraryTest {};

TEST_F(SessionContract, BlankFolderNamesAreMissingFoldersAndOpenNoSession) {
  const std::string missingOutput = "Erro. Diretório de saída informado inexistente. "_cp;
  const std::string missingInput = "Erro. Diretório de entrada informado inexistente. "_cp;
  const std::string separator = libraryPath("", "");
  const struct {
    const char* name;
    const char* output;  // null: the null pointer
    const char* input;
    std::string notice;
  } cases[] = {
      {"both empty", "", "", missingOutput + separator},
      {"both null", nullptr, nullptr, missingOutput + separator},
      {"output blank", "  ", "", missingOutput + "  " + separator},
      {"input empty", "<dir>", "", missingInput + separator},
      {"input null", "<dir>", nullptr, missingInput + separator},
  };
  const fs::path root = fs::current_path().root_path();
  const bool rootHadFile = fs::exists(root / "ZELTRA.txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    notices_.clear();
    const auto text = [&](const char* folder) {
      return folder == nullptr ? std::string() : std::string(folder) == "<dir>" ? dirText_ : std::string(folder);
    };
    const std::string output = text(c.output), input = text(c.input);
    const int32_t result = Inicia_ZELTRA(c.output == nullptr ? nullptr : static_cast<ZeltraTexto_t>(Texto(output)),
                                         c.input == nullptr ? nullptr : static_cast<ZeltraTexto_t>(Texto(input)));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(notices_, std::vector<std::string>{c.notice});
    EXPECT_EQ(numberedA2(0), -1) << "no session is open";
    Finaliza_ZELTRA();
  }
  EXPECT_EQ(fs::exists(root / "ZELTRA.txt"), rootHadFile) << "a register file was written at the root";
  EXPECT_TRUE(fs::is_empty(dir_));
}

// A file dialog changes the process's working folder: a session opened on a
// relative folder keeps writing into the folder it opened.
TEST_F(SessionContract, RelativeFolderStaysTheOneTheSessionOpened) {
  const fs::path previous = fs::current_path();
  fs::create_directories(dir_ / "a" / "saida");
  fs::create_directories(dir_ / "b" / "saida");
  fs::current_path(dir_ / "a");
  const int32_t started = Inicia_ZELTRA(Texto("saida"), Texto("saida"));
  const int32_t first = numberedA2(0);
  fs::current_path(dir_ / "b");
  const int32_t second = numberedA2(1);
  Finaliza_ZELTRA();
  fs::current_path(previous);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  expectNumberedLines(readFile(dir_ / "a" / "saida" / "ZELTRA.txt"), 0, 2);
  EXPECT_NE(readFile(dir_ / "a" / "saida" / "log.txt"), "<missing>");
  EXPECT_TRUE(fs::is_empty(dir_ / "b" / "saida")) << "the session moved to another folder";
}

// The folder's path is read once. Where the system lets the folder be renamed
// away (POSIX), the session follows the folder, and a new folder at the old
// path is another session's; on Windows the held folder cannot be renamed.
TEST_F(SessionContract, OutputFolderIsHeldNotItsPath) {
  const fs::path folder = dir_ / "saida", moved = dir_ / "movida";
  fs::create_directories(folder);
  const std::string path = nativePath(folder);
  ASSERT_EQ(Inicia_ZELTRA(Texto(path), Texto(path)), 0);
  ASSERT_EQ(numberedA2(0), 0);
  std::error_code renamed;
  fs::rename(folder, moved, renamed);
#ifdef _WIN32
  EXPECT_TRUE(renamed) << "the held folder was renamed";
  Finaliza_ZELTRA();
  fs::rename(folder, moved, renamed);
  EXPECT_FALSE(renamed) << "the folder stays held after the close: " << renamed.message();
#else
  ASSERT_FALSE(renamed) << renamed.message();
  fs::create_directories(folder);
  zg::Session other;  // a second session on the path, which now names a new folder
  other.setNoticeSink({[](const char*, void*) {}, nullptr});
  ASSERT_EQ(other.start(path, path), 0);
  ASSERT_EQ(numberedA2(1), 0);
  const std::vector<std::string_view> u1(std::begin(zeltra::samples::kU1), std::end(zeltra::samples::kU1));
  ASSERT_TRUE(other.writeRecord(zg::kRecordU1, u1).accepted());
  other.finish();
  Finaliza_ZELTRA();
  expectNumberedLines(readFile(moved / "ZELTRA.txt"), 0, 2);
  EXPECT_EQ(linesOf(readFile(folder / "ZELTRA.txt")).size(), 1u) << "the second session's own U1 alone";
#endif
}

// The notice function of a test, doing what it is given while a notice is shown.
struct NoticeAction {
  std::vector<std::string> seen;
  std::function<void()> action;
};
void ZELTRA_CALL runAction(const char* text, void* context) {
  auto& notice = *static_cast<NoticeAction*>(context);
  notice.seen.emplace_back(text);
  if (notice.action) notice.action();
}

TEST_F(SessionContract, CallsFromInsideANoticeFunctionCannotRecurseOrChangeTheSession) {
  NoticeAction notice;
  DefineAviso_ZELTRA(runAction, &notice);

  // Opening a session on the "-0" notice: refused, so the writer's -1 stands.
  int32_t startedInside = 99;
  notice.action = [&] { startedInside = start(); };
  EXPECT_EQ(numberedA2(0), -1);
  EXPECT_EQ(startedInside, -1);
  EXPECT_EQ(notice.seen, std::vector<std::string>{kNoSession});
  EXPECT_EQ(lastAccount(), kNoSession + "\r\n");

  // Validators, the account and the notice function may be called; a
  // record or a free line may not, and gives no further notice.
  ASSERT_EQ(start(), 0);
  std::string inside;
  notice.seen.clear();
  notice.action = [&] {
    inside = std::to_string(vCNPJ(Texto(samples::kCnpj))) + " " + std::to_string(vCPF(Texto("1"))) + " " +
             std::to_string(UltimoRegistro_ZELTRA(nullptr, 0) > 0) + " " + std::to_string(numberedA2(7)) + " " +
             std::to_string(Inicia_ZELTRA(Texto(dirText_), Texto(dirText_)));
    Trata_ZELTRA(Texto("livre"));
    DefineAviso_ZELTRA(runAction, &notice);
  };
  fs::remove(dir_ / "ZELTRA.txt");
  fs::create_directory(dir_ / "ZELTRA.txt");  // every line now fails, with a notice
  EXPECT_EQ(numberedA2(1), -1);
  EXPECT_EQ(inside, "1 0 1 -1 -1");
  EXPECT_EQ(notice.seen, std::vector<std::string>{kWriteError + libraryPath(dirText_, "ZELTRA.txt")});

  // Closing the session from the notice that the statistics could not be
  // written: refused, and the close ends once.
  fs::create_directory(dir_ / "log.txt");
  notice.seen.clear();
  notice.action = [] { Finaliza_ZELTRA(); };
  Finaliza_ZELTRA();
  EXPECT_EQ(notice.seen, std::vector<std::string>{kWriteError + libraryPath(dirText_, "log.txt")});
  notice.action = nullptr;
  fs::remove(dir_ / "log.txt");
  fs::remove(dir_ / "ZELTRA.txt");
  ASSERT_EQ(start(), 0) << "the close had ended the session";
  Finaliza_ZELTRA();
}

TEST_F(SessionContract, NoticeFunctionThatThrowsOnAFailedStartLeavesTheFolderFree) {
  NoticeAction notice;
  notice.action = [] { throw std::runtime_error("the caller's own failure"); };
  DefineAviso_ZELTRA(runAction, &notice);
  fs::create_directory(dir_ / "erro.txt");  // a folder in the way: the start fails with a notice
  EXPECT_EQ(start(), -1);
  ASSERT_FALSE(notice.seen.empty());
  EXPECT_EQ(notice.seen[0], "Erro. Há uma pasta no lugar do arquivo "_cp + libraryPath(dirText_, "erro.txt"));
  const std::size_t seen = notice.seen.size();  // and the internal-error notice of the exception
  notice.action = nullptr;
  fs::remove(dir_ / "erro.txt");
  EXPECT_EQ(start(), 0) << "the failed start left the folder locked";
  EXPECT_EQ(notice.seen.size(), seen);
}

TEST_F(SessionContract, FreeLineWithALineBreakOrANulIsRefusedWhole) {
  ASSERT_EQ(start(), 0);
  const std::string refused = "Erro. Linha passada a Trata_ZELTRA contém CR, LF ou NUL: não foi gravada."_cp;
  const struct {
    const char* name;
    std::string line;
  } cases[] = {
      {"CR LF", "linha1\r\nlinha2"},
      {"LF", "linha1\nU1forjado"},
      {"CR", "linha1\r"},
      {"NUL", std::string("linha1\0resto", 12)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    notices_.clear();
    Trata_ZELTRA(Texto(c.line));
    EXPECT_EQ(notices_, std::vector<std::string>{refused});
    EXPECT_EQ(lastAccount(), refused + "\r\n");
  }
  Trata_ZELTRA(Texto("linha inteira"));
  EXPECT_EQ(lastAccount(), "");
  EXPECT_EQ(registerFile(), "linha inteira\r\n");
}

TEST_F(SessionContract, ValuesInTheErrorFileCannotStartALineAndAreShownCut) {
  ASSERT_EQ(start(), 0);
  // Rejected (31 February) with a forged heading in its means of payment.
  ASSERT_EQ(
      RegistroA2(Texto("31/02/2016"), Texto("x\r\n\tErro(s) do Registro:\r\n\t  -9 forjado"), Texto("1"), Texto("100")),
      -1);
  const std::string errors = errorFile();
  const std::vector<std::string> lines = linesOf(errors);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\tErro(s) do Registro:"), 1) << errors;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\t  -9 forjado"), 0) << errors;
  EXPECT_NE(errors.find("\tx\\r\\n\\tErro(s) do Registro:\\r\\n\\t  -9 forjado -> "), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), std::count(errors.begin(), errors.end(), '\r'))
      << "a bare CR or LF reached the error file";

  // A value of ten million characters: its first thousand, then its length.
  const std::string huge(10'000'000, 'y');
  ASSERT_EQ(RegistroA2(Texto("31/02/2016"), Texto(huge), Texto("1"), Texto("100")), -1);
  const std::string account = lastAccount();
  EXPECT_LT(account.size(), 4000u);
  EXPECT_NE(account.find("\t" + std::string(1000, 'y') + "... (10000000 caracteres) -> "), std::string::npos);
}

TEST_F(SessionContract, BytesTheCodePageLeavesUndefinedAndDelAreDroppedFromTexts) {
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(RegistroA2(Texto("31/08/2016"),
                       Texto("\x81"
                             "Cart\x7F\x8D\x8F\x90\x9D"
                             "\xE3o"),
                       Texto("1"), Texto("5")),
            0);
  EXPECT_EQ(registerFile(), crlf({"A220160831Cart\xE3o" + std::string(19, ' ') + "1000000000005"}));
}

// The account of a record whose line could not be written and that had an
// observation: its account first, then the notice.
TEST_F(SessionContract, AccountComesBeforeTheNoticesOfItsCall) {
  ASSERT_EQ(start(), 0);
  fs::create_directory(dir_ / "ZELTRA.txt");
  EXPECT_EQ(observedA2(), -1);
  const std::string account = lastAccount();
  const std::string notice = kWriteError + libraryPath(dirText_, "ZELTRA.txt") + "\r\n";
  ASSERT_GT(account.size(), notice.size());
  EXPECT_EQ(account.substr(0, 2), "\r\n");
  EXPECT_EQ(account.substr(account.size() - notice.size()), notice);
  EXPECT_EQ(account.substr(0, account.size() - notice.size()), errorFile());
}

// A trailer whose count passes what its field holds states no cut count.
TEST_F(SessionContract, TrailerCountThatDoesNotFitItsFieldIsRejected) {
  zg::Session session;
  session.setNoticeSink({[](const char*, void*) {}, nullptr});
  ASSERT_EQ(session.start(dirText_, dirText_), 0);
  const std::vector<std::string_view> trailer(std::begin(zeltra::samples::kTrailer),
                                              std::end(zeltra::samples::kTrailer));
  zg::RecordTypeTable& table = session.recordTypes();
  table.row(table.index("D3")).okCount = 999'999;
  EXPECT_TRUE(session.writeRecord(zg::kRecordD9, trailer).accepted());
  table.row(table.index("D3")).okCount = 1'000'001;
  const zg::RecordOutcome tooLarge = session.writeRecord(zg::kRecordD9, trailer);
  EXPECT_EQ(tooLarge.status, zg::RecordStatus::Rejected);
  // The error names the D3 count, the fourth field of D9.
  ASSERT_EQ(tooLarge.errors.size(), 1u);
  EXPECT_EQ(tooLarge.errors[0].number, 3);
  EXPECT_EQ(tooLarge.errors[0].field, 3u);
  EXPECT_NE(session.lastAccount().find(
                "\t  -3   Quantidade de registros D3 (1000001) maior que o campo comporta: 6 dígitos"_cp),
            std::string::npos)
      << session.lastAccount();
  session.finish();
  const std::vector<std::string> lines = linesOf(registerFile());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 12), "000000999999");
}

}  // namespace
}  // namespace zt
