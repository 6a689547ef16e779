/*
 * Opens, reads and checks the tool's files, turning each failure into a Portuguese reason string
 * rather than an exception for the caller. Opening first looks at what the path names, so folders
 * and devices are refused with a reason before any open. Read errors are switched to exceptions on
 * the stream and caught in readAll, which turns them back into reasons. printable makes any text
 * safe to write to a terminal.
 */
#include "files.h"

#include <cerrno>
#include <chrono>
#include <vector>

#include "console.h"
#include "ead.h"
#include "platform/cp1252.h"

namespace zeltra::tool {

std::filesystem::path fsPath(std::string_view utf8Path) {
  // Building the path from a u8string makes its bytes read as UTF-8 on every platform, not in the
  // native narrow encoding.
  return std::filesystem::path(std::u8string(utf8Path.begin(), utf8Path.end()));
}

namespace {
constexpr const char* kNotRegularFile = "não é um arquivo comum (é um dispositivo, um pipe ou um soquete)";
}  // namespace

std::string reasonText(const std::error_code& error) {
  struct Reason {
    std::errc condition;
    std::string_view text;
  };
  static constexpr Reason kReasons[] = {
      {std::errc::no_such_file_or_directory, "arquivo ou diretório inexistente"},
      {std::errc::permission_denied, "permissão negada"},
      {std::errc::operation_not_permitted, "operação não permitida"},
      {std::errc::is_a_directory, "é um diretório"},
      {std::errc::not_a_directory, "uma parte do caminho não é um diretório"},
      {std::errc::no_space_on_device, "não há espaço no disco"},
      {std::errc::file_too_large, "arquivo grande demais"},
      {std::errc::read_only_file_system, "sistema de arquivos só de leitura"},
      {std::errc::device_or_resource_busy, "em uso por outro programa"},
      {std::errc::text_file_busy, "em uso por outro programa"},
      {std::errc::filename_too_long, "nome de arquivo longo demais"},
      {std::errc::too_many_files_open, "arquivos abertos demais"},
      {std::errc::io_error, "erro de entrada e saída"},
      {std::errc::bad_file_descriptor, "descritor de arquivo inválido (fechado)"},
      {std::errc::invalid_argument, "nome de arquivo inválido"},
      {std::errc::file_exists, "o arquivo já existe"},
  };
  // The comparison is against std::errc conditions, so a code from any category that maps to that
  // condition finds its text.
  for (const Reason& reason : kReasons)
    if (error == reason.condition) return std::string(reason.text);
  // A notRegularFile error gets the same text as openRegularFile's refusal. Anything else keeps
  // the system's own message.
  if (error == assinador::notRegularFile()) return kNotRegularFile;
  return error.message();
}

bool openInput(std::ifstream& file, std::string_view utf8Path, std::string& reason) {
  const std::filesystem::path path = fsPath(utf8Path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) {
    reason = reasonText(error);
    return false;
  }
  // A folder is refused before open, since opening one can succeed and fail only at the first
  // read.
  if (std::filesystem::is_directory(status)) {
    reason = "é um diretório";
    return false;
  }
  // errno is cleared so a stale value is not reported. When open fails without setting errno, the
  // fixed text is used.
  errno = 0;
  file.open(path, std::ios::binary);
  if (!file.is_open()) {
    reason = errno != 0 ? reasonText(std::error_code(errno, std::generic_category())) : "não abre para leitura";
    return false;
  }
  // Only badbit throws, so reaching the end, which sets eofbit and failbit, does not throw.
  file.exceptions(std::ios::badbit);
  return true;
}

bool openRegularFile(std::ifstream& file, std::string_view utf8Path, std::string& reason) {
  // Refused before opening, since opening a pipe can block until a writer appears.
  if (namesDeviceOrPipe(utf8Path)) {
    reason = kNotRegularFile;
    return false;
  }
  return openInput(file, utf8Path, reason);
}

bool readAll(std::istream& in, std::string& bytes, std::string& reason) {
  // With badbit enabled, an exception thrown by the stream buffer, such as standardInput's
  // InputError, is rethrown here instead of only setting badbit.
  in.exceptions(std::ios::badbit);
  try {
    std::vector<char> chunk(65536);
    // The last partial chunk makes read fail, but gcount is still above 0, so it is appended. For
    // 70000 bytes, 65536 are appended, then 4464, and the next read gets 0 and ends the loop.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0)
      bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  } catch (const InputError& failure) {
    reason = failure.what();
    return false;
  } catch (const std::ios_base::failure& failure) {
    reason = reasonText(failure.code());
    return false;
  }
  return true;
}

bool prepareOutputFolder(std::string_view utf8Path, std::string& reason) {
  const std::filesystem::path folder = fsPath(utf8Path);
  std::error_code error;
  // A path that exists but is not a folder is refused. Later calls overwrite error, so it is
  // reported only when creation fails.
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    reason = "existe e não é um diretório";
    return false;
  }
  if (!std::filesystem::is_directory(folder, error) && !std::filesystem::create_directories(folder, error)) {
    reason = "não foi possível criar o diretório: " + reasonText(error);
    return false;
  }
  // The library's start refuses a folder its rights or a read-only volume
  // close, but not one whose file system refuses new files to everyone, the
  // super-user included (/proc): creating a file shows it. The file stays
  // empty, so no file-size limit (and its SIGXFSZ) or full disk stops the
  // probe itself: the library's writes meet those and report them.
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // The steady-clock count makes the probe name unlikely to match a file already in the folder.
  const std::filesystem::path probe = folder / (".zeltra-teste-" + std::to_string(stamp));
  errno = 0;
  std::ofstream file(probe, std::ios::binary);
  // errno is taken right after the open, before close and remove can change it.
  const int opened = errno;
  const bool created = file.is_open();
  file.close();
  // Removing with an error_code means a failure to remove does not throw. The removal is tried
  // whether or not the file was created.
  std::filesystem::remove(probe, error);
  if (!created) {
    reason = "não é possível gravar nele: " +
             (opened != 0 ? reasonText(std::error_code(opened, std::generic_category())) : "falha ao gravar");
    return false;
  }
  return true;
}

