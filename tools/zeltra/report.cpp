/*
 * Prints the findings of the verifier: ProblemPrinter writes each problem as it arrives until its
 * limit is reached and counts the rest for finish to mention, and verdict sums up a VerifySummary
 * in one line with the line count, UTF-8 lines and signature state.
 */
#include "report.h"

#include "files.h"

namespace zeltra::tool {

void ProblemPrinter::operator()(const Problem& problem) {
  // Informational entries are always printed and never use up the limit, and a limit of 0 lists
  // everything, so only counted problems past the limit are held back.
  if (!problem.information && limit_ != 0 && listed_ >= limit_) {
    ++unlisted_;
    return;
  }
  if (!problem.information) ++listed_;
  out_ << indent_ << printable(describe(problem)) << '\n';
}

void ProblemPrinter::finish() {
  if (unlisted_ != 0)
    out_ << indent_ << "... e mais " << countText(unlisted_, "problema não listado", "problemas não listados")
         << " (--limite 0 lista todos)\n";
}

std::string verdict(const VerifySummary& summary) {
  std::string text = summary.problems == 0 ? "nenhum problema" : countText(summary.problems, "problema", "problemas");
  text += " (" + countText(summary.lines, "linha", "linhas");
  if (summary.utf8Lines != 0) text += ", " + countText(summary.utf8Lines, "em UTF-8", "em UTF-8");
  if (summary.hasSignature)
    text += !summary.signatureChecked ? "; assinatura não conferida"
            : summary.signatureValid  ? "; assinatura conferida"
                                      : "; a assinatura não confere";
  return text + ")";
}

}  // namespace zeltra::tool
