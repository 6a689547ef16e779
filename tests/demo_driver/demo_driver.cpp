// Drives ZeltraDemo.exe the way a user does and checks what the user sees.
//
// A console program that starts the real demonstration program beside it,
// finds its buttons by caption and clicks them, reads every message box the
// program or the library opens (caption, icon, text), closes it with OK, and
// checks the sequence of boxes and the files written. Every wait has a
// timeout: a box that never appears, or a program that never answers, fails
// the scenario instead of hanging it.
//
// Clicks are posted (BM_CLICK), so a modal box does not block the driver. To
// know when a click has been handled, the driver posts a marker after it: a
// change of the input edit's text limit, a harmless message that the program
// handles in order with the click. Once the edit reports the marker's limit,
// everything posted before it has run, up to any box still open.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/cp1252.h"

using namespace zg::literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(60);
constexpr auto kStepTimeout = std::chrono::seconds(20);
constexpr UINT kAnswerTimeoutMs = 2000;

struct Box {
  std::string caption;
  bool errorIcon;
  std::string text;
  bool operator==(const Box&) const = default;
};

std::string Describe(const Box& box) {
  return "{\"" + box.caption + "\", " + (box.errorIcon ? "error icon" : "no icon") + ", \"" + box.text + "\"}";
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  ::GetClassNameA(window, name, sizeof name);
  return name;
}

// The text of a window of the other process, asked through the window itself.
std::string TextOf(HWND window) {
  char text[1024] = {};
  DWORD_PTR copied = 0;
  ::SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        kAnswerTimeoutMs, &copied);
  return std::string(text, copied);
}

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  ::EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

struct WindowSearch {
  DWORD process;
  std::string_view windowClass;
  std::vector<HWND> found;
};

BOOL CALLBACK MatchTopWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  if (owner == search->process && ClassOf(window) == search->windowClass) search->found.push_back(window);
  return TRUE;
}

