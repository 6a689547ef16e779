/*
 * Signs a register file from the command line and reads the key files involved. assinar checks its
 * arguments, readPrivateKey parses the two-line private key that readKeyFile loads, and
 * signRegister hands the file to the signing library and turns each outcome into a message and an
 * exit status. readPublicKey loads the PEM key for verification through the same size-capped
 * readKeyFile.
 */
#include "sign.h"

#include <fstream>
#include <vector>

#include "commands.h"
#include "files.h"

namespace zeltra::tool {

namespace {

// A key file is small: anything longer is not one. Only a regular file is
// read, and no more of it than one byte past this size.
constexpr std::size_t kMostKeyBytes = 64 * 1024;

bool readKeyFile(std::string_view utf8Path, std::string& bytes, std::string& reason) {
  std::ifstream file;
  if (!openRegularFile(file, utf8Path, reason)) return false;
  // The buffer is one byte longer than the cap, so a longer file shows up as a count past
  // kMostKeyBytes without the rest being read; a 70,000-byte file reads 65,537 bytes and is
  // refused.
  bytes.assign(kMostKeyBytes + 1, '\0');
  try {
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  } catch (const std::ios_base::failure& failure) {
    reason = reasonText(failure.code());
    return false;
  }
  // A file shorter than the buffer is the usual case: gcount gives the bytes actually read, and
  // the buffer is cut to that size.
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  if (bytes.size() > kMostKeyBytes) {
    reason = "grande demais para um arquivo de chave (mais de " + std::to_string(kMostKeyBytes / 1024) + " KB)";
    return false;
  }
  return true;
}

// The private key of a key file as scripts/demo-key writes it: two lines, the
// modulus and the private exponent, 256 hexadecimal digits each; nullopt with
// the reason (which never quotes the key).
std::optional<assinador::PrivateKey> readPrivateKey(std::string_view utf8Path, std::string& reason) {
  std::string text;
  if (!readKeyFile(utf8Path, text, reason)) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Using <= lets the piece after the last newline be visited, even when it is empty; blank lines
  // are dropped, so trailing newlines do not change the count of two.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    start = end + 1;
  }
  if (lines.size() != 2) {
    reason =
        "não é uma chave privada de assinatura: duas linhas, o módulo (1024 bits) e o expoente privado, com 256 "
        "dígitos hexadecimais cada";
    return std::nullopt;
  }
  std::string problem;
  const auto key = assinador::privateKey(lines[0], lines[1], &problem);
  // The library's problem text becomes the reason on failure; the optional goes back to the caller
  // either way, empty or holding the key.
  if (!key) reason = "não é uma chave privada de assinatura: " + problem;
  return key;
}

// Signs the file (UTF-8 path) with the key and reports on io; the exit status.
int signRegister(std::string_view utf8Path, const assinador::PrivateKey& key, Io& io) {
  using assinador::SignOutcome;
  const assinador::SignedFile result = assinador::signFile(utf8Path, assinador::PathText::Utf8, key, true);
  const std::string name = printable(utf8Path);
  // Failures that leave the key or the file unusable return kUnusable, while a file changed during
  // reading or a failed write returns kProblems; every failure states that the file was left
  // unwritten.
  switch (result.outcome) {
    case SignOutcome::Signed:
      io.out << name << ": assinado; "
             << (result.replacedOldLine ? "a linha EAD anterior foi substituída" : "linha EAD acrescentada")
             << " (a assinatura cobre os " << result.signedBytes << " bytes antes dela).\n";
      return kClean;
    case SignOutcome::CannotOpen:
      io.err << "zeltra: não foi possível abrir " << name << " para assinar: " << reasonText(result.error) << '\n';
      return kUnusable;
    case SignOutcome::ReadFailed:
      io.err << "zeltra: não foi possível ler " << name << ": " << reasonText(result.error) << "; nada foi gravado\n";
      return kUnusable;
    case SignOutcome::BadKey:
      io.err << "zeltra: a assinatura feita com a chave não confere com a parte pública dela; nada foi gravado\n";
      return kUnusable;
    case SignOutcome::Changed:
      io.err << "zeltra: " << name
             << " mudou enquanto era lido (outro programa o alterou ou substituiu); nada foi gravado: assine de novo\n";
      return kProblems;
    case SignOutcome::WriteFailed:
      io.err << "zeltra: não foi possível gravar a linha EAD em " << name << ": " << reasonText(result.error)
             << "; o arquivo ficou como estava\n";
      return kProblems;
  }
  // Reached only for an outcome value outside the listed cases.
  return kProblems;
}

}  // namespace

std::optional<assinador::PublicKey> readPublicKey(std::string_view utf8Path, std::string& reason) {
  std::string pem;
  if (!readKeyFile(utf8Path, pem, reason)) return std::nullopt;
  return assinador::publicKeyFromPem(pem, reason);
}

int assinar(const CommandLine& line, Io& io) {
  const auto keyPath = line.options.find("--chave");
  // Exactly one positional argument, the register file, and a --chave option are required;
  // anything else gets the usage text.
  if (line.positional.size() != 1 || keyPath == line.options.end())
    return usageError(io, "assinar", "uso: zeltra assinar ARQUIVO --chave chave-privada.txt");
  std::string reason;
  const auto key = readPrivateKey(keyPath->second, reason);
  if (!key) {
    io.err << "zeltra: a chave " << printable(keyPath->second) << " não serve: " << printable(reason) << '\n';
    return kUnusable;
  }
  return signRegister(line.positional.front(), *key, io);
}

}  // namespace zeltra::tool
