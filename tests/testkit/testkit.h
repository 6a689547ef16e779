// Helpers for the tests: counted texts, a scratch folder per test, the files
// read back as bytes, and the library's notices captured instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ZeltraGen.h"
#include "platform/cp1252.h"

namespace zt {

using zeltra::Texto;

// A Windows-1252 std::string from a UTF-8 literal, converted at compile time.
template <zg::cp1252_detail::Utf8Literal S>
std::string operator""_cp() {
  return std::string(zg::cp1252_detail::kStorage<S>.data(), zg::cp1252_detail::kStorage<S>.size() - 1);
}

// The bytes of a file, or "<missing>" when it does not exist.
std::string readFile(const std::filesystem::path& path);
// Replaces the file's bytes (or makes it) with bytes.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
bool exists(const std::filesystem::path& path);

// Lines joined with CR LF, each one ended by it.
std::string crlf(std::initializer_list<std::string_view> lines);
std::string crlf(const std::vector<std::string>& lines);

// The lines of a file, without their CR LF.
std::vector<std::string> linesOf(const std::string& file);

// The folder as the library is given it, and a file in it as the library names it.
std::string nativePath(const std::filesystem::path& path);
std::string libraryPath(const std::string& directory, std::string_view name);

// A test with its own scratch folder and the notices of the library captured.
class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens a session with both directories set to the scratch folder.
  int32_t start();
  std::string registerFile() const { return readFile(dir_ / "ZELTRA.txt"); }
  std::string errorFile() const { return readFile(dir_ / "erro.txt"); }
  std::string logFile() const { return readFile(dir_ / "log.txt"); }

  std::filesystem::path dir_;
  std::string dirText_;
  std::vector<std::string> notices_;  // in Windows-1252, as the library gave them
};

// A field description padded with blanks to the record's description width.
std::string padded(std::string_view description, std::size_t width);

}  // namespace zt
