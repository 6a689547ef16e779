// The session: start and close, replaced files, missing directories, the gate,
// free lines, the version, and the order of record types.

#include "testkit/testkit.h"

namespace zt {
namespace {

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

TEST_F(Session, MissingInputFolderKeepsOldFilesAndAppendsToThem) {
  writeFile(dir_ / "ZELTRA.txt", "old\r\n");
  const std::string missing = nativePath(dir_ / "entrada");
  EXPECT_EQ(Inicia_ZELTRA(Texto(dirText_), Texto(missing)), 0);
  EXPECT_EQ(notices_, std::vector<std::string>{"Erro. Diretório de entrada informado inexistente. "_cp +
                                                libraryPath(missing, "")});
  ASSERT_EQ(validA2(), 0);
  EXPECT_EQ(registerFile().substr(0, 7), "old\r\nA2");
}

TEST_F(Session, MissingOutputFolderOpensTheSessionAndEveryWriteFails) {
  const std::string missing = nativePath(dir_ / "saida");
  EXPECT_EQ(Inicia_ZELTRA(Texto(missing), Texto(dirText_)), 0);
  ASSERT_EQ(notices_, std::vector<std::string>{"Erro. Diretório de saída informado inexistente. "_cp +
                                                libraryPath(missing, "")});
  EXPECT_EQ(validA2(), 0);  // accepted all the same; the write failure is only reported
  EXPECT_EQ(RegistroA2(nullptr, nullptr, nullptr, nullptr), -1);
  Finaliza_ZELTRA();
  const std::string failed = "Erro ao tentar escrever no arquivo ";
  EXPECT_EQ(notices_, (std::vector<std::string>{notices_[0], failed + libraryPath(missing, "ZELTRA.txt"),
                                                failed + libraryPath(missing, "erro.txt"),
                                                failed + libraryPath(missing, "log.txt")}));
}

TEST_F(Session, TrailingSeparatorIsDoubledAndNamesTheSameFiles) {
  const std::string withSeparator = libraryPath(dirText_, "");
  ASSERT_EQ(Inicia_ZELTRA(Texto(withSeparator), Texto(withSeparator)), 0);
  ASSERT_EQ(validA2(), 0);
  EXPECT_EQ(registerFile().size(), 50u);
  Finaliza_ZELTRA();
  // The doubled separator shows in the write-failure notice once the folder is gone.
  std::filesystem::remove_all(dir_);
  ASSERT_EQ(Inicia_ZELTRA(Texto(withSeparator), Texto(withSeparator)), 0);
  notices_.clear();
  Trata_ZELTRA(Texto("x"));
  EXPECT_EQ(notices_, std::vector<std::string>{"Erro ao tentar escrever no arquivo " + libraryPath(withSeparator, "ZELTRA.txt")});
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
