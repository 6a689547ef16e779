// The sample values of ZeltraGen, in one place: the demonstration program's
// record buttons pass them, "zeltra exemplo" writes them and the tests take
// their arguments from them. Nothing else holds a copy; a value changed here
// changes in all three.
//
// Every list is the argument list of one record writer, in argument order,
// in Windows-1252 as the library takes it (`_w` converts the UTF-8 source
// while compiling). A list that does not match its writer's argument count
// does not compile where the demonstration passes it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "../zeltragen/platform/cp1252.h"  // header only: the `_w` literal

namespace zeltra::samples {

using namespace zg::literals;

// ---------------------------------------------------------------------------
// The sample establishment, its people and its software house.

// CNPJ 12.345.678/0001-95: digits 1 2 3 4 5 6 7 8 0 0 0 1.
//   First:  5*1+4*2+3*3+2*4+9*5+8*6+7*7+6*8+5*0+4*0+3*0+2*1 = 222; 222 mod 11 = 2; 11-2 = 9.
//   Second: 6*1+5*2+4*3+3*4+2*5+9*6+8*7+7*8+6*0+5*0+4*0+3*1+2*9 = 237; 237 mod 11 = 6; 11-6 = 5.
inline constexpr std::string_view kCnpj = "12345678000195";
// State registration of 13 digits (Minas Gerais form: municipality 313, order
// 000123, establishment 45, two check digits).
//   First: 3 1 3 0 0 0 0 1 2 3 4 5 (a 0 after the municipality) times 1 2 1 2 ...
//   gives 3 2 3 0 0 0 0 2 2 6 4 10, whose digits add up to 23; 30-23 = 7.
//   Second: 3*3+2*1+11*3+10*0+9*0+8*0+7*1+6*2+5*3+4*4+3*5+2*7 = 123; 123 mod 11 = 2; 11-2 = 9.
inline constexpr std::string_view kStateRegistration = "3130001234579";
// CPF 390.533.447-05 (the customer of D2, the technician of B2, the "CPF" button): digits 3 9 0 5 3 3 4 4 7.
//   First:  10*3+9*9+8*0+7*5+6*3+5*3+4*4+3*4+2*7 = 221; 221 mod 11 = 1; 11-1 = 10, taken as 0.
//   Second: 11*3+10*9+9*0+8*5+7*3+6*3+5*4+4*4+3*7+2*0 = 259; 259 mod 11 = 6; 11-6 = 5.
inline constexpr std::string_view kCpf = "39053344705";

// The software house (R01) and its application: the commercial name (R01), the
// name in the analysis report (N2) and one authenticated file with its MD5
// digest (N3; the library takes the digest as a text and checks nothing).
inline constexpr std::string_view kSoftwareHouseName = "Casa de Software Exemplo Ltda";
inline constexpr std::string_view kCommercialName = "PDV Exemplo";
inline constexpr std::string_view kApplicationName = "Zeltra Caixa";
inline constexpr std::string_view kAuthenticatedFile = "ZeltraCaixa.exe";
inline constexpr std::string_view kAuthenticatedFileDigest = "9e107d9d372bb6826bd81d3542a419d6";

// ---------------------------------------------------------------------------
// The record samples: the values of the demonstration's record buttons. Three
// of them are refused by the library, as the demonstration shows on purpose
// (P2, F2, G2); kCorrections makes them accepted.

// clang-format off
// Block headers: the CNPJ, the state registration, a municipal registration
// and a company name, in three forms.
inline constexpr std::string_view kD1[] = {kCnpj, kStateRegistration, "123546", "Razao Social"};
inline constexpr std::string_view kE1[] = {kCnpj, kStateRegistration, "12355840", "Razao Social"};
inline constexpr std::string_view kC1[] = {kCnpj, kStateRegistration, "1235687", "RAZAO SOCIAL"};
inline constexpr auto& kU1 = kD1;
inline constexpr auto& kP1 = kE1;
inline constexpr auto& kT1 = kE1;
inline constexpr auto& kN1 = kC1;
inline constexpr auto& kM1 = kC1;
inline constexpr auto& kL1 = kC1;
inline constexpr auto& kG1 = kC1;
inline constexpr auto& kB1 = kC1;
inline constexpr auto& kF1 = kC1;
// Block trailers (D9 ... B9): the library counts the block's records itself.
inline constexpr std::string_view kTrailer[] = {kCnpj, kStateRegistration};

inline constexpr std::string_view kA2[] = {"31/08/2016", "Dinheiro", "1", "10000"};
inline constexpr std::string_view kD2[] = {
    kCnpj, "123456", "X", "Tipo", "Marca", "Modelo", "001", "003", "28/08/2011", "Título"_w, "1000", "100001", "125",
    "Cliente", kCpf};
inline constexpr std::string_view kD3[] = {
    "001", "28/08/2011", "005", "13251456", "Descricao", "12000", "Un", "10", "2", "0", "8", "T0000", "N"};
inline constexpr std::string_view kE2[] = {kCnpj, "12345678", "Descricao", "Un", "+", "12,000"};
inline constexpr std::string_view kE3[] = {"123", "1", "123", "Fabricante", "ECF-1000", "31/08/2016", "14:20:00"};
// Tax situation "0" is none of I, N, F, T, S: refused.
inline constexpr std::string_view kP2[] = {kCnpj, "12345678", "Descricao", "Un", "T", "P", "0", "12", "1500"};
inline constexpr std::string_view kR01[] = {
    "1235", "X", "Tipo", "Marca", "Modelo", "300", "28/08/2011", "15:35:22", "003",
    kCnpj, kStateRegistration, kCnpj, "1235484", "5984584", kSoftwareHouseName, kCommercialName,
    "100", "0255", "28/08/2011", "28/08/2011", "100"};
inline constexpr std::string_view kR02[] = {
    "1325", "X", "Modelo", "01", "003", "004", "005", "28/08/2011", "28/08/2011", "12:00:00", "1520", "Z"};
inline constexpr std::string_view kR03[] = {"123584", "X", "Modelo", "22", "012554", "T0125", "1230"};
inline constexpr std::string_view kR04[] = {
    "023", "X", "Modelo", "01", "002", "003", "28/08/2011", "1000", "5", "P", "5", "P", "5", "S", "10", "D", "Nome",
    kCnpj};
inline constexpr std::string_view kR05[] = {
    "001", "X", "Modelo", "01", "002", "003", "004", "123", "Descricao", "10", "Un", "1000", "500", "000", "9500",
    "T0005", "S", "0", "0", "0", "A", "T", "2", "2"};
inline constexpr std::string_view kR06[] = {
    "001", "Z", "Modelo", "01", "002", "003", "005", "006", "T0", "28/08/2011", "12:00:00"};
inline constexpr std::string_view kR07[] = {
    "001", "1", "Modelo", "002", "003", "004", "005", "Descricao", "9500", "N", "000"};
inline constexpr std::string_view kC2[] = {
    kCnpj, "123584586", "01", "02", "03", "Tipo Combustível"_w, "28/08/2011", "12:00:00", "120", "180", "Status",
    "0001", "28/08/2011", "15:00:05", "0125", "025848", "1525"};
inline constexpr std::string_view kN2[] = {"12548", kApplicationName, "300"};
// The demonstration's N3 button reads its files from the authenticated-file
// list instead; this is the one file of the tool's and the tests' samples.
inline constexpr std::string_view kN3[] = {kAuthenticatedFile, kAuthenticatedFileDigest};
inline constexpr std::string_view kT2[] = {
    kCnpj, "15/01/2012", "12", "001", "001", "125", "12281258", "015", "1405", "1200", "0700", "1200", "2200", "800",
    "1000"};
// The delegating body's CNPJ "123456789" fails its check digits: refused.
inline constexpr std::string_view kF2[] = {
    "123456789", kCnpj, "123458", "1259847", "Descricao", "14/01/2012", "1200", "3254"};
inline constexpr std::string_view kF3[] = {
    "12358488954", "021", "ECF-1000", "001", "0125", "125", "1236", "18957", "1269", "1258", "158", "58"};
inline constexpr std::string_view kM2[] = {
    kCnpj, kStateRegistration, "1234568", "56984775884", "1", "12589", "Fabricante", "ECF-1000",
    "001", "125", "3985", "25/01/2021", "142536", "025", "036", "123456", "001", "005",
    "125", "26/01/2012", "080500", "12", "15", "A", "125", "125", "1200", "500",
    "1000", "6900", "1", "1250", "Nome", "1369858", "258", "Razao Social"};
inline constexpr std::string_view kL2[] = {
    kCnpj, kStateRegistration, "1234568", "56984775884", "1", "12589", "Fabricante", "ECF-1000",
    "001", "125", "3985", "1258", "25/01/2021", "142536", "025", "036", "123456", "001",
    "005", "125", "26/01/2012", "080500", "258", "15", "A", "125", "1200", "500",
    "1000", "6900", "1", "1250", "Nome", "1369858", "258", "Razao Social"};
// The date "05012012" has no separators: the library cannot read it and refuses the record.
inline constexpr std::string_view kG2[] = {
    kCnpj, "12365847", "1", "125", "Fabricante", "ECF-1000", "12", "05012012", "001", "123", "698", "285",
    "1200", "1400", "1600", "1800", "2000", "2200", "2400", "2600", "2800", "3000", "3200", "20"};
inline constexpr std::string_view kB2[] = {
    kCnpj, "123", "456", "21/01/2012", "141200", "Motivo", "123456789", kCpf, "0123", "3214", "120", "130"};

// Every record type with its sample, in the order of the register file.
struct RecordSample {
  std::string_view code;
  std::span<const std::string_view> arguments;
};
inline constexpr RecordSample kRecords[] = {
    {"A2", kA2},
    {"D1", kD1}, {"D2", kD2}, {"D3", kD3}, {"D9", kTrailer},
    {"E1", kE1}, {"E2", kE2}, {"E3", kE3}, {"E9", kTrailer},
    {"P1", kP1}, {"P2", kP2}, {"P9", kTrailer},
    {"R01", kR01}, {"R02", kR02}, {"R03", kR03}, {"R04", kR04}, {"R05", kR05}, {"R06", kR06}, {"R07", kR07},
    {"C1", kC1}, {"C2", kC2}, {"C9", kTrailer},
    {"N1", kN1}, {"N2", kN2}, {"N3", kN3}, {"N9", kTrailer},
    {"T1", kT1}, {"T2", kT2}, {"T9", kTrailer},
    {"F1", kF1}, {"F2", kF2}, {"F3", kF3}, {"F9", kTrailer},
    {"M1", kM1}, {"M2", kM2}, {"M9", kTrailer},
    {"L1", kL1}, {"L2", kL2}, {"L9", kTrailer},
    {"G1", kG1}, {"G2", kG2}, {"G9", kTrailer},
    {"B1", kB1}, {"B2", kB2}, {"B9", kTrailer},
    {"U1", kU1},
};
// clang-format on

// What a record is to its block, from the library's record list: a header
// opens a block, a trailer closes it, U1 stands on its own.
enum class Role { Header, Detail, Trailer, Free };
Role roleOf(std::string_view code);  // throws std::out_of_range for no record type

// A value "zeltra exemplo" writes instead of the demonstration's, and the
// comment it writes above the record (UTF-8, shown to the user; empty for no
// comment). Three make a refused sample accepted; the others make a value fit
// its field, so the sample file has no observation: the demonstration's
// buttons keep the long values, whose cut the library notes in erro.txt.
struct Correction {
  enum Kind : bool { Refused, TooLong };
  std::string_view code;
  std::size_t argument;  // index in the argument list; the field's number is argument + 2
  std::string_view accepted;
  std::string_view comment;
  Kind kind = Refused;
};
// clang-format off
inline constexpr Correction kCorrections[] = {
    {"E2", 5, "12000", "A quantidade vai só com dígitos (três casas decimais): \"12,000\" perderia a vírgula.",
     Correction::TooLong},
    {"P2", 6, "T", "Situação tributária \"T\": os códigos válidos são I, N, F, T e S (\"0\" seria recusado)."},
    {"R07", 3, "02", "Cada valor cabe no seu campo: um mais longo seria cortado, com observação em erro.txt.",
     Correction::TooLong},
    {"T2", 3, "01", "A série do bilhete tem 2 caracteres.", Correction::TooLong},
    {"F2", 0, kCnpj, "O CNPJ do órgão de delegação tem de ser válido (\"123456789\" seria recusado)."},
    {"F2", 7, "01", "O código do tipo de viagem tem 2 dígitos.", Correction::TooLong},
    {"F3", 1, "X", "Letra de MF adicional, número de ordem, situação tributária e tipo de serviço no tamanho do campo.",
     Correction::TooLong},
    {"F3", 3, "01", "", Correction::TooLong},
    {"F3", 9, "T", "", Correction::TooLong},
    {"F3", 10, "01", "", Correction::TooLong},
    {"M2", 8, "01", "Códigos de 2 dígitos; o campo 37 é numérico no leiaute, então leva só dígitos.",
     Correction::TooLong},
    {"M2", 13, "02", "", Correction::TooLong},
    {"M2", 14, "03", "", Correction::TooLong},
    {"M2", 18, "01", "", Correction::TooLong},
    {"M2", 24, "01", "", Correction::TooLong},
    {"M2", 35, "0", "", Correction::TooLong},
    {"L2", 8, "01", "Códigos de 2 dígitos; o campo 37 é numérico no leiaute, então leva só dígitos.",
     Correction::TooLong},
    {"L2", 14, "02", "", Correction::TooLong},
    {"L2", 15, "03", "", Correction::TooLong},
    {"L2", 19, "01", "", Correction::TooLong},
    {"L2", 22, "01", "", Correction::TooLong},
    {"L2", 25, "01", "", Correction::TooLong},
    {"L2", 35, "0", "", Correction::TooLong},
    {"G2", 7, "05/01/2012", "A data da cabine vai com barras: \"05012012\", sem elas, seria recusada."},
};
// clang-format on

// The record's sample as the demonstration passes it (three are refused).
std::span<const std::string_view> buttonArguments(std::string_view code);

// The record's sample with its corrections: accepted by its writer, every
// value within its field. "zeltra exemplo" writes these.
std::vector<std::string_view> acceptedArguments(std::string_view code);

// The accepted sample as the tests write it: only the refused values
// corrected, so the long ones still give their observations. It differs from
// the demonstration's in two more ways, with
// which the whole-file scenario's kept files were written: A2 is dated
// 28/08/2011, and every block header takes D1's municipal registration and
// company name.
std::vector<std::string_view> testArguments(std::string_view code);

}  // namespace zeltra::samples
