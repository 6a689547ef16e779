// The simulated fiscal printer's folder as the tests use it. The driver keeps
// "ImpFiscal.ini" and the paper roll "Bobina.txt" beside itself, in a folder
// every printer test shares (CTest runs them one at a time). A PrinterFolder
// keeps the files it finds there (a user's, say) and starts from none; when
// it goes, it closes any open report and puts the folder back as it was.
// Header-only: the folder is ZELTRA_STANDIN_DIR of the test program.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ImpFiscal.h"
#include "testkit/testkit.h"

namespace zt {

class PrinterFolder {
 public:
  PrinterFolder() {
    for (const char* name : kFiles) found_.push_back(readFile(kFolder / name));
    removeFiles();
  }
  ~PrinterFolder() {
    setIni({});
    ImpFiscal_FechaRelatorioGerencial();
    removeFiles();
    for (std::size_t i = 0; i < found_.size(); ++i)
      if (found_[i] != "<missing>") writeFile(kFolder / kFiles[i], found_[i]);
  }
  PrinterFolder(const PrinterFolder&) = delete;
  PrinterFolder& operator=(const PrinterFolder&) = delete;

  // "ImpFiscal.ini" with section ImpFiscal holding the lines.
  static void setIni(const std::vector<std::string>& lines) {
    std::vector<std::string> all = {"[ImpFiscal]"};
    all.insert(all.end(), lines.begin(), lines.end());
    writeFile(kFolder / "ImpFiscal.ini", crlf(all));
  }
  static std::string roll() { return readFile(kFolder / "Bobina.txt"); }
  static void removeFiles() {
    std::error_code ignored;
    for (const char* name : kFiles) std::filesystem::remove(kFolder / name, ignored);
  }

  // A management report as the roll receives it: the simulated printer's own
  // lines around the report's lines, 48 columns at most, each ended by CR LF.
  static std::string printedReport(const std::vector<std::string>& lines) {
    std::vector<std::string> all = {
        "================================================",
        "        ECF SIMULADO - SEM VALOR FISCAL",
        "              RELATÓRIO GERENCIAL"_cp,
        "------------------------------------------------",
    };
    all.insert(all.end(), lines.begin(), lines.end());
    all.insert(all.end(), {
                              "------------------------------------------------",
                              "          FIM DO RELATÓRIO GERENCIAL"_cp,
                              "================================================",
                              "",
                          });
    return crlf(all);
  }

  inline static const std::filesystem::path kFolder = ZELTRA_STANDIN_DIR;
  static constexpr const char* kFiles[] = {"ImpFiscal.ini", "Bobina.txt"};

 private:
  std::vector<std::string> found_;
};

}  // namespace zt
