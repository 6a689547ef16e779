// Another process with a session, for the tests of the output-folder lock:
//   session_holder FOLDER CONTROL
// starts a session in FOLDER, writes the result of Inicia_ZELTRA to the file
// CONTROL/started, waits until the file CONTROL/release exists (ten minutes
// at most), then ends at once, without closing the session and without
// running any destructor, as a process that crashes or is killed ends.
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
  if (argc != 3) return 2;
  namespace fs = std::filesystem;
  const fs::path control = argv[2];
  DefineAviso_ZELTRA(ignoreNotice, nullptr);
  const zeltra::Texto folder(argv[1]);
  const int32_t result = Inicia_ZELTRA(folder, folder);
  std::ofstream(control / "started.tmp") << result;
  fs::rename(control / "started.tmp", control / "started");  // seen whole or not at all

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (!fs::exists(control / "release") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::_Exit(0);
}
