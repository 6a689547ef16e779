// The exported validators.
#include "exports/exports.h"
#include "validators/code_validators.h"

#define ZG_EXPORT_CODE_VALIDATOR(name, key, test, codes, low, high)                   \
  extern "C" ZELTRA_API ZeltraBool_t ZELTRA_CALL name(ZeltraTexto_t valor) {           \
    return zg::guarded<ZeltraBool_t>(0, [&] {                                          \
      return static_cast<ZeltraBool_t>(zg::checkCode(zg::CodeValidatorId::name, zg::argument(valor))); \
    });                                                                                \
  }
ZG_CODE_VALIDATORS(ZG_EXPORT_CODE_VALIDATOR)
