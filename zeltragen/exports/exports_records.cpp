// The record writers: each passes its texts to the engine with its layout.
#include <array>

#include "engine/session.h"
#include "exports/exports.h"
#include "records/records.h"

namespace {
// Turns a writer's counted texts into one array of views, sized by the number of texts, and hands
// it to the engine with the writer's layout.
template <typename... Texts>
int32_t writeRecord(const zg::RecordLayout& layout, Texts... texts) {
  // Runs under the export lock, so calls go one at a time. Made from inside a caller's notice
  // function, it gives -1 at once with no notice. Any exception becomes -1 plus the internal-error
  // notice.
  return zg::guardedSessionCall<int32_t>(-1, [&] {
    // Each view stops at its length word or at its first NUL, and a null pointer is empty. The
    // views point into the caller's memory, so they hold only for this call.
    const std::array<std::string_view, sizeof...(Texts)> arguments{zg::argument(texts)...};
    // Only Accepted gives 0. Rejected, NotWritten and NoSession all give -1, and
    // UltimoRegistro_ZELTRA tells which one it was.
    return zg::processSession().writeRecord(layout, arguments).accepted() ? 0 : -1;
  });
}
}  // namespace

// Parameter lists of n counted texts, named t1..tn.
#define ZG_PARAMS_1 ZeltraTexto_t t1
// Each ZG_PARAMS_n extends the one before it, so ZG_PARAMS_3 expands to ZeltraTexto_t t1,
// ZeltraTexto_t t2, ZeltraTexto_t t3.
#define ZG_PARAMS_2 ZG_PARAMS_1, ZeltraTexto_t t2
#define ZG_PARAMS_3 ZG_PARAMS_2, ZeltraTexto_t t3
#define ZG_PARAMS_4 ZG_PARAMS_3, ZeltraTexto_t t4
#define ZG_PARAMS_5 ZG_PARAMS_4, ZeltraTexto_t t5
#define ZG_PARAMS_6 ZG_PARAMS_5, ZeltraTexto_t t6
#define ZG_PARAMS_7 ZG_PARAMS_6, ZeltraTexto_t t7
#define ZG_PARAMS_8 ZG_PARAMS_7, ZeltraTexto_t t8
#define ZG_PARAMS_9 ZG_PARAMS_8, ZeltraTexto_t t9
#define ZG_PARAMS_10 ZG_PARAMS_9, ZeltraTexto_t t10
#define ZG_PARAMS_11 ZG_PARAMS_10, ZeltraTexto_t t11
#define ZG_PARAMS_12 ZG_PARAMS_11, ZeltraTexto_t t12
#define ZG_PARAMS_13 ZG_PARAMS_12, ZeltraTexto_t t13
#define ZG_PARAMS_14 ZG_PARAMS_13, ZeltraTexto_t t14
#define ZG_PARAMS_15 ZG_PARAMS_14, ZeltraTexto_t t15
#define ZG_PARAMS_16 ZG_PARAMS_15, ZeltraTexto_t t16
#define ZG_PARAMS_17 ZG_PARAMS_16, ZeltraTexto_t t17
#define ZG_PARAMS_18 ZG_PARAMS_17, ZeltraTexto_t t18
#define ZG_PARAMS_19 ZG_PARAMS_18, ZeltraTexto_t t19
#define ZG_PARAMS_20 ZG_PARAMS_19, ZeltraTexto_t t20
#define ZG_PARAMS_21 ZG_PARAMS_20, ZeltraTexto_t t21
#define ZG_PARAMS_22 ZG_PARAMS_21, ZeltraTexto_t t22
#define ZG_PARAMS_23 ZG_PARAMS_22, ZeltraTexto_t t23
#define ZG_PARAMS_24 ZG_PARAMS_23, ZeltraTexto_t t24
#define ZG_PARAMS_25 ZG_PARAMS_24, ZeltraTexto_t t25
#define ZG_PARAMS_26 ZG_PARAMS_25, ZeltraTexto_t t26
#define ZG_PARAMS_27 ZG_PARAMS_26, ZeltraTexto_t t27
#define ZG_PARAMS_28 ZG_PARAMS_27, ZeltraTexto_t t28
#define ZG_PARAMS_29 ZG_PARAMS_28, ZeltraTexto_t t29
#define ZG_PARAMS_30 ZG_PARAMS_29, ZeltraTexto_t t30
#define ZG_PARAMS_31 ZG_PARAMS_30, ZeltraTexto_t t31
#define ZG_PARAMS_32 ZG_PARAMS_31, ZeltraTexto_t t32
#define ZG_PARAMS_33 ZG_PARAMS_32, ZeltraTexto_t t33
#define ZG_PARAMS_34 ZG_PARAMS_33, ZeltraTexto_t t34
#define ZG_PARAMS_35 ZG_PARAMS_34, ZeltraTexto_t t35
#define ZG_PARAMS_36 ZG_PARAMS_35, ZeltraTexto_t t36
#define ZG_PARAMS_37 ZG_PARAMS_36, ZeltraTexto_t t37
#define ZG_PARAMS_38 ZG_PARAMS_37, ZeltraTexto_t t38
#define ZG_PARAMS_39 ZG_PARAMS_38, ZeltraTexto_t t39
#define ZG_PARAMS_40 ZG_PARAMS_39, ZeltraTexto_t t40

