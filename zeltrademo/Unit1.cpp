#include "Unit1.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "ZeltraGen.h"
#include "engine/cp1252.h"

namespace zeltrademo {

using namespace zg::literals;  // "..."_w: a Windows-1252 text written in UTF-8
using zeltra::Texto;           // a counted text, as every argument of the library is passed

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

// Written when a key is missing. The grand total and the serial number are
// kept enciphered; these two texts stand for the printer values of a fresh
// installation.
const std::string_view TForm1::DefaultTotalizadorGeral = "Qk3mB0zXf8Lw2RtY5nJh7PcV";
const std::string_view TForm1::DefaultNumFabricacaoECF = "Hs4dT9aKq1Wz6GeUo3Mx8NbFv2C";
const std::string_view TForm1::DefaultMd5TxtLista = "10";

TForm1::TForm1(DemoView& view, std::string programFolder) : view_(view), programFolder_(std::move(programFolder)) {}

void TForm1::FormCreate() {
  CreateDefaultIniFile(ConfigFilePath);
  // A file that could not be created reads as empty: every key then takes its default.
  ConfigIni.LoadFile(ConfigFilePath.c_str());
}

void TForm1::CreateDefaultIniFile(std::string& path) {
  view_.SetCursor(Cursor::Hourglass);
  path = programFolder_ + static_cast<char>(std::filesystem::path::preferred_separator) + "Config.ini";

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

// One authenticated file: the program itself, with the digest of an empty file.
void TForm1::Button116Click(const DemoButton& Sender) {
  const int32_t result = RegistroN3(Texto("ZeltraDemo.exe"), Texto("d41d8cd98f00b204e9800998ecf8427e"));
  Trata_ZELTRA_Int(Sender, result);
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
// File generation and the fiscal printer. These buttons stand on the window
// and do nothing yet: they need the signing library and the printer's driver.

void TForm1::Button18Click(const DemoButton&) {}  // Gerar Arquivo
void TForm1::Button16Click(const DemoButton&) {}  // Atualizar Tot. Geral e N° ECF
void TForm1::Button11Click(const DemoButton&) {}  // Totalizador Geral
void TForm1::Button12Click(const DemoButton&) {}  // Numero ECF
void TForm1::Button10Click(const DemoButton&) {}  // Meios de Pagamento
void TForm1::Button13Click(const DemoButton&) {}  // Criar Lista de Arquivo
void TForm1::Button14Click(const DemoButton&) {}  // Parâmetros de Configuração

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
