// The sample register: one record of every type, in the prescribed order,
// with the shared sample values (samples/samples.h) that the demonstration
// program's record buttons pass, corrected and commented where the writers
// would refuse them (P2's tax situation, F2's delegating CNPJ and G2's date
// written without separators) or cut them (values longer than their field),
// so the sample file is written without errors or observations.
#include "engine/fields.h"
#include "generate.h"
#include "platform/cp1252.h"
#include "records/record_index.h"
#include "reference.h"
#include "samples/samples.h"

namespace zeltra::tool {

namespace {

constexpr std::string_view kIntroduction =
    R"(# Registro de exemplo do zeltra: um registro de cada tipo, na ordem dos blocos
# A, D, E, P, R, C, N, T, F, M, L, G, B e U. Uma linha por registro: o código e
# os campos separados por "|". Os registros de encerramento (x9) levam só o CNPJ
# e a inscrição estadual: a biblioteca conta os registros do bloco.
)";

// The introduction, then the records in the input format of "zeltra gerar"
// (UTF-8), a blank line before each block.
std::string sampleText() {
  std::string text(kIntroduction);
  char block = 0;
  for (const samples::RecordSample& record : samples::kRecords) {
    if (record.code[0] != block) {
      block = record.code[0];
      text += '\n';
    }
    for (const samples::Correction& correction : samples::kCorrections)
      if (correction.code == record.code && !correction.comment.empty()) ((text += "# ") += correction.comment) += '\n';
    text += record.code;
    for (const std::string_view argument : samples::acceptedArguments(record.code))
      (text += '|') += zg::toUtf8(argument);
    text += '\n';
  }
  return text;
}

}  // namespace

std::string_view sampleRecords() {
  static const std::string text = sampleText();
  return text;
}

std::string recordTemplates(std::string_view onlyCode) {
  std::string text;
  forEachLine(sampleRecords(), [&](std::size_t, std::string_view line) {
    const std::string_view code = zg::trimControls(line.substr(0, line.find('|')));
    const zg::RecordLayout* layout = line.starts_with('#') ? nullptr : zg::findRecordLayout(code);
    if (!onlyCode.empty()) {
      if (code == onlyCode && layout != nullptr) (text += inputTemplateComment(*layout)) += std::string(line) + "\n";
      return;
    }
    if (layout != nullptr) text += inputTemplateComment(*layout);
    (text += line) += '\n';
  });
  return text;
}

}  // namespace zeltra::tool
