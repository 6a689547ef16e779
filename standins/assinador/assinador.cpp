// The signing library: MD5 digests of files and the EAD line that signs the
// register file. The work is done by the EAD code it shares with the zeltra
// command (ead.h); this file only binds it to the exported functions. The key
// arrives as two texts with every call and is kept nowhere: no file, no log,
// no state between calls.
#include "assinador.h"

#include <cstring>
#include <string_view>

#include "ead.h"

namespace {

// A key text, read no further than one character past the longest key text:
// a text without its NUL, or of any length, costs no more than that.
std::string_view keyText(const char* text) {
  std::size_t length = 0;
  while (length <= assinador::kSignatureDigits && text[length] != '\0') ++length;
  return {text, length};
}

void copyText(char* buffer, std::string_view text) {
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
}

}  // namespace

extern "C" {

int32_t ASSINADOR_CALL md5DoArquivo(const char* arquivo, char* md5) {
  try {
    if (md5 == nullptr) return 0;
    md5[0] = '\0';
    if (arquivo == nullptr) return 0;
    std::error_code error;
    const auto digest = assinador::md5OfFile(arquivo, assinador::PathText::Ansi, error);
    if (!digest) return 0;
    copyText(md5, assinador::toHex(*digest));
    return 1;
  } catch (...) {
    return 0;
  }
}

int32_t ASSINADOR_CALL geraEAD(const char* arquivo, const char* chave1, const char* chave2, char* assinatura,
                               int32_t flag) {
  try {
    if (assinatura != nullptr) assinatura[0] = '\0';
    if (arquivo == nullptr || chave1 == nullptr || chave2 == nullptr) return 0;
    const auto key = assinador::privateKey(keyText(chave1), keyText(chave2));
    if (!key) return 0;
    const assinador::SignedFile result = assinador::signFile(arquivo, assinador::PathText::Ansi, *key, flag != 0);
    if (result.outcome != assinador::SignOutcome::Signed) return 0;
    if (assinatura != nullptr) copyText(assinatura, result.digits);
    return 1;
  } catch (...) {
    if (assinatura != nullptr) assinatura[0] = '\0';
    return 0;
  }
}

}  // extern "C"
