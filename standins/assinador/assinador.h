/*
 * assinador: MD5 digests of files and the signature (EAD) of the register file.
 *
 * Texts are plain NUL-terminated 8-bit texts; buffers belong to the caller.
 * On 32-bit Windows every function is __stdcall with an undecorated name.
 *
 * The signature is RSA PKCS#1 v1.5 with MD5 (the MD5 DigestInfo) under a
 * 1024-bit key, given as two texts of 256 hexadecimal digits each (either
 * letter case): the modulus, then the private exponent. The signed file gets
 * one last line: "EAD", the 256 hexadecimal digits of the signature (lower
 * case), CR LF. The signature covers every byte of the file before that line.
 * A file whose last line is not ended gets CR LF first, and that CR LF is
 * signed with the rest. A file that already ends in an EAD line is signed
 * again without it: the new line takes the old one's place, so the file never
 * carries two. To check a signature: take the file without its last line and
 *   openssl dgst -md5 -verify public.pem -signature signature.bin file
 * with the line's digits as the binary signature.bin.
 *
 * Compiles as C99 and as C++.
 */
#ifndef ASSINADOR_H
#define ASSINADOR_H

#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define ASSINADOR_CALL __stdcall
#else
#define ASSINADOR_CALL
#endif

#if defined(ZELTRA_STANDIN_BUILDING)
#if defined(_WIN32)
#define ASSINADOR_API /* the .def file names the exports */
#else
#define ASSINADOR_API __attribute__((visibility("default")))
#endif
#elif defined(_WIN32)
#define ASSINADOR_API __declspec(dllimport)
#else
#define ASSINADOR_API
#endif

/* Buffer sizes, the terminating NUL included */
#define ASSINADOR_MD5_TAMANHO 33
#define ASSINADOR_EAD_TAMANHO 257

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Writes the file's MD5 digest into md5 (33 characters): 32 lower-case
 * hexadecimal digits and a NUL. Returns 1; 0 when the file cannot be read,
 * with md5 set to the empty text.
 */
ASSINADOR_API int32_t ASSINADOR_CALL md5DoArquivo(const char* arquivo, char* md5);

/*
 * Signs the file with the key (chave1: modulus, chave2: private exponent).
 * With flag 0 the signature is only written into assinatura; with any other
 * flag the file gets its EAD line too. assinatura (257 characters, or null)
 * receives the 256 digits and a NUL. The file is read and written through one
 * handle that keeps other programs from writing it during the call (Windows:
 * no write or delete sharing; POSIX: an exclusive record lock, which other
 * programs respect when they lock too), so the line signs exactly what was
 * read. Returns 1 when the signature was made (and, with a nonzero flag,
 * written); 0 when it was not: the file cannot be opened (missing, a folder,
 * held for writing by another program), read or written, or it changed size
 * or was replaced while it was read, or a key text is not 256 hexadecimal
 * digits, or the modulus is not of 1024 bits or is even, or the exponent is 0
 * or not below the modulus, or the two are not of one key (the public
 * exponent, which no text carries, is found among the odd numbers from 3 to
 * 65537 as the one that undoes the private exponent; none does), or the
 * signature made does not check with that public part. A key text is read
 * no further than its 257th character. On 0 the file is left as it was (a
 * write cut short is taken back) and assinatura is set to the empty text. A
 * last line that is an EAD line is the old signature whether or not CR LF
 * ends it. A path that names no regular file (a device, a pipe) is refused.
 */
ASSINADOR_API int32_t ASSINADOR_CALL geraEAD(const char* arquivo, const char* chave1, const char* chave2,
                                             char* assinatura, int32_t flag);

#ifdef __cplusplus
}
#endif

#endif /* ASSINADOR_H */
