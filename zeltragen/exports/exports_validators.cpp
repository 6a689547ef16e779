// The exported validators.
#include "engine/session.h"
#include "exports/exports.h"
#include "validators/code_files.h"
#include "validators/code_validators.h"
#include "validators/identifiers.h"

using zg::argument;

namespace {

// A validator's answer; any failure inside it is an invalid value.
template <typename Check>
ZeltraBool_t answer(Check&& check) noexcept {
  return zg::guarded<ZeltraBool_t>(0, [&] { return static_cast<ZeltraBool_t>(check() ? 1 : 0); });
}

// The answer of a validator that reads nothing but its arguments and
// constant tables (no session, no table file, no notice): it needs no lock,
// so threads validating at once do not wait for each other or for a record
// being written. Only a failure inside it takes the lock: the exception is
// thrown again inside guarded, which posts its notice as for any export.
template <typename Check>
ZeltraBool_t pureAnswer(Check&& check) noexcept {
  try {
    return static_cast<ZeltraBool_t>(check() ? 1 : 0);
  } catch (...) {
    return zg::guarded<ZeltraBool_t>(0, []() -> ZeltraBool_t { throw; });
  }
}

// The code-file validators pass the session gate (its "-0" notice) first. A
// table that cannot be read answers 0 like an unknown code, so a notice names
// the table and its file.
ZeltraBool_t codeFileAnswer(zg::CodeTable table, ZeltraTexto_t valor) noexcept {
  return answer([&] {
    zg::Session& session = zg::processSession();
    if (!session.isOpenOrNotify()) return false;
    zg::CodeTables& tables = zg::processCodeTables();
    const zg::Lookup found = tables.lookup(table, argument(valor));
    if (found == zg::Lookup::Found || found == zg::Lookup::Absent) return found == zg::Lookup::Found;
    const std::string kind(zg::kCodeTableFiles[static_cast<std::size_t>(table)].kind);
    session.notify(found == zg::Lookup::TooLarge
                       ? "Erro. A tabela " + kind + " no arquivo " + tables.path(table) + " passa de 64 MB"
                       : "Erro ao tentar ler a tabela " + kind + " no arquivo " + tables.path(table));
    return false;
  });
}

}  // namespace

extern "C" {

ZELTRA_API ZeltraBool_t ZELTRA_CALL vCNPJ(ZeltraTexto_t valor) {
  return pureAnswer([&] { return zg::isValidCnpj(argument(valor)); });
}

ZELTRA_API ZeltraBool_t ZELTRA_CALL vCPF(ZeltraTexto_t valor) {
  return pureAnswer([&] { return zg::isValidCpf(argument(valor)); });
}

ZELTRA_API ZeltraBool_t ZELTRA_CALL vInscEst(ZeltraTexto_t inscricao, ZeltraTexto_t uf) {
  return pureAnswer([&] { return zg::isValidStateRegistration(argument(inscricao), argument(uf)); });
}

ZELTRA_API ZeltraBool_t ZELTRA_CALL vUF(ZeltraTexto_t valor) {
  return pureAnswer([&] { return zg::isValidState(argument(valor)); });
}

ZELTRA_API ZeltraBool_t ZELTRA_CALL vCEP(ZeltraTexto_t valor) {
  return pureAnswer([&] { return zg::isValidPostalCode(argument(valor)); });
}

ZELTRA_API ZeltraBool_t ZELTRA_CALL vCod_Municipio(ZeltraTexto_t valor) {
  return codeFileAnswer(zg::CodeTable::Municipio, valor);
}

ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_CFOP(ZeltraTexto_t valor) {
  return codeFileAnswer(zg::CodeTable::Cfop, valor);
}

ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_NCM(ZeltraTexto_t valor) { return codeFileAnswer(zg::CodeTable::Ncm, valor); }

ZELTRA_API ZeltraBool_t ZELTRA_CALL vCOD_PAIS(ZeltraTexto_t valor) {
  return codeFileAnswer(zg::CodeTable::Pais, valor);
}

ZELTRA_API ZeltraBool_t ZELTRA_CALL vCST_ICMS(ZeltraTexto_t valor) {
  return pureAnswer([&] { return zg::checkCstIcms(argument(valor)); });
}

#define ZG_EXPORT_CODE_VALIDATOR(name, key, test, codes, low, high)                               \
  ZELTRA_API ZeltraBool_t ZELTRA_CALL name(ZeltraTexto_t valor) {                                 \
    return pureAnswer([&] { return zg::checkCode(zg::CodeValidatorId::name, argument(valor)); }); \
  }
ZG_CODE_VALIDATORS(ZG_EXPORT_CODE_VALIDATOR)
#undef ZG_EXPORT_CODE_VALIDATOR

ZELTRA_API int32_t ZELTRA_CALL DefineTabela_ZELTRA(ZeltraTexto_t tipo, ZeltraTexto_t caminho) {
  return zg::guardedSessionCall<int32_t>(
      -1, [&] { return zg::processCodeTables().set(argument(tipo), argument(caminho)) ? 0 : -1; });
}

}  // extern "C"