// The top-level windows of that class belonging to the process.
std::vector<HWND> TopWindowsOf(DWORD process, std::string_view windowClass) {
  WindowSearch search{process, windowClass, {}};
  ::EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool WaitFor(const std::function<bool()>& condition, Clock::duration timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

class Failure : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One run of the demonstration program.
class Demo {
 public:
  explicit Demo(const std::string& program) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + program + "\"";
    if (!::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process_))
      throw Failure("cannot start " + program);
    try {
      const bool shown = WaitFor(
          [&] {
            for (HWND window : TopWindowsOf(process_.dwProcessId, "TForm1"))
              if (::IsWindowVisible(window)) window_ = window;
            return window_ != nullptr;
          },
          kStartTimeout);
      if (!shown) throw Failure("the window did not appear");
      // Edit1 shows the output directory "C:\" at start; Edit2 is the other one. The window can be
      // visible before its controls exist and hold their texts, so look until both are there.
      const bool edits = WaitFor(
          [&] {
            edit1_ = edit2_ = nullptr;
            for (HWND child : ChildrenOf(window_))
              if (ClassOf(child) == "Edit") (TextOf(child) == "C:\\" ? edit1_ : edit2_) = child;
            return edit1_ && edit2_;
          },
          kStartTimeout);
      if (!edits) throw Failure("the two directory edits were not found");
    } catch (...) {
      Stop();
      throw;
    }
  }

  ~Demo() { Stop(); }

  // Types a directory into Edit1 (output) or Edit2 (input).
  void SetEdit(int index, const std::string& text) {
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutA(index == 1 ? edit1_ : edit2_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                          SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &ignored);
  }

  // Clicks the button and returns every box it opened, in order, each closed with OK.
  std::vector<Box> Click(std::string_view caption) {
    ::PostMessageA(Button(caption), BM_CLICK, 0, 0);
    return SettleBoxes(caption);
  }

  // Clicks "Sai&r" and waits for the program to end.
  void Exit() {
    ::PostMessageA(Button("Sai&r"), BM_CLICK, 0, 0);
    if (::WaitForSingleObject(process_.hProcess, 30000) != WAIT_OBJECT_0) throw Failure("the program did not end");
  }

 private:
  HWND Button(std::string_view caption) const {
    for (HWND child : ChildrenOf(window_))
      if (ClassOf(child) == "Button" && TextOf(child) == caption) return child;
    throw Failure("no button \"" + std::string(caption) + "\"");
  }

  void Stop() {
    if (!process_.hProcess) return;
    if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) ::TerminateProcess(process_.hProcess, 1);
    ::CloseHandle(process_.hThread);
    ::CloseHandle(process_.hProcess);
    process_ = {};
  }

  // Closes the boxes a click opens until the program has handled everything posted so far.
  std::vector<Box> SettleBoxes(std::string_view caption) {
    std::vector<Box> boxes;
    const auto deadline = Clock::now() + kStepTimeout;
    while (true) {
      const WPARAM marker = 40000 + ++markers_;
      ::PostMessageA(edit2_, EM_SETLIMITTEXT, marker, 0);
      HWND box = nullptr;
      bool handled = false;
      const bool answered = WaitFor(
          [&] {
            const std::vector<HWND> open = TopWindowsOf(process_.dwProcessId, "#32770");
            if (!open.empty()) box = open.front();
            DWORD_PTR limit = 0;
            handled =
                ::SendMessageTimeoutA(edit2_, EM_GETLIMITTEXT, 0, 0, SMTO_ABORTIFHUNG, 200, &limit) && limit == marker;
            return box != nullptr || handled;
          },
          deadline - Clock::now());
      if (!answered) throw Failure("\"" + std::string(caption) + "\": the program did not answer in time");
      if (!box) return boxes;
      boxes.push_back(ReadAndClose(box));
    }
  }

  Box ReadAndClose(HWND box) {
    // The dialog may still be building its controls: wait for its OK button.
    HWND ok = nullptr;
    if (!WaitFor([&] { return (ok = ::GetDlgItem(box, IDOK)) != nullptr && ::IsWindowVisible(box); }, kStepTimeout))
      throw Failure("a box without an OK button");
    Box read{TextOf(box), false, ""};
    for (HWND child : ChildrenOf(box)) {
      if (ClassOf(child) != "Static") continue;
      const LONG style = ::GetWindowLongA(child, GWL_STYLE);
      if ((style & SS_TYPEMASK) == SS_ICON) {
        read.errorIcon = ::IsWindowVisible(child) && ::SendMessageA(child, STM_GETICON, 0, 0) != 0;
      } else if (const std::string text = TextOf(child); !text.empty()) {
        read.text = text;
      }
    }
    ::PostMessageA(ok, BM_CLICK, 0, 0);
    if (!WaitFor([&] { return !::IsWindow(box); }, kStepTimeout)) throw Failure("the box did not close");
    return read;
  }

  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  HWND edit1_ = nullptr;
  HWND edit2_ = nullptr;
  int markers_ = 0;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(file.substr(at, end - at));
  return lines;
}

void ExpectBoxes(std::string_view step, const std::vector<Box>& seen, const std::vector<Box>& expected) {
  if (seen == expected) return;
  std::string message = std::string(step) + ": boxes differ\n  seen:";
  for (const Box& box : seen) message += "\n    " + Describe(box);
  message += "\n  expected:";
  for (const Box& box : expected) message += "\n    " + Describe(box);
  throw Failure(message);
}

void ExpectCodes(const std::string& registerFile, const std::vector<std::string>& codes) {
  const std::vector<std::string> lines = Lines(registerFile);
  bool same = lines.size() == codes.size();
  for (std::size_t i = 0; same && i < lines.size(); ++i) same = lines[i].rfind(codes[i], 0) == 0;
  if (!same) throw Failure("unexpected register file:\n" + registerFile);
}

// A folder of its own for each scenario's output files.
std::string ScratchFolder(const std::string& name) {
  char temp[MAX_PATH] = {};
  ::GetTempPathA(sizeof temp, temp);
  const std::string folder = std::string(temp) + "zeltrademo-" + name + "-" + std::to_string(::GetCurrentProcessId());
  ::CreateDirectoryA(folder.c_str(), nullptr);
  for (const char* file : {"ZELTRA.txt", "erro.txt", "log.txt"}) ::DeleteFileA((folder + "\\" + file).c_str());
  return folder;
}

