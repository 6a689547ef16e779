#include "Unit1.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <utility>

#include "ImpFiscal.h"
#include "ZeltraGen.h"
#include "assinador.h"
#include "engine/cp1252.h"
#include "platform/platform.h"

namespace zeltrademo {

using namespace zg::literals;  // "..."_w: a Windows-1252 text written in UTF-8
using zeltra::Texto;           // a counted text, as every argument of the library is passed

// ---------------------------------------------------------------------------
// The cipher of the grand total and the serial number in "Config.ini".
//
// It is an obfuscation scheme, not security: it keeps the two values from
// being read or edited by eye, and an edited value deciphers to something
// that no longer matches the printer. Anyone holding these constants (or
// this program) deciphers and forges them. All the cipher's constants are
// here and nowhere else. A "Config.ini" written under one set of them is read
// correctly only under the same set: changing any of them makes every stored
// value fail its check until "Atualizar Tot. Geral e N° ECF" stores it again.
namespace cipher {

constexpr uint16_t kStartKey = 0x7A31;
constexpr uint16_t kMultiplier = 0x9E3B;
constexpr uint16_t kAddend = 0x3C6F;
// 64 distinct printable characters, none of which an INI file treats specially.
constexpr std::string_view kAlphabet = "PKCEek-8JBcIyUDr9isQNnOz42G0FgL6HYpaum1Vlf5XwAdhMt_Sobv73WTxjZqR";

// Each alphabet character's index; every other character reads as 0.
constexpr std::array<unsigned char, 256> kInverse = [] {
  std::array<unsigned char, 256> inverse{};
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    inverse[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
  return inverse;
}();

constexpr bool IsCipherAlphabet(std::string_view alphabet) {
  if (alphabet.size() != 64) return false;
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    if (alphabet[i] <= ' ' || alphabet[i] > '~' || alphabet.find(alphabet[i]) != i) return false;
  }
  return true;
}
static_assert(IsCipherAlphabet(kAlphabet), "the alphabet must hold 64 distinct printable characters");

// The key after the enciphered byte c.
constexpr uint16_t NextKey(uint16_t key, unsigned char c) {
  return static_cast<uint16_t>((static_cast<uint32_t>(key) + c) * kMultiplier + kAddend);
}

// 4 characters per 3 bytes, 2 for a last single byte, 3 for a last pair.
constexpr std::size_t EncipheredSize(std::size_t plainSize) {
  return plainSize / 3 * 4 + (plainSize % 3 == 0 ? 0 : plainSize % 3 + 1);
}

// Writes EncipheredSize(plain.size()) characters to out: the key stream and
// the alphabet in one pass, a group of 3 enciphered bytes at a time.
constexpr void Encipher(std::string_view plain, uint16_t key, char* out) {
  uint32_t group = 0;  // the group's bytes, first byte lowest
  std::size_t held = 0;
  const auto emit = [&out](uint32_t value, std::size_t characters) {
    for (std::size_t i = 0; i < characters; ++i) *out++ = kAlphabet[(value >> (6 * i)) & 63];
  };
  for (const char ch : plain) {
    const auto c = static_cast<unsigned char>(static_cast<unsigned char>(ch) ^ (key >> 8));
    key = NextKey(key, c);
    group |= static_cast<uint32_t>(c) << (8 * held);
    if (++held == 3) {
      emit(group, 4);
      group = 0;
      held = 0;
    }
  }
  if (held > 0) emit(group, held + 1);
}

// A text enciphered while compiling, NUL-terminated.
template <std::size_t N>
constexpr auto EncipherLiteral(const char (&plain)[N], uint16_t key) {
  std::array<char, EncipheredSize(N - 1) + 1> out{};
  Encipher(std::string_view(plain, N - 1), key, out.data());
  return out;
}

}  // namespace cipher

std::string TForm1::MyEncrypt(std::string_view text, uint16_t key) {
  std::string out(cipher::EncipheredSize(text.size()), '\0');
  cipher::Encipher(text, key, out.data());
  return out;
}

std::string TForm1::MyDecrypt(std::string_view text, uint16_t key) {
  // The alphabet back to bytes: g characters give g - 1 bytes; a last lone character gives none.
  std::string plain;
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const std::size_t characters = std::min<std::size_t>(4, text.size() - at);
    uint32_t group = 0;
    for (std::size_t i = 0; i < characters; ++i)
      group |= static_cast<uint32_t>(cipher::kInverse[static_cast<unsigned char>(text[at + i])]) << (6 * i);
    for (std::size_t i = 0; i + 1 < characters; ++i) plain += static_cast<char>((group >> (8 * i)) & 0xff);
  }
  // Then the key stream, driven by the enciphered bytes as when enciphering.
  for (char& ch : plain) {
    const auto c = static_cast<unsigned char>(ch);
    ch = static_cast<char>(c ^ (key >> 8));
    key = cipher::NextKey(key, c);
  }
  return plain;
}

const std::string_view TForm1::ApplicationTitle = "ZeltraDemo";
const std::string_view TForm1::Edit1InitialText = "C:\\";
const std::string_view TForm1::Edit2InitialText = "C:\\Projetos\\Developers\\ZeltraGen\\DLL_v1.0\\Dll_ZeltraGen";

// CNPJ 12.345.678/0001-95. Check digits of 1 2 3 4 5 6 7 8 0 0 0 1:
//   first:  weights 5 4 3 2 9 8 7 6 5 4 3 2 give 222; 222 mod 11 = 2; 11 - 2 = 9;
//   second: weights 6 5 4 3 2 9 8 7 6 5 4 3 2 over the thirteen digits give 237; 237 mod 11 = 6; 11 - 6 = 5.
const std::string_view TForm1::SampleCnpj = "12345678000195";
// State registration 062.307.904/0081, 13 digits.
const std::string_view TForm1::SampleInscEst = "0623079040081";
// CPF 111.444.777-35: weights 10..2 give 162, 11 - 162 mod 11 = 3; weights 11..2 give 204, 11 - 204 mod 11 = 5.
const std::string_view TForm1::SampleCpf = "11144477735";
// CPF 390.533.447-05: weights 10..2 give 221, 11 - 221 mod 11 = 10, taken as 0; weights 11..2 give 259, 11 - 6 = 5.
const std::string_view TForm1::SampleCpfB2 = "39053344705";
const std::string_view TForm1::SoftwareHouseName = "Software House de Exemplo Ltda";
const std::string_view TForm1::ApplicationName = "ZeltraDemo";

