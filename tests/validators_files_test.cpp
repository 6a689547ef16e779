// The code-file validators (vCod_Municipio, vCOD_CFOP, vCOD_NCM, vCOD_PAIS)
// through their exports: the session gate, the value as it is or without its
// last character, the heading, line ends, large files, DefineTabela_ZELTRA and the
// default files beside the library.

#include <chrono>

#include "testkit/testkit.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

using Validator = ZeltraBool_t(ZELTRA_CALL*)(ZeltraTexto_t);

const std::string kNoSession = "-0   Função Inicia_ZELTRA não foi chamada antes de chamar uma função de registro"_cp;
const fs::path kTables = ZELTRA_TEST_TABLES;
const fs::path kLibraryFolder = ZELTRA_LIBRARY_DIR;

struct Table {
  const char* kind;
  const char* defaultName;
  Validator check;
  const char* knownValue;  // a code of the example table followed by one character
};

const Table kTablesByKind[] = {
    {"CFOP", "CFOP.txt", vCOD_CFOP, "5405|"},
    {"NCM", "NCM.txt", vCOD_NCM, "87654321|"},
    {"MUNICIPIO", "MUNICIPIOS.txt", vCod_Municipio, "7654321|"},
    {"PAIS", "PAISES.txt", vCOD_PAIS, "105|"},
};

class CodeFiles : public LibraryTest {
 protected:
  void TearDown() override {
    for (const Table& table : kTablesByKind) DefineTabela_ZELTRA(Texto(table.kind), Texto(""));
    LibraryTest::TearDown();
  }
  void useExampleTables() {
    for (const Table& table : kTablesByKind)
      ASSERT_EQ(DefineTabela_ZELTRA(Texto(table.kind), Texto(nativePath(kTables / table.defaultName))), 0);
  }
};

struct Case {
  const char* name;
  Validator check;
  std::string value;
  bool valid;
};

#define V(function) #function, function