const Box kNoSessionNotice{
    "ZeltraGen", false,
    std::string("-0   Função Inicia_ZELTRA não foi chamada antes de chamar uma função de registro"_w)};
const Box kAlreadyOpen{std::string("Atenção"_w), true, std::string("Erro durante chamada da função Inicia_ZELTRA."_w)};

// D1, D2, D3 and D9 in turn: one session, four records, the statistics.
void BlockD(const std::string& program) {
  const std::string folder = ScratchFolder("d");
  Demo demo(program);
  demo.SetEdit(1, folder);
  demo.SetEdit(2, folder);
  for (const char* caption : {"Registro D1", "Registro D2", "Registro D3", "Registro D9"})
    ExpectBoxes(caption, demo.Click(caption), {});
  const std::string registerFile = ReadFile(folder + "\\ZELTRA.txt");
  ExpectCodes(registerFile, {"D1", "D2", "D3", "D9"});
  if (Lines(registerFile).back().substr(30) != "000001000001") throw Failure("D9 does not count D2 and D3");
  if (ReadFile(folder + "\\log.txt") == "<missing>") throw Failure("no statistics: the session was not closed");
  demo.Exit();
}

// "Registro D2" with no session, with the initial texts: the library's notice, then the window's message.
void PlainButtonWithoutSession(const std::string& program) {
  Demo demo(program);
  ExpectBoxes("Registro D2", demo.Click("Registro D2"),
              {kNoSessionNotice, {"ZeltraDemo", false, "Erro na chamada do Registro D2, verifique o erro em C:\\"}});
  ExpectBoxes("Versão da DLL", demo.Click("Versão da DLL"_w), {{"ZeltraDemo", false, "100"}});
  ExpectBoxes("CNPJ", demo.Click("CNPJ"), {{"Verifica_CNPJ", false, std::string("Integridade de CNPJ Válido"_w)}});
  demo.Exit();
}

// "Registro E3" inside an open E session: the warning, then E3 goes into that session.
void OpeningButtonInOpenSession(const std::string& program) {
  const std::string folder = ScratchFolder("e");
  Demo demo(program);
  demo.SetEdit(1, folder);
  demo.SetEdit(2, folder);
  ExpectBoxes("Registro E1", demo.Click("Registro E1"), {});
  ExpectBoxes("Registro E3", demo.Click("Registro E3"), {kAlreadyOpen});
  ExpectBoxes("Registro E9", demo.Click("Registro E9"), {});
  ExpectCodes(ReadFile(folder + "\\ZELTRA.txt"), {"E1", "E3", "E9"});
  demo.Exit();
}

bool IsLowerHex(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i]) return false;
  return true;
}

std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

