/*
 * A C caller of ZeltraGen.h: the guide's example, then the whole-file scenario
 * replayed call by call from the calls file. The test (run_caller.sh) compares
 * the files it writes with those of the C++ tests.
 *   whole_file CALLS EXAMPLE_FOLDER SCENARIO_FOLDER
 * Built natively against libzeltragen.so, and for Windows as Microsoft's
 * tools build it (clang for the MSVC target, lld-link with ZeltraGen.lib).
 */
/* BEGIN EXAMPLE c */
#include <stdio.h>
#include <string.h>

#include "ZeltraGen.h"

/* Espaço de um texto contado: até 315 caracteres, o comprimento antes e o NUL depois. */
typedef int32_t EspacoTexto[80];

/* Prints each notice the library gives to the console; the context pointer is registered as NULL
   and is not used. */
static void ZELTRA_CALL mostra_aviso(const char* texto, void* contexto) {
  (void)contexto;
  printf("Aviso da ZeltraGen: %s\n", texto);
}

/* Grava um movimento (A2) e o registro final (U1) em pasta. */
static int grava_exemplo(const char* pasta) {
  /* Four counted-text spaces cover the widest call here, since A2 and U1 take four texts each.
     Each call rebuilds its texts just before it runs, so t[0] holds in turn the CNPJ, the folder,
     the date and the CNPJ again. */
  EspacoTexto t[4];
  char motivo[2048];
  const char* cnpj = "12345678000195";
  int gravou = 0;
  /* A folder longer than 315 characters would not fit one EspacoTexto, so the example gives up
     before any call to the library. */
  if (strlen(pasta) > 315) return 0;
  DefineAviso_ZELTRA(mostra_aviso, NULL); /* avisos no console, não em caixas de mensagem */
  /* The CNPJ is checked before a session opens, so a refused one returns 0 with no session to
     close. */
  if (!vCNPJ(ZeltraTexto(t[0], cnpj))) return 0;
  /* Both folder arguments are the same path, each built in its own space because both texts must
     be whole at the moment of the call. */
  if (Inicia_ZELTRA(ZeltraTexto(t[0], pasta), ZeltraTexto(t[1], pasta)) != 0) return 0;
  /* U1 is tried only after A2 returned 0. A rejection of either prints the library's reason and
     leaves gravou at 0. */
  if (RegistroA2(ZeltraTexto(t[0], "28/08/2011"), ZeltraTexto(t[1], "Dinheiro"), ZeltraTexto(t[2], "1"),
                 ZeltraTexto(t[3], "10000")) != 0) {
    /* The reason for the last rejected record goes into motivo, and its full size is passed as the
       limit. */
    UltimoRegistro_ZELTRA(motivo, sizeof motivo);
    printf("Registro A2 recusado:\n%s\n", motivo);
  } else if (RegistroU1(ZeltraTexto(t[0], cnpj), ZeltraTexto(t[1], "3130001234579"), ZeltraTexto(t[2], "123546"),
                        ZeltraTexto(t[3], "Razao Social")) != 0) {
    UltimoRegistro_ZELTRA(motivo, sizeof motivo);
    printf("Registro U1 recusado:\n%s\n", motivo);
  } else {
    gravou = 1;
  }
  /* Reached whenever Inicia_ZELTRA succeeded, whether or not the records were accepted, so every
     opened session is closed. */
  Finaliza_ZELTRA();
  return gravou;
}
/* END EXAMPLE c */

/* A decimal integer, possibly negative (stdlib.h is left out: MinGW's does not compile for the MSVC target). */
static int read_int(const char* text) {
  /* Reads an optional minus sign and then digits, stopping at the first other character. For
     example, "-1|RegistroA2|..." gives -1, and an empty or non-numeric start gives 0. */
  int sign = 1, value = 0;
  if (*text == '-') {
    sign = -1;
    ++text;
  }
  while (*text >= '0' && *text <= '9') value = value * 10 + (*text++ - '0');
  return sign * value;
}

