// The blocks of the register file as the tool tells them: the engine's block
// table (engine/blocks.h) and, from the layouts, what each trailer counts.
#pragma once

#include <string>

namespace zeltra::tool {

// "A, D, E, ...": the blocks in the prescribed order.
std::string blockOrderText();

// "D9: D2 e D3; E9: E2; ...": what each trailer counts.
std::string trailerCountsText();

}  // namespace zeltra::tool
