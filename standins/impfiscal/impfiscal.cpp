// The simulated fiscal printer. Its memory is "ImpFiscal.ini" beside the
// driver's binary, read anew at every call, so a user can change the grand
// total, the serial number or the status the printer answers while a program
// runs. Management reports are printed by appending them to the paper roll
// "Bobina.txt" in the same folder.
#include "ImpFiscal.h"

#include <SimpleIni.h>

#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ascii.h"
#include "platform/cp1252.h"
#include "platform/platform.h"

namespace {

using namespace zg::literals;

constexpr const char* kSection = "ImpFiscal";
constexpr std::size_t kColumns = 48;  // width of the paper roll

constexpr std::string_view kReportHeader[] = {
    "================================================",
    "        ECF SIMULADO - SEM VALOR FISCAL",
    "              RELATÓRIO GERENCIAL"_w,
    "------------------------------------------------",
};
constexpr std::string_view kReportFooter[] = {
    "------------------------------------------------", "          FIM DO RELATÓRIO GERENCIAL"_w,
    "================================================",
    "",  // paper fed between reports
};

std::string besideDriver(std::string_view name) { return zg::platform::joinPath(zg::platform::moduleFolder(), name); }

void appendLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// The report being printed. The line its texts have not yet ended waits here,
// as in a printer's line buffer, until a line end, the 48th column or the close.
struct Report {
  bool open = false;
  std::string pendingLine;
};
Report report;  // one printer per process

// Adds the text to the report: the lines it completes go to `out` with CR LF.
// CR LF and a bare LF end a line; a line longer than the roll goes on below.
void feed(std::string_view text, Report& into, std::string& out) {
  for (const char ch : text) {
    if (ch == '\r') continue;
    if (ch == '\n') {
      appendLine(out, into.pendingLine);
      into.pendingLine.clear();
      continue;
    }
    if (into.pendingLine.size() == kColumns) {
      appendLine(out, into.pendingLine);
      into.pendingLine.clear();
    }
    into.pendingLine += ch;
  }
}

// The status "Retorno.<function>" or else "Retorno" makes the printer answer:
// 1 lets the function work; a value that is no integer is an execution error.
int32_t presetStatus(const CSimpleIniA& ini, std::string_view function) {
  const std::string ownKey = "Retorno." + std::string(function);
  const char* text = ini.GetValue(kSection, ownKey.c_str(), ini.GetValue(kSection, "Retorno", "1"));
  const std::string_view value(text);
  int32_t status = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), status);
  return error == std::errc() && end == value.data() + value.size() ? status : IMPFISCAL_ERRO_EXECUCAO;
}

// Runs one driver function: the status is -4 without "ImpFiscal.ini", the
// preset one when the INI sets another than 1, else the function's own.
template <typename Work>
int32_t run(std::string_view function, Work work) {
  try {
    const std::string path = besideDriver("ImpFiscal.ini");
    CSimpleIniA ini;
    if (!zg::platform::fileExists(path) || ini.LoadFile(path.c_str()) < 0) return IMPFISCAL_INI_NAO_ENCONTRADO;
    const int32_t preset = presetStatus(ini, function);
    if (preset != IMPFISCAL_OK) return preset;
    return work(ini);
  } catch (...) {
    return IMPFISCAL_ERRO_EXECUCAO;
  }
}

// An INI value as the printer answers it, fitted to the answer's width, or
// nullopt when the value is missing or does not fit.
std::optional<std::string> grandTotal(const CSimpleIniA& ini) {
  const std::string_view value = ini.GetValue(kSection, "GrandeTotal", "");
  if (value.empty() || value.size() > IMPFISCAL_GRANDE_TOTAL_TAMANHO || !zg::allDigits(value)) return std::nullopt;
  return std::string(IMPFISCAL_GRANDE_TOTAL_TAMANHO - value.size(), '0') + std::string(value);
}

std::optional<std::string> serialNumber(const CSimpleIniA& ini) {
  std::string value = ini.GetValue(kSection, "NumeroSerie", "");
  if (value.empty() || value.size() > IMPFISCAL_NUMERO_SERIE_TAMANHO) return std::nullopt;
  value.resize(IMPFISCAL_NUMERO_SERIE_TAMANHO, ' ');
  return value;
}

// Copies the answer into the caller's buffer: exactly its width, no terminator.
int32_t answer(char* buffer, const std::optional<std::string>& value) {
  if (buffer == nullptr) return IMPFISCAL_PARAMETRO_INVALIDO;
  if (!value) return IMPFISCAL_ERRO_EXECUCAO;
  std::memcpy(buffer, value->data(), value->size());
  return IMPFISCAL_OK;
}

}  // namespace

extern "C" {

int32_t IMPFISCAL_CALL ImpFiscal_GrandeTotal(char* grandeTotal) {
  return run("GrandeTotal", [&](const CSimpleIniA& ini) { return answer(grandeTotal, grandTotal(ini)); });
}

int32_t IMPFISCAL_CALL ImpFiscal_NumeroSerieMFD(char* numeroSerie) {
  return run("NumeroSerieMFD", [&](const CSimpleIniA& ini) { return answer(numeroSerie, serialNumber(ini)); });
}

int32_t IMPFISCAL_CALL ImpFiscal_RelatorioGerencial(const char* texto) {
  return run("RelatorioGerencial", [&](const CSimpleIniA&) {
    if (texto == nullptr) return IMPFISCAL_PARAMETRO_INVALIDO;
    Report next = report;
    std::string out;
    if (!next.open) {
      for (const std::string_view line : kReportHeader) appendLine(out, line);
      next.open = true;
    }
    feed(texto, next, out);
    if (!out.empty() && !zg::platform::appendToFile(besideDriver("Bobina.txt"), out)) return IMPFISCAL_ERRO_EXECUCAO;
    report = std::move(next);
    return IMPFISCAL_OK;
  });
}

int32_t IMPFISCAL_CALL ImpFiscal_FechaRelatorioGerencial(void) {
  return run("FechaRelatorioGerencial", [&](const CSimpleIniA&) {
    if (!report.open) return IMPFISCAL_ERRO_EXECUCAO;
    std::string out;
    if (!report.pendingLine.empty()) appendLine(out, report.pendingLine);
    for (const std::string_view line : kReportFooter) appendLine(out, line);
    if (!zg::platform::appendToFile(besideDriver("Bobina.txt"), out)) return IMPFISCAL_ERRO_EXECUCAO;
    report = Report{};
    return IMPFISCAL_OK;
  });
}

}  // extern "C"
