// The coded-field validators, one line each:
//   X(name, key rule, test, codes, low, high)
// Key rules and tests are those of CodeKey and CodeTest in code_validators.h.
// A list test takes its accepted codes as a blank-separated text, in which
// "01..14" stands for every code of that width from 01 to 14. A range test
// accepts low..high; its codes text, when not empty, is one more accepted
// value (the 9 of "0..5 or 9").
// This list is the one place a coded-field validator is added: its table row,
// its id and its exported function are generated from it. vCST_ICMS has a rule
// of its own (checkCstIcms) and is not listed here.
#pragma once

// The codes of the PIS and COFINS tax situations, which are the same.
#define ZG_CST_PIS_COFINS_CODES \
  "01 02 03 04 05 06 07 08 09 49 50 51 52 53 54 55 56 60 61 62 63 64 65 66 67 70 71 72 73 74 75 98 99"

// Group and item: groups 01 to 11, each with its items and the item 99.
#define ZG_CLASSIFIC_ITEM_4_4_1_CODES                                                                           \
  "0101..0105 0199 0201..0205 0299 0301..0315 0399 0401..0407 0499 0501..0502 0599 0601..0610 0699 0701..0709 " \
  "0799 0801..0808 0899 0901..0906 0999 1001..1005 1099 1101..1104 1199"

