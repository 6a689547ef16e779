#include "validators/code_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/fields.h"
#include "platform/platform.h"

namespace zg {

namespace {

constexpr std::size_t kBlockSize = 256 * 1024;
constexpr std::size_t kMaxCodeWidth = 8;
static_assert(std::ranges::all_of(kCodeTableFiles,
                                  [](const CodeTableFile& t) { return t.codeWidth <= kMaxCodeWidth; }));

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The code at the start of a line, from the first codeWidth + 1 characters
// collected of it: a line that was collected whole loses the CR of its CR LF.
std::string_view lineCode(const char* collected, std::size_t length, const CodeTableFile& table) {
  std::string_view code(collected, length);
  if (length > table.codeWidth) {
    code = code.substr(0, table.codeWidth);
  } else if (!code.empty() && code.back() == '\r') {
    code.remove_suffix(1);
  }
  return table.trimmed ? trimControls(code) : code;
}

}  // namespace

bool CodeTablePaths::set(std::string_view kind, std::string_view path) {
  for (std::size_t i = 0; i < std::size(kCodeTableFiles); ++i) {
    if (kCodeTableFiles[i].kind == kind) {
      if (!path.empty()) {
        const std::unique_ptr<std::FILE, FileCloser> file(platform::openForReading(std::string(path)));
        if (!file) return false;
      }
      paths_[i] = path;
      return true;
    }
  }
  return false;
}

std::string CodeTablePaths::path(CodeTable table) const {
  const auto index = static_cast<std::size_t>(table);
  if (!paths_[index].empty()) return paths_[index];
  return platform::joinPath(platform::moduleFolder(), kCodeTableFiles[index].fileName);
}

CodeTablePaths& processCodeTablePaths() {
  static CodeTablePaths paths;
  return paths;
}

Lookup tableFileHasCode(const std::string& path, const CodeTableFile& table, std::string_view key) {
  const std::unique_ptr<std::FILE, FileCloser> file(platform::openForReading(path));
  if (!file) return Lookup::Unreadable;
  // A key longer than the code can never equal it.
  if (key.size() > table.codeWidth) return Lookup::Absent;
  std::setvbuf(file.get(), nullptr, _IONBF, 0);  // blocks go straight into our buffer
  const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);

  // The file is read in large blocks; of each line only its first
  // codeWidth + 1 characters are kept, which is enough to know its code and
  // whether a CR ends it.
  bool inHeading = true;
  char collected[kMaxCodeWidth + 1];
  std::size_t collectedLength = 0;
  bool lineStarted = false;
  std::size_t read = 0;
  while ((read = std::fread(block.get(), 1, kBlockSize, file.get())) > 0) {
    const char* p = block.get();
    const char* const end = p + read;
    while (p < end) {
      const auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      const char* const lineEnd = newline != nullptr ? newline : end;
      if (!inHeading) {
        lineStarted = true;
        const std::size_t wanted = table.codeWidth + 1 - collectedLength;
        const std::size_t taken = std::min(wanted, static_cast<std::size_t>(lineEnd - p));
        std::memcpy(collected + collectedLength, p, taken);
        collectedLength += taken;
      }
      if (newline == nullptr) break;
      if (!inHeading && lineCode(collected, collectedLength, table) == key) return Lookup::Found;
      inHeading = false;
      collectedLength = 0;
      lineStarted = false;
      p = newline + 1;
    }
  }
  // The last line may have no line end.
  return lineStarted && lineCode(collected, collectedLength, table) == key ? Lookup::Found : Lookup::Absent;
}

Lookup isCodeInTable(const CodeTablePaths& paths, CodeTable table, std::string_view value) {
  if (!value.empty()) value.remove_suffix(1);  // the character callers append after the code
  return tableFileHasCode(paths.path(table), kCodeTableFiles[static_cast<std::size_t>(table)], value);
}

}  // namespace zg