/* BEGIN GENERATED dispatch: scripts/regenerate writes this part from ZeltraGen.h */
/* clang-format off */
/* Calls the record writer of that name with the count texts of a; 0 when there is none. */
static int call_writer(const char* name, ZeltraTexto_t* a, int count, int32_t* result) {
  /* Each branch must match both the name and the number of texts. "RegistroA2" with three texts
     falls through to the final return 0, which the caller reports as no writer. */
  if (strcmp(name, "RegistroA2") == 0 && count == 4) {
    *result = RegistroA2(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroD1") == 0 && count == 4) {
    *result = RegistroD1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroD2") == 0 && count == 15) {
    *result = RegistroD2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
      a[14]);
    return 1;
  }
  if (strcmp(name, "RegistroD3") == 0 && count == 13) {
    *result = RegistroD3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12]);
    return 1;
  }
  if (strcmp(name, "RegistroD9") == 0 && count == 2) {
    *result = RegistroD9(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroE1") == 0 && count == 4) {
    *result = RegistroE1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroE2") == 0 && count == 6) {
    *result = RegistroE2(a[0], a[1], a[2], a[3], a[4], a[5]);
    return 1;
  }
  if (strcmp(name, "RegistroE3") == 0 && count == 7) {
    *result = RegistroE3(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    return 1;
  }
  if (strcmp(name, "RegistroE9") == 0 && count == 2) {
    *result = RegistroE9(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroP1") == 0 && count == 4) {
    *result = RegistroP1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroP2") == 0 && count == 9) {
    *result = RegistroP2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    return 1;
  }
  if (strcmp(name, "RegistroP9") == 0 && count == 2) {
    *result = RegistroP9(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroC1") == 0 && count == 4) {
    *result = RegistroC1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroC9") == 0 && count == 2) {
    *result = RegistroC9(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroN1") == 0 && count == 4) {
    *result = RegistroN1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroN2") == 0 && count == 3) {
    *result = RegistroN2(a[0], a[1], a[2]);
    return 1;
  }
  if (strcmp(name, "RegistroN3") == 0 && count == 2) {
    *result = RegistroN3(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroN9") == 0 && count == 2) {
    *result = RegistroN9(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroT1") == 0 && count == 4) {
    *result = RegistroT1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroT9") == 0 && count == 2) {
    *result = RegistroT9(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroF1") == 0 && count == 4) {
    *result = RegistroF1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroF9") == 0 && count == 2) {
    *result = RegistroF9(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroM1") == 0 && count == 4) {
    *result = RegistroM1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroM9") == 0 && count == 2) {
    *result = RegistroM9(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroL1") == 0 && count == 4) {
    *result = RegistroL1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroL9") == 0 && count == 2) {
    *result = RegistroL9(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroG1") == 0 && count == 4) {
    *result = RegistroG1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroG9") == 0 && count == 2) {
    *result = RegistroG9(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroB1") == 0 && count == 4) {
    *result = RegistroB1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroB9") == 0 && count == 2) {
    *result = RegistroB9(a[0], a[1]);
    return 1;
  }
  if (strcmp(name, "RegistroU1") == 0 && count == 4) {
    *result = RegistroU1(a[0], a[1], a[2], a[3]);
    return 1;
  }
  if (strcmp(name, "RegistroR01") == 0 && count == 21) {
    *result = RegistroR01(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
      a[14], a[15], a[16], a[17], a[18], a[19], a[20]);
    return 1;
  }
  if (strcmp(name, "RegistroR02") == 0 && count == 12) {
    *result = RegistroR02(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11]);
    return 1;
  }
  if (strcmp(name, "RegistroR03") == 0 && count == 7) {
    *result = RegistroR03(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    return 1;
  }
  if (strcmp(name, "RegistroR04") == 0 && count == 18) {
    *result = RegistroR04(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
      a[14], a[15], a[16], a[17]);
    return 1;
  }
  if (strcmp(name, "RegistroR05") == 0 && count == 24) {
    *result = RegistroR05(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
      a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23]);
    return 1;
  }
  if (strcmp(name, "RegistroR06") == 0 && count == 11) {
    *result = RegistroR06(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
    return 1;
  }
  if (strcmp(name, "RegistroR07") == 0 && count == 11) {
    *result = RegistroR07(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
    return 1;
  }
  if (strcmp(name, "RegistroC2") == 0 && count == 17) {
    *result = RegistroC2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
      a[14], a[15], a[16]);
    return 1;
  }
  if (strcmp(name, "RegistroB2") == 0 && count == 12) {
    *result = RegistroB2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11]);
    return 1;
  }
  if (strcmp(name, "RegistroT2") == 0 && count == 15) {
    *result = RegistroT2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
      a[14]);
    return 1;
  }
  if (strcmp(name, "RegistroF2") == 0 && count == 8) {
    *result = RegistroF2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    return 1;
  }
  if (strcmp(name, "RegistroF3") == 0 && count == 12) {
    *result = RegistroF3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11]);
    return 1;
  }
  if (strcmp(name, "RegistroM2") == 0 && count == 36) {
    *result = RegistroM2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
      a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28],
      a[29], a[30], a[31], a[32], a[33], a[34], a[35]);
    return 1;
  }
  if (strcmp(name, "RegistroL2") == 0 && count == 36) {
    *result = RegistroL2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
      a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28],
      a[29], a[30], a[31], a[32], a[33], a[34], a[35]);
    return 1;
  }
  if (strcmp(name, "RegistroG2") == 0 && count == 24) {
    *result = RegistroG2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
      a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23]);
    return 1;
  }
  return 0;
}
/* clang-format on */
/* END GENERATED dispatch */

static int notices;

/* Counts and prints every notice given during the replay. The count is judged after the session
   has closed. */
static void ZELTRA_CALL count_notice(const char* texto, void* contexto) {
  (void)contexto;
  ++notices;
  printf("aviso: %s\n", texto);
}

