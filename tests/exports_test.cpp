// Windows only: the DLL as a Windows program binds it. Every export is found
// by its undecorated name and called through a pointer of the export calling
// convention; the import library reaches the same functions; the regional
// settings of the user decide how dates are read and percentages written.
#include <windows.h>

#include <cstdlib>

#include "testkit/testkit.h"

namespace zt {
namespace {

HMODULE library() { return ::GetModuleHandleA("ZeltraGen.dll"); }

template <typename Function>
Function find(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(library(), name)));
}

using Texts2 = int32_t(ZELTRA_CALL*)(ZeltraTexto_t, ZeltraTexto_t);
using Texts4 = int32_t(ZELTRA_CALL*)(ZeltraTexto_t, ZeltraTexto_t, ZeltraTexto_t, ZeltraTexto_t);
using NoText = int32_t(ZELTRA_CALL*)();
using Close = void(ZELTRA_CALL*)();
using Validator = ZeltraBool_t(ZELTRA_CALL*)(ZeltraTexto_t);

using Exports = LibraryTest;

TEST_F(Exports, UndecoratedNamesOnly) {
  ASSERT_NE(library(), nullptr);
  for (const char* name :
       {"Inicia_ZELTRA", "Finaliza_ZELTRA", "Trata_ZELTRA", "Info_Versao", "RegistroA2", "RegistroM2", "RegistroU1",
        "vCNPJ", "vCST_ICMS", "vCOD_TIPO_DOC", "DefineAviso_ZELTRA", "DefineTabela_ZELTRA", "UltimoRegistro_ZELTRA"})
    EXPECT_NE(::GetProcAddress(library(), name), nullptr) << name;
  for (const char* name : {"Inicia_ZELTRA@8", "_Inicia_ZELTRA@8", "RegistroA2@16", "_vCNPJ@4"})
    EXPECT_EQ(::GetProcAddress(library(), name), nullptr) << name;
}

TEST_F(Exports, CallsThroughGetProcAddressMatchTheImportLibrary) {
  EXPECT_EQ(find<NoText>("Info_Versao")(), 100);
  ASSERT_EQ(find<Texts2>("Inicia_ZELTRA")(Texto(dirText_), Texto(dirText_)), 0);
  const auto a2 = find<Texts4>("RegistroA2");
  EXPECT_EQ(a2(Texto("31/08/2016"), Texto("Dinheiro"), Texto("1"), Texto("10000")), 0);
  EXPECT_EQ(RegistroA2(Texto("31/08/2016"), Texto("Dinheiro"), Texto("1"), Texto("10000")), 0);
  EXPECT_EQ(a2(Texto(""), Texto(""), Texto(""), Texto("")), -1);
  find<Close>("Finaliza_ZELTRA")();
  const std::string line = "A220160831Dinheiro                 1000000010000\r\n";
  EXPECT_EQ(registerFile(), line + line);
  // A wrong stack size would crash here, after the callee cleaned up the stack.
  const auto cnpj = find<Validator>("vCNPJ");
  EXPECT_EQ(cnpj(Texto("12.345.678/0001-95")), 1);
  EXPECT_EQ(cnpj(Texto("12.345.678/0001-96")), 0);
  EXPECT_EQ(find<Validator>("vCOD_TIPO_DOC")(Texto("3")), 1);
}

// An earlier register file held open by another program without delete
// sharing cannot be deleted: the start fails and names it, opens no session,
// and no notice claims the file was replaced.
TEST_F(Exports, OldFileHeldWithoutSharingMakesTheStartFail) {
  writeFile(dir_ / "ZELTRA.txt", "old\r\n");
  const HANDLE held = ::CreateFileW((dir_ / "ZELTRA.txt").wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(start(), -1);
  EXPECT_EQ(notices_,
            std::vector<std::string>{"Erro ao tentar apagar o arquivo " + libraryPath(dirText_, "ZELTRA.txt")});
  EXPECT_EQ(RegistroA2(Texto("31/08/2016"), Texto("Dinheiro"), Texto("1"), Texto("1")), -1) << "no session";
  ::CloseHandle(held);
  EXPECT_EQ(registerFile(), "old\r\n");
  EXPECT_EQ(errorFile(), "<missing>");
  ASSERT_EQ(start(), 0) << "released, the file is replaced";
  EXPECT_NE(errorFile().find("O arquivo de ZELTRA previamente existente"), std::string::npos);
}

// A validator called through a pointer typed with a 32-bit result, as C#,
// VB6 and ctypes declare it, reads 0 or 1 in the whole register.
TEST_F(Exports, ValidatorsFillTheWholeResultRegister) {
  using Wide = int32_t(ZELTRA_CALL*)(ZeltraTexto_t);
  for (const char* name : {"vUF", "vCNPJ", "vCPF", "vCEP", "vCST_ICMS", "vIND_CANCEL", "vCOD_TIPO_DOC"}) {
    for (const char* value : {"XX", "SP", "", "12345678000195"}) {
      const int32_t answer = find<Wide>(name)(Texto(value));
      EXPECT_TRUE(answer == 0 || answer == 1) << name << "(\"" << value << "\") read as " << answer;
    }
  }
}

// ctest runs this program a second time under another locale and tells it so.
TEST_F(Exports, FollowsTheUserRegionalSettings) {
  const char* locale = std::getenv("ZELTRA_WINE_LOCALE");
  const bool brazilian = locale == nullptr || std::string(locale).rfind("pt_BR", 0) == 0;
  ASSERT_EQ(start(), 0);
  const int32_t dayFirst = RegistroA2(Texto("28/08/2011"), Texto("x"), Texto("1"), Texto("1"));
  const int32_t monthFirst = RegistroA2(Texto("8/28/2011"), Texto("x"), Texto("1"), Texto("1"));
  const int32_t iso = RegistroA2(Texto("2026-12-05"), Texto("x"), Texto("1"), Texto("1"));
  Finaliza_ZELTRA();
  EXPECT_EQ(dayFirst, brazilian ? 0 : -1);
  EXPECT_EQ(monthFirst, brazilian ? -1 : 0);
  EXPECT_EQ(iso, 0) << "AAAA-MM-DD is read the same under every regional setting";
  EXPECT_NE(registerFile().find("A220261205"), std::string::npos) << registerFile();
  EXPECT_NE(logFile().find(brazilian ? "\t33,33%\t" : "\t33.33%\t"), std::string::npos) << logFile();
}

}  // namespace
}  // namespace zt