// Names t1..tn in the same order as ZG_PARAMS_n, so the writer's i-th argument reaches the
// layout's i-th field.
#define ZG_ARGS_1 t1
#define ZG_ARGS_2 ZG_ARGS_1, t2
#define ZG_ARGS_3 ZG_ARGS_2, t3
#define ZG_ARGS_4 ZG_ARGS_3, t4
#define ZG_ARGS_5 ZG_ARGS_4, t5
#define ZG_ARGS_6 ZG_ARGS_5, t6
#define ZG_ARGS_7 ZG_ARGS_6, t7
#define ZG_ARGS_8 ZG_ARGS_7, t8
#define ZG_ARGS_9 ZG_ARGS_8, t9
#define ZG_ARGS_10 ZG_ARGS_9, t10
#define ZG_ARGS_11 ZG_ARGS_10, t11
#define ZG_ARGS_12 ZG_ARGS_11, t12
#define ZG_ARGS_13 ZG_ARGS_12, t13
#define ZG_ARGS_14 ZG_ARGS_13, t14
#define ZG_ARGS_15 ZG_ARGS_14, t15
#define ZG_ARGS_16 ZG_ARGS_15, t16
#define ZG_ARGS_17 ZG_ARGS_16, t17
#define ZG_ARGS_18 ZG_ARGS_17, t18
#define ZG_ARGS_19 ZG_ARGS_18, t19
#define ZG_ARGS_20 ZG_ARGS_19, t20
#define ZG_ARGS_21 ZG_ARGS_20, t21
#define ZG_ARGS_22 ZG_ARGS_21, t22
#define ZG_ARGS_23 ZG_ARGS_22, t23
#define ZG_ARGS_24 ZG_ARGS_23, t24
#define ZG_ARGS_25 ZG_ARGS_24, t25
#define ZG_ARGS_26 ZG_ARGS_25, t26
#define ZG_ARGS_27 ZG_ARGS_26, t27
#define ZG_ARGS_28 ZG_ARGS_27, t28
#define ZG_ARGS_29 ZG_ARGS_28, t29
#define ZG_ARGS_30 ZG_ARGS_29, t30
#define ZG_ARGS_31 ZG_ARGS_30, t31
#define ZG_ARGS_32 ZG_ARGS_31, t32
#define ZG_ARGS_33 ZG_ARGS_32, t33
#define ZG_ARGS_34 ZG_ARGS_33, t34
#define ZG_ARGS_35 ZG_ARGS_34, t35
#define ZG_ARGS_36 ZG_ARGS_35, t36
#define ZG_ARGS_37 ZG_ARGS_36, t37
#define ZG_ARGS_38 ZG_ARGS_37, t38
#define ZG_ARGS_39 ZG_ARGS_38, t39
#define ZG_ARGS_40 ZG_ARGS_39, t40

// One writer per row of the record list, taking the row's argument count.
#define ZG_EXPORT_WRITER(code, n, role, occurrence)                         \
  extern "C" ZELTRA_API int32_t ZELTRA_CALL Registro##code(ZG_PARAMS_##n) { \
    static_assert(n <= 40, "extend ZG_PARAMS_ and ZG_ARGS_");               \
    return writeRecord(zg::kRecord##code, ZG_ARGS_##n);                     \
  }
// Expands ZG_EXPORT_WRITER once for each row of ZG_RECORD_TYPES. A row with code A2 and count 4
// defines RegistroA2(t1, t2, t3, t4), which passes kRecordA2 and the four texts. A row whose count
// has no ZG_PARAMS_ and ZG_ARGS_ line does not compile, so adding such a row needs new lines in
// both lists.
ZG_RECORD_TYPES(ZG_EXPORT_WRITER)