// "Criar Lista de Arquivo" lists the program's folder, block N turns the list
// into N3 records, "Gerar Arquivo" signs the register file with the key beside
// the program. The signature's cryptography is checked by the native tests;
// here its line: "EAD" and 256 hexadecimal digits, after the N records.
void SignedBlockN(const std::string& program) {
  const std::string folder = ScratchFolder("n");
  const std::string programFolder = program.substr(0, program.find_last_of('\\') + 1);
  ::DeleteFileA((folder + "\\ArqMD5.txt").c_str());
  Demo demo(program);
  demo.SetEdit(1, folder + "\\");  // ending in a backslash: the list goes into the folder itself
  demo.SetEdit(2, folder);
  ExpectBoxes("Criar Lista de Arquivo", demo.Click("Criar Lista de Arquivo"), {});

  // Every line: the program's folder, a file's name, "; " and its digest; the executables first.
  const std::vector<std::string> list = Lines(ReadFile(folder + "\\ArqMD5.txt"));
  std::vector<std::string> n3;
  bool librariesBegun = false;
  std::string names;
  for (const std::string& line : list) {
    const std::size_t semicolon = line.find("; ");
    if (line.rfind(programFolder, 0) != 0 || semicolon == std::string::npos ||
        !IsLowerHex(line.substr(semicolon + 2)) || line.size() != semicolon + 2 + 32)
      throw Failure("unexpected line in ArqMD5.txt: " + line);
    const std::string name = line.substr(programFolder.size(), semicolon - programFolder.size());
    const bool library = EndsWithNoCase(name, ".dll");
    if (!library && !EndsWithNoCase(name, ".exe")) throw Failure("neither executable nor library: " + line);
    if (librariesBegun && !library) throw Failure("an executable after the libraries: " + line);
    librariesBegun = library;
    names += "|" + name;
    n3.push_back("N3" + Padded(name, 50) + line.substr(semicolon + 2));
  }
  for (const char* expected : {"|ZeltraDemo.exe", "|ZeltraGen.dll", "|IMPFISCAL.DLL", "|assinador.dll"})
    if (names.find(expected) == std::string::npos) throw Failure(std::string("not listed: ") + (expected + 1));
  char stored[64] = {};
  ::GetPrivateProfileStringA("ECF", "MD5_TXT_LISTA", "", stored, sizeof stored, (programFolder + "Config.ini").c_str());
  if (!IsLowerHex(stored) || std::strlen(stored) != 32)
    throw Failure("MD5_TXT_LISTA holds no digest: " + std::string(stored));

  for (const char* caption : {"Registro N1", "Registro N3", "Registro N9"})
    ExpectBoxes(caption, demo.Click(caption), {});
  ExpectBoxes("Gerar Arquivo", demo.Click("Gerar Arquivo"),
              {{"ZeltraDemo", false, "Assinatura gerada com sucesso!"},
               {"ZeltraDemo", false, std::string("Verifique os arquivo de saída em "_w) + folder + "\\"}});

  const std::vector<std::string> lines = Lines(ReadFile(folder + "\\ZELTRA.txt"));
  if (lines.size() != n3.size() + 3) throw Failure("expected N1, " + std::to_string(n3.size()) + " N3, N9 and EAD");
  if (lines.front().rfind("N1", 0) != 0) throw Failure("no N1 first: " + lines.front());
  for (std::size_t i = 0; i < n3.size(); ++i)
    if (lines[1 + i] != n3[i])
      throw Failure("N3 record " + std::to_string(i + 1) + ": " + lines[1 + i] + "\n  expected: " + n3[i]);
  const std::string& n9 = lines[lines.size() - 2];
  std::string count = std::to_string(n3.size());
  count.insert(0, 6 - std::min<std::size_t>(6, count.size()), '0');
  if (n9.rfind("N9", 0) != 0 || n9.substr(n9.size() - 6) != count) throw Failure("N9 does not count the N3: " + n9);
  const std::string& ead = lines.back();
  if (ead.size() != 3 + 256 || ead.rfind("EAD", 0) != 0 || !IsLowerHex(ead.substr(3)))
    throw Failure("no signature line last: " + ead);
  demo.Exit();
}

}  // namespace

int main() {
  char self[MAX_PATH * 4] = {};
  const std::string path(self, ::GetModuleFileNameA(nullptr, self, sizeof self));
  const std::string program = path.substr(0, path.find_last_of('\\') + 1) + "ZeltraDemo.exe";

  const struct {
    const char* name;
    void (*run)(const std::string&);
  } scenarios[] = {
      {"block D in one session", BlockD},
      {"plain button without a session", PlainButtonWithoutSession},
      {"opening button inside an open session", OpeningButtonInOpenSession},
      {"authenticated files, block N and its signature", SignedBlockN},
  };
  int passed = 0, failed = 0;
  for (const auto& scenario : scenarios) {
    try {
      scenario.run(program);
      std::printf("PASS %s\n", scenario.name);
      ++passed;
    } catch (const std::exception& failure) {
      std::printf("FAIL %s: %s\n", scenario.name, failure.what());
      ++failed;
    }
    std::fflush(stdout);
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
