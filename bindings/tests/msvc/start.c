/*
 * The start of a console program as MSVC's runtime makes it, for the C caller
 * linked with lld-link: Debian has no MSVC runtime library, so the program
 * uses msvcrt.dll, whose stdio initialises itself, through msvcrt.lib made
 * from msvcrt.def, and this start routine hands it the arguments.
 */
int main(int argc, char** argv);
int __cdecl __getmainargs(int* argc, char*** argv, char*** environment, int expand, int* startup);
__declspec(noreturn) void __cdecl exit(int status);

void __cdecl mainCRTStartup(void) {
  int argc = 0, startup = 0;
  char **argv = 0, **environment = 0;
  __getmainargs(&argc, &argv, &environment, 0, &startup);
  exit(main(argc, argv));
}
