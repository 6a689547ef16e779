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
// clang-format off
#define ZG_RECORDS_GENERAL(X)           \
  X(D1, 4) X(D2, 15) X(D3, 13) X(D9, 2) \
  X(E1, 4) X(E2, 6) X(E3, 7) X(E9, 2)   \
  X(P1, 4) X(P2, 9) X(P9, 2)            \
  X(C1, 4) X(C9, 2)                     \
  X(N1, 4) X(N2, 3) X(N3, 2) X(N9, 2)   \
  X(T1, 4) X(T9, 2)                     \
  X(F1, 4) X(F9, 2)                     \
  X(M1, 4) X(M9, 2)                     \
  X(L1, 4) X(L9, 2)                     \
  X(G1, 4) X(G9, 2)                     \
  X(B1, 4) X(B9, 2)                     \
  X(U1, 4)
// clang-format on

// Block R; details of blocks C, B, T, F, M, L and G.
// clang-format off
#define ZG_RECORDS_R_AND_SEGMENTS(X)                                            \
  X(R01, 21) X(R02, 12) X(R03, 7) X(R04, 18) X(R05, 24) X(R06, 11) X(R07, 11) \
  X(C2, 17) X(B2, 12) X(T2, 15) X(F2, 8) X(F3, 12) X(M2, 36) X(L2, 36) X(G2, 24)
// clang-format on
