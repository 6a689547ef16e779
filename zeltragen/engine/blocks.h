// The blocks of the register file, made from the record list when the library
// is compiled: a block is the run of record types that share a first letter,
// in the prescribed order; it is opened by its header (or is one free record,
// U1) and closed by its trailer. What a trailer counts is in its layout
// (RecordLayout::countedCodes).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/record_types.h"

namespace zg {

// A record that begins its block: a header, or a free record, which is a block of its own.
constexpr bool opensBlock(RecordRole role) { return role == RecordRole::Header || role == RecordRole::Free; }

struct Block {
  char letter;
  std::string_view opening;  // the header (or the free record); empty when the block has none (A, R)
  std::string_view trailer;  // empty when the block has none (A, R, U)
};

namespace blocks_detail {

consteval std::size_t countBlocks() {
  std::size_t count = 0;
  for (std::size_t i = 0; i < kRecordTypeCount; ++i)
    if (i == 0 || kRecordTypes[i].code.front() != kRecordTypes[i - 1].code.front()) ++count;
  return count;
}

template <std::size_t Count>
consteval std::array<Block, Count> makeBlocks() {
  std::array<Block, Count> blocks{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < kRecordTypeCount; ++i) {
    const RecordType& type = kRecordTypes[i];
    if (i > 0 && type.code.front() != kRecordTypes[i - 1].code.front()) ++at;
    Block& block = blocks[at];
    block.letter = type.code.front();
    // The opening record comes first and the trailer last, so a block has one of each at most.
    const bool first = i == 0 || kRecordTypes[i - 1].code.front() != block.letter;
    const bool last = i + 1 == kRecordTypeCount || kRecordTypes[i + 1].code.front() != block.letter;
    if (opensBlock(type.role)) {
      if (!first) throw "record list: an opening record that is not the first of its block";
      block.opening = type.code;
    }
    if (type.role == RecordRole::Trailer) {
      if (!last) throw "record list: a trailer that is not the last of its block";
      block.trailer = type.code;
    }
  }
  // A letter seen again later would split a block in two.
  for (std::size_t i = 0; i < Count; ++i)
    for (std::size_t j = i + 1; j < Count; ++j)
      if (blocks[i].letter == blocks[j].letter) throw "record list: the record types of a block are not together";
  return blocks;
}

}  // namespace blocks_detail

inline constexpr std::size_t kBlockCount = blocks_detail::countBlocks();

// The blocks in the prescribed order.
inline constexpr std::array<Block, kBlockCount> kBlocks = blocks_detail::makeBlocks<kBlockCount>();

// The index in kBlocks of a record code's block (by its first letter), or kBlockCount when none has it.
constexpr std::size_t blockIndexOf(std::string_view code) {
  for (std::size_t i = 0; i < kBlockCount; ++i)
    if (!code.empty() && kBlocks[i].letter == code.front()) return i;
  return kBlockCount;
}

}  // namespace zg
