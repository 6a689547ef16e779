/*
 * Implements the test helpers: reading and writing files as raw bytes, joining and splitting CR LF
 * lines, the path texts the library is given, and the LibraryTest fixture. SetUp makes a fresh
 * scratch folder and sends the library's notices into notices_ through captureNotice. TearDown
 * closes the session, detaches the callback and deletes the folder. start() opens a session in
 * that folder, so the register, error and log files that the tests read back are written there.
 */
#include "testkit/testkit.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

namespace zt {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file reads as "<missing>", which a test can tell apart from an empty file's "".
  if (!in) return "<missing>";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool exists(const std::filesystem::path& path) { return std::filesystem::exists(path); }

std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) (out += line) += "\r\n";
  return out;
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) (out += line) += "\r\n";
  return out;
}

std::vector<std::string> linesOf(const std::string& file) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t end = file.find("\r\n", at);
    // A last piece without CR LF is dropped: "a\r\nb" gives only {"a"}.
    if (end == std::string::npos) break;
    lines.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

std::string nativePath(const std::filesystem::path& path) { return path.string(); }

std::string libraryPath(const std::string& directory, std::string_view name) {
#ifdef _WIN32
  return directory + "\\" + std::string(name);
#else
  return directory + "/" + std::string(name);
#endif
}

std::string padded(std::string_view description, std::size_t width) {
  std::string out(description);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

namespace {
void ZELTRA_CALL captureNotice(const char* text, void* context) {
  static_cast<std::vector<std::string>*>(context)->emplace_back(text);
}
}  // namespace

void LibraryTest::SetUp() {
  // Two fixtures made in the same clock tick would share a stamp; the atomic serial keeps each
  // folder name distinct within the process.
  static std::atomic<int> serial{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  dir_ = std::filesystem::temp_directory_path() / ("zeltra-" + std::to_string(stamp) + "-" + std::to_string(serial++));
  std::filesystem::create_directories(dir_);
  dirText_ = nativePath(dir_);
  DefineAviso_ZELTRA(captureNotice, &notices_);
}

void LibraryTest::TearDown() {
  // The session is closed while the callback still points at notices_, and the callback is cleared
  // before the fixture and its vector go away.
  Finaliza_ZELTRA();
  DefineAviso_ZELTRA(nullptr, nullptr);
  std::error_code ignored;
  // Owner permissions are restored first, so a folder a test made read-only can still be removed;
  // errors are ignored, so cleanup never throws.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(dir_, ignored);
}

int32_t LibraryTest::start() { return Inicia_ZELTRA(Texto(dirText_), Texto(dirText_)); }

}  // namespace zt