// clang-format off
#define ZG_CODE_VALIDATORS(X) \
  /* The whole value, one trailing bar removed, against a list. */ \
  X(vIND_CANCEL,                         WholeValue,     List,        "S N P", 0, 0) \
  X(vMENS_ESTOQUE,                       WholeValue,     List,        "+ -", 0, 0) \
  X(vIND_TIPO_DESC_SUBT,                 WholeValue,     List,        "V P", 0, 0) \
  X(vIND_TIPO_ACRESC_SUBT,               WholeValue,     List,        "V P", 0, 0) \
  X(vInd_ordem_aplicacao,                WholeValue,     List,        "D A", 0, 0) \
  X(vIndicador_IAT,                      WholeValue,     List,        "T A", 0, 0) \
  X(vIndicador_IPPT,                     WholeValue,     List,        "P T", 0, 0) \
  X(vIndicador_Estorno,                  WholeValue,     List,        "S N P", 0, 0) \
  X(vInd_tipo_titulo_credito,            WholeValue,     List,        "00 01 02 03 99", 0, 0) \
  X(vCod_classific_item_4_4_2,           WholeValue,     List,        "00 01 02 03 04 18 19 20 21 22 23 24 25 39 40 41 59", 0, 0) \
  /* The first N characters, N the width of the codes, against a list. */ \
  X(vCod_modelo_documento_fiscal_4_1_1,  FirstN,         ListAnyCase, "01 1B 02 2D 2E 04 06 07 08 8B 09 10 11 13 14 15 17 16 18 19 20 21 22 23 24 25 26 27 28 29 30 55 57", 0, 0) \
  X(vTIPO_MOV,                           FirstN,         List,        "SI IM IA CI MC BA AT PE OT", 0, 0) \
  X(vCOD_DISP,                           FirstN,         List,        "00 01 02 03 04 05", 0, 0) \
  X(vTP_LIGACAO,                         FirstN,         List,        "1 2 3", 0, 0) \
  X(vCOD_GRUPO_TENSAO,                   FirstN,         List,        "01..14", 0, 0) \
  X(vTP_ASSINANTE,                       FirstN,         List,        "1 2 3 4 5 6", 0, 0) \
  X(vIND_NAT_PJ,                         FirstN,         List,        "00 01", 0, 0) \
  X(vCOD_INC_TRIB,                       FirstN,         List,        "1 2 3", 0, 0) \
  X(vCOD_TIPO_CONT,                      FirstN,         List,        "1 2 3 4", 0, 0) \
  X(vIND_APRO_CRED,                      FirstN,         List,        "1 2", 0, 0) \
  X(vIND_ST,                             FirstN,         List,        "3 4 5 6", 0, 0) \
  X(vCOD_TAB,                            FirstN,         List,        "01..12", 0, 0) \
  X(vLOC_EXE_SERV,                       FirstN,         List,        "0 1", 0, 0) \
  X(vNAT_BC_CRED,                        FirstN,         List,        "01..18", 0, 0) \
  X(vIND_ORIG_CRED,                      FirstN,         List,        "0 1", 0, 0) \
  X(vCST_PIS,                            FirstN,         List,        ZG_CST_PIS_COFINS_CODES, 0, 0) \
  X(vCST_COFINS,                         FirstN,         List,        ZG_CST_PIS_COFINS_CODES, 0, 0) \
  X(vCST_IPI,                            FirstN,         List,        "00 01 02 03 04 05 49 50 51 52 53 54 55 99", 0, 0) \
  X(vIND_PROC,                           FirstN,         List,        "1 3 9", 0, 0) \
  X(vIDENT_BEM_IMOB,                     FirstN,         List,        "01 02 03 04 05 06 99", 0, 0) \
  X(vIND_UTIL_BEM_IMOB,                  FirstN,         List,        "1 2 3 9", 0, 0) \
  X(vIND_NR_PARC,                        FirstN,         List,        "1 2 3 4 5", 0, 0) \
  X(vIND_TIP_OPER,                       FirstN,         List,        "01 02 03 04 05", 0, 0) \
  X(vUNID_IMOB,                          FirstN,         List,        "01 02 03 04 05 06", 0, 0) \
  X(vIND_CUS_INC,                        FirstN,         List,        "1 2", 0, 0) \
  X(vIND_PROC_CO,                        FirstN,         List,        "1 2", 0, 0) \
  X(vIND_NAT_RET,                        FirstN,         List,        "01 02 03 04 05 99", 0, 0) \
  X(vCOD_CRED,                           FirstN,         List,        "101 102 103 104 105 106 108 109 199 201 202 203 204 205 206 208 299 301 302 303 304 305 306 307 308 399", 0, 0) \
  X(vCOD_AJ,                             FirstN,         List,        "01 02 03 04 05 06", 0, 0) \
  X(vCOD_CONT,                           FirstN,         List,        "01 02 03 04 31 32 51 52 53 54 71 72 99", 0, 0) \
  X(vIND_TIP_COOP,                       FirstN,         List,        "01 02 03 04 05 06 99", 0, 0) \
  X(vNAT_CRED_DESC,                      FirstN,         List,        "01 02 03 04", 0, 0) \
  X(vIND_NAT_ACAO,                       FirstN,         List,        "01 02 03 04 05 06 07 08 99", 0, 0) \
  X(vIND_NATUREZA_ACAO,                  FirstN,         List,        "01 02 03 04 05 06 07 08 99", 0, 0) \
  X(vORIG_CRED,                          FirstN,         List,        "01 02", 0, 0) \
  X(vCod_classific_item_4_4_1,           FirstN,         List,        ZG_CLASSIFIC_ITEM_4_4_1_CODES, 0, 0) \
  /* The digits of the value against a list. */ \
  X(vTIPO_ITEM,                          FirstTwoDigits, List,        "00 01 02 03 04 05 06 07 08 09 10 99", 0, 0) \
  X(vCOD_NAT_CC,                         FirstTwoDigits, List,        "01 02 03 04 05 09", 0, 0) \
  X(vTP_CHC,                             Digits,         List,        "01 02 03 04 06 07 08 09 10 11 12 13 14 16 17 18 19 20 91 92 93 99", 0, 0) \
  /* The value as passed against a list. */ \
  X(vSituacao_Tributaria,                Exact,          List,        "I N F T S", 0, 0) \
  /* The first character of the value. */ \
  X(vInd_emitente_titulo,                FirstChar,      Range,       "", 0, 1) \
  X(vInd_tipo_operacao,                  FirstChar,      Range,       "", 0, 1) \
  X(vInd_tipo_referencia_base,           FirstChar,      Range,       "", 0, 3) \
  X(vInd_tipo_veiculo_transportador,     FirstChar,      Range,       "", 0, 1) \
  X(vInd_tipo_transporte_carga_coletada, FirstChar,      Range,       "9", 0, 5) \
  X(vInd_tipo_servico_prestado,          FirstChar,      Range,       "9", 0, 4) \
  X(vMovimento,                          FirstChar,      Range,       "", 0, 1) \
  X(vTIPO_ESCRIT,                        FirstChar,      Range,       "", 0, 1) \
  X(vIND_ATIV,                           FirstChar,      Range,       "9", 0, 4) \
  X(vCOD_FIN,                            FirstChar,      Range,       "", 0, 1) \
  X(vIND_PGTO,                           FirstChar,      Range,       "9", 0, 1) \
  X(vCOD_DOC_IMP,                        FirstChar,      Range,       "", 0, 1) \
  X(vTP_PROD,                            FirstChar,      Range,       "", 0, 2) \
  X(vIND_ARM,                            FirstChar,      Range,       "", 0, 1) \
  X(vIND_VEIC_OPER,                      FirstChar,      Range,       "9", 0, 3) \
  X(vIND_FRT_RED,                        FirstChar,      Range,       "9", 0, 2) \
  X(vIND_NAV,                            FirstChar,      Range,       "", 0, 1) \
  X(vIND_PROP,                           FirstChar,      Range,       "", 0, 2) \
  X(vIND_DOC_Informe_tipo_documento,     FirstChar,      Range,       "", 0, 1) \
  X(vIND_CTA,                            FirstChar,      List,        "A S", 0, 0) \
  /* The whole value, one trailing bar removed, read as an integer. */ \
  X(vCod_situacao_documento_fiscal,      WholeValue,     Range,       "", 0, 8) \
  X(vInd_tipo_transporte,                WholeValue,     Range,       "9", 0, 5) \
  X(vInd_tipo_receita,                   WholeValue,     Range,       "", 0, 1) \
  X(vInd_origem,                         WholeValue,     Range,       "", 0, 3) \
  X(vIND_REC,                            WholeValue,     Range,       "", 0, 9) \
  /* The digits of the value read as a number. */ \
  X(vInd_emitente_documento_fiscal,      Digits,         Range,       "", 0, 1) \
  X(vIND_OPER,                           Digits,         Range,       "", 0, 1) \
  X(vTIPO_MEDICAO,                       Digits,         Range,       "", 0, 1) \
  X(vOPER,                               Digits,         Range,       "", 0, 1) \
  X(vIND_TIPO_OPER,                      Digits,         Range,       "", 0, 2) \
  X(vInd_origem_processo,                FirstDigit,     Range,       "9", 0, 2) \
  X(vInd_natureza_frete,                 FirstDigit,     Range,       "9", 0, 5) \
  X(vInd_tipo_frete,                     FirstDigit,     Range,       "9", 0, 2) \
  X(vIND_MOV,                            FirstDigit,     Range,       "", 0, 1) \
  X(vIDENT_MERC,                         FirstDigit,     Range,       "", 1, 2) \
  X(vIND_APUR,                           FirstDigit,     Range,       "", 0, 1) \
  X(vIND_TFA,                            FirstDigit,     Range,       "9", 0, 2) \
  X(vIND_MOV_ST,                         FirstDigit,     Range,       "", 0, 1) \
  X(vIND_AJ,                             FirstDigit,     Range,       "", 0, 1) \
  X(vIND_DOC,                            FirstDigit,     Range,       "9", 0, 2) \
  X(vIND_NAT_REC,                        FirstDigit,     Range,       "", 0, 1) \
  X(vIND_NAT_DED,                        FirstDigit,     Range,       "", 0, 1) \
  X(vIND_CRED_ORI,                       FirstDigit,     Range,       "", 0, 1) \
  X(vIND_DESC_CRED,                      FirstDigit,     Range,       "", 0, 1) \
  X(vIND_VINC_CRED,                      FirstDigit,     Range,       "", 0, 2) \
  X(vIND_NAT_EMP,                        FirstDigit,     Range,       "", 1, 4) \
  X(vCOD_TIPO_DOC,                       FirstDigit,     Range,       "", 1, 3) \
  /* Two-digit codes 01 to 04 judged by their second digit, and the code 99 */ \
  /* "others" of both fields, read as the first two digits (see SecondDigit). */ \
  X(vIND_ORI_DED,                        SecondDigit,    Range,       "99", 1, 4) \
  X(vIND_NAT_EVEN,                       SecondDigit,    Range,       "99", 1, 4)
// clang-format on
