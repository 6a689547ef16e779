/*
 * Builds two help texts from the engine's block table: the block letters in table order, and, for
 * each block that has a trailer, the codes that its layout counts.
 */
#include "blocks.h"

#include "engine/blocks.h"
#include "records/record_index.h"

namespace zeltra::tool {

std::string blockOrderText() {
  std::string text;
  // The separator is added only once the text is non-empty, so the result has no leading comma.
  for (const zg::Block& block : zg::kBlocks) (text += text.empty() ? "" : ", ") += block.letter;
  return text;
}

std::string trailerCountsText() {
  std::string text;
  for (const zg::Block& block : zg::kBlocks) {
    if (block.trailer.empty()) continue;
    // What a trailer counts is in its layout.
    const zg::RecordLayout& trailer = *zg::findRecordLayout(block.trailer);
    (text += text.empty() ? "" : "; ") += std::string(block.trailer) + ": ";
    for (std::size_t i = 0; i < trailer.countedCodes.size(); ++i)
      (text += i == 0 ? "" : " e ") += trailer.countedCodes[i];
  }
  return text;
}

}  // namespace zeltra::tool