std::string printable(std::string_view utf8) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  constexpr char32_t kMalformed = 0xFFFFFFFF;
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    // decodeUtf8 moves i past one valid sequence, or returns kMalformed. In that case i is reset
    // so that exactly one byte is consumed.
    char32_t cp = zg::cp1252_detail::decodeUtf8(utf8.data(), utf8.size(), i);
    std::string character;
    if (cp == kMalformed) {
      // A byte that is no part of UTF-8 is a Windows-1252 character (a name from an older system).
      i = start + 1;
      const auto byte = static_cast<unsigned char>(utf8[start]);
      // A byte in 0x80-0x9F whose kHighControls entry is 0 keeps its own value as cp, so the range
      // test below escapes it. Any other stray byte gets 0x100, which no escaped range holds, so
      // its Windows-1252 character is shown.
      const bool unassigned = byte >= 0x80 && byte < 0xA0 && zg::cp1252_detail::kHighControls[byte - 0x80] == 0;
      cp = unassigned ? byte : 0x100;  // shown as \xNN, or as the character it stands for
      character = zg::toUtf8(utf8.substr(start, 1));
    } else {
      character = utf8.substr(start, i - start);
    }
    // A tab (0x09) becomes \x09. A well-formed C1 character such as U+0085 (bytes C2 85) becomes
    // \x85.
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {  // C0, DEL, C1 and unassigned bytes
      text += "\\x";
      text += kDigits[cp >> 4];
      text += kDigits[cp & 0xF];
    } else {
      text += character;
    }
  }
  return text;
}

}  // namespace zeltra::tool
