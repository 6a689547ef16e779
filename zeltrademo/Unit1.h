// The demonstration window of ZeltraGen: one button per record type with
// sample values, the validator and version buttons, and the configuration
// file "Config.ini" beside the program.
//
// TForm1 holds the window's behaviour: every click handler, named after its
// button, and the methods Trata_ZELTRA_Int and CreateDefaultIniFile. It sees
// the window only through DemoView (demo_view.h), so the same code runs in
// the Windows program and in the tests.
//
// How a record button drives the library, with its record's sample values
// (samples/samples.h), in three steps taken from the record's role:
//   opening: Inicia_ZELTRA, then the record function;
//   plain:   the record function only;
//   closing: the record function, then Finaliza_ZELTRA.
// Each record function's result goes to Trata_ZELTRA_Int, which shows a
// message for a rejected record.
//
// Besides the register file, the window shows what a point-of-sale program
// does around it: "Gerar Arquivo" has the signing library (assinador) sign
// the register file; "Criar Lista de Arquivo" lists the program's own
// executables and libraries with their MD5 digests in "ArqMD5.txt", which
// "Registro N3" turns into N3 records; and the fiscal printer's driver
// (IMPFISCAL) gives the grand total and serial number, kept enciphered in
// "Config.ini", and prints two management reports.
#pragma once

#include <SimpleIni.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "demo_view.h"

namespace zeltrademo {

class TForm1;
struct PrinterValue;  // the grand total or the serial number, as the printer gives it

// A button of the window: its caption and the handler its click runs.
struct DemoButton {
  std::string_view Caption;  // Windows-1252; '&' marks the access key
  void (TForm1::*OnClick)(const DemoButton& Sender);
  bool GapBefore = false;        // a gap separates it from the button above
  std::string_view Record = {};  // a record button's record code ("D2")
};

// A page of the inner page control, with its buttons top to bottom.
struct DemoPage {
  std::string_view Caption;  // Windows-1252
  std::vector<DemoButton> LeftColumn;
  std::vector<DemoButton> RightColumn;
};

class TForm1 {
 public:
  // programFolder: the folder of the program's executable, without a
  // trailing separator; "Config.ini" lives there.
  TForm1(DemoView& view, std::string programFolder);

  // The window's content, as data for the window that shows it.
  static const std::vector<DemoPage>& Pages();     // the fifteen pages, in order
  static std::size_t InitialPage();                // "Bloco F"
  static const DemoButton& ExitButton();           // "Sai&r"
  static const std::string_view ApplicationTitle;  // caption of the information boxes
  static const std::string_view Edit1InitialText;  // output directory
  static const std::string_view Edit2InitialText;  // input directory

  // Defaults of the keys of section "ECF" of "Config.ini". The first two are
  // MyEncrypt of the values of a printer never read: a grand total of 18
  // zeros, and a serial number of 20 blanks.
  static const std::string_view DefaultTotalizadorGeral;
  static const std::string_view DefaultNumFabricacaoECF;
  static const std::string_view DefaultMd5TxtLista;

  // The start key with which the grand total and the serial number are enciphered.
  static const uint16_t CipherStartKey;

  // The signing key's file, beside the program: two lines, the two key texts
  // of the signature (the modulus, then the private exponent, 256 hexadecimal
  // digits each), as scripts/demo-key writes it.
  static const std::string_view SigningKeyFileName;

  // Runs when the window is created: makes sure "Config.ini" holds its keys and opens it.
  void FormCreate();

  // Makes sure "Config.ini" holds the three keys of section "ECF" and hands
  // back its path (set first, so it is there even when the file fails).
  void CreateDefaultIniFile(std::string& path);

  // Turns a record function's result into a message: -1 names the button and
  // the output directory, 0 shows nothing, anything else is unexpected.
  void Trata_ZELTRA_Int(const DemoButton& Sender, int32_t value);

  // Judges the printer's status in iRetorno: true for 1 (success), in
  // silence; otherwise false, after two boxes naming the failure.
  bool Analisa_iRetorno_ImpFiscal();

  // The cipher of the grand total and the serial number in "Config.ini"
  // (cipher.h). MyDecrypt(MyEncrypt(t, k), k) == t.
  static std::string MyEncrypt(std::string_view text, uint16_t key);
  static std::string MyDecrypt(std::string_view text, uint16_t key);

  // The record buttons, one per record type of samples::kRecords: each
  // writes its record's sample, after opening the session or before closing
  // it as the record's step asks (see RecordButtonClick in Unit1.cpp).
  void RecordButtonClick(const DemoButton& Sender);
  // "Registro N3": one N3 record for every file of the authenticated-file list.
  void Button116Click(const DemoButton& Sender);

  // "Gerar Arquivo" of every block page but A and U: signs the register file
  // of the output directory and closes the session.
  void Button18Click(const DemoButton& Sender);

  // Page "Funções Adicionais": fiscal-printer and file buttons.
  void Button16Click(const DemoButton& Sender);  // Atualizar Tot. Geral e N° ECF: stores both, enciphered
  void Button11Click(const DemoButton& Sender);  // Totalizador Geral: checks the stored grand total
  void Button12Click(const DemoButton& Sender);  // Numero ECF: checks the stored serial number
  void Button10Click(const DemoButton& Sender);  // Meios de Pagamento: a management report
  void Button13Click(const DemoButton& Sender);  // Criar Lista de Arquivo: "ArqMD5.txt" and its digest
  void Button14Click(const DemoButton& Sender);  // Parâmetros de Configuração: a management report

  // Page "Funções Adicionais": validators and version.
  // One handler for every validator button, each checking its sample (the
  // table kValidatorButtons in Unit1.cpp).
  void ValidatorButtonClick(const DemoButton& Sender);
  void Button54Click(const DemoButton& Sender);  // Versão da DLL

  // "Sai&r": closes the window.
  void Button95Click(const DemoButton& Sender);

  std::string ConfigFilePath;  // full path of "Config.ini"
  CSimpleIniA ConfigIni;       // "Config.ini", opened at start
  int32_t iRetorno = 0;        // status of the last fiscal-printer or signing call
  char Md5Text[33] = {};       // a digest of 32 hexadecimal digits and its NUL

 private:
  // Opening step of a record button: starts a session in the directories of
  // the two edits; a session that is already open is reported, and the
  // record call follows all the same.
  void OpenSession();

  // A modal box captioned with the application's title, no icon.
  void ShowInformation(std::string_view text);

  // The system's report of a failed file operation on that file.
  void ShowFileError(std::string_view path, std::error_code error);

  // Runs CreateDefaultIniFile for ConfigFilePath and opens ConfigIni anew on it.
  void ReopenConfigIni();

  // Writes the value under the key of section "ECF" unless it is already
  // there (a missing key reads as its default); a failed write is reported.
  void StoreIfChanged(CSimpleIniA& ini, const std::string& path, const char* key, std::string_view defaultValue,
                      const std::string& value);

  // The two check buttons: the printer's value against its stored copy.
  void CheckAgainstPrinter(const PrinterValue& value);

  DemoView& view_;
  std::string programFolder_;
};

}  // namespace zeltrademo
