// Every record writer: X(code, number of arguments). The layouts are the
// constants kRecord<code> in the block sources; the exported functions are
// generated from this list.
#pragma once

#define ZG_RECORD_WRITERS(X) \
  X(A2, 4)
