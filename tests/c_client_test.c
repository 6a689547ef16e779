/*
 * A C client of ZeltraGen.h: the header compiled as strict C99 (-std=c99
 * -pedantic-errors, warnings as errors), a validator and a record writer
 * called through it, and the register file read back.
 *   c_client_test FOLDER   (an existing folder the session may write in)
 * Exits 0 when every check holds, 1 (after saying which failed) otherwise.
 */
#include <stdio.h>
#include <string.h>

#include "ZeltraGen.h"

/* Room for a counted text of up to 75 characters: the length, the bytes, the NUL. */
typedef int32_t TextRoom[20];

static int failures = 0;

static void check(int holds, const char* what) {
  if (!holds) {
    fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

static void ZELTRA_CALL keepNotice(const char* text, void* context) {
  int* notices = (int*)context;
  ++*notices;
  fprintf(stderr, "notice: %s\n", text);
}

/* The bytes of folder/name into buffer (NUL-terminated); their count, or -1 when it cannot be read. */
static long readFile(const char* folder, const char* name, char* buffer, size_t size) {
  char path[1024];
  FILE* file;
  size_t count;
  if (strlen(folder) + strlen(name) + 2 > sizeof path) return -1;
  strcpy(path, folder);
  strcat(path, "/");
  strcat(path, name);
  file = fopen(path, "rb");
  if (file == NULL) return -1;
  count = fread(buffer, 1, size - 1, file);
  fclose(file);
  buffer[count] = '\0';
  return (long)count;
}

int main(int argc, char** argv) {
  TextRoom t[4];
  char reason[1024];
  char bytes[1024];
  int notices = 0;
  long count;
  /* A2: the date as the file carries it, the means padded to 25, the type, the amount in cents over 12 digits. */
  const char* expected = "A220160831Dinheiro                 1000000010000\r\n";

  if (argc != 2) {
    fprintf(stderr, "usage: c_client_test FOLDER\n");
    return 2;
  }
  DefineAviso_ZELTRA(keepNotice, &notices);

  /* A validator answers 1 or 0, whatever byte of its result a C caller reads. */
  check(vCNPJ(ZeltraTexto(t[0], "12345678000195")) == 1, "vCNPJ accepts a CNPJ with its check digits");
  check(vCNPJ(ZeltraTexto(t[0], "12345678000194")) == 0, "vCNPJ rejects a wrong check digit");
  check(vIND_CANCEL(ZeltraTexto(t[0], "S")) == 1, "vIND_CANCEL accepts S");
  check(vIND_CANCEL(ZeltraTexto(t[0], "X")) == 0, "vIND_CANCEL rejects X");

  check(Inicia_ZELTRA(ZeltraTexto(t[0], argv[1]), ZeltraTexto(t[1], argv[1])) == 0, "Inicia_ZELTRA opens a session");
  check(RegistroA2(ZeltraTexto(t[0], "31/08/2016"), ZeltraTexto(t[1], "Dinheiro"), ZeltraTexto(t[2], "1"),
                   ZeltraTexto(t[3], "10000")) == 0,
        "RegistroA2 accepts a valid record");
  check(UltimoRegistro_ZELTRA(reason, (int32_t)sizeof reason) == 0, "an accepted record leaves no account");
  /* A date that does not exist: rejected, and the account says why. */
  check(RegistroA2(ZeltraTexto(t[0], "31/02/2016"), ZeltraTexto(t[1], "Dinheiro"), ZeltraTexto(t[2], "1"),
                   ZeltraTexto(t[3], "10000")) == -1,
        "RegistroA2 rejects 31/02/2016");
  check(UltimoRegistro_ZELTRA(reason, (int32_t)sizeof reason) > 0 && strstr(reason, " REGISTRO A2") != NULL,
        "the rejected record's account names it");
  Finaliza_ZELTRA();
  DefineAviso_ZELTRA(NULL, NULL);

  count = readFile(argv[1], "ZELTRA.txt", bytes, sizeof bytes);
  check(count == (long)strlen(expected) && memcmp(bytes, expected, strlen(expected)) == 0,
        "ZELTRA.txt holds the accepted A2 line alone");
  check(notices == 0, "no notice");

  return failures == 0 ? 0 : 1;
}