/* Every call of the calls file in one session in folder; the number of calls
 * whose result was not the expected one (-1 when none could be made). */
static int replay_scenario(const char* calls_file, const char* folder) {
  /* These three buffers are static, so their 33,280 bytes are kept off the stack. storage has 2176
     words: a whole line's characters plus two words of overhead for each of up to 64 texts. */
  static char line[8192];
  static int32_t storage[sizeof line / 4 + 64 * 2]; /* the counted texts of one call, each aligned */
  static char reason[16384];
  ZeltraTexto_t texts[64];
  int failures = 0, made = 0;
  FILE* calls;
  /* A folder longer than 4000 characters is refused with -1 before any session opens, because both
     copies of it must fit in storage. */
  if (strlen(folder) > 4000) return -1;
  DefineAviso_ZELTRA(count_notice, NULL);
  /* The two folder texts are built at storage and at storage+1001. After that, the line loop
     rebuilds its texts from the start of storage. */
  if (Inicia_ZELTRA(ZeltraTexto(storage, folder), ZeltraTexto(storage + 1001, folder)) != 0) {
    printf("Inicia_ZELTRA(%s) failed\n", folder);
    return -1;
  }
  calls = fopen(calls_file, "rb");
  if (calls == NULL) {
    printf("cannot read %s\n", calls_file);
    Finaliza_ZELTRA();
    return -1;
  }
  /* Each line reads expected|name|text|text... Its trailing \n and \r are cut, and empty lines and
     lines starting with # are skipped. */
  while (fgets(line, sizeof line, calls) != NULL) {
    char *field = line, *bar, *name, *end = strchr(line, '\n');
    int expected, count = 0, used = 0;
    int32_t answer;
    if (end != NULL) *end = '\0';
    if ((end = strchr(line, '\r')) != NULL) *end = '\0';
    if (line[0] == '\0' || line[0] == '#') continue;
    expected = read_int(field);
    /* The name starts after the first bar. It is ended at the second bar, and the character after
       that bar begins the first text. */
    name = strchr(field, '|') + 1;
    field = strchr(name, '|');
    *field++ = '\0';
    for (;;) {
      bar = strchr(field, '|');
      if (bar != NULL) *bar = '\0';
      /* Each field becomes a counted text at word offset used. It needs strlen+5 bytes (the
         length, the characters and a NUL), rounded up to whole words: "10000" takes (5+8)/4 = 3
         words. */
      texts[count++] = ZeltraTexto(storage + used, field);
      used += (int)(strlen(field) + 5 + 3) / 4;
      /* Splitting stops at the last field or at 64 texts, which is the size of texts. */
      if (bar == NULL || count == 64) break;
      field = bar + 1;
    }
    /* An unknown name or a wrong number of texts adds a failure but does not count as a call made. */
    if (!call_writer(name, texts, count, &answer)) {
      printf("no writer %s with %d arguments\n", name, count);
      ++failures;
      continue;
    }
    ++made;
    /* The reason is fetched after every call made, so that a mismatch can print it. */
    UltimoRegistro_ZELTRA(reason, sizeof reason);
    if (answer != expected) {
      printf("%s answered %d, expected %d: %s\n", name, (int)answer, expected, reason);
      ++failures;
    } else if (answer != 0) {
      /* Builds " REGISTRO " plus up to three characters after "Registro": "RegistroA2" gives "
         REGISTRO A2" and "RegistroR01" gives " REGISTRO R01". A rejection whose reason lacks this
         text is a failure. */
      char registro[16] = " REGISTRO ";
      strncat(registro, name + 8, 3);
      if (strstr(reason, registro) == NULL) {
        printf("%s rejected, but UltimoRegistro_ZELTRA says: %s\n", name, reason);
        ++failures;
      }
    }
  }
  fclose(calls);
  Finaliza_ZELTRA();
  /* The counting callback is removed once the session has closed. */
  DefineAviso_ZELTRA(NULL, NULL);
  /* A calls file with no call made counts as a failed replay rather than as zero failures. */
  if (made == 0) return -1;
  /* Any notice during the scenario adds a single failure, however many notices there were. */
  if (notices != 0) {
    printf("%d notices during the scenario\n", notices);
    ++failures;
  }
  printf("%d calls replayed\n", made);
  return failures;
}

int main(int argc, char** argv) {
  int failures = 0;
  if (argc != 4) {
    printf("usage: whole_file CALLS EXAMPLE_FOLDER SCENARIO_FOLDER\n");
    return 2;
  }
  /* The example and the scenario write to separate folders. Each adds at most one failure, and any
     nonzero replay result, -1 included, counts as one. */
  if (!grava_exemplo(argv[2])) {
    printf("the example failed\n");
    ++failures;
  }
  if (replay_scenario(argv[1], argv[3]) != 0) ++failures;
  return failures == 0 ? 0 : 1;
}
