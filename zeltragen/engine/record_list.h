// Every record type of the register file, in the prescribed file order:
//   X(code, arguments, role, occurrence)
// - arguments: the texts its writer takes (a trailer's counts are not among them);
// - role: Header opens a block, Trailer closes it and counts its records, Detail
//   is any other record of a block, Free stands on its own outside every block
//   (U1, which has the header layout and closes the file);
// - occurrence: Any, or Once for a type of at most one accepted record per session.
// This list is the one place a record type is added. The order table and its
// rows (engine/record_types.*), the layout index, the exported writers and the
// roles zeltra's checks use all come from it; the layout kRecord<code> of each
// row lives in its block source and is checked against its row when the library
// is compiled (makeRecord in engine/record_layout.h).
//
// No record type is limited to one record per session: writers may repeat a
// header (a caller that reopens a block). Marking a row Once makes its writer
// reject a second accepted record with the "Só deve haver 1(um)" error.
#pragma once

// clang-format off
#define ZG_RECORD_TYPES(X)                                                     \
  X(A2,  4,  Detail,  Any)                                                     \
  X(D1,  4,  Header,  Any) X(D2, 15, Detail,  Any) X(D3, 13, Detail, Any)     \
  X(D9,  2,  Trailer, Any)                                                     \
  X(E1,  4,  Header,  Any) X(E2,  6, Detail,  Any) X(E3,  7, Detail, Any)     \
  X(E9,  2,  Trailer, Any)                                                     \
  X(P1,  4,  Header,  Any) X(P2,  9, Detail,  Any) X(P9,  2, Trailer, Any)    \
  X(R01, 21, Detail,  Any) X(R02, 12, Detail, Any) X(R03,  7, Detail, Any)    \
  X(R04, 18, Detail,  Any) X(R05, 24, Detail, Any) X(R06, 11, Detail, Any)    \
  X(R07, 11, Detail,  Any)                                                     \
  X(C1,  4,  Header,  Any) X(C2, 17, Detail,  Any) X(C9,  2, Trailer, Any)    \
  X(N1,  4,  Header,  Any) X(N2,  3, Detail,  Any) X(N3,  2, Detail, Any)     \
  X(N9,  2,  Trailer, Any)                                                     \
  X(T1,  4,  Header,  Any) X(T2, 15, Detail,  Any) X(T9,  2, Trailer, Any)    \
  X(F1,  4,  Header,  Any) X(F2,  8, Detail,  Any) X(F3, 12, Detail, Any)     \
  X(F9,  2,  Trailer, Any)                                                     \
  X(M1,  4,  Header,  Any) X(M2, 36, Detail,  Any) X(M9,  2, Trailer, Any)    \
  X(L1,  4,  Header,  Any) X(L2, 36, Detail,  Any) X(L9,  2, Trailer, Any)    \
  X(G1,  4,  Header,  Any) X(G2, 24, Detail,  Any) X(G9,  2, Trailer, Any)    \
  X(B1,  4,  Header,  Any) X(B2, 12, Detail,  Any) X(B9,  2, Trailer, Any)    \
  X(U1,  4,  Free,    Any)
// clang-format on
