#include "Unit1.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

#include "ImpFiscal.h"
#include "ZeltraGen.h"
#include "assinador.h"
#include "cipher.h"
#include "file_list.h"
#include "folder.h"
#include "printer_reports.h"
#include "printer_status.h"
#include "record_functions.h"
#include "samples/samples.h"
#include "signing_key.h"
#include "windows1252.h"

namespace zeltrademo {

using namespace zeltrademo::literals;  // "..."_w: a Windows-1252 text written in UTF-8
using zeltra::Texto;                   // a counted text, as every argument of the library is passed
namespace samples = zeltra::samples;

// The cipher's two documented entry points (cipher.h).
std::string TForm1::MyEncrypt(std::string_view text, uint16_t key) { return cipher::Encrypt(text, key); }

std::string TForm1::MyDecrypt(std::string_view text, uint16_t key) { return cipher::Decrypt(text, key); }

const std::string_view TForm1::ApplicationTitle = "ZeltraDemo";
const std::string_view TForm1::Edit1InitialText = "C:\\";
const std::string_view TForm1::Edit2InitialText = "C:\\Projetos\\Developers\\ZeltraGen\\DLL_v1.0\\Dll_ZeltraGen";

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
  path = folder::JoinPath(programFolder_, "Config.ini");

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
// Record buttons: one per record type of samples::kRecords, on its block's
// page, each writing its record's sample.

namespace {

// How a record button stands in the session.
enum class Step { Opening, Plain, Closing };

// A header (and U1) opens the session first, a trailer closes it after its
// record. Blocks A and R have neither: their first button opens the session
// and R's last closes it; E3 opens one as well.
Step StepOf(std::string_view code) {
  static constexpr std::pair<std::string_view, Step> kOwnSteps[] = {
      {"A2", Step::Opening}, {"E3", Step::Opening}, {"R01", Step::Opening}, {"R07", Step::Closing}};
  for (const auto& [record, step] : kOwnSteps)
    if (record == code) return step;
  switch (samples::roleOf(code)) {
    case samples::Role::Header:
    case samples::Role::Free:
      return Step::Opening;
    case samples::Role::Trailer:
      return Step::Closing;
    case samples::Role::Detail:
      break;
  }
  return Step::Plain;
}

}  // namespace

void TForm1::RecordButtonClick(const DemoButton& Sender) {
  const Step step = StepOf(Sender.Record);
  if (step == Step::Opening) OpenSession();
  Trata_ZELTRA_Int(Sender, record_functions::Write(Sender.Record, samples::buttonArguments(Sender.Record)));
  if (step == Step::Closing) Finaliza_ZELTRA();
}

// N3 writes a record for every file of the authenticated-file list instead of its sample.
void TForm1::Button116Click(const DemoButton& Sender) {
  const std::string listPath = file_list::ListPath(view_.EditText(Edit::Edit1));
  std::optional<int32_t> result;
  const std::optional<file_list::Failure> failed =
      file_list::Read(listPath, programFolder_, [&result](const std::string& name, const std::string& digest) {
        result = RegistroN3(Texto(name), Texto(digest));  // the library's field drops the digest's leading blank
      });

  if (failed) {  // the records of the lines read before stay written
    ShowFileError(failed->path, failed->error);
  } else if (!result) {
    ShowInformation("Nenhum arquivo listado em " + listPath);
  } else {
    Trata_ZELTRA_Int(Sender, *result);
  }
}

// ---------------------------------------------------------------------------
// File generation: the signature of the register file, and the list of the
// program's own files with their digests.

void TForm1::Button18Click(const DemoButton&) {
  std::array<char, ASSINADOR_EAD_TAMANHO> signature;  // 256 characters and a NUL, not read afterwards
  signature.fill(' ');
  signature.back() = '\0';
  const std::string registerPath = folder::JoinPath(view_.EditText(Edit::Edit1), "ZELTRA.txt");

  const std::string keyPath = folder::JoinPath(programFolder_, SigningKeyFileName);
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

void TForm1::Button13Click(const DemoButton&) {
  const std::string listPath = file_list::ListPath(view_.EditText(Edit::Edit1));
  std::memset(Md5Text, 0, sizeof Md5Text);
  const std::optional<file_list::Failure> failed = file_list::Write(listPath, programFolder_, Md5Text);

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

}  // namespace

bool TForm1::Analisa_iRetorno_ImpFiscal() {
  if (iRetorno == IMPFISCAL_OK) return true;
  const printer_status::Failure& failure = printer_status::FailureOf(iRetorno);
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
  const reports::PaymentReport& report = reports::Payments();
  iRetorno = reports::Print(report.heading);
  iRetorno = reports::Print(report.lines);
  Analisa_iRetorno_ImpFiscal();
  iRetorno = reports::Print(report.total);
  iRetorno = ImpFiscal_FechaRelatorioGerencial();
  Analisa_iRetorno_ImpFiscal();
}

// The last text leaves its last line for the closing; only the closing status is judged.
void TForm1::Button14Click(const DemoButton&) {
  for (const std::string& text : reports::Configuration()) iRetorno = reports::Print(text);
  iRetorno = ImpFiscal_FechaRelatorioGerencial();
  Analisa_iRetorno_ImpFiscal();
}

// ---------------------------------------------------------------------------
// Validators: each button checks one sample and answers in a box captioned
// after it, "<subject> Válido" or "<subject> Inválido".

namespace {

struct ValidatorButton {
  std::string_view caption;     // the button's
  std::string_view boxCaption;  // the answer's
  ZeltraBool_t (*check)();      // the validator on its sample
  std::string_view subject;
};

// In the order the buttons stand; a null pointer is the empty text (vInscEst:
// registration and state both empty).
const ValidatorButton kValidatorButtons[] = {
    {"CPF", "Verifica_CPF", [] { return vCPF(Texto(samples::kCpf)); }, "Integridade de CPF"},
    {"CNPJ", "Verifica_CNPJ", [] { return vCNPJ(Texto(samples::kCnpj)); }, "Integridade de CNPJ"},
    {"Insc. Est.", "Verifica_InscEst", [] { return vInscEst(nullptr, nullptr); }, "Integridade de Insc.Est."},
    {"Ind Cancelamento", "IND_CANCEL", [] { return vIND_CANCEL(Texto("S")); }, "Indicador de cancelamento"},
    {"Mensuração  Estoque"_w, "MENS_ESTOQUE", [] { return vMENS_ESTOQUE(Texto("+")); }, "Mensuração do estoque"_w},
    {"IND_TIPO_ACRESC_SUBT", "IND_TIPO_ACRESC_SUBT", [] { return vIND_TIPO_ACRESC_SUBT(Texto("V")); },
     "Indicador do Tipo de Acrescimo sobre subtotal"},
    {"Ind_ordem_aplicacao", "Ind_ordem_aplicacao", [] { return vInd_ordem_aplicacao(Texto("D")); }, "Numero de CFOP"},
    {"Indicador IAT", "Indicador_IAT", [] { return vIndicador_IAT(Texto("A")); },
     "Indicador de Arredondamento ou Truncamento"},
    {"Indicador IPPT", "Indicador_IPPT", [] { return vIndicador_IPPT(Texto("P")); },
     "Indicador de Produção Própria ou de Terceiro"_w},
    {"Indicador Estorno", "Indicador_Estorno", [] { return vIndicador_Estorno(Texto("P")); }, "Indicador de estorno"},
};

}  // namespace

void TForm1::ValidatorButtonClick(const DemoButton& Sender) {
  const auto* button = std::find_if(std::begin(kValidatorButtons), std::end(kValidatorButtons),
                                    [&Sender](const ValidatorButton& b) { return b.caption == Sender.Caption; });
  if (button == std::end(kValidatorButtons))
    throw std::logic_error("no validator for the button " + std::string(Sender.Caption));
  const bool valid = button->check() != 0;
  view_.ShowBox(button->boxCaption, BoxIcon::None,
                std::string(button->subject) + std::string(valid ? " Válido"_w : " Inválido"_w));
}

void TForm1::Button54Click(const DemoButton&) { ShowInformation(std::to_string(Info_Versao())); }

void TForm1::Button95Click(const DemoButton&) { view_.Close(); }

// ---------------------------------------------------------------------------
// The window's pages and buttons: the caption of each button and the handler
// its click runs, in the order they stand on the page.

namespace {

// A page per block, in the letters' order, with a button per record type in
// file order; a page of more than one record ends with "Gerar Arquivo".
void AddBlockPages(std::vector<DemoPage>& pages) {
  static std::deque<std::string> captions;  // the buttons keep views of them
  std::vector<DemoPage> blocks;
  for (const samples::RecordSample& record : samples::kRecords) {
    const std::string block = "Bloco " + std::string(1, record.code.front());
    auto page = std::find_if(blocks.begin(), blocks.end(), [&](const DemoPage& p) { return p.Caption == block; });
    if (page == blocks.end()) page = blocks.insert(blocks.end(), DemoPage{captions.emplace_back(block), {}, {}});
    const auto handler = record.code == "N3" ? &TForm1::Button116Click : &TForm1::RecordButtonClick;
    page->LeftColumn.push_back(
        {captions.emplace_back("Registro " + std::string(record.code)), handler, false, record.code});
  }
  std::sort(blocks.begin(), blocks.end(), [](const DemoPage& a, const DemoPage& b) { return a.Caption < b.Caption; });
  for (DemoPage& page : blocks) {
    if (page.LeftColumn.size() > 1) page.LeftColumn.push_back({"Gerar Arquivo", &TForm1::Button18Click, true});
    pages.push_back(std::move(page));
  }
}

// The validator buttons, with the version's before the last.
std::vector<DemoButton> ValidatorColumn() {
  std::vector<DemoButton> column;
  for (const ValidatorButton& button : kValidatorButtons)
    column.push_back({button.caption, &TForm1::ValidatorButtonClick});
  column.insert(column.end() - 1, {"Versão da DLL"_w, &TForm1::Button54Click});
  return column;
}

std::vector<DemoPage> MakePages() {
  std::vector<DemoPage> pages;
  AddBlockPages(pages);
  pages.push_back({"Funções Adicionais"_w,
                   {{"Atualizar Tot. Geral e N° ECF"_w, &TForm1::Button16Click},
                    {"Totalizador Geral", &TForm1::Button11Click},
                    {"Numero ECF", &TForm1::Button12Click},
                    {"Meios de Pagamento", &TForm1::Button10Click, true},
                    {"Criar Lista de Arquivo", &TForm1::Button13Click},
                    {"Parâmetros de Configuração"_w, &TForm1::Button14Click}},
                   ValidatorColumn()});
  return pages;
}

}  // namespace

const std::vector<DemoPage>& TForm1::Pages() {
  static const std::vector<DemoPage> pages = MakePages();
  return pages;
}

std::size_t TForm1::InitialPage() {
  const std::vector<DemoPage>& pages = Pages();
  return static_cast<std::size_t>(
      std::find_if(pages.begin(), pages.end(), [](const DemoPage& p) { return p.Caption == "Bloco F"; }) -
      pages.begin());
}

const DemoButton& TForm1::ExitButton() {
  static const DemoButton exit{"Sai&r", &TForm1::Button95Click};
  return exit;
}

}  // namespace zeltrademo
