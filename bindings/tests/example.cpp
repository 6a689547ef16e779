// The README's C++ example, built and run by the tests: the same records as
// the other callers' examples, through zeltra::Texto. The test (run_caller.sh)
// compares the register file it writes with the whole-file scenario's.
//   example EXAMPLE_FOLDER
// BEGIN EXAMPLE cpp
#include <cstdio>
#include <string>

#include "ZeltraGen.h"

using zeltra::Texto;

// Grava um movimento (A2) e o registro final (U1) em pasta.
bool gravaExemplo(const std::string& pasta) {
  const Texto cnpj("12345678000195");
  if (!vCNPJ(cnpj) || Inicia_ZELTRA(Texto(pasta), Texto(pasta)) != 0) return false;
  // Cada texto passa como Texto: um literal "..." sozinho não leva o comprimento antes do texto.
  const bool gravou = RegistroA2(Texto("28/08/2011"), Texto("Dinheiro"), Texto("1"), Texto("10000")) == 0 &&
                      RegistroU1(cnpj, Texto("3130001234579"), Texto("123546"), Texto("Razao Social")) == 0;
  if (!gravou) {
    std::string motivo(UltimoRegistro_ZELTRA(nullptr, 0), '\0');
    UltimoRegistro_ZELTRA(motivo.data(), static_cast<int32_t>(motivo.size() + 1));
    std::printf("Registro recusado:\n%s\n", motivo.c_str());
  }
  Finaliza_ZELTRA();
  return gravou;
}
// END EXAMPLE cpp

int main(int argc, char** argv) {
  if (argc != 2) {
    std::printf("usage: example EXAMPLE_FOLDER\n");
    return 2;
  }
  return gravaExemplo(argv[1]) ? 0 : 1;
}