// Written when a key is missing, enciphered while compiling: the grand total
// and the serial number of a printer never read (18 zeros, 20 blanks).
const uint16_t TForm1::CipherStartKey = cipher::kStartKey;
namespace {
constexpr auto kDefaultTotalizadorGeral = cipher::EncipherLiteral("000000000000000000", cipher::kStartKey);
constexpr auto kDefaultNumFabricacaoECF = cipher::EncipherLiteral("                    ", cipher::kStartKey);
}  // namespace
const std::string_view TForm1::DefaultTotalizadorGeral{kDefaultTotalizadorGeral.data(),
                                                       kDefaultTotalizadorGeral.size() - 1};
const std::string_view TForm1::DefaultNumFabricacaoECF{kDefaultNumFabricacaoECF.data(),
                                                       kDefaultNumFabricacaoECF.size() - 1};
const std::string_view TForm1::DefaultMd5TxtLista = "10";

const std::string_view TForm1::SigningKeyFileName = "chave-privada.txt";

TForm1::TForm1(DemoView& view, std::string programFolder) : view_(view), programFolder_(std::move(programFolder)) {
  ConfigIni.SetSpaces(false);  // "key=value", as Windows writes INI files
}

void TForm1::FormCreate() { ReopenConfigIni(); }

void TForm1::ReopenConfigIni() {
  CreateDefaultIniFile(ConfigFilePath);
  // A file that could not be created reads as empty: every key then takes its default.
  ConfigIni.Reset();
  ConfigIni.LoadFile(ConfigFilePath.c_str());
}

void TForm1::CreateDefaultIniFile(std::string& path) {
  view_.SetCursor(Cursor::Hourglass);
  path = zg::platform::joinPath(programFolder_, "Config.ini");

  CSimpleIniA ini;
  ini.SetSpaces(false);  // "key=value", as Windows writes INI files
  bool failed = false;
  if (std::FILE* existing = std::fopen(path.c_str(), "rb")) {  // a missing file is created by the first write
    std::fclose(existing);
    failed = ini.LoadFile(path.c_str()) < 0;
  }

  const std::pair<const char*, std::string_view> defaults[] = {
      {"TotalizadorGeral", DefaultTotalizadorGeral},
      {"NumFabricacaoECF", DefaultNumFabricacaoECF},
      {"MD5_TXT_LISTA", DefaultMd5TxtLista},
  };
  bool added = false;
  for (const auto& [key, value] : defaults) {
    if (!failed && ini.GetValue("ECF", key) == nullptr) {  // a key that is present keeps its value, even an empty one
      ini.SetValue("ECF", key, std::string(value).c_str());
      added = true;
    }
  }
  if (!failed && added) failed = ini.SaveFile(path.c_str()) < 0;

  if (failed)
    view_.ShowBox("Atenção"_w, BoxIcon::Error,
                  "Erro no processo de criação de arquivo INI de Configurações Default."_w);
  view_.SetCursor(Cursor::Normal);
}

void TForm1::Trata_ZELTRA_Int(const DemoButton& Sender, int32_t value) {
  if (value == -1) {
    ShowInformation("Erro na chamada do " + std::string(Sender.Caption) + ", verifique o erro em " +
                    view_.EditText(Edit::Edit1));
  } else if (value != 0) {
    ShowInformation("Retorno desconhecido");
  }
}

void TForm1::OpenSession() {
  const std::string outputDirectory = view_.EditText(Edit::Edit1);
  const std::string inputDirectory = view_.EditText(Edit::Edit2);
  if (Inicia_ZELTRA(Texto(outputDirectory), Texto(inputDirectory)) == -1)
    view_.ShowBox("Atenção"_w, BoxIcon::Error, "Erro durante chamada da função Inicia_ZELTRA."_w);
}

void TForm1::ShowInformation(std::string_view text) { view_.ShowBox(ApplicationTitle, BoxIcon::None, text); }

void TForm1::ShowFileError(std::string_view path, std::error_code error) {
  view_.ShowBox(ApplicationTitle, BoxIcon::Error, std::string(path) + ": " + error.message());
}

void TForm1::StoreIfChanged(CSimpleIniA& ini, const std::string& path, const char* key, std::string_view defaultValue,
                            const std::string& value) {
  if (ini.GetValue("ECF", key, std::string(defaultValue).c_str()) == value) return;
  ini.SetValue("ECF", key, value.c_str());
  errno = 0;
  if (ini.SaveFile(path.c_str()) < 0) ShowFileError(path, std::error_code(errno, std::generic_category()));
}

// ---------------------------------------------------------------------------
// Block A

void TForm1::Button56Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroA2(Texto("31/08/2016"), Texto("Dinheiro"), Texto("1"), Texto("10000"));
  Trata_ZELTRA_Int(Sender, result);
}

// ---------------------------------------------------------------------------
// Block B: fuel pump seals

