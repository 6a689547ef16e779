// The zeltra command run in-process for the tests: its exit status and what
// it wrote, a scratch folder, and the sample register it writes, with the
// places of its records taken from the record list.
#pragma once

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "cli.h"
#include "engine/record_types.h"
#include "records/record_index.h"
#include "testkit/testkit.h"

namespace zt {

struct Outcome {
  int status;
  std::string out, err;
};

inline std::vector<std::string> splitLines(const std::string& text, std::string_view end = "\r\n") {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t at = text.find(end, start);
    lines.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + end.size();
  }
  return lines;
}

#ifndef _WIN32
// While it lives, a write that would make a file pass `bytes` fails as on a
// full disk: the library opens its files at the start and fails each write
// after, which a folder standing at a file's name no longer does (the start
// refuses it).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    const rlimit limit{bytes, previous_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &previous_); }

 private:
  rlimit previous_{};
};
#endif

inline std::string todosPath() { return std::string(ZELTRA_SAMPLES_DIR) + "/todos.txt"; }

// The records of samples/todos.txt: its lines that are neither blank nor a
// "#" comment.
inline std::size_t todosRecordCount() {
  std::size_t records = 0;
  for (const std::string& line : splitLines(readFile(todosPath()), "\n")) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string::npos && line[first] != '#') ++records;
  }
  return records;
}

// The sample register ("zeltra exemplo") holds one line per record type, in
// the order of the record list.
inline constexpr std::size_t kSampleLines = zg::kRecordTypeCount;

// The index, among the sample register's lines, of the record of a code; a
// code the list does not have does not compile.
consteval std::size_t sampleIndex(std::string_view code) {
  const std::size_t index = zg::recordTypeIndex(code);
  if (index == zg::kRecordTypeCount) throw "the record list has no such code";
  return index;
}

// The line number (from 1) of the record of a code in the sample register.
consteval std::size_t sampleLine(std::string_view code) { return sampleIndex(code) + 1; }

// The line of a signature added to the sample register: the line after its
// records, and so also the number of lines of the signed file.
inline constexpr std::size_t kSignatureLine = kSampleLines + 1;

// "linha N", as the reports open a line's problem.
inline std::string linha(std::size_t number) { return "linha " + std::to_string(number); }

class ZeltraCli : public LibraryTest {
 protected:
  Outcome zeltra(std::vector<std::string> arguments, const std::string& input = "", bool progress = false) {
    std::istringstream in(input);
    return zeltraReading(std::move(arguments), in, progress);
  }
  // The same, reading standard input from the stream.
  static Outcome zeltraReading(std::vector<std::string> arguments, std::istream& in, bool progress = false) {
    std::ostringstream out, err;
    zeltra::tool::Io io{in, out, err, progress};
    const int status = zeltra::tool::run(arguments, io);
    return {status, out.str(), err.str()};
  }
  std::string path(std::string_view name) const { return nativePath(dir_ / name); }

  // Every record code of the library opens some line of the register file.
  static void expectEveryRecordType(const std::string& registerFile) {
    const std::vector<std::string> lines = splitLines(registerFile);
    for (const zg::RecordIndexEntry& entry : zg::recordIndex()) {
      const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.starts_with(entry.code) && zg::findRecordLayout(line.substr(0, entry.code.size())) == entry.layout;
      });
      EXPECT_TRUE(found) << "no record " << entry.code;
    }
  }

  // The sample register, as "zeltra exemplo" writes it.
  std::string sampleRegister() {
    const Outcome sample = zeltra({"exemplo", path("amostra")});
    EXPECT_EQ(sample.status, 0) << sample.out << sample.err;
    return readFile(dir_ / "amostra" / "ZELTRA.txt");
  }
};

// True when some line of the text starts with the prefix.
inline bool hasLineStarting(const std::string& text, std::string_view prefix) {
  const std::vector<std::string> lines = splitLines(text, "\n");
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(prefix); });
}

}  // namespace zt
