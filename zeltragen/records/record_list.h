// Every record writer: X(code, number of arguments). The layouts are the
// constants kRecord<code> in the block sources; the exported functions are
// generated from this list.
#pragma once

#define ZG_RECORD_WRITERS(X) \
  ZG_RECORDS_BLOCK_A(X)      \
  ZG_RECORDS_GENERAL(X)      \
  ZG_RECORDS_R_AND_SEGMENTS(X)

#define ZG_RECORDS_BLOCK_A(X) X(A2, 4)

// Headers and trailers of every block; details of blocks D, E, P and N.
#define ZG_RECORDS_GENERAL(X)

// Block R; details of blocks C, B, T, F, M, L and G.
#define ZG_RECORDS_R_AND_SEGMENTS(X)