void TForm1::Button17Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroB1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("1235687"), Texto("RAZAO SOCIAL"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button20Click(const DemoButton& Sender) {
  const int32_t result =
      RegistroB2(Texto(SampleCnpj), Texto("123"), Texto("456"), Texto("21/01/2012"), Texto("141200"), Texto("Motivo"),
                 Texto("123456789"), Texto(SampleCpfB2), Texto("0123"), Texto("3214"), Texto("120"), Texto("130"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button22Click(const DemoButton& Sender) {
  const int32_t result = RegistroB9(Texto(SampleCnpj), Texto(SampleInscEst));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block C: fuel supplies

void TForm1::Button24Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroC1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("1235687"), Texto("RAZAO SOCIAL"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button226Click(const DemoButton& Sender) {
  const int32_t result = RegistroC2(Texto(SampleCnpj), Texto("123584586"), Texto("01"), Texto("02"), Texto("03"),
                                    Texto("Tipo Combustível"_w), Texto("28/08/2011"), Texto("12:00:00"), Texto("120"),
                                    Texto("180"), Texto("Status"), Texto("0001"), Texto("28/08/2011"),
                                    Texto("15:00:05"), Texto("0125"), Texto("025848"), Texto("1525"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button26Click(const DemoButton& Sender) {
  const int32_t result = RegistroC9(Texto(SampleCnpj), Texto(SampleInscEst));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block D: sales pre-documents (DAV)

void TForm1::Button21Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroD1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("123546"), Texto("Razao Social"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button1Click(const DemoButton& Sender) {
  const int32_t result = RegistroD2(Texto(SampleCnpj), Texto("123456"), Texto("X"), Texto("Tipo"), Texto("Marca"),
                                    Texto("Modelo"), Texto("001"), Texto("003"), Texto("28/08/2011"), Texto("Título"_w),
                                    Texto("1000"), Texto("100001"), Texto("125"), Texto("Cliente"), Texto(SampleCpf));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button15Click(const DemoButton& Sender) {
  const int32_t result =
      RegistroD3(Texto("001"), Texto("28/08/2011"), Texto("005"), Texto("13251456"), Texto("Descricao"), Texto("12000"),
                 Texto("Un"), Texto("10"), Texto("2"), Texto("0"), Texto("8"), Texto("T0000"), Texto("N"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button2Click(const DemoButton& Sender) {
  const int32_t result = RegistroD9(Texto(SampleCnpj), Texto(SampleInscEst));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block E: stock

void TForm1::Button59Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroE1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("12355840"), Texto("Razao Social"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button185Click(const DemoButton& Sender) {
  const int32_t result =
      RegistroE2(Texto(SampleCnpj), Texto("12345678"), Texto("Descricao"), Texto("Un"), Texto("+"), Texto("12,000"));
  Trata_ZELTRA_Int(Sender, result);
}

// E3 opens a session too: pressed after E1, it shows that the session is already open.
void TForm1::Button57Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroE3(Texto("123"), Texto("1"), Texto("123"), Texto("Fabricante"), Texto("ECF-1000"),
                                    Texto("31/08/2016"), Texto("14:20:00"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button186Click(const DemoButton& Sender) {
  const int32_t result = RegistroE9(Texto(SampleCnpj), Texto(SampleInscEst));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block F: passenger transport lines and tickets

void TForm1::Button31Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroF1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("1235687"), Texto("RAZAO SOCIAL"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button32Click(const DemoButton& Sender) {
  const int32_t result = RegistroF2(Texto("123456789"), Texto(SampleCnpj), Texto("123458"), Texto("1259847"),
                                    Texto("Descricao"), Texto("14/01/2012"), Texto("1200"), Texto("3254"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button33Click(const DemoButton& Sender) {
  const int32_t result =
      RegistroF3(Texto("12358488954"), Texto("021"), Texto("ECF-1000"), Texto("001"), Texto("0125"), Texto("125"),
                 Texto("1236"), Texto("18957"), Texto("1269"), Texto("1258"), Texto("158"), Texto("58"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button34Click(const DemoButton& Sender) {
  const int32_t result = RegistroF9(Texto(SampleCnpj), Texto(SampleInscEst));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block G: toll

void TForm1::Button50Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroG1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("1235687"), Texto("RAZAO SOCIAL"));
  Trata_ZELTRA_Int(Sender, result);
}

// The date "05012012" has no separators: the library cannot read it and rejects the record.
void TForm1::Button52Click(const DemoButton& Sender) {
  const int32_t result =
      RegistroG2(Texto(SampleCnpj), Texto("12365847"), Texto("1"), Texto("125"), Texto("Fabricante"), Texto("ECF-1000"),
                 Texto("12"), Texto("05012012"), Texto("001"), Texto("123"), Texto("698"), Texto("285"), Texto("1200"),
                 Texto("1400"), Texto("1600"), Texto("1800"), Texto("2000"), Texto("2200"), Texto("2400"),
                 Texto("2600"), Texto("2800"), Texto("3000"), Texto("3200"), Texto("20"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button53Click(const DemoButton& Sender) {
  const int32_t result = RegistroG9(Texto(SampleCnpj), Texto(SampleInscEst));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block L: passenger transport tickets (second form)

void TForm1::Button46Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroL1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("1235687"), Texto("RAZAO SOCIAL"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button47Click(const DemoButton& Sender) {
  const int32_t result =
      RegistroL2(Texto(SampleCnpj), Texto(SampleInscEst), Texto("1234568"), Texto("56984775884"), Texto("1"),
                 Texto("12589"), Texto("Fabricante"), Texto("ECF-1000"), Texto("001"), Texto("125"), Texto("3985"),
                 Texto("1258"), Texto("25/01/2021"), Texto("142536"), Texto("025"), Texto("036"), Texto("123456"),
                 Texto("001"), Texto("005"), Texto("125"), Texto("26/01/2012"), Texto("080500"), Texto("258"),
                 Texto("15"), Texto("A"), Texto("125"), Texto("1200"), Texto("500"), Texto("1000"), Texto("6900"),
                 Texto("1"), Texto("1250"), Texto("Nome"), Texto("1369858"), Texto("258"), Texto("Razao Social"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button48Click(const DemoButton& Sender) {
  const int32_t result = RegistroL9(Texto(SampleCnpj), Texto(SampleInscEst));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block M: passenger transport tickets

void TForm1::Button41Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroM1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("1235687"), Texto("RAZAO SOCIAL"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button42Click(const DemoButton& Sender) {
  const int32_t result =
      RegistroM2(Texto(SampleCnpj), Texto(SampleInscEst), Texto("1234568"), Texto("56984775884"), Texto("1"),
                 Texto("12589"), Texto("Fabricante"), Texto("ECF-1000"), Texto("001"), Texto("125"), Texto("3985"),
                 Texto("25/01/2021"), Texto("142536"), Texto("025"), Texto("036"), Texto("123456"), Texto("001"),
                 Texto("005"), Texto("125"), Texto("26/01/2012"), Texto("080500"), Texto("12"), Texto("15"), Texto("A"),
                 Texto("125"), Texto("125"), Texto("1200"), Texto("500"), Texto("1000"), Texto("6900"), Texto("1"),
                 Texto("1250"), Texto("Nome"), Texto("1369858"), Texto("258"), Texto("Razao Social"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button44Click(const DemoButton& Sender) {
  const int32_t result = RegistroM9(Texto(SampleCnpj), Texto(SampleInscEst));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block N: the application and its authenticated files

void TForm1::Button5Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroN1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("1235687"), Texto("RAZAO SOCIAL"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button117Click(const DemoButton& Sender) {
  const int32_t result = RegistroN2(Texto("12548"), Texto(ApplicationName), Texto("300"));
  Trata_ZELTRA_Int(Sender, result);
}

// One N3 record per line of "ArqMD5.txt" ("Criar Lista de Arquivo" writes it):
// the file's name without the program's folder, and its digest. The result
// of the last record is the one reported.
void TForm1::Button116Click(const DemoButton& Sender) {
  const std::string listPath = FileListPath();
  std::FILE* list = std::fopen(listPath.c_str(), "rb");
  if (list == nullptr) {
    ShowFileError(listPath, std::error_code(errno, std::generic_category()));
    return;
  }

  // Every line starts with the program's folder and its separator.
  const std::size_t folderLength = programFolder_.size() + 1;
  std::optional<int32_t> result;
  std::error_code readError;
  std::string line;
  for (;;) {
    const int ch = std::fgetc(list);
    if (ch == EOF && std::ferror(list)) {  // the records of the lines read so far stay written
      readError = std::error_code(errno, std::generic_category());
      break;
    }
    if (ch == EOF && line.empty()) break;  // nothing follows the last line's CR LF
    if (ch != EOF && ch != '\n') {
      line += static_cast<char>(ch);
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line without ";" gives an empty name and the whole line as the digest.
    const std::size_t semicolon = line.find(';');
    const std::string name = semicolon != std::string::npos && semicolon > folderLength
                                 ? line.substr(folderLength, semicolon - folderLength)
                                 : "";
    const std::string digest = semicolon == std::string::npos ? line : line.substr(semicolon + 1);
    result = RegistroN3(Texto(name), Texto(digest));  // the library's field drops the digest's leading blank
    line.clear();
    if (ch == EOF) break;
  }
  std::fclose(list);

  if (readError) {
    ShowFileError(listPath, readError);
  } else if (!result) {
    ShowInformation("Nenhum arquivo listado em " + listPath);
  } else {
    Trata_ZELTRA_Int(Sender, *result);
  }
}

void TForm1::Button118Click(const DemoButton& Sender) {
  const int32_t result = RegistroN9(Texto(SampleCnpj), Texto(SampleInscEst));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block P: products and services

void TForm1::Button4Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroP1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("12355840"), Texto("Razao Social"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button6Click(const DemoButton& Sender) {
  const int32_t result = RegistroP2(Texto(SampleCnpj), Texto("12345678"), Texto("Descricao"), Texto("Un"), Texto("T"),
                                    Texto("P"), Texto("0"), Texto("12"), Texto("1500"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button8Click(const DemoButton& Sender) {
  const int32_t result = RegistroP9(Texto(SampleCnpj), Texto(SampleInscEst));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block R: the fiscal printer's own records. It has no trailer: R07 closes.

void TForm1::Button134Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroR01(Texto("1235"), Texto("X"), Texto("Tipo"), Texto("Marca"), Texto("Modelo"),
                                     Texto("300"), Texto("28/08/2011"), Texto("15:35:22"), Texto("003"),
                                     Texto(SampleCnpj), Texto(SampleInscEst), Texto(SampleCnpj), Texto("1235484"),
                                     Texto("5984584"), Texto(SoftwareHouseName), Texto(ApplicationName), Texto("100"),
                                     Texto("0255"), Texto("28/08/2011"), Texto("28/08/2011"), Texto("100"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button139Click(const DemoButton& Sender) {
  const int32_t result =
      RegistroR02(Texto("1325"), Texto("X"), Texto("Modelo"), Texto("01"), Texto("003"), Texto("004"), Texto("005"),
                  Texto("28/08/2011"), Texto("28/08/2011"), Texto("12:00:00"), Texto("1520"), Texto("Z"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button140Click(const DemoButton& Sender) {
  const int32_t result = RegistroR03(Texto("123584"), Texto("X"), Texto("Modelo"), Texto("22"), Texto("012554"),
                                     Texto("T0125"), Texto("1230"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button176Click(const DemoButton& Sender) {
  const int32_t result = RegistroR04(Texto("023"), Texto("X"), Texto("Modelo"), Texto("01"), Texto("002"), Texto("003"),
                                     Texto("28/08/2011"), Texto("1000"), Texto("5"), Texto("P"), Texto("5"), Texto("P"),
                                     Texto("5"), Texto("S"), Texto("10"), Texto("D"), Texto("Nome"), Texto(SampleCnpj));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button175Click(const DemoButton& Sender) {
  const int32_t result = RegistroR05(
      Texto("001"), Texto("X"), Texto("Modelo"), Texto("01"), Texto("002"), Texto("003"), Texto("004"), Texto("123"),
      Texto("Descricao"), Texto("10"), Texto("Un"), Texto("1000"), Texto("500"), Texto("000"), Texto("9500"),
      Texto("T0005"), Texto("S"), Texto("0"), Texto("0"), Texto("0"), Texto("A"), Texto("T"), Texto("2"), Texto("2"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button174Click(const DemoButton& Sender) {
  const int32_t result = RegistroR06(Texto("001"), Texto("Z"), Texto("Modelo"), Texto("01"), Texto("002"), Texto("003"),
                                     Texto("005"), Texto("006"), Texto("T0"), Texto("28/08/2011"), Texto("12:00:00"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button173Click(const DemoButton& Sender) {
  const int32_t result =
      RegistroR07(Texto("001"), Texto("1"), Texto("Modelo"), Texto("002"), Texto("003"), Texto("004"), Texto("005"),
                  Texto("Descricao"), Texto("9500"), Texto("N"), Texto("000"));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block T: passenger transport, daily summary

void TForm1::Button23Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroT1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("12355840"), Texto("Razao Social"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button25Click(const DemoButton& Sender) {
  const int32_t result = RegistroT2(Texto(SampleCnpj), Texto("15/01/2012"), Texto("12"), Texto("001"), Texto("001"),
                                    Texto("125"), Texto("12281258"), Texto("015"), Texto("1405"), Texto("1200"),
                                    Texto("0700"), Texto("1200"), Texto("2200"), Texto("800"), Texto("1000"));
  Trata_ZELTRA_Int(Sender, result);
}

void TForm1::Button28Click(const DemoButton& Sender) {
  const int32_t result = RegistroT9(Texto(SampleCnpj), Texto(SampleInscEst));
  Trata_ZELTRA_Int(Sender, result);
  Finaliza_ZELTRA();
}

// ---------------------------------------------------------------------------
// Block U: the closing record of the file

void TForm1::Button55Click(const DemoButton& Sender) {
  OpenSession();
  const int32_t result = RegistroU1(Texto(SampleCnpj), Texto(SampleInscEst), Texto("123546"), Texto("Razao Social"));
  Trata_ZELTRA_Int(Sender, result);
}

// ---------------------------------------------------------------------------
// File generation: the signature of the register file, and the list of the
// program's own files with their digests.

namespace {

// The two key texts of the signature, read from the key file beside the
// program at every use and wiped when done. They are shown and logged nowhere.
struct SigningKey {
  std::string modulus;
  std::string exponent;
  ~SigningKey() {
    std::fill(modulus.begin(), modulus.end(), '\0');
    std::fill(exponent.begin(), exponent.end(), '\0');
  }
};

// The key file's first two lines, or nullopt when it cannot be read. A key
// that is not one is left for the signing library to refuse.
std::optional<SigningKey> ReadSigningKey(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::optional<SigningKey> key(std::in_place);
  std::string* into = &key->modulus;
  for (int ch; (ch = std::fgetc(file)) != EOF;) {
    if (ch == '\n') {
      if (into == &key->exponent) break;
      into = &key->exponent;
    } else if (ch != '\r' && ch != ' ' && ch != '\t') {
      *into += static_cast<char>(ch);
    }
  }
  if (std::ferror(file)) key.reset();
  std::fclose(file);
  return key;
}

}  // namespace

void TForm1::Button18Click(const DemoButton&) {
  std::array<char, ASSINADOR_EAD_TAMANHO> signature;  // 256 characters and a NUL, not read afterwards
  signature.fill(' ');
  signature.back() = '\0';
  const std::string registerPath = zg::platform::joinPath(view_.EditText(Edit::Edit1), "ZELTRA.txt");

  const std::string keyPath = zg::platform::joinPath(programFolder_, SigningKeyFileName);
  if (const std::optional<SigningKey> key = ReadSigningKey(keyPath)) {
    iRetorno = geraEAD(registerPath.c_str(), key->modulus.c_str(), key->exponent.c_str(), signature.data(), 1);
    ShowInformation(iRetorno == 0 ? "Erro de execução do comando de assinatura!"_w
                                  : "Assinatura gerada com sucesso!"_w);
  } else {
    // No key, no signature; the session is closed all the same.
    view_.ShowBox("Atenção"_w, BoxIcon::Error,
                  std::string("Chave de assinatura não encontrada em "_w) + keyPath +
                      std::string(". O arquivo não foi assinado!"_w));
  }

  Finaliza_ZELTRA();  // a closing record button has normally closed it already
  ShowInformation(std::string("Verifique os arquivo de saída em "_w) + view_.EditText(Edit::Edit1));
}

std::string TForm1::FileListPath() const {
  const std::string output = view_.EditText(Edit::Edit1);
  const char separator = static_cast<char>(std::filesystem::path::preferred_separator);  // a backslash on Windows
  return output.substr(0, output.rfind(separator) + 1) + "ArqMD5.txt";                   // no separator: no folder part
}

std::optional<TForm1::FileFailure> TForm1::WriteFileList(const std::string& listPath) {
  const auto failure = [&listPath] { return FileFailure{listPath, std::error_code(errno, std::generic_category())}; };
  if (zg::platform::fileExists(listPath) && std::remove(listPath.c_str()) != 0) return failure();
  std::FILE* list = std::fopen(listPath.c_str(), "wb");
  if (list == nullptr) return failure();

  std::optional<FileFailure> failed;
  for (const char* pattern : {"*.exe", "*.dll"}) {
    for (const std::string& name : zg::platform::listFolder(programFolder_, pattern)) {
      const std::string path = zg::platform::joinPath(programFolder_, name);
      if (!zg::platform::fileExists(path)) continue;  // a folder whose name matches
      md5DoArquivo(path.c_str(), Md5Text);
      const std::string line = path + "; " + Md5Text + "\r\n";
      if (std::fwrite(line.data(), 1, line.size(), list) != line.size()) {
        failed = failure();
        break;
      }
    }
    if (failed) break;
  }
  if (std::fclose(list) != 0 && !failed) failed = failure();
  return failed;
}

void TForm1::Button13Click(const DemoButton&) {
  const std::string listPath = FileListPath();
  std::memset(Md5Text, 0, sizeof Md5Text);
  const std::optional<FileFailure> failed = WriteFileList(listPath);

  // The list's own digest is stored even when the list failed; the failure is reported after.
  md5DoArquivo(listPath.c_str(), Md5Text);
  std::string iniPath;
  CreateDefaultIniFile(iniPath);
  CSimpleIniA ini;
  ini.SetSpaces(false);
  ini.LoadFile(iniPath.c_str());
  StoreIfChanged(ini, iniPath, "MD5_TXT_LISTA", DefaultMd5TxtLista, Md5Text);

  if (failed) ShowFileError(failed->path, failed->error);
}

// ---------------------------------------------------------------------------
// The fiscal printer: its grand total and serial number, kept enciphered in
// "Config.ini" and checked against it, and two management reports.

// A value the printer gives in a buffer of fixed width, and its stored copy.
struct PrinterValue {
  const char* iniKey;
  std::string_view defaultValue;  // the enciphered default of the key
  std::size_t width;
  int32_t(IMPFISCAL_CALL* read)(char* buffer);
  std::string_view mismatch;  // the check's message when printer and copy differ
};

namespace {

const PrinterValue kGrandTotal{"TotalizadorGeral", TForm1::DefaultTotalizadorGeral, IMPFISCAL_GRANDE_TOTAL_TAMANHO,
                               ImpFiscal_GrandeTotal, "O valor acumulado no totalizador Geral do ECF não confere."_w};
const PrinterValue kSerialNumber{"NumFabricacaoECF", TForm1::DefaultNumFabricacaoECF, IMPFISCAL_NUMERO_SERIE_TAMANHO,
                                 ImpFiscal_NumeroSerieMFD, "O número de fabricação do ECF não confere."_w};

// Asks the printer for the value: a buffer of blanks of the value's width,
// which the printer fills on success.
int32_t ReadFromPrinter(const PrinterValue& value, std::string& buffer) {
  buffer.assign(value.width, ' ');
  return value.read(buffer.data());
}

// The two texts that judge a printer status other than 1.
struct PrinterFailure {
  int32_t status;
  std::string_view first;   // information box
  std::string_view second;  // "Atenção" box with the error icon
};
constexpr PrinterFailure kPrinterFailures[] = {
    {0, "Analisa_iRetorno_ImpFiscal: Erro de Comunicação."_w, "Erro de Comunicação. Verifique!"_w},
    {-1, "Analisa_iRetorno_ImpFiscal: Erro de Execução na Função."_w, "Erro de Execução na Função. Verifique!"_w},
    {-2, "Analisa_iRetorno_ImpFiscal: Parâmetro de Comando Inválido."_w, "Parâmetro de Comando Inválido. Verifique!"_w},
    {-3, "Analisa_iRetorno_ImpFiscal: Alíquota não programada."_w, "Alíquota não programada. Verifique!"_w},
    {-4, "Analisa_iRetorno_ImpFiscal: Arquivo IMPFISCAL.INI não encontrado."_w,
     "Arquivo IMPFISCAL.INI não encontrado. Verifique!"_w},
    {-5, "Analisa_iRetorno_ImpFiscal: Erro ao abrir a porta de comunicação."_w,
     "Erro ao abrir a porta de comunicação. Verifique!"_w},
    {-7, "Analisa_iRetorno_ImpFiscal: Banco não localizado no arquivo de configuração ImpFiscal.ini."_w,
     "Banco não localizado no arquivo de configuração ImpFiscal.ini. Verifique!"_w},
    {-8, "Analisa_iRetorno_ImpFiscal: Erro ao gravar no arquivo status.txt ou retorno.txt"_w,
     "Erro ao gravar no arquivo status.txt ou retorno.txt. Verifique!"_w},
    {-9, "Analisa_iRetorno_ImpFiscal: Erro ao fechar a porta"_w, "Erro ao fechar a porta. Verifique!"_w},
};
constexpr PrinterFailure kUnknownPrinterFailure{0, "Analisa_iRetorno_ImpFiscal: Erro Desconhecido."_w,
                                                "Erro Desconhecido. Verifique!"_w};

// The lines of a management report text, each ended by CR LF but the last
// when the text leaves it open for the next one.
std::string ReportText(std::span<const std::string_view> lines, bool endsLastLine) {
  std::string text;
  for (const std::string_view line : lines) (text += line) += "\r\n";
  if (!endsLastLine) text.resize(text.size() - 2);
  return text;
}

// "Meios de Pagamento": the heading, then the payment lines ("Total: 844.38" follows).
constexpr std::string_view kPaymentHeading[] = {"", "---------- MEIOS DE PAGAMENTO ----------"};
constexpr std::string_view kPaymentLines[] = {
    "21/10/11 - Dinheiro: 129.47;", "21/10/11 - Cheque: 98.55;", "21/10/11 - Cartão: 564.36;"_w,
    "21/10/11 - Outros: 52.00;",    "Sub-Total: 844.38;",
};

// "Parâmetros de Configuração": four texts of a report 48 columns wide. The
// three values under "Funcionalidades" stand in columns 34 to 48, every "NÃO"
// in columns 46 to 48.
constexpr std::string_view kConfigurationText1[] = {
    "",
    "================================================",
    "            Parâmetros de Configuração          "_w,
    "------------------------------------------------",
    "Funcionalidades",
    "---------------",
    "Tipo de Funcionamento:           Local          ",
    "Tipo de Desenvolvimento:         Comercializável"_w,
    "Integração do ZEL-TRA:           Retaguarda     "_w,
    "",
    "Parâmetros para Não Concomitância"_w,
    "---------------------------------",
    "Pré-Venda                                    NÃO"_w,
    "DAV por ECF                                  NÃO"_w,
    "DAV Impressora Não Fiscal                    NÃO"_w,
    "DAV-OS                                       NÃO"_w,
};
constexpr std::string_view kConfigurationText2[] = {
    "",
    "Aplicações Especiais"_w,
    "--------------------",
    "Tab. Índice Técnico de Produção              NÃO"_w,
    "Posto Revendedor de Combustíveis             NÃO"_w,
    "Bar, Restaurante e Similar - ECF-Restaurante NÃO"_w,
    "Bar, Restaurante e Similar - ECF-Comum       NÃO"_w,
    "Farmácia de Manipulação                      NÃO"_w,
    "Oficina de Conserto                          NÃO"_w,
    "Transporte de Passageiros                    NÃO"_w,
};
constexpr std::string_view kConfigurationText3[] = {
    "",
    "Critérios por Unidade Federada"_w,
    "------------------------------",
    "Requisito XVIII - Tela Consulta de Preço     NÃO"_w,
    "Totalização dos Valores da Lista             NÃO"_w,
    "Transformação das Informações em Pré-Venda   NÃO"_w,
    "Transformação das Informações em DAV         NÃO"_w,
};
constexpr std::string_view kConfigurationText4[] = {
    "",
    "Requisito XXII - ZEL-TRA Integrado ao ECF",
    "-----------------------------------------",
    "Não Coincidência GT(ECF) x Arquivo "_w,
    "Criptografado Recompõe Valor do GT Arquivo"_w,
    "Criptografado:                              NÃO"_w,  // 47 columns
    "",
    "Requisito XXXVI - A - ZEL-TRA Combustível"_w,
    "-----------------------------------------",
    "Impedir Registro de Venda com Valor Zero ou",
    "Negativo:                                    NÃO"_w,
};

int32_t PrintOnReport(const std::string& text) { return ImpFiscal_RelatorioGerencial(text.c_str()); }

}  // namespace

bool TForm1::Analisa_iRetorno_ImpFiscal() {
  if (iRetorno == IMPFISCAL_OK) return true;
  const auto* known = std::find_if(std::begin(kPrinterFailures), std::end(kPrinterFailures),
                                   [this](const PrinterFailure& failure) { return failure.status == iRetorno; });
  const PrinterFailure& failure = known != std::end(kPrinterFailures) ? *known : kUnknownPrinterFailure;
  ShowInformation(failure.first);
  view_.ShowBox("Atenção"_w, BoxIcon::Error, failure.second);
  return false;
}

void TForm1::Button16Click(const DemoButton&) {
  std::string buffer;
  iRetorno = ReadFromPrinter(kGrandTotal, buffer);
  ReopenConfigIni();
  if (iRetorno == IMPFISCAL_OK) {
    StoreIfChanged(ConfigIni, ConfigFilePath, kGrandTotal.iniKey, kGrandTotal.defaultValue,
                   MyEncrypt(buffer, CipherStartKey));
  } else {
    Analisa_iRetorno_ImpFiscal();  // the stored grand total stays
  }

  iRetorno = ReadFromPrinter(kSerialNumber, buffer);
  ReopenConfigIni();
  if (iRetorno == IMPFISCAL_OK) {
    StoreIfChanged(ConfigIni, ConfigFilePath, kSerialNumber.iniKey, kSerialNumber.defaultValue,
                   MyEncrypt(buffer, CipherStartKey));
  }
  Analisa_iRetorno_ImpFiscal();  // the serial number's status, silent on success
}

void TForm1::CheckAgainstPrinter(const PrinterValue& value) {
  const std::string stored =
      MyDecrypt(ConfigIni.GetValue("ECF", value.iniKey, std::string(value.defaultValue).c_str()), CipherStartKey);
  std::string buffer;
  iRetorno = ReadFromPrinter(value, buffer);
  if (iRetorno != IMPFISCAL_OK) {
    Analisa_iRetorno_ImpFiscal();
    return;
  }
  ShowInformation(buffer == stored ? std::string_view(buffer) : value.mismatch);
}

void TForm1::Button11Click(const DemoButton&) { CheckAgainstPrinter(kGrandTotal); }

void TForm1::Button12Click(const DemoButton&) { CheckAgainstPrinter(kSerialNumber); }

// Only the statuses of the payment lines and of the closing are judged.
void TForm1::Button10Click(const DemoButton&) {
  iRetorno = PrintOnReport(ReportText(kPaymentHeading, true));
  iRetorno = PrintOnReport(ReportText(kPaymentLines, true));
  Analisa_iRetorno_ImpFiscal();
  iRetorno = PrintOnReport("Total: 844.38");
  iRetorno = ImpFiscal_FechaRelatorioGerencial();
  Analisa_iRetorno_ImpFiscal();
}

// The last text leaves its last line for the closing; only the closing status is judged.
void TForm1::Button14Click(const DemoButton&) {
  iRetorno = PrintOnReport(ReportText(kConfigurationText1, true));
  iRetorno = PrintOnReport(ReportText(kConfigurationText2, true));
  iRetorno = PrintOnReport(ReportText(kConfigurationText3, true));
  iRetorno = PrintOnReport(ReportText(kConfigurationText4, false));
  iRetorno = ImpFiscal_FechaRelatorioGerencial();
  Analisa_iRetorno_ImpFiscal();
}

// ---------------------------------------------------------------------------
// Validators: each checks one sample and answers in a box captioned after it.

void TForm1::Button39Click(const DemoButton&) {
  const bool valid = vCPF(Texto(SampleCpf)) != 0;
  view_.ShowBox("Verifica_CPF", BoxIcon::None, valid ? "Integridade de CPF Válido"_w : "Integridade de CPF Inválido"_w);
}

void TForm1::Button38Click(const DemoButton&) {
  const bool valid = vCNPJ(Texto(SampleCnpj)) != 0;
  view_.ShowBox("Verifica_CNPJ", BoxIcon::None,
                valid ? "Integridade de CNPJ Válido"_w : "Integridade de CNPJ Inválido"_w);
}

// A null pointer is the empty text: registration and state both empty.
void TForm1::Button36Click(const DemoButton&) {
  const bool valid = vInscEst(nullptr, nullptr) != 0;
  view_.ShowBox("Verifica_InscEst", BoxIcon::None,
                valid ? "Integridade de Insc.Est. Válido"_w : "Integridade de Insc.Est. Inválido"_w);
}

void TForm1::Button51Click(const DemoButton&) {
  const bool valid = vIND_CANCEL(Texto("S")) != 0;
  view_.ShowBox("IND_CANCEL", BoxIcon::None,
                valid ? "Indicador de cancelamento Válido"_w : "Indicador de cancelamento Inválido"_w);
}

void TForm1::Button86Click(const DemoButton&) {
  const bool valid = vMENS_ESTOQUE(Texto("+")) != 0;
  view_.ShowBox("MENS_ESTOQUE", BoxIcon::None,
                valid ? "Mensuração do estoque Válido"_w : "Mensuração do estoque Inválido"_w);
}

void TForm1::Button89Click(const DemoButton&) {
  const bool valid = vIND_TIPO_ACRESC_SUBT(Texto("V")) != 0;
  view_.ShowBox("IND_TIPO_ACRESC_SUBT", BoxIcon::None,
                valid ? "Indicador do Tipo de Acrescimo sobre subtotal Válido"_w
                      : "Indicador do Tipo de Acrescimo sobre subtotal Inválido"_w);
}

void TForm1::Button102Click(const DemoButton&) {
  const bool valid = vInd_ordem_aplicacao(Texto("D")) != 0;
  view_.ShowBox("Ind_ordem_aplicacao", BoxIcon::None, valid ? "Numero de CFOP Válido"_w : "Numero de CFOP Inválido"_w);
}

void TForm1::Button29Click(const DemoButton&) {
  const bool valid = vIndicador_IAT(Texto("A")) != 0;
  view_.ShowBox("Indicador_IAT", BoxIcon::None,
                valid ? "Indicador de Arredondamento ou Truncamento Válido"_w
                      : "Indicador de Arredondamento ou Truncamento Inválido"_w);
}

void TForm1::Button43Click(const DemoButton&) {
  const bool valid = vIndicador_IPPT(Texto("P")) != 0;
  view_.ShowBox("Indicador_IPPT", BoxIcon::None,
                valid ? "Indicador de Produção Própria ou de Terceiro Válido"_w
                      : "Indicador de Produção Própria ou de Terceiro Inválido"_w);
}

void TForm1::Button3Click(const DemoButton&) {
  const bool valid = vIndicador_Estorno(Texto("P")) != 0;
  view_.ShowBox("Indicador_Estorno", BoxIcon::None,
                valid ? "Indicador de estorno Válido"_w : "Indicador de estorno Inválido"_w);
}

void TForm1::Button54Click(const DemoButton&) { ShowInformation(std::to_string(Info_Versao())); }

void TForm1::Button95Click(const DemoButton&) { view_.Close(); }

// ---------------------------------------------------------------------------
// The window's pages and buttons: the caption of each button and the handler
// its click runs, in the order they stand on the page.

const std::vector<DemoPage>& TForm1::Pages() {
  const DemoButton generate{"Gerar Arquivo", &TForm1::Button18Click, true};
  static const std::vector<DemoPage> pages = {
      {"Bloco A", {{"Registro A2", &TForm1::Button56Click}}, {}},
      {"Bloco B",
       {{"Registro B1", &TForm1::Button17Click},
        {"Registro B2", &TForm1::Button20Click},
        {"Registro B9", &TForm1::Button22Click},
        generate},
       {}},
      {"Bloco C",
       {{"Registro C1", &TForm1::Button24Click},
        {"Registro C2", &TForm1::Button226Click},
        {"Registro C9", &TForm1::Button26Click},
        generate},
       {}},
      {"Bloco D",
       {{"Registro D1", &TForm1::Button21Click},
        {"Registro D2", &TForm1::Button1Click},
        {"Registro D3", &TForm1::Button15Click},
        {"Registro D9", &TForm1::Button2Click},
        generate},
       {}},
      {"Bloco E",
       {{"Registro E1", &TForm1::Button59Click},
        {"Registro E2", &TForm1::Button185Click},
        {"Registro E3", &TForm1::Button57Click},
        {"Registro E9", &TForm1::Button186Click},
        generate},
       {}},
      {"Bloco F",
       {{"Registro F1", &TForm1::Button31Click},
        {"Registro F2", &TForm1::Button32Click},
        {"Registro F3", &TForm1::Button33Click},
        {"Registro F9", &TForm1::Button34Click},
        generate},
       {}},
      {"Bloco G",
       {{"Registro G1", &TForm1::Button50Click},
        {"Registro G2", &TForm1::Button52Click},
        {"Registro G9", &TForm1::Button53Click},
        generate},
       {}},
      {"Bloco L",
       {{"Registro L1", &TForm1::Button46Click},
        {"Registro L2", &TForm1::Button47Click},
        {"Registro L9", &TForm1::Button48Click},
        generate},
       {}},
      {"Bloco M",
       {{"Registro M1", &TForm1::Button41Click},
        {"Registro M2", &TForm1::Button42Click},
        {"Registro M9", &TForm1::Button44Click},
        generate},
       {}},
      {"Bloco N",
       {{"Registro N1", &TForm1::Button5Click},
        {"Registro N2", &TForm1::Button117Click},
        {"Registro N3", &TForm1::Button116Click},
        {"Registro N9", &TForm1::Button118Click},
        generate},
       {}},
      {"Bloco P",
       {{"Registro P1", &TForm1::Button4Click},
        {"Registro P2", &TForm1::Button6Click},
        {"Registro P9", &TForm1::Button8Click},
        generate},
       {}},
      {"Bloco R",
       {{"Registro R01", &TForm1::Button134Click},
        {"Registro R02", &TForm1::Button139Click},
        {"Registro R03", &TForm1::Button140Click},
        {"Registro R04", &TForm1::Button176Click},
        {"Registro R05", &TForm1::Button175Click},
        {"Registro R06", &TForm1::Button174Click},
        {"Registro R07", &TForm1::Button173Click},
        generate},
       {}},
      {"Bloco T",
       {{"Registro T1", &TForm1::Button23Click},
        {"Registro T2", &TForm1::Button25Click},
        {"Registro T9", &TForm1::Button28Click},
        generate},
       {}},
      {"Bloco U", {{"Registro U1", &TForm1::Button55Click}}, {}},
      {"Funções Adicionais"_w,
       {{"Atualizar Tot. Geral e N° ECF"_w, &TForm1::Button16Click},
        {"Totalizador Geral", &TForm1::Button11Click},
        {"Numero ECF", &TForm1::Button12Click},
        {"Meios de Pagamento", &TForm1::Button10Click, true},
        {"Criar Lista de Arquivo", &TForm1::Button13Click},
        {"Parâmetros de Configuração"_w, &TForm1::Button14Click}},
       {{"CPF", &TForm1::Button39Click},
        {"CNPJ", &TForm1::Button38Click},
        {"Insc. Est.", &TForm1::Button36Click},
        {"Ind Cancelamento", &TForm1::Button51Click},
        {"Mensuração  Estoque"_w, &TForm1::Button86Click},
        {"IND_TIPO_ACRESC_SUBT", &TForm1::Button89Click},
        {"Ind_ordem_aplicacao", &TForm1::Button102Click},
        {"Indicador IAT", &TForm1::Button29Click},
        {"Indicador IPPT", &TForm1::Button43Click},
        {"Versão da DLL"_w, &TForm1::Button54Click},
        {"Indicador Estorno", &TForm1::Button3Click}}},
  };
  return pages;
}

std::size_t TForm1::InitialPage() { return 5; }  // "Bloco F"

const DemoButton& TForm1::ExitButton() {
  static const DemoButton exit{"Sai&r", &TForm1::Button95Click};
  return exit;
}

}  // namespace zeltrademo
