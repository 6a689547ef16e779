// Block headers and trailers. Every header has the same four fields and every
// trailer the same two plus its block counts, so their layouts are made here
// from a few constants instead of being written out once per block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/cp1252.h"
#include "records/records.h"

namespace zg::headers_trailers {

inline constexpr std::string_view kCnpjDescription = "CNPJ do estabelecimento usuário do ZEL-TRA"_w;
inline constexpr std::string_view kStateRegistrationDescription = "Inscrição Estadual do estabelecimento"_w;

// Headers come in two groups that differ in which of CNPJ and state
// registration is kept as typed (alphanumeric) and which is reduced to its
// digits, in the description width and in how the CNPJ error closes.
struct HeaderGroup {
  std::uint16_t descriptionWidth;
  std::array<FieldLayout, 4> fields;
  std::array<CheckLayout, 1> checks;
};

inline constexpr std::string_view kCnpjEstabelecimentoInvalido =
    "CNPJ do estabelecimento usuário do ZEL-TRA Inválido"_w;

constexpr HeaderGroup makeHeaderGroup(std::uint16_t descriptionWidth, FieldKind cnpj, FieldKind stateRegistration,
                                      std::string_view cnpjClosing) {
  return {
      descriptionWidth,
      {{
          {kCnpjDescription, cnpj, 14, "cnpj", FieldContent::Cnpj},
          {kStateRegistrationDescription, stateRegistration, 14, "inscricaoEstadual", FieldContent::StateRegistration},
          {"Inscrição Municipal do estabelecimento"_w, FieldKind::Alpha, 14, "inscricaoMunicipal", FieldContent::Text},
          {"Razão Social do estabelecimento"_w, FieldKind::Alpha, 50, "razaoSocial", FieldContent::Text},
      }},
      {{{0, isValidCnpjField, 2, kCnpjEstabelecimentoInvalido, cnpjClosing}}}};
}

// D1, E1, P1 and U1.
inline constexpr HeaderGroup kHeaderGroup1 = makeHeaderGroup(44, FieldKind::Alpha, FieldKind::Numeric, " : ");
// C1, N1, T1, F1, M1, L1, G1 and B1.
inline constexpr HeaderGroup kHeaderGroup2 = makeHeaderGroup(158, FieldKind::Numeric, FieldKind::Alpha, " :: ");

// Every header line, and U1's, is 94 characters.
inline constexpr std::size_t kHeaderLineLength = 94;

consteval RecordLayout header(std::string_view code, const HeaderGroup& group) {
  const std::size_t row = recordTypeIndex(code);
  if (row != kRecordTypeCount && kRecordTypes[row].role != RecordRole::Header &&
      kRecordTypes[row].role != RecordRole::Free)
    throw "record layout: the header layout is for headers and U1";
  return makeRecord(code, kHeaderLineLength, group.descriptionWidth, group.fields, group.checks);
}

// The texts of the other CNPJ errors of the trailers (error 2, as kCnpjEstabelecimentoInvalido).
inline constexpr std::string_view kCnpjOuCpfInvalido = "CNPJ ou CPF Inválido"_w;
inline constexpr std::string_view kCnpjInvalido = "CNPJ Inválido"_w;

// A trailer's own tables: CNPJ, state registration, then one count field per
// counted record code. The counts are not arguments: the engine fills them
// with the accepted records of those codes.
template <std::size_t Counts>
struct TrailerTables {
  std::array<FieldLayout, 2 + Counts> fields;
  std::array<CheckLayout, 1> checks;
  std::array<std::string_view, Counts> countedCodes;
};

struct BlockCount {
  std::string_view code;
  std::string_view description;
};

template <std::size_t Counts>
constexpr TrailerTables<Counts> makeTrailer(std::string_view cnpjText, const BlockCount (&counts)[Counts]) {
  TrailerTables<Counts> tables{{}, {CheckLayout{0, isValidCnpjField, 2, cnpjText}}, {}};
  tables.fields[0] = {kCnpjDescription, FieldKind::Numeric, 14, "cnpj", FieldContent::Cnpj};
  tables.fields[1] = {kStateRegistrationDescription, FieldKind::Alpha, 14, "inscricaoEstadual",
                      FieldContent::StateRegistration};
  for (std::size_t i = 0; i < Counts; ++i) {
    tables.fields[2 + i] = {counts[i].description, FieldKind::Numeric, 6, "", FieldContent::Number};
    tables.countedCodes[i] = counts[i].code;
  }
  return tables;
}

inline constexpr std::uint16_t kTrailerDescriptionWidth = 55;

// A trailer line is 36 characters, and 6 more for each further count (D9: 42).
template <std::size_t Counts>
consteval RecordLayout trailer(std::string_view code, std::size_t lineLength, const TrailerTables<Counts>& tables) {
  return makeRecord(code, lineLength, kTrailerDescriptionWidth, tables.fields, tables.checks, tables.countedCodes);
}

}  // namespace zg::headers_trailers
