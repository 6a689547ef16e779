// Another process with a session, for the tests of the output-folder lock:
//   session_holder FOLDER CONTROL MODE
// starts a session in FOLDER, writes the result of Inicia_ZELTRA to the file
// CONTROL/started, then waits until the file CONTROL/release exists (two
// minutes at most). MODE "finish" then closes the session; "exit" ends the
// process at once, without closing it and without running any destructor, as
// a process that crashes or is killed ends.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "ZeltraGen.h"

namespace {
void ZELTRA_CALL ignoreNotice(const char*, void*) {}  // no message box to wait on
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  namespace fs = std::filesystem;
  const fs::path control = argv[2];
  const std::string mode = argv[3];
  DefineAviso_ZELTRA(ignoreNotice, nullptr);
  const zeltra::Texto folder(argv[1]);
  const int32_t result = Inicia_ZELTRA(folder, folder);
  std::ofstream(control / "started.tmp") << result;
  fs::rename(control / "started.tmp", control / "started");  // seen whole or not at all

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!fs::exists(control / "release") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (mode == "finish") {
    Finaliza_ZELTRA();
    return 0;
  }
  std::_Exit(0);
}