TEST_F(CodeFiles, LookUpTheValueAsItIsOrWithoutItsLastCharacter) {
  ASSERT_EQ(start(), 0);
  useExampleTables();
  // clang-format off
  const Case cases[] = {
      {V(vCOD_CFOP), "1234|", true},
      {V(vCOD_CFOP), "5405x", true},  // whatever the last character is
      {V(vCOD_CFOP), "6933 ", true},
      {V(vCOD_CFOP), "12345", true},
      {V(vCOD_CFOP), "1234", true},   // the bare code matches as it is
      {V(vCOD_CFOP), "123", false},
      {V(vCOD_CFOP), "123|", false},  // the line's first 4 characters must equal the key
      {V(vCOD_CFOP), "1235|", false},
      {V(vCOD_CFOP), "9999|", false},  // a code in the heading does not count
      {V(vCOD_CFOP), "|", false},
      {V(vCOD_CFOP), "", false},
      {V(vCOD_NCM), "12345678|", true},
      {V(vCOD_NCM), "87654321|", true},
      {V(vCOD_NCM), "87654321", true},
      {V(vCOD_NCM), "8765432", false},
      {V(vCOD_NCM), "1234567|", false},
      {V(vCOD_NCM), "123456789|", false},
      {V(vCOD_NCM), "NCM     |", false},
      {V(vCod_Municipio), "1234567|", true},
      {V(vCod_Municipio), "7654321|", true},
      {V(vCod_Municipio), "123456|", false},
      {V(vCod_Municipio), "CODIGO |", false},
      // Country codes are trimmed of the blanks within their 4 characters.
      {V(vCOD_PAIS), "105|", true},
      {V(vCOD_PAIS), "42|", true},
      {V(vCOD_PAIS), "42", true},
      {V(vCOD_PAIS), "7777|", true},
      {V(vCOD_PAIS), " 42|", false},
      {V(vCOD_PAIS), "105 |", false},
      {V(vCOD_PAIS), "10|", false},
      {V(vCOD_PAIS), "PAIS|", false},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(c.check(Texto(c.value)), c.valid ? 1 : 0) << c.name << "(\"" << c.value << "\")";
  EXPECT_TRUE(notices_.empty());
}

TEST_F(CodeFiles, WithoutASessionEachShowsTheNoticeAndAnswersZero) {
  useExampleTables();
  for (const Table& table : kTablesByKind) EXPECT_EQ(table.check(Texto(table.knownValue)), 0) << table.kind;
  EXPECT_EQ(notices_, std::vector<std::string>(4, kNoSession));
  ASSERT_EQ(start(), 0);
  for (const Table& table : kTablesByKind) EXPECT_EQ(table.check(Texto(table.knownValue)), 1) << table.kind;
  Finaliza_ZELTRA();
  notices_.clear();
  EXPECT_EQ(vCOD_CFOP(Texto("5405|")), 0);
  EXPECT_EQ(notices_, std::vector<std::string>{kNoSession});
}

TEST_F(CodeFiles, HeadingOnlyAndEmptyFileHoldNoCode) {
  ASSERT_EQ(start(), 0);
  writeFile(dir_ / "heading_no_line_end.txt", "5405 CFOP");
  writeFile(dir_ / "empty.txt", "");
  for (const fs::path& file : {kTables / "SO_CABECALHO.txt", dir_ / "heading_no_line_end.txt", dir_ / "empty.txt"}) {
    ASSERT_EQ(DefineTabela_ZELTRA(Texto("CFOP"), Texto(nativePath(file))), 0);
    EXPECT_EQ(vCOD_CFOP(Texto("5405|")), 0) << file;
    EXPECT_EQ(vCOD_CFOP(Texto("CFOP|")), 0) << file;
  }
  EXPECT_TRUE(notices_.empty());
}

// A table that cannot be read is not taken for a table without the code: its
// validator answers 0 with a notice naming the table and the file, on every
// call; DefineTabela_ZELTRA refuses a path that names no readable file and
// keeps the path it had.
TEST_F(CodeFiles, UnreadableTableIsReportedAndItsPathIsRefused) {
  ASSERT_EQ(start(), 0);
  useExampleTables();
  for (const fs::path& unreadable : {dir_ / "missing.txt", dir_}) {
    for (const Table& table : kTablesByKind) {
      EXPECT_EQ(DefineTabela_ZELTRA(Texto(table.kind), Texto(nativePath(unreadable))), -1) << table.kind;
      EXPECT_EQ(table.check(Texto(table.knownValue)), 1) << table.kind << ": the earlier path stays";
    }
  }
  EXPECT_TRUE(notices_.empty());

  // A file set, then gone: a notice for each call.
  const fs::path gone = dir_ / "ncm.txt";
  fs::copy_file(kTables / "NCM.txt", gone);
  ASSERT_EQ(DefineTabela_ZELTRA(Texto("NCM"), Texto(nativePath(gone))), 0);
  fs::remove(gone);
  EXPECT_EQ(vCOD_NCM(Texto("87654321|")), 0);
  EXPECT_EQ(vCOD_NCM(Texto("123456789|")), 0);  // a key too long for any code: the table is still unread
  const std::string notice = "Erro ao tentar ler a tabela NCM no arquivo " + nativePath(gone);
  EXPECT_EQ(notices_, std::vector<std::string>(2, notice));
}

TEST_F(CodeFiles, LineEndsAndALastLineWithoutOne) {
  ASSERT_EQ(start(), 0);
  writeFile(dir_ / "cfop.txt", "Heading\r\n1234 CR LF\r\n56\r\n7\n89ab\rcd\n4321");
  ASSERT_EQ(DefineTabela_ZELTRA(Texto("CFOP"), Texto(nativePath(dir_ / "cfop.txt"))), 0);
  // clang-format off
  const Case cases[] = {
      {V(vCOD_CFOP), "1234|", true},
      {V(vCOD_CFOP), "56|", true},  // a short line loses the CR of its CR LF
      {V(vCOD_CFOP), "56\r|", false},
      {V(vCOD_CFOP), "7|", true},  // LF alone ends a line too
      {V(vCOD_CFOP), "89ab|", true},  // a lone CR does not
      {V(vCOD_CFOP), "cd|", false},
      {V(vCOD_CFOP), "4321|", true},  // the last line has no line end
      {V(vCOD_CFOP), "Head|", false},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(c.check(Texto(c.value)), c.valid ? 1 : 0) << c.name << "(\"" << c.value << "\")";
}

// Codes that straddle every power-of-two offset from 4 KiB to 4 MiB, and short
// lines whose CR LF straddles them, so the result does not depend on where the
// reading splits the file.
TEST_F(CodeFiles, LargeFileIsReadWhole) {
  ASSERT_EQ(start(), 0);
  std::string file = "CODIGO MUNICIPIO\r\n";
  const auto fillTo = [&file](std::size_t offset) {
    while (offset - file.size() > 202) file += std::string(100, '#') + "\r\n";
    const std::size_t rest = offset - file.size();
    file += std::string(rest / 2 - 2, '#') + "\r\n";
    file += std::string(rest - rest / 2 - 2, '#') + "\r\n";
  };
  std::vector<std::string> codes;
  for (int power = 12; power <= 22; ++power) {
    const std::size_t boundary = std::size_t{1} << power;
    const std::string code = "10000" + std::to_string(power);
    if (power % 2 == 0) {
      fillTo(boundary - 3);  // the boundary falls inside the code
      file += code + " Cidade\r\n";
    } else {
      const std::string shortCode = "S" + std::to_string(power);
      fillTo(boundary - shortCode.size() - 1);  // the boundary falls between CR and LF
      file += shortCode + "\r\n";
      codes.push_back(shortCode);
      continue;
    }
    codes.push_back(code);
  }
  file += "9999999 Ultima";
  codes.emplace_back("9999999");
  writeFile(dir_ / "municipios.txt", file);
  ASSERT_EQ(DefineTabela_ZELTRA(Texto("MUNICIPIO"), Texto(nativePath(dir_ / "municipios.txt"))), 0);
  for (const std::string& code : codes) EXPECT_EQ(vCod_Municipio(Texto(code + "|")), 1) << code;
  EXPECT_EQ(vCod_Municipio(Texto("1000013|")), 0);
  EXPECT_EQ(vCod_Municipio(Texto("S12|")), 0);
}

// The table is held in memory and read again when its file changes: its
// size, or its time of change with the size kept.
TEST_F(CodeFiles, ChangedFileIsReadAgain) {
  ASSERT_EQ(start(), 0);
  const fs::path path = dir_ / "paises.txt";
  writeFile(path, "PAIS\n 31 Um\n");
  ASSERT_EQ(DefineTabela_ZELTRA(Texto("PAIS"), Texto(nativePath(path))), 0);
  EXPECT_EQ(vCOD_PAIS(Texto("31|")), 1);
  writeFile(path, "PAIS\n 32 Outro\n");
  EXPECT_EQ(vCOD_PAIS(Texto("31|")), 0);
  EXPECT_EQ(vCOD_PAIS(Texto("32|")), 1);
  const auto changed = fs::last_write_time(path);
  writeFile(path, "PAIS\n 33 Outro\n");  // the same size
  fs::last_write_time(path, changed + std::chrono::seconds(2));
  EXPECT_EQ(vCOD_PAIS(Texto("32|")), 0);
  EXPECT_EQ(vCOD_PAIS(Texto("33|")), 1);
  EXPECT_TRUE(notices_.empty());
}

// A table file over 64 MB is refused where it is set, and answers 0 with a
// notice when it grows past that later.
TEST_F(CodeFiles, TableOverSixtyFourMegabytesIsRefused) {
  ASSERT_EQ(start(), 0);
  const fs::path path = dir_ / "ncm.txt";
  writeFile(path, "NCM\r\n12345678\r\n");
  fs::resize_file(path, 64 * 1024 * 1024 + 1);
  EXPECT_EQ(DefineTabela_ZELTRA(Texto("NCM"), Texto(nativePath(path))), -1);
  fs::resize_file(path, 64 * 1024 * 1024);
  ASSERT_EQ(DefineTabela_ZELTRA(Texto("NCM"), Texto(nativePath(path))), 0);
  EXPECT_EQ(vCOD_NCM(Texto("12345678")), 1);
  fs::resize_file(path, 64 * 1024 * 1024 + 1);
  EXPECT_EQ(vCOD_NCM(Texto("12345678")), 0);
  EXPECT_EQ(notices_,
            std::vector<std::string>{"Erro. A tabela NCM no arquivo " + nativePath(path) + " passa de 64 MB"});
}

TEST_F(CodeFiles, DefineTabelaTakesTheFourKindsOnly) {
  ASSERT_EQ(start(), 0);
  useExampleTables();
  for (const char* kind : {"cfop", "Cfop", "", "MUNICIPIOS", "PAISES", "CFOP ", "NCM|"})
    EXPECT_EQ(DefineTabela_ZELTRA(Texto(kind), Texto(nativePath(dir_ / "missing.txt"))), -1) << kind;
  EXPECT_EQ(DefineTabela_ZELTRA(nullptr, nullptr), -1);
  // Nothing was changed by the refused calls.
  for (const Table& table : kTablesByKind) EXPECT_EQ(table.check(Texto(table.knownValue)), 1) << table.kind;
  // Each kind has its own path.
  writeFile(dir_ / "other.txt", "Heading\r\n");
  ASSERT_EQ(DefineTabela_ZELTRA(Texto("NCM"), Texto(nativePath(dir_ / "other.txt"))), 0);
  EXPECT_EQ(vCOD_NCM(Texto("87654321|")), 0);
  EXPECT_EQ(vCOD_CFOP(Texto("5405|")), 1);
}

// Without a path set, each validator reads its file of the default name in
// the folder of the library binary.
TEST_F(CodeFiles, DefaultFilesBesideTheLibrary) {
  ASSERT_EQ(start(), 0);
  struct Cleanup {
    ~Cleanup() {
      std::error_code ignored;
      for (const Table& table : kTablesByKind) fs::remove(kLibraryFolder / table.defaultName, ignored);
    }
  } cleanup;
  for (const Table& table : kTablesByKind) {
    fs::copy_file(kTables / table.defaultName, kLibraryFolder / table.defaultName,
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(table.check(Texto(table.knownValue)), 1) << table.kind;
  }
  // A path set replaces the default; an empty one brings it back.
  writeFile(dir_ / "other.txt", "Heading\r\n");
  ASSERT_EQ(DefineTabela_ZELTRA(Texto("CFOP"), Texto(nativePath(dir_ / "other.txt"))), 0);
  EXPECT_EQ(vCOD_CFOP(Texto("5405|")), 0);
  ASSERT_EQ(DefineTabela_ZELTRA(Texto("CFOP"), Texto("")), 0);
  EXPECT_EQ(vCOD_CFOP(Texto("5405|")), 1);
  EXPECT_TRUE(notices_.empty());
  // Without its default file, each validator names the file it looked for:
  // its default name in the library's folder (as the system names that folder).
  for (const Table& table : kTablesByKind) {
    fs::remove(kLibraryFolder / table.defaultName);
    notices_.clear();
    EXPECT_EQ(table.check(Texto(table.knownValue)), 0) << table.kind;
    ASSERT_EQ(notices_.size(), 1u) << table.kind;
    const std::string prefix = "Erro ao tentar ler a tabela " + std::string(table.kind) + " no arquivo ";
    ASSERT_EQ(notices_[0].rfind(prefix, 0), 0u) << notices_[0];
    const fs::path named = notices_[0].substr(prefix.size());
    EXPECT_EQ(named.filename(), table.defaultName);
    EXPECT_TRUE(fs::equivalent(named.parent_path(), kLibraryFolder)) << named;
  }
}

}  // namespace
}  // namespace zt
